#pragma once
// A distribution (TzrDiffusion): how one workbook of reports is refreshed and delivered to its
// recipients (output formats, channels, e-mail texts, FTP settings, alert cell, frequency), kept
// as one XML document "<name>.dff" in the distribution folder of its messenger project or in one
// of that folder's sub-folders. The name and the sub-folder come from the document's place.
//
// Every setter stores a changed value only and then marks the distribution modified; a save that
// succeeds clears the mark. The document keeps elements this version does not know and writes
// them back.

#include <atomic>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/Component.h"
#include "core/Constants.h"
#include "core/StringList.h"
#include "distribution/DestinataireOwner.h"

namespace vantelo {

VT_STORED_ENUM(TIdFTPTransferType, ftASCII, ftBinary);

class TzrProjetMessenger;
class TzrLogin;
class TzrTableur;
class ClientFTP;

// How the values put in place of placeholders are written: as they are, HTML-escaped (the HTML
// body), or as one path component (file and folder names: "/" and "\" become "_", and a value
// "." or ".." is refused).
enum class TFormeValeur { Texte, HTML, NomFichier };

// A step of a long operation: the object working and the step's text.
using TExecuter = std::function<void(TzrComponent* Sender, const std::string& Etat)>;
// The events of the distribution's FTP transfers: start (reading or writing, total bytes),
// progress (bytes so far) and status text.
using TFTPWorkBegin = std::function<void(TzrComponent* Sender, bool aIsEcriture, std::int64_t aTotal)>;
using TFTPWork = std::function<void(TzrComponent* Sender, bool aIsEcriture, std::int64_t aCount)>;
using TFTPStatus = std::function<void(TzrComponent* Sender, const std::string& aTexte)>;

class TzrDiffusion : public TzrDestinataireOwner {
 public:
  explicit TzrDiffusion(TzrComponent* aOwner);
  TzrDiffusion(TzrComponent* aOwner, TzrList* aList, const std::string& aNom);
  ~TzrDiffusion() override;

  // ---- Name and place ----
  // Renames the document on disk first: a name that is not a valid file name, a document of that
  // name already in the folder, or a failed rename throws ExceptionDetail and keeps the old name.
  // A distribution never saved takes the name alone (unless a document already has it).
  void SetNom(const std::string& Value) override;
  const std::string& NomDossier() const { return FNomDossier; }
  // Empty for the top level; otherwise a valid file name (ExceptionDetail otherwise).
  void SetNomDossier(const std::string& Value);
  // The base setter, and the distribution becomes modified when the owner changes.
  void SetProprietaire(const std::string& Value) override;

  // The distribution folder, the sub-folder when there is one, then aNouveauNom (else Nom) + ".dff"
  // (or the extension in the letter case of the document it was loaded from).
  std::string GetFichierDiffusion(const std::string& aNouveauNom = {}) const;
  // CheminSource when it holds a folder separator, else the document's folder + CheminSource.
  std::string GetCheminCompletSource() const;
  std::string CheminCompletSource() const { return GetCheminCompletSource(); }

  // ---- Document ----
  // Reads a ".dff" document (see the file's comment). A document that does not parse throws
  // ExceptionDetail naming the file; missing recipients are reported once through
  // aGererErreurChargement (else a message), then dropped, and leave the distribution modified.
  // Elements this version does not know are reported the same way and kept for Sauver.
  void Charger(const std::string& aFichier, const TGererErreurChargement& aGererErreurChargement,
               const std::string& aNom, const std::string& aNomDossier);
  // Writes the document at GetFichierDiffusion through the atomic writer; false after the
  // read-only-file message, the distribution then staying modified.
  bool Sauver();
  // The document Sauver writes, for callers that keep it elsewhere.
  void Ecrire(pugi::xml_document& aDocument) const;

  // ---- Operations ----
  // The document goes to the trash, then the object is freed.
  void Supprimer() override;
  // A new distribution for aNouvelOwner named aNom with this one's settings and recipients.
  TzrComponent* Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const override;
  // Whether a run can deliver anything: a source, an output, a channel and a recipient.
  bool IsExecutable() const;
  // 1 + one per FTP, e-mail and network-folder channel chosen.
  int CountEtape() const;
  // Replaces the body lines by the comma text when it differs.
  void SetCorpsEmailCommaText(const std::string& aTexte);
  // Makes aDestinataire the current recipient and the owning project's current user.
  void ActiverDestinataire(TzrUtilisateur* aDestinataire);
  TzrUtilisateur* DestinataireActif() const { return FDestinataireActif; }

  // ---- Names and placeholders ----
  // aTexte with its "@(...)" formulas evaluated (InterpreterArobase of the project), then "{user}"
  // (aDestinataire's name, lower case with aIsMinuscule), "{date}" (YYYYMMDD), "{time}" (HHMMSS),
  // "{year}", "{month}", "{week}" (ISO 8601), "{weekofmonth}" (weeks from Monday; days before the
  // month's first Thursday belong to the previous month's last week), "{day}", each in any case,
  // then "{attr:<name>}" for every project attribute but "LOGIN". Values take aForme. Throws
  // ExceptionDetail when a value cannot be a path component for TFormeValeur::NomFichier.
  std::string RemplacerVariables(const std::string& aTexte, TzrUtilisateur* aDestinataire, bool aIsMinuscule,
                                 TFormeValeur aForme = TFormeValeur::Texte);
  // The file name of one output: the portal, destination or FTP pattern with its extension, in
  // its folder (portal network folder, temporary folder or destination folder; none for FTP
  // names), "{file}" replaced by the source's name and the placeholders expanded for the current
  // recipient.
  std::string NomFichierExport(bool aIsDestination, bool aIsCenter, bool aIsEmail, TFormatExportType aFormat);
  // The moment the date placeholders show; unset: now.
  std::optional<double> MomentVariables;

  // ---- Delivery ----
  // Sends the current recipient's message (subject and body with their placeholders, plain and
  // HTML alternatives, aFichier attached once when IsJoindreFichier and an output is chosen)
  // through the messenger project's SMTP account. Throws ExceptionDetail ("Diffusion <Nom>", and
  // ", <connection problem>" when the server dropped the connection) with the failure as detail;
  // an address that is not exactly one e-mail address is refused the same way.
  void EnvoyerEmail(const std::string& aFichier) { EnvoyerEmail(std::vector<std::string>{aFichier}); }
  // The same with every produced output attached, each once (several output flags).
  void EnvoyerEmail(const std::vector<std::string>& aFichiers);
  // Uploads the current recipient's output: the portal's FTP settings and folder with aIsCenter,
  // else the distribution's. Old files are deleted first (a refusal is only shown), then the
  // outputs chosen are uploaded; an HTML page takes its companion folder (the first local
  // directory named aFichierLocalHTML + anything) along. Throws ExceptionDetail on failure.
  void EnvoyerFTP(const std::string& aFichierLocal, const std::string& aFichierDistant, bool aIsCenter,
                  const std::string& aFichierLocalHTML);
  // Tries the FTP settings and shows the outcome (the login reply as detail); never throws for a
  // failed connection.
  void TesterFTP(const std::string& aServeurFTP, const std::string& aUserFTP, const std::string& aMotDePasseFTP,
                 int aPortFTP, TIdFTPTransferType aTransfertTypeFTP);
  // The sub-folders of aDossierRacine (folder + name; "./" first for the root of a server that
  // does not describe itself as Windows). Failures propagate.
  void GetDossierFTPList(const std::string& aDossierRacine, const std::string& aServeurFTP,
                         const std::string& aUserFTP, const std::string& aMotDePasseFTP, int aPortFTP,
                         TIdFTPTransferType aTransfertTypeFTP, StringList& aList);
  // Marks the run cancelled and stops the running transfer or send.
  void Annuler();
  // Whether Annuler was called since the last delivery began.
  bool IsAnnule() const { return FAnnule; }

  // ---- Run ----
  // Refreshes the workbook for every recipient under his own rights and filters (recipients that
  // would see the same data share one refresh) and delivers the chosen outputs. False when some
  // recipient's e-mail address was not valid (aMessage then lists them, after any alert text). An
  // export, FTP or SMTP failure raises once its recipient is cleaned up, naming the recipient, with
  // those left without delivery in the detail. The project's current user is given back on every
  // way out; one run at a time uses the temporary folder.
  bool Executer(std::string& aMessage);
  // Whether the alert cell of the workbook fires; aMessage receives the alert text.
  bool IsAlerteActived(TzrTableur& aTableur, std::string& aMessage);
  // Whether aB may be served from aA's refresh: never when a report filters on attributes, else
  // along the group tree when both see the same rows, fields, models and language.
  bool IsDestinataireEquivalent(TzrUtilisateur* aA, TzrUtilisateur* aB) const;
  // The paths of one output format for the current recipient.
  void CalculerNomsFichiers(TFormatExportType aFormat);
  // Empties the temporary folder (files only) unless a network or portal copy is made.
  void SupprimerDonneesTemporaires();
  // The paths of the current format (see CalculerNomsFichiers).
  struct TNomsFichiers {
    std::string Destination, NomFTP, NomFTPHTML, Center, NomFTPCenter, NomFTPHTMLCenter, Email;
  };
  const TNomsFichiers& NomsFichiers() const { return FNoms; }

  // ---- Properties ----
  bool IsModified = false;
  TzrUtilisateur* zrUtilisateurEC = nullptr;
  TExecuter OnExecuter;
  TFTPWorkBegin OnFTPWorkBegin;
  TFTPWork OnFTPWork;
  TFTPStatus OnFTPStatus;

  const std::string& CheminSource() const { return FCheminSource; }
  void SetCheminSource(const std::string& Value) { Changer(FCheminSource, Value); }
  TFrequenceMAJType FrequenceMAJ() const { return FFrequenceMAJ; }
  void SetFrequenceMAJ(TFrequenceMAJType Value) { Changer(FFrequenceMAJ, Value); }
  double DateMAJ() const { return FDateMAJ; }
  // Stored (time part included) only when the day differs from the current one.
  void SetDateMAJ(double Value);
  bool HasAlerte() const { return FHasAlerte; }
  void SetHasAlerte(bool Value) { Changer(FHasAlerte, Value); }
  const std::string& DossierDestination() const { return FDossierDestination; }
  // A final "/" is added unless the value ends with a separator ("/" or a stored "\").
  void SetDossierDestination(const std::string& Value);
  const std::string& FichierDestination() const { return FFichierDestination; }
  void SetFichierDestination(const std::string& Value) { Changer(FFichierDestination, Value); }
  bool IsTableur() const { return FIsTableur; }
  void SetIsTableur(bool Value) { Changer(FIsTableur, Value); }
  bool IsTableurVide() const { return FIsTableurVide; }
  void SetIsTableurVide(bool Value) { Changer(FIsTableurVide, Value); }
  bool IsHTML() const { return FIsHTML; }
  void SetIsHTML(bool Value) { Changer(FIsHTML, Value); }
  bool IsPDF() const { return FIsPDF; }
  void SetIsPDF(bool Value) { Changer(FIsPDF, Value); }
  bool IsCSV() const { return FIsCSV; }
  void SetIsCSV(bool Value) { Changer(FIsCSV, Value); }
  bool IsMHT() const { return FIsMHT; }
  void SetIsMHT(bool Value) { Changer(FIsMHT, Value); }
  bool IsReseauLocal() const { return FIsReseauLocal; }
  void SetIsReseauLocal(bool Value) { Changer(FIsReseauLocal, Value); }
  bool IsEmail() const { return FIsEmail; }
  void SetIsEmail(bool Value) { Changer(FIsEmail, Value); }
  const std::string& SujetEmail() const { return FSujetEmail; }
  void SetSujetEmail(const std::string& Value) { Changer(FSujetEmail, Value); }
  bool IsJoindreFichier() const { return FIsJoindreFichier; }
  void SetIsJoindreFichier(bool Value) { Changer(FIsJoindreFichier, Value); }
  const StringList& CorpsEmail() const { return FCorpsEmail; }
  bool IsFTP() const { return FIsFTP; }
  void SetIsFTP(bool Value) { Changer(FIsFTP, Value); }
  bool IsCenter() const { return FIsCenter; }
  void SetIsCenter(bool Value) { Changer(FIsCenter, Value); }
  const std::string& FichierCenter() const { return FFichierCenter; }
  void SetFichierCenter(const std::string& Value) { Changer(FFichierCenter, Value); }
  const std::string& FeuilleAlerte() const { return FFeuilleAlerte; }
  void SetFeuilleAlerte(const std::string& Value) { Changer(FFeuilleAlerte, Value); }
  const std::string& CelluleAlerte() const { return FCelluleAlerte; }
  void SetCelluleAlerte(const std::string& Value) { Changer(FCelluleAlerte, Value); }
  const std::string& ServeurFTP() const { return FServeurFTP; }
  void SetServeurFTP(const std::string& Value) { Changer(FServeurFTP, Value); }
  // Kept as read, whatever its range: a port outside 1..65535 is refused when a transfer uses it.
  int PortFTP() const { return FPortFTP; }
  void SetPortFTP(int Value) { Changer(FPortFTP, Value); }
  TIdFTPTransferType TransfertTypeFTP() const { return FTransfertTypeFTP; }
  void SetTransfertTypeFTP(TIdFTPTransferType Value) { Changer(FTransfertTypeFTP, Value); }
  const std::string& UserFTP() const { return FUserFTP; }
  void SetUserFTP(const std::string& Value) { Changer(FUserFTP, Value); }
  const std::string& MotDePasseFTP() const { return FMotDePasseFTP; }
  void SetMotDePasseFTP(const std::string& Value) { Changer(FMotDePasseFTP, Value); }
  const std::string& DossierFTP() const { return FDossierFTP; }
  // A final "/" is added unless present (so an empty value becomes "/").
  void SetDossierFTP(const std::string& Value);
  const std::string& FichierFTP() const { return FFichierFTP; }
  void SetFichierFTP(const std::string& Value) { Changer(FFichierFTP, Value); }
  int Temporisation() const { return FTemporisation; }
  void SetTemporisation(int Value) { Changer(FTemporisation, Value); }

  // The messenger project that owns the distribution, or nullptr.
  TzrProjetMessenger* ProjetMessenger() const;

 private:
  template <typename T>
  void Changer(T& aChamp, const T& aValeur) {
    if (aChamp == aValeur) return;
    aChamp = aValeur;
    IsModified = true;
  }

  std::string FNomDossier;
  std::string FCheminSource;
  TFrequenceMAJType FFrequenceMAJ = fAucune;
  double FDateMAJ = 0;
  bool FHasAlerte = false;
  std::string FDossierDestination = "/";
  std::string FFichierDestination = "{file}";
  bool FIsTableur = true;
  bool FIsTableurVide = false;
  bool FIsHTML = false;
  bool FIsPDF = false;
  bool FIsCSV = false;
  bool FIsMHT = false;
  bool FIsReseauLocal = false;
  bool FIsEmail = false;
  std::string FSujetEmail;
  bool FIsJoindreFichier = true;
  StringList FCorpsEmail;
  bool FIsFTP = false;
  bool FIsCenter = false;
  std::string FFichierCenter = "{file}";
  std::string FFeuilleAlerte;
  std::string FCelluleAlerte;
  std::string FServeurFTP;
  int FPortFTP = 21;
  TIdFTPTransferType FTransfertTypeFTP = ftASCII;
  std::string FUserFTP;
  std::string FMotDePasseFTP;
  std::string FDossierFTP;
  std::string FFichierFTP = "{file}";
  int FTemporisation = 0;
  TzrUtilisateur* FDestinataireActif = nullptr;
  // Documents of a folder load whatever the letter case of their extension: they are saved and
  // renamed under that same extension, never beside themselves.
  std::string FExtension = ".dff";
  // Child elements of the document this version does not know, written back by Sauver.
  std::unique_ptr<pugi::xml_document> FElementsInconnus;
  // The distribution's one FTP client, and the cancel mark of the running send.
  std::unique_ptr<ClientFTP> FClientFTP;
  std::atomic<bool> FAnnule{false};
  // Run state (Executer).
  void TraiterDestinataire(TzrUtilisateur* aDestinataire, bool aIsPremier);
  void MettreAJourEtDiffuser(bool aIsPremier);
  void ExporterFichier(const std::string& aChemin, TFormatExportType aFormat);
  void OuvrirClasseur();
  void FermerClasseur();
  void Etape(const std::string& aEtat);
  bool IsAttributDansClasseur();
  std::unique_ptr<TzrTableur> FTableur;
  bool FIsAttribut = false;
  bool FIsEchecLivraison = false;
  std::string* FMessage = nullptr;
  TNomsFichiers FNoms;
};

class TzrDiffusionList : public TzrList {
 public:
  // Throws std::bad_cast when the item is not a distribution.
  TzrDiffusion* GetItem(std::size_t aIndex) const;
  // By name without regard to case, other than aDiffusionExclue.
  TzrDiffusion* GetByNom(std::string_view aNom, const TzrDiffusion* aDiffusionExclue = nullptr) const;
  // "Folder/Name" (or a bare name for the top level) without regard to case; else GetByNom of the
  // whole text.
  TzrDiffusion* GetByNomEtDossier(std::string_view aNomEtDossier) const;
  bool HasModified() const;
  bool HasExportPDF() const;
  // Appends the distributions due now by their frequency and executable, in list order.
  void RemplirDiffusionADiffuser(std::vector<TzrDiffusion*>& aDiffusionList) const;
  // The same for a given moment (a date-time number).
  void RemplirDiffusionADiffuser(std::vector<TzrDiffusion*>& aDiffusionList, double aMaintenant) const;
  // Opens the project's options document when it exists, and reads nothing from it: a document
  // that does not parse throws ExceptionDetail naming it.
  void ChargerOption(const TzrProjetMessenger& aProjet) const;
  // Connects to the SMTP server (and logs in with aIsAuthentification) without sending: true and
  // the success text, or false and what failed in msg.
  static bool ClassTesterConnexion(std::string& msg, const std::string& aSMTP, const std::string& aUtilisateur,
                                   const std::string& aMdp, int aPort, bool aIsAuthentification, bool aIsTLS);
  std::string NomParDefaut(const std::type_info* aClass) const override;
};

}  // namespace vantelo
