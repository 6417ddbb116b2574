#pragma once
// What a connection needs of its models, and the field dictionary kept beside the connection
// document.
//
// The model classes live above the connection subsystem, so a connection only sees its models
// through the small interface TzrModeleBase, which the model class implements. The connection's
// model list is made by a factory that the model subsystem installs, so that the list a
// connection owns is the model subsystem's own list class.

#include <memory>
#include <string>
#include <string_view>

#include "connectivity/ModeleDDL.h"
#include "core/Component.h"
#include "core/Permission.h"

namespace vantelo {

class TreeNode;
class TreeView;
class TzrConnexion;

// A data model as its connection sees it. Every model is also a TzrComponent (its owner is its
// connection); Composant gives that side of it.
class TzrModeleBase {
 public:
  virtual ~TzrModeleBase() = default;

  virtual TzrComponent& Composant() = 0;
  virtual const TzrComponent& Composant() const = 0;

  virtual bool IsModified() const = 0;
  // A loading model, whose result the loading run copies into a warehouse table.
  virtual bool IsChargement() const = 0;
  // Its warehouse table name is generated.
  virtual bool IsNommageAuto() const = 0;
  // Loaded without tables, joins, links and sub-queries.
  virtual bool IsLight() const = 0;
  // Whether the pending owner differs from the owner.
  virtual bool GetIsProprietaireModified() const = 0;
  // Whether aUtilisateur holds rights on the model.
  virtual bool IsPermisPour(const IUtilisateur* aUtilisateur) const = 0;

  // The owning connection's name + "/" + the model's name (or aNouveauNom when not empty).
  virtual std::string NomArbre(const std::string& aNouveauNom = {}) const = 0;
  // The warehouse table name; generated first when empty and automatic naming is on.
  virtual std::string NomTableSQL(bool aIsPrefixeBibliotheque) = 0;
  // Stores a newly generated warehouse table name; with the flag, marks the model modified.
  virtual void RegenererNomTableSQL(bool aIsTesterUnicite) = 0;
  // Writes the model document.
  virtual void Sauver() = 0;

  // Warehouse models only: they are named after their warehouse folder.
  virtual bool IsModeleDW() const { return false; }
  virtual std::string NomDossierDW() const { return {}; }

  // Offered in model trees to users without rights on it when those trees show what is available.
  virtual bool IsDisponible() const { return false; }

  // ---- Warehouse tables ----
  // The model as the warehouse-table DDL sees it (a view that lives as long as the caller keeps
  // it); nullptr for model classes without a warehouse table.
  virtual std::unique_ptr<IModeleDDL> CreerModeleDDL() { return nullptr; }

  // ---- Tree views ----
  // The images of the model's node in the tree named aNomTV ("tvModele", "tvSource", ...);
  // -1 (no image) unless the model class has its own.
  virtual int ImageIndex(const std::string& aNomTV) const;
  virtual int SelectedIndex(const std::string& aNomTV) const;
  // Adds a node captioned with the model's name, the model as its data: the last sibling of
  // aNodeParent when that node shows a model, else its last child (top level without parent).
  // With aIsVisible the node is made visible and selected.
  virtual TreeNode* CreerNoeud(TreeView& atv, TreeNode* aNodeParent, bool aIsVisible);
};

// The list of a connection's models, as the connection sees it.
class TzrModeleBaseList : public TzrList {
 public:
  // Throws std::bad_cast when the item is not a model.
  TzrModeleBase* GetModele(std::size_t index) const;
};

// Makes the model list a new connection owns. The model subsystem installs its own once per
// process; until it does, connections get a plain TzrModeleBaseList.
using TFabriqueModeleList = std::unique_ptr<TzrModeleBaseList> (*)();
void InstallerFabriqueModeleList(TFabriqueModeleList aFabrique);
std::unique_ptr<TzrModeleBaseList> CreerModeleList();

// A connection's field dictionary as the connection sees it: the entries (calculated-field
// descriptions tied to source columns) are classes of the model subsystem, which installs the
// list a connection owns. Until it does, connections get an empty dictionary that reads nothing.
class TzrChampDicoListBase {
 public:
  virtual ~TzrChampDicoListBase() = default;
  // The entries, in file order.
  virtual TzrList& Liste() = 0;
  // Loads the dictionary file: a missing file leaves the list as it is; otherwise the list is
  // refilled with one entry per field element, owned by aOwner. Throws ExceptionDetail naming
  // the file (the parser's message as detail) when it cannot be read; the list is then unchanged.
  virtual void Charger(TzrComponent* aOwner, const std::string& aFichier) = 0;
  // Replaces the dictionary file in one step; throws ExceptionDetail (strrs_EcritureFichierImpossible)
  // when it cannot, the file then left as it was.
  virtual void Sauver(const std::string& aFichier) const = 0;
};

// After a source connection aConnexion was renamed from aAncienNom to aNouveauNom: the warehouse
// connection aDW rewrites the names of the warehouse tables its models read from aConnexion's
// models. The model subsystem installs it (its warehouse models own those tables); until it does,
// a rename leaves the warehouse tables alone.
using TRepercuterRenommageConnexion = void (*)(TzrConnexion& aDW, TzrConnexion& aConnexion,
                                               const std::string& aAncienNom, const std::string& aNouveauNom);
void InstallerRepercuterRenommageConnexion(TRepercuterRenommageConnexion aFonction);
TRepercuterRenommageConnexion RepercuterRenommageConnexion();

using TFabriqueChampDicoList = std::unique_ptr<TzrChampDicoListBase> (*)();
void InstallerFabriqueChampDicoList(TFabriqueChampDicoList aFabrique);
std::unique_ptr<TzrChampDicoListBase> CreerChampDicoList();

}  // namespace vantelo
