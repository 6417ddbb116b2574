// The batch change of folder and model on the in-memory workbook: the three scopes, the source
// filters, the two checks against the user's folder list, multi-reports, the stored form of each
// comment, the models the user may not use, and the refresh of the changed scope through the host
// program or in this process.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <pugixml.hpp>
#include <thread>

#include "core/Editeur.h"
#include "core/Fichiers.h"
#include "core/ListeDelimitee.h"
#include "core/Messages.h"
#include "core/tests/support/TestSupport.h"
#include "project/DossierDiffuse.h"
#include "project/ProjetEdition.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"
#include "report/definition/Report.h"
#include "report/definition/ReportCommentaire.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/ModificationLot.h"
#include "report/engine/TableurReport.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"

namespace vantelo::testing {

namespace {

// Builds the plain stored form of one report, with the header entry first. Projet is the name the
// fixture's project also has, so only tests that overwrite it can see the project name being
// rewritten. At B2, width 3 and height 2 cover B2:D3, which is why a selection of D3 touches that
// report and F5:G6 does not.
std::string Definition(const std::string& aDossier, const std::string& aModele, int aLargeur = 1, int aHauteur = 1) {
  ListeDelimitee liste = InitialiserListeCommentaire();
  liste.Add(EnTeteCommentaire());
  liste.Ecrire("Projet", "Ventes");
  liste.Ecrire("Dossier", aDossier);
  liste.Ecrire("Modele", aModele);
  liste.Ecrire("Largeur", std::to_string(aLargeur));
  liste.Ecrire("Hauteur", std::to_string(aHauteur));
  return liste.Texte();
}

// The multi-report gets no Dossier or Modele of its own, only those inside its sub-reports.
// Messages about its own folder therefore carry an empty folder name.
std::string DefinitionMulti(const std::vector<std::pair<std::string, std::string>>& aSousReports) {
  ListeDelimitee liste = InitialiserListeCommentaire();
  liste.Add(EnTeteCommentaire());
  liste.Ecrire("Projet", "Ventes");
  liste.Ecrire("IsMultiReport", "-1");
  // Sub-reports are numbered from 0 without a gap, because Etat stops reading at the first missing
  // number.
  int i = 0;
  for (const auto& [dossier, modele] : aSousReports)
    liste.Ecrire("SousReport" + std::to_string(i++), EncoderSousReport(Definition(dossier, modele)));
  return liste.Texte();
}

// "folder|model" of a definition, sub-reports joined by ";".
std::string Etat(const std::string& aTexte) {
  ListeDelimitee liste = InitialiserListeCommentaire();
  // Plain and compressed comments both come through here, so a test can compare the two forms by
  // folder and model alone.
  liste.SetTexte(DecompresserCommentaireReport(aTexte));
  // A definition without an IsMultiReport entry counts as a single report; the "-1"
  // DefinitionMulti writes reads as true.
  if (!ParseBoolean(liste.Valeur("IsMultiReport")).value_or(false))
    return liste.Valeur("Dossier") + "|" + liste.Valeur("Modele");
  std::string etat;
  for (int n = 0; liste.Has("SousReport" + std::to_string(n)); ++n) {
    ListeDelimitee sous = InitialiserListeCommentaire();
    sous.SetTexte(DecoderSousReport(liste.Valeur("SousReport" + std::to_string(n)), "\n"));
    // The separator goes before each sub-report but the first, so two of them give
    // "Finance|Demo/Compta;Finance|Demo/Budget".
    etat += (n ? ";" : "") + sous.Valeur("Dossier") + "|" + sous.Valeur("Modele");
  }
  return etat;
}

// Holds one project, one user with a fixed list of allowed models, and a workbook that Preparer
// can rebuild between the cases of a test. The project only points at the user, which is a member
// here, so TearDown has to separate them before the project goes.
class ModificationLotTest : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    InstallerClasseurMemoire();
    FProjet = std::make_unique<TzrProjetBuilder>(nullptr, nullptr, nullptr, "Ventes", KernfoldChargeable("Ventes"));
    // The gaps in this list drive the refusals: Finance has no Demo/Stock, and Archive has nothing
    // but Demo/Compta. Adding a pair here can turn an expected refusal into a change.
    pugi::xml_document document;
    pugi::xml_node liste = document.append_child("TzrModeleAutoriseList");
    for (const auto& [dossier, modele] : std::vector<std::pair<std::string, std::string>>{
             {"Commercial", "Demo/Ventes"},
             {"Commercial", "Demo/Stock"},
             {"Finance", "Demo/Compta"},
             {"Finance", "Demo/Budget"},
             {"Finance", "Demo/Ventes"},
             {"Archive", "Demo/Compta"}}) {
      pugi::xml_node entree = liste.append_child("TzrModeleAutorise");
      entree.append_attribute("Dossier").set_value(dossier.c_str());
      entree.append_attribute("Modele").set_value(modele.c_str());
    }
    FUtilisateur.zrModeleAutoriseList().Charger(&FUtilisateur, liste, true);
    FProjet->SetzrUtilisateur(&FUtilisateur);
    // The in-memory application is already installed at this point, which Preparer needs to create
    // its workbook and driver.
    Preparer();
  }
  // Puts the workbook back to its starting state, so a case never sees what the previous one
  // wrote. The user, the allowed models and the project are kept. Any selection must be made after
  // this call, since the driver is replaced.
  void Preparer() {
    // The driver is released before the application drops the workbook it is connected to.
    FTableur.reset();
    MemorySpreadsheetApplication::Instance().Reset();
    FClasseur = MemorySpreadsheetApplication::Instance().CreateWorkbook("Lot.xlsx", {"Ventes", "Stock", "Vide"});
    auto ventes = FClasseur->Sheet("Ventes");
    // Ventes holds a plain report at B2, a compressed one at B10 and, at A20, a note that is no
    // report; Stock holds the multi-report at C3.
    ventes->SetComment(2, 2, Definition("Commercial", "Demo/Ventes", 3, 2));
    ventes->SetComment(10, 2, CompresserCommentaireReport(Definition("Commercial", "Demo/Stock")));
    ventes->SetComment(20, 1, std::string("Vérifier les chiffres"));
    FClasseur->Sheet("Stock")->SetComment(
        3, 3, DefinitionMulti({{"Finance", "Demo/Compta"}, {"Finance", "Demo/Budget"}}));
    FTableur = CreerTableur(nullptr);
    // The connection is made by workbook name, so the workbook must exist first. Ventes then
    // becomes the active sheet, which makes it the target of each sFeuille call below.
    FTableur->SeConnecter(false, false, "Lot.xlsx", 0);
    FTableur->SelectionnerFeuille("Ventes", false);
  }
  void TearDown() override {
    FTableur.reset();
    MemorySpreadsheetApplication::Instance().Reset();
    // The user is detached while the project still exists; only then is the project destroyed.
    FProjet->SetzrUtilisateur(nullptr);
    FProjet.reset();
    ProjetFixture::TearDown();
  }
  // The cell must exist and hold a comment: both are dereferenced without a test.
  std::string Commentaire(const std::string& aFeuille, int aLigne, int aColonne) {
    return *FClasseur->Sheet(aFeuille)->Cell(aLigne, aColonne)->Comment;
  }
  // The order is B2, B10, then Stock's C3, the same as in kAvant and in each list of expected
  // states.
  std::vector<std::string> Etats() {
    return {Etat(Commentaire("Ventes", 2, 2)), Etat(Commentaire("Ventes", 10, 2)), Etat(Commentaire("Stock", 3, 3))};
  }

  std::unique_ptr<TzrProjetBuilder> FProjet;
  TzrUtilisateur FUtilisateur{nullptr};
  std::shared_ptr<MemoryWorkbook> FClasseur;
  std::unique_ptr<TzrTableur> FTableur;
};

// The states right after Preparer; a case refers to an entry by index to say that this report must
// not change.
const std::vector<std::string> kAvant = {"Commercial|Demo/Ventes", "Commercial|Demo/Stock",
                                         "Finance|Demo/Compta;Finance|Demo/Budget"};

}  // namespace

TEST_F(ModificationLotTest, ScopesSourcesAndTargetsChangeTheRightDefinitions) {
  struct Cas {
    const char* nom;
    TSelectionType portee;
    const char* selection;
    std::string dossierSource, modeleSource, dossierDest, modeleDest;
    std::vector<std::string> attendus;
    // Reports left unchanged because the user may not use the target model there.
    std::vector<std::string> refus;
  };
  // An empty source accepts any report and an empty target keeps the report's own value. Models
  // are given by short name: source "Ventes" matches "Demo/Ventes". In the last case Archive does
  // have Compta, yet the multi-report stays whole because its other sub-report, Budget, is
  // refused.
  const Cas cas[] = {
      {"selection touching no report", sSelection, "F5:G6", "", "", "Finance", "", kAvant, {}},
      {"selection on the first report's table", sSelection, "D3", "", "", "Finance", "",
       {"Finance|Demo/Ventes", kAvant[1], kAvant[2]}, {}},
      {"active sheet, model changed where the source model matches", sFeuille, "A1", "", "Ventes", "", "Stock",
       {"Commercial|Demo/Stock", kAvant[1], kAvant[2]}, {}},
      // The folder of another folder's report stays; its model is looked up again in its folder.
      {"workbook, source folder", sClasseur, "A1", "Commercial", "", "Finance", "",
       {"Finance|Demo/Ventes", kAvant[1], kAvant[2]},
       {Msg(strrs_ModeleExistePasDsDossier, "Stock", "Finance")}},
      {"workbook, every report to one model of one folder", sClasseur, "A1", "", "", "Archive", "Compta",
       {"Archive|Demo/Compta", "Archive|Demo/Compta", "Archive|Demo/Compta;Archive|Demo/Compta"}, {}},
      // A model the user lacks in the target folder is never written empty: the report stays.
      {"workbook, models the user lacks in the target folder", sClasseur, "A1", "", "", "Archive", "", kAvant,
       {Msg(strrs_ModeleExistePasDsDossier, "Ventes", "Archive"), Msg(strrs_ModeleExistePasDsDossier, "Stock", "Archive"),
        Msg(strrs_ModeleExistePasDsDossier, "Budget", "Archive")}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Preparer();
    // The messages are compared as a complete list, so those of the previous case must go.
    ui->informations.clear();
    FTableur->SelectionnerCellule(c.selection);
    // The two flags before the scope switch on the checks against the folder list, which is empty
    // here; the last argument asks for a refresh. With all three off, refusals come from the
    // user's allowed models alone.
    FTableur->ModifierParLot(FProjet.get(), StringList(), c.dossierSource, c.modeleSource, c.dossierDest, c.modeleDest,
                             false, false, c.portee, false);
    EXPECT_EQ(Etats(), c.attendus);
    EXPECT_EQ(ui->informations, c.refus);
    // What was not changed is not written: byte for byte the text set up.
    if (c.attendus[0] == kAvant[0]) {
      // Equal folder and model would not reveal a text that was rewritten in another form;
      // comparing the whole text does.
      EXPECT_EQ(Commentaire("Ventes", 2, 2), Definition("Commercial", "Demo/Ventes", 3, 2));
    }
    // A comment that is no report survives each scope, the whole workbook included.
    EXPECT_EQ(Commentaire("Ventes", 20, 1), "Vérifier les chiffres");
  }
}

TEST_F(ModificationLotTest, ACompressedDefinitionIsWrittenBackCompressed) {
  // The source model Stock picks out B10 alone, the one report stored compressed. Finance has
  // Demo/Ventes, so the change is allowed.
  FTableur->ModifierParLot(FProjet.get(), StringList(), "", "Stock", "Finance", "Ventes", false, false, sFeuille,
                           false);
  const std::string texte = Commentaire("Ventes", 10, 2);
  // Stops here on an empty text, since front() on an empty string is undefined.
  ASSERT_FALSE(texte.empty());
  // The leading 'c' marks the compressed form.
  EXPECT_EQ(texte.front(), 'c');
  EXPECT_EQ(Etat(texte), "Finance|Demo/Ventes");
  EXPECT_EQ(Commentaire("Ventes", 2, 2).front(), EnTeteCommentaire().front());
}

TEST_F(ModificationLotTest, TheTwoChecksLeaveARefusedReportUnchangedAndSaySo) {
  struct Cas {
    const char* nom;
    bool isDestination, isCommentaire;
    std::vector<std::string> dossiers;
    std::string dossierDest, modeleDest;
    std::vector<std::string> attendus;
    std::vector<std::string> messages;
  };
  // Each folder line reads "folder=model,model". In the first case B2 and B10 are both in
  // Commercial, hence the same message twice. In the second, Compta and Budget are both listed
  // under Finance, so the multi-report passes without a message and is already in that folder. In
  // the third, the multi-report is still refused, because the target model is looked up under its
  // own, empty folder name.
  const Cas cas[] = {
      // The target model must be in the report's own folder's list.
      {"target model in the report's folder", true, false, {"Commercial=Ventes", "Finance=Compta,Budget"}, "",
       "Stock", {kAvant[0], kAvant[1], kAvant[2]},
       {Msg(strrs_ModeleExistePasDsDossier, "Stock", "Commercial"), Msg(strrs_ModeleExistePasDsDossier, "Stock", "Commercial"),
        Msg(strrs_ModeleExistePasDsDossier, "Stock", "")}},
      // The report's models (each sub-report's) must be in the target folder's list.
      {"report's models in the target folder", false, true, {"Finance=Compta,Budget"}, "Finance", "",
       {kAvant[0], kAvant[1], kAvant[2]},
       {Msg(strrs_ModeleExistePasDsDossier, "Ventes", "Finance"), Msg(strrs_ModeleExistePasDsDossier, "Stock", "Finance")}},
      {"both pass", true, true, {"Commercial=Ventes,Stock", "Finance=Ventes,Stock,Compta,Budget"}, "Finance", "Ventes",
       {"Finance|Demo/Ventes", "Finance|Demo/Ventes", kAvant[2]},
       {Msg(strrs_ModeleExistePasDsDossier, "Ventes", "")}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Preparer();
    ui->informations.clear();
    StringList dossiers;
    for (const auto& ligne : c.dossiers) dossiers.Add(ligne);
    FTableur->ModifierParLot(FProjet.get(), dossiers, "", "", c.dossierDest, c.modeleDest, c.isDestination,
                             c.isCommentaire, sClasseur, false);
    EXPECT_EQ(Etats(), c.attendus);
    EXPECT_EQ(ui->informations, c.messages);
  }
}

TEST_F(ModificationLotTest, TheProjectNameIsWrittenIntoAChangedDefinition) {
  ListeDelimitee autre = LireListeDefinition(Definition("Commercial", "Demo/Ventes", 3, 2));
  // Definition already writes the project's name, so another one is needed to make the rewriting
  // visible.
  autre.SetValeur("Projet", "Ancien");
  FClasseur->Sheet("Ventes")->SetComment(2, 2, autre.Texte());
  // With no filter and no target, each report of the sheet is taken and nothing but the project
  // name can differ afterwards.
  FTableur->ModifierParLot(FProjet.get(), StringList(), "", "", "", "", false, false, sFeuille, false);
  ListeDelimitee apres = LireListeDefinition(Commentaire("Ventes", 2, 2));
  EXPECT_EQ(apres.Valeur("Projet"), "Ventes");
  EXPECT_EQ(Etat(Commentaire("Ventes", 2, 2)), kAvant[0]);
}

TEST_F(ModificationLotTest, TheWorkbookScopeSkipsBackupSheets) {
  // The backup setting belongs to the class, not to an object, so it is put back for the tests
  // that follow.
  const bool avant = TzrReport::ClassGetIsSauvegarde();
  TzrReport::ClassSetIsSauvegarde(true);
  FTableur->SauvegarderFeuille(FTableur->GetFeuille("Ventes").get(), false);
  TzrReport::ClassSetIsSauvegarde(avant);
  auto sauvegarde = FClasseur->Sheet("zr_Ventes");
  ASSERT_NE(sauvegarde, nullptr);
  // Copied before the change, to be compared with the backup's comment afterwards.
  const std::string copie = *sauvegarde->Cell(2, 2)->Comment;
  FTableur->ModifierParLot(FProjet.get(), StringList(), "", "", "Finance", "", false, false, sClasseur, false);
  EXPECT_EQ(Etat(Commentaire("Ventes", 2, 2)), "Finance|Demo/Ventes");
  EXPECT_EQ(*sauvegarde->Cell(2, 2)->Comment, copie);
}

TEST_F(ModificationLotTest, AnUnreadableDefinitionIsReportedAndTheOthersStillChange) {
  // The text has the compressed mark and the header, but what follows is not base64 and cannot be
  // unpacked.
  FClasseur->Sheet("Ventes")->SetComment(30, 1, "c" + EnTeteCommentaire() + "\r\n!!pas du base64!!");
  FTableur->ModifierParLot(FProjet.get(), StringList(), "", "", "Finance", "", false, false, sFeuille, false);
  EXPECT_EQ(Etat(Commentaire("Ventes", 2, 2)), "Finance|Demo/Ventes");
  // The unreadable text is left exactly as it was, not replaced or emptied.
  EXPECT_EQ(Commentaire("Ventes", 30, 1), "c" + EnTeteCommentaire() + "\r\n!!pas du base64!!");
}

TEST(ArgumentsMAJ, EachScopeHasItsWordsAsSeparateArguments) {
  // The selection scope has no second word; the other two name theirs.
  EXPECT_EQ(ArgumentsMAJ(sSelection), (std::vector<std::string>{"Maj"}));
  EXPECT_EQ(ArgumentsMAJ(sFeuille), (std::vector<std::string>{"Maj", "worksheet"}));
  EXPECT_EQ(ArgumentsMAJ(sClasseur), (std::vector<std::string>{"Maj", "workbook"}));
}

TEST_F(ModificationLotTest, TheRefreshStartsTheInstalledHostWithAnArgumentVector) {
  // A host program of this process's name in the recorded program folder writes its arguments.
  const std::filesystem::path dossier = dossiers.Path() / "programme avec espace";
  std::filesystem::create_directories(dossier);
  const std::filesystem::path sortie = dossiers.Path() / "arguments.txt";
  // The host is looked up under the running program's own name, so the script must bear that name.
  const std::filesystem::path programme = dossier / NomExecutable();
  {
    // The inner block closes the file before it is run, so the script is complete on disk and no
    // longer open for writing.
    std::ofstream script(programme);
    // The script writes to a temporary name and renames it at the end. The awaited file therefore
    // appears only once it holds all the arguments.
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << sortie.string() << ".tmp\"\nmv \""
           << sortie.string() << ".tmp\" \"" << sortie.string() << "\"\n";
  }
  ::chmod(programme.c_str(), 0700);
  EXPECT_EQ(ProgrammeHoteMAJ(), "");
  // What is recorded is the folder, without the program name; ProgrammeHoteMAJ adds the name.
  EcrireConnexion(NomValeurCheminExe(), dossier.string());
  ASSERT_EQ(ProgrammeHoteMAJ(), programme.string());

  FTableur->ModifierParLot(FProjet.get(), StringList(), "", "", "Finance", "", false, false, sFeuille, true);
  // The host runs on its own: its arguments arrive when it has written them, however long the
  // machine makes it take.
  ASSERT_TRUE(AttendreQue([&] { return std::filesystem::exists(sortie); })) << "the host never wrote its arguments";
  std::ifstream entree(sortie);
  std::string ligne;
  std::vector<std::string> arguments;
  while (std::getline(entree, ligne)) arguments.push_back(ligne);
  // Exactly two entries: the space in the program's path did not split it into further arguments.
  EXPECT_EQ(arguments, (std::vector<std::string>{"Maj", "worksheet"}));

  // A program that cannot be started raises an error in the caller.
  EXPECT_THROW(LancerProgrammeHote((dossier / "absent").string(), {"Maj"}), ExceptionDetail);
}

TEST_F(ModificationLotTest, WithoutAHostTheScopeIsRefreshedInThisProcess) {
  // No host program is recorded: the sheet's reports are run again here, and one whose folder
  // the project does not have says so through the error message of the bulk refresh.
  FTableur->ModifierParLot(FProjet.get(), StringList(), "", "", "Finance", "", false, false, sFeuille, true);
  // The change itself is kept even though the refresh that follows it reports an error.
  EXPECT_EQ(Etat(Commentaire("Ventes", 2, 2)), "Finance|Demo/Ventes");
  EXPECT_FALSE(FTableur->IsFiged());
  EXPECT_FALSE(ui->dialogues.empty());
}

}  // namespace vantelo::testing
