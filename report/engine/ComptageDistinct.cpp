#include "report/engine/ComptageDistinct.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/backends/Backend.h"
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
    for (auto& [champ, tri] : FTris) champ->SetTri(tri);
  }
  // The query of the pairs needs no order.
  void SansTri(TzrChampBI& aChamp) {
    FTris.emplace_back(&aChamp, aChamp.Tri());
    aChamp.SetTri(tAucun);
  }
  TRestauration(const TRestauration&) = delete;
  TRestauration& operator=(const TRestauration&) = delete;

 private:
  TzrChampReport& FIndicateur;
  TAgregationType FAgregation;
  TzrChampBIList FChamps;
  std::vector<int> FPlaces;
  std::vector<std::pair<TzrChampBI*, TTriType>> FTris;
};

}  // namespace

namespace {

constexpr char kRoule = '\x1e';

// The text of a query's FROM and WHERE clauses, between the end of its SELECT list and its
// GROUP BY; empty when the text is not laid out so.
std::string FromWhere(const std::string& aTexte) {
  const std::size_t from = aTexte.find("\r\n\r\nFROM");
  if (from == std::string::npos) return {};
  const std::size_t groupBy = aTexte.find("GROUP BY ", from);
  if (groupBy == std::string::npos) return {};
  return aTexte.substr(from + 4, groupBy - from - 4);
}

}  // namespace

std::unique_ptr<TzrComptageDistinct> TzrComptageDistinct::Lire(TzrReport& aReport, TzrChampReport& aIndicateur,
                                                               const std::vector<TzrChampReport*>& aCles,
                                                               int aNombreLigne, int aNombreDimension) {
  TzrModele* modele = aReport.zrModele();
  if (modele == nullptr || aReport.IsMultiReport() || aReport.IsSousReport() || modele->IsMultiRequete() ||
      modele->IsChargement() || aIndicateur.IsSymbole || aIndicateur.CalculType() == cTableur ||
      aIndicateur.CalculType() == cInterne) {
    return nullptr;
  }
  TzrConnexion* connexion = aReport.GetConnexion();
  TzrConnection* pilote = connexion != nullptr ? connexion->zrConnectionSource() : nullptr;
  if (pilote == nullptr) return nullptr;
  // Only the distinct count of one expression can be read as pairs of that expression's values
  // (a formula aggregating each field it names cannot).
  try {
    const std::string simple = aIndicateur.FormuleSQL(false, false, 1, {}, 0);
    if (simple.empty() || aIndicateur.FormuleSQL(true, false, 1, {}, 0) !=
                              TzrChamp::ClassAjouterAgregation(simple, aNombreDeSansDoublon, false)) {
      return nullptr;
    }
  } catch (const std::exception&) {
    return nullptr;
  }

  std::unique_ptr<TzrComptageDistinct> comptage(new TzrComptageDistinct());
  for (const TzrChampReport* cle : aCles) comptage->FPlaces.push_back(cle->PlaceDansRequete);
  comptage->FNombreLigne = aNombreLigne;
  comptage->FNombreDimension = aNombreDimension;
  const std::size_t nombreCles = aCles.size();
  const std::size_t d = static_cast<std::size_t>(aNombreDimension);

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
  } catch (const std::exception&) {
    return nullptr;
  }

  // The texts of both queries, from the report's own query over the keys and the indicator.
  std::string texteEnsembles;
  std::string textePaires;
  try {
    TRestauration restauration(aReport, aIndicateur);
    TzrChampBIList champs;
    for (TzrChampReport* cle : aCles) champs.Add(cle);
    champs.Add(&aIndicateur);
    for (std::size_t i = 0; i < champs.Count(); ++i) restauration.SansTri(*champs.GetItem(i));
    std::vector<std::string> expressions;
    for (TzrChampReport* cle : aCles) expressions.push_back(cle->FormuleSQL(false, false, 1, {}, 0));
    aIndicateur.SetAgregation(aNombreDeSansDoublon);
    const std::string compte = aIndicateur.FormuleSQL(true, false, 1, {}, 0);
    // A podium gathering other members makes rows the database does not know: only the pairs
    // count those.
    const bool isAutres = std::any_of(aCles.begin(), aCles.end(),
                                      [](const TzrChampReport* c) { return c->IsPodium && c->Podium.IsAutre; });
    const bool isParGroupements = !isAutres && pilote->Session().GetEngine() == backends::Engine::MySQL;
    const std::string fromWhere =
        isParGroupements ? FromWhere(aReport.SQLSansChargement(modele->zrTableList(), champs, true, false, false, false))
                  : std::string();
    // The groupings: a prefix of the row fields with a prefix of the column fields, short of the
    // cells (the report's query gives those), the break fields in each.
    std::vector<std::vector<bool>> groupements;
    for (int i = 0; i <= aNombreLigne; ++i) {
      for (int j = 0; j <= aNombreDimension - aNombreLigne; ++j) {
        if (i == aNombreLigne && j == aNombreDimension - aNombreLigne) continue;
        std::vector<bool> fixes(d, false);
        for (int k = 0; k < i; ++k) fixes[static_cast<std::size_t>(k)] = true;
        for (int k = 0; k < j; ++k) fixes[static_cast<std::size_t>(aNombreLigne + k)] = true;
        groupements.push_back(std::move(fixes));
      }
    }
    // Measured on 200,000 rows (3 row fields, 1 column field, 5,000 values): the groupings' query
    // beats the pairs' only on MariaDB, whose rows come slowly (2.2 s against 3.7 s); SQLite,
    // Firebird and PostgreSQL (GROUPING SETS included: 2.2 s against 1.2 s) are faster with the
    // pairs.
    if (isParGroupements && !fromWhere.empty() && !groupements.empty()) {
      for (std::size_t g = 0; g < groupements.size(); ++g) {
        std::string select;
        std::string groupBy;
        for (std::size_t k = 0; k < nombreCles; ++k) {
          const bool fixe = k >= d || groupements[g][k];
          select += (fixe ? expressions[k] : "MIN(" + expressions[k] + ")") + ", ";
          if (fixe) groupBy += (groupBy.empty() ? "" : ", ") + expressions[k];
        }
        if (g > 0) texteEnsembles += "\r\nUNION ALL\r\n";
        texteEnsembles += "SELECT " + select + std::to_string(g) + ", " + compte + "\r\n" + fromWhere +
                          (groupBy.empty() ? std::string() : "GROUP BY " + groupBy);
      }
      // Each row names its grouping by its position in groupements.
      comptage->FIsEnsembles = true;
      try {
        std::unique_ptr<TzrQuery> query = pilote->CreerQuery();
        query->SetSQL(texteEnsembles);
        TDataSet& donnees = query->DataSet();
        donnees.Open();
        if (donnees.FieldCount() != nombreCles + 2) throw std::runtime_error("columns");
        const std::shared_ptr<const FormatSettings> reglages = FormatMachine();
        std::string cle;
        for (; !donnees.Eof(); donnees.Next()) {
          const long long marque = donnees.Value(nombreCles).AsInteger();
          if (marque < 0 || static_cast<std::size_t>(marque) >= groupements.size()) throw std::runtime_error("grouping");
          const std::vector<bool>& fixes = groupements[static_cast<std::size_t>(marque)];
          cle.clear();
          for (std::size_t k = 0; k < nombreCles; ++k) {
            if (k < d && !fixes[k]) {
              cle += kRoule;
            } else {
              cle += TexteRegionalColonne(donnees, k, *reglages);
            }
            cle += kSeparateur;
          }
          const std::string nombre = TexteRegionalColonne(donnees, nombreCles + 1, *reglages);
          comptage->FParGroupement[cle] = static_cast<std::size_t>(std::strtoull(nombre.c_str(), nullptr, 10));
        }
        donnees.Close();
        return comptage;
      } catch (const std::exception&) {
        comptage->FIsEnsembles = false;
        comptage->FParGroupement.clear();
      }
    }
    // The plain expression, every distinct pair of cell and value once.
    aIndicateur.SetAgregation(aAucune);
    // SQLite reads its rows faster than it makes them distinct (0.92 s against 1.3 s for the whole
    // run measured above): the pairs are made distinct while counting. Elsewhere the database
    // sends each pair once.
    const bool isSQLite = pilote->Session().GetEngine() == backends::Engine::SQLite;
    textePaires = aReport.SQLSansChargement(modele->zrTableList(), champs, true, !isSQLite, false, false);
  } catch (const std::exception&) {
    return nullptr;
  }
  if (textePaires.empty()) return nullptr;

  try {
    std::unique_ptr<TzrQuery> query = pilote->CreerQuery();
    query->SetSQL(textePaires);
    TDataSet& donnees = query->DataSet();
    donnees.Open();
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

void TzrComptageDistinct::OublierEnregistrements(const std::vector<TzrEnregistrement*>& aEnregistrements) {
  for (const TzrEnregistrement* e : aEnregistrements) FParEnregistrement.erase(e);
}

void TzrComptageDistinct::Retenir(const std::vector<TzrEnregistrement*>& aEnregistrements) {
  if (FIsEnsembles) return;
  for (const TzrEnregistrement* e : aEnregistrements) Valeurs(*e);
}

void TzrComptageDistinct::Fusionner(const TzrEnregistrement& aGarde, const std::vector<TzrEnregistrement*>& aSequence) {
  if (FIsEnsembles) return;
  auto valeurs = std::make_unique<std::vector<int>>();
  for (const TzrEnregistrement* e : aSequence) {
    if (const std::vector<int>* siennes = Valeurs(*e)) valeurs->insert(valeurs->end(), siennes->begin(), siennes->end());
  }
  std::sort(valeurs->begin(), valeurs->end());
  valeurs->erase(std::unique(valeurs->begin(), valeurs->end()), valeurs->end());
  FParEnregistrement[&aGarde] = valeurs.get();
  FFusionnes.push_back(std::move(valeurs));
}

bool TzrComptageDistinct::IsGroupement(const std::vector<bool>& aFixes) const {
  // A prefix of the row fields and a prefix of the column fields, not every field.
  bool isTous = true;
  for (int debut : {0, FNombreLigne}) {
    const int fin = debut == 0 ? FNombreLigne : FNombreDimension;
    bool isRoule = false;
    for (int k = debut; k < fin; ++k) {
      const bool fixe = aFixes[static_cast<std::size_t>(k)];
      if (!fixe) isTous = false;
      if (fixe && isRoule) return false;
      if (!fixe) isRoule = true;
    }
  }
  return !isTous;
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

std::optional<std::size_t> TzrComptageDistinct::Compter(
    const TzrEnregistrement& aEnregistrement, const std::vector<std::span<TzrEnregistrement* const>>& aCandidats,
    int aNombreDimension) {
  if (FIsEnsembles) {
    if (aNombreDimension != FNombreDimension) return std::nullopt;
    std::vector<bool> fixes(static_cast<std::size_t>(FNombreDimension), false);
    std::string cle;
    for (std::size_t k = 0; k < FPlaces.size(); ++k) {
      const int place = k < fixes.size() ? static_cast<int>(k) : FPlaces[k];
      if (!aEnregistrement.HasItem(place)) return std::nullopt;
      const TTexteValeur valeur = aEnregistrement.GetValeur(place);
      if (k < fixes.size() && valeur == kValueAll) {
        cle += kRoule;
      } else {
        if (k < fixes.size()) fixes[k] = true;
        cle += valeur;
      }
      cle += kSeparateur;
    }
    if (!IsGroupement(fixes)) return std::nullopt;
    // A grouping without a row of the database has no value: its count is 0.
    const auto trouve = FParGroupement.find(cle);
    return trouve != FParGroupement.end() ? trouve->second : 0;
  }
  // The member values that select the cells.
  std::vector<std::pair<int, TTexteValeur>> filtres;
  for (int i = 0; i < aNombreDimension && i < aEnregistrement.Taille(); ++i) {
    if (!aEnregistrement.HasItem(i)) continue;
    const TTexteValeur valeur = aEnregistrement.GetValeur(i);
    if (valeur != kValueAll) filtres.emplace_back(i, valeur);
  }
  if (++FGeneration == 0) {
    std::fill(FMarques.begin(), FMarques.end(), 0);
    FGeneration = 1;
  }
  std::size_t nombre = 0;
  for (const std::span<TzrEnregistrement* const> liste : aCandidats) {
    for (const TzrEnregistrement* e : liste) {
      bool isDedans = true;
      for (const auto& [place, valeur] : filtres) {
        if (!e->HasItem(place) || e->GetValeur(place) != valeur) {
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
