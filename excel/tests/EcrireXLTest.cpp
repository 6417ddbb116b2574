// A report result written, erased and given its drop-downs in an office workbook: the overwrite
// question and unattended runs, texts that stay texts, column-wise writing and the cell-by-cell
// fall-back, the definition past the comment limit, a table past the sheet, rows deleted or
// inserted to the new size (with the question for what lies beside), drop-downs as validation
// lists of a hidden list sheet, and erasing values-only reports, drop-down blocks and break
// tables, read back from the saved .xlsx and from the workbook the office opens again.

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <pugixml.hpp>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/ValidationType.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSheetCondition.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XMergeable.hpp>

#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "connectivity/tests/support/TestProjet.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "core/tests/support/TestSupport.h"
#include "excel/Office.h"
#include "excel/OfficeOutils.h"
#include "excel/TableurXL.h"
#include "excel/tests/OfficeTest.h"
#include "project/DossierDiffuse.h"
#include "report/definition/ReportCommentaire.h"
#include "report/definition/tests/support/ReportFixture.h"
#include "report/engine/ReportExecution.h"
#include "report/engine/TableurReport.h"

namespace vantelo::testing {
namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

// Writes report results into an open workbook, erases them again and compares cells, comments and
// saved XML. Some tests fill a TzrTableauSimple by hand and give it to Ecrire; others let Executer
// run the report on a database. They share report, tableur and FFichier: Connecter drops the
// former driver and opens a new or a given workbook, and the cell helpers find the document by
// FFichier. To see what the file itself holds, a test saves, disconnects, closes the documents and
// connects again, in that order.
class EcrireXLTest : public ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    // Has to precede Connecter, which asks CreerTableur for a driver and expects the office one.
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    // The base fixture's report is released before the pointer is replaced by a report with the
    // name and model used here.
    report->Liberer();
    report = new TzrReport(&projet);
    report->SetNom("Rapport");
    report->SetzrModele(modele);
    TzrReport::ClassSetIsSauvegarde(true);
    TzrReport::ClassSetIsAnnuled(false);
    dossierDiffuse = std::make_unique<TzrDossierDiffuse>(nullptr, "Commercial");
    dossierDiffuse->zrModeleList().Add(modele);
    report->zrDossierDiffuse = dossierDiffuse.get();
    // Comes last because the driver is created for the finished report.
    Connecter();
  }
  void TearDown() override {
    Deconnecter();
    FermerTousLesDocuments();
    // Only a test that called OuvrirDemonstration has this connection to close, and it must happen
    // before the base fixture is torn down.
    if (demonstration) connexion->FermerConnexion();
    // These flags belong to the class and outlive the fixture, so they return to the values SetUp
    // starts from.
    TzrReport::ClassSetIsSauvegarde(true);
    TzrReport::ClassSetIsAnnuled(false);
    ReportFixture::TearDown();
  }
  // Without a path a new workbook with the single sheet Feuil1 is created; with one, that file is
  // opened again. Either way the former driver is gone first.
  void Connecter(const std::string& aFichier = {}) {
    Deconnecter();
    FFichier = aFichier.empty() ? CreerClasseurXlsx({"Feuil1"}) : aFichier;
    tableur = CreerTableur(report);
    tableur->SeConnecter(false, false, FFichier, 0);
  }
  // May be called repeatedly: without a driver it does nothing, and a failing disconnect still
  // lets the driver go. Tests that need the file read afresh also call FermerTousLesDocuments.
  void Deconnecter() {
    if (!tableur) return;
    try {
      tableur->SeDeconnecter();
    } catch (const std::exception&) {}
    tableur.reset();
  }
  // The cast to a reference throws std::bad_cast if CreerTableur made another kind of driver.
  TzrTableurXL& XL() { return dynamic_cast<TzrTableurXL&>(*tableur); }
  Reference<css::table::XCell> Cellule(int aLigne, int aColonne, const std::string& aFeuille = "Feuil1") {
    // Rows and columns count from 1 in these tests, but from 0 and column first in the office: C11
    // is (11, 3) here and (2, 10) there.
    return FeuilleDe(FFichier, aFeuille)->getCellByPosition(aColonne - 1, aLigne - 1);
  }
  // The cell as the office shows it: its text, or its number in the shortest form.
  std::string Texte(int aLigne, int aColonne, const std::string& aFeuille = "Feuil1") {
    auto cellule = Cellule(aLigne, aColonne, aFeuille);
    if (cellule->getType() == css::table::CellContentType_VALUE) {
      char tampon[32];
      // to_chars gives the shortest digits that read back as the same number, with a point
      // whatever the machine's settings: 40.0 becomes "40". 32 characters are more than a double
      // needs in that form.
      auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof(tampon), cellule->getValue());
      return std::string(tampon, fin);
    }
    // Text and formula cells come here, so a formula gives its displayed result.
    Reference<css::text::XTextRange> texte(cellule, UNO_QUERY_THROW);
    return DepuisOffice(texte->getString());
  }
  void Saisir(int aLigne, int aColonne, const std::string& aTexte) {
    Reference<css::text::XTextRange> texte(Cellule(aLigne, aColonne), UNO_QUERY_THROW);
    texte->setString(VersOffice(aTexte));
  }
  std::string Commentaire(int aLigne, int aColonne) { return LireCommentaire(FeuilleDe(FFichier, "Feuil1"), aLigne, aColonne); }
  // A hand-made listing: H × W texts "vrc" below one label row.
  std::unique_ptr<TzrTableauSimple> Table(int aHauteur, int aLargeur) {
    auto table = std::make_unique<TzrTableauSimple>(report, aHauteur, aLargeur, 0, ptAucune, ptAucune, 0, 1, false);
    for (int r = 0; r < aHauteur; ++r) {
      for (int c = 0; c < aLargeur; ++c) {
        // The digits are row and column counted from 0: the last cell of a table of 20 by 4 reads
        // "v193".
        table->Alimenter(r, c, "v" + std::to_string(r) + std::to_string(c), rnpLigne1Listing, nullptr, nullptr,
                         alColonne, false);
      }
    }
    return table;
  }
  // Quantities are summed and left unsorted; other fields are sorted upwards without an aggregate.
  TzrChampReport* Champ(TzrChampBI* aChampBI, TFonctionType aFonction) {
    TzrChampReport* champ = Placer(aChampBI, aFonction);
    champ->SetTri(aChampBI == biQuantite ? tAucun : tCroissant);
    champ->SetAgregation(aChampBI == biQuantite ? aSomme : aAucune);
    return champ;
  }
  // Builds the kind of filter that gets a drop-down: equality with a value chosen from a list.
  // Both the default and the current choice start as "<all>".
  TzrFiltreReport* ListeDeroulante(const std::string& aLibelle, TzrChamp* aChamp) {
    auto* filtre = new TzrFiltreReport(report);
    filtre->SetzrChamp(aChamp);
    filtre->SetOperateur(opEgal);
    filtre->SetChoix(cListe);
    filtre->IsNouvelle = true;
    filtre->SetNom(aLibelle);
    filtre->Valeur1ParDefaut = std::string(kValueAll);
    filtre->Valeur1().Add(std::string(kValueAll));
    report->GetzrFiltreWhere()->AjouterEnfant(filtre);
    return filtre;
  }
  void OuvrirDemonstration() {
    OuvrirBaseDemonstration(*connexion, dossier.Path());
    // Set only after the opening succeeded, so TearDown does not close a connection that was not
    // opened.
    demonstration = true;
  }
  // The validation list of a cell: its source formula, empty when the cell has no list.
  std::string SourceListe(int aLigne, int aColonne) {
    Reference<css::beans::XPropertySet> cellule(Cellule(aLigne, aColonne), UNO_QUERY_THROW);
    // One validation object answers both questions: its properties give the type, its condition
    // interface the formula.
    Reference<css::beans::XPropertySet> validation(cellule->getPropertyValue("Validation"), UNO_QUERY_THROW);
    css::sheet::ValidationType type = css::sheet::ValidationType_ANY;
    validation->getPropertyValue("Type") >>= type;
    if (type != css::sheet::ValidationType_LIST) return std::string();
    Reference<css::sheet::XSheetCondition> condition(validation, UNO_QUERY_THROW);
    return DepuisOffice(condition->getFormula1());
  }
  // The texts of a column of the list sheet from row 2 down to its first empty cell.
  std::vector<std::string> ColonneListes(int aColonne) {
    // Reads rows 2 to 50001 in one call; asking cell by cell would mean a call to the office for
    // each of up to 32,767 items.
    Reference<css::sheet::XCellRangeData> colonne(
        FeuilleDe(FFichier, kFeuilleListesDeroulantes)->getCellRangeByPosition(aColonne - 1, 1, aColonne - 1, 50000),
        UNO_QUERY_THROW);
    std::vector<std::string> items;
    for (const auto& ligne : colonne->getDataArray()) {
      rtl::OUString texte;
      // A cell holding a number leaves the string empty and so ends the list like an empty cell.
      ligne[0] >>= texte;
      if (texte.isEmpty()) break;
      items.push_back(DepuisOffice(texte));
    }
    return items;
  }

  TempDir dossier;
  std::unique_ptr<TzrDossierDiffuse> dossierDiffuse;
  bool demonstration = false;
  ScopedScriptedUI ui;
  // The product counts as interactive unless a test puts a ScopedProduit of its own over this one
  // for a while.
  ScopedProduit produit{pBuilder};
  std::string FFichier;
  std::unique_ptr<TzrTableur> tableur;
};

TEST_F(EcrireXLTest, ForeignDataAreAskedForExceptInUnattendedRuns) {
  report->SetEtatType(etListing);
  struct Cas {
    bool isEtranger;
    TProduitType produit;
    TModalResult reponse;
    bool resultat;
    std::size_t questions;
  };
  // Only a foreign value in an interactive run raises the question. The unattended product
  // overwrites without asking, even with "no" prepared as the answer.
  const Cas cas[] = {
      {false, pBuilder, mrNo, true, 0},
      {true, pBuilder, mrYes, true, 1},
      {true, pBuilder, mrNo, false, 1},
      {true, pMessengerRun, mrNo, true, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.isEtranger << " " << c.produit << " " << c.reponse);
    Connecter();
    // D20 is the last cell of the table to come, so the foreign value lies inside A1:D20.
    if (c.isEtranger) Saisir(20, 4, "à moi");
    ScopedProduit produitCas(c.produit);
    ui->dialogues.clear();
    ui->reponses = {MessageAnswer{c.reponse, false}};
    auto table = Table(20, 4);
    EXPECT_EQ(tableur->Ecrire(report, *table, 1, 1, nullptr, true, true, true), c.resultat);
    ASSERT_EQ(ui->dialogues.size(), c.questions);
    if (c.questions == 1) {
      EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_AllezEcraserDonneVVContinuez, "Feuil1", "A1:D20"));
    }
    // The definition sits on the first value cell, one row under the labels, thus A2. After a
    // refusal neither the comment nor a single value may have been written.
    EXPECT_EQ(IsCommentaireReport(DecompresserCommentaireReport(Commentaire(2, 1))), c.resultat);
    EXPECT_EQ(Texte(20, 4), c.resultat ? "v193" : "à moi");
  }
}

TEST_F(EcrireXLTest, TextsTheEngineMarkedReachTheOfficeAsTexts) {
  report->SetEtatType(etListing);
  auto table = std::make_unique<TzrTableauSimple>(report, 2, 3, 0, ptAucune, ptAucune, 0, 1, false);
  // A text field's values as the engine hands them on for the spreadsheet program: a leading "'"
  // in front of a "'" or a "=", so that nothing becomes a formula.
  TzrChampReport* texte = Champ(biCategorie, fListing);
  const std::vector<std::string> valeurs = {"=1+1", "'quoted", "12,5"};
  for (int c = 0; c < 3; ++c) {
    table->Alimenter(0, c, "Titre", rnpLibelleListing, nullptr, texte, alColonne, false);
    table->Alimenter(1, c, valeurs[static_cast<std::size_t>(c)], rnpLigne1Listing, nullptr, texte, alColonne, false);
  }
  ASSERT_TRUE(tableur->Ecrire(report, *table, 1, 1, nullptr, true, true, true));
  // Taken as a formula, the cell would have the type FORMULA and show 2.
  EXPECT_EQ(Cellule(2, 1)->getType(), css::table::CellContentType_TEXT);
  EXPECT_EQ(Texte(2, 1), "=1+1");
  EXPECT_EQ(Texte(2, 2), "'quoted");
  // The comma must not turn the text field's value into a number either.
  EXPECT_EQ(Texte(2, 3), "12,5");
}

TEST_F(EcrireXLTest, AColumnWiseListingTellsItsProgressColumnByColumnThenTheEnd) {
  report->SetEtatType(etListing);
  report->IsEcrireTableauParColonne = true;
  auto table = std::make_unique<TzrTableauSimple>(report, 3, 4, 0, ptAucune, ptAucune, 0, 1, true);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) {
      table->Alimenter(r, c, "v" + std::to_string(r) + std::to_string(c), rnpLigne1Listing, nullptr, nullptr,
                       alColonne, false);
    }
  }
  std::vector<std::string> textes;
  // Collects the progress texts through a hook of the report class, which would stay in place
  // after this test.
  TzrReport::ClassSetQuandExecuter([&](TzrReport*, const std::string& aTexte) { textes.push_back(aTexte); });
  // The result is kept and checked only after the hook is removed: a failing ASSERT at this point
  // would leave the test with a hook that refers to the dead local list.
  const bool isEcrit = tableur->Ecrire(report, *table, 2, 2, nullptr, true, true, true);
  TzrReport::ClassSetQuandExecuter(nullptr);
  ASSERT_TRUE(isEcrit);
  std::vector<std::string> attendus;
  for (int c = 1; c <= 4; ++c) {
    // Four columns give "1 / 4" to "4 / 4": the count goes by columns, though the table has three
    // rows.
    attendus.push_back(Msg(strrs_EcritureDansXL) + " - " + Msg(strrs_Colonne) + " : " + std::to_string(c) + " / 4");
  }
  attendus.push_back(Msg(strrs_EcritureColonneTerminee));
  EXPECT_EQ(textes, attendus);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Texte(r + 2, c + 2), "v" + std::to_string(r) + std::to_string(c));
  }
}

TEST_F(EcrireXLTest, TheCellByCellFallBackReadsNumbersWithTheHostsSeparatorAndKeepsTotalLabels) {
  FormatSettings virgule = *FormatMachine();
  virgule.DecimalSeparator = ",";
  virgule.ThousandSeparator = " ";
  // The setter returns the former settings, which restaurer puts back however the test ends.
  const auto ancien = SetFormatMachine(virgule);
  struct Restaurer {
    std::shared_ptr<const FormatSettings> Ancien;
    ~Restaurer() { SetFormatMachine(*Ancien); }
  } restaurer{ancien};
  report->SetEtatType(etListing);
  TzrChampReport* quantite = Champ(biQuantite, fListing);
  auto table = std::make_unique<TzrTableauSimple>(report, 2, 1, 0, ptAucune, ptAucune, 0, 0, false);
  table->Alimenter(0, 0, "12,5", rnpLigne1Listing, nullptr, quantite, alColonne, false);
  // The label sits in a quantity column, so the conversion to a number has to leave it alone.
  table->Alimenter(1, 0, "Total", rnpLigneTotal, nullptr, quantite, alColonne, false);
  // Without its block of values the table is written cell by cell.
  table->LibererTableauVariant();
  ASSERT_TRUE(tableur->Ecrire(report, *table, 2, 2, nullptr, true, true, true));
  // Saved and reopened, so the cell types below are those the file holds.
  tableur->Sauver();
  const std::string fichier = FFichier;
  Deconnecter();
  FermerTousLesDocuments();
  Connecter(fichier);
  ASSERT_EQ(Cellule(2, 2)->getType(), css::table::CellContentType_VALUE);
  // "12,5" is 12.5 only with the comma as decimal separator; the machine's settings decide, not
  // the office's.
  EXPECT_DOUBLE_EQ(Cellule(2, 2)->getValue(), 12.5);
  EXPECT_EQ(Cellule(3, 2)->getType(), css::table::CellContentType_TEXT);
  EXPECT_EQ(Texte(3, 2), "Total");
}

TEST_F(EcrireXLTest, ADefinitionPastTheCommentLimitGoesInCompressedOrNotAtAll) {
  report->SetEtatType(etListing);
  // A long title that compresses well: stored whole, compressed, without any message.
  report->zrTitreList().GetByIdLangue("Aucune")->Titre = std::string(40000, 'x');
  auto table = Table(2, 2);
  ASSERT_TRUE(tableur->Ecrire(report, *table, 1, 1, nullptr, true, true, true));
  const std::string stocke = Commentaire(2, 1);
  ASSERT_FALSE(stocke.empty());
  EXPECT_EQ(stocke.front(), 'c');
  EXPECT_NE(DecompresserCommentaireReport(stocke).find(std::string(40000, 'x')), std::string::npos);
  EXPECT_TRUE(ui->dialogues.empty());

  // A title that no form makes fit: the values are written, no definition, the size message.
  std::string bruit;
  // A fixed seed gives the same text on each run.
  unsigned graine = 12345;
  // Evenly mixed letters carry about 4.7 bits each, so 120,000 of them need some 70,000 bytes even
  // when compressed well, more than double the limit.
  for (int i = 0; i < 120000; ++i) {
    graine = graine * 1103515245u + 12345u;
    // Takes the upper bits, since the low bits of such a generator repeat after a short cycle.
    bruit += static_cast<char>('a' + (graine >> 16) % 26);
  }
  report->zrTitreList().GetByIdLangue("Aucune")->Titre = bruit;
  // A new workbook, so that the first definition cannot be mistaken for one stored now.
  Connecter();
  ASSERT_TRUE(tableur->Ecrire(report, *table, 1, 1, nullptr, true, true, true));
  EXPECT_EQ(Commentaire(2, 1), "");
  EXPECT_EQ(Texte(2, 2), "v11");
  ASSERT_FALSE(ui->dialogues.empty());
  // Only the beginning is compared; the message may go on after the fixed text.
  EXPECT_EQ(ui->dialogues.back().message.rfind(Msg(strrs_TailleCommentaireTropGrande), 0), 0u);
}

TEST_F(EcrireXLTest, ADefinitionOf32766CharactersGoesInPlainAndOneOf32767Compressed) {
  report->SetEtatType(etListing);
  auto table = Table(2, 2);
  // A title that compresses as little as letters do.
  const auto bruit = [](std::size_t aLongueur) {
    std::string texte;
    unsigned graine = 4321;
    for (std::size_t i = 0; i < aLongueur; ++i) {
      graine = graine * 1103515245u + 12345u;
      texte += static_cast<char>('a' + (graine >> 16) % 26);
    }
    return texte;
  };
  // Titles of three other languages, which the definition holds once each, on lines of their own
  // (the office driver compresses a definition with a line it would cut), made of noise.
  std::vector<TzrTitre*> titres;
  for (const char* langue : {"Anglais", "Allemand", "Espagnol"}) {
    titres.push_back(report->zrTitreList().AddTitre(report, langue, ""));
  }
  const auto intituler = [&](std::size_t aLongueur) {
    const std::string texte = bruit(aLongueur);
    // Rounded up, so three parts always cover the text: 100 characters give 34, 34 and 32.
    const std::size_t part = (aLongueur + 2) / 3;
    // min keeps the start inside the text. With one character the third part would start at 2,
    // where substr throws; it starts at 1 and is empty.
    for (std::size_t i = 0; i < 3; ++i) titres[i]->Titre = texte.substr(std::min(aLongueur, i * part), part);
  };
  // What the definition holds besides, measured with short titles.
  const auto longueur = [&](std::size_t aTitre) {
    // Each measurement takes a new workbook, so the definition read is the one just written.
    Connecter();
    intituler(aTitre);
    EXPECT_TRUE(tableur->Ecrire(report, *table, 1, 1, nullptr, true, true, true));
    const std::string stocke = Commentaire(2, 1);
    // The size only tells something about the definition while it is stored plain.
    EXPECT_FALSE(stocke.empty() || stocke.front() == 'c');
    return stocke.size();
  };
  // What remains after taking off the 100 title characters is the fixed part of the definition.
  const std::size_t autour = longueur(100) - 100;
  // Confirms that one more title character makes the definition exactly one longer; the
  // subtraction below rests on this.
  ASSERT_EQ(longueur(101), autour + 101);
  struct Cas {
    std::size_t longueur;
    bool isCompresse;
  };
  // The two lengths either side of the border: 32,766 still fits as it is, 32,767 has to be
  // compressed.
  for (const Cas& c : {Cas{kLongueurMaxCommentaire - 1, false}, Cas{kLongueurMaxCommentaire, true}}) {
    SCOPED_TRACE(c.longueur);
    Connecter();
    ui->dialogues.clear();
    // The title gets what the fixed part leaves, so the whole definition has exactly the wanted
    // length.
    intituler(c.longueur - autour);
    ASSERT_TRUE(tableur->Ecrire(report, *table, 1, 1, nullptr, true, true, true));
    const std::string stocke = Commentaire(2, 1);
    ASSERT_FALSE(stocke.empty());
    EXPECT_EQ(stocke.front() == 'c', c.isCompresse);
    const std::string definition = DecompresserCommentaireReport(stocke);
    EXPECT_EQ(definition.size(), c.longueur);
    // The third title is the last piece of the noise; finding it whole shows that its end was not
    // cut off.
    EXPECT_NE(definition.find(titres[2]->Titre), std::string::npos);
    EXPECT_LT(stocke.size(), kLongueurMaxCommentaire);
    // The whole definition went in: nothing to say.
    EXPECT_TRUE(ui->dialogues.empty());
  }
}

TEST_F(EcrireXLTest, ATablePastTheSheetStoresAOneCellDefinitionThenFails) {
  report->SetEtatType(etListing);
  auto table = Table(3, 2);
  try {
    // Three rows from the last but one would need one row more than the sheet has.
    tableur->Ecrire(report, *table, kNombreLignesFeuille - 1, 2, nullptr, true, true, true);
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(e.Message(), Msg(strrs_ErrReportHorsLimite));
  }
  // The definition is stored before the error is thrown, on the start cell itself and not one row
  // lower.
  const ListeDelimitee definition =
      LireListeDefinition(LireCommentaire(FeuilleDe(FFichier, "Feuil1"), kNombreLignesFeuille - 1, 2));
  EXPECT_EQ(definition.Valeur("Hauteur"), "1");
  EXPECT_EQ(definition.Valeur("Largeur"), "1");
}

TEST_F(EcrireXLTest, RowsFollowTheNewSizeAndWhatLiesBesideIsAskedFor) {
  report->SetEtatType(etListing);
  struct Cas {
    int nbreLigne;
    // The table fills rows 3 to 16. Going to 10 rows removes four and lifts the cell below from 17
    // to 13; going to 20 inserts six and pushes it to 23; with 14 it stays.
    bool isVoisin;
    TProduitType produit;
    TModalResult reponse;
    bool isEfface;
    std::size_t questions;
    int ligneDessous;  // where the cell below the report ends up
  };
  // A table of 14 rows at B3 (anchor B4); "en dessous" at B17, a neighbour at F6 on a row that
  // goes when the report shrinks to 10 rows.
  const Cas cas[] = {
      {10, false, pBuilder, mrNo, true, 0, 13},   {20, false, pBuilder, mrNo, true, 0, 23},
      {10, true, pBuilder, mrYes, true, 1, 13},   {10, true, pBuilder, mrNo, false, 1, 17},
      {10, true, pMessengerRun, mrNo, true, 0, 13}, {14, true, pBuilder, mrNo, true, 0, 17},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.nbreLigne << " " << c.isVoisin << " " << c.reponse);
    Connecter();
    Saisir(17, 2, "en dessous");
    // F6 is beside the table, outside its columns B to D, but on one of the rows that are deleted
    // whole.
    if (c.isVoisin) Saisir(6, 6, "voisin");
    auto table = Table(14, 3);
    ASSERT_TRUE(tableur->Ecrire(report, *table, 3, 2, nullptr, true, true, true));
    ScopedProduit produitCas(c.produit);
    ui->dialogues.clear();
    ui->reponses = {MessageAnswer{c.reponse, false}};
    // A cell in the middle of the table; the report is found from there, not only from its anchor.
    auto cellule = tableur->GetFeuilleEC()->GetRange("C9");
    auto resultat =
        tableur->Effacer(cellule.get(), false, false, false, false, true, false, nullptr, nullptr, true, false, c.nbreLigne, 3);
    ASSERT_EQ(ui->dialogues.size(), c.questions);
    if (c.questions == 1) {
      // The question names what would be lost: the four rows that go, from the column right of the
      // table to the last one of the sheet.
      EXPECT_EQ(ui->dialogues[0].message, Msg(strrs_AllezEcraserDonneVVContinuez, "Feuil1", "E4:XFD7"));
    }
    // A refusal gives null and leaves the table and its surroundings as they were.
    EXPECT_EQ(resultat != nullptr, c.isEfface);
    if (resultat) {
      // The top left corner of the report, label row included, where the next result can start.
      EXPECT_EQ(resultat->AdresseString(true), "Feuil1.B3");
    }
    EXPECT_EQ(Texte(c.ligneDessous, 2), "en dessous");
    if (c.isVoisin) {
      // The neighbour is lost only if rows really go; with the unchanged height of 14 it stays,
      // and no question is asked.
      EXPECT_EQ(Texte(6, 6), c.isEfface && c.nbreLigne == 10 ? "" : "voisin");
    }
  }
}

TEST_F(EcrireXLTest, DropDownsAreValidationListsOnAHiddenListSheetAndSurviveTheSavedFile) {
  OuvrirDemonstration();
  report->SetEtatType(etListing);
  Champ(biCategorie, fListing);
  report->NombreLignePourComboBox = 0;  // read as one row
  TzrFiltreReport* choix = ListeDeroulante("Catégorie", categorie);
  // Adds "<all>" as an item in front of the values.
  choix->IsAll = true;
  tableur->SelectionnerCellule("C10");
  Executer(*report, *tableur, nullptr, false, false);
  // Label at C10, the control's cell under it, the table from C13 (its anchor).
  EXPECT_EQ(Texte(10, 3), "Catégorie");
  // Made from the label: in capitals, with "_" in place of the accented letter.
  ASSERT_EQ(choix->Liste1, "CAT_GORIE");
  // Row 1 of the list sheet holds no item, so five items fill A2 to A6.
  EXPECT_EQ(SourceListe(11, 3), "$zrListes.$A$2:$A$6");
  // "<all>" first, then the categories of the data set; the wanted "<all>" is chosen.
  const std::vector<std::string> items = ColonneListes(1);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items.front(), "<all>");
  // Compared as a set, since the order of the categories is not checked here.
  EXPECT_EQ(std::set<std::string>(items.begin() + 1, items.end()),
            (std::set<std::string>{"Computing", "Food", "Furniture", "Stationery"}));
  EXPECT_EQ(Texte(11, 3), "<all>");
  StringList combos;
  tableur->GetComboExistanteList(combos);
  // The list shows each control's name with its cell, so the user can tell them apart.
  EXPECT_EQ(combos.Lignes(), (std::vector<std::string>{"CAT_GORIE (C11)"}));

  // The user picks Food: the refresh filters on it, the block stays in place.
  Saisir(11, 3, "Food");
  // A refresh is started from the report's anchor, whereas the first run took the selected cell.
  auto ancre = tableur->GetFeuilleEC()->GetRange("C13");
  Executer(*report, *tableur, ancre.get(), true, false);
  EXPECT_EQ(choix->Valeur1().Lignes(), (std::vector<std::string>{"Food"}));
  EXPECT_EQ(choix->Liste1, "CAT_GORIE");
  EXPECT_EQ(Texte(11, 3), "Food");
  // Three rows for Food and an empty one below: the list choice reached the query, and the former,
  // longer result is gone.
  for (int ligne = 14; ligne <= 16; ++ligne) EXPECT_EQ(Texte(ligne, 3), "Food");
  EXPECT_EQ(Texte(17, 3), "");
  // A typed value that is no item counts as nothing chosen: the default.
  Saisir(11, 3, "Nothing");
  tableur->RecupererValeurDropDown(report, true);
  EXPECT_EQ(choix->Valeur1().Lignes(), (std::vector<std::string>{"<all>"}));
  // Put back because the file saved next must hold a real choice to read again.
  Saisir(11, 3, "Food");

  // The saved file: the list sheet hidden, the control's name on its cell, the cell's list.
  tableur->Sauver();
  {
    LecteurXlsx fichier(FFichier);
    pugi::xml_document classeur;
    classeur.load_string(fichier.Partie("xl/workbook.xml").c_str());
    bool isCachee = false;
    for (auto feuille : classeur.child("workbook").child("sheets").children("sheet")) {
      if (std::string(feuille.attribute("name").value()) == kFeuilleListesDeroulantes) {
        // The list sheet is plainly "hidden", unlike a backup, which is saved as "veryHidden".
        isCachee = std::string(feuille.attribute("state").value()) == "hidden";
      }
    }
    EXPECT_TRUE(isCachee);
    bool isNomme = false;
    for (auto nom : classeur.child("workbook").child("definedNames").children("definedName")) {
      if (std::string(nom.attribute("name").value()) == "CAT_GORIE") {
        // The control's name refers to the cell under the label; after reopening, it links the
        // filter to its cell.
        isNomme = std::string(nom.text().get()).find("$C$11") != std::string::npos;
      }
    }
    EXPECT_TRUE(isNomme);
    pugi::xml_document feuille;
    feuille.load_string(fichier.PartieFeuille("Feuil1").c_str());
    auto validation = feuille.child("worksheet").child("dataValidations").child("dataValidation");
    EXPECT_EQ(std::string(validation.attribute("type").value()), "list");
    EXPECT_EQ(std::string(validation.attribute("sqref").value()), "C11");
    EXPECT_NE(std::string(validation.child("formula1").text().get()).find("zrListes"), std::string::npos);
  }
  // Opened again, the workbook reads its choice back; erasing removes the list and the name.
  Deconnecter();
  // Closing the documents makes sure the choice comes from the file and not from a workbook still
  // open.
  FermerTousLesDocuments();
  Connecter(FFichier);
  tableur->RecupererValeurDropDown(report, true);
  EXPECT_EQ(choix->Valeur1().Lignes(), (std::vector<std::string>{"Food"}));
  EXPECT_EQ(SourceListe(11, 3), "$zrListes.$A$2:$A$6");
  // C14 lies in the table, not in the drop-down block; erasing from there has to remove the block
  // as well.
  auto cellule = tableur->GetFeuilleEC()->GetRange("C14");
  StringList paires;
  tableur->Effacer(cellule.get(), false, false, false, false, true, false, nullptr,
                   [&](const std::string&, const std::string&, const std::string&, const StringList*,
                       std::unique_ptr<TzrSparkline>, std::unique_ptr<TzrSparkline>, const StringList& aListeCombo) {
                     // Copied inside the callback, the only place where the list is handed over.
                     paires = aListeCombo;
                   },
                   false, false, -1, -1);
  // The pairs reach the report before the erase, so that it keeps its control names.
  EXPECT_EQ(paires.Values("CAT_GORIE"), "CATEGORY");
  EXPECT_EQ(SourceListe(11, 3), "");
  EXPECT_EQ(Texte(10, 3), "");
  // The items go too, otherwise the hidden sheet would keep values without a control.
  EXPECT_TRUE(ColonneListes(1).empty());
  combos.Clear();
  tableur->GetComboExistanteList(combos);
  EXPECT_TRUE(combos.Lignes().empty());
}

TEST_F(EcrireXLTest, FortyThousandValuesFillTheFirst32766Items) {
  backends::ConnectionSpec spec;
  spec.engine = backends::Engine::SQLite;
  spec.database = (dossier.Path() / "valeurs.db").string();
  {
    std::unique_ptr<backends::Session> session = backends::OpenSession(spec);
    for (const std::string& sql :
         {std::string("CREATE TABLE PRODUCTS (PRODUCT_ID INTEGER, CATEGORY VARCHAR(40))"),
          std::string("CREATE TABLE ORDER_LINES (PRODUCT_ID INTEGER, QUANTITY DOUBLE PRECISION, UNIT_PRICE DOUBLE "
                      "PRECISION)"),
          std::string("INSERT INTO PRODUCTS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                      "40000) SELECT i, printf('C%05d', i) FROM n"),
          std::string("INSERT INTO ORDER_LINES SELECT PRODUCT_ID, 1, 1 FROM PRODUCTS")}) {
      session->Prepare(sql)->Execute();
    }
    if (session->InTransaction()) session->Commit();
  }
  Dialecte("SQLite", "");
  connexion->IsUniDAC = true;
  StringList parametres;
  parametres.SetValue("Database", spec.database);
  parametres.SetValue("FetchRows", "1000");
  connexion->SetParametreCommaText(parametres.CommaText());
  // The new parameters are in place before the connection is set up again, which is why this call
  // comes last.
  connexion->ReInitialiserConnection(false, true);

  report->SetEtatType(etListing);
  Champ(biQuantite, fListing);
  TzrFiltreReport* choix = ListeDeroulante("Produit", categorie);
  choix->IsAll = true;
  // The label goes to B2 and the list to the cell below, B3.
  ASSERT_TRUE(tableur->AfficherCombo(report, 2, 2, false));
  const std::vector<std::string> items = ColonneListes(1);
  // "<all>" comes on top of the 32,766 values and does not take the place of one.
  ASSERT_EQ(items.size(), 32767u);
  EXPECT_EQ(items[0], "<all>");
  EXPECT_EQ(items[1], "C00001");
  EXPECT_EQ(items.back(), "C32766");
  std::size_t limites = 0;
  for (const auto& d : ui->dialogues) limites += d.message.rfind(Msg(strrs_ErrMaxValeurListeXL), 0) == 0 ? 1 : 0;
  // The user is told once that the list was cut, not once for each value left out.
  EXPECT_EQ(limites, 1u);
  // 32,767 items from row 2 end in row 32768.
  EXPECT_EQ(SourceListe(3, 2), "$zrListes.$A$2:$A$32768");
}

}  // namespace
}  // namespace vantelo::testing

namespace vantelo::testing {
namespace {

TEST_F(EcrireXLTest, AListingIsFinishedWithLinksFilterTimeStampAndMention) {
  report->SetEtatType(etListing);
  report->IsLienACreer = true;
  report->IsFiltreAuto = true;
  report->SetIsHorodate(true);
  report->IsMentionnerChampSupplementaire = true;
  TzrChampReport* feuilles = Champ(biCategorie, fListing);
  Champ(biQuantite, fListing)->IsChecked = false;  // a field left out: the mention shows
  const std::string longue = "Une feuille au nom de quarante caractères";
  // One name for each rule: the header, a name with a space, one with a quote and one longer than
  // a sheet name may be.
  const std::vector<std::string> valeurs = {"Feuille", "Ventes 2024", "L'été", longue};
  auto table = std::make_unique<TzrTableauSimple>(report, 4, 1, 0, ptAucune, ptAucune, 0, 1, false);
  for (int r = 0; r < 4; ++r) {
    table->Alimenter(r, 0, valeurs[static_cast<std::size_t>(r)], r == 0 ? rnpLibelleListing : rnpLigne1Listing,
                     nullptr, feuilles, alColonne, false);
  }
  ASSERT_TRUE(tableur->Ecrire(report, *table, 2, 2, nullptr, true, true, true));
  // The time stamp below the first column, the mention one row lower; the definition counts both.
  EXPECT_NE(Texte(6, 2), "");
  EXPECT_EQ(Texte(7, 2), "\u25CA");
  // Four table rows, the time stamp and the mention make 6. Erasing goes by this height, so the
  // two extra rows leave with the listing.
  EXPECT_EQ(LireListeDefinition(Commentaire(3, 2)).Valeur("Hauteur"), "6");
  EXPECT_EQ(Texte(4, 2), "L'été");
  tableur->Sauver();
  LecteurXlsx fichier(FFichier);
  pugi::xml_document feuille;
  feuille.load_string(fichier.PartieFeuille("Feuil1").c_str());
  auto racine = feuille.child("worksheet");
  std::map<std::string, std::string> liens;
  for (auto lien : racine.child("hyperlinks").children("hyperlink")) {
    // The link's target inside the workbook, as a reference to a sheet's A1.
    liens[lien.attribute("ref").value()] = lien.attribute("location").value();
  }
  // The header row gets none; a "'" in the name is doubled; a name is cut to 31 characters.
  EXPECT_EQ(liens, (std::map<std::string, std::string>{{"B3", "'Ventes 2024'!A1"},
                                                       {"B4", "'L''été'!A1"},
                                                       {"B5", "'" + Utf8Left(longue, 31) + "'!A1"}}));
  // Header and three values; the time stamp in row 6 is outside, as a filter would otherwise treat
  // it as data.
  EXPECT_EQ(std::string(racine.child("autoFilter").attribute("ref").value()), "B2:B5");
  // Erased, the listing takes its filter buttons, links, time stamp and mention with it.
  auto cellule = tableur->GetFeuilleEC()->GetRange("B3");
  tableur->Effacer(cellule.get(), false, false, false, false, true, false, nullptr, nullptr, false, false, -1, -1);
  // Rows 2 to 5 are the table, 6 the time stamp and 7 the mention.
  for (int ligne = 2; ligne <= 7; ++ligne) EXPECT_EQ(Texte(ligne, 2), "") << ligne;
  tableur->Sauver();
  // A reader of its own for the second save; the one above belongs to the state before the erase.
  LecteurXlsx efface(FFichier);
  pugi::xml_document apres;
  apres.load_string(efface.PartieFeuille("Feuil1").c_str());
  EXPECT_FALSE(apres.child("worksheet").child("autoFilter"));
  EXPECT_FALSE(apres.child("worksheet").child("hyperlinks"));
}

}  // namespace
}  // namespace vantelo::testing

namespace vantelo::testing {
namespace {

TEST_F(EcrireXLTest, ATableCostsOneValueCallAndFormatCallsThatDoNotGrowWithItsSize) {
  report->SetEtatType(etListing);
  TzrChampReport* texte = Champ(biCategorie, fListing);
  TzrChampReport* nombre = Champ(biQuantite, fListing);
  // Active formats are needed for there to be format calls to count.
  texte->zrFormatCellule().IsActif = true;
  nombre->zrFormatCellule().IsActif = true;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> appels;
  // The same table once with 10 and once with 2,000 data rows; only the growth between the two
  // matters.
  for (const int lignes : {10, 2000}) {
    auto table = std::make_unique<TzrTableauSimple>(report, lignes + 1, 2, 0, ptAucune, ptAucune, 0, 1, false);
    for (int r = 0; r <= lignes; ++r) {
      const TDispositionCelluleType nature = r == 0 ? rnpLibelleListing : rnpLigne1Listing;
      table->Alimenter(r, 0, r == 0 ? "Catégorie" : "c" + std::to_string(r), nature, nullptr, texte, alColonne, false);
      table->Alimenter(r, 1, r == 0 ? "Quantité" : std::to_string(r), nature, nullptr, nombre, alColonne, false);
    }
    Connecter();
    // Reset after connecting, so that the counters hold the calls of Ecrire alone. They are read
    // right after it, before the cells are looked at.
    RemettreCompteursXL();
    ASSERT_TRUE(tableur->Ecrire(report, *table, 2, 2, nullptr, true, true, true));
    appels.emplace_back(CompteurAppelsXL(RangeCall::WriteValues), CompteurAppelsXL(RangeCall::AffecterFormatALaRange));
    // The header is in row 2, so the last of n data rows is in row n + 2.
    EXPECT_EQ(Texte(2 + lignes, 2), "c" + std::to_string(lignes));
    EXPECT_EQ(Texte(2 + lignes, 3), std::to_string(lignes));
  }
  EXPECT_EQ(appels[0].first, 1u);
  EXPECT_EQ(appels[1].first, 1u);
  // Guards the comparison below, which two zeros would satisfy as well.
  EXPECT_GT(appels[0].second, 0u);
  EXPECT_EQ(appels[1].second, appels[0].second);
}

TEST_F(EcrireXLTest, AFieldTheSpreadsheetComputesGetsItsFormulaOnItsDataCells) {
  report->SetEtatType(etListing);
  report->IsAfficheLibelleListing = true;
  TzrChampReport* quantite = Champ(biQuantite, fListing);
  // The engine leaves the computing to the spreadsheet, so the field reference has to become a
  // cell address on each row.
  TzrChampReport* double_ = Formule("Double", "[QUANTITY] * 2", fListing, cTableur);
  auto table = std::make_unique<TzrTableauSimple>(report, 4, 2, 0, ptAucune, ptAucune, 0, 1, false);
  for (int r = 0; r < 4; ++r) {
    const TDispositionCelluleType nature = r == 0 ? rnpLibelleListing : rnpLigne1Listing;
    table->Alimenter(r, 0, r == 0 ? "Quantité" : std::to_string(r), nature, nullptr, quantite, alColonne, false);
    // The data cells are handed over empty: a formula found in them was put there by the driver.
    table->Alimenter(r, 1, r == 0 ? "Double" : "", nature, nullptr, double_, alColonne, false);
  }
  ASSERT_TRUE(tableur->Ecrire(report, *table, 2, 2, nullptr, true, true, true));
  EXPECT_EQ(Texte(2, 3), "Double");
  for (int ligne = 3; ligne <= 5; ++ligne) {
    // Quantity is in column B, so row 3 gets "=B3 * 2". Its quantity 1 gives 2, and row 5 with 3
    // gives 6; the label row gets no formula.
    EXPECT_EQ(DepuisOffice(Cellule(ligne, 3)->getFormula()), "=B" + std::to_string(ligne) + " * 2") << ligne;
    EXPECT_EQ(Texte(ligne, 3), std::to_string(2 * (ligne - 2))) << ligne;
  }
}

TEST_F(EcrireXLTest, AListingWithAPivotTableNamesItInItsDefinitionAndMakesItBeside) {
  OuvrirDemonstration();
  report->SetEtatType(etListing);
  Champ(biCategorie, fListing);
  Champ(biQuantite, fListing);
  report->HasTCD = true;
  report->IsTCDACote = true;
  // The pivot table stands on the listing's own zone.
  report->IsCreerZoneListing = true;
  report->NomZoneListing = "zrListe";
  tableur->SelectionnerCellule("B2");
  Executer(*report, *tableur, nullptr, false, false);
  // The report had no name for it before; the run chooses one and stores it in the definition,
  // where a later refresh finds it.
  EXPECT_EQ(report->NomTCD, "zrTCD");
  EXPECT_EQ(LireListeDefinition(Commentaire(2, 2)).Valeur("nomTCD"), "zrTCD");
  // Asks the workbook itself, as a name in the definition does not prove that the pivot table was
  // made.
  EXPECT_TRUE(XL().RetrouverTCD("zrTCD").is());
  // A refresh keeps the name and refreshes the same pivot table.
  auto ancre = tableur->GetFeuilleEC()->GetRange("B2");
  Executer(*report, *tableur, ancre.get(), true, false);
  EXPECT_EQ(report->NomTCD, "zrTCD");
  EXPECT_EQ(LireListeDefinition(Commentaire(2, 2)).Valeur("nomTCD"), "zrTCD");
  EXPECT_TRUE(XL().RetrouverTCD("zrTCD").is());
  // A refresh that lost the name would have made a second table under the next free one.
  EXPECT_FALSE(XL().RetrouverTCD("zrTCD2").is());
}

// A listing with an alert on its quantities and a pivot table beside, written then erased: the
// saved file keeps no conditional format, and the pivot table only when it was not to be erased.
class EffacerXLTest : public EcrireXLTest {
 protected:
  // Writes the listing, makes sure the saved file holds both alert and pivot table, then erases
  // from inside the listing. The alert must go in both cases; aIsEffacerTCD decides about the
  // pivot table.
  void EcrireEtEffacer(bool aIsEffacerTCD) {
    OuvrirDemonstration();
    report->SetEtatType(etListing);
    Champ(biCategorie, fListing);
    TzrChampReport* quantite = Champ(biQuantite, fListing);
    quantite->IsAlerte2007 = true;
    // A colour scale: the driver keeps those for the saved file beside the sheet's own conditions.
    quantite->Alerte2007 = aNuanceRougeJaune;
    report->HasTCD = true;
    report->IsTCDACote = true;
    report->IsCreerZoneListing = true;
    report->NomZoneListing = "zrListe";
    tableur->SelectionnerCellule("B2");
    Executer(*report, *tableur, nullptr, false, false);
    ASSERT_EQ(report->NomTCD, "zrTCD");
    tableur->Sauver();
    {
      LecteurXlsx avant(FFichier);
      pugi::xml_document feuille;
      feuille.load_string(avant.PartieFeuille("Feuil1").c_str());
      // Without this check a run that wrote no alert would pass the later test for its absence.
      ASSERT_TRUE(feuille.child("worksheet").child("conditionalFormatting")) << "the run wrote no alert";
      ASSERT_FALSE(avant.Partie("xl/pivotTables/pivotTable1.xml").empty());
    }
    auto cellule = tableur->GetFeuilleEC()->GetRange("B3");
    tableur->Effacer(cellule.get(), false, false, false, false, aIsEffacerTCD, false, nullptr, nullptr, false, false,
                     -1, -1);
    tableur->Sauver();
    LecteurXlsx apres(FFichier);
    pugi::xml_document feuille;
    feuille.load_string(apres.PartieFeuille("Feuil1").c_str());
    EXPECT_FALSE(feuille.child("worksheet").child("conditionalFormatting"));
    // An empty part means the file has none. The workbook is asked as well, so the saved file and
    // the open document have to agree.
    EXPECT_EQ(apres.Partie("xl/pivotTables/pivotTable1.xml").empty(), aIsEffacerTCD);
    EXPECT_EQ(XL().RetrouverTCD("zrTCD").is(), !aIsEffacerTCD);
  }
};

TEST_F(EffacerXLTest, AnErasedListingTakesItsAlertAndItsPivotTableWhenAsked) { EcrireEtEffacer(true); }

TEST_F(EffacerXLTest, AnErasedListingKeepsItsPivotTableUnlessAsked) { EcrireEtEffacer(false); }

// Erased reports read back from the saved file the office opens again.
class EffacerRouvertXLTest : public EcrireXLTest {
 protected:
  // Saving comes first, since the disconnect and the closing would lose the changes. The driver is
  // a new one afterwards, so ranges taken before are no longer of use and have to be fetched
  // again.
  void SauverEtRouvrir() {
    tableur->Sauver();
    const std::string fichier = FFichier;
    Deconnecter();
    FermerTousLesDocuments();
    Connecter(fichier);
  }
  // The areas of the conditional formats of the saved first sheet.
  std::set<std::string> ZonesConditionnelles() {
    LecteurXlsx xlsx(FFichier);
    pugi::xml_document feuille;
    feuille.load_string(xlsx.PartieFeuille("Feuil1").c_str());
    std::set<std::string> zones;
    for (auto cf : feuille.child("worksheet").children("conditionalFormatting")) {
      // The areas as the file writes them; several rules on one area count once.
      zones.insert(cf.attribute("sqref").value());
    }
    return zones;
  }
  // Stands for a condition the user made: it is set on a range directly and appears in no report
  // definition.
  void AlerteUtilisateur(const std::string& aAdresse) {
    TzrAlerte alerte(nullptr, true);
    alerte.Operateur = opaEgalA;
    alerte.Valeur1 = "1";
    tableur->GetFeuilleEC()->GetRange(aAdresse)->AffecterAlerte(tableur.get(), &alerte, nullptr, nullptr);
  }
  // The office gives the weight as a number: 100 is normal and 150 is bold.
  float Graisse(int aLigne, int aColonne) {
    float graisse = 0;
    Reference<css::beans::XPropertySet>(Cellule(aLigne, aColonne), UNO_QUERY_THROW)->getPropertyValue("CharWeight") >>=
        graisse;
    return graisse;
  }
};

// A values-only report leaves its cells' look to its user: erasing it takes its values, the
// comments inside it and, when it has alerts, the conditional formats of its area; the user's look
// and conditions elsewhere stay.
TEST_F(EffacerRouvertXLTest, AValuesOnlyListingRunThenErasedLosesItsAlertAndKeepsTheUsersLook) {
  OuvrirDemonstration();
  report->SetEtatType(etListing);
  // The report writes values and leaves the look of the cells alone, which changes what an erase
  // may take away.
  report->Formatage = fNePasAffecter;
  Champ(biCategorie, fListing);
  TzrChampReport* quantite = Champ(biQuantite, fListing);
  quantite->Alerte1().IsActif = true;
  quantite->Alerte1().Operateur = opaSuperieurA;
  quantite->Alerte1().Valeur1 = "0";
  // Bold is set before the run on a cell the listing will fill, so both writing and erasing have
  // the chance to spoil it.
  Reference<css::beans::XPropertySet>(Cellule(3, 3), UNO_QUERY_THROW)
      ->setPropertyValue("CharWeight", css::uno::Any(150.0F));
  AlerteUtilisateur("H20");
  tableur->SelectionnerCellule("B2");
  Executer(*report, *tableur, nullptr, false, false);
  SauverEtRouvrir();
  ASSERT_NE(Texte(3, 3), "");
  // At least two areas: the user's H20 and one from the report's alert.
  ASSERT_GE(ZonesConditionnelles().size(), 2u) << "the run wrote no alert";
  EXPECT_FLOAT_EQ(Graisse(3, 3), 150.0F) << "a values-only run changed the look";
  const ListeDelimitee definition = LireListeDefinition(Commentaire(2, 2));
  // Height and width are read now because the erase removes the comment that holds them.
  const int hauteur = std::stoi(definition.Valeur("Hauteur"));
  const int largeur = std::stoi(definition.Valeur("Largeur"));

  auto cellule = tableur->GetFeuilleEC()->GetRange("B3");
  tableur->Effacer(cellule.get(), false, false, false, false, true, false, nullptr, nullptr, false, false, -1, -1);
  SauverEtRouvrir();
  // The alert of the report is gone, and the condition outside its area survived saving and
  // reopening.
  EXPECT_EQ(ZonesConditionnelles(), (std::set<std::string>{"H20"}));
  for (int r = 2; r < 2 + hauteur; ++r) {
    for (int c = 2; c < 2 + largeur; ++c) EXPECT_EQ(Texte(r, c), "") << r << "," << c;
  }
  EXPECT_EQ(Commentaire(2, 2), "");
  EXPECT_FLOAT_EQ(Graisse(3, 3), 150.0F);
}

TEST_F(EffacerRouvertXLTest, AValuesOnlyCrossTabUndoesItsMergesOnlyWhenItMergesAndItsConditionsOnlyWithAlerts) {
  struct Cas {
    bool isFusion;
    bool hasAlertes;
    std::vector<std::string> fusions;
    std::set<std::string> conditions;
  };
  const Cas cas[] = {
      {true, true, {}, {"F6"}},
      {true, false, {}, {"D4", "F6"}},
      {false, true, {"B3:B4"}, {"F6"}},
      {false, false, {"B3:B4"}, {"D4", "F6"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.isFusion ? "merging" : "not merging") + (c.hasAlertes ? ", alerts" : ", no alert"));
    Connecter();
    // A cross-tab B2:D4 anchored at C3, its rows' labels merged, a note of the user inside, a
    // background and a condition of the user inside and a condition outside.
    for (int r = 2; r <= 4; ++r) {
      // Row times ten plus column, so C3 holds "33" and a cell left over can be told by its text.
      for (int col = 2; col <= 4; ++col) Saisir(r, col, std::to_string(r * 10 + col));
    }
    Reference<css::util::XMergeable>(FeuilleDe(FFichier, "Feuil1")->getCellRangeByName("B3:B4"), UNO_QUERY_THROW)
        ->merge(true);
    Reference<css::beans::XPropertySet>(Cellule(4, 4), UNO_QUERY_THROW)
        ->setPropertyValue("CellBackColor", css::uno::Any(std::int32_t{0x00FF00}));
    PoserCommentaire(FeuilleDe(FFichier, "Feuil1"), 3, 4, "note");
    AlerteUtilisateur("D4");
    AlerteUtilisateur("F6");
    // Written by hand at C3 with one column of row labels and one row of column headings, so the
    // report starts one cell up and left: three by three from B2 to D4.
    PoserCommentaire(FeuilleDe(FFichier, "Feuil1"), 3, 3,
                     std::string("Vantelo\nEtatType:etTableau\nLargeur:3\nHauteur:3\nLargeurLigne:1\n"
                                 "HauteurColonne:1\nIsAFormater:False\nIsFusion:") +
                         (c.isFusion ? "True" : "False") +
                         "\nChampIndicateurList:TzrChampReport" + (c.hasAlertes ? ",A1Operateur=opaEgalA" : ""));
    auto ancre = tableur->GetFeuilleEC()->GetRange("C3");
    tableur->Effacer(ancre.get(), true, false, false, false, true, false, nullptr, nullptr, false, false, -1, -1);
    SauverEtRouvrir();
    for (int r = 2; r <= 4; ++r) {
      for (int col = 2; col <= 4; ++col) EXPECT_EQ(Texte(r, col), "") << r << "," << col;
    }
    LecteurXlsx xlsx(FFichier);
    EXPECT_EQ(xlsx.Fusions("Feuil1"), c.fusions);
    // The definition and the user's note in D3 both lay inside the area and are gone.
    EXPECT_TRUE(xlsx.Commentaires("Feuil1").empty());
    EXPECT_EQ(ZonesConditionnelles(), c.conditions);
    std::int32_t fond = 0;
    Reference<css::beans::XPropertySet>(Cellule(4, 4), UNO_QUERY_THROW)->getPropertyValue("CellBackColor") >>= fond;
    // The background stays because the definition says the report does not format its cells.
    EXPECT_EQ(fond, 0x00FF00);
  }
}

TEST_F(EffacerRouvertXLTest, FiveDropDownsOnTwoRowsAreClearedThreeThenTwoAndLoseTheirListsAndNames) {
  OuvrirDemonstration();
  report->SetEtatType(etListing);
  Champ(biCategorie, fListing);
  report->NombreLignePourComboBox = 2;
  std::vector<TzrFiltreReport*> choix;
  for (const char* libelle : {"Choix un", "Choix deux", "Choix trois", "Choix quatre", "Choix cinq"}) {
    // Five filters on the same column still have to get five names, as their labels differ.
    choix.push_back(ListeDeroulante(libelle, categorie));
  }
  tableur->SelectionnerCellule("C10");
  Executer(*report, *tableur, nullptr, false, false);
  // Three drop-downs on the first row of the block, two on the second, the table from C15.
  ASSERT_EQ(Texte(10, 7), "Choix trois");
  ASSERT_EQ(Texte(12, 5), "Choix cinq");
  ASSERT_EQ(Texte(12, 7), "");
  std::set<std::string> noms;
  for (TzrFiltreReport* f : choix) {
    // Also makes sure a name is there to look for after the erase.
    ASSERT_FALSE(f->Liste1.empty());
    noms.insert(f->Liste1);
  }
  ASSERT_EQ(noms.size(), 5u);
  const std::pair<int, int> valeurs[] = {{11, 3}, {11, 5}, {11, 7}, {13, 3}, {13, 5}};
  for (auto [r, c] : valeurs) ASSERT_NE(SourceListe(r, c), "") << r << "," << c;
  // The user's cells right of the first row's six and of the second row's four cells.
  Saisir(10, 9, "à droite");
  // G12 lies under the third drop-down, inside the rectangle around the block but beside the
  // second row's two. Clearing the block as one rectangle would take this text.
  Saisir(12, 7, "sous le troisième");

  auto cellule = tableur->GetFeuilleEC()->GetRange("C16");
  auto resultat =
      tableur->Effacer(cellule.get(), false, false, false, false, true, false, nullptr, nullptr, false, false, -1, -1);
  ASSERT_TRUE(resultat);
  // The erase answers with the top of the drop-down block, not with the table's corner at C15.
  EXPECT_EQ(resultat->AdresseString(true), "Feuil1.C10");
  SauverEtRouvrir();
  for (int r = 10; r <= 13; ++r) {
    for (int c = 3; c <= 8; ++c) {
      // The user's cell under the third drop-down is checked on its own below.
      if (r == 12 && c == 7) continue;
      EXPECT_EQ(Texte(r, c), "") << r << "," << c;
    }
  }
  EXPECT_EQ(Texte(12, 7), "sous le troisième");
  EXPECT_EQ(Texte(10, 9), "à droite");
  for (auto [r, c] : valeurs) EXPECT_EQ(SourceListe(r, c), "") << r << "," << c;
  LecteurXlsx xlsx(FFichier);
  pugi::xml_document classeur;
  classeur.load_string(xlsx.Partie("xl/workbook.xml").c_str());
  // A name that outlived its control would still point at the emptied cell.
  for (auto nom : classeur.child("workbook").child("definedNames").children("definedName")) {
    EXPECT_FALSE(noms.contains(nom.attribute("name").value())) << nom.attribute("name").value();
  }
}

TEST_F(EffacerRouvertXLTest, ErasingBreakTablesFromTheLastGivesTheFirstBackAndClearsThemAll) {
  OuvrirDemonstration();
  report->SetEtatType(etListing);
  // Without labels each table is a single cell, which is its anchor and its value at once.
  report->IsAfficheLibelleListing = false;
  Champ(biQuantite, fListing);
  // One table per category; the data set has four of them.
  TzrChampReport* rupture = Champ(biCategorie, fRupture);
  rupture->IsAfficherRupture = false;
  report->DistanceHauteurRupture = 2;
  report->DistanceLargeurRupture = 1;
  struct Cas {
    TRuptureType type;
    std::vector<std::pair<int, int>> ancres;  // of the four tables, on the first sheet or one a sheet
    std::size_t feuilles;
  };
  const Cas cas[] = {
      {rLigne, {{3, 2}, {6, 2}, {9, 2}, {12, 2}}, 1},
      {rColonne, {{3, 2}, {3, 4}, {3, 6}, {3, 8}}, 1},
      {rFeuille, {{3, 2}}, 4},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(IdentifiantEnum(c.type));
    Connecter();
    rupture->TypeRupture = c.type;
    tableur->SelectionnerCellule("B3");
    Executer(*report, *tableur, nullptr, false, false);
    StringList feuilles;
    tableur->RemplirFeuilleNomList(feuilles);
    ASSERT_EQ(feuilles.Count(), c.feuilles);
    for (std::size_t i = 0; i < feuilles.Count(); ++i) {
      for (auto [r, col] : c.ancres) {
        // Each table carries a definition of its own, so the erase has to follow them from one to
        // the next.
        ASSERT_NE(LireCommentaire(FeuilleDe(FFichier, feuilles[i]), r, col), "") << feuilles[i] << " " << r << "," << col;
        ASSERT_NE(Texte(r, col, feuilles[i]), "");
      }
    }
    // Erased from a cell of the last table, on the last sheet.
    const std::string premiere = feuilles[0];
    const std::string derniere = feuilles[feuilles.Count() - 1];
    // With the tables on one sheet, this is the first sheet again; with one table a sheet, the
    // erase starts on the fourth.
    tableur->SelectionnerFeuille(derniere, false);
    auto cellule = tableur->GetFeuille(derniere)->GetRange(AdresseCellule(c.ancres.back().first, c.ancres.back().second));
    auto resultat =
        tableur->Effacer(cellule.get(), false, false, false, false, true, false, nullptr, nullptr, false, false, -1, -1);
    ASSERT_TRUE(resultat);
    // Whatever table the erase started from, it answers with the first one, where the report
    // began.
    EXPECT_EQ(resultat->AdresseString(true),
              premiere + "." + AdresseCellule(c.ancres.front().first, c.ancres.front().second));
    // The first sheet is made active again, so that a new run does not start on the last.
    EXPECT_EQ(tableur->NomFeuilleActive(), premiere);
    SauverEtRouvrir();
    LecteurXlsx xlsx(FFichier);
    for (std::size_t i = 0; i < feuilles.Count(); ++i) {
      SCOPED_TRACE(feuilles[i]);
      EXPECT_TRUE(xlsx.Commentaires(feuilles[i]).empty());
      for (auto [r, col] : c.ancres) EXPECT_EQ(Texte(r, col, feuilles[i]), "") << r << "," << col;
    }
  }
}

TEST_F(EcrireXLTest, AnErasedCellReportsSymbolCellGetsTheDefaultLookBack) {
  Saisir(2, 2, "12");
  Reference<css::beans::XPropertySet> cellule(Cellule(2, 2), UNO_QUERY_THROW);
  // Font, size and weight all differ from the default look, so each one shows whether it was
  // reset.
  cellule->setPropertyValue("CharFontName", css::uno::Any(rtl::OUString("Arial")));
  cellule->setPropertyValue("CharHeight", css::uno::Any(8.0F));
  cellule->setPropertyValue("CharWeight", css::uno::Any(150.0F));
  // The definition of a one-cell report whose field is shown as a symbol; its Symbole entry is
  // what sets this case apart.
  PoserCommentaire(FeuilleDe(FFichier, "Feuil1"), 2, 2,
                   "Vantelo\nEtatType:etCellule\nLargeur:1\nHauteur:1\nAlignIndicateurCellule:alColonne\n"
                   "ChampCelluleList:TzrChampReport,Symbole=1");
  auto ancre = tableur->GetFeuilleEC()->GetRange("B2");
  tableur->Effacer(ancre.get(), true, false, false, false, true, false, nullptr, nullptr, false, false, -1, -1);
  EXPECT_EQ(Texte(2, 2), "");
  rtl::OUString police;
  float taille = 0;
  float graisse = 0;
  cellule->getPropertyValue("CharFontName") >>= police;
  cellule->getPropertyValue("CharHeight") >>= taille;
  cellule->getPropertyValue("CharWeight") >>= graisse;
  // The default look is Calibri 11 in normal weight, not the look the cell had before.
  EXPECT_EQ(DepuisOffice(police), "Calibri");
  EXPECT_FLOAT_EQ(taille, 11.0F);
  EXPECT_FLOAT_EQ(graisse, 100.0F);
}

TEST_F(EcrireXLTest, LabelBlocksInEachLayoutMoveTheTableAndKeepTheirTexts) {
  report->SetEtatType(etListing);
  TzrChampReport* rupture = Champ(biCategorie, fRupture);
  // Called here because the test goes straight to Ecrire, without a run of Executer.
  report->RemplirChampRuptureTrieeList();
  const std::string libelle = rupture->GetLibelle();
  // A break value that reads as a formula stays a text.
  const std::string valeur = "=1+1";
  struct Cas {
    TDispositionFiltreRupture disposition;
    std::vector<std::tuple<int, int, std::string>> cellules;  // label block cells at L = 5, C = 2
    int premiereLigne;                                        // first row of the table
  };
  const Cas cas[] = {
      {dfrLibelleSurValeur, {{5, 2, libelle}, {6, 2, valeur}, {7, 2, ""}}, 8},
      {dfrLibelleGaucheValeur2Cellules, {{5, 2, libelle}, {5, 3, valeur}, {6, 2, ""}}, 7},
      {dfrLibelleGaucheValeur1Cellule, {{5, 2, libelle + " : " + valeur}, {5, 3, ""}}, 7},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(IdentifiantEnum(c.disposition));
    Connecter();
    report->DispositionFiltreRupture = c.disposition;
    auto table = std::make_unique<TzrTableauSimple>(report, 3, 2, 1, ptAucune, ptAucune, 1, 1, false);
    for (int r = 0; r < 3; ++r) {
      for (int col = 0; col < 2; ++col) {
        table->Alimenter(r, col, "v" + std::to_string(r) + std::to_string(col), rnpLigne1Listing, nullptr, nullptr,
                         alColonne, false);
      }
    }
    // The table is made for one break, and this is its value; the label block takes its text from
    // there.
    table->SetValeurRupture(0, valeur);
    ASSERT_TRUE(tableur->Ecrire(report, *table, 5, 2, nullptr, true, true, true));
    for (const auto& [ligne, colonne, texte] : c.cellules) {
      EXPECT_EQ(Texte(ligne, colonne), texte);
      // Cells expected to be empty have no text type to check.
      if (!texte.empty()) {
        EXPECT_EQ(Cellule(ligne, colonne)->getType(), css::table::CellContentType_TEXT);
      }
    }
    EXPECT_EQ(Texte(c.premiereLigne, 2), "v00");
    // Row 2, column 1 of the table: its last cell, two rows below the first.
    EXPECT_EQ(Texte(c.premiereLigne + 2, 3), "v21");
    // The definition is at the first value cell and records the break value.
    const ListeDelimitee definition = LireListeDefinition(Commentaire(c.premiereLigne + 1, 3));
    EXPECT_EQ(definition.Valeur("ValeurRupture"), valeur);
  }
}

}  // namespace
}  // namespace vantelo::testing
