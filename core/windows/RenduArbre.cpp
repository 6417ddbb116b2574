/*
 * Shows a TreeView and a ComboBoxModel through Qt: the models read the engine's data on demand,
 * and a delegate paints the tree rows and lays out their markup. An engine change reaches a model
 * through the chained OnChange and causes a full reset, after which expansion, selection or
 * current index is restored from the engine. A user action is written to the engine inside
 * EcrireDepuisVue, whose counter mutes that reset, so the view isn't rebuilt during its own
 * action. The models' destructors put the engine's callback back, so the engine objects must
 * outlive them.
 */
#include "core/windows/RenduArbre.h"

#include <QApplication>
#include <QComboBox>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "core/windows/Protection.h"
#include "core/windows/TexteHtml.h"

namespace vantelo::fenetres {

namespace {

constexpr int kEcart = 2;  // pixels between the check box, the picture and the text

// A node without a check box (None) would come out as Unchecked here, so data() filters it out
// before calling.
Qt::CheckState EtatQt(CheckState aEtat) {
  switch (aEtat) {
    case CheckState::Checked: return Qt::Checked;
    case CheckState::Grayed: return Qt::PartiallyChecked;
    default: return Qt::Unchecked;
  }
}

// The engine's callback in force before a renderer took it over, kept and called first.
std::function<void()> Chainer(std::function<void()>& aOnChange, std::function<void()> aApres) {
  // Copied before the assignment below, so the lambda holds the old callback and not itself.
  std::function<void()> precedent = aOnChange;
  aOnChange = [precedent, aApres = std::move(aApres)] {
    if (precedent) precedent();
    aApres();
  };
  // The caller puts this copy back in its destructor. Renderers chained on the same engine object
  // must therefore be destroyed in reverse order of creation, or a callback into a destroyed one
  // would be reinstated.
  return precedent;
}

}  // namespace

// The low byte is red, the next green, the third blue: 0xFF8000 gives red 0, green 128, blue 255.
// Higher bits are ignored.
QColor CouleurQt(TColor aCouleur) { return QColor(aCouleur & 0xFF, (aCouleur >> 8) & 0xFF, (aCouleur >> 16) & 0xFF); }

// ---------------------------------------------------------------------------------------------
// Tree model

TModeleArbre::TModeleArbre(TreeView& aArbre, QObject* aParent) : QAbstractItemModel(aParent), FArbre(aArbre) {
  // Above zero, the change comes from the view, which already shows it; a reset would drop its
  // expansion and selection.
  FOnChangePrecedent = Chainer(FArbre.OnChange, [this] {
    if (FEcriture == 0) Reinitialiser();
  });
  CalculerRangs();
}

// The installed lambda captures this and must not stay in the engine once the model is gone.
TModeleArbre::~TModeleArbre() { FArbre.OnChange = FOnChangePrecedent; }

// Records each node's position among its siblings, so that Index() can turn a bare node pointer
// into a row without searching the parent. An explicit stack replaces recursion, so depth doesn't
// matter. The map describes the tree at the time of the call, hence the new run at each engine
// reset.
void TModeleArbre::CalculerRangs() {
  FRangs.clear();
  FRangs.reserve(FArbre.TotalCount());
  std::vector<const TreeNode*> pile;
  for (std::size_t i = 0; i < FArbre.Count(); ++i) {
    FRangs[FArbre.TopItem(i)] = static_cast<int>(i);
    pile.push_back(FArbre.TopItem(i));
  }
  while (!pile.empty()) {
    const TreeNode* noeud = pile.back();
    pile.pop_back();
    for (std::size_t i = 0; i < noeud->Count(); ++i) {
      FRangs[noeud->Item(i)] = static_cast<int>(i);
      pile.push_back(noeud->Item(i));
    }
  }
}

// The ranks are rebuilt before endResetModel, because views may query the model as soon as it
// signals. The callback comes last: the reset discards the view's expansion and selection, and the
// callback puts them back.
void TModeleArbre::Reinitialiser() {
  beginResetModel();
  CalculerRangs();
  endResetModel();
  ++FReinitialisations;
  if (ApresReinitialisation) ApresReinitialisation();
}

// A counter rather than a flag, so a write started inside another stays muted until the outer one
// ends. The exception path decrements too, since a count left above zero would silence later
// engine changes for good.
void TModeleArbre::EcrireDepuisVue(const std::function<void()>& aAction) {
  ++FEcriture;
  try {
    aAction();
  } catch (...) {
    --FEcriture;
    throw;
  }
  --FEcriture;
}

// New pictures can change the size of rows, so the views are made to lay out afresh. The nodes
// stay the same, so the ranks need no rebuilding.
void TModeleArbre::SetImages(std::vector<QPixmap> aImages) {
  beginResetModel();
  FImages = std::move(aImages);
  endResetModel();
  if (ApresReinitialisation) ApresReinitialisation();
}

// An index outside the list gives a null pixmap, which the callers treat as no picture.
QPixmap TModeleArbre::Image(int aIndex) const {
  if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= FImages.size()) return {};
  return FImages[static_cast<std::size_t>(aIndex)];
}

// The internal pointer is the node itself, so an index is usable only while its node exists. An
// invalid index gives null, which index() and rowCount() read as the root.
TreeNode* TModeleArbre::Noeud(const QModelIndex& aIndex) const {
  return aIndex.isValid() ? static_cast<TreeNode*>(aIndex.internalPointer()) : nullptr;
}

// The pointer is looked up but not followed. Null or a node absent from the rank map gives an
// invalid index, which is also what Qt expects as the parent of a top-level row.
QModelIndex TModeleArbre::Index(const TreeNode* aNoeud) const {
  if (!aNoeud) return {};
  auto it = FRangs.find(aNoeud);
  if (it == FRangs.end()) return {};
  return createIndex(it->second, 0, const_cast<TreeNode*>(aNoeud));
}

// Bounds are checked against the engine's present counts; without a parent node, the row is
// counted among the top items.
QModelIndex TModeleArbre::index(int aRang, int aColonne, const QModelIndex& aParent) const {
  if (aRang < 0 || aColonne != 0) return {};
  const auto rang = static_cast<std::size_t>(aRang);
  if (const TreeNode* parent = Noeud(aParent)) {
    if (rang >= parent->Count()) return {};
    return createIndex(aRang, 0, parent->Item(rang));
  }
  if (rang >= FArbre.Count()) return {};
  return createIndex(aRang, 0, FArbre.TopItem(rang));
}

QModelIndex TModeleArbre::parent(const QModelIndex& aIndex) const {
  const TreeNode* noeud = Noeud(aIndex);
  return noeud ? Index(noeud->Parent()) : QModelIndex();
}

int TModeleArbre::rowCount(const QModelIndex& aParent) const {
  if (aParent.isValid() && aParent.column() != 0) return 0;
  const TreeNode* parent = Noeud(aParent);
  return static_cast<int>(parent ? parent->Count() : FArbre.Count());
}

int TModeleArbre::columnCount(const QModelIndex&) const { return 1; }

QVariant TModeleArbre::data(const QModelIndex& aIndex, int aRole) const {
  const TreeNode* noeud = Noeud(aIndex);
  if (!noeud) return {};
  switch (aRole) {
    case Qt::DisplayRole:
      // Markup is stripped for Qt's own uses of the text, such as the base size hint; the delegate
      // gets the raw form through kRoleTexteBrut.
      return QString::fromStdString(FArbre.IsHtml() ? StripMarkup(noeud->Text()) : noeud->Text());
    case kRoleTexteBrut: return QString::fromStdString(noeud->Text());
    case Qt::CheckStateRole:
      // No value rather than Unchecked: any state returned here would make Qt reserve and show a
      // check box.
      if (noeud->Check() == CheckState::None) return {};
      return EtatQt(noeud->Check());
    case Qt::DecorationRole: {
      // With SelectedIndex 3 and ImageIndex 1, the node shows picture 3 while selected and 1
      // otherwise; with SelectedIndex -1 it keeps picture 1.
      const int image = FArbre.Selected() == noeud && noeud->SelectedIndex >= 0 ? noeud->SelectedIndex : noeud->ImageIndex;
      QPixmap pixmap = Image(image);
      if (pixmap.isNull()) return {};
      return pixmap;
    }
    default: return {};
  }
}

bool TModeleArbre::setData(const QModelIndex& aIndex, const QVariant& aValeur, int aRole) {
  TreeNode* noeud = Noeud(aIndex);
  // Only the state of an existing check box can be changed; a node without one can't gain it here.
  if (!noeud || aRole != Qt::CheckStateRole || noeud->Check() == CheckState::None) return false;
  const auto etat = static_cast<Qt::CheckState>(aValeur.toInt());
  const CheckState nouveau = etat == Qt::Checked           ? CheckState::Checked
                             : etat == Qt::PartiallyChecked ? CheckState::Grayed
                                                            : CheckState::Unchecked;
  // Any OnChange raised by SetCheck is muted, so the view learns of the change through dataChanged
  // alone, for this one index.
  EcrireDepuisVue([&] { noeud->SetCheck(nouveau); });
  emit dataChanged(aIndex, aIndex, {Qt::CheckStateRole});
  return true;
}

Qt::ItemFlags TModeleArbre::flags(const QModelIndex& aIndex) const {
  const TreeNode* noeud = Noeud(aIndex);
  if (!noeud) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Without this flag the base delegate ignores clicks on the check box.
  if (noeud->Check() != CheckState::None) f |= Qt::ItemIsUserCheckable;
  return f;
}

// ---------------------------------------------------------------------------------------------
// Painting

TDelegueArbre::TDelegueArbre(TModeleArbre& aModele, QObject* aParent) : QStyledItemDelegate(aParent), FModele(aModele) {}

// The part of the row to the right of the check box. Painting, sizing and hit testing all start
// from it, so they agree on where the content begins. QRect's right() is the last pixel inside,
// hence the 1: a box whose right() is 18 puts the content at 18 + 1 + 2 = 21.
QRect TDelegueArbre::ZoneContenu(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
  QStyleOptionViewItem option = aOption;
  initStyleOption(&option, aIndex);
  QRect zone = option.rect;
  if (option.features & QStyleOptionViewItem::HasCheckIndicator) {
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect coche = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, widget);
    zone.setLeft(coche.right() + 1 + kEcart);
  } else {
    zone.setLeft(zone.left() + kEcart);
  }
  return zone;
}

// Places the segments from left to right on a single line. Skipped segments get no Place, so
// positions in the result differ from those in the text: callers must go through Place::segment to
// find the segment, in a list parsed from the same raw text.
std::vector<TDelegueArbre::Place> TDelegueArbre::Disposer(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex,
                                                           QRect aZone) const {
  std::vector<Place> places;
  const std::vector<SegmentHtml> segments = LireTexteHtml(aIndex.data(kRoleTexteBrut).toString());
  int x = aZone.left();
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const SegmentHtml& s = segments[i];
    QRect r;
    if (s.genre == SegmentHtml::Genre::Image) {
      const QPixmap image = FModele.Image(s.image);
      if (image.isNull()) continue;  // an unknown index shows no picture
      const QSize taille = image.deviceIndependentSize().toSize();
      // Centred vertically: a picture 16 pixels high in a row of 20 starts 2 pixels below the top.
      r = QRect(x, aZone.top() + (aZone.height() - taille.height()) / 2, taille.width(), taille.height());
    } else if (s.genre == SegmentHtml::Genre::Texte) {
      QFont police = aOption.font;
      police.setBold(s.gras);
      police.setItalic(s.italique);
      police.setUnderline(s.souligne || !s.lien.isEmpty());
      // Measured with the same bold, italic and underline that paint() sets, otherwise the drawn
      // text would not fit its rectangle.
      r = QRect(x, aZone.top(), QFontMetrics(police).horizontalAdvance(s.texte), aZone.height());
    } else {
      continue;  // one line per node: a line break shows as nothing
    }
    places.push_back({r, static_cast<int>(i)});
    // A segment at x 10 with width 30 has right() 39, so the next starts at 40.
    x = r.right() + 1;
  }
  return places;
}

// Draws the row itself instead of calling the base class, because the gradient, border and text
// colours come from the tree's style, with the palette as fallback. The order counts: the
// selection fill must come first, since it would cover the check box and the text.
void TDelegueArbre::paint(QPainter* aPeintre, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
  Proteger([&] {
    QStyleOptionViewItem option = aOption;
    initStyleOption(&option, aIndex);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const TreeStyle& look = FModele.Arbre().Style();
    const bool choisi = option.state & QStyle::State_Selected;

    aPeintre->save();
    if (choisi) {
      const QColor debut = look.SelectionGradientStart ? CouleurQt(*look.SelectionGradientStart)
                                                       : option.palette.color(QPalette::Highlight);
      QColor fin = look.SelectionGradientEnd ? CouleurQt(*look.SelectionGradientEnd) : debut;
      // A start colour without an end colour fades to transparent. With neither, both ends are the
      // palette's highlight and the fill is uniform.
      if (look.SelectionGradientStart && !look.SelectionGradientEnd) fin.setAlpha(0);
      QLinearGradient degrade(option.rect.topLeft(), option.rect.topRight());
      degrade.setColorAt(0, debut);
      degrade.setColorAt(1, fin);
      aPeintre->fillRect(option.rect, degrade);
      if (look.SelectionBorder) {
        aPeintre->setPen(CouleurQt(*look.SelectionBorder));
        // A one-pixel pen draws one pixel beyond the rectangle's width and height; the adjustment
        // keeps the border inside the row.
        aPeintre->drawRect(option.rect.adjusted(0, 0, -1, -1));
      }
    }
    if (option.features & QStyleOptionViewItem::HasCheckIndicator) {
      QStyleOptionViewItem coche = option;
      // The place of the box is computed from the whole row's option; only the copy is narrowed to
      // it, since drawPrimitive fills the rectangle it receives.
      coche.rect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, widget);
      coche.state &= ~QStyle::State_HasFocus;
      coche.state |= option.checkState == Qt::Checked          ? QStyle::State_On
                     : option.checkState == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                                  : QStyle::State_Off;
      style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &coche, aPeintre, widget);
    }
    QColor texte = choisi ? (look.SelectedText ? CouleurQt(*look.SelectedText) : option.palette.color(QPalette::HighlightedText))
                          : (look.Text ? CouleurQt(*look.Text) : option.palette.color(QPalette::Text));
    QRect zone = ZoneContenu(aOption, aIndex);
    // A plain tree draws the node's picture before its text. In a markup tree pictures come only
    // from image segments, so the node's own picture is not drawn.
    if (!FModele.Arbre().IsHtml()) {
      const QPixmap image = aIndex.data(Qt::DecorationRole).value<QPixmap>();
      if (!image.isNull()) {
        const QSize taille = image.deviceIndependentSize().toSize();
        aPeintre->drawPixmap(zone.left(), zone.top() + (zone.height() - taille.height()) / 2, image);
        // Content starting at 21 with a picture 16 wide puts the text at 21 + 16 + 2 = 39.
        zone.setLeft(zone.left() + taille.width() + kEcart);
      }
      aPeintre->setPen(texte);
      aPeintre->setFont(option.font);
      aPeintre->drawText(zone, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, option.text);
    } else {
      const std::vector<SegmentHtml> segments = LireTexteHtml(aIndex.data(kRoleTexteBrut).toString());
      for (const Place& place : Disposer(option, aIndex, zone)) {
        const SegmentHtml& s = segments[static_cast<std::size_t>(place.segment)];
        if (s.genre == SegmentHtml::Genre::Image) {
          aPeintre->drawPixmap(place.rect.topLeft(), FModele.Image(s.image));
          continue;
        }
        QFont police = option.font;
        police.setBold(s.gras);
        police.setItalic(s.italique);
        police.setUnderline(s.souligne || !s.lien.isEmpty());
        aPeintre->setFont(police);
        // On a selected row the selection's text colour overrides both the segment's colour and
        // the link blue, to stay legible on the fill. Elsewhere a segment's own colour wins over
        // blue, even for a link.
        aPeintre->setPen(s.couleur.isValid() && !choisi ? s.couleur : (!s.lien.isEmpty() && !choisi ? QColor(Qt::blue) : texte));
        aPeintre->drawText(place.rect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, s.texte);
      }
    }
    aPeintre->restore();
  });
}

QSize TDelegueArbre::sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
  QSize taille = QStyledItemDelegate::sizeHint(aOption, aIndex);
  if (FModele.Arbre().IsHtml()) {
    QStyleOptionViewItem option = aOption;
    initStyleOption(&option, aIndex);
    QRect zone = ZoneContenu(aOption, aIndex);
    int droite = zone.left(), hauteur = taille.height();
    // Disposer uses only the left, top and height of the zone, so the width passed is merely a
    // large number and nothing is cut off.
    for (const Place& p : Disposer(option, aIndex, QRect(zone.left(), 0, 1 << 20, taille.height()))) {
      droite = std::max(droite, p.rect.right() + 1);
      // Text rectangles have the base height, so a row with text grows by 2 pixels, from 18 to 20
      // for instance; a picture 24 high makes it 26.
      hauteur = std::max(hauteur, p.rect.height() + 2);
    }
    // droite is an absolute position, so the row's left edge is taken off: a row at 20 whose
    // content ends at 120 is 102 wide.
    taille = QSize(droite - option.rect.left() + kEcart, hauteur);
  }
  return taille;
}

bool TDelegueArbre::editorEvent(QEvent* aEvent, QAbstractItemModel* aModele, const QStyleOptionViewItem& aOption,
                                const QModelIndex& aIndex) {
  // The rectangles are computed again with the layout used by paint(), so the clickable area
  // matches the drawn link. Events that hit no link go on to the base class, which toggles check
  // boxes.
  if (aEvent->type() == QEvent::MouseButtonRelease && FModele.Arbre().IsHtml() && OnLien) {
    const auto* souris = static_cast<QMouseEvent*>(aEvent);
    QStyleOptionViewItem option = aOption;
    initStyleOption(&option, aIndex);
    const std::vector<SegmentHtml> segments = LireTexteHtml(aIndex.data(kRoleTexteBrut).toString());
    for (const Place& place : Disposer(option, aIndex, ZoneContenu(aOption, aIndex))) {
      const SegmentHtml& s = segments[static_cast<std::size_t>(place.segment)];
      if (!s.lien.isEmpty() && place.rect.contains(souris->position().toPoint())) {
        if (TreeNode* noeud = FModele.Noeud(aIndex)) {
          Proteger([&] { OnLien(*noeud, s.lien.toStdString()); });
          // Reached even when OnLien threw, since Proteger has already shown the exception; the
          // click counts as handled.
          return true;
        }
      }
    }
  }
  return QStyledItemDelegate::editorEvent(aEvent, aModele, aOption, aIndex);
}

// ---------------------------------------------------------------------------------------------
// Tree view

TVueArbre::TVueArbre(TreeView& aArbre, QWidget* aParent)
    : QTreeView(aParent), FModele(new TModeleArbre(aArbre, this)), FDelegue(new TDelegueArbre(*FModele, this)) {
  setObjectName(QString::fromStdString(aArbre.Name()));
  setHeaderHidden(true);
  // Qt then takes one row's height for the whole tree instead of measuring each node.
  setUniformRowHeights(true);
  // setModel creates a new selection model, so the connection to currentChanged below must come
  // after it.
  setModel(FModele);
  // A view doesn't own its delegate; this one is freed as a child of the view, like the model.
  setItemDelegate(FDelegue);
  setSelectionMode(QAbstractItemView::SingleSelection);
  FModele->ApresReinitialisation = [this] {
    AppliquerEtat();
    AppliquerStyle();
  };
  connect(this, &QTreeView::expanded, this, Protege([this](const QModelIndex& i) {
            // The test on Expanded() stops echoes: when AppliquerEtat opens a row from the
            // engine's state, the slot finds nothing to write.
            if (TreeNode* n = FModele->Noeud(i); n && !n->Expanded()) FModele->EcrireDepuisVue([n] { n->Expand(); });
          }));
  connect(this, &QTreeView::collapsed, this, Protege([this](const QModelIndex& i) {
            if (TreeNode* n = FModele->Noeud(i); n && n->Expanded()) FModele->EcrireDepuisVue([n] { n->Collapse(); });
          }));
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          Protege([this](const QModelIndex& courant, const QModelIndex&) {
            TreeNode* n = FModele->Noeud(courant);
            // An invalid current index gives null, so losing the current row passes null to
            // Select.
            if (n != FModele->Arbre().Selected()) FModele->EcrireDepuisVue([this, n] { FModele->Arbre().Select(n); });
          }));
  // No reset has happened yet, so the first state is applied by hand.
  AppliquerEtat();
  AppliquerStyle();
}

// Carries the engine's expansion and selection over to the view. A reset leaves the rows
// collapsed, so only expansions are applied. The walk doesn't go below a collapsed node: an
// expanded node under a collapsed one is not opened here.
void TVueArbre::AppliquerEtat() {
  FModele->EcrireDepuisVue([this] {
    TreeView& arbre = FModele->Arbre();
    std::vector<const TreeNode*> pile;
    for (std::size_t i = 0; i < arbre.Count(); ++i) pile.push_back(arbre.TopItem(i));
    while (!pile.empty()) {
      const TreeNode* n = pile.back();
      pile.pop_back();
      if (!n->HasChildren() || !n->Expanded()) continue;
      setExpanded(FModele->Index(n), true);
      for (std::size_t i = 0; i < n->Count(); ++i) pile.push_back(n->Item(i));
    }
    const QModelIndex choisi = FModele->Index(arbre.Selected());
    if (choisi.isValid()) selectionModel()->setCurrentIndex(choisi, QItemSelectionModel::ClearAndSelect);
    else selectionModel()->clearSelection();
  });
}

// Also called after each reset, which is when a border changed in the engine's style reaches the
// view.
void TVueArbre::AppliquerStyle() {
  setFrameShape(FModele->Arbre().Style().Border == TreeStyle::BorderStyle::Single ? QFrame::Box : QFrame::NoFrame);
}

// ---------------------------------------------------------------------------------------------
// Combo box

TModeleCombo::TModeleCombo(ComboBoxModel& aListe, QObject* aParent) : QAbstractListModel(aParent), FListe(aListe) {
  FOnChangePrecedent = Chainer(FListe.OnChange, [this] {
    if (FEcriture > 0) return;
    // QComboBox may move its current index while its model resets. The flag lets the slot in
    // LierCombo recognise such changes, which would otherwise overwrite the engine's ItemIndex.
    FEnReinitialisation = true;
    beginResetModel();
    // Nothing needs rebuilding between the two calls, as the rows are read straight from FListe.
    endResetModel();
    ++FReinitialisations;
    if (ApresReinitialisation) ApresReinitialisation();
    // Lowered only after the callback, so that restoring the index isn't written back either.
    FEnReinitialisation = false;
  });
}

TModeleCombo::~TModeleCombo() { FListe.OnChange = FOnChangePrecedent; }

void TModeleCombo::EcrireDepuisVue(const std::function<void()>& aAction) {
  ++FEcriture;
  try {
    aAction();
  } catch (...) {
    --FEcriture;
    throw;
  }
  --FEcriture;
}

int TModeleCombo::rowCount(const QModelIndex& aParent) const {
  return aParent.isValid() ? 0 : static_cast<int>(FListe.Count());
}

QVariant TModeleCombo::data(const QModelIndex& aIndex, int aRole) const {
  // A row beyond the list's present end gives no value instead of reaching into Items().
  if (!aIndex.isValid() || aRole != Qt::DisplayRole || static_cast<std::size_t>(aIndex.row()) >= FListe.Count()) return {};
  return QString::fromStdString(FListe.Items()[static_cast<std::size_t>(aIndex.row())].Text);
}

// The model is a child of the combo and is destroyed with it; the returned pointer is not the
// caller's to delete.
TModeleCombo* LierCombo(QComboBox& aCombo, ComboBoxModel& aListe) {
  auto* modele = new TModeleCombo(aListe, &aCombo);
  aCombo.setModel(modele);
  // setModel may select a row by itself, so the engine's index is applied right after it. Both
  // calls precede the connection below, so neither writes to the engine.
  aCombo.setCurrentIndex(aListe.ItemIndex());
  QComboBox* combo = &aCombo;
  modele->ApresReinitialisation = [combo, modele] {
    if (combo->currentIndex() != modele->Liste().ItemIndex()) combo->setCurrentIndex(modele->Liste().ItemIndex());
  };
  QObject::connect(combo, &QComboBox::currentIndexChanged, combo, Protege([modele](int aIndex) {
                     // Only a choice made outside a reset and different from the engine's index is
                     // written, which keeps the two sides from answering each other.
                     if (!modele->IsEnReinitialisation() && modele->Liste().ItemIndex() != aIndex)
                       modele->EcrireDepuisVue([modele, aIndex] { modele->Liste().SetItemIndex(aIndex); });
                   }));
  return modele;
}

}  // namespace vantelo::fenetres
