// Fields of a model with several sub-queries re-pointed over virtual links to the tables of one
// sub-query, and given back their first source.

#include <gtest/gtest.h>

#include "model/sql/Requete.h"
#include "model/tests/support/ModeleSQLFixture.h"

namespace vantelo {
namespace {

using testing::ModeleSQLFixture;

// Sub-queries {A, B} and {C}; a virtual link ties A.ID to C.ID.
struct LienVirtuel : ::testing::Test {
  LienVirtuel() {
    f.modele->SetIsChargement(false);
    premiere = Requete("R1", {f.a, f.b});
    seconde = Requete("R2", {f.c});
    auto* lien = new TzrJointure(f.modele, f.aId, f.cId, nullptr, nullptr, tjSimple, oEgal, 0);
    lien->SetList(f.modele->zrLienVirtuelList());
    f.modele->zrLienVirtuelList()->Add(lien);
    f.modele->ClearIsModified();
  }
  TzrRequete* Requete(const std::string& aNom, std::initializer_list<TzrTable*> aTables) {
    auto* requete = new TzrRequete(f.modele, f.modele->zrRequeteList(), aNom);
    f.modele->zrRequeteList()->Add(requete);
    for (TzrTable* table : aTables) requete->zrTableList().Add(table);
    return requete;
  }
  TzrChampBI* Formule(const std::string& aNom, const std::string& aFormule) {
    auto* champ = new TzrChampBI(f.modele, &f.modele->zrChampBIList(), aNom, ftzrNumerique, aFormule, 0, cBDD);
    f.modele->zrChampBIList().Add(champ);
    return champ;
  }

  ModeleSQLFixture f{"ODBC"};
  TzrRequete* premiere = nullptr;
  TzrRequete* seconde = nullptr;
};

TEST_F(LienVirtuel, SourceColumnsAndFormulaReferencesMoveToTheAvailableTable) {
  ASSERT_TRUE(f.modele->IsMultiRequete());
  TzrChampBI* id = f.ChampSur(f.aId);
  TzrChampBI* nom = f.ChampSur(f.aNom);  // no link: stays on A
  TzrChampBI* calcul = Formule("Calcul", "[(A).(ID)] + [(A).(ID)] * [(A).(MONTANT)]");
  f.modele->ClearIsModified();

  f.modele->ReaffecterChampDansLienVirtuel(&seconde->zrTableList(), f.modele->zrChampBIList());
  EXPECT_EQ(id->zrChampSource(), f.cId);
  EXPECT_EQ(nom->zrChampSource(), f.aNom);
  EXPECT_EQ(calcul->TexteFormule(), "[(C).(ID)] + [(C).(ID)] * [(A).(MONTANT)]");
  EXPECT_FALSE(f.modele->IsModified());

  // Over the first sub-query the link leads back to A.
  f.modele->ReaffecterChampDansLienVirtuel(&premiere->zrTableList(), f.modele->zrChampBIList());
  EXPECT_EQ(id->zrChampSource(), f.aId);
  EXPECT_EQ(nom->zrChampSource(), f.aNom);
}

TEST_F(LienVirtuel, ReportFieldsTakeBackTheModelsSourceColumn) {
  f.ChampSur(f.aId);
  // A copy of the model's fields, as a report holds them.
  TzrChampBIList copies;
  auto* copie = new TzrChampBI(f.modele, nullptr, f.aId, nullptr);
  copies.Add(copie);
  f.modele->ClearIsModified();
  f.modele->ReaffecterChampDansLienVirtuel(&seconde->zrTableList(), copies);
  ASSERT_EQ(copie->zrChampSource(), f.cId);
  f.modele->ReaffecterChampSourceInitial(copies);
  EXPECT_EQ(copie->zrChampSource(), f.aId);
  EXPECT_FALSE(f.modele->IsModified());
  copies.Remove(copie);
  copie->Liberer();
}

TEST_F(LienVirtuel, OneSubQueryLeavesFieldsAlone) {
  // A loaded model runs as one query.
  f.modele->SetIsChargement(true);
  TzrChampBI* id = f.ChampSur(f.aId);
  TzrTableList seulementC;
  seulementC.Add(f.c);
  f.modele->ReaffecterChampDansLienVirtuel(&seulementC, f.modele->zrChampBIList());
  EXPECT_EQ(id->zrChampSource(), f.aId);
}

}  // namespace
}  // namespace vantelo
