// A filter tree of 1,000 conditions under 50 groups built on a model's WHERE group and the SQL
// text of every condition read: through the engine's own calls (the anchor: what the filter
// members call) and early-bound through the filter objects' vtables as a C or C++ client calls
// them. Then the ten rights of 5,000 users read through a user list, early-bound and as plain
// engine reads.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "automation/classes/FilterClasses.h"
#include "automation/classes/ModelClasses.h"
#include "automation/classes/UserClasses.h"
#include "connectivity/Connexion.h"
#include "core/Editeur.h"
#include "core/ProduitType.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"
#include "model/objects/Modele.h"
#include "model/objects/ServicesModele.h"
#include "model/objects/Table.h"
#include "project/Utilisateur.h"

namespace {

using namespace vantelo;
using namespace vantelo::automation;
namespace client = ::VanteloClient;

// Both builders loop over these same counts, so a change here keeps the engine and early-bound
// trees alike. One build makes 50 × 20 = 1,000 conditions.
constexpr int kGroupes = 50;
constexpr int kConditions = 20;
constexpr int kUtilisateurs = 5000;

// A model with one table of two columns; nothing is read from a database.
struct Base {
  Base() {
    SetProduitType(pData);
    InstallerServicesModele();
    // The engine name is given here, but no session is opened: the table and its column are made
    // by hand below, which is enough to write SQL text.
    source = std::make_unique<TzrConnexion>(nullptr, nullptr, "Ventes", "PostgreSQL", "");
    modele = new TzrModele(source.get(), &source->zrModeleList(), "Suivi");
    source->zrModeleList().Add(modele);
    auto* table = new TzrTable(modele, modele->zrTableList(), "CLIENTS");
    modele->zrTableList()->Add(table);
    table->SetAlias("C");
    ville = new TzrChamp(table, &table->zrChampList(), "VILLE", ftzrTexte, 30);
    table->zrChampList().Add(ville);
  }
  // Only the connection is held by a smart pointer. The other two are plain pointers to objects
  // handed to its lists, so they are usable only while those objects live.
  std::unique_ptr<TzrConnexion> source;
  TzrModele* modele = nullptr;
  TzrChamp* ville = nullptr;
};

// Built on the first call and then shared by both tree benchmarks, so whatever one run leaves
// under the WHERE group would be there for the next.
Base& base() {
  static Base instance;
  return instance;
}

// What AddGroup, AddFilter, put Field, Value1.Add, put FilterOperator and get SQLText do.
std::size_t ArbreParLeMoteur(TzrFiltreGroupe& racine, TzrChamp* ville) {
  // Adding up the text lengths gives both routes one figure to compare and makes use of every SQL
  // text read.
  std::size_t total = 0;
  for (int g = 0; g < kGroupes; ++g) {
    auto* groupe = new TzrFiltreGroupe(racine.Owner(), &racine, racine.NouveauNomGroupe());
    racine.AjouterEnfant(groupe);
    racine.MAJ(false);
    for (int c = 0; c < kConditions; ++c) {
      auto* filtre = new TzrFiltre(racine.Owner());
      groupe->AjouterEnfant(filtre);
      groupe->MAJ(false);
      filtre->SetzrChamp(ville);
      filtre->Valeur1().Add("Ville " + std::to_string(c));
      // Even conditions test equality and odd ones inequality: c = 0 gives equal to "Ville 0", c =
      // 1 gives different from "Ville 1". The field, value and operator are all set before the
      // text is read.
      filtre->SetOperateur(c % 2 ? opDifferentDe : opEgal);
      total += filtre->SQL(nullptr, true, 1, false, nullptr, false).size();
    }
  }
  return total;
}

std::size_t ArbreParLesObjets(TzrFiltreGroupe& racine, TzrChamp* ville) {
  // The root and the field are wrapped once per tree. This falls inside the timed part, but weighs
  // little against the 50 groups and 1,000 conditions wrapped in the loops.
  client::FilterGroup root(static_cast<IDispatch*>(vantelo_classes::FilterGroupObject(&racine).ReleaseFace()));
  client::Field field(static_cast<IDispatch*>(Make<vantelo_classes::Field>(EngineHandle(ville, ville)).ReleaseFace()));
  std::size_t total = 0;
  for (int g = 0; g < kGroupes; ++g) {
    client::FilterGroup group = root.AddGroup();
    for (int c = 0; c < kConditions; ++c) {
      // The wrapper is a local, so creating and dropping one per condition is part of the
      // early-bound cost.
      client::Filter condition = group.AddFilter();
      condition.put_Field(field);
      condition.get_Value1().Add("Ville " + std::to_string(c));
      condition.put_FilterOperator(c % 2 ? oNotEqual : oEqual);
      total += condition.get_SQLText().size();
    }
  }
  return total;
}

// The builder is a template argument, so both routes run through the same loop, pauses and counter
// and differ only in the calls measured.
template <std::size_t (*Construire)(TzrFiltreGroupe&, TzrChamp*)>
void BM_ArbreEtSQL(benchmark::State& state) {
  Base& b = base();
  TzrFiltreGroupe& racine = *b.modele->zrFiltreWhere();
  std::size_t taille = 0;
  for (auto _ : state) {
    taille = Construire(racine, b.ville);
    state.PauseTiming();
    // The root must be empty before the next pass, or the tree would grow by 1,000 conditions each
    // time. The timer is stopped so that emptying it is not counted.
    racine.Vider();
    state.ResumeTiming();
  }
  state.counters["sql_chars"] = static_cast<double>(taille);
}
BENCHMARK_TEMPLATE(BM_ArbreEtSQL, ArbreParLeMoteur)->Name("FilterTreeAndSQL/engine")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ArbreEtSQL, ArbreParLesObjets)->Name("FilterTreeAndSQL/early_bound")->Unit(benchmark::kMillisecond);

// 5,000 users with alternating rights.
struct Utilisateurs {
  Utilisateurs() : proprietaire(nullptr) {
    for (int i = 0; i < kUtilisateurs; ++i) {
      auto* u = new TzrUtilisateur(&proprietaire, &liste, nullptr, "U" + std::to_string(i), false, "", "");
      liste.Add(u);
      // Neighbouring users get opposite rights: user 0 holds rights 0, 2, 4 and so on, user 1
      // holds 1, 3, 5 and so on.
      for (std::size_t d = 0; d < kNombreDroits; ++d) u->SetDroit(static_cast<TDroitUtilisateur>(d), (i + d) % 2 == 0);
    }
  }
  // The body of a destructor runs before the members are destroyed, so the users go while the list
  // and their owner still exist.
  ~Utilisateurs() { liste.Vider(true); }
  TzrComponent proprietaire;
  TzrUtilisateurList liste;
};

void BM_Droits_Moteur(benchmark::State& state) {
  // The users are created before the timed loop, so their construction is not measured.
  Utilisateurs u;
  for (auto _ : state) {
    std::size_t total = 0;
    for (std::size_t i = 0; i < u.liste.Count(); ++i) {
      const TzrUtilisateur* user = u.liste.GetItem(i);
      // Each right counts as 0 or 1. The sum has no meaning of its own; handing it to
      // DoNotOptimize keeps the compiler from dropping the reads.
      total += user->GetIsBuilder() + user->GetIsViewer() + user->GetIsMessenger() + user->GetIsGestionModele() +
               user->GetIsGestionUtilisateur() + user->GetIsGestionPassword() + user->GetIsData() +
               user->GetIsPage() + user->GetIsCenter() + user->GetIsConstructionViewer();
    }
    benchmark::DoNotOptimize(total);
  }
  // An item is one right read, so a pass counts 5,000 × 10 = 50,000 items. The 10 must follow the
  // number of getters in the sum.
  state.SetItemsProcessed(state.iterations() * kUtilisateurs * 10);
}
BENCHMARK(BM_Droits_Moteur)->Name("UserRights/engine");

void BM_Droits_Objets(benchmark::State& state) {
  // Declared before the client list so that it is destroyed after it: the wrapper reads this list
  // by reference.
  Utilisateurs u;
  client::UserList users(
      static_cast<IDispatch*>(vantelo_classes::RecipientListObject(u.liste, u.proprietaire).ReleaseFace()));
  const int32_t nombre = users.get_Count();
  for (auto _ : state) {
    std::size_t total = 0;
    for (int32_t i = 0; i < nombre; ++i) {
      // A user object is fetched once per user and serves ten reads, so its cost is spread over
      // those ten items.
      client::User user = users.get_ByIndex(i);
      total += user.get_IsBuilderAuthorized() + user.get_IsViewerAuthorized() + user.get_IsMessengerAuthorized() +
               user.get_IsModelManagementAuthorized() + user.get_IsUserManagementAuthorized() +
               user.get_IsPasswordRulesAuthorized() + user.get_IsDataAuthorized() + user.get_IsPageAuthorized() +
               user.get_IsCenterAuthorized() + user.get_IsViewerAnalysisAuthorized();
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * nombre * 10);
}
BENCHMARK(BM_Droits_Objets)->Name("UserRights/early_bound");

}  // namespace
