// The warehouse loader: its statement texts, its key order, and loads from a SQLite source into
// every warehouse engine here, checked through a session of their own on the warehouse.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <random>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <map>
#include <vector>

#include "connectivity/Connection.h"
#include "connectivity/Entrepot.h"
#include "connectivity/ParametresDefaut.h"
#include "connectivity/SyntaxeSQL.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BaseMoteur.h"
#include "connectivity/tests/support/ServeurJetable.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/TextEncoding.h"
#include "intake/ChargeurDW.h"
#include "intake/tests/IntakeFixture.h"
#include "model/objects/Table.h"
#include "model/file/ModeleFichier.h"
#include "model/warehouse/ModeleConso.h"

namespace vantelo {
namespace {

using backends::Engine;
using backends::Value;
using testing::IntakeFixture;

// ---- Statement texts ----

TEST(TexteChargement, SingleRowStatementsNameTheirParametersByFieldPosition) {
  // The number after p is the position of the field in the table. In the update, the key is field
  // 1, so :p1 appears twice: once in SET and once in WHERE. The delete takes the key as its sole
  // parameter, so it is :p0 whatever the key's position among the fields.
  EXPECT_EQ(GenererTexteInsert("T", 3), "INSERT INTO T VALUES (:p0, :p1, :p2)");
  EXPECT_EQ(GenererTexteUpdate("T", {"A", "B", "C"}, 1), "UPDATE T SET A=:p0, B=:p1, C=:p2 WHERE B=:p1");
  EXPECT_EQ(GenererTexteDelete("T", "B"), "DELETE FROM T WHERE B=:p0");
}

// For drivers that take plain question marks, the second argument receives the field position to
// bind at each mark, in order of appearance. A name used twice gives two marks, hence 0, 1, 1 for
// an update whose key is field 1.
TEST(TexteChargement, PositionalFormBindsAReusedNameAgain) {
  std::vector<std::size_t> ordre;
  EXPECT_EQ(ParametresPositionnels("UPDATE T SET A=:p0, B=:p1 WHERE B=:p1", ordre), "UPDATE T SET A=?, B=? WHERE B=?");
  EXPECT_EQ(ordre, (std::vector<std::size_t>{0, 1, 1}));
  // Text inside quotes is left alone even when it looks like a parameter, and :p12 is read as the
  // number 12, not as :p1 followed by a 2. The same vector is passed again and ends with one
  // entry, so the call replaces its former content.
  EXPECT_EQ(ParametresPositionnels("INSERT INTO T VALUES (':p0', :p12)", ordre), "INSERT INTO T VALUES (':p0', ?)");
  EXPECT_EQ(ordre, (std::vector<std::size_t>{12}));
}

// Two ways to send several rows in one statement: a list of VALUES groups, or an INSERT from
// SELECTs joined by UNION ALL. The expected texts are compared character for character, double
// spaces included.
TEST(TexteChargement, MultiRowShapes) {
  struct Cas {
    // True picks the SELECT form; false picks the VALUES form.
    bool union_;
    // Clause put after each SELECT, for SQL dialects where a SELECT must name a table. It brings
    // its own blanks, which is why the expected text ends with one.
    const char* from;
    std::vector<std::vector<std::string>> lignes;
    const char* attendu;
  };
  const std::vector<Cas> cas = {
      {false, "", {{"A", "B"}, {"C", "D"}}, "INSERT INTO T VALUES ( A, B ),  ( C, D )"},
      {true, " FROM DUAL ", {{"A", "B"}, {"C", "D"}}, "INSERT INTO T SELECT A, B FROM DUAL UNION ALL  SELECT C, D FROM DUAL "},
      {true, " FROM RDB$DATABASE ", {{"1"}}, "INSERT INTO T SELECT 1 FROM RDB$DATABASE "},
      {false, "", {{"1"}}, "INSERT INTO T VALUES ( 1 )"},
  };
  for (const Cas& c : cas) {
    // One text object serves one batch of rows. Finishing it returns the statement and sets the
    // row count back to zero, so the count has to be read before the call that finishes.
    TTexteMultiligne texte("T", c.union_, c.from);
    for (const auto& ligne : c.lignes) texte.AjouterLigne(ligne);
    EXPECT_EQ(texte.NbLigne(), c.lignes.size());
    EXPECT_EQ(texte.Terminer(), c.attendu);
    EXPECT_EQ(texte.NbLigne(), 0u);
  }
}

TEST(TexteChargement, KeyOrderIsTotalAndIgnoresTheEnginesCollations) {
  // Null first, texts by bytes (case and trailing blanks count), false before true.
  const std::vector<std::pair<Value, Value>> avant = {
      {Value(), Value("")},          {Value("A"), Value("a")},       {Value("a"), Value("a ")},
      {Value(false), Value(true)},   {Value(2), Value(10)},          {Value(1.5), Value(2)},
      {Value(-1.0), Value(0.0)},     {Value(backends::DateTime{1.0}), Value(backends::DateTime{1.5})},
  };
  // Each pair is compared in both directions and the smaller value with itself. The merge advances
  // through two sorted sides by the sign of this comparison, so an inconsistent order would make
  // it take one key for a missing one.
  for (const auto& [a, b] : avant) {
    EXPECT_LT(ComparerValeurCle(a, b), 0) << a.AsText() << " / " << b.AsText();
    EXPECT_GT(ComparerValeurCle(b, a), 0);
    EXPECT_EQ(ComparerValeurCle(a, a), 0);
  }
  // Two nulls compare as equal here; refusing null keys is the job of the merge, as
  // ANullKeyEndsTheMergeBeforeAnyWrite shows.
  EXPECT_EQ(ComparerValeurCle(Value(), Value()), 0);
  // An integer and a floating value of the same amount are the same key. The source and the
  // warehouse may deliver one number under different types, and the row must still match.
  EXPECT_EQ(ComparerValeurCle(Value(3), Value(3.0)), 0);
}

// ---- Loads ----

struct Moteur {
  const char* nom;
  Engine engine;
  // Layer name given to the warehouse connection; it also selects the default SQL syntax in
  // Recoucher.
  const char* couche;
  // Environment variable that the engine's test server depends on, or null for an engine that runs
  // from a file and needs no server.
  const char* variable;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the engine's name in its
// messages instead of the raw bytes of the structure.
void PrintTo(const Moteur& aMoteur, std::ostream* aSortie) { *aSortie << aMoteur.nom; }

// One source row: ID, NOM, MONTANT, QUAND (day serial), ACTIF; null as std::nullopt.
struct Ligne {
  int id;
  std::optional<std::string> nom;
  std::optional<double> montant;
  std::optional<double> quand;
  std::optional<bool> actif;
};

// Drives complete runs of the loader. Tests write rows into a source database with Source, start a
// run with Charger, then read the warehouse through verif, a session separate from the loader's,
// so that they see what was committed. SetUp builds one model, "Ventes", of five fields over the
// table SRC. The field order is the order of the champs vector, and tests pick key and filter
// fields by that index. The derived fixtures below reuse this setup for consolidations, CSV
// exports, killed runs and lost sources.
class ChargeurDWTest : public IntakeFixture, public ::testing::WithParamInterface<Moteur> {
 protected:
  void SetUp() override {
    const Moteur& m = GetParam();
    // The server check comes before anything is built. GoogleTest still calls TearDown after a
    // skip, which is why TearDown tests verif and projet before it uses them.
    if (m.variable) {
      VT_EXIGER_SERVEUR(m.variable);
    }
    IntakeFixture::SetUp();
    projet->SetIsUnicode(true);
    // The source: a SQLite file.
    Recoucher(*compta, "SQLite");
    // The specification returned here opens the test's own session on the same database as the
    // model's connection, so rows written through source are the rows that the loader reads.
    sourceSpec = testing::ConnecterBaseDeTest(*compta, Engine::SQLite, nullptr, sources.Path(), "source");
    source = backends::OpenSession(sourceSpec);
    // NOM takes 300 characters here while the model's field is declared with 255. Tests use the
    // gap to send a text that the source holds and the warehouse refuses.
    source->Execute("CREATE TABLE SRC (ID INTEGER, NOM VARCHAR(300), MONTANT DOUBLE PRECISION, QUAND TIMESTAMP, "
                    "ACTIF BOOLEAN)");
    // The warehouse.
    if (m.engine == Engine::Firebird) {
      // The built-in warehouse file, with its own domains.
      testing::VerrousFirebirdPrives();
      // The data directory has to be set before the warehouse is initialised: the built-in file is
      // then created in the temporary directory, where dwSpec looks for it a few lines below.
      // TearDown removes the variable again.
      setenv("VANTELO_DATA_DIR", sources.Path().c_str(), 1);
      dw->InitialiserDW();
      dw->ReInitialiserConnection(true, true);
      // The built-in file is not made by ConnecterBaseDeTest, so its specification is filled in by
      // hand for the checking session.
      dwSpec.engine = Engine::Firebird;
      dwSpec.database = (sources.Path() / (std::string(kNomDatawarehouse) + kExtensionBaseIntegree)).string();
      dwSpec.user = "SYSDBA";
      dwSpec.password = MotDePasseMoteurParDefaut();
    } else {
      Recoucher(*dw, m.couche);
      dwSpec = testing::ConnecterBaseDeTest(*dw, m.engine, m.variable, sources.Path(), "entrepot");
    }
    // The checking session is separate from the loader's connection. What it counts during a run
    // is therefore what another user of the warehouse would see.
    verif = backends::OpenSession(dwSpec);

    // A name of its own per process: tests of other processes share the servers.
    modele = new TzrModele(compta, &ModeleListDe(*compta), "Ventes" + std::to_string(getpid()));
    ModeleListDe(*compta).Add(modele);
    auto* t = new TzrTable(modele, modele->zrTableList(), "SRC");
    t->SetAlias("S");
    modele->zrTableList()->Add(t);
    // The order of this list matters. It gives champs[0] for ID, [1] for NOM, [2] for MONTANT, [3]
    // for QUAND and [4] for ACTIF, it must match the columns of SRC, and one test reads the
    // warehouse columns by the same positions.
    for (auto [nom, type, taille] : std::vector<std::tuple<const char*, TChampType, int>>{
             {"ID", ftzrNumerique, 0}, {"NOM", ftzrTexte, 255}, {"MONTANT", ftzrNumerique, 0},
             {"QUAND", ftzrDateTime, 0}, {"ACTIF", ftzrBooleen, 0}}) {
      auto* colonne = new TzrChamp(t, &t->zrChampList(), nom, type, taille);
      t->zrChampList().Add(colonne);
      auto* champ = new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr);
      modele->zrChampBIList().Add(champ);
      champs.push_back(champ);
    }
    table = modele->NomTableSQL(false);
    // A server keeps its tables between test programs and process numbers are reused, so a table
    // of this name may remain from an earlier run. The usual case is that neither exists, and the
    // error of the DROP is dropped. The name with _S is the stage table that a full reload fills
    // before it replaces the real one.
    for (const std::string& nom : {table, table + "_S"}) {
      try {
        verif->Execute("DROP TABLE " + nom);
      } catch (const std::exception&) {}
    }
    modele->SetFrequenceMAJ(fQuotidienne);
    modele->SetIsChargement(true);
    // The run is given the fixture's own loader object, so that tests can set its hook and its
    // memory limit from outside.
    run.SetChargeur(&chargeur);
  }
  // The tables are dropped while verif is still open, then the two test sessions and the loader's
  // connections are closed, and the base fixture goes last. The base can thus clean up with no
  // database left in use.
  void TearDown() override {
    if (verif) {
      for (const std::string& nom : {table, table + "_S"}) {
        try {
          verif->Execute("DROP TABLE " + nom);
        } catch (const std::exception&) {}
      }
    }
    verif.reset();
    source.reset();
    if (projet) {
      dw->FermerConnexion();
      compta->FermerConnexion();
    }
    IntakeFixture::TearDown();
    unsetenv("VANTELO_DATA_DIR");
  }

  // Changes the layer of a connection and resets its SQL syntax to the defaults of that layer. The
  // two go together: a connection with a new layer and the former syntax would generate statements
  // for the wrong engine.
  static void Recoucher(TzrConnexion& aConnexion, const std::string& aCouche) {
    aConnexion.SetCoucheDBExpress(aCouche);
    TSyntaxeSQL syntaxe;
    SyntaxeSQLParDefaut(aCouche, "", false, syntaxe);
    aConnexion.SetSyntaxeSQL(syntaxe);
  }

  // Replaces the whole content of a source table, so each call states the full source of the next
  // run and not an addition to it. Rows are inserted in the order given, which lets tests control
  // whether keys arrive sorted.
  void Source(const std::vector<Ligne>& aLignes, const std::string& aTable = "SRC") {
    source->Execute("DELETE FROM " + aTable);
    // One transaction for the whole set: with thousands of rows, a commit per row would make
    // SQLite write to disk each time.
    source->StartTransaction();
    auto insert = source->Prepare("INSERT INTO " + aTable + " VALUES (?, ?, ?, ?, ?)");
    for (const Ligne& l : aLignes) {
      // The values follow the column order of the CREATE TABLE, and an empty optional becomes a
      // null value.
      std::vector<Value> v = {Value(l.id), l.nom ? Value(*l.nom) : Value(), l.montant ? Value(*l.montant) : Value(),
                              l.quand ? Value(backends::DateTime{*l.quand}) : Value(),
                              l.actif ? Value(*l.actif) : Value()};
      insert->Execute(v);
    }
    source->Commit();
  }
  // Builds rows with ids from aDebut to aFin, both included, so Suite(100, 2600) has 2501 rows.
  // Row 4 is {4, "N4", 5.0, 46000 + 4 seconds, true}. Names and dates are as distinct as the ids,
  // so each of the three can serve as a key, and multiples of 1.25 are exact in binary.
  static std::vector<Ligne> Suite(int aDebut, int aFin) {
    std::vector<Ligne> lignes;
    for (int i = aDebut; i <= aFin; ++i)
      lignes.push_back({i, "N" + std::to_string(i), i * 1.25, 46000 + i / 86400.0, i % 2 == 0});
    return lignes;
  }

  // One run of the model; true when it ended in error.
  bool Charger() {
    // Firebird: the checking attachment, idle between checks, is closed around a run that drops
    // and makes tables (a drop waits for every attachment that used the table).
    const bool fermer = GetParam().engine == Engine::Firebird && !chargeur.OnFinBloc;
    // When a block hook is set, the session stays open even on Firebird, because the hooks that
    // count rows do so through verif in the middle of the run.
    if (fermer) verif.reset();
    // The session is opened again from a destructor, so it is back whether the run returns or
    // throws. It runs after the result has been computed, just before Charger gives control back
    // to the test.
    struct Rouvrir {
      ChargeurDWTest& f;
      bool actif;
      ~Rouvrir() {
        if (actif) f.verif = backends::OpenSession(f.dwSpec);
      }
    } rouvrir{*this, fermer};
    // The order is fixed: the models are put into the run, the run is initialised for the project,
    // then it is executed. A requested stop is not an error: ExecuterETL returns false for it, as
    // AStopAtABlockBoundaryLeavesEachModeAsDocumented expects.
    run.ChargerModeleIntake(projet.get(), run.tvModele, false);
    run.Initialiser(projet.get());
    const bool erreur = run.ExecuterETL();
    return erreur;
  }

  // Throws when the table does not exist; Existe is built on that.
  std::int64_t Compter(const std::string& aTable) {
    auto lignes = verif->Query("SELECT COUNT(*) FROM " + aTable);
    lignes->Next();
    return lignes->GetInteger(0);
  }
  // Finds out by counting, so a query that fails for another reason also reads as absent.
  bool Existe(const std::string& aTable) {
    try {
      Compter(aTable);
      return true;
    } catch (const std::exception&) {
      // PostgreSQL refuses further statements in a transaction where one has failed, so the failed
      // one is closed before the session is used again.
      if (verif->InTransaction()) verif->Rollback();
      return false;
    }
  }
  // Pairs of id and name, sorted by the numeric id. Sorting by name would give an order that
  // depends on each engine's collation. Ids are read as floating values and converted, because the
  // model declares them as plain numerics.
  std::vector<std::pair<int, std::string>> Cles() {
    std::vector<std::pair<int, std::string>> cles;
    auto lignes = verif->Query("SELECT " + champs[0]->GetNomSQL() + ", " + champs[1]->GetNomSQL() + " FROM " + table +
                               " ORDER BY 1");
    while (lignes->Next()) cles.emplace_back(static_cast<int>(lignes->GetDouble(0)), std::string(lignes->GetText(1)));
    return cles;
  }
  // The whole error log as it stands. Tests that look for the message of one case among several
  // delete the file between cases, since an earlier message would satisfy the search as well.
  std::string Erreurs() { return Lire("LogErreur.txt"); }
  // Whether the warehouse itself refuses a second row of key aNom, in plain SQL.
  bool DoublonRefuse(const std::string& aNom) {
    // The probe uses id -1, which no test loads, so removing it afterwards cannot touch a loaded
    // row. The name must already be in the table for the answer to mean something: with an absent
    // name the insert would succeed whether or not a key exists.
    const std::string insert =
        "INSERT INTO " + table + " (" + champs[0]->GetNomSQL() + ", " + champs[1]->GetNomSQL() + ") VALUES (-1, '" +
        aNom + "')";
    try {
      verif->Execute(insert);
    } catch (const std::exception&) {
      if (verif->InTransaction()) verif->Rollback();
      return true;
    }
    // The probe got in, so it is taken out again; otherwise the row counts that follow would be
    // one too high.
    verif->Execute("DELETE FROM " + table + " WHERE " + champs[0]->GetNomSQL() + " = -1");
    return false;
  }

  // Declared before the sessions, and members are destroyed in reverse order, so the directory
  // outlives the sessions whose database files it holds.
  testing::TempDir sources;
  backends::ConnectionSpec sourceSpec, dwSpec;
  std::unique_ptr<backends::Session> source, verif;
  std::string table;
  TzrModele* modele = nullptr;
  // The model's fields in the order of the source columns; tests address them by index.
  std::vector<TzrChampBI*> champs;
  // Its hook OnFinBloc is called at the end of each block of rows, and LignesEnMemoire sets how
  // many rows a sort may hold before it goes through runs on disk.
  TChargeurDW chargeur;
};

TEST_P(ChargeurDWTest, ValuesArriveExactInEitherSendingForm) {
  // The sum is stored as 0.30000000000000004. A conversion through text with 15 digits would bring
  // back 0.3, and the exact comparison below would fail.
  const double montant = 0.1 + 0.2;  // needs 17 digits
  const double quand = 46000.5 + 123.0 / 86400000.0;  // 12:00:00.123
  // Row 2 is null in each column but the id, so a null must not turn into zero, false or an empty
  // text. Row 3 has an apostrophe and double quotes, which break a badly quoted literal, a huge
  // negative amount, and a false that must stay apart from null.
  const std::vector<Ligne> lignes = {{1, "Dupont", montant, quand, true},
                                     {2, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                                     {3, "l'été \"x\"", -1e300, 1.0, false}};
  // Block size 1 sends one row per statement, size 2 sends multi-row texts. With three rows and a
  // size of 2 the last block holds a single row, so the incomplete block is covered too.
  for (int bloc : {1, 2}) {
    SCOPED_TRACE(bloc);
    modele->SetNombreMultiligne(bloc);
    Source(lignes);
    EXPECT_FALSE(Charger()) << Erreurs();
    // The checks below go by column position, which relies on the warehouse table having its
    // columns in the order of the model's fields.
    auto rangs = verif->Query("SELECT * FROM " + table + " ORDER BY 1");
    for (const Ligne& attendu : lignes) {
      ASSERT_TRUE(rangs->Next());
      EXPECT_EQ(rangs->GetDouble(0), attendu.id);
      EXPECT_EQ(rangs->IsNull(1), !attendu.nom);
      if (attendu.nom) {
        EXPECT_EQ(rangs->GetText(1), *attendu.nom);
      }
      EXPECT_EQ(rangs->IsNull(2), !attendu.montant);
      if (attendu.montant) {
        EXPECT_EQ(rangs->GetDouble(2), *attendu.montant);
      }
      EXPECT_EQ(rangs->IsNull(3), !attendu.quand);
      if (attendu.quand) {
        // MariaDB's DATETIME column keeps whole seconds.
        const double precision = GetParam().engine == Engine::MySQL ? 0.5 / 86400.0 : 0.5 / 86400000.0;
        EXPECT_NEAR(rangs->GetDateTime(3), *attendu.quand, precision);
      }
      EXPECT_EQ(rangs->IsNull(4), !attendu.actif);
      if (attendu.actif) {
        // Engines store a boolean differently, and true may come back as 1 or as -1, so the check
        // is for any value other than zero.
        EXPECT_EQ(rangs->GetDouble(4) != 0, *attendu.actif);
      }
    }
    EXPECT_FALSE(rangs->Next());
  }
  EXPECT_FALSE(Existe(table + "_S")) << "no stage table left";
}

// A full reload fills a stage table and switches it in at the end. A row refused on the way must
// leave the published table, the date of the last good load and the list of tables as they were.
TEST_P(ChargeurDWTest, AFailedFullReloadLeavesTheTableAsItWas) {
  Source(Suite(1, 3));
  ASSERT_FALSE(Charger()) << Erreurs();
  std::vector<Ligne> lignes = Suite(10, 14);
  lignes[2].nom = std::string(300, 'x');  // 300 characters into 255
  Source(lignes);
  // The clock moves one day on before the failing run. If that run recorded itself as good, the
  // date would differ from the one kept here; with an unmoved clock the two could be equal and the
  // fault would go unseen.
  const double dateOK = modele->DateDernierETLOK();
  maintenant += 1;
  EXPECT_TRUE(Charger());
  EXPECT_EQ(modele->DateDernierETLOK(), dateOK) << "the last good load stays the one before";
  EXPECT_NE(Erreurs().find(Msg(strrs_ImpInsererDonneeTropGrande)), std::string::npos);
  EXPECT_EQ(Cles(), (std::vector<std::pair<int, std::string>>{{1, "N1"}, {2, "N2"}, {3, "N3"}}));
  EXPECT_FALSE(Existe(table + "_S"));
  // The next run completes.
  Source(Suite(20, 21));
  EXPECT_FALSE(Charger());
  // Two rows and not five: the reload replaced the three old rows.
  EXPECT_EQ(Compter(table), 2);
}

TEST_P(ChargeurDWTest, AppendIsOneTransaction) {
  modele->SetModeInsertion(iCumul);
  Source(Suite(1, 3));
  ASSERT_FALSE(Charger()) << Erreurs();
  Source(Suite(4, 5));
  ASSERT_FALSE(Charger()) << Erreurs();
  EXPECT_EQ(Compter(table), 5);
  // 2500 rows, with the bad one at position 2401, past two full blocks of 1000. A loader that
  // committed block by block in this mode would leave 2005 rows, so the 5 expected below proves
  // that the append is a single transaction.
  std::vector<Ligne> lignes = Suite(6, 2505);
  lignes[2400].nom = std::string(300, 'y');
  Source(lignes);
  EXPECT_TRUE(Charger());
  EXPECT_EQ(Compter(table), 5) << "a refused row rolls the whole model back";
}

TEST_P(ChargeurDWTest, InsertOrUpdateMergesUnderOneOrder) {
  modele->SetModeInsertion(iInsertUpdate);
  // The merge matches source and warehouse rows by this field. The id is then an ordinary value,
  // and a row with the same name and another id counts as modified.
  modele->SetChampInsertUpdate(champs[1]);  // the text key NOM
  // Warehouse keys 2,3,4 then source keys 1,2,4 with 2 changed; the keys differ in case, which
  // a case-blind collation would mix up.
  Source({{2, "b", 2, 1, true}, {3, "C", 3, 1, true}, {4, "d", 4, 1, true}});
  ASSERT_FALSE(Charger()) << Erreurs();
  EXPECT_FALSE(run.FCompteurs.IsInsertUpdate) << "never loaded: nothing was compared";
  // Against the warehouse names b, C and d: "a" is new, "b" is there with id 2 and now has 20, "C"
  // is gone from the source, and "d" is identical. That gives one row in each of the four
  // counters.
  Source({{1, "a", 1, 1, true}, {20, "b", 2, 1, true}, {4, "d", 4, 1, true}});
  ASSERT_FALSE(Charger()) << Erreurs();
  EXPECT_EQ(run.FCompteurs.NbLigneAjouted, 1);
  EXPECT_EQ(run.FCompteurs.NbLigneModified, 1);
  EXPECT_EQ(run.FCompteurs.NbLigneSupprimed, 1);
  EXPECT_EQ(run.FCompteurs.NbLigneNonModified, 1);
  EXPECT_EQ(Cles(), (std::vector<std::pair<int, std::string>>{{1, "a"}, {4, "d"}, {20, "b"}}));
  // A duplicate key ends the model before any write, wherever the source has its two rows: the
  // source is read in its own order, not the key's.
  for (const std::vector<Ligne>& doublons : std::vector<std::vector<Ligne>>{
           {{7, "z", 1, 1, true}, {8, "z", 1, 1, true}},
           {{7, "z", 1, 1, true}, {8, "y", 1, 1, true}, {9, "z", 1, 1, true}},
           {{7, "z", 1, 1, true}, {8, "a", 1, 1, true}, {9, "m", 1, 1, true}, {10, "a", 1, 1, true}}}) {
    // The three lists have 2, 3 and 4 rows, so the size is enough to tell which case failed.
    SCOPED_TRACE(doublons.size());
    Source(doublons);
    EXPECT_TRUE(Charger());
    EXPECT_EQ(Cles(), (std::vector<std::pair<int, std::string>>{{1, "a"}, {4, "d"}, {20, "b"}}));
  }
  // Rows out of key order merge all the same.
  Source({{5, "e", 5, 1, true}, {20, "b", 2, 1, true}, {1, "a", 1, 1, true}, {6, "c", 6, 1, true}});
  ASSERT_FALSE(Charger()) << Erreurs();
  // Against a, d and b from the first merge: "e" and "c" are new, "d" is no longer in the source,
  // "a" and "b" are unchanged. The source lists them as e, b, a, c, so a merge that trusted the
  // arrival order would miss matches.
  EXPECT_EQ(run.FCompteurs.NbLigneAjouted, 2);
  EXPECT_EQ(run.FCompteurs.NbLigneSupprimed, 1);
  EXPECT_EQ(run.FCompteurs.NbLigneNonModified, 2);
  EXPECT_EQ(Cles(), (std::vector<std::pair<int, std::string>>{{1, "a"}, {5, "e"}, {6, "c"}, {20, "b"}}));
}

TEST_P(ChargeurDWTest, ASourceOutOfKeyOrderMergesByNumberOrDateKeys) {
  // The source is read in its own order: rows stored out of key order are put in order by the
  // loader, in memory or through runs on disk, under a number key and under a date-time key.
  const auto melangee = [](std::vector<Ligne> aLignes) {
    // The seed is fixed, so a failing order comes back on the next run. The rows are taken by
    // value, which leaves the caller's list sorted for building the expected result.
    std::shuffle(aLignes.begin(), aLignes.end(), std::mt19937(7));
    return aLignes;
  };
  struct Cas {
    const char* quoi;
    // Index into champs: 0 is the numeric id, 3 the date-time.
    int champ;
    // Row limit for sorting in memory. A million keeps these few dozen rows in memory, while 7 is
    // far below the 50 rows loaded and pushes them through runs on disk. Both ways must give the
    // same result.
    std::size_t enMemoire;
  };
  for (const Cas& c : std::vector<Cas>{{"number, in memory", 0, 1000000},
                                       {"number, runs on disk", 0, 7},
                                       {"date-time, in memory", 3, 1000000},
                                       {"date-time, runs on disk", 3, 7}}) {
    SCOPED_TRACE(c.quoi);
    chargeur.LignesEnMemoire = c.enMemoire;
    modele->SetModeInsertion(iInsertUpdate);
    modele->SetChampInsertUpdate(champs[static_cast<std::size_t>(c.champ)]);
    // A date of zero marks the model as never loaded. It is needed from the second case on,
    // because each case drops the warehouse table at its end and the model would otherwise still
    // count as loaded.
    modele->SetDateDernierETL(0);
    Source(melangee(Suite(1, 50)));
    ASSERT_FALSE(Charger()) << Erreurs();
    // Ids 5 to 60 against the warehouse's 1 to 50: 51 to 60 are added (10), 1 to 4 are deleted
    // (4), 46 ids are common, of which id 10 has a new name (1) and the others are untouched (45).
    std::vector<Ligne> lignes = Suite(5, 60);
    lignes[5].nom = "changé";  // key 10
    Source(melangee(lignes));
    ASSERT_FALSE(Charger()) << Erreurs();
    EXPECT_EQ(run.FCompteurs.NbLigneAjouted, 10);
    EXPECT_EQ(run.FCompteurs.NbLigneSupprimed, 4);
    EXPECT_EQ(run.FCompteurs.NbLigneModified, 1);
    EXPECT_EQ(run.FCompteurs.NbLigneNonModified, 45);
    std::vector<std::pair<int, std::string>> attendu;
    for (const Ligne& l : lignes) attendu.emplace_back(l.id, *l.nom);
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(Cles(), attendu);
    // Two rows of one key, far apart and out of order: nothing is written.
    std::vector<Ligne> doublon = melangee(Suite(1, 30));
    // The copy changes nothing but the name, so it repeats both the id and the date-time and is a
    // duplicate under whichever of the two is the key in this case.
    doublon.push_back(doublon[3]);
    doublon.back().nom = "doublon";
    std::rotate(doublon.begin(), doublon.begin() + 15, doublon.end());
    Source(doublon);
    EXPECT_TRUE(Charger());
    EXPECT_EQ(Cles(), attendu);
    // The next case begins without a table, so the two sides of its merge do not depend on this
    // one.
    verif->Execute("DROP TABLE " + table);
  }
}

TEST_P(ChargeurDWTest, CommitBlocksAreSeenFromASecondConnection) {
  struct Cas {
    int nbMulti;
    int nbLigne;
    // Row counts expected at the end of each block, the last and possibly shorter one included.
    std::vector<std::int64_t> vus;
  };
  for (const Cas& c : std::vector<Cas>{{1, 2500, {1000, 2000, 2500}}, {50, 120, {50, 100, 120}}}) {
    SCOPED_TRACE(c.nbMulti);
    modele->SetModeInsertion(iSupprLigneInsert);
    // The filter "id >= 0" covers each row that Suite makes, so the deletion empties the table
    // first. This mode commits as it goes, which is what makes the blocks visible from outside.
    modele->SetzrChampDeleteInsert(champs[0]);
    modele->SetOperateurDeleteInsert(opSuperieurEgal);
    modele->SetValeurDeleteInsertCommaText("0");
    modele->SetNombreMultiligne(c.nbMulti);
    Source(Suite(1, c.nbLigne));
    std::vector<std::int64_t> vus;
    // The count goes through the second session, so it shows what has been committed when the hook
    // is called. In the case of 120 rows the table still holds the 2500 of the case before, and a
    // first count of 50 shows that their deletion is committed too.
    chargeur.OnFinBloc = [&](std::int64_t) { vus.push_back(Compter(table)); };
    EXPECT_FALSE(Charger()) << Erreurs();
    // The hook refers to vus, which ends with this iteration, so it must not stay set for a later
    // run.
    chargeur.OnFinBloc = nullptr;
    // An engine without multi-row inserts sends single rows, in blocks of 1000.
    EXPECT_EQ(vus, modele->GetNombreMultiligne() < 2 && c.nbMulti > 1 ? std::vector<std::int64_t>{c.nbLigne} : c.vus);
  }
}

TEST_P(ChargeurDWTest, AStopAtABlockBoundaryLeavesEachModeAsDocumented) {
  Source(Suite(1, 3));
  ASSERT_FALSE(Charger()) << Erreurs();
  Source(Suite(100, 2600));
  // Full reload: the old table stays, the stage goes.
  chargeur.OnFinBloc = [&](std::int64_t) { run.DemanderArret(); };
  // The stop is asked for at the end of the first block of 1000, with 2501 rows to send. The run
  // ends early and without an error.
  EXPECT_FALSE(Charger());
  EXPECT_EQ(Compter(table), 3);
  EXPECT_FALSE(Existe(table + "_S"));
  // Delete-before-insert: the committed block stays, the open one is rolled back.
  modele->SetModeInsertion(iSupprLigneInsert);
  modele->SetzrChampDeleteInsert(champs[0]);
  modele->SetOperateurDeleteInsert(opSuperieurEgal);
  modele->SetValeurDeleteInsertCommaText("0");
  EXPECT_FALSE(Charger());
  // The first block was committed before the stop was requested, and the deletion of the three old
  // rows with it. What stays is 1000 rows: neither the old content nor the new one.
  EXPECT_EQ(Compter(table), 1000);
  // The next run repairs it.
  chargeur.OnFinBloc = nullptr;
  EXPECT_FALSE(Charger()) << Erreurs();
  // The filter deletes the 1000 rows left by the stopped run before the whole source is inserted
  // again, so they are not doubled.
  EXPECT_EQ(Compter(table), 2501);
}

TEST_P(ChargeurDWTest, ARefusedRowIsReportedAloneAndTheRestOfItsBlockLoads) {
  // The key column is NOT NULL: the warehouse itself refuses a null key.
  champs[1]->SetIsClePrimaire(true);
  // Settings for both modes tried below: the filter serves delete-before-insert, the merge key
  // serves insert-or-update. The merge key is the id and not the name, so a null name passes the
  // merge's own key check and reaches the warehouse, which is the one to refuse it.
  modele->SetzrChampDeleteInsert(champs[0]);
  modele->SetOperateurDeleteInsert(opSuperieurEgal);
  modele->SetValeurDeleteInsertCommaText("0");
  modele->SetChampInsertUpdate(champs[0]);
  // Delete-before-insert in single-row statements (the engine's bulk path) and multi-row ones;
  // insert-or-update into a table never loaded (its inserts) and into a loaded one (an update
  // refused), as single statements, pipelined where the engine can.
  struct Cas {
    TModeInsertionType mode;
    int bloc;
    // Whether a good load of the same 2500 rows comes first, which turns the bad row's insert into
    // an update.
    bool isCharge;
  };
  for (const Cas& c : std::vector<Cas>{
           {iSupprLigneInsert, 1, false}, {iSupprLigneInsert, 50, false}, {iInsertUpdate, 1, false},
           {iInsertUpdate, 1, true}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + "/" + std::to_string(c.bloc) + "/" +
                 std::to_string(c.isCharge));
    modele->SetModeInsertion(c.mode);
    modele->SetNombreMultiligne(c.bloc);
    if (c.mode == iInsertUpdate) {
      // Both dates are cleared so that the merge treats the table as never loaded, although the
      // cases before have filled it. Without this the third case would compare with those rows
      // instead of inserting.
      modele->SetDateDernierETL(0);
      modele->SetDateDernierETLOK(0);
      if (c.isCharge) {
        Source(Suite(1, 2500));
        ASSERT_FALSE(Charger()) << Erreurs();
        maintenant += 1;
      }
    }
    std::vector<Ligne> lignes = Suite(1, 2500);
    lignes[1499].nom = std::nullopt;
    Source(lignes);
    EXPECT_TRUE(Charger());
    // In a loaded table the refused statement is an update, so row 1500 stays with its former name
    // and the count remains 2500. Elsewhere the row was never inserted, and 2499 of 2500 remain.
    EXPECT_EQ(Compter(table), c.isCharge ? 2500 : 2499);
    const std::string erreurs = Erreurs();
    // The bad row is at index 1499 with id 1500, so its position counted from one and its id are
    // the same number here.
    EXPECT_NE(erreurs.find("1500"), std::string::npos) << erreurs;
    // The log is deleted so that the next case cannot pass on this one's message.
    std::filesystem::remove(Kernfold() / "LogErreur.txt");
  }
}

TEST_P(ChargeurDWTest, AnUnreadableSourceValueIsReportedAndWrittenAsNull) {
  // Rows committed as they go: the row with the unreadable date stays, its date null.
  modele->SetModeInsertion(iSupprLigneInsert);
  Source(Suite(1, 2500));
  // SQLite stores a text in a TIMESTAMP column without objection, which gives a value that can be
  // fetched but not converted to a date.
  source->Execute("UPDATE SRC SET QUAND = 'pas une date' WHERE ID = 1700");
  EXPECT_TRUE(Charger()) << "the unreadable value is a failure of the load";
  // The row is kept with the rest of its fields. The next query makes sure that the null date
  // belongs to row 1700 and to no other row.
  EXPECT_EQ(Compter(table), 2500);
  auto nuls = verif->Query("SELECT " + champs[0]->GetNomSQL() + " FROM " + table + " WHERE " +
                           champs[3]->GetNomSQL() + " IS NULL");
  ASSERT_TRUE(nuls->Next());
  EXPECT_EQ(nuls->GetDouble(0), 1700);
  EXPECT_FALSE(nuls->Next());
  nuls.reset();
  const std::string erreurs = Erreurs();
  // The log has to show both the field and the raw text, so that the bad value can be found in the
  // source.
  EXPECT_NE(erreurs.find(champs[3]->GetNom()), std::string::npos) << erreurs;
  EXPECT_NE(erreurs.find("pas une date"), std::string::npos) << erreurs;
}

TEST_P(ChargeurDWTest, AnAppendTheWarehouseRefusesNamesTheRowAndLeavesTheTable) {
  champs[1]->SetIsClePrimaire(true);  // NOT NULL
  modele->SetModeInsertion(iCumul);
  // The indexes are kept during the append, so the key is in force while rows are being written
  // and not just rebuilt at the end.
  modele->SetIsConserverIndex(true);
  Source(Suite(1, 3));
  ASSERT_FALSE(Charger()) << Erreurs();
  ASSERT_EQ(Compter(table), 3);
  EXPECT_TRUE(DoublonRefuse("N2")) << "the key is made with the table";
  std::vector<Ligne> lignes = Suite(4, 2600);
  // Index 1499 is the 1500th row sent, but its id is 1503 because this source begins at 4. The
  // number looked for in the log is therefore the row's position in the source, not its id.
  lignes[1499].nom = std::nullopt;
  Source(lignes);
  EXPECT_TRUE(Charger());
  // An append is a single transaction, so the good rows before the refused one go as well and the
  // three first rows are left.
  EXPECT_EQ(Compter(table), 3);
  EXPECT_NE(Erreurs().find("1500"), std::string::npos) << Erreurs();
  // The failed run must leave the key in place: a name already loaded is still refused.
  EXPECT_TRUE(DoublonRefuse("N2"));
}

// Runs each mode twice over a table with a primary key, once to make the table and once to load
// into it again, and checks after each run that the warehouse still refuses a repeated name.
TEST_P(ChargeurDWTest, AKeyMadeAgainByEachModeHoldsAfterEveryRun) {
  champs[1]->SetIsClePrimaire(true);
  modele->SetzrChampDeleteInsert(champs[0]);
  modele->SetOperateurDeleteInsert(opSuperieurEgal);
  modele->SetValeurDeleteInsertCommaText("0");
  modele->SetChampInsertUpdate(champs[1]);
  // Each mode that drops or makes the key: the table made again, the indexes dropped for an append
  // (the key with them or kept), the rows deleted before the insert, the merge of a table made.
  struct Cas {
    TModeInsertionType mode;
    bool conserver;
    int fin;  // the second run's source: 1..fin, or fin+1..2*fin where the rows add up
  };
  for (const Cas& c : std::vector<Cas>{{iSuppInsertion, false, 4},
                                       {iCumul, false, 3},
                                       {iCumul, true, 3},
                                       {iSupprLigneInsert, false, 5},
                                       {iInsertUpdate, false, 5}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + "/" + std::to_string(c.conserver));
    try {
      verif->Execute("DROP TABLE " + table);
    } catch (const std::exception&) {}
    modele->SetModeInsertion(c.mode);
    modele->SetIsConserverIndex(c.conserver);
    // The table has just been dropped, so the dates are cleared as well to make the model count as
    // never loaded.
    modele->SetDateDernierETL(0);
    modele->SetDateDernierETLOK(0);
    for (int passe = 0; passe < 2; ++passe) {
      SCOPED_TRACE(passe);
      // The first pass loads ids 1 to 3. In the second, an append must bring new names or the key
      // would refuse them, so it goes on from 4; the other modes get a full source that starts at
      // 1 again.
      Source(passe == 0 ? Suite(1, 3) : c.mode == iCumul ? Suite(4, 3 + c.fin) : Suite(1, c.fin));
      ASSERT_FALSE(Charger()) << Erreurs();
      maintenant += 1;
      // Second-pass counts: 4 for the full reload, 3 + 3 = 6 for the two appends, and 5 for the
      // deletion and the merge.
      EXPECT_EQ(Compter(table), passe == 0 ? 3 : c.mode == iCumul ? 3 + c.fin : c.fin);
      // N3 is in the table after both passes of every mode listed, so it can serve as the repeated
      // name each time.
      EXPECT_TRUE(DoublonRefuse("N3"));
      if (GetParam().engine != Engine::SQLite) continue;
      // SQLite's own catalogue: one unique index, over the key column alone.
      std::vector<std::string> uniques;
      // The word unique is an SQL keyword, so the column of that name has to be quoted.
      auto index = verif->Query("SELECT name FROM pragma_index_list(?) WHERE \"unique\" = 1", {Value(table)});
      while (index->Next()) uniques.emplace_back(index->GetText(0));
      index.reset();
      // Exactly one also after the second pass: a mode that made the key again without dropping
      // the old one would show two here.
      ASSERT_EQ(uniques.size(), 1u);
      auto colonnes = verif->Query("SELECT name FROM pragma_index_info(?)", {Value(uniques[0])});
      ASSERT_TRUE(colonnes->Next());
      EXPECT_EQ(std::string(colonnes->GetText(0)), champs[1]->GetNomSQL());
      EXPECT_FALSE(colonnes->Next());
    }
  }
  // Repeated key values fail the key as on the other engines, and the run says why.
  if (GetParam().engine != Engine::SQLite) return;
  // Both rows carry the name "a", the key field. The duplicate shows when the warehouse enforces
  // the key, since a full reload does not compare keys itself.
  modele->SetModeInsertion(iSuppInsertion);
  Source({{1, "a", 1, 1, true}, {2, "a", 2, 1, true}});
  EXPECT_TRUE(Charger());
  EXPECT_NE(AnsiToUtf8(Erreurs()).find(Msg(strrs_ValeurNonUnique)), std::string::npos) << Erreurs();
}

TEST_P(ChargeurDWTest, IndexesDroppedForAnAppendComeBackAfterAFailure) {
  // A plain index on the id. An append without the option to keep indexes drops it before the rows
  // are written and makes it again afterwards.
  champs[0]->SetIsIndex(true);
  modele->SetModeInsertion(iCumul);
  Source(Suite(1, 3));
  ASSERT_FALSE(Charger()) << Erreurs();
  const auto index = [&] {
    std::size_t n = 0;
    // Indexes that belong to a primary key are left out of the count, so that it covers the
    // model's index alone.
    for (const auto& i : verif->ListIndexes(table)) n += i.primary ? 0 : 1;
    return n;
  };
  ASSERT_EQ(index(), 1u);
  std::vector<Ligne> lignes = Suite(4, 6);
  // The second row, id 5, is too long for its column, so the append fails while the index is
  // dropped. The rows are rolled back and the index must still return.
  lignes[1].nom = std::string(300, 'z');
  Source(lignes);
  EXPECT_TRUE(Charger());
  EXPECT_EQ(Compter(table), 3);
  EXPECT_EQ(index(), 1u);
}

TEST_P(ChargeurDWTest, MergeKeysOfEveryShapeUnderEveryCollation) {
  // Keys that differ only by case or by a trailing blank, which case-blind or padding collations
  // take for one; a key sorted descending by the model; a key computed by a formula.
  struct Cas {
    const char* nom;
    // Returns the key field and sets its sort direction on the way, so it has to be called once
    // per case, at the start. The cases depend on their order: the last one takes away the
    // descending sort that the second one set.
    std::function<TzrChampBI*()> cle;
  };
  auto* formule = new TzrChampBI(modele, &modele->zrChampBIList(), "CLE", ftzrTexte, {}, 0, cInterne);
  modele->zrChampBIList().Add(formule);
  // The formula appends a bar to the name, so "b " becomes "b |". The trailing blank is then
  // inside the text, and the key exists in no source column, so the loader must compute it before
  // it can compare.
  formule->SetTexteFormule("[(S).(NOM)]&\"|\"");
  formule->SetTaille(40);
  formule->SetNomSQL("CLE");
  const std::vector<Cas> cas = {
      {"croissante", [&] { return champs[1]; }},
      {"décroissante", [&] { champs[1]->SetTri(tDecroissant); return champs[1]; }},
      {"formule", [&] { champs[1]->SetTri(tAucun); return formule; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    modele->SetModeInsertion(iInsertUpdate);
    modele->SetChampInsertUpdate(c.cle());
    modele->SetDateDernierETL(0);
    Source({{1, "b", 1, 1, true}, {2, "B ", 2, 1, true}, {3, "c", 3, 1, true}});
    ASSERT_FALSE(Charger()) << Erreurs();
    Source({{4, "a", 4, 1, true}, {1, "b", 1, 1, true}, {5, "B", 5, 1, true}, {6, "b ", 6, 1, true},
            {30, "c", 3, 1, true}});
    ASSERT_FALSE(Charger()) << Erreurs();
    // Against b, "B " and c: the source brings a, "B" and "b " as new keys (3), no longer has "B "
    // (1), changes the id of c from 3 to 30 (1) and repeats b (1). A comparison blind to case or
    // to trailing blanks would match "B" or "b " with "B " and give other counts.
    EXPECT_EQ(run.FCompteurs.NbLigneAjouted, 3);
    EXPECT_EQ(run.FCompteurs.NbLigneSupprimed, 1);
    EXPECT_EQ(run.FCompteurs.NbLigneModified, 1);
    EXPECT_EQ(run.FCompteurs.NbLigneNonModified, 1);
    auto cles = Cles();
    std::sort(cles.begin(), cles.end());
    EXPECT_EQ(cles, (std::vector<std::pair<int, std::string>>{{1, "b"}, {4, "a"}, {5, "B"}, {6, "b "}, {30, "c"}}));
  }
  // The extra field is taken out of the model once the cases are done.
  formule->Supprimer();
}

TEST_P(ChargeurDWTest, ACountedEmptySourceWritesTwoRecordsAndAnEmptyTable) {
  // The model counts its source rows before it loads them. With an empty source the count is zero
  // and the load itself also handles zero rows, and both records are expected.
  modele->SetIsCompterLigne(true);
  Source(Suite(1, 3));
  ASSERT_FALSE(Charger()) << Erreurs();
  // The log of the first load is removed, so that the records counted below come from the empty
  // run.
  std::filesystem::remove(Kernfold() / "Log.txt");
  Source({});
  EXPECT_FALSE(Charger()) << Erreurs();
  const std::string log = Lire("Log.txt");
  std::size_t n = 0;
  // Each search starts one character after the last match, so the loop ends when no further record
  // is found.
  for (std::size_t p = 0; (p = log.find("Number of rows \t\t= 0\r\n", p)) != std::string::npos; ++p) ++n;
  EXPECT_EQ(n, 2u) << log;
  // An empty source is a valid full reload: the three former rows are replaced by nothing, and the
  // table still exists.
  EXPECT_EQ(Compter(table), 0);
}

TEST_P(ChargeurDWTest, AFailedDeletionReloadsTheWholeSourceIntoANewTable) {
  Source(Suite(1, 3));
  ASSERT_FALSE(Charger()) << Erreurs();
  modele->SetModeInsertion(iSupprLigneInsert);
  modele->SetzrChampDeleteInsert(champs[0]);
  modele->SetOperateurDeleteInsert(opSuperieurEgal);
  // With the automatic text off, the deletion uses the filter text given next instead of one built
  // from the field and the operator.
  modele->SetIsTexteAutomatiqueDeleteInsert(false);
  modele->SetTexteDeleteInsert("ID >>> 0");  // the warehouse refuses the deletion
  Source(Suite(10, 14));
  // The refused deletion does not end the run. The loader falls back to a full reload and reports
  // success, and the keys below show that none of the rows 1 to 3 was left behind.
  EXPECT_FALSE(Charger()) << Erreurs();
  EXPECT_EQ(Cles(), (std::vector<std::pair<int, std::string>>{
                        {10, "N10"}, {11, "N11"}, {12, "N12"}, {13, "N13"}, {14, "N14"}}));
}

TEST_P(ChargeurDWTest, FormulasReadSourceValuesInTheMachinesRegionalForm) {
  FormatSettings format = testing::FormatRegional();
  // With a comma as the decimal sign, the amount 1.25 enters the formula as 1,25. A value written
  // with a point would not be read as the same number on such a machine.
  format.DecimalSeparator = ",";
  SetFormatMachine(format);
  auto* double_ = new TzrChampBI(modele, &modele->zrChampBIList(), "DOUBLE", ftzrNumerique, {}, 0, cInterne);
  modele->zrChampBIList().Add(double_);
  double_->SetTexteFormule("[(S).(MONTANT)]*2");
  double_->SetNomSQL("DOUBLE_M");
  Source(Suite(1, 3));
  EXPECT_FALSE(Charger()) << Erreurs();
  auto lignes = verif->Query("SELECT DOUBLE_M FROM " + table + " ORDER BY 1");
  // Twice the amounts 1.25, 2.5 and 3.75 of rows 1 to 3.
  for (double attendu : {2.5, 5.0, 7.5}) {
    ASSERT_TRUE(lignes->Next());
    EXPECT_DOUBLE_EQ(lignes->GetDouble(0), attendu);
  }
  lignes.reset();
  double_->Supprimer();
}

TEST_P(ChargeurDWTest, ANullKeyEndsTheMergeBeforeAnyWrite) {
  modele->SetModeInsertion(iInsertUpdate);
  modele->SetChampInsertUpdate(champs[1]);
  Source(Suite(1, 3));
  ASSERT_FALSE(Charger()) << Erreurs();
  std::vector<Ligne> lignes = Suite(4, 9);
  // Row 7 has no name, and the name is the merge key. The check comes before the first write, so
  // the three rows already loaded are neither deleted nor changed.
  lignes[3].nom = std::nullopt;
  Source(lignes);
  EXPECT_TRUE(Charger());
  EXPECT_EQ(Cles(), (std::vector<std::pair<int, std::string>>{{1, "N1"}, {2, "N2"}, {3, "N3"}}));
}

TEST_P(ChargeurDWTest, WithAutoCommitEachStatementCommitsOnItsOwn) {
  // No transaction surrounds the append here, in contrast to AppendIsOneTransaction: a refused row
  // costs that row alone, even though the mode is the same.
  dw->IsAutoCommit = true;
  modele->SetModeInsertion(iCumul);
  std::vector<Ligne> lignes = Suite(1, 1200);
  // Position 701 lies within the first thousand rows, so the first block contains the refusal, and
  // yet the first count is still 1000.
  lignes[700].nom = std::string(300, 'q');
  Source(lignes);
  std::vector<std::int64_t> vus;
  chargeur.OnFinBloc = [&](std::int64_t) { vus.push_back(Compter(table)); };
  EXPECT_TRUE(Charger());
  EXPECT_EQ(Compter(table), 1199) << "every good row stays";
  ASSERT_FALSE(vus.empty());
  EXPECT_EQ(vus[0], 1000) << "a block is 1000 statements, all committed at its end";
}

// Takes one text file through four stages: loaded with a short line, missing, exported with the
// same short line, and exported once corrected. The short line is accepted by the warehouse and
// refused by the export.
TEST_P(ChargeurDWTest, ATextFileLoadsIntoTheWarehouseAndExportsToCSV) {
  const std::filesystem::path chemin = sources.Path() / "lignes.csv";
  // Written in binary mode so that the line ends stay exactly as given.
  const auto ecrire = [&](const std::string& aTexte) { std::ofstream(chemin, std::ios::binary) << aTexte; };
  // The second line lacks its last column.
  ecrire("Code;Libelle;Qte\r\nA;un;1\r\nB;deux\r\nC;trois;3\r\n");
  auto* texte = new TzrModeleTexte(compta, &ModeleListDe(*compta), "Lignes" + std::to_string(getpid()));
  ModeleListDe(*compta).Add(texte);
  texte->SetCheminFichier(chemin.string());
  TzrTable* t = texte->AjouterTable(nullptr);
  // The table takes its columns from the file's first line, so the header must be on disk before
  // this point.
  ASSERT_EQ(t->zrChampList().Count(), 3u);
  std::vector<TzrChampBI*> bi;
  for (std::size_t i = 0; i < 3; ++i) {
    bi.push_back(new TzrChampBI(texte, &texte->zrChampBIList(), t->zrChampList().GetItem(i), nullptr));
    texte->zrChampBIList().Add(bi.back());
  }
  texte->SetFrequenceMAJ(fQuotidienne);
  texte->SetIsChargement(true);
  // The fixture's own model is taken out of the run, so that results and errors come from the text
  // file alone.
  modele->SetIsChargement(false);
  const std::string tableTexte = texte->NomTableSQL(false);
  const auto supprimer = [&] {
    // The stage table's name is built from the first 27 characters of the table name plus _S, so a
    // long table name is shortened before the suffix is added.
    for (const std::string& nom : {tableTexte, tableTexte.substr(0, 27) + "_S"}) try {
        verif->Execute("DROP TABLE " + nom);
      } catch (const std::exception&) {
        if (verif->InTransaction()) verif->Rollback();
      }
  };
  // Called before the first load for leftovers and again at the end, because the fixture's
  // TearDown drops just the tables of its own model.
  supprimer();
  const auto lignes = [&] {
    std::vector<std::string> resultat;
    auto curseur = verif->Query("SELECT " + bi[0]->GetNomSQL() + ", " + bi[1]->GetNomSQL() + ", " + bi[2]->GetNomSQL() +
                                " FROM " + tableTexte + " ORDER BY 1");
    while (curseur->Next())
      resultat.push_back(std::string(curseur->GetText(0)) + "|" + std::string(curseur->GetText(1)) + "|" +
                         (curseur->IsNull(2) ? std::string() : std::string(curseur->GetText(2))));
    return resultat;
  };
  ASSERT_FALSE(Charger()) << Erreurs();
  const std::vector<std::string> attendu = {"A|un|1", "B|deux|", "C|trois|3"};
  EXPECT_EQ(lignes(), attendu) << "a missing column gives an empty value";

  // A missing file ends the model before any write: the table stays.
  std::filesystem::rename(chemin, chemin.string() + ".x");
  // The file is checked before the table is touched, so even a full reload leaves the former rows
  // in place.
  EXPECT_TRUE(Charger());
  EXPECT_NE(Erreurs().find(Msg(strrs_FichierSourceInexistant, chemin.string())), std::string::npos) << Erreurs();
  EXPECT_EQ(lignes(), attendu);
  std::filesystem::rename(chemin.string() + ".x", chemin);

  // Exported, the short line ends the export with an error and writes no file.
  const std::filesystem::path csv = sources.Path() / "lignes_export.csv";
  texte->SetDestinationType(iCSV);
  texte->SetCheminDestination(csv.string());
  EXPECT_TRUE(Charger());
  // A failed export must not leave a file that looks complete, so neither a short nor an empty one
  // may be there.
  EXPECT_FALSE(std::filesystem::exists(csv));
  EXPECT_NE(Erreurs().find(Msg(strrs_ImpLireFichier, chemin.string())), std::string::npos) << Erreurs();
  ecrire("Code;Libelle;Qte\r\nA;un;1\r\nB;deux;2\r\nC;trois;3\r\n");
  ASSERT_FALSE(Charger()) << Erreurs();
  // The byte order mark is a separate literal because a hexadecimal escape takes as many hex
  // digits as follow it, and the letter A after \xBF would be read as one of them. There is no
  // header line, as the option for it was not set.
  EXPECT_EQ(testing::LireOctets(csv), "\xEF\xBB\xBF" "A;un;1\r\nB;deux;2\r\nC;trois;3\r\n");
  supprimer();
}

// ---- Consolidation ----

// A consolidation of three source models, each with the five columns of the fixture's model:
// the fixture's model, loaded into the warehouse (table SRC), and two models of the source
// connection that are not loaded (tables SRC2, SRC3), read through their own queries.
class ChargeurConsoTest : public ChargeurDWTest {
 protected:
  // Extends the base setup. The consolidation's fields are copied from champs by name, type and
  // size, and LierChamp then ties them to each source table, so the fields must exist before the
  // tables are linked.
  void SetUp() override {
    ChargeurDWTest::SetUp();
    // A skip in the base SetUp returns to this function and does not end it, so it has to stop
    // here by itself, with no source session to work with.
    if (IsSkipped()) return;
    for (const char* nom : {"SRC2", "SRC3"})
      source->Execute(std::string("CREATE TABLE ") + nom +
                      " (ID INTEGER, NOM VARCHAR(300), MONTANT DOUBLE PRECISION, QUAND TIMESTAMP, ACTIF BOOLEAN)");
    // The order of this list is the order of the consolidation's tables, and so the order in which
    // their rows are read and exported. The first model is loaded in the same run; the other two
    // are read from the source alone.
    sources3 = {modele, ModeleSource("Achats", "SRC2"), ModeleSource("Stocks", "SRC3")};
    conso = new TzrModeleConso(dw, &ModeleListDe(*dw), "Cumul" + std::to_string(getpid()));
    conso->SetNomDossierDW("Synthese");
    ModeleListDe(*dw).Add(conso);
    for (std::size_t i = 0; i < champs.size(); ++i) {
      auto* champ = new TzrChampConso(conso, &conso->zrChampBIList());
      conso->zrChampBIList().Add(champ);
      champ->SetNom(champs[i]->GetNom());
      champ->SetTypeChamp(champs[i]->TypeChamp());
      champ->SetTaille(champs[i]->Taille());
      // Kept parallel to champs: index 0 is the id and index 1 the name here too.
      champsConso.push_back(champ);
    }
    for (TzrModele* p : sources3) {
      auto* t = new TzrTableDW(conso, conso->zrTableList(), nullptr, p->NomArbre(),
                               "T" + std::to_string(conso->zrTableList()->Count()), 0, 0, 8, &p->zrChampBIList());
      t->SetzrModeleSource(p);
      conso->zrTableList()->Add(t);
      // Called once the table has its source model and is in the list, so that the fields of both
      // sides can be matched.
      conso->LierChamp(t);
    }
    conso->SetIsChargement(true);
    conso->SetFrequenceMAJ(fQuotidienne);
    tableConso = conso->NomTableSQL(false);
    Nettoyer();
  }
  void TearDown() override {
    // The consolidation's tables must go first, since the base TearDown closes the session used to
    // drop them.
    if (verif) Nettoyer();
    ChargeurDWTest::TearDown();
  }
  void Nettoyer() {
    // The stage name is shortened to 27 characters before its suffix, in the same way as in the
    // text file test.
    for (const std::string& nom : {tableConso, tableConso.substr(0, 27) + "_S"}) {
      try {
        verif->Execute("DROP TABLE " + nom);
      } catch (const std::exception&) {
        if (verif->InTransaction()) verif->Rollback();
      }
    }
  }
  // Makes another model of the source connection with the same five fields as the fixture's own,
  // taken from champs, so the base setup has to be complete. It is marked as not to be loaded,
  // which leaves its rows in the source.
  TzrModele* ModeleSource(const std::string& aNom, const std::string& aTable) {
    auto* m = new TzrModele(compta, &ModeleListDe(*compta), aNom + std::to_string(getpid()));
    ModeleListDe(*compta).Add(m);
    auto* t = new TzrTable(m, m->zrTableList(), aTable);
    t->SetAlias("S");
    m->zrTableList()->Add(t);
    for (TzrChampBI* modeleChamp : champs) {
      auto* colonne = new TzrChamp(t, &t->zrChampList(), modeleChamp->GetNom(), modeleChamp->TypeChamp(),
                                   modeleChamp->Taille());
      t->zrChampList().Add(colonne);
      m->zrChampBIList().Add(new TzrChampBI(m, &m->zrChampBIList(), colonne, nullptr));
    }
    m->SetIsChargement(false);
    return m;
  }
  // Ids 1, 4, 7 / 2, 5, 8 / 3, 6, 9: the three tables' keys interleave.
  void Sources(const std::vector<int>& aDecalage = {1, 2, 3}) {
    const char* tables[] = {"SRC", "SRC2", "SRC3"};
    for (std::size_t t = 0; t < 3; ++t) {
      std::vector<Ligne> lignes;
      // Starts at the table's offset and goes in steps of three up to 9. With the default offsets
      // the three tables together hold the ids 1 to 9, each once.
      for (int i = aDecalage[t]; i <= 9; i += 3)
        lignes.push_back({i, "N" + std::to_string(i), i * 1.25, 46000 + i / 86400.0, i % 2 == 0});
      Source(lignes, tables[t]);
    }
  }
  std::vector<std::pair<int, std::string>> ClesConso() {
    std::vector<std::pair<int, std::string>> cles;
    auto lignes = verif->Query("SELECT " + champsConso[0]->GetNomSQL() + ", " + champsConso[1]->GetNomSQL() +
                               " FROM " + tableConso + " ORDER BY 1");
    while (lignes->Next()) cles.emplace_back(static_cast<int>(lignes->GetDouble(0)), std::string(lignes->GetText(1)));
    return cles;
  }
  // The rows that Suite and Sources produce for ids aDe to aA, as id and name.
  static std::vector<std::pair<int, std::string>> Attendu(int aDe, int aA) {
    std::vector<std::pair<int, std::string>> cles;
    for (int i = aDe; i <= aA; ++i) cles.emplace_back(i, "N" + std::to_string(i));
    return cles;
  }
  static std::size_t Occurrences(const std::string& aTexte, const std::string& aMotif) {
    std::size_t n = 0;
    for (std::size_t p = aTexte.find(aMotif); p != std::string::npos; p = aTexte.find(aMotif, p + 1)) ++n;
    return n;
  }

  std::vector<TzrModele*> sources3;
  TzrModeleConso* conso = nullptr;
  std::vector<TzrChampBI*> champsConso;
  std::string tableConso;
};

TEST_P(ChargeurConsoTest, EveryTableGoesIntoOneStreamAndTheMergeSeesThemAsOne) {
  Sources();
  ASSERT_FALSE(Charger()) << Erreurs();
  EXPECT_EQ(ClesConso(), Attendu(1, 9));
  // The label names the model of the last table read, which shows that the run went through all
  // three.
  EXPECT_EQ(run.labConso, Msg(strrs_Modele) + " : " + sources3.back()->NomArbre());
  EXPECT_FALSE(run.panConsoVisible) << "the consolidation panel goes with the model's end";
  {
    // Values are exact whichever way a table was read.
    auto lignes = verif->Query("SELECT " + champsConso[2]->GetNomSQL() + " FROM " + tableConso + " ORDER BY " +
                               champsConso[0]->GetNomSQL());
    // The first table is read back from the warehouse and the two others from the source. Ids run
    // from 1 without a gap, so the loop counter is also the id expected in each row.
    for (int i = 1; lignes->Next(); ++i) EXPECT_EQ(lignes->GetDouble(0), i * 1.25) << i;
  }

  // The first load above was a full reload, so the merges below find a loaded table and compare
  // with it.
  conso->SetModeInsertion(iInsertUpdate);
  conso->SetChampInsertUpdate(champsConso[0]);
  // Runs of two rows on disk: the merge reads both sides back from their sorted runs.
  chargeur.LignesEnMemoire = 2;
  struct Cas {
    // The changes add up: each case starts from the result of the one before.
    const char* quoi;
    std::function<void()> changer;
    int ajoutes, modifies, supprimes, nonModifies;
    std::vector<std::pair<int, std::string>> apres;
  };
  auto apres = Attendu(1, 9);
  // Index 4 is id 5, the row renamed in the second case. The third case starts from that list,
  // loses index 3, which is id 4, and gains id 10.
  apres[4].second = "cinq";
  auto apres2 = apres;
  apres2.erase(apres2.begin() + 3);
  apres2.emplace_back(10, "N10");
  const std::vector<Cas> cas = {
      {"nothing changed", [] {}, 0, 0, 0, 9, Attendu(1, 9)},
      {"one row of the second table changed",
       [&] { source->Execute("UPDATE SRC2 SET NOM = 'cinq' WHERE ID = 5"); }, 0, 1, 0, 8, apres},
      {"a key gone from the first table, a new one in the third",
       [&] {
         // SRC belongs to a model that is itself loaded. The deletion first reaches its warehouse
         // table in this run, and the consolidation then reads that table, so both steps happen
         // within one call of Charger.
         source->Execute("DELETE FROM SRC WHERE ID = 4");
         source->Execute("INSERT INTO SRC3 VALUES (10, 'N10', 12.5, NULL, NULL)");
       },
       1, 0, 1, 8, apres2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    c.changer();
    ASSERT_FALSE(Charger()) << Erreurs();
    EXPECT_TRUE(run.FCompteurs.IsInsertUpdate);
    EXPECT_EQ(run.FCompteurs.NbLigneAjouted, c.ajoutes);
    EXPECT_EQ(run.FCompteurs.NbLigneModified, c.modifies);
    EXPECT_EQ(run.FCompteurs.NbLigneSupprimed, c.supprimes);
    EXPECT_EQ(run.FCompteurs.NbLigneNonModified, c.nonModifies);
    EXPECT_EQ(ClesConso(), c.apres);
  }
  // A key in two tables ends the model before any write.
  source->Execute("INSERT INTO SRC2 VALUES (1, 'double', 1, NULL, NULL)");
  // Id 1 is now in the first and in the second table. Each table is free of duplicates taken
  // alone, so it is the merge over the joined stream that must find it.
  EXPECT_TRUE(Charger());
  EXPECT_NE(Erreurs().find(Msg(strrs_ValeurDoublonneeCleMiseAJour)), std::string::npos);
  EXPECT_EQ(ClesConso(), apres2);
}

TEST_P(ChargeurConsoTest, AFailingTableIsReportedTheOthersTriedAndTheTableLeftAsDocumented) {
  struct Cas {
    TModeInsertionType mode;
    const char* quoi;
  };
  for (const Cas& c : std::vector<Cas>{{iSuppInsertion, "full reload: not published"},
                                       {iCumul, "append: rolled back"},
                                       {iInsertUpdate, "insert-or-update: nothing merged"}}) {
    SCOPED_TRACE(c.quoi);
    Nettoyer();
    // Each case first rebuilds the nine rows by a full reload and then switches to the mode under
    // test.
    conso->SetModeInsertion(iSuppInsertion);
    Sources();
    ASSERT_FALSE(Charger()) << Erreurs();
    conso->SetModeInsertion(c.mode);
    conso->SetChampInsertUpdate(champsConso[0]);
    std::filesystem::remove(Kernfold() / "LogErreur.txt");
    // The second and third tables' queries fail: both are reported in the one run.
    source->Execute("ALTER TABLE SRC2 RENAME TO SRC2X");
    // With two failing tables, two messages in a single run prove that the loader went on to the
    // third table after the second one failed.
    source->Execute("ALTER TABLE SRC3 RENAME TO SRC3X");
    EXPECT_TRUE(Charger());
    EXPECT_EQ(Occurrences(Erreurs(), Msg(strrs_ImpOuvrirRequete)), 2u) << Erreurs();
    // The first table's rows were readable, but they are not written on their own: in these three
    // modes the former nine rows stay as they were.
    EXPECT_EQ(ClesConso(), Attendu(1, 9));
    source->Execute("ALTER TABLE SRC2X RENAME TO SRC2");
    source->Execute("ALTER TABLE SRC3X RENAME TO SRC3");
  }
  // Delete before insert: the deleted rows of the failing table stay missing until the next run,
  // which has the same filter: the last good load date does not move.
  conso->SetModeInsertion(iSupprLigneInsert);
  conso->SetzrChampDeleteInsert(champsConso[0]);
  conso->SetOperateurDeleteInsert(opSuperieurEgal);
  conso->SetValeurDeleteInsertCommaText("0");
  // Compared after both of the next runs: it must not move for the failed one and must move for
  // the good one, for which the clock has been advanced.
  const TDateTime dernierOK = conso->DateDernierETLOK();
  maintenant += 1;
  source->Execute("ALTER TABLE SRC2 RENAME TO SRC2X");
  EXPECT_TRUE(Charger());
  EXPECT_EQ(conso->DateDernierETLOK(), dernierOK);
  auto sans2 = Attendu(1, 9);
  // The second table holds the ids 2, 5 and 8, which leave a remainder of 2 when divided by 3.
  // Their old rows went with the deletion and could not be read again.
  std::erase_if(sans2, [](const auto& aCle) { return aCle.first % 3 == 2; });
  EXPECT_EQ(ClesConso(), sans2) << "the first and third tables' rows are written";
  source->Execute("ALTER TABLE SRC2X RENAME TO SRC2");
  EXPECT_FALSE(Charger()) << Erreurs();
  EXPECT_EQ(ClesConso(), Attendu(1, 9));
  EXPECT_NE(conso->DateDernierETLOK(), dernierOK);
}

TEST_P(ChargeurConsoTest, AGoneSourceIsReportedAndTheOtherTablesRead) {
  Sources();
  ASSERT_FALSE(Charger()) << Erreurs();
  auto* table2 = dynamic_cast<TzrTableDW*>(conso->zrTableList()->GetItem(1));
  ASSERT_NE(table2, nullptr);
  // The table stays in the consolidation but no longer has a model behind it. It must be reported
  // by name, and the loader must not try to read through the null link.
  table2->SetzrModeleSource(nullptr);
  std::filesystem::remove(Kernfold() / "LogErreur.txt");
  EXPECT_TRUE(Charger());
  EXPECT_NE(Erreurs().find(Msg(strrs_ModeleSourceTableIntrouvable, table2->GetNom())), std::string::npos) << Erreurs();
  // The table already holds ids 1 to 9 from the first load, so the content is unchanged because
  // the incomplete stage was not switched in.
  EXPECT_EQ(ClesConso(), Attendu(1, 9)) << "a full reload missing a table is not published";
  table2->SetzrModeleSource(sources3[1]);
}

TEST_P(ChargeurConsoTest, ALoadedSourceIsReadFromTheWarehouseAndTheDatesSurviveTheTableSwitches) {
  Sources();
  ASSERT_FALSE(Charger()) << Erreurs();
  // The loaded model's own source goes: the consolidation still reads its rows, from the
  // warehouse table it filled.
  source->Execute("ALTER TABLE SRC RENAME TO SRCX");
  const TDateTime dernier = conso->DateDernierETL(), dernierOK = conso->DateDernierETLOK();
  ASSERT_NE(dernierOK, 0);
  // The loader is called directly for the consolidation alone. A complete run would first try to
  // reload the first model, whose source table has just been renamed away, and would fail there.
  run.Initialiser(projet.get());
  EXPECT_FALSE(chargeur.ChargerModeleDW(run, *conso)) << Erreurs();
  EXPECT_EQ(ClesConso(), Attendu(1, 9));
  // Called this way, the loader replaces the table's content without moving either date.
  EXPECT_EQ(conso->DateDernierETL(), dernier);
  EXPECT_EQ(conso->DateDernierETLOK(), dernierOK);
  source->Execute("ALTER TABLE SRCX RENAME TO SRC");
}

TEST_P(ChargeurConsoTest, ExportsEveryTableToCSVInTableOrder) {
  Sources();
  conso->SetDestinationType(iCSV);
  const std::filesystem::path fichier = sources.Path() / "cumul.csv";
  conso->SetCheminDestination(fichier.string());
  ASSERT_FALSE(Charger()) << Erreurs();
  std::string attendu = "\xEF\xBB\xBF";
  // The rows of the first table, then of the second, then of the third: the export keeps table
  // order and does not sort by key.
  for (int i : {1, 4, 7, 2, 5, 8, 3, 6, 9}) {
    const FormatSettings& format = *FormatMachine();
    // Numbers and dates follow the machine's regional settings, so the expected text is built from
    // the same settings. Booleans are written as -1 and 0: row 4, which is even, ends with -1.
    attendu += std::to_string(i) + ";N" + std::to_string(i) + ";" + FloatToStr(i * 1.25, format) + ";" +
               DateTimeToStr(46000 + i / 86400.0, format) + ";" + (i % 2 == 0 ? "-1" : "0") + "\r\n";
  }
  EXPECT_EQ(testing::LireOctets(fichier), attendu);
}

// The two engines with a null variable need no server; the two others are tied to the variable
// that announces theirs. The last argument names the test variants after the engine, so names must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Moteurs, ChargeurConsoTest,
                         ::testing::Values(Moteur{"SQLite", Engine::SQLite, "SQLite", nullptr},
                                           Moteur{"Firebird", Engine::Firebird, "Firebird", nullptr},
                                           Moteur{"PostgreSQL", Engine::PostgreSQL, "PostgreSQL", "VANTELO_TEST_PG"},
                                           Moteur{"MariaDB", Engine::MySQL, "MySQL", "VANTELO_TEST_MYSQL"}),
                         [](const ::testing::TestParamInfo<Moteur>& info) { return std::string(info.param.nom); });

// The same engines as for the consolidations. GoogleTest instantiates each fixture class
// separately, so a new engine has to be added to both lists.
INSTANTIATE_TEST_SUITE_P(Moteurs, ChargeurDWTest,
                         ::testing::Values(Moteur{"SQLite", Engine::SQLite, "SQLite", nullptr},
                                           Moteur{"Firebird", Engine::Firebird, "Firebird", nullptr},
                                           Moteur{"PostgreSQL", Engine::PostgreSQL, "PostgreSQL", "VANTELO_TEST_PG"},
                                           Moteur{"MariaDB", Engine::MySQL, "MySQL", "VANTELO_TEST_MYSQL"}),
                         [](const ::testing::TestParamInfo<Moteur>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vantelo

namespace vantelo {
namespace {

// ---- CSV export ----

class ExportCSVTest : public ChargeurDWTest {
 protected:
  // Turns the base model into a CSV export. An export is written to a hidden part file next to the
  // destination, and tests check that it is gone afterwards. The project is set back to
  // non-Unicode after the base SetUp turned it on, so files are in the Windows code page unless a
  // test says otherwise.
  void SetUp() override {
    ChargeurDWTest::SetUp();
    fichier = sources.Path() / "ventes.csv";
    partiel = sources.Path() / ".ventes.csv.part";
    modele->SetDestinationType(iCSV);
    modele->SetCheminDestination(fichier.string());
    projet->SetIsUnicode(false);
  }
  // Puts a file with one recognisable line at the destination, so a test can tell an untouched
  // file from one that was appended to or rewritten.
  void Ancien() {
    std::ofstream(fichier, std::ios::binary) << "ancien\r\n";
  }
  std::string Contenu() const { return testing::LireOctets(fichier); }
  // Counts line feeds, which equals the number of rows as long as no value contains a line break
  // and no header is written.
  std::ptrdiff_t NbLignes() const {
    const std::string contenu = Contenu();
    return std::count(contenu.begin(), contenu.end(), '\n');
  }
  // The file as Python's csv module reads it: one row per line, each field in hexadecimal.
  std::vector<std::vector<std::string>> LuParPython(const char* aEncodage) const {
    // Python opens the file with newline='' so that its csv module sees the line breaks inside
    // quoted values unchanged. Printing each field in hexadecimal keeps commas and breaks within a
    // value from being taken for the separators of this output.
    const std::string commande = std::string("python3 -c \"import csv,sys\nwith open(sys.argv[1], newline='', encoding='") +
                                 aEncodage + "') as f:\n  for r in csv.reader(f, delimiter=';'):\n" +
                                 "    print(','.join(x.encode().hex() for x in r))\" '" + fichier.string() + "'";
    std::vector<std::vector<std::string>> lignes;
    FILE* sortie = popen(commande.c_str(), "r");
    // If the command cannot be started the result is empty, and the comparison in the calling test
    // fails.
    if (!sortie) return lignes;
    std::string texte;
    char tampon[4096];
    for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, sortie)) > 0;) texte.append(tampon, n);
    pclose(sortie);
    std::istringstream flux(texte);
    for (std::string ligne; std::getline(flux, ligne);) {
      // Starts with one empty field, and each comma opens another, so "61,,62" gives "a", an empty
      // text and "b". A line without characters is a row with one empty field.
      std::vector<std::string> champs(1);
      for (std::size_t i = 0; i < ligne.size(); ++i) {
        if (ligne[i] == ',') {
          champs.emplace_back();
          continue;
        }
        champs.back() += static_cast<char>(std::stoi(ligne.substr(i, 2), nullptr, 16));
        // Two characters were used for one byte; the loop's own increment accounts for the other
        // one.
        ++i;
      }
      lignes.push_back(champs);
    }
    return lignes;
  }
  static std::string F(double aValeur) { return FloatToStr(aValeur, *FormatMachine()); }
  static std::string DT(double aValeur) { return DateTimeToStr(aValeur, *FormatMachine()); }

  std::filesystem::path fichier, partiel;
};

TEST_P(ExportCSVTest, ValuesWithSeparatorsQuotesAndLineBreaksReadBackByPython) {
  projet->SetIsUnicode(true);
  modele->SetIsCSVAvecLibelle(true);
  Ancien();
  // The three names hold a separator, then quotes with a line break, then a tab. The first two
  // have to be quoted in the file, and the tab does not. The nulls fall on different columns, the
  // last one included.
  Source({{1, "a;b", 1.5, 46000.5, true},
          {2, "dit \"x\"\r\nsuite", 2.25, std::nullopt, false},
          {3, "plain\tcolonne", std::nullopt, 46001.25, std::nullopt}});
  ASSERT_FALSE(Charger()) << Erreurs();
  const std::vector<std::vector<std::string>> attendu = {
      {"ID", "NOM", "MONTANT", "QUAND", "ACTIF"},
      {"1", "a;b", F(1.5), DT(46000.5), "-1"},
      {"2", "dit \"x\"\r\nsuite", F(2.25), "", "0"},
      {"3", "plain\tcolonne", "", DT(46001.25), ""},
  };
  // This encoding drops the byte order mark; otherwise it would be read as part of the first
  // heading.
  EXPECT_EQ(LuParPython("utf-8-sig"), attendu);
  const std::string contenu = Contenu();
  EXPECT_EQ(contenu.substr(0, 3), "\xEF\xBB\xBF");
  // A value without separator, quote or line break is written as it is; a null last field ends
  // the line right after its separator.
  const std::string derniere = "3;plain\tcolonne;;" + DT(46001.25) + ";\r\n";
  // Checked first because the subtraction below is unsigned and would wrap round on a shorter
  // file.
  ASSERT_GE(contenu.size(), derniere.size());
  EXPECT_EQ(contenu.substr(contenu.size() - derniere.size()), derniere);
  EXPECT_FALSE(std::filesystem::exists(partiel));
}

TEST_P(ExportCSVTest, AppendWritesNoHeaderAndARewriteDoes) {
  struct Cas {
    const char* quoi;
    TModeInsertionType mode;
    bool existe;
    // The header is written when a file is begun and not when rows are added to an existing one,
    // so the append case shows the old line followed by the row alone.
    std::string attendu;
  };
  const std::string entete = "ID;NOM;MONTANT;QUAND;ACTIF\r\n";
  const std::string ligne = "1;x;;;-1\r\n";
  const std::vector<Cas> cas = {
      {"append to an existing file", iCumul, true, "ancien\r\n" + ligne},
      {"append to no file: a new file", iCumul, false, entete + ligne},
      {"rewrite", iSuppInsertion, true, entete + ligne},
      {"rewrite, insert-or-update mode", iInsertUpdate, true, entete + ligne},
  };
  modele->SetIsCSVAvecLibelle(true);
  // The insert-or-update case needs a key field. For a file there is nothing to merge with, and
  // the export is a plain rewrite.
  modele->SetChampInsertUpdate(champs[0]);
  Source({{1, "x", std::nullopt, std::nullopt, true}});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // Each case begins without a file, then gets the old one back if it calls for it.
    std::filesystem::remove(fichier);
    if (c.existe) Ancien();
    modele->SetModeInsertion(c.mode);
    ASSERT_FALSE(Charger()) << Erreurs();
    EXPECT_EQ(Contenu(), c.attendu);
  }
}

TEST_P(ExportCSVTest, TheEncodingFollowsTheProject) {
  // Three characters for three outcomes in the Windows code page: é is the byte E9, € is the byte
  // 80, and Ω does not exist there and becomes a question mark. In UTF-8 all three survive, and
  // the file begins with a byte order mark.
  Source({{1, "é€Ω", std::nullopt, std::nullopt, true}});
  for (const auto& [unicode, attendu] : std::vector<std::pair<bool, std::string>>{
           {false, "1;\xE9\x80?;;;-1\r\n"}, {true, "\xEF\xBB\xBF" "1;é€Ω;;;-1\r\n"}}) {
    SCOPED_TRACE(unicode);
    projet->SetIsUnicode(unicode);
    ASSERT_FALSE(Charger()) << Erreurs();
    EXPECT_EQ(Contenu(), attendu);
  }
}

TEST_P(ExportCSVTest, AFailedOrStoppedExportLeavesTheFormerFile) {
  // The ways an export can end early: a key found twice, a source table that is not there, and a
  // requested stop.
  enum Panne { Doublon, SourceAbsente, Arret };
  struct Cas {
    const char* quoi;
    TModeInsertionType mode;
    Panne panne;
  };
  Source(Suite(1, 2500));
  // The key matters for the insert-or-update case, where the export still checks for duplicates.
  modele->SetChampInsertUpdate(champs[0]);
  for (const Cas& c : std::vector<Cas>{{"rewrite, duplicate key found after the last row", iInsertUpdate, Doublon},
                                       {"append, source query failing", iCumul, SourceAbsente},
                                       {"rewrite, stop after 1000 rows", iSuppInsertion, Arret},
                                       {"append, stop after 1000 rows", iCumul, Arret}}) {
    SCOPED_TRACE(c.quoi);
    Ancien();
    modele->SetModeInsertion(c.mode);
    if (c.panne == Arret) chargeur.OnFinBloc = [this](std::int64_t) { run.DemanderArret(); };
    // The last of the 2500 rows takes the id of the first, so the duplicate is known when nearly
    // the whole file has been written.
    if (c.panne == Doublon) source->Execute("UPDATE SRC SET ID = 1 WHERE ID = 2500");
    if (c.panne == SourceAbsente) source->Execute("ALTER TABLE SRC RENAME TO SRCX");
    const bool erreur = Charger();
    // For a stop the result is not checked here; what counts is that the former file is intact and
    // the part file gone.
    if (c.panne != Arret) {
      EXPECT_TRUE(erreur);
    }
    EXPECT_EQ(Contenu(), "ancien\r\n");
    EXPECT_FALSE(std::filesystem::exists(partiel));
    chargeur.OnFinBloc = nullptr;
    // The row is found by its name, because at this point two rows have the id 1.
    if (c.panne == Doublon) source->Execute("UPDATE SRC SET ID = 2500 WHERE NOM = 'N2500'");
    if (c.panne == SourceAbsente) source->Execute("ALTER TABLE SRCX RENAME TO SRC");
  }
  modele->SetModeInsertion(iSuppInsertion);
  // After all these cases a normal export must still work, which also shows that the source was
  // restored correctly.
  ASSERT_FALSE(Charger()) << Erreurs();
  EXPECT_EQ(NbLignes(), 2500);
}

TEST_P(ExportCSVTest, AKilledExportLeavesTheFormerFileAndTheNextRunCompletes) {
  Source(Suite(1, 2500));
  for (TModeInsertionType mode : {iSuppInsertion}) {
    Ancien();
    modele->SetModeInsertion(mode);
    // The child inherits a copy of the output buffers. Emptying them before the fork keeps the
    // same text from being printed twice.
    std::fflush(nullptr);
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      chargeur.OnFinBloc = [](std::int64_t aNb) {
        // The hook is called with the number of rows so far, first 1000 and then 2000, so the
        // process dies in the middle of the export with 500 rows still to come. SIGKILL cannot be
        // caught, so no cleanup code runs.
        if (aNb >= 2000) raise(SIGKILL);
      };
      Charger();
      // Reached if the kill did not happen. It leaves without running the parent's cleanup in the
      // child, and the signal check below then fails.
      _exit(0);
    }
    int statut = 0;
    ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << statut;
    // The destination was never opened for writing, since the rows went to the part file.
    EXPECT_EQ(Contenu(), "ancien\r\n");
    ASSERT_FALSE(Charger()) << Erreurs();
    EXPECT_EQ(NbLignes(), 2500);
    EXPECT_FALSE(std::filesystem::exists(partiel)) << "the next run wrote over the killed run's part file";
  }
}

TEST_P(ExportCSVTest, AWorkbookWhoseRowsComeTwiceIsExportedOnce) {
  // The workbook declares a wrong range: its rows are delivered again from the first.
  auto* classeur = new TzrModeleExcel(compta, &ModeleListDe(*compta), "Classeur" + std::to_string(getpid()));
  ModeleListDe(*compta).Add(classeur);
  classeur->SetCheminFichier(
      (std::filesystem::path(VANTELO_SOURCE_DIR) / "model/objects/tests/data/dimension_fausse.xlsx").string());
  TzrTable* t = classeur->AjouterTable(nullptr);
  ASSERT_GE(t->zrChampList().Count(), 1u);
  classeur->zrChampBIList().Add(new TzrChampBI(classeur, &classeur->zrChampBIList(), t->zrChampList().GetItem(0), nullptr));
  classeur->SetFrequenceMAJ(fQuotidienne);
  classeur->SetIsChargement(true);
  classeur->SetDestinationType(iCSV);
  classeur->SetCheminDestination(fichier.string());
  // Both models have the same destination file, so the fixture's own must not run.
  modele->SetIsChargement(false);
  ASSERT_FALSE(Charger()) << Erreurs();
  // Three rows, each once, although the reader delivers them again. The second value contains a
  // line break and must come back as a single field, and the project is non-Unicode, hence the
  // code page.
  EXPECT_EQ(LuParPython("cp1252"), (std::vector<std::vector<std::string>>{{"Hello World"}, {"a\nb"}, {"xy"}}));
}

TEST_P(ExportCSVTest, AMissingSheetOrAnUnreadableWorkbookEndsTheLoadBeforeAnyWrite) {
  projet->SetIsUnicode(true);  // the error log in UTF-8
  auto* classeur = new TzrModeleExcel(compta, &ModeleListDe(*compta), "Feuilles" + std::to_string(getpid()));
  ModeleListDe(*compta).Add(classeur);
  const std::string bon =
      (std::filesystem::path(VANTELO_SOURCE_DIR) / "model/objects/tests/data/valeurs_xlsxwriter.xlsx").string();
  classeur->SetCheminFichier(bon);
  TzrTable* t = classeur->AjouterTable(nullptr);
  ASSERT_GE(t->zrChampList().Count(), 1u);
  classeur->zrChampBIList().Add(new TzrChampBI(classeur, &classeur->zrChampBIList(), t->zrChampList().GetItem(0), nullptr));
  classeur->SetFrequenceMAJ(fQuotidienne);
  classeur->SetIsChargement(true);
  modele->SetIsChargement(false);
  const std::string tableClasseur = classeur->NomTableSQL(false);
  const std::string illisible = (sources.Path() / "illisible.xlsx").string();
  // A file that has the right extension but is plain text, so it exists and fails when it is
  // opened as a workbook.
  std::ofstream(illisible, std::ios::binary) << "pas un classeur";
  struct Cas {
    const char* quoi;
    std::string fichier;
    int feuille;
    std::string message;
  };
  for (const Cas& c : std::vector<Cas>{{"missing sheet", bon, 9, Msg(strrs_FeuilleInexistante, "N°9")},
                                       {"unreadable workbook", illisible, 1, Msg(strrs_ImpLireFichier, illisible)}}) {
    SCOPED_TRACE(c.quoi);
    std::filesystem::remove(Kernfold() / "LogErreur.txt");
    classeur->SetCheminFichier(c.fichier);
    // Selects the sheet by number and not by name, so that the missing sheet 9 can be asked for in
    // a readable workbook.
    classeur->SetIsChoixFeuilleNumero(true);
    classeur->SetNumFeuille(c.feuille);
    EXPECT_TRUE(Charger());
    EXPECT_NE(Erreurs().find(c.message), std::string::npos) << Erreurs();
    // Neither case may create the warehouse table: the workbook is opened and its sheet looked up
    // before the first write.
    EXPECT_FALSE(Existe(tableClasseur));
  }
}

TEST_P(ExportCSVTest, ADestinationThatCannotBeWrittenFailsTheModel) {
  Source({{1, "x", std::nullopt, std::nullopt, true}});
  // An empty path, and a path in a directory that does not exist.
  for (const std::string& chemin : {std::string(), (sources.Path() / "absent" / "v.csv").string()}) {
    SCOPED_TRACE(chemin);
    modele->SetCheminDestination(chemin);
    EXPECT_TRUE(Charger());
    // The message must name the model, because with an empty path there is no file name to
    // recognise it by.
    EXPECT_NE(Erreurs().find(modele->NomArbre()), std::string::npos);
  }
  // The export does not create missing directories.
  EXPECT_FALSE(std::filesystem::exists(sources.Path() / "absent"));
}

// One engine is enough: the rows go to a file, and the source is SQLite whatever the warehouse
// engine.
INSTANTIATE_TEST_SUITE_P(Moteurs, ExportCSVTest, ::testing::Values(Moteur{"SQLite", Engine::SQLite, "SQLite", nullptr}),
                         [](const ::testing::TestParamInfo<Moteur>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vantelo

namespace vantelo {
namespace {

// A run killed outright mid-load, in a child process. Firebird's embedded engine does not go
// through a fork with its attachments, so the engines here are the ones with their own servers
// and SQLite.
class ChargeurDWTueTest : public ChargeurDWTest {};

TEST_P(ChargeurDWTueTest, AKilledRunLeavesEachModeAsDocumentedAndTheNextRunCompletes) {
  struct Cas {
    TModeInsertionType mode;
    // Rows left right after the kill, from a table of 3 and a source of 2501. The full reload and
    // the append keep their 3, as nothing of theirs was published or committed. The deletion mode
    // keeps the two blocks of 1000 committed before the signal.
    std::int64_t apresArret;
    // Rows after a normal run that follows the kill: 2501 where the content is replaced, and 3 +
    // 2501 = 2504 for the append, which shows that no row of the killed run was kept.
    std::int64_t apresReprise;
  };
  for (const Cas& c : std::vector<Cas>{{iSuppInsertion, 3, 2501}, {iCumul, 3, 2504}, {iSupprLigneInsert, 2000, 2501}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Every case starts from the same three rows, put there by a full reload whatever mode ran
    // before.
    modele->SetModeInsertion(iSuppInsertion);
    Source(Suite(1, 3));
    ASSERT_FALSE(Charger()) << Erreurs();
    modele->SetModeInsertion(c.mode);
    modele->SetzrChampDeleteInsert(champs[0]);
    modele->SetOperateurDeleteInsert(opSuperieurEgal);
    modele->SetValeurDeleteInsertCommaText("0");
    Source(Suite(100, 2600));
    // Buffered output is written before the fork, or parent and child would both print it.
    std::fflush(nullptr);
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      chargeur.OnFinBloc = [](std::int64_t aNb) {
        // The hook runs once the block is finished, so in the deletion mode the second thousand is
        // already committed when the process dies.
        if (aNb >= 2000) raise(SIGKILL);
      };
      Charger();
      // Ends the child without its destructors and without TearDown, which would drop the tables
      // the parent is about to count.
      _exit(0);
    }
    int statut = 0;
    ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
    // The count below has a meaning only if the child really died from the signal; a normal exit
    // would mean that the load ran to its end.
    ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << statut;
    EXPECT_EQ(Compter(table), c.apresArret);
    EXPECT_FALSE(Charger()) << Erreurs();
    EXPECT_EQ(Compter(table), c.apresReprise);
    EXPECT_FALSE(Existe(table + "_S")) << "the next run dropped the killed run's stage table";
  }
}

// A run whose source server connection is killed mid-load: the source is a PostgreSQL table
// large enough (about 10 MB) that the server is still sending rows when the first block is
// written: the loopback socket buffers held about 3.5 MB here.
class ChargeurDWSourcePerdueTest : public ChargeurDWTest {
 protected:
  void SetUp() override {
    // Needed in addition to the warehouse's own server, since the source is on PostgreSQL
    // whichever engine is being tested.
    VT_EXIGER_SERVEUR("VANTELO_TEST_PG");
    ChargeurDWTest::SetUp();
    // The base SetUp has built a SQLite source. The connection is given the new layer first and
    // then the new database, and the assignment to source closes the SQLite session.
    Recoucher(*compta, "PostgreSQL");
    sourceSpec = testing::ConnecterBaseDeTest(*compta, Engine::PostgreSQL, "VANTELO_TEST_PG", sources.Path(), "source");
    source = backends::OpenSession(sourceSpec);
    // The server is shared between test processes, so the table carries the process number. The
    // kill below also uses this name to find the right query.
    nomSource = "SRC" + std::to_string(getpid());
    SupprimerSource();
    source->Execute("CREATE TABLE " + nomSource +
                    " (ID INTEGER, NOM VARCHAR(300), MONTANT DOUBLE PRECISION, QUAND TIMESTAMP, ACTIF BOOLEAN)");
    // The model still has SRC as its table, so it is pointed at the new name; its fields keep
    // their names because the columns are the same.
    modele->zrTableList()->GetItem(0)->SetNom(nomSource);
  }
  void TearDown() override {
    // Runs before the base TearDown, which closes the source session.
    if (source) SupprimerSource();
    ChargeurDWTest::TearDown();
  }
  void SupprimerSource() {
    try {
      source->Execute("DROP TABLE " + nomSource);
    } catch (const std::exception&) {}
  }
  // Rows aDebut..aFin made by the server itself, each about 260 bytes on the wire.
  void Remplir(int aDebut, int aFin) {
    source->Execute("DELETE FROM " + nomSource);
    // The name is N, the number and 240 letters, at most 246 characters for the numbers used here,
    // so it fits into the 255 of the warehouse column while making each row heavy.
    source->Execute("INSERT INTO " + nomSource + " SELECT g, 'N' || g || repeat('x', 240), g * 1.25, " +
                    "timestamp '2025-12-09' + g * interval '1 second', g % 2 = 0 FROM generate_series(" +
                    std::to_string(aDebut) + ", " + std::to_string(aFin) + ") g");
  }
  // Ends the server process serving the loader's source query.
  void TuerLaSource() {
    // Looks for sessions on this database whose query mentions the source table. The statement
    // itself contains that name in its pattern, so the session running it is excluded by its own
    // process id.
    source->Execute(
        "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() "
        "AND pid <> pg_backend_pid() AND query LIKE '%" +
        nomSource + "%'");
  }
  std::string nomSource;
};

TEST_P(ChargeurDWSourcePerdueTest, ALostSourceLeavesEachModeAsDocumentedAndTheNextRunCompletes) {
  // At about 260 bytes a row this is roughly 10 MB.
  constexpr int kLignes = 40000;
  struct Cas {
    TModeInsertionType mode;
    // True for the modes that publish or commit at the very end, where the three first rows must
    // be found again.
    bool isTableInchangee;  // otherwise: the committed blocks stay
  };
  for (const Cas& c : std::vector<Cas>{{iSuppInsertion, true}, {iCumul, true}, {iSupprLigneInsert, false}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    modele->SetModeInsertion(iSuppInsertion);
    Remplir(1, 3);
    ASSERT_FALSE(Charger()) << Erreurs();
    const double dateOK = modele->DateDernierETLOK();
    maintenant += 1;
    modele->SetModeInsertion(c.mode);
    modele->SetzrChampDeleteInsert(champs[0]);
    modele->SetOperateurDeleteInsert(opSuperieurEgal);
    modele->SetValeurDeleteInsertCommaText("0");
    Remplir(100, 100 + kLignes - 1);
    bool tuee = false;
    // The connection is cut once, at the first block. The flag also proves afterwards that a block
    // was reached; without it, a load that failed at the start would look like a success of this
    // test.
    chargeur.OnFinBloc = [&](std::int64_t) {
      if (!tuee) TuerLaSource();
      tuee = true;
    };
    EXPECT_TRUE(Charger()) << "a lost source is a failed load";
    chargeur.OnFinBloc = nullptr;
    ASSERT_TRUE(tuee) << "the load wrote no block before the source went";
    EXPECT_FALSE(Erreurs().empty());
    EXPECT_EQ(modele->DateDernierETLOK(), dateOK) << "the last good load stays the one before";
    const std::int64_t apres = Compter(table);
    if (c.isTableInchangee) {
      EXPECT_EQ(apres, 3);
    } else {
      // The first block was complete before the source went, so at least 1000 rows are there. Rows
      // already received may still have filled further blocks, hence a range and not an exact
      // count.
      EXPECT_GE(apres, 1000);
      EXPECT_LT(apres, kLignes) << "the load went on without its source";
      // A block that was open when the source failed has to be rolled back, or the count would not
      // be a multiple of 1000.
      EXPECT_EQ(apres % 1000, 0) << "only whole committed blocks stay";
    }
    EXPECT_FALSE(Existe(table + "_S"));
    // The next run completes.
    maintenant += 1;
    EXPECT_FALSE(Charger()) << Erreurs();
    // The append adds 40000 rows to the 3 that its failed run left alone; the other modes end with
    // the source's rows and no more.
    EXPECT_EQ(Compter(table), c.mode == iCumul ? kLignes + 3 : kLignes);
    EXPECT_GT(modele->DateDernierETLOK(), dateOK);
  }
}

// These are the warehouse engines; the source is PostgreSQL in both variants, which therefore need
// its server too.
INSTANTIATE_TEST_SUITE_P(Moteurs, ChargeurDWSourcePerdueTest,
                         ::testing::Values(Moteur{"SQLite", Engine::SQLite, "SQLite", nullptr},
                                           Moteur{"MariaDB", Engine::MySQL, "MySQL", "VANTELO_TEST_MYSQL"}),
                         [](const ::testing::TestParamInfo<Moteur>& info) { return std::string(info.param.nom); });

INSTANTIATE_TEST_SUITE_P(Moteurs, ChargeurDWTueTest,
                         ::testing::Values(Moteur{"SQLite", Engine::SQLite, "SQLite", nullptr},
                                           Moteur{"PostgreSQL", Engine::PostgreSQL, "PostgreSQL", "VANTELO_TEST_PG"},
                                           Moteur{"MariaDB", Engine::MySQL, "MySQL", "VANTELO_TEST_MYSQL"}),
                         [](const ::testing::TestParamInfo<Moteur>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vantelo
