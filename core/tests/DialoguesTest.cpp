/*
 * Drives the dialog functions without opening a window. A scripted interface plays the user: a
 * test queues answers in reponses or saisies, calls a function, then looks at the result and at
 * the requests recorded in dialogues. The tests on headless dialogs, the countdown and the detail
 * geometry need no script and stand outside the fixture.
 */
#include <gtest/gtest.h>

#include "core/Dialogues.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/tests/support/TestSupport.h"

namespace vantelo {
namespace {

using vantelo::testing::ScopedScriptedUI;

// GoogleTest builds a new fixture for each test, so dialogues[0] is the first dialog of the test
// itself. SetUp identifies the publisher before any dialog is shown.
class DialoguesTest : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserEditeur(); }
  ScopedScriptedUI ui;
};

TEST_F(DialoguesTest, CaptionEndsWithTheVersionAndFollowsTheLanguage) {
  MontrerMessage("Bonjour", mtWarning, Boutons({mbOK}));
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].caption, "Avertissement - 9.0.1");
  ActiverLangue(kLangueAnglais);
  EXPECT_EQ(CaptionDialogue(mtConfirmation), "Confirmation - 9.0.1");
  ActiverLangue(kLangueFrancais);
}

TEST_F(DialoguesTest, HelpButtonKeptInTheMakersEdition) {
  // A queued answer holds the button pressed, then the state of the check box.
  ui->reponses.push_back({mrNo, false});
  EXPECT_EQ(MontrerMessage("?", mtConfirmation, Boutons({mbYes, mbNo, mbHelp})), mrNo);
  EXPECT_EQ(ui->dialogues[0].boutons, Boutons({mbYes, mbNo, mbHelp}));
}

TEST_F(DialoguesTest, CheckBoxStateComesBack) {
  ui->reponses.push_back({mrYes, true});
  // The variable is passed by reference: it starts as false and takes the scripted state, true.
  bool coche = false;
  EXPECT_EQ(MontrerMessageAvecCase("?", mtConfirmation, Boutons({mbYes, mbNo}), 0, "Ne plus demander", coche), mrYes);
  EXPECT_TRUE(coche);
  EXPECT_EQ(ui->dialogues[0].caseTexte.value_or(""), "Ne plus demander");
}

TEST_F(DialoguesTest, RenamedButtonsOnlyWhenRequested) {
  MontrerMessageBoutons("?", mtConfirmation, Boutons({mbYes, mbNo}), 0, "Remplacer", "Garder", "Annuler tout");
  const auto& libelles = ui->dialogues[0].libellesBoutons;
  EXPECT_EQ(libelles.at(mbYes), "Remplacer");
  EXPECT_EQ(libelles.at(mbNo), "Garder");
  // Three labels were passed, but the dialog has only Yes and No, so the one for Cancel is
  // dropped.
  EXPECT_EQ(libelles.count(mbCancel), 0u);
}

struct DetailCase {
  std::string detail;
  std::string attendu;
};

class DetailTest : public DialoguesTest, public ::testing::WithParamInterface<DetailCase> {};

// A known database message is replaced by its French text, while an unknown one such as
// "ORA-00942" passes through unchanged. The caller asks for OK only; the Help button is added to
// serve as the Details button.
TEST_P(DetailTest, DatabaseMessagesAreTranslatedInTheDetail) {
  MontrerMessageDetail("Erreur", mtError, Boutons({mbOK}), GetParam().detail, "https://faq");
  const MessageRequest& r = ui->dialogues.at(0);
  // The fallback text separates a missing detail from an empty one: the first row expects a detail
  // that is present and empty.
  EXPECT_EQ(r.detail.value_or("<none>"), GetParam().attendu);
  EXPECT_TRUE(Contient(r.boutons, mbHelp));  // the Details button, whatever the edition
  EXPECT_EQ(r.libellesBoutons.at(mbHelp), "Détails >>");
  // The link is not part of the request checked above; it is kept aside and read back through
  // LienDetailCourant.
  EXPECT_EQ(LienDetailCourant(), "https://faq");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DetailTest,
    ::testing::Values(DetailCase{"", ""}, DetailCase{"ORA-00942", "ORA-00942"},
                      DetailCase{std::string(kErreurNomFichierInvalide), "Fichier  introuvable"},
                      DetailCase{std::string(kErreurTransactionActive), "Une transaction est déjà active"},
                      DetailCase{
                          std::string(kErreurDataSetOuvert),
                          "SQLSource : Impossible d'effectuer cette opération sur un ensemble de données ouvert"}));

TEST_F(DialoguesTest, TimedInformationLeftAloneAnswersCancel) {
  EXPECT_EQ(MontrerInformationTemporisee("Terminé"), mrCancel);
  EXPECT_EQ(ui->dialogues[0].fermetureAutoSecondes, 30);
  // mrOk stands second because the dialog already shown above counts as the first.
  ui->reponses = {{mrCancel, false}, {mrOk, false}};  // the second dialog is clicked
  EXPECT_EQ(MontrerInformationTemporisee("Terminé"), mrOk);
}

TEST_F(DialoguesTest, InformationShownOnlyWhenForced) {
  MontrerInformation("DROP INDEX X", false);
  EXPECT_TRUE(ui->informations.empty());
  MontrerInformation("DROP INDEX X", true);
  EXPECT_EQ(ui->informations, std::vector<std::string>{"DROP INDEX X"});
}

// An ExceptionDetail shows its own message, with a detail only if it has one. Any other exception
// here gets a general message, and its what() text moves to the detail.
TEST_F(DialoguesTest, ExceptionsAreShownWithTheirDetail) {
  AfficherException(ExceptionDetail("Connexion impossible"));
  AfficherException(ExceptionDetail("Connexion impossible", "timeout"));
  AfficherException(std::runtime_error("bad alloc"));
  ASSERT_EQ(ui->dialogues.size(), 3u);
  EXPECT_FALSE(ui->dialogues[0].detail.has_value());
  EXPECT_EQ(ui->dialogues[1].detail.value_or(""), "timeout");
  EXPECT_EQ(ui->dialogues[2].message, "Un incident est survenu");
  EXPECT_EQ(ui->dialogues[2].detail.value_or(""), "bad alloc");
}

TEST_F(DialoguesTest, InputBoxConfirmedOrCancelled) {
  // An empty optional stands for a cancelled box. The variable must then keep its value, here
  // "nouveau" from the first call.
  ui->saisies = {std::string("nouveau"), std::nullopt};
  std::string valeur = "ancien";
  EXPECT_TRUE(SaisirTexte("Nom", "Entrez un nom", valeur));
  EXPECT_EQ(valeur, "nouveau");
  EXPECT_FALSE(SaisirTexte("Nom", "Entrez un nom", valeur));
  EXPECT_EQ(valeur, "nouveau");
  EXPECT_EQ(ui->demandesSaisie[0].valeur, "ancien");
}

TEST(HeadlessDialogues, NeverBlockAndAnswerTheDefaultButton) {
  std::vector<std::string> lignes;
  // The interaction object is shared by the whole program, so the previous one is kept and put
  // back at the end; otherwise later tests would talk to this one, whose callback refers to a
  // local vector.
  auto previous =
      SetUserInteraction(std::make_shared<HeadlessUserInteraction>([&](const std::string& l) { lignes.push_back(l); }));
  EXPECT_EQ(MontrerMessage("Continuer ?", mtConfirmation, Boutons({mbYes, mbNo})), mrYes);
  EXPECT_EQ(MontrerMessage("?", mtConfirmation, Boutons({mbNo, mbCancel})), mrNo);
  std::string valeur = "x";
  EXPECT_FALSE(SaisirTexte("c", "p", valeur));
  // Two dialogs and one refused input, one line each.
  EXPECT_EQ(lignes.size(), 3u);
  SetUserInteraction(previous);
}

TEST(TzrTimer, CountsDownThenFinishesOnEveryLaterTick) {
  int fini = 0;
  TzrTimer timer("OK", 3, [&] { ++fini; });
  EXPECT_EQ(timer.CaptionBouton(), "OK (3)");
  timer.Tick();
  EXPECT_EQ(timer.CaptionBouton(), "OK (2)");
  timer.Tick();
  EXPECT_EQ(timer.CaptionBouton(), "OK (1)");
  EXPECT_EQ(fini, 0);
  // The third tick ends the countdown and calls the callback; the fourth calls it again. A
  // callback must therefore bear being run more than once.
  timer.Tick();
  timer.Tick();
  EXPECT_EQ(fini, 2);
}

TEST(BasculerDetail, UnfoldThenFoldRestoresTheSize) {
  // The structure carries the state between the two calls. Unfolding goes from 250 x 150 to 300 x
  // 350, and the second call has to find the old size again in g itself.
  DetailDialogueGeometrie g{250, 150, 8, 0, "Détails >>"};
  BasculerDetail(g);
  EXPECT_EQ(g.largeur, 300);
  EXPECT_EQ(g.hauteur, 350);
  EXPECT_EQ(g.captionBouton, "Détails <<");
  BasculerDetail(g);
  EXPECT_EQ(g.largeur, 250);
  EXPECT_EQ(g.hauteur, 150);
  EXPECT_EQ(g.hauteurDetail, 8);
  EXPECT_EQ(g.captionBouton, "Détails >>");
}

TEST(TfPatience, TextChangesOnlyWhileShown) {
  ScopedScriptedUI ui;
  TfPatience::ClassAfficherTexte("ignored");
  EXPECT_TRUE(ui->patience.empty());
  TfPatience::Afficher("Veuillez patienter...");
  TfPatience::ClassAfficherTexte("Chargement");
  TfPatience::Masquer();
  TfPatience::ClassAfficherTexte("ignored");
  // Of the four texts, the one sent before Afficher and the one sent after Masquer leave no trace.
  EXPECT_EQ(ui->patience, (std::vector<std::string>{"Veuillez patienter...", "Chargement"}));
  EXPECT_FALSE(ui->patienceVisible);
}

}  // namespace
}  // namespace vantelo
