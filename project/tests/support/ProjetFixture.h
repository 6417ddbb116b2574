#pragma once
// A sandbox for project tests: private settings hives restored afterwards, the Data product and
// project class, a scripted user interaction and a folder for projects.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Messages.h"
#include "core/ProjetRegistre.h"
#include "core/Registry.h"
#include "core/Systeme.h"
#include "core/tests/SettingsSandbox.h"
#include "core/tests/support/TestSupport.h"
#include "project/Projet.h"
#include "project/ProjetEdition.h"
#include "project/ProjetList.h"
#include "project/tests/support/ProjetSurDisque.h"

namespace vantelo::testing {

class ProjetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    DemarrerProduitData();
  }
  void TearDown() override {
    SetClasseProjet(nullptr);
    SetParametresProgramme({});
  }

  // A project folder under the sandbox, with its final separator.
  std::string Kernfold(const std::string& aNom) const { return testing::Kernfold(dossiers.Path(), aNom); }
  // A project folder that exists and holds a users document.
  std::string KernfoldChargeable(const std::string& aNom) const {
    return testing::KernfoldChargeable(dossiers.Path(), aNom);
  }

  static Registry Cle(const std::string& aCle, RootKey aRacine = ClassGetRootKeyParDefaut()) {
    Registry registre(aRacine);
    registre.OpenKey(aCle, true);
    return registre;
  }
  // Values under the product's default hive unless another is given.
  static void EcrireConnexion(const std::string& aNom, const std::string& aValeur,
                              RootKey aRacine = ClassGetRootKeyParDefaut()) {
    Cle(CleRegistreConnexion(), aRacine).WriteString(aNom, aValeur);
  }
  static std::string LireConnexion(const std::string& aNom, RootKey aRacine = ClassGetRootKeyParDefaut()) {
    Registry registre(aRacine);
    if (!registre.OpenKeyReadOnly(CleRegistreConnexion()) || !registre.ValueExists(aNom)) return "<absent>";
    return registre.ReadString(aNom);
  }

  ScopedSettingsFolders settings;
  ScopedProduitType produit{pData};
  TempDir dossiers;
  ScopedScriptedUI ui;
};

}  // namespace vantelo::testing
