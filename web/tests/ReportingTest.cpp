// Web reportings: names and files, properties, the ".rep" document both ways, loading rules,
// saving, the version warning and the replacement of missing models.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/Codec.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "core/tests/SettingsSandbox.h"
#include "web/tests/WebFixture.h"

namespace vantelo::testing {
namespace {

namespace fs = std::filesystem;

// Checks a web reporting from its name to its ".rep" file and back: properties, loading rules,
// saving, copying and deletion. Lire writes a small document from the elements it is given and
// loads it into a new reporting, by default as Admin so that the whole document is read. Gerer
// supplies the load handler, which gathers messages in messagesChargement for the test to compare.
// Tests about the writer save first, then read the XML or load the file into a second reporting of
// the same name.
class ReportingTest : public WebFixture {
 protected:
  // Writes a ".rep" whose root holds aEnfants and loads it into a new reporting named aNom.
  TzrReporting& Lire(const std::string& aEnfants, TzrUtilisateur* aUtilisateur = nullptr,
                     const std::string& aNom = "Lu", const std::string& aVersion = "9.0.1") {
    const std::string fichier = projet->CheminReporting() + aNom + ".rep";
    WriteFileText(fichier, "<?xml version=\"1.0\"?><TzrReporting Version=\"" + aVersion + "\">" + aEnfants +
                               "</TzrReporting>");
    // A new reporting each time, even for a name already used, so nothing from an earlier call is
    // carried over; the file of that name is overwritten.
    TzrReporting& reporting = Reporting(aNom);
    TChargementInfo info;
    info.Fichier = fichier;
    reporting.Charger(info, Gerer(), aUtilisateur ? aUtilisateur : Utilisateur("Admin"));
    return reporting;
  }
  // Messages pile up over the loads of a test; one that counts them per case has to clear the
  // vector itself.
  TGererErreurChargement Gerer() {
    return [this](TzrComponent*, const std::string& aTexte) { messagesChargement.push_back(aTexte); };
  }
  // Read in binary so that line endings reach the byte comparison unchanged.
  static std::string Texte(const std::string& aFichier) {
    std::ifstream entree(aFichier, std::ios::binary);
    std::ostringstream texte;
    texte << entree.rdbuf();
    return texte.str();
  }

  std::vector<std::string> messagesChargement;
};

// Dates are doubles counted in days, the fraction being the time of day: adding 0.75 gives 18:00
// on the same day.
double Jour(int aAnnee, int aMois, int aJour) { return EncodeDate(aAnnee, aMois, aJour); }

TEST_F(ReportingTest, NamedConstructorSplitsFolderAndNameAtTheFirstBackslash) {
  struct Cas {
    const char* nom;
    const char* dossier;
    const char* nomSeul;
    const char* fichier;  // under the reporting folder; nullptr when refused
  };
  // Only the first backslash separates, so "Ventes\..\x" gives the folder "Ventes" and the name
  // "..\x". Names with ".." or a slash are split like the others and refused only when the file is
  // asked for.
  for (const Cas& c : {Cas{"Ventes\\Mensuel", "Ventes", "Mensuel", "Ventes/Mensuel.rep"},
                       Cas{"Mensuel", "", "Mensuel", "Mensuel.rep"},
                       Cas{"Ventes\\..\\x", "Ventes", "..\\x", nullptr}, Cas{"..\\x", "..", "x", nullptr},
                       Cas{"Ventes\\a/b", "Ventes", "a/b", nullptr}}) {
    SCOPED_TRACE(c.nom);
    // Building a reporting never throws for these names, so the refusal has to be expected from
    // GetFichierReporting.
    TzrReporting& reporting = Reporting(c.nom);
    EXPECT_EQ(reporting.NomDossier, c.dossier);
    EXPECT_EQ(reporting.GetNom(), c.nomSeul);
    if (c.fichier)
      EXPECT_EQ(reporting.GetFichierReporting(), projet->CheminReporting() + c.fichier);
    else
      EXPECT_THROW(reporting.GetFichierReporting(), ExceptionDetail);
  }
  // The static form takes folder and name apart, and refuses ".." as a folder in the same way.
  EXPECT_EQ(TzrReporting::ClassGetFichierReporting(projet.get(), "", "Autre"), projet->CheminReporting() + "Autre.rep");
  EXPECT_THROW(TzrReporting::ClassGetFichierReporting(projet.get(), "..", "Autre"), ExceptionDetail);
}

TEST_F(ReportingTest, DefaultsAndSettersMarkModifiedOnChangeOnly) {
  const double avant = std::trunc(Now());
  TzrReporting& reporting = Reporting("Defauts");
  const double apres = std::trunc(Now());
  EXPECT_FALSE(reporting.IsModified);
  EXPECT_TRUE(reporting.IsActualisationAuto());
  EXPECT_TRUE(reporting.IsMettreAJourReport());
  EXPECT_TRUE(reporting.IsAfficherBoutonExportParDefaut());
  // Today: the day before or the day after, when midnight passes meanwhile.
  for (double jour : {reporting.DateDebutPublication(), reporting.DateFinPublication()})
    EXPECT_TRUE(jour == avant || jour == apres) << jour;
  // Each entry sets a value different from the current one. Running it twice therefore tests both
  // sides: the first call changes the value, the second repeats it.
  const std::vector<std::pair<const char*, std::function<void()>>> changements = {
      {"responsive", [&] { reporting.SetIsResponsive(true); }},
      {"header", [&] { reporting.SetIsSansEntete(true); }},
      {"tabs", [&] { reporting.SetIsMasquerOnglet(true); }},
      {"borders", [&] { reporting.SetIsMasquerBorduresReports(true); }},
      {"start flag", [&] { reporting.SetIsDebutPublication(true); }},
      {"export", [&] { reporting.SetIsAfficherBoutonExportParDefaut(false); }},
      {"style", [&] { reporting.SetFeuilleStyleCSS("a,b"); }},
      {"description", [&] { reporting.SetDescription("EN", "Sales"); }},
      {"translations", [&] { reporting.SetzrTraductionListCommaText("EN=Monthly"); }},
      {"owner", [&] { reporting.SetProprietaire("Paul"); }},
      {"start date", [&] { reporting.SetDateDebutPublication(Jour(2030, 1, 1)); }},
  };
  for (const auto& [nom, changer] : changements) {
    SCOPED_TRACE(nom);
    // Cleared before each call, as otherwise the mark left by the previous setter would hide a
    // setter that forgets it.
    reporting.IsModified = false;
    changer();
    EXPECT_TRUE(reporting.IsModified);
    reporting.IsModified = false;
    changer();
    EXPECT_FALSE(reporting.IsModified);
  }
  // Another time of the same day is neither stored nor a change.
  reporting.IsModified = false;
  // The last entry above left 1 January 2030 stored, so this value falls on the same day and the
  // setter ignores it.
  reporting.SetDateDebutPublication(Jour(2030, 1, 1) + 0.75);
  EXPECT_EQ(reporting.DateDebutPublication(), Jour(2030, 1, 1));
  EXPECT_FALSE(reporting.IsModified);
  // Each comma-separated item becomes a line of its own, the last one included: "a,b" gives "a"
  // and "b", both ended by CR LF.
  EXPECT_EQ(reporting.FeuilleStyleCSSHTML(), "a\r\nb\r\n");
}

TEST_F(ReportingTest, PublicationWindowIncludesBothBoundDays) {
  TzrReporting& reporting = Reporting("Publie");
  // The dates stay put for all the cases; the two flags alone decide which bound counts.
  reporting.SetDateDebutPublication(Jour(2030, 3, 10));
  reporting.SetDateFinPublication(Jour(2030, 3, 20));
  struct Cas {
    bool debut, fin;
    double jour;
    bool publiable;
  };
  // With both bounds on, 10 and 20 March are inside, 9 and 21 March outside. With a flag off, its
  // date is ignored: 1 January 2000 passes when only the end counts.
  for (const Cas& c : {Cas{true, true, Jour(2030, 3, 10), true}, Cas{true, true, Jour(2030, 3, 20), true},
                       Cas{true, true, Jour(2030, 3, 9), false}, Cas{true, true, Jour(2030, 3, 21), false},
                       Cas{false, true, Jour(2000, 1, 1), true}, Cas{true, false, Jour(2099, 1, 1), true},
                       Cas{false, false, Jour(1990, 1, 1), true}}) {
    reporting.SetIsDebutPublication(c.debut);
    reporting.SetIsFinPublication(c.fin);
    EXPECT_EQ(reporting.IsPubliableLe(c.jour), c.publiable) << c.jour;
  }
  // A start holding a time of day leaves its own day outside.
  TzrReporting& heure = Reporting("Heure");
  heure.SetIsDebutPublication(true);
  // The day differs from the stored one, so the value is kept with its time. Midnight of 10 March
  // then lies before the noon start and is refused, while midnight of 11 March lies after it.
  heure.SetDateDebutPublication(Jour(2030, 3, 10) + 0.5);
  EXPECT_FALSE(heure.IsPubliableLe(Jour(2030, 3, 10)));
  EXPECT_TRUE(heure.IsPubliableLe(Jour(2030, 3, 11)));
  EXPECT_TRUE(Reporting("Aujourdhui").IsPubliable());
}

TEST_F(ReportingTest, DocumentWithEveryElementRoundTrips) {
  // The language has to be in the project's list first; the assertion below makes sure languages
  // are active before the language elements are relied on.
  auto* anglais = new TzrLangue(projet.get(), &projet->zrLangueList(), "EN", "English");
  projet->zrLangueList().Add(anglais);
  ASSERT_TRUE(projet->GetIsLangueActif());
  TzrReporting& reporting = Reporting("Ventes\\Mensuel");
  reporting.SetProprietaire("Paul");
  reporting.zrDestinataireList().Add(Utilisateur("Paul"));
  reporting.zrDestinataireList().Add(Utilisateur("Marie"));
  reporting.SetIsResponsive(true);
  // Flags that start out true are set to false and the others to true, so an element the reader
  // skipped would show as a default.
  reporting.SetIsActualisationAuto(false);
  reporting.SetIsSansEntete(true);
  reporting.SetIsMasquerOnglet(true);
  reporting.SetIsMasquerBorduresReports(true);
  reporting.SetIsMettreAJourReport(false);
  reporting.SetDescription("Aucune", "Chiffres du mois");
  reporting.SetDescription("EN", "Monthly figures");
  reporting.SetIsDebutPublication(true);
  reporting.SetIsFinPublication(true);
  reporting.SetDateDebutPublication(Jour(2030, 1, 31));
  reporting.SetDateFinPublication(Jour(2031, 12, 1));
  reporting.SetIsAfficherBoutonExportParDefaut(false);
  reporting.SetFeuilleStyleCSS("body{},h1{}");
  reporting.SetIsLangueUtilisateur(false);
  reporting.SetzrLangue(anglais);
  reporting.SetzrTraductionListCommaText("EN=Monthly");
  TzrPage& accueil = Page(reporting, "Accueil");
  // Two rows, since the second report is placed on row 2.
  accueil.SetNombreLigne(2);
  accueil.zrTailleLigneList().Ajouter(&accueil);
  Report(accueil, "Region", etZoneLibre, 1, 1).ValeurDefautCondition = "Nord";
  Report(accueil, "Ventes", etTableau, 2, 1);
  accueil.zrFusionList().Add(std::make_unique<TzrFusion>(2, 1, 2, 12));
  Page(reporting, "Détail").SetIsVisible(false);
  reporting.Sauver(nullptr);
  EXPECT_FALSE(reporting.IsModified);

  const std::string fichier = projet->CheminReporting() + "Ventes/Mensuel.rep";
  const pugi::xml_document document = Document(fichier);
  const pugi::xml_node racine = document.child("TzrReporting");
  EXPECT_STREQ(racine.attribute("Version").value(), TexteVersion());
  // The order counts as well as the presence: an element added to the writer must be added here at
  // its place.
  EXPECT_EQ(Enfants(racine),
            (std::vector<std::string>{
                "TzrPageList", "DestinataireList", "CreateurDiffusion", "IsResponsive", "IsActualisationAuto",
                "IsSansEntete", "IsMasquerOnglet", "IsMasquerBorduresReports", "IsMettreAJourReport",
                "DescriptionReporting", "DescriptionList", "IsDebutPublication", "IsFinPublication",
                "DebutPublication_New", "DebutPublication", "FinPublication_New", "FinPublication",
                "IsAfficherBoutonExportParDefaut", "FeuilleStyleCSS", "IsLangueUtilisateur", "LangueEC", "Traduction"}));
  EXPECT_STREQ(racine.child_value("IsResponsive"), "True");
  EXPECT_STREQ(racine.child_value("IsActualisationAuto"), "False");
  // Each bound is written twice, as day/month/year text and, in the "_New" element, as a whole
  // number of days.
  EXPECT_STREQ(racine.child_value("DebutPublication"), "31/01/2030");
  EXPECT_EQ(racine.child("DebutPublication_New").text().as_llong(), static_cast<long long>(Jour(2030, 1, 31)));
  EXPECT_STREQ(racine.child_value("LangueEC"), "EN");
  EXPECT_STREQ(racine.child("DestinataireList").last_child().child_value(), "Marie");

  // Same name, same file, but a separate object that starts from the defaults, so what it holds
  // afterwards came from the document.
  TzrReporting& lu = Reporting("Ventes\\Mensuel");
  TChargementInfo info;
  info.Fichier = fichier;
  lu.Charger(info, Gerer(), Utilisateur("Admin"));
  // The streamed front() is evaluated only when the check fails, that is when the vector is not
  // empty.
  EXPECT_TRUE(messagesChargement.empty()) << messagesChargement.front();
  EXPECT_TRUE(lu.IsLoaded());
  EXPECT_FALSE(lu.IsModified);
  EXPECT_EQ(lu.Proprietaire(), "Paul");
  ASSERT_EQ(lu.zrDestinataireList().Count(), 2u);
  EXPECT_EQ(lu.zrDestinataireList().GetItem(1), Utilisateur("Marie"));
  EXPECT_EQ(lu.DescriptionList().CommaText(), reporting.DescriptionList().CommaText());
  EXPECT_EQ(lu.DateDebutPublication(), Jour(2030, 1, 31));
  EXPECT_EQ(lu.DateFinPublication(), Jour(2031, 12, 1));
  EXPECT_EQ(lu.zrLangue(), anglais);
  EXPECT_FALSE(lu.IsLangueUtilisateur());
  ASSERT_EQ(lu.zrPageList().Count(), 2u);
  EXPECT_EQ(lu.zrPageList().GetItem(1)->GetNom(), "Détail");
  // Gathers the reports of all pages in page order; here both come from the first page.
  TzrReportList reports;
  lu.RemplirReportList(reports);
  ASSERT_EQ(reports.Count(), 2u);
  EXPECT_EQ(reports.GetItem(0)->ValeurDefautCondition, "Nord");
  EXPECT_EQ(reports.GetItem(1)->zrModele(), Modele("Demonstration/Ventes"));
  // Emptying this list leaves the reports in their pages, and the save below still writes them.
  reports.Clear();
  // Written again, the document is the same byte for byte.
  lu.Sauver(nullptr, projet->CheminReporting() + "copie.rep");
  EXPECT_EQ(Texte(projet->CheminReporting() + "copie.rep"), Texte(fichier));
}

TEST_F(ReportingTest, ElementsOfANewerWriterAreReportedAndWrittenBack) {
  // Unknown elements at the root and inside a page: each reported, each written back with its
  // content, after the elements this reader writes.
  TzrReporting& reporting = Lire(
      "<TzrPageList><TzrPage Nom=\"Accueil\"><NombreLigne>1</NombreLigne><NombreColonne>12</NombreColonne>"
      "<Grille Mode=\"fluide\"><Pas>8</Pas></Grille></TzrPage><Modele Nom=\"vierge\"/></TzrPageList>"
      "<IsResponsive>True</IsResponsive><Theme Nom=\"sombre\">#000</Theme>");
  // The root's unknown elements come first, then the page's, then the page list's. The text before
  // the colon tells where: the file, the reporting and page, or the file and "TzrPageList".
  EXPECT_EQ(messagesChargement, (std::vector<std::string>{projet->CheminReporting() + "Lu.rep : <Theme>",
                                                          "Lu - Accueil : <Grille>",
                                                          projet->CheminReporting() + "Lu.rep - TzrPageList : <Modele>"}));
  // Unknown elements do not make the load incomplete, so saving stays allowed.
  EXPECT_TRUE(reporting.IsLoaded());
  EXPECT_TRUE(reporting.IsResponsive());
  // A known property changes as well, to show that new values and kept elements end up in the same
  // document.
  reporting.SetIsSansEntete(true);
  reporting.Sauver(nullptr);
  const pugi::xml_document document = Document(reporting.GetFichierReporting());
  const pugi::xml_node racine = document.child("TzrReporting");
  EXPECT_EQ(Enfants(racine).back(), "Theme");
  EXPECT_STREQ(racine.child("Theme").attribute("Nom").value(), "sombre");
  EXPECT_STREQ(racine.child_value("Theme"), "#000");
  EXPECT_STREQ(racine.child_value("IsSansEntete"), "True");
  // The unknown element sits beside the pages in the list and must not be taken for one of them.
  EXPECT_EQ(Enfants(racine.child("TzrPageList")), (std::vector<std::string>{"TzrPage", "Modele"}));
  EXPECT_STREQ(racine.child("TzrPageList").child("Modele").attribute("Nom").value(), "vierge");
  const pugi::xml_node page = racine.child("TzrPageList").child("TzrPage");
  EXPECT_EQ(Enfants(page).back(), "Grille");
  EXPECT_STREQ(page.child("Grille").attribute("Mode").value(), "fluide");
  EXPECT_STREQ(page.child("Grille").child_value("Pas"), "8");
  // A copy keeps them too.
  auto* copie = static_cast<TzrReporting*>(reporting.Clone(projet.get(), "Copie"));
  // Clone does not put the copy in the project's list; the caller does.
  projet->zrReportingList().Add(copie);
  copie->Sauver(nullptr);
  const pugi::xml_document documentCopie = Document(projet->CheminReporting() + "Copie.rep");
  EXPECT_STREQ(documentCopie.child("TzrReporting").child_value("Theme"), "#000");
  EXPECT_STREQ(
      documentCopie.child("TzrReporting").child("TzrPageList").child("TzrPage").child("Grille").child_value("Pas"), "8");
}

TEST_F(ReportingTest, DescriptionsFromOlderDocuments) {
  struct Cas {
    const char* nom;
    const char* elements;
    const char* description;  // comma text read
  };
  // "None" is an older key for "Aucune", and its text moves there. The legacy element is used only
  // when the list is absent: with "EN=New" present, "Ancienne" is dropped rather than added under
  // "Aucune".
  for (const Cas& c : {
           Cas{"legacy element only", "<DescriptionReporting>Ancienne</DescriptionReporting>", "Aucune=Ancienne"},
           Cas{"None with an empty Aucune", "<DescriptionList>None=Texte</DescriptionList>", "Aucune=Texte"},
           Cas{"list wins over the legacy element",
               "<DescriptionReporting>Ancienne</DescriptionReporting><DescriptionList>EN=New</DescriptionList>",
               "EN=New"},
       }) {
    SCOPED_TRACE(c.nom);
    TzrReporting& reporting = Lire(c.elements);
    EXPECT_EQ(reporting.DescriptionList().CommaText(), c.description);
    // Converting the old form is not a change by the user, so nothing asks to be saved.
    EXPECT_FALSE(reporting.IsModified);
  }
  // Saving writes both elements again.
  TzrReporting& ancien = Lire("<DescriptionReporting>Ancienne</DescriptionReporting>", nullptr, "Ancien");
  // The document held only the legacy element; the saved one holds it and the list, both with the
  // same text.
  ancien.Sauver(nullptr);
  const pugi::xml_document document = Document(ancien.GetFichierReporting());
  EXPECT_STREQ(document.child("TzrReporting").child_value("DescriptionReporting"), "Ancienne");
  EXPECT_STREQ(document.child("TzrReporting").child_value("DescriptionList"), "Aucune=Ancienne");
}

TEST_F(ReportingTest, FullLoadEndsUnmodifiedAfterLegacyFolding) {
  TzrReporting& reporting =
      Lire("<Traduction><Langue Id=\"None\" Valeur=\"Mensuel\"/></Traduction><TzrPageList/>");
  // The translation stored under "None" is found under "Aucune", as for descriptions.
  EXPECT_EQ(reporting.zrTraductionList().Values("Aucune"), "Mensuel");
  EXPECT_FALSE(reporting.IsModified);
}

TEST_F(ReportingTest, UserNeitherAdministratorNorOwnerReadsUpToTheOwner) {
  TzrReporting& reporting = Reporting("Prive");
  // Everything set in memory here differs from the file below, so each check tells whether the
  // value was read or kept.
  reporting.SetIsResponsive(true);
  reporting.zrDestinataireList().Add(Utilisateur("Admin"));
  Page(reporting, "Existante");
  const std::string fichier = projet->CheminReporting() + "Prive.rep";
  // The owner comes after the pages and recipients in this document, so the reader must know who
  // the owner is before it applies them.
  WriteFileText(fichier,
                "<TzrReporting><TzrPageList><TzrPage Nom=\"Lue\"><NombreLigne>1</NombreLigne><NombreColonne>12"
                "</NombreColonne></TzrPage></TzrPageList><DestinataireList><Destinataire>Paul</Destinataire>"
                "</DestinataireList><CreateurDiffusion>Marie</CreateurDiffusion><IsResponsive>False</IsResponsive>"
                "</TzrReporting>");
  TChargementInfo info;
  info.Fichier = fichier;
  // Paul is a recipient in the file, but that does not entitle him to a full read; only the
  // owner's name is taken over.
  reporting.Charger(info, {}, Utilisateur("Paul"));
  EXPECT_EQ(reporting.Proprietaire(), "Marie");
  EXPECT_TRUE(reporting.IsResponsive());
  ASSERT_EQ(reporting.zrDestinataireList().Count(), 1u);
  EXPECT_EQ(reporting.zrDestinataireList().GetItem(0), Utilisateur("Admin"));
  ASSERT_EQ(reporting.zrPageList().Count(), 1u);
  EXPECT_EQ(reporting.zrPageList().GetItem(0)->GetNom(), "Existante");
  // This is what blocks the save below: memory holds just a part of what the file does.
  EXPECT_FALSE(reporting.IsLoaded());
  // Saving it would lose the stored pages and recipients: refused, the file untouched.
  const std::string avant = Texte(fichier);
  EXPECT_THROW(reporting.Sauver(nullptr), ExceptionDetail);
  EXPECT_EQ(Texte(fichier), avant);
  // No user at all reads the same.
  TzrReporting& sansUtilisateur = Reporting("Prive");
  // The same info serves again; the file has not changed since the refused save.
  sansUtilisateur.Charger(info, {}, nullptr);
  EXPECT_EQ(sansUtilisateur.zrPageList().Count(), 0u);
  // The owner reads everything; recipients that no longer exist are dropped.
  WriteFileText(fichier,
                "<TzrReporting><DestinataireList><Destinataire>Paul</Destinataire><Destinataire>Parti"
                "</Destinataire></DestinataireList><CreateurDiffusion>Marie</CreateurDiffusion></TzrReporting>");
  TzrReporting& proprietaire = Reporting("Prive");
  proprietaire.Charger(info, {}, Utilisateur("Marie"));
  EXPECT_TRUE(proprietaire.IsLoaded());
  // "Parti" matches no user of the project and is left out without stopping the load, so Paul
  // alone remains.
  ASSERT_EQ(proprietaire.zrDestinataireList().Count(), 1u);
  EXPECT_NO_THROW(proprietaire.Sauver(nullptr));
}

TEST_F(ReportingTest, NewerVersionWarnsOncePerProject) {
  struct Cas {
    const char* version;
    bool avertit;
  };
  // Versions compare number by number, not as text: "10.0.0" is above "9.0.1" and so is "9.1". A
  // trailing word such as "TEST" does not make a version newer, and a text without numbers gives
  // no warning.
  for (const Cas& c : {Cas{"9.0.1", false}, Cas{"9.0.1.TEST", false}, Cas{"9.0.0", false}, Cas{"9.0.2", true},
                       Cas{"10.0.0", true}, Cas{"inconnue", false}, Cas{"9.1", true}}) {
    SCOPED_TRACE(c.version);
    // The flag belongs to the project, not to the reporting, so each case has to reset it before
    // its own first load.
    projet->IsAvertissementVersionReportingDejaFait = false;
    messagesChargement.clear();
    Lire("", nullptr, "V", c.version);
    if (c.avertit) {
      ASSERT_EQ(messagesChargement.size(), 1u);
      // The warning also quotes the running version, here 9.0.1.
      EXPECT_NE(messagesChargement[0].find("9.0.1"), std::string::npos);
      EXPECT_TRUE(projet->IsAvertissementVersionReportingDejaFait);
      // Never again for the project.
      Lire("", nullptr, "W", c.version);
      // Still one message, although the second document has another name: the flag set by the
      // first load silences it.
      EXPECT_EQ(messagesChargement.size(), 1u);
    } else {
      EXPECT_TRUE(messagesChargement.empty());
    }
  }
  // Without a handler, an information box.
  projet->IsAvertissementVersionReportingDejaFait = false;
  const std::string fichier = projet->CheminReporting() + "Boite.rep";
  WriteFileText(fichier, "<TzrReporting Version=\"9.0.2\"/>");
  TChargementInfo info;
  info.Fichier = fichier;
  // The empty handler sends the warning to a message box, read back through Messages().
  Reporting("Boite").Charger(info, {}, Utilisateur("Admin"));
  EXPECT_EQ(Messages(), std::vector<std::string>{Msg(strrs_ReportingCreeVersionSuperieure, "9.0.2", "9.0.1")});
}

TEST_F(ReportingTest, BadDocuments) {
  // A document that does not parse: the file named, the parser's reason as detail.
  const std::string fichier = projet->CheminReporting() + "Casse.rep";
  // Both elements are left open, so the parser fails at the end of the text.
  WriteFileText(fichier, "<TzrReporting><TzrPageList>");
  TChargementInfo info;
  info.Fichier = fichier;
  TzrReporting& casse = Reporting("Casse");
  try {
    casse.Charger(info, {}, Utilisateur("Admin"));
    FAIL() << "no exception";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ProblemeLectureFichier, fichier));
    EXPECT_FALSE(e.Detail().empty());
  }
  // After a failed load the reporting is not complete, and saving it would replace the document
  // with an empty one.
  EXPECT_THROW(casse.Sauver(nullptr), ExceptionDetail);
  // Missing file, empty stream, stream the server said empty: nothing read, nothing raised.
  TzrReporting& rien = Reporting("Rien");
  // Serves as a witness: the value is true before each load, so any document actually read with
  // False would show.
  rien.SetIsResponsive(true);
  TChargementInfo manquant;
  manquant.Fichier = projet->CheminReporting() + "Absent.rep";
  TChargementInfo vide;
  vide.IsStream = true;
  TChargementInfo annonceVide;
  annonceVide.IsStream = true;
  annonceVide.IsStreamVide = true;
  // The stream does hold a document saying False, yet IsStreamVide takes precedence and it is not
  // read.
  annonceVide.Stream = "<TzrReporting><IsResponsive>False</IsResponsive></TzrReporting>";
  for (const TChargementInfo& i : {manquant, vide, annonceVide}) {
    EXPECT_NO_THROW(rien.Charger(i, {}, Utilisateur("Admin")));
    EXPECT_TRUE(rien.IsResponsive());
  }
  // Unparsable dates and Booleans keep their values; a page count that is no integer stops.
  const double avant = std::trunc(Now());
  // "demain" is no number, 32/13/2020 no date and "oui" no Boolean, so the reporting keeps today's
  // date for both bounds and false for the flag.
  TzrReporting& dates = Lire(
      "<DebutPublication_New>demain</DebutPublication_New><FinPublication>32/13/2020</FinPublication>"
      "<IsResponsive>oui</IsResponsive>");
  const double apres = std::trunc(Now());
  for (double jour : {dates.DateDebutPublication(), dates.DateFinPublication()})
    EXPECT_TRUE(jour == avant || jour == apres) << jour;
  EXPECT_FALSE(dates.IsResponsive());
  // An older document has only the text form. It is read day first, so 05/06/2021 is 5 June.
  TzrReporting& ancienne = Lire("<FinPublication>05/06/2021</FinPublication>", nullptr, "Ancienne");
  EXPECT_EQ(ancienne.DateFinPublication(), Jour(2021, 6, 5));
  // "1,5" is an error rather than a value to skip, unlike the dates above: the page cannot be laid
  // out without its row count.
  EXPECT_THROW(Lire("<TzrPageList><TzrPage><NombreLigne>1,5</NombreLigne></TzrPage></TzrPageList>"), ExceptionDetail);
}

TEST_F(ReportingTest, FailingDefinitionsAreLeftToTheReport) {
  TzrReporting& source = Reporting("Defaillant");
  Report(Page(source, "P"), "Table", etTableau);
  pugi::xml_document document;
  // Ecrire fills the document in memory without touching the disk, which lets the definition be
  // altered before it is stored.
  source.Ecrire(document);
  pugi::xml_node report =
      document.child("TzrReporting").child("TzrPageList").child("TzrPage").child("ReportList").child("Report");
  // The folder reference is changed this time, to a name the project does not have.
  const std::string texte = RemplacerTout(report.text().get(), "Dossier:Commercial", "Dossier:Inconnu");
  report.text().set(texte.c_str());
  ASSERT_TRUE(document.save_file(source.GetFichierReporting().c_str()));
  TzrReporting& lu = Reporting("Defaillant");
  TChargementInfo info;
  info.Fichier = source.GetFichierReporting();
  // The handler makes the difference: with one, a failing report is reported and the load
  // continues; without one, as in the missing-model tests, the refusal is raised.
  lu.Charger(info, Gerer(), Utilisateur("Admin"));
  // The load goes on; the report keeps its error, the handler heard it.
  ASSERT_EQ(messagesChargement.size(), 1u);
  EXPECT_NE(messagesChargement[0].find(Msg(strrs_DossierNonAutorise, "Inconnu")), std::string::npos);
  // The reporting's error text is built from its reports, and only one of them failed, so it
  // equals the message heard.
  EXPECT_EQ(lu.ErreurChargement(), messagesChargement[0]);
  // A failing report does not count as an incomplete load.
  EXPECT_TRUE(lu.IsLoaded());
}

TEST_F(ReportingTest, StreamsAreDecodedByTheirTransferMode) {
  const std::string document =
      "<TzrReporting><CreateurDiffusion>Paul</CreateurDiffusion><IsSansEntete>True</IsSansEntete>"
      "<TzrPageList><TzrPage Nom=\"Flux\"><NombreLigne>1</NombreLigne><NombreColonne>3</NombreColonne></TzrPage>"
      "</TzrPageList></TzrReporting>";
  for (TEnvoiType mode : {eNormal, eCrypted, eCompressed, eCryptedCompressed}) {
    SCOPED_TRACE(std::string(IdentifiantEnum(mode)));
    TChargementInfo info;
    info.IsStream = true;
    info.EnvoiType = mode;
    info.Nom = "Flux";
    // The text is encoded with the project's own Unicode setting and the mode stored in info, the
    // two things decoding depends on.
    info.Stream = EncodeForTransfer(document, mode, projet->GetIsUnicodePropriete());
    TzrReporting& reporting = Reporting("Flux");
    // Paul owns the document, so he reads all of it without being an administrator.
    reporting.Charger(info, {}, Utilisateur("Paul"));
    EXPECT_TRUE(reporting.IsSansEntete());
    ASSERT_EQ(reporting.zrPageList().Count(), 1u);
    // The document asks for 3 columns, and the page still comes out with 12.
    EXPECT_EQ(reporting.zrPageList().GetItem(0)->NombreColonne(), 12);
  }
}

TEST_F(ReportingTest, OldConditionPageComesFirstWhenItHoldsReports) {
  TzrReporting& reporting = Lire(
      "<FeuilleCondition><TzrPage Nom=\"Conditions\"><NombreLigne>1</NombreLigne><NombreColonne>1</NombreColonne>"
      "<ReportList><Report Nom=\"Z\" Ligne=\"1\" Colonne=\"1\"/></ReportList></TzrPage></FeuilleCondition>"
      "<TzrPageList><TzrPage Nom=\"P\"><NombreLigne>1</NombreLigne><NombreColonne>12</NombreColonne></TzrPage>"
      "</TzrPageList>");
  // The condition page precedes the pages of "TzrPageList" although it is stored in an element of
  // its own.
  ASSERT_EQ(reporting.zrPageList().Count(), 2u);
  EXPECT_EQ(reporting.zrPageList().GetItem(0)->GetNom(), "Conditions");
  // The identifier ends in the report's position: row 1, column 1 give "l1c1".
  EXPECT_EQ(reporting.zrPageList().GetItem(0)->zrReportList().GetItem(0)->Identifiant, "condition_pm1l1c1");
  TzrReporting& vide = Lire(
      "<FeuilleCondition><TzrPage Nom=\"Conditions\"><NombreLigne>1</NombreLigne><NombreColonne>1</NombreColonne>"
      "</TzrPage></FeuilleCondition><TzrPageList/>",
      nullptr, "Vide");
  // Without any report the condition page is dropped, and the empty list adds none.
  EXPECT_EQ(vide.zrPageList().Count(), 0u);
}

TEST_F(ReportingTest, SavingToAnotherPathKeepsTheMark) {
  TzrReporting& reporting = Reporting("Marque");
  reporting.SetIsResponsive(true);
  // An explicit path makes a copy elsewhere: the reporting's own file is not written, so its
  // change is still unsaved.
  reporting.Sauver(nullptr, projet->CheminReporting() + "ailleurs.rep");
  EXPECT_TRUE(reporting.IsModified);
  EXPECT_TRUE(fs::exists(projet->CheminReporting() + "ailleurs.rep"));
  EXPECT_FALSE(fs::exists(reporting.GetFichierReporting()));
  // Without a path the save goes to the reporting's own file, and only this one clears the mark.
  reporting.Sauver(nullptr);
  EXPECT_FALSE(reporting.IsModified);
  EXPECT_TRUE(fs::exists(reporting.GetFichierReporting()));
}

TEST_F(ReportingTest, ReportsOfTheReporting) {
  TzrReporting& reporting = Reporting("Tableau");
  TzrPage& p1 = Page(reporting, "P1");
  TzrPage& p2 = Page(reporting, "P2");
  Report(p1, "Report", etZoneLibre);
  TzrReport& b = Report(p2, "Report2", etTableau);
  b.ErreurChargement = "Modèle absent";
  Report(p2, "Autre", etZoneLibre).ErreurChargement = "Dossier absent";
  // Names compare without regard to case, over all the pages; nullptr leaves no report out.
  EXPECT_TRUE(reporting.IsNomReportDejaExistant("REPORT", nullptr));
  // The second argument is the report being named, so its own present name is not a duplicate.
  EXPECT_FALSE(reporting.IsNomReportDejaExistant("report2", &b));
  // "Report" and "Report2" are taken, so the next free one is "Report3". With true a number is
  // added even to a free name: "Zone" becomes "Zone1".
  EXPECT_EQ(reporting.NouveauNomReport("Report", false), "Report3");
  EXPECT_EQ(reporting.NouveauNomReport("Zone", true), "Zone1");
  EXPECT_EQ(reporting.GetPageByReport(&b), &p2);
  // Errors are joined by CR LF in page and report order, and reports without one add nothing.
  EXPECT_EQ(reporting.ErreurChargement(), "Modèle absent\r\nDossier absent");
  EXPECT_EQ(projet->zrReportingList().GetPageByReport(&b), &p2);
  EXPECT_EQ(projet->GetNomReporting(&b), "Tableau");
  EXPECT_EQ(projet->GetNomPage(&b), "P2");
  // The list is passed in, but the new report is not added to it: IndexOf gives -1 until the
  // caller calls Add.
  TzrReport* nouveau = reporting.CreateReport(&p1.zrReportList(), "Report", false);
  EXPECT_EQ(nouveau->GetNom(), "Report3");
  // The project owns the report, not the page it is meant for.
  EXPECT_EQ(nouveau->Owner(), projet.get());
  EXPECT_EQ(p1.zrReportList().IndexOf(nouveau), -1);
  p1.zrReportList().Add(nouveau);
  EXPECT_EQ(reporting.GetPageByReport(nouveau), &p1);
}

TEST_F(ReportingTest, LanguagesReachEveryReport) {
  auto* anglais = new TzrLangue(projet.get(), &projet->zrLangueList(), "EN", "English");
  projet->zrLangueList().Add(anglais);
  TzrReporting& reporting = Reporting("Langue");
  TzrReport& report = Report(Page(reporting, "P"), "Z", etZoneLibre);
  // Without a language the identifier is the translated word for "none", not an empty text.
  EXPECT_EQ(reporting.GetIdLangue(), Msg(strrs_Aucune));
  // The report already exists, so the setter has to pass the language on to it.
  reporting.SetzrLangue(anglais);
  EXPECT_EQ(report.zrLangue, anglais);
  EXPECT_EQ(reporting.GetIdLangue(), "EN");
  reporting.SetIsLangueUtilisateur(true);
  EXPECT_TRUE(report.IsLangueUtilisateur);
  // Following the user: the current user's default language.
  EXPECT_EQ(reporting.zrLangue(), nullptr);
  Utilisateur("Admin")->SetzrLangueParDefaut(anglais);
  // Looked up at each call: the user's new default shows without touching the reporting.
  EXPECT_EQ(reporting.zrLangue(), anglais);
  EXPECT_EQ(reporting.zrPageList().GetItem(0)->Libelle(), "P");
}

TEST_F(ReportingTest, ListAndProjectOperations) {
  TzrReporting& a = Reporting("Ventes\\A");
  TzrReporting& b = Reporting("B");
  TzrReporting& c = Reporting("ventes\\C");
  // The search ignores the case and the folder, so "a" finds "Ventes\A".
  EXPECT_EQ(projet->zrReportingList().GetByNom("a"), &a);
  // The second argument excludes a reporting from the search, and no other one is called "A".
  EXPECT_EQ(projet->zrReportingList().GetByNom("A", &a), nullptr);
  EXPECT_FALSE(projet->zrReportingList().HasModified());
  projet->RepercuterChangerProprietaire("Ventes", "Paul");
  EXPECT_EQ(a.Proprietaire(), "Paul");
  EXPECT_TRUE(a.IsModified);
  // Folders, unlike names, are compared with their case: "ventes" is not "Ventes", so this owner
  // stays as it was.
  EXPECT_NE(c.Proprietaire(), "Paul");
  EXPECT_FALSE(b.IsModified);
  EXPECT_TRUE(projet->zrReportingList().HasModified());
  EXPECT_TRUE(projet->IsProjetWeb());
}

TEST_F(ReportingTest, CloneCopiesEverything) {
  TzrReporting& reporting = Reporting("Source");
  reporting.SetProprietaire("Paul");
  reporting.SetIsSansEntete(true);
  reporting.SetDescription("EN", "Text");
  reporting.SetIsFinPublication(true);
  reporting.SetDateFinPublication(Jour(2040, 1, 1));
  reporting.SetFeuilleStyleCSS("x");
  reporting.zrDestinataireList().Add(Utilisateur("Marie"));
  Report(Page(reporting, "P"), "Z", etZoneLibre);
  // The new name is split like that of any reporting, into the folder "Archives" and the name
  // "Copie", whatever the source's folder.
  auto* copie = static_cast<TzrReporting*>(reporting.Clone(projet.get(), "Archives\\Copie"));
  projet->zrReportingList().Add(copie);
  EXPECT_EQ(copie->NomDossier, "Archives");
  EXPECT_EQ(copie->GetNom(), "Copie");
  EXPECT_EQ(copie->Proprietaire(), "Paul");
  EXPECT_TRUE(copie->IsSansEntete());
  EXPECT_EQ(copie->DescriptionList().CommaText(), "EN=Text");
  EXPECT_EQ(copie->DateFinPublication(), Jour(2040, 1, 1));
  EXPECT_EQ(copie->FeuilleStyleCSS(), "x");
  ASSERT_EQ(copie->zrDestinataireList().Count(), 1u);
  ASSERT_EQ(copie->zrPageList().Count(), 1u);
  // Pages belong to the copy itself, and the reports below are new objects, so changing one
  // reporting leaves the other alone.
  EXPECT_EQ(copie->zrPageList().GetItem(0)->Owner(), copie);
  EXPECT_NE(copie->zrPageList().GetItem(0)->zrReportList().GetItem(0),
            reporting.zrPageList().GetItem(0)->zrReportList().GetItem(0));
}

TEST_F(ReportingTest, LoadThatOnlyRecordsItsSourceIsCompletedLater) {
  TzrReporting& source = Reporting("Differe");
  Page(source, "P");
  source.SetIsResponsive(true);
  source.Sauver(nullptr);
  TzrReporting& differe = Reporting("Differe");
  // With this flag off, Charger only notes where the document is and reads nothing of it.
  differe.IsChargerComplet = false;
  TChargementInfo info;
  info.Fichier = source.GetFichierReporting();
  differe.Charger(info, {}, Utilisateur("Admin"));
  EXPECT_FALSE(differe.IsLoaded());
  EXPECT_EQ(differe.zrPageList().Count(), 0u);
  EXPECT_EQ(differe.ChargementInfo().Fichier, info.Fichier);
  // Saving now would overwrite the stored page with an empty reporting, so it is refused until the
  // load is completed.
  EXPECT_THROW(differe.Sauver(nullptr), ExceptionDetail);
  // Completes the load from the recorded source, without being given the info or the user again,
  // and turns IsChargerComplet back on.
  differe.VerifierChargement();
  EXPECT_TRUE(differe.IsLoaded());
  EXPECT_TRUE(differe.IsChargerComplet);
  EXPECT_EQ(differe.zrPageList().Count(), 1u);
  EXPECT_TRUE(differe.IsResponsive());
  EXPECT_NO_THROW(differe.Sauver(nullptr));
}

TEST_F(ReportingTest, SupprimerSendsTheDocumentToTheTrash) {
  TempDir corbeille;
  const char* ancien = std::getenv("XDG_DATA_HOME");
  // Copied into a string at once, because the pointer from getenv may no longer be valid after
  // setenv.
  const std::optional<std::string> precedent = ancien ? std::optional<std::string>(ancien) : std::nullopt;
  // The desktop trash lies under XDG_DATA_HOME; a temporary folder keeps the test's file out of
  // the real one.
  setenv("XDG_DATA_HOME", corbeille.Path().c_str(), 1);
  TzrReporting& reporting = Reporting("Jetable");
  reporting.Sauver(nullptr);
  // The path is taken beforehand, since Supprimer also removes the reporting from the project's
  // list.
  const std::string fichier = reporting.GetFichierReporting();
  ASSERT_TRUE(fs::exists(fichier));
  reporting.Supprimer();
  EXPECT_FALSE(fs::exists(fichier));
  EXPECT_EQ(projet->zrReportingList().Count(), 0u);
  // A variable that was not set is removed again rather than left empty, so later tests find the
  // environment as it was.
  if (precedent)
    setenv("XDG_DATA_HOME", precedent->c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace vantelo::testing
