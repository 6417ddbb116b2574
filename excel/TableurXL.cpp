/*
 * Drives workbooks in the office process for the report engine: opening, freezing, saving, and
 * reading or writing sheets, names, cells and comments. FxlApplication, FWorkbook and FWorksheet
 * hold the connection, and FGeneration says which run of the office they belong to. Connecter or
 * CreerNouveauClasseur must come first; later methods pass through WorkbookChecked or
 * WorksheetChecked, then hand their work to Office().Appel. Figer leaves the former settings in
 * the registry, and Defiger, or for recovery copies the next connection, puts them back. Rows and
 * columns count from 1 here and from 0 in the office, so they are converted at that border.
 */
#include "excel/TableurXL.h"
#include "excel/ClassesTableurXL.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <thread>
#include <filesystem>
#include <fstream>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/beans/PropertyAttribute.hpp>
#include <com/sun/star/beans/XPropertyContainer.hpp>
#include <com/sun/star/configuration/theDefaultProvider.hpp>
#include <com/sun/star/document/XActionLockable.hpp>
#include <com/sun/star/document/XDocumentProperties.hpp>
#include <com/sun/star/document/XDocumentPropertiesSupplier.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/util/XChangesBatch.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/frame/XTitle.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/XCalculatable.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <rtl/uri.hxx>
#include <com/sun/star/sheet/XCellRangeReferrer.hpp>
#include <com/sun/star/sheet/XNamedRanges.hpp>
#include <com/sun/star/sheet/XSheetAnnotation.hpp>
#include <com/sun/star/sheet/XSheetAnnotations.hpp>
#include <com/sun/star/sheet/XSheetAnnotationsSupplier.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <com/sun/star/sheet/XSheetOutline.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/TableOrientation.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XMergeable.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <com/sun/star/util/XProtectable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/ProjetRegistre.h"
#include "core/Registry.h"
#include "core/TextHelpers.h"
#include "core/UserInteraction.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/PageWebUnique.h"
#include "report/definition/Report.h"

namespace vantelo {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

constexpr const char* kNomClasse = "TzrTableurXL";
// The file level the driver writes: that of a current spreadsheet program.
constexpr const char* kVersionFichier = "16.0";
// Registry value that holds the calculation mode found at the first freeze. Its presence means
// that a thaw is still due.
constexpr const char* kValeurCalcul = "Calculation";
// Calculation modes as the spreadsheet program numbers them.
constexpr int kCalculAutomatique = -4105;
constexpr int kCalculManuel = -4135;

OfficeProcess& Office() { return OfficeProcess::Instance(); }

// The office's block writes take the cells' comments with their values (measured); a value write
// keeps them, as in the spreadsheet program: the comments of the block are read before and put back.
std::vector<TCommentaireFeuille> NotesDuBloc(const Reference<css::sheet::XSpreadsheet>& aFeuille,
                                             const Reference<css::table::XCellRange>& aZone,
                                             const TRectangleCellules& aRectangle) {
  std::vector<TCommentaireFeuille> notes;
  Reference<css::sheet::XCellRangesQuery> requete(aZone, UNO_QUERY_THROW);
  // The query may answer with several ranges, and they are cut down to the wanted rectangle here.
  // A range on rows 1 to 10 (0 to 9 in the office) against a block on rows 4 to 6 gives max(1, 4)
  // to min(10, 6), so rows 4 to 6.
  for (const auto& a : requete->queryContentCells(css::sheet::CellFlags::ANNOTATION)->getRangeAddresses()) {
    for (int l = std::max(a.StartRow + 1, aRectangle.LigneHaut); l <= std::min(a.EndRow + 1, aRectangle.LigneBas); ++l) {
      for (int c = std::max(a.StartColumn + 1, aRectangle.ColonneGauche);
           c <= std::min(a.EndColumn + 1, aRectangle.ColonneDroite); ++c) {
        notes.push_back({l, c, LireCommentaire(aFeuille, l, c)});
      }
    }
  }
  return notes;
}

void RemettreNotes(const Reference<css::sheet::XSpreadsheet>& aFeuille, const std::vector<TCommentaireFeuille>& aNotes) {
  for (const auto& note : aNotes) {
    // An empty text would have nothing to restore, so no comment is created for it.
    if (!note.Texte.empty()) PoserCommentaire(aFeuille, note.Ligne, note.Colonne, note.Texte);
  }
}

[[noreturn]] void Erreur(const std::string& aMessage) { throw ExceptionDetail(aMessage); }

css::beans::PropertyValue Propriete(const char* aNom, const Any& aValeur) {
  css::beans::PropertyValue p;
  p.Name = rtl::OUString::createFromAscii(aNom);
  p.Value = aValeur;
  return p;
}

std::string Minuscules(std::string aTexte) {
  // The cast to unsigned char is required: std::tolower is undefined for the negative values a
  // plain char can take with accented UTF-8 text.
  for (char& c : aTexte) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return aTexte;
}

std::string NomDe(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  Reference<css::container::XNamed> nom(aFeuille, UNO_QUERY_THROW);
  return DepuisOffice(nom->getName());
}

bool IsVisible(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  Reference<css::beans::XPropertySet> proprietes(aFeuille, UNO_QUERY_THROW);
  // A failed extraction leaves the variable as it is, so a property without a boolean counts as
  // visible.
  bool visible = true;
  proprietes->getPropertyValue("IsVisible") >>= visible;
  return visible;
}

Reference<css::container::XIndexAccess> Feuilles(const Reference<css::sheet::XSpreadsheetDocument>& aDocument) {
  Reference<css::container::XIndexAccess> feuilles(aDocument->getSheets(), UNO_QUERY_THROW);
  return feuilles;
}

// Throws when the index is out of range or the element is no sheet; the result can be used without
// a test.
Reference<css::sheet::XSpreadsheet> FeuilleA(const Reference<css::sheet::XSpreadsheetDocument>& aDocument, sal_Int32 aIndex) {
  Reference<css::sheet::XSpreadsheet> feuille(Feuilles(aDocument)->getByIndex(aIndex), UNO_QUERY_THROW);
  return feuille;
}

// The sheet of that name regardless of case, or null.
Reference<css::sheet::XSpreadsheet> FeuilleNommee(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                                                  const std::string& aNom) {
  auto feuilles = Feuilles(aDocument);
  for (sal_Int32 i = 0; i < feuilles->getCount(); ++i) {
    Reference<css::sheet::XSpreadsheet> feuille(feuilles->getByIndex(i), UNO_QUERY_THROW);
    // IsMemeNomFeuille decides what counts as the same name. The walk is needed because the
    // office's own lookup by name would not apply that rule.
    if (IsMemeNomFeuille(NomDe(feuille), aNom)) return feuille;
  }
  return {};
}

Reference<css::sheet::XNamedRanges> NomsDe(const Reference<css::sheet::XSpreadsheetDocument>& aDocument) {
  Reference<css::beans::XPropertySet> proprietes(aDocument, UNO_QUERY_THROW);
  Reference<css::sheet::XNamedRanges> noms(proprietes->getPropertyValue("NamedRanges"), UNO_QUERY_THROW);
  return noms;
}

// The workbook name of that name regardless of case ("" when none).
rtl::OUString NomExistant(const Reference<css::sheet::XNamedRanges>& aNoms, const std::string& aNom) {
  const Sequence<rtl::OUString> noms = aNoms->getElementNames();
  for (const auto& nom : noms) {
    // The name is returned in the office's own spelling, which callers need in order to fetch or
    // remove it through the name container.
    if (SameTextAscii(DepuisOffice(nom), aNom)) return nom;
  }
  return rtl::OUString();
}

// Whether a text may name cells: a letter, "_" or "\" first, then letters, digits, "_", "." or
// "\"; not a cell address; at most 255 characters.
bool IsNomZoneValide(std::string_view aNom) {
  if (aNom.empty() || aNom.size() > 255) return false;
  auto premier = static_cast<unsigned char>(aNom.front());
  // Bytes from 0x80 up belong to accented or other non-ASCII letters in UTF-8 and are let through
  // without a closer look.
  if (!(std::isalpha(premier) || premier == '_' || premier == '\\' || premier >= 0x80)) return false;
  for (char c : aNom) {
    auto u = static_cast<unsigned char>(c);
    if (!(std::isalnum(u) || c == '_' || c == '.' || c == '\\' || u >= 0x80)) return false;
  }
  // A text such as "B2" would be read as a cell in formulas, so it cannot serve as a name. The
  // lone letters R and C are refused for the same reason: they stand for a row and a column in the
  // R1C1 notation.
  if (LireAdresseRectangle(aNom)) return false;
  if (SameTextAscii(aNom, "R") || SameTextAscii(aNom, "C")) return false;
  return true;
}

// The registry key of the freezing marks (current user), or null.
std::unique_ptr<Registry> CleParametres() {
  return ClassOuvrirRegistreParametre(false, true, HKEY_CURRENT_USER);
}

// The office document lock beside a file, and what it says of its holder.
struct VerrouDocument {
  std::filesystem::path Fichier;
  std::string Utilisateur;
  std::string Profil;
};

std::optional<VerrouDocument> LireVerrou(const std::string& aFichier) {
  std::filesystem::path chemin = std::filesystem::absolute(aFichier);
  VerrouDocument verrou;
  // The office puts its lock beside the document: for "ventes.xlsx" it is ".~lock.ventes.xlsx#" in
  // the same folder.
  verrou.Fichier = chemin.parent_path() / (".~lock." + chemin.filename().string() + "#");
  std::ifstream entree(verrou.Fichier);
  // A lock that cannot be opened is treated as no lock.
  if (!entree) return std::nullopt;
  std::string contenu((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
  // "office user,system user,host,date,profile URL;"
  std::vector<std::string> champs;
  std::string champ;
  for (char c : contenu) {
    if (c == ',') {
      champs.push_back(champ);
      champ.clear();
    } else if (c != '\n' && c != '\r') {
      champ += c;
    }
  }
  champs.push_back(champ);
  // Makes sure that fields 0 to 4 can be read below, even from an empty or cut-off lock; the
  // missing ones are empty strings.
  champs.resize(std::max<std::size_t>(champs.size(), 5));
  // The office user comes first and the system user stands in when it is empty. Fields "", "anne",
  // "poste1" give "anne@poste1".
  verrou.Utilisateur = (champs[0].empty() ? champs[1] : champs[0]) + "@" + champs[2];
  verrou.Profil = champs[4];
  if (!verrou.Profil.empty() && verrou.Profil.back() == ';') verrou.Profil.pop_back();
  return verrou;
}

// Whether a lock names the profile of one of our own offices that has ended: our profiles are
// folders "vantelo-office-..." removed when their office stops.
bool IsProfilTermine(const std::string& aProfil) {
  // Turns the profile URL into a path and checks its last folder. True is the signal for Ouvrir to
  // delete the lock, so a profile with another name, or an empty one, gives false: that lock may
  // belong to somebody else's office.
  std::string chemin = aProfil;
  if (chemin.rfind("file://", 0) == 0) chemin = chemin.substr(7);
  std::string decode;
  for (std::size_t i = 0; i < chemin.size(); ++i) {
    if (chemin[i] == '%' && i + 2 < chemin.size()) {
      int valeur = 0;
      // Both hexadecimal digits must be consumed, or the "%" is kept as an ordinary character.
      // "%20" reads as 32, a space, and the index moves past the two digits.
      auto [fin, erreur] = std::from_chars(chemin.data() + i + 1, chemin.data() + i + 3, valeur, 16);
      if (erreur == std::errc() && fin == chemin.data() + i + 3) {
        decode += static_cast<char>(valeur);
        i += 2;
        continue;
      }
    }
    decode += chemin[i];
  }
  std::filesystem::path profil(decode);
  // A URL that ends in "/" has an empty last component; the folder's name is then that of the
  // parent path.
  if (profil.filename().empty()) profil = profil.parent_path();
  if (profil.filename().string().rfind("vantelo-office-", 0) != 0) return false;
  std::error_code ignore;
  return !std::filesystem::exists(profil, ignore);
}

Reference<css::beans::XPropertySet> ProprietesUtilisateur(const Reference<css::sheet::XSpreadsheetDocument>& aDocument) {
  Reference<css::document::XDocumentPropertiesSupplier> fournisseur(aDocument, UNO_QUERY_THROW);
  Reference<css::document::XDocumentProperties> proprietes = fournisseur->getDocumentProperties();
  if (!proprietes.is()) throw ExceptionDetail("The office gave no document properties");
  Reference<css::beans::XPropertySet> utilisateur(proprietes->getUserDefinedProperties(), UNO_QUERY_THROW);
  return utilisateur;
}

// A backup sheet: hidden, named "zr_..." (any case), and on the workbook's list of backups.
bool IsSauvegarde(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                  const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  // All three conditions are needed because this answer decides which sheets get deleted: a sheet
  // that the user has made visible, or one that is not on the list, is kept whatever its name.
  std::string nom = NomDe(aFeuille);
  if (!(nom.size() >= 3 && SameTextAscii(std::string_view(nom).substr(0, 3), "zr_") && !IsVisible(aFeuille))) {
    return false;
  }
  for (const auto& n : FeuillesSauvegarde(aDocument)) {
    if (IsMemeNomFeuille(n, nom)) return true;
  }
  return false;
}

// The office's configuration node of recovery copies, for update.
Reference<css::beans::XPropertySet> ConfigurationAutoSave() {
  auto contexte = OfficeProcess::Instance().Contexte();
  auto fournisseur = css::configuration::theDefaultProvider::get(contexte);
  css::beans::PropertyValue chemin;
  chemin.Name = "nodepath";
  chemin.Value <<= rtl::OUString("/org.openoffice.Office.Recovery/AutoSave");
  // The update access is asked for by node path; DefinirAutoSave could not write through a
  // read-only access to the same node.
  Reference<css::beans::XPropertySet> noeud(
      fournisseur->createInstanceWithArguments("com.sun.star.configuration.ConfigurationUpdateAccess",
                                               Suite(std::vector{Any(chemin)})),
      UNO_QUERY_THROW);
  return noeud;
}

void DefinirAutoSave(bool aIsActif) {
  auto noeud = ConfigurationAutoSave();
  noeud->setPropertyValue("Enabled", Any(aIsActif));
  Reference<css::util::XChangesBatch> lot(noeud, UNO_QUERY_THROW);
  // A value set on the node takes effect in the configuration only when the batch is committed.
  lot->commitChanges();
}

// Registry value that keeps the former state of recovery copies, 1 or 0, while they are switched
// off. It follows the same rule as the calculation mode: present means still to be restored.
constexpr const char* kValeurAutoRecover = "AutoRecover";

}  // namespace

std::vector<std::string> FeuillesSauvegardeBrutes(const Reference<css::sheet::XSpreadsheetDocument>& aDocument) {
  std::vector<std::string> noms;
  auto proprietes = ProprietesUtilisateur(aDocument);
  // A workbook that has had no backup does not hold the property; the list is then empty, and
  // reading it without this test would throw.
  if (!proprietes->getPropertySetInfo()->hasPropertyByName(rtl::OUString::createFromAscii(kProprieteSauvegardes))) return noms;
  rtl::OUString liste;
  proprietes->getPropertyValue(rtl::OUString::createFromAscii(kProprieteSauvegardes)) >>= liste;
  std::string texte = DepuisOffice(liste);
  // Names separated by "/", which no sheet name holds.
  std::size_t debut = 0;
  while (debut <= texte.size()) {
    std::size_t fin = texte.find('/', debut);
    if (fin == std::string::npos) fin = texte.size();
    // Empty pieces are dropped: "zr_a//zr_b" gives "zr_a" and "zr_b", and an empty text gives no
    // name.
    if (fin > debut) noms.push_back(texte.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return noms;
}

void DefinirFeuillesSauvegardeBrutes(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                                     const std::vector<std::string>& aNoms) {
  std::string texte;
  // The counterpart of the split in FeuillesSauvegardeBrutes: the separator goes between names,
  // without one in front or at the end.
  for (const auto& nom : aNoms) texte += (texte.empty() ? "" : "/") + nom;
  auto proprietes = ProprietesUtilisateur(aDocument);
  if (proprietes->getPropertySetInfo()->hasPropertyByName(rtl::OUString::createFromAscii(kProprieteSauvegardes))) {
    proprietes->setPropertyValue(rtl::OUString::createFromAscii(kProprieteSauvegardes), Any(VersOffice(texte)));
  } else {
    // A new property has to be added through the container interface. REMOVABLE lets it be taken
    // off the document again.
    Reference<css::beans::XPropertyContainer> conteneur(proprietes, UNO_QUERY_THROW);
    conteneur->addProperty(rtl::OUString::createFromAscii(kProprieteSauvegardes), css::beans::PropertyAttribute::REMOVABLE, Any(VersOffice(texte)));
  }
}

bool TzrReportXP::IsAutoRecoverActif() {
  return OfficeProcess::Instance().Appel("AutoRecover", [] {
    bool actif = false;
    ConfigurationAutoSave()->getPropertyValue("Enabled") >>= actif;
    return actif;
  });
}

// Remembers the present state of recovery copies, then turns them off. The mark is written before
// the change: if the run breaks off in between, ClassActiverAutoRecover still finds what to
// restore.
void TzrReportXP::ClassDesactiverAutoRecover(TzrComponent*) {
  // Any failure here leaves the setting as it was: freezing goes on without it.
  try {
    auto cle = CleParametres();
    // A mark already there comes from an earlier freeze that was not undone. Writing over it would
    // record the switched-off state as the user's own.
    if (!cle || cle->ValueExists(kValeurAutoRecover)) return;
    bool actif = IsAutoRecoverActif();
    cle->WriteInteger(kValeurAutoRecover, actif ? 1 : 0);
    OfficeProcess::Instance().Appel("AutoRecover", [] { DefinirAutoSave(false); });
  } catch (const std::exception&) {
  }
}

void TzrReportXP::ClassActiverAutoRecover(TzrComponent*) {
  // Puts back the state recorded by ClassDesactiverAutoRecover, on or off, and does nothing
  // without a mark. Unlike that method it lets errors out.
  auto cle = CleParametres();
  if (!cle || !cle->ValueExists(kValeurAutoRecover)) return;
  bool actif = cle->ReadInteger(kValeurAutoRecover) != 0;
  OfficeProcess::Instance().Appel("AutoRecover", [&] { DefinirAutoSave(actif); });
  // The mark goes last, so that a failed restore leaves it in place for the next attempt.
  cle->DeleteValue(kValeurAutoRecover);
}

// ---- Construction -----------------------------------------------------------------------------

TzrTableurXL::TzrTableurXL(TzrOwnerFiltre* aReport) : ReportSpreadsheet(aReport) {}

TzrTableurXL::~TzrTableurXL() = default;

std::string TzrTableurXL::NomClasse() const { return kNomClasse; }

// Gate for the methods that need a workbook. It throws when none is connected, and also when the
// office has been restarted since the references were taken: FGeneration is then behind the
// process's number, and a call on those references would reach a process that is gone.
const Reference<css::sheet::XSpreadsheetDocument>& TzrTableurXL::WorkbookChecked() const {
  if (!FWorkbook.is()) Erreur(Msg(strrs_TableurNonConnecte));
  // References from an office that has ended since are stale.
  if (FGeneration != Office().Generation()) {
    throw ExceptionDetail(Msg(strrs_TableurNonConnecte) + ": " + kOfficeTermine);
  }
  return FWorkbook;
}

const Reference<css::sheet::XSpreadsheet>& TzrTableurXL::WorksheetChecked() {
  WorkbookChecked();
  // FWorksheet may be empty while the workbook is connected, for instance after its sheet was
  // removed by SupprimerSheetSauvegardeTableur. The sheet active in the office is then adopted and
  // kept as the current one.
  if (!FWorksheet.is()) FWorksheet = FeuilleActive();
  return FWorksheet;
}

Reference<css::sheet::XSpreadsheet> TzrTableurXL::FeuilleActive() {
  Reference<css::frame::XModel> modele(WorkbookChecked(), UNO_QUERY_THROW);
  Reference<css::sheet::XSpreadsheetView> vue(modele->getCurrentController(), UNO_QUERY);
  if (vue.is()) {
    Reference<css::sheet::XSpreadsheet> active = vue->getActiveSheet();
    if (active.is()) return active;
  }
  // Without a spreadsheet view, or without an active sheet, the first sheet of the workbook is
  // used.
  return FeuilleA(FWorkbook, 0);
}

void TzrTableurXL::Activer(const Reference<css::sheet::XSpreadsheet>& aFeuille) {
  Reference<css::frame::XModel> modele(WorkbookChecked(), UNO_QUERY_THROW);
  // Here the view is compulsory and its absence throws, whereas FeuilleActive has a sheet to fall
  // back on.
  Reference<css::sheet::XSpreadsheetView> vue(modele->getCurrentController(), UNO_QUERY_THROW);
  vue->setActiveSheet(aFeuille);
}

Reference<css::sheet::XSpreadsheet> TzrTableurXL::FeuilleDe(TzrFeuille* aFeuille) const {
  // The cast gives null for a null pointer as well as for a sheet of another driver, so both end
  // in the same error.
  auto* feuille = dynamic_cast<TzrFeuilleXL*>(aFeuille);
  if (!feuille || !feuille->FeuilleXL().is()) Erreur(Msg(strrs_FeuilleIntrouvable, std::string()));
  return feuille->FeuilleXL();
}

// Checks that the range belongs to this driver, has at least one area and is tied to a sheet.
// Callers rely on this when they take Zones().front() without a test.
TzrRangeXL& TzrTableurXL::RangeDe(TzrRange* aRange) const {
  auto* range = dynamic_cast<TzrRangeXL*>(aRange);
  if (!range) Erreur(Msg(strrs_RangeAutreTableur));
  if (range->Zones().empty() || !range->Feuille().is()) Erreur(Msg(strrs_RangeNonSelectionnee, "TzrRangeXL"));
  return *range;
}

// ---- Version tests ----------------------------------------------------------------------------

bool TzrTableurXL::ClassIsExcel2003OuSuperieur(const std::string& aVersion) {
  // Takes the text before the first point as the major version: "16.0" gives 16. Without a point,
  // find returns npos and the whole text is used.
  return StrToInt(aVersion.substr(0, aVersion.find('.'))) >= 11;
}

bool TzrTableurXL::ClassIsExcel2002OuInferieur(const std::string& aVersion) {
  return StrToInt(aVersion.substr(0, aVersion.find('.'))) <= 10;
}

namespace {
// Reads the first two characters, so "12.0" gives 12. When they are no number the result is empty,
// and the three tests below answer false instead of failing.
std::optional<int> DeuxPremiers(const std::string& aVersion) { return TryStrToInt(aVersion.substr(0, 2)); }
}  // namespace

bool TzrTableurXL::ClassIsExcel2007OuSuperieur(const std::string& aVersion) {
  auto v = DeuxPremiers(aVersion);
  return v && *v >= 12;
}

bool TzrTableurXL::ClassIsExcel2010OuSuperieur(const std::string& aVersion) {
  auto v = DeuxPremiers(aVersion);
  return v && *v >= 14;
}

bool TzrTableurXL::ClassIsExcel2016OuSuperieur(const std::string& aVersion) {
  auto v = DeuxPremiers(aVersion);
  return v && *v >= 16;
}

bool TzrTableurXL::IsExcel2007OuSuperieur() { return ClassIsExcel2007OuSuperieur(FxlVersion); }
bool TzrTableurXL::IsExcel2010OuSuperieur() { return ClassIsExcel2010OuSuperieur(FxlVersion); }
bool TzrTableurXL::IsExcel2003OuSuperieur() { return ClassIsExcel2003OuSuperieur(FxlVersion); }
bool TzrTableurXL::IsExcel2002OuInferieur() { return ClassIsExcel2002OuInferieur(FxlVersion); }

// ---- Connection -------------------------------------------------------------------------------

Reference<css::sheet::XSpreadsheetDocument> TzrTableurXL::Ouvrir(const std::string& aFichier, bool aIsLectureSeule) {
  // The order matters: an already open document is returned first, then access and lock are
  // checked, and loading comes last. The checks before loading exist to give the user a precise
  // reason, which the office's own null result would not carry.
  const rtl::OUString url = UrlFichier(aFichier);
  // A workbook already open in the office is the one a connection reaches.
  Reference<css::container::XEnumerationAccess> composants(FxlApplication->getComponents(), UNO_QUERY_THROW);
  Reference<css::container::XEnumeration> liste = composants->createEnumeration();
  while (liste.is() && liste->hasMoreElements()) {
    Reference<css::frame::XModel> modele(liste->nextElement(), UNO_QUERY);
    // Compares URLs, so the path must lead to the same URL text as the one the office keeps. The
    // document is returned as it was opened, whatever aIsLectureSeule asks.
    if (modele.is() && modele->getURL() == url) {
      Reference<css::sheet::XSpreadsheetDocument> document(modele, UNO_QUERY);
      if (document.is()) return document;
    }
  }
  if (::access(aFichier.c_str(), R_OK) != 0) {
    throw ExceptionDetail(Msg(strrs_ClasseurIllisible, aFichier), std::strerror(errno));
  }
  // A workbook in use by another live office opens no document at all: name the holder. A lock
  // left by one of our own offices that has ended is stale and removed.
  if (auto verrou = LireVerrou(aFichier)) {
    if (IsProfilTermine(verrou->Profil)) {
      std::error_code ignore;
      // Removal errors are ignored; loading is tried in either case. A lock of a live holder stops
      // a normal opening, with the holder's name in the message, but does not stop a read-only
      // one.
      std::filesystem::remove(verrou->Fichier, ignore);
    } else if (!aIsLectureSeule) {
      throw ExceptionDetail(Msg(strrs_ClasseurVerrouille, aFichier, verrou->Utilisateur), verrou->Fichier.string());
    }
  }
  Reference<css::frame::XComponentLoader> chargeur(FxlApplication, UNO_QUERY_THROW);
  // Loaded visible (in a headless office): frozen panes survive only there.
  Sequence<css::beans::PropertyValue> arguments = Suite(std::vector{Propriete("Hidden", Any(false)),
                                                Propriete("ReadOnly", Any(aIsLectureSeule)),
                                                Propriete("MacroExecutionMode", Any(sal_Int16(0)))});
  // Macro execution mode 0 is the office's "never execute", so macros in the workbook do not run
  // on loading. "_blank" opens the document in a frame of its own and does not replace one already
  // loaded.
  Reference<css::lang::XComponent> composant = chargeur->loadComponentFromURL(url, "_blank", 0, arguments);
  Reference<css::sheet::XSpreadsheetDocument> document(composant, UNO_QUERY);
  if (!document.is()) {
    if (composant.is()) {
      Reference<css::util::XCloseable> fermer(composant, UNO_QUERY);
      // The office may load the file as another kind of document. It is closed here, since
      // otherwise it would stay open in the process with nobody holding it.
      if (fermer.is()) fermer->close(true);
    }
    throw ExceptionDetail(Msg(strrs_ClasseurIllisible, aFichier), "the office opened no workbook");
  }
  return document;
}

// Connects the driver to the office and to a workbook: the file named, else the office's current
// document, else any open workbook, else a new one with a single sheet. A live connection is kept
// as it is. Any error in between clears all three references, so the driver is either fully
// connected or not at all.
void TzrTableurXL::Connecter(bool aIsNewInstance, const std::string& aFichier, bool aIsLectureSeule, int aTemporisation) {
  if (!TzrReport::ClassGetIsConnecterTableur()) return;
  Journaliser("Début de connexion à Excel");
  // References from an office that has since ended are dropped first; otherwise the next test
  // would take the dead connection for a live one and skip connecting.
  if (FxlApplication.is() && FGeneration != Office().Generation()) {
    // The office has ended since: start over.
    FxlApplication.clear();
    FWorkbook.clear();
    FWorksheet.clear();
  }
  if (!FxlApplication.is()) {
    const TProduitType produit = GetProduitType();
    // The builder and the viewer do not start an office by themselves: they need a request for a
    // new instance, a file, or an office already running. Failing that, the user is asked to open
    // one and the method returns unconnected. Other products start it in any case.
    bool isLancer = aIsNewInstance || (produit != pBuilder && produit != pViewer) || !aFichier.empty() ||
                    Office().IsDemarre();
    if (!isLancer) {
      MontrerMessage(Msg(strrs_VeuillezOuvrirXLAvantBuilder, NomProduit(produit, GetTypeTableur())), mtInformation,
                     Boutons({mbOK}));
      return;
    }
    try {
      try {
        FxlApplication = Office().Desktop();
        // Taken right after Desktop(), which may have started the process, so that the number
        // belongs to the references obtained from here on.
        FGeneration = Office().Generation();
      } catch (const ExceptionDetail& e) {
        std::string texte = e.Message() + (e.Detail().empty() ? "" : ": " + e.Detail());
        MontrerInformation("Erreur à la connexion d'Excel" + kCRLF + texte, false);
        Journaliser("Erreur à la connexion d'Excel" + kCRLF + texte);
        throw ExceptionDetail(Msg(strrs_ImpSeConnecterAXL), texte);
      }
      if (FxlVersion.empty()) {
        FxlVersion = kVersionFichier;
        Journaliser("Office: " + Office().VersionOffice());
      }
      if (!aFichier.empty()) {
        std::error_code ignore;
        // A missing file is reported as such before the office is involved, and not as an
        // unreadable one.
        if (!std::filesystem::is_regular_file(aFichier, ignore)) Erreur(Msg(strrs_ClasseurIntrouvable, aFichier));
        FWorkbook = Office().Appel(Msg(strrs_ClasseurIllisible, aFichier),
                                   [&] { return Ouvrir(aFichier, aIsLectureSeule); });
        // Comes after a successful opening, because what it reads is kept for the workbook now in
        // FWorkbook.
        LireExtrasFichier(aFichier);
      } else {
        FWorkbook = Office().Appel(Msg(strrs_ImpSeConnecterAXL), [&]() -> Reference<css::sheet::XSpreadsheetDocument> {
          Reference<css::frame::XModel> courant(FxlApplication->getCurrentComponent(), UNO_QUERY);
          Reference<css::sheet::XSpreadsheetDocument> document(courant, UNO_QUERY);
          if (!document.is()) {
            Reference<css::container::XEnumerationAccess> composants(FxlApplication->getComponents(), UNO_QUERY_THROW);
            Reference<css::container::XEnumeration> liste = composants->createEnumeration();
            while (!document.is() && liste.is() && liste->hasMoreElements()) {
              // UNO_QUERY leaves the reference empty for components that are no workbook, and the
              // loop goes on to the next one.
              document.set(liste->nextElement(), UNO_QUERY);
            }
          }
          if (!document.is()) {
            Reference<css::frame::XComponentLoader> chargeur(FxlApplication, UNO_QUERY_THROW);
            Sequence<css::beans::PropertyValue> arguments = Suite(std::vector{Propriete("Hidden", Any(false))});
            document.set(chargeur->loadComponentFromURL("private:factory/scalc", "_blank", 0, arguments), UNO_QUERY);
            if (!document.is()) throw ExceptionDetail(Msg(strrs_ImpSeConnecterAXL), "the office made no workbook");
            // Only the first sheet, as a new workbook of one sheet.
            Reference<css::sheet::XSpreadsheets> feuilles = document->getSheets();
            Reference<css::container::XIndexAccess> index(feuilles, UNO_QUERY_THROW);
            while (index->getCount() > 1) feuilles->removeByName(VersOffice(NomDe(FeuilleA(document, 1))));
            // Marks a workbook made here by the messenger products, so that Deconnecter closes it.
            // For other products, and for a workbook that was already open, the document stays
            // open.
            FIsNouveauWorkbookAFermer = produit == pMessenger || produit == pMessengerRun || produit == pMessengerRunWin;
          }
          return document;
        });
      }
      // Gives the office time to settle before the first access to the sheet. The value is in
      // milliseconds, and zero or less means no wait.
      if (aTemporisation > 0) std::this_thread::sleep_for(std::chrono::milliseconds(aTemporisation));
      Office().Appel(Msg(strrs_ExecutionImpossiblePasConnexionXL), [&] {
        // Sets the current sheet and tries it out at once. A workbook that opens but cannot be
        // worked on then fails here, under the connection message, and not in the middle of a
        // report.
        FWorksheet = FeuilleActive();
        if (!FWorksheet.is()) throw ExceptionDetail(Msg(strrs_ExecutionImpossiblePasConnexionXL));
        // Probe the sheet: its comments must be readable.
        Reference<css::sheet::XSheetAnnotationsSupplier> notes(FWorksheet, UNO_QUERY_THROW);
        Reference<css::container::XIndexAccess> liste(notes->getAnnotations(), UNO_QUERY_THROW);
        (void)liste->getCount();
        Activer(FWorksheet);
      });
    } catch (...) {
      FxlApplication.clear();
      FWorkbook.clear();
      FWorksheet.clear();
      throw;
    }
  }
  // Repairs the setting after a run that ended while frozen: the mark left in the registry is used
  // up here. Without a mark nothing changes.
  if (FxlApplication.is() && IsExcel2003OuSuperieur()) TzrReportXP::ClassActiverAutoRecover(this);
  Journaliser("Fin de connexion à Excel");
}

void TzrTableurXL::Deconnecter() {
  Journaliser("Début de déconnexion à Excel");
  if (FxlApplication.is()) {
    // The generation test keeps the close away from a workbook whose office has ended. Workbooks
    // that were not made by Connecter are let go and not closed.
    if (FIsNouveauWorkbookAFermer && FWorkbook.is() && FGeneration == Office().Generation()) {
      try {
        Reference<css::util::XCloseable> fermer(FWorkbook, UNO_QUERY);
        if (fermer.is()) fermer->close(true);
      } catch (const css::uno::Exception&) {
        // A failure during the close is not passed on; the process object is told to take note
        // that the office may have ended.
        Office().ConstaterFin();
      }
    }
  }
  FIsNouveauWorkbookAFermer = false;
  FxlApplication.clear();
  FWorkbook.clear();
  FWorksheet.clear();
  Journaliser("Fin de déconnexion à Excel");
}

void TzrTableurXL::SupprimerSheetSauvegardeTableur() {
  WorkbookChecked();
  Office().Appel("SupprimerSheetSauvegarde", [&] {
    auto feuilles = Feuilles(FWorkbook);
    // Goes from the last sheet down, because each removal moves the following sheets one index to
    // the left. Counting upwards would skip a sheet after each one removed.
    for (sal_Int32 i = feuilles->getCount() - 1; i >= 0; --i) {
      Reference<css::sheet::XSpreadsheet> feuille = FeuilleA(FWorkbook, i);
      std::string nom = NomDe(feuille);
      if (!IsSauvegarde(FWorkbook, feuille)) continue;
      // A workbook whose structure is protected keeps its sheets: the office's interface would
      // delete them regardless.
      Reference<css::util::XProtectable> protection(FWorkbook, UNO_QUERY);
      if (protection.is() && protection->isProtected()) {
        throw ExceptionDetail(Msg(strrs_ErreurClasseurProtege), nom);
      }
      // The workbook's names that refer to the sheet go with it.
      auto noms = NomsDe(FWorkbook);
      const Sequence<rtl::OUString> liste = noms->getElementNames();
      for (const auto& n : liste) {
        Reference<css::sheet::XCellRangeReferrer> referent(noms->getByName(n), UNO_QUERY);
        if (!referent.is()) continue;
        Reference<css::sheet::XCellRangeAddressable> adresse(referent->getReferredCells(), UNO_QUERY);
        if (adresse.is() && adresse->getRangeAddress().Sheet == i) noms->removeByName(n);
      }
      try {
        FWorkbook->getSheets()->removeByName(VersOffice(nom));
      } catch (const css::uno::Exception& e) {
        throw ExceptionDetail(Msg(strrs_ErreurClasseurProtege), DepuisOffice(e.Message));
      }
      // The current sheet has just been deleted; emptying the reference makes WorksheetChecked
      // take the active one at the next use.
      if (FWorksheet.get() == feuille.get()) FWorksheet.clear();
      {
        TExtrasClasseur extras = ExtrasClasseur(FWorkbook);
        // The workbook keeps two further records by sheet name, its extras and its backup entries.
        // Both are cleared after the removal has succeeded, so a refused removal leaves them in
        // step with the sheets.
        RetirerFeuilleExtras(extras, nom);
        DefinirExtrasClasseur(FWorkbook, std::move(extras));
      }
      auto restantes = EntreesSauvegarde(FWorkbook);
      std::erase_if(restantes, [&](const EntreeSauvegarde& e) { return IsMemeNomFeuille(e.Nom, nom); });
      DefinirEntreesSauvegarde(FWorkbook, restantes);
    }
  });
}

// ---- Freezing ---------------------------------------------------------------------------------

void TzrTableurXL::Figer() {
  // Without a connection there is nothing to freeze, and the call is ignored. A connection to an
  // office that has ended does throw, in WorkbookChecked.
  if (!FxlApplication.is() || !FWorkbook.is()) return;
  WorkbookChecked();
  Office().Appel("Figer", [&] {
    Reference<css::sheet::XCalculatable> calcul(FWorkbook, UNO_QUERY_THROW);
    // The state of the first freeze is what the thaw restores, even after an interrupted run.
    if (auto cle = CleParametres(); cle && !cle->ValueExists(kValeurCalcul)) {
      // Kept in the registry and not in the object, so that it outlives a program that stops
      // before the thaw. Automatic calculation is stored as "-4105" and manual as "-4135".
      cle->WriteString(kValeurCalcul, std::to_string(calcul->isAutomaticCalculationEnabled() ? kCalculAutomatique
                                                                                             : kCalculManuel));
    }
    calcul->enableAutomaticCalculation(false);
    if (IsExcel2003OuSuperieur()) TzrReportXP::ClassDesactiverAutoRecover(this);
    Reference<css::frame::XModel> modele(FWorkbook, UNO_QUERY_THROW);
    // The office counts these locks. Locking only when none is held keeps repeated freezes from
    // piling them up.
    if (!modele->hasControllersLocked()) modele->lockControllers();
    Reference<css::document::XActionLockable> verrou(FWorkbook, UNO_QUERY);
    // FIsActionLock plays the same part for the action lock: a second freeze does not add another
    // one.
    if (verrou.is() && !FIsActionLock) {
      verrou->addActionLock();
      FIsActionLock = true;
    }
  });
}

// Undoes Figer and can be called when nothing is frozen: without a stored mode, calculation stays
// as it is, and the lock loops end at once. With no connection, or an office that has ended, it
// returns in silence, which FermerFichier relies on.
void TzrTableurXL::Defiger() {
  if (!FxlApplication.is() || !FWorkbook.is() || FGeneration != Office().Generation()) return;
  Office().Appel("Defiger", [&] {
    Reference<css::sheet::XCalculatable> calcul(FWorkbook, UNO_QUERY_THROW);
    if (auto cle = CleParametres(); cle && cle->ValueExists(kValeurCalcul)) {
      auto mode = TryStrToInt(cle->ReadString(kValeurCalcul));
      // Only a stored "-4135" switches to manual. Any other content, and a text that is no number,
      // turns automatic calculation on.
      calcul->enableAutomaticCalculation(!mode || *mode != kCalculManuel);
      // Deleted after the mode has been set, so that an error above leaves the value for another
      // try. With it gone, the next freeze records a fresh state.
      cle->DeleteValue(kValeurCalcul);
    }
    Reference<css::frame::XModel> modele(FWorkbook, UNO_QUERY_THROW);
    while (modele->hasControllersLocked()) modele->unlockControllers();
    Reference<css::document::XActionLockable> verrou(FWorkbook, UNO_QUERY);
    if (verrou.is()) {
      while (verrou->isActionLocked()) verrou->removeActionLock();
    }
    // The loops above remove every lock they find, also those of an earlier run that this object
    // knows nothing of; the flag is brought into line with that.
    FIsActionLock = false;
  });
  if (IsExcel2003OuSuperieur()) TzrReportXP::ClassActiverAutoRecover(this);
}

// Asks the document itself and not FIsActionLock, so a freeze left by another driver object on the
// same workbook is seen too.
bool TzrTableurXL::IsFiged() {
  if (!FxlApplication.is() || !FWorkbook.is() || FGeneration != Office().Generation()) return false;
  return Office().Appel("IsFiged", [&] {
    Reference<css::frame::XModel> modele(FWorkbook, UNO_QUERY_THROW);
    return static_cast<bool>(modele->hasControllersLocked());
  });
}

void TzrTableurXL::SetOnAppClose() {}

void TzrTableurXL::CreerMasqueAffichageOOo(const std::string&) {}

void TzrTableurXL::ForcerCalcul() {
  WorkbookChecked();
  Office().Appel("ForcerCalcul", [&] {
    Reference<css::sheet::XCalculatable> calcul(FWorkbook, UNO_QUERY_THROW);
    calcul->calculateAll();
  });
}

// ---- Saving and closing -----------------------------------------------------------------------

TzrTableurXL::FormatFichier TzrTableurXL::ClassFormatFichier(const std::string& aFichier,
                                                             TFormatExportType aFormatExport,
                                                             const std::string& aVersion) {
  switch (aFormatExport) {
    case eTableur: {
      // Versions before 2007 get the old binary format whatever the extension says. From 2007 on
      // the extension decides, in any case: "Ventes.XLSX" becomes ".xlsx" and gives 51, while an
      // unknown extension falls back to 56.
      if (!ClassIsExcel2007OuSuperieur(aVersion)) return {-4143, "MS Excel 97"};
      std::string extension = Minuscules(std::filesystem::path(aFichier).extension().string());
      if (extension == ".xlsx") return {51, "Calc MS Excel 2007 XML"};
      if (extension == ".xlsm") return {52, "Calc MS Excel 2007 VBA XML"};
      if (extension == ".xlsb") return {50, ""};
      return {56, "MS Excel 97"};
    }
    case eHTML: return {44, "HTML (StarCalc)"};
    case eCSV: return {6, "Text - txt - csv (StarCalc)"};
    // The same filter as for HTML; SauverClasseur packs the page and its pictures into one file
    // afterwards.
    case eMHT: return {45, "HTML (StarCalc)"};
    case ePDF: return {57, "calc_pdf_Export"};
    case eSansExtension:
    default: return {0, ""};
  }
}

// Writes the workbook with one filter. It calls the office directly, so it has to run inside
// Office().Appel, as both calls in SauverClasseur do.
void TzrTableurXL::Stocker(const std::string& aFichier, const std::string& aFiltre) {
  Reference<css::frame::XStorable> stockage(WorkbookChecked(), UNO_QUERY_THROW);
  Sequence<css::beans::PropertyValue> arguments = Suite(std::vector{Propriete("FilterName", Any(VersOffice(aFiltre))),
                                                Propriete("Overwrite", Any(true))});
  if (aFiltre == "Text - txt - csv (StarCalc)") {
    // Comma, double quote, UTF-8, first line 1, texts quoted only where needed.
    arguments = Suite(std::vector{Propriete("FilterName", Any(VersOffice(aFiltre))), Propriete("Overwrite", Any(true)),
                 Propriete("FilterOptions", Any(rtl::OUString("44,34,76,1,,0,false")))});
  }
  // Decides between two kinds of saving. storeAsURL makes the file the document's own location, to
  // which a later Sauver writes; storeToURL writes a copy and leaves the location alone, which is
  // what an export to PDF, CSV or HTML needs.
  const bool isClasseur = aFiltre.rfind("Calc MS Excel", 0) == 0 || aFiltre == "MS Excel 97";
  // A workbook format makes the workbook that file; exports leave it as it is.
  if (isClasseur) stockage->storeAsURL(UrlFichier(aFichier), arguments);
  else stockage->storeToURL(UrlFichier(aFichier), arguments);
  // What the office cannot hold goes into the saved file (excel/PaquetXlsx.h).
  if (aFiltre == "Calc MS Excel 2007 XML") CompleterFichier(aFichier, isClasseur);
}

// Checks that a filter exists before touching the disk, then creates the destination folder, tests
// that it can be written to, and stores. Errors of our own type and of the file system are brought
// under the one saving message, with the cause as detail.
void TzrTableurXL::SauverClasseur(const std::string& aFichier, TFormatExportType aFormatExport) {
  Journaliser("Début de l'enregistrement du classeur");
  WorkbookChecked();
  const FormatFichier format = ClassFormatFichier(aFichier, aFormatExport, FxlVersion);
  if (aFormatExport == eSansExtension) {
    throw ExceptionDetail(Msg(strrs_ErrEnregistrementClasseur, aFichier), Msg(strrs_FormatEnregistrementAbsent, aFichier));
  }
  if (format.Filtre.empty()) {
    throw ExceptionDetail(Msg(strrs_ErrEnregistrementClasseur, aFichier),
                          Msg(strrs_FormatEnregistrementIndisponible, std::to_string(format.Numero)));
  }
  try {
    std::filesystem::path dossier = std::filesystem::absolute(aFichier).parent_path();
    std::filesystem::create_directories(dossier);
    if (::access(dossier.c_str(), W_OK) != 0) {
      throw ExceptionDetail(Msg(strrs_ErrEnregistrementClasseur, aFichier), dossier.string() + ": " + std::strerror(errno));
    }
    if (aFormatExport == eMHT) {
      // The office's web page with its pictures, packed into one file.
      std::filesystem::path temporaire = dossier / (".vantelo-html-" + std::to_string(::getpid()));
      std::filesystem::create_directories(temporaire);
      // Its destructor removes the temporary folder on every way out of the block, including an
      // exception from the export or the packing.
      struct Nettoyage {
        std::filesystem::path Dossier;
        ~Nettoyage() {
          std::error_code ignore;
          std::filesystem::remove_all(Dossier, ignore);
        }
      } nettoyage{temporaire};
      // The page takes the stem of the destination, so "bilan.mht" is first written as
      // "bilan.html" in the temporary folder.
      std::filesystem::path page = temporaire / (std::filesystem::path(aFichier).stem().string() + ".html");
      Office().Appel(Msg(strrs_ErrEnregistrementClasseur, aFichier), [&] { Stocker(page.string(), format.Filtre); });
      EcrirePageWebUnique(page.string(), aFichier);
    } else {
      Office().Appel(Msg(strrs_ErrEnregistrementClasseur, aFichier), [&] { Stocker(aFichier, format.Filtre); });
    }
  } catch (const ExceptionDetail& e) {
    // A message that already begins with the saving text is passed on unchanged; wrapping it again
    // would repeat the sentence and bury the cause.
    if (e.Message().rfind(Msg(strrs_ErrEnregistrementClasseur, aFichier), 0) == 0) throw;
    throw ExceptionDetail(Msg(strrs_ErrEnregistrementClasseur, aFichier), e.Message() + " " + e.Detail());
  } catch (const std::filesystem::filesystem_error& e) {
    throw ExceptionDetail(Msg(strrs_ErrEnregistrementClasseur, aFichier), e.what());
  }
  Journaliser("Fin de l'enregistrement du classeur");
}

void TzrTableurXL::ExcelExportPDFNatif(const std::string& aClasseurDestination) {
  SauverClasseur(aClasseurDestination, ePDF);
}

// Saves to the document's present location. Without a workbook it does nothing. A workbook that
// has not been saved yet, or is read-only, ends in an exception before anything is written.
void TzrTableurXL::Sauver() {
  if (!FWorkbook.is()) return;
  WorkbookChecked();
  Office().Appel(Msg(strrs_ErrEnregistrementClasseur, NomClasseur()), [&] {
    Reference<css::frame::XStorable> stockage(FWorkbook, UNO_QUERY_THROW);
    if (!stockage->hasLocation()) throw ExceptionDetail(Msg(strrs_ErrEnregistrementClasseur, NomClasseur()));
    if (stockage->isReadonly()) throw ExceptionDetail(Msg(strrs_FichierLectureSeule, NomClasseur()));
    stockage->store();
  });
  // Runs after store(), because it completes the file just written with what the office itself
  // cannot hold. The empty name is passed since the workbook keeps its own location.
  CompleterFichier({}, true);
}

// The order is save, thaw, close. Thawing must come before the close, as it needs the open
// document to restore the calculation mode and release the locks.
void TzrTableurXL::FermerFichier(bool aIsSauver, bool aIsQuitter) {
  if (FWorkbook.is() && aIsSauver) Sauver();
  Defiger();
  // An office that has ended has taken the workbook with it, so there is nothing left to close,
  // and the references are simply cleared below.
  if (FWorkbook.is() && FGeneration == Office().Generation()) {
    Office().Appel("FermerFichier", [&] {
      Reference<css::util::XCloseable> fermer(FWorkbook, UNO_QUERY_THROW);
      fermer->close(true);
    });
    // Needs the reference, so it stands before FWorkbook is cleared at the end.
    OublierExtrasClasseur(FWorkbook);
  }
  if (aIsQuitter && FxlApplication.is()) {
    // Stops the office process that all drivers share, not just this connection; other drivers
    // then find their generation out of date.
    Office().Arreter();
    FxlApplication.clear();
  }
  FWorkbook.clear();
  FWorksheet.clear();
}

void TzrTableurXL::OuvrirEnregistrerSous() {
  WorkbookChecked();
  FileDialogRequest demande;
  demande.caption = "Enregistrer sous";
  demande.nomInitial = NomClasseur();
  demande.filtres = {{"Classeur Excel", "*.xlsx"}};
  demande.extensionDefaut = "xlsx";
  auto fichier = GetUserInteraction()->EnregistrerFichier(demande);
  // A cancelled dialog returns no file, and the workbook is left as it was.
  if (fichier) SauverClasseur(*fichier, eTableur);
}

// ---- Sheets -----------------------------------------------------------------------------------

void TzrTableurXL::ActiverPremiereFeuilleVisible() {
  WorkbookChecked();
  Office().Appel("ActiverPremiereFeuilleVisible", [&] {
    auto feuilles = Feuilles(FWorkbook);
    for (sal_Int32 i = 0; i < feuilles->getCount(); ++i) {
      auto feuille = FeuilleA(FWorkbook, i);
      if (IsVisible(feuille)) {
        Activer(feuille);
        // Leaves the lambda after the first visible sheet. FWorksheet does not change: what is
        // shown and what the driver works on are two separate things.
        return;
      }
    }
  });
}

void TzrTableurXL::ActiverFeuilleEC() {
  Office().Appel("ActiverFeuilleEC", [&] { Activer(WorksheetChecked()); });
}

void TzrTableurXL::ActiverFeuille(TzrRange* aRange) {
  // The range's own sheet is shown; the driver's current sheet stays the same.
  TzrRangeXL& range = RangeDe(aRange);
  WorkbookChecked();
  Office().Appel("ActiverFeuille", [&] { Activer(range.Feuille()); });
}

void TzrTableurXL::ActiverFeuille(TzrFeuille* aFeuille) {
  auto feuille = FeuilleDe(aFeuille);
  WorkbookChecked();
  Office().Appel("ActiverFeuille", [&] { Activer(feuille); });
}

void TzrTableurXL::SelectionnerCellule(const std::string& aCellule) {
  // Parsed before the office is called, so a wrong address is reported without moving the display.
  auto rectangle = LireAdresseRectangle(aCellule);
  if (!rectangle) Erreur(Msg(strrs_AdresseCelluleInvalide, aCellule));
  Office().Appel("SelectionnerCellule " + aCellule, [&] {
    // Comes first for two reasons: the sheet must be the active one for the selection to show on
    // it, and WorksheetChecked fills FWorksheet, which is used directly below.
    Activer(WorksheetChecked());
    Reference<css::frame::XModel> modele(FWorkbook, UNO_QUERY_THROW);
    Reference<css::view::XSelectionSupplier> selection(modele->getCurrentController(), UNO_QUERY_THROW);
    selection->select(Any(CelluleOuZone(FWorksheet, *rectangle)));
  });
}

// Gives a workbook name to the range, replacing a name that differs only in case. RangeDe ensures
// at least one area, on which the first line of the rectangle's computation depends.
void TzrTableurXL::CreerZone(TzrRange* aRange, const std::string& aNomZone) {
  TzrRangeXL& range = RangeDe(aRange);
  if (!IsNomZoneValide(aNomZone)) Erreur(Msg(strrs_AdresseCelluleInvalide, aNomZone));
  WorkbookChecked();
  Office().Appel("CreerZone " + aNomZone, [&] {
    // A name covers one rectangle: that of the range's areas together.
    TRectangleCellules englobant = range.Zones().front();
    // Areas B2:C3 and E5:E9 give top 2, left B, bottom 9, right E, so the name covers B2:E9,
    // including the cells between them.
    for (const auto& zone : range.Zones()) {
      englobant.LigneHaut = std::min(englobant.LigneHaut, zone.LigneHaut);
      englobant.ColonneGauche = std::min(englobant.ColonneGauche, zone.ColonneGauche);
      englobant.LigneBas = std::max(englobant.LigneBas, zone.LigneBas);
      englobant.ColonneDroite = std::max(englobant.ColonneDroite, zone.ColonneDroite);
    }
    auto noms = NomsDe(FWorkbook);
    rtl::OUString existant = NomExistant(noms, aNomZone);
    // The old name has to go first, since the container refuses to add a name it already holds.
    if (!existant.isEmpty()) noms->removeByName(existant);
    std::string nomFeuille = NomDe(range.Feuille());
    std::string quote;
    // Apostrophes are doubled because the sheet name stands between apostrophes. With the sheet
    // "L'an" the content becomes $'L''an'.$B$2:$E$9.
    for (char c : nomFeuille) {
      if (c == '\'') quote += '\'';
      quote += c;
    }
    std::string contenu = "$'" + quote + "'.$" + LettreColonne(englobant.ColonneGauche) + "$" +
                          std::to_string(englobant.LigneHaut) + ":$" + LettreColonne(englobant.ColonneDroite) + "$" +
                          std::to_string(englobant.LigneBas);
    css::table::CellAddress origine;
    // The content is written with absolute references, so the row and column of the origin, left
    // at zero, do not shift it.
    origine.Sheet = IndexFeuille(range.Feuille());
    noms->addNewByName(VersOffice(aNomZone), VersOffice(contenu), origine, 0);
  });
}

bool TzrTableurXL::HasCelluleActive() {
  // Answers false without a usable connection instead of throwing, so it can be asked before
  // GetCelluleActive.
  if (!FWorkbook.is() || FGeneration != Office().Generation()) return false;
  return Office().Appel("HasCelluleActive", [&] { return FeuilleActive().is(); });
}

namespace {
// The rectangles of the current selection of a workbook's window, on its sheet.
std::vector<TRectangleCellules> Selection(const Reference<css::sheet::XSpreadsheetDocument>& aDocument,
                                          Reference<css::sheet::XSpreadsheet>& aFeuille) {
  Reference<css::frame::XModel> modele(aDocument, UNO_QUERY_THROW);
  Reference<css::sheet::XSpreadsheetView> vue(modele->getCurrentController(), UNO_QUERY_THROW);
  aFeuille = vue->getActiveSheet();
  Reference<css::view::XSelectionSupplier> selection(vue, UNO_QUERY_THROW);
  Any choisi = selection->getSelection();
  std::vector<TRectangleCellules> zones;
  Reference<css::sheet::XCellRangeAddressable> une(choisi, UNO_QUERY);
  // One block of cells answers with a single address, and several blocks with a list. Any other
  // selection, a shape for example, has neither interface, and A1 stands in below, so callers can
  // take the first zone without a test.
  if (une.is()) {
    auto a = une->getRangeAddress();
    zones.push_back({a.StartRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1});
  } else {
    Reference<css::sheet::XSheetCellRangeContainer> plusieurs(choisi, UNO_QUERY);
    if (plusieurs.is()) {
      const auto adresses = plusieurs->getRangeAddresses();
      for (const auto& a : adresses) zones.push_back({a.StartRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1});
    }
  }
  if (zones.empty()) zones.push_back({1, 1, 1, 1});
  return zones;
}
}  // namespace

std::unique_ptr<TzrRange> TzrTableurXL::GetCelluleActive() { return GetCelluleActiveOuSourceGraphique(); }

std::unique_ptr<TzrRange> TzrTableurXL::GetSelection() { return GetSelectionOuSourceGraphique(); }

std::unique_ptr<TzrRange> TzrTableurXL::CelluleActiveDeSelection() {
  WorkbookChecked();
  return Office().Appel("GetCelluleActive", [&] {
    Reference<css::sheet::XSpreadsheet> feuille;
    auto zones = Selection(FWorkbook, feuille);
    if (!feuille.is()) Erreur(Msg(strrs_TableurNonConnecte));
    // The active cell is taken to be the top left cell of the first selected block: for C4:E9 it
    // is C4.
    const auto& z = zones.front();
    return std::make_unique<TzrRangeXL>(FWorkbook, feuille,
                                        std::vector{TRectangleCellules{z.LigneHaut, z.ColonneGauche, z.LigneHaut, z.ColonneGauche}});
  });
}

std::unique_ptr<TzrRange> TzrTableurXL::SelectionDeCellules() {
  WorkbookChecked();
  return Office().Appel("GetSelection", [&] {
    Reference<css::sheet::XSpreadsheet> feuille;
    auto zones = Selection(FWorkbook, feuille);
    if (!feuille.is()) Erreur(Msg(strrs_TableurNonConnecte));
    return std::make_unique<TzrRangeXL>(FWorkbook, feuille, zones);
  });
}

std::unique_ptr<TzrFeuille> TzrTableurXL::GetFeuilleEC() {
  return Office().Appel("GetFeuilleEC", [&] { return std::make_unique<TzrFeuilleXL>(FWorkbook, WorksheetChecked()); });
}

std::unique_ptr<TzrFeuille> TzrTableurXL::GetFeuille(const std::string& aNom) {
  WorkbookChecked();
  return Office().Appel("GetFeuille " + aNom, [&]() -> std::unique_ptr<TzrFeuille> {
    // A missing sheet gives a null pointer and not an exception; the caller has to test for it.
    auto feuille = FeuilleNommee(FWorkbook, aNom);
    if (!feuille.is()) return nullptr;
    return std::make_unique<TzrFeuilleXL>(FWorkbook, feuille);
  });
}

// An existing sheet becomes the current one. Otherwise, depending on aIsCreerSiInexistante, a
// sheet is inserted after the current one, or the current sheet is renamed. The office's display
// does not follow; ActiverFeuilleEC does that.
void TzrTableurXL::SelectionnerFeuille(const std::string& aNomFeuille, bool aIsCreerSiInexistante) {
  WorkbookChecked();
  Office().Appel("SelectionnerFeuille " + aNomFeuille, [&] {
    if (auto feuille = FeuilleNommee(FWorkbook, aNomFeuille); feuille.is()) {
      FWorksheet = feuille;
      return;
    }
    // Tested after the search: a sheet already in the workbook can be reached even when its name
    // would not be accepted for a new one.
    if (!IsNomFeuilleValide(aNomFeuille)) Erreur(Msg(strrs_NomFeuilleInvalide, aNomFeuille));
    if (aIsCreerSiInexistante) {
      sal_Int16 position = static_cast<sal_Int16>(IndexFeuille(WorksheetChecked()) + 1);
      FWorkbook->getSheets()->insertNewByName(VersOffice(aNomFeuille), position);
      FWorksheet = FeuilleA(FWorkbook, position);
    } else {
      Reference<css::container::XNamed> nom(WorksheetChecked(), UNO_QUERY_THROW);
      nom->setName(VersOffice(aNomFeuille));
    }
  });
}

void TzrTableurXL::SelectionnerFeuille(TzrFeuille* aFeuille) { FWorksheet = FeuilleDe(aFeuille); }

// Makes a workbook of one sheet with the given name and turns the driver to it. The workbook
// connected before is not closed here.
void TzrTableurXL::CreerNouveauClasseur(const std::string& aNomFeuille) {
  if (!IsNomFeuilleValide(aNomFeuille)) Erreur(Msg(strrs_NomFeuilleInvalide, aNomFeuille));
  // Starts the office, or takes up the new one after a restart, since this method may be the first
  // one called on the driver.
  if (!FxlApplication.is() || FGeneration != Office().Generation()) {
    FxlApplication = Office().Desktop();
    FGeneration = Office().Generation();
    if (FxlVersion.empty()) FxlVersion = kVersionFichier;
  }
  Office().Appel("CreerNouveauClasseur", [&] {
    Reference<css::frame::XComponentLoader> chargeur(FxlApplication, UNO_QUERY_THROW);
    Sequence<css::beans::PropertyValue> arguments = Suite(std::vector{Propriete("Hidden", Any(false))});
    Reference<css::sheet::XSpreadsheetDocument> document(
        chargeur->loadComponentFromURL("private:factory/scalc", "_blank", 0, arguments), UNO_QUERY);
    if (!document.is()) throw ExceptionDetail(Msg(strrs_ImpSeConnecterAXL), "the office made no workbook");
    auto feuilles = document->getSheets();
    Reference<css::container::XIndexAccess> index(feuilles, UNO_QUERY_THROW);
    while (index->getCount() > 1) feuilles->removeByName(VersOffice(NomDe(FeuilleA(document, 1))));
    Reference<css::container::XNamed> nom(FeuilleA(document, 0), UNO_QUERY_THROW);
    nom->setName(VersOffice(aNomFeuille));
    // Assigned once the document is complete. An error while it is being prepared leaves the
    // driver on the workbook it had.
    FWorkbook = document;
    FWorksheet = FeuilleA(document, 0);
  });
}

// Inserts a sheet after the current one under a program name, then renames it if it can. The sheet
// therefore exists and is current even when the wanted name is blank, taken or invalid; only the
// invalid one is reported to the user.
void TzrTableurXL::CreerNouvelleFeuille(const std::string& aNomFeuille) {
  WorkbookChecked();
  Office().Appel("CreerNouvelleFeuille", [&] {
    auto feuilles = Feuilles(FWorkbook);
    // The program's own name first: "Feuil" and the first free number.
    std::string nouveau;
    for (int n = 1;; ++n) {
      nouveau = "Feuil" + std::to_string(n);
      // Looked up regardless of case, so an existing "FEUIL1" makes the search go on to "Feuil2".
      if (!FeuilleNommee(FWorkbook, nouveau).is()) break;
    }
    sal_Int16 position = static_cast<sal_Int16>(IndexFeuille(WorksheetChecked()) + 1);
    FWorkbook->getSheets()->insertNewByName(VersOffice(nouveau), position);
    FWorksheet = FeuilleA(FWorkbook, position);
    bool isBlanc = aNomFeuille.find_first_not_of(" \t") == std::string::npos;
    if (isBlanc || FeuilleNommee(FWorkbook, aNomFeuille).is()) return;
    if (!IsNomFeuilleValide(aNomFeuille)) {
      MontrerInformation(Msg(strrs_NomFeuilleInvalide, aNomFeuille), false);
      return;
    }
    Reference<css::container::XNamed> nom(FWorksheet, UNO_QUERY_THROW);
    nom->setName(VersOffice(aNomFeuille));
  });
}

void TzrTableurXL::RemplirFeuilleNomList(StringList& aList) {
  aList.Clear();
  WorkbookChecked();
  Office().Appel("RemplirFeuilleNomList", [&] {
    auto feuilles = Feuilles(FWorkbook);
    for (sal_Int32 i = 0; i < feuilles->getCount(); ++i) {
      auto feuille = FeuilleA(FWorkbook, i);
      std::string nom = NomDe(feuille);
      // Hidden sheets are left out, and so is a visible sheet whose name begins with "zr_" in
      // exactly this case.
      if (IsVisible(feuille) && nom.rfind("zr_", 0) != 0) aList.Add(nom);
    }
  });
}

std::string TzrTableurXL::NomClasseur() {
  WorkbookChecked();
  return Office().Appel("NomClasseur", [&] {
    Reference<css::frame::XModel> modele(FWorkbook, UNO_QUERY_THROW);
    std::string url = DepuisOffice(modele->getURL());
    // A workbook that has not been saved has no URL; its window title serves as its name.
    if (url.empty()) {
      Reference<css::frame::XTitle> titre(FWorkbook, UNO_QUERY);
      return titre.is() ? DepuisOffice(titre->getTitle()) : std::string();
    }
    rtl::OUString chemin;
    std::string nom = url.substr(url.find_last_of('/') + 1);
    // The last part of the URL is still percent-encoded: "Mon%20bilan.xlsx" becomes "Mon
    // bilan.xlsx".
    return DepuisOffice(rtl::Uri::decode(VersOffice(nom), rtl_UriDecodeWithCharset, RTL_TEXTENCODING_UTF8));
  });
}

std::string TzrTableurXL::NomFeuilleActive() {
  return Office().Appel("NomFeuilleActive", [&] { return NomDe(WorksheetChecked()); });
}

// ---- Cell-level operations of the report operations ------------------------------------------

int TzrTableurXL::CountFeuille() {
  WorkbookChecked();
  return Office().Appel("CountFeuille", [&] { return static_cast<int>(Feuilles(FWorkbook)->getCount()); });
}

std::unique_ptr<TzrFeuille> TzrTableurXL::GetFeuilleParIndex(int aIndex) {
  // The index counts from 0, as in the office, and runs to CountFeuille() - 1; rows and columns,
  // by contrast, count from 1 throughout the driver.
  WorkbookChecked();
  return Office().Appel("GetFeuilleParIndex", [&] { return std::make_unique<TzrFeuilleXL>(FWorkbook, FeuilleA(FWorkbook, aIndex)); });
}

std::string TzrTableurXL::NomDeFeuille(TzrFeuille* aFeuille) {
  auto feuille = FeuilleDe(aFeuille);
  return Office().Appel("NomDeFeuille", [&] { return NomDe(feuille); });
}

bool TzrTableurXL::IsFeuilleSauvegarde(TzrFeuille* aFeuille) {
  auto feuille = FeuilleDe(aFeuille);
  return Office().Appel("IsFeuilleSauvegarde", [&] { return IsSauvegarde(FWorkbook, feuille); });
}

std::vector<TCelluleFeuille> TzrTableurXL::CellulesCommentaire(TzrFeuille* aFeuille) {
  auto feuille = FeuilleDe(aFeuille);
  return Office().Appel("CellulesCommentaire", [&] {
    std::vector<TCelluleFeuille> cellules;
    Reference<css::sheet::XSheetAnnotationsSupplier> fournisseur(feuille, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> notes(fournisseur->getAnnotations(), UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < notes->getCount(); ++i) {
      Reference<css::sheet::XSheetAnnotation> note(notes->getByIndex(i), UNO_QUERY_THROW);
      auto p = note->getPosition();
      cellules.push_back({p.Row + 1, p.Column + 1});
    }
    // Sorted by row, then by column, so that callers meet the comments in reading order,
    // independent of the order in which the office lists them.
    std::sort(cellules.begin(), cellules.end(), [](const TCelluleFeuille& a, const TCelluleFeuille& b) {
      return a.Ligne != b.Ligne ? a.Ligne < b.Ligne : a.Colonne < b.Colonne;
    });
    return cellules;
  });
}

std::string TzrTableurXL::CommentaireCellule(TzrFeuille* aFeuille, int aLigne, int aColonne) {
  auto feuille = FeuilleDe(aFeuille);
  return Office().Appel("CommentaireCellule", [&] { return LireCommentaire(feuille, aLigne, aColonne); });
}

// Gives the content of a cell as it would be typed: empty, number, text, or the formula in the
// spreadsheet program's syntax. Numbers come unformatted, so neither a date format nor rounding on
// the sheet shows up here.
std::string TzrTableurXL::TexteCellule(TzrFeuille* aFeuille, int aLigne, int aColonne, bool aIsZoneFusion) {
  auto feuille = FeuilleDe(aFeuille);
  return Office().Appel("TexteCellule", [&] {
    if (aIsZoneFusion) {
      Reference<css::sheet::XSheetCellRange> cellule(CelluleOuZone(feuille, {aLigne, aColonne, aLigne, aColonne}),
                                                    UNO_QUERY_THROW);
      Reference<css::sheet::XSheetCellCursor> curseur = feuille->createCursorByRange(cellule);
      if (curseur.is()) {
        // Within a merged area only the top left cell carries the content. For a cell C3 inside
        // the merge B2:D4 the cursor grows to the area, and row and column become 2 and 2.
        curseur->collapseToMergedArea();
        Reference<css::sheet::XCellRangeAddressable> adresse(curseur, UNO_QUERY_THROW);
        auto a = adresse->getRangeAddress();
        aLigne = a.StartRow + 1;
        aColonne = a.StartColumn + 1;
      }
    }
    Reference<css::table::XCell> cellule = feuille->getCellByPosition(aColonne - 1, aLigne - 1);
    switch (cellule->getType()) {
      case css::table::CellContentType_EMPTY: return std::string();
      case css::table::CellContentType_VALUE: {
        char tampon[32];
        // to_chars writes the shortest text that reads back as the same number, and with a point
        // whatever the locale. The point is then replaced by the spreadsheet's separator: 0.5
        // becomes "0,5" where that is a comma.
        auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof(tampon), cellule->getValue());
        std::string texte(tampon, erreur == std::errc() ? fin : tampon);
        const std::string separateur = GetSeparateurDecimalTableur();
        if (auto point = texte.find('.'); point != std::string::npos && separateur != ".") texte.replace(point, 1, separateur);
        return texte;
      }
      case css::table::CellContentType_TEXT: {
        Reference<css::text::XTextRange> texte(cellule, UNO_QUERY_THROW);
        return DepuisOffice(texte->getString());
      }
      default: return FormuleExcel(FWorkbook, feuille, aLigne, aColonne);
    }
  });
}

double TzrTableurXL::NombreCellule(int aLigne, int aColonne) {
  return Office().Appel("NombreCellule", [&] {
    // The office takes the column first and the row second, the reverse of the order used in this
    // driver.
    Reference<css::table::XCell> cellule = WorksheetChecked()->getCellByPosition(aColonne - 1, aLigne - 1);
    const auto genre = cellule->getType();
    // A text cell (or a formula giving a text) reads as 0, as the office's arithmetic has it.
    return genre == css::table::CellContentType_VALUE || genre == css::table::CellContentType_FORMULA
               ? cellule->getValue()
               : 0.0;
  });
}

bool TzrTableurXL::IsTCDPossible() { return true; }

void TzrTableurXL::DessinerJaugeReport(TzrReport& aCopie, TzrRange* aCelluleCommentaire) {
  Jauge(&aCopie, false, aCelluleCommentaire, false);
}

bool TzrTableurXL::IsRectangleVide(const TRectangleCellules& aRectangle) {
  return Office().Appel("IsRectangleVide", [&] {
    // Looks at the current sheet; a caller interested in another one has to set FWorksheet
    // beforehand, as CreerTCD does for its destination. Comments and formats do not make a cell
    // occupied, as far as ContenusValeurs leaves them out.
    Reference<css::sheet::XCellRangesQuery> requete(CelluleOuZone(WorksheetChecked(), aRectangle), UNO_QUERY_THROW);
    // The office answers a single cell's query with cells outside it (measured: H5 answered F5),
    // so only the cells found inside the rectangle count.
    auto pleines = requete->queryContentCells(static_cast<sal_Int16>(ContenusValeurs()));
    for (const auto& a : pleines->getRangeAddresses()) {
      if (TRectangleCellules{a.StartRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1}.Chevauche(aRectangle)) {
        return false;
      }
    }
    return true;
  });
}

// Writes a block in which texts are interpreted as if typed: "12" becomes a number and "=A1" a
// formula. EcrireValeurs is the counterpart that keeps texts as texts. Rows may differ in length;
// the widest one sets the block's width.
void TzrTableurXL::EcrireBloc(int aLigne, int aColonne, const std::vector<std::vector<TValeurTableau>>& aValeurs) {
  if (aValeurs.empty()) return;
  std::size_t largeur = 0;
  for (const auto& ligne : aValeurs) largeur = std::max(largeur, ligne.size());
  if (largeur == 0) return;
  // Sizes are compared as size_t before they are cast to int, so a huge table cannot overflow and
  // pass as a small one.
  if (aValeurs.size() > static_cast<std::size_t>(kNombreLignesFeuille) ||
      largeur > static_cast<std::size_t>(kNombreColonnesFeuille) ||
      !IsRectangleDansFeuille(aLigne, aColonne, static_cast<int>(aValeurs.size()), static_cast<int>(largeur))) {
    Erreur(Msg(strrs_RangeHorsFeuille, aValeurs.size(), largeur, aLigne, aColonne));
  }
  Office().Appel("EcrireBloc", [&] {
    // Texts are read as typed (formulas, numbers), numbers and dates written as numbers: one block
    // of formula texts in the spreadsheet program's syntax.
    Sequence<Sequence<rtl::OUString>> bloc(static_cast<sal_Int32>(aValeurs.size()));
    auto* lignes = bloc.getArray();
    bool isFormule = false;
    for (std::size_t i = 0; i < aValeurs.size(); ++i) {
      // Created at the full width: a shorter row keeps empty strings at its end, because the
      // office accepts just a block of exactly the range's size.
      Sequence<rtl::OUString> ligne(static_cast<sal_Int32>(largeur));
      auto* cellules = ligne.getArray();
      for (std::size_t j = 0; j < aValeurs[i].size(); ++j) {
        const auto& valeur = aValeurs[i][j];
        double nombre = 0;
        if (const auto* texte = std::get_if<std::string>(&valeur)) {
          if (!texte->empty() && texte->front() == '=') isFormule = true;
          cellules[j] = VersOffice(*texte);
          continue;
        }
        if (const auto* n = std::get_if<double>(&valeur)) nombre = *n;
        else nombre = std::get<TDateTableau>(valeur).Valeur;
        char tampon[32];
        auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof(tampon), nombre);
        cellules[j] = VersOffice(std::string(tampon, erreur == std::errc() ? fin : tampon));
      }
      lignes[i] = ligne;
    }
    // Four rows with a widest row of five, written at row 2 and column 3, cover rows 2 to 5 and
    // columns 3 to 7.
    const TRectangleCellules rectangle{aLigne, aColonne, aLigne + static_cast<int>(aValeurs.size()) - 1,
                                       aColonne + static_cast<int>(largeur) - 1};
    auto zone = CelluleOuZone(WorksheetChecked(), rectangle);
    // Read before the write, which takes the comments away, and put back after the last formula.
    // WorksheetChecked on the line above has filled FWorksheet.
    const std::vector<TCommentaireFeuille> notes = NotesDuBloc(FWorksheet, zone, rectangle);
    Reference<css::sheet::XCellRangeFormula> formules(zone, UNO_QUERY_THROW);
    formules->setFormulaArray(bloc);
    CompterAppelsXL(RangeCall::WriteValues, 1);
    if (isFormule) {
      // Formulas in the block are the spreadsheet program's syntax: each goes through its parser.
      for (std::size_t i = 0; i < aValeurs.size(); ++i) {
        for (std::size_t j = 0; j < aValeurs[i].size(); ++j) {
          const auto* texte = std::get_if<std::string>(&aValeurs[i][j]);
          if (texte && !texte->empty() && texte->front() == '=') {
            int l = aLigne + static_cast<int>(i), c = aColonne + static_cast<int>(j);
            // A second pass over the formula cells: the block write has read them with the
            // office's own syntax, and this one replaces that with the spreadsheet program's.
            EcrireSaisie(FWorkbook, FWorksheet, {TRectangleCellules{l, c, l, c}}, *texte);
          }
        }
      }
    }
    RemettreNotes(FWorksheet, notes);
  });
}

// Writes a block without interpreting texts: "12" stays a text. Formulas are set aside while the
// block is built and entered one by one after it, since the block write would store them as plain
// text.
void TzrTableurXL::EcrireValeurs(int aLigne, int aColonne, std::vector<std::vector<TValeurTableau>>& aValeurs) {
  if (aValeurs.empty()) return;
  std::size_t largeur = 0;
  for (const auto& ligne : aValeurs) largeur = std::max(largeur, ligne.size());
  if (largeur == 0) return;
  if (aValeurs.size() > static_cast<std::size_t>(kNombreLignesFeuille) ||
      largeur > static_cast<std::size_t>(kNombreColonnesFeuille) ||
      !IsRectangleDansFeuille(aLigne, aColonne, static_cast<int>(aValeurs.size()), static_cast<int>(largeur))) {
    Erreur(Msg(strrs_RangeHorsFeuille, aValeurs.size(), largeur, aLigne, aColonne));
  }
  Office().Appel("EcrireValeurs", [&] {
    // One block of values: numbers as numbers, texts as texts (nothing parsed), formulas after.
    const TRectangleCellules rectangle{aLigne, aColonne, aLigne + static_cast<int>(aValeurs.size()) - 1,
                                       aColonne + static_cast<int>(largeur) - 1};
    Sequence<Sequence<Any>> bloc(static_cast<sal_Int32>(aValeurs.size()));
    auto* lignes = bloc.getArray();
    std::vector<std::pair<TRectangleCellules, const std::string*>> formules;
    for (std::size_t i = 0; i < aValeurs.size(); ++i) {
      Sequence<Any> ligne(static_cast<sal_Int32>(largeur));
      auto* cellules = ligne.getArray();
      for (std::size_t j = 0; j < aValeurs[i].size(); ++j) {
        const auto& valeur = aValeurs[i][j];
        if (const auto* n = std::get_if<double>(&valeur)) {
          cellules[j] <<= *n;
        } else if (const auto* d = std::get_if<TDateTableau>(&valeur)) {
          cellules[j] <<= d->Valeur;
        } else if (const auto* texte = std::get_if<std::string>(&valeur); texte && !texte->empty()) {
          // A lone "=" is no formula and is written as text.
          if (texte->size() > 1 && texte->front() == '=') {
            const int l = aLigne + static_cast<int>(i), c = aColonne + static_cast<int>(j);
            // Keeps a pointer to the text and no copy. This holds because aValeurs is not changed
            // before the formulas are written further down.
            formules.push_back({{l, c, l, c}, texte});
            cellules[j] <<= rtl::OUString();
          } else {
            // One leading apostrophe is the typed mark for "this is text" and is not part of the
            // content: "'=A1" is written as the text =A1, and "'012" as 012.
            cellules[j] <<= VersOffice(texte->front() == '\'' ? texte->substr(1) : *texte);
          }
        } else {
          cellules[j] <<= rtl::OUString();
        }
      }
      // Fills a short row up to the block's width with empty texts, so that each row has the size
      // the range asks for.
      for (std::size_t j = aValeurs[i].size(); j < largeur; ++j) cellules[j] <<= rtl::OUString();
      lignes[i] = ligne;
    }
    auto zone = CelluleOuZone(WorksheetChecked(), rectangle);
    const std::vector<TCommentaireFeuille> notes = NotesDuBloc(FWorksheet, zone, rectangle);
    Reference<css::sheet::XCellRangeData> donnees(zone, UNO_QUERY_THROW);
    donnees->setDataArray(bloc);
    // Must follow the block write, which has put empty texts in these cells and would wipe out
    // formulas entered earlier.
    for (const auto& [cellule, texte] : formules) EcrireSaisie(FWorkbook, FWorksheet, {cellule}, *texte);
    RemettreNotes(FWorksheet, notes);
    CompterAppelsXL(RangeCall::WriteValues, 1 + formules.size());
  });
}

// A text sets the comment, and no value removes it. An empty string is still a text and takes the
// first way.
void TzrTableurXL::EcrireCommentaire(int aLigne, int aColonne, const std::optional<std::string>& aTexte) {
  if (!IsRectangleDansFeuille(aLigne, aColonne, 1, 1)) Erreur(Msg(strrs_RangeHorsFeuille, 1, 1, aLigne, aColonne));
  Office().Appel("EcrireCommentaire", [&] {
    if (aTexte) PoserCommentaire(WorksheetChecked(), aLigne, aColonne, *aTexte);
    else vantelo::RetirerCommentaire(WorksheetChecked(), aLigne, aColonne);
  });
}

void TzrTableurXL::EffacerCommentaires(const TRectangleCellules& aRectangle) {
  Office().Appel("EffacerCommentaires", [&] {
    Reference<css::sheet::XSheetOperation> operation(CelluleOuZone(WorksheetChecked(), aRectangle), UNO_QUERY_THROW);
    operation->clearContents(css::sheet::CellFlags::ANNOTATION);
  });
}

// Empties a rectangle on the current sheet, with formats, merges and outline levels as asked. The
// two level counts say how many times the rows and the columns are to be ungrouped, as the office
// takes off one level per call.
void TzrTableurXL::EffacerRectangle(const TRectangleCellules& aRectangle, bool aIsFormats, bool aIsFusions,
                                    int aNiveauxLigne, int aNiveauxColonne) {
  Office().Appel("EffacerRectangle", [&] {
    auto feuille = WorksheetChecked();
    auto zone = CelluleOuZone(feuille, aRectangle);
    if (aIsFusions) {
      Reference<css::util::XMergeable> fusion(zone, UNO_QUERY_THROW);
      // Splitting comes first, so that the clearing below works on single cells.
      fusion->merge(false);
    }
    Reference<css::sheet::XSheetOperation> operation(zone, UNO_QUERY_THROW);
    sal_Int32 drapeaux = ContenusValeurs();
    if (aIsFormats) drapeaux |= css::sheet::CellFlags::HARDATTR | css::sheet::CellFlags::STYLES;
    operation->clearContents(drapeaux);
    Reference<css::sheet::XSheetOutline> plan(feuille, UNO_QUERY_THROW);
    const auto adresse = AdresseZone(IndexFeuille(feuille), aRectangle);
    for (int i = 0; i < aNiveauxLigne; ++i) plan->ungroup(adresse, css::table::TableOrientation_ROWS);
    for (int i = 0; i < aNiveauxColonne; ++i) plan->ungroup(adresse, css::table::TableOrientation_COLUMNS);
  });
}

// aNombre carries the direction: above zero inserts before aIndex, below zero removes from aIndex
// on. With aIndex 5 and aNombre -2 for rows, the call is removeByIndex(4, 2), and rows 5 and 6 go.
void TzrTableurXL::InsererSupprimerLignes(bool aIsLigne, int aIndex, int aNombre) {
  if (aNombre == 0) return;
  Office().Appel("InsererSupprimerLignes", [&] {
    Reference<css::table::XColumnRowRange> lignesColonnes(WorksheetChecked(), UNO_QUERY_THROW);
    if (aIsLigne) {
      auto lignes = lignesColonnes->getRows();
      if (aNombre > 0) lignes->insertByIndex(aIndex - 1, aNombre);
      else lignes->removeByIndex(aIndex - 1, -aNombre);
    } else {
      auto colonnes = lignesColonnes->getColumns();
      if (aNombre > 0) colonnes->insertByIndex(aIndex - 1, aNombre);
      else colonnes->removeByIndex(aIndex - 1, -aNombre);
    }
  });
  // Sparklines are followed separately from the office's cells. This runs after the change on the
  // sheet, so a failed insertion or removal does not shift them.
  SuivreLignesSparklines(aIsLigne, aIndex, aNombre);
}

// Finds the sheet and rectangle of a workbook name, regardless of case. It returns false for an
// unknown name and for one that refers to no cells, such as a constant; both output parameters are
// then left untouched.
bool TzrTableurXL::LireZone(const std::string& aNomZone, std::unique_ptr<TzrFeuille>& aFeuille,
                            TRectangleCellules& aRectangle) {
  WorkbookChecked();
  return Office().Appel("LireZone " + aNomZone, [&] {
    auto noms = NomsDe(FWorkbook);
    rtl::OUString nom = NomExistant(noms, aNomZone);
    if (nom.isEmpty()) return false;
    Reference<css::sheet::XCellRangeReferrer> referent(noms->getByName(nom), UNO_QUERY);
    if (!referent.is()) return false;
    Reference<css::sheet::XCellRangeAddressable> adresse(referent->getReferredCells(), UNO_QUERY);
    if (!adresse.is()) return false;
    auto a = adresse->getRangeAddress();
    aFeuille = std::make_unique<TzrFeuilleXL>(FWorkbook, FeuilleA(FWorkbook, a.Sheet));
    aRectangle = {a.StartRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1};
    return true;
  });
}

std::vector<std::string> TzrTableurXL::NomsZones() {
  WorkbookChecked();
  return Office().Appel("NomsZones", [&] {
    std::vector<std::string> noms;
    const Sequence<rtl::OUString> liste = NomsDe(FWorkbook)->getElementNames();
    for (const auto& nom : liste) noms.push_back(DepuisOffice(nom));
    std::sort(noms.begin(), noms.end(), [](const std::string& a, const std::string& b) {
      // Compared in lower case so that "alpha" comes before "Beta"; a plain comparison would put
      // capital letters first.
      return Minuscules(a) < Minuscules(b);
    });
    return noms;
  });
}

void TzrTableurXL::SupprimerZone(const std::string& aNomZone) {
  WorkbookChecked();
  Office().Appel("SupprimerZone " + aNomZone, [&] {
    auto noms = NomsDe(FWorkbook);
    rtl::OUString nom = NomExistant(noms, aNomZone);
    // Removing an unknown name would throw in the office; here it counts as already done.
    if (!nom.isEmpty()) noms->removeByName(nom);
  });
}

// ---- Class objects ----------------------------------------------------------------------------

std::string TzrTableurXLClass::NomClasse() const { return kNomClasse; }

std::unique_ptr<TzrTableur> TzrTableurXLClass::Creer(TzrOwnerFiltre* aReport) const {
  return std::make_unique<TzrTableurXL>(aReport);
}

// Ends the shared office process itself, and with it the workbooks of every driver connected to
// it.
void TzrTableurXLClass::ClassFermerTableur() const { OfficeProcess::Instance().Arreter(); }

std::string TzrTableurXLClass::ClassSyntaxerNomFeuille(const std::string& aNom) const { return SyntaxerNomFeuille(aNom); }

std::string TzrRangeXLClass::NomClasse() const { return "TzrRangeXL"; }

std::unique_ptr<TzrRange> TzrRangeXLClass::Creer() const { return std::make_unique<TzrRangeXL>(); }

void InstallerClassesTableurXL() {
  // Registers the factories through which the rest of the program creates this driver and its
  // ranges, under the type tExcel; they have to be installed before a driver of that type is
  // requested.
  DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
}

}  // namespace vantelo
