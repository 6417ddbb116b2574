/*
 * Keeps the login settings in memory, moves them to and from the registry, and holds the TCP
 * client in step with them. LireRegistre goes through the setters, so a client created when the
 * login type is read still receives the host, port and IP version read after it. The password
 * stays enciphered twice both in memory and in the registry, and is saved by
 * ValiderMotPasseRegistre, apart from the other settings written by ValiderRegistre.
 */
#include "project/Login.h"

#include <algorithm>
#include <optional>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Fichiers.h"
#include "core/PasswordScrambler.h"
#include "core/Registry.h"
#include "core/TextCipher.h"

namespace vantelo {

namespace {

bool IsMessenger(TProduitType aProduit) {
  return aProduit == pMessenger || aProduit == pMessengerRun || aProduit == pMessengerRunWin;
}

// The products whose login type is stored.
bool IsProduitAvecTypeLogin(TProduitType aProduit) {
  return aProduit == pData || aProduit == pBuilder || aProduit == pViewer || IsMessenger(aProduit) || aProduit == pPage;
}

// Both helpers must pass the same flag to the cipher, otherwise a stored password could not be
// read back.
std::string Chiffrer(const std::string& aTexte) { return ClassCrypter(aTexte, true); }
std::string Dechiffrer(const std::string& aTexte) { return ClassDecrypter(aTexte, true); }

}  // namespace

TzrLogin::TzrLogin() = default;

TzrLogin::~TzrLogin() {
  // An exception leaving a destructor would end the program, so a failed disconnection is dropped.
  try {
    SeDeconnecter();
  } catch (...) {}
}

void TzrLogin::SetTypeLogin(TLoginType aType) {
  FTypeLogin = aType;
  // The client is made once, with the settings held so far; from then on each setter passes its
  // change on. A share-only type makes no client but keeps an existing one.
  if (IsTCPIP() && !FtcpClient) {
    FtcpClient = std::make_unique<TzrClientTCP>();
    FtcpClient->SetHost(FHostIP);
    FtcpClient->SetPort(static_cast<std::uint16_t>(FPort));
    FtcpClient->SetIPVersion(FIsIPv6 ? 6 : 4);
  }
}

void TzrLogin::SetHostIP(const std::string& aHost) {
  FHostIP = aHost;
  if (FtcpClient) FtcpClient->SetHost(aHost);
}

void TzrLogin::SetPort(int aPort) {
  FPort = aPort;
  // The cast keeps the low 16 bits, so the port must lie within 0 to 65535: 65537 would reach the
  // client as 1 while FPort still says 65537.
  if (FtcpClient) FtcpClient->SetPort(static_cast<std::uint16_t>(aPort));
}

void TzrLogin::SetIsIPv6(bool aValeur) {
  FIsIPv6 = aValeur;
  if (FtcpClient) FtcpClient->SetIPVersion(aValeur ? 6 : 4);
}

void TzrLogin::SetTcpClient(std::unique_ptr<TzrClientTCP> aClient) {
  // The old client is disconnected before the assignment destroys it. A null replacement is
  // accepted and leaves the login without a client.
  if (FtcpClient && FtcpClient->Connected()) FtcpClient->Disconnect();
  FtcpClient = std::move(aClient);
  if (FtcpClient) {
    FtcpClient->SetHost(FHostIP);
    FtcpClient->SetPort(static_cast<std::uint16_t>(FPort));
    FtcpClient->SetIPVersion(FIsIPv6 ? 6 : 4);
  }
}

void TzrLogin::SeDeconnecter() {
  if (FtcpClient && FtcpClient->Connected()) FtcpClient->Disconnect();
}

void TzrLogin::SetMotDePasseViaClair(const std::string& aMotDePasseClair) {
  // Two passes give the same form as SetMotDePasseViaCrypted, which receives the result of the
  // first pass and adds the second.
  FMotDePasseCrypted = Chiffrer(Chiffrer(aMotDePasseClair));
}

void TzrLogin::SetMotDePasseViaCrypted(const std::string& aMotDePasseCrypted) {
  FMotDePasseCrypted = Chiffrer(aMotDePasseCrypted);
}

std::string TzrLogin::GetMotDePasseClair() const { return Dechiffrer(Dechiffrer(FMotDePasseCrypted)); }

int TzrLogin::GetPortDefaut() {
  switch (GetProduitType()) {
    case pData: return 9095;
    case pBuilder: return 9098;
    case pViewer: return 9097;
    case pMessenger:
    case pMessengerRun:
    case pMessengerRunWin: return 9096;
    case pConsole: return 9094;
    case pPage: return 9093;
    default: return 0;
  }
}

bool TzrLogin::ClassIsIP(const std::string& aIP) { return std::count(aIP.begin(), aIP.end(), '.') == 3; }

TChargementInfo TzrLogin::RemplirChargementInfoFichier(const std::string& aFichier) {
  TChargementInfo info;
  info.IsStream = false;
  info.Fichier = aFichier;
  info.Nom = NomFichierSansExtension(aFichier);
  return info;
}

bool TzrLogin::LireRegistre(bool aIsProjetSeul, bool aIsCurrentUser) {
  const RootKey racine = aIsCurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
  const std::string cle = CleRegistreConnexion();
  Registry registre(racine);
  try {
    // A key that is missing or fails to open ends the call before a field is touched, so the
    // previous settings stay in place.
    if (!registre.OpenKeyReadOnly(cle)) return false;
  } catch (const std::exception&) {
    return false;
  }
  const TProduitType produit = GetProduitType();

  // 1. The login name.
  FNomUtilisateur = "Admin";
  if (IsLireLoginRegistre(aIsProjetSeul))
    if (auto nom = LireTexteReglage(registre, "Login")) FNomUtilisateur = *nom;

  // 2. The password; an older scrambled form is enciphered again in the current form.
  if (auto motPasse = LireTexteReglage(registre, "MotPasse")) {
    // The stored text is taken as it is and then tried by deciphering it. If that throws, it is
    // read as the older scrambled form, and if that fails as well the password becomes empty. The
    // new form stays in memory; this method does not write it back.
    FMotDePasseCrypted = *motPasse;
    try {
      (void)GetMotDePasseClair();
    } catch (const std::exception&) {
      try {
        SetMotDePasseViaClair(DecrypterMotDePasse(*motPasse));
      } catch (const std::exception&) {
        SetMotDePasseViaClair("");
      }
    }
  } else {
    SetMotDePasseViaClair("");
  }

  // 3. The login type of the product.
  if (IsProduitAvecTypeLogin(produit)) {
    if (IsMessenger(produit) && !IsLoginTCPIPAutorise()) {
      SetTypeLogin(cReseau);
    } else {
      // The product's own value comes first, then the shared "TypeConnexion". A text that matches
      // no login type gives cReseau; the defaults per product below serve only when both values
      // are absent.
      std::optional<std::string> texte = LireTexteReglage(registre, NomValeurTypeConnexionProduit(produit));
      if (!texte) texte = LireTexteReglage(registre, "TypeConnexion");
      if (texte) {
        SetTypeLogin(TrouverEnumParIdentifiant<TLoginType>(*texte).value_or(cReseau));
      } else if (produit == pMessenger) {
        SetTypeLogin(cReseauTCPIP);
      } else if (produit == pMessengerRun || produit == pMessengerRunWin) {
        // Setting the type to itself keeps the caller's choice, but still creates the client when
        // that type uses TCP.
        SetTypeLogin(FTypeLogin);
      } else {
        SetTypeLogin(cReseau);
      }
    }
  }

  // 4. and 5. The known hosts and the current one.
  if (auto liste = LireTexteReglage(registre, "HostList")) FHostIPList.SetCommaText(*liste);
  // A missing host becomes empty, which is what lets steps 6 and 7 supply one.
  SetHostIP(LireTexteReglage(registre, "Host").value_or(""));

  // 6. The host of the older layout moves into the list, and leaves the settings.
  if (auto ancienne = LireTexteReglage(registre, "AdresseIP")) {
    if (FHostIPList.IndexOf(*ancienne) < 0) FHostIPList.Add(*ancienne);
    if (FHostIP.empty()) SetHostIP(*ancienne);
    try {
      // The key was opened for reading only, so the deletion needs a second registry object. If it
      // fails, the old value stays and is simply taken up again at the next read.
      Registry ecriture(racine);
      if (ecriture.OpenKey(cle, false)) ecriture.DeleteValue("AdresseIP");
    } catch (const std::exception&) {}
  }

  // 7. The first known host when none is current.
  if (FHostIP.empty() && !FHostIPList.Empty()) SetHostIP(FHostIPList[0]);

  // 8. The port of the product.
  int port = GetPortDefaut();
  const std::string nomPort = NomValeurPort(produit);
  try {
    // An empty name means that the product has no stored port. A value of another kind is ignored
    // and the default stands.
    if (!nomPort.empty() && registre.GetDataType(nomPort) == RegistryDataType::Integer)
      port = registre.ReadInteger(nomPort);
  } catch (const std::exception&) {
    port = GetPortDefaut();
  }
  // The range is checked before SetPort, whose cast would otherwise turn 70000 into 4464 for the
  // client.
  if (port < 0 || port > 65535) port = GetPortDefaut();
  SetPort(port);

  // 9. The IP version: a Boolean stored as an integer, or as its text.
  bool ipv6 = false;
  try {
    switch (registre.GetDataType("IsIPv6")) {
      case RegistryDataType::Integer: ipv6 = registre.ReadInteger("IsIPv6") != 0; break;
      case RegistryDataType::Text: ipv6 = SameTextAscii(registre.ReadString("IsIPv6"), "True"); break;
      default: break;
    }
  } catch (const std::exception&) {
    ipv6 = false;
  }
  SetIsIPv6(ipv6);

  // 10. The project, for a login through the server only.
  FNomProjet.clear();
  if (FTypeLogin == cTCPIP)
    if (auto projet = LireTexteReglage(registre, "Projet")) FNomProjet = *projet;
  return true;
}

void TzrLogin::ValiderRegistre(bool aIsCurrentUser) {
  try {
    Registry registre(aIsCurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE);
    if (!registre.OpenKey(CleRegistreConnexion(), true)) return;
    const TProduitType produit = GetProduitType();
    registre.WriteString("Login", FNomUtilisateur);
    if (IsProduitAvecTypeLogin(produit))
      registre.WriteString(NomValeurTypeConnexionProduit(produit), IdentifiantEnum(FTypeLogin));
    if (FTypeLogin == cTCPIP) registre.WriteString("Projet", FNomProjet);
    // A share-only login leaves the stored host, port and IP version untouched, so they are still
    // there on a return to TCP.
    if (IsTCPIP()) {
      registre.WriteString("HostList", FHostIPList.CommaText());
      registre.WriteString("Host", FHostIP);
      const std::string nomPort = NomValeurPort(produit);
      if (!nomPort.empty()) registre.WriteInteger(nomPort, FPort);
      registre.WriteInteger("IsIPv6", FIsIPv6 ? 1 : 0);
    }
  } catch (const std::exception&) {}
}

// Unlike ValiderRegistre, this catches nothing: a registry error reaches the caller. It does
// nothing for other products or when remembering is off.
void TzrLogin::ValiderMotPasseRegistre() {
  const TProduitType produit = GetProduitType();
  if ((produit != pBuilder && produit != pViewer) || !IsMemoriserMotDePasse()) return;
  Registry registre(HKEY_CURRENT_USER);
  if (!registre.OpenKey(CleRegistreConnexion(), true)) return;
  // Written without another pass of the cipher, in the very form that LireRegistre puts back into
  // the field.
  registre.WriteString("MotPasse", FMotDePasseCrypted);
  if (IsTCPIP()) registre.WriteString("TCPIP", "True");
}

}  // namespace vantelo
