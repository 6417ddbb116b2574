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
  ASSERT_TRUE(
      doc.load_string("<M>x<Nom>Ventes</Nom><!--c--><Vide/><Nomme>n</Nomme><Nom>Deux</Nom>"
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

// An element with more children than the reader lists without allocating: the entries listed
// before the overflow and after it are all found, taken once each.
TEST(ElementReaderTest, ReadsElementsWithManyChildren) {
  std::string texte = "<M>";
  for (int i = 0; i < 100; ++i)
    texte += "<E" + std::to_string(i) + ">" + std::to_string(i) + "</E" + std::to_string(i) + ">";
  texte += "<E7>bis</E7></M>";
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(texte.c_str()));
  ElementReader lecteur(doc.child("M"));
  EXPECT_EQ(lecteur.Take("E99"), "99");
  EXPECT_EQ(lecteur.Text("E45"), "45");
  for (int i = 0; i < 99; ++i) EXPECT_EQ(lecteur.Take("E" + std::to_string(i)), std::to_string(i)) << i;
  EXPECT_EQ(lecteur.Take("E7"), "bis");
  EXPECT_EQ(lecteur.Take("E7"), "");
  EXPECT_EQ(lecteur.Take("E99"), "");
  EXPECT_STREQ(lecteur.Child("E0").name(), "E0");
}

}  // namespace
}  // namespace vantelo
