// Workbook-level report operations every spreadsheet implementation owes the engine: anchors and
// their order, sheet backups and the cancel that swaps them back, zone names and zone values, and
// the walks over every definition of a workbook. Run against each implementation through the
// contract suite's environment.

#include <algorithm>

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "core/tests/support/TestSupport.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/engine/TableurReport.h"
#include "report/engine/tests/TableurContrat.h"

namespace vantelo::testing {

namespace {

// A definition text of a report with the given keys after the marker.
std::string Definition(const std::string& aCles) { return "Vantelo5.9.0.0\n" + aCles; }

// Sheet backups on for the test, as they were afterwards.
class SauvegardesActives {
 public:
  // The member initialiser runs before the body, so the earlier setting is read before it is
  // overwritten. The destructor puts it back even when a failed ASSERT leaves the test early.
  SauvegardesActives() : FAvant(TzrReport::ClassGetIsSauvegarde()) { TzrReport::ClassSetIsSauvegarde(true); }
  ~SauvegardesActives() { TzrReport::ClassSetIsSauvegarde(FAvant); }

 private:
  // The setting belongs to the class TzrReport rather than to a driver, so without this saved
  // value the change would leak into the tests that run afterwards.
  bool FAvant;
};

}  // namespace

// The plain name is returned when it is free. Otherwise a numeric suffix is added, starting at _2
// and moving up past the names already taken: with "VENTES" and "ventes_2" present, the answer is
// "Ventes_3".
TEST_P(TableurContrat, ZoneNamesAreMadeUniqueRegardlessOfCase) {
  struct Cas {
    std::vector<std::string> existants;
    const char* attendu;
  };
  const Cas cas[] = {
      {{}, "Ventes"},
      {{"Ventes", "Ventes_2"}, "Ventes_3"},
      // Both programs treat names regardless of case: another report's "ventes" is taken.
      {{"ventes"}, "Ventes_2"},
      {{"VENTES", "ventes_2"}, "Ventes_3"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.attendu);
    // Each case starts from a new workbook. Zone names left by the previous case would otherwise
    // count as taken and shift the expected suffix.
    Connecter({"Feuil1"});
    int ligne = 1;
    // The existing names go on A1, A2 and so on, one cell per name, so no two zones of a case
    // share a cell.
    for (const auto& nom : c.existants) FTableur->CreerZone(Range(ligne++, 1).get(), nom);
    auto* tableur = dynamic_cast<ReportSpreadsheet*>(FTableur.get());
    ASSERT_NE(tableur, nullptr);
    EXPECT_EQ(tableur->InterneGetNomZoneUnique("Ventes"), c.attendu);
  }
}

TEST_P(TableurContrat, AnchorsAreListedInAddressOrderEachReportOnce) {
  // The comments are placed out of order on purpose, and column 27 (AA) is among them. The
  // expected list sorts by row and then by column number; sorting the addresses as text would put
  // AA2 before B2, and B10 before B2.
  for (auto [ligne, colonne] : std::vector<std::pair<int, int>>{{10, 2}, {2, 1}, {2, 27}, {2, 2}}) {
    FEnv->PoserCommentaire("Feuil1", ligne, colonne, Definition("Largeur:1\nHauteur:1\n"));
  }
  // A plain note is no anchor.
  FEnv->PoserCommentaire("Feuil1", 1, 1, "Note");
  // The result holds one line per sheet, with the sheet's name on the left and its anchors
  // separated by commas on the right. The four definitions have the same text and still count as
  // four reports, because nothing in them declares a break.
  StringList liste;
  FTableur->GetAdresseReportDUneFeuille(liste, FTableur->GetFeuille("Feuil1").get());
  EXPECT_EQ(liste.Values("Feuil1"), "A2,B2,AA2,B10");

  // This walk returns commented cells whatever the comment holds, so A1 with its plain note is
  // included. The addresses are sorted as text before the comparison, which leaves the order of
  // the walk out of the contract.
  StringList cellules;
  FTableur->ChargerCelluleCommentaireNomList(cellules, "Feuil1");
  std::vector<std::string> adresses = cellules.Lignes();
  std::sort(adresses.begin(), adresses.end());
  EXPECT_EQ(adresses, (std::vector<std::string>{"A1", "A2", "AA2", "B10", "B2"}));
  EXPECT_THROW(FTableur->ChargerCelluleCommentaireNomList(cellules, "Absente"), ExceptionDetail);
}

// With the detailed flag, an entry carries a label instead of a bare address. Here it is built
// from the state type, the detail mark, the anchor A5, the folder, and the last part of the model
// path: "Projet/Ventes/Commandes" shows as "Commandes".
TEST_P(TableurContrat, TheDetailedEntryNamesTypeFolderAndModel) {
  FEnv->PoserCommentaire(
      "Feuil2", 5, 1,
      Definition(
          "EtatType:etListing\nIsDetail:-1\nDossier:Ventes\nModele:Projet/Ventes/Commandes\nLargeur:1\nHauteur:1\n"));
  StringList liste;
  FTableur->GetAdresseReportDUnClasseur(liste, true);
  ASSERT_EQ(liste.Count(), 1u);
  EXPECT_EQ(liste.Names(0), "Feuil2");
  StringList items;
  // The value is itself a comma text. The entry contains spaces, so it is parsed back into items
  // instead of being compared raw, and it must come back as a single item.
  items.SetCommaText(liste.ValueFromIndex(0));
  ASSERT_EQ(items.Count(), 1u);
  EXPECT_EQ(items[0], Msg(strrs_Listing) + " " + Msg(strrs_Detail) + " (A5) | Ventes - Commandes");
}

TEST_P(TableurContrat, ABackupIsHiddenSkippedByTheSearchesAndMadeOnce) {
  SauvegardesActives sauvegardes;
  // The backup's name is "zr_" followed by the first 28 characters of the sheet's name, which
  // makes 31, the longest name a sheet may have. This name has 30 characters, so the final "d1" is
  // cut off; the assertion on the size keeps the example honest if the name is edited.
  const std::string nom = "Ventes mensuelles region Nord1";
  ASSERT_EQ(nom.size(), 30u);
  Connecter({nom, "Feuil2"});
  FTableur->SelectionnerFeuille(nom, false);
  Range(1, 1)->AffecterFormule("avant", false);
  FEnv->PoserCommentaire(nom, 3, 3, Definition("Largeur:1\nHauteur:1\n"));
  FTableur->SauvegarderFeuille(FTableur->GetFeuille(nom).get(), false);
  const std::string sauvegarde = "zr_Ventes mensuelles region Nor";
  // The backup can be fetched by its exact name, while the list of sheet names and the search for
  // reports both leave it out. If the search walked it too, the report at C3 could be reported a
  // second time under the backup's name.
  ASSERT_NE(FTableur->GetFeuille(sauvegarde), nullptr);
  EXPECT_EQ(NomsFeuilles(), (std::vector<std::string>{nom, "Feuil2"}));
  StringList liste;
  FTableur->GetAdresseReportDUnClasseur(liste, false);
  EXPECT_EQ(liste.Lignes(), (std::vector<std::string>{nom + "=C3"}));
  // A second backup of the same sheet finds the first and changes nothing.
  Range(1, 1)->AffecterFormule("après", false);
  // If this call replaced the first backup, the cancel below would bring back "après". Getting
  // "avant" shows that the state saved first is the one kept.
  FTableur->SauvegarderFeuille(FTableur->GetFeuille(nom).get(), false);
  // The cancel is a class method and takes no driver, so it has to find the workbook to restore by
  // itself.
  TzrTableur::ClassAnnuler();
  FTableur->SelectionnerFeuille(nom, false);
  EXPECT_EQ(FEnv->Lire(nom, 1, 1).Texte, "avant");
  // Emptying runs make no backup.
  FTableur->SauvegarderFeuille(FTableur->GetFeuille("Feuil2").get(), true);
  EXPECT_EQ(FTableur->GetFeuille("zr_Feuil2"), nullptr);
}

// A cancel exchanges the sheet with its backup and does not use the backup up. The saved state
// holds 1 and 10, the later state 2 and 20, so three cancels in a row must show 1, then 2, then 1
// again.
TEST_P(TableurContrat, CancellingTwiceGivesTheRunsResultBackWithItsNames) {
  SauvegardesActives sauvegardes;
  // "Ventes" sits between two other sheets so that a swap which moved it to either end would
  // change the order checked in the loop.
  Connecter({"Feuil2", "Ventes", "Feuil3"});
  FTableur->SelectionnerFeuille("Ventes", false);
  Range(1, 1)->AffecterFormule("1", false);
  Range(2, 2)->AffecterFormule("10", false);
  // The zone is created before the backup is made, so the name already exists when the sheet is
  // copied and must still lead to the visible sheet after each swap.
  FTableur->CreerZone(Range(2, 2).get(), "Total");
  FTableur->SauvegarderFeuille(FTableur->GetFeuille("Ventes").get(), false);
  Range(1, 1)->AffecterFormule("2", false);
  Range(2, 2)->AffecterFormule("20", false);

  const std::vector<std::string> ordre{"Feuil2", "Ventes", "Feuil3"};
  for (const char* attendu : {"1", "2", "1"}) {
    SCOPED_TRACE(attendu);
    TzrTableur::ClassAnnuler();
    FTableur->SelectionnerFeuille("Ventes", false);
    EXPECT_EQ(FEnv->Lire("Ventes", 1, 1).Texte, attendu);
    EXPECT_EQ(NomsFeuilles(), ordre);
    // The zone follows the visible sheet, with the same span.
    auto cellule = Range(2, 3);
    // B2 holds ten times the value of A1, so the expected text is the A1 value followed by "0":
    // "10", "20", "10". A zone still tied to the hidden sheet would give the other state's number.
    EXPECT_EQ(FTableur->GetValeurZone("Total", cellule.get(), false, TCalculType{}, false, false, false),
              std::string(attendu) + "0");
    // The backup must still exist after each cancel, since the next cancel needs it to swap again.
    ASSERT_NE(FTableur->GetFeuille("zr_Ventes"), nullptr);
  }
}

// When the zone has a cell on the same row of the same sheet as the reference cell, that cell
// alone is returned. Otherwise the whole zone is returned, joined by commas. The last argument
// reports which of the two happened.
TEST_P(TableurContrat, ZoneValuesFollowTheAlignmentRule) {
  FTableur->SelectionnerFeuille("Feuil1", false);
  // Each cell holds its own row number, so the result shows which row was read: "v5" can only come
  // from A5.
  for (int ligne = 2; ligne <= 10; ++ligne) Range(ligne, 1)->AffecterFormule("v" + std::to_string(ligne), false);
  FTableur->CreerZone(Range(2, 1, 9, 1).get(), "Colonne");
  // D2:D3 is left unfilled. Its two cells must each appear as "<Empty>", so empty cells keep their
  // place in the joined text.
  FTableur->CreerZone(Range(2, 4, 2, 1).get(), "Vide");

  auto surLaLigne = Range(5, 3);
  bool isAligne = false;
  EXPECT_EQ(FTableur->GetValeurZoneTestAlignement("Colonne", surLaLigne.get(), false, TCalculType{}, true, true, false,
                                                  isAligne),
            "v5");
  EXPECT_TRUE(isAligne);
  FTableur->SelectionnerFeuille("Feuil2", false);
  // The address is again C5 and only the sheet differs, so the change of result comes from the
  // sheet. isAligne is still true from the first call, and the check below therefore also proves
  // that the call writes false into it.
  auto ailleurs = Range(5, 3);
  EXPECT_EQ(FTableur->GetValeurZoneTestAlignement("Colonne", ailleurs.get(), false, TCalculType{}, true, true, false,
                                                  isAligne),
            "v2,v3,v4,v5,v6,v7,v8,v9,v10");
  EXPECT_FALSE(isAligne);
  EXPECT_EQ(FTableur->GetValeurZone("Vide", ailleurs.get(), false, TCalculType{}, false, false, false),
            "<Empty>,<Empty>");
  // The exception is caught by hand because its message is checked as well: it must name the zone
  // that was not found.
  try {
    FTableur->GetValeurZone("Inconnue", ailleurs.get(), false, TCalculType{}, false, false, false);
    FAIL() << "a missing zone must raise";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ZoneExistePas, "Inconnue"));
  }
}

// The removal covers plain notes as well as report definitions, and sheets other than the current
// one: Feuil1 holds one of each while Feuil2 is selected.
TEST_P(TableurContrat, RetirerCommentaireRemovesEveryCommentOfEverySheet) {
  FEnv->PoserCommentaire("Feuil1", 2, 2, "Note");
  FEnv->PoserCommentaire("Feuil1", 4, 1, Definition("Largeur:1\nHauteur:1\n"));
  FEnv->PoserCommentaire("Feuil2", 3, 3, Definition("Largeur:1\nHauteur:1\n"));
  FTableur->SelectionnerFeuille("Feuil2", false);
  FTableur->RetirerCommentaire();
  for (const char* feuille : {"Feuil1", "Feuil2"}) {
    StringList cellules;
    FTableur->ChargerCelluleCommentaireNomList(cellules, feuille);
    EXPECT_EQ(cellules.Count(), 0u) << feuille;
  }
  // The driver's current sheet is kept.
  EXPECT_EQ(FTableur->NomFeuilleActive(), "Feuil2");
}

TEST_P(TableurContrat, FoldersAndModelsAreListedOnceEach) {
  FEnv->PoserCommentaire("Feuil1", 2, 2, Definition("Dossier:F\nModele:Projet/Ventes/M1\n"));
  // A multi-report keeps each sub-report on a single line, with #10 where an ordinary definition
  // would break the line. Folders and models must therefore be read from inside those lines too.
  FEnv->PoserCommentaire(
      "Feuil2", 2, 2,
      Definition("IsMultiReport:-1\nDossier:F\nSousReport0:Vantelo#10Dossier:F#10Modele:P/M1#10\n"
                 "SousReport1:Vantelo#10Dossier:F#10Modele:P/M2#10\nSousReport2:Vantelo#10Dossier:G#10Modele:m2#10\n"));
  FEnv->PoserCommentaire("Feuil2", 5, 5, "Note");
  // Both lists start with an old entry to show that the call replaces their content instead of
  // adding to it.
  StringList dossiers{"ancien"}, modeles{"ancien"};
  FTableur->RemplirDossierModeleList(dossiers, modeles);
  // Only the last part of a model path counts, so "Projet/Ventes/M1" and "P/M1" are the same M1
  // and appear once under F. Folder G keeps its own spelling "m2", while the overall list merges
  // it with "M2".
  EXPECT_EQ(dossiers.Lignes(), (std::vector<std::string>{"F=M1,M2", "G=m2"}));
  EXPECT_EQ(modeles.Lignes(), (std::vector<std::string>{"M1", "M2"}));
}

TEST_P(TableurContrat, TheDrillThroughConfigurationReachesEveryCopyOfTheReport) {
  const std::string rapport = Definition("Dossier:F\nModele:M\nLargeur:1\nHauteur:1\n");
  FEnv->PoserCommentaire("Feuil1", 2, 2, rapport);
  // This copy of the report is stored compressed. It must be recognised as the same report as the
  // plain text at B2.
  FEnv->PoserCommentaire("Feuil1", 8, 2, CompresserCommentaireReport(rapport));
  FEnv->PoserCommentaire("Feuil2", 2, 2, rapport);
  // The folder is the same but the model differs, so this report must stay without a configuration
  // through all the passes.
  FEnv->PoserCommentaire("Feuil1", 2, 6, Definition("Dossier:F\nModele:Autre\nLargeur:1\nHauteur:1\n"));
  FEnv->PoserCommentaire("Feuil1", 4, 6, "Note");
  struct Cas {
    bool justeFeuille;
    const char* config;
  };
  // The passes run on the same cells, so their order matters. The first writes to Feuil1 alone,
  // the second overwrites it and reaches Feuil2, and the last clears it with an empty text. From
  // the second pass on, the cells hold a configuration that rapport lacks, and they must still be
  // matched with it.
  for (const Cas& c : {Cas{true, "Zoom1"}, Cas{false, "Zoom2"}, Cas{false, ""}}) {
    SCOPED_TRACE(c.config);
    FTableur->EcrireConfigurationZoom(c.justeFeuille, FTableur->GetFeuille("Feuil1").get(), c.config, rapport, false);
    FTableur->SelectionnerFeuille("Feuil1", false);
    EXPECT_EQ(LireConfigurationZoomCommentaire(Range(2, 2)->GetCommentaire()), c.config);
    const std::string compresse = Range(8, 2)->GetCommentaire();
    EXPECT_EQ(LireConfigurationZoomCommentaire(DecompresserCommentaireReport(compresse)), c.config);
    EXPECT_EQ(LireConfigurationZoomCommentaire(Range(2, 6)->GetCommentaire()), "");
    EXPECT_EQ(Range(4, 6)->GetCommentaire(), "Note");
    FTableur->SelectionnerFeuille("Feuil2", false);
    EXPECT_EQ(LireConfigurationZoomCommentaire(Range(2, 2)->GetCommentaire()), c.justeFeuille ? "" : c.config);
  }
}

}  // namespace vantelo::testing

namespace vantelo::testing {

namespace {
// It throws where a test would use ASSERT_NE, because the fatal assertions of GoogleTest work only
// in functions returning void. The reference is valid until Connecter replaces the driver, so
// tests that reconnect call this again each time.
ReportSpreadsheet& Rapport(const std::unique_ptr<TzrTableur>& aTableur) {
  auto* tableur = dynamic_cast<ReportSpreadsheet*>(aTableur.get());
  if (!tableur) throw std::logic_error("not a report spreadsheet");
  return *tableur;
}
}  // namespace

// The anchor C9 is the first data cell. Two heading rows above it and one row-label column to its
// left put the table's corner at B7; a width of 5 and a height of 10 then give B7:F16.
TEST_P(TableurContrat, TheReportAreaIsReadFromTheAnchorsDefinition) {
  const std::string base = "HauteurColonne:2\nLargeurLigne:1\nLargeur:5\nHauteur:10\n";
  struct Cas {
    std::string cles;
    bool listes;
    const char* attendu;
  };
  // Above the table one row stays blank, then come the label rows: two labels take B4:C5, three
  // take B3:C5. The drop-down rows follow the same pattern, one blank row and two rows at the
  // table's full width: B1:F2 above the labels, or B4:F5 when there are none. They are included
  // only when asked for.
  const Cas cas[] = {
      {base + "CountFiltreRupture:0\n", false, "B7:F16"},
      {base + "CountFiltreRupture:2\nDispositionFiltreRupture:dfrLibelleSurValeur\n", false, "B7:F16,B4:C5"},
      {base + "CountFiltreRupture:2\nHasListe:-1\n", false, "B7:F16,B4:C5"},
      {base + "CountFiltreRupture:2\nHasListe:-1\n", true, "B7:F16,B4:C5,B1:F2"},
      {base + "NombreRupture:0\nHasListe:-1\n", true, "B7:F16,B4:F5"},
      {base + "CountFiltreRupture:3\nDispositionFiltreRupture:dfrLibelleGaucheValeur2Cellules\n", false,
       "B7:F16,B3:C5"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cles);
    Connecter({"Feuil1"});
    FEnv->PoserCommentaire("Feuil1", 9, 3, Definition(c.cles));
    auto zone = Rapport(FTableur).GetRangeTableau(Range(9, 3).get(), c.listes);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->AdresseString(false), c.attendu);
  }
  // A plain note is no report.
  FEnv->PoserCommentaire("Feuil1", 20, 3, "Note");
  EXPECT_EQ(Rapport(FTableur).GetRangeTableau(Range(20, 3).get(), true), nullptr);
  // No room above C5 for the labels: the anchor is named.
  FEnv->PoserCommentaire("Feuil1", 5, 3, Definition(base + "CountFiltreRupture:2\n"));
  // The table would start at row 3. With row 2 blank, two label rows would need rows 0 and 1, and
  // row 0 does not exist.
  try {
    Rapport(FTableur).GetRangeTableau(Range(5, 3).get(), false);
    FAIL() << "the labels leave the sheet";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), "Feuil1.C5\r\n" + Msg(strrs_ErrReportHorsLimite));
  }
  // Without its number of labels a definition is malformed.
  FEnv->PoserCommentaire("Feuil1", 30, 3, Definition(base));
  // Neither CountFiltreRupture nor NombreRupture is given here. In the cases above,
  // NombreRupture:0 was enough to stand in for the count.
  EXPECT_THROW(Rapport(FTableur).GetRangeTableau(Range(30, 3).get(), false), ExceptionDetail);
}

TEST_P(TableurContrat, TheTableUnderTheActiveCellIsItsFirstArea) {
  FEnv->PoserCommentaire("Feuil1", 9, 3,
                         Definition("HauteurColonne:2\nLargeurLigne:1\nLargeur:5\nHauteur:10\nCountFiltreRupture:2\n"));
  FTableur->SelectionnerCellule("E12");
  // The label area B4:C5 also belongs to this report, but only the table itself is returned. A
  // cell outside the report, such as H20, gives null.
  auto zone = Rapport(FTableur).GetRangeTableauSelected();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->AdresseString(true), "Feuil1.B7:F16");
  FTableur->SelectionnerCellule("H20");
  EXPECT_EQ(Rapport(FTableur).GetRangeTableauSelected(), nullptr);
}

TEST_P(TableurContrat, EmptinessInclusionFirstAreaAndTheCellBeside) {
  auto& tableur = Rapport(FTableur);
  // The written value is zero, to show that emptiness means having no content and not having a
  // null value.
  Range(2, 2)->AffecterFormule("0", false);
  EXPECT_FALSE(tableur.IsRangeVide(Range(2, 2).get()));
  EXPECT_TRUE(tableur.IsRangeVide(Range(4, 1, 3, 3).get()));
  auto deux = Range(4, 1, 3, 3);
  // B2 is added as a second area to the empty A4:C6. The test for emptiness must look beyond the
  // first area to find it.
  deux->SelectionnerRange(FTableur.get(), 2, 2, 1, 1, false);
  EXPECT_FALSE(tableur.IsRangeVide(deux.get()));

  auto a1d4 = Range(1, 1, 4, 4);
  // The container comes first and the candidate second. B2:D4 fits within A1:D4, while B2:E4
  // sticks out by one column.
  EXPECT_TRUE(tableur.IsIncluse(a1d4.get(), Range(2, 2, 3, 3).get()));
  EXPECT_FALSE(tableur.IsIncluse(a1d4.get(), Range(2, 2, 3, 4).get()));

  auto aires = Range(1, 1);
  aires->SelectionnerRange(FTableur.get(), 3, 3, 2, 1, false);
  EXPECT_EQ(aires->AdresseString(false), "A1,C3:C4");
  // The call takes ownership of the range, so aires must not be used after this line.
  EXPECT_EQ(tableur.GetPremiereArea(std::move(aires))->AdresseString(false), "A1");

  // For B2:D5 the answer stays on the first row, in column H, which leaves columns E to G free in
  // between.
  EXPECT_EQ(tableur.GetCelluleACote(Range(2, 2, 4, 3).get())->AdresseString(true), "Feuil1.H2");
}

// A typed write that cannot convert its text stores the text instead of raising: "abc" stays a
// text while "12" becomes a number. Writing outside the sheet does raise, here one column past the
// last.
TEST_P(TableurContrat, TypedCellWritesFallBackToTheText) {
  auto& tableur = Rapport(FTableur);
  tableur.EcrireFloatDansCellule(1, 1, "abc");
  tableur.EcrireFloatDansCellule(1, 2, "12");
  tableur.EcrireDansCellule(1, 3, TValeurTableau(std::string("texte")));
  tableur.EcrireDateDansCellule(1, 4, "pas une date");
  EXPECT_EQ(FEnv->Lire("Feuil1", 1, 1).Texte, "abc");
  EXPECT_FALSE(FEnv->Lire("Feuil1", 1, 1).IsNombre);
  EXPECT_EQ(FEnv->Lire("Feuil1", 1, 2).Texte, "12");
  EXPECT_TRUE(FEnv->Lire("Feuil1", 1, 2).IsNombre);
  EXPECT_EQ(FEnv->Lire("Feuil1", 1, 3).Texte, "texte");
  EXPECT_EQ(FEnv->Lire("Feuil1", 1, 4).Texte, "pas une date");
  try {
    tableur.EcrireDansCellule(1, kNombreColonnesFeuille + 1, TValeurTableau(1.0));
    FAIL() << "past the sheet";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ImpEcrireCellule));
  }
}

}  // namespace vantelo::testing

namespace vantelo::testing {

TEST_P(TableurContrat, ADefinitionThatWouldPassTheCommentLimitIsLeftAsItWas) {
  // The scripted interface must be in place before the write, because it records the message that
  // the refusal shows.
  ScopedScriptedUI ui;
  // Plain text just under the limit: the configuration line would take it past.
  std::string remplissage = "Dossier:F\nModele:M\nLargeur:1\nHauteur:1\nNote:";
  const std::string debut = Definition(remplissage);
  // The padding brings the text to 19 characters below the limit, final line break included: the
  // limit minus 20, plus one.
  const std::string rapport = debut + std::string(kLongueurMaxCommentaire - 20 - debut.size(), 'x') + "\n";
  ASSERT_LT(rapport.size(), kLongueurMaxCommentaire);
  FEnv->PoserCommentaire("Feuil1", 2, 2, rapport);
  FTableur->EcrireConfigurationZoom(true, FTableur->GetFeuille("Feuil1").get(), "Zoom=1", rapport, false);
  FTableur->SelectionnerFeuille("Feuil1", false);
  const std::string relu = Range(2, 2)->GetCommentaire();
  EXPECT_EQ(relu.size(), rapport.size());
  // The texts are compared inside EXPECT_TRUE so that a failure prints the short message and not
  // two very long strings.
  EXPECT_TRUE(relu == rapport) << "the definition changed";
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message,
            Msg(strrs_TailleCommentaireTropGrande) + "\r\n" + Msg(strrs_TailleCommentaireConseil));
}

}  // namespace vantelo::testing

namespace vantelo::testing {

TEST_P(TableurContrat, SelectedReportsAndTheAnchorOfACell) {
  const std::string tableau =
      Definition("HauteurColonne:2\nLargeurLigne:1\nLargeur:5\nHauteur:10\nCountFiltreRupture:0\nHasListe:-1\n");
  FEnv->PoserCommentaire("Feuil1", 9, 3, tableau);  // table B7:F16, drop-down rows B4:F5
  FEnv->PoserCommentaire("Feuil1", 20, 8, "Note");
  struct Cas {
    const char* selection;
    const char* adresses;  // GetAdresseReportSelected's value for the sheet
    bool isSelectionne;
  };
  // The selection D10 lies in the table and B4 in the drop-down rows, so both lead to the anchor
  // C9. H20 is listed for its comment, yet it is not a selected report since that comment is only
  // a note.
  const Cas cas[] = {
      {"D10", "C9", true},
      {"B4", "C9", true},     // the drop-down rows belong to the report
      {"H20", "H20", false},  // one commented cell: itself, whatever its comment holds
      {"J30", "", false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.selection);
    FTableur->SelectionnerCellule(c.selection);
    StringList liste;
    FTableur->GetAdresseReportSelected(liste);
    EXPECT_EQ(liste.Values("Feuil1"), c.adresses);
    EXPECT_EQ(FTableur->IsReportSelected(), c.isSelectionne);
  }
  auto& tableur = Rapport(FTableur);
  auto feuille = FTableur->GetFeuille("Feuil1");
  // The last argument decides whether the drop-down rows count: B4 is found with it and not
  // without. F16, the table's last corner, is found either way as part of the table.
  EXPECT_TRUE(tableur.CelluleCommentaire(feuille.get(), 4, 2, true).has_value());
  EXPECT_FALSE(tableur.CelluleCommentaire(feuille.get(), 4, 2, false).has_value());
  EXPECT_TRUE(tableur.CelluleCommentaire(feuille.get(), 16, 6, false).has_value());
}

TEST_P(TableurContrat, BreakTablesAreListedOnceAndFollowTheirLayout) {
  const std::string rupture = Definition(
      "NombreRupture:1\nHasRuptureLigne:-1\nHasRuptureColonne:0\nLargeur:1\nHauteur:1\n"
      "CountFiltreRupture:0\n");
  // The same break definition is set on B2, B6 and B10. The three tables form one report, so the
  // listing keeps only the first, B2, next to the separate report at F2.
  for (int ligne : {2, 6, 10}) FEnv->PoserCommentaire("Feuil1", ligne, 2, rupture);
  FEnv->PoserCommentaire("Feuil1", 2, 6, Definition("Largeur:1\nHauteur:1\nCountFiltreRupture:0\nModele:Autre\n"));
  FEnv->PoserCommentaire("Feuil2", 2, 2, rupture);
  StringList liste;
  FTableur->GetAdresseReportDUnClasseur(liste, false);
  EXPECT_EQ(liste.Values("Feuil1"), "B2,F2");
  // Without breaks across sheets the same definition on another sheet is a report of its own.
  EXPECT_EQ(liste.Values("Feuil2"), "B2");
  TzrRangeList ruptures;
  FTableur->SelectionnerFeuille("Feuil1", false);
  // From one table of the report this finds all those sharing its definition on the sheet,
  // including the starting one, in order from top to bottom.
  FTableur->GetCelluleCommentaireRuptureList(ruptures, rupture, Range(2, 2).get());
  std::vector<std::string> adresses;
  for (std::size_t i = 0; i < ruptures.Count(); ++i) adresses.push_back(ruptures.GetItem(i)->AdresseString(true));
  EXPECT_EQ(adresses, (std::vector<std::string>{"Feuil1.B2", "Feuil1.B6", "Feuil1.B10"}));
}

}  // namespace vantelo::testing

namespace vantelo::testing {

// Both names are cut to the same backup name, "zr_Ventes mensuelles region Nor", so that name
// alone cannot tell which sheet was saved. Only the second sheet is backed up; a cancel that
// picked the first sheet with a matching beginning would overwrite the wrong one.
TEST_P(TableurContrat, SheetsSharingTheirFirst28CharactersCancelToTheirOwnBackup) {
  SauvegardesActives sauvegardes;
  const std::string a = "Ventes mensuelles region NordA", b = "Ventes mensuelles region NordB";
  Connecter({a, b});
  FTableur->SelectionnerFeuille(a, false);
  Range(1, 1)->AffecterFormule("a", false);
  FTableur->SelectionnerFeuille(b, false);
  Range(1, 1)->AffecterFormule("b1", false);
  FTableur->SauvegarderFeuille(FTableur->GetFeuille(b).get(), false);
  Range(1, 1)->AffecterFormule("b2", false);
  TzrTableur::ClassAnnuler();
  EXPECT_EQ(FEnv->Lire(a, 1, 1).Texte, "a");
  EXPECT_EQ(FEnv->Lire(b, 1, 1).Texte, "b1");
  EXPECT_EQ(NomsFeuilles(), (std::vector<std::string>{a, b}));
  // And back.
  TzrTableur::ClassAnnuler();
  EXPECT_EQ(FEnv->Lire(a, 1, 1).Texte, "a");
  EXPECT_EQ(FEnv->Lire(b, 1, 1).Texte, "b2");
}

}  // namespace vantelo::testing
