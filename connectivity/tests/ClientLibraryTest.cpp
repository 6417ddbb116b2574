// Client libraries as the drivers load them: one that does not load gives a clear error naming
// it, on a direct connect and on a threaded query open, and the same connection works again once
// the setting points back at the usual library; a session kept until the process exits does not
// outlive the client library's own shutdown.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "connectivity/Connection.h"
#include "connectivity/drivers/NativeDriver.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/Editeur.h"
#include "core/Messages.h"
#include "core/Registry.h"

namespace vantelo::testing {
namespace {

constexpr const char* kAbsente = "/nonexistent/libclient-vantelo.so";

// Points the engine's client library setting at a file that does not exist, for one scope.
class ScopedBibliotheque {
 public:
  explicit ScopedBibliotheque(backends::Engine aEngine)
      : FValeur("BibliothequeClient" + std::string(backends::EngineName(aEngine))) {
    Registry registre(HKEY_CURRENT_USER);
    registre.OpenKey(CleRegistreParametre(), true);
    registre.WriteString(FValeur, kAbsente);
  }
  ~ScopedBibliotheque() {
    Registry registre(HKEY_CURRENT_USER);
    if (registre.OpenKey(CleRegistreParametre(), false)) registre.DeleteValue(FValeur);
  }

 private:
  std::string FValeur;
};

TEST(BibliothequeClient, MissingLibraryFailsClearlyThroughTheDrivers) {
  struct Cas {
    const char* couche;
    backends::Engine engine;
    const char* base;
  } cas[] = {
      {"SQLite", backends::Engine::SQLite, "ventes.db"},
      {"Firebird", backends::Engine::Firebird, "ventes.fdb"},
      {"Interbase", backends::Engine::Firebird, "ventes.gdb"},
      {"PostgreSQL", backends::Engine::PostgreSQL, "ventes"},
      {"MySQL", backends::Engine::MySQL, "ventes"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.couche);
    TestProjet projet;
    TzrConnexion* connexion = projet.Ajouter("Source", c.couche);
    connexion->SetParametreCommaText(
        StringList({"Database=" + (projet.Dossier.Path() / c.base).string(), "HostName=127.0.0.1", "User_name=sysdba"})
            .CommaText());
    TzrConnection* pilote = connexion->zrConnectionSource();
    ASSERT_NE(pilote, nullptr);
    {
      ScopedBibliotheque absente(c.engine);
      EXPECT_EQ(BibliothequeClient(c.engine), kAbsente);
      try {
        pilote->Open();
        ADD_FAILURE() << "connected without its client library";
      } catch (const ExceptionDetail& e) {
        EXPECT_EQ(e.Message(), Msg(strrs_BibliothequeClientIntrouvable, kAbsente));
        EXPECT_NE(e.Detail().find(kAbsente), std::string::npos) << e.Detail();
      }
      EXPECT_FALSE(pilote->IsConnected());

      // A query opened on a worker thread reports it with the loader's reason as detail.
      auto query = pilote->CreerQuery();
      query->SetSQL("SELECT 1");
      try {
        TzrQuery::ClassOpenQuery(query->DataSet(), true, false, 0);
        ADD_FAILURE() << "opened without its client library";
      } catch (const ExceptionDetail& e) {
        EXPECT_EQ(e.Message(), Msg(strrs_ImpOuvrirRequete));
        EXPECT_NE(e.Detail().find(kAbsente), std::string::npos) << e.Detail();
      }
      EXPECT_FALSE(query->DataSet().Active());
    }
    EXPECT_EQ(BibliothequeClient(c.engine), "");
  }
}

TEST(BibliothequeClient, TheUsualLibraryServesAgainOnceTheSettingIsGone) {
  TestProjet projet;
  TzrConnexion* connexion = projet.Ajouter("Source", "SQLite");
  // A source connection opens an existing database only.
  backends::ConnectionSpec base;
  base.engine = backends::Engine::SQLite;
  base.database = (projet.Dossier.Path() / "v.db").string();
  backends::OpenSession(base);
  connexion->SetParametreCommaText(StringList({"Database=" + base.database}).CommaText());
  {
    ScopedBibliotheque absente(backends::Engine::SQLite);
    EXPECT_THROW(connexion->zrConnectionSource()->Open(), ExceptionDetail);
  }
  auto query = connexion->zrConnectionSource()->CreerQuery();
  query->SetSQL("SELECT 41 + 1");
  ASSERT_TRUE(TzrQuery::ClassOpenQuery(query->DataSet(), true, false, 0));
  EXPECT_EQ(query->DataSet().Value(0).AsInteger(), 42);
}

TEST(BibliothequeClientDeathTest, FirebirdSessionHeldUntilExitLetsTheProcessEnd) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TempDir dossier;
  backends::ConnectionSpec spec;
  spec.engine = backends::Engine::Firebird;
  spec.database = (dossier.Path() / "fin.fdb").string();
  spec.user = "SYSDBA";
  EXPECT_EXIT(
      {
        // Made before the client loads, so destroyed after the client's exit handlers.
        static std::unique_ptr<backends::Session> session;
        session = backends::CreateFirebirdDatabase(spec);
        session->Execute("CREATE TABLE T (A INTEGER)");
        session->StartTransaction();
        session->Execute("INSERT INTO T VALUES (1)");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vantelo::testing
