// Reading a 100 MB delimited file of 10 columns into a text model's rows, beside the sqlite3
// shell's ".import" of the same file into a table. Both figures are MB/s of file read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "model/Champ.h"
#include "model/ModeleFichier.h"
#include "model/Table.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Fichier() {
  static const fs::path chemin = [] {
    const fs::path dossier = fs::temp_directory_path() / "vantelo_filemodel_bench";
    fs::create_directories(dossier);
    const fs::path fichier = dossier / "donnees.csv";
    if (!fs::exists(fichier) || fs::file_size(fichier) < 100'000'000) {
      std::ofstream sortie(fichier, std::ios::binary);
      std::mt19937 alea(42);
      sortie << "C1;C2;C3;C4;C5;C6;C7;C8;C9;C10\n";
      std::size_t taille = 0;
      std::string ligne;
      while (taille < 100'000'000) {
        ligne.clear();
        for (int c = 0; c < 10; ++c) {
          if (c) ligne += ';';
          ligne += c % 3 == 0 ? "Client " + std::to_string(alea() % 100000) : std::to_string(alea() % 1000000);
        }
        ligne += '\n';
        sortie << ligne;
        taille += ligne.size();
      }
    }
    return fichier;
  }();
  return chemin;
}

void TextModelRows(benchmark::State& state) {
  const fs::path& fichier = Fichier();
  vantelo::TzrModeleTexte modele(nullptr, nullptr, "Bench");
  modele.SetCheminFichier(fichier.string());
  modele.SetSeparateur(";");
  vantelo::TzrTable* table = modele.AjouterTable(nullptr);
  std::vector<vantelo::TzrChamp*> champs;
  for (std::size_t i = 0; i < table->zrChampList().Count(); ++i) champs.push_back(table->zrChampList().GetItem(i));
  std::size_t lignes = 0;
  for (auto _ : state) modele.ParcourirLignes(champs, [&] { ++lignes; });
  benchmark::DoNotOptimize(lignes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(fichier)));
}
BENCHMARK(TextModelRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void Sqlite3Import(benchmark::State& state) {
  const fs::path& fichier = Fichier();
  const fs::path base = fichier.parent_path() / "import.db";
  for (auto _ : state) {
    fs::remove(base);
    const std::string commande = "sqlite3 -separator ';' " + base.string() + " \".import " + fichier.string() + " t\"";
    if (std::system(commande.c_str()) != 0) state.SkipWithError("sqlite3 .import failed");
  }
  fs::remove(base);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(fichier)));
}
BENCHMARK(Sqlite3Import)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
