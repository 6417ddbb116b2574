#pragma once
// A list of texts with the two stored forms the object model uses everywhere: comma text and
// Name=Value lines.
//
// Comma text: items separated by ","; an item holding a blank, a control character, a "," or a
// double quote is written between double quotes with inner quotes doubled; an empty item is
// written as nothing, except that a list holding one empty item is written as "". On reading,
// blanks outside quotes also separate items, and a trailing "," adds an empty item.
//
// Name=Value: a line "name=value"; names are looked up without regard to ASCII case; assigning an
// empty value removes the line; assigning to a missing name appends a line.

// The library's headers are C++20: say so plainly to a program compiled in an older standard.
#if __cplusplus < 202002L
#error "the Vantelo SDK headers need C++20 (-std=c++20)"
#endif

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantelo {

class StringList {
 public:
  StringList() = default;
  StringList(std::initializer_list<std::string> lines) : FLignes(lines) {}

  std::size_t Count() const { return FLignes.size(); }
  bool Empty() const { return FLignes.empty(); }
  // Throws std::out_of_range outside 0..Count-1.
  const std::string& operator[](std::size_t index) const { return FLignes.at(index); }
  std::string& operator[](std::size_t index) { return FLignes.at(index); }
  const std::vector<std::string>& Lignes() const { return FLignes; }

  void Add(std::string ligne) { FLignes.push_back(std::move(ligne)); }
  void Insert(std::size_t index, std::string ligne);
  void Delete(std::size_t index);
  void Clear() { FLignes.clear(); }

  // Index of the first line equal to `texte` (exact comparison), or -1.
  int IndexOf(std::string_view texte) const;

  // Name=Value access.
  // The part of line `index` before its first "=" (the whole line when it has none).
  std::string Names(std::size_t index) const;
  // The part of line `index` after its first "=" (empty when it has none).
  std::string ValueFromIndex(std::size_t index) const;
  // Index of the first line whose name matches without regard to ASCII case, or -1.
  int IndexOfName(std::string_view name) const;
  // The value of the first line named `name`, empty when there is none.
  std::string Values(std::string_view name) const;
  // Sets the value of the first line named `name`: an empty value removes the line; a missing
  // name is appended.
  void SetValue(std::string_view name, std::string_view value);

  // Comma text, as described above.
  std::string CommaText() const;
  void SetCommaText(std::string_view texte);

  // Lines joined by CR LF, each line followed by one (the stored form of multi-line texts).
  std::string Text() const;
  // Splits on CR LF, lone CR or lone LF; a final line break adds no empty line.
  void SetText(std::string_view texte);

  bool operator==(const StringList& other) const = default;

 private:
  std::vector<std::string> FLignes;
};

// ASCII case-insensitive equality (other bytes compared exactly).
bool SameTextAscii(std::string_view a, std::string_view b);
// ASCII lower-case copy (other bytes unchanged).
std::string LowerAscii(std::string_view texte);

}  // namespace vantelo
