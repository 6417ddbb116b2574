// A client that starts a long report run on a worker and returns from main at once. The process's
// exit must wait for the worker before the library's state goes: what the worker produced is
// printed by an exit handler that runs after that wait, and a failure of the run is in the
// journal. Usage: automation_worker_at_exit <journal folder> <database>; the database holds the
// table or view LONGUE (GRP, V) the report sums.

#include "automation/classes/ReportClasses.h"
#include "automation/tests/ClientObjects.h"
#include "connectivity/Connexion.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/ProduitType.h"
#include "core/StringList.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/ServicesModele.h"
#include "model/objects/Table.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Report.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using namespace vantelo;
using namespace vantelo::automation::vantelo_classes;
namespace client = ::VanteloClient;

namespace {

// What the client holds: a project with one SQLite connection, a model over the view and a
// report of the sums by group. The client object goes first, then the engine objects.
struct Client {
  explicit Client(const std::string& aBase) {
    InstallerServicesModele();
    projet.Utilisateur = &utilisateur;
    TzrConnexion* source = projet.Ajouter("Longue", "SQLite");
    source->SetParametreCommaText(StringList({"Database=" + aBase}).CommaText());
    modele = new TzrModele(source, &source->zrModeleList(), "Longue");
    source->zrModeleList().Add(modele);
    modele->SetIsChargement(false);
    auto* table = new TzrTable(modele, modele->zrTableList(), "LONGUE");
    table->SetAlias("G");
    modele->zrTableList()->Add(table);
    report = new TzrReport(&projet);
    report->SetNom("Sommes");
    report->SetzrModele(modele);
    for (const auto& [nom, fonction] : {std::pair{"GRP", fLigne}, std::pair{"V", fIndicateur}}) {
      auto* colonne = new TzrChamp(table, &table->zrChampList(), nom, ftzrNumerique, 0);
      table->zrChampList().Add(colonne);
      auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr);
      modele->zrChampBIList().Add(bi);
      bi->SetQualification(fonction == fLigne ? qDimension : qIndicateur);
      TzrChampReportList& liste = report->GetChampReportList(fonction);
      auto* champ = new TzrChampReport(report, &liste, bi);
      champ->Fonction = fonction;
      champ->SetAgregation(fonction == fLigne ? aAucune : aSomme);
      liste.Add(champ);
    }
    objet = clientOf<client::Report>(ReportObject(report));
  }
  ~Client() {
    objet = client::Report();
    report->Liberer();
    projet.Connexions.Vider(true);
  }

  testing::ScopedProduit edition{pData};
  testing::TestUtilisateur utilisateur{"Marie", true};
  testing::TestProjet projet;
  TzrModele* modele = nullptr;
  TzrReport* report = nullptr;
  client::Report objet;
};

Client* leClient = nullptr;

// Runs once the worker has ended: what it left on the object, one value per line.
void Bilan() {
  client::Report& r = leClient->objet;
  std::printf("busy %d\n", r.get_IsCreateReportAsyncBusy() ? 1 : 0);
  std::printf("error %d\n", r.get_IsCreateReportAsyncError() ? 1 : 0);
  std::printf("message %s\n", r.get_CreateReportAsyncErrorMessage().c_str());
  client::BreakingCellArray resultat = r.get_ResultCreateReportAsync();
  if (resultat.get() == nullptr) {
    std::printf("no result\n");
    return;
  }
  client::CellArray grille = resultat.get_CellArray(0);
  for (int ligne = 0; ligne < grille.get_CountRow(); ++ligne) {
    if (grille.get_CellDisposition(ligne, 0) != cdRowValue || grille.get_IsCellNull(ligne, 0)) continue;
    std::printf("row %s|%s\n", grille.get_CellValue(ligne, 0).c_str(), grille.get_CellValue(ligne, 1).c_str());
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <journal folder> <database>\n", argv[0]);
    return 2;
  }
  setenv("VANTELO_JOURNAL_DIR", (std::string(argv[1]) + "/").c_str(), 1);
  // Made before any worker starts, as the state a client builds before its first call.
  static Client client(argv[2]);
  leClient = &client;
  std::atexit(Bilan);
  client.objet.CreateReportAsync();
  std::printf("busy at return %d\n", client.objet.get_IsCreateReportAsyncBusy() ? 1 : 0);
  std::fflush(stdout);
  return 0;
}
