/*
 * Puts new content in place of a file by filling a hidden temporary beside it and renaming that
 * over the target. The XML and folder-creating functions all end in the three-argument
 * RemplacerFichierAtomique, documents being serialised in memory first. Inside it, a failing step
 * throws std::system_error through Echouer, and one handler removes the temporary and reports an
 * ExceptionDetail.
 */
#include "core/EcritureAtomique.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Exception.h"
#include "core/Messages.h"

namespace vantelo {

namespace fs = std::filesystem;

namespace {

// Sole owner of a descriptor, a negative value meaning none. Copying is deleted because two owners
// would close the same number twice.
class Descripteur {
 public:
  explicit Descripteur(int aFd) : FFd(aFd) {}
  ~Descripteur() {
    if (FFd >= 0) ::close(FFd);
  }
  Descripteur(const Descripteur&) = delete;
  Descripteur& operator=(const Descripteur&) = delete;
  int Get() const { return FFd; }
  // Closes now, so that a failing close (delayed write error) is seen.
  int Fermer() {
    const int resultat = ::close(FFd);
    // Cleared even when close fails, so the destructor cannot close a number that another thread
    // may have received since.
    FFd = -1;
    return resultat;
  }

 private:
  int FFd;
};

[[noreturn]] void Echouer(int aErreur) { throw std::system_error(aErreur, std::generic_category()); }

// The process's umask read without changing it (umask() would, for every thread at once).
mode_t UmaskCourant() {
  std::ifstream status("/proc/self/status");
  std::string ligne;
  while (std::getline(status, ligne)) {
    if (ligne.rfind("Umask:", 0) == 0) {
      try {
        // The value is octal: "Umask:\t0022" gives 022, stoul skipping the tab.
        return static_cast<mode_t>(std::stoul(ligne.substr(6), nullptr, 8));
      } catch (const std::exception&) {
        break;
      }
    }
  }
  return 022;
}

void EcrireTout(int aFd, std::string_view aTexte) {
  while (!aTexte.empty()) {
    // write may take only part of the text, so the loop continues with the rest; an interrupted
    // call is simply repeated.
    const ssize_t count = ::write(aFd, aTexte.data(), aTexte.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      Echouer(errno);
    }
    aTexte.remove_prefix(static_cast<std::size_t>(count));
  }
}

}  // namespace

void RemplacerFichierAtomique(const fs::path& aFichier, std::string_view aContenu, mode_t aModeNouveau) {
  const fs::path dossier = aFichier.has_parent_path() ? aFichier.parent_path() : fs::path(".");
  // Same folder as the target, because rename cannot cross file systems. mkostemp overwrites the
  // six X in place, hence the non-const string.
  std::string temporaire = (dossier / ("." + aFichier.filename().string() + ".XXXXXX")).string();
  const int fdBrut = ::mkostemp(temporaire.data(), O_CLOEXEC);
  if (fdBrut < 0) {
    // Saved first, since building the message may change errno.
    const int erreur = errno;
    throw ExceptionDetail(Msg(strrs_EcritureFichierImpossible, aFichier.string()), std::strerror(erreur));
  }
  try {
    Descripteur fd(fdBrut);
    struct stat existant {};
    const mode_t mode =
        ::stat(aFichier.c_str(), &existant) == 0 ? (existant.st_mode & 07777) : aModeNouveau;
    // mkostemp creates the file as 0600; fchmod sets the exact mode, untouched by the umask.
    if (::fchmod(fd.Get(), mode) != 0) Echouer(errno);
    EcrireTout(fd.Get(), aContenu);
    // Must precede the rename, or a crash could leave the final name on incomplete data.
    if (::fsync(fd.Get()) != 0) Echouer(errno);
    if (fd.Fermer() != 0) Echouer(errno);
    if (::rename(temporaire.c_str(), aFichier.c_str()) != 0) Echouer(errno);
  } catch (const std::system_error& erreur) {
    ::unlink(temporaire.c_str());
    throw ExceptionDetail(Msg(strrs_EcritureFichierImpossible, aFichier.string()), erreur.code().message());
  }
  // The rename itself reaches the disk with the folder's entry.
  Descripteur repertoire(::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (repertoire.Get() >= 0) ::fsync(repertoire.Get());
}

void RemplacerFichierAtomique(const fs::path& aFichier, std::string_view aContenu) {
  // With a umask of 022 this gives 0644.
  RemplacerFichierAtomique(aFichier, aContenu, static_cast<mode_t>(0666 & ~UmaskCourant()));
}

void EcrireFichierAtomique(const fs::path& aFichier, std::string_view aContenu) {
  std::error_code ec;
  // The error is not examined here: when the folder is still missing, creating the temporary fails
  // and throws.
  if (aFichier.has_parent_path()) fs::create_directories(aFichier.parent_path(), ec);
  RemplacerFichierAtomique(aFichier, aContenu);
}

void EcrireDocumentXML(const pugi::xml_document& aDocument, const fs::path& aFichier) {
  std::ostringstream texte;
  aDocument.save(texte, "  ", pugi::format_default, pugi::encoding_utf8);
  RemplacerFichierAtomique(aFichier, texte.str());
}

void EcrireDocumentXML(const pugi::xml_document& aDocument, const fs::path& aFichier, mode_t aModeNouveau) {
  std::ostringstream texte;
  aDocument.save(texte, "  ", pugi::format_default, pugi::encoding_utf8);
  RemplacerFichierAtomique(aFichier, texte.str(), aModeNouveau);
}

}  // namespace vantelo
