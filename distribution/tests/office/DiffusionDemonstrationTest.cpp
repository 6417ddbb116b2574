// A distribution of a workbook holding two reports on the demonstration database, run against the
// office for users with their own row filters (WHERE and HAVING, one taking its value from the
// user's attribute) and forbidden fields: each file delivered to the network folder and by e-mail
// is read back from outside the product (openpyxl, pdftotext, the CSV text) and must hold exactly
// the rows the database's own SQL gives that user.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "connectivity/Connexion.h"
#include "connectivity/Entrepot.h"
#include "connectivity/ParametresDefaut.h"
#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BaseDemonstration.h"
#include "core/Exception.h"
#include "core/Messages.h"
#include "distribution/ExecuterDiffusion.h"
#include "distribution/ProjetMessenger.h"
#include "distribution/tests/MessengerFixture.h"
#include "distribution/tests/ServeursLivraison.h"
#include "excel/TableurXL.h"
#include "model/filter/FiltreUtilisateur.h"
#include "model/objects/Champ.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Jointure.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "project/DossierDiffuse.h"
#include "project/ProjetEdition.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"
#include "report/definition/ChampReport.h"
#include "report/definition/Report.h"
#include "report/engine/ReportExecution.h"
#include "report/engine/Tableur.h"

namespace vantelo::testing {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kCategories = {"Computing", "Food", "Furniture", "Stationery"};

std::string Sortie(const std::string& aCommande) {
  std::unique_ptr<FILE, int (*)(FILE*)> flux(::popen(aCommande.c_str(), "r"), &::pclose);
  std::string texte;
  char tampon[4096];
  while (flux && std::fgets(tampon, sizeof tampon, flux.get())) texte += tampon;
  return texte;
}

std::string LireFichier(const fs::path& aFichier) {
  std::ifstream f(aFichier, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The rows of a report as "category|...|quantity", sorted.
using Lignes = std::vector<std::string>;

// The report rows of a workbook read by openpyxl: on each sheet, the rows whose first value is a
// category, the values that follow joined.
std::map<std::string, Lignes> LignesClasseur(const fs::path& aFichier) {
  const std::string texte = Sortie("/usr/bin/python3 '" + std::string(VANTELO_SOURCE_DIR) +
                                   "/distribution/tests/office/lire_classeur.py' '" + aFichier.string() + "' 2>&1");
  std::map<std::string, Lignes> resultat;
  std::istringstream lignes(texte);
  std::string ligne;
  while (std::getline(lignes, ligne)) {
    std::vector<std::string> valeurs;
    std::istringstream champs(ligne);
    std::string champ;
    while (std::getline(champs, champ, '\t'))
      if (!champ.empty()) valeurs.push_back(champ);
    if (valeurs.size() < 3 || std::find(kCategories.begin(), kCategories.end(), valeurs[1]) == kCategories.end())
      continue;
    std::string cle = valeurs[1];
    for (std::size_t i = 2; i < valeurs.size(); ++i) cle += "|" + valeurs[i];
    resultat[valeurs[0]].push_back(cle);
  }
  for (auto& [feuille, l] : resultat) std::sort(l.begin(), l.end());
  if (resultat.empty()) ADD_FAILURE() << "no report row in " << aFichier << ":\n" << texte;
  return resultat;
}

// Who receives what: a recipient's own conditions, as hand-written SQL on the base tables.
struct Destinataire {
  std::string nom;
  std::string where;   // on P.CATEGORY
  std::string having;  // on SUM(L.QUANTITY), empty for none
};

class DiffusionDemonstration : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    PreparerDossiersDemonstration(dossiers.Path());
    kernfold = KernfoldChargeable("Ventes");
    ServeursLivraison::Instance();
    temp = std::make_unique<VariableEnvironnement>("TEMP", (dossiers.Path() / "temp").string());
    fs::create_directories(dossiers.Path() / "temp");
    fs::create_directories(sorties);
    EcrireProjet();
    ChargerProjet();
    DefinirClassesTableur(tExcel, std::make_shared<TzrTableurXLClass>(), std::make_shared<TzrRangeXLClass>(), nullptr);
    EcrireClasseur();
  }
  void TearDown() override {
    if (projet) projet->zrConnSourceList().FermerConnexionList();
    projet.reset();
    temp.reset();
    ProjetFixture::TearDown();
  }

  // The project as its administrator leaves it: the demonstration connection, a model of the
  // products and their order lines offered in folder "Commercial" to the group of that name, and
  // the group's members with their own filters.
  void EcrireProjet() {
    TzrProjetData ecrit(nullptr, nullptr, nullptr, "Ventes", kernfold);
    auto* demo = new TzrConnexion(&ecrit, &ecrit.zrConnSourceList(), "Demonstration", "", "");
    ecrit.zrConnSourceList().Add(demo);
    demo->InitialiserDemonstration("Demonstration");
    ASSERT_TRUE(demo->Sauver());
    auto* modele = new TzrModele(demo, &ModeleListDe(*demo), "Ventes");
    ModeleListDe(*demo).Add(modele);
    modele->SetIsChargement(false);
    auto table = [&](const char* aNom, const char* aAlias) {
      auto* t = new TzrTable(modele, modele->zrTableList(), aNom);
      t->SetAlias(aAlias);
      modele->zrTableList()->Add(t);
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
    auto* jointure = new TzrJointure(modele, produitId, ligneProduit, nullptr, nullptr, tjSimple, oEgal, 0);
    jointure->SetList(modele->zrJointureList());
    modele->zrJointureList()->Add(jointure);
    std::map<std::string, TzrChampBI*> champs;
    for (TzrChamp* c : {categorie, nom, quantite}) {
      auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), c, nullptr);
      modele->zrChampBIList().Add(bi);
      champs[c->GetNom()] = bi;
    }
    champs["QUANTITY"]->SetAgregation(aSomme);
    ASSERT_TRUE(modele->SauverDocument());

    auto* commercial = new TzrDossierDiffuse(&ecrit, "Commercial");
    commercial->SetList(ecrit.zrDossierDiffuseList());
    ecrit.zrDossierDiffuseList()->Add(commercial);
    commercial->AjouterModele(modele, false);

    TzrUtilisateur* admin = ecrit.AjouterAdmin();
    admin->AutoriserModele(commercial, modele);
    TzrUtilisateur* groupe = ecrit.CreerUtilisateur(true, "Commercial", "", "", impCSV, admin);
    auto filtre = [&](TzrUtilisateur* aUtilisateur, bool aIsWhere, const char* aChamp, TFiltreOperateurType aOperateur,
                      const std::string& aValeur) {
      auto* f = new TzrFiltreUtilisateur(aUtilisateur);
      f->SetzrChamp(champs[aChamp]);
      f->SetOperateur(aOperateur);
      if (!aIsWhere) f->SetAgregation(aSomme);
      f->Valeur1().Add(aValeur);
      (aIsWhere ? aUtilisateur->zrFiltreWhere() : aUtilisateur->zrFiltreHaving())->AjouterEnfant(f);
    };
    for (const char* n : {"Luc", "Marc", "Anne", "Jeanne", "Paul", "Claire"}) {
      TzrUtilisateur* u = ecrit.CreerUtilisateur(false, n, "", "", impCSV, groupe);
      ASSERT_NE(u, nullptr) << n;
      u->Email = std::string(n) + "@example.org";
    }
    // The group grants the model to its members.
    groupe->AutoriserModele(commercial, modele);
    auto* luc = ecrit.zrUtilisateurList()->GetByNom("Luc");
    auto* marc = ecrit.zrUtilisateurList()->GetByNom("Marc");
    auto* anne = ecrit.zrUtilisateurList()->GetByNom("Anne");
    auto* jeanne = ecrit.zrUtilisateurList()->GetByNom("Jeanne");
    auto* paul = ecrit.zrUtilisateurList()->GetByNom("Paul");
    filtre(luc, true, "CATEGORY", opEgal, "Furniture");
    // Marc sees what Luc sees: one refresh serves both.
    filtre(marc, true, "CATEGORY", opEgal, "Furniture");
    filtre(anne, true, "CATEGORY", opEgal, "Computing");
    // Jeanne has Luc's condition and a HAVING of her own: she must not get Luc's refresh.
    filtre(jeanne, true, "CATEGORY", opEgal, "Furniture");
    filtre(jeanne, false, "QUANTITY", opSuperieur, "300");
    // Paul has Luc's condition, but may not see the product names the second report shows.
    filtre(paul, true, "CATEGORY", opEgal, "Furniture");
    paul->InterdireChamp(champs["PRODUCT_NAME"], commercial, modele);
    // Claire's condition takes its value from her attribute, read when she is the one refreshed.
    auto* claire = ecrit.zrUtilisateurList()->GetByNom("Claire");
    claire->AttributList.SetValue("Rayon", "Food");
    auto* parRayon = new TzrFiltreUtilisateur(claire);
    parRayon->SetzrChamp(champs["CATEGORY"]);
    parRayon->SetOperateur(opEgal);
    parRayon->SetChoix(cAttribut);
    parRayon->Attribut1().Add("Rayon");
    claire->zrFiltreWhere()->AjouterEnfant(parRayon);
    ASSERT_TRUE(ecrit.SauverDossierDiffuseList());
    ASSERT_TRUE(ecrit.SauverUtilisateurList());
    ecrit.zrConnSourceList().FermerConnexionList();
  }

  // The messenger project loaded as the scheduled run loads it: every user.
  void ChargerProjet() {
    SetProduitType(pMessenger);
    SetClasseProjet(&ConstruireProjet<TzrProjetMessenger>);
    projet = std::make_unique<TzrProjetMessenger>(nullptr, nullptr, nullptr, "Ventes", kernfold);
    projet->ChargerPropriete();
    ASSERT_TRUE(projet->ChargerUtilisateurList(true, false));
    projet->SetzrUtilisateur(projet->zrUtilisateurList()->GetByNom("Admin"));
    projet->ChargerTout(nullptr, false, false, "", false, {}, false);
    projet->ServeurSMTP = "127.0.0.1";
    projet->Port = ServeursLivraison::Instance().Port("smtp_simple");
    projet->Expediteur = "rapports@example.org";
  }

  TzrModele* Modele() const {
    return dynamic_cast<TzrModele*>(projet->zrConnSourceList().GetModeleByNomArbre("Demonstration/Ventes"));
  }

  // The designer's workbook, made in the office: two listing reports run as Admin, one a sheet.
  void EcrireClasseur() {
    TzrModele* modele = Modele();
    ASSERT_NE(modele, nullptr);
    TzrDossierDiffuse* commercial = projet->zrDossierDiffuseList()->GetByNom("Commercial");
    ASSERT_NE(commercial, nullptr);
    std::unique_ptr<TzrTableur> tableur = CreerTableur(nullptr);
    tableur->SeConnecter(false, true, "", 0);
    tableur->CreerNouveauClasseur("Ventes");
    tableur->CreerNouvelleFeuille("Produits");
    const std::vector<std::pair<std::string, std::vector<std::string>>> reports = {
        {"Ventes", {"CATEGORY", "QUANTITY"}}, {"Produits", {"CATEGORY", "PRODUCT_NAME", "QUANTITY"}}};
    for (const auto& [feuille, noms] : reports) {
      auto* report = new TzrReport(projet.get());
      report->SetNom(feuille);
      report->zrDossierDiffuse = commercial;
      report->SetzrModele(modele);
      report->SetEtatType(etListing);
      for (const std::string& n : noms) {
        TzrChampBI* bi = modele->zrChampBIList().GetByNom(n, true, false);
        ASSERT_NE(bi, nullptr) << n;
        TzrChampReportList& liste = report->GetChampReportList(fListing);
        auto* champ = new TzrChampReport(report, &liste, bi);
        champ->Fonction = fListing;
        champ->SetTri(n == "QUANTITY" ? tAucun : tCroissant);
        champ->SetAgregation(n == "QUANTITY" ? aSomme : aAucune);
        liste.Add(champ);
      }
      tableur->SelectionnerFeuille(feuille, false);
      tableur->SelectionnerCellule("B2");
      Executer(*report, *tableur, nullptr, false, false);
      tableur->Defiger();
      report->Liberer();
    }
    // The refresh finds the reports by their anchors' definitions.
    StringList ancres;
    tableur->GetAdresseReportDUnClasseur(ancres, false);
    EXPECT_EQ(ancres.Count(), 2u) << ancres.CommaText();
    tableur->SauverClasseur(source, eTableur);
    tableur->FermerFichier(false, false);

  }

  // The rows the database gives a recipient for each report.
  std::map<std::string, Lignes> Attendu(const Destinataire& aD) const {
    backends::ConnectionSpec spec;
    spec.engine = backends::Engine::Firebird;
    spec.database = RepertoireDonnees() + "Demonstration" + kExtensionBaseIntegree;
    spec.user = "SYSDBA";
    spec.password = MotDePasseMoteurParDefaut();
    spec.sql_dialect = 1;
    auto session = backends::OpenSession(spec);
    const std::string from = " FROM PRODUCTS P JOIN ORDER_LINES L ON P.PRODUCT_ID = L.PRODUCT_ID WHERE " + aD.where;
    const std::string having = aD.having.empty() ? "" : " HAVING SUM(L.QUANTITY) " + aD.having;
    std::map<std::string, Lignes> resultat;
    const std::map<std::string, std::string> requetes = {
        {"Ventes", "SELECT P.CATEGORY, SUM(L.QUANTITY)" + from + " GROUP BY P.CATEGORY" + having},
        {"Produits", "SELECT P.CATEGORY, P.PRODUCT_NAME, SUM(L.QUANTITY)" + from +
                         " GROUP BY P.CATEGORY, P.PRODUCT_NAME" + having}};
    for (const auto& [feuille, sql] : requetes) {
      auto lignes = session->Query(sql);
      while (lignes->Next()) {
        std::string ligne;
        for (std::size_t i = 0; i < lignes->ColumnCount(); ++i) ligne += (i ? "|" : "") + std::string(lignes->GetText(i));
        resultat[feuille].push_back(ligne);
      }
      std::sort(resultat[feuille].begin(), resultat[feuille].end());
    }
    return resultat;
  }

  // Checks the files of one recipient: the workbook's rows, the first sheet's CSV and the PDF
  // hold his categories and no other.
  void VerifierFichiers(const Destinataire& aD, const fs::path& aMessage) {
    const auto attendu = Attendu(aD);
    const fs::path base = sorties / ("Ventes_" + aD.nom);
    EXPECT_EQ(LignesClasseur(base.string() + ".xlsx"), attendu) << aD.nom;
    EXPECT_EQ(LignesClasseur(aMessage), attendu) << aD.nom << " (mailed copy)";
    std::set<std::string> siennes;
    for (const std::string& l : attendu.at("Ventes")) siennes.insert(l.substr(0, l.find('|')));
    const std::string csv = LireFichier(base.string() + ".csv");
    const std::string pdf = Sortie("pdftotext -q '" + base.string() + ".pdf' -");
    for (const std::string& c : kCategories) {
      const bool isSienne = siennes.count(c) != 0;
      EXPECT_EQ(csv.find(c) != std::string::npos, isSienne) << aD.nom << " CSV, " << c << ":\n" << csv;
      EXPECT_EQ(pdf.find(c) != std::string::npos, isSienne) << aD.nom << " PDF, " << c << ":\n" << pdf;
    }
  }

  std::string kernfold;
  std::unique_ptr<TzrProjetMessenger> projet;
  std::unique_ptr<VariableEnvironnement> temp;
  fs::path sorties = dossiers.Path() / "sorties";
  std::string source = (dossiers.Path() / "Ventes.xlsx").string();
};

TEST_F(DiffusionDemonstration, ChaqueFichierLivreNeContientQueLesLignesDeSonDestinataire) {
  auto& serveurs = ServeursLivraison::Instance();
  ASSERT_TRUE(serveurs.Ok()) << serveurs.Erreur();
  ServeursLivraison::Reglages();
  // The designer's workbook holds every category.
  const auto tout = LignesClasseur(source);
  ASSERT_EQ(tout.at("Ventes").size(), kCategories.size());

  auto* diffusion = new TzrDiffusion(projet.get(), &projet->zrDiffusionList(), "Mensuel");
  projet->zrDiffusionList().Add(diffusion);
  diffusion->SetCheminSource(source);
  diffusion->SetIsReseauLocal(true);
  diffusion->SetDossierDestination(sorties.string());
  diffusion->SetFichierDestination("{file}_{user}");
  diffusion->SetIsEmail(true);
  diffusion->SetSujetEmail("Ventes de {user}");
  diffusion->SetIsTableur(true);
  diffusion->SetIsPDF(true);
  diffusion->SetIsCSV(true);
  for (const char* nom : {"Commercial", "Luc", "Marc", "Anne", "Jeanne", "Claire"})
    diffusion->zrDestinataireList().Add(projet->zrUtilisateurList()->GetByNom(nom));
  const std::size_t avant = serveurs.Compte();

  TfExecuterDiffusion& fenetre = TfExecuterDiffusion::Instance();
  fenetre.PreparerDiffusions(projet.get(), {diffusion});
  fenetre.LancerDiffusions();
  ASSERT_EQ(fenetre.Lignes().size(), 1u);
  EXPECT_EQ(fenetre.Lignes()[0].Etat, Msg(strrs_Termine)) << fenetre.Lignes()[0].Erreur;
  EXPECT_EQ(projet->GetzrUtilisateur()->GetNom(), "Admin");

  // One message per member, in the run's order.
  const std::vector<Destinataire> destinataires = {
      {"Luc", "P.CATEGORY = 'Furniture'", ""},
      {"Marc", "P.CATEGORY = 'Furniture'", ""},
      {"Anne", "P.CATEGORY = 'Computing'", ""},
      {"Jeanne", "P.CATEGORY = 'Furniture'", "> 300"},
      {"Claire", "P.CATEGORY = 'Food'", ""},
  };
  const auto recus = serveurs.Enregistrements(avant);
  ASSERT_EQ(recus.size(), destinataires.size());
  std::map<std::string, fs::path> messages;
  for (std::size_t i = 0; i < recus.size(); ++i)
    for (const Destinataire& d : destinataires)
      if (recus[i].find(d.nom + "@example.org") != std::string::npos) messages[d.nom] = serveurs.Message(avant + i + 1);
  for (const Destinataire& d : destinataires) {
    ASSERT_TRUE(messages.count(d.nom)) << d.nom;
    VerifierFichiers(d, messages[d.nom]);
  }
  EXPECT_FALSE(fs::exists(sorties / "Ventes_Commercial.xlsx"));
}

// A recipient who may not see a field the second report shows gets nothing, never the designer's
// rows: the run stops on him with the reason.
TEST_F(DiffusionDemonstration, ChampInterditArreteSaLivraison) {
  auto* diffusion = new TzrDiffusion(projet.get(), &projet->zrDiffusionList(), "Paul");
  projet->zrDiffusionList().Add(diffusion);
  diffusion->SetCheminSource(source);
  diffusion->SetIsReseauLocal(true);
  diffusion->SetDossierDestination(sorties.string());
  diffusion->SetFichierDestination("{file}_{user}");
  diffusion->SetIsTableur(true);
  diffusion->zrDestinataireList().Add(projet->zrUtilisateurList()->GetByNom("Paul"));
  std::string message;
  try {
    diffusion->Executer(message);
    ADD_FAILURE() << "the run must stop on the forbidden field";
  } catch (const ExceptionDetail& e) {
    EXPECT_NE(e.Detail().find(Msg(strrs_DestinatairesSansLivraison, "Paul")), std::string::npos) << e.Detail();
    // The forbidden field is not there for him: the report does not refresh.
    EXPECT_NE(e.Message().find("PRODUCT_NAME"), std::string::npos) << e.Message();
  }
  EXPECT_FALSE(fs::exists(sorties / "Ventes_Paul.xlsx"));
  EXPECT_EQ(projet->GetzrUtilisateur()->GetNom(), "Admin");
}

}  // namespace
}  // namespace vantelo::testing
