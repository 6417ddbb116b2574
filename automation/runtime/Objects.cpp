// Process-wide state shared by every automation object: the automation lock and the live count.

#include "automation/runtime/RuntimeInterne.h"

#include <atomic>
#include <mutex>

namespace {

std::recursive_mutex& automationLock() {
  static std::recursive_mutex lock;
  return lock;
}

constinit std::atomic<uint32_t> liveObjects{0};

}  // namespace

extern "C" {

void VtaAutomationLock(void) {
  automationLock().lock();
}

void VtaAutomationUnlock(void) {
  automationLock().unlock();
}

uint32_t VtaObjectCreated(void) {
  return liveObjects.fetch_add(1, std::memory_order_relaxed) + 1;
}

uint32_t VtaObjectDestroyed(void) {
  // A destruction never counted is a fault of its caller; the count stays at zero rather than
  // wrapping round to "objects alive" for ever.
  uint32_t current = liveObjects.load(std::memory_order_relaxed);
  while (current != 0 && !liveObjects.compare_exchange_weak(current, current - 1, std::memory_order_relaxed)) {
  }
  return current == 0 ? 0 : current - 1;
}

uint32_t VtaLiveObjects(void) {
  return liveObjects.load(std::memory_order_relaxed);
}

}  // extern "C"
