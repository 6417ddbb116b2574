/*
 * Shows a model's tables as movable boxes on a scrolling surface and paints the joins between
 * them. Each box holds the layout and decides what a mouse action means; its view passes mouse
 * events to it and, in Actualiser, copies the box's state back into the widgets. Box positions are
 * relative to the visible area, whereas widgets and painting use the scrolled content, so the
 * scroll position is added on the way out and subtracted on the way in. The surface becomes the
 * parent of the model's boxes in SetModele and must give them up in Detacher before it goes or
 * changes model.
 */
#include "model/windows/SurfaceModele.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include "core/windows/Protection.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo::fenetres {

namespace {

// Red is in the lowest byte and blue in the third, the reverse of the usual RRGGBB: 0x0000FF is
// pure red.
QColor Couleur(TColor aCouleur) { return QColor(aCouleur & 0xFF, (aCouleur >> 8) & 0xFF, (aCouleur >> 16) & 0xFF); }

QFont Police(int aTaille, bool aIsGras) {
  QFont police("Arial");
  // Qt refuses a point size of 0 or less, which a strong zoom out could reach.
  police.setPointSize(std::max(aTaille, 1));
  police.setBold(aIsGras);
  return police;
}

// A field row: the selection colour or the list's, the text on one line from x = 2.
class DelegueChamp : public QStyledItemDelegate {
 public:
  DelegueChamp(const TzrVisuelTable& aBoite, QObject* aParent) : QStyledItemDelegate(aParent), FBoite(aBoite) {}
  // Every row is the box's item height.
  QSize sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex&) const override {
    // A height of at least 1 keeps the rows countable for the list even if the box reports 0.
    return {aOption.rect.width(), std::max(FBoite.HauteurElement(), 1)};
  }
  // Paints the whole row itself instead of calling the base class, so no style highlight or focus
  // frame appears and the text keeps its colour when selected.
  void paint(QPainter* aCanvas, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override {
    const bool selectionne = aOption.state & QStyle::State_Selected;
    aCanvas->fillRect(aOption.rect, selectionne ? Couleur(TzrVisuelTable::kCouleurElementSelectionne)
                                                : aOption.palette.color(QPalette::Base));
    aCanvas->setPen(aOption.palette.color(QPalette::Text));
    aCanvas->setFont(aOption.font);
    aCanvas->drawText(aOption.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      aIndex.data().toString());
  }

 private:
  // Held by reference: the box must exist for as long as the list that uses this delegate.
  const TzrVisuelTable& FBoite;
};

Qt::CursorShape Curseur(TCurseurBord aCurseur) {
  switch (aCurseur) {
    case TCurseurBord::cbHorizontal: return Qt::SizeHorCursor;
    case TCurseurBord::cbVertical: return Qt::SizeVerCursor;
    case TCurseurBord::cbDiagonaleHautGauche: return Qt::SizeFDiagCursor;
    case TCurseurBord::cbDiagonaleHautDroite: return Qt::SizeBDiagCursor;
    case TCurseurBord::cbDefaut: break;
  }
  return Qt::ArrowCursor;
}

// Joins on the surface's painter.
class CanvasQt : public ICanvasJointure {
 public:
  // Keeps a reference to the painter, so it is meant for use within a single paint call.
  explicit CanvasQt(QPainter& aCanvas) : FCanvas(aCanvas) {}
  void Crayon(int aLargeur, bool aIsPointille, std::int32_t aCouleur) override {
    QPen crayon(Couleur(static_cast<TColor>(aCouleur)), aLargeur, aIsPointille ? Qt::DashLine : Qt::SolidLine);
    FCanvas.setPen(crayon);
  }
  void Ligne(TPoint aDe, TPoint aA) override { FCanvas.drawLine(aDe.X, aDe.Y, aA.X, aA.Y); }

 private:
  QPainter& FCanvas;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// TVueVisuelTable

TVueVisuelTable::TVueVisuelTable(TSurfaceModele& aSurface, TzrVisuelTable& aBoite)
    : FSurface(aSurface), FBoite(aBoite) {
  // The panel is a child of the scrolled surface and starts hidden; Actualiser shows it once it
  // has its geometry and the box is visible.
  FPanneau = new TzrPanel(aSurface.Surface());
  FPanneau->hide();
  FPanneau->BevelOuter = TBevelCut::bvNone;
  FPanneau->BevelInner = TBevelCut::bvNone;
  FPanneau->ShowCaption = false;
  // Moves must arrive without a button held, so that the cursor can change as the mouse passes
  // over an edge.
  FPanneau->setMouseTracking(true);
  FTitre = new TzrLabel(FPanneau);
  FTitre->EllipsisPosition = TEllipsisPosition::epEndEllipsis;
  FTitre->FontColor = Qt::white;
  FListe = new TzrScrollListBox(FPanneau);
  FListe->setFrameShape(QFrame::NoFrame);
  FListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FListe->setDragEnabled(true);
  FListe->setUniformItemSizes(true);
  // Scrolling by item makes the scroll bar's value the index of the first visible row, which is
  // what the callback below hands to the box.
  FListe->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  FListe->setItemDelegate(new DelegueChamp(aBoite, FListe));
  // The joins follow the rows.
  auto defile = [this](TzrScrollListBox& aListe) {
    // The box must know its first visible row before the repaint, as the joins are drawn to match
    // the rows.
    FBoite.SetPremierVisible(aListe.verticalScrollBar()->value());
    FSurface.Repeindre();
  };
  FListe->OnVerticalScroll = defile;
  FListe->OnMouseWheel = defile;
  FPanneau->installEventFilter(this);
  FTitre->installEventFilter(this);
  // Tested before the panel is touched: as a child of the surface it can be destroyed by Qt before
  // this view is.
  FPanneauVivant = FPanneau;
}

TVueVisuelTable::~TVueVisuelTable() {
  if (!FPanneauVivant) return;
  // No more events to the box once its controls go.
  FPanneau->removeEventFilter(this);
  FTitre->removeEventFilter(this);
  FListe->OnVerticalScroll = nullptr;
  FListe->OnMouseWheel = nullptr;
  // Takes the title, the list and the list's delegate with it, as they are its children.
  delete FPanneau;
}

QFont TVueVisuelTable::PoliceTitre() const { return Police(FBoite.TaillePoliceTitre(), true); }

int TVueVisuelTable::HauteurTitre() const { return QFontMetrics(PoliceTitre()).height(); }

// Measures the full title, not the shortened text that the label shows with an ellipsis.
int TVueVisuelTable::LargeurTexteTitre() const {
  return QFontMetrics(PoliceTitre()).horizontalAdvance(QString::fromStdString(FBoite.Titre()));
}

// Brings the widgets in line with the box: place, colours, fonts, rows and visibility. It does
// nothing once the panel is gone.
void TVueVisuelTable::Actualiser() {
  if (!FPanneauVivant) return;
  const TRectangle& r = FBoite.Panneau();
  // During a drag the panel follows the mouse while the box still has its old position, so
  // applying that would pull the panel back. Otherwise a box at 30 on a surface scrolled by 100 is
  // placed at 130.
  if (!FIsGlisse) FPanneau->setGeometry(r.gauche + FSurface.PositionH(), r.haut + FSurface.PositionV(), r.largeur, r.hauteur);
  FPanneau->Color = Couleur(FBoite.Couleur());
  FTitre->Color = FPanneau->Color;
  FTitre->setFont(PoliceTitre());
  FTitre->SetCaption(QString::fromStdString(FBoite.Titre()));
  const int hauteurTitre = HauteurTitre();
  using B = TzrVisuelTable;
  FTitre->setGeometry(B::kMargeTitreGauche, B::kMargeTitreHaut,
                      std::max(r.largeur - B::kMargeTitreGauche - B::kMargeTitreDroite, 0), hauteurTitre);
  // The list starts below the title and the margins around it. Widths and heights are held at 0 or
  // more, since a very small box would make them negative.
  const int hautListe = B::kMargeTitreHaut + hauteurTitre + B::kMargeTitreBas + B::kMargeListeHaut;
  FListe->setGeometry(B::kMargeListeGauche, hautListe, std::max(r.largeur - B::kMargeListeGauche - B::kMargeListeDroite, 0),
                      std::max(r.hauteur - hautListe - B::kMargeListeBas, 0));
  FListe->setFont(Police(FBoite.TaillePoliceListe(), false));
  FListe->setVerticalScrollBarPolicy(FBoite.IsBarreVerticaleCachee() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  // The rows are the box's fields; refilled only when they changed.
  const auto& elements = FBoite.Elements();
  // Refilling would lose the selection and the scroll position, so the rows are compared first,
  // stopping at the first difference.
  bool identiques = FListe->count() == static_cast<int>(elements.size());
  for (int i = 0; identiques && i < FListe->count(); ++i)
    identiques = FListe->item(i)->text() == QString::fromStdString(elements[i].texte);
  if (!identiques) {
    FListe->clear();
    for (const auto& e : elements) FListe->addItem(QString::fromStdString(e.texte));
  }
  // The list lays its rows out from a uniform size, so a new row height, after a zoom for example,
  // shows only once the layout is redone.
  if (FHauteurElement != FBoite.HauteurElement()) {
    FHauteurElement = FBoite.HauteurElement();
    FListe->doItemsLayout();
  }
  FListe->setVisible(FBoite.IsListeVisible());
  FPanneau->setVisible(FBoite.IsVisible());
  FPanneau->update();
  FSurface.AjusterEtendue();
}

bool TVueVisuelTable::eventFilter(QObject* aObjet, QEvent* aEvenement) {
  // Stays false unless a handler claims the event, in which case Qt does not pass it on to the
  // widget.
  bool traite = false;
  Proteger([&] {
    if (aObjet == FTitre) traite = SourisTitre(aEvenement);
    else if (aObjet == FPanneau) traite = SourisPanneau(aEvenement);
  });
  return traite;
}

// Handles the drag by the title: a press may start it, moves shift the panel alone, and the
// release gives the final place to the box.
bool TVueVisuelTable::SourisTitre(QEvent* aEvenement) {
  switch (aEvenement->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(aEvenement);
      FPanneau->raise();
      FPanneau->setFocus();
      const TBoutonSouris bouton = e->button() == Qt::LeftButton    ? TBoutonSouris::bsGauche
                                   : e->button() == Qt::RightButton ? TBoutonSouris::bsDroit
                                                                    : TBoutonSouris::bsMilieu;
      // The box decides from the button and Ctrl whether a drag begins. Screen coordinates are
      // stored because the title moves along with the panel, which would distort local ones.
      if (FBoite.TitreSourisBas(bouton, e->modifiers() & Qt::ControlModifier)) {
        FIsGlisse = true;
        FDebutSouris = e->globalPosition().toPoint();
        FDebutPanneau = FPanneau->pos();
      }
      return true;
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(aEvenement);
      FTitre->setCursor(Qt::ArrowCursor);
      // Always worked out from the start of the drag, so rounding or skipped moves do not add up:
      // panel at 120, mouse from 500 to 530, panel at 150.
      if (FIsGlisse) FPanneau->move(FDebutPanneau + e->globalPosition().toPoint() - FDebutSouris);
      return FIsGlisse;
    }
    case QEvent::MouseButtonRelease: {
      if (!FIsGlisse) return false;
      // Cleared before the box is told, so that an Actualiser triggered by the new position
      // applies the geometry again. The scroll position is then subtracted to return to the box's
      // coordinates.
      FIsGlisse = false;
      FBoite.FinDeplacement(FPanneau->x() - FSurface.PositionH(), FPanneau->y() - FSurface.PositionV());
      return true;
    }
    case QEvent::MouseButtonDblClick: FBoite.TitreDoubleClic(); return true;
    default: return false;
  }
}

bool TVueVisuelTable::SourisPanneau(QEvent* aEvenement) {
  switch (aEvenement->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(aEvenement);
      const QPoint p = e->position().toPoint();
      FBoite.PanneauSourisBas(p.x(), p.y(), e->modifiers() & Qt::ControlModifier);
      FPanneau->raise();
      return true;
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(aEvenement);
      const QPoint p = e->position().toPoint();
      // The box receives the point and whether the left button is down, and answers with the kind
      // of edge, from which the cursor is chosen.
      FPanneau->setCursor(Curseur(FBoite.PanneauSourisDeplacer(p.x(), p.y(), e->buttons() & Qt::LeftButton)));
      return true;
    }
    case QEvent::MouseButtonRelease: FBoite.PanneauSourisHaut(); return true;
    default: return false;
  }
}

// ---------------------------------------------------------------------------------------------
// TSurfaceModele

TSurfaceModele::TSurfaceModele(QWidget* aParent) : TAdvancedScroller(aParent) {
  OnPaint = [this](TAdvancedScroller&, QPainter& aCanvas) { PeindreJointures(aCanvas); };
  // The signal carries just the new value, so the last one is kept to work out the shift.
  // Scrolling from 0 to 30 gives -30: the boxes move left within the visible area.
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, Protege([this](int aValeur) {
            const int dx = FPositionH - aValeur;
            FPositionH = aValeur;
            Defiler(dx, 0);
          }));
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, Protege([this](int aValeur) {
            const int dy = FPositionV - aValeur;
            FPositionV = aValeur;
            Defiler(0, dy);
          }));
  Surface()->installEventFilter(this);
}

TSurfaceModele::~TSurfaceModele() { Detacher(); }

// Releases the boxes that still have this surface as parent; one that has since been given to
// another surface is left alone.
void TSurfaceModele::Detacher() {
  if (!FModele || !FModele->zrTableList()) return;
  TzrTableList& tables = *FModele->zrTableList();
  for (std::size_t i = 0; i < tables.Count(); ++i)
    if (TzrVisuelTable* boite = tables.GetItem(i)->zrVisuelTable(); boite && boite->Parent() == this)
      boite->DefinirParent(nullptr);
  FModele = nullptr;
}

void TSurfaceModele::SetModele(TzrModele* aModele) {
  // Must come before the assignment, because it walks the tables of the model shown so far. A null
  // model simply leaves the surface empty.
  Detacher();
  FModele = aModele;
  if (FModele && FModele->zrTableList()) {
    TzrTableList& tables = *FModele->zrTableList();
    for (std::size_t i = 0; i < tables.Count(); ++i) {
      TzrTable* table = tables.GetItem(i);
      TzrVisuelTable* boite = table->zrVisuelTable();
      if (!boite) continue;
      // The stored layout is kept: the box takes the model's zoom and its fields, then shows.
      boite->DefinirParent(this);
      boite->Zoomer(FModele->Zoom());
      boite->RemplirTable(table->zrChampList(), false, nullptr, true);
      boite->Afficher();
    }
  }
  AjusterEtendue();
  Repeindre();
}

void TSurfaceModele::ZoomPlus() {
  if (!FModele) return;
  FModele->ZoomPlus();
  AjusterEtendue();
  Repeindre();
}

void TSurfaceModele::ZoomMoins() {
  if (!FModele) return;
  FModele->ZoomMoins();
  AjusterEtendue();
  Repeindre();
}

void TSurfaceModele::Repeindre() { TAdvancedScroller::Repeindre(); }

// The caller owns the view, which keeps references to both this surface and the box and so must
// not outlive either.
std::unique_ptr<IVueVisuelTable> TSurfaceModele::CreerVue(TzrVisuelTable& aBoite) {
  return std::make_unique<TVueVisuelTable>(*this, aBoite);
}

void TSurfaceModele::Defiler(int aDx, int aDy) {
  if (!FModele || !FModele->zrTableList() || (aDx == 0 && aDy == 0)) return;
  TzrTableList& tables = *FModele->zrTableList();
  for (std::size_t i = 0; i < tables.Count(); ++i)
    if (TzrVisuelTable* boite = tables.GetItem(i)->zrVisuelTable(); boite && boite->Parent() == this)
      boite->Decaler(aDx, aDy);
}

void TSurfaceModele::AjusterEtendue() {
  // Changing the scroll ranges can move a scroll bar, which shifts the boxes and may lead back
  // here through their views; the flag stops that loop.
  if (FIsAjustement || !FModele || !FModele->zrTableList()) return;
  FIsAjustement = true;
  int largeur = 0, hauteur = 0;
  TzrTableList& tables = *FModele->zrTableList();
  for (std::size_t i = 0; i < tables.Count(); ++i) {
    const TzrVisuelTable* boite = tables.GetItem(i)->zrVisuelTable();
    if (!boite || boite->Parent() != this || !boite->IsVisible()) continue;
    // The scroll position is added so that the extent does not depend on how far the surface is
    // scrolled: a box at 200, scrolled by 100 and 150 wide, reaches 450, and the range becomes
    // 490.
    largeur = std::max(largeur, boite->Gauche() + PositionH() + boite->Largeur());
    hauteur = std::max(hauteur, boite->Haut() + PositionV() + boite->Hauteur());
  }
  // Room past the last box to drop another.
  SetScrollRanges(largeur + 40, hauteur + 40);
  FIsAjustement = false;
}

void TSurfaceModele::resizeEvent(QResizeEvent* aEvenement) {
  TAdvancedScroller::resizeEvent(aEvenement);
  Proteger([this] { AjusterEtendue(); });
}

void TSurfaceModele::PeindreJointures(QPainter& aCanvas) {
  if (!FModele) return;
  aCanvas.save();
  aCanvas.setRenderHint(QPainter::Antialiasing, false);
  // The joins' points are in visible-area coordinates; the canvas is the scrolled content's.
  aCanvas.translate(PositionH(), PositionV());
  CanvasQt canvas(aCanvas);
  if (TzrJointureList* jointures = FModele->zrJointureList()) jointures->Dessiner(canvas);
  if (TzrLienVirtuelList* liens = FModele->zrLienVirtuelList()) liens->Dessiner(canvas);
  aCanvas.restore();
}

TzrJointure* TSurfaceModele::JointureProche(TPoint aPoint) const {
  if (!FModele) return nullptr;
  // Joins are tried before virtual links and the first hit wins. The casts bring both lists to one
  // pointer type, which the braced list needs.
  for (TzrJointureList* liste : {static_cast<TzrJointureList*>(FModele->zrJointureList()),
                                 static_cast<TzrJointureList*>(FModele->zrLienVirtuelList())}) {
    if (!liste) continue;
    for (std::size_t i = 0; i < liste->Count(); ++i)
      if (liste->GetItem(i)->IsProcheSouris(aPoint)) return liste->GetItem(i);
  }
  return nullptr;
}

bool TSurfaceModele::eventFilter(QObject* aObjet, QEvent* aEvenement) {
  // Other events pass through untouched. A press on the surface itself is always consumed, even
  // when there is no model.
  if (aObjet != Surface() || aEvenement->type() != QEvent::MouseButtonPress) return false;
  Proteger([&] {
    auto* e = static_cast<QMouseEvent*>(aEvenement);
    if (!FModele) return;
    // The reverse of the shift used for painting, since the joins are tested in visible-area
    // coordinates.
    const QPoint p = e->position().toPoint() - QPoint(PositionH(), PositionV());
    TzrJointure* jointure = JointureProche(TPoint{p.x(), p.y()});
    // A click on the surface selects the join under it, or nothing; with Ctrl it toggles it.
    if (e->modifiers() & Qt::ControlModifier) {
      if (jointure) jointure->SetIsSelected(!jointure->IsSelected());
    } else {
      // Boxes, joins and virtual links share one selection from the user's side, so a plain click
      // clears all three lists before it selects the join it hit.
      if (FModele->zrTableList()) FModele->zrTableList()->ToutDeselectionner();
      if (FModele->zrJointureList()) FModele->zrJointureList()->ToutDeselectionner();
      if (FModele->zrLienVirtuelList()) FModele->zrLienVirtuelList()->ToutDeselectionner();
      if (jointure) jointure->SetIsSelected(true);
    }
    Repeindre();
  });
  return true;
}

}  // namespace vantelo::fenetres
