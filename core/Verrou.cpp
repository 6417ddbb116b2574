/*
 * Adds, for each character, its position in the alphabet, the key letter's position and the
 * piece's offset, modulo 36, and subtracts them again to unscramble. Crypter cuts the text into
 * pieces and CrypterMorceau writes one piece, led by its offset; DecrypterAvecCle splits at the
 * separator and needs the same key. Positions run from 1 to 36, with 0 for what the alphabet
 * lacks.
 */
#include "core/Verrou.h"

#include <random>
#include <vector>

#include "core/CodecKeys.h"

namespace vantelo {

namespace {

constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kLongueurMorceau = 50;

// Position from 1 in the alphabet; 0 for anything else (a code point of several bytes included).
int Position(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0') + 1;
  if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a') + 11;
  return 0;
}

char Caractere(int aPosition) { return kAlphabet[static_cast<std::size_t>(aPosition - 1)]; }

// The code points of a UTF-8 text; a byte that starts no valid sequence counts as one character.
std::vector<char32_t> CodePoints(std::string_view aTexte) {
  std::vector<char32_t> resultat;
  resultat.reserve(aTexte.size());
  std::size_t i = 0;
  while (i < aTexte.size()) {
    const auto octet = static_cast<unsigned char>(aTexte[i]);
    std::size_t longueur = 1;
    if (octet >= 0xF0 && octet <= 0xF4)
      longueur = 4;
    else if (octet >= 0xE0)
      longueur = 3;
    else if (octet >= 0xC2 && octet < 0xE0)
      longueur = 2;
    if (octet >= 0xF5) longueur = 1;
    // The length is checked first, so a sequence cut off at the end is not read past the text.
    bool valide = i + longueur <= aTexte.size();
    for (std::size_t k = 1; valide && k < longueur; ++k)
      valide = (static_cast<unsigned char>(aTexte[i + k]) & 0xC0) == 0x80;
    if (!valide) longueur = 1;
    // Only the alphabet matters here, so a multi-byte code point is kept as one non-ASCII mark.
    resultat.push_back(longueur == 1 ? static_cast<char32_t>(octet) : char32_t{0x100});
    i += longueur;
  }
  return resultat;
}

int TirerDecalage() {
  // A generator per thread, seeded once from the system's entropy source.
  thread_local std::mt19937 generateur{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, 30)(generateur);
}

int PositionCle(std::string_view aCle, std::size_t aIndex) {
  return aIndex < aCle.size() ? Position(static_cast<unsigned char>(aCle[aIndex])) : 0;
}

// With 'b' (12), key letter 'c' (13) and offset 5, the piece starts with '8' (position 9) and the
// character becomes 30 + 1 = 31, 'u'. Position 0 gives the same result as 'z' (36), since they
// differ by a full turn.
void CrypterMorceau(const char32_t* aDebut, std::size_t aLongueur, std::string_view aCle, int aDecalage,
                    std::string& aResultat) {
  aResultat += Caractere(aDecalage + 4);
  for (std::size_t i = 0; i < aLongueur; ++i) {
    const int p = Position(aDebut[i]);
    aResultat += Caractere((p + PositionCle(aCle, i) + aDecalage) % 36 + 1);
  }
}

std::string Crypter(std::string_view aChaine, std::string_view aCle, int aDecalageFixe) {
  const std::vector<char32_t> texte = CodePoints(aChaine);
  std::string resultat;
  std::size_t debut = 0;
  // A text of 120 code points gives pieces of 50, 50 and 20, so 51 + 1 + 51 + 1 + 21 = 125
  // characters. One of exactly 50 is left to the last step and gets no separator.
  while (texte.size() - debut > kLongueurMorceau) {
    CrypterMorceau(texte.data() + debut, kLongueurMorceau, aCle, aDecalageFixe < 0 ? TirerDecalage() : aDecalageFixe,
                   resultat);
    debut += kLongueurMorceau;
    if (debut < texte.size()) resultat += '|';
  }
  if (debut < texte.size())
    CrypterMorceau(texte.data() + debut, texte.size() - debut, aCle,
                   aDecalageFixe < 0 ? TirerDecalage() : aDecalageFixe, resultat);
  return resultat;
}

}  // namespace

std::string TzrVerrou::CrypterAvecCle(std::string_view aChaine, std::string_view aCle, int aDecalage) {
  // A negative offset becomes 0 here, because Crypter takes a negative one as a request for a
  // random draw; 35 becomes 4.
  return Crypter(aChaine, aCle, aDecalage < 0 ? 0 : aDecalage % 31);
}

std::string TzrVerrou::DecrypterAvecCle(std::string_view aChaine, std::string_view aCle) {
  const std::vector<char32_t> texte = CodePoints(aChaine);
  std::string resultat;
  std::size_t debut = 0;
  while (debut <= texte.size()) {
    std::size_t fin = debut;
    while (fin < texte.size() && texte[fin] != U'|') ++fin;
    const std::size_t longueur = fin - debut;
    // The scrambler writes at most one offset and 50 characters per piece.
    if (longueur > kLongueurMorceau + 1) return {};
    if (longueur > 0) {
      const int a = Position(texte[debut]) - 4;
      for (std::size_t i = 1; i < longueur; ++i) {
        int v = Position(texte[debut + i]) - PositionCle(aCle, i - 1) - a - 1;
        // The remainder keeps the sign of v, so the next line is needed to bring it into 1 to 36.
        // For 'u', key letter 'c' and offset 5: 31 - 13 - 5 - 1 = 12, 'b'.
        v %= 36;
        if (v <= 0) v += 36;
        resultat += Caractere(v);
      }
    }
    debut = fin + 1;
  }
  return resultat;
}

std::string TzrVerrou::ClassCrypterVerrou(std::string_view aChaine) { return Crypter(aChaine, CleVerrou(), -1); }

std::string TzrVerrou::ClassDecrypterVerrou(std::string_view aChaine) { return DecrypterAvecCle(aChaine, CleVerrou()); }

}  // namespace vantelo
