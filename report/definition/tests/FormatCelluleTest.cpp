/*
 * Checks how a cell format becomes a line of key=value entries and is read back, then the alerts
 * and sparklines that hold such a format, and finally the CommentText class that reads and writes
 * entries of this kind. Commentaire writes either a full text or only the differences from a
 * reference format. ChargerViaCommentaire applies a text on top of an existing format, so some
 * properties without a key keep the value they had, and the starting state of the object matters
 * in these tests.
 */
#include <gtest/gtest.h>

#include "core/Exception.h"
#include "model/objects/CommentText.h"
#include "report/definition/FormatCellule.h"
#include "report/definition/Sparkline.h"

namespace vantelo {
namespace {

// The exact string also fixes the order of the keys. Style bits that are off and the thicknesses
// of inactive borders are not written at all.
TEST(FormatCellule, NouveauFormatEtTexteComplet) {
  TzrFormatCellule format;
  EXPECT_FALSE(format.IsActif);
  EXPECT_EQ(format.NomPolice(), "Arial");
  EXPECT_EQ(format.TaillePolice(), 8);
  EXPECT_TRUE(format.IsAucuneCouleurFondHTML());
  EXPECT_EQ(format.Commentaire(false, nullptr),
            "Horz=ahGauche,Vert=avHaut,Orientation=oHorizontale,Degre=0,RenvoiL=0,PNom=Arial,PTaille=8,"
            "PCouleur=-16777208,Fond=-16777211,ColorBord=0,IsBordureActive=0");
}

TEST(FormatCellule, TexteReduitAuxDifferences) {
  TzrFormatCellule format;
  TzrFormatCellule reference;
  // Reduced against an equal reference: nothing to write.
  EXPECT_EQ(format.Commentaire(true, &reference), "");
  // Not reduced with the same reference: every rule-A key and no style key.
  const std::string complet = format.Commentaire(false, &reference);
  EXPECT_NE(complet.find("Horz="), std::string::npos);
  EXPECT_EQ(complet.find("PBold"), std::string::npos);
  format.Police.Style = TzrPolice::fsGras;
  format.CouleurFond = 255;
  // True is written as -1, and the properties that still match the reference are left out.
  EXPECT_EQ(format.Commentaire(true, &reference), "PBold=-1,Fond=255");
  // A reference holding the bit and a format without it writes the cleared bit.
  reference.Police.Style = TzrPolice::fsGras | TzrPolice::fsItalique;
  // Bold is now set on both sides, so it drops out. The cleared italic has to be written as 0,
  // because a missing style key leaves the bit untouched on reading.
  EXPECT_EQ(format.Commentaire(true, &reference), "PItalic=0,Fond=255");
}

TEST(FormatCellule, RelectureEtAnciennesCles) {
  TzrFormatCellule format;
  format.AlignementHorizontal = ahDroite;
  format.Police.Style = TzrPolice::fsItalique | TzrPolice::fsBarre;
  format.Police.Nom = "Liberation Sans";
  // Without this flag the top border would be lost on reading, since thicknesses are ignored while
  // borders are inactive.
  format.IsBordureActive = true;
  format.BordureHaut = epbEpaisse;
  format.CouleurBordure = 0x112233;
  TzrFormatCellule relu;
  relu.ChargerViaCommentaire(nullptr, format.Commentaire(false, nullptr));
  EXPECT_EQ(relu.Commentaire(false, nullptr), format.Commentaire(false, nullptr));

  struct Cas {
    const char* texte;
    bool renvoi;
    TEpaisseurBordureType haut;
  };
  // When the short and the long key are both present the short one wins: RenvoiL=-1 beats
  // RenvoiLigneAuto=0, and BordH beats BordureHaut. The long key counts only when it stands alone.
  for (const Cas& cas :
       {Cas{"RenvoiL=-1,RenvoiLigneAuto=0", true, epbAucune}, Cas{"RenvoiLigneAuto=True", true, epbAucune},
        Cas{"IsBordureActive=-1,BordH=epbFine,BordureHaut=epbEpaisse", false, epbFine},
        Cas{"IsBordureActive=-1,BordureHaut=epbEpaisse", false, epbEpaisse},
        // Thicknesses are ignored while the borders stay inactive.
        Cas{"BordH=epbFine", false, epbAucune},
        // An unknown identifier keeps the previous value.
        Cas{"IsBordureActive=-1,BordH=epbGeante", false, epbAucune}}) {
    // A new format for each case, so that a "previous value" always means the default.
    TzrFormatCellule lu;
    lu.ChargerViaCommentaire(nullptr, cas.texte);
    EXPECT_EQ(lu.IsRenvoiLigneAuto, cas.renvoi) << cas.texte;
    EXPECT_EQ(lu.BordureHaut, cas.haut) << cas.texte;
    // Without "ColorBord" the border colour is the window-text colour.
    EXPECT_EQ(lu.CouleurBordure, clWindowText) << cas.texte;
  }
}

TEST(FormatCellule, StyleAbsentLaisseLesBits) {
  TzrFormatCellule format;
  format.Police.Style = TzrPolice::fsGras;
  TzrFormatCellule vide;
  // The empty format has no style bit, so its full text holds no style key and the bold already
  // set survives. Loading a text is therefore not a reset.
  format.ChargerViaCommentaire(nullptr, vide.Commentaire(false, nullptr));
  EXPECT_TRUE(format.IsGras());
}

// Uses try and catch instead of EXPECT_THROW because the message itself must name the faulty key.
// Loading is not all or nothing, as the angle kept at the end shows.
TEST(FormatCellule, EntierIncorrectNommeLaCle) {
  TzrFormatCellule format;
  try {
    format.ChargerViaCommentaire(nullptr, "Degre=45,PTaille=grand");
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(std::string(e.what()).find("PTaille"), std::string::npos);
  }
  // The keys read before the faulty one keep their new values.
  EXPECT_EQ(format.DegreOrientation, 45);
}

TEST(FormatCellule, TexteVideDonneLeMasqueGeneral) {
  TzrFormatCellule format;
  format.ChargerViaCommentaire(nullptr, "");
  ASSERT_NE(format.zrMasque(), nullptr);
  EXPECT_EQ(format.zrMasque()->MasqueNatif(), "General");
  // An unknown mask without a spreadsheet falls back to "General".
  TzrFormatCellule inconnu;
  // Once the C++ escapes are resolved, the mask holds a backslash, a space and a quoted unit.
  inconnu.ChargerViaCommentaire(nullptr, "Masque=0.000\\ \"kg\"");
  ASSERT_NE(inconnu.zrMasque(), nullptr);
  EXPECT_EQ(inconnu.zrMasque()->MasqueNatif(), "General");
}

TEST(FormatCellule, CloneEtBordures) {
  TzrFormatCellule format;
  format.IsActif = true;
  format.Police.Couleur = 0xFF;
  format.SetzrMasque(TzrMasque::ClassCreerMasque("0.00", "0,00"));
  const auto copie = format.Clone();
  EXPECT_TRUE(copie->IsActif);
  // Red sits in the low byte of the colour, so 0xFF turns into "#ff0000" in HTML order.
  EXPECT_EQ(copie->CouleurPoliceHTML(), "#ff0000");
  ASSERT_NE(copie->zrMasque(), nullptr);
  EXPECT_NE(copie->zrMasque(), format.zrMasque());
  // Reads as "no border is set to none": false on a new format, and true only once all six edges
  // have a thickness.
  EXPECT_FALSE(format.IsAucuneBordureAucune());
  for (auto* bordure : {&format.BordureHaut, &format.BordureBas, &format.BordureGauche, &format.BordureDroite,
                        &format.BordureInterneVertical, &format.BordureInterneHorizontal}) {
    *bordure = epbFine;
  }
  EXPECT_TRUE(format.IsAucuneBordureAucune());
}

// Both alerts are created under the same owner and the test does not delete them itself. The clone
// must carry the values but hold a format of its own.
TEST(Alerte, CreationEtClone) {
  TzrComponent owner(nullptr);
  auto* alerte = new TzrAlerte(&owner, true);
  EXPECT_EQ(alerte->Operateur, opaEgalA);
  EXPECT_FALSE(alerte->IsAfficher);
  alerte->Valeur1 = "10";
  alerte->Format().CouleurFond = 255;
  // Appends the zone name to the value, turning "10" into "10_Zone"; it runs before the clone, so
  // the copy has the suffix too.
  alerte->TraiterAlerte1("Zone");
  TzrAlerte* copie = alerte->CloneAlerte(&owner);
  EXPECT_EQ(copie->Valeur1, "10_Zone");
  EXPECT_EQ(copie->Format().CouleurFond, 255);
  EXPECT_NE(&copie->Format(), &alerte->Format());
}

TEST(Sparkline, DefautsEtRenseigner) {
  TzrSparkline sparkline;
  EXPECT_EQ(sparkline.TypeSparkline(), slSparklineLigne);
  EXPECT_EQ(sparkline.SeriesColorTheme(), 5);
  EXPECT_EQ(sparkline.Negative().Theme, 6);
  EXPECT_DOUBLE_EQ(sparkline.LastPoint().TintShade, -0.249977111117893);
  EXPECT_TRUE(sparkline.FormatCellule().IsBordureActive);
  EXPECT_EQ(sparkline.FormatCellule().BordureHaut, epbMoyenne);
  EXPECT_EQ(sparkline.FormatCellule().BordureInterneVertical, epbAucune);
  // The fields are colour, theme, tint and visibility, in that order, so bas is a visible point
  // with colour 7 and dernier a hidden one with theme 10.
  const TSparklineCouleur bas{7, 8, 0.5, true};
  const TSparklineCouleur dernier{9, 10, 0.25, false};
  sparkline.Renseigner(1, 2, 0.1, {}, {}, {}, bas, {}, dernier, slSparklineHistogramme);
  EXPECT_EQ(sparkline.LastPoint().Theme, 10);
  EXPECT_TRUE(sparkline.LowPointVisible());
  EXPECT_EQ(sparkline.SeriesColorColor(), 1);
  // Defaults again: colours stay.
  sparkline.MettreParDefaut();
  EXPECT_EQ(sparkline.SeriesColorColor(), 1);
  EXPECT_EQ(sparkline.LowPoint().Color, 7);
  EXPECT_FALSE(sparkline.LowPointVisible());
  EXPECT_EQ(sparkline.ToString(), "");
}

TEST(CommentText, ReglesCommunes) {
  // The first entry is quoted as a whole because its value contains a space. The blank before
  // IsChecked is not part of the key, and a key with nothing after the equals sign counts as
  // absent.
  CommentText texte("\"Nom=Chiffre d'affaires\",nom=autre, IsChecked=0,Vide=");
  EXPECT_EQ(texte.Texte("NOM"), "Chiffre d'affaires");  // first entry, any case
  EXPECT_FALSE(texte.Booleen("IsChecked", true));
  EXPECT_TRUE(texte.Booleen("Absente", true));
  EXPECT_FALSE(texte.Has("Vide"));
  EXPECT_EQ(texte.Enum("Fonction", fIndicateur), fIndicateur);
  CommentText ecrit;
  ecrit.Ecrire("A", "1");
  ecrit.Ecrire("B", "deux mots");
  ecrit.Ecrire("A", "3");  // keeps its first position
  ecrit.Ecrire("C", "");   // an empty value writes nothing
  ecrit.EcrireBooleen("D", true);
  // A keeps its first place with its last value, C is missing, and B is quoted together with its
  // key because of the space.
  EXPECT_EQ(ecrit.CommaText(), "A=3,\"B=deux mots\",D=-1");
  CommentText faux("R=peut-etre,E=x1");
  // The strict readers throw on a value they cannot convert; a missing key is no error and gives
  // an empty optional.
  EXPECT_THROW(faux.BooleenStrict("R"), ExceptionDetail);
  EXPECT_THROW(faux.EntierStrict("E"), ExceptionDetail);
  EXPECT_FALSE(faux.EntierStrict("Absente").has_value());
}

}  // namespace
}  // namespace vantelo
