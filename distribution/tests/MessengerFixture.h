/*
 * Holds a small messenger project in memory and moves test documents between XML text, disk and
 * the loaders. SetUp builds the project, its users and its distribution folder before each test;
 * TearDown releases the project before the sandbox goes. Lire writes a document and loads it
 * through the product, while Document and Enfants read what the product wrote with no product code
 * involved, so a fault shared by reader and writer cannot hide.
 */
#pragma once
// A messenger project in the project sandbox, with a few users, and helpers that write and read
// distribution documents with pugixml alone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "distribution/ProjetMessenger.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"

namespace vantelo::testing {

// Sets an environment variable for the life of the object.
class VariableEnvironnement {
 public:
  // The name is kept as a pointer, so it must outlive the object, as a string literal does. The
  // old value is copied before setenv, which may invalidate what getenv returned.
  VariableEnvironnement(const char* aNom, const std::string& aValeur) : FNom(aNom) {
    if (const char* ancien = std::getenv(aNom)) FAncien = ancien;
    setenv(aNom, aValeur.c_str(), 1);
  }
  // A variable that was unset before is removed again and not left empty, since getenv tells the
  // two apart.
  ~VariableEnvironnement() {
    if (FAncien)
      setenv(FNom, FAncien->c_str(), 1);
    else
      unsetenv(FNom);
  }

 private:
  const char* FNom;
  std::optional<std::string> FAncien;
};

class MessengerFixture : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    SetClasseProjet(&ConstruireProjet<TzrProjetMessenger>);
    projet = std::make_unique<TzrProjetMessenger>(nullptr, nullptr, nullptr, "Ventes", Kernfold("Ventes"));
    TzrUtilisateur* admin = projet->AjouterAdmin();
    admin->Email = "admin@example.org";
    for (const char* nom : {"Paul", "Marie", "Jean"}) {
      TzrUtilisateur* u = projet->CreerUtilisateur(false, nom, "", "", impCSV, admin);
      u->Email = std::string(nom) + "@example.org";
    }
    std::filesystem::create_directories(projet->CheminDiffusion());
  }
  void TearDown() override {
    projet.reset();
    ProjetFixture::TearDown();
  }

  TzrUtilisateur* Utilisateur(const std::string& aNom) const { return projet->zrUtilisateurList()->GetByNom(aNom); }

  // A new distribution of the project, in its list.
  TzrDiffusion& Nouvelle(const std::string& aNom, const std::string& aNomDossier = {}) {
    auto* diffusion = new TzrDiffusion(projet.get(), &projet->zrDiffusionList(), aNom);
    diffusion->SetNomDossier(aNomDossier);
    projet->zrDiffusionList().Add(diffusion);
    return *diffusion;
  }

  // Writes a ".dff" whose root holds aEnfants (XML text) and loads it into a new distribution.
  TzrDiffusion& Lire(const std::string& aEnfants, std::vector<std::string>* aMessages = nullptr,
                     const std::string& aNom = "Lue") {
    // The name serves as both file name and distribution name, so a second call with the same aNom
    // overwrites the first file.
    const std::string fichier = projet->CheminDiffusion() + aNom + ".dff";
    WriteFileText(fichier, "<?xml version=\"1.0\"?><TzrDiffusion Version=\"1\">" + aEnfants + "</TzrDiffusion>");
    auto* diffusion = new TzrDiffusion(projet.get(), &projet->zrDiffusionList(), aNom);
    projet->zrDiffusionList().Add(diffusion);
    TGererErreurChargement gerer;
    // Without aMessages the handler stays empty.
    if (aMessages) gerer = [aMessages](TzrComponent*, const std::string& aTexte) { aMessages->push_back(aTexte); };
    diffusion->Charger(fichier, gerer, aNom, "");
    return *diffusion;
  }

  // A failed load is reported but does not stop the test; the empty document then gives empty
  // names and values.
  static pugi::xml_document Document(const std::string& aFichier) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(aFichier.c_str())) << aFichier;
    return document;
  }
  static std::vector<std::string> Enfants(const pugi::xml_node& aRacine) {
    std::vector<std::string> noms;
    for (pugi::xml_node enfant : aRacine.children()) noms.emplace_back(enfant.name());
    return noms;
  }

  std::unique_ptr<TzrProjetMessenger> projet;
};

}  // namespace vantelo::testing
