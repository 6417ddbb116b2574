/*
 * Implements a model's table and the list that holds such tables. A table gets its columns either
 * while it is constructed, from a warehouse field list, a file or the installed structure reader,
 * or later from XML through Charger. Other objects refer to it by pointer and formulas by text
 * such as "[(Alias).", so renaming rewrites formulas, and deletion unhooks fields, joins, queries
 * and groups before the columns go. The designer visual is optional, which is why its uses are
 * guarded. SQL aliases are worked out from the whole list, and a scope object can cache them per
 * thread.
 */
#include "model/objects/Table.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "connectivity/Connexion.h"
#include "connectivity/Litteraux.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/TextHelpers.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/VisuelTable.h"
#include "model/sql/Requete.h"

namespace vantelo {

namespace {

constexpr std::size_t kLongueurMaxAliasSQL = 30;

// Guards both replacing and copying the reader. Being constant-initialised, it can be locked even
// while the library's other globals are still being constructed.
constinit std::mutex gMutexLecteur;
// Made on first use: the reader may be installed while the library is being loaded, before this
// file's globals would have been constructed.
TLecteurStructureTable& LecteurStructure() {
  static TLecteurStructureTable lecteur;
  return lecteur;
}

// aTexte with every occurrence of aAncien, compared without regard to ASCII case, replaced.
std::string RemplacerSansCasse(const std::string& aTexte, const std::string& aAncien, const std::string& aNouveau) {
  // An empty search text would match at position 0 without advancing, and the loop below would
  // never end.
  if (aAncien.empty()) return aTexte;
  const std::string texte = LowerAscii(aTexte);
  const std::string cherche = LowerAscii(aAncien);
  std::string resultat;
  std::size_t debut = 0;
  // Positions found in the lowered copy are valid in aTexte because ASCII lowering keeps the
  // length. The search resumes after the matched source text, so inserted text is not scanned
  // again and aNouveau may itself contain aAncien.
  for (std::size_t pos = texte.find(cherche); pos != std::string::npos; pos = texte.find(cherche, debut)) {
    resultat.append(aTexte, debut, pos - debut).append(aNouveau);
    debut = pos + cherche.size();
  }
  return resultat.append(aTexte, debut);
}

// Rewrites aAncien into aNouveau in the formula of every non-group calculated field of aModele.
void RemplacerDansFormules(TzrModele* aModele, const std::string& aAncien, const std::string& aNouveau) {
  if (!aModele) return;
  TzrChampBIList& champs = aModele->zrChampBIList();
  for (std::size_t i = 0; i < champs.Count(); ++i) {
    TzrChampBI* champ = champs.GetItem(i);
    if (champ->IsGroupe()) continue;
    const std::string texte = champ->GetTexteFormule();
    const std::string nouveau = RemplacerSansCasse(texte, aAncien, aNouveau);
    // The setter is called only for formulas that really changed, so unrelated fields are left
    // alone.
    if (nouveau != texte) champ->SetTexteFormule(nouveau);
  }
}

// The alias made SQL-safe: upper case, A-Z, 0-9 and "_", cut with the index past 30 characters,
// no leading digit or "_".
std::string AliasSQLDeBase(const std::string& aAlias, int aIndex) {
  std::string s = NomSQLValide(aAlias, 0);
  // A 35-character alias at index 12 becomes its first 27 characters plus "_12", 30 in all.
  if (s.size() > kLongueurMaxAliasSQL) s = s.substr(0, 27) + "_" + std::to_string(aIndex);
  // The first character is replaced, not prefixed, so the length stays the same: "2024_CA" becomes
  // "A024_CA".
  if (!s.empty() && (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '_')) s[0] = 'A';
  return s;
}

}  // namespace

void InstallerLecteurStructureTable(TLecteurStructureTable aLecteur) {
  std::lock_guard verrou(gMutexLecteur);
  LecteurStructure() = std::move(aLecteur);
}

std::vector<TColonneSource> LireStructureTable(const TzrConnexion& aConnexion, const std::string& aNomTable) {
  TLecteurStructureTable lecteur;
  {
    // The reader is copied under the lock and run outside it, so a slow read does not block other
    // threads, and a reader that installs another one does not deadlock on this non-recursive
    // mutex.
    std::lock_guard verrou(gMutexLecteur);
    lecteur = LecteurStructure();
  }
  if (!lecteur) throw InternalError("lecture de la structure de la table " + aNomTable + " indisponible");
  return lecteur(aConnexion, aNomTable);
}

// ---------------------------------------------------------------------------------------------
// TzrTable

TzrTable::TzrTable(TzrComponent* aOwner) : TzrComponent(aOwner) { Initialiser(); }

TzrTable::TzrTable(TzrComponent* aOwner, TzrList* aList) : TzrComponent(aOwner, aList) { Initialiser(); }

TzrTable::TzrTable(TzrComponent* aOwner, TzrList* aList, std::string aNom)
    : TzrComponent(aOwner, aList, std::move(aNom)) {
  Initialiser();
}

// Builds a table with its columns and, where there is a visual, its place on the designer. Name
// and alias must be stored before RemplirChampListSource, which looks the table up by GetNom. If
// reading the columns throws, which a non-null aParent allows, the constructor fails and no table
// results.
TzrTable::TzrTable(TzrComponent* aOwner, TzrTableList* aList, TzrParentVisuel* aParent, const std::string& aNom,
                   const std::string& aAlias, int aHaut, int aGauche, int aZoom,
                   const TzrChampBIList* aModeleSourceChampBIList)
    : TzrComponent(aOwner, aList) {
  Initialiser();
  if (FzrVisuelTable) {
    FzrVisuelTable->DefinirParent(aParent);
    FzrVisuelTable->SetHaut(aHaut);
    FzrVisuelTable->SetGauche(aGauche);
    FzrVisuelTable->DefinirTitre(aAlias);
  }
  StockerNomAlias(aNom, aAlias);
  RemplirChampListSource(aParent, aModeleSourceChampBIList);
  if (FzrVisuelTable) {
    FzrVisuelTable->SetHaut(aHaut);
    FzrVisuelTable->SetGauche(aGauche);
    // Filling and sizing the visual need a designer surface; without aParent only the position and
    // title are set before Afficher.
    if (aParent) {
      InitialiserVisuel();
      FzrVisuelTable->DefinirContrainte(aZoom);
      FzrVisuelTable->Redimensionner(FzrVisuelTable->TaillePoliceTitre(), aZoom);
    }
    FzrVisuelTable->Afficher();
  }
}

void TzrTable::InitialiserVisuel() {
  if (!FzrVisuelTable) return;
  FzrVisuelTable->DefinirTitre(FAlias);
  FzrVisuelTable->RemplirTable(*FzrChampList, false, nullptr, true);
  FzrVisuelTable->Initialiser();
}

TzrTable::~TzrTable() = default;

// Shared by the constructors. A table owned by a model outside the Data product gets no visual, so
// FzrVisuelTable can stay null for the table's whole life.
void TzrTable::Initialiser() {
  FzrChampList = std::make_unique<TzrChampList>();
  if (!IsProduitData() && dynamic_cast<TzrModele*>(Owner())) return;
  FzrVisuelTable = std::make_unique<TzrVisuelTable>();
  // The callbacks capture the table and look up its model and list when they fire, not now. They
  // are held by the visual, which the table owns.
  FzrVisuelTable->OnDeselectionnerJointureList = [this] {
    if (TzrModele* modele = Modele()) {
      if (TzrJointureList* jointures = modele->zrJointureList()) jointures->ToutDeselectionner();
      if (TzrLienVirtuelList* liens = modele->zrLienVirtuelList()) liens->ToutDeselectionner();
    }
  };
  FzrVisuelTable->OnToutDeselectionner = [this] {
    if (auto* liste = dynamic_cast<TzrTableList*>(List())) liste->ToutDeselectionner();
  };
  FzrVisuelTable->OnIsModified = [this] {
    if (TzrModele* modele = Modele()) modele->SetIsModified(false);
  };
}

// Sets both values directly, bypassing SetNom and SetAlias, so building or loading a table neither
// rewrites formulas nor flags the model as modified.
void TzrTable::StockerNomAlias(const std::string& aNom, const std::string& aAlias) {
  TzrComponent::SetNom(aNom);
  FAlias = aAlias;
}

// Tries the column sources in a fixed order: a warehouse model copies the given fields and stops
// there, then the model may fill the list from a file, and only then is the connection's structure
// read. A warehouse table given no field list simply stays without columns.
void TzrTable::RemplirChampListSource(TzrParentVisuel* aParent, const TzrChampBIList* aModeleSourceChampBIList) {
  TzrModele* modele = Modele();
  if (modele && modele->IsModeleDW()) {
    if (!aModeleSourceChampBIList) return;
    for (std::size_t i = 0; i < aModeleSourceChampBIList->Count(); ++i) {
      auto* champ = new TzrChampBI(this, FzrChampList.get(), aModeleSourceChampBIList->GetItem(i));
      FzrChampList->Add(champ);
    }
    return;
  }
  if (modele && modele->RemplirChampListFichier(*this, *FzrChampList)) return;

  TzrConnexion* connexion = modele ? modele->Connexion() : nullptr;
  try {
    // Thrown inside the try so that a missing connection is handled like a failed read: rethrown
    // with a designer surface, journaled without one.
    if (!connexion) throw InternalError("lecture de la structure de la table " + GetNom() + " indisponible");
    // The whole structure is read before the first column is added, so a failed read leaves the
    // list as it was, not half filled.
    for (const TColonneSource& colonne : LireStructureTable(*connexion, GetNom())) {
      auto* champ = new TzrChamp(this, FzrChampList.get(), colonne.Nom, colonne.TypeChamp, colonne.Taille);
      FzrChampList->Add(champ);
    }
  } catch (const std::exception& erreur) {
    // Without a designer surface (automation, loading runs) a table whose structure cannot be
    // read is kept without columns; the cause goes to the journal, where it can be found later.
    if (aParent) throw;
    EcrireJournal("Structure de la table " + GetNom() + " illisible : " + erreur.what(), {}, {}, true);
  } catch (...) {
    if (aParent) throw;
    EcrireJournal("Structure de la table " + GetNom() + " illisible", {}, {}, true);
  }
}

TzrModele* TzrTable::Modele() const { return dynamic_cast<TzrModele*>(Owner()); }

// Returns the stored name after passing it through the connection's VariableList, so it can differ
// from NomStocke. Without a model or a connection the stored name comes back unchanged.
std::string TzrTable::GetNom() const {
  const std::string nom = NomStocke();
  if (const TzrModele* modele = Modele()) {
    if (const TzrConnexion* connexion = modele->Connexion())
      return PasserDansVariableList(connexion->VariableList, nom);
  }
  return nom;
}

void TzrTable::SetNom(const std::string& aNom) {
  if (aNom == NomStocke()) return;
  // An alias that equals the stored name follows it; a distinct alias is kept. This must precede
  // the base SetNom, as the test needs the old name. With both at "CLIENT", renaming to "CLIENTS"
  // also turns "[(CLIENT)." into "[(CLIENTS)." in formulas.
  if (FAlias == NomStocke()) SetAlias(aNom);
  TzrComponent::SetNom(aNom);
  if (TzrModele* modele = Modele()) modele->SetIsModified(false);
}

void TzrTable::SetAlias(const std::string& aValeur) {
  if (aValeur == FAlias) return;
  const std::string ancien = FAlias;
  FAlias = aValeur;
  TzrModele* modele = Modele();
  // The brackets and dot are part of the search text, so renaming "Vente" does not touch
  // "[(Ventes).".
  RemplacerDansFormules(modele, "[(" + ancien + ").", "[(" + aValeur + ").");
  if (modele) modele->SetIsModified(false);
  if (FzrVisuelTable) FzrVisuelTable->DefinirTitre(aValeur);
}

namespace {
// Null means no cache is active on this thread. Entries are keyed by table address.
constinit thread_local std::unordered_map<const TzrTable*, std::string>* gCacheAliasSQL = nullptr;
}  // namespace

// Only the outermost scope on a thread creates the cache and later deletes it; nested scopes share
// it. Cached aliases are not recomputed, so aliases, list order and the tables themselves must
// stay unchanged while the scope lives, and it must end on the thread that opened it.
ScopedAliasSQLCache::ScopedAliasSQLCache() {
  if (gCacheAliasSQL) return;
  gCacheAliasSQL = new std::unordered_map<const TzrTable*, std::string>();
  FIsProprietaire = true;
}

ScopedAliasSQLCache::~ScopedAliasSQLCache() {
  if (!FIsProprietaire) return;
  delete gCacheAliasSQL;
  gCacheAliasSQL = nullptr;
}

// Without an active cache each call recomputes the aliases of the whole list, which is costly when
// many tables are asked in turn.
std::string TzrTable::GetAliasSQL() const {
  if (gCacheAliasSQL) {
    if (const auto trouve = gCacheAliasSQL->find(this); trouve != gCacheAliasSQL->end()) return trouve->second;
  }
  std::string alias = CalculerAliasSQL();
  if (gCacheAliasSQL) gCacheAliasSQL->emplace(this, alias);
  return alias;
}

std::string TzrTable::CalculerAliasSQL() const {
  const auto* liste = dynamic_cast<const TzrTableList*>(List());
  const int index = liste ? liste->IndexOf(this) : -1;
  const std::string base = AliasSQLDeBase(FAlias, std::max(index, 0));
  // A table outside any list has nothing to clash with, and an empty base is returned empty, not
  // numbered.
  if (!liste || index < 0 || base.empty()) return base;

  // Every table keeps its own SQL-safe alias unless an earlier table has it already; a clash
  // takes "_" and the table's index (or the next free number), cut to 30 characters.
  std::vector<std::string> bases;
  for (std::size_t i = 0; i < liste->Count(); ++i)
    bases.push_back(AliasSQLDeBase(liste->GetItem(i)->Alias(), static_cast<int>(i)));
  std::set<std::string> pris;
  std::vector<bool> garde(bases.size(), false);
  // First pass: the earliest holder of each base keeps it. All of these must be reserved before
  // any number is given out, or a generated alias could take one that a later table holds by
  // right.
  for (std::size_t i = 0; i < bases.size(); ++i) {
    if (bases[i].empty() || pris.count(bases[i])) continue;
    pris.insert(bases[i]);
    garde[i] = true;
  }
  // Second pass: bases CLIENT, CLIENT, CLIENT_1 give CLIENT, CLIENT_2, CLIENT_1, because the
  // second table first tries its index, 1, and finds CLIENT_1 reserved. The search ends because
  // each number gives a new candidate and the reserved set is finite.
  for (std::size_t i = 0; i < bases.size(); ++i) {
    if (garde[i] || bases[i].empty()) continue;
    for (std::size_t numero = i;; ++numero) {
      const std::string suffixe = "_" + std::to_string(numero);
      const std::string candidat = bases[i].substr(0, kLongueurMaxAliasSQL - suffixe.size()) + suffixe;
      if (pris.insert(candidat).second) {
        bases[i] = candidat;
        break;
      }
    }
  }
  return bases[static_cast<std::size_t>(index)];
}

// Points the table at another source name. The old name must be read before SetNom replaces it.
// Passing the current name skips the rename, yet MajzrChampList still runs.
void TzrTable::ChangerSource(const std::string& aNouveauNom, TzrModele* /*aNouveauModeleSource*/) {
  const std::string ancien = GetNom();
  SetNom(aNouveauNom);
  TzrModele* modele = Modele();
  if (modele) modele->MajzrChampList(false, this, true);
  RemplacerDansFormules(modele, "[(" + ancien + ").(", "[(" + GetNom() + ").(");
}

// One column with at least one destination is enough; a table without columns gives false.
bool TzrTable::IsDsETLConso() const {
  for (std::size_t i = 0; i < FzrChampList->Count(); ++i) {
    const TzrChampList* destinations = FzrChampList->GetItem(i)->zrChampDestList();
    if (destinations && destinations->Count() > 0) return true;
  }
  return false;
}

// Removes the table and what depends on it, and throws if it has no model. The order matters:
// fields, joins and queries are matched through the table and its columns, so these must still
// exist until the final steps.
void TzrTable::Supprimer() {
  TzrModele* modele = Modele();
  if (!modele) throw InternalError("TzrTable::Supprimer sans modèle");
  TzrChampBIList& champs = modele->zrChampBIList();

  if (!modele->IsModeleConso()) {
    for (std::size_t i = champs.Count(); i-- > 0;) {
      if (i >= champs.Count()) continue;  // a deletion may take dependent fields with it
      TzrChampBI* champ = champs.GetItem(i);
      // Groups survive the table; they are only detached from its columns further down.
      if (champ->IsGroupe()) continue;
      bool isUtilise = false;
      // A direct source column settles the question. Otherwise the field is calculated, and one
      // column of this table among those it uses is enough to delete it.
      if (TzrChamp* source = champ->zrChampSource()) {
        isUtilise = source->GetTable() == this;
      } else {
        TzrChampList sources;
        champ->RemplirChampSourceUtilise(sources, false, true);
        for (std::size_t j = 0; j < sources.Count() && !isUtilise; ++j)
          isUtilise = sources.GetItem(j)->GetTable() == this;
      }
      if (isUtilise) champ->Supprimer();
    }
  }

  // Joins and virtual links get the same treatment, and either list may be null. A join goes if
  // the table stands on either side. The bound is tested again on each turn in case one deletion
  // removes several entries.
  for (TzrJointureList* jointures : {static_cast<TzrJointureList*>(modele->zrJointureList()),
                                     static_cast<TzrJointureList*>(modele->zrLienVirtuelList())}) {
    if (!jointures) continue;
    for (std::size_t i = jointures->Count(); i-- > 0;) {
      if (i >= jointures->Count()) continue;
      TzrJointure* jointure = jointures->GetItem(i);
      if (jointure->RetrouverTable1() == this || jointure->RetrouverTable2() == this) jointure->Supprimer();
    }
  }

  if (TzrRequeteList* requetes = modele->zrRequeteList()) {
    // Queries are kept; they only lose this table from their lists.
    for (std::size_t i = 0; i < requetes->Count(); ++i) requetes->GetItem(i)->zrTableList().Remove(this);
  }

  modele->SetIsModified(true);

  // Every group still standing on one of this table's columns lets go of it, whether or not it
  // holds fields, since the columns are freed next.
  for (std::size_t i = champs.Count(); i-- > 0;) {
    TzrChampBI* champ = champs.GetItem(i);
    if (champ->IsGroupe() && champ->zrChampSource() && champ->zrChampSource()->GetTable() == this)
      champ->SetzrChampSource(nullptr);
  }

  FzrChampList->Vider(true);
  TzrComponent::Supprimer();
}

// Tears down the table alone: unlike Supprimer, it leaves the model's fields, joins, queries and
// formulas as they are. Dropping the visual first also drops the callbacks that point back here.
void TzrTable::Liberer() {
  FzrVisuelTable.reset();
  FzrChampList->Vider(false);
  TzrComponent::Liberer();
}

// Missing name or alias nodes are read as empty strings. The node is altered: its column list is
// removed once read, so the visual loads from what remains and the same node cannot supply the
// columns twice.
void TzrTable::Charger(pugi::xml_node aXMLNode) {
  StockerNomAlias(aXMLNode.attribute("Nom").as_string(), aXMLNode.child("Alias").text().as_string());
  if (pugi::xml_node champs = aXMLNode.child("TzrChampList")) {
    FzrChampList->Charger(this, champs);
    aXMLNode.remove_child(champs);
  }
  if (FzrVisuelTable && IsProduitData()) {
    FzrVisuelTable->Charger(aXMLNode);
    // Set after the visual has loaded, so the title shown is the table's alias whatever the visual
    // read.
    FzrVisuelTable->DefinirTitre(FAlias);
  }
}

// Writes the "Nom" attribute and "Alias" child that Charger reads back. The element takes its name
// from NomClasse, and TzrTableList::Charger picks the kind of table to create by element name.
pugi::xml_node TzrTable::Sauver(pugi::xml_node aXMLNode) const {
  pugi::xml_node element = aXMLNode.append_child(NomClasse());
  element.append_attribute("Nom").set_value(NomTable().c_str());
  element.append_child("Alias").text().set(FAlias.c_str());
  if (FzrVisuelTable) FzrVisuelTable->Sauver(element);
  FzrChampList->Sauver(element);
  return element;
}

// ---------------------------------------------------------------------------------------------
// TzrTableList

TzrTable* TzrTableList::GetItem(std::size_t index) const { return &dynamic_cast<TzrTable&>(*TzrList::GetItem(index)); }

// The comparison is exact, case included, and the first match in list order wins.
TzrTable* TzrTableList::GetByAlias(const std::string& aAlias) const {
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->Alias() == aAlias) return GetItem(i);
  return nullptr;
}

// Compares against GetNom, not the raw stored name. Several tables may share a source name;
// aTableExclue lets a table look for another one with its own name.
TzrTable* TzrTableList::GetByNom(const std::string& aNom, const TzrTable* aTableExclue) const {
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrTable* table = GetItem(i);
    if (table != aTableExclue && table->GetNom() == aNom) return table;
  }
  return nullptr;
}

// Replaces the current content, then creates one table per recognised element. Warehouse tables
// come from the model, so they are skipped when aOwner is not a model, as are elements with other
// names.
void TzrTableList::Charger(TzrComponent* aOwner, pugi::xml_node aXMLNode) {
  Vider(false);
  for (pugi::xml_node element : aXMLNode.children()) {
    const std::string_view nom = element.name();
    TzrTable* table = nullptr;
    if (nom == "TzrTable" || nom == "TzrVisuelTable") {
      table = new TzrTable(aOwner, this);
    } else if (nom == "TzrTableDW" || nom == "TzrVisuelTableDW") {
      const auto* modele = dynamic_cast<const TzrModele*>(aOwner);
      table = modele ? modele->CreerTableDW(this) : nullptr;
    }
    if (!table) continue;
    // Added before it is loaded, so the table already belongs to the list if Charger throws.
    Add(table);
    table->Charger(element);
  }
}

void TzrTableList::Sauver(pugi::xml_node aXMLNode) const {
  pugi::xml_node element = aXMLNode.append_child("TzrTableList");
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->Sauver(element);
}

// Tables without a visual count as unselected.
int TzrTableList::CountSelected() const {
  int total = 0;
  for (std::size_t i = 0; i < Count(); ++i)
    if (const TzrVisuelTable* visuel = GetItem(i)->zrVisuelTable(); visuel && visuel->IsSelected()) ++total;
  return total;
}

// Returns a table only when exactly one is selected; with none or several the result is null, so
// callers cannot act on an arbitrary choice.
TzrTable* TzrTableList::Selected() const {
  TzrTable* trouve = nullptr;
  for (std::size_t i = 0; i < Count(); ++i) {
    const TzrVisuelTable* visuel = GetItem(i)->zrVisuelTable();
    if (!visuel || !visuel->IsSelected()) continue;
    if (trouve) return nullptr;
    trouve = GetItem(i);
  }
  return trouve;
}

void TzrTableList::ToutSelectionner() {
  for (std::size_t i = 0; i < Count(); ++i)
    if (TzrVisuelTable* visuel = GetItem(i)->zrVisuelTable()) visuel->SetIsSelected(true);
}

// Also reached from a table's visual, through the OnToutDeselectionner callback set in
// Initialiser.
void TzrTableList::ToutDeselectionner() {
  for (std::size_t i = 0; i < Count(); ++i)
    if (TzrVisuelTable* visuel = GetItem(i)->zrVisuelTable()) visuel->SetIsSelected(false);
}

void TzrTableList::Agrandir(TzrComponent* aSender) {
  for (std::size_t i = 0; i < Count(); ++i)
    if (TzrVisuelTable* visuel = GetItem(i)->zrVisuelTable()) visuel->Agrandir(aSender);
}

void TzrTableList::Maximiser(TzrComponent* aSender) {
  for (std::size_t i = 0; i < Count(); ++i)
    if (TzrVisuelTable* visuel = GetItem(i)->zrVisuelTable()) visuel->Maximiser(aSender);
}

void TzrTableList::Reduire(TzrComponent* aSender) {
  for (std::size_t i = 0; i < Count(); ++i)
    if (TzrVisuelTable* visuel = GetItem(i)->zrVisuelTable()) visuel->Reduire(aSender);
}

// Gives one line per table, index first, such as "0 : Client"; these indexes are the ones used to
// number clashing SQL aliases.
std::string TzrTableList::Debug() const {
  std::string texte;
  for (std::size_t i = 0; i < Count(); ++i) texte += std::to_string(i) + " : " + GetItem(i)->Alias() + "\r\n";
  return texte;
}

}  // namespace vantelo
