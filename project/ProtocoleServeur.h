#pragma once
// The exchanges of the project-server line protocol: the client's commands for the project's
// properties, its users document and its settings ini, and the server's sending of documents.
//
// Conventions: command and reply words are enciphered with the text cipher's ANSI form, names and
// data lines with its Unicode form; every line ends with CR LF. Replies that are no whole line,
// sizes above the bound and documents that do not decode are errors, never partial documents.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "connectivity/ConnexionDocument.h"
#include "core/EnvoiType.h"
#include "project/ClientTCP.h"

namespace vantelo {

// What the client wants of the users document.
enum class TDemandeUtilisateurList { Lecture, SauverGestionComplete, SauverPartie };

// ---- Client side ----

// "IsProjetUnicode": whether the project's files are Unicode.
bool DemanderIsProjetUnicode(TzrClientTCP& aClient, const std::string& aProjet, const std::string& aNomServeur);
// "UserProjet_CC": tells the server which user the client works as.
void DemanderInfoUser(TzrClientTCP& aClient, const std::string& aProjet, const std::string& aUtilisateur,
                      const std::string& aNomServeur);
// The users document, by the command the request calls for ("ChargerFiltre_CC" with a user).
// When the whole document is to be saved nothing more than the transfer mode is read: the
// record then holds no stream, only the mode for the sending that follows.
// aModeRecu, when given, receives the transfer mode the server announced (the mode a save sends
// the document back in).
TChargementInfo DemanderFichierUtilisateurList(TzrClientTCP& aClient, const std::string& aProjet,
                                               const std::string& aUtilisateur, TDemandeUtilisateurList aDemande,
                                               bool aIsProjetUnicode, const std::string& aNomServeur,
                                               TEnvoiType* aModeRecu = nullptr);
// The users document sent back after DemanderFichierUtilisateurList for a save: its size (8
// bytes, network order), the coded document, then the server's reply word (deciphered; empty when
// none came).
std::string EnvoyerUtilisateurList(TzrClientTCP& aClient, std::string_view aDocumentCode);
// "ChargerIntakeIni_CC": the project's settings ini.
TChargementInfo DemanderFichierIntakeIni(TzrClientTCP& aClient, const std::string& aProjet,
                                         const std::string& aNomServeur);
// "ChargerDossierEtChampInterditProjet_CC": one user's element of the users document, for the
// one-user load of his allowed models. Throws ExceptionDetail with the text to show when the server
// does not answer, does not know the project or the user, or answers anything else.
TChargementInfo DemanderDossierEtChampInterdit(TzrClientTCP& aClient, const std::string& aProjet,
                                               const std::string& aUtilisateur, bool aIsProjetUnicode,
                                               const std::string& aNomServeur);
// The document of a received record, decoded by its mode; throws ExceptionDetail when it does
// not decode.
std::string DecoderDocumentRecu(const TChargementInfo& aInfo, bool aIsUtf8);

// ---- Server side ----

// Writes a line with CR LF.
void EcrireLigneServeur(ITransport& aTransport, std::string_view aLigne);

// Sends a project file as the client asked for it (see TzrProjet::ClassEnvoyerStreamServerXML).
void EnvoyerStreamXML(ITransport& aTransport, TEnvoiType aEnvoiType, const std::string& aFichier, bool aIsCrypte,
                      bool aIsTailleString, bool aIsCompatible5704, bool aIsUnicode, bool aIsProjetUnicode,
                      int aTemporisationEnvoiFichier, const std::string& aUtilisateurUnique);
// The bytes EnvoyerStreamXML writes after its pause: the size, then the document read and coded.
// Reads files and shared settings only, so it may run on any thread. Throws as EnvoyerStreamXML.
std::string PreparerStreamXML(TEnvoiType aEnvoiType, const std::string& aFichier, bool aIsCrypte, bool aIsTailleString,
                              bool aIsCompatible5704, bool aIsUnicode, bool aIsProjetUnicode,
                              const std::string& aUtilisateurUnique);

// Whether a user may write the received users document over the stored one. An administrator
// ("Admin") or a user with the user-management right may write anything; a user with the
// model-management right may change allowed models ("TzrModeleAutoriseList") only; anyone may
// change his own element, but neither his rights, his group flag, his parent nor his allowed
// models there. Entries are matched by their "Nom"; the user's rights are those of the stored
// document. A received document that does not parse is refused.
bool IsEcritureUtilisateurListPermise(const std::string& aDocumentStocke, const std::string& aDocumentRecu,
                                      const std::string& aUtilisateur);

// The server's side of a users-document write, once the command's own lines are exchanged: reads
// the size (8 bytes, network order) and the document coded in aEnvoiType, decodes it, checks
// the writer's rights when aUtilisateur is given (secured mode; compatible mode checks nobody),
// replaces aFichier through the atomic writer and answers "OK", or "ErreurEcritureUserList" when
// the document does not decode, the write is not permitted or the file cannot be written (ANSI
// enciphered). Transport errors are raised.
void RecevoirUtilisateurList(LecteurCanal& aLecteur, ITransport& aTransport, TEnvoiType aEnvoiType,
                             bool aIsProjetUnicode, const std::string& aFichier, const std::string* aUtilisateur);

// What the server knows of one client connection in secured mode: the projects whose login the
// client proved, and the user it proved for each. The server serves a project only once proved.
class TzrSessionServeur {
 public:
  // Checks a login: the project, the user and his clear password.
  using TVerifierLogin =
      std::function<bool(const std::string& aProjet, const std::string& aUtilisateur, const std::string& aMotDePasse)>;

  // Handles the "PreuveLogin" exchange whose command line was just read: reads the project, the
  // user and the password, asks aVerifier and answers "LoginAccepte" or "LoginRefuse" (ANSI
  // enciphered). The password is not kept. Returns whether the login was accepted.
  bool TraiterPreuveLogin(LecteurCanal& aLecteur, ITransport& aTransport, const TVerifierLogin& aVerifier);
  bool IsProuve(const std::string& aProjet) const { return FUtilisateurs.count(aProjet) != 0; }
  // The user proved for the project; empty when none.
  std::string Utilisateur(const std::string& aProjet) const;

 private:
  std::map<std::string, std::string> FUtilisateurs;
};

}  // namespace vantelo
