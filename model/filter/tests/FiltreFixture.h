/*
 * Prepares a fresh project, connection, dialect, model, table and fields before each test, in that
 * order because each is built on the one before. SetUp also swaps the machine's format settings
 * and TearDown puts the old ones back, so no test leaves French formats behind. Tests then grow
 * the model's WHERE tree with Condition and Groupe, which attach what they create at once, and may
 * add columns or change the dialect as they go. The raw pointers are only handles: nothing here
 * deletes them.
 */
#pragma once
// A small real model for the filter-tree tests: a project with one connection, a model "Ventes"
// whose table CLIENTS (alias C) has a column of each type, and calculated fields over them;
// French regional settings for the whole test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "connectivity/tests/support/TestProjet.h"
#include "core/FormatSettings.h"
#include "model/filter/Filtre.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"

namespace vantelo::testing {

// Returns a new object by value, so a test can change one format and install the result without
// touching the others. With these settings "12,5" is a number and "02/01/2020" is the 2nd of
// January.
inline FormatSettings ReglagesFrancais() {
  FormatSettings regional;
  regional.DecimalSeparator = ",";
  regional.ThousandSeparator = " ";
  regional.DateSeparator = "/";
  regional.TimeSeparator = ":";
  regional.ShortDateFormat = "dd/mm/yyyy";
  regional.ShortTimeFormat = "hh:nn";
  regional.LongTimeFormat = "hh:nn:ss";
  return regional;
}

class FiltreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetFormatMachine hands back the settings it replaces; they are kept for TearDown.
    FPrecedent = SetFormatMachine(ReglagesFrancais());
    projet.Utilisateur = &admin;
    connexion = projet.Ajouter("Base", "PostgreSQL");
    Dialecte("PostgreSQL", "");
    modele = new TzrModele(connexion, &connexion->zrModeleList(), "Ventes");
    connexion->zrModeleList().Add(modele);
    table = new TzrTable(modele, modele->zrTableList(), "CLIENTS");
    // The alias must be C: the formula of biDouble names its column as (C).(N), and the expected
    // texts of the tests show C.NOM.
    table->SetAlias("C");
    modele->zrTableList()->Add(table);
    nom = Colonne("NOM", ftzrTexte);
    montant = Colonne("N", ftzrNumerique);
    jour = Colonne("D", ftzrDate);
    instant = Colonne("DT", ftzrDateTime);
    actif = Colonne("B", ftzrBooleen);
    heure = Colonne("H", ftzrTime);
    biNom = new TzrChampBI(modele, &modele->zrChampBIList(), nom, nullptr);
    modele->zrChampBIList().Add(biNom);
    biDouble = new TzrChampBI(modele, &modele->zrChampBIList(), "Double", ftzrNumerique, "[(C).(N)] * 2", 0, cBDD);
    biDouble->SetNomSQL("DOUBLE");
    modele->zrChampBIList().Add(biDouble);
  }
  // Dereferences what SetUp saved, so it relies on SetUp having run its first line.
  void TearDown() override { SetFormatMachine(*FPrecedent); }

  // Gives the connection another database kind with its default dialect.
  void Dialecte(const std::string& aCouche, const std::string& aPilote) {
    connexion->SetCoucheDBExpress(aCouche);
    connexion->SetPilote(aPilote);
    // Filled by the next call from the kind and driver just set, then installed as a whole, so no
    // setting of the former dialect remains.
    TSyntaxeSQL syntaxe;
    TzrConnexionTypes::ClassSyntaxeSQLParDefaut(aCouche, aPilote, false, syntaxe);
    connexion->SetSyntaxeSQL(syntaxe);
  }

  // Only text columns get a length, 20; the other types get 0.
  TzrChamp* Colonne(const std::string& aNom, TChampType aType) {
    auto* champ = new TzrChamp(table, &table->zrChampList(), aNom, aType, aType == ftzrTexte ? 20 : 0);
    table->zrChampList().Add(champ);
    return champ;
  }

  // A condition of the model's WHERE tree.
  TzrFiltre* Condition(TzrChamp* aChamp, TFiltreOperateurType aOperateur, const std::vector<std::string>& aValeurs = {},
                       TzrFiltreGroupe* aGroupe = nullptr) {
    // The node is attached to the given group, or to the WHERE root when there is none, before it
    // is returned. MAJ is not called, so separators appear only once a test asks for them.
    auto* filtre = new TzrFiltre(modele);
    filtre->SetzrChamp(aChamp);
    filtre->SetOperateur(aOperateur);
    for (const std::string& valeur : aValeurs) filtre->Valeur1().Add(valeur);
    (aGroupe ? aGroupe : modele->zrFiltreWhere())->AjouterEnfant(filtre);
    return filtre;
  }

  // The parent is required, unlike in Condition, because the new group is attached to it directly.
  TzrFiltreGroupe* Groupe(TzrFiltreGroupe* aParent, const std::string& aNom, TOperateurLogique aOperateur) {
    auto* groupe = new TzrFiltreGroupe(modele, aParent, aNom);
    groupe->SetOperateurLogique(aOperateur);
    aParent->AjouterEnfant(groupe);
    return groupe;
  }

  static std::string SQLUneLigne(TzrFiltreGeneral& aNoeud) {
    return aNoeud.SQL(nullptr, false, 0, false, nullptr, false);
  }

  // Declared before the project, which points to it, so that it is destroyed after it.
  TestUtilisateur admin{"Admin", true};
  TestProjet projet;
  TzrConnexion* connexion = nullptr;
  TzrModele* modele = nullptr;
  TzrTable* table = nullptr;
  TzrChamp* nom = nullptr;
  TzrChamp* montant = nullptr;
  TzrChamp* jour = nullptr;
  TzrChamp* instant = nullptr;
  TzrChamp* actif = nullptr;
  TzrChamp* heure = nullptr;
  TzrChampBI* biNom = nullptr;
  TzrChampBI* biDouble = nullptr;

 private:
  std::shared_ptr<const FormatSettings> FPrecedent;
};

}  // namespace vantelo::testing
