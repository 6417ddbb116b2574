#pragma once
// Helpers shared by the runtime's sources (not installed).

#include "automation/AutomationRuntime.h"

#include <string>
#include <string_view>

namespace vantelo::automation {

// UTF-16 to UTF-8; a surrogate without its pair becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);
// UTF-8 to UTF-16; each invalid sequence (its longest valid prefix) becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);
// The text of a BSTR (null = empty); a trailing odd byte becomes U+FFFD.
std::u16string bstrText(BSTR text);
// A new BSTR; throws std::bad_alloc when it cannot be made.
BSTR newBstr(std::u16string_view text);

// Whether the calling thread holds error information: every late-bound call clears it, and
// nearly always finds nothing to clear, so the check is made inline (the initial-exec model
// reaches the flag without a lookup call; it is small enough for the static TLS room a library
// loaded later still finds).
extern constinit __attribute__((tls_model("initial-exec"))) thread_local bool threadErrorInfoHeld;
inline void clearThreadErrorInfo() {
  if (threadErrorInfoHeld) VtaClearErrorInfo();
}

}  // namespace vantelo::automation
