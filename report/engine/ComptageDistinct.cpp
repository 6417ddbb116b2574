#include "report/engine/ComptageDistinct.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <optional>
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
  TzrModele* modele = aReport.zrModele();
  TzrConnexion* connexion = aReport.GetConnexion();
  TzrConnection* pilote = connexion != nullptr ? connexion->zrConnectionSource() : nullptr;
  if (pilote == nullptr) return nullptr;

  std::unique_ptr<TzrComptageDistinct> comptage(new TzrComptageDistinct());
  for (const TzrChampReport* cle : aCles) comptage->FPlaces.push_back(cle->PlaceDansRequete);
  const std::size_t nombreCles = aCles.size();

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

  // The report's own query over the keys and the plain expression, without order.
  const backends::Engine engine = pilote->Session().GetEngine();
  // The rows are sent as they are and made distinct while counting: a server's DISTINCT over
  // 200,000 rows cost more than sending them (PostgreSQL's hashing spilled to disk, MariaDB and
  // Firebird sorted them). A subtotal gathers the rows of several cells, so texts are named by
  // what the database holds equal: MariaDB's by their collation weight (its default collation
  // ignores case and trailing blanks), Firebird's without their trailing blanks (its collations
  // ignore them); a member's spelling is kept beside its weight, since the records hold the
  // spelling of their group.
  const bool isMySQL = engine == backends::Engine::MySQL;
  const bool isSansBlancsFinaux = engine == backends::Engine::Firebird;
  std::vector<bool> poids;
  std::string textePaires;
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
      poids.push_back(isMySQL && cle->GetTypeChampRetour() == ftzrTexte);
      if (poids.back()) {
        identites.Pile.push_back(std::make_unique<ScopedSelectExpression>(
            *cle, [](const std::string& e) { return e + ", " + PoidsCollationMySQL(e); }));
      }
    }
    if (isMySQL && aIndicateur.GetTypeChampRetour() == ftzrTexte) {
      identites.Pile.push_back(std::make_unique<ScopedSelectExpression>(aIndicateur, PoidsCollationMySQL));
    }
    textePaires = aReport.SQLSansChargement(modele->zrTableList(), champs, true, false, false, false);
  } catch (const std::exception&) {
    return nullptr;
  }
  if (textePaires.empty()) return nullptr;

  try {
    std::unique_ptr<TzrQuery> query = pilote->CreerQuery();
    query->SetSQL(textePaires);
    TDataSet& donnees = query->DataSet();
    donnees.Open();
    const auto nombrePoids = static_cast<std::size_t>(std::count(poids.begin(), poids.end(), true));
    if (donnees.FieldCount() != nombreCles + nombrePoids + 1) return nullptr;
    comptage->LirePaires(donnees, poids, isSansBlancsFinaux);
    donnees.Close();
  } catch (const std::exception&) {
    return nullptr;
  }
  comptage->FMarques.assign(static_cast<std::size_t>(comptage->FNombreValeurs), 0);
  return comptage;
}

void TzrComptageDistinct::OublierEnregistrements(const std::vector<TzrEnregistrement*>& aEnregistrements) {
  for (const TzrEnregistrement* e : aEnregistrements) FParEnregistrement.erase(e);
}

void TzrComptageDistinct::Retenir(const std::vector<TzrEnregistrement*>& aEnregistrements) {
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
  FParEnregistrement[&aGarde] = std::span<const int>(*valeurs);
  FFusionnes.push_back(std::move(valeurs));
}

namespace {

// A hash of a short text, read eight bytes at a time.
std::uint64_t Hacher(std::string_view aTexte) {
  constexpr std::uint64_t kMultiplicateur = 0x9E3779B97F4A7C15ull;
  std::uint64_t h = aTexte.size() * kMultiplicateur;
  std::size_t i = 0;
  for (; i + 8 <= aTexte.size(); i += 8) {
    std::uint64_t mot;
    std::memcpy(&mot, aTexte.data() + i, 8);
    h = (h ^ mot) * kMultiplicateur;
    h ^= h >> 29;
  }
  if (i < aTexte.size()) {
    std::uint64_t mot = 0;
    std::memcpy(&mot, aTexte.data() + i, aTexte.size() - i);
    h = (h ^ mot) * kMultiplicateur;
    h ^= h >> 29;
  }
  h *= 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 31);
}

std::uint64_t Melanger(std::uint64_t aCle) {
  aCle ^= aCle >> 33;
  aCle *= 0xFF51AFD7ED558CCDull;
  aCle ^= aCle >> 33;
  aCle *= 0xC4CEB9FE1A85EC53ull;
  aCle ^= aCle >> 33;
  return aCle;
}

}  // namespace

std::size_t TzrComptageDistinct::TTableTextes::Place(std::string_view aTexte, std::uint64_t aHachage) const {
  const std::size_t masque = FPlacesTable.size() - 1;
  for (std::size_t p = aHachage & masque;; p = (p + 1) & masque) {
    const auto& [hachage, identifiant] = FPlacesTable[p];
    if (identifiant == 0) return p;
    if (hachage == aHachage && FTextes[static_cast<std::size_t>(identifiant - 1)] == aTexte) return p;
  }
}

void TzrComptageDistinct::TTableTextes::Agrandir() {
  std::vector<std::pair<std::uint64_t, int>> anciennes(std::max<std::size_t>(16, 2 * FPlacesTable.size()));
  anciennes.swap(FPlacesTable);
  const std::size_t masque = FPlacesTable.size() - 1;
  for (const auto& place : anciennes) {
    if (place.second == 0) continue;
    std::size_t p = place.first & masque;
    while (FPlacesTable[p].second != 0) p = (p + 1) & masque;
    FPlacesTable[p] = place;
  }
}

int TzrComptageDistinct::TTableTextes::Trouver(std::string_view aTexte) const {
  if (FPlacesTable.empty()) return -1;
  return FPlacesTable[Place(aTexte, Hacher(aTexte))].second - 1;
}

int TzrComptageDistinct::TTableTextes::Identifiant(std::string_view aTexte) {
  if (2 * (FTextes.size() + 1) > FPlacesTable.size()) Agrandir();
  const std::uint64_t hachage = Hacher(aTexte);
  auto& place = FPlacesTable[Place(aTexte, hachage)];
  if (place.second == 0) {
    FTextes.emplace_back(aTexte);
    place = {hachage, static_cast<int>(FTextes.size())};
  }
  return place.second - 1;
}

std::size_t TzrComptageDistinct::TTableEntiers::Place(std::uint64_t aCle) const {
  const std::size_t masque = FPlacesTable.size() - 1;
  for (std::size_t p = Melanger(aCle) & masque;; p = (p + 1) & masque) {
    if (FPlacesTable[p].second == 0 || FPlacesTable[p].first == aCle) return p;
  }
}

void TzrComptageDistinct::TTableEntiers::Agrandir() {
  std::vector<std::pair<std::uint64_t, int>> anciennes(std::max<std::size_t>(64, 2 * FPlacesTable.size()));
  anciennes.swap(FPlacesTable);
  for (const auto& place : anciennes) {
    if (place.second != 0) FPlacesTable[Place(place.first)] = place;
  }
}

int TzrComptageDistinct::TTableEntiers::Trouver(std::uint64_t aCle) const {
  if (FPlacesTable.empty()) return -1;
  return FPlacesTable[Place(aCle)].second - 1;
}

int TzrComptageDistinct::TTableEntiers::Identifiant(std::uint64_t aCle, int aNouveau) {
  if (2 * (FNombre + 1) > FPlacesTable.size()) Agrandir();
  auto& place = FPlacesTable[Place(aCle)];
  if (place.second == 0) {
    place = {aCle, aNouveau + 1};
    ++FNombre;
  }
  return place.second - 1;
}

int TzrComptageDistinct::TNiveau::Trouver(int aNoeud, int aMembre) const {
  if (FIsHache) return FHache.Trouver(Cle(aNoeud, aMembre));
  const auto noeud = static_cast<std::size_t>(aNoeud);
  const auto membre = static_cast<std::size_t>(aMembre);
  return noeud < FLignes && membre < FLargeur ? FDense[noeud * FLargeur + membre] : -1;
}

void TzrComptageDistinct::TNiveau::Agrandir(int aNoeud, int aMembre) {
  const std::size_t largeur = std::max(FLargeur, std::bit_ceil(static_cast<std::size_t>(aMembre) + 1));
  const std::size_t lignes = std::max(FLignes, std::bit_ceil(static_cast<std::size_t>(aNoeud) + 1));
  // Dense while at least a quarter of its places hold a node.
  if (largeur * lignes <= std::max<std::size_t>(4096, 4 * (static_cast<std::size_t>(FNombre) + 1))) {
    std::vector<int> dense(largeur * lignes, -1);
    for (std::size_t l = 0; l < FLignes; ++l) {
      std::copy_n(FDense.begin() + static_cast<std::ptrdiff_t>(l * FLargeur), FLargeur,
                  dense.begin() + static_cast<std::ptrdiff_t>(l * largeur));
    }
    FDense.swap(dense);
    FLargeur = largeur;
    FLignes = lignes;
    return;
  }
  for (std::size_t l = 0; l < FLignes; ++l) {
    for (std::size_t m = 0; m < FLargeur; ++m) {
      const int noeud = FDense[l * FLargeur + m];
      if (noeud >= 0) FHache.Identifiant(Cle(static_cast<int>(l), static_cast<int>(m)), noeud);
    }
  }
  FDense = {};
  FIsHache = true;
}

int TzrComptageDistinct::TNiveau::Noeud(int aNoeud, int aMembre) {
  if (!FIsHache && (static_cast<std::size_t>(aNoeud) >= FLignes || static_cast<std::size_t>(aMembre) >= FLargeur)) {
    Agrandir(aNoeud, aMembre);
  }
  if (!FIsHache) {
    int& noeud = FDense[static_cast<std::size_t>(aNoeud) * FLargeur + static_cast<std::size_t>(aMembre)];
    if (noeud < 0) noeud = FNombre++;
    return noeud;
  }
  const int noeud = FHache.Identifiant(Cle(aNoeud, aMembre), FNombre);
  if (noeud == FNombre) ++FNombre;
  return noeud;
}

int TzrComptageDistinct::TDictionnaire::Trouver(std::string_view aTexte) const {
  const int entree = ParTexte.Trouver(aTexte);
  return entree < 0 ? -1 : Identifiants[static_cast<std::size_t>(entree)];
}

int TzrComptageDistinct::TDictionnaire::Identifiant(std::string_view aTexte, std::string_view aIdentite) {
  const auto entree = static_cast<std::size_t>(ParTexte.Identifiant(aTexte));
  if (entree < Identifiants.size()) return Identifiants[entree];
  // A new spelling: the member it names for the database, new or already seen.
  Identifiants.push_back(ParIdentite.Identifiant(aIdentite));
  return Identifiants.back();
}

namespace {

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
  FColonnes.assign(nombreCles, TDictionnaire());
  FNoeuds.assign(nombreCles, TNiveau());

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
  std::vector<std::uint64_t> paires;
  std::size_t seuil = std::size_t{1} << 20;
  std::string tampon;
  TTableTextes valeurs;
  for (; !aDonnees.Eof(); aDonnees.Next()) {
    backends::ResultSet& lignes = aDonnees.Rows();
    if (lignes.IsNull(colonneValeur)) continue;
    int noeud = 0;
    for (std::size_t k = 0; k < nombreCles; ++k) {
      TDictionnaire& colonne = FColonnes[k];
      const std::size_t c = colonnes[k];
      int identifiant = 0;
      if (lignes.IsNull(c)) {
        if (colonne.Nul < 0) {
          const std::string texte = TexteRegionalColonne(aDonnees, c, *reglages);
          colonne.Nul = colonne.Identifiant(texte, texte);
        }
        identifiant = colonne.Nul;
      } else if (IsTexte(types[c])) {
        // Rows read in the table's order often repeat the previous row's member.
        const std::string_view texte = lignes.GetText(c);
        if (colonne.DernierIdentifiant < 0 || texte != colonne.Dernier) {
          colonne.DernierIdentifiant = colonne.Trouver(texte);
          if (colonne.DernierIdentifiant < 0) {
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
        const int entree = colonne.ParOctets.Identifiant(octets);
        if (static_cast<std::size_t>(entree) == colonne.IdentifiantsOctets.size()) {
          const std::string texte = TexteRegionalColonne(aDonnees, c, *reglages);
          colonne.IdentifiantsOctets.push_back(colonne.Identifiant(texte, texte));
        }
        identifiant = colonne.IdentifiantsOctets[static_cast<std::size_t>(entree)];
      }
      noeud = FNoeuds[k].Noeud(noeud, identifiant);
    }
    const int cellule = noeud;
    std::string_view octets = Octets(lignes, colonneValeur, types[colonneValeur], tampon);
    if (isValeurTexte && aIsSansBlancsFinaux) octets = SansBlancsFinaux(octets);
    const int valeur = valeurs.Identifiant(octets);
    paires.push_back((static_cast<std::uint64_t>(cellule) << 32) | static_cast<std::uint32_t>(valeur));
    // Rows repeating their pair are dropped now and then, so that the pairs kept stay within
    // twice the distinct ones however many rows the table holds.
    if (paires.size() >= seuil) {
      std::sort(paires.begin(), paires.end());
      paires.erase(std::unique(paires.begin(), paires.end()), paires.end());
      seuil = std::max(seuil, 2 * paires.size());
    }
  }
  FNombreValeurs = static_cast<int>(valeurs.Taille());
  // The values of each cell side by side, once each.
  std::sort(paires.begin(), paires.end());
  paires.erase(std::unique(paires.begin(), paires.end()), paires.end());
  // Without key column, the one cell is the root.
  const int nombreCellules = nombreCles == 0 ? 1 : FNoeuds.back().Nombre();
  FDebutsCellules.assign(static_cast<std::size_t>(nombreCellules) + 1, 0);
  FValeursCellules.resize(paires.size());
  for (std::size_t i = 0; i < paires.size(); ++i) {
    ++FDebutsCellules[static_cast<std::size_t>(paires[i] >> 32) + 1];
    FValeursCellules[i] = static_cast<int>(static_cast<std::uint32_t>(paires[i]));
  }
  for (std::size_t c = 0; c + 1 < FDebutsCellules.size(); ++c) FDebutsCellules[c + 1] += FDebutsCellules[c];
}

std::span<const int> TzrComptageDistinct::Valeurs(const TzrEnregistrement& aEnregistrement) {
  const auto trouve = FParEnregistrement.find(&aEnregistrement);
  if (trouve != FParEnregistrement.end()) return trouve->second;
  std::span<const int> valeurs;
  int noeud = 0;
  for (std::size_t k = 0; k < FPlaces.size() && noeud >= 0; ++k) {
    const int place = FPlaces[k];
    if (k >= FColonnes.size() || !aEnregistrement.HasItem(place)) {
      noeud = -1;
      break;
    }
    const int identifiant = FColonnes[k].Trouver(aEnregistrement.GetValeur(place));
    noeud = identifiant < 0 ? -1 : FNoeuds[k].Trouver(noeud, identifiant);
  }
  if (noeud >= 0 && static_cast<std::size_t>(noeud) + 1 < FDebutsCellules.size()) {
    const auto c = static_cast<std::size_t>(noeud);
    valeurs = std::span<const int>(FValeursCellules).subspan(FDebutsCellules[c], FDebutsCellules[c + 1] - FDebutsCellules[c]);
  }
  FParEnregistrement.emplace(&aEnregistrement, valeurs);
  return valeurs;
}


std::optional<std::size_t> TzrComptageDistinct::Compter(
    const TzrEnregistrement& aEnregistrement, const std::vector<std::span<TzrEnregistrement* const>>& aCandidats,
    int aNombreDimension) {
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
      for (const int v : Valeurs(*e)) {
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
