// Formula evaluation per row against SQLite evaluating the same expression over the same rows in
// memory. Trees are parsed once; each row only moves the row counter.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/Messages.h"
#include "model/filter/OwnerFiltre.h"
#include "model/formula/Formule.h"
#include "model/objects/ChampBI.h"

namespace {

using namespace vantelo;

constexpr int kLignes = 1000000;

// Five parallel vectors: the same index in each gives one row. Both the formulas and the SQLite
// table take their values from here, which keeps the comparison fair.
struct Donnees {
  std::vector<double> prix, qte, remise;
  std::vector<std::string> nom, code;
  Donnees() {
    prix.reserve(kLignes), qte.reserve(kLignes), remise.reserve(kLignes), nom.reserve(kLignes), code.reserve(kLignes);
    // Row 1234 gives price 235, quantity 11 (1234 % 17 is 10), discount 0.2, "Client 1234" and
    // "FR-101234". The product formula then gives 235 * 11 * 0.8 = 2068.
    for (int i = 0; i < kLignes; ++i) {
      prix.push_back(1.0 + i % 1000);
      qte.push_back(1.0 + i % 17);
      remise.push_back((i % 5) / 20.0);
      nom.push_back("Client " + std::to_string(i % 5000));
      code.push_back("FR-" + std::to_string(100000 + i % 90000));
    }
  }
};

// A constant that lives until the process ends: the columns keep pointers to its vectors, and
// SQLite reads its strings without copying them.
const Donnees& LesDonnees() {
  static const Donnees donnees;
  return donnees;
}

// A calculated field over the in-memory rows, read by row number.
class Colonne : public TzrChampBI {
 public:
  // The type follows from the pointer received: numeric when nombres is given, text otherwise. The
  // vectors are borrowed, not copied.
  Colonne(TzrComponent* owner, TzrList* list, const std::string& nom, const std::vector<double>* nombres,
          const std::vector<std::string>* textes)
      : TzrChampBI(owner, list, nom, nombres ? ftzrNumerique : ftzrTexte, {}, 0, cInterne),
        FNombres(nombres),
        FTextes(textes) {}
  bool GetIsNull(const TzrNoLigne*) override { return false; }
  // Reads through FNombres without a check, so it is meant for columns built with numbers;
  // GetValeurTexte has the same condition on FTextes.
  double GetValeurNumerique(const TzrNoLigne* l) override {
    return (*FNombres)[static_cast<std::size_t>(l->NoLigne())];
  }
  std::string GetValeurTexte(const TzrNoLigne* l) override {
    return (*FTextes)[static_cast<std::size_t>(l->NoLigne())];
  }

 private:
  const std::vector<double>* FNombres;
  const std::vector<std::string>* FTextes;
};

// A report owning the fields (no model, no project).
class Modele : public TzrOwnerFormule {
 public:
  Modele() : TzrOwnerFormule(nullptr) {
    const Donnees& d = LesDonnees();
    FChamps.Add(new Colonne(this, &FChamps, "Prix", &d.prix, nullptr));
    FChamps.Add(new Colonne(this, &FChamps, "Qte", &d.qte, nullptr));
    FChamps.Add(new Colonne(this, &FChamps, "Remise", &d.remise, nullptr));
    FChamps.Add(new Colonne(this, &FChamps, "Nom", nullptr, &d.nom));
    FChamps.Add(new Colonne(this, &FChamps, "Code", nullptr, &d.code));
    // The field the formulas are attached to. It has no vectors, so its values must not be read,
    // and it stays out of FChamps.
    FProprietaire = new Colonne(this, nullptr, "Calcul", nullptr, nullptr);
  }
  TzrChamp* Proprietaire() { return FProprietaire; }
  TzrModele* GetModele() const override { return nullptr; }
  // Hands over the five data columns, whose names are those the formulas write in brackets. The
  // field that owns the formula is not among them.
  void GetChampBIList(TzrChampBIList& aList) const override {
    for (std::size_t i = 0; i < FChamps.Count(); ++i) aList.Add(FChamps.GetItem(i));
  }

 private:
  TzrChampBIList FChamps;
  Colonne* FProprietaire = nullptr;
};

// The database is filled at the first call and the same open connection is returned afterwards.
// SQLite destroys a ":memory:" database when its connection closes, so it is kept open between
// benchmarks.
sqlite3* BaseSQLite() {
  static sqlite3* base = [] {
    const Donnees& d = LesDonnees();
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db, "CREATE TABLE t(a REAL, b REAL, c REAL, nom TEXT, code TEXT)", nullptr, nullptr, nullptr);
    // One transaction around all the inserts; otherwise SQLite would open and commit one for each
    // of the million rows.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?,?,?,?,?)", -1, &insert, nullptr);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kLignes); ++i) {
      sqlite3_bind_double(insert, 1, d.prix[i]);
      sqlite3_bind_double(insert, 2, d.qte[i]);
      sqlite3_bind_double(insert, 3, d.remise[i]);
      // SQLITE_STATIC tells SQLite not to copy the text, which must then stay in place while it is
      // bound. The strings of LesDonnees() are never changed, so this holds.
      sqlite3_bind_text(insert, 4, d.nom[i].c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(insert, 5, d.code[i].c_str(), -1, SQLITE_STATIC);
      sqlite3_step(insert);
      // A statement that has been stepped must be reset before new values can be bound to it for
      // the next row.
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return db;
  }();
  return base;
}

// The formula is parsed once, before the timed loop. The model is declared first because the
// formula is attached to one of its fields, and so is destroyed after it.
void FormuleNumerique(benchmark::State& state, const char* texte) {
  Modele modele;
  auto formule = TzrFormule::ClassConstruireFormule(modele.Proprietaire(), texte, true);
  for (auto _ : state) {
    TzrNoLigne ligne;
    double somme = 0;
    for (int i = 0; i < kLignes; ++i) {
      ligne.ModifierNoLigne(i);
      // The null test is part of the measured cost, although these columns never report a null
      // themselves.
      if (!formule->IsNull(ligne)) somme += formule->ResultatNumerique(ligne);
    }
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(state.iterations() * kLignes);
}

void FormuleTexte(benchmark::State& state, const char* texte) {
  Modele modele;
  auto formule = TzrFormule::ClassConstruireFormule(modele.Proprietaire(), texte, true);
  for (auto _ : state) {
    TzrNoLigne ligne;
    std::size_t longueur = 0;
    for (int i = 0; i < kLignes; ++i) {
      ligne.ModifierNoLigne(i);
      // Adding up the lengths makes use of each text without keeping it, so memory does not grow
      // with the rows.
      if (!formule->IsNull(ligne)) longueur += formule->ResultatTexte(ligne).size();
    }
    benchmark::DoNotOptimize(longueur);
  }
  state.SetItemsProcessed(state.iterations() * kLignes);
}

// Runs the whole query once per iteration and reads its first column. The flag must match the type
// of that column: it chooses between adding byte lengths and adding numbers, as the two formula
// loops do.
void SQLite(benchmark::State& state, const char* requete, bool texte) {
  sqlite3* db = BaseSQLite();
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, requete, -1, &stmt, nullptr);
  for (auto _ : state) {
    double somme = 0;
    std::size_t longueur = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      if (texte) longueur += static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0));
      else somme += sqlite3_column_double(stmt, 0);
    }
    // Rewinds the prepared statement so that the next iteration scans the table again without
    // preparing it anew.
    sqlite3_reset(stmt);
    benchmark::DoNotOptimize(somme);
    benchmark::DoNotOptimize(longueur);
  }
  sqlite3_finalize(stmt);
  state.SetItemsProcessed(state.iterations() * kLignes);
}

void BM_FormuleProduit(benchmark::State& state) { FormuleNumerique(state, "[Prix]*[Qte]*(1-[Remise])"); }
void BM_SQLiteProduit(benchmark::State& state) { SQLite(state, "SELECT a*b*(1-c) FROM t", false); }
// Copy takes the first three characters, like substr(code, 1, 3) in the SQL version. Row 0 gives
// "Client 0 - FR-" in both, 14 bytes.
void BM_FormuleTexte(benchmark::State& state) { FormuleTexte(state, "[Nom]&\" - \"&Copy([Code];1;3)"); }
void BM_SQLiteTexte(benchmark::State& state) {
  SQLite(state, "SELECT nom || ' - ' || substr(code, 1, 3) FROM t", true);
}

// Each formula is registered next to its SQL equivalent with the same unit, so the two times can
// be read side by side.
BENCHMARK(BM_FormuleProduit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SQLiteProduit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormuleTexte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SQLiteTexte)->Unit(benchmark::kMillisecond);

}  // namespace
