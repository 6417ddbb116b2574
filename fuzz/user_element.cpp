// The reader of a users-document element and the policy's settings-text parser must take any
// bytes: an entry with its fallbacks, or an exception, never a crash or a leak. What the element
// reader accepts writes back in full and reads again to the same element.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "project/GestionPassword.h"
#include "project/Utilisateur.h"

namespace {

using namespace vantelo;

std::string Texte(const pugi::xml_node aNoeud) {
  std::ostringstream flux;
  aNoeud.print(flux, "", pugi::format_raw);
  return flux.str();
}

// Reads aElement into a fresh entry of aListe; the saved element, or empty when it did not read.
std::string LireEtEcrire(TzrUtilisateurList& aListe, pugi::xml_node aElement, bool aIsVersionne) {
  auto* u = new TzrUtilisateur(nullptr);
  u->SetList(&aListe);
  std::string resultat;
  try {
    u->Charger(aElement, false, aIsVersionne);
    pugi::xml_document sortie;
    u->Sauver(sortie.append_child("TzrUtilisateur"), false, false);
    resultat = Texte(sortie.document_element());
  } catch (const std::exception&) {
    resultat.clear();
  }
  u->Liberer();
  return resultat;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string texte(reinterpret_cast<const char*>(data), size);

  // The policy's received text: every item reads or raises its conversion error.
  {
    TzrGestionPassword politique(nullptr);
    politique.ChargerTexte(texte);
    try {
      (void)politique.IsBloquerUserActif();
      (void)politique.GetCountTentativeClair();
      (void)politique.GetDureeBlocageClair();
      (void)politique.GetCountCaractereMinimumClair();
    } catch (const std::exception&) {
    }
  }

  pugi::xml_document document;
  if (!document.load_buffer(data, size)) return 0;
  const pugi::xml_node element = document.document_element();
  if (!element) return 0;
  TzrUtilisateurList liste;
  const bool isVersionne = size > 0 && (data[0] & 1) != 0;
  const std::string premier = LireEtEcrire(liste, element, isVersionne);
  if (premier.empty()) return 0;
  pugi::xml_document relu;
  if (!relu.load_string(premier.c_str())) std::abort();
  // The enciphered forms differ from one writing to the next; the shape does not.
  const std::string second = LireEtEcrire(liste, relu.document_element(), isVersionne);
  if (second.empty()) std::abort();
  std::size_t a = 0, b = 0;
  for (pugi::xml_node n : relu.document_element().children()) a += n.type() == pugi::node_element;
  pugi::xml_document troisieme;
  troisieme.load_string(second.c_str());
  for (pugi::xml_node n : troisieme.document_element().children()) b += n.type() == pugi::node_element;
  if (a != b) std::abort();
  return 0;
}
