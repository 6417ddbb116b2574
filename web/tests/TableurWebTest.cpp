// The web spreadsheet over reportings of a web project: binding a report's driver to its page
// and reporting, the neighbours' values a report reads (zones, drop-downs, lists), the names the
// driver lists, the selections and merges a range records, and every refused operation.
#include "web/TableurWeb.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "model/objects/Masque.h"
#include "report/definition/Sparkline.h"
#include "web/tests/WebFixture.h"

namespace vantelo::testing {
namespace {

// The driver with its protected operations reachable.
class TableurOuvert : public TzrTableurWeb {
 public:
  using TzrTableurWeb::Connecter;
  using TzrTableurWeb::SupprimerSheetSauvegardeTableur;
  using TzrTableurWeb::TzrTableurWeb;
};

// Every test starts from the reporting "Ventes" with two pages, "Accueil" and "Détail", and one
// table report on the first. Reports belong to the project while drivers belong to the fixture, so
// a test adds neighbours with Condition or Report, then gets a driver from Tableur (unbound) or
// Lie (bound).
class TableurWebTest : public WebFixture {
 protected:
  void SetUp() override {
    // The base set-up has to run first: it creates the project that the reporting, pages and
    // report are attached to, and it sets the spreadsheet type to tExcel, which the web
    // registration after it must override.
    WebFixture::SetUp();
    DefinirClassesTableur(tWeb, std::make_shared<TzrTableurWebClass>(), std::make_shared<TzrRangeWebClass>(),
                          std::make_shared<TzrMasqueWebClass>());
    ventes = &Reporting("Ventes");
    accueil = &Page(*ventes, "Accueil");
    detail = &Page(*ventes, "Détail");
    table = &Report(*accueil, "Table", etTableau, 2, 3);
  }
  void TearDown() override {
    // The drivers were built on raw report pointers, so they go while the project still exists;
    // the base tear-down resets the project.
    tableurs.clear();
    WebFixture::TearDown();
    // The registered classes outlive a single test, so the type returns to tExcel with no driver
    // or range class and with the plain mask class. Without this, later tests in the same process
    // would still create web objects.
    DefinirClassesTableur(tExcel, nullptr, nullptr, std::make_shared<TzrMasqueClass>());
  }

  // A driver for the report (freed before the report).
  TableurOuvert& Tableur(TzrReport& aReport) {
    // Each driver has its own heap allocation, so a reference returned earlier stays valid when
    // the vector grows. The binding test relies on this by holding several drivers at once.
    tableurs.push_back(std::make_unique<TableurOuvert>(&aReport));
    return *tableurs.back();
  }
  // Binds with both flags false and an empty file name. A file name, or a true second flag, makes
  // SeConnecter end in refusal 51 instead.
  TableurOuvert& Lie(TzrReport& aReport) {
    TableurOuvert& tableur = Tableur(aReport);
    tableur.SeConnecter(false, false, "", 0);
    return tableur;
  }
  // A condition report with its selected values and default value.
  TzrReport& Condition(TzrPage& aPage, const std::string& aNom, TReportType aType,
                       const std::vector<std::string>& aValeurs, const std::string& aDefaut = "Défaut") {
    TzrReport& report = Report(aPage, aNom, aType);
    // Values are added one at a time, so an empty string counts as a selected value. {""}
    // therefore differs from {}: the first reads back as "<Empty>", the second falls back to the
    // default value.
    for (const std::string& valeur : aValeurs) report.ValeurSelectionned.Add(valeur);
    report.ValeurDefautCondition = aDefaut;
    return report;
  }

  // Turns the outcome of a call into text that can be compared. A call that throws nothing gives
  // "(rien)", so a refusal that fails to happen shows up as a readable mismatch.
  static std::string Erreur(const std::function<void()>& aAppel) {
    try {
      aAppel();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(rien)";
  }

  // These four are plain pointers into the project's lists, valid until the base tear-down resets
  // the project; the fixture never deletes them.
  TzrReporting* ventes = nullptr;
  TzrPage* accueil = nullptr;
  TzrPage* detail = nullptr;
  TzrReport* table = nullptr;
  // Owns the drivers. An entry must be released, not destroyed, when its report has to free the
  // driver itself, as the binding test does.
  std::vector<std::unique_ptr<TableurOuvert>> tableurs;
};

TEST_F(TableurWebTest, EveryOperationOfARealWorkbookIsRefusedWithItsNumber) {
  // The driver is bound first because an unbound one can fail earlier with the message about a
  // missing reporting, as GetNomNouvelleInviteList does, and the numbered refusal would not be
  // reached.
  TableurOuvert& t = Lie(*table);
  TzrTableurWebClass classe;
  TzrFeuilleWeb feuille(accueil);
  TzrRangeWeb range(table);
  TzrTableauSimple tableau(table, 1, 1, 0, ptAucune, ptAucune, 0, 0, false);
  StringList liste, liste2;
  TzrRangeList ranges;
  std::string texte;
  TzrAlerte alerte(nullptr, true);
  TzrMasque masque("0", "0");
  TzrFormatCellule& format = table->GetFormatReport(rnpLigneValeur);
  TzrSparkline sparkline;
  // One refused operation: the number its message must start with, a label for the failure trace,
  // and the call itself.
  struct Cas {
    int numero;  // 0: the refusal without number
    const char* operation;
    std::function<void()> appel;
  };
  // The lambdas capture the locals above by reference and run only in the loop below, so those
  // locals must stay in scope until it ends. All cases share one driver and run in table order, so
  // cases 52 and up use it after case 51 has bound it again. A new refusal needs its own number
  // here, and the count and range checks at the end must grow with it.
  const std::vector<Cas> cas = {
      {1, "AdresseString", [&] { range.AdresseString(true); }},
      {2, "AffecterAlerte", [&] { range.AffecterAlerte(&t, &alerte, nullptr, nullptr); }},
      {3, "AffecterAlerte2007", [&] { range.AffecterAlerte2007(&t, aSurbrillanceSup, "", "", 0); }},
      {4, "AffecterFormatALaRange", [&] { range.AffecterFormatALaRange(&t, format, true, false, true); }},
      {5, "AffecterFormule", [&] { range.AffecterFormule("=1", false); }},
      {6, "AffecterGrilleALaRange", [&] { range.AffecterGrilleALaRange(); }},
      {7, "AffecterMasque", [&] { range.AffecterMasque(&t, masque); }},
      {8, "Debug_Visualiser", [&] { range.Debug_Visualiser(); }},
      {9, "DecouperRange", [&] { range.DecouperRange(); }},
      {10, "DrillUp", [&] { range.DrillUp(true); }},
      {11, "FermerDrill", [&] { range.FermerDrill(true, 2); }},
      {12, "ActiverFeuille(range)", [&] { t.ActiverFeuille(&range); }},
      {13, "ActiverFeuille(feuille)", [&] { t.ActiverFeuille(&feuille); }},
      {14, "ActiverFeuilleEC", [&] { t.ActiverFeuilleEC(); }},
      {15, "ActiverPremiereFeuilleVisible", [&] { t.ActiverPremiereFeuilleVisible(); }},
      {16, "AfficherCombo", [&] { t.AfficherCombo(table, 0, 0, false); }},
      {17, "AjouterSparkline", [&] { t.AjouterSparkline(&range, &range, sparkline); }},
      {18, "ChargerCelluleCommentaireNomList", [&] { t.ChargerCelluleCommentaireNomList(liste, "Accueil"); }},
      {19, "ClassAnnuler", [&] { classe.ClassAnnuler(); }},
      {20, "ClassEffacerReportSelected", [&] { classe.ClassEffacerReportSelected(projet.get()); }},
      {21, "GetNomNouvelleInviteList", [&] { t.GetNomNouvelleInviteList(projet.get(), liste, &range); }},
      {22, "ClassInstallBarreOutil", [&] { classe.ClassInstallBarreOutil(); }},
      {23, "ClassSyntaxerAlerte", [&] { classe.ClassSyntaxerAlerte(projet.get(), nullptr, alerte, dfrLibelleSurValeur, ""); }},
      {24, "ClassSyntaxerNomFeuille", [&] { classe.ClassSyntaxerNomFeuille("A"); }},
      {25, "CreerMasqueAffichageOOo", [&] { t.CreerMasqueAffichageOOo("0"); }},
      {26, "CreerNouveauClasseur", [&] { t.CreerNouveauClasseur("A"); }},
      {27, "CreerNouvelleFeuille", [&] { t.CreerNouvelleFeuille("A"); }},
      {28, "CreerTCD", [&] { t.CreerTCD(&range, false, "", "", nullptr); }},
      {29, "CreerZone", [&] { t.CreerZone(&range, "Z"); }},
      {30, "DefinirNomSlicer", [&] { t.DefinirNomSlicer(nullptr, liste); }},
      {31, "DefinirNomTCD", [&] { t.DefinirNomTCD(&range, false, "", ""); }},
      {32, "Dupliquer", [&] { t.Dupliquer(projet.get(), "A", "Z", false, false, "", nullptr, {}); }},
      {33, "Ecrire", [&] { t.Ecrire(table, tableau, 1, 1, nullptr, true, false, false); }},
      {34, "EcrireConfigurationZoom", [&] { t.EcrireConfigurationZoom(true, &feuille, "", "", false); }},
      {35, "Effacer",
       [&] { t.Effacer(&range, false, false, false, false, false, false, nullptr, {}, false, false, 0, 0); }},
      {36, "FermerFichier", [&] { t.FermerFichier(true, true); }},
      {37, "ForcerCalcul", [&] { t.ForcerCalcul(); }},
      {38, "GetAdresseReportDUnClasseur", [&] { t.GetAdresseReportDUnClasseur(liste, true); }},
      {39, "GetAdresseReportDUneFeuille", [&] { t.GetAdresseReportDUneFeuille(liste, &feuille); }},
      {40, "GetAdresseReportSelected", [&] { t.GetAdresseReportSelected(liste); }},
      {41, "GetCelluleCommentaire", [&] { t.GetCelluleCommentaire(&range); }},
      {42, "GetCelluleCommentaireRuptureList", [&] { t.GetCelluleCommentaireRuptureList(ranges, "", &range); }},
      {43, "GetRangeCommentaireReportClasseur", [&] { t.GetRangeCommentaireReportClasseur(ranges); }},
      {44, "GetRangeCommentaireReportFeuille", [&] { t.GetRangeCommentaireReportFeuille(ranges, &feuille); }},
      {45, "GetRangeCommentaireReportSelected", [&] { t.GetRangeCommentaireReportSelected(ranges); }},
      {46, "GetSelection", [&] { t.GetSelection(); }},
      {47, "Graphe", [&] { t.Graphe(table, false, &range, false); }},
      {48, "HasCelluleActive", [&] { t.HasCelluleActive(); }},
      {49, "HasCelluleActiveCommentaire", [&] { t.HasCelluleActiveCommentaire(); }},
      {50, "Imprimer", [&] { t.Imprimer("PDF"); }},
      {51, "Connecter", [&] { t.SeConnecter(false, false, "Ventes.xlsx", 0); }},
      {52, "SupprimerSheetSauvegardeTableur", [&] { t.SupprimerSheetSauvegardeTableur(); }},
      {53, "IsAlerteActived", [&] { t.IsAlerteActived(projet.get(), "", "", "A1", texte, false, false); }},
      {54, "IsReportSelected", [&] { t.IsReportSelected(); }},
      {55, "ModifierParLot",
       [&] { t.ModifierParLot(projet.get(), liste, "", "", "", "", false, false, sClasseur, false); }},
      {56, "NomFeuilleActive", [&] { t.NomFeuilleActive(); }},
      {57, "RecupererValeurZoneChampFixerSurZone", [&] { t.RecupererValeurZoneChampFixerSurZone(table); }},
      {58, "RemplirDossierModeleList", [&] { t.RemplirDossierModeleList(liste, liste2); }},
      {59, "RetirerCommentaire", [&] { t.RetirerCommentaire(); }},
      {60, "SauvegarderFeuille", [&] { t.SauvegarderFeuille(&feuille, true); }},
      {61, "SauverClasseur", [&] { t.SauverClasseur("Ventes.xlsx", eTableur); }},
      {62, "SelectionnerCellule", [&] { t.SelectionnerCellule("A1"); }},
      {63, "SelectionnerFeuille(nom)", [&] { t.SelectionnerFeuille("Accueil", false); }},
      {64, "SelectionnerFeuille(feuille)", [&] { t.SelectionnerFeuille(&feuille); }},
      {65, "SetOnAppClose", [&] { t.SetOnAppClose(); }},
      {66, "ClassFermerTableur", [&] { classe.ClassFermerTableur(); }},
      {67, "GetRange", [&] { feuille.GetRange("A1"); }},
      {68, "Sauver", [&] { t.Sauver(); }},
      {0, "ClassUninstallBarreOutil", [&] { classe.ClassUninstallBarreOutil(); }},
  };
  std::vector<int> numeros;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.operation);
    // Case 12 expects "12 : Cas non prévu", while number 0 expects the bare "Cas non prévu".
    const std::string attendu = c.numero == 0 ? "Cas non prévu" : std::to_string(c.numero) + " : Cas non prévu";
    try {
      c.appel();
      // This failure is not fatal, so the remaining operations are still tried and one run reports
      // every operation that was not refused.
      ADD_FAILURE() << "no exception";
    } catch (const ExceptionDetail& e) {
      // Handlers are tried in order, so the more specific type has to come before Exception;
      // otherwise a detailed exception would be taken by the general handler and judged on its
      // text alone.
      ADD_FAILURE() << "a detailed exception instead of the plain one: " << e.what();
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), attendu);
    }
    // The unnumbered refusal is left out, so that the collected numbers can be compared with a
    // gapless sequence.
    if (c.numero > 0) numeros.push_back(c.numero);
  }
  // Every number from 1 to 68 once.
  std::sort(numeros.begin(), numeros.end());
  // The size check is fatal because the loop after it indexes 68 entries. Once sorted, a repeated
  // number shows as a shift: with 5 twice and 6 missing, index 5 would hold 5 where 6 is expected.
  ASSERT_EQ(numeros.size(), 68U);
  for (int i = 0; i < 68; ++i) EXPECT_EQ(numeros[static_cast<std::size_t>(i)], i + 1);
  // Cas 51 keeps the binding it made.
  EXPECT_EQ(t.zrClasseur(), ventes);
  // The loop has already run SeConnecter with a file name, so these checks show that its refusal
  // did not undo the link to the reporting and page.
  EXPECT_EQ(t.zrPageEC(), accueil);
}

// Covers the output arguments of refused calls: the list and the message are emptied before the
// exception leaves, so a caller that catches it does not go on with old contents.
TEST_F(TableurWebTest, RefusalsChangeNothingButWhatTheyAreMeantTo) {
  Condition(*accueil, "Liste", etListe, {});
  Condition(*detail, "Autre", etListe, {});
  TableurOuvert& t = Lie(*table);
  StringList liste;
  // The old entry makes the later emptiness check meaningful, since a list that started empty
  // would pass even if the call never touched it.
  liste.Add("ancien");
  TzrRangeWeb cellule(table);
  // Passing a cell is what triggers the refusal; with a null range the same method lists the
  // prompt names, as a later test shows. The two list reports made above would be there to list,
  // yet the result must be empty.
  EXPECT_EQ(Erreur([&] { t.GetNomNouvelleInviteList(projet.get(), liste, &cellule); }), "21 : Cas non prévu");
  EXPECT_TRUE(liste.Empty());
  std::string message = "ancien";
  EXPECT_EQ(Erreur([&] { t.IsAlerteActived(projet.get(), "", "", "A1", message, true, true); }),
            "53 : Cas non prévu");
  EXPECT_TRUE(message.empty());
}

TEST_F(TableurWebTest, WhatTheDriverDoesForItself) {
  // The driver is deliberately left unbound, which shows that none of the calls made on it here
  // needs a reporting or a page.
  TableurOuvert& t = Tableur(*table);
  EXPECT_FALSE(t.IsFiged());
  t.Figer();
  EXPECT_TRUE(t.IsFiged());
  t.Defiger();
  EXPECT_FALSE(t.IsFiged());
  EXPECT_TRUE(t.IsEffacerAutorised(nullptr));
  // The four version tests are joined with "or", so a single true answer is enough to fail.
  EXPECT_FALSE(t.IsExcel2007OuSuperieur() || t.IsExcel2010OuSuperieur() || t.IsExcel2003OuSuperieur() ||
               t.IsExcel2002OuInferieur());
  // Unlike Imprimer, which refuses with number 50, this export call returns without an exception.
  EXPECT_NO_THROW(t.ExcelExportPDFNatif("x.pdf"));
  // The test subclass does not override NomClasse, so the name is that of the production driver
  // class.
  EXPECT_EQ(t.NomClasse(), "TzrTableurWeb");
  // The installed classes make the web objects.
  EXPECT_NE(dynamic_cast<TzrTableurWeb*>(CreerTableur(table).get()), nullptr);
  EXPECT_NE(dynamic_cast<TzrRangeWeb*>(CreerRange().get()), nullptr);
  EXPECT_NE(dynamic_cast<TzrRangeWeb*>(RangeDeTravail(Report(*accueil, "Neuf").GetFormatReport(rnpLigneValeur))),
            nullptr);
  EXPECT_NE(dynamic_cast<TzrMasqueWeb*>(TzrMasque::ClassCreerMasque("0", "0").get()), nullptr);
  EXPECT_EQ(GetTypeTableur(), tWeb);
}

TEST_F(TableurWebTest, BindingFindsThePageOfTheReportOrOfItsTopReport) {
  TzrReporting& autre = Reporting("Autre");
  TzrPage& page2 = Page(autre, "Seule");
  TzrReport& multi = Report(page2, "Multi");
  auto* sous = new TzrReport(projet.get());
  sous->SetNom("Sous");
  // The sub-report is put in no page list itself; its only route to a page is the top report
  // "Multi", and the binding of t2 below depends on that route.
  sous->DefinirSousReport(true, false, &multi);

  TableurOuvert& t1 = Lie(*table);
  EXPECT_EQ(t1.zrClasseur(), ventes);
  EXPECT_EQ(t1.zrPageEC(), accueil);
  EXPECT_EQ(t1.NomClasseur(), "Ventes");
  TableurOuvert& t2 = Lie(*sous);
  EXPECT_EQ(t2.zrClasseur(), &autre);
  EXPECT_EQ(t2.zrPageEC(), &page2);
  // Unbinding forgets the workbook and the page.
  t1.SeDeconnecter();
  EXPECT_EQ(t1.zrClasseur(), nullptr);
  EXPECT_EQ(t1.zrPageEC(), nullptr);
  EXPECT_FALSE(t1.IsConnecte());

  // No page: the report on none, a report of another project.
  auto* seul = new TzrReport(projet.get());
  // This report is placed on no page, so the test holds it by a plain pointer and deletes it at
  // the end.
  seul->SetNom("Seul");
  TableurOuvert& t3 = Tableur(*seul);
  EXPECT_EQ(Erreur([&] { t3.SeConnecter(false, false, "", 0); }),
            "Interne : Impossible de se connecter car il n'y a pas de page en cours");
  // A page that belongs to no reporting (held by a reporting's list, owned by nothing).
  auto* orpheline = new TzrPage(nullptr, &ventes->zrPageList(), "Orpheline");
  // The page is reachable from its report, but its owner is null, so the search succeeds for the
  // page and then fails for the reporting. That gives a different message from the case without a
  // page.
  ventes->zrPageList().Add(orpheline);
  TzrReport& perdu = Report(*orpheline, "Perdu");
  TableurOuvert& t5 = Tableur(perdu);
  EXPECT_EQ(Erreur([&] { t5.SeConnecter(false, false, "", 0); }),
            "Interne : Impossible de se connecter car il n'y a pas de reporting en cours");
  // The page found before the failure stays recorded, so a failed SeConnecter can leave a driver
  // half bound.
  EXPECT_EQ(t5.zrPageEC(), orpheline);
  // The flags are checked first; the binding of a found page stays.
  TableurOuvert& t4 = Tableur(*table);
  EXPECT_EQ(Erreur([&] { t4.SeConnecter(false, true, "", 0); }), "51 : Cas non prévu");
  EXPECT_EQ(t4.zrClasseur(), ventes);
  // The driver t3 has no page either, yet the answer is refusal 51 and not the message about the
  // missing page, which shows which check wins.
  EXPECT_EQ(Erreur([&] { t3.SeConnecter(false, false, "Ventes.xlsx", 0); }), "51 : Cas non prévu");
  // Freeing the report frees its driver.
  for (auto& tableur : tableurs) {
    // The vector must give up ownership before the report is deleted, or the driver would be
    // destroyed twice. The null entry left behind does no harm when the vector is cleared.
    if (tableur.get() == &t3) (void)tableur.release();
  }
  delete seul;
}

TEST_F(TableurWebTest, AnUnboundDriverSaysWhichOperationNeedsAReporting) {
  // Built with Tableur and not Lie, because binding would give the driver the reporting whose
  // absence is tested here.
  TableurOuvert& t = Tableur(*table);
  StringList liste, types;
  bool aligne = true;
  const std::vector<std::pair<std::string, std::function<void()>>> cas = {
      {"NomClasseur", [&] { t.NomClasseur(); }},
      {"GetFeuille", [&] { t.GetFeuille("Accueil"); }},
      {"GetFeuilleEC", [&] { t.GetFeuilleEC(); }},
      {"RemplirFeuilleNomList", [&] { t.RemplirFeuilleNomList(liste); }},
      {"RecupererZoneList", [&] { t.RecupererZoneList(liste, types); }},
      {"GetComboExistanteList", [&] { t.GetComboExistanteList(liste); }},
      {"GetNomNouvelleInviteList", [&] { t.GetNomNouvelleInviteList(projet.get(), liste, nullptr); }},
      {"GetValeurZoneTestAlignement",
       [&] { t.GetValeurZoneTestAlignement("Z", nullptr, false, cInterne, false, false, false, aligne); }},
      {"RecupererValeurDropDown", [&] { t.RecupererValeurDropDown(table, true); }},
      {"RecupererValeurInvite", [&] { t.RecupererValeurInvite(table, true); }},
  };
  for (const auto& [operation, appel] : cas) {
    SCOPED_TRACE(operation);
    // Erreur returns "(rien)" when nothing is thrown, and that text contains neither expected
    // fragment, so an operation that runs without a reporting fails both checks.
    const std::string message = Erreur(appel);
    EXPECT_NE(message.find(operation), std::string::npos) << message;
    EXPECT_NE(message.find("aucun reporting"), std::string::npos) << message;
  }
}

// "Un" exists on both pages, with "B" on the first and "Second" on the second, and the answer must
// be "B". Selected values come first, then the default, and an empty value is written "<Empty>":
// {"A", ""} gives "A,<Empty>", while "RienVide", with no selection and an empty default, gives
// "<Empty>". A name that matches no zone gives an empty string.
TEST_F(TableurWebTest, ZoneValuesComeFromTheFirstZoneLikeReportOfThatName) {
  Condition(*accueil, "Deux", etComboBox, {"A", ""});
  Condition(*accueil, "Un", etZoneChamp, {"B"});
  Condition(*accueil, "UnVide", etZoneLibre, {""});
  Condition(*accueil, "Rien", etZoneLibre, {});
  Condition(*accueil, "RienVide", etComboBox, {}, "");
  Condition(*detail, "Liste", etListe, {"L"});
  Condition(*detail, "Un", etZoneLibre, {"Second"});
  TableurOuvert& t = Lie(*table);
  struct Cas {
    std::string zone;
    bool isCommaText;
    std::string attendu;
  };
  const Cas cas[] = {
      {"Deux", false, "A,<Empty>"},
      {"Deux", true, "A,<Empty>"},
      {"Un", false, "B"},
      {"Un", true, "B"},
      {"UnVide", false, "<Empty>"},
      {"UnVide", true, "<Empty>"},
      {"Rien", false, "Défaut"},
      {"RienVide", false, "<Empty>"},
      // A list report is no zone; names are exact.
      {"Liste", false, ""},
      {"deux", false, ""},
      {"Absente", false, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.zone);
    // Starts at true so that the false checked after the call can only have been written by it.
    bool aligne = true;
    EXPECT_EQ(t.GetValeurZoneTestAlignement(c.zone, nullptr, c.isCommaText, cInterne, true, true, false, aligne),
              c.attendu);
    EXPECT_FALSE(aligne);
    EXPECT_EQ(t.GetValeurZone(c.zone, nullptr, c.isCommaText, cInterne, true, true, false), c.attendu);
  }
}

TEST_F(TableurWebTest, TheDriverListsTheReportingsPagesAndConditionReports) {
  Condition(*accueil, "Region", etComboBox, {});
  Condition(*accueil, "Annee", etZoneLibre, {});
  Condition(*accueil, "Pays", etListe, {});
  Condition(*detail, "Ville", etListe, {});
  Condition(*detail, "Mois", etZoneChamp, {});
  Condition(*detail, "Canal", etComboBox, {});
  // This drop-down is the report the driver is bound to. It has a type that the lists accept, yet
  // it must be missing from them, since a report does not offer itself as its own neighbour.
  TzrReport& soi = Condition(*detail, "Soi", etComboBox, {});
  Report(*detail, "Graphe", etCamembert);
  TableurOuvert& t = Lie(soi);
  StringList liste, types;
  liste.Add("ancien");
  types.Add("ancien");
  // Drop-downs, free zones and field zones count as zones, in page order and then report order;
  // list reports and the chart do not. Names and types are filled in parallel, one type for each
  // name, and the old entries are dropped.
  t.RecupererZoneList(liste, types);
  EXPECT_EQ(liste.Lignes(), (std::vector<std::string>{"Region", "Annee", "Mois", "Canal"}));
  EXPECT_EQ(types.Lignes(), (std::vector<std::string>{"ftzrTexte", "ftzrTexte", "ftzrTexte", "ftzrTexte"}));
  // The same list is reused from call to call, so each expected result also proves that the method
  // replaces the previous contents and does not append.
  t.GetComboExistanteList(liste);
  EXPECT_EQ(liste.Lignes(), (std::vector<std::string>{"Region", "Canal"}));
  t.GetNomNouvelleInviteList(projet.get(), liste, nullptr);
  EXPECT_EQ(liste.Lignes(), (std::vector<std::string>{"Pays", "Ville"}));
  t.RemplirFeuilleNomList(liste);
  EXPECT_EQ(liste.Lignes(), (std::vector<std::string>{"Accueil", "Détail"}));
  auto feuille = t.GetFeuille("Détail");
  ASSERT_NE(feuille, nullptr);
  EXPECT_EQ(dynamic_cast<TzrFeuilleWeb&>(*feuille).zrPage(), detail);
  // Page names are matched exactly, and an unknown name gives a null sheet, not an exception, so
  // callers have to test the result.
  EXPECT_EQ(t.GetFeuille("détail"), nullptr);
  EXPECT_EQ(dynamic_cast<TzrFeuilleWeb&>(*t.GetFeuilleEC()).zrPage(), detail);
  EXPECT_EQ(t.NomClasseur(), "Ventes");
  // The active cell stands for the report; its comment is the report's definition as stored.
  auto cellule = t.GetCelluleActive();
  EXPECT_EQ(dynamic_cast<TzrRangeWeb&>(*cellule).zrReport(), &soi);
  const std::string definition = soi.Commentaire(1, 1, 1, 1, std::string(), false, false, false);
  EXPECT_EQ(t.GetCelluleActiveCommentaire(), definition);
  EXPECT_EQ(cellule->GetCommentaire(), definition);
}

TEST_F(TableurWebTest, DropDownFiltersTakeTheValuesOfTheirDropDownReports) {
  Condition(*accueil, "Region", etComboBox, {"Nord", "Sud"});
  Condition(*detail, "Annee", etComboBox, {}, "2030");
  Condition(*detail, "Max", etComboBox, {"2040"});
  struct Cas {
    std::string nom;
    std::string liste1, liste2;
    std::string valeur1;
    std::string valeur2;
  };
  // One list name makes an equality filter, two make a "between" filter. "Region" has Nord and Sud
  // selected but only "Nord" is taken, and "Annee" has no selection, so its default "2030" is
  // used. With a single list the second value stays at "v2".
  const Cas cas[] = {
      {"premier choix", "Region", "", "Nord", "v2"},
      {"défaut du combo", "Annee", "", "2030", "v2"},
      {"aucun combo", "Absent", "", "d1", "v2"},
      {"entre deux combos", "Annee", "Max", "2030", "2040"},
      // The first list names a drop-down, the second none: both defaults come back.
      {"entre, second absent", "Annee", "Absent", "d1", "d2"},
      {"entre, premier absent", "Absent", "Max", "d1", "d2"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TzrReport& report = Report(*accueil, "R " + c.nom);
    TzrFiltreReport& filtre = Filtre(report, cListe, c.liste1, c.liste2);
    filtre.Valeur1().SetCommaText("ancien,valeur");
    filtre.SetValeur2("v2");
    filtre.Valeur1ParDefaut = "d1";
    filtre.Valeur2ParDefaut = "d2";
    // A filter in the HAVING tree, added to show what the last argument of RecupererValeurDropDown
    // selects: true leaves this filter alone, false updates it to "Nord".
    TzrFiltreReport& having = Filtre(report, cListe, "Region", "", false);
    having.Valeur1().SetCommaText("intact");
    TableurOuvert& t = Lie(report);
    t.RecupererValeurDropDown(&report, true);
    EXPECT_EQ(filtre.Valeur1().CommaText(), c.valeur1);
    EXPECT_EQ(filtre.Valeur2(), c.valeur2);
    EXPECT_EQ(having.Valeur1().CommaText(), "intact");
    t.RecupererValeurDropDown(&report, false);
    EXPECT_EQ(having.Valeur1().CommaText(), "Nord");
  }
}

TEST_F(TableurWebTest, PromptFiltersTakeTheValuesOfTheirListReports) {
  // Messages are shown (not journalled) outside the web type: the driver reports through the
  // report's error routine whatever the type.
  Condition(*accueil, "Pays", etListe, {"France", "Italie"});
  // No value is selected, so the default text is used, and its comma makes it two values, Paris
  // and Rome.
  Condition(*detail, "Ville", etListe, {}, "Paris,Rome");
  struct Cas {
    std::string nom;
    std::string invite1, invite2;
    std::string valeur1;
    std::string valeur2;
    std::vector<std::string> messages;
  };
  // Unlike drop-downs, each side is settled on its own: with "Pays" and "Absente" the first value
  // becomes "France,Italie" and only the second falls back to "d2", with one message for the
  // missing name. When "Pays" is the second operand, only its first choice, "France", is expected.
  // Two missing names give two messages, in operand order.
  const Cas cas[] = {
      {"valeurs choisies", "Pays", "", "France,Italie", "v2", {}},
      {"défaut de la liste", "Ville", "", "Paris,Rome", "v2", {}},
      {"invite absente", "Absente", "", "d1", "v2", {Msg(strrs_InviteIntrouvable, "Absente")}},
      {"entre deux listes", "Pays", "Ville", "France,Italie", "Paris,Rome", {}},
      {"entre, second absent", "Pays", "Absente", "France,Italie", "d2", {Msg(strrs_InviteIntrouvable, "Absente")}},
      {"entre, premier absent", "Absente", "Pays", "d1", "France", {Msg(strrs_InviteIntrouvable, "Absente")}},
      {"entre, deux absents",
       "Une",
       "Autre",
       "d1",
       "d2",
       {Msg(strrs_InviteIntrouvable, "Une"), Msg(strrs_InviteIntrouvable, "Autre")}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TzrReport& report = Report(*accueil, "R " + c.nom);
    TzrFiltreReport& filtre = Filtre(report, cInvite, c.invite1, c.invite2);
    filtre.Valeur1().SetCommaText("ancien");
    filtre.SetValeur2("v2");
    filtre.Valeur1ParDefaut = "d1";
    filtre.Valeur2ParDefaut = "d2";
    // A new prompt is asked, not read.
    TzrFiltreReport& nouvelle = Filtre(report, cInvite, "Pays");
    nouvelle.IsNouvelle = true;
    nouvelle.Valeur1().SetCommaText("intact");
    TableurOuvert& t = Lie(report);
    SetTypeTableur(tExcel);
    // The dialogs pile up across the cases, so they are cleared just before the call and the
    // comparison sees only this case's messages.
    ui->dialogues.clear();
    t.RecupererValeurInvite(&report, true);
    // The web type is restored at once, so that the next case again creates and binds its driver
    // under it.
    SetTypeTableur(tWeb);
    EXPECT_EQ(filtre.Valeur1().CommaText(), c.valeur1);
    EXPECT_EQ(filtre.Valeur2(), c.valeur2);
    EXPECT_EQ(nouvelle.Valeur1().CommaText(), "intact");
    EXPECT_EQ(Messages(), c.messages);
  }
}

TEST_F(TableurWebTest, ARangeRecordsSelectionsAndMerges) {
  TableurOuvert& t = Lie(*table);
  auto cellule = t.GetCelluleActive();
  auto& range = dynamic_cast<TzrRangeWeb&>(*cellule);
  EXPECT_EQ(range.GetIndexLigne(), 2);
  EXPECT_EQ(range.GetIndexColonne(), 3);
  // Flattens each rectangle to first line, first column, last line, last column, so that whole
  // lists can be compared in one check.
  auto rectangles = [](const TzrFusionList& aListe) {
    std::vector<std::vector<int>> r;
    for (std::size_t i = 0; i < aListe.Count(); ++i) {
      const TzrFusion& f = *aListe.GetItem(i);
      r.push_back({f.PremiereLigne, f.PremiereColonne, f.DerniereLigne, f.DerniereColonne});
    }
    return r;
  };
  range.SelectionnerRange(&t, 0, 1, 3, 2, true);
  range.SelectionnerRange(&t, 5, 0, 1, 1, false);
  EXPECT_EQ(rectangles(range.Selection()), (std::vector<std::vector<int>>{{0, 1, 2, 2}, {5, 0, 5, 0}}));
  // Merging appends the current selection to the merge list. The next selection replaces the old
  // one, so the second merge adds only {7, 7, 8, 7} and the list ends with three rectangles.
  range.Merger(&t);
  range.SelectionnerRange(&t, 7, 7, 2, 1, true);
  range.Merger(&t);
  EXPECT_EQ(rectangles(range.FusionList()),
            (std::vector<std::vector<int>>{{0, 1, 2, 2}, {5, 0, 5, 0}, {7, 7, 8, 7}}));
  // A bad rectangle changes nothing.
  for (const auto& [ligne, colonne, hauteur, largeur] :
       std::vector<std::tuple<int, int, int, int>>{{0, 0, 0, 1}, {0, 0, 1, 0}, {-1, 0, 1, 1}, {0, 16384, 1, 1}}) {
    // The refused sizes and positions are a zero height, a zero width, a negative line and a
    // column of 16384. Each call asks for a new selection, so the old one surviving shows that the
    // check runs before anything is cleared.
    EXPECT_THROW(range.SelectionnerRange(&t, ligne, colonne, hauteur, largeur, true), ExceptionDetail);
  }
  EXPECT_EQ(rectangles(range.Selection()), (std::vector<std::vector<int>>{{7, 7, 8, 7}}));
  // Vider forgets the report and the selection; the merges stay for the result.
  range.Vider();
  EXPECT_EQ(range.zrReport(), nullptr);
  EXPECT_EQ(range.Selection().Count(), 0U);
  EXPECT_EQ(range.FusionList().Count(), 3U);
  // The position is read from the report, so once Vider has dropped it, asking for the line raises
  // an exception instead of returning a stale number.
  EXPECT_THROW(range.GetIndexLigne(), ExceptionDetail);
  // The sheet index is not made yet.
  ui->informations.clear();
  EXPECT_EQ(Erreur([&] { TzrRangeWeb(table).GetIndexFeuille(); }), "Donc à faire");
}

}  // namespace
}  // namespace vantelo::testing
