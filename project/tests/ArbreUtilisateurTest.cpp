// The group tree of the users list: members, positions, descendants, inherited attributes, and
// the class operations for mail addresses and identifiers.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"

namespace vantelo {
namespace {

// Builds small trees of users from pairs of names and checks what each user derives from the
// shared list: its members, its position among its siblings, its ancestors and the attributes it
// inherits. Membership is not stored apart: it follows from the parent links and the list order,
// so moving an entry or changing its parent alters the answers at once. The last test needs no
// tree, as it calls only static methods.
class ArbreUtilisateurTest : public testing::ProjetFixture {
 protected:
  // Entries "nom:parent" in list order.
  void Construire(const std::vector<std::pair<std::string, std::string>>& aEntrees) {
    // A parent must come before its children, as entrees.at() throws for a name not yet built;
    // siblings may be apart. Names must be unique, because the map keeps only the last user of a
    // name.
    for (const auto& [nom, parent] : aEntrees) {
      auto* u = new TzrUtilisateur(&owner, &liste, parent.empty() ? nullptr : entrees.at(parent), nom, false, "", "");
      liste.Add(u);
      entrees[nom] = u;
    }
  }
  TzrComponent owner{nullptr};
  TzrUtilisateurList liste;
  std::map<std::string, TzrUtilisateur*> entrees;
};

TEST_F(ArbreUtilisateurTest, MembersAndPositionsWhateverTheOrder) {
  Construire({{"Admin", ""}, {"A", ""}, {"a1", "A"}, {"B", ""}, {"a2", "A"}, {"b1", "B"}, {"a11", "a1"}});
  struct Cas {
    const char* nom;
    int count;
    std::vector<std::string> membres;
    int index;
  };
  // The index counts siblings in list order, skipping other entries: B stands fourth in the list
  // but is third at the top level after Admin and A, hence 2.
  const std::vector<Cas> cas = {
      {"Admin", 0, {}, 0}, {"A", 2, {"a1", "a2"}, 1}, {"a1", 1, {"a11"}, 0}, {"B", 1, {"b1"}, 2},
      {"a2", 0, {}, 1},    {"b1", 0, {}, 0},          {"a11", 0, {}, 0},
  };
  for (const Cas& c : cas) {
    const TzrUtilisateur* u = entrees.at(c.nom);
    EXPECT_EQ(u->Count(), c.count) << c.nom;
    std::vector<std::string> membres;
    // Relies on GetItem() returning null past the last member, which ends the walk without using
    // Count().
    for (int i = 0; u->GetItem(i); ++i) membres.push_back(u->GetItem(i)->GetNom());
    EXPECT_EQ(membres, c.membres) << c.nom;
    EXPECT_EQ(u->IndexDsGroupeParent(), c.index) << c.nom;
  }
  EXPECT_EQ(entrees.at("A")->GetItem(-1), nullptr);

  // The index follows moves and parent changes.
  liste.Move(4, 2);
  // The move took a2 from position 4 to 2, just ahead of a1, so the two siblings swap their
  // indexes.
  EXPECT_EQ(entrees.at("A")->GetItem(0)->GetNom(), "a2");
  EXPECT_EQ(entrees.at("a1")->IndexDsGroupeParent(), 1);
  entrees.at("a2")->SetzrUtilisateurParent(entrees.at("B"));
  EXPECT_EQ(entrees.at("A")->Count(), 1);
  EXPECT_EQ(entrees.at("B")->Count(), 2);
  // An entry placed first is never counted as a member, though GetItem numbers it.
  liste.Move(liste.IndexOf(entrees.at("b1")), 0);
  // B has a2 and b1 as children here; with b1 at position 0, a2 alone is counted.
  EXPECT_EQ(entrees.at("B")->Count(), 1);
  EXPECT_EQ(entrees.at("B")->GetItem(0)->GetNom(), "b1");
}

TEST_F(ArbreUtilisateurTest, DescendantsAndInheritedAttributes) {
  Construire({{"Admin", ""}, {"G", ""}, {"S", "G"}, {"u", "S"}});
  TzrUtilisateur* u = entrees.at("u");
  // The relation is strict: a user is not its own descendant.
  EXPECT_FALSE(u->IsDescendantDe(u));
  EXPECT_TRUE(u->IsDescendantDe(entrees.at("S")));
  EXPECT_TRUE(u->IsDescendantDe(entrees.at("G")));
  EXPECT_FALSE(entrees.at("G")->IsDescendantDe(u));
  EXPECT_FALSE(u->IsDescendantDe(entrees.at("Admin")));

  entrees.at("G")->AttributList.SetValue("Pays", "FR");
  entrees.at("G")->AttributList.SetValue("Region", "Nord");
  entrees.at("G")->AttributList.SetValue("Ville", "Lille");
  entrees.at("S")->AttributList.SetValue("Region", "Sud");
  u->AttributList.SetValue("Ville", "Nice");
  u->AttributList.Add("Pays=");
  // Run only once all levels are filled, since it copies values into u. Region is found on S
  // before G's "Nord" is reached, while Pays, absent from S, comes from G.
  u->RecupererAttributParent();
  EXPECT_EQ(u->AttributList.Values("Ville"), "Nice");  // never overwritten
  EXPECT_EQ(u->AttributList.Values("Region"), "Sud");  // nearest ancestor wins
  EXPECT_EQ(u->AttributList.Values("Pays"), "FR");     // empty line filled in place
  EXPECT_EQ(u->AttributList.Values("LOGIN"), "u");
  // Merging copies values but leaves the user attached to its group.
  EXPECT_EQ(u->GetzrUtilisateurParent(), entrees.at("S"));
}

TEST_F(ArbreUtilisateurTest, MailAddressesAndIdentifiers) {
  struct Cas {
    const char* texte;
    bool valide;
  };
  // The address may sit inside a longer text, as in the second case, but its domain needs a dot
  // with something before it: "jean@localhost" and "a@.fr" both fail.
  for (const Cas& c : {Cas{"jean.dupont@ventes.example.fr", true}, Cas{"Contact: a-b@x-y.fr, merci", true},
                       Cas{"jean@localhost", false}, Cas{"", false}, Cas{"@x.fr", false}, Cas{"a@.fr", false}})
    EXPECT_EQ(TzrUtilisateur::ClassIsEmailValide(c.texte), c.valide) << c.texte;
  const std::string guid = TzrUtilisateur::ClassCreerGUID();
  ASSERT_EQ(guid.size(), 36u);
  // 36 characters are 32 hexadecimal digits, in capitals, plus hyphens at 8, 13, 18 and 23, giving
  // groups of 8, 4, 4, 4 and 12.
  for (std::size_t i = 0; i < guid.size(); ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23)
      EXPECT_EQ(guid[i], '-');
    else
      EXPECT_TRUE((guid[i] >= '0' && guid[i] <= '9') || (guid[i] >= 'A' && guid[i] <= 'F')) << guid;
  }
  EXPECT_NE(TzrUtilisateur::ClassCreerGUID(), guid);
}

}  // namespace
}  // namespace vantelo
