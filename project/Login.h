#pragma once
// The login through which a project reaches its files: who uses the kit (name and password), and
// how the files are reached (a file share, the project server over TCP, or both), with the
// project-server host and port. It reads and writes these settings under the login key of the
// product's settings root.
//
// The password is never held in clear: it is kept enciphered twice with the system's text cipher
// (Unicode form) and deciphered only on request.

#include <cstdint>
#include <memory>
#include <string>

#include "connectivity/ConnexionDocument.h"
#include "project/ClientTCP.h"
#include "core/Constants.h"
#include "core/StringList.h"

namespace vantelo {

class TzrLogin {
 public:
  TzrLogin();
  virtual ~TzrLogin();
  TzrLogin(const TzrLogin&) = delete;
  TzrLogin& operator=(const TzrLogin&) = delete;

  const std::string& NomUtilisateur() const { return FNomUtilisateur; }
  void SetNomUtilisateur(const std::string& aNom) { FNomUtilisateur = aNom; }
  const std::string& NomProjet() const { return FNomProjet; }
  void SetNomProjet(const std::string& aNom) { FNomProjet = aNom; }

  TLoginType TypeLogin() const { return FTypeLogin; }
  // Stores the type; a TCP type creates the TCP client when there is none yet (a client is kept
  // on a change back).
  void SetTypeLogin(TLoginType aType);
  // The files are reached on a file share (cReseau, cReseauTCPIP).
  bool IsReseau() const { return FTypeLogin == cReseau || FTypeLogin == cReseauTCPIP; }
  // The project server is used (cTCPIP, cReseauTCPIP).
  bool IsTCPIP() const { return FTypeLogin == cTCPIP || FTypeLogin == cReseauTCPIP; }

  const std::string& HostIP() const { return FHostIP; }
  void SetHostIP(const std::string& aHost);
  const StringList& HostIPList() const { return FHostIPList; }
  StringList& HostIPList() { return FHostIPList; }
  int Port() const { return FPort; }
  void SetPort(int aPort);
  bool IsIPv6() const { return FIsIPv6; }
  void SetIsIPv6(bool aValeur);
  // Null until a TCP login type is first set.
  TzrClientTCP* tcpClient() const { return FtcpClient.get(); }
  // Replaces the client (the channel installs its connecting client); the settings pass over.
  void SetTcpClient(std::unique_ptr<TzrClientTCP> aClient);

  // Disconnects the TCP client when it exists and is connected.
  void SeDeconnecter();

  void SetMotDePasseViaClair(const std::string& aMotDePasseClair);
  // Takes a password already enciphered once and enciphers it once more.
  void SetMotDePasseViaCrypted(const std::string& aMotDePasseCrypted);
  // Deciphers the stored password twice. Throws ExceptionDetail when the stored value is damaged.
  std::string GetMotDePasseClair() const;
  // The stored form (enciphered twice), as written into the settings.
  const std::string& MotDePasseCrypted() const { return FMotDePasseCrypted; }

  // The default project-server port of the running product type (0 for the others).
  static int GetPortDefaut();
  // True when the text holds exactly three "." (taken for a numeric IPv4 address).
  static bool ClassIsIP(const std::string& aIP);
  // A loading record for a local file.
  static TChargementInfo RemplirChargementInfoFichier(const std::string& aFichier);

  // Reads the settings under the login key of the current user's hive (else the machine's).
  // False, and nothing read, when the key does not exist. Never raises for a single value: each
  // has its default when missing, of another kind or unreadable.
  bool LireRegistre(bool aIsProjetSeul, bool aIsCurrentUser);
  // Writes the settings back; every error is swallowed.
  void ValiderRegistre(bool aIsCurrentUser);
  // Remembers the (twice enciphered) password under the current user's hive, for the products
  // that remember it.
  void ValiderMotPasseRegistre();

 private:
  std::string FNomUtilisateur;
  std::string FMotDePasseCrypted;
  std::string FNomProjet;
  TLoginType FTypeLogin = cReseau;
  std::string FHostIP;
  StringList FHostIPList;
  int FPort = 0;
  bool FIsIPv6 = false;
  std::unique_ptr<TzrClientTCP> FtcpClient;
};

}  // namespace vantelo
