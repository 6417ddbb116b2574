// Keeping only the models the concerned reports use, on the in-memory workbook: the scope the
// host's command line gives, the marks of plain and multi-reports, unreadable definitions, and the
// installed cleanup of the Builder load.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "core/Systeme.h"
#include "project/DossierDiffuse.h"
#include "project/ProjetEdition.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/ModeleInutile.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"

namespace vantelo::testing {

namespace {

// A definition text naming a folder and a model, covering aLargeur × aHauteur cells.
std::string Definition(const std::string& aDossier, const std::string& aModele, int aLargeur = 1, int aHauteur = 1) {
  ListeDelimitee liste = InitialiserListeCommentaire();
  liste.Add(EnTeteCommentaire());
  if (!aDossier.empty()) liste.Ecrire("Dossier", aDossier);
  if (!aModele.empty()) liste.Ecrire("Modele", aModele);
  liste.Ecrire("Largeur", std::to_string(aLargeur));
  liste.Ecrire("Hauteur", std::to_string(aHauteur));
  return liste.Texte();
}

// A multi-report on no model of its own whose sub-reports stand on the given models; the list of
// sub-reports stops at the first empty entry.
std::string DefinitionMulti(const std::vector<std::pair<std::string, std::string>>& aSousReports) {
  ListeDelimitee liste = InitialiserListeCommentaire();
  liste.Add(EnTeteCommentaire());
  liste.Ecrire("IsMultiReport", "-1");
  int i = 0;
  for (const auto& [dossier, modele] : aSousReports) {
    const std::string texte = dossier.empty() ? std::string() : Definition(dossier, modele);
    liste.Ecrire("SousReport" + std::to_string(i++), EncoderSousReport(texte));
  }
  return liste.Texte();
}

class ModeleInutileTest : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    InstallerClasseurMemoire();
    Preparer();
  }
  void Preparer() {
    FClasseur = MemorySpreadsheetApplication::Instance().CreateWorkbook("Rapports.xlsx", {"Ventes", "Stock"});
    auto ventes = FClasseur->Sheet("Ventes");
    ventes->SetComment(2, 2, Definition("Commercial", "Demo/Ventes", 3, 2));
    ventes->SetComment(10, 2, CompresserCommentaireReport(Definition("Commercial", "Demo/Stock")));
    // A note that is no report, and a report whose names differ in case only from an allowed one.
    ventes->SetComment(20, 1, std::string("Vérifier les chiffres"));
    ventes->SetComment(22, 1, Definition("commercial", "demo/ventes"));
    auto stock = FClasseur->Sheet("Stock");
    stock->SetComment(3, 3, DefinitionMulti({{"Finance", "Demo/Compta"}, {"Finance", "Demo/Budget"}, {"", ""},
                                            {"Finance", "Demo/Inutile"}}));
    stock->SetComment(5, 3, Definition("", "Demo/Inutile"));

    pugi::xml_document document;
    pugi::xml_node liste = document.append_child("TzrModeleAutoriseList");
    for (const auto& [dossier, modele] : std::vector<std::pair<std::string, std::string>>{
             {"Commercial", "Demo/Ventes"},
             {"Commercial", "Demo/Stock"},
             {"Finance", "Demo/Compta"},
             {"Finance", "Demo/Budget"},
             {"Finance", "Demo/Inutile"},
             {"Commercial", "Demo/Ventes"}}) {
      pugi::xml_node entree = liste.append_child("TzrModeleAutorise");
      entree.append_attribute("Dossier").set_value(dossier.c_str());
      entree.append_attribute("Modele").set_value(modele.c_str());
    }
    FUtilisateur.zrModeleAutoriseList().Charger(&FUtilisateur, liste, true);
    FTableur = CreerTableur(nullptr);
  }
  void TearDown() override {
    FTableur.reset();
    MemorySpreadsheetApplication::Instance().Reset();
    ProjetFixture::TearDown();
  }

  void Connecter(const std::string& aFeuille, const std::string& aSelection) {
    FTableur->SeConnecter(false, false, "Rapports.xlsx", 0);
    FTableur->SelectionnerFeuille(aFeuille, false);
    FTableur->SelectionnerCellule(aSelection);
  }

  // The remaining entries as "folder|model" texts, in list order.
  std::vector<std::string> Restants() {
    std::vector<std::string> restants;
    const TzrModeleAutoriseList& liste = FUtilisateur.zrModeleAutoriseList();
    for (std::size_t i = 0; i < liste.Count(); ++i) {
      restants.push_back(liste.GetItem(i)->NomDossierDiffuse() + "|" + liste.GetItem(i)->NomModele());
      EXPECT_EQ(liste.GetItem(i)->Tag, 0) << "marks are cleared again";
    }
    return restants;
  }

  std::shared_ptr<MemoryWorkbook> FClasseur;
  TzrUtilisateur FUtilisateur{nullptr};
  std::unique_ptr<TzrTableur> FTableur;
};

const std::vector<std::string> kTous = {"Commercial|Demo/Ventes", "Commercial|Demo/Stock", "Finance|Demo/Compta",
                                        "Finance|Demo/Budget"};

}  // namespace

TEST(PorteeModeleUtile, HostArguments) {
  struct Cas {
    std::string argument1, argument2;
    bool isSelection;
    TPorteeModeleUtile portee;
  } cas[] = {
      {"Zoom", "", false, TPorteeModeleUtile::PremierSelectionne},
      {"zoom", "Worksheet", true, TPorteeModeleUtile::PremierSelectionne},
      {"GRAPHE", "", true, TPorteeModeleUtile::PremierSelectionne},
      {"Maj", "", true, TPorteeModeleUtile::Selection},
      {"Maj", "", false, TPorteeModeleUtile::Classeur},
      {"maj", "worksheet", true, TPorteeModeleUtile::FeuilleActive},
      {"Maj", "Workbook", true, TPorteeModeleUtile::Classeur},
      {"Maj", "Autre", true, TPorteeModeleUtile::Classeur},
      {"Classeur.xlsx", "", true, TPorteeModeleUtile::Classeur},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(PorteeModeleUtile(c.argument1, c.argument2, c.isSelection), c.portee)
        << c.argument1 << " " << c.argument2 << " " << c.isSelection;
}

TEST_F(ModeleInutileTest, ScopeByHostArgumentsKeepsOnlyTheModelsItsReportsUse) {
  struct Cas {
    std::vector<std::string> arguments;
    std::string feuille, selection;
    std::vector<std::string> restants;
  } cas[] = {
      // Both reports of Ventes are selected; only the first one counts for a zoom or a chart.
      // The duplicate entry of a model is not marked: only the first match is.
      {{"Zoom"}, "Ventes", "B2:B10", {"Commercial|Demo/Ventes"}},
      {{"Graphe"}, "Ventes", "C3:D12", {"Commercial|Demo/Ventes"}},
      {{"Maj"}, "Ventes", "B2:B10", {"Commercial|Demo/Ventes", "Commercial|Demo/Stock"}},
      // A compressed definition is read too.
      {{"Maj"}, "Ventes", "B10", {"Commercial|Demo/Stock"}},
      // No report selected: the whole workbook.
      {{"Maj"}, "Ventes", "H40", kTous},
      // The multi-report's sub-reports up to the first empty one.
      {{"Maj", "Worksheet"}, "Stock", "A1", {"Finance|Demo/Compta", "Finance|Demo/Budget"}},
      {{"MAJ", "workbook"}, "Ventes", "B2", kTous},
      {{"Classeur.xlsx"}, "Stock", "C3", kTous},
      // A zoom outside any report keeps nothing.
      {{"Zoom"}, "Stock", "H40", {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.arguments.front() + " " + c.selection);
    Preparer();
    SetParametresProgramme(c.arguments);
    Connecter(c.feuille, c.selection);
    SupprimerModeleInutile(*FTableur, &FUtilisateur);
    EXPECT_EQ(Restants(), c.restants);
  }
}

TEST_F(ModeleInutileTest, WithoutActiveCellNothingIsDroppedAndTheMessageIsShown) {
  SetParametresProgramme({"Maj"});
  // A driver attached to no workbook has no active cell.
  SupprimerModeleInutile(*FTableur, &FUtilisateur);
  EXPECT_EQ(FUtilisateur.zrModeleAutoriseList().Count(), 6u);
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_ExecutionImpossiblePasCelluleActiveXL));
}

TEST_F(ModeleInutileTest, AnUnreadableDefinitionKeepsEveryModel) {
  FClasseur->Sheet("Stock")->SetComment(8, 1, "c" + EnTeteCommentaire() + "\r\n!!pas du base64!!");
  SetParametresProgramme({"Maj", "Worksheet"});
  Connecter("Stock", "A1");
  SupprimerModeleInutile(*FTableur, &FUtilisateur);
  EXPECT_EQ(FUtilisateur.zrModeleAutoriseList().Count(), 6u);
  for (std::size_t i = 0; i < FUtilisateur.zrModeleAutoriseList().Count(); ++i)
    EXPECT_EQ(FUtilisateur.zrModeleAutoriseList().GetItem(i)->Tag, 0);
  ASSERT_EQ(ui->informations.size(), 1u);
  EXPECT_EQ(ui->informations[0].rfind(Msg(strrs_MarquerModeleUtile), 0), 0u) << ui->informations[0];
}

TEST_F(ModeleInutileTest, TheInstalledCleanupRunsOnTheActiveWorkbookAndReleasesItsDriver) {
  InstallerNettoyageModeleInutile();
  ASSERT_NE(GetNettoyageModeleInutile(), nullptr);
  SetParametresProgramme({"Zoom"});
  Connecter("Ventes", "B10");
  FTableur.reset();
  SetProduitType(pBuilder);
  TzrProjetBuilder projet(nullptr, nullptr, nullptr, "Ventes", KernfoldChargeable("Ventes"));
  GetNettoyageModeleInutile()->SupprimerModeleInutile(projet, &FUtilisateur);
  SetNettoyageModeleInutile(nullptr);
  EXPECT_EQ(Restants(), std::vector<std::string>{"Commercial|Demo/Stock"});
  EXPECT_EQ(TzrReport::ClassReportEC(), nullptr);
}

}  // namespace vantelo::testing
