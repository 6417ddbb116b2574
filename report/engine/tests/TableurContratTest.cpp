// The cell-level contract of a spreadsheet implementation, through the abstract interface only.

#include <functional>

#include "core/Exception.h"
#include "core/StringList.h"
#include "report/engine/tests/TableurContrat.h"

namespace vantelo::testing {

// GetParam returns the factory function and the second pair of parentheses calls it. The classes
// must be installed before Connecter, which creates the driver through them.
void TableurContrat::SetUp() {
  FEnv = GetParam()();
  FEnv->Installer();
  Connecter({"Feuil1", "Feuil2"});
}

// A test may end with its driver in any state, so a failed disconnection is swallowed and the
// environment is still cleaned up. The driver is destroyed before Nettoyer closes the workbooks it
// was using.
void TableurContrat::TearDown() {
  if (FTableur) {
    try {
      FTableur->SeDeconnecter();
    } catch (const std::exception&) {
    }
    FTableur.reset();
  }
  FEnv->Nettoyer();
}

// The old driver is disconnected and then destroyed when FTableur is assigned, so a reference or
// raw pointer to it taken earlier must not be used after this call. FFichier keeps the text needed
// to open the same workbook with another driver.
void TableurContrat::Connecter(const std::vector<std::string>& aFeuilles) {
  if (FTableur) FTableur->SeDeconnecter();
  FFichier = FEnv->NouveauClasseur(aFeuilles);
  FTableur = CreerTableur(nullptr);
  FTableur->SeConnecter(false, false, FFichier, 0);
}

// The last argument, true, starts a new selection; tests pass false on the returned range to add
// further rectangles. The sheet is the one current at the time of the call, so a test selects its
// sheet first.
std::unique_ptr<TzrRange> TableurContrat::Range(int aLigne, int aColonne, int aHauteur, int aLargeur) {
  auto range = CreerRange();
  range->SelectionnerRange(FTableur.get(), aLigne, aColonne, aHauteur, aLargeur, true);
  return range;
}

std::vector<std::string> TableurContrat::NomsFeuilles() {
  StringList noms;
  FTableur->RemplirFeuilleNomList(noms);
  return noms.Lignes();
}

// ---- Connection and freezing ------------------------------------------------------------------

TEST_P(TableurContrat, SeConnecterFreezesWhenAskedAndSeDeconnecterUnfreezes) {
  FTableur->SeDeconnecter();
  FTableur = CreerTableur(nullptr);
  // The first argument asks for freezing on connection. The fixture connects without it, which is
  // why the test replaces the driver before it starts.
  FTableur->SeConnecter(true, false, FFichier, 0);
  EXPECT_TRUE(FTableur->IsFiged());
  FTableur->Defiger();
  EXPECT_FALSE(FTableur->IsFiged());
  FTableur->Figer();
  EXPECT_TRUE(FTableur->IsFiged());
  FTableur->SeDeconnecter();
  // A second driver on the same workbook sees it unfrozen.
  auto autre = CreerTableur(nullptr);
  autre->SeConnecter(false, false, FFichier, 0);
  EXPECT_FALSE(autre->IsFiged());
  autre->SeDeconnecter();
  // The driver disconnected above is used again, so opening read-only must work without creating
  // another one.
  FTableur->OuvrirLectureSeule(FFichier);
  EXPECT_EQ(FTableur->NomFeuilleActive(), "Feuil1");
}

TEST_P(TableurContrat, VersionTestsAnswerAsACurrentProgram) {
  EXPECT_TRUE(FTableur->IsExcel2003OuSuperieur());
  EXPECT_TRUE(FTableur->IsExcel2007OuSuperieur());
  EXPECT_TRUE(FTableur->IsExcel2010OuSuperieur());
  EXPECT_FALSE(FTableur->IsExcel2002OuInferieur());
}

// ---- Sheets -----------------------------------------------------------------------------------

TEST_P(TableurContrat, SheetsAreListedSelectedCreatedAndRenamed) {
  EXPECT_EQ(NomsFeuilles(), (std::vector<std::string>{"Feuil1", "Feuil2"}));
  EXPECT_EQ(FTableur->NomFeuilleActive(), "Feuil1");

  FTableur->SelectionnerFeuille("feuil2", false);  // names are found regardless of case
  EXPECT_EQ(FTableur->NomFeuilleActive(), "Feuil2");

  FTableur->SelectionnerFeuille("Nouvelle", true);  // created after the current sheet
  EXPECT_EQ(FTableur->NomFeuilleActive(), "Nouvelle");
  EXPECT_EQ(NomsFeuilles(), (std::vector<std::string>{"Feuil1", "Feuil2", "Nouvelle"}));

  FTableur->SelectionnerFeuille("Renommée", false);  // missing without creation: renames the current sheet
  EXPECT_EQ(NomsFeuilles(), (std::vector<std::string>{"Feuil1", "Feuil2", "Renommée"}));

  FTableur->SelectionnerFeuille("Feuil1", false);
  // The new sheet goes right after the current one, Feuil1, and not at the end of the workbook. It
  // also becomes the active sheet.
  FTableur->CreerNouvelleFeuille("Ventes");
  EXPECT_EQ(FTableur->NomFeuilleActive(), "Ventes");
  EXPECT_EQ(NomsFeuilles(), (std::vector<std::string>{"Feuil1", "Ventes", "Feuil2", "Renommée"}));
}

TEST_P(TableurContrat, NewSheetWithATakenOrBlankNameKeepsTheProgramsName) {
  // The workbook is kept from one name to the next, so sheets pile up and each count is compared
  // with the one taken just before. "FEUIL1" is refused as taken because it differs from Feuil1
  // only by case.
  for (const std::string nom : {"Feuil1", "FEUIL1", "   ", ""}) {
    SCOPED_TRACE(nom);
    std::size_t avant = NomsFeuilles().size();
    FTableur->CreerNouvelleFeuille(nom);
    auto noms = NomsFeuilles();
    ASSERT_EQ(noms.size(), avant + 1);
    EXPECT_NE(FTableur->NomFeuilleActive(), nom);
    // The sheet is still created, under a name the program chooses, and the original Feuil1 must
    // remain the only one of that name.
    EXPECT_EQ(std::count_if(noms.begin(), noms.end(), [](const std::string& n) { return n == "Feuil1"; }), 1);
  }
}

TEST_P(TableurContrat, InvalidSheetNamesRaiseAndChangeNothing) {
  const std::string trenteDeux(32, 'a');
  // The limit of 31 counts characters. In UTF-8 each "é" takes two bytes, so this name is 62 bytes
  // long and would be refused if bytes were counted.
  const std::string trenteEtUnAccents = [] {
    std::string s;
    for (int i = 0; i < 31; ++i) s += "é";
    return s;
  }();
  struct Cas {
    std::string nom;
    bool valide;
  };
  // The apostrophe is refused only at the start or the end of a name; "a'b" is accepted. The other
  // refused characters are tried in the middle of a name.
  const Cas cas[] = {
      {"", false},          {trenteDeux, false},   {trenteEtUnAccents, true}, {"a:b", false}, {"a\\b", false},
      {"a/b", false},       {"a?b", false},        {"a*b", false},            {"a[b", false}, {"a]b", false},
      {"'ab", false},       {"ab'", false},        {"a'b", true},             {"Année 2024", true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Connecter({"Feuil1"});
    if (c.valide) {
      FTableur->SelectionnerFeuille(c.nom, true);
      EXPECT_EQ(FTableur->NomFeuilleActive(), c.nom);
    } else {
      // The same call creates a sheet with true and renames the current one with false. Both ways
      // must refuse the name before changing anything, which the two checks below confirm.
      EXPECT_THROW(FTableur->SelectionnerFeuille(c.nom, true), ExceptionDetail);
      EXPECT_THROW(FTableur->SelectionnerFeuille(c.nom, false), ExceptionDetail);
      EXPECT_EQ(NomsFeuilles(), std::vector<std::string>{"Feuil1"});
      EXPECT_EQ(FTableur->NomFeuilleActive(), "Feuil1");
    }
  }
}

TEST_P(TableurContrat, SelectingAnExistingNameRegardlessOfCaseNeverMakesATwin) {
  Connecter({"Feuil1", "Données"});
  // "DONNÉES" finds the existing sheet; renaming the current one to it must not make a twin.
  FTableur->SelectionnerFeuille("DONNÉES", false);
  EXPECT_EQ(FTableur->NomFeuilleActive(), "Données");
  EXPECT_EQ(NomsFeuilles(), (std::vector<std::string>{"Feuil1", "Données"}));
}

// Each refused character becomes one underscore, so the length does not change, and the result is
// then cut to 31 characters. The first case ends on the "l" of "le", its 31st character.
TEST_P(TableurContrat, ClassSyntaxerNomFeuilleCutsAndReplaces) {
  struct Cas {
    std::string texte;
    std::string attendu;
  };
  const Cas cas[] = {
      {"Ventes [2024] / Nord ? Sud et le reste", "Ventes _2024_ _ Nord _ Sud et l"},
      {"a*b\\c", "a_b_c"},
      // A colon, which spreadsheet programs refuse in sheet names, goes too.
      {"10:30", "10_30"},
      {"Zone", "Zone"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(TzrTableur::ClassSyntaxerNomFeuille(c.texte), c.attendu) << c.texte;
  }
}

TEST_P(TableurContrat, SheetHandlesGiveRangesByAddressAndName) {
  EXPECT_EQ(FTableur->GetFeuille("Absente"), nullptr);
  auto feuille = FTableur->GetFeuille("feuil2");
  ASSERT_NE(feuille, nullptr);
  auto range = feuille->GetRange("B2:D5");
  EXPECT_EQ(range->AdresseString(false), "B2:D5");
  EXPECT_EQ(range->AdresseString(true), "Feuil2.B2:D5");
  EXPECT_EQ(range->GetIndexFeuille(), 2);
  EXPECT_EQ(range->GetIndexLigne(), 2);
  EXPECT_EQ(range->GetIndexColonne(), 2);
  // XFE is column 16385, one past the last column XFD, and 1048577 is one past the last row. An
  // address outside the sheet raises just as an unknown name does.
  EXPECT_THROW(feuille->GetRange("XFE1"), ExceptionDetail);
  EXPECT_THROW(feuille->GetRange("A1048577"), ExceptionDetail);
  EXPECT_THROW(feuille->GetRange("PasUnNom"), ExceptionDetail);

  FTableur->SelectionnerFeuille("Feuil2", false);
  FTableur->CreerZone(Range(3, 1, 2, 2).get(), "Regions");
  EXPECT_EQ(feuille->GetRange("Regions")->AdresseString(false), "A3:B4");
  StringList zones, types;
  FTableur->RecupererZoneList(zones, types);
  EXPECT_EQ(zones.Lignes(), std::vector<std::string>{"Regions"});
  // Redefining a name replaces it.
  FTableur->CreerZone(Range(7, 3).get(), "REGIONS");
  FTableur->RecupererZoneList(zones, types);
  EXPECT_EQ(zones.Count(), 1u);
  EXPECT_EQ(feuille->GetRange("Regions")->AdresseString(false), "C7");
}

TEST_P(TableurContrat, ActiveCellAndSelectionFollowSelectionnerCellule) {
  EXPECT_TRUE(FTableur->HasCelluleActive());
  FTableur->SelectionnerFeuille("Feuil2", false);
  FTableur->SelectionnerCellule("C5");
  auto active = FTableur->GetCelluleActive();
  EXPECT_EQ(active->AdresseString(true), "Feuil2.C5");
  EXPECT_EQ(FTableur->GetSelection()->AdresseString(false), "C5");
  FTableur->ActiverPremiereFeuilleVisible();
  EXPECT_EQ(FTableur->GetCelluleActive()->GetIndexFeuille(), 1);
  // The range taken before the change of sheet is enough to return to Feuil2, and that sheet must
  // still have C5 as its active cell.
  FTableur->ActiverFeuille(active.get());
  EXPECT_EQ(FTableur->GetCelluleActive()->AdresseString(true), "Feuil2.C5");
  EXPECT_THROW(FTableur->SelectionnerCellule("pas une adresse"), ExceptionDetail);
  // No result is checked here; the call only has to finish without raising.
  FTableur->ForcerCalcul();
}

// ---- Ranges -----------------------------------------------------------------------------------

TEST_P(TableurContrat, UnionSelectionKeepsEveryRectangle) {
  auto range = CreerRange();
  range->SelectionnerRange(FTableur.get(), 1, 1, 2, 2, true);
  range->SelectionnerRange(FTableur.get(), 4, 4, 1, 1, false);
  range->SelectionnerRange(FTableur.get(), 10, 2, 1, 3, false);
  EXPECT_EQ(range->AdresseString(false), "A1:B2,D4,B10:D10");
  EXPECT_EQ(range->GetIndexLigne(), 1);
  // Cells come out area by area, in the order the areas were added: A1:B2 gives indexes 0 to 3, D4
  // is 4, and B10:D10 gives 5 to 7. Index 8 is therefore the first one that raises.
  auto cellules = range->DecouperRange();
  ASSERT_EQ(cellules->Count(), 8u);
  EXPECT_EQ(cellules->GetItem(4)->AdresseString(false), "D4");
  EXPECT_EQ(cellules->GetItem(7)->AdresseString(false), "D10");
  EXPECT_THROW(cellules->GetItem(8), ExceptionDetail);
  // A first selection starts over.
  range->SelectionnerRange(FTableur.get(), 3, 3, 1, 1, true);
  EXPECT_EQ(range->AdresseString(false), "C3");
}

TEST_P(TableurContrat, RangeBoundsAndSizesAreCheckedBeforeAnythingChanges) {
  struct Cas {
    int ligne, colonne, hauteur, largeur;
    bool valide;
  };
  // The sheet has 1048576 rows and 16384 columns, and each limit is tried exactly and one step
  // beyond. The cases with 2147483647 are there because adding a start and a size that large would
  // overflow an int and could let a bad rectangle pass.
  const Cas cas[] = {
      {1, 1, 1, 1, true},         {1048576, 16384, 1, 1, true}, {1, 1, 1048576, 16384, true},
      {1, 1, 0, 1, false},        {1, 1, 1, 0, false},          {1, 1, -3, 2, false},
      {0, 1, 1, 1, false},        {1, 0, 1, 1, false},          {1048576, 1, 2, 1, false},
      {1, 16384, 1, 2, false},    {1048577, 1, 1, 1, false},    {2147483647, 1, 1, 1, false},
      {1, 1, 2147483647, 1, false},
  };
  auto range = Range(5, 5);
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.ligne << "," << c.colonne << " " << c.hauteur << "x" << c.largeur);
    if (c.valide) {
      auto autre = CreerRange();
      EXPECT_NO_THROW(autre->SelectionnerRange(FTableur.get(), c.ligne, c.colonne, c.hauteur, c.largeur, true));
    } else {
      // The bad rectangle is added to a range that already holds E5. The same range serves all the
      // refused cases, so a partial change made by one of them would show in its address.
      EXPECT_THROW(range->SelectionnerRange(FTableur.get(), c.ligne, c.colonne, c.hauteur, c.largeur, false),
                   ExceptionDetail);
      EXPECT_EQ(range->AdresseString(false), "E5");
    }
  }
}

TEST_P(TableurContrat, ARangeThatRefersToNoCellRaisesOnEveryOperation) {
  // The range is created but nothing is selected in it, so it refers to no cell. Each operation
  // below must raise an ExceptionDetail in that state, including the driver methods that receive
  // the range as an argument.
  auto range = CreerRange();
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"DecouperRange", [&] { range->DecouperRange(); }},
      {"Debug_Visualiser", [&] { range->Debug_Visualiser(); }},
      {"AffecterAlerte2007", [&] { range->AffecterAlerte2007(FTableur.get(), aBarreVert, "", "", 0); }},
      {"AffecterGrilleALaRange", [&] { range->AffecterGrilleALaRange(); }},
      {"AffecterFormule", [&] { range->AffecterFormule("=1", false); }},
      {"Merger", [&] { range->Merger(FTableur.get()); }},
      {"DrillUp", [&] { range->DrillUp(true); }},
      {"FermerDrill", [&] { range->FermerDrill(true, 1); }},
      {"GetIndexColonne", [&] { range->GetIndexColonne(); }},
      {"GetIndexLigne", [&] { range->GetIndexLigne(); }},
      {"GetIndexFeuille", [&] { range->GetIndexFeuille(); }},
      {"AdresseString", [&] { range->AdresseString(true); }},
      {"GetCommentaire", [&] { range->GetCommentaire(); }},
      {"CreerZone", [&] { FTableur->CreerZone(range.get(), "Zone"); }},
      {"ActiverFeuille", [&] { FTableur->ActiverFeuille(range.get()); }},
  };
  for (const auto& [nom, operation] : operations) {
    EXPECT_THROW(operation(), ExceptionDetail) << nom;
  }
  range->Vider();  // releasing nothing is fine
  range->SelectionnerRange(FTableur.get(), 2, 2, 1, 1, true);
  // Vider brings a filled range back to the state it had when created, so reading its row raises
  // again.
  range->Vider();
  EXPECT_THROW(range->GetIndexLigne(), ExceptionDetail);
}

TEST_P(TableurContrat, ValueWritesActAsInAProgram) {
  struct Cas {
    std::string saisie;
    ContenuCellule attendu;
  };
  // The kind of content is checked along with the text. "=A1+1" becomes a formula, while the same
  // text after an apostrophe is plain text; likewise "'0042" keeps its zeros, which a number would
  // lose.
  const Cas cas[] = {
      {"=A1+1", {"=A1+1", true, false}},
      {"'=A1+1", {"=A1+1", false, false}},  // the leading apostrophe marks a text and is not kept
      {"'0042", {"0042", false, false}},
      {"12.5", {"12.5", false, true}},
      {"-3", {"-3", false, true}},
      {"Nord", {"Nord", false, false}},
      {"", {"", false, false}},
  };
  int ligne = 1;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.saisie);
    Range(ligne, 3)->AffecterFormule(c.saisie, false);
    ContenuCellule lu = FEnv->Lire("Feuil1", ligne, 3);
    EXPECT_EQ(lu.Texte, c.attendu.Texte);
    EXPECT_EQ(lu.IsFormule, c.attendu.IsFormule);
    EXPECT_EQ(lu.IsNombre, c.attendu.IsNombre);
    ++ligne;
  }
  // One call fills every cell of every area.
  auto range = Range(20, 1, 2, 2);
  // The range now covers A20:B21 and E30. The corners and the second area are read back, and A22,
  // just below the first area, must stay empty.
  range->SelectionnerRange(FTableur.get(), 30, 5, 1, 1, false);
  range->AffecterFormule("=1+1", true);
  for (auto [l, c] : {std::pair{20, 1}, {21, 2}, {30, 5}}) EXPECT_EQ(FEnv->Lire("Feuil1", l, c).Texte, "=1+1");
  EXPECT_EQ(FEnv->Lire("Feuil1", 22, 1).Texte, "");
}

TEST_P(TableurContrat, MergeKeepsTheTopLeftValue) {
  Range(2, 2)->AffecterFormule("Titre", false);
  Range(3, 3)->AffecterFormule("perdu", false);
  auto range = Range(2, 2, 2, 2);
  range->SelectionnerRange(FTableur.get(), 6, 1, 1, 3, false);
  // Each area is merged on its own, giving B2:C3 and A6:C6. The value of C3 is lost, since only
  // the top left cell of a merged area keeps its content.
  range->Merger(FTableur.get());
  EXPECT_EQ(FEnv->Fusion("Feuil1", 3, 3), "B2:C3");
  EXPECT_EQ(FEnv->Fusion("Feuil1", 6, 2), "A6:C6");
  EXPECT_EQ(FEnv->Fusion("Feuil1", 4, 2), "");
  EXPECT_EQ(FEnv->Lire("Feuil1", 2, 2).Texte, "Titre");
  EXPECT_EQ(FEnv->Lire("Feuil1", 3, 3).Texte, "");
}

TEST_P(TableurContrat, OutlineLevelsGroupAndCollapse) {
  // Each call raises the level by one for the rows it covers: rows 2 to 4 go to 1, then row 3 goes
  // to 2. The argument false works on columns, here B and C.
  Range(2, 1, 3, 1)->DrillUp(true);
  Range(3, 1, 1, 1)->DrillUp(true);
  Range(1, 2, 1, 2)->DrillUp(false);
  EXPECT_EQ(FEnv->NiveauPlan("Feuil1", true, 1), 0);
  EXPECT_EQ(FEnv->NiveauPlan("Feuil1", true, 2), 1);
  EXPECT_EQ(FEnv->NiveauPlan("Feuil1", true, 3), 2);
  EXPECT_EQ(FEnv->NiveauPlan("Feuil1", false, 3), 1);
  EXPECT_FALSE(FEnv->IsMasqueeParPlan("Feuil1", true, 3));
  // Closing at level 2 hides row 3, the only row that deep. Row 5 is outside the group and column
  // C belongs to the column outline, so both stay visible.
  Range(2, 1, 3, 1)->FermerDrill(true, 2);
  EXPECT_TRUE(FEnv->IsMasqueeParPlan("Feuil1", true, 3));
  EXPECT_FALSE(FEnv->IsMasqueeParPlan("Feuil1", true, 5));
  EXPECT_FALSE(FEnv->IsMasqueeParPlan("Feuil1", false, 3));
}

TEST_P(TableurContrat, CommentsAreReadFromTheFirstCell) {
  FEnv->PoserCommentaire("Feuil1", 4, 2, "Note\nsur deux lignes");
  // The range is B4:D6 and the comment sits on B4. B5 lies in the same range but has no comment of
  // its own, so asked alone it gives an empty text.
  auto range = Range(4, 2, 3, 3);
  EXPECT_EQ(range->GetCommentaire(), "Note\nsur deux lignes");
  EXPECT_EQ(Range(5, 2)->GetCommentaire(), "");
}

TEST_P(TableurContrat, IsCreeParViewerReadsTheCoveringReportsDefinition) {
  struct Cas {
    const char* definition;  // null: no report around the cell
    bool attendu;
  };
  // A cell outside any report counts as created by the viewer. Inside one, a missing key means
  // false; "-1" and "true" mean true, while "0" and "oui" mean false. The key itself is read
  // regardless of case.
  const Cas cas[] = {
      {nullptr, true},
      {"Vantelo5.9.0.0\nVersion:9\nLargeur:3\nHauteur:3\n", false},
      {"Vantelo5.9.0.0\nLargeur:3\nHauteur:3\nIsCreatedByViewer:-1\n", true},
      {"Vantelo5.9.0.0\nLargeur:3\nHauteur:3\nIsCreatedByViewer:0\n", false},
      {"Vantelo5.9.0.0\nLargeur:3\nHauteur:3\niscreatedbyviewer:true\n", true},
      {"Vantelo5.9.0.0\nLargeur:3\nHauteur:3\nIsCreatedByViewer:oui\n", false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.definition ? c.definition : "(none)");
    Connecter({"Feuil1"});
    if (c.definition) FEnv->PoserCommentaire("Feuil1", 2, 2, c.definition);
    // D3 is covered by the 3 by 3 report set on B2 but is not its anchor, so the definition has to
    // be found from a cell inside the table.
    auto cellule = Range(3, 4);
    EXPECT_EQ(FTableur->IsCreeParViewer(cellule.get()), c.attendu);
    // Outside the restricted viewer every report may be erased.
    EXPECT_TRUE(FTableur->IsEffacerAutorised(cellule.get()));
  }
  EXPECT_TRUE(FTableur->IsEffacerAutorised(nullptr));
}

}  // namespace vantelo::testing
