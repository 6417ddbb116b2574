#pragma once
// The behaviour every spreadsheet implementation owes the engine at the level of cells, written
// once against the abstract interface. An implementation's test program compiles
// TableurContratTest.cpp and instantiates the suite with its own environment:
//
//   INSTANTIATE_TEST_SUITE_P(MonTableur, TableurContrat,
//                            ::testing::Values(&CreerEnvironnementMonTableur));
//
// The environment installs the implementation's classes, makes fresh workbooks, and reads back
// what the interface itself cannot read (cell contents, merges, outline).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "report/engine/Tableur.h"

namespace vantelo::testing {

// What a cell holds, as the program shows its content.
struct ContenuCellule {
  // The formula text ("=..."), the text, or the number in its shortest form; empty when empty.
  std::string Texte;
  bool IsFormule = false;
  bool IsNombre = false;
};

class EnvironnementTableur {
 public:
  virtual ~EnvironnementTableur() = default;
  // Installs the implementation's driver and range classes (DefinirClassesTableur).
  virtual void Installer() = 0;
  // A fresh workbook holding visible sheets of the given names in order, the first active; the
  // returned text is what SeConnecter takes to open it.
  virtual std::string NouveauClasseur(const std::vector<std::string>& aFeuilles) = 0;
  virtual ContenuCellule Lire(const std::string& aFeuille, int aLigne, int aColonne) = 0;
  // The merged area holding the cell ("B2:C3"), empty when the cell is not merged.
  virtual std::string Fusion(const std::string& aFeuille, int aLigne, int aColonne) = 0;
  virtual int NiveauPlan(const std::string& aFeuille, bool aIsLigne, int aIndex) = 0;
  virtual bool IsMasqueeParPlan(const std::string& aFeuille, bool aIsLigne, int aIndex) = 0;
  virtual void PoserCommentaire(const std::string& aFeuille, int aLigne, int aColonne, const std::string& aTexte) = 0;
  // Closes what the test opened.
  virtual void Nettoyer() = 0;
};

using FabriqueEnvironnement = std::unique_ptr<EnvironnementTableur> (*)();

// The suite's fixture: a driver connected to a fresh workbook of sheets "Feuil1" and "Feuil2".
class TableurContrat : public ::testing::TestWithParam<FabriqueEnvironnement> {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Reconnects to a fresh workbook of those sheets.
  void Connecter(const std::vector<std::string>& aFeuilles);
  // A new range of the installed class over that rectangle of the current sheet.
  std::unique_ptr<TzrRange> Range(int aLigne, int aColonne, int aHauteur = 1, int aLargeur = 1);
  std::vector<std::string> NomsFeuilles();

  std::unique_ptr<EnvironnementTableur> FEnv;
  std::unique_ptr<TzrTableur> FTableur;
  std::string FFichier;
};

}  // namespace vantelo::testing
