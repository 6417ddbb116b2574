#pragma once
// The warehouse loader of the loading run: a model's rows read from its source query, computed
// through its fields and written into its warehouse table by the model's insertion mode.
//
// What each mode leaves when a load fails, is stopped or is killed:
// - full reload: rows go into a stage table beside the warehouse table, in one transaction, and
//   replace the table only when the model ended without error. The table stays as it was; a
//   stage table left by a killed run is dropped by the next run.
// - append: one transaction per model; any refused row rolls the whole model back. The table
//   stays as it was.
// - delete-before-insert and insert-or-update: blocks of 1000 statements (or of one multi-row
//   insert) are committed as they go; the next run repairs what a stopped run left (the same
//   filter, the same merge), since the model's last good load date does not move.
// Indexes and a primary key that the load dropped are created again on every way out. With
// auto-commit on, each statement commits on its own and none of the above holds.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "connectivity/backends/Backend.h"
#include "intake/IntakeWin.h"

namespace vantelo {

class TzrConnexion;

// ---- Statement texts ----
// Parameters are ":p" and the field's position among the warehouse columns.
std::string GenererTexteInsert(const std::string& aTable, std::size_t aNbChamp);
// The WHERE names the key's SET parameter again (aIndexCle: the key's position, 0 when absent).
std::string GenererTexteUpdate(const std::string& aTable, const std::vector<std::string>& aColonnes,
                               std::size_t aIndexCle);
std::string GenererTexteDelete(const std::string& aTable, const std::string& aColonneCle);
// The text with each ":pN" replaced by the back-ends' positional "?"; aOrdre receives, for each
// "?" in order, the field position N it takes its value from (a reused name is bound again).
std::string ParametresPositionnels(std::string_view aTexte, std::vector<std::size_t>& aOrdre);

// The multi-row INSERT built from SQL literals: values style "INSERT INTO T VALUES ( a, b ),
// ( c, d )" or, where the warehouse has no row constructor (aIsUnion), "INSERT INTO T SELECT a, b
// <aFrom>UNION ALL  SELECT c, d <aFrom>".
class TTexteMultiligne {
 public:
  TTexteMultiligne(std::string aTable, bool aIsUnion, std::string aFrom);
  void AjouterLigne(const std::vector<std::string>& aLitteraux);
  std::size_t NbLigne() const { return FNbLigne; }
  // The finished statement; the builder is empty again.
  std::string Terminer();

 private:
  std::string FTable;
  bool FIsUnion;
  std::string FFrom;
  std::string FTexte;
  std::size_t FNbLigne = 0;
};

// The order of two key values under which both sides of the insert-or-update merge are sorted:
// null first, texts by bytes, false before true, numbers and date-times by value.
int ComparerValeurCle(const backends::Value& a, const backends::Value& b);

// The loader the run hands warehouse models to.
class TChargeurDW : public IChargeurIntake {
 public:
  bool ChargerModeleDW(TfIntakeWin& aRun, TzrModele& aModele) override;
  bool ExporterModeleConsoCSV(TfIntakeWin& aRun, TzrModeleConso& aModele) override;
  bool ExporterModeleExcelCSV(TfIntakeWin& aRun, TzrModeleExcel& aModele) override;
  bool ExporterModeleTexteCSV(TfIntakeWin& aRun, TzrModeleTexte& aModele) override;
  bool ExporterModeleCSV(TfIntakeWin& aRun, TzrModele& aModele) override;
  void AnnulerTransaction(TfIntakeWin& aRun) override;

  // Statements per commit block with single-row statements.
  static constexpr std::int64_t kBlocCommit = 1000;
  // Rows of one side of an insert-or-update merge held in memory; beyond, sorted runs go to
  // temporary files.
  std::size_t LignesEnMemoire = 1000000;

  // Called at every block boundary before the stop test, and every 1000 rows of a CSV export
  // (tests watch the blocks through it).
  std::function<void(std::int64_t aNbLigneEcrite)> OnFinBloc;

 private:
  backends::Session* FSession = nullptr;
};

}  // namespace vantelo
