#pragma once
// E-mail of the distributions: the links of the HTML body, the MIME message (plain and HTML
// alternatives inside "multipart/mixed", attachments at the top level) and its sending over SMTP.

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/StringList.h"

namespace vantelo {

// Parts of a web address that ConvertirURLEnLien puts in a link's text (summed).
inline constexpr unsigned char kLienSchema = 1;
inline constexpr unsigned char kLienHote = 2;
inline constexpr unsigned char kLienPort = 4;
inline constexpr unsigned char kLienChemin = 8;
inline constexpr unsigned char kLienFragment = 16;
inline constexpr unsigned char kLienRequete = 32;

// Every web address ("http://", "ftp://" or "www." followed by a host) becomes an HTML anchor to
// the whole address ("http://" put before a "www." one) whose text holds the parts aParties names.
std::string ConvertirURLEnLien(const std::string& aTexte, unsigned char aParties);
// Every e-mail address becomes an anchor to "mailto:" + the address, the address as its text.
std::string ConvertirEmailEnLien(const std::string& aTexte);
// The HTML document of the body lines: links made, " <br />" after each line that is not blank,
// "<P>" for a blank one, inside "<html>"/"<body>".
StringList CorpsEmailHTML(const StringList& aCorps);
// The text with "&", "<", ">", '"' and "'" written as HTML entities.
std::string EchapperHTML(std::string_view aTexte);
// True when the text, blanks around it aside, is exactly one e-mail address: nothing else, no
// line break, no second address (what may go into the SMTP envelope).
bool IsAdresseEnveloppe(std::string_view aTexte);
// The address of IsAdresseEnveloppe without the blanks around it.
std::string AdresseEnveloppe(std::string_view aTexte);

// One message to compose.
struct MessageEmail {
  std::string expediteur;
  std::string destinataire;
  std::string sujet;   // UTF-8; line breaks become blanks
  std::string texte;   // the plain body, CR LF between lines
  std::string html;    // the HTML body
  std::string logiciel;  // the mailer's name ("X-Mailer")
  std::vector<std::string> piecesJointes;  // files, attached under their own names
  // Fixed only to compare the output with a stored copy: the boundaries' stem, the identifier
  // (without angle brackets) and the date (seconds since the epoch, UTC). Generated when empty.
  std::string frontiere;
  std::string identifiant;
  std::optional<std::time_t> date;
};

// Writes the message with CR LF line ends to aSortie (attachments are streamed from their files).
// Throws ExceptionDetail when an attachment cannot be read or the output cannot be written.
void EcrireMessageEmail(const MessageEmail& aMessage, std::FILE* aSortie);
// The message as bytes (for tests and small messages).
std::string MessageEmailEnTexte(const MessageEmail& aMessage);

// An SMTP account as the messenger project holds it.
struct CompteSMTP {
  std::string serveur;
  std::string utilisateur;
  std::string motDePasse;
  int port = 25;
  bool isAuthentification = false;
  bool isTLS = false;
  // TLS from the first byte (the submission port 465).
  bool isTLSImplicite = false;
};

// Sends the message read from aMessage (from its start) to one recipient. With isTLSImplicite the connection speaks TLS
// from the first byte; with isTLS, STARTTLS must succeed; with authentication and without isTLS,
// STARTTLS is required too unless the machine allows passwords in the clear (then it is used
// whenever offered, and a warning goes to the journal). Certificates are checked. Throws
// transport::ErreurTransport when the exchange fails (a refused login included) and
// std::invalid_argument for an unusable account (no server, bad port, no sender).
void EnvoyerMessageSMTP(const CompteSMTP& aCompte, const std::string& aExpediteur, const std::string& aDestinataire,
                        std::FILE* aMessage, std::atomic<bool>* aAnnule = nullptr);
// Connects (and authenticates when asked) without sending anything; throws as above.
void ConnecterSMTP(const CompteSMTP& aCompte);

}  // namespace vantelo
