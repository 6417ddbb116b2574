// Prompts across the reports of a workbook, on the in-memory workbook, with reports of a real
// project (written by the project's own writers, read back by a full load, a logged-in user allowed
// the model in the folder) over the demonstration database: a new prompt's name is one no other
// report of the workbook has, a run keeps the name it gave, an existing prompt takes the values of
// the new prompt of its text wherever that report stands, and a prompt found nowhere takes its
// defaults after a message.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "connectivity/tests/support/BaseDemonstration.h"
#include "core/Messages.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/ServicesModele.h"
#include "model/objects/Table.h"
#include "project/DossierDiffuse.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"
#include "report/definition/FiltreInvite.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/ReportCommentaire.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/ReportExecution.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"
#include "report/engine/tests/support/ClasseurMemoireOuvert.h"

namespace vantelo::testing {
namespace {

class InviteClasseurTest : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    SetProduitType(pBuilder);
    InstallerServicesModele();
    PreparerDossiersDemonstration(donnees.Path());
    const std::string kernfold = KernfoldChargeable("Ventes");
    {
      TzrProjetData projet(nullptr, nullptr, nullptr, "Ventes", kernfold);
      auto* demo = new TzrConnexion(&projet, &projet.zrConnSourceList(), "Demonstration", "Firebird", "");
      projet.zrConnSourceList().Add(demo);
      ASSERT_TRUE(demo->Sauver());
      auto* ventes = new TzrModele(demo, &ModeleListDe(*demo), "Ventes");
      ModeleListDe(*demo).Add(ventes);
      ventes->SetIsChargement(false);
      auto table = [&](const char* aNom, const char* aAlias) {
        auto* t = new TzrTable(ventes, ventes->zrTableList(), aNom);
        t->SetAlias(aAlias);
        ventes->zrTableList()->Add(t);
        return t;
      };
      auto colonne = [](TzrTable* aTable, const char* aNom, TChampType aType) {
        auto* c = new TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, aType == ftzrTexte ? 40 : 0);
        aTable->zrChampList().Add(c);
        return c;
      };
      TzrTable* produits = table("PRODUCTS", "P");
      TzrTable* lignes = table("ORDER_LINES", "L");
      TzrChamp* produitId = colonne(produits, "PRODUCT_ID", ftzrNumerique);
      TzrChamp* categorie = colonne(produits, "CATEGORY", ftzrTexte);
      TzrChamp* ligneProduit = colonne(lignes, "PRODUCT_ID", ftzrNumerique);
      colonne(lignes, "QUANTITY", ftzrNumerique);
      auto* jointure = new TzrJointure(ventes, produitId, ligneProduit, nullptr, nullptr, tjSimple, oEgal, 0);
      jointure->SetList(ventes->zrJointureList());
      ventes->zrJointureList()->Add(jointure);
      ventes->zrChampBIList().Add(new TzrChampBI(ventes, &ventes->zrChampBIList(), categorie, nullptr));
      ASSERT_TRUE(ventes->SauverDocument());
      auto* commercial = new TzrDossierDiffuse(&projet, "Commercial");
      commercial->SetList(projet.zrDossierDiffuseList());
      projet.zrDossierDiffuseList()->Add(commercial);
      TzrUtilisateur* admin = projet.AjouterAdmin();
      TzrUtilisateur* paul = projet.CreerUtilisateur(false, "Paul", "", "", impCSV, admin);
      ASSERT_NE(paul, nullptr);
      commercial->AjouterModele(ventes, false);
      paul->AutoriserModele(commercial, ventes);
      ASSERT_TRUE(projet.SauverDossierDiffuseList());
      ASSERT_TRUE(projet.SauverUtilisateurList());
      projet.zrConnSourceList().FermerConnexionList();
    }
    projet = std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Ventes", kernfold);
    projet->ChargerPropriete();
    ASSERT_TRUE(projet->ChargerUtilisateurList(true, false));
    projet->SetzrUtilisateur(projet->zrUtilisateurList()->GetByNom("Paul"));
    projet->ChargerTout(nullptr, false, false, "", false, {}, false);
    modele = dynamic_cast<TzrModele*>(projet->zrConnSourceList().GetModeleByNomArbre("Demonstration/Ventes"));
    ASSERT_NE(modele, nullptr);
    modele->Connexion()->InitialiserDemonstration("Demonstration");
    commercial = projet->zrDossierDiffuseList()->GetByNom("Commercial");
    ASSERT_NE(commercial, nullptr);
    ASSERT_EQ(modele->zrChampBIList().Count(), 1u);
    categorie = modele->zrChampBIList().GetItem(0);

    InstallerClasseurMemoire();
    TzrReport::ClassSetIsSauvegarde(true);
    TzrReport::ClassSetIsAnnuled(false);
    std::tie(classeur, tableur) = vantelo::testing::OuvrirClasseurMemoire("Invites.xlsx", {"Feuil1", "Feuil2"});
  }
  void TearDown() override {
    tableur.reset();
    for (auto& [nom, report] : reports) report->Liberer();
    reports.clear();
    MemorySpreadsheetApplication::Instance().Reset();
    TzrReport::ClassSetIsSauvegarde(true);
    TzrReport::ClassSetIsAnnuled(false);
    if (projet) projet->zrConnSourceList().FermerConnexionList();
    projet.reset();
    unsetenv("VANTELO_DATA_DIR");
    ProjetFixture::TearDown();
  }

  // A listing of the categories in folder Commercial, its own prompt filter on the category.
  TzrReport* Report(const std::string& aNom) {
    auto& report = reports[aNom];
    if (report) return report;
    report = new TzrReport(projet.get());
    report->SetNom(aNom);
    report->zrDossierDiffuse = commercial;
    report->SetzrModele(modele);
    report->SetEtatType(etListing);
    TzrChampReportList& listing = report->zrChampListingList();
    auto* champ = new TzrChampReport(report, &listing, categorie);
    champ->Fonction = fListing;
    champ->SetTri(tCroissant);
    champ->SetAgregation(aAucune);
    listing.Add(champ);
    return report;
  }
  TzrFiltreReport* Invite(TzrReport* aReport, const std::string& aTexte, bool aIsNouvelle,
                          const std::string& aParDefaut = std::string(kValueAll)) {
    auto* filtre = new TzrFiltreReport(aReport);
    filtre->SetzrChamp(categorie);
    filtre->SetOperateur(opEgal);
    filtre->SetChoix(cInvite);
    filtre->IsNouvelle = aIsNouvelle;
    filtre->Invite1 = aTexte;
    filtre->Valeur1ParDefaut = aParDefaut;
    filtre->Valeur1().Add(aParDefaut);
    aReport->GetzrFiltreWhere()->AjouterEnfant(filtre);
    return filtre;
  }
  // The report's prompt filters of the Where tree.
  static std::vector<TzrFiltreReport*> Invites(TzrReport* aReport) {
    std::vector<TzrFiltreReport*> liste;
    aReport->RemplirFiltreInviteList(true, liste, true, false, false);
    return liste;
  }

  // A first run at a cell; the prompt dialog, when it shows, answers with aValeur (OK) or Cancel.
  void Executer(TzrReport* aReport, const std::string& aFeuille, const std::string& aCellule,
                const std::string& aValeur = {}, bool aIsAnnuler = false) {
    ui->controleurs.clear();
    ui->actionsControleur = {[aReport, aValeur, aIsAnnuler](DialogController&) {
      if (aIsAnnuler) return mrCancel;
      for (TzrFiltreReport* filtre : Invites(aReport)) {
        if (filtre->IsNouvelle && !aValeur.empty()) filtre->Valeur1().SetCommaText(aValeur);
      }
      return mrOk;
    }};
    tableur->SelectionnerFeuille(aFeuille, false);
    tableur->SelectionnerCellule(aCellule);
    vantelo::Executer(*aReport, *tableur, nullptr, false, false);
    tableur->Defiger();
  }

  // The texts of the new prompts the workbook's definitions hold, sheet by sheet.
  std::vector<std::string> InvitesDuClasseur(const std::string& aFeuilleExclue = {},
                                             const std::string& aCelluleExclue = {}) {
    StringList liste;
    std::unique_ptr<TzrRange> exclue;
    if (!aFeuilleExclue.empty()) exclue = tableur->GetFeuille(aFeuilleExclue)->GetRange(aCelluleExclue);
    tableur->GetNomNouvelleInviteList(projet.get(), liste, exclue.get());
    return liste.Lignes();
  }
  std::string Texte(const std::string& aFeuille, int aLigne, int aColonne) {
    const MemoryCell* cellule = classeur->Sheet(aFeuille)->Cell(aLigne, aColonne);
    if (!cellule) return "";
    if (const auto* texte = std::get_if<std::string>(&cellule->Value)) return *texte;
    return "";
  }

  TempDir donnees;
  std::unique_ptr<TzrProjetData> projet;
  TzrModele* modele = nullptr;
  TzrDossierDiffuse* commercial = nullptr;
  TzrChampBI* categorie = nullptr;
  std::map<std::string, TzrReport*> reports;
  std::shared_ptr<MemoryWorkbook> classeur;
  std::unique_ptr<TzrTableur> tableur;
};

TEST_F(InviteClasseurTest, NewPromptsTakeANameNoOtherReportOfTheWorkbookHas) {
  const std::string libelle = categorie->GetLibelle(nullptr);
  struct Cas {
    std::string report;
    std::string feuille, cellule;
    std::string avant;  // the prompt's text before the run ("" for a new report's unnamed prompt)
    std::string apres;
    std::vector<std::string> classeur;  // the new prompts of the workbook after the run
  };
  const Cas cas[] = {
      // An unnamed prompt takes its field's label.
      {"A", "Feuil1", "B2", "", libelle, {libelle}},
      // Another report with the same prompt: the label is taken, then "_2" too.
      {"B", "Feuil1", "F2", "", libelle + "_2", {libelle, libelle + "_2"}},
      {"C", "Feuil2", "B2", "", libelle + "_3", {libelle, libelle + "_2", libelle + "_3"}},
      // A run again from the report's own cells leaves out its own prompt: the names stay.
      {"A", "Feuil1", "B3", libelle, libelle, {libelle, libelle + "_2", libelle + "_3"}},
      {"B", "Feuil1", "F2", libelle + "_2", libelle + "_2", {libelle, libelle + "_2", libelle + "_3"}},
      // A text of its own no other report has stays.
      {"D", "Feuil2", "F2", "Année", "Année", {libelle, libelle + "_2", libelle + "_3", "Année"}},
      // A text taken by another report: the field's label numbered past the taken ones.
      {"E", "Feuil2", "J2", "Année", libelle + "_4", {libelle, libelle + "_2", libelle + "_3", "Année", libelle + "_4"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.report + " " + c.feuille + "!" + c.cellule);
    TzrReport* report = reports.count(c.report) ? reports[c.report] : nullptr;
    if (!report) {
      report = Report(c.report);
      Invite(report, c.avant, true);
    }
    ASSERT_EQ(Invites(report).size(), 1u);
    EXPECT_EQ(Invites(report)[0]->Invite1, c.avant);
    Executer(report, c.feuille, c.cellule, "Food");
    EXPECT_EQ(ui->controleurs, std::vector<std::string>{"TfFiltreInvite"});
    EXPECT_EQ(Invites(report)[0]->Invite1, c.apres);
    EXPECT_EQ(InvitesDuClasseur(), c.classeur);
  }
  // A refresh names nothing: a copy of A's prompt refreshed keeps A's name.
  TzrReport* copie = Report("F");
  Invite(copie, libelle, true);
  tableur->SelectionnerFeuille("Feuil2", false);
  tableur->SelectionnerCellule("N2");
  ui->actionsControleur.clear();
  ui->controleurs.clear();
  vantelo::Executer(*copie, *tableur, nullptr, true, false);
  tableur->Defiger();
  EXPECT_EQ(Invites(copie)[0]->Invite1, libelle);
}

TEST_F(InviteClasseurTest, PromptsOfTheOtherReportsAreListedOnceAndTheExcludedReportNotAtAll) {
  TzrReport* a = Report("A");
  Invite(a, "Pays", true);
  Invite(a, "Ville", true);
  // A drop-down of A above its table, rows 2 to 4: the table starts on row 5.
  auto* listeDeroulante = new TzrFiltreReport(a);
  listeDeroulante->SetzrChamp(categorie);
  listeDeroulante->SetOperateur(opEgal);
  listeDeroulante->SetChoix(cListe);
  listeDeroulante->IsNouvelle = true;
  listeDeroulante->Valeur1ParDefaut = std::string(kValueAll);
  listeDeroulante->Valeur1().Add(std::string(kValueAll));
  a->GetzrFiltreWhere()->AjouterEnfant(listeDeroulante);
  Executer(a, "Feuil1", "B2", "Food");
  ASSERT_NE(classeur->Sheet("Feuil1")->Cell(5, 2), nullptr);
  ASSERT_TRUE(classeur->Sheet("Feuil1")->Cell(5, 2)->Comment.has_value());
  TzrReport* b = Report("B");
  Invite(b, "Région", true);
  // B has one table per category on sheets of their own.
  TzrChampReportList& ruptures = b->zrChampRuptureList();
  auto* rupture = new TzrChampReport(b, &ruptures, categorie);
  rupture->Fonction = fRupture;
  rupture->SetTri(tCroissant);
  rupture->SetAgregation(aAucune);
  rupture->TypeRupture = rFeuille;
  ruptures.Add(rupture);
  Executer(b, "Feuil2", "B2", std::string(kValueAll));
  StringList feuilles;
  tableur->RemplirFeuilleNomList(feuilles);
  ASSERT_GT(feuilles.Count(), 3u) << feuilles.CommaText();
  struct Cas {
    std::string feuille, cellule;  // the excluded cell, none when empty
    std::vector<std::string> attendu;
  };
  const Cas cas[] = {
      {"", "", {"Pays", "Ville", "Région"}},
      // Inside A's table or its drop-down rows: A is left out.
      {"Feuil1", "B7", {"Région"}},
      {"Feuil1", "B3", {"Région"}},
      // Inside one of B's break tables: B is left out on every sheet.
      {feuilles[1], "B3", {"Pays", "Ville"}},
      {feuilles.Lignes().back(), "B2", {"Pays", "Ville"}},
      // Outside any report: nothing is left out.
      {"Feuil1", "Z99", {"Pays", "Ville", "Région"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.feuille + "!" + c.cellule);
    EXPECT_EQ(InvitesDuClasseur(c.feuille, c.cellule), c.attendu);
  }
}

TEST_F(InviteClasseurTest, ExistingPromptsTakeTheValuesOfTheNewPromptOfTheirText) {
  // B asked "Ancienne" on Feuil2, then, renamed "Catégorie", is run again there: the backup sheet
  // of that run holds the older definition.
  TzrReport* b = Report("B");
  TzrFiltreReport* inviteB = Invite(b, "Ancienne", true);
  Executer(b, "Feuil2", "B2", "Food");
  ASSERT_EQ(Texte("Feuil2", 3, 2), "Food");
  inviteB->Invite1 = "Catégorie";
  Executer(b, "Feuil2", "B3", "Computing");
  ASSERT_EQ(Texte("Feuil2", 3, 2), "Computing");
  ASSERT_EQ(inviteB->Invite1, "Catégorie");
  std::shared_ptr<MemorySheet> sauvegarde = classeur->Sheet("zr_Feuil2");
  ASSERT_NE(sauvegarde, nullptr);
  ASSERT_NE(DecompresserCommentaireReport(*sauvegarde->Cell(2, 2)->Comment).find("Ancienne"), std::string::npos);

  struct Cas {
    std::string nom;
    std::vector<std::pair<std::string, bool>> invites;  // text, new
    std::vector<std::string> valeurs;                   // Valeur1 of each prompt after the reading
    std::vector<std::string> messages;
  };
  const Cas cas[] = {
      // The value B's definition holds, from another sheet.
      {"A", {{"Catégorie", false}}, {"Computing"}, {}},
      // A new prompt of the same report answers first.
      {"C", {{"Catégorie", true}, {"Catégorie", false}}, {"Food", "Food"}, {}},
      // Text compared with its case; a prompt found nowhere takes its default after a message.
      {"D", {{"catégorie", false}}, {std::string(kValueAll)}, {Msg(strrs_InviteIntrouvable, "catégorie")}},
      {"E", {{"Absente", false}, {"Catégorie", false}},
       {std::string(kValueAll), "Computing"},
       {Msg(strrs_InviteIntrouvable, "Absente")}},
      // A backup's definition is no report of the workbook.
      {"F", {{"Ancienne", false}}, {std::string(kValueAll)}, {Msg(strrs_InviteIntrouvable, "Ancienne")}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TzrReport* report = Report(c.nom);
    for (const auto& [texte, nouvelle] : c.invites) {
      TzrFiltreReport* filtre = Invite(report, texte, nouvelle);
      filtre->Valeur1().SetCommaText(nouvelle ? "Food" : "Stale");
    }
    ui->dialogues.clear();
    tableur->SelectionnerFeuille("Feuil1", false);
    tableur->RecupererValeurInvite(report, true);
    std::vector<std::string> valeurs;
    for (TzrFiltreReport* filtre : Invites(report)) valeurs.push_back(filtre->Valeur1().CommaText());
    EXPECT_EQ(valeurs, c.valeurs);
    std::vector<std::string> messages;
    for (const auto& dialogue : ui->dialogues) messages.push_back(dialogue.message);
    EXPECT_EQ(messages, c.messages);
  }

  // A whole run of A on Feuil1: no dialog, its existing prompt filters on B's value.
  Executer(Report("A"), "Feuil1", "B2");
  EXPECT_TRUE(ui->controleurs.empty());
  std::vector<std::string> lignes;
  for (int ligne = 3; !Texte("Feuil1", ligne, 2).empty(); ++ligne) lignes.push_back(Texte("Feuil1", ligne, 2));
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(lignes, std::vector<std::string>(lignes.size(), "Computing"));
}

TEST_F(InviteClasseurTest, ACancelledPromptDialogEndsTheRunWithNothingWritten) {
  TzrReport* a = Report("A");
  Invite(a, "", true, "Food");
  Executer(a, "Feuil1", "B2", "", true);
  EXPECT_EQ(ui->controleurs, std::vector<std::string>{"TfFiltreInvite"});
  EXPECT_TRUE(classeur->Sheet("Feuil1")->CommentCells().empty());
  EXPECT_EQ(Texte("Feuil1", 2, 2), "");
  // Nothing was named either.
  EXPECT_EQ(Invites(a)[0]->Invite1, "");
  EXPECT_EQ(classeur->SheetCount(), 2u);
}

}  // namespace
}  // namespace vantelo::testing
