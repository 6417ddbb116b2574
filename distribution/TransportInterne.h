#pragma once
// What the SMTP and FTP clients of the distributions share over libcurl: the machine settings
// (certificate authorities, time-outs, whether a password may travel without TLS), one easy handle
// with those settings applied, progress and cancel, and the error that carries the server's reply.

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantelo::transport {

// Machine settings (parameter key of the machine's hive):
//   "DiffusionFichierCA"         text: a PEM file of authorities; empty: the system store
//   "DiffusionDelaiConnexion"    integer: milliseconds to connect (default 30000)
//   "DiffusionDelaiReponse"      integer: seconds a server may stay silent (default 60)
//   "DiffusionMotDePasseEnClair" integer: 1 lets a password travel without TLS (default 0)
struct Reglages {
  std::string fichierCA;
  long delaiConnexionMs = 30000;
  long delaiReponseS = 60;
  bool isMotDePasseEnClair = false;
};
Reglages LireReglages();

// A failed exchange: what failed (libcurl's text), the server's last reply and the kind.
class ErreurTransport : public std::runtime_error {
 public:
  ErreurTransport(CURLcode aCode, const std::string& aMessage, std::string aReponse)
      : std::runtime_error(aMessage), Code(aCode), Reponse(std::move(aReponse)) {}
  CURLcode Code;
  std::string Reponse;
  // The server closed the connection (or it broke) in the middle of the dialogue.
  bool IsConnexionFermee() const;
  bool IsLoginRefuse() const { return Code == CURLE_LOGIN_DENIED; }
  bool IsAnnule() const { return Code == CURLE_ABORTED_BY_CALLBACK; }
  // The message, then the server's reply when it adds something.
  std::string Detail() const;
};

// Progress of one transfer: bytes to send (0 when unknown) and sent so far.
using TProgression = std::function<void(std::int64_t aTotal, std::int64_t aFait)>;
// A reply line of the server (never a command of ours: those may hold a password).
using TReponse = std::function<void(const std::string& aLigne)>;

// One easy handle: the settings applied, TLS checked against the authorities, replies collected.
class Session {
 public:
  explicit Session(const Reglages& aReglages);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  CURL* Handle() const { return FHandle; }
  // Clears the options of the previous exchange but keeps the connection.
  void Reinitialiser();
  // Runs the exchange; throws ErreurTransport on failure.
  void Executer();
  // The server's reply lines since the last Reinitialiser.
  const std::vector<std::string>& Reponses() const { return FReponses; }

  std::atomic<bool>* Annule = nullptr;
  TProgression OnProgression;
  TReponse OnReponse;

 private:
  void AppliquerCommun();
  static int Progression(void* aClient, curl_off_t, curl_off_t, curl_off_t aTotalEnvoi, curl_off_t aEnvoye);
  static int Trace(CURL*, curl_infotype aType, char* aDonnees, size_t aTaille, void* aClient);

  Reglages FReglages;
  CURL* FHandle = nullptr;
  char FErreur[CURL_ERROR_SIZE] = {};
  std::string FLigneEnCours;
  std::vector<std::string> FReponses;
};

// "scheme://host:port" with the host checked (no path, user or other part can slip in through
// it). Throws std::invalid_argument for an empty or invalid host or a port outside 1..65535.
std::string UrlServeur(const std::string& aSchema, const std::string& aServeur, int aPort);

// Writes to the journal, once per process and server, that a password may travel without TLS
// there (the machine allows it); aServeur names the protocol, host and port.
void AvertirMotDePasseEnClair(const std::string& aServeur);

// Each piece of a "/"-separated path escaped for a URL ("/" kept between pieces).
std::string EchapperChemin(const std::string& aChemin);

}  // namespace vantelo::transport
