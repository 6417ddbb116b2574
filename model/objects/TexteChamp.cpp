/*
 * Builds the column references of formulas and does searches and replacements blind to ASCII case,
 * the replacement being a loop over the search.
 */
#include "model/objects/TexteChamp.h"

#include "core/StringList.h"
#include "core/TextHelpers.h"

namespace vantelo {

std::string ReferenceColonne(std::string_view aAlias, std::string_view aColonne) {
  std::string reference = "[(";
  reference += aAlias;
  reference += ").(";
  reference += aColonne;
  reference += ")]";
  return reference;
}

// A start past the end of the text runs no comparison and gives npos.
std::size_t ChercherSansCasse(std::string_view aTexte, std::string_view aMotif, std::size_t aDebut) {
  if (aMotif.empty() || aMotif.size() > aTexte.size()) return std::string_view::npos;
  for (std::size_t i = aDebut; i + aMotif.size() <= aTexte.size(); ++i) {
    if (SameTextAscii(aTexte.substr(i, aMotif.size()), aMotif)) return i;
  }
  return std::string_view::npos;
}

// The search resumes in the source after each match, so inserted text is not scanned again:
// replacing "a" by "aa" in "bAb" gives "baab". An empty aAncien matches nothing and the text comes
// back unchanged.
std::string RemplacerSansCasse(std::string_view aTexte, std::string_view aAncien, std::string_view aNouveau) {
  std::string resultat;
  std::size_t debut = 0;
  for (std::size_t pos = ChercherSansCasse(aTexte, aAncien); pos != std::string_view::npos;
       pos = ChercherSansCasse(aTexte, aAncien, debut)) {
    resultat += aTexte.substr(debut, pos - debut);
    resultat += aNouveau;
    debut = pos + aAncien.size();
  }
  resultat += aTexte.substr(debut);
  return resultat;
}

std::string SansRetourFinal(std::string_view aTexte) {
  while (!aTexte.empty() && (aTexte.back() == '\r' || aTexte.back() == '\n')) aTexte.remove_suffix(1);
  return std::string(aTexte);
}

namespace {
}  // namespace

// The pattern is the CR LF pair, so a lone CR or LF passes through as it is.
std::string EncoderRetourLigne(std::string_view aTexte) { return RemplacerTout(aTexte, "\r\n", "#13#10"); }
std::string DecoderRetourLigne(std::string_view aTexte) { return RemplacerTout(aTexte, "#13#10", "\r\n"); }

}  // namespace vantelo
