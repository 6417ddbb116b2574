// The spreadsheet interface with the report's own objects: the backup warning of a whole-workbook
// refresh, the restricted viewer, the cell formats' working ranges, and the in-memory workbook
// applying report formats, alerts and sparkline settings.

#include <gtest/gtest.h>

#include "core/Editeur.h"
#include "core/Systeme.h"
#include "project/tests/support/ProjetFixture.h"
#include "report/definition/FormatCellule.h"
#include "report/definition/Report.h"
#include "report/definition/Sparkline.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"
#include "report/engine/tests/support/ClasseurMemoireOuvert.h"

namespace vantelo::testing {

namespace {

void InstallerMemoire() {
  InstallerClasseurMemoire();
}

// Adds a workbook with one sheet to the project fixture, so report objects can be applied to cells
// and the result read back from memory.
class TableurReportTest : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    InstallerMemoire();
    std::tie(FClasseur, FTableur) = vantelo::testing::OuvrirClasseurMemoire("Test.xlsx", {"Feuil1"});
  }
  void TearDown() override {
    // Undoes SetUp in reverse, with the base fixture last. The backup flag and the program's
    // parameters are process-wide, so both go back to fixed values here, even when a test stops
    // halfway.
    FTableur.reset();
    MemorySpreadsheetApplication::Instance().Reset();
    TzrReport::ClassSetIsSauvegarde(true);
    SetParametresProgramme({});
    ProjetFixture::TearDown();
  }
  // Starts a new selection; a further SelectionnerRange with false adds a rectangle to it.
  std::unique_ptr<TzrRange> Range(int aLigne, int aColonne, int aHauteur = 1, int aLargeur = 1) {
    auto range = CreerRange();
    range->SelectionnerRange(FTableur.get(), aLigne, aColonne, aHauteur, aLargeur, true);
    return range;
  }
  // Reads from the first sheet, and the cell must already exist with a format. The reference is to
  // the format held at the time of the call, so call again after applying another one.
  const CellFormat& Format(int aLigne, int aColonne) { return *FClasseur->SheetAt(0)->Cell(aLigne, aColonne)->Format; }

  std::shared_ptr<MemoryWorkbook> FClasseur;
  std::unique_ptr<TzrTableur> FTableur;
};

}  // namespace

TEST_F(TableurReportTest, WholeWorkbookRefreshWithoutBackupWarnsUntilTheBoxIsTicked) {
  SetProduitType(pBuilder);
  TzrProjetBuilder projet(nullptr, nullptr, nullptr, "Ventes", KernfoldChargeable("Ventes"));
  // This project is not a builder project, which alone is enough to silence the warning.
  TzrProjetData autre(nullptr, nullptr, nullptr, "Compta", KernfoldChargeable("Compta"));
  struct Cas {
    bool isSauvegarde;
    bool isMajWorkbook;
    TzrProjet* projet;
    bool preference;
    bool avertit;
  };
  // The first case meets all the conditions and warns. Each of the others changes a single one:
  // backup on, no workbook refresh, no project, preference off, or a project of the other type.
  const Cas cas[] = {
      {false, true, &projet, true, true},   {true, true, &projet, true, false},
      {false, false, &projet, true, false}, {false, true, nullptr, true, false},
      {false, true, &projet, false, false}, {false, true, &autre, true, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.isSauvegarde << c.isMajWorkbook << (c.projet != nullptr) << c.preference);
    TzrReport::ClassSetIsSauvegarde(c.isSauvegarde);
    SetParametresProgramme(c.isMajWorkbook ? std::vector<std::string>{"maj", "workbook"} : std::vector<std::string>{});
    // The preference is set on projet even when the case passes autre or no project, so silence
    // there cannot come from the preference.
    projet.zrPreferenceBuilder().IsSauvegardeMessageAvertissement = c.preference;
    ui->dialogues.clear();
    // Backup sheets go in every case.
    auto feuille = FTableur->GetFeuilleEC();
    // The flag is on just long enough to create a backup, then returns to the case's value.
    // Without this, the cases with backup off might have no sheet to delete.
    TzrReport::ClassSetIsSauvegarde(true);
    FTableur->SauvegarderFeuille(feuille.get(), false);
    TzrReport::ClassSetIsSauvegarde(c.isSauvegarde);
    ASSERT_EQ(FClasseur->SheetCount(), 2u);
    FTableur->SupprimerSheetSauvegarde(c.projet);
    // The backup is deleted whether or not the user is warned.
    EXPECT_EQ(FClasseur->SheetCount(), 1u);
    ASSERT_EQ(ui->dialogues.size(), c.avertit ? 1u : 0u);
    if (c.avertit) {
      EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_MAJWorkbookSansSauvegarde));
      EXPECT_EQ(ui->dialogues[0].type, mtInformation);
    }
  }

  // Ticked once, the warning is cleared for that user and saved.
  TzrReport::ClassSetIsSauvegarde(false);
  // The words are capitalised here and in lower case above, so they are recognised without regard
  // to case.
  SetParametresProgramme({"Maj", "Workbook"});
  projet.zrPreferenceBuilder().IsSauvegardeMessageAvertissement = true;
  ui->dialogues.clear();
  // The queued answer closes the dialog with OK and the box ticked.
  ui->reponses.push_back(MessageAnswer{mrOk, true});
  // No backup sheet exists at this point, so the warning does not depend on finding one to delete.
  FTableur->SupprimerSheetSauvegarde(&projet);
  EXPECT_FALSE(projet.zrPreferenceBuilder().IsSauvegardeMessageAvertissement);
  // A separate object loads the preference again, which shows that it was saved and not just
  // changed in memory.
  TzrPreferenceBuilder relue(nullptr);
  relue.Charger();
  EXPECT_FALSE(relue.IsSauvegardeMessageAvertissement);
  FTableur->SupprimerSheetSauvegarde(&projet);
  // The count is still one, so the second call stayed silent.
  EXPECT_EQ(ui->dialogues.size(), 1u);
}

TEST_F(TableurReportTest, TheRestrictedViewerErasesOnlyReportsItCreated) {
  struct Cas {
    TProduitType produit;
    std::vector<std::string> arguments;
    const char* definition;
    bool restreint;  // whether the product and first argument make the restricted viewer
    bool creeParViewer;  // what the covering report's definition allows there
  };
  // The two definitions differ by their last line alone. Both cover two columns and two rows from
  // the cell that carries them, so a comment on A1 covers B2, the cell tested below.
  const char* sansCle = "Vantelo5.9.0.0\nLargeur:2\nHauteur:2\n";
  const char* creeParViewer = "Vantelo5.9.0.0\nLargeur:2\nHauteur:2\nIsCreatedByViewer:-1\n";
  // The viewer is restricted when its first argument is Viewer, Suppr or missing; a workbook name
  // lifts the restriction, and the builder is not restricted at all. In the last case no report
  // covers the cell, so there is nothing to protect.
  const Cas cas[] = {
      {pViewer, {"Viewer"}, sansCle, true, false},         {pViewer, {}, sansCle, true, false},
      {pViewer, {"Suppr"}, sansCle, true, false},          {pViewer, {"Viewer"}, creeParViewer, true, true},
      {pViewer, {"Classeur.xlsx"}, sansCle, false, false}, {pBuilder, {"Viewer"}, sansCle, false, false},
      {pViewer, {"Viewer"}, nullptr, true, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.produit << " " << (c.arguments.empty() ? "" : c.arguments[0]) << " "
                                      << (c.definition ? c.definition : "(none)"));
    SetProduitType(c.produit);
    SetParametresProgramme(c.arguments);
    // The empty optional removes the comment left by the preceding case.
    FClasseur->SheetAt(0)->SetComment(1, 1, c.definition ? std::optional<std::string>(c.definition) : std::nullopt);
    // The mode comes from the host's first argument as the core reads it; where the host's
    // arguments cannot be set, the rule is checked for the mode the process is in.
    const bool restreint = IsViewerRestreint();
    // For the viewer, the expected mode is checked only if the host's first argument really is the
    // one in the case. Other products are checked regardless, because their mode does not depend
    // on it.
    if (c.produit != pViewer || PremierArgumentHote() == (c.arguments.empty() ? "" : c.arguments[0])) {
      EXPECT_EQ(restreint, c.restreint);
    }
    // With the first case in restricted mode this gives !true || false, so erasing is refused. The
    // fourth gives !true || true and allows it, because the viewer created that report.
    EXPECT_EQ(FTableur->IsEffacerAutorised(Range(2, 2).get()), !restreint || c.creeParViewer);
  }
}

TEST_F(TableurReportTest, InstallingTheClassesSetsTypeWorkingRangesAndSeparator) {
  // Null classes remove the installed ones, so a format made next has no range class to build its
  // working range from.
  DefinirClassesTableur(tWeb, nullptr, nullptr, nullptr);
  EXPECT_EQ(GetTypeTableur(), tWeb);
  {
    TzrFormatCellule format;  // made while no range class is installed
    EXPECT_EQ(format.zrRange(), nullptr);
    EXPECT_EQ(RangeDeTravail(format), nullptr);
  }
  InstallerMemoire();
  EXPECT_EQ(GetTypeTableur(), tExcel);
  TzrFormatCellule format;
  // This format is made after the installation, and its working range is therefore an in-memory
  // one.
  TzrRange* travail = RangeDeTravail(format);
  ASSERT_NE(travail, nullptr);
  EXPECT_NE(dynamic_cast<MemoryRange*>(travail), nullptr);
  travail->SelectionnerRange(FTableur.get(), 1, 1, 1, 1, true);
  travail->SelectionnerRange(FTableur.get(), 5, 5, 1, 1, false);
  EXPECT_EQ(travail->AdresseString(false), "A1,E5");
  // The cells are released through the format and the error is seen through travail, so both lead
  // to the same selection. The range object itself remains usable.
  format.zrRange()->LibererCellules();
  EXPECT_THROW(travail->AdresseString(false), ExceptionDetail);

  // The separator is read from the workbook when connecting and then kept globally. Changing it on
  // the workbook is not enough: the new value is seen after the next connection or read-only
  // opening.
  FClasseur->SetDecimalSeparator(",");
  auto autre = CreerTableur(nullptr);
  autre->SeConnecter(false, false, "Test.xlsx", 0);
  EXPECT_EQ(GetSeparateurDecimalTableur(), ",");
  FClasseur->SetDecimalSeparator(".");
  autre->OuvrirLectureSeule("Test.xlsx");
  EXPECT_EQ(GetSeparateurDecimalTableur(), ".");
}

TEST_F(TableurReportTest, ReportCellFormatsApplyAsAProgramDoes) {
  TzrFormatCellule format;
  format.AlignementHorizontal = ahCentre;
  format.AlignementVertical = avCentre;
  format.IsRenvoiLigneAuto = true;
  format.DegreOrientation = 45;
  format.Police.Nom = "Verdana";
  format.Police.Taille = 12;
  // Styles are combined as bits. Bold and strike-out are set and italic is not, which is why
  // Italic is expected to be false below.
  format.Police.Style = TzrPolice::fsGras | TzrPolice::fsBarre;
  format.Police.Couleur = 0x0000FF;
  format.CouleurFond = 0x00FFCC;
  format.SetzrMasque(std::make_unique<TzrMasque>("0.00%", "0,00%"));
  // A value is written before any formatting, so the end of the test can check that formats leave
  // it alone.
  Range(1, 1)->AffecterFormule("x", false);
  auto range = Range(1, 1, 2, 2);

  // The three flags ask in turn for the number format, for the treatment of an alert's cells and
  // for the background. With all of them off, font, alignment and angle are still applied.
  range->AffecterFormatALaRange(FTableur.get(), format, false, false, false);
  const CellFormat& cellule = Format(1, 1);
  EXPECT_EQ(cellule.FontName, "Verdana");
  EXPECT_EQ(cellule.FontSize, 12);
  EXPECT_TRUE(cellule.Bold);
  EXPECT_FALSE(cellule.Italic);
  EXPECT_TRUE(cellule.StrikeOut);
  EXPECT_EQ(cellule.FontColour, 0x0000FFu);
  EXPECT_EQ(cellule.Horizontal, ahCentre);
  EXPECT_EQ(cellule.Vertical, avCentre);
  EXPECT_TRUE(cellule.Wrap);
  EXPECT_EQ(cellule.Angle, 45);
  EXPECT_EQ(cellule.NumberFormat, "General");  // without the mask
  EXPECT_FALSE(cellule.Background);            // without the background
  EXPECT_EQ(Format(1, 1).Borders, (std::array{epbAucune, epbAucune, epbAucune, epbAucune}));

  range->AffecterFormatALaRange(FTableur.get(), format, true, false, true);
  // The first of the mask's two forms is stored, not the one with the decimal comma.
  EXPECT_EQ(Format(2, 2).NumberFormat, "0.00%");
  EXPECT_EQ(Format(2, 2).Background, std::optional<TColor>(0x00FFCC));
  range->AffecterFormatALaRange(FTableur.get(), format, true, true, false);  // an alert's cells
  // For an alert's cells the number format returns to General, even though the mask was asked for.
  EXPECT_EQ(Format(2, 2).NumberFormat, "General");
  format.CouleurFond = clWindow;  // the window colour clears the fill, when the fill is asked for
  range->AffecterFormatALaRange(FTableur.get(), format, false, false, false);
  // The fill from the earlier call is still there because this call did not ask for the
  // background.
  EXPECT_TRUE(Format(2, 2).Background);
  range->AffecterFormatALaRange(FTableur.get(), format, false, false, true);
  EXPECT_FALSE(Format(2, 2).Background);
  format.Orientation = oVerticale;
  range->AffecterFormatALaRange(FTableur.get(), format, false, false, false);
  EXPECT_EQ(Format(1, 1).Orientation, oVerticale);
  EXPECT_EQ(std::get<std::string>(FClasseur->SheetAt(0)->Cell(1, 1)->Value), "x");  // values untouched
}

TEST_F(TableurReportTest, BordersKeepAHeavierOuterLineAndSkipNone) {
  TzrFormatCellule epais;
  epais.IsBordureActive = true;
  // The thick frame is laid down first, so the second format has a heavier line to meet on the
  // outer edges.
  epais.BordureHaut = epais.BordureBas = epais.BordureGauche = epais.BordureDroite = epbEpaisse;
  epais.CouleurBordure = 0x123456;
  Range(1, 1, 2, 2)->AffecterFormatALaRange(FTableur.get(), epais, false, false, false);

  TzrFormatCellule fin;
  fin.IsBordureActive = true;
  fin.BordureHaut = fin.BordureGauche = epbFine;
  // No bottom line is asked for, which must not erase the one already there.
  fin.BordureBas = epbAucune;
  fin.BordureDroite = epbMoyenne;
  fin.BordureInterneVertical = fin.BordureInterneHorizontal = epbFine;
  Range(1, 1, 2, 2)->AffecterFormatALaRange(FTableur.get(), fin, false, false, false);
  // Outer edges: the thick frame stays; inner edges are always written.
  EXPECT_EQ(Format(1, 1).Borders, (std::array{epbEpaisse, epbFine, epbEpaisse, epbFine}));
  // B2 mirrors A1: its top and left are inner lines, and its thick bottom and right survive the
  // requests for none and medium.
  EXPECT_EQ(Format(2, 2).Borders, (std::array{epbFine, epbEpaisse, epbFine, epbEpaisse}));

  Range(5, 5)->AffecterFormatALaRange(FTableur.get(), fin, false, false, false);
  // On a cell without borders the format is taken as given. A single cell has no inner lines, so
  // the inner settings have no effect.
  EXPECT_EQ(Format(5, 5).Borders, (std::array{epbFine, epbAucune, epbFine, epbMoyenne}));
  Range(5, 5)->AffecterFormatALaRange(FTableur.get(), epais, false, false, false);
  // A heavier line does replace a lighter one, so thick wins on all four edges.
  EXPECT_EQ(Format(5, 5).Borders, (std::array{epbEpaisse, epbEpaisse, epbEpaisse, epbEpaisse}));
  EXPECT_EQ(Format(5, 5).BorderColour, CouleurRGB(0x123456));
  // Inactive borders leave every edge alone.
  TzrFormatCellule sans;
  // A line is set but the borders are not switched on, so it is ignored.
  sans.BordureHaut = epbFine;
  Range(5, 5)->AffecterFormatALaRange(FTableur.get(), sans, false, false, false);
  EXPECT_EQ(Format(5, 5).Borders, (std::array{epbEpaisse, epbEpaisse, epbEpaisse, epbEpaisse}));
}

TEST_F(TableurReportTest, AlertsAndSparklinesAreRecorded) {
  TzrAlerte active(nullptr, true);
  active.Operateur = opaComprisEntre;
  active.Valeur1 = "10";
  active.Valeur2 = "Seuil";
  active.Format().Police.Style = TzrPolice::fsItalique;
  TzrAlerte inactive(nullptr, false);
  auto range = Range(2, 2, 3, 1);
  range->SelectionnerRange(FTableur.get(), 8, 8, 1, 1, false);
  // The inactive alert and the null one are skipped, leaving one record that covers both
  // rectangles of the union.
  range->AffecterAlerte(FTableur.get(), &active, &inactive, nullptr);
  const auto& alertes = FClasseur->SheetAt(0)->Alerts();
  ASSERT_EQ(alertes.size(), 1u);
  EXPECT_EQ(alertes[0].Areas.size(), 2u);
  EXPECT_EQ(alertes[0].Operateur, opaComprisEntre);
  // The bound stays the text it was given, without being resolved to a number.
  EXPECT_EQ(alertes[0].Valeur2, "Seuil");
  EXPECT_TRUE(alertes[0].Format.Italic);

  TzrSparkline reglages;
  // The colour and theme numbers run from 1 to 14 without repeating, so a swapped pair would show.
  // The first three arguments describe the line itself and fill point 0, and the braced groups
  // follow as points 1 to 6.
  reglages.Renseigner(1, 2, 0.5, {3, 4, -0.5, true}, {5, 6, 0.1, false}, {7, 8, 0.2, true}, {9, 10, 0.3, true},
                      {11, 12, 0.4, false}, {13, 14, 0.6, true}, slSparklineHistogramme);
  // The source has three rows and the destination three cells in one column, one for each row.
  FTableur->AjouterSparkline(Range(2, 2, 3, 4).get(), Range(2, 7, 3, 1).get(), reglages);
  const auto& sparklines = FClasseur->SheetAt(0)->Sparklines();
  ASSERT_EQ(sparklines.size(), 1u);
  EXPECT_EQ(sparklines[0].Type, slSparklineHistogramme);
  EXPECT_EQ(AdresseRectangle(sparklines[0].Source[0]), "B2:E4");
  EXPECT_EQ(AdresseRectangle(sparklines[0].Destination[0]), "G2:G4");
  // Point 4 is the fourth braced group, {9, 10, 0.3, true}: the colour comes first and the theme
  // second.
  EXPECT_EQ(sparklines[0].Points[4].Colour, 9);  // low point
  EXPECT_TRUE(sparklines[0].Points[4].Visible);
  EXPECT_EQ(sparklines[0].Points[6].Theme, 14);  // last point
}

}  // namespace vantelo::testing
