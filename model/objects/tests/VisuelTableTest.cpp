// The designer box of a table: sizes, collapse and expand, zoom, edge resizing, selection by the
// mouse and its stored state.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "model/objects/VisuelTable.h"
#include "model/tests/support/ModeleSQLFixture.h"

namespace vantelo {
namespace {

using testing::ModeleSQLFixture;

// The designer's scroll box, scrolled to (h, v), without controls.
struct Surface : TzrParentVisuel {
  // Tests set the scroll position directly, since a zoom counts from the origin of the scrolled
  // surface. CreerVue gives null, so the box works without a window.
  int h = 0, v = 0, repeintures = 0;
  int PositionH() const override { return h; }
  int PositionV() const override { return v; }
  void Repeindre() override { ++repeintures; }
  std::unique_ptr<IVueVisuelTable> CreerVue(TzrVisuelTable&) override { return nullptr; }
};

// Table A with 25 fields; its box at zoom 8 (item height 14, title 14 high without a window).
struct VisuelTable : ::testing::Test {
  // Table A comes with three columns, and the loop brings it to 25. Assigning OnIsModified
  // replaces the handler the box had, so box A reports to this counter. The steps after it count
  // as no change: tests start from 0.
  VisuelTable() {
    for (int i = 3; i < 25; ++i) ModeleSQLFixture::Colonne(f.a, "C" + std::to_string(i), ftzrNumerique);
    boite = f.a->zrVisuelTable();
    boite->OnIsModified = [this] { ++modifications; };
    boite->RemplirTable(f.a->zrChampList(), false, nullptr, true);
    boite->Initialiser();
    boite->DefinirContrainte(8);
  }
  ModeleSQLFixture f{"ODBC"};
  TzrVisuelTable* boite = nullptr;
  int modifications = 0;
};

constexpr int kTitre = 14 + 7;  // the title with its margins at zoom 8

TEST_F(VisuelTable, ConstraintShowsTenRowsAndMaximiseAllOfThem) {
  ASSERT_EQ(boite->Count(), 25);
  EXPECT_EQ(boite->HauteurElement(), 14);
  // Ten rows of 14, then 2, 21 for the title and 2 again make 165, the start height in the tests
  // below. With 25 rows the sum is 375.
  EXPECT_EQ(boite->Hauteur(), 10 * 14 + 2 + kTitre + 2);
  EXPECT_EQ(boite->MinLargeur(), 80);
  boite->Maximiser();
  EXPECT_EQ(boite->Hauteur(), 25 * 14 + 2 + kTitre + 2);
  EXPECT_EQ(modifications, 1);
  boite->Maximiser();  // already at full height: no change
  EXPECT_EQ(modifications, 1);
}

TEST_F(VisuelTable, ExpandGivesBackTheHeightBeforeCollapseAcrossZooms) {
  for (int zoom : {10, 6, 8}) {
    SCOPED_TRACE(zoom);
    boite->Zoomer(8);
    boite->Redimensionner(8, 8);
    boite->SetHauteur(165);
    boite->Reduire();
    EXPECT_TRUE(boite->IsReduit());
    EXPECT_FALSE(boite->IsListeVisible());
    EXPECT_EQ(boite->TailleHeight(), 165);
    EXPECT_EQ(boite->Hauteur(), boite->HauteurTitre() + 7);
    // Reduire has stored 165 in TailleHeight, and a zoom while collapsed does not scale it: going
    // from 8 to 10, the box still opens at 165 and not at 206. The collapsed height does follow
    // the new title.
    boite->Redimensionner(8, zoom);
    EXPECT_EQ(boite->Hauteur(), boite->HauteurTitre() + 7);
    boite->Agrandir();
    EXPECT_FALSE(boite->IsReduit());
    EXPECT_TRUE(boite->IsListeVisible());
    EXPECT_EQ(boite->Hauteur(), 165);
    boite->Redimensionner(zoom, 8);
  }
}

TEST_F(VisuelTable, SmallTitleFontHidesTheListScrollBar) {
  const struct {
    int zoom;
    bool cachee;
  } cas[] = {{4, true}, {6, true}, {7, false}, {8, false}, {12, false}};
  for (const auto& c : cas) {
    boite->Zoomer(c.zoom);
    EXPECT_EQ(boite->IsBarreVerticaleCachee(), c.cachee) << c.zoom;
    // Rounded to the nearest whole number: zoom 4 gives 7.2 and so 7, 6 gives 11, 7 gives 13 and
    // 12 gives 22.
    EXPECT_EQ(boite->HauteurElement(), static_cast<int>(std::nearbyint(1.8 * c.zoom))) << c.zoom;
  }
}

// The mouse is given relative to the box, and a dragged edge goes to the mouse itself. The left
// edge pulled to x = 20 gives left 120 and width 130. At x = 100 the width would be 50, so it is
// held at 80 and left is 250 - 80 = 170. At x = -150 left stops at 0 and the width grows to 250.
TEST_F(VisuelTable, EdgeResizing) {
  // Box at left 100, top 50, 150 x 165; the mouse goes down at (xBas, yBas) and moves to (x, y).
  const struct {
    const char* nom;
    int xBas, yBas, x, y;
    TRectangle attendu;
  } cas[] = {
      {"left edge", 2, 60, 20, 60, {120, 50, 130, 165}},
      {"left edge past the minimum width keeps the right edge", 2, 60, 100, 60, {170, 50, 80, 165}},
      {"left edge past the surface's origin", 2, 60, -150, 60, {0, 50, 250, 165}},
      {"right edge", 148, 60, 200, 60, {100, 50, 200, 165}},
      {"right edge below the minimum width", 148, 60, 30, 60, {100, 50, 80, 165}},
      {"bottom edge, held at the list's full height", 60, 163, 60, 500, {100, 50, 150, 25 * 14 + 2 + kTitre + 2}},
      {"bottom edge, held at the title", 60, 163, 60, 3, {100, 50, 150, kTitre}},
      {"top edge", 60, 1, 60, 15, {100, 65, 150, 150}},
      {"bottom-right corner", 148, 163, 180, 120, {100, 50, 180, 120}},
      {"inside: nothing moves", 60, 60, 90, 90, {100, 50, 150, 165}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // The previous round moved the box, so its bounds are set again. Releasing the mouse must
    // clear the edge flags, or the next move would go on resizing.
    boite->SetBornes(100, 50, 150, 165);
    boite->PanneauSourisBas(c.xBas, c.yBas, false);
    boite->PanneauSourisDeplacer(c.x, c.y, true);
    boite->PanneauSourisHaut();
    EXPECT_EQ(boite->Panneau(), c.attendu);
    EXPECT_FALSE(boite->IsBordGauche() || boite->IsBordDroit() || boite->IsBordHaut() || boite->IsBordBas());
  }
}

// A point 4 from an edge still takes hold of it, as 146 of 150 and 161 of 165 show. Near two edges
// the corner wins, and opposite corners share a cursor. A collapsed box offers no edge.
TEST_F(VisuelTable, CursorOverTheEdges) {
  boite->SetBornes(0, 0, 150, 165);
  const struct {
    int x, y;
    TCurseurBord curseur;
  } cas[] = {
      {60, 60, TCurseurBord::cbDefaut},
      {3, 60, TCurseurBord::cbHorizontal},
      {146, 60, TCurseurBord::cbHorizontal},
      {60, 2, TCurseurBord::cbVertical},
      {60, 161, TCurseurBord::cbVertical},
      {147, 162, TCurseurBord::cbDiagonaleHautGauche},
      {1, 1, TCurseurBord::cbDiagonaleHautGauche},
      {148, 2, TCurseurBord::cbDiagonaleHautDroite},
      {2, 163, TCurseurBord::cbDiagonaleHautDroite},
  };
  for (const auto& c : cas)
    EXPECT_EQ(boite->PanneauSourisDeplacer(c.x, c.y, false), c.curseur) << c.x << "," << c.y;
  boite->Reduire();
  EXPECT_EQ(boite->PanneauSourisDeplacer(1, 1, false), TCurseurBord::cbDefaut);
}

// A plain press selects this box and clears the joins. It also clears the other boxes, except for
// a right press on a box already selected, which keeps the group. With ctrl the press toggles this
// box and leaves the rest alone. The left button starts a drag, even when ctrl has just unselected
// the box.
TEST_F(VisuelTable, SelectionByTheTitle) {
  TzrVisuelTable* autre = f.b->zrVisuelTable();
  auto* jointure = f.Joindre(f.aId, f.bAid);
  const struct {
    const char* nom;
    TBoutonSouris bouton;
    bool ctrl, selectionAvant, glisse, selectionApres, autreApres, jointureApres;
  } cas[] = {
      {"left", TBoutonSouris::bsGauche, false, false, true, true, false, false},
      {"right on an unselected box", TBoutonSouris::bsDroit, false, false, false, true, false, false},
      {"right on a selected box keeps the others", TBoutonSouris::bsDroit, false, true, false, true, true, false},
      {"ctrl left toggles, the joins stay", TBoutonSouris::bsGauche, true, true, true, false, true, true},
      {"ctrl right toggles", TBoutonSouris::bsDroit, true, false, false, true, true, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    boite->SetIsSelected(c.selectionAvant);
    autre->SetIsSelected(true);
    jointure->SetIsSelected(true);
    EXPECT_EQ(boite->TitreSourisBas(c.bouton, c.ctrl), c.glisse);
    EXPECT_EQ(boite->IsMoving(), c.glisse);
    EXPECT_EQ(boite->IsSelected(), c.selectionApres);
    EXPECT_EQ(boite->Couleur(), c.selectionApres ? boite->CouleurSelected() : boite->CouleurUnselected());
    EXPECT_EQ(autre->IsSelected(), c.autreApres);
    EXPECT_EQ(jointure->IsSelected(), c.jointureApres);
    if (c.glisse) boite->FinDeplacement(10, 20);
  }
  // A drag ending above or left of the surface comes back to its origin.
  boite->TitreSourisBas(TBoutonSouris::bsGauche, false);
  // Reset after the press, so the count covers the drop alone, which reports one change.
  modifications = 0;
  boite->FinDeplacement(-30, -4);
  EXPECT_FALSE(boite->IsMoving());
  EXPECT_EQ(boite->Gauche(), 0);
  EXPECT_EQ(boite->Haut(), 0);
  EXPECT_EQ(modifications, 1);
  boite->TitreDoubleClic();
  EXPECT_TRUE(boite->IsReduit());
  boite->TitreDoubleClic();
  EXPECT_FALSE(boite->IsReduit());
}

TEST_F(VisuelTable, ZoomFollowsTheSurfaceScroll) {
  Surface surface;
  surface.h = 30;
  surface.v = 10;
  boite->DefinirParent(&surface);
  boite->SetBornes(100, 50, 120, 165);
  boite->SetLargeurDefilement(101);
  boite->Redimensionner(8, 10);
  // q = 1.25: left round(1.25 x 130 - 30), halves to even; width and height floored.
  EXPECT_EQ(boite->Panneau(), (TRectangle{132, 65, 154, 210}));
  EXPECT_EQ(boite->LargeurDefilement(), 126);
  EXPECT_EQ(boite->MinLargeur(), 100);
  // The title grows from 14 to 18, but its margins stay 7 at this zoom too.
  EXPECT_EQ(boite->MinHauteur(), 18 + 7);
  EXPECT_EQ(boite->MaxHauteurListe(), 25 * 18 + 4);
  EXPECT_EQ(modifications, 1);
}

TEST_F(VisuelTable, ZoomOfZeroOrBelowChangesNothing) {
  boite->SetBornes(100, 50, 120, 165);
  // The scale is new zoom over old, so an old zoom of 0 would divide by zero and a new one of 0 or
  // less would destroy the bounds. Such a call leaves the box as it is and reports no change.
  for (auto [ancien, nouveau] : {std::pair{0, 8}, {8, 0}, {-2, 8}, {8, -1}}) {
    boite->Redimensionner(ancien, nouveau);
    EXPECT_EQ(boite->Panneau(), (TRectangle{100, 50, 120, 165}));
  }
  EXPECT_EQ(modifications, 0);
  boite->Zoomer(0);
  EXPECT_EQ(boite->HauteurElement(), 0);
  boite->DefinirContrainte(0);
  EXPECT_EQ(boite->MinLargeur(), 0);
  boite->Zoomer(-3);
  EXPECT_EQ(boite->HauteurElement(), 0);
}

std::string Xml(pugi::xml_node aNoeud) {
  std::ostringstream sortie;
  // Raw format adds no indentation or line breaks, so the result can be compared exactly with the
  // stored text.
  for (pugi::xml_node n : aNoeud.children()) n.print(sortie, "", pugi::format_raw);
  return sortie.str();
}

TEST_F(VisuelTable, StoredForms) {
  boite->SetBornes(12, 40, 130, 165);
  boite->SetIsSelected(true);
  boite->Reduire();
  pugi::xml_document document;
  // Saved while collapsed, so Hauteur is the collapsed 21 and TailleHeight keeps the 165 to go
  // back to. IsReduit is written as -1 or 0, IsSelected as True or False; documents depend on both
  // forms and on this order.
  boite->Sauver(document.append_child("TzrTable"));
  EXPECT_EQ(Xml(document.child("TzrTable")),
            "<IsSelected>True</IsSelected><TailleHeight>165</TailleHeight><IsReduit>-1</IsReduit><Haut>40</Haut>"
            "<Gauche>12</Gauche><Hauteur>21</Hauteur><Largeur>130</Largeur>");
  EXPECT_EQ(boite->Commentaire(),
            "IsSelected=True,TailleHeight=165,IsReduit=-1,Haut=40,Gauche=12,Hauteur=21,Largeur=130");

  // Reloaded collapsed: the flag is back, the list stays as it was until the next collapse or expand.
  TzrVisuelTable relue;
  relue.Charger(document.child("TzrTable"));
  EXPECT_TRUE(relue.IsReduit());
  EXPECT_TRUE(relue.IsListeVisible());
  EXPECT_TRUE(relue.IsSelected());
  // Loading restores the selection flag without applying its colour, just as it restores the
  // collapsed flag without hiding the list. Agrandir then takes its height from the loaded
  // TailleHeight.
  EXPECT_EQ(relue.Couleur(), relue.CouleurUnselected());
  EXPECT_EQ(relue.Panneau(), (TRectangle{12, 40, 130, 21}));
  relue.Agrandir();
  EXPECT_EQ(relue.Hauteur(), 165);

  TzrVisuelTable viaCommentaire;
  viaCommentaire.ChargerViaCommentaire(boite->Commentaire());
  EXPECT_EQ(viaCommentaire.Commentaire(), boite->Commentaire());
  // A missing or unreadable value leaves its field alone.
  viaCommentaire.ChargerViaCommentaire("IsSelected=peut-etre,Haut=x,Largeur=99");
  EXPECT_EQ(viaCommentaire.Commentaire(),
            "IsSelected=True,TailleHeight=165,IsReduit=-1,Haut=40,Gauche=12,Hauteur=21,Largeur=99");
}

TEST_F(VisuelTable, DocumentsOfTheEarlierBoxReadBackTheSame) {
  // As the earlier box wrote them: its values kept as read, a width under today's minimum included.
  const char* cas[] = {
      "<IsSelected>False</IsSelected><TailleHeight>0</TailleHeight><IsReduit>0</IsReduit><Haut>8</Haut>"
      "<Gauche>16</Gauche><Hauteur>165</Hauteur><Largeur>112</Largeur>",
      "<IsSelected>True</IsSelected><TailleHeight>140</TailleHeight><IsReduit>-1</IsReduit><Haut>300</Haut>"
      "<Gauche>0</Gauche><Hauteur>21</Hauteur><Largeur>60</Largeur>",
  };
  for (const char* texte : cas) {
    pugi::xml_document entree, sortie;
    ASSERT_TRUE(entree.load_string((std::string("<TzrTable>") + texte + "</TzrTable>").c_str()));
    TzrVisuelTable relue;
    relue.Charger(entree.child("TzrTable"));
    // Nothing is clamped between reading and writing: the second document's width of 60 comes back
    // although the minimum at zoom 8 is 80.
    relue.Sauver(sortie.append_child("TzrTable"));
    EXPECT_EQ(Xml(sortie.child("TzrTable")), texte);
  }
}

TEST_F(VisuelTable, TheTableMarksItsModelWhenTheBoxChanges) {
  // Box B is used because the fixture replaced box A's change handler with its counter.
  TzrVisuelTable* autre = f.b->zrVisuelTable();
  f.modele->ClearIsModified();
  autre->Reduire();
  EXPECT_TRUE(f.modele->IsModified());
}

TEST_F(VisuelTable, JoinsDrawnFromTheBoxesOnASurface) {
  struct Canvas : ICanvasJointure {
    int lignes = 0;
    void Crayon(int, bool, std::int32_t) override {}
    void Ligne(TPoint, TPoint) override { ++lignes; }
  } canvas;
  TzrVisuelTable* autre = f.b->zrVisuelTable();
  autre->RemplirTable(f.b->zrChampList(), false, nullptr, true);
  auto* jointure = new TzrJointure(f.modele, f.aNom, f.bAid, boite, autre, tjSimple, oEgal, 0);
  jointure->SetList(f.modele->zrJointureList());
  f.modele->zrJointureList()->Add(jointure);
  // Off any surface, a box is not drawn.
  EXPECT_FALSE(jointure->Dessiner(canvas));
  Surface surface;
  boite->DefinirParent(&surface);
  autre->DefinirParent(&surface);
  boite->SetBornes(0, 0, 100, 165);
  autre->SetBornes(300, 40, 100, 100);
  ASSERT_TRUE(jointure->Dessiner(canvas));
  EXPECT_GT(canvas.lignes, 0);
  // Row 1 of box A: title 14 + margins 7, then half a row of 14.
  EXPECT_EQ(jointure->Point1(), (TPoint{112, 21 + 21}));
  // The ends stand 12 outside the boxes: 100 + 12 = 112 and 300 - 12 = 288. The height adds the
  // top of box B, 40, to the same 42 for row 1.
  EXPECT_EQ(jointure->Point2(), (TPoint{288, 40 + 21 + 21}));
  // (200, 62) is the middle of the line from (112, 42) to (288, 82). The point is on the join in
  // both checks, so the selection alone makes the difference.
  EXPECT_TRUE(f.modele->zrJointureList()->ExisteProcheSelected(TPoint{200, 62}) == false);
  jointure->SetIsSelected(true);
  EXPECT_TRUE(f.modele->zrJointureList()->ExisteProcheSelected(TPoint{200, 62}));
  // While a box is dragged the join is not drawn.
  boite->TitreSourisBas(TBoutonSouris::bsGauche, false);
  EXPECT_FALSE(jointure->Dessiner(canvas));
  boite->FinDeplacement(0, 0);
}

}  // namespace
}  // namespace vantelo
