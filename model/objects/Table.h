#pragma once
// A source table of a model (TzrTable): its name in the source, the alias under which the
// model's SQL names it, its columns and its designer box; and the model's table list.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/Component.h"
#include "core/Constants.h"

namespace vantelo {

class TzrChamp;
class TzrChampBIList;
class TzrChampList;
class TzrConnexion;
class TzrModele;
class TzrTableList;
class TzrVisuelTable;
// The designer surface a new table's box is placed on; opaque to the engine.
class TzrParentVisuel;

class TzrTable : public TzrComponent {
 public:
  explicit TzrTable(TzrComponent* aOwner);
  TzrTable(TzrComponent* aOwner, TzrList* aList);
  TzrTable(TzrComponent* aOwner, TzrList* aList, std::string aNom);
  // A table of the source named aNom under aAlias, its columns read from the source (from the
  // source model for warehouse models). A failure to read the columns leaves the table without
  // columns when there is no designer surface, and propagates otherwise.
  TzrTable(TzrComponent* aOwner, TzrTableList* aList, TzrParentVisuel* aParent, const std::string& aNom,
           const std::string& aAlias, int aHaut, int aGauche, int aZoom,
           const TzrChampBIList* aModeleSourceChampBIList);
  ~TzrTable() override;

  // The stored name with the connection's variables replaced (for a model's table).
  std::string GetNom() const override;
  // Renames; an alias equal to the old name follows it.
  void SetNom(const std::string& aNom) override;
  // The stored name as written.
  std::string NomTable() const { return NomStocke(); }
  virtual std::string GetNomSQL() const { return GetNom(); }

  const std::string& Alias() const { return FAlias; }
  // Renames the alias and rewrites the references to it in the model's formulas.
  virtual void SetAlias(const std::string& aValeur);
  // The SQL-safe alias: upper case, A-Z, 0-9 and "_" only, at most 30 characters, not starting
  // with a digit or "_", and unique among the tables of its list.
  std::string GetAliasSQL() const;
  std::string AliasSQL() const { return GetAliasSQL(); }

  TzrChampList& zrChampList() { return *FzrChampList; }
  const TzrChampList& zrChampList() const { return *FzrChampList; }
  // The designer box, or nullptr outside the Data products.
  TzrVisuelTable* zrVisuelTable() const { return FzrVisuelTable.get(); }
  // Gives the box the alias, the fields (with their database descriptions) and its first size.
  void InitialiserVisuel();

  // Points the table at another source table and refreshes its columns.
  virtual void ChangerSource(const std::string& aNouveauNom, TzrModele* aNouveauModeleSource);

  // Deletes the table with the fields, joins and links that depend on it.
  void Supprimer() override;
  void Liberer() override;

  virtual void Charger(pugi::xml_node aXMLNode);
  // Writes the table's element under aXMLNode and returns it.
  virtual pugi::xml_node Sauver(pugi::xml_node aXMLNode) const;
  // The element name the table writes.
  virtual const char* NomClasse() const { return "TzrTable"; }

  // The model a warehouse table takes its data from; nullptr for a table of a source.
  virtual TzrModele* GetzrModeleSource() const { return nullptr; }

  int ImageIndex() const { return 49; }
  // Some column feeds a warehouse or consolidation field.
  bool IsDsETLConso() const;

  // The model owning the table, or nullptr.
  TzrModele* Modele() const;

 protected:
  // Stores name and alias without side effects (loading, construction).
  void StockerNomAlias(const std::string& aNom, const std::string& aAlias);

 private:
  void Initialiser();
  std::string CalculerAliasSQL() const;
  void RemplirChampListSource(TzrParentVisuel* aParent, const TzrChampBIList* aModeleSourceChampBIList);

  std::string FAlias;
  std::unique_ptr<TzrChampList> FzrChampList;
  std::unique_ptr<TzrVisuelTable> FzrVisuelTable;
};

class TzrTableList : public TzrList {
 public:
  // Throws std::bad_cast when the item is not a table.
  TzrTable* GetItem(std::size_t index) const;
  TzrTable* GetByAlias(const std::string& aAlias) const;
  // The first table other than aTableExclue whose name equals aNom exactly.
  TzrTable* GetByNom(const std::string& aNom, const TzrTable* aTableExclue = nullptr) const;
  bool Contient(const TzrTable* aTable) const { return IndexOf(aTable) >= 0; }

  // Empties the list (items freed) and reads the table elements of aXMLNode.
  void Charger(TzrComponent* aOwner, pugi::xml_node aXMLNode);
  // Writes "TzrTableList" under aXMLNode.
  void Sauver(pugi::xml_node aXMLNode) const;

  int CountSelected() const;
  TzrTable* Selected() const;
  void ToutSelectionner();
  void ToutDeselectionner();
  void Agrandir(TzrComponent* aSender = nullptr);
  void Maximiser(TzrComponent* aSender = nullptr);
  void Reduire(TzrComponent* aSender = nullptr);

  // One line per table: index, " : ", alias, CR LF.
  std::string Debug() const;
};

// While one exists on a thread, each table's SQL alias is worked out once and then reused: the SQL
// generators hold one for the time they write a statement, during which no table is renamed or
// moved. Scopes nest; the outermost one owns the cache.
class ScopedAliasSQLCache {
 public:
  ScopedAliasSQLCache();
  ~ScopedAliasSQLCache();
  ScopedAliasSQLCache(const ScopedAliasSQLCache&) = delete;
  ScopedAliasSQLCache& operator=(const ScopedAliasSQLCache&) = delete;

 private:
  bool FIsProprietaire = false;
};

// How the columns of a source table are read from its database; the driver layer installs it.
// Throws when the structure cannot be read.
struct TColonneSource {
  std::string Nom;
  TChampType TypeChamp = ftzrTexte;
  int Taille = 0;
  std::string DescriptionBDD;
};
using TLecteurStructureTable =
    std::function<std::vector<TColonneSource>(const TzrConnexion& aConnexion, const std::string& aNomTable)>;
void InstallerLecteurStructureTable(TLecteurStructureTable aLecteur);
// The columns of aNomTable read through the installed reader. Throws when none is installed or
// when the structure cannot be read.
std::vector<TColonneSource> LireStructureTable(const TzrConnexion& aConnexion, const std::string& aNomTable);

}  // namespace vantelo
