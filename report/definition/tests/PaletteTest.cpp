/*
 * Checks colour lists, merged cell ranges and titles, mostly by loading a text or XML form and
 * comparing what comes out. Colours and titles take a TzrComponent as owner, declared first in
 * each test so that it is destroyed after them. Malformed colours and ranges must raise
 * ExceptionDetail, while malformed HTML in a title still gives a text.
 */
#include <gtest/gtest.h>

#include "core/Exception.h"
#include "report/definition/Palette.h"

namespace vantelo {
namespace {

TEST(Palette, CommentaireEtHTML) {
  TzrComponent owner(nullptr);
  TzrCouleurList liste;
  liste.ChargerViaCommentaire(&owner, "255,32768,16711680");
  ASSERT_EQ(liste.Count(), 3u);
  EXPECT_EQ(liste.Commentaire(), "255,32768,16711680");
  // Red is held in the lowest byte of the number, so 255 gives FF in the first HTML pair.
  EXPECT_EQ(liste.GetItem(0)->HTML(), "#FF0000");
  // Reloading replaces the palette; a bad entry fails naming it.
  liste.ChargerViaCommentaire(&owner, "-16777211");
  EXPECT_EQ(liste.Count(), 1u);
  EXPECT_EQ(liste.GetItem(0)->HTML(), "#FFFFFF");
  try {
    liste.ChargerViaCommentaire(&owner, "1,rouge");
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(std::string(e.what()).find("rouge"), std::string::npos);
  }
  liste.Vider(true);
}

TEST(Fusion, CompatibiliteEtIntersection) {
  // Rows 3 to 6 and columns 1 to 4. A row range is incompatible when it cuts the merge: 1-4 and
  // 5-9 do, while 3-9 holds it whole, 4-5 lies inside it and 7-9 is clear of it.
  const TzrFusion fusion(3, 1, 6, 4);
  struct Cas {
    int premiere;
    int derniere;
    bool incompatible;
  };
  for (const Cas& cas :
       {Cas{1, 4, true}, Cas{5, 9, true}, Cas{3, 9, false}, Cas{4, 5, false}, Cas{1, 6, false}, Cas{7, 9, false}}) {
    EXPECT_EQ(fusion.IsIncompatible(cas.premiere, cas.derniere), cas.incompatible)
        << cas.premiere << "-" << cas.derniere;
  }
  // Touching only the last row and the first column.
  EXPECT_TRUE(fusion.HasIntersection(0, 6, 1, 8));
  // HasIntersection() takes column before row, the reverse of the constructor: columns 5 to 9 lie
  // beyond the last column, 4, although the rows overlap.
  EXPECT_FALSE(fusion.HasIntersection(5, 1, 9, 9));
}

TEST(Fusion, XML) {
  TzrFusionList liste;
  liste.Add(std::make_unique<TzrFusion>(1, 2, 3, 4));
  pugi::xml_document document;
  liste.Sauver(document);
  TzrFusionList relue;
  // Charger() expects the list element itself, not the document around it.
  relue.Charger(document.child("TzrFusionList"));
  ASSERT_EQ(relue.Count(), 1u);
  EXPECT_EQ(relue.GetItem(0)->DerniereColonne, 4);
  pugi::xml_document faux;
  faux.load_string("<TzrFusionList><TzrFusion PremiereLigne=\"1\" DerniereLigne=\"x\"/><Autre/></TzrFusionList>");
  EXPECT_THROW(relue.Charger(faux.child("TzrFusionList")), ExceptionDetail);
}

TEST(Titre, CorpsTexteBrutEtVide) {
  TzrComponent owner(nullptr);
  TzrTitreList liste;
  TzrTitre* titre = liste.AddTitre(&owner, "FR", "<html><body style=\"x\"><p>Ventes &amp; marges</p></body></html>");
  EXPECT_EQ(titre->TitreBody(), "<p>Ventes &amp; marges</p>");
  EXPECT_EQ(titre->TitreBrut(), "Ventes & marges");
  EXPECT_FALSE(titre->IsVide());
  EXPECT_EQ(liste.GetByIdLangue("FR"), titre);
  // Language identifiers are matched with their case.
  EXPECT_EQ(liste.GetByIdLangue("fr"), nullptr);
  struct Cas {
    const char* titre;
    const char* brut;
    bool vide;
  };
  // Entity names are read without regard to case, so &Eacute; also gives a small é. Decoding
  // &amp;lt; yields &lt; and then "<". A lowercase img tag keeps a title from being empty although
  // its plain text is empty; an uppercase one does not.
  for (const Cas& cas :
       {Cas{"&AMP; &Eacute;t&eacute;", "& \xc3\xa9t\xc3\xa9", false}, Cas{"&amp;lt;", "<", false},
        Cas{"<p>&nbsp;\r\n</p>", "", true}, Cas{"<img src=\"a.png\">", "", false}, Cas{"<IMG src=\"a.png\">", "", true},
        // A "<" never closed ends the tag removal.
        Cas{"a <b> c < d", "a  c < d", false}, Cas{"<body>sans fin", "sans fin", false}}) {
    TzrTitre t(&owner, nullptr);
    t.Titre = cas.titre;
    EXPECT_EQ(t.TitreBrut(), cas.brut) << cas.titre;
    EXPECT_EQ(t.IsVide(), cas.vide) << cas.titre;
  }
  TzrTitre relu(&owner, nullptr);
  relu.ChargerViaCommentaire(titre->Commentaire());
  EXPECT_EQ(relu.Titre, titre->Titre);
  EXPECT_EQ(relu.IdLangue, "FR");
  TzrTitre sansCorps(&owner, nullptr);
  sansCorps.Titre = "<body>sans fin";
  // Without a closing tag there is no body to return, although TitreBrut() still finds the text.
  EXPECT_EQ(sansCorps.TitreBody(), "");
  liste.Vider(false);
}

}  // namespace
}  // namespace vantelo
