#pragma once
// Distinct counts of an indicator at every level of a cross-tab from one query per run: the
// distinct pairs of a cell's member values and a value of the indicator's expression, read once,
// then counted in memory over the cells beneath each subtotal, cross-subtotal or total record.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantelo {

class TzrChampReport;
class TzrEnregistrement;
class TzrReport;

class TzrComptageDistinct {
 public:
  // Reads the distinct counts of aIndicateur's expression for every subtotal level of the
  // engines, aNombreLigne row fields then the column fields being aCles' first aNombreDimension,
  // the break fields the rest (all at their places in the records), with one query: the distinct
  // pairs of a cell's members and a value, counted in memory over the cells beneath each record;
  // on MariaDB the groupings' SELECTs joined by UNION ALL (its rows come slowly), the pairs when
  // that query fails. nullptr when the report's rows cannot give them (a multi-report, a
  // sub-report, a model of several queries or loaded into the warehouse, both queries failing):
  // the caller then asks the database per record.
  static std::unique_ptr<TzrComptageDistinct> Lire(TzrReport& aReport, TzrChampReport& aIndicateur,
                                                   const std::vector<TzrChampReport*>& aCles, int aNombreLigne,
                                                   int aNombreDimension);

  // The number of distinct values over the report's rows whose first aNombreDimension member
  // values equal aEnregistrement's wherever it does not hold "<all>" (aCandidats: the records
  // beneath it); nullopt when this reading cannot tell (a record that is no subtotal of the
  // engines' levels): the caller then asks the database.
  std::optional<std::size_t> Compter(const TzrEnregistrement& aEnregistrement,
                                     const std::vector<std::span<TzrEnregistrement* const>>& aCandidats,
                                     int aNombreDimension);
  // Forgets what was learnt about record addresses (records were freed, others may take them).
  void OublierEnregistrements() { FParEnregistrement.clear(); }
  void OublierEnregistrements(const std::vector<TzrEnregistrement*>& aEnregistrements);
  // Learns the values of records whose member values are about to be rewritten (a podium's other
  // members), so that they keep counting their own rows.
  void Retenir(const std::vector<TzrEnregistrement*>& aEnregistrements);
  // aGarde stands from now on for the records of aSequence (merged into it): it counts all their
  // values.
  void Fusionner(const TzrEnregistrement& aGarde, const std::vector<TzrEnregistrement*>& aSequence);

 private:
  TzrComptageDistinct() = default;
  const std::vector<int>* Valeurs(const TzrEnregistrement& aEnregistrement);

  // The places of the key fields in the records.
  std::vector<int> FPlaces;
  int FNombreLigne = 0;
  int FNombreDimension = 0;
  // Counts of every grouping, by the record's member values ("<all>" where rolled up) and break
  // values; empty when the pairs are counted instead.
  bool FIsEnsembles = false;
  std::unordered_map<std::string, std::size_t> FParGroupement;
  // Whether the fixed member positions of a record are one of the groupings read.
  bool IsGroupement(const std::vector<bool>& aFixes) const;
  // The distinct value identifiers of each cell, by the cell's key (its member values joined).
  std::unordered_map<std::string, std::vector<int>> FParCle;
  std::unordered_map<const TzrEnregistrement*, const std::vector<int>*> FParEnregistrement;
  // The values of merged records (stable addresses).
  std::vector<std::unique_ptr<std::vector<int>>> FFusionnes;
  int FNombreValeurs = 0;
  std::vector<unsigned> FMarques;
  unsigned FGeneration = 0;
};

}  // namespace vantelo
