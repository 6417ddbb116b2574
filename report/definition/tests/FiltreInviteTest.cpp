// The prompt dialog and the query chooser driven headless through the scripted service: value
// lists read from SQLite and from the demonstration database on Firebird, the value rules per
// operator, the maximum number of values, the prompt files, and the sub-query choice.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/tests/support/TestSupport.h"
#include "model/sql/Requete.h"
#include "model/tests/support/ModeleSQLFixture.h"
#include "report/definition/FiltreInvite.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/Report.h"

namespace vantelo {
namespace {

using testing::ModeleSQLFixture;
using testing::ScopedScriptedUI;
using testing::TempDir;

// Returns the lines as a plain vector so they compare directly with a literal. Expected values in
// the tests follow the list's sorted order and not the order of adding: "O'Brien", "C:\dir",
// "100%", "a,b" come back as "100%", "C:\dir", "O'Brien", "a,b".
std::vector<std::string> Lignes(const SortedTextList& aListe) { return aListe.Lignes(); }

// A report over a model of one table T(CODE, GRP); prompts are added by the tests.
class InviteBase {
 public:
  // The process id in the table name keeps two test processes from using the same name. The
  // database fixture later creates a real table under this name, while the rule tests use the
  // model alone.
  explicit InviteBase(const std::string& aCouche) : f(aCouche) {
    table = f.Table("T_" + std::to_string(getpid()), "T");
    code = ModeleSQLFixture::Colonne(table, "CODE", ftzrTexte);
    grp = ModeleSQLFixture::Colonne(table, "GRP", ftzrTexte);
    biCode = f.ChampSur(code);
    biGrp = f.ChampSur(grp);
    report = new TzrReport(&f.projet);
    report->SetNom("Rapport");
    report->SetzrModele(f.modele);
    // Turned off so that showing a prompt does not query values: the rule tests have no table to
    // query. A test that wants the automatic refresh sets it back before calling Initialiser.
    report->IsMajValeurAuto = false;
  }
  // The destructor body runs before the members go, so the report is released while the project
  // and model in f, over which it was built, still exist.
  ~InviteBase() { report->Liberer(); }

  // Builds a prompt and hangs it in the report's where tree, so the order of calls is the order of
  // the prompts in the dialog: the first call gives index 0. aValeurs fills the value list,
  // aValeur2 the single second value used by the "between" operator. The caller gets a plain
  // pointer for later checks and does not delete it.
  TzrFiltreReport* Invite(TzrChampBI* aChamp, const std::string& aLibelle, TFiltreOperateurType aOperateur,
                          const std::vector<std::string>& aValeurs = {}, const std::string& aValeur2 = {}) {
    auto* filtre = new TzrFiltreReport(report);
    filtre->SetzrChamp(aChamp);
    filtre->SetOperateur(aOperateur);
    filtre->SetChoix(cInvite);
    filtre->IsNouvelle = true;
    filtre->SetNom(aLibelle);
    for (const std::string& valeur : aValeurs) filtre->Valeur1().Add(valeur);
    filtre->SetValeur2(aValeur2);
    report->GetzrFiltreWhere()->AjouterEnfant(filtre);
    return filtre;
  }
  // Gives the field a value list as an earlier query would have.
  static void Valeurs(TzrChamp* aChamp, const std::vector<std::string>& aValeurs) {
    StringList& liste = aChamp->CreerValeurList();
    for (const std::string& valeur : aValeurs) liste.Add(valeur);
  }

  // Declared first, hence built before and destroyed after the rest. The constructor body takes
  // the table, fields and report below from it.
  ModeleSQLFixture f;
  TzrTable* table = nullptr;
  TzrChamp* code = nullptr;
  TzrChamp* grp = nullptr;
  TzrChampBI* biCode = nullptr;
  TzrChampBI* biGrp = nullptr;
  TzrReport* report = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Rules and layout, on value lists held by the fields

class FiltreInviteRegles : public ::testing::Test {
 protected:
  // The order of these three matters: the scripted service is in place before the model and the
  // dialog are built, and it goes last. The dialog is destroyed before the report whose prompts it
  // shows.
  ScopedScriptedUI ui;
  InviteBase b{"SQLite"};
  TfFiltreInvite dlg;
};

// Calls the check directly on a filter, without Initialiser, so the outcome depends on the
// filter's operator and values alone. A refused value gives one information message and moves the
// focus to the control to correct; a valid one gives neither.
TEST_F(FiltreInviteRegles, ValueRulesPerOperatorInOrder) {
  struct Cas {
    TFiltreOperateurType operateur;
    std::vector<std::string> valeurs;
    std::string valeur2;
    std::optional<TMessageKey> message;  // none: valid
    const char* focus;
  };
  const std::string all(kValueAll), vide(kValueEmpty);
  // Each row is operator, values, second value, expected message, expected focus. Where two rules
  // could fire, the row fixes which one wins: "between" with "1" and "2" and no second value
  // reports the surplus value. A second value of two blanks counts as missing.
  const std::vector<Cas> cas = {
      {opEgal, {}, "", strrs_DevezSpecifUneValeur, "meValeur1"},
      {opSuperieur, {"1", "2"}, "", strrs_ChoixUnique, "meValeur1"},
      // The one-value rule comes before the second-value rule.
      {opComprisEntre, {"1", "2"}, "", strrs_ChoixUnique, "meValeur1"},
      {opComprisEntre, {"1"}, "  ", strrs_DevezSpecif2eValeur, "edValeur2"},
      {opComprisEntre, {"1"}, "5", std::nullopt, ""},
      {opEgal, {"1", "2"}, "", std::nullopt, ""},
      {opEgal, {all}, "", std::nullopt, ""},
      {opContient, {all}, "", std::nullopt, ""},
      {opDifferentDe, {all}, "", strrs_ValeurAllQuePourEgalContient, "meValeur1"},
      {opEgal, {vide}, "", std::nullopt, ""},
      {opDifferentDe, {vide}, "", std::nullopt, ""},
      {opInferieur, {vide}, "", strrs_ValeurVideQuePourEgalDifferent, "meValeur1"},
  };
  for (std::size_t i = 0; i < cas.size(); ++i) {
    TzrFiltreReport* filtre = b.Invite(b.biCode, "P" + std::to_string(i), cas[i].operateur, cas[i].valeurs, cas[i].valeur2);
    // Both are reset for each case. A focus or message left by the previous row would otherwise
    // make a valid row, which expects an empty focus and no message, fail.
    ui->dialogues.clear();
    dlg.Etat().Focus.clear();
    // The expected result is true exactly when the row has no message.
    EXPECT_EQ(dlg.IsValeurValide(filtre), !cas[i].message) << i;
    if (cas[i].message) {
      ASSERT_EQ(ui->dialogues.size(), 1u) << i;
      EXPECT_EQ(ui->dialogues[0].message, Msg(*cas[i].message)) << i;
      EXPECT_EQ(ui->dialogues[0].type, mtInformation);
    } else {
      EXPECT_TRUE(ui->dialogues.empty()) << i;
    }
    EXPECT_EQ(dlg.Etat().Focus, cas[i].focus) << i;
  }
}

TEST_F(FiltreInviteRegles, LayoutFollowsTheOperator) {
  InviteBase::Valeurs(b.biCode, {"A", "B"});
  // "A" is in the field's value list and "Tapée" is not, so one stored value must come back as a
  // tick and the other as typed text. This split between ticks and text recurs in the tests below.
  TzrFiltreReport* egal = b.Invite(b.biCode, "Egal", opEgal, {"A", "Tapée"});
  // Makes this prompt offer "<all>", which enables its button. The next prompt leaves the flag
  // alone and expects the button disabled.
  egal->IsAll = true;
  b.Invite(b.biCode, "Entre", opComprisEntre, {"A"}, "B");
  b.Invite(b.biCode, "Sup", opSuperieur, {"A"});
  dlg.Initialiser(b.report);
  // A reference to the dialog's live state: after each SelectionnerInvite below, the same variable
  // shows the new layout.
  const TFiltreInviteEtat& e = dlg.Etat();
  ASSERT_EQ(e.lbInvite.size(), 3u);
  EXPECT_EQ(e.lbInviteIndex, 0);
  EXPECT_EQ(e.lbInvite[0].Texte, "Egal A,Tapée");
  EXPECT_FALSE(e.pnlValeurs2Visible);
  EXPECT_FALSE(e.pnlValeurPerso2Visible);
  EXPECT_EQ(e.pnlValeurPerso1Hauteur, 65);
  EXPECT_EQ(e.meValeur1Hauteur, 42);
  EXPECT_TRUE(e.meValeur1ScrollVertical);
  EXPECT_TRUE(e.bitEmptyEnabled);
  EXPECT_TRUE(e.bitAllEnabled);
  EXPECT_EQ(e.clbValeur.Cochees(), (std::vector<std::string>{"A"}));
  EXPECT_EQ(e.meValeur1, (std::vector<std::string>{"Tapée"}));

  // "Between" needs room for a second value: the typed-value panel shrinks from 65 to 44 and its
  // text box from 42 to 21, both by 21, and the box loses its scroll bar. "B" is in the value
  // list, so it is ticked in the second list and the second edit box stays empty.
  dlg.SelectionnerInvite(1);
  EXPECT_TRUE(e.pnlValeurs2Visible);
  EXPECT_TRUE(e.pnlValeurPerso2Visible);
  EXPECT_EQ(e.pnlValeurPerso1Hauteur, 44);
  EXPECT_EQ(e.meValeur1Hauteur, 21);
  EXPECT_FALSE(e.meValeur1ScrollVertical);
  EXPECT_TRUE(e.bitEmptyEnabled == false);
  EXPECT_FALSE(e.bitAllEnabled);
  EXPECT_EQ(e.clbValeur2.Cochees(), (std::vector<std::string>{"B"}));
  EXPECT_TRUE(e.edValeur2.empty());
  EXPECT_EQ(e.lbInvite[1].Texte, "Entre A " + Msg(strrs_Et) + " B");

  // "Greater than" takes one value and no second one. Its empty-value button is disabled as well,
  // in line with the rule that the empty value goes only with "equal" and "different".
  dlg.SelectionnerInvite(2);
  EXPECT_FALSE(e.bitEmptyEnabled);
  EXPECT_FALSE(e.pnlValeurs2Visible);
}

// Three stored values meet a limit of two. Initialiser already cuts both the ticks and the
// filter's own list, so opening the dialog is enough to change what is stored.
TEST_F(FiltreInviteRegles, MaximumNumberOfValuesClipsTickedEntriesAndStoring) {
  InviteBase::Valeurs(b.biCode, {"A", "B", "C"});
  TzrFiltreReport* filtre = b.Invite(b.biCode, "Max", opEgal, {"A", "B", "C"});
  filtre->IsDefinirNombreMaxValeur = true;
  filtre->NombreMaxValeur = 2;
  dlg.Initialiser(b.report);
  EXPECT_EQ(dlg.CountValeurCochee(), 2);
  EXPECT_EQ(filtre->Valeur1().Count(), 2u);
  // Ticking everything still stores two values.
  dlg.OnToutCocher(lvValeur1);
  EXPECT_EQ(Lignes(filtre->Valeur1()), (std::vector<std::string>{"A", "B"}));
}

TEST_F(FiltreInviteRegles, ButtonsAndMenusWriteTheValuesBack) {
  // The list is deliberately unsorted: the positions used further down refer to this order, C at
  // 0, A at 1, B at 2.
  InviteBase::Valeurs(b.biCode, {"C", "A", "B"});
  TzrFiltreReport* filtre = b.Invite(b.biCode, "Egal", opEgal, {"A"});
  filtre->IsAll = true;
  filtre->Valeur1ParDefaut = "B";
  dlg.Initialiser(b.report);
  // Not const, because the test plays the user by writing the selection and the typed text
  // straight into the state before calling a handler.
  TFiltreInviteEtat& e = dlg.Etat();

  dlg.OnAll();
  EXPECT_EQ(Lignes(filtre->Valeur1()), (std::vector<std::string>{std::string(kValueAll)}));
  dlg.OnGomme();
  EXPECT_TRUE(filtre->Valeur1().Empty());
  dlg.OnEmpty();
  EXPECT_EQ(Lignes(filtre->Valeur1()), (std::vector<std::string>{std::string(kValueEmpty)}));
  // The default "B" exists in the value list, so it becomes a tick and leaves the text box empty.
  // The filter is updated at once, without OK.
  dlg.OnParDefaut();
  EXPECT_EQ(Lignes(filtre->Valeur1()), (std::vector<std::string>{"B"}));
  EXPECT_TRUE(e.meValeur1.empty());

  // Positions 0 and 2 are C and B. B is already ticked from the default, so ticking the selection
  // adds C, and the filter stores the pair sorted as B, C.
  e.clbValeur.Selection = {0, 2};
  dlg.OnCocherSelection(lvValeur1, true);
  EXPECT_EQ(Lignes(filtre->Valeur1()), (std::vector<std::string>{"B", "C"}));
  // Sorting moves the ticks along with their entries: B and C stay ticked although B goes from
  // position 2 to 1 and C from 0 to 2.
  dlg.OnTrier(lvValeur1);
  EXPECT_EQ(e.clbValeur.Items(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(e.clbValeur.Cochees(), (std::vector<std::string>{"B", "C"}));
  dlg.OnToutDecocher(lvValeur1);
  EXPECT_TRUE(filtre->Valeur1().Empty());
  // "<all>" typed while the prompt does not offer it is dropped.
  filtre->IsAll = false;
  e.meValeur1 = {std::string(kValueAll), "X"};
  dlg.EnregistrerValeur();
  EXPECT_EQ(Lignes(filtre->Valeur1()), (std::vector<std::string>{"X"}));
}

// Prompt 0 has a value and prompt 1 has none, so OK answers mrNone, which keeps the dialog open,
// and moves the selection from 0 to 1.
TEST_F(FiltreInviteRegles, OkOnlyWhenEveryPromptIsValidElseTheFailingOneIsSelected) {
  b.Invite(b.biCode, "Bon", opEgal, {"A"});
  b.Invite(b.biGrp, "Vide", opEgal);
  dlg.Initialiser(b.report);
  EXPECT_EQ(dlg.OnOk(), mrNone);
  EXPECT_EQ(dlg.Etat().lbInviteIndex, 1);
  // Headless, through the service: Cancel, the message in what the service was shown.
  ui->dialogues.clear();
  EXPECT_EQ(GetUserInteraction()->MontrerControleur(dlg), mrCancel);
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_DevezSpecifUneValeur));
  EXPECT_EQ(ui->controleurs, (std::vector<std::string>{"TfFiltreInvite"}));

  // The text goes to the prompt that is selected, which is the failing one after the refused OK.
  // The following mrOk shows that OK takes the typed text into account before it checks the
  // prompts.
  dlg.Etat().meValeur1 = {"B"};
  EXPECT_EQ(GetUserInteraction()->MontrerControleur(dlg), mrOk);
  EXPECT_EQ(dlg.OnAnnuler(), mrCancel);
}

TEST_F(FiltreInviteRegles, ShowingAnotherPromptWhileVisibleSelectsTheFirstFailingOne) {
  b.Invite(b.biCode, "Un", opEgal, {"A"});
  b.Invite(b.biCode, "Deux", opEgal);
  b.Invite(b.biCode, "Trois", opEgal, {"C"});
  dlg.Initialiser(b.report);
  // Set by hand, as the dialog is never really shown here. With it on, going from prompt 0 to
  // prompt 2 checks the prompts and lands on prompt 1, the empty one, with one message.
  dlg.Etat().Visible = true;
  dlg.SelectionnerInvite(2);
  EXPECT_EQ(dlg.Etat().lbInviteIndex, 1);
  ASSERT_EQ(ui->dialogues.size(), 1u);
}

// The report has no prompt at all, so nothing is selected. Asking for a refresh must then give a
// message and put the focus on the prompt list.
TEST_F(FiltreInviteRegles, NoPromptSelectedAsksForOne) {
  dlg.Initialiser(b.report);
  dlg.RafraichirValeur("");
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_DevezSpecifInvite));
  EXPECT_EQ(dlg.Etat().Focus, "lbInvite");
}

// ---- Prompt files ----

TEST_F(FiltreInviteRegles, PromptFileRoundTripsAndBadFilesChangeNothing) {
  TempDir dossier;
  // The label and the values hold the characters that could upset a comma-separated text format:
  // comma, double quote, apostrophe, backslash and percent, plus accented letters.
  TzrFiltreReport* un = b.Invite(b.biCode, "Code, \"cité\"", opEgal, {"O'Brien", "C:\\dir", "100%", "a,b"});
  TzrFiltreReport* deux = b.Invite(b.biGrp, "Groupe", opComprisEntre, {"A"}, "Z");
  dlg.Initialiser(b.report);
  const auto fichier = dossier / "invites.inv";
  dlg.EcrireFichierInvite(fichier);

  // The values are emptied and the dialog is filled again before reading, so whatever is found
  // afterwards comes from the file and not from what the dialog still held.
  un->Valeur1().Clear();
  deux->SetValeur2("");
  dlg.Initialiser(b.report);
  ASSERT_TRUE(dlg.LireFichierInvite(fichier));
  EXPECT_EQ(Lignes(un->Valeur1()), (std::vector<std::string>{"100%", "C:\\dir", "O'Brien", "a,b"}));
  EXPECT_EQ(Lignes(deux->Valeur1()), (std::vector<std::string>{"A"}));
  EXPECT_EQ(deux->Valeur2(), "Z");
  EXPECT_TRUE(ui->dialogues.empty());

  std::string contenu;
  {
    // Binary mode keeps the bytes as written. The inner block closes the stream before the content
    // is reused for the truncated case.
    std::ifstream in(fichier, std::ios::binary);
    contenu.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  struct Cas {
    const char* nom;
    std::string texte;
    TMessageKey message;
  };
  // Each entry is a file name, its content and the expected message. The truncated case drops the
  // last 8 bytes of the good file. The binary one gives its length explicitly because a plain C
  // string would stop at the first zero byte. The "latin1" one holds bytes that are not valid
  // UTF-8. The last is well formed but names a prompt the report does not have.
  const std::vector<Cas> mauvais = {
      {"tronque.inv", contenu.substr(0, contenu.size() - 8), strrs_FichierInviteIllisible},
      {"binaire.inv", std::string("\x89PNG\r\n\x1a\n\0\0", 10), strrs_FichierInviteIllisible},
      {"latin1.inv", "Format=Invite,Version=1,Nombre=0\n\xe9t\xe9\nFin=0\n", strrs_FichierInviteIllisible},
      {"vide.inv", "", strrs_FichierInviteIllisible},
      {"inconnue.inv", "Format=Invite,Version=1,Nombre=1\nInvite=Autre,Champ=CODE,Valeurs=X\nFin=1\n",
       strrs_FichierInviteInviteInconnue},
  };
  for (const Cas& cas : mauvais) {
    {
      // The block closes, and so flushes, the file before the dialog reads it.
      std::ofstream out(dossier / cas.nom, std::ios::binary);
      out << cas.texte;
    }
    ui->dialogues.clear();
    EXPECT_FALSE(dlg.LireFichierInvite(dossier / cas.nom)) << cas.nom;
    ASSERT_EQ(ui->dialogues.size(), 1u) << cas.nom;
    const std::string chemin = (dossier / cas.nom).string();
    // The unreadable-file message takes only the path; the unknown-prompt message also takes the
    // name of the prompt, here "Autre".
    EXPECT_EQ(ui->dialogues[0].message, cas.message == strrs_FichierInviteIllisible
                                            ? Msg(cas.message, chemin)
                                            : Msg(cas.message, chemin, std::string("Autre")))
        << cas.nom;
    // Checked after every bad file: a refused file must not leave the prompt partly changed.
    EXPECT_EQ(Lignes(un->Valeur1()), (std::vector<std::string>{"100%", "C:\\dir", "O'Brien", "a,b"})) << cas.nom;
  }

  // More values than the prompt allows: the first ones are kept, with a message.
  un->IsDefinirNombreMaxValeur = true;
  // The file holds four values for this prompt. Going over the limit is not a refusal: the read
  // still returns true, stores two values and shows one message.
  un->NombreMaxValeur = 2;
  ui->dialogues.clear();
  ASSERT_TRUE(dlg.LireFichierInvite(fichier));
  EXPECT_EQ(un->Valeur1().Count(), 2u);
  ASSERT_EQ(ui->dialogues.size(), 1u);
}

TEST_F(FiltreInviteRegles, FileButtonsGoThroughTheFileDialogs) {
  TempDir dossier;
  TzrFiltreReport* filtre = b.Invite(b.biCode, "Code", opEgal, {"A"});
  dlg.Initialiser(b.report);
  // Answers for the file dialogs, used in turn: the first for saving, the second for opening the
  // same file. The third request, at the end of the test, finds none left and counts as cancelled.
  ui->fichiers = {(dossier / "p.inv").string(), (dossier / "p.inv").string()};
  dlg.OnEnregistrer();
  // Replaces "A" by "Z" in the filter, so that finding "A" after OnOuvrir proves it was read from
  // the file.
  dlg.Etat().meValeur1 = {"Z"};
  dlg.EnregistrerValeur();
  dlg.OnOuvrir();
  EXPECT_EQ(Lignes(filtre->Valeur1()), (std::vector<std::string>{"A"}));
  ASSERT_EQ(ui->demandesFichier.size(), 2u);
  EXPECT_EQ(ui->demandesFichier[0].extensionDefaut, "inv");
  // Cancelled dialogs change nothing.
  dlg.OnOuvrir();
  EXPECT_EQ(Lignes(filtre->Valeur1()), (std::vector<std::string>{"A"}));
}

// ---- Query chooser ----

TEST(ChoixRequete, ListsTheSubQueriesAndAnswersTheSelectedOne) {
  ScopedScriptedUI ui;
  InviteBase b("SQLite");
  TzrRequeteList& requetes = *b.f.modele->zrRequeteList();
  auto* r1 = new TzrRequete(b.f.modele, &requetes, "Ventes");
  requetes.Add(r1);
  r1->zrTableList().Add(b.f.a);
  auto* r2 = new TzrRequete(b.f.modele, &requetes, "Achats");
  requetes.Add(r2);
  r2->zrTableList().Add(b.f.b);
  r2->zrTableList().Add(b.f.c);

  TfChoixRequete choix;
  choix.RemplirRequeteList(b.f.modele);
  ASSERT_EQ(choix.Etat().lvRequete.size(), 2u);
  EXPECT_EQ(choix.Etat().lvRequete[1].Texte, "Achats : B C");
  EXPECT_EQ(choix.GetRequeteSelectionnee(), nullptr);
  EXPECT_EQ(choix.OnOk(), mrNone);
  EXPECT_EQ(GetUserInteraction()->MontrerControleur(choix), mrCancel);
  EXPECT_EQ(choix.OnDoubleClic(1), mrOk);
  EXPECT_EQ(choix.GetRequeteSelectionnee(), r2);
  EXPECT_EQ(GetUserInteraction()->MontrerControleur(choix), mrOk);
  // An index beyond the two entries leaves no query selected rather than failing.
  choix.Selectionner(7);
  EXPECT_EQ(choix.GetRequeteSelectionnee(), nullptr);
  EXPECT_EQ(choix.OnAnnuler(), mrCancel);
  // Filling the list again starts without a selection, shown as -1.
  choix.RemplirRequeteList(b.f.modele);
  EXPECT_EQ(choix.Etat().Selection, -1);
}

// ---------------------------------------------------------------------------------------------
// Value lists from the databases

struct Base {
  const char* nom;
  bool isFirebird;
};
// Found by googletest through the argument type, so a failing test shows the database's name
// instead of the raw bytes of the structure.
void PrintTo(const Base& aBase, std::ostream* aSortie) { *aSortie << aBase.nom; }

// 2,497 codes V10001... of group A and three of group B: "100%", "Dupont" and "L'été\2024".
class FiltreInviteBase : public ::testing::TestWithParam<Base> {
 protected:
  // Prepares one database per test inside the temporary directory, points the model's connection
  // at it, then creates and fills the table whose name InviteBase chose. The tests themselves
  // contain no database-specific code.
  void SetUp() override {
    b = std::make_unique<InviteBase>(GetParam().isFirebird ? "Firebird" : "SQLite");
    TzrConnexion& conn = *b->f.connexion;
    if (GetParam().isFirebird) {
      testing::OuvrirBaseDemonstration(conn, dossier.Path());
    } else {
      backends::ConnectionSpec spec;
      spec.engine = backends::Engine::SQLite;
      spec.database = (dossier.Path() / "invite.db").string();
      backends::OpenSession(spec);
      StringList parametres;
      parametres.SetValue("Database", spec.database);
      parametres.SetValue("FetchRows", "100");
      conn.SetParametreCommaText(parametres.CommaText());
      conn.IsUniDAC = true;
      conn.ReInitialiserConnection(false, true);
    }
    const std::string t = b->table->GetNom();
    // A helper table of the digits 0 to 9. Crossing it with itself four times gives the numbers 0
    // to 9999, of which those below 2497 are kept; the largest, 2496, gives 10001 + 2496 = 12497.
    // It is dropped once the codes are in.
    const std::string d = "D_" + std::to_string(getpid());
    std::vector<std::string> textes = {"CREATE TABLE " + t + " (CODE VARCHAR(30), GRP VARCHAR(10))",
                                       "CREATE TABLE " + d + " (D INTEGER)"};
    for (int i = 0; i < 10; ++i) textes.push_back("INSERT INTO " + d + " VALUES (" + std::to_string(i) + ")");
    // The codes V10001 to V12497 from the digits' cross product.
    textes.push_back("INSERT INTO " + t + " SELECT 'V' || CAST(CAST(10001 + a.D * 1000 + b.D * 100 + c.D * 10 + e.D AS INTEGER) AS VARCHAR(10)), 'A' FROM " +
                     d + " a, " + d + " b, " + d + " c, " + d + " e WHERE a.D * 1000 + b.D * 100 + c.D * 10 + e.D < 2497");
    textes.push_back("DROP TABLE " + d);
    // The doubled apostrophe is the SQL form of a single one, and the C++ "\\" is one backslash,
    // so the stored text is L'été\2024.
    for (const char* valeur : {"100%", "Dupont", "L''été\\2024"})
      textes.push_back("INSERT INTO " + t + " VALUES ('" + valeur + "', 'B')");
    Executer(textes);
  }
  // Also runs when SetUp failed, hence the test on b. A failing DROP is reported without leaving
  // the function, so the connection is still closed and the model released before the temporary
  // directory is removed.
  void TearDown() override {
    if (b) {
      try {
        Executer({"DROP TABLE " + b->table->GetNom()});
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
      b->f.connexion->FermerConnexion();
    }
    b.reset();
    // The environment outlives the fixture; clearing the variable keeps a value set during this
    // test from reaching the next one in the same process.
    unsetenv("VANTELO_DATA_DIR");
  }
  // Runs the statements in order on the source connection, opening it if needed and closing it
  // after the last. The first failure stops the series.
  void Executer(const std::vector<std::string>& aTextes) {
    TzrConnection& pilote = *b->f.connexion->zrConnectionSource();
    if (!pilote.IsConnected()) pilote.Open();
    for (const std::string& texte : aTextes) {
      auto query = pilote.CreerQuery();
      query->SetSQL(texte);
      try {
        query->Executer();
      } catch (const ExceptionDetail& e) {
        // Thrown again with the driver's detail and the statement, since the original message
        // alone would not tell which of the statements failed.
        throw ExceptionDetail(std::string(e.what()) + " : " + e.Detail() + " : " + texte);
      }
    }
    pilote.Close();
  }

  ScopedScriptedUI ui;
  TempDir dossier;
  // A pointer, because the layer name depends on the test parameter and is chosen in SetUp.
  std::unique_ptr<InviteBase> b;
  TfFiltreInvite dlg;
};

TEST_P(FiltreInviteBase, FirstThousandValuesThenAllAfterYesAskedOncePerField) {
  b->Invite(b->biCode, "Code", opEgal, {"V10002"});
  dlg.Initialiser(b->report);
  // The reply is queued before the refresh that asks the question. Yes loads the remaining values,
  // giving 2,497 + 3 = 2,500.
  ui->reponses = {MessageAnswer{mrYes}};
  dlg.ActualiserValeur();
  const TFiltreInviteEtat& e = dlg.Etat();
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_Seul1000ValeurAffiche) + "\n\r" + Msg(strrs_VVAfficherToutesValeurs));
  EXPECT_EQ(ui->dialogues[0].boutons, Boutons({mbYes, mbNo}));
  EXPECT_EQ(e.clbValeur.Count(), 2500u);
  // Both lists show the same field, and both are full after a single question.
  EXPECT_EQ(e.clbValeur2.Count(), 2500u);
  // In sorted order "100%" and "Dupont" come first, so the value with the apostrophe and backslash
  // is at position 2.
  EXPECT_EQ(e.clbValeur.Items()[2], "L'été\\2024");
  EXPECT_EQ(e.clbValeur.Items().back(), "V12497");
  EXPECT_TRUE(e.Visible);
  EXPECT_FALSE(e.pbRafraichirVisible);
  EXPECT_FALSE(e.Sablier);
  // The handler is set only for the time of the refresh; the field, which outlives it, must not
  // keep it.
  EXPECT_FALSE(b->code->OnRafraichirValeurList);

  // No: the first thousand only.
  ui->dialogues.clear();
  ui->reponses = {MessageAnswer{mrNo}};
  dlg.ActualiserValeur();
  EXPECT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(e.clbValeur.Count(), 1000u);
  // The thousand is made of the three values of group B and 997 codes, and V10001 + 996 is V10997.
  EXPECT_EQ(e.clbValeur.Items().back(), "V10997");
  // The ticked value survives both refreshes.
  EXPECT_EQ(e.clbValeur.Cochees(), (std::vector<std::string>{"V10002"}));
}

TEST_P(FiltreInviteBase, SearchTextWithQuoteBackslashAndPercent) {
  b->Invite(b->biCode, "Code", opEgal, {"A"});
  dlg.Initialiser(b->report);
  // The search text is a pattern as typed: "%" for any text.
  dlg.Etat().edRecherche = "L'%\\%";
  dlg.OnRechercheEntree();
  EXPECT_EQ(dlg.Etat().clbValeur.Items(), (std::vector<std::string>{"L'été\\2024"})) << b->code->RequetePourValeurList;
  EXPECT_TRUE(ui->dialogues.empty());
  // The search text is kept with the prompt when its values are stored.
  dlg.EnregistrerValeur();
  EXPECT_EQ(dlg.FiltreSelectionne()->TexteRecherche, "L'%\\%");
  // "%" stays a pattern character: "1%" finds "100%" and every code starting with 1 (none).
  dlg.Etat().edRecherche = "1%";
  dlg.OnRechercheEntree();
  EXPECT_EQ(dlg.Etat().clbValeur.Items(), (std::vector<std::string>{"100%"}));
}

TEST_P(FiltreInviteBase, TypedValueMovesToATickedEntryAndPreviousPromptsRestrict) {
  b->Invite(b->biGrp, "Groupe", opEgal, {"B"});
  TzrFiltreReport* code = b->Invite(b->biCode, "Code", opEgal, {"Dupont", "Inconnu"});
  dlg.Initialiser(b->report);
  dlg.SelectionnerInvite(1);
  ASSERT_EQ(dlg.FiltreSelectionne(), code);
  dlg.ActualiserValeur();
  const TFiltreInviteEtat& e = dlg.Etat();
  // Only the values of group B: the prompt before restricts this one.
  EXPECT_EQ(e.clbValeur.Items(), (std::vector<std::string>{"100%", "Dupont", "L'été\\2024"}));
  EXPECT_EQ(e.clbValeur.Cochees(), (std::vector<std::string>{"Dupont"}));
  EXPECT_EQ(e.meValeur1, (std::vector<std::string>{"Inconnu"}));
  EXPECT_TRUE(ui->dialogues.empty());
  // The refresh uses these report fields to tell which prompt it is working for. They must be back
  // at their neutral values, or later uses of the report would still be restricted.
  EXPECT_FALSE(b->report->IsTenirComptePrecedent);
  EXPECT_EQ(b->report->zrFiltreParentEC, nullptr);
  EXPECT_EQ(b->report->IndexDsParent, -1);
}

TEST_P(FiltreInviteBase, AutomaticRefreshQueriesTheValuesWhenAPromptShows) {
  // Must come before Initialiser, which shows the first prompt and so triggers the query.
  b->report->IsMajValeurAuto = true;
  b->Invite(b->biGrp, "Groupe", opEgal, {"B", "Z"});
  dlg.Initialiser(b->report);
  const TFiltreInviteEtat& e = dlg.Etat();
  EXPECT_EQ(e.clbValeur.Items(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(e.clbValeur.Cochees(), (std::vector<std::string>{"B"}));
  EXPECT_EQ(e.meValeur1, (std::vector<std::string>{"Z"}));
  // "Z" is not in the database, yet it stays stored: the query only decides whether a value
  // appears as a tick or as typed text.
  EXPECT_EQ(Lignes(dlg.FiltreSelectionne()->Valeur1()), (std::vector<std::string>{"B", "Z"}));
  EXPECT_EQ(e.lbInvite[0].Texte, "Groupe B,Z");
}

TEST_P(FiltreInviteBase, FailingValueQueryKeepsTheValuesAndResetsTheContext) {
  b->Invite(b->biGrp, "Groupe", opEgal, {"B"});
  b->Invite(b->biCode, "Code", opEgal, {"Dupont"});
  dlg.Initialiser(b->report);
  dlg.SelectionnerInvite(1);
  dlg.ActualiserValeur();
  ASSERT_EQ(dlg.Etat().clbValeur.Cochees(), (std::vector<std::string>{"Dupont"}));
  // The field now names a column the table lacks, so the value query fails in the database itself.
  b->code->SetNom("NO_SUCH_COLUMN");
  // The same failure is run with the connection flag off and on; only the second run expects the
  // help link in the message.
  for (const bool isUniverse : {false, true}) {
    b->f.connexion->IsUniverse = isUniverse;
    TfFiltreInvite::ClassSetLienAideUniverse("https://aide.example/requete");
    ui->dialogues.clear();
    dlg.ActualiserValeur();
    ASSERT_EQ(ui->dialogues.size(), 1u);
    EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_ImpOuvrirRequete));
    // An assertion that stops the test, because the next line reads through the optional.
    ASSERT_TRUE(ui->dialogues[0].detail);
    EXPECT_FALSE(ui->dialogues[0].detail->empty());
    EXPECT_EQ(ui->dialogues[0].lien, isUniverse ? "https://aide.example/requete" : "");
    // The failed query leaves the list empty, so "Dupont", ticked before, can no longer be a tick
    // and moves to the typed text instead of being lost.
    EXPECT_EQ(dlg.Etat().clbValeur.Count(), 0u);
    EXPECT_EQ(dlg.Etat().meValeur1, (std::vector<std::string>{"Dupont"}));
    EXPECT_FALSE(b->report->IsTenirComptePrecedent);
    EXPECT_EQ(b->report->zrFiltreParentEC, nullptr);
    EXPECT_EQ(b->report->IndexDsParent, -1);
    EXPECT_FALSE(dlg.Etat().pbRafraichirVisible);
  }
  // No link while the setting is empty.
  TfFiltreInvite::ClassSetLienAideUniverse("");
  ui->dialogues.clear();
  dlg.ActualiserValeur();
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_TRUE(ui->dialogues[0].lien.empty());
  b->code->SetNom("CODE");
  b->f.connexion->IsUniverse = false;
}

// Runs each TEST_P of the fixture once per database. The name becomes part of the test's name,
// where googletest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Bases, FiltreInviteBase,
                         ::testing::Values(Base{"SQLite", false}, Base{"FirebirdDemonstration", true}),
                         [](const ::testing::TestParamInfo<Base>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vantelo
