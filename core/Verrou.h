#pragma once
// The reversible scrambler of the stored rights. Each character of the text is shifted along the
// alphabet "0123456789abcdefghijklmnopqrstuvwxyz" by a letter of the installation's 50-letter key
// (CleVerrou) and by a random offset written as the first character of each chunk, so the same
// text scrambles differently each time. Characters outside the alphabet come back as "z".

#include <string>
#include <string_view>

namespace vantelo {

class TzrVerrou {
 public:
  // The text scrambled in chunks of 50 code points, each becoming 51 characters, joined by "|".
  static std::string ClassCrypterVerrou(std::string_view aChaine);
  // The text of a scrambled one. Never fails: every character outside the alphabet counts as its
  // position 0. A piece between "|" longer than 51 characters, which the scrambler never writes,
  // makes the whole text unscramble to an empty text.
  static std::string ClassDecrypterVerrou(std::string_view aChaine);

  // The same with the key given (50 letters a-z) and, for scrambling, the offset (0-30).
  static std::string CrypterAvecCle(std::string_view aChaine, std::string_view aCle, int aDecalage);
  static std::string DecrypterAvecCle(std::string_view aChaine, std::string_view aCle);
};

}  // namespace vantelo
