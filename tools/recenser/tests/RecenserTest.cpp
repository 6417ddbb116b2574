// The registration utility against the real registration program and library: the program run
// from a folder of its own (blanks, quotes, "$" and ";" in its path) into temporary settings
// hives, the keys read back through the automation runtime and the settings store.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "automation/AutomationRuntime.h"
#include "automation/generated/VanteloAutomation.h"
#include "core/Constants.h"
#include "core/Messages.h"
#include "core/Processus.h"
#include "core/ProjetRegistre.h"
#include "core/Registry.h"
#include "core/tests/SettingsSandbox.h"
#include "core/tests/support/TestSupport.h"
#include "tools/recenser/Recensement.h"

namespace vantelo {
namespace {

namespace fs = std::filesystem;

std::string Texte(const CLSID& aClsid) {
  char texte[39];
  VtaGuidToText(&aClsid, texte);
  return texte;
}

struct Issue {
  int code = -1;
  std::string sortie;
};

class RecenserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VANTELO_JOURNAL_DIR", racine.Path().c_str(), 1);
    setenv("VANTELO_FENETRES", "off", 1);
    unsetenv("VANTELO_REGISTRATION_MODE");
    fs::create_directories(dossier);
    // The programs speak the test's language.
    ClassOuvrirRegistreParametre(false, true, HKEY_CURRENT_USER)->WriteInteger("Langue", LangueActive());
    fs::copy_file(VANTELO_RECENSER, programme);
    fs::create_symlink(VANTELO_REGSVR, dossier / "vantelo-regsvr");
    fs::create_symlink(VANTELO_SDK, dossier / "libVanteloSDK.so");
  }
  void TearDown() override {
    for (const char* variable : {"VANTELO_JOURNAL_DIR", "VANTELO_FENETRES", "VANTELO_REGISTRATION_MODE"})
      unsetenv(variable);
  }

  Issue Lancer(const std::vector<std::string>& aParametres) {
    ProcessOptions options;
    options.arguments = {programme.string()};
    options.arguments.insert(options.arguments.end(), aParametres.begin(), aParametres.end());
    options.searchPath = false;
    options.captureOutput = true;
    options.captureErrors = true;
    options.timeoutMs = 120000;
    ProcessResult resultat = RunProcess(options);
    // The leak checker of a sanitized build sometimes crashes while it stops the threads of a
    // process ending (its tracer, not a leak found): that run says nothing of the program.
    if (resultat.output.find("Tracer caught signal") != std::string::npos) resultat = RunProcess(options);
    EXPECT_TRUE(resultat.started) << resultat.error;
    return {resultat.exitCode, resultat.output};
  }
  // The library a class is registered to in a hive; "" when it is not.
  static std::string Serveur(RootKey aRacine, const CLSID& aClsid = CLSID_ApplicationData) {
    Registry registre(aRacine);
    if (!registre.OpenKeyReadOnly("Software\\Classes\\CLSID\\" + Texte(aClsid) + "\\InprocServer32")) return "";
    return registre.ReadString("");
  }
  // What the runtime finds for the ProgID.
  static HRESULT Resolu() {
    CLSID clsid{};
    const HRESULT resultat = VtaCLSIDFromProgID("Vantelo.ApplicationData", &clsid);
    if (resultat == S_OK) {
      EXPECT_TRUE(VtaIsEqualGUID(&clsid, &CLSID_ApplicationData));
    }
    return resultat;
  }
  // A stand-in registration program: a shell script.
  void Remplacer(const std::string& aScript) {
    const fs::path regsvr = dossier / "vantelo-regsvr";
    fs::remove(regsvr);
    std::ofstream(regsvr) << "#!/bin/sh\n" << aScript << "\n";
    fs::permissions(regsvr, fs::perms::owner_all);
  }

  testing::ScopedSettingsFolders hives;
  testing::TempDir racine;
  const fs::path dossier = racine.Path() / "Mes programmes 'v1' \"x\" $HOME;ls";
  const fs::path programme = dossier / "Recenser";
};

TEST_F(RecenserTest, RegistersAndUnregistersSilentlyInEitherHive) {
  const std::string bibliotheque = (dossier / "libVanteloSDK.so").string();
  struct Cas {
    const char* mode;  // VANTELO_REGISTRATION_MODE, or nullptr
    std::vector<std::string> parametres;
    RootKey hive;
    bool inscrit;
  };
  // Without a mode asked for, the user's hive, the machine's for root.
  const RootKey defaut = ::geteuid() == 0 ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  const std::vector<Cas> cas = {
      {nullptr, {"/RECENSER"}, defaut, true},
      {nullptr, {"/DeRecenser", "/recenser"}, defaut, false},
      {"machine", {"/recenser", "ignored"}, HKEY_LOCAL_MACHINE, true},
      {"machine", {"/derecenser"}, HKEY_LOCAL_MACHINE, false},
      {"user", {"/Recenser"}, HKEY_CURRENT_USER, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.parametres));
    if (c.mode)
      setenv("VANTELO_REGISTRATION_MODE", c.mode, 1);
    else
      unsetenv("VANTELO_REGISTRATION_MODE");
    const Issue issue = Lancer(c.parametres);
    EXPECT_EQ(issue.code, 0) << issue.sortie;
    EXPECT_EQ(issue.sortie, "") << "a silent run says nothing when it succeeds";
    // The path as the program gave it, blanks and quotes included.
    EXPECT_EQ(Serveur(c.hive), c.inscrit ? bibliotheque : "");
    EXPECT_EQ(Serveur(c.hive == HKEY_CURRENT_USER ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER), "");
    EXPECT_EQ(Resolu(), c.inscrit ? S_OK : CO_E_CLASSSTRING);
  }
}

TEST_F(RecenserTest, BothLibrariesInOrderThenTheLibraryFolder) {
  setenv("VANTELO_REGISTRATION_MODE", "user", 1);
  fs::create_symlink(VANTELO_SDK, dossier / "libVanteloSDKs.so");
  EXPECT_EQ(Lancer({"/recenser"}).code, 0);
  // The second is registered last: its path stands.
  EXPECT_EQ(Serveur(HKEY_CURRENT_USER), (dossier / "libVanteloSDKs.so").string());
  EXPECT_EQ(Lancer({"/derecenser"}).code, 0);
  EXPECT_EQ(Serveur(HKEY_CURRENT_USER), "");

  // Installed: the program in bin/, the libraries in lib/ beside it.
  const fs::path bin = racine.Path() / "prefix" / "bin";
  const fs::path lib = racine.Path() / "prefix" / "lib";
  fs::create_directories(bin);
  fs::create_directories(lib);
  fs::copy_file(programme, bin / "Recenser");
  fs::create_symlink(VANTELO_REGSVR, bin / "vantelo-regsvr");
  fs::create_symlink(VANTELO_SDK, lib / "libVanteloSDK.so");
  ProcessOptions options;
  options.arguments = {(bin / "Recenser").string(), "/recenser"};
  options.captureOutput = options.captureErrors = true;
  EXPECT_EQ(RunProcess(options).exitCode, 0);
  EXPECT_EQ(Serveur(HKEY_CURRENT_USER), (lib / "libVanteloSDK.so").string());
}

TEST_F(RecenserTest, TheRegistrationProgramGetsAnArgumentVector) {
  const fs::path arguments = racine.Path() / "arguments.txt";
  Remplacer("for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + arguments.string() + "'");
  const std::string bibliotheque = (dossier / "libVanteloSDK.so").string();
  struct Cas {
    std::vector<std::string> parametres;
    std::string attendu;
  };
  for (const Cas& c : std::vector<Cas>{{{"/recenser"}, "-s\n" + bibliotheque + "\n"},
                                        {{"/derecenser"}, "-u\n-s\n" + bibliotheque + "\n"}}) {
    EXPECT_EQ(Lancer(c.parametres).code, 0);
    std::ifstream flux(arguments);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(flux), {}), c.attendu);
  }
}

TEST_F(RecenserTest, FailuresGiveStatusOneWithTheirMessage) {
  const std::string bibliotheque = (dossier / "libVanteloSDK.so").string();
  struct Cas {
    const char* nom;
    std::function<void()> preparer;
    std::vector<std::string> parametres;
    int code;
    std::string texte;
  };
  const std::vector<Cas> cas = {
      {"unknown parameter", [] {}, {"/installer"}, 2, Msg(strrs_RecenserParametreInconnu, "/installer")},
      {"no display for the window", [] {}, {}, 1, Msg(strrs_RecenserSansFenetre)},
      {"a library that does not load",
       [&] {
         fs::remove(dossier / "libVanteloSDK.so");
         std::ofstream(dossier / "libVanteloSDK.so") << "not a library";
       },
       {"/recenser"}, 1, Msg(strrs_RecenserEchec, bibliotheque, Msg(strrs_RecenserCodeSortie, 3))},
      {"the registration program killed", [&] { Remplacer("kill -KILL $$"); }, {"/derecenser"}, 1,
       Msg(strrs_DerecenserEchec, bibliotheque, Msg(strrs_RecenserSignal))},
      {"the registration program missing", [&] { fs::remove(dossier / "vantelo-regsvr"); }, {"/recenser"}, 1,
       "vantelo-regsvr"},
      {"no library", [&] { fs::remove(dossier / "libVanteloSDK.so"); }, {"/recenser"}, 1,
       Msg(strrs_RecenserAucunFichier, dossier.string())},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    c.preparer();
    const Issue issue = Lancer(c.parametres);
    EXPECT_EQ(issue.code, c.code) << issue.sortie;
    EXPECT_NE(issue.sortie.find(c.texte), std::string::npos) << issue.sortie;
  }
}

// The window's buttons, in this process: the version through the runtime's creation by class.
TEST_F(RecenserTest, VersionShowsAnErrorUntilRegisteredThenTheLibrarysText) {
  testing::ScopedScriptedUI ui;
  TfRecensement fenetre;
  fenetre.DossierProgramme = dossier;
  fenetre.ProgrammeRecensement = VANTELO_REGSVR;
  EXPECT_EQ(fenetre.Bibliotheques(), (std::vector<fs::path>{dossier / "libVanteloSDK.so"}));

  const std::string erreur = fenetre.bitVersionClick();
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].type, mtError);
  EXPECT_NE(erreur.find(Texte(CLSID_ApplicationData)), std::string::npos) << erreur;

  // The window stays usable: register, then ask again.
  EXPECT_TRUE(fenetre.Recenser(false));
  const std::string version = fenetre.bitVersionClick();
  ASSERT_EQ(ui->dialogues.size(), 2u);
  EXPECT_EQ(ui->dialogues[1].type, mtInformation);
  EXPECT_EQ(ui->dialogues[1].message, version);
  EXPECT_EQ(version.rfind(VANTELO_VERSION, 0), 0u) << version;

  // A failing registration is shown in the window.
  fenetre.ProgrammeRecensement = (racine.Path() / "absent").string();
  EXPECT_FALSE(fenetre.Derecenser(false));
  ASSERT_EQ(ui->dialogues.size(), 3u);
  EXPECT_NE(ui->dialogues[2].message.find(Msg(strrs_DerecenserEchec, (dossier / "libVanteloSDK.so").string(), "")),
            std::string::npos);
}

}  // namespace
}  // namespace vantelo
