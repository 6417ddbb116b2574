#pragma once
// The designer box of a source table, as far as the engine keeps it: its stored state (position,
// size, folded and selected flags). Drawing belongs to the designer window, which reads and
// writes this state; a document's box elements survive a load and a save unchanged.

#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace vantelo {

class IGeometrieVisuel;

class TzrVisuelTable {
 public:
  // The box on screen, as the designer window describes it (not owned); none without a designer.
  IGeometrieVisuel* Geometrie() const { return FGeometrie; }
  void SetGeometrie(IGeometrieVisuel* aGeometrie) { FGeometrie = aGeometrie; }

  // The names of the box's state elements, in the order they are written.
  static const std::vector<std::string>& NomsEtat();

  bool IsSelected() const { return Valeur("IsSelected") == "True" || Valeur("IsSelected") == "-1"; }
  void SetIsSelected(bool aValeur) { SetValeur("IsSelected", aValeur ? "True" : "False"); }
  int Haut() const { return Entier("Haut"); }
  int Gauche() const { return Entier("Gauche"); }
  void SetHaut(int aValeur) { SetValeur("Haut", std::to_string(aValeur)); }
  void SetGauche(int aValeur) { SetValeur("Gauche", std::to_string(aValeur)); }

  // The title shown on the box (the table's alias).
  std::string Titre;

  // The stored text of one state element, empty when absent.
  std::string Valeur(const std::string& aNom) const;
  void SetValeur(const std::string& aNom, std::string aTexte);

  // Reads the state elements among the children of aNoeud (others are left alone).
  void Charger(pugi::xml_node aNoeud);
  // Writes the state elements held, in the order of NomsEtat, as children of aNoeud.
  void Sauver(pugi::xml_node aNoeud) const;

  // Rescales the stored position and size from one zoom step to another.
  void Redimensionner(int aAncienZoom, int aNouveauZoom);

 private:
  int Entier(const std::string& aNom) const;
  std::vector<std::pair<std::string, std::string>> FEtat;
  IGeometrieVisuel* FGeometrie = nullptr;
};

}  // namespace vantelo
