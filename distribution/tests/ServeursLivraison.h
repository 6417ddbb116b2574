/*
 * Runs a Python child process for the length of the test program and gives tests its ports and the
 * records it writes. The constructor goes from certificates to the secret file, then to the child
 * and its one line of JSON; a failure it detects is kept in Erreur, so a test checks Ok before
 * using a port. Reglages points the product's transport at the test authority, and
 * LireMessageEmail with Valeur turns a received message into values to compare.
 */
#pragma once
// The loopback SMTP and FTP servers of the delivery tests (serveurs_test.py, run by the system's
// python3), started once per test program on ports the system picks, with a certificate for
// 127.0.0.1 signed by the test authority. What they receive is read back from their folder.

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/Editeur.h"
#include "core/Registry.h"
#include "project/tests/support/ServeurTest.h"

// POSIX leaves this declaration to the program; posix_spawn below needs it to pass the environment
// on.
extern char** environ;

namespace vantelo::testing {

class ServeursLivraison {
 public:
  static constexpr const char* kUtilisateur = "martin";
  static constexpr const char* kMotDePasse = "m0t-de-passe";

  // The servers start at the first call and stop when the local static is destroyed at program
  // exit.
  static ServeursLivraison& Instance() {
    static ServeursLivraison instance;
    return instance;
  }
  bool Ok() const { return FOk; }
  const std::string& Erreur() const { return FErreur; }
  // An unknown name, or servers that never started, give 0, which is not a port one can connect
  // to.
  int Port(const std::string& aNom) const {
    auto it = FPorts.find(aNom);
    return it == FPorts.end() ? 0 : it->second;
  }
  const std::filesystem::path& Dossier() const { return FDossier; }
  std::filesystem::path RacineFTP() const { return FDossier / "ftp"; }

  // The records written since aDepuis records ("<n>.json" texts, in order).
  std::vector<std::string> Enregistrements(std::size_t aDepuis = 0) const {
    std::vector<std::string> resultat;
    // Records are numbered from 1 without gaps, so the first missing file ends the list. With
    // aDepuis at 2, reading starts at "3.json".
    for (std::size_t n = aDepuis + 1;; ++n) {
      std::ifstream f(FDossier / (std::to_string(n) + ".json"));
      if (!f) break;
      std::stringstream s;
      s << f.rdbuf();
      resultat.push_back(s.str());
    }
    return resultat;
  }
  // Take this count before an action and pass it to Enregistrements afterwards to get only the new
  // records. Entry i of that result then belongs to Message(count + i + 1).
  std::size_t Compte() const { return Enregistrements().size(); }
  std::filesystem::path Message(std::size_t aNumero) const { return FDossier / (std::to_string(aNumero) + ".eml"); }

  // The seconds a server may stay silent, but for the case of the silent server: the loopback
  // servers answer at once, but a loaded machine may hold their process up for seconds.
  static constexpr int kDelaiReponseS = 60;

  // The machine settings of the transport: the test authority (or none), the delays, clear
  // passwords allowed or not.
  static void Reglages(bool aIsCA = true, int aDelaiReponse = kDelaiReponseS, bool aIsEnClair = false) {
    // All four values are written on each call, so a test that calls this inherits none of them
    // from the test before.
    Registry machine(HKEY_LOCAL_MACHINE);
    machine.OpenKey(CleRegistreParametre(), true);
    machine.WriteString("DiffusionFichierCA", aIsCA ? CertificatsTest::Instance().CA : std::string());
    machine.WriteInteger("DiffusionDelaiConnexion", 5000);
    machine.WriteInteger("DiffusionDelaiReponse", aDelaiReponse);
    machine.WriteInteger("DiffusionMotDePasseEnClair", aIsEnClair ? 1 : 0);
  }

  // The order matters: waiting before closing the pipe would hang, since the child runs until its
  // input ends. The folder goes last, once nothing writes to it, and the error code overload keeps
  // the destructor from throwing.
  ~ServeursLivraison() {
    if (FEntree >= 0) ::close(FEntree);  // the servers stop when their input closes
    if (FPid > 0) ::waitpid(FPid, nullptr, 0);
    std::error_code ec;
    std::filesystem::remove_all(FDossier, ec);
  }

 private:
  ServeursLivraison() {
    const CertificatsTest& certificats = CertificatsTest::Instance();
    if (!certificats.Ok) {
      FErreur = "openssl could not make certificates";
      return;
    }
    // The process id keeps test programs running side by side apart. Ids get reused, so a folder
    // left by an earlier run is removed first.
    FDossier = std::filesystem::temp_directory_path() / ("vantelo-livraison-" + std::to_string(::getpid()));
    std::filesystem::remove_all(FDossier);
    std::filesystem::create_directories(FDossier);
    const std::string secret = (FDossier / "secret").string();
    {
      // The file is created readable by its owner only, and the child receives its path, which
      // keeps the password out of the process list.
      const int fd = ::open(secret.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const std::string texte = std::string(kUtilisateur) + "\n" + kMotDePasse + "\n";
      if (fd < 0 || ::write(fd, texte.data(), texte.size()) != static_cast<ssize_t>(texte.size())) {
        FErreur = "cannot write the secret file";
        if (fd >= 0) ::close(fd);
        return;
      }
      ::close(fd);
    }
    // entree feeds the child's input and sortie carries its output. O_CLOEXEC keeps the child from
    // inheriting its own copy of entree's write end, which would stop it from ever seeing the
    // input close; the copies dup2 makes on 0 and 1 do not carry the flag.
    int entree[2], sortie[2];
    if (::pipe2(entree, O_CLOEXEC) != 0 || ::pipe2(sortie, O_CLOEXEC) != 0) {
      FErreur = "pipe failed";
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, entree[0], 0);
    posix_spawn_file_actions_adddup2(&actions, sortie[1], 1);
    const std::string script = std::string(VANTELO_SOURCE_DIR) + "/distribution/tests/serveurs_test.py";
    const std::string dossier = FDossier.string();
    std::vector<std::string> arguments = {"/usr/bin/python3", script, dossier, certificats.Certificat, certificats.Cle,
                                          secret};
    // These pointers lead into the strings of arguments, which must stay unchanged until the
    // spawn; the list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&FPid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(entree[0]);
    ::close(sortie[1]);
    // Holding this end open is what keeps the servers running.
    FEntree = entree[1];
    if (rc != 0) {
      FErreur = "cannot start /usr/bin/python3";
      // FPid is unspecified after a failed spawn, so it is reset to keep the destructor from
      // waiting on a random process.
      FPid = -1;
      ::close(sortie[0]);
      return;
    }
    // Blocks until the child has printed its line. If the child dies first, the read ends as well,
    // because the parent has closed its own copy of the write end.
    std::string ligne;
    char c;
    while (::read(sortie[0], &c, 1) == 1 && c != '\n') ligne += c;
    ::close(sortie[0]);
    // {"smtp_simple": 43663, ..., "ftp_racine": "..."}: the integer entries are the ports.
    std::size_t pos = 0;
    // For "smtp_simple": 43663 the key lies between the quotes, the first character after the
    // colon and spaces is a digit, and stoi stops at the comma. The value of "ftp_racine" starts
    // with a quote, so it is skipped.
    while ((pos = ligne.find('"', pos)) != std::string::npos) {
      const std::size_t fin = ligne.find('"', pos + 1);
      if (fin == std::string::npos) break;
      const std::string cle = ligne.substr(pos + 1, fin - pos - 1);
      const std::size_t deuxPoints = ligne.find(':', fin);
      if (deuxPoints == std::string::npos) break;
      std::size_t debut = ligne.find_first_not_of(' ', deuxPoints + 1);
      if (debut != std::string::npos && std::isdigit(static_cast<unsigned char>(ligne[debut])))
        FPorts[cle] = std::stoi(ligne.substr(debut));
      pos = ligne.find_first_of(",}", deuxPoints);
      if (pos == std::string::npos) break;
    }
    // One SMTP and one FTP entry stand for the whole set. The line received goes into the error
    // text, empty if the child printed nothing.
    FOk = Port("smtp_simple") > 0 && Port("ftps") > 0;
    if (!FOk) FErreur = "the test servers did not start: " + ligne;
  }

  bool FOk = false;
  std::string FErreur;
  std::filesystem::path FDossier;
  std::map<std::string, int> FPorts;
  // -1 here and in FEntree means nothing to wait for or close, so the destructor works after a
  // constructor that stopped early.
  pid_t FPid = -1;
  int FEntree = -1;
};

// The message file read back by Python's e-mail parser: key -> values in order.
inline std::multimap<std::string, std::string> LireMessageEmail(const std::filesystem::path& aFichier) {
  // A multimap, because a header or part may occur several times in a message. If the command
  // cannot be started, the result is empty.
  std::multimap<std::string, std::string> resultat;
  const std::string commande = "/usr/bin/python3 '" + std::string(VANTELO_SOURCE_DIR) +
                               "/distribution/tests/lire_message.py' '" + aFichier.string() + "'";
  FILE* flux = ::popen(commande.c_str(), "r");
  if (!flux) return resultat;
  std::string sortie;
  char tampon[4096];
  std::size_t lus;
  while ((lus = std::fread(tampon, 1, sizeof tampon, flux)) > 0) sortie.append(tampon, lus);
  ::pclose(flux);
  std::istringstream lignes(sortie);
  std::string ligne;
  while (std::getline(lignes, ligne)) {
    // Only the first '=' separates, so a value may contain others; a line without one is skipped.
    const std::size_t egal = ligne.find('=');
    if (egal == std::string::npos) continue;
    std::string valeur;
    const std::string brut = ligne.substr(egal + 1);
    // Undoes the escaping that keeps each value on one line: a backslash followed by n or r gives
    // the line break, and before another character it gives that character, so a doubled backslash
    // becomes one. A lone backslash at the end is kept.
    for (std::size_t i = 0; i < brut.size(); ++i) {
      if (brut[i] == '\\' && i + 1 < brut.size()) {
        const char s = brut[++i];
        valeur += s == 'n' ? '\n' : s == 'r' ? '\r' : s;
      } else {
        valeur += brut[i];
      }
    }
    resultat.emplace(ligne.substr(0, egal), valeur);
  }
  return resultat;
}

// The marker tells a missing key from one whose value is empty, and shows up readably in a failed
// comparison.
inline std::string Valeur(const std::multimap<std::string, std::string>& aLu, const std::string& aCle) {
  auto it = aLu.find(aCle);
  return it == aLu.end() ? std::string("<absent>") : it->second;
}

}  // namespace vantelo::testing
