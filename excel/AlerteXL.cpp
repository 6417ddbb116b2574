// Conditional formats of the office driver.

#include "excel/AlerteXL.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <mutex>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/AddressConvention.hpp>
#include <com/sun/star/sheet/ConditionEntryType.hpp>
#include <com/sun/star/sheet/ConditionFormatOperator.hpp>
#include <com/sun/star/sheet/DataBarEntryType.hpp>
#include <com/sun/star/sheet/IconSetType.hpp>
#include <com/sun/star/sheet/XConditionEntry.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XConditionalFormats.hpp>
#include <com/sun/star/sheet/XDataBarEntry.hpp>
#include <com/sun/star/sheet/XFormulaParser.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>

#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/ListeDelimitee.h"
#include "model/objects/Masque.h"
#include "report/engine/MAJReport.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/PaquetXlsx.h"
#include "excel/TableurXL.h"
#include "project/Projet.h"
#include "report/definition/Report.h"

namespace vantelo {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
namespace cfo = css::sheet::ConditionFormatOperator;
namespace cet = css::sheet::ConditionEntryType;

namespace {

// Turns report alerts into conditional formats of an office spreadsheet, and tells later whether
// one of them fires. The range operations build a condition from an operator, operands rewritten
// in the office's syntax and a named cell style made from a look. The helpers in the conditions
// namespace find, create and cut the sheet's formats by their cells. Colour scales take another
// path: they are stored with the workbook and must be removed there too. The alert test refreshes
// the report, copies values and conditions out of the office, then compares them cell by cell with
// the report's own operators.
OfficeProcess& Office() { return OfficeProcess::Instance(); }

// An office colour (0xRRGGBB) from red, green and blue.
constexpr sal_Int32 Rgb(int aRouge, int aVert, int aBleu) { return (aRouge << 16) | (aVert << 8) | aBleu; }

// An office colour from a report colour (system colours resolved).
sal_Int32 CouleurOffice(TCouleurReport aCouleur) {
  // The report colour has red in its low byte and the office colour has it in the high one, so the
  // outer bytes trade places and green stays. Pure red 0x0000FF becomes 0xFF0000.
  TColor rgb = CouleurRGB(aCouleur);
  return static_cast<sal_Int32>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

// The look a condition gives its cells; what is unset is left to the cell.
struct TLook {
  // Unset and false differ: an unset property is not written to the style, so the cell's own
  // setting shows through, while false writes the plain value and overrides a bold or underlined
  // cell.
  std::optional<bool> Gras, Italique, Souligne, Barre;
  std::optional<sal_Int32> CouleurPolice;  // -1: automatic
  std::optional<sal_Int32> Fond;
  std::optional<sal_Int32> Bordure;  // a thin line of this colour on the four edges

  // A text key that tells looks apart, with one letter per property. An unset value is written
  // "-", so an unset font colour gives "p-" and the automatic one "p-1". A look with only bold on
  // and the fill 255 gives "g1i-s-b-p-f255o-". StyleDeLook derives the style's name from this key,
  // so a property added to the look must also be added here, or two different looks would share
  // one style.
  std::string Cle() const {
    std::string cle;
    auto b = [&](char aNom, const std::optional<bool>& aValeur) {
      cle += aNom;
      cle += aValeur ? (*aValeur ? '1' : '0') : '-';
    };
    auto c = [&](char aNom, const std::optional<sal_Int32>& aValeur) {
      cle += aNom;
      cle += aValeur ? std::to_string(*aValeur) : "-";
    };
    b('g', Gras);
    b('i', Italique);
    b('s', Souligne);
    b('b', Barre);
    c('p', CouleurPolice);
    c('f', Fond);
    c('o', Bordure);
    return cle;
  }
};

// The cell style of a look, made once per workbook.
std::string StyleDeLook(const Reference<css::sheet::XSpreadsheetDocument>& aDocument, const TLook& aLook) {
  const std::string cle = aLook.Cle();
  // The key is folded into 64 bits, one byte at a time, by exclusive or and then multiplication;
  // the unsigned overflow simply wraps. The same look therefore gives the same name on each call,
  // with no table of styles to keep.
  std::uint64_t empreinte = 1469598103934665603ULL;
  for (unsigned char c : cle) {
    empreinte ^= c;
    empreinte *= 1099511628211ULL;
  }
  // The name takes 25 characters, a prefix of 9 and 16 hexadecimal digits, and with its final zero
  // it fits the 32 bytes.
  char nom[32];
  std::snprintf(nom, sizeof nom, "zrAlerte_%016llx", static_cast<unsigned long long>(empreinte));
  Reference<css::style::XStyleFamiliesSupplier> familles(aDocument, UNO_QUERY_THROW);
  Reference<css::container::XNameContainer> styles(familles->getStyleFamilies()->getByName("CellStyles"),
                                                   UNO_QUERY_THROW);
  const rtl::OUString nomStyle = rtl::OUString::createFromAscii(nom);
  // A style already there under this name is returned as it stands and its properties are not
  // written again. Changing how a look is rendered below therefore has no effect on a workbook
  // that already holds the style, unless the key changes too.
  if (styles->hasByName(nomStyle)) return nom;
  Reference<css::lang::XMultiServiceFactory> fabrique(aDocument, UNO_QUERY_THROW);
  Reference<css::beans::XPropertySet> style(fabrique->createInstance("com.sun.star.style.CellStyle"),
                                            UNO_QUERY_THROW);
  styles->insertByName(nomStyle, Any(style));
  // Font weights are percentages of the normal one: 150 is bold and 100 is normal. Each property
  // is written only when the look sets it.
  if (aLook.Gras) style->setPropertyValue("CharWeight", Any(*aLook.Gras ? 150.0f : 100.0f));
  if (aLook.Italique) style->setPropertyValue("CharPosture", Any(*aLook.Italique ? css::awt::FontSlant_ITALIC
                                                                                 : css::awt::FontSlant_NONE));
  if (aLook.Souligne) style->setPropertyValue("CharUnderline", Any(static_cast<sal_Int16>(*aLook.Souligne ? 1 : 0)));
  if (aLook.Barre) style->setPropertyValue("CharStrikeout", Any(static_cast<sal_Int16>(*aLook.Barre ? 1 : 0)));
  if (aLook.CouleurPolice) style->setPropertyValue("CharColor", Any(*aLook.CouleurPolice));
  if (aLook.Fond) {
    // The background colour and the transparency flag go together: the flag is turned off so that
    // the colour is painted.
    style->setPropertyValue("CellBackColor", Any(*aLook.Fond));
    style->setPropertyValue("IsCellBackgroundTransparent", Any(false));
  }
  if (aLook.Bordure) {
    css::table::BorderLine2 ligne;
    ligne.Color = *aLook.Bordure;
    ligne.LineStyle = css::table::BorderLineStyle::SOLID;
    // Line widths are in hundredths of a millimetre, so 26 is about a quarter of a millimetre.
    ligne.LineWidth = 26;  // a thin line
    ligne.OuterLineWidth = 26;
    for (const char* bord : {"LeftBorder", "RightBorder", "TopBorder", "BottomBorder"}) {
      style->setPropertyValue(rtl::OUString::createFromAscii(bord), Any(ligne));
    }
  }
  return nom;
}

// The look of an alert's cell format: the four font bits, the font colour (the window-text colour
// is the automatic one) and the fill unless it is the window colour.
TLook LookAlerte(const TzrFormatCellule& aFormat) {
  // The four font bits are set in each case, so an alert format without bold shows a bold cell as
  // normal while the alert fires. Only the fill can stay unset here, and then the cell keeps its
  // own background.
  TLook look;
  look.Gras = aFormat.IsGras();
  look.Italique = aFormat.IsItalique();
  look.Souligne = aFormat.IsSouligne();
  look.Barre = aFormat.IsBarre();
  look.CouleurPolice = aFormat.Police.Couleur == clWindowText ? -1 : CouleurOffice(aFormat.Police.Couleur);
  if (aFormat.CouleurFond != clWindow) look.Fond = CouleurOffice(aFormat.CouleurFond);
  return look;
}

// The preset highlight looks: 0 light red fill with dark red text, 1 yellow with dark yellow, 2
// green with dark green, 3 light red fill, 4 red text, 5 red border.
constexpr sal_Int32 kRougeFonce = Rgb(156, 0, 6);
// A number outside 0 to 5 gives an empty look, whose style changes nothing in the cell. The short
// form differs for preset 5 alone: it leaves out the border, so that preset then has no visible
// effect. The above-average and below-average conditions ask for the short form.
TLook LookPredefini(int aFormat, bool aIsCourt) {
  TLook look;
  switch (aFormat) {
    case 0:
      look.CouleurPolice = kRougeFonce;
      look.Fond = Rgb(255, 199, 206);
      break;
    case 1:
      look.CouleurPolice = Rgb(156, 101, 0);
      look.Fond = Rgb(255, 235, 156);
      break;
    case 2:
      look.CouleurPolice = Rgb(0, 97, 0);
      look.Fond = Rgb(198, 239, 206);
      break;
    case 3: look.Fond = Rgb(255, 199, 206); break;
    case 4: look.CouleurPolice = kRougeFonce; break;
    case 5:
      if (!aIsCourt) look.Bordure = kRougeFonce;
      break;
    default: break;
  }
  return look;
}

// The formats hang on the sheet as a property, not on its cells, so each search by cell in this
// code walks the whole list of the sheet.
Reference<css::sheet::XConditionalFormats> FormatsDe(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  Reference<css::beans::XPropertySet> proprietes(aFeuille, UNO_QUERY_THROW);
  return Reference<css::sheet::XConditionalFormats>(proprietes->getPropertyValue("ConditionalFormats"),
                                                    UNO_QUERY_THROW);
}

// The cells a format covers, as rectangles counted from 1 in the order top, left, bottom, right.
// The office counts from 0, so A1:B3, stored as rows 0 to 2 and columns 0 to 1, comes out as {1,
// 1, 3, 2}.
std::vector<TRectangleCellules> RectanglesDe(const Reference<css::beans::XPropertySet>& aFormat) {
  Reference<css::sheet::XSheetCellRanges> zones(aFormat->getPropertyValue("Range"), UNO_QUERY_THROW);
  std::vector<TRectangleCellules> rectangles;
  for (const auto& a : zones->getRangeAddresses()) {
    rectangles.push_back({a.StartRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1});
  }
  return rectangles;
}

// Builds the office's own range object from rectangles counted from 1, as createByRange expects
// it. The last argument of addRangeAddresses asks for no merging, so adjacent rectangles stay
// separate and can still be compared one by one with the zones asked for.
Reference<css::sheet::XSheetCellRanges> ZonesOffice(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                                                    const Reference<css::sheet::XSpreadsheet>& aFeuille,
                                                    const std::vector<TRectangleCellules>& aZones) {
  Reference<css::lang::XMultiServiceFactory> fabrique(aDocument, UNO_QUERY_THROW);
  Reference<css::sheet::XSheetCellRangeContainer> zones(fabrique->createInstance("com.sun.star.sheet.SheetCellRanges"),
                                                        UNO_QUERY_THROW);
  const sal_Int16 index = IndexFeuille(aFeuille);
  std::vector<css::table::CellRangeAddress> adresses;
  for (const auto& zone : aZones) adresses.push_back(AdresseZone(index, zone));
  zones->addRangeAddresses(Suite(adresses), false);
  return Reference<css::sheet::XSheetCellRanges>(zones, UNO_QUERY_THROW);
}

// The parts of a rectangle outside another (at most four).
std::vector<TRectangleCellules> Soustraire(const TRectangleCellules& a, const TRectangleCellules& b) {
  // The strips above and below the cut take the full width of the first rectangle; those at the
  // left and right take only the rows both share, so the pieces never overlap. Taking {2, 2, 3, 3}
  // out of {1, 1, 5, 5} leaves {1, 1, 1, 5}, {4, 1, 5, 5}, {2, 1, 3, 1} and {2, 4, 3, 5}, which is
  // 21 cells out of 25. A rectangle wholly inside the other leaves nothing.
  if (!a.Chevauche(b)) return {a};
  std::vector<TRectangleCellules> reste;
  if (a.LigneHaut < b.LigneHaut) reste.push_back({a.LigneHaut, a.ColonneGauche, b.LigneHaut - 1, a.ColonneDroite});
  if (a.LigneBas > b.LigneBas) reste.push_back({b.LigneBas + 1, a.ColonneGauche, a.LigneBas, a.ColonneDroite});
  const int haut = std::max(a.LigneHaut, b.LigneHaut);
  const int bas = std::min(a.LigneBas, b.LigneBas);
  if (a.ColonneGauche < b.ColonneGauche) reste.push_back({haut, a.ColonneGauche, bas, b.ColonneGauche - 1});
  if (a.ColonneDroite > b.ColonneDroite) reste.push_back({haut, b.ColonneDroite + 1, bas, a.ColonneDroite});
  return reste;
}

// The entries in their order within the format. Each one is read as a property set, since that is
// how operator, formulas and style name are reached; an entry without that interface raises an
// exception.
std::vector<Reference<css::beans::XPropertySet>> Entrees(const Reference<css::sheet::XConditionalFormat>& aFormat) {
  Reference<css::container::XIndexAccess> entrees(aFormat, UNO_QUERY_THROW);
  std::vector<Reference<css::beans::XPropertySet>> liste;
  for (sal_Int32 i = 0; i < entrees->getCount(); ++i) {
    liste.emplace_back(entrees->getByIndex(i), UNO_QUERY_THROW);
  }
  return liste;
}

// A new entry of a kind at the end of the format, returned.
Reference<css::beans::XPropertySet> AjouterEntree(const Reference<css::sheet::XConditionalFormat>& aFormat,
                                                  sal_Int32 aType) {
  Reference<css::container::XIndexAccess> entrees(aFormat, UNO_QUERY_THROW);
  // The count taken before the creation is the index of the entry about to be made, so it serves
  // both to append it and to fetch it back.
  const sal_Int32 position = entrees->getCount();
  aFormat->createEntry(aType, position);
  return Reference<css::beans::XPropertySet>(entrees->getByIndex(position), UNO_QUERY_THROW);
}

// A formula of the spreadsheet program (without "=") in the office's own syntax for a condition
// whose base cell is (aLigne, aColonne).
std::string FormuleNative(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                          const Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne, int aColonne,
                          const std::string& aFormule) {
  Reference<css::sheet::XFormulaParser> excel =
      ParseurFormuleExcel(aDocument, css::sheet::AddressConvention::XL_A1);
  Reference<css::lang::XMultiServiceFactory> fabrique(aDocument, UNO_QUERY_THROW);
  Reference<css::sheet::XFormulaParser> natif(fabrique->createInstance("com.sun.star.sheet.FormulaParser"),
                                              UNO_QUERY_THROW);
  // Parsing and printing must share the same origin, counted from 0. Relative references are kept
  // as offsets from it, so a condition based on cell C5 that names B5 goes on meaning "the cell to
  // the left" for the other cells of the zone.
  css::table::CellAddress origine;
  origine.Sheet = IndexFeuille(aFeuille);
  origine.Row = aLigne - 1;
  origine.Column = aColonne - 1;
  return DepuisOffice(natif->printFormula(excel->parseFormula(VersOffice(aFormule), origine), origine));
}

// Removes blanks, tabs and line ends at both ends; a text made only of these gives an empty one,
// which is tested first because there is then no position to cut from.
std::string Rogner(const std::string& aTexte) {
  const auto debut = aTexte.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  return aTexte.substr(debut, aTexte.find_last_not_of(" \t\r\n") - debut + 1);
}

// Whether the whole text, apart from blanks around it, is a number with "." as decimal point,
// whatever the machine's settings. "1e3" is one; "1,5" and "12abc" are not, since reading stops
// before the end.
bool IsNombre(const std::string& aTexte) {
  std::string t = Rogner(aTexte);
  if (t.empty()) return false;
  const char* debut = t.data();
  // from_chars accepts a minus sign but no plus sign, so a leading "+" is stepped over here.
  if (*debut == '+') ++debut;
  double valeur = 0;
  auto [fin, erreur] = std::from_chars(debut, t.data() + t.size(), valeur);
  return erreur == std::errc() && fin == t.data() + t.size();
}

// The operand text of a condition value, in the office's syntax.
std::string OperandeNatif(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                          const Reference<css::sheet::XSpreadsheet>& aFeuille, const TRectangleCellules& aBase,
                          const std::string& aValeur) {
  const std::string operande = OperandeCondition(aValeur);
  // Only a value that starts with "=" holds a formula and needs translating for the base cell.
  // Numbers and quoted texts read the same in both syntaxes and are returned directly; an empty
  // value becomes the empty text constant.
  if (aValeur.empty() || aValeur.front() != '=') return operande;
  return FormuleNative(aDocument, aFeuille, aBase.LigneHaut, aBase.ColonneGauche, operande);
}

// A string constant of a formula: quoted, with every inner double quote doubled.
bool IsConstanteTexte(const std::string& aTexte) {
  if (aTexte.size() < 2 || aTexte.front() != '"' || aTexte.back() != '"') return false;
  for (std::size_t i = 1; i + 1 < aTexte.size(); ++i) {
    if (aTexte[i] != '"') continue;
    // The first half of this test keeps the closing quote from being taken as the second of a
    // doubled pair, so three quotes in a row are refused. A constant holding a""b between its
    // outer quotes passes, while one holding a"b fails at the lone inner quote.
    if (i + 2 >= aTexte.size() || aTexte[i + 1] != '"') return false;
    ++i;
  }
  return true;
}

int EntierStrict(const std::string& aTexte) { return StrToInt(aTexte); }

}  // namespace

// ---- Tables ---------------------------------------------------------------------------------------

sal_Int32 OperateurConditionOffice(TOperateurAlerte aOperateur) {
  // OperateurAlerte searches this table backwards, so two operators must not share an office
  // value. A value outside the enumeration falls through to equality.
  switch (aOperateur) {
    case opaEgalA: return cfo::EQUAL;
    case opaDifferentDe: return cfo::NOT_EQUAL;
    case opaSuperieurA: return cfo::GREATER;
    case opaSuperieurOuEgalA: return cfo::GREATER_EQUAL;
    case opaInferieurA: return cfo::LESS;
    case opaInferieurOuEgalA: return cfo::LESS_EQUAL;
    case opaComprisEntre: return cfo::BETWEEN;
    case opaNonComprisEntre: return cfo::NOT_BETWEEN;
  }
  return cfo::EQUAL;
}

// The office's icon set number for an alert kind, or -1 when the kind is no icon set. 0 is a valid
// set, so callers must test for a negative result. The arithmetic relies on the seventeen icon
// kinds following each other in the enumeration.
sal_Int32 JeuIconesOffice(TAlerte2007Type aKind) {
  if (aKind < aIcone1 || aKind > aIcone17) return -1;
  const int n = static_cast<int>(aKind) - static_cast<int>(aIcone1) + 1;
  // The spreadsheet program's number of the set, then the office's: the same order, except that
  // the office has two smiley sets between the three-icon and the four-icon sets.
  const int excel = n <= 9 ? 2 * n - 1 : 2 * (n - 9);
  // Kinds 1 to 9 stand for the odd set numbers and 10 to 17 for the even ones. From set 9 on, the
  // office's numbers skip the two smiley sets at 8 and 9. Kind 4 gives set 7 and office number 6;
  // kind 5 gives set 9 and office number 10; kind 10 gives set 2 and office number 1.
  return excel <= 8 ? excel - 1 : excel + 1;
}

// The bar's colour, and at the same time the test for a bar: no value means that the kind is not a
// data bar, and AffecterAlerte2007 then tries the icon sets.
std::optional<sal_Int32> CouleurBarre(TAlerte2007Type aKind) {
  switch (aKind) {
    case aBarreBleuFonce: return Rgb(99, 142, 198);
    case aBarreVert: return Rgb(99, 195, 132);
    case aBarreRouge: return Rgb(255, 85, 90);
    case aBarreJaune: return Rgb(255, 182, 40);
    case aBarreBleuClair: return Rgb(0, 138, 239);
    case aBarreRose: return Rgb(214, 0, 123);
    default: return std::nullopt;
  }
}

// Three colours, or two with the middle one unset. The colours stand in the reverse order of the
// kind's name: the kind named green then red gives red, yellow, green. No value means that the
// kind is no colour scale, which lets AffecterAlerte2007 go on to ordinary conditions.
std::optional<TNuanceCouleurs> CouleursNuance(TAlerte2007Type aKind) {
  constexpr sal_Int32 rouge = Rgb(248, 105, 107), jaune = Rgb(255, 235, 132), vert = Rgb(99, 190, 123),
                      bleu = Rgb(90, 138, 198), orange = Rgb(255, 113, 40), clair = Rgb(255, 239, 156);
  switch (aKind) {
    case aNuanceVertRouge: return TNuanceCouleurs{rouge, jaune, vert};
    case aNuanceRougeVert: return TNuanceCouleurs{vert, jaune, rouge};
    case aNuanceBleuRouge: return TNuanceCouleurs{rouge, jaune, bleu};
    case aNuanceRougeBleu: return TNuanceCouleurs{bleu, jaune, rouge};
    case aNuanceJauneRouge: return TNuanceCouleurs{orange, std::nullopt, clair};
    case aNuanceRougeJaune: return TNuanceCouleurs{clair, std::nullopt, orange};
    case aNuanceVertJaune: return TNuanceCouleurs{clair, std::nullopt, vert};
    case aNuanceJauneVert: return TNuanceCouleurs{vert, std::nullopt, clair};
    default: return std::nullopt;
  }
}

// The condition, in the spreadsheet program's syntax and without "=", that is true when the date
// in cell c falls in a period. Any number outside 0 to 9 gives no value, and the caller then adds
// nothing.
std::optional<std::string> FormulePeriode(int aPeriode, const std::string& c) {
  // Dates are day numbers with the time as a fraction. Rounding down to the day lets a cell
  // holding today at 14:30 equal TODAY().
  const std::string jour = "FLOOR(" + c + ",1)";
  const std::string arrondi = "ROUNDDOWN(" + c + ",0)";
  switch (aPeriode) {
    case 0: return jour + "=TODAY()-1";
    case 1: return jour + "=TODAY()";
    case 2: return jour + "=TODAY()+1";
    case 3: return "AND(TODAY()-" + jour + "<=6," + jour + "<=TODAY())";
    case 4:
      // WEEKDAY counts Sunday as 1, so weeks run from Sunday to Saturday. On a Wednesday, which is
      // 4, last week is 4 to 10 days back, this week reaches from 3 days back to 3 days ahead, and
      // next week is 4 to 10 days ahead.
      return "AND(TODAY()-" + arrondi + ">=(WEEKDAY(TODAY())),TODAY()-" + arrondi + "<(WEEKDAY(TODAY())+7))";
    case 5:
      return "AND(TODAY()-" + arrondi + "<=WEEKDAY(TODAY())-1," + arrondi + "-TODAY()<=7-WEEKDAY(TODAY()))";
    case 6:
      return "AND(" + arrondi + "-TODAY()>(7-WEEKDAY(TODAY()))," + arrondi + "-TODAY()<(15-WEEKDAY(TODAY())))";
    // The year is compared as well as the month, and both come from the shifted date: in January,
    // the previous month is December of the year before, and a December of another year does not
    // match.
    case 7: return "AND(MONTH(" + c + ")=MONTH(EDATE(TODAY(),0-1)),YEAR(" + c + ")=YEAR(EDATE(TODAY(),0-1)))";
    case 8: return "AND(MONTH(" + c + ")=MONTH(TODAY()),YEAR(" + c + ")=YEAR(TODAY()))";
    case 9: return "AND(MONTH(" + c + ")=MONTH(EDATE(TODAY(),0+1)),YEAR(" + c + ")=YEAR(EDATE(TODAY(),0+1)))";
    default: return std::nullopt;
  }
}

// Sorts a value into formula, number or text, in that order. "=B2" gives B2, " 12 " gives 12, and
// any other text is quoted with its inner quotes doubled, so that it cannot end the constant
// early. The result carries no "=", as a condition's formula expects.
std::string OperandeCondition(const std::string& aValeur) {
  if (!aValeur.empty() && aValeur.front() == '=') return aValeur.substr(1);
  if (IsNombre(aValeur)) return Rogner(aValeur);
  return "\"" + RemplacerTout(aValeur, "\"", "\"\"") + "\"";
}

// ---- The workbook's conditional formats -----------------------------------------------------------

namespace conditions {

// Takes the conditional formats off the given cells and leaves them on their other cells. Each
// format's rectangles are cut by one zone after another, so zones may overlap or repeat. For a
// format on A1:A10 and the zone A4:A5, A1:A3 and A6:A10 keep it.
void Retirer(const Reference<css::sheet::XSpreadsheet>& aFeuille, const std::vector<TRectangleCellules>& aZones) {
  Reference<css::sheet::XConditionalFormats> formats = FormatsDe(aFeuille);
  for (const auto& format : formats->getConditionalFormats()) {
    Reference<css::beans::XPropertySet> proprietes(format, UNO_QUERY_THROW);
    std::vector<TRectangleCellules> reste = RectanglesDe(proprietes);
    bool isTouche = false;
    for (const auto& zone : aZones) {
      std::vector<TRectangleCellules> suivant;
      for (const auto& r : reste) {
        if (r.Chevauche(zone)) isTouche = true;
        for (const auto& morceau : Soustraire(r, zone)) suivant.push_back(morceau);
      }
      reste = std::move(suivant);
    }
    // A format that shares no cell with the zones is left alone, and its range is not rewritten.
    if (!isTouche) continue;
    sal_Int32 id = 0;
    proprietes->getPropertyValue("ID") >>= id;
    if (reste.empty()) {
      // Formats are removed by their identifier, not by position, so earlier removals in this loop
      // do not shift the target.
      formats->removeByID(id);
    } else {
      Reference<css::sheet::XSheetCellRanges> zones(proprietes->getPropertyValue("Range"), UNO_QUERY_THROW);
      std::vector<css::table::CellRangeAddress> adresses;
      for (const auto& r : reste) adresses.push_back(AdresseZone(IndexFeuille(aFeuille), r));
      // The format keeps its entries; only its cells change.
      Reference<css::sheet::XSheetCellRangeContainer> conteneur(zones, UNO_QUERY_THROW);
      // The old addresses are all taken out before the remaining ones go in, since a cut rectangle
      // is replaced by its pieces. The edited container is then assigned to the property, which is
      // what gives the format its new cells.
      conteneur->removeRangeAddresses(zones->getRangeAddresses());
      conteneur->addRangeAddresses(Suite(adresses), false);
      proprietes->setPropertyValue("Range", Any(Reference<css::sheet::XSheetCellRanges>(conteneur, UNO_QUERY_THROW)));
    }
  }
}

// Returns the format that covers exactly these zones, or a new one. With aIsNouveau set, no search
// is made, so a second format can lie over the same cells. Overlapping or containing the zones is
// not enough for reuse: the rectangles must be the same.
Reference<css::sheet::XConditionalFormat> Format(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                                                 const Reference<css::sheet::XSpreadsheet>& aFeuille,
                                                 const std::vector<TRectangleCellules>& aZones, bool aIsNouveau) {
  Reference<css::sheet::XConditionalFormats> formats = FormatsDe(aFeuille);
  auto trier = [](std::vector<TRectangleCellules> r) {
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
      return std::tie(a.LigneHaut, a.ColonneGauche, a.LigneBas, a.ColonneDroite) <
             std::tie(b.LigneHaut, b.ColonneGauche, b.LigneBas, b.ColonneDroite);
    });
    return r;
  };
  if (!aIsNouveau) {
    // Both lists are sorted before they are compared, because the same rectangles may come back in
    // another order.
    const auto voulues = trier(aZones);
    for (const auto& format : formats->getConditionalFormats()) {
      Reference<css::beans::XPropertySet> proprietes(format, UNO_QUERY_THROW);
      if (trier(RectanglesDe(proprietes)) == voulues) return format;
    }
  }
  const sal_Int32 id = formats->createByRange(ZonesOffice(aDocument, aFeuille, aZones));
  // createByRange returns only an identifier, so the object is looked up in the list again. The
  // starting value of -1 keeps a format whose identifier cannot be read from passing for the new
  // one.
  for (const auto& format : formats->getConditionalFormats()) {
    Reference<css::beans::XPropertySet> proprietes(format, UNO_QUERY_THROW);
    sal_Int32 autre = -1;
    proprietes->getPropertyValue("ID") >>= autre;
    if (autre == id) return format;
  }
  throw ExceptionDetail(Msg(strrs_ErrFormatAlerte), "the new conditional format is not in the sheet's list");
}

// The conditions that apply to one cell, format by format and entry by entry. The cell is treated
// as a rectangle of one row and one column, so the ordinary overlap test serves.
std::vector<TConditionCellule> DeCellule(const Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne,
                                         int aColonne) {
  std::vector<TConditionCellule> conditions;
  const TRectangleCellules cellule{aLigne, aColonne, aLigne, aColonne};
  for (const auto& format : FormatsDe(aFeuille)->getConditionalFormats()) {
    Reference<css::beans::XPropertySet> proprietes(format, UNO_QUERY_THROW);
    const auto rectangles = RectanglesDe(proprietes);
    if (std::none_of(rectangles.begin(), rectangles.end(), [&](const auto& r) { return r.Chevauche(cellule); })) {
      continue;
    }
    for (const auto& entree : Entrees(format)) {
      TConditionCellule condition;
      Reference<css::sheet::XConditionEntry> type(entree, UNO_QUERY);
      // Only plain conditions have an operator and formulas to read. Bars, scales and icon sets
      // are still listed, with their type alone, and an entry whose type cannot be asked for gets
      // -1.
      condition.Type = type.is() ? type->getType() : -1;
      if (condition.Type == cet::CONDITION) {
        entree->getPropertyValue("Operator") >>= condition.Operateur;
        rtl::OUString f1, f2;
        entree->getPropertyValue("Formula1") >>= f1;
        entree->getPropertyValue("Formula2") >>= f2;
        condition.Formule1 = DepuisOffice(f1);
        condition.Formule2 = DepuisOffice(f2);
      }
      conditions.push_back(std::move(condition));
    }
  }
  return conditions;
}

}  // namespace conditions

// ---- Range operations -------------------------------------------------------------------------------

void TzrRangeXL::AffecterAlerte(TzrTableur*, const TzrAlerte* aAlerte1, const TzrAlerte* aAlerte2,
                                const TzrAlerte* aAlerte3) {
  Verifier("AffecterAlerte");
  const TzrAlerte* alertes[3] = {aAlerte1, aAlerte2, aAlerte3};
  // The first zone's top left cell is the base for relative references in the operands, so the
  // order of the zones matters and there must be at least one.
  const TRectangleCellules base = FZones.front();
  Reference<css::sheet::XConditionalFormat> format;
  for (int position = 1; position <= 3; ++position) {
    const TzrAlerte* alerte = alertes[position - 1];
    if (!alerte || !alerte->IsActif) continue;
    // Adding a condition: a failure leaves to the caller.
    Office().Appel(Msg(strrs_ErrFormatAlerte), [&] {
      // Only the first alert clears the cells, before its own condition is added; clearing again
      // at the second or third would delete what has just been written. Without an active first
      // alert, the existing conditions stay.
      if (position == 1) {
        conditions::Retirer(FFeuille, FZones);
        Reference<css::container::XNamed> nom(FFeuille, UNO_QUERY_THROW);
        // Colour scales are stored apart from the office's formats, so removing the formats alone
        // would leave a scale to be applied to these cells at the next save.
        RetirerNuances(FDocument, DepuisOffice(nom->getName()), FZones);
      }
      // The format is obtained once and kept for the alerts that follow, which add their entries
      // to it in order.
      if (!format.is()) format = conditions::Format(FDocument, FFeuille, FZones, position == 1);
      Reference<css::beans::XPropertySet> entree = AjouterEntree(format, cet::CONDITION);
      entree->setPropertyValue("Operator", Any(OperateurConditionOffice(alerte->Operateur)));
      entree->setPropertyValue("Formula1", Any(VersOffice(OperandeNatif(FDocument, FFeuille, base, alerte->Valeur1))));
      // The second operand is written only when there is one, as for a range between two bounds.
      // An empty text would otherwise be turned into a quoted empty constant.
      if (!alerte->Valeur2.empty()) {
        entree->setPropertyValue("Formula2",
                                 Any(VersOffice(OperandeNatif(FDocument, FFeuille, base, alerte->Valeur2))));
      }
    });
    // Formatting the condition at that position; a failure is reported and the next alert goes on.
    try {
      Office().Appel(Msg(strrs_ImpAffecterFormatAlerte), [&] {
        const auto entrees = Entrees(format);
        if (static_cast<std::size_t>(position) > entrees.size()) {
          throw css::uno::RuntimeException("no condition at position " + rtl::OUString::number(position));
        }
        entrees[static_cast<std::size_t>(position - 1)]->setPropertyValue(
            "StyleName", Any(VersOffice(StyleDeLook(FDocument, LookAlerte(alerte->Format())))));
      });
    } catch (const ExceptionDetail& e) {
      TzrReport::ClassMessageErreur(Msg(strrs_ImpAffecterFormatAlerte), e.Detail(), true);
    }
  }
}

void TzrRangeXL::AffecterAlerte2007(TzrTableur* aTableur, TAlerte2007Type aAlerte2007, const std::string& aDetail1,
                                    const std::string& aDetail2, int aFormat) {
  Verifier("AffecterAlerte2007");
  // Without a spreadsheet object, no version check is made and the alert is applied.
  if (aTableur && !aTableur->IsExcel2007OuSuperieur()) return;
  const TRectangleCellules base = FZones.front();
  const std::string celluleBase = AdresseCellule(base.LigneHaut, base.ColonneGauche);

  // Colour scales: the office makes them empty and fails when their points are set; the workbook
  // keeps them for the pass over each saved file.
  if (auto nuance = CouleursNuance(aAlerte2007)) {
    std::string adresse;
    Office().Appel(Msg(strrs_ErrFormatAlerte), [&] { adresse = AdresseString(false); });
    TNuanceConservee conservee;
    conservee.Feuille = Office().Appel(Msg(strrs_ErrFormatAlerte), [&] {
      Reference<css::container::XNamed> nom(FFeuille, UNO_QUERY_THROW);
      return DepuisOffice(nom->getName());
    });
    conservee.Adresse = adresse;
    conservee.Couleurs = *nuance;
    ConserverNuance(FDocument, conservee);
    // The scale has only been recorded with its sheet, address and colours; no conditional format
    // is created for it and those already on the cells are not touched.
    return;
  }
  // Conversions first: a bad number leaves before anything is added.
  std::optional<int> entier;
  // The number is read for just the kinds that use it below, and the range test relies on the four
  // top and bottom kinds following each other in the enumeration. A kind added to the switch with
  // a number must be added here too, or it would read an empty value.
  if (aAlerte2007 == aSurbrillanceDate || (aAlerte2007 >= aValeurPlus && aAlerte2007 <= aPourcentMoins)) {
    entier = EntierStrict(aDetail1);
  }
  std::optional<std::string> formulePeriode;
  if (aAlerte2007 == aSurbrillanceDate) {
    formulePeriode = FormulePeriode(*entier, celluleBase);
    // An unknown period leaves before the format is created, so no format without conditions stays
    // on the sheet.
    if (!formulePeriode) return;
  }

  Office().Appel(Msg(strrs_ErrFormatAlerte), [&] {
    // A new format is asked for on each call, so several of these alerts on the same cells add up
    // instead of replacing one another.
    Reference<css::sheet::XConditionalFormat> format = conditions::Format(FDocument, FFeuille, FZones, true);
    auto condition = [&](sal_Int32 aOperateur, const std::string& aFormule1, const std::string& aFormule2,
                         bool aIsCourt) {
      Reference<css::beans::XPropertySet> entree = AjouterEntree(format, cet::CONDITION);
      entree->setPropertyValue("Operator", Any(aOperateur));
      // Conditions such as duplicates or averages take no operand: an empty text here means that
      // the property is not written.
      if (!aFormule1.empty()) entree->setPropertyValue("Formula1", Any(VersOffice(aFormule1)));
      if (!aFormule2.empty()) entree->setPropertyValue("Formula2", Any(VersOffice(aFormule2)));
      entree->setPropertyValue("StyleName",
                               Any(VersOffice(StyleDeLook(FDocument, LookPredefini(aFormat, aIsCourt)))));
    };
    auto operande = [&](const std::string& aValeur) { return OperandeNatif(FDocument, FFeuille, base, aValeur); };
    switch (aAlerte2007) {
      case aSurbrillanceSup: condition(cfo::GREATER, operande(aDetail1), {}, false); break;
      case aSurbrillanceInf: condition(cfo::LESS, operande(aDetail1), {}, false); break;
      case aSurbrillanceEntre: condition(cfo::BETWEEN, operande(aDetail1), operande(aDetail2), false); break;
      case aSurbrillanceEgal: condition(cfo::EQUAL, operande(aDetail1), {}, false); break;
      case aSurbrillanceTexte:
        // The text searched for is always quoted, unlike the other operands: "=B2" looks for these
        // three characters and is not read as a formula, and "12" is looked for as text.
        condition(cfo::CONTAINS, "\"" + RemplacerTout(aDetail1, "\"", "\"\"") + "\"", {}, false);
        break;
      case aSurbrillanceDate:
        // The period's formula names the first cell of the zone. Translating it relative to that
        // cell makes each cell of the zone test its own date.
        condition(cfo::EXPRESSION, FormuleNative(FDocument, FFeuille, base.LigneHaut, base.ColonneGauche, *formulePeriode),
                  {}, false);
        break;
      // The detail "0" marks repeated values; anything else, an empty detail included, marks
      // values that occur once.
      case aSurbrillanceDouble: condition(aDetail1 == "0" ? cfo::DUPLICATE : cfo::UNIQUE, {}, {}, false); break;
      case aValeurPlus: condition(cfo::TOP_N_ELEMENTS, std::to_string(*entier), {}, false); break;
      case aPourcentPlus: condition(cfo::TOP_N_PERCENT, std::to_string(*entier), {}, false); break;
      case aValeurMoins: condition(cfo::BOTTOM_N_ELEMENTS, std::to_string(*entier), {}, false); break;
      case aPourcentMoins: condition(cfo::BOTTOM_N_PERCENT, std::to_string(*entier), {}, false); break;
      case aValeurMoySup: condition(cfo::ABOVE_AVERAGE, {}, {}, true); break;
      case aValeurMoyInf: condition(cfo::BELOW_AVERAGE, {}, {}, true); break;
      default:
        if (auto couleur = CouleurBarre(aAlerte2007)) {
          Reference<css::beans::XPropertySet> barre = AjouterEntree(format, cet::DATABAR);
          barre->setPropertyValue("ShowValue", Any(true));
          barre->setPropertyValue("Color", Any(*couleur));
          // The limits are set on the entry objects the document hands out: a new bar has fixed
          // limits 0 and 0 otherwise, which draws every bar full.
          Sequence<Reference<css::sheet::XDataBarEntry>> limites;
          barre->getPropertyValue("DataBarEntries") >>= limites;
          if (limites.getLength() >= 2) {
            limites[0]->setType(css::sheet::DataBarEntryType::DATABAR_MIN);
            limites[1]->setType(css::sheet::DataBarEntryType::DATABAR_MAX);
          }
        } else if (sal_Int32 jeu = JeuIconesOffice(aAlerte2007); jeu >= 0) {
          Reference<css::beans::XPropertySet> icones = AjouterEntree(format, cet::ICONSET);
          icones->setPropertyValue("Icons", Any(jeu));
          icones->setPropertyValue("Reverse", Any(false));
          icones->setPropertyValue("ShowValue", Any(true));
          // Its thresholds come with the package pass (excel/PaquetXlsx.h).
          TExtrasClasseur extras = ExtrasClasseur(FDocument);
          extras.IsIconesACompleter = true;
          DefinirExtrasClasseur(FDocument, std::move(extras));
        }
        break;
    }
  });
}

// Clears both places where an alert can live, the sheet's conditional formats and the stored
// colour scales. Cells outside the zone keep theirs.
void TzrTableurXL::EffacerAlertes(const TRectangleCellules& aZone) {
  const auto feuille = WorksheetChecked();
  Office().Appel(Msg(strrs_ErrFormatAlerte), [&] {
    conditions::Retirer(feuille, {aZone});
    Reference<css::container::XNamed> nom(feuille, UNO_QUERY_THROW);
    RetirerNuances(FWorkbook, DepuisOffice(nom->getName()), {aZone});
  });
}

// ---- The alert text of a label cell ------------------------------------------------------------------

std::string TzrTableurXLClass::ClassSyntaxerAlerte(TzrProjet* aProjet, const TzrLangue* aLangue,
                                                   const TzrAlerte& aAlerte, TDispositionFiltreRupture aDisposition,
                                                   const std::string& aLibelle) const {
  // The result is one formula that joins constant pieces and live bounds with "&". With the title
  // Sales, a bound of 10 and no project, it is ="Sales : "&IF(ISERROR(10),"10",10).
  const std::string dq = "\"";
  // Texts inside the formula's string constant have their double quotes doubled, so that a quote
  // in a title or a bound cannot end the constant.
  auto texte = [](const std::string& t) { return RemplacerTout(t, "\"", "\"\""); };
  std::string formule = "=" + dq;
  if (aDisposition == dfrLibelleGaucheValeur1Cellule) {
    const std::string titre = aProjet ? aProjet->NomAlerteI18N(aLibelle, aLangue) : aLibelle;
    formule += texte(titre) + " : ";
  }
  // Turns a bound into a fragment that closes the current constant, inserts the bound's value and
  // opens the constant again. ISERROR lets a bound that cannot be evaluated show as its own text:
  // abc appears as abc, not as an error. The leading "=" is dropped because the bound now stands
  // inside a larger formula.
  auto envelopper = [&](std::string v) {
    if (auto egal = v.find('='); egal != std::string::npos) v.erase(egal, 1);
    v = TzrReport::ClassChangerSeparateurDecimal(v, cTableur, true);
    // A bound with a stray double quote is no expression: it shows as text, inside the constant.
    if (v.find('"') != std::string::npos && !IsConstanteTexte(v)) return texte(v);
    return dq + "&IF(ISERROR(" + v + ")," + dq + texte(v) + dq + "," + v + ")&" + dq;
  };
  const std::string borne1 = envelopper(aAlerte.Valeur1);
  const std::string borne2 = envelopper(aAlerte.Valeur2);
  // The operator text is a constant too; the wrapped bounds go in after its quotes are doubled.
  const std::string marque1 = "{zr#1}", marque2 = "{zr#2}";
  std::string operateur =
      aProjet ? aProjet->NomOperateurAlerteI18N(aLangue, aAlerte.Operateur, marque1, marque2) : marque1;
  operateur = texte(operateur);
  operateur = RemplacerTout(operateur, marque1, borne1);
  operateur = RemplacerTout(operateur, marque2, borne2);
  formule += operateur + dq;
  // Drops the empty constants left where a bound touches the start or the end. For a bound of 10
  // without a title, =""&IF(ISERROR(10),"10",10)&"" first loses its tail, then its head, and
  // =IF(ISERROR(10),"10",10) remains.
  formule = RemplacerTout(formule, "&" + dq + dq, "");
  formule = RemplacerTout(formule, dq + dq + "&", "");
  return formule;
}


// ---- Whether a report's alert fires ---------------------------------------------------------------

namespace {

// A value read for the alert test: a number, or a text.
struct TValeurAlerte {
  double Nombre = 0;
  std::string Texte;
  bool IsTexte = true;
};

// Replaces the first "." by the machine's decimal separator.
std::string CorrigerPoint(std::string aTexte) {
  // Operands are stored with "." while the number reading below follows the machine's settings:
  // where the separator is a comma, 1.5 becomes 1,5.
  if (auto point = aTexte.find('.'); point != std::string::npos) aTexte.replace(point, 1, SeparateurDecimal());
  return aTexte;
}

// A number is tried before a date, so a text that could be read as both counts as a number. A date
// gives its day number and is then compared like any other number.
std::optional<double> LireNombreOuDate(const std::string& aTexte) {
  if (auto nombre = TryStrToFloat(aTexte, *FormatMachine())) return nombre;
  return TryStrToDate(aTexte, *FormatMachine());
}

// A value as the spreadsheet program's alert test reads it: "=" and a quote a text constant, "=" and
// a number or date that value, "=" and anything else the value of the zone it names (read for the
// cell through aLireZone), a number or date text that value, anything else a text.
TValeurAlerte LireValeurAlerte(std::string s, const std::function<std::string(const std::string&)>& aLireZone) {
  // Takes out the "=" with the opening quote, two characters, and the closing quote: ="abc" has 6
  // characters and gives the 3 from position 2. The callers check for at least 3 characters, so
  // ="" gives an empty text.
  auto constante = [](const std::string& t) { return TValeurAlerte{0, t.substr(2, t.size() - 3), true}; };
  if (s.size() >= 3 && s[0] == '=' && s[1] == '"') return constante(s);
  if (!s.empty() && s[0] == '=') {
    const std::string w = CorrigerPoint(s.substr(1));
    // The corrected copy serves only to recognise a number or date; the value goes on uncorrected,
    // since the point is replaced further down for both paths. Anything else goes to aLireZone
    // with its "=".
    s = LireNombreOuDate(w) ? s.substr(1) : aLireZone(s);
    // The zone may itself hold a quoted constant, so the test is made again on what was read.
    if (s.size() >= 3 && s[0] == '=' && s[1] == '"') return constante(s);
  }
  s = CorrigerPoint(s);
  // An empty value is an empty text and not zero, which keeps an empty cell from satisfying a
  // condition such as "less than 10".
  if (s.empty()) return {};
  if (auto nombre = LireNombreOuDate(s)) return TValeurAlerte{*nombre, s, false};
  return TValeurAlerte{0, s, true};
}

// The alert operator of an office comparison; none for the rich kinds.
std::optional<TOperateurAlerte> OperateurAlerte(sal_Int32 aOperateur) {
  // Searches OperateurConditionOffice backwards, so the correspondence is written in one place
  // only.
  for (TOperateurAlerte o : {opaEgalA, opaDifferentDe, opaSuperieurA, opaSuperieurOuEgalA, opaInferieurA,
                             opaInferieurOuEgalA, opaComprisEntre, opaNonComprisEntre}) {
    if (OperateurConditionOffice(o) == aOperateur) return o;
  }
  return std::nullopt;
}

// One conditional format copied out of the office: its cells and its conditions. The test of each
// cell then works on these copies instead of asking the office again.
struct TFormatLu {
  std::vector<TRectangleCellules> Zones;
  std::vector<conditions::TConditionCellule> Conditions;
};

}  // namespace

// Answers true as soon as one cell of the report's area meets one of its conditions, going row by
// row. The message tells the outcomes apart: the cell carries no report, the area has no alert, an
// alert exists but does not fire, or it fires.
bool TzrTableurXL::IsAlerteActived(TzrProjet* aProjet, const std::string&, const std::string& aFeuille,
                                   const std::string& aCellule, std::string& aMessage,
                                   bool aIsAlignedHorizontalPossible, bool aIsAlignedVerticalPossible) {
  aMessage.clear();
  if (!IsMasqueAffichageCharge()) TzrMasque::ClassChargerMasqueAffichage(this);
  aMessage = Msg(strrs_AlerteNonActive);
  // The cell is looked up through this function each time it is needed, because it is read before
  // and again after the refresh. A missing sheet raises an exception and does not count as "no
  // alert".
  auto cellule = [&] {
    std::unique_ptr<TzrFeuille> feuille = GetFeuille(aFeuille);
    if (!feuille) throw ExceptionDetail(Msg(strrs_FeuilleIntrouvable, aFeuille));
    return feuille->GetRange(aCellule);
  };
  // A report's definition is kept in the comment of its cell, so a cell without one has nothing to
  // refresh or test.
  if (cellule()->GetCommentaire().empty()) {
    aMessage = Msg(strrs_CelluleAlertePasCommentaireReport);
    return false;
  }
  // The answer reflects current data: the report is refreshed first.
  ListeDelimitee liste = InitialiserListeAdresse();
  liste.Add(aFeuille + "|" + aCellule);
  ClassMAJReportList(*this, aProjet, liste, false, {});

  std::unique_ptr<TzrRange> ancre = cellule();
  // The area is worked out after the refresh, from the definition and the position of its cell.
  // Only the first zone that the definition yields is tested.
  auto& ancreXL = RangeDe(ancre.get());
  const TRectangleCellules zone =
      ZonesTableau(LireListeDefinition(ancre->GetCommentaire()), ancre->GetIndexLigne(), ancre->GetIndexColonne(),
                   false, aFeuille + "." + aCellule)
          .front();
  const bool isGraphiqueSaute = IsExcel2007OuSuperieur();

  // The values of the area in one call, the sheet's conditional formats once.
  Sequence<Sequence<Any>> valeurs;
  std::vector<TFormatLu> formats;
  Office().Appel("IsAlerteActived", [&] {
    Reference<css::sheet::XCellRangeData> donnees(CelluleOuZone(ancreXL.Feuille(), zone), UNO_QUERY_THROW);
    // The array is indexed from 0 within the area, so valeurs[0][0] is the cell at LigneHaut and
    // ColonneGauche. Numbers come as doubles and the rest as text.
    valeurs = donnees->getDataArray();
    for (const auto& format : FormatsDe(ancreXL.Feuille())->getConditionalFormats()) {
      Reference<css::beans::XPropertySet> proprietes(format, UNO_QUERY_THROW);
      TFormatLu lu;
      lu.Zones = RectanglesDe(proprietes);
      // Formats that touch no cell of the area are dropped before their entries are read, which
      // saves calls to the office.
      if (std::none_of(lu.Zones.begin(), lu.Zones.end(), [&](const auto& r) { return r.Chevauche(zone); })) continue;
      for (const auto& entree : Entrees(format)) {
        conditions::TConditionCellule condition;
        Reference<css::sheet::XConditionEntry> type(entree, UNO_QUERY);
        condition.Type = type.is() ? type->getType() : -1;
        if (condition.Type == cet::CONDITION) {
          rtl::OUString f1, f2;
          entree->getPropertyValue("Operator") >>= condition.Operateur;
          entree->getPropertyValue("Formula1") >>= f1;
          entree->getPropertyValue("Formula2") >>= f2;
          condition.Formule1 = DepuisOffice(f1);
          condition.Formule2 = DepuisOffice(f2);
        }
        lu.Conditions.push_back(std::move(condition));
      }
      formats.push_back(std::move(lu));
    }
  });

  bool hasAlerte = false;
  for (int r = 0; r < zone.Hauteur(); ++r) {
    for (int c = 0; c < zone.Largeur(); ++c) {
      const int ligne = zone.LigneHaut + r, colonne = zone.ColonneGauche + c;
      const TRectangleCellules ici{ligne, colonne, ligne, colonne};
      // A format may cover just part of the area, so the conditions are gathered again for each
      // cell. They are pointers into formats, which must not change during the loops.
      std::vector<const conditions::TConditionCellule*> liste;
      for (const auto& f : formats) {
        if (std::none_of(f.Zones.begin(), f.Zones.end(), [&](const auto& z) { return z.Chevauche(ici); })) continue;
        for (const auto& condition : f.Conditions) liste.push_back(&condition);
      }
      if (liste.empty()) continue;
      // A zone named in a condition is read from the point of view of the cell under test, so the
      // same condition can give another bound on the next row.
      auto lireZone = [&](const std::string& aZone) {
        TzrRangeXL ou(FWorkbook, ancreXL.Feuille(), {ici});
        return GetValeurZone(aZone, &ou, false, cInterne, aIsAlignedHorizontalPossible,
                             aIsAlignedVerticalPossible, true);
      };
      const Any& brute = valeurs[r][c];
      TValeurAlerte x;
      // A number in the cell is used directly, and its text form is made for comparisons with a
      // text. Otherwise the content is read by the same rules as a bound; a value that is neither
      // leaves the text empty.
      if (double nombre = 0; brute >>= nombre) {
        x = TValeurAlerte{nombre, FloatToStr(nombre, *FormatMachine()), false};
      } else {
        rtl::OUString texte;
        brute >>= texte;
        x = LireValeurAlerte(DepuisOffice(texte), lireZone);
      }
      std::size_t sautees = 0;
      for (const auto* condition : liste) {
        // An entry that is no plain condition, or whose operator has no counterpart among the
        // alerts, gives no operator and is passed over.
        const auto operateur = condition->Type == cet::CONDITION ? OperateurAlerte(condition->Operateur) : std::nullopt;
        if (!operateur) {
          // Bars, scales, icon sets and the other rich kinds are no alert.
          if (isGraphiqueSaute) {
            ++sautees;
            continue;
          }
          continue;
        }
        // Stored formulas have no "=", and it is put back so that LireValeurAlerte can tell the
        // cases apart: 100 is read as a number, a quoted text as a constant and a reference as a
        // zone.
        const TValeurAlerte y1 = LireValeurAlerte("=" + condition->Formule1, lireZone);
        const TValeurAlerte y2 = IsOperateurAlerteEntre(*operateur) ? LireValeurAlerte("=" + condition->Formule2, lireZone)
                                                                    : TValeurAlerte{};
        bool isVrai = false;
        // One text on either side makes the whole comparison a comparison of texts. An empty cell
        // arrives here as an empty text and never fires, whatever the operator.
        if (x.IsTexte || y1.IsTexte) {
          isVrai = !x.Texte.empty() && TesterOperateurAlerte(*operateur, x.Texte, y1.Texte, y2.Texte);
        } else {
          isVrai = TesterOperateurAlerte(*operateur, x.Nombre, y1.Nombre, y2.Nombre);
        }
        if (isVrai) {
          aMessage = Msg(strrs_AlerteActive);
          return true;
        }
      }
      // A cell counts as having an alert when at least one of its conditions was not skipped. If
      // bars or icons are all that the area has, the final message says that the report has no
      // alert, not that its alert is inactive.
      if (sautees < liste.size()) hasAlerte = true;
    }
  }
  if (!hasAlerte) aMessage = Msg(strrs_ReportAlertePossedePasAlerte);
  return false;
}

}  // namespace vantelo
