#pragma once
// The report's own queries: the SELECT the record-list generator runs, on the model's source
// tables or on the warehouse table of a loaded model, the preparation of the filters' user
// attributes, and the sub-queries of a multi-query model that a report needs.

#include <functional>
#include <string>
#include <vector>

#include "model/filter/FiltreUtilisateur.h"

namespace vantelo {

class TzrChampBI;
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

// While alive, the report queries written on this thread select 0 in place of the distinct count
// of each of the given indicators whose order the rows do not need and that the query does not
// filter on (no HAVING at all): grouping by the cells and counting distinct values in the same query makes some databases
// sort every row, and the cross-tab engine counts the cells from its own query of the distinct
// pairs. Remplaces() names those the last query wrote so.
class ScopedComptageDistinctEnMemoire {
 public:
  explicit ScopedComptageDistinctEnMemoire(std::vector<const TzrChampBI*> aIndicateurs);
  ~ScopedComptageDistinctEnMemoire();
  ScopedComptageDistinctEnMemoire(const ScopedComptageDistinctEnMemoire&) = delete;
  ScopedComptageDistinctEnMemoire& operator=(const ScopedComptageDistinctEnMemoire&) = delete;

  const std::vector<const TzrChampBI*>& Remplaces() const { return FRemplaces; }
  // The scope of this thread, or nullptr.
  static ScopedComptageDistinctEnMemoire* Courant();
  // Whether the query being written selects 0 for aChamp (and notes it among Remplaces()):
  // aIsHaving, the query filters its groups; aIsOrdreSansLui, its rows' order needs no key of it.
  bool Remplacer(const TzrChampBI& aChamp, bool aIsHaving, bool aIsOrdreSansLui);
  void Recommencer() { FRemplaces.clear(); }

 private:
  std::vector<const TzrChampBI*> FIndicateurs;
  std::vector<const TzrChampBI*> FRemplaces;
  ScopedComptageDistinctEnMemoire* FPrecedent;
};

// While alive, the queries written on this thread select aChamp as aExpression gives it from the
// field's own expression (where a query reads its values by another identity than their text,
// such as the weight of their collation).
class ScopedSelectExpression {
 public:
  ScopedSelectExpression(const TzrChampBI& aChamp, std::function<std::string(const std::string&)> aExpression);
  ~ScopedSelectExpression();
  ScopedSelectExpression(const ScopedSelectExpression&) = delete;
  ScopedSelectExpression& operator=(const ScopedSelectExpression&) = delete;

  // aItem, aChamp's expression in a SELECT, as the scopes of this thread write it.
  static std::string Appliquer(const TzrChampBI& aChamp, std::string aItem);

 private:
  const TzrChampBI& FChamp;
  std::function<std::string(const std::string&)> FExpression;
  ScopedSelectExpression* FPrecedent;
};

}  // namespace vantelo
