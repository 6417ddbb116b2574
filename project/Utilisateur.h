#pragma once
// Users and groups of a project, as far as the project object creates, lists and keeps them:
// the name, group flag, e-mail, password, parent group, rights and attributes. The users document,
// the enciphered password forms, the scrambled rights, filters and allowed models join these
// classes with the users module.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Permission.h"
#include "core/StringList.h"
#include "model/filter/Filtre.h"
#include "model/filter/OwnerFiltre.h"
#include "project/Annuaire.h"

namespace vantelo {

class HtmlTreeView;
class TreeNode;
class TreeView;
class TzrUtilisateurList;

// The rights of a user or group, in the order they are stored and written.
enum class TDroitUtilisateur {
  Data,
  Builder,
  Viewer,
  Messenger,
  Page,
  Center,
  GestionModele,
  GestionUtilisateur,
  GestionPassword,
  ConstructionViewer,
};
inline constexpr std::size_t kNombreDroits = 10;

struct DroitUtilisateurInfo {
  TDroitUtilisateur droit;
  // The element of the users document.
  const char* element;
  // The word in the stored text.
  const char* mot;
  // The value of a missing element in a document without "Version".
  bool defautSansVersion;
  // The name at the automation interface.
  const char* nomAutomation;
};

// The table of the ten rights, in stored order.
const std::array<DroitUtilisateurInfo, kNombreDroits>& DroitsUtilisateur();

class TzrUtilisateur : public TzrOwnerFiltre, public IUtilisateur, public IUserAttributes {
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
  TzrUtilisateur* zrUtilisateurParent() const { return FzrUtilisateurParent; }
  void SetzrUtilisateurParent(TzrUtilisateur* aParent);
  // The parent's name kept by a project that holds this user alone.
  std::string NomUtilisateurParent;
  // name=value attributes; "LOGIN" holds the entry's own name.
  StringList AttributList;

  // IUserAttributes
  bool GetIsComWeb() const override { return IsComWeb; }
  const StringList& GetAttributList() const override { return AttributList; }
  const IUserAttributes* GetzrUtilisateurParent() const override { return FzrUtilisateurParent; }

  // The group tree, over the owning list. Count: the direct members, the list's first entry (the
  // administrator) never counting; GetItem: the aIndex-th direct member in list order, nullptr
  // when none; IndexDsGroupeParent: the position among the parent's members, -1 when absent, or
  // without a parent the number of parentless entries before this one.
  int Count() const;
  TzrUtilisateur* GetItem(int aIndex) const;
  int IndexDsGroupeParent() const;
  // True when aUtilisateur is the parent, grand-parent, ... of this entry (never for itself).
  bool IsDescendantDe(const TzrUtilisateur* aUtilisateur) const;
  // Fills each attribute the entry leaves empty from the nearest ancestor that has a value.
  void RecupererAttributParent();

  // The image of the entry in the tree view named aNomTV: in "tvUtilisateur" 0 for a group, 2 for
  // a user imported from the directory, 1 for another user; in "htvUtilisateur",
  // "htvResumeUtilisateur" and "tvGestionUtilisateur" 11 for a group, 12 for a user; for another
  // name a message box names the tree and the result is 1. SelectedIndex gives the same numbers.
  int ImageIndex(const std::string& aNomTV) const;
  int SelectedIndex(const std::string& aNomTV) const;
  // Adds the entry under att (top level when null), then each member under it, recursively: in a
  // plain tree with the images for the tree's name, in an HTML tree with the image tag before the
  // name. Returns the entry's node.
  TreeNode* RemplirTreeView(TreeNode* att, TreeView& atv);
  TreeNode* RemplirTreeView(TreeNode* att, HtmlTreeView& atv);

  // True when the text holds an address anywhere in it (the match is not anchored).
  static bool ClassIsEmailValide(std::string_view aEmail);
  // A new GUID: 36 characters, upper-case hexadecimal digits and hyphens, no braces.
  static std::string ClassCreerGUID();

  // The ten rights, each held only in its scrambled form (see TDroitUtilisateur).
  bool GetDroit(TDroitUtilisateur aDroit) const;
  void SetDroit(TDroitUtilisateur aDroit, bool aValeur);
  // The stored form of a right, as the users document keeps it.
  const std::string& GetDroitCrypte(TDroitUtilisateur aDroit) const;
  void SetDroitCrypte(TDroitUtilisateur aDroit, const std::string& aTexte);

  bool GetIsData() const { return GetDroit(TDroitUtilisateur::Data); }
  bool GetIsBuilder() const { return GetDroit(TDroitUtilisateur::Builder); }
  bool GetIsViewer() const { return GetDroit(TDroitUtilisateur::Viewer); }
  bool GetIsMessenger() const { return GetDroit(TDroitUtilisateur::Messenger); }
  bool GetIsPage() const { return GetDroit(TDroitUtilisateur::Page); }
  bool GetIsCenter() const { return GetDroit(TDroitUtilisateur::Center); }
  bool GetIsGestionModele() const { return GetDroit(TDroitUtilisateur::GestionModele); }
  bool GetIsGestionUtilisateur() const { return GetDroit(TDroitUtilisateur::GestionUtilisateur); }
  bool GetIsGestionPassword() const { return GetDroit(TDroitUtilisateur::GestionPassword); }
  bool GetIsConstructionViewer() const { return GetDroit(TDroitUtilisateur::ConstructionViewer); }
  void SetIsData(bool aValeur) { SetDroit(TDroitUtilisateur::Data, aValeur); }
  void SetIsBuilder(bool aValeur) { SetDroit(TDroitUtilisateur::Builder, aValeur); }
  void SetIsViewer(bool aValeur) { SetDroit(TDroitUtilisateur::Viewer, aValeur); }
  void SetIsMessenger(bool aValeur) { SetDroit(TDroitUtilisateur::Messenger, aValeur); }
  void SetIsPage(bool aValeur) { SetDroit(TDroitUtilisateur::Page, aValeur); }
  void SetIsCenter(bool aValeur) { SetDroit(TDroitUtilisateur::Center, aValeur); }
  void SetIsGestionModele(bool aValeur) { SetDroit(TDroitUtilisateur::GestionModele, aValeur); }
  void SetIsGestionUtilisateur(bool aValeur) { SetDroit(TDroitUtilisateur::GestionUtilisateur, aValeur); }
  void SetIsGestionPassword(bool aValeur) { SetDroit(TDroitUtilisateur::GestionPassword, aValeur); }
  void SetIsConstructionViewer(bool aValeur) { SetDroit(TDroitUtilisateur::ConstructionViewer, aValeur); }

  // The same reads and writes on a given user.
  static bool ClassGetIsData(const TzrUtilisateur* aU) { return aU->GetIsData(); }
  static bool ClassGetIsBuilder(const TzrUtilisateur* aU) { return aU->GetIsBuilder(); }
  static bool ClassGetIsViewer(const TzrUtilisateur* aU) { return aU->GetIsViewer(); }
  static bool ClassGetIsMessenger(const TzrUtilisateur* aU) { return aU->GetIsMessenger(); }
  static bool ClassGetIsPage(const TzrUtilisateur* aU) { return aU->GetIsPage(); }
  static bool ClassGetIsCenter(const TzrUtilisateur* aU) { return aU->GetIsCenter(); }
  static bool ClassGetIsGestionModele(const TzrUtilisateur* aU) { return aU->GetIsGestionModele(); }
  static bool ClassGetIsGestionUtilisateur(const TzrUtilisateur* aU) { return aU->GetIsGestionUtilisateur(); }
  static bool ClassGetIsGestionPassword(const TzrUtilisateur* aU) { return aU->GetIsGestionPassword(); }
  static bool ClassGetIsConstructionViewer(const TzrUtilisateur* aU) { return aU->GetIsConstructionViewer(); }
  static void ClassSetIsData(TzrUtilisateur* aU, bool aValeur) { aU->SetIsData(aValeur); }
  static void ClassSetIsBuilder(TzrUtilisateur* aU, bool aValeur) { aU->SetIsBuilder(aValeur); }
  static void ClassSetIsViewer(TzrUtilisateur* aU, bool aValeur) { aU->SetIsViewer(aValeur); }
  static void ClassSetIsMessenger(TzrUtilisateur* aU, bool aValeur) { aU->SetIsMessenger(aValeur); }
  static void ClassSetIsPage(TzrUtilisateur* aU, bool aValeur) { aU->SetIsPage(aValeur); }
  static void ClassSetIsCenter(TzrUtilisateur* aU, bool aValeur) { aU->SetIsCenter(aValeur); }
  static void ClassSetIsGestionModele(TzrUtilisateur* aU, bool aValeur) { aU->SetIsGestionModele(aValeur); }
  static void ClassSetIsGestionUtilisateur(TzrUtilisateur* aU, bool aValeur) { aU->SetIsGestionUtilisateur(aValeur); }
  static void ClassSetIsGestionPassword(TzrUtilisateur* aU, bool aValeur) { aU->SetIsGestionPassword(aValeur); }
  static void ClassSetIsConstructionViewer(TzrUtilisateur* aU, bool aValeur) { aU->SetIsConstructionViewer(aValeur); }

  // The name as the rights test looks for it: ASCII letters lower-cased, then every code point
  // other than 0-9 and a-z replaced by "z", as the scrambler does.
  static std::string NomNormalise(std::string_view aNom);

  // Renames the entry keeping its ten rights and its "LOGIN" attribute line in step.
  void SetNom(const std::string& aNom) override;

 private:
  std::array<std::string, kNombreDroits> FDroitsCryptes;
  TzrUtilisateur* FzrUtilisateurParent = nullptr;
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

  // Direct members of aGroupe in list order (first entry included), and the parentless entries;
  // kept in an index refreshed after any change of the list or of a parent.
  const std::vector<TzrUtilisateur*>& Membres(const TzrUtilisateur* aGroupe) const;
  // Called by an entry whose parent changed.
  void InvaliderArbre() { ++FGenerationParents; }

  // Directory-login settings of the project.
  bool IsActiveDirectory = false;
  std::string NomDomaine;
  bool IsWinNT = false;

  // The domain's accounts appended to liUser (name, e-mail, unchecked), through the WinNT rules
  // when IsWinNT is set: both reach the directory over LDAP (see project/Annuaire.h).
  void GetListFromActiveDirectory(TListItems& liUser, const TImporterUserDommaineList& aImporterUserDommaineList);
  // Every person account of the domain, ordered by account name; a row without a name is skipped.
  void GetListFromActiveDirectoryLDAP(TListItems& liUser, const TImporterUserDommaineList& aImporterUserDommaineList);
  // The same without disabled or locked accounts, without those named exactly as an entry of this
  // list, and without e-mail.
  void GetListFromActiveDirectoryWinNT(TListItems& liUser, const TImporterUserDommaineList& aImporterUserDommaineList);
  // Sets the e-mail address of the users of aList found in the directory (in memory only).
  void RetrouverEmailActiveDirectory(TzrUtilisateurList& aList,
                                     const TImporterUserDommaineList& aImporterUserDommaineList);

 private:
  void IndexerArbre() const;
  mutable std::unordered_map<const TzrUtilisateur*, std::vector<TzrUtilisateur*>> FMembres;
  mutable std::uint64_t FGenerationIndexItems = ~std::uint64_t{0};
  mutable std::uint64_t FGenerationIndexParents = 0;
  std::uint64_t FGenerationParents = 1;
};

}  // namespace vantelo
