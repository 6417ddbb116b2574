#pragma once
// Reading the child elements of one element of a model document by name.
//
// A field element holds some twenty-five child elements, read one by one by name. Looking each
// up from the first child, and taking it out of the tree once read, cost more than parsing the
// document: the children are listed once here instead, and a name is looked for from the first
// element not yet taken, so a document read in the order it was written costs one comparison per
// element. The document itself is left unchanged.

#include <cstddef>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace vantelo {

class ElementReader {
 public:
  explicit ElementReader(pugi::xml_node aElement);

  // The first child element named aNom (null when there is none).
  pugi::xml_node Child(std::string_view aNom) const;
  // Its text ("" when there is none).
  std::string_view Text(std::string_view aNom) const;
  // The text of the first child element named aNom not taken yet ("" when there is none); that
  // element is then taken, so that a second call reads the next one of the same name.
  std::string_view Take(std::string_view aNom);
  // As Take, for an element read as a whole: the element itself (null when there is none).
  pugi::xml_node TakeChild(std::string_view aNom);

 private:
  struct Entry {
    const char* Nom;
    pugi::xml_node Noeud;
    bool Taken = false;
  };
  std::vector<Entry> FEntries;
  // Every entry before it is taken.
  std::size_t FFirstLeft = 0;
};

}  // namespace vantelo
