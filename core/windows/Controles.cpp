/*
 * Implements Qt widgets that paint themselves from their own settings: a label with ellipsis, a
 * bevelled panel, a list box that tells wheel scrolling from other scrolling, and a scrolling area
 * with a wallpaper. For the scrolling area, a change in the wallpaper calls OnChange, which asks
 * the inner surface to repaint. The surface hands its painter back to the scroller, which draws
 * the wallpaper first and then calls OnPaint on top. Painting and the list box's handlers run
 * through Proteger or Protege.
 */
#include "core/windows/Controles.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "core/Exception.h"
#include "core/windows/Protection.h"

namespace vantelo::fenetres {

// Shortens a wrapped text from its end until it fits the height, a word at a time while blanks
// remain, then a character at a time: "Bonjour le monde" becomes "Bonjour le...", "Bonjour...",
// then "Bonjou...". The wrapping width is reduced by the width of the dots and kept at 1 or more.
QString TronquerTexteLabel(const QString& aTexte, const QFont& aPolice, int aLargeur, int aHauteur) {
  const QFontMetrics mesure(aPolice);
  const int largeur = std::max(1, aLargeur - mesure.horizontalAdvance("..."));
  auto hauteurDe = [&](const QString& t) {
    return mesure.boundingRect(QRect(0, 0, largeur, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, t).height();
  };
  QString texte = aTexte;
  // The first pass measures the text without dots, so a text that fits comes back unchanged.
  QString candidat = texte;
  while (!texte.isEmpty()) {
    const int h = hauteurDe(candidat);
    // A single line is accepted even when it is taller than the label; otherwise a very low label
    // would lose its whole text.
    if (h <= aHauteur || h <= mesure.height()) break;
    // A blank at position 0 does not count: cutting there would leave nothing, so the last
    // character goes instead.
    const qsizetype blanc = std::max(texte.lastIndexOf(' '), texte.lastIndexOf('\t'));
    if (blanc > 0) {
      texte = texte.left(blanc);
    } else {
      texte.chop(1);
      // A character outside the basic plane takes two units; once its second half is cut, the
      // first must go too.
      if (!texte.isEmpty() && texte.back().isHighSurrogate()) texte.chop(1);
    }
    candidat = texte + "...";
  }
  return texte.isEmpty() ? QString() : candidat;
}

// ---------------------------------------------------------------------------------------------

TzrLabel::TzrLabel(QWidget* aParent) : QWidget(aParent) {}

void TzrLabel::SetCaption(const QString& aCaption) {
  FCaption = aCaption;
  // The size is settled before the repaint is requested; update is still needed because a new
  // caption of the same size causes no resize.
  Ajuster();
  update();
}

void TzrLabel::Ajuster() {
  if (!AutoSize) return;
  const QFontMetrics mesure(font());
  // An empty label keeps the height of a line.
  const QString texte = FCaption.isEmpty() ? QString(" ") : FCaption;
  // The huge bounds keep the measure from being limited. With WordWrap the current width is kept
  // and only the height follows the text.
  const QRect r = WordWrap ? mesure.boundingRect(QRect(0, 0, width(), 1 << 20), Qt::TextWordWrap, texte)
                           : mesure.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextSingleLine, texte);
  resize(WordWrap ? width() : r.width() + 1, r.height());
}

QString TzrLabel::TexteAffiche() const {
  if (FCaption.isEmpty()) return {};
  // With AutoSize the label follows its text, so nothing is cut.
  if (EllipsisPosition == TEllipsisPosition::epNone || AutoSize) return FCaption;
  const QFontMetrics mesure(font());
  if (WordWrap && (EllipsisPosition == TEllipsisPosition::epEndEllipsis ||
                   EllipsisPosition == TEllipsisPosition::epWordEllipsis))
    return TronquerTexteLabel(FCaption, font(), width(), height());
  // Qt shortens a single line only, which is why wrapped end and word ellipses were handled above.
  // A path loses its middle, so that both ends stay readable.
  return mesure.elidedText(FCaption, EllipsisPosition == TEllipsisPosition::epPathEllipsis ? Qt::ElideMiddle : Qt::ElideRight,
                           width());
}

void TzrLabel::paintEvent(QPaintEvent*) {
  Proteger([this] {
    QPainter p(this);
    if (Color.isValid()) p.fillRect(rect(), Color);
    const QString texte = TexteAffiche();
    if (texte.isEmpty()) return;
    // Alignment is combined directly with Qt's text flags, so its values must be Qt alignment
    // bits.
    const int drapeaux = static_cast<int>(Alignment) | (WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    p.setFont(font());
    if (!isEnabled()) {
      // Embossed: highlight one pixel right and down, then the shadow in place.
      p.setPen(palette().color(QPalette::Light));
      p.drawText(rect().translated(1, 1), drapeaux, texte);
      p.setPen(palette().color(QPalette::Dark));
      p.drawText(rect(), drapeaux, texte);
      return;
    }
    p.setPen(FontColor);
    p.drawText(rect(), drapeaux, texte);
  });
}

// ---------------------------------------------------------------------------------------------

TzrPanel::TzrPanel(QWidget* aParent) : QWidget(aParent) {}

namespace {

// Draws nested one-pixel rings and shrinks r by each, so the caller gets back the area still free:
// 100 by 40 with a thickness of 2 leaves 96 by 36. It stops early when nothing is left. The second
// colour is drawn last and owns the two shared corners.
void Cadre3D(QPainter& p, QRect& r, const QColor& haut, const QColor& bas, int epaisseur) {
  for (int i = 0; i < epaisseur && r.width() > 0 && r.height() > 0; ++i) {
    p.setPen(haut);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bas);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
  }
}

}  // namespace

void TzrPanel::paintEvent(QPaintEvent*) {
  Proteger([this] {
    QPainter p(this);
    // This rectangle shrinks through each frame in turn, from the outside in. With bevels of 1 and
    // a border of 3, each side loses 5 pixels before the fill and the caption.
    QRect r = rect();
    const QColor haut = palette().color(QPalette::Light);
    const QColor bas = palette().color(QPalette::Dark);
    if (BevelOuter != TBevelCut::bvNone) {
      // A lowered bevel is the raised one with its light and dark sides swapped.
      if (BevelOuter == TBevelCut::bvLowered) Cadre3D(p, r, bas, haut, BevelWidth);
      else Cadre3D(p, r, haut, bas, BevelWidth);
    }
    Cadre3D(p, r, Color, Color, BorderWidth);
    if (BevelInner != TBevelCut::bvNone) {
      if (BevelInner == TBevelCut::bvLowered) Cadre3D(p, r, bas, haut, BevelWidth);
      else Cadre3D(p, r, haut, bas, BevelWidth);
    }
    // The panel's own colour, whatever the style says.
    p.fillRect(r, Color);
    if (ShowCaption && !Caption.isEmpty()) {
      p.setPen(palette().color(QPalette::WindowText));
      p.drawText(r, static_cast<int>(Alignment) | Qt::TextSingleLine | Qt::TextExpandTabs, Caption);
    }
  });
}

// ---------------------------------------------------------------------------------------------

TzrScrollListBox::TzrScrollListBox(QWidget* aParent) : QListWidget(aParent) {
  // The bar's value also changes during a wheel turn; the flag keeps that case out, since it is
  // reported through OnMouseWheel.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, Protege([this] {
            if (!FMolette && OnVerticalScroll) OnVerticalScroll(*this);
          }));
}

void TzrScrollListBox::wheelEvent(QWheelEvent* aEvent) {
  // The base class moves the bar during this call, so the flag must surround it. It is lowered
  // before the handler runs, so a scroll made by the handler itself is reported as an ordinary
  // one. The handler is called even when the list could not move.
  FMolette = true;
  QListWidget::wheelEvent(aEvent);
  FMolette = false;
  if (OnMouseWheel) Proteger([this] { OnMouseWheel(*this); });
}

// ---------------------------------------------------------------------------------------------

void TPanelWallpaper::SetBitmap(const QPixmap& aBitmap) {
  FBitmap = aBitmap;
  if (OnChange) OnChange();
}

void TPanelWallpaper::SetStyle(TPanelWallpaperStyle aStyle) {
  if (aStyle == FStyle) return;
  FStyle = aStyle;
  if (OnChange) OnChange();
}

void TPanelWallpaper::Assign(const TPersistant& aSource) {
  const auto* source = dynamic_cast<const TPanelWallpaper*>(&aSource);
  if (!source) throw Exception("Cannot assign a " + aSource.ClassName() + " to a " + ClassName());
  // A source of another type is refused before any field changes.
  FBitmap = source->FBitmap;
  FStyle = source->FStyle;
  // The fields are copied directly so that listeners hear one change rather than two. OnChange is
  // not copied: the target keeps its own.
  if (OnChange) OnChange();
}

void TPanelWallpaper::Paint(QPainter& aCanvas, const QRect& aRect, const QColor& aCouleur) const {
  // Clips each strip to the area and drops empty or inverted ones, so the cases below can pass
  // margins without checking that they exist.
  auto remplir = [&](const QRect& r) {
    const QRect c = r.intersected(aRect);
    if (c.isValid() && !c.isEmpty()) aCanvas.fillRect(c, aCouleur);
  };
  // A bitmap with a zero side is empty.
  const int bw = FBitmap.width(), bh = FBitmap.height();
  if (FBitmap.isNull() || bw <= 0 || bh <= 0) {
    remplir(aRect);
    return;
  }
  switch (FStyle) {
    case TPanelWallpaperStyle::wpNone: {
      const QRect image(aRect.topLeft(), QSize(bw, bh));
      aCanvas.drawPixmap(image.topLeft(), FBitmap, QRect(0, 0, std::min(bw, aRect.width()), std::min(bh, aRect.height())));
      // QRect's right and bottom are inclusive, hence the +1: an image 100 wide starting at 0 ends
      // at 99 and the strip starts at 100.
      remplir(QRect(QPoint(image.right() + 1, aRect.top()), QPoint(aRect.right(), image.bottom())));
      remplir(QRect(QPoint(aRect.left(), image.bottom() + 1), aRect.bottomRight()));
      break;
    }
    case TPanelWallpaperStyle::wpCenter: {
      // Each axis is handled separately. In an area 200 wide, a bitmap of 300 is cropped to its
      // middle from sx = 50, while one of 100 is placed 50 pixels in.
      int sx = 0, sy = 0, x = aRect.left(), y = aRect.top();
      int w = bw, h = bh;
      if (aRect.width() < bw) {
        sx = (bw - aRect.width()) / 2;
        w = aRect.width();
      } else {
        x = aRect.left() + (aRect.width() - bw) / 2;
      }
      if (aRect.height() < bh) {
        sy = (bh - aRect.height()) / 2;
        h = aRect.height();
      } else {
        y = aRect.top() + (aRect.height() - bh) / 2;
      }
      const QRect image(x, y, w, h);
      aCanvas.drawPixmap(image.topLeft(), FBitmap, QRect(sx, sy, w, h));
      // The top and bottom strips take the full width and the side strips only the image's height,
      // so they do not overlap.
      remplir(QRect(QPoint(aRect.left(), aRect.top()), QPoint(aRect.right(), image.top() - 1)));
      remplir(QRect(QPoint(aRect.left(), image.top()), QPoint(image.left() - 1, image.bottom())));
      remplir(QRect(QPoint(image.right() + 1, image.top()), QPoint(aRect.right(), image.bottom())));
      remplir(QRect(QPoint(aRect.left(), image.bottom() + 1), aRect.bottomRight()));
      break;
    }
    case TPanelWallpaperStyle::wpStretch: aCanvas.drawPixmap(aRect, FBitmap); break;
    case TPanelWallpaperStyle::wpTile: {
      aCanvas.save();
      // The last tiles may overhang: in 250 pixels, tiles of 100 start at 0, 100 and 200.
      // Intersecting keeps any clip already set on the painter.
      aCanvas.setClipRect(aRect, Qt::IntersectClip);
      // The steps are at least 1 because empty bitmaps returned earlier; a zero step would never
      // end.
      for (int y = aRect.top(); y <= aRect.bottom(); y += bh)
        for (int x = aRect.left(); x <= aRect.right(); x += bw) aCanvas.drawPixmap(x, y, FBitmap);
      aCanvas.restore();
      break;
    }
  }
}

// ---------------------------------------------------------------------------------------------

class TSurfaceScroller : public QWidget {
 public:
  explicit TSurfaceScroller(TAdvancedScroller& aScroller) : FScroller(aScroller) {}

 protected:
  // The surface draws nothing itself. The scroll area owns it through setWidget, so the reference
  // stays valid while it paints.
  void paintEvent(QPaintEvent*) override {
    Proteger([this] {
      QPainter p(this);
      FScroller.PaintScroller(p);
    });
  }

 private:
  TAdvancedScroller& FScroller;
};

TAdvancedScroller::TAdvancedScroller(QWidget* aParent) : QScrollArea(aParent) {
  setWidget(new TSurfaceScroller(*this));
  // The content keeps the size given by SetScrollRanges instead of following the viewport.
  setWidgetResizable(false);
  setFrameShape(QFrame::Box);
  widget()->resize(145, 145);
  resize(145, 145);
  FWallpaper.OnChange = [this] { Repeindre(); };
}

void TAdvancedScroller::Repeindre() { widget()->update(); }

void TAdvancedScroller::SetScrollRanges(int aHorizontal, int aVertical) {
  // The surface is at least as large as the viewport, so it covers the visible area: with a
  // viewport 143 wide, asking for 100 gives 143 and asking for 500 gives 500.
  const QSize etendue(std::max(aHorizontal, viewport()->width()), std::max(aVertical, viewport()->height()));
  if (widget()->size() != etendue) widget()->resize(etendue);
}

int TAdvancedScroller::PositionH() const { return horizontalScrollBar()->value(); }
int TAdvancedScroller::PositionV() const { return verticalScrollBar()->value(); }

void TAdvancedScroller::SetPositions(int aH, int aV) {
  // The bars limit values to their current range, so the ranges must be set before the positions.
  horizontalScrollBar()->setValue(aH);
  verticalScrollBar()->setValue(aV);
}

// Gives the content's rectangle in viewport coordinates. For content 500 wide scrolled by 120, it
// runs from -120 to 379, still 500 pixels. An axis whose bar is hidden keeps the viewport's
// extent.
QRect TAdvancedScroller::GetScrolledRect() const {
  QRect r = viewport()->rect();
  if (horizontalScrollBar()->isVisible()) {
    r.setLeft(-PositionH());
    r.setRight(widget()->width() - PositionH() - 1);
  }
  if (verticalScrollBar()->isVisible()) {
    r.setTop(-PositionV());
    r.setBottom(widget()->height() - PositionV() - 1);
  }
  return r;
}

void TAdvancedScroller::PaintScroller(QPainter& aCanvas) {
  // The client area stretched back to the content's origin: the wallpaper moves with the content.
  const QRect zone(0, 0, viewport()->width() + PositionH(), viewport()->height() + PositionV());
  // The painter belongs to the surface, so (0, 0) is the content's corner and no shift is needed.
  // Joining the full surface size makes centring and stretching refer to the whole content, not
  // just its visible part.
  FWallpaper.Paint(aCanvas, zone.united(QRect(QPoint(0, 0), widget()->size())), Color);
  if (OnPaint) OnPaint(*this, aCanvas);
}

}  // namespace vantelo::fenetres
