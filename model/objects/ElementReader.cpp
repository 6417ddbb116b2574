#include "model/objects/ElementReader.h"

#include <new>

namespace vantelo {

namespace {

// Whether the NUL-terminated aTexte is aNom, read no further than its end (most names differ
// from the first characters on: no length is worked out).
bool MemeNom(const char* aTexte, std::string_view aNom) {
  for (const char c : aNom) {
    if (c == '\0' || *aTexte != c) return false;
    ++aTexte;
  }
  return *aTexte == '\0';
}

}  // namespace

ElementReader::ElementReader(pugi::xml_node aElement) {
  for (pugi::xml_node enfant = aElement.first_child(); enfant; enfant = enfant.next_sibling()) {
    if (enfant.type() != pugi::node_element) continue;
    const Entry entree{enfant.name(), enfant, false};
    if (FCount < kEnLigne) {
      new (&FEnLigne[FCount]) Entry(entree);
    } else {
      if (FSurplus.empty()) FSurplus.assign(FEnLigne, FEnLigne + kEnLigne);
      FSurplus.push_back(entree);
    }
    ++FCount;
  }
}

pugi::xml_node ElementReader::Child(std::string_view aNom) const {
  const Entry* entrees = Entrees();
  for (std::size_t i = 0; i < FCount; ++i)
    if (MemeNom(entrees[i].Nom, aNom)) return entrees[i].Noeud;
  return {};
}

std::string_view ElementReader::Text(std::string_view aNom) const {
  const Entry* entrees = Entrees();
  for (std::size_t i = 0; i < FCount; ++i)
    if (MemeNom(entrees[i].Nom, aNom)) return entrees[i].Noeud.child_value();
  return {};
}

ElementReader::Entry* ElementReader::Prendre(std::string_view aNom) {
  Entry* entrees = Entrees();
  while (FFirstLeft < FCount && entrees[FFirstLeft].Taken) ++FFirstLeft;
  for (std::size_t i = FFirstLeft; i < FCount; ++i) {
    Entry& entree = entrees[i];
    if (!entree.Taken && MemeNom(entree.Nom, aNom)) {
      entree.Taken = true;
      return &entree;
    }
  }
  return nullptr;
}

pugi::xml_node ElementReader::TakeChild(std::string_view aNom) {
  const Entry* entree = Prendre(aNom);
  return entree ? entree->Noeud : pugi::xml_node();
}

std::string_view ElementReader::Take(std::string_view aNom) {
  const Entry* entree = Prendre(aNom);
  return entree ? std::string_view(entree->Noeud.child_value()) : std::string_view();
}

}  // namespace vantelo
