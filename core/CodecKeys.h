#pragma once
// The two keys of the system's reversible text protections. Each is a setting of the installation
// with one default value; installations that share users documents or talk to the same project
// server must use the same values. Read only here, never copied into other code, never logged.

#include <array>
#include <cstdint>
#include <string>

namespace vantelo {

using CleDES = std::array<std::uint8_t, 8>;

// The 8-byte DES key of the text cipher (machine value "CleChiffrement").
CleDES CleChiffrementDES();

// The 15 capital letters of the password scrambler (machine value "CleBrouillage").
std::string CleBrouillage();

}  // namespace vantelo
