#pragma once
// The owners of filter trees (models, reports, users) and the owners of formulas (models and
// reports), with the smart-join computation that lets a query use only the tables it needs.

#include <optional>
#include <string>
#include <string_view>

#include "core/Component.h"
#include "core/Permission.h"
#include "model/filter/Filtre.h"
#include "model/formula/FormuleContexte.h"

namespace vantelo {

class TzrChampBIList;
class TzrJointureList;
class TzrModele;
class TzrTableList;

// An object owning a WHERE and a HAVING filter tree, each rooted at a group named "Racine" and
// owned by this object (the filters find their model or user through it).
class TzrOwnerFiltre : public TzrPermission, public IFiltreOwner {
 public:
  explicit TzrOwnerFiltre(TzrComponent* aOwner);
  TzrOwnerFiltre(TzrComponent* aOwner, TzrList* aList);
  TzrOwnerFiltre(TzrComponent* aOwner, TzrList* aList, std::string aNom);
  ~TzrOwnerFiltre() override;

  TzrFiltreGroupe* zrFiltreWhere() const { return FzrFiltreWhere; }
  TzrFiltreGroupe* zrFiltreHaving() const { return FzrFiltreHaving; }
  // Replaces the WHERE root reference (used while a temporary root stands in for it); the
  // previous root is neither freed nor detached.
  void SetzrFiltreWhere(TzrFiltreGroupe* aGroupe) { FzrFiltreWhere = aGroupe; }
  // The same for the HAVING root (a loaded document replaces it).
  void SetzrFiltreHaving(TzrFiltreGroupe* aGroupe) { FzrFiltreHaving = aGroupe; }

  TzrFiltreGroupe* GetzrFiltreWhere() const override { return FzrFiltreWhere; }
  bool GetIsTenirComptePrecedent() const override { return IsTenirComptePrecedent; }
  TzrFiltreGroupe* GetzrFiltreParentEC() const override { return zrFiltreParentEC; }
  int GetIndexDsParent() const override { return IndexDsParent; }

  // While the values of one filter are proposed: only the filters before it apply.
  bool IsTenirComptePrecedent = false;
  // The group of the filter whose values are being proposed (not owned).
  TzrFiltreGroupe* zrFiltreParentEC = nullptr;
  // That filter's position in its group.
  int IndexDsParent = -1;

  // A copy of the same class with copies of both filter trees; no proposal in progress.
  TzrComponent* Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const override;
  // Frees both trees, then the object.
  void Liberer() override;
  // Deletes both trees, then the object.
  void Supprimer() override;

  // Marks the sub-queries of the model that the given fields need; nothing here.
  virtual void MarquerRequeteUtile(const TzrChampBIList* aChpSelectList);

  // The smart joins: the tables of aTableDispoList and the joins of aModele's join list needed
  // to reach every table that a field of aChpSourceList reads (source fields, or calculated
  // fields through the source columns they use), with dead-end tables pruned. The joins are
  // appended to aJointureUtiliseeList (not emptied first, not owned); the tables replace the
  // content of aTableUtiliseeList when it is given.
  static void ClassRemplirListeJointureIntelligente(const TzrModele* aModele, const TzrTableList& aTableDispoList,
                                                    const TzrChampList& aChpSourceList,
                                                    TzrJointureList& aJointureUtiliseeList,
                                                    TzrTableList* aTableUtiliseeList);

 protected:
  // Clone's copy of this object's own fields and trees into aCopie.
  void CopierDans(TzrOwnerFiltre& aCopie) const;

 private:
  void CreerGroupes();

  TzrFiltreGroupe* FzrFiltreWhere = nullptr;
  TzrFiltreGroupe* FzrFiltreHaving = nullptr;
};

// The owner of formulas: a model or a report.
class TzrOwnerFormule : public TzrOwnerFiltre {
 public:
  using TzrOwnerFiltre::TzrOwnerFiltre;

  // The model that formulas refer to, or nullptr.
  virtual TzrModele* GetModele() const = 0;
  // Appends to aListe the calculated fields that formulas may name.
  virtual void GetChampBIList(TzrChampBIList& aListe) const = 0;
  // The project's correspondence table of that name (loaded first when needed), none when the
  // project has no such table or lends none.
  virtual std::optional<CorrespondenceTable> GetTableCorres(std::string_view aNom) const;
};

}  // namespace vantelo
