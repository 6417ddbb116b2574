// The small custom controls: trimmed labels, panels that keep their colour, list boxes that report
// scrolling, wallpapers and the designer's scroll box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "core/Exception.h"
#include "core/windows/Controles.h"
#include "core/windows/tests/Outils.h"

namespace vantelo::fenetres::tests {
namespace {

// Exercises the controls by setting their properties or sending them events, then reading back
// text, recorded callbacks or single pixels. Widgets are rendered with grab(), while the wallpaper
// paints straight into a QImage. Motif supplies bitmaps in which a pixel's colour tells its
// position, which lets the wallpaper and scroller tests check exactly which part of a bitmap
// landed where. Tests that depend on scroll bars first show the widget and wait for its exposure.
TEST(TzrLabel, AWrappedTextTooLongEndsWithAnEllipsis) {
  QWidget fond;
  fond.resize(260, 80);
  TzrLabel label(&fond);
  label.WordWrap = true;
  label.EllipsisPosition = TEllipsisPosition::epEndEllipsis;
  const QFontMetrics mesure(label.font());
  // The label is exactly one text line high, so a caption that wraps onto a second line has to be
  // cut.
  label.setGeometry(10, 10, 160, mesure.height());
  label.SetCaption("Chiffre d'affaires par région et par mois des trois dernières années complètes");
  const QString texte = label.TexteAffiche();
  EXPECT_TRUE(texte.startsWith("Chiffre")) << texte.toStdString();
  EXPECT_TRUE(texte.endsWith("...")) << texte.toStdString();
  EXPECT_LT(texte.size(), label.Caption().size());
  // The shown text, dots included, must still fit on one line when wrapped in 160 pixels less the
  // width of the dots. The height of 1000 leaves room for extra lines to show up in the measure.
  EXPECT_LE(mesure.boundingRect(QRect(0, 0, 160 - mesure.horizontalAdvance("..."), 1000), Qt::TextWordWrap, texte).height(),
            mesure.height());

  TzrLabel grise(&fond);
  grise.setGeometry(10, 40, 160, 20);
  grise.SetCaption("Désactivé");
  grise.setEnabled(false);
  fond.show();
  Capturer(fond, "zrlabel");

  // One line is never trimmed, however narrow.
  EXPECT_EQ(TronquerTexteLabel("Anticonstitutionnellement", label.font(), 4, 1), "Anticonstitutionnellement");
  // An empty caption gives an empty text, without dots.
  label.SetCaption("");
  EXPECT_EQ(label.TexteAffiche(), QString());
}

TEST(TzrPanel, KeepsItsOwnColour) {
  TzrPanel panneau;
  panneau.resize(120, 60);
  panneau.Color = QColor(84, 96, 110);
  panneau.Caption = "Clients";
  const QImage image = panneau.grab().toImage();
  EXPECT_EQ(image.pixelColor(5, 5), QColor(84, 96, 110));
  EXPECT_NE(image.pixelColor(0, 0), QColor(84, 96, 110));  // the raised bevel
  Capturer(panneau, "zrpanel");
}

TEST(TzrScrollListBox, OneEventPerScrollAfterTheMove) {
  TzrScrollListBox liste;
  // A hundred items are far taller than the 100 pixel list, which gives the scroll bar a range to
  // move in.
  for (int i = 0; i < 100; ++i) liste.addItem(QString("Champ %1").arg(i));
  liste.resize(120, 100);
  liste.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste, kDelaiExposition));
  std::vector<int> defilements, molettes;
  // Both handlers record the bar's value at the moment of the call, which shows whether the move
  // came before the report.
  liste.OnVerticalScroll = [&](TzrScrollListBox& l) { defilements.push_back(l.verticalScrollBar()->value()); };
  liste.OnMouseWheel = [&](TzrScrollListBox& l) { molettes.push_back(l.verticalScrollBar()->value()); };
  liste.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  ASSERT_EQ(defilements.size(), 1u);
  EXPECT_GT(defilements[0], 0);  // already moved when reported
  const QPoint centre = liste.viewport()->rect().center();
  // An angle delta of -120 is one wheel notch towards the user, so the list scrolls further down.
  QWheelEvent molette(centre, liste.viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(liste.viewport(), &molette);
  ASSERT_EQ(molettes.size(), 1u);
  EXPECT_GT(molettes[0], defilements[0]);
  // The wheel has its own event: the bar moved again, yet the count of vertical scroll events
  // stays at 1.
  EXPECT_EQ(defilements.size(), 1u);
  Capturer(liste, "zrscrolllistbox");
}

// 5 and 7 share no factor with 256, so no two pixels of a bitmap up to 256 by 256 have the same
// colour: (5, 5) gives (25, 35, 100). The constant blue of 100 also keeps them apart from the
// test's fill colour.
QPixmap Motif(int aLargeur, int aHauteur) {
  QImage image(aLargeur, aHauteur, QImage::Format_RGB32);
  for (int y = 0; y < aHauteur; ++y)
    for (int x = 0; x < aLargeur; ++x) image.setPixelColor(x, y, QColor((x * 5) % 256, (y * 7) % 256, 100));
  return QPixmap::fromImage(image);
}

TEST(TPanelWallpaper, EachStylePaintsAndFillsItsPart) {
  const QColor fond(1, 2, 3);
  // Expected sources follow from a 100 by 80 target. A centred 40 by 30 bitmap starts at (30, 25),
  // so point (35, 30) shows its pixel (5, 5). A centred 200 by 160 one starts at (-50, -40), so
  // (0, 0) shows (50, 40). Tiles repeat by remainder: 99 % 40 = 19 and 79 % 30 = 19.
  struct Cas {
    const char* nom;
    TPanelWallpaperStyle style;
    QSize bitmap;
    QPoint point;
    QPoint source;  // the bitmap's pixel expected there, or (-1, -1) for the fill colour
  } cas[] = {
      {"vide", TPanelWallpaperStyle::wpTile, QSize(0, 10), {50, 40}, {-1, -1}},
      {"none_image", TPanelWallpaperStyle::wpNone, QSize(40, 30), {5, 5}, {5, 5}},
      {"none_droite", TPanelWallpaperStyle::wpNone, QSize(40, 30), {60, 10}, {-1, -1}},
      {"none_dessous", TPanelWallpaperStyle::wpNone, QSize(40, 30), {10, 50}, {-1, -1}},
      {"center_petit", TPanelWallpaperStyle::wpCenter, QSize(40, 30), {35, 30}, {5, 5}},
      {"center_petit_bord", TPanelWallpaperStyle::wpCenter, QSize(40, 30), {5, 5}, {-1, -1}},
      {"center_grand", TPanelWallpaperStyle::wpCenter, QSize(200, 160), {0, 0}, {50, 40}},
      {"center_grand_coin", TPanelWallpaperStyle::wpCenter, QSize(200, 160), {99, 79}, {149, 119}},
      {"tile", TPanelWallpaperStyle::wpTile, QSize(40, 30), {45, 35}, {5, 5}},
      {"tile_bord", TPanelWallpaperStyle::wpTile, QSize(40, 30), {99, 79}, {19, 19}},
  };
  for (const Cas& c : cas) {
    TPanelWallpaper papier;
    const QPixmap bitmap = c.bitmap.isEmpty() ? QPixmap() : Motif(c.bitmap.width(), c.bitmap.height());
    papier.SetBitmap(bitmap);
    papier.SetStyle(c.style);
    QImage image(100, 80, QImage::Format_RGB32);
    // Black is neither the fill colour nor a Motif colour, so a pixel left unpainted fails the
    // comparison.
    image.fill(Qt::black);
    {
      // The inner block ends the painter before the image is read.
      QPainter p(&image);
      papier.Paint(p, QRect(0, 0, 100, 80), fond);
    }
    const QColor attendu = c.source.x() < 0 ? fond : bitmap.toImage().pixelColor(c.source);
    EXPECT_EQ(image.pixelColor(c.point), attendu) << c.nom;
  }
  // Stretched: the bitmap covers everything, nothing is filled.
  TPanelWallpaper etire;
  etire.SetBitmap(Motif(10, 10));
  etire.SetStyle(TPanelWallpaperStyle::wpStretch);
  QImage image(100, 80, QImage::Format_RGB32);
  // The image starts in the fill colour, so a different last pixel proves that the 10 by 10 bitmap
  // was stretched to the far corner.
  image.fill(fond);
  {
    QPainter p(&image);
    etire.Paint(p, QRect(0, 0, 100, 80), fond);
  }
  EXPECT_NE(image.pixelColor(99, 79), fond);

  struct Autre : TPersistant {
    std::string ClassName() const override { return "TFont"; }
  } autre;
  EXPECT_THROW(etire.Assign(autre), Exception);
}

TEST(TAdvancedScroller, TheWallpaperScrollsWithTheContent) {
  TAdvancedScroller scroller;
  scroller.resize(200, 150);
  // The scroll of 100 is not a multiple of the 37 pixel width (100 = 2 * 37 + 26), so a repeated
  // pattern that stayed still would not match.
  scroller.Wallpaper().SetBitmap(Motif(37, 23));
  int peintures = 0;
  scroller.OnPaint = [&](TAdvancedScroller&, QPainter& p) {
    ++peintures;
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(20, 20, 300, 120);
  };
  scroller.SetScrollRanges(1000, 800);
  scroller.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&scroller, kDelaiExposition));
  const QImage avant = scroller.viewport()->grab().toImage();
  EXPECT_GT(peintures, 0);
  Capturer(scroller, "advancedscroller");
  scroller.SetPositions(100, 0);
  EXPECT_EQ(scroller.GetScrolledRect().left(), -100);
  const QImage apres = scroller.viewport()->grab().toImage();
  // After scrolling by 100, column x shows what column x + 100 showed before: 7 takes the place of
  // 107. The red line crosses row 100 near x = 244, clear of the sampled columns.
  for (int x = 0; x < 80; x += 7) EXPECT_EQ(apres.pixelColor(x, 100), avant.pixelColor(x + 100, 100)) << x;
}

}  // namespace
}  // namespace vantelo::fenetres::tests
