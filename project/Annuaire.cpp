// The directory over LDAP: secured connection, binds, paged searches, and the password check,
// account listings and e-mail refresh built on them.
#include "project/Annuaire.h"

#include <ldap.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/time.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/StringList.h"
#include "core/TextCipher.h"
#include "project/ClientTCP.h"
#include "project/Utilisateur.h"

namespace vantelo {

namespace {

// The session holds its handle as an untyped pointer; library calls go through this cast.
LDAP* Ld(void* p) { return static_cast<LDAP*>(p); }

// Account states that keep an account out of the WinNT-style listing.
constexpr std::int64_t kCompteDesactive = 0x0002;
constexpr std::int64_t kCompteVerrouille = 0x0010;

// In the directory's schema computer accounts are users too; the category condition keeps them out
// of the listings.
const char* const kFiltreComptes = "(&(objectClass=user)(objectCategory=person))";

// Case-insensitive order of account names, as the directory sorts them.
bool AvantSansCasse(const std::string& a, const std::string& b) {
  // Compares byte by byte in lower case; when one name begins the other, the shorter comes first,
  // as "anna" before "Annabel". Names that differ in case alone are equal here. The casts to
  // unsigned char are needed because tolower is undefined for negative values.
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb;
  }
  return a.size() < b.size();
}

void Notifier(const TImporterUserDommaineList& aNotification, TzrUtilisateurList* aListe, const std::string& aTexte) {
  if (aNotification) aNotification(aListe, aTexte);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Settings

ParametresAnnuaire ParametresAnnuaire::Lire(const std::string& aNomDomaine) {
  // The registry is read first and the gaps are filled from the domain name. A key that cannot be
  // opened counts as one without settings, so a domain name alone is enough to connect.
  ParametresAnnuaire p;
  Registry registre(HKEY_LOCAL_MACHINE);
  bool ouverte = false;
  try {
    ouverte = registre.OpenKeyReadOnly(CleRegistreParametre());
  } catch (const std::exception&) {}
  if (ouverte) {
    p.Serveur = LireTexteReglage(registre, "AnnuaireServeur").value_or("");
    p.Base = LireTexteReglage(registre, "AnnuaireBase").value_or("");
    p.Compte = LireTexteReglage(registre, "AnnuaireCompte").value_or("");
    p.FichierCA = LireTexteReglage(registre, "AnnuaireFichierCA").value_or("");
    if (auto chiffre = LireTexteReglage(registre, "AnnuaireMotDePasse"); chiffre && !chiffre->empty())
      p.MotDePasse = ClassDecrypter(*chiffre, true);
    // A missing, zero or negative delay keeps the default of the structure.
    if (auto delai = LireEntierReglage(registre, "AnnuaireDelai"); delai && *delai > 0) p.Delai = *delai;
  }
  // The domain is required when the server or the base is missing. Each gap is filled by itself:
  // with domain "a.b" and a stored server, that server stays and the base becomes "DC=a,DC=b".
  if (p.Serveur.empty() || p.Base.empty()) {
    if (aNomDomaine.empty())
      throw ExceptionDetail("Annuaire : aucun domaine ni serveur n'est indiqué", "");
    if (p.Serveur.empty()) p.Serveur = "ldaps://" + aNomDomaine;
    if (p.Base.empty()) p.Base = BaseDepuisDomaine(aNomDomaine);
  }
  return p;
}

void ParametresAnnuaire::Ecrire() const {
  Registry registre(HKEY_LOCAL_MACHINE);
  registre.OpenKey(CleRegistreParametre(), true);
  registre.WriteString("AnnuaireServeur", Serveur);
  registre.WriteString("AnnuaireBase", Base);
  registre.WriteString("AnnuaireCompte", Compte);
  // An empty password is stored as empty text, not enciphered, which Lire recognises and leaves
  // undeciphered.
  registre.WriteString("AnnuaireMotDePasse", MotDePasse.empty() ? "" : ClassCrypter(MotDePasse, true));
  registre.WriteString("AnnuaireFichierCA", FichierCA);
  registre.WriteInteger("AnnuaireDelai", Delai);
}

// ---------------------------------------------------------------------------------------------
// Escaping

std::string EchapperFiltre(std::string_view aValeur) {
  // Replaces the characters that have a meaning in a search filter by a backslash and two hex
  // digits: "a*b" becomes "a\2ab". Left as it is, the star would match any text. Other bytes,
  // accented letters included, pass unchanged.
  std::string resultat;
  resultat.reserve(aValeur.size());
  static constexpr char kHex[] = "0123456789abcdef";
  for (const char c : aValeur) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '*' || c == '(' || c == ')' || c == '\\' || u == 0) {
      resultat += '\\';
      resultat += kHex[u >> 4];
      resultat += kHex[u & 0xF];
    } else {
      resultat += c;
    }
  }
  return resultat;
}

std::string EchapperDn(std::string_view aValeur) {
  std::string resultat;
  resultat.reserve(aValeur.size());
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < aValeur.size(); ++i) {
    const char c = aValeur[i];
    const auto u = static_cast<unsigned char>(c);
    // A space or # needs escaping at the very start, and a space at the very end; elsewhere they
    // are ordinary. A value of one space meets both conditions and is still escaped once.
    const bool debut = i == 0 && (c == ' ' || c == '#');
    const bool fin = i + 1 == aValeur.size() && c == ' ';
    if (u == 0) {
      resultat += "\\00";
    } else if (debut || fin || c == '"' || c == '+' || c == ',' || c == ';' || c == '<' || c == '>' || c == '\\' ||
               c == '=') {
      // Punctuation keeps its own character behind the backslash, whereas control characters
      // become hex: "a,b" gives "a\,b" and a tab gives "\09".
      resultat += '\\';
      resultat += c;
    } else if (u < 0x20 || u == 0x7F) {
      resultat += '\\';
      resultat += kHex[u >> 4];
      resultat += kHex[u & 0xF];
    } else {
      resultat += c;
    }
  }
  return resultat;
}

std::string BaseDepuisDomaine(std::string_view aNomDomaine) {
  std::string base;
  std::size_t debut = 0;
  // The bound includes the size so that the last label passes through the loop too; debut then
  // becomes size + 1 and ends it. Empty labels are skipped: "a..b." gives "DC=a,DC=b", and an
  // empty name gives an empty base.
  while (debut <= aNomDomaine.size()) {
    std::size_t fin = aNomDomaine.find('.', debut);
    if (fin == std::string_view::npos) fin = aNomDomaine.size();
    const std::string_view label = aNomDomaine.substr(debut, fin - debut);
    if (!label.empty()) {
      if (!base.empty()) base += ',';
      base += "DC=" + EchapperDn(label);
    }
    debut = fin + 1;
  }
  return base;
}

// ---------------------------------------------------------------------------------------------
// Certificate-name check after a failed secured connection

namespace {

// The directory library reports a certificate that names another host as a server it cannot
// contact. After such a failure the server is asked again, for its certificate only: when the
// certificate is one the authorities vouch for but names another host, that is said.
struct AdresseAnnuaire {
  // False means that the connection starts in clear and needs StartTLS before the handshake.
  bool IsLdaps = false;
  std::string Hote;
  std::uint16_t Port = 0;
};

// Splits a server address into scheme, host and port; nullopt for another scheme, an unclosed
// bracket, an empty host or a port out of range.
std::optional<AdresseAnnuaire> LireAdresse(const std::string& aUri) {
  AdresseAnnuaire a;
  std::string reste;
  if (aUri.rfind("ldaps://", 0) == 0) {
    a.IsLdaps = true;
    reste = aUri.substr(8);
  } else if (aUri.rfind("ldap://", 0) == 0) {
    reste = aUri.substr(7);
  } else {
    return std::nullopt;
  }
  // Drops the path. Without a slash, find gives npos and substr keeps the whole text.
  reste = reste.substr(0, reste.find('/'));
  std::string port;
  // An IPv6 host contains colons itself, so it comes in brackets and its port is looked for after
  // the closing one. The brackets are not kept in Hote.
  if (!reste.empty() && reste.front() == '[') {
    const auto fin = reste.find(']');
    if (fin == std::string::npos) return std::nullopt;
    a.Hote = reste.substr(1, fin - 1);
    if (fin + 1 < reste.size() && reste[fin + 1] == ':') port = reste.substr(fin + 2);
  } else {
    // Without a colon, npos again keeps the whole text as host and the port stays empty; "h:3890"
    // gives h and 3890.
    const auto deuxPoints = reste.rfind(':');
    a.Hote = reste.substr(0, deuxPoints);
    if (deuxPoints != std::string::npos) port = reste.substr(deuxPoints + 1);
  }
  if (a.Hote.empty()) return std::nullopt;
  // The usual ports apply when none is written: 636 for ldaps, 389 for ldap. Text that is not a
  // number gives 0 from atoi, which the next check rejects.
  const int valeur = port.empty() ? (a.IsLdaps ? 636 : 389) : std::atoi(port.c_str());
  if (valeur <= 0 || valeur > 65535) return std::nullopt;
  a.Port = static_cast<std::uint16_t>(valeur);
  return a;
}

// The StartTLS request of the directory protocol (message 1, extended operation 1.3.6.1.4.1.1466.20037).
constexpr char kDemandeStartTLS[] = "\x30\x1d\x02\x01\x01\x77\x18\x80\x16" "1.3.6.1.4.1.1466.20037";

// Reads the reply to the StartTLS request; true when the server agrees (result code 0).
bool LireAccordStartTLS(TransportSocket& aSocket) {
  std::string recu;
  char tampon[512];
  // The second byte of the reply holds the length of what follows, so the whole is that length
  // plus 2: a value of 12 means waiting for 14 bytes. The reply may arrive in several pieces,
  // hence the loop.
  while (recu.size() < 2 || recu.size() < std::size_t{2} + static_cast<unsigned char>(recu[1])) {
    if (recu.size() >= 2 && (static_cast<unsigned char>(recu[1]) & 0x80)) return false;  // no reply that long
    const std::size_t n = aSocket.Lire(tampon, sizeof tampon);
    if (n == 0) return false;
    recu.append(tampon, n);
  }
  // The ENUMERATED result code follows the message id and the reply's tag and length.
  const auto code = recu.find("\x0a\x01");
  // The position is checked against the size before the result byte is read, since the pattern may
  // end the text received.
  return code != std::string::npos && code + 2 < recu.size() && recu[code + 2] == 0;
}

// The host, when the server's certificate is sound but does not name it; nullopt otherwise (no
// server, no TLS, an authority we do not trust, or a certificate that names it).
std::optional<std::string> HoteNonNommeParCertificat(const std::string& aUri, const std::string& aFichierCA,
                                                     int aDelaiSecondes) {
  const std::optional<AdresseAnnuaire> adresse = LireAdresse(aUri);
  if (!adresse) return std::nullopt;
  try {
    const SansSigpipe sansSigpipe;
    // The delay is given in seconds and the socket is given milliseconds; zero or less becomes one
    // second.
    const int delai = std::max(1, aDelaiSecondes) * 1000;
    // LireAdresse has already removed the port and brackets, so a colon left in the host means an
    // IPv6 address.
    const bool isIPv6 = adresse->Hote.find(':') != std::string::npos;
    TransportSocket socket(adresse->Hote, adresse->Port, isIPv6, delai, delai);
    if (!adresse->IsLdaps) {
      // The size less one leaves out the terminating zero of the literal, which is not part of the
      // request.
      socket.Ecrire(std::string_view(kDemandeStartTLS, sizeof kDemandeStartTLS - 1));
      if (!LireAccordStartTLS(socket)) return std::nullopt;
    }
    // The context and, below, the connection have owners, so each early return frees them. They
    // are declared after the socket and therefore go first, while its descriptor is still open.
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> ctx(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    if (!ctx) return std::nullopt;
    SSL_CTX_set_min_proto_version(ctx.get(), TLS1_2_VERSION);
    // With this mode the handshake fails when the authorities do not vouch for the certificate. No
    // expected host is given to OpenSSL, so a wrong name does not fail it; that is what lets the
    // two cases be told apart below.
    SSL_CTX_set_verify(ctx.get(), SSL_VERIFY_PEER, nullptr);
    // The same choice of authorities as the session: the given file, or the system's when there is
    // none. Both calls return 1 on success.
    if ((aFichierCA.empty() ? SSL_CTX_set_default_verify_paths(ctx.get())
                            : SSL_CTX_load_verify_locations(ctx.get(), aFichierCA.c_str(), nullptr)) != 1)
      return std::nullopt;
    std::unique_ptr<SSL, void (*)(SSL*)> ssl(SSL_new(ctx.get()), SSL_free);
    if (!ssl) return std::nullopt;
    SSL_set_fd(ssl.get(), socket.Descripteur());
    const bool ok = SSL_connect(ssl.get()) == 1;
    // OpenSSL queues its errors per thread; a failed handshake would otherwise leave some for the
    // next code that reads the queue.
    ERR_clear_error();
    if (!ok) return std::nullopt;
    std::unique_ptr<X509, void (*)(X509*)> certificat(SSL_get1_peer_certificate(ssl.get()), X509_free);
    SSL_shutdown(ssl.get());
    if (!certificat) return std::nullopt;
    // The host may be an address or a name, and the certificate lists these separately, so both
    // are tried. Comparing with 1 matters: these functions return negative values on error, for
    // instance when the host is not an address.
    const bool isIP = X509_check_ip_asc(certificat.get(), adresse->Hote.c_str(), 0) == 1;
    const bool isNom = X509_check_host(certificat.get(), adresse->Hote.c_str(), adresse->Hote.size(),
                                       X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS, nullptr) == 1;
    if (isIP || isNom) return std::nullopt;
    return adresse->Hote;
  } catch (const std::exception&) {
    // This check merely refines an error message, so its own failures are dropped and the caller
    // reports the first one.
    return std::nullopt;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Session

void SessionAnnuaire::Echouer(const std::string& aMessage, int aCode) {
  // Throws in all cases, and callers rely on it not returning. The detail joins the library's text
  // for the code and, when there is one, the diagnostic kept on the handle. The handle may be
  // null, when ldap_initialize itself failed.
  std::string detail = ldap_err2string(aCode);
  char* diagnostic = nullptr;
  if (FLdap && ldap_get_option(Ld(FLdap.get()), LDAP_OPT_DIAGNOSTIC_MESSAGE, &diagnostic) == LDAP_OPT_SUCCESS && diagnostic) {
    if (*diagnostic) detail += std::string(" (") + diagnostic + ")";
    ldap_memfree(diagnostic);
  }
  throw ExceptionDetail("Annuaire " + FParametres.Serveur + " : " + aMessage, detail);
}

SessionAnnuaire::SessionAnnuaire(const ParametresAnnuaire& aParametres) : FParametres(aParametres) {
  const std::string& uri = FParametres.Serveur;
  const bool ldaps = uri.rfind("ldaps://", 0) == 0;
  if (!ldaps && uri.rfind("ldap://", 0) != 0)
    throw ExceptionDetail("Annuaire " + uri + " : seules les adresses ldaps:// et ldap:// (avec StartTLS) sont acceptées");
  LDAP* ld = nullptr;
  int rc = ldap_initialize(&ld, uri.c_str());
  // Owned at once, so that the handle is released if a later step of the constructor throws.
  FLdap.reset(ld);
  if (rc != LDAP_SUCCESS) Echouer("adresse invalide", rc);
  const int version = LDAP_VERSION3;
  ldap_set_option(ld, LDAP_OPT_PROTOCOL_VERSION, &version);
  // With referrals on, the library would follow them to other servers by itself.
  ldap_set_option(ld, LDAP_OPT_REFERRALS, LDAP_OPT_OFF);
  timeval delai{FParametres.Delai, 0};
  // The first limit covers connecting, the second waiting for an answer.
  ldap_set_option(ld, LDAP_OPT_NETWORK_TIMEOUT, &delai);
  ldap_set_option(ld, LDAP_OPT_TIMEOUT, &delai);
  // The certificate is always checked, against the given authorities or the system's.
  const int exiger = LDAP_OPT_X_TLS_DEMAND;
  ldap_set_option(ld, LDAP_OPT_X_TLS_REQUIRE_CERT, &exiger);
  if (!FParametres.FichierCA.empty()) ldap_set_option(ld, LDAP_OPT_X_TLS_CACERTFILE, FParametres.FichierCA.c_str());
  // No protocol older than TLS 1.2, as the project server's client.
  const int protocoleMin = LDAP_OPT_X_TLS_PROTOCOL_TLS1_2;
  ldap_set_option(ld, LDAP_OPT_X_TLS_PROTOCOL_MIN, &protocoleMin);
  const int nouveau = 0;
  // The TLS options above are merely recorded until this call builds a context from them, so it
  // must come after them and before the first connection. The 0 asks for a client context.
  rc = ldap_set_option(ld, LDAP_OPT_X_TLS_NEWCTX, &nouveau);
  if (rc != LDAP_OPT_SUCCESS) Echouer("contexte TLS impossible", rc);
  if (!ldaps) {
    rc = ldap_start_tls_s(ld, nullptr, nullptr);
    if (rc != LDAP_SUCCESS) {
      if (const auto hote = HoteNonNommeParCertificat(uri, FParametres.FichierCA, FParametres.Delai))
        Echouer(Msg(strrs_CertificatAutreNom, *hote), rc);
      Echouer("connexion sécurisée (StartTLS) impossible", rc);
    }
  }
}

void SessionAnnuaire::Fermeture::operator()(void* aLdap) const {
  // Despite its name, the unbind call also closes the connection and frees the handle, whether or
  // not a bind took place.
  if (aLdap) ldap_unbind_ext_s(Ld(aLdap), nullptr, nullptr);
}

SessionAnnuaire::~SessionAnnuaire() = default;

void SessionAnnuaire::Lier(const std::string& aNom, const std::string& aMotDePasse) {
  // A simple bind with a name and no password may be accepted as anonymous, so success would say
  // nothing about the account.
  if (aMotDePasse.empty()) throw ExceptionDetail("Annuaire " + FParametres.Serveur + " : mot de passe vide refusé", aNom);
  // The password goes with its length. The cast serves the C structure, whose pointer is not
  // const.
  berval cred{static_cast<ber_len_t>(aMotDePasse.size()), const_cast<char*>(aMotDePasse.data())};
  const int rc = ldap_sasl_bind_s(Ld(FLdap.get()), aNom.c_str(), LDAP_SASL_SIMPLE, &cred, nullptr, nullptr, nullptr);
  // These two codes mean that the server was not reached or the secured connection failed, as
  // opposed to refused credentials. The certificate is looked at before the general message is
  // given.
  if (rc == LDAP_SERVER_DOWN || rc == LDAP_CONNECT_ERROR) {
    if (const auto hote = HoteNonNommeParCertificat(FParametres.Serveur, FParametres.FichierCA, FParametres.Delai))
      Echouer(Msg(strrs_CertificatAutreNom, *hote), rc);
    Echouer("connexion impossible", rc);
  }
  if (rc != LDAP_SUCCESS) Echouer("authentification refusée pour " + aNom, rc);
}

void SessionAnnuaire::LierCompte() {
  // Searches need a named account; without one this throws and does not go on anonymously.
  if (FParametres.Compte.empty())
    throw ExceptionDetail("Annuaire " + FParametres.Serveur + " : aucun compte de lecture de l'annuaire n'est indiqué");
  Lier(FParametres.Compte, FParametres.MotDePasse);
}

void SessionAnnuaire::Chercher(const std::string& aFiltre, const std::vector<std::string>& aAttributs,
                               const std::function<void(const EntreeAnnuaire&)>& aSurEntree) {
  LDAP* ld = Ld(FLdap.get());
  // The library wants an array of pointers closed by a null. They point into aAttributs, which
  // must stay unchanged during the search.
  std::vector<char*> attributs;
  for (const std::string& a : aAttributs) attributs.push_back(const_cast<char*>(a.c_str()));
  attributs.push_back(nullptr);
  berval* cookie = nullptr;
  // Holds a reference to the cookie, so it frees whichever one is current when the search ends,
  // even by an exception from Echouer or from the callback.
  struct Liberation {
    berval*& cookie;
    ~Liberation() {
      if (cookie) ber_bvfree(cookie);
    }
  } liberation{cookie};
  timeval delai{FParametres.Delai, 0};
  // One entry is reused for the whole search: the callback must copy what it wants to keep.
  // Valeurs and Presentes follow the order of aAttributs.
  EntreeAnnuaire entree;
  // One turn per page. The first request has a null cookie; later ones send back the cookie of the
  // previous answer. With full pages, 2500 matches take three turns: 1000, 1000 and 500.
  do {
    LDAPControl* page = nullptr;
    // Directories cap the entries of one answer; pages of 1000 stay under every usual cap.
    int rc = ldap_create_page_control(ld, 1000, cookie, 0, &page);
    if (rc != LDAP_SUCCESS) Echouer("recherche impossible", rc);
    LDAPControl* controles[] = {page, nullptr};
    LDAPMessage* resultat = nullptr;
    rc = ldap_search_ext_s(ld, FParametres.Base.c_str(), LDAP_SCOPE_SUBTREE, aFiltre.c_str(), attributs.data(), 0,
                           controles, nullptr, &delai, LDAP_NO_LIMIT, &resultat);
    ldap_control_free(page);
    // Guarded before the code is tested, because a failed search can still hand back a result to
    // free.
    std::unique_ptr<LDAPMessage, int (*)(LDAPMessage*)> garde(resultat, ldap_msgfree);
    if (rc != LDAP_SUCCESS) Echouer("recherche impossible", rc);
    for (LDAPMessage* e = ldap_first_entry(ld, resultat); e; e = ldap_next_entry(ld, e)) {
      char* dn = ldap_get_dn(ld, e);
      entree.Dn = dn ? dn : "";
      if (dn) ldap_memfree(dn);
      entree.Valeurs.assign(aAttributs.size(), {});
      entree.Presentes.assign(aAttributs.size(), false);
      for (std::size_t i = 0; i < aAttributs.size(); ++i) {
        berval** valeurs = ldap_get_values_len(ld, e, aAttributs[i].c_str());
        // Just the first value of an attribute is kept, copied by length so that zero bytes
        // survive. Presentes tells an absent attribute from an empty one.
        if (valeurs && valeurs[0]) {
          entree.Valeurs[i].assign(valeurs[0]->bv_val, valeurs[0]->bv_len);
          entree.Presentes[i] = true;
        }
        if (valeurs) ldap_value_free_len(valeurs);
      }
      aSurEntree(entree);
    }
    int code = LDAP_SUCCESS;
    LDAPControl** retours = nullptr;
    // Here rc says whether the answer could be read, and code what the server answered. The last
    // argument, 0, leaves the result to its guard; with 1 it would be freed twice.
    rc = ldap_parse_result(ld, resultat, &code, nullptr, nullptr, nullptr, &retours, 0);
    if (rc != LDAP_SUCCESS) Echouer("réponse illisible", rc);
    if (code != LDAP_SUCCESS) {
      // Freed by hand, since Echouer throws and the call at the end of the loop would not be
      // reached.
      ldap_controls_free(retours);
      Echouer("recherche impossible", code);
    }
    // The cookie just used is released and cleared first: if the answer carries no paging control,
    // the null ends the loop.
    if (cookie) {
      ber_bvfree(cookie);
      cookie = nullptr;
    }
    LDAPControl* reponse = ldap_control_find(LDAP_CONTROL_PAGEDRESULTS, retours, nullptr);
    if (reponse) {
      ber_int_t estimation = 0;
      berval suite{0, nullptr};
      // An empty cookie marks the last page. Otherwise it is duplicated, as the parsed one is
      // freed right after.
      if (ldap_parse_pageresponse_control(ld, reponse, &estimation, &suite) == LDAP_SUCCESS && suite.bv_len > 0)
        cookie = ber_bvdup(&suite);
      if (suite.bv_val) ber_memfree(suite.bv_val);
    }
    ldap_controls_free(retours);
  } while (cookie);
}

// ---------------------------------------------------------------------------------------------
// Password check

TzrAuthentification::TzrAuthentification(TzrComponent* aOwner) : TzrComponent(aOwner) {}

bool TzrAuthentification::IsPasswordValide(const TzrUtilisateur* aUtilisateur, const std::string& aPassword,
                                           bool aIsActiveDirectory, const std::string& aNomDomaine,
                                           bool /*aIsWinNT*/) const {
  if (!aUtilisateur) return false;
  // The directory is asked when both the caller's setting and the user's own mark say so.
  // Otherwise the password is compared with the stored one, and an empty password is valid if the
  // stored one is empty.
  if (!(aIsActiveDirectory && aUtilisateur->IsFromActiveDirectory)) {
    try {
      return aPassword == aUtilisateur->MotDePasseClair();
    } catch (const std::exception&) {
      return false;  // a stored form that does not decipher matches nothing
    }
  }
  // An empty password would make an anonymous bind, which proves nothing.
  if (aPassword.empty()) return false;
  try {
    const ParametresAnnuaire parametres = ParametresAnnuaire::Lire(aNomDomaine);
    SessionAnnuaire session(parametres);
    const std::string nom = aUtilisateur->GetNom();
    // Without a reading account the entry cannot be looked up, so the user binds directly under
    // the form name@domain.
    if (parametres.Compte.empty()) {
      session.Lier(nom + "@" + aNomDomaine, aPassword);
    } else {
      // The entry is found by its account name, then bound to with its own name.
      session.LierCompte();
      std::vector<std::string> trouves;
      // The name is escaped, so a parenthesis or star in it is searched for literally.
      session.Chercher("(&(objectClass=user)(sAMAccountName=" + EchapperFiltre(nom) + "))", {"sAMAccountName"},
                       [&](const EntreeAnnuaire& e) { trouves.push_back(e.Dn); });
      // No match means an unknown account, and with several the password could be tried on the
      // wrong one; exactly one is accepted.
      if (trouves.size() != 1)
        throw ExceptionDetail("Annuaire " + parametres.Serveur + " : compte inconnu ou ambigu", nom);
      // A second bind on the same session replaces the reading account's identity. It throws when
      // the password is refused, so reaching the return is the proof.
      session.Lier(trouves.front(), aPassword);
    }
    return true;
  } catch (const ExceptionDetail& e) {
    // A refused password and an unreachable server end alike: a message is shown and the answer is
    // false. The detail goes on a second line when there is one.
    MontrerInformation(e.Detail().empty() ? e.Message() : e.Message() + "\r\n" + e.Detail(), true);
    return false;
  } catch (const std::exception& e) {
    MontrerInformation(e.what(), true);
    return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Listings and e-mail refresh

void TzrUtilisateurList::GetListFromActiveDirectory(TListItems& liUser,
                                                    const TImporterUserDommaineList& aImporterUserDommaineList) {
  // The two listings differ: the LDAP one gives mail addresses, sorts, and keeps disabled accounts
  // and users already in the list; the WinNT one leaves those out and gives an empty address.
  if (IsWinNT) {
    GetListFromActiveDirectoryWinNT(liUser, aImporterUserDommaineList);
  } else {
    GetListFromActiveDirectoryLDAP(liUser, aImporterUserDommaineList);
  }
}

void TzrUtilisateurList::GetListFromActiveDirectoryLDAP(TListItems& liUser,
                                                        const TImporterUserDommaineList& aImporterUserDommaineList) {
  // Errors of the settings, the connection or the bind go up to the caller, unlike in the password
  // check.
  SessionAnnuaire session(ParametresAnnuaire::Lire(NomDomaine));
  session.LierCompte();
  std::vector<std::pair<std::string, std::string>> comptes;  // account, mail
  session.Chercher(kFiltreComptes, {"sAMAccountName", "mail"},
                   [&](const EntreeAnnuaire& e) { comptes.emplace_back(e.Valeurs[0], e.Valeurs[1]); });
  // The accounts are gathered first and sorted once the search is over, so notifications also come
  // in name order. The sort is stable: names equal but for case keep the directory's order.
  std::stable_sort(comptes.begin(), comptes.end(),
                   [](const auto& a, const auto& b) { return AvantSansCasse(a.first, b.first); });
  liUser.reserve(liUser.size() + comptes.size());
  for (auto& [compte, mail] : comptes) {
    if (compte.empty()) continue;
    Notifier(aImporterUserDommaineList, this, Msg(strrs_ImportUtilisateur, compte));
    // The name is moved away here, so the notification that uses it has to come before.
    liUser.push_back(TListItem{std::move(compte), {std::move(mail)}, false});
  }
}

void TzrUtilisateurList::GetListFromActiveDirectoryWinNT(TListItems& liUser,
                                                         const TImporterUserDommaineList& aImporterUserDommaineList) {
  Notifier(aImporterUserDommaineList, this, Msg(strrs_ConnexionDomaine));
  SessionAnnuaire session(ParametresAnnuaire::Lire(NomDomaine));
  session.LierCompte();
  Notifier(aImporterUserDommaineList, this, Msg(strrs_ConnecteDomaine));
  std::vector<std::string> existants;
  for (std::size_t i = 0; i < Count(); ++i) existants.push_back(GetItem(i)->GetNom());
  // Sorted in plain string order, which the binary_search below relies on; AvantSansCasse would
  // not match it.
  std::sort(existants.begin(), existants.end());
  session.Chercher(kFiltreComptes, {"sAMAccountName", "userAccountControl", "lockoutTime"},
                   [&](const EntreeAnnuaire& e) {
                     const std::string& nom = e.Valeurs[0];
                     if (nom.empty() || std::binary_search(existants.begin(), existants.end(), nom)) return;
                     try {
                       // Reads a number attribute; absent or empty counts as 0. The whole text
                       // must be used: "512x" stops after 3 of 4 characters and throws.
                       auto entier = [&](std::size_t aIndex) -> std::int64_t {
                         if (!e.Presentes[aIndex] || e.Valeurs[aIndex].empty()) return 0;
                         std::size_t lus = 0;
                         const long long v = std::stoll(e.Valeurs[aIndex], &lus);
                         if (lus != e.Valeurs[aIndex].size()) throw std::invalid_argument(e.Valeurs[aIndex]);
                         return v;
                       };
                       const std::int64_t controle = entier(1);
                       // A non-zero lockout time counts as locked even when the bit is clear. As
                       // for the other test, 512 passes, whereas 514 = 512 + 2 carries the
                       // disabled bit and is left out.
                       const bool verrouille = (controle & kCompteVerrouille) != 0 || entier(2) != 0;
                       if ((controle & kCompteDesactive) != 0 || verrouille) return;
                       liUser.push_back(TListItem{nom, {std::string()}, false});
                       Notifier(aImporterUserDommaineList, this, Msg(strrs_ImportUtilisateur, nom));
                     } catch (const std::exception& erreur) {
                       // Caught per account, so a value that cannot be read costs that one account
                       // and the search goes on.
                       MontrerInformation("Exception sur : " + nom + "\r\n" + erreur.what(), true);
                     }
                   });
}

void TzrUtilisateurList::RetrouverEmailActiveDirectory(TzrUtilisateurList& aList,
                                                       const TImporterUserDommaineList& aImporterUserDommaineList) {
  // The domain comes from this list, but the users updated are those of aList, which may be
  // another one.
  Notifier(aImporterUserDommaineList, this, Msg(strrs_ConnexionDomaine));
  SessionAnnuaire session(ParametresAnnuaire::Lire(NomDomaine));
  session.LierCompte();
  Notifier(aImporterUserDommaineList, this, Msg(strrs_ConnecteDomaine));
  // The filter is wider than in the listings, which does no harm: entries whose name is not in
  // aList are passed over.
  session.Chercher("(objectClass=user)", {"sAMAccountName", "mail"}, [&](const EntreeAnnuaire& e) {
    TzrUtilisateur* utilisateur = e.Valeurs[0].empty() ? nullptr : aList.GetByNom(e.Valeurs[0]);
    if (!utilisateur) return;
    // An account without an address leaves the user's as it is.
    if (e.Presentes[1] && e.Valeurs[1] != utilisateur->Email) utilisateur->Email = e.Valeurs[1];
    // Sent for each user found, including those whose address did not change.
    Notifier(aImporterUserDommaineList, this, Msg(strrs_ImportEmailUtilisateur, utilisateur->GetNom()));
  });
}

}  // namespace vantelo
