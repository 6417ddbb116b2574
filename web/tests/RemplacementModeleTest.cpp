// Reports whose model is missing from their distributed folder while a reporting loads: the
// question, the model-choice window, the memory of the choice and the refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "core/tests/SettingsSandbox.h"
#include "web/tests/WebFixture.h"

namespace vantelo::testing {
namespace {

// Loads reportings whose only report names a model its distributed folder does not hold, and
// checks what is asked and what the report ends up with. Ecrire puts such a document on disk,
// Charger reads it back without an error handler, and the fixture's ui plays the user: answers and
// window actions are queued before the load, which consumes them, and dialogs and windows shown
// are recorded. A choice outlives the load that made it, so a test needing a fresh start calls
// OublierRemplacementsModele first. The last test drives the window directly, without a load.
class RemplacementModeleTest : public WebFixture {
 protected:
  // A ".rep" of aProjet holding one table over the model aModele of folder "Commercial" (written
  // with the project's own report writer, then pointed at that model).
  void Ecrire(TzrProjetWeb& aProjet, const std::string& aNom, const std::string& aModele) {
    // The reporting is local and never joins the project's list, so once this returns only the
    // file is left for Charger to find.
    TzrReporting reporting(&aProjet, &aProjet.zrReportingList(), aNom);
    auto* page = new TzrPage(&reporting, &reporting.zrPageList(), "P");
    reporting.zrPageList().Add(page);
    auto* report = new TzrReport(&aProjet);
    report->SetNom("Table");
    // Folder and model both exist here, so the writer yields a complete definition; the missing
    // name is put in afterwards, in the text.
    report->zrDossierDiffuse = aProjet.zrDossierDiffuseList()->GetByNom("Commercial");
    report->SetzrModele(dynamic_cast<TzrModele*>(aProjet.zrConnSourceList().GetModeleByNomArbre("Demonstration/Ventes")));
    report->PositionLigne = report->PositionColonne = 1;
    report->SetList(&page->zrReportList());
    page->zrReportList().Add(report);
    pugi::xml_document document;
    reporting.Ecrire(document);
    pugi::xml_node element = document.child("TzrReporting").child("TzrPageList").child("TzrPage").child("ReportList").child("Report");
    // Only the model reference changes, for instance to "Modele:Demonstration/Absent". The folder
    // reference still says Commercial, so the load fails on the model alone.
    const std::string texte = RemplacerTout(element.text().get(), "Modele:Demonstration/Ventes", "Modele:" + aModele);
    element.text().set(texte.c_str());
    // ASSERT_TRUE returns from this helper only, which is why the helper is void; the calling test
    // goes on after a failed save.
    ASSERT_TRUE(document.save_file(TzrReporting::ClassGetFichierReporting(&aProjet, "", aNom).c_str()));
  }
  // Loads the reporting aNom of aProjet without a load handler (so that the report asks for a
  // replacement).
  TzrReporting& Charger(TzrProjetWeb& aProjet, const std::string& aNom) {
    // Added to the list before it loads, so a reporting whose load throws stays in the project
    // too.
    auto* reporting = new TzrReporting(&aProjet, &aProjet.zrReportingList(), aNom);
    aProjet.zrReportingList().Add(reporting);
    TChargementInfo info;
    info.Fichier = reporting->GetFichierReporting();
    reporting->Charger(info, {}, aProjet.GetzrUtilisateur());
    return *reporting;
  }
  // Valid only for documents from Ecrire, which hold one page with one report.
  static TzrReport* Table(TzrReporting& aReporting) {
    return aReporting.zrPageList().GetItem(0)->zrReportList().GetItem(0);
  }
  // The window's action: picks the model of that tree name, then OK.
  static std::function<TModalResult(DialogController&)> Choisir(const std::string& aNomArbre) {
    // The name is captured by value because the action runs later, inside the load, when the
    // caller's argument is gone.
    return [aNomArbre](DialogController& aControleur) {
      // The cast to a reference throws std::bad_cast if another window opens, so the wrong window
      // cannot pass unnoticed.
      auto& fenetre = dynamic_cast<TfChoixModele&>(aControleur);
      for (std::size_t i = 0; i < fenetre.Arbre().Count(); ++i) {
        TreeNode* dossier = fenetre.Arbre().TopItem(i);
        // A node's text is an image tag, a space and the tree name. StripMarkup takes the tag away
        // and leaves the space, hence the leading " " in the comparison.
        for (std::size_t j = 0; j < dossier->Count(); ++j)
          if (StripMarkup(dossier->Item(j)->Text()) == " " + aNomArbre) fenetre.Choisir(dossier->Item(j));
      }
      return fenetre.IsValide() ? mrOk : mrCancel;
    };
  }
  // The missing model and the folder are fixed to the names the tests give Ecrire; only the
  // reporting varies.
  std::string Question(const std::string& aReporting) const {
    return Msg(strrs_VVRemplacerModeleReporting, aReporting, "Demonstration/Absent", "Commercial");
  }
};

TEST_F(RemplacementModeleTest, ChosenReplacementIsRememberedForTheProject) {
  Ecrire(*projet, "Premier", "Demonstration/Absent");
  Ecrire(*projet, "Second", "Demonstration/Absent");
  // One answer and one window action serve both loads: the second must need neither.
  ui->reponses = {MessageAnswer{mrYes}};
  ui->actionsControleur = {Choisir("Demonstration/Achats")};
  TzrReporting& premier = Charger(*projet, "Premier");
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, Question("Premier"));
  EXPECT_EQ(ui->dialogues[0].type, mtConfirmation);
  EXPECT_EQ(ui->dialogues[0].boutons, Boutons({mbYes, mbNo, mbNoToAll}));
  EXPECT_EQ(ui->controleurs, std::vector<std::string>{"TfChoixModele"});
  EXPECT_EQ(Table(premier)->zrModele(), Modele("Demonstration/Achats"));
  // The replacement moves the report to the folder of the chosen model, here from Commercial to
  // Finance.
  EXPECT_EQ(Table(premier)->zrDossierDiffuse, Dossier("Finance"));
  EXPECT_TRUE(premier.IsModeleRemplace());
  // A replacement counts as a change, whereas an ordinary full load ends unmodified.
  EXPECT_TRUE(premier.IsModified);

  // The same folder and model again: the same replacement, without a question.
  TzrReporting& second = Charger(*projet, "Second");
  EXPECT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(Table(second)->zrModele(), Modele("Demonstration/Achats"));
  EXPECT_TRUE(second.IsModified);
}

TEST_F(RemplacementModeleTest, AnotherProjectIsAskedAgain) {
  Ecrire(*projet, "Premier", "Demonstration/Absent");
  ui->reponses = {MessageAnswer{mrYes}, MessageAnswer{mrYes}};
  // The two projects get different models, so a choice leaking from the first would show as Achats
  // instead of Ventes.
  ui->actionsControleur = {Choisir("Demonstration/Achats"), Choisir("Demonstration/Ventes")};
  Charger(*projet, "Premier");
  autres.push_back(Nouveau("Autre"));
  TzrProjetWeb& autre = *autres.back();
  // pugixml's save_file creates no folders, so Ecrire needs this one to exist.
  std::filesystem::create_directories(autre.CheminReporting());
  Ecrire(autre, "Premier", "Demonstration/Absent");
  TzrReporting& lu = Charger(autre, "Premier");
  EXPECT_EQ(ui->dialogues.size(), 2u);
  // Models are compared by address, so the expected one has to be looked up in the second
  // project's own sources.
  EXPECT_EQ(Table(lu)->zrModele(),
            dynamic_cast<TzrModele*>(autre.zrConnSourceList().GetModeleByNomArbre("Demonstration/Ventes")));
}

TEST_F(RemplacementModeleTest, ChoiceTheProjectNoLongerResolvesIsAskedAgain) {
  Ecrire(*projet, "Premier", "Demonstration/Absent");
  ui->reponses = {MessageAnswer{mrYes}, MessageAnswer{mrYes}};
  ui->actionsControleur = {Choisir("Demonstration/Achats"), Choisir("Demonstration/Achats")};
  Charger(*projet, "Premier");
  // The chosen model still exists, but its folder now has another name, which is enough to make
  // the remembered choice unusable.
  Dossier("Finance")->SetNom("Achats");
  // The file still names the absent model, since the first load changed only the reporting in
  // memory.
  TzrReporting& relu = Charger(*projet, "Premier");
  EXPECT_EQ(ui->dialogues.size(), 2u);
  EXPECT_EQ(Table(relu)->zrDossierDiffuse, Dossier("Achats"));
}

TEST_F(RemplacementModeleTest, RefusalsRaiseAndNoToAllHoldsForTheProcess) {
  Ecrire(*projet, "Premier", "Demonstration/Absent");
  struct Cas {
    const char* nom;
    TModalResult reponse;
    bool isFenetreOk;
  };
  for (const Cas& c : {Cas{"No", mrNo, true}, Cas{"window cancelled (headless)", mrYes, false}}) {
    SCOPED_TRACE(c.nom);
    // Each case starts without memory, and the recorded dialogs and windows are emptied because
    // they add up over loads.
    OublierRemplacementsModele();
    ui->dialogues.clear();
    ui->controleurs.clear();
    ui->reponses = {MessageAnswer{c.reponse}};
    ui->actionsControleur.clear();
    // With no action queued, the window falls back on its headless answer, mrCancel, so a Yes to
    // the question still ends in a refusal.
    if (c.isFenetreOk) ui->actionsControleur = {Choisir("Demonstration/Achats")};
    try {
      Charger(*projet, "Premier");
      FAIL() << "no refusal";
    } catch (const ExceptionDetail& e) {
      EXPECT_EQ(e.Message(), Msg(strrs_DossierNonAutorise, "Commercial"));
      EXPECT_EQ(e.Detail(), Msg(strrs_VerifierModeleExisteDansDossier, "Demonstration/Absent", "Commercial"));
    }
  }
  // No to all: refused now and, without a question, from then on.
  OublierRemplacementsModele();
  ui->dialogues.clear();
  // A single answer for two loads: the second refusal has to come from memory.
  ui->reponses = {MessageAnswer{mrNoToAll}};
  EXPECT_THROW(Charger(*projet, "Premier"), ExceptionDetail);
  EXPECT_THROW(Charger(*projet, "Premier"), ExceptionDetail);
  EXPECT_EQ(ui->dialogues.size(), 1u);
}

TEST_F(RemplacementModeleTest, WindowListsFoldersAndTheirModelsSorted) {
  TfChoixModele fenetre;
  EXPECT_EQ(fenetre.NomDialogue(), "TfChoixModele");
  EXPECT_EQ(fenetre.ReponseHeadless(), mrCancel);
  fenetre.Remplir(*projet);
  // Stops the test here on a mismatch, since the lines below index into the tree.
  ASSERT_EQ(fenetre.Arbre().Count(), 2u);
  TreeNode* commercial = fenetre.Arbre().TopItem(0);
  EXPECT_EQ(commercial->Text(), ImageTag(Dossier("Commercial")->ImageIndex()) + " Commercial");
  EXPECT_EQ(commercial->Data, Dossier("Commercial"));
  ASSERT_EQ(commercial->Count(), 1u);
  const int image = Modele("Demonstration/Ventes")->ImageIndex("tvDossier");
  EXPECT_EQ(commercial->Item(0)->Text(), ImageTag(image) + " Demonstration/Ventes");
  EXPECT_EQ(commercial->Item(0)->ImageIndex, image);
  EXPECT_EQ(commercial->Item(0)->Check(), CheckState::None);
  EXPECT_EQ(fenetre.Arbre().TopItem(1)->Data, Dossier("Finance"));
  // A folder is no choice; a model is.
  EXPECT_FALSE(fenetre.Choisir(commercial));
  EXPECT_FALSE(fenetre.IsValide());
  // Choosing a model node sets both halves of the result, the model and the folder it is listed
  // under.
  EXPECT_TRUE(fenetre.Choisir(commercial->Item(0)));
  EXPECT_EQ(fenetre.DossierChoisi(), Dossier("Commercial"));
  EXPECT_EQ(fenetre.ModeleChoisi(), Modele("Demonstration/Ventes"));
}

}  // namespace
}  // namespace vantelo::testing
