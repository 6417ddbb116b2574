// Report definitions: writing and reading back the definition of a 200-field multi-report
// cross-tab (25 cell formats, 50 filter nodes, two listing sub-reports), plain and compressed,
// against the bare parse of the same text into its Name:Value lines.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "connectivity/Connexion.h"
#include "core/ListeDelimitee.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "project/DossierDiffuse.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/ProjetReport.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/definition/tests/support/ProjetFactice.h"

namespace {

using namespace vantelo;

// Also the length of each sub-report's listing, so the two listings together supply the 2 × 100 =
// 200 fields of the main report.
constexpr int kColonnes = 100;

// The model: ORDER_LINES with 100 columns, alternately texts and numbers, each a model field.
struct Projet : testing::ProjetFactice {
  Projet() : ProjetFactice("Bench") {
    TzrTable* table = Table("ORDER_LINES", "L");
    for (int i = 0; i < kColonnes; ++i)
      Colonne(table, "COLONNE_" + std::to_string(i), i % 2 ? ftzrNumerique : ftzrTexte, 20, "C" + std::to_string(i));
  }
};

// The report to write and its text to read back. It is built in order of dependence: the
// sub-reports with their listings, the main fields that point into those listings, the filters
// that point to row fields, and last the text.
struct Definition {
  Definition() {
    report = new TzrReport(&projet);
    report->SetNom("Croise");
    report->SetIsMultiReport(true);
    std::vector<TzrReport*> sousReports;
    for (const char* nom : {"A", "B"}) {
      auto* sous = new TzrReport(&projet);
      sous->SetNom(nom);
      sous->zrDossierDiffuse = projet.dossier;
      sous->SetzrModele(projet.modele);
      sous->DefinirSousReport(true, false, report);
      TzrChampReportList& listing = sous->zrChampListingList();
      for (int i = 0; i < kColonnes; ++i) {
        auto* champ =
            new TzrChampReport(sous, &listing, projet.modele->zrChampBIList().GetItem(static_cast<std::size_t>(i)));
        champ->Fonction = fListing;
        listing.Add(champ);
      }
      sousReports.push_back(sous);
    }
    // 200 fields: 10 rows, 10 columns, 180 indicators, over both sub-reports' listings.
    for (int i = 0; i < 2 * kColonnes; ++i) {
      // Fields 0 to 9 are rows, 10 to 19 columns and 20 to 199 indicators; that makes the 180
      // indicators BM_LireDefinition checks for, so the two must change together.
      const TFonctionType role = i < 10 ? fLigne : i < 20 ? fColonne : fIndicateur;
      TzrChampReportList& liste = report->GetChampReportList(role);
      // Even fields come from sub-report A and odd ones from B, at position i / 2: field 21 takes
      // listing field 10 of B. Each listing field is thus used exactly once.
      TzrReport* sous = sousReports[static_cast<std::size_t>(i % 2)];
      auto* champ =
          new TzrChampReport(report, &liste, sous->zrChampListingList().GetItem(static_cast<std::size_t>(i / 2)));
      champ->Fonction = role;
      liste.Add(champ);
    }
    // 50 filter nodes: 10 groups of 4 conditions under the root.
    for (int g = 0; g < 10; ++g) {
      auto* groupe = new TzrFiltreReportGroupe(report, nullptr, "Groupe" + std::to_string(g));
      report->GetzrFiltreWhere()->AjouterEnfant(groupe);
      for (int f = 0; f < 4; ++f) {
        auto* filtre = new TzrFiltreReport(report);
        groupe->AjouterEnfant(filtre);
        // The four conditions of every group test the first four row fields, so the rows must be
        // in place before this loop. The groups count as nodes as well: 10 + 10 × 4 = 50.
        filtre->ChangerChampSansModifierModele(report->zrChampLigneList().GetItem(static_cast<std::size_t>(f)));
        filtre->Valeur1().Add("Valeur " + std::to_string(f));
      }
    }
    for (int role = 0; role < 25; ++role) {
      // Sizes run 9, 10, 11 and round again, so neighbouring formats differ: role 5 gets 9 + 5 % 3
      // = 11.
      report->GetFormatReport(static_cast<TDispositionCelluleType>(role)).Police.Taille = 9 + role % 3;
    }
    // Taken last, once fields, filters and formats are all set: this is the text the reading
    // benchmarks parse, and its size is the byte count of all three.
    texte = report->Commentaire(40, 200, 10, 3, "", false, false, true);
  }
  // The destructor's body runs before the members are destroyed, so the report is released while
  // the project it was created on still exists.
  ~Definition() { report->Liberer(); }

  Projet projet;
  TzrReport* report;
  std::string texte;
};

// Built once and never deleted; the benchmarks share it, so each must leave the report as it found
// it.
Definition& Fixture() {
  static Definition* definition = new Definition();
  return *definition;
}

void BM_EcrireDefinition(benchmark::State& state) {
  Definition& d = Fixture();
  d.report->IsCompresserCommentaire = state.range(0) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(d.report->Commentaire(40, 200, 10, 3, "", false, false, false));
  // Puts the shared report back to plain text, so the compressed run does not affect later users
  // of the fixture.
  d.report->IsCompresserCommentaire = false;
  // Counted on the same d.texte for both arguments, so the plain and compressed rates can be
  // compared directly.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.texte.size()));
}
BENCHMARK(BM_EcrireDefinition)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LireDefinition(benchmark::State& state) {
  Definition& d = Fixture();
  // Compression happens here, off the clock, whereas decompression is called inside the loop and
  // is timed, for the plain text too.
  const std::string texte = state.range(0) ? CompresserCommentaireReport(d.texte) : d.texte;
  {
    // What is measured is a complete read.
    auto* report = new TzrReport(&d.projet);
    // One read is checked before the loop, because the timed reads ignore their result and a
    // partial read would merely look fast.
    const bool isLu =
        report->ChargerViaCommentaire(nullptr, DecompresserCommentaireReport(texte), false, false, nullptr, {}, {});
    const bool isComplet = isLu && report->zrChampIndicateurList().Count() == 180 &&
                           report->zrSousReportList().Count() == 2 &&
                           report->GetzrFiltreWhere()->zrFiltreList()->Count() > 0;
    // The counts are taken first, so the report can be released on both paths, including the early
    // return.
    report->Liberer();
    if (!isComplet) {
      state.SkipWithError("the definition does not read back whole");
      return;
    }
  }
  for (auto _ : state) {
    auto* report = new TzrReport(&d.projet);
    report->ChargerViaCommentaire(nullptr, DecompresserCommentaireReport(texte), false, false, nullptr, {}, {});
    report->Liberer();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.texte.size()));
}
BENCHMARK(BM_LireDefinition)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The baseline: the same text only parsed into its lines, and every key looked up once.
void BM_ParseNomValeur(benchmark::State& state) {
  Definition& d = Fixture();
  const std::string texte = state.range(0) ? CompresserCommentaireReport(d.texte) : d.texte;
  for (auto _ : state) {
    ListeDelimitee liste = InitialiserListeCommentaire();
    liste.SetTexte(DecompresserCommentaireReport(texte));
    std::size_t total = 0;
    // Each value is looked up by its name rather than by its position, so the baseline includes
    // one key search per line. The summed sizes keep the lookups from being optimised away.
    for (std::size_t i = 0; i < liste.Count(); ++i) total += liste.Valeur(liste.Nom(i)).size();
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.texte.size()));
}
BENCHMARK(BM_ParseNomValeur)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
