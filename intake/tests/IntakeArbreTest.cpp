// The model tree of the loading run: tree and list modes, the cycle message, the default ticks,
// rights, the first run of the day, and the journal list built from the ticks.

#include <filesystem>

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/SettingsIni.h"
#include "intake/tests/IntakeFixture.h"
#include "project/Utilisateur.h"

namespace vantelo {
namespace {

namespace fs = std::filesystem;
using testing::IntakeFixture;

// Builds small projects and checks how their models turn into the display tree and then into the
// journal list the run works through. A test adds models with the fixture's helpers, sets options,
// then calls Charger, which fills the tree before it applies the default ticks. Arbre and Journal
// turn the two results into strings, so one comparison covers order, depth and marks. The journal
// follows the tree from its last node upwards and keeps a model's first appearance, which puts
// sources ahead of the models built on them. Display mode, rights and dates are taken in while the
// tree is loaded, so they must be set before Charger.
class IntakeArbreTest : public IntakeFixture {
 protected:
  void ModeListe() {
    SettingsIni ini(projet->FichierIniIntake());
    ini.WriteString("Parametre", "ModeAffichageModele", "ModeListe");
    ini.UpdateFile();
  }
  // Gives an existing warehouse model one more table. EnDW takes its sources when it creates the
  // model, so it cannot build a circle, where a source may not exist yet. The table name comes
  // from the current count: T0 for the first, T1 for the next.
  static void TableSur(TzrModeleDW* aModele, TzrModele* aSource) {
    auto* table = new TzrTableDW(aModele, aModele->zrTableList(), nullptr, aSource->NomArbre(),
                                 "T" + std::to_string(aModele->zrTableList()->Count()), 0, 0, 8,
                                 &aSource->zrChampBIList());
    table->SetzrModeleSource(aSource);
    aModele->zrTableList()->Add(table);
  }
  // The tree as "level:tree name" in display order, forbidden and unticked marks included.
  std::vector<std::string> Arbre() const {
    std::vector<std::string> lignes;
    for (TreeNode* noeud : run.tvModele.Nodes()) {
      const auto* modele = dynamic_cast<const TzrModele*>(noeud->Data);
      // A node whose data is not a model shows "?" instead of failing on the null cast. An
      // unticked box adds no mark, so a missing suffix means Unchecked, while "[-]" means that
      // there is no box.
      std::string ligne = std::to_string(noeud->Level()) + ":" + (modele ? modele->NomArbre() : "?");
      if (noeud->Check() == CheckState::Checked) ligne += " [x]";
      if (noeud->Check() == CheckState::None) ligne += " [-]";
      lignes.push_back(ligne);
    }
    return lignes;
  }
  std::vector<std::string> Journal() const {
    std::vector<std::string> lignes;
    for (const TLigneJournal& ligne : run.lvResultat) lignes.push_back(ligne.Caption);
    return lignes;
  }
  void Charger(bool aIsVerifierPremierETLDuJour = false) {
    run.ChargerModeleIntake(projet.get(), run.tvModele, aIsVerifierPremierETLDuJour);
    // The default ticks work on nodes that are already there, so this must follow the loading. It
    // also fills the journal list.
    run.CheckParDefaut(run.tvModele);
  }
};

TEST_F(IntakeArbreTest, TreeModeShowsSourcesUnderTheirWarehouseModelAndRunsThemFirst) {
  TzrModele* a = Simple("A");
  TzrModele* b = Simple("B");
  TzrModeleDW* d = EnDW("D", {a, b});
  d->SetDestinationType(iDW);
  b->SetDestinationType(iCSV);
  Charger();
  // A and B appear twice: once at the top level and once as sources under D.
  EXPECT_EQ(Arbre(), (std::vector<std::string>{"0:Compta/A [x]", "0:Compta/B [x]", "0:DW/Ventes/D [x]",
                                               "1:Compta/A [x]", "1:Compta/B [x]"}));
  EXPECT_EQ(run.tvModele.TopItem(0)->Text(), "<IMG src=\"idx:5\"> Compta/A");
  EXPECT_EQ(run.tvModele.TopItem(0)->ImageIndex, 5);
  // Read from the last node up: B and A under D, then D. The top-level B and A are already listed
  // and are not added again.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Compta/B", "Compta/A", "DW/Ventes/D"}));
  EXPECT_EQ(run.lvResultat[0].SubItems, (std::vector<std::string>{"", "", "", "", "Fichier CSV"}));
  EXPECT_EQ(run.lvResultat[2].SubItems[4], "Datawarehouse");
  EXPECT_EQ(run.lvResultat[0].ImageIndex, 5);

  // Unticking one node of B unticks both.
  TreeNode* premier = run.tvModele.TopItem(1);
  premier->SetCheck(CheckState::Unchecked);
  run.CliquerCase(*premier);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Compta/A", "DW/Ventes/D"}));
  // TopItem(1) is the top-level B, and the second child of D is the same model, so it must lose
  // its tick too.
  EXPECT_EQ(run.tvModele.TopItem(2)->Item(1)->Check(), CheckState::Unchecked);
}

TEST_F(IntakeArbreTest, ACycleInTreeModeNamesItsPath) {
  struct Cas {
    int longueur;  // models in the circle
    std::string chemin;
  };
  const Cas cas[] = {
      {1, "\n\r\n\rDW/Ventes/D0\n\rDW/Ventes/D0"},
      {2, "\n\r\n\rDW/Ventes/D0\n\rDW/Ventes/D1\n\rDW/Ventes/D0"},
      {3, "\n\r\n\rDW/Ventes/D0\n\rDW/Ventes/D1\n\rDW/Ventes/D2\n\rDW/Ventes/D0"},
  };
  for (const Cas& c : cas) {
    // Starts from a fresh project, otherwise D0 of the previous case would still be among the
    // models.
    TearDown();
    SetUp();
    std::vector<TzrModeleDW*> modeles;
    for (int i = 0; i < c.longueur; ++i) modeles.push_back(EnDW("D" + std::to_string(i), {}));
    // The modulo closes the circle. With 3 models, D0 uses D1, D1 uses D2 and D2 uses D0; with 1,
    // D0 uses itself. The models are created first, without sources, because a table needs its
    // source to exist.
    for (int i = 0; i < c.longueur; ++i) TableSur(modeles[i], modeles[(i + 1) % c.longueur]);
    try {
      run.ChargerModeleIntake(projet.get(), run.tvModele, false);
      // Without this, a load that accepts the circle would pass unnoticed.
      ADD_FAILURE() << c.longueur;
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), Msg(strrs_ErrModeleUtilisationCirculaire, "DW/Ventes/D0") + c.chemin);
    }
  }
}

TEST_F(IntakeArbreTest, ListModeShowsEachModelOnceInRankOrderAndRunsLowRanksFirst) {
  ModeListe();
  TzrConnexion* achats = AjouterConnexion("Achats");
  TzrModele* a = Simple("A");
  TzrModele* x = Simple("X", achats);
  TzrModeleDW* d = EnDW("D", {a});
  TzrModeleDW* e = EnDW("E", {a, d});
  d->SetIsInclureSourceETL(true);
  e->SetIsInclureSourceETL(true);
  Charger();
  EXPECT_FALSE(run.IsModeArborescence);
  // E uses D and D uses A, so E comes first and D next; X and A, which have no sources, come last.
  // A is used twice but has one line.
  EXPECT_EQ(Arbre(), (std::vector<std::string>{"0:DW/Ventes/E [x]", "0:DW/Ventes/D [x]", "0:Achats/X [x]",
                                               "0:Compta/A [x]"}));
  // The exact reverse of the display, so A is loaded before D, and D before E.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Compta/A", "Achats/X", "DW/Ventes/D", "DW/Ventes/E"}));
  (void)x;
}

// The comparison is case sensitive: "modearborescence" gives list mode. A missing setting, or a
// file that cannot be read, falls back to tree mode.
TEST_F(IntakeArbreTest, TheDisplayModeSettingChoosesTreeModeOnlyWhenExact) {
  const struct {
    const char* valeur;  // nullptr: no setting; "<dossier>": a folder where the file should be
    bool arborescence;
  } cas[] = {{nullptr, true},          {"ModeArborescence", true}, {"ModeListe", false},
             {"modearborescence", false}, {"<dossier>", true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.valeur ? c.valeur : "absent");
    TearDown();
    SetUp();
    // The path may hold a file or a folder, and the "absent" case needs neither, hence remove_all.
    fs::remove_all(projet->FichierIniIntake());
    if (c.valeur && std::string(c.valeur) == "<dossier>") {
      fs::create_directories(projet->FichierIniIntake());
    } else if (c.valeur) {
      SettingsIni ini(projet->FichierIniIntake());
      ini.WriteString("Parametre", "ModeAffichageModele", c.valeur);
      ini.UpdateFile();
    }
    TzrModele* a = Simple("A");
    EnDW("D", {a});
    Charger();
    EXPECT_EQ(run.IsModeArborescence, c.arborescence);
    // Tree mode counts A, D and A again under D; list mode counts the two models once each.
    EXPECT_EQ(run.tvModele.TotalCount(), c.arborescence ? 3u : 2u);
  }
}

TEST_F(IntakeArbreTest, DefaultTicksFollowFrequencyForcingProductAndLoading) {
  // The same day as the fixture's clock, at midnight, so whole-number offsets move by days: minus
  // 7 falls on the same weekday, minus 1 does not.
  const double aujourdhui = EncodeDate(2026, 12, 18);
  struct Cas {
    const char* nom;
    TProduitType produit;
    TFrequenceMAJType frequence;
    double dateMAJ;
    bool forcer;
    bool chargement;
    bool coche;
  };
  const Cas cas[] = {
      {"sans frequence", pIntake, fAucune, 0, false, true, true},
      {"manuel", pIntake, fManuelle, 0, false, true, false},
      {"manuel force", pIntake, fManuelle, 0, true, true, true},
      {"manuel dans Data", pData, fManuelle, 0, false, true, true},
      {"sans chargement", pIntake, fAucune, 0, false, false, false},
      {"hebdomadaire du jour", pIntake, fHebdomadaire, aujourdhui - 7, false, true, true},
      {"hebdomadaire d'un autre jour", pIntake, fHebdomadaire, aujourdhui - 1, false, true, false},
  };
  for (const Cas& c : cas) {
    testing::ScopedProduitType produit(c.produit);
    TzrModele* modele = Simple(c.nom);
    modele->SetFrequenceMAJ(c.frequence);
    modele->SetDateMAJ(c.dateMAJ);
    modele->IsForcerETL = c.forcer;
    modele->SetIsChargement(c.chargement);
    // Models of earlier passes stay in the project. Emptying the tree and adding just this model
    // makes TopItem(0) the one under test.
    run.tvModele.Clear();
    run.AjouterModele(projet.get(), run.tvModele, modele, true);
    run.CheckParDefaut(run.tvModele);
    EXPECT_EQ(run.tvModele.TopItem(0)->Check() == CheckState::Checked, c.coche) << c.nom;
    EXPECT_EQ(run.lvResultat.size(), c.coche ? 1u : 0u) << c.nom;
    // Tick all takes every model with loading.
    run.ToutCocher();
    EXPECT_EQ(run.lvResultat.size(), c.chargement ? 1u : 0u) << c.nom;
    run.ToutDecocher();
    EXPECT_TRUE(run.lvResultat.empty()) << c.nom;
  }
}

TEST_F(IntakeArbreTest, AForbiddenModelHasNoCheckBoxAndNeverRuns) {
  TzrModele* permis = Simple("Permis");
  TzrModele* interdit = Simple("Interdit");
  permis->SetProprietaire("Paul");
  interdit->SetProprietaire("Jean");
  TzrUtilisateur* paul =
      projet->CreerUtilisateur(false, "Paul", "", "", impCSV, projet->zrUtilisateurList()->GetItem(0));
  // Paul owns Permis but not Interdit. The switch must come before Charger, because the
  // administrator set by the fixture would otherwise be the user whose rights are applied.
  projet->SetzrUtilisateur(paul);
  Charger();
  EXPECT_EQ(Arbre(), (std::vector<std::string>{"0:Compta/Permis [x]", "0:Compta/Interdit [-]"}));
  EXPECT_EQ(run.tvModele.TopItem(1)->Text(), "<IMG src=\"idx:16\"><IMG src=\"idx:5\"> Compta/Interdit");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Compta/Permis"}));
  // Both ways of ticking are tried again. Neither may bring the forbidden model into the journal,
  // nor put a second idx:16 mark before its text.
  run.ToutCocher();
  run.CheckParDefaut(run.tvModele);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Compta/Permis"}));
  EXPECT_EQ(run.tvModele.TopItem(1)->Text(), "<IMG src=\"idx:16\"><IMG src=\"idx:5\"> Compta/Interdit")
      << "the mark is not repeated";
}

TEST_F(IntakeArbreTest, TheFirstRunOfTheDayLeavesOutModelsLoadedTodayUnlessDaily) {
  const double aujourdhui = EncodeDate(2026, 12, 18);
  TzrModele* hebdo = Simple("Hebdo");
  hebdo->SetFrequenceMAJ(fHebdomadaire);
  hebdo->SetDateMAJ(aujourdhui - 7);
  // A quarter of a day is 06:00 today. The model is due, since 7 days have passed, but it has
  // already been loaded today.
  hebdo->SetDateDernierETL(aujourdhui + 0.25);
  TzrModele* quotidien = Simple("Quotidien");
  quotidien->SetFrequenceMAJ(fQuotidienne);
  quotidien->SetDateDernierETL(aujourdhui + 0.25);
  TzrModele* hier = Simple("Hier");
  hier->SetFrequenceMAJ(fHebdomadaire);
  hier->SetDateMAJ(aujourdhui - 7);
  hier->SetDateDernierETL(aujourdhui - 1);
  Charger(true);
  // Hebdo is left out of the tree, not just unticked. Quotidien was also loaded at 06:00 but is
  // daily, and Hier was last loaded yesterday, so both stay.
  EXPECT_EQ(Arbre(), (std::vector<std::string>{"0:Compta/Quotidien [x]", "0:Compta/Hier [x]"}));
  Charger(false);
  // Three nodes and not five: a new load replaces the previous tree.
  EXPECT_EQ(run.tvModele.Count(), 3u);
}

TEST_F(IntakeArbreTest, NoErrorTextAgreesWithTheLanguage) {
  const struct {
    int langue;
    const char* texte;
  } cas[] = {{kLangueFrancais, "Aucune"}, {kLangueAnglais, "None"}, {kLangueEspagnol, "Ninguno"}};
  for (const auto& c : cas) {
    ActiverLangue(c.langue);
    EXPECT_EQ(TfIntakeWin::TexteAucuneErreur(), c.texte) << c.langue;
  }
  // The active language outlives this test, so French is put back for the tests that follow.
  ActiverLangue(kLangueFrancais);
}

}  // namespace
}  // namespace vantelo
