// The ETL object over a project whose source is a SQLite file and whose warehouse is the built-in
// Firebird file: Execute early and late bound, checked through a session of the test's own on
// the warehouse and through the run's logs.

#include "automation/generated/VanteloAutomation.h"
#include "automation/generated/VanteloServer.h"
#include "automation/classes/ModelClasses.h"

#include <thread>

#include "connectivity/Connection.h"
#include "connectivity/Entrepot.h"
#include "connectivity/ParametresDefaut.h"
#include "connectivity/SyntaxeSQL.h"
#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "connectivity/tests/support/BaseMoteur.h"
#include "core/Messages.h"
#include "intake/IntakeWin.h"
#include "intake/tests/IntakeFixture.h"
#include "model/objects/Table.h"

namespace vantelo {
namespace {

namespace va = automation;
namespace classes = automation::vantelo_classes;
using backends::Engine;

// Runs the ETL object's Execute against real databases: SetUp fills a SQLite source, initialises
// the Firebird warehouse and creates the object through its registered creator. Modele builds
// engine models over the SRC table, Objet wraps them for the automation interface, and Early or
// Late makes the call. Results are then read through separate sessions opened from dwSpec, so a
// test checks what reached the warehouse file and not what the engine's own connection reports.
// The wrappers have to be released before the connections and the base fixture go, which fixes the
// order in TearDown.
class ETLTest : public testing::IntakeFixture {
 protected:
  void SetUp() override {
    IntakeFixture::SetUp();
    testing::VerrousFirebirdPrives();
    // Set before the warehouse is initialised below, because dwSpec looks for its file in this
    // same folder.
    setenv("VANTELO_DATA_DIR", donnees.Path().c_str(), 1);
    {
      // The inner block ends the session before the engine opens the same SQLite file. The rows
      // are (1, 'N1') to (30, 'N30').
      backends::ConnectionSpec spec;
      spec.engine = Engine::SQLite;
      spec.database = (donnees.Path() / "source.db").string();
      auto session = backends::OpenSession(spec);
      session->Execute("CREATE TABLE SRC (ID INTEGER, NOM VARCHAR(40))");
      for (int i = 1; i <= kLignes; ++i)
        session->Execute("INSERT INTO SRC VALUES (" + std::to_string(i) + ", 'N" + std::to_string(i) + "')");
    }
    compta->SetCoucheDBExpress("SQLite");
    TSyntaxeSQL syntaxe;
    SyntaxeSQLParDefaut("SQLite", "", false, syntaxe);
    compta->SetSyntaxeSQL(syntaxe);
    testing::ConnecterBaseDeTest(*compta, Engine::SQLite, nullptr, donnees.Path(), "source");
    dw->InitialiserDW();
    dw->ReInitialiserConnection(true, true);
    projet->SetIsUnicode(true);
    dwSpec.engine = Engine::Firebird;
    dwSpec.database = (donnees.Path() / (std::string(kNomDatawarehouse) + kExtensionBaseIntegree)).string();
    dwSpec.user = "SYSDBA";
    dwSpec.password = MotDePasseMoteurParDefaut();

    va::Creator creer = va::FindCreator(classes::kETLClass);
    ASSERT_NE(creer, nullptr) << "a client creates the ETL object";
    objet = creer();
    // A borrowed pointer: objet holds the reference, so etl is usable only until TearDown resets
    // objet.
    etl = static_cast<IETL*>(objet->FacePointer());
  }
  void TearDown() override {
    // Wrappers go while the engine models they refer to still exist; the base TearDown comes
    // after.
    objet.Reset();
    modeles.clear();
    dw->FermerConnexion();
    compta->FermerConnexion();
    IntakeFixture::TearDown();
    unsetenv("VANTELO_DATA_DIR");
  }

  TzrModele* Modele(const std::string& aNom, TFrequenceMAJType aFrequence = fQuotidienne, bool aIsChargement = true) {
    // The constructor only names the list as owner; the Add that follows puts the model in it.
    // Creation order therefore gives the index: the second model made in a test is GetItem(1).
    auto* modele = new TzrModele(compta, &ModeleListDe(*compta), aNom);
    ModeleListDe(*compta).Add(modele);
    auto* t = new TzrTable(modele, modele->zrTableList(), "SRC");
    t->SetAlias("S");
    modele->zrTableList()->Add(t);
    for (auto [nom, type, taille] :
         std::vector<std::tuple<const char*, TChampType, int>>{{"ID", ftzrNumerique, 0}, {"NOM", ftzrTexte, 40}}) {
      auto* colonne = new TzrChamp(t, &t->zrChampList(), nom, type, taille);
      t->zrChampList().Add(colonne);
      // Each source column gets a field in the model as well, so ID and NOM are both part of what
      // is loaded.
      modele->zrChampBIList().Add(new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr));
    }
    modele->SetFrequenceMAJ(aFrequence);
    modele->SetIsChargement(aIsChargement);
    return modele;
  }
  // A Model object over an engine model, as the library hands one out.
  IModel* Objet(TzrModele* aModele) {
    // The Ref is kept in modeles so that the raw pointer returned stays valid until TearDown;
    // callers must not release it.
    modeles.push_back(classes::ModelObject(aModele));
    return static_cast<IModel*>(modeles.back()->FacePointer());
  }

 public:
  // Execute early bound: the result code and the answer.
  std::pair<HRESULT, bool> Early(IModel* aModele) {
    // Starts as True so that a False answer can only come from Execute having written it.
    VARIANT_BOOL valeur = VARIANT_TRUE;
    const HRESULT code = etl->lpVtbl->Execute(etl, aModele, &valeur);
    return {code, valeur != 0};
  }
  // Execute late bound, by name through IDispatch.
  std::pair<HRESULT, bool> Late(IModel* aModele) {
    // Spelled in lower case on purpose: the lookup must find Execute whatever the case, and give
    // 201.
    OLECHAR nom[] = {'e', 'x', 'e', 'c', 'u', 't', 'e', 0};
    OLECHAR* noms[] = {nom};
    DISPID dispid = 0;
    EXPECT_EQ(etl->lpVtbl->GetIDsOfNames(etl, &GUID_NULL, noms, 1, 0, &dispid), S_OK);
    EXPECT_EQ(dispid, 201);
    VARIANT argument;
    VtaVariantInit(&argument);
    argument.vt = VT_DISPATCH;
    // The argument borrows the caller's pointer without adding a reference, which is why it is not
    // cleared after the call.
    argument.pdispVal = reinterpret_cast<IDispatch*>(aModele);
    DISPPARAMS parametres{&argument, nullptr, 1, 0};
    VARIANT resultat;
    VtaVariantInit(&resultat);
    const HRESULT code =
        etl->lpVtbl->Invoke(etl, dispid, &GUID_NULL, 0, DISPATCH_METHOD, &parametres, &resultat, nullptr, nullptr);
    // Read before the clear resets the variant. A result that is not a VT_BOOL counts as False.
    const bool valeur = resultat.vt == VT_BOOL && resultat.boolVal != 0;
    VtaVariantClear(&resultat);
    return {code, valeur};
  }

 protected:
  std::int64_t Lignes(TzrModele* aModele) {
    auto session = backends::OpenSession(dwSpec);
    try {
      auto lignes = session->Query("SELECT COUNT(*) FROM " + aModele->NomTableSQL(false));
      lignes->Next();
      return lignes->GetInteger(0);
    } catch (const std::exception&) {
      // A missing table gives -1, which keeps it distinct from a table that exists with 0 rows.
      return -1;
    }
  }
  void Vider(TzrModele* aModele) {
    auto session = backends::OpenSession(dwSpec);
    try {
      // On a first pass there is no table yet, so the failure of the drop is ignored.
      session->Execute("DROP TABLE " + aModele->NomTableSQL(false));
    } catch (const std::exception&) {}
  }

  static constexpr int kLignes = 30;
  testing::TempDir donnees;
  backends::ConnectionSpec dwSpec;
  va::Ref objet;
  IETL* etl = nullptr;
  std::vector<va::Ref> modeles;
};

TEST_F(ETLTest, ExecuteLoadsOneModelEarlyAndLateBoundEachTimeAfresh) {
  // Manual: loaded because it is named.
  TzrModele* manuel = Modele("Manuel", fManuelle);
  Modele("Autre");
  // Taking &ETLTest::Early from a test body, which belongs to a derived class, compiles only
  // because Early and Late are public.
  for (auto appel : {&ETLTest::Early, &ETLTest::Late, &ETLTest::Early}) {
    // Dropping the table first means the 30 rows counted below were loaded by this very call, not
    // left by the previous one.
    Vider(manuel);
    const auto [code, valeur] = (this->*appel)(Objet(manuel));
    EXPECT_EQ(code, S_OK);
    EXPECT_TRUE(valeur);
    EXPECT_EQ(Lignes(manuel), kLignes);
    // Only that model; the forced flag given back.
    EXPECT_EQ(Lignes(ModeleListDe(*compta).GetItem(1)), -1);
    EXPECT_FALSE(manuel->IsForcerETL);
    EXPECT_FALSE(TfIntakeWin::ClassIsRunEnCours());
  }
}

TEST_F(ETLTest, AnswersFalseForWhatCannotLoad) {
  // A warehouse model whose source model is gone, and is not loaded either.
  TzrModeleDW* entrepot = EnDW("Entrepot", {nullptr});
  // Marked for loading so that the False answer comes from the missing source: a model without the
  // mark, like Liste below, answers True.
  entrepot->SetIsChargement(true);
  EXPECT_EQ(Early(Objet(entrepot)), std::make_pair(S_OK, false));
  EXPECT_NE(Lire("LogErreur.txt").find(Msg(strrs_ModeleSourceTableIntrouvable, "Compta/Absent")), std::string::npos);
  // Null: False, nothing run.
  EXPECT_EQ(Early(nullptr), std::make_pair(S_OK, false));
  // A model that is not loaded into the warehouse: nothing to do, and that is no failure.
  EXPECT_EQ(Early(Objet(Modele("Liste", fQuotidienne, false))), std::make_pair(S_OK, true));
  // The warehouse cannot be opened.
  TzrModele* modele = Modele("A");
  dw->FermerConnexion();
  // The folder "absent" does not exist, so no database can be opened there. This case stays last
  // because dw is unusable afterwards.
  dw->SetParametreCommaText("Database=" + (donnees.Path() / "absent" / "entrepot.zrd").string());
  EXPECT_EQ(Early(Objet(modele)), std::make_pair(S_OK, false));
  EXPECT_NE(Lire("LogErreur.txt").find(Msg(strrs_ProblemeConnexionDatawarehouse)), std::string::npos);
}

TEST_F(ETLTest, ObjectsThatAreNoModelAreRefused) {
  TzrModele* modele = Modele("A");
  // Another kind of object of the library.
  EXPECT_EQ(Early(reinterpret_cast<IModel*>(etl)).first, E_INVALIDARG);
  // A model freed since.
  IModel* libere = Objet(modele);
  // Taken out of the list before it is freed, so the list keeps no pointer to it; the wrapper in
  // modeles outlives the model, which is the state under test.
  ModeleListDe(*compta).Remove(modele);
  modele->Liberer();
  EXPECT_EQ(Early(libere).first, RPC_E_DISCONNECTED);
}

TEST_F(ETLTest, ACallDuringARunIsRefusedAndLogged) {
  TzrModele* modele = Modele("A");
  TzrModele* autre = Modele("B");
  // A run in this process whose loader calls Execute from inside the run.
  struct Chargeur : IChargeurIntake {
    ETLTest& f;
    IModel* objet;
    // Starts with values the call must not give, so the (S_OK, False) expected at the end also
    // proves that the loader was reached.
    std::pair<HRESULT, bool> reponse{E_FAIL, true};
    Chargeur(ETLTest& aF, IModel* aObjet) : f(aF), objet(aObjet) {}
    bool ChargerModeleDW(TfIntakeWin&, TzrModele&) override {
      reponse = f.Early(objet);
      // Reporting failure makes the outer run fail too, hence the EXPECT_FALSE on ExecuterETL.
      return false;
    }
    bool ExporterModeleConsoCSV(TfIntakeWin&, TzrModeleConso&) override { return false; }
    bool ExporterModeleExcelCSV(TfIntakeWin&, TzrModeleExcel&) override { return false; }
    bool ExporterModeleTexteCSV(TfIntakeWin&, TzrModeleTexte&) override { return false; }
    bool ExporterModeleCSV(TfIntakeWin&, TzrModele&) override { return false; }
    void AnnulerTransaction(TfIntakeWin&) override {}
  } chargeur(*this, Objet(autre));
  run.SetChargeur(&chargeur);
  run.AjouterModele(projet.get(), run.tvModele, modele, false);
  run.Initialiser(projet.get());
  EXPECT_FALSE(run.ExecuterETL());
  EXPECT_EQ(chargeur.reponse, std::make_pair(S_OK, false));
  EXPECT_NE(Lire("LogErreur.txt").find(Msg(strrs_ExecuteETLEnCours, autre->NomArbre())), std::string::npos);
  // -1 and not 0: the refused call did not even create the table of B.
  EXPECT_EQ(Lignes(autre), -1);
}

}  // namespace
}  // namespace vantelo
