// The in-memory spreadsheet: the contract suite, then what only this implementation shows.

#include <charconv>

#include "core/Exception.h"
#include "core/ProduitType.h"
#include "model/objects/Masque.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/tests/TableurContrat.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"
#include "report/engine/tests/support/ClasseurMemoireOuvert.h"

namespace vantelo::testing {

namespace {

// Lets the contract suite drive the in-memory workbook. NouveauClasseur remembers the name of the
// workbook it creates, and the calls that take a sheet name go through Feuille to that latest
// workbook, so an earlier one can no longer be reached from here.
class EnvironnementMemoire : public EnvironnementTableur {
 public:
  void Installer() override {
    InstallerClasseurMemoire();
  }
  std::string NouveauClasseur(const std::vector<std::string>& aFeuilles) override {
    // The number rises before it is used, giving Test1.xlsx, then Test2.xlsx. Nettoyer leaves it
    // alone, so one environment does not reuse a name even after a reset.
    std::string nom = "Test" + std::to_string(++FNumero) + ".xlsx";
    MemorySpreadsheetApplication::Instance().CreateWorkbook(nom, aFeuilles);
    FDernier = nom;
    return nom;
  }
  // Finds the workbook by name at each call instead of keeping a pointer, so NouveauClasseur must
  // have run first. An unknown sheet raises with its name, which tells a mistyped test apart from
  // a wrong result.
  MemorySheet& Feuille(const std::string& aFeuille) {
    auto classeur = MemorySpreadsheetApplication::Instance().Workbook(FDernier);
    auto feuille = classeur->Sheet(aFeuille);
    if (!feuille) throw std::runtime_error("no sheet " + aFeuille);
    return *feuille;
  }
  // Turns a stored cell into the suite's form: its text, then a flag for a formula and a flag for
  // a number. A cell never written and a cell holding no value both come back as the empty
  // default.
  ContenuCellule Lire(const std::string& aFeuille, int aLigne, int aColonne) override {
    const MemoryCell* cellule = Feuille(aFeuille).Cell(aLigne, aColonne);
    if (!cellule) return {};
    // The formula is tested before the value, so a cell with a formula is reported by its formula
    // text whatever value it also holds.
    if (!cellule->Formula.empty()) return {cellule->Formula, true, false};
    if (const auto* texte = std::get_if<std::string>(&cellule->Value)) return {*texte, false, false};
    if (const auto* nombre = std::get_if<double>(&cellule->Value)) {
      char tampon[64];
      // to_chars ignores the locale and gives the shortest text that reads back as the same
      // double, so 1.5 gives "1.5" with a point on any machine. It writes no terminating zero,
      // hence the string built from the two pointers.
      auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, *nombre);
      return {std::string(tampon, fin), false, true};
    }
    return {};
  }
  // An empty string stands for a cell that lies in no merge.
  std::string Fusion(const std::string& aFeuille, int aLigne, int aColonne) override {
    auto fusion = Feuille(aFeuille).MergeAt(aLigne, aColonne);
    return fusion ? AdresseRectangle(*fusion) : std::string();
  }
  int NiveauPlan(const std::string& aFeuille, bool aIsLigne, int aIndex) override {
    return Feuille(aFeuille).OutlineLevel(aIsLigne, aIndex);
  }
  bool IsMasqueeParPlan(const std::string& aFeuille, bool aIsLigne, int aIndex) override {
    return Feuille(aFeuille).IsHiddenByOutline(aIsLigne, aIndex);
  }
  void PoserCommentaire(const std::string& aFeuille, int aLigne, int aColonne, const std::string& aTexte) override {
    Feuille(aFeuille).SetComment(aLigne, aColonne, aTexte);
  }
  // The application is a single object shared by the whole process, so workbooks left in it would
  // still be there for the next test.
  void Nettoyer() override { MemorySpreadsheetApplication::Instance().Reset(); }

 private:
  int FNumero = 0;
  std::string FDernier;
};

std::unique_ptr<EnvironnementTableur> CreerEnvironnementMemoire() { return std::make_unique<EnvironnementMemoire>(); }

}  // namespace

// The parameter is the factory function, not an environment, so the suite can build a fresh
// environment when it needs one.
INSTANTIATE_TEST_SUITE_P(Memoire, TableurContrat, ::testing::Values(&CreerEnvironnementMemoire));

// ---- What only the in-memory workbook shows ---------------------------------------------------

class ClasseurMemoireTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerClasseurMemoire();
    // The pair holds the workbook and a spreadsheet connected to it. Tests act through one and
    // check through the other.
    std::tie(FClasseur, FTableur) = vantelo::testing::OuvrirClasseurMemoire("Test.xlsx", {"Feuil1", "Feuil2"});
  }
  void TearDown() override {
    // The spreadsheet is destroyed before the application is reset, so its destructor does not run
    // against an application already emptied.
    FTableur.reset();
    Application().Reset();
  }
  static MemorySpreadsheetApplication& Application() { return MemorySpreadsheetApplication::Instance(); }
  // The final true starts a new selection. Tests that need a union call SelectionnerRange again
  // with false, which adds a rectangle to those already selected.
  std::unique_ptr<TzrRange> Range(int aLigne, int aColonne, int aHauteur = 1, int aLargeur = 1) {
    auto range = CreerRange();
    range->SelectionnerRange(FTableur.get(), aLigne, aColonne, aHauteur, aLargeur, true);
    return range;
  }
  // The sheet must exist, since the result is dereferenced without a check.
  MemorySheet& Feuille(const std::string& aNom) { return *FClasseur->Sheet(aNom); }

  std::shared_ptr<MemoryWorkbook> FClasseur;
  std::unique_ptr<TzrTableur> FTableur;
};

TEST_F(ClasseurMemoireTest, ConnectingFindsTheNamedOrActiveWorkbookOnly) {
  auto tableur = CreerTableur(nullptr);
  EXPECT_THROW(tableur->SeConnecter(false, false, "Absent.xlsx", 0), ExceptionDetail);
  // With an empty name and the second flag set, the connection goes to the active workbook, here
  // the one opened by SetUp.
  tableur->SeConnecter(false, true, "", 0);
  EXPECT_EQ(tableur->NomClasseur(), "Test.xlsx");
  tableur->SeDeconnecter();
  EXPECT_THROW(tableur->NomFeuilleActive(), ExceptionDetail);
  // After the reset there is no active workbook left to fall back on, so an empty name now raises
  // too.
  Application().Reset();
  EXPECT_THROW(tableur->SeConnecter(false, false, "", 0), ExceptionDetail);
}

TEST_F(ClasseurMemoireTest, UnsupportedOperationsNameThemselves) {
  // Each operation is paired with the name its message must contain. The last one calls
  // ClassFermerTableur with a qualified name, which bypasses virtual dispatch and runs the base
  // class's own body even where the installed class overrides it.
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"SauverClasseur", [&] { FTableur->SauverClasseur("x.xlsx", eTableur); }},
      {"Sauver", [&] { FTableur->Sauver(); }},
      {"FermerFichier", [&] { FTableur->FermerFichier(true, false); }},
      {"Imprimer", [&] { FTableur->Imprimer("PDF"); }},
      {"ExcelExportPDFNatif", [&] { FTableur->ExcelExportPDFNatif("x.pdf"); }},
      {"CreerTCD", [&] { FTableur->CreerTCD(nullptr, false, "", "", nullptr); }},
      {"ClassInstallBarreOutil", [&] { TzrTableur::ClassInstallBarreOutil(); }},
      {"ClassFermerTableur", [&] { TzrTableurClass& base = *const_cast<TzrTableurClass*>(GetClasseTableur().get()); base.TzrTableurClass::ClassFermerTableur(); }},
  };
  for (const auto& [nom, operation] : operations) {
    try {
      operation();
      // This records a failure without leaving the loop, so the remaining operations are still
      // tried.
      ADD_FAILURE() << nom << " did not raise";
    } catch (const ExceptionDetail& e) {
      EXPECT_NE(e.Message().find(nom), std::string::npos) << e.Message();
      EXPECT_NE(e.Message().find("in-memory workbook"), std::string::npos) << e.Message();
    }
  }
}

TEST_F(ClasseurMemoireTest, RenameCopyAndVisibilityFollowTheProgramsRules) {
  MemorySheet& feuille2 = Feuille("Feuil2");
  // Sheet names are compared without regard to case, so FEUIL1 collides with Feuil1. The refused
  // call must leave the old name in place.
  EXPECT_THROW(FClasseur->RenameSheet(feuille2, "FEUIL1"), ExceptionDetail);
  EXPECT_EQ(feuille2.Name(), "Feuil2");
  FClasseur->RenameSheet(feuille2, "feuil2");  // its own name in another case is fine
  EXPECT_EQ(feuille2.Name(), "feuil2");
  // A sheet name holds at most 31 characters, so 32 is the first length refused.
  EXPECT_THROW(FClasseur->RenameSheet(feuille2, std::string(32, 'x')), ExceptionDetail);

  feuille2.WriteInput(1, 1, "copié");
  auto copie = FClasseur->CopySheet(feuille2, "Copie");
  // Indexes start at 0, so 2 places the copy after the two existing sheets.
  EXPECT_EQ(FClasseur->IndexOf(copie.get()), 2);
  EXPECT_EQ(std::get<std::string>(copie->Cell(1, 1)->Value), "copié");

  // Two of the three sheets are hidden first, which leaves feuille2 as the last visible one.
  // Hiding it must fail because a workbook keeps at least one visible sheet.
  FClasseur->SetVisibility(Feuille("Feuil1"), SheetVisibility::Hidden);
  FClasseur->SetVisibility(*copie, SheetVisibility::Hidden);
  EXPECT_THROW(FClasseur->SetVisibility(feuille2, SheetVisibility::Hidden), ExceptionDetail);
  StringList noms;
  FTableur->RemplirFeuilleNomList(noms);
  EXPECT_EQ(noms.Lignes(), std::vector<std::string>{"feuil2"});
  // A hidden sheet can still be fetched by name; it is activating it that is refused.
  auto cachee = FTableur->GetFeuille("Feuil1");
  EXPECT_THROW(FTableur->ActiverFeuille(cachee.get()), ExceptionDetail);
}

TEST_F(ClasseurMemoireTest, BackupSheetsAreHiddenSwappedByClassAnnulerAndDeleted) {
  Feuille("Feuil1").WriteInput(1, 1, "avant");
  auto feuille = FTableur->GetFeuille("Feuil1");
  FTableur->SauvegarderFeuille(feuille.get(), true);  // a sheet being emptied is not backed up
  EXPECT_EQ(FClasseur->SheetCount(), 2u);
  FTableur->SauvegarderFeuille(feuille.get(), false);
  FTableur->SauvegarderFeuille(feuille.get(), false);  // the existing backup is kept
  ASSERT_EQ(FClasseur->SheetCount(), 3u);
  // The backup sits just after its sheet, at index 1, and pushes Feuil2 to index 2.
  EXPECT_EQ(FClasseur->SheetAt(1)->Name(), "zr_Feuil1");
  EXPECT_EQ(FClasseur->SheetAt(1)->Visibility(), SheetVisibility::VeryHidden);
  StringList noms;
  FTableur->RemplirFeuilleNomList(noms);
  EXPECT_EQ(noms.Lignes(), (std::vector<std::string>{"Feuil1", "Feuil2"}));

  Range(1, 1)->AffecterFormule("après", false);
  // Undo swaps the sheet with its backup instead of copying the backup over it. That is why the
  // count stays at three and why repeated calls alternate between "avant" and "après".
  TzrTableur::ClassAnnuler();
  EXPECT_EQ(std::get<std::string>(Feuille("Feuil1").Cell(1, 1)->Value), "avant");
  // The overwritten sheet is the backup now: undoing again gives the run's result back.
  ASSERT_EQ(FClasseur->SheetCount(), 3u);
  EXPECT_EQ(FClasseur->SheetAt(1)->Visibility(), SheetVisibility::VeryHidden);
  TzrTableur::ClassAnnuler();
  EXPECT_EQ(std::get<std::string>(Feuille("Feuil1").Cell(1, 1)->Value), "après");
  TzrTableur::ClassAnnuler();
  EXPECT_EQ(std::get<std::string>(Feuille("Feuil1").Cell(1, 1)->Value), "avant");

  // Deleting the backups works without a project.
  FTableur->SupprimerSheetSauvegarde(nullptr);
  EXPECT_EQ(FClasseur->SheetCount(), 2u);
  // The prefix takes 3 of the 31 characters allowed, so a name of 30 is cut to 28: 3 + 28 = 31.
  EXPECT_EQ(MemorySpreadsheet::NomFeuilleSauvegarde(std::string(30, 'n')), "zr_" + std::string(28, 'n'));
}

TEST_F(ClasseurMemoireTest, FormatsApplyToEveryRectangleOfAUnion) {
  auto range = Range(1, 1, 2, 3);
  // The range is now A1:C2 together with J10, two rectangles that do not touch.
  range->SelectionnerRange(FTableur.get(), 10, 10, 1, 1, false);
  auto* memoire = dynamic_cast<MemoryRange*>(range.get());
  ASSERT_NE(memoire, nullptr);
  CellFormat format;
  format.Bold = true;
  format.Background = ColorFromRGB(255, 0, 0);
  format.NumberFormat = "0.00";
  MemoryRange::FormatBorders bordures;
  // Edges are stored in the order top, bottom, left, right. The inner horizontal line is left
  // unset, so no line is expected between rows 1 and 2.
  bordures.Outer = {epbEpaisse, epbEpaisse, epbFine, epbFine};
  bordures.InnerVertical = epbMoyenne;
  CellFormat texte;
  texte.NumberFormat = "@";
  // A1 gets a number format beforehand, so the test can tell a format that was kept from one that
  // was merely defaulted.
  Feuille("Feuil1").CellForWrite(1, 1).Format = std::make_shared<const CellFormat>(texte);
  memoire->ApplyFormat(format, false, true, bordures);
  const CellFormat& coin = *Feuille("Feuil1").Cell(1, 1)->Format;
  EXPECT_TRUE(coin.Bold);
  EXPECT_EQ(coin.NumberFormat, "@");  // without the mask the number format stays
  // A1 is the top left corner: thick outer top, no line below, thin outer left, and the medium
  // inner line on its right.
  EXPECT_EQ(coin.Borders, (std::array{epbEpaisse, epbAucune, epbFine, epbMoyenne}));
  const CellFormat& milieu = *Feuille("Feuil1").Cell(2, 2)->Format;
  // B2 is in the middle of the bottom row, so its left and right edges are both inner lines and
  // only its bottom lies on the frame.
  EXPECT_EQ(milieu.Borders, (std::array{epbAucune, epbEpaisse, epbMoyenne, epbMoyenne}));
  EXPECT_EQ(milieu.NumberFormat, "General");
  EXPECT_TRUE(Feuille("Feuil1").Cell(10, 10)->Format->Bold);
  // Formatting creates the cells of the selected rectangles and nothing beyond them; A3 is just
  // below the first one.
  EXPECT_EQ(Feuille("Feuil1").Cell(3, 1), nullptr);

  TzrMasque masque("#,##0", "# ##0");
  range->AffecterMasque(FTableur.get(), masque);
  // Of the mask's two forms, the first is the one stored in the cell.
  EXPECT_EQ(Feuille("Feuil1").Cell(10, 10)->Format->NumberFormat, "#,##0");
  range->AffecterGrilleALaRange();
  // The grid replaces the thick bottom edge of B2 with a thin one, while its top edge, an inner
  // horizontal line, stays empty.
  EXPECT_EQ(Feuille("Feuil1").Cell(2, 2)->Format->Borders[edgeBottom], epbFine);
  EXPECT_EQ(Feuille("Feuil1").Cell(2, 2)->Format->Borders[edgeTop], epbAucune);

  // Cells given one look by one call share it: a later change to one of them leaves the others.
  auto bloc = Range(20, 1, 2, 2);
  dynamic_cast<MemoryRange&>(*bloc).ApplyFormat(format, true, true, std::nullopt);
  Range(20, 1)->AffecterMasque(FTableur.get(), masque);
  EXPECT_EQ(Feuille("Feuil1").Cell(20, 1)->Format->NumberFormat, "#,##0");
  EXPECT_EQ(Feuille("Feuil1").Cell(21, 2)->Format->NumberFormat, "0.00");
  EXPECT_TRUE(Feuille("Feuil1").Cell(21, 2)->Format->Bold);

  range->AffecterAlerte2007(FTableur.get(), aIcone3, "1", "2", 7);
  // A union gives one alert with two areas, not one alert per rectangle.
  ASSERT_EQ(Feuille("Feuil1").Alerts2007().size(), 1u);
  EXPECT_EQ(Feuille("Feuil1").Alerts2007()[0].Areas.size(), 2u);
  EXPECT_EQ(Feuille("Feuil1").Alerts2007()[0].Type, aIcone3);
}

TEST_F(ClasseurMemoireTest, BulkWritesReadTextsAsTypedAndStopAtTheSheetsEdge) {
  auto range = Range(2, 2);
  auto* memoire = dynamic_cast<MemoryRange*>(range.get());
  // The selection is the single cell B2, yet the write spreads from there over B2:C3. A text
  // starting with an equals sign becomes a formula, and a leading apostrophe keeps it as text and
  // is itself dropped.
  memoire->WriteValues({{CellValue{1.5}, CellValue{std::string("=B2*2")}},
                        {CellValue{std::string("'=B2")}, CellValue{}}});
  const MemorySheet& feuille = Feuille("Feuil1");
  EXPECT_EQ(std::get<double>(feuille.Cell(2, 2)->Value), 1.5);
  EXPECT_EQ(feuille.Cell(2, 3)->Formula, "=B2*2");
  EXPECT_EQ(std::get<std::string>(feuille.Cell(3, 2)->Value), "=B2");
  // An empty value still creates its cell, which here holds no value.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(feuille.Cell(3, 3)->Value));

  // This is the last row of a sheet, so the second value would fall on row 1048577. The unchanged
  // cell count shows that the bounds are checked before the first value is written.
  auto bord = Range(1048576, 1);
  std::size_t avant = feuille.CellCount();
  EXPECT_THROW(dynamic_cast<MemoryRange*>(bord.get())->WriteValues({{CellValue{1.0}}, {CellValue{2.0}}}),
               ExceptionDetail);
  EXPECT_EQ(feuille.CellCount(), avant);
}

TEST_F(ClasseurMemoireTest, EachKindOfRangeCallIsCounted) {
  // The counters belong to the shared application, so they are cleared before the calls being
  // counted.
  Application().ResetCounters();
  auto range = Range(1, 1);
  range->SelectionnerRange(FTableur.get(), 3, 3, 1, 1, false);
  range->Merger(FTableur.get());
  range->AdresseString(false);
  range->AdresseString(true);
  // Range makes the first of the two selections.
  EXPECT_EQ(Application().CallCount(RangeCall::SelectionnerRange), 2u);
  EXPECT_EQ(Application().CallCount(RangeCall::Merger), 1u);
  EXPECT_EQ(Application().CallCount(RangeCall::AdresseString), 2u);
  EXPECT_EQ(Application().CallCount(RangeCall::AffecterFormatALaRange), 0u);
  // A refused call is not counted.
  EXPECT_THROW(range->SelectionnerRange(FTableur.get(), 0, 0, 1, 1, false), ExceptionDetail);
  EXPECT_EQ(Application().CallCount(RangeCall::SelectionnerRange), 2u);
}

TEST_F(ClasseurMemoireTest, MergesThatCutAnExistingMergeAreRefusedWhole) {
  Range(2, 2, 2, 2)->Merger(FTableur.get());
  // C3:D4 shares only C3 with the merged B2:C3, so it would cut it. The acceptable A10:B10 is
  // selected first, which shows that all rectangles are checked before one is merged.
  auto range = Range(10, 1, 1, 2);
  range->SelectionnerRange(FTableur.get(), 3, 3, 2, 2, false);
  EXPECT_THROW(range->Merger(FTableur.get()), ExceptionDetail);
  EXPECT_EQ(Feuille("Feuil1").Merges().size(), 1u);  // A10:B10 was not merged either
  Range(1, 1, 4, 4)->Merger(FTableur.get());  // a merge covering an older one replaces it
  const std::vector<TRectangleCellules> attendu{TRectangleCellules{1, 1, 4, 4}};
  EXPECT_EQ(Feuille("Feuil1").Merges(), attendu);
}

TEST_F(ClasseurMemoireTest, OutlineStopsAtEightLevels) {
  for (int niveau = 0; niveau < 8; ++niveau) Range(1, 1, 2, 1)->DrillUp(true);
  // Rows 2 and 3 are grouped together here. Row 2 has reached the limit but row 3 has not, so row
  // 3 staying at 0 shows the check comes before any level is raised.
  EXPECT_THROW(Range(2, 1, 2, 1)->DrillUp(true), ExceptionDetail);
  EXPECT_EQ(Feuille("Feuil1").OutlineLevel(true, 3), 0);  // nothing half-grouped
}

TEST_F(ClasseurMemoireTest, RangesOfAnotherWorkbookOrDriverAreRefused) {
  auto range = Range(1, 1);
  auto autre = vantelo::testing::OuvrirClasseurMemoire("Autre.xlsx", {"Feuil1"}).second;
  // The range was selected in Test.xlsx, so a spreadsheet connected to Autre.xlsx must not name
  // it. The same holds for a sheet below.
  EXPECT_THROW(autre->CreerZone(range.get(), "Zone"), ExceptionDetail);
  auto feuille = FTableur->GetFeuilleEC();
  EXPECT_THROW(autre->SelectionnerFeuille(feuille.get()), ExceptionDetail);
}

TEST_F(ClasseurMemoireTest, NewWorkbookHasOneSheetNamedAsAsked) {
  // FTableur moves to the new workbook, while FClasseur still points to Test.xlsx.
  FTableur->CreerNouveauClasseur("Synthèse");
  StringList noms;
  FTableur->RemplirFeuilleNomList(noms);
  EXPECT_EQ(noms.Lignes(), std::vector<std::string>{"Synthèse"});
  EXPECT_NE(FTableur->NomClasseur(), "Test.xlsx");
  EXPECT_THROW(FTableur->CreerNouveauClasseur("a/b"), ExceptionDetail);
  // The refused name leaves the spreadsheet on the workbook it had before.
  EXPECT_EQ(FTableur->NomFeuilleActive(), "Synthèse");
}

TEST_F(ClasseurMemoireTest, ZoneNamesMustBeNames) {
  // These fail for being empty, for reading as a cell address up to the last cell XFD1048576, for
  // starting with a digit or for containing a space. R and c are the row and column letters of
  // R1C1 notation, refused in either case.
  for (const std::string nom : {"", "A1", "XFD1048576", "1Zone", "Zone Nord", "R", "c"}) {
    EXPECT_THROW(FTableur->CreerZone(Range(1, 1).get(), nom), ExceptionDetail) << nom;
  }
  FTableur->CreerZone(Range(1, 1).get(), "_Zone.Nord");
  // Names are found without regard to case.
  EXPECT_NE(FClasseur->FindName("_zone.nord"), nullptr);
}

}  // namespace vantelo::testing
