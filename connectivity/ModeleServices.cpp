/*
 * Holds the hooks through which the model subsystem plugs its lists and its rename handling into
 * connections, with fallbacks for when nothing is installed. Each hook is an atomic function
 * pointer that starts null, set by an Installer function and read when a list is created or the
 * rename handler is asked for. The default tree-view behaviour of models is here too.
 */
#include "connectivity/ModeleServices.h"

#include <atomic>
#include <typeinfo>

#include "core/TreeModel.h"

namespace vantelo {

namespace {
// Constant initialisation sets the null before any dynamic initialiser runs, so a factory
// installed during another file's start-up is not overwritten later.
constinit std::atomic<TFabriqueModeleList> gFabriqueModeleList{nullptr};
}  // namespace

int TzrModeleBase::ImageIndex(const std::string& /*aNomTV*/) const { return -1; }

int TzrModeleBase::SelectedIndex(const std::string& /*aNomTV*/) const { return -1; }

TreeNode* TzrModeleBase::CreerNoeud(TreeView& atv, TreeNode* aNodeParent, bool aIsVisible) {
  // Works because the model's component is stored as node data below: a later call can cast it
  // back and recognise a model node. A null parent counts as no model and takes the AddChild
  // branch.
  const bool isParentModele = aNodeParent && dynamic_cast<TzrModeleBase*>(aNodeParent->Data);
  TreeNode* noeud = isParentModele ? atv.Add(aNodeParent, Composant().GetNom(), &Composant())
                                   : atv.AddChild(aNodeParent, Composant().GetNom(), &Composant());
  noeud->ImageIndex = ImageIndex(atv.Name());
  noeud->SelectedIndex = SelectedIndex(atv.Name());
  if (aIsVisible) {
    noeud->MakeVisible();
    atv.Select(noeud);
  }
  return noeud;
}

TzrModeleBase* TzrModeleBaseList::GetModele(std::size_t index) const {
  // Casting a reference makes a wrong item type throw; a pointer cast would hand back null
  // instead.
  return &dynamic_cast<TzrModeleBase&>(*TzrList::GetItem(index));
}

void InstallerFabriqueModeleList(TFabriqueModeleList aFabrique) { gFabriqueModeleList = aFabrique; }

std::unique_ptr<TzrModeleBaseList> CreerModeleList() {
  // The pointer is loaded once, so the value tested is the value called even if another thread
  // installs a factory meanwhile.
  if (TFabriqueModeleList fabrique = gFabriqueModeleList.load()) return fabrique();
  return std::make_unique<TzrModeleBaseList>();
}

namespace {

constinit std::atomic<TFabriqueChampDicoList> gFabriqueChampDicoList{nullptr};

// The dictionary of a connection without the model subsystem: entries need the field classes.
class ChampDicoListVide : public TzrChampDicoListBase {
 public:
  TzrList& Liste() override { return FListe; }
  void Charger(TzrComponent*, const std::string&) override {}
  // Writing nothing leaves an existing dictionary file intact when a connection is saved without
  // the model subsystem.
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

namespace {
constinit std::atomic<TRepercuterRenommageConnexion> gRepercuterRenommageConnexion{nullptr};
}  // namespace

void InstallerRepercuterRenommageConnexion(TRepercuterRenommageConnexion aFonction) {
  gRepercuterRenommageConnexion = aFonction;
}

// Returns null until a function is installed, so the caller must test the result before calling
// it.
TRepercuterRenommageConnexion RepercuterRenommageConnexion() { return gRepercuterRenommageConnexion.load(); }

}  // namespace vantelo
