#pragma once
// Base64 of the standard alphabet (A-Z a-z 0-9 + /) with "=" filling the last group.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantelo {

// The Base64 text of `bytes`. With `lineLength` > 0 a CR LF follows every `lineLength`
// characters of output, including the last line when it is exactly that long.
std::string EncodeBase64(std::string_view bytes, std::size_t lineLength = 0);

// The bytes of a Base64 text. Blanks and line breaks anywhere are skipped, and the "=" filling
// may be left out. Nothing (with the offending position in `errorPosition`) when the text holds
// any other character outside the alphabet, characters after the filling, or a last group of
// a single character.
std::optional<std::string> DecodeBase64(std::string_view text, std::size_t* errorPosition = nullptr);

}  // namespace vantelo
