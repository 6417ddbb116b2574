// The same model and the same filters give the same rows on every engine here: dates and
// date-times in each dialect's own form, patterns holding a backslash, "%" and "_", quotes, a
// pattern on a number, a hand-written condition inside a group. Each engine is reached through a
// new connection of its layer (its default dialect) and the driver layer, as a user's would be.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>

#include "connectivity/Connection.h"
#include "connectivity/backends/Backend.h"
#include "connectivity/tests/TestProjet.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo {
namespace {

using backends::ConnectionSpec;
using backends::Engine;
using testing::TempDir;

struct Moteur {
  const char* nom;
  Engine engine;
  const char* couche;
  const char* pilote;  // the ODBC driver's name, for the ODBC layer
  int dialecteFirebird;  // the SQL dialect of a Firebird database, 0 otherwise
  const char* variable;  // the server facts, for server engines
  const char* typeDateHeure;
};

std::map<std::string, std::string> Faits(const char* aVariable) {
  std::map<std::string, std::string> faits;
  std::istringstream in(std::getenv(aVariable) ? std::getenv(aVariable) : "");
  for (std::string mot; in >> mot;)
    if (const auto egal = mot.find('='); egal != std::string::npos) faits[mot.substr(0, egal)] = mot.substr(egal + 1);
  return faits;
}

void PrintTo(const Moteur& aMoteur, std::ostream* aSortie) { *aSortie << aMoteur.nom; }

// One filter of the table: the field, the operator, its values, the IDs it must keep.
struct Cas {
  const char* titre;
  const char* champ;
  TFiltreOperateurType operateur;
  std::vector<std::string> valeurs;
  std::vector<int> attendus;
};

const std::vector<Cas>& TableDesCas() {
  static const std::vector<Cas> cas = {
      {"text with a backslash", "NOM", opEgal, {"C:\\temp"}, {2}},
      {"text with a quote", "NOM", opEgal, {"l'ami"}, {5}},
      {"contains a backslash", "NOM", opContient, {"\\"}, {2, 7, 8}},
      {"contains backslash-s", "NOM", opContient, {"\\s"}, {7}},
      {"ends with a backslash", "NOM", opFinitPar, {"\\"}, {8}},
      {"starts with a typed %", "NOM", opCommencePar, {"50%"}, {3}},
      {"_ matches one character", "NOM", opContient, {"a_b"}, {4, 6}},
      {"contains a quote", "NOM", opContient, {"'"}, {5}},
      {"date, day above 12", "JOUR", opEgal, {"15/03/2022"}, {1, 5}},
      {"date, day up to 12", "JOUR", opEgal, {"05/03/2022"}, {2}},
      {"date from", "JOUR", opSuperieurEgal, {"15/03/2022"}, {1, 3, 5, 6, 7, 8}},
      {"date-time", "MOMENT", opEgal, {"15/03/2022 09:05:03"}, {1}},
      {"date-time before", "MOMENT", opInferieur, {"05/03/2022 14:30:00"}, {4}},
      {"pattern on a number", "MONTANT", opContient, {"5"}, {2, 4, 5, 8}},
  };
  return cas;
}

class ModeleDialectesMoteur : public ::testing::TestWithParam<Moteur> {
 protected:
  void SetUp() override {
    const Moteur& m = GetParam();
    if (m.variable && !std::getenv(m.variable)) {
      const char* permis = std::getenv("VANTELO_TEST_ALLOW_MISSING_SERVERS");
      if (permis && std::string(permis) == "1") GTEST_SKIP() << m.variable << " is not set";
      FAIL() << m.variable << " is not set: run scripts/start-services.sh and source the file it writes";
    }
    FAncienFormat = SetFormatMachine(FormatFixe());
    FTable = "DLM_" + std::to_string(getpid());

    ConnectionSpec spec;
    spec.engine = m.engine;
    StringList parametres;
    if (m.engine == Engine::ODBC) {
      // The driver's name tells the connection which engine is behind it; the driver library is
      // named by its path, whatever the machine's driver list calls it.
      const std::string pilote = m.pilote;
      const std::string dossier = "/usr/lib/x86_64-linux-gnu/odbc/";
      if (pilote == "SQLite3") {
        spec.database = "Driver=" + dossier + "libsqlite3odbc.so;Database=" + (FDossier.Path() / "odbc.db").string();
      } else {
        auto faits = Faits(m.variable);
        spec.database = "Driver=" + dossier + (pilote.starts_with("MariaDB") ? "libmaodbc.so" : "psqlodbcw.so") +
                        ";Server=" + faits["host"] + ";Port=" + faits["port"] + ";Database=" + faits["dbname"];
        spec.user = faits["user"];
        spec.password = faits["password"];
      }
    } else if (m.variable) {
      auto faits = Faits(m.variable);
      spec.host = faits["host"];
      spec.port = std::atoi(faits["port"].c_str());
      spec.database = faits["dbname"];
      spec.user = faits["user"];
      spec.password = faits["password"];
      parametres.SetValue("HostName", spec.host);
      parametres.SetValue("Port", faits["port"]);
    } else if (m.engine == Engine::Firebird) {
      // One lock folder for the process: the engine keeps the first one it was given.
      static const TempDir& verrou = *new TempDir;
      setenv("FIREBIRD_LOCK", (verrou.Path() / "lock").c_str(), 0);
      spec.database = (FDossier.Path() / "dialecte.fdb").string();
      spec.user = "SYSDBA";
      spec.sql_dialect = m.dialecteFirebird;
      backends::CreateFirebirdDatabase(spec);
      parametres.SetValue("SQLDialect", std::to_string(m.dialecteFirebird));
    } else {
      spec.database = (FDossier.Path() / "dialecte.db").string();
    }
    parametres.SetValue("Database", spec.database);
    parametres.SetValue("User_name", spec.user);
    parametres.SetValue("Password", spec.password);

    {
      auto session = backends::OpenSession(spec);
      session->Execute("CREATE TABLE " + FTable + " (ID INTEGER, NOM VARCHAR(40), JOUR DATE, MOMENT " +
                       m.typeDateHeure + ", MONTANT INTEGER)");
      if (session->InTransaction()) session->Commit();
      struct Ligne {
        int id;
        const char* nom;
        const char* jour;
        const char* moment;
        int montant;
      };
      const Ligne lignes[] = {
          {1, "Dupont", "2022-03-15", "2022-03-15 09:05:03", 10},
          {2, "C:\\temp", "2022-03-05", "2022-03-05 14:30:00", 25},
          {3, "50% off", "2022-12-03", "2022-12-03 00:00:00", 30},
          {4, "a_b", "2021-01-31", "2021-01-31 23:59:59", 45},
          {5, "l'ami", "2022-03-15", "2022-03-15 18:00:00", 50},
          {6, "axbs", "2022-04-01", "2022-04-01 08:00:00", 60},
          {7, "x\\sy Martins", "2022-04-02", "2022-04-02 08:00:00", 70},
          {8, "fin\\", "2022-04-03", "2022-04-03 08:00:00", 85},
      };
      auto insert = session->Prepare("INSERT INTO " + FTable + " VALUES (?, ?, ?, ?, ?)");
      for (const Ligne& l : lignes)
      {
        const backends::Value valeurs[] = {backends::Value(l.id), backends::Value(l.nom), backends::Value(l.jour),
                                           backends::Value(l.moment), backends::Value(l.montant)};
        insert->Execute(valeurs);
      }
      if (session->InTransaction()) session->Commit();
    }

    FProjet.Utilisateur = &FUtilisateur;
    // A new connection of the layer: the dialect is the layer's default, never filled by hand.
    FConnexion = FProjet.Ajouter("Source", m.couche, m.pilote);
    FConnexion->SetParametreCommaText(parametres.CommaText());
    FModele = new TzrModele(FConnexion, &FConnexion->zrModeleList(), "Dialectes");
    FConnexion->zrModeleList().Add(FModele);
    auto* table = new TzrTable(FModele, FModele->zrTableList(), FTable);
    table->SetAlias("T");
    FModele->zrTableList()->Add(table);
    for (const auto& [nom, type] : std::vector<std::pair<const char*, TChampType>>{{"ID", ftzrNumerique},
                                                                                   {"NOM", ftzrTexte},
                                                                                   {"JOUR", ftzrDate},
                                                                                   {"MOMENT", ftzrDateTime},
                                                                                   {"MONTANT", ftzrNumerique}}) {
      auto* champ = new TzrChamp(table, &table->zrChampList(), nom, type, type == ftzrTexte ? 40 : 0);
      table->zrChampList().Add(champ);
      FChamps[nom] = champ;
    }
    auto* id = new TzrChampBI(FModele, &FModele->zrChampBIList(), FChamps["ID"], nullptr);
    FModele->zrChampBIList().Add(id);
  }

  void TearDown() override {
    if (FConnexion) {
      FConnexion->FermerConnexion();
      if (GetParam().variable) {
        try {
          FConnexion->zrConnectionSource()->Session().Execute("DROP TABLE " + FTable);
          FConnexion->FermerConnexion();
        } catch (const std::exception&) {
        }
      }
    }
    if (FAncienFormat && *FAncienFormat) SetFormatMachine(**FAncienFormat);
  }

  // The IDs the model's query gives, sorted.
  std::vector<int> Identifiants() {
    const std::string sql = FModele->SQL(true, true, nullptr, &FModele->zrChampBIList());
    std::vector<int> ids;
    try {
      auto& session = FConnexion->zrConnectionSource()->Session();
      auto lignes = session.Query(sql);
      while (lignes->Next()) ids.push_back(static_cast<int>(lignes->GetInteger(0)));
    } catch (const ExceptionDetail& e) {
      ADD_FAILURE() << e.what() << "\n" << e.Detail() << "\n" << sql;
    }
    std::sort(ids.begin(), ids.end());
    FDernierSQL = sql;
    return ids;
  }

  TzrFiltre* Condition(const char* aChamp, TFiltreOperateurType aOperateur, const std::vector<std::string>& aValeurs) {
    auto* filtre = new TzrFiltre(FModele);
    filtre->SetzrChamp(FChamps.at(aChamp));
    filtre->SetOperateur(aOperateur);
    for (const std::string& valeur : aValeurs) filtre->Valeur1().Add(valeur);
    return filtre;
  }

  testing::ScopedProduit FProduit{pData};
  TempDir FDossier;
  testing::TestUtilisateur FUtilisateur{"Marie", true};
  testing::TestProjet FProjet;
  TzrConnexion* FConnexion = nullptr;
  TzrModele* FModele = nullptr;
  std::map<std::string, TzrChamp*> FChamps;
  std::string FTable;
  std::string FDernierSQL;
  std::optional<std::shared_ptr<const FormatSettings>> FAncienFormat;
};

TEST_P(ModeleDialectesMoteur, EveryFilterKeepsTheSameRows) {
  for (const Cas& cas : TableDesCas()) {
    SCOPED_TRACE(cas.titre);
    FModele->zrFiltreWhere()->Vider();
    FModele->zrFiltreWhere()->AjouterEnfant(Condition(cas.champ, cas.operateur, cas.valeurs));
    EXPECT_EQ(Identifiants(), cas.attendus) << FDernierSQL;
  }
}

TEST_P(ModeleDialectesMoteur, HandWrittenConditionStaysOneConditionInsideItsGroup) {
  auto* texte = new TzrFiltre(FModele);
  texte->SetzrChamp(FChamps.at("ID"));
  texte->IsTexteAutomatique = false;
  texte->Texte = "T.ID = 2 OR T.ID = 1";
  FModele->zrFiltreWhere()->SetOperateurLogique(opEt);
  FModele->zrFiltreWhere()->AjouterEnfant(texte);
  FModele->zrFiltreWhere()->AjouterEnfant(Condition("NOM", opEgal, {"Dupont"}));
  EXPECT_EQ(Identifiants(), std::vector<int>{1}) << FDernierSQL;
  EXPECT_NE(FDernierSQL.find("T.ID = 2 OR T.ID = 1"), std::string::npos) << FDernierSQL;
}

INSTANTIATE_TEST_SUITE_P(
    Moteurs, ModeleDialectesMoteur,
    ::testing::Values(
        Moteur{"Firebird1", Engine::Firebird, "Firebird", "", 1, nullptr, "TIMESTAMP"},
        Moteur{"Firebird3", Engine::Firebird, "Firebird", "", 3, nullptr, "TIMESTAMP"},
        Moteur{"SQLite", Engine::SQLite, "SQLite", "", 0, nullptr, "TIMESTAMP"},
        Moteur{"PostgreSQL", Engine::PostgreSQL, "PostgreSQL", "", 0, "VANTELO_TEST_PG", "TIMESTAMP"},
        Moteur{"MariaDB", Engine::MySQL, "MySQL", "", 0, "VANTELO_TEST_MYSQL", "DATETIME"},
        Moteur{"OdbcSQLite", Engine::ODBC, "ODBC", "SQLite3", 0, nullptr, "TIMESTAMP"},
        Moteur{"OdbcPostgreSQL", Engine::ODBC, "ODBC", "PostgreSQL Unicode", 0, "VANTELO_TEST_PG", "TIMESTAMP"},
        Moteur{"OdbcMariaDB", Engine::ODBC, "ODBC", "MariaDB (MySQL)", 0, "VANTELO_TEST_MYSQL", "DATETIME"}),
    [](const ::testing::TestParamInfo<Moteur>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vantelo

#include "model/objects/Jointure.h"
#include "model/sql/tests/ModeleSQLFixture.h"

namespace vantelo {
namespace {

TEST(JointureTotale, AnEngineWithoutOneGetsAClearErrorBeforeAnythingIsSent) {
  testing::ModeleSQLFixture f("MySQL");
  f.Joindre(f.aId, f.bAid, tjTotale);
  f.ChampSur(f.aNom);
  f.ChampSur(f.bQte);
  try {
    f.modele->SQL(true, true, nullptr, &f.modele->zrChampBIList());
    ADD_FAILURE() << "a full outer join was written for MariaDB";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_JointureTotaleNonSupportee, "A", "B"));
  }
  testing::ModeleSQLFixture pg("PostgreSQL");
  pg.Joindre(pg.aId, pg.bAid, tjTotale);
  pg.ChampSur(pg.aNom);
  EXPECT_NE(pg.modele->SQL(true, true, nullptr, &pg.modele->zrChampBIList()).find("FULL OUTER JOIN"),
            std::string::npos);
}

TEST(SQLiteColonnes, AColumnNamedAfterAKeywordIsDelimited) {
  TempDir dossier;
  ConnectionSpec spec;
  spec.engine = Engine::SQLite;
  spec.database = (dossier.Path() / "ordre.db").string();
  auto session = backends::OpenSession(spec);
  session->Execute("CREATE TABLE A (ID INTEGER, \"ORDER\" INTEGER)");
  session->Execute("INSERT INTO A VALUES (1, 7)");
  testing::ModeleSQLFixture f("SQLite");
  auto* ordre = testing::ModeleSQLFixture::Colonne(f.a, "ORDER", ftzrNumerique);
  f.ChampSur(ordre);
  const std::string sql = f.modele->SQL(true, true, nullptr, &f.modele->zrChampBIList());
  try {
    auto lignes = session->Query(sql);
    ASSERT_TRUE(lignes->Next());
    EXPECT_EQ(lignes->GetInteger(0), 7);
  } catch (const ExceptionDetail& e) {
    ADD_FAILURE() << e.what() << "\n" << e.Detail() << "\n" << sql;
  }
}

}  // namespace
}  // namespace vantelo
