// The drawing of joins between table boxes and the hit test that finds the join under the mouse.

#include <gtest/gtest.h>

#include "model/objects/DessinJointure.h"
#include "model/objects/VisuelTable.h"
#include "model/tests/support/ModeleSQLFixture.h"

namespace vantelo {
namespace {

using testing::ModeleSQLFixture;

// A box as the designer window would describe it: the rows are the table's fields in order.
struct BoiteEcran : IGeometrieVisuel {
  GeometrieBoite boite;
  std::vector<const TzrChamp*> lignes;
  int repeintures = 0;
  GeometrieBoite Geometrie() const override { return boite; }
  int IndexChamp(const TzrChamp* aChamp) const override {
    for (std::size_t i = 0; i < lignes.size(); ++i)
      if (lignes[i] == aChamp) return static_cast<int>(i);
    return -1;
  }
  void RepeindreSurface() override { ++repeintures; }
};

struct CanvasEnregistre : ICanvasJointure {
  int largeur = 0;
  bool pointille = false;
  std::vector<std::pair<TPoint, TPoint>> lignes;
  void Crayon(int aLargeur, bool aIsPointille, std::int32_t) override {
    largeur = aLargeur;
    pointille = aIsPointille;
  }
  void Ligne(TPoint aDe, TPoint aA) override { lignes.emplace_back(aDe, aA); }
};

GeometrieBoite Boite(int aGauche, int aHaut, int aLargeur = 100, int aHauteur = 120) {
  GeometrieBoite b;
  b.gauche = aGauche;
  b.haut = aHaut;
  b.largeur = aLargeur;
  b.hauteur = aHauteur;
  b.margeHautListe = 0;
  b.margeBasListe = 2;
  b.hauteurTitre = 14;
  b.margesTitre = 7;
  b.hauteurElement = 14;
  return b;
}

struct DessinJointure : ::testing::Test {
  DessinJointure() {
    // The tables' own boxes, described by the window stand-ins.
    visuel1 = f.a->zrVisuelTable();
    visuel2 = f.b->zrVisuelTable();
    visuel1->SetGeometrie(&ecran1);
    visuel2->SetGeometrie(&ecran2);
    ecran1.lignes = {f.aId, f.aNom, f.aMontant};
    ecran2.lignes = {f.bId, f.bAid, f.bQte};
    jointure = new TzrJointure(f.modele, f.aId, f.bAid, visuel1, visuel2, tjSimple, oEgal, 0);
    jointure->SetList(f.modele->zrJointureList());
    f.modele->zrJointureList()->Add(jointure);
    f.modele->ClearIsModified();
  }
  ModeleSQLFixture f{"ODBC"};
  TzrVisuelTable* visuel1 = nullptr;
  TzrVisuelTable* visuel2 = nullptr;
  BoiteEcran ecran1, ecran2;
  TzrJointure* jointure = nullptr;
};

TEST_F(DessinJointure, BoxesSideBySideGiveAStraightLineAndKeepPoint3) {
  ecran1.boite = Boite(0, 0);
  ecran2.boite = Boite(300, 40);
  jointure->SetPoint3({7, 9});
  f.modele->ClearIsModified();
  CanvasEnregistre canvas;
  ASSERT_TRUE(jointure->Dessiner(canvas));
  // End 1 right of box 1 on row 0; end 2 left of box 2 on row 1.
  EXPECT_EQ(jointure->Point1(), (TPoint{112, 21 + 7}));
  EXPECT_EQ(jointure->Point2(), (TPoint{288, 40 + 21 + 21}));
  EXPECT_EQ(jointure->Point3(), (TPoint{7, 9}));
  EXPECT_FALSE(f.modele->IsModified());
  // Two plain markers (3 segments each), then the line in five pieces ending on end 2.
  ASSERT_EQ(canvas.lignes.size(), 3u + 3u + 5u);
  EXPECT_EQ(canvas.lignes.back().second, jointure->Point2());
  EXPECT_EQ(canvas.lignes[6].first, jointure->Point1());
  EXPECT_EQ(canvas.largeur, 1);
  EXPECT_FALSE(canvas.pointille);
}

TEST_F(DessinJointure, BoxesOneAboveTheOtherGetAnElbow) {
  ecran1.boite = Boite(10, 0, 100);
  ecran2.boite = Boite(20, 200, 200);
  CanvasEnregistre canvas;
  ASSERT_TRUE(jointure->Dessiner(canvas));
  const TPoint ancre2{20 - 12, 200 + 21 + 21};
  EXPECT_EQ(jointure->Point1(), (TPoint{10 - 12, 28}));
  EXPECT_EQ(jointure->Point3(), ancre2);
  EXPECT_EQ(jointure->Point2(), (TPoint{-2, 120}));  // x1 < x2, y1 < y2: (x1, B1)
  EXPECT_EQ(canvas.lignes.back(), std::make_pair(jointure->Point2(), ancre2));
}

TEST_F(DessinJointure, RowsOutOfViewAnchorAtTheListsEdges) {
  ecran1.boite = Boite(0, 0, 100, 40);
  ecran1.boite.premierVisible = 1;
  ecran2.boite = Boite(300, 0, 100, 40);
  ecran2.boite.premierVisible = 2;
  jointure->SetzrChamp1(f.aId);  // row 0, above the first visible row
  CanvasEnregistre canvas;
  jointure->Dessiner(canvas);
  EXPECT_EQ(jointure->Point1().Y, 21);  // the list's top
  jointure->SetzrChamp1(f.aMontant);  // row 2, below the visible part of a 40-pixel box
  ecran1.boite.premierVisible = 0;
  jointure->Dessiner(canvas);
  EXPECT_EQ(jointure->Point1().Y, 40 - 2);
}

TEST_F(DessinJointure, MarkersPenAndNothingDrawnForMissingOrMovingBoxes) {
  ecran1.boite = Boite(0, 0);
  ecran2.boite = Boite(300, 0);
  jointure->SetTypeJointure(tjTotale);
  jointure->SetIsSelected(true);
  CanvasEnregistre canvas;
  jointure->Dessiner(canvas);
  // Two outer markers (outline 4, triangle 2, stub 1 each) and the line.
  EXPECT_EQ(canvas.lignes.size(), 7u + 7u + 5u);
  EXPECT_EQ(canvas.largeur, 2);

  const TPoint avant = jointure->Point1();
  ecran2.boite.isMoving = true;
  ecran1.boite.gauche = 50;
  CanvasEnregistre rien;
  EXPECT_FALSE(jointure->Dessiner(rien));
  EXPECT_TRUE(rien.lignes.empty());
  EXPECT_EQ(jointure->Point1(), avant);
  visuel2->SetGeometrie(nullptr);
  EXPECT_FALSE(jointure->Dessiner(rien));
}

TEST_F(DessinJointure, VirtualLinksAreDashed) {
  auto* lien = new TzrJointure(f.modele, f.aNom, f.bQte, visuel1, visuel2, tjSimple, oEgal, 0);
  lien->SetList(f.modele->zrLienVirtuelList());
  f.modele->zrLienVirtuelList()->Add(lien);
  ecran1.boite = Boite(0, 0);
  ecran2.boite = Boite(300, 0);
  CanvasEnregistre canvas;
  lien->Dessiner(canvas);
  EXPECT_TRUE(canvas.pointille);
}

TEST(IsSegmentProche, ToleranceOfFourPixels) {
  struct Cas {
    TPoint a, b, p;
    bool proche;
  } cas[] = {
      {{0, 0}, {100, 0}, {50, 3}, true},
      {{0, 0}, {100, 0}, {50, 4}, false},
      {{0, 0}, {100, 0}, {105, 0}, false},
      {{100, 0}, {0, 0}, {-3, 1}, true},
      {{0, 0}, {0, 0}, {0, 0}, false},  // zero length
      {{0, 0}, {100, 100}, {52, 50}, true},
      {{0, 0}, {100, 100}, {60, 50}, false},
      // Far out on the diagram: squares beyond 32 and 64 bits.
      {{2000000000, 0}, {-2000000000, 0}, {1000000000, 3}, true},
      {{0, -2000000000}, {2000000000, 2000000000}, {1000000000, 1000000000}, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(IsSegmentProche(c.a, c.b, c.p), c.proche) << c.p.X << "," << c.p.Y;
}

TEST_F(DessinJointure, HitTestUsesPoint3OnlyWhenSetAndSelectionRepaints) {
  jointure->SetPoint1({0, 0});
  jointure->SetPoint2({100, 0});
  jointure->SetPoint3({0, 0});
  EXPECT_TRUE(jointure->IsProcheSouris({50, 3}));
  EXPECT_FALSE(jointure->IsProcheSouris({100, 50}));
  jointure->SetPoint3({100, 100});
  EXPECT_TRUE(jointure->IsProcheSouris({100, 50}));

  TzrJointureList& liste = *f.modele->zrJointureList();
  EXPECT_FALSE(liste.ExisteProcheSelected({50, 3}));
  liste.ToutSelectionner();
  EXPECT_TRUE(liste.ExisteProcheSelected({50, 3}));
  EXPECT_EQ(ecran1.repeintures, 1);
  liste.ToutDeselectionner();
  EXPECT_EQ(ecran1.repeintures, 2);

  // Setting a point to the stored one does nothing; changing only y stores it and marks the model.
  f.modele->ClearIsModified();
  jointure->SetPoint1({0, 0});
  EXPECT_FALSE(f.modele->IsModified());
  jointure->SetPoint1({0, 5});
  EXPECT_EQ(jointure->Point1(), (TPoint{0, 5}));
  EXPECT_TRUE(f.modele->IsModified());
}

}  // namespace
}  // namespace vantelo
