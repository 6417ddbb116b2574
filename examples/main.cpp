// A first program over the library: starts as an SDK client would (publisher, product type, the
// user-interface language read from the settings store), then prints the version text, the
// product's name and a translated message in each language; then sets up the built-in
// demonstration database (created on first use in the data folder, $VANTELO_DATA_DIR or
// ~/.local/share/vantelo) and lists its tables, their columns and a few rows through the driver
// layer; last, builds a model over two joined tables of that database with a calculated field and
// a filter, prints the SELECT the model writes and runs it; then lays the sales by region and
// category out as a cross-tab report and prints its grid; then runs a report of two row fields, a
// column field and two indicators through the record-list generator and prints its query and
// records; runs the model as a listing report into an in-memory workbook and prints the sheet;
// last, creates a Data project in the
// data folder ("Exemple") with a connection to that database and the model, and loads it as the
// automation objects do (settings, users by names, "Admin" for a new project, the whole load), then
// lists its connections, models and users.
//
//   vantelo-example            the language stored under "Langue" (when none, the locale's:
//                              LANG or LC_MESSAGES in French, English or Spanish, else French)
//   vantelo-example --set-langue N   stores N (1 French, 2 English, 3 Spanish) for the current user
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <algorithm>
#include <string>

#include "core/Constants.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Langue.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "connectivity/Connection.h"
#include "connectivity/Connexion.h"
#include "connectivity/Entrepot.h"
#include "model/objects/ChampBI.h"
#include "model/filter/Filtre.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "project/ProjetEdition.h"
#include "project/ProjetList.h"
#include "project/Utilisateur.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/GenerateurEnregistrement.h"
#include "report/definition/Report.h"
#include "report/engine/ClasseurMemoire.h"
#include "report/engine/ReportExecution.h"
#include "report/engine/TableauCroise.h"

namespace {

using namespace vantelo;

// A table of a model under its alias, and a column of a table (texts of aTaille characters).
TzrTable* AjouterTable(TzrModele* aModele, const std::string& aNom, const std::string& aAlias) {
  auto* t = new TzrTable(aModele, aModele->zrTableList(), aNom);
  t->SetAlias(aAlias);
  aModele->zrTableList()->Add(t);
  return t;
}

TzrChamp* AjouterColonne(TzrTable* aTable, const std::string& aNom, TChampType aType, int aTaille) {
  auto* c = new TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, aType == ftzrTexte ? aTaille : 0);
  aTable->zrChampList().Add(c);
  return c;
}

// Loads (and on first run creates) the Data project "Exemple" in the data folder, as the automation
// objects do, and lists what it holds.
void ChargerProjetExemple() {
  SetClasseProjet(&ConstruireProjet<TzrProjetData>);
  TzrProjetList liste;
  TzrProjet* projet = CreerProjet(nullptr, nullptr, &liste, "Exemple", RepertoireDonnees() + "Exemple");
  liste.Add(projet);
  const bool nouveau =
      !std::filesystem::exists(projet->CheminUtilisateur()) && !std::filesystem::exists(projet->CheminModele());
  if (!projet->EnregistrerNom()) throw ExceptionDetail("Impossible de créer le projet", projet->GetCheminKernfold());
  projet->ChargerPropriete();
  projet->ChargerUtilisateurList(true, false);
  if (nouveau && projet->zrUtilisateurList()->Count() == 0) {
    projet->AjouterAdmin();
    projet->SauverUtilisateurList();
    projet->EnregistrerPropriete();
    // A connection to the demonstration database with one model, written as the designer would.
    auto* connexion = new TzrConnexion(projet, &projet->zrConnSourceList(), "Demonstration", "", "");
    projet->zrConnSourceList().Add(connexion);
    connexion->InitialiserDemonstration("Demonstration");
    connexion->Sauver();
    auto* modele = new TzrModele(connexion, &connexion->zrModeleList(), "Produits");
    connexion->zrModeleList().Add(modele);
    modele->SetIsChargement(false);
    auto* table = new TzrTable(modele, modele->zrTableList(), "PRODUCTS");
    modele->zrTableList()->Add(table);
    auto* categorie = new TzrChamp(table, &table->zrChampList(), "CATEGORY", ftzrTexte, 40);
    table->zrChampList().Add(categorie);
    modele->zrChampBIList().Add(new TzrChampBI(modele, &modele->zrChampBIList(), categorie, nullptr));
    modele->SauverDocument();
    projet->zrConnSourceList().FermerConnexionList();
    projet->Vider();
    projet->ChargerUtilisateurList(true, false);
  }
  projet->SetzrUtilisateur(projet->zrUtilisateurList()->GetByNom("Admin"));
  projet->ChargerTout(
      nullptr, false, false, "", false,
      [](TzrComponent*, const std::string& aMessage) { std::cerr << aMessage << '\n'; }, true);
  projet->ChargerPreference();

  std::cout << "\nProject " << projet->NomAvecKernfold() << (nouveau ? " (created)" : "") << ":\n";
  for (std::size_t c = 0; c < projet->zrConnSourceList().Count(); ++c) {
    TzrConnexion* connexion = projet->zrConnSourceList().GetItem(c);
    std::cout << "  connection " << connexion->GetNom() << '\n';
    TzrModeleList& modeles = ModeleListDe(*connexion);
    for (std::size_t m = 0; m < modeles.Count(); ++m) std::cout << "    model " << modeles.GetItem(m)->GetNom() << '\n';
  }
  for (std::size_t u = 0; u < projet->zrUtilisateurList()->Count(); ++u) {
    const TzrUtilisateur* utilisateur = projet->zrUtilisateurList()->GetItem(u);
    std::cout << "  user " << utilisateur->GetNom() << (utilisateur->IsAdmin() ? " (administrator)" : "") << '\n';
  }
  projet->zrConnSourceList().FermerConnexionList();
}

// The sales of the demonstration database as a cross-tab report: regions in rows, categories in
// columns, the turnover summed, with the total of each line and of each column; the grid the engine
// lays out is printed line by line.
void ImprimerTableauCroise(TzrConnection& aPilote) {
  TzrReport* report = new TzrReport(nullptr);
  report->SetNom("Ventes");
  const auto champ = [report](const std::string& aNom, TFonctionType aFonction, TChampType aType) {
    TzrChampReportList& liste = report->GetChampReportList(aFonction);
    auto* c = new TzrChampReport(report);
    c->SetList(&liste);
    c->Fonction = aFonction;
    c->SetNom(aNom);
    c->SetTypeChamp(aType);
    liste.Add(c);
    return c;
  };
  TzrChampReport* region = champ("Region", fLigne, ftzrTexte);
  TzrChampReport* categorie = champ("Category", fColonne, ftzrTexte);
  TzrChampReport* chiffre = champ("Turnover", fIndicateur, ftzrNumerique);
  region->SetTri(tCroissant);
  categorie->SetTri(tCroissant);
  chiffre->SetAgregation(aSomme);
  report->SetTotalLigne(aSomme, true);
  report->SetTotalColonne(aSomme, true);
  const std::vector<TzrChampReport*> selection{region, categorie, chiffre};
  for (std::size_t i = 0; i < selection.size(); ++i) selection[i]->PlaceDansRequete = static_cast<int>(i);

  TzrEnregistrementList enregistrements(selection);
  auto query = aPilote.CreerQuery();
  query->SetSQL(
      "SELECT r.REGION_NAME, p.CATEGORY, SUM(l.QUANTITY * l.UNIT_PRICE) FROM ORDER_LINES l "
      "JOIN ORDERS o ON o.ORDER_ID = l.ORDER_ID JOIN CUSTOMERS c ON c.CUSTOMER_ID = o.CUSTOMER_ID "
      "JOIN REGIONS r ON r.REGION_ID = c.REGION_ID JOIN PRODUCTS p ON p.PRODUCT_ID = l.PRODUCT_ID "
      "GROUP BY r.REGION_NAME, p.CATEGORY ORDER BY 1, 2");
  TDataSet& ventes = query->DataSet();
  TzrQuery::ClassPatienceOpenQuery(ventes, true, false, 0);
  for (; !ventes.Eof(); ventes.Next()) {
    auto e = std::make_unique<TzrEnregistrement>(3, &enregistrements, report, true);
    e->AffecterValeur(0, ventes.AsString(0));
    e->AffecterValeur(1, ventes.AsString(1));
    e->AffecterValeur(2, FloatToStr(std::strtod(ventes.AsString(2).c_str(), nullptr), *FormatMachine()));
    enregistrements.Add(std::move(e));
  }
  query.reset();
  {
    TzrMoteursReport moteurs(*report, selection);
    const std::unique_ptr<TzrTableauSimple> tableau = CreerTableauCroise(moteurs, enregistrements);
    std::cout << "\nCross-tab \"" << report->GetNom() << "\" (" << tableau->GetHauteur(true) << " x "
              << tableau->GetLargeur(true) << "):\n";
    for (int i = 0; i < tableau->GetHauteur(true); ++i) {
      std::cout << ' ';
      for (int j = 0; j < tableau->GetLargeur(true); ++j) {
        const TzrCellule* cellule = tableau->GetCellule(i, j);
        std::string texte = cellule != nullptr ? cellule->Valeur.str() : std::string();
        if (cellule != nullptr && texte.empty() &&
            (cellule->Emplacement == rnpLigneTotal || cellule->Emplacement == rnpColonneTotal)) {
          texte = "Total";
        }
        texte.resize(14, ' ');
        std::cout << ' ' << texte;
      }
      std::cout << '\n';
    }
  }
  report->Liberer();
}

// The sales as a report over a model of the demonstration database: regions and cities in rows,
// categories in columns, the units summed and the unit price averaged. The record-list generator writes the
// report's query, runs it and prints one record per line (values in the regional settings).
void ImprimerEnregistrementsReport(TzrConnexion& aDemo) {
  auto* modele = new TzrModele(&aDemo, &aDemo.zrModeleList(), "Ventes par région");
  aDemo.zrModeleList().Add(modele);
  modele->SetIsChargement(false);
  const auto table = [modele](const std::string& aNom, const std::string& aAlias) {
    return AjouterTable(modele, aNom, aAlias);
  };
  const auto colonne = [](TzrTable* aTable, const std::string& aNom, TChampType aType) {
    return AjouterColonne(aTable, aNom, aType, 60);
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
  TzrChamp* ville = colonne(clients, "CITY", ftzrTexte);
  TzrChamp* categorie = colonne(produits, "CATEGORY", ftzrTexte);
  TzrChamp* quantite = colonne(lignes, "QUANTITY", ftzrNumerique);
  TzrChamp* prix = colonne(lignes, "UNIT_PRICE", ftzrNumerique);
  joindre(colonne(regions, "REGION_ID", ftzrNumerique), colonne(clients, "REGION_ID", ftzrNumerique));
  joindre(colonne(clients, "CUSTOMER_ID", ftzrNumerique), colonne(commandes, "CUSTOMER_ID", ftzrNumerique));
  joindre(colonne(commandes, "ORDER_ID", ftzrNumerique), colonne(lignes, "ORDER_ID", ftzrNumerique));
  joindre(colonne(produits, "PRODUCT_ID", ftzrNumerique), colonne(lignes, "PRODUCT_ID", ftzrNumerique));
  TzrChampBIList& champs = modele->zrChampBIList();
  const auto champBI = [modele, &champs](TzrChamp* aSource) {
    auto* bi = new TzrChampBI(modele, &champs, aSource, nullptr);
    champs.Add(bi);
    return bi;
  };
  TzrChampBI* biRegion = champBI(region);
  TzrChampBI* biVille = champBI(ville);
  TzrChampBI* biCategorie = champBI(categorie);
  TzrChampBI* biUnites = champBI(quantite);
  biUnites->SetAgregation(aSomme);
  TzrChampBI* biPrix = champBI(prix);
  biPrix->SetAgregation(aMoyenne);
  modele->ClearIsModified();

  TzrReport* report = new TzrReport(nullptr);
  report->SetNom("Ventes par région");
  report->SetzrModele(modele);
  const auto placer = [report](TzrChampBI* aChampBI, TFonctionType aFonction, TAgregationType aAgregation) {
    TzrChampReportList& liste = report->GetChampReportList(aFonction);
    auto* champ = new TzrChampReport(report, &liste, aChampBI);
    champ->Fonction = aFonction;
    champ->SetAgregation(aAgregation);
    champ->SetTri(aAgregation == aAucune ? tCroissant : tAucun);
    liste.Add(champ);
    return champ;
  };
  placer(biRegion, fLigne, aAucune);
  placer(biVille, fLigne, aAucune);
  placer(biCategorie, fColonne, aAucune);
  placer(biUnites, fIndicateur, aSomme);
  placer(biPrix, fIndicateur, aMoyenne);
  try {
    TzrChampBIList selection;
    report->RemplirChampSelectList(selection);
    std::cout << "\nReport \"" << report->GetNom() << "\":\n"
              << report->SQLSansChargement(nullptr, selection, false, false, false, false) << '\n';
    const std::unique_ptr<TzrEnregistrementList> enregistrements =
        TzrGenerateurEnregistrementList::ClassGenererEnregistrementList(*report, true);
    std::cout << "Records (region, city, category, units, average unit price): " << enregistrements->Count() << '\n';
    for (int i = 0; i < enregistrements->Count(); ++i) std::cout << "  " << enregistrements->GetItem(i)->Debug() << '\n';
  } catch (...) {
    report->Liberer();
    throw;
  }
  report->Liberer();
}

// An amount with two decimals.
std::string FloatToStrF(double valeur, int decimales) {
  char texte[64];
  std::snprintf(texte, sizeof texte, "%.*f", decimales, valeur);
  return texte;
}

// The same model as a listing report run into an in-memory workbook, as a refresh writes it into a
// spreadsheet: one row per category with its units, their sum below; the sheet's
// cells are printed with the report's anchor (the cell holding its definition).
void ExecuterDansClasseur(TzrModele* aModele) {
  DefinirClassesTableur(tExcel, std::make_shared<MemorySpreadsheetClass>(), std::make_shared<MemoryRangeClass>(),
                        nullptr);
  std::shared_ptr<MemoryWorkbook> classeur = MemorySpreadsheetApplication::Instance().CreateWorkbook("Exemple.xlsx", {"Ventes"});
  TzrReport* report = new TzrReport(nullptr);
  report->SetNom("Ventes par catégorie");
  report->SetEtatType(etListing);
  report->SetzrModele(aModele);
  TzrChampReportList& listing = report->GetChampReportList(fListing);
  // The category and the units (the first two fields of the model).
  for (std::size_t i = 0; i < 2 && i < report->zrChampBIList().Count(); ++i) {
    auto* champ = new TzrChampReport(report, &listing, report->zrChampBIList().GetItem(i));
    champ->Fonction = fListing;
    // One row per category: the units summed by the database, and their sum under the listing.
    champ->SetAgregation(i == 0 ? aAucune : aSomme);
    if (i > 0) champ->SetSousTotal(aSomme, true);
    listing.Add(champ);
  }
  {
    std::unique_ptr<TzrTableur> tableur = CreerTableur(report);
    tableur->SeConnecter(false, false, "Exemple.xlsx", 0);
    tableur->SelectionnerCellule("B2");
    Executer(*report, *tableur, nullptr, false, false);
    tableur->SeDeconnecter();
  }
  const MemorySheet& feuille = *classeur->Sheet("Ventes");
  std::cout << "\nListing \"" << report->GetNom() << "\" written into sheet \"" << feuille.Name() << "\":\n";
  int derniereLigne = 1;
  int derniereColonne = 1;
  for (auto [ligne, colonne] : feuille.CommentCells()) {
    const ListeDelimitee definition = LireListeDefinition(*feuille.Cell(ligne, colonne)->Comment);
    std::cout << "  anchor " << AdresseCellule(ligne, colonne) << ": " << definition.Valeur("Hauteur") << " rows x "
              << definition.Valeur("Largeur") << " columns\n";
    derniereLigne = std::max(derniereLigne, ligne + StrToInt(definition.Valeur("Hauteur")) - 1);
    derniereColonne = std::max(derniereColonne, colonne + StrToInt(definition.Valeur("Largeur")) - 1);
  }
  for (int ligne = 1; ligne <= derniereLigne; ++ligne) {
    std::cout << std::setw(4) << ligne;
    for (int colonne = 1; colonne <= derniereColonne; ++colonne) {
      std::string texte;
      if (const MemoryCell* cellule = feuille.Cell(ligne, colonne)) {
        if (const auto* t = std::get_if<std::string>(&cellule->Value)) texte = *t;
        if (const auto* n = std::get_if<double>(&cellule->Value)) texte = FloatToStrF(*n, 2);
      }
      texte.resize(std::max<std::size_t>(texte.size(), 20), ' ');
      std::cout << ' ' << texte.substr(0, 20);
    }
    std::cout << '\n';
  }
  report->Liberer();
  MemorySpreadsheetApplication::Instance().Reset();
}
}  // namespace

int main(int argc, char** argv) {
  using namespace vantelo;
  try {
    if (argc == 3 && std::string(argv[1]) == "--set-langue") {
      Registry registre(HKEY_CURRENT_USER);
      registre.OpenKey(CleRegistreParametre(), true);
      registre.WriteInteger("Langue", std::atoi(argv[2]));
      return 0;
    }
    InitialiserEditeur();
    SetProduitType(pSDK);
    SetProduitType(pData);
    InitialiserLangue();

    std::cout << NomProduit(GetProduitType(), tExcel) << ' ' << TexteVersion() << '\n';
    std::cout << "Langue (" << CleRegistreParametre() << "\\Langue): " << IndexLangue() << '\n';
    std::cout << Msg(strrs_FichierLectureSeule, "rapport.xlsx") << '\n';
    const int active = LangueActive();
    for (int langue = kLangueFrancais; langue <= kNombreLangues; ++langue) {
      ActiverLangue(langue);
      std::cout << "  " << langue << ": " << Msg(strrs_ConsoleAdministration) << '\n';
    }
    ActiverLangue(active);

    TzrConnexion demo(nullptr);
    demo.InitialiserDemonstration("Demonstration");
    std::cout << "\nDemonstration database: " << demo.Database() << '\n';
    TzrConnection& pilote = *demo.zrConnectionSource();
    for (const std::string& table : demo.RafraichirNomTableList().Lignes()) {
      auto compte = pilote.CreerQuery();
      compte->SetSQL("SELECT COUNT(*) FROM " + table);
      TzrQuery::ClassPatienceOpenQuery(compte->DataSet(), true, false, 0);
      std::cout << "  " << table << " (" << compte->DataSet().AsString(0) << " rows): " << demo.DonnerChampList(table)
                << '\n';
    }
    auto query = pilote.CreerQuery();
    query->SetSQL(
        "SELECT FIRST 5 r.REGION_NAME, p.CATEGORY, SUM(l.QUANTITY * l.UNIT_PRICE) FROM ORDER_LINES l "
        "JOIN ORDERS o ON o.ORDER_ID = l.ORDER_ID JOIN CUSTOMERS c ON c.CUSTOMER_ID = o.CUSTOMER_ID "
        "JOIN REGIONS r ON r.REGION_ID = c.REGION_ID JOIN PRODUCTS p ON p.PRODUCT_ID = l.PRODUCT_ID "
        "GROUP BY r.REGION_NAME, p.CATEGORY ORDER BY 1, 2");
    TDataSet& ventes = query->DataSet();
    TzrQuery::ClassPatienceOpenQuery(ventes, true, false, 0);
    std::cout << "Sales by region and category (first rows):\n";
    for (; !ventes.Eof(); ventes.Next())
      std::cout << "  " << ventes.AsString(0) << " / " << ventes.AsString(1) << ": " << ventes.AsString(2) << '\n';
    query.reset();

    // A model: products joined to their order lines, the quantity and the turnover (computed by
    // the database) per category, for lines of more than one unit, largest turnover first.
    auto* modele = new TzrModele(&demo, &demo.zrModeleList(), "Ventes par catégorie");
    demo.zrModeleList().Add(modele);
    modele->SetIsChargement(false);
    const auto table = [modele](const std::string& aNom, const std::string& aAlias) {
      return AjouterTable(modele, aNom, aAlias);
    };
    const auto colonne = [](TzrTable* aTable, const std::string& aNom, TChampType aType) {
      return AjouterColonne(aTable, aNom, aType, 40);
    };
    TzrTable* produits = table("PRODUCTS", "P");
    TzrTable* lignes = table("ORDER_LINES", "L");
    TzrChamp* produitId = colonne(produits, "PRODUCT_ID", ftzrNumerique);
    TzrChamp* categorie = colonne(produits, "CATEGORY", ftzrTexte);
    TzrChamp* ligneProduit = colonne(lignes, "PRODUCT_ID", ftzrNumerique);
    TzrChamp* quantite = colonne(lignes, "QUANTITY", ftzrNumerique);
    colonne(lignes, "UNIT_PRICE", ftzrNumerique);
    auto* jointure = new TzrJointure(modele, produitId, ligneProduit, nullptr, nullptr, tjSimple, oEgal, 0);
    jointure->SetList(modele->zrJointureList());
    modele->zrJointureList()->Add(jointure);

    TzrChampBIList& champs = modele->zrChampBIList();
    champs.Add(new TzrChampBI(modele, &champs, categorie, nullptr));
    auto* unites = new TzrChampBI(modele, &champs, quantite, nullptr);
    champs.Add(unites);
    unites->SetAgregation(aSomme);
    auto* chiffre = new TzrChampBI(modele, &champs, "Chiffre d'affaires", ftzrNumerique,
                                   "[(L).(QUANTITY)] * [(L).(UNIT_PRICE)]", 0, cBDD);
    champs.Add(chiffre);
    chiffre->SetAgregation(aSomme);
    chiffre->SetTri(tDecroissant);
    auto* filtre = new TzrFiltre(modele);
    filtre->SetzrChamp(quantite);
    filtre->SetOperateur(opSuperieur);
    filtre->Valeur1().Add("1");
    modele->zrFiltreWhere()->AjouterEnfant(filtre);

    const std::string select = modele->SQL(true, true, nullptr, &champs);
    std::cout << "\nModel \"" << modele->GetNom() << "\":\n" << select << '\n';
    auto requete = pilote.CreerQuery();
    requete->SetSQL(select);
    TDataSet& resultat = requete->DataSet();
    TzrQuery::ClassPatienceOpenQuery(resultat, true, false, 0);
    std::cout << "Category / units / turnover (first rows):\n";
    for (int n = 0; n < 5 && !resultat.Eof(); ++n, resultat.Next())
      std::cout << "  " << resultat.AsString(0) << " / " << resultat.AsString(1) << " / "
                << FloatToStrF(std::strtod(resultat.AsString(2).c_str(), nullptr), 2) << '\n';
    requete.reset();
    ImprimerTableauCroise(pilote);
    ImprimerEnregistrementsReport(demo);
    ExecuterDansClasseur(modele);
    demo.FermerConnexion();

    ChargerProjetExemple();
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
