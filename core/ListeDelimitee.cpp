/*
 * Turns lists of strings into one delimited text and back, and keeps name/value lines that are
 * searched by name. Joining quotes an item only where splitting would otherwise cut or trim it.
 * The name/value methods share FLignes and split each line at its first separator; lookups by name
 * scan from the top, so the first matching line wins.
 */
#include "core/ListeDelimitee.h"

#include "core/StringList.h"

namespace vantelo {

namespace {

// The cast keeps UTF-8 bytes from 0x80 up out of the blanks; as a signed char they would be
// negative and pass the test.
bool IsBlanc(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::string JoindreDelimite(const std::vector<std::string>& aItems, char aDelimiteur, char aQuote) {
  // A lone empty item becomes a pair of quotes, since an empty text reads back as no items at all.
  if (aItems.size() == 1 && aItems[0].empty()) return std::string(2, aQuote);
  std::string texte;
  for (std::size_t i = 0; i < aItems.size(); ++i) {
    if (i > 0) texte += aDelimiteur;
    const std::string& item = aItems[i];
    bool isAQuoter = false;
    for (char c : item) {
      if (IsBlanc(c) || c == aQuote || c == aDelimiteur) {
        isAQuoter = true;
        break;
      }
    }
    if (!isAQuoter) {
      texte += item;
      continue;
    }
    texte += aQuote;
    for (char c : item) {
      texte += c;
      if (c == aQuote) texte += aQuote;
    }
    texte += aQuote;
  }
  return texte;
}

std::vector<std::string> SeparerDelimite(std::string_view aTexte, char aDelimiteur, char aQuote) {
  const bool isDelimiteurBlanc = IsBlanc(aDelimiteur);
  std::vector<std::string> items;
  const std::size_t taille = aTexte.size();
  std::size_t i = 0;
  bool isItemAttendu = false;  // a visible delimiter was just passed
  // With a visible delimiter the loop runs once more at the end of the text, so "a," gives "a" and
  // an empty item.
  while (i < taille || isItemAttendu) {
    while (i < taille && aTexte[i] != aDelimiteur && IsBlanc(aTexte[i])) ++i;
    std::string item;
    bool isQuote = false;
    if (i < taille && aTexte[i] == aQuote) {
      isQuote = true;
      ++i;
      // A doubled quote stands for one quote character; an unclosed quote takes the rest of the
      // text, delimiters included.
      while (i < taille) {
        if (aTexte[i] == aQuote) {
          if (i + 1 < taille && aTexte[i + 1] == aQuote) {
            item += aQuote;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += aTexte[i++];
      }
    }
    // Text after a closing quote joins the item, and only this part loses its trailing blanks:
    // those inside the quotes stay.
    std::string reste;
    while (i < taille && aTexte[i] != aDelimiteur) reste += aTexte[i++];
    while (!reste.empty() && IsBlanc(reste.back())) reste.pop_back();
    item += reste;
    isItemAttendu = false;
    if (i < taille) {
      ++i;  // the delimiter
      isItemAttendu = !isDelimiteurBlanc;
    }
    // Runs of a blank delimiter yield no items; only a quoted empty item is kept.
    if (item.empty() && !isQuote && isDelimiteurBlanc) continue;
    items.push_back(std::move(item));
  }
  return items;
}

void ListeDelimitee::Delete(std::size_t aIndex) {
  if (aIndex < FLignes.size()) FLignes.erase(FLignes.begin() + static_cast<std::ptrdiff_t>(aIndex));
}

std::string ListeDelimitee::Nom(std::size_t aIndex) const {
  const std::string& ligne = FLignes.at(aIndex);
  const std::size_t position = ligne.find(FConvention.Separateur);
  return position == std::string::npos ? ligne : ligne.substr(0, position);
}

std::string ListeDelimitee::ValeurIndex(std::size_t aIndex) const {
  const std::string& ligne = FLignes.at(aIndex);
  const std::size_t position = ligne.find(FConvention.Separateur);
  return position == std::string::npos ? std::string() : ligne.substr(position + 1);
}

// Lines without a separator are skipped, although Nom returns such a line whole.
int ListeDelimitee::IndexOfName(std::string_view aNom) const {
  for (std::size_t i = 0; i < FLignes.size(); ++i) {
    const std::string_view ligne = FLignes[i];
    const std::size_t position = ligne.find(FConvention.Separateur);
    if (position != std::string_view::npos && SameTextAscii(ligne.substr(0, position), aNom)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

std::string ListeDelimitee::Valeur(std::string_view aNom) const {
  const int index = IndexOfName(aNom);
  return index < 0 ? std::string() : ValeurIndex(static_cast<std::size_t>(index));
}

// Appends without looking for the name, so a repeated name leaves the earlier line in force.
void ListeDelimitee::Ecrire(std::string_view aNom, std::string_view aValeur) {
  std::string ligne;
  ligne.reserve(aNom.size() + 1 + aValeur.size());
  ligne.append(aNom);
  ligne += FConvention.Separateur;
  ligne.append(aValeur);
  FLignes.push_back(std::move(ligne));
}

void ListeDelimitee::SetValeur(std::string_view aNom, std::string_view aValeur) {
  const int index = IndexOfName(aNom);
  // An empty value removes the first matching line, which may uncover a later duplicate.
  if (aValeur.empty()) {
    if (index >= 0) Delete(static_cast<std::size_t>(index));
    return;
  }
  if (index < 0) {
    Ecrire(aNom, aValeur);
    return;
  }
  std::string ligne(aNom);
  ligne += FConvention.Separateur;
  ligne.append(aValeur);
  FLignes[static_cast<std::size_t>(index)] = std::move(ligne);
}

}  // namespace vantelo
