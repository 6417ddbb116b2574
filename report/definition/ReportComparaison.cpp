#include "report/definition/ReportComparaison.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "core/Editeur.h"
#include "report/definition/Report.h"

namespace vantelo {

namespace {

struct TAdresse {
  std::string Lettres;
  long long Ligne = 0;
};

TAdresse DecouperAdresse(std::string_view aAdresse) {
  if (GetTypeTableur() == tOpenOffice) {
    if (const std::size_t point = aAdresse.find('.'); point != std::string_view::npos) {
      aAdresse.remove_prefix(point + 1);
    }
  }
  const std::size_t chiffre = aAdresse.find_first_of("0123456789");
  if (chiffre == std::string_view::npos) return {};
  TAdresse adresse{std::string(aAdresse.substr(0, chiffre)), 0};
  const std::string_view ligne = aAdresse.substr(chiffre);
  long long valeur = 0;
  const auto [fin, erreur] = std::from_chars(ligne.data(), ligne.data() + ligne.size(), valeur);
  if (erreur == std::errc() && fin == ligne.data() + ligne.size()) adresse.Ligne = valeur;
  return adresse;
}

template <typename T>
int Signe(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

int ComparerRangReport(const TzrReport& aReport1, const TzrReport& aReport2) {
  // Extreme ranks keep their order instead of overflowing.
  const long long ecart = static_cast<long long>(aReport1.Rang) - aReport2.Rang;
  return static_cast<int>(std::clamp<long long>(ecart, INT_MIN, INT_MAX));
}

int ComparerAdresseCellule(const StringList& aListe, int aIndex1, int aIndex2) {
  const std::string& texte1 = aListe[static_cast<std::size_t>(aIndex1)];
  const std::string& texte2 = aListe[static_cast<std::size_t>(aIndex2)];
  const TAdresse adresse1 = DecouperAdresse(texte1);
  const TAdresse adresse2 = DecouperAdresse(texte2);
  if (const int ligne = Signe(adresse1.Ligne, adresse2.Ligne)) return ligne;
  if (const int longueur = Signe(adresse1.Lettres.size(), adresse2.Lettres.size())) return longueur;
  if (const int lettres = adresse1.Lettres.compare(adresse2.Lettres)) return lettres < 0 ? -1 : 1;
  return Signe(texte1, texte2);
}

}  // namespace vantelo
