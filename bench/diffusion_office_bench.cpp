// The run of one distribution against the office to the 50 members of one group, each with a row
// filter of his own (a category and an order-line quantity left out), so that none is served from
// another's refresh: per recipient the workbook of two listing reports on the demonstration
// database is reopened, refreshed under his rights and exported as a workbook into a folder. The
// anchor, in the same run: one refresh and export done alone with the same spreadsheet calls
// (open, refresh under one member's rights, export, close), the member changing from one
// iteration to the next.
//   VANTELO_BENCH_DESTINATAIRES (default 50) changes the number of members.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BaseBench.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "core/ListeDelimitee.h"
#include "core/StringList.h"
#include "distribution/ProjetMessenger.h"
#include "distribution/tests/support/ProjetDemonstration.h"
#include "excel/TableurXL.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetSurDisque.h"
#include "report/definition/Report.h"
#include "report/engine/MAJReport.h"
#include "report/engine/Tableur.h"

namespace {

using namespace vantelo;
namespace fs = std::filesystem;

int Nombre(const char* aVariable, int aDefaut) {
  const char* valeur = std::getenv(aVariable);
  return valeur && std::atoi(valeur) > 0 ? std::atoi(valeur) : aDefaut;
}

struct Banc {
  fs::path racine = testing::DossierBench() / "diffusion_office";
  fs::path sorties = racine / "sorties";
  std::string source = (racine / "Ventes.xlsx").string();
  std::unique_ptr<TzrProjetMessenger> projet;
  TzrDiffusion* diffusion = nullptr;
  std::vector<TzrUtilisateur*> membres;
  int nombre = Nombre("VANTELO_BENCH_DESTINATAIRES", 50);

  Banc() {
    fs::create_directories(racine / "temp");
    fs::create_directories(sorties);
    testing::DossiersParametres(racine);
    testing::DemarrerProduitData();
    testing::PreparerDossiersDemonstration(racine);
    setenv("TEMP", (racine / "temp").c_str(), 1);
    const std::string kernfold = testing::KernfoldChargeable(racine, "Ventes");
    {
      testing::ProjetDemonstrationEcrit ecrit(kernfold);
      const auto& categories = testing::CategoriesDemonstration();
      for (int i = 0; i < nombre; ++i) {
        TzrUtilisateur* u = ecrit.AjouterMembre("D" + std::to_string(i));
        ecrit.AjouterFiltre(*u, true, "CATEGORY", opEgal, categories[static_cast<std::size_t>(i) % categories.size()]);
        ecrit.AjouterFiltre(*u, true, "QUANTITY", opDifferentDe,
                            std::to_string(1 + i / static_cast<int>(categories.size())));
      }
      ecrit.Sauver();
    }
    projet = testing::ChargerProjetDemonstration(kernfold);
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    testing::EcrireClasseurDemonstration(*projet, source);
    diffusion = new TzrDiffusion(projet.get(), &projet->zrDiffusionList(), "Filtres");
    projet->zrDiffusionList().Add(diffusion);
    diffusion->SetCheminSource(source);
    diffusion->SetIsReseauLocal(true);
    diffusion->SetDossierDestination(sorties.string());
    diffusion->SetFichierDestination("{file}_{user}");
    diffusion->SetIsTableur(true);
    diffusion->zrDestinataireList().Add(projet->zrUtilisateurList()->GetByNom("Commercial"));
    for (int i = 0; i < nombre; ++i) {
      TzrUtilisateur* u = projet->zrUtilisateurList()->GetByNom("D" + std::to_string(i));
      membres.push_back(u);
      diffusion->zrDestinataireList().Add(u);
    }
  }
  ~Banc() {
    if (projet) projet->zrConnSourceList().FermerConnexionList();
    projet.reset();
  }
};

Banc& LeBanc() {
  static Banc banc;
  return banc;
}

// The anchor's last time, to give the run's ratio in the same run.
double& TempsSeul() {
  static double secondes = 0;
  return secondes;
}

void BM_RafraichirEtExporterSeul(benchmark::State& state) {
  Banc& banc = LeBanc();
  TzrProjetMessenger& projet = *banc.projet;
  TzrUtilisateur* admin = projet.GetzrUtilisateur();
  // The refresh as a distribution makes it: the spreadsheet not shown, no backup sheets.
  TzrReport::ClassSetIsAfficherTableur(false);
  TzrReport::ClassSetIsSauvegarde(false);
  TzrReport::ClassSetIsAnnuled(false);
  std::size_t suivant = 0;
  // The steps' shares: open, refresh, export, close.
  double etapes[4] = {};
  auto maintenant = [] { return std::chrono::steady_clock::now(); };
  auto depuis = [&](std::chrono::steady_clock::time_point& aDebut) {
    const auto fin = maintenant();
    const double secondes = std::chrono::duration<double>(fin - aDebut).count();
    aDebut = fin;
    return secondes;
  };
  double total = 0;
  for (auto _ : state) {
    TzrUtilisateur* membre = banc.membres[suivant++ % banc.membres.size()];
    const auto debut = maintenant();
    auto etape = debut;
    projet.SetzrUtilisateur(membre);
    std::unique_ptr<TzrTableur> tableur = CreerTableur(nullptr);
    tableur->SeConnecter(true, true, banc.source, 0);
    etapes[0] += depuis(etape);
    StringList adresses;
    tableur->GetAdresseReportDUnClasseur(adresses, false);
    ListeDelimitee liste = InitialiserListeAdresse();
    for (std::size_t i = 0; i < adresses.Count(); ++i) liste.Add(adresses.Names(i) + "|" + adresses.ValueFromIndex(i));
    ClassMAJReportList(*tableur, &projet, liste, false, {});
    tableur->SupprimerSheetSauvegarde(&projet);
    tableur->Defiger();
    etapes[1] += depuis(etape);
    tableur->SauverClasseur((banc.sorties / ("Seul_" + membre->GetNom() + ".xlsx")).string(), eTableur);
    etapes[2] += depuis(etape);
    tableur->FermerFichier(false, true);
    etapes[3] += depuis(etape);
    projet.SetzrUtilisateur(admin);
    total += std::chrono::duration<double>(maintenant() - debut).count();
  }
  const auto n = static_cast<double>(state.iterations());
  TempsSeul() = total / n;
  state.counters["seul_s"] = TempsSeul();
  state.counters["ouvrir_s"] = etapes[0] / n;
  state.counters["maj_s"] = etapes[1] / n;
  state.counters["export_s"] = etapes[2] / n;
  state.counters["fermer_s"] = etapes[3] / n;
}
BENCHMARK(BM_RafraichirEtExporterSeul)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_ExecuterDiffusionFiltres(benchmark::State& state) {
  Banc& banc = LeBanc();
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ignore;
    for (TzrUtilisateur* u : banc.membres) fs::remove(banc.sorties / ("Ventes_" + u->GetNom() + ".xlsx"), ignore);
    state.ResumeTiming();
    std::string message;
    const auto debut = std::chrono::steady_clock::now();
    if (!banc.diffusion->Executer(message)) state.SkipWithError(message.c_str());
    const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    const double parDestinataire = secondes / banc.nombre;
    state.counters["par_destinataire_s"] = parDestinataire;
    if (TempsSeul() > 0) state.counters["rapport"] = parDestinataire / TempsSeul();
  }
  // Every member got his own file.
  for (TzrUtilisateur* u : banc.membres)
    if (!fs::is_regular_file(banc.sorties / ("Ventes_" + u->GetNom() + ".xlsx"))) state.SkipWithError("a file is missing");
  state.SetItemsProcessed(state.iterations() * banc.nombre);
}
BENCHMARK(BM_ExecuterDiffusionFiltres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
