// The label block above a break table: filter, second-bound ("Et"), break and alert lines in the
// three dispositions for each spreadsheet type, "<Empty>" for a report marked empty, field-to-field
// filters, the web table's roles and alert flags, and nothing at all when nothing is shown.
#include "report/engine/EnteteRupture.h"

#include <gtest/gtest.h>

#include "core/Editeur.h"
#include "core/Messages.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/tests/support/ReportFixture.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"

namespace vantelo::testing {
namespace {

// The tests share one route: build filters, a break and an alert on the inherited report, install
// a spreadsheet type, then call CreerVariantFiltreRuptureAlerte. The desktop types fill valeurs
// and the web type fills cellules, so a test checks one output and that the other stayed empty.
class EnteteRuptureTest : public ReportFixture {
 public:
  void TearDown() override {
    // The tests install other spreadsheet types; this call without a type puts the default back so
    // the last one does not carry over to the next test.
    InstallerClasseurMemoire();
    ReportFixture::TearDown();
  }
  // The new filter joins the report's filter tree, and nothing here deletes it. Several values are
  // shown joined, so {"A", "B"} reads "A;B", while aValeur2 feeds the separate "Et" line.
  TzrFiltreReport* Filtre(const std::string& aLibelle, TFiltreOperateurType aOperateur,
                          const std::vector<std::string>& aValeurs, const std::string& aValeur2 = {}) {
    auto* filtre = new TzrFiltreReport(report);
    filtre->SetzrChamp(biCategorie);
    filtre->SetOperateur(aOperateur);
    filtre->SetLibelle(aLibelle);
    filtre->IsAfficher = true;
    for (const std::string& valeur : aValeurs) filtre->Valeur1().Add(valeur);
    filtre->SetValeur2(aValeur2);
    report->GetzrFiltreWhere()->AjouterEnfant(filtre);
    return filtre;
  }
  // A filter between two bounds, a shown break on the category worth "Bikes" in this table, and a
  // shown alert on a quantity indicator.
  void Complet() {
    Filtre("Pays", opComprisEntre, {"A", "B"}, "Z");
    rupture = Placer(biCategorie, fRupture);
    rupture->SetTri(tCroissant);
    // Run after the break is placed and sorted, so that the report's list of sorted breaks holds
    // it.
    report->RemplirChampRuptureTrieeList();
    indicateur = Placer(biQuantite, fIndicateur);
    TzrAlerte& alerte = indicateur->Alerte(2);
    alerte.IsActif = true;
    alerte.IsAfficher = true;
    alerte.Operateur = opaSuperieurA;
    alerte.ValeurNum1 = "10";
    tableau = std::make_unique<TzrTableauSimple>(report, 1, 1, 1, ptAucune, ptAucune, 0, 0, false);
    // The break's value comes from the table, not from the report: the blocks below show "Bikes"
    // because of this call.
    tableau->SetValeurRupture(0, "Bikes");
  }
  std::string Titre() const { return Msg(strrs_Alerte) + " " + indicateur->GetLibelle(); }

  TzrChampReport* rupture = nullptr;
  TzrChampReport* indicateur = nullptr;
  std::unique_ptr<TzrTableauSimple> tableau;
  TTableauValeurEntete valeurs;
  std::unique_ptr<TzrTableauSimple> cellules;
};

using V = TTableauValeurEntete;

TEST_F(EnteteRuptureTest, DesktopArraysInTheThreeDispositions) {
  Complet();
  // One filter with two bounds gives two lines, then come the break and the alert: 2 + 1 + 1 = 4.
  EXPECT_EQ(report->CountAfficherFiltreRuptureAlerte(true), 4);
  const std::string cat = rupture->GetLibelle();
  const std::string et = Msg(strrs_Et);
  struct Cas {
    TTableurType type;
    TDispositionFiltreRupture disposition;
    V attendu;
  };
  // The outer vector is a list of rows for tExcel and of columns for tOpenOffice, so one
  // disposition appears transposed between the two. With labels above values, tExcel gives two
  // rows of four and tOpenOffice four columns of two.
  const Cas cas[] = {
      {tExcel, dfrLibelleSurValeur, V{{"Pays", et, cat, Titre()}, {"A;B", "Z", "Bikes", ""}}},
      {tOpenOffice, dfrLibelleSurValeur, V{{"Pays", "A;B"}, {et, "Z"}, {cat, "Bikes"}, {Titre(), ""}}},
      {tExcel, dfrLibelleGaucheValeur2Cellules, V{{"Pays", "A;B"}, {et, "Z"}, {cat, "Bikes"}, {Titre(), ""}}},
      {tOpenOffice, dfrLibelleGaucheValeur2Cellules, V{{"Pays", et, cat, Titre()}, {"A;B", "Z", "Bikes", ""}}},
      // The alert line stays empty in the one-cell form: the formatting writes it.
      {tExcel, dfrLibelleGaucheValeur1Cellule, V{{"Pays : A;B"}, {et + " : Z"}, {cat + " : Bikes"}, {""}}},
      {tOpenOffice, dfrLibelleGaucheValeur1Cellule, V{{"Pays : A;B", et + " : Z", cat + " : Bikes", ""}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.type << " " << c.disposition);
    // CreerVariantFiltreRuptureAlerte gets no type argument; the installed class decides the
    // orientation, so it must be set before the call.
    InstallerClasseurMemoire(c.type);
    report->DispositionFiltreRupture = c.disposition;
    CreerVariantFiltreRuptureAlerte(*report, valeurs, cellules, *tableau);
    EXPECT_EQ(valeurs, c.attendu);
    EXPECT_EQ(cellules, nullptr);
  }
}

TEST_F(EnteteRuptureTest, EmptyReportAndFieldToFieldFilters) {
  Complet();
  TzrFiltreReport* champ = Filtre("Entre champs", opComprisEntre, {});
  champ->SetChoix(cChamp);
  champ->zrChampDest1 = categorie;
  champ->zrChampDest2 = quantite;
  // Marking the report empty replaces the filter's own values "A;B" and "Z" by "<Empty>", but
  // leaves the field labels and the break's "Bikes" as they are.
  report->SetIsVider(true);
  report->DispositionFiltreRupture = dfrLibelleGaucheValeur1Cellule;
  CreerVariantFiltreRuptureAlerte(*report, valeurs, cellules, *tableau);
  const std::string et = Msg(strrs_Et);
  // Two lines for the first filter, two for the field-to-field one, one for the break and one for
  // the alert. The indexed reads below rely on this size.
  ASSERT_EQ(valeurs.size(), 6u);
  EXPECT_EQ(valeurs[0][0], "Pays : <Empty>");
  EXPECT_EQ(valeurs[1][0], et + " : <Empty>");
  EXPECT_EQ(valeurs[2][0], "Entre champs " + categorie->GetLibelle(nullptr));
  EXPECT_EQ(valeurs[3][0], et + " " + quantite->GetLibelle(nullptr));
  EXPECT_EQ(valeurs[4][0], rupture->GetLibelle() + " : Bikes");
}

TEST_F(EnteteRuptureTest, WebTableCarriesRolesAndAlertFlags) {
  Complet();
  InstallerClasseurMemoire(tWeb);
  report->DispositionFiltreRupture = dfrLibelleSurValeur;
  CreerVariantFiltreRuptureAlerte(*report, valeurs, cellules, *tableau);
  EXPECT_TRUE(valeurs.empty());
  ASSERT_NE(cellules, nullptr);
  ASSERT_EQ(cellules->GetHauteur(true), 2);
  ASSERT_EQ(cellules->GetLargeur(true), 4);
  EXPECT_EQ(cellules->GetCountRupture(), 1);
  EXPECT_EQ(cellules->GetCellule(0, 0)->Valeur, "Pays");
  EXPECT_EQ(cellules->GetCellule(0, 0)->Emplacement, rnpLibelleFiltreRupture);
  EXPECT_EQ(cellules->GetCellule(1, 2)->Valeur, "Bikes");
  EXPECT_EQ(cellules->GetCellule(1, 2)->Emplacement, rnpValeurFiltreRupture);
  // The alert cell is the bottom of the fourth column. It keeps the indicator it belongs to, and
  // only the flag of alert 2, the one Complet switched on, is raised.
  const TzrCellule* alerte = cellules->GetCellule(1, 3);
  EXPECT_EQ(cellules->GetCellule(0, 3)->Valeur, Titre());
  EXPECT_EQ(alerte->Emplacement, rnpIndicValeur);
  EXPECT_EQ(alerte->zrChamp, indicateur);
  EXPECT_EQ(alerte->Valeur, Msg(strrs_SuperieurA) + " 10");
  EXPECT_FALSE(alerte->IsAlerte1Enabled);
  EXPECT_TRUE(alerte->IsAlerte2Enabled);

  // One cell per line: N rows by two columns, column 0 used.
  report->DispositionFiltreRupture = dfrLibelleGaucheValeur1Cellule;
  // The same cellules is passed again and must be replaced: the 2 by 4 table becomes 4 by 2.
  CreerVariantFiltreRuptureAlerte(*report, valeurs, cellules, *tableau);
  ASSERT_EQ(cellules->GetHauteur(true), 4);
  ASSERT_EQ(cellules->GetLargeur(true), 2);
  EXPECT_EQ(cellules->GetCellule(0, 0)->Valeur, "Pays : A;B");
  EXPECT_EQ(cellules->GetCellule(3, 0)->Valeur, Titre() + " : " + Msg(strrs_SuperieurA) + " 10");
  EXPECT_TRUE(cellules->GetCellule(3, 0)->IsAlerte2Enabled);
  EXPECT_EQ(cellules->GetCellule(0, 1), nullptr);
}

TEST_F(EnteteRuptureTest, NothingShownLeavesBothEmpty) {
  // Three ways of not being shown are set up here: an active filter with its display off, an
  // inactive filter with its display on, and a break that is not displayed.
  TzrFiltreReport* cache = Filtre("Cache", opEgal, {"A"});
  cache->IsAfficher = false;
  TzrFiltreReport* inactif = Filtre("Inactif", opEgal, {"A"});
  inactif->SetIsActif(false);
  Placer(biCategorie, fRupture)->IsAfficherRupture = false;
  report->RemplirChampRuptureTrieeList();
  TzrTableauSimple table(report, 1, 1, 1, ptAucune, ptAucune, 0, 0, false);
  // A leftover value proves that the call empties the output even when it has no line to write.
  valeurs = V{{"ancien"}};
  CreerVariantFiltreRuptureAlerte(*report, valeurs, cellules, table);
  EXPECT_TRUE(valeurs.empty());
  EXPECT_EQ(cellules, nullptr);
  EXPECT_EQ(report->CountAfficherFiltreRuptureAlerte(true), 0);
}

}  // namespace
}  // namespace vantelo::testing
