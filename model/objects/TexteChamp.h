#pragma once
// Small text routines of the field classes: column references of formulas and replacements that
// ignore the case of ASCII letters.

#include <string>
#include <string_view>

namespace vantelo {

// "[(" + alias + ").(" + column + ")]".
std::string ReferenceColonne(std::string_view aAlias, std::string_view aColonne);

// The position of the first occurrence of aMotif in aTexte from aDebut, ASCII letters compared
// without case; npos when none (or for an empty pattern).
std::size_t ChercherSansCasse(std::string_view aTexte, std::string_view aMotif, std::size_t aDebut = 0);

// Every occurrence of aAncien, ASCII letters compared without case, replaced by aNouveau.
std::string RemplacerSansCasse(std::string_view aTexte, std::string_view aAncien, std::string_view aNouveau);

// The text without its trailing CR and LF characters.
std::string SansRetourFinal(std::string_view aTexte);

// Writes CR LF as the six characters "#13#10", and back.
std::string EncoderRetourLigne(std::string_view aTexte);
std::string DecoderRetourLigne(std::string_view aTexte);

}  // namespace vantelo
