#include "core/Journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

#include "core/Editeur.h"
#include "core/Fichiers.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/UserInteraction.h"

namespace fs = std::filesystem;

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

// Whether another program holds a POSIX record lock (or an open file description lock) that a
// write of ours would conflict with; flock does not see those.
bool IsVerrouPosix(int fd) {
  struct flock verrou {};
  verrou.l_type = F_WRLCK;
  verrou.l_whence = SEEK_SET;
  verrou.l_start = 0;
  verrou.l_len = 0;
  return ::fcntl(fd, F_OFD_GETLK, &verrou) == 0 && verrou.l_type != F_UNLCK;
}

// Waits a little for another writer's lock: our own lines hold it for one write only, so a lock
// still held after that belongs to a program that keeps the file to itself.
bool Verrouiller(int fd) {
  for (int essai = 0; essai < 25; ++essai) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (!IsVerrouPosix(fd)) return true;
      ::flock(fd, LOCK_UN);
    } else if (errno != EWOULDBLOCK && errno != EINTR) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

bool EcrireTout(int fd, const std::string& donnees) {
  std::size_t ecrit = 0;
  while (ecrit < donnees.size()) {
    const ssize_t n = ::write(fd, donnees.data() + ecrit, donnees.size() - ecrit);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    ecrit += static_cast<std::size_t>(n);
  }
  return true;
}

// Appends the lines to the file in one write, the byte-order mark first when the file is empty;
// with `nouveau` the file must not exist yet (errno is EEXIST when it does).
bool Ajouter(const std::string& fichier, const std::string& lignes, bool nouveau = false) {
  return AjouterEnUneEcriture(fichier, lignes, kBomUtf8, nouveau);
}

// Writes the lines to a fallback file of a name no other failure uses, even within the same second.
bool AjouterSecours(const std::string& base, const std::string& lignes) {
  for (int rang = 1; rang <= 100; ++rang) {
    const std::string fichier = base + (rang == 1 ? std::string() : "_" + std::to_string(rang)) + ".txt";
    if (Ajouter(fichier, lignes, true)) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

// The last resort of a line no file would take.
void EcrireErreurStandard(const std::string& lignes) {
  const std::string texte = "vantelo: " + lignes;
  [[maybe_unused]] const bool ok = EcrireTout(STDERR_FILENO, texte);
}

std::string Environnement(const char* nom) {
  const char* valeur = std::getenv(nom);
  return valeur ? std::string(valeur) : std::string();
}

// The folder set in a settings hive, empty when none (or the hive cannot be read).
std::string RepertoireReglage(RootKey racine) {
  try {
    Registry registre(racine);
    if (registre.OpenKeyReadOnly(CleRegistreParametre()) &&
        registre.GetDataType("RepertoireJournal") == RegistryDataType::Text)
      return registre.ReadString("RepertoireJournal");
  } catch (const std::exception&) {
    // A damaged hive must not keep the journal from being written: the default folder serves.
  }
  return {};
}

}  // namespace

bool AjouterEnUneEcriture(const std::string& aFichier, std::string_view aDonnees, std::string_view aDebutSiVide,
                          bool aIsNouveau) {
  const int fd =
      ::open(aFichier.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | (aIsNouveau ? O_EXCL : 0), 0666);
  if (fd < 0) return false;
  bool ok = false;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && Verrouiller(fd)) {
    // The size is read again under the lock: another writer may have started the file meanwhile.
    const bool vide = ::fstat(fd, &st) == 0 && st.st_size == 0;
    std::string donnees;
    donnees.reserve(aDonnees.size() + (vide ? aDebutSiVide.size() : 0));
    if (vide) donnees += aDebutSiVide;
    donnees += aDonnees;
    ok = EcrireTout(fd, donnees);
    ::flock(fd, LOCK_UN);
  }
  ::close(fd);
  if (!ok) errno = EIO;
  return ok;
}

std::string RepertoireJournal() {
  std::string repertoire = Environnement("VANTELO_JOURNAL_DIR");
  if (repertoire.empty()) repertoire = RepertoireReglage(HKEY_CURRENT_USER);
  if (repertoire.empty()) repertoire = RepertoireReglage(HKEY_LOCAL_MACHINE);
  if (repertoire.empty()) {
    const std::string etat = Environnement("XDG_STATE_HOME");
    repertoire = (etat.starts_with('/') ? etat : RepertoireMaison() + "/.local/state") + "/vantelo";
  }
  AjouterSeparateurFinal(repertoire);
  std::error_code ec;
  if (fs::create_directories(repertoire, ec)) fs::permissions(repertoire, fs::perms::owner_all, ec);
  return repertoire;
}

std::string PrefixeJournal() {
  // Short date then long time, in the French settings the product ships with.
  return FormaterMaintenant("%d/%m/%Y %H:%M:%S") + ", " + NomExecutable() + " : ";
}

void EcrireJournal(const std::string& aTexte, const std::string& aNomFichier, const std::string& aRepertoire,
                   bool aIsForcer) {
  if (!aIsForcer) return;
  try {
    const std::string nom = aNomFichier.empty() ? std::string("Journal") : aNomFichier;
    const std::string repertoire = aRepertoire.empty() ? RepertoireJournal() : aRepertoire;
    const std::string fichier = repertoire + nom + ".txt";
    const std::string prefixe = PrefixeJournal();
    const std::string ligne = prefixe + aTexte + "\r\n";
    if (Ajouter(fichier, ligne)) return;
    const std::string lignes = prefixe + Msg(strrs_ImpLireFichier, fichier) + "\r\n" + ligne;
    const std::string secours = repertoire + nom + "_" + FormaterMaintenant("%Y%m%d_%H%M%S");
    if (!AjouterSecours(secours, lignes)) EcrireErreurStandard(lignes);
  } catch (...) {
    // The journal must never stop the run.
    try {
      EcrireErreurStandard(aTexte + "\n");
    } catch (...) {}
  }
}

void Journaliser(const std::string& /*aTexte*/) {}

void EcrireLogDetaille(const std::string& /*aTexte*/) {}

void InstallJournalAsHeadlessSink(const std::string& aNomFichier, const std::string& aRepertoire) {
  SetHeadlessSink(
      [aNomFichier, aRepertoire](const std::string& line) { EcrireJournal(line, aNomFichier, aRepertoire, true); });
}

}  // namespace vantelo
