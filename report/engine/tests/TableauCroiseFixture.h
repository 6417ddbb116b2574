#pragma once
// Cross-tab reports over small record lists: dimension and indicator fields on a real report, the
// records given as comma texts (row values, column values, indicator values, break values), the
// engines run and the grid printed line by line.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Editeur.h"
#include "report/definition/tests/support/ReportFixture.h"
#include "report/engine/TableauCroise.h"

namespace vantelo::testing {

class TableauCroiseFixture : public ReportFixture {
 public:
  void SetUp() override {
    ReportFixture::SetUp();
    report->SetTotalLigne(aSomme, false);
    report->SetTotalColonne(aSomme, false);
  }
  void TearDown() override {
    moteurs.reset();
    liste.reset();
    ReportFixture::TearDown();
  }

  // A text dimension on its own model column.
  TzrChampReport* Dimension(const std::string& aNom, TFonctionType aFonction) {
    TzrChamp* colonne = Colonne(produits, aNom, ftzrTexte);
    auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr);
    modele->zrChampBIList().Add(bi);
    TzrChampReport* champ = Placer(bi, aFonction);
    champ->SetTri(tCroissant);
    return champ;
  }
  TzrChampReport* Indicateur(const std::string& aNom, TAgregationType aAgregation) {
    TzrChamp* colonne = Colonne(lignes, aNom, ftzrNumerique);
    auto* bi = new TzrChampBI(modele, &modele->zrChampBIList(), colonne, nullptr);
    modele->zrChampBIList().Add(bi);
    TzrChampReport* champ = Placer(bi, fIndicateur);
    champ->SetAgregation(aAgregation);
    return champ;
  }

  // The select list in record order, each field's place set to its position.
  std::vector<TzrChampReport*> Selection() {
    std::vector<TzrChampReport*> champs;
    for (TzrChampReportList* l : {&report->zrChampLigneList(), &report->zrChampColonneList(),
                                  &report->zrChampIndicateurList()}) {
      for (std::size_t i = 0; i < l->Count(); ++i) {
        if (l->GetItem(i)->IsChecked) champs.push_back(l->GetItem(i));
      }
    }
    report->RemplirChampRuptureTrieeList();
    for (std::size_t i = 0; i < report->zrChampRuptureTrieeList().Count(); ++i) {
      champs.push_back(report->zrChampRuptureTrieeList().GetItem(i));
    }
    for (std::size_t i = 0; i < champs.size(); ++i) champs[i]->PlaceDansRequete = static_cast<int>(i);
    return champs;
  }

  // Runs the cross-tab over the records and returns the grid, one text per line, cells joined by "|".
  std::vector<std::string> Grille(const std::vector<std::string>& aEnregistrements) {
    const std::vector<TzrChampReport*> selection = Selection();
    PreparerFixer(*report);
    moteurs.reset();
    liste = std::make_unique<TzrEnregistrementList>(selection);
    for (const std::string& texte : aEnregistrements) {
      liste->Add(std::make_unique<TzrEnregistrement>(texte, liste.get(), report));
    }
    if (Preparer) Preparer(*liste);
    moteurs = std::make_unique<TzrMoteursReport>(*report, selection);
    tableau = CreerTableauCroise(*moteurs, *liste);
    return Lignes(*tableau);
  }

  static std::vector<std::string> Lignes(const TzrTableauSimple& aTableau) {
    // A total caption: a kind's label, alone or followed by the member of a sub-total.
    auto isLibelleTotal = [&aTableau](const std::string& aValeur) {
      if (aValeur.empty()) return true;
      for (int k = aSomme; k <= aDefaut; ++k) {
        const std::string libelle = aTableau.zrReport()->NomTotalI18N(static_cast<TAgregationType>(k));
        if (!libelle.empty() && (aValeur == libelle || aValeur.starts_with(libelle + " "))) return true;
      }
      return false;
    };
    std::vector<std::string> lignesGrille;
    for (int i = 0; i < aTableau.GetHauteur(true); ++i) {
      std::string texte;
      for (int j = 0; j < aTableau.GetLargeur(true); ++j) {
        if (j > 0) texte += "|";
        const TzrCellule* cellule = aTableau.GetCellule(i, j);
        if (cellule == nullptr) continue;
        // Total captions (the labels of a report without project) show where they go.
        if (isLibelleTotal(cellule->Valeur) &&
            (cellule->Emplacement == rnpLigneTotal || cellule->Emplacement == rnpColonneTotal)) {
          texte += "[T]";
        } else if (isLibelleTotal(cellule->Valeur) &&
                   (cellule->Emplacement == rnpLigneSsTotal || cellule->Emplacement == rnpColonneSsTotal)) {
          texte += "[ST]";
        } else {
          texte += cellule->Valeur;
        }
      }
      lignesGrille.push_back(texte);
    }
    return lignesGrille;
  }

  // Run on the records before the engines (duplicate marks of a multi-report merge).
  std::function<void(TzrEnregistrementList&)> Preparer;
  std::unique_ptr<TzrEnregistrementList> liste;
  std::unique_ptr<TzrMoteursReport> moteurs;
  std::unique_ptr<TzrTableauSimple> tableau;
};

}  // namespace vantelo::testing
