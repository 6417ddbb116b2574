#pragma once
// Exclusive use of one shared document for a read-modify-write: the threads of this process wait
// on a mutex of the document's path, other processes of the machine on flock of a lock file
// beside it ("<document>.lock", created 0600). Whoever rewrites the document from what he read
// of it holds this lock from the read to the write, so no change made meanwhile is lost.

#include <mutex>
#include <string>

namespace vantelo {

class DocumentLock {
 public:
  // Waits until the document is free. Throws ExceptionDetail (strrs_EcritureFichierImpossible,
  // the system's reason as detail) when the lock file cannot be opened or locked.
  explicit DocumentLock(const std::string& aDocument);
  ~DocumentLock();
  DocumentLock(const DocumentLock&) = delete;
  DocumentLock& operator=(const DocumentLock&) = delete;

 private:
  std::unique_lock<std::mutex> FVerrou;
  int FDescripteur = -1;
};

}  // namespace vantelo
