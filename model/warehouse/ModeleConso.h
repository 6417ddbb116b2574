#pragma once
// Consolidation models (TzrModeleConso): warehouse models that stack the results of several source
// models into one table, read one source table at a time; and their consolidated fields
// (TzrChampConso), each fed by one column per source table.

#include <string>

#include "model/objects/ChampBI.h"
#include "model/warehouse/ModeleDW.h"

namespace vantelo {

class TzrChampConso : public TzrChampBI {
 public:
  explicit TzrChampConso(TzrComponent* aOwner);
  TzrChampConso(TzrComponent* aOwner, TzrList* aList);
  // Made from a field as a calculated field is (name, type, size, qualification, mask,
  // translations, a formula naming a column), aChampSource its first feeding column.
  TzrChampConso(TzrComponent* aOwner, TzrList* aList, TzrChamp* aChampSource, TzrChampBI* aGroupeParent);
  // Leaves the destinations of every feeding column.
  ~TzrChampConso() override;

  std::string NomClasse() const override { return "TzrChampConso"; }

  // The feeding columns, normally one per table of the model; not owned.
  TzrChampList& zrChampSourceList() { return FzrChampSourceList; }
  const TzrChampList& zrChampSourceList() const { return FzrChampSourceList; }
  // Appends a feeding column (once) and makes the field one of its destinations.
  void AjouterChampSource(TzrChamp* aChamp);
  // The source whose values are being refreshed.
  int NoChamp = 0;

  void ViderFormule() { StockerTexteFormule({}); }
  // The own size; for text the largest of it and the feeding columns' sizes.
  int GetTaille() const override;

  // Progress of one source's refresh as a share of the whole: (position + NoChamp * 100) / sources.
  void IntercepterOnRafraichirValeurSourceList(TzrComponent* Sender, int aPosition);

  // Without a source column or formula the field is null: empty texts, and the other types
  // converted from the current or previous text.
  bool GetValeurBooleen(const TzrNoLigne* aNoLigne) override;
  double GetValeurDateTime(const TzrNoLigne* aNoLigne) override;
  double GetValeurNumerique(const TzrNoLigne* aNoLigne) override;
  std::string GetValeurTexte(const TzrNoLigne* aNoLigne) override;
  bool GetIsNull(const TzrNoLigne* aNoLigne) override;
  bool GetValeurPrecedenteBooleen(const TzrNoLigne* aNoLigne) override;
  double GetValeurPrecedenteDateTime(const TzrNoLigne* aNoLigne) override;
  double GetValeurPrecedenteNumerique(const TzrNoLigne* aNoLigne) override;
  std::string GetValeurPrecedenteTexte(const TzrNoLigne* aNoLigne) override;
  bool GetIsPrecedentNull(const TzrNoLigne* aNoLigne) override;

  // Without a feeding column: as a calculated field, aggregated fields left out. Otherwise the
  // feeding columns, only the selected table's one in a consolidation model.
  void RemplirChampSourceUtilise(TzrChampList& aChampList, bool aIsExclureAgreged, bool aIsPourTable) const override;
  // Left out of trees without the transformation step unless fed once per table, and not by a
  // formula of a model that is not loaded.
  bool RequiresTransformation() const override;

  pugi::xml_node Sauver(pugi::xml_node aXMLNode) override;
  void Charger(pugi::xml_node aXMLNode, const TGererErreurChargement& aGererErreur = {}) override;
  void DetacherSource(const TzrChamp* aSource) override;
  // Fed by several columns, the field drops the deleted one and, when it was the current source,
  // reads the first remaining column instead.
  bool SurvitASuppressionSource(TzrChamp* aSource) override;

 protected:
  bool IsConsolide() const override { return true; }
  void ViderChampSourceList() override;

 private:
  bool IsSansValeur() const { return !zrChampSource() && GetTexteFormule().empty(); }
  TzrChampList FzrChampSourceList;
};

class TzrModeleConso : public TzrModeleDW {
 public:
  TzrModeleConso(TzrComponent* aOwner, TzrList* aList, const std::string& aNom, bool aIsLight = false);
  explicit TzrModeleConso(TzrComponent* aOwner);

  bool IsModeleConso() const override { return true; }
  const char* NomClasse() const override { return "TzrModeleConso"; }
  bool IsFormuleSQLAutorised() const override { return false; }
  bool IsAgregationAutorised() const override { return false; }

  int NoTable() const { return FNoTable; }
  // Points every consolidated field at its column in table n; fields without one there lose
  // their formula. Other calculated fields lose their source column and keep their formula.
  void SetNoTable(int aNoTable);
  // Feeds the consolidated fields from the table's columns of the same name.
  void LierChamp(TzrTable* aTable);

  // The SELECT of the needed columns over the selected table alone, with the WHERE and HAVING.
  std::string SQL(bool aIsAvecIndentation, bool aIsExceptionSiVide, const TzrTableList* aTableDisponibleList,
                  const TzrChampBIList* aChampDansSelect) override;

  // 51 in "tvSource"; 7 / 8 in the folder, model, user, connection and table trees.
  int ImageIndex(const std::string& aNomTV) const override;
  int SelectedIndex(const std::string& aNomTV) const override;

  // With the source models' snapshots, one per table in order.
  TzrInstantane SaisirInstantane(bool aIsInclureCoupleDestSource) const override;
  void RetablirInstantane(const TzrInstantane& aInstantane) override;

  // The model's own filter, then the filter of each source model that is not loaded (its rows are
  // read through its own query) on the matching field.
  void CreerFiltreDeleteInsert(bool aIsSuppression) override;
  void LibererFiltreDeleteInsert() override;

 private:
  TzrTable* TableSelectionnee() const;
  int FNoTable = 0;
};

}  // namespace vantelo
