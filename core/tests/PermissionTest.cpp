/*
 * Checks who may use an owned object, how visibility widens that right, and how the word for
 * "everyone" is converted between its stored and displayed forms.
 */
#include <gtest/gtest.h>

#include "core/Messages.h"
#include "core/Permission.h"

namespace vantelo {
namespace {

// Minimal user with a fixed name and administrator flag, so that each case controls both inputs of
// the permission check.
struct User : IUtilisateur {
  std::string nom;
  bool admin = false;
  User(std::string n, bool a) : nom(std::move(n)), admin(a) {}
  std::string GetNomUtilisateur() const override { return nom; }
  bool IsAdmin() const override { return admin; }
};

struct PermisCase {
  std::string proprietaire;
  std::string utilisateur;
  bool admin;
  bool attendu;
};

class IsPermisTest : public ::testing::TestWithParam<PermisCase> {};

TEST_P(IsPermisTest, OwnerEveryoneOrAdministratorOrExactName) {
  TzrPermission objet(nullptr);
  objet.SetProprietaire(GetParam().proprietaire);
  User user(GetParam().utilisateur, GetParam().admin);
  EXPECT_EQ(objet.IsPermis(&user), GetParam().attendu);
}

// Names are compared with regard to case, so "JDupont" is refused what "jdupont" owns. An empty
// owner does not mean everyone: it admits no ordinary user.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsPermisTest,
    ::testing::Values(PermisCase{"Tous", "jdupont", false, true}, PermisCase{"Tous", "Admin", true, true},
                      PermisCase{"jdupont", "JDupont", false, false}, PermisCase{"jdupont", "jdupont", false, true},
                      PermisCase{"jdupont", "Admin", true, true}, PermisCase{"", "jdupont", false, false}));

TEST(TzrPermission, UnsavedOwnerChangeGrantsNothing) {
  TzrPermission objet(nullptr);
  objet.SetProprietaire("alice");
  // The modified owner is held apart from the current one, so bob gains nothing from it; a null
  // user is refused too.
  objet.SetProprietaireModifie("bob");
  User bob("bob", false);
  EXPECT_FALSE(objet.IsPermis(&bob));
  EXPECT_FALSE(objet.IsPermis(nullptr));
}

TEST(TzrVisibilite, VisibleObjectsArePermittedOnlyWhenVisibilityIsTested) {
  TzrVisibilite connexion(nullptr);
  connexion.SetProprietaire("alice");
  connexion.IsVisible = true;
  User bob("bob", false);
  EXPECT_TRUE(connexion.IsPermis(&bob, true));
  // Without the visibility test only ownership counts, and bob is not the owner.
  EXPECT_FALSE(connexion.IsPermis(&bob, false));
  connexion.IsVisible = false;
  EXPECT_FALSE(connexion.IsPermis(&bob, true));
}

// With true the displayed word becomes the stored "Tous"; with false the stored word becomes the
// displayed one. Other names pass through unchanged.
TEST(ConvertirTous, StoredMarkerNeverDependsOnTheLanguage) {
  ActiverLangue(kLangueAnglais);
  EXPECT_EQ(ConvertirTous("All", true), "Tous");
  EXPECT_EQ(ConvertirTous("Tous", false), "All");
  EXPECT_EQ(ConvertirTous("bob", true), "bob");
  ActiverLangue(kLangueFrancais);
  EXPECT_EQ(ConvertirTous("Tous", false), "Tous");
  // Only the active language's word is recognised, so in French "All" is an ordinary name.
  EXPECT_EQ(ConvertirTous("All", true), "All");
}

}  // namespace
}  // namespace vantelo
