#pragma once
// The diagram surface of the model designer: the boxes of a model's tables (a panel, its title
// label and its field list) on the designer's scroll box, the joins and virtual links drawn between
// their rows, the model's zoom and the scrolling. The boxes' behaviour is the model's own
// (TzrVisuelTable); these controls show it and hand it the mouse.
//
// The boxes' positions are those of the visible area, as the scroll box's children have them: when
// the surface scrolls, every box moves by the same amount.

#include <QObject>
#include <QPointer>
#include <QStyledItemDelegate>
#include <memory>

#include "core/windows/Controles.h"
#include "model/objects/VisuelTable.h"

namespace vantelo {
class TzrModele;
class TzrJointure;
}  // namespace vantelo

namespace vantelo::fenetres {

class TSurfaceModele;

// The controls of one box.
class TVueVisuelTable : public QObject, public IVueVisuelTable {
 public:
  TVueVisuelTable(TSurfaceModele& aSurface, TzrVisuelTable& aBoite);
  ~TVueVisuelTable() override;
  int HauteurTitre() const override;
  int LargeurTexteTitre() const override;
  void Actualiser() override;

  TzrPanel& Panneau() const { return *FPanneau; }
  TzrLabel& Titre() const { return *FTitre; }
  TzrScrollListBox& Liste() const { return *FListe; }

 protected:
  bool eventFilter(QObject* aObjet, QEvent* aEvenement) override;

 private:
  QFont PoliceTitre() const;
  bool SourisTitre(QEvent* aEvenement);
  bool SourisPanneau(QEvent* aEvenement);
  TSurfaceModele& FSurface;
  TzrVisuelTable& FBoite;
  TzrPanel* FPanneau;  // on the surface; freed with the view
  QPointer<QObject> FPanneauVivant;  // cleared when the surface freed the panel first
  TzrLabel* FTitre;
  TzrScrollListBox* FListe;
  // A drag of the title: the mouse and the panel where it began (surface coordinates).
  bool FIsGlisse = false;
  QPoint FDebutSouris, FDebutPanneau;
  int FHauteurElement = -1;
};

class TSurfaceModele : public TAdvancedScroller, public TzrParentVisuel {
 public:
  explicit TSurfaceModele(QWidget* aParent = nullptr);
  ~TSurfaceModele() override;

  // Shows aModele: its tables' boxes on the surface at the model's zoom; none leaves the surface empty.
  // The model outlives its showing: SetModele(nullptr) or the surface's end takes the boxes off.
  void SetModele(TzrModele* aModele);
  TzrModele* Modele() const { return FModele; }
  void ZoomPlus();
  void ZoomMoins();

  // The join or virtual link within reach of aPoint (visible-area coordinates), or none.
  TzrJointure* JointureProche(TPoint aPoint) const;

  int PositionH() const override { return TAdvancedScroller::PositionH(); }
  int PositionV() const override { return TAdvancedScroller::PositionV(); }
  void Repeindre() override;
  std::unique_ptr<IVueVisuelTable> CreerVue(TzrVisuelTable& aBoite) override;

  // Draws every join of the model on aCanvas (visible-area coordinates).
  void PeindreJointures(QPainter& aCanvas);
  // Makes the scrolled extent cover every box.
  void AjusterEtendue();

 protected:
  void resizeEvent(QResizeEvent* aEvenement) override;

 private:
  bool eventFilter(QObject* aObjet, QEvent* aEvenement) override;
  void Defiler(int aDx, int aDy);
  void Detacher();
  TzrModele* FModele = nullptr;
  int FPositionH = 0, FPositionV = 0;
  bool FIsAjustement = false;
};

}  // namespace vantelo::fenetres
