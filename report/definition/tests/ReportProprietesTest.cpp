/*
 * Checks how a report gets its default properties from the registry, what it gives up when the
 * target cannot show it, and how it answers questions computed from its fields, filters and
 * sub-reports. The tests share one fixture, which supplies a report, its project and a handler
 * that collects load messages. Registry tests write values first and then call
 * InitialiserPropParDefaut, because the values are read during that call. The target set by
 * SetTypeTableur also has to be chosen before the call that depends on it. Reports that a test
 * creates for itself are released with Liberer once they stand alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/Systeme.h"
#include "core/tests/SettingsSandbox.h"
#include "model/objects/VisuelTable.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/ProjetReport.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

// Adds registry access, ready-made list filters and message capture to the shared report fixture.
// Each test gets a fresh instance, so messages starts empty every time.
class ReportProprietes : public ReportFixture {
 public:
  // The program parameters are set through a free function and not held by the fixture, so they
  // would outlive the test that set them. They are emptied here before the base class takes down
  // its own state.
  void TearDown() override {
    SetParametresProgramme({});
    ReportFixture::TearDown();
  }
  // Passing true lets OpenKey create the key, which callers rely on after DeleteKey. The open
  // Registry is returned by value, so a test can write through the temporary in one statement or
  // keep it for several writes.
  static Registry OuvrirDefauts() {
    Registry registre(HKEY_CURRENT_USER);
    registre.OpenKey(CleRegistreReportPropDefaut(), true);
    return registre;
  }
  // Attaches the filter to the report's where-tree before giving it a field, an operator and the
  // list choice. It is marked as new because AffecterProprieteReport only hands list names to new
  // filters; a test that wants an existing filter clears the flag afterwards.
  TzrFiltreReport* FiltreListe(TzrReport* aReport, TzrChampBI* aChamp, TFiltreOperateurType aOperateur = opEgal) {
    auto* filtre = new TzrFiltreReport(aReport);
    aReport->GetzrFiltreWhere()->AjouterEnfant(filtre);
    filtre->ChangerChampSansModifierModele(aChamp);
    filtre->SetOperateur(aOperateur);
    filtre->SetChoix(cListe);
    filtre->IsNouvelle = true;
    return filtre;
  }
  // Checked row fields; the first aDrill of them marked for drill-up.
  void Lignes(int aNombre, int aDrill) {
    for (int i = 0; i < aNombre; ++i) Placer(biCategorie, fLigne)->IsDrillUpDown = i < aDrill;
  }
  ScopedSettingsFolders reglages;
  std::vector<std::string> messages;
  // Captures the fixture and keeps only the text, ignoring the component that raised the message.
  // Tests that provoke messages twice must clear the vector or expect both.
  TGererErreurChargement gerer = [this](TzrComponent*, const std::string& aMessage) { messages.push_back(aMessage); };
};

TEST_F(ReportProprietes, DefautsSansRegistre) {
  // Changes a total before the defaults are applied, so the aDefaut totals checked below have to
  // come from InitialiserPropParDefaut.
  report->SetTotalLigne(aMoyenne, false);
  report->InitialiserPropParDefaut(false);
  EXPECT_TRUE(report->IsListeAvecMacro);
  EXPECT_TRUE(report->IsHorodateMax);
  EXPECT_EQ(report->Formatage, fAffecter);
  EXPECT_EQ(report->NbreLigneMaxFormatZebre, 100);
  EXPECT_TRUE(report->GetTotalLigne(aDefaut));
  EXPECT_TRUE(report->GetTotalColonne(aDefaut));
  EXPECT_FALSE(report->GetTotalLigne(aSomme));
  EXPECT_EQ(report->HauteurGraphe, 200);
  EXPECT_EQ(report->TypeGraphique(), gHistogramme);
  EXPECT_TRUE(report->IsLangueUtilisateur);
  EXPECT_FALSE(report->IsAllAAfficher);
  EXPECT_EQ(report->DistanceHauteurRupture, 2);
  // The same report is initialised again with the other flag value: true turns IsListeAvecMacro
  // off, where false left it on.
  report->InitialiserPropParDefaut(true);
  EXPECT_FALSE(report->IsListeAvecMacro);
  // The key now exists for the user to fill.
  EXPECT_TRUE(Registry(HKEY_CURRENT_USER).KeyExists(CleRegistreReportPropDefaut()));
}

TEST_F(ReportProprietes, ValeursDuRegistre) {
  // One row per registry value: how to write it and how to recognise its effect on a new report.
  // The name serves only as a trace label, so two rows can write the same value, as the two
  // Formatage rows do.
  struct Cas {
    const char* nom;
    std::function<void(Registry&)> ecrire;
    std::function<bool(const TzrReport&)> verifier;
  };
  // The returned closure copies the name pointer and the value, since it runs long after this call
  // has ended. The names are string literals, so the copied pointers stay valid.
  const auto entier = [](const char* aNom, int aValeur) {
    return [=](Registry& r) { r.WriteInteger(aNom, aValeur); };
  };
  const auto texte = [](const char* aNom, const char* aValeur) {
    return [=](Registry& r) { r.WriteString(aNom, aValeur); };
  };
  // Registry names and property names do not always match: IsReduireFormat feeds
  // IsReduireCommentaire, and IsMultiReportFusionNiveau feeds IsMultiReportFusionnerDetail. An
  // unknown enum name falls back to the default, so "fJamais" gives fAffecter. In a list, unknown
  // names do not stop the known ones: "aAucune,aMaximum,aInconnu" sets aMaximum and leaves aDefaut
  // off.
  const Cas cas[] = {
      {"IsAFormater", entier("IsAFormater", 0), [](const TzrReport& r) { return r.Formatage == fNePasAffecter; }},
      {"Formatage", texte("Formatage", "fAffecterUneFois"),
       [](const TzrReport& r) { return r.Formatage == fAffecterUneFois; }},
      {"Formatage inconnu", texte("Formatage", "fJamais"), [](const TzrReport& r) { return r.Formatage == fAffecter; }},
      {"IsListeAvecMacro", entier("IsListeAvecMacro", 0), [](const TzrReport& r) { return !r.IsListeAvecMacro; }},
      {"NombreLignePourCombobox", entier("NombreLignePourCombobox", 7),
       [](const TzrReport& r) { return r.NombreLignePourComboBox == 7; }},
      {"IsReduireFormat", entier("IsReduireFormat", 1), [](const TzrReport& r) { return r.IsReduireCommentaire; }},
      {"IsMultiReportFusionNiveau", entier("IsMultiReportFusionNiveau", 0),
       [](const TzrReport& r) { return !r.IsMultiReportFusionnerDetail; }},
      {"AlignIndicateurTableau", texte("AlignIndicateurTableau", "alLigne"),
       [](const TzrReport& r) { return r.AlignementIndicateurTableau == alLigne; }},
      {"IsPosIndicAmont", entier("IsPosIndicAmont", 1), [](const TzrReport& r) { return r.IsPositionIndicateurAmont__; }},
      {"PositionTotalColonne", texte("PositionTotalColonne", "ptTete"),
       [](const TzrReport& r) { return r.PositionTotalColonne == ptTete; }},
      {"TotalColonne", texte("TotalColonne", "aAucune,aMaximum,aInconnu"),
       [](const TzrReport& r) { return r.GetTotalColonne(aMaximum) && !r.GetTotalColonne(aDefaut); }},
      {"EcritureParColonne", entier("EcritureParColonne", 1),
       [](const TzrReport& r) { return r.IsEcrireTableauParColonne; }},
      {"HauteurGraphe", entier("HauteurGraphe", 321), [](const TzrReport& r) { return r.HauteurGraphe == 321; }},
      {"TypeGraphique", texte("TypeGraphique", "gAire"), [](const TzrReport& r) { return r.TypeGraphique() == gAire; }},
      {"AbscisseGraphe", texte("AbscisseGraphe", "agLigne"),
       [](const TzrReport& r) { return r.AbscisseGraphe == agLigne; }},
      {"SparklinePositionLigne", texte("SparklinePositionLigne", "ptTete"),
       [](const TzrReport& r) { return r.SparklinePositionLigne == ptTete; }},
      {"IsMentionChpSupp", entier("IsMentionChpSupp", 1),
       [](const TzrReport& r) { return r.IsMentionnerChampSupplementaire; }},
      {"CouleurList", texte("CouleurList", "255,65280"),
       [](TzrReport const& r) { return const_cast<TzrReport&>(r).CouleurList().Count() == 2; }},
      {"IsHorodate", entier("IsHorodate", 1), [](const TzrReport& r) { return r.IsHorodate(); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Without this deletion the values of earlier rows would still be present and could satisfy or
    // disturb the current check.
    Registry(HKEY_CURRENT_USER).DeleteKey(CleRegistreReportPropDefaut());
    Registry registre = OuvrirDefauts();
    c.ecrire(registre);
    // A new report for each row keeps a property set by an earlier row from passing as the result
    // of this one.
    auto* nouveau = new TzrReport(&projet);
    nouveau->InitialiserPropParDefaut(false);
    EXPECT_TRUE(c.verifier(*nouveau));
    nouveau->Liberer();
  }
}

// Text stored where a number or a flag is expected must raise an exception that names the
// offending value, so the user can find it in the registry.
TEST_F(ReportProprietes, ValeurMalTypeeNommee) {
  for (const char* nom : {"HauteurGraphe", "DistanceLargeurRupture", "IsFusion"}) {
    SCOPED_TRACE(nom);
    Registry(HKEY_CURRENT_USER).DeleteKey(CleRegistreReportPropDefaut());
    OuvrirDefauts().WriteString(nom, "grand");
    try {
      report->InitialiserPropParDefaut(false);
      // ADD_FAILURE does not leave the test, so the remaining names are still tried when one of
      // them fails to throw.
      ADD_FAILURE() << "no exception";
    } catch (const ExceptionDetail& e) {
      // The value's name may stand in the message or in the detail, so the two are joined before
      // the search.
      EXPECT_NE((std::string(e.what()) + e.Detail()).find(nom), std::string::npos) << e.what();
    }
  }
  // Removes the text left in IsFusion by the last pass. Otherwise that value would throw by itself
  // and hide whether TypeGraphique does.
  Registry(HKEY_CURRENT_USER).DeleteKey(CleRegistreReportPropDefaut());
  // The opposite mismatch: TypeGraphique is stored as an enum name, so an integer is refused even
  // though enums have numeric values.
  OuvrirDefauts().WriteInteger("TypeGraphique", 2);
  EXPECT_THROW(report->InitialiserPropParDefaut(false), ExceptionDetail);
}

TEST_F(ReportProprietes, TotauxDuRegistrePourUnReportWeb) {
  SetTypeTableur(tWeb);
  OuvrirDefauts().WriteString("TotalLigne", "aSomme,aMoyenne");
  auto* web = new TzrReport(&projet);
  web->InitialiserPropParDefaut(false);
  // Walks the enum by number, which relies on the aggregates from aSomme to aDefaut being
  // contiguous. The stored list replaces the default selection, so aDefaut must be off along with
  // the other aggregates not listed.
  for (int a = aSomme; a <= aDefaut; ++a) {
    const auto agregation = static_cast<TAgregationType>(a);
    EXPECT_EQ(web->GetTotalLigne(agregation), agregation == aSomme || agregation == aMoyenne) << a;
  }
  // No chart type is stored here, so this is the web default; the test without registry values
  // expects gHistogramme for the other target.
  EXPECT_EQ(web->TypeGraphique(), gCourbe);
  // A condition report always offers "<all>".
  OuvrirDefauts().WriteInteger("IsAllAAfficher", 0);
  // The type has to be set before the defaults are read, because it decides whether the stored 0
  // is obeyed. The later check on EtatType shows that reading the defaults does not reset it.
  web->SetEtatType(etComboBox);
  web->InitialiserPropParDefaut(false);
  EXPECT_TRUE(web->IsAllAAfficher);
  EXPECT_EQ(web->EtatType(), etComboBox);
  web->Liberer();
}

// A project with languages switched on, which the language defaults need. It has no user language,
// so a report that follows the user ends up with a null zrLangue.
class ProjetLangues : public TestProjet, public IProjetReport {
 public:
  bool GetIsLangueActif() const override { return true; }
  const TzrLangueList* zrLangueList() const override { return &Langues; }
  TzrLangue* GetLangueUtilisateur() const override { return nullptr; }
  std::string NomUtilisateur() const override { return "Paul"; }
  // Returns an optional that holds an empty list, which is distinct from returning no list at all.
  std::optional<std::vector<const TzrChamp*>> ChampsInterdits(const TzrModele*,
                                                              const TzrDossierDiffuse*) const override {
    return std::vector<const TzrChamp*>{};
  }
  std::string NomDossier(const TzrDossierDiffuse*) const override { return {}; }
  const ProjetLibelles* Libelles() const override { return nullptr; }
  // Public so that the test can register a language after building the project and use the same
  // object as the expected pointer.
  TzrLangueList Langues;
};

TEST_F(ReportProprietes, LangueDuRegistre) {
  ProjetLangues projetLangues;
  auto* anglais = new TzrLangue(&projetLangues, &projetLangues.Langues, "EN", "English");
  projetLangues.Langues.Add(anglais);
  struct Cas {
    int isLangueUtilisateur;  // -1: absent
    const char* langueEC;     // nullptr: absent
    bool suitUtilisateur;
    TzrLangue* langue;
  };
  // A flag of 1 wins over a stored language: {1, "EN"} still follows the user. With the flag
  // absent, a known code is enough to stop following the user, as {-1, "EN"} gives English. A code
  // not in the project's list, such as "DE", sends the report back to the user's language even
  // though the flag is 0.
  const Cas cas[] = {
      {1, "EN", true, nullptr},  {0, "EN", false, anglais}, {-1, "EN", false, anglais},
      {0, "DE", true, nullptr},  {0, "", false, nullptr},   {0, nullptr, true, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.isLangueUtilisateur << " " << (c.langueEC ? c.langueEC : "(absent)"));
    Registry(HKEY_CURRENT_USER).DeleteKey(CleRegistreReportPropDefaut());
    Registry registre = OuvrirDefauts();
    if (c.isLangueUtilisateur >= 0) registre.WriteInteger("IsLangueUtilisateur", c.isLangueUtilisateur);
    if (c.langueEC) registre.WriteString("LangueEC", c.langueEC);
    auto* nouveau = new TzrReport(&projetLangues);
    // Starts from the opposite of the expected value, so the check cannot pass merely because the
    // property was left untouched.
    nouveau->IsLangueUtilisateur = !c.suitUtilisateur;
    nouveau->InitialiserPropParDefaut(false);
    EXPECT_EQ(nouveau->IsLangueUtilisateur, c.suitUtilisateur);
    EXPECT_EQ(nouveau->zrLangue, c.langue);
    nouveau->Liberer();
  }
}

// For a web listing, the options that cannot be kept are switched off and returned as text, one
// line per option. The handler is not called for them.
TEST_F(ReportProprietes, IncompatibilitesWebListing) {
  SetTypeTableur(tWeb);
  report->SetEtatType(etListing);
  report->IsFiltreAuto = true;
  report->IsLienACreer = true;
  report->HasTCD = true;
  TzrChampReport* listing = Placer(biCategorie, fListing);
  // Only the field carries a listing zone, not the report, and that is enough for the zone line to
  // appear in the text.
  listing->HasZoneListing = true;
  const std::string retires = report->GererIncompatibilite(nullptr, gerer);
  EXPECT_EQ(retires, "- Filtre automatique\r\n- Zone sur listing (globale ou par champ)\r\n- Liens hypertextes\r\n"
                     "- Tableau croisé dynamique\r\n");
  EXPECT_FALSE(report->IsFiltreAuto || report->IsLienACreer || report->HasTCD || listing->HasZoneListing);
  // The first call already cleared the options, so a second one finds nothing to remove and
  // returns no text.
  EXPECT_EQ(report->GererIncompatibilite(nullptr, gerer), "");
  EXPECT_TRUE(messages.empty());
  // Outside the web nothing is taken away.
  SetTypeTableur(tExcel);
  report->IsFiltreAuto = true;
  EXPECT_EQ(report->GererIncompatibilite(nullptr, nullptr), "");
  EXPECT_TRUE(report->IsFiltreAuto);
}

TEST_F(ReportProprietes, IncompatibilitesWebTableauEtCellule) {
  SetTypeTableur(tWeb);
  // Two row fields with the first marked for drill-up, which gives the outline that the web target
  // has to drop.
  Lignes(2, 1);
  report->IsFiltreAuto = true;
  // A cross-tab with a handler keeps its listing options; its outline goes.
  EXPECT_EQ(report->GererIncompatibilite(nullptr, gerer), "");
  EXPECT_TRUE(report->IsFiltreAuto);
  EXPECT_FALSE(report->zrChampLigneList().GetItem(0)->IsDrillUpDown);
  // ASSERT rather than EXPECT, because the next line indexes the vector and must not run when it
  // is empty.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Msg(strrs_IncompatibiliteModePlan, NomCenter()));

  // Drops the outline message so the final comparison sees only what the cell report produces.
  messages.clear();
  auto* cellule = new TzrReport(&projet);
  cellule->SetEtatType(etCellule);
  cellule->AlignementIndicateurCellule = alLigne;
  cellule->StyleCSS = "color: red";
  // The constructor is told which list the field belongs to but does not insert it, so Add
  // follows. Both sides must agree, which is what the checks after the conversion verify again for
  // the new list.
  auto* champ = new TzrChampReport(cellule, &cellule->zrChampCelluleList(), biQuantite);
  champ->Fonction = fCellule;
  cellule->zrChampCelluleList().Add(champ);
  // Turns the cell report into a table. The same field object moves to the indicator list, with
  // its function and its back pointer updated to match, and the cell alignment is carried over to
  // the table alignment.
  cellule->GererIncompatibilite(nullptr, gerer);
  EXPECT_EQ(cellule->EtatType(), etTableau);
  EXPECT_EQ(cellule->zrChampCelluleList().Count(), 0u);
  ASSERT_EQ(cellule->zrChampIndicateurList().Count(), 1u);
  EXPECT_EQ(cellule->zrChampIndicateurList().GetItem(0), champ);
  EXPECT_EQ(champ->Fonction, fIndicateur);
  EXPECT_EQ(champ->List(), &cellule->zrChampIndicateurList());
  EXPECT_EQ(cellule->AlignementIndicateurTableau, alLigne);
  EXPECT_TRUE(cellule->IsChampCelluleChangeTableau);
  EXPECT_EQ(cellule->Margin, 0);
  EXPECT_EQ(cellule->StyleCSS, "");
  EXPECT_FALSE(cellule->IsAfficherBoutonMAJ);
  EXPECT_EQ(messages, std::vector<std::string>{Msg(strrs_IncompatibiliteReportCellule, NomCenter())});
  cellule->Liberer();
}

// The fixture's target is left as it is, and the expected message names tExcel. A chart there is
// loaded as a table, and the reason is kept on the report as well as sent to the handler.
TEST_F(ReportProprietes, GraphiqueHorsWebDevientTableau) {
  report->SetEtatType(etGraphique);
  report->GererIncompatibilite(nullptr, gerer);
  EXPECT_EQ(report->EtatType(), etTableau);
  const std::string attendu = Msg(strrs_NonCompatibleConditionGraphTitre, NomBuilder(tExcel));
  EXPECT_EQ(report->ErreurChargement, attendu);
  EXPECT_EQ(report->GetErreurChargement(), attendu);
  EXPECT_EQ(messages, std::vector<std::string>{attendu});
  // A definition written before chart types were stored.
  report->TypeGraphiqueStocke = gAire;
  // The definition lines tell whether a chart type was stored. The key is matched without regard
  // to case, so "typegraphique:gAire" counts and the value is left alone.
  const std::vector<std::string> avec{"Version:5.9.0.0", "typegraphique:gAire"};
  report->GererIncompatibilite(&avec, gerer);
  EXPECT_EQ(report->TypeGraphiqueStocke, gAire);
  // With no chart type line, the value in memory cannot come from the definition and is reset to
  // gHistogramme.
  const std::vector<std::string> sans{"Version:5.9.0.0", "Type:etTableau"};
  report->GererIncompatibilite(&sans, gerer);
  EXPECT_EQ(report->TypeGraphiqueStocke, gHistogramme);
}

TEST_F(ReportProprietes, DrillUpEtTotaux) {
  struct Cas {
    int lignes;
    int drill;
    int attendu;
  };
  // Drill-up levels do not simply equal the marked fields. A single row field gives 0, four give
  // 4, ten are capped at 8, and three unmarked ones give 0.
  for (const Cas& c : {Cas{1, 1, 0}, Cas{4, 4, 4}, Cas{10, 10, 8}, Cas{3, 0, 0}}) {
    // Lignes adds to what is already there, so the list is emptied before each case.
    report->zrChampLigneList().Vider(true);
    Lignes(c.lignes, c.drill);
    EXPECT_EQ(report->CountDrillUpLigne(), c.attendu) << c.lignes;
  }
  // A hidden drill field does not count.
  report->zrChampLigneList().Vider(true);
  Lignes(4, 4);
  report->zrChampLigneList().GetItem(0)->SetIsVisible(false);
  EXPECT_EQ(report->CountDrillUpLigne(), 3);
  EXPECT_EQ(report->CountDrillUpColonne(), 0);

  report->SetTotalLigne(aSomme, true);
  report->SetTotalLigne(aMaximum, true);
  Placer(biQuantite, fIndicateur);
  TzrChampReport* symbole = Placer(biChiffre, fIndicateur);
  symbole->IsSymbole = true;
  // Row totals extend across the columns, so without a column field they take no room, whatever
  // aggregates are chosen.
  EXPECT_EQ(report->GetTailleTotalLigne(), 0);  // no column field yet
  Placer(biCategorie, fColonne);
  // Two aggregates (sum and maximum) times one counted indicator gives 2. The symbol indicator is
  // not counted yet.
  EXPECT_EQ(report->GetTailleTotalLigne(), 2);
  // Including the symbol in totals makes it count like the other indicator: 2 aggregates times 2
  // indicators gives 4.
  symbole->IsAlerteInclureTotal = true;
  EXPECT_EQ(report->GetTailleTotalLigne(), 4);
  // Indicators laid out along rows no longer widen the row total, so only the 2 aggregates remain.
  // They count towards the column total instead: 1 aggregate times 2 indicators gives 2.
  report->AlignementIndicateurTableau = alLigne;
  EXPECT_EQ(report->GetTailleTotalLigne(), 2);
  report->SetTotalColonne(aSomme, true);
  EXPECT_EQ(report->GetTailleTotalColonne(), 2);
}

TEST_F(ReportProprietes, RequetesCalculees) {
  TzrChampReport* indicateur = Placer(biQuantite, fIndicateur);
  EXPECT_FALSE(report->IsAfficherMentionChampSupplementaire());
  report->IsMentionnerChampSupplementaire = true;
  EXPECT_FALSE(report->IsAfficherMentionChampSupplementaire());
  // The mention needs both the option and an unchecked field; the option alone was not enough just
  // above.
  indicateur->IsChecked = false;
  EXPECT_TRUE(report->IsAfficherMentionChampSupplementaire());
  // With the timestamp and the mention both shown, the extra height is 2. The mention depends on
  // the report type too, as the switch to a listing shows.
  report->SetIsHorodate(true);
  EXPECT_EQ(report->GetAjoutHauteurHorodateEtMention(), 2);
  report->SetEtatType(etListing);
  EXPECT_FALSE(report->IsAfficherMentionChampSupplementaire());
  indicateur->IsChecked = true;

  report->SetEtatType(etTableau);
  // A running total counts for HasCumul but not for HasDifferenceVariation, although both look at
  // the same field.
  indicateur->Cumul.Mode = aCumul;
  EXPECT_TRUE(report->HasCumul());
  EXPECT_FALSE(report->HasDifferenceVariation());
  indicateur->zrFormatCellule().IsActif = true;
  EXPECT_TRUE(report->HasFormatCelluleActif());
  report->DesactiverFormatChamp();
  EXPECT_FALSE(report->HasFormatCelluleActif());
  EXPECT_FALSE(report->HasRuptureFeuille());
  Placer(biCategorie, fRupture)->TypeRupture = rFeuille;
  EXPECT_TRUE(report->HasRuptureFeuille());

  report->SetEtatType(etListing);
  report->IsFiltreAuto = true;
  // The break list has to be refilled after break fields change and before the automatic filter is
  // queried. At this point the only break is the sheet break placed above, and the filter stays
  // available. The ordinary break added next makes it unavailable.
  report->RemplirChampRuptureTrieeList();
  EXPECT_TRUE(report->GetIsFiltreAutomatique());
  Placer(biCategorie, fRupture);
  report->RemplirChampRuptureTrieeList();
  EXPECT_FALSE(report->GetIsFiltreAutomatique());

  report->SetEtatType(etCellule);
  // With this alignment and no cell field yet, horizontal alignment is refused and vertical is
  // allowed. Placing one cell field makes horizontal possible.
  report->AlignementIndicateurCellule = alLigne;
  EXPECT_FALSE(report->GetIsAlignedHorizontalPossible());
  EXPECT_TRUE(report->GetIsAlignedVerticalPossible());
  Placer(biQuantite, fCellule);
  EXPECT_TRUE(report->GetIsAlignedHorizontalPossible());
  report->SetEtatType(etGraphique);
  report->TypeGraphiqueStocke = gAire;
  EXPECT_TRUE(report->IsPrendreEnCompteEpaisseur());
  EXPECT_FALSE(report->IsExecuterAvecGrapheExecution());
}

TEST_F(ReportProprietes, ZonesParTypeEtSousReports) {
  // The {name:Taux} part is what makes this a formula with a zone. The field sits in the listing,
  // so the answer depends on whether the report type looks at that list.
  TzrChampReport* zone = Formule("Objectif", "[Quantité] * {name:Taux}", fListing);
  EXPECT_TRUE(zone->IsCalculeAvecZone());
  EXPECT_FALSE(report->HasChampCalculeAvecZone());  // a cross-tab does not look at listing fields
  report->SetEtatType(etListing);
  EXPECT_TRUE(report->HasChampCalculeAvecZone());

  auto* sousReport = new TzrReport(&projet);
  sousReport->SetNom("Sous");
  sousReport->DefinirSousReport(true, true, report);
  report->SetEtatType(etTableau);
  report->SetIsMultiReport(true);
  // Moves the field by hand: its back pointer and the list contents are changed separately, first
  // for the old list and then for the new one. Remove does not destroy the field, as it is added
  // to the sub-report right after.
  zone->SetList(nullptr);
  report->zrChampListingList().Remove(zone);
  zone->SetList(&sousReport->zrChampListingList());
  sousReport->zrChampListingList().Add(zone);
  // The parent has no such field left, so a true answer comes from searching its sub-reports. That
  // search only happens while the report is a multi-report, which the last check confirms.
  EXPECT_TRUE(report->HasChampCalculeAvecZone());
  EXPECT_FALSE(report->HasPodiumAvecZone());
  report->SetIsMultiReport(false);
  EXPECT_FALSE(report->HasChampCalculeAvecZone());
}

TEST_F(ReportProprietes, SousReportEtRetrouverChamp) {
  auto* sousReport = new TzrReport(&projet);
  sousReport->SetNom("Détail");
  sousReport->SetzrModele(modele);
  // The parent and the future sub-report break on the same field. Attaching the sub-report removes
  // its own break, which is why its break list is expected to be empty.
  Placer(biCategorie, fRupture);
  auto* rupture = new TzrChampReport(sousReport, &sousReport->zrChampRuptureList(), biCategorie);
  sousReport->zrChampRuptureList().Add(rupture);
  // Attaching also forces the listing type, registers the sub-report with its parent and creates
  // the table box that shows it.
  sousReport->DefinirSousReport(true, true, report);
  EXPECT_TRUE(sousReport->IsSousReport());
  EXPECT_EQ(sousReport->zrReportFinal(), report);
  EXPECT_EQ(sousReport->EtatType(), etListing);
  EXPECT_EQ(sousReport->zrChampRuptureList().Count(), 0u);
  EXPECT_EQ(report->zrSousReportList().IndexOf(sousReport), 0);
  ASSERT_NE(sousReport->zrVisuelTable, nullptr);
  EXPECT_EQ(sousReport->zrVisuelTable->Titre(), "Détail");
  EXPECT_EQ(sousReport->zrVisuelTable->Gauche(), 0);
  // The box title follows later renames and is not just copied when the sub-report is attached.
  sousReport->SetNom("Lignes");
  EXPECT_EQ(sousReport->zrVisuelTable->Titre(), "Lignes");

  auto* listing = new TzrChampReport(sousReport, &sousReport->zrChampListingList(), biCategorie);
  sousReport->zrChampListingList().Add(listing);
  // Filled by RetrouverChamp with the box of the sub-report in which the field was found.
  TzrVisuelTable* boite = nullptr;
  EXPECT_EQ(report->RetrouverChamp("Lignes", listing->GetNomSQL(), boite), listing);
  EXPECT_EQ(boite, sousReport->zrVisuelTable.get());
  // A missing field in a known report gives null, whereas an unknown report name throws. Callers
  // have to handle the two cases differently.
  EXPECT_EQ(report->RetrouverChamp("Lignes", "ABSENT", boite), nullptr);
  try {
    report->RetrouverChamp("Inconnu", "CATEGORY", boite);
    ADD_FAILURE() << "no exception";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(std::string(e.what()), Msg(strrs_ReportIntrouvable, "Inconnu"));
  }

  // Detaching destroys the box and takes the sub-report out of the parent's list. Nothing in the
  // parent refers to it any more, so the test releases it itself.
  sousReport->DefinirSousReport(false, false, nullptr);
  EXPECT_FALSE(sousReport->IsSousReport());
  EXPECT_EQ(sousReport->zrVisuelTable, nullptr);
  EXPECT_EQ(report->zrSousReportList().Count(), 0u);
  sousReport->Liberer();
}

TEST_F(ReportProprietes, AffecterProprieteReport) {
  TzrFiltreReport* categorie = FiltreListe(report, biCategorie);
  TzrFiltreReport* entre = FiltreListe(report, biQuantite, opComprisEntre);
  TzrFiltreReport* existante = FiltreListe(report, biChiffre);
  // Marks this filter as already existing. Its field has a matching pair in the list below, and it
  // must still be left without a list name.
  existante->IsNouvelle = false;
  auto ligne = std::make_unique<TzrSparkline>();
  // Keeps the address before ownership moves to the report, so the check can tell that this very
  // object was taken over and not copied.
  TzrSparkline* ligneDonnee = ligne.get();
  const StringList slicers{"Segment1"};
  const std::string sqlCategorie = biCategorie->GetNomSQL();
  const std::string sqlQuantite = biQuantite->GetNomSQL();
  // Each pair is a list name and the SQL name of the field it serves. Filters take the pairs of
  // their own field in order: the between filter needs two and gets Liste1 and Liste3, skipping
  // Liste2, which belongs to the category.
  const StringList paires{"Liste1=" + sqlQuantite, "Liste2=" + sqlCategorie, "Liste3=" + sqlQuantite,
                          "Liste4=" + biChiffre->GetNomSQL()};
  report->AffecterProprieteReport("Graphe 1", "Zoom", "TCD1", &slicers, std::move(ligne), nullptr, paires);
  EXPECT_EQ(report->NomGraphe, "Graphe 1");
  EXPECT_EQ(report->ConfigurationZoom, "Zoom");
  EXPECT_EQ(report->NomTCD, "TCD1");
  EXPECT_EQ(report->NomSlicerList, slicers);
  EXPECT_EQ(&report->SparklineProprieteLigne(), ligneDonnee);
  EXPECT_EQ(categorie->Liste1, "Liste2");
  EXPECT_EQ(entre->Liste1, "Liste1");
  EXPECT_EQ(entre->Liste2, "Liste3");
  EXPECT_EQ(existante->Liste1, "");
  // Without slicer names the report keeps its own.
  report->AffecterProprieteReport("", "", "", nullptr, nullptr, nullptr, StringList{});
  EXPECT_EQ(report->NomSlicerList, slicers);
}

TEST_F(ReportProprietes, LigneDeCommandeEtConstantesWeb) {
  EXPECT_FALSE(TzrReport::ClassGetIsMajWorkbook());
  // Both words are needed, as "Maj" alone is refused further down. Case does not matter, and an
  // extra parameter after them does no harm.
  SetParametresProgramme({"maj", "workbook"});
  EXPECT_TRUE(TzrReport::ClassGetIsMajWorkbook());
  EXPECT_FALSE(TzrReport::ClassGetIsMajWorksheet());
  SetParametresProgramme({"MAJ", "Worksheet", "autre"});
  EXPECT_TRUE(TzrReport::ClassGetIsMajWorksheet());
  SetParametresProgramme({"Maj"});
  EXPECT_FALSE(TzrReport::ClassGetIsMajWorkbook());
  EXPECT_EQ(TzrReport::EffetLegendeSurbrillance(), "fadeout");
  EXPECT_EQ(TzrReport::EpaisseurJauge(), 0.75);
  // Stored colours are blue-green-red.
  report->CouleurCible = 0x0000FF;
  // The low byte FF is the red part, and it has to come first in the HTML form, hence #ff0000 and
  // not #0000ff.
  EXPECT_EQ(report->CouleurCibleHTML(), "#ff0000");
  EXPECT_EQ(report->CouleurFondGraphiqueHTML(), "#ffffff");
}

TEST_F(ReportProprietes, ReportLibereNeRecoitPlusLaProgression) {
  // Constructing a report makes it the current one for class-level progress calls. Releasing it
  // must clear that pointer, or the call at the end would reach freed memory.
  auto* courant = new TzrReport(&projet);
  EXPECT_EQ(TzrReport::ClassReportEC(), courant);
  courant->Liberer();
  EXPECT_EQ(TzrReport::ClassReportEC(), nullptr);
  // No handler is left pointing at the freed report.
  TzrReport::ClassDeclencherExecuter(nullptr, "Calcul");
}

TEST_F(ReportProprietes, ChampsAyantIndicateurDansPodium) {
  TzrChampReport* indicateur = Placer(biQuantite, fIndicateur);
  TzrChampReport* ligne = Placer(biCategorie, fLigne);
  TzrChampReport* colonne = Placer(biCategorie, fColonne);
  TzrChampReport* sansPodium = Placer(biCategorie, fLigne);
  // The three fields name the same indicator, but only two have their podium switched on. The
  // third shows that a leftover indicator in an inactive podium is not reported.
  for (TzrChampReport* champ : {ligne, colonne, sansPodium}) champ->Podium.Indicateur = indicateur;
  ligne->IsPodium = true;
  colonne->IsPodium = true;
  std::vector<TzrChampReport*> champs;
  report->ChampReportAyantIndicateurDansPodiumList(champs, indicateur);
  EXPECT_EQ(champs, (std::vector<TzrChampReport*>{ligne, colonne}));
}

TEST_F(ReportProprietes, TypeGraphiqueLuSelonLeType) {
  struct Cas {
    TReportType type;
    TGraphiqueType stocke;
    TGraphiqueType lu;
  };
  // A stored chart type that does not suit the report type is replaced on reading by that type's
  // own default: a pie with gHistogramme reads as gSecteur, a gauge with gCourbe as gCompteur.
  // Suitable values are returned unchanged, and a table returns whatever is stored.
  const Cas cas[] = {
      {etCamembert, gHistogramme, gSecteur}, {etCamembert, gAnneau, gAnneau},   {etGraphique, gRadar, gCourbe},
      {etGraphique, gNuageDePoints, gNuageDePoints}, {etJauge, gCourbe, gCompteur}, {etJauge, gCylindre, gCylindre},
      {etTableau, gRadar, gRadar},
  };
  for (const Cas& c : cas) {
    report->SetEtatType(c.type);
    // Written straight to the stored field after the type is set, so the replacement being tested
    // can only happen in TypeGraphique().
    report->TypeGraphiqueStocke = c.stocke;
    EXPECT_EQ(report->TypeGraphique(), c.lu) << IdentifiantEnum(c.type) << " " << IdentifiantEnum(c.stocke);
  }
}

}  // namespace
}  // namespace vantelo::testing
