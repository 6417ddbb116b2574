/*
 * Exercises a queue that applies a function to a list of file names on worker threads, while the
 * caller collects results by name with Prendre, going forward through the list. Each result can be
 * taken once, and taking a later name gives up the earlier ones. An empty optional means that the
 * caller must manage without a prepared result, whether the name is unknown, used up, passed over
 * or failed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "project/TravauxOrdonnes.h"

namespace vantelo {
namespace {

std::vector<std::string> Fichiers(int aNombre) {
  std::vector<std::string> fichiers;
  for (int i = 0; i < aNombre; ++i) fichiers.push_back("f" + std::to_string(i));
  return fichiers;
}

TEST(TravauxOrdonnesTest, ResultsComeInTheListOrderWhateverThreadMadeThem) {
  for (unsigned fils : {1u, 3u}) {
    TzrTravauxOrdonnes travaux(Fichiers(50), [](const std::string& f) { return f + "!"; }, fils, 4);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(travaux.Prendre("f" + std::to_string(i)), "f" + std::to_string(i) + "!");
    EXPECT_EQ(travaux.Prendre("f0"), std::nullopt);  // already handed out
  }
}

TEST(TravauxOrdonnesTest, SkippedFailedAndUnknownFilesAreLeftToTheCaller) {
  std::atomic<int> faits{0};
  TzrTravauxOrdonnes travaux(
      Fichiers(10),
      [&](const std::string& f) {
        ++faits;
        if (f == "f5") throw std::runtime_error("illisible");
        return f;
      },
      2, 3);
  EXPECT_EQ(travaux.Prendre("f0"), "f0");
  EXPECT_EQ(travaux.Prendre("inconnu"), std::nullopt);  // not in the list: nothing is dropped
  EXPECT_EQ(travaux.Prendre("f1"), "f1");
  EXPECT_EQ(travaux.Prendre("f4"), "f4");  // f2 and f3 passed over by the caller
  EXPECT_EQ(travaux.Prendre("f5"), std::nullopt);  // the caller does it again and meets the error
  EXPECT_EQ(travaux.Prendre("f6"), "f6");
  EXPECT_EQ(travaux.Prendre("f3"), std::nullopt);  // dropped
  EXPECT_EQ(travaux.Prendre("f9"), "f9");
  // An upper bound and not an equality: no file is worked on twice, but one that is passed over
  // may never be started.
  EXPECT_LE(faits.load(), 10);
}

// The first object is destroyed with a hundred files listed and none taken, so its destructor must
// end the threads without waiting for a reader. With zero threads nobody produces a result, and
// Prendre has to return empty instead of blocking.
TEST(TravauxOrdonnesTest, StopsWithWorkLeftAndWithNoThreads) {
  { TzrTravauxOrdonnes travaux(Fichiers(100), [](const std::string& f) { return f; }, 2, 2); }
  TzrTravauxOrdonnes sansFil(Fichiers(3), [](const std::string& f) { return f; }, 0, 2);
  EXPECT_EQ(sansFil.Prendre("f0"), std::nullopt);
}

}  // namespace
}  // namespace vantelo
