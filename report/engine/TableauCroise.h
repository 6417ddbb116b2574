#pragma once
// One cross-tab computation of a report: the two dimension engines over the report's selected
// fields, the placeholder records of empty member combinations, and the laid-out result grid.

#include <memory>
#include <vector>

#include "report/definition/Enregistrement.h"
#include "report/definition/Report.h"
#include "report/engine/MoteurDimension.h"
#include "report/engine/TableauSimple.h"

namespace vantelo {

// The engines of a report for a run and the run context they share, with the subtotal record list
// that owns every subtotal and total record unless the run hands them another one. The cells of a
// grid built meanwhile refer to those records: their record must not be read once it is gone.
class TzrMoteursReport {
 public:
  // Creates both engines over the selected fields and fills them alike: the checked row fields
  // then the checked column fields, the checked indicators, the ordered break fields.
  TzrMoteursReport(TzrReport& aReport, std::vector<TzrChampReport*> aChpSelectList);
  ~TzrMoteursReport();
  TzrMoteursReport(const TzrMoteursReport&) = delete;
  TzrMoteursReport& operator=(const TzrMoteursReport&) = delete;

  TzrReport& Report() { return FReport; }
  TzrMoteurDimension& Ligne() { return *FLigne; }
  TzrMoteurDimension& Colonne() { return *FColonne; }
  TzrEnregistrementList& SousTotaux() { return *FSousTotaux; }
  TzrContexteRun& Contexte() { return FContexte; }

 private:
  TzrReport& FReport;
  TzrContexteRun FContexte;
  std::unique_ptr<TzrEnregistrementList> FSousTotaux;
  std::unique_ptr<TzrMoteurDimension> FLigne;
  std::unique_ptr<TzrMoteurDimension> FColonne;
};

// Runs the report's engines over the records and lays the cross-tab out. The records stay owned by
// aEnregistrementList; the podium frees some of them.
std::unique_ptr<TzrTableauSimple> CreerTableauCroise(TzrMoteursReport& aMoteurs, TzrEnregistrementList& aEnregistrementList);
// Adds placeholder records for the member combinations without data; true when it added any.
// Throws ExceptionDetail when a total index lies outside the grid.
bool CreerEnregistrementVide(TzrMoteursReport& aMoteurs, TzrEnregistrementList& aEnregistrementList,
                             TzrIndexList* aIndexTotalLigneList, TzrIndexList* aIndexTotalColonneList);
// 0 without shown column labels; 1 when the labels share one cell (narrower than their count).
int CountCelluleLibelleColonne(TzrReport& aReport, int aLargeur);
// The fields whose members name a record of the engines: the checked row fields, the checked
// column fields, then the break fields.
std::vector<TzrChampReport*> ChampsMembres(TzrReport& aReport);
// A checked row field, or else a checked column field, has a podium.
bool HasPodium(TzrReport& aReport);
// Prepares the fixed member orders of the fields that use them (sub-reports included).
void PreparerFixer(TzrReport& aReport);
// Aligns symbol indicators with the indicator they show. Throws ExceptionDetail when the shown
// field is missing.
void MajOperateurSymbole(TzrReport& aReport);
// The dimensions repeated for each indicator of a multi-report.
void CalculerDimensionDuplicante(TzrReport& aReport);
bool GetIsDecalageLibelleColonne(TzrReport& aReport);
bool HasCacherElement1(TzrReport& aReport);

}  // namespace vantelo
