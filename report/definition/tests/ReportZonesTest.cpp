// What a report reads from the workbook, seen from its definition: zone names of references, the
// drop-down, prompt and zone queries over sub-reports, the rank of condition reports, the time
// stamp and the source-field trees.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FormatSettings.h"
#include "core/TreeModel.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Palette.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

// Builds the filters and extra reports that the tests question. SousReport hangs a report under
// the fixture's one, while Autre makes a free-standing one that TearDown releases.
class ReportZonesTest : public ReportFixture {
 public:
  // aIsWhere chooses between the where and the having tree, and aIsNouvelle marks the filter as
  // new, which the drop-down queries tell apart from existing ones. By default the filter is an
  // existing one on the where side with the equals operator.
  TzrFiltreReport* Filtre(TzrReport* aReport, TChoixType aChoix, TFiltreOperateurType aOperateur = opEgal,
                          bool aIsNouvelle = false, bool aIsWhere = true) {
    auto* filtre = new TzrFiltreReport(aReport);
    (aIsWhere ? aReport->GetzrFiltreWhere() : aReport->GetzrFiltreHaving())->AjouterEnfant(filtre);
    filtre->ChangerChampSansModifierModele(biCategorie);
    filtre->SetOperateur(aOperateur);
    filtre->SetChoix(aChoix);
    filtre->IsNouvelle = aIsNouvelle;
    return filtre;
  }
  // The sub-report shares the model of its parent. It is not added to FAutres, so TearDown does
  // not release it itself.
  TzrReport* SousReport(const std::string& aNom) {
    auto* sous = new TzrReport(&projet);
    sous->SetNom(aNom);
    sous->SetzrModele(modele);
    sous->DefinirSousReport(true, false, report);
    return sous;
  }
  TzrReport* Autre(const std::string& aNom, TReportType aType) {
    auto* autre = new TzrReport(&projet);
    autre->SetNom(aNom);
    autre->SetzrModele(modele);
    autre->SetEtatType(aType);
    FAutres.push_back(autre);
    return autre;
  }
  void TearDown() override {
    // The extra reports were given the fixture's project and model, so they are released before
    // the base tear-down runs.
    for (TzrReport* autre : FAutres) autre->Liberer();
    ReportFixture::TearDown();
  }

 private:
  std::vector<TzrReport*> FAutres;
};

TEST_F(ReportZonesTest, ZoneNamesOfReferences) {
  struct Cas {
    std::string reference;
    bool isPodium;
    std::string nom;
  };
  // The name is what follows the colon. The keyword may be in either case and may carry a type in
  // parentheses, so {name(Date):Debut} gives Debut. The podium flag does not change the result for
  // these forms.
  const std::vector<Cas> cas = {
      {"{name:Debut}", false, "Debut"},
      {"{name(Date):Debut}", false, "Debut"},
      {"{NAME:Debut}", false, "Debut"},
      {"{Name(DateTime):Fin}", false, "Fin"},
      {"{name(Time):Heure}", false, "Heure"},
      // Left open: the name stays whole instead of losing its last letter.
      {"{name:Debut", false, "Debut"},
      {"{name:Seuil}", true, "Seuil"},
      {"{NAME(Text):Seuil}", true, "Seuil"},
      {"{name:Seuil", true, "Seuil"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TzrReport::ExtraireNomZone(c.reference, c.isPodium), c.nom) << c.reference;
  }
}

TEST_F(ReportZonesTest, QueriesLookIntoSubReports) {
  report->SetEtatType(etListing);
  report->SetIsMultiReport(true);
  TzrReport* un = SousReport("Un");
  TzrReport* deux = SousReport("Deux");
  TzrFiltreReport* propre = Filtre(report, cListe, opEgal, true);
  Filtre(un, cListe, opEgal, true);
  Filtre(deux, cListe, opEgal, true);
  TzrFiltreReport* existante = Filtre(deux, cListe, opEgal, false);
  // The only prompt, placed on the having side and not new, so a prompt query must ask for exactly
  // that to find it.
  Filtre(deux, cInvite, opEgal, false, false);
  TzrFiltreReport* zone = Filtre(un, cZone);
  TzrFiltreReport* inactive = Filtre(deux, cZone);
  inactive->SetIsActif(false);

  // One new drop-down each in the report, Un and Deux makes 3; the existing one in Deux is not
  // counted.
  EXPECT_EQ(report->CountComboNouvelle(true), 3);
  EXPECT_EQ(report->CountComboNouvelle(false), 0);
  EXPECT_TRUE(report->HasCombo(true, false, true));  // only sub-report Deux has an existing one
  EXPECT_FALSE(report->HasCombo(false, false, false));
  EXPECT_TRUE(report->HasInvite(false, false, true));
  EXPECT_FALSE(report->HasInvite(true, false, false));
  EXPECT_TRUE(report->HasZone(true));
  // The only zone filter of Deux is inactive, so it does not count when active filters are asked
  // for.
  EXPECT_FALSE(deux->HasZone(true));

  std::vector<TzrFiltreReport*> liste;
  // The last two flags ask for new and for existing filters. With false and true only the existing
  // one in Deux remains; the next call swaps them and gets the three new ones.
  report->RemplirFiltreComboList(true, liste, true, false, true);
  EXPECT_EQ(liste, std::vector<TzrFiltreReport*>{existante});
  liste.clear();
  report->RemplirFiltreComboList(true, liste, true, true, false);
  ASSERT_EQ(liste.size(), 3u);
  // The report's own filters come before those of its sub-reports.
  EXPECT_EQ(liste.front(), propre);
  liste.clear();
  report->RemplirFiltreZoneList(true, liste, true);
  EXPECT_EQ(liste, std::vector<TzrFiltreReport*>{zone});
  liste.clear();
  // Without the active-only flag the inactive zone is listed too, in the order of the sub-reports.
  report->RemplirFiltreZoneList(true, liste, false);
  EXPECT_EQ(liste, (std::vector<TzrFiltreReport*>{zone, inactive}));
}

TEST_F(ReportZonesTest, TitleCountsOnlyWhenSomeTitleHasText) {
  EXPECT_FALSE(report->HasTitre());
  // A new report already holds one title entry, so it is the text that makes the difference, not
  // the number of entries.
  report->zrTitreList().AddTitre(report, "EN", "Sales");
  EXPECT_TRUE(report->HasTitre());
}

TEST_F(ReportZonesTest, ConditionReportsRankAfterWhatTheyRead) {
  report->SetNom("A");
  // -1 stands for a rank not computed yet. CalculerRang works out only such ranks, as the 5 at the
  // end of the test shows.
  report->Rang = -1;
  TzrReport* b = Autre("B", etComboBox);
  TzrReport* c = Autre("C", etZoneLibre);
  b->Rang = -1;
  c->Rang = -1;
  // The report reads B through the list of a drop-down filter and C through a zone name inside a
  // formula, so both sources must be searched.
  Filtre(report, cListe)->Liste1 = "b";  // names are matched without regard to case
  Formule("Taux", "[CA] * {name:C}", fIndicateur, cBDD);
  TzrReportList liste;
  for (TzrReport* r : {report, b, c}) liste.Add(r);
  report->CalculerRang(liste);
  EXPECT_EQ(b->Rang, 0);
  EXPECT_EQ(c->Rang, 0);
  // B and C read no other report and get 0; the report comes one above the highest of them, at 1.
  EXPECT_EQ(report->Rang, 1);
  EXPECT_TRUE(report->IsUtiliseCondition("b"));
  EXPECT_TRUE(report->IsUtiliseCondition("C"));
  EXPECT_FALSE(report->IsUtiliseCondition("B"));  // exact names here
  report->Rang = 5;
  report->CalculerRang(liste);  // a computed rank stays
  EXPECT_EQ(report->Rang, 5);
}

TEST_F(ReportZonesTest, ReportsReadingEachOtherEndWithFiniteRanks) {
  report->SetNom("A");
  report->SetEtatType(etComboBox);
  report->Rang = -1;
  TzrReport* b = Autre("B", etComboBox);
  b->Rang = -1;
  Filtre(report, cZone)->Zone1 = "B";
  TzrFiltreReport* entre = Filtre(b, cInvite, opComprisEntre);
  entre->Invite1 = "Autre";
  // Only the second bound names report A, so the dependency is missed if just the first prompt of
  // a between filter is looked at.
  entre->Invite2 = "A";
  TzrReportList liste;
  liste.Add(report);
  liste.Add(b);
  report->CalculerRang(liste);
  // The calculation enters the cycle at A. The results match A counting as 0 when B reads it,
  // which gives B 1 and then A 2.
  EXPECT_EQ(b->Rang, 1);
  EXPECT_EQ(report->Rang, 2);
}

TEST_F(ReportZonesTest, TimeStampFollowsTheModelsLoad) {
  modele->SetIsChargement(false);
  const double avant = Now();
  const auto lu = TryStrToDateTime(report->Horodater(), *FormatMachine());
  ASSERT_TRUE(lu.has_value());
  // The stamp has whole seconds, so it may lie just under a second before avant. Dates count in
  // days, and 1/86400 is one second.
  EXPECT_GE(*lu, avant - 1.0 / 86400);
  modele->SetIsChargement(true);
  // Loading is on but no load date is known yet. The backslashes only keep the question marks from
  // forming trigraphs; the text is two, two and four question marks between slashes.
  EXPECT_EQ(report->Horodater(), "?\?/?\?/?\?\?\?");
  modele->SetDateDernierETL(EncodeDateTime({2026, 3, 14, 9, 30, 0, 0}));
  EXPECT_EQ(report->Horodater(), "14/03/2026 09:30:00");
}

TEST_F(ReportZonesTest, MultiReportTreesShowSubReportsAndTheirListingFields) {
  report->SetEtatType(etListing);
  report->SetIsMultiReport(true);
  TzrReport* un = SousReport("Un");
  // Puts the field straight into the sub-report's own listing list, so the role has to be set by
  // hand.
  auto placer = [&](TzrReport* aSous, TzrChampBI* aBI, bool aIsChecked) {
    TzrChampReportList& liste = aSous->zrChampListingList();
    auto* champ = new TzrChampReport(aSous, &liste, aBI);
    champ->Fonction = fListing;
    champ->IsChecked = aIsChecked;
    liste.Add(champ);
    return champ;
  };
  TzrChampReport* coche = placer(un, biCategorie, true);
  TzrChampReport* decoche = placer(un, biQuantite, false);

  TreeView simple;
  // An old node that the fill must remove: the count of 1 below leaves room for the sub-report
  // only.
  simple.AddChild(nullptr, "ancien");
  report->RemplirtvChampSource(simple);
  ASSERT_EQ(simple.Count(), 1u);
  TreeNode* racine = simple.TopItem(0);
  EXPECT_EQ(racine->Text(), "Un");
  EXPECT_EQ(racine->Data, un);
  // The plain tree shows only the checked field, whereas the HTML tree below shows both.
  ASSERT_EQ(racine->Count(), 1u);
  EXPECT_EQ(racine->Item(0)->Data, coche);
  EXPECT_EQ(racine->Item(0)->Text(), coche->GetLibelle());
  EXPECT_EQ(racine->Item(0)->ImageIndex, coche->ImageIndex());

  HtmlTreeView html;
  report->RemplirtvChampSource(html);
  ASSERT_EQ(html.Count(), 1u);
  ASSERT_EQ(html.TopItem(0)->Count(), 2u);
  const TreeNode* noeud = html.TopItem(0)->Item(1);
  EXPECT_EQ(noeud->Data, decoche);
  // The HTML tree carries the icon inside the text as an image tag, where the plain tree uses
  // ImageIndex.
  EXPECT_EQ(noeud->Text(), "<IMG src=\"idx:" + std::to_string(decoche->ImageIndex()) + "\">" + decoche->GetLibelle());
}

TEST_F(ReportZonesTest, FormulasSeeTheReportsOwnFieldsOfItsType) {
  TzrChampReport* indicateur = Placer(biQuantite, fIndicateur);
  Placer(biCategorie, fLigne);
  TzrChampBIList liste;
  report->GetChampBIList(liste);
  // The row field is left out: for a table, only the indicator is offered to formulas.
  ASSERT_EQ(liste.Count(), 1u);
  EXPECT_EQ(liste.GetItem(0), indicateur);
  EXPECT_EQ(report->GetModele(), modele);
  report->SetEtatType(etTitre);
  // A separate list is used because the first one already holds the indicator, and a title report
  // must offer nothing.
  TzrChampBIList vide;
  report->GetChampBIList(vide);
  EXPECT_EQ(vide.Count(), 0u);
}

}  // namespace
}  // namespace vantelo::testing
