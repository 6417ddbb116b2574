#pragma once
// A project server for tests: in-process, on loopback, on an ephemeral port, serving the projects
// of a folder by name through the project's server-side operations. It can be told to misbehave
// on the next document or reply (the fault table), and to speak TLS with certificates made at
// test time by the openssl program.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <system_error>
#include <string>
#include <thread>
#include <vector>

#include "core/Codec.h"
#include "core/Constants.h"
#include "core/Editeur.h"
#include "core/Registry.h"
#include "core/TextCipher.h"
#include "core/tests/support/TestSupport.h"
#include "project/ChargerConnexionList.h"
#include "project/ClientTCP.h"
#include "project/Login.h"
#include "project/ProjetEdition.h"
#include "project/ProtocoleServeur.h"
#include "project/Utilisateur.h"

namespace vantelo::testing {

// Certificates made once per test program: an authority that signs a server certificate for
// 127.0.0.1, ::1 and localhost, and a second authority that signs nothing of ours.
struct CertificatsTest {
  std::filesystem::path Dossier;
  std::string CA, AutreCA, Certificat, Cle, CertificatAutreNom, CleAutreNom;
  bool Ok = false;

  static const CertificatsTest& Instance() {
    static const CertificatsTest instance;
    return instance;
  }

  CertificatsTest(const CertificatsTest&) = delete;
  CertificatsTest& operator=(const CertificatsTest&) = delete;
  // The certificates live as long as the test program: their folder goes with it.
  ~CertificatsTest() {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }

 private:
  CertificatsTest() {
    Dossier = std::filesystem::temp_directory_path() / ("vantelo-cert-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dossier);
    const std::string d = Dossier.string() + "/";
    {
      std::ofstream ext(d + "ext.cnf");
      ext << "subjectAltName=IP:127.0.0.1,IP:::1,DNS:localhost\n";
    }
    const std::string cle = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
    const std::string commande =
        "cd '" + d + "' && openssl req -x509" + cle + "-keyout ca.key -out ca.pem -days 2 -subj /CN=TestCA" +
        " && openssl req -x509" + cle + "-keyout autre.key -out autre.pem -days 2 -subj /CN=AutreCA" +
        " && openssl req" + cle + "-keyout srv.key -out srv.csr -subj /CN=localhost" +
        " && openssl x509 -req -in srv.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out srv.pem -days 2"
        " -extfile ext.cnf >/dev/null 2>&1" +
        // Signed by the same authority for a host that is not this one.
        " && printf 'subjectAltName=DNS:autre.exemple.test\\n' > autre-ext.cnf" +
        " && openssl req" + cle + "-keyout autre-srv.key -out autre-srv.csr -subj /CN=autre.exemple.test" +
        " && openssl x509 -req -in autre-srv.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out autre-srv.pem -days 2"
        " -extfile autre-ext.cnf >/dev/null 2>&1";
    Ok = std::system((commande + " >/dev/null 2>&1").c_str()) == 0;
    CA = d + "ca.pem";
    AutreCA = d + "autre.pem";
    Certificat = d + "srv.pem";
    Cle = d + "srv.key";
    CertificatAutreNom = d + "autre-srv.pem";
    CleAutreNom = d + "autre-srv.key";
  }
};

// What the server does wrong on its next reply.
// The read time-out of these tests' client connections: an in-process server on a loaded machine
// under the sanitizers may take seconds to answer, and an answer mistaken for silence fails a test
// that has nothing to do with silence.
inline constexpr int kDelaiLectureTestMs = 60000;

// While it lives (when active), the connections opened wait only a moment for an answer: a case
// whose server is silent on purpose then ends soon instead of after the minute of the others. A
// connection keeps the time-out it opened with, so the silent exchange must run on one opened in
// this scope: aLogin, when given, is disconnected for its next exchange to open a new one. The
// other exchanges of that connection should be few, since they are held to this moment too.
class DelaiLectureSilence {
 public:
  static constexpr int kDelaiMs = 2000;
  explicit DelaiLectureSilence(bool aIsActif = true, TzrLogin* aLogin = nullptr) : FIsActif(aIsActif) {
    if (!FIsActif) return;
    Ecrire(kDelaiMs);
    if (aLogin) aLogin->SeDeconnecter();
  }
  ~DelaiLectureSilence() {
    if (FIsActif) Ecrire(kDelaiLectureTestMs);
  }
  DelaiLectureSilence(const DelaiLectureSilence&) = delete;
  DelaiLectureSilence& operator=(const DelaiLectureSilence&) = delete;

  static void Ecrire(int aDelaiMs) {
    Registry machine(HKEY_LOCAL_MACHINE);
    machine.OpenKey(CleRegistreParametre(), true);
    machine.WriteInteger("ServeurDelaiLecture", aDelaiMs);
  }

 private:
  bool FIsActif;
};

enum class Panne {
  Aucune,
  Silence,              // no reply at all
  ProjetInconnu,        // "ProjetInconnu" for a known project
  UserInconnu,          // the user named is refused
  MessageInconnuBrut,   // an older server's clear "MessageInconnu"
  TailleNonNombre,      // a size line that is no number
  FluxCourt,            // fewer bytes than announced, then the connection closes
  TailleExcessive,      // a size above the client's bound
  DocumentIndecodable,  // bytes that do not decode in the mode
  ReponseInconnue,      // a users-document write or a reporting's user check answered by a word the
                        // client does not know
  ErreurEnregistrement, // a reporting write answered "ErreurEnregistrement"
  UtilisateurMuet,      // no reply to the user check of a reporting or folder load
  Refus,                // a change of reportings or folders refused (secured mode)
};

class ServeurTest {
 public:
  // aIsTLS: secured mode (the certificates of CertificatsTest); aIsIPv6: listens on ::1.
  ServeurTest(std::filesystem::path aDossierProjets, bool aIsTLS, bool aIsIPv6 = false)
      : FDossier(std::move(aDossierProjets)), FIsTLS(aIsTLS) {
    FEcoute = ::socket(aIsIPv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int un = 1;
    setsockopt(FEcoute, SOL_SOCKET, SO_REUSEADDR, &un, sizeof un);
    if (aIsIPv6) {
      sockaddr_in6 a{};
      a.sin6_family = AF_INET6;
      a.sin6_addr = in6addr_loopback;
      FOk = ::bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    } else {
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      FOk = ::bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    FOk = FOk && ::listen(FEcoute, 4) == 0;
    sockaddr_storage adresse{};
    socklen_t longueur = sizeof adresse;
    getsockname(FEcoute, reinterpret_cast<sockaddr*>(&adresse), &longueur);
    FPort = ntohs(adresse.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&adresse)->sin6_port
                                                : reinterpret_cast<sockaddr_in*>(&adresse)->sin_port);
    if (FOk) FFil = std::thread([this] { Accepter(); });
  }
  ~ServeurTest() {
    FArret = true;
    ::shutdown(FEcoute, SHUT_RDWR);
    if (FFil.joinable()) FFil.join();
    {
      std::lock_guard<std::mutex> verrou(FMutex);
      for (int fd : FClients) ::shutdown(fd, SHUT_RDWR);
    }
    for (std::thread& fil : FFilsClients) fil.join();
    ::close(FEcoute);
  }
  bool Ok() const { return FOk; }
  std::uint16_t Port() const { return FPort; }

  // The settings of the next connections and replies.
  std::atomic<Panne> ProchainePanne{Panne::Aucune};
  std::atomic<TEnvoiType> Mode{eNormal};
  // The logins accepted: "projet/user/password". When none is given, the served project's users
  // document decides, as a real server does (stored password and the policy's lockout).
  std::set<std::string> Logins;
  // The commands received, in order (the command words only).
  std::vector<std::string> Commandes() {
    std::lock_guard<std::mutex> verrou(FMutex);
    return FCommandes;
  }
  // When set, the comma text the reporting and folder listings answer instead of the files.
  std::string ListeImposee;
  // The wait after the third failed login of a connection (short: tests do not sleep).
  int DelaiEchecLoginMs = 1;
  // Present the certificate that names another host.
  std::atomic<bool> IsCertificatAutreNom{false};
  // The size the server claims for TailleExcessive: a valid 32-bit size, above the client's bound.
  static constexpr std::uint64_t kTailleExcessive = 0x7fffffff;

 private:
  void Accepter() {
    while (!FArret) {
      const int fd = ::accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) return;
      std::lock_guard<std::mutex> verrou(FMutex);
      FClients.insert(fd);
      FFilsClients.emplace_back([this, fd] { Connexion(fd); });
    }
  }

  // One client connection, on its own thread.
  void Connexion(int fd) {
    try {
      // As generous as the clients': a handshake from a client the loaded machine holds up is
      // still taken; the end of the server wakes every session it waits in.
      auto socket = std::make_unique<TransportSocket>(fd, kDelaiLectureTestMs);
      std::unique_ptr<ITransport> transport;
      if (FIsTLS) {
        const auto& c = CertificatsTest::Instance();
        transport = IsCertificatAutreNom ? TransportTLS::Serveur(std::move(socket), c.CertificatAutreNom, c.CleAutreNom)
                                         : TransportTLS::Serveur(std::move(socket), c.Certificat, c.Cle);
      } else {
        transport = std::move(socket);
      }
      Servir(*transport, fd);
    } catch (const std::exception&) {
      // The client went away or failed the handshake.
    }
    std::lock_guard<std::mutex> verrou(FMutex);
    FClients.erase(fd);
  }

  static std::string AdressePair(int fd) {
    sockaddr_storage adresse{};
    socklen_t longueur = sizeof adresse;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&adresse), &longueur) != 0) return {};
    char texte[INET6_ADDRSTRLEN] = {};
    const void* ip = adresse.ss_family == AF_INET6
                         ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(&adresse)->sin6_addr)
                         : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(&adresse)->sin_addr);
    return ::inet_ntop(adresse.ss_family, ip, texte, sizeof texte) ? texte : "";
  }

  Panne PrendrePanne() { return ProchainePanne.exchange(Panne::Aucune); }

  void Mot(ITransport& t, const char* aMot) { EcrireLigneServeur(t, ClassCrypter(aMot, false)); }

  // A project folder: one file-name component under the served folder.
  std::filesystem::path Dossier(const std::string& aNom) const {
    if (aNom.empty() || aNom == "." || aNom == ".." || aNom.find('/') != std::string::npos ||
        aNom.find('\\') != std::string::npos || aNom.find('\0') != std::string::npos)
      return {};
    std::error_code ec;
    const auto chemin = FDossier / aNom;
    return std::filesystem::is_directory(chemin, ec) ? chemin : std::filesystem::path();
  }

  void Servir(ITransport& t, int fd) {
    LecteurCanal lecteur(t, 1 << 16, 1 << 20);
    TzrSessionServeur session(AdressePair(fd), DelaiEchecLoginMs);
    for (;;) {
      const std::string brute = lecteur.LireLigne();
      if (brute.empty()) {
        if (lecteur.IsDelaiDepasse() && !FArret) continue;
        return;
      }
      std::string commande;
      try {
        commande = ClassDecrypter(brute, false);
      } catch (const std::exception&) {
        EcrireLigneServeur(t, "MessageInconnu");
        continue;
      }
      {
        std::lock_guard<std::mutex> verrou(FMutex);
        FCommandes.push_back(commande);
      }
      if (commande == "PreuveLogin") {
        session.TraiterPreuveLogin(
            lecteur, t, [this](const std::string& p, const std::string& u, const std::string& m, std::string& nom) {
              const auto dossier = Dossier(p);
              if (dossier.empty()) return TResultatLogin::Refuse;
              if (!Logins.empty()) {
                nom = u;
                return Logins.count(p + "/" + u + "/" + m) != 0 ? TResultatLogin::Accepte : TResultatLogin::Refuse;
              }
              TzrProjetData projet(nullptr, nullptr, nullptr, p, dossier.string());
              return VerifierLoginServeur(projet, u, m, &nom);
            });
        continue;
      }
      static const std::set<std::string> connues = {"IsProjetUnicode",
                                                    "UserProjet_CC",
                                                    "ChargerNomUtilisateurListProjet_CC",
                                                    "ChargerNomUtilisateurListSauver_CC",
                                                    "ChargerNomUtilisateurListSauverGestionComplete",
                                                    "ChargerFiltre_CC",
                                                    "ChargerIntakeIni_CC",
                                                    "ChargerLangue_CC",
                                                    "ChargerConnectionListProjet_CC",
                                                    "ChargerDossierEtChampInterditProjet_CC",
                                                    "SauverDossierReporting_CC",
                                                    "SauverReporting_CC",
                                                    "ChargerNomReportingList_CC",
                                                    "ChargerNomDossierReportingList_CC",
                                                    "ChargerReporting_CC",
                                                    "ChargerDossierReporting_CC",
                                                    "DeplacerReporting_CC",
                                                    "RenommerReporting_CC",
                                                    "SupprimerReporting_CC",
                                                    "RenommerDossierReporting_CC",
                                                    "SupprimerDossierReporting_CC",
                                                    "ChargerReportingInf_CC",
                                                    "SauverUrlCenter_CC"};
      if (!connues.count(commande)) {
        Mot(t, "MessageInconnu");
        continue;
      }
      std::string nomProjet;
      try {
        nomProjet = ClassDecrypter(lecteur.LireLigne(), true);
      } catch (const std::exception&) {
        return;
      }
      const Panne panne = PrendrePanne();
      if (panne == Panne::Silence) continue;
      if (panne == Panne::MessageInconnuBrut) {
        EcrireLigneServeur(t, "MessageInconnu");
        continue;
      }
      const auto dossier = Dossier(nomProjet);
      if (dossier.empty() || panne == Panne::ProjetInconnu || (FIsTLS && !session.IsProuve(nomProjet))) {
        Mot(t, "ProjetInconnu");
        continue;
      }
      TzrProjetData projet(nullptr, nullptr, nullptr, nomProjet, dossier.string());
      projet.SetServer(&t, Mode.load(), true);
      Mot(t, "ProjetReconnu");
      // The user a command names must be the one proved (or the login's own in compatible mode).
      auto userAccepte = [&](const std::string& u) {
        return panne != Panne::UserInconnu && (!FIsTLS || u == session.Utilisateur(nomProjet));
      };
      // A users-document write: checked against the proved user in secured mode.
      auto recevoir = [&] {
        if (panne == Panne::ReponseInconnue) {
          lecteur.LireOctets(lecteur.LireTailleReseau(8));
          Mot(t, "Refus");
          return;
        }
        const std::string prouve = session.Utilisateur(nomProjet);
        RecevoirUtilisateurList(lecteur, t, Mode.load(), projet.GetIsUnicodePropriete(), projet.CheminUtilisateur(),
                                FIsTLS ? &prouve : nullptr);
      };
      if (commande == "ChargerConnectionListProjet_CC") {
        try {
          ServirChargerConnexionList(projet, lecteur, t, true, userAccepte);
        } catch (const std::exception&) {
          // The loader told the client ("Erreur") when it could.
        }
        continue;
      }
      if (commande == "ChargerDossierEtChampInterditProjet_CC") {
        ServirDossierEtChampInterdit(projet, lecteur, t, userAccepte);
        continue;
      }
      if (commande == "SauverDossierReporting_CC") {
        RecevoirDossier(t, lecteur, projet);
        continue;
      }
      if (commande == "SauverReporting_CC") {
        RecevoirReporting(t, lecteur, projet, panne);
        continue;
      }
      if (ServirReporting(commande, t, fd, lecteur, projet, panne, userAccepte)) continue;
      if (commande == "ChargerLangue_CC") {
        projet.ChargerLangue();
        EcrireLigneServeur(t, ClassCrypter(projet.zrLangueList().Serialiser(), true));
        EcrireLigneServeur(t, ClassCrypter(projet.SerialiserInternationalisation(), true));
      } else if (commande == "IsProjetUnicode") {
        EcrireLigneServeur(t, ClassCrypter(projet.GetIsUnicodePropriete() ? "True" : "False", true));
      } else if (commande == "UserProjet_CC") {
        const std::string user = ClassDecrypter(lecteur.LireLigne(), true);
        if (userAccepte(user)) {
          Mot(t, "UserReconnu");
        } else {
          Mot(t, "UserInconnu");
          EcrireLigneServeur(t, user);
        }
      } else if (commande == "ChargerIntakeIni_CC") {
        EcrireLigneServeur(t, ClassCrypter(std::string(IdentifiantEnum(Mode.load())), true));
        std::ifstream in(projet.FichierIniIntake(), std::ios::binary);
        std::string contenu((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EnvoyerDocument(t, fd, EncodeForTransfer(contenu, Mode.load(), false), panne);
      } else {
        std::string filtre;
        if (commande == "ChargerFiltre_CC") {
          filtre = ClassDecrypter(lecteur.LireLigne(), true);
          if (!userAccepte(filtre)) {
            Mot(t, "UserInconnu");
            continue;
          }
        } else if (panne == Panne::UserInconnu) {
          Mot(t, "UserInconnu");
          continue;
        }
        if (commande == "ChargerNomUtilisateurListSauverGestionComplete") {
          EcrireLigneServeur(t, ClassCrypter(std::string(IdentifiantEnum(Mode.load())), true));
          recevoir();
          continue;
        }
        if (panne == Panne::Aucune || panne == Panne::ReponseInconnue) {
          const std::string prouve = session.Utilisateur(nomProjet);
          EnvoyerUtilisateurListServeur(t, Mode.load(), projet.CheminUtilisateur(), projet.GetIsUnicodePropriete(),
                                        filtre, FIsTLS ? &prouve : nullptr);
          if (commande == "ChargerNomUtilisateurListSauver_CC") recevoir();
        } else {
          EcrireLigneServeur(t, ClassCrypter(std::string(IdentifiantEnum(Mode.load())), true));
          EnvoyerDocument(t, fd, EncodeForTransfer("<TzrUtilisateurList/>", Mode.load(), true), panne);
        }
      }
    }
  }

  // A folder description sent by the client: stored under the project's reporting folder.
  void RecevoirDossier(ITransport& t, LecteurCanal& aLecteur, TzrProjet& aProjet) {
    const std::string nom = ClassDecrypter(aLecteur.LireLigne(), true);
    EcrireLigneServeur(t, ClassCrypter(std::string(IdentifiantEnum(Mode.load())), true));
    const std::string recu = aLecteur.LireOctets(aLecteur.LireTailleReseau(8));
    if (nom.empty() || nom == "." || nom == ".." || nom.find_first_of("/\\") != std::string::npos) return;
    const std::string document = DecodeFromTransfer(recu, Mode.load(), aProjet.GetIsUnicodePropriete());
    std::filesystem::create_directories(aProjet.CheminReporting() + nom);
    std::ofstream(aProjet.CheminReporting() + nom + "/" + nom + ".inf", std::ios::binary) << document;
  }

  // A reporting sent by the client (folder, backslash and name, or the name alone): stored under the
  // project's reporting folder, answered "OK" (plain), or "ErreurEnregistrement" for a path that
  // is no folder and name or when the fault says so.
  void RecevoirReporting(ITransport& t, LecteurCanal& aLecteur, TzrProjet& aProjet, Panne aPanne) {
    const std::string chemin = ClassDecrypter(aLecteur.LireLigne(), true);
    EcrireLigneServeur(t, ClassCrypter(std::string(IdentifiantEnum(Mode.load())), true));
    const std::string recu = aLecteur.LireOctets(aLecteur.LireTailleReseau(8));
    const std::size_t barre = chemin.find('\\');
    const std::string dossier = barre == std::string::npos ? std::string() : chemin.substr(0, barre);
    const std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    const auto composant = [](const std::string& aNom) {
      return !aNom.empty() && aNom != "." && aNom != ".." && aNom.find_first_of("/\\") == std::string::npos;
    };
    if (aPanne == Panne::ErreurEnregistrement || !composant(nom) || (barre != std::string::npos && !composant(dossier))) {
      EcrireLigneServeur(t, "ErreurEnregistrement");
      return;
    }
    const std::string document = DecodeFromTransfer(recu, Mode.load(), aProjet.GetIsUnicodePropriete());
    const std::string repertoire = aProjet.CheminReporting() + (dossier.empty() ? "" : dossier + "/");
    std::filesystem::create_directories(repertoire);
    std::ofstream(repertoire + nom + ".rep", std::ios::binary) << document;
    EcrireLigneServeur(t, "OK");
  }

  // The web project's commands (reportings, reporting folders, portal settings); false for the
  // other commands. Paths are one folder level at most, every part one file name.
  template <typename UserAccepte>
  bool ServirReporting(const std::string& aCommande, ITransport& t, int fd, LecteurCanal& aLecteur, TzrProjet& aProjet,
                       Panne aPanne, const UserAccepte& aUserAccepte) {
    namespace fs = std::filesystem;
    const std::string racine = aProjet.CheminReporting();
    const auto composant = [](const std::string& aNom) {
      return !aNom.empty() && aNom != "." && aNom != ".." && aNom.find_first_of("/\\") == std::string::npos;
    };
    // "folder\name" or "name" to the document's path; empty when it is neither.
    const auto fichier = [&](const std::string& aChemin) -> std::string {
      const std::size_t barre = aChemin.find('\\');
      if (barre == std::string::npos) return composant(aChemin) ? racine + aChemin + ".rep" : std::string();
      const std::string dossier = aChemin.substr(0, barre);
      const std::string nom = aChemin.substr(barre + 1);
      return composant(dossier) && composant(nom) ? racine + dossier + "/" + nom + ".rep" : std::string();
    };
    const auto texte = [&] { return ClassDecrypter(aLecteur.LireLigne(), true); };
    // Secured mode confirms each change.
    const auto confirmer = [&](bool aIsFait) {
      if (FIsTLS) Mot(t, aIsFait && aPanne != Panne::Refus ? "OK" : "Refus");
    };
    const auto verifierUser = [&] {
      const std::string user = texte();
      if (aPanne == Panne::UtilisateurMuet) return false;
      if (aPanne == Panne::ReponseInconnue) {
        Mot(t, "Peut-etre");
        return false;
      }
      if (!aUserAccepte(user)) {
        Mot(t, "UserInconnu");
        return false;
      }
      Mot(t, "UserReconnu");
      return true;
    };
    const auto lire = [](const std::string& aFichier) {
      std::ifstream in(aFichier, std::ios::binary);
      return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    std::error_code ec;
    if (aCommande == "ChargerNomReportingList_CC" || aCommande == "ChargerNomDossierReportingList_CC") {
      StringList noms;
      for (const fs::directory_entry& e : fs::directory_iterator(racine, ec)) {
        if (e.is_directory()) {
          if (aCommande == "ChargerNomDossierReportingList_CC") {
            noms.Add(e.path().filename().string());
            continue;
          }
          for (const fs::directory_entry& f : fs::directory_iterator(e.path(), ec))
            if (SameTextAscii(f.path().extension().string(), ".rep"))
              noms.Add(e.path().filename().string() + "\\" + f.path().stem().string());
        } else if (aCommande == "ChargerNomReportingList_CC" && e.path().extension() == ".rep") {
          noms.Add(e.path().stem().string());
        }
      }
      if (!ListeImposee.empty()) noms.SetCommaText(ListeImposee);
      EcrireLigneServeur(t, ClassCrypter(noms.CommaText(), true));
    } else if (aCommande == "ChargerReporting_CC") {
      if (!verifierUser()) return true;
      const std::string f = fichier(texte());
      const bool isVide = f.empty() || !fs::exists(f, ec);
      Mot(t, isVide ? "True" : "False");
      if (isVide) return true;
      EcrireLigneServeur(t, ClassCrypter(std::string(IdentifiantEnum(Mode.load())), true));
      EnvoyerDocument(t, fd, EncodeForTransfer(lire(f), Mode.load(), aProjet.GetIsUnicodePropriete()), aPanne);
    } else if (aCommande == "ChargerDossierReporting_CC") {
      if (!verifierUser()) return true;
      const std::string nom = texte();
      EcrireLigneServeur(t, ClassCrypter(std::string(IdentifiantEnum(Mode.load())), true));
      const std::string f = racine + nom + "/" + nom + ".inf";
      const std::string contenu = composant(nom) && fs::exists(f, ec) ? lire(f) : std::string();
      EnvoyerDocument(t, fd, contenu.empty() ? std::string() : EncodeForTransfer(contenu, Mode.load(), aProjet.GetIsUnicodePropriete()),
                      aPanne);
    } else if (aCommande == "DeplacerReporting_CC") {
      const std::string nom = texte();
      const std::string ancien = texte();
      const std::string nouveau = texte();
      const std::string source = fichier(ancien.empty() ? nom : ancien + "\\" + nom);
      const std::string cible = fichier(nouveau.empty() ? nom : nouveau + "\\" + nom);
      bool fait = !source.empty() && !cible.empty() && aPanne != Panne::Refus;
      if (fait) {
        fs::create_directories(fs::path(cible).parent_path(), ec);
        fait = fs::copy_file(source, cible, fs::copy_options::none, ec) && fs::remove(source, ec);
      }
      confirmer(fait);
    } else if (aCommande == "RenommerReporting_CC") {
      const std::string source = fichier(texte());
      const std::string cible = fichier(texte());
      const bool fait = !source.empty() && !cible.empty() && aPanne != Panne::Refus && !fs::exists(cible, ec) &&
                        (fs::rename(source, cible, ec), !ec);
      confirmer(fait);
    } else if (aCommande == "SupprimerReporting_CC") {
      const std::string f = fichier(texte());
      confirmer(!f.empty() && aPanne != Panne::Refus && fs::remove(f, ec));
    } else if (aCommande == "RenommerDossierReporting_CC") {
      const std::string ancien = texte();
      const std::string nouveau = texte();
      bool fait = composant(ancien) && composant(nouveau) && aPanne != Panne::Refus &&
                  !fs::exists(racine + nouveau, ec);
      if (fait) {
        fs::rename(racine + ancien, racine + nouveau, ec);
        fait = !ec;
        if (fait && fs::exists(racine + nouveau + "/" + ancien + ".inf", ec))
          fs::rename(racine + nouveau + "/" + ancien + ".inf", racine + nouveau + "/" + nouveau + ".inf", ec);
      }
      confirmer(fait);
    } else if (aCommande == "SupprimerDossierReporting_CC") {
      const std::string nom = texte();
      confirmer(composant(nom) && aPanne != Panne::Refus && fs::remove_all(racine + nom, ec) > 0);
    } else if (aCommande == "ChargerReportingInf_CC") {
      EcrireLigneServeur(t, ClassCrypter(std::string(IdentifiantEnum(Mode.load())), true));
      const std::string f = aProjet.FichierReportingInf();
      if (!fs::exists(f, ec)) {
        EcrireLigneServeur(t, "Absent");
        return true;
      }
      EnvoyerDocument(t, fd, EncodeForTransfer(lire(f), Mode.load(), aProjet.GetIsUnicodePropriete()), aPanne);
    } else if (aCommande == "SauverUrlCenter_CC") {
      EcrireLigneServeur(t, ClassCrypter(std::string(IdentifiantEnum(Mode.load())), true));
      const std::string recu = aLecteur.LireOctets(aLecteur.LireTailleReseau(8));
      fs::create_directories(racine, ec);
      std::ofstream(aProjet.FichierReportingInf(), std::ios::binary)
          << DecodeFromTransfer(recu, Mode.load(), aProjet.GetIsUnicodePropriete());
      confirmer(true);
    } else {
      return false;
    }
    return true;
  }

  // A size line and the bytes, spoilt as the fault says.
  void EnvoyerDocument(ITransport& t, int fd, const std::string& aDocument, Panne aPanne) {
    switch (aPanne) {
      case Panne::TailleNonNombre: EcrireLigneServeur(t, "Accès refusé"); return;
      case Panne::TailleExcessive: EcrireLigneServeur(t, std::to_string(kTailleExcessive)); return;
      case Panne::FluxCourt:
        EcrireLigneServeur(t, std::to_string(aDocument.size() + 10));
        t.Ecrire(aDocument);
        ::shutdown(fd, SHUT_RDWR);
        return;
      case Panne::DocumentIndecodable:
        EcrireLigneServeur(t, "12");
        t.Ecrire("%%%%%%%%%%%%");
        return;
      default: EcrireLigneServeur(t, std::to_string(aDocument.size())); t.Ecrire(aDocument);
    }
  }

  std::filesystem::path FDossier;
  bool FIsTLS;
  int FEcoute = -1;
  std::set<int> FClients;
  std::vector<std::thread> FFilsClients;
  bool FOk = false;
  std::uint16_t FPort = 0;
  std::atomic<bool> FArret{false};
  std::mutex FMutex;
  std::vector<std::string> FCommandes;
  std::thread FFil;
};

}  // namespace vantelo::testing
