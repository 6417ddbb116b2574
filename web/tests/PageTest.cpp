// Pages of a reporting: the 12-column grid, the page element both ways, placing reports.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/Editeur.h"
#include "web/tests/WebFixture.h"

namespace vantelo::testing {
namespace {

// Value form of a merge, in the order first row, first column, last row, last column, so that
// whole lists compare with EXPECT_EQ. Positions count from 1 and both ends are included: {1, 1, 1,
// 4} covers four cells of row 1.
struct Rectangle {
  int premiereLigne, premiereColonne, derniereLigne, derniereColonne;
  bool operator==(const Rectangle&) const = default;
};

class PageTest : public WebFixture {
 protected:
  // Reads one page element (XML text) into a new page of a reporting.
  TzrPage& Lire(const std::string& aXML) {
    // Each call replaces the document of the call before, so a node kept from an earlier read is
    // no longer valid.
    FDocument = std::make_unique<pugi::xml_document>();
    // An EXPECT and not an ASSERT, because ASSERT needs a function returning void. Text that does
    // not parse is reported and the read still goes on.
    EXPECT_TRUE(FDocument->load_string(aXML.c_str())) << aXML;
    // The counter gives every read a reporting of its own name (R1, R2, ...), so a test can read
    // several pages in a loop.
    TzrReporting& reporting = Reporting("R" + std::to_string(++FNumero));
    auto* page = new TzrPage(&reporting);
    // The page joins the list before it is read. When Charger throws, as the tests of bad values
    // expect, the raw pointer is already in the reporting's list.
    page->SetList(&reporting.zrPageList());
    reporting.zrPageList().Add(page);
    page->Charger(FDocument->document_element(), {}, "0");
    return *page;
  }
  // Copies the merges in list order. The tests compare that order too, so it matters where reading
  // puts a merge.
  static std::vector<Rectangle> Fusions(const TzrPage& aPage) {
    std::vector<Rectangle> fusions;
    for (std::size_t i = 0; i < aPage.zrFusionList().Count(); ++i) {
      const TzrFusion* f = aPage.zrFusionList().GetItem(i);
      fusions.push_back({f->PremiereLigne, f->PremiereColonne, f->DerniereLigne, f->DerniereColonne});
    }
    return fusions;
  }
  // Sizes in list order: index 0 is row or column 1.
  static std::vector<int> Tailles(const TzrTailleList& aListe) {
    std::vector<int> tailles;
    for (std::size_t i = 0; i < aListe.Count(); ++i) tailles.push_back(aListe.GetItem(i)->Taille);
    return tailles;
  }

  std::unique_ptr<pugi::xml_document> FDocument;
  int FNumero = 0;
};

// aReports and aFusions are the children of their lists, but aTailles is put in as it stands and
// has to bring its own TailleLigneList or TailleColonneList. Left empty, the page has no size
// element at all, which is a case of its own for the reader.
std::string ElementPage(int aLignes, int aColonnes, const std::string& aReports, const std::string& aFusions = {},
                        const std::string& aTailles = {}) {
  return "<TzrPage Nom=\"P\"><NombreLigne>" + std::to_string(aLignes) + "</NombreLigne><NombreColonne>" +
         std::to_string(aColonnes) + "</NombreColonne><ReportList>" + aReports + "</ReportList><TzrFusionList>" +
         aFusions + "</TzrFusionList>" + aTailles + "</TzrPage>";
}
// The row comes before the column, as in PositionLigne and PositionColonne. The name is not
// escaped, so it must hold no XML special characters.
std::string ElementReport(const std::string& aNom, int aLigne, int aColonne) {
  return "<Report Nom=\"" + aNom + "\" Ligne=\"" + std::to_string(aLigne) + "\" Colonne=\"" + std::to_string(aColonne) +
         "\"/>";
}
std::string ElementFusion(int aL1, int aC1, int aL2, int aC2) {
  return "<TzrFusion PremiereLigne=\"" + std::to_string(aL1) + "\" PremiereColonne=\"" + std::to_string(aC1) +
         "\" DerniereLigne=\"" + std::to_string(aL2) + "\" DerniereColonne=\"" + std::to_string(aC2) + "\"/>";
}

TEST_F(PageTest, NewPageHasOneRowAndTwelveEmptyColumns) {
  TzrReporting& reporting = Reporting("Tableau");
  TzrPage& page = Page(reporting, "Accueil");
  EXPECT_EQ(page.NombreLigne(), 1);
  EXPECT_EQ(page.NombreColonne(), 12);
  EXPECT_EQ(Tailles(page.zrTailleLigneList()), std::vector<int>{0});
  // Round brackets make twelve zeros; braces would make a list of the two values 12 and 0.
  EXPECT_EQ(Tailles(page.zrTailleColonneList()), std::vector<int>(12, 0));
  EXPECT_TRUE(page.IsVisible());
  EXPECT_EQ(page.CouleurFondHTML(), "#FFFFFF");
  EXPECT_EQ(page.ImageFondAlignHorz(), ahGauche);
  EXPECT_TRUE(Fusions(page).empty());
}

// One case: what is written to the XML, then what the page must hold after reading. The table
// fills the fields by position, so their order here is the order of the values there.
struct CasAdaptation {
  const char* nom;
  int lignes, colonnes;
  std::vector<std::pair<int, int>> reports;  // row, column
  std::vector<Rectangle> fusions;
  std::vector<int> colonnesLues;             // the reports' columns after reading
  // Stored merges come first, in their order, followed by those that reading adds for reports.
  std::vector<Rectangle> fusionsLues;
  std::vector<int> taillesColonne;
};

TEST_F(PageTest, StoredPagesAreBroughtToTwelveColumns) {
  // With a factor f of 12 over the column count, column c moves to (c - 1) * f + 1 and the last
  // column of a merge to c * f. Four columns give f = 3: a report in column 2 goes to 4, and its
  // merge 2-3 becomes 4-9. A report that anchors no merge gets one of width f in its row. Five
  // columns count as six, so f = 2 and column 5 becomes 9-10. With eight, nothing moves and no
  // merge is added.
  const std::vector<CasAdaptation> cas = {
      {"one column: the report spans the row", 2, 1, {{2, 1}}, {}, {1}, {{2, 1, 2, 12}}, std::vector<int>(12, 0)},
      {"four columns: an anchored merge widens", 1, 4, {{1, 2}}, {{1, 2, 1, 3}}, {4}, {{1, 4, 1, 9}},
       std::vector<int>(12, 0)},
      {"five columns read as six, each doubled", 1, 5, {{1, 5}}, {}, {9}, {{1, 9, 1, 10}}, std::vector<int>(12, 0)},
      {"three columns map to four-wide blocks", 1, 3, {{1, 1}, {1, 2}, {1, 3}}, {}, {1, 5, 9},
       {{1, 1, 1, 4}, {1, 5, 1, 8}, {1, 9, 1, 12}}, std::vector<int>(12, 0)},
      {"eight columns keep their places", 1, 8, {{1, 7}}, {}, {7}, {}, std::vector<int>(12, 0)},
      {"an unanchored merge scales too", 2, 2, {{1, 1}}, {{2, 2, 2, 2}}, {1}, {{2, 7, 2, 12}, {1, 1, 1, 6}},
       std::vector<int>(12, 0)},
      {"thirteen columns stay", 1, 13, {{1, 13}}, {}, {13}, {}, std::vector<int>(13, 0)},
  };
  for (const CasAdaptation& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string reports;
    for (std::size_t i = 0; i < c.reports.size(); ++i)
      reports += ElementReport("R" + std::to_string(i), c.reports[i].first, c.reports[i].second);
    std::string fusions;
    for (const Rectangle& f : c.fusions)
      fusions += ElementFusion(f.premiereLigne, f.premiereColonne, f.derniereLigne, f.derniereColonne);
    TzrPage& page = Lire(ElementPage(c.lignes, c.colonnes, reports, fusions));
    // Twelve is the least a page has after reading: eight columns become twelve although the
    // reports stay where they were, while thirteen remain thirteen.
    EXPECT_EQ(page.NombreColonne(), std::max(12, c.colonnes));
    std::vector<int> colonnes;
    // The reports are taken in list order, which has to be that of the XML for the columns to
    // match the case index by index.
    for (std::size_t i = 0; i < page.zrReportList().Count(); ++i)
      colonnes.push_back(page.zrReportList().GetItem(i)->PositionColonne);
    EXPECT_EQ(colonnes, c.colonnesLues);
    EXPECT_EQ(Fusions(page), c.fusionsLues);
    EXPECT_EQ(Tailles(page.zrTailleColonneList()), c.taillesColonne);
  }
}

// Two columns give blocks of six. A stored width goes whole to the first column of its block,
// neither divided nor repeated: 30 lands at index 0, 70 at index 6, and the other ten are 0.
TEST_F(PageTest, ScalingKeepsEachColumnWidthFollowedByEmptyOnes) {
  TzrPage& page = Lire(ElementPage(1, 2, "", "",
                                   "<TailleColonneList><TzrTaille TailleLigneColonne=\"30\"/>"
                                   "<TzrTaille TailleLigneColonne=\"70\"/></TailleColonneList>"));
  // The brackets around the vector are needed: without them the preprocessor would take the commas
  // inside the braces as separators of macro arguments.
  EXPECT_EQ(Tailles(page.zrTailleColonneList()), (std::vector<int>{30, 0, 0, 0, 0, 0, 70, 0, 0, 0, 0, 0}));
}

// Only the rows decide here, since no two of these merges share a column: 1-3 in columns 1-2 still
// drives out 2-4 in columns 3-4. Two merges with the same rows, as the two on row 5, do not
// disturb each other.
TEST_F(PageTest, PartlyOverlappingMergesKeepTheFirst) {
  // Rows 1-3 and 2-4 partly overlap; 5-5 touches nothing; 1-2 nests in 1-3 but partly overlaps
  // 2-4, which is earlier than it (dropped only afterwards, from the last merge down).
  TzrPage& page = Lire(ElementPage(5, 12, "",
                                   ElementFusion(1, 1, 3, 2) + ElementFusion(2, 3, 4, 4) + ElementFusion(5, 1, 5, 3) +
                                       ElementFusion(1, 5, 2, 6) + ElementFusion(5, 7, 5, 8)));
  EXPECT_EQ(Fusions(page), (std::vector<Rectangle>{{1, 1, 3, 2}, {5, 1, 5, 3}, {5, 7, 5, 8}}));
}

TEST_F(PageTest, MissingSizesAreCompletedUpToTheCounts) {
  TzrPage& page = Lire(ElementPage(4, 12, "", "",
                                   "<TailleLigneList><TzrTaille TailleLigneColonne=\"20\"/>"
                                   "<TzrTaille TailleLigneColonne=\"25\"/><Autre/></TailleLigneList>"));
  // The element Autre is no size and adds no entry, so two sizes are read and two zeros complete
  // the four rows.
  EXPECT_EQ(Tailles(page.zrTailleLigneList()), (std::vector<int>{20, 25, 0, 0}));
  TzrPage& sans = Lire(ElementPage(3, 12, ""));
  EXPECT_EQ(Tailles(sans.zrTailleLigneList()), (std::vector<int>{0, 0, 0}));
}

TEST_F(PageTest, ReadingGivesReportsTheirIdentifier) {
  TzrPage& page = Lire(ElementPage(3, 12, ElementReport("A", 3, 7)));
  // The row and the column, 3 and 7, are part of the identifier; the name A is not.
  EXPECT_EQ(page.zrReportList().GetItem(0)->Identifiant, "condition_p0l3c7");
  EXPECT_EQ(page.zrReportList().GetItem(0)->GetNom(), "A");
}

TEST_F(PageTest, ReportWithoutCellOnAFullGridWaitsForTheNewRow) {
  TzrReporting& reporting = Reporting("Plein");
  TzrPage& page = Page(reporting, "P");
  // Takes all twelve cells of the only row, so the next report finds no free one.
  for (int colonne = 1; colonne <= 12; ++colonne) Report(page, "Z" + std::to_string(colonne), etZoneLibre, 1, colonne);
  Report(page, "Nouveau", etZoneLibre, 0, 0);
  pugi::xml_document premier;
  // Saving also places reports that have no cell. Here that only adds a row and its size: the
  // report is still written with row 0, and as it has not moved no message is shown.
  page.Sauver(premier);
  EXPECT_EQ(page.NombreLigne(), 2);
  EXPECT_EQ(page.zrTailleLigneList().Count(), 2u);
  pugi::xml_node element = premier.child("TzrPage").child("ReportList").last_child();
  EXPECT_STREQ(element.attribute("Nom").value(), "Nouveau");
  EXPECT_STREQ(element.attribute("Ligne").value(), "0");
  EXPECT_TRUE(Messages().empty());

  pugi::xml_document second;
  // The second save finds row 2 free, puts the report in its first column and tells the user, with
  // the row before the column in the message.
  page.Sauver(second);
  element = second.child("TzrPage").child("ReportList").last_child();
  EXPECT_STREQ(element.attribute("Ligne").value(), "2");
  EXPECT_STREQ(element.attribute("Colonne").value(), "1");
  EXPECT_EQ(Messages(), std::vector<std::string>{Msg(strrs_ReportRepositionne, "2", "1")});
}

TEST_F(PageTest, PlacingSkipsCellsInsideMergesButNotTheirAnchor) {
  TzrReporting& reporting = Reporting("Fusions");
  TzrPage& page = Page(reporting, "P");
  // The merge covers columns 1 to 4 of row 1 and no report stands in its top-left cell yet.
  page.zrFusionList().Add(std::make_unique<TzrFusion>(1, 1, 1, 4));
  Report(page, "A", etZoneLibre, 1, 5);
  // Row 0 alone marks the report as unplaced. Its column 3 carries no weight: the search starts
  // from the first cell.
  TzrReport& nouveau = Report(page, "B", etZoneLibre, 0, 3);
  page.PlacerReport(&nouveau);
  // (1,1) is a merge's top-left cell and is free.
  EXPECT_EQ(nouveau.PositionLigne, 1);
  EXPECT_EQ(nouveau.PositionColonne, 1);
  TzrReport& troisieme = Report(page, "C", etZoneLibre, 0, 0);
  page.PlacerReport(&troisieme);
  // Column 1 now holds B, 2 to 4 lie inside the merge and 5 holds A, which leaves 6.
  EXPECT_EQ(troisieme.PositionColonne, 6);
}

TEST_F(PageTest, GridCoveredByAMergeGainsARow) {
  TzrReporting& reporting = Reporting("Couverte");
  TzrPage& page = Page(reporting, "P");
  page.SetNombreLigne(2);
  // SetNombreLigne changes the count but adds no size, so the second row's entry is added by hand
  // to keep the list as long as the count.
  page.zrTailleLigneList().Ajouter(&page);
  Report(page, "A", etZoneLibre, 1, 1);
  // The merge takes in all 24 cells. Its anchor is held by A and the other 23 are inside it, so
  // nothing is free.
  page.zrFusionList().Add(std::make_unique<TzrFusion>(1, 1, 2, 12));
  TzrReport& nouveau = Report(page, "B", etZoneLibre, 0, 0);
  // Placing takes two calls when the grid is full: the first adds row 3 and leaves the report at
  // row 0, the second puts it at (3, 1).
  page.PlacerReport(&nouveau);
  EXPECT_EQ(nouveau.PositionLigne, 0);
  EXPECT_EQ(page.NombreLigne(), 3);
  page.PlacerReport(&nouveau);
  EXPECT_EQ(nouveau.PositionLigne, 3);
  EXPECT_EQ(nouveau.PositionColonne, 1);
}

TEST_F(PageTest, PageElementRoundTripsWithPugixmlAsReference) {
  TzrReporting& reporting = Reporting("Complet");
  TzrPage& page = Page(reporting, "Synthèse");
  page.SetNombreLigne(2);
  page.zrTailleLigneList().Ajouter(&page, 40);
  page.SetIsVisible(false);
  page.SetIsCentPourcent(true);
  page.SetStyleCSS("color:red");
  // Red is the low byte of the number, so this is 255 in the XML and #FF0000 in HTML, where red
  // comes first.
  page.SetCouleurFond(0x0000FF);
  page.SetImageFond("fond.png");
  page.SetImageFondRepetition(rRepeatX);
  page.SetImageFondAlignHorz(ahDroite);
  page.SetImageFondAlignVert(avBas);
  page.zrTraductionList().SetValue("EN", "Summary");
  Report(page, "Z", etZoneLibre, 2, 3);
  page.zrFusionList().Add(std::make_unique<TzrFusion>(2, 3, 2, 6));
  pugi::xml_document document;
  page.Sauver(document);
  const pugi::xml_node element = document.child("TzrPage");
  // The names are compared in order, so an element that moves within the page fails here as well
  // as one that is lost.
  EXPECT_EQ(Enfants(element),
            (std::vector<std::string>{"NombreLigne", "NombreColonne", "IsVisible", "IsCentPourcent", "CSS",
                                      "CouleurFond", "ImageFond", "ImageFondRepetition", "Horz", "Vert", "ReportList",
                                      "TzrFusionList", "TailleLigneList", "TailleColonneList", "Traduction"}));
  EXPECT_STREQ(element.child_value("IsVisible"), "0");
  // True is written as -1 and false as 0.
  EXPECT_STREQ(element.child_value("IsCentPourcent"), "-1");
  EXPECT_STREQ(element.child_value("CouleurFond"), "255");
  EXPECT_STREQ(element.child_value("ImageFondRepetition"), "rRepeatX");
  EXPECT_STREQ(element.child_value("Horz"), "ahDroite");
  EXPECT_STREQ(element.child_value("Vert"), "avBas");
  EXPECT_EQ(page.CouleurFondHTML(), "#FF0000");

  TzrReporting& copie = Reporting("Copie");
  auto* lue = new TzrPage(&copie);
  lue->SetList(&copie.zrPageList());
  copie.zrPageList().Add(lue);
  // The copy is read from the element just written and then saved again. Comparing the two texts
  // catches a setting that is written but not read back.
  lue->Charger(element, {}, "0");
  pugi::xml_document relu;
  lue->Sauver(relu);
  std::ostringstream a, b;
  document.save(a);
  relu.save(b);
  EXPECT_EQ(a.str(), b.str());
  EXPECT_EQ(lue->GetNom(), "Synthèse");
  EXPECT_EQ(Tailles(lue->zrTailleLigneList()), (std::vector<int>{0, 40}));
}

TEST_F(PageTest, BadValuesOfThePageElement) {
  // Counts and positions that are no integers stop the read; counts beyond the bound too.
  for (const std::string& xml : {std::string("<TzrPage><NombreLigne>x</NombreLigne><NombreColonne>1</NombreColonne></TzrPage>"),
                                std::string("<TzrPage><NombreLigne>1</NombreLigne></TzrPage>"),
                                ElementPage(1, 12, "<Report Nom=\"A\" Ligne=\"un\" Colonne=\"1\"/>"),
                                ElementPage(1, 12, "", "", "<TailleLigneList><TzrTaille TailleLigneColonne=\"2.5\"/></TailleLigneList>"),
                                ElementPage(50000000, 12, "")}) {
    SCOPED_TRACE(xml);
    EXPECT_THROW(Lire(xml), ExceptionDetail);
  }
  // Unknown identifiers keep the defaults; a size without its attribute is 0; a colour that is
  // no integer gives white.
  TzrPage& page = Lire(
      "<TzrPage Nom=\"P\"><NombreLigne>1</NombreLigne><NombreColonne>12</NombreColonne>"
      "<ImageFondRepetition>rPartout</ImageFondRepetition><Horz>ahNulle</Horz><Vert>3</Vert>"
      "<CouleurFond>rouge</CouleurFond><IsVisible>peut-être</IsVisible>"
      "<TailleColonneList><TzrTaille/></TailleColonneList></TzrPage>");
  // Neither an unknown word nor the number 3 counts as an identifier, so all three settings keep
  // the value of a new page.
  EXPECT_EQ(page.ImageFondRepetition(), rNoRepeat);
  EXPECT_EQ(page.ImageFondAlignHorz(), ahGauche);
  EXPECT_EQ(page.ImageFondAlignVert(), avHaut);
  EXPECT_EQ(page.CouleurFond(), 0xFFFFFFu);
  EXPECT_TRUE(page.IsVisible());
  EXPECT_EQ(page.zrTailleColonneList().GetItem(0)->Taille, 0);
}

TEST_F(PageTest, TheCountBoundIsASetting) {
  Registry registre(HKEY_LOCAL_MACHINE);
  registre.OpenKey(CleRegistreParametre(), true);
  // The bound itself is allowed: with 20, a page of 21 rows throws and one of 20 rows is read,
  // with its twenty sizes.
  registre.WriteInteger("ReportingNombreMaxLigneColonne", 20);
  EXPECT_THROW(Lire(ElementPage(21, 12, "")), ExceptionDetail);
  EXPECT_EQ(Lire(ElementPage(20, 12, "")).zrTailleLigneList().Count(), 20u);
  // Removed so that the bound of twenty ends with this test.
  registre.DeleteValue("ReportingNombreMaxLigneColonne");
}

TEST_F(PageTest, SettersMarkTheReporting) {
  TzrReporting& reporting = Reporting("Marque");
  TzrPage& page = Page(reporting, "P");
  // The changes run one after another on the same page. Every value has to differ from the one the
  // page holds, or its first call would leave the reporting unmarked.
  const std::vector<std::pair<const char*, std::function<void()>>> changements = {
      {"rows", [&] { page.SetNombreLigne(3); }},
      {"visible", [&] { page.SetIsVisible(false); }},
      {"style", [&] { page.SetStyleCSS("a"); }},
      {"colour", [&] { page.SetCouleurFond(1); }},
      {"picture", [&] { page.SetImageFond("x"); }},
      {"alignment", [&] { page.SetImageFondAlignVert(avCentre); }},
      {"name", [&] { page.SetNom("Q"); }},
      {"translations", [&] { page.SetzrTraductionListCommaText("EN=Page"); }},
  };
  for (const auto& [nom, changer] : changements) {
    SCOPED_TRACE(nom);
    reporting.IsModified = false;
    changer();
    EXPECT_TRUE(reporting.IsModified);
    reporting.IsModified = false;
    // The mark is set on a real change only, so opening and confirming the same value asks for no
    // save.
    changer();  // the same value again
    EXPECT_FALSE(reporting.IsModified);
  }
}

TEST_F(PageTest, LegacyNoneTranslationIsFoldedAndMarksTheReporting) {
  TzrPage& page = Lire(
      "<TzrPage Nom=\"P\"><NombreLigne>1</NombreLigne><NombreColonne>12</NombreColonne>"
      "<Traduction><Langue Id=\"None\" Valeur=\"Accueil\"/><Langue Id=\"EN\" Valeur=\"Home\"/></Traduction></TzrPage>");
  // The text of None moves to Aucune and None disappears. Reading itself marks the reporting,
  // because the page no longer matches what was stored.
  EXPECT_EQ(page.zrTraductionList().Values("Aucune"), "Accueil");
  EXPECT_LT(page.zrTraductionList().IndexOfName("None"), 0);
  EXPECT_TRUE(page.Reporting()->IsModified);
}

TEST_F(PageTest, CloneCopiesSettingsMergesReportsAndSizes) {
  TzrReporting& reporting = Reporting("Source");
  TzrPage& page = Page(reporting, "P");
  page.SetStyleCSS("s");
  page.zrTailleColonneList().GetItem(2)->Taille = 15;
  page.zrFusionList().Add(std::make_unique<TzrFusion>(1, 1, 1, 3));
  TzrReport& zone = Report(page, "Z", etZoneLibre, 1, 1);
  zone.ValeurDefautCondition = "42";
  TzrReporting& cible = Reporting("Cible");
  // Clone does not put the copy in a list, so the caller sets the list and adds the page, as for a
  // new one.
  auto* copie = static_cast<TzrPage*>(page.Clone(&cible, "Copie"));
  copie->SetList(&cible.zrPageList());
  cible.zrPageList().Add(copie);
  EXPECT_EQ(copie->GetNom(), "Copie");
  EXPECT_EQ(copie->StyleCSS(), "s");
  EXPECT_EQ(Fusions(*copie), Fusions(page));
  EXPECT_EQ(Tailles(copie->zrTailleColonneList()), Tailles(page.zrTailleColonneList()));
  ASSERT_EQ(copie->zrReportList().Count(), 1u);
  TzrReport* report = copie->zrReportList().GetItem(0);
  // The reports are copied and not shared with the source page. Their owner stays the project and
  // is not the target reporting.
  EXPECT_NE(report, &zone);
  EXPECT_EQ(report->GetNom(), "Z");
  EXPECT_EQ(report->EtatType(), etZoneLibre);
  EXPECT_EQ(report->ValeurDefautCondition, "42");
  EXPECT_EQ(report->Owner(), projet.get());
}

TEST_F(PageTest, RemplacerReportTakesPlaceAndName) {
  TzrReporting& reporting = Reporting("Remplace");
  TzrPage& page = Page(reporting, "P");
  TzrReport& ancien = Report(page, "Ancien", etZoneLibre, 2, 5);
  Report(page, "Autre", etZoneLibre, 1, 1);
  auto* nouveau = new TzrReport(projet.get());
  page.RemplacerReport(&ancien, nouveau);
  EXPECT_EQ(page.zrReportList().IndexOf(&ancien), -1);
  // The place taken over is the cell, not the index: the old report leaves index 0, Autre moves up
  // to it and the new one is added at the end.
  EXPECT_EQ(page.zrReportList().IndexOf(nouveau), 1);
  EXPECT_EQ(nouveau->GetNom(), "Ancien");
  EXPECT_EQ(nouveau->PositionLigne, 2);
  EXPECT_EQ(nouveau->PositionColonne, 5);
  EXPECT_EQ(nouveau->List(), &page.zrReportList());
  // Replacing takes the old report out of the page without destroying it, so the caller has to
  // release it.
  ancien.Liberer();
}

}  // namespace
}  // namespace vantelo::testing
