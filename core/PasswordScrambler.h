#pragma once
// The older reversible form of stored passwords: a text of decimal digits. The first three digits
// are the salt plus 300; each further group of three encodes one UTF-16 code unit of the password
// shifted by a letter of the scrambler key and the salt. Still written beside the DES form so that
// older readers keep working, and read when only that form exists.
//
// Three digits hold code units up to 710 only. A password with any code unit above that is
// written in the wide form instead: the salt group, then the mark "U16", then five digits per
// code unit with the same shift. Older readers take the mark for a group that is not a number
// and fail, rather than read a wrong password; they then rely on the DES form.

#include <string>
#include <string_view>

namespace vantelo {

// The highest UTF-16 code unit that the three-digit groups hold whatever the key and salt.
inline constexpr char16_t kMaxCodeNarrowForm = 710;

// Follows the salt group in the wide form. Its first letter is no digit, blank, sign or hex
// prefix, so no number conversion accepts it.
inline constexpr std::string_view kWideFormMark = "U16";

// `aMotDePasse` scrambled with the installation's key and a random salt from 0 to 99, so the same
// password gives a different text on each call: the three-digit form when every code unit is at
// most kMaxCodeNarrowForm (all of Latin-1), the wide form otherwise.
std::string CrypterMotDePasse(const std::string& aMotDePasse);

// The password of a scrambled text, in either form. An empty text gives an empty password; a text
// whose first three characters are not digits is returned unchanged (a password kept in clear
// stays readable). In the three-digit form, characters after the last whole group are ignored
// and a later group that is not a number throws ExceptionDetail; the wide form throws
// ExceptionDetail for anything but whole groups of five digits of valid code units.
std::string DecrypterMotDePasse(const std::string& aTexte);

// The scrambling itself, with the key (15 letters A-Z) and the salt (0-99) given.
std::string ScramblePassword(std::string_view password, std::string_view key, int salt);

// The unscrambling itself, with the key given.
std::string UnscramblePassword(std::string_view text, std::string_view key);

}  // namespace vantelo
