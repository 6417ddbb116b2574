// The record-list generator over the demonstration database: records per report type, the
// "<all>" and "<Empty>" entries, the empty-result record, fields the program computes.
#include "connectivity/tests/support/BaseDemonstration.h"
#include "report/definition/GenerateurEnregistrement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "connectivity/Connection.h"
#include "core/tests/support/TestSupport.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo::testing {
namespace {

// Each test places fields on the report, calls Generer() and compares the record texts with
// literals or with rows that Direct() reads from the same demonstration database.
class Generateur : public ReportFixture {
 public:
  void SetUp() override {
    ReportFixture::SetUp();
    OuvrirBaseDemonstration(*connexion, dossier.Path());
    // The cancel flag is static, so a value left by another test would carry over into this one.
    TzrReport::ClassSetIsAnnuled(false);
  }
  void TearDown() override {
    connexion->FermerConnexion();
    ReportFixture::TearDown();
    // The variable belongs to the whole process and would otherwise outlive the test.
    unsetenv("VANTELO_DATA_DIR");
  }
  // Turns each record into its Debug() text in list order, so an equality check covers the order
  // of the records as well as their content.
  std::vector<std::string> Generer() {
    std::unique_ptr<TzrEnregistrementList> liste =
        TzrGenerateurEnregistrementList::ClassGenererEnregistrementList(*report, true);
    std::vector<std::string> textes;
    for (int i = 0; i < liste->Count(); ++i) textes.push_back(liste->GetItem(i)->Debug());
    return textes;
  }
  // Runs plain SQL on the same connection without going through the report. Each row is joined
  // with CommaText(), which gives the form that Debug() gives a record, so both lists compare with
  // plain equality.
  std::vector<std::string> Direct(const std::string& aTexte) {
    TzrConnection& pilote = *connexion->zrConnectionSource();
    if (!pilote.IsConnected()) pilote.Open();
    auto query = pilote.CreerQuery();
    query->SetSQL(aTexte);
    TDataSet& donnees = query->DataSet();
    donnees.Open();
    std::vector<std::string> lignes;
    for (; !donnees.Eof(); donnees.Next()) {
      StringList ligne;
      for (std::size_t i = 0; i < donnees.FieldCount(); ++i) ligne.Add(donnees.AsString(i));
      lignes.push_back(ligne.CommaText());
    }
    return lignes;
  }
  TzrChampReport* Dimension(TFonctionType aFonction, TTriType aTri = tCroissant) {
    TzrChampReport* champ = Placer(biCategorie, aFonction);
    champ->SetAgregation(aAucune);
    champ->SetTri(aTri);
    return champ;
  }
  // Left unsorted, so that the order of the records comes from the dimension alone.
  TzrChampReport* Somme() {
    TzrChampReport* champ = Placer(biQuantite, fIndicateur);
    champ->SetAgregation(aSomme);
    champ->SetTri(tAucun);
    return champ;
  }
  // A condition that no row passes.
  void AucuneLigne() {
    auto* filtre = new TzrFiltreReport(report);
    filtre->SetzrChamp(biCategorie);
    filtre->Valeur1().Add("Pas de telle catégorie");
    report->GetzrFiltreWhere()->AjouterEnfant(filtre);
  }

  // Destroyed with the fixture object, after TearDown() has closed the connection, so the
  // directory outlives the open database.
  TempDir dossier;
  ScopedProduit produit{pBuilder};
};

TEST_F(Generateur, CrossTabRecordsAreTheQueryRows) {
  // The descending order must match the ORDER BY of the reference query below, since the lists are
  // compared in order.
  TzrChampReport* ligne = Dimension(fLigne, tDecroissant);
  TzrChampReport* somme = Somme();
  const std::vector<std::string> attendu =
      Direct("SELECT P.CATEGORY, SUM(L.QUANTITY) FROM PRODUCTS P JOIN ORDER_LINES L ON P.PRODUCT_ID = L.PRODUCT_ID "
             "GROUP BY P.CATEGORY ORDER BY P.CATEGORY DESC");
  // Without this check two empty lists would compare equal and the test would prove nothing.
  ASSERT_EQ(attendu.size(), 4u);
  EXPECT_EQ(Generer(), attendu);
  // The places the cross-tab engine reads the values at.
  EXPECT_EQ(ligne->PlaceDansRequete, 0);
  // Places are zero-based: category is column 0 and the sum is column 1.
  EXPECT_EQ(somme->PlaceDansRequete, 1);
}

TEST_F(Generateur, DropDownEntriesAndEmptyResults) {
  struct Cas {
    const char* nom;
    TReportType type;
    bool isAll, isEmpty, isAucuneLigne;
    std::vector<std::string> attendu;
  };
  // The text "" is one record holding one empty value, whereas {} means no record at all.
  const std::vector<Cas> cas = {
      {"combo with both entries", etComboBox, true, true, false,
       {"<all>", "<Empty>", "Computing", "Food", "Furniture", "Stationery"}},
      {"combo, empty entry only", etComboBox, false, true, false,
       {"<Empty>", "Computing", "Food", "Furniture", "Stationery"}},
      {"combo, no entry", etComboBox, false, false, false, {"Computing", "Food", "Furniture", "Stationery"}},
      {"empty combo keeps its entries", etComboBox, true, true, true, {"<all>", "<Empty>"}},
      {"empty listing gives one empty line", etListing, false, false, true, {"\"\""}},
      {"empty cell gives one empty value", etCellule, false, false, true, {"\"\""}},
      {"empty table gives nothing", etTableau, false, false, true, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The report is shared by all the cases; without this the fields placed by earlier cases would
    // pile up.
    report->Vider(false, false);
    report->SetEtatType(c.type);
    report->IsAllAAfficher = c.isAll;
    report->IsEmptyAAfficher = c.isEmpty;
    // The dimension has to go into the field list that suits the report type, here the condition,
    // listing, cell or row list.
    switch (c.type) {
      case etComboBox: Dimension(fCondition); break;
      case etListing: Dimension(fListing); break;
      case etCellule: Dimension(fCellule); break;
      default: Dimension(fLigne); break;
    }
    if (c.isAucuneLigne) AucuneLigne();
    EXPECT_EQ(Generer(), c.attendu);
  }
}

TEST_F(Generateur, CalculationOnlyDropDownRunsNoQuery) {
  report->SetEtatType(etComboBox);
  report->IsAllAAfficher = true;
  // The program computes this formula itself (cInterne), so 1+1 needs no database.
  TzrChampReport* deux = Formule("Deux", "1+1", fCondition, cInterne);
  deux->SetTypeChamp(ftzrNumerique);
  // No connection is opened for it.
  connexion->FermerConnexion();
  // Each record reads "2", the formula's value, even though the "<all>" entry is switched on.
  EXPECT_EQ(Generer(), (std::vector<std::string>{"2", "2", "2"}));
  // The connection was closed just before, so finding it open here would mean that the generator
  // had opened it.
  EXPECT_FALSE(connexion->zrConnectionSource()->IsConnected());
}

TEST_F(Generateur, CancelledOpenReturnsWhatWasRead) {
  Dimension(fLigne);
  Somme();
  // The progress event cancels the run as the query is about to run.
  TzrReport::ClassSetQuandExecuter([](TzrReport*, const std::string&) { TzrReport::ClassSetIsAnnuled(true); });
  std::unique_ptr<TzrEnregistrementList> liste =
      TzrGenerateurEnregistrementList::ClassGenererEnregistrementList(*report, true);
  // The handler is static too, so it is removed before the checks and cannot fire in a later test.
  TzrReport::ClassSetQuandExecuter(nullptr);
  EXPECT_TRUE(TzrReport::ClassGetIsAnnuled());
  TzrReport::ClassSetIsAnnuled(false);
  // A cancelled run must still give a list and not a null pointer; which records it holds is not
  // checked.
  ASSERT_NE(liste, nullptr);
}

}  // namespace
}  // namespace vantelo::testing
