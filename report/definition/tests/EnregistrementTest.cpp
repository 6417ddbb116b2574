// Records and record lists: comma-text records, clones, running operations, reduction, the merge
// of sub-query lists, symbols, reference records and the record sorts.
#include "report/definition/Enregistrement.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

// Collects the current text at one place of each record, in list order; the first assigned texts
// are read separately with GetValeurBis.
std::vector<std::string> Valeurs(const TzrEnregistrementList& aListe, int aPlace) {
  std::vector<std::string> valeurs;
  for (int i = 0; i < aListe.Count(); ++i) valeurs.push_back(aListe.GetItem(i)->GetValeur(aPlace));
  return valeurs;
}

// PlaceDansRequete is the index of a field's value within a record. Tests that combine fields and
// comma texts must keep the two in step: a field placed at 1 reads the second item of each text.
class EnregistrementTest : public ReportFixture {
 public:
  // A list over the given fields whose records are the given comma texts.
  std::unique_ptr<TzrEnregistrementList> Liste(std::vector<TzrChampReport*> aChamps,
                                               const std::vector<std::string>& aTextes) {
    auto liste = std::make_unique<TzrEnregistrementList>(std::move(aChamps));
    for (const std::string& texte : aTextes) {
      // Each record keeps a pointer to its list, while the list owns the record. Returning the
      // unique_ptr does not move the list object, so these pointers stay valid.
      liste->Add(std::make_unique<TzrEnregistrement>(texte, liste.get(), report));
    }
    return liste;
  }
  // A summed field, so sorts and merges that work on keys leave it aside.
  TzrChampReport* Indicateur(int aPlace) {
    TzrChampReport* champ = Placer(biQuantite, fIndicateur);
    champ->SetAgregation(aSomme);
    champ->PlaceDansRequete = aPlace;
    return champ;
  }
  // Without aggregation the field acts as a key: records are matched and ordered by its value.
  TzrChampReport* Dimension(int aPlace, TTriType aTri = tCroissant) {
    TzrChampReport* champ = Placer(biCategorie, fLigne);
    champ->SetAgregation(aAucune);
    champ->SetTri(aTri);
    champ->PlaceDansRequete = aPlace;
    return champ;
  }
};

TEST_F(EnregistrementTest, TexteVirguleDonneLesValeursOuUneErreurClaire) {
  struct Cas {
    std::string texte;
    std::vector<std::string> valeurs;  // empty with erreur
    bool erreur;
  };
  // Quotes protect commas, and a doubled quote stands for one. A trailing comma adds an empty last
  // value, yet an empty text gives no value at all rather than one empty value. An unclosed quote,
  // or anything between a closing quote and the next comma, is an error.
  const std::vector<Cas> cas = {
      {"a,b,c", {"a", "b", "c"}, false},
      {R"("x, y","say ""hi""",)", {"x, y", R"(say "hi")", ""}, false},
      {R"("",1,5)", {"", "1", "5"}, false},
      {"", {}, false},
      {R"("ouvert,b)", {}, true},
      {R"("a"b,c)", {}, true},
      {R"(a,"b" x)", {}, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    if (c.erreur) {
      EXPECT_THROW(TzrEnregistrement(c.texte, nullptr, report), ExceptionDetail);
      continue;
    }
    TzrEnregistrement enregistrement(c.texte, nullptr, report);
    // ASSERT, because the loop below uses the record's size to index the expected values.
    ASSERT_EQ(enregistrement.Taille(), static_cast<int>(c.valeurs.size()));
    for (int i = 0; i < enregistrement.Taille(); ++i) {
      EXPECT_EQ(enregistrement.GetValeur(i), c.valeurs[i]);
      // Right after reading, the current text and the first text are the same.
      EXPECT_EQ(enregistrement.GetValeurBis(i), c.valeurs[i]);
    }
    // The debug text reads back to the same values.
    TzrEnregistrement relu(enregistrement.Debug(), nullptr, report);
    EXPECT_EQ(relu.Debug(), enregistrement.Debug());
  }
}

TEST_F(EnregistrementTest, PositionsHorsDesValeursSontDesErreurs) {
  // The last argument decides whether the slots are filled: with true, positions 0 and 1 hold a
  // value from the start; with false they exist but are empty, and reading one is an error.
  TzrEnregistrement enregistrement(2, nullptr, report, true);
  EXPECT_THROW(enregistrement.GetValeur(2), ExceptionDetail);
  EXPECT_THROW(enregistrement.GetValeur(-1), ExceptionDetail);
  EXPECT_THROW(enregistrement.SetValeur(5, "x"), ExceptionDetail);
  EXPECT_THROW(enregistrement.AffecterValeur(2, "x"), ExceptionDetail);
  TzrEnregistrement vide(2, nullptr, report, false);
  EXPECT_THROW(vide.GetValeur(0), ExceptionDetail);
  // Assigning is what creates the value in an empty slot, provided the position is within the
  // size.
  vide.AffecterValeur(0, "rempli");
  EXPECT_EQ(vide.GetValeur(0), "rempli");
  TzrEnregistrementList liste(std::vector<TzrChampReport*>{});
  EXPECT_THROW(liste.GetItem(0), ExceptionDetail);
}

// A record made with its values in its own block and one made by the constructor behave alike
// through shrinking, growing within and beyond the first size, cloning and rewrites.
TEST_F(EnregistrementTest, LesValeursSurviventAuxChangementsDeTaille) {
  struct Fabrique {
    const char* nom;
    std::function<std::unique_ptr<TzrEnregistrement>(int)> creer;
  };
  // Creer and the public constructor may store their values differently, so the same steps run on
  // both and must give the same result.
  const std::vector<Fabrique> fabriques = {
      {"bloc propre", [&](int n) { return TzrEnregistrement::Creer(n, nullptr, report, true); }},
      {"constructeur", [&](int n) { return std::make_unique<TzrEnregistrement>(n, nullptr, report, true); }},
  };
  for (const Fabrique& f : fabriques) {
    SCOPED_TRACE(f.nom);
    std::unique_ptr<TzrEnregistrement> e = f.creer(3);
    e->AffecterValeur(0, "a");
    // Long enough to be stored outside the value itself, so that both kinds of text go through the
    // resizes.
    e->AffecterValeur(1, "une valeur assez longue pour quitter le texte court");
    e->AffecterValeur(2, "c");
    e->SetValeur(2, "c2");
    e->SetIsDupliqued(2, true);
    // Cutting to 2 destroys the value at position 2 with its rewritten text and its mark. Growing
    // back to 3 gives an empty slot, not the old value, and the new assignment starts without the
    // mark.
    e->ChangerTaille(2);
    EXPECT_EQ(e->Taille(), 2);
    EXPECT_FALSE(e->HasItem(2));
    e->ChangerTaille(3);
    EXPECT_FALSE(e->HasItem(2));
    EXPECT_THROW(e->GetValeur(2), ExceptionDetail);
    e->AffecterValeur(2, "c");
    EXPECT_FALSE(e->GetIsDupliqued(2));
    e->SetValeur(0, "a2");
    e->SetIsDupliqued(0, true);
    // Goes beyond the first size of 3, so the existing values have to be carried over complete:
    // current text, first text and mark.
    e->ChangerTaille(6);
    EXPECT_EQ(e->Taille(), 6);
    EXPECT_FALSE(e->HasItem(5));
    e->AffecterValeur(5, "f");
    // Slots 3 and 4 were never filled and print as nothing between the commas. In the other text
    // only the first value differs, since it alone among the surviving values was rewritten.
    EXPECT_EQ(e->Debug(), "a2,\"une valeur assez longue pour quitter le texte court\",c,,,f");
    EXPECT_EQ(e->DebugBis(), "a,\"une valeur assez longue pour quitter le texte court\",c,,,f");
    EXPECT_TRUE(e->GetIsDupliqued(0));
    std::unique_ptr<TzrEnregistrement> clone = e->Clone(nullptr);
    // The source remembers its clone through a plain pointer, while the caller owns it. The clone
    // starts without such a link.
    EXPECT_EQ(e->zrEnregistrementClone(), clone.get());
    EXPECT_EQ(clone->zrEnregistrementClone(), nullptr);
    EXPECT_EQ(clone->Debug(), e->Debug());
    EXPECT_EQ(clone->DebugBis(), e->DebugBis());
    EXPECT_TRUE(clone->GetIsDupliqued(0));
    // An empty slot stays empty in the clone and does not turn into an empty text.
    EXPECT_FALSE(clone->HasItem(3));
    // Shrinking the clone down to nothing must leave the source at its six slots.
    clone->ChangerTaille(1);
    clone->ChangerTaille(0);
    EXPECT_EQ(clone->Taille(), 0);
    EXPECT_EQ(e->Taille(), 6);
    // A slot emptied and filled again with a copy keeps the copy's rewritten text and mark.
    e->SetItem(5, nullptr);
    EXPECT_FALSE(e->HasItem(5));
    // Emptying a slot does not shorten the record: the three commas after c still stand for three
    // slots.
    EXPECT_EQ(e->Debug(), "a2,\"une valeur assez longue pour quitter le texte court\",c,,,");
    // CopierValeur takes over the whole value, mark included, whereas AffecterValeur from another
    // record leaves the mark behind.
    e->SetItem(5, e->Item(0).CopierValeur());
    EXPECT_EQ(e->GetValeur(5), "a2");
    EXPECT_EQ(e->GetValeurBis(5), "a");
    EXPECT_TRUE(e->GetIsDupliqued(5));
    // Past the values a record can hold: refused, the record as it was.
    EXPECT_THROW(e->ChangerTaille(TzrEnregistrement::kTailleMaximum + 1), ExceptionDetail);
    EXPECT_EQ(e->Taille(), 6);
    EXPECT_EQ(e->GetValeur(5), "a2");
  }
  // The limit holds at creation as well as when resizing.
  EXPECT_THROW(TzrEnregistrement::Creer(TzrEnregistrement::kTailleMaximum + 1, nullptr, report, true), ExceptionDetail);
}

TEST_F(EnregistrementTest, CloneCopieValeursEtPlacesEtAffecterNeCopiePasLeDoublon) {
  auto liste = Liste({}, {"a,b"});
  TzrEnregistrement* source = liste->GetItem(0);
  source->PlaceLigne = 3;
  source->PlaceColonne = 4;
  // Set to show that it is not copied: the clone has the row and column places but starts with
  // IndexCacher at 0.
  source->IndexCacher = 7;
  source->SetValeur(1, "b2");
  source->SetIsDupliqued(1, true);
  TzrEnregistrementList autre(std::vector<TzrChampReport*>{});
  std::unique_ptr<TzrEnregistrement> clone = source->Clone(&autre);
  EXPECT_EQ(source->zrEnregistrementClone(), clone.get());
  // The clone belongs to the list it was given, not to the source's list.
  EXPECT_EQ(clone->zrEnregistrementList(), &autre);
  EXPECT_EQ(clone->PlaceLigne, 3);
  EXPECT_EQ(clone->PlaceColonne, 4);
  EXPECT_EQ(clone->IndexCacher, 0);
  EXPECT_EQ(clone->Debug(), "a,b2");
  EXPECT_EQ(clone->DebugBis(), "a,b");
  EXPECT_TRUE(clone->GetIsDupliqued(1));
  // The clone has its own values, so writing to it leaves the source alone.
  clone->SetValeur(0, "change");
  EXPECT_EQ(source->GetValeur(0), "a");

  TzrEnregistrement cible(2, nullptr, report, true);
  // The third argument is the position in the source; without it the source is read at the target
  // position. Here position 0 takes source 1 explicitly and position 1 takes source 1 by default,
  // hence b2 twice. Both texts are copied, but not the duplicate mark.
  cible.AffecterValeur(0, *source, 1);
  cible.AffecterValeur(1, *source);
  EXPECT_EQ(cible.Debug(), "b2,b2");
  EXPECT_EQ(cible.DebugBis(), "b,b");
  EXPECT_FALSE(cible.GetIsDupliqued(0));
}

// The first text stays as first assigned through every rewrite of the value, including rewrites
// back to it and writes of a value's own texts; a new assignment sets both. Each case runs with
// texts kept in the value itself (up to 14 characters) and texts just past that and longer.
TEST_F(EnregistrementTest, LePremierTexteResteCeluiDeLAffectation) {
  // valeur is the expected current text and valeurBis the expected first text, both without the
  // suffix, which t adds at run time.
  struct Cas {
    const char* nom;
    std::function<void(TzrEnregistrement&)> ecrire;
    const char* valeur;
    const char* valeurBis;
  };
  std::string suffixe;
  // Captures suffixe by reference, so the cases are built once and still see the length chosen by
  // the outer loop.
  const auto t = [&](const char* aTexte) { return aTexte + suffixe; };
  const std::vector<Cas> cas = {
      {"rewrite", [&](TzrEnregistrement& e) { e.SetValeur(0, t("b")); }, "b", "a"},
      {"rewrite twice", [&](TzrEnregistrement& e) { e.SetValeur(0, t("b")); e.SetValeur(0, t("c")); }, "c", "a"},
      {"rewrite back", [&](TzrEnregistrement& e) { e.SetValeur(0, t("b")); e.SetValeur(0, t("a")); }, "a", "a"},
      {"rewrite with itself", [&](TzrEnregistrement& e) { e.SetValeur(0, e.GetValeur(0)); }, "a", "a"},
      {"restore the first",
       [&](TzrEnregistrement& e) {
         // After a then b, the value is rewritten with its own first text. If that text were
         // overwritten before being read, the result would be wrong; the last write then checks
         // that the first text is still a.
         e.SetValeur(0, t("b"));
         e.SetValeur(0, e.GetValeurBis(0));
         e.SetValeur(0, t("c"));
       },
       "c", "a"},
      {"first text set", [&](TzrEnregistrement& e) { e.SetValeurBis(0, t("z")); e.SetValeur(0, t("b")); }, "b", "z"},
      {"first text set to the value",
       [&](TzrEnregistrement& e) {
         // Makes the first text equal to the current one. The next rewrite must keep b as the
         // first text and not bring back the a of the first assignment.
         e.SetValeur(0, t("b"));
         e.SetValeurBis(0, t("b"));
         e.SetValeur(0, t("c"));
       },
       "c", "b"},
      {"new assignment", [&](TzrEnregistrement& e) { e.SetValeur(0, t("b")); e.AffecterValeur(0, t("d")); }, "d", "d"},
      {"assignment of its own first text",
       [&](TzrEnregistrement& e) {
         // An assignment sets both texts, here from the value's own first text: current b and
         // first a become a and a.
         e.SetValeur(0, t("b"));
         e.AffecterValeur(0, e.GetValeurBis(0));
       },
       "a", "a"},
      {"copy from itself",
       [&](TzrEnregistrement& e) {
         // Copying a value onto itself must keep the pair b and a intact, so the following rewrite
         // gives c with a still first.
         e.SetValeur(0, t("b"));
         e.AffecterValeur(0, e, 0);
         e.SetValeur(0, t("c"));
       },
       "c", "a"},
  };
  // With the one letter in front, the texts are 1, 14, 15 and 41 characters long, on both sides of
  // the limit of 14 kept inside the value.
  for (const std::size_t longueur : {0, 13, 14, 40}) {
    suffixe = std::string(longueur, '.');
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(c.nom) + ", " + std::to_string(longueur + 1) + " characters");
      TzrEnregistrement enregistrement(1, nullptr, report, true);
      enregistrement.AffecterValeur(0, t("a"));
      c.ecrire(enregistrement);
      EXPECT_EQ(enregistrement.GetValeur(0), t(c.valeur));
      EXPECT_EQ(enregistrement.GetValeurBis(0), t(c.valeurBis));
      // A copy, and a value moved out of it, keep both texts and change on their own.
      std::unique_ptr<TzrValeur> copie = enregistrement.Item(0).CopierValeur();
      // Written after the copy was taken, so the checks below fail if the copy still shares a text
      // with the record.
      enregistrement.SetValeur(0, "x");
      EXPECT_EQ(copie->Valeur(), t(c.valeur));
      EXPECT_EQ(copie->ValeurBis(), t(c.valeurBis));
      // From here on only the moved value is used; what is left in copie is not relied on.
      TzrValeur deplacee(std::move(*copie));
      EXPECT_EQ(deplacee.Valeur(), t(c.valeur));
      EXPECT_EQ(deplacee.ValeurBis(), t(c.valeurBis));
      EXPECT_EQ(enregistrement.GetValeur(0), "x");
    }
  }
}

TEST_F(EnregistrementTest, OperationsCumulDifferenceVariation) {
  // cacherPremier blanks the first result, which has no earlier record to be compared with.
  struct Cas {
    TOperationIndicateurType mode;
    bool cacherPremier;
    std::vector<std::string> entree;
    std::vector<std::string> attendu;
  };
  // A running total skips empty values before the first number and repeats itself on later ones:
  // 1, empty, 2 gives 1, 1, 3. For a difference an empty value counts as zero, so 7 then empty
  // gives -7. A variation divides by the previous value, (5-4)/4 = 0,25, and stays empty when that
  // value is zero or when either one is no number. The percentage mode leaves the values as they
  // are.
  const std::vector<Cas> cas = {
      {aCumul, false, {"1", "", "2"}, {"1", "1", "3"}},
      {aCumul, false, {"", "1,5", ""}, {"", "1,5", "1,5"}},
      {aDifference, false, {"5", "7", ""}, {"0", "2", "-7"}},
      {aDifference, true, {"5", "7", ""}, {"", "2", "-7"}},
      {aVariation, false, {"4", "5"}, {"0", "0,25"}},
      {aVariation, true, {"4", "5"}, {"", "0,25"}},
      {aVariation, false, {"0", "5", "abc", "2"}, {"", "", "", ""}},
      {aPourcentage, false, {"4", "5"}, {"4", "5"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.mode << " " << c.cacherPremier << " " << c.entree.size());
    TzrChampReport* indic = Indicateur(0);
    // The mode goes on the field as well as into the operation passed to Operer, so the two agree.
    indic->DifferenceVariation.Mode = c.mode;
    indic->SetIsCacherElement1(c.cacherPremier);
    auto liste = std::make_unique<TzrEnregistrementList>(std::vector<TzrChampReport*>{indic});
    for (const std::string& valeur : c.entree) {
      auto enregistrement = std::make_unique<TzrEnregistrement>(1, liste.get(), report, true);
      enregistrement->AffecterValeur(0, valeur);
      liste->Add(std::move(enregistrement));
    }
    TOperationIndicateur operation;
    operation.Mode = c.mode;
    liste->Operer(*indic, operation);
    EXPECT_EQ(Valeurs(*liste, 0), c.attendu);
    // The first text keeps the value as assigned.
    EXPECT_EQ(liste->GetItem(0)->GetValeurBis(0), c.entree[0]);
  }
}

TEST_F(EnregistrementTest, ReduireTailleSuitLesPlacesDesChamps) {
  auto liste = Liste({}, {"a,b,c"});
  TzrChampReport* c2 = Indicateur(2);
  TzrChampReport* c0 = Indicateur(0);
  TzrChampReport* horsPlace = Indicateur(-1);
  TzrChampReport* loin = Indicateur(9);
  // The new record is built in the order of this list, each field bringing the value at its place:
  // c from 2, a from 0, empty for the place -1, c again, and empty for the place 9, which lies
  // past the three values.
  liste->ReduireTaille({c2, c0, horsPlace, c2, loin});
  EXPECT_EQ(liste->GetItem(0)->Debug(), "c,a,,c,");
  liste->GetItem(0)->SetValeur(0, "z");
  // Positions 0 and 3 came from the same value but are separate copies, so writing to one does not
  // change the other.
  EXPECT_EQ(liste->GetItem(0)->GetValeur(3), "c");
}

TEST_F(EnregistrementTest, FusionDesSousRequetes) {
  // Key: the category (position 0); the two indicators at 1 and 2 come from separate queries.
  TzrChampReport* cle = Dimension(0);
  TzrChampReport* q1 = Indicateur(1);
  TzrChampReport* q2 = Indicateur(2);
  const std::vector<TzrChampReport*> champs = {cle, q1, q2};
  struct Cas {
    std::vector<std::string> premiere;
    std::vector<std::string> seconde;
    std::string attendu;
  };
  // Records with the same key are joined and the first list wins where both have a value: A keeps
  // 10 and not 99, and only its missing second indicator is filled with 1. Keys found in the
  // second list alone are inserted, and the result is in key order with <all> in front, even when
  // the second list comes unsorted.
  const std::vector<Cas> cas = {
      {{}, {R"(B,"",2)", R"(A,"",1)"}, "A,,1\r\nB,,2\r\n"},
      {{R"(A,10,"")", R"(C,30,"")"}, {R"(A,99,1)", R"(B,"",2)", R"(D,"",4)"},
       "A,10,1\r\nB,,2\r\nC,30,\r\nD,,4\r\n"},
      {{R"(B,20,"")"}, {R"(A,"",1)", R"(<all>,"",9)"}, "<all>,,9\r\nA,,1\r\nB,20,\r\n"},
      {{R"(A,10,"")"}, {}, "A,10,\r\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    auto premiere = Liste(champs, c.premiere);
    auto seconde = Liste(champs, c.seconde);
    premiere->Fusionner_MultiRequete(*seconde, champs);
    std::string texte;
    for (int i = 0; i < premiere->Count(); ++i) {
      TzrEnregistrement* e = premiere->GetItem(i);
      texte += e->GetValeur(0) + "," + e->GetValeur(1) + "," + e->GetValeur(2) + "\r\n";
    }
    EXPECT_EQ(texte, c.attendu);
    // The merge copies from the second list and leaves its records in place.
    EXPECT_EQ(seconde->Count(), static_cast<int>(c.seconde.size()));
  }
}

TEST_F(EnregistrementTest, SymbolesSelonLesDeuxConditions) {
  TzrChampReport* symbole = Indicateur(1);
  symbole->IsSymbole = true;
  symbole->zrChampSymbole = biQuantite;
  // The value to judge is read at the place of the field the symbol points to, here the model
  // field itself at 0, and the glyph is written at the symbol's own place, 1.
  biQuantite->PlaceDansRequete = 0;
  struct Cas {
    TSymbole genre;
    TOperateurAlerte op1;
    std::string b11, b12;
    TOperateurAlerte op2;
    std::string b21;
    std::string valeur;
    std::string glyphe;
  };
  // The first condition that holds picks the glyph, and a third glyph is used when neither does:
  // J, L and K for smileys. For the lights, 5 is not below 0 but is below 10, which gives the
  // second glyph; with 1 as the second bound neither holds and the third appears.
  const std::vector<Cas> cas = {
      {sSmiley, opaSuperieurA, "aaa", "", opaEgalA, "zzz", "abc", "J"},      // texts compared
      {sSmiley, opaSuperieurA, "10%", "", opaEgalA, "x", "0,2", "J"},        // 10% is 0.1
      {sSmiley, opaEgalA, "1.5", "", opaEgalA, "1,5", "1,4", "K"},
      {sSmiley, opaEgalA, "2", "", opaEgalA, "1,5", "1,5", "L"},             // 1.5 and 1,5 alike
      {sSmiley, opaNonComprisEntre, "10", "20", opaEgalA, "x", "5", "J"},
      {sSmiley, opaNonComprisEntre, "10", "20", opaEgalA, "x", "25", "J"},
      {sSmiley, opaNonComprisEntre, "10", "20", opaEgalA, "x", "15", "K"},
      {sFleche, opaComprisEntre, "10", "20", opaEgalA, "x", "15", "\u00E6"},
      {sFeu, opaInferieurA, "0", "", opaInferieurA, "10", "5", "\u02DC"},
      {sFeu, opaInferieurA, "0", "", opaInferieurA, "1", "5", "\u00C3"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.valeur + " " + c.b11);
    symbole->Symbole = c.genre;
    symbole->Symbole1().Operateur = c.op1;
    symbole->Symbole1().ValeurNum1 = c.b11;
    symbole->Symbole1().ValeurNum2 = c.b12;
    symbole->Symbole2().Operateur = c.op2;
    symbole->Symbole2().ValeurNum1 = c.b21;
    // The value is quoted because a decimal comma would otherwise split it in two and shift the
    // symbol's position.
    auto liste = Liste({}, {"\"" + c.valeur + "\",x"});
    liste->CalculerSymbole(*symbole);
    EXPECT_EQ(liste->GetItem(0)->GetValeur(1), c.glyphe);
    // The glyph is a rewrite, so the text assigned first remains readable.
    EXPECT_EQ(liste->GetItem(0)->GetValeurBis(1), "x");
  }
}

TEST_F(EnregistrementTest, ReferenceEtConformiteAuModele) {
  auto liste = Liste({}, {"<all>,X,1", "A,X,2", "<all>,X,3", "<all>,Y,4"});
  TzrEnregistrement cherche("B,Y,0", nullptr, report);
  // Only the first two positions are compared, and <all> in a reference record accepts any value:
  // B,Y matches <all>,Y at index 3, whatever the third value is. When nothing matches the result
  // is null, not an error.
  EXPECT_EQ(liste->ChercherReference(cherche, 2), liste->GetItem(3));
  TzrEnregistrement absent("B,Z,0", nullptr, report);
  EXPECT_EQ(liste->ChercherReference(absent, 2), nullptr);
  EXPECT_TRUE(liste->GetItem(2)->IsConformeModele(*liste->GetItem(0), 2));
  // Here <all> is no wildcard, unlike in ChercherReference: A,X does not conform to <all>,X. The
  // third value is ignored, since records 2 and 0 conform with 3 and 1.
  EXPECT_FALSE(liste->GetItem(1)->IsConformeModele(*liste->GetItem(0), 2));
  EXPECT_TRUE(liste->GetItem(1)->IsConformeModele(*liste->GetItem(1), 2));
}

TEST_F(EnregistrementTest, RegleRTrieParSensAvecToutEnTete) {
  struct Cas {
    TChampType type;
    bool decroissant;
    std::vector<std::string> entree;
    std::vector<std::string> attendu;
  };
  // Reversing the direction moves the empty value from the front to the end but leaves <all>
  // first. Dates are read day first, so 01/02/2019 comes before 02/01/2020.
  const std::vector<Cas> cas = {
      {ftzrNumerique, false, {"10", "", "<all>", "9"}, {"<all>", "", "9", "10"}},
      {ftzrNumerique, true, {"10", "", "<all>", "9"}, {"<all>", "10", "9", ""}},
      {ftzrTexte, false, {"b", "a", "<all>"}, {"<all>", "a", "b"}},
      {ftzrDate, false, {"02/01/2020", "01/02/2019"}, {"01/02/2019", "02/01/2020"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.type << " " << c.decroissant);
    std::vector<std::string> triees = c.entree;
    std::stable_sort(triees.begin(), triees.end(), [&](const std::string& a, const std::string& b) {
      return ComparerRegleR(a, b, c.type, c.decroissant) < 0;
    });
    EXPECT_EQ(triees, c.attendu);
  }
}

TEST_F(EnregistrementTest, TrisParListingRuptureReagregationEtPlaces) {
  TzrChampReport* cle = Dimension(0, tDecroissant);
  TzrChampReport* indic = Indicateur(1);
  auto liste = Liste({cle, indic}, {"a,1", "c,2", "b,3", "c,1"});
  // Listing sort: the category descending, then the quantity ascending.
  TzrChampReportList triees;
  triees.Add(cle);
  indic->SetTri(tCroissant);
  triees.Add(indic);
  // The report only borrows this local list. The pointer must be set before the sort, which reads
  // it through the report, and cleared before triees goes out of scope.
  report->zrChampTrieeListingList = &triees;
  liste->Trier([&](const TzrEnregistrement& a, const TzrEnregistrement& b) {
    return ComparerEnregistrementListing(a, b, *report);
  });
  report->zrChampTrieeListingList = nullptr;
  // The category puts c before b and a; the two c records are then ordered by quantity, 1 before
  // 2, although they were added the other way round.
  EXPECT_EQ(liste->Debug(), "c,1\r\nc,2\r\nb,3\r\na,1\r\n");
  // Re-aggregation: non-aggregated fields ascending whatever their sort.
  liste->Trier([&](const TzrEnregistrement& a, const TzrEnregistrement& b) {
    return ComparerEnregistrementReagregation(a, b, liste->zrChampSelectList());
  });
  // The key has a descending sort, yet this order ignores it and comes out ascending.
  EXPECT_EQ(Valeurs(*liste, 0), (std::vector<std::string>{"a", "b", "c", "c"}));
  // Places.
  for (int i = 0; i < liste->Count(); ++i) liste->GetItem(i)->PlaceColonne = 10 - i;
  liste->Trier(ComparerPlaceColonne);
  // The four records were given the places 10, 9, 8 and 7, so the last one numbered now comes
  // first.
  EXPECT_EQ(liste->GetItem(0)->PlaceColonne, 7);
  // PlaceLigne was not set on these records, so they compare equal.
  EXPECT_EQ(ComparerPlaceLigne(*liste->GetItem(0), *liste->GetItem(1)), 0);
}

TEST_F(EnregistrementTest, AgregationsDesListesDEnregistrements) {
  // Values of a multi-report list: the third repeats the first (counted once with filtering).
  auto liste = Liste({}, {"2", "abc", "2", R"("")", R"("1,5")"});
  // The mark and the link to the original go together: they tell the filtered calculations that
  // this 2 has already been counted in record 0.
  liste->GetItem(2)->SetIsDupliqued(0, true);
  liste->GetItem(2)->SetzrEnregistrementOriginal(0, liste->GetItem(0));
  struct Cas {
    std::string nom;
    std::function<void(TzrEnregistrement&, const TzrEnregistrementList&)> calcul;
    std::string attendu;
  };
  // Unfiltered, the sum is 2 + 2 + 1,5 = 5,5; with the duplicate left out it is 3,5, and the
  // average is 3,5 / 2 = 1,75. As numbers, "abc" and the empty value are skipped; as texts, "abc"
  // counts but the empty value does not. The smallest text, however, is the empty one, so it does
  // take part in the minimum.
  const std::vector<Cas> cas = {
      {"somme", [](auto& e, const auto& l) { ClassCalculerSomme(e, l, 0, ftzrNumerique, false); }, "5,5"},
      {"somme filtree", [](auto& e, const auto& l) { ClassCalculerSomme(e, l, 0, ftzrNumerique, true); }, "3,5"},
      {"moyenne", [](auto& e, const auto& l) { ClassCalculerMoyenne(e, l, 0, ftzrNumerique, true); }, "1,75"},
      {"nombre", [](auto& e, const auto& l) { ClassCalculerNombreDe(e, l, 0, ftzrNumerique, false); }, "3"},
      {"nombre texte", [](auto& e, const auto& l) { ClassCalculerNombreDe(e, l, 0, ftzrTexte, true); }, "3"},
      {"maximum", [](auto& e, const auto& l) { ClassCalculerMaximum(e, l, 0, ftzrNumerique); }, "2"},
      {"minimum", [](auto& e, const auto& l) { ClassCalculerMinimum(e, l, 0, ftzrNumerique); }, "1,5"},
      {"maximum texte", [](auto& e, const auto& l) { ClassCalculerMaximum(e, l, 0, ftzrTexte); }, "abc"},
      {"minimum texte", [](auto& e, const auto& l) { ClassCalculerMinimum(e, l, 0, ftzrTexte); }, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Starts from an old value so that a calculation which writes nothing is noticed.
    TzrEnregistrement total("ancien", nullptr, report);
    c.calcul(total, *liste);
    EXPECT_EQ(total.GetValeur(0), c.attendu);
  }
  // Nothing to count: empty for sum and count, the former value kept for maximum and minimum.
  auto vide = Liste({}, {R"("")", "x"});
  TzrEnregistrement total("ancien", nullptr, report);
  ClassCalculerMaximum(total, *vide, 0, ftzrDate);
  EXPECT_EQ(total.GetValeur(0), "ancien");
  ClassCalculerNombreDe(total, *vide, 0, ftzrNumerique, false);
  EXPECT_EQ(total.GetValeur(0), "");
  // The unreadable "x" is skipped, and the empty text left by the count before does not win as the
  // minimum.
  ClassCalculerMinimum(total, *Liste({}, {"02/01/2020", "01/02/2019", "x"}), 0, ftzrDate);
  EXPECT_EQ(total.GetValeur(0), "01/02/2019");
}

// A number field holding texts mixes numeric and text order, which is no strict weak order: the
// record sorts must still end and stay inside the list (run under AddressSanitizer).
TEST_F(EnregistrementTest, TrisSurValeursMelangeesRestentSurs) {
  TzrChampReport* indic = Indicateur(0);
  indic->SetTri(tCroissant);
  const std::vector<std::string> pioche = {"10", "9", "abc", "", "<all>", "1,5", "b", "100", "-3", "Z"};
  // The fixed seed gives the same lists on each run, so a failure can be reproduced.
  std::mt19937 alea(23);
  for (int tour = 0; tour < 50; ++tour) {
    // The same field stands for both columns, so ties in the first are settled by a second one
    // with equally mixed values.
    auto liste = std::make_unique<TzrEnregistrementList>(std::vector<TzrChampReport*>{indic, indic});
    const int nombre = 1 + static_cast<int>(alea() % 200);
    for (int i = 0; i < nombre; ++i) {
      auto e = std::make_unique<TzrEnregistrement>(2, liste.get(), report, true);
      e->AffecterValeur(0, pioche[alea() % pioche.size()]);
      e->AffecterValeur(1, pioche[alea() % pioche.size()]);
      liste->Add(std::move(e));
    }
    liste->Trier([&](const TzrEnregistrement& a, const TzrEnregistrement& b) {
      return ComparerEnregistrementMultiRequete(a, b, liste->zrChampSelectList(), 1);
    });
    // Only the number of records is checked: with such mixed values there is no single right order
    // to compare with.
    EXPECT_EQ(liste->Count(), nombre);
  }
}

}  // namespace
}  // namespace vantelo::testing
