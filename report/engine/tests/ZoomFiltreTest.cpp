// Drill-through filters: the cells selected in a written cross-tab become filters of the detail,
// checked on the filter trees and by the detail rows the drill reads from the demonstration
// database and from PostgreSQL; the detail preparation from a master, and the break tables.
#include "report/engine/ZoomFiltre.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "connectivity/Connection.h"
#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "connectivity/tests/support/ServeurJetable.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/tests/SettingsSandbox.h"
#include "core/tests/support/TestSupport.h"
#include "report/definition/FiltreReport.h"
#include "report/definition/ReportCommentaire.h"
#include "report/definition/tests/support/ReportFixture.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"
#include "report/engine/tests/support/ClasseurMemoireOuvert.h"

namespace vantelo::testing {
namespace {

using backends::ConnectionSpec;
using backends::Engine;

// The detail rows of a query: (category, quantity) pairs in order.
using Lignes = std::multiset<std::pair<std::string, long>>;

class ZoomFiltreTest : public ReportFixture {
 public:
  void SetUp() override {
    ReportFixture::SetUp();
    OuvrirBaseDemonstration(*connexion, dossier.Path());
    TzrReport::ClassSetIsAnnuled(false);
    InstallerClasseurMemoire();
    std::tie(classeur, tableur) = vantelo::testing::OuvrirClasseurMemoire("Zoom.xlsx", {"Feuil1"});
  }
  void TearDown() override {
    tableur.reset();
    MemorySpreadsheetApplication::Instance().Reset();
    connexion->FermerConnexion();
    ReportFixture::TearDown();
    unsetenv("VANTELO_DATA_DIR");
  }

  // Quantities by category, categories in order, with the grand total line.
  TzrResultatReport CroiserQuantiteParCategorie() {
    TzrChampReport* categorieChamp = Placer(biCategorie, fLigne);
    categorieChamp->SetAgregation(aAucune);
    categorieChamp->SetTri(tCroissant);
    Placer(biQuantite, fIndicateur)->SetAgregation(aSomme);
    report->SetTotalColonne(aSomme, true);
    return CreerReport(*report, false);
  }
  // Writes the report's definition at its anchor (the table's first value cell) of the sheet.
  std::string Ancrer(const TzrTableauSimple& aTableau, int aLigne, int aColonne) {
    const std::string commentaire =
        report->Commentaire(aTableau.GetLargeur(true), aTableau.GetHauteur(true), aTableau.GetLargeurLigne(true),
                            aTableau.GetHauteurColonne(true), "", false, true, true);
    classeur->SheetAt(0)->SetComment(aLigne, aColonne, commentaire);
    return commentaire;
  }
  // A selection of single cells of the sheet (row, column from 1).
  std::unique_ptr<TzrRange> Selection(const std::vector<std::pair<int, int>>& aCellules) {
    auto range = CreerRange();
    for (std::size_t i = 0; i < aCellules.size(); ++i)
      range->SelectionnerRange(tableur.get(), aCellules[i].first, aCellules[i].second, 1, 1, i == 0);
    return range;
  }
  // The grid line of a category (-1 when absent).
  static int LigneDe(const TzrTableauSimple& aTableau, const std::string& aCategorie) {
    for (int i = 0; i < aTableau.GetHauteur(false); ++i) {
      const TzrCellule* cellule = aTableau.GetCellule(i, 0);
      if (cellule && cellule->Valeur == aCategorie) return i;
    }
    return -1;
  }

  Lignes Lire(const std::string& aSQL) {
    TzrConnection& pilote = *connexion->zrConnectionSource();
    if (!pilote.IsConnected()) pilote.Open();
    auto query = pilote.CreerQuery();
    query->SetSQL(aSQL);
    TDataSet& donnees = query->DataSet();
    donnees.Open();
    Lignes lignesLues;
    for (; !donnees.Eof(); donnees.Next())
      lignesLues.emplace(donnees.AsString(0), std::strtol(donnees.AsString(1).c_str(), nullptr, 10));
    donnees.Close();
    return lignesLues;
  }
  Lignes DetailDe(const std::string& aCondition) {
    return Lire("SELECT P.CATEGORY, L.QUANTITY FROM PRODUCTS P JOIN ORDER_LINES L ON L.PRODUCT_ID = P.PRODUCT_ID" +
                (aCondition.empty() ? std::string() : " WHERE " + aCondition));
  }
  std::vector<std::string> Categories() {
    std::vector<std::string> categories;
    for (const auto& ligne : Lire("SELECT DISTINCT CATEGORY, 0 FROM PRODUCTS ORDER BY 1")) categories.push_back(ligne.first);
    return categories;
  }
  // The WHERE tree as nested text: groups "(op ...)", filters "field=value".
  static std::string Arbre(const TzrFiltreGeneral& aNoeud) {
    if (const auto* groupe = dynamic_cast<const TzrFiltreGroupe*>(&aNoeud)) {
      std::string texte = std::string(groupe->IsNot() ? "NOT " : "") + (groupe->OperateurLogique() == opEt ? "(ET" : "(OU");
      for (std::size_t i = 0; i < groupe->zrFiltreList()->Count(); ++i) {
        const TzrFiltreGeneral* enfant = groupe->zrFiltreList()->GetItem(i);
        if (!dynamic_cast<const TzrFiltreAffiche*>(enfant)) texte += " " + Arbre(*enfant);
      }
      return texte + ")";
    }
    const auto& filtre = dynamic_cast<const TzrFiltre&>(aNoeud);
    std::string texte = filtre.IsNot() ? "!" : "";
    if (!filtre.IsTexteAutomatique) return texte + "{" + filtre.Texte + "}";
    texte += filtre.zrChamp() ? filtre.zrChamp()->GetNom() : "?";
    if (filtre.Agregation() != aAucune) texte += "@" + std::to_string(filtre.Agregation());
    return texte + "=" + filtre.Valeur1().CommaText();
  }

  TempDir dossier;
  ScopedProduit produit{pBuilder};
  ScopedSettingsFolders reglages;
  std::shared_ptr<MemoryWorkbook> classeur;
  std::unique_ptr<TzrTableur> tableur;
};

// Each selection of cells of the written cross-tab (anchor at C4) and the detail rows the drill
// reads: members, two members, a member with the grand total, nothing inside the table.
TEST_F(ZoomFiltreTest, SelectedCellsDrillIntoTheirRows) {
  TzrResultatReport resultat = CroiserQuantiteParCategorie();
  ASSERT_EQ(resultat.Tableaux.size(), 1u);
  const TzrTableauSimple& t = *resultat.Tableaux[0];
  const std::vector<std::string> categories = Categories();
  ASSERT_GE(categories.size(), 2u);
  const int hc = t.GetHauteurColonne(true);
  const int ll = t.GetLargeurLigne(true);
  const int ancreLigne = 4;
  const int ancreColonne = 3;
  const std::string commentaire = Ancrer(t, ancreLigne, ancreColonne);
  // The sheet cell of a grid place.
  const auto cellule = [&](int aLigne, int aColonne) {
    return std::make_pair(ancreLigne + aLigne - hc, ancreColonne + aColonne - ll);
  };
  const int premiere = LigneDe(t, categories[0]);
  const int seconde = LigneDe(t, categories[1]);
  const int total = t.GetHauteur(false) - 1;
  ASSERT_GE(premiere, 0);
  ASSERT_GE(seconde, 0);
  ASSERT_EQ(t.GetCellule(total, ll)->zrEnregistrement->GetValeur(0), kValueAll);

  // Every cell that gives a record adds one group to each tree; the HAVING groups stay empty here
  // (no aggregated dimension), so that tree restricts nothing.
  struct Cas {
    const char* nom;
    std::vector<std::pair<int, int>> cellules;
    bool attendu;
    std::string where;
    std::string having;
    std::string condition;
  };
  const std::string c0 = "CATEGORY=" + categories[0];
  const std::string c1 = "CATEGORY=" + categories[1];
  const std::vector<Cas> cas = {
      {"one member", {cellule(premiere, ll)}, true, "(ET (OU (ET " + c0 + ")))", "(ET (OU (ET)))",
       "P.CATEGORY = '" + categories[0] + "'"},
      {"two members, two groups", {cellule(premiere, ll), cellule(seconde, ll)}, true,
       "(ET (OU (ET " + c0 + ") (ET " + c1 + ")))", "(ET (OU (ET) (ET)))",
       "P.CATEGORY IN ('" + categories[0] + "', '" + categories[1] + "')"},
      {"a member and the grand total take every row", {cellule(premiere, ll), cellule(total, ll)}, true,
       "(ET (OU (ET)))", "(ET (OU (ET) (ET)))", ""},
      {"the grand total first", {cellule(total, ll), cellule(seconde, ll)}, true, "(ET (OU (ET)))",
       "(ET (OU (ET) (ET)))", ""},
      // A row label holds no record: nothing to drill into.
      {"the member's label", {cellule(premiere, 0)}, false, "(ET (OU))", "(ET (OU))", ""},
      // A cell outside the report does not count: the answer is the last cell of the report's.
      {"a member, then a cell beside the report", {cellule(premiere, ll), cellule(seconde, t.GetLargeur(false))},
       true, "(ET (OU (ET " + c0 + ")))", "(ET (OU (ET)))", "P.CATEGORY = '" + categories[0] + "'"},
      {"beside the table only", {cellule(premiere, t.GetLargeur(false))}, false, "(ET (OU))", "(ET (OU))", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    report->GetzrFiltreWhere()->Vider();
    report->GetzrFiltreHaving()->Vider();
    std::unique_ptr<TzrRange> selection = Selection(c.cellules);
    EXPECT_EQ(ClassZoom_RajouterFiltreZoom(*tableur, *report, *report, commentaire, *selection, resultat.Tableaux),
              c.attendu);
    EXPECT_EQ(Arbre(*report->GetzrFiltreWhere()), c.where);
    EXPECT_EQ(Arbre(*report->GetzrFiltreHaving()), c.having);
    const std::string texte = report->SQLZoomSansChargement(nullptr);
    EXPECT_EQ(Lire(texte), DetailDe(c.condition)) << texte;
  }
}

// Places before the table (labels above, a drop-down row, a column left) and past it give false
// without reading outside the grid, and leave no group behind.
TEST_F(ZoomFiltreTest, PlacesOutsideTheGridGiveFalse) {
  TzrResultatReport resultat = CroiserQuantiteParCategorie();
  const TzrTableauSimple& t = *resultat.Tableaux[0];
  const int hc = t.GetHauteurColonne(true);
  const int ll = t.GetLargeurLigne(true);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, -hc - 1},
                                                             {-ll - 1, 0},
                                                             {-ll - 3, -hc - 2},
                                                             {0, t.GetHauteur(false) - hc},
                                                             {t.GetLargeur(false) - ll, 0}}) {
    SCOPED_TRACE(::testing::Message() << x << "," << y);
    report->GetzrFiltreWhere()->Vider();
    report->GetzrFiltreHaving()->Vider();
    TzrFiltreReportGroupe* where = ClassCreerNouveauFiltreRacine(*report, true);
    TzrFiltreReportGroupe* having = ClassCreerNouveauFiltreRacine(*report, false);
    EXPECT_FALSE(ClassZoom_RajouterFiltreZoom_Cellule(*report, *report, x, y, *where, *having, resultat.Tableaux, ""));
    EXPECT_EQ(where->zrFiltreList()->Count(), 0u);
    EXPECT_EQ(having->zrFiltreList()->Count(), 0u);
  }
}

// A report whose own WHERE root is an OR: the drill's OR group goes beside it under a new AND root,
// so the report's alternatives still apply.
TEST_F(ZoomFiltreTest, OrRootIsPushedDownBeforeTheDrillGroup) {
  const std::vector<std::string> categories = Categories();
  TzrResultatReport resultat = CroiserQuantiteParCategorie();
  const TzrTableauSimple& t = *resultat.Tableaux[0];
  TzrFiltreReportGroupe* racine = report->GetzrFiltreWhere();
  racine->SetOperateurLogique(opOu);
  for (const std::string& categorie : {categories[0], categories[1]}) {
    auto* filtre = new TzrFiltreReport(report);
    filtre->SetzrChamp(biCategorie);
    filtre->Valeur1().Add(categorie);
    racine->AjouterEnfant(filtre);
  }
  TzrFiltreReportGroupe* ou = ClassCreerNouveauFiltreRacine(*report, true);
  TzrFiltreReportGroupe* having = ClassCreerNouveauFiltreRacine(*report, false);
  TzrFiltreReportGroupe* nouvelle = report->GetzrFiltreWhere();
  EXPECT_NE(nouvelle, racine);
  EXPECT_EQ(nouvelle->GetNom(), "Racine");
  EXPECT_EQ(racine->zrGroupeParent(), nouvelle);
  EXPECT_NE(racine->GetNom(), "Racine");
  EXPECT_EQ(ou->zrGroupeParent(), nouvelle);
  EXPECT_NE(ou->GetNom(), racine->GetNom());
  // Drill into the second category: the OR root keeps both, the drill keeps the second.
  ASSERT_TRUE(ClassZoom_RajouterFiltreZoom_Cellule(*report, *report, 0, LigneDe(t, categories[1]) - t.GetHauteurColonne(true),
                                                   *ou, *having, resultat.Tableaux, ""));
  nouvelle->MAJ(false);
  EXPECT_EQ(Arbre(*nouvelle), "(ET (OU CATEGORY=" + categories[0] + " CATEGORY=" + categories[1] +
                                  ") (OU (ET CATEGORY=" + categories[1] + ")))");
  const std::string texte = report->SQLZoomSansChargement(nullptr);
  EXPECT_EQ(Lire(texte), DetailDe("P.CATEGORY = '" + categories[1] + "'")) << texte;
}

// The master fields that become filters, by report type; totals, fields of other reports and
// fields outside the query add none; an aggregated report field goes to HAVING with its
// aggregation; an empty value becomes "<Empty>".
TEST_F(ZoomFiltreTest, FiltersOfOneRecordByReportType) {
  TzrReport* autre = new TzrReport(&projet);
  autre->SetzrModele(modele);
  auto* champAutre = new TzrChampReport(autre, &autre->zrChampLigneList(), biCategorie);
  autre->zrChampLigneList().Add(champAutre);

  struct Cas {
    const char* nom;
    TReportType type;
    std::string enregistrement;
    std::string where;
    std::string having;
  };
  const std::vector<Cas> cas = {
      {"cross-tab: rows then columns, breaks", etTableau, "\"Outils\",\"12\",\"7\",\"Nord\"",
       "(ET CATEGORY=Outils QUANTITY=12 REGION=Nord)", "(ET)"},
      {"a total adds nothing", etTableau, "\"<all>\",\"12\",\"7\",\"<all>\"", "(ET QUANTITY=12)", "(ET)"},
      {"empty value", etTableau, "\"\",\"12\",\"7\",\"Nord\"", "(ET CATEGORY=<Empty> QUANTITY=12 REGION=Nord)",
       "(ET)"},
      {"chart: as a cross-tab", etGraphique, "\"Outils\",\"12\",\"7\",\"Nord\"",
       "(ET CATEGORY=Outils QUANTITY=12 REGION=Nord)", "(ET)"},
      {"pie: rows only", etCamembert, "\"Outils\",\"12\",\"7\",\"Nord\"", "(ET CATEGORY=Outils REGION=Nord)", "(ET)"},
      {"listing: plain detail values only", etListing, "\"Outils\",\"12\",\"7\",\"Nord\"",
       "(ET CATEGORY=Outils Chiffre d'affaires=7 REGION=Nord)", "(ET)"},
      {"cell: breaks only", etCellule, "\"Outils\",\"12\",\"7\",\"Nord\"", "(ET REGION=Nord)", "(ET)"},
  };
  TzrChamp* region = Colonne(produits, "REGION", ftzrTexte);
  auto* biRegion = new TzrChampBI(modele, &modele->zrChampBIList(), region, nullptr);
  modele->zrChampBIList().Add(biRegion);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    report->Vider(false, false);
    report->SetEtatType(c.type);
    TzrChampReport* ligne = Placer(biCategorie, fLigne);
    TzrChampReport* colonne = Placer(biQuantite, fColonne);
    Placer(biChiffre, fColonne)->IsChecked = false;
    // A row field of another report: not the detail's dimension.
    auto* etranger = new TzrChampReport(report, &report->zrChampLigneList(), champAutre);
    report->zrChampLigneList().Add(etranger);
    TzrChampReport* listing1 = Placer(biCategorie, fListing);
    TzrChampReport* listing2 = Placer(biQuantite, fListing);
    listing2->SetAgregation(aSomme);
    TzrChampReport* listing3 = Placer(biChiffre, fListing);
    listing3->SetAgregation(aAucune);
    TzrChampReport* calculTableur = Formule("Tableur", "1", fListing, cTableur);
    TzrChampReport* rupture = Placer(biRegion, fRupture);
    TzrChampReport* horsRequete = Placer(biQuantite, fRupture);
    horsRequete->PlaceDansRequete = -1;
    ligne->PlaceDansRequete = listing1->PlaceDansRequete = 0;
    colonne->PlaceDansRequete = listing2->PlaceDansRequete = 1;
    listing3->PlaceDansRequete = 2;
    calculTableur->PlaceDansRequete = 2;
    etranger->PlaceDansRequete = 0;
    rupture->PlaceDansRequete = 3;
    TzrEnregistrement enregistrement(c.enregistrement, nullptr, report);
    auto* where = new TzrFiltreReportGroupe(report, nullptr, "W");
    auto* having = new TzrFiltreReportGroupe(report, nullptr, "H");
    ClassZoom_CreerFiltre(enregistrement, *report, *report, *where, *having);
    EXPECT_EQ(Arbre(*where), c.where);
    EXPECT_EQ(Arbre(*having), c.having);
    where->Liberer();
    having->Liberer();
  }

  // A multi-report's detail: the sub-report's aggregated field filters the HAVING tree.
  report->Vider(false, false);
  report->SetEtatType(etTableau);
  TzrChampReport* somme = Placer(biQuantite, fIndicateur);
  somme->SetAgregation(aSomme);
  auto* maitre = new TzrReport(&projet);
  maitre->SetzrModele(modele);
  auto* surSomme = new TzrChampReport(maitre, &maitre->zrChampLigneList(), somme);
  maitre->zrChampLigneList().Add(surSomme);
  surSomme->PlaceDansRequete = 0;
  TzrEnregistrement enregistrement("\"40\"", nullptr, maitre);
  auto* where = new TzrFiltreReportGroupe(report, nullptr, "W");
  auto* having = new TzrFiltreReportGroupe(report, nullptr, "H");
  ClassZoom_CreerFiltre(enregistrement, *maitre, *report, *where, *having);
  EXPECT_EQ(Arbre(*where), "(ET)");
  EXPECT_EQ(Arbre(*having), "(ET QUANTITY@" + std::to_string(aSomme) + "=40)");
  where->Liberer();
  having->Liberer();
  maitre->Liberer();
  autre->Liberer();
}

// The detail takes the master's WHERE tree with its negations pushed down: what the database
// applies becomes fixed SQL, drop-downs and prompts fixed values; the HAVING tree is emptied.
TEST_F(ZoomFiltreTest, DetailTakesTheMastersConditions) {
  const std::vector<std::string> categories = Categories();
  TzrReport* detail = new TzrReport(&projet);
  detail->SetzrModele(modele);
  detail->IsDetail = true;
  auto* ancien = new TzrFiltreReport(detail);
  ancien->SetzrChamp(biCategorie);
  ancien->Valeur1().Add("x");
  detail->GetzrFiltreWhere()->AjouterEnfant(ancien);
  auto* ancienHaving = new TzrFiltreReport(detail);
  ancienHaving->SetzrChamp(biQuantite);
  ancienHaving->SetAgregation(aSomme);
  ancienHaving->Valeur1().Add("1");
  detail->GetzrFiltreHaving()->AjouterEnfant(ancienHaving);

  // NOT (a AND (b OR NOT c)), a a drop-down, c a prompt, plus an inactive prompt.
  TzrFiltreReportGroupe* racine = report->GetzrFiltreWhere();
  auto* externe = new TzrFiltreReportGroupe(report, racine, "GroupeN0");
  racine->AjouterEnfant(externe);
  externe->SetIsNot(true);
  const auto filtre = [&](TzrFiltreGroupe* aParent, const std::string& aValeur, TChoixType aChoix) {
    auto* f = new TzrFiltreReport(report);
    f->SetzrChamp(biCategorie);
    f->SetChoix(aChoix);
    f->Valeur1().Add(aValeur);
    aParent->AjouterEnfant(f);
    return f;
  };
  filtre(externe, categories[0], cListe);
  auto* interne = new TzrFiltreReportGroupe(report, externe, "GroupeN1");
  externe->AjouterEnfant(interne);
  interne->SetOperateurLogique(opOu);
  filtre(interne, categories[1], cValeur);
  filtre(interne, categories[0], cInvite)->SetIsNot(true);
  TzrFiltreReport* inactif = filtre(racine, "y", cInvite);
  inactif->SetIsActif(false);
  racine->MAJ(false);

  ClassInitialiserFiltreDetail(*report, *detail);
  EXPECT_EQ(Arbre(*detail->GetzrFiltreHaving()), "(ET)");
  // The master keeps its own tree.
  EXPECT_EQ(report->GetzrFiltreWhere(), racine);
  EXPECT_TRUE(externe->IsNot());
  // The negation inside the text, in the model's dialect (double-quoted texts here).
  const std::string a = "{NOT (P.CATEGORY = \"" + categories[0] + "\") }";
  const std::string b = "{NOT (P.CATEGORY = \"" + categories[1] + "\") }";
  const std::string c = "{P.CATEGORY = \"" + categories[0] + "\" }";
  EXPECT_EQ(Arbre(*detail->GetzrFiltreWhere()), "(ET (OU " + a + " (ET " + b + " " + c + ")) CATEGORY=y)");
  std::vector<TzrFiltreGeneral*> filtres;
  detail->GetzrFiltreWhere()->GetzrFiltreRecursifList(filtres, false, false);
  for (TzrFiltreGeneral* f : filtres) EXPECT_EQ(dynamic_cast<TzrFiltre*>(f)->Choix(), cValeur);

  // (NOT a) OR (NOT b AND c): only the first category's rows.
  detail->SetEtatType(etListing);
  auto* champ = new TzrChampReport(detail, &detail->zrChampListingList(), biCategorie);
  detail->zrChampListingList().Add(champ);
  auto* quantiteChamp = new TzrChampReport(detail, &detail->zrChampListingList(), biQuantite);
  detail->zrChampListingList().Add(quantiteChamp);
  const std::string texte = detail->SQLZoomSansChargement(nullptr);
  const std::string n0 = categories[0];
  const std::string n1 = categories[1];
  EXPECT_EQ(Lire(texte), DetailDe("P.CATEGORY <> '" + n0 + "' OR (P.CATEGORY <> '" + n1 + "' AND P.CATEGORY = '" +
                                  n0 + "')"))
      << texte;

  // A value that looks like a field reference or a variable stays a value once fixed as text.
  const std::string etrange = "x'[(P).(CATEGORY)]@a";
  report->GetzrFiltreWhere()->Vider();
  TzrFiltreReport* different = filtre(report->GetzrFiltreWhere(), etrange, cListe);
  different->SetOperateur(opDifferentDe);
  // A zone holding a list of values is fixed as the SQL of its interpretation.
  filtre(report->GetzrFiltreWhere(), categories[0] + ";" + categories[1], cZone);
  report->GetzrFiltreWhere()->MAJ(false);
  ClassInitialiserFiltreDetail(*report, *detail);
  filtres.clear();
  detail->GetzrFiltreWhere()->GetzrFiltreRecursifList(filtres, false, false);
  ASSERT_EQ(filtres.size(), 2u);
  for (TzrFiltreGeneral* f : filtres) {
    EXPECT_EQ(dynamic_cast<TzrFiltre*>(f)->Choix(), cValeur);
    EXPECT_FALSE(dynamic_cast<TzrFiltre*>(f)->IsTexteAutomatique);
  }
  const std::string texteEtrange = detail->SQLZoomSansChargement(nullptr);
  EXPECT_NE(texteEtrange.find("P.CATEGORY <> \"x'[(P).(CATEGORY)]@a\""), std::string::npos) << texteEtrange;
  EXPECT_EQ(Lire(texteEtrange), DetailDe("P.CATEGORY IN ('" + n0 + "', '" + n1 + "')")) << texteEtrange;
  detail->Liberer();
}

// Break tables: the definition's break values find the table a cell belongs to.
TEST_F(ZoomFiltreTest, BreakValuesFindTheTable) {
  TzrChampReport* categorieChamp = Placer(biCategorie, fRupture);
  categorieChamp->SetTri(tCroissant);
  Placer(biQuantite, fIndicateur)->SetAgregation(aSomme);
  TzrResultatReport resultat = CreerReport(*report, false);
  ASSERT_GE(resultat.Tableaux.size(), 2u);
  for (const auto& tableau : resultat.Tableaux) {
    StringList valeurs;
    valeurs.Add(tableau->GetValeurRupture(0));
    const std::string commentaire = report->Commentaire(2, 2, 0, 1, valeurs.CommaText(), false, true, true);
    EXPECT_EQ(Zoom_RetrouverTableauSimple(*report, resultat.Tableaux, commentaire), tableau.get());
  }
  const std::string inconnu = report->Commentaire(2, 2, 0, 1, "Personne", false, true, true);
  EXPECT_EQ(Zoom_RetrouverTableauSimple(*report, resultat.Tableaux, inconnu), nullptr);
  TzrFiltreReportGroupe* where = ClassCreerNouveauFiltreRacine(*report, true);
  TzrFiltreReportGroupe* having = ClassCreerNouveauFiltreRacine(*report, false);
  try {
    ClassZoom_RajouterFiltreZoom_Cellule(*report, *report, 0, 0, *where, *having, resultat.Tableaux, inconnu);
    ADD_FAILURE() << "no table";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(std::string(e.what()), Msg(strrs_ImpRetrouverReportDeSelection));
  }
  EXPECT_EQ(where->zrFiltreList()->Count(), 0u);
  // One table: it is the one, whatever the definition says.
  TzrTableauSimpleArray un;
  un.push_back(std::move(resultat.Tableaux[0]));
  EXPECT_EQ(Zoom_RetrouverTableauSimple(*report, un, inconnu), un[0].get());
  EXPECT_EQ(Zoom_RetrouverTableauSimple(*report, {}, inconnu), nullptr);
  resultat.Tableaux[0] = std::move(un[0]);
}

// The same drill run on PostgreSQL: the demonstration rows copied there, the detail query written
// in its dialect, its rows those of the demonstration database.
TEST_F(ZoomFiltreTest, DrillRunsOnPostgreSQL) {
  VT_EXIGER_SERVEUR("VANTELO_TEST_PG");
  TzrResultatReport resultat = CroiserQuantiteParCategorie();
  const TzrTableauSimple& t = *resultat.Tableaux[0];
  const std::vector<std::string> categories = Categories();
  TzrFiltreReportGroupe* where = ClassCreerNouveauFiltreRacine(*report, true);
  TzrFiltreReportGroupe* having = ClassCreerNouveauFiltreRacine(*report, false);
  for (const std::string& categorie : {categories[0], categories[1]})
    ASSERT_TRUE(ClassZoom_RajouterFiltreZoom_Cellule(*report, *report, 0, LigneDe(t, categorie) - t.GetHauteurColonne(true),
                                                     *where, *having, resultat.Tableaux, ""));
  const Lignes attendu =
      DetailDe("P.CATEGORY IN ('" + categories[0] + "', '" + categories[1] + "')");

  std::unique_ptr<backends::Session> session = backends::OpenSession(backends::testing::ServerSpec(Engine::PostgreSQL, "VANTELO_TEST_PG"));
  const std::string suffixe = std::to_string(getpid());
  session->Prepare("CREATE TEMPORARY TABLE ZFP_" + suffixe + " (PRODUCT_ID INTEGER, CATEGORY VARCHAR(40))")->Execute();
  session->Prepare("CREATE TEMPORARY TABLE ZFL_" + suffixe +
                   " (PRODUCT_ID INTEGER, QUANTITY INTEGER, UNIT_PRICE DOUBLE PRECISION)")
      ->Execute();
  const auto copier = [&](const std::string& aSelect, const std::string& aTable, bool aIsTexte) {
    TzrConnection& pilote = *connexion->zrConnectionSource();
    if (!pilote.IsConnected()) pilote.Open();
    auto query = pilote.CreerQuery();
    query->SetSQL(aSelect);
    TDataSet& donnees = query->DataSet();
    donnees.Open();
    std::string valeurs;
    for (; !donnees.Eof(); donnees.Next()) {
      valeurs += valeurs.empty() ? "(" : ", (";
      valeurs += donnees.AsString(0) + ", ";
      valeurs += aIsTexte ? "'" + donnees.AsString(1) + "'" : donnees.AsString(1) + ", " + donnees.AsString(2);
      valeurs += ")";
    }
    donnees.Close();
    session->Prepare("INSERT INTO " + aTable + " VALUES " + valeurs)->Execute();
  };
  copier("SELECT PRODUCT_ID, CATEGORY FROM PRODUCTS", "ZFP_" + suffixe, true);
  copier("SELECT PRODUCT_ID, QUANTITY, UNIT_PRICE FROM ORDER_LINES", "ZFL_" + suffixe, false);

  produits->SetNom("ZFP_" + suffixe);
  lignes->SetNom("ZFL_" + suffixe);
  Dialecte("PostgreSQL", "");
  report->GetzrFiltreWhere()->MAJ(false);
  const std::string texte = report->SQLZoomSansChargement(nullptr);
  std::unique_ptr<backends::ResultSet> lu;
  try {
    lu = session->Query(texte);
  } catch (const ExceptionDetail& e) {
    FAIL() << e.what() << "\n" << e.Detail() << "\n" << texte;
  }
  Lignes lues;
  while (lu->Next()) lues.emplace(std::string(lu->GetText(0)), std::strtol(std::string(lu->GetText(1)).c_str(), nullptr, 10));
  EXPECT_EQ(lues, attendu) << texte;
}

}  // namespace
}  // namespace vantelo::testing
