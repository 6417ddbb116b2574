// The SQL of report formula fields run for real on every engine here: zone values holding quotes,
// backslashes, "%" and regional decimals come back from the database exactly as entered.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "connectivity/tests/support/ServeurJetable.h"
#include "core/Exception.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

using backends::ConnectionSpec;
using backends::Engine;

// An engine with a null variable runs on a file in a temporary folder; the others need a server
// found through that variable. The dialect name in couche is separate from the engine: SQLite is
// tested with the "ODBC" dialect.
struct Moteur {
  const char* nom;
  Engine engine;
  const char* couche;
  const char* variable;
};

// GoogleTest finds this function by its name and prints the engine's name in messages instead of
// the bytes of the structure.
void PrintTo(const Moteur& aMoteur, std::ostream* aSortie) { *aSortie << aMoteur.nom; }

// The report over the demonstration model, set up by hand inside the engine's test.
class ChampReportMoteur : public ReportFixture {
 protected:
  // TestBody is pure virtual in the GoogleTest base class. This empty body lets the fixture be
  // created as a local variable, with SetUp and TearDown called by hand.
  void TestBody() override {}
};

class FormuleSQLMoteur : public ::testing::TestWithParam<Moteur> {};

TEST_P(FormuleSQLMoteur, ValeursDeZoneRenduesTellesQuelles) {
  const Moteur& m = GetParam();
  // Declared before the session, so it is destroyed after it and the database file is closed
  // before its folder goes.
  TempDir dossier;
  std::unique_ptr<backends::Session> session;
  if (m.variable) {
    VT_EXIGER_SERVEUR(m.variable);
    session = backends::OpenSession(backends::testing::ServerSpec(m.engine, m.variable));
  } else if (m.engine == Engine::Firebird) {
    vantelo::testing::VerrousFirebirdPrives();
    ConnectionSpec spec;
    spec.engine = Engine::Firebird;
    spec.database = (dossier.Path() / "report.fdb").string();
    spec.user = "SYSDBA";
    // In dialect 1 Firebird accepts double quotes around text, the form its text literals take
    // here.
    spec.sql_dialect = 1;
    session = backends::CreateFirebirdDatabase(spec);
  } else {
    ConnectionSpec spec;
    spec.engine = m.engine;
    spec.database = (dossier.Path() / "report.db").string();
    session = backends::OpenSession(spec);
  }
  // The process number keeps two test runs on the same server from using the same table.
  const std::string table = "RFZ_" + std::to_string(getpid());
  session->Prepare("CREATE TABLE " + table + " (ID INTEGER)")->Execute();
  // A single row, so that selecting a constant expression from the table gives exactly one result.
  session->Prepare("INSERT INTO " + table + " VALUES (1)")->Execute();
  if (session->InTransaction()) session->Commit();

  ChampReportMoteur f;
  f.SetUp();
  f.Dialecte(m.couche, "");
  struct Cas {
    std::string formule;
    std::string zone;
    std::string attendu;
  };
  // Text must come back unchanged. The numbers are computed by the engine: "1,5" has to arrive as
  // 1.5 to give 3, and 2.25 + 1 gives 3.25.
  for (const Cas& cas : {Cas{"{Name(Text):T}", "l'été \\ 100% \"net\"", "l'été \\ 100% \"net\""},
                         Cas{"{Name(Text):T}", "\\'; DROP TABLE X; --", "\\'; DROP TABLE X; --"},
                         Cas{"{Name(Num):N} * 2", "1,5", "3"}, Cas{"{Name:N} + 1", "2.25", "3.25"}}) {
    TzrChampReport* champ = f.Formule("Z", cas.formule, fIndicateur);
    champ->ValeurZoneList().Add(cas.zone);
    const std::string sql = champ->FormuleSQL(false, false, 1, {}, 0);
    std::unique_ptr<backends::ResultSet> resultat;
    // A query refused by the engine is recorded with its SQL, then the next case runs, so one run
    // shows every failing case.
    try {
      resultat = session->Query("SELECT " + sql + " FROM " + table);
    } catch (const ExceptionDetail& e) {
      ADD_FAILURE() << e.what() << "\n" << e.Detail() << "\n" << sql;
      champ->Liberer();
      continue;
    }
    ASSERT_TRUE(resultat->Next()) << sql;
    std::string valeur(resultat->GetText(0));
    // Firebird gives text constants as blank-padded CHAR.
    valeur.erase(valeur.find_last_not_of(' ') + 1);
    // An expected value made only of digits and points is compared as a number, because engines
    // may write 3 as "3" or "3.0".
    if (cas.attendu.find_first_not_of("0123456789.") == std::string::npos) {
      EXPECT_DOUBLE_EQ(std::stod(valeur), std::stod(cas.attendu)) << sql;
    } else {
      EXPECT_EQ(valeur, cas.attendu) << sql;
    }
    // The result is closed before the next query and, after the last case, before the table is
    // dropped.
    resultat.reset();
    champ->Liberer();
  }
  f.TearDown();
  session->Prepare("DROP TABLE " + table)->Execute();
  if (session->InTransaction()) session->Commit();
}

INSTANTIATE_TEST_SUITE_P(Moteurs, FormuleSQLMoteur,
                         ::testing::Values(Moteur{"Firebird", Engine::Firebird, "Firebird", nullptr},
                                           Moteur{"SQLite", Engine::SQLite, "ODBC", nullptr},
                                           Moteur{"PostgreSQL", Engine::PostgreSQL, "PostgreSQL", "VANTELO_TEST_PG"},
                                           Moteur{"MariaDB", Engine::MySQL, "MySQL", "VANTELO_TEST_MYSQL"}),
                         [](const ::testing::TestParamInfo<Moteur>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vantelo::testing

