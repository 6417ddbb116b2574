/*
 * Runs a job over a list of files on worker threads and lets a consumer collect the results in
 * list order. Travailler claims index FProchain, works unlocked, then stores the result; Prendre
 * advances FRendu, which moves the window of files that may be started. FMutex guards both
 * indexes, the results and the stop flag.
 */
#include "project/TravauxOrdonnes.h"

#include <utility>

namespace vantelo {

TzrTravauxOrdonnes::TzrTravauxOrdonnes(std::vector<std::string> aFichiers, TTravail aTravail, unsigned aFils,
                                       std::size_t aAvance)
    : FFichiers(std::move(aFichiers)),
      FTravail(std::move(aTravail)),
      FAvance(aAvance == 0 ? 1 : aAvance),
      FResultats(FFichiers.size()) {
  if (FFichiers.empty()) return;
  for (unsigned i = 0; i < aFils && i < FFichiers.size(); ++i) FFils.emplace_back([this] { Travailler(); });
}

TzrTravauxOrdonnes::~TzrTravauxOrdonnes() {
  {
    // Set under the mutex so that a worker between testing its condition and going to sleep cannot
    // miss the wake-up.
    std::lock_guard<std::mutex> verrou(FMutex);
    FArret = true;
  }
  FPlace.notify_all();
  for (std::thread& fil : FFils) fil.join();
}

void TzrTravauxOrdonnes::Travailler() {
  std::unique_lock<std::mutex> verrou(FMutex);
  for (;;) {
    FPlace.wait(verrou, [this] {
      return FArret || FProchain >= FFichiers.size() || FProchain < FRendu + FAvance;
    });
    if (FArret || FProchain >= FFichiers.size()) return;
    const std::size_t i = FProchain++;
    verrou.unlock();
    Resultat resultat;
    try {
      resultat.Octets = FTravail(FFichiers[i]);
      resultat.Ok = true;
    } catch (...) {
      // Done again by the caller in its turn, where the error belongs.
      resultat.Octets.clear();
    }
    // Set on failure too, otherwise Prendre would wait forever for this file.
    resultat.Fait = true;
    verrou.lock();
    FResultats[i] = std::move(resultat);
    FFait.notify_all();
  }
}

std::optional<std::string> TzrTravauxOrdonnes::Prendre(const std::string& aFichier) {
  std::unique_lock<std::mutex> verrou(FMutex);
  if (FArret || FFils.empty() || FRendu >= FFichiers.size()) return std::nullopt;
  // Files the caller passed over (skipped on its side) are dropped.
  std::size_t i = FRendu;
  while (i < FFichiers.size() && FFichiers[i] != aFichier) ++i;
  if (i == FFichiers.size()) return std::nullopt;
  for (; FRendu < i; ++FRendu) FResultats[FRendu].Octets.clear();
  // Jumps over files that were passed by: with FRendu 3, FProchain 5 and i 7, both indexes end at
  // 7 and the window opens there.
  if (FProchain < i) FProchain = i;
  FPlace.notify_all();
  FFait.wait(verrou, [&] { return FResultats[i].Fait; });
  Resultat resultat = std::move(FResultats[i]);
  FResultats[i].Octets.clear();
  ++FRendu;
  FPlace.notify_all();
  if (!resultat.Ok) return std::nullopt;
  return std::move(resultat.Octets);
}

}  // namespace vantelo
