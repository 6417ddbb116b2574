#include "automation/classes/Asynchrone.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include "core/Exception.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/UserInteraction.h"

namespace vantelo::automation::vantelo_classes {

namespace {

// The workers still running. Made at the first start, so destroyed before the library state made
// earlier: its destructor, at the process's exit, waits for the last worker.
class Workers {
 public:
  ~Workers() { Wait(); }
  void Started() {
    std::lock_guard guard(FLock);
    ++FRunning;
  }
  void Finished() noexcept {
    std::lock_guard guard(FLock);
    --FRunning;
    FEnded.notify_all();
  }
  int Running() noexcept {
    std::lock_guard guard(FLock);
    return FRunning;
  }
  void Wait() noexcept {
    std::unique_lock guard(FLock);
    FEnded.wait(guard, [this] { return FRunning == 0; });
  }

 private:
  std::mutex FLock;
  std::condition_variable FEnded;
  int FRunning = 0;
};

Workers& workers() {
  static Workers instance;
  return instance;
}

// A worker has no window: what it would show goes to the journal.
std::unique_ptr<UserInteraction> journalService() {
  return std::make_unique<HeadlessUserInteraction>(
      [](const std::string& line) { EcrireJournal(line, {}, {}, true); });
}

}  // namespace

std::string MessageOfCurrentException() noexcept {
  try {
    try {
      throw;
    } catch (const Exception& error) {
      return error.Message();
    } catch (const std::bad_alloc&) {
      return "out of memory";
    } catch (const std::exception& error) {
      return error.what();
    } catch (...) {
      return "unknown failure";
    }
  } catch (...) {
    return {};
  }
}

void AsyncOperation::Start(Wrapper& owner, const char* member, Run run) {
  bool idle = false;
  if (!FBusy.compare_exchange_strong(idle, true, std::memory_order_acq_rel)) {
    throw HResultError(E_PENDING, Msg(strrs_AppelAsynchroneEnCours, member));
  }
  owner.AddRef();
  Ref keep(&owner);
  Workers& running = workers();
  running.Started();
  try {
    std::thread([this, &running, keep = std::move(keep), run = std::move(run)]() mutable {
      {
        InteractionDuThread dialogs(journalService());
        Executer(run);
        // The worker's last reference may free the object, and this state with it: under the
        // lock, as every release of an engine object.
        AutomationLock lock;
        run = nullptr;
        keep.Reset();
      }
      running.Finished();
    }).detach();
  } catch (const std::system_error& error) {
    running.Finished();
    FBusy.store(false, std::memory_order_release);
    throw HResultError(E_FAIL, Msg(strrs_AppelAsynchroneNonDemarre, member, error.what()));
  }
}

void AsyncOperation::Executer(Run& run) noexcept {
  Ref previous;
  {
    AutomationLock lock;
    FError.store(false, std::memory_order_release);
    {
      std::lock_guard guard(FLock);
      FMessage.clear();
    }
    try {
      Ref result = run();
      std::lock_guard guard(FLock);
      previous = std::exchange(FResult, std::move(result));
    } catch (...) {
      std::string message = MessageOfCurrentException();
      {
        std::lock_guard guard(FLock);
        FMessage = message;
      }
      FError.store(true, std::memory_order_release);
      Journaliser(message);
      EcrireJournal(message, {}, {}, true);
    }
    // The replaced result goes under the automation lock, outside the small one.
    previous.Reset();
  }
  // Everything is published before busy clears: a client that reads busy false reads the rest.
  FBusy.store(false, std::memory_order_release);
}

std::string AsyncOperation::Message() const {
  std::lock_guard guard(FLock);
  return FMessage;
}

Ref AsyncOperation::Result() const {
  std::lock_guard guard(FLock);
  if (!FResult) return Ref();
  FResult->AddRef();
  return Ref(FResult.Get());
}

int RunningWorkers() noexcept { return workers().Running(); }

void WaitForWorkers() noexcept { workers().Wait(); }

}  // namespace vantelo::automation::vantelo_classes
