// The library as an automation server, from outside as a client's runtime sees it: registration
// by the registration program into temporary settings stores, creation by ProgID and CLSID through
// the runtime, the factories' answers, unregistration. The hive files are read with a parser of
// their documented text format of our own, not through the store's code.

#include "automation/AutomationRuntime.h"
#include "automation/classes/ProjectClasses.h"
#include "automation/generated/VanteloAutomation.h"
#include "automation/generated/VanteloServer.h"
#include "core/Editeur.h"
#include "model/objects/Masque.h"
#include "report/definition/Report.h"
#include "sdk/server/ServerFrame.h"

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// POSIX leaves this declaration to the program. It is passed to the registration program, which
// thereby inherits the settings folders SetUp chooses.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using vantelo::automation::Ref;

// The name has no "Vantelo." prefix; the tests add it to form the ProgID, so "Report" is created
// as "Vantelo.Report".
struct ClassCase {
  const char* name;
  const CLSID* clsid;
};

// Every class of the library, in the order its factories are registered.
const std::vector<ClassCase>& Classes() {
  // Written out by hand and not taken from FactoryClasses(), so a class dropped from the library's
  // own table shows up as a missing key or a failed creation. A class added to the library needs a
  // line here to be covered.
  static const std::vector<ClassCase> classes = {
      {"CellFormat", &CLSID_CellFormat}, {"Alert", &CLSID_Alert}, {"PreferenceBuilder", &CLSID_PreferenceBuilder},
      {"FieldList", &CLSID_FieldList}, {"Table", &CLSID_Table}, {"TextList", &CLSID_TextList},
      {"FieldBI", &CLSID_FieldBI}, {"FieldConso", &CLSID_FieldConso}, {"Field", &CLSID_Field},
      {"FieldBIList", &CLSID_FieldBIList}, {"FilterList", &CLSID_FilterList}, {"FilterGroup", &CLSID_FilterGroup},
      {"FilterReport", &CLSID_FilterReport}, {"FilterGeneral", &CLSID_FilterGeneral}, {"Filter", &CLSID_Filter},
      {"Join", &CLSID_Join}, {"JoinList", &CLSID_JoinList}, {"TableList", &CLSID_TableList},
      {"Query", &CLSID_Query}, {"QueryList", &CLSID_QueryList}, {"VirtualLink", &CLSID_VirtualLink},
      {"VirtualLinkList", &CLSID_VirtualLinkList}, {"ConsoModel", &CLSID_ConsoModel},
      {"ExcelModel", &CLSID_ExcelModel}, {"TextModel", &CLSID_TextModel}, {"Model", &CLSID_Model},
      {"ModelList", &CLSID_ModelList}, {"Connection", &CLSID_Connection}, {"ConnectionList", &CLSID_ConnectionList},
      {"DistributedDirectory", &CLSID_DistributedDirectory},
      {"DistributedDirectoryList", &CLSID_DistributedDirectoryList}, {"I18nEntity", &CLSID_I18nEntity},
      {"Language", &CLSID_Language}, {"LanguageList", &CLSID_LanguageList},
      {"AuthorizedModel", &CLSID_AuthorizedModel}, {"AuthorizedModelList", &CLSID_AuthorizedModelList},
      {"User", &CLSID_User}, {"UserList", &CLSID_UserList}, {"Diffusion", &CLSID_Diffusion},
      {"DiffusionList", &CLSID_DiffusionList}, {"IfThen", &CLSID_IfThen}, {"IfThenList", &CLSID_IfThenList},
      {"TransfoWizard", &CLSID_TransfoWizard}, {"FieldReport", &CLSID_FieldReport}, {"Record_", &CLSID_Record_},
      {"Cell", &CLSID_Cell}, {"Merge", &CLSID_Merge}, {"MergeList", &CLSID_MergeList},
      {"CellArray", &CLSID_CellArray}, {"BreakingCellArray", &CLSID_BreakingCellArray},
      {"FieldReportList", &CLSID_FieldReportList}, {"RecordList", &CLSID_RecordList},
      {"ReportList", &CLSID_ReportList}, {"Report", &CLSID_Report}, {"Size", &CLSID_Size},
      {"SizeList", &CLSID_SizeList}, {"Page", &CLSID_Page}, {"PageList", &CLSID_PageList},
      {"Reporting", &CLSID_Reporting}, {"ReportingList", &CLSID_ReportingList}, {"ProjectWeb", &CLSID_ProjectWeb},
      {"ProjectMessenger", &CLSID_ProjectMessenger}, {"Project", &CLSID_Project},
      {"ProjectBuilder", &CLSID_ProjectBuilder}, {"ProjectList", &CLSID_ProjectList},
      {"ApplicationBuilder", &CLSID_ApplicationBuilder}, {"PreferenceData", &CLSID_PreferenceData},
      {"ApplicationData", &CLSID_ApplicationData}, {"ApplicationIntake", &CLSID_ApplicationIntake},
      {"ApplicationMessenger", &CLSID_ApplicationMessenger}, {"ApplicationWeb", &CLSID_ApplicationWeb},
      {"ETL", &CLSID_ETL}};
  return classes;
}

std::string Text(const GUID& guid) {
  // 38 characters of a braced GUID and the closing zero.
  char text[39];
  VtaGuidToText(&guid, text);
  return text;
}

// A hive file read as text: key path (lower case) -> value name (lower case) -> the stored form
// after "=" (for a text, `text:"..."`).
using Hive = std::map<std::string, std::map<std::string, std::string>>;

std::string Lower(std::string text) {
  // The cast to unsigned char matters: tolower is undefined for negative values, which the bytes
  // of accented letters are where char is signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A missing file reads as an empty hive, since the stream then yields no line. Key and value names
// are lowered because the store ignores their case; stored values keep theirs, so comparisons of
// values stay exact.
Hive ReadHive(const fs::path& folder) {
  Hive hive;
  std::ifstream in(folder / "settings.hive");
  std::string line;
  std::string key;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      key = Lower(line.substr(1, line.size() - 2));
      // Enters the key even when no value follows, so that a bare key left after unregistration is
      // still noticed.
      hive[key];
      continue;
    }
    // Splits at the first quote followed by "=". In `""=text:"x"` that is position 1, which gives
    // an empty name, the default value, and the stored form `text:"x"` from position 3.
    const auto closing = line.find("\"=");
    EXPECT_NE(closing, std::string::npos) << line;
    // The expectation above reports the malformed line without ending the read; skipping it keeps
    // the substring calls within range.
    if (closing == std::string::npos) continue;
    hive[key][Lower(line.substr(1, closing - 1))] = line.substr(closing + 2);
  }
  return hive;
}

// Adds the quotes but no escapes, so it suits texts that the hive stores as they stand.
std::string Quoted(const std::string& text) {
  return "text:\"" + text + "\"";
}

// Gives each test its own settings stores and journal under one temporary root. The paths travel
// through environment variables, which reach both the code loaded in this process and the
// registration program started from it.
class ServerFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp puts the final name over the X characters.
    char pattern[] = "/tmp/vantelo-server-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    FRoot = pattern;
    fs::create_directories(User());
    fs::create_directories(Machine());
    setenv("VANTELO_SETTINGS_USER", User().c_str(), 1);
    setenv("VANTELO_SETTINGS_MACHINE", Machine().c_str(), 1);
    setenv("VANTELO_SETTINGS_USERS", (FRoot / "users").c_str(), 1);
    setenv("VANTELO_JOURNAL_DIR", (FRoot / "journal").c_str(), 1);
    // A test may leave a mode set, as RegistrationProgramOutcomes does with "elsewhere"; without
    // this line a later call to an entry point in this process would read it.
    unsetenv("VANTELO_REGISTRATION_MODE");
  }
  // The variables go on naming the removed folders until the next SetUp replaces them.
  void TearDown() override { fs::remove_all(FRoot); }

  fs::path User() const { return FRoot / "user"; }
  fs::path Machine() const { return FRoot / "machine"; }

  // Runs the registration program with these arguments; its exit status.
  static int RegisterProgram(std::vector<std::string> arguments, const fs::path& folder = {}) {
    // The program's own name takes position 0, since it reads its options from position 1. This
    // must precede the collecting of pointers below: an insertion may move the strings and leave
    // those pointers dangling.
    arguments.insert(arguments.begin(), VANTELO_REGSVR);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the folder in the child alone, so a relative library path can be tried without
    // moving the test process.
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int spawned = posix_spawn(&child, VANTELO_REGSVR, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // -1 cannot be mistaken for an outcome, as exit statuses run from 0 to 255. It stands for a
    // program that did not start and, below, for one ended by a signal.
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // An entry point of the library, loaded into this process as the runtime loads it.
  template <typename Function>
  static Function Entry(const char* name) {
    // The handle is deliberately left open: the function returned stays valid for the rest of the
    // process, and opening the same file again gives the same loaded library with the same
    // counters.
    void* library = dlopen(VANTELO_SDK, RTLD_NOW | RTLD_LOCAL);
    // An expectation and not an assertion, because GoogleTest's fatal assertions need a function
    // returning void.
    EXPECT_NE(library, nullptr) << dlerror();
    return reinterpret_cast<Function>(dlsym(library, name));
  }

  // The text the last failing call left in the error information, or an empty one. Callers clear
  // the information before the call they examine, so that an older message cannot pass for the new
  // one.
  static std::string LastError() {
    VtaErrorInfo info{};
    std::string text;
    if (VtaGetErrorInfo(&info) == S_OK) {
      char* utf8 = nullptr;
      size_t length = 0;
      if (VtaBstrToUtf8(info.description, &utf8, &length) == S_OK) {
        text.assign(utf8, length);
        // The converted text has its own buffer, freed here after the copy; the structure is
        // released separately below.
        VtaUtf8Free(utf8);
      }
    }
    VtaErrorInfoFree(&info);
    return text;
  }

  fs::path FRoot;
};

// Every key registration writes for one class, in a hive read as text.
void ExpectClassKeys(const Hive& hive, const ClassCase& entry, const std::string& path) {
  const std::string progId = std::string("Vantelo.") + entry.name;
  // Keys are looked up in lower case, as ReadHive stores them, while the GUIDs expected as values
  // keep the case VtaGuidToText gives them.
  const std::string classKey = "software\\classes\\clsid\\" + Lower(Text(*entry.clsid));
  SCOPED_TRACE(progId);
  ASSERT_TRUE(hive.contains(classKey));
  EXPECT_EQ(hive.at(classKey + "\\inprocserver32").at(""), Quoted(path));
  EXPECT_EQ(hive.at(classKey + "\\inprocserver32").at("threadingmodel"), Quoted("Apartment"));
  EXPECT_EQ(hive.at(classKey + "\\progid").at(""), Quoted(progId));
  EXPECT_EQ(hive.at(classKey + "\\version").at(""), Quoted("9.0"));
  // The library's identifier is spelled out here, not read from LIBID_Vantelo, so a change of that
  // constant is caught.
  EXPECT_EQ(hive.at(classKey + "\\typelib").at(""), Quoted("{72689376-246B-4679-998A-F0B931C520D5}"));
  EXPECT_EQ(hive.at("software\\classes\\" + Lower(progId) + "\\clsid").at(""), Quoted(Text(*entry.clsid)));
  // The class's description, the same under its CLSID and its ProgID.
  EXPECT_FALSE(hive.at(classKey).at("").empty());
  EXPECT_EQ(hive.at(classKey).at(""), hive.at("software\\classes\\" + Lower(progId)).at(""));
}

// No key of the library is left in a hive.
void ExpectNoLibraryKey(const Hive& hive) {
  for (const auto& [key, values] : hive) {
    EXPECT_EQ(key.find("vantelo."), std::string::npos) << key;
    EXPECT_EQ(key.find("72689376-246b-4679-998a-f0b931c520d5"), std::string::npos) << key;
    for (const ClassCase& entry : Classes()) {
      EXPECT_EQ(key.find(Lower(Text(*entry.clsid))), std::string::npos) << key;
    }
  }
}

// Goes through the same cycle for each hive: register, read the file, resolve the ProgIDs,
// unregister, read again.
TEST_F(ServerFrame, RegistersPerUserAndPerMachineAndUnregistersEveryKey) {
  struct Case {
    const char* mode;
    bool user;
  };
  for (const Case& hiveCase : {Case{"--user", true}, Case{"--machine", false}}) {
    SCOPED_TRACE(hiveCase.mode);
    ASSERT_EQ(RegisterProgram({"-s", hiveCase.mode, VANTELO_SDK}), 0);
    const Hive hive = ReadHive(hiveCase.user ? User() : Machine());
    // The other hive's file must not even exist: registering for one target may not touch the
    // other.
    EXPECT_FALSE(fs::exists((hiveCase.user ? Machine() : User()) / "settings.hive"));
    for (const ClassCase& entry : Classes()) ExpectClassKeys(hive, entry, VANTELO_SDK);
    const std::string library = "software\\classes\\typelib\\{72689376-246b-4679-998a-f0b931c520d5}\\9.0";
    EXPECT_EQ(hive.at(library).at(""), Quoted("Vantelo COM"));
    // The platform key is the one of a 64-bit build.
    EXPECT_EQ(hive.at(library + "\\0\\linux64").at(""), Quoted(VANTELO_SDK));

    // Every ProgID resolves, whatever its letter case.
    for (const ClassCase& entry : Classes()) {
      CLSID found;
      // Tries the name as written and in lower case, for example "Vantelo.Report" and
      // "vantelo.report"; both must lead to the same CLSID.
      for (std::string progId : {std::string("Vantelo.") + entry.name, Lower(std::string("Vantelo.") + entry.name)}) {
        ASSERT_EQ(VtaCLSIDFromProgID(progId.c_str(), &found), S_OK) << progId;
        EXPECT_TRUE(VtaIsEqualGUID(&found, entry.clsid)) << progId;
      }
    }

    // The mode is repeated because unregistration cleans just the hive it is told to.
    ASSERT_EQ(RegisterProgram({"-u", "-s", hiveCase.mode, VANTELO_SDK}), 0);
    ExpectNoLibraryKey(ReadHive(hiveCase.user ? User() : Machine()));
    CLSID found;
    EXPECT_EQ(VtaCLSIDFromProgID("Vantelo.ApplicationData", &found), CO_E_CLASSSTRING);
    // Unregistration may leave a hive file without the library's keys. Both files go, or the next
    // round's check that the other hive does not exist would fail.
    fs::remove(User() / "settings.hive");
    fs::remove(Machine() / "settings.hive");
  }
}

TEST_F(ServerFrame, RegisteredPathIsTheOpenedOneMadeAbsolute) {
  // A folder with a blank and a link to the library: the link is what is registered, blank and all.
  const fs::path folder = FRoot / "with blank";
  // The link's folder lies inside the test's root and TearDown removes it; the library it points
  // to stays.
  fs::create_directories(folder);
  fs::create_symlink(VANTELO_SDK, folder / "libVanteloSDK.so");
  ASSERT_EQ(RegisterProgram({"-s", "--user", (folder / "libVanteloSDK.so").string()}), 0);
  // The value must name the link, not its target: following the link would register VANTELO_SDK
  // instead.
  EXPECT_EQ(ReadHive(User()).at("software\\classes\\clsid\\" + Lower(Text(CLSID_ApplicationData)) +
                                "\\inprocserver32").at(""),
            Quoted((folder / "libVanteloSDK.so").string()));
  // A relative path, from the folder the program runs in.
  ASSERT_EQ(RegisterProgram({"-s", "--user", "./libVanteloSDK.so"}, folder), 0);
  // The second registration has replaced the first path. The "./" survives because making a path
  // absolute does not normalise it.
  EXPECT_EQ(ReadHive(User()).at("software\\classes\\clsid\\" + Lower(Text(CLSID_Report)) + "\\inprocserver32").at(""),
            Quoted((folder / "./libVanteloSDK.so").string()));
}

// Covers each failing exit status, then calls the same entry point directly to read the reasons
// that an exit status cannot carry.
TEST_F(ServerFrame, RegistrationProgramOutcomes) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
  };
  // A regular file where a folder is needed: nothing can be created beneath it, not even by root,
  // whom a permission bit would not stop.
  const fs::path notWritable = FRoot / "file";
  std::ofstream(notWritable) << "a file, not a folder";
  // In order: no library named, two hives at once, an unknown option, a file that does not exist,
  // and a library that loads but lacks the entry point. The first three end before any library is
  // opened.
  const Case cases[] = {
      {{}, 2},
      {{"--user", "--machine", VANTELO_SDK}, 2},
      {{"-x", VANTELO_SDK}, 2},
      {{"-s", (FRoot / "missing.so").string()}, 3},
      {{"-s", VANTELO_AUTOMATION}, 4},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(RegisterProgram(entry.arguments), entry.status) << ::testing::PrintToString(entry.arguments);
  }
  // A machine hive that cannot be written: the entry point fails, with its reason.
  setenv("VANTELO_SETTINGS_MACHINE", (notWritable / "machine").c_str(), 1);
  // The child inherits the variable just changed, so its machine store lies under the plain file
  // and the write fails inside the entry point.
  EXPECT_EQ(RegisterProgram({"-s", "--machine", VANTELO_SDK}), 5);
  // Called directly, the entry point has no command line to set the mode, so the test sets the
  // variable as the program would.
  setenv("VANTELO_REGISTRATION_MODE", "machine", 1);
  VtaClearErrorInfo();
  EXPECT_EQ(Entry<HRESULT (*)()>("DllRegisterServer")(), E_FAIL);
  EXPECT_NE(LastError().find("Registration failed"), std::string::npos);
  setenv("VANTELO_REGISTRATION_MODE", "elsewhere", 1);
  // An unknown mode is refused while the hive is being chosen, and the message quotes the value
  // received.
  EXPECT_EQ(Entry<HRESULT (*)()>("DllRegisterServer")(), E_FAIL);
  EXPECT_NE(LastError().find("elsewhere"), std::string::npos);
}

// Creates every class by ProgID and again by CLSID, watching the library's live count through
// DllCanUnloadNow around each class.
TEST_F(ServerFrame, CreatesEveryClassThroughTheRuntime) {
  ASSERT_EQ(RegisterProgram({"-s", "--user", VANTELO_SDK}), 0);
  auto canUnloadNow = Entry<HRESULT (*)()>("DllCanUnloadNow");
  // The starting point for the counts below: an object or a lock left by an earlier test in this
  // process would already fail here.
  ASSERT_EQ(canUnloadNow(), S_OK);
  for (const ClassCase& entry : Classes()) {
    SCOPED_TRACE(entry.name);
    const std::string progId = std::string("Vantelo.") + entry.name;
    IDispatch* object = nullptr;
    ASSERT_EQ(VtaCreateObject(progId.c_str(), &IID_IDispatch, reinterpret_cast<void**>(&object)), S_OK)
        << LastError();
    ASSERT_NE(object, nullptr);
    // One live object is enough to forbid unloading.
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    IUnknown* byClsid = nullptr;
    ASSERT_EQ(VtaCoCreateInstance(entry.clsid, &IID_IUnknown, reinterpret_cast<void**>(&byClsid)), S_OK);
    EXPECT_NE(static_cast<void*>(byClsid), static_cast<void*>(object));  // every creation makes a new one
    byClsid->lpVtbl->Release(byClsid);
    object->lpVtbl->Release(object);
    // Checked inside the loop, so an object that outlives its release is reported under the name
    // of its class.
    EXPECT_EQ(canUnloadNow(), S_OK);
  }
}

// Talks to the entry points and the factory's function table directly, without the runtime, to see
// the exact codes for each refusal.
TEST_F(ServerFrame, FactoryAnswers) {
  auto getClassObject = Entry<HRESULT (*)(const CLSID*, const IID*, void**)>("DllGetClassObject");
  auto canUnloadNow = Entry<HRESULT (*)()>("DllCanUnloadNow");
  // Starts as a non-null value so that the check for null proves the call cleared it.
  void* object = reinterpret_cast<void*>(1);
  // An interface identifier stands in for a CLSID that no class has.
  EXPECT_EQ(getClassObject(&IID_IDispatch, &IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(getClassObject(&CLSID_Report, &IID_IDispatch, &object), E_NOINTERFACE);
  IClassFactory* factory = nullptr;
  ASSERT_EQ(getClassObject(&CLSID_Report, &IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
  IUnknown* outer = reinterpret_cast<IUnknown*>(factory);  // any object stands for an outer one
  // The refusal comes before anything is created, as the request is not for IUnknown; the outer
  // pointer is not followed.
  EXPECT_EQ(factory->lpVtbl->CreateInstance(factory, outer, &IID_IDispatch, &object), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(factory->lpVtbl->CreateInstance(factory, nullptr, &IID_IDispatch, nullptr), E_POINTER);
  // Here the object is created and then found to lack the interface. The S_OK below shows that it
  // was destroyed again.
  EXPECT_EQ(factory->lpVtbl->CreateInstance(factory, nullptr, &IID_IClassFactory, &object), E_NOINTERFACE);
  EXPECT_EQ(canUnloadNow(), S_OK);
  EXPECT_EQ(factory->lpVtbl->CreateInstance(factory, nullptr, &IID_IReport, &object), S_OK);
  EXPECT_EQ(canUnloadNow(), S_FALSE);
  static_cast<IUnknown*>(object)->lpVtbl->Release(static_cast<IUnknown*>(object));
  EXPECT_EQ(factory->lpVtbl->LockServer(factory, 1), S_OK);
  // No object is alive at this point, so the lock alone accounts for the answer.
  EXPECT_EQ(canUnloadNow(), S_FALSE);
  EXPECT_EQ(factory->lpVtbl->LockServer(factory, 0), S_OK);
  EXPECT_EQ(canUnloadNow(), S_OK);
  // Has no effect on the factory, which is not counted, but keeps to the rule that a client
  // releases what it was given.
  factory->lpVtbl->Release(factory);
}

// Registers the library correctly for the machine and then writes a user hive by hand with several
// broken entries, so that each creation shows which hive was used and what the failure names.
TEST_F(ServerFrame, CreationFailuresNameTheirCause) {
  ASSERT_EQ(RegisterProgram({"-s", "--machine", VANTELO_SDK}), 0);
  // The folder "gone" is not created, so the user's entry for ApplicationData points to a file
  // that cannot be loaded.
  const std::string missing = (FRoot / "gone" / "libVanteloSDK.so").string();
  // The current user's classes come first: a broken entry of the user's shadows the machine's.
  std::ofstream(User() / "settings.hive")
      << "[Software\\Classes\\Vantelo.Report]\n"
      << "[Software\\Classes\\Vantelo.Bad]\n\"\"=text:\"not a guid\"\n"
      << "[Software\\Classes\\Vantelo.Bad\\Clsid]\n\"\"=text:\"not a guid\"\n"
      << "[Software\\Classes\\CLSID\\" << Text(CLSID_ApplicationData) << "\\InprocServer32]\n\"\"=text:\""
      << missing << "\"\n"
      << "[Software\\Classes\\CLSID\\" << Text(CLSID_ApplicationWeb) << "\\InprocServer32]\n\"\"=text:\""
      << VANTELO_AUTOMATION << "\"\n";
  // `named` is a fragment the error message must contain; it is not looked at when the expected
  // result is a success.
  struct Case {
    const char* progId;
    HRESULT result;
    std::string named;
  };
  // "Vantelo.Bad" is found but its Clsid is no GUID. ApplicationData reaches the user's missing
  // file and ApplicationWeb a library that is no automation server, although the machine's entries
  // for both are good. CellFormat has no user entry and comes from the machine's.
  const Case cases[] = {
      {"Vantelo.Nothing", CO_E_CLASSSTRING, "Vantelo.Nothing"},
      {"", CO_E_CLASSSTRING, "\"\""},
      {"Vantelo.Bad", CO_E_CLASSSTRING, "not a guid"},
      {"Vantelo.Report", S_OK, ""},  // the user's key without Clsid leaves the machine's entry
      {"VANTELO.APPLICATIONDATA", CO_E_DLLNOTFOUND, missing},
      {"Vantelo.ApplicationWeb", CO_E_ERRORINDLL, VANTELO_AUTOMATION},
      {"vantelo.cellformat", S_OK, ""},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.progId);
    IUnknown* object = nullptr;
    // Without it, the message of the previous case could satisfy the next one.
    VtaClearErrorInfo();
    EXPECT_EQ(VtaCreateObject(entry.progId, &IID_IUnknown, reinterpret_cast<void**>(&object)), entry.result);
    // Releases what the successful cases create, so that later checks of the live count start from
    // zero.
    if (object != nullptr) object->lpVtbl->Release(object);
    if (FAILED(entry.result)) {
      EXPECT_EQ(object, nullptr);
      EXPECT_NE(LastError().find(entry.named), std::string::npos);
    }
  }
  // A CLSID with no library registered for it.
  IUnknown* object = nullptr;
  // An interface identifier is well formed as a CLSID but has no entry in either hive, which gives
  // a different code from an unknown ProgID.
  EXPECT_EQ(VtaCoCreateInstance(&IID_IDispatch, &IID_IUnknown, reinterpret_cast<void**>(&object)),
            REGDB_E_CLASSNOTREG);
  // A corrupt hive: the store's failure, naming the file.
  std::ofstream(User() / "settings.hive") << "[Software\\Classes\\Vantelo.Report\n";
  VtaClearErrorInfo();
  // The line written lacks its closing bracket. The machine's hive still holds a good entry for
  // this class, yet the creation fails instead of falling back on it.
  EXPECT_EQ(VtaCreateObject("Vantelo.Report", &IID_IUnknown, reinterpret_cast<void**>(&object)), E_FAIL);
  EXPECT_NE(LastError().find("settings.hive"), std::string::npos);
}

// A class whose start-up fails, as an application object's does when its project list cannot be
// read: the creation gives no object, shows its message box (the journal, headless) and leaves the
// message in the error information.
Ref FailingStartUp() {
  // The text has no final stop on purpose: CreateServerObject adds one, and the test expects the
  // completed sentence.
  throw std::runtime_error("The project list cannot be read");
}

// Follows one failure through its three outlets: the code given to the client, the error
// information and the message box written to the journal.
TEST_F(ServerFrame, FailedStartUpGivesNoObjectAndSaysWhy) {
  ASSERT_EQ(RegisterProgram({"-s", "--user", VANTELO_SDK}), 0);
  // The class's own creator gives way to one whose start-up fails, and comes back at the end.
  const vantelo::automation::Creator own = ReplaceCreator(vantelo::automation::vantelo_classes::kI18nEntityClass, &FailingStartUp);
  // Its destructor puts the class's own creator back however the test ends, including an early
  // return from a failed assertion; otherwise later creations of this class in the process would
  // fail too.
  struct Restore {
    vantelo::automation::Creator creator;
    ~Restore() { ReplaceCreator(vantelo::automation::vantelo_classes::kI18nEntityClass, creator); }
  } restore{own};
  // Non-null at first, so the null found afterwards was set by the failed creation.
  IUnknown* object = reinterpret_cast<IUnknown*>(1);
  VtaClearErrorInfo();
  EXPECT_EQ(VtaCreateObject("Vantelo.I18nEntity", &IID_IUnknown, reinterpret_cast<void**>(&object)), E_UNEXPECTED);
  EXPECT_EQ(object, nullptr);
  // The stop at the end comes from CreationFailureText: "d" sorts after ".".
  EXPECT_EQ(LastError(), "The project list cannot be read.");
  std::string journal;
  // Reads all the files below the journal folder together, so the test does not depend on their
  // names.
  for (const auto& file : fs::recursive_directory_iterator(FRoot / "journal")) {
    std::ifstream in(file.path());
    journal += std::string(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_NE(journal.find("Erreur VOZ"), std::string::npos) << journal;
  EXPECT_NE(journal.find("The project list cannot be read."), std::string::npos) << journal;
  // A failed creation must leave no object in the live count.
  EXPECT_EQ(Entry<HRESULT (*)()>("DllCanUnloadNow")(), S_OK);
}

TEST(CreationFailureText, EndsWithAStopWhenItsLastCharacterComesAfterIt) {
  struct Case {
    const char* message;
    const char* shown;
  };
  // In character codes, "!" is 33 and "-" is 45, both below the 46 of ".", so they get no stop.
  // "/" is 47, "7" is 55 and "c" is 99, so they do. "." equals itself and is not doubled.
  for (const Case& entry : {Case{"", ""}, Case{"Echec", "Echec."}, Case{"Echec.", "Echec."}, Case{"Echec!", "Echec!"},
                            Case{"Fin -", "Fin -"}, Case{"Code 7", "Code 7."}, Case{"Vu /", "Vu /."}}) {
    EXPECT_EQ(vantelo::automation::CreationFailureText(entry.message), entry.shown) << entry.message;
  }
}

// ---- The application, project list and project objects, created by ProgID over project folders ----

namespace client = ::VanteloClient;

// Creates an object by ProgID and puts it in the client class asked for. The type is the caller's
// choice and is not checked against the ProgID; the request is for IDispatch whatever the class.
template <typename Client>
Client Create(const char* progId) {
  IDispatch* object = nullptr;
  const HRESULT result = VtaCreateObject(progId, &IID_IDispatch, reinterpret_cast<void**>(&object));
  // Reports a failure without stopping, since a function that returns a value cannot use a fatal
  // assertion; the message names the ProgID.
  EXPECT_EQ(result, S_OK) << progId;
  return Client(object);
}

// The code and message of what a call raises; S_OK when it raises nothing.
template <typename Call>
std::pair<HRESULT, std::string> Failure(Call call) {
  try {
    call();
  } catch (const client::Error& error) {
    return {error.Code(), error.what()};
  }
  return {S_OK, ""};
}

// Tests of the object model over real project folders. They need a registered library, so the
// registration program runs once for the suite and each test works on its own copy of the
// resulting hive.
class ProjectObjects : public ServerFrame {
 protected:
  // The library registered once for the suite; each test starts from a copy of that store.
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/vantelo-registered-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    Registered() = pattern;
    // These settings serve the registration below; each test's SetUp then points the variables to
    // its own folders.
    setenv("VANTELO_SETTINGS_USER", Registered().c_str(), 1);
    setenv("VANTELO_SETTINGS_MACHINE", (Registered() / "machine").c_str(), 1);
    ASSERT_EQ(RegisterProgram({"-s", "--user", VANTELO_SDK}), 0);
  }
  static void TearDownTestSuite() { fs::remove_all(Registered()); }
  // A local static is built at its first use, so the path needs no definition outside the class
  // and is ready when SetUpTestSuite assigns it.
  static fs::path& Registered() {
    static fs::path folder;
    return folder;
  }
  void SetUp() override {
    ServerFrame::SetUp();
    // Must follow the base SetUp, which creates the user folder the copy goes into. The copy works
    // from there because the registered library path does not depend on where the hive lies.
    fs::copy_file(Registered() / "settings.hive", User() / "settings.hive");
  }
  // A new project of the edition's list, named and placed in a folder of the test, saved.
  static void AddProject(const client::ProjectList& list, const std::string& name, const fs::path& folder) {
    client::Project project = list.AddNew();
    project.put_name(name);
    project.put_KernfoldPath(folder.string());
    list.Save();
  }
  // The hive as raw text, for searching a name or for showing that an operation changed nothing.
  std::string HiveText() const {
    std::ifstream in(User() / "settings.hive");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// Follows a project from an unsaved entry in one application object to a saved one read by
// another, then checks lookups, limits and type questions on it.
TEST_F(ProjectObjects, ListAddNewSaveByNameAndByIndex) {
  auto application = Create<client::ApplicationData>("Vantelo.ApplicationData");
  client::ProjectList list = application.get_ProjectList();
  EXPECT_EQ(list.get_Count(), 0);
  client::Project unsaved = list.AddNew();
  unsaved.put_name("Brouillon");
  // The new project counts at once in its own list, before any save.
  EXPECT_EQ(list.get_Count(), 1);
  // Without Save the project lives in memory only.
  EXPECT_EQ(Create<client::ApplicationData>("Vantelo.ApplicationData").get_ProjectList().get_Count(), 0);
  unsaved.put_KernfoldPath((FRoot / "Ventes").string());
  unsaved.put_name("Ventes");
  list.Save();
  EXPECT_NE(HiveText().find("Ventes"), std::string::npos);

  // A second application object reads the list from the store, so what it finds was really saved.
  auto again = Create<client::ApplicationData>("Vantelo.ApplicationData");
  client::ProjectList loaded = again.get_ProjectList();
  ASSERT_EQ(loaded.get_Count(), 1);
  EXPECT_EQ(loaded.get_ByIndex(0).get_name(), "Ventes");
  // The path comes back with a "/" appended that was not given.
  EXPECT_EQ(loaded.get_ByName("Ventes").get_KernfoldPath(), (FRoot / "Ventes").string() + "/");
  EXPECT_EQ(loaded.get_ByName("Ventes").get_NameAndKernfoldPath(), "Ventes : " + (FRoot / "Ventes").string() + "/");
  EXPECT_FALSE(static_cast<bool>(loaded.get_ByName("ventes")));  // names compare case-sensitively
  // With one project, 0 is the sole valid index; these are the nearest ones on either side of it.
  for (const int32_t index : {-1, 1}) {
    const auto [code, message] = Failure([&] { loaded.get_ByIndex(index); });
    EXPECT_EQ(code, E_UNEXPECTED);
    EXPECT_EQ(message, "Index de liste hors limites (" + std::to_string(index) + ")");
  }
  // A Data project is no Builder, distribution or web project.
  client::Project project = loaded.get_ByIndex(0);
  EXPECT_FALSE(project.get_IsProjectBuilder());
  // Asking for the wrong kind gives an empty object, not an error, so a client can test the
  // answer.
  EXPECT_FALSE(static_cast<bool>(project.get_AsProjectBuilder()));
  EXPECT_FALSE(project.get_IsProjectMessenger());
  EXPECT_FALSE(static_cast<bool>(project.get_AsProjectMessenger()));
  EXPECT_FALSE(project.get_IsProjectWeb());
  EXPECT_FALSE(static_cast<bool>(project.get_AsProjectWeb()));
  // Every keyword outside 1 to 29 selects the alert's text; each gives an object.
  for (const int keyword : {0, 40, 7}) EXPECT_TRUE(static_cast<bool>(project.get_I18nEntity(static_cast<I18nType>(keyword))));
  // The attribute names are the project's own list: a name added through one object is there for the next.
  project.get_Attributs().Add("REGION");
  EXPECT_TRUE(project.get_Attributs().get_Has("REGION"));
}

// Checks the conversion functions themselves, without creating an object.
TEST_F(ProjectObjects, I18nKeywordsConvertByNumber) {
  using vantelo::automation::vantelo_classes::Convertir_I18nType_To_TI18nType;
  using vantelo::automation::vantelo_classes::Convertir_TI18nType_To_I18nType;
  struct Case {
    int given;
    int engine;
  };
  // Numbers 1 to 29 pass unchanged and the rest become 0: 29 stays 29, while 30 and -1 give 0. The
  // way back is tried from the engine's number, because a value folded to 0 cannot be recovered.
  for (const Case entry : {Case{0, 0}, Case{1, 1}, Case{7, 7}, Case{10, 10}, Case{29, 29}, Case{30, 0}, Case{40, 0},
                           Case{-1, 0}}) {
    EXPECT_EQ(static_cast<int>(Convertir_I18nType_To_TI18nType(static_cast<I18nType>(entry.given))), entry.engine)
        << entry.given;
    EXPECT_EQ(static_cast<int>(Convertir_TI18nType_To_I18nType(static_cast<vantelo::TI18NType>(entry.engine))),
              entry.engine);
  }
}

// Checks that the choice of current project reaches the next application object, and what becomes
// of the objects over a project once it is deleted.
TEST_F(ProjectObjects, CurrentProjectIsPersistedAndDeletedProjectsReadNull) {
  {
    auto application = Create<client::ApplicationData>("Vantelo.ApplicationData");
    EXPECT_FALSE(static_cast<bool>(application.get_CurrentProject()));  // an empty list has none
    AddProject(application.get_ProjectList(), "Ventes", FRoot / "Ventes");
    AddProject(application.get_ProjectList(), "Achats", FRoot / "Achats");
  }
  // Created so that the last line can show that deleting the project leaves its folder alone.
  fs::create_directories(FRoot / "Achats");
  auto application = Create<client::ApplicationData>("Vantelo.ApplicationData");
  // No save follows: setting the current project is enough for the next application object to find
  // it.
  application.put_CurrentProject(application.get_ProjectList().get_ByName("Achats"));

  auto next = Create<client::ApplicationData>("Vantelo.ApplicationData");
  client::Project first = next.get_CurrentProject();
  client::Project second = next.get_CurrentProject();
  ASSERT_TRUE(static_cast<bool>(first));
  // Each read gives a new object, but both stand for the same project, so a rename through one is
  // seen through the other below.
  EXPECT_NE(first.get(), second.get());  // two objects over one project
  EXPECT_EQ(first.get_name(), "Achats");
  first.put_name("Achats 2025");
  EXPECT_EQ(second.get_name(), "Achats 2025");

  // Deleting the current project: it reads as none, and the objects over it refuse their members.
  second.Delete();
  EXPECT_FALSE(static_cast<bool>(next.get_CurrentProject()));
  // Deletion went through `second`, yet `first` is disconnected too: what counts is the project
  // beneath, not the object used.
  EXPECT_EQ(Failure([&] { first.get_name(); }).first, RPC_E_DISCONNECTED);
  EXPECT_EQ(next.get_ProjectList().get_Count(), 1);
  // Read through a new application object: the deletion has reached the store without a call to
  // Save.
  EXPECT_EQ(Create<client::ApplicationData>("Vantelo.ApplicationData").get_ProjectList().get_Count(), 1);
  EXPECT_TRUE(fs::exists(FRoot / "Achats"));  // its files are not touched
}

TEST_F(ProjectObjects, IsETLIsSavedAtOnce) {
  auto application = Create<client::ApplicationIntake>("Vantelo.ApplicationIntake");
  AddProject(application.get_ProjectList(), "Ventes", FRoot / "Ventes");
  client::Project project = application.get_ProjectList().get_ByIndex(0);
  EXPECT_FALSE(project.get_IsETL());
  // There is no Save after this, so the new application object below sees the mark just because
  // the setter stored it.
  project.put_IsETL(true);
  EXPECT_TRUE(project.get_IsETL());
  EXPECT_TRUE(Create<client::ApplicationIntake>("Vantelo.ApplicationIntake").get_ProjectList().get_ByIndex(0).get_IsETL());
}

// Loads two projects that differ in one thing, the "Modele" folder, which decides whether a user
// file with an administrator is written.
TEST_F(ProjectObjects, DataLoadOfANewFolderCreatesTheAdministrator) {
  auto application = Create<client::ApplicationData>("Vantelo.ApplicationData");
  AddProject(application.get_ProjectList(), "Neuf", FRoot / "Neuf");
  // The folder is made empty, which is what marks the project as new.
  fs::create_directories(FRoot / "Neuf");
  client::Project project = application.get_ProjectList().get_ByIndex(0);
  project.Load(false);
  std::ifstream users(FRoot / "Neuf" / "Utilisateur.inf");
  const std::string text((std::istreambuf_iterator<char>(users)), {});
  EXPECT_NE(text.find("Admin"), std::string::npos) << text;
  // A folder that already has models gets no administrator.
  AddProject(application.get_ProjectList(), "Ancien", FRoot / "Ancien");
  // An empty "Modele" folder is enough for the project to count as an existing one.
  fs::create_directories(FRoot / "Ancien" / "Modele");
  application.get_ProjectList().get_ByName("Ancien").Load(false);
  EXPECT_FALSE(fs::exists(FRoot / "Ancien" / "Utilisateur.inf"));
}

// Opens in the Builder edition a project that the Data edition saved, and checks what the Builder
// adds to it.
TEST_F(ProjectObjects, BuilderEditionProjectsReportsAndExcelFlags) {
  {
    auto data = Create<client::ApplicationData>("Vantelo.ApplicationData");
    AddProject(data.get_ProjectList(), "Ventes", FRoot / "Ventes");
  }
  // The display masks read already, as a Builder load reads them once per process (through the
  // office once the Builder edition installs its spreadsheet): the loads below need no office.
  if (!vantelo::IsMasqueAffichageCharge()) vantelo::TzrMasque::ClassChargerMasqueAffichage(nullptr);
  auto builder = Create<client::ApplicationBuilder>("Vantelo.ApplicationBuilder");
  EXPECT_TRUE(builder.get_IsExcelVisible());
  client::Project loaded = builder.get_ProjectList().get_ByIndex(0);
  // The same stored project is no Builder project when read through ApplicationData: its kind
  // follows the edition that loads it.
  EXPECT_TRUE(loaded.get_IsProjectBuilder());
  client::ProjectBuilder project = loaded.get_AsProjectBuilder();
  EXPECT_TRUE(static_cast<bool>(project.get_Report()));  // every project loaded at start-up has one
  // A project just added has a report as well, before it is saved.
  EXPECT_TRUE(static_cast<bool>(builder.get_ProjectList().AddNew().get_AsProjectBuilder().get_Report()));
  builder.put_CurrentProject(project);
  EXPECT_EQ(builder.get_CurrentProject().get_name(), "Ventes");
  // A project without an "Admin" user is refused, saying why, and nothing is loaded.
  fs::create_directories(FRoot / "Ventes");
  // The folder exists but holds no users. Where the Data edition creates an administrator in a new
  // folder, the Builder refuses the load.
  const auto [code, message] = Failure([&] { project.Load(false); });
  EXPECT_EQ(code, E_UNEXPECTED);
  EXPECT_NE(message.find("Admin"), std::string::npos) << message;
  project.LoadWithUser(false, client::User());  // no user: nothing is loaded

  auto messenger = Create<client::ApplicationMessenger>("Vantelo.ApplicationMessenger");
  // `builder` itself was not touched: creating the Messenger application has changed the flag that
  // it reads.
  EXPECT_FALSE(builder.get_IsExcelVisible());  // the process-wide flag of the last object created
}

// Works on one distribution project: its kinds, its settings with a value out of range, a
// connection that fails and its choice as current project.
TEST_F(ProjectObjects, DistributionProjectSettings) {
  auto application = Create<client::ApplicationMessenger>("Vantelo.ApplicationMessenger");
  AddProject(application.get_ProjectList(), "Diffusion", FRoot / "Diffusion");
  client::Project project = application.get_ProjectList().get_ByIndex(0);
  EXPECT_TRUE(project.get_IsProjectMessenger());
  // A distribution project is also a Builder project, so both questions answer yes; it is no web
  // project.
  EXPECT_TRUE(project.get_IsProjectBuilder());
  client::ProjectMessenger messenger = project.get_AsProjectMessenger();
  ASSERT_TRUE(static_cast<bool>(messenger));
  EXPECT_TRUE(static_cast<bool>(messenger.get_AsProjectMessenger()));
  EXPECT_FALSE(messenger.get_IsProjectWeb());
  messenger.put_AccessCenter(aServerFTP);
  // The earlier value is a valid one, so reading it back shows that 3 was ignored and not replaced
  // by a default. The setting after it shows that the property still accepts changes.
  messenger.put_AccessCenter(static_cast<AccessCenterType>(3));  // out of range: unchanged
  EXPECT_EQ(messenger.get_AccessCenter(), aServerFTP);
  messenger.put_AccessCenter(aLocal);
  EXPECT_EQ(messenger.get_AccessCenter(), aLocal);
  messenger.put_SMTPServer("smtp.example.org");
  messenger.put_SMTPPort(2525);
  messenger.put_SMTPPassword("secret");
  EXPECT_EQ(messenger.get_SMTPServer(), "smtp.example.org");
  EXPECT_EQ(messenger.get_SMTPPort(), 2525);
  // A server that refuses the connection: false, and the message says why.
  messenger.put_SMTPServer("127.0.0.1");
  // Port 1 on the loopback interface normally has no listener, so the connection is refused at
  // once and needs no network.
  messenger.put_SMTPPort(1);
  std::string why;
  // The failure is reported through the result and the text filled in `why`, not by raising an
  // error.
  EXPECT_FALSE(messenger.IsSMTPConnectionSucceded(why));
  EXPECT_FALSE(why.empty());
  messenger.put_SMTPServer("smtp.example.org");
  messenger.InitializePDF();
  messenger.FinalizePDF();
  // The PDF start and end calls must leave the mail settings as they were.
  EXPECT_EQ(messenger.get_SMTPServer(), "smtp.example.org");
  // The more specific object is accepted where a project is expected, and the choice is stored for
  // the next application object.
  application.put_CurrentProject(messenger);
  EXPECT_EQ(Create<client::ApplicationMessenger>("Vantelo.ApplicationMessenger").get_CurrentProject().get_name(),
            "Diffusion");
}

TEST_F(ProjectObjects, BuilderPreferencesConvertSaveAndSetTheBackupFlag) {
  auto builder = Create<client::ApplicationBuilder>("Vantelo.ApplicationBuilder");
  client::PreferenceBuilder preferences = builder.get_Preference();
  struct Case {
    int written;
    LoadModeType read;
  };
  // 0 reads as lmAllModel and other numbers as lmUsefulModel, so 5 and -1 both come back as the
  // latter. The final 0 sets the value that the new application object must find further down.
  for (const Case entry : {Case{0, lmAllModel}, Case{1, lmUsefulModel}, Case{5, lmUsefulModel}, Case{-1, lmUsefulModel},
                           Case{0, lmAllModel}}) {
    preferences.put_LoadMode(static_cast<LoadModeType>(entry.written));
    EXPECT_EQ(preferences.get_LoadMode(), entry.read) << entry.written;
  }
  preferences.put_IsBackup(false);
  // The setter changes the report class's process-wide flag at once, not at the next load.
  EXPECT_FALSE(vantelo::TzrReport::ClassGetIsSauvegarde());
  // Every object of one application shares its preferences; a new application reads them saved.
  EXPECT_FALSE(builder.get_Preference().get_IsBackup());
  auto next = Create<client::ApplicationBuilder>("Vantelo.ApplicationBuilder");
  EXPECT_FALSE(next.get_Preference().get_IsBackup());
  // The mode comes from the last case of the loop, read back by an application object that did not
  // set it.
  EXPECT_EQ(next.get_Preference().get_LoadMode(), lmAllModel);
  EXPECT_FALSE(vantelo::TzrReport::ClassGetIsSauvegarde());
}

// The web object is declared outside the block so that it survives the application object that
// made it.
TEST_F(ProjectObjects, WebProjectsOwnedByTheirObjectOutliveTheApplication) {
  client::ProjectWeb web;
  {
    auto application = Create<client::ApplicationWeb>("Vantelo.ApplicationWeb");
    web = application.AddProject("Portail", (FRoot / "Portail").string());
  }
  // The object still holds its project and the shared login once the application object is gone.
  ASSERT_TRUE(static_cast<bool>(web));
  EXPECT_EQ(web.get_name(), "Portail");
  // Taken before the mark is set, so the comparison below covers the whole store and not just this
  // project's entry.
  const std::string hive = HiveText();
  web.put_IsETL(true);
  EXPECT_TRUE(web.get_IsETL());
  EXPECT_EQ(HiveText(), hive) << "the mark is not saved into any project list";
  {
    // A second object over the same project, confined to this block: its release must not end the
    // project, which belongs to `web`.
    client::ProjectWeb other = web.get_AsProjectWeb();
    EXPECT_TRUE(other.get_IsProjectWeb());
  }
  // Releasing the other object leaves the project to its owner.
  (void)web.get_ReportingList().AddNew("Ventes");
  EXPECT_EQ(web.get_ReportingList().get_Count(), 1);
  // Obtained before the deletion to show that objects reached through the project are disconnected
  // together with it.
  client::ReportingList reportings = web.get_ReportingList();
  web.Delete();
  EXPECT_EQ(Failure([&] { (void)web.get_name(); }).first, RPC_E_DISCONNECTED);
  EXPECT_EQ(Failure([&] { (void)reportings.get_Count(); }).first, RPC_E_DISCONNECTED);
}

// Checks that creating the web application makes its edition the current one.
TEST_F(ProjectObjects, WebApplicationStartsItsEdition) {
  auto web = Create<client::ApplicationWeb>("Vantelo.ApplicationWeb");
  // The product's version has three parts and is separate from the "9.0" under which the type
  // library is registered.
  EXPECT_EQ(web.get_Version(), "9.0.1");
  web.Journal("Une ligne du journal");
  // Read through a free function and not through `web`, so it shows what the creation set outside
  // the object.
  EXPECT_EQ(vantelo::GetProduitType(), vantelo::pPage);
}

}  // namespace
