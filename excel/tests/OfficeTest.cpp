/*
 * Builds the workbooks of the office tests, inspects them, and runs the shared spreadsheet
 * contract against the office. A workbook is created through UNO, saved in a folder of this
 * process and closed; its path then serves as the key by which the open document is found again
 * once a driver has loaded it. What has to be checked on disk is read from the zip parts,
 * following relationships from the workbook to the sheet. The contract's environment combines both
 * routes and works on the last workbook it created, which must be open before its content is read.
 */
#include "excel/tests/OfficeTest.h"

#include <unistd.h>
#include <zip.h>

#include <charconv>
#include <pugixml.hpp>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetAnnotationsSupplier.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"

namespace vantelo::testing {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// Stops the office once every test has run: a clean terminate rather than the exit-time signal.
class EnvironnementOffice : public ::testing::Environment {
 public:
  // The office is stopped before the folder goes, as it may still hold files there. The error code
  // keeps a failed removal from throwing after the tests.
  void TearDown() override {
    OfficeProcess::Instance().Arreter();
    std::error_code ignore;
    std::filesystem::remove_all(DossierTest(), ignore);
  }
};
// Initialising this constant registers the environment before main runs. Google Test takes
// ownership of the object, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const kEnvironnement =
    ::testing::AddGlobalTestEnvironment(new EnvironnementOffice);

// The name must be plain ASCII, as createFromAscii expects.
css::beans::PropertyValue Propriete(const char* aNom, const Any& aValeur) {
  css::beans::PropertyValue p;
  p.Name = rtl::OUString::createFromAscii(aNom);
  p.Value = aValeur;
  return p;
}

std::string NomFeuille(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  Reference<css::container::XNamed> nom(aFeuille, UNO_QUERY_THROW);
  return DepuisOffice(nom->getName());
}

}  // namespace

// The folder is created on the first call and the same path is returned afterwards. The process id
// in its name keeps test programs running at the same time apart.
const std::filesystem::path& DossierTest() {
  static const std::filesystem::path dossier = [] {
    auto d = std::filesystem::temp_directory_path() / ("vantelo-excel-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dossier;
}

// Returns the path of a closed .xlsx holding exactly the named sheets, in order. Without aNom the
// files are numbered Classeur1.xlsx, Classeur2.xlsx and so on; a given name is used as is and
// overwrites an earlier file. At least one sheet name is needed, because a spreadsheet cannot lose
// its last sheet.
std::string CreerClasseurXlsx(const std::vector<std::string>& aFeuilles, const std::string& aNom) {
  static int compteur = 0;
  std::string fichier =
      (DossierTest() / (aNom.empty() ? "Classeur" + std::to_string(++compteur) + ".xlsx" : aNom)).string();
  auto desktop = OfficeProcess::Instance().Desktop();
  Reference<css::frame::XComponentLoader> chargeur(desktop, UNO_QUERY_THROW);
  Sequence<css::beans::PropertyValue> arguments = Suite(std::vector{Propriete("Hidden", Any(true))});
  Reference<css::sheet::XSpreadsheetDocument> document(
      chargeur->loadComponentFromURL("private:factory/scalc", "_blank", 0, arguments), UNO_QUERY_THROW);
  auto feuilles = document->getSheets();
  Reference<css::container::XIndexAccess> index(feuilles, UNO_QUERY_THROW);
  // New sheets are appended under temporary names, since a default sheet may already bear a
  // requested one. They come before the removal so that the document never runs out of sheets.
  for (std::size_t i = 0; i < aFeuilles.size(); ++i) {
    feuilles->insertNewByName(VersOffice("tmp" + std::to_string(i)), static_cast<sal_Int16>(index->getCount()));
  }
  // The default sheets sit in front, so removing index 0 until the count fits leaves just the new
  // ones. With one default sheet and three names, the count goes from 4 to 3 in one pass.
  while (index->getCount() > static_cast<sal_Int32>(aFeuilles.size())) {
    Reference<css::sheet::XSpreadsheet> premiere(index->getByIndex(0), UNO_QUERY_THROW);
    feuilles->removeByName(VersOffice(NomFeuille(premiere)));
  }
  // Final names are set only now that the default sheets, and any clash with their names, are
  // gone.
  for (std::size_t i = 0; i < aFeuilles.size(); ++i) {
    Reference<css::container::XNamed> nom(index->getByIndex(static_cast<sal_Int32>(i)), UNO_QUERY_THROW);
    nom->setName(VersOffice(aFeuilles[i]));
  }
  Reference<css::frame::XStorable> stockage(document, UNO_QUERY_THROW);
  // The filter name selects the file format; the extension alone would not. storeToURL writes a
  // copy and leaves the document's own URL unchanged.
  stockage->storeToURL(UrlFichier(fichier), Suite(std::vector{Propriete("FilterName", Any(rtl::OUString("Calc MS Excel 2007 XML")))}));
  Reference<css::util::XCloseable> fermer(document, UNO_QUERY_THROW);
  // Passing true hands ownership to whoever objects to the closing, who must then close the
  // document later.
  fermer->close(true);
  return fichier;
}

// Finds a document by comparing URLs, so aFichier must be the path it was opened from. The result
// is an empty reference when no component matches.
Reference<css::sheet::XSpreadsheetDocument> DocumentOuvert(const std::string& aFichier) {
  auto desktop = OfficeProcess::Instance().Desktop();
  const rtl::OUString url = UrlFichier(aFichier);
  Reference<css::container::XEnumerationAccess> composants(desktop->getComponents(), UNO_QUERY_THROW);
  auto liste = composants->createEnumeration();
  while (liste->hasMoreElements()) {
    // The desktop may also list components that are no models; the plain query gives an empty
    // reference for those instead of throwing.
    Reference<css::frame::XModel> modele(liste->nextElement(), UNO_QUERY);
    if (modele.is() && modele->getURL() == url) return Reference<css::sheet::XSpreadsheetDocument>(modele, UNO_QUERY);
  }
  return {};
}

// Throws when the workbook is not open, and getByName throws when the sheet does not exist, so
// callers receive a usable reference.
Reference<css::sheet::XSpreadsheet> FeuilleDe(const std::string& aFichier, const std::string& aFeuille) {
  auto document = DocumentOuvert(aFichier);
  if (!document.is()) throw std::runtime_error("not open: " + aFichier);
  Reference<css::sheet::XSpreadsheet> feuille(document->getSheets()->getByName(VersOffice(aFeuille)), UNO_QUERY_THROW);
  return feuille;
}

void FermerTousLesDocuments() {
  // Leaves early when no office runs, because asking for the desktop could start one just to close
  // nothing.
  if (!OfficeProcess::Instance().IsDemarre()) return;
  auto desktop = OfficeProcess::Instance().Desktop();
  Reference<css::container::XEnumerationAccess> composants(desktop->getComponents(), UNO_QUERY_THROW);
  // The documents are gathered first, since closing them changes the collection being enumerated.
  std::vector<Reference<css::util::XCloseable>> documents;
  auto liste = composants->createEnumeration();
  while (liste->hasMoreElements()) {
    Reference<css::util::XCloseable> document(liste->nextElement(), UNO_QUERY);
    if (document.is()) documents.push_back(document);
  }
  for (auto& document : documents) {
    // One document that refuses to close, or is already disposed of, must not keep the others
    // open.
    try {
      document->close(true);
    } catch (const css::uno::Exception&) {
    }
  }
}

// ---- .xlsx reader -----------------------------------------------------------------------------

LecteurXlsx::LecteurXlsx(const std::string& aFichier) {
  int erreur = 0;
  zip_t* archive = zip_open(aFichier.c_str(), ZIP_RDONLY, &erreur);
  if (!archive) throw std::runtime_error("not a zip: " + aFichier);
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t info;
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &info) != 0) continue;
    zip_file_t* f = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    if (!f) continue;
    // The size is the uncompressed one, so the buffer can take the whole entry in a single read.
    std::string contenu(info.size, '\0');
    zip_fread(f, contenu.data(), info.size);
    zip_fclose(f);
    // The name belongs to the archive and is copied into the map key before zip_close releases it.
    FParties[info.name] = std::move(contenu);
  }
  zip_close(archive);
}

// A missing part gives an empty text. Parsed as XML it yields an empty document, so the readers
// below fall back to their defaults instead of failing.
std::string LecteurXlsx::Partie(const std::string& aNom) const {
  auto it = FParties.find(aNom);
  return it == FParties.end() ? std::string() : it->second;
}

// Goes from the sheet's name to its relationship id, then to the target. A target
// "worksheets/sheet2.xml" is relative to the workbook's folder and becomes
// "xl/worksheets/sheet2.xml". An unknown sheet gives an empty text.
std::string LecteurXlsx::PartieFeuille(const std::string& aFeuille) const {
  pugi::xml_document classeur, liens;
  classeur.load_string(Partie("xl/workbook.xml").c_str());
  liens.load_string(Partie("xl/_rels/workbook.xml.rels").c_str());
  for (auto feuille : classeur.child("workbook").child("sheets").children("sheet")) {
    if (aFeuille != feuille.attribute("name").value()) continue;
    std::string id = feuille.attribute("r:id").value();
    for (auto lien : liens.child("Relationships").children("Relationship")) {
      if (id == lien.attribute("Id").value()) return Partie("xl/" + std::string(lien.attribute("Target").value()));
    }
  }
  return std::string();
}

// aIndex counts from 1, as the file does. A row or column that is not written, or has no
// outlineLevel, is at level 0.
int LecteurXlsx::NiveauPlan(const std::string& aFeuille, bool aIsLigne, int aIndex) const {
  pugi::xml_document feuille;
  feuille.load_string(PartieFeuille(aFeuille).c_str());
  auto racine = feuille.child("worksheet");
  if (aIsLigne) {
    for (auto ligne : racine.child("sheetData").children("row")) {
      if (ligne.attribute("r").as_int() == aIndex) return ligne.attribute("outlineLevel").as_int();
    }
    return 0;
  }
  // One col element can describe several columns: with min 2 and max 4, index 3 falls inside and
  // takes that element's level.
  for (auto colonne : racine.child("cols").children("col")) {
    if (colonne.attribute("min").as_int() <= aIndex && aIndex <= colonne.attribute("max").as_int()) {
      return colonne.attribute("outlineLevel").as_int();
    }
  }
  return 0;
}

// Returns the merged ranges as written, such as "B2:D3", in file order; a sheet without any gives
// an empty list.
std::vector<std::string> LecteurXlsx::Fusions(const std::string& aFeuille) const {
  pugi::xml_document feuille;
  feuille.load_string(PartieFeuille(aFeuille).c_str());
  std::vector<std::string> zones;
  for (auto fusion : feuille.child("worksheet").child("mergeCells").children("mergeCell")) {
    zones.push_back(fusion.attribute("ref").value());
  }
  return zones;
}

// Resolves the cell's style index through the cellXfs table to its number format, border and font.
// A cell that is not written, or has no index, uses entry 0, the default format.
LecteurXlsx::StyleCellule LecteurXlsx::Style(const std::string& aFeuille, const std::string& aCellule) const {
  pugi::xml_document feuille, styles;
  feuille.load_string(PartieFeuille(aFeuille).c_str());
  styles.load_string(Partie("xl/styles.xml").c_str());
  int indexStyle = 0;
  for (auto ligne : feuille.child("worksheet").child("sheetData").children("row")) {
    for (auto cellule : ligne.children("c")) {
      if (aCellule == cellule.attribute("r").value()) indexStyle = cellule.attribute("s").as_int();
    }
  }
  StyleCellule style;
  auto racine = styles.child("styleSheet");
  auto xf = racine.child("cellXfs").first_child();
  // Indexes count from 0, so index 2 takes two steps to reach the third entry. Running past the
  // end leaves a null node, and the default style is returned.
  for (int i = 0; i < indexStyle && xf; ++i) xf = xf.next_sibling();
  if (!xf) return style;
  int numFmt = xf.attribute("numFmtId").as_int();
  // Built-in formats have no numFmt entry, so id 10 stays "10"; a custom id is replaced below by
  // its format code.
  style.FormatNombre = numFmt == 0 ? "General" : std::to_string(numFmt);
  for (auto format : racine.child("numFmts").children("numFmt")) {
    if (format.attribute("numFmtId").as_int() == numFmt) style.FormatNombre = format.attribute("formatCode").value();
  }
  auto border = racine.child("borders").first_child();
  for (int i = 0; i < xf.attribute("borderId").as_int() && border; ++i) border = border.next_sibling();
  // A side without a style attribute gives an empty string, which stands for no border.
  if (border) {
    style.Haut = border.child("top").attribute("style").value();
    style.Bas = border.child("bottom").attribute("style").value();
    style.Gauche = border.child("left").attribute("style").value();
    style.Droite = border.child("right").attribute("style").value();
  }
  auto font = racine.child("fonts").first_child();
  for (int i = 0; i < xf.attribute("fontId").as_int() && font; ++i) font = font.next_sibling();
  // The b element turns bold on by its mere presence; an explicit val of "false" turns it off.
  if (font) style.Gras = static_cast<bool>(font.child("b")) && std::string(font.child("b").attribute("val").value()) != "false";
  return style;
}

// Maps each cell reference to its comment text. The map is empty for an unknown sheet or one
// without comments, so at() throws in a test that expects one.
std::map<std::string, std::string> LecteurXlsx::Commentaires(const std::string& aFeuille) const {
  // The sheet's comments part, through the sheet's relationships.
  std::map<std::string, std::string> textes;
  pugi::xml_document classeur, liens;
  classeur.load_string(Partie("xl/workbook.xml").c_str());
  liens.load_string(Partie("xl/_rels/workbook.xml.rels").c_str());
  std::string cible;
  for (auto feuille : classeur.child("workbook").child("sheets").children("sheet")) {
    if (aFeuille != feuille.attribute("name").value()) continue;
    for (auto lien : liens.child("Relationships").children("Relationship")) {
      if (std::string(feuille.attribute("r:id").value()) == lien.attribute("Id").value()) cible = lien.attribute("Target").value();
    }
  }
  if (cible.empty()) return textes;
  // The relationships of a part are named after it: for "worksheets/sheet2.xml" they are in
  // "xl/worksheets/_rels/sheet2.xml.rels".
  std::string nom = cible.substr(cible.find_last_of('/') + 1);
  pugi::xml_document liensFeuille;
  liensFeuille.load_string(Partie("xl/worksheets/_rels/" + nom + ".rels").c_str());
  for (auto lien : liensFeuille.child("Relationships").children("Relationship")) {
    std::string type = lien.attribute("Type").value();
    if (type.find("/comments") == std::string::npos) continue;
    std::string partie = lien.attribute("Target").value();
    // This target is relative to the worksheets folder, so "../comments1.xml" becomes
    // "xl/comments1.xml".
    if (partie.rfind("../", 0) == 0) partie = "xl/" + partie.substr(3);
    pugi::xml_document commentaires;
    commentaires.load_string(Partie(partie).c_str());
    for (auto c : commentaires.child("comments").child("commentList").children("comment")) {
      std::string texte;
      // A comment may be split into several formatted runs, each with its own t element; joining
      // them restores the full text.
      for (auto t : c.select_nodes(".//t")) texte += t.node().child_value();
      textes[c.attribute("ref").value()] = texte;
    }
  }
  return textes;
}

// ---- The contract's environment ---------------------------------------------------------------

namespace {

// Every reading goes to FFichiers.back(), so creating a second workbook redirects all the methods
// to it. They look in the live document and throw if it is not open.
class EnvironnementOfficeContrat : public EnvironnementTableur {
 public:
  void Installer() override {
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
  }
  std::string NouveauClasseur(const std::vector<std::string>& aFeuilles) override {
    FFichiers.push_back(CreerClasseurXlsx(aFeuilles));
    return FFichiers.back();
  }
  // The contract counts from 1 in row, column order, while UNO counts from 0 with the column
  // first: row 2, column 3 becomes position (2, 1).
  ContenuCellule Lire(const std::string& aFeuille, int aLigne, int aColonne) override {
    auto feuille = FeuilleDe(FFichiers.back(), aFeuille);
    Reference<css::table::XCell> cellule = feuille->getCellByPosition(aColonne - 1, aLigne - 1);
    ContenuCellule contenu;
    switch (cellule->getType()) {
      case css::table::CellContentType_EMPTY: break;
      case css::table::CellContentType_VALUE: {
        char tampon[32];
        // to_chars writes the shortest text that reads back to the same number, with a point
        // whatever the locale. 32 characters are enough for any double in that form.
        auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof(tampon), cellule->getValue());
        contenu.Texte.assign(tampon, fin);
        contenu.IsNombre = true;
        break;
      }
      case css::table::CellContentType_TEXT: {
        Reference<css::text::XTextRange> texte(cellule, UNO_QUERY_THROW);
        contenu.Texte = DepuisOffice(texte->getString());
        break;
      }
      // Formulas are what remains. They are returned as formula text, not as their result.
      default:
        contenu.Texte = FormuleExcel(DocumentOuvert(FFichiers.back()), feuille, aLigne, aColonne);
        contenu.IsFormule = true;
    }
    return contenu;
  }
  // Returns the merged area containing the cell, whichever of its cells is asked for, or an empty
  // text when the cell is not merged.
  std::string Fusion(const std::string& aFeuille, int aLigne, int aColonne) override {
    auto feuille = FeuilleDe(FFichiers.back(), aFeuille);
    Reference<css::sheet::XSheetCellRange> cellule(
        feuille->getCellRangeByPosition(aColonne - 1, aLigne - 1, aColonne - 1, aLigne - 1), UNO_QUERY_THROW);
    auto curseur = feuille->createCursorByRange(cellule);
    // Despite its name, this call extends the cursor from the single cell to the whole merged
    // area.
    curseur->collapseToMergedArea();
    Reference<css::sheet::XCellRangeAddressable> adresse(curseur, UNO_QUERY_THROW);
    auto a = adresse->getRangeAddress();
    if (a.StartColumn == a.EndColumn && a.StartRow == a.EndRow) return std::string();
    // Back to counting from 1: start row 1, start column 1, end row 2 and end column 3 give the
    // rectangle {2, 2, 3, 4}.
    return AdresseRectangle({a.StartRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1});
  }
  int NiveauPlan(const std::string& aFeuille, bool aIsLigne, int aIndex) override {
    // The office has no reading of outline levels: they are read in a saved copy.
    auto copie = (DossierTest() / "niveaux.xlsx").string();
    Reference<css::frame::XStorable> stockage(DocumentOuvert(FFichiers.back()), UNO_QUERY_THROW);
    // The copy is overwritten at each call, so the levels are those of the moment. The open
    // document keeps its URL and can still be found afterwards.
    stockage->storeToURL(UrlFichier(copie), Suite(std::vector{Propriete("FilterName", Any(rtl::OUString("Calc MS Excel 2007 XML")))}));
    return LecteurXlsx(copie).NiveauPlan(aFeuille, aIsLigne, aIndex);
  }
  // Looks at visibility alone, so a row or column hidden by other means than the outline also
  // counts as hidden.
  bool IsMasqueeParPlan(const std::string& aFeuille, bool aIsLigne, int aIndex) override {
    auto feuille = FeuilleDe(FFichiers.back(), aFeuille);
    Reference<css::table::XColumnRowRange> lc(feuille, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> elements;
    if (aIsLigne) elements.set(lc->getRows(), UNO_QUERY_THROW);
    else elements.set(lc->getColumns(), UNO_QUERY_THROW);
    Reference<css::beans::XPropertySet> element(elements->getByIndex(aIndex - 1), UNO_QUERY_THROW);
    bool visible = true;
    element->getPropertyValue("IsVisible") >>= visible;
    return !visible;
  }
  void PoserCommentaire(const std::string& aFeuille, int aLigne, int aColonne, const std::string& aTexte) override {
    // The qualification is needed: inside the class, the unqualified name finds this method and
    // hides the free function.
    vantelo::PoserCommentaire(FeuilleDe(FFichiers.back(), aFeuille), aLigne, aColonne, aTexte);
  }
  // Documents are closed before their files are removed. A file already gone is no error, so this
  // can run more than once.
  void Nettoyer() override {
    FermerTousLesDocuments();
    for (const auto& fichier : FFichiers) {
      std::error_code ignore;
      std::filesystem::remove(fichier, ignore);
    }
  }

 private:
  std::vector<std::string> FFichiers;
};

}  // namespace

std::unique_ptr<EnvironnementTableur> CreerEnvironnementOffice() {
  return std::make_unique<EnvironnementOfficeContrat>();
}

// Runs each TableurContrat test with this factory as its parameter; the tests receive the function
// and can build their own environment from it.
INSTANTIATE_TEST_SUITE_P(Office, TableurContrat, ::testing::Values(&CreerEnvironnementOffice));

}  // namespace vantelo::testing
