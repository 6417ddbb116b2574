/*
 * Gives exchanges made through libcurl a common base: time-outs and authorities read from the
 * registry, a Session around one easy handle, and helpers that build URLs. A caller adds its own
 * options to Handle(), then calls Executer, during which libcurl calls back into Progression and
 * Trace. Trace gathers the reply lines in FReponses, and the last of them travels in the
 * ErreurTransport thrown on failure. Reinitialiser has to come before the options of the next
 * exchange, since it wipes those already set.
 */
#include <cctype>
#include <mutex>
#include <set>
#include <string_view>

#include "core/Editeur.h"
#include "core/Journal.h"
#include "core/Registry.h"
#include "distribution/TransportInterne.h"

namespace vantelo::transport {

namespace {

void InitialiserCurl() {
  static std::once_flag fait;
  // Threads arriving together wait here until the one global initialisation has finished.
  std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// Starts from the defaults of Reglages and replaces only what the registry holds with the expected
// type; a key that does not open leaves them all.
Reglages LireReglages() {
  Reglages reglages;
  Registry machine(HKEY_LOCAL_MACHINE);
  if (!machine.OpenKeyReadOnly(CleRegistreParametre())) return reglages;
  auto entier = [&](const char* aNom, long aDefaut) -> long {
    if (!machine.ValueExists(aNom) || machine.GetDataType(aNom) != RegistryDataType::Integer) return aDefaut;
    const long valeur = machine.ReadInteger(aNom);
    // Zero and negative values fall back too: a DiffusionDelaiReponse of 0 gives 60, where libcurl
    // would take a zero low-speed time as no limit.
    return valeur > 0 ? valeur : aDefaut;
  };
  if (machine.ValueExists("DiffusionFichierCA") && machine.GetDataType("DiffusionFichierCA") == RegistryDataType::Text)
    reglages.fichierCA = machine.ReadString("DiffusionFichierCA");
  reglages.delaiConnexionMs = entier("DiffusionDelaiConnexion", reglages.delaiConnexionMs);
  reglages.delaiReponseS = entier("DiffusionDelaiReponse", reglages.delaiReponseS);
  // Only exactly 1 turns this on; 2, a text value or a missing one leaves it off.
  reglages.isMotDePasseEnClair = entier("DiffusionMotDePasseEnClair", 0) == 1;
  return reglages;
}

bool ErreurTransport::IsConnexionFermee() const {
  switch (Code) {
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
      return true;
    case CURLE_SEND_ERROR: {
      // libcurl also reports a refused MAIL FROM or RCPT TO ("RCPT failed: 550") this way.
      const std::string_view texte = what();
      const std::size_t echec = texte.find("failed: ");
      // A digit after "failed: " is a reply code, so the server answered and the connection was
      // not lost. In "RCPT failed: 550" the match is at 5, the character at 13 is '5', and the
      // result is false.
      return echec == std::string_view::npos || echec + 8 >= texte.size() ||
             !std::isdigit(static_cast<unsigned char>(texte[echec + 8]));
    }
    default:
      return false;
  }
}

std::string ErreurTransport::Detail() const {
  std::string detail = what();
  // A message "RCPT failed: 550" with the reply "550 No such user" becomes "RCPT failed: 550 (550
  // No such user)".
  if (!Reponse.empty() && detail.find(Reponse) == std::string::npos) detail += " (" + Reponse + ")";
  return detail;
}

Session::Session(const Reglages& aReglages) : FReglages(aReglages) {
  InitialiserCurl();
  FHandle = curl_easy_init();
  if (!FHandle) throw std::runtime_error("libcurl could not create a transfer handle");
  AppliquerCommun();
}

Session::~Session() {
  if (FHandle) curl_easy_cleanup(FHandle);
}

void Session::Reinitialiser() {
  // The reset keeps live connections but drops every option, callbacks and error buffer included,
  // hence the second AppliquerCommun.
  curl_easy_reset(FHandle);
  FReponses.clear();
  FLigneEnCours.clear();
  AppliquerCommun();
}

void Session::AppliquerCommun() {
  curl_easy_setopt(FHandle, CURLOPT_ERRORBUFFER, FErreur);
  // Keeps libcurl from using signals for time-outs, which is unsuitable in a program with several
  // threads.
  curl_easy_setopt(FHandle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(FHandle, CURLOPT_CONNECTTIMEOUT_MS, FReglages.delaiConnexionMs);
  curl_easy_setopt(FHandle, CURLOPT_SERVER_RESPONSE_TIMEOUT, FReglages.delaiReponseS);
  // A transfer that stalls for as long as a silent server may is given up.
  curl_easy_setopt(FHandle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(FHandle, CURLOPT_LOW_SPEED_TIME, FReglages.delaiReponseS);
  curl_easy_setopt(FHandle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(FHandle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!FReglages.fichierCA.empty()) curl_easy_setopt(FHandle, CURLOPT_CAINFO, FReglages.fichierCA.c_str());
  // Without this libcurl never calls Progression, and Annule would have no effect.
  curl_easy_setopt(FHandle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(FHandle, CURLOPT_XFERINFOFUNCTION, &Session::Progression);
  curl_easy_setopt(FHandle, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(FHandle, CURLOPT_DEBUGFUNCTION, &Session::Trace);
  curl_easy_setopt(FHandle, CURLOPT_DEBUGDATA, this);
  // Trace is only called in verbose mode; without it FReponses would stay empty.
  curl_easy_setopt(FHandle, CURLOPT_VERBOSE, 1L);
}

void Session::Executer() {
  // Cleared so that a failure which writes no text falls back to curl_easy_strerror instead of
  // showing an earlier message.
  FErreur[0] = '\0';
  const CURLcode code = curl_easy_perform(FHandle);
  if (code == CURLE_OK) return;
  std::string message = FErreur[0] ? std::string(FErreur) : std::string(curl_easy_strerror(code));
  throw ErreurTransport(code, message, FReponses.empty() ? std::string() : FReponses.back());
}

int Session::Progression(void* aClient, curl_off_t, curl_off_t, curl_off_t aTotalEnvoi, curl_off_t aEnvoye) {
  auto* session = static_cast<Session*>(aClient);
  if (session->OnProgression) session->OnProgression(aTotalEnvoi, aEnvoye);
  // A non-zero return makes curl_easy_perform end with CURLE_ABORTED_BY_CALLBACK, which IsAnnule
  // recognises.
  return session->Annule && session->Annule->load() ? 1 : 0;
}

int Session::Trace(CURL*, curl_infotype aType, char* aDonnees, size_t aTaille, void* aClient) {
  // Only the server's replies are kept: what we send may hold the password.
  if (aType != CURLINFO_HEADER_IN) return 0;
  auto* session = static_cast<Session*>(aClient);
  // A block may end in mid-line: after "250-A\r\n250 O", "250-A" is delivered and "250 O" waits
  // for the rest.
  session->FLigneEnCours.append(aDonnees, aTaille);
  std::size_t fin;
  while ((fin = session->FLigneEnCours.find('\n')) != std::string::npos) {
    std::string ligne = session->FLigneEnCours.substr(0, fin);
    session->FLigneEnCours.erase(0, fin + 1);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (session->OnReponse) session->OnReponse(ligne);
    session->FReponses.push_back(std::move(ligne));
  }
  return 0;
}

std::string UrlServeur(const std::string& aSchema, const std::string& aServeur, int aPort) {
  if (aPort < 1 || aPort > 65535) throw std::invalid_argument("port " + std::to_string(aPort) + " is outside 1..65535");
  if (aServeur.empty()) throw std::invalid_argument("no server is set");
  InitialiserCurl();
  CURLU* url = curl_url();
  struct Liberer {
    CURLU* u;
    ~Liberer() { curl_url_cleanup(u); }
  } liberer{url};
  // An IPv6 address needs brackets in a URL: "::1" becomes "[::1]", while one already bracketed is
  // kept.
  const std::string hote = aServeur.find(':') != std::string::npos && aServeur.front() != '[' ? "[" + aServeur + "]"
                                                                                               : aServeur;
  if (curl_url_set(url, CURLUPART_SCHEME, aSchema.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
      curl_url_set(url, CURLUPART_HOST, hote.c_str(), 0) != CURLUE_OK ||
      curl_url_set(url, CURLUPART_PORT, std::to_string(aPort).c_str(), 0) != CURLUE_OK)
    throw std::invalid_argument("\"" + aServeur + "\" is not a valid server name");
  char* texte = nullptr;
  if (curl_url_get(url, CURLUPART_URL, &texte, 0) != CURLUE_OK || !texte)
    throw std::invalid_argument("\"" + aServeur + "\" is not a valid server name");
  std::string resultat(texte);
  curl_free(texte);
  while (!resultat.empty() && resultat.back() == '/') resultat.pop_back();
  return resultat;
}

void AvertirMotDePasseEnClair(const std::string& aServeur) {
  static std::mutex verrou;
  static std::set<std::string> avertis;
  {
    std::lock_guard garde(verrou);
    // The lock covers only the set; the journal is written after its release.
    if (!avertis.insert(aServeur).second) return;
  }
  EcrireJournal("Warning: the password for " + aServeur +
                    " may be sent without TLS (machine setting DiffusionMotDePasseEnClair)",
                {}, {}, true);
}

// Empty pieces add nothing but their slashes remain: "/a b//c" gives "/a%20b//c".
std::string EchapperChemin(const std::string& aChemin) {
  InitialiserCurl();
  std::string resultat;
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = aChemin.find('/', debut);
    const std::string piece = aChemin.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    if (!piece.empty()) {
      char* echappe = curl_easy_escape(nullptr, piece.data(), static_cast<int>(piece.size()));
      if (!echappe) throw std::bad_alloc();
      resultat += echappe;
      curl_free(echappe);
    }
    if (fin == std::string::npos) break;
    resultat += '/';
    debut = fin + 1;
  }
  return resultat;
}

}  // namespace vantelo::transport
