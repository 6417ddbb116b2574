// The automation lock serialises members across threads and lets a member call another; the live
// count follows creations and destructions from any thread.

#include "automation/AutomationRuntime.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(AutomationLock, SerialisesCallsFromAllThreadsAndIsRecursive) {
  long counter = 0;  // deliberately unsynchronised but for the lock
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&counter] {
      for (int i = 0; i < 20000; ++i) {
        VtaAutomationLock();
        VtaAutomationLock();  // a member calling another member
        ++counter;
        VtaAutomationUnlock();
        VtaAutomationUnlock();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(counter, 80000);
}

TEST(LiveObjects, CountCreationsAndDestructionsFromAnyThread) {
  const uint32_t before = VtaLiveObjects();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 1000; ++i) VtaObjectCreated();
      for (int i = 0; i < 999; ++i) VtaObjectDestroyed();
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(VtaLiveObjects(), before + 4);
  for (int i = 0; i < 4; ++i) VtaObjectDestroyed();
  EXPECT_EQ(VtaLiveObjects(), before);
  if (before == 0) {
    EXPECT_EQ(VtaObjectDestroyed(), 0u) << "an unmatched destruction does not wrap round";
    EXPECT_EQ(VtaLiveObjects(), 0u);
  }
}

}  // namespace
