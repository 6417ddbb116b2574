#pragma once
// Drawing helpers shared by the windows: list items in alternating colours, filling a canvas,
// collapsing a side panel.

#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

#include "core/Couleur.h"

namespace vantelo::fenetres {

// The background of even items of owner-drawn lists (light green-yellow).
inline const QColor kCouleurElementPair{221, 232, 167};

// Draws item aIndex of an owner-drawn list in aRect: unless selected, odd items on the window
// colour and even ones on light green-yellow; with an image list, picture aIndexImage 2 pixels
// from the left, centred vertically, and the text 6 pixels after it; without one, the text 2
// pixels from the left, at the top. An unknown picture index draws no picture.
void DessinerElementListe(QPainter& aCanvas, const QString& aTexte, int aIndex, const QRect& aRect, int aIndexImage,
                          const std::vector<QPixmap>* aImages, bool aIsSelectionne, const QPalette& aPalette);

// Fills the painter's clip rectangle (its whole device when it has none) with aCouleur.
void RemplirCouleur(QPainter& aCanvas, TColor aCouleur);

// Collapses a control laid out by its parent's layout (the aligned controls): its width becomes
// 0. A control placed by hand, or none, is left alone.
void ReduireControle(QWidget* aControle);

}  // namespace vantelo::fenetres
