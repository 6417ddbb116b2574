// Condition reports of a reporting: the recursion test, renaming and retyping conditions, fixed
// values, the verification made while loading, and the reports a condition affects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "web/tests/WebFixture.h"

namespace vantelo::testing {
namespace {

// Each test builds a small reporting in memory with the WebFixture helpers (Report, Filtre,
// Formule), runs one operation of the reporting on it, then compares fields and messages. SetUp
// makes the reporting "Conditions" and its "Page1" before each test, and the helpers take reports
// and pages from there. A test that checks messages more than once empties ui->dialogues in
// between, so that Messages() shows those of the last call alone.
class ConditionsTest : public WebFixture {
 protected:
  void SetUp() override {
    WebFixture::SetUp();
    reporting = &Reporting("Conditions");
    page = &Page(*reporting, "Page1");
  }
  bool Recursif(TzrReport& aReport, const std::string& aFormule) {
    StringList info;
    info.Add(aFormule);
    const bool resultat = reporting->FormuleRecursive(info, &aReport, aReport.GetNom(), false);
    EXPECT_EQ(info[0], "");
    return resultat;
  }

  TzrReporting* reporting = nullptr;
  TzrPage* page = nullptr;
};

// The graph is B -> A by a zone filter and C -> Z by a formula. On A, "{name:B}" closes the loop A
// -> B -> A, while "{name:C} + {name:Z}" ends at Z, which uses nothing. A zone nobody holds also
// answers true: the result means refused, and the message tells why.
TEST_F(ConditionsTest, RecursionTestCases) {
  TzrReport& a = Report(*page, "A", etZoneChamp, 1, 1);
  TzrReport& b = Report(*page, "B", etZoneChamp, 1, 2);
  Filtre(b, cZone, "A");
  TzrReport& c = Report(*page, "C", etComboBox, 1, 3);
  Formule(c, fCondition, "{name:Z}");
  Report(*page, "Z", etZoneLibre, 1, 4);
  struct Cas {
    const char* nom;
    TzrReport* edite;
    const char* formule;
    bool recursif;
    std::string message;  // empty: no message
  };
  for (const Cas& k : {
           Cas{"a report using itself", &a, "{name:A} * 2", true, Msg(strrs_Recursion)},
           Cas{"through another's zone filter", &a, "{name:B}", true, Msg(strrs_RecursionFiltreZone, "B")},
           Cas{"a zone nobody holds", &a, "{name:Nulle}", true,
               Msg(strrs_ConditionInexistante, "Nulle", Msg(strrs_Actuel))},
           Cas{"a typed reference", &a, "{name(Date):A}", true, Msg(strrs_Recursion)},
           Cas{"a sound chain", &a, "{name:C} + {name:Z}", false, ""},
           Cas{"no zone", &a, "1 + 1", false, ""},
       }) {
    SCOPED_TRACE(k.nom);
    ui->dialogues.clear();
    EXPECT_EQ(Recursif(*k.edite, k.formule), k.recursif);
    // An empty text stands for no message at all; compared as a vector it would demand one empty
    // message.
    if (k.message.empty())
      EXPECT_TRUE(Messages().empty());
    else
      EXPECT_EQ(Messages(), std::vector<std::string>{k.message});
  }
  // A condition field of a report met on the way naming a missing zone.
  Formule(c, fCondition, "{name:Perdue}");
  ui->dialogues.clear();
  // C now holds two condition fields, and the missing name sits in the second. The message names C
  // as the holder, where a zone missing from the edited formula itself is reported with
  // strrs_Actuel.
  EXPECT_TRUE(Recursif(a, "{name:C}"));
  EXPECT_EQ(Messages(), std::vector<std::string>{Msg(strrs_ConditionInexistante, "Perdue", "C")});
}

TEST_F(ConditionsTest, RecursionThroughEveryFilterKind) {
  TzrReport& a = Report(*page, "A", etComboBox, 1, 1);
  TzrReport& liste = Report(*page, "L", etListe, 1, 2);
  // The first operand leads nowhere, so A is found only if the second one is followed too.
  Filtre(liste, cListe, "Autre", "A");  // second operand of a between filter
  TzrReport& invite = Report(*page, "I", etListe, 1, 3);
  Filtre(invite, cInvite, "A", "", false);  // HAVING tree
  Report(*page, "Autre", etComboBox, 1, 4);
  ui->dialogues.clear();
  EXPECT_TRUE(Recursif(a, "{name:L}"));
  EXPECT_EQ(Messages(), std::vector<std::string>{Msg(strrs_RecursionFiltreListe, "L")});
  ui->dialogues.clear();
  EXPECT_TRUE(Recursif(a, "{name:I}"));
  EXPECT_EQ(Messages(), std::vector<std::string>{Msg(strrs_RecursionFiltreInvite, "I")});
  // A switched-off filter is never followed.
  std::vector<TzrFiltreReport*> filtres;
  // The list must hold the prompt filter: at(0) throws on an empty one, so the test cannot go on
  // with nothing switched off.
  invite.RemplirFiltreInviteList(false, filtres, true, false, false);
  filtres.at(0)->SetIsActif(false);
  ui->dialogues.clear();
  EXPECT_FALSE(Recursif(a, "{name:I}"));
}

// With the last argument true, the conditions are read at indexes 2 and 3, counted from 0. "B" at
// index 2 gives A -> B -> A.
TEST_F(ConditionsTest, FilterBeingEditedNamesItsConditionsInLinesTwoAndThree) {
  TzrReport& a = Report(*page, "A", etComboBox, 1, 1);
  TzrReport& b = Report(*page, "B", etComboBox, 1, 2);
  Filtre(b, cListe, "A");
  StringList info({"formule", "", "B", ""});
  EXPECT_TRUE(reporting->FormuleRecursive(info, &a, "A", true));
  EXPECT_EQ(info[0], "");
  EXPECT_EQ(Messages(), std::vector<std::string>{Msg(strrs_RecursionFiltreListe, "B")});
  ui->dialogues.clear();
  // Index 2 names a report without filters, so the refusal can come only from "Manque" at index 3.
  StringList manquant({"", "", "B2", "Manque"});
  TzrReport& b2 = Report(*page, "B2", etComboBox, 1, 3);
  (void)b2;
  EXPECT_TRUE(reporting->FormuleRecursive(manquant, &a, "A", true));
  EXPECT_EQ(Messages(),
            std::vector<std::string>{Msg(strrs_FiltreInexistant, LowerAscii(Msg(strrs_Liste)), "Manque", "A")});
}

// The loop B -> C -> B does not contain A, so waiting to meet the edited report again would never
// end the walk. It stops on the second meeting with B, which the message names.
TEST_F(ConditionsTest, ExistingCycleBetweenOtherReportsEnds) {
  TzrReport& a = Report(*page, "A", etTableau, 1, 1);
  TzrReport& b = Report(*page, "B", etZoneChamp, 1, 2);
  TzrReport& c = Report(*page, "C", etZoneChamp, 1, 3);
  Filtre(b, cZone, "C");
  Filtre(c, cZone, "B");
  EXPECT_TRUE(Recursif(a, "{name:B}"));
  EXPECT_EQ(Messages(), std::vector<std::string>{Msg(strrs_RecursionReport, "B")});
  // Reached twice without a cycle (A -> B, A -> C -> B) is no recursion.
  TzrReport& d = Report(*page, "D", etZoneChamp, 2, 1);
  TzrReport& e = Report(*page, "E", etZoneChamp, 2, 2);
  Filtre(d, cZone, "E");
  ui->dialogues.clear();
  // E is reached through D and again directly. Only a report met twice on the same path counts;
  // remembering every visited report would refuse this formula.
  EXPECT_FALSE(Recursif(a, "{name:D} + {name:E}"));
  (void)e;
}

// Filters match the name by exact case, formula and chart texts in any case: the filter on "prix"
// stays, yet "{NAME:prix}" becomes "{name:Tarif}", its keyword rewritten in lower case. Other
// references, such as "{name:Taux}", are left alone.
TEST_F(ConditionsTest, RenameFollowsFiltersFormulasAndChartTexts) {
  TzrReport& prix = Report(*page, "Prix", etZoneLibre, 1, 1);
  TzrReport& table = Report(*page, "Table", etTableau, 2, 1);
  TzrFiltreReport& entre = Filtre(table, cZone, "Prix", "Prix");
  TzrFiltreReport& autre = Filtre(table, cZone, "prix");  // another letter case: not the condition
  TzrChampReport& calcul = Formule(table, fIndicateur, "{name:Prix} * {name:Taux}");
  TzrReport& graphe = Report(*page, "Graphe", etGraphique, 3, 1);
  graphe.ValeurCible = "{NAME:prix} + 1";
  graphe.ValeurMinOrdonnee = "{name:Prix}";
  TzrReport& jauge = Report(*page, "Jauge", etJauge, 4, 1);
  TzrChampReport& seuil = Formule(jauge, fSeuilCouleur, "{name:Prix}");
  std::vector<TzrFiltreReport*> utilisant;
  reporting->RemplirFiltreListUtiliseCondition("Prix", utilisant);
  // The filter is listed once per operand that names the condition, hence twice here.
  EXPECT_EQ(utilisant, (std::vector<TzrFiltreReport*>{&entre, &entre}));

  // The report still bears its old name at this point; the call itself gives it the new one.
  reporting->RenommerCondition(&prix, "Tarif");
  EXPECT_EQ(prix.GetNom(), "Tarif");
  EXPECT_EQ(entre.Zone1, "Tarif");
  EXPECT_EQ(entre.Zone2, "Tarif");
  EXPECT_EQ(autre.Zone1, "prix");
  EXPECT_EQ(calcul.GetTexteFormule(), "{name:Tarif} * {name:Taux}");
  EXPECT_EQ(graphe.ValeurCible, "{name:Tarif} + 1");
  EXPECT_EQ(graphe.ValeurMinOrdonnee, "{name:Tarif}");
  EXPECT_EQ(seuil.GetTexteFormule(), "{name:Tarif}");
}

// The filter's choice follows the new type, and the name moves to the same operand of the new
// kind: Liste2 "C" becomes Invite2 "C" and Liste2 is emptied.
TEST_F(ConditionsTest, ChangingAConditionsTypeRetargetsItsFilters) {
  TzrReport& c = Report(*page, "C", etComboBox, 1, 1);
  TzrReport& table = Report(*page, "Table", etTableau, 2, 1);
  TzrFiltreReport& simple = Filtre(table, cListe, "C");
  TzrFiltreReport& entre = Filtre(table, cListe, "Autre", "C", false);
  // The new type must be set first, since the call receives nothing but the report.
  c.SetEtatType(etListe);
  reporting->ChangerTypeCondition(&c);
  EXPECT_EQ(simple.Choix(), cInvite);
  EXPECT_EQ(simple.Invite1, "C");
  EXPECT_EQ(entre.Choix(), cInvite);
  EXPECT_EQ(entre.Invite2, "C");
  // Operand 1 named "Autre", not C, so its name is not carried over.
  EXPECT_EQ(entre.Invite1, "");
  EXPECT_EQ(entre.Liste2, "");
  // Back to a zone.
  c.SetEtatType(etZoneLibre);
  reporting->ChangerTypeCondition(&c);
  EXPECT_EQ(simple.Choix(), cZone);
  EXPECT_EQ(simple.Zone1, "C");
}

TEST_F(ConditionsTest, ConditionsBecomeFixedValues) {
  TzrReport& region = Report(*page, "Region", etComboBox, 1, 1);
  region.ValeurDefautCondition = "Nord";
  TzrReport& annee = Report(*page, "Annee", etZoneLibre, 1, 2);
  annee.ValeurDefautCondition = "2030";
  TzrReport& table = Report(*page, "Table", etTableau, 2, 1);
  TzrFiltreReport& liste = Filtre(table, cListe, "Region");
  TzrFiltreReport& entre = Filtre(table, cZone, "Annee", "Disparue");
  // These earlier values tell replacing from keeping: operand 1 must end as "2030" alone, without
  // "ancienne".
  entre.Valeur1().Add("ancienne");
  entre.SetValeur2("gardee");
  // The argument is the report whose filters are fixed, not a condition.
  reporting->ChangerConditionEnValeurParDefaut(&table);
  EXPECT_EQ(liste.Choix(), cValeur);
  EXPECT_EQ(liste.Valeur1().CommaText(), "Nord");
  EXPECT_EQ(entre.Choix(), cValeur);
  EXPECT_EQ(entre.Valeur1().CommaText(), "2030");
  // No page holds "Disparue": that operand keeps its value.
  EXPECT_EQ(entre.Valeur2(), "gardee");
  EXPECT_EQ(reporting->GetCondition("Region"), &region);
  // The look-up is by exact case, and a table is not a condition even under its exact name.
  EXPECT_EQ(reporting->GetCondition("region"), nullptr);
  EXPECT_EQ(reporting->GetCondition("Table"), nullptr);
}

// One missing operand is enough to switch a filter off, but a formula is unchecked only when none
// of its zones exists: "{name:Z1} + {name:Z9}" stays checked, "{name:Z9}" does not. A formula
// without zones is untouched.
TEST_F(ConditionsTest, VerificationSwitchesOffWhatItCannotResolve) {
  Report(*page, "Z1", etZoneLibre, 1, 1);
  Report(*page, "Liste", etListe, 1, 2);  // a list is no zone
  TzrReport& table = Report(*page, "Table", etTableau, 2, 1);
  TzrFiltreReport& unManquant = Filtre(table, cZone, "Z1", "Z2");
  TzrFiltreReport& deuxManquants = Filtre(table, cZone, "Z8", "Z9", false);
  TzrFiltreReport& bon = Filtre(table, cZone, "Z1");
  bon.SetIsActif(false);
  TzrFiltreReport& liste = Filtre(table, cZone, "Liste");
  TzrChampReport& mixte = Formule(table, fIndicateur, "{name:Z1} + {name:Z9}");
  TzrChampReport& perdu = Formule(table, fIndicateur, "{name:Z9}");
  TzrChampReport& simple = Formule(table, fIndicateur, "1");
  // Cleared after the set-up, so that the true expected below comes from the verification.
  reporting->IsModified = false;
  reporting->VerifierReport(&table, true);
  EXPECT_FALSE(unManquant.GetIsActif());
  EXPECT_FALSE(deuxManquants.GetIsActif());
  EXPECT_TRUE(bon.GetIsActif());  // switched on again: its zone exists
  EXPECT_FALSE(liste.GetIsActif());
  EXPECT_TRUE(mixte.IsChecked);
  EXPECT_FALSE(perdu.IsChecked);
  EXPECT_TRUE(simple.IsChecked);
  // The order is not that of creation: the filters of the first tree come before deuxManquants,
  // which was put in the HAVING tree, and one common line closes for the fields. With one operand
  // missing, only that zone is named.
  const std::string texte = "- " + Msg(strrs_FiltreZoneNonExistante, unManquant.GetNom(), "Z2") + "\r\n" + "- " +
                            Msg(strrs_FiltreZoneNonExistante, liste.GetNom(), "Liste") + "\r\n" + "- " +
                            Msg(strrs_FiltreZonesNonExistantes, deuxManquants.GetNom(), "Z8", "Z9") + "\r\n" +
                            Msg(strrs_ChpDesactiveZoneInexistante) + "\r\n";
  EXPECT_EQ(table.IncompatibiliteWebPermanente, texte);
  EXPECT_TRUE(table.IsIncompatibiliteDetectee);
  EXPECT_TRUE(reporting->IsModified);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{Msg(strrs_IncompatibiliteChargementReporting, "Conditions") + "\r\n" + texte});
  // Every report, without messages.
  ui->dialogues.clear();
  Filtre(table, cZone, "Z7");
  // The table still holds unresolved filters, the new "Z7" among them, yet this call shows
  // nothing.
  reporting->VerifierTousLesReport();
  EXPECT_TRUE(Messages().empty());
}

// A report gets one line per field list, so the two formulas of Table give a single entry: row 2,
// column 3, "Page1". Autre names another zone and must not appear.
TEST_F(ConditionsTest, AffectedReportsAreListedWithTheirCellAndPage) {
  TzrReport& zone = Report(*page, "Z", etZoneLibre, 1, 1);
  TzrReport& table = Report(*page, "Table", etTableau, 2, 3);
  Formule(table, fIndicateur, "{name:Z} * 2");
  Formule(table, fIndicateur, "{name:Z} * 3");  // one line per field list
  TzrPage& seconde = Page(*reporting, "Page2");
  TzrReport& cellule = Report(seconde, "Cellule", etCellule, 4, 5);
  Formule(cellule, fCellule, "{name:Z}");
  TzrReport& autre = Report(seconde, "Autre", etTableau, 1, 1);
  Formule(autre, fIndicateur, "{name:Y}");
  EXPECT_EQ(reporting->GetIncompatibiliteAvec(&zone),
            "\r\n" + Msg(strrs_IncompatibiliteDetecteeAvec, "\r\n" + Msg(strrs_ReportImpacte, "2", "3", "Page1") +
                                                                "\r\n" + Msg(strrs_ReportImpacte, "4", "5", "Page2")));
  // Nothing refers to Autre, so the text is empty, without even the heading.
  EXPECT_EQ(reporting->GetIncompatibiliteAvec(&autre), "");
}

}  // namespace
}  // namespace vantelo::testing
