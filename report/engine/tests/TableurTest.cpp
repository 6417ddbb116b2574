// The driver's own operations, the class objects and the process-wide selection.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/Exception.h"
#include "model/filter/OwnerFiltre.h"
#include "report/engine/Tableur.h"

namespace vantelo::testing {

namespace {

// A driver that records the calls the non-virtual operations make.
class RecordingSpreadsheet : public TzrTableur {
 public:
  // The journal is held by reference and the destructor still writes to it, so the vector must
  // outlive the driver. The fixture gets this by declaring its journal before the driver; the
  // class object gets it by using a static journal.
  RecordingSpreadsheet(TzrOwnerFiltre* aReport, std::vector<std::string>& aJournal)
      : TzrTableur(aReport), FJournal(aJournal) {}
  ~RecordingSpreadsheet() override { FJournal.push_back("~driver"); }
  std::string NomClasse() const override { return "recording"; }

  // When set, Defiger throws after it has written its journal entry, which lets a test follow what
  // happens after a failed unfreeze.
  bool EchecDefiger = false;

 protected:
  // The booleans go through std::to_string, so they appear in the journal as 0 or 1, and an empty
  // file name leaves nothing between two commas: "Connecter(0,,0,0)".
  void Connecter(bool aIsNewInstance, const std::string& aFichier, bool aIsLectureSeule,
                 int aTemporisation) override {
    FJournal.push_back("Connecter(" + std::to_string(aIsNewInstance) + "," + aFichier + "," +
                       std::to_string(aIsLectureSeule) + "," + std::to_string(aTemporisation) + ")");
  }
  void Deconnecter() override { FJournal.push_back("Deconnecter"); }
  void SupprimerSheetSauvegardeTableur() override { FJournal.push_back("SupprimerSheetSauvegardeTableur"); }

 public:
  void Figer() override { FJournal.push_back("Figer"); }
  void Defiger() override {
    // Recorded before the throw, so a failing call still shows in the journal.
    FJournal.push_back("Defiger");
    if (EchecDefiger) throw ExceptionDetail("unfreeze failed");
  }
  // Defined further down, because it builds a RecordingSheet, which is not yet a complete type
  // here.
  std::unique_ptr<TzrFeuille> GetFeuilleEC() override;
  void GetRangeCommentaireReportFeuille(TzrRangeList& aList, TzrFeuille* aFeuille) override;
  // Echoes the zone name and the four flags in the order comma text, aH, aV, formula, so the
  // returned text shows how the caller placed its arguments. The calculation type and the range
  // are left out of it.
  std::string GetValeurZoneTestAlignement(const std::string& aNomZone, TzrRange*, bool aIsCommaText, TCalculType,
                                          bool aH, bool aV, bool aIsFormule, bool& aIsAlignementOperated) override {
    aIsAlignementOperated = true;
    return aNomZone + ":" + std::to_string(aIsCommaText) + std::to_string(aH) + std::to_string(aV) +
           std::to_string(aIsFormule);
  }

  std::vector<std::string>& FJournal;
};

class RecordingSheet : public TzrFeuille {
 public:
  explicit RecordingSheet(std::vector<std::string>& aJournal) : FJournal(aJournal) {}
  ~RecordingSheet() override { FJournal.push_back("~sheet"); }
  std::unique_ptr<TzrRange> GetRange(const std::string&) override { return nullptr; }
  std::vector<std::string>& FJournal;
};

class RecordingRange : public TzrRange {
 public:
  RecordingRange(std::vector<std::string>& aJournal, std::string aNom) : FJournal(aJournal), FNom(std::move(aNom)) {}
  ~RecordingRange() override { FJournal.push_back("~" + FNom); }
  void Vider() override {}
  void SelectionnerRange(TzrTableur*, int, int, int, int, bool) override {}
  std::unique_ptr<TzrRangeList> DecouperRange() override { return nullptr; }
  void Debug_Visualiser() override {}
  void AffecterAlerte(TzrTableur*, const TzrAlerte*, const TzrAlerte*, const TzrAlerte*) override {}
  void AffecterAlerte2007(TzrTableur*, TAlerte2007Type, const std::string&, const std::string&, int) override {}
  void AffecterFormatALaRange(TzrTableur*, const TzrFormatCellule&, bool, bool, bool) override {}
  void AffecterGrilleALaRange() override {}
  void AffecterMasque(TzrTableur*, const TzrMasque&) override {}
  void AffecterFormule(const std::string&, bool) override {}
  void Merger(TzrTableur*) override {}
  void DrillUp(bool) override {}
  void FermerDrill(bool, int) override {}
  int GetIndexColonne() override { return 1; }
  int GetIndexLigne() override { return 1; }
  int GetIndexFeuille() override { return 1; }
  std::string AdresseString(bool) override { return FNom; }
  std::string GetCommentaire() override { return {}; }
  std::vector<std::string>& FJournal;
  std::string FNom;
};

std::unique_ptr<TzrFeuille> RecordingSpreadsheet::GetFeuilleEC() {
  FJournal.push_back("GetFeuilleEC");
  return std::make_unique<RecordingSheet>(FJournal);
}

void RecordingSpreadsheet::GetRangeCommentaireReportFeuille(TzrRangeList& aList, TzrFeuille* aFeuille) {
  FJournal.push_back(std::string("GetRangeCommentaireReportFeuille(") + (aFeuille ? "sheet" : "null") + ")");
  // The list takes ownership of the range, so "~A1" is written when the list goes, not when this
  // call returns.
  aList.Add(std::make_unique<RecordingRange>(FJournal, "A1"));
}

class RecordingClass : public TzrTableurClass {
 public:
  std::string NomClasse() const override { return "recording"; }
  std::unique_ptr<TzrTableur> Creer(TzrOwnerFiltre* aReport) const override {
    return std::make_unique<RecordingSpreadsheet>(aReport, Journal());
  }
  // One journal for the whole process, shared by the drivers and ranges that the two class objects
  // create. Entries stay from one test to the next, so a test that compares its content must clear
  // it first.
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
};

class RecordingRangeClass : public TzrRangeClass {
 public:
  std::string NomClasse() const override { return "recording"; }
  std::unique_ptr<TzrRange> Creer() const override {
    return std::make_unique<RecordingRange>(RecordingClass::Journal(), "bare");
  }
};

class TableurTest : public ::testing::Test {
 protected:
  void SetUp() override { FDriver = std::make_unique<RecordingSpreadsheet>(nullptr, FJournal); }
  // Declared before FDriver on purpose: members are destroyed in reverse order, and the driver's
  // destructor pushes "~driver" into this vector.
  std::vector<std::string> FJournal;
  std::unique_ptr<RecordingSpreadsheet> FDriver;
};

}  // namespace

TEST_F(TableurTest, ConnectionOperationsCallConnecterAsTheContractSays) {
  struct Cas {
    std::function<void(TzrTableur&)> appel;
    std::vector<std::string> attendu;
  };
  // Each row pairs a public operation with the exact protected calls it must make, in order. The
  // first argument of SeConnecter decides whether Figer follows the connection, and the second
  // arrives as aIsNewInstance: (true, false) gives "Connecter(0,...)" then "Figer", while (false,
  // true) gives "Connecter(1,...)" alone.
  const Cas cas[] = {
      {[](TzrTableur& t) { t.SeConnecter(true, false, "", 0); }, {"Connecter(0,,0,0)", "Figer"}},
      {[](TzrTableur& t) { t.SeConnecter(false, true, "Ventes.xlsx", 500); }, {"Connecter(1,Ventes.xlsx,0,500)"}},
      {[](TzrTableur& t) { t.OuvrirLectureSeule("Ventes.xlsx"); }, {"Connecter(1,Ventes.xlsx,1,0)"}},
      {[](TzrTableur& t) { t.SeDeconnecter(); }, {"Defiger", "Deconnecter"}},
      {[](TzrTableur& t) { t.SupprimerSheetSauvegarde(nullptr); }, {"SupprimerSheetSauvegardeTableur"}},
      {[](TzrTableur& t) {
         // Local to the lambda, so its range is freed after the operation has returned. That is
         // why "~A1" comes after "~sheet", the active sheet being released inside the operation.
         TzrRangeList liste;
         t.GetRangeCommentaireReportFeuilleEC(liste);
         EXPECT_EQ(liste.Count(), 1u);
       },
       {"GetFeuilleEC", "GetRangeCommentaireReportFeuille(sheet)", "~sheet", "~A1"}},
  };
  for (const auto& c : cas) {
    // The same driver serves every row, so the previous row's calls must go first.
    FJournal.clear();
    c.appel(*FDriver);
    EXPECT_EQ(FJournal, c.attendu);
  }
}

TEST_F(TableurTest, AFailingUnfreezeStillDisconnectsThenRaises) {
  FDriver->EchecDefiger = true;
  EXPECT_THROW(FDriver->SeDeconnecter(), ExceptionDetail);
  // Both entries are present although the first call threw, so the exception reaches the caller
  // only once Deconnecter has run.
  EXPECT_EQ(FJournal, (std::vector<std::string>{"Defiger", "Deconnecter"}));
}

TEST_F(TableurTest, GetValeurZoneDropsTheAlignmentFlag) {
  // The arguments true, false, true, false for comma text, aH, aV and formula come back as "1010".
  // The alignment result that the driver sets to true has no place in this signature.
  EXPECT_EQ(FDriver->GetValeurZone("Region", nullptr, true, cBDD, false, true, false), "Region:1010");
}

TEST_F(TableurTest, OperationsAnImplementationLacksRaiseNamingThemselves) {
  // Written as try and catch instead of EXPECT_THROW because the message is examined too: it must
  // name both the operation and the driver's NomClasse.
  try {
    FDriver->Imprimer("Bureau");
    FAIL();
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(e.Message().find("Imprimer"), std::string::npos);
    EXPECT_NE(e.Message().find("recording"), std::string::npos);
  }
  EXPECT_THROW(FDriver->IsFiged(), ExceptionDetail);
  EXPECT_THROW(FDriver->ForcerCalcul(), ExceptionDetail);
}

TEST_F(TableurTest, ARangeListFreesItsRangesLastFirst) {
  {
    // Destroying a list that holds nothing must be harmless and leave no trace in the journal.
    TzrRangeList vide;
  }
  EXPECT_TRUE(FJournal.empty());
  {
    TzrRangeList liste;
    // Three ranges take the indexes 0 to 2, so GetItem(2) is "C3" and GetItem(3) is the first
    // index out of range.
    for (const char* nom : {"A1", "B2", "C3"}) liste.Add(std::make_unique<RecordingRange>(FJournal, nom));
    EXPECT_EQ(liste.GetItem(2)->AdresseString(false), "C3");
    EXPECT_THROW(liste.GetItem(3), ExceptionDetail);
  }
  EXPECT_EQ(FJournal, (std::vector<std::string>{"~C3", "~B2", "~A1"}));
}

TEST(TableurSelectionTest, NothingInstalledGivesAClearError) {
  // The selection belongs to the process, so the test sets the empty state itself instead of
  // relying on what ran before.
  DefinirClassesTableur(tExcel, nullptr, nullptr, nullptr);
  EXPECT_EQ(GetClasseTableur(), nullptr);
  EXPECT_EQ(GetClasseRange(), nullptr);
  try {
    CreerTableur(nullptr);
    FAIL();
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(e.Message().find("TzrTableur"), std::string::npos);
  }
  try {
    CreerRange();
    FAIL();
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(e.Message().find("TzrRange"), std::string::npos);
  }
  EXPECT_THROW(TzrTableur::ClassAnnuler(), ExceptionDetail);
}

TEST(TableurSelectionTest, DriversAndRangesComeFromTheInstalledClasses) {
  DefinirClassesTableur(tExcel, std::make_shared<RecordingClass>(), std::make_shared<RecordingRangeClass>(), nullptr);
  auto tableur = CreerTableur(nullptr);
  EXPECT_EQ(tableur->NomClasse(), "recording");
  // The range is a temporary that dies at the end of this statement, adding "~bare" to the static
  // journal.
  EXPECT_EQ(CreerRange()->AdresseString(false), "bare");
  // The class operations reach the installed class; its base raises for what it lacks.
  EXPECT_THROW(TzrTableur::ClassSyntaxerNomFeuille("x"), ExceptionDetail);
  // Leaves nothing installed for the tests that follow. The driver above is still alive at this
  // point, but it refers to the static journal and not to the class object.
  DefinirClassesTableur(tExcel, nullptr, nullptr, nullptr);
}

TEST(TableurSelectionTest, ADriverBelongsToItsReport) {
  auto& journal = RecordingClass::Journal();
  // Earlier tests may have left entries in the static journal, and the comparisons below are
  // exact.
  journal.clear();
  RecordingClass classe;
  {
    auto* report = new TzrOwnerFiltre(nullptr);
    const std::size_t avant = report->ComponentCount();  // its filter trees
    auto tableur = classe.Creer(report);
    EXPECT_EQ(report->ComponentCount(), avant + 1);
    tableur.reset();  // freed by its holder: the report forgets it
    EXPECT_EQ(report->ComponentCount(), avant);
    EXPECT_EQ(journal, std::vector<std::string>{"~driver"});
    // release() gives up the holder's ownership; otherwise both the unique_ptr and the report
    // would free the driver.
    TzrTableur* laisse = classe.Creer(report).release();  // left to the report
    EXPECT_EQ(laisse->Owner(), report);
    // Frees the report together with the driver it still owns, which writes the second "~driver".
    report->Liberer();
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"~driver", "~driver"}));
}

TEST(TableurSelectionTest, ReadersOnOtherThreadsSeeWholeSelections) {
  auto classeA = std::make_shared<RecordingClass>();
  auto rangeA = std::make_shared<RecordingRangeClass>();
  auto classeB = std::make_shared<RecordingClass>();
  auto rangeB = std::make_shared<RecordingRangeClass>();
  DefinirClassesTableur(tExcel, classeA, rangeA, nullptr);
  std::atomic<bool> fin{false};
  std::atomic<int> lectures{0};
  std::vector<std::thread> lecteurs;
  for (int i = 0; i < 4; ++i) {
    // The threads capture the flag, the counter and the rest by reference, so they must be joined
    // before this function returns.
    lecteurs.emplace_back([&] {
      while (!fin) {
        auto tableur = GetClasseTableur();
        auto range = GetClasseRange();
        // The two classes come from separate calls and an installation may fall between them, so
        // the check is that both are non-null, not that they were installed together.
        EXPECT_TRUE(tableur != nullptr && range != nullptr);
        ++lectures;
      }
    });
  }
  // Even passes install the B pair and odd passes the A pair, so a non-null selection is replaced
  // by another non-null one throughout.
  for (int i = 0; i < 2000; ++i) {
    DefinirClassesTableur(tOpenOffice, i % 2 ? classeA : classeB, i % 2 ? rangeA : rangeB, nullptr);
  }
  while (lectures < 1000) std::this_thread::yield();
  // Reached once at least 1000 reads are done, so the readers have worked even if the 2000
  // installations ended before the threads got going.
  fin = true;
  // Joining must come before the selection is emptied, or a reader still looping would see null
  // and fail its expectation.
  for (auto& lecteur : lecteurs) lecteur.join();
  DefinirClassesTableur(tExcel, nullptr, nullptr, nullptr);
}

}  // namespace vantelo::testing
