#include "project/ClientTCP.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/TextCipher.h"

namespace vantelo {

// ---------------------------------------------------------------------------------------------
// Settings

ParametresServeur LireParametresServeur() {
  ParametresServeur p;
  Registry registre(HKEY_LOCAL_MACHINE);
  try {
    if (!registre.OpenKeyReadOnly(CleRegistreParametre())) return p;
  } catch (const std::exception&) {
    return p;
  }
  if (auto v = LireEntierReglage(registre, "ServeurModeCompatible")) p.IsModeCompatible = *v != 0;
  if (auto v = LireEntierReglage(registre, "ServeurDelaiConnexion"); v && *v > 0) p.DelaiConnexionMs = *v;
  if (auto v = LireEntierReglage(registre, "ServeurDelaiLecture"); v && *v > 0) p.DelaiLectureMs = *v;
  if (auto v = LireEntierReglage(registre, "ServeurTailleMaxDocument"); v && *v > 0)
    p.TailleMaxDocument = static_cast<std::uint64_t>(*v);
  if (auto v = LireEntierReglage(registre, "ServeurLongueurMaxLigne"); v && *v > 0)
    p.LongueurMaxLigne = static_cast<std::size_t>(*v);
  if (auto v = LireEntierReglage(registre, "ServeurTailleMaxDocumentRecu"); v && *v > 0)
    p.TailleMaxDocumentRecu = static_cast<std::uint64_t>(*v);
  if (auto v = LireEntierReglage(registre, "ServeurDelaiEchecLogin"); v && *v >= 0) p.DelaiEchecLoginMs = *v;
  if (auto v = LireTexteReglage(registre, "ServeurFichierCA")) p.FichierCA = *v;
  return p;
}

// ---------------------------------------------------------------------------------------------
// Memory

std::size_t TransportMemoire::Lire(char* aTampon, std::size_t aTaille) {
  const std::size_t n = std::min(aTaille, FAReecevoir.size() - FPosition);
  std::memcpy(aTampon, FAReecevoir.data() + FPosition, n);
  FPosition += n;
  // Running out of given bytes stands for a server that stopped answering.
  FDelaiDepasse = n == 0;
  return n;
}

std::size_t TransportGroupe::Lire(char* aTampon, std::size_t aTaille) {
  Vider();
  return FSuite.Lire(aTampon, aTaille);
}

void TransportGroupe::Vider() {
  if (FTampon.empty()) return;
  std::string octets;
  octets.swap(FTampon);
  FSuite.Ecrire(octets);
}

// ---------------------------------------------------------------------------------------------
// Socket

namespace {

std::string TexteErreur(int aErreur) { return std::strerror(aErreur); }

ExceptionDetail ErreurConnexion(const std::string& aRaison) {
  return ExceptionDetail(Msg(strrs_ServeurRepondPas, NomServeur()), aRaison);
}

void ReglerDelais(int aDescripteur, int aDelaiMs) {
  timeval tv{};
  tv.tv_sec = aDelaiMs / 1000;
  tv.tv_usec = (aDelaiMs % 1000) * 1000;
  setsockopt(aDescripteur, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  setsockopt(aDescripteur, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// Connects within the time-out; -1 and the reason otherwise.
int ConnecterAdresse(const addrinfo& aAdresse, int aDelaiMs, int& aErreur) {
  const int fd = ::socket(aAdresse.ai_family, aAdresse.ai_socktype | SOCK_CLOEXEC, aAdresse.ai_protocol);
  if (fd < 0) {
    aErreur = errno;
    return -1;
  }
  const int drapeaux = fcntl(fd, F_GETFL, 0);
  fcntl(fd, F_SETFL, drapeaux | O_NONBLOCK);
  int r = ::connect(fd, aAdresse.ai_addr, aAdresse.ai_addrlen);
  if (r != 0 && errno == EINPROGRESS) {
    pollfd pfd{fd, POLLOUT, 0};
    r = ::poll(&pfd, 1, aDelaiMs);
    if (r == 0) {
      aErreur = ETIMEDOUT;
      ::close(fd);
      return -1;
    }
    int soError = 0;
    socklen_t len = sizeof soError;
    getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len);
    r = soError == 0 && r > 0 ? 0 : -1;
    errno = soError ? soError : errno;
  }
  if (r != 0) {
    aErreur = errno;
    ::close(fd);
    return -1;
  }
  fcntl(fd, F_SETFL, drapeaux);
  const int un = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &un, sizeof un);
  return fd;
}

}  // namespace

TransportSocket::TransportSocket(const std::string& aHost, std::uint16_t aPort, bool aIsIPv6, int aDelaiConnexionMs,
                                 int aDelaiLectureMs)
    : FDelaiLectureMs(aDelaiLectureMs) {
  addrinfo indices{};
  indices.ai_family = aIsIPv6 ? AF_INET6 : AF_INET;
  indices.ai_socktype = SOCK_STREAM;
  addrinfo* adresses = nullptr;
  const std::string port = std::to_string(aPort);
  if (const int r = ::getaddrinfo(aHost.c_str(), port.c_str(), &indices, &adresses); r != 0)
    throw ErreurConnexion(aHost + ":" + port + " : " + gai_strerror(r));
  int erreur = 0;
  for (addrinfo* a = adresses; a && FDescripteur < 0; a = a->ai_next)
    FDescripteur = ConnecterAdresse(*a, aDelaiConnexionMs, erreur);
  ::freeaddrinfo(adresses);
  if (FDescripteur < 0) throw ErreurConnexion(aHost + ":" + port + " : " + TexteErreur(erreur));
  ReglerDelais(FDescripteur, aDelaiLectureMs);
}

TransportSocket::TransportSocket(int aDescripteur, int aDelaiLectureMs)
    : FDescripteur(aDescripteur), FDelaiLectureMs(aDelaiLectureMs) {
  ReglerDelais(FDescripteur, aDelaiLectureMs);
  // Each write is a whole message: a short one must not wait for the acknowledgement of the one
  // before (not a TCP socket: the option does not apply and is left).
  const int un = 1;
  setsockopt(FDescripteur, IPPROTO_TCP, TCP_NODELAY, &un, sizeof un);
}

TransportSocket::~TransportSocket() {
  if (FDescripteur >= 0) ::close(FDescripteur);
}

void TransportSocket::Ecrire(std::string_view aOctets) {
  while (!aOctets.empty()) {
    const ssize_t n = ::send(FDescripteur, aOctets.data(), aOctets.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw ExceptionDetail(Msg(strrs_ServeurRepondPas, NomServeur()), TexteErreur(errno));
    aOctets.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool TransportSocket::AttendreLecture() const {
  pollfd pfd{FDescripteur, POLLIN, 0};
  int r;
  do {
    r = ::poll(&pfd, 1, FDelaiLectureMs);
  } while (r < 0 && errno == EINTR);
  return r > 0;
}

std::size_t TransportSocket::Lire(char* aTampon, std::size_t aTaille) {
  FDelaiDepasse = false;
  if (!AttendreLecture()) {
    FDelaiDepasse = true;
    return 0;
  }
  ssize_t n;
  do {
    n = ::recv(FDescripteur, aTampon, aTaille, 0);
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      FDelaiDepasse = true;
      return 0;
    }
    throw ExceptionDetail(Msg(strrs_ServeurRepondPas, NomServeur()), TexteErreur(errno));
  }
  return static_cast<std::size_t>(n);
}

// ---------------------------------------------------------------------------------------------
// TLS

namespace {

std::string ErreurOpenSSL() {
  std::string texte;
  while (const unsigned long e = ERR_get_error()) {
    char tampon[256];
    ERR_error_string_n(e, tampon, sizeof tampon);
    if (!texte.empty()) texte += "; ";
    texte += tampon;
  }
  return texte.empty() ? "TLS" : texte;
}

struct LibererCtx {
  void operator()(SSL_CTX* c) const { SSL_CTX_free(c); }
};
struct LibererSsl {
  void operator()(SSL* s) const { SSL_free(s); }
};

}  // namespace

struct TransportTLS::Impl {
  std::unique_ptr<TransportSocket> Socket;
  std::unique_ptr<SSL_CTX, LibererCtx> Ctx;
  std::unique_ptr<SSL, LibererSsl> Ssl;
};

TransportTLS::TransportTLS(std::unique_ptr<Impl> aImpl) : FImpl(std::move(aImpl)) {}

TransportTLS::~TransportTLS() {
  SansSigpipe sansSigpipe;
  if (FImpl && FImpl->Ssl) SSL_shutdown(FImpl->Ssl.get());
}

std::unique_ptr<TransportTLS> TransportTLS::Client(std::unique_ptr<TransportSocket> aSocket, const std::string& aHost,
                                                   const std::string& aFichierCA) {
  auto echec = [&aHost](const std::string& aRaison) {
    return ExceptionDetail(Msg(strrs_ConnexionSecuriseeImpossible, NomServeur(), aHost), aRaison);
  };
  ERR_clear_error();
  auto impl = std::make_unique<Impl>();
  impl->Socket = std::move(aSocket);
  impl->Ctx.reset(SSL_CTX_new(TLS_client_method()));
  if (!impl->Ctx) throw echec(ErreurOpenSSL());
  SSL_CTX_set_min_proto_version(impl->Ctx.get(), TLS1_2_VERSION);
  SSL_CTX_set_verify(impl->Ctx.get(), SSL_VERIFY_PEER, nullptr);
  const int chargee = aFichierCA.empty() ? SSL_CTX_set_default_verify_paths(impl->Ctx.get())
                                         : SSL_CTX_load_verify_locations(impl->Ctx.get(), aFichierCA.c_str(), nullptr);
  if (chargee != 1) throw echec(ErreurOpenSSL());
  impl->Ssl.reset(SSL_new(impl->Ctx.get()));
  if (!impl->Ssl) throw echec(ErreurOpenSSL());
  SSL* ssl = impl->Ssl.get();
  // An address is checked against the certificate's addresses, a name against its names.
  in6_addr adresse{};
  const bool isAdresse =
      inet_pton(AF_INET, aHost.c_str(), &adresse) == 1 || inet_pton(AF_INET6, aHost.c_str(), &adresse) == 1;
  if (isAdresse) {
    X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), aHost.c_str());
  } else {
    SSL_set_hostflags(ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    SSL_set1_host(ssl, aHost.c_str());
    SSL_set_tlsext_host_name(ssl, aHost.c_str());
  }
  SSL_set_fd(ssl, impl->Socket->Descripteur());
  SansSigpipe sansSigpipe;
  if (SSL_connect(ssl) != 1) {
    const long verification = SSL_get_verify_result(ssl);
    std::string raison = verification != X509_V_OK ? X509_verify_cert_error_string(verification) : ErreurOpenSSL();
    throw echec(raison);
  }
  return std::unique_ptr<TransportTLS>(new TransportTLS(std::move(impl)));
}

std::unique_ptr<TransportTLS> TransportTLS::Serveur(std::unique_ptr<TransportSocket> aSocket,
                                                    const std::string& aFichierCertificat,
                                                    const std::string& aFichierCle) {
  auto echec = [](const std::string& aRaison) { return ExceptionDetail("TLS", aRaison); };
  ERR_clear_error();
  auto impl = std::make_unique<Impl>();
  impl->Socket = std::move(aSocket);
  impl->Ctx.reset(SSL_CTX_new(TLS_server_method()));
  if (!impl->Ctx) throw echec(ErreurOpenSSL());
  SSL_CTX_set_min_proto_version(impl->Ctx.get(), TLS1_2_VERSION);
  if (SSL_CTX_use_certificate_chain_file(impl->Ctx.get(), aFichierCertificat.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(impl->Ctx.get(), aFichierCle.c_str(), SSL_FILETYPE_PEM) != 1)
    throw echec(ErreurOpenSSL());
  impl->Ssl.reset(SSL_new(impl->Ctx.get()));
  if (!impl->Ssl) throw echec(ErreurOpenSSL());
  SSL_set_fd(impl->Ssl.get(), impl->Socket->Descripteur());
  SansSigpipe sansSigpipe;
  if (SSL_accept(impl->Ssl.get()) != 1) throw echec(ErreurOpenSSL());
  return std::unique_ptr<TransportTLS>(new TransportTLS(std::move(impl)));
}

void TransportTLS::Ecrire(std::string_view aOctets) {
  SansSigpipe sansSigpipe;
  while (!aOctets.empty()) {
    const int n =
        SSL_write(FImpl->Ssl.get(), aOctets.data(), static_cast<int>(std::min<std::size_t>(aOctets.size(), 1 << 30)));
    if (n <= 0) throw ExceptionDetail(Msg(strrs_ServeurRepondPas, NomServeur()), ErreurOpenSSL());
    aOctets.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::size_t TransportTLS::Lire(char* aTampon, std::size_t aTaille) {
  FDelaiDepasse = false;
  SSL* ssl = FImpl->Ssl.get();
  if (SSL_pending(ssl) == 0 && !FImpl->Socket->AttendreLecture()) {
    FDelaiDepasse = true;
    return 0;
  }
  // Reading may write too (a TLS 1.3 peer's session tickets, alerts).
  SansSigpipe sansSigpipe;
  const int n = SSL_read(ssl, aTampon, static_cast<int>(std::min<std::size_t>(aTaille, 1 << 30)));
  if (n > 0) return static_cast<std::size_t>(n);
  const int erreur = SSL_get_error(ssl, n);
  if (erreur == SSL_ERROR_ZERO_RETURN) return 0;
  if (erreur == SSL_ERROR_WANT_READ) {
    FDelaiDepasse = true;
    return 0;
  }
  if (erreur == SSL_ERROR_SYSCALL && (errno == EAGAIN || errno == EWOULDBLOCK)) {
    FDelaiDepasse = true;
    return 0;
  }
  // The peer closed without a TLS close: the end of the stream, which the reader judges.
  if (erreur == SSL_ERROR_SYSCALL && ERR_peek_error() == 0) return 0;
  if (erreur == SSL_ERROR_SSL && ERR_GET_REASON(ERR_peek_error()) == SSL_R_UNEXPECTED_EOF_WHILE_READING) {
    ERR_clear_error();
    return 0;
  }
  throw ExceptionDetail(Msg(strrs_ServeurRepondPas, NomServeur()), ErreurOpenSSL());
}

// ---------------------------------------------------------------------------------------------
// Reader

bool LecteurCanal::Remplir() {
  if (FDebut > 0 && FDebut == FTampon.size()) {
    FTampon.clear();
    FDebut = 0;
  }
  char bloc[16384];
  const std::size_t n = FTransport.Lire(bloc, sizeof bloc);
  FDelaiDepasse = n == 0 && FTransport.IsDelaiDepasse();
  if (n == 0) return false;
  FTampon.append(bloc, n);
  return true;
}

std::string LecteurCanal::LireLigne() {
  FDelaiDepasse = false;
  std::size_t cherche = FDebut;
  for (;;) {
    const std::size_t fin = FTampon.find('\n', cherche);
    if (fin != std::string::npos) {
      if (fin - FDebut > FLongueurMaxLigne + 1) break;
      std::string ligne = FTampon.substr(FDebut, fin - FDebut);
      FDebut = fin + 1;
      if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
      return ligne;
    }
    if (FTampon.size() - FDebut > FLongueurMaxLigne + 1) break;
    // Remplir may move the unread bytes to the front: search on from the same unread offset.
    const std::size_t dejaVu = FTampon.size() - FDebut;
    if (!Remplir()) {
      if (FTampon.size() == FDebut) return {};
      // What came before the end is no whole line.
      FTampon.erase(0, FDebut);
      FDebut = 0;
      throw ExceptionDetail(Msg(strrs_MessageInconnu, Msg(strrs_LigneSansFin)));
    }
    cherche = FDebut + dejaVu;
  }
  FTampon.clear();
  FDebut = 0;
  throw ExceptionDetail(Msg(strrs_MessageInconnu, Msg(strrs_LigneTropLongue, FLongueurMaxLigne)));
}

std::string LecteurCanal::LireOctets(std::uint64_t aTaille) {
  if (aTaille > FTailleMax)
    throw ExceptionDetail(Msg(strrs_MessageInconnu, Msg(strrs_DocumentTropGrand, aTaille, FTailleMax)));
  const std::size_t taille = static_cast<std::size_t>(aTaille);
  const std::size_t dejaLa = std::min(taille, FTampon.size() - FDebut);
  std::string resultat(FTampon, FDebut, dejaLa);
  FDebut += dejaLa;
  // The announced size is the peer's word only: the result grows with the bytes that really
  // come, a bounded step at a time, so a size alone never costs memory.
  constexpr std::size_t kPas = std::size_t{1} << 20;
  std::size_t fait = resultat.size();
  while (fait < taille) {
    const std::size_t voulu = std::min(taille - fait, std::max(kPas, fait));
    resultat.resize(fait + voulu);
    std::size_t recu = 0;
    while (recu < voulu) {
      const std::size_t n = FTransport.Lire(resultat.data() + fait + recu, voulu - recu);
      if (n == 0) {
        FDelaiDepasse = FTransport.IsDelaiDepasse();
        throw ExceptionDetail(Msg(strrs_MessageInconnu, Msg(strrs_DocumentTronque, fait + recu, taille)));
      }
      recu += n;
    }
    fait += voulu;
  }
  return resultat;
}

std::uint64_t LecteurCanal::LireTailleReseau(int aOctets) {
  const std::string octets = LireOctets(static_cast<std::uint64_t>(aOctets));
  std::uint64_t taille = 0;
  for (char c : octets) taille = (taille << 8) | static_cast<unsigned char>(c);
  return taille;
}

// ---------------------------------------------------------------------------------------------
// Client

TzrClientTCP::TzrClientTCP(std::unique_ptr<ITransport> aTransport, const ParametresServeur& aParametres)
    : FParametres(aParametres), FTransport(std::move(aTransport)) {
  FLecteur = std::make_unique<LecteurCanal>(*FTransport, FParametres.LongueurMaxLigne, FParametres.TailleMaxDocument);
}

TzrClientTCP::~TzrClientTCP() = default;

void TzrClientTCP::Connecter() {
  if (FTransport) return;
  FParametres = LireParametresServeur();
  auto socket = std::make_unique<TransportSocket>(FHost, FPort, FIPVersion == 6, FParametres.DelaiConnexionMs,
                                                  FParametres.DelaiLectureMs);
  if (FParametres.IsModeCompatible) {
    FTransport = std::move(socket);
  } else {
    FTransport = TransportTLS::Client(std::move(socket), FHost, FParametres.FichierCA);
  }
  FLecteur = std::make_unique<LecteurCanal>(*FTransport, FParametres.LongueurMaxLigne, FParametres.TailleMaxDocument);
  FProjetsProuves.clear();
}

void TzrClientTCP::Disconnect() {
  FLecteur.reset();
  FTransport.reset();
  FProjetsProuves.clear();
}

void TzrClientTCP::EcrireLigne(std::string_view aLigne) {
  std::string ligne(aLigne);
  ligne += "\r\n";
  EcrireOctets(ligne);
}

void TzrClientTCP::EcrireOctets(std::string_view aOctets) {
  if (!FTransport) throw ExceptionDetail(Msg(strrs_ServeurRepondPas, NomServeur()));
  FTransport->Ecrire(aOctets);
}

LecteurCanal& TzrClientTCP::Lecteur() {
  if (!FLecteur) throw ExceptionDetail(Msg(strrs_ServeurRepondPas, NomServeur()));
  return *FLecteur;
}

void TzrClientTCP::ProuverLogin(const std::string& aProjet, const std::string& aUtilisateur,
                                const std::string& aMotDePasse, const std::string& aNomServeur) {
  if (FParametres.IsModeCompatible || FProjetsProuves.count(aProjet)) return;
  EcrireLigne(ClassCrypter("PreuveLogin", false));
  EcrireLigne(ClassCrypter(aProjet, true));
  EcrireLigne(ClassCrypter(aUtilisateur, true));
  EcrireLigne(ClassCrypter(aMotDePasse, true));
  const std::string brute = Lecteur().LireLigne();
  if (brute.empty()) throw ExceptionDetail(Msg(strrs_ServeurRepondPas, aNomServeur));
  if (brute.find("MessageInconnu") != std::string::npos) throw ExceptionDetail(Msg(strrs_DevezMAJServer, aNomServeur));
  std::string reponse;
  try {
    reponse = ClassDecrypter(brute, false);
  } catch (const std::exception&) {
    throw ExceptionDetail(Msg(strrs_MessageInconnu, "PreuveLogin"));
  }
  if (reponse == "LoginAccepte") {
    FProjetsProuves.insert(aProjet);
    return;
  }
  if (reponse == "MessageInconnu") throw ExceptionDetail(Msg(strrs_DevezMAJServer, aNomServeur));
  if (reponse == "ProjetInconnu") throw ExceptionDetail(Msg(strrs_ProjetInconnu, aProjet));
  if (reponse == "LoginMotDePasseAbsent") throw ExceptionDetail(Msg(strrs_MotDePasseAbsentServeur, aUtilisateur), aProjet);
  throw ExceptionDetail(Msg(strrs_UtilisateurInconnu) + " : " + aUtilisateur, aProjet);
}

}  // namespace vantelo
