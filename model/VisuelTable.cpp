/*
 * Keeps a box's state as name and text pairs, parsing numbers on reading and formatting them on
 * writing. Charger and Sauver exchange with XML just the names NomsEtat lists, while
 * Redimensionner rescales the four geometry entries in place.
 */
#include "model/VisuelTable.h"

#include <algorithm>
#include <cmath>

#include "core/TextHelpers.h"

namespace vantelo {

const std::vector<std::string>& TzrVisuelTable::NomsEtat() {
  static const std::vector<std::string> noms = {"IsSelected", "TailleHeight", "IsReduit", "Haut",
                                                "Gauche",     "Hauteur",      "Largeur"};
  return noms;
}

std::string TzrVisuelTable::Valeur(const std::string& aNom) const {
  for (const auto& [nom, texte] : FEtat)
    if (nom == aNom) return texte;
  return {};
}

void TzrVisuelTable::SetValeur(const std::string& aNom, std::string aTexte) {
  for (auto& [nom, texte] : FEtat) {
    if (nom == aNom) {
      texte = std::move(aTexte);
      return;
    }
  }
  FEtat.emplace_back(aNom, std::move(aTexte));
}

// An absent entry or a text that is no integer reads as 0.
int TzrVisuelTable::Entier(const std::string& aNom) const { return TryStrToInt(Valeur(aNom)).value_or(0); }

void TzrVisuelTable::Charger(pugi::xml_node aNoeud) {
  for (const std::string& nom : NomsEtat()) {
    // A missing element keeps the entry already held; an empty one is stored as empty text.
    if (pugi::xml_node element = aNoeud.child(nom.c_str())) SetValeur(nom, element.text().as_string());
  }
}

void TzrVisuelTable::Sauver(pugi::xml_node aNoeud) const {
  for (const std::string& nom : NomsEtat()) {
    // Valeur would not do here: it returns empty text for both an absent and an empty entry, and
    // only the absent one is skipped.
    auto it = std::find_if(FEtat.begin(), FEtat.end(), [&nom](const auto& paire) { return paire.first == nom; });
    if (it != FEtat.end()) aNoeud.append_child(nom.c_str()).text().set(it->second.c_str());
  }
}

void TzrVisuelTable::Redimensionner(int aAncienZoom, int aNouveauZoom) {
  if (aAncienZoom <= 0 || aAncienZoom == aNouveauZoom) return;
  for (const char* nom : {"Haut", "Gauche", "Hauteur", "Largeur"}) {
    // Without this test an absent entry would be created as "0".
    if (Valeur(nom).empty()) continue;
    const double echelle = static_cast<double>(aNouveauZoom) / aAncienZoom;
    // From zoom 100 to 150, a stored 33 gives 49.5, rounded to 50.
    SetValeur(nom, std::to_string(static_cast<int>(std::lround(Entier(nom) * echelle))));
  }
}

}  // namespace vantelo
