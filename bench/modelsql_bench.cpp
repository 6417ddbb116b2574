// SELECT generation of a large model: 20 tables chained by 19 joins (inner and left outer), 200
// calculated fields of which 20 are sums, and a WHERE tree of 10 conditions.
//
// With VANTELO_BENCH_SQL_OUT set, the generated PostgreSQL text is also written to that file, for
// the transpiler comparison of bench/sqlglot_transpile.py.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "connectivity/Connexion.h"
#include "connectivity/SyntaxeSQL.h"
#include "core/Editeur.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace {

using namespace vantelo;

// The counts in the file header follow from these two: 20 × 10 gives the 200 fields, and one sum
// per table gives the 20 sums. The 10 conditions come from a separate literal bound in the
// constructor.
constexpr int kTables = 20;
constexpr int kColonnesParTable = 10;

// Builds the whole model in its constructor, so Select() can be called repeatedly on the same
// objects. aCouche picks the SQL syntax; the tables, fields, filters and joins are the same for
// each layer.
struct GrandModele {
  explicit GrandModele(const std::string& aCouche) {
    SetProduitType(pData);
    connexion = std::make_unique<TzrConnexion>(nullptr, nullptr, "Ventes", aCouche, "");
    TSyntaxeSQL syntaxe;
    SyntaxeSQLParDefaut(aCouche, "", false, syntaxe);
    connexion->SetSyntaxeSQL(syntaxe);
    modele = new TzrModele(connexion.get(), &connexion->zrModeleList(), "Grand");
    connexion->zrModeleList().Add(modele);
    TzrChamp* idPrecedent = nullptr;
    int nbreChamps = 0;
    for (int t = 0; t < kTables; ++t) {
      const std::string nom = "TABLE_" + std::to_string(t);
      auto* table = new TzrTable(modele, modele->zrTableList(), nom);
      std::string alias = "T";
      alias += std::to_string(t);
      table->SetAlias(alias);
      modele->zrTableList()->Add(table);
      // ID and PARENT_ID serve the joins only: they get no TzrChampBI, so each table has 12
      // columns but adds 10 fields.
      TzrChamp* id = Colonne(table, "ID", ftzrNumerique);
      TzrChamp* parent = Colonne(table, "PARENT_ID", ftzrNumerique);
      for (int c = 0; c < kColonnesParTable; ++c) {
        // Even columns are text and odd ones numeric, so the sum at c == 1 falls on a number and
        // the filter at c == 0 on a text.
        TzrChamp* colonne = Colonne(table, "COL_" + std::to_string(c), c % 2 ? ftzrNumerique : ftzrTexte);
        auto* champ = new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr);
        modele->zrChampBIList().Add(champ);
        if (c == 1) champ->SetAgregation(aSomme);
        if (c == 0 && t < 10) {
          auto* filtre = new TzrFiltre(modele);
          filtre->SetzrChamp(colonne);
          filtre->Valeur1().Add("valeur " + std::to_string(t));
          // Odd tables get a second value: table 3 filters on "valeur 3" and "autre 3", table 4 on
          // "valeur 4" alone.
          if (t % 2) filtre->Valeur1().Add("autre " + std::to_string(t));
          modele->zrFiltreWhere()->AjouterEnfant(filtre);
        }
        ++nbreChamps;
      }
      // The first table has no predecessor, hence 19 joins. Tables 3, 6, 9, 12, 15 and 18 take
      // tjGauche, the 13 others tjSimple.
      if (idPrecedent) {
        auto* jointure =
            new TzrJointure(modele, idPrecedent, parent, nullptr, nullptr, t % 3 ? tjSimple : tjGauche, oEgal, 0);
        jointure->SetList(modele->zrJointureList());
        modele->zrJointureList()->Add(jointure);
      }
      // Set after the join is made, so that the next table's PARENT_ID links to this table's ID.
      idPrecedent = id;
    }
    (void)nbreChamps;
  }

  static TzrChamp* Colonne(TzrTable* aTable, const std::string& aNom, TChampType aType) {
    auto* champ = new TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, 30);
    aTable->zrChampList().Add(champ);
    return champ;
  }

  std::string Select() { return modele->SQL(true, true, nullptr, &modele->zrChampBIList()); }

  std::unique_ptr<TzrConnexion> connexion;
  TzrModele* modele = nullptr;
};

// The model is built before the loop, so its construction stays out of the timing.
void BM_SelectGrandModele(benchmark::State& state, const char* aCouche) {
  GrandModele grand(aCouche);
  std::size_t taille = 0;
  for (auto _ : state) {
    const std::string sql = grand.Select();
    taille = sql.size();
    benchmark::DoNotOptimize(sql.data());
  }
  state.counters["chars"] = static_cast<double>(taille);
  // Generates the text once more, outside the timed loop. The layer test keeps the Access and
  // Oracle runs from overwriting the file.
  if (const char* chemin = std::getenv("VANTELO_BENCH_SQL_OUT"); chemin && std::string(aCouche) == "PostgreSQL")
    std::ofstream(chemin, std::ios::binary) << grand.Select();
}
BENCHMARK_CAPTURE(BM_SelectGrandModele, PostgreSQL, "PostgreSQL")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SelectGrandModele, Access, "Access")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SelectGrandModele, Oracle, "Oracle")->Unit(benchmark::kMicrosecond);

}  // namespace
