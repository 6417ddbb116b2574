// The model's SELECT run for real on every engine here: a left join, a sum, a filter and a sort,
// in each engine's own dialect, checked against the rows it must give.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "connectivity/tests/support/ServeurJetable.h"
#include "core/Exception.h"
#include "model/filter/Filtre.h"
#include "model/tests/support/ModeleSQLFixture.h"

namespace vantelo {
namespace {

using backends::ConnectionSpec;
using backends::Engine;
using testing::ModeleSQLFixture;

struct Moteur {
  const char* nom;
  Engine engine;
  const char* couche;    // the access layer whose dialect the model writes
  const char* variable;  // the server facts, for server engines
};

// GoogleTest finds this by argument-dependent lookup and prints the engine's name in a failure,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const Moteur& aMoteur, std::ostream* aSortie) { *aSortie << aMoteur.nom; }

class ModeleSQLMoteur : public ::testing::TestWithParam<Moteur> {};

TEST_P(ModeleSQLMoteur, SelectOfTheModelGivesTheExpectedRows) {
  const Moteur& m = GetParam();
  // Declared before session and so destroyed after it: the session on a database file ends before
  // its directory object does.
  testing::TempDir dossier;
  std::unique_ptr<backends::Session> session;
  // Engines without a variable work on a database file in dossier, the others on a server
  // described by that variable.
  if (m.variable) {
    VT_EXIGER_SERVEUR(m.variable);
    session = backends::OpenSession(backends::testing::ServerSpec(m.engine, m.variable));
  } else if (m.engine == Engine::Firebird) {
    vantelo::testing::VerrousFirebirdPrives();
    ConnectionSpec spec;
    spec.engine = Engine::Firebird;
    spec.database = (dossier.Path() / "modele.fdb").string();
    spec.user = "SYSDBA";
    // The warehouse dialect: double-quoted texts.
    spec.sql_dialect = 1;
    session = backends::CreateFirebirdDatabase(spec);
  } else {
    ConnectionSpec spec;
    spec.engine = m.engine;
    spec.database = (dossier.Path() / "modele.db").string();
    session = backends::OpenSession(spec);
  }

  // The process number keeps two runs on the same server from creating or dropping each other's
  // tables.
  const std::string suffixe = std::to_string(getpid());
  const std::string nomA = "MSA_" + suffixe;
  const std::string nomB = "MSB_" + suffixe;
  for (const std::string& sql :
       {"CREATE TABLE " + nomA + " (ID INTEGER, NOM VARCHAR(30), MONTANT DOUBLE PRECISION)",
        "CREATE TABLE " + nomB + " (ID INTEGER, AID INTEGER, QTE DOUBLE PRECISION)",
        "INSERT INTO " + nomA + " VALUES (1, 'Dupont', 10)", "INSERT INTO " + nomA + " VALUES (2, 'Martin', 20)",
        "INSERT INTO " + nomA + " VALUES (3, 'Durand', 30)", "INSERT INTO " + nomB + " VALUES (1, 1, 5)",
        "INSERT INTO " + nomB + " VALUES (2, 1, 7)", "INSERT INTO " + nomB + " VALUES (3, 2, 1)"})
    session->Prepare(sql)->Execute();
  // Makes the tables and rows permanent before the model's query; the test is for sessions that
  // have no transaction open at this point.
  if (session->InTransaction()) session->Commit();

  ModeleSQLFixture f(m.couche);
  // The fixture's tables A and B take the names just created, while its columns already match
  // those of the CREATE TABLE statements.
  f.a->SetNom(nomA);
  f.b->SetNom(nomB);
  f.Joindre(f.aId, f.bAid, tjGauche);
  f.ChampSur(f.aNom);
  f.ChampSur(f.bQte, aSomme);
  auto* filtre = new TzrFiltre(f.modele);
  filtre->SetzrChamp(f.aNom);
  // Two values on one condition keep either name, so Martin drops out although he has a row in the
  // second table.
  filtre->Valeur1().Add("Dupont");
  filtre->Valeur1().Add("Durand");
  f.modele->zrFiltreWhere()->AjouterEnfant(filtre);
  const std::string sql = f.modele->SQL(true, true, nullptr, &f.modele->zrChampBIList());

  std::vector<std::string> lignes;
  std::unique_ptr<backends::ResultSet> resultat;
  try {
    resultat = session->Query(sql);
  } catch (const ExceptionDetail& e) {
    // Ends the test here, since there is no result to read, and shows the SQL with the engine's
    // own detail.
    FAIL() << e.what() << "\n" << e.Detail() << "\n" << sql;
  }
  while (resultat->Next()) {
    // The null test comes first, as a sum over no row is NULL and must not pass for 0. The cast
    // drops the decimals so that each engine gives the same text: 12.0 becomes "12".
    std::string somme = resultat->IsNull(1) ? "NULL" : std::to_string(static_cast<int>(resultat->GetDouble(1)));
    lignes.push_back(std::string(resultat->GetText(0)) + "=" + somme);
  }
  // Closes the cursor before the DROP TABLE below, which some engines refuse while a query still
  // reads the table.
  resultat.reset();
  // The query asks for no order, so the rows are sorted here before they are compared.
  std::sort(lignes.begin(), lignes.end());
  // Dupont (ID 1) has quantities 5 and 7, hence 12. Durand (ID 3) has no row in the second table:
  // the left join keeps him with a NULL sum, where an inner join would lose him.
  EXPECT_EQ(lignes, (std::vector<std::string>{"Dupont=12", "Durand=NULL"})) << sql;
  for (const std::string& table : {nomB, nomA}) session->Prepare("DROP TABLE " + table)->Execute();
  if (session->InTransaction()) session->Commit();
}

// The generator's names become part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Moteurs, ModeleSQLMoteur,
                         ::testing::Values(Moteur{"Firebird", Engine::Firebird, "Firebird", nullptr},
                                           Moteur{"SQLite", Engine::SQLite, "ODBC", nullptr},
                                           Moteur{"PostgreSQL", Engine::PostgreSQL, "PostgreSQL", "VANTELO_TEST_PG"},
                                           Moteur{"MariaDB", Engine::MySQL, "MySQL", "VANTELO_TEST_MYSQL"}),
                         [](const ::testing::TestParamInfo<Moteur>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vantelo

