#pragma once
// The record-list generator: runs a report's query (or the queries of a multi-query model, or the
// sub-reports of a multi-report, merged) and turns every row into a record, with the artificial
// "<all>" and "<Empty>" entries that drop-down lists and listings need, fixed member lists applied,
// listings sorted and the fields the program computes itself calculated.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "report/definition/ChampReport.h"

namespace vantelo {

struct FormatSettings;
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
  // The listing's sort fields with the places their values are compared at.
  std::vector<std::pair<const TzrChampReport*, int>> ChampsTriListing() const;
  // Adds a read record to the list, noting whether it keeps the listing's order.
  void AjouterLu(TzrEnregistrementList& aListe, std::unique_ptr<TzrEnregistrement> aEnregistrement);

  TzrReport& FzrReport;
  TzrChampReportList FzrChpSelectList;
  TzrChampReportList FzrChpFixeSansAjoutList;
  int FNbreChpHorsRupture = 0;
  int FNbreChpRupture = 0;
  int FNbreChpLigne = 0;
  int FNbreChpDimension = 0;
  bool FIsChampCalculeOnly = true;
  // A listing's order, checked while its rows are read (each record beside the one before it,
  // both still in the cache) rather than in a later pass over the whole list.
  struct TOrdreLu {
    std::vector<std::pair<const TzrChampReport*, int>> Tries;
    std::shared_ptr<const FormatSettings> Reglages;
    bool IsOrdonne = true;
  };
  std::optional<TOrdreLu> FOrdreLu;
};

}  // namespace vantelo
