/*
 * Translates between the caller's terms (rows and columns counted from 1, UTF-8 text, points) and
 * the office's sheet API, which counts from 0 and takes its own strings and hundredths of a
 * millimetre. Formulas go through a parser set to English names, so what a cell receives or gives
 * back does not depend on the office's language; constants go in as blocks of values. Comments,
 * borders, number formats and sizes each have a function that queries the interface it needs from
 * the sheet or document. Office exceptions are not caught here: they pass to the caller, while
 * ExceptionDetail reports what these functions refuse themselves. The one state kept between calls
 * is the list of unreadable op-codes in EcrireSaisie.
 */
#include "excel/OfficeOutils.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/AddressConvention.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/FillDirection.hpp>
#include <com/sun/star/sheet/FormulaLanguage.hpp>
#include <com/sun/star/sheet/FormulaMapGroup.hpp>
#include <com/sun/star/sheet/FormulaMapGroupSpecialOffset.hpp>
#include <com/sun/star/sheet/FormulaOpCodeMapEntry.hpp>
#include <com/sun/star/sheet/FormulaToken.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellSeries.hpp>
#include <com/sun/star/sheet/XFormulaOpCodeMapper.hpp>
#include <com/sun/star/sheet/XFormulaParser.hpp>
#include <com/sun/star/sheet/XFormulaTokens.hpp>
#include <com/sun/star/sheet/XSheetAnnotation.hpp>
#include <com/sun/star/sheet/XSheetAnnotationAnchor.hpp>
#include <com/sun/star/sheet/XSheetAnnotations.hpp>
#include <com/sun/star/sheet/XSheetAnnotationsSupplier.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/text/XSimpleText.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Codec.h"
#include "excel/Office.h"
#include "report/definition/ReportCommentaire.h"

namespace vantelo {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// The office's error codes of a formula it could not read (as opposed to one that reads but
// evaluates to an error value).
bool IsErreurSyntaxe(sal_Int32 aCode) {
  // Any code outside this list, 0 for no error included, returns false, so EcrireSaisie leaves the
  // formula in its cell even when it evaluates to an error.
  switch (aCode) {
    case 501:  // invalid character
    case 507:  // missing pair
    case 508:  // missing bracket
    case 509:  // missing operator
    case 510:  // missing variable
    case 511:  // missing variable
    case 512:  // formula overflow
      return true;
    default:
      return false;
  }
}

// A number as a user types it: the whole text, "." as decimal point.
std::optional<double> LireNombre(std::string_view aTexte) {
  // A space at either end makes the entry text, not a number.
  if (aTexte.empty() || aTexte.front() == ' ' || aTexte.back() == ' ') return std::nullopt;
  const char* debut = aTexte.data();
  // std::from_chars accepts a leading minus but no plus, so the plus is stepped over first. For
  // "+" alone the range left is empty and the parse fails.
  if (*debut == '+') ++debut;
  double valeur = 0;
  auto [fin, erreur] = std::from_chars(debut, aTexte.data() + aTexte.size(), valeur);
  // The number must use up the whole text. "12.5" gives 12.5, while "12,5" stops at the comma and
  // "1e999" is out of range: both return none and are then written as text.
  if (erreur != std::errc() || fin != aTexte.data() + aTexte.size()) return std::nullopt;
  return valeur;
}

// A parser of formulas in the spreadsheet program's syntax: A1 references, English function names,
// "," between arguments.
Reference<css::sheet::XFormulaParser> ParseurExcel(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                                                  sal_Int16 aConvention = css::sheet::AddressConvention::XL_A1) {
  // The document is its own service factory, so the parser made here works on that document and
  // its sheets.
  Reference<css::lang::XMultiServiceFactory> fabrique(aDocument, UNO_QUERY_THROW);
  Reference<css::sheet::XFormulaParser> parseur(fabrique->createInstance("com.sun.star.sheet.FormulaParser"),
                                                UNO_QUERY_THROW);
  Reference<css::sheet::XFormulaOpCodeMapper> codes(fabrique->createInstance("com.sun.star.sheet.FormulaOpCodeMapper"),
                                                    UNO_QUERY_THROW);
  Reference<css::beans::XPropertySet> proprietes(parseur, UNO_QUERY_THROW);
  proprietes->setPropertyValue("FormulaConvention", Any(aConvention));
  proprietes->setPropertyValue("CompileEnglish", Any(true));
  // The map gives the function names and separators. Without it the convention alone would settle
  // only how references are written.
  proprietes->setPropertyValue(
      "OpCodeMap", Any(codes->getAvailableMappings(css::sheet::FormulaLanguage::XL_ENGLISH,
                                                   css::sheet::FormulaMapGroup::ALL_EXCEPT_SPECIAL)));
  return parseur;
}

// The op-codes the parser gives to a word it could not read as a reference, name or function: a
// formula holding one is not in the syntax that parser was set to.
std::vector<sal_Int32> CodesIllisibles(const Reference<css::sheet::XSpreadsheetDocument>& aDocument) {
  Reference<css::lang::XMultiServiceFactory> fabrique(aDocument, UNO_QUERY_THROW);
  Reference<css::sheet::XFormulaOpCodeMapper> codes(fabrique->createInstance("com.sun.star.sheet.FormulaOpCodeMapper"),
                                                    UNO_QUERY_THROW);
  // In the SPECIAL group an entry's position is its meaning: the FormulaMapGroupSpecialOffset
  // constants are indexes into this sequence, not op-codes.
  Sequence<css::sheet::FormulaOpCodeMapEntry> speciaux =
      codes->getAvailableMappings(css::sheet::FormulaLanguage::XL_ENGLISH, css::sheet::FormulaMapGroup::SPECIAL);
  std::vector<sal_Int32> resultat;
  for (sal_Int32 index : {css::sheet::FormulaMapGroupSpecialOffset::BAD, css::sheet::FormulaMapGroupSpecialOffset::NO_NAME}) {
    // An office with a shorter table simply adds fewer codes. With none at all, IsLisible accepts
    // every formula and the R1C1 reading is not tried.
    if (index < speciaux.getLength()) resultat.push_back(speciaux[index].Token.OpCode);
  }
  return resultat;
}

// True when no token carries an unreadable op-code, which is also the answer for an empty token
// list.
bool IsLisible(const Sequence<css::sheet::FormulaToken>& aJetons, const std::vector<sal_Int32>& aIllisibles) {
  for (const auto& jeton : aJetons) {
    if (std::find(aIllisibles.begin(), aIllisibles.end(), jeton.OpCode) != aIllisibles.end()) return false;
  }
  return true;
}

// Turns a row and column counted from 1 into the office's address counted from 0: row 5, column 2
// (B5) becomes Row 4, Column 1. The sheet index is asked from the office at each call.
css::table::CellAddress AdresseCellule(const Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne, int aColonne) {
  css::table::CellAddress adresse;
  adresse.Sheet = IndexFeuille(aFeuille);
  adresse.Row = aLigne - 1;
  adresse.Column = aColonne - 1;
  return adresse;
}

// Builds a solid line for a thickness. Its widths, 26, 75 and 106 hundredths of a millimetre, must
// stay inside the Fine, Moyenne and Epaisse ranges of LargeurBordure, or a line written here would
// be read back as another class. Any other thickness gives an explicit "no line", which erases
// when it is applied.
css::table::BorderLine2 Ligne(TEpaisseurBordureType aEpaisseur, sal_Int32 aCouleur) {
  css::table::BorderLine2 ligne;
  ligne.Color = aCouleur;
  ligne.LineStyle = css::table::BorderLineStyle::SOLID;
  // Widths the workbook file writes as thin, medium and thick lines.
  switch (aEpaisseur) {
    case epbFine: ligne.LineWidth = 26; break;
    case epbMoyenne: ligne.LineWidth = 75; break;
    case epbEpaisse: ligne.LineWidth = 106; break;
    default: ligne.LineWidth = 0; ligne.LineStyle = css::table::BorderLineStyle::NONE; break;
  }
  // The outer width is a 16-bit field, hence the cast; the largest value, 106, fits. The inner
  // width and the distance stay 0, which describes a single line and not a double one.
  ligne.OuterLineWidth = static_cast<sal_Int16>(ligne.LineWidth);
  return ligne;
}

// Swaps the red and blue bytes, since TColor holds red in the low byte and the office expects it
// in the high one: 0x112233 becomes 0x332211. Whatever lies above the low 24 bits is dropped.
sal_Int32 CouleurBordure(TCouleurReport aCouleur) {
  TColor rgb = CouleurRGB(aCouleur);
  return static_cast<sal_Int32>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

}  // namespace

// The index is the sheet's present position, counted from 0. It changes when sheets are inserted,
// moved or removed, so it should be asked again and not stored.
sal_Int16 IndexFeuille(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  Reference<css::sheet::XCellRangeAddressable> adresse(aFeuille, UNO_QUERY_THROW);
  return adresse->getRangeAddress().Sheet;
}

// Both ends are inclusive on each side, so every bound loses exactly one: A2:C4 (rows 2 to 4,
// columns 1 to 3) becomes rows 1 to 3 and columns 0 to 2.
css::table::CellRangeAddress AdresseZone(sal_Int16 aFeuille, const TRectangleCellules& aZone) {
  css::table::CellRangeAddress adresse;
  adresse.Sheet = aFeuille;
  adresse.StartColumn = aZone.ColonneGauche - 1;
  adresse.StartRow = aZone.LigneHaut - 1;
  adresse.EndColumn = aZone.ColonneDroite - 1;
  adresse.EndRow = aZone.LigneBas - 1;
  return adresse;
}

// The office takes the column before the row, unlike the row-first order used elsewhere here. A
// position outside the sheet raises the office's own exception; the check below covers only an
// empty answer.
Reference<css::table::XCellRange> CelluleOuZone(const Reference<css::sheet::XSpreadsheet>& aFeuille,
                                                const TRectangleCellules& aZone) {
  Reference<css::table::XCellRange> zone = aFeuille->getCellRangeByPosition(
      aZone.ColonneGauche - 1, aZone.LigneHaut - 1, aZone.ColonneDroite - 1, aZone.LigneBas - 1);
  if (!zone.is()) throw ExceptionDetail("The office gave no range", AdresseRectangle(aZone));
  return zone;
}

// The contents an entry replaces. Dates have a flag apart from other numbers, so both are needed;
// formats and comments are not in the set and survive the clearing.
sal_Int32 ContenusValeurs() {
  return css::sheet::CellFlags::VALUE | css::sheet::CellFlags::DATETIME | css::sheet::CellFlags::STRING |
         css::sheet::CellFlags::FORMULA;
}

// Writes one entry, as if typed, into every zone and returns a tally of the office calls made,
// kept by hand at each step. Zones are handled in order, so when one fails the earlier ones keep
// what was written. A formula is set in the first cell and filled over the zone; a constant is
// written as a block.
std::uint64_t EcrireSaisie(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                           const Reference<css::sheet::XSpreadsheet>& aFeuille,
                           const std::vector<TRectangleCellules>& aZones, const std::string& aSaisie) {
  std::uint64_t appels = 0;
  // "=" alone has no formula body and falls through to the constants, where it is written as text.
  if (aSaisie.size() > 1 && aSaisie.front() == '=') {
    Reference<css::sheet::XFormulaParser> parseur = ParseurExcel(aDocument);
    // Six is the number of calls ParseurExcel makes: two service creations, one mapping request
    // and three properties. A change there has to be carried here and to the R1C1 parser below.
    appels += 6;
    // A formula is written in the A1 syntax or in the R1C1 one, whose references count rows and
    // columns from the cell itself. A text the A1 reading leaves with unreadable words is read
    // again as R1C1 and taken that way when that reading leaves none.
    Reference<css::sheet::XFormulaParser> parseurRC;
    // The op-codes belong to the installed office: asked once per process.
    static const std::vector<sal_Int32> illisibles = CodesIllisibles(aDocument);
    // The parser takes the formula's body without its equals sign; FormuleExcel puts the sign back
    // when reading.
    const rtl::OUString texte = VersOffice(aSaisie.substr(1));
    for (const auto& zone : aZones) {
      // Relative references are held as distances from this cell, so the text is parsed again for
      // each zone: A1 read at B2 means one row up and one column left. Reusing the tokens of
      // another zone would point them at other cells.
      css::table::CellAddress origine = AdresseCellule(aFeuille, zone.LigneHaut, zone.ColonneGauche);
      Sequence<css::sheet::FormulaToken> jetons = parseur->parseFormula(texte, origine);
      if (!IsLisible(jetons, illisibles)) {
        // The second parser is made at the first formula that needs it, then kept for the
        // remaining zones.
        if (!parseurRC.is()) {
          parseurRC = ParseurExcel(aDocument, css::sheet::AddressConvention::XL_R1C1);
          appels += 6;
        }
        Sequence<css::sheet::FormulaToken> jetonsRC = parseurRC->parseFormula(texte, origine);
        ++appels;
        // When neither reading is clean the A1 tokens are kept, and the error check after writing
        // decides whether the formula is refused.
        if (IsLisible(jetonsRC, illisibles)) jetons = jetonsRC;
      }
      Reference<css::table::XCell> cellule = aFeuille->getCellByPosition(origine.Column, origine.Row);
      Reference<css::sheet::XFormulaTokens> formule(cellule, UNO_QUERY_THROW);
      formule->setTokens(jetons);
      appels += 4;
      // The error can be read only once the formula is in the cell. The check comes before the
      // fills, so a refused formula has touched this one cell, which is emptied; its former
      // content is not restored.
      if (sal_Int32 code = cellule->getError(); IsErreurSyntaxe(code)) {
        Reference<css::sheet::XSheetOperation> vider(CelluleOuZone(aFeuille, {zone.LigneHaut, zone.ColonneGauche, zone.LigneHaut, zone.ColonneGauche}), UNO_QUERY_THROW);
        vider->clearContents(ContenusValeurs());
        throw ExceptionDetail(Msg(strrs_ErrFormuleIncorrecte, aSaisie), "error " + std::to_string(code));
      }
      // Fills the first column downwards from its top cell, with one source row. The office shifts
      // relative references as it copies: =A1 in B2 becomes =A2 in B3.
      if (zone.Hauteur() > 1) {
        Reference<css::sheet::XCellSeries> serie(
            CelluleOuZone(aFeuille, {zone.LigneHaut, zone.ColonneGauche, zone.LigneBas, zone.ColonneGauche}),
            UNO_QUERY_THROW);
        serie->fillAuto(css::sheet::FillDirection_TO_BOTTOM, 1);
        appels += 2;
      }
      // Fills the whole zone rightwards from its first column, so it must come after the downward
      // fill. For B2:C4, B2 is written, B3:B4 come from B2, then C2:C4 come from B2:B4.
      if (zone.Largeur() > 1) {
        Reference<css::sheet::XCellSeries> serie(CelluleOuZone(aFeuille, zone), UNO_QUERY_THROW);
        serie->fillAuto(css::sheet::FillDirection_TO_RIGHT, 1);
        appels += 2;
      }
    }
    return appels;
  }
  Any valeur;
  // A leading apostrophe forces text and is not kept: "'007" stores the text 007, whereas "007" is
  // read as the number 7.
  if (!aSaisie.empty() && aSaisie.front() == '\'') {
    valeur <<= VersOffice(aSaisie.substr(1));
  } else if (auto nombre = LireNombre(aSaisie)) {
    valeur <<= *nombre;
  } else {
    valeur <<= VersOffice(aSaisie);
  }
  for (const auto& zone : aZones) {
    Reference<css::table::XCellRange> cellules = CelluleOuZone(aFeuille, zone);
    // An empty entry clears the zone; formats and comments stay, as ContenusValeurs leaves them
    // out.
    if (aSaisie.empty()) {
      Reference<css::sheet::XSheetOperation> operation(cellules, UNO_QUERY_THROW);
      operation->clearContents(ContenusValeurs());
      appels += 2;
      continue;
    }
    // The block must match the range exactly, rows outside and columns inside: 2 rows by 3 columns
    // make 2 sequences of 3 values. The sequences copy their elements, so the temporary vectors
    // may go at the end of the statement.
    Sequence<Any> ligne(std::vector<Any>(static_cast<std::size_t>(zone.Largeur()), valeur).data(), zone.Largeur());
    Sequence<Sequence<Any>> bloc(std::vector<Sequence<Any>>(static_cast<std::size_t>(zone.Hauteur()), ligne).data(),
                                 zone.Hauteur());
    Reference<css::sheet::XCellRangeData> donnees(cellules, UNO_QUERY_THROW);
    // Values are stored as given, not interpreted as typed input: text that looks like a number or
    // a formula remains text.
    donnees->setDataArray(bloc);
    appels += 2;
  }
  return appels;
}

// Returns the cell's formula with its equals sign in A1 syntax and English names, even when it was
// entered as R1C1, or an empty string when the cell holds no formula. A new parser is made at each
// call, which counts when many cells are read.
std::string FormuleExcel(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                         const Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne, int aColonne) {
  Reference<css::table::XCell> cellule = aFeuille->getCellByPosition(aColonne - 1, aLigne - 1);
  if (cellule->getType() != css::table::CellContentType_FORMULA) return std::string();
  Reference<css::sheet::XFormulaTokens> formule(cellule, UNO_QUERY_THROW);
  // The tokens must be printed from the cell's own address, because their relative references are
  // distances from it.
  return "=" + DepuisOffice(ParseurExcel(aDocument)->printFormula(formule->getTokens(),
                                                                  AdresseCellule(aFeuille, aLigne, aColonne)));
}

std::string LireCommentaire(const Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne, int aColonne) {
  Reference<css::sheet::XSheetAnnotationAnchor> ancre(aFeuille->getCellByPosition(aColonne - 1, aLigne - 1),
                                                      UNO_QUERY_THROW);
  // A plain query, not a throwing one: a missing annotation gives a null reference and so an empty
  // string.
  Reference<css::text::XSimpleText> texte(ancre->getAnnotation(), UNO_QUERY);
  if (!texte.is()) return std::string();
  std::string lu = DepuisOffice(texte->getString());
  // The office keeps a comment's line breaks as LF alone; a compressed definition's header ends
  // with CR LF, without which its compressed part cannot be found.
  if (IsTexteCompresse(lu) && IsCommentaireReport(std::string_view(lu).substr(1))) {
    const std::size_t fin = lu.find('\n');
    // Only the first line break is mended, the one that ends the header: "ab\ncd" becomes
    // "ab\r\ncd". A break that already has its CR is left alone, and the test for position 0
    // avoids reading before the text.
    if (fin != std::string::npos && (fin == 0 || lu[fin - 1] != '\r')) lu.insert(fin, 1, '\r');
  }
  return lu;
}

namespace {

// The office keeps at most this many characters (UTF-16 units) in one line of a comment and cuts
// the rest without a word.
constexpr std::size_t kLongueurMaxLigneCommentaire = 16367;

// Returns the length of the longest line in UTF-16 units, counted from UTF-8 bytes without
// converting. Continuation bytes add nothing: a two-byte "é" counts 1 and a four-byte emoji counts
// 2. CR and LF both end a line and are not counted.
std::size_t LigneLaPlusLongue(std::string_view aTexte) {
  std::size_t plusLongue = 0, longueur = 0;
  for (unsigned char c : aTexte) {
    if (c == '\n' || c == '\r') {
      longueur = 0;
      continue;
    }
    if ((c & 0xC0) != 0x80) ++longueur;  // one unit per character
    if (c >= 0xF0) ++longueur;           // two beyond the basic plane
    plusLongue = std::max(plusLongue, longueur);
  }
  return plusLongue;
}

}  // namespace

// Sets a cell's comment; an empty text removes it. All checks come before the office is asked to
// insert, so a refused text leaves the sheet as it was.
void PoserCommentaire(const Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne, int aColonne,
                      const std::string& aTexte) {
  if (aTexte.empty()) {
    RetirerCommentaire(aFeuille, aLigne, aColonne);
    return;
  }
  // The limit applies to each line, not to the whole text: a line of 16367 units is accepted, one
  // of 16368 is not.
  if (LigneLaPlusLongue(aTexte) > kLongueurMaxLigneCommentaire) {
    // A report definition goes in compressed (short lines, the same definition when read); any
    // other text would be cut.
    if (IsCommentaireReport(aTexte)) {
      // The compressed text goes through this function again, so its own lines are measured before
      // it is inserted.
      PoserCommentaire(aFeuille, aLigne, aColonne, CompresserCommentaireReport(aTexte));
      return;
    }
    throw ExceptionDetail("A comment line of more than " + std::to_string(kLongueurMaxLigneCommentaire) +
                          " characters cannot be kept by the office");
  }
  Reference<css::sheet::XSheetAnnotationsSupplier> fournisseur(aFeuille, UNO_QUERY_THROW);
  Reference<css::sheet::XSheetAnnotations> notes = fournisseur->getAnnotations();
  if (!notes.is()) throw ExceptionDetail("The office gave no comments of the sheet");
  notes->insertNew(AdresseCellule(aFeuille, aLigne, aColonne), VersOffice(aTexte));
}

// Looks through all comments of the sheet for those at this cell, at a few office calls per
// comment. Nothing happens when the cell has none.
void RetirerCommentaire(const Reference<css::sheet::XSpreadsheet>& aFeuille, int aLigne, int aColonne) {
  Reference<css::sheet::XSheetAnnotationsSupplier> fournisseur(aFeuille, UNO_QUERY_THROW);
  Reference<css::sheet::XSheetAnnotations> notes = fournisseur->getAnnotations();
  if (!notes.is()) throw ExceptionDetail("The office gave no comments of the sheet");
  Reference<css::container::XIndexAccess> liste(notes, UNO_QUERY_THROW);
  // Goes from last to first because removing an entry moves the later ones down by one; a forward
  // loop would skip the entry after each removal.
  for (sal_Int32 i = liste->getCount() - 1; i >= 0; --i) {
    Reference<css::sheet::XSheetAnnotation> note(liste->getByIndex(i), UNO_QUERY_THROW);
    css::table::CellAddress position = note->getPosition();
    if (position.Row == aLigne - 1 && position.Column == aColonne - 1) notes->removeByIndex(i);
  }
}

// Sorts a width in hundredths of a millimetre into a class. The bounds lie between the widths
// Ligne writes (26, 75, 106), so a value that comes back slightly altered still falls in its
// class: 26 is Fine up to 60, 75 is Moyenne up to 85.
TLargeurBordure LargeurBordure(sal_Int32 aLargeur) {
  if (aLargeur <= 0) return TLargeurBordure::Aucune;
  if (aLargeur <= 20) return TLargeurBordure::Filet;
  if (aLargeur <= 60) return TLargeurBordure::Fine;
  if (aLargeur <= 85) return TLargeurBordure::Moyenne;
  return TLargeurBordure::Epaisse;
}

// For each zone, reads the present borders, lets the helper below decide edge by edge, then writes
// the result as one property. The rules change with isToutes: with all six edges set, heavier
// outer lines are respected; otherwise the zone takes exactly the edges asked for.
void AppliquerBordures(const Reference<css::sheet::XSpreadsheet>& aFeuille,
                       const std::vector<TRectangleCellules>& aZones, const TzrFormatCellule& aFormat) {
  const sal_Int32 couleur = CouleurBordure(aFormat.CouleurBordure);
  const bool isToutes = aFormat.IsAucuneBordureAucune();
  for (const auto& zone : aZones) {
    Reference<css::beans::XPropertySet> proprietes(CelluleOuZone(aFeuille, zone), UNO_QUERY_THROW);
    css::table::TableBorder2 existant;
    proprietes->getPropertyValue("TableBorder2") >>= existant;
    // Every validity flag starts false, and the office leaves an edge alone when its flag is
    // false. An edge the helper skips therefore keeps its present line.
    css::table::TableBorder2 bordure;
    // An outer edge keeps a heavier line already there; the inner edges are always written.
    auto decider = [&](TEpaisseurBordureType aVoulue, bool aIsValide, const css::table::BorderLine2& aActuelle,
                       bool aIsInterne, css::table::BorderLine2& aLigne, sal_Bool& aIsEcrire) {
      if (aVoulue == epbAucune) {
        // Without all six edges set, an edge left at none is cleared.
        if (!isToutes) {
          aLigne = Ligne(epbAucune, couleur);
          aIsEcrire = true;
        }
        return;
      }
      // An edge of mixed lines over the area reads as none.
      TLargeurBordure actuelle = aIsValide ? LargeurBordure(aActuelle.LineWidth) : TLargeurBordure::Aucune;
      // With all six edges set, an outer line read at 75 stays when a thin one is wanted and is
      // replaced by a medium or thick one; a line at 106 stays whatever is wanted. With some edge
      // unset, each wanted line is written.
      bool ecrire = !isToutes || aIsInterne || actuelle == TLargeurBordure::Aucune ||
                    actuelle == TLargeurBordure::Fine || (actuelle == TLargeurBordure::Moyenne && aVoulue != epbFine);
      if (ecrire) {
        aLigne = Ligne(aVoulue, couleur);
        aIsEcrire = true;
      }
    };
    decider(aFormat.BordureHaut, existant.IsTopLineValid, existant.TopLine, false, bordure.TopLine,
            bordure.IsTopLineValid);
    // The horizontal inner line runs between the zone's rows and the vertical one between its
    // columns. Both pass true so that the present line is not weighed.
    decider(aFormat.BordureInterneHorizontal, existant.IsHorizontalLineValid, existant.HorizontalLine, true,
            bordure.HorizontalLine, bordure.IsHorizontalLineValid);
    decider(aFormat.BordureBas, existant.IsBottomLineValid, existant.BottomLine, false, bordure.BottomLine,
            bordure.IsBottomLineValid);
    decider(aFormat.BordureGauche, existant.IsLeftLineValid, existant.LeftLine, false, bordure.LeftLine,
            bordure.IsLeftLineValid);
    decider(aFormat.BordureInterneVertical, existant.IsVerticalLineValid, existant.VerticalLine, true,
            bordure.VerticalLine, bordure.IsVerticalLineValid);
    decider(aFormat.BordureDroite, existant.IsRightLineValid, existant.RightLine, false, bordure.RightLine,
            bordure.IsRightLineValid);
    proprietes->setPropertyValue("TableBorder2", Any(bordure));
  }
}

// Draws a thin black frame around each zone, replacing its outer lines without comparing them as
// AppliquerBordures does. The inner lines are not flagged valid and stay unchanged.
void AppliquerGrille(const Reference<css::sheet::XSpreadsheet>& aFeuille, const std::vector<TRectangleCellules>& aZones) {
  for (const auto& zone : aZones) {
    Reference<css::beans::XPropertySet> proprietes(CelluleOuZone(aFeuille, zone), UNO_QUERY_THROW);
    css::table::TableBorder2 bordure;
    const css::table::BorderLine2 fine = Ligne(epbFine, 0);
    bordure.TopLine = bordure.BottomLine = bordure.LeftLine = bordure.RightLine = fine;
    bordure.IsTopLineValid = bordure.IsBottomLineValid = bordure.IsLeftLineValid = bordure.IsRightLineValid = true;
    proprietes->setPropertyValue("TableBorder2", Any(bordure));
  }
}

// Returns the key of a format in this document's own table; a key means nothing in another
// document. A code the office cannot read raises its exception.
sal_Int32 CleFormatNombre(const Reference<css::sheet::XSpreadsheetDocument>& aDocument, const std::string& aCode) {
  Reference<css::util::XNumberFormatsSupplier> fournisseur(aDocument, UNO_QUERY_THROW);
  Reference<css::util::XNumberFormats> formats = fournisseur->getNumberFormats();
  if (!formats.is()) throw ExceptionDetail("The office gave no number formats");
  // Native codes are written with the English (United States) conventions; the cell takes the same
  // format in the office's own settings, so that the saved file carries no locale override.
  css::lang::Locale anglais("en", "US", "");
  return formats->addNewConverted(VersOffice(aCode), anglais, css::lang::Locale());
}

// Returns the code as the format itself holds it, in that format's locale. It is not converted
// back to English, so it can differ from the text given to CleFormatNombre.
std::string CodeFormatNombre(const Reference<css::sheet::XSpreadsheetDocument>& aDocument, sal_Int32 aCle) {
  Reference<css::util::XNumberFormatsSupplier> fournisseur(aDocument, UNO_QUERY_THROW);
  Reference<css::util::XNumberFormats> formats = fournisseur->getNumberFormats();
  Reference<css::beans::XPropertySet> format = formats->getByKey(aCle);
  rtl::OUString code;
  format->getPropertyValue("FormatString") >>= code;
  return DepuisOffice(code);
}

// Sets row heights or column widths from sizes in points, the first size going to the first row or
// column of the zone. The whole sheet row or column changes, not just its part inside the zone.
void Redimensionner(const Reference<css::sheet::XSpreadsheet>& aFeuille, const TRectangleCellules& aZone,
                    bool aIsLigne, const std::vector<double>& aTailles) {
  Reference<css::table::XColumnRowRange> lignesColonnes(CelluleOuZone(aFeuille, aZone), UNO_QUERY_THROW);
  Reference<css::container::XIndexAccess> elements;
  if (aIsLigne) elements.set(lignesColonnes->getRows(), UNO_QUERY_THROW);
  else elements.set(lignesColonnes->getColumns(), UNO_QUERY_THROW);
  const sal_Int32 nombre = aIsLigne ? aZone.Hauteur() : aZone.Largeur();
  // Points to 1/100 mm; a column is at most 255 characters of the default width (5.25 points
  // each), a row at most 255 points.
  constexpr double kCentiemesParPoint = 2540.0 / 72.0;
  constexpr double kPointsParCaractere = 5.25;
  // Stops at the shorter of the two: rows or columns without a size keep theirs, and surplus sizes
  // are ignored.
  for (sal_Int32 i = 0; i < nombre && static_cast<std::size_t>(i) < aTailles.size(); ++i) {
    double points = aTailles[static_cast<std::size_t>(i)];
    if (!aIsLigne) {
      // Widths snap to whole characters before the limit is applied: 50 points are 9.52
      // characters, so 10, which is 52.5 points. 1400 points would be 267 characters and are held
      // at 255, which is 1338.75 points.
      double caracteres = std::nearbyint(points / kPointsParCaractere);
      if (caracteres > 255) caracteres = 255;
      points = caracteres * kPointsParCaractere;
    } else if (points > 255) {
      points = 255;
    }
    Reference<css::beans::XPropertySet> element(elements->getByIndex(i), UNO_QUERY_THROW);
    // The office wants whole hundredths of a millimetre: 52.5 points become 1852, and a row held
    // at 255 points becomes 8996.
    element->setPropertyValue(aIsLigne ? rtl::OUString("Height") : rtl::OUString("Width"),
                              Any(static_cast<sal_Int32>(std::lround(points * kCentiemesParPoint))));
  }
}

// Opens the file-local ParseurExcel to other sources. Each call makes and sets up a new parser, so
// a caller with many formulas does better to keep the one it gets.
Reference<css::sheet::XFormulaParser> ParseurFormuleExcel(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                                                         sal_Int16 aConvention) {
  return ParseurExcel(aDocument, aConvention);
}

}  // namespace vantelo
