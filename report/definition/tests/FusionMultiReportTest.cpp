// The merge of two sub-report lists of a multi-report along a virtual link: join types, rows
// combined or side by side, duplicate marks, key propagation.
#include "report/definition/FusionMultiReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/definition/Enregistrement.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

class FusionMultiReportTest : public ReportFixture {
 public:
  void SetUp() override {
    ReportFixture::SetUp();
    report->SetIsMultiReport(true);
  }

  TzrChampReport* Champ(TzrChampReportList& aListe, TzrChampBI* aChampBI) {
    auto* champ = new TzrChampReport(report, &aListe, aChampBI);
    champ->SetAgregation(aAucune);
    aListe.Add(champ);
    return champ;
  }
  void Lier(TzrChampReport* aChamp1, TzrChampReport* aChamp2, TJointureType aType) {
    auto* lien = new TzrJointure(report, aChamp1, aChamp2, nullptr, nullptr, aType, oEgal, 0);
    lien->SetList(report->zrLienVirtuelList());
    report->zrLienVirtuelList()->Add(lien);
  }
  std::unique_ptr<TzrEnregistrementList> Liste(const TzrChampReportList& aChamps, const std::vector<std::string>& aTextes) {
    auto liste = std::make_unique<TzrEnregistrementList>(aChamps);
    for (const std::string& texte : aTextes) liste->Add(std::make_unique<TzrEnregistrement>(texte, liste.get(), report));
    return liste;
  }
  static std::vector<std::string> Textes(const TzrEnregistrementList& aListe) {
    std::vector<std::string> textes;
    for (int i = 0; i < aListe.Count(); ++i) textes.push_back(aListe.GetItem(i)->Debug());
    return textes;
  }
  // How many records have their values from aDebut to aFin marked duplicated.
  static int Dupliques(const TzrEnregistrementList& aListe, int aDebut, int aFin) {
    int n = 0;
    for (int i = 0; i < aListe.Count(); ++i) {
      const TzrEnregistrement& r = *aListe.GetItem(i);
      bool isDuplique = true;
      for (int k = aDebut; k < aFin; ++k) isDuplique = isDuplique && r.GetIsDupliqued(k);
      n += isDuplique ? 1 : 0;
    }
    return n;
  }

  TzrChampReportList champsA, champsB;
};

// A customer in both sub-reports with 2 rows in the first and 3 in the second; C1 only in the
// first, C3 only in the second.
TEST_F(FusionMultiReportTest, JoinTypesAndRowCombination) {
  struct Cas {
    const char* nom;
    TJointureType type;
    bool isDetail;
    std::vector<std::string> attendu;
    int dupliquesA, dupliquesB;
  };
  const std::vector<Cas> cas = {
      {"simple, combined", tjSimple, true,
       {"C2,20,C2,1", "C2,20,C2,2", "C2,20,C2,3", "C2,25,C2,1", "C2,25,C2,2", "C2,25,C2,3"}, 4, 3},
      {"full, combined", tjTotale, true,
       {"C1,10,C1,", "C2,20,C2,1", "C2,20,C2,2", "C2,20,C2,3", "C2,25,C2,1", "C2,25,C2,2", "C2,25,C2,3", "C3,,C3,5"},
       4, 3},
      {"left, combined", tjGauche, true,
       {"C1,10,C1,", "C2,20,C2,1", "C2,20,C2,2", "C2,20,C2,3", "C2,25,C2,1", "C2,25,C2,2", "C2,25,C2,3"}, 4, 3},
      {"right, combined", tjDroite, true,
       {"C2,20,C2,1", "C2,20,C2,2", "C2,20,C2,3", "C2,25,C2,1", "C2,25,C2,2", "C2,25,C2,3", "C3,,C3,5"}, 4, 3},
      {"simple, side by side", tjSimple, false, {"C2,20,C2,", "C2,25,C2,", "C2,,C2,1", "C2,,C2,2", "C2,,C2,3"}, 0, 0},
      {"full, side by side", tjTotale, false,
       {"C1,10,C1,", "C2,20,C2,", "C2,25,C2,", "C2,,C2,1", "C2,,C2,2", "C2,,C2,3", "C3,,C3,5"}, 0, 0},
  };
  TzrChampReport* clientA = Champ(champsA, biCategorie);
  Champ(champsA, biQuantite);
  TzrChampReport* clientB = Champ(champsB, biCategorie);
  Champ(champsB, biQuantite);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    report->zrLienVirtuelList()->Vider(false);
    Lier(clientA, clientB, c.type);
    report->IsMultiReportFusionnerDetail = c.isDetail;
    // Unsorted input: the merge sorts both lists on the link.
    auto a = Liste(champsA, {"C2,20", "C1,10", "C2,25"});
    auto b = Liste(champsB, {"C3,5", "C2,1", "C2,2", "C2,3"});
    auto resultat = TzrFusionMultiReport::ClassFusionner(*a, *b, champsA, champsB, *report);
    EXPECT_EQ(Textes(*resultat), c.attendu);
    EXPECT_EQ(Dupliques(*resultat, 0, 2), c.dupliquesA);
    EXPECT_EQ(Dupliques(*resultat, 2, 4), c.dupliquesB);
    EXPECT_EQ(report->zrMultiReport_ChpList1, &champsA);
    EXPECT_EQ(report->zrMultiReport_ChpList2, &champsB);
    const TzrJointure* lien = dynamic_cast<TzrJointure*>(report->zrLienVirtuelList()->GetItem(0));
    EXPECT_EQ(lien->Tag_Index1, 0);
    EXPECT_EQ(lien->Tag_Index2, 2);
    // Each duplicated value names the combined row holding it first, which is in the result.
    for (int i = 0; i < resultat->Count(); ++i) {
      const TzrEnregistrement& r = *resultat->GetItem(i);
      for (int k = 0; k < r.Taille(); ++k) {
        if (!r.GetIsDupliqued(k)) continue;
        const TzrEnregistrement* original = r.GetzrEnregistrementOriginal(k);
        ASSERT_NE(original, nullptr);
        EXPECT_EQ(original->GetValeur(k), r.GetValeur(k));
      }
    }
  }
  EXPECT_TRUE(clientA->HasDuplicata);
}

// "<Empty>" and an empty key differ; keys equal as numbers but written apart meet in the walk and
// their combined rows fail the simple link's exact test, and the rows repeating a rejected row
// then count as first occurrences instead of naming a freed record.
TEST_F(FusionMultiReportTest, KeysThatDifferOnlyAsTexts) {
  TzrChampReport* cleA = Champ(champsA, biQuantite);
  Champ(champsA, biCategorie);
  TzrChampReport* cleB = Champ(champsB, biQuantite);
  Champ(champsB, biCategorie);
  Lier(cleA, cleB, tjTotale);
  {
    auto a = Liste(champsA, {"<Empty>,x"});
    auto b = Liste(champsB, {",y"});
    auto resultat = TzrFusionMultiReport::ClassFusionner(*a, *b, champsA, champsB, *report);
    EXPECT_EQ(Textes(*resultat), (std::vector<std::string>{",,,y", "<Empty>,x,<Empty>,"}));
  }
  report->zrLienVirtuelList()->Vider(false);
  Lier(cleA, cleB, tjSimple);
  auto a = Liste(champsA, {"\"1,0\",a1", "1,a2"});
  auto b = Liste(champsB, {"1,b1", "1,b2"});
  auto resultat = TzrFusionMultiReport::ClassFusionner(*a, *b, champsA, champsB, *report);
  ASSERT_EQ(Textes(*resultat), (std::vector<std::string>{"1,a2,1,b1", "1,a2,1,b2"}));
  const TzrEnregistrement& premier = *resultat->GetItem(0);
  const TzrEnregistrement& second = *resultat->GetItem(1);
  for (int k = 0; k < 4; ++k) {
    EXPECT_FALSE(premier.GetIsDupliqued(k)) << k;
    EXPECT_EQ(premier.GetzrEnregistrementOriginal(k), nullptr) << k;
  }
  EXPECT_TRUE(second.GetIsDupliqued(0));
  EXPECT_EQ(second.GetzrEnregistrementOriginal(0), &premier);
  EXPECT_FALSE(second.GetIsDupliqued(2));
  EXPECT_EQ(second.GetzrEnregistrementOriginal(2), nullptr);
}

}  // namespace
}  // namespace vantelo::testing
