#pragma once
// The shared vocabulary: enumerations stored by identifier, fixed texts, numeric constants,
// the version text and the fixed French format settings.

namespace vantelo {

// The version text shown in every dialog caption.
const char* TexteVersion();

}  // namespace vantelo
