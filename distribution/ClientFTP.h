#pragma once
// The FTP client of a distribution, over libcurl: one control connection kept from one operation
// to the next, passive mode, explicit TLS whenever the server offers it (required when a password
// is sent, unless the machine allows passwords in the clear), certificates checked. Folders are
// always addressed from the root: a path never depends on where an earlier operation left off.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "distribution/Diffusion.h"

namespace vantelo {

namespace transport {
class Session;
struct Reglages;
}  // namespace transport

struct CompteFTP {
  std::string serveur;
  int port = 21;
  TIdFTPTransferType type = ftASCII;
  std::string utilisateur;  // empty: anonymous
  std::string motDePasse;
};

class ClientFTP {
 public:
  ClientFTP();
  ~ClientFTP();
  ClientFTP(const ClientFTP&) = delete;
  ClientFTP& operator=(const ClientFTP&) = delete;

  // Connects and logs in; throws transport::ErreurTransport (std::invalid_argument for an
  // unusable account: no server, bad port).
  void Connecter(const CompteFTP& aCompte);
  bool IsConnecte() const { return FSession != nullptr; }
  void Deconnecter();
  // The server's reply to the login (its last line).
  const std::string& ReponseLogin() const { return FReponseLogin; }
  // The server's answer to SYST.
  std::string Systeme();
  // Goes to aDossier (from the root, "/" separated), creating each missing piece when aIsCreer.
  // Failing to reach or create a piece throws.
  void AllerDossier(const std::string& aDossier, bool aIsCreer);
  // Deletes aDossier/aNom; false with the server's reply in aErreur when it refuses.
  bool Supprimer(const std::string& aDossier, const std::string& aNom, std::string& aErreur);
  // The names in aDossier (NLST).
  std::vector<std::string> Lister(const std::string& aDossier);
  // Uploads aLocal as aDossier/aNom (replacing it). When the upload fails or is cancelled, the
  // partial remote file is deleted (best effort) and the error says whether it was.
  void Envoyer(const std::string& aLocal, const std::string& aDossier, const std::string& aNom);
  // Makes the running (and any later) transfer stop; cleared by Connecter.
  void Annuler() { FAnnule = true; }
  bool IsAnnule() const { return FAnnule; }

  std::function<void(bool aIsEcriture, std::int64_t aTotal)> OnWorkBegin;
  std::function<void(bool aIsEcriture, std::int64_t aCount)> OnWork;
  std::function<void(const std::string& aTexte)> OnStatus;

 private:
  // The URL of a folder ("/"-ended) or a file below the root.
  std::string Url(const std::string& aDossier, const std::string& aNom = {}) const;
  void Preparer();

  CompteFTP FCompte;
  std::unique_ptr<transport::Reglages> FReglages;
  std::unique_ptr<transport::Session> FSession;
  std::string FBase;
  std::string FReponseLogin;
  std::atomic<bool> FAnnule{false};
};

}  // namespace vantelo
