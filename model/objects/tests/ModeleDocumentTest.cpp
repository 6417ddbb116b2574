// The model document: a golden saved document, documents of older versions, unreadable settings,
// the version warning, corrupt documents, received streams and failed saves.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "connectivity/tests/support/TestProjet.h"
#include "core/Codec.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/TextEncoding.h"
#include "core/Messages.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/filter/Filtre.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/file/ModeleFichier.h"
#include "model/objects/ModeleProjet.h"
#include "model/objects/Table.h"

namespace vantelo {
namespace {

namespace fs = std::filesystem;
using testing::ScopedProduit;
using testing::ScopedScriptedUI;
using testing::TestProjet;
using testing::TestUtilisateur;

// VANTELO_SOURCE_DIR comes from the build, so the data files are read from the source tree itself
// and not from a copy. A run that updates the golden file therefore changes the one under source
// control.
const fs::path kDonnees = fs::path(VANTELO_SOURCE_DIR) / "model" / "objects" / "tests" / "data";

// Binary mode keeps CR LF pairs and every other byte as written, which the byte-for-byte
// comparisons need. A file that cannot be opened gives an empty string and no error, so a missing
// golden file shows up as a failed comparison.
std::string Lire(const fs::path& aChemin) {
  std::ifstream flux(aChemin, std::ios::binary);
  std::ostringstream texte;
  texte << flux.rdbuf();
  return texte.str();
}

// Creates the missing parent folders first, so a test can write into a project folder before any
// save has made it. An existing file is overwritten.
void Ecrire(const fs::path& aChemin, const std::string& aTexte) {
  fs::create_directories(aChemin.parent_path());
  // The temporary stream is destroyed at the end of this statement, so the file is flushed and
  // closed before a caller loads it.
  std::ofstream(aChemin, std::ios::binary) << aTexte;
}

// A project that remembers the version warning, as the project class does.
class ProjetAvertissement : public TestProjet, public IProjetAvertissementVersion {
 public:
  bool GetIsAvertissementVersionModeleDejaFait() const override { return DejaFait; }
  void SetIsAvertissementVersionModeleDejaFait(bool aValeur) override { DejaFait = aValeur; }
  // Public so that a test can reset it between cases and check whether a load has set it.
  bool DejaFait = false;
};

// Installs machine format settings for the life of the object. Tests that compare saved bytes or
// typed dates need one, because dates and decimals otherwise follow the settings left in force.
class ScopedFormatMachine {
 public:
  // SetFormatMachine returns the settings it replaces. Holding them as a shared pointer keeps them
  // alive until the destructor puts them back.
  explicit ScopedFormatMachine(const FormatSettings& aFormat) : FAncien(SetFormatMachine(aFormat)) {}
  ~ScopedFormatMachine() { SetFormatMachine(*FAncien); }

 private:
  std::shared_ptr<const FormatSettings> FAncien;
};

class ScopedModeSDK {
 public:
  // The old mode is read in the initialiser list, which runs before the body. Setting the new mode
  // first would save the new value and restore nothing.
  explicit ScopedModeSDK(bool aValeur) : FAncien(IsModeSDK()) { SetIsModeSDK(aValeur); }
  ~ScopedModeSDK() { SetIsModeSDK(FAncien); }

 private:
  bool FAncien;
};

// A document of the current version holding the given elements under its root, after readable
// values of every guarded setting that they do not give.
std::string Document(const std::string& aElements, const std::string& aVersion = TexteVersion()) {
  // An absent element reads as an empty text, which is unreadable for a guarded setting: it would
  // report an error and mark the model modified. Supplying these values lets a test expect
  // messages about its own element and nothing else.
  const std::pair<const char*, const char*> defauts[] = {
      {"DateDernierETL", "0"},    {"TimeOut", "1"},       {"FrequenceMAJ", "fAucune"}, {"DateMAJ", "0"},
      {"IsDistinct", "0"},        {"IsChargement", "-1"}, {"ModeInsertion", "iCumul"}, {"Zoom", "8"},
      {"DestinationType", "iDW"}, {"PosHorzScroll", "0"}, {"PosVertScroll", "0"},
  };
  std::string elements;
  for (const auto& [nom, valeur] : defauts) {
    // The name is searched with its closing ">" or "/>", so a longer name does not count:
    // "<DateDernierETLOK>" does not hide the default of "DateDernierETL". A tag written with
    // attributes, or with a space before "/>", is not recognised and the default would be added
    // beside it.
    const std::string ouvrant = std::string("<") + nom;
    if (aElements.find(ouvrant + ">") == std::string::npos && aElements.find(ouvrant + "/>") == std::string::npos)
      elements += ouvrant + ">" + valeur + "</" + nom + ">";
  }
  // The defaults come before the given elements, and both are inserted as raw XML. Callers must
  // escape special characters themselves, and may pass broken values on purpose.
  return "<?xml version=\"1.0\"?>\n<TzrModele Version=\"" + aVersion + "\">" + elements + aElements + "</TzrModele>\n";
}

class ModeleDocument : public ::testing::Test {
 protected:
  // The current user is set before anything is created. A first save under this user leaves
  // "Marie" as owner, which the failed-save test relies on.
  void SetUp() override {
    projet.Utilisateur = &marie;
    connexion = projet.Ajouter("Ventes");
    modele = Ajouter("Suivi");
  }

  TzrModele* Ajouter(const std::string& aNom, bool aIsLight = false) {
    // The constructor receives the list but does not put the model in it, hence the separate Add.
    // Names need not be unique here: several tests add "Relu" or "Temp" repeatedly.
    auto* m = new TzrModele(connexion, &connexion->zrModeleList(), aNom, aIsLight);
    connexion->zrModeleList().Add(m);
    return m;
  }
  TzrTable* Table(const std::string& aNom, const std::string& aAlias) {
    auto* table = new TzrTable(modele, modele->zrTableList(), aNom);
    table->SetAlias(aAlias);
    modele->zrTableList()->Add(table);
    return table;
  }
  static TzrChamp* Colonne(TzrTable* aTable, const std::string& aNom, TChampType aType = ftzrTexte) {
    // Text columns get a size of 20 and other types 0. The hand-written CLIENTS table further down
    // uses the same 20.
    auto* champ = new TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, aType == ftzrTexte ? 20 : 0);
    aTable->zrChampList().Add(champ);
    return champ;
  }
  TzrChampBI* ChampSur(TzrChamp* aSource) {
    // The field is tied to its source column by pointer. The golden test checks the link from both
    // ends after a reload: the field knows its column, and the column lists the field.
    auto* champ = new TzrChampBI(modele, &modele->zrChampBIList(), aSource, nullptr);
    modele->zrChampBIList().Add(champ);
    return champ;
  }
  // Loads the text as the document of a new model named "Relu".
  TzrModele* Charger(const std::string& aTexte, const TGererErreurChargement& aGerer = {}) {
    // The path is the same for each call, so a second call in one test overwrites the file of the
    // first. Models loaded earlier stay in the connection with their content in memory.
    const fs::path chemin = projet.DossierModele("Ventes") / "Relu.mdl";
    Ecrire(chemin, aTexte);
    TzrModele* relu = Ajouter("Relu");
    // The second argument is false, so this helper does not ask for the version warning. Tests of
    // that warning call the model's Charger directly.
    relu->Charger(LoadingInfoForFile(chemin.string()), false, aGerer);
    return relu;
  }

  // A model using every element of the document.
  void Remplir() {
    // Objects are built in order of dependency: tables, columns, the join between columns, fields
    // on columns, then filters on fields. The golden file and the index-based checks of the reload
    // depend on this order, for example ID as field 0 and JOUR as field 1.
    TzrTable* clients = Table("CLIENTS", "C");
    TzrTable* commandes = Table("COMMANDES", "O");
    TzrChamp* id = Colonne(clients, "ID", ftzrNumerique);
    Colonne(clients, "NOM");
    TzrChamp* client = Colonne(commandes, "CLIENT_ID", ftzrNumerique);
    TzrChamp* jour = Colonne(commandes, "JOUR", ftzrDate);
    auto* jointure = new TzrJointure(modele, id, client, nullptr, nullptr, tjGauche, oEgal, 0);
    // Unlike tables and fields, a join is not given its list by the constructor, so it is set by
    // hand before the join is added.
    jointure->SetList(modele->zrJointureList());
    modele->zrJointureList()->Add(jointure);
    TzrChampBI* champId = ChampSur(id);
    TzrChampBI* champJour = ChampSur(jour);
    // The WHERE tree becomes root, OR group, then the conditions "7" and "9" inside the group.
    // Walked with its root, that makes the four nodes the reload test counts.
    auto* ou = new TzrFiltreGroupe(modele, modele->zrFiltreWhere(), "Groupe1");
    ou->SetOperateurLogique(opOu);
    modele->zrFiltreWhere()->AjouterEnfant(ou);
    for (const char* valeur : {"7", "9"}) {
      auto* filtre = new TzrFiltre(modele);
      filtre->SetzrChamp(champId);
      filtre->Valeur1().Add(valeur);
      ou->AjouterEnfant(filtre);
    }
    // The aggregated condition goes under the HAVING root, apart from the WHERE tree, so a load
    // that mixed the two containers would change both node counts.
    auto* somme = new TzrFiltre(modele);
    somme->SetzrChamp(champId);
    somme->SetAgregation(aSomme);
    somme->SetOperateur(opSuperieur);
    somme->Valeur1().Add("100");
    modele->zrFiltreHaving()->AjouterEnfant(somme);

    modele->SetDescription("Suivi des commandes « export »");
    // 2.5 / 1440 is 0.0017361111..., which has no finite decimal form. The reload is therefore
    // compared within 1e-12, while values such as 45000.25 are exact in binary and compared as
    // equal.
    modele->SetTimeOut(2.5 / 1440);
    modele->SetIsGererTimeOut(false);
    modele->SetFrequenceMAJ(fQuotidienne);
    modele->SetDateMAJ(45000.25);
    // XML parsers normally turn a raw CR LF into a single LF, so this text checks that the writer
    // protects its line ends as well as the tab.
    modele->SetTexteSQL("SELECT *\r\n\tFROM CLIENTS");
    modele->SetIsTexteSQLAuto(false);
    modele->SetIsDistinct(true);
    modele->SetModeInsertion(iSupprLigneInsert);
    modele->SetZoom(10);
    modele->SetDestinationType(iCSV);
    modele->SetCheminDestination("/srv/export/suivi.csv");
    modele->SetIsCSVAvecLibelle(true);
    modele->SetIsCompterLigne(true);
    modele->SetIsFermerConnexion(true);
    modele->SetIsConserverIndex(true);
    modele->SetNombreMultiligne(50);
    modele->SetzrChampDeleteInsert(champJour);
    modele->SetOperateurDeleteInsert(opComprisEntre);
    // One date and one value that is not a date, so that both the conversion of dates and the
    // passing through of other text are covered. The angle brackets also need escaping in the XML.
    modele->SetValeurDeleteInsertCommaText("01/02/2024,<all>");
    modele->SetValeurDeleteInsert2("31/12/2024");
    modele->SetIsTexteAutomatiqueDeleteInsert(false);
    modele->SetTexteDeleteInsert("JOUR > {ETLDate}");
    modele->SetChampInsertUpdate(champJour);
    modele->SetIsDisponible(true);
    modele->zrTraductionList().Add("EN=Follow-up");
    // This is a pending owner. It replaces Proprietaire only when a save succeeds.
    modele->SetProprietaireModifie("Tous");
    // The two load dates differ by a quarter of a unit, so a reload that swapped them, or filled
    // one from the other, would be noticed.
    modele->SetDateDernierETL(45001.5);
    modele->SetDateDernierETLOK(45001.25);
  }

  TestUtilisateur marie{"Marie"};
  TestUtilisateur administrateur{"Admin", true};
  ProjetAvertissement projet;
  TzrConnexion* connexion = nullptr;
  TzrModele* modele = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Saving and loading

TEST_F(ModeleDocument, SavedDocumentMatchesTheGoldenFile) {
  ScopedProduit data(pData);
  // Fixes the date and decimal formats, since the text of the document would otherwise depend on
  // the settings of the machine running the test.
  ScopedFormatMachine format(FormatFixe());
  Remplir();
  ASSERT_TRUE(modele->SauverDocument());
  EXPECT_FALSE(modele->IsModified());
  // The save has turned the pending owner into the actual one.
  EXPECT_EQ(modele->Proprietaire(), "Tous");

  const fs::path golden = kDonnees / "modele_complet.mdl";
  const std::string ecrit = Lire(modele->CheminModele());
  // Setting the variable to any value, even an empty one, rewrites the golden file before the
  // comparison. Such a run therefore compares the output with itself, and the change to the file
  // has to be checked by eye.
  if (std::getenv("VANTELO_UPDATE_GOLDEN")) Ecrire(golden, ecrit);
  EXPECT_EQ(ecrit, Lire(golden));
}

TEST_F(ModeleDocument, GoldenDocumentLoadsEverySettingBack) {
  ScopedProduit data(pData);
  ScopedFormatMachine format(FormatFixe());
  TzrModele* relu = Charger(Lire(kDonnees / "modele_complet.mdl"));

  // The document was saved from a model named "Suivi", yet the loaded model keeps the name it was
  // created with.
  EXPECT_EQ(relu->GetNom(), "Relu");
  // Loading a complete document needs no default and no conversion, so nothing is left to save.
  EXPECT_FALSE(relu->IsModified());
  EXPECT_TRUE(relu->IsCharged());
  EXPECT_EQ(relu->Description(), "Suivi des commandes « export »");
  EXPECT_NEAR(relu->TimeOut(), 2.5 / 1440, 1e-12);
  EXPECT_FALSE(relu->IsGererTimeOut());
  EXPECT_EQ(relu->FrequenceMAJ(), fQuotidienne);
  EXPECT_DOUBLE_EQ(relu->DateMAJ(), 45000.25);
  EXPECT_DOUBLE_EQ(relu->DateDernierETL(), 45001.5);
  EXPECT_DOUBLE_EQ(relu->DateDernierETLOK(), 45001.25);
  EXPECT_EQ(relu->TexteSQL(), "SELECT *\r\n\tFROM CLIENTS");
  EXPECT_FALSE(relu->IsTexteSQLAuto());
  EXPECT_TRUE(relu->IsDistinct());
  EXPECT_EQ(relu->ModeInsertion(), iSupprLigneInsert);
  EXPECT_EQ(relu->Zoom(), 10);
  EXPECT_EQ(relu->DestinationType(), iCSV);
  EXPECT_EQ(relu->CheminDestination(), "/srv/export/suivi.csv");
  EXPECT_TRUE(relu->IsCSVAvecLibelle());
  EXPECT_TRUE(relu->IsCompterLigne());
  EXPECT_TRUE(relu->IsFermerConnexion());
  EXPECT_TRUE(relu->IsConserverIndex());
  EXPECT_EQ(relu->NombreMultiligneStocke(), 50);
  EXPECT_TRUE(relu->IsDisponible());
  EXPECT_EQ(relu->Proprietaire(), "Tous");
  EXPECT_EQ(relu->ProprietaireModifie(), "Tous");
  EXPECT_EQ(relu->zrTraductionList().Values("EN"), "Follow-up");

  ASSERT_EQ(relu->zrTableList()->Count(), 2u);
  // "O" is the alias of COMMANDES, whose columns are CLIENT_ID and JOUR.
  EXPECT_EQ(relu->zrTableList()->GetByAlias("O")->zrChampList().Count(), 2u);
  ASSERT_EQ(relu->zrJointureList()->Count(), 1u);
  EXPECT_EQ(relu->zrJointureList()->GetItem(0)->TypeJointure(), tjGauche);
  ASSERT_EQ(relu->zrChampBIList().Count(), 2u);
  TzrChampBI* jour = relu->zrChampBIList().GetItem(1);
  ASSERT_NE(jour->zrChampSource(), nullptr);
  EXPECT_TRUE(jour->zrChampSource()->zrChampDestList()->Contient(jour));

  std::vector<TzrFiltreGeneral*> where;
  // With true as last argument the list starts at the root and follows the tree downwards: 0 root,
  // 1 OR group, 2 condition "7", 3 condition "9".
  relu->zrFiltreWhere()->GetzrFiltreRecursifList(where, false, true);
  ASSERT_EQ(where.size(), 4u);  // the root, the OR group and its two conditions
  EXPECT_EQ(static_cast<TzrFiltreGroupe*>(where[1])->OperateurLogique(), opOu);
  // Compares pointers, not names: the condition must refer to the field object of this very model.
  EXPECT_EQ(static_cast<TzrFiltre*>(where[3])->zrChamp(), relu->zrChampBIList().GetItem(0));
  EXPECT_EQ(static_cast<TzrFiltre*>(where[3])->Valeur1().CommaText(), "9");
  std::vector<TzrFiltreGeneral*> having;
  // With false as last argument the root is left out, so the single entry is the condition on the
  // sum.
  relu->zrFiltreHaving()->GetzrFiltreRecursifList(having, false, false);
  ASSERT_EQ(having.size(), 1u);
  EXPECT_EQ(static_cast<TzrFiltre*>(having[0])->Agregation(), aSomme);

  // The delete field and the insert-or-update field must both resolve to the same JOUR object
  // found in the field list above, not to separate copies.
  EXPECT_EQ(relu->zrChampDeleteInsert(), jour);
  EXPECT_EQ(relu->OperateurDeleteInsert(), opComprisEntre);
  EXPECT_EQ(relu->ValeurDeleteInsertCommaText(), "01/02/2024,<all>");
  EXPECT_EQ(relu->ValeurDeleteInsert2(), "31/12/2024");
  EXPECT_FALSE(relu->IsTexteAutomatiqueDeleteInsert());
  EXPECT_EQ(relu->TexteDeleteInsert(), "JOUR > {ETLDate}");
  EXPECT_EQ(relu->ChampInsertUpdate(), jour);

  // Saved again, the document is the same but for the model's own name.
  ASSERT_TRUE(relu->SauverDocument());
  // Saving what was loaded must give the same bytes. This catches a setting that is read but lost,
  // reordered or formatted differently on the way out, even if no check above names it.
  EXPECT_EQ(Lire(relu->CheminModele()), Lire(kDonnees / "modele_complet.mdl"));
}

TEST_F(ModeleDocument, DatesOfDeleteValuesFollowTheMachineFormat) {
  // The golden file was written on a machine with day/month/year dates; the stored serial numbers
  // give the values back in this machine's format.
  ScopedProduit data(pData);
  // Only the date format is changed; the other settings keep the defaults of FormatSettings.
  FormatSettings americain;
  americain.ShortDateFormat = "mm/dd/yyyy";
  ScopedFormatMachine format(americain);
  TzrModele* relu = Charger(Lire(kDonnees / "modele_complet.mdl"));
  // The value saved as 01/02/2024 was 1 February, so here it reads 02/01/2024. Had the text itself
  // been kept, it would now mean 2 January. "<all>" is no date and comes back unchanged.
  EXPECT_EQ(relu->ValeurDeleteInsertCommaText(), "02/01/2024,<all>");
  // 31/12/2024 is not even a valid date in month/day order, so it can only come back right through
  // the serial number.
  EXPECT_EQ(relu->ValeurDeleteInsert2(), "12/31/2024");
  EXPECT_NEAR(relu->TimeOut(), 2.5 / 1440, 1e-12);
}

TEST_F(ModeleDocument, OlderElementNamesLoad) {
  ScopedProduit data(pData);
  // Captures dialogues in place of showing them, so that the last check can establish that the old
  // document loaded without bothering the user.
  ScopedScriptedUI ui;
  // The document names no owner: the model goes to "Admin", whom only administrators may change.
  projet.Utilisateur = &administrateur;
  TzrModele* relu = Charger(Lire(kDonnees / "modele_ancien.mdl"));

  ASSERT_EQ(relu->zrTableList()->Count(), 2u);
  ASSERT_EQ(relu->zrJointureList()->Count(), 1u);
  // No "IsTexteSQLAutomatique": hand-written because a text is there.
  EXPECT_FALSE(relu->IsTexteSQLAuto());
  EXPECT_EQ(relu->TexteSQL(), "SELECT 1\r\nFROM T");
  // No "DateDernierETLOK": the successful load is the last load.
  EXPECT_DOUBLE_EQ(relu->DateDernierETLOK(), 44000.5);
  EXPECT_DOUBLE_EQ(relu->DateDernierETL(), 44000.5);
  // The insert-or-update key by its field's name.
  ASSERT_NE(relu->ChampInsertUpdate(), nullptr);
  EXPECT_EQ(relu->ChampInsertUpdate()->GetNom(), "Nom client");
  // The untranslated name kept under "None" moves to "Aucune".
  EXPECT_EQ(relu->zrTraductionList().Values("Aucune"), "Suivi");
  EXPECT_EQ(relu->zrTraductionList().IndexOfName("None"), -1);
  // A load that converts old content leaves the model modified, in contrast with the golden
  // document, which loads unmodified.
  EXPECT_TRUE(relu->IsModified());
  EXPECT_DOUBLE_EQ(relu->DateDernierETL(), 44000.5);
  EXPECT_EQ(relu->Proprietaire(), "Admin");
  EXPECT_TRUE(ui->dialogues.empty());
}

TEST_F(ModeleDocument, AutomaticSqlFollowsTheTextWhenTheFlagIsAbsent) {
  // Document() adds no value for "IsTexteSQLAutomatique", so the choice rests on the text alone:
  // an empty one means automatic, any other means hand-written.
  EXPECT_TRUE(Charger(Document("<TexteSQL/>"))->IsTexteSQLAuto());
  EXPECT_FALSE(Charger(Document("<TexteSQL>SELECT 1</TexteSQL>"))->IsTexteSQLAuto());
}

TEST_F(ModeleDocument, RealsReadWithEitherDecimalSeparator) {
  struct Cas {
    const char* separateurMachine;
    const char* texte;
  };
  // Crosses both machine separators with both written ones. Two of the four cases have a text that
  // disagrees with the machine, and all must read as one half.
  const Cas cas[] = {{".", "0,5"}, {".", "0.5"}, {",", "0.5"}, {",", "0,5"}};
  for (const Cas& c : cas) {
    FormatSettings reglages;
    reglages.DecimalSeparator = c.separateurMachine;
    // Lives for one pass of the loop, so the settings are restored before the next case installs
    // its own.
    ScopedFormatMachine format(reglages);
    TzrModele* relu = Charger(Document(std::string("<TimeOut>") + c.texte + "</TimeOut>"));
    EXPECT_DOUBLE_EQ(relu->TimeOut(), 0.5) << c.separateurMachine << " " << c.texte;
    // Accepting the other separator is a normal read, not a repair, so the model stays unmodified.
    EXPECT_FALSE(relu->IsModified());
  }
}

TEST_F(ModeleDocument, UnreadableSettingsAreReportedAndTakeTheirDefault) {
  // One bad element, the exact message it must cause, and a test of the value the setting takes in
  // its place.
  struct Cas {
    std::string elements;
    std::string message;
    std::function<bool(const TzrModele&)> verifier;
  };
  const std::string relu = "Relu";
  const std::string base = "<Description>gardée</Description>";
  // The bad texts are chosen so that they cannot be read as a number, a boolean or a known
  // identifier. The expected fallbacks are not all zero: the zoom goes to 8, the multi-line count
  // to 1 and IsChargement to true.
  const Cas cas[] = {
      {"<TimeOut>demi</TimeOut>", Msg(strrs_ImpLireTimeOut, relu),
       [](const TzrModele& m) { return m.TimeOut() == kUneMinute; }},
      // An element left out reads as an empty text.
      {"<DateMAJ/>", Msg(strrs_ImpLireDateMAJMod, relu), [](const TzrModele& m) { return m.DateMAJ() == 0; }},
      {base + "<FrequenceMAJ>fJamais</FrequenceMAJ>", Msg(strrs_ImpLireFreqMAJMod, relu),
       [](const TzrModele& m) { return m.FrequenceMAJ() == fAucune; }},
      {base + "<Zoom>grand</Zoom>", Msg(strrs_ImpLireZoomMod, relu), [](const TzrModele& m) { return m.Zoom() == 8; }},
      {base + "<IsChargement>peut-être</IsChargement>", Msg(strrs_ImpLireChargementMod, relu),
       [](const TzrModele& m) { return m.IsChargement(); }},
      {base + "<DestinationType>iFTP</DestinationType>", Msg(strrs_ImpLireDestMod, relu),
       [](const TzrModele& m) { return m.DestinationType() == iDW; }},
      {base + "<DateDernierETL>hier</DateDernierETL>", Msg(strrs_ImpLireDateDernierETL),
       [](const TzrModele& m) { return m.DateDernierETL() == 0; }},
      // Both used to stop the whole load.
      {base + "<TexteSQL>SELECT 2</TexteSQL><IsTexteSQLAutomatique>oui</IsTexteSQLAutomatique>",
       relu + " : " + Msg(strrs_ValeurPasBool, "oui"),
       [](const TzrModele& m) { return !m.IsTexteSQLAuto() && m.TexteSQL() == "SELECT 2"; }},
      {base + "<NombreMultiligne>beaucoup</NombreMultiligne>", relu + " : " + Msg(strrs_EntierIncorrect, "beaucoup"),
       [](const TzrModele& m) { return m.NombreMultiligneStocke() == 1; }},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> messages;
    // The trailing elements stand after the bad one and differ from their defaults, which shows
    // that reading continued. "-1" reads as true, and as IsDistinct is given here, Document() does
    // not add its own "0".
    TzrModele* m = Charger(Document(c.elements + "<IsDistinct>-1</IsDistinct><TzrTableList><TzrTable Nom=\"T\"/>"
                                                 "</TzrTableList>"),
                           [&](TzrComponent*, const std::string& aMessage) { messages.push_back(aMessage); });
    // The whole list is compared, so a second message caused by the same bad element would fail
    // the case too.
    EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.elements;
    EXPECT_TRUE(c.verifier(*m)) << c.elements;
    // The model now holds a default where the file holds something else, so the two differ until
    // the next save.
    EXPECT_TRUE(m->IsModified()) << c.elements;
    // The rest of the document still loads.
    EXPECT_TRUE(m->IsDistinct()) << c.elements;
    EXPECT_EQ(m->zrTableList()->Count(), 1u) << c.elements;
  }
}

TEST_F(ModeleDocument, WithoutCallbackReadErrorsAreShown) {
  ScopedScriptedUI ui;
  Charger(Document("<TimeOut>demi</TimeOut>"));
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_ImpLireTimeOut, "Relu"));
}

TEST_F(ModeleDocument, DeleteFieldThatNoFieldMatchesIsReported) {
  ScopedProduit data(pData);
  std::vector<std::string> messages;
  // Two unreadable elements give two messages, the field first and the operator second. The field
  // falls back to none and the operator to opEgal, independently of each other.
  TzrModele* m = Charger(Document("<ChampDeleteInsert>CINCONNU</ChampDeleteInsert>"
                                  "<OperateurDeleteInsert>opPresque</OperateurDeleteInsert>"),
                         [&](TzrComponent*, const std::string& aMessage) { messages.push_back(aMessage); });
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], Msg(strrs_ImpLireChpSupprLigneInsert, "CINCONNU", "Relu"));
  EXPECT_EQ(m->zrChampDeleteInsert(), nullptr);
  EXPECT_EQ(m->OperateurDeleteInsert(), opEgal);
  EXPECT_TRUE(m->IsModified());
}

TEST_F(ModeleDocument, LightModelsLoadOnlyTheirCalculatedFields) {
  const std::string texte = Lire(kDonnees / "modele_complet.mdl");
  const fs::path chemin = projet.DossierModele("Ventes") / "Leger.mdl";
  Ecrire(chemin, texte);
  // The second argument makes the model light. Its table list is a null pointer and not an empty
  // list, so code handling such models must test for null before using it.
  TzrModele* leger = Ajouter("Leger", true);
  leger->Charger(LoadingInfoForFile(chemin.string()), false);
  EXPECT_EQ(leger->zrTableList(), nullptr);
  EXPECT_EQ(leger->zrChampBIList().Count(), 2u);
  // Loading again does not add them twice.
  leger->Recharger();
  EXPECT_EQ(leger->zrChampBIList().Count(), 2u);
}

// One table C with column NOM and its calculated field, as the filter documents below need.
constexpr const char* kTableClients =
    "<TzrTableList><TzrTable Nom=\"CLIENTS\"><Alias>C</Alias><TzrChampList>"
    "<TzrChamp Nom=\"NOM\" TypeChamp=\"0\"><TypeChamp>ftzrTexte</TypeChamp><Taille>20</Taille>"
    "<DescriptionBDD></DescriptionBDD></TzrChamp></TzrChampList></TzrTable></TzrTableList>"
    "<TzrChampBIList><TzrChampBI Nom=\"NOM\" TypeChamp=\"0\"><TypeChamp>ftzrTexte</TypeChamp><Taille>20</Taille>"
    "<DescriptionBDD></DescriptionBDD><NomSQL>NOM</NomSQL><IsNomSQLPersonnalise>False</IsNomSQLPersonnalise>"
    "<zrTableSource>C</zrTableSource><zrChampSource>NOM</zrChampSource><Qualification>qDimension</Qualification>"
    "<Masque></Masque><IsGroupe>False</IsGroupe><GroupeParent></GroupeParent><IsIndex>False</IsIndex>"
    "<IsClePrimaire>False</IsClePrimaire><Description></Description><Formule>[(C).(NOM)]</Formule>"
    "<IsCalculBD>False</IsCalculBD><Calcul>cAucun</Calcul><IsCalculTotalBD>False</IsCalculTotalBD><Tri>tAucun</Tri>"
    "<NoOrdreTri>0</NoOrdreTri><AgregationFormule>afChamp</AgregationFormule><Agregation>aAucune</Agregation>"
    "<IsVisible>True</IsVisible><Traduction /><TriDansReport>tAucun</TriDansReport></TzrChampBI></TzrChampBIList>";

// The document without its layout, as the elements above are written.
std::string Brut(const std::string& aTexte) {
  pugi::xml_document document;
  document.load_string(aTexte.c_str());
  std::ostringstream texte;
  document.print(texte, "", pugi::format_raw);
  return texte.str();
}

std::string Condition(const std::string& aParent, const std::string& aOperateur, const std::string& aValeur) {
  // An empty parent is written in the short form because that is how Brut prints it; the long form
  // would not be found in a saved document.
  const std::string parent = aParent.empty() ? "<GroupeParent/>" : "<GroupeParent>" + aParent + "</GroupeParent>";
  return "<TzrFiltre>" + parent + "<IsNot>False</IsNot><IsActif>True</IsActif>"
         "<zrTable>C</zrTable><zrChamp>NOM</zrChamp><Agregation>aAucune</Agregation><Operateur>" + aOperateur +
         "</Operateur><Valeur1>" + aValeur + "</Valeur1></TzrFiltre>";
}

TEST_F(ModeleDocument, UnreadableFilterNodesAreKeptWrittenBackAndRefuseToRun) {
  ScopedProduit produit(pData);
  // An unknown operator, a table the model no longer has, and a group of an unknown operator
  // holding a readable condition.
  const std::string inconnu = Condition("Racine", "opRessembleAuSon", "Dupont");
  // This node has no operator and carries an element of a name not used elsewhere, "Couleur". It
  // can only be found again if the node is kept as it was read, not rebuilt from known properties.
  const std::string tablePerdue =
      "<TzrFiltre><GroupeParent>Racine</GroupeParent><IsNot>False</IsNot><zrTable>Perdue</zrTable>"
      "<zrChamp>X</zrChamp><Couleur>7</Couleur></TzrFiltre>";
  const std::string groupe =
      "<TzrFiltreGroupe Nom=\"Groupe1\"><GroupeParent>Racine</GroupeParent><IsNot>False</IsNot>"
      "<OperateurLogique>opXou</OperateurLogique></TzrFiltreGroupe>";
  // The list is flat: each node names its parent in GroupeParent, and the tree is rebuilt from
  // those names. The root comes first with an empty parent.
  const std::string arbre = "<TzrFiltreList><TzrFiltreGroupe Nom=\"Racine\"><GroupeParent/><IsNot>False</IsNot>"
                            "<OperateurLogique>opEt</OperateurLogique></TzrFiltreGroupe>" +
                            Condition("Racine", "opEgal", "A") + inconnu + tablePerdue + groupe +
                            Condition("Groupe1", "opEgal", "B") + "</TzrFiltreList>";
  std::vector<std::string> messages;
  TzrModele* m = Charger(Document(kTableClients + arbre + "<Description>lue</Description>"),
                         [&](TzrComponent*, const std::string& aMessage) { messages.push_back(aMessage); });
  // The operator, the lost table and the group each give one message. Condition "B" gives none,
  // although its parent is unreadable.
  ASSERT_EQ(messages.size(), 3u);
  // Only the start of the message is compared, since the rest describes the particular node.
  // Searching backwards from position 0 can match at the start only.
  for (const std::string& message : messages) EXPECT_EQ(message.rfind(Msg(strrs_FiltreIllisible, ""), 0), 0u) << message;
  EXPECT_EQ(m->Description(), "lue");
  // Unlike an unreadable setting, an unreadable node is not replaced by a default. It is kept, so
  // the model still matches its file.
  EXPECT_FALSE(m->IsModified());

  // Every node keeps its place: the readable ones, the three unreadable ones, and the condition
  // of the unreadable group below it.
  std::vector<TzrFiltreGeneral*> noeuds;
  m->zrFiltreWhere()->GetzrFiltreRecursifList(noeuds, false, true);
  // The order is that of the document: 0 root, 1 condition "A", 2 unknown operator, 3 lost table,
  // 4 unknown group, 5 condition "B".
  ASSERT_EQ(noeuds.size(), 6u);
  EXPECT_FALSE(noeuds[1]->IsIllisible());
  EXPECT_TRUE(noeuds[2]->IsIllisible());
  EXPECT_TRUE(noeuds[3]->IsIllisible());
  EXPECT_TRUE(noeuds[4]->IsIllisible());
  EXPECT_EQ(noeuds[5]->zrGroupeParent(), noeuds[4]);

  // Nothing runs without what could not be read: the SELECT, the in-memory evaluation and the
  // comment form refuse.
  try {
    m->SQL(false, true, nullptr, nullptr);
    // Reached only if SQL returned normally. It records a failure without throwing, so the handler
    // below cannot hide it.
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    // "@" stands in for the detail of the message. Cutting the expected text at that mark leaves
    // the fixed beginning, which includes the connection and model names.
    const std::string attendu = Msg(strrs_FiltreIllisibleRefuse, "Ventes/Relu", "@");
    EXPECT_EQ(e.Message().rfind(attendu.substr(0, attendu.find('@')), 0), 0u) << e.Message();
  }
  TzrNoLigne ligne;
  EXPECT_THROW(m->zrFiltreWhere()->ResultatFiltre(&ligne), ExceptionDetail);
  EXPECT_THROW(m->zrFiltreWhere()->RacineCommentaire(), ExceptionDetail);

  // Saved and read again, the elements are as they were.
  ASSERT_TRUE(m->SauverDocument());
  const std::string ecrit = Brut(Lire(m->CheminModele()));
  // These two nodes must come back character for character, in the same order of elements.
  for (const std::string& element : {inconnu, tablePerdue}) EXPECT_NE(ecrit.find(element), std::string::npos) << ecrit;
  EXPECT_NE(ecrit.find("<OperateurLogique>opXou</OperateurLogique>"), std::string::npos) << ecrit;
  messages.clear();
  // Overwrites Relu.mdl with the flattened text and loads it into a second model. The first one,
  // used again below, lives on in memory.
  TzrModele* relu = Charger(ecrit, [&](TzrComponent*, const std::string& aMessage) { messages.push_back(aMessage); });
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_THROW(relu->SQL(false, true, nullptr, nullptr), ExceptionDetail);

  // Once the unreadable nodes are deleted, the model runs with what is left.
  for (std::size_t i : {4u, 3u, 2u}) noeuds[i]->Liberer();
  std::string select;
  EXPECT_NO_THROW(select = m->SQL(false, true, nullptr, nullptr));
  EXPECT_NE(select.find("WHERE"), std::string::npos) << select;
}

TEST_F(ModeleDocument, FieldsOfAnUnknownClassAreReportedAndWrittenBack) {
  const std::string futur =
      "<TzrChampFutur Nom=\"Marge\" TypeChamp=\"2\"><Taille>0</Taille><Courbe>lisse</Courbe></TzrChampFutur>";
  std::string document = kTableClients;
  // Placed just before the closing tag, hence after the readable NOM field and still inside the
  // container.
  document.insert(document.find("</TzrChampBIList>"), futur);
  std::vector<std::string> messages;
  TzrModele* m = Charger(Document(document),
                         [&](TzrComponent*, const std::string& aMessage) { messages.push_back(aMessage); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Msg(strrs_ClasseChampInconnue, "Marge", "TzrChampFutur"));
  // The unknown field is held outside the list, so code that walks the fields sees only NOM.
  ASSERT_EQ(m->zrChampBIList().Count(), 1u);
  EXPECT_EQ(m->zrChampBIList().GetItem(0)->GetNom(), "NOM");
  ASSERT_TRUE(m->SauverDocument());
  const std::string ecrit = Brut(Lire(m->CheminModele()));
  EXPECT_NE(ecrit.find(futur), std::string::npos) << ecrit;
  // Finding the element is not enough: it must lie between the container's tags, or the next load
  // would not read it as a field.
  EXPECT_LT(ecrit.find("<TzrChampBIList>"), ecrit.find(futur));
  EXPECT_GT(ecrit.find("</TzrChampBIList>"), ecrit.find(futur));
}

TEST_F(ModeleDocument, AFilterContainerThatIsNoTreeIsKeptWholeAndRefusesToRun) {
  ScopedProduit produit(pData);
  // The first node must be the root group.
  const std::string arbre = "<TzrFiltreHaving>" + Condition("", "opEgal", "A") + "</TzrFiltreHaving>";
  std::vector<std::string> messages;
  TzrModele* m = Charger(Document(kTableClients + arbre),
                         [&](TzrComponent*, const std::string& aMessage) { messages.push_back(aMessage); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Relu : TzrFiltreHaving : ", 0), 0u) << messages[0];
  // The unreadable part is the HAVING tree, yet the whole SELECT is refused: running without it
  // would return rows that the condition should have excluded.
  EXPECT_THROW(m->SQL(false, true, nullptr, nullptr), ExceptionDetail);
  ASSERT_TRUE(m->SauverDocument());
  EXPECT_NE(Brut(Lire(m->CheminModele())).find(arbre), std::string::npos) << Lire(m->CheminModele());
}

TEST_F(ModeleDocument, SubclassElementsGoThroughTheirOwnNodeReaders) {
  auto* texte = new TzrModeleTexte(connexion, &connexion->zrModeleList(), "Fichier");
  connexion->zrModeleList().Add(texte);
  texte->SetCheminFichier("ventes.csv");
  // A tab is text made only of white space, which an XML parser may drop, so it checks that the
  // separator survives the round trip.
  texte->SetSeparateur("\t");
  texte->SetDescription("plat");
  ASSERT_TRUE(texte->SauverDocument());
  // The XML declaration takes 21 characters and its line feed one more, so the root element starts
  // at index 22. The root bears the name of the subclass.
  EXPECT_EQ(Lire(texte->CheminModele()).find("<TzrModeleTexte Version="), 22u);

  auto* relu = new TzrModeleTexte(connexion, &connexion->zrModeleList(), "Relu");
  connexion->zrModeleList().Add(relu);
  // The text model is loaded from the file of another one, so its settings can come only from the
  // document.
  relu->Charger(LoadingInfoForFile(texte->CheminModele()), false);
  EXPECT_EQ(relu->Separateur(), "\t");
  EXPECT_EQ(relu->CheminFichier(), "ventes.csv");
  EXPECT_EQ(relu->Description(), "plat");
}

// ---------------------------------------------------------------------------------------------
// Version warning

TEST_F(ModeleDocument, VersionWarningComparesVersionsAsNumbers) {
  struct Cas {
    std::string version;
    bool isModeSDK;
    bool isAvertir;
  };
  const std::string programme = TexteVersion();
  // The cases below are chosen around this version. When the program's version changes, this
  // assertion fails first and tells the maintainer to choose new cases.
  ASSERT_EQ(programme, "9.0.1");
  // Parts are compared one by one as numbers: 10 is above 9, 10 is above 1 in the third part, and
  // 9.1 is above 9.0.1 despite having fewer parts. An equal version, a lower one and a text that
  // is no version give no warning.
  const Cas cas[] = {
      {"10.0.0", false, true},  // "10.0." sorts before "9.0.1" as text
      {"9.0.10", false, true},  // equal in its first five characters
      {"9.1", false, true},    {"9.0.1", false, false},
      {"8.9.9", false, false}, {"10.0.0", true, false},  // headless use never warns
      {"n/a", false, false},
  };
  for (const Cas& c : cas) {
    ScopedModeSDK sdk(c.isModeSDK);
    // The warning is given once per project, so without this reset the first case that warns would
    // silence those after it.
    projet.DejaFait = false;
    std::vector<std::string> messages;
    const fs::path chemin = projet.DossierModele("Ventes") / "Relu.mdl";
    Ecrire(chemin, Document("", c.version));
    TzrModele* m = Ajouter("Relu");
    // The second argument asks for the version check, which the fixture's own helper leaves off.
    m->Charger(LoadingInfoForFile(chemin.string()), true,
               [&](TzrComponent*, const std::string& aMessage) { messages.push_back(aMessage); });
    if (c.isAvertir) {
      EXPECT_EQ(messages, std::vector<std::string>{Msg(strrs_ModeleCreeVersionSuperieure, c.version, programme)})
          << c.version;
    } else {
      EXPECT_TRUE(messages.empty()) << c.version;
    }
    // The project remembers the warning only if it was given. A load in SDK mode must not use it
    // up.
    EXPECT_EQ(projet.DejaFait, c.isAvertir) << c.version;
    EXPECT_FALSE(m->IsModified()) << c.version;
  }
}

TEST_F(ModeleDocument, VersionWarningIsGivenOncePerProjectAndOnlyWhenAsked) {
  ScopedScriptedUI ui;
  const fs::path chemin = projet.DossierModele("Ventes") / "Relu.mdl";
  Ecrire(chemin, Document("", "12.0.0"));
  // Not asking for the warning neither shows it nor counts as having shown it: the load of "B"
  // still warns.
  Ajouter("A")->Charger(LoadingInfoForFile(chemin.string()), false);
  EXPECT_TRUE(ui->dialogues.empty());
  Ajouter("B")->Charger(LoadingInfoForFile(chemin.string()), true);
  Ajouter("C")->Charger(LoadingInfoForFile(chemin.string()), true);
  // Exactly one dialogue after both loads: "B" warned and "C" found the project's flag already
  // set.
  ASSERT_EQ(ui->dialogues.size(), 1u);
  EXPECT_EQ(ui->dialogues[0].type, mtInformation);
}

// ---------------------------------------------------------------------------------------------
// Unreadable documents, streams, deferred loads

TEST_F(ModeleDocument, CorruptDocumentsAreClearErrorsNamingTheFile) {
  // Four ways to fail: nothing at all, text that is not XML, XML cut off in the middle, and
  // well-formed XML whose root belongs to another kind of document.
  const std::string cas[] = {
      "",
      "pas du XML",
      "<TzrModele Version=\"9.0.1\"><Description>tronqué</Desc",
      "<?xml version=\"1.0\"?><TzrConnexion/>",
  };
  const fs::path chemin = projet.DossierModele("Ventes") / "Suivi.mdl";
  modele->SetDescription("avant");
  for (const std::string& texte : cas) {
    Ecrire(chemin, texte);
    try {
      modele->Charger(LoadingInfoForFile(chemin.string()), false);
      ADD_FAILURE() << texte;
    } catch (const ExceptionDetail& e) {
      // The message names the file for the user, while the reason goes into the detail, which must
      // not be empty.
      EXPECT_EQ(e.Message(), Msg(strrs_ProblemeLectureFichier, chemin.string())) << texte;
      EXPECT_FALSE(e.Detail().empty()) << texte;
    }
    // The document has to be accepted before the model is touched. The same model is reused for
    // all cases, so one that cleared it would also make the following cases fail.
    EXPECT_EQ(modele->Description(), "avant") << texte;
  }
}

TEST_F(ModeleDocument, MissingFileLeavesTheModelAsItIsButLoaded) {
  modele->SetDescription("avant");
  // A missing file is not an error, unlike an empty one: the model keeps its content and counts as
  // loaded.
  modele->Charger(LoadingInfoForFile((projet.DossierModele("Ventes") / "Absent.mdl").string()), false);
  EXPECT_TRUE(modele->IsCharged());
  EXPECT_EQ(modele->Description(), "avant");
  EXPECT_EQ(modele->GetNom(), "Suivi");
}

TEST_F(ModeleDocument, ReceivedStreamsLoadInEveryTransferMode) {
  ScopedFormatMachine format(FormatFixe());
  Remplir();
  ASSERT_TRUE(modele->SauverDocument());
  const std::string document = Lire(modele->CheminModele());
  // Four transfer modes, each with a Unicode and a non-Unicode project, make eight loads of the
  // same document.
  for (TEnvoiType mode : {eNormal, eCrypted, eCompressed, eCryptedCompressed}) {
    for (bool isUnicode : {true, false}) {
      // The receiving project must be set to the encoding in which the stream is prepared, since
      // the load decodes the text accordingly.
      projet.IsUnicode = isUnicode;
      TChargementInfo info;
      info.IsStream = true;
      info.Nom = "Recu";
      info.EnvoiType = mode;
      // For a non-Unicode project the text is converted to ANSI before it is encoded. The accented
      // quotation marks of the description show whether the conversion back is right.
      info.Stream = EncodeForTransfer(isUnicode ? document : Utf8ToAnsi(document), mode, isUnicode);
      // Created under a temporary name: a stream has no file to go with it, and the model takes
      // the name given in the loading information.
      TzrModele* recu = Ajouter("Temp");
      recu->Charger(std::move(info), false);
      EXPECT_EQ(recu->GetNom(), "Recu");
      EXPECT_EQ(recu->Description(), "Suivi des commandes « export »") << IdentifiantEnum(mode) << isUnicode;
      EXPECT_EQ(recu->zrTableList()->Count(), 2u);
    }
  }

  TChargementInfo abime;
  abime.IsStream = true;
  abime.Nom = "Abime";
  abime.EnvoiType = eCompressed;
  abime.Stream = "@@ pas du base64 @@";
  try {
    Ajouter("Temp")->Charger(std::move(abime), false);
    ADD_FAILURE();
  } catch (const ExceptionDetail& e) {
    // With no path to show, the error names the file after the model given in the loading
    // information, with the extension added.
    EXPECT_EQ(e.Message(), Msg(strrs_ProblemeLectureFichier, "Abime.mdl"));
  }
}

TEST_F(ModeleDocument, DeferredLoadHappensOnFirstUse) {
  Remplir();
  ASSERT_TRUE(modele->SauverDocument());
  TzrModele* differe = Ajouter("Differe");
  // With this flag off, Charger only notes where to load from. The tables stay empty until
  // VerifierChargement does the work, so the file must still be there at that moment.
  differe->SetIsOverrideCharger(false);
  differe->Charger(LoadingInfoForFile(modele->CheminModele()), false);
  EXPECT_FALSE(differe->IsCharged());
  EXPECT_EQ(differe->zrTableList()->Count(), 0u);
  differe->VerifierChargement();
  EXPECT_TRUE(differe->IsCharged());
  EXPECT_EQ(differe->zrTableList()->Count(), 2u);
}

// ---------------------------------------------------------------------------------------------
// Failed saves

TEST_F(ModeleDocument, FailedSaveKeepsTheDocumentTheOwnerAndTheModifiedFlag) {
  ScopedScriptedUI ui;
  modele->SetDescription("première");
  // This first save settles the owner as "Marie" and gives the reference text that the failed
  // saves must leave alone.
  ASSERT_TRUE(modele->SauverDocument());
  const std::string avant = Lire(modele->CheminModele());

  modele->SetDescription("seconde");
  modele->SetProprietaireModifie("Paul");
  // The new document cannot be written whole (a file-size limit the process runs under, as a
  // full disk would): the old one stays as it was, and no temporary file is left.
  {
    struct rlimit ancienne {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &ancienne), 0);
    // By default the signal sent on exceeding the limit ends the process. Once it is ignored, the
    // write fails with an ordinary error that the save can handle.
    const auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    // The copy keeps the hard limit and only the soft one is lowered, because a process may raise
    // its soft limit again without special rights.
    struct rlimit limite = ancienne;
    // In bytes, and it must stay below the size of the document, or the save would succeed and the
    // test would prove nothing.
    limite.rlim_cur = 200;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    // The result is kept and checked only after the limit is lifted, because the limit applies to
    // the whole process, including any report the test framework writes to a file.
    const bool isSauve = modele->SauverDocument();
    ::setrlimit(RLIMIT_FSIZE, &ancienne);
    std::signal(SIGXFSZ, ancienSignal);
    EXPECT_FALSE(isSauve);
  }
  EXPECT_EQ(Lire(modele->CheminModele()), avant);
  // "Paul" is still only pending: the owner changes with a successful save, so memory and file
  // agree on who owns the model.
  EXPECT_EQ(modele->Proprietaire(), "Marie");
  EXPECT_TRUE(modele->IsModified());
  EXPECT_FALSE(ui->dialogues.empty());
  // No other model is saved in this test, so a second entry in the folder could only be a leftover
  // of the failed save.
  for (const auto& entree : fs::directory_iterator(fs::path(modele->CheminModele()).parent_path()))
    EXPECT_EQ(entree.path().filename(), "Suivi.mdl");

  // Nor can it replace the document: a folder stands in its place.
  fs::remove(modele->CheminModele());
  // Creates a folder with the document's own name and a subfolder in it. The temporary file can
  // now be written whole, but it cannot take the place of a folder, so the save fails at its last
  // step.
  fs::create_directories(modele->CheminModele() + "/bloque");
  EXPECT_FALSE(modele->SauverDocument());
  EXPECT_EQ(modele->Proprietaire(), "Marie");
  EXPECT_TRUE(modele->IsModified());
  // The temporary file lies beside the document under its name plus ".tmp", and has to be removed
  // when the replacement fails.
  EXPECT_FALSE(fs::exists(modele->CheminModele() + ".tmp"));

  fs::remove_all(modele->CheminModele());
  // With the obstacle gone, the same pending changes are saved. The owner set before both failures
  // was kept through them and takes effect now.
  modele->Sauver();
  EXPECT_EQ(modele->Proprietaire(), "Paul");
  EXPECT_FALSE(modele->IsModified());
}

}  // namespace
}  // namespace vantelo
