/*
 * Strips a definition text of what varies between runs and gives the three-way comparisons that
 * sort reports and cell addresses. The normaliser parses the text into a delimited list, edits its
 * lines in place and writes the list back as text. The address comparison splits both addresses
 * into letters and row, then tries row, letter count, letters and full text until one differs.
 * Nothing is kept between calls, but the spreadsheet type in use decides how sheet prefixes and
 * alert styles are treated.
 */
#include "report/definition/ReportComparaison.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>

#include "core/Editeur.h"
#include "core/ListeDelimitee.h"
#include "core/StringList.h"
#include "report/definition/Report.h"

namespace vantelo {

namespace {

struct TAdresse {
  std::string Lettres;
  long long Ligne = 0;
};

// "AB12" gives letters "AB" and row 12. With tOpenOffice "Feuil1.B3" must lose its sheet part
// first, or the digit of the sheet name would be taken for the start of the row.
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
  // The whole remainder has to be read: "12:B14" stops at the colon and leaves row 0 with its
  // letters kept. A row too large for long long also stays at 0.
  if (erreur == std::errc() && fin == ligne.data() + ligne.size()) adresse.Ligne = valeur;
  return adresse;
}

// The header line every definition starts with: the marker "Vantelo" (any case) and a version.
bool IsEnTete(std::string_view aLigne) {
  constexpr std::string_view kMarqueur = "Vantelo";
  return aLigne.size() >= kMarqueur.size() && SameTextAscii(aLigne.substr(0, kMarqueur.size()), kMarqueur);
}

template <typename T>
int Signe(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

std::string NormaliserCommentaire(std::string_view aCommentaire, bool aIsRetirerEntete, bool aIsRetirerRetourLigne) {
  // Entries that change with every run or with the sheet's layout.
  static constexpr std::array<std::string_view, 13> kVolatiles = {
      "Version",        "Largeur",           "Hauteur",          "LargeurLigne",   "HauteurColonne",
      "NomGraphe",      "NomZoneListingList", "ConfigurationZoom", "NomFiltreAutoOOo", "DateDernierETL",
      "ValeurRupture",  "IsPremierReport",   "OOoStyleName"};
  // The office suite renames the styles of alerts at every run.
  static constexpr std::array<std::string_view, 3> kStylesAlerte = {"A1OOoStyleName", "A2OOoStyleName",
                                                                    "A3OOoStyleName"};
  ListeDelimitee liste = InitialiserListeCommentaire();
  liste.SetTexte(aCommentaire);
  std::vector<std::string>& lignes = liste.Lignes();
  // Empty lines go first so that a header preceded by blank lines is at the front for the next
  // test.
  std::erase_if(lignes, [](const std::string& aLigne) { return aLigne.empty(); });
  if (aIsRetirerEntete && !lignes.empty() && IsEnTete(lignes.front())) lignes.erase(lignes.begin());
  for (std::string_view nom : kVolatiles) {
    if (const int index = liste.IndexOfName(nom); index >= 0) liste.Delete(static_cast<std::size_t>(index));
  }
  if (GetTypeTableur() == tOpenOffice) {
    const char separateur = liste.Convention().Separateur;
    for (std::string& ligne : lignes) {
      // The alert styles are looked for after the separator, so an entry's own name is left
      // intact.
      const std::size_t debutValeur = ligne.find(separateur);
      if (debutValeur == std::string::npos) continue;
      for (std::string_view style : kStylesAlerte) {
        // Each erasure pulls the following text back, so the search resumes at the same position.
        // With ':' as separator, "X:A1OOoStyleName=s,Gras" becomes "X:Gras"; without a comma the
        // rest of the line goes.
        for (std::size_t position = ligne.find(style, debutValeur + 1); position != std::string::npos;
             position = ligne.find(style, position)) {
          const std::size_t virgule = ligne.find(',', position + style.size());
          ligne.erase(position, virgule == std::string::npos ? std::string::npos : virgule + 1 - position);
        }
      }
    }
  }
  std::string texte = liste.Texte();
  if (aIsRetirerRetourLigne) std::erase_if(texte, [](char c) { return c == '\r' || c == '\n'; });
  return texte;
}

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
  // Length comes before the letters so that Z5 precedes AA5, as columns do; comparing characters
  // alone would put AA first.
  if (const int longueur = Signe(adresse1.Lettres.size(), adresse2.Lettres.size())) return longueur;
  if (const int lettres = adresse1.Lettres.compare(adresse2.Lettres)) return lettres < 0 ? -1 : 1;
  // Addresses that differ just by sheet, such as "Feuil1.B3" and "Feuil2.B3", still get a fixed
  // order; 0 is left for identical texts.
  return Signe(texte1, texte2);
}

}  // namespace vantelo
