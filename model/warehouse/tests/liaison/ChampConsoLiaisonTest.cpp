// A program that links the model library but none of the consolidation or dictionary code must
// still read consolidated and dictionary fields from a model document. This file therefore names
// no symbol of either: it only asks the field list for the classes by their element names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "model/objects/Champ.h"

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

TEST(ChampConsoLiaison, FieldListReadsDictionaryFieldsWithoutTheirCodeReferenced) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(
      "<TzrChampBIList>"
      "<TzrChampDico Nom=\"Client\" TypeChamp=\"0\"><Taille>50</Taille><IsGroupe>False</IsGroupe>"
      "<NomTable>&lt;all&gt;</NomTable><NomSource>CODE</NomSource></TzrChampDico>"
      "</TzrChampBIList>"));
  struct ListeLiberee : TzrChampList {
    ~ListeLiberee() override { Vider(false); }
  } champs;
  std::vector<std::string> erreurs;
  champs.Charger(nullptr, doc.first_child(),
                 [&](TzrComponent*, const std::string& aMessage) { erreurs.push_back(aMessage); });
  EXPECT_TRUE(erreurs.empty());
  ASSERT_EQ(champs.Count(), 1u);
  EXPECT_EQ(champs.GetItem(0)->NomClasse(), "TzrChampDico");
  EXPECT_EQ(champs.GetItem(0)->GetNom(), "Client");
  EXPECT_TRUE(champs.ElementsNonCharges().empty());
}

}  // namespace
}  // namespace vantelo
