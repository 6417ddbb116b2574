#pragma once
// Long members run on a worker thread: the object that starts one keeps, per operation, whether
// it is busy, whether its last run failed, the failure's message and the last result. The client
// polls these while the worker runs; the polls take no automation lock (the worker holds it for
// its whole run), so they read atomics and a small lock of their own.

#include "automation/generated/VanteloServer.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

namespace vantelo::automation::vantelo_classes {

class AsyncOperation {
 public:
  // What the worker runs, under the automation lock: the ordinary member; its result (an empty
  // Ref for an operation without one) replaces the stored result when it succeeds.
  using Run = std::function<Ref()>;

  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  // Sets busy and starts a worker that holds one reference to `owner` until it has ended, so a
  // client releasing the object meanwhile frees nothing under the worker. While busy, refused
  // with E_PENDING naming `member`: two workers never write the same state. A thread that cannot
  // be started clears busy again and fails. The error, message and result are left as they are.
  void Start(Wrapper& owner, const char* member, Run run);

  bool IsBusy() const noexcept { return FBusy.load(std::memory_order_acquire); }
  bool IsError() const noexcept { return FError.load(std::memory_order_acquire); }
  std::string Message() const;
  // Another reference to the stored result: every read gives the same object (null for none).
  Ref Result() const;

 private:
  void Executer(Run& run) noexcept;

  std::atomic<bool> FBusy{false};
  std::atomic<bool> FError{false};
  mutable std::mutex FLock;  // the message and the result
  std::string FMessage;
  Ref FResult;
};

// The message of the exception being handled, whatever its type: a worker turns every failure
// into its error message.
std::string MessageOfCurrentException() noexcept;

// Workers still running; waits until every one has ended (what the process's exit does before
// the library's state goes).
int RunningWorkers() noexcept;
void WaitForWorkers() noexcept;

}  // namespace vantelo::automation::vantelo_classes
