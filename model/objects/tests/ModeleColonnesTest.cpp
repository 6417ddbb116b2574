// Refresh of a table's columns from the database, with a structure reader standing in for the
// driver layer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "connectivity/tests/support/TestProjet.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/ModeleProjet.h"
#include "model/objects/Table.h"

namespace vantelo {
namespace {

namespace fs = std::filesystem;
using testing::ScopedScriptedUI;
using testing::TempDir;
using testing::TestProjet;
using testing::TestUtilisateur;

// The project also answers the preference question about confirming a deletion. Confirmer is read
// at each call, so a test can change it between two refreshes.
class ProjetData : public TestProjet, public IPreferenceDataModele {
 public:
  bool IsConfirmerSuppression() const override { return Confirmer; }
  bool Confirmer = true;
};

// A file model's way: columns matched by position.
class ModeleParPosition : public TzrModele {
 public:
  using TzrModele::TzrModele;
  bool IsUtiliseIndexPourRetrouverChamp() const override { return true; }
};

// Switches the global mode for one scope and puts the former value back on destruction, even when
// a failed ASSERT leaves the test early.
class ScopedModeSDK {
 public:
  // The former mode is read in the initialiser list, before the body overwrites it.
  explicit ScopedModeSDK(bool aValeur) : FAncien(IsModeSDK()) { SetIsModeSDK(aValeur); }
  ~ScopedModeSDK() { SetIsModeSDK(FAncien); }

 private:
  bool FAncien;
};

// Each test describes the database in Base, builds the model's own view of the table with Table(),
// then calls MajzrChampList and compares the two.
class ModeleColonnes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda reads Base at the time of the refresh, so a test may fill or change it after
    // SetUp. A table with no entry throws, as a failed read would.
    InstallerLecteurStructureTable([this](const TzrConnexion&, const std::string& aNomTable) {
      if (!Base.count(aNomTable)) throw ExceptionDetail("Table " + aNomTable + " inconnue");
      return Base.at(aNomTable);
    });
    // The old value must be read before setenv replaces it. A variable that is not set is
    // remembered as an empty string.
    ancienJournal = std::getenv("VANTELO_JOURNAL_DIR") ? std::getenv("VANTELO_JOURNAL_DIR") : "";
    setenv("VANTELO_JOURNAL_DIR", journal.Path().c_str(), 1);
    projet.Utilisateur = &marie;
    connexion = projet.Ajouter("Ventes");
    modele = Ajouter<TzrModele>();
  }
  void TearDown() override {
    // The installed reader holds this fixture's address, so it has to go before the fixture does.
    InstallerLecteurStructureTable({});
    if (ancienJournal.empty()) unsetenv("VANTELO_JOURNAL_DIR");
    else setenv("VANTELO_JOURNAL_DIR", ancienJournal.c_str(), 1);
  }

  // Creates a model of the given class on the fixture's connection, so one helper serves both
  // matching by name and matching by position.
  template <typename T>
  T* Ajouter() {
    auto* m = new T(connexion, &connexion->zrModeleList(), connexion->zrModeleList().NouveauNom());
    connexion->zrModeleList().Add(m);
    return m;
  }
  // A table of aModele with columns of the given names (texts of size 10).
  TzrTable* Table(TzrModele* aModele, const std::string& aNom, const std::vector<std::string>& aColonnes) {
    auto* table = new TzrTable(aModele, aModele->zrTableList(), aNom);
    table->SetAlias(aNom);
    aModele->zrTableList()->Add(table);
    for (const std::string& nom : aColonnes) {
      auto* champ = new TzrChamp(table, &table->zrChampList(), nom, ftzrTexte, 10);
      table->zrChampList().Add(champ);
    }
    return table;
  }
  TzrChampBI* ChampSur(TzrTable* aTable, const std::string& aColonne) {
    // The field goes into modele, whatever model aTable belongs to.
    auto* champ = new TzrChampBI(modele, &modele->zrChampBIList(),
                                 aTable->zrChampList().GetByNom(aColonne, false, true), nullptr);
    modele->zrChampBIList().Add(champ);
    return champ;
  }
  // No operator is set here: the filter keeps its default, which the deletion report spells as
  // opEgal.
  TzrFiltre* FiltreSur(TzrChamp* aChamp, const std::string& aValeur) {
    auto* filtre = new TzrFiltre(modele);
    filtre->SetzrChamp(aChamp);
    filtre->Valeur1().Add(aValeur);
    modele->zrFiltreWhere()->AjouterEnfant(filtre);
    return filtre;
  }
  static std::vector<std::string> Noms(const TzrTable& aTable) {
    std::vector<std::string> noms;
    for (std::size_t i = 0; i < aTable.zrChampList().Count(); ++i)
      noms.push_back(aTable.zrChampList().GetItem(i)->GetNom());
    return noms;
  }
  // Marks the model saved and loaded, so what the refresh does to it shows.
  void Nettoyer() {
    // Non-zero dates let a test tell a reset to 0 from a date that was left alone. The flag is
    // cleared last, after the setters that could raise it.
    modele->SetDateDernierETL(45000);
    modele->SetDateDernierETLOK(45000);
    modele->ClearIsModified();
  }
  // Returns the whole journal, or an empty string when nothing has been written and the file does
  // not exist.
  std::string Journal() const {
    std::ifstream flux(journal.Path() / "Journal.txt");
    std::ostringstream texte;
    texte << flux.rdbuf();
    return texte.str();
  }

  // Columns by table name, in database order; that order is what the refresh has to reproduce.
  std::map<std::string, std::vector<TColonneSource>> Base;
  TempDir journal;
  std::string ancienJournal;
  // Declared before projet, which keeps a pointer to it: members are destroyed in reverse order,
  // so the user outlives the project.
  TestUtilisateur marie{"Marie"};
  ProjetData projet;
  TzrConnexion* connexion = nullptr;
  TzrModele* modele = nullptr;
};

TEST_F(ModeleColonnes, NewChangedAndReorderedColumnsFollowTheDatabase) {
  TzrTable* table = Table(modele, "CLIENTS", {"ID", "NOM", "VILLE", "PAYS"});
  // "Nom" differs from the table's NOM by case and still matches it, taking the database spelling
  // and size. CODE is new, ID moves and changes type, VILLE and PAYS are missing.
  Base["CLIENTS"] = {{"Nom", ftzrTexte, 40, ""}, {"CODE", ftzrTexte, 5, "Code client"}, {"ID", ftzrNumerique, 0, ""}};
  Nettoyer();
  ScopedScriptedUI ui;
  // One refusal for each of the two missing columns, so both stay.
  ui->reponses = {{mrNo, false}, {mrNo, false}};

  const ColumnRefreshReport rapport = modele->MajzrChampList(false, table, false);

  // Database order first; kept columns after, in their previous order.
  EXPECT_EQ(Noms(*table), (std::vector<std::string>{"Nom", "CODE", "ID", "VILLE", "PAYS"}));
  EXPECT_EQ(table->zrChampList().GetItem(0)->Taille(), 40);
  EXPECT_EQ(table->zrChampList().GetItem(1)->DescriptionBDD(), "Code client");
  EXPECT_EQ(table->zrChampList().GetItem(1)->GetTable(), table);
  EXPECT_EQ(table->zrChampList().GetItem(2)->TypeChamp(), ftzrNumerique);
  // Missing columns asked about last to first.
  ASSERT_EQ(ui->dialogues.size(), 2u);
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_ChampInexistantDansTableVVSuppr, "PAYS", "CLIENTS"));
  EXPECT_EQ(ui->dialogues[0].boutons, Boutons({mbYes, mbNo, mbNoToAll, mbYesToAll}));
  EXPECT_EQ(ui->dialogues[1].message, Msg(strrs_ChampInexistantDansTableVVSuppr, "VILLE", "CLIENTS"));
  // The report lists deletions, and both were refused. The model is still modified, and its
  // loading date reset, because the other columns changed.
  EXPECT_TRUE(rapport.Empty());
  EXPECT_TRUE(modele->IsModified());
  EXPECT_EQ(modele->DateDernierETL(), 0);
}

// Nothing ties NOM to NOM_CLIENT, so a rename in the database counts as one deletion and one
// addition. The field and the filter on NOM go with it, while those on ID must survive.
TEST_F(ModeleColonnes, HeadlessDeletionOfARenamedColumnIsJournaledAndReported) {
  ScopedModeSDK sdk(true);
  TzrTable* table = Table(modele, "CLIENTS", {"ID", "NOM"});
  TzrChampBI* id = ChampSur(table, "ID");
  TzrChampBI* nom = ChampSur(table, "NOM");
  FiltreSur(nom, "Dupont");
  FiltreSur(id, "7");
  Base["CLIENTS"] = {{"ID", ftzrTexte, 10, ""}, {"NOM_CLIENT", ftzrTexte, 60, ""}};
  Nettoyer();
  // No answer is scripted; the dialogue list is checked later to prove that nothing was asked.
  ScopedScriptedUI ui;

  const ColumnRefreshReport rapport = modele->MajzrChampList(false, table, true);

  EXPECT_EQ(Noms(*table), (std::vector<std::string>{"ID", "NOM_CLIENT"}));
  ASSERT_EQ(modele->zrChampBIList().Count(), 1u);
  EXPECT_EQ(modele->zrChampBIList().GetItem(0), id);
  std::vector<TzrFiltreGeneral*> filtres;
  modele->zrFiltreWhere()->GetzrFiltreRecursifList(filtres, false, false);
  ASSERT_EQ(filtres.size(), 1u);
  EXPECT_EQ(static_cast<TzrFiltre*>(filtres[0])->zrChamp(), id);
  EXPECT_TRUE(ui->dialogues.empty());
  EXPECT_TRUE(modele->IsModified());
  EXPECT_EQ(modele->DateDernierETL(), 0);
  EXPECT_EQ(modele->DateDernierETLOK(), 0);

  EXPECT_EQ(rapport.DeletedColumns, std::vector<std::string>{"NOM"});
  EXPECT_EQ(rapport.DeletedFields, std::vector<std::string>{"NOM"});
  EXPECT_EQ(rapport.DeletedFilters, std::vector<std::string>{"NOM opEgal Dupont"});
  // One journal line names the column, the table, the model and then the fields and filters lost
  // with the column.
  EXPECT_NE(Journal().find(
                Msg(strrs_ChampInexistantSupprime, "NOM", "CLIENTS", modele->NomArbre(), "NOM", "NOM opEgal Dupont")),
            std::string::npos)
      << Journal();
}

// With deletion not allowed, a load throws a single exception that gathers the missing columns,
// last to first, one per line.
TEST_F(ModeleColonnes, HeadlessLoadWithoutDeletionListsEveryMissingColumn) {
  ScopedModeSDK sdk(true);
  TzrTable* table = Table(modele, "CLIENTS", {"ID", "NOM", "VILLE"});
  ChampSur(table, "NOM");
  Base["CLIENTS"] = {{"ID", ftzrTexte, 10, ""}};
  try {
    modele->MajzrChampList(true, table, false);
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ChampInexistantDansTable, "VILLE", "CLIENTS") + "\r\n" +
                               Msg(strrs_ChampInexistantDansTable, "NOM", "CLIENTS"));
  }
  // The exception leaves columns and fields as they were, and with no deletion there is nothing to
  // journal.
  EXPECT_EQ(Noms(*table), (std::vector<std::string>{"ID", "NOM", "VILLE"}));
  EXPECT_EQ(modele->zrChampBIList().Count(), 1u);
  EXPECT_EQ(Journal(), "");

  // Outside a load the columns simply stay.
  EXPECT_TRUE(modele->MajzrChampList(false, table, false).Empty());
  EXPECT_EQ(table->zrChampList().Count(), 3u);
}

TEST_F(ModeleColonnes, WhenDeletionIsAskedFor) {
  struct Cas {
    bool isETL;
    bool isConfirmer;
    // Scripted answers in the order of the questions: B is asked about before A. Yes then No
    // therefore deletes B and keeps A.
    std::vector<MessageAnswer> reponses;
    std::size_t dialogues;
    std::vector<std::string> restantes;
  };
  const Cas cas[] = {
      {true, true, {}, 0, {"ID"}},                      // a loading run deletes
      {false, false, {}, 0, {"ID"}},                    // the preferences ask nothing
      {false, true, {{mrYesToAll, false}}, 1, {"ID"}},  // one answer for all
      {false, true, {{mrNoToAll, false}}, 1, {"ID", "A", "B"}},
      {false, true, {{mrYes, false}, {mrNo, false}}, 2, {"ID", "A"}},
  };
  for (const Cas& c : cas) {
    // The count is taken before the table is added, giving T0, T1 and so on. Each case gets its
    // own table and its own entry in Base.
    TzrTable* table = Table(modele, "T" + std::to_string(modele->zrTableList()->Count()), {"ID", "A", "B"});
    Base[table->GetNom()] = {{"ID", ftzrTexte, 10, ""}};
    projet.Confirmer = c.isConfirmer;
    // A new script for each case, so the dialogue count starts from zero.
    ScopedScriptedUI ui;
    ui->reponses = c.reponses;
    modele->MajzrChampList(c.isETL, table, false);
    EXPECT_EQ(ui->dialogues.size(), c.dialogues) << c.isETL << c.isConfirmer << c.reponses.size();
    EXPECT_EQ(Noms(*table), c.restantes) << c.isETL << c.isConfirmer << c.reponses.size();
  }
}

TEST_F(ModeleColonnes, ColumnsMatchedByPositionTakeTheDatabaseNames) {
  ScopedModeSDK sdk(true);
  auto* fichier = Ajouter<ModeleParPosition>();
  TzrTable* table = Table(fichier, "ventes.csv", {"a", "b", "c"});
  // By position, a becomes X and b becomes Y. The third column has no counterpart and stays, since
  // this call does not allow deletion.
  Base["ventes.csv"] = {{"X", ftzrTexte, 10, ""}, {"Y", ftzrNumerique, 0, ""}};
  EXPECT_TRUE(fichier->MajzrChampList(false, table, false).Empty());
  EXPECT_EQ(Noms(*table), (std::vector<std::string>{"X", "Y", "c"}));
  EXPECT_EQ(table->zrChampList().GetItem(1)->TypeChamp(), ftzrNumerique);

  // More database columns than the table had: the extra ones join, never renaming new ones.
  Base["ventes.csv"] = {
      {"X", ftzrTexte, 10, ""}, {"Y", ftzrNumerique, 0, ""}, {"Z", ftzrTexte, 3, ""}, {"W", ftzrTexte, 3, ""}};
  // Now c lines up with Z, and W lies beyond the table's three columns. Deletion is allowed here,
  // yet four columns must remain.
  fichier->MajzrChampList(false, table, true);
  EXPECT_EQ(Noms(*table), (std::vector<std::string>{"X", "Y", "Z", "W"}));
}

// Base has no entry for the table, so the reader throws. Even with deletion allowed, a failed read
// must not pass for a table without columns.
TEST_F(ModeleColonnes, ReaderFailurePassesThroughAndChangesNothing) {
  TzrTable* table = Table(modele, "ABSENTE", {"ID"});
  Nettoyer();
  EXPECT_THROW(modele->MajzrChampList(false, table, true), ExceptionDetail);
  EXPECT_EQ(Noms(*table), std::vector<std::string>{"ID"});
  EXPECT_FALSE(modele->IsModified());
}

}  // namespace
}  // namespace vantelo
