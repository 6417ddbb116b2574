/*
 * Stateless helpers that draw on a painter the caller supplies, plus one that collapses a widget.
 * The list painter saves the painter's state on entry and restores it at the end, so the pen it
 * sets for one item does not reach the next. The collapse changes a widget only when its parent's
 * layout manages it.
 */
#include "core/windows/Dessin.h"

#include <QLayout>

#include "core/windows/RenduArbre.h"

namespace vantelo::fenetres {

void DessinerElementListe(QPainter& aCanvas, const QString& aTexte, int aIndex, const QRect& aRect, int aIndexImage,
                          const std::vector<QPixmap>* aImages, bool aIsSelectionne, const QPalette& aPalette) {
  aCanvas.save();
  const QColor fond = aIsSelectionne     ? aPalette.color(QPalette::Highlight)
                      : aIndex % 2 != 0 ? aPalette.color(QPalette::Base)
                                        : kCouleurElementPair;
  aCanvas.fillRect(aRect, fond);
  aCanvas.setPen(aPalette.color(aIsSelectionne ? QPalette::HighlightedText : QPalette::Text));
  // The layout depends on whether a list was passed, not on whether it holds a picture: with an
  // empty list the text is still centred vertically, 2 pixels from the left.
  if (aImages) {
    int x = aRect.left() + 2;
    if (aIndexImage >= 0 && static_cast<std::size_t>(aIndexImage) < aImages->size()) {
      const QPixmap& image = (*aImages)[static_cast<std::size_t>(aIndexImage)];
      const QSize taille = image.deviceIndependentSize().toSize();
      aCanvas.drawPixmap(x, aRect.top() + (aRect.height() - taille.height()) / 2, image);
      x += taille.width() + 6;
    }
    // QRect::right() is left + width - 1, hence the + 1. For an item 100 wide at 0 with a 16-pixel
    // picture, x is 2 + 16 + 6 = 24 and the text gets 99 - 24 + 1 = 76 pixels.
    aCanvas.drawText(QRect(x, aRect.top(), aRect.right() - x + 1, aRect.height()), Qt::AlignVCenter | Qt::TextSingleLine,
                     aTexte);
  } else {
    aCanvas.drawText(aRect.adjusted(2, 0, 0, 0), Qt::AlignTop | Qt::AlignLeft | Qt::TextSingleLine, aTexte);
  }
  aCanvas.restore();
}

void RemplirCouleur(QPainter& aCanvas, TColor aCouleur) {
  QRect zone = aCanvas.hasClipping() ? aCanvas.clipBoundingRect().toAlignedRect()
                                     : QRect(0, 0, aCanvas.device()->width(), aCanvas.device()->height());
  aCanvas.fillRect(zone, CouleurQt(aCouleur));
}

void ReduireControle(QWidget* aControle) {
  if (!aControle || !aControle->parentWidget() || !aControle->parentWidget()->layout()) return;
  if (aControle->parentWidget()->layout()->indexOf(aControle) < 0) return;
  aControle->setMaximumWidth(0);
  aControle->setMinimumWidth(0);
  aControle->resize(0, aControle->height());
}

}  // namespace vantelo::fenetres
