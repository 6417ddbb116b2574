/*
 * Exercises named components and the lists that reference them. A component is built with an
 * owner, which frees it, and may be given a list, which it records as List(); entering that list
 * takes a separate Add, so many tests go through Racine::Ajouter, which does both. Liberer then
 * unlinks the object from its list and its owner. The later tests cover the translations a
 * component carries and TzrLangue, a component with an identifier, whose list can be written to
 * text and read back. The interface language is shared state, so tests that switch it set French
 * again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Component.h"
#include "core/Messages.h"

namespace vantelo {
namespace {

// Records the order in which components are deleted.
struct Journal {
  std::vector<std::string> supprimes;
};

// Leaves two separate marks: Supprimer logs the name, which gives the order, and the destructor
// counts, which proves that the objects are really gone. Without a journal neither mark is made.
class Trace : public TzrComponent {
 public:
  Trace(TzrComponent* owner, TzrList* list, std::string nom, Journal* journal)
      : TzrComponent(owner, list, std::move(nom)), FJournal(journal) {}
  void Supprimer() override {
    // Logged ahead of the base call, so nothing of this object is touched once the base Supprimer
    // has run.
    if (FJournal) FJournal->supprimes.push_back(GetNom());
    TzrComponent::Supprimer();
  }
  ~Trace() override {
    if (FJournal) ++detruits;
  }
  // Static because it is read after the objects have gone. It is shared by all instances, so a
  // test sets it to 0 before counting.
  static inline int detruits = 0;

 private:
  Journal* FJournal;
};

// A root owner whose destruction frees everything it owns.
struct Racine {
  // The deleter calls Liberer instead of a plain delete. Since owner is declared before liste, the
  // list is destroyed first, while its components still exist; the components must therefore cope
  // with losing their list.
  std::unique_ptr<TzrComponent, void (*)(TzrComponent*)> owner{new TzrComponent(nullptr),
                                                               [](TzrComponent* c) { c->Liberer(); }};
  TzrList liste;
  // Passing the list to the constructor only records the link; without the Add the component would
  // not be found by name or index. The returned pointer remains the property of owner.
  TzrComponent* Ajouter(const std::string& nom) {
    auto* c = new TzrComponent(owner.get(), &liste, nom);
    liste.Add(c);
    return c;
  }
};

TEST(TzrList, NouveauNomFollowsTheSequence) {
  Racine r;
  EXPECT_EQ(r.liste.NouveauNom(), "Composant");
  EXPECT_EQ(r.liste.NouveauNom(nullptr, {}, true), "Composant1");
  r.Ajouter("Composant");
  r.Ajouter("Composant2");
  // Numbering goes on after the highest suffix in use: with "Composant" and "Composant2" present
  // the answer is "Composant3", although "Composant1" is free.
  EXPECT_EQ(r.liste.NouveauNom(), "Composant3");
  EXPECT_EQ(r.liste.NouveauNom(nullptr, "X"), "X");
  r.Ajouter("x");
  EXPECT_EQ(r.liste.NouveauNom(nullptr, "X"), "X");  // case-sensitive test
}

// The default base name is chosen when NouveauNom is called, so a change of language shows at once
// on the same list.
TEST(TzrList, NomParDefautFollowsTheLanguage) {
  Racine r;
  ActiverLangue(kLangueAnglais);
  EXPECT_EQ(r.liste.NouveauNom(), "Component");
  ActiverLangue(kLangueFrancais);
}

// The parameter is the number of filler items added first, hence also the index at which "client"
// lands: 0 or 100.
class GetByNomTest : public ::testing::TestWithParam<std::size_t> {};

// The same rules whether the list is scanned or indexed.
TEST_P(GetByNomTest, MatchesByAsciiCaseAndSkipsTheExcludedObject) {
  Racine r;
  for (std::size_t i = 0; i < GetParam(); ++i) r.Ajouter("item" + std::to_string(i));
  TzrComponent* client = r.Ajouter("client");
  TzrComponent* client2 = r.Ajouter("Client");
  TzrComponent* ete = r.Ajouter("été");

  EXPECT_EQ(r.liste.GetByNom("CLIENT"), client);
  EXPECT_EQ(r.liste.GetByNom("CLIENT", nullptr, true), nullptr);
  EXPECT_EQ(r.liste.GetByNom("Client", nullptr, true), client2);
  // Excluding an object does not end the search: it goes on to the next match, here "Client".
  EXPECT_EQ(r.liste.GetByNom("client", client), client2);
  EXPECT_EQ(r.liste.GetByNom("ÉTÉ"), nullptr);  // accented letters are compared exactly
  EXPECT_EQ(r.liste.GetByNom("été"), ete);
  EXPECT_EQ(r.liste.IndexOfNom("CLIENT"), static_cast<int>(GetParam()));

  // Renames, removals and insertions are seen by later look-ups.
  client->SetNom("fournisseur");
  EXPECT_EQ(r.liste.GetByNom("client"), client2);
  EXPECT_EQ(r.liste.GetByNom("FOURNISSEUR"), client);
  // Liberer alone takes the object out of the list. As the other candidate is now called
  // "fournisseur", no "client" remains.
  client2->Liberer();
  EXPECT_EQ(r.liste.GetByNom("client"), nullptr);
  auto* nouveau = new TzrComponent(r.owner.get(), &r.liste, "client");
  // Inserting at the front shifts the items already there, so a position remembered from an
  // earlier look-up would be wrong.
  r.liste.Insert(0, nouveau);
  EXPECT_EQ(r.liste.IndexOfNom("client"), 0);
}

INSTANTIATE_TEST_SUITE_P(SmallAndLarge, GetByNomTest, ::testing::Values(0u, 100u));

// The items record r.liste as their list but are also held by autre. A rename has to be noticed by
// both.
TEST(TzrList, ItemsRenamedOutsideTheirOwnListAreFoundInAnother) {
  Racine r;
  TzrList autre;
  for (int i = 0; i < 50; ++i) autre.Add(r.Ajouter("n" + std::to_string(i)));
  // This look-up comes before the rename on purpose: whatever autre remembers from it must not
  // keep answering for "n7" afterwards.
  EXPECT_NE(autre.GetByNom("n7"), nullptr);
  r.liste.GetItem(7)->SetNom("renamed");
  EXPECT_EQ(autre.GetByNom("n7"), nullptr);
  EXPECT_EQ(autre.GetByNom("RENAMED"), r.liste.GetItem(7));
  autre.Clear();
}

TEST(TzrList, ViderSupprimerFreesFromTheLastToTheFirst) {
  Journal journal;
  auto owner = std::make_unique<TzrComponent>(nullptr);
  TzrList liste;
  for (const char* nom : {"un", "deux", "trois"}) liste.Add(new Trace(owner.get(), &liste, nom, &journal));
  Trace::detruits = 0;
  // The objects are destroyed, not just dropped from the list: the owner ends with no component
  // and the destructor has run three times.
  liste.Vider(true);
  EXPECT_EQ(journal.supprimes, (std::vector<std::string>{"trois", "deux", "un"}));
  EXPECT_EQ(liste.Count(), 0u);
  EXPECT_EQ(owner->ComponentCount(), 0u);
  EXPECT_EQ(Trace::detruits, 3);
}

TEST(TzrList, ViderCopesWithItemsOfAnotherList) {
  Racine r;
  TzrList autre;
  autre.Add(r.Ajouter("a"));
  autre.Add(r.Ajouter("b"));
  autre.Vider(false);  // the items belong to r.liste, which must not keep freed objects
  EXPECT_EQ(autre.Count(), 0u);
  EXPECT_EQ(r.liste.Count(), 0u);
}

TEST(TzrComponent, LibererUnlinksFromListAndOwner) {
  Racine r;
  TzrComponent* a = r.Ajouter("a");
  TzrComponent* b = r.Ajouter("b");
  // The child belongs to a and to no list, so only a's own destruction can free it.
  auto* enfant = new TzrComponent(a, nullptr, "enfant");
  (void)enfant;
  EXPECT_EQ(a->ComponentCount(), 1u);
  a->Liberer();  // frees its child too
  EXPECT_EQ(r.liste.Count(), 1u);
  EXPECT_EQ(r.liste[0], b);
  EXPECT_EQ(r.owner->ComponentCount(), 1u);
}

// The inner block ends the list while its item lives on. The list must reset the item's List() to
// null, otherwise the later Liberer would reach into a destroyed list.
TEST(TzrComponent, ListDestroyedBeforeItsItemsLeavesNoDanglingLink) {
  auto owner = std::make_unique<TzrComponent>(nullptr);
  TzrComponent* item;
  {
    TzrList liste;
    item = new TzrComponent(owner.get(), &liste, "x");
    liste.Add(item);
  }
  EXPECT_EQ(item->List(), nullptr);
  item->Liberer();
}

TEST(TzrComponent, GetItemOutOfRangeThrows) {
  TzrList liste;
  EXPECT_THROW(liste.GetItem(0), std::out_of_range);
}

TEST(TzrList, MoveWithinTheListAndRefusesAnIndexOutOfRangeKeepingEveryItem) {
  Racine r;
  TzrComponent* a = r.Ajouter("a");
  TzrComponent* b = r.Ajouter("b");
  TzrComponent* c = r.Ajouter("c");
  // The item is taken out and put back at index 2: a, b, c becomes b, c, a.
  r.liste.Move(0, 2);
  EXPECT_EQ(r.liste[0], b);
  EXPECT_EQ(r.liste[1], c);
  EXPECT_EQ(r.liste[2], a);
  // The destination is an index of the list as it ends up: 0..Count-1.
  EXPECT_THROW(r.liste.Move(0, 3), std::out_of_range);
  EXPECT_THROW(r.liste.Move(3, 0), std::out_of_range);
  // A refused move must fail before the item is taken out. The count is asserted first, because
  // the indexed reads below need three items.
  ASSERT_EQ(r.liste.Count(), 3u);
  EXPECT_EQ(r.liste[0], b);
  EXPECT_EQ(r.liste[1], c);
  EXPECT_EQ(r.liste[2], a);
}

TEST(TzrComponent, NomEtTraduction) {
  Racine r;
  TzrComponent* c = r.Ajouter("Ventes");
  c->zrTraductionList().SetValue("EN", "Sales");
  // The component's own name is written first, under the pseudo-language "Aucune", followed by the
  // translations.
  EXPECT_EQ(c->GetNomEtTraduction(), "Aucune=Ventes,EN=Sales");
  // A translation equal to the name is not kept: "EN=Ventes" adds nothing to "Ventes", and it also
  // replaces the earlier "Sales", so the list ends empty.
  c->SetNomEtTraduction("Aucune=Ventes,EN=Ventes");
  EXPECT_EQ(c->GetNom(), "Ventes");
  EXPECT_EQ(c->zrTraductionList().Count(), 0u);
  c->SetNomEtTraduction("Aucune=Produits,EN=Products,ES=Productos");
  EXPECT_EQ(c->GetNom(), "Produits");
  EXPECT_EQ(c->GetzrTraductionListCommaText(), "EN=Products,ES=Productos");
}

struct LegacyCase {
  int langue;
  std::string texte;
  std::string attendu;
};

class LegacyNone : public ::testing::TestWithParam<LegacyCase> {};

TEST_P(LegacyNone, FoldsTheLegacyIdentifierIntoAucune) {
  // The language must be set before the text is assigned, since it decides which entry wins when
  // both "Aucune" and "None" are present.
  ActiverLangue(GetParam().langue);
  Racine r;
  TzrComponent* c = r.Ajouter("x");
  c->SetzrTraductionListCommaText(GetParam().texte);
  EXPECT_EQ(c->GetzrTraductionListCommaText(), GetParam().attendu);
  ActiverLangue(kLangueFrancais);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyNone,
    ::testing::Values(LegacyCase{kLangueFrancais, "None=Total", "Aucune=Total"},
                      // French interface: the value under "Aucune" wins
                      LegacyCase{kLangueFrancais, "Aucune=Somme,None=Total,EN=Sum", "Aucune=Somme,EN=Sum"},
                      // English interface: the value under "None" wins
                      LegacyCase{kLangueAnglais, "Aucune=Somme,None=Total,EN=Sum", "Aucune=Total,EN=Sum"}));

// GetLibelle looks up the translation under the language's identifier and falls back to the name,
// both when there is no entry (ES) and when no language is given. Clone copies the translations
// and the list link but takes its name from the argument.
TEST(TzrComponent, GetLibelleAndClone) {
  Racine r;
  TzrLangueList langues;
  auto* en = new TzrLangue(r.owner.get(), &langues, "EN", "Anglais");
  langues.Add(en);
  auto* es = new TzrLangue(r.owner.get(), &langues, "ES", "Espagnol");
  langues.Add(es);
  TzrComponent* c = r.Ajouter("Ventes");
  c->zrTraductionList().SetValue("EN", "Sales");
  EXPECT_EQ(c->GetLibelle(en), "Sales");
  EXPECT_EQ(c->GetLibelle(es), "Ventes");
  EXPECT_EQ(c->GetLibelle(nullptr), "Ventes");

  TzrComponent* clone = c->Clone(r.owner.get(), "Copie");
  EXPECT_EQ(clone->GetNom(), "Copie");
  EXPECT_EQ(clone->List(), &r.liste);
  EXPECT_EQ(clone->GetzrTraductionListCommaText(), "EN=Sales");
  EXPECT_EQ(r.liste.IndexOf(clone), -1);  // the caller adds it
  clone->Liberer();

  // Called on a TzrLangue, Clone must give back a TzrLangue with its Id; the dynamic_cast yields
  // null if only the base part was copied.
  auto* cloneLangue = dynamic_cast<TzrLangue*>(en->Clone(r.owner.get(), "English"));
  ASSERT_NE(cloneLangue, nullptr);
  EXPECT_EQ(cloneLangue->Id(), "EN");
  cloneLangue->Liberer();
}

// The names and the identifier "X Y" contain commas, an apostrophe, spaces and quotes on purpose:
// they clash with the separators of the text form and must still survive the round trip.
TEST(TzrLangue, TexteAndSerialisation) {
  auto owner = std::make_unique<TzrComponent>(nullptr);
  TzrLangueList langues;
  langues.Add(new TzrLangue(owner.get(), &langues, "EN", "Anglais"));
  langues.Add(new TzrLangue(owner.get(), &langues, "ES", "Espagnol, d'Espagne"));
  langues.Add(new TzrLangue(owner.get(), &langues, "X Y", "avec \"quotes\""));
  EXPECT_EQ(langues.GetItem(0)->Texte(), "EN - Anglais");
  EXPECT_EQ(langues.GetItem(0)->Serialiser(), "Nom=Anglais,Id=EN");

  const std::string texte = langues.Serialiser();
  TzrLangueList relues;
  relues.Deserialiser(owner.get(), texte);
  ASSERT_EQ(relues.Count(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(relues.GetItem(i)->Id(), langues.GetItem(i)->Id());
    EXPECT_EQ(relues.GetItem(i)->GetNom(), langues.GetItem(i)->GetNom());
    // Objects read back sit in relues but have no list link, unlike those built above with
    // &langues.
    EXPECT_EQ(relues.GetItem(i)->List(), nullptr);
  }
  EXPECT_EQ(relues.GetById("ES"), relues.GetItem(1));
  EXPECT_EQ(relues.GetById("es"), nullptr);
  EXPECT_EQ(relues.GetById("ES", relues.GetItem(1)), nullptr);
  relues.Vider(false);
  langues.Vider(false);
  // Both lists drew on the same owner, three components each; emptying the lists must have freed
  // all six.
  EXPECT_EQ(owner->ComponentCount(), 0u);
}

// Add accepts any component, so the class is checked only on reading. A wrong one raises bad_cast
// instead of coming back as null.
TEST(TzrLangueList, GetItemOfAnotherClassFailsTheCast) {
  auto owner = std::make_unique<TzrComponent>(nullptr);
  TzrLangueList langues;
  langues.Add(new TzrComponent(owner.get(), &langues, "pas une langue"));
  EXPECT_THROW(langues.GetItem(0), std::bad_cast);
}

}  // namespace
}  // namespace vantelo
