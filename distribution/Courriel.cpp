/*
 * Turns text into HTML mail bodies, writes complete MIME messages and sends them over SMTP.
 * CorpsEmailHTML links the URLs and addresses it finds; EcrireMessageEmail assembles the text,
 * HTML and attachment parts with GMime and writes them to a FILE, which EnvoyerMessageSMTP can
 * then read from its start through libcurl. The sender and recipient given to the server are
 * separate arguments, not taken from the message's headers. Patterns and the GMime set-up are
 * created on first use and then shared by later calls.
 */
#include "distribution/Courriel.h"

// Selects the 8-bit functions; pcre2.h needs it defined before it is included.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <gmime/gmime.h>
#include <pcre2.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "core/Exception.h"
#include "core/Journal.h"
#include "distribution/TransportInterne.h"

namespace vantelo {

namespace {

// ---------------------------------------------------------------------------------------------
// Regular expressions

class Motif {
 public:
  // UTF and UCP let \w and \d cover letters and digits beyond ASCII, and MATCH_INVALID_UTF lets a
  // text with broken UTF-8 be searched instead of refused. The patterns are constants of this
  // code, so one that does not compile is a programming error.
  explicit Motif(const char* aMotif, std::uint32_t aOptions = 0) {
    int erreur = 0;
    PCRE2_SIZE position = 0;
    FCode = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(aMotif), PCRE2_ZERO_TERMINATED,
                          PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | aOptions, &erreur, &position, nullptr);
    if (!FCode) throw std::logic_error(std::string("invalid pattern ") + aMotif);
    FContexte = pcre2_match_context_create(nullptr);
    // Nested repetitions of the address pattern must not run away on hostile input.
    pcre2_set_match_limit(FContexte, 100000);
    // Past either limit pcre2_match returns a negative code. PourChaque then ends its search,
    // keeping the matches already reported, and CorrespondEntier answers false.
    pcre2_set_depth_limit(FContexte, 10000);
  }
  ~Motif() {
    pcre2_match_context_free(FContexte);
    pcre2_code_free(FCode);
  }
  // The destructor frees both raw pointers, so a copy would free them twice.
  Motif(const Motif&) = delete;
  Motif& operator=(const Motif&) = delete;

  // Every match from left to right: aSurCorrespondance(the groups' offsets, their count).
  template <typename F>
  void PourChaque(std::string_view aTexte, F&& aSurCorrespondance) const {
    pcre2_match_data* donnees = pcre2_match_data_create_from_pattern(FCode, nullptr);
    // Frees the match data even when the callback throws.
    struct Liberer {
      pcre2_match_data* d;
      ~Liberer() { pcre2_match_data_free(d); }
    } liberer{donnees};
    PCRE2_SIZE debut = 0;
    while (debut <= aTexte.size()) {
      const int rc = pcre2_match(FCode, reinterpret_cast<PCRE2_SPTR>(aTexte.data()), aTexte.size(), debut, 0, donnees,
                                 FContexte);
      if (rc <= 0) break;
      const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(donnees);
      aSurCorrespondance(ov, rc);
      // The search resumes after the match. An empty match would be found again at the same place,
      // so it moves one byte further: a match from 5 to 5 resumes at 6.
      debut = ov[1] > ov[0] ? ov[1] : ov[1] + 1;
    }
  }

  bool CorrespondEntier(std::string_view aTexte) const {
    pcre2_match_data* donnees = pcre2_match_data_create_from_pattern(FCode, nullptr);
    // Anchoring both ends makes the matcher backtrack until the whole text fits; the length of an
    // ordinary match could fall short where a full one exists.
    const int rc = pcre2_match(FCode, reinterpret_cast<PCRE2_SPTR>(aTexte.data()), aTexte.size(), 0,
                               PCRE2_ANCHORED | PCRE2_ENDANCHORED, donnees, FContexte);
    pcre2_match_data_free(donnees);
    return rc > 0;
  }

 private:
  pcre2_code* FCode = nullptr;
  pcre2_match_context* FContexte = nullptr;
};

const Motif& MotifURL() {
  static const Motif motif(
      R"((?i)((FTP|HTTP)://|www\.)([\w\d\-]+(\.[\w\d\-]+)+)(:\d\d?\d?\d?\d?)?(((/[%+\w\d\-\\\.]*)+)*))"
      R"((\?[^\s=&]+=[^\s=&]+(&[^\s=&]+=[^\s=&]+)*)?(#[\w\d\-%+]+)?)");
  return motif;
}

// Searches inside longer text. The domain needs at least one dot, so a name at a bare host stays
// plain text.
const Motif& MotifEmail() {
  static const Motif motif(R"([_a-zA-Z\d\-\.]+@[_a-zA-Z\d\-]+(\.[_a-zA-Z\d\-]+)+)");
  return motif;
}

// The address pattern of the users' e-mail check, taken whole.
const Motif& MotifAdresse() {
  static const Motif motif(R"([\w\d\-\.]+@[\w\d\-]+(\.[\w\d\-]+)+)");
  return motif;
}

// A group can be absent in two ways. In a URL without port, query or fragment, group 5 is marked
// unset, while 9 and 11 lie beyond the count that pcre2_match returned, which stops at the last
// group used. Both give an empty view, so callers can append the result without a test.
std::string_view Groupe(std::string_view aTexte, const PCRE2_SIZE* aOv, int aNombre, int aGroupe) {
  if (aGroupe >= aNombre || aOv[2 * aGroupe] == PCRE2_UNSET) return {};
  return aTexte.substr(aOv[2 * aGroupe], aOv[2 * aGroupe + 1] - aOv[2 * aGroupe]);
}

// Unlike isspace, this depends neither on the locale nor on the sign of char.
bool IsBlanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Only the ends of the view move, so the result is valid no longer than the text behind it. A text
// of blanks alone gives an empty view.
std::string_view SansBlancs(std::string_view aTexte) {
  while (!aTexte.empty() && IsBlanc(aTexte.front())) aTexte.remove_prefix(1);
  while (!aTexte.empty() && IsBlanc(aTexte.back())) aTexte.remove_suffix(1);
  return aTexte;
}

// ---------------------------------------------------------------------------------------------
// GMime

struct GObjectUnref {
  // Gives up one reference, not the object itself: a part added to a multipart lives on through
  // the reference that the multipart took.
  void operator()(gpointer aObjet) const {
    if (aObjet) g_object_unref(aObjet);
  }
};
template <typename T>
using GPtr = std::unique_ptr<T, GObjectUnref>;

void InitialiserGMime() {
  // Threads that arrive together wait here until the one g_mime_init call is done.
  static std::once_flag fait;
  std::call_once(fait, [] { g_mime_init(); });
}

// The caller receives the one reference to the new part and must release it; EcrireMessageEmail
// wraps it in a GPtr at once.
GMimePart* PartieTexte(const char* aSousType, const std::string& aContenu) {
  GMimePart* partie = g_mime_part_new_with_type("text", aSousType);
  g_mime_object_set_content_type_parameter(GMIME_OBJECT(partie), "charset", "utf-8");
  // The memory stream copies the text, so aContenu need not outlive the part.
  GPtr<GMimeStream> flux(g_mime_stream_mem_new_with_buffer(aContenu.data(), aContenu.size()));
  // DEFAULT says that the stream holds plain, unencoded data. The encoding chosen for the part
  // below is applied when the message is written.
  GPtr<GMimeDataWrapper> donnees(g_mime_data_wrapper_new_with_stream(flux.get(), GMIME_CONTENT_ENCODING_DEFAULT));
  g_mime_part_set_content(partie, donnees.get());
  g_mime_part_set_content_encoding(partie, GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);
  return partie;
}

GMimePart* PartieFichier(const std::string& aChemin) {
  std::FILE* fichier = std::fopen(aChemin.c_str(), "rb");
  // Tested before any GMime object exists, so the throw has nothing to release.
  if (!fichier)
    throw ExceptionDetail("The attachment " + aChemin + " cannot be read", std::strerror(errno));
  GPtr<GMimeStream> flux(g_mime_stream_file_new(fichier));  // owns the file from here
  GMimePart* partie = g_mime_part_new_with_type("application", "octet-stream");
  GPtr<GMimeDataWrapper> donnees(g_mime_data_wrapper_new_with_stream(flux.get(), GMIME_CONTENT_ENCODING_DEFAULT));
  g_mime_part_set_content(partie, donnees.get());
  g_mime_part_set_content_encoding(partie, GMIME_CONTENT_ENCODING_BASE64);
  // Only the last component is sent: "/tmp/out/liste.csv" becomes "liste.csv". GMime stores the
  // name twice, as the content type's "name" and the disposition's "filename", which is why the
  // charset is set on both below.
  g_mime_part_set_filename(partie, std::filesystem::path(aChemin).filename().c_str());
  // UTF-8 names whatever the characters (GMime would pick the smallest charset that fits).
  if (GMimeParam* nom = g_mime_param_list_get_parameter(
          g_mime_content_type_get_parameters(g_mime_object_get_content_type(GMIME_OBJECT(partie))), "name"))
    g_mime_param_set_charset(nom, "utf-8");
  if (GMimeContentDisposition* disposition = g_mime_object_get_content_disposition(GMIME_OBJECT(partie)))
    if (GMimeParam* nom = g_mime_param_list_get_parameter(g_mime_content_disposition_get_parameters(disposition),
                                                          "filename"))
      g_mime_param_set_charset(nom, "utf-8");
  return partie;
}

// A line break inside a header value could end the header and begin another, so each CR and LF
// becomes a space.
std::string SansRetourLigne(std::string aTexte) {
  for (char& c : aTexte)
    if (c == '\r' || c == '\n') c = ' ';
  return aTexte;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Links

std::string ConvertirURLEnLien(const std::string& aTexte, unsigned char aParties) {
  std::string resultat;
  // Marks how far aTexte has been copied. Each match first copies the text between this point and
  // its start, then adds the link and moves the mark to its end; what follows the last match is
  // added after the search.
  std::size_t copie = 0;
  MotifURL().PourChaque(aTexte, [&](const PCRE2_SIZE* ov, int n) {
    const std::string_view tout = Groupe(aTexte, ov, n, 0);
    const std::string_view prefixe = Groupe(aTexte, ov, n, 1);
    const bool isWww = prefixe.size() == 4 && (prefixe[0] == 'w' || prefixe[0] == 'W');
    const std::string cible = isWww ? "http://" + std::string(tout) : std::string(tout);
    const std::string schema = isWww ? "http://" : std::string(prefixe);
    const std::string hote = isWww ? "www." + std::string(Groupe(aTexte, ov, n, 3)) : std::string(Groupe(aTexte, ov, n, 3));
    // aParties changes only the text shown; the target keeps every piece. With host and path
    // selected, a port or a query disappears from the text but still works when the link is
    // followed.
    std::string texte;
    if (aParties & kLienSchema) texte += schema;
    if (aParties & kLienHote) texte += hote;
    if (aParties & kLienPort) texte += Groupe(aTexte, ov, n, 5);
    if (aParties & kLienChemin) texte += Groupe(aTexte, ov, n, 6);
    if (aParties & kLienRequete) texte += Groupe(aTexte, ov, n, 9);
    if (aParties & kLienFragment) texte += Groupe(aTexte, ov, n, 11);
    resultat.append(aTexte, copie, ov[0] - copie);
    resultat += "<a href=\"" + cible + "\">" + texte + "</a>";
    copie = ov[1];
  });
  resultat.append(aTexte, copie, std::string::npos);
  return resultat;
}

std::string ConvertirEmailEnLien(const std::string& aTexte) {
  std::string resultat;
  std::size_t copie = 0;
  // Copies in the same way as ConvertirURLEnLien: the text up to the match, the link, then the
  // remainder after the last one.
  MotifEmail().PourChaque(aTexte, [&](const PCRE2_SIZE* ov, int) {
    const std::string adresse = aTexte.substr(ov[0], ov[1] - ov[0]);
    resultat.append(aTexte, copie, ov[0] - copie);
    resultat += "<a href=\"mailto:" + adresse + "\">" + adresse + "</a>";
    copie = ov[1];
  });
  resultat.append(aTexte, copie, std::string::npos);
  return resultat;
}

StringList CorpsEmailHTML(const StringList& aCorps) {
  std::string texte;
  for (std::size_t i = 0; i < aCorps.Count(); ++i) {
    if (i) texte += "\r\n";
    texte += aCorps[i];
  }
  // Converts the joined text in one go. Neither pattern can match a line break, so the split below
  // finds the breaks where the join put them.
  texte = ConvertirEmailEnLien(ConvertirURLEnLien(texte, kLienHote | kLienChemin));
  StringList html;
  html.Add("<html>");
  html.Add("<body>");
  // An empty list yields the four wrapper lines alone; without this test the loop would add a
  // paragraph mark for its empty text.
  if (!aCorps.Empty()) {
    std::size_t debut = 0;
    while (true) {
      const std::size_t fin = texte.find("\r\n", debut);
      std::string ligne = texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
      html.Add(SansBlancs(ligne).empty() ? std::string("<P>") : ligne + " <br />");
      // The last line has no break after it, so the loop ends after adding it: "a\r\n\r\nb" gives
      // a, a paragraph mark for the blank line, then b.
      if (fin == std::string::npos) break;
      debut = fin + 2;
    }
  }
  html.Add("</body>");
  html.Add("</html>");
  return html;
}

// Works in a single pass, so the ampersands it writes are not escaped again: "a<b&c" gives
// "a&lt;b&amp;c". Both kinds of quotes are replaced, so the result also fits inside a quoted
// attribute.
std::string EchapperHTML(std::string_view aTexte) {
  std::string resultat;
  resultat.reserve(aTexte.size());
  for (char c : aTexte) {
    switch (c) {
      case '&': resultat += "&amp;"; break;
      case '<': resultat += "&lt;"; break;
      case '>': resultat += "&gt;"; break;
      case '"': resultat += "&quot;"; break;
      case '\'': resultat += "&#39;"; break;
      default: resultat += c;
    }
  }
  return resultat;
}

// Blanks at the ends are tolerated here and cut by AdresseEnveloppe, so a caller checks with the
// one and sends what the other returns.
bool IsAdresseEnveloppe(std::string_view aTexte) { return MotifAdresse().CorrespondEntier(SansBlancs(aTexte)); }

std::string AdresseEnveloppe(std::string_view aTexte) { return std::string(SansBlancs(aTexte)); }

// ---------------------------------------------------------------------------------------------
// MIME

void EcrireMessageEmail(const MessageEmail& aMessage, std::FILE* aSortie) {
  InitialiserGMime();
  GPtr<GMimeMessage> message(g_mime_message_new(TRUE));
  g_mime_message_add_mailbox(message.get(), GMIME_ADDRESS_TYPE_FROM, nullptr,
                             SansRetourLigne(aMessage.expediteur).c_str());
  g_mime_message_add_mailbox(message.get(), GMIME_ADDRESS_TYPE_TO, nullptr,
                             SansRetourLigne(aMessage.destinataire).c_str());
  g_mime_message_set_subject(message.get(), SansRetourLigne(aMessage.sujet).c_str(), "utf-8");
  // A given date is written in UTC, the current time with the local offset. Giving the date,
  // identifier and boundary leaves none of these three to the clock or to chance.
  GDateTime* date = aMessage.date ? g_date_time_new_from_unix_utc(*aMessage.date) : g_date_time_new_now_local();
  g_mime_message_set_date(message.get(), date);
  g_date_time_unref(date);
  if (aMessage.identifiant.empty()) {
    char* identifiant = g_mime_utils_generate_message_id("vantelo.invalid");
    g_mime_message_set_message_id(message.get(), identifiant);
    // The generated string belongs to the caller, and the message keeps its own copy.
    g_free(identifiant);
  } else {
    g_mime_message_set_message_id(message.get(), SansRetourLigne(aMessage.identifiant).c_str());
  }
  if (!aMessage.logiciel.empty())
    g_mime_object_set_header(GMIME_OBJECT(message.get()), "X-Mailer", SansRetourLigne(aMessage.logiciel).c_str(),
                             "utf-8");

  GPtr<GMimeMultipart> mixte(g_mime_multipart_new_with_subtype("mixed"));
  GPtr<GMimeMultipart> alternative(g_mime_multipart_new_with_subtype("alternative"));
  if (!aMessage.frontiere.empty()) {
    // The two boundaries must differ, or a reader would take the end of the inner multipart for
    // the end of the outer one.
    g_mime_multipart_set_boundary(mixte.get(), (aMessage.frontiere + "-mixte").c_str());
    g_mime_multipart_set_boundary(alternative.get(), (aMessage.frontiere + "-alternative").c_str());
  }
  GPtr<GMimePart> texte(PartieTexte("plain", aMessage.texte));
  GPtr<GMimePart> html(PartieTexte("html", aMessage.html));
  // The order carries meaning: in multipart/alternative the richest form comes last, and mail
  // readers show the last one they can display.
  g_mime_multipart_add(alternative.get(), GMIME_OBJECT(texte.get()));
  g_mime_multipart_add(alternative.get(), GMIME_OBJECT(html.get()));
  g_mime_multipart_add(mixte.get(), GMIME_OBJECT(alternative.get()));
  // Attachments follow the body inside the mixed part. All are opened before writing starts, so an
  // unreadable one throws with nothing yet in aSortie.
  for (const std::string& chemin : aMessage.piecesJointes) {
    GPtr<GMimePart> piece(PartieFichier(chemin));
    g_mime_multipart_add(mixte.get(), GMIME_OBJECT(piece.get()));
  }
  g_mime_message_set_mime_part(message.get(), GMIME_OBJECT(mixte.get()));

  GMimeFormatOptions* options = g_mime_format_options_new();
  // SMTP wants lines to end in CR LF.
  g_mime_format_options_set_newline_format(options, GMIME_NEWLINE_FORMAT_DOS);
  GPtr<GMimeStream> sortie(g_mime_stream_file_new(aSortie));
  // A GMime file stream closes its FILE when destroyed; aSortie belongs to the caller, who goes on
  // to read it.
  g_mime_stream_file_set_owner(GMIME_STREAM_FILE(sortie.get()), FALSE);
  const gint64 ecrits = g_mime_object_write_to_stream(GMIME_OBJECT(message.get()), options, sortie.get());
  // Flushing here brings out a write error still held back by buffering, such as a full disk.
  const bool ok = ecrits >= 0 && g_mime_stream_flush(sortie.get()) == 0;
  g_mime_format_options_free(options);
  if (!ok) throw ExceptionDetail("The e-mail message could not be written", std::strerror(errno));
}

std::string MessageEmailEnTexte(const MessageEmail& aMessage) {
  // tmpfile opens for both writing and reading, and the file disappears when closed, on a throw as
  // well.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> fichier(std::tmpfile(), &std::fclose);
  if (!fichier) throw ExceptionDetail("No temporary file for the e-mail message", std::strerror(errno));
  EcrireMessageEmail(aMessage, fichier.get());
  // Needed between writing and reading the same FILE; it also returns to the start, without which
  // nothing would be read.
  std::rewind(fichier.get());
  std::string resultat;
  char tampon[65536];
  std::size_t lus;
  while ((lus = std::fread(tampon, 1, sizeof tampon, fichier.get())) > 0) resultat.append(tampon, lus);
  return resultat;
}

// ---------------------------------------------------------------------------------------------
// SMTP

namespace {

std::size_t LireMessage(char* aTampon, std::size_t aTaille, std::size_t aNombre, void* aClient) {
  return std::fread(aTampon, aTaille, aNombre, static_cast<std::FILE*>(aClient));
}

// Sets up the connection of aCompte on aSession: URL, TLS policy, credentials.
void PreparerSMTP(transport::Session& aSession, const transport::Reglages& aReglages, const CompteSMTP& aCompte) {
  CURL* h = aSession.Handle();
  const bool isImplicite = aCompte.isTLSImplicite;
  // With smtps TLS starts at once; with smtp the connection starts in the clear, and
  // CURLOPT_USE_SSL decides whether STARTTLS must follow.
  const std::string url = transport::UrlServeur(isImplicite ? "smtps" : "smtp", aCompte.serveur, aCompte.port);
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  // An account that asks for TLS gets it or fails. With a login but no such request, the machine's
  // setting decides between required and attempted. With neither, the option stays unset and
  // libcurl does not try STARTTLS.
  if (aCompte.isTLS) {
    curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  } else if (aCompte.isAuthentification) {
    // The password must not travel in the clear unless the machine says it may.
    curl_easy_setopt(h, CURLOPT_USE_SSL,
                     static_cast<long>(aReglages.isMotDePasseEnClair ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    // No warning with implicit TLS, as the password is encrypted there in any case.
    if (aReglages.isMotDePasseEnClair && !isImplicite) transport::AvertirMotDePasseEnClair(url);
  }
  if (aCompte.isAuthentification) {
    curl_easy_setopt(h, CURLOPT_USERNAME, aCompte.utilisateur.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, aCompte.motDePasse.c_str());
  }
}

}  // namespace

void EnvoyerMessageSMTP(const CompteSMTP& aCompte, const std::string& aExpediteur, const std::string& aDestinataire,
                        std::FILE* aMessage, std::atomic<bool>* aAnnule) {
  // Both addresses are checked before any connection is made. The pattern admits no angle bracket
  // or inner blank, so neither can break the bracketed form built below.
  if (!IsAdresseEnveloppe(aExpediteur)) throw std::invalid_argument("the sender \"" + aExpediteur + "\" is not an e-mail address");
  if (!IsAdresseEnveloppe(aDestinataire))
    throw std::invalid_argument("the recipient \"" + aDestinataire + "\" is not an e-mail address");
  const transport::Reglages reglages = transport::LireReglages();
  transport::Session session(reglages);
  session.Annule = aAnnule;
  PreparerSMTP(session, reglages, aCompte);
  CURL* h = session.Handle();
  const std::string de = "<" + AdresseEnveloppe(aExpediteur) + ">";
  const std::string pour = "<" + AdresseEnveloppe(aDestinataire) + ">";
  curl_easy_setopt(h, CURLOPT_MAIL_FROM, de.c_str());
  curl_slist* destinataires = curl_slist_append(nullptr, pour.c_str());
  // libcurl does not copy the recipient list, so it has to last through Executer; this frees it on
  // a throw as well.
  struct Liberer {
    curl_slist* l;
    ~Liberer() { curl_slist_free_all(l); }
  } liberer{destinataires};
  curl_easy_setopt(h, CURLOPT_MAIL_RCPT, destinataires);
  // A FILE that has just been written stands at its end, and reading from there would send an
  // empty message.
  std::rewind(aMessage);
  // Makes libcurl send a mail. No size is announced: the message ends when LireMessage returns 0.
  curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(h, CURLOPT_READFUNCTION, &LireMessage);
  curl_easy_setopt(h, CURLOPT_READDATA, aMessage);
  session.Executer();
}

void ConnecterSMTP(const CompteSMTP& aCompte) {
  const transport::Reglages reglages = transport::LireReglages();
  transport::Session session(reglages);
  PreparerSMTP(session, reglages, aCompte);
  // The greeting, STARTTLS and the login, then a harmless command.
  curl_easy_setopt(session.Handle(), CURLOPT_CUSTOMREQUEST, "NOOP");
  // With no recipient and no upload, libcurl sends that one command instead of a mail. A failed
  // connection, TLS start or login leaves Executer as an exception, so a normal return means that
  // the account works.
  curl_easy_setopt(session.Handle(), CURLOPT_NOBODY, 1L);
  session.Executer();
}

}  // namespace vantelo
