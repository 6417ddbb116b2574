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
#include "distribution/tests/support/ProjetDemonstration.h"
#include "excel/TableurXL.h"
#include "model/filter/FiltreUtilisateur.h"
#include "project/DossierDiffuse.h"
#include "project/ProjetEdition.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"
#include "report/engine/Tableur.h"

namespace vantelo::testing {
namespace {

namespace fs = std::filesystem;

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
    const auto& categories = CategoriesDemonstration();
    if (valeurs.size() < 3 || std::find(categories.begin(), categories.end(), valeurs[1]) == categories.end()) continue;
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

  // The project as its administrator leaves it: the group's members with their own filters.
  void EcrireProjet() {
    ProjetDemonstrationEcrit ecrit(kernfold);
    for (const char* n : {"Luc", "Marc", "Anne", "Jeanne", "Paul", "Claire"}) ecrit.AjouterMembre(n);
    TzrUtilisateur* luc = ecrit.Utilisateur("Luc");
    TzrUtilisateur* marc = ecrit.Utilisateur("Marc");
    TzrUtilisateur* anne = ecrit.Utilisateur("Anne");
    TzrUtilisateur* jeanne = ecrit.Utilisateur("Jeanne");
    TzrUtilisateur* paul = ecrit.Utilisateur("Paul");
    ecrit.AjouterFiltre(*luc, true, "CATEGORY", opEgal, "Furniture");
    // Marc sees what Luc sees: one refresh serves both.
    ecrit.AjouterFiltre(*marc, true, "CATEGORY", opEgal, "Furniture");
    ecrit.AjouterFiltre(*anne, true, "CATEGORY", opEgal, "Computing");
    // Jeanne has Luc's condition and a HAVING of her own: she must not get Luc's refresh.
    ecrit.AjouterFiltre(*jeanne, true, "CATEGORY", opEgal, "Furniture");
    ecrit.AjouterFiltre(*jeanne, false, "QUANTITY", opSuperieur, "300");
    // Paul has Luc's condition, but may not see the product names the second report shows.
    ecrit.AjouterFiltre(*paul, true, "CATEGORY", opEgal, "Furniture");
    paul->InterdireChamp(ecrit.Champ("PRODUCT_NAME"), ecrit.Commercial(), ecrit.Modele());
    // Claire's condition takes its value from her attribute, read when she is the one refreshed.
    TzrUtilisateur* claire = ecrit.Utilisateur("Claire");
    claire->AttributList.SetValue("Rayon", "Food");
    auto* parRayon = new TzrFiltreUtilisateur(claire);
    parRayon->SetzrChamp(ecrit.Champ("CATEGORY"));
    parRayon->SetOperateur(opEgal);
    parRayon->SetChoix(cAttribut);
    parRayon->Attribut1().Add("Rayon");
    claire->zrFiltreWhere()->AjouterEnfant(parRayon);
    ecrit.Sauver();
  }

  // The messenger project loaded as the scheduled run loads it, mailing through the loopback server.
  void ChargerProjet() {
    projet = ChargerProjetDemonstration(kernfold);
    projet->ServeurSMTP = "127.0.0.1";
    projet->Port = ServeursLivraison::Instance().Port("smtp_simple");
    projet->Expediteur = "rapports@example.org";
  }

  // The designer's workbook, made in the office.
  void EcrireClasseur() { EcrireClasseurDemonstration(*projet, source); }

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
    for (const std::string& c : CategoriesDemonstration()) {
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
  ASSERT_EQ(tout.at("Ventes").size(), CategoriesDemonstration().size());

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
