#pragma once
// A web project in the project sandbox: the users Admin, Paul and Marie (Admin current), a
// connection "Demonstration" with the models "Ventes" (offered in the distributed folder
// "Commercial") and "Achats" (in "Finance"), and helpers that make pages and reports and read
// documents with pugixml alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "connectivity/Connexion.h"
#include "core/Editeur.h"
#include "model/objects/Modele.h"
#include "project/DossierDiffuse.h"
#include "project/Utilisateur.h"
#include "project/tests/support/ProjetFixture.h"
#include "report/definition/ChampReport.h"
#include "report/definition/FiltreReport.h"
#include "web/ProjetWeb.h"

namespace vantelo::testing {

class WebFixture : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    SetTypeTableur(tExcel);
    OublierRemplacementsModele();
    projet = Nouveau("Ventes");
    std::filesystem::create_directories(projet->CheminReporting());
  }
  void TearDown() override {
    projet.reset();
    autres.clear();
    OublierRemplacementsModele();
    ProjetFixture::TearDown();
  }

  // A web project with its users, models and distributed folders.
  std::unique_ptr<TzrProjetWeb> Nouveau(const std::string& aNom) {
    auto p = std::make_unique<TzrProjetWeb>(nullptr, nullptr, nullptr, aNom, Kernfold(aNom));
    Equiper(*p);
    return p;
  }
  // Gives a project the users, the connection, the models and the distributed folders.
  void Equiper(TzrProjetWeb& aProjet) {
    TzrProjetWeb* p = &aProjet;
    TzrUtilisateur* admin = p->AjouterAdmin();
    p->CreerUtilisateur(false, "Paul", "", "", impCSV, admin);
    p->CreerUtilisateur(false, "Marie", "", "", impCSV, admin);
    p->SetzrUtilisateur(admin);
    auto* connexion = new TzrConnexion(p, &p->zrConnSourceList(), "Demonstration", "SQLite", "");
    p->zrConnSourceList().Add(connexion);
    for (const auto& [nomModele, nomDossier] :
         std::vector<std::pair<std::string, std::string>>{{"Ventes", "Commercial"}, {"Achats", "Finance"}}) {
      auto* modele = new TzrModele(connexion, &ModeleListDe(*connexion), nomModele);
      ModeleListDe(*connexion).Add(modele);
      modele->SetIsChargement(false);
      auto* dossier = new TzrDossierDiffuse(p, nomDossier);
      dossier->SetList(p->zrDossierDiffuseList());
      p->zrDossierDiffuseList()->Add(dossier);
      dossier->AjouterModele(modele, true);
    }
  }

  TzrUtilisateur* Utilisateur(const std::string& aNom) const { return projet->zrUtilisateurList()->GetByNom(aNom); }
  TzrModele* Modele(const std::string& aNomArbre) const {
    return dynamic_cast<TzrModele*>(projet->zrConnSourceList().GetModeleByNomArbre(aNomArbre));
  }
  TzrDossierDiffuse* Dossier(const std::string& aNom) const { return projet->zrDossierDiffuseList()->GetByNom(aNom); }

  // A new reporting of the project, in its list.
  TzrReporting& Reporting(const std::string& aNom) {
    auto* reporting = new TzrReporting(projet.get(), &projet->zrReportingList(), aNom);
    projet->zrReportingList().Add(reporting);
    return *reporting;
  }
  // A new page of the reporting, in its list.
  static TzrPage& Page(TzrReporting& aReporting, const std::string& aNom) {
    auto* page = new TzrPage(&aReporting, &aReporting.zrPageList(), aNom);
    aReporting.zrPageList().Add(page);
    return *page;
  }
  // A report of the project placed on the page; a table over "Demonstration/Ventes" unless a
  // condition type is given.
  TzrReport& Report(TzrPage& aPage, const std::string& aNom, TReportType aType = etTableau, int aLigne = 1,
                    int aColonne = 1) {
    auto* report = new TzrReport(projet.get());
    report->SetNom(aNom);
    report->SetEtatType(aType);
    if (aType != etZoneLibre && aType != etTitre) {
      report->zrDossierDiffuse = Dossier("Commercial");
      report->SetzrModele(Modele("Demonstration/Ventes"));
    }
    report->PositionLigne = aLigne;
    report->PositionColonne = aColonne;
    report->SetList(&aPage.zrReportList());
    aPage.zrReportList().Add(report);
    return *report;
  }
  // A filter of the report's WHERE (or HAVING) tree on a condition.
  static TzrFiltreReport& Filtre(TzrReport& aReport, TChoixType aChoix, const std::string& aNom1,
                                 const std::string& aNom2 = {}, bool aIsWhere = true) {
    auto* filtre = new TzrFiltreReport(&aReport);
    (aIsWhere ? aReport.GetzrFiltreWhere() : aReport.GetzrFiltreHaving())->AjouterEnfant(filtre);
    filtre->SetNom("F" + aNom1);
    filtre->SetChoix(aChoix);
    filtre->SetOperateur(aNom2.empty() ? opEgal : opComprisEntre);
    std::string* operandes[2] = {};
    switch (aChoix) {
      case cZone: operandes[0] = &filtre->Zone1, operandes[1] = &filtre->Zone2; break;
      case cListe: operandes[0] = &filtre->Liste1, operandes[1] = &filtre->Liste2; break;
      default: operandes[0] = &filtre->Invite1, operandes[1] = &filtre->Invite2; break;
    }
    *operandes[0] = aNom1;
    *operandes[1] = aNom2;
    return *filtre;
  }
  // A calculated field of the report's list for aFonction, with that formula.
  static TzrChampReport& Formule(TzrReport& aReport, TFonctionType aFonction, const std::string& aTexte) {
    TzrChampReportList& liste = aReport.GetChampReportList(aFonction);
    auto* champ = new TzrChampReport(&aReport);
    champ->SetList(&liste);
    champ->Fonction = aFonction;
    champ->SetCalculType(cBDD);
    champ->SetNom("Calc" + std::to_string(liste.Count()));
    champ->SetTexteFormule(aTexte);
    liste.Add(champ);
    return *champ;
  }

  // The messages shown so far (dialogs), in order.
  std::vector<std::string> Messages() {
    std::vector<std::string> textes;
    for (const MessageRequest& r : ui->dialogues) textes.push_back(r.message);
    return textes;
  }

  static pugi::xml_document Document(const std::string& aFichier) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(aFichier.c_str())) << aFichier;
    return document;
  }
  static std::vector<std::string> Enfants(const pugi::xml_node& aRacine) {
    std::vector<std::string> noms;
    for (pugi::xml_node enfant : aRacine.children()) noms.emplace_back(enfant.name());
    return noms;
  }

  std::unique_ptr<TzrProjetWeb> projet;
  std::vector<std::unique_ptr<TzrProjetWeb>> autres;
};

}  // namespace vantelo::testing
