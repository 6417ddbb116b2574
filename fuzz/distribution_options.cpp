// The messenger options reader must take any bytes: options with their defaults, or an
// exception, never a crash or a leak. What it reads writes back and reads again to the same
// document and the same passwords.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "distribution/ProjetMessenger.h"
#include "core/TextEncoding.h"
#include "project/Utilisateur.h"

namespace {

using namespace vantelo;

std::string Kernfold() {
  static const std::string kernfold = [] {
    const std::string chemin = (std::filesystem::current_path() / "kernfold").string() + "/";
    std::filesystem::create_directories(chemin + "Diffusion");
    return chemin;
  }();
  return kernfold;
}

void Ecrire(const std::string& aFichier, const std::string& aTexte) {
  std::ofstream flux(aFichier, std::ios::binary | std::ios::trunc);
  flux << aTexte;
}

struct Lecture {
  std::string texte;
  std::string motsDePasse;
  bool lu = false;
};

// Reads the options into a fresh project with two users (one with an address).
Lecture Lire() {
  TzrProjetMessenger projet(nullptr, nullptr, nullptr, "Fuzz", Kernfold());
  TzrUtilisateurList& liste = *projet.zrUtilisateurList();
  liste.Add(new TzrUtilisateur(&projet, &liste, nullptr, "Admin", false, "", "admin@example.org"));
  liste.Add(new TzrUtilisateur(&projet, &liste, nullptr, "Paul", false, "", ""));
  Lecture lecture;
  try {
    projet.ChargerOption();
    pugi::xml_document document;
    projet.EcrireOption(document);
    // Both password forms are salted: they change at each writing.
    for (const char* nom : {"MotDePasse", "MotDePasseUnicode", "MotDePasseFTPCenter", "MotDePasseFTPCenterUnicode"})
      document.document_element().remove_child(nom);
    std::ostringstream flux;
    document.save(flux, "", pugi::format_raw);
    lecture.texte = flux.str();
    // The portal's password is written only for a portal reached by FTP.
    // A password stored in the clear with bytes that are not UTF-8 is enciphered as its UTF-8
    // reading, which is what a second reading gives back.
    lecture.motsDePasse = SanitizeUtf8(projet.MotDePasseSMTP) + '\n' +
                          SanitizeUtf8(projet.AccesCenter == aFTP ? projet.MotDePasseFTPCenter : "");
    lecture.lu = true;
    // Written back for the second reading.
    projet.EcrireOption(document);
    std::ostringstream complet;
    document.save(complet);
    Ecrire(projet.FichierOptionDiffusion(), complet.str());
  } catch (const std::exception&) {
  }
  return lecture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Ecrire(Kernfold() + "Diffusion/Diffusion.inf", std::string(reinterpret_cast<const char*>(data), size));
  const Lecture premiere = Lire();
  if (!premiere.lu) return 0;
  const Lecture seconde = Lire();
  if (!seconde.lu || seconde.texte != premiere.texte || seconde.motsDePasse != premiere.motsDePasse) {
    std::fprintf(stderr, "first:\n%s\nsecond:\n%s\n", premiere.texte.c_str(), seconde.texte.c_str());
    std::abort();
  }
  return 0;
}
