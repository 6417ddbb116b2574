#pragma once
// Helpers of the tests of the library's classes: a client object over a wrapper a test made, and
// the code of what a client call raises.

#include "automation/generated/VanteloServer.h"

#include <functional>
#include <string>

namespace vantelo::automation::vantelo_classes {

template <typename Client>
Client clientOf(Ref object) {
  return Client(static_cast<IDispatch*>(object.ReleaseFace()));
}

// S_OK when the call raises nothing; the failure's message in `message` when asked.
inline HRESULT codeOf(const std::function<void()>& call, std::string* message = nullptr) {
  try {
    call();
  } catch (const ::VanteloClient::Error& error) {
    if (message) *message = error.what();
    return error.Code();
  }
  return S_OK;
}

}  // namespace vantelo::automation::vantelo_classes
