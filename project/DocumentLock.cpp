#include "project/DocumentLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "core/Exception.h"
#include "core/Messages.h"

namespace vantelo {

namespace {

std::mutex& MutexDe(const std::string& aDocument) {
  static std::mutex garde;
  static std::map<std::string, std::unique_ptr<std::mutex>> mutexParDocument;
  std::error_code ec;
  std::filesystem::path chemin = std::filesystem::weakly_canonical(aDocument, ec);
  if (ec) chemin = std::filesystem::path(aDocument).lexically_normal();
  std::lock_guard verrou(garde);
  auto& mutex = mutexParDocument[chemin.string()];
  if (!mutex) mutex = std::make_unique<std::mutex>();
  return *mutex;
}

}  // namespace

DocumentLock::DocumentLock(const std::string& aDocument) : FVerrou(MutexDe(aDocument)) {
  const std::string fichier = aDocument + ".lock";
  FDescripteur = ::open(fichier.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (FDescripteur < 0) {
    const int erreur = errno;
    throw ExceptionDetail(Msg(strrs_EcritureFichierImpossible, aDocument), std::strerror(erreur));
  }
  while (::flock(FDescripteur, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    const int erreur = errno;
    ::close(FDescripteur);
    throw ExceptionDetail(Msg(strrs_EcritureFichierImpossible, aDocument), std::strerror(erreur));
  }
}

DocumentLock::~DocumentLock() {
  // Closing the descriptor releases the flock.
  if (FDescripteur >= 0) ::close(FDescripteur);
}

}  // namespace vantelo
