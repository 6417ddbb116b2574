// A program that links the model library but none of the consolidation code must still read
// consolidated fields from a model document. This file therefore names no consolidation symbol:
// it only asks the field list for the class by its element name.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "model/Champ.h"

namespace vantelo {
namespace {

TEST(ChampConsoLiaison, FieldListReadsConsolidatedFieldsWithoutTheirCodeReferenced) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(
      "<TzrChampBIList>"
      "<TzrChampBI Nom=\"Code\" TypeChamp=\"0\"><Taille>10</Taille><IsGroupe>False</IsGroupe></TzrChampBI>"
      "<TzrChampConso Nom=\"Montant\" TypeChamp=\"2\"><Taille>0</Taille><IsGroupe>False</IsGroupe>"
      "<zrChampSourceList/></TzrChampConso>"
      "</TzrChampBIList>"));
  struct ListeLiberee : TzrChampList {
    ~ListeLiberee() override { Vider(false); }
  } champs;
  champs.Charger(nullptr, doc.first_child());
  ASSERT_EQ(champs.Count(), 2u);
  EXPECT_EQ(champs.GetItem(1)->NomClasse(), "TzrChampConso");
  EXPECT_EQ(champs.GetItem(1)->GetNom(), "Montant");
  EXPECT_EQ(champs.GetItem(1)->TypeChamp(), ftzrNumerique);
}

}  // namespace
}  // namespace vantelo
