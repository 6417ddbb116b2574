#include "distribution/DocumentXML.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <memory>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// True when the parser's own file loading takes aDebut as UTF-8 and ends the text with a zero
// byte: '<' (after an optional UTF-8 byte-order mark) followed by a non-zero byte, and no
// encoding named in an XML declaration. Other documents go through that loading itself.
bool IsUtf8Simple(std::string_view aDebut) {
  if (aDebut.starts_with("\xEF\xBB\xBF")) aDebut.remove_prefix(3);
  if (aDebut.size() < 2 || aDebut[0] != '<' || aDebut[1] == '\0') return false;
  if (!aDebut.starts_with("<?xm")) return true;
  const std::size_t fin = aDebut.find("?>");
  return fin != std::string_view::npos && aDebut.substr(0, fin).find("encoding") == std::string_view::npos;
}

// A regular file read whole with one open, one fstat and one read into a buffer the document
// takes over (a project's scan reads thousands of small documents: the stream layer's buffer,
// seeks and size queries cost more than the read). The buffer is the one the parser's own file
// loading would build (the bytes and a zero byte), so the result is the same. False, without a
// parse, when any step fails or the text is not plain UTF-8: the caller then goes through the
// parser's own file loading, which reports the reason.
bool ChargerFichierEntier(pugi::xml_document& aDocument, const std::string& aFichier,
                          pugi::xml_parse_result& aResultat) {
  const int descripteur = ::open(aFichier.c_str(), O_RDONLY | O_CLOEXEC);
  if (descripteur < 0) return false;
  struct stat etat {};
  if (::fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_size <= 0) {
    ::close(descripteur);
    return false;
  }
  const auto taille = static_cast<std::size_t>(etat.st_size);
  char* tampon = static_cast<char*>(pugi::get_memory_allocation_function()(taille + 1));
  if (!tampon) {
    ::close(descripteur);
    return false;
  }
  std::size_t lus = 0;
  while (lus < taille) {
    const ssize_t n = ::read(descripteur, tampon + lus, taille - lus);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    lus += static_cast<std::size_t>(n);
  }
  // One byte more means the file grew since fstat: the ordinary path reads it as it is now.
  char encore = 0;
  const bool isEntier = lus == taille && ::read(descripteur, &encore, 1) == 0;
  ::close(descripteur);
  if (!isEntier || !IsUtf8Simple(std::string_view(tampon, std::min<std::size_t>(taille, 256)))) {
    pugi::get_memory_deallocation_function()(tampon);
    return false;
  }
  tampon[taille] = '\0';
  aResultat = aDocument.load_buffer_inplace_own(tampon, taille + 1);
  return true;
}

}  // namespace

void ChargerDocument(pugi::xml_document& aDocument, const std::string& aFichier) {
  pugi::xml_parse_result lu;
  if (!ChargerFichierEntier(aDocument, aFichier, lu)) lu = aDocument.load_file(aFichier.c_str());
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
