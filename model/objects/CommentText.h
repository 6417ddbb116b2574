#pragma once
// The comment text of report objects (fields, filters, formats, colours, titles, wizards): an
// ordered list of Name=Value entries stored as one comma text. One reader and one writer for every
// object, so that the conventions hold everywhere:
//   - keys are found without regard to case, the first entry wins, a missing key reads as empty;
//   - writing an empty value removes the key; writing a key again keeps its first position;
//   - Booleans are written "-1" / "0" and read leniently ("True"/"False" in any case, or a number);
//   - enumerations are written by identifier, integers and colours in decimal;
//   - a nested object is written as one value holding its own comma text.

#include <optional>
#include <string>
#include <string_view>

#include "core/Constants.h"
#include "core/StringList.h"

namespace vantelo {

class CommentText {
 public:
  CommentText() = default;
  // Parses a stored comma text.
  explicit CommentText(std::string_view aTexte);

  // ---- Reading ----
  // The value of the first entry with that key, empty when absent.
  std::string Texte(std::string_view aCle) const { return FListe.Values(aCle); }
  // Whether the key holds a (necessarily non-empty) value.
  bool Has(std::string_view aCle) const { return !Texte(aCle).empty(); }
  // A Boolean; aDefaut when absent or unreadable.
  bool Booleen(std::string_view aCle, bool aDefaut) const;
  // A Boolean that must be readable when present; none when absent. Throws ExceptionDetail
  // naming the key for any other text.
  std::optional<bool> BooleenStrict(std::string_view aCle) const;
  // An integer; aDefaut when absent or unreadable.
  int Entier(std::string_view aCle, int aDefaut) const;
  // An integer that must be readable when present; none when absent. Throws ExceptionDetail
  // naming the key for any other text.
  std::optional<long long> EntierStrict(std::string_view aCle) const;
  // An enumeration by identifier; aDefaut when absent or when the text names no value.
  template <StoredEnum T>
  T Enum(std::string_view aCle, T aDefaut) const {
    return TrouverEnumParIdentifiant<T>(Texte(aCle)).value_or(aDefaut);
  }
  // An enumeration by identifier; aDefaut when absent. Throws ExceptionDetail naming the text
  // and the type when it names no value (a stored tree is never read half-understood).
  template <StoredEnum T>
  T EnumStrict(std::string_view aCle, T aDefaut) const {
    const std::string texte = Texte(aCle);
    if (texte.empty()) return aDefaut;
    return EnumParIdentifiant<T>(texte);
  }

  // ---- Writing ----
  void Ecrire(std::string_view aCle, std::string_view aValeur) { FListe.SetValue(aCle, aValeur); }
  void EcrireBooleen(std::string_view aCle, bool aValeur) { Ecrire(aCle, TexteBooleen(aValeur)); }
  void EcrireEntier(std::string_view aCle, long long aValeur) { Ecrire(aCle, std::to_string(aValeur)); }
  template <StoredEnum T>
  void EcrireEnum(std::string_view aCle, T aValeur) {
    Ecrire(aCle, IdentifiantEnum(aValeur));
  }

  // The stored comma text (empty for no entry).
  std::string CommaText() const { return FListe.CommaText(); }

  StringList& Liste() { return FListe; }
  const StringList& Liste() const { return FListe; }

  static std::string_view TexteBooleen(bool aValeur) { return aValeur ? "-1" : "0"; }

 private:
  StringList FListe;
};

}  // namespace vantelo
