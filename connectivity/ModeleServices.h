#pragma once
// The least of the data model that connections use: the model as its connection sees it, the
// list of a connection's models and the field dictionary kept beside the connection document.
// The model subsystem replaces these with its full classes.

#include <string>
#include <string_view>

#include "core/Component.h"
#include "core/Permission.h"

namespace vantelo {

// A data model; its owner component is its connection.
class TzrModele : public TzrPermission {
 public:
  TzrModele(TzrComponent* aOwner, TzrList* aList, std::string aNom);

  bool IsModified = false;
  // A loading model, whose result the loading run copies into a warehouse table.
  bool IsChargement = false;
  // Its warehouse table name is generated.
  bool IsNommageAuto = false;
  // Offered to users in model choosers.
  bool IsDisponible = false;

  // Whether the pending owner differs from the owner.
  virtual bool GetIsProprietaireModified() const { return ProprietaireModifie() != Proprietaire(); }

  // The owning connection's name + "/" + the model's name (or aNouveauNom when not empty).
  virtual std::string NomArbre(const std::string& aNouveauNom = {}) const;

  // The warehouse table name. The library prefix of AS/400 warehouses comes with the full model.
  virtual std::string NomTableSQL(bool aIsPrefixeBibliotheque) const;
  void SetNomTableSQL(std::string aNom) { FNomTableSQL = std::move(aNom); }

  // Stores a newly generated warehouse table name; with the flag, marks the model modified.
  virtual void RegenererNomTableSQL(bool aIsTesterUnicite) = 0;

  // Writes the model document.
  virtual void Sauver() = 0;

 private:
  std::string FNomTableSQL;
};

// The models of a connection.
class TzrModeleList : public TzrList {
 public:
  // Throws std::bad_cast when the item is not a model.
  TzrModele* GetItem(std::size_t index) const;
};

// One entry of a connection's field dictionary: the stored description of a calculated field,
// tied to a source column by table and column name. Until the calculated-field class exists the
// entry keeps the element it was read from, whole.
class TzrChampDico : public TzrComponent {
 public:
  using TzrComponent::TzrComponent;

  // The element name the entry was read from ("TzrChampDico", "TzrChampBI", ...).
  std::string Classe;
  // The source table the entry applies to, or "<all>".
  std::string NomTable;
  // The source column the entry applies to.
  std::string NomSource;
  // The entry's element as read, so nothing of it is lost.
  std::string Element;
};

class TzrChampDicoList : public TzrList {
 public:
  TzrChampDico* GetItem(std::size_t index) const;

  // Loads the dictionary file: a missing file leaves the list as it is; otherwise the list is
  // emptied and refilled with one entry, owned by aOwner, per field element of the file. Throws
  // ExceptionDetail naming the file (the parser's message as detail) when it cannot be read.
  void Charger(TzrComponent* aOwner, const std::string& aFichier);
};

}  // namespace vantelo
