// Filter trees: the in-memory evaluation of a 10-condition tree (AND/OR groups, an IN list of
// 100 values, text patterns) over 1,000,000 rows, and the SQL text of the same tree.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "connectivity/Connexion.h"
#include "core/Editeur.h"
#include "core/FormatSettings.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace {

using namespace vantelo;

// Sets both the number of values each column receives and the range of row numbers the evaluation
// loop asks for. The two must stay equal, because a column uses the row number directly as a
// vector index.
constexpr int kLignes = 1'000'000;

// A column whose values for every row are held in memory, as a file model holds them.
class ColonneMemoire : public TzrChamp {
 public:
  ColonneMemoire(TzrTable* aTable, const std::string& aNom, TChampType aType)
      : TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, 20) {
    aTable->zrChampList().Add(this);
  }
  // A column fills just one of the two vectors, according to its type: NOM and VILLE fill Textes,
  // CODE and MONTANT fill Nombres. An accessor of the other kind would index an empty vector.
  std::vector<std::string> Textes;
  std::vector<double> Nombres;

  std::string GetValeurTexte(const TzrNoLigne* aNoLigne) override { return Textes[Index(aNoLigne)]; }
  double GetValeurNumerique(const TzrNoLigne* aNoLigne) override { return Nombres[Index(aNoLigne)]; }
  double GetValeurDateTime(const TzrNoLigne* aNoLigne) override { return Nombres[Index(aNoLigne)]; }
  bool GetValeurBooleen(const TzrNoLigne* aNoLigne) override { return Nombres[Index(aNoLigne)] != 0; }
  // A text column counts an empty string as null; a numeric column has no null, so its zeros are
  // ordinary values.
  bool GetIsNull(const TzrNoLigne* aNoLigne) override {
    return TypeChamp() == ftzrTexte ? Textes[Index(aNoLigne)].empty() : false;
  }

 private:
  // Row numbers start at 0 and are not checked against the vector's size: the caller must stay
  // below kLignes.
  static std::size_t Index(const TzrNoLigne* aNoLigne) { return static_cast<std::size_t>(aNoLigne->NoLigne()); }
};

struct Arbre {
  Arbre() {
    // Comes before the tree is built and runs once only, with the first LArbre() call. Code that
    // changes the product type later has to put pSDK back itself.
    SetProduitType(pSDK);  // nothing goes to SQL: every condition is evaluated
    connexion = new TzrConnexion(nullptr, nullptr, "Base", "PostgreSQL", "");
    // The default PostgreSQL syntax is given to the connection by hand, so the SQL text can be
    // written without opening a database.
    TSyntaxeSQL syntaxe;
    TzrConnexionTypes::ClassSyntaxeSQLParDefaut("PostgreSQL", "", false, syntaxe);
    connexion->SetSyntaxeSQL(syntaxe);
    modele = new TzrModele(connexion, nullptr, "Ventes");
    auto* table = new TzrTable(modele, modele->zrTableList(), "CLIENTS");
    table->SetAlias("C");
    modele->zrTableList()->Add(table);
    nom = new ColonneMemoire(table, "NOM", ftzrTexte);
    ville = new ColonneMemoire(table, "VILLE", ftzrTexte);
    code = new ColonneMemoire(table, "CODE", ftzrNumerique);
    montant = new ColonneMemoire(table, "MONTANT", ftzrNumerique);
    // The moduli differ so that the columns do not repeat together. Row 100 holds "client 100",
    // "Lyon" (100 % 3 is 1), code 100 and amount 700 (100 * 7 = 700).
    for (int i = 0; i < kLignes; ++i) {
      nom->Textes.push_back("client " + std::to_string(i % 977));
      ville->Textes.push_back(i % 3 == 0 ? "Paris" : "Lyon");
      code->Nombres.push_back(i % 250);
      montant->Nombres.push_back((i * 7) % 1000);
    }

    TzrFiltreGroupe* racine = modele->zrFiltreWhere();
    std::vector<std::string> codes;
    // Gives the even numbers 0 to 198. Codes run from 0 to 249, so 100 codes out of 250, or 40% of
    // the rows, pass this condition.
    for (int i = 0; i < 100; ++i) codes.push_back(std::to_string(i * 2));
    Condition(racine, code, opEgal, codes);
    // Matches the names whose number starts with 1, such as "client 1" or "client 150". Of these,
    // the next condition refuses "client 199".
    Condition(racine, nom, opContient, {"nt 1"});
    Condition(racine, nom, opNeFinitPasPar, {"99"});
    Condition(racine, montant, opComprisEntre, {"10"})->SetValeur2("900");
    // Every town is "Paris" or starts with "Ly", so this group accepts each row through its first
    // two conditions. The rows kept therefore depend on the four conditions placed directly under
    // the root.
    auto* ou = new TzrFiltreGroupe(modele, racine, "GroupeN0");
    ou->SetOperateurLogique(opOu);
    racine->AjouterEnfant(ou);
    Condition(ou, ville, opEgal, {"Paris"});
    Condition(ou, ville, opCommencePar, {"Ly"});
    Condition(ou, montant, opSuperieur, {"500"});
    auto* et = new TzrFiltreGroupe(modele, ou, "GroupeN1");
    ou->AjouterEnfant(et);
    Condition(et, code, opDifferentDe, {"7", "8"});
    Condition(et, nom, opContient, {"5"});
    Condition(et, montant, opInferieurEgal, {"100"});
    // Called on the root once all groups and conditions are attached, and before either benchmark
    // uses the tree.
    racine->MAJ(true);
  }

  // Builds one leaf and attaches it to the group. Values are passed as text even for numeric
  // columns, and the filter is returned so that the caller can add a second bound, as the range on
  // MONTANT does with "900".
  TzrFiltre* Condition(TzrFiltreGroupe* aGroupe, TzrChamp* aChamp, TFiltreOperateurType aOperateur,
                       const std::vector<std::string>& aValeurs) {
    auto* filtre = new TzrFiltre(modele);
    filtre->SetzrChamp(aChamp);
    filtre->SetOperateur(aOperateur);
    for (const std::string& valeur : aValeurs) filtre->Valeur1().Add(valeur);
    aGroupe->AjouterEnfant(filtre);
    return filtre;
  }

  TzrConnexion* connexion;
  TzrModele* modele;
  ColonneMemoire* nom;
  ColonneMemoire* ville;
  ColonneMemoire* code;
  ColonneMemoire* montant;
};

// The tree and its million rows are built at the first call and shared by both benchmarks. Each
// calls this before its timed loop, which keeps the construction out of the measure.
Arbre& LArbre() {
  static Arbre arbre;
  return arbre;
}

void BM_EvaluationEnMemoire(benchmark::State& state) {
  Arbre& arbre = LArbre();
  TzrFiltreGroupe& racine = *arbre.modele->zrFiltreWhere();
  std::int64_t retenues = 0;
  for (auto _ : state) {
    // One row object is moved from row to row, so the loop does not build a new one for each
    // evaluation.
    TzrNoLigne ligne;
    for (int i = 0; i < kLignes; ++i) {
      ligne.ModifierNoLigne(i);
      if (racine.ResultatFiltre(&ligne)) ++retenues;
    }
  }
  benchmark::DoNotOptimize(retenues);
  state.SetItemsProcessed(state.iterations() * kLignes);
  // kIsRate divides the total by the elapsed time: 3 iterations give 3,000,000 rows over the
  // seconds they took.
  state.counters["rows/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kLignes, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EvaluationEnMemoire)->Unit(benchmark::kMillisecond);

void BM_GenerationSQL(benchmark::State& state) {
  // Must come before the switch to pData: if this call is the one that builds the tree, its
  // constructor sets pSDK and would undo the switch.
  Arbre& arbre = LArbre();
  TzrFiltreGroupe& racine = *arbre.modele->zrFiltreWhere();
  // In the Data products conditions on source columns go to SQL.
  SetProduitType(pData);
  std::size_t taille = 0;
  for (auto _ : state) taille += racine.SQL(nullptr, false, 1, false, arbre.connexion, false).size();
  // The product type is shared with the evaluation benchmark, which needs pSDK, so it is restored
  // before leaving.
  SetProduitType(pSDK);
  if (taille == 0) state.SkipWithError("no SQL written");
  benchmark::DoNotOptimize(taille);
}
BENCHMARK(BM_GenerationSQL)->Unit(benchmark::kMicrosecond);

}  // namespace
