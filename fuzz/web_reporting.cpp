// The reporting document reader must take any bytes: a reporting, or an exception, never a crash,
// a leak or a hang. What it reads writes back and reads again to the same document.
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

#include "project/DossierDiffuse.h"
#include "project/Utilisateur.h"
#include "web/ProjetWeb.h"

namespace {

using namespace vantelo;

// A web project of a few users and one distributed folder, in the run's working folder.
TzrProjetWeb& Projet() {
  static TzrProjetWeb* projet = [] {
    const std::string kernfold = (std::filesystem::current_path() / "kernfold").string() + "/";
    std::filesystem::create_directories(kernfold + "Reporting");
    auto* p = new TzrProjetWeb(nullptr, nullptr, nullptr, "Fuzz", kernfold);
    TzrUtilisateurList& liste = *p->zrUtilisateurList();
    for (const char* nom : {"Admin", "Paul", "Marie"}) liste.Add(new TzrUtilisateur(p, &liste, nullptr, nom, false, "", ""));
    p->SetzrUtilisateur(liste.GetByNom("Admin"));
    auto* dossier = new TzrDossierDiffuse(p, "Commercial");
    dossier->SetList(p->zrDossierDiffuseList());
    p->zrDossierDiffuseList()->Add(dossier);
    return p;
  }();
  return *projet;
}

// Reads the text as the reporting's file; the document written back, or nothing.
bool Lire(const std::string& aTexte, std::string& aEcrit) {
  TzrProjetWeb& projet = Projet();
  auto* reporting = new TzrReporting(&projet, &projet.zrReportingList(), "Lu");
  bool lu = false;
  try {
    TChargementInfo info;
    info.Fichier = reporting->GetFichierReporting();
    std::ofstream(info.Fichier, std::ios::binary | std::ios::trunc) << aTexte;
    reporting->Charger(info, [](TzrComponent*, const std::string&) {}, projet.GetzrUtilisateur());
    // Writing places the reports that have no cell, one write at a time (a full grid first gains
    // a row): written until the document no longer changes.
    std::string precedent;
    for (int essai = 0; essai < 64; ++essai) {
      pugi::xml_document document;
      reporting->Ecrire(document);
      std::ostringstream flux;
      document.save(flux, "", pugi::format_raw);
      aEcrit = flux.str();
      if (aEcrit == precedent) break;
      precedent = aEcrit;
    }
    lu = true;
  } catch (const std::exception&) {
  }
  reporting->Liberer();
  return lu;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string premier;
  if (!Lire(std::string(reinterpret_cast<const char*>(data), size), premier)) return 0;
  std::string second;
  if (!Lire(premier, second) || second != premier) {
    std::fprintf(stderr, "first:\n%s\nsecond:\n%s\n", premier.c_str(), second.c_str());
    std::abort();
  }
  return 0;
}
