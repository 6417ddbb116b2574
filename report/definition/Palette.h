#pragma once
// Three small parts of a report definition: the colour palette of its charts, the rectangles of
// merged cells of a laid-out grid, and the report's title in each language.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "core/Component.h"
#include "report/definition/FormatCellule.h"

namespace vantelo {

// One colour of a palette.
class TzrCouleur : public TzrComponent {
 public:
  // Records the list without joining it.
  TzrCouleur(TzrComponent* aOwner, TzrList* aList);
  TCouleurReport Couleur = 0;
  // The colour as signed decimal text.
  std::string Commentaire() const { return std::to_string(Couleur); }
  // Throws ExceptionDetail when the text is not an integer.
  void ChargerViaCommentaire(std::string_view aTexte);
  // "#RRGGBB" in upper case (system colours resolved first).
  std::string HTML() const;
};

// The colours in palette order.
class TzrCouleurList : public TzrList {
 public:
  TzrCouleur* GetItem(std::size_t aIndex) const { return dynamic_cast<TzrCouleur*>(TzrList::GetItem(aIndex)); }
  // The colours' decimal values as comma text.
  std::string Commentaire() const;
  // Deletes the colours, then one colour owned by aOwner per entry, in order. Throws
  // ExceptionDetail naming the entry when one is not an integer (the list then holds the colours
  // read before it).
  void ChargerViaCommentaire(TzrComponent* aOwner, std::string_view aTexte);
};

// A rectangle of merged cells; bounds inclusive.
class TzrFusion {
 public:
  TzrFusion() = default;
  TzrFusion(int aPremiereLigne, int aPremiereColonne, int aDerniereLigne, int aDerniereColonne)
      : PremiereLigne(aPremiereLigne),
        PremiereColonne(aPremiereColonne),
        DerniereLigne(aDerniereLigne),
        DerniereColonne(aDerniereColonne) {}
  int PremiereLigne = 0;
  int PremiereColonne = 0;
  int DerniereLigne = 0;
  int DerniereColonne = 0;
  int MyTag = 0;

  std::unique_ptr<TzrFusion> Clone() const {
    return std::make_unique<TzrFusion>(PremiereLigne, PremiereColonne, DerniereLigne, DerniereColonne);
  }
  // The rectangle of rows aHaut..aBas and columns aGauche..aDroite shares a cell with the merge.
  bool HasIntersection(int aGauche, int aHaut, int aDroite, int aBas) const;
  // The row range partly overlaps the merge's rows, neither containing the other.
  bool IsIncompatible(int aPremiereLigne, int aDerniereLigne) const;
  bool IsIncompatible(const TzrFusion& aFusion2) const {
    return IsIncompatible(aFusion2.PremiereLigne, aFusion2.DerniereLigne);
  }
  void Sauver(pugi::xml_node aXMLNode) const;
  // Throws ExceptionDetail naming the attribute when one is absent or not an integer.
  void Charger(pugi::xml_node aXMLNode);
};

// Merges, owned by the list.
class TzrFusionList {
 public:
  std::size_t Count() const { return FItems.size(); }
  TzrFusion* GetItem(std::size_t aIndex) const { return FItems.at(aIndex).get(); }
  TzrFusion* Add(std::unique_ptr<TzrFusion> aFusion);
  void Vider() { FItems.clear(); }
  // Frees the merge at aIndex (std::out_of_range outside the list).
  void Supprimer(std::size_t aIndex) {
    (void)FItems.at(aIndex);
    FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(aIndex));
  }
  void Sauver(pugi::xml_node aXMLNode) const;
  // Appends one merge per "TzrFusion" child, in document order (the list is not emptied first).
  void Charger(pugi::xml_node aXMLNode);

 private:
  std::vector<std::unique_ptr<TzrFusion>> FItems;
};

// The title of a report in one language: an HTML text.
class TzrTitre : public TzrComponent {
 public:
  TzrTitre(TzrComponent* aOwner, TzrList* aList);
  std::string Titre;
  std::string IdLangue;
  TzrComponent* Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const override;
  // "Id" then "Titre".
  std::string Commentaire() const;
  void ChargerViaCommentaire(std::string_view aTexte);
  // The content of the body element, or the whole text when it has none.
  std::string TitreBody() const;
  // The text without tags, with the common entities decoded, without line breaks, trimmed.
  std::string TitreBrut() const;
  // Nothing but tags, non-breaking spaces and line breaks (an image is never empty).
  bool IsVide() const;
};

class TzrTitreList : public TzrList {
 public:
  TzrTitre* GetItem(std::size_t aIndex) const { return dynamic_cast<TzrTitre*>(TzrList::GetItem(aIndex)); }
  TzrTitre* AddTitre(TzrComponent* aOwner, const std::string& aId, const std::string& aTitre);
  // The first title of exactly that language id, or nullptr.
  TzrTitre* GetByIdLangue(std::string_view aId) const;
};

// Cuts every tag out of an HTML text; a "<" that no later ">" closes ends the removal.
std::string RetirerBalises(std::string aTexte);

}  // namespace vantelo
