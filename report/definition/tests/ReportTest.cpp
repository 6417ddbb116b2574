/*
 * Checks the state a report object keeps: its starting values, the effect of its type on size and
 * time stamp, its field lists by role, and the totals and selections drawn from them. Most tests
 * place fields on the fixture's report and read the result back from it, while the last builds its
 * own list and owner. Separators, the cancel flag and the execution handler are held outside the
 * single report, so the tests that change them put them back before they end.
 */
#include <gtest/gtest.h>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "report/definition/Report.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

using ReportObjet = ReportFixture;

TEST_F(ReportObjet, NouveauReport) {
  EXPECT_EQ(report->EtatType(), etTableau);
  EXPECT_EQ(report->HauteurGraphe, 200);
  EXPECT_EQ(report->LargeurGraphe, 400);
  EXPECT_EQ(report->TypeGraphique(), gHistogramme);
  EXPECT_TRUE(report->IsLangueUtilisateur);
  EXPECT_EQ(report->Margin, 10);
  EXPECT_EQ(report->HauteurListe, 150);
  EXPECT_EQ(report->ValeurDefautCondition, "<all>");
  EXPECT_EQ(report->zrFiltreWhere()->GetNom(), "Racine");
  EXPECT_EQ(report->GetFormatReport(rnpSparklineColonne).NomPolice(), "Arial");
  // Checked before the second report is built further down, while the fixture's report is the
  // current one of the class.
  EXPECT_EQ(TzrReport::ClassReportEC(), report);
  ASSERT_EQ(report->zrTitreList().Count(), 1u);
  EXPECT_EQ(report->zrTitreList().GetItem(0)->IdLangue, "Aucune");
  // The model's visible fields are the report's BI fields.
  EXPECT_EQ(report->zrChampBIList().Count(), 3u);
  // The spreadsheet kind is set before the second report is built, because the default chart type
  // depends on it: a curve here, a histogram above.
  SetTypeTableur(tWeb);
  TzrReport web(&projet);
  EXPECT_EQ(web.TypeGraphique(), gCourbe);
}

TEST_F(ReportObjet, TypeJaugeEtTailleGraphique) {
  report->SetIsHorodate(true);
  // Becoming a gauge replaces the default 200 by 400 with 250 by 250 and drops the time stamp,
  // which a gauge then refuses to take back.
  report->SetEtatType(etJauge);
  EXPECT_EQ(report->HauteurGraphe, 250);
  EXPECT_EQ(report->LargeurGraphe, 250);
  EXPECT_FALSE(report->IsHorodate());
  report->SetIsHorodate(true);
  EXPECT_FALSE(report->IsHorodate());
  report->SetEtatType(etTableau);
  EXPECT_EQ(report->HauteurGraphe, 200);
  EXPECT_EQ(report->LargeurGraphe, 400);
  // A size set by hand must survive the round trip through the gauge: the height stays 300 and
  // does not fall back to the default 200.
  report->HauteurGraphe = 300;
  report->LargeurGraphe = 300;
  report->SetEtatType(etJauge);
  report->SetEtatType(etTableau);
  EXPECT_EQ(report->HauteurGraphe, 300);
}

TEST_F(ReportObjet, ListesParRoleEtNouveauNomSQL) {
  // Addresses are compared, not contents: the roles must share one list, so that a field added
  // through one is seen through the other.
  EXPECT_EQ(&report->GetChampReportList(fConditionTri), &report->GetChampReportList(fCondition));
  EXPECT_EQ(&report->GetChampReportList(fConditionMemorise), &report->zrChampConditionList());
  EXPECT_THROW(report->GetChampReportList(static_cast<TFonctionType>(12)), ExceptionDetail);
  EXPECT_EQ(report->NouveauNomSQL(fIndicateur), "CALC");
  Formule("Calcul", "[Quantité]", fIndicateur)->SetNomSQL("CALC");
  Formule("Calcul 2", "[Quantité]", fIndicateur)->SetNomSQL("CALC2");
  // With CALC and CALC2 taken among the indicators the next free name is CALC3, while the rows,
  // which hold no formula, still start at CALC.
  EXPECT_EQ(report->NouveauNomSQL(fIndicateur), "CALC3");
  EXPECT_EQ(report->NouveauNomSQL(fLigne), "CALC");
}

TEST_F(ReportObjet, TotauxComptesSeulementAvecDimensionCochee) {
  report->SetTotalLigne(aSomme, true);
  report->SetTotalLigne(aMoyenne, true);
  // Both row totals are switched on, yet they count only while a checked column field exists: 0
  // without one, 2 with it, 0 again once it is unchecked.
  EXPECT_EQ(report->GetCountTotalLigne(), 0);
  TzrChampReport* colonne = Placer(biCategorie, fColonne);
  EXPECT_EQ(report->GetCountTotalLigne(), 2);
  colonne->IsChecked = false;
  EXPECT_EQ(report->GetCountTotalLigne(), 0);
  EXPECT_THROW(report->GetTotalLigne(aAucune), std::out_of_range);
}

TEST_F(ReportObjet, ChampsSelectionnesEtRuptures) {
  TzrChampReport* ligne = Placer(biCategorie, fLigne);
  TzrChampReport* indicateur = Placer(biQuantite, fIndicateur);
  // The row break is placed before the sheet break, so the order expected below cannot come from
  // the order of placing.
  TzrChampReport* ruptureLigne = Placer(biCategorie, fRupture);
  TzrChampReport* ruptureFeuille = Placer(biChiffre, fRupture);
  ruptureFeuille->TypeRupture = rFeuille;
  // The row field and the indicator make 2; the select list adds the two breaks and reaches 4.
  EXPECT_EQ(report->GetCountChampHorsRupture(), 2);
  TzrChampBIList select;
  report->RemplirChampSelectList(select);
  ASSERT_EQ(select.Count(), 4u);
  EXPECT_EQ(select.GetItem(0), ligne);
  EXPECT_EQ(select.GetItem(1), indicateur);
  // Sheet breaks first.
  EXPECT_EQ(select.GetItem(2), ruptureFeuille);
  EXPECT_EQ(select.GetItem(3), ruptureLigne);
  select.Clear();
  ligne->IndicateurTri = indicateur;
  std::vector<TzrChampReport*> tries;
  report->ChampReportAyantIndicateurDansClassementList(tries, indicateur);
  EXPECT_EQ(tries, std::vector<TzrChampReport*>{ligne});
}

TEST_F(ReportObjet, SeparateurDecimal) {
  SetSeparateurDecimalTableur(".");
  struct Cas {
    const char* texte;
    TCalculType calcul;
    bool formule;
    const char* attendu;
  };
  // cBDD and cInterne turn the system comma into a point. cTableur takes a value from the
  // spreadsheet's point to the comma, so 12.5 becomes 12,5, but turns a formula's comma into a
  // point. A text that is not a plain number, such as A12,5, comes back unchanged.
  for (const Cas& cas :
       {Cas{"12,5", cBDD, false, "12.5"}, Cas{"12,5", cInterne, false, "12.5"}, Cas{"12.5", cTableur, false, "12,5"},
        Cas{"12,5", cTableur, true, "12.5"}, Cas{"12,5", cAucun, false, "12,5"}, Cas{"A12,5", cBDD, false, "A12,5"},
        Cas{"", cBDD, false, ""}, Cas{"50 %", cTableur, false, "50 %"}}) {
    EXPECT_EQ(TzrReport::ClassChangerSeparateurDecimal(cas.texte, cas.calcul, cas.formule), cas.attendu)
        << cas.texte << " " << IdentifiantEnum(cas.calcul);
  }
  SetSeparateurDecimalTableur("");
  EXPECT_EQ(GetSeparateurDecimalTableur(), ",");  // the system one again
  // Only the first comma of a text holding two changes (system separator ".").
  FormatSettings anglais = ReglagesFrancaisReport();
  anglais.DecimalSeparator = ".";
  // The former settings are kept so that they can be put back at the end.
  const auto francais = SetFormatMachine(anglais);
  EXPECT_EQ(TzrReport::ClassChangerSeparateurDecimal("1,5,3", cBDD, false), "1.5,3");
  SetFormatMachine(*francais);
}

TEST_F(ReportObjet, DrapeauxDeClasseEtEvenement) {
  EXPECT_TRUE(TzrReport::ClassGetIsAfficherTableur());
  TzrReport::ClassSetIsAnnuled(true);
  EXPECT_TRUE(TzrReport::ClassGetIsAnnuled());
  TzrReport::ClassSetIsAnnuled(false);
  TzrReport::ClassSetAdresseMajEnCours("Feuil1!$B$2");
  EXPECT_EQ(TzrReport::ClassGetAdresseMajEnCours(), "Feuil1!$B$2");
  TzrReport::ClassSetAdresseMajEnCours("");
  std::string recu;
  TzrReport::ClassSetQuandExecuter([&](TzrReport*, const std::string& aTexte) { recu = aTexte; });
  TzrReport::ClassDeclencherExecuter(report, "Exécution");
  EXPECT_EQ(recu, "Exécution");
  // The handler captures the local recu by reference, so it must be removed before the test
  // returns. The call that follows checks that firing with no handler does nothing harmful.
  TzrReport::ClassSetQuandExecuter(nullptr);
  TzrReport::ClassDeclencherExecuter(report, "rien");
}

TEST_F(ReportObjet, MessageErreurSelonLeMode) {
  {
    // The product is changed for this block only, so the web check below runs without it.
    ScopedProduit messenger(pMessenger);
    EXPECT_THROW(TzrReport::ClassMessageErreur("Erreur", "détail", true), ExceptionDetail);
    EXPECT_THROW(TzrReport::ClassMessageErreur("Erreur", "", true), Exception);
  }
  SetTypeTableur(tWeb);
  EXPECT_NO_THROW(TzrReport::ClassMessageErreur("Erreur", "", true));
}

TEST(ReportList, RechercheParNom) {
  TzrComponent owner(nullptr);
  TzrReportList liste;
  auto* a = new TzrReport(&owner);
  a->SetNom("VENTES");
  a->PositionLigne = 2;
  a->PositionColonne = 3;
  liste.Add(a);
  EXPECT_EQ(liste.GetByNom("ventes"), a);
  // The second argument is a report to leave out of the search, so the only match disappears.
  EXPECT_EQ(liste.GetByNom("ventes", a), nullptr);
  EXPECT_EQ(liste.GetByLigneColonne(2, 3), a);
  EXPECT_TRUE(liste.HasNoModelReport());
  liste.Vider(false);
}

}  // namespace
}  // namespace vantelo::testing
