#pragma once
// Window event handlers run inside Qt's event loop, which must never see an exception: each
// handler of ours goes through Proteger, which shows what it caught the way every failure is shown.

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "core/Dialogues.h"
#include "core/Messages.h"

namespace vantelo::fenetres {

template <typename F>
void Proteger(F&& aAction) noexcept {
  try {
    std::forward<F>(aAction)();
  } catch (const std::exception& e) {
    try {
      AfficherException(e);
    } catch (...) {
    }
  } catch (...) {
    try {
      AfficherException(std::runtime_error(Msg(strrs_IncidentSurvenu)));
    } catch (...) {
    }
  }
}

// A slot that runs aAction through Proteger.
template <typename F>
auto Protege(F aAction) {
  return [aAction = std::move(aAction)](auto&&... aArguments) mutable {
    Proteger([&] {
      if constexpr (std::is_invocable_v<F&, decltype(aArguments)...>) aAction(std::forward<decltype(aArguments)>(aArguments)...);
      else aAction();
    });
  };
}

}  // namespace vantelo::fenetres
