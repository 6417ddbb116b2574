/*
 * Runs each FTP operation as a libcurl transfer on the session that Connecter creates and later
 * calls reuse. An operation first calls Preparer for the account's settings, then adds its own URL
 * and options, and Executer performs it; transport failures leave as exceptions, except a refused
 * deletion, which Supprimer returns as false. The session watches FAnnule, an atomic flag, so
 * Annuler may be called from another thread during a transfer.
 */
#include "distribution/ClientFTP.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "core/Journal.h"
#include "core/StringList.h"
#include "distribution/TransportInterne.h"

namespace vantelo {

namespace {

// Names end up in FTP command lines, where a line break would end the command and start another.
// The unsigned char matters: as signed values, UTF-8 bytes from 0x80 up would be negative and
// count as below 0x20.
void VerifierChemin(const std::string& aTexte) {
  for (unsigned char c : aTexte)
    if (c < 0x20 || c == 0x7F)
      throw std::invalid_argument("the remote name \"" + aTexte + "\" holds a control character");
}

// Reports the whole block as taken, because libcurl treats a smaller count as a write error and
// aborts.
std::size_t Ignorer(char*, std::size_t aTaille, std::size_t aNombre, void*) { return aTaille * aNombre; }

// libcurl cuts the data at arbitrary places, so blocks are only gathered here and Lister splits
// the lines once the transfer is over.
std::size_t Recevoir(char* aDonnees, std::size_t aTaille, std::size_t aNombre, void* aClient) {
  static_cast<std::string*>(aClient)->append(aDonnees, aTaille * aNombre);
  return aTaille * aNombre;
}

// At the end of the file fread returns 0, which tells libcurl that the upload is complete.
std::size_t LireFichier(char* aTampon, std::size_t aTaille, std::size_t aNombre, void* aClient) {
  return std::fread(aTampon, aTaille, aNombre, static_cast<std::FILE*>(aClient));
}

// The last reply line starting with aCode.
std::string Reponse(const std::vector<std::string>& aReponses, std::string_view aCode) {
  // Searched from the end because a code can occur on several lines: "230-Welcome" then "230
  // Logged in" gives the second. An empty result means that no line has the code.
  for (auto it = aReponses.rbegin(); it != aReponses.rend(); ++it)
    if (it->compare(0, aCode.size(), aCode) == 0) return *it;
  return {};
}

}  // namespace

// Defined here, where Session and Reglages are complete types; the header only declares them, and
// unique_ptr needs the full type to delete them.
ClientFTP::ClientFTP() = default;
ClientFTP::~ClientFTP() = default;

void ClientFTP::Connecter(const CompteFTP& aCompte) {
  // The old session goes before FReglages is replaced, since it was built on those settings.
  Deconnecter();
  FAnnule = false;
  FCompte = aCompte;
  FBase = transport::UrlServeur("ftp", aCompte.serveur, aCompte.port);
  FReglages = std::make_unique<transport::Reglages>(transport::LireReglages());
  FSession = std::make_unique<transport::Session>(*FReglages);
  try {
    Preparer();
    curl_easy_setopt(FSession->Handle(), CURLOPT_URL, Url("").c_str());
    // Asking for the root folder without a body is enough to connect and log in.
    curl_easy_setopt(FSession->Handle(), CURLOPT_NOBODY, 1L);
    FSession->Executer();
    FReponseLogin = Reponse(FSession->Reponses(), "230");
  } catch (...) {
    // IsConnecte only tests FSession, so a failed login must not leave one behind.
    Deconnecter();
    throw;
  }
}

void ClientFTP::Deconnecter() {
  FSession.reset();
  FReponseLogin.clear();
}

void ClientFTP::Preparer() {
  if (!FSession) throw std::logic_error("the FTP client is not connected");
  // Comes before any option is set: one left from the last operation, such as NOBODY or a QUOTE
  // list already freed, would change this one.
  FSession->Reinitialiser();
  CURL* h = FSession->Handle();
  FSession->Annule = &FAnnule;
  FSession->OnReponse = [this](const std::string& aLigne) {
    if (OnStatus) OnStatus(aLigne);
  };
  const bool isAnonyme = FCompte.utilisateur.empty() || SameTextAscii(FCompte.utilisateur, "anonymous");
  if (!isAnonyme) {
    curl_easy_setopt(h, CURLOPT_USERNAME, FCompte.utilisateur.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, FCompte.motDePasse.c_str());
  }
  // TLS whenever the server offers it; required before a password unless the machine allows it.
  curl_easy_setopt(h, CURLOPT_USE_SSL,
                   static_cast<long>(isAnonyme || FReglages->isMotDePasseEnClair ? CURLUSESSL_TRY : CURLUSESSL_ALL));
  if (!isAnonyme && FReglages->isMotDePasseEnClair) transport::AvertirMotDePasseEnClair(FBase);
  curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_MULTICWD));
  curl_easy_setopt(h, CURLOPT_FTP_USE_EPSV, 1L);
  curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, FCompte.type == ftASCII ? 1L : 0L);
  // Without a write function libcurl prints received data on standard output. Lister puts its own
  // in place of this one.
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Ignorer);
}

std::string ClientFTP::Url(const std::string& aDossier, const std::string& aNom) const {
  VerifierChemin(aDossier);
  VerifierChemin(aNom);
  std::string dossier = aDossier;
  while (!dossier.empty() && dossier.front() == '/') dossier.erase(0, 1);
  // %2F makes the path start at the server's root, where an FTP URL otherwise starts at the login
  // folder. The folder "/pub/x" with the name "f.txt" gives FBase followed by "/%2Fpub/x/f.txt";
  // an empty folder or "/" gives "/%2F/".
  std::string url = FBase + "/%2F" + transport::EchapperChemin(dossier);
  // The final slash makes libcurl enter the last piece as a folder instead of fetching it as a
  // file.
  if (!dossier.empty() && url.back() != '/') url += '/';
  if (dossier.empty()) url += '/';
  if (!aNom.empty()) url += transport::EchapperChemin(aNom);
  return url;
}

std::string ClientFTP::Systeme() {
  Preparer();
  CURL* h = FSession->Handle();
  curl_slist* commandes = curl_slist_append(nullptr, "SYST");
  // libcurl keeps the pointer to the list, not a copy: it must live through Executer, and this
  // frees it even when that throws.
  struct Liberer {
    curl_slist* l;
    ~Liberer() { curl_slist_free_all(l); }
  } liberer{commandes};
  curl_easy_setopt(h, CURLOPT_URL, Url("").c_str());
  curl_easy_setopt(h, CURLOPT_QUOTE, commandes);
  curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
  FSession->Executer();
  std::string reponse = Reponse(FSession->Reponses(), "215");
  // Drops the code and its separator: "215 UNIX Type: L8" gives "UNIX Type: L8". An answer of four
  // characters or fewer, even none, is returned whole.
  return reponse.size() > 4 ? reponse.substr(4) : reponse;
}

void ClientFTP::AllerDossier(const std::string& aDossier, bool aIsCreer) {
  Preparer();
  CURL* h = FSession->Handle();
  curl_easy_setopt(h, CURLOPT_URL, Url(aDossier).c_str());
  curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(h, CURLOPT_FTP_CREATE_MISSING_DIRS, aIsCreer ? static_cast<long>(CURLFTP_CREATE_DIR) : 0L);
  FSession->Executer();
}

bool ClientFTP::Supprimer(const std::string& aDossier, const std::string& aNom, std::string& aErreur) {
  VerifierChemin(aDossier);
  VerifierChemin(aNom);
  Preparer();
  CURL* h = FSession->Handle();
  std::string dossier = aDossier;
  // DELE takes a plain path, not a URL, so it is made absolute and left unescaped: "pub" and
  // "a.txt" give "DELE /pub/a.txt".
  if (dossier.empty() || dossier.front() != '/') dossier.insert(0, "/");
  if (dossier.back() != '/') dossier += '/';
  curl_slist* commandes = curl_slist_append(nullptr, ("DELE " + dossier + aNom).c_str());
  struct Liberer {
    curl_slist* l;
    ~Liberer() { curl_slist_free_all(l); }
  } liberer{commandes};
  curl_easy_setopt(h, CURLOPT_URL, Url("").c_str());
  curl_easy_setopt(h, CURLOPT_QUOTE, commandes);
  curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
  try {
    FSession->Executer();
    return true;
  } catch (const transport::ErreurTransport& e) {
    // A lost connection or a cancellation says nothing about this file, so it goes on to the
    // caller instead of counting as a refusal.
    if (e.IsConnexionFermee() || e.IsAnnule()) throw;
    aErreur = e.Reponse.empty() ? std::string(e.what()) : e.Reponse;
    return false;
  }
}

std::vector<std::string> ClientFTP::Lister(const std::string& aDossier) {
  Preparer();
  CURL* h = FSession->Handle();
  std::string liste;
  curl_easy_setopt(h, CURLOPT_URL, Url(aDossier).c_str());
  curl_easy_setopt(h, CURLOPT_DIRLISTONLY, 1L);
  curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, 1L);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Recevoir);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &liste);
  FSession->Executer();
  std::vector<std::string> noms;
  std::size_t debut = 0;
  while (debut < liste.size()) {
    std::size_t fin = liste.find('\n', debut);
    if (fin == std::string::npos) fin = liste.size();
    std::string nom = liste.substr(debut, fin - debut);
    // Accepts CR LF or LF alone, and a last line without an end: "a\r\nb" gives a and b.
    if (!nom.empty() && nom.back() == '\r') nom.pop_back();
    if (!nom.empty()) noms.push_back(std::move(nom));
    debut = fin + 1;
  }
  return noms;
}

void ClientFTP::Envoyer(const std::string& aLocal, const std::string& aDossier, const std::string& aNom) {
  // Opened before Preparer, so an unreadable file fails before the server is contacted.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> fichier(std::fopen(aLocal.c_str(), "rb"), &std::fclose);
  if (!fichier) throw std::runtime_error(aLocal + " cannot be read: " + std::strerror(errno));
  struct stat etat {};
  const std::int64_t taille = ::fstat(::fileno(fichier.get()), &etat) == 0 ? etat.st_size : 0;
  Preparer();
  CURL* h = FSession->Handle();
  curl_easy_setopt(h, CURLOPT_URL, Url(aDossier, aNom).c_str());
  curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(taille));
  curl_easy_setopt(h, CURLOPT_READFUNCTION, &LireFichier);
  curl_easy_setopt(h, CURLOPT_READDATA, fichier.get());
  if (OnWorkBegin) OnWorkBegin(true, taille);
  // Starts at -1 so that a first count of 0 is still reported; repeats of the same count are then
  // dropped.
  std::int64_t dernier = -1;
  FSession->OnProgression = [this, &dernier](std::int64_t, std::int64_t aFait) {
    if (aFait != dernier && OnWork) OnWork(true, aFait);
    dernier = aFait;
  };
  try {
    FSession->Executer();
  } catch (transport::ErreurTransport& e) {
    // A 150 or 125 reply means that the server had accepted the upload, so a partial file may
    // exist. Without one, a file already under that name is untouched and must not be deleted. The
    // replies are read before Supprimer runs another operation on the session.
    const bool isCommence =
        !Reponse(FSession->Reponses(), "150").empty() || !Reponse(FSession->Reponses(), "125").empty();
    if (!isCommence) throw;
    // What reached the server is not the file: it must not stay under the final name.
    const bool annule = FAnnule.exchange(false);
    std::string erreur;
    bool supprime = false;
    try {
      supprime = Supprimer(aDossier, aNom, erreur);
    } catch (const std::exception& e2) {
      // A failed deletion only adds to the message; the upload's own error stays the one reported.
      erreur = e2.what();
    }
    // The flag was lowered so that the same cancellation would not stop the deletion too; raising
    // it again keeps IsAnnule true for the caller.
    FAnnule = annule;
    throw transport::ErreurTransport(
        e.Code,
        std::string(e.what()) + (supprime ? "; the partial remote file was deleted"
                                          : "; the partial remote file could not be deleted: " + erreur),
        e.Reponse);
  }
}

}  // namespace vantelo
