#pragma once
// Work on a list of files done ahead of its turn on a few threads of its own, its results handed
// out in the list's order. The server side of the connection-list load codes the documents it
// will send (read, compressed, enciphered) while its own thread loads the models before them.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vantelo {

class TzrTravauxOrdonnes {
 public:
  using TTravail = std::function<std::string(const std::string& aFichier)>;

  // aTravail runs on aFils threads, at most aAvance files ahead of the one last handed out. It
  // must touch nothing but its file and state that is safe to read from several threads.
  TzrTravauxOrdonnes(std::vector<std::string> aFichiers, TTravail aTravail, unsigned aFils, std::size_t aAvance);
  // Stops the threads (work under way ends first).
  ~TzrTravauxOrdonnes();
  TzrTravauxOrdonnes(const TzrTravauxOrdonnes&) = delete;
  TzrTravauxOrdonnes& operator=(const TzrTravauxOrdonnes&) = delete;

  // The result for aFichier, waiting for it if need be; the files of the list before it are
  // dropped. nullopt when the work on it failed or it is not among the files still to come (the
  // caller then does the work itself, in its turn, and meets any error there).
  std::optional<std::string> Prendre(const std::string& aFichier);

 private:
  struct Resultat {
    bool Fait = false;
    bool Ok = false;
    std::string Octets;
  };
  void Travailler();

  const std::vector<std::string> FFichiers;
  const TTravail FTravail;
  const std::size_t FAvance;
  std::mutex FMutex;
  std::condition_variable FFait;
  std::condition_variable FPlace;
  std::vector<Resultat> FResultats;
  std::size_t FProchain = 0;  // the next file a thread takes up
  std::size_t FRendu = 0;     // the next file handed out
  bool FArret = false;
  std::vector<std::thread> FFils;
};

}  // namespace vantelo
