// The record-list generator on every engine here (Firebird file, SQLite, the throwaway PostgreSQL
// and MariaDB servers): the same reports give the same record lists, texts in the regional
// settings, null substitutes and the "<all>" and "<Empty>" entries per report type.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "connectivity/Connection.h"
#include "connectivity/backends/Backend.h"
#include "connectivity/tests/support/BaseMoteur.h"
#include "connectivity/tests/support/ServeurJetable.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/tests/support/TestSupport.h"
#include "model/sql/Requete.h"
#include "model/tests/support/ModeleSQLFixture.h"
#include "report/definition/Enregistrement.h"
#include "report/definition/GenerateurEnregistrement.h"
#include "report/definition/Report.h"
#include "report/definition/tests/support/ReportFixture.h"

namespace vantelo {
namespace {

using backends::Engine;
using testing::ModeleSQLFixture;

struct Moteur {
  const char* nom;
  Engine engine;
  const char* couche;
  const char* variable;
};
void PrintTo(const Moteur& aMoteur, std::ostream* aSortie) { *aSortie << aMoteur.nom; }

// Customers A (one without a name, one without an amount) and their order lines B, joined from A.
class GenerateurMoteur : public ::testing::TestWithParam<Moteur> {
 protected:
  void SetUp() override {
    const Moteur& m = GetParam();
    if (m.variable) {
      VT_EXIGER_SERVEUR(m.variable);
    }
    precedent = SetFormatMachine(testing::ReglagesFrancaisReport());
    f = std::make_unique<ModeleSQLFixture>(m.couche);
    TzrConnexion& conn = *f->connexion;
    testing::ConnecterBaseDeTest(conn, m.engine, m.variable, dossier.Path(), "generateur");

    const std::string suffixe = std::to_string(getpid());
    nomA = "GMA_" + suffixe;
    nomB = "GMB_" + suffixe;
    Executer({"CREATE TABLE " + nomA + " (ID INTEGER, NOM VARCHAR(30), MONTANT DOUBLE PRECISION)",
              "CREATE TABLE " + nomB + " (ID INTEGER, AID INTEGER, QTE DOUBLE PRECISION)",
              "INSERT INTO " + nomA + " VALUES (1, 'Dupont', 10.5)", "INSERT INTO " + nomA + " VALUES (2, 'Martin', 20)",
              "INSERT INTO " + nomA + " VALUES (3, 'L''Été', NULL)", "INSERT INTO " + nomA + " VALUES (4, NULL, 5)",
              "INSERT INTO " + nomB + " VALUES (1, 1, 5)", "INSERT INTO " + nomB + " VALUES (2, 1, 7.25)",
              "INSERT INTO " + nomB + " VALUES (3, 2, 1.5)", "INSERT INTO " + nomB + " VALUES (4, 4, 2)"});
    f->a->SetNom(nomA);
    f->b->SetNom(nomB);
    f->Joindre(f->aId, f->bAid, tjGauche);
    biNom = f->ChampSur(f->aNom);
    biMontant = f->ChampSur(f->aMontant, aSomme);
    biQte = f->ChampSur(f->bQte, aSomme);
    f->modele->SetIsChargement(false);
    f->modele->ClearIsModified();
    report = new TzrReport(&f->projet);
    report->SetNom("Rapport");
    report->SetzrModele(f->modele);
    TzrReport::ClassSetIsAnnuled(false);
  }

  void TearDown() override {
    if (report != nullptr) report->Liberer();
    report = nullptr;
    if (f && !nomA.empty()) {
      try {
        Executer({"DROP TABLE " + nomB, "DROP TABLE " + nomA});
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
      f->connexion->FermerConnexion();
    }
    f.reset();
    if (precedent) SetFormatMachine(*precedent);
  }

  void Executer(const std::vector<std::string>& aTextes) {
    TzrConnection& pilote = *f->connexion->zrConnectionSource();
    if (!pilote.IsConnected()) pilote.Open();
    for (const std::string& texte : aTextes) {
      auto query = pilote.CreerQuery();
      query->SetSQL(texte);
      query->Executer();
    }
    pilote.Close();
  }

  TzrChampReport* Placer(TzrChampBI* aChampBI, TFonctionType aFonction, TAgregationType aAgregation,
                         TTriType aTri = tAucun) {
    TzrChampReportList& liste = report->GetChampReportList(aFonction);
    auto* champ = new TzrChampReport(report, &liste, aChampBI);
    champ->Fonction = aFonction;
    champ->SetAgregation(aAgregation);
    champ->SetTri(aTri);
    liste.Add(champ);
    return champ;
  }

  std::vector<std::string> Generer() {
    std::unique_ptr<TzrEnregistrementList> liste;
    try {
      liste = TzrGenerateurEnregistrementList::ClassGenererEnregistrementList(*report, true);
    } catch (const ExceptionDetail& e) {
      ADD_FAILURE() << e.what() << "\n" << e.Detail();
      return {};
    }
    std::vector<std::string> textes;
    for (int i = 0; i < liste->Count(); ++i) textes.push_back(liste->GetItem(i)->Debug());
    return textes;
  }

  // Runs the report a second time, cancelling from the progress event at the first event of the
  // second query (the first run counts the events, as many per query).
  std::vector<std::string> GenererAnnule() {
    int evenements = 0;
    TzrReport::ClassSetQuandExecuter([&](TzrReport*, const std::string&) { ++evenements; });
    Generer();
    const int parRequete = evenements / 2;
    int n = 0;
    TzrReport::ClassSetQuandExecuter([&](TzrReport*, const std::string&) {
      if (++n == parRequete + 1) TzrReport::ClassSetIsAnnuled(true);
    });
    std::vector<std::string> textes = Generer();
    TzrReport::ClassSetQuandExecuter(nullptr);
    EXPECT_TRUE(TzrReport::ClassGetIsAnnuled()) << evenements << " events";
    TzrReport::ClassSetIsAnnuled(false);
    return textes;
  }

  testing::TempDir dossier;
  testing::ScopedProduit produit{pBuilder};
  std::shared_ptr<const FormatSettings> precedent;
  std::unique_ptr<ModeleSQLFixture> f;
  std::string nomA, nomB;
  TzrChampBI* biNom = nullptr;
  TzrChampBI* biMontant = nullptr;
  TzrChampBI* biQte = nullptr;
  TzrReport* report = nullptr;
};

// Listings are sorted in memory and give the same order everywhere; a cross-tab's records and a
// drop-down's entries come in the database's order (where it puts nulls differs), so they are
// compared as sets after the leading "<all>" entry.
TEST_P(GenerateurMoteur, MemesEnregistrementsSurChaqueMoteur) {
  struct Cas {
    const char* nom;
    TReportType type;
    bool isAll, isEmpty;
    bool isOrdonne;
    std::vector<std::string> attendu;
  };
  const std::vector<Cas> cas = {
      // A missing member and a missing sum are empty texts in a cross-tab.
      {"tableau", etTableau, false, false, false, {",2", "Dupont,\"12,25\"", "L'Été,", "Martin,\"1,5\""}},
      // The null member is the "<Empty>" entry: no second one is added.
      {"liste deroulante", etComboBox, true, true, false, {"<all>", "<Empty>", "Dupont", "L'Été", "Martin"}},
      {"liste deroulante sans entrees", etComboBox, false, false, false, {"<Empty>", "Dupont", "L'Été", "Martin"}},
      {"listing", etListing, false, false, true, {",5", "Dupont,\"10,5\"", "L'Été,", "Martin,20"}},
      {"cellule", etCellule, false, false, true, {"\"35,5\""}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    report->Vider(false, false);
    report->SetEtatType(c.type);
    report->IsAllAAfficher = c.isAll;
    report->IsEmptyAAfficher = c.isEmpty;
    switch (c.type) {
      case etTableau:
        Placer(biNom, fLigne, aAucune, tCroissant);
        Placer(biQte, fIndicateur, aSomme);
        break;
      case etComboBox: Placer(biNom, fCondition, aAucune, tCroissant); break;
      case etListing:
        Placer(biNom, fListing, aAucune, tCroissant);
        Placer(biMontant, fListing, aAucune);
        break;
      default: Placer(biMontant, fCellule, aSomme); break;
    }
    std::vector<std::string> obtenu = Generer();
    std::vector<std::string> attendu = c.attendu;
    if (!c.isOrdonne) {
      const auto debut = [&](std::vector<std::string>& v) { return v.begin() + (c.isAll && !v.empty() ? 1 : 0); };
      std::sort(debut(obtenu), obtenu.end());
      std::sort(debut(attendu), attendu.end());
    }
    EXPECT_EQ(obtenu, attendu);
  }
}

// A model of two sub-queries: the customers with their order lines, and the customers with their
// contacts. Neither holds both tables, so both run; their lists are merged on the customer name,
// each filling the other's empty places, with no quantity repeated per contact.
TEST_P(GenerateurMoteur, ModeleMultiRequete) {
  const std::string nomC = "GMC_" + std::to_string(getpid());
  Executer({"CREATE TABLE " + nomC + " (ID INTEGER, BID INTEGER)", "INSERT INTO " + nomC + " VALUES (1, 1)",
            "INSERT INTO " + nomC + " VALUES (2, 1)", "INSERT INTO " + nomC + " VALUES (3, 3)"});
  f->c->SetNom(nomC);
  f->Joindre(f->aId, f->cBid, tjSimple);
  TzrChampBI* biContacts = f->ChampSur(f->cId, aNombreDe);
  TzrRequeteList& requetes = *f->modele->zrRequeteList();
  auto* lignes = new TzrRequete(f->modele, &requetes, "Lignes");
  requetes.Add(lignes);
  lignes->zrTableList().Add(f->a);
  lignes->zrTableList().Add(f->b);
  auto* contacts = new TzrRequete(f->modele, &requetes, "Contacts");
  requetes.Add(contacts);
  contacts->zrTableList().Add(f->a);
  contacts->zrTableList().Add(f->c);
  f->modele->ClearIsModified();
  report->SetzrModele(nullptr);
  report->SetzrModele(f->modele);
  ASSERT_TRUE(f->modele->IsMultiRequete());
  report->SetEtatType(etTableau);
  Placer(biNom, fLigne, aAucune, tCroissant);
  Placer(biQte, fIndicateur, aSomme);
  Placer(biContacts, fIndicateur, aNombreDe);
  std::vector<std::string> obtenu = Generer();
  std::vector<std::string> annule = GenererAnnule();
  Executer({"DROP TABLE " + nomC});
  // Cancelled between the sub-queries: the first one's records, the contacts left empty.
  std::sort(annule.begin(), annule.end());
  EXPECT_EQ(annule, (std::vector<std::string>{",2,", "Dupont,\"12,25\",", "L'Été,,", "Martin,\"1,5\","}));
  EXPECT_TRUE(lignes->IsUtile);
  EXPECT_TRUE(contacts->IsUtile);
  std::sort(obtenu.begin(), obtenu.end());
  EXPECT_EQ(obtenu, (std::vector<std::string>{",2,", "Dupont,\"12,25\",2", "L'Été,,1", "Martin,\"1,5\","}));
}

// A multi-report of two listings over the same model, linked on the customer name: the quantities
// of the order lines and the customers' amounts, merged and aggregated again per customer.
TEST_P(GenerateurMoteur, MultiReport) {
  report->SetEtatType(etTableau);
  report->SetIsMultiReport(true);
  std::vector<TzrChampReport*> noms;
  std::vector<TzrChampReport*> valeurs;
  for (const auto& [nom, valeur] : {std::pair{"Lignes", biQte}, std::pair{"Clients", biMontant}}) {
    auto* sous = new TzrReport(&f->projet);
    sous->SetNom(nom);
    sous->SetzrModele(f->modele);
    sous->DefinirSousReport(true, false, report);
    TzrChampReportList& liste = sous->zrChampListingList();
    auto* champNom = new TzrChampReport(sous, &liste, biNom);
    champNom->Fonction = fListing;
    champNom->SetAgregation(aAucune);
    liste.Add(champNom);
    auto* champValeur = new TzrChampReport(sous, &liste, valeur);
    champValeur->Fonction = fListing;
    champValeur->SetAgregation(aSomme);
    liste.Add(champValeur);
    noms.push_back(champNom);
    valeurs.push_back(champValeur);
  }
  auto* lien = new TzrJointure(report, noms[0], noms[1], nullptr, nullptr, tjSimple, oEgal, 0);
  lien->SetList(report->zrLienVirtuelList());
  report->zrLienVirtuelList()->Add(lien);
  const auto placer = [this](TzrChampReport* aSource, TFonctionType aFonction, TAgregationType aAgregation) {
    TzrChampReportList& liste = report->GetChampReportList(aFonction);
    auto* champ = new TzrChampReport(report, &liste, aSource);
    champ->Fonction = aFonction;
    champ->SetAgregation(aAgregation);
    champ->SetTri(aAgregation == aAucune ? tCroissant : tAucun);
    liste.Add(champ);
  };
  placer(noms[0], fLigne, aAucune);
  placer(valeurs[0], fIndicateur, aSomme);
  placer(valeurs[1], fIndicateur, aSomme);
  std::vector<std::string> obtenu = Generer();
  std::vector<std::string> annule = GenererAnnule();
  // Cancelled between the sub-reports: the first sub-report's list as it was read.
  std::sort(annule.begin(), annule.end());
  EXPECT_EQ(annule, (std::vector<std::string>{"<Empty>,2", "Dupont,\"12,25\"", "L'Été,<Empty>", "Martin,\"1,5\""}));
  std::sort(obtenu.begin(), obtenu.end());
  // A sub-report writes a missing value "<Empty>", which the link matches like any member.
  EXPECT_EQ(obtenu, (std::vector<std::string>{"<Empty>,2,5", "Dupont,\"12,25\",\"10,5\"", "L'Été,<Empty>,<Empty>",
                                              "Martin,\"1,5\",20"}));
}

INSTANTIATE_TEST_SUITE_P(Moteurs, GenerateurMoteur,
                         ::testing::Values(Moteur{"Firebird", Engine::Firebird, "Firebird", nullptr},
                                           Moteur{"SQLite", Engine::SQLite, "SQLite", nullptr},
                                           Moteur{"PostgreSQL", Engine::PostgreSQL, "PostgreSQL", "VANTELO_TEST_PG"},
                                           Moteur{"MariaDB", Engine::MySQL, "MySQL", "VANTELO_TEST_MYSQL"}),
                         [](const ::testing::TestParamInfo<Moteur>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vantelo
