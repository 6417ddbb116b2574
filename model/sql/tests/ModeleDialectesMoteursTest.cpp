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
#include "connectivity/tests/support/TestProjet.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "connectivity/tests/support/ServeurJetable.h"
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

// One way of reaching an engine. The driver name is an empty string, not null, where there is no
// driver, because IsSQLite and IsMariaDB build a std::string from it.
struct Moteur {
  const char* nom;
  Engine engine;
  const char* couche;
  const char* pilote;  // the ODBC driver's name, for the ODBC layer
  int dialecteFirebird;  // the SQL dialect of a Firebird database, 0 otherwise
  // Null for engines that work on a local file. The fixture also reads it to know whether a table
  // must be dropped from a shared server at the end.
  const char* variable;  // the server facts, for server engines
  // Written into CREATE TABLE as it stands: DATETIME for MariaDB, TIMESTAMP for the others.
  const char* typeDateHeure;
};

// GoogleTest finds this function by argument type and shows the engine's name in messages instead
// of the bytes of the struct.
void PrintTo(const Moteur& aMoteur, std::ostream* aSortie) { *aSortie << aMoteur.nom; }

// One filter of the table: the field, the operator, its values, the IDs it must keep.
struct Cas {
  const char* titre;
  const char* champ;
  TFiltreOperateurType operateur;
  std::vector<std::string> valeurs;
  // In ascending order, because the IDs read back are sorted before the comparison.
  std::vector<int> attendus;
};

// Shared by the engine tests and the date style tests. Values are written as a user types them,
// day first, and a doubled backslash in the source is a single one in the value.
const std::vector<Cas>& TableDesCas() {
  // Several rows are there to catch a wrong reading. If the backslash of "\s" were lost, the
  // pattern "s" would also keep row 6, "axbs". A typed "_" stays a wildcard, so "a_b" keeps row 4
  // and also row 6 through "axb". 05/03/2022 can be misread as 3 May, while 15/03/2022 has no such
  // second reading. The pattern "5" on a number keeps 25, 45, 50 and 85, which are rows 2, 4, 5
  // and 8.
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
  // Prepares the same database twice over: spec opens a direct session that creates and fills the
  // table, and parametres gives the model's connection the same place and user. Both must be
  // filled alike in each branch, or the model would query a database without the rows.
  void SetUp() override {
    const Moteur& m = GetParam();
    if (m.variable) {
      VT_EXIGER_SERVEUR(m.variable);
    }
    // Filter values are typed text, so a fixed format keeps "15/03/2022" from depending on the
    // machine's regional settings. The former format is kept for TearDown.
    FAncienFormat = SetFormatMachine(FormatFixe());
    // The process number keeps test processes running at the same time on one server from sharing
    // a table.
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
        auto faits = backends::testing::ServerFacts(m.variable);
        // For ODBC the whole connection string travels as the database name, so host and port are
        // not set as separate parameters in this branch.
        spec.database = "Driver=" + dossier + (pilote.starts_with("MariaDB") ? "libmaodbc.so" : "psqlodbcw.so") +
                        ";Server=" + faits["host"] + ";Port=" + faits["port"] + ";Database=" + faits["dbname"];
        spec.user = faits["user"];
        spec.password = faits["password"];
      }
    } else if (m.variable) {
      auto faits = backends::testing::ServerFacts(m.variable);
      spec.host = faits["host"];
      spec.port = std::atoi(faits["port"].c_str());
      spec.database = faits["dbname"];
      spec.user = faits["user"];
      spec.password = faits["password"];
      parametres.SetValue("HostName", spec.host);
      parametres.SetValue("Port", faits["port"]);
    } else if (m.engine == Engine::Firebird) {
      vantelo::testing::VerrousFirebirdPrives();
      spec.database = (FDossier.Path() / "dialecte.fdb").string();
      spec.user = "SYSDBA";
      spec.sql_dialect = m.dialecteFirebird;
      // The database file has to exist before a session can open it. The dialect is given both
      // here and as a connection parameter, so the creating session and the model's connection
      // agree.
      backends::CreateFirebirdDatabase(spec);
      parametres.SetValue("SQLDialect", std::to_string(m.dialecteFirebird));
    } else {
      // SQLite creates the file when it is first opened, so no creation step is needed.
      spec.database = (FDossier.Path() / "dialecte.db").string();
    }
    parametres.SetValue("Database", spec.database);
    parametres.SetValue("User_name", spec.user);
    parametres.SetValue("Password", spec.password);

    {
      // This session lives only in the inner block: it is closed before the model's connection is
      // set up.
      auto session = backends::OpenSession(spec);
      session->Execute("CREATE TABLE " + FTable + " (ID INTEGER, NOM VARCHAR(40), JOUR DATE, MOMENT " +
                       m.typeDateHeure + ", MONTANT INTEGER)");
      // Firebird lets a new table be used by other statements only after the creating transaction
      // is committed, so this comes before the INSERT is prepared.
      if (session->InTransaction()) session->Commit();
      struct Ligne {
        int id;
        const char* nom;
        const char* jour;
        const char* moment;
        int montant;
      };
      // Dates are in ISO form here, apart from the day-first form of the filters. Rows 1 and 5
      // share a day but not a time, which separates the date cases from the date-time ones.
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
      // Bound values carry the quotes and backslashes into the table unchanged, so the rows do not
      // depend on the literal rules that the tests examine.
      auto insert = session->Prepare("INSERT INTO " + FTable + " VALUES (?, ?, ?, ?, ?)");
      for (const Ligne& l : lignes)
      {
        const backends::Value valeurs[] = {backends::Value(l.id), backends::Value(l.nom), backends::Value(l.jour),
                                           backends::Value(l.moment), backends::Value(l.montant)};
        insert->Execute(valeurs);
      }
      // Without this commit the model's connection, which is another session, would not see the
      // rows.
      if (session->InTransaction()) session->Commit();
    }

    FProjet.Utilisateur = &FUtilisateur;
    // A new connection of the layer: the dialect is the layer's default, never filled by hand.
    FConnexion = FProjet.Ajouter("Source", m.couche, m.pilote);
    FConnexion->SetParametreCommaText(parametres.CommaText());
    FModele = new TzrModele(FConnexion, &FConnexion->zrModeleList(), "Dialectes");
    FConnexion->zrModeleList().Add(FModele);
    auto* table = new TzrTable(FModele, FModele->zrTableList(), FTable);
    // The hand-written condition names its column as T.ID, so it depends on this alias.
    table->SetAlias("T");
    FModele->zrTableList()->Add(table);
    for (const auto& [nom, type] : std::vector<std::pair<const char*, TChampType>>{{"ID", ftzrNumerique},
                                                                                   {"NOM", ftzrTexte},
                                                                                   {"JOUR", ftzrDate},
                                                                                   {"MOMENT", ftzrDateTime},
                                                                                   {"MONTANT", ftzrNumerique}}) {
      // The length 40 matches the VARCHAR(40) of the table; the other types take 0.
      auto* champ = new TzrChamp(table, &table->zrChampList(), nom, type, type == ftzrTexte ? 40 : 0);
      table->zrChampList().Add(champ);
      FChamps[nom] = champ;
    }
    // ID is the first selected field, so Identifiants can read it from column 0.
    auto* id = new TzrChampBI(FModele, &FModele->zrChampBIList(), FChamps["ID"], nullptr);
    FModele->zrChampBIList().Add(id);
  }

  // GoogleTest also calls this when SetUp stopped early, hence the tests on the connection and on
  // the saved format.
  void TearDown() override {
    if (FConnexion) {
      // Closing first gives the DROP a new session, not one with a cursor still open or a
      // transaction that a failed query has spoilt.
      FConnexion->FermerConnexion();
      if (GetParam().variable) {
        // A failed DROP is ignored so that it does not hide the test's own result, and the format
        // below is still restored. Local databases need no DROP, as they lie in the temporary
        // folder.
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
    // The text is generated outside the try block: an error in writing the SQL leaves this method,
    // while an error in running it is reported along with the SQL.
    const std::string sql = FModele->SQL(true, true, nullptr, &FModele->zrChampBIList());
    std::vector<int> ids;
    try {
      auto& session = FConnexion->zrConnectionSource()->Session();
      auto lignes = session.Query(sql);
      while (lignes->Next()) ids.push_back(static_cast<int>(lignes->GetInteger(0)));
    } catch (const ExceptionDetail& e) {
      ADD_FAILURE() << e.what() << "\n" << e.Detail() << "\n" << sql;
    }
    // The query asks for no order, and engines may return the rows differently.
    std::sort(ids.begin(), ids.end());
    // Kept for the failure messages, which are put together after this method has returned and so
    // show the query just run.
    FDernierSQL = sql;
    return ids;
  }

  // The IDs that a hand-written condition keeps, run through the engine itself.
  std::vector<int> IdentifiantsSQL(const std::string& aCondition) {
    // Goes round the model and its generator, so the result can serve as the reference for the
    // same filter. The condition uses bare column names, since this query gives the table no
    // alias.
    std::vector<int> ids;
    try {
      auto lignes =
          FConnexion->zrConnectionSource()->Session().Query("SELECT ID FROM " + FTable + " WHERE " + aCondition);
      while (lignes->Next()) ids.push_back(static_cast<int>(lignes->GetInteger(0)));
    } catch (const ExceptionDetail& e) {
      ADD_FAILURE() << e.what() << "\n" << e.Detail() << "\n" << aCondition;
    }
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  // SQLite can be reached directly or through ODBC; in the second case the engine is ODBC and only
  // the driver name tells. The same holds for MariaDB below.
  bool IsSQLite() const { return GetParam().engine == Engine::SQLite || std::string(GetParam().pilote) == "SQLite3"; }
  bool IsMariaDB() const {
    return GetParam().engine == Engine::MySQL || std::string(GetParam().pilote).starts_with("MariaDB");
  }

  // An ISO date or date-time as the engine's own SQL reads it, whatever the session's settings.
  std::string LitteralISO(const std::string& aISO) const {
    // SQLite has no date type: the ISO text is stored and compared as text. A CAST to DATE there
    // would turn "2022-03-05" into the number 2022.
    if (IsSQLite()) return "'" + aISO + "'";
    // An ISO date has exactly 10 characters, so a longer text carries a time: "0012-06-01
    // 10:00:00" has 19.
    const bool isDateHeure = aISO.size() > 10;
    // MariaDB's CAST takes DATETIME as its target type, not TIMESTAMP.
    const std::string type = isDateHeure ? (IsMariaDB() ? "DATETIME" : "TIMESTAMP") : "DATE";
    return "CAST('" + aISO + "' AS " + type + ")";
  }

  // Runs statements on the test table through the connection's own session.
  void Executer(const std::vector<std::string>& aInstructions) {
    backends::Session& session = FConnexion->zrConnectionSource()->Session();
    for (const std::string& instruction : aInstructions) {
      session.Execute(instruction);
      // Committed one by one because a statement may use what the one before created, such as an
      // UPDATE of a column just added.
      if (session.InTransaction()) session.Commit();
    }
  }

  TzrFiltre* Condition(const char* aChamp, TFiltreOperateurType aOperateur, const std::vector<std::string>& aValeurs) {
    auto* filtre = new TzrFiltre(FModele);
    // An unknown column name throws here through at(), where operator[] would have added a null
    // field.
    filtre->SetzrChamp(FChamps.at(aChamp));
    filtre->SetOperateur(aOperateur);
    for (const std::string& valeur : aValeurs) filtre->Valeur1().Add(valeur);
    return filtre;
  }

  testing::ScopedProduit FProduit{pData};
  // Members are destroyed in reverse order, so the project goes before the user it points to and
  // before the folder that holds the database files.
  TempDir FDossier;
  testing::TestUtilisateur FUtilisateur{"Marie", true};
  testing::TestProjet FProjet;
  TzrConnexion* FConnexion = nullptr;
  TzrModele* FModele = nullptr;
  std::map<std::string, TzrChamp*> FChamps;
  std::string FTable;
  std::string FDernierSQL;
  // Two levels of absence: the optional is empty until SetUp has replaced the format, and the
  // pointer inside it may itself be null. TearDown checks both before restoring.
  std::optional<std::shared_ptr<const FormatSettings>> FAncienFormat;
};

TEST_P(ModeleDialectesMoteur, EveryFilterKeepsTheSameRows) {
  for (const Cas& cas : TableDesCas()) {
    SCOPED_TRACE(cas.titre);
    // Emptied on each turn, otherwise the conditions of earlier cases would still restrict the
    // rows.
    FModele->zrFiltreWhere()->Vider();
    FModele->zrFiltreWhere()->AjouterEnfant(Condition(cas.champ, cas.operateur, cas.valeurs));
    EXPECT_EQ(Identifiants(), cas.attendus) << FDernierSQL;
  }
}

TEST_P(ModeleDialectesMoteur, HandWrittenConditionStaysOneConditionInsideItsGroup) {
  auto* texte = new TzrFiltre(FModele);
  texte->SetzrChamp(FChamps.at("ID"));
  // With this flag off, the filter contributes the text below as written instead of one built from
  // its field and operator.
  texte->IsTexteAutomatique = false;
  // AND binds tighter than OR. Without brackets around this text, "T.ID = 2 OR T.ID = 1 AND NOM =
  // 'Dupont'" would keep rows 1 and 2; as a single condition it keeps row 1 alone.
  texte->Texte = "T.ID = 2 OR T.ID = 1";
  FModele->zrFiltreWhere()->SetOperateurLogique(opEt);
  FModele->zrFiltreWhere()->AjouterEnfant(texte);
  FModele->zrFiltreWhere()->AjouterEnfant(Condition("NOM", opEgal, {"Dupont"}));
  EXPECT_EQ(Identifiants(), std::vector<int>{1}) << FDernierSQL;
  // The condition must also appear in the query word for word, not rewritten.
  EXPECT_NE(FDernierSQL.find("T.ID = 2 OR T.ID = 1"), std::string::npos) << FDernierSQL;
}

TEST_P(ModeleDialectesMoteur, YearsBelowOneThousandAreReadAsWritten) {
  // These two rows leave NOM and MONTANT null, as the cases below filter on dates alone.
  Executer({"INSERT INTO " + FTable + " (ID, JOUR, MOMENT) VALUES (20, " + LitteralISO("0012-06-01") + ", " +
                LitteralISO("0012-06-01 10:00:00") + ")",
            "INSERT INTO " + FTable + " (ID, JOUR, MOMENT) VALUES (21, " + LitteralISO("0999-12-31") + ", " +
                LitteralISO("0999-12-31 23:00:00") + ")"});
  struct CasAn {
    const char* champ;
    TFiltreOperateurType operateur;
    const char* valeur;
    std::string condition;  // the same condition, hand-written
    std::vector<int> attendus;
  };
  // Each bound shows up a two-digit reading of the year. Were 0012 taken for 2012, the first case
  // would lose rows 20 and 21; were 0099 taken for 1999, the second would gain row 21. The MOMENT
  // bounds lie one second from a stored time, so the time of day has to be exact as well.
  const CasAn cas[] = {
      {"JOUR", opSuperieur, "01/01/0012", "JOUR > " + LitteralISO("0012-01-01"), {1, 2, 3, 4, 5, 6, 7, 8, 20, 21}},
      {"JOUR", opInferieur, "01/01/0099", "JOUR < " + LitteralISO("0099-01-01"), {20}},
      {"JOUR", opInferieurEgal, "31/12/0999", "JOUR <= " + LitteralISO("0999-12-31"), {20, 21}},
      {"JOUR", opEgal, "01/06/0012", "JOUR = " + LitteralISO("0012-06-01"), {20}},
      {"MOMENT", opInferieur, "01/06/0012 10:00:01", "MOMENT < " + LitteralISO("0012-06-01 10:00:01"), {20}},
      {"MOMENT",
       opSuperieur,
       "31/12/0999 22:59:59",
       "MOMENT > " + LitteralISO("0999-12-31 22:59:59"),
       {1, 2, 3, 4, 5, 6, 7, 8, 21}},
  };
  for (const CasAn& c : cas) {
    SCOPED_TRACE(std::string(c.champ) + " " + c.valeur);
    // The engine answers the hand-written condition first. This check separates an engine that
    // stores or compares early years differently from a filter that is written wrongly.
    const std::vector<int> oracle = IdentifiantsSQL(c.condition);
    EXPECT_EQ(oracle, c.attendus);
    FModele->zrFiltreWhere()->Vider();
    FModele->zrFiltreWhere()->AjouterEnfant(Condition(c.champ, c.operateur, {c.valeur}));
    EXPECT_EQ(Identifiants(), oracle) << FDernierSQL;
  }
}

TEST_P(ModeleDialectesMoteur, ANulCharacterInAFilterValueIsRefusedBeforeAnythingIsSent) {
  // The lengths are given explicitly because a string built from a plain literal ends at its first
  // NUL. "Dup\0ont" needs 7 to keep what follows it, and the date needs 11 for its 10 characters
  // and the NUL.
  for (const auto& [champ, valeur] :
       std::vector<std::pair<const char*, std::string>>{{"NOM", std::string("Dup\0ont", 7)},
                                                        {"NOM", std::string("\0", 1)},
                                                        {"MONTANT", std::string("10\0", 3)},
                                                        {"JOUR", std::string("15/03/2022\0", 11)}}) {
    SCOPED_TRACE(champ);
    FModele->zrFiltreWhere()->Vider();
    FModele->zrFiltreWhere()->AjouterEnfant(Condition(champ, opEgal, {valeur}));
    try {
      // The query is generated but not run, so the exception has to come from writing the SQL.
      // Reaching the next line means that the value was accepted.
      const std::string sql = FModele->SQL(true, true, nullptr, &FModele->zrChampBIList());
      ADD_FAILURE() << "a value holding a NUL character was written into " << sql;
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(std::string(e.what()), Msg(strrs_ValeurCaractereNul));
    }
  }
}

TEST_P(ModeleDialectesMoteur, ANameThatCannotBeWrittenBareIsDelimitedOrRefused) {
  // In Firebird's dialect 1 double quotes enclose strings, which leaves no way to write a name
  // that contains a blank.
  const bool isSansDelimiteur = GetParam().engine == Engine::Firebird && GetParam().dialecteFirebird == 1;
  if (!isSansDelimiteur) {
    // MariaDB by default reads double quotes as a string, so its names are delimited by backticks.
    const char quote = IsMariaDB() ? '`' : '"';
    const std::string nom = std::string(1, quote) + "MY COL" + quote;
    // The new column holds twice the ID, so the filter ">= 8" keeps IDs 4 to 8 and a filter on the
    // wrong column would give other rows.
    Executer({"ALTER TABLE " + FTable + " ADD " + nom + " INTEGER", "UPDATE " + FTable + " SET " + nom + " = ID * 2"});
  }
  TzrTable* table = FModele->zrTableList()->GetItem(0);
  auto* colonne = new TzrChamp(table, &table->zrChampList(), "MY COL", ftzrNumerique, 0);
  table->zrChampList().Add(colonne);
  FChamps["MY COL"] = colonne;
  // Added after ID, so column 0 of the result is still the ID. The name is thus written in the
  // selection as well as in the condition.
  FModele->zrChampBIList().Add(new TzrChampBI(FModele, &FModele->zrChampBIList(), colonne, nullptr));
  FModele->zrFiltreWhere()->AjouterEnfant(Condition("MY COL", opSuperieurEgal, {"8"}));
  if (isSansDelimiteur) {
    // Dialect 1 has no delimited names at all: the query is refused before anything is sent.
    try {
      const std::string sql = FModele->SQL(true, true, nullptr, &FModele->zrChampBIList());
      ADD_FAILURE() << "a name with a blank was written into " << sql;
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(std::string(e.what()), Msg(strrs_NomSansDelimiteurPossible, "MY COL"));
    }
    return;
  }
  const std::string nom = IsMariaDB() ? "`MY COL`" : "\"MY COL\"";
  const std::vector<int> oracle = IdentifiantsSQL(nom + " >= 8");
  EXPECT_EQ(oracle, (std::vector<int>{4, 5, 6, 7, 8}));
  EXPECT_EQ(Identifiants(), oracle) << FDernierSQL;
}

TEST_P(ModeleDialectesMoteur, ATableNameThatCannotBeWrittenBareIsDelimitedOrRefused) {
  const bool isSansDelimiteur = GetParam().engine == Engine::Firebird && GetParam().dialecteFirebird == 1;
  const std::string nomTable = "MY " + FTable;
  const std::string nomSQL = IsMariaDB() ? "`" + nomTable + "`" : "\"" + nomTable + "\"";
  if (!isSansDelimiteur) {
    Executer({"CREATE TABLE " + nomSQL + " (ID INTEGER)", "INSERT INTO " + nomSQL + " VALUES (3)",
              "INSERT INTO " + nomSQL + " VALUES (4)"});
  }
  // A second model on the same connection keeps the table with the blank apart from the one that
  // SetUp prepared.
  auto* modele = new TzrModele(FConnexion, &FConnexion->zrModeleList(), "Blancs");
  FConnexion->zrModeleList().Add(modele);
  auto* table = new TzrTable(modele, modele->zrTableList(), nomTable);
  table->SetAlias("M");
  modele->zrTableList()->Add(table);
  auto* id = new TzrChamp(table, &table->zrChampList(), "ID", ftzrNumerique, 0);
  table->zrChampList().Add(id);
  modele->zrChampBIList().Add(new TzrChampBI(modele, &modele->zrChampBIList(), id, nullptr));
  std::vector<int> ids;
  try {
    const std::string sql = modele->SQL(true, true, nullptr, &modele->zrChampBIList());
    if (isSansDelimiteur) {
      // Recording a failure does not throw, so the test goes on to the last check, where the empty
      // list fails too.
      ADD_FAILURE() << "a table name with a blank was written into " << sql;
    } else {
      auto lignes = FConnexion->zrConnectionSource()->Session().Query(sql);
      while (lignes->Next()) ids.push_back(static_cast<int>(lignes->GetInteger(0)));
      // The result is released first, since an open cursor can keep the table in use and block the
      // DROP.
      lignes.reset();
      // Dropped here because TearDown removes FTable only.
      Executer({"DROP TABLE " + nomSQL});
    }
  } catch (const ExceptionDetail& e) {
    // The one handler serves both outcomes: without delimiters the exception is the expected
    // result and ends the test, otherwise it is a failure reported with its detail.
    if (isSansDelimiteur) {
      EXPECT_EQ(std::string(e.what()), Msg(strrs_NomSansDelimiteurPossible, nomTable));
      return;
    }
    ADD_FAILURE() << e.what() << "\n" << e.Detail();
  }
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{3, 4}));
}

// Firebird appears once for each dialect, and three engines are reached both directly and through
// ODBC. The name becomes the suffix of the test's name, so it must be unique and made of letters,
// digits or underscores.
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

// A dialect whose date order the server has no setting for (year, day, month): whatever the
// server's own DateStyle, the rows are those of the hand-written condition.
class ModeleOrdreDateServeur : public ModeleDialectesMoteur {
 protected:
  // The variable is read before the base class does anything, so TearDown knows its former state
  // even if the preparation fails.
  void SetUp() override {
    const char* ancien = std::getenv("PGDATESTYLE");
    // Copied into a string because a later setenv may invalidate the pointer that getenv returned.
    FAncienStyle = ancien ? std::optional<std::string>(ancien) : std::nullopt;
    ModeleDialectesMoteur::SetUp();
  }
  // The base class goes first, as it still opens a session to drop the table. An empty optional
  // means that the variable did not exist, so it is removed again and not set to an empty text.
  void TearDown() override {
    ModeleDialectesMoteur::TearDown();
    if (FAncienStyle) setenv("PGDATESTYLE", FAncienStyle->c_str(), 1);
    else unsetenv("PGDATESTYLE");
  }
  std::optional<std::string> FAncienStyle;
};

TEST_P(ModeleOrdreDateServeur, EveryDateStyleReadsTheLiteralsOfAYearDayMonthDialect) {
  // In this order 5 March 2022 is written year, day 05, month 03, which a server expecting year,
  // month, day would take for 3 May. The literal therefore has to state its own order.
  FConnexion->SyntaxeSQL().FormatDate = "YDM";
  for (const char* style :
       {"ISO, DMY", "ISO, MDY", "ISO, YMD", "SQL, DMY", "SQL, MDY", "Postgres, DMY", "Postgres, MDY", "German, DMY"}) {
    SCOPED_TRACE(style);
    // The client library passes the style to every new session.
    setenv("PGDATESTYLE", style, 1);
    // The style is fixed when a session opens, so the old one must be closed; the next call to
    // Session opens another under the new style.
    FConnexion->FermerConnexion();
    {
      // The server's order is the one asked for (a driver may change the output style only).
      auto lignes = FConnexion->zrConnectionSource()->Session().Query("SHOW DateStyle");
      ASSERT_TRUE(lignes->Next());
      const std::string lu(lignes->GetText(0));
      // Compares from the comma onwards: "ISO, DMY" and "SQL, DMY" both give ", DMY".
      EXPECT_EQ(lu.substr(lu.find(',')), std::string(style).substr(std::string(style).find(',')));
    }
    for (const Cas& cas : TableDesCas()) {
      // The text and number cases do not depend on the date style, so they are passed over.
      if (std::string(cas.champ) != "JOUR" && std::string(cas.champ) != "MOMENT") continue;
      SCOPED_TRACE(cas.titre);
      FModele->zrFiltreWhere()->Vider();
      FModele->zrFiltreWhere()->AjouterEnfant(Condition(cas.champ, cas.operateur, cas.valeurs));
      EXPECT_EQ(Identifiants(), cas.attendus) << FDernierSQL;
    }
    // The range is strict at both ends: it leaves out row 2 on 5 March and row 7 on 2 April. With
    // day and month exchanged it would run from 3 May to 4 February and keep nothing.
    const std::vector<int> oracle =
        IdentifiantsSQL("JOUR > " + LitteralISO("2022-03-05") + " AND JOUR < " + LitteralISO("2022-04-02"));
    EXPECT_EQ(oracle, (std::vector<int>{1, 5, 6}));
    FModele->zrFiltreWhere()->Vider();
    // Both bounds have to hold together, so the group's operator is set explicitly.
    FModele->zrFiltreWhere()->SetOperateurLogique(opEt);
    FModele->zrFiltreWhere()->AjouterEnfant(Condition("JOUR", opSuperieur, {"05/03/2022"}));
    FModele->zrFiltreWhere()->AjouterEnfant(Condition("JOUR", opInferieur, {"02/04/2022"}));
    EXPECT_EQ(Identifiants(), oracle) << FDernierSQL;
  }
}

// PGDATESTYLE is read by PostgreSQL's client library, so only the two ways of reaching that server
// take part.
INSTANTIATE_TEST_SUITE_P(Serveurs, ModeleOrdreDateServeur,
                         ::testing::Values(Moteur{"PostgreSQL", Engine::PostgreSQL, "PostgreSQL", "", 0,
                                                  "VANTELO_TEST_PG", "TIMESTAMP"},
                                           Moteur{"OdbcPostgreSQL", Engine::ODBC, "ODBC", "PostgreSQL Unicode", 0,
                                                  "VANTELO_TEST_PG", "TIMESTAMP"}),
                         [](const ::testing::TestParamInfo<Moteur>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vantelo

#include "model/objects/Jointure.h"
#include "model/tests/support/ModeleSQLFixture.h"

namespace vantelo {
namespace {

TEST(JointureTotale, AnEngineWithoutOneGetsAClearErrorBeforeAnythingIsSent) {
  testing::ModeleSQLFixture f("MySQL");
  // MySQL and MariaDB have no FULL OUTER JOIN. The generator has to refuse it and name both
  // tables, because this test runs no query that could make the server complain.
  f.Joindre(f.aId, f.bAid, tjTotale);
  f.ChampSur(f.aNom);
  f.ChampSur(f.bQte);
  try {
    f.modele->SQL(true, true, nullptr, &f.modele->zrChampBIList());
    ADD_FAILURE() << "a full outer join was written for MariaDB";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_JointureTotaleNonSupportee, "A", "B"));
  }
  // The same join under PostgreSQL is written out, which shows that the refusal depends on the
  // dialect and not on the join.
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
  // Declared after the folder, so the session is closed before the folder is removed.
  auto session = backends::OpenSession(spec);
  session->Execute("CREATE TABLE A (ID INTEGER, \"ORDER\" INTEGER)");
  // The two values differ, so reading 7 proves that the ORDER column was read and not ID.
  session->Execute("INSERT INTO A VALUES (1, 7)");
  // The fixture supplies the model and the SQLite dialect; its query is run below in the session
  // opened above, whose table A has the same name as the fixture's.
  testing::ModeleSQLFixture f("SQLite");
  // ORDER is a reserved word in SQLite, so the query below would be a syntax error if the column
  // name were written bare.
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
