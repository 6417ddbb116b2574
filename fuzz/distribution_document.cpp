// The distribution document reader must take any bytes: a distribution with its defaults, or an
// exception, never a crash or a leak. What it reads writes back and reads again to the same
// document and the same password.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "distribution/ProjetMessenger.h"
#include "core/TextEncoding.h"
#include "project/Utilisateur.h"

namespace {

using namespace vantelo;

// A project of a few users in a folder under the run's working folder.
TzrProjetMessenger& Projet() {
  static TzrProjetMessenger* projet = [] {
    const std::string kernfold = (std::filesystem::current_path() / "kernfold").string() + "/";
    std::filesystem::create_directories(kernfold + "Diffusion");
    auto* p = new TzrProjetMessenger(nullptr, nullptr, nullptr, "Fuzz", kernfold);
    TzrUtilisateurList& liste = *p->zrUtilisateurList();
    for (const char* nom : {"Admin", "Paul", "Marie"}) liste.Add(new TzrUtilisateur(p, &liste, nullptr, nom, false, "", ""));
    return p;
  }();
  return *projet;
}

void Ecrire(const std::string& aFichier, const std::string& aTexte) {
  std::ofstream flux(aFichier, std::ios::binary | std::ios::trunc);
  flux << aTexte;
}

// The document as text, the passwords left out (both forms are salted: they change at each writing).
std::string Texte(const TzrDiffusion& aDiffusion) {
  pugi::xml_document document;
  aDiffusion.Ecrire(document);
  document.document_element().remove_child("MotDePasseFTP");
  document.document_element().remove_child("MotDePasseFTPUnicode");
  std::ostringstream flux;
  document.save(flux, "", pugi::format_raw);
  return flux.str();
}

struct Lecture {
  std::string texte;
  std::string motDePasse;
  bool lu = false;
};

Lecture Lire(const std::string& aFichier) {
  TzrProjetMessenger& projet = Projet();
  std::unique_ptr<TzrDiffusion> diffusion(new TzrDiffusion(&projet));
  Lecture lecture;
  try {
    diffusion->Charger(aFichier, [](TzrComponent*, const std::string&) {}, "Lue", "");
    lecture.texte = Texte(*diffusion);
    // A password stored in the clear with bytes that are not UTF-8 is enciphered as its UTF-8
    // reading, which is what a second reading gives back.
    lecture.motDePasse = SanitizeUtf8(diffusion->MotDePasseFTP());
    lecture.lu = true;
  } catch (const std::exception&) {
  }
  return lecture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fichier = Projet().CheminDiffusion() + "Lue.dff";
  Ecrire(fichier, std::string(reinterpret_cast<const char*>(data), size));
  const Lecture premiere = Lire(fichier);
  if (!premiere.lu) return 0;
  TzrDiffusion ecrite(&Projet());
  ecrite.Charger(fichier, [](TzrComponent*, const std::string&) {}, "Lue", "");
  pugi::xml_document document;
  ecrite.Ecrire(document);
  std::ostringstream flux;
  document.save(flux);
  Ecrire(fichier, flux.str());
  const Lecture seconde = Lire(fichier);
  if (!seconde.lu || seconde.texte != premiere.texte || seconde.motDePasse != premiere.motDePasse) {
    std::fprintf(stderr, "first:\n%s\nsecond:\n%s\n", premiere.texte.c_str(), seconde.texte.c_str());
    std::abort();
  }
  return 0;
}
