/*
 * Builds report filters on the fixture's report and checks their saved text, the split of a zone
 * value into separate conditions, their eligibility for SQL, their displayed text and the
 * collection of prompts. Nouveau hangs each filter it creates under the WHERE root group, so
 * filters pile up during a test, and later counts and positions depend on which ones are still
 * attached. The fixture supplies the report, the model used to resolve fields when a text is
 * loaded, and the connection used for SQL. Loading works on an existing filter, so those checks
 * first create an empty one and then fill it from text.
 */
#include <gtest/gtest.h>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "model/objects/CommentText.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

using FiltreReportTest = ReportFixture;

// Attaches the filter to the root group first, then sets the field, the operator and the choice.
// The caller gets a bare pointer to a filter already in the tree; the tests either leave it there
// or call Liberer on it, and never delete it.
TzrFiltreReport* Nouveau(TzrReport* aReport, TzrChamp* aChamp, TChoixType aChoix = cValeur,
                         TFiltreOperateurType aOperateur = opEgal) {
  auto* filtre = new TzrFiltreReport(aReport);
  aReport->GetzrFiltreWhere()->AjouterEnfant(filtre);
  filtre->ChangerChampSansModifierModele(aChamp);
  filtre->SetOperateur(aOperateur);
  filtre->SetChoix(aChoix);
  return filtre;
}

// The closing check of each round trip compares the rewritten text with the original, so a key
// that is written but not read back shows up even when no single property is tested for it.
TEST_F(FiltreReportTest, TexteParDefautEtAllerRetour) {
  TzrFiltreReport* filtre = Nouveau(report, biCategorie);
  filtre->SetNom("Catégorie");
  filtre->Valeur1().Add("Vélos");
  const std::string texte = filtre->Commentaire();
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(texte.rfind("TzrFiltreReport,", 0), 0u);
  EXPECT_NE(texte.find("IsAfficherFiltre=0"), std::string::npos);
  // This name is also the tail of IsDefinirNombreMaxValeur, so finding nothing here means that
  // neither key was written.
  EXPECT_EQ(texte.find("NombreMaxValeur"), std::string::npos);
  EXPECT_EQ(texte.find("IsDefinirNombreMaxValeur"), std::string::npos);
  auto* relu = new TzrFiltreReport(report);
  report->GetzrFiltreWhere()->AjouterEnfant(relu);
  relu->ChargerViaCommentaire(modele, texte);
  EXPECT_EQ(relu->zrChamp(), biCategorie);
  EXPECT_EQ(relu->GetNom(), "Catégorie");
  // The text carried neither key, so the reloaded filter must show the values of a new one: no
  // limit defined, and 1.
  EXPECT_FALSE(relu->IsDefinirNombreMaxValeur);
  EXPECT_EQ(relu->NombreMaxValeur, 1);
  EXPECT_EQ(relu->Commentaire(), texte);
  relu->Liberer();

  TzrFiltreReport* invite = Nouveau(report, biCategorie, cInvite);
  invite->IsDefinirNombreMaxValeur = true;
  invite->Invite1 = "Quelle catégorie ?";
  const std::string texteInvite = invite->Commentaire();
  EXPECT_NE(texteInvite.find("IsDefinirNombreMaxValeur=-1"), std::string::npos);
  // The leading comma matters: IsDefinirNombreMaxValeur is present this time and contains the same
  // name, so a search without the comma would match it.
  EXPECT_EQ(texteInvite.find(",NombreMaxValeur="), std::string::npos);
  auto* reluInvite = new TzrFiltreReport(report);
  report->GetzrFiltreWhere()->AjouterEnfant(reluInvite);
  reluInvite->ChargerViaCommentaire(modele, texteInvite);
  EXPECT_EQ(reluInvite->Invite1, "Quelle catégorie ?");
  EXPECT_TRUE(reluInvite->IsDefinirNombreMaxValeur);
  EXPECT_EQ(reluInvite->Commentaire(), texteInvite);
  reluInvite->Liberer();
  // A drop-down without its Boolean keys is refused.
  auto* liste = new TzrFiltreReport(report);
  // The text gives the choice as a list and stops after IsAll. The throw leaves the filter object
  // alive, hence the explicit Liberer afterwards.
  EXPECT_THROW(liste->ChargerViaCommentaire(modele, "TzrFiltreReport,IsNot=0,zrChamp=" + biCategorie->GetNomSQL() +
                                                        ",ChoixType=cListe,IsAll=-1"),
               ExceptionDetail);
  liste->Liberer();
}

// A filter may point at a field of the report instead of one of the model, and loading must find
// that same object again. The reference is written by SQL name, so the formula gets a name of its
// own before its text is produced.
TEST_F(FiltreReportTest, ChampDuReportSelonLeType) {
  TzrChampReport* indicateur = Formule("Marge", "[(L).(UNIT_PRICE)] - 1", fIndicateur);
  indicateur->SetNomSQL("CALC");
  indicateur->SetAgregation(aSomme);
  TzrFiltreReport* filtre = Nouveau(report, indicateur, cValeur, opSuperieur);
  filtre->SetAgregation(aSomme);
  filtre->Valeur1().Add("10");
  // Unlike the first test, this filter is loaded without being attached to the group; the report
  // given to the constructor is enough to find the field.
  auto* relu = new TzrFiltreReport(report);
  relu->ChargerViaCommentaire(modele, filtre->Commentaire());
  EXPECT_EQ(relu->zrChamp(), indicateur);
  EXPECT_EQ(relu->GetAgregation(), aSomme);
  EXPECT_FALSE(relu->IsAgregerChamp(indicateur));  // afChamp: the formula aggregates its references
  // Same filter and same sum aggregation, but on a plain quantity field, so here the filter itself
  // must aggregate.
  EXPECT_TRUE(relu->IsAgregerChamp(biQuantite));
  relu->Liberer();
  // A field gone: the filter stays without one (the loader drops it).
  auto* perdu = new TzrFiltreReport(report);
  perdu->ChargerViaCommentaire(modele, "TzrFiltreReport,IsNot=0,zrChamp=DISPARU");
  EXPECT_EQ(perdu->zrChamp(), nullptr);
  perdu->Liberer();
}

TEST_F(FiltreReportTest, InterpretationDesZones) {
  // Holds only the first value of each expected condition; the upper bound of a range is checked
  // separately after the loop.
  struct Cas {
    TFiltreOperateurType operateur;
    const char* valeur;
    TOperateurLogique logique;
    std::vector<std::pair<TFiltreOperateurType, std::string>> conditions;
  };
  // For equality, "1..5;8" becomes between 1 and 5 OR equal to 8. Under the "different" operator
  // both the conditions and the link are negated: not between 1 and 5 AND different from 8. A
  // trailing semicolon counts, so "3;" gives a second condition with an empty value.
  for (const Cas& cas : {Cas{opEgal, "1..5;8", opOu, {{opComprisEntre, "1"}, {opEgal, "8"}}},
                         Cas{opDifferentDe, "1..5;8", opEt, {{opNonComprisEntre, "1"}, {opDifferentDe, "8"}}},
                         Cas{opEgal, "3;", opOu, {{opEgal, "3"}, {opEgal, ""}}}}) {
    TzrFiltreReport* filtre = Nouveau(report, biQuantite, cZone, cas.operateur);
    filtre->Valeur1().Add(cas.valeur);
    ASSERT_TRUE(filtre->IsFiltreSurZoneAInterpreter());
    TzrFiltreReportGroupe* groupe = filtre->InterpreterFiltreSurZone();
    EXPECT_EQ(groupe->OperateurLogique(), cas.logique);
    // Fatal on a mismatch, because the loop indexes the group by the size of the expected list.
    ASSERT_EQ(groupe->zrFiltreList()->Count(), cas.conditions.size());
    for (std::size_t i = 0; i < cas.conditions.size(); ++i) {
      auto* condition = dynamic_cast<TzrFiltreReport*>(groupe->zrFiltreList()->GetItem(i));
      ASSERT_NE(condition, nullptr);
      EXPECT_EQ(condition->Operateur(), cas.conditions[i].first) << cas.valeur;
      const StringList valeurs = condition->Valeur1().ToStringList();
      EXPECT_EQ(valeurs.Empty() ? std::string() : valeurs[0], cas.conditions[i].second) << cas.valeur;
    }
    // Only the first condition is ever a range in these cases. The || binds tighter than the ?:,
    // so both range operators expect "5" and a single value such as "3" expects an empty upper
    // bound.
    EXPECT_EQ(dynamic_cast<TzrFiltreReport*>(groupe->zrFiltreList()->GetItem(0))->Valeur2(),
              cas.conditions[0].first == opComprisEntre || cas.conditions[0].first == opNonComprisEntre ? "5" : "");
    groupe->Liberer();
    filtre->Liberer();
  }
  // A range without a lower bound is not split into conditions, even though the choice is a zone.
  TzrFiltreReport* debut = Nouveau(report, biQuantite, cZone);
  debut->Valeur1().Add("..5");
  EXPECT_FALSE(debut->IsFiltreSurZoneAInterpreter());
  // The SQL text leaves the tree as it was.
  TzrFiltreReport* zone = Nouveau(report, biQuantite, cZone);
  zone->Valeur1().Add("1..5;8");
  // Counted after both zone filters above are attached, so only the SQL call can change the
  // number.
  const std::size_t avant = report->GetzrFiltreWhere()->zrFiltreList()->Count();
  const std::string sql = zone->SQL(nullptr, false, 0, false, connexion, false);
  EXPECT_NE(sql.find("BETWEEN"), std::string::npos) << sql;
  EXPECT_NE(sql.find(" OR "), std::string::npos) << sql;
  EXPECT_EQ(report->GetzrFiltreWhere()->zrFiltreList()->Count(), avant);
}

TEST_F(FiltreReportTest, BonPourSQL) {
  TzrFiltreReport* tout = Nouveau(report, biCategorie);
  // Accepting every value restricts nothing, so the filter must stay out of the SQL.
  tout->Valeur1().Add("<all>");
  EXPECT_FALSE(tout->IsBonPourSQL(nullptr));
  TzrFiltreReport* vide = Nouveau(report, biQuantite, cValeur, opInferieur);
  // "Less than" has no meaning against an empty value, so this filter is left out too.
  vide->Valeur1().Add("<Empty>");
  EXPECT_FALSE(vide->IsBonPourSQL(nullptr));
  TzrFiltreReport* simple = Nouveau(report, biCategorie);
  simple->Valeur1().Add("Vélos");
  EXPECT_TRUE(simple->IsBonPourSQL(nullptr));
  // Previous-filters rule: only the filters before the prompted one.
  report->IsTenirComptePrecedent = true;
  report->zrFiltreParentEC = report->GetzrFiltreWhere();
  // The filter under test is the third child, at index 2. With a limit of 2 only indexes 0 and 1
  // come before the prompted filter; raising it to 3 lets index 2 in.
  report->IndexDsParent = 2;
  EXPECT_FALSE(simple->IsBonPourSQL(nullptr));  // third filter
  report->IndexDsParent = 3;
  EXPECT_TRUE(simple->IsBonPourSQL(nullptr));
  report->zrFiltreParentEC = nullptr;
  report->SetIsMultiReport(true);
  EXPECT_FALSE(simple->IsBonPourSQL(nullptr));
}

TEST_F(FiltreReportTest, TexteAfficheEtRequetesDeGroupe) {
  TzrFiltreReport* invite = Nouveau(report, biCategorie, cInvite);
  invite->Invite1 = "Choix";
  invite->IsNouvelle = false;
  EXPECT_EQ(invite->GetTexteAfficher(nullptr, "", false), "CATEGORY = Invite Choix");
  // The spreadsheet type is set through a free function and not on the filter, so it outlasts this
  // call; it is put back to Excel before the remaining checks.
  SetTypeTableur(tWeb);
  EXPECT_EQ(invite->GetTexteAfficher(nullptr, "", false), "CATEGORY = Liste Choix");
  SetTypeTableur(tExcel);
  TzrFiltreReport* zone = Nouveau(report, biQuantite, cZone, opComprisEntre);
  zone->Zone1 = "Bas";
  zone->Zone2 = "Haut";
  zone->IsAfficher = true;
  // The link and image appear because the last argument is now true; the earlier calls passed
  // false and expect bare text.
  EXPECT_EQ(zone->GetTexteAfficher(nullptr, "", true),
            "<a href=\"IsAfficherFiltre\"><IMG src=\"idx:20\"></a>QUANTITY Compris entre Zone Bas Et Zone Haut");
  TzrFiltreReport* combo = Nouveau(report, biCategorie, cListe);
  combo->IsNouvelle = true;
  // The combo is new but inactive: the first collection below still returns it, while
  // CountComboNouvelle_ expects 0.
  combo->SetIsActif(false);
  TzrFiltreReportGroupe* racine = report->GetzrFiltreWhere();
  std::vector<TzrFiltreReport*> liste;
  racine->GetzrFiltreComboList_(liste, false, true, false);
  EXPECT_EQ(liste, std::vector<TzrFiltreReport*>{combo});
  liste.clear();
  racine->GetzrFiltreComboList_(liste, true, false, false);
  EXPECT_TRUE(liste.empty());
  EXPECT_FALSE(racine->HasCombo_(false, false));
  EXPECT_TRUE(racine->HasInvite_(false, true));
  EXPECT_TRUE(racine->HasZone_());
  EXPECT_EQ(racine->CountComboNouvelle_(), 0);
  liste.clear();
  report->RemplirFiltreInviteList(true, liste, true, false, false);
  EXPECT_EQ(liste, std::vector<TzrFiltreReport*>{invite});
  liste.clear();
  racine->GetzrFiltreSurChampList(liste, nullptr, false);
  EXPECT_TRUE(liste.empty());
}

// Two filters are created, one on the placed row field and one on a model field. Deleting the row
// field must take its own filter along and leave the other, so one remains.
TEST_F(FiltreReportTest, SuppressionDuChampRetireSesFiltres) {
  TzrChampReport* ligne = Placer(biCategorie, fLigne);
  Nouveau(report, ligne)->Valeur1().Add("A");
  Nouveau(report, biQuantite)->Valeur1().Add("1");
  ligne->Supprimer(false);
  EXPECT_EQ(report->GetzrFiltreWhere()->zrFiltreList()->Count(), 1u);
}

}  // namespace
}  // namespace vantelo::testing
