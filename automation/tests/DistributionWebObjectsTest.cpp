// The distribution objects over a messenger project and the web reporting objects over a web
// project, through the C++ client classes, each project in a folder of the test: plain and
// exclusive properties, conversions, lists and their index errors, documents moved by a folder
// change and read back with pugixml, the run order of a reporting's reports, and a reporting
// saved through the project server.

#include "automation/classes/DiffusionClasses.h"
#include "automation/classes/UserClasses.h"
#include "automation/classes/WebClasses.h"
#include "automation/tests/ClientObjects.h"
#include "automation/tests/Support.h"
#include "core/Editeur.h"
#include "core/FormatSettings.h"
#include "core/Registry.h"
#include "core/tests/SettingsSandbox.h"
#include "distribution/tests/MessengerFixture.h"
#include "distribution/tests/ServeursLivraison.h"
#include "model/objects/Masque.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/Tableur.h"
#include "project/Login.h"
#include "project/tests/support/ServeurTest.h"
#include "web/tests/WebFixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vantelo::automation::vantelo_classes {
namespace {

namespace client = ::VanteloClient;
namespace fs = std::filesystem;

// The code of what a call raises; S_OK when it raises nothing.
HRESULT Failure(const std::function<void()>& call) {
  // Catches the client classes' error alone; an exception of another type passes through and fails
  // the test.
  try {
    call();
  } catch (const client::Error& error) {
    return error.Code();
  }
  return S_OK;
}

// Searches subfolders too, and the extension includes its dot. The order is that of the directory
// iteration, which is unspecified, so compare the result with one file or none, or sort it first.
std::vector<fs::path> FilesUnder(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  return files;
}

// ---- Distributions ----

class DiffusionObjects : public vantelo::testing::MessengerFixture {
 protected:
  // Asks for the list object anew at each call, so a test can use it before and after a change
  // without keeping it.
  client::DiffusionList List() { return clientOf<client::DiffusionList>(DiffusionListObject(*projet)); }
  Diffusion& Wrapper(Ref& object) { return *static_cast<Diffusion*>(object.Get()); }
};

TEST_F(DiffusionObjects, OneOutputFormatAtMostAndNothingExecutableAfterAddNew) {
  client::Diffusion diffusion = List().AddNew("Mensuel");
  EXPECT_FALSE(diffusion.get_IsExecutable()) << "no source, channel or recipient";
  EXPECT_FALSE(fs::exists(projet->CheminDiffusion() + "Mensuel.dff")) << "nothing written before Save";
  using Put = void (client::Diffusion::*)(bool) const;
  using Get = bool (client::Diffusion::*)() const;
  // Pairs of setter and getter, so that one loop can check each format against the others. A new
  // exclusive format needs a row here to be covered.
  const std::vector<std::pair<Put, Get>> formats = {
      {&client::Diffusion::put_IsExcel, &client::Diffusion::get_IsExcel},
      {&client::Diffusion::put_IsHTML, &client::Diffusion::get_IsHTML},
      {&client::Diffusion::put_IsPDF, &client::Diffusion::get_IsPDF},
      {&client::Diffusion::put_IsCSV, &client::Diffusion::get_IsCSV},
      {&client::Diffusion::put_IsExcelWithoutData, &client::Diffusion::get_IsExcelWithoutData},
      {&client::Diffusion::put_IsMHT, &client::Diffusion::get_IsMHT}};
  // Flags are not reset between turns. With chosen at 1, Excel is still on from turn 0 and must
  // read false once HTML is set, which is what proves the exclusion.
  for (std::size_t chosen = 0; chosen < formats.size(); ++chosen) {
    (diffusion.*formats[chosen].first)(true);
    for (std::size_t other = 0; other < formats.size(); ++other) {
      EXPECT_EQ((diffusion.*formats[other].second)(), other == chosen) << chosen << " " << other;
    }
  }
  // False clears its own flag only: no format is left.
  diffusion.put_IsMHT(false);
  // MHT was the last format chosen by the loop, so clearing it must leave none and not bring back
  // an earlier one.
  for (const auto& format : formats) EXPECT_FALSE((diffusion.*format.second)());
  // The diffusion is in the project's list although no Save has run. The flags are read on the
  // engine too, in case the getters alone hid one.
  TzrDiffusion* engine = projet->zrDiffusionList().GetByNom("Mensuel");
  ASSERT_NE(engine, nullptr);
  EXPECT_FALSE(engine->IsTableur() || engine->IsHTML() || engine->IsPDF() || engine->IsCSV() || engine->IsMHT() ||
               engine->IsTableurVide());
}

TEST_F(DiffusionObjects, ValuesAsStoredAndConverted) {
  TzrDiffusion& engine = Nouvelle("Hebdo");
  // Found in spite of the other case of the name.
  client::Diffusion diffusion = List().get_ByName("HEBDO");
  ASSERT_TRUE(static_cast<bool>(diffusion));
  EXPECT_FALSE(static_cast<bool>(List().get_ByName("Absente"))) << "null, not an error";
  // The update date keeps its stored value for another time of the same day.
  const double jour = EncodeDate(2026, 3, 14);
  // A date is a number of days with the time as its fraction: .25 is 06:00 and .75 is 18:00. The
  // second put falls on the same day, so the first value stays.
  diffusion.put_UpdateDate(jour + 0.25);
  diffusion.put_UpdateDate(jour + 0.75);
  EXPECT_EQ(diffusion.get_UpdateDate(), jour + 0.25);
  EXPECT_EQ(engine.DateMAJ(), jour + 0.25);
  // Ports are stored as given; they are refused only when used.
  for (const int port : {0, 70000, 21}) {
    // 70000 is above the highest port number, 65535, and 0 is no usable port either; both must
    // reach the engine unchanged.
    diffusion.put_FTPPort(port);
    EXPECT_EQ(engine.PortFTP(), port);
  }
  // The client and the engine have separate enumerations, so a row gives the value written, the
  // one the engine holds and the one read back.
  struct TransferCase {
    FileFTPTransferType written;
    TIdFTPTransferType stored;
    FileFTPTransferType read;
  };
  for (const TransferCase entry : {TransferCase{fBinary, ftBinary, fBinary}, TransferCase{fASCII, ftASCII, fASCII}}) {
    diffusion.put_FileFTPTransferType(entry.written);
    EXPECT_EQ(engine.TransfertTypeFTP(), entry.stored);
    EXPECT_EQ(diffusion.get_FileFTPTransferType(), entry.read);
  }
  struct FrequencyCase {
    FrequencyType written;
    TFrequenceMAJType stored;
    FrequencyType read;
  };
  // The last row casts 12, which is treated as an unknown frequency: it is stored as fAucune and
  // reads back as fNone instead of raising an error.
  for (const FrequencyCase entry : {FrequencyCase{fSingle, fUnique, fSingle}, FrequencyCase{fNone, fAucune, fNone},
                                    FrequencyCase{static_cast<FrequencyType>(12), fAucune, fNone}}) {
    diffusion.put_UpdateFrequency(entry.written);
    EXPECT_EQ(engine.FrequenceMAJ(), entry.stored);
    EXPECT_EQ(diffusion.get_UpdateFrequency(), entry.read);
  }
  // This value is set on the engine directly and reads as fNone, so the conversion loses
  // information: writing back what was read would not restore fManuelle.
  engine.SetFrequenceMAJ(fManuelle);
  EXPECT_EQ(diffusion.get_UpdateFrequency(), fNone);
  // Separators are added to the folders when missing.
  diffusion.put_DestinationFolder("/tmp/sortie");
  // Both folders are given without a final separator, and the getters show the one added.
  diffusion.put_FTPFolder("depot");
  EXPECT_EQ(diffusion.get_DestinationFolder(), "/tmp/sortie/");
  EXPECT_EQ(diffusion.get_FTPFolder(), "depot/");
  // The body is split at its line breaks and read back with CR LF after each line, unmarked.
  engine.IsModified = false;
  // Mixes a bare LF with a CR LF to show that both end a line. The three lines come back with CR
  // LF throughout, including one after the last line that was not in the input.
  diffusion.put_EmailBody("Bonjour,\nle rapport\r\nest joint.");
  EXPECT_FALSE(engine.IsModified);
  EXPECT_EQ(engine.CorpsEmail().Count(), 3u);
  EXPECT_EQ(diffusion.get_EmailBody(), "Bonjour,\r\nle rapport\r\nest joint.\r\n");
  // Index errors of the list.
  for (const int index : {-1, List().get_Count()}) {
    // -1 and the count itself are the nearest indexes outside the list. The exact code is left
    // open; the test asks only for a failure.
    EXPECT_NE(Failure([&] { (void)List().get_ByIndex(index); }), S_OK) << index;
  }
}

TEST_F(DiffusionObjects, RecipientsOnceEachAndRemovedWhenPresent) {
  client::Diffusion diffusion = List().AddNew("Hebdo");
  // Taken from the project's list after AddNew, so that the flags and counts below are those of
  // the very object the client drives.
  TzrDiffusion& engine = *projet->zrDiffusionList().GetByNom("Hebdo");
  // Wraps a user of the project found by name, so two calls with one name give two client objects
  // for the same recipient.
  auto user = [&](const char* name) { return clientOf<client::User>(UserObject(Utilisateur(name))); };
  diffusion.AddRecipient(user("Paul"));
  // The first add is a real change, so the mark is cleared here; otherwise the check after the
  // second add would say nothing.
  engine.IsModified = false;
  diffusion.AddRecipient(user("Paul"));
  EXPECT_EQ(engine.zrDestinataireList().Count(), 1u);
  EXPECT_FALSE(engine.IsModified) << "already a recipient: nothing changes";
  // The list object is over the recipients themselves.
  EXPECT_EQ(diffusion.get_RecipientList().get_Count(), 1);
  EXPECT_EQ(diffusion.get_RecipientList().get_ByIndex(0).get_name(), "Paul");
  // Marie was never added, so removing her must leave the object unmarked. The mark is still clear
  // from above, and the removal of Paul is then the one change that sets it.
  diffusion.RemoveRecipient(user("Marie"));
  EXPECT_FALSE(engine.IsModified);
  diffusion.RemoveRecipient(user("Paul"));
  EXPECT_EQ(engine.zrDestinataireList().Count(), 0u);
  EXPECT_TRUE(engine.IsModified);
  // A client object that holds nothing counts as a null argument.
  EXPECT_EQ(Failure([&] { diffusion.AddRecipient(client::User()); }), E_INVALIDARG);
}

TEST_F(DiffusionObjects, FolderMovesTheDocumentAndDeleteEndsTheObject) {
  client::Diffusion diffusion = List().AddNew("Mensuel");
  // Writes the document at the root first, so that the folder change below has a file to move.
  diffusion.Save();
  const fs::path racine = projet->CheminDiffusion();
  ASSERT_TRUE(fs::exists(racine / "Mensuel.dff"));
  // Refused names keep the folder and the document.
  for (const char* name : {"..", "a/b", "."}) {
    // These names would lead out of the folder, add a level or name the folder itself. The getter
    // is read after each refusal to show that the old value, the root, was kept.
    EXPECT_NE(Failure([&] { diffusion.put_folder(name); }), S_OK) << name;
    EXPECT_EQ(diffusion.get_folder(), "") << name;
  }
  diffusion.put_folder("Archives");
  EXPECT_EQ(diffusion.get_folder(), "Archives");
  diffusion.put_EmailSubject("Ventes");
  // The disk is looked at after this Save and not right after put_folder, so the test holds
  // whether the move happens at once or on saving.
  diffusion.Save();
  // Comparing the whole list proves two things at once: the new document exists and the old one at
  // the root is gone.
  EXPECT_EQ(FilesUnder(racine, ".dff"), std::vector<fs::path>{racine / "Archives" / "Mensuel.dff"})
      << "one document only, in its new folder";
  pugi::xml_document document;
  // Parsing the file makes sure that the move and the save left a complete XML document.
  ASSERT_TRUE(document.load_file((racine / "Archives" / "Mensuel.dff").c_str()));
  diffusion.Delete();
  // The client still holds its object after Delete. Its calls must fail with a code, not reach the
  // destroyed diffusion.
  EXPECT_EQ(Failure([&] { (void)diffusion.get_name(); }), RPC_E_DISCONNECTED);
  EXPECT_EQ(List().get_Count(), 0);
}

// A recipient whose address is not valid gets nothing; the others are served, then the call fails
// with the run's message.
TEST_F(DiffusionObjects, ExecuteServesTheValidRecipientsThenFailsWithTheMessage) {
  auto& serveurs = vantelo::testing::ServeursLivraison::Instance();
  ASSERT_TRUE(serveurs.Ok()) << serveurs.Erreur();
  vantelo::testing::ServeursLivraison::Reglages();
  // Sender, host and port are set on the project, as a mail run takes its delivery settings from
  // there. The port comes from the test server, since it is not fixed.
  projet->Expediteur = "rapports@example.org";
  projet->ServeurSMTP = "127.0.0.1";
  projet->Port = serveurs.Port("smtp_simple");
  // The workbook of an in-memory spreadsheet: a body-only mail opens it without refreshing it.
  const std::shared_ptr<const TzrTableurClass> tableurAvant = GetClasseTableur();
  // The spreadsheet and mask classes are shared by the whole process, so the current ones are kept
  // here and put back at the end of the test.
  const std::shared_ptr<const TzrRangeClass> rangeAvant = GetClasseRange();
  const std::shared_ptr<const TzrMasqueClass> masquesAvant = TzrMasque::ClassMasqueInstallee();
  DefinirClassesTableur(tExcel, std::make_shared<MemorySpreadsheetClass>(), std::make_shared<MemoryRangeClass>(),
                        nullptr);
  const fs::path source = dossiers.Path() / "Ventes.xlsx";
  // The source must exist twice under one path: as a file on disk and as a workbook of the
  // in-memory application.
  std::ofstream(source) << "classeur";
  MemorySpreadsheetApplication::Instance().CreateWorkbook(source.string(), {"Feuil1"});
  client::Diffusion diffusion = List().AddNew("Mensuel");
  diffusion.put_SourceFile(source.string());
  // Leaves mail as the sole channel, so the outcome depends on the recipients alone.
  diffusion.put_IsLocalNetwork(false);
  diffusion.put_IsEmail(true);
  diffusion.put_IsAttached(false);
  diffusion.put_IsExcel(false);  // the body alone: no output is made
  diffusion.put_EmailSubject("Rapport");
  TzrDiffusion& engine = *projet->zrDiffusionList().GetByNom("Mensuel");
  // Has no @ sign, which makes the address invalid. Paul keeps the address from the fixture and is
  // served before her.
  Utilisateur("Marie")->Email = "marie(at)example.org";
  engine.zrDestinataireList().Add(Utilisateur("Paul"));
  engine.zrDestinataireList().Add(Utilisateur("Marie"));
  // The servers are shared between tests, so the mails of this run are those recorded after this
  // count.
  const std::size_t before = serveurs.Compte();
  HRESULT code = S_OK;
  std::string message;
  // Failure() would give the code but drop the text, and the message has to name the recipient who
  // was left out.
  try {
    diffusion.Execute();
  } catch (const client::Error& error) {
    code = error.Code();
    message = error.what();
  }
  EXPECT_EQ(code, E_UNEXPECTED);
  EXPECT_NE(message.find("Marie"), std::string::npos) << message;
  const auto received = serveurs.Enregistrements(before);
  // One mail exactly: Paul's went out, and nothing was sent for Marie.
  ASSERT_EQ(received.size(), 1u);
  EXPECT_NE(received[0].find("\"Paul@example.org\""), std::string::npos) << received[0];
  // Restores the shared classes and empties the in-memory application, so that later tests in the
  // process do not find this workbook or its classes.
  MemorySpreadsheetApplication::Instance().Reset();
  DefinirClassesTableur(tExcel, tableurAvant, rangeAvant, nullptr);
  TzrMasque::ClassDefinirMasque(masquesAvant);
}

// ---- Web reportings ----

class ReportingObjects : public vantelo::testing::WebFixture {
 protected:
  client::ReportingList List() { return clientOf<client::ReportingList>(ReportingListObject(*projet)); }
};

TEST_F(ReportingObjects, NewPagesAndReports) {
  client::Reporting reporting = List().AddNew("Tableau");
  client::Page page = reporting.AddNewPage("Synthese");
  // A new page starts with twelve columns and one row, without any call to set them.
  EXPECT_EQ(page.get_CountColumn(), 12);
  EXPECT_EQ(page.get_CountRow(), 1);
  EXPECT_EQ(page.get_name(), "Synthese");
  // Two reports, the second on the occupied cell: names from 1, cells as given.
  (void)page.AddNewReport(1, 1);
  // The cell is already taken, yet the report is neither refused nor moved. Its name comes from
  // the numbering, Report2 after Report1, and its position stays at 1, 1.
  client::Report second = page.AddNewReport(1, 1);
  EXPECT_EQ(second.get_name(), "Report2");
  TzrReporting& engine = *projet->zrReportingList().GetByNom("Tableau");
  const TzrReportList& reports = engine.zrPageList().GetItem(0)->zrReportList();
  ASSERT_EQ(reports.Count(), 2u);
  EXPECT_EQ(reports.GetItem(0)->GetNom(), "Report1");
  EXPECT_EQ(reports.GetItem(1)->GetNom(), "Report2");
  EXPECT_EQ(reports.GetItem(1)->PositionLigne, 1);
  EXPECT_EQ(reports.GetItem(1)->PositionColonne, 1);
  // Counts are stored as given; the sizes stay.
  client::SizeList sizes = page.get_SizeRowList();
  // The number of sizes is compared with this value, because put_CountRow stores 0 and -1 without
  // removing or adding a size.
  const int32_t before = sizes.get_Count();
  for (const int count : {0, -1}) {
    page.put_CountRow(count);
    EXPECT_EQ(page.get_CountRow(), count);
    EXPECT_EQ(sizes.get_Count(), before);
  }
  // Written through the item, then read through the list and on the engine's page: the three must
  // show one stored value, not copies.
  sizes.get_ByIndex(0).put_Size(40);
  EXPECT_EQ(sizes.get_SizeByIndex(0), 40);
  EXPECT_EQ(engine.zrPageList().GetItem(0)->zrTailleLigneList().GetItem(0)->Taille, 40);
  // Merges are stored as given, last before first included.
  (void)page.AddNewMerge(3, 4, 1, 2);
  const TzrFusionList& fusions = engine.zrPageList().GetItem(0)->zrFusionList();
  ASSERT_EQ(fusions.Count(), 1u);
  // The third argument is the last row: with 3 and 1 the merge ends before it starts and is kept
  // so, without swapping.
  EXPECT_EQ(fusions.GetItem(0)->PremiereLigne, 3);
  EXPECT_EQ(fusions.GetItem(0)->DerniereLigne, 1);
  // No page of conditions: null.
  EXPECT_FALSE(static_cast<bool>(reporting.get_PageHeader()));
  (void)reporting.AddNewPage("Condition");
  // The page called "Condition" serves as the page header and still counts among the pages, hence
  // two in the list below.
  EXPECT_EQ(reporting.get_PageHeader().get_name(), "Condition");
  EXPECT_EQ(reporting.get_PageList().get_Count(), 2);
  for (const int index : {-1, 2}) {
    EXPECT_NE(Failure([&] { (void)reporting.get_PageList().get_ByIndex(index); }), S_OK) << index;
  }
}

TEST_F(ReportingObjects, ListLookupsAndNames) {
  // What is given to AddNew, then the folder and the name expected from it.
  struct Case {
    const char* given;
    const char* folder;
    const char* name;
  };
  // A backslash in the given name separates the folder from the name: "Commercial\Mensuel" gives
  // "Commercial" and "Mensuel", while "Ventes" leaves the folder empty.
  for (const Case entry : {Case{"Ventes", "", "Ventes"}, Case{"Commercial\\Mensuel", "Commercial", "Mensuel"}}) {
    client::Reporting reporting = List().AddNew(entry.given);
    EXPECT_EQ(reporting.get_folder(), entry.folder);
    EXPECT_EQ(reporting.get_name(), entry.name);
  }
  EXPECT_EQ(List().get_Count(), 2);
  EXPECT_EQ(List().get_ByName("VENTES").get_name(), "Ventes");
  // The second reporting added is listed without its folder.
  EXPECT_EQ(List().get_NameByIndex(1), "Mensuel");
  EXPECT_FALSE(static_cast<bool>(List().get_ByName("Absent")));
  for (const int index : {-1, 2}) {
    EXPECT_NE(Failure([&] { (void)List().get_NameByIndex(index); }), S_OK) << index;
  }
  EXPECT_FALSE(fs::exists(projet->CheminReporting() + "Ventes.rep")) << "AddNew saves nothing";
  // Names that are no file name are taken, but refused when saved: nothing is written anywhere.
  for (const char* name : {"..", "a/b", "", "Dossier\\.."}) {
    // AddNew must not throw for these names; the refusal is expected from Save. "Dossier\.." shows
    // that the part after the folder is checked too.
    client::Reporting reporting = List().AddNew(name);
    EXPECT_NE(Failure([&] { reporting.Save(); }), S_OK) << name;
  }
  // Searches from the root of the project, above the reporting folder, so a file that escaped
  // through ".." would be found as well.
  EXPECT_TRUE(FilesUnder(projet->GetCheminKernfold(), ".rep").empty());
  // A null user is refused before the member runs.
  EXPECT_EQ(Failure([&] { List().get_ByIndex(0).AddRecipient(client::User()); }), E_INVALIDARG);
  // Recipients by name: once each, removed when present.
  client::Reporting ventes = List().get_ByName("Ventes");
  auto user = [&](const char* name) { return clientOf<client::User>(UserObject(Utilisateur(name))); };
  ventes.AddRecipient(user("Paul"));
  ventes.AddRecipient(user("Paul"));
  ventes.RemoveRecipient(user("Marie"));
  // Two adds of Paul and a removal of Marie, who is absent, leave one recipient, both through the
  // client and on the engine.
  EXPECT_EQ(ventes.get_RecipientList().get_Count(), 1);
  EXPECT_EQ(projet->zrReportingList().GetByNom("Ventes")->zrDestinataireList().Count(), 1u);
  ventes.RemoveRecipient(user("Paul"));
  EXPECT_EQ(ventes.get_RecipientList().get_Count(), 0);
}

TEST_F(ReportingObjects, DescriptionsDatesAndSave) {
  client::Reporting reporting = List().AddNew("Ventes");
  TzrReporting& engine = *projet->zrReportingList().GetByNom("Ventes");
  // Cleared first, so the check after put_Description speaks of that call alone.
  engine.IsModified = false;
  reporting.put_Description("Ligne 1\r\nLigne 2");
  EXPECT_FALSE(engine.IsModified);
  EXPECT_EQ(reporting.get_Description(), "Ligne 1\r\nLigne 2");
  // A CR LF becomes a br element followed by a bare LF. The list gives the same text by index
  // without fetching the reporting.
  EXPECT_EQ(reporting.get_DescriptionHTML(), "Ligne 1<br />\nLigne 2");
  EXPECT_EQ(List().get_DescriptionHTMLByIndex(0), "Ligne 1<br />\nLigne 2");
  // Another time of the stored day changes nothing; another day does.
  const double jour = EncodeDate(2026, 5, 2);
  // The whole number is midnight of that day. Adding 0.5 gives noon of the same day, which is not
  // stored, so the getter still returns midnight.
  reporting.put_StartDatePublication(jour);
  reporting.put_StartDatePublication(jour + 0.5);
  EXPECT_EQ(reporting.get_StartDatePublication(), jour);
  // Here the day differs from the stored one, so the value is kept with its time of day, noon.
  reporting.put_EndDatePublication(jour + 3.5);
  EXPECT_EQ(engine.DateFinPublication(), jour + 3.5);
  reporting.put_IsStartPublication(true);
  reporting.Save();
  const pugi::xml_document document = Document(projet->CheminReporting() + "Ventes.rep");
  const pugi::xml_node racine = document.child("TzrReporting");
  // Read from the saved XML, where a Boolean is written as the word True.
  EXPECT_STREQ(racine.child_value("IsDebutPublication"), "True");
  EXPECT_NE(std::string(racine.child("DescriptionList").text().get()).find("Ligne 1"), std::string::npos)
      << "the description is written although the reporting was not marked";
}

TEST_F(ReportingObjects, FolderMovesTheDocument) {
  client::Reporting reporting = List().AddNew("Ventes");
  reporting.Save();
  const fs::path racine = projet->CheminReporting();
  for (const char* name : {"..", "a/b"}) {
    // The getter is checked after each refusal, so a name that is refused but still stored would
    // be caught.
    EXPECT_NE(Failure([&] { reporting.put_folder(name); }), S_OK) << name;
    EXPECT_EQ(reporting.get_folder(), "") << name;
  }
  reporting.put_folder("Archives");
  reporting.put_IsHideTab(true);
  reporting.Save();
  // One file in the whole tree: the document at the root is gone and a single copy is in the new
  // folder.
  EXPECT_EQ(FilesUnder(racine, ".rep"), std::vector<fs::path>{racine / "Archives" / "Ventes.rep"});
  reporting.Delete();
  EXPECT_EQ(Failure([&] { (void)reporting.get_name(); }), RPC_E_DISCONNECTED);
  EXPECT_EQ(List().get_Count(), 0);
}

TEST_F(ReportingObjects, SortedReportsCellsThenConditionsThenTheRest) {
  TzrReporting& engine = Reporting("Suivi");
  TzrPage& page = Page(engine, "Page");
  TzrReport& table = Report(page, "Tableau", etTableau, 1, 1);
  TzrReport& liste = Report(page, "Liste", etListe, 1, 2);
  TzrReport& cellule = Report(page, "Cellule", etCellule, 1, 3);
  // The table is filtered by the list, so the list has to run before it although it was created
  // after.
  Filtre(table, cListe, "Liste");
  client::Reporting reporting = clientOf<client::Reporting>(ReportingObject(&engine));
  (void)reporting.SortedReportList();
  // Ranks rise in run order but need not follow one another: the cell has -1, the list 0 and the
  // table 2.
  EXPECT_EQ(cellule.Rang, -1);
  EXPECT_EQ(liste.Rang, 0);
  EXPECT_EQ(table.Rang, 2);
  // Created as table, list, cell, but run as cell, list, table.
  EXPECT_EQ(TrierReportsReporting(engine), (std::vector<TzrReport*>{&cellule, &liste, &table}));
  EXPECT_EQ(reporting.get_ReportByName("LISTE").get_name(), liste.GetNom());
  EXPECT_FALSE(static_cast<bool>(reporting.get_ReportByName("Absent")));
}

// The reporting of a project behind the project server is saved there, not into a local file.
class ReportingObjectsOnServer : public vantelo::testing::WebFixture {
 protected:
  // The order counts: the base fixture makes the folder and the local project, the settings are
  // written before anything connects, and the server must listen before its port can go into the
  // login.
  void SetUp() override {
    WebFixture::SetUp();
    Registry machine(HKEY_LOCAL_MACHINE);
    machine.OpenKey(CleRegistreParametre(), true);
    machine.WriteInteger("ServeurDelaiLecture", ::vantelo::testing::kDelaiLectureTestMs);
    machine.WriteInteger("ServeurDelaiConnexion", 2000);
    machine.WriteInteger("ServeurModeCompatible", 1);
    // Serves the same folder the local project uses, so a test can read on disk what the server
    // saved.
    serveur = std::make_unique<vantelo::testing::ServeurTest>(dossiers.Path(), false);
    ASSERT_TRUE(serveur->Ok());
    // Must name the same project, user and password as the login and the client project below, or
    // the connection is refused.
    serveur->Logins = {"Ventes/Admin/mdp"};
    login.SetTypeLogin(cTCPIP);
    login.SetHostIP("127.0.0.1");
    login.SetPort(serveur->Port());
    login.SetNomUtilisateur("Admin");
    login.SetMotDePasseViaClair("mdp");
    // Receives the address of the login member, which therefore has to stay alive as long as the
    // client project.
    client = std::make_unique<TzrProjetWeb>(nullptr, &login, nullptr, "Ventes", "");
    client->SetzrUtilisateur(client->AjouterAdmin());
  }
  // The client project goes first, while its server is still running, and the base fixture last,
  // as it owns the folders.
  void TearDown() override {
    client.reset();
    serveur.reset();
    WebFixture::TearDown();
  }
  // Declared before the client project, so it is also destroyed after it when the members go in
  // reverse order.
  TzrLogin login;
  std::unique_ptr<vantelo::testing::ServeurTest> serveur;
  std::unique_ptr<TzrProjetWeb> client;
};

TEST_F(ReportingObjectsOnServer, SaveGoesToTheServer) {
  // Before :: the word client means the namespace alias; this->client is the fixture's project
  // connected to the server.
  client::ReportingList list = clientOf<client::ReportingList>(ReportingListObject(*this->client));
  client::Reporting reporting = list.AddNew("Commercial\\Mensuel");
  reporting.put_IsWithoutHeader(true);
  reporting.Save();
  // The last command received shows that Save went over the connection; a write into a local file
  // would not appear here.
  EXPECT_EQ(serveur->Commandes().back(), "SauverReporting_CC");
  const pugi::xml_document document = Document(projet->CheminReporting() + "Commercial/Mensuel.rep");
  EXPECT_STREQ(document.child("TzrReporting").child_value("IsSansEntete"), "True");
}

// ---- The web project object ----

class ProjectWebObjects : public vantelo::testing::WebFixture {
 protected:
  client::ProjectWeb Object() { return clientOf<client::ProjectWeb>(ProjectWebObject(nullptr, projet.get())); }
  // A reporting of the project for these recipients, published from start to end (day offsets
  // from today; none for an open side).
  TzrReporting& Published(const std::string& name, std::vector<std::string> recipients, std::optional<int> start,
                          std::optional<int> end) {
    TzrReporting& reporting = Reporting(name);
    // Drops the time of day, so the offsets count whole days from today's midnight.
    const double today = std::trunc(Now());
    if (start) {
      reporting.SetIsDebutPublication(true);
      // An offset of -1 gives yesterday at about 09:36. The fraction would change the outcome near
      // the limits if times were compared instead of days.
      reporting.SetDateDebutPublication(today + *start + 0.4);  // a time of day does not count
    }
    if (end) {
      reporting.SetIsFinPublication(true);
      reporting.SetDateFinPublication(today + *end + 0.4);
    }
    for (const std::string& recipient : recipients) reporting.zrDestinataireList().Add(Utilisateur(recipient));
    return reporting;
  }
};

TEST_F(ProjectWebObjects, ReportingsOfAUserStrictlyWithinTheirWindow) {
  // A window that starts or ends today does not include today, so this reporting and
  // "FinAujourdhui" are left out. "FinDemain", from three days ago to tomorrow, is in, and so is
  // one without limits.
  Published("DebutAujourdhui", {"Paul"}, 0, std::nullopt);
  Published("DebutHier", {"Paul", "Marie"}, -1, std::nullopt);
  Published("FinAujourdhui", {"Paul"}, std::nullopt, 0);
  Published("FinDemain", {"Paul"}, -3, 1);
  Published("Toujours", {"Marie"}, std::nullopt, std::nullopt);
  struct Case {
    const char* user;
    // In the order in which the reportings were added to the project.
    std::vector<std::string> names;
  };
  // User names match without regard to case. Admin gets nothing, since being administrator does
  // not make one a recipient, and an unknown user gives an empty list, not an error.
  for (const Case& entry : {Case{"paul", {"DebutHier", "FinDemain"}}, Case{"MARIE", {"DebutHier", "Toujours"}},
                            Case{"Admin", {}}, Case{"Inconnu", {}}}) {
    client::ReportingList list = Object().get_ReportingListWithUser(entry.user);
    ASSERT_TRUE(static_cast<bool>(list)) << entry.user << ": an empty list, not null";
    std::vector<std::string> names;
    for (int32_t index = 0; index < list.get_Count(); ++index) names.push_back(list.get_NameByIndex(index));
    EXPECT_EQ(names, entry.names) << entry.user;
  }
  // The full list ignores windows and recipients, so the five are there.
  EXPECT_EQ(Object().get_ReportingList().get_Count(), 5);
  // The list of a user goes with the project.
  client::ReportingList seen = Object().get_ReportingListWithUser("Paul");
  // Destroys the project while the client still holds the list. The list must then answer with a
  // code and not read the freed project.
  projet.reset();
  EXPECT_EQ(Failure([&] { (void)seen.get_Count(); }), RPC_E_DISCONNECTED);
}

TEST_F(ProjectWebObjects, KindsAndMarks) {
  client::ProjectWeb web = Object();
  EXPECT_TRUE(web.get_IsProjectWeb());
  // A web project also counts as a builder project, so the two kinds do not exclude each other;
  // the messenger kind does not apply, and its conversion gives null.
  EXPECT_TRUE(web.get_IsProjectBuilder());
  EXPECT_FALSE(web.get_IsProjectMessenger());
  EXPECT_FALSE(static_cast<bool>(web.get_AsProjectMessenger()));
  EXPECT_TRUE(web.get_AsProjectWeb().get_IsProjectWeb());
  web.put_IsETL(true);
  EXPECT_TRUE(projet->IsETL);
  // No asynchronous load has been started, so neither flag may be set.
  EXPECT_FALSE(web.get_IsLoadReportingListWithUserAsyncBusy());
  EXPECT_FALSE(web.get_IsLoadWithUserAsyncBusy());
}

// By name through the same thunks: a web project's reportings of a user (an argument and an object
// result), a reporting's flag written as a 16-bit Boolean of any non-zero value.
TEST_F(ProjectWebObjects, MembersByName) {
  Published("Ventes", {"Paul"}, std::nullopt, std::nullopt);
  client::ProjectWeb web = Object();
  IDispatch* dispatch = web.get();
  // Goes through the object's own GetIDsOfNames. On failure the expectation is recorded and 0 or
  // the stored value is returned, so the Invoke that follows fails too.
  auto idOf = [](IDispatch* object, const char16_t* name) {
    OLECHAR* names[] = {const_cast<OLECHAR*>(name)};
    DISPID id = 0;
    EXPECT_EQ(object->lpVtbl->GetIDsOfNames(object, nullptr, names, 1, 0, &id), S_OK);
    return id;
  };
  test::Var user;
  user.v.vt = VT_BSTR;
  user.v.bstrVal = VtaSysAllocString(u"PAUL");
  // With a single argument there is no order to reverse.
  DISPPARAMS one{&user.v, nullptr, 1, 0};
  test::Var list;
  ASSERT_EQ(dispatch->lpVtbl->Invoke(dispatch, idOf(dispatch, u"reportinglistwithuser"), nullptr, 0,
                                     DISPATCH_PROPERTYGET, &one, &list.v, nullptr, nullptr),
            S_OK);
  ASSERT_EQ(list.v.vt, VT_DISPATCH);
  // A borrowed pointer: the reference belongs to the VARIANT in list, which must outlive its use.
  // The same holds for the reporting further down.
  IDispatch* reportings = list.v.pdispVal;
  test::Var index;
  index.v.vt = VT_I4;
  index.v.lVal = 0;
  DISPPARAMS first{&index.v, nullptr, 1, 0};
  test::Var reporting;
  ASSERT_EQ(reportings->lpVtbl->Invoke(reportings, idOf(reportings, u"ByIndex"), nullptr, 0, DISPATCH_PROPERTYGET,
                                       &first, &reporting.v, nullptr, nullptr),
            S_OK);
  ASSERT_EQ(reporting.v.vt, VT_DISPATCH);
  IDispatch* object = reporting.v.pdispVal;
  test::Var flag;
  flag.v.vt = VT_BOOL;
  flag.v.boolVal = 1;  // any non-zero value is true
  DISPID put = DISPID_PROPERTYPUT;
  // The fields are the arguments, the named DISPIDs, then the two counts. A put passes its value
  // as the one named argument, with DISPID_PROPERTYPUT.
  DISPPARAMS written{&flag.v, &put, 1, 1};
  ASSERT_EQ(object->lpVtbl->Invoke(object, idOf(object, u"IsHideTab"), nullptr, 0, DISPATCH_PROPERTYPUT, &written,
                                   nullptr, nullptr, nullptr),
            S_OK);
  // Checked on the engine, so the write by name reached the project's own reporting and not a
  // copy.
  EXPECT_TRUE(projet->zrReportingList().GetByNom("Ventes")->IsMasquerOnglet());
}

// A user name the project does not have leaves no current user: a reporting of another owner is
// then read as by a user who is neither administrator nor owner (not in full).
TEST_F(ProjectWebObjects, ReportingsLoadedForAUserOrForNobody) {
  TzrReporting& owned = Reporting("DePaul");
  owned.SetProprietaire("Paul");
  // The flag that tells the outcomes apart: it is read back as true when the reporting was loaded
  // in full.
  owned.SetIsSansEntete(true);
  owned.Sauver(nullptr);
  // The users are saved as well, so that a load which reads the project again finds Paul.
  ASSERT_TRUE(projet->SauverUtilisateurList(nullptr));
  struct Case {
    const char* user;
    const char* current;
    bool loaded;
  };
  // The unknown user comes between two known ones, so the test shows that the current user is
  // cleared and then set again. "paul" finds the user stored as "Paul".
  for (const Case entry : {Case{"paul", "Paul", true}, Case{"Inconnu", nullptr, false}, Case{"Admin", "Admin", true}}) {
    Object().LoadReportingListWithUser(entry.user);
    const TzrUtilisateur* current = projet->GetzrUtilisateur();
    EXPECT_EQ(current != nullptr ? current->Nom() : std::string("(none)"),
              entry.current != nullptr ? entry.current : "(none)")
        << entry.user;
    // Looked up again after each load instead of using the reference from before it, which may no
    // longer be valid.
    TzrReporting* read = projet->zrReportingList().GetByNom("DePaul");
    ASSERT_NE(read, nullptr) << entry.user;
    EXPECT_EQ(read->IsLoaded() && read->IsSansEntete(), entry.loaded) << entry.user;
  }
}

// The same load on a worker thread: busy from the start (the worker waits for the automation lock
// the test holds), a second start refused meanwhile, then the same outcome as the direct load.
TEST_F(ProjectWebObjects, ReportingsLoadedForAUserOnAWorkerThread) {
  // Same starting point as the direct load: a reporting owned by Paul, saved with a flag that
  // shows whether it was read in full.
  TzrReporting& owned = Reporting("DePaul");
  owned.SetProprietaire("Paul");
  owned.SetIsSansEntete(true);
  owned.Sauver(nullptr);
  ASSERT_TRUE(projet->SauverUtilisateurList(nullptr));
  client::ProjectWeb web = Object();
  for (const char* user : {"paul", "Inconnu"}) {
    // Holding the lock keeps the worker from finishing, so the busy flag and the refused second
    // start do not depend on timing.
    VtaAutomationLock();
    web.LoadReportingListWithUserAsync(user);
    EXPECT_TRUE(web.get_IsLoadReportingListWithUserAsyncBusy());
    EXPECT_EQ(Failure([&] { web.LoadReportingListWithUserAsync(user); }), E_PENDING);
    // Must come before the wait below; with the lock still held, the worker could not end and the
    // loop would never stop.
    VtaAutomationUnlock();
    while (web.get_IsLoadReportingListWithUserAsyncBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(web.get_IsLoadReportingListWithUserAsyncError()) << web.get_LoadReportingListWithUserErrorMessage();
    // Read once the busy flag has dropped, as until then the worker may still be changing the
    // current user and the list.
    const TzrUtilisateur* current = projet->GetzrUtilisateur();
    TzrReporting* read = projet->zrReportingList().GetByNom("DePaul");
    ASSERT_NE(read, nullptr) << user;
    const bool paul = std::string(user) == "paul";
    EXPECT_EQ(current != nullptr ? current->Nom() : std::string("(none)"), paul ? "Paul" : "(none)");
    EXPECT_EQ(read->IsLoaded() && read->IsSansEntete(), paul) << user;
  }
}

}  // namespace
}  // namespace vantelo::automation::vantelo_classes
