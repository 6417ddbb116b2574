#include "connectivity/ModeleServices.h"

#include <filesystem>
#include <sstream>
#include <system_error>
#include <typeinfo>

#include <pugixml.hpp>

#include "core/Exception.h"
#include "core/Messages.h"

namespace vantelo {

TzrModele::TzrModele(TzrComponent* aOwner, TzrList* aList, std::string aNom)
    : TzrPermission(aOwner, aList, std::move(aNom)) {}

std::string TzrModele::NomArbre(const std::string& aNouveauNom) const {
  const std::string conn = Owner() ? Owner()->GetNom() : std::string();
  return conn + "/" + (aNouveauNom.empty() ? GetNom() : aNouveauNom);
}

std::string TzrModele::NomTableSQL(bool) const { return FNomTableSQL; }

TzrModele* TzrModeleList::GetItem(std::size_t index) const {
  return &dynamic_cast<TzrModele&>(*TzrList::GetItem(index));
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
