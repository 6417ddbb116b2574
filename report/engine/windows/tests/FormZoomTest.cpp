// The zoom window over the demonstration database, driven through its controls offscreen: the
// data grid of one report, the string grid of a multi-report, the field tree, the counters, and
// the window the windowed service shows for the controller.

#include "report/engine/windows/FormZoom.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <cstdlib>

#include "connectivity/tests/support/BaseDemonstration.h"
#include "core/Messages.h"
#include "core/tests/support/TestSupport.h"
#include "core/windows/RenduArbre.h"
#include "core/windows/tests/Outils.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::fenetres {
namespace {

using vantelo::testing::ReportFixture;
using vantelo::testing::ScopedScriptedUI;
using vantelo::testing::TempDir;

// Its three columns come in the order of the fields that SetUp puts in ChampsSource.
const char* const kSQL =
    "SELECT P.CATEGORY, L.QUANTITY, L.QUANTITY * L.UNIT_PRICE AS CA\r\n\r\nFROM PRODUCTS P JOIN ORDER_LINES L ON "
    "L.PRODUCT_ID = P.PRODUCT_ID";

// Prepares a request over the demonstration database and leaves the controller to each test. A
// test must call Initialiser on zoom before Ouvrir, because the window draws itself from the state
// in its constructor.
class FormZoomTest : public ReportFixture {
 public:
  void SetUp() override {
    testing::PreparerDossiersDemonstration(dossier.Path());
    ReportFixture::SetUp();
    connexion->InitialiserDemonstration("Demonstration");
    requete.SQL = kSQL;
    requete.ChampsSource = {categorie, quantite, biChiffre};
    requete.ChampsArbre = {biCategorie, biQuantite, biChiffre};
    // The quantity is offered in the tree but not among the used fields, so it starts unticked and
    // a test can tick it.
    requete.ChampsUtilises = {biCategorie, biChiffre};
  }
  void TearDown() override {
    // The window goes first, since it refers to the state of zoom; the connection is then closed
    // before the base fixture is taken down.
    form.reset();
    connexion->FermerConnexion();
    ReportFixture::TearDown();
    // An environment variable belongs to the process, so it would otherwise still be set for the
    // tests that follow.
    unsetenv("VANTELO_DATA_DIR");
  }
  TFormZoom& Ouvrir() {
    form = std::make_unique<TFormZoom>(zoom);
    form->show();
    // Lets the pending show and layout events run before a test questions the controls.
    QApplication::processEvents();
    return *form;
  }
  // Looks a control up by type and object name, so these tests depend on the names given when the
  // window is built.
  template <typename W>
  W& Controle(const char* aNom) {
    W* w = form->findChild<W*>(aNom);
    EXPECT_NE(w, nullptr) << aNom;
    return *w;
  }
  // The headers of the preview's shown columns, in order.
  static std::vector<std::string> Entetes(QTableView& aVue) {
    std::vector<std::string> entetes;
    for (int c = 0; c < aVue.model()->columnCount(); ++c) {
      // Hidden columns remain in the model, so the model's column count alone would not tell what
      // the user sees.
      if (!aVue.isColumnHidden(c))
        entetes.push_back(aVue.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    }
    return entetes;
  }

  TempDir dossier;
  TRequeteZoom requete;
  TfZoom zoom;
  std::unique_ptr<TFormZoom> form;
};

TEST_F(FormZoomTest, DataGridShowsTheTickedFieldsAndFollowsTheTree) {
  ScopedScriptedUI ui;
  zoom.Initialiser(nullptr, report, nullptr, false, "", requete, true, false);
  Ouvrir();
  EXPECT_EQ(form->objectName(), "fZoom");
  EXPECT_EQ(form->windowTitle(), "Zoom");
  EXPECT_GE(form->minimumWidth(), 600);
  EXPECT_GE(form->minimumHeight(), 450);
  auto& dbg = Controle<QTableView>("dbg");
  EXPECT_TRUE(dbg.isVisible());
  EXPECT_FALSE(Controle<QTableView>("sgDonnees").isVisible());
  // The line column and the ticked model fields; the query's own columns stay hidden.
  EXPECT_EQ(Entetes(dbg), (std::vector<std::string>{Msg(strrs_Ligne), biCategorie->GetNom(), biChiffre->GetNom()}));
  ASSERT_EQ(dbg.model()->rowCount(), static_cast<int>(zoom.Etat().dbg.Lignes.size()));
  ASSERT_GT(dbg.model()->rowCount(), 0);
  EXPECT_EQ(dbg.model()->index(0, 0).data().toString(), "1");
  // The place of a column in the model is not that of its value in the record: column 4 shows
  // value 0.
  EXPECT_EQ(dbg.model()->index(0, 4).data().toString().toStdString(), zoom.Etat().dbg.Lignes[0][0]);
  // Counts the shown columns, the line column included: the line, the category and the computed
  // amount. The number of rows stays a question mark until it is asked for.
  EXPECT_EQ(Controle<QLabel>("lblColonnes").text(), "3");
  EXPECT_EQ(Controle<QLabel>("lblLignes").text(), "?");
  EXPECT_TRUE(Controle<QCheckBox>("cbAfficherTousChamps").isChecked());
  EXPECT_EQ(Controle<QComboBox>("cbExport").count(), 3);
  EXPECT_TRUE(Controle<QLabel>("labVoirRequete").isVisible());
  tests::Capturer(*form, "TfZoom");

  // Ticking the quantity in the tree shows its column.
  auto& arbre = Controle<QTreeView>("tvChpDest");
  auto& modele = static_cast<TModeleArbre&>(*arbre.model());
  const QModelIndex quantiteIndex = modele.Index(zoom.NoeudChamp(biQuantite));
  ASSERT_TRUE(quantiteIndex.isValid());
  // Takes the same path as a click: the model signals the new check state, the window passes it to
  // the controller and draws itself again.
  modele.setData(quantiteIndex, Qt::Checked, Qt::CheckStateRole);
  QApplication::processEvents();
  // The new column comes between the other two, following the order of the tree and not the order
  // of ticking.
  EXPECT_EQ(Entetes(dbg), (std::vector<std::string>{Msg(strrs_Ligne), biCategorie->GetNom(), biQuantite->GetNom(),
                                                    biChiffre->GetNom()}));
  EXPECT_EQ(Controle<QLabel>("lblColonnes").text(), "4");
  // The configuration the zoom keeps says so.
  EXPECT_NE(zoom.GetConfiguration().find("_-1_0_" + biQuantite->NomSQL() + "_D"), std::string::npos);

  // "Tout décocher" leaves the line column only; "Lignes" counts the rows.
  tests::Cliquer(*form, "bitDecocherTout");
  EXPECT_EQ(Entetes(dbg), (std::vector<std::string>{Msg(strrs_Ligne)}));
  QTest::mouseClick(&Controle<QLabel>("labLignes"), Qt::LeftButton);
  // Until this click the label held a question mark; the handler has the controller count and then
  // redraws.
  EXPECT_EQ(Controle<QLabel>("lblLignes").text().toStdString(), std::to_string(zoom.Etat().dbg.Lignes.size()));

  // Going to a line makes it current.
  auto& ligne = Controle<QSpinBox>("seLigne");
  ligne.setValue(2);
  emit ligne.editingFinished();
  EXPECT_EQ(dbg.currentIndex().row(), 1);
  // The scripted interface keeps the dialogs that were asked for; none of the steps above may open
  // one.
  EXPECT_TRUE(ui->dialogues.empty());
}

TEST_F(FormZoomTest, StringGridOfAMultiReportHidesTheUntickedFields) {
  ScopedScriptedUI ui;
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
  // Its column has to exist in the grid and yet be hidden.
  champQuantite->IsChecked = false;
  listing.Add(champQuantite);
  // The numbers 80 and 120 in this configuration are the column widths checked below.
  zoom.Initialiser(nullptr, report, nullptr, false, "0_-1_80_Ligne,1_-1_120_CATEGORY", requete, true, true);
  Ouvrir();
  auto& grille = Controle<QTableView>("sgDonnees");
  EXPECT_TRUE(grille.isVisible());
  EXPECT_FALSE(Controle<QTableView>("dbg").isVisible());
  EXPECT_FALSE(Controle<QLabel>("labVoirRequete").isVisible());
  EXPECT_FALSE(Controle<QCheckBox>("cbAfficherTousChamps").isEnabled());
  EXPECT_EQ(Controle<QComboBox>("cbExport").itemText(0), "OpenOffice.org");
  const TGrilleZoomEtat& etat = zoom.Etat().sgDonnees;
  // One row of the grid is its heading, which the model does not count.
  ASSERT_EQ(grille.model()->rowCount(), etat.RowCount - 1);
  ASSERT_EQ(grille.model()->columnCount(), etat.ColCount);
  EXPECT_EQ(grille.columnWidth(0), 80);
  EXPECT_EQ(grille.columnWidth(1), 120);
  EXPECT_EQ(grille.model()->index(0, 0).data().toString(), "1");
  // Starts after the line column. Objects ties a column to its report field, so the hidden column
  // is found by its field and not by a fixed position.
  for (int c = 1; c < etat.ColCount; ++c) {
    EXPECT_EQ(grille.isColumnHidden(c), etat.Objects[static_cast<std::size_t>(c)] == champQuantite) << c;
  }
  // The last record is the current row, as the controller leaves it.
  EXPECT_EQ(grille.currentIndex().row(), etat.Row - 1);
  // Here the number of rows is known without a click on the label, unlike for the data grid.
  EXPECT_EQ(Controle<QLabel>("lblLignes").text().toStdString(), std::to_string(etat.RowCount - 1));
  tests::Capturer(*form, "TfZoom_multi");
}

TEST_F(FormZoomTest, TheWindowedServiceShowsTheFormAndFermerAnswersCancel) {
  tests::ScopedServiceQt service;
  zoom.Initialiser(nullptr, report, nullptr, false, "", requete, false, false);
  bool montre = false;
  // Has to be set up before the window is shown, because MontrerControleur does not return until
  // the window is closed; the callback closes it from inside.
  tests::QuandModal([&](QWidget& f) {
    montre = true;
    EXPECT_EQ(f.objectName(), "fZoom");
    // Another pass is asked only by the field refresh.
    EXPECT_FALSE(zoom.IsAutreTour);
    tests::Cliquer(f, "bitFermer");
  });
  zoom.IsAutreTour = false;
  EXPECT_EQ(service->MontrerControleur(zoom), mrCancel);
  // Without this check, a window that never appeared would leave the expectations of the callback
  // untested.
  EXPECT_TRUE(montre);

  tests::QuandModal([&](QWidget& f) { tests::Cliquer(f, "bitRafraichirChamps"); });
  // The refresh gives the same answer as the close button; only IsAutreTour tells the two apart.
  EXPECT_EQ(service->MontrerControleur(zoom), mrCancel);
  EXPECT_TRUE(zoom.IsAutreTour);
}

}  // namespace
}  // namespace vantelo::fenetres
