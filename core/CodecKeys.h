#pragma once
// The three keys of the system's reversible text protections. Each is a setting of the installation
// with one default value; installations that share users documents or talk to the same project
// server must use the same values. Read only here, never copied into other code, never logged.

#include <array>
#include <cstdint>
#include <string>

namespace vantelo {

using CleDES = std::array<std::uint8_t, 8>;

// The 8-byte DES key of the text cipher: the machine's binary value "CleChiffrement" under the
// parameter key when it is set, else the default. Read once per process. Throws ExceptionDetail
// (strrs_CleInstallationMalFormee) when the value is set but not 8 bytes of binary, and the
// store's error when the machine's settings cannot be read.
CleDES CleChiffrementDES();

// The 15 capital letters of the password scrambler: the machine's text value "CleBrouillage" under
// the parameter key when it is set, else the default. Read once per process. Throws as above when
// the value is set but not a text of 15 letters A to Z.
std::string CleBrouillage();

// The 50 lower-case letters of the rights scrambler (TzrVerrou): the machine's text value
// "CleVerrou" under the parameter key when it is set, else the default. Read once per process.
// Throws as above when the value is set but not a text of 50 letters a to z.
std::string CleVerrou();

}  // namespace vantelo
