#include "connectivity/ModeleServices.h"

#include <atomic>
#include <typeinfo>

namespace vantelo {

namespace {
std::atomic<TFabriqueModeleList> gFabriqueModeleList{nullptr};
}  // namespace

TzrModeleBase* TzrModeleBaseList::GetModele(std::size_t index) const {
  return &dynamic_cast<TzrModeleBase&>(*TzrList::GetItem(index));
}

void InstallerFabriqueModeleList(TFabriqueModeleList aFabrique) { gFabriqueModeleList = aFabrique; }

std::unique_ptr<TzrModeleBaseList> CreerModeleList() {
  if (TFabriqueModeleList fabrique = gFabriqueModeleList.load()) return fabrique();
  return std::make_unique<TzrModeleBaseList>();
}

namespace {

std::atomic<TFabriqueChampDicoList> gFabriqueChampDicoList{nullptr};

// The dictionary of a connection without the model subsystem: entries need the field classes.
class ChampDicoListVide : public TzrChampDicoListBase {
 public:
  TzrList& Liste() override { return FListe; }
  void Charger(TzrComponent*, const std::string&) override {}
  void Sauver(const std::string&) const override {}

 private:
  TzrList FListe;
};

}  // namespace

void InstallerFabriqueChampDicoList(TFabriqueChampDicoList aFabrique) { gFabriqueChampDicoList = aFabrique; }

std::unique_ptr<TzrChampDicoListBase> CreerChampDicoList() {
  if (TFabriqueChampDicoList fabrique = gFabriqueChampDicoList.load()) return fabrique();
  return std::make_unique<ChampDicoListVide>();
}

}  // namespace vantelo
