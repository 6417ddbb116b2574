#pragma once
// Users and groups of a project, as far as the project object creates, lists and keeps them:
// the name, group flag, e-mail, password, parent group, rights and attributes. The users document,
// the enciphered password forms, the scrambled rights, filters and allowed models join these
// classes with the users module.

#include <string>
#include <string_view>

#include "core/Permission.h"
#include "core/StringList.h"
#include "model/OwnerFiltre.h"

namespace vantelo {

class TzrUtilisateurList;

class TzrUtilisateur : public TzrOwnerFiltre, public IUtilisateur {
 public:
  // An entry of aOwner (the project) named aNom, in aList (the caller adds it).
  TzrUtilisateur(TzrComponent* aOwner, TzrUtilisateurList* aList, TzrUtilisateur* aParent, const std::string& aNom,
                 bool aIsGroupe, const std::string& aPassword, const std::string& aEmail);

  std::string GetNomUtilisateur() const override { return GetNom(); }
  // "Admin" (exact) or a user of the web application object.
  bool IsAdmin() const override { return GetNom() == "Admin" || IsComWeb; }

  bool IsGroupe = false;
  std::string Email;
  // The password as typed; the stored forms are enciphered by the users document.
  std::string MotDePasseClair;
  bool IsFromActiveDirectory = false;
  bool IsComWeb = false;
  TzrUtilisateur* zrUtilisateurParent = nullptr;
  // The parent's name kept by a project that holds this user alone.
  std::string NomUtilisateurParent;
  // name=value attributes; "LOGIN" holds the entry's own name.
  StringList AttributList;

  // The rights.
  bool IsData = false;
  bool IsBuilder = true;
  bool IsViewer = true;
  bool IsMessenger = true;
  bool IsPage = false;
  bool IsCenter = true;
  bool IsGestionModele = false;
  bool IsGestionUtilisateur = false;
  bool IsGestionPassword = false;
};

class TzrUtilisateurList : public TzrList {
 public:
  // Throws std::bad_cast when the item is not a user.
  TzrUtilisateur* GetItem(std::size_t aIndex) const;
  // The entry named aNom without regard to case, other than aExclu.
  TzrUtilisateur* GetByNom(std::string_view aNom, const TzrUtilisateur* aExclu = nullptr) const;
  // Moves aUtilisateur just after its parent (first when it has none), so that a group stays
  // before its members.
  void MoveRecursif(TzrUtilisateur* aUtilisateur);
  std::string NomParDefaut(const std::type_info* aClass) const override;

  // Directory-login settings of the project.
  bool IsActiveDirectory = false;
  std::string NomDomaine;
  bool IsWinNT = false;
};

}  // namespace vantelo
