#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "model/objects/ElementReader.h"

namespace vantelo {
namespace {

std::string Texte(const pugi::xml_node& aNoeud) {
  std::ostringstream flux;
  aNoeud.print(flux, "", pugi::format_raw);
  return flux.str();
}

// Names taken in and out of document order, twice over and absent; the tree stays as it was.
TEST(ElementReaderTest, TakesTheFirstElementLeftOfEachNameInDocumentOrder) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<M>x<Nom>Ventes</Nom><!--c--><Vide/><Nomme>n</Nomme><Nom>Deux</Nom>"
                              "<Autre><![CDATA[a<b]]></Autre></M>"));
  const pugi::xml_node m = doc.child("M");
  const std::string avant = Texte(m);
  ElementReader lecteur(m);
  EXPECT_EQ(lecteur.Take("Autre"), "a<b");
  EXPECT_EQ(lecteur.Take("Nom"), "Ventes");
  EXPECT_EQ(lecteur.Take("No"), "");
  EXPECT_EQ(lecteur.Take("Vide"), "");
  EXPECT_EQ(lecteur.Take("Absent"), "");
  EXPECT_EQ(lecteur.Take("Nom"), "Deux");
  EXPECT_EQ(lecteur.Take("Nom"), "");
  EXPECT_EQ(lecteur.Take("Nomme"), "n");
  EXPECT_EQ(lecteur.Take(std::string_view("Nom\0me", 6)), "");
  EXPECT_FALSE(lecteur.TakeChild("Autre"));
  EXPECT_FALSE(lecteur.TakeChild("Absent"));
  // Reading by name without taking sees every element, taken or not.
  EXPECT_EQ(lecteur.Text("Nom"), "Ventes");
  EXPECT_STREQ(lecteur.Child("Nomme").name(), "Nomme");
  EXPECT_FALSE(lecteur.Child("Absent"));
  EXPECT_EQ(lecteur.Text("Absent"), "");
  EXPECT_EQ(Texte(m), avant);
}

}  // namespace
}  // namespace vantelo
