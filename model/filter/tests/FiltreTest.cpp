/*
 * Checks how a condition tree behaves when it is built, walked, refreshed, copied and freed, and
 * how conditions are judged fit for SQL or have user attributes turned into values. The tree tests
 * start from a Detenteur, which supplies a WHERE and a HAVING root, and its helpers hang
 * conditions and groups below them. Forme reduces a tree to a short string, so a whole shape is
 * compared at once. Separators come from MAJ, so expected shapes and child indexes depend on
 * whether a test called it first. Operator and attribute rules are driven by tables of cases.
 */
#include "model/filter/Filtre.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "connectivity/tests/support/TestProjet.h"
#include "core/Messages.h"
#include "model/filter/OwnerFiltre.h"

namespace vantelo {
namespace {

using testing::ScopedProduit;
using testing::TestProjet;

// An object holding a WHERE and a HAVING tree, as reports and users do.
class Detenteur : public TzrOwnerFiltre {
 public:
  // Both root pointers are read once, after the base class is built. They are plain copies, so a
  // test that replaced a root would have to refresh them.
  explicit Detenteur(TzrComponent* aOwner = nullptr)
      : TzrOwnerFiltre(aOwner), Where(zrFiltreWhere()), Having(zrFiltreHaving()) {}

  // The holder is the component owner of the new condition, while AjouterEnfant makes it a child
  // of the group. These are two separate links: the owner counts it in ComponentCount, the group
  // gives it its place in the tree.
  TzrFiltre* Condition(TzrFiltreGroupe* aGroupe, const std::string& aNom = {}) {
    auto* filtre = new TzrFiltre(this);
    filtre->SetNom(aNom);
    aGroupe->AjouterEnfant(filtre);
    return filtre;
  }
  // Unlike Condition, the parent is given to the constructor and the group is then put in the
  // parent's list by hand. Both steps are needed: the first sets the upward link, the second makes
  // the group reachable from above.
  TzrFiltreGroupe* Groupe(TzrFiltreGroupe* aParent, const std::string& aNom) {
    auto* groupe = new TzrFiltreGroupe(this, aParent, aNom);
    aParent->zrFiltreList()->Add(groupe);
    return groupe;
  }

  TzrFiltreGroupe* Where;
  TzrFiltreGroupe* Having;
};

// The kinds of the children of a group, in order: 'F' condition, 'G' group, '|' display-only.
std::string Forme(const TzrFiltreGroupe& aGroupe) {
  // Recurses into groups, so a condition, a separator and a group of two conditions read as
  // "F|G(FF)". An empty group gives "G()" and an empty root gives an empty string.
  std::string forme;
  for (std::size_t i = 0; i < aGroupe.zrFiltreList()->Count(); ++i) {
    TzrFiltreGeneral* enfant = aGroupe.zrFiltreList()->GetItem(i);
    // Groups and separators are recognised by their dynamic type; whatever is neither counts as a
    // condition.
    if (auto* groupe = dynamic_cast<TzrFiltreGroupe*>(enfant)) {
      forme += "G(" + Forme(*groupe) + ")";
    } else if (dynamic_cast<TzrFiltreAffiche*>(enfant)) {
      forme += '|';
    } else {
      forme += 'F';
    }
    // Each shape check thus also verifies the upward link of the children it visits, at every
    // depth.
    EXPECT_EQ(enfant->zrGroupeParent(), &aGroupe);
  }
  return forme;
}

// ---------------------------------------------------------------------------------------------
// Operators

struct OperateurCas {
  TFiltreOperateurType operateur;
  bool negatif;
  // The operator with its negation removed; an operator that is not negative maps to itself.
  TFiltreOperateurType positif;
  // True for the negated range operator as well, since both forms need two bounds.
  bool entre;
  // Comparison signs carry a blank on both sides, while the worded operators have none.
  const char* texte;
};

class OperateurTest : public ::testing::TestWithParam<OperateurCas> {};

// The negation test and the positive form must agree: for opNeContientPas the first is true and
// the second gives opContient, so a caller can handle the positive operator and negate the result.
TEST_P(OperateurTest, FormsAndDisplayWord) {
  const OperateurCas& cas = GetParam();
  EXPECT_EQ(IsOperateurNegatif(cas.operateur), cas.negatif);
  EXPECT_EQ(OperateurPositif(cas.operateur), cas.positif);
  EXPECT_EQ(IsOperateurComprisEntre(cas.operateur), cas.entre);
  EXPECT_EQ(TexteOperateur(cas.operateur), cas.texte);
}

// Note that opDifferentDe is not treated as negative: it keeps itself as positive form and is
// written directly as a comparison. Only the four worded "Non" and "Ne" operators have a distinct
// positive form.
INSTANTIATE_TEST_SUITE_P(
    EveryOperator, OperateurTest,
    ::testing::Values(OperateurCas{opEgal, false, opEgal, false, " = "},
                      OperateurCas{opDifferentDe, false, opDifferentDe, false, " <> "},
                      OperateurCas{opSuperieur, false, opSuperieur, false, " > "},
                      OperateurCas{opSuperieurEgal, false, opSuperieurEgal, false, " >= "},
                      OperateurCas{opInferieur, false, opInferieur, false, " < "},
                      OperateurCas{opInferieurEgal, false, opInferieurEgal, false, " <= "},
                      OperateurCas{opComprisEntre, false, opComprisEntre, true, "Compris entre"},
                      OperateurCas{opNonComprisEntre, true, opComprisEntre, true, "Non compris entre"},
                      OperateurCas{opCommencePar, false, opCommencePar, false, "Commence par"},
                      OperateurCas{opNeCommencePasPar, true, opCommencePar, false, "Ne commence pas par"},
                      OperateurCas{opContient, false, opContient, false, "Contient"},
                      OperateurCas{opNeContientPas, true, opContient, false, "Ne contient pas"},
                      OperateurCas{opFinitPar, false, opFinitPar, false, "Finit par"},
                      OperateurCas{opNeFinitPasPar, true, opFinitPar, false, "Ne finit pas par"}));

// ---------------------------------------------------------------------------------------------
// Values

TEST(SortedTextListTest, KeepsOrderDropsExactDuplicatesKeepsCaseVariants) {
  SortedTextList liste;
  liste.Add("b");
  liste.Add("B");
  liste.Add("a");
  // Adding a text already present returns its existing position instead of inserting it. The order
  // at this point is "B", "a", "b", hence 2.
  EXPECT_EQ(liste.Add("b"), 2u);
  liste.Add("10");
  liste.Add("9");
  // The order is that of character codes, not of numbers or of a dictionary: "10" precedes "9"
  // because '1' is below '9', and capitals precede small letters.
  EXPECT_EQ(liste.Lignes(), (std::vector<std::string>{"10", "9", "B", "a", "b"}));
  EXPECT_EQ(liste.IndexOf("B"), 2);
  EXPECT_EQ(liste.IndexOf("c"), -1);

  // Loading replaces the earlier content and follows the same rules as Add: the second "a" is
  // dropped, and the quoted empty text is kept as a real entry that sorts first.
  liste.SetCommaText("\"x y\",a,a,\"\"");
  EXPECT_EQ(liste.Lignes(), (std::vector<std::string>{"", "a", "x y"}));
  // The leading comma is the empty first entry. Quotes are written only around the entry that
  // contains a blank.
  EXPECT_EQ(liste.CommaText(), ",a,\"x y\"");
  liste.Delete(0);
  // Two entries remain after the first deletion, so index 5 is out of range; the failed call must
  // leave both in place.
  EXPECT_THROW(liste.Delete(5), std::out_of_range);
  EXPECT_EQ(liste.Count(), 2u);
}

// ---------------------------------------------------------------------------------------------
// Conditions

TEST(FiltreTest, NewConditionDefaults) {
  // The condition is built with an owner but is not put in a group, so parent, field, model and
  // connection are all null. The other defaults matter because code that creates a condition sets
  // only what differs from them.
  Detenteur owner;
  TzrFiltre filtre(&owner);
  EXPECT_TRUE(filtre.IsActif());
  EXPECT_FALSE(filtre.IsNot());
  EXPECT_EQ(filtre.Operateur(), opEgal);
  EXPECT_EQ(filtre.Agregation(), aAucune);
  EXPECT_FALSE(filtre.IsHaving());
  EXPECT_EQ(filtre.Choix(), cValeur);
  EXPECT_TRUE(filtre.Valeur1().Empty());
  EXPECT_TRUE(filtre.Attribut1().Empty());
  EXPECT_EQ(filtre.Valeur2(), "");
  EXPECT_EQ(filtre.Attribut2(), "");
  EXPECT_EQ(filtre.Texte, "");
  EXPECT_TRUE(filtre.IsTexteAutomatique);
  EXPECT_TRUE(filtre.IsToujoursAppliqued());
  EXPECT_TRUE(filtre.IsTenirComptePrecedent);
  EXPECT_FALSE(filtre.IsAvecEmpty);
  EXPECT_FALSE(filtre.IsFiltreRechercher);
  EXPECT_FALSE(filtre.IsAttributUtiliseVide);
  EXPECT_EQ(filtre.zrChamp(), nullptr);
  EXPECT_EQ(filtre.zrGroupeParent(), nullptr);
  EXPECT_EQ(filtre.GetModele(), nullptr);
  EXPECT_EQ(filtre.GetConnexion(), nullptr);
}

TEST(FiltreTest, ChoiceOtherThanFieldDropsComparedFields) {
  Detenteur owner;
  TzrFiltre filtre(&owner);
  TzrComponent champs(nullptr);
  // Only compared, never used: the condition does not own or read its fields here.
  auto* champ1 = reinterpret_cast<TzrChamp*>(&champs);
  auto* champ2 = reinterpret_cast<TzrChamp*>(&owner);
  filtre.SetChoix(cChamp);
  filtre.zrChampDest1 = champ1;
  filtre.zrChampDest2 = champ2;
  // Choosing the same kind again must keep the compared fields; only a change to another kind
  // clears them.
  filtre.SetChoix(cChamp);
  EXPECT_EQ(filtre.zrChampDest1, champ1);
  filtre.SetChoix(cAttribut);
  // Both pointers are cleared together, so no field comparison survives from the earlier choice.
  EXPECT_EQ(filtre.zrChampDest1, nullptr);
  EXPECT_EQ(filtre.zrChampDest2, nullptr);
}

TEST(FiltreTest, AggregationMakesHavingCondition) {
  Detenteur owner;
  TzrFiltre filtre(&owner);
  // IsHaving follows from the aggregation alone here: nothing else was set and the condition is in
  // no group.
  filtre.SetAgregation(aSomme);
  EXPECT_TRUE(filtre.IsHaving());
}

// ---------------------------------------------------------------------------------------------
// Tree structure

TEST(FiltreArbreTest, RootNeighboursAndRootErrors) {
  // The tree is Where(g(b), a). Neighbours are looked up among the children of one parent, so g
  // and a see each other, while b, one level deeper, is not a neighbour of either.
  Detenteur owner;
  TzrFiltreGroupe* g = owner.Groupe(owner.Where, "GroupeN0");
  TzrFiltre* a = owner.Condition(owner.Where);
  TzrFiltre* b = owner.Condition(g);
  EXPECT_EQ(b->GetRacine(), owner.Where);
  EXPECT_EQ(owner.Where->GetRacine(), owner.Where);
  EXPECT_EQ(g->Suivant(), a);
  EXPECT_EQ(a->Precedent(), g);
  EXPECT_EQ(g->Precedent(), nullptr);
  EXPECT_EQ(a->Suivant(), nullptr);
  // A root has no parent and therefore no siblings; asking for one yields null instead of an
  // error.
  EXPECT_EQ(owner.Where->Suivant(), nullptr);
  EXPECT_TRUE(owner.Where->IsGroupeWhere());
  EXPECT_FALSE(owner.Having->IsGroupeWhere());
  EXPECT_FALSE(g->IsGroupeWhere());

  // A condition at the top of its chain is no tree.
  TzrFiltre orpheline(&owner);
  // Caught by hand because the message is checked as well as the type. GetRacine accepts a group
  // without a parent as a root, but refuses a lone condition.
  try {
    orpheline.GetRacine();
    FAIL() << "no exception";
  } catch (const EArchitectureFiltreError& e) {
    EXPECT_EQ(e.Message(), "Erreur, le groupe parent n'est pas défini");
  }
}

TEST(FiltreArbreTest, ListCastsAndGroupLookup) {
  Detenteur owner;
  TzrFiltreGroupe* g1 = owner.Groupe(owner.Where, "G");
  // This condition has the same name as the first group and must not be returned by the lookup,
  // which considers groups only.
  owner.Condition(owner.Where, "G");
  TzrFiltreGroupe* g2 = owner.Groupe(owner.Where, "g");
  TzrFiltreList* liste = owner.Where->zrFiltreList();
  EXPECT_EQ(liste->GetGroupeByNom("G"), g1);
  // The lookup is case-sensitive, so "G" and "g" are two different groups.
  EXPECT_EQ(liste->GetGroupeByNom("g"), g2);
  EXPECT_EQ(liste->GetGroupeByNom(""), nullptr);
  EXPECT_EQ(liste->GetGroupeByNom("H"), nullptr);

  TzrComponent intrus(nullptr);
  // Calling the base class Add puts in a component that is no filter. The three regular children
  // hold positions 0 to 2, so the intruder is at 3, where the typed access fails with bad_cast
  // instead of returning a wrong pointer.
  liste->TzrList::Add(&intrus);
  EXPECT_THROW(liste->GetItem(3), std::bad_cast);
  // The intruder is a local object destroyed before the owner, so it must leave the list first.
  liste->Remove(&intrus);
}

TEST(FiltreArbreTest, RefreshPutsOneSeparatorBetweenNeighboursAndDropsEmptyGroups) {
  Detenteur owner;
  owner.Condition(owner.Where);
  TzrFiltreGroupe* g = owner.Groupe(owner.Where, "GroupeN0");
  owner.Condition(g);
  owner.Condition(g);
  // A group that contains nothing but another empty group. It tests that emptiness is judged from
  // the bottom up.
  TzrFiltreGroupe* vide = owner.Groupe(g, "GroupeN1");
  owner.Groupe(vide, "GroupeN2");
  owner.Condition(owner.Where);

  owner.Where->MAJ(false);
  // Without the removal of empty groups, those groups count as neighbours and get separators too.
  // A single child, such as the group inside "GroupeN1", gets none, and no list begins or ends
  // with one.
  EXPECT_EQ(Forme(*owner.Where), "F|G(F|F|G(G()))|F");
  // Refreshing again does not pile separators up.
  owner.Where->MAJ(false);
  EXPECT_EQ(Forme(*owner.Where), "F|G(F|F|G(G()))|F");

  owner.Where->MAJ(true);
  // "GroupeN2" goes because it is empty, then "GroupeN1" because nothing is left in it. The
  // separator that stood before it goes as well, so the inner group ends with a condition.
  EXPECT_EQ(Forme(*owner.Where), "F|G(F|F)|F");

  // Removes separators at every level, including those inside the nested group.
  owner.Where->LibererFiltreAffiche();
  EXPECT_EQ(Forme(*owner.Where), "FG(FF)F");

  // The root stays, even empty.
  owner.Where->Vider();
  owner.Where->MAJ(true);
  EXPECT_EQ(Forme(*owner.Where), "");
  // The two roots are the only components left, which shows that conditions, groups and separators
  // were freed and not merely taken out of their lists.
  EXPECT_EQ(owner.ComponentCount(), 2u);
}

TEST(FiltreArbreTest, FreeingNodesLeavesNoDanglingChild) {
  Detenteur owner;
  TzrFiltreGroupe* g = owner.Groupe(owner.Where, "GroupeN0");
  TzrFiltre* a = owner.Condition(g);
  owner.Condition(g);
  owner.Condition(owner.Where);
  // Freeing a child directly must also take it out of its group's list. The next shape has no '|'
  // because MAJ was not called in this test.
  a->Liberer();
  EXPECT_EQ(Forme(*owner.Where), "G(F)F");
  g->Liberer();
  EXPECT_EQ(Forme(*owner.Where), "F");
  TzrFiltreGroupe* h = owner.Groupe(owner.Having, "GroupeN0");
  owner.Condition(h);
  owner.Condition(h);
  // Supprimer on a group is expected to take its two conditions with it, which the component count
  // below confirms.
  h->Supprimer();
  EXPECT_EQ(Forme(*owner.Having), "");
  // Both roots and the one condition left.
  EXPECT_EQ(owner.ComponentCount(), 3u);
}

TEST(FiltreArbreTest, RecursiveListsAndActivity) {
  Detenteur owner;
  TzrFiltre* a = owner.Condition(owner.Where);
  TzrFiltreGroupe* g = owner.Groupe(owner.Where, "GroupeN0");
  TzrFiltre* b = owner.Condition(g);
  TzrFiltre* c = owner.Condition(g);
  // Puts separators into the tree so that the lists below can show that they are left out.
  owner.Where->MAJ(true);
  b->SetIsActif(false);

  std::vector<TzrFiltreGeneral*> tous;
  // The second argument limits the result to active conditions, the third adds the groups. The
  // walk is depth first, with each group placed before its children and the starting group itself
  // first.
  owner.Where->GetzrFiltreRecursifList(tous, false, true);
  EXPECT_EQ(tous, (std::vector<TzrFiltreGeneral*>{owner.Where, a, g, b, c}));
  std::vector<TzrFiltreGeneral*> actifs;
  owner.Where->GetzrFiltreRecursifList(actifs, true, false);
  EXPECT_EQ(actifs, (std::vector<TzrFiltreGeneral*>{a, c}));

  // The activity of a group comes from its contents: one active condition, here c, is enough, and
  // the group turns inactive once the last one is switched off.
  EXPECT_TRUE(g->GetIsActif());
  c->SetIsActif(false);
  EXPECT_FALSE(g->GetIsActif());
  // A group without children counts as inactive.
  EXPECT_FALSE(TzrFiltreGroupe(&owner).GetIsActif());
}

TEST(FiltreArbreTest, CloneCopiesWholeSubtreeWithSeparatorsAndNames) {
  Detenteur owner;
  Detenteur autre;
  owner.Where->SetOperateurLogique(opOu);
  owner.Where->SetIsNot(true);
  TzrFiltre* a = owner.Condition(owner.Where, "A");
  a->zrTraductionList().SetValue("EN", "An A");
  TzrFiltreGroupe* g = owner.Groupe(owner.Where, "GroupeN3");
  owner.Condition(g);
  owner.Condition(g);
  // The separators are created before cloning, so the copy must reproduce them; this is why the
  // nested group is at index 2 of the copy and not at 1.
  owner.Where->MAJ(true);

  auto* copie = dynamic_cast<TzrFiltreGroupe*>(owner.Where->Clone(&autre));
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->Owner(), &autre);
  // A clone is detached: it has a new owner but belongs to no group until the caller puts it in
  // one.
  EXPECT_EQ(copie->zrGroupeParent(), nullptr);
  EXPECT_EQ(copie->GetNom(), "Racine");
  EXPECT_EQ(copie->OperateurLogique(), opOu);
  EXPECT_TRUE(copie->IsNot());
  EXPECT_EQ(Forme(*copie), "F|G(F|F)");
  EXPECT_EQ(copie->zrFiltreList()->GetItem(0)->GetNom(), "A");
  EXPECT_EQ(copie->zrFiltreList()->GetItem(0)->zrTraductionList().Values("EN"), "An A");
  EXPECT_EQ(copie->zrFiltreList()->GetItem(2)->GetNom(), "GroupeN3");
  std::vector<TzrFiltreGeneral*> noeuds;
  copie->GetzrFiltreRecursifList(noeuds, false, true);
  // The new owner must reach every level; a node still owned by the source's holder would be freed
  // with the wrong tree.
  for (TzrFiltreGeneral* noeud : noeuds) EXPECT_EQ(noeud->Owner(), &autre);

  // The copy is independent of its source.
  copie->Vider();
  EXPECT_EQ(Forme(*owner.Where), "F|G(F|F)");
  copie->Liberer();

  // The renaming form of the component copy.
  TzrComponent* renomme = g->Clone(&autre, "Autre");
  // The given name replaces "GroupeN3", while the copy remains a group.
  EXPECT_EQ(renomme->GetNom(), "Autre");
  EXPECT_NE(dynamic_cast<TzrFiltreGroupe*>(renomme), nullptr);
}

TEST(FiltreArbreTest, CloneOfConditionCopiesStoredPropertiesOnly) {
  Detenteur owner;
  TzrFiltre source(&owner);
  // Values are chosen to differ from the defaults, so a property that Clone forgot would show up
  // as a default in the copy.
  source.SetIsActif(false);
  source.SetIsNot(true);
  source.Valeur1().Add("b");
  source.Valeur1().Add("a b");
  source.SetOperateur(opNonComprisEntre);
  source.SetAgregation(aMaximum);
  source.SetValeur2("z");
  source.IsTexteAutomatique = false;
  source.Texte = "[T].[C] > 1";
  source.IsTenirComptePrecedent = false;
  source.Attribut1().Add("LOGIN");
  source.SetAttribut2("REGION");
  source.TexteRecherche = "ab";
  source.SetIsToujoursAppliqued(false);
  source.IsAvecEmpty = true;
  source.IsFiltreRechercher = true;
  source.IsAttributUtiliseVide = true;

  // Cloned without an owner, so the unique_ptr is the only holder and frees the copy.
  std::unique_ptr<TzrFiltre> copie(dynamic_cast<TzrFiltre*>(source.Clone(nullptr)));
  ASSERT_NE(copie, nullptr);
  EXPECT_FALSE(copie->IsActif());
  EXPECT_TRUE(copie->IsNot());
  EXPECT_EQ(copie->Valeur1(), source.Valeur1());
  EXPECT_EQ(copie->Operateur(), opNonComprisEntre);
  EXPECT_EQ(copie->Agregation(), aMaximum);
  EXPECT_EQ(copie->Valeur2(), "z");
  EXPECT_FALSE(copie->IsTexteAutomatique);
  EXPECT_EQ(copie->Texte, "[T].[C] > 1");
  EXPECT_FALSE(copie->IsTenirComptePrecedent);
  EXPECT_EQ(copie->Attribut1(), source.Attribut1());
  EXPECT_EQ(copie->Attribut2(), "REGION");
  EXPECT_EQ(copie->TexteRecherche, "ab");
  EXPECT_FALSE(copie->IsToujoursAppliqued());
  EXPECT_TRUE(copie->IsAvecEmpty);  // "or empty" is part of what the condition means
  // These two flags are true in the source but false in the copy: they describe a passing state of
  // the condition, not its stored definition.
  EXPECT_FALSE(copie->IsFiltreRechercher);
  EXPECT_FALSE(copie->IsAttributUtiliseVide);
}

// ---------------------------------------------------------------------------------------------
// SQL eligibility in the report products

TEST(FiltreSQLTest, ReportProductsFollowTheCascadingPrompt) {
  // The product type decides whether conditions can enter SQL at all, so it is set before the tree
  // is used.
  ScopedProduit produit(pBuilder);
  Detenteur owner;
  TzrFiltre* a = owner.Condition(owner.Where);
  TzrFiltre* b = owner.Condition(owner.Where);
  TzrFiltreGroupe* autre = owner.Groupe(owner.Where, "GroupeN0");
  TzrFiltre* c = owner.Condition(autre);
  // The children of the root become a, separator, b, separator, group. The index of b is therefore
  // 2, and it must be read after this call.
  owner.Where->MAJ(true);
  EXPECT_TRUE(a->IsBonPourSQL(nullptr));
  b->SetIsActif(false);
  EXPECT_FALSE(b->IsBonPourSQL(nullptr));
  b->SetIsActif(true);

  // Values of the prompt of b are being listed: only what stands before b in its AND group counts.
  owner.IsTenirComptePrecedent = true;
  owner.zrFiltreParentEC = owner.Where;
  owner.IndexDsParent = owner.Where->zrFiltreList()->IndexOf(b);
  // Position 0 is before the index of b. The condition b itself is excluded, so its current value
  // does not narrow its own list, and c is excluded because it stands in a later group.
  EXPECT_TRUE(a->IsBonPourSQL(nullptr));
  EXPECT_FALSE(b->IsBonPourSQL(nullptr));
  EXPECT_FALSE(c->IsBonPourSQL(nullptr));
  c->IsFiltreRechercher = true;
  // A search condition takes part whatever its position, so c now counts although it comes after
  // b.
  EXPECT_TRUE(c->IsBonPourSQL(nullptr));
  owner.Where->SetOperateurLogique(opOu);
  // In an OR group an earlier condition does not restrict the later ones, so even a is left out.
  // The group itself stays eligible.
  EXPECT_FALSE(a->IsBonPourSQL(nullptr));
  EXPECT_TRUE(owner.Where->IsBonPourSQL(nullptr));
  owner.IsTenirComptePrecedent = false;
  EXPECT_TRUE(b->IsBonPourSQL(nullptr));
}

TEST(FiltreSQLTest, OtherProductsWriteNothing) {
  Detenteur owner;
  TzrFiltre* a = owner.Condition(owner.Where);
  // The condition is active and would pass in pBuilder, so the product type alone causes the
  // refusal, for conditions and groups alike.
  for (TProduitType type : {pAucun, pServer, pConsole, pSDK}) {
    ScopedProduit produit(type);
    EXPECT_FALSE(a->IsBonPourSQL(nullptr)) << type;
    EXPECT_FALSE(owner.Where->IsBonPourSQL(nullptr)) << type;
  }
}

// ---------------------------------------------------------------------------------------------
// User attributes

class Utilisateur : public IUtilisateur, public IUserAttributes {
 public:
  // The parent is borrowed, not owned, and must outlive this user.
  Utilisateur(std::string aNom, bool aIsAdmin, const Utilisateur* aParent = nullptr)
      : FNom(std::move(aNom)), FIsAdmin(aIsAdmin), FParent(aParent) {}
  std::string GetNomUtilisateur() const override { return FNom; }
  bool IsAdmin() const override { return FIsAdmin; }
  bool GetIsComWeb() const override { return IsComWeb; }
  // Returns the user's own attributes only. Those of the parent are reached through
  // GetzrUtilisateurParent, so inheritance is left to the code under test.
  const StringList& GetAttributList() const override { return Attributs; }
  const IUserAttributes* GetzrUtilisateurParent() const override { return FParent; }

  StringList Attributs;
  bool IsComWeb = false;

 private:
  std::string FNom;
  bool FIsAdmin;
  const Utilisateur* FParent;
};

struct AttributCas {
  const char* nom;
  bool isAdmin;
  bool isComWeb;
  // Attribute names for the multi-valued side; valeur1 holds the sorted texts expected from them.
  std::vector<std::string> attribut1;
  // A single attribute name, whose text goes to valeur2 unsplit.
  std::string attribut2;
  std::vector<std::string> valeur1;
  std::string valeur2;
};

class AttributTest : public ::testing::TestWithParam<AttributCas> {};

TEST_P(AttributTest, ReplacesAttributeNamesWithTheUsersTexts) {
  const AttributCas& cas = GetParam();
  // PAYS exists only on the parent, LOGIN and REGION only on the user, so each case shows where
  // its text was found.
  Utilisateur groupe("Ventes", false);
  groupe.Attributs.SetValue("PAYS", "FR;BE");
  Utilisateur utilisateur("Marc", cas.isAdmin, &groupe);
  utilisateur.IsComWeb = cas.isComWeb;
  utilisateur.Attributs.SetValue("LOGIN", "marc");
  utilisateur.Attributs.SetValue("REGION", "Nord;Sud");

  TestProjet projet;
  projet.Utilisateur = &utilisateur;
  Detenteur rapport(&projet);
  TzrFiltre* filtre = rapport.Condition(rapport.Where);
  filtre->SetChoix(cAttribut);
  // A leftover value that must disappear even when the attribute is missing and nothing replaces
  // it.
  filtre->Valeur1().Add("ancienne");
  for (const std::string& nom : cas.attribut1) filtre->Attribut1().Add(nom);
  filtre->SetAttribut2(cas.attribut2);
  // The user is reached through the project that owns the report. Without this check, the
  // "missing" case could pass simply because no user was found.
  ASSERT_EQ(filtre->GetUtilisateur(), &utilisateur);

  filtre->RemplacerAttributParValeur();
  EXPECT_EQ(filtre->Valeur1().Lignes(), cas.valeur1);
  EXPECT_EQ(filtre->Valeur2(), cas.valeur2);
}

// In "inherited", "FR;BE" is split at the semicolon and sorted to BE, FR in Valeur1, while Valeur2
// keeps the text as stored. For an administrator every attribute except LOGIN becomes the mark for
// all values; with IsComWeb set, the administrator gets the stored texts like an ordinary user.
INSTANTIATE_TEST_SUITE_P(
    Users, AttributTest,
    ::testing::Values(AttributCas{"ordinary", false, false, {"REGION"}, "LOGIN", {"Nord", "Sud"}, "marc"},
                      AttributCas{"inherited", false, false, {"PAYS"}, "PAYS", {"BE", "FR"}, "FR;BE"},
                      AttributCas{"missing", false, false, {"SERVICE"}, "SERVICE", {}, ""},
                      AttributCas{"admin", true, false, {"LOGIN", "REGION"}, "REGION", {"<all>", "marc"}, "<all>"},
                      AttributCas{"adminLogin", true, false, {"LOGIN"}, "LOGIN", {"marc"}, "marc"},
                      AttributCas{"webAdmin", true, true, {"REGION"}, "REGION", {"Nord", "Sud"}, "Nord;Sud"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(AttributSansUtilisateurTest, LeavesNoValue) {
  // This holder has no project above it, so no user can be found. Both values are emptied rather
  // than kept, so old values do not pass for those of the attribute.
  Detenteur owner;
  TzrFiltre* filtre = owner.Condition(owner.Where);
  filtre->Valeur1().Add("x");
  filtre->Attribut1().Add("REGION");
  filtre->SetValeur2("y");
  filtre->RemplacerAttributParValeur();
  EXPECT_TRUE(filtre->Valeur1().Empty());
  EXPECT_EQ(filtre->Valeur2(), "");
}

}  // namespace
}  // namespace vantelo
