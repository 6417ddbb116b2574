// Report operations and runs on the in-memory workbook: the label block in its three layouts, the
// overwrite question, the definition in the anchor cell (and its compressed form when it is too
// long), clearing with the exact size, anchor searches, zones, sheet-break names, and whole runs
// of the demonstration report (bands, sheet breaks, drop-down offset, refused second table).
#include "connectivity/tests/support/BaseDemonstration.h"
#include "report/engine/ReportExecution.h"
#include "report/engine/tests/support/ClasseurMemoireInstalle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "connectivity/backends/Backend.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "core/tests/support/TestSupport.h"
#include "project/DossierDiffuse.h"
#include "report/definition/ReportCommentaire.h"
#include "report/definition/tests/support/ReportFixture.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/CreerReport.h"
#include "report/engine/tests/support/ClasseurMemoireOuvert.h"

namespace vantelo::testing {
namespace {

// A report over the demonstration model written into an in-memory workbook.
class ExecutionMemoire : public ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    InstallerClasseurMemoire();
    // A report made once the classes are installed, as in a program: its cell formats have their
    // working ranges.
    report->Liberer();
    report = new TzrReport(&projet);
    report->SetNom("Rapport");
    report->SetzrModele(modele);
    TzrReport::ClassSetIsSauvegarde(true);
    TzrReport::ClassSetIsAnnuled(false);
    std::tie(classeur, tableur) = vantelo::testing::OuvrirClasseurMemoire("Execution.xlsx", {"Feuil1"}, report);
    // With a folder the definition holds the whole report (filters, layout), as the designer saves it.
    dossierDiffuse = std::make_unique<TzrDossierDiffuse>(nullptr, "Commercial");
    dossierDiffuse->zrModeleList().Add(modele);
    report->zrDossierDiffuse = dossierDiffuse.get();
  }
  void TearDown() override {
    tableur.reset();
    if (demonstration) {
      connexion->FermerConnexion();
      unsetenv("VANTELO_DATA_DIR");
    }
    MemorySpreadsheetApplication::Instance().Reset();
    TzrReport::ClassSetIsSauvegarde(true);
    TzrReport::ClassSetIsAnnuled(false);
    ReportFixture::TearDown();
  }
  void OuvrirDemonstration() {
    OuvrirBaseDemonstration(*connexion, dossier.Path());
    demonstration = true;
  }

  MemorySheet& Feuille(const std::string& aNom) { return *classeur->Sheet(aNom); }
  // The cell's content as text ("" when empty); numbers in their shortest form.
  std::string Texte(const std::string& aFeuille, int aLigne, int aColonne) {
    const MemoryCell* cellule = Feuille(aFeuille).Cell(aLigne, aColonne);
    if (!cellule) return "";
    if (const auto* texte = std::get_if<std::string>(&cellule->Value)) return *texte;
    if (const auto* nombre = std::get_if<double>(&cellule->Value)) {
      std::string s = std::to_string(*nombre);
      s.erase(s.find_last_not_of('0') + 1);
      if (s.back() == '.') s.pop_back();
      return s;
    }
    return "";
  }
  // The report anchors of a sheet, in reading order.
  std::vector<std::pair<int, int>> Ancres(const std::string& aFeuille) {
    std::vector<std::pair<int, int>> ancres;
    for (auto cellule : Feuille(aFeuille).CommentCells()) {
      if (IsCommentaireReport(DecompresserCommentaireReport(*Feuille(aFeuille).Cell(cellule.first, cellule.second)->Comment))) {
        ancres.push_back(cellule);
      }
    }
    return ancres;
  }
  std::string Definition(const std::string& aFeuille, int aLigne, int aColonne) {
    const MemoryCell* cellule = Feuille(aFeuille).Cell(aLigne, aColonne);
    return cellule && cellule->Comment ? DecompresserCommentaireReport(*cellule->Comment) : "";
  }
  // A hand-made table: H × W texts "r,c", with the label sizes and one break value.
  std::unique_ptr<TzrTableauSimple> Table(int aHauteur, int aLargeur, int aLargeurLigne, int aHauteurColonne,
                                          const std::string& aRupture = {}) {
    auto table = std::make_unique<TzrTableauSimple>(report, aHauteur, aLargeur, aRupture.empty() ? 0 : 1, ptAucune,
                                                    ptAucune, aLargeurLigne, aHauteurColonne, false);
    for (int r = 0; r < aHauteur; ++r) {
      for (int c = 0; c < aLargeur; ++c) {
        table->Alimenter(r, c, "v" + std::to_string(r) + std::to_string(c), rnpLigne1Listing, nullptr, nullptr,
                         alColonne, false);
      }
    }
    if (!aRupture.empty()) table->SetValeurRupture(0, aRupture);
    return table;
  }
  TzrChampReport* Champ(TzrChampBI* aChampBI, TFonctionType aFonction, TTriType aTri = tCroissant) {
    TzrChampReport* champ = Placer(aChampBI, aFonction);
    champ->SetTri(aTri);
    if (aChampBI == biQuantite) {
      champ->SetAgregation(aSomme);
      champ->SetTri(tAucun);
    } else {
      champ->SetAgregation(aAucune);
    }
    return champ;
  }
  TzrFiltreReport* ListeDeroulante(const std::string& aLibelle) {
    auto* filtre = new TzrFiltreReport(report);
    filtre->SetzrChamp(categorie);
    filtre->SetOperateur(opEgal);
    filtre->SetChoix(cListe);
    filtre->IsNouvelle = true;
    filtre->SetNom(aLibelle);
    filtre->Valeur1ParDefaut = std::string(kValueAll);
    filtre->Valeur1().Add(std::string(kValueAll));
    report->GetzrFiltreWhere()->AjouterEnfant(filtre);
    return filtre;
  }

  TempDir dossier;
  std::unique_ptr<TzrDossierDiffuse> dossierDiffuse;
  bool demonstration = false;
  ScopedScriptedUI ui;
  ScopedProduit produit{pBuilder};
  std::shared_ptr<MemoryWorkbook> classeur;
  std::unique_ptr<TzrTableur> tableur;
};

// ---- Writing ----------------------------------------------------------------------------------

TEST_F(ExecutionMemoire, AFieldTheSpreadsheetComputesGetsItsFormulaOnItsDataCells) {
  report->SetEtatType(etListing);
  report->IsAfficheLibelleListing = true;
  TzrChampReport* quantite = Champ(biQuantite, fListing);
  TzrChampReport* double_ = Formule("Double", "[QUANTITY] * 2", fListing, cTableur);
  classeur = MemorySpreadsheetApplication::Instance().CreateWorkbook("Execution.xlsx", {"Feuil1"});
  tableur->SeConnecter(false, false, "Execution.xlsx", 0);
  auto table = std::make_unique<TzrTableauSimple>(report, 4, 2, 0, ptAucune, ptAucune, 0, 1, false);
  for (int r = 0; r < 4; ++r) {
    const TDispositionCelluleType nature = r == 0 ? rnpLibelleListing : rnpLigne1Listing;
    table->Alimenter(r, 0, r == 0 ? "Quantité" : std::to_string(r), nature, nullptr, quantite, alColonne, false);
    table->Alimenter(r, 1, r == 0 ? "Double" : "", nature, nullptr, double_, alColonne, false);
  }
  ASSERT_TRUE(tableur->Ecrire(report, *table, 2, 2, nullptr, true, true, true));
  const MemorySheet& feuille = *classeur->Sheet("Feuil1");
  EXPECT_EQ(Texte("Feuil1", 2, 3), "Double");
  EXPECT_TRUE(feuille.Cell(2, 3)->Formula.empty());
  for (int ligne = 3; ligne <= 5; ++ligne) {
    ASSERT_NE(feuille.Cell(ligne, 3), nullptr) << ligne;
    EXPECT_EQ(feuille.Cell(ligne, 3)->Formula, "=RC[-1] * 2") << ligne;
  }
}

TEST_F(ExecutionMemoire, LabelBlockInEachLayoutMovesTheTableAndTheAnchor) {
  report->SetEtatType(etListing);
  TzrChampReport* rupture = Champ(biCategorie, fRupture);
  report->RemplirChampRuptureTrieeList();
  const std::string libelle = rupture->GetLibelle();
  struct Cas {
    TDispositionFiltreRupture disposition;
    std::vector<std::tuple<int, int, std::string>> cellules;  // label block cells at L = 5, C = 2
    int premiereLigne;                                        // first row of the table
  };
  const Cas cas[] = {
      {dfrLibelleSurValeur, {{5, 2, libelle}, {6, 2, "Bois"}, {7, 2, ""}}, 8},
      {dfrLibelleGaucheValeur2Cellules, {{5, 2, libelle}, {5, 3, "Bois"}, {6, 2, ""}}, 7},
      {dfrLibelleGaucheValeur1Cellule, {{5, 2, libelle + " : Bois"}, {5, 3, ""}}, 7},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(IdentifiantEnum(c.disposition));
    classeur = MemorySpreadsheetApplication::Instance().CreateWorkbook("Execution.xlsx", {"Feuil1"});
    tableur->SeConnecter(false, false, "Execution.xlsx", 0);
    report->DispositionFiltreRupture = c.disposition;
    auto table = Table(3, 2, 1, 1, "Bois");
    auto commentaire = CreerRange();
    ASSERT_TRUE(tableur->Ecrire(report, *table, 5, 2, commentaire.get(), true, true, true));
    for (const auto& [ligne, colonne, texte] : c.cellules) EXPECT_EQ(Texte("Feuil1", ligne, colonne), texte);
    EXPECT_EQ(Texte("Feuil1", c.premiereLigne, 2), "v00");
    EXPECT_EQ(Texte("Feuil1", c.premiereLigne + 2, 3), "v21");
    // The anchor is the first value cell: one row and one column into the table.
    EXPECT_EQ(Ancres("Feuil1"), (std::vector<std::pair<int, int>>{{c.premiereLigne + 1, 3}}));
    EXPECT_EQ(commentaire->AdresseString(false), AdresseCellule(c.premiereLigne + 1, 3));
    const ListeDelimitee definition = LireListeDefinition(Definition("Feuil1", c.premiereLigne + 1, 3));
    EXPECT_EQ(definition.Valeur("Hauteur"), "3");
    EXPECT_EQ(definition.Valeur("Largeur"), "2");
    EXPECT_EQ(definition.Valeur("ValeurRupture"), "Bois");
    // The area recorded is the area written: the search finds the anchor from the label block.
    auto dansLesLibelles = tableur->GetFeuilleEC()->GetRange("B5");
    auto ancre = tableur->GetCelluleCommentaire(dansLesLibelles.get());
    ASSERT_NE(ancre, nullptr);
    EXPECT_EQ(ancre->AdresseString(false), AdresseCellule(c.premiereLigne + 1, 3));
  }
}

TEST_F(ExecutionMemoire, ForeignDataAskBeforeBeingOverwritten) {
  report->SetEtatType(etListing);
  struct Cas {
    bool isEtranger;
    TProduitType produit;
    TModalResult reponse;
    bool resultat;
    std::size_t questions;
  };
  const Cas cas[] = {
      {false, pBuilder, mrNo, true, 0},   {true, pBuilder, mrYes, true, 1},
      {true, pBuilder, mrNo, false, 1},   {true, pMessengerRun, mrNo, true, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.isEtranger << " " << c.produit << " " << c.reponse);
    classeur = MemorySpreadsheetApplication::Instance().CreateWorkbook("Execution.xlsx", {"Feuil1"});
    tableur->SeConnecter(false, false, "Execution.xlsx", 0);
    if (c.isEtranger) Feuille("Feuil1").WriteInput(3, 3, "à moi");
    ScopedProduit produitCas(c.produit);
    ui->dialogues.clear();
    ui->reponses = {MessageAnswer{c.reponse, false}};
    auto table = Table(4, 3, 0, 1);
    EXPECT_EQ(tableur->Ecrire(report, *table, 2, 2, nullptr, true, true, true), c.resultat);
    EXPECT_EQ(ui->dialogues.size(), c.questions);
    if (c.questions == 1) {
      EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_AllezEcraserDonneVVContinuez, "Feuil1", "B2:D5"));
    }
    // A refusal writes nothing and stores no definition.
    EXPECT_EQ(Ancres("Feuil1").empty(), !c.resultat);
    EXPECT_EQ(Texte("Feuil1", 3, 3), c.resultat ? "v11" : "à moi");
  }
}

TEST_F(ExecutionMemoire, DefinitionTooLongIsStoredCompressedAndASubReportStoresNone) {
  report->SetEtatType(etListing);
  report->zrTitreList().GetByIdLangue("Aucune")->Titre = std::string(40000, 'x');
  auto table = Table(2, 2, 0, 1);
  ASSERT_TRUE(tableur->Ecrire(report, *table, 1, 1, nullptr, true, true, true));
  const MemoryCell* ancre = Feuille("Feuil1").Cell(2, 1);
  ASSERT_TRUE(ancre && ancre->Comment);
  EXPECT_EQ(ancre->Comment->rfind("cVantelo", 0), 0u);
  EXPECT_LT(Utf8Length(*ancre->Comment), kLongueurMaxCommentaire);
  EXPECT_NE(DecompresserCommentaireReport(*ancre->Comment).find(std::string(40000, 'x')), std::string::npos);
  // The whole definition went in compressed: nothing was left out, so nothing is said.
  EXPECT_TRUE(ui->dialogues.empty());
}

TEST_F(ExecutionMemoire, TablePastTheSheetStoresAOneCellDefinitionThenFails) {
  report->SetEtatType(etListing);
  auto table = Table(3, 2, 0, 1);
  try {
    tableur->Ecrire(report, *table, kNombreLignesFeuille - 1, 2, nullptr, true, true, true);
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ErrReportHorsLimite));
  }
  const ListeDelimitee definition = LireListeDefinition(Definition("Feuil1", kNombreLignesFeuille - 1, 2));
  EXPECT_EQ(definition.Valeur("Hauteur"), "1");
  EXPECT_EQ(definition.Valeur("Largeur"), "1");
}

// ---- Clearing ---------------------------------------------------------------------------------

TEST_F(ExecutionMemoire, ClearingTakesTheRecordedAreaAndAdjustsRowsToTheNewSize) {
  report->SetEtatType(etListing);
  struct Cas {
    bool isAjout;
    int nbreLigne;
    std::vector<std::string> operations;
  };
  // A table of 14 rows written at B3: its anchor is B4 (one label row).
  const Cas cas[] = {
      {true, 10, {"InsererLignes Feuil1 4 -4"}},
      {true, 20, {"InsererLignes Feuil1 4 6"}},
      {true, 14, {}},
      {false, 10, {}},
      {true, -1, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nbreLigne);
    std::tie(classeur, tableur) = vantelo::testing::OuvrirClasseurMemoire("Execution.xlsx", {"Feuil1"}, report);
    Feuille("Feuil1").WriteInput(17, 2, "en dessous");
    auto table = Table(14, 3, 0, 1);
    ASSERT_TRUE(tableur->Ecrire(report, *table, 3, 2, nullptr, true, true, true));
    auto cellule = tableur->GetFeuilleEC()->GetRange("C9");
    auto resultat = tableur->Effacer(cellule.get(), false, false, false, false, true, false, nullptr, nullptr,
                                     c.isAjout, false, c.nbreLigne, 3);
    EXPECT_EQ(resultat->AdresseString(true), "Feuil1.B3");
    // Values, formats and the definition of the area are gone, the sheet around it stays.
    for (int ligne = 3; ligne <= 16; ++ligne) {
      for (int colonne = 2; colonne <= 4; ++colonne) EXPECT_EQ(Feuille("Feuil1").Cell(ligne, colonne), nullptr);
    }
    EXPECT_EQ(Texte("Feuil1", 17, 2), "en dessous");
    EXPECT_EQ(dynamic_cast<MemorySpreadsheet&>(*tableur).OperationsNotees(), c.operations);
    // The sheet was backed up before it was cleared.
    EXPECT_NE(classeur->Sheet("zr_Feuil1"), nullptr);
  }
  // A cell outside any report: nothing is cleared and the cell comes back.
  auto hors = tableur->GetFeuilleEC()->GetRange("H40");
  EXPECT_EQ(tableur->Effacer(hors.get(), false, false, false, false, true, false, nullptr, nullptr, false, false, -1, -1)
                ->AdresseString(false),
            "H40");
}

// ---- Anchors and zones ------------------------------------------------------------------------

TEST_F(ExecutionMemoire, AnchorListsFollowAddressOrderAndSkipBackups) {
  report->SetEtatType(etListing);
  for (const char* adresse : {"B10", "A2", "AA2", "B2"}) {
    auto rectangle = *LireAdresseRectangle(adresse);
    auto table = Table(1, 1, 0, 0);
    ASSERT_TRUE(tableur->Ecrire(report, *table, rectangle.LigneHaut, rectangle.ColonneGauche, nullptr, true, true, true));
  }
  StringList liste;
  auto feuille = tableur->GetFeuilleEC();
  tableur->GetAdresseReportDUneFeuille(liste, feuille.get());
  EXPECT_EQ(liste.Values("Feuil1"), "A2,B2,AA2,B10");
  TzrRangeList ancres;
  tableur->GetRangeCommentaireReportClasseur(ancres);
  EXPECT_EQ(ancres.Count(), 4u);

  // A backup sheet holds the same anchors: it is never searched.
  TzrReport::ClassSetIsSauvegarde(true);
  tableur->SauvegarderFeuille(feuille.get(), false);
  StringList classeurListe;
  tableur->GetAdresseReportDUnClasseur(classeurListe, false);
  EXPECT_EQ(classeurListe.Lignes(), std::vector<std::string>{"Feuil1=A2,B2,AA2,B10"});
  TzrRangeList toutes;
  tableur->GetRangeCommentaireReportClasseur(toutes);
  EXPECT_EQ(toutes.Count(), 4u);

  // The active cell's report, and none outside the reports.
  tableur->SelectionnerCellule("B10");
  EXPECT_TRUE(IsCommentaireReport(tableur->GetCelluleActiveCommentaire()));
  tableur->SelectionnerCellule("C30");
  EXPECT_EQ(tableur->GetCelluleActiveCommentaire(), "");
  EXPECT_FALSE(tableur->HasCelluleActiveCommentaire());

  // The selection: one report's area.
  tableur->SelectionnerCellule("AA2");
  EXPECT_TRUE(tableur->IsReportSelected());
  StringList selection;
  tableur->GetAdresseReportSelected(selection);
  EXPECT_EQ(selection.Values("Feuil1"), "AA2");
  tableur->SelectionnerCellule("Z30");
  EXPECT_FALSE(tableur->IsReportSelected());
}

TEST_F(ExecutionMemoire, ZoneValuesAlignWithTheCellOrComeAsCommaText) {
  MemorySheet& feuille = Feuille("Feuil1");
  for (int ligne = 2; ligne <= 10; ++ligne) feuille.WriteInput(ligne, 1, ligne == 7 ? "" : "x" + std::to_string(ligne));
  classeur->DefineName("Ventes", classeur->Sheet("Feuil1"), TRectangleCellules{2, 1, 10, 1});
  classeur->AddSheet("Autre", nullptr);
  auto surLaLigne = tableur->GetFeuilleEC()->GetRange("D5");
  auto autreFeuille = tableur->GetFeuille("Autre")->GetRange("D5");
  bool isAligne = false;
  EXPECT_EQ(tableur->GetValeurZoneTestAlignement("Ventes", surLaLigne.get(), false, cAucun, true, true, false, isAligne),
            "x5");
  EXPECT_TRUE(isAligne);
  EXPECT_EQ(tableur->GetValeurZoneTestAlignement("Ventes", autreFeuille.get(), false, cAucun, true, true, false,
                                                 isAligne),
            "x2,x3,x4,x5,x6,<Empty>,x8,x9,x10");
  EXPECT_FALSE(isAligne);
  EXPECT_EQ(tableur->GetValeurZone("Ventes", surLaLigne.get(), true, cAucun, false, false, false),
            "x2,x3,x4,x5,x6,<Empty>,x8,x9,x10");
  try {
    tableur->GetValeurZone("Inconnue", surLaLigne.get(), false, cAucun, true, true, false);
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(std::string(e.what()), Msg(strrs_ZoneExistePas, "Inconnue"));
  }
  auto* memoire = dynamic_cast<ReportSpreadsheet*>(tableur.get());
  classeur->DefineName("Ventes_2", classeur->Sheet("Feuil1"), TRectangleCellules{1, 1, 1, 1});
  EXPECT_EQ(memoire->InterneGetNomZoneUnique("Ventes"), "Ventes_3");
  EXPECT_EQ(memoire->InterneGetNomZoneUnique("Achats"), "Achats");
}

TEST_F(ExecutionMemoire, FieldsFixedOnAZoneTakeItsDistinctValues) {
  MemorySheet& feuille = Feuille("Feuil1");
  feuille.WriteInput(1, 1, "X");
  feuille.WriteInput(2, 1, "Y");
  feuille.WriteInput(3, 1, "x");
  classeur->DefineName("Membres", classeur->Sheet("Feuil1"), TRectangleCellules{1, 1, 4, 1});
  TzrChampReport* ligne = Champ(biCategorie, fLigne, tFixeSansAjout);
  ligne->IsFixerSurZone = true;
  ligne->FixerSurZoneNom = "{Name:Membres}";
  tableur->RecupererValeurZoneChampFixerSurZone(report);
  // Compared without regard to case, the first kept; the empty cell is one member.
  EXPECT_EQ(ligne->ValeurFixer().Lignes(), (std::vector<std::string>{"X", "Y", ""}));
  ligne->FixerSurZoneNom = "{Name:Absente}";
  try {
    tableur->RecupererValeurZoneChampFixerSurZone(report);
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(std::string(e.what()), Msg(strrs_ChampFixerSurZoneInexistante, ligne->GetLibelle(), "Absente"));
  }
}

// ---- Sheet-break names and the run depth ------------------------------------------------------

TEST_F(ExecutionMemoire, SheetBreakNamesAreValidCutAndNeverShared) {
  TzrChampReport* rupture = Champ(biCategorie, fRupture);
  rupture->TypeRupture = rFeuille;
  report->RemplirChampRuptureTrieeList();
  NomsFeuillesRupture noms;
  const std::string longue(40, 'a');
  struct Cas {
    std::string valeur;
    std::string attendu;
  };
  const Cas cas[] = {
      {"Ventes [Nord]", "Ventes _Nord_"},
      {"10:30", "10_30"},
      {longue + "1", std::string(31, 'a')},
      {longue + "2", std::string(27, 'a') + " (2)"},
      {longue + "1", std::string(31, 'a')},  // the same values come back to their sheet
      {longue + "3", std::string(27, 'a') + " (3)"},
  };
  for (const auto& c : cas) {
    auto table = Table(1, 1, 0, 0, c.valeur);
    const std::string nom = noms.NomFeuilleRupture(*report, *table);
    EXPECT_EQ(nom, c.attendu) << c.valeur;
    EXPECT_TRUE(IsNomFeuilleValide(nom)) << nom;
  }
}

TEST_F(ExecutionMemoire, OnlyTheOutermostRunClearsTheCancelFlag) {
  TzrReport::ClassSetIsAnnuled(true);
  {
    const ExecutionEnCours externe;
    EXPECT_FALSE(TzrReport::ClassGetIsAnnuled());
    EXPECT_EQ(ExecutionEnCours::Profondeur(), 1);
    TzrReport::ClassSetIsAnnuled(true);
    {
      const ExecutionEnCours interne;
      // A nested run leaves a cancel of the whole refresh in place.
      EXPECT_TRUE(TzrReport::ClassGetIsAnnuled());
      EXPECT_EQ(ExecutionEnCours::Profondeur(), 2);
    }
  }
  EXPECT_EQ(ExecutionEnCours::Profondeur(), 0);
  EXPECT_TRUE(TzrReport::ClassGetIsAnnuled());
}

// ---- Whole runs -------------------------------------------------------------------------------

TEST_F(ExecutionMemoire, ListingRunWritesOneTableAtTheActiveCellAndRefreshesInPlace) {
  OuvrirDemonstration();
  report->SetEtatType(etListing);
  Champ(biCategorie, fListing);
  Champ(biQuantite, fListing);
  tableur->SelectionnerCellule("B3");
  // A run cancelled earlier in the process does not stop this one.
  TzrReport::ClassSetIsAnnuled(true);
  Executer(*report, *tableur, nullptr, false, true);
  EXPECT_TRUE(tableur->IsFiged());
  EXPECT_TRUE(ui->patience.size() >= 1u);
  // A listing's label row is part of its table: the anchor is the table's first cell.
  ASSERT_EQ(Ancres("Feuil1"), (std::vector<std::pair<int, int>>{{3, 2}}));
  EXPECT_EQ(Texte("Feuil1", 4, 2), "Computing");
  const ListeDelimitee definition = LireListeDefinition(Definition("Feuil1", 3, 2));
  const int hauteur = StrToInt(definition.Valeur("Hauteur"));
  EXPECT_EQ(hauteur, 5);  // the label row and four categories

  // A refresh from the anchor, now with a time stamp, is told the exact new size.
  report->SetIsHorodate(true);
  report->IsAjoutSupprLigne = true;
  auto ancre = tableur->GetFeuilleEC()->GetRange("B3");
  Executer(*report, *tableur, ancre.get(), true, false);
  const int ajout = report->GetAjoutHauteurHorodateEtMention();
  ASSERT_GT(ajout, 0);
  EXPECT_EQ(dynamic_cast<MemorySpreadsheet&>(*tableur).OperationsNotees(),
            std::vector<std::string>{"InsererLignes Feuil1 4 " + std::to_string(ajout)});
  EXPECT_EQ(Ancres("Feuil1"), (std::vector<std::pair<int, int>>{{3, 2}}));
}

TEST_F(ExecutionMemoire, BreakTablesStackDownRunRightOrTakeOneSheetEach) {
  OuvrirDemonstration();
  report->SetEtatType(etListing);
  report->IsAfficheLibelleListing = false;
  Champ(biQuantite, fListing);
  TzrChampReport* rupture = Champ(biCategorie, fRupture);
  rupture->IsAfficherRupture = false;
  report->DistanceHauteurRupture = 2;
  report->DistanceLargeurRupture = 1;
  struct Cas {
    TRuptureType type;
    std::vector<std::pair<int, int>> ancres;  // on the first sheet, from B3
    std::size_t feuilles;
  };
  const Cas cas[] = {
      // One row per table, no labels: the next table 1 + 2 rows below.
      {rLigne, {{3, 2}, {6, 2}, {9, 2}, {12, 2}}, 1},
      {rColonne, {{3, 2}, {3, 4}, {3, 6}, {3, 8}}, 1},
      {rFeuille, {{3, 2}}, 4},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(IdentifiantEnum(c.type));
    std::tie(classeur, tableur) = vantelo::testing::OuvrirClasseurMemoire("Execution.xlsx", {"Feuil1"}, report);
    rupture->TypeRupture = c.type;
    tableur->SelectionnerCellule("B3");
    Executer(*report, *tableur, nullptr, false, false);
    StringList noms;
    tableur->RemplirFeuilleNomList(noms);
    ASSERT_EQ(noms.Count(), c.feuilles);
    EXPECT_EQ(Ancres(noms[0]), c.ancres);
    if (c.type == rFeuille) {
      // The report's own sheet took the first value's name; the others follow it.
      EXPECT_EQ(noms[0], "Computing");
      for (std::size_t i = 1; i < noms.Count(); ++i) EXPECT_EQ(Ancres(noms[i]), c.ancres) << noms[i];
    }
    // Every table of the run is found again as the same report, once.
    StringList liste;
    tableur->GetAdresseReportDUnClasseur(liste, false);
    EXPECT_EQ(liste.Count(), 1u);
  }
}

TEST_F(ExecutionMemoire, NewDropDownsMoveTheTableDownAndAreReadBack) {
  OuvrirDemonstration();
  report->SetEtatType(etListing);
  Champ(biCategorie, fListing);
  report->NombreLignePourComboBox = 2;
  ListeDeroulante("Choix un");
  ListeDeroulante("Choix deux");
  TzrFiltreReport* trois = ListeDeroulante("Choix trois");
  tableur->SelectionnerCellule("C10");
  Executer(*report, *tableur, nullptr, false, false);
  // Three drop-downs over two rows of the block: the table starts 5 rows lower.
  EXPECT_EQ(Ancres("Feuil1"), (std::vector<std::pair<int, int>>{{15, 3}}));
  EXPECT_EQ(Texte("Feuil1", 10, 3), "Choix un");
  EXPECT_EQ(Texte("Feuil1", 10, 5), "Choix deux");
  EXPECT_EQ(Texte("Feuil1", 12, 3), "Choix trois");
  ASSERT_FALSE(trois->Liste1.empty());
  ASSERT_NE(classeur->FindName(trois->Liste1), nullptr);
  EXPECT_EQ(classeur->FindName(trois->Liste1)->Area, (TRectangleCellules{13, 3, 13, 3}));

  // The user picks a value: the refresh reads it, filters on it and keeps the block in place.
  Feuille("Feuil1").WriteInput(13, 3, "Food");
  auto ancre = tableur->GetFeuilleEC()->GetRange("C15");
  Executer(*report, *tableur, ancre.get(), true, false);
  EXPECT_EQ(trois->Valeur1().CommaText(), "Food");
  EXPECT_EQ(Ancres("Feuil1"), (std::vector<std::pair<int, int>>{{15, 3}}));
  EXPECT_EQ(Texte("Feuil1", 10, 3), "Choix un");
  EXPECT_EQ(Texte("Feuil1", 13, 3), "Food");
  // The three Food products; the rows of the longer first result are cleared.
  for (int ligne = 16; ligne <= 18; ++ligne) EXPECT_EQ(Texte("Feuil1", ligne, 3), "Food");
  EXPECT_EQ(Texte("Feuil1", 19, 3), "");
}

TEST_F(ExecutionMemoire, NewPromptsAreAskedOutsideTheMessengerAndACancelWritesNothing) {
  OuvrirDemonstration();
  report->SetEtatType(etListing);
  Champ(biCategorie, fListing);
  auto* invite = new TzrFiltreReport(report);
  invite->SetzrChamp(categorie);
  invite->SetOperateur(opEgal);
  invite->SetChoix(cInvite);
  invite->IsNouvelle = true;
  invite->Invite1 = "Catégorie";
  invite->Valeur1ParDefaut = "Food";
  report->GetzrFiltreWhere()->AjouterEnfant(invite);
  struct Cas {
    TProduitType produit;
    std::size_t dialogues;
    bool isEcrit;
  };
  const Cas cas[] = {{pBuilder, 1, false}, {pMessengerRun, 0, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.produit);
    ScopedProduit produitCas(c.produit);
    std::tie(classeur, tableur) = vantelo::testing::OuvrirClasseurMemoire("Execution.xlsx", {"Feuil1"}, report);
    ui->controleurs.clear();
    ui->actionsControleur = {[](DialogController&) { return mrCancel; }};
    Executer(*report, *tableur, nullptr, false, false);
    EXPECT_EQ(ui->controleurs.size(), c.dialogues);
    EXPECT_EQ(Ancres("Feuil1").empty(), !c.isEcrit);
    // Where nobody can answer, the prompt takes its default.
    if (c.isEcrit) {
      EXPECT_EQ(Texte("Feuil1", 2, 1), "Food");
    }
  }
}

TEST_F(ExecutionMemoire, RefusingTheSecondTableUndoesTheRunWhenSheetsAreBackedUp) {
  OuvrirDemonstration();
  report->SetEtatType(etListing);
  report->IsAfficheLibelleListing = false;
  Champ(biQuantite, fListing);
  Champ(biCategorie, fRupture)->IsAfficherRupture = false;
  for (bool isSauvegarde : {true, false}) {
    SCOPED_TRACE(isSauvegarde);
    std::tie(classeur, tableur) =
        vantelo::testing::OuvrirClasseurMemoire("Execution.xlsx", {"Feuil1", "Feuil2"}, report);
    TzrReport::ClassSetIsSauvegarde(isSauvegarde);
    // Foreign data where the second table goes; the user answers No.
    Feuille("Feuil1").WriteInput(6, 2, "à moi");
    // The scripted answers are taken by the question's rank: start the count again.
    ui->reponses = {MessageAnswer{mrNo, false}};
    ui->dialogues.clear();
    classeur->Activate(classeur->Sheet("Feuil1"));
    tableur->SelectionnerCellule("B3");
    Executer(*report, *tableur, nullptr, false, false);
    ASSERT_EQ(ui->dialogues.size(), 1u);
    EXPECT_EQ(Texte("Feuil1", 6, 2), "à moi");
    if (isSauvegarde) {
      // The sheet is back as it was before the run.
      EXPECT_TRUE(Ancres("Feuil1").empty());
      EXPECT_EQ(Texte("Feuil1", 3, 2), "");
    } else {
      // Nothing to go back to: the first table stays.
      EXPECT_EQ(Ancres("Feuil1"), (std::vector<std::pair<int, int>>{{3, 2}}));
    }
  }
}

// ---- The same run from SQLite -----------------------------------------------------------------

// The fixture's model over a SQLite file holding the rows aInsertions write.
void OuvrirSQLite(ExecutionMemoire& aTest, const std::filesystem::path& aFichier,
                  const std::vector<std::string>& aInsertions) {
  backends::ConnectionSpec spec;
  spec.engine = backends::Engine::SQLite;
  spec.database = aFichier.string();
  {
    std::unique_ptr<backends::Session> session = backends::OpenSession(spec);
    std::vector<std::string> requetes = {
        "CREATE TABLE PRODUCTS (PRODUCT_ID INTEGER, CATEGORY VARCHAR(40))",
        "CREATE TABLE ORDER_LINES (PRODUCT_ID INTEGER, QUANTITY DOUBLE PRECISION, UNIT_PRICE DOUBLE PRECISION)"};
    requetes.insert(requetes.end(), aInsertions.begin(), aInsertions.end());
    for (const std::string& sql : requetes) session->Prepare(sql)->Execute();
    if (session->InTransaction()) session->Commit();
  }
  aTest.Dialecte("SQLite", "");
  aTest.connexion->IsUniDAC = true;
  StringList parametres;
  parametres.SetValue("Database", spec.database);
  parametres.SetValue("FetchRows", "100");
  aTest.connexion->SetParametreCommaText(parametres.CommaText());
  aTest.connexion->ReInitialiserConnection(false, true);
}

TEST_F(ExecutionMemoire, SQLiteRunWritesBreakTablesOnTheirSheets) {
  OuvrirSQLite(*this, dossier.Path() / "ventes.db",
               {"INSERT INTO PRODUCTS VALUES (1, 'Papier: A4'), (2, 'Stylos'), (3, 'Stylos')",
                "INSERT INTO ORDER_LINES VALUES (1, 5, 2), (2, 1, 3), (3, 4, 3), (1, 2, 2)"});

  report->SetEtatType(etListing);
  report->IsAfficheLibelleListing = false;
  Champ(biQuantite, fListing);
  Champ(biCategorie, fRupture)->TypeRupture = rFeuille;
  tableur->SelectionnerCellule("A1");
  Executer(*report, *tableur, nullptr, false, false);
  connexion->FermerConnexion();
  StringList noms;
  tableur->RemplirFeuilleNomList(noms);
  // The colon a sheet name cannot hold became "_".
  EXPECT_EQ(noms.Lignes(), (std::vector<std::string>{"Papier_ A4", "Stylos"}));
  // The break value's label over its value, then the table two rows lower.
  EXPECT_EQ(Texte("Papier_ A4", 1, 1), "CATEGORY");
  EXPECT_EQ(Texte("Papier_ A4", 2, 1), "Papier: A4");
  EXPECT_EQ(Texte("Papier_ A4", 4, 1), "7");
  EXPECT_EQ(Texte("Stylos", 4, 1), "5");
}

TEST_F(ExecutionMemoire, LabelLinesAboveBreakTablesWidenTheirBand) {
  // Category X has ten order lines, Y five: break tables of heights 10 and 5, one column wide.
  std::vector<std::string> insertions = {"INSERT INTO PRODUCTS VALUES (1, 'X'), (2, 'Y')"};
  for (int i = 1; i <= 15; ++i) {
    insertions.push_back("INSERT INTO ORDER_LINES VALUES (" + std::to_string(i <= 10 ? 1 : 2) + ", " +
                         std::to_string(i) + ", 1)");
  }
  OuvrirSQLite(*this, dossier.Path() / "bandes.db", insertions);
  report->SetEtatType(etListing);
  report->IsAfficheLibelleListing = false;
  TzrChampReport* quantites = Champ(biQuantite, fListing);
  quantites->SetAgregation(aAucune);
  quantites->SetTri(tCroissant);
  TzrChampReport* rupture = Champ(biCategorie, fRupture);
  // Two label lines above each table: the break value and a filter shown.
  auto* filtre = new TzrFiltreReport(report);
  filtre->SetzrChamp(quantite);
  filtre->SetOperateur(opSuperieur);
  filtre->Valeur1().Add("0");
  filtre->IsAfficher = true;
  report->GetzrFiltreWhere()->AjouterEnfant(filtre);
  report->DistanceHauteurRupture = 2;
  report->DistanceLargeurRupture = 1;
  struct Cas {
    TRuptureType type;
    TDispositionFiltreRupture disposition;
    bool isHorodate;
    std::pair<int, int> seconde;  // the second table's first cell; the first one's is A4
  };
  // Down: 10 rows, 2 label lines, 2 rows apart, 1 row, then the time stamp rows: 15 (+ t) below.
  // Right: the table's width and the gap, or the label columns above it and the gap when wider.
  const Cas cas[] = {
      {rLigne, dfrLibelleGaucheValeur1Cellule, false, {19, 1}},
      {rLigne, dfrLibelleGaucheValeur1Cellule, true, {19, 1}},
      {rLigne, dfrLibelleGaucheValeur2Cellules, false, {19, 1}},
      {rLigne, dfrLibelleSurValeur, false, {19, 1}},
      {rColonne, dfrLibelleGaucheValeur1Cellule, false, {4, 3}},
      {rColonne, dfrLibelleGaucheValeur2Cellules, false, {4, 3}},
      {rColonne, dfrLibelleSurValeur, false, {4, 4}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << IdentifiantEnum(c.type) << " " << IdentifiantEnum(c.disposition) << " "
                                      << c.isHorodate);
    std::tie(classeur, tableur) = vantelo::testing::OuvrirClasseurMemoire("Execution.xlsx", {"Feuil1"}, report);
    rupture->TypeRupture = c.type;
    report->DispositionFiltreRupture = c.disposition;
    report->SetIsHorodate(c.isHorodate);
    const int horodate = c.type == rLigne ? report->GetAjoutHauteurHorodateEtMention() : 0;
    ASSERT_EQ(horodate > 0, c.isHorodate);
    tableur->SelectionnerCellule("A1");
    Executer(*report, *tableur, nullptr, false, false);
    const std::pair<int, int> seconde{c.seconde.first + horodate, c.seconde.second};
    EXPECT_EQ(Ancres("Feuil1"), (std::vector<std::pair<int, int>>{{4, 1}, seconde}));
    EXPECT_EQ(Texte("Feuil1", 4, 1), "1");
    EXPECT_EQ(Texte("Feuil1", 13, 1), "10");
    EXPECT_EQ(Texte("Feuil1", seconde.first, seconde.second), "11");
  }
  connexion->FermerConnexion();
}

TEST_F(ExecutionMemoire, CrossTabWithAChartRunsToTheEndAndRecordsItsChart) {
  OuvrirSQLite(*this, dossier.Path() / "graphe.db",
               {"INSERT INTO PRODUCTS VALUES (1, 'Bois'), (2, 'Papier')",
                "INSERT INTO ORDER_LINES VALUES (1, 5, 2), (2, 1, 3), (2, 4, 3)"});
  report->SetEtatType(etTableau);
  Champ(biCategorie, fLigne);
  Champ(biQuantite, fIndicateur);
  report->SetTotalLigne(aSomme, true);
  report->IsExecuterAvecGraphe = true;
  report->TypeGraphiqueStocke = gCourbe;
  tableur->SelectionnerCellule("B2");
  Executer(*report, *tableur, nullptr, false, false);
  const auto ancres = Ancres("Feuil1");
  ASSERT_EQ(ancres.size(), 1u);
  const auto [ligne, colonne] = ancres.front();
  const ListeDelimitee definition = LireListeDefinition(Definition("Feuil1", ligne, colonne));
  // The chart stands on the table block the run wrote, under the first free name, and the
  // definition keeps that name for the next run.
  const TRectangleCellules bloc =
      ZonesTableau(definition, ligne, colonne, false, AdresseCellule(ligne, colonne)).front();
  ASSERT_EQ(Feuille("Feuil1").Charts().size(), 1u);
  const ChartRecord& graphe = Feuille("Feuil1").Charts().front();
  EXPECT_EQ(graphe.Name, "zrGraphe");
  EXPECT_EQ(graphe.Source, bloc);
  EXPECT_EQ(graphe.Type, gCourbe);
  EXPECT_EQ(definition.Valeur("NomGraphe"), "zrGraphe");
  EXPECT_EQ(Texte("Feuil1", bloc.LigneHaut, bloc.ColonneGauche), "Bois");
  EXPECT_EQ(Texte("Feuil1", bloc.LigneBas, bloc.ColonneDroite), "5");

  // A refresh finds the chart again by its name: still one chart, now of the report's new type.
  report->TypeGraphiqueStocke = gBarre;
  auto ancre = tableur->GetFeuilleEC()->GetRange(AdresseCellule(ligne, colonne));
  Executer(*report, *tableur, ancre.get(), true, false);
  ASSERT_EQ(Feuille("Feuil1").Charts().size(), 1u);
  EXPECT_EQ(Feuille("Feuil1").Charts().front().Name, "zrGraphe");
  EXPECT_EQ(Feuille("Feuil1").Charts().front().Type, gBarre);
  EXPECT_EQ(LireListeDefinition(Definition("Feuil1", ligne, colonne)).Valeur("NomGraphe"), "zrGraphe");

  // A second report on the same sheet takes the next free name.
  tableur->SelectionnerCellule("H2");
  Executer(*report, *tableur, nullptr, false, false);
  ASSERT_EQ(Feuille("Feuil1").Charts().size(), 2u);
  EXPECT_EQ(Feuille("Feuil1").Charts().back().Name, "zrGraphe_2");
  connexion->FermerConnexion();
}

TEST_F(ExecutionMemoire, BreakTablesGetAChartEachAndARefreshMakesThemAgain) {
  OuvrirSQLite(*this, dossier.Path() / "graphes.db",
               {"INSERT INTO PRODUCTS VALUES (1, 'Bois'), (2, 'Papier')",
                "INSERT INTO ORDER_LINES VALUES (1, 5, 2), (2, 1, 3), (2, 4, 3)"});
  report->SetEtatType(etTableau);
  Champ(biCategorie, fLigne);
  Champ(biQuantite, fIndicateur);
  Champ(biCategorie, fRupture)->TypeRupture = rLigne;
  report->IsExecuterAvecGraphe = true;
  tableur->SelectionnerCellule("A1");
  Executer(*report, *tableur, nullptr, false, false);
  auto noms = [&] {
    std::vector<std::string> liste;
    for (const ChartRecord& graphe : Feuille("Feuil1").Charts()) liste.push_back(graphe.Name);
    return liste;
  };
  const auto ancres = Ancres("Feuil1");
  ASSERT_EQ(ancres.size(), 2u);
  EXPECT_EQ(noms(), (std::vector<std::string>{"zrGraphe", "zrGraphe_2"}));
  // Each table's definition names its own chart.
  EXPECT_EQ(LireListeDefinition(Definition("Feuil1", ancres[0].first, ancres[0].second)).Valeur("NomGraphe"),
            "zrGraphe");
  EXPECT_EQ(LireListeDefinition(Definition("Feuil1", ancres[1].first, ancres[1].second)).Valeur("NomGraphe"),
            "zrGraphe_2");

  // A refresh clears the old charts with their tables and makes one per table again.
  auto ancre = tableur->GetFeuilleEC()->GetRange(AdresseCellule(ancres[0].first, ancres[0].second));
  Executer(*report, *tableur, ancre.get(), true, false);
  EXPECT_EQ(noms().size(), 2u);
  connexion->FermerConnexion();
}

TEST_F(ExecutionMemoire, TotalLabelsOfAReportWithoutProjectComeFromTheMessageTable) {
  OuvrirSQLite(*this, dossier.Path() / "totaux.db",
               {"INSERT INTO PRODUCTS VALUES (1, 'Bois'), (2, 'Papier')",
                "INSERT INTO ORDER_LINES VALUES (1, 5, 2), (2, 1, 3), (2, 4, 3)"});
  report->SetEtatType(etTableau);
  Champ(biCategorie, fLigne);
  Champ(biQuantite, fIndicateur);
  // Total lines under the rows.
  report->SetTotalColonne(aSomme, true);
  report->SetTotalColonne(aMaximum, true);
  tableur->SelectionnerCellule("A1");
  Executer(*report, *tableur, nullptr, false, false);
  connexion->FermerConnexion();
  // The label column, top to bottom: the two members, then one line per total kind.
  std::vector<std::string> libelles;
  std::string vus;
  for (int ligne = 1; ligne <= 6; ++ligne) {
    for (int colonne = 1; colonne <= 4; ++colonne) {
      libelles.push_back(Texte("Feuil1", ligne, colonne));
      vus += libelles.back() + "|";
    }
    vus += "\n";
  }
  EXPECT_NE(std::find(libelles.begin(), libelles.end(), Msg(strrs_Somme)), libelles.end()) << vus;
  EXPECT_NE(std::find(libelles.begin(), libelles.end(), Msg(strrs_Maximum)), libelles.end()) << vus;
  EXPECT_FALSE(Msg(strrs_Somme).empty());
}

}  // namespace
}  // namespace vantelo::testing
