// The web project object's list of the reportings a user sees: 1,000 reportings of 50 recipients
// each, early-bound through the object beside the engine loop that makes the same list; and the
// run order of a reporting's reports (SortedReportList) as the reporting grows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "automation/classes/WebClasses.h"
#include "automation/generated/VanteloAutomation.h"
#include "core/FormatSettings.h"
#include "project/Utilisateur.h"
#include "web/ProjetWeb.h"

namespace {

using namespace vantelo;
namespace client = ::VanteloClient;

// Times two queries on web projects built in memory: the reportings visible to one user, and the
// sorted reports of one reporting. The first runs on a shared static project, once as a plain
// engine loop and once through the client wrapper, both asking for the same user so that the
// results compare. The second builds its own project for each size and times only the sort.
constexpr int kReportings = 1000;
constexpr int kRecipients = 50;
constexpr int kUsers = 200;

struct Banc {
  std::unique_ptr<TzrProjetWeb> projet;

  Banc() {
    projet = std::make_unique<TzrProjetWeb>(nullptr, nullptr, nullptr, "Banc", "/nonexistent/banc/");
    TzrUtilisateur* admin = projet->AjouterAdmin();
    projet->SetzrUtilisateur(admin);
    std::vector<TzrUtilisateur*> users;
    for (int i = 0; i < kUsers; ++i)
      users.push_back(projet->CreerUtilisateur(false, "U" + std::to_string(i), "", "", impCSV, admin));
    // Drops the time of day, so 45000.75 becomes 45000 and the windows below are whole days.
    const double today = std::trunc(Now());
    for (int r = 0; r < kReportings; ++r) {
      auto* reporting = new TzrReporting(projet.get(), &projet->zrReportingList(), "R" + std::to_string(r));
      projet->zrReportingList().Add(reporting);
      // Dates are set on all reportings but the flags only on some: 250 have a start, 334 an end
      // and 84 both. Today lies inside the window, two days from either end.
      reporting->SetIsDebutPublication(r % 4 == 0);
      reporting->SetDateDebutPublication(today - 2);
      reporting->SetIsFinPublication(r % 3 == 0);
      reporting->SetDateFinPublication(today + 2);
      // Offsets run from 0 to 147, below 200, so no user comes twice in a reporting. A user
      // receives 1000 * 50 / 200 = 250 reportings; number 42 is in R42 (k = 0) and R39 (k = 1).
      for (int k = 0; k < kRecipients; ++k) reporting->zrDestinataireList().Add(users[(r + k * 3) % kUsers]);
    }
  }
  static Banc& Instance() {
    static Banc banc;
    return banc;
  }
};

// The anchor: the same list made by a loop over the engine's reportings.
void BM_ReportingsOfAUser_EngineLoop(benchmark::State& state) {
  Banc& banc = Banc::Instance();
  for (auto _ : state) {
    TzrReportingList liste;
    const double today = std::trunc(Now());
    const TzrReportingList& toutes = banc.projet->zrReportingList();
    for (std::size_t i = 0; i < toutes.Count(); ++i) {
      TzrReporting* reporting = toutes.GetItem(i);
      // The date test comes first and spares the recipient search for reportings that fail it.
      if (!automation::vantelo_classes::IsPublieStrictementLe(*reporting, today)) continue;
      // The user was created as "U42", so a match needs a lookup that ignores case.
      if (reporting->zrDestinataireList().GetByNom("u42") != nullptr) liste.Add(reporting);
    }
    benchmark::DoNotOptimize(liste.Count());
    // The pointers belong to the project's reportings; the local list is emptied before it goes
    // away.
    liste.Clear();
  }
}
BENCHMARK(BM_ReportingsOfAUser_EngineLoop)->Unit(benchmark::kMicrosecond);

void BM_ReportingsOfAUser_EarlyBound(benchmark::State& state) {
  Banc& banc = Banc::Instance();
  // Made once outside the loop; the project stays owned by the static bench object.
  client::ProjectWeb web(
      static_cast<IDispatch*>(automation::vantelo_classes::ProjectWebObject(nullptr, banc.projet.get()).ReleaseFace()));
  for (auto _ : state) {
    client::ReportingList liste = web.get_ReportingListWithUser("u42");
    benchmark::DoNotOptimize(liste.get_Count());
  }
}
BENCHMARK(BM_ReportingsOfAUser_EarlyBound)->Unit(benchmark::kMicrosecond);

// One page of n reports: a third conditions (lists), the rest tables and cells.
void BM_SortedReportList(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TzrProjetWeb projet(nullptr, nullptr, nullptr, "Tri", "/nonexistent/tri/");
  auto* reporting = new TzrReporting(&projet, &projet.zrReportingList(), "Suivi");
  projet.zrReportingList().Add(reporting);
  auto* page = new TzrPage(reporting, &reporting->zrPageList(), "Page");
  reporting->zrPageList().Add(page);
  for (int i = 0; i < n; ++i) {
    auto* report = new TzrReport(&projet);
    report->SetNom("Report" + std::to_string(i));
    // For n = 50 this gives 17 lists, 17 tables and 16 cells, mixed so that the input is not
    // already grouped by type.
    report->SetEtatType(i % 3 == 0 ? etListe : (i % 3 == 1 ? etTableau : etCellule));
    report->SetList(&page->zrReportList());
    page->zrReportList().Add(report);
  }
  for (auto _ : state) benchmark::DoNotOptimize(automation::vantelo_classes::TrierReportsReporting(*reporting).size());
  state.SetComplexityN(n);
}
// Sizes double from 50 to 400, and the fit against n shows how far the sort is from linear growth.
BENCHMARK(BM_SortedReportList)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
