#pragma once
// A node of a fixed member tree: the members a report shows on one axis, one tree level per
// dimension field of the axis, instead of the members found in the data. The root has level 0 and
// no text. The tree is stored in the report's definition as a comma text of "level_text" entries
// in depth-first order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantelo {

class TzrEnregistrement;

class TzrNoeudFixerV4 {
 public:
  TzrNoeudFixerV4() = default;
  TzrNoeudFixerV4(std::string aTexte, int aNiveau) : Texte(std::move(aTexte)), FNiveau(aNiveau) {}

  std::string Texte;
  int Niveau() const { return FNiveau; }
  // The child nodes in display order, owned.
  const std::vector<std::unique_ptr<TzrNoeudFixerV4>>& zrNoeudFixerV4List() const { return FEnfants; }
  TzrNoeudFixerV4* Ajouter(std::string aTexte);

  // A deep copy.
  std::unique_ptr<TzrNoeudFixerV4> Clone() const;
  // Frees every child.
  void Vider() { FEnfants.clear(); }
  // The index of the first child whose text equals aTexte exactly, -1 when none.
  int IndexOf(std::string_view aTexte) const;
  // Whether the record's values from position aNiveau to aNiveauMax - 1 follow a path of the tree
  // below this node. Positions beyond the record's values never match.
  bool IsEnregistrementValide(const TzrEnregistrement& aEnregistrement, int aNiveau, int aNiveauMax) const;
  // The text form of the node's descendants.
  std::string Commentaire() const;
  // Replaces the descendants by those of a text form. Throws ExceptionDetail on an entry without
  // "_", a level that is not an integer or below 1, or a level jump; the nodes read before the bad
  // entry stay in the tree.
  void ChargerViaCommentaire(std::string_view aCommentaire);
  int ImageIndex() const { return FNiveau == 0 ? 0 : 1; }
  // Completes every path down to level aDernierNiveau with empty members.
  void AjouterOccurrenceVide(int aDernierNiveau);
  // This node and all its descendants, depth-first pre-order.
  void RemplirNoeudList(std::vector<const TzrNoeudFixerV4*>& aListe) const;

 private:
  int FNiveau = 0;
  std::vector<std::unique_ptr<TzrNoeudFixerV4>> FEnfants;
};

}  // namespace vantelo
