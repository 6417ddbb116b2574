/*
 * Checks the Data and Builder projects, their preferences and the splash model against settings
 * and project files on disk. Preferences are saved by one object and loaded by another, so a value
 * can pass between them through the registry alone. The Data tests write files below the project
 * folder, call the project and read the files back. The Builder tests install the cleanup and the
 * program arguments before ChargerTout, which consults both. Questions take their answers from the
 * fixture's ui object, which also records what was shown, so tests with several cases empty it
 * before each one.
 */
#include "project/ProjetEdition.h"

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/SettingsIni.h"
#include "core/TextEncoding.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"
#include "project/Accueil.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"

namespace vantelo {
namespace {

using testing::ProjetFixture;
using testing::ReadFileText;
using testing::WriteFileText;

// ---------------------------------------------------------------------------------------------
// Preferences

class PreferenceTest : public ProjetFixture {
 protected:
  // Gives direct access to the stored values, so a test can write forms that Sauver does not, such
  // as a text for a Boolean.
  static Registry CleData() { return Cle(CleRegistrePreferenceData()); }
  static Registry CleBuilder() { return Cle(CleRegistrePreferenceBuilder()); }
};

// Missing values are no error: Charger fills in a default for each. The Data and the Builder
// preferences have separate keys and so are checked separately.
TEST_F(PreferenceTest, DefaultsWhenNothingIsStored) {
  TzrPreferenceData data(nullptr);
  data.Charger();
  EXPECT_FALSE(data.IsAfficheInfobulleChamp);
  EXPECT_TRUE(data.IsSupprimerPoubelle);
  EXPECT_TRUE(data.IsConfirmerSuppression);
  EXPECT_TRUE(data.IsNomSQLConserved);
  EXPECT_TRUE(data.IsTenirCompteFiltrePrecedent);
  EXPECT_EQ(data.ModeAffichage, maNormal);
  EXPECT_EQ(data.SupprimerTableModele, stmDemander);
  TzrPreferenceBuilder builder(nullptr);
  builder.Charger();
  EXPECT_EQ(builder.ModeChargement, mcSeulModeleUtile);
  EXPECT_TRUE(builder.IsInviteRecupererParam && builder.IsSauvegarde && builder.IsAfficherReportAppartientPasProjet);
  EXPECT_FALSE(builder.IsDoubleClickSupprimer || builder.IsAfficherTousChampdansZoom);
}

TEST_F(PreferenceTest, BooleansStoredAsTextAndEnumerationsByName) {
  struct Cas {
    std::string nom;
    std::string texte;
    std::optional<bool> attendu;  // none: the read raises
  } data[] = {
      {"IsAfficheInfobulleChamp", "True", true},        {"IsAfficheInfobulleChamp", "false", false},
      {"IsAfficheInfobulleChamp", "-1", true},          {"IsAfficheInfobulleChamp", "0", false},
      {"IsAfficheInfobulleChamp", "oui", std::nullopt}, {"IsAfficheInfobulleChamp", "", std::nullopt},
  };
  // Number texts count as Booleans too, with -1 as true and 0 as false. A text that is no Boolean
  // raises, and so does an empty one, unlike a value that is missing.
  for (const Cas& c : data) {
    // Each case gets empty settings folders, so a value stored by the case before is not read.
    // They go away at the end of the pass, also when continue leaves it early.
    testing::ScopedSettingsFolders propres;
    CleData().WriteString(c.nom, c.texte);
    TzrPreferenceData preferences(nullptr);
    if (!c.attendu) {
      EXPECT_THROW(preferences.Charger(), ExceptionDetail) << c.texte;
      continue;
    }
    preferences.Charger();
    EXPECT_EQ(preferences.IsAfficheInfobulleChamp, *c.attendu) << c.texte;
  }
  // The Builder values that fall back to their default on a text that is no Boolean.
  for (const char* nom :
       {"IsTenirCompteFiltrePrecedent", "IsSauvegarde", "IsSauvegardeMessage", "AfficherTousChampDansZoom"}) {
    testing::ScopedSettingsFolders propres;
    // Some stored names differ from the members they fill: "IsSauvegardeMessage" belongs to
    // IsSauvegardeMessageAvertissement and "AfficherTousChampDansZoom" to
    // IsAfficherTousChampdansZoom. Renaming a member must not change the name under which users'
    // values are stored.
    CleBuilder().WriteString(nom, "peut-être");
    TzrPreferenceBuilder preferences(nullptr);
    EXPECT_NO_THROW(preferences.Charger()) << nom;
    // One of the four values is bad in each pass while the other three are missing; both cases end
    // in the same defaults.
    EXPECT_TRUE(preferences.IsTenirCompteFiltrePrecedent && preferences.IsSauvegarde &&
                preferences.IsSauvegardeMessageAvertissement);
    EXPECT_FALSE(preferences.IsAfficherTousChampdansZoom);
  }
  {
    testing::ScopedSettingsFolders propres;
    // The same text raises for this value, so the tolerance above belongs to those four names and
    // not to the Builder's Booleans in general.
    CleBuilder().WriteString("IsConfirmerSuppression", "peut-être");
    TzrPreferenceBuilder preferences(nullptr);
    EXPECT_THROW(preferences.Charger(), ExceptionDetail);
  }
  // Enumerations: by name; an unknown name or, for IsDeleteModelTable, any value of the wrong
  // kind gives the default.
  testing::ScopedSettingsFolders propres;
  CleData().WriteString("ModeAffichage", "maMultiRequete");
  // "IsDeleteModelTable" is the stored name of SupprimerTableModele. It expects an enumeration
  // name, so the number 1 is not taken as a yes and the default, to ask, stays.
  CleData().WriteInteger("IsDeleteModelTable", 1);
  CleBuilder().WriteString("ModeChargement", "mcInconnu");
  TzrPreferenceData data2(nullptr);
  data2.Charger();
  EXPECT_EQ(data2.ModeAffichage, maMultiRequete);
  EXPECT_EQ(data2.SupprimerTableModele, stmDemander);
  TzrPreferenceBuilder builder(nullptr);
  builder.Charger();
  EXPECT_EQ(builder.ModeChargement, mcSeulModeleUtile);
}

TEST_F(PreferenceTest, WrittenAsIntegersAndNamesInTheirOrder) {
  TzrPreferenceData data(nullptr);
  // Both members are set away from their defaults; otherwise the second object would pass the
  // checks below even if nothing had been saved.
  data.IsChampDestOuvert = true;
  data.SupprimerTableModele = stmGarder;
  data.Sauver();
  Registry lecture(HKEY_CURRENT_USER);
  ASSERT_TRUE(lecture.OpenKeyReadOnly(CleRegistrePreferenceData()));
  // Booleans are written as 1 or 0 even though Charger accepts texts as well.
  EXPECT_EQ(lecture.ReadInteger("IsChampDestOuvert"), 1);
  EXPECT_EQ(lecture.ReadInteger("IsSupprimerCorbeille"), 1);
  EXPECT_EQ(lecture.ReadInteger("IsAfficheInfobulleChamp"), 0);
  EXPECT_EQ(lecture.ReadString("IsDeleteModelTable"), "stmGarder");
  EXPECT_EQ(lecture.ReadString("ModeAffichage"), "maNormal");
  TzrPreferenceData relue(nullptr);
  relue.Charger();
  EXPECT_TRUE(relue.IsChampDestOuvert);
  EXPECT_EQ(relue.SupprimerTableModele, stmGarder);

  TzrPreferenceBuilder builder(nullptr);
  builder.ModeChargement = mcToutModele;
  builder.Sauver();
  // The hive file itself is read here, which proves that Sauver has reached the disk and that the
  // enumeration is stored as a text with its name.
  const std::string hive = ReadFileText(HiveFile(HKEY_CURRENT_USER));
  EXPECT_NE(hive.find("\"ModeChargement\"=text:\"mcToutModele\""), std::string::npos);
}

TEST_F(PreferenceTest, DropOfAModelTableAsksUnlessTold) {
  // A row holds the choice in memory, the user's answer, the result, and the choice afterwards.
  // The second part of an answer is the box "do not ask again".
  struct Cas {
    TSupprimerTableModele stocke;
    std::optional<MessageAnswer> reponse;
    bool resultat;
    TSupprimerTableModele apres;
  } cas[] = {
      {stmSupprimer, std::nullopt, true, stmSupprimer},
      {stmGarder, std::nullopt, false, stmGarder},
      {stmDemander, MessageAnswer{mrYes, false}, true, stmDemander},
      {stmDemander, MessageAnswer{mrNo, false}, false, stmDemander},
      {stmDemander, MessageAnswer{mrYes, true}, true, stmSupprimer},
      {stmDemander, MessageAnswer{mrNo, true}, false, stmGarder},
  };
  for (const Cas& c : cas) {
    testing::ScopedSettingsFolders propres;
    // Both queues are emptied, so an answer left unused by one row cannot answer the question of
    // the next.
    ui->dialogues.clear();
    ui->reponses.clear();
    if (c.reponse) ui->reponses.push_back(*c.reponse);
    TzrPreferenceData preferences(nullptr);
    preferences.SupprimerTableModele = c.stocke;
    // A plain Yes or No holds for this call alone. With the box ticked the answer becomes the
    // choice: No with the box gives false and turns stmDemander into stmGarder.
    EXPECT_EQ(preferences.IsSupprimerTableModele("Ventes\\Chiffre"), c.resultat);
    EXPECT_EQ(preferences.SupprimerTableModele, c.apres);
    // A choice already made must show no question, hence zero dialogues in rows without an answer.
    ASSERT_EQ(ui->dialogues.size(), c.reponse ? 1u : 0u);
    // Without a question the choice was set in memory and not saved by this test, so there is no
    // stored value to compare.
    if (!c.reponse) continue;
    EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_VVSupprTableAssocieeAuModele, "Ventes\\Chiffre"));
    EXPECT_EQ(ui->dialogues[0].caseTexte, Msg(strrs_NePlusDemander));
    TzrPreferenceData relue(nullptr);
    // The test does not call Sauver, so a choice found by this second object was saved by
    // IsSupprimerTableModele itself.
    relue.Charger();
    EXPECT_EQ(relue.SupprimerTableModele, c.apres);
  }
  // The next call after "No" with the box ticked answers without asking.
  TzrPreferenceData preferences(nullptr);
  preferences.SupprimerTableModele = stmGarder;
  ui->dialogues.clear();
  EXPECT_FALSE(preferences.IsSupprimerTableModele("x"));
  EXPECT_TRUE(ui->dialogues.empty());
}

// ---------------------------------------------------------------------------------------------
// Data project

class ProjetDataTest : public ProjetFixture {
 protected:
  // The base set-up has to come first, because the project folder is made with the fixture's help.
  void SetUp() override {
    ProjetFixture::SetUp();
    kernfold = KernfoldChargeable("Ventes");
    // The project has no owner, login or list, so these tests also show that it works alone.
    projet = std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Ventes", kernfold);
  }
  std::string kernfold;
  std::unique_ptr<TzrProjetData> projet;
};

TEST_F(ProjetDataTest, ImplementsWhatTheLowerLayersAskOfTheProject) {
  // The lower layers know the project through this interface alone; the casts below reach its
  // other interfaces from there and must end at the same object.
  IProjetServices* services = projet.get();
  EXPECT_EQ(services->CheminKernfold(), kernfold);
  EXPECT_EQ(dynamic_cast<IPreferenceDataModele*>(services), projet.get());
  EXPECT_EQ(dynamic_cast<IProjetPreferencesSuppression*>(services), projet.get());
  auto* avertissement = dynamic_cast<IProjetAvertissementVersion*>(services);
  ASSERT_NE(avertissement, nullptr);
  // Set through the interface and read through the class, to show that both work on one state.
  avertissement->SetIsAvertissementVersionModeleDejaFait(true);
  EXPECT_TRUE(projet->GetIsAvertissementVersionModeleDejaFait());
  // A connection finds its project through its owner chain.
  auto* connexion = new TzrConnexion(projet.get(), &projet->zrConnSourceList(), "Compta", "ODBC", "");
  projet->zrConnSourceList().Add(connexion);
  EXPECT_EQ(connexion->Projet(), services);
  // The connection derives its folder from the project found through its owner: the project path,
  // then "Modele/", then its own name.
  EXPECT_EQ(connexion->CheminRepertoire(), kernfold + "Modele/Compta/");

  // The project reads its preference object at each call, so a change in memory takes effect
  // without saving it.
  projet->zrPreferenceData().IsSupprimerPoubelle = false;
  projet->zrPreferenceData().IsConfirmerSuppression = false;
  EXPECT_FALSE(services->IsSupprimerDansCorbeille());
  EXPECT_FALSE(projet->IsConfirmerSuppression());
  projet->zrPreferenceData().SupprimerTableModele = stmSupprimer;
  EXPECT_TRUE(projet->IsSupprimerTableModele("x"));

  WriteFileText(kernfold + "Intake.ini", "[Parametre]\nIsUnicode=1\n");
  // The first call reads the ini and keeps the answer. The file has to be written before that
  // call, since later changes to it go unseen.
  EXPECT_TRUE(services->GetIsUnicodePropriete());
  WriteFileText(kernfold + "Intake.ini", "[Parametre]\nIsUnicode=0\n");
  EXPECT_TRUE(services->GetIsUnicodePropriete());  // cached
  EXPECT_EQ(services->zrUtilisateur(), nullptr);
  // AjouterAdmin returns the new user but does not make it the current one; that takes this
  // separate call.
  projet->SetzrUtilisateur(projet->AjouterAdmin());
  EXPECT_EQ(services->zrUtilisateur()->GetNomUtilisateur(), "Admin");
}

TEST_F(ProjetDataTest, IndexNamesOfEveryModel) {
  // Two connections with one model each are needed to show that the names are gathered across the
  // whole project.
  for (const char* nom : {"Compta", "Stock"}) {
    auto* connexion = new TzrConnexion(projet.get(), &projet->zrConnSourceList(), nom, "ODBC", "");
    projet->zrConnSourceList().Add(connexion);
    auto* modele = new TzrModele(connexion, &ModeleListDe(*connexion), std::string(nom) + "1");
    ModeleListDe(*connexion).Add(modele);
    modele->SetIsChargement(false);
    TzrChampBIList& champs = modele->zrChampBIList();
    // A is flagged and named, B is flagged without a name, and C has a name but no flag. A alone
    // belongs in the list of index names.
    const std::tuple<const char*, bool, const char*> definitions[] = {
        {"A", true, "IDX_A"}, {"B", true, ""}, {"C", false, "IDX_C"}};
    for (const auto& [champNom, index, nomIndex] : definitions) {
      auto* champ = new TzrChampBI(modele, &champs, std::string(nom) + champNom, ftzrNumerique, "1", 0, cBDD);
      champs.Add(champ);
      champ->SetIsIndex(index);
      // The connection's name is added to keep index names distinct, as in "IDX_A" + "Stock". B's
      // name has to stay empty, so nothing is added to it.
      champ->SetNomIndex(std::string(nomIndex).empty() ? "" : std::string(nomIndex) + nom);
    }
  }
  // Each model contributes its field A: B is left out for its empty name and C for its missing
  // flag.
  EXPECT_EQ(projet->GetIndexList(), StringList({"IDX_ACompta", "IDX_AStock"}));
  EXPECT_TRUE(projet->HasIndex("IDX_AStock"));
  EXPECT_FALSE(projet->HasIndex("IDX_CStock"));
  // Index names are compared with regard to case.
  EXPECT_FALSE(projet->HasIndex("idx_astock"));
  // An index-flagged field without index name has exactly the empty name.
  EXPECT_TRUE(projet->HasIndex(""));
}

TEST_F(ProjetDataTest, LoadingRunMarksNeverRaise) {
  projet->EcrireDebutETL();
  // The ini is opened anew after each step, so the check reads the file and not values held from
  // an earlier opening.
  SettingsIni debut(kernfold + "Intake.ini");
  EXPECT_FALSE(debut.ReadString("Execution", "DateETL", "").empty());
  EXPECT_FALSE(debut.ReadString("Execution", "DebutETL", "").empty());
  EXPECT_FALSE(debut.ValueExists("Execution", "FinETL"));
  projet->EcrireFinETL();
  EXPECT_TRUE(SettingsIni(kernfold + "Intake.ini").ValueExists("Execution", "FinETL"));
  projet->EcrireDebutETL();
  // A new start removes the end mark of the run before; if it stayed, a run still going would look
  // finished.
  EXPECT_FALSE(SettingsIni(kernfold + "Intake.ini").ValueExists("Execution", "FinETL"));
  // An ini that cannot be written: nothing raised.
  TzrProjetData ailleurs(nullptr, nullptr, nullptr, "x", "/proc/vantelo-absent");
  EXPECT_NO_THROW(ailleurs.EcrireDebutETL());
  EXPECT_NO_THROW(ailleurs.EcrireFinETL());
}

TEST_F(ProjetDataTest, FixedValueFilesAreRewrittenInTheProjectsEncoding) {
  // The bytes E7 and F1 are ç and ñ in the single-byte encoding. The literal is split because a
  // hex escape takes in every hex digit that follows, and the a of "ais" is one. The line ends are
  // mixed and the last line has none.
  WriteFileText(kernfold + "Fixer/Pays.fix",
                "Fran\xE7"
                "ais\r\nEspa\xF1ol\nfin");
  WriteFileText(kernfold + "Fixer/Autre.txt", "garde\xE9");
  // A folder whose name ends in .fix: it must be neither taken for a file nor entered.
  WriteFileText(kernfold + "Fixer/sous.fix/x.fix", "dossier");
  projet->SetIsUnicode(true);
  projet->ReEnregistrerSupportUnicode();
  // The file now starts with the UTF-8 byte order mark, ç has become the two bytes C3 A7, and each
  // line ends in CR LF, including the last.
  EXPECT_EQ(ReadFileText(kernfold + "Fixer/Pays.fix"),
            "\xEF\xBB\xBF"
            "Fran\xC3\xA7"
            "ais\r\nEspa\xC3\xB1ol\r\nfin\r\n");
  // Another extension leaves a file as it was, with its single byte E9.
  EXPECT_EQ(ReadFileText(kernfold + "Fixer/Autre.txt"), "garde\xE9");
  EXPECT_EQ(ReadFileText(kernfold + "Fixer/sous.fix/x.fix"), "dossier");
  projet->SetIsUnicode(false);
  projet->ReEnregistrerSupportUnicode();
  // Back in the single-byte encoding the mark is gone and the letters are one byte again, but the
  // line ends stay in their new form.
  EXPECT_EQ(ReadFileText(kernfold + "Fixer/Pays.fix"),
            "Fran\xE7"
            "ais\r\nEspa\xF1ol\r\nfin\r\n");
}

TEST_F(ProjetDataTest, NewNameChecks) {
  // The checks look for the given path on disk, so one connection folder and one model file have
  // to exist before they run.
  std::filesystem::create_directories(kernfold + "Modele/Compta");
  WriteFileText(kernfold + "Modele/Compta/Existant.mdl", "x");
  // quoi selects the method to call. A message of "*" asks for a dialogue without fixing its text,
  // as for names with characters that are not allowed. Blanks alone count as an empty name.
  struct Cas {
    std::string quoi;
    std::string nom;
    std::string chemin;
    bool resultat;
    std::string message;  // the information shown, empty for none
  } cas[] = {
      {"modele", "  ", "", false, Msg(strrs_NomPasVide)},
      {"modele", "a/b", "", false, "*"},
      {"modele", "Existant", kernfold + "Modele/Compta/Existant.mdl", false, Msg(strrs_ModExistChanger)},
      {"modele", "Nouveau", kernfold + "Modele/Compta/Nouveau.mdl", true, ""},
      {"dossier", "", "", false, Msg(strrs_NomPasVide)},
      {"dossier", "Compta", kernfold + "Modele/Compta", false, Msg(strrs_DossierExistChanger)},
      {"dossier", "Neuf", kernfold + "Modele/Neuf", true, ""},
      {"connexion", "", "", false, Msg(strrs_DevezSpecifNom)},
      {"connexion", "Compta", kernfold + "Modele/Compta", false, Msg(strrs_ConnexionExisteChanger)},
      {"connexion", "a:b", kernfold + "Modele/a:b", false, "*"},
      {"connexion", "../x", kernfold + "Modele/../x", false, "*"},
      {"connexion", "Neuve", kernfold + "Modele/Neuve", true, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi + " " + c.nom);
    ui->dialogues.clear();
    ui->informations.clear();
    // Stays false if no method matches quoi, so a mistyped kind fails the rows that expect true.
    bool resultat = false;
    if (c.quoi == "modele") resultat = projet->IsNouveauNomModeleAutorise(c.nom, c.chemin);
    if (c.quoi == "dossier") resultat = projet->IsNouveauNomDossierAutorise(c.nom, c.chemin);
    if (c.quoi == "connexion") resultat = projet->IsNouveauNomConnexionAutorise(c.nom, c.chemin);
    EXPECT_EQ(resultat, c.resultat);
    if (c.message.empty()) {
      EXPECT_TRUE(ui->dialogues.empty());
    } else {
      // A refusal shows exactly one message: the first check that fails ends the method.
      ASSERT_EQ(ui->dialogues.size(), 1u);
      if (c.message != "*") {
        EXPECT_EQ(ui->dialogues[0].message, c.message);
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Builder project and its cleanup

class Nettoyage : public INettoyageModeleInutile {
 public:
  // Notes its arguments and the state of the project before it may raise, so the record is
  // complete even for a cleanup that fails.
  void SupprimerModeleInutile(TzrProjetBuilder& aProjet, TzrUtilisateur* aUtilisateur) override {
    ++appels;
    utilisateur = aUtilisateur;
    connexionsAuNettoyage = aProjet.zrConnSourceList().Count();
    if (echoue) throw ExceptionDetail("nettoyage impossible");
  }
  int appels = 0;
  bool echoue = false;
  TzrUtilisateur* utilisateur = nullptr;
  // Starts at a number the project does not reach, so the 0 expected later can come from a real
  // call alone.
  std::size_t connexionsAuNettoyage = 99;
};

// The cleanup needs a program argument, the mode mcSeulModeleUtile and a product other than the
// messenger ones and pPage. Some arguments rule it out, whatever their case: those that start with
// "/Port:" or "/ProcessId:", and the words builder, replace, slide and presentation. These are
// compared exactly: "/Port" without its colon and "Presentations" still allow the cleanup.
TEST(ProjetBuilderNettoyage, Conditions) {
  struct Cas {
    TProduitType produit;
    std::string argument;
    TModeChargement mode;
    bool nettoyage;
  } cas[] = {
      {pBuilder, "Classeur.xlsx", mcSeulModeleUtile, true},
      {pViewer, "c:/x.xlsx", mcSeulModeleUtile, true},
      {pBuilder, "", mcSeulModeleUtile, false},
      {pBuilder, "Classeur.xlsx", mcToutModele, false},
      {pBuilder, "/Port:8080", mcSeulModeleUtile, false},
      {pBuilder, "/port:1", mcSeulModeleUtile, false},
      {pBuilder, "/PROCESSID:12", mcSeulModeleUtile, false},
      {pBuilder, "/Port", mcSeulModeleUtile, true},
      {pBuilder, "builder", mcSeulModeleUtile, false},
      {pBuilder, "REPLACE", mcSeulModeleUtile, false},
      {pBuilder, "Slide", mcSeulModeleUtile, false},
      {pBuilder, "presentation", mcSeulModeleUtile, false},
      {pBuilder, "Presentations", mcSeulModeleUtile, true},
      {pMessenger, "Classeur.xlsx", mcSeulModeleUtile, false},
      {pMessengerRun, "Classeur.xlsx", mcSeulModeleUtile, false},
      {pMessengerRunWin, "Classeur.xlsx", mcSeulModeleUtile, false},
      {pPage, "Classeur.xlsx", mcSeulModeleUtile, false},
      {pData, "Classeur.xlsx", mcSeulModeleUtile, true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TzrProjetBuilder::ClassIsNettoyage(c.produit, c.argument, c.mode), c.nettoyage)
        << c.produit << " " << c.argument << " " << c.mode;
}

class ProjetBuilderTest : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    // The product is set before the project is made, and it is one for which the cleanup is
    // allowed.
    SetProduitType(pBuilder);
    projet = std::make_unique<TzrProjetBuilder>(nullptr, nullptr, nullptr, "Ventes", KernfoldChargeable("Ventes"));
    // This folder is the one connection that a load finds, hence the count of 1 in the tests
    // below.
    std::filesystem::create_directories(projet->CheminModele() + "Compta");
  }
  void TearDown() override {
    // The installed cleanup is a local object of the test and is gone by now. Taking the pointer
    // out keeps a later load from calling through it.
    SetNettoyageModeleInutile(nullptr);
    ProjetFixture::TearDown();
  }
  std::unique_ptr<TzrProjetBuilder> projet;
};

TEST_F(ProjetBuilderTest, CleanupRunsFirstAndItsFailureComesAfterTheCommonLoad) {
  Nettoyage nettoyage;
  SetNettoyageModeleInutile(&nettoyage);
  // An argument that allows the cleanup; without one it would be skipped.
  SetParametresProgramme({"Classeur.xlsx"});
  projet->SetzrUtilisateur(projet->AjouterAdmin());
  TzrUtilisateur* admin = projet->GetzrUtilisateur();
  projet->ChargerTout(nullptr, false, false, "", false, {}, false);
  EXPECT_EQ(nettoyage.appels, 1);
  EXPECT_EQ(nettoyage.utilisateur, admin);
  // No connection was loaded yet when the cleanup ran, so it works on the stored models before the
  // load reads them.
  EXPECT_EQ(nettoyage.connexionsAuNettoyage, 0u);
  EXPECT_EQ(projet->zrConnSourceList().Count(), 1u);

  // Emptying the project brings the count back to 0, so the 1 checked after the failing load comes
  // from that load.
  projet->Vider();
  nettoyage.echoue = true;
  // The error is held back until the common load has finished and then raised: the connection is
  // there in spite of it.
  EXPECT_THROW(projet->ChargerTout(nullptr, false, false, "", false, {}, false), ExceptionDetail);
  EXPECT_EQ(projet->zrConnSourceList().Count(), 1u);
  // The loading mark is taken off even when ChargerTout ends with an exception.
  EXPECT_FALSE(projet->GetIsEnChargement());

  projet->Vider();
  // When the whole set of models is loaded there is nothing to sort out, so the count stays at 2.
  // The cleanup is still set to fail, so a run would also raise here.
  projet->zrPreferenceBuilder().ModeChargement = mcToutModele;
  projet->ChargerTout(nullptr, false, false, "", false, {}, false);
  EXPECT_EQ(nettoyage.appels, 2);
}

TEST_F(ProjetBuilderTest, WithoutAnInstalledCleanupEveryModelLoads) {
  // The argument and the default mode call for a cleanup, but none is installed; the load then
  // goes on without it.
  SetParametresProgramme({"Classeur.xlsx"});
  EXPECT_NO_THROW(projet->ChargerTout(nullptr, false, false, "", false, {}, false));
  EXPECT_EQ(projet->zrConnSourceList().Count(), 1u);
  EXPECT_FALSE(projet->IsSupprimerDansCorbeille());
  EXPECT_FALSE(projet->IsProjetWeb());
  EXPECT_EQ(projet->GetNomReporting(nullptr), "");
  // The automation layer's report is freed with the project.
  projet->SetzrReportSDK(new TzrComponent(nullptr));
}

// ---------------------------------------------------------------------------------------------
// Splash model

TEST(Accueil, LogoProgressAndCaption) {
  // Several products share a logo, and the server and the console have none, shown by an empty
  // name.
  const std::pair<TProduitType, const char*> logos[] = {
      {pData, "logoData"},
      {pIntake, "logoIntake"},
      {pIntakeWin, "logoIntake"},
      {pBuilder, "logoBuilder"},
      {pViewer, "logoViewer"},
      {pMessenger, "logoMessenger"},
      {pMessengerRun, "logoMessenger"},
      {pMessengerRunWin, "logoMessenger"},
      {pPage, "logoPage"},
      {pServer, ""},
      {pConsole, ""},
  };
  for (const auto& [produit, logo] : logos) EXPECT_EQ(TfAccueil::NomLogo(produit), logo);

  // There is no fixture in this test to do it, so the language module is made here, before a
  // language can be chosen in it.
  CreerModuleLangue();
  ActiverLangue(kLangueAnglais);
  TzrProjetData projet(nullptr, nullptr, nullptr, "Ventes", "/p/v");
  TfAccueil accueil;
  int changements = 0;
  accueil.OnChange = [&] { ++changements; };
  // The counter comes with its own leading space, since it is joined straight to the project name:
  // "Ventes" + " 1/2". The position is 3 of 4 in percent, 75.
  accueil.LoadingModele(3, 4, &projet, " 1/2", "Compta", "Bilan");
  EXPECT_TRUE(accueil.IsBarreVisible());
  EXPECT_TRUE(accueil.IsProgressionTache());
  EXPECT_EQ(accueil.Label(), "Ventes 1/2 : Model (3/4) : Compta - Bilan");
  EXPECT_EQ(accueil.Position(), 75);
  // An empty project name also drops the " : " after it, so the label starts with the model count.
  projet.SetNom("");
  accueil.LoadingModele(1, 3, &projet, "", "Compta", "Bilan");
  EXPECT_EQ(accueil.Label(), "Model (1/3) : Compta - Bilan");
  // One third is 33.3 percent and the position is a whole number.
  EXPECT_EQ(accueil.Position(), 33);
  // With a total of 0 there is no share to compute: the bar is hidden, the label emptied and the
  // position put at 100, with no division by zero.
  accueil.LoadingModele(0, 0, &projet, "", "", "");
  EXPECT_FALSE(accueil.IsBarreVisible());
  EXPECT_EQ(accueil.Label(), "");
  EXPECT_EQ(accueil.Position(), 100);
  // A negative total is treated like 0; the plain formula would give -200 here.
  accueil.LoadingModele(2, -1, &projet, "", "Compta", "");
  EXPECT_EQ(accueil.Position(), 100);
  accueil.ChangerLabel("x");
  // Five calls were made, four to LoadingModele and one to ChangerLabel, so at least one
  // notification per call is expected.
  EXPECT_GT(changements, 4);
  // The language belongs to the process and not to this test, so French is put back for tests that
  // expect the default texts.
  ActiverLangue(kLangueFrancais);
}

}  // namespace
}  // namespace vantelo
