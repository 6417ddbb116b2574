#pragma once
// Joins between two fields of two source tables of a model (TzrJointure), a model's join list
// and its virtual-link list. A virtual link has the shape of a join but never reaches a FROM
// clause: it says that two fields of different sub-queries carry the same values.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "core/Component.h"
#include "core/Constants.h"

namespace vantelo {

class TzrChamp;
class TzrChampList;
class TzrConnexion;
class TzrModele;
class TzrTable;
class TzrTableList;
class TzrVisuelTable;
class ICanvasJointure;

struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool operator==(const TPoint&) const = default;
};

class TzrJointure : public TzrComponent {
 public:
  // Finds a field by its owner's name (table alias or model name) and SQL name for the
  // comment-text form; sets the field's box when it has one. nullptr when not found.
  using TRetrouverChamp =
      std::function<TzrChamp*(const std::string& aNomOwner, const std::string& aNomChamp, TzrVisuelTable*& aVisuel)>;

  explicit TzrJointure(TzrComponent* aOwner);
  // A complete join; throws ExceptionDetail when a field is missing.
  TzrJointure(TzrComponent* aOwner, TzrChamp* aChamp1, TzrChamp* aChamp2, TzrVisuelTable* aVisuelTable1,
              TzrVisuelTable* aVisuelTable2, TJointureType aTypeJointure, TOperateurType aOperateur,
              std::int32_t aCouleur);

  TzrChamp* zrChamp1() const { return FzrChamp1; }
  TzrChamp* zrChamp2() const { return FzrChamp2; }
  void SetzrChamp1(TzrChamp* aChamp);
  void SetzrChamp2(TzrChamp* aChamp);

  // The stored text when hard-coded and not empty, else the generated condition.
  std::string GetTexte() const;
  std::string Texte() const { return GetTexte(); }
  const std::string& TexteStocke() const { return FTexte; }
  void SetTexte(const std::string& aTexte);

  TJointureType TypeJointure() const { return FTypeJointure; }
  void SetTypeJointure(TJointureType aType);
  TOperateurType Operateur() const { return FOperateur; }
  void SetOperateur(TOperateurType aOperateur);
  std::int32_t Couleur() const { return FCouleur; }
  void SetCouleur(std::int32_t aCouleur);
  bool IsTexteEnDur() const { return FIsTexteEnDur; }
  void SetIsTexteEnDur(bool aValeur);
  const TPoint& Point1() const { return FPoint1; }
  const TPoint& Point2() const { return FPoint2; }
  const TPoint& Point3() const { return FPoint3; }
  void SetPoint1(TPoint aPoint);
  void SetPoint2(TPoint aPoint);
  void SetPoint3(TPoint aPoint);

  // Draws the join between the rows of its two boxes on aCanvas and stores its anchors (without
  // marking the model); false, and nothing drawn, when a box is missing or being moved.
  bool Dessiner(ICanvasJointure& aCanvas);
  // Whether aPoint (diagram coordinates) lies near the drawn line.
  bool IsProcheSouris(TPoint aPoint) const;

  bool IsSelected() const { return FIsSelected; }
  // Raises OnzrSelecting after a change; never marks the model.
  void SetIsSelected(bool aValeur);
  std::function<void(TzrJointure* Sender)> OnzrSelecting;

  TzrVisuelTable* zrVisuelTable1() const { return FzrVisuelTable1; }
  TzrVisuelTable* zrVisuelTable2() const { return FzrVisuelTable2; }

  // Scratch positions for callers; never stored.
  std::int32_t Tag_Index1 = 0;
  std::int32_t Tag_Index2 = 0;

  // The SQL condition in the dialect of the owning model's connection; empty when the owner is
  // not a model of a connection.
  std::string GenererTexte() const;
  // The condition the join would have after Retourner, the join itself left as it is.
  std::string GetTexteRetourne() const;
  // The condition belongs in WHERE: an inner join, or outer joins written the Informix or
  // Oracle way.
  bool IsJointureDansWhere() const;
  bool IsLienVirtuel() const;
  TzrTable* RetrouverTable1() const;
  TzrTable* RetrouverTable2() const;
  std::string RetrouverNomOwner1() const;
  std::string RetrouverNomOwner2() const;
  bool IsInclue(const TzrTableList& aTableList) const;
  // Swaps the two ends, left and right types and mirrored operators.
  void Retourner();

  // Removes the join from its model's list, marks the model modified and frees it.
  void Supprimer() override;
  // Removes the join from its model's list and frees it.
  void Liberer() override;

  // Appends the join's element to aXMLNode and returns it.
  pugi::xml_node Sauver(pugi::xml_node aXMLNode) const;
  // Reads one join element; true when the join had to change while loading. Throws
  // ExceptionDetail for an unknown table or field.
  bool Charger(pugi::xml_node aXMLNode);

  std::string Commentaire() const;
  void ChargerViaCommentaire(const TRetrouverChamp& aRetrouverChamp, std::string_view aCommentaire);

  // The model owning the join, or nullptr (a report's link).
  TzrModele* Modele() const;

 private:
  // Marks the owning model modified (structural or cosmetic).
  void Marquer(bool aIsStructurel) const;
  std::string GenererTexteOriente(TzrChamp* aChamp1, TzrChamp* aChamp2, TJointureType aType,
                                  TOperateurType aOperateur) const;

  TzrChamp* FzrChamp1 = nullptr;
  TzrChamp* FzrChamp2 = nullptr;
  std::string FTexte;
  TJointureType FTypeJointure = tjSimple;
  TOperateurType FOperateur = oEgal;
  std::int32_t FCouleur = 0;
  bool FIsTexteEnDur = false;
  TPoint FPoint1, FPoint2, FPoint3;
  bool FIsSelected = false;
  TzrVisuelTable* FzrVisuelTable1 = nullptr;
  TzrVisuelTable* FzrVisuelTable2 = nullptr;
};

class TzrJointureList : public TzrList {
 public:
  TzrJointure* GetItem(std::size_t index) const;

  // Empties the list and reads the join elements of aXMLNode. A join that fails to load is
  // reported through aGererErreur (or a message when none is given) and left out of the list;
  // its element is kept as read and written back by Sauver. True when a loaded join changed.
  bool Charger(TzrComponent* aOwner, pugi::xml_node aXMLNode, const TGererErreurChargement& aGererErreur = {});
  // Writes the list's element under aXMLNode.
  void Sauver(pugi::xml_node aXMLNode) const;
  virtual const char* NomClasse() const { return "TzrJointureList"; }

  int NbreJointureExterne() const;
  bool HasJointureDansWhere() const;
  // The first join linking the two fields, in either order.
  TzrJointure* GetJointureByChamp(const TzrChamp* aChamp1, const TzrChamp* aChamp2) const;

  int CountSelected() const;
  // Select or deselect every join, then repaint the diagram surface.
  void ToutSelectionner();
  void ToutDeselectionner();
  // Draws every join in list order.
  void Dessiner(ICanvasJointure& aCanvas);
  // Whether some selected join lies near aPoint.
  bool ExisteProcheSelected(TPoint aPoint) const;

  // The elements of joins that could not be loaded, as read.
  const std::vector<std::string>& ElementsNonCharges() const { return FElementsNonCharges; }

 private:
  std::vector<std::string> FElementsNonCharges;
};

class TzrLienVirtuelList : public TzrJointureList {
 public:
  const char* NomClasse() const override { return "TzrLienVirtuelList"; }

  bool HasChampLied(const TzrChamp* aChamp) const;
  // Adds aChamp and every field reachable from it through the links, each once, depth first.
  void GetChampLiedList(TzrChampList& aListe, TzrChamp* aChamp) const;

  std::string Commentaire() const;
  // Empties the list, then reads one link per item; a failing link is freed and the failure
  // propagates, the list keeping the links read completely.
  void ChargerViaCommentaire(TzrComponent* aOwner, const TzrJointure::TRetrouverChamp& aRetrouverChamp,
                             std::string_view aCommentaire);
};

}  // namespace vantelo
