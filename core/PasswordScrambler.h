#pragma once
// The older reversible form of stored passwords: a text of decimal digits. The first three digits
// are the salt plus 300; each further group of three encodes one UTF-16 code unit of the password
// shifted by a letter of the scrambler key and the salt. Still written beside the DES form so that
// older readers keep working, and read when only that form exists.

#include <string>
#include <string_view>

namespace vantelo {

// `aMotDePasse` scrambled with the installation's key and a random salt from 0 to 99, so the same
// password gives a different text on each call. Groups stay three digits long for code units up
// to 710 (all of Latin-1); beyond that the form cannot be read back, which is why the DES form
// is the one readers prefer.
std::string CrypterMotDePasse(const std::string& aMotDePasse);

// The password of a scrambled text. An empty text gives an empty password; a text whose first
// three characters are not digits is returned unchanged (a password kept in clear stays readable);
// characters after the last whole group are ignored. Throws ExceptionDetail when a later group is
// not a number.
std::string DecrypterMotDePasse(const std::string& aTexte);

// The scrambling itself, with the key (15 letters A-Z) and the salt (0-99) given.
std::string ScramblePassword(std::string_view password, std::string_view key, int salt);

// The unscrambling itself, with the key given.
std::string UnscramblePassword(std::string_view text, std::string_view key);

}  // namespace vantelo
