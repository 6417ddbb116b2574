// The preview of a cell format and the copy of another format's look.

#include <gtest/gtest.h>

#include "report/definition/FormatCellule.h"

namespace vantelo::testing {

namespace {

// The order of the array is top, bottom, left, right, inner vertical, inner horizontal. The cases
// below rely on it: a differing first slot is the top edge, a differing last slot the inner
// horizontal.
void Bordures(TzrFormatCellule& aFormat, std::array<TEpaisseurBordureType, 6> aBordures) {
  aFormat.BordureHaut = aBordures[0];
  aFormat.BordureBas = aBordures[1];
  aFormat.BordureGauche = aBordures[2];
  aFormat.BordureDroite = aBordures[3];
  aFormat.BordureInterneVertical = aBordures[4];
  aFormat.BordureInterneHorizontal = aBordures[5];
}

}  // namespace

// The outline takes its width from the thickness only when all six borders agree: 0, 1, 2 or 3.
// Mixed borders give 1, whether the odd one out is thin or absent.
TEST(FormatCelluleApercu, OutlineWidthFollowsTheBorders) {
  struct Cas {
    std::array<TEpaisseurBordureType, 6> bordures;
    int largeur;
  };
  const Cas cas[] = {
      {{epbAucune, epbAucune, epbAucune, epbAucune, epbAucune, epbAucune}, 0},
      {{epbFine, epbFine, epbFine, epbFine, epbFine, epbFine}, 1},
      {{epbMoyenne, epbMoyenne, epbMoyenne, epbMoyenne, epbMoyenne, epbMoyenne}, 2},
      {{epbEpaisse, epbEpaisse, epbEpaisse, epbEpaisse, epbEpaisse, epbEpaisse}, 3},
      {{epbFine, epbEpaisse, epbEpaisse, epbEpaisse, epbEpaisse, epbEpaisse}, 1},
      {{epbEpaisse, epbEpaisse, epbEpaisse, epbEpaisse, epbEpaisse, epbAucune}, 1},
  };
  for (const auto& c : cas) {
    TzrFormatCellule format;
    Bordures(format, c.bordures);
    TApercuForme forme;
    TApercuLibelle libelle;
    format.MAJApercu(forme, libelle, false);
    EXPECT_EQ(forme.LargeurContour, c.largeur);
  }
}

// One format, shape and label serve the whole test, so each block starts from what the previous
// one left, including the borders of width 2 set halfway through.
TEST(FormatCelluleApercu, LabelPlaceCaptionAngleAndColours) {
  TzrFormatCellule format;  // window background, window-text font colour, left and top
  TApercuForme forme{200, 100};
  TApercuLibelle libelle;
  libelle.Largeur = 40;
  libelle.Hauteur = 20;
  libelle.Caption = "gardé";
  format.MAJApercu(forme, libelle, false);
  EXPECT_EQ(libelle.Caption, "gardé");
  EXPECT_EQ(forme.CouleurFond, ColorFromRGB(255, 255, 255));
  EXPECT_EQ(libelle.Couleur, ColorFromRGB(0, 0, 0));
  EXPECT_EQ(libelle.NomPolice, "Arial");
  EXPECT_EQ(libelle.TaillePolice, 8);
  // With no outline, left alignment leaves a margin of 6, and top alignment leaves none.
  EXPECT_EQ(libelle.Gauche, 6);
  EXPECT_EQ(libelle.Haut, 0);

  struct Cas {
    TAlignementHorzType horizontal;
    TAlignementVertType vertical;
    int gauche;
    int haut;
  };
  Bordures(format, {epbMoyenne, epbMoyenne, epbMoyenne, epbMoyenne, epbMoyenne, epbMoyenne});  // outline 2
  // The shape is 200 by 100 and the label 40 by 20. Centring gives (200 - 40) / 2 = 80 and (100 -
  // 20) / 2 = 40. Left is the margin 6 plus the outline 2, so 8; top is 2; bottom is 100 - 20 - 2
  // = 78. Right is 200 - 40 - 6 = 154.
  const Cas cas[] = {{ahStandard, avCentre, 80, 40}, {ahCentre, avBas, 80, 78}, {ahGauche, avHaut, 8, 2},
                     {ahDroite, avBas, 154, 78}};
  for (const auto& c : cas) {
    format.AlignementHorizontal = c.horizontal;
    format.AlignementVertical = c.vertical;
    format.MAJApercu(forme, libelle, false);
    EXPECT_EQ(libelle.Gauche, c.gauche) << c.horizontal;
    EXPECT_EQ(libelle.Haut, c.haut) << c.vertical;
  }

  const std::pair<const char*, const char*> exemples[] = {
      {"Wingdings 3", "\u00e6\u00e2\u00e8"}, {"Wingdings 2", "\u02dc\u02dc\u02dc"}, {"Wingdings", "JKL"},
      {"Arial", "Valeur"}};
  // The last argument is true here, so the caption is replaced by a sample chosen by font name.
  // The three Wingdings names share a prefix but expect different samples, so a prefix match would
  // not do.
  for (const auto& [police, caption] : exemples) {
    format.Police.Nom = police;
    format.MAJApercu(forme, libelle, true);
    EXPECT_EQ(libelle.Caption, caption);
  }

  format.DegreOrientation = 45;
  format.Police.Style = TzrPolice::fsItalique | TzrPolice::fsSouligne;
  format.Police.Couleur = 0x0000FF;
  format.CouleurFond = 0x00FF00;
  format.CouleurBordure = 0xFF0000;
  format.MAJApercu(forme, libelle, false);
  // The label takes its angle in tenths of a degree: 45 becomes 450.
  EXPECT_EQ(libelle.Orient, 450);
  EXPECT_EQ(libelle.Inclinaison, 450);
  EXPECT_TRUE(libelle.Italique && libelle.Souligne && !libelle.Gras && !libelle.Barre);
  EXPECT_EQ(libelle.Couleur, 0x0000FFu);
  EXPECT_EQ(forme.CouleurFond, 0x00FF00u);
  EXPECT_EQ(forme.CouleurContour, 0xFF0000u);
  // The angle of 45 is still set on the format; vertical orientation overrides it, giving -900 and
  // no slant.
  format.Orientation = oVerticale;
  format.MAJApercu(forme, libelle, false);
  EXPECT_EQ(libelle.Orient, -900);
  EXPECT_EQ(libelle.Inclinaison, 0);
}

TEST(FormatCellule, RecupererInfoCopiesTheLookButNotTheFontsMetrics) {
  TzrFormatCellule source;
  source.IsActif = true;
  source.AlignementHorizontal = ahDroite;
  source.Police.Nom = "Verdana";
  source.Police.Taille = 14;
  source.Police.Style = TzrPolice::fsGras;
  // Charset and height get values a new format does not have, so the checks on 1 and -11 prove
  // that the target kept its own.
  source.Police.Charset = 77;
  source.Police.Hauteur = -20;
  source.IsBordureActive = true;
  source.BordureInterneHorizontal = epbEpaisse;
  source.SetzrMasque(std::make_unique<TzrMasque>("0.0", "0,0"));

  TzrFormatCellule cible;
  cible.RecupererInfo(source, false);
  EXPECT_TRUE(cible.IsActif);
  EXPECT_EQ(cible.AlignementHorizontal, ahDroite);
  EXPECT_EQ(cible.NomPolice(), "Verdana");
  EXPECT_EQ(cible.TaillePolice(), 14);
  EXPECT_TRUE(cible.IsGras());
  EXPECT_EQ(cible.Police.Charset, 1);
  EXPECT_EQ(cible.Police.Hauteur, -11);
  EXPECT_EQ(cible.BordureInterneHorizontal, epbEpaisse);
  EXPECT_EQ(cible.zrMasque(), nullptr);
  // Same source again; only the second argument differs, and it alone decides whether the mask
  // comes along.
  cible.RecupererInfo(source, true);
  ASSERT_NE(cible.zrMasque(), nullptr);
  EXPECT_EQ(cible.zrMasque()->MasqueNatif(), "0.0");
  // The mask must be a copy, since each format owns its own through a unique_ptr.
  EXPECT_NE(cible.zrMasque(), source.zrMasque());
  // No background was ever chosen, yet the HTML colour still reads as white; the second check is
  // what tells "none" from a chosen white.
  EXPECT_EQ(cible.CouleurFondHTML(), "#ffffff");
  EXPECT_TRUE(cible.IsAucuneCouleurFondHTML());
}

}  // namespace vantelo::testing
