/*
 * Opens a data file, refuses it if it is not a regular file or if a writer has it locked, then
 * maps its bytes read-only. The object holds the descriptor, the mapping and the shared lock, if
 * obtained, until it is destroyed. Views of the content are valid only as long as the object
 * lives.
 */
#include "model/file/FichierDonnees.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Exception.h"
#include "core/Messages.h"

namespace vantelo {

void ErreurLectureFichier(const std::string& aFichier, const std::string& aDetail) {
  throw ExceptionDetail(Msg(strrs_ImpLireFichier, aFichier), aDetail);
}

TFichierDonnees::TFichierDonnees(const std::string& aFichier) : FChemin(aFichier) {
  FFd = ::open(aFichier.c_str(), O_RDONLY | O_CLOEXEC);
  if (FFd < 0) {
    const int erreur = errno;
    if (erreur == ENOENT) throw ExceptionDetail(Msg(strrs_FichierIntrouvable, aFichier));
    ErreurLectureFichier(aFichier, std::strerror(erreur));
  }
  // The destructor does not run for a constructor that throws, so the handler below closes the
  // descriptor.
  try {
    struct stat etat {};
    if (::fstat(FFd, &etat) != 0) ErreurLectureFichier(aFichier, std::strerror(errno));
    if (!S_ISREG(etat.st_mode)) ErreurLectureFichier(aFichier, Msg(strrs_FichierNonOrdinaire));
    // A program writing the file holds an exclusive lock: reading now would see half a file.
    if (::flock(FFd, LOCK_SH | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) ErreurLectureFichier(aFichier, Msg(strrs_FichierVerrouille));
    }
    // Record locks are separate from flock ones and are queried here without being taken; zero
    // start and length cover the whole file.
    struct flock verrou {};
    verrou.l_type = F_RDLCK;
    verrou.l_whence = SEEK_SET;
    if (::fcntl(FFd, F_GETLK, &verrou) == 0 && verrou.l_type == F_WRLCK)
      ErreurLectureFichier(aFichier, Msg(strrs_FichierVerrouille));
    FTaille = static_cast<std::size_t>(etat.st_size);
    // mmap refuses a zero length: an empty file stays unmapped and gives an empty view.
    if (FTaille > 0) {
      FMappe = ::mmap(nullptr, FTaille, PROT_READ, MAP_PRIVATE, FFd, 0);
      if (FMappe == MAP_FAILED) {
        FMappe = nullptr;
        ErreurLectureFichier(aFichier, std::strerror(errno));
      }
      ::madvise(FMappe, FTaille, MADV_SEQUENTIAL);
      FDebut = static_cast<const char*>(FMappe);
    }
  } catch (...) {
    ::close(FFd);
    throw;
  }
}

TFichierDonnees::~TFichierDonnees() {
  if (FMappe) ::munmap(FMappe, FTaille);
  if (FFd >= 0) ::close(FFd);
}

}  // namespace vantelo
