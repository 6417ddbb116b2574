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

#include <pugixml.hpp>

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
// aLecteur, when given, names the proved user who reads the users document aFichier: unless he
// is "Admin" or holds the user-management right, every other entry loses its passwords, its
// password history and its lockout counters on the way (names, groups, rights and the rest stay).
void EnvoyerStreamXML(ITransport& aTransport, TEnvoiType aEnvoiType, const std::string& aFichier, bool aIsCrypte,
                      bool aIsTailleString, bool aIsCompatible5704, bool aIsUnicode, bool aIsProjetUnicode,
                      int aTemporisationEnvoiFichier, const std::string& aUtilisateurUnique,
                      const std::string* aLecteur = nullptr);
// The bytes EnvoyerStreamXML writes after its pause: the size, then the document read and coded.
// Reads files and shared settings only, so it may run on any thread. Throws as EnvoyerStreamXML.
std::string PreparerStreamXML(TEnvoiType aEnvoiType, const std::string& aFichier, bool aIsCrypte, bool aIsTailleString,
                              bool aIsCompatible5704, bool aIsUnicode, bool aIsProjetUnicode,
                              const std::string& aUtilisateurUnique, const std::string* aLecteur = nullptr);

// The server's answer to a read of the users document ("ChargerNomUtilisateurListProjet_CC",
// "ChargerNomUtilisateurListSauver_CC", "ChargerFiltre_CC" with aUtilisateurUnique): the
// transfer-mode line (Unicode enciphered), then the document with a size line, as
// TzrProjet::EnvoyerStreamServerXML sends it, read for aLecteur as EnvoyerStreamXML says (the
// proved user in secured mode; nullptr in compatible mode, which sends the document whole).
void EnvoyerUtilisateurListServeur(ITransport& aTransport, TEnvoiType aEnvoiType, const std::string& aFichier,
                                   bool aIsProjetUnicode, const std::string& aUtilisateurUnique,
                                   const std::string* aLecteur);

// The first name that a users document's root gives to two entries, letter case ignored; empty
// when every name is unique. Such a document is refused whole, read or written: the entry that
// counts would depend on who looks.
std::string NomUtilisateurRepete(const pugi::xml_node& aRacine);

// Whether a user may write the received users document over the stored one. An administrator
// ("Admin") or a user with the user-management right may write anything; a user with the
// model-management right may change allowed models ("TzrModeleAutoriseList") only; anyone may
// change his own element, but neither his rights, his group flag, his parent, his allowed
// models, his row filters ("TzrFiltreList", "TzrFiltreHaving") nor his attributes there. Other
// entries' passwords and history may be left out (as such a user reads them) but not changed.
// Entries are matched by their "Nom"; the user's rights are those of the stored document. A
// received document that does not parse, or in which a name repeats, is refused.
bool IsEcritureUtilisateurListPermise(const std::string& aDocumentStocke, const std::string& aDocumentRecu,
                                      const std::string& aUtilisateur);

// The server's side of a users-document write, once the command's own lines are exchanged: reads
// the size (8 bytes, network order) and the document coded in aEnvoiType, decodes it, checks
// the writer's rights when aUtilisateur is given (secured mode; compatible mode checks nobody),
// replaces aFichier through the atomic writer and answers "OK", or "ErreurEcritureUserList" when
// the document does not decode, the write is not permitted or the file cannot be written (ANSI
// enciphered). Left-out passwords and history of other entries are taken from the stored
// document, and so are the lockout counters of every entry (the server keeps them). The read,
// check and write hold the document's lock (DocumentLock). A new file is created 0600. A size
// above the received-document bound (ServeurTailleMaxDocumentRecu) is answered
// "ErreurEcritureUserList" and raised, since the connection cannot go on. Transport errors are
// raised.
void RecevoirUtilisateurList(LecteurCanal& aLecteur, ITransport& aTransport, TEnvoiType aEnvoiType,
                             bool aIsProjetUnicode, const std::string& aFichier, const std::string* aUtilisateur);

// What a login check says.
enum class TResultatLogin {
  Accepte,
  Refuse,
  // Secured mode: the stored password is empty; it must be set before a login through the server.
  MotDePasseAbsent,
};

// What the server knows of one client connection in secured mode: the projects whose login the
// client proved, and the user it proved for each (his name as the users document spells it). The
// server serves a project only once proved.
class TzrSessionServeur {
 public:
  // Checks a login: the project, the user and his clear password; on acceptance sets
  // aNomStocke to the user's name as stored.
  using TVerifierLogin = std::function<TResultatLogin(const std::string& aProjet, const std::string& aUtilisateur,
                                                      const std::string& aMotDePasse, std::string& aNomStocke)>;

  // aAdressePair: the client's address, for the journal. aDelaiEchecMs: the wait before the answer
  // to the fourth failed login of the connection, doubled at each further one (at most sixteen
  // times); the settings' ServeurDelaiEchecLogin by default.
  explicit TzrSessionServeur(std::string aAdressePair = {}, int aDelaiEchecMs = -1);

  // Handles the "PreuveLogin" exchange whose command line was just read: reads the project, the
  // user and the password, asks aVerifier and answers "LoginAccepte", "LoginRefuse" or, for an
  // empty stored password, "LoginMotDePasseAbsent" (ANSI enciphered). The password is not kept. A
  // refusal is written to the journal (user, project, peer; never the password). From the fourth
  // failure of the connection the answer waits; after the tenth the exchange raises
  // ExceptionDetail and the server must close the connection. Returns whether the login was
  // accepted.
  bool TraiterPreuveLogin(LecteurCanal& aLecteur, ITransport& aTransport, const TVerifierLogin& aVerifier);
  bool IsProuve(const std::string& aProjet) const { return FUtilisateurs.count(aProjet) != 0; }
  // The user proved for the project; empty when none.
  std::string Utilisateur(const std::string& aProjet) const;
  int Echecs() const { return FEchecs; }

  static constexpr int kEchecsAvantDelai = 3;
  static constexpr int kEchecsAvantFermeture = 10;

 private:
  std::map<std::string, std::string> FUtilisateurs;
  std::string FAdressePair;
  int FDelaiEchecMs;
  int FEchecs = 0;
};

}  // namespace vantelo
