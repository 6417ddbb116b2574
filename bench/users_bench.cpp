// Reading the users document entry by entry: 5,000 entries in a five-level group tree, each with
// four previous passwords, beside pugixml parsing the same document alone; and a walk over every
// group's members, which the group index keeps linear in the list.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/TextCipher.h"
#include "project/Utilisateur.h"

namespace {

using namespace vantelo;

constexpr int kEntrees = 5000;

// Parents before members: entry i's parent is entry (i - 1) / 5 for the first levels, so that the
// tree is five levels deep and a group holds five members.
int Parent(int i) { return i == 0 ? -1 : (i - 1) / 5; }

const std::string& Document() {
  static const std::string texte = [] {
    pugi::xml_document d;
    pugi::xml_node racine = d.append_child("TzrUtilisateurList");
    racine.append_attribute("Version") = "1";
    TzrUtilisateurList liste;
    TzrComponent owner(nullptr);
    std::vector<TzrUtilisateur*> entrees;
    for (int i = 0; i < kEntrees; ++i) {
      TzrUtilisateur* parent = Parent(i) >= 0 && Parent(i) < 781 ? entrees[static_cast<std::size_t>(Parent(i))] : nullptr;
      auto* u = new TzrUtilisateur(&owner, &liste, parent, "U" + std::to_string(i), i < 781, "mdp" + std::to_string(i),
                                   "u" + std::to_string(i) + "@exemple.fr");
      liste.Add(u);
      entrees.push_back(u);
      pugi::xml_node e = racine.append_child("TzrUtilisateur");
      u->Sauver(e, false, false);
      pugi::xml_node historique = e.child("Historique");
      for (int h = 0; h < 4; ++h)
        historique.append_child(("H" + std::to_string(h)).c_str()).text() =
            ClassCrypter("ancien" + std::to_string(h), true).c_str();
    }
    std::ostringstream flux;
    d.save(flux, "", pugi::format_raw);
    return flux.str();
  }();
  return texte;
}

void BM_ParseSeul(benchmark::State& state) {
  const std::string& texte = Document();
  for (auto _ : state) {
    pugi::xml_document d;
    benchmark::DoNotOptimize(d.load_buffer(texte.data(), texte.size()));
  }
  state.SetItemsProcessed(state.iterations() * kEntrees);
}
BENCHMARK(BM_ParseSeul)->Unit(benchmark::kMillisecond);

void BM_ChargerUtilisateurs(benchmark::State& state) {
  const std::string& texte = Document();
  for (auto _ : state) {
    pugi::xml_document d;
    d.load_buffer(texte.data(), texte.size());
    // The list outlives the entries, which leave it as their owner frees them.
    TzrUtilisateurList liste;
    TzrComponent owner(nullptr);
    for (pugi::xml_node e : d.document_element().children("TzrUtilisateur")) {
      auto* u = new TzrUtilisateur(&owner);
      u->SetList(&liste);
      u->Charger(e, false, true);
      liste.Add(u);
    }
    benchmark::DoNotOptimize(liste.Count());
  }
  state.SetItemsProcessed(state.iterations() * kEntrees);
}
BENCHMARK(BM_ChargerUtilisateurs)->Unit(benchmark::kMillisecond);

void BM_MembresDeChaqueGroupe(benchmark::State& state) {
  TzrUtilisateurList liste;
  TzrComponent owner(nullptr);
  std::vector<TzrUtilisateur*> entrees;
  for (int i = 0; i < kEntrees; ++i) {
    TzrUtilisateur* parent = Parent(i) >= 0 && Parent(i) < 781 ? entrees[static_cast<std::size_t>(Parent(i))] : nullptr;
    auto* u = new TzrUtilisateur(&owner, &liste, parent, "U" + std::to_string(i), i < 781, "", "");
    liste.Add(u);
    entrees.push_back(u);
  }
  for (auto _ : state) {
    long total = 0;
    for (TzrUtilisateur* u : entrees) {
      for (int k = 0, n = u->Count(); k < n; ++k) total += u->GetItem(k)->IndexDsGroupeParent();
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kEntrees);
}
BENCHMARK(BM_MembresDeChaqueGroupe)->Unit(benchmark::kMillisecond);

}  // namespace
