// Report runs over the demonstration database into result tables: listings with totals, zebra
// roles and breaks, single cells, gauges, cross-tabs, the cancelled run, and the freed records.
#include "connectivity/tests/support/BaseDemonstration.h"
#include "report/engine/CreerReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Dialogues.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "core/tests/support/TestSupport.h"
#include "report/definition/tests/support/ReportFixture.h"
#include "report/engine/CreerResultat.h"

namespace vantelo::testing {
namespace {

// Sets up the reports that the tests run against the demonstration database. Categorie and
// Quantite place the two source fields with a known aggregation and sort, and return them so that
// a test can add subtotals or flags before it calls CreerReport. Expected counts rest on the
// database's four categories.
class CreerReportDemo : public ReportFixture {
 public:
  void SetUp() override {
    // The base fixture goes first because it provides the connection that the database is opened
    // on.
    ReportFixture::SetUp();
    OuvrirBaseDemonstration(*connexion, dossier.Path());
    // The cancel flag belongs to the class, not to one report, so a value left behind would empty
    // the next test's results. It is cleared here and again in TearDown.
    TzrReport::ClassSetIsAnnuled(false);
  }
  void TearDown() override {
    TzrReport::ClassSetIsAnnuled(false);
    // The connection is closed before the base fixture is torn down and before the temporary
    // directory, a member destroyed after TearDown, goes away.
    connexion->FermerConnexion();
    ReportFixture::TearDown();
    // The environment outlives the test, so the variable is removed to keep it from reaching later
    // ones.
    unsetenv("VANTELO_DATA_DIR");
  }
  TzrChampReport* Categorie(TFonctionType aFonction, TTriType aTri = tCroissant) {
    TzrChampReport* champ = Placer(biCategorie, aFonction);
    champ->SetAgregation(aAucune);
    champ->SetTri(aTri);
    return champ;
  }
  // Summed and unsorted, so that the quantity has one value per combination of the other fields
  // and leaves the order to them.
  TzrChampReport* Quantite(TFonctionType aFonction) {
    TzrChampReport* champ = Placer(biQuantite, aFonction);
    champ->SetAgregation(aSomme);
    champ->SetTri(tAucun);
    return champ;
  }
  // Accepts a comma or a point as the decimal sign. An empty or non-numeric text gives 0, and
  // reading stops at the first character that does not belong to a number.
  static double Nombre(const std::string& aTexte) {
    std::string texte = aTexte;
    for (char& c : texte) {
      if (c == ',') c = '.';
    }
    return std::strtod(texte.c_str(), nullptr);
  }

  TempDir dossier;
  ScopedProduit produit{pBuilder};
};

TEST_F(CreerReportDemo, ListingTotalsSumFirstAfterTheRecordsWithZebraRoles) {
  report->SetEtatType(etListing);
  report->IsFormatZebre = true;
  Categorie(fListing);
  TzrChampReport* quantite = Quantite(fListing);
  // The maximum is requested before the sum on purpose: the sum line must still come first, at h -
  // 2, with the maximum at h - 1.
  quantite->SetSousTotal(aMaximum, true);
  quantite->SetSousTotal(aSomme, true);
  // With true the records are freed once the tables are built; with false, as in the break test,
  // they stay with the result.
  TzrResultatReport resultat = CreerReport(*report, true);
  ASSERT_EQ(resultat.Tableaux.size(), 1u);
  const TzrTableauSimple& t = *resultat.Tableaux[0];
  ASSERT_EQ(t.GetLargeur(true), 2);
  const int h = t.GetHauteur(true);
  // The smallest valid table has a label row, one record and two total lines.
  ASSERT_GE(h, 4);
  EXPECT_EQ(t.GetCellule(0, 1)->Emplacement, rnpLibelleListing);
  EXPECT_EQ(t.GetCellule(1, 0)->Emplacement, rnpLigne2Listing);
  EXPECT_EQ(t.GetCellule(2, 0)->Emplacement, rnpLigne1Listing);
  double somme = 0;
  double maximum = 0;
  // Rows 1 to h - 3 are the records, between the label row and the two totals. The totals are
  // recomputed from the displayed texts, so they are checked against what the reader sees.
  for (int r = 1; r < h - 2; ++r) {
    const double v = Nombre(t.GetCellule(r, 1)->Valeur);
    somme += v;
    maximum = std::max(maximum, v);
  }
  EXPECT_DOUBLE_EQ(Nombre(t.GetCellule(h - 2, 1)->Valeur), somme);
  EXPECT_DOUBLE_EQ(Nombre(t.GetCellule(h - 1, 1)->Valeur), maximum);
  // The total column of the text field stays empty; break values follow no breaks.
  EXPECT_EQ(t.GetCellule(h - 2, 0)->Valeur, "");
  // The records are freed: no cell reaches one, the table's own total records excepted.
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < 2; ++c) {
      const TzrCellule* cellule = t.GetCellule(r, c);
      if (cellule->zrEnregistrement == nullptr) continue;
      EXPECT_GE(r, h - 2);
      // A total line's record must belong to the table's own list, which lives as long as the
      // table. Reading its size then touches the record itself, which would expose a dangling
      // pointer.
      EXPECT_EQ(cellule->zrEnregistrement->zrEnregistrementList(), t.zrEnregistrementPropreList.get());
      EXPECT_GE(cellule->zrEnregistrement->Taille(), 2);
    }
  }
  EXPECT_EQ(resultat.GlobaleEnregistrementList, nullptr);
  EXPECT_TRUE(resultat.SousTotauxLists.empty());
}

TEST_F(CreerReportDemo, DistinctCountTotalComesFromTheDatabase) {
  report->SetEtatType(etListing);
  report->IsAfficheLibelleListing = false;
  Categorie(fListing)->SetSousTotal(aNombreDeSansDoublon, true);
  Quantite(fListing);
  TzrResultatReport resultat = CreerReport(*report, true);
  ASSERT_EQ(resultat.Tableaux.size(), 1u);
  const TzrTableauSimple& t = *resultat.Tableaux[0];
  const int h = t.GetHauteur(true);
  // Without labels the rows are one record for each of the four categories, then the total line.
  ASSERT_GE(h, 5);
  EXPECT_EQ(t.GetCellule(0, 0)->Emplacement, rnpLigne1Listing);
  EXPECT_DOUBLE_EQ(Nombre(t.GetCellule(h - 1, 0)->Valeur), 4);
  // Computing the total must leave the field's own aggregation as it was set.
  EXPECT_EQ(report->zrChampListingList().GetItem(0)->Agregation(), aAucune);
}

TEST_F(CreerReportDemo, ListingFailureIsWrappedWithItsPrefixAndKeepsTheDetail) {
  SetTypeTableur(tWeb);
  report->SetEtatType(etListing);
  TzrChampReport* quantite = Quantite(fListing);
  quantite->Alerte1().IsActif = true;
  quantite->Alerte1().Operateur = opaSuperieurA;
  // The alert threshold is text where a number is needed, so the failure comes while the listing
  // is being built.
  quantite->Alerte1().ValeurNum1 = "pas un nombre";
  try {
    static_cast<void>(CreerReport(*report, true));
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    const std::string message = e.what();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the prefix and a line break. Detail keeps the bare cause without that
    // prefix.
    EXPECT_EQ(message.rfind(Msg(strrs_ErrCreationListing) + "\r\n", 0), 0u) << message;
    EXPECT_NE(message.find("pas un nombre"), std::string::npos);
    EXPECT_EQ(e.Detail(), "pas un nombre");
  }
  // Nothing of the failed run stays in the way of the next one.
  quantite->Alerte1().ValeurNum1 = "1";
  // The same report object runs again with only the threshold corrected, so any state left by the
  // failure would show here.
  TzrResultatReport resultat = CreerReport(*report, true);
  ASSERT_EQ(resultat.Tableaux.size(), 1u);
  ASSERT_TRUE(resultat.Tableaux[0]);
  EXPECT_GE(resultat.Tableaux[0]->GetHauteur(true), 2);
}

TEST_F(CreerReportDemo, BreaksGiveOneTableEachWithTheirValue) {
  report->SetEtatType(etListing);
  Quantite(fListing)->SetSousTotal(aSomme, true);
  Categorie(fRupture);
  {
    // The records are kept this time, because the checks at the end of the block look at them.
    TzrResultatReport resultat = CreerReport(*report, false);
    ASSERT_EQ(resultat.Tableaux.size(), 4u);
    std::vector<std::string> valeurs;
    for (const auto& t : resultat.Tableaux) {
      ASSERT_TRUE(t);
      ASSERT_EQ(t->GetCountRupture(), 1);
      valeurs.push_back(t->GetValeurRupture(0));
      // Records, then the sum line.
      EXPECT_GE(t->GetHauteur(true), 3);
    }
    EXPECT_TRUE(std::is_sorted(valeurs.begin(), valeurs.end()));
    // The tables share one break field, so after the run it holds the value of the last table.
    EXPECT_EQ(report->zrChampRuptureTrieeList().GetItem(0)->GetValeurTexte(nullptr), valeurs.back());
    // Tables 0 and 1 differ in the only break field, which is therefore the first one that
    // changes.
    EXPECT_EQ(DonnerPremierChampRuptureChangeOccurence(*report, *resultat.Tableaux[0], *resultat.Tableaux[1]),
              report->zrChampRuptureTrieeList().GetItem(0));
    // Kept for the drill-through while the result lives.
    ASSERT_NE(resultat.GlobaleEnregistrementList, nullptr);
    EXPECT_GE(resultat.GlobaleEnregistrementList->Count(), 4);
    EXPECT_FALSE(resultat.SousTotauxLists.empty());
  }
}

TEST_F(CreerReportDemo, CellsByLineAndGaugeWithoutRowForAnInvisibleThreshold) {
  report->SetEtatType(etCellule);
  report->AlignementIndicateurCellule = alLigne;
  Quantite(fCellule);
  Quantite(fCellule);
  Quantite(fCellule);
  TzrResultatReport cellule = CreerReport(*report, true);
  ASSERT_EQ(cellule.Tableaux.size(), 1u);
  // By line, the three fields are stacked in one column. They sum the same source, so the first
  // and last cells must agree.
  EXPECT_EQ(cellule.Tableaux[0]->GetHauteur(true), 3);
  EXPECT_EQ(cellule.Tableaux[0]->GetLargeur(true), 1);
  EXPECT_EQ(cellule.Tableaux[0]->GetCellule(2, 0)->Emplacement, rnpCellule);
  EXPECT_EQ(cellule.Tableaux[0]->GetCellule(2, 0)->Valeur, cellule.Tableaux[0]->GetCellule(0, 0)->Valeur);

  report->SetEtatType(etJauge);
  Quantite(fIndicateur);
  // One indicator and two thresholds would take three rows. The invisible threshold takes none, so
  // two remain, and row 1 must hold the visible threshold instead of a gap.
  Quantite(fSeuilCouleur)->SetIsVisible(false);
  Quantite(fSeuilCouleur);
  TzrResultatReport jauge = CreerReport(*report, true);
  ASSERT_EQ(jauge.Tableaux.size(), 1u);
  ASSERT_EQ(jauge.Tableaux[0]->GetHauteur(true), 2);
  EXPECT_NE(jauge.Tableaux[0]->GetCellule(1, 0), nullptr);
}

TEST_F(CreerReportDemo, CrossTabAndCancelledRun) {
  report->SetEtatType(etTableau);
  Categorie(fLigne);
  Quantite(fIndicateur);
  TzrResultatReport croise = CreerReport(*report, true);
  ASSERT_EQ(croise.Tableaux.size(), 1u);
  ASSERT_TRUE(croise.Tableaux[0]);
  EXPECT_GE(croise.Tableaux[0]->GetHauteur(true), 4);

  // A run that starts with the flag raised ends without an exception and without tables. TearDown
  // lowers the flag again.
  TzrReport::ClassSetIsAnnuled(true);
  TzrResultatReport annule = CreerReport(*report, true);
  EXPECT_TRUE(annule.Tableaux.empty());
}

// Categories against themselves: only the diagonal has data, the other places are empty until the
// indicator asks for zeros; a break on the row field gives one cross-tab per category.
TEST_F(CreerReportDemo, CrossTabZeroFillAndBreaks) {
  report->SetEtatType(etTableau);
  // Totals are hidden so that only the crossings of row and column members are counted.
  report->SetTotalLigne(aSomme, false);
  report->SetTotalColonne(aSomme, false);
  Categorie(fLigne);
  Categorie(fColonne);
  TzrChampReport* quantite = Quantite(fIndicateur);
  // Counts the blank places past the row and column headers. A missing cell and a cell with empty
  // text count alike, since both look empty to the reader.
  auto vides = [](const TzrTableauSimple& t) {
    int n = 0;
    for (int r = t.GetHauteurColonne(true); r < t.GetHauteur(false); ++r) {
      for (int c = t.GetLargeurLigne(true); c < t.GetLargeur(false); ++c) {
        const TzrCellule* cellule = t.GetCellule(r, c);
        if (cellule == nullptr || cellule->Valeur.empty()) ++n;
      }
    }
    return n;
  };
  TzrResultatReport sansZero = CreerReport(*report, true);
  ASSERT_EQ(sansZero.Tableaux.size(), 1u);
  // Four categories by four give 16 places; the 4 on the diagonal have data, so 12 are blank. With
  // zeros shown, none may stay blank.
  EXPECT_EQ(vides(*sansZero.Tableaux[0]), 12);
  quantite->IsAfficherZero = true;
  TzrResultatReport avecZero = CreerReport(*report, true);
  ASSERT_EQ(avecZero.Tableaux.size(), 1u);
  EXPECT_EQ(vides(*avecZero.Tableaux[0]), 0);

  Categorie(fRupture);
  TzrResultatReport ruptures = CreerReport(*report, false);
  ASSERT_EQ(ruptures.Tableaux.size(), 4u);
  for (const auto& t : ruptures.Tableaux) ASSERT_TRUE(t);
}

// The zebra roles alternate by table row in the workbook products and by record in the web page
// product: with labels shown the first record is the second style in one and the first in the other.
TEST_F(CreerReportDemo, ZebraParityFollowsTheProduct) {
  report->SetEtatType(etListing);
  report->IsFormatZebre = true;
  Categorie(fListing);
  struct Cas {
    TProduitType produit;
    bool libelle;
    TDispositionCelluleType premier;
    TDispositionCelluleType second;
  };
  // With labels the first record is in table row 1 but is record 0, so the two ways of counting
  // disagree. Without labels row and record numbers coincide, and both products start with the
  // first style.
  const Cas cas[] = {{pBuilder, true, rnpLigne2Listing, rnpLigne1Listing},
                     {pPage, true, rnpLigne1Listing, rnpLigne2Listing},
                     {pBuilder, false, rnpLigne1Listing, rnpLigne2Listing},
                     {pPage, false, rnpLigne1Listing, rnpLigne2Listing}};
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.produit << " " << c.libelle);
    // Overrides the fixture's product for this turn of the loop only.
    ScopedProduit autre{c.produit};
    report->IsAfficheLibelleListing = c.libelle;
    TzrResultatReport resultat = CreerReport(*report, true);
    ASSERT_EQ(resultat.Tableaux.size(), 1u);
    const TzrTableauSimple& t = *resultat.Tableaux[0];
    // Row of the first record: 1 below a label row, otherwise 0.
    const int h = c.libelle ? 1 : 0;
    ASSERT_GE(t.GetHauteur(true), h + 2);
    EXPECT_EQ(t.GetCellule(h, 0)->Emplacement, c.premier);
    EXPECT_EQ(t.GetCellule(h + 1, 0)->Emplacement, c.second);
  }
}

// A break field without sort takes no part in the break comparison: one table, with the first
// record's value. An empty report gives one group whose break value is "_Empty_".
TEST_F(CreerReportDemo, BreakWithoutSortDoesNotSplitAndAnEmptyGroupIsMarked) {
  report->SetEtatType(etListing);
  Quantite(fListing);
  Categorie(fRupture, tAucun);
  {
    TzrResultatReport resultat = CreerReport(*report, true);
    ASSERT_EQ(resultat.Tableaux.size(), 1u);
    // The label and the records of the four categories stand together in a single table, which
    // shows that no split took place.
    EXPECT_GE(resultat.Tableaux[0]->GetHauteur(true), 5);
    EXPECT_NE(resultat.Tableaux[0]->GetValeurRupture(0), "_Empty_");
    EXPECT_FALSE(resultat.Tableaux[0]->GetValeurRupture(0).empty());
  }
  report->SetIsVider(true);
  TzrResultatReport vide = CreerReport(*report, true);
  ASSERT_EQ(vide.Tableaux.size(), 1u);
  ASSERT_TRUE(vide.Tableaux[0]);
  EXPECT_EQ(vide.Tableaux[0]->GetValeurRupture(0), "_Empty_");
}

// The sub-reports' select lists follow one another in the order of the sub-report list.
TEST_F(CreerReportDemo, SubReportSelectListsInOrder) {
  report->SetIsMultiReport(true);
  std::vector<TzrChampBI*> attendus;
  for (TzrChampBI* bi : {biCategorie, biQuantite}) {
    auto* sous = new TzrReport(&projet);
    sous->SetzrModele(modele);
    // This call ties the sub-report to its parent, where RemplirChampSousReportList finds it.
    sous->DefinirSousReport(true, false, report);
    // Each sub-report gets two fields and the second is unchecked, so it must not appear in the
    // list. The expected result is the category of the first sub-report, then the quantity of the
    // second.
    for (TzrChampBI* champBI : {bi, biCategorie}) {
      auto* champ = new TzrChampReport(sous, &sous->zrChampListingList(), champBI);
      champ->Fonction = fListing;
      sous->zrChampListingList().Add(champ);
      attendus.push_back(champ);
    }
    // The vector holds the base type, and the cast back is valid because the entry was added just
    // above as a TzrChampReport. It is then taken off the expected list.
    static_cast<TzrChampReport*>(attendus.back())->IsChecked = false;
    attendus.pop_back();
  }
  TzrChampReportList liste;
  RemplirChampSousReportList(*report, liste);
  ASSERT_EQ(liste.Count(), attendus.size());
  // Fields are compared by address, so two fields on the same source cannot be mistaken for each
  // other.
  for (std::size_t i = 0; i < attendus.size(); ++i) EXPECT_EQ(liste.GetItem(i), attendus[i]);
}

// The run tells its progress to the please-wait notice through the report's progress handler.
TEST_F(CreerReportDemo, ProgressReachesThePleaseWaitNotice) {
  // The scripted interface must be in place before the notice opens, because it records the texts
  // shown.
  ScopedScriptedUI ui;
  report->SetEtatType(etCellule);
  Quantite(fCellule);
  // The notice has to be open during the run for progress to reach it. The opening text may be
  // recorded as well, so the check searches the list for the creation message.
  TfPatience::Afficher("Veuillez patienter...");
  TzrResultatReport resultat = CreerReport(*report, true);
  TfPatience::Masquer();
  EXPECT_NE(std::find(ui->patience.begin(), ui->patience.end(), Msg(strrs_CreationReport)), ui->patience.end());
}

// With the records freed, every record a cell still points at is one the result owns: reading them
// all (subtotal and total places included) is safe under AddressSanitizer.
TEST_F(CreerReportDemo, CrossTabCellsReachNoFreedRecord) {
  report->SetEtatType(etTableau);
  // Totals in both directions and a subtotal on the row field give the table cells whose records
  // do not come straight from the query.
  report->SetTotalLigne(aSomme, true);
  report->SetTotalColonne(aSomme, true);
  Categorie(fLigne)->SetSousTotal(aSomme, true);
  Categorie(fColonne);
  Quantite(fIndicateur);
  TzrResultatReport resultat = CreerReport(*report, true);
  ASSERT_EQ(resultat.Tableaux.size(), 1u);
  const TzrTableauSimple& t = *resultat.Tableaux[0];
  int valeurs = 0;
  for (int r = 0; r < t.GetHauteur(true); ++r) {
    for (int c = 0; c < t.GetLargeur(true); ++c) {
      const TzrCellule* cellule = t.GetCellule(r, c);
      if (cellule == nullptr) continue;
      if (cellule->Emplacement == rnpIndicValeur) ++valeurs;
      if (cellule->zrEnregistrement != nullptr) {
        // A record holds at least the row, the column and the indicator. Reading its size is what
        // touches the memory.
        EXPECT_GE(cellule->zrEnregistrement->Taille(), 3);
      }
    }
  }
  // Guards against a pass on a table without value cells, where the loop would have checked
  // nothing of interest.
  EXPECT_GT(valeurs, 0);
}

// A total the database refuses to compute stops the listing with its prefix, never as a blank.
TEST_F(CreerReportDemo, DatabaseTotalFailureStopsTheListing) {
  report->SetEtatType(etListing);
  TzrChampReport* texte = Formule("Texte", "[CATEGORY]", fListing);
  texte->SetAgregation(aAucune);
  // The total is left to the database, which is asked for the sum of a text formula and refuses
  // it.
  texte->IsCalculTotalBD = true;
  texte->SetSousTotal(aSomme, true);
  try {
    static_cast<void>(CreerReport(*report, true));
    FAIL() << "no error";
  } catch (const ExceptionDetail& e) {
    EXPECT_EQ(std::string(e.what()).rfind(Msg(strrs_ErrCreationListing) + "\r\n", 0), 0u) << e.what();
    // The message must name the field, so that the user can tell which total failed, and Detail
    // must carry a cause.
    EXPECT_NE(std::string(e.what()).find("Texte"), std::string::npos) << e.what();
    EXPECT_FALSE(e.Detail().empty());
  }
}

TEST(ClassRecupererNomZone, TrimComesBeforeTheRemovalOfTheKey) {
  // In the second case the trim removes only the blank after Ventes, because the key still stands
  // before the leading ones; once the key is removed, those two blanks remain. The third case
  // shows that the key is removed again when repeated, whatever its case. A text that lacks the
  // opening or the closing part gives an empty name.
  const struct {
    const char* texte;
    const char* attendu;
  } cas[] = {
      {"{Name:Ventes}", "Ventes"},
      {"avant {Name:  Ventes } après", "  Ventes"},
      {"{Name:NAME:x}", "x"},
      {"Ventes}", ""},
      {"{Name:Ventes", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(ClassRecupererNomZone(c.texte), c.attendu) << c.texte;
}

}  // namespace
}  // namespace vantelo::testing
