/*
 * Covers the client data set and a few display helpers. Database field types are first reduced to
 * the model's value types. Columns are then added through AjouterChampDataSet, and a row is filled
 * by column position and read back as display text, which may come from a column's own handler.
 */
#include <gtest/gtest.h>

#include "core/DataSet.h"

namespace vantelo {
namespace {

struct TypeCase {
  TFieldType type;
  TChampType attendu;
};

class FieldTypeTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(FieldTypeTest, MapsToTheModelsValueType) {
  EXPECT_EQ(FieldTypeVersChampType(GetParam().type), GetParam().attendu);
}

// The less obvious rows: a graphic counts as numeric, while a GUID and an unknown type become
// text.
INSTANTIATE_TEST_SUITE_P(Cases, FieldTypeTest,
                         ::testing::Values(TypeCase{ftLargeint, ftzrNumerique}, TypeCase{ftGuid, ftzrTexte},
                                           TypeCase{ftTimeStamp, ftzrDateTime}, TypeCase{ftWideMemo, ftzrTexte},
                                           TypeCase{ftBoolean, ftzrBooleen}, TypeCase{ftDate, ftzrDate},
                                           TypeCase{ftTime, ftzrTime}, TypeCase{ftTimeStampOffset, ftzrDateTime},
                                           TypeCase{ftCurrency, ftzrNumerique}, TypeCase{ftGraphic, ftzrNumerique},
                                           TypeCase{ftUnknown, ftzrTexte}, TypeCase{ftAutoInc, ftzrNumerique}));

TEST(AjouterChampDataSet, SizesClassesAndTextHandlers) {
  TClientDataSet ds;
  auto handler = [](const TValeurChamp&) { return std::string("memo!"); };
  AjouterChampDataSet(ds, "Nom", "NOM", {}, false, -1, fkData, ftWideString);
  AjouterChampDataSet(ds, "Prix", "PRIX", {}, false, 0, fkData, ftFloat);
  AjouterChampDataSet(ds, "Note", "NOTE", handler, true, 0, fkData, ftMemo);
  AjouterChampDataSet(ds, "Court", "COURT", handler, false, 10, fkData, ftMemo);
  AjouterChampDataSet(ds, "Montant", "MONTANT", {}, false, 0, fkCalculated, ftCurrency);
  ASSERT_EQ(ds.Champs().size(), 5u);
  // A size of -1 on a wide-string column turns into 255, whereas the 0 given for the float stays
  // 0.
  EXPECT_EQ(ds.Champs()[0].taille, 255);
  EXPECT_EQ(ds.Champs()[1].taille, 0);
  // Both columns are ftMemo. Note, added with true and size 0, gets the Memo class; Court, added
  // with false and size 10, becomes a String.
  EXPECT_EQ(ds.Champs()[2].classe, TFieldClasse::Memo);
  EXPECT_EQ(ds.Champs()[3].classe, TFieldClasse::String);
  EXPECT_FALSE(ds.Champs()[4].afficherMonnaie);
  EXPECT_EQ(ds.Champs()[4].genre, fkCalculated);
  EXPECT_EQ(ds.IndexChamp("note"), 2);

  // Cells follow the order in which the columns were added. Only the first three are filled, so
  // column 4 reads as empty text.
  auto& ligne = ds.AjouterLigne();
  ligne[0] = std::string("Dupont");
  ligne[1] = 12.5;
  ligne[2] = std::string("long text");
  EXPECT_EQ(ds.TexteCellule(0, 0), "Dupont");
  EXPECT_EQ(ds.TexteCellule(0, 1), "12,5");
  // The handler's result replaces the stored "long text".
  EXPECT_EQ(ds.TexteCellule(0, 2), "memo!");
  EXPECT_EQ(ds.TexteCellule(0, 4), "");
}

TEST(InterfaceHelpers, TabCounterTicksAndHtmlColours) {
  // An existing counter is replaced, not followed by a second one, and a count of 0 removes it.
  EXPECT_EQ(AfficherCompteurOnglet("Filtres (3)", 0), "Filtres");
  EXPECT_EQ(AfficherCompteurOnglet("Filtres (3)", 5), "Filtres (5)");
  EXPECT_EQ(AfficherCompteurOnglet("Filtres", 2), "Filtres (2)");
  EXPECT_EQ(CompterCoches({true, false, true}), 2);
  EXPECT_EQ(CouleurEnHTML(ColorFromRGB(255, 0, 0)), "#FF0000");
  // Each component takes two hexadecimal digits: 0 gives 00, 168 gives A8, 171 gives AB.
  EXPECT_EQ(CouleurEnHTML(ColorFromRGB(0, 168, 171)), "#00A8AB");
}

}  // namespace
}  // namespace vantelo
