#include "distribution/DocumentXML.h"

#include <charconv>
#include <filesystem>
#include <memory>
#include <sstream>

#include "core/Dialogues.h"
#include "core/EcritureAtomique.h"
#include "core/Exception.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/StringList.h"

namespace vantelo {

namespace {

std::string_view SansBlancs(std::string_view aTexte) {
  while (!aTexte.empty() && (aTexte.front() == ' ' || aTexte.front() == '\t' || aTexte.front() == '\r' ||
                             aTexte.front() == '\n'))
    aTexte.remove_prefix(1);
  while (!aTexte.empty() && (aTexte.back() == ' ' || aTexte.back() == '\t' || aTexte.back() == '\r' ||
                             aTexte.back() == '\n'))
    aTexte.remove_suffix(1);
  return aTexte;
}

}  // namespace

std::optional<bool> LireBooleenDocument(std::string_view aTexte) {
  aTexte = SansBlancs(aTexte);
  if (SameTextAscii(aTexte, "True")) return true;
  if (SameTextAscii(aTexte, "False")) return false;
  std::string_view chiffres = aTexte;
  if (!chiffres.empty() && (chiffres.front() == '-' || chiffres.front() == '+')) chiffres.remove_prefix(1);
  if (chiffres.empty() || chiffres.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return chiffres.find_first_not_of('0') != std::string_view::npos;
}

std::optional<int> LireEntierDocument(std::string_view aTexte) {
  aTexte = SansBlancs(aTexte);
  if (!aTexte.empty() && aTexte.front() == '+') aTexte.remove_prefix(1);
  int valeur = 0;
  const auto [fin, erreur] = std::from_chars(aTexte.data(), aTexte.data() + aTexte.size(), valeur);
  if (aTexte.empty() || erreur != std::errc() || fin != aTexte.data() + aTexte.size()) return std::nullopt;
  return valeur;
}

void ChargerDocument(pugi::xml_document& aDocument, const std::string& aFichier) {
  const pugi::xml_parse_result lu = aDocument.load_file(aFichier.c_str());
  if (!lu)
    throw ExceptionDetail(Msg(strrs_ImpLireFichier, aFichier),
                          std::string(lu.description()) + " (" + std::to_string(lu.offset) + ")");
  if (!aDocument.document_element())
    throw ExceptionDetail(Msg(strrs_ImpLireFichier, aFichier), "no root element");
}

bool SauverDocument(const pugi::xml_document& aDocument, const std::string& aFichier, bool aIsSecret) {
  try {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(aFichier).parent_path(), ec);
    std::ostringstream texte;
    aDocument.save(texte, "  ", pugi::format_default, pugi::encoding_utf8);
    if (aIsSecret)
      RemplacerFichierAtomique(aFichier, texte.str(), 0600);
    else
      RemplacerFichierAtomique(aFichier, texte.str());
    return true;
  } catch (const ExceptionDetail& erreur) {
    MontrerMessageDetail(Msg(strrs_FichierLectureSeule, aFichier), mtInformation, Boutons({mbOK}), erreur.Detail());
    return false;
  }
}

void GarderElementsInconnus(pugi::xml_node aRacine, bool (*aIsConnu)(std::string_view),
                            std::unique_ptr<pugi::xml_document>& aInconnus, TzrComponent* aObjet,
                            const std::string& aFichier, const TGererErreurChargement& aGererErreur) {
  aInconnus.reset();
  for (pugi::xml_node element = aRacine.first_child(); element; element = element.next_sibling()) {
    if (element.type() != pugi::node_element || aIsConnu(element.name())) continue;
    if (!aInconnus) aInconnus = std::make_unique<pugi::xml_document>();
    aInconnus->append_copy(element);
    const std::string texte = aFichier + " : <" + element.name() + ">";
    if (aGererErreur)
      aGererErreur(aObjet, texte);
    else
      Journaliser(texte);
  }
}

}  // namespace vantelo
