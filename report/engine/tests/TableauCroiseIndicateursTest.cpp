// Golden grids of cross-tabs where the indicators shape the layout: indicators placed before the
// members (one block of the grid per indicator), first elements and subtotals hidden by
// differences and by the indicators that show or use them, and indicators computed from a
// formula over the aggregated values.
#include <gtest/gtest.h>

#include "report/engine/tests/TableauCroiseFixture.h"

namespace vantelo::testing {
namespace {

using Grille_t = std::vector<std::string>;

class TableauCroiseIndicateursTest : public TableauCroiseFixture {
 protected:
  // The report products evaluate the formulas of aggregated fields row by row.
  ScopedProduit produit{pBuilder};
};

const std::vector<std::string> kDeuxIndicateurs = {"B,S,4,40", "A,N,1,10", "A,S,2,20", "B,N,3,30"};

TEST_F(TableauCroiseIndicateursTest, IndicateursEnAmont) {
  struct Cas {
    const char* nom;
    bool amont;
    TAlignementIndicateurType alignement;
    bool libelles;
    bool totalLigne;
    bool totalColonne;
    Grille_t attendu;
  };
  const std::vector<Cas> cas = {
      {"en colonnes, apres les membres", false, alColonne, true, true, false,
       {"|N|N|S|S|[T]|[T]", "|QTE|PRIX|QTE|PRIX|QTE|PRIX", "A|1|10|2|20|3|30", "B|3|30|4|40|7|70"}},
      {"en colonnes, en amont", true, alColonne, true, true, false,
       {"|QTE|QTE|[T]|PRIX|PRIX|[T]", "|N|S|[T]|N|S|[T]", "A|1|2|3|10|20|30", "B|3|4|7|30|40|70"}},
      {"en colonnes, en amont, sans libelles", true, alColonne, false, false, false,
       {"|N|S|N|S", "A|1|2|10|20", "B|3|4|30|40"}},
      {"en lignes, en amont", true, alLigne, true, false, true,
       {"||N|S", "QTE|A|1|2", "QTE|B|3|4", "[T]|[T]|4|6", "PRIX|A|10|20", "PRIX|B|30|40", "[T]|[T]|40|60"}},
      {"en lignes, en amont, totaux en tete", true, alLigne, false, false, true,
       {"|N|S", "[T]|4|6", "A|1|2", "B|3|4", "[T]|40|60", "A|10|20", "B|30|40"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    Dimension("CAT", fLigne);
    Dimension("REG", fColonne);
    Indicateur("QTE", aSomme);
    Indicateur("PRIX", aSomme);
    report->IsPositionIndicateurAmont__ = c.amont;
    report->AlignementIndicateurTableau = c.alignement;
    report->IsAfficheLibelleIndicateur = c.libelles;
    report->SetTotalLigne(aSomme, c.totalLigne);
    report->SetTotalColonne(aSomme, c.totalColonne);
    if (!c.libelles) report->PositionTotalColonne = ptTete;
    EXPECT_EQ(report->GetIsPositionIndicateurAmontActif(), c.amont);
    EXPECT_EQ(Grille(kDeuxIndicateurs), c.attendu);
  }
}

// A hidden row field removes its label column after the upstream indicator label column.
TEST_F(TableauCroiseIndicateursTest, ChampMasqueEnAmont) {
  TzrChampReport* categorie = Dimension("CAT", fLigne);
  Dimension("SUB", fLigne);
  Dimension("REG", fColonne);
  Indicateur("QTE", aSomme);
  Indicateur("PRIX", aSomme);
  categorie->SetIsVisible(false);
  report->IsPositionIndicateurAmont__ = true;
  report->AlignementIndicateurTableau = alLigne;
  report->IsAfficheLibelleIndicateur = true;
  EXPECT_EQ(Grille({"A,x,N,1,10", "B,y,S,2,20"}),
            (Grille_t{"||N|S", "QTE|x|1|", "QTE|y||2", "PRIX|x|10|", "PRIX|y||20"}));
}

// The first element of a difference is hidden in its own block only; the count of hidden first
// elements is kept on the reference field, or on the engine without one.
TEST_F(TableauCroiseIndicateursTest, PremierElementCacheDansSonBloc) {
  const std::vector<std::string> enregistrements = {"A,2020,1,10", "A,2021,4,20", "A,2022,6,30", "B,2020,2,40",
                                                    "B,2021,1,50"};
  for (bool champReference : {false, true}) {
    SCOPED_TRACE(champReference ? "avec champ de reference" : "sans champ de reference");
    TearDown();
    SetUp();
    Dimension("CAT", fLigne);
    TzrChampReport* annee = Dimension("AN", fColonne);
    TzrChampReport* quantite = Indicateur("QTE", aSomme);
    Indicateur("PRIX", aSomme);
    quantite->DifferenceVariation.Mode = aDifference;
    quantite->DifferenceVariation.IsReferenceColonne = true;
    quantite->DifferenceVariation.ReferenceColonne = champReference ? annee : nullptr;
    quantite->SetIsCacherElement1(true);
    report->IsPositionIndicateurAmont__ = true;
    // With the column field itself as reference every member is a first element.
    EXPECT_EQ(Grille(enregistrements),
              champReference ? (Grille_t{"|2020|2021|2022", "A|10|20|30", "B|40|50|"})
                             : (Grille_t{"|2021|2022|2020|2021|2022", "A|3|2|10|20|30", "B|-1|-1|40|50|"}));
    EXPECT_EQ(annee->Tag, champReference ? 1 : 0);
    EXPECT_EQ(moteurs->Colonne().Tag, champReference ? 0 : 1);
    EXPECT_EQ(moteurs->Ligne().Tag, 0);
    // A second table counts afresh.
    Grille(enregistrements);
    EXPECT_EQ(annee->Tag + moteurs->Colonne().Tag, 1);
  }
}

// The grand total of a difference along the columns has no previous member: its column is hidden
// for the difference, for a symbol showing it and for an indicator computed from it, but not for
// an unrelated indicator.
TEST_F(TableauCroiseIndicateursTest, SousTotauxCachesParSymboleEtFormule) {
  // Indicators QTE, SYM, DBL and PRIX side by side: each block or member shows the four.
  struct Cas {
    const char* nom;
    bool amont;
    Grille_t attendu;
    std::vector<int> totauxCaches;  // the total columns of SYM and DBL
    int totalPrix;
  };
  const std::vector<Cas> cas = {
      {"apres les membres", false,
       {"|2020|2021|2021|2021|2021|[T]", "A|10|3|K|6|20|30", "B|30|-1|K|-2|40|70"}, {10, 11}, 12},
      {"en amont", true, {"|2021|2021|2021|2020|2021|[T]", "A|3|K|6|10|20|30", "B|-1|K|-2|30|40|70"}, {6, 9}, 12},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    Dimension("CAT", fLigne);
    Dimension("AN", fColonne);
    TzrChampReport* quantite = Indicateur("QTE", aSomme);
    quantite->DifferenceVariation.Mode = aDifference;
    quantite->DifferenceVariation.IsReferenceColonne = true;
    quantite->SetIsCacherElement1(true);
    TzrChampReport* symbole = Indicateur("SYM", aSomme);
    symbole->IsSymbole = true;
    symbole->IsAlerteInclureTotal = true;
    symbole->zrChampSymbole = quantite;
    TzrChampReport* double_ = Formule("DBL", "[" + quantite->GetLibelle() + "] * 2", fIndicateur, cInterne);
    double_->IsChecked = true;
    double_->SetAgregation(aSomme);
    Indicateur("PRIX", aSomme);
    report->IsPositionIndicateurAmont__ = c.amont;
    report->SetTotalLigne(aSomme, true);
    ASSERT_TRUE(double_->IsUtiliseCacherElement1Colonne());
    EXPECT_EQ(Grille({"A,2020,1,1,2,10", "A,2021,4,3,6,20", "B,2020,2,2,4,30", "B,2021,1,-1,-2,40"}), c.attendu);
    for (int colonne : c.totauxCaches) EXPECT_TRUE(tableau->IndexCacherColonneList().Has(colonne)) << colonne;
    EXPECT_FALSE(tableau->IndexCacherColonneList().Has(c.totalPrix));
  }
}

// An indicator computed from a formula after aggregation gets its subtotals from the aggregated
// values of the indicators it uses; otherwise its own values are aggregated.
TEST_F(TableauCroiseIndicateursTest, IndicateurFormuleDansLeMoteur) {
  struct Cas {
    const char* nom;
    bool apresAgregation;
    Grille_t attendu;
  };
  const std::vector<Cas> cas = {
      {"apres agregation", true, {"A|x|1|10|0,1", "A|y|3|10|0,3", "[ST]||4|20|0,2", "B|z|2|4|0,5", "[ST]||2|4|0,5", "[T]||6|24|0,25"}},
      {"agregee", false, {"A|x|1|10|0,1", "A|y|3|10|0,3", "[ST]||4|20|0,4", "B|z|2|4|0,5", "[ST]||2|4|0,5", "[T]||6|24|0,9"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    TzrChampReport* categorie = Dimension("CAT", fLigne);
    Dimension("SUB", fLigne);
    TzrChampReport* quantite = Indicateur("QTE", aSomme);
    TzrChampReport* prix = Indicateur("PRIX", aSomme);
    TzrChampReport* ratio =
        Formule("RATIO", "[" + quantite->GetLibelle() + "] / [" + prix->GetLibelle() + "]", fIndicateur, cInterne);
    ratio->IsChecked = true;
    ratio->SetAgregation(aSomme);
    ratio->SetTypeChamp(ftzrNumerique);
    ratio->IsCalculTotalBD = c.apresAgregation;
    categorie->SetSousTotal(aSomme, true);
    report->SetTotalColonne(aSomme, true);
    EXPECT_EQ(Grille({R"(A,x,1,10,"0,1")", R"(A,y,3,10,"0,3")", R"(B,z,2,4,"0,5")"}), c.attendu);
  }
}

}  // namespace
}  // namespace vantelo::testing
