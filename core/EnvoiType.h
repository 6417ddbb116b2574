#pragma once
// How a document travels to and from the project server.

namespace vantelo {

enum TEnvoiType { eNormal, eCrypted, eCompressed, eCryptedCompressed };

}  // namespace vantelo
