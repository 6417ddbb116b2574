/*
 * Checks what is derived from the product type and the publisher: names, colours, settings keys
 * and permissions. Both are shared by the whole program. A test sets the product with
 * SetProduitType, then calls functions that read it, such as IsProduitData or
 * CleRegistreConnexion; others, such as NomProduit, take the product as an argument. Tables of
 * expected values do most of the work, and the last test reads the product type from several
 * threads while it changes.
 */
#include "core/Editeur.h"
#include "core/Systeme.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/Messages.h"
#include "core/tests/SettingsSandbox.h"

namespace vantelo {
namespace {

using testing::ScopedProduitType;
using testing::ScopedSettingsFolders;

// Members are destroyed in reverse order, so the product type helper ends before the settings
// folders do.
class EditeurTest : public ::testing::Test {
 protected:
  ScopedSettingsFolders folders;
  ScopedProduitType produit{pAucun};
};

// One row per product type: everything derived from it.
struct ProduitCase {
  TProduitType produit;
  const char* port;
  const char* typeConnexion;
  const char* nom;  // with tExcel
  TColor couleur;
  // Expected answers of IsProduitData, IsProduitMessenger and IsProduitReport, in that order.
  bool data, messenger, report;
  // Expected from both NomCourtBarreOutil and NomBarreCommande.
  const char* barreOutil;
};

// A colour that no row expects, so a product for which CouleurProduit returned the caller's
// default would fail the test. Even pAucun has a colour of its own, black.
constexpr TColor kDefaut = ColorFromRGB(1, 2, 3);

// One row for each ordinal from pAucun to pSDK, 14 in all; a new product type needs its own row.
// Relatives do not always share everything: the three messenger products use the same port value,
// while pIntake and pIntakeWin count as data products but have no port name. pConsole has a port
// but no connection type.
const ProduitCase kProduits[] = {
    {pAucun, "", "", "", clBlack, false, false, false, "Builder"},
    {pData, "PortData", "TypeConnexionData", "Vantelo Data Essential", ColorFromRGB(224, 13, 108), true, false, false,
     "Builder"},
    {pIntake, "", "", "Vantelo Intake Essential", ColorFromRGB(224, 13, 108), true, false, false, "Builder"},
    {pIntakeWin, "", "", "Vantelo IntakeWin Essential", ColorFromRGB(224, 13, 108), true, false, false, "Builder"},
    {pBuilder, "PortBuilder", "TypeConnexionBuilder", "Vantelo Builder Essential", ColorFromRGB(0, 168, 171), false,
     false, true, "Builder"},
    {pViewer, "PortViewer", "TypeConnexionViewer", "Vantelo Viewer Essential", ColorFromRGB(6, 180, 138), false, false,
     true, "Viewer"},
    {pMessenger, "PortMessenger", "TypeConnexionMessenger", "Vantelo Messenger Essential", ColorFromRGB(255, 144, 2),
     false, true, true, "Builder"},
    {pMessengerRun, "PortMessenger", "TypeConnexionMessenger", "Vantelo MessengerRun Essential",
     ColorFromRGB(255, 144, 2), false, true, true, "Builder"},
    {pMessengerRunWin, "PortMessenger", "TypeConnexionMessenger", "Vantelo MessengerRunWin Essential",
     ColorFromRGB(255, 144, 2), false, true, true, "Builder"},
    {pServer, "", "", "Vantelo Server Essential", ColorFromRGB(168, 168, 168), false, false, false, "Builder"},
    {pConsole, "PortConsole", "", "Console d'administration", ColorFromRGB(168, 168, 168), false, false, false,
     "Builder"},
    {pPage, "PortPage", "TypeConnexionPage", "Vantelo Page Essential", ColorFromRGB(0, 168, 171), false, false, true,
     "Builder"},
    {mPassword, "", "", "", clBlack, false, false, false, "Builder"},
    {pSDK, "", "", "", ColorFromRGB(82, 97, 111), false, false, false, "Builder"},
};

TEST_F(EditeurTest, EachProductTypeGivesItsNamesColourAndPredicates) {
  for (const ProduitCase& c : kProduits) {
    // Adds the product's number to a failure message, since the assertions are the same for every
    // row.
    SCOPED_TRACE(static_cast<int>(c.produit));
    SetProduitType(c.produit);
    EXPECT_EQ(GetProduitType(), c.produit);
    EXPECT_EQ(NomValeurPort(c.produit), c.port);
    EXPECT_EQ(NomValeurTypeConnexionProduit(c.produit), c.typeConnexion);
    EXPECT_EQ(NomProduit(c.produit, tExcel), c.nom);
    EXPECT_EQ(CouleurProduit(kDefaut), c.couleur);
    EXPECT_EQ(IsProduitData(), c.data);
    EXPECT_EQ(IsProduitMessenger(), c.messenger);
    EXPECT_EQ(IsProduitReport(), c.report);
    EXPECT_EQ(NomCourtBarreOutil(), c.barreOutil);
    EXPECT_EQ(NomBarreCommande(), c.barreOutil);
  }
}

// The spreadsheet kind changes the name in two ways: OpenOffice adds a suffix, and the Web kind
// turns the builder into the page product. The viewer keeps its plain name for the Web.
TEST_F(EditeurTest, ProductNamesFollowTheSpreadsheetKind) {
  EXPECT_EQ(NomBuilder(tWeb), NomPage());
  EXPECT_EQ(NomBuilder(tOpenOffice), "Vantelo Builder Essential OpenOffice.org");
  EXPECT_EQ(NomProduit(pViewer, tOpenOffice), "Vantelo Viewer Essential OpenOffice.org");
  EXPECT_EQ(NomMessengerRunWin(tOpenOffice), "Vantelo MessengerRunWin Essential OpenOffice.org");
  EXPECT_EQ(NomViewer(tWeb), "Vantelo Viewer Essential");
  EXPECT_EQ(NomMarque(), "Vantelo");
  EXPECT_EQ(NomCenter(), "Vantelo Center Essential");

  // The console's name is translated, so it has to be asked for again after a change of language.
  ActiverLangue(kLangueAnglais);
  EXPECT_EQ(NomConsole(), "Administration console");
  ActiverLangue(kLangueFrancais);
  EXPECT_EQ(NomConsole(), "Console d'administration");
}

// The flag picks the extension, .xlam for true and .xla for false. The messenger has no add-in
// name of its own and uses the builder's.
TEST_F(EditeurTest, AddInNames) {
  EXPECT_EQ(NomFichierComplement(pBuilder, true), "Builder5.xlam");
  EXPECT_EQ(NomFichierComplement(pViewer, false), "Viewer5.xla");
  EXPECT_EQ(NomFichierComplement(pViewer, true), "Viewer5.xlam");
  EXPECT_EQ(NomFichierComplement(pMessenger, false), "Builder5.xla");
  EXPECT_EQ(NomModeleWord(), "Vantelo.dotm");
  EXPECT_EQ(PrefixeMacroComplement(), "");
  EXPECT_EQ(PrefixeMacroClasseur(), "");
}

TEST_F(EditeurTest, PublisherIsIdentifiedWithoutRegardToCase) {
  const std::pair<const char*, TEditeurType> cases[] = {
      {"Meridane", eVantelo}, {"meridane", eVantelo}, {"MERIDANE", eVantelo},
      {"Meridane ", eAucun},  {"Autre", eAucun},      {"", eAucun},
  };
  for (const auto& [texte, attendu] : cases) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(InitialiserEditeur(texte), attendu != eAucun);
    EXPECT_EQ(GetEditeur(), attendu);
  }
  // The last row leaves the publisher at eAucun. The call without an argument sets it back to
  // eVantelo, for this check and for the tests that follow.
  EXPECT_TRUE(InitialiserEditeur());
  EXPECT_EQ(GetEditeur(), eVantelo);
}

TEST_F(EditeurTest, SettingsKeys) {
  // Must come before the table: the keys are computed while the array is being filled, and the
  // connection key depends on the product.
  SetProduitType(pBuilder);
  const std::pair<std::string, std::string> cases[] = {
      {CleRegistreRacine(), "Software\\Meridane\\Vantelo5"},
      {CleRegistreConnexion(), "Software\\Meridane\\Vantelo5\\Connexion"},
      {CleRegistreMiseAJour(), "Software\\Meridane\\Vantelo5\\MiseaJour"},
      {CleRegistreInstallation(), "Software\\Meridane\\Vantelo5\\Installation"},
      {CleRegistreMasqueAffichage(), "Software\\Meridane\\Vantelo5\\MasqueAffichage"},
      {CleRegistreParametre(), "Software\\Meridane\\Vantelo5\\Parametre"},
      {CleRegistrePreferenceBuilder(), "Software\\Meridane\\Vantelo5\\PreferenceBuilder"},
      {CleRegistrePreferenceData(), "Software\\Meridane\\Vantelo5\\PreferenceData"},
      {CleRegistreReportFormatDefaut(), "Software\\Meridane\\Vantelo5\\ReportFormatDefaut"},
      {CleRegistreReportPropDefaut(), "Software\\Meridane\\Vantelo5\\ReportPropDefaut"},
      {CleRegistreOffice(), "Software\\Microsoft\\Office"},
      {NomValeurCheminSysteme(), "zrCheminKernfold"},
      {NomValeurCheminSystemeList(), "CheminKernfoldList"},
      {NomValeurHostList(), "HostList"},
      {NomValeurAdresseIP(), "AdresseIP"},
      {NomValeurTypeConnexion(), "TypeConnexion"},
      {NomValeurCheminExe(), "zrCheminExe"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// For the console the connection key starts with a user's key, since it is looked for under
// HKEY_USERS: the network service account's key if present, else .DEFAULT.
TEST_F(EditeurTest, ConsoleUsesTheNetworkServiceKeyWhenItExists) {
  SetProduitType(pConsole);
  EXPECT_FALSE(IsCleServiceReseau());
  EXPECT_EQ(CleRegistreConnexion(), ".DEFAULT\\Software\\Meridane\\Vantelo5\\Connexion");

  Registry users(HKEY_USERS);
  // Passing true creates the missing key. From here on S-1-5-20, the identifier of the network
  // service account, takes the place of .DEFAULT.
  ASSERT_TRUE(users.OpenKey("S-1-5-20", true));
  EXPECT_TRUE(IsCleServiceReseau());
  EXPECT_EQ(CleRegistreConnexion(), "S-1-5-20\\Software\\Meridane\\Vantelo5\\Connexion");

  SetProduitType(pBuilder);  // other products ignore it
  EXPECT_EQ(CleRegistreConnexion(), "Software\\Meridane\\Vantelo5\\Connexion");
}

// Only the viewer can be restricted. An empty argument or "Viewer" in any case restricts it,
// "Suppr" does so only in that exact case, and other words, including the longer "Viewer2", do
// not.
TEST_F(EditeurTest, RestrictedViewerDependsOnTheFirstArgument) {
  const std::tuple<TProduitType, const char*, bool> cases[] = {
      {pViewer, "", true},         {pViewer, "Viewer", true},   {pViewer, "vIEWER", true},
      {pViewer, "Suppr", true},    {pViewer, "suppr", false},   {pViewer, "Builder", false},
      {pViewer, "Viewer2", false}, {pBuilder, "Viewer", false}, {pBuilder, "", false},
  };
  for (const auto& [produit, argument, attendu] : cases) {
    SCOPED_TRACE(argument);
    SetProduitType(produit);
    EXPECT_EQ(IsViewerRestreint(argument), attendu);
  }
  // The host's own command line: this test program's first argument.
  const std::vector<std::string> argv = ::testing::internal::GetArgvs();
  // argv[0] is the program itself, so the first argument exists only when there are at least two
  // entries.
  EXPECT_EQ(PremierArgumentHote(), argv.size() > 1 ? argv[1] : "");
  SetProduitType(pViewer);
  // The form without an argument must agree with the explicit one, whatever this test program was
  // started with.
  EXPECT_EQ(IsViewerRestreint(), IsViewerRestreint(PremierArgumentHote()));
  // Arguments a host sets are the ones read.
  SetParametresProgramme({"Suppr", "x"});
  EXPECT_EQ(PremierArgumentHote(), "Suppr");
  EXPECT_TRUE(IsViewerRestreint());
  // After an empty list the first argument is expected to be empty, even if the program was
  // started with one. This also takes "Suppr" away from later tests.
  SetParametresProgramme({});
  EXPECT_EQ(PremierArgumentHote(), "");
}

TEST_F(EditeurTest, EditionFlags) {
  EXPECT_FALSE(IsModeDestinataire());
  EXPECT_TRUE(IsLoginTCPIPAutorise());
  EXPECT_TRUE(IsLireLoginRegistre(true));
  EXPECT_TRUE(IsConnexionFichierAutorisee());
  EXPECT_TRUE(IsMemoriserMotDePasse());
}

TEST_F(EditeurTest, ProductTypeIsSafeToReadFromSeveralThreads) {
  // Set before the threads start: a reader that still saw the fixture's pAucun would count it as
  // inconsistent.
  SetProduitType(pData);
  std::atomic<bool> stop{false};
  std::atomic<int> inconsistent{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 3; ++t) {
    readers.emplace_back([&] {
      while (!stop.load()) {
        const TProduitType produit = GetProduitType();
        // Only two values are ever written while the readers run, so any third value means that a
        // read caught a write halfway.
        if (produit != pData && produit != pMessenger) ++inconsistent;
      }
    });
  }
  // Even turns write pMessenger, odd ones pData; the last, 19999, leaves pData.
  for (int i = 0; i < 20000; ++i) SetProduitType(i % 2 ? pData : pMessenger);
  // The flag must be raised before the joins, or the readers would loop for ever. The joins in
  // turn must come before the test returns, because the threads use its local variables by
  // reference.
  stop = true;
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(inconsistent.load(), 0);
}

}  // namespace
}  // namespace vantelo
