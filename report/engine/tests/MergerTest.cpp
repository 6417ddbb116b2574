// The label walk of a written cross-tab on the in-memory workbook: merged runs of equal labels,
// drill-up groups (also one level back when the indicator labels come first), total label blocks
// merged and formatted outside the web page, the subtotal and total lines collected even when
// nothing is written, missing cells, and the sparkline column in front of the labels.
#include "report/engine/Merger.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Editeur.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/tests/TableauCroiseFixture.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"
#include "report/engine/tests/support/ClasseurMemoireOuvert.h"

namespace vantelo::testing {
namespace {

// A label cell: its text and role; nullopt leaves the place empty.
struct Lib {
  std::string valeur;
  TDispositionCelluleType role = rnpLigneValeur;
};
using Niveau = std::vector<std::optional<Lib>>;

std::vector<int> Index(const TzrIndexList& aListe) {
  std::vector<int> index;
  for (const TzrIndex& i : aListe.Items()) index.push_back(i.Index);
  return index;
}

class MergerTest : public TableauCroiseFixture {
 public:
  void SetUp() override {
    InstallerClasseurMemoire();
    TableauCroiseFixture::SetUp();
    MemorySpreadsheetApplication::Instance().Reset();
    std::tie(classeur, tableur) = vantelo::testing::OuvrirClasseurMemoire("Merge.xlsx", {"Feuil1"});
    ligne1 = Dimension("LIG1", fLigne);
    ligne2 = Dimension("LIG2", fLigne);
  }
  void TearDown() override {
    tableur.reset();
    MemorySpreadsheetApplication::Instance().Reset();
    TableauCroiseFixture::TearDown();
    InstallerClasseurMemoire();
  }

  // A table whose label levels are the given columns (rows for a column walk), one value column
  // (row) after them.
  std::unique_ptr<TzrTableauSimple> Table(const std::vector<Niveau>& aNiveaux, bool aIsLigne = true) {
    const int longueur = static_cast<int>(aNiveaux.front().size());
    const int profondeur = static_cast<int>(aNiveaux.size()) + 1;
    auto table = std::make_unique<TzrTableauSimple>(
        report, aIsLigne ? longueur : profondeur, aIsLigne ? profondeur : longueur, 0, ptAucune, ptAucune,
        aIsLigne ? profondeur - 1 : 0, aIsLigne ? 0 : profondeur - 1, false);
    for (int k = 0; k < static_cast<int>(aNiveaux.size()); ++k) {
      for (int p = 0; p < longueur; ++p) {
        const auto& lib = aNiveaux[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)];
        if (!lib) continue;
        table->SetCellule(aIsLigne ? p : k, aIsLigne ? k : p,
                          std::make_unique<TzrCellule>(lib->valeur, lib->role, nullptr, ftzrTexte, nullptr));
      }
    }
    return table;
  }

  void Ligne(TzrTableauSimple& aTable, bool aIsPourDeVrai = true, bool aIsDrill = true, int aNiveau = 0) {
    MergerLigne(*report, tableur.get(), total, ssTotal, aTable, aNiveau, 0, aTable.GetHauteur(true), 2, 3,
                aIsPourDeVrai, aIsDrill);
  }

  const MemorySheet& Feuille() const { return *classeur->SheetAt(0); }
  std::uint64_t Appels(RangeCall aCall) const { return MemorySpreadsheetApplication::Instance().CallCount(aCall); }
  std::vector<int> Plan(int aDebut, int aFin, bool aIsLigne = true) const {
    std::vector<int> niveaux;
    for (int i = aDebut; i <= aFin; ++i) niveaux.push_back(Feuille().OutlineLevel(aIsLigne, i));
    return niveaux;
  }

  std::shared_ptr<MemoryWorkbook> classeur;
  std::unique_ptr<TzrTableur> tableur;
  TzrChampReport* ligne1 = nullptr;
  TzrChampReport* ligne2 = nullptr;
  TzrIndexList total;
  TzrIndexList ssTotal;
};

using R = TRectangleCellules;

TEST_F(MergerTest, EqualLabelsMergeAndTheirRunIsWalkedOnItsOwnOneLevelIn) {
  // A, A, B at level 0; at level 1 "x" on all three rows: only A's two rows are walked together.
  auto table = Table({{Lib{"A"}, Lib{"A"}, Lib{"B"}}, {Lib{"x"}, Lib{"x"}, Lib{"x"}}});
  Ligne(*table);
  EXPECT_EQ(Feuille().Merges(), (std::vector<R>{{2, 3, 3, 3}, {2, 4, 3, 4}}));
  EXPECT_EQ(Plan(1, 5), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_TRUE(total.Items().empty());
  EXPECT_TRUE(ssTotal.Items().empty());

  // Without merging the runs are still walked, and nothing is merged.
  MemorySpreadsheetApplication::Instance().ResetCounters();
  report->IsFusion = false;
  auto autre = Table({{Lib{"A"}, Lib{"A"}, Lib{"B"}}, {Lib{"x"}, Lib{"x"}, Lib{"x"}}});
  Ligne(*autre);
  EXPECT_EQ(Appels(RangeCall::Merger), 0u);
}

TEST_F(MergerTest, ARunOfOneRowIsGroupedForDrillUpAndWalkedFurther) {
  ligne1->IsDrillUpDown = true;
  auto table = Table({{Lib{"A"}, Lib{"B"}}, {Lib{"", rnpLigneSsTotal}, Lib{"y"}}});
  Ligne(*table);
  EXPECT_TRUE(Feuille().Merges().empty());
  EXPECT_EQ(Plan(2, 3), (std::vector<int>{1, 1}));
  // Row 0's inner level was walked on its own: its subtotal label is counted.
  EXPECT_EQ(Index(ssTotal), std::vector<int>{0});

  // The groups are made only when asked for.
  MemorySpreadsheetApplication::Instance().ResetCounters();
  ssTotal.Vider();
  auto autre = Table({{Lib{"A"}, Lib{"B"}}, {Lib{"", rnpLigneSsTotal}, Lib{"y"}}});
  Ligne(*autre, true, false);
  EXPECT_EQ(Appels(RangeCall::DrillUp), 0u);
  EXPECT_EQ(Index(ssTotal), std::vector<int>{0});
}

TEST_F(MergerTest, TotalLabelBlocksAreMergedAcrossTheInnerLevelsAndFormatted) {
  auto table = Table({{Lib{"A"}, Lib{"A"}, Lib{"Sous-total", rnpLigneSsTotal}, Lib{"Total", rnpLigneTotal}},
                      {Lib{"x"}, Lib{"y"}, std::nullopt, std::nullopt}});
  Ligne(*table);
  EXPECT_EQ(Feuille().Merges(), (std::vector<R>{{2, 3, 3, 3}, {4, 3, 4, 4}, {5, 3, 5, 4}}));
  EXPECT_EQ(Index(ssTotal), std::vector<int>{2});
  EXPECT_EQ(Index(total), std::vector<int>{3});
  EXPECT_EQ(Appels(RangeCall::AffecterFormatALaRange), 2u);
  ASSERT_NE(Feuille().Cell(4, 4), nullptr);
  EXPECT_NE(Feuille().Cell(4, 4)->Format, nullptr);
}

TEST_F(MergerTest, TotalLabelFormatsFollowTheFormattingSettingAndTheSpreadsheet) {
  struct Cas {
    TTableurType type;
    TFormatageType formatage;
    std::uint64_t formats;
  };
  const Cas cas[] = {
      {tExcel, fAffecter, 1}, {tExcel, fAffecterUneFois, 1}, {tExcel, fNePasAffecter, 0}, {tWeb, fAffecter, 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.type << " " << c.formatage);
    InstallerClasseurMemoire(c.type);
    report->Formatage = c.formatage;
    MemorySpreadsheetApplication::Instance().ResetCounters();
    auto table = Table({{Lib{"Total", rnpLigneTotal}}, {std::nullopt}});
    Ligne(*table);
    EXPECT_EQ(Appels(RangeCall::Merger), 1u);
    EXPECT_EQ(Appels(RangeCall::AffecterFormatALaRange), c.formats);
  }
}

TEST_F(MergerTest, CollectOnlyFillsTheIndexListsAndTouchesNoCell) {
  // Value-cell roles of the indicators count too; a missing cell ends a run and is not counted.
  auto table = Table({{Lib{"A"}, Lib{"A"}, Lib{"", rnpLigneSsTotal}, std::nullopt, Lib{"", rnpLigneSsTotal},
                       Lib{"", rnpIndicTotalCroise}, Lib{"", rnpIndicSsTotalColonne}, Lib{"T", rnpLigneTotal},
                       Lib{"T", rnpLigneTotal}},
                      {Lib{"x"}, Lib{"x"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, std::nullopt}});
  MemorySpreadsheetApplication::Instance().ResetCounters();
  Ligne(*table, false);
  EXPECT_EQ(Index(ssTotal), (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(Index(total), (std::vector<int>{5, 7, 8}));
  for (RangeCall appel :
       {RangeCall::SelectionnerRange, RangeCall::Merger, RangeCall::AffecterFormatALaRange, RangeCall::DrillUp}) {
    EXPECT_EQ(Appels(appel), 0u);
  }
}

TEST_F(MergerTest, AMissingCellEndsARun) {
  auto table = Table({{Lib{"A"}, std::nullopt, Lib{"A"}, Lib{"A"}}, {Lib{"x"}, Lib{"x"}, Lib{"x"}, Lib{"x"}}});
  Ligne(*table);
  EXPECT_EQ(Feuille().Merges(), (std::vector<R>{{4, 3, 5, 3}, {4, 4, 5, 4}}));
}

TEST_F(MergerTest, WithTheSparklineColumnInFrontTheNextLevelIsWalked) {
  report->SparklinePositionLigne = ptTete;
  auto table = Table({{std::nullopt, std::nullopt, std::nullopt}, {Lib{"A"}, Lib{"A"}, Lib{"B"}}});
  Ligne(*table);
  EXPECT_EQ(Feuille().Merges(), (std::vector<R>{{2, 4, 3, 4}}));

  // Without it nothing is walked past the empty level, and an empty last level stops the walk.
  report->SparklinePositionLigne = ptAucune;
  MemorySpreadsheetApplication::Instance().ResetCounters();
  Ligne(*table);
  EXPECT_EQ(Appels(RangeCall::Merger), 0u);
  report->SparklinePositionLigne = ptTete;
  auto vide = Table({{std::nullopt}, {std::nullopt}});
  EXPECT_NO_THROW(Ligne(*vide));
}

TEST_F(MergerTest, UpstreamIndicatorLabelsLookOneLevelBackForDrillUpEvenWhenCollecting) {
  Indicateur("QTE", aSomme);
  report->IsAfficheLibelleIndicateur = true;
  report->AlignementIndicateurTableau = alLigne;
  report->IsPositionIndicateurAmont__ = true;
  ASSERT_TRUE(report->IsLibelleIndicateurAmontLigne());
  ligne1->IsDrillUpDown = true;
  // Level 0: the indicator labels; level 1 shows the first row field, level 2 the second.
  auto table =
      Table({{Lib{"Qte"}, Lib{"Qte"}, Lib{"Qte"}}, {Lib{"A"}, Lib{"A"}, Lib{"B"}}, {Lib{"x"}, Lib{"y"}, Lib{"y"}}});
  MemorySpreadsheetApplication::Instance().ResetCounters();
  Ligne(*table, false);
  EXPECT_TRUE(Feuille().Merges().empty());
  // The runs of level 1 (A's two rows, B's row) are groups, because the first row field asks.
  EXPECT_EQ(Plan(2, 4), (std::vector<int>{1, 1, 1}));

  // Written: the runs merge too, the total block takes the indicator-label level as well.
  auto ecrit = Table({{Lib{"Qte"}, Lib{"Qte"}, Lib{"Total", rnpLigneTotal}},
                      {Lib{"A"}, Lib{"A"}, Lib{"Total", rnpLigneTotal}},
                      {Lib{"x"}, Lib{"y"}, std::nullopt}});
  MergerLigne(*report, tableur.get(), total, ssTotal, *ecrit, 0, 0, 3, 10, 1, true, false);
  EXPECT_EQ(Feuille().Merges(), (std::vector<R>{{10, 1, 11, 1}, {10, 2, 11, 2}, {12, 1, 12, 3}}));
}

TEST_F(MergerTest, ColumnWalkMergesAcrossAndCollectsIndicatorTotals) {
  Dimension("COL1", fColonne)->IsDrillUpDown = true;
  Dimension("COL2", fColonne);
  // Two column-label rows under one first row (aDecalageLibelle 1).
  auto table = std::make_unique<TzrTableauSimple>(report, 4, 5, 0, ptAucune, ptAucune, 0, 3, false);
  auto mettre = [&](int l, int c, std::string v, TDispositionCelluleType role) {
    table->SetCellule(l, c, std::make_unique<TzrCellule>(std::move(v), role, nullptr, ftzrTexte, nullptr));
  };
  mettre(1, 0, "A", rnpColonneValeur);
  mettre(1, 1, "A", rnpColonneValeur);
  mettre(1, 2, "B", rnpColonneValeur);
  mettre(1, 3, "Total", rnpColonneTotal);
  mettre(1, 4, "", rnpIndicTotalLigne);
  mettre(2, 0, "x", rnpColonneValeur);
  mettre(2, 1, "x", rnpColonneValeur);
  mettre(2, 2, "x", rnpColonneValeur);
  MergerColonne(*report, tableur.get(), total, ssTotal, *table, 0, 0, 5, 5, 2, 1, true, true);
  EXPECT_EQ(Feuille().Merges(), (std::vector<R>{{6, 2, 6, 3}, {7, 2, 7, 3}, {6, 5, 7, 5}}));
  EXPECT_EQ(Plan(1, 7, false), (std::vector<int>{0, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(Index(total), (std::vector<int>{3, 4}));
}

// The walk over a grid laid out by the engines: subtotals at the foot of each first-level group and
// a total line; one column field with a total column.
TEST_F(MergerTest, CrossTabGridFromTheEngines) {
  Dimension("REG", fColonne);
  Indicateur("QTE", aSomme);
  ligne1->SetSousTotal(aSomme, true);
  ligne1->PositionSousTotal = ptPied;
  report->PositionTotalColonne = ptPied;
  report->SetTotalLigne(aSomme, true);
  report->SetTotalColonne(aSomme, true);
  ASSERT_EQ(Grille({"B,z,S,4", "A,x,N,1", "A,y,N,3", "A,x,S,2"}),
            (std::vector<std::string>{"||N|S|[T]", "A|x|1|2|3", "A|y|3||3", "[ST]||4|2|6", "B|z||4|4", "[ST]|||4|4",
                                      "[T]||4|6|10"}));
  const int h = tableau->GetHauteurColonne(true);
  const int w = tableau->GetLargeurLigne(true);
  MergerLigne(*report, tableur.get(), total, ssTotal, *tableau, 0, h, tableau->GetHauteur(true), 1, 1, true, true);
  EXPECT_EQ(Feuille().Merges(), (std::vector<R>{{2, 1, 3, 1}, {4, 1, 4, 2}, {6, 1, 6, 2}, {7, 1, 7, 2}}));
  EXPECT_EQ(Index(ssTotal), (std::vector<int>{3, 5}));
  EXPECT_EQ(Index(total), std::vector<int>{6});

  TzrIndexList totalColonne;
  TzrIndexList ssTotalColonne;
  MergerColonne(*report, tableur.get(), totalColonne, ssTotalColonne, *tableau, 0, w, tableau->GetLargeur(true), 1, 1,
                0, true, true);
  EXPECT_EQ(Index(totalColonne), std::vector<int>{4});
  EXPECT_TRUE(ssTotalColonne.Items().empty());
  EXPECT_EQ(Feuille().Merges().size(), 4u);
}

}  // namespace
}  // namespace vantelo::testing
