#pragma once
// The report's own queries: the SELECT the record-list generator runs, on the model's source
// tables or on the warehouse table of a loaded model, the preparation of the filters' user
// attributes, and the sub-queries of a multi-query model that a report needs.

#include <string>

#include "model/filter/FiltreUtilisateur.h"

namespace vantelo {

class TzrFiltreGroupe;
class TzrOwnerFiltre;
class TzrReport;

// The logged-in user of a report's project, as queries need it: its filter trees and its current
// model. While the object lives the user's current model is the report's model (the user's filters
// count only for it); it is cleared afterwards, whatever happened.
class ScopedUtilisateurReport {
 public:
  explicit ScopedUtilisateurReport(const TzrReport& aReport);
  ~ScopedUtilisateurReport();
  ScopedUtilisateurReport(const ScopedUtilisateurReport&) = delete;
  ScopedUtilisateurReport& operator=(const ScopedUtilisateurReport&) = delete;

  TzrFiltreGroupe* Where() const;
  TzrFiltreGroupe* Having() const;

 private:
  TzrOwnerFiltre* FFiltres = nullptr;
  IUtilisateurFiltres* FUtilisateur = nullptr;
};

// While alive, the report queries written on this thread carry, after the selected fields, the
// sum and the count of the values of every averaged indicator that shows a plain average of an
// expression (TzrChampReport::PlaceSommeMoyenne gives their places); the other fields' places are
// cleared. The record-list generator of a cross-tab asks for them, so that the engine can weigh
// each cell's average by its count above the cells.
class ScopedRequeteSommeMoyenne {
 public:
  ScopedRequeteSommeMoyenne();
  ~ScopedRequeteSommeMoyenne();
  ScopedRequeteSommeMoyenne(const ScopedRequeteSommeMoyenne&) = delete;
  ScopedRequeteSommeMoyenne& operator=(const ScopedRequeteSommeMoyenne&) = delete;

 private:
  bool FPrecedent;
};

}  // namespace vantelo
