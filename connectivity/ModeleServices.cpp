#include "connectivity/ModeleServices.h"

#include <atomic>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <typeinfo>

#include <pugixml.hpp>

#include "core/Exception.h"
#include "core/TreeModel.h"
#include "core/Messages.h"

namespace vantelo {

namespace {
std::atomic<TFabriqueModeleList> gFabriqueModeleList{nullptr};
}  // namespace

int TzrModeleBase::ImageIndex(const std::string& /*aNomTV*/) const { return -1; }

int TzrModeleBase::SelectedIndex(const std::string& /*aNomTV*/) const { return -1; }

TreeNode* TzrModeleBase::CreerNoeud(TreeView& atv, TreeNode* aNodeParent, bool aIsVisible) {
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
  return &dynamic_cast<TzrModeleBase&>(*TzrList::GetItem(index));
}

void InstallerFabriqueModeleList(TFabriqueModeleList aFabrique) { gFabriqueModeleList = aFabrique; }

std::unique_ptr<TzrModeleBaseList> CreerModeleList() {
  if (TFabriqueModeleList fabrique = gFabriqueModeleList.load()) return fabrique();
  return std::make_unique<TzrModeleBaseList>();
}

TzrChampDico* TzrChampDicoList::GetItem(std::size_t index) const {
  return &dynamic_cast<TzrChampDico&>(*TzrList::GetItem(index));
}

void TzrChampDicoList::Charger(TzrComponent* aOwner, const std::string& aFichier) {
  std::error_code ec;
  if (!std::filesystem::exists(aFichier, ec)) return;
  Vider(false);

  pugi::xml_document document;
  const pugi::xml_parse_result resultat = document.load_file(aFichier.c_str());
  if (!resultat) throw ExceptionDetail(Msg(strrs_ProblemeLectureFichier, aFichier), resultat.description());
  const pugi::xml_node racine = document.document_element();
  for (pugi::xml_node element : racine.children()) {
    const std::string_view classe = element.name();
    if (classe != "TzrChampDico" && classe != "TzrChamp" && classe != "TzrChampBI" && classe != "TzrChampConso")
      continue;
    auto* entree = new TzrChampDico(aOwner, this, element.attribute("Nom").as_string());
    entree->Classe = classe;
    entree->NomTable = element.child("NomTable").text().as_string();
    entree->NomSource = element.child("NomSource").text().as_string();
    std::ostringstream texte;
    element.print(texte, "", pugi::format_raw);
    entree->Element = texte.str();
    Add(entree);
  }
}

}  // namespace vantelo
