/*
 * Checks the order a field gives its members (as numbers, texts or dates, by fixed list, with a
 * podium) and how zone references such as {Name:Seuil} are found in alerts, symbols and podiums.
 * Trier turns CompareValeur into a stable sort, so members that compare equal keep the order they
 * were given in.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

using Comparaison = ReportFixture;

std::vector<std::string> Trier(std::vector<std::string> aMembres, const TzrChampReport& aChamp) {
  std::stable_sort(aMembres.begin(), aMembres.end(),
                   [&](const std::string& a, const std::string& b) { return aChamp.CompareValeur(a, b) < 0; });
  return aMembres;
}

TEST_F(Comparaison, OrdreParType) {
  using V = std::vector<std::string>;
  TzrChampReport* nombre = Placer(biQuantite, fLigne);
  // Empty counts as the smallest number: first when ascending, last when descending. "<all>" comes
  // first in both directions.
  EXPECT_EQ(Trier({"10", "9", ""}, *nombre), (V{"", "9", "10"}));
  nombre->SetTri(tDecroissant);
  EXPECT_EQ(Trier({"10", "", "9"}, *nombre), (V{"10", "9", ""}));
  EXPECT_EQ(Trier({"10", "<all>", "9"}, *nombre), (V{"<all>", "10", "9"}));
  nombre->SetTri(tCroissant);
  EXPECT_EQ(Trier({"10", "<all>", "9"}, *nombre), (V{"<all>", "9", "10"}));
  EXPECT_EQ(TzrChampReport::ClassCompareValeur("<all>", "<all>", ftzrNumerique, false), 0);
  // "n/a" is no number, so the pair is compared as text, where "n" follows "5".
  EXPECT_EQ(TzrChampReport::ClassCompareValeur("n/a", "5", ftzrNumerique, false), 1);
  EXPECT_EQ(TzrChampReport::ClassCompareValeur("10", "9", ftzrTexte, false), -1);
  // Capitals come before small letters, so the comparison is not alphabetical regardless of case.
  EXPECT_EQ(TzrChampReport::ClassCompareValeur("B", "a", ftzrTexte, false), -1);
  // Day first: 1 February comes after 15 January.
  EXPECT_EQ(TzrChampReport::ClassCompareValeur("01/02/2024", "15/01/2024", ftzrDate, false), 1);
  EXPECT_EQ(TzrChampReport::ClassCompareValeur("1,5", "1,25", ftzrNumerique, false), 1);
}

TEST_F(Comparaison, OrdreFixeEtPodium) {
  using V = std::vector<std::string>;
  TzrChampReport* champ = Placer(biCategorie, fLigne);
  champ->SetValeurFixerCommaText("North,South");
  champ->PreparerFixer();
  champ->SetTri(tFixeAjoutDebut);
  // The unlisted East and West are sorted among themselves and go before the fixed block;
  // tFixeAjoutFin puts them after it.
  EXPECT_EQ(Trier({"West", "North", "East", "South"}, *champ), (V{"East", "West", "North", "South"}));
  champ->SetTri(tFixeAjoutFin);
  EXPECT_EQ(Trier({"West", "North", "East", "South"}, *champ), (V{"North", "South", "East", "West"}));
  champ->SetTri(tDecroissant);
  champ->IsPodium = true;
  champ->Podium.IsAutre = true;
  // Plain descending order would give B, Autres, A; the podium's remainder member goes last.
  EXPECT_EQ(Trier({"Autres", "A", "B"}, *champ), (V{"B", "A", "Autres"}));
  champ->SetTri(tAucun);
  EXPECT_EQ(champ->CompareValeur("B", "A"), 0);
}

TEST_F(Comparaison, ZonesDesAlertesSymbolesEtPodiums) {
  TzrChampReport* indicateur = Placer(biQuantite, fIndicateur);
  indicateur->Alerte2().IsActif = true;
  indicateur->Alerte2().Valeur1 = "{Name:Seuil}";
  EXPECT_FALSE(indicateur->IsAlerteWebAvecZone());  // the first alert is inactive
  indicateur->Alerte1().IsActif = true;
  EXPECT_TRUE(indicateur->IsAlerteWebAvecZone());
  EXPECT_TRUE(report->zrChampIndicateurList().HasAlerteWebAvecZone());
  TzrChampReport* symbole = Formule("Feu", "", fIndicateur, cInterne);
  symbole->IsSymbole = true;
  symbole->Symbole2().Operateur = opaComprisEntre;
  // A zone in the second bound counts too, and so does this form with a small initial and a (Num)
  // part.
  symbole->Symbole2().Valeur2 = "{name(Num):Haut}";
  EXPECT_TRUE(symbole->IsSymboleBuilderAvecZone());
  TzrChampReport* ligne = Placer(biCategorie, fLigne);
  ligne->IsPodium = true;
  ligne->Podium.Valeur = "{Name:N}";
  EXPECT_TRUE(report->zrChampLigneList().HasPodiumAvecZone());
  ligne->IsChecked = false;
  EXPECT_FALSE(ligne->IsPodiumAvecZone());
}

}  // namespace
}  // namespace vantelo::testing
