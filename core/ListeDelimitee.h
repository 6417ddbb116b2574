#pragma once
// A list of texts stored as one delimited text, with a key-value separator for lookups: the form
// of report definitions (line feed, "~" quote, ":" between key and value), of the address lists
// of bulk refreshes (";", "'" quote, "|"), and of the nested lists inside them (filter trees,
// titles, field lists: line feed and "*" quote). One reader and one writer serve them all.
//
// Writing: items are joined by the delimiter; an item holding a character up to the blank, the
// quote character or the delimiter is written between quote characters with inner quote
// characters doubled; a list of one empty item is written as two quote characters.
// Reading: an item either starts with the quote character (what follows the closing quote up to
// the next delimiter belongs to the same item) or runs up to the next delimiter; blanks and
// control characters around an unquoted item are dropped (so a CR before a line feed is). When
// the delimiter is itself a blank or a control character (a line feed), empty items carry no
// meaning and are dropped; with a visible delimiter they are kept, and a final delimiter adds one.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantelo {

// The conventions of one kind of delimited list.
struct TConventionListe {
  char Delimiteur;
  char Quote;
  char Separateur;
};

// Report definitions: line feed, "~", ":".
inline constexpr TConventionListe kConventionCommentaire{'\n', '~', ':'};
// Address lists of bulk refreshes and drill-through: ";", "'", "|".
inline constexpr TConventionListe kConventionAdresse{';', '\'', '|'};
// Nested lists of a definition (filter trees, titles, fields): line feed and "*".
inline constexpr TConventionListe kConventionImbriquee{'\n', '*', '='};

// The items joined as described above.
std::string JoindreDelimite(const std::vector<std::string>& aItems, char aDelimiteur, char aQuote);
// The items of a delimited text, read as described above.
std::vector<std::string> SeparerDelimite(std::string_view aTexte, char aDelimiteur, char aQuote);

class ListeDelimitee {
 public:
  explicit ListeDelimitee(TConventionListe aConvention) : FConvention(aConvention) {}

  const TConventionListe& Convention() const { return FConvention; }
  std::size_t Count() const { return FLignes.size(); }
  bool Empty() const { return FLignes.empty(); }
  const std::string& operator[](std::size_t aIndex) const { return FLignes.at(aIndex); }
  std::string& operator[](std::size_t aIndex) { return FLignes.at(aIndex); }
  const std::vector<std::string>& Lignes() const { return FLignes; }
  std::vector<std::string>& Lignes() { return FLignes; }
  void Add(std::string aLigne) { FLignes.push_back(std::move(aLigne)); }
  void Delete(std::size_t aIndex);
  void Clear() { FLignes.clear(); }

  // ---- Key and value ----
  // The part of a line before its first separator (the whole line without one).
  std::string Nom(std::size_t aIndex) const;
  // The part of a line after its first separator (empty without one).
  std::string ValeurIndex(std::size_t aIndex) const;
  // The first line whose key matches without regard to ASCII case, or -1.
  int IndexOfName(std::string_view aNom) const;
  // Whether a line holds that key (even with an empty value).
  bool Has(std::string_view aNom) const { return IndexOfName(aNom) >= 0; }
  // The value of the first line with that key, empty when absent.
  std::string Valeur(std::string_view aNom) const;
  // Appends a line "key" + separator + value.
  void Ecrire(std::string_view aNom, std::string_view aValeur);
  // Sets the value of the first line with that key (appended when absent; removed for an empty
  // value).
  void SetValeur(std::string_view aNom, std::string_view aValeur);

  // ---- Stored form ----
  std::string Texte() const { return JoindreDelimite(FLignes, FConvention.Delimiteur, FConvention.Quote); }
  void SetTexte(std::string_view aTexte) {
    FLignes = SeparerDelimite(aTexte, FConvention.Delimiteur, FConvention.Quote);
  }

 private:
  TConventionListe FConvention;
  std::vector<std::string> FLignes;
};

// A report definition list (line feed, "~", ":").
inline ListeDelimitee InitialiserListeCommentaire() { return ListeDelimitee(kConventionCommentaire); }
// A bulk-refresh address list (";", "'", "|").
inline ListeDelimitee InitialiserListeAdresse() { return ListeDelimitee(kConventionAdresse); }

}  // namespace vantelo
