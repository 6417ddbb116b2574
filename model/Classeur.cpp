/*
 * Opens spreadsheet workbooks from .xlsx or .xls and hands out their sheets as cells holding two
 * texts, a plain one and one as displayed. OuvrirClasseur looks at the leading bytes and builds
 * the matching TClasseur: the .xlsx reader works on bytes in memory through libzip and pugixml,
 * the .xls reader lets freexl open the path. Both constructors list the sheets, and Feuille parses
 * a sheet on its first request and then keeps it. For .xlsx, shared strings and style codes are
 * loaded before any sheet, because cells refer to them by index. The number format functions turn
 * a cell's value and format code into the displayed text.
 */
#include "model/Classeur.h"

#include <cmath>
#include <cstring>
#include <map>

#include <freexl.h>
#include <pugixml.hpp>
#include <zip.h>

#include "core/FormatSettings.h"
#include "core/TextHelpers.h"
#include "model/FichierDonnees.h"

namespace vantelo {

namespace {

// Gives the cell getters something to refer to when a cell is missing: they return const
// references, so the empty string must outlive the call.
const std::string& Vide() {
  static const std::string vide;
  return vide;
}

// ---------------------------------------------------------------------------------------------
// Number formats

std::string CodeIntegre(int aId) {
  // Built-in format ids have no code in the workbook itself. LireClasseur comes here when the
  // styles part defines no code for an id, and an id not listed is treated as "General".
  switch (aId) {
    case 1: return "0";
    case 2: return "0.00";
    case 3: return "#,##0";
    case 4: return "#,##0.00";
    case 9: return "0%";
    case 10: return "0.00%";
    case 14: return "m/d/yyyy";
    case 15: return "d-mmm-yy";
    case 16: return "d-mmm";
    case 17: return "mmm-yy";
    case 18: return "h:mm AM/PM";
    case 19: return "h:mm:ss AM/PM";
    case 20: return "h:mm";
    case 21: return "h:mm:ss";
    case 22: return "m/d/yyyy h:mm";
    case 37: return "#,##0 ;(#,##0)";
    case 38: return "#,##0 ;[Red](#,##0)";
    case 39: return "#,##0.00;(#,##0.00)";
    case 40: return "#,##0.00;[Red](#,##0.00)";
    case 45: return "mm:ss";
    case 46: return "[h]:mm:ss";
    case 47: return "mm:ss.0";
    case 49: return "@";
    default: return "General";
  }
}

// The first section of a code, without colours and conditions in brackets (an elapsed-hours
// bracket keeps its letter), literal texts in double quotes and backslash escapes marked by
// quotes.
std::string PremiereSection(const std::string& aCode) {
  // For example "#,##0.00_);(#,##0.00)" becomes "#,##0.00": the underscore swallows the
  // parenthesis after it and the semicolon ends the section. "[h]:mm:ss" becomes "h:mm:ss".
  // Negative numbers therefore use this section too, and FormaterNumerique adds their minus sign.
  std::string resultat;
  for (std::size_t i = 0; i < aCode.size(); ++i) {
    const char c = aCode[i];
    if (c == ';') break;
    if (c == '"') {
      const std::size_t fin = aCode.find('"', i + 1);
      // The quotes are kept so that the later passes can tell literal text from code letters. An
      // unclosed quote takes the rest of the code as text.
      resultat += aCode.substr(i, (fin == std::string::npos ? aCode.size() : fin + 1) - i);
      if (fin == std::string::npos) break;
      i = fin;
    } else if (c == '\\' && i + 1 < aCode.size()) {
      resultat += '"';
      resultat += aCode[++i];
      resultat += '"';
    } else if (c == '[') {
      const std::size_t fin = aCode.find(']', i);
      if (fin == std::string::npos) break;
      const std::string contenu = aCode.substr(i + 1, fin - i - 1);
      if (!contenu.empty() && std::strchr("hHmMsS", contenu[0])) resultat += contenu;
      i = fin;
    } else if (c == '_' || c == '*') {
      ++i;  // padding: the next character only reserves space
    } else {
      resultat += c;
    }
  }
  return resultat;
}

bool IsCodeDateSection(const std::string& aSection) {
  // Letters inside quotes are ignored, so 0 "days" stays a number format although it contains "d",
  // "y" and "s". "General" has none of the tested letters and is not a date either.
  bool dansTexte = false;
  for (char c : aSection) {
    if (c == '"') dansTexte = !dansTexte;
    if (!dansTexte && std::strchr("yYdDhHsS", c)) return true;
    if (!dansTexte && (c == 'm' || c == 'M')) return true;
  }
  return false;
}

// Expects digits without a sign. A separator goes before a digit when the count of digits left is
// a multiple of three: "1234567" has 7 digits, so separators fall before indexes 1 and 4, giving
// 1,234,567 with a comma.
std::string Grouper(std::string aEntier, const std::string& aSeparateur) {
  std::string resultat;
  const std::size_t n = aEntier.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) resultat += aSeparateur;
    resultat += aEntier[i];
  }
  return resultat;
}

// One pass over the section counts decimals, notes grouping and percent, and sorts the other
// characters into text before or after the digits. The number is then rebuilt with the separators
// of aReglages: 1234.5 with "#,##0.00" gives 1,234.50 when these are a comma and a point.
std::string FormaterNumerique(double aValeur, const std::string& aSection, const FormatSettings& aReglages) {
  bool dansTexte = false;
  int decimales = 0;
  bool apresPoint = false;
  bool milliers = false;
  bool pourcent = false;
  bool chiffresVus = false;
  std::string avant, apres;
  for (std::size_t i = 0; i < aSection.size(); ++i) {
    const char c = aSection[i];
    if (c == '"') {
      dansTexte = !dansTexte;
      continue;
    }
    // Placeholders only steer the layout and are not copied. Once the first has been seen, a point
    // starts the decimals, a comma asks for grouping, and other characters go to the trailing
    // text.
    const bool placeHolder = !dansTexte && (c == '0' || c == '#' || c == '?');
    if (placeHolder) {
      chiffresVus = true;
      if (apresPoint) ++decimales;
    } else if (!dansTexte && c == '.' && chiffresVus) {
      apresPoint = true;
    } else if (!dansTexte && c == ',' && chiffresVus) {
      milliers = true;
    } else {
      // The percent sign is also kept as text, so 0.256 with "0.0%" is multiplied by 100 and shown
      // as 25.6%.
      if (!dansTexte && c == '%') pourcent = true;
      (chiffresVus ? apres : avant) += c;
    }
  }
  double valeur = pourcent ? aValeur * 100 : aValeur;
  // The sign is taken off here and put back at the end, so that grouping sees digits alone and the
  // minus comes before any leading text.
  const bool negatif = valeur < 0;
  valeur = std::fabs(valeur);
  const double facteur = std::pow(10.0, decimales);
  const double arrondi = std::round(valeur * facteur) / facteur;
  // The largest double has 309 digits before the point, so 400 characters leave room for decimals;
  // snprintf cuts anything longer instead of overrunning.
  char tampon[400];
  std::snprintf(tampon, sizeof tampon, "%.*f", decimales, arrondi);
  std::string texte = tampon;
  std::string entier = texte.substr(0, texte.find('.'));
  std::string fraction = decimales > 0 ? texte.substr(texte.find('.') + 1) : std::string();
  if (milliers) entier = Grouper(entier, aReglages.ThousandSeparator);
  // The sign depends on the rounded value: -0.001 with "0.00" shows as 0.00, not -0.00.
  std::string resultat = (negatif && arrondi != 0 ? "-" : "") + avant + entier;
  if (decimales > 0) resultat += aReglages.DecimalSeparator + fraction;
  return resultat + apres;
}

// The code in the pattern letters of FormatDateTime: minutes are "n", AM/PM is "ampm".
std::string PatronDate(const std::string& aSection) {
  // Expects a section from PremiereSection. "mm:ss" becomes nn":"ss, while "m/d/yyyy" becomes
  // m"/"d"/"yyyy, since no seconds code follows its "m".
  std::string patron;
  bool dansTexte = false;
  for (std::size_t i = 0; i < aSection.size(); ++i) {
    const char c = aSection[i];
    if (c == '"') dansTexte = !dansTexte;
    if (dansTexte || c == '"') {
      patron += c;
      continue;
    }
    // The whole marker is consumed at once; otherwise its "M" letters would reach the branch below
    // and be taken for months.
    if ((c == 'A' || c == 'a') && (aSection.compare(i, 5, "AM/PM") == 0 || aSection.compare(i, 5, "am/pm") == 0)) {
      patron += "ampm";
      i += 4;
      continue;
    }
    if (c == 'm' || c == 'M') {
      std::size_t fin = i;
      while (fin < aSection.size() && (aSection[fin] == 'm' || aSection[fin] == 'M')) ++fin;
      // Minutes when a seconds code follows (the formatter already reads "m" after an hour).
      std::size_t suite = fin;
      while (suite < aSection.size() && !std::strchr("yYdDhHmMsS", aSection[suite])) ++suite;
      // The search stops at the next code letter, whatever separators lie between, and a seconds
      // letter there makes this group minutes. Groups of three or more letters are month names and
      // never minutes.
      const bool minutes =
          (fin - i) <= 2 && suite < aSection.size() && (aSection[suite] == 's' || aSection[suite] == 'S');
      patron += std::string(fin - i, minutes ? 'n' : 'm');
      i = fin - 1;
      continue;
    }
    // Separators are quoted so that they reach FormatDateTime as literal text and come out as the
    // workbook's code wrote them.
    if (c == '.' || c == '/' || c == ':') {
      patron += '"';
      patron += c;
      patron += '"';
      continue;
    }
    patron += c;
  }
  return patron;
}

}  // namespace

// Looks at the first section alone, like FormaterNombreClasseur, so both agree on which cells are
// dates.
bool IsCodeDate(const std::string& aCode) { return IsCodeDateSection(PremiereSection(aCode)); }

std::string FormaterNombreClasseur(double aValeur, const std::string& aCode) {
  const auto reglages = FormatMachine();
  const std::string section = PremiereSection(aCode);
  // Codes that ask for no layout, and values that are infinite or not a number, take the plain
  // conversion. The finite test also keeps such values away from the date and rounding code.
  if (!std::isfinite(aValeur) || section.empty() || SameTextAscii(section, "General") || section == "@")
    return FloatToStr(aValeur, *reglages);
  try {
    // Dates must be tested before digit placeholders: "mm:ss.0" contains a "0" and would otherwise
    // be laid out as a number.
    if (IsCodeDateSection(section)) return FormatDateTime(PatronDate(section), aValeur, *reglages);
    if (section.find_first_of("0#?") != std::string::npos) return FormaterNumerique(aValeur, section, *reglages);
  } catch (const std::exception&) {
    // A date out of range shows as the number.
  }
  return FloatToStr(aValeur, *reglages);
}

// The comparison is exact, case included, and the first match wins; -1 means that no sheet has
// this name.
int TClasseur::IndexFeuille(const std::string& aNom) const {
  for (std::size_t i = 0; i < NombreFeuilles(); ++i)
    if (NomFeuille(i) == aNom) return static_cast<int>(i);
  return -1;
}

// A position without a cell gives the empty string, not an error, so callers can walk the whole
// used range without checking each cell.
const std::string& TFeuille::Texte(int aColonne, int aLigne) const {
  const auto it = FCellules.find(Cle(aColonne, aLigne));
  return it == FCellules.end() ? Vide() : it->second.Texte;
}

const std::string& TFeuille::TexteAffiche(int aColonne, int aLigne) const {
  const auto it = FCellules.find(Cle(aColonne, aLigne));
  return it == FCellules.end() ? Vide() : it->second.TexteAffiche;
}

void TFeuille::Ajouter(int aColonne, int aLigne, TCellule aCellule) {
  // A negative first column marks a sheet without cells yet. The bounds only widen: adding column
  // 3 and then column 1 leaves a range of 1 to 3. Adding to an occupied position replaces the
  // cell.
  if (FPremiereColonne < 0 || aColonne < FPremiereColonne) FPremiereColonne = aColonne;
  if (aColonne > FDerniereColonne) FDerniereColonne = aColonne;
  if (aLigne > FDerniereLigne) FDerniereLigne = aLigne;
  FCellules[Cle(aColonne, aLigne)] = std::move(aCellule);
}

std::string VersionLecteurClasseur() { return std::string("xlsx 1.0, freexl ") + freexl_version(); }

namespace {

// ---------------------------------------------------------------------------------------------
// .xlsx

constexpr int kColonnesMax = 16384;
constexpr int kLignesMax = 1048576;

// Makes the plain text of a value, independent of its exact format code. For dates, 45292 gives a
// date, 0.5 a time and 45292.5 both; 0 is whole, so the first test makes it a date. A value the
// date functions refuse falls back to the number.
std::string TexteValeurCellule(double aValeur, bool aIsDate) {
  const auto reglages = FormatMachine();
  if (!aIsDate) return FloatToStr(aValeur, *reglages);
  try {
    const double jour = std::floor(aValeur);
    if (aValeur == jour) return DateToStr(aValeur, *reglages);
    if (jour == 0) return TimeToStr(aValeur, *reglages);
    return DateTimeToStr(aValeur, *reglages);
  } catch (const std::exception&) {
    return FloatToStr(aValeur, *reglages);
  }
}

// "B12" to column 1, row 11; false for anything else.
bool LireReference(const char* aRef, int& aColonne, int& aLigne) {
  // Letters count in base 26 starting at one, so "AB" is 1 * 26 + 2 = 28, hence column 27. The
  // caps of 4 letters and 8 digits keep both sums within an int, and a longer reference fails
  // because a character remains. The output arguments are untouched on failure.
  int colonne = 0, ligne = 0;
  const char* p = aRef;
  int lettres = 0;
  while (*p >= 'A' && *p <= 'Z' && lettres < 4) {
    colonne = colonne * 26 + (*p - 'A' + 1);
    ++p;
    ++lettres;
  }
  int chiffres = 0;
  while (*p >= '0' && *p <= '9' && chiffres < 8) {
    ligne = ligne * 10 + (*p - '0');
    ++p;
    ++chiffres;
  }
  if (*p || lettres == 0 || chiffres == 0 || colonne > kColonnesMax || ligne < 1 || ligne > kLignesMax) return false;
  aColonne = colonne - 1;
  aLigne = ligne - 1;
  return true;
}

// Concatenates the text runs of a string item, leaving out phonetic runs.
std::string TexteRiche(pugi::xml_node aNoeud) {
  // Serves shared strings and inline strings alike. Formatting of the runs is dropped, and a
  // missing node has no children and so gives an empty text.
  std::string texte;
  for (pugi::xml_node enfant : aNoeud.children()) {
    const std::string_view nom = enfant.name();
    if (nom == "t") texte += enfant.text().get();
    else if (nom == "r") texte += enfant.child("t").text().get();
  }
  return texte;
}

// Keeps the archive open for its whole life because sheets are inflated on demand. Workbook,
// strings and styles are read in the constructor, so a damaged one is reported at opening, a
// damaged sheet only when it is requested.
class TClasseurXlsx : public TClasseur {
 public:
  TClasseurXlsx(std::string aNom, std::string aContenu, const TLimitesClasseur& aLimites)
      : FNom(std::move(aNom)), FContenu(std::move(aContenu)), FLimites(aLimites) {
    zip_error_t erreur;
    zip_error_init(&erreur);
    // The 0 tells libzip not to free the buffer: the archive reads straight from FContenu, which
    // must not change while it is open.
    zip_source_t* source = zip_source_buffer_create(FContenu.data(), FContenu.size(), 0, &erreur);
    if (source) FZip.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &erreur));
    if (!FZip) {
      const std::string raison = zip_error_strerror(&erreur);
      // A successful open hands the source over to the archive; after a failed one it still
      // belongs to this code. The message is copied first because its text belongs to the error
      // object released next.
      if (source) zip_source_free(source);
      zip_error_fini(&erreur);
      ErreurLectureFichier(FNom, "archive illisible : " + raison);
    }
    zip_error_fini(&erreur);
    LireClasseur();
  }

  std::size_t NombreFeuilles() const override { return FFeuilles.size(); }
  std::string NomFeuille(std::size_t aIndex) const override { return FFeuilles.at(aIndex).Nom; }
  std::string Version() const override { return VersionLecteurClasseur(); }

  // The sheet is stored only once LireFeuille succeeds, so a failed read is tried again at the
  // next call. The returned reference stays valid as long as the workbook, and an index out of
  // range throws.
  const TFeuille& Feuille(std::size_t aIndex) override {
    TInfoFeuille& info = FFeuilles.at(aIndex);
    if (!info.Feuille) info.Feuille = std::make_unique<TFeuille>(LireFeuille(info.Partie));
    return *info.Feuille;
  }

 private:
  struct TInfoFeuille {
    std::string Nom;
    std::string Partie;
    std::unique_ptr<TFeuille> Feuille;
  };

  std::string LirePartie(const std::string& aPartie, bool aIsObligatoire) {
    const zip_int64_t index = zip_name_locate(FZip.get(), aPartie.c_str(), ZIP_FL_NOCASE);
    if (index < 0) {
      if (aIsObligatoire) ErreurLectureFichier(FNom, "partie absente du classeur : " + aPartie);
      return {};
    }
    zip_stat_t etat;
    zip_stat_init(&etat);
    if (zip_stat_index(FZip.get(), static_cast<zip_uint64_t>(index), 0, &etat) != 0)
      ErreurLectureFichier(FNom, "partie illisible : " + aPartie);
    // Inflated bytes are charged to one total for the workbook. With a total of 100, 70 already
    // read and 50 allowed per part, this part may take 30. The inner min stops the unsigned
    // subtraction from wrapping round.
    const std::uint64_t reste = FLimites.TailleMaxTotale - std::min(FLimites.TailleMaxTotale, FTotalLu);
    const std::uint64_t limite = std::min(FLimites.TailleMaxPartie, reste);
    // Refuses early, before any inflating, when the archive itself announces too much.
    if ((etat.valid & ZIP_STAT_SIZE) && etat.size > limite)
      ErreurLectureFichier(FNom, "partie trop volumineuse une fois décompressée : " + aPartie);
    zip_file_t* fichier = zip_fopen_index(FZip.get(), static_cast<zip_uint64_t>(index), 0);
    if (!fichier) ErreurLectureFichier(FNom, "partie illisible : " + aPartie + " (" + zip_strerror(FZip.get()) + ")");
    std::string contenu;
    char tampon[65536];
    // The declared size may lie: the bound holds on what actually inflates.
    for (;;) {
      const zip_int64_t lu = zip_fread(fichier, tampon, sizeof tampon);
      if (lu < 0) {
        const std::string raison = zip_file_strerror(fichier);
        zip_fclose(fichier);
        ErreurLectureFichier(FNom, "partie corrompue : " + aPartie + " (" + raison + ")");
      }
      if (lu == 0) break;
      // Checked before appending, so the text held in memory never passes the limit; a part of
      // exactly the limit is accepted.
      if (contenu.size() + static_cast<std::uint64_t>(lu) > limite) {
        zip_fclose(fichier);
        ErreurLectureFichier(FNom, "partie trop volumineuse une fois décompressée : " + aPartie);
      }
      contenu.append(tampon, static_cast<std::size_t>(lu));
    }
    zip_fclose(fichier);
    FTotalLu += contenu.size();
    return contenu;
  }

  pugi::xml_document LireXML(const std::string& aPartie, bool aIsObligatoire) {
    pugi::xml_document document;
    std::string contenu = LirePartie(aPartie, aIsObligatoire);
    // An absent optional part gives an empty document. Lookups in it give null nodes, so the loops
    // of LireClasseur simply find nothing.
    if (contenu.empty() && !aIsObligatoire) return document;
    const pugi::xml_parse_result resultat = document.load_buffer(contenu.data(), contenu.size());
    if (!resultat) ErreurLectureFichier(FNom, aPartie + " : " + resultat.description());
    return document;
  }

  void LireClasseur() {
    const pugi::xml_document classeur = LireXML("xl/workbook.xml", true);
    const pugi::xml_document liens = LireXML("xl/_rels/workbook.xml.rels", false);
    std::map<std::string, std::string> cibles;
    for (pugi::xml_node lien : liens.child("Relationships").children("Relationship")) {
      std::string cible = lien.attribute("Target").as_string();
      // A target with a leading slash starts at the archive root, others are relative to "xl/":
      // both "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" lead to
      // xl/worksheets/sheet1.xml.
      cible = cible.rfind('/', 0) == 0 ? cible.substr(1) : "xl/" + cible;
      cibles[lien.attribute("Id").as_string()] = cible;
    }
    for (pugi::xml_node feuille : classeur.child("workbook").child("sheets").children("sheet")) {
      std::string partie;
      for (pugi::xml_attribute attribut : feuille.attributes()) {
        const std::string_view nom = attribut.name();
        // Matches the end of the name because the namespace prefix is the producer's choice;
        // "sheetId" has no colon and is not taken.
        if (nom.size() >= 3 && nom.substr(nom.size() - 3) == ":id") {
          const auto it = cibles.find(attribut.as_string());
          if (it != cibles.end()) partie = it->second;
        }
      }
      // Without a usable relationship the part is named by position: the second sheet becomes
      // xl/worksheets/sheet2.xml.
      if (partie.empty()) partie = "xl/worksheets/sheet" + std::to_string(FFeuilles.size() + 1) + ".xml";
      FFeuilles.push_back({feuille.attribute("name").as_string(), partie, nullptr});
    }

    const pugi::xml_document chaines = LireXML("xl/sharedStrings.xml", false);
    // Empty items are stored too, since cells refer to strings by position and a skipped one would
    // shift those after it.
    for (pugi::xml_node element : chaines.child("sst").children("si")) FChaines.push_back(TexteRiche(element));

    const pugi::xml_document styles = LireXML("xl/styles.xml", false);
    std::map<int, std::string> codes;
    for (pugi::xml_node format : styles.child("styleSheet").child("numFmts").children("numFmt"))
      codes[format.attribute("numFmtId").as_int()] = format.attribute("formatCode").as_string();
    for (pugi::xml_node xf : styles.child("styleSheet").child("cellXfs").children("xf")) {
      // FCodesStyle follows the order of the "xf" elements, which is what a cell's "s" attribute
      // indexes. A code defined in the workbook wins over the built-in one of the same id.
      const int id = xf.attribute("numFmtId").as_int();
      const auto it = codes.find(id);
      FCodesStyle.push_back(it != codes.end() ? it->second : CodeIntegre(id));
    }
  }

  TFeuille LireFeuille(const std::string& aPartie) {
    TFeuille feuille;
    const pugi::xml_document document = LireXML(aPartie, true);
    int ligneSuivante = 0;
    for (pugi::xml_node ligne : document.child("worksheet").child("sheetData").children("row")) {
      // File rows count from 1, stored rows from 0. A row without a number follows the previous
      // one: after r="5", stored as 4, it becomes 5.
      int noLigne = ligne.attribute("r").as_int(ligneSuivante + 1) - 1;
      if (noLigne < 0 || noLigne >= kLignesMax) ErreurLectureFichier(FNom, "numéro de ligne invalide dans " + aPartie);
      ligneSuivante = noLigne + 1;
      int colonneSuivante = 0;
      for (pugi::xml_node cellule : ligne.children("c")) {
        int colonne = colonneSuivante, noLigneCellule = noLigne;
        if (pugi::xml_attribute ref = cellule.attribute("r")) {
          if (!LireReference(ref.value(), colonne, noLigneCellule))
            ErreurLectureFichier(FNom, std::string("référence de cellule invalide : ") + ref.value());
        }
        // Needed for cells without a reference, whose column comes from the counter; LireReference
        // has already checked the others.
        if (colonne >= kColonnesMax) ErreurLectureFichier(FNom, "colonne invalide dans " + aPartie);
        // Advances even when the cell turns out empty and is not stored, so that a following cell
        // without a reference keeps its place.
        colonneSuivante = colonne + 1;
        TCellule valeur;
        if (LireCellule(cellule, valeur)) feuille.Ajouter(colonne, noLigneCellule, std::move(valeur));
      }
    }
    return feuille;
  }

  // Fills both texts and returns true, or returns false when there is nothing to store. Booleans
  // and numbers set the two texts separately and return early; the other types share one text,
  // copied at the end.
  bool LireCellule(pugi::xml_node aCellule, TCellule& aValeur) const {
    const std::string_view type = aCellule.attribute("t").as_string("n");
    const pugi::xml_node v = aCellule.child("v");
    // Must come before the test for a missing "v", because inline strings keep their text under
    // "is".
    if (type == "inlineStr") {
      aValeur.Texte = TexteRiche(aCellule.child("is"));
    } else if (!v) {
      return false;  // a formatted empty cell
    } else if (type == "s") {
      const long index = v.text().as_llong(-1);
      if (index < 0 || static_cast<std::size_t>(index) >= FChaines.size())
        ErreurLectureFichier(FNom, "chaîne partagée inexistante : " + std::string(v.text().get()));
      aValeur.Texte = FChaines[static_cast<std::size_t>(index)];
    } else if (type == "b") {
      const bool vrai = std::string_view(v.text().get()) == "1";
      aValeur.Texte = vrai ? "True" : "False";
      aValeur.TexteAffiche = vrai ? "TRUE" : "FALSE";
      return true;
    } else if (type == "n") {
      // Parsed with default settings rather than those of FormatMachine, which serve for the
      // output texts.
      const std::optional<double> nombre = TryStrToFloat(v.text().get(), FormatSettings());
      if (!nombre) ErreurLectureFichier(FNom, "nombre invalide : " + std::string(v.text().get()));
      const std::size_t style = aCellule.attribute("s").as_uint(0);
      // An unknown style index counts as "General". The conditional yields a temporary string,
      // which the const reference keeps alive until the end of this block.
      const std::string& code = style < FCodesStyle.size() ? FCodesStyle[style] : CodeIntegre(0);
      aValeur.Texte = TexteValeurCellule(*nombre, IsCodeDate(code));
      aValeur.TexteAffiche = FormaterNombreClasseur(*nombre, code);
      return true;
    } else {
      aValeur.Texte = v.text().get();  // "str" formula results and "e" error codes
    }
    aValeur.TexteAffiche = aValeur.Texte;
    return true;
  }

  std::string FNom;
  // Must stay declared before FZip: members are destroyed in reverse order, so the archive closes
  // while its buffer still exists.
  std::string FContenu;
  TLimitesClasseur FLimites;
  std::uint64_t FTotalLu = 0;
  // Closed also when reading the workbook fails inside the constructor.
  struct FermerZip {
    void operator()(zip_t* zip) const { zip_discard(zip); }
  };
  std::unique_ptr<zip_t, FermerZip> FZip;
  std::vector<TInfoFeuille> FFeuilles;
  std::vector<std::string> FChaines;
  std::vector<std::string> FCodesStyle;
};

// ---------------------------------------------------------------------------------------------
// .xls

class TClasseurXls : public TClasseur {
 public:
  explicit TClasseurXls(const std::string& aFichier) : FNom(aFichier) {
    const int code = freexl_open(aFichier.c_str(), &FHandle);
    if (code != FREEXL_OK) {
      // The destructor does not run when a constructor throws, so the handle is closed by hand
      // here.
      if (FHandle) freexl_close(FHandle);
      FHandle = nullptr;
      ErreurLectureFichier(FNom, "classeur .xls illisible (code " + std::to_string(code) + ")");
    }
    unsigned int nombre = 0;
    if (freexl_get_info(FHandle, FREEXL_BIFF_SHEET_COUNT, &nombre) != FREEXL_OK) nombre = 0;
    // freexl takes sheet indexes as unsigned short, hence the bound. A name that cannot be read is
    // stored as empty, which keeps names and indexes aligned.
    for (unsigned int i = 0; i < nombre && i < 65535; ++i) {
      const char* nom = nullptr;
      freexl_get_worksheet_name(FHandle, static_cast<unsigned short>(i), &nom);
      FNoms.push_back(nom ? nom : "");
    }
    FFeuilles.resize(FNoms.size());
  }
  ~TClasseurXls() override {
    if (FHandle) freexl_close(FHandle);
  }

  std::size_t NombreFeuilles() const override { return FNoms.size(); }
  std::string NomFeuille(std::size_t aIndex) const override { return FNoms.at(aIndex); }
  std::string Version() const override { return VersionLecteurClasseur(); }

  const TFeuille& Feuille(std::size_t aIndex) override {
    std::unique_ptr<TFeuille>& feuille = FFeuilles.at(aIndex);
    if (feuille) return *feuille;
    feuille = std::make_unique<TFeuille>();
    // freexl works on one active sheet per handle, so the selection must precede the dimensions
    // and the cell reads below.
    if (freexl_select_active_worksheet(FHandle, static_cast<unsigned short>(aIndex)) != FREEXL_OK)
      ErreurLectureFichier(FNom, "feuille illisible : " + FNoms[aIndex]);
    unsigned int lignes = 0;
    unsigned short colonnes = 0;
    if (freexl_worksheet_dimensions(FHandle, &lignes, &colonnes) != FREEXL_OK)
      ErreurLectureFichier(FNom, "feuille illisible : " + FNoms[aIndex]);
    const auto reglages = FormatMachine();
    for (unsigned int ligne = 0; ligne < lignes; ++ligne) {
      for (unsigned short colonne = 0; colonne < colonnes; ++colonne) {
        FreeXL_CellValue valeur;
        if (freexl_get_cell_value(FHandle, ligne, colonne, &valeur) != FREEXL_OK) continue;
        TCellule cellule;
        switch (valeur.type) {
          case FREEXL_CELL_INT: cellule.Texte = std::to_string(valeur.value.int_value); break;
          case FREEXL_CELL_DOUBLE: cellule.Texte = FloatToStr(valeur.value.double_value, *reglages); break;
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT: cellule.Texte = valeur.value.text_value ? valeur.value.text_value : ""; break;
          case FREEXL_CELL_DATE:
          case FREEXL_CELL_DATETIME:
          case FREEXL_CELL_TIME: cellule.Texte = DateIso(valeur.type, valeur.value.text_value); break;
          // Here "continue" acts on the column loop: empty cells and other types are not stored,
          // which leaves them out of the used range.
          default: continue;
        }
        // No format code is applied for .xls, so the displayed text equals the plain one.
        cellule.TexteAffiche = cellule.Texte;
        feuille->Ajouter(colonne, static_cast<int>(ligne), std::move(cellule));
      }
    }
    return *feuille;
  }

 private:
  // freexl gives dates as ISO texts; users see them with the machine's settings.
  static std::string DateIso(unsigned char aType, const char* aTexte) {
    if (!aTexte) return {};
    // The defaults fill in what the text lacks: a time alone keeps 1899-12-30, day 0 of the date
    // serials, and a date alone keeps midnight.
    int a = 1899, m = 12, j = 30, h = 0, mi = 0, s = 0;
    const int lus = aType == FREEXL_CELL_TIME ? std::sscanf(aTexte, "%d:%d:%d", &h, &mi, &s)
                                              : std::sscanf(aTexte, "%d-%d-%d %d:%d:%d", &a, &m, &j, &h, &mi, &s);
    const std::optional<double> valeur = TryEncodeDateTime({a, m, j, h, mi, s, 0});
    // With fewer than three fields read, or a date that cannot be encoded, freexl's text is
    // returned as it is.
    if (lus < 3 || !valeur) return aTexte;
    return TexteValeurCellule(*valeur, true);
  }

  std::string FNom;
  const void* FHandle = nullptr;
  std::vector<std::string> FNoms;
  std::vector<std::unique_ptr<TFeuille>> FFeuilles;
};

}  // namespace

// Works on bytes already in memory; aNom serves only in error messages.
std::unique_ptr<TClasseur> OuvrirClasseurXlsx(const std::string& aNom, std::string aContenu,
                                              const TLimitesClasseur& aLimites) {
  return std::make_unique<TClasseurXlsx>(aNom, std::move(aContenu), aLimites);
}

std::unique_ptr<TClasseur> OuvrirClasseur(const std::string& aFichier, const TLimitesClasseur& aLimites) {
  std::string contenu;
  {
    // The block closes the file before a reader is chosen, since the .xls reader opens the same
    // path again; the content is copied out first.
    TFichierDonnees fichier(aFichier);
    contenu.assign(fichier.Contenu());
  }
  using namespace std::string_view_literals;
  // The leading bytes decide, not the file extension, so a renamed workbook still gets the right
  // reader. rfind with position 0 tests only the start of the content.
  if (contenu.rfind("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv, 0) == 0) return std::make_unique<TClasseurXls>(aFichier);
  if (contenu.rfind("PK"sv, 0) == 0) return OuvrirClasseurXlsx(aFichier, std::move(contenu), aLimites);
  ErreurLectureFichier(aFichier, "ce n'est pas un classeur (.xlsx ou .xls)");
}

}  // namespace vantelo
