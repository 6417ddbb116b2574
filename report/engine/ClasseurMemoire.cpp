/*
 * Simulates a spreadsheet program inside the process: workbooks hold sheets, sheets hold a sparse
 * table of cells, and nothing is drawn or computed. A single application object owns the open
 * workbooks under a mutex; a driver connects to one of them and keeps its own current sheet, which
 * may differ from the sheet the workbook has active. Drivers hand out ranges and sheet handles
 * that refer to the workbook and sheet through weak pointers, so each use first checks that the
 * sheet is still listed. A range must select cells before it can write values, formats or merges
 * into the sheet. Backups are very hidden sheets named with a "zr_" prefix, whose contents can be
 * exchanged with those of their source to undo a change.
 */
#include "report/engine/ClasseurMemoire.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>
#include <typeinfo>

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/TextHelpers.h"
#include "model/objects/Masque.h"
#include "report/definition/Report.h"

namespace vantelo {

namespace {

constexpr const char* kNomClasse = "in-memory workbook";
// DrillUp refuses a row or column already at this level, so the levels it stores run from 1 to 8;
// level 0 is stored as no entry.
constexpr int kNiveauPlanMaximal = 8;

// Being noreturn, it lets callers use a pointer right after the test that rejects null, and lets
// GetRange end on an error without a return.
[[noreturn]] void Erreur(const std::string& aMessage) { throw ExceptionDetail(aMessage); }

MemorySpreadsheetApplication& Application() { return MemorySpreadsheetApplication::Instance(); }

// One edge of a cell under a format call: an outer edge of the area takes the outer thickness, an
// inner one the inner thickness. None leaves the edge alone; an outer edge keeps a heavier line
// already there (only none, thin, or medium under a medium or thick one are replaced), as a
// program keeps the frame of a neighbouring block.
bool EcrireBord(TEpaisseurBordureType& aActuelle, bool aIsExterieur, TEpaisseurBordureType aExterieur,
                TEpaisseurBordureType aInterieur) {
  // With an outer thickness of thick, an existing medium edge is replaced; with thin, the medium
  // edge stays and the result is false. The >= below relies on the enumerators running from light
  // to heavy.
  TEpaisseurBordureType nouvelle = aIsExterieur ? aExterieur : aInterieur;
  if (nouvelle == epbAucune) return false;
  if (aIsExterieur && !(aActuelle == epbAucune || aActuelle == epbFine ||
                        (aActuelle == epbMoyenne && nouvelle >= epbMoyenne))) {
    return false;
  }
  // The result is true even if the edge already had this thickness, so the caller still gives the
  // cell the new colour.
  aActuelle = nouvelle;
  return true;
}

// The looks one call gives its cells, made once per distinct previous look (and case, for a call
// whose change depends on where the cell lies): a million cells formatted alike share one record.
class Retouches {
 public:
  // aChanger runs once per pair of old look and case, so it may depend on nothing else about the
  // cell. Formatting 1,000 unformatted cells under case 0 runs it once and leaves 1,000 pointers
  // to one record.
  template <class Changer>
  void Appliquer(std::shared_ptr<const CellFormat>& aFormat, unsigned aCas, Changer&& aChanger) {
    const CellFormat* ancien = aFormat.get();
    // Neighbouring cells mostly share a look, so the entry used last is tried before hashing.
    // FDerniere itself is tested first, because a null old look is a legitimate value to compare.
    if (FDerniere && FDerniere->Ancienne.get() == ancien && FDerniere->Cas == aCas) {
      aFormat = FDerniere->Nouvelle;
      return;
    }
    auto [it, isNouvelle] = FRetouches.try_emplace(Cle{ancien, aCas});
    Retouche& retouche = it->second;
    if (isNouvelle) {
      // The previous look is held for the whole call: its address stays the key of this entry.
      retouche.Ancienne = aFormat;
      retouche.Cas = aCas;
      // A cell never formatted has a null look and starts from the default one.
      CellFormat format = ancien ? *ancien : CellFormat{};
      aChanger(format);
      retouche.Nouvelle = std::make_shared<const CellFormat>(std::move(format));
    }
    // Elements of an unordered_map keep their address when the table rehashes, so this pointer
    // survives later insertions.
    FDerniere = &retouche;
    aFormat = retouche.Nouvelle;
  }

 private:
  struct Retouche {
    // Owning the old record stops its memory from being reused for a look made during the same
    // call; a new look at the same address would otherwise match this entry by mistake.
    std::shared_ptr<const CellFormat> Ancienne;
    std::shared_ptr<const CellFormat> Nouvelle;
    // Copied from the key so that the quick test on the last entry needs no look-up.
    unsigned Cas = 0;
  };
  using Cle = std::pair<const CellFormat*, unsigned>;
  struct Hachage {
    std::size_t operator()(const Cle& aCle) const {
      // Cases are small numbers, so they are multiplied to spread over the whole word before being
      // mixed into the pointer's hash. Case 0 leaves the pointer's hash as it is.
      return std::hash<const void*>()(aCle.first) ^ (static_cast<std::size_t>(aCle.second) * 0x9E3779B97F4A7C15ull);
    }
  };
  std::unordered_map<Cle, Retouche, Hachage> FRetouches;
  const Retouche* FDerniere = nullptr;
};

// Grows the cell table once before a block of aNombre cells from aPremiere to aDerniere is
// written or formatted. A block whose corner cells are already there (values written over
// formatted cells, or the reverse) adds none: growing for it would move every cell for nothing.
// Small blocks leave growth to the table: reserving just enough each time would rehash it on
// nearly every call.
void PreparerBloc(std::unordered_map<std::uint64_t, MemoryCell>& aCellules, std::int64_t aNombre,
                  std::uint64_t aPremiere, std::uint64_t aDerniere) {
  if (aNombre < 1024) return;
  const std::size_t apres = aCellules.size() + static_cast<std::size_t>(aNombre);
  // The table already has room for the block without a rehash, even if each of its cells is new.
  if (apres <= aCellules.bucket_count() * aCellules.max_load_factor()) return;
  if (aCellules.contains(aPremiere) && aCellules.contains(aDerniere)) return;
  // Growing to at least twice the present size keeps a run of blocks from rehashing each time:
  // with 10,000 cells present and 2,000 to come, room is made for 20,000 rather than 12,000.
  aCellules.reserve(std::max(apres, 2 * aCellules.size()));
}

// A number as the program reads a typed text: the whole text, "." as decimal point.
std::optional<double> LireNombre(std::string_view aTexte) {
  // Spaces at either end make the input a text, so " 12" stays as typed. The empty case comes
  // first because front() and back() need a character.
  if (aTexte.empty() || aTexte.front() == ' ' || aTexte.back() == ' ') return std::nullopt;
  const char* debut = aTexte.data();
  // from_chars accepts a minus sign but not a plus sign, so the plus is stepped over.
  if (*debut == '+') ++debut;
  double valeur = 0;
  auto [fin, erreur] = std::from_chars(debut, aTexte.data() + aTexte.size(), valeur);
  // Both tests are needed: "1,5" parses as 1 but stops at the comma, and "1e999" is out of range.
  // Each is then kept as text.
  if (erreur != std::errc() || fin != aTexte.data() + aTexte.size()) return std::nullopt;
  return valeur;
}

// Whether a text may name cells in a workbook: a letter, "_" or "\" first, then letters, digits,
// "_", "." or "\"; not a cell address; at most 255 characters.
bool IsNomZoneValide(std::string_view aNom) {
  // The length is counted in bytes, so an accented letter in UTF-8 counts for more than one.
  if (aNom.empty() || aNom.size() > 255) return false;
  auto premier = static_cast<unsigned char>(aNom.front());
  // Bytes from 0x80 up belong to multi-byte UTF-8 characters and are let through, here and in the
  // loop. The unsigned char conversion is required by isalpha, whose behaviour is undefined for
  // negative values.
  if (!(std::isalpha(premier) || premier == '_' || premier == '\\' || premier >= 0x80)) return false;
  for (char c : aNom) {
    auto u = static_cast<unsigned char>(c);
    if (!(std::isalnum(u) || c == '_' || c == '.' || c == '\\' || u >= 0x80)) return false;
  }
  // A name that also reads as an address would never be reached by GetRange, which tries the
  // address first.
  if (LireAdresseRectangle(aNom)) return false;
  // R1C1-style references ("R", "C", "R1C1") are cell references too.
  if (SameTextAscii(aNom, "R") || SameTextAscii(aNom, "C")) return false;
  return true;
}

// Throws unless the name is valid and free in the workbook. Callers run it before they change
// anything, so a refusal leaves the workbook as it was. aExclue is the sheet being renamed, whose
// own present name must not count as taken.
void VerifierNomFeuille(const MemoryWorkbook& aClasseur, const std::string& aNom, const MemorySheet* aExclue) {
  if (!IsNomFeuilleValide(aNom)) Erreur(Msg(strrs_NomFeuilleInvalide, aNom));
  for (std::size_t i = 0; i < aClasseur.SheetCount(); ++i) {
    const auto& feuille = aClasseur.SheetAt(i);
    if (feuille.get() != aExclue && IsMemeNomFeuille(feuille->Name(), aNom)) {
      Erreur(Msg(strrs_NomFeuilleExistant, aNom));
    }
  }
}

// Both conditions matter: a sheet a user named "zr_..." but left visible is not treated as a
// backup, and neither is a very hidden sheet with another name.
bool IsSauvegarde(const MemorySheet& aSheet) {
  return aSheet.Name().size() >= 3 && SameTextAscii(std::string_view(aSheet.Name()).substr(0, 3), "zr_") &&
         aSheet.Visibility() == SheetVisibility::VeryHidden;
}

}  // namespace

// ---- Sheet ------------------------------------------------------------------------------------

const MemoryCell* MemorySheet::Cell(int aRow, int aColumn) const {
  // Null means the cell has no entry at all; an entry may still exist with no value, holding just
  // a format or a comment. The pointer stays good while the table grows, until that cell is
  // erased.
  auto it = FCells.find(Key(aRow, aColumn));
  return it == FCells.end() ? nullptr : &it->second;
}

// Interprets a text as if typed into the cell. The order of the tests decides: "" clears the
// value, "=A1" is a formula, "'007" is the text "007", "12.5" is a number, and the rest is text.
// The cell's format and comment are untouched.
void MemorySheet::WriteInput(int aRow, int aColumn, const std::string& aInput) {
  MemoryCell& cellule = CellForWrite(aRow, aColumn);
  // Cleared for every kind of input, so a value written over a formula does not leave the formula
  // behind.
  cellule.Formula.clear();
  if (aInput.empty()) {
    // The cell entry is kept, or even created, with no value; its format may still matter.
    cellule.Value = std::monostate{};
  } else if (aInput.front() == '=' && aInput.size() > 1) {
    // A lone "=" fails the length test and is stored as text. Formulas are not evaluated, so the
    // value stays empty and TexteCellule shows the formula itself.
    cellule.Formula = aInput;
    cellule.Value = std::monostate{};
  } else if (aInput.front() == '\'') {
    // The apostrophe forces text and is not stored, which is why this test comes before the
    // numeric one.
    cellule.Value = aInput.substr(1);
  } else if (auto nombre = LireNombre(aInput)) {
    cellule.Value = *nombre;
  } else {
    cellule.Value = aInput;
  }
}

void MemorySheet::WriteValue(int aRow, int aColumn, const CellValue& aValue) {
  // Texts take the same path as typed input, so a string "12" becomes the number 12 and "=A1" a
  // formula. Other kinds of value are stored as they come.
  if (const auto* texte = std::get_if<std::string>(&aValue)) {
    WriteInput(aRow, aColumn, *texte);
    return;
  }
  MemoryCell& cellule = CellForWrite(aRow, aColumn);
  cellule.Formula.clear();
  cellule.Value = aValue;
}

void MemorySheet::SetComment(int aRow, int aColumn, std::optional<std::string> aComment) {
  // Passing no comment removes the present one but leaves the cell entry, creating it if it was
  // absent; EffacerCommentaires erases entries left empty.
  CellForWrite(aRow, aColumn).Comment = std::move(aComment);
}

std::vector<std::pair<int, int>> MemorySheet::CommentCells() const {
  std::vector<std::pair<int, int>> cellules;
  for (const auto& [cle, cellule] : FCells) {
    // A key holds the row above its low 16 bits and the column in them: 196610 is 3 * 65536 + 2,
    // hence row 3, column 2.
    if (cellule.Comment) cellules.emplace_back(static_cast<int>(cle >> 16), static_cast<int>(cle & 0xFFFF));
  }
  // The hash table gives no useful order, so the cells are put in order of row, then column. The
  // list is a copy, which lets callers erase cells while walking it.
  std::sort(cellules.begin(), cellules.end());
  return cellules;
}

// At most one merge can hold the cell, because Merger removes the ones its new area overlaps; the
// first match is therefore the answer.
std::optional<TRectangleCellules> MemorySheet::MergeAt(int aRow, int aColumn) const {
  for (const auto& fusion : FMerges) {
    if (fusion.Contient(aRow, aColumn)) return fusion;
  }
  return std::nullopt;
}

int MemorySheet::OutlineLevel(bool aIsRow, int aIndex) const {
  const auto& niveaux = aIsRow ? FRowLevels : FColumnLevels;
  auto it = niveaux.find(aIndex);
  // Only rows and columns that belong to a group have an entry, so absence reads as level 0.
  return it == niveaux.end() ? 0 : it->second;
}

bool MemorySheet::IsHiddenByOutline(bool aIsRow, int aIndex) const {
  // Hiding is derived, not stored: once a direction is collapsed, each of its rows or columns at
  // level 1 or deeper counts as hidden, and clearing the flag shows them again.
  return IsOutlineCollapsed(aIsRow) && OutlineLevel(aIsRow, aIndex) > 0;
}

// ---- Workbook ---------------------------------------------------------------------------------

MemoryWorkbook::MemoryWorkbook(std::string aName, const std::vector<std::string>& aSheetNames)
    : FName(std::move(aName)) {
  // A workbook has at least one sheet from the start, which front() below relies on. A refused or
  // repeated name in the list throws out of the constructor.
  std::vector<std::string> noms = aSheetNames.empty() ? std::vector<std::string>{"Feuil1"} : aSheetNames;
  for (const auto& nom : noms) AddSheet(nom, nullptr);
  FActiveSheet = FSheets.front();
}

// Uses the same comparison as the check made when sheets are added or renamed, so two sheets
// cannot both match.
std::shared_ptr<MemorySheet> MemoryWorkbook::Sheet(std::string_view aName) const {
  for (const auto& feuille : FSheets) {
    if (IsMemeNomFeuille(feuille->Name(), aName)) return feuille;
  }
  return nullptr;
}

// Compares addresses, never names, and counts from 0. The -1 result serves throughout as the test
// for a sheet that was deleted or belongs to another workbook.
int MemoryWorkbook::IndexOf(const MemorySheet* aSheet) const {
  for (std::size_t i = 0; i < FSheets.size(); ++i) {
    if (FSheets[i].get() == aSheet) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<MemorySheet> MemoryWorkbook::AddSheet(const std::string& aName, const MemorySheet* aAfter) {
  VerifierNomFeuille(*this, aName, nullptr);
  auto feuille = std::make_shared<MemorySheet>(aName);
  // Without a neighbour, or with one that is not in this workbook, the sheet goes to the end.
  // Adding a sheet does not make it active.
  int index = aAfter ? IndexOf(aAfter) : -1;
  if (index < 0) FSheets.push_back(feuille);
  else FSheets.insert(FSheets.begin() + index + 1, feuille);
  return feuille;
}

std::string MemoryWorkbook::NewSheetName() const {
  // Takes the first gap: with "Feuil1" and "Feuil3" present the result is "Feuil2". The loop ends
  // because the workbook has finitely many sheets.
  for (int numero = 1;; ++numero) {
    std::string nom = "Feuil" + std::to_string(numero);
    if (!Sheet(nom)) return nom;
  }
}

void MemoryWorkbook::RenameSheet(MemorySheet& aSheet, const std::string& aName) {
  VerifierNomFeuille(*this, aName, &aSheet);
  // Workbook names and handles point to the sheet object rather than its name, so they follow the
  // rename.
  aSheet.FName = aName;
}

void MemoryWorkbook::SetVisibility(MemorySheet& aSheet, SheetVisibility aVisibility) {
  if (aVisibility != SheetVisibility::Visible) {
    // At least one other sheet must be visible before this one is hidden. The test comes before
    // the change, so a refusal alters nothing.
    bool autreVisible = std::any_of(FSheets.begin(), FSheets.end(), [&](const auto& feuille) {
      return feuille.get() != &aSheet && feuille->FVisibility == SheetVisibility::Visible;
    });
    if (!autreVisible) Erreur(Msg(strrs_DerniereFeuilleVisible));
  }
  aSheet.FVisibility = aVisibility;
  if (aVisibility != SheetVisibility::Visible && FActiveSheet.get() == &aSheet) {
    // The active sheet must be visible, so the role passes to the first visible sheet in order;
    // the test above has made sure there is one.
    for (const auto& feuille : FSheets) {
      if (feuille->FVisibility == SheetVisibility::Visible) {
        FActiveSheet = feuille;
        break;
      }
    }
  }
}

std::shared_ptr<MemorySheet> MemoryWorkbook::CopySheet(const MemorySheet& aSheet, const std::string& aName,
                                                       const MemorySheet* aAfter) {
  VerifierNomFeuille(*this, aName, nullptr);
  // Cells, merges and levels are duplicated, while the format records stay shared. They are const
  // and formatting swaps the cell's pointer, so restyling one sheet leaves the other alone.
  // Visibility and recorded source are copied too, and callers set them afterwards.
  auto copie = std::make_shared<MemorySheet>(aSheet);
  copie->FName = aName;
  // With no neighbour given, the copy lands just after its model.
  int index = IndexOf(aAfter ? aAfter : &aSheet);
  FSheets.insert(FSheets.begin() + index + 1, copie);
  return copie;
}

void MemoryWorkbook::DeleteSheet(const MemorySheet& aSheet) {
  int index = IndexOf(&aSheet);
  if (index < 0) return;
  // Names on this sheet go with it, as do names whose sheet no longer exists. This comes before
  // the sheet leaves the list, since that may destroy the object aSheet refers to.
  std::erase_if(FNames, [&](const WorkbookName& nom) {
    auto feuille = nom.Sheet.lock();
    return !feuille || feuille.get() == &aSheet;
  });
  // Worked out before the erase for the same reason: aSheet may not be usable afterwards.
  bool etaitActive = FActiveSheet.get() == &aSheet;
  FSheets.erase(FSheets.begin() + index);
  if (etaitActive) {
    // Unlike hiding, deleting is not refused for the last visible sheet. In that case no sheet is
    // active, which HasCelluleActive reports and CurrentSheet turns into an error.
    FActiveSheet.reset();
    for (const auto& feuille : FSheets) {
      if (feuille->FVisibility == SheetVisibility::Visible) {
        FActiveSheet = feuille;
        break;
      }
    }
  }
}

// A null sheet, one from another workbook and a hidden one are all refused, which keeps the active
// sheet visible and listed.
void MemoryWorkbook::Activate(const std::shared_ptr<MemorySheet>& aSheet) {
  if (!aSheet || IndexOf(aSheet.get()) < 0) Erreur(Msg(strrs_RangeAutreTableur));
  if (aSheet->FVisibility != SheetVisibility::Visible) Erreur(Msg(strrs_FeuilleIntrouvable, aSheet->Name()));
  FActiveSheet = aSheet;
}

void MemoryWorkbook::DefineName(const std::string& aName, const std::shared_ptr<MemorySheet>& aSheet,
                                const TRectangleCellules& aArea) {
  if (!IsNomZoneValide(aName)) Erreur(Msg(strrs_AdresseCelluleInvalide, aName));
  for (auto& nom : FNames) {
    // A name is unique regardless of ASCII case. Redefining "Total" as "TOTAL" replaces the entry
    // where it stands, with the new spelling, sheet and area, so the order of definition is kept.
    if (SameTextAscii(nom.Name, aName)) {
      nom = WorkbookName{aName, aSheet, aArea};
      return;
    }
  }
  FNames.push_back(WorkbookName{aName, aSheet, aArea});
}

std::vector<WorkbookName> MemoryWorkbook::Names() const {
  std::vector<WorkbookName> noms = FNames;
  // Sorted without regard to ASCII case, on a copy; NomsZones gives the names in their order of
  // definition instead.
  std::sort(noms.begin(), noms.end(),
            [](const WorkbookName& a, const WorkbookName& b) { return LowerAscii(a.Name) < LowerAscii(b.Name); });
  return noms;
}

// The pointer refers into the vector of names, so it must not be kept across a call that defines
// or deletes a name or deletes a sheet.
const WorkbookName* MemoryWorkbook::FindName(std::string_view aName) const {
  for (const auto& nom : FNames) {
    if (SameTextAscii(nom.Name, aName)) return &nom;
  }
  return nullptr;
}

// ---- Application ------------------------------------------------------------------------------

MemorySpreadsheetApplication& MemorySpreadsheetApplication::Instance() {
  // Built at first use, and the language makes that construction happen once even if several
  // threads arrive together.
  static MemorySpreadsheetApplication application;
  return application;
}

std::shared_ptr<MemoryWorkbook> MemorySpreadsheetApplication::CreateWorkbook(const std::string& aName,
                                                                             const std::vector<std::string>& aSheets) {
  // Built before the lock is taken and before the list is touched: a refused sheet name throws
  // here and the open workbooks stay as they were.
  auto classeur = std::make_shared<MemoryWorkbook>(aName, aSheets);
  std::lock_guard verrou(FMutex);
  // A new workbook replaces one of exactly the same name. A driver still connected to the old one
  // keeps it alive, but it can no longer be found by name.
  std::erase_if(FWorkbooks, [&](const auto& autre) { return autre->Name() == aName; });
  FWorkbooks.push_back(classeur);
  FActive = classeur;
  return classeur;
}

std::shared_ptr<MemoryWorkbook> MemorySpreadsheetApplication::Workbook(const std::string& aName) const {
  std::lock_guard verrou(FMutex);
  for (const auto& classeur : FWorkbooks) {
    if (classeur->Name() == aName) return classeur;
  }
  return nullptr;
}

std::shared_ptr<MemoryWorkbook> MemorySpreadsheetApplication::ActiveWorkbook() const {
  std::lock_guard verrou(FMutex);
  // The active workbook is held weakly, so the result is null once that workbook has been closed
  // and nobody else holds it.
  return FActive.lock();
}

std::vector<std::shared_ptr<MemoryWorkbook>> MemorySpreadsheetApplication::Workbooks() const {
  std::lock_guard verrou(FMutex);
  // Returns a copy of the list, so the caller can walk it without holding the mutex.
  return FWorkbooks;
}

// Closes each workbook and zeroes the call counts. Drivers that are still connected own a share of
// their workbook and go on seeing it.
void MemorySpreadsheetApplication::Reset() {
  {
    std::lock_guard verrou(FMutex);
    FWorkbooks.clear();
    FActive.reset();
  }
  ResetCounters();
}

std::string MemorySpreadsheetApplication::NewWorkbookName() const {
  for (int numero = 1;; ++numero) {
    std::string nom = "Classeur" + std::to_string(numero);
    if (!Workbook(nom)) return nom;
  }
}

void MemorySpreadsheetApplication::ResetCounters() {
  // Relaxed order is enough because each counter stands alone and orders no other data.
  for (auto& compteur : FCalls) compteur.store(0, std::memory_order_relaxed);
}

// ---- Range ------------------------------------------------------------------------------------

MemoryRange::MemoryRange(std::weak_ptr<MemoryWorkbook> aWorkbook, std::weak_ptr<MemorySheet> aSheet,
                         std::vector<TRectangleCellules> aAreas)
    : FWorkbook(std::move(aWorkbook)), FSheet(std::move(aSheet)), FAreas(std::move(aAreas)) {}

// Gate for the operations that need cells. aOperation only serves to name the refused call in the
// message. Public operations count themselves after this check, so a call on an empty or stale
// range is not counted.
MemorySheet& MemoryRange::SheetChecked(const char* aOperation) const {
  auto feuille = FSheet.lock();
  if (!feuille || FAreas.empty()) Erreur(Msg(strrs_RangeNonSelectionnee, aOperation));
  // The workbook owns the sheet: while the workbook lives, so does the sheet it still lists.
  auto classeur = FWorkbook.lock();
  if (!classeur || classeur->IndexOf(feuille.get()) < 0) Erreur(Msg(strrs_RangeNonSelectionnee, aOperation));
  return *feuille;
}

// Needs no valid selection, so it also works on a range whose sheet is gone. SelectionnerRange can
// fill the range again afterwards.
void MemoryRange::Vider() {
  Application().CountCall(RangeCall::Vider);
  FWorkbook.reset();
  FSheet.reset();
  FAreas.clear();
}

void MemoryRange::SelectionnerRange(TzrTableur* aTableur, int aLigneHaut, int aColonneGauche, int aHauteur,
                                    int aLargeur, bool aIsPremiereSelection) {
  // Scattered cells come in thousands of calls: the exact class is checked before the general cast.
  MemorySpreadsheet* tableur = nullptr;
  if (aTableur) {
    tableur = typeid(*aTableur) == typeid(MemorySpreadsheet) ? static_cast<MemorySpreadsheet*>(aTableur)
                                                              : dynamic_cast<MemorySpreadsheet*>(aTableur);
  }
  // Covers a null driver as well as one of another kind, since both leave the pointer null.
  if (!tableur) Erreur(Msg(strrs_RangeAutreTableur));
  const auto& feuille = tableur->CurrentSheet();
  if (!IsRectangleDansFeuille(aLigneHaut, aColonneGauche, aHauteur, aLargeur)) {
    Erreur(Msg(strrs_RangeHorsFeuille, aHauteur, aLargeur, aLigneHaut, aColonneGauche));
  }
  Application().CountCall(RangeCall::SelectionnerRange);
  // The stored bounds are inclusive: top row 3, left column 2, height 4 and width 1 give rows 3 to
  // 6 of column 2.
  TRectangleCellules rectangle{aLigneHaut, aColonneGauche, aLigneHaut + aHauteur - 1, aColonneGauche + aLargeur - 1};
  // A union only joins cells of one sheet; a first selection, a range that referred to nothing or
  // one on another sheet starts over.
  bool isAutreFeuille = FSheet.owner_before(feuille) || feuille.owner_before(FSheet);
  // owner_before compares who owns the object without locking, so it still tells sheets apart when
  // the earlier one has been destroyed. A later selection on the same sheet adds an area;
  // overlapping areas are kept as given.
  if (aIsPremiereSelection || FAreas.empty() || isAutreFeuille) {
    FWorkbook = tableur->ConnectedWorkbook();
    FSheet = feuille;
    FAreas.assign(1, rectangle);
  } else {
    FAreas.push_back(rectangle);
  }
}

std::unique_ptr<TzrRangeList> MemoryRange::DecouperRange() {
  SheetChecked("DecouperRange");
  Application().CountCall(RangeCall::DecouperRange);
  auto liste = std::make_unique<TzrRangeList>();
  // Gives a one-cell range per cell, area by area and row by row. A cell lying in two areas comes
  // out twice.
  for (const auto& zone : FAreas) {
    for (int ligne = zone.LigneHaut; ligne <= zone.LigneBas; ++ligne) {
      for (int colonne = zone.ColonneGauche; colonne <= zone.ColonneDroite; ++colonne) {
        liste->Add(std::make_unique<MemoryRange>(FWorkbook, FSheet,
                                                 std::vector{TRectangleCellules{ligne, colonne, ligne, colonne}}));
      }
    }
  }
  return liste;
}

void MemoryRange::Debug_Visualiser() {
  MemorySheet& feuille = SheetChecked("Debug_Visualiser");
  Application().CountCall(RangeCall::Debug_Visualiser);
  // Sets the selection on the sheet without activating it; GetSelection reads the active sheet, so
  // the change shows there only if this is that sheet.
  feuille.FSelection = FAreas;
  feuille.FActiveCell = {FAreas.front().LigneHaut, FAreas.front().ColonneGauche};
}

void MemoryRange::AffecterAlerte2007(TzrTableur*, TAlerte2007Type aAlerte2007, const std::string& aDetail1,
                                     const std::string& aDetail2, int aFormat) {
  MemorySheet& feuille = SheetChecked("AffecterAlerte2007");
  Application().CountCall(RangeCall::AffecterAlerte2007);
  // The condition is recorded with its areas and not evaluated. EffacerRectangle drops the record
  // when formats are cleared over any of its areas.
  feuille.FAlerts2007.push_back(Alert2007Record{FAreas, aAlerte2007, aDetail1, aDetail2, aFormat});
}

void MemoryRange::ApplyFormat(const CellFormat& aFormat, bool aWithNumberFormat, bool aWithBackground,
                              const std::optional<FormatBorders>& aBorders) {
  MemorySheet& feuille = SheetChecked("AffecterFormatALaRange");
  // Find every cell first, in a tight loop whose look-ups overlap, then format them.
  std::int64_t nombre = 0;
  // Cells shared by overlapping areas are counted once per area. That matches the pointer list
  // below, and merely overestimates the growth of the table.
  for (const auto& zone : FAreas) nombre += zone.NombreCellules();
  PreparerBloc(feuille.FCells, nombre, MemorySheet::Key(FAreas.front().LigneHaut, FAreas.front().ColonneGauche),
               MemorySheet::Key(FAreas.back().LigneBas, FAreas.back().ColonneDroite));
  // Pointers taken early stay good while later cells are inserted, because an unordered_map does
  // not move its elements when it grows.
  std::vector<MemoryCell*> cellules;
  cellules.reserve(static_cast<std::size_t>(nombre));
  for (const auto& zone : FAreas) {
    for (int ligne = zone.LigneHaut; ligne <= zone.LigneBas; ++ligne) {
      for (int colonne = zone.ColonneGauche; colonne <= zone.ColonneDroite; ++colonne) {
        MemoryCell* cellule = &feuille.CellForWrite(ligne, colonne);
        // Ask for the cell's format pointer while the look-ups go on.
        __builtin_prefetch(&cellule->Format, 1);
        cellules.push_back(cellule);
      }
    }
  }
  // Where a cell lies decides its borders only: the case is its place on the area's edges.
  enum : unsigned { casHaut = 1, casBas = 2, casGauche = 4, casDroite = 8 };
  Retouches retouches;
  std::size_t index = 0;
  for (const auto& zone : FAreas) {
    for (int ligne = zone.LigneHaut; ligne <= zone.LigneBas; ++ligne) {
      for (int colonne = zone.ColonneGauche; colonne <= zone.ColonneDroite; ++colonne) {
        // Picks pointers up in the order they were stored, so these three loops must stay
        // identical to those above; otherwise a cell would get the borders of another.
        MemoryCell& cellule = *cellules[index++];
        unsigned cas = 0;
        if (aBorders) {
          // In an area of 3 by 3 the centre is case 0, the top-left corner 1 + 4 = 5, and the
          // middle of the right side 8; an area of one cell is case 15. Without borders the case
          // stays 0, so cells with the same old look share one new record.
          cas = (ligne == zone.LigneHaut ? casHaut : 0u) | (ligne == zone.LigneBas ? casBas : 0u) |
                (colonne == zone.ColonneGauche ? casGauche : 0u) | (colonne == zone.ColonneDroite ? casDroite : 0u);
        }
        retouches.Appliquer(cellule.Format, cas, [&](CellFormat& format) {
          // What the call leaves alone is kept.
          const std::optional<TColor> fond = format.Background;
          const std::array<TEpaisseurBordureType, 4> anciennes = format.Borders;
          const TColor couleurBordure = format.BorderColour;
          if (aWithNumberFormat) {
            format = aFormat;
          } else {
            // Set aside before the whole look is overwritten, then put back, so a call that does
            // not handle number formats keeps the cell's own.
            std::string numberFormat = std::move(format.NumberFormat);
            format = aFormat;
            format.NumberFormat = std::move(numberFormat);
          }
          if (!aWithBackground) format.Background = fond;
          // Borders and their colour in aFormat are ignored: they come from aBorders or stay as
          // they were.
          format.Borders = anciennes;
          format.BorderColour = couleurBordure;
          if (aBorders) {
            // An edge on the rim of the area takes the outer thickness for that side. Inside, the
            // edge between two rows is written twice, as the bottom of the upper cell and the top
            // of the lower one, both with the inner thickness.
            bool isEcrite = EcrireBord(format.Borders[edgeTop], (cas & casHaut) != 0, aBorders->Outer[edgeTop],
                                       aBorders->InnerHorizontal);
            isEcrite |= EcrireBord(format.Borders[edgeBottom], (cas & casBas) != 0, aBorders->Outer[edgeBottom],
                                   aBorders->InnerHorizontal);
            isEcrite |= EcrireBord(format.Borders[edgeLeft], (cas & casGauche) != 0, aBorders->Outer[edgeLeft],
                                   aBorders->InnerVertical);
            isEcrite |= EcrireBord(format.Borders[edgeRight], (cas & casDroite) != 0, aBorders->Outer[edgeRight],
                                   aBorders->InnerVertical);
            // A cell has one colour for its four edges, so it changes only if at least one edge
            // was written; a heavier frame left in place on its own keeps its colour.
            if (isEcrite) format.BorderColour = aBorders->Colour;
          }
        });
      }
    }
  }
}

// Puts a thin line around the rim of each area and none between its cells. It overwrites whatever
// thickness is there, without the rule EcrireBord applies, and leaves the border colour alone.
void MemoryRange::AffecterGrilleALaRange() {
  MemorySheet& feuille = SheetChecked("AffecterGrilleALaRange");
  Application().CountCall(RangeCall::AffecterGrilleALaRange);
  Retouches retouches;
  auto bordure = [&](int ligne, int colonne, CellEdge bord) {
    // The edge serves as the case, since the change depends on it. A corner cell passes through
    // twice, the second time starting from the look the first pass gave it.
    retouches.Appliquer(feuille.CellForWrite(ligne, colonne).Format, static_cast<unsigned>(bord),
                        [&](CellFormat& format) { format.Borders[bord] = epbFine; });
  };
  for (const auto& zone : FAreas) {
    for (int colonne = zone.ColonneGauche; colonne <= zone.ColonneDroite; ++colonne) {
      bordure(zone.LigneHaut, colonne, edgeTop);
      bordure(zone.LigneBas, colonne, edgeBottom);
    }
    for (int ligne = zone.LigneHaut; ligne <= zone.LigneBas; ++ligne) {
      bordure(ligne, zone.ColonneGauche, edgeLeft);
      bordure(ligne, zone.ColonneDroite, edgeRight);
    }
  }
}

void MemoryRange::AffecterMasque(TzrTableur*, const TzrMasque& aMasque) {
  MemorySheet& feuille = SheetChecked("AffecterMasque");
  Application().CountCall(RangeCall::AffecterMasque);
  Retouches retouches;
  for (const auto& zone : FAreas) {
    for (int ligne = zone.LigneHaut; ligne <= zone.LigneBas; ++ligne) {
      for (int colonne = zone.ColonneGauche; colonne <= zone.ColonneDroite; ++colonne) {
        // Only the number format changes and position plays no part, so one case is enough; cells
        // that shared a look before share one after.
        retouches.Appliquer(feuille.CellForWrite(ligne, colonne).Format, 0,
                            [&](CellFormat& format) { format.NumberFormat = aMasque.MasqueNatif(); });
      }
    }
  }
}

void MemoryRange::AffecterFormule(const std::string& aFormule, bool) {
  MemorySheet& feuille = SheetChecked("AffecterFormule");
  Application().CountCall(RangeCall::AffecterFormule);
  for (const auto& zone : FAreas) {
    for (int ligne = zone.LigneHaut; ligne <= zone.LigneBas; ++ligne) {
      for (int colonne = zone.ColonneGauche; colonne <= zone.ColonneDroite; ++colonne) {
        // Each cell receives the same text, with no shifting of references from one cell to the
        // next. WriteInput decides what it is, so a text without "=" is stored as a value.
        feuille.WriteInput(ligne, colonne, aFormule);
      }
    }
  }
}

void MemoryRange::Merger(TzrTableur*) {
  MemorySheet& feuille = SheetChecked("Merger");
  // Check every area first, so that a refused merge changes nothing.
  for (const auto& zone : FAreas) {
    for (const auto& fusion : feuille.FMerges) {
      // A merge lying wholly inside the new area is absorbed, and one that sticks out is refused:
      // with A1:B2 merged, A1:C3 is accepted while B2:C3 throws.
      bool contenue = zone.Contient(fusion.LigneHaut, fusion.ColonneGauche) &&
                      zone.Contient(fusion.LigneBas, fusion.ColonneDroite);
      if (zone.Chevauche(fusion) && !contenue) Erreur(Msg(strrs_FusionChevauchante, AdresseRectangle(zone)));
    }
  }
  Application().CountCall(RangeCall::Merger);
  for (const auto& zone : FAreas) {
    // A merge of one cell would change nothing, so none is recorded.
    if (zone.NombreCellules() == 1) continue;
    // Removes the absorbed merges, and also one just made from an earlier area of this range if
    // the two overlap, so merges never overlap each other.
    std::erase_if(feuille.FMerges, [&](const TRectangleCellules& fusion) { return zone.Chevauche(fusion); });
    // The merged cell keeps the top-left value only, as a program does with its alerts off.
    for (int ligne = zone.LigneHaut; ligne <= zone.LigneBas; ++ligne) {
      for (int colonne = zone.ColonneGauche; colonne <= zone.ColonneDroite; ++colonne) {
        if (ligne == zone.LigneHaut && colonne == zone.ColonneGauche) continue;
        // Looks up rather than writes, so that merging a large blank area does not create cells.
        auto it = feuille.FCells.find(MemorySheet::Key(ligne, colonne));
        if (it != feuille.FCells.end()) {
          // Value and formula go, while the hidden cells keep their format and comment.
          it->second.Value = std::monostate{};
          it->second.Formula.clear();
        }
      }
    }
    feuille.FMerges.push_back(zone);
  }
}

void MemoryRange::DrillUp(bool aIsLigne) {
  MemorySheet& feuille = SheetChecked("DrillUp");
  // A set, so that a row lying in several areas is raised by one level, not once per area. Only
  // the bounds in the chosen direction count; the other one is ignored.
  std::set<int> indexes;
  for (const auto& zone : FAreas) {
    int debut = aIsLigne ? zone.LigneHaut : zone.ColonneGauche;
    int fin = aIsLigne ? zone.LigneBas : zone.ColonneDroite;
    for (int index = debut; index <= fin; ++index) indexes.insert(index);
  }
  auto& niveaux = aIsLigne ? feuille.FRowLevels : feuille.FColumnLevels;
  // The limit is checked for the whole set before any level is raised, so a refusal leaves the
  // outline unchanged.
  for (int index : indexes) {
    auto it = niveaux.find(index);
    if (it != niveaux.end() && it->second >= kNiveauPlanMaximal) Erreur(Msg(strrs_NiveauPlanMaximal));
  }
  Application().CountCall(RangeCall::DrillUp);
  // operator[] starts a row or column without an entry at 0, so its first grouping gives level 1.
  for (int index : indexes) ++niveaux[index];
}

// Collapses the whole sheet in one direction, whatever cells the range covers; the level passed in
// is not used. EffacerRectangle opens it again when it lowers levels.
void MemoryRange::FermerDrill(bool aIsLigne, int) {
  MemorySheet& feuille = SheetChecked("FermerDrill");
  Application().CountCall(RangeCall::FermerDrill);
  (aIsLigne ? feuille.FRowsCollapsed : feuille.FColumnsCollapsed) = true;
}

int MemoryRange::GetIndexColonne() {
  SheetChecked("GetIndexColonne");
  Application().CountCall(RangeCall::GetIndexColonne);
  // With several areas, the first one selected answers, even if another lies further left.
  return FAreas.front().ColonneGauche;
}

int MemoryRange::GetIndexLigne() {
  SheetChecked("GetIndexLigne");
  Application().CountCall(RangeCall::GetIndexLigne);
  return FAreas.front().LigneHaut;
}

int MemoryRange::GetIndexFeuille() {
  MemorySheet& feuille = SheetChecked("GetIndexFeuille");
  Application().CountCall(RangeCall::GetIndexFeuille);
  // Counted from 1, whereas GetFeuilleParIndex counts from 0. The lock cannot give null here
  // because SheetChecked has just found the sheet in the workbook.
  return FWorkbook.lock()->IndexOf(&feuille) + 1;
}

std::string MemoryRange::AdresseString(bool aIsAvecFeuille) {
  MemorySheet& feuille = SheetChecked("AdresseString");
  Application().CountCall(RangeCall::AdresseString);
  std::string adresse;
  for (const auto& zone : FAreas) {
    if (!adresse.empty()) adresse += ",";
    adresse += AdresseRectangle(zone);
  }
  // The sheet name and dot stand once in front of the whole comma-separated list, not before each
  // area.
  return aIsAvecFeuille ? feuille.Name() + "." + adresse : adresse;
}

std::string MemoryRange::GetCommentaire() {
  MemorySheet& feuille = SheetChecked("GetCommentaire");
  Application().CountCall(RangeCall::GetCommentaire);
  const MemoryCell* cellule = feuille.Cell(FAreas.front().LigneHaut, FAreas.front().ColonneGauche);
  // Reads the top-left cell of the first area. An empty result covers a missing cell, no comment
  // and an empty comment alike.
  return cellule && cellule->Comment ? *cellule->Comment : std::string();
}

// Only the top-left cell of the first area matters: the block spreads from there as far as its
// values go, even beyond the range.
void MemoryRange::WriteValues(const std::vector<std::vector<CellValue>>& aValues) {
  MemorySheet& feuille = SheetChecked("WriteValues");
  if (aValues.empty()) return;
  // Rows may differ in length. The longest sets the width for the bounds check, and cells past the
  // end of a shorter row are left as they are.
  std::size_t largeur = 0;
  for (const auto& ligne : aValues) largeur = std::max(largeur, ligne.size());
  const auto& origine = FAreas.front();
  if (largeur == 0) return;
  // The sizes are compared as size_t before being cast to int, so an enormous block cannot wrap
  // into a small number and pass. The check precedes the first write, so a refused block writes
  // nothing.
  if (aValues.size() > static_cast<std::size_t>(kNombreLignesFeuille) ||
      largeur > static_cast<std::size_t>(kNombreColonnesFeuille) ||
      !IsRectangleDansFeuille(origine.LigneHaut, origine.ColonneGauche, static_cast<int>(aValues.size()),
                              static_cast<int>(largeur))) {
    Erreur(Msg(strrs_RangeHorsFeuille, aValues.size(), largeur, origine.LigneHaut, origine.ColonneGauche));
  }
  Application().CountCall(RangeCall::WriteValues);
  // The count takes each row at full width. Rows of 2 and 3 values from row 5, column 2 count as 6
  // cells, with corners at row 5, column 2 and row 6, column 4, though 5 are written.
  PreparerBloc(feuille.FCells, static_cast<std::int64_t>(aValues.size() * largeur),
               MemorySheet::Key(origine.LigneHaut, origine.ColonneGauche),
               MemorySheet::Key(origine.LigneHaut + static_cast<int>(aValues.size()) - 1,
                                origine.ColonneGauche + static_cast<int>(largeur) - 1));
  for (std::size_t i = 0; i < aValues.size(); ++i) {
    for (std::size_t j = 0; j < aValues[i].size(); ++j) {
      feuille.WriteValue(origine.LigneHaut + static_cast<int>(i), origine.ColonneGauche + static_cast<int>(j),
                         aValues[i][j]);
    }
  }
}

// ---- Sheet handle -----------------------------------------------------------------------------

std::unique_ptr<TzrRange> MemorySheetHandle::GetRange(const std::string& aNomRange) {
  auto feuille = FSheet.lock();
  auto classeur = FWorkbook.lock();
  if (!feuille || !classeur || classeur->IndexOf(feuille.get()) < 0) {
    Erreur(Msg(strrs_FeuilleIntrouvable, aNomRange));
  }
  // An address comes before a name, and DefineName refuses names that read as addresses, so the
  // two cannot compete.
  if (auto rectangle = LireAdresseRectangle(aNomRange)) {
    return std::make_unique<MemoryRange>(FWorkbook, FSheet, std::vector{*rectangle});
  }
  if (const WorkbookName* nom = classeur->FindName(aNomRange)) {
    // A name belongs to the whole workbook but is accepted only if its area lies on this handle's
    // sheet; otherwise the call ends in the error below.
    if (nom->Sheet.lock() == feuille) return std::make_unique<MemoryRange>(FWorkbook, nom->Sheet, std::vector{nom->Area});
  }
  Erreur(Msg(strrs_AdresseCelluleInvalide, aNomRange));
}

// ---- Driver -----------------------------------------------------------------------------------

std::string MemorySpreadsheet::NomClasse() const { return kNomClasse; }

MemoryWorkbook& MemorySpreadsheet::WorkbookChecked() const {
  if (!FWorkbook) Erreur(Msg(strrs_TableurNonConnecte));
  return *FWorkbook;
}

const std::shared_ptr<MemorySheet>& MemorySpreadsheet::CurrentSheet() const {
  MemoryWorkbook& classeur = WorkbookChecked();
  // A current sheet deleted meanwhile (a backup removed) gives way to the active one.
  if (!FCurrentSheet || classeur.IndexOf(FCurrentSheet.get()) < 0) {
    // The repaired value is cached although the method is const. The result is a reference to this
    // member, so it follows any later change of current sheet.
    const_cast<MemorySpreadsheet*>(this)->FCurrentSheet = classeur.ActiveSheet();
  }
  // Still null when the workbook has no active sheet, which happens once its last visible sheet is
  // deleted.
  if (!FCurrentSheet) Erreur(Msg(strrs_TableurNonConnecte));
  return FCurrentSheet;
}

std::shared_ptr<MemorySheet> MemorySpreadsheet::SheetOf(TzrFeuille* aFeuille) const {
  auto* handle = dynamic_cast<MemorySheetHandle*>(aFeuille);
  MemoryWorkbook& classeur = WorkbookChecked();
  auto feuille = handle ? handle->Sheet() : nullptr;
  // A null handle and one of another kind both leave feuille null, and that test comes first, so
  // handle is not dereferenced in those cases.
  if (!feuille || handle->Workbook().get() != &classeur || classeur.IndexOf(feuille.get()) < 0) {
    Erreur(Msg(strrs_RangeAutreTableur));
  }
  return feuille;
}

MemoryRange& MemorySpreadsheet::RangeOf(TzrRange* aRange) const {
  auto* range = dynamic_cast<MemoryRange*>(aRange);
  if (!range) Erreur(Msg(strrs_RangeAutreTableur));
  // An emptied range gets its own message; a range on another workbook is told apart from it just
  // below.
  if (range->Areas().empty() || !range->Sheet()) Erreur(Msg(strrs_RangeNonSelectionnee, "TzrRange"));
  if (range->Workbook() != FWorkbook) Erreur(Msg(strrs_RangeAutreTableur));
  return *range;
}

// Attaches to a workbook already open in the application, by exact name or, for an empty name, the
// active one. It opens no file, and on failure the previous connection stays.
void MemorySpreadsheet::Connecter(bool, const std::string& aFichier, bool aIsLectureSeule, int) {
  std::shared_ptr<MemoryWorkbook> classeur =
      aFichier.empty() ? Application().ActiveWorkbook() : Application().Workbook(aFichier);
  if (!classeur) Erreur(Msg(strrs_ClasseurOuvertIntrouvable, aFichier));
  FWorkbook = std::move(classeur);
  FCurrentSheet = FWorkbook->ActiveSheet();
  FReadOnly = aIsLectureSeule;
  // Numbers the engine puts into formulas follow the program's own decimal separator.
  SetSeparateurDecimalTableur(FWorkbook->DecimalSeparator());
}

// The application keeps the workbook in its list, so a later Connecter can find it again.
void MemorySpreadsheet::Deconnecter() {
  FCurrentSheet.reset();
  FWorkbook.reset();
}

void MemorySpreadsheet::SupprimerSheetSauvegardeTableur() {
  MemoryWorkbook& classeur = WorkbookChecked();
  // Gathered first because DeleteSheet erases from the list being walked. Holding shared pointers
  // also keeps each sheet alive while it is being deleted.
  std::vector<std::shared_ptr<MemorySheet>> sauvegardes;
  for (const auto& feuille : classeur.FSheets) {
    if (feuille->Name().rfind("zr_", 0) == 0 && feuille->Visibility() == SheetVisibility::VeryHidden) {
      sauvegardes.push_back(feuille);
    }
  }
  for (const auto& feuille : sauvegardes) classeur.DeleteSheet(*feuille);
}

void MemorySpreadsheet::SetOnAppClose() {}

// Needs a connection, whereas Defiger and IsFiged tolerate its absence, so they can be called
// after a disconnection without throwing.
void MemorySpreadsheet::Figer() { WorkbookChecked().FFrozen = true; }

void MemorySpreadsheet::Defiger() {
  if (FWorkbook) FWorkbook->FFrozen = false;
}

bool MemorySpreadsheet::IsFiged() { return FWorkbook && FWorkbook->FFrozen; }

// Changes the sheet the workbook has active, not the driver's current sheet on which writes land.
// If no sheet is visible, nothing happens.
void MemorySpreadsheet::ActiverPremiereFeuilleVisible() {
  MemoryWorkbook& classeur = WorkbookChecked();
  for (const auto& feuille : classeur.FSheets) {
    if (feuille->Visibility() == SheetVisibility::Visible) {
      classeur.Activate(feuille);
      return;
    }
  }
}

void MemorySpreadsheet::ActiverFeuilleEC() { WorkbookChecked().Activate(CurrentSheet()); }

void MemorySpreadsheet::ActiverFeuille(TzrRange* aRange) { WorkbookChecked().Activate(RangeOf(aRange).Sheet()); }

void MemorySpreadsheet::ActiverFeuille(TzrFeuille* aFeuille) { WorkbookChecked().Activate(SheetOf(aFeuille)); }

void MemorySpreadsheet::SelectionnerCellule(const std::string& aCellule) {
  auto rectangle = LireAdresseRectangle(aCellule);
  if (!rectangle) Erreur(Msg(strrs_AdresseCelluleInvalide, aCellule));
  const auto& feuille = CurrentSheet();
  // Activated before the selection is touched: a hidden sheet is refused here and keeps its former
  // selection.
  WorkbookChecked().Activate(feuille);
  feuille->FSelection.assign(1, *rectangle);
  // The text may name several cells; the top-left one then becomes the active cell.
  feuille->FActiveCell = {rectangle->LigneHaut, rectangle->ColonneGauche};
}

void MemorySpreadsheet::CreerZone(TzrRange* aRange, const std::string& aNomZone) {
  MemoryRange& range = RangeOf(aRange);
  // A name covers one rectangle: that of the range's areas together.
  TRectangleCellules englobant = range.Areas().front();
  for (const auto& zone : range.Areas()) {
    // Areas A1:B2 and D5 together give A1:D5, so the named zone can include cells that the range
    // did not.
    englobant.LigneHaut = std::min(englobant.LigneHaut, zone.LigneHaut);
    englobant.ColonneGauche = std::min(englobant.ColonneGauche, zone.ColonneGauche);
    englobant.LigneBas = std::max(englobant.LigneBas, zone.LigneBas);
    englobant.ColonneDroite = std::max(englobant.ColonneDroite, zone.ColonneDroite);
  }
  WorkbookChecked().DefineName(aNomZone, range.Sheet(), englobant);
}

void MemorySpreadsheet::CreerMasqueAffichageOOo(const std::string&) {}

bool MemorySpreadsheet::HasCelluleActive() {
  return FWorkbook && FWorkbook->ActiveSheet() != nullptr;
}

std::unique_ptr<TzrRange> MemorySpreadsheet::GetCelluleActive() {
  MemoryWorkbook& classeur = WorkbookChecked();
  // Refers to the workbook's active sheet, which need not be the driver's current one.
  const auto& feuille = classeur.ActiveSheet();
  if (!feuille) Erreur(Msg(strrs_TableurNonConnecte));
  auto [ligne, colonne] = feuille->ActiveCell();
  return std::make_unique<MemoryRange>(FWorkbook, feuille, std::vector{TRectangleCellules{ligne, colonne, ligne, colonne}});
}

// There is nothing to compute, so the request is just counted.
void MemorySpreadsheet::ForcerCalcul() { ++WorkbookChecked().FCalculationCount; }

std::unique_ptr<TzrFeuille> MemorySpreadsheet::GetFeuilleEC() {
  return std::make_unique<MemorySheetHandle>(FWorkbook, CurrentSheet());
}

std::unique_ptr<TzrFeuille> MemorySpreadsheet::GetFeuille(const std::string& aNom) {
  auto feuille = WorkbookChecked().Sheet(aNom);
  // An unknown name gives null instead of an error, so callers can use this to test whether a
  // sheet exists.
  if (!feuille) return nullptr;
  return std::make_unique<MemorySheetHandle>(FWorkbook, feuille);
}

std::unique_ptr<TzrRange> MemorySpreadsheet::GetSelection() {
  MemoryWorkbook& classeur = WorkbookChecked();
  const auto& feuille = classeur.ActiveSheet();
  if (!feuille) Erreur(Msg(strrs_TableurNonConnecte));
  return std::make_unique<MemoryRange>(FWorkbook, feuille, feuille->Selection());
}

std::string MemorySpreadsheet::NomFeuilleSauvegarde(const std::string& aNomFeuille) {
  // The prefix of 3 and at most 28 characters of the sheet name make at most 31. Since the cut may
  // lose the end of the name, SauvegarderFeuille also records the full one.
  return "zr_" + Utf8Left(aNomFeuille, 28);
}

void MemorySpreadsheet::SauvegarderFeuille(TzrFeuille* aFeuille, bool aIsVider) {
  // A sheet being emptied, or backups switched off for the process: nothing to undo to.
  if (aIsVider || !TzrReport::ClassGetIsSauvegarde()) return;
  auto feuille = SheetOf(aFeuille);
  MemoryWorkbook& classeur = WorkbookChecked();
  std::string nom = NomFeuilleSauvegarde(feuille->Name());
  // An existing backup is kept, so after several changes in a row the undo goes back to the state
  // before the first.
  if (classeur.Sheet(nom)) return;
  auto copie = classeur.CopySheet(*feuille, nom);
  // CopySheet has copied the source's visibility, so it is set here; IsSauvegarde recognises a
  // backup by this state together with the prefix.
  copie->FVisibility = SheetVisibility::VeryHidden;
  copie->FSource = feuille->Name();
}

// Needs no connected driver: it goes through each open workbook of the application.
void MemorySpreadsheet::RestaurerSauvegardes() {
  for (const auto& classeur : Application().Workbooks()) {
    const std::vector<std::shared_ptr<MemorySheet>> feuilles = classeur->FSheets;
    for (const auto& sauvegarde : feuilles) {
      if (!IsSauvegarde(*sauvegarde)) continue;
      // The source: the sheet the backup records, else the first sheet whose first 28 characters
      // are what follows "zr_" (two sheets may share them).
      std::shared_ptr<MemorySheet> source;
      if (!sauvegarde->FSource.empty()) {
        source = classeur->Sheet(sauvegarde->FSource);
      } else {
        for (const auto& autre : classeur->FSheets) {
          if (autre != sauvegarde && "zr_" + Utf8Left(autre->Name(), 28) == sauvegarde->Name()) {
            source = autre;
            break;
          }
        }
      }
      // A backup whose sheet is gone or hidden by the user ends the undo there.
      if (!source || source->Visibility() != SheetVisibility::Visible) return;
      // Contents change places, each sheet object keeps its name, place and visibility: what
      // refers to the visible sheet (drivers, workbook names) finds the restored cells.
      MemorySheet contenu = std::move(*source);
      *source = std::move(*sauvegarde);
      *sauvegarde = std::move(contenu);
      // The exchange of contents carried the names along, so they are exchanged back; the same
      // goes for the visibility, without which the user's sheet would end up very hidden.
      std::swap(source->FName, sauvegarde->FName);
      std::swap(source->FVisibility, sauvegarde->FVisibility);
      source->FSource.clear();
      // The backup now holds the contents that were just undone, still tied to its source, so a
      // second call exchanges them again and works as a redo.
      sauvegarde->FSource = source->FName;
    }
  }
}

// Has three outcomes: an existing sheet becomes current; a missing one is added after the current
// sheet if creation is asked for; otherwise the current sheet is renamed to the name given.
void MemorySpreadsheet::SelectionnerFeuille(const std::string& aNomFeuille, bool aIsCreerSiInexistante) {
  MemoryWorkbook& classeur = WorkbookChecked();
  if (auto feuille = classeur.Sheet(aNomFeuille)) {
    FCurrentSheet = feuille;
    return;
  }
  if (aIsCreerSiInexistante) {
    FCurrentSheet = classeur.AddSheet(aNomFeuille, CurrentSheet().get());
  } else {
    classeur.RenameSheet(*CurrentSheet(), aNomFeuille);
  }
}

void MemorySpreadsheet::SelectionnerFeuille(TzrFeuille* aFeuille) { FCurrentSheet = SheetOf(aFeuille); }

void MemorySpreadsheet::RecupererZoneList(StringList& aListe, StringList&) {
  // Only the first list is filled, in sorted order; the second is left untouched.
  aListe.Clear();
  for (const auto& nom : WorkbookChecked().Names()) aListe.Add(nom.Name);
}

void MemorySpreadsheet::CreerNouveauClasseur(const std::string& aNomFeuille) {
  // Checked before a workbook name is sought. The new workbook becomes the application's active
  // one, and the one connected before stays open.
  if (!IsNomFeuilleValide(aNomFeuille)) Erreur(Msg(strrs_NomFeuilleInvalide, aNomFeuille));
  FWorkbook = Application().CreateWorkbook(Application().NewWorkbookName(), {aNomFeuille});
  FCurrentSheet = FWorkbook->ActiveSheet();
}

void MemorySpreadsheet::CreerNouvelleFeuille(const std::string& aNomFeuille) {
  MemoryWorkbook& classeur = WorkbookChecked();
  // Created under a free default name first, so the sheet is there and current before the
  // requested name is tried.
  auto feuille = classeur.AddSheet(classeur.NewSheetName(), CurrentSheet().get());
  FCurrentSheet = feuille;
  std::string nom = aNomFeuille;
  bool isBlanc = nom.find_first_not_of(" \t") == std::string::npos;
  // Compares names exactly. A name that clashes only under the looser comparison goes on to
  // RenameSheet, which refuses it and has the user told.
  bool isPris = std::any_of(classeur.FSheets.begin(), classeur.FSheets.end(),
                            [&](const auto& autre) { return autre->Name() == nom; });
  if (isBlanc || isPris) return;
  // A name the program refuses leaves its default name: the sheet exists either way.
  try {
    classeur.RenameSheet(*feuille, nom);
  } catch (const ExceptionDetail& e) {
    MontrerInformation(e.Message(), false);
  }
}

void MemorySpreadsheet::RemplirFeuilleNomList(StringList& aList) {
  aList.Clear();
  for (const auto& feuille : WorkbookChecked().FSheets) {
    // Goes by the prefix alone, so a visible sheet whose name starts with "zr_" is left out of the
    // list as well.
    if (feuille->Visibility() == SheetVisibility::Visible && feuille->Name().rfind("zr_", 0) != 0) {
      aList.Add(feuille->Name());
    }
  }
}

std::string MemorySpreadsheet::NomClasseur() { return WorkbookChecked().Name(); }

std::string MemorySpreadsheet::NomFeuilleActive() { return CurrentSheet()->Name(); }

// These answers must agree with one another: being 2010 or later implies 2007 or later and 2003 or
// later, and excludes 2002 or earlier.
bool MemorySpreadsheet::IsExcel2007OuSuperieur() { return true; }
bool MemorySpreadsheet::IsExcel2010OuSuperieur() { return true; }
bool MemorySpreadsheet::IsExcel2003OuSuperieur() { return true; }
bool MemorySpreadsheet::IsExcel2002OuInferieur() { return false; }

// ---- Cell-level operations of the report operations ------------------------------------------

void MemoryWorkbook::DeleteName(std::string_view aName) {
  // Ignores ASCII case like DefineName, and an unknown name is not an error.
  std::erase_if(FNames, [&](const WorkbookName& nom) { return SameTextAscii(nom.Name, aName); });
}

int MemorySpreadsheet::CountFeuille() { return static_cast<int>(WorkbookChecked().SheetCount()); }

std::unique_ptr<TzrFeuille> MemorySpreadsheet::GetFeuilleParIndex(int aIndex) {
  // Counts from 0, so valid indexes run up to CountFeuille() - 1.
  return std::make_unique<MemorySheetHandle>(FWorkbook, WorkbookChecked().SheetAt(static_cast<std::size_t>(aIndex)));
}

std::string MemorySpreadsheet::NomDeFeuille(TzrFeuille* aFeuille) { return SheetOf(aFeuille)->Name(); }

bool MemorySpreadsheet::IsFeuilleSauvegarde(TzrFeuille* aFeuille) { return IsSauvegarde(*SheetOf(aFeuille)); }

std::vector<TCelluleFeuille> MemorySpreadsheet::CellulesCommentaire(TzrFeuille* aFeuille) {
  std::vector<TCelluleFeuille> cellules;
  for (auto [ligne, colonne] : SheetOf(aFeuille)->CommentCells()) cellules.push_back(TCelluleFeuille{ligne, colonne});
  return cellules;
}

std::string MemorySpreadsheet::CommentaireCellule(TzrFeuille* aFeuille, int aLigne, int aColonne) {
  const MemoryCell* cellule = SheetOf(aFeuille)->Cell(aLigne, aColonne);
  return cellule && cellule->Comment ? *cellule->Comment : std::string();
}

std::string MemorySpreadsheet::TexteCellule(TzrFeuille* aFeuille, int aLigne, int aColonne, bool aIsZoneFusion) {
  auto feuille = SheetOf(aFeuille);
  if (aIsZoneFusion) {
    // Merged cells keep their content in the top-left one. With rows 2 to 3 and columns 1 to 4
    // merged, asking for row 3, column 2 reads row 2, column 1.
    if (auto fusion = feuille->MergeAt(aLigne, aColonne)) {
      aLigne = fusion->LigneHaut;
      aColonne = fusion->ColonneGauche;
    }
  }
  const MemoryCell* cellule = feuille->Cell(aLigne, aColonne);
  if (!cellule) return std::string();
  if (const auto* texte = std::get_if<std::string>(&cellule->Value)) return *texte;
  if (const auto* nombre = std::get_if<double>(&cellule->Value)) {
    // The shortest text that reads back as the same number, with the program's separator.
    char tampon[32];
    auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof(tampon), *nombre);
    // to_chars adds no terminating zero, so the text is bounded by the returned end; on an error
    // it would be empty.
    std::string texte(tampon, erreur == std::errc() ? fin : tampon);
    if (FWorkbook && FWorkbook->DecimalSeparator() != ".") {
      // With a comma as separator, 0.5 reads "0,5". A number written without a point, such as 12,
      // needs no replacement.
      if (auto point = texte.find('.'); point != std::string::npos) texte.replace(point, 1, FWorkbook->DecimalSeparator());
    }
    return texte;
  }
  // Reached when the value is neither text nor number: a formula cell shows its formula, and an
  // empty one gives an empty text.
  return cellule->Formula;
}

double MemorySpreadsheet::NombreCellule(int aLigne, int aColonne) {
  const MemoryCell* cellule = CurrentSheet()->Cell(aLigne, aColonne);
  if (!cellule) return 0;
  if (const auto* nombre = std::get_if<double>(&cellule->Value)) return *nombre;
  // Texts and formulas count as 0, like absent cells, so 0 does not prove that a number is there.
  return 0;
}

bool MemorySpreadsheet::IsRectangleVide(const TRectangleCellules& aRectangle) {
  const auto& feuille = CurrentSheet();
  // Walk whichever is smaller: the rectangle or the sheet's written cells.
  if (static_cast<std::uint64_t>(aRectangle.NombreCellules()) <= feuille->CellCount()) {
    for (int ligne = aRectangle.LigneHaut; ligne <= aRectangle.LigneBas; ++ligne) {
      for (int colonne = aRectangle.ColonneGauche; colonne <= aRectangle.ColonneDroite; ++colonne) {
        const MemoryCell* cellule = feuille->Cell(ligne, colonne);
        // A cell with just a format or a comment counts as empty; a formula does not, although its
        // value is blank.
        if (cellule && (!std::holds_alternative<std::monostate>(cellule->Value) || !cellule->Formula.empty())) {
          return false;
        }
      }
    }
    return true;
  }
  for (const auto& [cle, cellule] : feuille->FCells) {
    // Checking a whole column on a sheet of 50 cells looks at those 50 and skips the ones without
    // content, instead of probing each row.
    if (std::holds_alternative<std::monostate>(cellule.Value) && cellule.Formula.empty()) continue;
    if (aRectangle.Contient(static_cast<int>(cle >> 16), static_cast<int>(cle & 0xFFFF))) return false;
  }
  return true;
}

void MemorySpreadsheet::EcrireBloc(int aLigne, int aColonne, const std::vector<std::vector<TValeurTableau>>& aValeurs) {
  std::vector<std::vector<CellValue>> valeurs;
  valeurs.reserve(aValeurs.size());
  for (const auto& ligne : aValeurs) {
    std::vector<CellValue>& sortie = valeurs.emplace_back();
    sortie.reserve(ligne.size());
    for (const auto& valeur : ligne) {
      if (const auto* texte = std::get_if<std::string>(&valeur)) sortie.emplace_back(*texte);
      else if (const auto* nombre = std::get_if<double>(&valeur)) sortie.emplace_back(*nombre);
      else sortie.emplace_back(std::get<TDateTableau>(valeur).Valeur);
    }
  }
  // One cell is enough as a starting point, since WriteValues extends from it and checks that the
  // whole block fits in the sheet.
  MemoryRange range(FWorkbook, CurrentSheet(), {TRectangleCellules{aLigne, aColonne, aLigne, aColonne}});
  range.WriteValues(valeurs);
}

void MemorySpreadsheet::EcrireCommentaire(int aLigne, int aColonne, const std::optional<std::string>& aTexte) {
  // Tested before the write so that no cell entry is created outside the sheet.
  if (!IsRectangleDansFeuille(aLigne, aColonne, 1, 1)) {
    Erreur(Msg(strrs_RangeHorsFeuille, 1, 1, aLigne, aColonne));
  }
  CurrentSheet()->SetComment(aLigne, aColonne, aTexte);
}

void MemorySpreadsheet::EffacerCommentaires(const TRectangleCellules& aRectangle) {
  const auto& feuille = CurrentSheet();
  for (auto [ligne, colonne] : feuille->CommentCells()) {
    if (!aRectangle.Contient(ligne, colonne)) continue;
    feuille->SetComment(ligne, colonne, std::nullopt);
    // The cell was just listed, so it exists. Erasing entries that hold nothing more keeps the
    // sheet's cell count low, which IsRectangleVide uses to choose its route.
    if (feuille->Cell(ligne, colonne)->IsEmpty()) feuille->FCells.erase(MemorySheet::Key(ligne, colonne));
  }
}

void MemorySpreadsheet::EffacerRectangle(const TRectangleCellules& aRectangle, bool aIsFormats, bool aIsFusions,
                                         int aNiveauxLigne, int aNiveauxColonne) {
  const auto& feuille = CurrentSheet();
  // Keys are collected and erased after the loop, because erasing the current element would
  // invalidate the iterator of the range-based for.
  std::vector<std::uint64_t> vides;
  for (auto& [cle, cellule] : feuille->FCells) {
    if (!aRectangle.Contient(static_cast<int>(cle >> 16), static_cast<int>(cle & 0xFFFF))) continue;
    cellule.Value = std::monostate{};
    cellule.Formula.clear();
    if (aIsFormats) cellule.Format.reset();
    // Comments are not cleared here, so a commented cell is not dropped along with its value.
    if (cellule.IsEmpty()) vides.push_back(cle);
  }
  for (auto cle : vides) feuille->FCells.erase(cle);
  if (aIsFusions) {
    // A merge that touches the rectangle even partly is removed whole, not trimmed.
    std::erase_if(feuille->FMerges, [&](const TRectangleCellules& fusion) { return fusion.Chevauche(aRectangle); });
  }
  if (aIsFormats) {
    // An alert covering several areas goes entirely as soon as one of them touches the rectangle,
    // including for its cells outside it.
    std::erase_if(feuille->FAlerts, [&](const AlertRecord& alerte) {
      return std::any_of(alerte.Areas.begin(), alerte.Areas.end(),
                         [&](const TRectangleCellules& zone) { return zone.Chevauche(aRectangle); });
    });
    std::erase_if(feuille->FAlerts2007, [&](const Alert2007Record& alerte) {
      return std::any_of(alerte.Areas.begin(), alerte.Areas.end(),
                         [&](const TRectangleCellules& zone) { return zone.Chevauche(aRectangle); });
    });
  }
  auto degrouper = [](std::map<int, int>& aNiveaux, int aDebut, int aFin, int aFois, bool& aRepli) {
    if (aFois <= 0) return;
    for (int index = aDebut; index <= aFin; ++index) {
      auto it = aNiveaux.find(index);
      if (it == aNiveaux.end()) continue;
      // Lowering by 2 turns level 3 into 1, and level 1 into 0 rather than below. Entries at 0 are
      // erased, since absence is how level 0 is stored.
      it->second = std::max(0, it->second - aFois);
      if (it->second == 0) aNiveaux.erase(it);
    }
    // The flag covers the whole direction, so groups outside the rectangle unfold too. A count of
    // zero returned earlier and leaves the collapse as it is.
    aRepli = false;
  };
  degrouper(feuille->FRowLevels, aRectangle.LigneHaut, aRectangle.LigneBas, aNiveauxLigne, feuille->FRowsCollapsed);
  degrouper(feuille->FColumnLevels, aRectangle.ColonneGauche, aRectangle.ColonneDroite, aNiveauxColonne,
            feuille->FColumnsCollapsed);
}

void MemorySpreadsheet::InsererSupprimerLignes(bool aIsLigne, int aIndex, int aNombre) {
  // The request is noted as a line of text, such as "InsererLignes Feuil1 5 2"; no cell is moved.
  FOperationsNotees.push_back(std::string(aIsLigne ? "InsererLignes " : "InsererColonnes ") + CurrentSheet()->Name() +
                              " " + std::to_string(aIndex) + " " + std::to_string(aNombre));
}

bool MemorySpreadsheet::LireZone(const std::string& aNomZone, std::unique_ptr<TzrFeuille>& aFeuille,
                                 TRectangleCellules& aRectangle) {
  const WorkbookName* nom = WorkbookChecked().FindName(aNomZone);
  if (!nom) return false;
  auto feuille = nom->Sheet.lock();
  // On a false result neither output has been changed, because both are assigned only after the
  // last test.
  if (!feuille || WorkbookChecked().IndexOf(feuille.get()) < 0) return false;
  aFeuille = std::make_unique<MemorySheetHandle>(FWorkbook, feuille);
  aRectangle = nom->Area;
  return true;
}

std::vector<std::string> MemorySpreadsheet::NomsZones() {
  std::vector<std::string> noms;
  for (const auto& nom : WorkbookChecked().FNames) noms.push_back(nom.Name);
  return noms;
}

void MemorySpreadsheet::SupprimerZone(const std::string& aNomZone) { WorkbookChecked().DeleteName(aNomZone); }

std::unique_ptr<TzrFeuille> MemorySpreadsheet::CopierFeuille(TzrFeuille* aModele, const std::string& aNom,
                                                             TzrFeuille* aApres) {
  auto modele = SheetOf(aModele);
  // Without a target the copy goes right after its model. The pointer from SheetOf stays good
  // because the temporary that owns it lives until the call returns.
  auto copie = WorkbookChecked().CopySheet(*modele, aNom, aApres ? SheetOf(aApres).get() : nullptr);
  // A copy is a sheet of the user's, not a backup.
  copie->FVisibility = SheetVisibility::Visible;
  copie->FSource.clear();
  // The name was just checked as valid and unique, so looking it up finds this copy.
  return GetFeuille(aNom);
}

// Names defined on the sheet disappear with it. If it was a driver's current sheet, CurrentSheet
// falls back to the active one at its next use.
void MemorySpreadsheet::SupprimerFeuille(TzrFeuille* aFeuille) { WorkbookChecked().DeleteSheet(*SheetOf(aFeuille)); }

std::vector<std::string> MemorySpreadsheet::FeuillesParValeur() { return WorkbookChecked().SheetsPerValue(); }

void MemorySpreadsheet::DefinirFeuillesParValeur(const std::vector<std::string>& aNoms) {
  WorkbookChecked().SetSheetsPerValue(aNoms);
}

// ---- Class objects ----------------------------------------------------------------------------

std::string MemorySpreadsheetClass::NomClasse() const { return kNomClasse; }

std::unique_ptr<TzrTableur> MemorySpreadsheetClass::Creer(TzrOwnerFiltre* aReport) const {
  return std::make_unique<MemorySpreadsheet>(aReport);
}

// Affects the whole application, not one driver: the open workbooks and the call counts are
// dropped together.
void MemorySpreadsheetClass::ClassFermerTableur() const { Application().Reset(); }

void MemorySpreadsheetClass::ClassAnnuler() const { MemorySpreadsheet::RestaurerSauvegardes(); }

std::string MemorySpreadsheetClass::ClassSyntaxerNomFeuille(const std::string& aNom) const {
  return SyntaxerNomFeuille(aNom);
}

std::string MemoryRangeClass::NomClasse() const { return kNomClasse; }

// The new range refers to nothing; until SelectionnerRange gives it cells, the operations that go
// through SheetChecked throw.
std::unique_ptr<TzrRange> MemoryRangeClass::Creer() const { return std::make_unique<MemoryRange>(); }

}  // namespace vantelo
