/*
 * Edits one vector of lines in place and converts it to and from two stored texts. Values and
 * SetValue both find their line through IndexOfName, so they agree on which one is the first
 * match. CommaText quotes what SetCommaText would otherwise split, and the two text setters
 * replace the whole list. Duplicate lines are allowed.
 */
#include "core/StringList.h"

#include <stdexcept>

namespace vantelo {

namespace {

constexpr char kQuote = '"';
constexpr char kDelim = ',';

// A blank or a control character: separates items outside quotes.
bool IsBlanc(char c) { return static_cast<unsigned char>(c) <= ' '; }

char LowerChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool SameTextAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerChar(a[i]) != LowerChar(b[i])) return false;
  }
  return true;
}

std::string LowerAscii(std::string_view texte) {
  std::string result(texte);
  for (char& c : result) c = LowerChar(c);
  return result;
}

void StringList::Insert(std::size_t index, std::string ligne) {
  // An index equal to the size is valid here and appends; Delete refuses it.
  if (index > FLignes.size()) throw std::out_of_range("StringList::Insert: index out of range");
  FLignes.insert(FLignes.begin() + static_cast<std::ptrdiff_t>(index), std::move(ligne));
}

void StringList::Delete(std::size_t index) {
  if (index >= FLignes.size()) throw std::out_of_range("StringList::Delete: index out of range");
  FLignes.erase(FLignes.begin() + static_cast<std::ptrdiff_t>(index));
}

int StringList::IndexOf(std::string_view texte) const {
  for (std::size_t i = 0; i < FLignes.size(); ++i) {
    if (FLignes[i] == texte) return static_cast<int>(i);
  }
  return -1;
}

std::string StringList::Names(std::size_t index) const {
  const std::string& ligne = FLignes.at(index);
  // Without "=" find gives npos, and substr then returns the whole line.
  return ligne.substr(0, ligne.find('='));
}

std::string StringList::ValueFromIndex(std::size_t index) const {
  const std::string& ligne = FLignes.at(index);
  std::size_t pos = ligne.find('=');
  // npos must be tested first: npos + 1 wraps to 0 and would return the whole line as the value.
  return pos == std::string::npos ? std::string() : ligne.substr(pos + 1);
}

int StringList::IndexOfName(std::string_view name) const {
  for (std::size_t i = 0; i < FLignes.size(); ++i) {
    std::string_view ligne = FLignes[i];
    std::size_t pos = ligne.find('=');
    // A line without "=" never matches, even when its whole text equals the name.
    if (pos != std::string_view::npos && SameTextAscii(ligne.substr(0, pos), name)) return static_cast<int>(i);
  }
  return -1;
}

std::string StringList::Values(std::string_view name) const {
  int index = IndexOfName(name);
  return index < 0 ? std::string() : ValueFromIndex(static_cast<std::size_t>(index));
}

void StringList::SetValue(std::string_view name, std::string_view value) {
  int index = IndexOfName(name);
  if (value.empty()) {
    if (index >= 0) Delete(static_cast<std::size_t>(index));
    return;
  }
  std::string ligne;
  ligne.reserve(name.size() + 1 + value.size());
  // A replaced line keeps its position but takes the caller's spelling: setting "COLOR" to "blue"
  // over "Color=red" leaves "COLOR=blue".
  ligne.append(name).append("=").append(value);
  if (index < 0) {
    FLignes.push_back(std::move(ligne));
  } else {
    FLignes[static_cast<std::size_t>(index)] = std::move(ligne);
  }
}

std::string StringList::CommaText() const {
  // A lone empty item would otherwise give the same text as an empty list.
  if (FLignes.size() == 1 && FLignes[0].empty()) return "\"\"";
  std::string result;
  for (std::size_t i = 0; i < FLignes.size(); ++i) {
    if (i > 0) result.push_back(kDelim);
    const std::string& item = FLignes[i];
    bool quote = false;
    for (char c : item) {
      if (IsBlanc(c) || c == kDelim || c == kQuote) {
        quote = true;
        break;
      }
    }
    if (!quote) {
      result.append(item);
      continue;
    }
    result.push_back(kQuote);
    for (char c : item) {
      if (c == kQuote) result.push_back(kQuote);
      result.push_back(c);
    }
    result.push_back(kQuote);
  }
  return result;
}

void StringList::SetCommaText(std::string_view texte) {
  // Clearing comes first, so texte must not view a line of this list.
  FLignes.clear();
  std::size_t p = 0;
  const std::size_t n = texte.size();
  auto skipBlancs = [&] {
    while (p < n && IsBlanc(texte[p])) ++p;
  };
  skipBlancs();
  while (p < n) {
    std::string item;
    // A quote counts only as an item's first character; in a"b it is plain text.
    if (texte[p] == kQuote) {
      // Quoted item: doubled quotes stand for one; an unterminated item runs to the end.
      ++p;
      while (p < n) {
        if (texte[p] == kQuote) {
          if (p + 1 < n && texte[p + 1] == kQuote) {
            item.push_back(kQuote);
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        item.push_back(texte[p++]);
      }
    } else {
      std::size_t debut = p;
      while (p < n && !IsBlanc(texte[p]) && texte[p] != kDelim) ++p;
      item.assign(texte.substr(debut, p - debut));
    }
    FLignes.push_back(std::move(item));
    skipBlancs();
    if (p < n && texte[p] == kDelim) {
      // Only a comma that is the very last character adds the item: "a," gives two items, "a, "
      // one.
      if (p + 1 == n) FLignes.emplace_back();
      // One comma is consumed per item, so in "a,,b" the second comma starts an empty item between
      // a and b.
      do {
        ++p;
      } while (p < n && IsBlanc(texte[p]));
    }
  }
}

std::string StringList::Text() const {
  std::string result;
  for (const std::string& ligne : FLignes) {
    result.append(ligne).append("\r\n");
  }
  return result;
}

void StringList::SetText(std::string_view texte) {
  FLignes.clear();
  std::size_t debut = 0;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    char c = texte[i];
    if (c != '\r' && c != '\n') continue;
    FLignes.emplace_back(texte.substr(debut, i - debut));
    // CR LF counts as one break; without this step the LF would add an empty line.
    if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
    debut = i + 1;
  }
  // Text left after the last break is a line too: "a\r\nb" gives a and b, "a\r\n" only a.
  if (debut < texte.size()) FLignes.emplace_back(texte.substr(debut));
}

}  // namespace vantelo
