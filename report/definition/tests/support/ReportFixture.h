/*
 * Sets up a project, a connection, a model and a report in that order, each built on the one
 * before, and releases the report after the test. A test then fills the report through Placer or
 * Formule, which put fields in the list of their function, and may change the SQL dialect at any
 * time through Dialecte. The number format and the spreadsheet type live outside the fixture, so
 * SetUp sets them and TearDown sets them again. A derived fixture calls the base SetUp first and
 * the base TearDown last.
 */
#pragma once
// A report over a real model of the demonstration database: PRODUCTS joined to ORDER_LINES,
// with the category and the region as dimensions and the quantity and the turnover (computed by
// the database) as indicators; French regional settings for the whole test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "connectivity/SyntaxeSQL.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/Editeur.h"
#include "core/FormatSettings.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Report.h"

namespace vantelo::testing {

// With these settings 1234.5 is written "1 234,5". Members not assigned here keep the defaults of
// FormatSettings.
inline FormatSettings ReglagesFrancaisReport() {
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

class ReportFixture : public ::testing::Test {
 public:
  void SetUp() override {
    // The call hands back the settings it replaces; they are kept for TearDown.
    FPrecedent = SetFormatMachine(ReglagesFrancaisReport());
    SetTypeTableur(tExcel);
    projet.Utilisateur = &admin;
    connexion = projet.Ajouter("Demonstration", "Firebird");
    Dialecte("Firebird", "");
    modele = new TzrModele(connexion, &connexion->zrModeleList(), "Ventes");
    connexion->zrModeleList().Add(modele);
    // An unloaded model is queried on its source tables; a test of the warehouse turns this flag
    // on itself.
    modele->SetIsChargement(false);
    produits = Table("PRODUCTS", "P");
    lignes = Table("ORDER_LINES", "L");
    TzrChamp* produitId = Colonne(produits, "PRODUCT_ID", ftzrNumerique);
    categorie = Colonne(produits, "CATEGORY", ftzrTexte);
    TzrChamp* ligneProduit = Colonne(lignes, "PRODUCT_ID", ftzrNumerique);
    quantite = Colonne(lignes, "QUANTITY", ftzrNumerique);
    Colonne(lignes, "UNIT_PRICE", ftzrNumerique);
    // Equality between the two PRODUCT_ID columns, which ends up in the queries as P.PRODUCT_ID =
    // L.PRODUCT_ID.
    auto* jointure = new TzrJointure(modele, produitId, ligneProduit, nullptr, nullptr, tjSimple, oEgal, 0);
    jointure->SetList(modele->zrJointureList());
    modele->zrJointureList()->Add(jointure);
    TzrChampBIList& champs = modele->zrChampBIList();
    biCategorie = new TzrChampBI(modele, &champs, categorie, nullptr);
    champs.Add(biCategorie);
    biQuantite = new TzrChampBI(modele, &champs, quantite, nullptr);
    champs.Add(biQuantite);
    biQuantite->SetAgregation(aSomme);
    // The formula names its columns by table alias, so it depends on the "L" given to ORDER_LINES
    // above.
    biChiffre = new TzrChampBI(modele, &champs, "Chiffre d'affaires", ftzrNumerique,
                               "[(L).(QUANTITY)] * [(L).(UNIT_PRICE)]", 0, cBDD);
    champs.Add(biChiffre);
    biChiffre->SetNomSQL("CA");
    biChiffre->SetAgregation(aSomme);
    report = new TzrReport(&projet);
    report->SetNom("Rapport");
    report->SetzrModele(modele);
  }
  void TearDown() override {
    // The report may still be null if SetUp stopped early. Clearing the pointer afterwards
    // prevents a second release.
    if (report) report->Liberer();
    report = nullptr;
    SetFormatMachine(*FPrecedent);
    SetTypeTableur(tExcel);
  }

  // Gives the connection another access layer with its default dialect.
  void Dialecte(const std::string& aCouche, const std::string& aPilote) {
    // The syntax is rebuilt from the defaults of the layer, so a change made to it by a test is
    // lost on the next call; make such changes after this one.
    connexion->SetCoucheDBExpress(aCouche);
    connexion->SetPilote(aPilote);
    TSyntaxeSQL syntaxe;
    SyntaxeSQLParDefaut(aCouche, aPilote, false, syntaxe);
    connexion->SetSyntaxeSQL(syntaxe);
  }

  TzrTable* Table(const std::string& aNom, const std::string& aAlias) {
    // The parent given to the constructor does not replace the Add: the table is also put in the
    // model's list here.
    auto* table = new TzrTable(modele, modele->zrTableList(), aNom);
    table->SetAlias(aAlias);
    modele->zrTableList()->Add(table);
    return table;
  }
  TzrChamp* Colonne(TzrTable* aTable, const std::string& aNom, TChampType aType) {
    // Text columns get a size of 40, the other types 0.
    auto* champ = new TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, aType == ftzrTexte ? 40 : 0);
    aTable->zrChampList().Add(champ);
    return champ;
  }

  // A report field on a model field, placed in the list of aFonction.
  TzrChampReport* Placer(TzrChampBI* aChampBI, TFonctionType aFonction) {
    // The list and the field's Fonction come from the same argument and must agree. The field is
    // returned so that a test can adjust it once placed.
    TzrChampReportList& liste = report->GetChampReportList(aFonction);
    auto* champ = new TzrChampReport(report, &liste, aChampBI);
    champ->Fonction = aFonction;
    liste.Add(champ);
    return champ;
  }

  // A formula field of the report.
  TzrChampReport* Formule(const std::string& aNom, const std::string& aTexte, TFonctionType aFonction,
                          TCalculType aCalcul = cBDD) {
    TzrChampReportList& liste = report->GetChampReportList(aFonction);
    // Built without a model field, unlike in Placer, so the list, name and formula are set one by
    // one before the field joins the list.
    auto* champ = new TzrChampReport(report);
    champ->SetList(&liste);
    champ->Fonction = aFonction;
    champ->SetCalculType(aCalcul);
    champ->SetNom(aNom);
    champ->SetTexteFormule(aTexte);
    liste.Add(champ);
    return champ;
  }

  // Loads a comment text into a new field of the report.
  TzrChampReport* Charger(const std::string& aTexte, bool aDrillLigne = false, bool aDrillColonne = false,
                          bool aZoneListing = false) {
    // The field is put in none of the report's lists. If the text is refused, the field is
    // released before the exception goes on to the test.
    auto* champ = new TzrChampReport(report);
    try {
      champ->ChargerViaCommentaire(nullptr, aTexte, aDrillLigne, aDrillColonne, aZoneListing);
    } catch (...) {
      champ->Liberer();
      throw;
    }
    return champ;
  }

  // Declared before projet, which holds its address, so that it is destroyed after it.
  TestUtilisateur admin{"Admin", true};
  TestProjet projet;
  TzrConnexion* connexion = nullptr;
  TzrModele* modele = nullptr;
  TzrTable* produits = nullptr;
  TzrTable* lignes = nullptr;
  TzrChamp* categorie = nullptr;
  TzrChamp* quantite = nullptr;
  TzrChampBI* biCategorie = nullptr;
  TzrChampBI* biQuantite = nullptr;
  TzrChampBI* biChiffre = nullptr;
  TzrReport* report = nullptr;

 private:
  std::shared_ptr<const FormatSettings> FPrecedent;
};

}  // namespace vantelo::testing
