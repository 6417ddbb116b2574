// The model designer's surface driven by its controls: boxes of a model's tables, joins painted
// between their rows, selection, dragging and edge resizing by the mouse, scrolling and zoom.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "core/windows/tests/Outils.h"
#include "model/tests/support/ModeleSQLFixture.h"
#include "model/windows/SurfaceModele.h"

namespace vantelo::fenetres {
namespace {

using vantelo::testing::ModeleSQLFixture;

// The box hands out its view as the interface, so the test casts it back to reach the controls. It
// works while the surface shows the model: without a view the cast gives null, which is
// dereferenced here.
TVueVisuelTable& Vue(TzrTable* aTable) { return *dynamic_cast<TVueVisuelTable*>(aTable->zrVisuelTable()->Vue()); }

// Tables A, B, C, D in two rows, A-B joined (outer on both sides), B-C a virtual link.
struct SurfaceModele : ::testing::Test {
  SurfaceModele() {
    jointure = new TzrJointure(f.modele, f.aId, f.bAid, f.a->zrVisuelTable(), f.b->zrVisuelTable(), tjTotale, oEgal, 0);
    jointure->SetList(f.modele->zrJointureList());
    f.modele->zrJointureList()->Add(jointure);
    // The virtual link is a join object like the other one; what sets it apart is the list it is
    // added to.
    auto* lien = new TzrJointure(f.modele, f.bId, f.cBid, f.b->zrVisuelTable(), f.c->zrVisuelTable(), tjSimple, oEgal, 0);
    lien->SetList(f.modele->zrLienVirtuelList());
    f.modele->zrLienVirtuelList()->Add(lien);
    // The furthest box edges lie at 400 and 290, inside 640 x 360, so the tests start unscrolled
    // and visible-area coordinates equal those of the content.
    surface.resize(640, 360);
    surface.SetModele(f.modele);
    // Bounds are given after SetModele, when the boxes have their views. A ends at x = 160 and B
    // starts at 260, which leaves a gap of 100 where the join can be seen and clicked.
    f.a->zrVisuelTable()->SetBornes(20, 20, 140, 90);
    f.b->zrVisuelTable()->SetBornes(260, 60, 140, 90);
    f.c->zrVisuelTable()->SetBornes(260, 220, 140, 70);
    f.d->zrVisuelTable()->SetBornes(20, 220, 140, 70);
    surface.show();
    QApplication::processEvents();
  }
  ~SurfaceModele() override { surface.SetModele(nullptr); }
  ModeleSQLFixture f{"ODBC"};
  TzrJointure* jointure = nullptr;
  // Declared after the fixture and so destroyed before it: the model has to outlive the surface
  // that shows it.
  TSurfaceModele surface;
};

TEST_F(SurfaceModele, BoxesShowTheirTablesAndJoinsArePainted) {
  for (TzrTable* table : {f.a, f.b, f.c}) {
    TVueVisuelTable& vue = Vue(table);
    const TzrVisuelTable& boite = *table->zrVisuelTable();
    EXPECT_TRUE(vue.Panneau().isVisible());
    EXPECT_EQ(vue.Panneau().parentWidget(), surface.Surface());
    EXPECT_EQ(vue.Panneau().geometry(), QRect(boite.Gauche(), boite.Haut(), boite.Largeur(), boite.Hauteur()));
    EXPECT_EQ(vue.Titre().Caption().toStdString(), table->Alias());
    EXPECT_EQ(vue.Liste().count(), static_cast<int>(table->zrChampList().Count()));
    EXPECT_EQ(vue.Panneau().Color, QColor(84, 96, 110));
  }
  // The join left the right side of box A at row 0 for the left side of box B at row 1.
  const int hauteurTitre = Vue(f.a).HauteurTitre();
  // The ends stand 12 pixels outside the boxes: 20 + 140 + 12 = 172 for A, and 260 - 12 = 248 for
  // B.
  EXPECT_EQ(jointure->Point1(), (TPoint{172, 20 + hauteurTitre + 7 + 7}));
  EXPECT_EQ(jointure->Point2().X, 248);
  const QImage image = surface.Surface()->grab().toImage();
  const TPoint milieu{(jointure->Point1().X + jointure->Point2().X) / 2, (jointure->Point1().Y + jointure->Point2().Y) / 2};
  bool trait = false;
  // The join slants and its middle is rounded to whole pixels, so five pixels of the column are
  // tried and one that is not white is enough.
  for (int dy = -2; dy <= 2; ++dy) trait |= image.pixelColor(milieu.X, milieu.Y + dy) != QColor(Qt::white);
  EXPECT_TRUE(trait) << "no join painted near " << milieu.X << "," << milieu.Y;
  tests::Capturer(surface, "model_designer");
}

TEST_F(SurfaceModele, TitleClickSelectsDragMovesAndDoubleClickCollapses) {
  TVueVisuelTable& vue = Vue(f.b);
  TzrVisuelTable& boite = *f.b->zrVisuelTable();
  f.a->zrVisuelTable()->SetIsSelected(true);
  // The press alone selects the box, starts the move and takes the selection away from A, before
  // the mouse has moved.
  QTest::mousePress(&vue.Titre(), Qt::LeftButton, {}, QPoint(10, 5));
  EXPECT_TRUE(boite.IsSelected());
  EXPECT_TRUE(boite.IsMoving());
  EXPECT_FALSE(f.a->zrVisuelTable()->IsSelected());
  // The colour number keeps red in its low byte, then green, then blue, hence the shifts of 0, 8
  // and 16.
  EXPECT_EQ(vue.Panneau().Color, QColor::fromRgb(boite.CouleurSelected() & 0xFF, (boite.CouleurSelected() >> 8) & 0xFF,
                                                 (boite.CouleurSelected() >> 16) & 0xFF));
  // From (10, 5) to (40, 25) the mouse travels 30 and 20, which takes the box from (260, 60) to
  // (290, 80).
  QTest::mouseMove(&vue.Titre(), QPoint(40, 25));
  QTest::mouseRelease(&vue.Titre(), Qt::LeftButton, {}, QPoint(40, 25));
  EXPECT_FALSE(boite.IsMoving());
  EXPECT_EQ(boite.Gauche(), 290);
  EXPECT_EQ(boite.Haut(), 80);
  EXPECT_EQ(vue.Panneau().pos(), QPoint(290, 80));

  // Collapsing hides the list and leaves the title's height plus 7; the second double click must
  // bring back the former height of 90.
  QTest::mouseDClick(&vue.Titre(), Qt::LeftButton, {}, QPoint(10, 5));
  EXPECT_TRUE(boite.IsReduit());
  EXPECT_FALSE(vue.Liste().isVisible());
  EXPECT_EQ(vue.Panneau().height(), vue.HauteurTitre() + 7);
  tests::Capturer(surface, "model_designer_collapsed");
  QTest::mouseDClick(&vue.Titre(), Qt::LeftButton, {}, QPoint(10, 5));
  EXPECT_FALSE(boite.IsReduit());
  EXPECT_EQ(vue.Panneau().height(), 90);
}

TEST_F(SurfaceModele, RightEdgeDragResizesTheBox) {
  TVueVisuelTable& vue = Vue(f.a);
  TzrVisuelTable& boite = *f.a->zrVisuelTable();
  // The panel is 140 wide, so x = 138 falls within the zone of the right edge.
  QTest::mousePress(&vue.Panneau(), Qt::LeftButton, {}, QPoint(138, 60));
  EXPECT_TRUE(boite.IsBordDroit());
  // The width follows the pointer's position in the panel: it becomes 200, not 140 plus the 62
  // travelled.
  QTest::mouseMove(&vue.Panneau(), QPoint(200, 60));
  EXPECT_EQ(boite.Largeur(), 200);
  EXPECT_EQ(vue.Panneau().width(), 200);
  EXPECT_EQ(vue.Panneau().cursor().shape(), Qt::SizeHorCursor);
  QTest::mouseRelease(&vue.Panneau(), Qt::LeftButton, {}, QPoint(200, 60));
  EXPECT_FALSE(boite.IsBordDroit());
}

TEST_F(SurfaceModele, ScrollingMovesTheBoxesAndZoomScalesThem) {
  // The area must be smaller than the boxes' extent, as B reaches x = 400; otherwise there would
  // be nothing to scroll.
  surface.resize(300, 200);
  QApplication::processEvents();
  ASSERT_GT(surface.horizontalScrollBar()->maximum(), 0);
  surface.SetPositions(50, 30);
  TzrVisuelTable& boite = *f.b->zrVisuelTable();
  EXPECT_EQ(boite.Gauche(), 210);
  EXPECT_EQ(boite.Haut(), 30);
  // On the scrolled content the panel stays where it was.
  EXPECT_EQ(Vue(f.b).Panneau().pos(), QPoint(260, 60));

  // One step takes the zoom from 8 to 9. B stands at 260 on the content: 260 x 9 / 8 = 292.5
  // rounds to the even 292, and less the 50 scrolled gives 242.
  surface.ZoomPlus();
  EXPECT_EQ(f.modele->Zoom(), 9);
  EXPECT_EQ(boite.TaillePoliceTitre(), 9);
  EXPECT_EQ(boite.HauteurElement(), 16);
  EXPECT_EQ(Vue(f.b).Liste().visualItemRect(Vue(f.b).Liste().item(0)).height(), 16);
  EXPECT_EQ(Vue(f.b).Titre().font().pointSize(), 9);
  // Scaled about the content's origin: (50 + 210) x 9 / 8 - 50, halves to even.
  EXPECT_EQ(boite.Gauche(), 242);
  for (int i = 0; i < 4; ++i) surface.ZoomMoins();
  EXPECT_EQ(f.modele->Zoom(), 5);
  EXPECT_EQ(Vue(f.b).Liste().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  surface.SetPositions(0, 0);
  tests::Capturer(surface, "model_designer_zoomed_out");
}

TEST_F(SurfaceModele, ClickOnAJoinSelectsIt) {
  // The surface is repainted first so that the join's end points match the boxes' current places.
  surface.Surface()->update();
  QApplication::processEvents();
  const TPoint p1 = jointure->Point1(), p2 = jointure->Point2();
  const QPoint milieu((p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2);
  // The middle is at x = 210, between the boxes, so the click reaches the surface itself and not a
  // panel.
  QTest::mouseClick(surface.Surface(), Qt::LeftButton, {}, milieu);
  EXPECT_TRUE(jointure->IsSelected());
  EXPECT_EQ(surface.JointureProche(TPoint{milieu.x(), milieu.y()}), jointure);
  // This point is right of every box and far from both lines; a click on nothing clears the
  // selection.
  QTest::mouseClick(surface.Surface(), Qt::LeftButton, {}, QPoint(600, 20));
  EXPECT_FALSE(jointure->IsSelected());
}

}  // namespace
}  // namespace vantelo::fenetres
