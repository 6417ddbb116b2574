// Zone values read into a report from named cells of the in-memory workbook: zone filters by
// operator, calculated fields, podiums and the whole reading from the active cell.
#include "report/engine/ZonesReport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/tests/support/ReportFixture.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"
#include "report/engine/tests/support/ClasseurMemoireOuvert.h"

namespace vantelo::testing {
namespace {

class ZonesReportTest : public ReportFixture {
 public:
  void SetUp() override {
    // The base fixture comes first: it supplies the report and the model fields the tests use.
    ReportFixture::SetUp();
    InstallerClasseurMemoire();
    // The pair gives two views of one workbook: FClasseur writes cells and names directly, while
    // tableur is the driver the code under test reads through.
    std::tie(FClasseur, tableur) = vantelo::testing::OuvrirClasseurMemoire("Zones.xlsx", {"Feuil1", "Feuil2"});
    // Column A: 5, 3, 9; column B: 12, 40; column C: 10, 9, 100; column D: 10, "x", 9.
    Zone("Valeurs", 1, 1, {"5", "3", "9"});
    Zone("Haut", 1, 2, {"12", "40"});
    Zone("Nombres", 1, 3, {"10", "9", "100"});
    Zone("Mixte", 1, 4, {"10", "x", "9"});
    // Typed with a decimal comma. The value must come back as "2.5" when it is read for a database
    // filter.
    Zone("Decimales", 1, 5, {"2,5", "10"});
    Zone("Seuil", 1, 6, {"7"});
  }
  void TearDown() override {
    // The driver is released before the application it works on is reset, and the base fixture is
    // taken down last.
    tableur.reset();
    MemorySpreadsheetApplication::Instance().Reset();
    ReportFixture::TearDown();
  }
  // A one-column zone from (aLigne, aColonne) down, the values typed as a user would.
  void Zone(const std::string& aNom, int aLigne, int aColonne, const std::vector<std::string>& aValeurs) {
    auto feuille = FClasseur->Sheet("Feuil1");
    for (std::size_t i = 0; i < aValeurs.size(); ++i) {
      feuille->WriteInput(aLigne + static_cast<int>(i), aColonne, aValeurs[i]);
    }
    // The rectangle is given by its first and last cells, both included, hence the -1: "Valeurs"
    // starts at row 1 with three values and covers rows 1 to 3. At least one value is needed, or
    // the last row would fall before the first.
    FClasseur->DefineName(aNom, feuille,
                          {aLigne, aColonne, aLigne + static_cast<int>(aValeurs.size()) - 1, aColonne});
  }
  // Hangs a new filter on the report's Where tree and makes it take its values from named zones.
  // The second zone matters for the two "between" operators and stays empty otherwise. The
  // returned pointer is not an owner; a test that wants the filter gone early calls Liberer.
  TzrFiltreReport* FiltreZone(TzrChampBI* aChamp, TFiltreOperateurType aOperateur, const std::string& aZone1,
                              const std::string& aZone2 = {}) {
    auto* filtre = new TzrFiltreReport(report);
    report->GetzrFiltreWhere()->AjouterEnfant(filtre);
    filtre->ChangerChampSansModifierModele(aChamp);
    filtre->SetOperateur(aOperateur);
    filtre->SetChoix(cZone);
    filtre->Zone1 = aZone1;
    filtre->Zone2 = aZone2;
    return filtre;
  }
  std::unique_ptr<TzrRange> Cellule(int aLigne, int aColonne) {
    auto range = CreerRange();
    range->SelectionnerRange(tableur.get(), aLigne, aColonne, 1, 1, true);
    return range;
  }

  std::shared_ptr<MemoryWorkbook> FClasseur;
  std::unique_ptr<TzrTableur> tableur;
};

TEST_F(ZonesReportTest, ZoneFiltersTakeTheValuesTheirOperatorAsksFor) {
  struct Cas {
    const char* nom;
    TFiltreOperateurType operateur;
    std::string zone1;
    std::string zone2;
    bool isTexte;
    std::vector<std::string> valeur1;
    std::string valeur2;
  };
  // The zones are chosen so that number and text order disagree. "Nombres" holds 10, 9 and 100: by
  // value the smallest is 9 and the largest 100, but as texts "10" comes first. In "Mixte" the
  // single "x" turns the whole comparison into texts, so "10" sorts before "9" and "x" is the
  // largest. Equality keeps every value, sorted: 5, 3, 9 becomes 3, 5, 9. The "starts with" kind
  // takes the first cell as it stands, 5.
  const std::vector<Cas> cas = {
      {"greater than: the smallest", opSuperieur, "Valeurs", "", false, {"3"}, ""},
      {"greater or equal: the smallest", opSuperieurEgal, "Valeurs", "", false, {"3"}, ""},
      {"less than: the largest", opInferieur, "Valeurs", "", false, {"9"}, ""},
      {"less or equal: the largest", opInferieurEgal, "Valeurs", "", false, {"9"}, ""},
      {"between: smallest, largest of the second zone", opComprisEntre, "Valeurs", "Haut", false, {"3"}, "40"},
      {"not between: the same", opNonComprisEntre, "Valeurs", "Haut", false, {"3"}, "40"},
      {"equal: every value", opEgal, "Valeurs", "", false, {"3", "5", "9"}, ""},
      {"different: every value", opDifferentDe, "Valeurs", "", false, {"3", "5", "9"}, ""},
      {"starts with: the first", opCommencePar, "Valeurs", "", false, {"5"}, ""},
      {"ends with: the first", opNeFinitPasPar, "Valeurs", "", false, {"5"}, ""},
      {"numbers by value, not as texts", opSuperieur, "Nombres", "", false, {"9"}, ""},
      {"numbers by value: the largest", opInferieur, "Nombres", "", false, {"100"}, ""},
      {"decimals written for the database", opSuperieur, "Decimales", "", false, {"2.5"}, ""},
      {"a value that is no number: texts", opSuperieur, "Mixte", "", false, {"10"}, ""},
      {"a value that is no number: texts, largest", opInferieur, "Mixte", "", false, {"x"}, ""},
      {"a text field compares texts", opSuperieur, "Nombres", "", true, {"10"}, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TzrFiltreReport* filtre = FiltreZone(c.isTexte ? biCategorie : biQuantite, c.operateur, c.zone1, c.zone2);
    // A leftover value that the reading must replace and not add to; the exact comparison below
    // would show it.
    filtre->Valeur1().Add("ancienne");
    // A start cell well below the filled rows, which shows that a named zone is found by its name
    // wherever the reading starts.
    auto debut = Cellule(20, 1);
    RecupererValeurZoneFiltreZone(*report, *tableur, true, debut.get());
    EXPECT_EQ(filtre->Valeur1().Lignes(), c.valeur1);
    // Valeur2 has a meaning for the "between" operators alone, so other rows leave it unchecked.
    if (IsOperateurComprisEntre(c.operateur)) {
      EXPECT_EQ(filtre->Valeur2(), c.valeur2);
    }
    // All rows share one report; freeing the filter keeps it out of the next row's reading.
    filtre->Liberer();
  }
}

TEST_F(ZonesReportTest, TheValueReadFiltersTheReportsQuery) {
  // Queries carry filters only in a product that writes them.
  struct Produit {
    // The member initialiser runs before the constructor body, so the previous type is saved
    // before it is replaced. The destructor puts it back even when a failed assertion leaves the
    // test early.
    TProduitType precedent = GetProduitType();
    Produit() { SetProduitType(pBuilder); }
    ~Produit() { SetProduitType(precedent); }
  } produit;
  // A row field and a summed indicator give the query something to select around the filter.
  Placer(biCategorie, fLigne);
  Placer(biQuantite, fIndicateur)->SetAgregation(aSomme);
  FiltreZone(biQuantite, opSuperieur, "Valeurs");
  RecupererValeurZoneFiltreZone(*report, *tableur, true, nullptr);
  TzrChampBIList select;
  report->RemplirChampSelectList(select);
  const std::string texte = report->SQLSansChargement(nullptr, select, false, false, false, false);
  // The smallest of 5, 3 and 9 is what a "greater than" filter keeps, hence "> 3" in the text. The
  // SQL is printed on failure.
  EXPECT_NE(texte.find("> 3"), std::string::npos) << texte;
}

TEST_F(ZonesReportTest, AZoneThatCannotBeReadLeavesAllAndEndsTheReading) {
  TzrFiltreReport* inconnu = FiltreZone(biQuantite, opSuperieur, "Inconnue");
  try {
    RecupererValeurZoneFiltreZone(*report, *tableur, true, nullptr);
    FAIL() << "an unknown zone must be reported";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(std::string(e.what()), Msg(strrs_ZoneExistePas, "Inconnue"));
  }
  // The failed reading leaves the filter on "<all>", so it restricts nothing instead of holding a
  // half-read value.
  EXPECT_EQ(inconnu->Valeur1().Lignes(), std::vector<std::string>{"<all>"});
  // Must go before the second part: it would raise again for "Inconnue", and the exception
  // expected below would no longer come from the "between" filter.
  inconnu->Liberer();

  TzrFiltreReport* entre = FiltreZone(biQuantite, opComprisEntre, "Valeurs", "Absente");
  EXPECT_THROW(RecupererValeurZoneFiltreZone(*report, *tableur, true, nullptr), ExceptionDetail);
  // The first zone was read before the second one failed, and its value stays: 3 is the smallest
  // of "Valeurs", while the second bound falls back to "<all>".
  EXPECT_EQ(entre->Valeur1().Lignes(), std::vector<std::string>{"3"});
  EXPECT_EQ(entre->Valeur2(), "<all>");
}

TEST_F(ZonesReportTest, HavingTreeAndInactiveFiltersAreLeftAsTheyAre) {
  TzrFiltreReport* inactif = FiltreZone(biQuantite, opSuperieur, "Valeurs");
  inactif->SetIsActif(false);
  inactif->Valeur1().Add("1");
  RecupererValeurZoneFiltreZone(*report, *tableur, true, nullptr);
  // The flag picks the tree: true reads the Where filters, false the Having ones. Neither pass may
  // replace the "1" with the 3 that the zone would give.
  RecupererValeurZoneFiltreZone(*report, *tableur, false, nullptr);
  EXPECT_EQ(inactif->Valeur1().Lignes(), std::vector<std::string>{"1"});
}

TEST_F(ZonesReportTest, CalculatedFieldsTakeTheirZonesInFormulaOrder) {
  // Two zones in one formula. The list gets one entry per zone in the order they are written: "7"
  // for the single cell, then "12,40" for the two cells of "Haut" joined by a comma.
  TzrChampReport* calcule = Formule("Marge", "[CA] * {name:Seuil} + {name(Text):Haut}", fIndicateur, cBDD);
  RecupererValeurZoneChampCalcule(*report, *tableur, nullptr);
  EXPECT_EQ(calcule->ValeurZoneList(), (StringList{"7", "12,40"}));

  calcule->SetTexteFormule("[CA] * {name:Manquante}");
  try {
    RecupererValeurZoneChampCalcule(*report, *tableur, nullptr);
    FAIL() << "an unknown zone must be reported";
  } catch (const ExceptionDetail& e) {
    // The message has two parts: one naming the zone and the calculated field, then the plain
    // error about the missing zone on the next line.
    EXPECT_EQ(std::string(e.what()), Msg(strrs_ZoneChampCalculeExistePas, "Manquante", calcule->GetLibelle()) +
                                         "\r\n" + Msg(strrs_ZoneExistePas, "Manquante"));
  }
}

TEST_F(ZonesReportTest, PodiumsReadTheirZoneForInternalComputation) {
  TzrChampReport* ligne = Placer(biCategorie, fLigne);
  ligne->IsPodium = true;
  // The keyword is in capitals here and in small letters elsewhere; both must be recognised. The
  // value read goes to ValeurNum.
  ligne->Podium.Valeur = "{NAME:Seuil}";
  RecupererValeurZonePodium(*report, *tableur, nullptr);
  EXPECT_EQ(ligne->Podium.ValeurNum, "7");
}

TEST_F(ZonesReportTest, SymbolAndAlertThresholdsReadTheZonesTheyName) {
  TzrChampReport* symbole = Placer(biQuantite, fIndicateur);
  symbole->IsSymbole = true;
  symbole->SetCalculType(cInterne);
  symbole->Symbole1().Valeur1 = "{name:Seuil}";
  symbole->Symbole2().Operateur = opaComprisEntre;
  // A plain threshold beside a zone one. It names no zone, so the reading leaves ValeurNum1 empty,
  // while the second bound, which does name one, becomes "7".
  symbole->Symbole2().Valeur1 = "4";
  symbole->Symbole2().Valeur2 = "{name(Text):Seuil}";
  RecupererValeurZoneSymbole(*report, *tableur, nullptr);
  EXPECT_EQ(symbole->Symbole1().ValeurNum1, "7");
  EXPECT_EQ(symbole->Symbole2().ValeurNum1, "");
  EXPECT_EQ(symbole->Symbole2().ValeurNum2, "7");

  // Alerts are read in turn while they are active: the third one not after an inactive second.
  TzrChampReport* alerte = Placer(biQuantite, fIndicateur);
  for (int numero : {1, 3}) {
    alerte->Alerte(numero).IsActif = true;
    alerte->Alerte(numero).Valeur1 = "{name:Seuil}";
  }
  RecupererValeurZoneAlerteWeb(*report, *tableur, nullptr);
  EXPECT_EQ(alerte->Alerte1().ValeurNum1, "7");
  EXPECT_EQ(alerte->Alerte3().ValeurNum1, "");
  // Activating the second alert is enough to close the gap, even though it names no zone: the next
  // reading goes past it and reaches the third.
  alerte->Alerte2().IsActif = true;
  RecupererValeurZoneAlerteWeb(*report, *tableur, nullptr);
  EXPECT_EQ(alerte->Alerte3().ValeurNum1, "7");
}

TEST_F(ZonesReportTest, ReadingFromTheActiveCellFillsZoneFilters) {
  TzrFiltreReport* filtre = FiltreZone(biQuantite, opInferieur, "Valeurs");
  // No start cell is passed here: this entry point works from the driver's active cell. With "less
  // than", the filter must get the largest of 5, 3 and 9.
  RecupererValeur(*report, *tableur);
  EXPECT_EQ(filtre->Valeur1().Lignes(), std::vector<std::string>{"9"});
}

}  // namespace
}  // namespace vantelo::testing
