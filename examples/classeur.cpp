// The main job on a real workbook: the demonstration sales cross-tab (units by region and
// category) and the category listing (units, summed below) refreshed in the sheet
// "Ventes" of an .xlsx that the user keeps, through the office (LibreOffice Calc); the user's own
// sheets and formulas stay as they are. The workbook is saved as .xlsx and exported as PDF. A first
// run writes the reports at Ventes!B3 and Ventes!B16; the next ones refresh them where they stand.
//
//   vantelo-classeur Exemple.xlsx [Exemple.pdf]
//
// The demonstration database is created on first use in the data folder ($VANTELO_DATA_DIR or
// ~/.local/share/vantelo), as for vantelo-example.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "connectivity/Connexion.h"
#include "core/Editeur.h"
#include "core/Journal.h"
#include "core/Langue.h"
#include "excel/ClassesTableurXL.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/ServicesModele.h"
#include "model/objects/Table.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Report.h"
#include "report/engine/ModeleInutile.h"
#include "report/engine/ReportExecution.h"

namespace {

using namespace vantelo;

// The sales model: regions, customers, orders, their lines and products; the region, the category
// and the units.
TzrModele* ModeleVentes(TzrConnexion& aDemo) {
  auto* modele = new TzrModele(&aDemo, &aDemo.zrModeleList(), "Ventes");
  aDemo.zrModeleList().Add(modele);
  modele->SetIsChargement(false);
  const auto table = [modele](const std::string& aNom, const std::string& aAlias) {
    auto* t = new TzrTable(modele, modele->zrTableList(), aNom);
    t->SetAlias(aAlias);
    modele->zrTableList()->Add(t);
    return t;
  };
  const auto colonne = [](TzrTable* aTable, const std::string& aNom, TChampType aType) {
    auto* c = new TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, aType == ftzrTexte ? 60 : 0);
    aTable->zrChampList().Add(c);
    return c;
  };
  const auto joindre = [modele](TzrChamp* a1, TzrChamp* a2) {
    auto* jointure = new TzrJointure(modele, a1, a2, nullptr, nullptr, tjSimple, oEgal, 0);
    jointure->SetList(modele->zrJointureList());
    modele->zrJointureList()->Add(jointure);
  };
  TzrTable* regions = table("REGIONS", "R");
  TzrTable* clients = table("CUSTOMERS", "C");
  TzrTable* commandes = table("ORDERS", "O");
  TzrTable* lignes = table("ORDER_LINES", "L");
  TzrTable* produits = table("PRODUCTS", "P");
  TzrChamp* region = colonne(regions, "REGION_NAME", ftzrTexte);
  TzrChamp* categorie = colonne(produits, "CATEGORY", ftzrTexte);
  TzrChamp* quantite = colonne(lignes, "QUANTITY", ftzrNumerique);
  joindre(colonne(regions, "REGION_ID", ftzrNumerique), colonne(clients, "REGION_ID", ftzrNumerique));
  joindre(colonne(clients, "CUSTOMER_ID", ftzrNumerique), colonne(commandes, "CUSTOMER_ID", ftzrNumerique));
  joindre(colonne(commandes, "ORDER_ID", ftzrNumerique), colonne(lignes, "ORDER_ID", ftzrNumerique));
  joindre(colonne(produits, "PRODUCT_ID", ftzrNumerique), colonne(lignes, "PRODUCT_ID", ftzrNumerique));
  TzrChampBIList& champs = modele->zrChampBIList();
  champs.Add(new TzrChampBI(modele, &champs, region, nullptr));
  champs.Add(new TzrChampBI(modele, &champs, categorie, nullptr));
  champs.Add(new TzrChampBI(modele, &champs, quantite, nullptr));
  modele->ClearIsModified();
  return modele;
}

TzrReport* Report(TzrModele* aModele, const std::string& aNom, TReportType aType) {
  auto* report = new TzrReport(nullptr);
  report->SetNom(aNom);
  report->SetEtatType(aType);
  report->SetzrModele(aModele);
  return report;
}

TzrChampReport* Placer(TzrReport* aReport, TzrChampBI* aChampBI, TFonctionType aFonction, TAgregationType aAgregation) {
  TzrChampReportList& liste = aReport->GetChampReportList(aFonction);
  auto* champ = new TzrChampReport(aReport, &liste, aChampBI);
  champ->Fonction = aFonction;
  champ->SetAgregation(aAgregation);
  champ->SetTri(aAgregation == aAucune ? tCroissant : tAucun);
  liste.Add(champ);
  return champ;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vantelo;
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: vantelo-classeur WORKBOOK.xlsx [EXPORT.pdf]\n";
    return 2;
  }
  const std::string classeur = std::filesystem::absolute(argv[1]).string();
  const std::string pdf =
      std::filesystem::absolute(argc == 3 ? std::filesystem::path(argv[2])
                                          : std::filesystem::path(argv[1]).replace_extension(".pdf"))
          .string();
  struct Liberer {
    void operator()(TzrReport* aReport) const { aReport->Liberer(); }
  };
  using ReportPropre = std::unique_ptr<TzrReport, Liberer>;
  int resultat = 0;
  try {
    // What the deliverable library installs as it loads, and the office as the spreadsheet.
    InstallerServicesModele();
    InstallerNettoyageModeleInutile();
    InstallJournalAsHeadlessSink();
    InitialiserEditeur();
    SetProduitType(pSDK);
    SetProduitType(pBuilder);
    InitialiserLangue();
    InstallerClassesTableurXL();

    TzrConnexion demo(nullptr);
    demo.InitialiserDemonstration("Demonstration");
    TzrModele* modele = ModeleVentes(demo);
    const TzrChampBIList& champs = modele->zrChampBIList();
    // Freed before the connection that owns their model.
    ReportPropre tableau(Report(modele, "Unités par région et catégorie", etTableau));
    Placer(tableau.get(), champs.GetItem(0), fLigne, aAucune);
    Placer(tableau.get(), champs.GetItem(1), fColonne, aAucune);
    Placer(tableau.get(), champs.GetItem(2), fIndicateur, aSomme);
    ReportPropre listing(Report(modele, "Ventes par catégorie", etListing));
    Placer(listing.get(), champs.GetItem(1), fListing, aAucune);
    Placer(listing.get(), champs.GetItem(2), fListing, aSomme)->SetSousTotal(aSomme, true);

    std::unique_ptr<TzrTableur> tableur = CreerTableur(tableau.get());
    tableur->SeConnecter(false, false, classeur, 0);
    tableur->SelectionnerFeuille("Ventes", true);
    for (auto [report, cellule] : {std::pair{tableau.get(), "B3"}, std::pair{listing.get(), "B16"}}) {
      std::unique_ptr<TzrRange> place = tableur->GetFeuilleEC()->GetRange(cellule);
      // A report already in the workbook is refreshed at its anchor; else it is written there.
      std::unique_ptr<TzrRange> ancre = tableur->GetCelluleCommentaire(place.get());
      if (!ancre) tableur->SelectionnerCellule(cellule);
      Executer(*report, *tableur, ancre.get(), ancre != nullptr, false);
      if (tableur->IsFiged()) tableur->Defiger();
      std::cout << (ancre ? "Refreshed" : "Written") << " \"" << report->GetNom() << "\" at Ventes!" << cellule << '\n';
    }
    tableur->ForcerCalcul();
    tableur->SauverClasseur(classeur, eTableur);
    tableur->ExcelExportPDFNatif(pdf);
    tableur->SeDeconnecter();
    tableur.reset();
    demo.FermerConnexion();
    std::cout << "Saved " << classeur << " and " << pdf << '\n';
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    resultat = 1;
  }
  // The office this program started stops with it.
  try {
    TzrTableur::ClassFermerTableur();
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
  }
  return resultat;
}
