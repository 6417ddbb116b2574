#include "report/engine/ComptageDistinct.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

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
#include "report/definition/ReportSQL.h"

namespace vantelo {

namespace {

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

// A text's weight under its own collation: equal weights for the texts the collation holds equal.
// The weight keeps trailing blanks, which a PAD SPACE collation ignores when comparing, so they are
// trimmed first wherever the collation holds the text equal to itself without them (a NO PAD or
// binary collation keeps them).
std::string PoidsCollationMySQL(const std::string& aExpression) {
  const std::string e = "(" + aExpression + ")";
  return "WEIGHT_STRING(IF(" + e + " = RTRIM(" + e + "), RTRIM(" + e + "), " + e + "))";
}

std::string_view SansBlancsFinaux(std::string_view aTexte) {
  while (!aTexte.empty() && aTexte.back() == ' ') aTexte.remove_suffix(1);
  return aTexte;
}

}  // namespace

TzrComptageDistinct::TConnexionTenue::TConnexionTenue(TzrReport& aReport, TzrChampReportList& aSelection) {
  TzrConnexion* connexion = aReport.GetConnexion();
  TzrConnection* pilote = connexion != nullptr ? connexion->zrConnectionSource() : nullptr;
  if (pilote == nullptr || pilote->IsConnected() || !connexion->IsDoitFermerConnexion()) return;
  bool isLue = false;
  for (std::size_t i = 0; i < aSelection.Count() && !isLue; ++i) {
    TzrChampReport* champ = aSelection.GetItem(i);
    isLue = champ->Fonction == fIndicateur && champ->Agregation() == aNombreDeSansDoublon && IsLisible(aReport, *champ);
  }
  if (!isLue) return;
  try {
    pilote->Open();
    FConnexion = connexion;
  } catch (const std::exception&) {
    // The report's query opens it again and says why it cannot.
  }
}

TzrComptageDistinct::TConnexionTenue::~TConnexionTenue() {
  if (FConnexion != nullptr) FConnexion->FermerConnexion();
}

bool TzrComptageDistinct::IsLisible(TzrReport& aReport, TzrChampReport& aIndicateur) {
  TzrModele* modele = aReport.zrModele();
  if (modele == nullptr || aReport.IsMultiReport() || aReport.IsSousReport() || modele->IsMultiRequete() ||
      modele->IsChargement() || aIndicateur.IsSymbole || aIndicateur.CalculType() == cTableur ||
      aIndicateur.CalculType() == cInterne) {
    return false;
  }
  // Only the distinct count of one expression can be read as pairs of that expression's values
  // (a formula aggregating each field it names cannot).
  try {
    const std::string simple = aIndicateur.FormuleSQL(false, false, 1, {}, 0);
    return !simple.empty() && aIndicateur.FormuleSQL(true, false, 1, {}, 0) ==
                                  TzrChamp::ClassAjouterAgregation(simple, aNombreDeSansDoublon, false);
  } catch (const std::exception&) {
    return false;
  }
}

std::vector<const TzrChampBI*> TzrComptageDistinct::CellulesEnMemoire(TzrReport& aReport,
                                                                      TzrChampReportList& aSelection) {
  std::vector<const TzrChampBI*> indicateurs;
  // Fields computed from the others after the read would see the cells before they are counted.
  if (aSelection.HasCalculByVantelo()) return indicateurs;
  for (std::size_t i = 0; i < aSelection.Count(); ++i) {
    TzrChampReport* champ = aSelection.GetItem(i);
    if (champ->Fonction == fIndicateur && champ->Agregation() == aNombreDeSansDoublon && IsLisible(aReport, *champ)) {
      indicateurs.push_back(champ);
    }
  }
  return indicateurs;
}

std::unique_ptr<TzrComptageDistinct> TzrComptageDistinct::Lire(TzrReport& aReport, TzrChampReport& aIndicateur,
                                                               const std::vector<TzrChampReport*>& aCles) {
  if (!IsLisible(aReport, aIndicateur)) return nullptr;
  TzrConnexion* connexion = aReport.GetConnexion();
  TzrConnection* pilote = connexion != nullptr ? connexion->zrConnectionSource() : nullptr;
  if (pilote == nullptr) return nullptr;

  std::unique_ptr<TzrComptageDistinct> comptage(new TzrComptageDistinct());
  for (const TzrChampReport* cle : aCles) comptage->FPlaces.push_back(cle->PlaceDansRequete);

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

  const backends::Engine engine = pilote->Session().GetEngine();
  std::vector<bool> poids;
  const std::string textePaires = TextePaires(aReport, aIndicateur, aCles, engine, poids);
  if (textePaires.empty() || !comptage->LireSur(*pilote, textePaires, poids, engine == backends::Engine::Firebird)) {
    return nullptr;
  }
  return comptage;
}

std::string TzrComptageDistinct::TextePaires(TzrReport& aReport, TzrChampReport& aIndicateur,
                                             const std::vector<TzrChampReport*>& aCles, backends::Engine aEngine,
                                             std::vector<bool>& aPoids) {
  // The report's own query over the keys and the plain expression, without order.
  // The rows are sent as they are and made distinct while counting: a server's DISTINCT over
  // 200,000 rows cost more than sending them (PostgreSQL's hashing spilled to disk, MariaDB and
  // Firebird sorted them). A subtotal gathers the rows of several cells, so texts are named by
  // what the database holds equal: MariaDB's by their collation weight (its default collation
  // ignores case and trailing blanks), Firebird's without their trailing blanks (its collations
  // ignore them); a member's spelling is kept beside its weight, since the records hold the
  // spelling of their group.
  const bool isMySQL = aEngine == backends::Engine::MySQL;
  aPoids.clear();
  try {
    TRestauration restauration(aReport, aIndicateur);
    TzrChampBIList champs;
    for (TzrChampReport* cle : aCles) champs.Add(cle);
    champs.Add(&aIndicateur);
    for (std::size_t i = 0; i < champs.Count(); ++i) restauration.SansTri(*champs.GetItem(i));
    aIndicateur.SetAgregation(aAucune);
    // The scopes end in the reverse order of their start.
    struct TIdentites {
      std::vector<std::unique_ptr<ScopedSelectExpression>> Pile;
      ~TIdentites() {
        while (!Pile.empty()) Pile.pop_back();
      }
    } identites;
    for (TzrChampReport* cle : aCles) {
      aPoids.push_back(isMySQL && cle->GetTypeChampRetour() == ftzrTexte);
      if (aPoids.back()) {
        identites.Pile.push_back(std::make_unique<ScopedSelectExpression>(
            *cle, [](const std::string& e) { return e + ", " + PoidsCollationMySQL(e); }));
      }
    }
    if (isMySQL && aIndicateur.GetTypeChampRetour() == ftzrTexte) {
      identites.Pile.push_back(std::make_unique<ScopedSelectExpression>(aIndicateur, PoidsCollationMySQL));
    }
    return aReport.SQLSansChargement(aReport.zrModele()->zrTableList(), champs, true, false, false, false);
  } catch (const std::exception&) {
    return {};
  }
}

bool TzrComptageDistinct::LireSur(TzrConnection& aPilote, const std::string& aTexte, const std::vector<bool>& aPoids,
                                  bool aIsSansBlancsFinaux) {
  try {
    std::unique_ptr<TzrQuery> query = aPilote.CreerQuery();
    query->SetSQL(aTexte);
    TDataSet& donnees = query->DataSet();
    donnees.Open();
    const auto nombrePoids = static_cast<std::size_t>(std::count(aPoids.begin(), aPoids.end(), true));
    if (donnees.FieldCount() != aPoids.size() + nombrePoids + 1) return false;
    LirePaires(donnees, aPoids, aIsSansBlancsFinaux);
    donnees.Close();
  } catch (const std::exception&) {
    return false;
  }
  FMarques.assign(static_cast<std::size_t>(FNombreValeurs), 0);
  return true;
}

TzrComptageDistinct::TLectureParallele::TLectureParallele(TzrReport& aReport, TzrChampReport& aIndicateur,
                                                          std::vector<TzrChampReport*> aCles)
    : FIndicateur(aIndicateur), FCles(std::move(aCles)) {
  TzrConnexion* connexion = aReport.GetConnexion();
  TzrConnection* pilote = connexion != nullptr ? connexion->zrConnectionSource() : nullptr;
  if (pilote == nullptr || !pilote->IsConnected() || !connexion->FamilleConnectionSource()) return;
  if (!IsLisible(aReport, aIndicateur)) return;
  backends::Engine engine{};
  try {
    // Rows written in an open transaction are seen by its own session alone.
    if (pilote->Session().InTransaction()) return;
    engine = pilote->Session().GetEngine();
  } catch (const std::exception&) {
    return;
  }
  // SQLite's base may live in its session alone (a memory base, temporary tables), and ODBC's
  // sources are too many to say.
  if (engine != backends::Engine::Firebird && engine != backends::Engine::PostgreSQL &&
      engine != backends::Engine::MySQL) {
    return;
  }
  std::vector<bool> poids;
  std::string texte = TextePaires(aReport, aIndicateur, FCles, engine, poids);
  if (texte.empty()) return;
  try {
    FPilote = CreerConnection(*connexion->FamilleConnectionSource(), *connexion);
    FPilote->AffecterConnection(connexion->Parametre(), connexion->CoucheDBExpress());
    // Opened here, not on the thread: the open reads the connection object, which the run keeps using.
    FPilote->Open();
  } catch (const std::exception&) {
    FPilote.reset();
    return;
  }
  FComptage.reset(new TzrComptageDistinct());
  const bool isSansBlancsFinaux = engine == backends::Engine::Firebird;
  FThread = std::thread([this, texte = std::move(texte), poids = std::move(poids), isSansBlancsFinaux] {
    try {
      if (!FComptage->LireSur(*FPilote, texte, poids, isSansBlancsFinaux)) FComptage.reset();
      FPilote->Close();
    } catch (...) {
      FComptage.reset();
      FErreur = std::current_exception();
    }
  });
}

TzrComptageDistinct::TLectureParallele::~TLectureParallele() {
  if (FThread.joinable()) FThread.join();
}

std::unique_ptr<TzrComptageDistinct> TzrComptageDistinct::TLectureParallele::Attendre() {
  if (FThread.joinable()) FThread.join();
  FIsTermine = true;
  FPilote.reset();
  if (FErreur) std::rethrow_exception(std::exchange(FErreur, nullptr));
  if (FComptage) {
    FComptage->FPlaces.clear();
    for (const TzrChampReport* cle : FCles) FComptage->FPlaces.push_back(cle->PlaceDansRequete);
  }
  return std::move(FComptage);
}

void TzrComptageDistinct::OublierEnregistrements(const std::vector<TzrEnregistrement*>& aEnregistrements) {
  OublierSuites();
  for (const TzrEnregistrement* e : aEnregistrements) FParEnregistrement.Retirer(reinterpret_cast<std::uintptr_t>(e));
}

void TzrComptageDistinct::Retenir(const std::vector<TzrEnregistrement*>& aEnregistrements) {
  FIsParticuliers = true;
  for (const TzrEnregistrement* e : aEnregistrements) Valeurs(*e);
}

void TzrComptageDistinct::Fusionner(const TzrEnregistrement& aGarde, const std::vector<TzrEnregistrement*>& aSequence) {
  auto valeurs = std::make_unique<std::vector<int>>();
  for (const TzrEnregistrement* e : aSequence) {
    const std::span<const int> siennes = Valeurs(*e);
    valeurs->insert(valeurs->end(), siennes.begin(), siennes.end());
  }
  std::sort(valeurs->begin(), valeurs->end());
  valeurs->erase(std::unique(valeurs->begin(), valeurs->end()), valeurs->end());
  OublierSuites();
  FIsParticuliers = true;
  FParEnregistrement.Affecter(reinterpret_cast<std::uintptr_t>(&aGarde), -2 - static_cast<int>(FFusionnes.size()));
  FFusionnes.push_back(std::move(valeurs));
}

int TzrComptageDistinct::TDictionnaire::Identifiant(std::string_view aTexte) { return Identifiant(aTexte, aTexte); }

int TzrComptageDistinct::TDictionnaire::Identifiant(std::string_view aTexte, std::string_view aIdentite) {
  const auto trouve = ParTexte.find(aTexte);
  if (trouve != ParTexte.end()) return trouve->second;
  // A new spelling: the member it names for the database, new or already seen.
  auto membre = ParIdentite.find(aIdentite);
  if (membre == ParIdentite.end()) membre = ParIdentite.emplace(std::string(aIdentite), static_cast<int>(ParIdentite.size())).first;
  ParTexte.emplace(std::string(aTexte), membre->second);
  return membre->second;
}

namespace {

// A cell's key: its members' identifiers one after the other, seven bits a byte (a key of a few
// fields of up to 127 members each stays within a short string).
void AjouterIdentifiant(std::string& aCle, int aIdentifiant) {
  auto reste = static_cast<unsigned>(aIdentifiant);
  while (reste >= 0x80) {
    aCle += static_cast<char>((reste & 0x7f) | 0x80);
    reste >>= 7;
  }
  aCle += static_cast<char>(reste);
}

bool IsTexte(backends::ColumnType aType) {
  return aType == backends::ColumnType::Text || aType == backends::ColumnType::Unknown;
}

// The bytes naming a value of the database: its text, or the bytes of its number (distinct
// numbers stay distinct even where their regional texts would be the same).
std::string_view Octets(backends::ResultSet& aLignes, std::size_t aColonne, backends::ColumnType aType,
                        std::string& aTampon) {
  const auto copier = [&aTampon](const auto aNombre) {
    aTampon.assign(reinterpret_cast<const char*>(&aNombre), sizeof aNombre);
    return std::string_view(aTampon);
  };
  switch (aType) {
    case backends::ColumnType::Boolean:
    case backends::ColumnType::Integer: return copier(aLignes.GetInteger(aColonne));
    case backends::ColumnType::Float: {
      const double nombre = aLignes.GetDouble(aColonne);
      return copier(nombre == 0 ? 0.0 : nombre);
    }
    case backends::ColumnType::Date:
    case backends::ColumnType::Time:
    case backends::ColumnType::DateTime: return copier(aLignes.GetDateTime(aColonne));
    case backends::ColumnType::Blob: return aLignes.GetBlob(aColonne);
    case backends::ColumnType::Text:
    case backends::ColumnType::Unknown: break;
  }
  return aLignes.GetText(aColonne);
}

}  // namespace

void TzrComptageDistinct::LirePaires(TDataSet& aDonnees, const std::vector<bool>& aPoids, bool aIsSansBlancsFinaux) {
  const std::shared_ptr<const FormatSettings> reglages = FormatMachine();
  const std::size_t nombreCles = aPoids.size();
  FColonnes.assign(nombreCles + 1, TDictionnaire());
  // The result's column of each key's spelling and of its weight (or the spelling's), then the value's.
  std::vector<std::size_t> colonnes;
  std::vector<std::size_t> identites;
  for (std::size_t k = 0, c = 0; k < nombreCles; ++k) {
    colonnes.push_back(c);
    identites.push_back(aPoids[k] ? c + 1 : c);
    c += aPoids[k] ? 2 : 1;
  }
  const std::size_t colonneValeur = aDonnees.FieldCount() - 1;
  std::vector<backends::ColumnType> types;
  for (std::size_t c = 0; c < aDonnees.FieldCount(); ++c) types.push_back(aDonnees.FieldDef(c).type);
  const bool isValeurTexte = IsTexte(types[colonneValeur]);
  // Each row read names its cell and its value by identifiers: members by the text the records
  // hold (converted once per distinct value of the database), values by the database's own bytes.
  std::vector<std::pair<int, int>> paires;
  std::size_t seuil = std::size_t{1} << 20;
  std::string cle;
  std::string cleDerniere;
  int celluleDerniere = -1;
  std::string tampon;
  TDictionnaire& valeurs = FColonnes[nombreCles];
  for (; !aDonnees.Eof(); aDonnees.Next()) {
    backends::ResultSet& lignes = aDonnees.Rows();
    if (lignes.IsNull(colonneValeur)) continue;
    cle.clear();
    for (std::size_t k = 0; k < nombreCles; ++k) {
      TDictionnaire& colonne = FColonnes[k];
      const std::size_t c = colonnes[k];
      int identifiant = 0;
      if (lignes.IsNull(c)) {
        if (colonne.Nul < 0) colonne.Nul = colonne.Identifiant(TexteRegionalColonne(aDonnees, c, *reglages));
        identifiant = colonne.Nul;
      } else if (IsTexte(types[c])) {
        // Rows read in the table's order often repeat the previous row's member.
        const std::string_view texte = lignes.GetText(c);
        if (colonne.DernierIdentifiant < 0 || texte != colonne.Dernier) {
          const auto connu = colonne.ParTexte.find(texte);
          if (connu != colonne.ParTexte.end()) {
            colonne.DernierIdentifiant = connu->second;
          } else {
            // A spelling not seen yet: named by its weight, or without its trailing blanks.
            std::string_view identite = texte;
            if (identites[k] != c) {
              identite = lignes.IsNull(identites[k]) ? std::string_view() : lignes.GetBlob(identites[k]);
            } else if (aIsSansBlancsFinaux) {
              identite = SansBlancsFinaux(texte);
            }
            colonne.DernierIdentifiant = colonne.Identifiant(texte, identite);
          }
          colonne.Dernier.assign(texte);
        }
        identifiant = colonne.DernierIdentifiant;
      } else {
        const std::string_view octets = Octets(lignes, c, types[c], tampon);
        auto trouve = colonne.ParOctets.find(octets);
        if (trouve == colonne.ParOctets.end()) {
          const int nouveau = colonne.Identifiant(TexteRegionalColonne(aDonnees, c, *reglages));
          trouve = colonne.ParOctets.emplace(std::string(octets), nouveau).first;
        }
        identifiant = trouve->second;
      }
      AjouterIdentifiant(cle, identifiant);
    }
    std::string_view octets = Octets(lignes, colonneValeur, types[colonneValeur], tampon);
    if (isValeurTexte && aIsSansBlancsFinaux) octets = SansBlancsFinaux(octets);
    auto valeur = valeurs.ParOctets.find(octets);
    if (valeur == valeurs.ParOctets.end()) {
      valeur = valeurs.ParOctets.emplace(std::string(octets), FNombreValeurs).first;
      ++FNombreValeurs;
    }
    if (celluleDerniere < 0 || cle != cleDerniere) {
      celluleDerniere = Cellule(cle);
      cleDerniere = cle;
    }
    paires.emplace_back(celluleDerniere, valeur->second);
    // Rows repeating their pair are dropped now and then, so that the pairs kept stay within
    // twice the distinct ones however many rows the table holds.
    if (paires.size() >= seuil) {
      std::sort(paires.begin(), paires.end());
      paires.erase(std::unique(paires.begin(), paires.end()), paires.end());
      seuil = std::max(seuil, 2 * paires.size());
    }
  }
  RangerPaires(paires);
}

std::unique_ptr<TzrComptageDistinct> TzrComptageDistinct::DePaires(
    const std::vector<TzrChampReport*>& aCles, const std::function<bool(std::vector<std::string_view>&)>& aSuivante) {
  std::unique_ptr<TzrComptageDistinct> comptage(new TzrComptageDistinct());
  for (const TzrChampReport* cle : aCles) comptage->FPlaces.push_back(cle->PlaceDansRequete);
  const std::size_t nombreCles = aCles.size();
  comptage->FColonnes.assign(nombreCles + 1, TDictionnaire());
  TDictionnaire& valeurs = comptage->FColonnes[nombreCles];
  std::vector<std::string_view> textes;
  std::vector<std::pair<int, int>> paires;
  std::string cle;
  std::string cleDerniere;
  int celluleDerniere = -1;
  while (true) {
    textes.clear();
    if (!aSuivante(textes)) break;
    if (textes.size() != nombreCles + 1) throw std::invalid_argument("une paire n'a pas autant de textes que de clés");
    if (textes[nombreCles].empty()) continue;
    cle.clear();
    for (std::size_t k = 0; k < nombreCles; ++k) {
      TDictionnaire& colonne = comptage->FColonnes[k];
      if (colonne.DernierIdentifiant < 0 || textes[k] != colonne.Dernier) {
        colonne.DernierIdentifiant = colonne.Identifiant(textes[k]);
        colonne.Dernier.assign(textes[k]);
      }
      AjouterIdentifiant(cle, colonne.DernierIdentifiant);
    }
    auto valeur = valeurs.ParOctets.find(textes[nombreCles]);
    if (valeur == valeurs.ParOctets.end()) {
      valeur = valeurs.ParOctets.emplace(std::string(textes[nombreCles]), comptage->FNombreValeurs).first;
      ++comptage->FNombreValeurs;
    }
    if (celluleDerniere < 0 || cle != cleDerniere) {
      celluleDerniere = comptage->Cellule(cle);
      cleDerniere = cle;
    }
    paires.emplace_back(celluleDerniere, valeur->second);
  }
  comptage->RangerPaires(paires);
  comptage->FMarques.assign(static_cast<std::size_t>(comptage->FNombreValeurs), 0);
  return comptage;
}

void TzrComptageDistinct::RangerPaires(std::vector<std::pair<int, int>>& aPaires) {
  // The values of each cell side by side, once each.
  const auto nombreCellules = static_cast<std::size_t>(FNombreCellules);
  std::vector<std::size_t> debuts(nombreCellules + 1, 0);
  for (const auto& [cellule, valeur] : aPaires) ++debuts[static_cast<std::size_t>(cellule) + 1];
  for (std::size_t c = 0; c < nombreCellules; ++c) debuts[c + 1] += debuts[c];
  FValeursCellules.resize(aPaires.size());
  {
    std::vector<std::size_t> suivant(debuts.begin(), debuts.end() - 1);
    for (const auto& [cellule, valeur] : aPaires) FValeursCellules[suivant[static_cast<std::size_t>(cellule)]++] = valeur;
  }
  FDebutsCellules.assign(nombreCellules + 1, 0);
  std::size_t fin = 0;
  for (std::size_t c = 0; c < nombreCellules; ++c) {
    const auto debut = FValeursCellules.begin() + static_cast<std::ptrdiff_t>(debuts[c]);
    const auto finCellule = FValeursCellules.begin() + static_cast<std::ptrdiff_t>(debuts[c + 1]);
    std::sort(debut, finCellule);
    const auto uniques = std::unique(debut, finCellule);
    FDebutsCellules[c] = fin;
    fin = static_cast<std::size_t>(std::copy(debut, uniques, FValeursCellules.begin() + static_cast<std::ptrdiff_t>(fin)) -
                                   FValeursCellules.begin());
  }
  FDebutsCellules[nombreCellules] = fin;
  FValeursCellules.resize(fin);
  FValeursCellules.shrink_to_fit();
}

std::span<const int> TzrComptageDistinct::ValeursIdentifiant(int aIdentifiant) const {
  if (aIdentifiant >= 0) {
    const auto c = static_cast<std::size_t>(aIdentifiant);
    return std::span<const int>(FValeursCellules).subspan(FDebutsCellules[c], FDebutsCellules[c + 1] - FDebutsCellules[c]);
  }
  if (aIdentifiant == -1) return {};
  return *FFusionnes[static_cast<std::size_t>(-2 - aIdentifiant)];
}

std::span<const int> TzrComptageDistinct::Valeurs(const TzrEnregistrement& aEnregistrement) {
  return ValeursIdentifiant(Identifiant(aEnregistrement));
}

int TzrComptageDistinct::Identifiant(const TzrEnregistrement& aEnregistrement) {
  const auto adresse = reinterpret_cast<std::uintptr_t>(&aEnregistrement);
  if (const int* connu = FParEnregistrement.Trouver(adresse)) return *connu;
  const int identifiant = IdentifiantMembres(aEnregistrement);
  FParEnregistrement.Affecter(adresse, identifiant);
  return identifiant;
}

int TzrComptageDistinct::IdentifiantMembres(const TzrEnregistrement& aEnregistrement) {
  int identifiant = -1;
  std::string cle;
  bool isTrouve = true;
  for (std::size_t k = 0; k < FPlaces.size() && isTrouve; ++k) {
    const int place = FPlaces[k];
    if (k >= FColonnes.size() || !aEnregistrement.HasItem(place)) {
      isTrouve = false;
      break;
    }
    const std::string_view texte = aEnregistrement.GetValeur(place);
    TDictionnaire& colonne = FColonnes[k];
    // Records looked up one after the other mostly repeat the previous one's outer members.
    if (colonne.DernierIdentifiant < 0 || texte != colonne.Dernier) {
      const auto trouve = colonne.ParTexte.find(texte);
      if (trouve == colonne.ParTexte.end()) {
        isTrouve = false;
        break;
      }
      colonne.Dernier.assign(texte);
      colonne.DernierIdentifiant = trouve->second;
    }
    AjouterIdentifiant(cle, colonne.DernierIdentifiant);
  }
  if (isTrouve) identifiant = TrouverCellule(cle);
  return identifiant;
}

TzrComptageDistinct::TSuiteConnue* TzrComptageDistinct::Suite(std::span<TzrEnregistrement* const> aListe) {
  if (aListe.empty()) return nullptr;
  for (TSuiteConnue& suite : FSuites) {
    if (suite.Debut == aListe.data() && suite.Taille == aListe.size()) return &suite;
  }
  // The two engines' lists take turns.
  TSuiteConnue& suite = FSuites[FSuiteSuivante];
  FSuiteSuivante = (FSuiteSuivante + 1) % FSuites.size();
  suite.Debut = aListe.data();
  suite.Taille = aListe.size();
  suite.Identifiants.assign(aListe.size(), {nullptr, -1});
  return &suite;
}

namespace {

std::uint64_t Melanger(std::uint64_t aCle) {
  aCle ^= aCle >> 33;
  aCle *= 0xff51afd7ed558ccdULL;
  aCle ^= aCle >> 33;
  aCle *= 0xc4ceb9fe1a85ec53ULL;
  aCle ^= aCle >> 33;
  return aCle;
}

// A key of up to eight bytes as one whole number (the bytes of a cell's key name its members'
// identifiers in a code where no key is the start of another, so trailing zeros cannot collide).
std::optional<std::uint64_t> CleCourte(const std::string& aCle) {
  if (aCle.size() > sizeof(std::uint64_t)) return std::nullopt;
  std::uint64_t valeur = 0;
  for (std::size_t i = 0; i < aCle.size(); ++i) valeur |= static_cast<std::uint64_t>(static_cast<unsigned char>(aCle[i])) << (8 * i);
  return valeur;
}

}  // namespace

int TzrComptageDistinct::Cellule(const std::string& aCle) {
  if (const std::optional<std::uint64_t> courte = CleCourte(aCle)) {
    const int cellule = FCellules.Inserer(*courte, FNombreCellules);
    if (cellule == FNombreCellules) {
      ++FNombreCellules;
      FCleParCellule.push_back(*courte);
    }
    return cellule;
  }
  const auto [place, isNouvelle] = FCellulesLongues.try_emplace(aCle, FNombreCellules);
  if (isNouvelle) {
    ++FNombreCellules;
    FCleParCellule.push_back(kCleLongue);
  }
  return place->second;
}

int TzrComptageDistinct::TrouverCellule(const std::string& aCle) {
  if (const std::optional<std::uint64_t> courte = CleCourte(aCle)) {
    const long long essai = static_cast<long long>(FDerniereCellule) + FPasCellule;
    int cellule = -1;
    if (FDerniereCellule >= 0 && essai >= 0 && essai < static_cast<long long>(FCleParCellule.size()) &&
        FCleParCellule[static_cast<std::size_t>(essai)] == *courte) {
      cellule = static_cast<int>(essai);
    } else {
      const int* trouve = FCellules.Trouver(*courte);
      if (trouve == nullptr) return -1;
      cellule = *trouve;
    }
    if (FDerniereCellule >= 0) FPasCellule = cellule - FDerniereCellule;
    FDerniereCellule = cellule;
    return cellule;
  }
  const auto trouve = FCellulesLongues.find(aCle);
  return trouve != FCellulesLongues.end() ? trouve->second : -1;
}

std::size_t TzrComptageDistinct::TTableEntiers::Place(std::uint64_t aCle) const {
  return static_cast<std::size_t>(Melanger(aCle)) & (FCles.size() - 1);
}

const int* TzrComptageDistinct::TTableEntiers::Trouver(std::uint64_t aCle) const {
  if (FNombre == 0) return nullptr;
  const std::size_t masque = FCles.size() - 1;
  for (std::size_t i = Place(aCle);; i = (i + 1) & masque) {
    if (FIdentifiants[i] == kLibre) return nullptr;
    if (FCles[i] == aCle) return &FIdentifiants[i];
  }
}

void TzrComptageDistinct::TTableEntiers::Agrandir() {
  std::vector<std::uint64_t> cles = std::move(FCles);
  std::vector<int> identifiants = std::move(FIdentifiants);
  const std::size_t taille = cles.empty() ? 64 : 2 * cles.size();
  FCles.assign(taille, 0);
  FIdentifiants.assign(taille, kLibre);
  const std::size_t masque = taille - 1;
  for (std::size_t k = 0; k < cles.size(); ++k) {
    if (identifiants[k] == kLibre) continue;
    std::size_t i = Place(cles[k]);
    while (FIdentifiants[i] != kLibre) i = (i + 1) & masque;
    FCles[i] = cles[k];
    FIdentifiants[i] = identifiants[k];
  }
}

int TzrComptageDistinct::TTableEntiers::Inserer(std::uint64_t aCle, int aIdentifiant) {
  // At most seven entries in ten taken: the probes stay short.
  if (10 * (FNombre + 1) > 7 * FCles.size()) Agrandir();
  const std::size_t masque = FCles.size() - 1;
  std::size_t i = Place(aCle);
  for (; FIdentifiants[i] != kLibre; i = (i + 1) & masque) {
    if (FCles[i] == aCle) return FIdentifiants[i];
  }
  FCles[i] = aCle;
  FIdentifiants[i] = aIdentifiant;
  ++FNombre;
  return aIdentifiant;
}

void TzrComptageDistinct::TTableEntiers::Affecter(std::uint64_t aCle, int aIdentifiant) {
  if (10 * (FNombre + 1) > 7 * FCles.size()) Agrandir();
  const std::size_t masque = FCles.size() - 1;
  std::size_t i = Place(aCle);
  for (; FIdentifiants[i] != kLibre; i = (i + 1) & masque) {
    if (FCles[i] == aCle) {
      FIdentifiants[i] = aIdentifiant;
      return;
    }
  }
  FCles[i] = aCle;
  FIdentifiants[i] = aIdentifiant;
  ++FNombre;
}

void TzrComptageDistinct::TTableEntiers::Retirer(std::uint64_t aCle) {
  if (FNombre == 0) return;
  const std::size_t masque = FCles.size() - 1;
  std::size_t i = Place(aCle);
  while (true) {
    if (FIdentifiants[i] == kLibre) return;
    if (FCles[i] == aCle) break;
    i = (i + 1) & masque;
  }
  // Moves back the entries after it that a free entry here would hide from their lookups.
  std::size_t libre = i;
  for (std::size_t j = (i + 1) & masque; FIdentifiants[j] != kLibre; j = (j + 1) & masque) {
    const std::size_t ideale = Place(FCles[j]);
    // Whether j's ideal place lies cyclically in (libre, j]: then it stays.
    const bool reste = libre <= j ? (libre < ideale && ideale <= j) : (libre < ideale || ideale <= j);
    if (reste) continue;
    FCles[libre] = FCles[j];
    FIdentifiants[libre] = FIdentifiants[j];
    libre = j;
  }
  FIdentifiants[libre] = kLibre;
  --FNombre;
}

void TzrComptageDistinct::TTableEntiers::Vider() {
  FCles.clear();
  FIdentifiants.clear();
  FNombre = 0;
}

std::optional<std::size_t> TzrComptageDistinct::Compter(
    const TzrEnregistrement& aEnregistrement, const std::vector<std::span<TzrEnregistrement* const>>& aCandidats,
    int aNombreDimension, std::span<TzrEnregistrement* const> aListe) {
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
  TSuiteConnue* suite = Suite(aListe);
  std::size_t nombre = 0;
  for (const std::span<TzrEnregistrement* const> liste : aCandidats) {
    // Where the candidates are a run of the engine's list, their identifiers lie side by side.
    std::pair<const TzrEnregistrement*, int>* connus = nullptr;
    if (suite != nullptr && !liste.empty() && liste.data() >= suite->Debut &&
        liste.data() + liste.size() <= suite->Debut + suite->Taille) {
      connus = suite->Identifiants.data() + (liste.data() - suite->Debut);
    }
    for (std::size_t r = 0; r < liste.size(); ++r) {
      const TzrEnregistrement* e = liste[r];
      bool isDedans = true;
      for (const auto& [place, valeur] : filtres) {
        if (!e->HasItem(place) || e->GetValeur(place) != valeur) {
          isDedans = false;
          break;
        }
      }
      if (!isDedans) continue;
      int identifiant = 0;
      if (connus != nullptr && connus[r].first == e) {
        identifiant = connus[r].second;
      } else {
        // Looked up by its members unless some records count other values than theirs.
        identifiant = FIsParticuliers || connus == nullptr ? Identifiant(*e) : IdentifiantMembres(*e);
        if (connus != nullptr) connus[r] = {e, identifiant};
      }
      for (const int v : ValeursIdentifiant(identifiant)) {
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
