// Connections and models in model trees and drop-down lists.

#include <gtest/gtest.h>

#include <string>

#include "connectivity/Connexion.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/ComboBoxModel.h"
#include "core/TreeModel.h"

namespace vantelo {
namespace {

using testing::TestProjet;
using testing::TestUtilisateur;

// A model as a connection sees it, owned by a user and possibly filed in a warehouse folder.
class ModeleArbre : public TzrPermission, public TzrModeleBase {
 public:
  // The list is merely handed to the base class here; the fixture's Modele adds the model to it.
  ModeleArbre(TzrComponent* aOwner, TzrList* aList, std::string aNom) : TzrPermission(aOwner, aList, std::move(aNom)) {}
  TzrComponent& Composant() override { return *this; }
  const TzrComponent& Composant() const override { return *this; }
  bool IsModified() const override { return false; }
  bool IsChargement() const override { return true; }
  bool IsNommageAuto() const override { return true; }
  bool IsLight() const override { return false; }
  bool GetIsProprietaireModified() const override { return false; }
  // Uses the ownership rule inherited from TzrPermission, so the name given to SetProprietaire
  // decides who sees the model.
  bool IsPermisPour(const IUtilisateur* aUtilisateur) const override { return IsPermis(aUtilisateur); }
  // Joins the owning connection's name and the model's, as in Ventes/Clients; a new name, when
  // given, takes the place of the current one.
  std::string NomArbre(const std::string& aNouveauNom = {}) const override {
    return Owner()->GetNom() + "/" + (aNouveauNom.empty() ? GetNom() : aNouveauNom);
  }
  std::string NomTableSQL(bool) override { return {}; }
  void RegenererNomTableSQL(bool) override {}
  void Sauver() override {}
  // A folder name is what makes a model a warehouse model here, so the tests switch the kind by
  // filling Dossier.
  bool IsModeleDW() const override { return !Dossier.empty(); }
  std::string NomDossierDW() const override { return Dossier; }
  bool IsDisponible() const override { return Disponible; }
  // The numbers differ between tvModele and other trees so that a test can tell which tree name
  // was passed on.
  int ImageIndex(const std::string& aNomTV) const override { return aNomTV == "tvModele" ? 5 : 50; }
  int SelectedIndex(const std::string& aNomTV) const override { return aNomTV == "tvModele" ? 6 : 51; }

  std::string Dossier;
  bool Disponible = false;
};

// The texts of a tree in display order, each indented by two blanks per level.
std::string Plan(const TreeView& aArbre) {
  std::string plan;
  for (const TreeNode* n : aArbre.Nodes()) plan += std::string(2 * n->Level(), ' ') + n->Text() + "\n";
  return plan;
}

// Fixture with Marie as the current user and a warehouse connection owned by Paul. Its helpers
// create connections, models and warehouse folders with a chosen owner, so each test spells out
// who may see what.
class ArbreModeles : public ::testing::Test {
 protected:
  void SetUp() override {
    projet.Utilisateur = &marie;
    projet.ConnDW = projet.Ajouter("Datawarehouse", "Firebird");
    projet.ConnDW->SetProprietaire("Paul");
  }

  TzrConnexion* Connexion(const std::string& aNom, const std::string& aProprietaire, bool aIsVisible = false) {
    TzrConnexion* conn = projet.Ajouter(aNom);
    conn->SetProprietaire(aProprietaire);
    conn->IsVisible = aIsVisible;
    return conn;
  }
  // Owner, folder and availability are set before the model enters the connection's list, so the
  // list never holds a half-prepared model.
  static ModeleArbre* Modele(TzrConnexion* aConn, const std::string& aNom, const std::string& aProprietaire,
                             const std::string& aDossier = {}, bool aIsDisponible = false) {
    auto* modele = new ModeleArbre(aConn, &aConn->zrModeleList(), aNom);
    modele->SetProprietaire(aProprietaire);
    modele->Dossier = aDossier;
    modele->Disponible = aIsDisponible;
    aConn->zrModeleList().Add(modele);
    return modele;
  }
  // Folders are filed under the warehouse connection. A model finds its folder by name, through
  // NomDossierDW, so aNom must match the aDossier given to Modele.
  TzrDossierBase* Dossier(const std::string& aNom, const std::string& aProprietaire, bool aIsVisible = false) {
    TzrDossierList& dossiers = projet.ConnDW->zrDossierList();
    auto* dossier = new TzrDossierBase(projet.ConnDW, &dossiers, aNom);
    dossier->SetProprietaire(aProprietaire);
    dossier->IsVisible = aIsVisible;
    dossiers.Add(dossier);
    return dossier;
  }

  // Declared before projet, which keeps its address: members are destroyed in reverse order, so
  // the user outlives the project.
  TestUtilisateur marie{"Marie"};
  TestProjet projet;
};

TEST_F(ArbreModeles, ConnectionNode) {
  TreeView arbre("tvModele");
  // A node is already there so that the new connection must be appended after it, at top index 1.
  arbre.AddChild(nullptr, "Autre");
  TzrConnexion* fichier = Connexion("Fichiers", "Tous");
  fichier->SetCoucheDBExpress("Fichier");
  TreeNode* noeud = fichier->CreerNoeud(arbre, true);
  EXPECT_EQ(arbre.TopItem(1), noeud);
  EXPECT_EQ(noeud->Text(), "Fichiers");
  EXPECT_EQ(noeud->Data, fichier);
  EXPECT_EQ(noeud->ImageIndex, 2);
  EXPECT_EQ(noeud->SelectedIndex, 2);
  EXPECT_EQ(arbre.Selected(), noeud);

  // The second argument asks for selection. With false the node is created but the earlier
  // selection stays.
  TreeNode* dw = projet.ConnDW->CreerNoeud(arbre, false);
  EXPECT_EQ(dw->ImageIndex, 1);
  EXPECT_EQ(arbre.Selected(), noeud);
}

TEST_F(ArbreModeles, ModelNodeGoesBesideAModelAndUnderAnythingElse) {
  TzrConnexion* ventes = Connexion("Ventes", "Tous");
  ModeleArbre* clients = Modele(ventes, "Clients", "Tous");
  ModeleArbre* stocks = Modele(ventes, "Stocks", "Tous");
  ModeleArbre* seul = Modele(ventes, "Seul", "Tous");

  TreeView arbre("tvModele");
  TreeNode* dossier = arbre.AddChild(nullptr, "Dossier");
  TreeNode* noeudClients = clients->CreerNoeud(arbre, dossier, false);
  // The reference node here holds a model, so Stocks becomes its sibling under Dossier. Dossier
  // itself holds none, which is why Clients went below it; a null reference gives a top-level
  // node.
  TreeNode* noeudStocks = stocks->CreerNoeud(arbre, noeudClients, true);
  TreeNode* noeudSeul = seul->CreerNoeud(arbre, nullptr, false);
  EXPECT_EQ(Plan(arbre), "Dossier\n  Clients\n  Stocks\nSeul\n");
  EXPECT_EQ(noeudClients->Data, clients);
  EXPECT_EQ(noeudClients->ImageIndex, 5);
  EXPECT_EQ(noeudClients->SelectedIndex, 6);
  EXPECT_EQ(arbre.Selected(), noeudStocks);
  EXPECT_TRUE(dossier->Expanded());
  EXPECT_EQ(noeudSeul->Parent(), nullptr);

  // The tree's name picks the images.
  TreeView source("tvSource");
  EXPECT_EQ(clients->CreerNoeud(source, nullptr, false)->ImageIndex, 50);
}

// Marie sees: her connections and those visible to all, her models (and, when the tree shows
// what is available, the available ones), warehouse models under their folders.
TEST_F(ArbreModeles, ModelTreeForTheUserAndForAvailability) {
  TzrConnexion* ventes = Connexion("ventes", "Marie");
  // Neither owned by Marie nor visible to all: Achats and its available model Commandes are
  // missing from the first plan and present in the second.
  TzrConnexion* achats = Connexion("Achats", "Paul");
  TzrConnexion* public_ = Connexion("Public", "Paul", true);
  Connexion("Vide", "Tous");
  Modele(ventes, "Zones", "Marie");
  Modele(ventes, "Articles", "Tous");
  Modele(ventes, "Secret", "Paul");
  // Belongs to Paul but is available, so it appears only when the tree is filled for availability.
  Modele(ventes, "Offert", "Paul", {}, true);
  Modele(achats, "Commandes", "Paul", {}, true);
  Modele(public_, "Tarifs", "Tous");

  TzrDossierBase* finance = Dossier("Finance", "Marie");
  TzrDossierBase* rh = Dossier("RH", "Paul", true);  // visible to all, holds nothing Marie may use
  TzrDossierBase* prive = Dossier("Prive", "Paul");  // hidden from Marie
  Dossier("Vide", "Tous");                       // empty, visible
  Modele(projet.ConnDW, "Budget", "Marie", "Finance");
  Modele(projet.ConnDW, "Paie", "Paul", "RH");
  // Marie owns this model but not its folder. It is left out while Prive is hidden and appears
  // with it in the availability tree.
  Modele(projet.ConnDW, "Bilan", "Marie", "Prive");
  Modele(projet.ConnDW, "Dispo", "Paul", "Prive", true);
  // Names a folder that does not exist, and appears in neither plan.
  Modele(projet.ConnDW, "Orphelin", "Marie", "Absent");

  struct Cas {
    bool recupererVisible;
    const char* plan;
  };
  const Cas cas[] = {
      {false,
       "Datawarehouse\n  Finance\n    Budget\n  RH\n  Vide\n"
       "Public\n  Tarifs\nventes\n  Articles\n  Zones\nVide\n"},
      // Every connection shows, with available models too; a connection or folder that got no
      // model goes when it is the last parent used; hidden folders show for available models.
      {true,
       "Datawarehouse\n  Finance\n    Budget\n  Prive\n    Bilan\n    Dispo\n  RH\nAchats\n  Commandes\n"
       "Public\n  Tarifs\nventes\n  Articles\n  Offert\n  Zones\n"},
  };
  for (const Cas& c : cas) {
    TreeView arbre("tvModele");
    // A leftover node that must be gone after filling, since the plans do not list it.
    arbre.AddChild(nullptr, "ancien");
    // The order of the connections ignores case: ventes comes before Vide, although a plain byte
    // comparison would put the capital V first.
    TreeNode* dw = projet.Connexions.RemplirtvModele(&projet, arbre, c.recupererVisible);
    // Datawarehouse goes first, before the alphabetical order of the rest.
    EXPECT_EQ(Plan(arbre), c.plan) << c.recupererVisible;
    ASSERT_NE(dw, nullptr);
    EXPECT_EQ(dw->Data, projet.ConnDW);
    // Filling stores each shown folder's node in its MyTag. The tree is new in every round, so the
    // tag has to point into the current one.
    EXPECT_EQ(finance->MyTag, arbre.FindByText("Finance"));
    EXPECT_EQ(static_cast<TreeNode*>(finance->MyTag)->ImageIndex, 3);
    // A folder that gets no node has a null tag, so nothing can follow it into a tree.
    EXPECT_EQ(prive->MyTag, c.recupererVisible ? arbre.FindByText("Prive") : nullptr);
    EXPECT_TRUE(arbre.Contains(rh->MyTag));
    for (const TreeNode* n : arbre.Nodes()) EXPECT_FALSE(n->Expanded()) << n->Text();
    EXPECT_EQ(arbre.Selected(), nullptr);
  }
}

TEST_F(ArbreModeles, AvailabilityTreeDropsAnEmptyWarehouseNode) {
  TzrConnexion* ventes = Connexion("Ventes", "Tous");
  Modele(ventes, "Clients", "Tous");
  TreeView arbre("tvModele");
  // The warehouse holds no model, so its node is removed again and the result is null rather than
  // a pointer to a deleted node.
  EXPECT_EQ(projet.Connexions.RemplirtvModele(&projet, arbre, true), nullptr);
  EXPECT_EQ(Plan(arbre), "Ventes\n  Clients\n");

  // Without a project there is no user and no warehouse: only what belongs to everyone shows.
  Modele(ventes, "Marie seule", "Marie");
  // The same tree is filled a second time. Clients still appears once because the former nodes are
  // cleared.
  EXPECT_EQ(projet.Connexions.RemplirtvModele(nullptr, arbre, false), nullptr);
  EXPECT_EQ(Plan(arbre), "Ventes\n  Clients\n");
}

// Only the exact spelling Datawarehouse is moved to the front. In lower case it sorts like the
// others, giving A, b, datawarehouse.
TEST(ArbreModelesTri, WarehouseNodeFirstOnlyForItsExactName) {
  struct Cas {
    std::vector<std::string> noeuds;
    const char* plan;
  };
  const Cas cas[] = {
      {{"b", "Datawarehouse", "A"}, "Datawarehouse\nA\nb\n"},
      {{"b", "datawarehouse", "A"}, "A\nb\ndatawarehouse\n"},
      {{"Ventes", "Achats"}, "Achats\nVentes\n"},
  };
  for (const Cas& c : cas) {
    TreeView arbre;
    for (const std::string& texte : c.noeuds) {
      TreeNode* noeud = arbre.AddChild(nullptr, texte);
      // The children go in as z then y, so finding y first proves that the sort also reaches the
      // level below.
      arbre.AddChild(noeud, "z");
      arbre.AddChild(noeud, "y");
    }
    TzrConnexionList::ClassTriertvModele(arbre);
    std::string haut;
    for (std::size_t i = 0; i < arbre.Count(); ++i) {
      haut += arbre.TopItem(i)->Text() + "\n";
      EXPECT_EQ(arbre.TopItem(i)->Item(0)->Text(), "y");
    }
    EXPECT_EQ(haut, c.plan);
  }
}

// The chooser does not filter by user: both models belong to Paul, and Marie, the current user,
// still gets them.
TEST_F(ArbreModeles, ModelChooserListsEveryModelByTreeName) {
  TzrConnexion* ventes = Connexion("Ventes", "Paul");
  ModeleArbre* clients = Modele(ventes, "Clients", "Paul");
  Modele(projet.ConnDW, "Budget", "Paul", "Finance");
  ComboBoxModel choix;
  choix.AddItem("ancien");
  choix.SetItemIndex(0);
  int changements = 0;
  // Attached after the first selection, so the counter sees only what the filling triggers.
  choix.OnChange = [&] { ++changements; };
  projet.Connexions.RemplircbModele(choix);
  ASSERT_EQ(choix.Count(), 2u);
  EXPECT_EQ(choix.GetItem(0).Text, "Datawarehouse/Budget");
  EXPECT_EQ(choix.GetItem(1).Text, "Ventes/Clients");
  EXPECT_EQ(choix.GetItem(1).Data, clients);
  EXPECT_EQ(choix.IndexOfData(clients), 1);
  EXPECT_EQ(choix.IndexOf("Ventes/Clients"), 1);
  // Replacing the items clears the former selection, and the handler hears of it once, not once
  // per item.
  EXPECT_EQ(choix.ItemIndex(), -1);
  EXPECT_EQ(changements, 1);
}

}  // namespace
}  // namespace vantelo
