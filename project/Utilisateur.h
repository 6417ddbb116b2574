#pragma once
// Users and groups of a project. An entry is a user or a group; groups form a tree (every entry may
// name a parent group) and a member inherits filters and attributes from its ancestors. An entry
// carries its password in two protected forms with a history, row filters (WHERE and HAVING groups),
// ten scrambled rights, lockout counters, the models it may use, free attributes and an identifier.
// The users document (one "TzrUtilisateur" element per entry) is read and written entry by entry
// here; the project reads and writes the document as a whole.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "core/Component.h"
#include "core/Permission.h"
#include "core/StringList.h"
#include "model/filter/Filtre.h"
#include "model/filter/FiltreUtilisateur.h"
#include "model/filter/OwnerFiltre.h"
#include "model/objects/ChampProjet.h"
#include "project/DossierDiffuse.h"
#include "project/Annuaire.h"
#include "project/ProtocoleServeur.h"

namespace vantelo {

class HtmlTreeView;
class TreeNode;
class TreeView;
class TzrLangue;
class ITransport;
class LecteurCanal;
class TzrModele;
class TzrProjet;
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

// A tree node over components: the component, its parent node and its child nodes (owned).
template <typename T>
class TzrComposite {
 public:
  TzrComposite(T* aComposant, TzrComposite* aParent) : zrComposant(aComposant), Parent(aParent) {}
  T* zrComposant;
  TzrComposite* Parent;
  std::vector<std::unique_ptr<TzrComposite>> Liste;
  // Frees the child nodes from last to first, then the node.
  void Liberer() {
    while (!Liste.empty()) Liste.pop_back();
    delete this;
  }
  // This node followed by the flattened list of each child, in order (pre-order).
  std::vector<TzrComposite*> MettreAPlat() {
    std::vector<TzrComposite*> resultat{this};
    for (const auto& enfant : Liste) {
      const std::vector<TzrComposite*> sous = enfant->MettreAPlat();
      resultat.insert(resultat.end(), sous.begin(), sous.end());
    }
    return resultat;
  }
};

class TzrUtilisateur : public TzrOwnerFiltre,
                       public IUtilisateur,
                       public IUserAttributes,
                       public IUtilisateurFiltres,
                       public IUtilisateurChamps {
 public:
  // An empty entry of aOwner (the project).
  explicit TzrUtilisateur(TzrComponent* aOwner);
  // An entry of aOwner named aNom, in aList (the caller adds it), its password stored in both forms.
  TzrUtilisateur(TzrComponent* aOwner, TzrUtilisateurList* aList, TzrUtilisateur* aParent, const std::string& aNom,
                 bool aIsGroupe, const std::string& aPassword, const std::string& aEmail);
  ~TzrUtilisateur() override;

  // The project owning the entry (nullptr when none).
  TzrProjet* Projet() const;

  std::string GetNomUtilisateur() const override { return GetNom(); }
  // "Admin" (exact) or a user of the web application object.
  bool IsAdmin() const override { return GetNom() == "Admin" || IsComWeb; }

  bool IsGroupe = false;
  std::string Email;
  bool IsFromActiveDirectory = false;
  bool IsComWeb = false;
  // Work mark of callers that walk recipients.
  bool IsTraited = false;
  // The entry's identifier (a GUID without braces), or empty.
  std::string Guid;
  TzrUtilisateur* zrUtilisateurParent() const { return FzrUtilisateurParent; }
  void SetzrUtilisateurParent(TzrUtilisateur* aParent);
  // The parent's name kept by a project that holds this user alone.
  std::string NomUtilisateurParent;
  // name=value attributes; "LOGIN" holds the entry's own name.
  StringList AttributList;
  // Default language (not owned), or none.
  TzrLangue* zrLangueParDefaut() const { return FzrLangueParDefaut; }
  void SetzrLangueParDefaut(TzrLangue* aLangue) { FzrLangueParDefaut = aLangue; }
  // The model of a running query of this user (not owned), or none.
  TzrModele* GetzrModeleEC() const override { return FzrModeleEC; }
  void SetzrModeleEC(TzrModele* aModele) override { FzrModeleEC = aModele; }
  TzrModeleAutoriseList& zrModeleAutoriseList() { return FzrModeleAutoriseList; }
  const TzrModeleAutoriseList& zrModeleAutoriseList() const { return FzrModeleAutoriseList; }
  // The entry's tree node; no operation builds it.
  TzrComposite<TzrUtilisateur>* zrComposite = nullptr;

  // ---- Passwords ----
  // The clear password: the Unicode form deciphered, else the legacy form unscrambled. Throws the
  // cipher's error for a stored form that does not decipher.
  std::string MotDePasseClair() const;
  // Stores a password in both forms; history and dates unchanged.
  void SetMotDePasseClair(const std::string& aChaine);
  // The stored forms.
  const std::string& MotDePasseCrypte() const { return FMotDePasseCrypteUnicode; }
  const std::string& MotDePasseCrypteAnsi() const { return FMotDePasseCrypteAnsi; }
  // Previous passwords, oldest first, in clear and enciphered at the same positions.
  const StringList& MotDePasseHistoriqueClair() const { return FzrMotDePasseHistoriqueClair; }
  const StringList& MotDePasseHistoriqueCrypte() const { return FzrMotDePasseHistoriqueCrypte; }
  // Date-time of the last password change (0 when never set).
  double GetDateGenerationMotDePasseClair() const;
  void SetDateGenerationMotDePasseClair(double aValeur);
  // Sets a new password with the history rules of the project's policy (the password is not checked).
  void ChangerMotDePasse(const std::string& aNouveau);

  // ---- Lockout ----
  int GetCountTentativeClair() const;
  void SetCountTentativeClair(int aValeur);
  bool GetIsBloqueClair() const;
  void SetIsBloqueClair(bool aValeur);
  double GetDateBlocageFiniClair() const;
  void SetDateBlocageFiniClair(double aValeur);
  // Locked for aDureeBlocage minutes from now, the failed-login count back to 0.
  void Bloquer(int aDureeBlocage);
  // Unlocked; the count and the end date stay.
  void Debloquer();

  // ---- The users document ----
  // Reads the entry from its element. aIsJusteLesNoms keeps the filter groups and reads the allowed
  // models by name only; aIsVersionne tells that the document root carries "Version". Malformed
  // values take their fallbacks (some shown); throws ExceptionDetail
  // (strrs_UtilisateurParentIntrouvable) when the parent is not among the entries before it, and
  // the cipher's error for a password, history or counter that does not decipher. Elements this
  // reader does not know are reported through aGererErreur (when given) and written back by a full
  // save.
  void Charger(pugi::xml_node aXMLNode, bool aIsJusteLesNoms, bool aIsVersionne,
               const TGererErreurChargement& aGererErreur = {});
  // Writes the entry into its element: in full (every child replaced), properties only (name,
  // directory flag, passwords, identifier, mail and language updated in place), or allowed models
  // only. "LOGIN" is never written; "T1"-"T3" only while the policy locks accounts.
  void Sauver(pugi::xml_node aUtilisateurNode, bool aIsJusteGestionModele, bool aIsJustePropriete) const;
  // Updates "T1"-"T3" of the element in place with the lockout counters.
  void SauverCompteurs(pugi::xml_node aUtilisateurNode) const;
  // Reloads the default language from the users document.
  void ChargerLangue();
  // Reloads both filter groups from the users document. Throws ExceptionDetail
  // (strrs_ProblemeLectureFichier) for a document that does not parse.
  void ChargerFiltre();
  // ChargerFiltre on the entry and every ancestor, all from one reading of the users document,
  // then RajouterFiltreUtilisateurParent.
  void ChargerFiltreAvecFiltreParent();
  // Merges the ancestors' groups, nearest first, into the entry's own.
  void RajouterFiltreUtilisateurParent();
  // Binds the user filters of both groups (unbound ones stay and make queries on their model
  // refuse), then refreshes the groups.
  void VerifierChargement(const TGererErreurChargement& aGererErreur = {});

  // With aIsRecursif the members go first (last to first, recursively); then the entry.
  void Supprimer(bool aIsRecursif);
  using TzrOwnerFiltre::Supprimer;

  // ---- IUserAttributes ----
  bool GetIsComWeb() const override { return IsComWeb; }
  const StringList& GetAttributList() const override { return AttributList; }
  const IUserAttributes* GetzrUtilisateurParent() const override { return FzrUtilisateurParent; }

  // ---- IUtilisateurFiltres ----
  const TzrConnexionList* GetConnexionList() const override;
  bool IsProjetData() const override;

  // ---- IUtilisateurChamps ----
  bool SupprimerFiltreUtilisant(const TzrChamp* aChamp) override;
  bool SupprimerChampInterdit(const TzrChamp* aChamp) override;

  // ---- The group tree ----
  // Count: the direct members, the list's first entry (the administrator) never counting;
  // GetItem: the aIndex-th direct member in list order, nullptr when none; IndexDsGroupeParent: the
  // position among the parent's members, -1 when absent, or without a parent the number of
  // parentless entries before this one.
  int Count() const;
  TzrUtilisateur* GetItem(int aIndex) const;
  int IndexDsGroupeParent() const;
  // True when aUtilisateur is the parent, grand-parent, ... of this entry (never for itself).
  bool IsDescendantDe(const TzrUtilisateur* aUtilisateur) const;
  // Fills each attribute the entry leaves empty from the nearest ancestor that has a value.
  void RecupererAttributParent();

  // ---- Allowed models ----
  // A new entry for the folder and model; a group gives one to each member too, recursively.
  void AutoriserModele(TzrDossierDiffuse* aDossierDiffuse, TzrModele* aModele);
  // Frees the entry for the folder and model and does the same in the members, recursively; nothing
  // (members included) when the entry has none.
  void InterdireModele(const TzrDossierDiffuse* aDossierDiffuse, const TzrModele* aModele);
  // Allows the field again in the entry's own entry for the folder and model (members untouched).
  void AutoriserChamp(const TzrChampBI* aChamp, const TzrDossierDiffuse* aDossierDiffuse, const TzrModele* aModele);
  // Forbids the field in the entry for the folder and model, then in every member, recursively.
  void InterdireChamp(TzrChampBI* aChamp, const TzrDossierDiffuse* aDossierDiffuse, const TzrModele* aModele);
  // The number of distinct model tree names among the entries (letter case ignored).
  int CountModele() const;
  // Frees every entry whose folder is missing or no longer holds the entry's model.
  void NettoyerModeleAutoriseList();
  // The one-user load of the allowed models: the project's folders are refilled from the entries,
  // then the entries are read from the users document (the file, the project server, or on the
  // server side the document is sent to the client). Server failures are shown, never raised; a
  // document file that does not parse throws ExceptionDetail (strrs_ProblemeLectureFichier).
  void ChargerDossierEtChampInterdit(const std::string& aLogin, bool aIsServeurCrypte, bool aIsCompatible5704,
                                     bool aIsUnicode);
  // The project's folders with the models this entry may grant (its own for an administrator, else
  // its parent's), each checked when the entry holds it.
  void RemplirTreeViewModeleAutorise(HtmlTreeView& atvDest, bool aIsOuvrirDossierModele) const;
  // One node per allowed model.
  void RemplirtvChampSource(TreeView& atv) const;

  // ---- Class operations ----
  // The system's symmetric text cipher (see core/TextCipher.h).
  static std::string ClassCrypter(const std::string& aChaine, bool aIsUnicode);
  static std::string ClassDecrypter(const std::string& aChaine, bool aIsUnicode);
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

  // ---- Rights ----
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
  // The users document for this entry, from the file or the project server; false when there is
  // none. Throws ExceptionDetail (strrs_ProblemeLectureFichier) when it does not parse. With
  // aIsComplet the whole document is asked for, not this entry's part of it.
  bool LireDocumentUtilisateur(pugi::xml_document& aDocument, bool aIsComplet = false) const;
  // Both filter groups emptied, then rebuilt from this entry's element of aDocument.
  void ChargerFiltreDepuis(const pugi::xml_document& aDocument);
  void ChargerDocumentModeleAutorise(pugi::xml_node aRacine);

  // A date or counter stored enciphered (ANSI form), whose enciphering waits until the stored form
  // is needed: a document read does not pay a cipher operation for each value its elements leave
  // out and that takes its default.
  class ValeurChiffree {
   public:
    bool IsVide() const { return FChiffre.empty() && !FClair; }
    // The stored form, enciphered now when the value was set in clear.
    const std::string& Chiffre() const;
    void SetChiffre(std::string aChiffre) {
      FChiffre = std::move(aChiffre);
      FClair.reset();
    }
    void SetClair(std::string aClair) {
      FClair = std::move(aClair);
      FChiffre.clear();
    }
    // The clear text; throws the cipher's error for a stored form that does not decipher.
    std::string Clair() const;

   private:
    mutable std::string FChiffre;
    mutable std::optional<std::string> FClair;
  };

  std::string FMotDePasseCrypteAnsi;
  std::string FMotDePasseCrypteUnicode;
  StringList FzrMotDePasseHistoriqueClair;
  StringList FzrMotDePasseHistoriqueCrypte;
  ValeurChiffree FDateGenerationMotDePasseCrypte;
  TzrModeleAutoriseList FzrModeleAutoriseList;
  TzrUtilisateur* FzrUtilisateurParent = nullptr;
  std::array<std::string, kNombreDroits> FDroitsCryptes;
  ValeurChiffree FCountTentativeCrypte;
  ValeurChiffree FIsBloqueCrypte;
  ValeurChiffree FDateBlocageFiniCrypte;
  TzrLangue* FzrLangueParDefaut = nullptr;
  TzrModele* FzrModeleEC = nullptr;
  // Child elements this reader does not know, kept for the next full save.
  std::unique_ptr<pugi::xml_document> FElementsInconnus;
};

// The server side of a login proof for aProjet: the user's element of the users document (name
// without regard to case) and its stored password, or for a user imported from the directory
// while the document turns directory login on, a bind to the directory (TzrAuthentification). While the project's policy locks accounts,
// failures are counted in the element, the account is locked at the policy's count for its
// duration, and a locked account is refused until the lock ends; the counters are written back to
// the users document as it stands at that moment, under the document's lock (DocumentLock) from
// that read to the write (the password check itself, a directory bind perhaps, runs without it). A
// document in which a name repeats (letter case ignored) refuses every login. A user who is not
// imported from the directory and whose stored password is empty is refused with
// TResultatLogin::MotDePasseAbsent: a password must be set before logging in through the server.
// On acceptance aNomStocke, when given, receives the name as the document spells it. Never
// raises: a document or policy that does not read refuses the login.
TResultatLogin VerifierLoginServeur(TzrProjet& aProjet, const std::string& aUtilisateur, const std::string& aMotDePasse,
                                    std::string* aNomStocke);
// The same, true only for an accepted login.
bool VerifierLoginServeur(TzrProjet& aProjet, const std::string& aUtilisateur, const std::string& aMotDePasse);

// The server's side of "ChargerDossierEtChampInterditProjet_CC" once the project is recognised,
// aProjet being in server mode (SetServer): reads the user's name; a user the users document lacks
// (name without regard to case) or that aIsUtilisateurPermis refuses (in secured mode, anyone but
// the user proved) gets "UserInconnu"; else "UserReconnu", then only that user's element of the
// users document, in the project's transfer mode.
void ServirDossierEtChampInterdit(TzrProjet& aProjet, LecteurCanal& aLecteur, ITransport& aTransport,
                                  const std::function<bool(const std::string&)>& aIsUtilisateurPermis);

class TzrUtilisateurList : public TzrList {
 public:
  // Throws std::bad_cast when the item is not a user.
  TzrUtilisateur* GetItem(std::size_t aIndex) const;
  // The entry named aNom without regard to case, other than aExclu.
  TzrUtilisateur* GetByNom(std::string_view aNom, const TzrUtilisateur* aExclu = nullptr) const;
  // Moves the entry at aCurrIndex to aNewIndex and brings its members along, so that it stays
  // followed by its whole subtree. Moving down gives 0; moving up gives the number of entries
  // moved along.
  int MoveRecursif(int aCurrIndex, int aNewIndex);
  // Moves aUtilisateur with its subtree just after its parent (first when it has none), so that a
  // group stays before its members.
  void MoveRecursif(TzrUtilisateur* aUtilisateur);
  // NettoyerModeleAutoriseList on every entry.
  void NettoyerModeleAutoriseList();
  // Frees every entry's allowed models on aModele; true when any went.
  bool SupprimerModeleAutorise(const TzrModele* aModele);
  // After a model rename, or a field's SQL name change in a model: the user filters of every entry
  // that still name the old one follow (bound filters follow by themselves).
  void RenommerModeleDansFiltresUtilisateur(const std::string& aAncienNomArbre, const std::string& aNouveauNomArbre);
  void RenommerChampDansFiltresUtilisateur(const std::string& aNomArbreModele, const std::string& aAncienNomSQL,
                                           const std::string& aNouveauNomSQL);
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
