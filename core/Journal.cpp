#include "core/Journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <thread>

#include "core/Fichiers.h"
#include "core/Messages.h"
#include "core/UserInteraction.h"

namespace vantelo {
namespace {

constexpr char kBomUtf8[] = "\xEF\xBB\xBF";

std::string FormaterMaintenant(const char* format) {
  const std::time_t maintenant = std::time(nullptr);
  std::tm tm{};
  localtime_r(&maintenant, &tm);
  char texte[64];
  std::strftime(texte, sizeof texte, format, &tm);
  return texte;
}

// Waits a little for another writer's lock: our own lines hold it for one write only, so a lock
// still held after that belongs to a program that keeps the file to itself.
bool Verrouiller(int fd) {
  for (int essai = 0; essai < 25; ++essai) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Appends the lines to the file in one write, the byte-order mark first when the file is empty.
bool Ajouter(const std::string& fichier, const std::string& lignes) {
  const int fd = ::open(fichier.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = false;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && Verrouiller(fd)) {
    const std::string donnees = st.st_size == 0 ? kBomUtf8 + lignes : lignes;
    ssize_t n;
    do n = ::write(fd, donnees.data(), donnees.size());
    while (n < 0 && errno == EINTR);
    ok = n == static_cast<ssize_t>(donnees.size());
    ::flock(fd, LOCK_UN);
  }
  ::close(fd);
  return ok;
}

}  // namespace

std::string PrefixeJournal() {
  // Short date then long time, in the French settings the product ships with.
  return FormaterMaintenant("%d/%m/%Y %H:%M:%S") + ", " + NomExecutable() + " : ";
}

void EcrireJournal(const std::string& aTexte, const std::string& aNomFichier, const std::string& aRepertoire,
                   bool aIsForcer) {
  if (!aIsForcer) return;
  try {
    const std::string nom = aNomFichier.empty() ? std::string("Journal") : aNomFichier;
    const std::string repertoire = aRepertoire.empty() ? RepertoireExe() : aRepertoire;
    const std::string fichier = repertoire + nom + ".txt";
    const std::string prefixe = PrefixeJournal();
    const std::string ligne = prefixe + aTexte + "\r\n";
    if (Ajouter(fichier, ligne)) return;
    const std::string secours = repertoire + nom + "_" + FormaterMaintenant("%Y%m%d_%H%M%S") + ".txt";
    Ajouter(secours, prefixe + Msg(strrs_ImpLireFichier, fichier) + "\r\n" + ligne);
  } catch (...) {
    // The journal must never stop the run: the line is lost.
  }
}

void Journaliser(const std::string& /*aTexte*/) {}

void EcrireLogDetaille(const std::string& /*aTexte*/) {}

void InstallJournalAsHeadlessSink(const std::string& aNomFichier, const std::string& aRepertoire) {
  SetHeadlessSink([aNomFichier, aRepertoire](const std::string& line) { EcrireJournal(line, aNomFichier, aRepertoire, true); });
}

}  // namespace vantelo
