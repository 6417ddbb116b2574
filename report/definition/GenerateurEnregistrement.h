#pragma once
// The record-list generator: runs a report's query (or the queries of a multi-query model, or the
// sub-reports of a multi-report, merged) and turns every row into a record, with the artificial
// "<all>" and "<Empty>" entries that drop-down lists and listings need, fixed member lists applied,
// listings sorted and the fields the program computes itself calculated.

#include <memory>
#include <string>

#include "report/definition/ChampReport.h"

namespace vantelo {

class TzrEnregistrement;
class TzrEnregistrementList;
class TzrReport;

class TzrGenerateurEnregistrementList {
 public:
  // The report's record list (the caller owns it). For a multi-report, aIsSupprimerChampReagreger
  // reduces the merged records to the report's own fields and aggregates them again; without it
  // the merged records come as they are. A cancelled run returns what was read so far.
  static std::unique_ptr<TzrEnregistrementList> ClassGenererEnregistrementList(TzrReport& aReport,
                                                                               bool aIsSupprimerChampReagreger);

 private:
  explicit TzrGenerateurEnregistrementList(TzrReport& aReport);

  std::unique_ptr<TzrEnregistrementList> Generer(bool aIsSupprimerChampReagreger);
  std::unique_ptr<TzrEnregistrementList> LireRequete(const std::string& aSQL, bool aIsSelonPlace);
  bool OuvrirConnexion();
  std::unique_ptr<TzrEnregistrementList> GenererMultiReport(bool aIsSupprimerChampReagreger);
  std::unique_ptr<TzrEnregistrementList> GenererMultiRequete();
  std::unique_ptr<TzrEnregistrementList> ReduireListe(std::unique_ptr<TzrEnregistrementList> aListe);
  void TrierListing(TzrEnregistrementList& aListe);
  std::unique_ptr<TzrEnregistrementList> Reagreger(std::unique_ptr<TzrEnregistrementList> aListe);
  void CalculerFormules(TzrEnregistrementList& aListe);
  std::unique_ptr<TzrEnregistrementList> NouvelleListe() const;
  std::string ValeurNulle(const TzrChampReport& aChamp) const;
  bool IsGarde(const TzrEnregistrement& aEnregistrement) const;

  TzrReport& FzrReport;
  TzrChampReportList FzrChpSelectList;
  TzrChampReportList FzrChpFixeSansAjoutList;
  int FNbreChpHorsRupture = 0;
  int FNbreChpRupture = 0;
  int FNbreChpLigne = 0;
  int FNbreChpDimension = 0;
  bool FIsChampCalculeOnly = true;
};

}  // namespace vantelo
