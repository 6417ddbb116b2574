#pragma once
// The project: a repository of reporting definitions rooted in its system folder (the Kernfold).
//
// TzrProjetReadOnly is a light reference (a name, a system folder and the paths derived from them)
// that lists hold without loading anything; TzrProjet is the loaded project that owns its
// connections, users, folders, languages and settings. Edition classes derive from TzrProjet, and
// projects are always created through the process-wide project class (SetClasseProjet), so that
// the list creates projects of the running edition.
//
// Paths: the system folder always ends with the path separator; every path below is the folder
// followed by a fixed name.

#include <array>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "connectivity/Connexion.h"
#include "connectivity/ProjetServices.h"
#include "core/Component.h"
#include "core/Constants.h"
#include "core/EnvoiType.h"
#include "core/Registry.h"
#include "core/StringList.h"
#include "core/TextHelpers.h"
#include "model/formula/FormuleContexte.h"
#include "model/objects/ChampProjet.h"
#include "model/objects/Modele.h"
#include "model/objects/ModeleProjet.h"

namespace vantelo {

class SettingsIni;
class TfAccueil;
class TzrChargerConnexionList;
class ITransport;
class TzrClientTCP;
class TzrDossierDiffuseList;
enum class TDemandeUtilisateurList;
class TzrGestionPassword;
class TzrLogin;
class TzrProjet;
class TzrProjetList;
class TzrTableCorresList;
class TzrUtilisateur;
class TzrUtilisateurList;

class TzrProjetReadOnly : public TzrComponent {
 public:
  TzrProjetReadOnly(TzrComponent* aOwner, const std::string& aNom, const std::string& aCheminKernfold);

  // The system folder, ending with the separator.
  const std::string& GetCheminKernfold() const { return FCheminKernfold; }
  // "%APPDATA%" becomes the user's application-data folder, then a final separator is added; an
  // empty folder therefore becomes "/", which the project lists take for no folder at all.
  void SetCheminKernfold(const std::string& aChemin);
  // False for a reference.
  virtual bool GetIsSVN() const { return false; }

  // Kernfold + "Utilisateur.inf": the users document.
  std::string CheminUtilisateur() const { return FCheminKernfold + "Utilisateur.inf"; }
  // Kernfold + "GestionModele.inf": the distributed folders.
  std::string CheminGestionModele() const { return FCheminKernfold + "GestionModele.inf"; }
  // Kernfold + "Intake.ini": the settings ini of the project.
  std::string FichierIniIntake() const { return FCheminKernfold + ClassGetNomFichierIntakeIni(); }
  static std::string ClassGetNomFichierIntakeIni() { return "Intake.ini"; }
  // Kernfold + "Modele/": one folder per connection.
  std::string CheminModele() const { return FCheminKernfold + "Modele/"; }
  std::string CheminCorrespondance() const { return FCheminKernfold + "Correspondance/"; }
  std::string CheminFixer() const { return FCheminKernfold + "Fixer/"; }
  std::string CheminReporting() const { return ClassCheminReporting(FCheminKernfold); }
  static std::string ClassCheminReporting(const std::string& aCheminKernfold) { return aCheminKernfold + "Reporting/"; }
  std::string FichierReportingInf() const { return CheminReporting() + ClassGetNomFichierReportingInf(); }
  static std::string ClassGetNomFichierReportingInf() { return "Reporting.inf"; }
  // Kernfold + "Log" (or "LogErreur") + aSuffixe + ".csv" or ".txt".
  std::string FichierLog(bool aIsCSV, const std::string& aSuffixe) const;
  std::string FichierLogErreur(bool aIsCSV, const std::string& aSuffixe) const;
  // The temporary folder of distributions: $TEMP (else $TMPDIR, else /tmp) + "/Diffusion/".
  static std::string CheminTemp();

  // The system folder's parent, with its final separator ("/p/Ventes/" gives "/p/").
  std::string CheminKernfoldParent() const;
  // The system folder's own name ("/p/Ventes/" gives "Ventes").
  std::string NomDossierKernfold() const;
  // The name, " : " when there is one, then the system folder.
  std::string NomAvecKernfold() const;
  // Takes the name stored in the settings ini.
  void RetrouverNom();
  // Value "Nom" of section "Parametre" of the ini file; empty when the file does not exist.
  static std::string ClassRetrouverNom(const std::string& aFichierIni);

 private:
  std::string FCheminKernfold;
};

// The process-wide project class: a constructor of the running edition's project.
using TzrProjetClass = TzrProjet* (*)(TzrComponent* aOwner, TzrLogin* aLogin, TzrProjetList* aProjetList,
                                      const std::string& aNom, const std::string& aCheminKernfold);
// Set once by the application object of the edition (and by tests); null until then.
void SetClasseProjet(TzrProjetClass aClasse);
TzrProjetClass GetClasseProjet();
// A new project of the process-wide class; throws InternalError when no class is set.
TzrProjet* CreerProjet(TzrComponent* aOwner, TzrLogin* aLogin, TzrProjetList* aProjetList, const std::string& aNom,
                       const std::string& aCheminKernfold);
// The constructor of a project class, for SetClasseProjet.
template <typename T>
TzrProjet* ConstruireProjet(TzrComponent* aOwner, TzrLogin* aLogin, TzrProjetList* aProjetList, const std::string& aNom,
                            const std::string& aCheminKernfold) {
  return new T(aOwner, aLogin, aProjetList, aNom, aCheminKernfold);
}

// The progress callback of model loading: the model's rank and the count, the project, the
// progress prefix, the connection and model names (empty at the end).
using TLoadingModele =
    std::function<void(int aIndex, int aCount, const TzrProjet* aProjet, const std::string& aCompteurProjet,
                       const std::string& aConn, const std::string& aModele)>;

class TzrProjet : public TzrProjetReadOnly,
                  public IProjetServices,
                  public IProjetAvertissementVersion,
                  public IProjetTablesCorres,
                  public ProjetLibelles,
                  public IProjetModeles,
                  public IProjetChamps {
 public:
  TzrProjet(TzrComponent* aOwner, TzrLogin* aLogin, TzrProjetList* aProjetList, const std::string& aNom,
            const std::string& aCheminKernfold);
  ~TzrProjet() override;

  // ---- Lifetime ----
  // Empties the distributed folders, the connections, the correspondence tables, the users (a
  // lone current user is freed) and the languages, keeping the lists.
  virtual void Vider();
  void Liberer() override;

  // ---- Loading ----
  // Loads the edition's preferences.
  virtual void ChargerPreference() = 0;
  // Whether deleted files go to the trash.
  bool IsSupprimerDansCorbeille() const override = 0;
  // Loads everything: languages, connections and models, warehouse fields, correspondence tables,
  // users and distributed folders. IsEnChargement is set for the time of the call.
  virtual void ChargerTout(TfAccueil* aAccueil, bool aIsChargerAvecUtilisateur, bool aIsAfficherAccueil,
                           const std::string& aCompteurProjet, bool aIsServeurCrypte,
                           const TGererErreurChargement& aGererErreurChargement, bool aIsChargerCorrespondance);
  virtual TzrUtilisateur* GetUtilisateurChargement() const { return FzrUtilisateur; }
  // Reads and writes the settings of the settings ini.
  void ChargerPropriete();
  void EnregistrerPropriete();
  // rKernfoldInaccessible without folder, rKernfoldCorrompu without users document, else rChargeable.
  void VerifierChargeable();
  // Stores the name in the settings ini (Data, Intake and console products; may create the folder).
  bool EnregistrerNom();

  // ---- Users ----
  // A new user or group under aUtilisateurParent (see the users module for the dialog); nullptr
  // when a user created by hand is not confirmed.
  TzrUtilisateur* CreerUtilisateur(bool aIsGroupe, const std::string& aNom, const std::string& aPassword,
                                   const std::string& aEmail, TImportUtilisateurType aImport,
                                   TzrUtilisateur* aUtilisateurParent);
  // Inserts "Admin" first, with the installation's initial password (see MotDePasseAdminInitial).
  TzrUtilisateur* AjouterAdmin();
  // Writes a load error into the project list's error journal for this project.
  void GererErreurImport(TzrComponent* Sender, const std::string& aMessageErreur);

  // ---- Queries ----
  int CountModele() const;
  // The index names of every index-flagged calculated field of every model, in order.
  StringList GetIndexList() const;
  // The text with its "@(...)" formulas evaluated on a temporary model of the first connection;
  // unchanged without "@". Throws the list's std::out_of_range when there is no connection.
  // aTransformer, when set, rewrites each formula's value (escaping for where the text goes).
  std::string InterpreterArobase(const std::string& aTexte,
                                 const std::function<std::string(const std::string&)>& aTransformer = {});
  static bool ClassGetIsRunWin();
  static bool ClassGetIsTacheFond();

  // ---- Registry (class operations over the product's settings keys) ----
  static RootKey ClassGetRootKeyParDefaut();
  static std::unique_ptr<Registry> ClassOuvrirRegistreConnexion(bool aIsRootKeyParDefaut, bool aIsEcriture,
                                                                RootKey aRootKey);
  static std::unique_ptr<Registry> ClassOuvrirRegistreParametre(bool aIsRootKeyParDefaut, bool aIsEcriture,
                                                                RootKey aRootKey);
  static std::unique_ptr<Registry> ClassOuvrirRegistreMiseaJour(bool aIsRootKeyParDefaut, bool aIsEcriture,
                                                                RootKey aRootKey);
  // Makes this project the current one ("zrCheminKernfold").
  void ValiderProjetECDansRegistre() const;
  static void ClassSupprimerProjetECDansRegistre();
  // Removes every entry of this project from "CheminKernfoldList".
  void RetirerProjetDansRegistre() const;

  // ---- Operations whose modules fill them (project files, languages, version control) ----
  // Reads the users document (the local file, or from the server) into a new list; the current
  // user is found again by name. Never raises: a failure keeps the users read so far, goes to the
  // journal in journal mode, and marks the list partial (see IsUtilisateurListComplete). True
  // when the document came from the server or the file exists; without the file, true only for
  // a new project (no model-management document either).
  virtual bool ChargerUtilisateurList(bool aIsJusteNom, bool aIsChargerQueAdmin);
  // Writes the users document: one user's element (aUtilisateurUnique), or only the allowed
  // models, merged into the stored document; else the whole document. To the file through the
  // atomic writer, or to the server. False when the file cannot be written or the server does not
  // answer "OK" (told to the user). Throws ExceptionDetail naming the document, writing nothing,
  // when the save would drop what a partial read left out: a whole save after a failed or
  // names-only read, a full save of a user read by names only, an allowed-model save after a
  // failed read of the model-management document.
  virtual bool SauverUtilisateurList(TzrUtilisateur* aUtilisateurUnique, bool aIsJusteGestionModele = false,
                                     bool aIsJustePropriete = false);
  // The whole document (the renames of models and fields save the users through it).
  bool SauverUtilisateurList() override { return SauverUtilisateurList(nullptr); }
  // Whether the last users read was whole (neither failed nor by names only).
  bool IsUtilisateurListComplete() const { return FUtilisateursLusJusteNom.empty() && !FIsUtilisateurListEchec; }
  // Tells that the user's element has been read in full since (his filters, for instance).
  void SetIsUtilisateurComplet(const TzrUtilisateur* aUtilisateur);
  // Lists the ".cor" files of the correspondence folder (extension exactly ".cor"), by name,
  // each loaded at once when aIsChargerValeur.
  virtual void ChargerTableCorrespondanceList(bool aIsChargerValeur);
  // Reads the distributed folders of the model-management document when it exists; errors are
  // swallowed and mark the list partial (see IsDossierDiffuseListComplete).
  virtual void ChargerDossierDiffuseList();
  // Writes the model-management document; false when the file cannot be written. Throws
  // ExceptionDetail naming the document after a failed read of it.
  bool SauverDossierDiffuseList();
  bool IsDossierDiffuseListComplete() const { return !FIsDossierDiffuseListEchec; }
  // The user attribute names: "LOGIN", then those of section "Attribut" of the settings ini (the
  // local file, or the server's copy).
  void ChargerAttributList();

  // ---- Languages and translatable alert texts ----
  // Reads the languages and the texts' translations: from the settings ini, or from the server.
  virtual void ChargerLangue();
  // Writes them to the settings ini.
  void SauverLangue();
  // "keyword=translations" of every text that has translations, as comma text.
  std::string SerialiserInternationalisation() const;
  void DeserialiserInternationalisation(std::string_view aTexte);
  // The alert title for a field label in a language ("{field}" replaced, trimmed).
  std::string NomAlerteI18N(const std::string& aLibelleChamp, const TzrLangue* aLangue) const;
  // The alert condition of an operator in a language ("{value}", "{value1}", "{value2}" replaced).
  std::string NomOperateurAlerteI18N(const TzrLangue* aLangue, TOperateurAlerte aOperateur,
                                     const std::string& aLibelleValeur1, const std::string& aLibelleValeur2) const;
  // Copies the name and translations of aValeur into the text of the keyword.
  void SetInternationalisation(TI18NType aMotCle, const TzrComponent& aValeur);
  bool GetIsLangueActif() const { return IsLangueActif(); }

  // ---- Correspondence tables (formula language) ----
  std::optional<CorrespondenceTable> GetTableCorres(std::string_view aNom) override;
  // Walks the system folder for leftover ".mine" files and asks, file by file, how to resolve
  // each (edit, global revert, exit). Exit (the headless answer) throws ExceptionDetail naming the
  // file: the load stops, the host goes on.
  virtual void ResoudreConflitSVN();

  // ---- Backups and version control ----
  // Copies the definition files into a dated backup folder and prunes the oldest backups.
  void SauvegarderSource();
  // Whether the folder name starts as a backup of this project does.
  bool IsDossierBackup(const std::string& aDossier) const;
  // What a loading run does before ChargerTout: VerifierChargeable, then for a loadable project
  // ChargerPropriete, SauvegarderSource and the users document by names. False, with nothing read,
  // when the project cannot be loaded (Chargeable tells why).
  bool PreparerChargement();
  // The backup folder name for a time (system folder name, " Backup ", time stamp).
  std::string NomDossierBackup(std::time_t aMoment) const;
  // The version-control commands run the "svn" client without interaction; each is true when svn
  // started (a failing exit is journaled with svn's error output).
  bool SVNUpdate();
  bool SVNCommit();  // asks the message first; false when cancelled
  bool SVNRevert();
  bool SVNEditConflict(const std::string& aFichier);
  bool SVNLog(const std::string& aChemin);
  bool SVNBlame(const std::string& aFichier);
  // The merge program of setting "ProgrammeFusion" (section "SVN" of the settings ini), as a
  // command line; empty when none is set, and then conflicts cannot be edited.
  std::string ProgrammeFusion() const;
  // Renames and deletes a sub-folder of aChemin, through version control when aProjet is under it.
  // The names must be valid file names. False when refused or failed.
  static bool ClassRenommerDossier(TzrLogin* aLogin, IProjetServices* aProjet, const std::string& aChemin,
                                   const std::string& aAncienNom, const std::string& aNouveauNom);
  static bool ClassSupprimerDossier(TzrLogin* aLogin, IProjetServices* aProjet, const std::string& aChemin,
                                    const std::string& aNomDossier);

  // ---- Project server (client side; see project/ProtocoleServeur.h) ----
  // Tells the server which user the client works as (login cTCPIP or cReseauTCPIP).
  void EnvoyerInfoUser(const std::string& aNomUtilisateur);
  // The users document: the local file for a file-share login, else received from the server
  // (decoded, in mode eNormal). A user given asks for his filters; when the whole document is to
  // be saved the record holds only the transfer mode.
  TChargementInfo GetFichierUtilisateurList(const std::string& aUtilisateur, TDemandeUtilisateurList aDemande);
  // The settings ini, the same way.
  TChargementInfo GetFichierIntakeIni();
  // One user's element of the users document from the server, for the one-user load of his
  // allowed models (login cTCPIP only). Throws ExceptionDetail with the text to show.
  TChargementInfo GetDossierEtChampInterdit(const std::string& aUtilisateur);

  // ---- Project server (server side) ----
  // Serves one client connection: its transport, the transfer mode and whether the client reads
  // the transfer-mode line.
  void SetServer(ITransport* aThreadServeur, TEnvoiType aEnvoiType, bool aIsAccepteCryptedCompressed);
  // Sends a project file to the served client: the transfer-mode line first when the client
  // reads it, then the document as ClassEnvoyerStreamServerXML.
  void EnvoyerStreamServerXML(const std::string& aFichier, bool aIsCrypte, bool aIsTailleString,
                              bool aIsCompatible5704, bool aIsUnicode, int aTemporisationEnvoiFichier,
                              const std::string& aUtilisateurUnique);
  // Sends a file as an XML document: after the delay (seconds), loaded, stripped of "Generation"
  // and "T3" for older clients, filtered to one user's element when one is named, coded by the
  // mode when aIsCrypte, preceded by its size (a decimal line, or 8 bytes in network order, 4 for
  // the ANSI enciphered form). A missing file is sent empty.
  static void ClassEnvoyerStreamServerXML(ITransport* aThread, TEnvoiType aEnvoiType, const std::string& aFichier,
                                          bool aIsCrypte, bool aIsTailleString, bool aIsCompatible5704,
                                          bool aIsUnicode, bool aIsProjetUnicode, int aTemporisationEnvoiFichier,
                                          const std::string& aUtilisateurUnique);

  // ---- IProjetServices ----
  std::string CheminKernfold() const override { return GetCheminKernfold(); }
  bool GetIsSVN() const override { return FIsSVN; }
  bool SVNAdd(const std::string& aFichier) override;
  bool SVNDelete(const std::string& aFichier) override;
  bool GetIsUnicodePropriete() override;
  void EnvoyerMessageServer(const std::string& aMessage) override;
  TzrConnexion* zrConnDW() const override { return FzrConnDW; }
  const IUtilisateur* zrUtilisateur() const override;

  // ---- IProjetModeles and IProjetChamps (project/ProjetModeles.cpp) ----
  void SetIsSuppressionModeleEC(bool aValeur) override { FIsSuppressionModeleEC = aValeur; }
  bool IsSuppressionModeleEC() const override { return FIsSuppressionModeleEC; }
  bool GetIsSauverUtilisateurList() const override { return FIsSauverUtilisateurList; }
  void SetIsSauverUtilisateurList(bool aValeur) override { FIsSauverUtilisateurList = aValeur; }
  bool IsProjetData() const override;
  bool IsEnChargement() const override { return FIsEnChargement; }
  void ChargerDossierDiffuseEtUtilisateur() override;
  // Distributed folders and allowed models of the project's folders and users (a project holding
  // its user alone changes that user's entries). SauverUtilisateurModeles saves the users' allowed
  // models only.
  bool IsModeleDiffuse(const TzrModele* aModele) const override;
  bool RetirerModeleDesDossiersDiffuses(const TzrModele* aModele) override;
  bool SauverDossierDiffuse() override;
  void SauverUtilisateurModeles() override;
  void SupprimerModeleAutorise(const TzrModele* aModele) override;
  // Renames: the users are read in full first (unless the project is loading, when the users in
  // memory are the ones to change and the save waits for the load: GetIsSauverUtilisateurList),
  // every user's filters follow, then the users are saved. A project that holds its user alone
  // changes that user and saves nothing.
  void RenommerModeleDansFiltresUtilisateurs(const std::string& aAncienNomArbre,
                                             const std::string& aNouveauNomArbre) override;
  void RenommerChampDansFiltresUtilisateurs(const std::string& aNomArbreModele, const std::string& aAncienNomSQL,
                                            const std::string& aNouveauNomSQL) override;
  bool IsNomSQLConserved() const override;
  bool HasUtilisateurList() const override { return FzrUtilisateurList != nullptr; }
  // Reads the users again in full, keeping the current user by name.
  void ChargerUtilisateurList() override;
  std::vector<IUtilisateurChamps*> UtilisateursChamps() override;

  // ---- IProjetAvertissementVersion ----
  bool GetIsAvertissementVersionModeleDejaFait() const override { return FIsAvertissementVersionModeleDejaFait; }
  void SetIsAvertissementVersionModeleDejaFait(bool aValeur) override {
    FIsAvertissementVersionModeleDejaFait = aValeur;
  }

  // ---- Properties ----
  TzrLogin* zrLogin() const { return FzrLogin; }
  TzrProjetList* ProjetList() const { return FProjetList; }
  bool IsServer() const { return FIsServer; }
  bool IsClientAccepteCryptedCompressed() const { return FIsClientAccepteCryptedCompressed; }
  TEnvoiType EnvoiType() const { return FEnvoiType; }
  TzrConnexionList& zrConnSourceList() const { return *FzrConnSourceList; }
  void SetzrConnDW(TzrConnexion* aConnexion) { FzrConnDW = aConnexion; }
  TzrUtilisateurList* zrUtilisateurList() const { return FzrUtilisateurList.get(); }
  TzrUtilisateur* GetzrUtilisateur() const { return FzrUtilisateur; }
  void SetzrUtilisateur(TzrUtilisateur* aUtilisateur) { FzrUtilisateur = aUtilisateur; }
  TzrTableCorresList* zrTableCorresList() const { return FzrTableCorresList.get(); }
  TzrDossierDiffuseList* zrDossierDiffuseList() const { return FzrDossierDiffuseList.get(); }
  TzrGestionPassword& zrGestionPassword() const { return *FzrGestionPassword; }
  TzrLangueList& zrLangueList() const { return *FzrLangueList; }
  bool IsLangueActif() const;
  bool IsETL = false;
  bool GetIsEnChargement() const { return FIsEnChargement; }
  void SetIsEnChargement(bool aValeur) { FIsEnChargement = aValeur; }
  TAffichageModeleType AffichageModele = amArborescence;
  TDiffusionModeleChampType DiffusionModele = dDemander;
  TDiffusionModeleChampType DiffusionChamp = dDemander;
  bool IsSauvegardeAutomatique = false;
  const std::string& DossierSauvegarde() const { return FDossierSauvegarde; }
  // Adds the final separator.
  void SetDossierSauvegarde(const std::string& aDossier);
  int CountSauvegarde = 0;
  void SetIsSVN(bool aValeur) { FIsSVN = aValeur; }
  bool IsUnicode() const { return FIsUnicode; }
  void SetIsUnicode(bool aValeur) { FIsUnicode = aValeur; }
  bool IsAutoriserPostCenter = false;
  TKernfoldChargeableType Chargeable = rChargeable;
  StringList& AttributList() { return FAttributList; }
  const StringList& AttributList() const { return FAttributList; }
  bool IsGenererJournalCSV = false;
  bool IsGenererJournalRequete = false;
  // The translatable texts, one per keyword.
  TzrComponent* GetInternationalisation(TI18NType aMotCle) const override;

  // ---- Services of the layers above the project ----
  // An object a higher layer keeps with the project, such as its adapter over the project to an
  // interface the project cannot see: made by aCreer on the first call for aCle, then the same one
  // until the project is freed with it. Safe from several threads.
  class IServiceAttache {
   public:
    virtual ~IServiceAttache() = default;
  };
  IServiceAttache& ServiceAttache(std::string_view aCle,
                                  const std::function<std::unique_ptr<IServiceAttache>()>& aCreer);

  // ---- Project server (server side): documents coded ahead of their turn ----
  // The served client's transport (nullptr when not serving).
  ITransport* ThreadServeur() const { return FThreadServeur; }
  // Sends a document as EnvoyerStreamServerXML does, its bytes already made by PreparerStreamXML
  // (ProtocoleServeur.h) with this project's transfer mode and Unicode setting.
  void EnvoyerStreamServerPrepare(std::string_view aOctets, bool aIsUnicode, int aTemporisationEnvoiFichier);
  // The users document read as ChargerUtilisateurList (names only), keeping the elements named
  // aNom (case ignored, as the list's look-up by name) and the groups above them; the others are
  // left out and the list marked partial, as after an admin-only read. What a served
  // connection-list load needs of its user, without building every other one.
  bool ChargerUtilisateurSeul(const std::string& aNom);

 protected:
  // Extra settings of the settings ini, section "Configuration".
  virtual void ChargerProprieteComplementaire(const SettingsIni& aIni);
  virtual void EnregistrerProprieteComplementaire(SettingsIni& aIni) const;
  // Runs the connection-list loader (connections, their models and in one-user mode the user).
  virtual void ChargerConnexionList(const std::string& aCompteurProjet, bool aIsChargerAvecUtilisateur,
                                    bool aIsServeurCrypte, const TGererErreurChargement& aGererErreurChargement,
                                    const TLoadingModele& aLoadingModele);
  // Step 13 of ChargerTout: users and distributed folders.
  void ChargerUtilisateurEtDossierDiffuse(bool aIsChargerAvecUtilisateur, bool aIsServeurCrypte);
  // The login's client, connected, with the login proved for this project in secured mode.
  TzrClientTCP& ClientServeur();

 private:
  // Both run their own exchange with the project server over the project's client.
  friend class TzrChargerConnexionList;
  friend class TzrDossier;
  void LibererUtilisateurs();
  // The default wording of the 30 translatable texts, in the interface language in force.
  void InitialiserInternationalisation();

  TzrLogin* FzrLogin;
  TzrProjetList* FProjetList;
  std::unique_ptr<TzrGestionPassword> FzrGestionPassword;
  std::unique_ptr<TzrLangueList> FzrLangueList;
  bool FIsServer = false;
  bool FIsUnicodeCharged = false;
  TEnvoiType FEnvoiType = eCrypted;
  bool FIsClientAccepteCryptedCompressed = false;
  ITransport* FThreadServeur = nullptr;
  std::unique_ptr<TzrConnexionList> FzrConnSourceList;
  TzrConnexion* FzrConnDW = nullptr;
  std::unique_ptr<TzrUtilisateurList> FzrUtilisateurList;
  TzrUtilisateur* FzrUtilisateur = nullptr;
  std::unique_ptr<TzrTableCorresList> FzrTableCorresList;
  std::unique_ptr<TzrDossierDiffuseList> FzrDossierDiffuseList;
  bool FIsEnChargement = false;
  bool FIsSuppressionModeleEC = false;
  bool FIsSauverUtilisateurList = false;
  bool FIsAvertissementVersionModeleDejaFait = false;
  std::string FDossierSauvegarde;
  bool FIsSVN = false;
  bool FIsUnicode = false;
  std::array<std::unique_ptr<TzrComponent>, NombreIdentifiants<TI18NType>()> FInternationalisationArray{};
  StringList FAttributList;
  // What the last reads of the users and model-management documents left out.
  std::set<const TzrUtilisateur*> FUtilisateursLusJusteNom;
  // ChargerUtilisateurList keeping only the elements whose name aGarder accepts, when given.
  bool ChargerUtilisateurListPour(bool aIsJusteNom, const std::function<bool(std::string_view)>& aGarder);
  bool FIsUtilisateurListEchec = false;
  bool FIsDossierDiffuseListEchec = false;
  // The transfer mode of the last users document received for a save.
  TEnvoiType FEnvoiTypeUtilisateurList = eNormal;
  std::mutex FServicesAttachesMutex;
  std::map<std::string, std::unique_ptr<IServiceAttache>, std::less<>> FServicesAttaches;
};

// The initial password of "Admin" in a new project: the installation setting "MotDePasseAdmin"
// (text) under the product's parameter key, machine hive then current user's; empty (the
// historical default) when neither has it.
std::string MotDePasseAdminInitial();

}  // namespace vantelo
