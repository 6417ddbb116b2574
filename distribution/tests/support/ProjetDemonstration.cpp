/*
 * Writes a small sales project to disk, loads it back as a messenger project, and makes a workbook
 * of reports from the loaded copy. The constructor saves the connection and the model at once,
 * while the folder, the users and their filters stay in memory until Sauver. Members and filters
 * must therefore be added before Sauver, and Sauver called before ChargerProjetDemonstration reads
 * the same project folder into a separate object. EcrireClasseurDemonstration then works on that
 * loaded project and not on the one being written.
 */
#include "distribution/tests/support/ProjetDemonstration.h"

#include <stdexcept>
#include <utility>

#include "connectivity/Connexion.h"
#include "core/Editeur.h"
#include "core/StringList.h"
#include "distribution/ProjetMessenger.h"
#include "model/filter/FiltreUtilisateur.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "project/DossierDiffuse.h"
#include "project/ProjetEdition.h"
#include "project/Utilisateur.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Report.h"
#include "report/engine/ReportExecution.h"
#include "report/engine/Tableur.h"

namespace vantelo::testing {

namespace {

// Turns a false or null result into an exception, so that a set-up step that fails stops there
// instead of showing up later as a puzzling test result.
void Verifier(bool aCondition, const std::string& aQuoi) {
  if (!aCondition) throw std::runtime_error("demonstration project: " + aQuoi);
}

}  // namespace

// The names are written out here and not read from the database, so they must be kept in step with
// its data. The static list is built once, and the returned reference stays valid between calls.
const std::vector<std::string>& CategoriesDemonstration() {
  static const std::vector<std::string> categories = {"Computing", "Food", "Furniture", "Stationery"};
  return categories;
}

// The steps build on one another: the model needs the connection, the folder needs the model, and
// the grants need both folder and model. Objects made with new are handed to the project's lists;
// this class keeps plain pointers to some of them and does not delete them.
ProjetDemonstrationEcrit::ProjetDemonstrationEcrit(const std::string& aKernfold)
    : FProjet(std::make_unique<TzrProjetData>(nullptr, nullptr, nullptr, "Ventes", aKernfold)) {
  TzrProjetData& ecrit = *FProjet;
  auto* demo = new TzrConnexion(&ecrit, &ecrit.zrConnSourceList(), "Demonstration", "", "");
  ecrit.zrConnSourceList().Add(demo);
  demo->InitialiserDemonstration("Demonstration");
  Verifier(demo->Sauver(), "the connection was not saved");
  FModele = new TzrModele(demo, &ModeleListDe(*demo), "Ventes");
  ModeleListDe(*demo).Add(FModele);
  FModele->SetIsChargement(false);
  auto table = [&](const char* aNom, const char* aAlias) {
    auto* t = new TzrTable(FModele, FModele->zrTableList(), aNom);
    t->SetAlias(aAlias);
    FModele->zrTableList()->Add(t);
    return t;
  };
  auto colonne = [](TzrTable* aTable, const char* aNom, TChampType aType) {
    auto* c = new TzrChamp(aTable, &aTable->zrChampList(), aNom, aType, aType == ftzrTexte ? 60 : 0);
    aTable->zrChampList().Add(c);
    return c;
  };
  TzrTable* produits = table("PRODUCTS", "P");
  TzrTable* lignes = table("ORDER_LINES", "L");
  TzrChamp* produitId = colonne(produits, "PRODUCT_ID", ftzrNumerique);
  TzrChamp* categorie = colonne(produits, "CATEGORY", ftzrTexte);
  TzrChamp* nom = colonne(produits, "PRODUCT_NAME", ftzrTexte);
  TzrChamp* ligneProduit = colonne(lignes, "PRODUCT_ID", ftzrNumerique);
  TzrChamp* quantite = colonne(lignes, "QUANTITY", ftzrNumerique);
  // Joins PRODUCTS to ORDER_LINES on equal PRODUCT_ID, which lets one report set a product's
  // category beside the quantities ordered.
  auto* jointure = new TzrJointure(FModele, produitId, ligneProduit, nullptr, nullptr, tjSimple, oEgal, 0);
  jointure->SetList(FModele->zrJointureList());
  FModele->zrJointureList()->Add(jointure);
  // Only three of the five columns become report fields. The two PRODUCT_ID columns serve the join
  // alone, so Champ("PRODUCT_ID") throws.
  for (TzrChamp* c : {categorie, nom, quantite}) {
    auto* bi = new TzrChampBI(FModele, &FModele->zrChampBIList(), c, nullptr);
    FModele->zrChampBIList().Add(bi);
    FChamps[c->GetNom()] = bi;
  }
  // Set before the model is saved just below, so that it is part of what gets written.
  FChamps["QUANTITY"]->SetAgregation(aSomme);
  Verifier(FModele->SauverDocument(), "the model was not saved");

  FCommercial = new TzrDossierDiffuse(&ecrit, "Commercial");
  FCommercial->SetList(ecrit.zrDossierDiffuseList());
  ecrit.zrDossierDiffuseList()->Add(FCommercial);
  FCommercial->AjouterModele(FModele, false);

  TzrUtilisateur* admin = ecrit.AjouterAdmin();
  admin->AutoriserModele(FCommercial, FModele);
  FGroupe = ecrit.CreerUtilisateur(true, "Commercial", "", "", impCSV, admin);
  Verifier(FGroupe != nullptr, "the group was not made");
  // The group grants the model to its members.
  FGroupe->AutoriserModele(FCommercial, FModele);
}

// Sauver already closes the connections; closing them here covers an object that is destroyed
// without having been saved.
ProjetDemonstrationEcrit::~ProjetDemonstrationEcrit() {
  if (FProjet) FProjet->zrConnSourceList().FermerConnexionList();
}

// The member is created under the group, and it is through the group's grant that it reaches the
// model; no grant is made here.
TzrUtilisateur* ProjetDemonstrationEcrit::AjouterMembre(const std::string& aNom) {
  TzrUtilisateur* u = FProjet->CreerUtilisateur(false, aNom, "", "", impCSV, FGroupe);
  Verifier(u != nullptr, "user " + aNom + " was not made");
  u->Email = aNom + "@example.org";
  return u;
}

void ProjetDemonstrationEcrit::AjouterFiltre(TzrUtilisateur& aUtilisateur, bool aIsWhere, const std::string& aChamp,
                                             TFiltreOperateurType aOperateur, const std::string& aValeur) {
  auto* f = new TzrFiltreUtilisateur(&aUtilisateur);
  f->SetzrChamp(Champ(aChamp));
  f->SetOperateur(aOperateur);
  // A HAVING condition compares an aggregate: with QUANTITY, it tests the summed quantity and not
  // that of a single order line. A WHERE condition is left without one.
  if (!aIsWhere) f->SetAgregation(aSomme);
  f->Valeur1().Add(aValeur);
  (aIsWhere ? aUtilisateur.zrFiltreWhere() : aUtilisateur.zrFiltreHaving())->AjouterEnfant(f);
}

// Throws on an unknown name, so callers need not test for null.
TzrUtilisateur* ProjetDemonstrationEcrit::Utilisateur(const std::string& aNom) const {
  TzrUtilisateur* u = FProjet->zrUtilisateurList()->GetByNom(aNom);
  Verifier(u != nullptr, "no user " + aNom);
  return u;
}

TzrChampBI* ProjetDemonstrationEcrit::Champ(const std::string& aNom) const {
  const auto trouve = FChamps.find(aNom);
  Verifier(trouve != FChamps.end(), "no model field " + aNom);
  return trouve->second;
}

// The connection and the model are not saved again here, so later changes to them would not be
// written by this call.
void ProjetDemonstrationEcrit::Sauver() {
  Verifier(FProjet->SauverDossierDiffuseList(), "the folders were not saved");
  Verifier(FProjet->SauverUtilisateurList(), "the users were not saved");
  FProjet->zrConnSourceList().FermerConnexionList();
}

// The product type and the project class are set before the project is built, and stay set after
// the call. The users are loaded before the rest because the current user, looked up by name among
// them, is set before ChargerTout.
std::unique_ptr<TzrProjetMessenger> ChargerProjetDemonstration(const std::string& aKernfold) {
  SetProduitType(pMessenger);
  SetClasseProjet(&ConstruireProjet<TzrProjetMessenger>);
  auto projet = std::make_unique<TzrProjetMessenger>(nullptr, nullptr, nullptr, "Ventes", aKernfold);
  projet->ChargerPropriete();
  Verifier(projet->ChargerUtilisateurList(true, false), "the users did not load");
  projet->SetzrUtilisateur(projet->zrUtilisateurList()->GetByNom("Admin"));
  projet->ChargerTout(nullptr, false, false, "", false, {}, false);
  return projet;
}

// The path is the connection's name followed by the model's name. The result is null if the object
// found is not a TzrModele, so callers must test it.
TzrModele* ModeleDemonstration(TzrProjetMessenger& aProjet) {
  return dynamic_cast<TzrModele*>(aProjet.zrConnSourceList().GetModeleByNomArbre("Demonstration/Ventes"));
}

// The spreadsheet classes must be set beforehand, since CreerTableur is given none. Both sheets
// exist before the loop, which selects each one by the name of its report.
void EcrireClasseurDemonstration(TzrProjetMessenger& aProjet, const std::string& aSource) {
  TzrModele* modele = ModeleDemonstration(aProjet);
  Verifier(modele != nullptr, "the model did not load");
  TzrDossierDiffuse* commercial = aProjet.zrDossierDiffuseList()->GetByNom("Commercial");
  Verifier(commercial != nullptr, "the folder did not load");
  std::unique_ptr<TzrTableur> tableur = CreerTableur(nullptr);
  tableur->SeConnecter(false, true, "", 0);
  tableur->CreerNouveauClasseur("Ventes");
  tableur->CreerNouvelleFeuille("Produits");
  const std::vector<std::pair<std::string, std::vector<std::string>>> reports = {
      {"Ventes", {"CATEGORY", "QUANTITY"}}, {"Produits", {"CATEGORY", "PRODUCT_NAME", "QUANTITY"}}};
  for (const auto& [feuille, noms] : reports) {
    auto* report = new TzrReport(&aProjet);
    report->SetNom(feuille);
    report->zrDossierDiffuse = commercial;
    report->SetzrModele(modele);
    report->SetEtatType(etListing);
    for (const std::string& n : noms) {
      TzrChampBI* bi = modele->zrChampBIList().GetByNom(n, true, false);
      Verifier(bi != nullptr, "no model field " + n);
      TzrChampReportList& liste = report->GetChampReportList(fListing);
      auto* champ = new TzrChampReport(report, &liste, bi);
      champ->Fonction = fListing;
      // The text fields are sorted ascending and not aggregated, while the quantity is summed and
      // left unsorted; "Ventes" thus lists categories in order with their total quantity.
      champ->SetTri(n == "QUANTITY" ? tAucun : tCroissant);
      champ->SetAgregation(n == "QUANTITY" ? aSomme : aAucune);
      liste.Add(champ);
    }
    tableur->SelectionnerFeuille(feuille, false);
    // Executer is given no position, so the cell selected here decides where the report goes.
    tableur->SelectionnerCellule("B2");
    Executer(*report, *tableur, nullptr, false, false);
    tableur->Defiger();
    // The report object is released once it has run; the anchors checked below are read from the
    // workbook itself.
    report->Liberer();
  }
  // The refresh finds the reports by their anchors' definitions.
  StringList ancres;
  tableur->GetAdresseReportDUnClasseur(ancres, false);
  // Two reports must give two anchors. Any other count throws before the save, so an incomplete
  // workbook is not written to aSource.
  Verifier(ancres.Count() == reports.size(), "the workbook holds the anchors " + ancres.CommaText());
  tableur->SauverClasseur(aSource, eTableur);
  tableur->FermerFichier(false, false);
}

}  // namespace vantelo::testing
