/*
 * Lists an element's children once, then answers by name from that list: Child and Text look
 * without consuming, TakeChild and Take use each element up. The names, nodes and texts point into
 * the document, which must therefore outlive the reader and what it returned.
 */
#include "model/objects/ElementReader.h"

namespace vantelo {

namespace {

// Whether the NUL-terminated aTexte is aNom, read no further than its end (most names differ
// from the first characters on: no length is worked out).
bool MemeNom(const char* aTexte, std::string_view aNom) {
  for (const char c : aNom) {
    // A NUL inside aNom must stop here: it would equal the terminator and let the walk run past
    // the end of the text.
    if (c == '\0' || *aTexte != c) return false;
    ++aTexte;
  }
  return *aTexte == '\0';
}

}  // namespace

ElementReader::ElementReader(pugi::xml_node aElement) {
  FEntries.reserve(32);
  for (pugi::xml_node enfant = aElement.first_child(); enfant; enfant = enfant.next_sibling())
    if (enfant.type() == pugi::node_element) FEntries.push_back({enfant.name(), enfant});
}

pugi::xml_node ElementReader::Child(std::string_view aNom) const {
  // Elements already taken are found here too.
  for (const Entry& entree : FEntries)
    if (MemeNom(entree.Nom, aNom)) return entree.Noeud;
  return {};
}

std::string_view ElementReader::Text(std::string_view aNom) const {
  const pugi::xml_node noeud = Child(aNom);
  return noeud ? std::string_view(noeud.child_value()) : std::string_view();
}

pugi::xml_node ElementReader::TakeChild(std::string_view aNom) {
  while (FFirstLeft < FEntries.size() && FEntries[FFirstLeft].Taken) ++FFirstLeft;
  for (std::size_t i = FFirstLeft; i < FEntries.size(); ++i) {
    Entry& entree = FEntries[i];
    if (!entree.Taken && MemeNom(entree.Nom, aNom)) {
      entree.Taken = true;
      return entree.Noeud;
    }
  }
  return {};
}

std::string_view ElementReader::Take(std::string_view aNom) {
  const pugi::xml_node noeud = TakeChild(aNom);
  return noeud ? std::string_view(noeud.child_value()) : std::string_view();
}

}  // namespace vantelo
