// The zoom window's controller over the demonstration database: the data-grid preview of a
// drill-through query (line column, hidden query columns, model fields shown from them), the
// string grid of a multi-report, the field tree, and the configuration text both ways.

#include <gtest/gtest.h>

#include <cstdlib>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "core/Messages.h"
#include "core/tests/support/TestSupport.h"
#include "model/sql/Requete.h"
#include "report/definition/FiltreInvite.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/tests/support/ReportFixture.h"
#include "report/engine/ZoomControleur.h"

namespace vantelo::testing {

namespace {

// Three result columns, the last one computed by the database under the alias CA. The expected
// column lists below depend on these names and on their order.
const char* const kSQL =
    "SELECT P.CATEGORY, L.QUANTITY, L.QUANTITY * L.UNIT_PRICE AS CA\r\n\r\nFROM PRODUCTS P JOIN ORDER_LINES L ON "
    "L.PRODUCT_ID = P.PRODUCT_ID";

class ZoomControleurTest : public ReportFixture {
 public:
  void SetUp() override {
    // The demonstration folders are prepared before the base fixture and the connection that uses
    // them.
    PreparerDossiersDemonstration(dossier.Path());
    ReportFixture::SetUp();
    connexion->InitialiserDemonstration("Demonstration");
    requete.SQL = kSQL;
    // Follows the column order of kSQL: the first two are database fields, while the third is the
    // model field itself, since CA is an expression and not a stored column.
    requete.ChampsSource = {categorie, quantite, biChiffre};
    requete.ChampsArbre = {biCategorie, biQuantite, biChiffre};
    // Quantity is in the tree but not among the used fields, so it starts unticked and its column
    // hidden.
    requete.ChampsUtilises = {biCategorie, biChiffre};
  }

  // Reads the first column of the first row. std::atoi gives 0 for a text that is no number, so a
  // caller should check that the count is positive.
  int Compter(const std::string& aSQL) {
    auto query = connexion->zrConnectionSource()->CreerQuery();
    query->SetSQL(aSQL);
    TzrQuery::ClassOpenQuery(query->DataSet(), false, false, 0);
    return std::atoi(query->DataSet().AsString(0).c_str());
  }

  // "name:visible:tag" of every data-grid column, in display order.
  static std::vector<std::string> Colonnes(const TfZoom& aZoom) {
    std::vector<std::string> textes;
    for (const TColonneZoom& c : aZoom.Etat().dbg.Colonnes)
      textes.push_back(c.Nom + ":" + (c.Visible ? "v" : "h") + ":" + std::to_string(c.Tag));
    return textes;
  }
  // A field that has no node in the tree counts as unticked.
  static bool Coche(TfZoom& aZoom, const TzrChamp* aChamp) {
    const TreeNode* noeud = aZoom.NoeudChamp(aChamp);
    return noeud && noeud->Check() == CheckState::Checked;
  }

  TempDir dossier;
  ScopedScriptedUI ui;
  TRequeteZoom requete;
};

}  // namespace

TEST(ConfigurationZoom, EntriesReadAndWritten) {
  // An entry reads position, visibility, optional number, name, where -1 means shown and 0 hidden.
  // In the rejected list, "x" and "oui" are not integers, "3_-1" and "4" stop too early, "_-1_2_A"
  // has no position and "6_0_7_" has no name, so only "7_-1_8_B" survives. A negative number is
  // accepted, as in "5_0_-1_CLIENT".
  struct Cas {
    std::string texte;
    std::string relu;  // the entries written back
  } cas[] = {
      {"0_-1_1_CA_D,1_0_0_LignePatinCouffin", "0_-1_1_CA_D,1_0_0_LignePatinCouffin"},
      // Older entries without the number; a name holding "_" after an integer-looking part.
      {"2_-1_CATEGORY_D,3_0_PRODUCT_ID_D", "2_-1_CATEGORY_D,3_0_PRODUCT_ID_D"},
      {"4_-1_120_Ligne,5_0_-1_CLIENT", "4_-1_120_Ligne,5_0_-1_CLIENT"},
      // Missing numbers, non-integers and empty names are left out.
      {"x_-1_1_CA_D,1_oui_0_CA_D,3_-1,4,_-1_2_A,6_0_7_,7_-1_8_B", "7_-1_8_B"},
      {"", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(EcrireConfigurationZoom(LireConfigurationZoom(c.texte)), c.relu) << c.texte;
  const auto entrees = LireConfigurationZoom("1_0_250_QUANTITY_D,2_-1_X");
  ASSERT_EQ(entrees.size(), 2u);
  EXPECT_EQ(entrees[0].Nombre, 250);
  EXPECT_FALSE(entrees[0].Visible);
  // In "2_-1_X" the third part is not an integer, so it begins the name and the number is absent,
  // which is kept distinct from 0.
  EXPECT_FALSE(entrees[1].Nombre.has_value());
  EXPECT_EQ(entrees[1].Nom, "X");
}

TEST_F(ZoomControleurTest, DataGridPreviewShowsTheModelFieldsFromTheHiddenQueryColumns) {
  TfZoom zoom;
  zoom.Initialiser(nullptr, report, nullptr, false, "", requete, true, false);
  // A reference to the controller's live state, so the effects of CompterLignes and CocherChamp
  // further down are seen without fetching it again.
  const TZoomEtat& etat = zoom.Etat();
  EXPECT_TRUE(etat.dbgVisible);
  EXPECT_TRUE(etat.cbAfficherTousChamps);
  EXPECT_TRUE(etat.cbAfficherTousChampsEnabled);
  const std::string cat = biCategorie->NomSQL() + "_D", qte = biQuantite->NomSQL() + "_D", ca = "CA_D";
  // Seven columns: the line number, the three raw query columns, hidden, and the three model
  // fields, whose names end in "_D". That ending keeps the raw "CA" apart from the field's "CA_D".
  // Without a configuration every tag is 0.
  EXPECT_EQ(Colonnes(zoom), (std::vector<std::string>{"LignePatinCouffin:v:0", "CATEGORY:h:0", "QUANTITY:h:0", "CA:h:0",
                                                      cat + ":v:0", qte + ":h:0", ca + ":v:0"}));
  EXPECT_EQ(etat.dbg.Colonnes[0].Libelle, Msg(strrs_Ligne));
  // Counts the visible columns, the line number included: line, category and CA.
  EXPECT_EQ(etat.lblColonnes, "3");
  // The number of rows is not worked out until CompterLignes is called.
  EXPECT_EQ(etat.lblLignes, "?");
  // The same join as kSQL, so the count must match the number of rows in the preview.
  const int nombre = Compter("SELECT COUNT(*) FROM PRODUCTS P JOIN ORDER_LINES L ON L.PRODUCT_ID = P.PRODUCT_ID");
  ASSERT_GT(nombre, 0);
  ASSERT_EQ(static_cast<int>(etat.dbg.Lignes.size()), nombre);
  for (std::size_t r = 0; r < etat.dbg.Lignes.size(); ++r) {
    // A row stores just the three query values. The other columns are worked out by Valeur: column
    // 0 is the row number from 1, and columns 4 to 6 repeat columns 1 to 3.
    ASSERT_EQ(etat.dbg.Lignes[r].size(), 3u);
    EXPECT_EQ(etat.dbg.Valeur(r, 0), std::to_string(r + 1));
    EXPECT_EQ(etat.dbg.Valeur(r, 1), etat.dbg.Lignes[r][0]);
    EXPECT_EQ(etat.dbg.Valeur(r, 4), etat.dbg.Valeur(r, 1));
    EXPECT_EQ(etat.dbg.Valeur(r, 5), etat.dbg.Valeur(r, 2));
    EXPECT_EQ(etat.dbg.Valeur(r, 6), etat.dbg.Valeur(r, 3)) << "a field computed by the database is its own query column";
  }
  // Makes sure the equalities above were not between empty texts.
  EXPECT_FALSE(etat.dbg.Valeur(0, 1).empty());
  zoom.CompterLignes();
  EXPECT_EQ(etat.lblLignes, std::to_string(nombre));
  EXPECT_TRUE(Coche(zoom, biCategorie));
  EXPECT_FALSE(Coche(zoom, biQuantite));
  // Ticking a field shows its column.
  zoom.CocherChamp(zoom.NoeudChamp(biQuantite), true);
  EXPECT_TRUE(etat.dbg.Colonnes[5].Visible);
  // Column 5 is the quantity field; showing it takes the count from 3 to 4.
  EXPECT_EQ(etat.lblColonnes, "4");

  // Headless, the window closes at once.
  EXPECT_EQ(GetUserInteraction()->MontrerControleur(zoom), mrCancel);
  EXPECT_EQ(ui->controleurs, std::vector<std::string>{"TfZoom"});
}

TEST_F(ZoomControleurTest, ConfigurationPlacesShowsAndHidesColumnsAndIsWrittenBack) {
  const std::string cat = biCategorie->NomSQL() + "_D", qte = biQuantite->NomSQL() + "_D";
  TfZoom zoom;
  // Read last entry first; the line column hidden; an old entry; a tag of 250 is no width; unknown
  // fields and malformed entries ignored; a position past the end goes last.
  const std::string configuration = "0_-1_1_CA_D,1_0_0_LignePatinCouffin,2_-1_" + cat + ",x_-1_1_" + qte +
                                    ",3_-1_1_INCONNU_D,99_0_250_" + qte;
  zoom.Initialiser(nullptr, report, nullptr, false, configuration, requete, false, false);
  // Entries are applied from last to first. Quantity goes to the end, category to place 2, the
  // line column to place 1, then CA_D to place 0, which pushes the line column on to 2 and
  // category to 3. Columns placed by an entry get the tag 1 and the others keep 0, whatever number
  // the entry held.
  EXPECT_EQ(Colonnes(zoom), (std::vector<std::string>{"CA_D:v:1", "CATEGORY:h:0", "LignePatinCouffin:h:1", cat + ":v:1",
                                                      "QUANTITY:h:0", "CA:h:0", qte + ":h:1"}));
  EXPECT_EQ(zoom.Etat().lblColonnes, "2");
  EXPECT_TRUE(Coche(zoom, biChiffre));
  // The ticks follow the columns: the quantity entry says hidden, so its field is unticked.
  EXPECT_FALSE(Coche(zoom, biQuantite));
  const std::string ecrite = zoom.GetConfiguration();
  // Every column is written with its actual place, so the line column read at 1 is now at 2. The
  // third part is the tag.
  EXPECT_EQ(ecrite, "0_-1_1_CA_D,1_0_0_CATEGORY,2_0_1_LignePatinCouffin,3_-1_1_" + cat +
                        ",4_0_0_QUANTITY,5_0_0_CA,6_0_1_" + qte);
  // The written text gives the same columns again, each now marked by an entry.
  TfZoom autre;
  autre.Initialiser(nullptr, report, nullptr, false, ecrite, requete, false, false);
  // The order no longer moves, because the text now places every column. CATEGORY, QUANTITY and CA
  // had no entry the first time, so they alone go from 0 to 1.
  EXPECT_EQ(autre.GetConfiguration(), "0_-1_1_CA_D,1_0_1_CATEGORY,2_0_1_LignePatinCouffin,3_-1_1_" + cat +
                                          ",4_0_1_QUANTITY,5_0_1_CA,6_0_1_" + qte);
}

TEST_F(ZoomControleurTest, AFailingQueryIsReportedWithItsTextAndLeavesThePreviewEmpty) {
  requete.SQL = "SELECT NOPE FROM NOWHERE";
  TfZoom zoom;
  zoom.Initialiser(nullptr, report, nullptr, false, "0_-1_1_CA_D", requete, false, false);
  EXPECT_TRUE(zoom.Etat().dbg.Colonnes.empty());
  EXPECT_EQ(zoom.Etat().lblColonnes, "0");
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_ImpAfficherResultatRequete));
  // A fatal check, because the next line dereferences the optional.
  ASSERT_TRUE(ui->dialogues[0].detail.has_value());
  EXPECT_NE(ui->dialogues[0].detail->find("SELECT NOPE FROM NOWHERE"), std::string::npos) << *ui->dialogues[0].detail;
  // The configuration it was given is kept.
  EXPECT_EQ(zoom.GetConfiguration(), "0_-1_1_CA_D");
}

TEST_F(ZoomControleurTest, StringGridPreviewOfAMultiReport) {
  report->SetIsMultiReport(true);
  report->SetEtatType(etListing);
  auto* sous = new TzrReport(&projet);
  sous->SetNom("Lignes");
  sous->SetzrModele(modele);
  sous->DefinirSousReport(true, false, report);
  TzrChampReportList& listing = sous->zrChampListingList();
  auto* champCategorie = new TzrChampReport(sous, &listing, biCategorie);
  champCategorie->Fonction = fListing;
  champCategorie->SetAgregation(aAucune);
  listing.Add(champCategorie);
  auto* champQuantite = new TzrChampReport(sous, &listing, biQuantite);
  champQuantite->Fonction = fListing;
  listing.Add(champQuantite);
  // An unticked listing field, to check that its column is hidden in the grid while its node stays
  // in the tree.
  champQuantite->IsChecked = false;

  TfZoom zoom;
  // Entry 1 sets the width of column 1; entry 2 (no width) is ignored.
  zoom.Initialiser(nullptr, report, nullptr, false, "0_-1_80_Ligne,1_-1_120_CATEGORY,2_0_QUANTITY", requete, true,
                   true);
  // A multi-report is previewed in the string grid, so the data grid must be hidden. In this grid
  // the number of an entry is a column width in use, where the data grid gives its columns a tag.
  const TZoomEtat& etat = zoom.Etat();
  EXPECT_FALSE(etat.dbgVisible);
  EXPECT_FALSE(etat.cbAfficherTousChampsEnabled);
  EXPECT_EQ(etat.cbExport.front(), "OpenOffice.org");
  const TGrilleZoomEtat& grille = etat.sgDonnees;
  ASSERT_GE(grille.ColCount, 2);
  EXPECT_EQ(grille.Cells[0][0], Msg(strrs_Ligne));
  EXPECT_EQ(grille.ColWidths[0], 80);
  EXPECT_EQ(grille.ColWidths[1], 120);
  EXPECT_GT(grille.RowCount, 2);
  // Cells are addressed by row then column: row 0 holds the headings, and the line numbers run
  // down column 0 from 1.
  EXPECT_EQ(grille.Cells[1][0], "1");
  EXPECT_EQ(grille.Row, grille.RowCount - 1);
  // The heading row is not counted. The total is known at once here, unlike the "?" of the data
  // grid.
  EXPECT_EQ(etat.lblLignes, std::to_string(grille.RowCount - 1));
  // The tree: the sub-report and its listing fields, the unticked one hidden in the grid.
  ASSERT_EQ(zoom.tvChpDest().Count(), 1u);
  EXPECT_EQ(zoom.tvChpDest().TopItem(0)->Count(), 2u);
  // Starts after the line column. Objects ties a column to its field, and a hidden column keeps
  // its place with a width of -1 instead of being removed.
  for (int c = 1; c < grille.ColCount; ++c) {
    if (grille.Objects[static_cast<std::size_t>(c)] == champQuantite) {
      EXPECT_EQ(grille.ColWidths[static_cast<std::size_t>(c)], -1);
    }
  }
  const std::string ecrite = zoom.GetConfiguration();
  // rfind from position 0 tests for a prefix. The two widths given must come back; the rest of the
  // text is left open.
  EXPECT_EQ(ecrite.rfind("0_-1_80_Ligne,1_-1_120_", 0), 0u) << ecrite;
}

TEST_F(ZoomControleurTest, TheWindowIsShownAgainWhileItAsksForAnotherPass) {
  Placer(biCategorie, fLigne);
  Placer(biChiffre, fIndicateur);
  struct Cas {
    int passes;  // how many times the window asks for another pass
    std::vector<std::string> controleurs;
  } cas[] = {{0, {"TfZoom"}}, {1, {"TfZoom", "TfZoom"}}};
  for (const Cas& c : cas) {
    // The scripted interface keeps its records between rows, so both lists start empty again.
    ui->controleurs.clear();
    ui->actionsControleur.clear();
    for (int i = 0; i < c.passes; ++i) {
      // Plays the part of the user: it asks for another pass, then closes the window. With one
      // action queued, the second window finds none and closes without asking again, hence two
      // "TfZoom" entries.
      ui->actionsControleur.push_back([](DialogController& d) {
        static_cast<TfZoom&>(d).IsAutreTour = true;
        return mrCancel;
      });
    }
    const std::string configuration = Zoom_Classique(*report, "0_0_1_LignePatinCouffin");
    EXPECT_EQ(ui->controleurs, c.controleurs);
    // The line column hidden by the stored configuration, the report's fields shown from the query.
    EXPECT_EQ(configuration.rfind("0_0_1_LignePatinCouffin,", 0), 0u) << configuration;
    // A further pass starts from the first one's configuration, where every column has its entry.
    const std::string tag = c.passes == 0 ? "0" : "1";
    // Looks for the category field as shown ("_-1_") and with the expected tag, whatever its
    // position. The tag is 0 after a single pass, and 1 once a second pass has read an entry for
    // it.
    EXPECT_NE(configuration.find("_-1_" + tag + "_" + biCategorie->NomSQL() + "_D"), std::string::npos) << configuration;
  }
  EXPECT_TRUE(ui->dialogues.empty());
}

TEST_F(ZoomControleurTest, OnAModelOfSeveralQueriesTheUserPicksOneFirst) {
  Placer(biCategorie, fLigne);
  Placer(biQuantite, fIndicateur);
  for (const char* nom : {"Produits", "Lignes"}) {
    // This local name hides the fixture's member requete, which plays no part in this test.
    auto* requete = new TzrRequete(modele, modele->zrRequeteList(), nom);
    modele->zrRequeteList()->Add(requete);
    requete->zrTableList().Add(produits);
    requete->zrTableList().Add(lignes);
  }
  // A precondition: with a single query the choice window would have no reason to open.
  ASSERT_TRUE(modele->IsMultiRequete());
  // Cancelled: nothing is shown and the configuration stays as it was.
  EXPECT_EQ(Zoom_Classique(*report, "0_-1_1_X_D"), "");
  // Cancelling shows as an empty result, not as the text passed in, and the zoom window does not
  // open.
  EXPECT_EQ(ui->controleurs, std::vector<std::string>{"TfChoixRequete"});
  ui->controleurs.clear();
  // Exactly one action, meant for the choice window. The zoom window that follows finds none left,
  // so the cast is applied to the right type of dialog.
  ui->actionsControleur.push_back([](DialogController& d) {
    auto& choix = static_cast<TfChoixRequete&>(d);
    choix.Selectionner(1);
    return choix.OnOk();
  });
  EXPECT_NE(Zoom_Classique(*report, ""), "");
  EXPECT_EQ(ui->controleurs, (std::vector<std::string>{"TfChoixRequete", "TfZoom"}));
  // The same two tables were put in both queries, so the lists are emptied before the fixture
  // takes the model down.
  for (std::size_t i = modele->zrRequeteList()->Count(); i-- > 0;) {
    modele->zrRequeteList()->GetItem(i)->zrTableList().Clear();
  }
}

TEST_F(ZoomControleurTest, OnlyADetailLosesItsDrillFilters) {
  for (bool isDetail : {false, true}) {
    report->IsDetail = isDetail;
    // A filter goes into each of the two trees, to show that the Where and the Having sides are
    // treated alike.
    for (TzrFiltreReportGroupe* racine : {report->GetzrFiltreWhere(), report->GetzrFiltreHaving()}) {
      auto* filtre = new TzrFiltreReport(report);
      filtre->SetzrChamp(biCategorie);
      filtre->Valeur1().Add("Outils");
      racine->AjouterEnfant(filtre);
    }
    SiDetailViderFiltre(*report);
    // An ordinary report keeps its filter in both trees; a detail ends with none.
    EXPECT_EQ(report->GetzrFiltreWhere()->zrFiltreList()->Count(), isDetail ? 0u : 1u);
    EXPECT_EQ(report->GetzrFiltreHaving()->zrFiltreList()->Count(), isDetail ? 0u : 1u);
    // The report is the same in both passes, so the filter kept by the first must not still be
    // there in the second.
    report->GetzrFiltreWhere()->Vider();
    report->GetzrFiltreHaving()->Vider();
  }
}

}  // namespace vantelo::testing
