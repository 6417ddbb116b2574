// The orders of sibling groups, on the groups of real cross-tab runs and on loose groups of the
// same engines.
#include <gtest/gtest.h>

#include "report/engine/tests/TableauCroiseFixture.h"

namespace vantelo::testing {
namespace {

// Grille runs a cross-tab first in each test, because the engines come from moteurs and the groups
// are compared through them. Groupe then fetches a member that the run created, while Libre builds
// a detached one with a chosen level and parent, for shapes that the run did not produce.
class ComparaisonGroupeTest : public TableauCroiseFixture {
 protected:
  // A missing member is reported here without stopping the test, since a gtest ASSERT cannot be
  // used in a function that returns a value. Callers therefore assert the pointers before they
  // dereference them.
  TzrGroupe* Groupe(TzrMoteurDimension& aMoteur, const std::string& aOccurence) {
    TzrGroupe* groupe = aMoteur.zrGroupeList().GetByOccurence(aOccurence);
    EXPECT_NE(groupe, nullptr) << aOccurence;
    return groupe;
  }
  // A group that belongs to no tree (freed by the test).
  std::unique_ptr<TzrGroupe> Libre(TzrMoteurDimension& aMoteur, int aNiveau, const std::string& aOccurence,
                                   TzrGroupe* aParent) {
    return std::make_unique<TzrGroupe>(report, &aMoteur, aNiveau, aOccurence, aParent);
  }
};

// Reduces an order to -1, 0 or 1, so that the case tables can compare it exactly and negate it
// without depending on the magnitude a comparer returns.
int Signe(int a) { return a < 0 ? -1 : a > 0 ? 1 : 0; }

TEST_F(ComparaisonGroupeTest, ParIndicateurEtParPodium) {
  TzrChampReport* categorie = Dimension("CAT", fLigne);
  TzrChampReport* quantite = Indicateur("QTE", aSomme);
  categorie->SetTri(tDecroissant);
  categorie->IndicateurTri = quantite;
  // The quantities 3, 2 and 1 give the order B, C, A. The same groups and values serve all the
  // comparisons below.
  ASSERT_EQ(Grille({"A,1", "B,3", "C,2"}), (std::vector<std::string>{"B|3", "C|2", "A|1"}));
  TzrMoteurDimension& ligne = moteurs->Ligne();
  TzrGroupe* a = Groupe(ligne, "A");
  TzrGroupe* b = Groupe(ligne, "B");
  TzrGroupe* c = Groupe(ligne, "C");
  ASSERT_TRUE(a && b && c);

  struct Cas {
    const char* nom;
    TTriType tri;
    bool autreB;
    const TzrGroupe* premier;
    const TzrGroupe* second;
    int attendu;
  };
  // B holds 3, C 2 and A 1. Descending puts B before C and ascending reverses them. As the member
  // "others", B goes after A in both directions, even though 3 would come first in descending
  // order. Without a sort the two tie.
  const std::vector<Cas> cas = {
      {"decroissant", tDecroissant, false, b, c, -1},
      {"decroissant, egaux", tDecroissant, false, b, b, 0},
      {"croissant", tCroissant, false, b, c, 1},
      {"autres membres en dernier, decroissant", tDecroissant, true, b, a, 1},
      {"autres membres en dernier, croissant", tCroissant, true, a, b, -1},
      {"sans tri par indicateur", tAucun, false, b, c, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    // The comparer reads these settings at the call, so no new run is needed. All are set on each
    // turn, so that no case inherits from the one before; the label "B" counts only while IsAutre
    // is true.
    categorie->SetTri(k.tri);
    categorie->IsPodium = k.autreB;
    categorie->Podium.IsAutre = k.autreB;
    categorie->Podium.LibelleAutre = "B";
    EXPECT_EQ(Signe(ComparerGroupeIndicateur(*k.premier, *k.second, *categorie)), k.attendu);
  }

  // The podium carries its own indicator and direction: sHaut puts B (3) before A (1), sBas puts
  // it after, and without an indicator the two tie.
  TPodium podium;
  podium.Indicateur = quantite;
  podium.Sens = sHaut;
  EXPECT_LT(ComparerGroupePodium(*b, *a, podium), 0);
  podium.Sens = sBas;
  EXPECT_GT(ComparerGroupePodium(*b, *a, podium), 0);
  podium.Indicateur = nullptr;
  EXPECT_EQ(ComparerGroupePodium(*b, *a, podium), 0);
}

TEST_F(ComparaisonGroupeTest, ParMembreParPlaceEtParTag) {
  TzrChampReport* numero = Dimension("NUM", fLigne);
  numero->SetTypeChamp(ftzrNumerique);
  Indicateur("QTE", aSomme);
  ASSERT_EQ(Grille({"10,1", "9,2"}), (std::vector<std::string>{"9|2", "10|1"}));
  TzrMoteurDimension& ligne = moteurs->Ligne();
  TzrGroupe* neuf = Groupe(ligne, "9");
  TzrGroupe* dix = Groupe(ligne, "10");
  ASSERT_TRUE(neuf && dix);
  // Numbers by value; the same members as texts by their characters.
  EXPECT_LT(ComparerGroupeOccurence(*neuf, *dix, *numero), 0);
  // Only the field's type changes, not the groups: by value 9 < 10, but as text "10" comes first
  // because '1' < '9'.
  numero->SetTypeChamp(ftzrTexte);
  EXPECT_GT(ComparerGroupeOccurence(*neuf, *dix, *numero), 0);

  // The place of the first record; a group without records after the others.
  auto vide = Libre(ligne, 0, "vide", &ligne);
  auto vide2 = Libre(ligne, 0, "vide2", &ligne);
  // The place is that of the sorted run, not of the input: the record of 10 was given first, yet 9
  // comes before it.
  EXPECT_LT(ComparerGroupePlace(*neuf, *dix), 0);
  EXPECT_GT(ComparerGroupePlace(*dix, *neuf), 0);
  EXPECT_EQ(ComparerGroupePlace(*dix, *dix), 0);
  EXPECT_GT(ComparerGroupePlace(*vide, *neuf), 0);
  EXPECT_LT(ComparerGroupePlace(*neuf, *vide), 0);
  // Two groups without records must tie; if each came after the other, a sort would have no
  // consistent order.
  EXPECT_EQ(ComparerGroupePlace(*vide, *vide2), 0);

  vide->Tag = 3;
  vide2->Tag = 1;
  EXPECT_GT(ComparerGroupeTag(*vide, *vide2), 0);
  EXPECT_LT(ComparerGroupeTag(*vide2, *vide), 0);
  vide2->Tag = 3;
  EXPECT_EQ(ComparerGroupeTag(*vide, *vide2), 0);
}

// Column paths ignore the case of the letters A to Z only, and the row levels above them.
TEST_F(ComparaisonGroupeTest, ParChemin) {
  Dimension("CAT", fLigne);
  Dimension("REG", fColonne);
  Dimension("AN", fColonne);
  Indicateur("QTE", aSomme);
  // One record is enough to build both engines; the groups compared below are all loose ones.
  Grille({"A,n,1,1"});
  TzrMoteurDimension& colonne = moteurs->Colonne();
  TzrMoteurDimension& ligne = moteurs->Ligne();
  auto a = Libre(colonne, 0, "a", &colonne);
  auto b = Libre(colonne, 0, "B", &colonne);
  auto majusculeA = Libre(colonne, 0, "A", &colonne);
  // The first byte, 0xC3, is above 'z' (0x7A) only when read as unsigned.
  auto accent = Libre(colonne, 0, "\xC3\xA9", &colonne);
  auto z = Libre(colonne, 0, "z", &colonne);
  // Children hold a plain pointer to their parent. The parent is declared first and so is
  // destroyed after them.
  auto ax = Libre(colonne, 1, "x", a.get());
  auto ay = Libre(colonne, 1, "Y", a.get());
  // Below the row engine: row members A and B, each with the column member n.
  auto ligneA = Libre(ligne, 0, "A", &ligne);
  auto ligneB = Libre(ligne, 0, "B", &ligne);
  auto ligneAn = Libre(ligne, 1, "n", ligneA.get());
  auto ligneBn = Libre(ligne, 1, "N", ligneB.get());
  auto ligneBm = Libre(ligne, 1, "m", ligneB.get());
  struct Cas {
    const char* nom;
    const TzrGroupe* premier;
    const TzrGroupe* second;
    int attendu;
  };
  // Plain byte order would fail several cases: 'B' (66) is below 'a' (97), 'Y' (89) below 'x'
  // (120) and 'N' (78) below 'm' (109). Under the row engine, A/n and B/N tie because the row
  // level is skipped and n equals N without case.
  const std::vector<Cas> cas = {
      {"lettres sans casse", a.get(), b.get(), -1},
      {"meme lettre", a.get(), majusculeA.get(), 0},
      {"hors A a Z, ordinal", accent.get(), z.get(), 1},
      {"chemin plus court d'abord", a.get(), ax.get(), -1},
      {"enfants", ax.get(), ay.get(), -1},
      {"sous les lignes, seules les colonnes comptent", ligneAn.get(), ligneBn.get(), 0},
      {"sous les lignes, membres differents", ligneBn.get(), ligneBm.get(), 1},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(Signe(ComparerGroupeChemin(*k.premier, *k.second)), k.attendu);
    // Swapping the operands must flip the sign, which a sort relies on.
    EXPECT_EQ(Signe(ComparerGroupeChemin(*k.second, *k.premier)), -k.attendu);
  }
}

// Looking a member up by its occurrence gives the first group of that text in the list's
// current order, also once a long list is searched often, and after the list changes.
TEST_F(ComparaisonGroupeTest, RechercheParOccurenceSurUneLongueListe) {
  Dimension("CAT", fLigne);
  Indicateur("QTE", aSomme);
  ASSERT_EQ(Grille({"A,1"}), (std::vector<std::string>{"A|1"}));
  TzrMoteurDimension& ligne = moteurs->Ligne();
  TzrGroupeList liste(true);
  // Places 0 to 39 hold m0 to m39, and places 40 to 59 hold m0 to m19 again, so half of the texts
  // have a duplicate that must not be returned.
  for (int i = 0; i < 60; ++i) liste.Add(new TzrGroupe(report, &ligne, 0, "m" + std::to_string(i % 40), &ligne));
  for (int tour = 0; tour < 20; ++tour) {
    for (int i = 0; i < 40; ++i) {
      ASSERT_EQ(liste.GetByOccurence("m" + std::to_string(i)), liste.GetItem(i)) << i;
    }
    EXPECT_EQ(liste.GetByOccurence("absent"), nullptr);
  }
  // This removes the first m3. Its duplicate moves from place 43 to 42 and becomes the answer, so
  // a lookup must not keep old places.
  liste.Supprimer(3);
  EXPECT_EQ(liste.GetByOccurence("m3"), liste.GetItem(42));
  liste.Insert(0, new TzrGroupe(report, &ligne, 0, "m5", &ligne));
  EXPECT_EQ(liste.GetByOccurence("m5"), liste.GetItem(0));
  // In descending text order m9 leads, ahead of m39, since '9' > '3'. Two groups carry that text,
  // and the one now in front must be found.
  liste.Trier([](const TzrGroupe& a, const TzrGroupe& b) { return b.Occurence().compare(a.Occurence()); });
  EXPECT_EQ(liste.GetByOccurence("m9"), liste.GetItem(0));
  liste.Add(new TzrGroupe(report, &ligne, 0, "nouveau", &ligne));
  EXPECT_EQ(liste.GetByOccurence("nouveau"), liste.Last());
}

}  // namespace
}  // namespace vantelo::testing
