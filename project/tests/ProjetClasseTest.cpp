// Projects made through the process-wide project class run the overrides of the classes above
// the project subsystem: test classes shaped like the distribution and web projects prove it.

#include <gtest/gtest.h>

#include "project/Accueil.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"

namespace vantelo {
namespace {

using testing::ProjetFixture;

// Records what the test classes do. Projects are created and destroyed inside the list, where a
// test has no hold on them, so the record lives outside the objects.
struct Journal {
  std::vector<std::string> appels;
  int detruits = 0;
};
Journal& Trace() {
  // Made on first use and shared by the tests of this process, which is why SetUp has to empty it.
  static Journal journal;
  return journal;
}

class TestProjetDossier : public TzrProjetBuilder {
 public:
  TestProjetDossier(TzrComponent* aOwner, TzrLogin* aLogin, TzrProjetList* aProjetList, const std::string& aNom,
                    const std::string& aCheminKernfold)
      : TzrProjetBuilder(aOwner, aLogin, aProjetList, aNom, aCheminKernfold) {
    // The base constructor has finished by now, so an entry means that a project was fully built
    // on this path.
    Trace().appels.push_back("Create " + aCheminKernfold);
  }
  // Counts the runs of this destructor, which a delete through a base class reaches because the
  // destructor is virtual.
  ~TestProjetDossier() override { ++Trace().detruits; }
  void Vider() override {
    Trace().appels.push_back("Vider");
    TzrProjetBuilder::Vider();
  }
};

// Answers differently from TzrProjetBuilder wherever it can, so that a result tells whose method
// ran. ChargerTout and Vider write their entry first and then do the real work of the base.
class TestProjetMessenger : public TestProjetDossier {
 public:
  using TestProjetDossier::TestProjetDossier;
  bool IsSupprimerDansCorbeille() const override { return true; }
  void ChargerTout(TfAccueil* aAccueil, bool aIsChargerAvecUtilisateur, bool aIsAfficherAccueil,
                   const std::string& aCompteurProjet, bool aIsServeurCrypte,
                   const TGererErreurChargement& aGererErreurChargement, bool aIsChargerCorrespondance) override {
    Trace().appels.push_back("ChargerTout " + aCompteurProjet);
    TestProjetDossier::ChargerTout(aAccueil, aIsChargerAvecUtilisateur, aIsAfficherAccueil, aCompteurProjet,
                                   aIsServeurCrypte, aGererErreurChargement, aIsChargerCorrespondance);
  }
  TzrUtilisateur* GetUtilisateurChargement() const override { return nullptr; }
  bool IsProjetWeb() const override { return true; }
  std::string GetNomPage(const TzrComponent*) const override { return "Page"; }
};

// Charger and Enregistrer note the call and pass it on to the real list. EcrireErreurDansLog just
// keeps the message and ends there.
class TestProjetMessengerList : public TzrProjetList {
 public:
  TzrProjetReadOnly* Charger(TzrLogin* aLogin, bool aIsRootKeyParDefaut, RootKey aRootKey) override {
    Trace().appels.push_back("List.Charger");
    return TzrProjetList::Charger(aLogin, aIsRootKeyParDefaut, aRootKey);
  }
  void Enregistrer() override {
    Trace().appels.push_back("List.Enregistrer");
    TzrProjetList::Enregistrer();
  }
  void EcrireErreurDansLog(const std::string& aMessage, const TzrProjet*) override {
    Trace().appels.push_back("List.EcrireErreurDansLog " + aMessage);
  }
};

class ProjetClasseTest : public ProjetFixture {
 protected:
  // The journal is emptied after the fixture's own set-up, so entries left by an earlier test or
  // by that set-up are not counted.
  void SetUp() override {
    ProjetFixture::SetUp();
    Trace() = Journal{};
  }
};

TEST_F(ProjetClasseTest, TheListCreatesProjectsOfTheProcessWideClassAndTheirOverridesRun) {
  // The list creates its projects through this function, so it has to be set before Charger.
  SetClasseProjet(&ConstruireProjet<TestProjetMessenger>);
  SetProduitType(pConsole);  // unnamed entries get a name: the list saves itself
  // The first entry is a bare path and the second has a name, B. The missing name is what makes
  // the list save itself.
  EcrireConnexion("CheminKernfoldList", KernfoldChargeable("A") + ",B=" + KernfoldChargeable("B"));
  auto* liste = new TestProjetMessengerList;
  // Calls go through the base type from here on, as the project subsystem makes them; the
  // overrides run by virtual dispatch alone.
  TzrProjetList& base = *liste;
  TzrProjetReadOnly* courant = base.Charger(nullptr, true, HKEY_CURRENT_USER);
  ASSERT_NE(courant, nullptr);
  // The save comes after both projects are made, not after the first one gets its name.
  EXPECT_EQ(Trace().appels, (std::vector<std::string>{"List.Charger", "Create " + Kernfold("A"),
                                                      "Create " + Kernfold("B"), "List.Enregistrer"}));
  TzrProjet* projet = base.GetItem(0);
  ASSERT_NE(dynamic_cast<TestProjetMessenger*>(projet), nullptr);
  EXPECT_EQ(projet->ProjetList(), &base);

  // Clears the calls alone and leaves the count of destroyed projects, which is checked at the
  // end.
  Trace().appels.clear();
  TzrProjet& commun = *projet;
  EXPECT_TRUE(commun.IsSupprimerDansCorbeille());
  EXPECT_EQ(commun.GetUtilisateurChargement(), nullptr);
  commun.ChargerTout(nullptr, false, false, "1/2", false, {}, false);
  commun.Vider();
  // The project passes an import error to the list it belongs to, which gives the third entry
  // below.
  commun.GererErreurImport(nullptr, "erreur");
  EXPECT_EQ(Trace().appels, (std::vector<std::string>{"ChargerTout 1/2", "Vider", "List.EcrireErreurDansLog erreur"}));
  // The web methods are reached through the Builder type. A cast to a reference raises bad_cast if
  // the project is of another class.
  auto& builder = dynamic_cast<TzrProjetBuilder&>(commun);
  EXPECT_TRUE(builder.IsProjetWeb());
  EXPECT_EQ(builder.GetNomPage(nullptr), "Page");
  // TestProjetMessenger does not override this one, so the Builder's own empty answer comes back.
  EXPECT_EQ(builder.GetNomReporting(nullptr), "");

  // Freeing the list frees its projects through their own destructors.
  liste->Liberer();
  EXPECT_EQ(Trace().detruits, 2);
}

TEST_F(ProjetClasseTest, WithoutAProjectClassTheListCannotCreateProjects) {
  SetClasseProjet(nullptr);
  EcrireConnexion("CheminKernfoldList", "A=/P/A/");
  TzrProjetList liste;
  // The entry is valid, so the missing project class is what raises the error, when the list comes
  // to create the project.
  EXPECT_THROW(liste.Charger(nullptr, true, HKEY_CURRENT_USER), InternalError);
  SetClasseProjet(&ConstruireProjet<TzrProjetBuilder>);
  // A new list is used, so nothing from the failed load can affect the result.
  TzrProjetList builder;
  builder.Charger(nullptr, true, HKEY_CURRENT_USER);
  EXPECT_NE(dynamic_cast<TzrProjetBuilder*>(builder.GetItem(0)), nullptr);
  // The plain Builder answers false where TestProjetMessenger answers true, which makes the check
  // on the override in the test above meaningful.
  EXPECT_FALSE(builder.GetItem(0)->IsSupprimerDansCorbeille());
}

}  // namespace
}  // namespace vantelo

namespace vantelo {
namespace {

// A Data project that records the steps of its load.
class ProjetEtapes : public TzrProjetData {
 public:
  using TzrProjetData::TzrProjetData;
  std::vector<std::string> etapes;
  // This step and those for languages, correspondences and shared folders are replaced by their
  // entry. The users and connections steps below also call the base class and really load.
  void ResoudreConflitSVN() override { Noter("SVN"); }
  void ChargerLangue() override { Noter("Langue"); }
  void ChargerTableCorrespondanceList(bool aIsChargerValeur) override {
    Noter(aIsChargerValeur ? "Correspondance+valeurs" : "Correspondance");
  }
  void ChargerDossierDiffuseList() override { Noter("DossiersDiffuses"); }
  bool ChargerUtilisateurList(bool aIsJusteNom, bool aIsChargerQueAdmin) override {
    // The flags become part of the entry, so a load with names alone or with the admin alone would
    // show up as a different step.
    Noter(std::string("Utilisateurs") + (aIsJusteNom ? "+noms" : "") + (aIsChargerQueAdmin ? "+admin" : ""));
    return TzrProjetData::ChargerUtilisateurList(aIsJusteNom, aIsChargerQueAdmin);
  }

 protected:
  void ChargerConnexionList(const std::string& aCompteurProjet, bool aIsChargerAvecUtilisateur, bool aIsServeurCrypte,
                            const TGererErreurChargement& aGererErreurChargement,
                            const TLoadingModele& aLoadingModele) override {
    // The callback is tested for being set, so "+progression" stands for a load that reports its
    // progress.
    Noter(std::string("Connexions") + (aLoadingModele ? "+progression" : ""));
    TzrProjetData::ChargerConnexionList(aCompteurProjet, aIsChargerAvecUtilisateur, aIsServeurCrypte,
                                        aGererErreurChargement, aLoadingModele);
  }

 private:
  void Noter(const std::string& aEtape) {
    // A step run while the project is not marked as loading gets a suffix. None of the expected
    // lists has it, so they also prove that the mark is set before the first step and still set at
    // the last.
    etapes.push_back(aEtape + (GetIsEnChargement() ? "" : " (hors chargement)"));
  }
};

TEST_F(ProjetClasseTest, LoadStepsInTheirOrderForBothBranches) {
  // One row per load: the product, whether it is for one user, the three options, and the steps
  // expected in order. The Builder row for one user has no "Utilisateurs" step, and
  // "Correspondance" appears just where the option asks for it.
  struct Cas {
    TProduitType produit;
    bool unUtilisateur;
    bool svn;
    bool accueil;
    bool correspondance;
    std::vector<std::string> etapes;
  } cas[] = {
      {pData,
       false,
       true,
       true,
       true,
       {"SVN", "Langue", "Connexions+progression", "Correspondance", "DossiersDiffuses", "Utilisateurs"}},
      {pData, false, false, false, false, {"Langue", "Connexions", "DossiersDiffuses", "Utilisateurs"}},
      {pBuilder, true, false, false, true, {"Langue", "Connexions", "Correspondance", "DossiersDiffuses"}},
      // The messenger products read every user even for one user.
      {pMessenger, true, false, false, false, {"Langue", "Connexions", "DossiersDiffuses", "Utilisateurs"}},
  };
  for (const Cas& c : cas) {
    // The product is set before the load because it decides the branch: one user skips the user
    // list for pBuilder but not for pMessenger.
    SetProduitType(c.produit);
    ProjetEtapes projet(nullptr, nullptr, nullptr, "Ventes", KernfoldChargeable("Ventes"));
    projet.SetIsSVN(c.svn);
    TfAccueil accueil;
    // The splash pointer and the flag to show it come from the same column, so they are given
    // together or not at all.
    projet.ChargerTout(c.accueil ? &accueil : nullptr, c.unUtilisateur, c.accueil, "", false, {}, c.correspondance);
    EXPECT_EQ(projet.etapes, c.etapes) << c.produit;
    // The loading mark has to be taken off again once the load is done.
    EXPECT_FALSE(projet.GetIsEnChargement());
  }
}

}  // namespace
}  // namespace vantelo
