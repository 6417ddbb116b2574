// The drawing helpers of the windows.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>

#include "core/windows/Dessin.h"
#include "core/windows/tests/Outils.h"

namespace vantelo::fenetres::tests {
namespace {

// Paints into small images through the drawing helpers and samples pixels to see which colour
// reached which area, then checks which widgets ReduireControle shrinks. Each painter works in an
// inner block, so it has ended before the pixels are read.
TEST(Dessin, ListItemsAlternateTheirBackgroundUnlessSelected) {
  QImage image(100, 80, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPalette palette;
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
  {
    QPainter p(&image);
    // Rows are 20 pixels high, so samples at y = 1, 21, 41 and 61 fall in rows 0 to 3.
    for (int i = 0; i < 4; ++i)
      DessinerElementListe(p, QString("Élément %1").arg(i), i, QRect(0, i * 20, 100, 20), -1, nullptr, i == 3, palette);
  }
  EXPECT_EQ(image.pixelColor(99, 1), kCouleurElementPair);  // index 0: even
  EXPECT_EQ(image.pixelColor(99, 21), QColor(Qt::white));   // index 1: odd
  EXPECT_EQ(image.pixelColor(99, 41), kCouleurElementPair);
  EXPECT_EQ(image.pixelColor(99, 61), QColor(0, 0, 128));  // selected
  image.save(QString(VANTELO_DOSSIER_CAPTURES) + "/liste_alternee.png");
}

TEST(Dessin, FillCoversTheClipRectangleOnly) {
  QImage image(50, 50, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter p(&image);
    // The clip covers pixels 10 to 29 both ways: 15 is inside, 5 and 35 are outside.
    p.setClipRect(10, 10, 20, 20);
    RemplirCouleur(p, ColorFromRGB(255, 0, 0));
  }
  EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(35, 35), QColor(Qt::black));
}

TEST(Dessin, OnlyLaidOutControlsCollapse) {
  QWidget parent;
  auto* rangee = new QHBoxLayout(&parent);
  auto* panneau = new QLabel("panneau");
  rangee->addWidget(panneau);
  // This label has a parent but was not added to its layout, so it keeps its width of 80.
  auto* libre = new QLabel("libre", &parent);
  libre->setGeometry(0, 0, 80, 20);
  ReduireControle(panneau);
  ReduireControle(libre);
  ReduireControle(nullptr);
  EXPECT_EQ(panneau->width(), 0);
  EXPECT_EQ(panneau->maximumWidth(), 0);
  EXPECT_EQ(libre->width(), 80);
}

}  // namespace
}  // namespace vantelo::fenetres::tests
