#pragma once
// Users' row filters: conditions held by a user (or group of users) that restrict what the user
// sees of a model. The model may load after the users, or never, so a user filter keeps the
// model's tree name and the field's SQL name as texts and binds them to objects once the model
// is loaded.
//
// Row-level security fails closed here: a filter whose field cannot be bound on its loaded model
// stays in the tree, unbound, and any query (or in-memory run) on that model refuses to go on
// with strrs_ChpIntrouvableDansFiltreUtilisateur rather than show the rows it was meant to hide.

#include <string>

#include "model/filter/Filtre.h"

namespace vantelo {

class TzrConnexionList;
class TzrOwnerFiltre;

// What user filters need of their user; the project's user class implements it beside
// TzrOwnerFiltre (the user owns its filters), IUtilisateur and IUserAttributes.
class IUtilisateurFiltres {
 public:
  virtual ~IUtilisateurFiltres() = default;
  virtual std::string GetNomUtilisateur() const = 0;
  // The user's current model: the user's filters count in SQL only for that model.
  virtual TzrModele* GetzrModeleEC() const = 0;
  // Set for the time of a query on a model, then restored.
  virtual void SetzrModeleEC(TzrModele*) {}
  // The connections of the user's project, where models are found by tree name.
  virtual const TzrConnexionList* GetConnexionList() const = 0;
  // Whether the user belongs to a Data project.
  virtual bool IsProjetData() const = 0;
};

class TzrFiltreUtilisateur : public TzrFiltre {
 public:
  explicit TzrFiltreUtilisateur(TzrComponent* aOwner);
  // Parent aFiltreParent (not added to its list); active flag, negation, field, operator, values
  // and second value of aFiltreUtilisateur; names and compared fields not copied; unbound.
  TzrFiltreUtilisateur(TzrComponent* aOwner, TzrFiltreGroupe* aFiltreParent,
                       const TzrFiltreUtilisateur& aFiltreUtilisateur);

  // The names have been bound to the model's objects.
  bool IsCharged() const { return FIsCharged; }

  // The names: those of the bound objects while bound (so renames are followed), else the
  // stored texts.
  std::string NomModele() const;
  std::string NomChamp() const;
  std::string NomChampDest1() const;
  std::string NomChampDest2() const;
  // Rewrite the stored texts (renames of models and fields not loaded yet).
  void SetNomModele(const std::string& aNom) { FNomModele = aNom; }
  void SetNomChamp(const std::string& aNom) { FNomChamp = aNom; }
  void SetNomChampDest1(const std::string& aNom) { FNomChampDest1 = aNom; }
  void SetNomChampDest2(const std::string& aNom) { FNomChampDest2 = aNom; }

  // Binds the names: the model by tree name (any case) in the user's project, then, when that
  // model is loaded, the field and compared fields by SQL name. A missing model is reported
  // (aGererErreur, else a message) and the filter stays unbound; a missing field of a loaded
  // model throws ExceptionDetail (strrs_ChpIntrouvableDansFiltreUtilisateur), unbound too.
  void ChargerDecale(const TGererErreurChargement& aGererErreur = {});
  // ChargerDecale when not bound yet.
  void VerifierChargement(const TGererErreurChargement& aGererErreur = {});

  // Whether the filter names aModele (its tree name, any case).
  bool IsPourModele(const TzrModele& aModele) const;
  // The user, as user filters need it, or nullptr.
  IUtilisateurFiltres* Utilisateur() const;

  using TzrFiltre::Clone;
  // The condition copy plus the four names; unbound copies stay unbound.
  TzrFiltreGeneral* Clone(TzrComponent* aOwner) const override;

  const char* NomClasse() const override { return "TzrFiltreUtilisateur"; }
  // The condition's element plus "zrModele" (the tree name of the field's model).
  pugi::xml_node Sauver(pugi::xml_node aXMLNode) const override;
  // The condition's elements, the names, then the binding (errors thrown).
  void Charger(pugi::xml_node aXMLNode) override;
  // As Charger, but binding errors are reported through aGererErreur (else shown) and leave the
  // filter unbound instead of failing the whole tree.
  void ChargerAvecErreurs(pugi::xml_node aXMLNode, const TGererErreurChargement& aGererErreur);

  // The condition's SQL; throws ExceptionDetail (strrs_ChpIntrouvableDansFiltreUtilisateur) for
  // a filter that counts but could not be bound.
  std::string SQL(const TzrTableList* aTableUtiliseModeleSansChargementList, bool aIsAvecIndentation,
                  int aCountIndentation, bool aIsFiltreDeleteInsertSuppression, TzrConnexion* aConnexion,
                  bool aIsNomChampCrochet) override;
  // Rows of a file model (which has no query) are evaluated here; other models' queries have
  // applied the filter already. Throws like SQL for an unbound filter of the current model.
  bool ResultatFiltre(const TzrNoLigne* aNoLigne) override;
  // Counts for the user's current model only; an unbound filter naming that model counts, so
  // that the query refuses to run.
  bool IsBonPourSQL(const TzrTableList* aTableUtiliseModeleSansChargementList) const override;
  // The condition's text with "( " + model tree name + " )" in front.
  std::string GetTexteAfficher(const TzrLangue* aLangue, const std::string& aTexteComplementaire,
                               bool aIsInclureHTML) const override;
  // The model's own connection, or the warehouse connection when the model is loaded there.
  TzrConnexion* GetConnexion() const override;
  // The owner, the user.
  const IUtilisateur* GetUtilisateur() const override;

 protected:
  TzrFiltreGeneral* NewOfSameClass(TzrComponent* aOwner) const override;

 private:
  // Active, not "<all>", and naming the user's current model: the filter must restrict it.
  bool IsApplicable() const;
  // Throws strrs_ChpIntrouvableDansFiltreUtilisateur.
  [[noreturn]] void RefuserNonLie() const;
  void LireNoms(pugi::xml_node aXMLNode);

  bool FIsCharged = false;
  std::string FNomChamp;
  std::string FNomModele;
  std::string FNomChampDest1;
  std::string FNomChampDest2;
};

// ---------------------------------------------------------------------------------------------
// What the user's own operations do with its filters

// Binds every unbound user filter of the user's WHERE and HAVING trees (errors reported through
// aGererErreur, else shown; the filters stay unbound), then refreshes both trees.
void VerifierChargementFiltresUtilisateur(TzrOwnerFiltre& aUtilisateur,
                                          const TGererErreurChargement& aGererErreur = {});
// Throws ExceptionDetail (strrs_ChpIntrouvableDansFiltreUtilisateur) when an active filter of the
// user names aModele but is not bound: the query on aModele must not run.
void VerifierFiltresUtilisateur(const TzrOwnerFiltre& aUtilisateur, const TzrModele& aModele);
// After a model rename: the filters naming aAncienNomArbre (any case) name aNouveauNomArbre.
// Bound filters follow their model by themselves; this carries the unbound ones.
void RenommerModeleDansFiltresUtilisateur(TzrOwnerFiltre& aUtilisateur, const std::string& aAncienNomArbre,
                                          const std::string& aNouveauNomArbre);
// After a field's SQL name changed in the model aNomArbreModele: field and compared-field names
// of the filters on that model follow.
void RenommerChampDansFiltresUtilisateur(TzrOwnerFiltre& aUtilisateur, const std::string& aNomArbreModele,
                                         const std::string& aAncienNomSQL, const std::string& aNouveauNomSQL);

}  // namespace vantelo
