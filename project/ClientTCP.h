#pragma once
// The connection to the project server: a byte transport (a TCP socket, TLS over it, or memory),
// a bounded line and payload reader over it, and the login's TCP client that opens the transport
// before its first command and keeps it open.
//
// Two modes, chosen by the machine's settings (ParametresServeur):
// - secured, the default: TLS with the server's certificate checked against a CA file or the
//   system's store and the host name or address verified; before its first command for a project
//   the client proves its login there ("PreuveLogin") and the server serves only proved projects;
// - compatible: plain TCP, the historical protocol byte for byte. It authenticates nobody, so it
//   belongs on a trusted network or inside an encrypted tunnel only.
// Sizes and line lengths are bounded by the settings before anything is allocated for them.

#include <pthread.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace vantelo {

// The machine's settings of the project-server connection, values under the parameter key of the
// machine hive (read in this one place, each time a connection opens; a value of the wrong kind
// takes its default):
//   "ServeurModeCompatible"   integer, 1 for plain TCP; 0 (secured) by default
//   "ServeurDelaiConnexion"   integer, connect time-out in milliseconds; 10000
//   "ServeurDelaiLecture"     integer, read time-out in milliseconds; 30000
//   "ServeurTailleMaxDocument" integer, largest document accepted, in bytes; 268435456
//   "ServeurLongueurMaxLigne" integer, longest line accepted, in bytes; 1048576
//   "ServeurTailleMaxDocumentRecu" integer, largest document a client may send to the server's
//                             side (a users document written back), in bytes; 8388608
//   "ServeurDelaiEchecLogin"  integer, the server's first wait after the third failed login
//                             of one connection, in milliseconds, doubled at each further
//                             failure up to sixteen times; 250
//   "ServeurFichierCA"        text, PEM file of the authorities that sign servers; empty for the
//                             system's store
struct ParametresServeur {
  bool IsModeCompatible = false;
  int DelaiConnexionMs = 10000;
  int DelaiLectureMs = 30000;
  std::uint64_t TailleMaxDocument = std::uint64_t{256} << 20;
  std::size_t LongueurMaxLigne = std::size_t{1} << 20;
  std::uint64_t TailleMaxDocumentRecu = std::uint64_t{8} << 20;
  int DelaiEchecLoginMs = 250;
  std::string FichierCA;
};
ParametresServeur LireParametresServeur();

// A connected byte stream.
class ITransport {
 public:
  virtual ~ITransport() = default;
  // Writes all the bytes; throws ExceptionDetail when the peer is gone.
  virtual void Ecrire(std::string_view aOctets) = 0;
  // Reads at most aTaille bytes, waiting up to the read time-out: 0 at the end of the stream or
  // when the time-out passed (then IsDelaiDepasse). Throws ExceptionDetail on a transport error.
  virtual std::size_t Lire(char* aTampon, std::size_t aTaille) = 0;
  virtual bool IsDelaiDepasse() const = 0;
};

// Bytes given in advance, writes kept: the reply side of a conversation, for tests and fuzzing.
class TransportMemoire : public ITransport {
 public:
  explicit TransportMemoire(std::string aAReecevoir) : FAReecevoir(std::move(aAReecevoir)) {}
  void Ecrire(std::string_view aOctets) override { FEcrit.append(aOctets); }
  std::size_t Lire(char* aTampon, std::size_t aTaille) override;
  bool IsDelaiDepasse() const override { return FDelaiDepasse; }
  const std::string& Ecrit() const { return FEcrit; }

 private:
  std::string FAReecevoir;
  std::size_t FPosition = 0;
  std::string FEcrit;
  bool FDelaiDepasse = false;
};

// Writes held back and passed on together when told (Vider) or before any read: lines and
// documents then leave in a few large writes rather than many small ones.
class TransportGroupe : public ITransport {
 public:
  explicit TransportGroupe(ITransport& aSuite) : FSuite(aSuite) {}
  void Ecrire(std::string_view aOctets) override { FTampon.append(aOctets); }
  std::size_t Lire(char* aTampon, std::size_t aTaille) override;
  bool IsDelaiDepasse() const override { return FSuite.IsDelaiDepasse(); }
  // Writes what is held; throws as the transport's own Ecrire.
  void Vider();
  std::size_t Taille() const { return FTampon.size(); }

 private:
  ITransport& FSuite;
  std::string FTampon;
};

// A TCP socket: connected to a host by name or address (IPv4 or IPv6), or taken over from an
// accepting server.
class TransportSocket : public ITransport {
 public:
  // Throws ExceptionDetail naming the host when no connection is made within the time-out.
  TransportSocket(const std::string& aHost, std::uint16_t aPort, bool aIsIPv6, int aDelaiConnexionMs,
                  int aDelaiLectureMs);
  TransportSocket(int aDescripteur, int aDelaiLectureMs);
  ~TransportSocket() override;
  TransportSocket(const TransportSocket&) = delete;
  TransportSocket& operator=(const TransportSocket&) = delete;

  void Ecrire(std::string_view aOctets) override;
  std::size_t Lire(char* aTampon, std::size_t aTaille) override;
  bool IsDelaiDepasse() const override { return FDelaiDepasse; }
  int Descripteur() const { return FDescripteur; }
  // Waits until bytes can be read; false when the time-out passed.
  bool AttendreLecture() const;

 private:
  int FDescripteur = -1;
  int FDelaiLectureMs;
  bool FDelaiDepasse = false;
};

// TLS over a connected socket, client or server side.
class TransportTLS : public ITransport {
 public:
  // Client: verifies the server's certificate against aFichierCA (the system's store when empty)
  // and the host name or address. Throws ExceptionDetail when the handshake or the check fails.
  static std::unique_ptr<TransportTLS> Client(std::unique_ptr<TransportSocket> aSocket, const std::string& aHost,
                                              const std::string& aFichierCA);
  // Server: presents the certificate and key of the PEM files.
  static std::unique_ptr<TransportTLS> Serveur(std::unique_ptr<TransportSocket> aSocket,
                                               const std::string& aFichierCertificat, const std::string& aFichierCle);
  ~TransportTLS() override;

  void Ecrire(std::string_view aOctets) override;
  std::size_t Lire(char* aTampon, std::size_t aTaille) override;
  bool IsDelaiDepasse() const override { return FDelaiDepasse; }

 private:
  struct Impl;
  explicit TransportTLS(std::unique_ptr<Impl> aImpl);
  std::unique_ptr<Impl> FImpl;
  bool FDelaiDepasse = false;
};

// OpenSSL writes to a socket with write(), which raises SIGPIPE when the peer has gone. The
// signal is blocked on this thread for the time of the call, and a SIGPIPE raised meanwhile is
// consumed, so that a closed connection is an error and never ends the host process.
class SansSigpipe {
 public:
  SansSigpipe() {
    sigemptyset(&FPipe);
    sigaddset(&FPipe, SIGPIPE);
    sigset_t enAttente;
    sigpending(&enAttente);
    FDejaEnAttente = sigismember(&enAttente, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &FPipe, &FAncien);
  }
  ~SansSigpipe() {
    if (!FDejaEnAttente) {
      sigset_t enAttente;
      sigpending(&enAttente);
      if (sigismember(&enAttente, SIGPIPE) == 1) {
        const timespec zero{0, 0};
        sigtimedwait(&FPipe, nullptr, &zero);
      }
    }
    pthread_sigmask(SIG_SETMASK, &FAncien, nullptr);
  }
  SansSigpipe(const SansSigpipe&) = delete;
  SansSigpipe& operator=(const SansSigpipe&) = delete;

 private:
  sigset_t FPipe;
  sigset_t FAncien;
  bool FDejaEnAttente = false;
};

// Buffered reading of lines and payloads, with the bounds of the settings.
class LecteurCanal {
 public:
  LecteurCanal(ITransport& aTransport, std::size_t aLongueurMaxLigne, std::uint64_t aTailleMaxDocument)
      : FTransport(aTransport), FLongueurMaxLigne(aLongueurMaxLigne), FTailleMax(aTailleMaxDocument) {}

  // The text up to the line feed, a trailing carriage return dropped. An empty text when nothing
  // came: IsDelaiDepasse then tells a time-out. Throws ExceptionDetail for a line longer than the
  // bound (the line itself is not kept) or a stream that ends inside a line.
  std::string LireLigne();
  bool IsDelaiDepasse() const { return FDelaiDepasse; }
  // Exactly aTaille bytes, checked against the document bound first. Throws ExceptionDetail on a
  // short stream.
  std::string LireOctets(std::uint64_t aTaille);
  // A size of aOctets bytes (4 or 8) in network byte order.
  std::uint64_t LireTailleReseau(int aOctets);
  std::uint64_t TailleMax() const { return FTailleMax; }

 private:
  bool Remplir();

  ITransport& FTransport;
  std::size_t FLongueurMaxLigne;
  std::uint64_t FTailleMax;
  std::string FTampon;
  std::size_t FDebut = 0;
  bool FDelaiDepasse = false;
};

// The login's TCP client: where to connect, and the open connection.
class TzrClientTCP {
 public:
  TzrClientTCP() = default;
  // A client over a transport already open (memory, tests), with the given settings.
  TzrClientTCP(std::unique_ptr<ITransport> aTransport, const ParametresServeur& aParametres);
  virtual ~TzrClientTCP();
  TzrClientTCP(const TzrClientTCP&) = delete;
  TzrClientTCP& operator=(const TzrClientTCP&) = delete;

  const std::string& Host() const { return FHost; }
  void SetHost(const std::string& aHost) { FHost = aHost; }
  std::uint16_t Port() const { return FPort; }
  void SetPort(std::uint16_t aPort) { FPort = aPort; }
  // 6 or 4.
  int IPVersion() const { return FIPVersion; }
  void SetIPVersion(int aVersion) { FIPVersion = aVersion; }

  bool Connected() const { return FTransport != nullptr; }
  // Opens the connection with the machine's settings when it is not open.
  void Connecter();
  void Disconnect();
  bool IsModeCompatible() const { return FParametres.IsModeCompatible; }

  // Lines go out with CR LF.
  void EcrireLigne(std::string_view aLigne);
  void EcrireOctets(std::string_view aOctets);
  LecteurCanal& Lecteur();

  // Secured mode: proves the login's user for the project once per connection (the
  // "PreuveLogin" exchange). Nothing is sent in compatible mode. Throws ExceptionDetail when the
  // server refuses or does not know the exchange.
  void ProuverLogin(const std::string& aProjet, const std::string& aUtilisateur, const std::string& aMotDePasse,
                    const std::string& aNomServeur);

  // Held for a whole exchange (command, replies, documents): the connection carries one exchange
  // at a time, and asynchronous loads run on worker threads.
  std::recursive_mutex& VerrouEchange() { return FVerrouEchange; }

 private:
  std::recursive_mutex FVerrouEchange;
  std::string FHost;
  std::uint16_t FPort = 0;
  int FIPVersion = 4;
  ParametresServeur FParametres;
  std::unique_ptr<ITransport> FTransport;
  std::unique_ptr<LecteurCanal> FLecteur;
  std::set<std::string> FProjetsProuves;
};

}  // namespace vantelo
