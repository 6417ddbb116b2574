// Display of filter trees and their transformations: texts, the tree view, moves, negation
// push-down, group names, merges and typed minimum and maximum.

#include <gtest/gtest.h>

#include <string>

#include "core/Exception.h"
#include "core/Messages.h"
#include "model/filter/FiltreAffichage.h"
#include "model/filter/tests/FiltreFixture.h"

namespace vantelo {
namespace {

using testing::FiltreFixture;
using testing::ScopedProduit;

// Groups by name and conditions by their first value: "R(a|G0(b|c))".
std::string Forme(const TzrFiltreGroupe& aGroupe) {
  // For a group the "!" stands after the name, for a condition before its value: a negated OR root
  // holding a negated a reads "Racine!|(!a)".
  std::string forme =
      aGroupe.GetNom() + (aGroupe.IsNot() ? "!" : "") + (aGroupe.OperateurLogique() == opEt ? "&(" : "|(");
  for (std::size_t i = 0; i < aGroupe.zrFiltreList()->Count(); ++i) {
    TzrFiltreGeneral* enfant = aGroupe.zrFiltreList()->GetItem(i);
    // Checked on every call, so each comparison of a shape also proves that moves and merges keep
    // the parent links in step with the lists. EXPECT lets the walk go on after a mismatch.
    EXPECT_EQ(enfant->zrGroupeParent(), &aGroupe);
    if (auto* groupe = dynamic_cast<TzrFiltreGroupe*>(enfant)) {
      forme += Forme(*groupe);
    } else if (auto* filtre = dynamic_cast<TzrFiltre*>(enfant)) {
      // Reads the first value without a check, so conditions shown by this helper need at least
      // one value.
      forme += (filtre->IsNot() ? "!" : "") + filtre->Valeur1()[0];
    } else {
      // Anything else is a display-only node such as the separators that MAJ puts between
      // children: three conditions give "a.b.c" after it and "abc" before it.
      forme += ".";
    }
  }
  return forme + ")";
}

using Affichage = FiltreFixture;

TEST_F(Affichage, ConditionTexts) {
  ScopedProduit produit(pBuilder);
  // The values hold both "<" and "&" to show what HTML changes: "<" becomes "&lt;" in the operator
  // and in the value, while "&" stays as it is.
  TzrFiltre* filtre = Condition(nom, opDifferentDe, {"a<b", "c&d"});
  EXPECT_EQ(filtre->GetTexteAfficher(nullptr, {}, false), " C.NOM  <> a<b,c&d");
  EXPECT_EQ(filtre->GetTexteAfficher(nullptr, {}, true), " C.NOM  &lt;> a&lt;b,c&d");
  filtre->SetIsNot(true);
  // The null test joins the comparison inside the parentheses, so the negation in front covers
  // both parts.
  filtre->IsAvecEmpty = true;
  EXPECT_EQ(filtre->GetTexteAfficher(nullptr, {}, false), Msg(strrs_Non) + "  (C.NOM  <> a<b,c&d OR C.NOM  IS NULL) ");

  TzrFiltre* entre = Condition(montant, opComprisEntre, {"1"});
  entre->SetValeur2("5");
  // The aggregation wraps the column alone; the operator and the two bounds follow outside the
  // parentheses.
  entre->SetAgregation(aSomme);
  EXPECT_EQ(entre->GetTexteAfficher(nullptr, {}, false),
            " SUM(C.N ) " + Msg(strrs_ComprisEntre) + " 1 " + Msg(strrs_Et) + " 5");

  // The always-applied link only in the Data products, with HTML.
  TzrFiltre* main = Condition(nom, opEgal, {"x"});
  main->IsTexteAutomatique = false;
  // With HTML on, this text replaces the generated one: its "<" is escaped and its line break is
  // kept.
  main->Texte = "[NOM] < 3\r\n";
  EXPECT_EQ(main->GetTexteAfficher(nullptr, {}, true), " [NOM] &lt; 3\r\n");
  ScopedProduit data(pData);
  main->SetIsToujoursAppliqued(false);
  EXPECT_EQ(main->GetTexteAfficher(nullptr, "Rapport", true),
            "<a href=\"IsToujoursAppliqued\"><IMG src=\"idx:19\"></a>Rapport [NOM] &lt; 3\r\n");
  // With HTML off, the expected text is the generated one again, without the link, although the
  // condition still has a text of its own.
  EXPECT_EQ(main->GetTexteAfficher(nullptr, {}, false), " C.NOM  = x");
}

TEST_F(Affichage, TreeViewKeepsSelectionAndCountsActiveConditions) {
  TzrFiltreGroupe* racine = modele->zrFiltreWhere();
  Condition(nom, opEgal, {"a"});
  TzrFiltreGroupe* ou = Groupe(racine, "GroupeN0", opOu);
  TzrFiltre* b = Condition(nom, opEgal, {"b"}, ou);
  Condition(nom, opEgal, {"c"}, ou)->SetIsActif(false);
  // MAJ puts the AND and OR nodes between the children; the positions checked below count them.
  // The root becomes a, AND, group, and the group becomes b, OR, c.
  racine->MAJ(true);

  TreeView vue;
  // The caption starts with a stale count, so the test can tell a replaced number from an appended
  // one. Only a and b are active, hence 2; c is listed but unchecked.
  FilterTabSheet onglet{"Filtres (9)", 0};
  racine->MAJtvFiltre(vue, &onglet, true, nullptr);
  ASSERT_EQ(vue.Count(), 3u);
  EXPECT_EQ(vue.TopItem(1)->Text(), Msg(strrs_Et));
  EXPECT_EQ(vue.TopItem(1)->Check(), CheckState::None);
  EXPECT_EQ(vue.TopItem(2)->Text(), "<IMG src=\"idx:0\">  ");
  EXPECT_EQ(vue.TopItem(2)->Item(1)->Text(), Msg(strrs_Ou));
  EXPECT_EQ(vue.TopItem(2)->Item(2)->Check(), CheckState::Unchecked);
  EXPECT_TRUE(vue.TopItem(2)->Expanded());
  EXPECT_EQ(onglet.Caption, "Filtres (2)");
  EXPECT_EQ(onglet.Tag, 2);

  // The second refresh must find the selection again by the condition it stands for, so the check
  // compares Data and not the tree node. It also runs without a tab sheet to update.
  vue.Select(vue.FindByData(b));
  racine->MAJtvFiltre(vue, nullptr, true, nullptr);
  ASSERT_NE(vue.Selected(), nullptr);
  EXPECT_EQ(vue.Selected()->Data, b);
  EXPECT_FALSE(vue.IsUpdating());

  // A separator outside any group has no logical operator to show, and asking for its text throws.
  TzrFiltreAffiche orphelin(modele);
  EXPECT_THROW(orphelin.GetTexteAfficher(nullptr, {}, false), ExceptionDetail);
}

TEST_F(Affichage, Moves) {
  TzrFiltreGroupe* racine = modele->zrFiltreWhere();
  TzrFiltre* a = Condition(nom, opEgal, {"a"});
  TzrFiltre* b = Condition(nom, opEgal, {"b"});
  TzrFiltre* c = Condition(nom, opEgal, {"c"});
  racine->MAJ(true);
  EXPECT_EQ(Forme(*racine), "Racine&(a.b.c)");

  // One step up passes the neighbouring condition, not just the separator between them: a.b.c
  // becomes b.a.c. A second step from the first place throws std::out_of_range, unlike the
  // sideways moves, which throw EArchitectureFiltreError.
  b->FlecheHaut();
  EXPECT_EQ(Forme(*racine), "Racine&(b.a.c)");
  EXPECT_THROW(b->FlecheHaut(), std::out_of_range);
  racine->MAJ(true);
  // Wraps c in a new group at its own place, named with the first free number.
  c->FlecheDroite();
  EXPECT_EQ(Forme(*racine), "Racine&(b.a.GroupeN0&(c))");
  // Takes a into the group that follows it, in front of c. The separators come out right without a
  // call to MAJ.
  a->FlecheBasDroite();
  EXPECT_EQ(Forme(*racine), "Racine&(b.GroupeN0&(a.c))");
  a->FlecheGauche();  // leaves the separators as they were
  EXPECT_EQ(Forme(*racine), "Racine&(b.GroupeN0&(.c)a)");
  // Puts the separators back before the next moves, since FlecheGauche left one in front of c and
  // none between the group and a.
  racine->MAJ(true);
  EXPECT_THROW(b->FlecheHautDroite(), EArchitectureFiltreError);  // no previous node
  racine->MAJ(true);
  // Enters the group before it at the end, after c, where FlecheBasDroite entered at the front.
  a->FlecheHautDroite();
  EXPECT_EQ(Forme(*racine), "Racine&(b.GroupeN0&(c.a))");
  try {
    // The node after c in its group is the condition a, which cannot take a child, so the move is
    // refused with its own message.
    c->FlecheBasDroite();
    ADD_FAILURE();
  } catch (const EArchitectureFiltreError& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ErrFiltreSuivantNonGroupe));
  }
  // A condition without a parent has no level to leave.
  TzrFiltre libre(modele);
  EXPECT_THROW(libre.FlecheGauche(), EArchitectureFiltreError);
  EXPECT_THROW(b->FlecheGauche(), EArchitectureFiltreError);  // no grandparent
}

TEST_F(Affichage, NegationsArePushedDownToConditions) {
  // NOT (a AND (b OR NOT c)) gives (NOT a) OR (NOT b AND c).
  TzrFiltreGroupe* racine = modele->zrFiltreWhere();
  racine->SetIsNot(true);
  Condition(nom, opEgal, {"a"});
  TzrFiltreGroupe* ou = Groupe(racine, "GroupeN0", opOu);
  Condition(nom, opEgal, {"b"}, ou);
  Condition(nom, opEgal, {"c"}, ou)->SetIsNot(true);
  // The root's negation turns its AND into OR and goes down: a becomes NOT a, the inner OR becomes
  // AND, b becomes NOT b, and the two negations on c cancel out. MAJ is not called, so no dots
  // appear.
  racine->IntervertirIsNot();
  EXPECT_EQ(Forme(*racine), "Racine|(!aGroupeN0&(!bc))");
  // No group is negated any more, so a second pass must change nothing.
  racine->IntervertirIsNot();
  EXPECT_EQ(Forme(*racine), "Racine|(!aGroupeN0&(!bc))");
}

TEST_F(Affichage, GroupNamesAndMerges) {
  TzrFiltreGroupe* racine = modele->zrFiltreWhere();
  Groupe(racine, "GroupeN0", opEt);
  // GroupeN2 sits one level down, inside X, so the name search has to go through nested groups to
  // find it.
  Groupe(Groupe(racine, "X", opEt), "GroupeN2", opEt);
  EXPECT_TRUE(racine->IsNomDejaPris("GroupeN2"));
  // The lowest free number is taken, not the highest plus one: with N0 and N2 in use the result is
  // N1, not N3.
  EXPECT_EQ(racine->NouveauNomGroupe(), "GroupeN1");

  // A user's tree combined with its parent's: both under a new AND root.
  TzrFiltreGroupe parent(modele, nullptr, "Racine");
  // The new root takes the name "Racine", so the tree it was called on must give that name up; it
  // becomes GroupeN1, the first free one. It is adopted as the same object, not as a copy.
  TzrFiltreGroupe* fusion = racine->Fusionner(modele, parent);
  EXPECT_EQ(fusion->GetNom(), "Racine");
  ASSERT_EQ(fusion->zrFiltreList()->Count(), 2u);
  EXPECT_EQ(fusion->zrFiltreList()->GetItem(0), racine);
  EXPECT_EQ(racine->GetNom(), "GroupeN1");
  EXPECT_EQ(fusion->zrFiltreList()->GetItem(1)->GetNom(), "Racine");
  // The model still uses this tree as its WHERE filter, so it is taken out before the merged root
  // is freed.
  racine->zrGroupeParent()->RetirerEnfant(racine);
  fusion->Liberer();
}

TEST_F(Affichage, TypedMinimumAndMaximum) {
  struct Cas {
    std::string a, b;
    TChampType type;
    std::string minimum, maximum;
  };
  // Each pair would come out differently, or by chance, if compared as plain text: "10" sorts
  // before "9", and "01/02/2020" before "31/01/2020". The texts themselves compare by character
  // code, "B" before "b". For the equal numbers "5" and "5,0" the minimum is the first argument
  // and the maximum the second, both in their original spelling.
  for (const Cas& c : std::vector<Cas>{{"b", "B", ftzrTexte, "B", "b"},
                                       {"10", "9", ftzrNumerique, "9", "10"},
                                       {"5", "5,0", ftzrNumerique, "5", "5,0"},
                                       {"01/02/2020", "31/01/2020", ftzrDate, "31/01/2020", "01/02/2020"},
                                       {"10:00:00", "9:30:00", ftzrTime, "9:30:00", "10:00:00"}}) {
    EXPECT_EQ(ValeurMinimum(c.a, c.b, c.type), c.minimum) << c.a << " " << c.b;
    EXPECT_EQ(ValeurMaximum(c.a, c.b, c.type), c.maximum) << c.a << " " << c.b;
  }
  // An unreadable number is an error here, whereas the evaluation of a condition skips such a
  // value.
  EXPECT_THROW(ValeurMinimum("x", "1", ftzrNumerique), ExceptionDetail);
}

}  // namespace
}  // namespace vantelo
