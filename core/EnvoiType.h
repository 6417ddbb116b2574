#pragma once
// How a document travels to and from the project server.

// The library's headers are C++20: say so plainly to a program compiled in an older standard.
#if __cplusplus < 202002L
#error "the Vantelo SDK headers need C++20 (-std=c++20)"
#endif

namespace vantelo {

enum TEnvoiType { eNormal, eCrypted, eCompressed, eCryptedCompressed };

}  // namespace vantelo
