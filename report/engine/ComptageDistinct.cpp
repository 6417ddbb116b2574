#include "report/engine/ComptageDistinct.h"

#include <algorithm>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "core/Constants.h"
#include "core/FormatSettings.h"
#include "model/objects/Modele.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/IndicateurBDD.h"
#include "report/definition/Report.h"

namespace vantelo {

namespace {

constexpr char kSeparateur = '\x1f';

// Puts back, whatever happens, the places and the aggregation that building the pairs' query
// changes.
class TRestauration {
 public:
  TRestauration(TzrReport& aReport, TzrChampReport& aIndicateur)
      : FIndicateur(aIndicateur), FAgregation(aIndicateur.Agregation()) {
    aReport.RemplirChampSelectList(FChamps);
    for (std::size_t i = 0; i < FChamps.Count(); ++i) FPlaces.push_back(FChamps.GetItem(i)->PlaceDansRequete);
    if (FChamps.IndexOf(&aIndicateur) < 0) {
      FChamps.Add(&aIndicateur);
      FPlaces.push_back(aIndicateur.PlaceDansRequete);
    }
  }
  ~TRestauration() {
    FIndicateur.SetAgregation(FAgregation);
    for (std::size_t i = 0; i < FChamps.Count(); ++i) FChamps.GetItem(i)->PlaceDansRequete = FPlaces[i];
  }
  TRestauration(const TRestauration&) = delete;
  TRestauration& operator=(const TRestauration&) = delete;

 private:
  TzrChampReport& FIndicateur;
  TAgregationType FAgregation;
  TzrChampBIList FChamps;
  std::vector<int> FPlaces;
};

}  // namespace

std::unique_ptr<TzrComptageDistinct> TzrComptageDistinct::Lire(TzrReport& aReport, TzrChampReport& aIndicateur,
                                                               const std::vector<TzrChampReport*>& aCles) {
  TzrModele* modele = aReport.zrModele();
  if (modele == nullptr || aReport.IsMultiReport() || aReport.IsSousReport() || modele->IsMultiRequete() ||
      modele->IsChargement() || aIndicateur.IsSymbole || aIndicateur.CalculType() == cTableur ||
      aIndicateur.CalculType() == cInterne) {
    return nullptr;
  }
  TzrConnexion* connexion = aReport.GetConnexion();
  TzrConnection* pilote = connexion != nullptr ? connexion->zrConnectionSource() : nullptr;
  if (pilote == nullptr) return nullptr;

  std::unique_ptr<TzrComptageDistinct> comptage(new TzrComptageDistinct());
  for (const TzrChampReport* cle : aCles) comptage->FPlaces.push_back(cle->PlaceDansRequete);
  std::string texte;
  try {
    const TRestauration restauration(aReport, aIndicateur);
    TzrChampBIList champs;
    for (TzrChampReport* cle : aCles) champs.Add(cle);
    champs.Add(&aIndicateur);
    // The plain expression, every distinct pair of cell and value once.
    aIndicateur.SetAgregation(aAucune);
    texte = aReport.SQLSansChargement(modele->zrTableList(), champs, true, true, false, false);
  } catch (const std::exception&) {
    return nullptr;
  }
  if (texte.empty()) return nullptr;

  const bool isConnecte = pilote->IsConnected();
  struct Fermeture {
    TzrConnexion& connexion;
    bool isFermer = false;
    ~Fermeture() {
      if (isFermer) connexion.FermerConnexion();
    }
  } fermeture{*connexion};
  try {
    if (!isConnecte) {
      pilote->Open();
      fermeture.isFermer = connexion->IsDoitFermerConnexion();
    }
    std::unique_ptr<TzrQuery> query = pilote->CreerQuery();
    query->SetSQL(texte);
    TDataSet& donnees = query->DataSet();
    donnees.Open();
    const std::size_t nombreCles = aCles.size();
    if (donnees.FieldCount() != nombreCles + 1) return nullptr;
    const std::shared_ptr<const FormatSettings> reglages = FormatMachine();
    std::unordered_map<std::string, int> identifiants;
    std::string cle;
    for (; !donnees.Eof(); donnees.Next()) {
      if (donnees.IsNull(nombreCles)) continue;
      cle.clear();
      for (std::size_t i = 0; i < nombreCles; ++i) {
        cle += TexteRegionalColonne(donnees, i, *reglages);
        cle += kSeparateur;
      }
      const auto [it, nouveau] =
          identifiants.try_emplace(TexteRegionalColonne(donnees, nombreCles, *reglages), comptage->FNombreValeurs);
      if (nouveau) ++comptage->FNombreValeurs;
      comptage->FParCle[cle].push_back(it->second);
    }
    donnees.Close();
  } catch (const std::exception&) {
    return nullptr;
  }
  for (auto& [cle, valeurs] : comptage->FParCle) {
    std::sort(valeurs.begin(), valeurs.end());
    valeurs.erase(std::unique(valeurs.begin(), valeurs.end()), valeurs.end());
  }
  comptage->FMarques.assign(static_cast<std::size_t>(comptage->FNombreValeurs), 0);
  return comptage;
}

const std::vector<int>* TzrComptageDistinct::Valeurs(const TzrEnregistrement& aEnregistrement) {
  const auto trouve = FParEnregistrement.find(&aEnregistrement);
  if (trouve != FParEnregistrement.end()) return trouve->second;
  std::string cle;
  const std::vector<int>* valeurs = nullptr;
  bool isComplet = true;
  for (const int place : FPlaces) {
    if (!aEnregistrement.HasItem(place)) {
      isComplet = false;
      break;
    }
    cle += aEnregistrement.GetValeur(place);
    cle += kSeparateur;
  }
  if (isComplet) {
    const auto it = FParCle.find(cle);
    if (it != FParCle.end()) valeurs = &it->second;
  }
  FParEnregistrement.emplace(&aEnregistrement, valeurs);
  return valeurs;
}

std::size_t TzrComptageDistinct::Compter(const TzrEnregistrement& aEnregistrement,
                                         const std::vector<const std::vector<TzrEnregistrement*>*>& aCandidats,
                                         int aNombreDimension) {
  // The member values that select the cells.
  std::vector<std::pair<int, const std::string*>> filtres;
  for (int i = 0; i < aNombreDimension && i < aEnregistrement.Taille(); ++i) {
    if (!aEnregistrement.HasItem(i)) continue;
    const std::string& valeur = aEnregistrement.GetValeur(i);
    if (valeur != kValueAll) filtres.emplace_back(i, &valeur);
  }
  if (++FGeneration == 0) {
    std::fill(FMarques.begin(), FMarques.end(), 0);
    FGeneration = 1;
  }
  std::size_t nombre = 0;
  for (const std::vector<TzrEnregistrement*>* liste : aCandidats) {
    for (const TzrEnregistrement* e : *liste) {
      bool isDedans = true;
      for (const auto& [place, valeur] : filtres) {
        if (!e->HasItem(place) || e->GetValeur(place) != *valeur) {
          isDedans = false;
          break;
        }
      }
      if (!isDedans) continue;
      const std::vector<int>* valeurs = Valeurs(*e);
      if (valeurs == nullptr) continue;
      for (const int v : *valeurs) {
        unsigned& marque = FMarques[static_cast<std::size_t>(v)];
        if (marque == FGeneration) continue;
        marque = FGeneration;
        ++nombre;
      }
    }
  }
  return nombre;
}

}  // namespace vantelo
