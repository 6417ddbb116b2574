/*
 * Takes a project from a bare folder path to its loaded settings, connections, models and users.
 * TzrProjetReadOnly derives paths and the name from the folder alone; TzrProjet adds the lists it
 * owns and fills them. ChargerPropriete should come before ChargerTout, which relies on a setting
 * read there, then loads languages, connections and correspondences, and users last.
 * FzrUtilisateur normally points into the user list, but Builder and Viewer can end up with that
 * user alone and no list, which is why several methods test for the list or recreate it.
 */
#include "project/Projet.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#include <pugixml.hpp>

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/Messages.h"
#include "core/ProjetRegistre.h"
#include "core/SettingsIni.h"
#include "core/TextCipher.h"
#include "core/UserInteraction.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Masque.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "project/Accueil.h"
#include "project/ChargerConnexionList.h"
#include "project/DossierDiffuse.h"
#include "project/GestionPassword.h"
#include "project/Login.h"
#include "project/ProtocoleServeur.h"
#include "project/ProjetList.h"
#include "project/TableCorres.h"
#include "project/Utilisateur.h"
#include "project/UtilisateurDialogues.h"

namespace vantelo {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// TzrProjetReadOnly

TzrProjetReadOnly::TzrProjetReadOnly(TzrComponent* aOwner, const std::string& aNom, const std::string& aCheminKernfold)
    : TzrComponent(aOwner, nullptr, aNom) {
  SetCheminKernfold(aCheminKernfold);
}

void TzrProjetReadOnly::SetCheminKernfold(const std::string& aChemin) {
  // The separator is added last because the path methods append names directly: "D:/P" becomes
  // "D:/P/", and FichierLog then gives "D:/P/Log.txt" for an empty suffix.
  FCheminKernfold = RemplacerAppData(aChemin);
  AjouterSeparateurFinal(FCheminKernfold);
}

std::string TzrProjetReadOnly::FichierLog(bool aIsCSV, const std::string& aSuffixe) const {
  return FCheminKernfold + "Log" + aSuffixe + (aIsCSV ? ".csv" : ".txt");
}

std::string TzrProjetReadOnly::FichierLogErreur(bool aIsCSV, const std::string& aSuffixe) const {
  return FCheminKernfold + "LogErreur" + aSuffixe + (aIsCSV ? ".csv" : ".txt");
}

std::string TzrProjetReadOnly::CheminTemp() {
  // TEMP is tried first, then TMPDIR, then "/tmp"; a variable that is set but empty counts as
  // missing. Trailing separators are stripped before the subfolder is added, so "/var/tmp//" gives
  // "/var/tmp/Diffusion/".
  const char* temp = std::getenv("TEMP");
  if (!temp || !*temp) temp = std::getenv("TMPDIR");
  std::string dossier = (temp && *temp) ? temp : "/tmp";
  while (dossier.size() > 1 && IsSeparateur(dossier.back())) dossier.pop_back();
  return dossier + "/Diffusion/";
}

std::string TzrProjetReadOnly::CheminKernfoldParent() const {
  // The final separator is removed first, otherwise the search would find it and return the folder
  // itself. "D:/Data/P/" gives "D:/Data/", with its separator kept; a path with no other separator
  // has no parent and gives an empty string.
  std::string sans = FCheminKernfold;
  if (!sans.empty() && IsSeparateur(sans.back())) sans.pop_back();
  const auto position = sans.find_last_of("/\\");
  return position == std::string::npos ? std::string() : sans.substr(0, position + 1);
}

std::string TzrProjetReadOnly::NomDossierKernfold() const {
  std::string nom = FCheminKernfold;
  const std::string parent = CheminKernfoldParent();
  // Removing the parent from "D:/Data/P/" leaves "P/", and dropping the last character then leaves
  // "P". That last step relies on the final separator set by SetCheminKernfold.
  if (!parent.empty()) {
    const auto position = nom.find(parent);
    if (position != std::string::npos) nom.erase(position, parent.size());
  }
  if (!nom.empty()) nom.pop_back();
  return nom;
}

std::string TzrProjetReadOnly::NomAvecKernfold() const {
  const std::string nom = GetNom();
  return nom.empty() ? FCheminKernfold : nom + " : " + FCheminKernfold;
}

// The name is replaced even when nothing is found: a missing ini file or a missing entry sets an
// empty name.
void TzrProjetReadOnly::RetrouverNom() { SetNom(ClassRetrouverNom(FichierIniIntake())); }

std::string TzrProjetReadOnly::ClassRetrouverNom(const std::string& aFichierIni) {
  // The error_code overload does not throw on a file system error, so an unreachable path is
  // treated like a missing file.
  std::error_code ec;
  if (!fs::is_regular_file(aFichierIni, ec)) return {};
  return SettingsIni(aFichierIni).ReadString("Parametre", "Nom", "");
}

// ---------------------------------------------------------------------------------------------
// The project class

namespace {
// constinit gives the pointer its null value before any dynamic initialiser runs, so a class
// registered from another file's static initialiser is not overwritten later.
constinit std::atomic<TzrProjetClass> gClasseProjet{nullptr};
}  // namespace

// The release store pairs with the acquire load in GetClasseProjet, so a thread that sees the
// class also sees what was written before it was registered.
void SetClasseProjet(TzrProjetClass aClasse) { gClasseProjet.store(aClasse, std::memory_order_release); }

TzrProjetClass GetClasseProjet() { return gClasseProjet.load(std::memory_order_acquire); }

TzrProjet* CreerProjet(TzrComponent* aOwner, TzrLogin* aLogin, TzrProjetList* aProjetList, const std::string& aNom,
                       const std::string& aCheminKernfold) {
  // Read once into a local, so the null test and the call use the same class even if another
  // thread registers one in between. SetClasseProjet must have run before the first project is
  // created.
  const TzrProjetClass classe = GetClasseProjet();
  if (!classe) throw InternalError("aucune classe de projet n'est définie");
  return classe(aOwner, aLogin, aProjetList, aNom, aCheminKernfold);
}

// ---------------------------------------------------------------------------------------------
// TzrProjet: construction and lifetime

TzrProjet::TzrProjet(TzrComponent* aOwner, TzrLogin* aLogin, TzrProjetList* aProjetList, const std::string& aNom,
                     const std::string& aCheminKernfold)
    : TzrProjetReadOnly(aOwner, aNom, aCheminKernfold),
      FzrLogin(aLogin),
      FProjetList(aProjetList),
      FzrGestionPassword(std::make_unique<TzrGestionPassword>(nullptr)),
      FzrLangueList(std::make_unique<TzrLangueList>()),
      FzrConnSourceList(std::make_unique<TzrConnexionList>()),
      FzrUtilisateurList(std::make_unique<TzrUtilisateurList>()),
      FzrTableCorresList(std::make_unique<TzrTableCorresList>()),
      FzrDossierDiffuseList(std::make_unique<TzrDossierDiffuseList>(this)) {
  // The list reference only: the list adds the project itself.
  SetList(aProjetList);
  FAttributList.Clear();
  // One translatable text per keyword, empty until the project's languages give them their texts.
  for (std::unique_ptr<TzrComponent>& texte : FInternationalisationArray) texte = std::make_unique<TzrComponent>(nullptr);
  // Runs after the loop above, so each keyword already has its object by then.
  InitialiserInternationalisation();
}

TzrProjet::~TzrProjet() {
  // Owned content goes first, in this order, so that nothing freed later refers to freed objects.
  FzrDossierDiffuseList->Vider(false);
  FzrConnSourceList->Vider(false);
  // Reset as soon as the source connections are gone, so the rest of the teardown finds null
  // rather than the earlier connection.
  FzrConnDW = nullptr;
  FzrTableCorresList->Vider(false);
  FzrGestionPassword.reset();
  FzrLangueList->Vider(false);
  LibererUtilisateurs();
  // Freed in the reverse of creation order, and after the users, languages and connections.
  for (auto it = FInternationalisationArray.rbegin(); it != FInternationalisationArray.rend(); ++it) it->reset();
}

void TzrProjet::LibererUtilisateurs() {
  // Two ownership cases. With a list, emptying it deals with the current user as well; without
  // one, the project holds FzrUtilisateur itself and must free it here. The else keeps the same
  // user from being freed twice.
  if (FzrUtilisateurList) {
    FzrUtilisateurList->Vider(false);
  } else if (FzrUtilisateur) {
    FzrUtilisateur->Liberer();
  }
  FzrUtilisateur = nullptr;
  FUtilisateursLusJusteNom.clear();
}

// Empties the project but keeps it usable, unlike the destructor: the lists stay in place for
// another load. The null tests matter because some lists can be absent, as the user list is after
// a Builder or Viewer load.
void TzrProjet::Vider() {
  if (FzrDossierDiffuseList) FzrDossierDiffuseList->Vider(false);
  if (FzrConnSourceList) FzrConnSourceList->Vider(false);
  FzrConnDW = nullptr;
  if (FzrTableCorresList) FzrTableCorresList->Vider(false);
  LibererUtilisateurs();
  // A project that held its user alone gets its list back for the next load.
  if (!FzrUtilisateurList) FzrUtilisateurList = std::make_unique<TzrUtilisateurList>();
  if (FzrLangueList) FzrLangueList->Vider(false);
}

void TzrProjet::Liberer() { TzrProjetReadOnly::Liberer(); }

TzrComponent* TzrProjet::GetInternationalisation(TI18NType aMotCle) const {
  // at() throws std::out_of_range for a keyword outside the array. The returned object stays owned
  // by the project.
  return FInternationalisationArray.at(static_cast<std::size_t>(aMotCle)).get();
}

bool TzrProjet::IsLangueActif() const { return FzrLangueList->Count() > 0; }

TzrProjet::IServiceAttache& TzrProjet::ServiceAttache(
    std::string_view aCle, const std::function<std::unique_ptr<IServiceAttache>()>& aCreer) {
  // The lock covers both the search and the creation, so two threads asking for the same key get
  // one service. aCreer runs under this lock and should stay short.
  const std::scoped_lock verrou(FServicesAttachesMutex);
  auto it = FServicesAttaches.find(aCle);
  if (it == FServicesAttaches.end()) {
    std::unique_ptr<IServiceAttache> service = aCreer();
    // Tested before the insertion, so a failed creation leaves no empty entry and the next call
    // with this key tries again.
    if (!service) throw InternalError("service attaché au projet non créé : " + std::string(aCle));
    it = FServicesAttaches.emplace(std::string(aCle), std::move(service)).first;
  }
  // The reference is to the service held by the entry, not to the entry itself, so adding further
  // services does not move it.
  return *it->second;
}

void TzrProjet::SetDossierSauvegarde(const std::string& aDossier) {
  FDossierSauvegarde = aDossier;
  // EnregistrerPropriete writes the folder with this separator, and the next load passes it
  // through here again.
  AjouterSeparateurFinal(FDossierSauvegarde);
}

const IUtilisateur* TzrProjet::zrUtilisateur() const { return FzrUtilisateur; }

// ---------------------------------------------------------------------------------------------
// Settings

namespace {

// The comparison is exact, case included. Other text, such as "tousutilisateur", falls back to
// dDemander, so a damaged setting leads to a question rather than to a distribution.
TDiffusionModeleChampType LireDiffusion(const std::string& aTexte) {
  if (aTexte == "TousUtilisateur") return dTousUtilisateur;
  if (aTexte == "AucunUtilisateur") return dAucunUtilisateur;
  return dDemander;
}

// Inverse of LireDiffusion: each text returned here reads back as the same value, so the two must
// change together.
const char* TexteDiffusion(TDiffusionModeleChampType aValeur) {
  switch (aValeur) {
    case dTousUtilisateur: return "TousUtilisateur";
    case dAucunUtilisateur: return "AucunUtilisateur";
    default: return "Demander";
  }
}

}  // namespace

void TzrProjet::ChargerPropriete() {
  const SettingsIni ini(FichierIniIntake());
  IsSauvegardeAutomatique = ini.ReadBool("Sauvegarde", "IsSauvegardeAutomatique", true);
  // GetIsUnicodePropriete may have settled this already, possibly by asking the server. That
  // answer is kept, not replaced by the one in the ini file.
  if (!FIsUnicodeCharged) {
    FIsUnicode = ini.ReadBool("Parametre", "IsUnicode", false);
    FIsUnicodeCharged = true;
  }
  std::string dossier;
  if (ini.SectionExists("Sauvegarde")) dossier = ini.ReadString("Sauvegarde", "DossierSauvegarde", "");
  // Without a configured folder, backups go beside the project: "D:/Data/P/" gives "D:/Data/". The
  // default becomes the member's value, so the next save writes it to the ini file as an explicit
  // folder.
  SetDossierSauvegarde(dossier.empty() ? CheminKernfoldParent() : dossier);
  CountSauvegarde = ini.ReadInteger("Sauvegarde", "NbSauvegarde", 5);
  // A missing entry reads as the tree view, while a text other than "ModeArborescence" gives the
  // list.
  AffichageModele = ini.ReadString("Parametre", "ModeAffichageModele", "ModeArborescence") == "ModeArborescence"
                        ? amArborescence
                        : amListe;
  DiffusionModele = LireDiffusion(ini.ReadString("Parametre", "ModeDiffusionModele", "Demander"));
  DiffusionChamp = LireDiffusion(ini.ReadString("Parametre", "ModeDiffusionChamp", "Demander"));
  FzrGestionPassword->Charger(ini);
  IsGenererJournalCSV = ini.ReadBool("Configuration", "IsGenererJournalCSV", false);
  ChargerProprieteComplementaire(ini);
  ChargerAttributList();
}

void TzrProjet::ChargerProprieteComplementaire(const SettingsIni& aIni) {
  IsGenererJournalRequete = aIni.ReadBool("Configuration", "IsGenererJournalRequete", false);
  // ChargerTout looks at this flag before it reads anything, so the settings have to be loaded
  // first for conflicts to be resolved.
  FIsSVN = aIni.ReadBool("Configuration", "IsSVN", false);
  IsAutoriserPostCenter = aIni.ReadBool("Configuration", "IsAutoriserPostCenter", false);
}

// Expects ChargerPropriete to have run: members are written as they stand, so values never loaded
// would replace those in the file.
void TzrProjet::EnregistrerPropriete() {
  SettingsIni ini(FichierIniIntake());
  ini.WriteBool("Sauvegarde", "IsSauvegardeAutomatique", IsSauvegardeAutomatique);
  ini.WriteBool("Parametre", "IsUnicode", FIsUnicode);
  ini.WriteString("Sauvegarde", "DossierSauvegarde", FDossierSauvegarde);
  ini.WriteInteger("Sauvegarde", "NbSauvegarde", CountSauvegarde);
  ini.WriteString("Parametre", "ModeAffichageModele",
                  AffichageModele == amArborescence ? "ModeArborescence" : "ModeListe");
  ini.WriteString("Parametre", "ModeDiffusionModele", TexteDiffusion(DiffusionModele));
  ini.WriteString("Parametre", "ModeDiffusionChamp", TexteDiffusion(DiffusionChamp));
  FzrGestionPassword->Sauver(ini);
  ini.WriteBool("Configuration", "IsGenererJournalCSV", IsGenererJournalCSV);
  EnregistrerProprieteComplementaire(ini);
  // Erased first because the loop below only adds entries: going from three attributes to two
  // would otherwise leave the third in the file.
  ini.EraseSection("Attribut");
  // Position i gives "Item<i+1>": with "LOGIN" first, the names start at "Item2".
  for (std::size_t i = 0; i < FAttributList.Count(); ++i)
    if (!SameTextAscii(FAttributList[i], "LOGIN"))
      ini.WriteString("Attribut", "Item" + std::to_string(i + 1), FAttributList[i]);
  // Comes last, once the sections above are complete, including those written by the password
  // manager and the complementary settings.
  ini.UpdateFile();
}

void TzrProjet::EnregistrerProprieteComplementaire(SettingsIni& aIni) const {
  aIni.WriteBool("Configuration", "IsGenererJournalRequete", IsGenererJournalRequete);
  aIni.WriteBool("Configuration", "IsSVN", FIsSVN);
  aIni.WriteBool("Configuration", "IsAutoriserPostCenter", IsAutoriserPostCenter);
}

void TzrProjet::VerifierChargeable() {
  std::error_code ec;
  // The folder is tested before its content, so an unreachable folder is not reported as a corrupt
  // one. A file system error counts as not found in both tests.
  if (!fs::is_directory(GetCheminKernfold(), ec)) {
    Chargeable = rKernfoldInaccessible;
  } else if (!fs::exists(CheminUtilisateur(), ec)) {
    Chargeable = rKernfoldCorrompu;
  } else {
    Chargeable = rChargeable;
  }
}

bool TzrProjet::EnregistrerNom() {
  const TProduitType produit = GetProduitType();
  // Other products have no name to write, and report success so that their callers carry on.
  if (!IsProduitData() && produit != pConsole) return true;
  std::error_code ec;
  if (!fs::is_directory(GetCheminKernfold(), ec)) {
    // The console does not ask: a missing folder is a failure there, whereas Data offers to create
    // it and fails when the user declines.
    if (produit == pConsole) return false;
    if (MontrerMessage(Msg(strrs_DossierIntrouvableVVCreer, GetCheminKernfold()), mtConfirmation,
                       Boutons({mbYes, mbNo})) != mrYes)
      return false;
    fs::create_directories(GetCheminKernfold(), ec);
    // The folder itself is tested again rather than the error code, so the result depends on what
    // is really there.
    if (!fs::is_directory(GetCheminKernfold(), ec)) return false;
  }
  SettingsIni ini(FichierIniIntake());
  // The file is written only when the name differs, so confirming an unchanged name does not touch
  // it.
  if (ini.ReadString("Parametre", "Nom", "") != GetNom()) {
    ini.WriteString("Parametre", "Nom", GetNom());
    ini.UpdateFile();
  }
  return true;
}

bool TzrProjet::GetIsUnicodePropriete() {
  if (!FIsUnicodeCharged) {
    // Without a login, or with a network one, the ini file is read directly; otherwise the server
    // is asked. The answer is cached, so the file or the server is consulted once, and
    // ChargerPropriete then keeps it.
    if (!FzrLogin || FzrLogin->IsReseau()) {
      FIsUnicode = SettingsIni(FichierIniIntake()).ReadBool("Parametre", "IsUnicode", false);
    } else {
      FIsUnicode = DemanderIsProjetUnicode(ClientServeur(), GetNom(), NomServeur());
    }
    FIsUnicodeCharged = true;
  }
  return FIsUnicode;
}

// ---------------------------------------------------------------------------------------------
// Users

std::string MotDePasseAdminInitial() {
  // The machine hive is tried before the user's, and the first to hold a text value wins.
  // AjouterAdmin gives the result to the account it creates.
  for (RootKey racine : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    try {
      Registry registre(racine);
      // A missing key or a value of another type does not end the search; the next hive is tried.
      if (registre.OpenKeyReadOnly(CleRegistreParametre()) &&
          registre.GetDataType("MotDePasseAdmin") == RegistryDataType::Text)
        return registre.ReadString("MotDePasseAdmin");
    } catch (const std::exception&) {
      // An unreadable hive holds no setting.
    }
  }
  return {};
}

namespace {
// Frees a user that no list holds yet.
struct LibererUtilisateur {
  // Goes through Liberer instead of delete, so unique_ptr releases the user the same way
  // LibererUtilisateurs does.
  void operator()(TzrUtilisateur* aUtilisateur) const { aUtilisateur->Liberer(); }
};
}  // namespace

// Returns the new user, owned by the list from then on, or null when the dialog is not confirmed.
// The order matters: build, confirm, insert in the list, attach to the parent, then copy grants
// and rights.
TzrUtilisateur* TzrProjet::CreerUtilisateur(bool aIsGroupe, const std::string& aNom, const std::string& aPassword,
                                            const std::string& aEmail, TImportUtilisateurType aImport,
                                            TzrUtilisateur* aUtilisateurParent) {
  // The list is absent once a Builder or Viewer load has kept its user alone.
  if (!FzrUtilisateurList) FzrUtilisateurList = std::make_unique<TzrUtilisateurList>();
  TzrUtilisateurList& liste = *FzrUtilisateurList;
  std::string nom = aNom;
  if (nom.empty()) nom = liste.NouveauNom(nullptr, Msg(aIsGroupe ? strrs_GroupeUtilisateur : strrs_Utilisateur));
  std::string password = aPassword;
  if (aImport == impActiveDirectory) {
    // A directory password is never checked locally; it only has to pass the length rule.
    std::random_device source;
    // Letters are added until there are five characters: "ab" receives three, an empty password
    // five, and a longer one is left unchanged.
    std::uniform_int_distribution<int> lettre('A', 'Z');
    while (password.size() <= 4) password += static_cast<char>(lettre(source));
  }
  TzrComponent* owner = aUtilisateurParent ? aUtilisateurParent->Owner() : this;
  // Owned here until the list takes it: the dialog may fail, or be cancelled.
  std::unique_ptr<TzrUtilisateur, LibererUtilisateur> nouveau(
      new TzrUtilisateur(owner, &liste, aUtilisateurParent, nom, aIsGroupe, password, aEmail));
  TzrUtilisateur* utilisateur = nouveau.get();
  utilisateur->IsFromActiveDirectory = aImport == impActiveDirectory;
  if (aIsGroupe) utilisateur->AttributList.SetValue("LOGIN", nom);
  if (aImport == impAucun) {
    // The properties dialog, name and password open; headless it confirms the user as created.
    TfUtilisateurProp dialogue;
    dialogue.ChargerUtilisateur(this, utilisateur, true, true, true, false);
    // On this return the unique_ptr frees the user, and the list has not been touched yet.
    if (GetUserInteraction()->MontrerControleur(dialogue) != mrOk) return nullptr;
  }
  // Stays at -1 without a parent, or with a parent that is not in this list; the user is then
  // appended at the end.
  const int indexParent = aUtilisateurParent ? liste.IndexOf(aUtilisateurParent) : -1;
  if (indexParent >= 0) {
    // Insertion takes the parent's own position: with the parent at 3, the user goes to 3 and the
    // parent to 4, until MoveRecursif places the user. Ownership is released only after the
    // insertion, so an exception from Insert does not leak the user.
    liste.Insert(static_cast<std::size_t>(indexParent), utilisateur);
    nouveau.release();
    liste.MoveRecursif(utilisateur);
  } else {
    liste.Add(utilisateur);
    nouveau.release();
  }
  utilisateur->SetzrUtilisateurParent(aUtilisateurParent);
  // A member joins with what its group was granted: a grant made on the group before the member
  // existed must reach it as well, forbidden fields included.
  if (aUtilisateurParent)
    for (std::size_t i = 0, n = aUtilisateurParent->zrModeleAutoriseList().Count(); i < n; ++i)
      utilisateur->zrModeleAutoriseList().Ajouter(
          new TzrModeleAutorise(utilisateur, *aUtilisateurParent->zrModeleAutoriseList().GetItem(i)));
  TzrUtilisateur& u = *utilisateur;
  // The rights depend on the product first, then on the parent. In the Page product only Center is
  // granted, whatever the parent holds.
  if (GetProduitType() == pPage) {
    for (const DroitUtilisateurInfo& info : DroitsUtilisateur())
      u.SetDroit(info.droit, info.droit == TDroitUtilisateur::Center);
  } else if (aUtilisateurParent && aUtilisateurParent->IsAdmin()) {
    // A member under an administrator gets these five rights and not a copy of the parent's, so
    // administration is not passed on by membership.
    for (const DroitUtilisateurInfo& info : DroitsUtilisateur()) {
      const TDroitUtilisateur d = info.droit;
      u.SetDroit(d, d == TDroitUtilisateur::Builder || d == TDroitUtilisateur::Viewer ||
                        d == TDroitUtilisateur::Messenger || d == TDroitUtilisateur::Page ||
                        d == TDroitUtilisateur::Center);
    }
  } else if (aUtilisateurParent) {
    // Under an ordinary group each right is copied as it stands now; this code does not link the
    // two, so later changes to the group are not carried over here.
    for (const DroitUtilisateurInfo& info : DroitsUtilisateur())
      u.SetDroit(info.droit, aUtilisateurParent->GetDroit(info.droit));
  }
  return utilisateur;
}

// Does not look for an existing "Admin", so the caller decides when one is needed. The account is
// inserted at position 0, ahead of the other users.
TzrUtilisateur* TzrProjet::AjouterAdmin() {
  if (!FzrUtilisateurList) FzrUtilisateurList = std::make_unique<TzrUtilisateurList>();
  std::unique_ptr<TzrUtilisateur, LibererUtilisateur> admin(
      new TzrUtilisateur(this, FzrUtilisateurList.get(), nullptr, "Admin", false, MotDePasseAdminInitial(), ""));
  // Grants the rights of the table except the three named here, so a right added to the table
  // later goes to Admin by default.
  for (const DroitUtilisateurInfo& info : DroitsUtilisateur())
    admin->SetDroit(info.droit, info.droit != TDroitUtilisateur::Page && info.droit != TDroitUtilisateur::Center &&
                                    info.droit != TDroitUtilisateur::ConstructionViewer);
  FzrUtilisateurList->Insert(0, admin.get());
  // Released after the insertion, for the same reason as in CreerUtilisateur: until the list holds
  // the user, an exception must free it.
  return admin.release();
}

void TzrProjet::GererErreurImport(TzrComponent*, const std::string& aMessageErreur) {
  // The log is reached through the project list, so a project without a list drops the message.
  if (FProjetList) FProjetList->EcrireErreurDansLog(aMessageErreur, this);
}

// ---------------------------------------------------------------------------------------------
// Loading

void TzrProjet::ChargerConnexionList(const std::string& aCompteurProjet, bool aIsChargerAvecUtilisateur,
                                     bool aIsServeurCrypte, const TGererErreurChargement& aGererErreurChargement,
                                     const TLoadingModele& aLoadingModele) {
  TzrChargerConnexionList chargeur(this, aCompteurProjet, aIsChargerAvecUtilisateur, !FIsServer, aIsServeurCrypte, true,
                                   aGererErreurChargement, 0);
  // The loader is local to this call. ChargerTout passes an empty aLoadingModele when no welcome
  // window is to show progress.
  chargeur.Charger(FzrLogin, aLoadingModele);
}

// Loads the project's content step by step. aAccueil may be null: the same loading steps run, just
// without display.
void TzrProjet::ChargerTout(TfAccueil* aAccueil, bool aIsChargerAvecUtilisateur, bool aIsAfficherAccueil,
                            const std::string& aCompteurProjet, bool aIsServeurCrypte,
                            const TGererErreurChargement& aGererErreurChargement, bool aIsChargerCorrespondance) {
  // The destructor clears the flag, so FIsEnChargement does not stay set when a step throws.
  struct Chargement {
    TzrProjet& projet;
    explicit Chargement(TzrProjet& p) : projet(p) { projet.FIsEnChargement = true; }
    ~Chargement() { projet.FIsEnChargement = false; }
  } chargement(*this);

  // Conflicts are resolved before the loading steps that follow, so these work on settled files.
  if (FIsSVN) ResoudreConflitSVN();
  if (!IsMasqueAffichageCharge() && IsProduitData()) TzrMasque::ClassChargerMasqueAffichage(nullptr);
  ChargerLangue();

  bool etaitCache = false;
  if (aAccueil && aIsAfficherAccueil) {
    // Remembers whether this call made the window visible, so that one already open is left open
    // at the end.
    etaitCache = !aAccueil->IsVisible();
    aAccueil->Montrer();
    ChargerConnexionList(aCompteurProjet, aIsChargerAvecUtilisateur, aIsServeurCrypte, aGererErreurChargement,
                         [aAccueil](int aIndex, int aCount, const TzrProjet* aProjet, const std::string& aCompteur,
                                    const std::string& aConn, const std::string& aModele) {
                           aAccueil->LoadingModele(aIndex, aCount, aProjet, aCompteur, aConn, aModele);
                         });
  } else {
    ChargerConnexionList(aCompteurProjet, aIsChargerAvecUtilisateur, aIsServeurCrypte, aGererErreurChargement, {});
  }

  if (aAccueil) aAccueil->ChangerLabel(Msg(strrs_MAJChampDW));
  // Only Data brings the fields of the warehouse models up to date, table by table. Models without
  // a table list are skipped.
  if (IsProduitData() && FzrConnDW) {
    TzrModeleList& modeles = ModeleListDe(*FzrConnDW);
    for (std::size_t i = 0; i < modeles.Count(); ++i) {
      TzrModele* modele = modeles.GetItem(i);
      TzrTableList* tables = modele->zrTableList();
      if (!tables) continue;
      for (std::size_t t = 0; t < tables->Count(); ++t) modele->MajzrChampList(false, tables->GetItem(t), true);
    }
  }
  if (aAccueil) aAccueil->ChangerLabel(Msg(strrs_ChargementTableCorrespondance));
  if (aIsChargerCorrespondance) ChargerTableCorrespondanceList(false);
  if (aAccueil) {
    aAccueil->Terminer();
    if (etaitCache) aAccueil->Cacher();
  }
  if (aAccueil) aAccueil->ChangerLabel(Msg(strrs_ChargementUtilisateurDossierDiffuse));
  ChargerUtilisateurEtDossierDiffuse(aIsChargerAvecUtilisateur, aIsServeurCrypte);
}

void TzrProjet::ChargerUtilisateurEtDossierDiffuse(bool aIsChargerAvecUtilisateur, bool aIsServeurCrypte) {
  // Two ways to load. Without a user, or in Messenger, the whole user list is read and the current
  // user found again in it; otherwise the user already chosen is completed in place.
  if (!aIsChargerAvecUtilisateur || IsProduitMessenger()) {
    if (!FzrDossierDiffuseList) FzrDossierDiffuseList = std::make_unique<TzrDossierDiffuseList>();
    FzrDossierDiffuseList->Vider(false);
    ChargerDossierDiffuseList();
    // The name is copied before the users are reloaded, because the reload may replace the object
    // FzrUtilisateur points to. GetByNom then sets the pointer again from the name.
    const std::string nomCourant = FzrUtilisateur ? FzrUtilisateur->GetNom() : std::string();
    ChargerUtilisateurList(false, false);
    if (FzrUtilisateurList) FzrUtilisateurList->NettoyerModeleAutoriseList();
    FzrUtilisateur = FzrUtilisateurList ? FzrUtilisateurList->GetByNom(nomCourant) : nullptr;
    // A distribution runs for every user with the row filters of the groups above it. From the
    // last user to the first, so that each merges its ancestors' own filters, not merged ones.
    if (IsProduitMessenger() && FzrUtilisateurList)
      for (std::size_t i = FzrUtilisateurList->Count(); i-- > 0;)
        FzrUtilisateurList->GetItem(i)->RajouterFiltreUtilisateurParent();
    return;
  }
  ChargerDossierDiffuseList();
  if (TzrUtilisateur* utilisateur = FzrUtilisateur) {
    // The user was read by name only: its allowed models with their forbidden fields, its
    // language, the attributes and row filters it inherits from its groups are read now, while
    // its groups are still there to give them.
    utilisateur->ChargerDossierEtChampInterdit(utilisateur->GetNom(), aIsServeurCrypte, false, true);
    utilisateur->ChargerLangue();
    utilisateur->RecupererAttributParent();
    utilisateur->ChargerFiltreAvecFiltreParent();
  }
  const TProduitType produit = GetProduitType();
  // Needs both a current user and a list, so a load that runs again after the list was dropped
  // skips this part.
  if ((produit == pBuilder || produit == pViewer) && FzrUtilisateur && FzrUtilisateurList) {
    // From now on the project keeps its user alone.
    TzrUtilisateur* utilisateur = FzrUtilisateur;
    // The parent's name is kept as text before the link is cut, because the parent is among the
    // users removed below.
    utilisateur->NomUtilisateurParent =
        utilisateur->zrUtilisateurParent() ? utilisateur->zrUtilisateurParent()->GetNom() : std::string();
    utilisateur->SetzrUtilisateurParent(nullptr);
    // Counting down keeps the remaining indexes valid when Supprimer takes a user out of the list.
    for (std::size_t i = FzrUtilisateurList->Count(); i-- > 0;) {
      TzrUtilisateur* autre = FzrUtilisateurList->GetItem(i);
      if (autre != utilisateur) autre->Supprimer();
    }
    // The user must leave the list before the list is destroyed, or it would go with it.
    // Afterwards LibererUtilisateurs frees it directly.
    FzrUtilisateurList->Remove(utilisateur);
    utilisateur->SetList(nullptr);
    FzrUtilisateurList.reset();
  }
}

// ---------------------------------------------------------------------------------------------
// Queries

int TzrProjet::CountModele() const {
  // A project reached through the project server has no folder of its own: nothing to count here.
  if (GetCheminKernfold() == "/") return 0;
  std::error_code ec;
  const fs::path racine = CheminModele();
  if (!fs::is_directory(racine, ec)) return 0;
  // Counts the ".mdl" files directly inside one folder. The extension must match in case, and a
  // folder that cannot be opened counts as 0.
  const auto compterMdl = [](const fs::path& dossier) {
    int count = 0;
    std::error_code e;
    for (const auto& entree : fs::directory_iterator(dossier, e))
      if (entree.is_regular_file(e) && entree.path().extension() == ".mdl") ++count;
    return count;
  };
  int count = 0;
  for (const auto& entree : fs::directory_iterator(racine, ec)) {
    const std::string nom = entree.path().filename().string();
    if (!entree.is_directory(ec) || nom == ".svn") continue;
    // Warehouse models sit one level deeper. With two models in a source folder and three in a
    // subfolder of "Datawarehouse", the result is 5; model files lying directly in the root or in
    // "Datawarehouse" are not counted.
    if (nom == "Datawarehouse") {
      for (const auto& sous : fs::directory_iterator(entree.path(), ec))
        if (sous.is_directory(ec)) count += compterMdl(sous.path());
    } else {
      count += compterMdl(entree.path());
    }
  }
  return count;
}

// Walks the connections of FzrConnSourceList, then their models and fields. An index field without
// an index name is left out, so the result has no empty entry.
StringList TzrProjet::GetIndexList() const {
  StringList liste;
  for (std::size_t c = 0; c < FzrConnSourceList->Count(); ++c) {
    TzrModeleList& modeles = ModeleListDe(*FzrConnSourceList->GetItem(c));
    for (std::size_t m = 0; m < modeles.Count(); ++m) {
      TzrModele* modele = modeles.GetItem(m);
      modele->VerifierChargement();
      const TzrChampBIList& champs = modele->zrChampBIList();
      for (std::size_t i = 0; i < champs.Count(); ++i) {
        const TzrChampBI* champ = champs.GetItem(i);
        if (champ->IsIndex() && !champ->NomIndex().empty()) liste.Add(champ->NomIndex());
      }
    }
  }
  return liste;
}

std::string TzrProjet::InterpreterArobase(const std::string& aTexte,
                                          const std::function<std::string(const std::string&)>& aTransformer) {
  if (aTexte.find('@') == std::string::npos) return aTexte;
  // Only text containing '@' gets this far, and it needs at least one source connection, since the
  // temporary model is built on the first.
  TzrConnexion* connexion = FzrConnSourceList->GetItem(0);
  auto* modele = new TzrModele(connexion, nullptr, "TEST");
  // Frees the temporary model when the function ends, after the result has been computed, and also
  // when the interpretation throws.
  struct Liberation {
    TzrModele* m;
    ~Liberation() { m->Liberer(); }
  } liberation{modele};
  return TzrModele::ClassInterpreterArobase(modele, aTexte, false, false, aTransformer);
}

// The namespace qualifier is essential: without it the name would resolve to this member, which
// would call itself without end. The same holds for the other forwarding methods below.
bool TzrProjet::ClassGetIsRunWin() { return vantelo::ClassGetIsRunWin(); }

bool TzrProjet::ClassGetIsTacheFond() { return vantelo::ClassGetIsTacheFond(); }

// ---------------------------------------------------------------------------------------------
// Registry

RootKey TzrProjet::ClassGetRootKeyParDefaut() { return vantelo::ClassGetRootKeyParDefaut(); }

std::unique_ptr<Registry> TzrProjet::ClassOuvrirRegistreConnexion(bool aIsRootKeyParDefaut, bool aIsEcriture,
                                                                  RootKey aRootKey) {
  return vantelo::ClassOuvrirRegistreConnexion(aIsRootKeyParDefaut, aIsEcriture, aRootKey);
}

std::unique_ptr<Registry> TzrProjet::ClassOuvrirRegistreParametre(bool aIsRootKeyParDefaut, bool aIsEcriture,
                                                                  RootKey aRootKey) {
  return vantelo::ClassOuvrirRegistreParametre(aIsRootKeyParDefaut, aIsEcriture, aRootKey);
}

std::unique_ptr<Registry> TzrProjet::ClassOuvrirRegistreMiseaJour(bool aIsRootKeyParDefaut, bool aIsEcriture,
                                                                  RootKey aRootKey) {
  return vantelo::ClassOuvrirRegistreMiseaJour(aIsRootKeyParDefaut, aIsEcriture, aRootKey);
}

void TzrProjet::ValiderProjetECDansRegistre() const {
  // The opening may return null, and nothing is recorded then. The value holds the full folder,
  // and ClassSupprimerProjetECDansRegistre deletes that same value.
  if (auto registre = ClassOuvrirRegistreParametre(true, true, HKEY_CURRENT_USER))
    registre->WriteString(NomValeurCheminSysteme(), GetCheminKernfold());
}

void TzrProjet::ClassSupprimerProjetECDansRegistre() {
  if (auto registre = ClassOuvrirRegistreParametre(true, true, HKEY_CURRENT_USER))
    registre->DeleteValue(NomValeurCheminSysteme());
}

void TzrProjet::RetirerProjetDansRegistre() const {
  auto registre = ClassOuvrirRegistreConnexion(true, true, HKEY_CURRENT_USER);
  // A list that is missing or not stored as text is left untouched.
  if (!registre || registre->GetDataType(NomValeurCheminSystemeList()) != RegistryDataType::Text) return;
  StringList entrees;
  entrees.SetCommaText(registre->ReadString(NomValeurCheminSystemeList()));
  // Goes from the last entry to the first, because Delete shifts the entries after it. Duplicates
  // of the project are therefore all removed.
  for (std::size_t i = entrees.Count(); i-- > 0;) {
    const std::string& entree = entrees[i];
    // An entry is either "name=folder" or a folder alone, and only the folder is compared. The
    // folder is copied, so it does not depend on the entry once that is deleted.
    const bool nommee = entree.find('=') != std::string::npos;
    const std::string dossier = nommee ? entrees.ValueFromIndex(i) : entree;
    // The comparison is exact, including case and the final separator.
    if (dossier != GetCheminKernfold()) continue;
    entrees.Delete(i);
    // Written only after a removal, so a list that does not contain the project is not rewritten.
    registre->WriteString(NomValeurCheminSystemeList(), entrees.CommaText());
  }
}

}  // namespace vantelo
