// The report object's members inside a web project, early-bound: the result of a report of a
// reporting page with the merges of its repeated labels per grid, a run after another starting
// from empty range lists, which reports are details of which master, and a master's zoom that
// filters its details. Every expected grid and merge comes from the database's own SQL.

#include "automation/classes/ReportClasses.h"
#include "automation/classes/ResultClasses.h"
#include "automation/tests/ClientObjects.h"
#include "connectivity/SyntaxeSQL.h"
#include "connectivity/backends/Backend.h"
#include "core/StringList.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Table.h"
#include "report/engine/ZonesReport.h"
#include "web/TableurWeb.h"
#include "web/tests/WebFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace vantelo::automation::vantelo_classes {
namespace {

namespace client = ::VanteloClient;

using Ensemble = std::map<std::string, double>;

double Nombre(const std::string& aTexte) {
  std::string texte;
  for (char c : aTexte) {
    if (c == ',') texte += '.';
    else if (c != ' ') texte += c;
  }
  return texte.empty() ? 0 : std::stod(texte);
}

class ReportWebExecution : public testing::WebFixture {
 protected:
  void SetUp() override {
    WebFixture::SetUp();
    SetTypeTableur(tWeb);
    DefinirClassesTableur(tWeb, std::make_shared<TzrTableurWebClass>(), std::make_shared<TzrRangeWebClass>(),
                          std::make_shared<TzrMasqueWebClass>());
    base = (donnees.Path() / "ventes.db").string();
    backends::ConnectionSpec spec;
    spec.engine = backends::Engine::SQLite;
    spec.database = base;
    std::unique_ptr<backends::Session> session = backends::OpenSession(spec);
    for (const char* sql :
         {"CREATE TABLE PRODUCTS (PRODUCT_ID INTEGER, PRODUCT_NAME VARCHAR(60), CATEGORY VARCHAR(40))",
          "CREATE TABLE ORDER_LINES (PRODUCT_ID INTEGER, QUANTITY INTEGER)",
          "INSERT INTO PRODUCTS VALUES (1, 'Stylo bleu', 'Bureau'), (2, 'Stylo rouge', 'Bureau'), "
          "(3, 'Papier', 'Bureau'), (4, 'Café', 'Cuisine'), (5, 'Thé', 'Cuisine'), (6, 'Sel', 'Epicerie')",
          "INSERT INTO ORDER_LINES VALUES (1, 5), (2, 1), (3, 4), (1, 2), (4, 7), (5, 3), (6, 9)"}) {
      session->Prepare(sql)->Execute();
    }
    if (session->InTransaction()) session->Commit();
    Modeliser(*projet);
  }
  void TearDown() override {
    for (TzrReport* r : orphelins) r->Liberer();
    for (TzrConnexion* c : connexions) c->FermerConnexion();
    WebFixture::TearDown();
    DefinirClassesTableur(tExcel, nullptr, nullptr, std::make_shared<TzrMasqueClass>());
    SetTypeTableur(tExcel);
  }

  // The model "Ventes" of a project over the SQLite database: products joined to their lines.
  void Modeliser(TzrProjetWeb& aProjet) {
    TzrConnexion* connexion = aProjet.zrConnSourceList().GetByNom("Demonstration");
    connexion->SetCoucheDBExpress("SQLite");
    connexion->SetPilote("");
    TSyntaxeSQL syntaxe;
    SyntaxeSQLParDefaut("SQLite", "", false, syntaxe);
    connexion->SetSyntaxeSQL(syntaxe);
    connexion->IsUniDAC = true;
    StringList parametres;
    parametres.SetValue("Database", base);
    parametres.SetValue("FetchRows", "100");
    connexion->SetParametreCommaText(parametres.CommaText());
    connexion->ReInitialiserConnection(false, true);
    connexions.push_back(connexion);
    auto* modele = dynamic_cast<TzrModele*>(aProjet.zrConnSourceList().GetModeleByNomArbre("Demonstration/Ventes"));
    auto table = [&](const std::string& aNom, const std::string& aAlias) {
      auto* t = new TzrTable(modele, modele->zrTableList(), aNom);
      t->SetAlias(aAlias);
      modele->zrTableList()->Add(t);
      return t;
    };
    auto colonne = [](TzrTable* aTable, const std::string& aNom, TChampType aType) {
      auto* champ = new TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, aType == ftzrTexte ? 60 : 0);
      aTable->zrChampList().Add(champ);
      return champ;
    };
    auto champBI = [&](TzrChamp* aColonne) {
      auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), aColonne, nullptr);
      modele->zrChampBIList().Add(bi);
      return bi;
    };
    TzrTable* produits = table("PRODUCTS", "P");
    TzrTable* lignes = table("ORDER_LINES", "L");
    TzrChamp* produitId = colonne(produits, "PRODUCT_ID", ftzrNumerique);
    champBI(colonne(produits, "PRODUCT_NAME", ftzrTexte))->SetQualification(qDimension);
    champBI(colonne(produits, "CATEGORY", ftzrTexte))->SetQualification(qDimension);
    TzrChamp* ligneProduit = colonne(lignes, "PRODUCT_ID", ftzrNumerique);
    TzrChampBI* quantite = champBI(colonne(lignes, "QUANTITY", ftzrNumerique));
    quantite->SetQualification(qIndicateur);
    quantite->SetAgregation(aSomme);
    auto* jointure = new TzrJointure(modele, produitId, ligneProduit, nullptr, nullptr, tjSimple, oEgal, 0);
    jointure->SetList(modele->zrJointureList());
    modele->zrJointureList()->Add(jointure);
  }

  // A report field on the model field of that name, in the list of aFonction.
  static void Placer(TzrReport& aReport, const std::string& aChamp, TFonctionType aFonction) {
    TzrChampBI* bi = dynamic_cast<TzrChampBI*>(aReport.zrModele()->zrChampBIList().GetByNom(aChamp, false, true));
    ASSERT_NE(bi, nullptr) << aChamp;
    TzrChampReportList& liste = aReport.GetChampReportList(aFonction);
    auto* champ = new TzrChampReport(&aReport, &liste, bi);
    champ->Fonction = aFonction;
    if (aFonction == fIndicateur) champ->SetAgregation(aSomme);
    else champ->SetTri(tCroissant);
    liste.Add(champ);
  }
  // A report of a project on a page (or on none), over that project's model unless one is given.
  TzrReport& NouveauReport(TzrProjetWeb& aProjet, TzrPage* aPage, const std::string& aNom,
                           TzrModele* aModele = nullptr) {
    auto* report = new TzrReport(&aProjet);
    report->SetNom(aNom);
    report->SetEtatType(etTableau);
    TzrModele* modele = aModele ? aModele
                                : dynamic_cast<TzrModele*>(
                                      aProjet.zrConnSourceList().GetModeleByNomArbre("Demonstration/Ventes"));
    // The folder that offers the model, in the project the model belongs to.
    auto* source = dynamic_cast<TzrProjetWeb*>(modele->Owner()->Owner());
    report->zrDossierDiffuse =
        source->zrDossierDiffuseList()->GetByNom(modele->GetNom() == "Achats" ? "Finance" : "Commercial");
    report->SetzrModele(modele);
    if (aPage != nullptr) {
      report->SetList(&aPage->zrReportList());
      aPage->zrReportList().Add(report);
    } else {
      orphelins.push_back(report);
    }
    return *report;
  }
  static client::Report Objet(TzrReport& aReport) { return clientOf<client::Report>(ReportObject(&aReport)); }

  // The database's own answer: label -> quantity.
  Ensemble Attendu(const std::string& aSQL) const {
    backends::ConnectionSpec spec;
    spec.engine = backends::Engine::SQLite;
    spec.database = base;
    std::unique_ptr<backends::Session> session = backends::OpenSession(spec);
    std::unique_ptr<backends::ResultSet> lignes = session->Query(aSQL);
    Ensemble resultat;
    while (lignes->Next()) resultat[std::string(lignes->GetText(0))] = lignes->GetDouble(1);
    return resultat;
  }
  // The value rows of a one-dimension grid: the row label in column aColonne, the quantity after
  // the last row label.
  static Ensemble Lu(const client::CellArray& aGrille, int aColonne = 0) {
    Ensemble resultat;
    for (int ligne = 0; ligne < aGrille.get_CountRow(); ++ligne) {
      if (aGrille.get_IsCellNull(ligne, aColonne) || aGrille.get_CellDisposition(ligne, aColonne) != cdRowValue)
        continue;
      resultat[aGrille.get_CellValue(ligne, aColonne)] = Nombre(aGrille.get_CellValue(ligne, aGrille.get_CountColumn() - 1));
    }
    return resultat;
  }

  testing::TempDir donnees;
  std::string base;
  std::vector<TzrConnexion*> connexions;
  std::vector<TzrReport*> orphelins;  // reports no page holds
};

using Fusion = std::tuple<int, int, int, int>;

std::multiset<Fusion> Fusions(const client::CellArray& aGrille) {
  std::multiset<Fusion> fusions;
  client::MergeList liste = aGrille.get_MergeList();
  EXPECT_TRUE(liste.get() != nullptr);
  if (!liste.get()) return fusions;
  for (int i = 0; i < liste.get_Count(); ++i) {
    fusions.emplace(liste.get_FirstRowByIndex(i), liste.get_FirstColumnByIndex(i), liste.get_LastRowByIndex(i),
                    liste.get_LastColumnByIndex(i));
  }
  return fusions;
}

// The merges a grid of category and product rows must carry: for each category of more than one
// product (the database says how many), its label over the rows of its products.
std::multiset<Fusion> FusionsAttendues(const client::CellArray& aGrille, const Ensemble& aProduitsParCategorie) {
  std::multiset<Fusion> fusions;
  for (const auto& [categorie, nombre] : aProduitsParCategorie) {
    int premiere = -1, compte = 0;
    for (int ligne = 0; ligne < aGrille.get_CountRow(); ++ligne) {
      if (aGrille.get_CellDisposition(ligne, 0) != cdRowValue || aGrille.get_CellValue(ligne, 0) != categorie) continue;
      if (premiere < 0) premiere = ligne;
      ++compte;
    }
    EXPECT_EQ(compte, static_cast<int>(nombre)) << categorie;
    if (compte > 1) fusions.emplace(premiere, 0, premiere + compte - 1, 0);
  }
  return fusions;
}

TEST_F(ReportWebExecution, CreateReportOnAPageMergesTheLabelsOfEachGridAndStartsAgainFromEmptyRanges) {
  const std::string parCategorie =
      "SELECT P.CATEGORY, COUNT(DISTINCT P.PRODUCT_ID) FROM PRODUCTS P JOIN ORDER_LINES L ON L.PRODUCT_ID = "
      "P.PRODUCT_ID";
  struct Cas {
    const char* nom;
    bool isRupture;  // one grid per category
  };
  TzrReporting& reporting = Reporting("Tableau");
  TzrPage& page = Page(reporting, "Accueil");
  for (const Cas& c : {Cas{"Sans rupture", false}, Cas{"Par catégorie", true}}) {
    SCOPED_TRACE(c.nom);
    TzrReport& ventes = NouveauReport(*projet, &page, c.nom);
    Placer(ventes, "CATEGORY", fLigne);
    Placer(ventes, "PRODUCT_NAME", fLigne);
    Placer(ventes, "QUANTITY", fIndicateur);
    if (c.isRupture) {
      Placer(ventes, "CATEGORY", fRupture);
      ventes.GetChampReportList(fRupture).GetItem(0)->TypeRupture = rLigne;
    }
    client::Report r = Objet(ventes);
    const Ensemble categories = Attendu(parCategorie + " GROUP BY P.CATEGORY");
    // Twice: the second run's merges are its own, not added to the first run's.
    for (int tour = 0; tour < 2; ++tour) {
      SCOPED_TRACE(tour);
      client::BreakingCellArray resultat = r.CreateReport();
      EXPECT_FALSE(r.get_IsConnected());
      ASSERT_EQ(resultat.get_CountBreaking(), c.isRupture ? static_cast<int>(categories.size()) : 1);
      for (int g = 0; g < resultat.get_CountBreaking(); ++g) {
        client::CellArray grille = resultat.get_CellArray(g);
        Ensemble attendues = categories;
        if (c.isRupture) {
          ASSERT_EQ(grille.get_CountBreaking(), 1);
          attendues = Attendu(parCategorie + " WHERE P.CATEGORY = '" + grille.get_BreakingValue(0) +
                              "' GROUP BY P.CATEGORY");
          ASSERT_EQ(attendues.size(), 1u);
        }
        EXPECT_EQ(Fusions(grille), FusionsAttendues(grille, attendues)) << g;
      }
    }
    // Nothing is left in the ranges for the next report.
    for (std::size_t role = 0; role < NombreIdentifiants<TDispositionCelluleType>(); ++role) {
      auto* range = dynamic_cast<TzrRangeWeb*>(
          RangeDeTravail(ventes.GetFormatReport(static_cast<TDispositionCelluleType>(role))));
      ASSERT_NE(range, nullptr);
      EXPECT_EQ(range->FusionList().Count(), 0u) << role;
    }
  }
}

TEST_F(ReportWebExecution, IsDetailOfHoldsOnlyForADetailOfTheMastersPagesInTheSameProject) {
  TzrReporting& reporting = Reporting("Tableau");
  TzrPage& accueil = Page(reporting, "Accueil");
  TzrPage& detail = Page(reporting, "Detail");
  TzrPage& autre = Page(reporting, "Autre");
  TzrReport& maitre = NouveauReport(*projet, &accueil, "Maitre");
  maitre.IsMaitre = true;
  maitre.NomFeuilleDetailList.Add("Detail");
  TzrReport& simple = NouveauReport(*projet, &accueil, "Simple");  // not a master
  simple.NomFeuilleDetailList.Add("Detail");
  TzrReport& sansMaitre = NouveauReport(*projet, &detail, "Pas un détail");
  TzrReport& surDetail = NouveauReport(*projet, &detail, "Détail");
  TzrReport& surAutre = NouveauReport(*projet, &autre, "Détail ailleurs");
  TzrReport& horsPage = NouveauReport(*projet, nullptr, "Hors page");
  TzrReport& autreModele = NouveauReport(*projet, &detail, "Achats", Modele("Demonstration/Achats"));
  // Another project with the same names throughout: its reports are never details of this one's.
  autres.push_back(WebFixture::Nouveau("Ailleurs"));
  TzrProjetWeb& ailleurs = *autres.back();
  Modeliser(ailleurs);
  auto* reportingAilleurs = new TzrReporting(&ailleurs, &ailleurs.zrReportingList(), "Tableau");
  ailleurs.zrReportingList().Add(reportingAilleurs);
  TzrPage& detailAilleurs = Page(*reportingAilleurs, "Detail");
  TzrReport& etranger = NouveauReport(ailleurs, &detailAilleurs, "Détail");
  TzrReport& maitreAilleurs = NouveauReport(ailleurs, &detailAilleurs, "Maitre");
  maitreAilleurs.IsMaitre = true;
  maitreAilleurs.NomFeuilleDetailList.Add("Detail");
  for (TzrReport* r : {&surDetail, &surAutre, &horsPage, &autreModele, &etranger})
    r->IsDetail = true;

  struct Cas {
    TzrReport* report;
    TzrReport* master;
    bool attendu;
  };
  const Cas cas[] = {
      {&surDetail, &maitre, true},
      {&surDetail, &simple, false},            // the master is no master
      {&sansMaitre, &maitre, false},           // the report is no detail
      {&surAutre, &maitre, false},             // its page is not one of the master's
      {&horsPage, &maitre, false},             // no page holds it
      {&autreModele, &maitre, false},          // another model
      {&etranger, &maitre, false},             // another project
      {&surDetail, &maitreAilleurs, false},    // a master of another project
      {&maitre, &maitre, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(Objet(*c.report).get_IsDetailOf(Objet(*c.master)), c.attendu)
        << c.report->GetNom() << " / " << c.master->GetNom();
  }
  EXPECT_FALSE(Objet(surDetail).get_IsDetailOf(client::Report()));
  // Nor can a report of another project take this one's model, the one way to share the master's.
  TzrModele* propre = etranger.zrModele();
  EXPECT_NE(codeOf([&] { Objet(etranger).put_Model(Objet(maitre).get_Model()); }), S_OK);
  EXPECT_EQ(etranger.zrModele(), propre);  // the refused model is not kept
  EXPECT_FALSE(Objet(etranger).get_IsDetailOf(Objet(maitre)));
}

TEST_F(ReportWebExecution, ZoomOfAMasterFiltersItsDetailsOnTheRecordsValues) {
  TzrReporting& reporting = Reporting("Tableau");
  TzrPage& accueil = Page(reporting, "Accueil");
  TzrPage& detail = Page(reporting, "Detail");
  TzrPage& autre = Page(reporting, "Autre");
  TzrReport& maitre = NouveauReport(*projet, &accueil, "Maitre");
  Placer(maitre, "CATEGORY", fLigne);
  Placer(maitre, "QUANTITY", fIndicateur);
  maitre.IsMaitre = true;
  maitre.NomFeuilleDetailList.Add("Detail");
  // Products by quantity: the filtered detail, a report of the same page that is no detail, and a
  // detail on a page the master does not drive.
  TzrReport* produits[3] = {&NouveauReport(*projet, &detail, "Détail"), &NouveauReport(*projet, &detail, "Pas un détail"),
                            &NouveauReport(*projet, &autre, "Détail ailleurs")};
  for (TzrReport* r : produits) {
    Placer(*r, "PRODUCT_NAME", fLigne);
    Placer(*r, "QUANTITY", fIndicateur);
  }
  produits[0]->IsDetail = true;
  produits[2]->IsDetail = true;
  const std::string question =
      "SELECT P.PRODUCT_NAME, SUM(L.QUANTITY) FROM PRODUCTS P JOIN ORDER_LINES L ON L.PRODUCT_ID = P.PRODUCT_ID";
  const Ensemble tous = Attendu(question + " GROUP BY P.PRODUCT_NAME");

  client::Report m = Objet(maitre);
  client::CellArray grille = m.CreateReport().get_CellArray(0);
  // Each category in turn: the detail shows its products only, whatever the zoom before.
  for (const std::string categorie : {"Bureau", "Cuisine", "Bureau"}) {
    SCOPED_TRACE(categorie);
    client::Record_ enregistrement;
    for (int ligne = 0; ligne < grille.get_CountRow(); ++ligne) {
      if (grille.get_CellDisposition(ligne, 0) == cdRowValue && grille.get_CellValue(ligne, 0) == categorie &&
          !grille.get_IsCellRecordNull(ligne, 1))
        enregistrement = grille.get_CellRecord(ligne, 1);
    }
    ASSERT_TRUE(enregistrement.get() != nullptr);
    m.ZoomMasterDetail(enregistrement);
    EXPECT_EQ(Lu(Objet(*produits[0]).CreateReport().get_CellArray(0)),
              Attendu(question + " WHERE P.CATEGORY = '" + categorie + "' GROUP BY P.PRODUCT_NAME"));
    EXPECT_EQ(Lu(Objet(*produits[1]).CreateReport().get_CellArray(0)), tous);
    EXPECT_EQ(Lu(Objet(*produits[2]).CreateReport().get_CellArray(0)), tous);
  }

  // A master that no page holds zooms nothing, and says nothing.
  TzrReport& horsPage = NouveauReport(*projet, nullptr, "Hors page");
  horsPage.IsMaitre = true;
  horsPage.NomFeuilleDetailList.Add("Autre");
  Placer(horsPage, "CATEGORY", fLigne);
  Objet(horsPage).ZoomMasterDetail(Objet(horsPage).NewRecord("Cuisine"));
  EXPECT_EQ(Lu(Objet(*produits[2]).CreateReport().get_CellArray(0)), tous);
}

}  // namespace
}  // namespace vantelo::automation::vantelo_classes
