#pragma once
// Distinct counts of an indicator at every level of a cross-tab from one query per run: the
// distinct pairs of a cell's member values and a value of the indicator's expression, read once,
// then counted in memory over the cells beneath each subtotal, cross-subtotal or total record.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantelo {

class TzrChampReport;
class TzrEnregistrement;
class TzrReport;

class TzrComptageDistinct {
 public:
  // Reads the pairs of aIndicateur's expression with the member values of aCles (the engine's
  // dimension fields then its break fields, at their places in the records). nullptr when the
  // report's rows cannot give them (a multi-report, a sub-report, a model of several queries or
  // loaded into the warehouse, a query that fails): the caller then asks the database per record.
  static std::unique_ptr<TzrComptageDistinct> Lire(TzrReport& aReport, TzrChampReport& aIndicateur,
                                                   const std::vector<TzrChampReport*>& aCles);

  // The number of distinct values over the records among aCandidats whose first aNombreDimension
  // member values equal aEnregistrement's wherever it does not hold "<all>".
  std::size_t Compter(const TzrEnregistrement& aEnregistrement, const std::vector<const std::vector<TzrEnregistrement*>*>& aCandidats,
                      int aNombreDimension);
  // Forgets what was learnt about record addresses (records were freed, others may take them).
  void OublierEnregistrements() { FParEnregistrement.clear(); }

 private:
  TzrComptageDistinct() = default;
  const std::vector<int>* Valeurs(const TzrEnregistrement& aEnregistrement);

  // The places of the key fields in the records.
  std::vector<int> FPlaces;
  // The distinct value identifiers of each cell, by the cell's key (its member values joined).
  std::unordered_map<std::string, std::vector<int>> FParCle;
  std::unordered_map<const TzrEnregistrement*, const std::vector<int>*> FParEnregistrement;
  int FNombreValeurs = 0;
  std::vector<unsigned> FMarques;
  unsigned FGeneration = 0;
};

}  // namespace vantelo
