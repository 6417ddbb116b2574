/*
 * Turns the steps of project loading into the splash's state and signals the window after each
 * change. The logo is fixed at construction from the running product; the other methods alter the
 * caption, the bars or the visibility and end in Changer, which does nothing until a window has
 * set OnChange.
 */
#include "project/Accueil.h"

#include "core/Editeur.h"
#include "core/Messages.h"
#include "project/Projet.h"

namespace vantelo {

TfAccueil::TfAccueil() : FLogo(NomLogo(GetProduitType())) {}

std::string TfAccueil::NomLogo(TProduitType aProduit) {
  switch (aProduit) {
    case pData: return "logoData";
    case pIntake:
    case pIntakeWin: return "logoIntake";
    case pBuilder: return "logoBuilder";
    case pViewer: return "logoViewer";
    case pMessenger:
    case pMessengerRun:
    case pMessengerRunWin: return "logoMessenger";
    case pPage: return "logoPage";
    default: return {};
  }
}

TColor TfAccueil::Couleur() const { return CouleurProduit(kCouleurFond); }

void TfAccueil::Changer() {
  if (OnChange) OnChange();
}

void TfAccueil::ChangerLabel(const std::string& aTexte) {
  FLabel = aTexte;
  Changer();
}

void TfAccueil::Terminer() {
  FBarreVisible = false;
  FProgressionTache = false;
  FLabel.clear();
  Changer();
}

void TfAccueil::LoadingModele(int aIndex, int aCount, const TzrProjet* aProjet, const std::string& aCompteurProjet,
                              const std::string& aConn, const std::string& aModele) {
  if (!aConn.empty() && !aModele.empty()) {
    FBarreVisible = true;
    FProgressionTache = true;
    const std::string nomProjet = aProjet ? aProjet->GetNom() : std::string();
    FLabel = nomProjet + aCompteurProjet + (nomProjet.empty() ? "" : " : ") + Msg(strrs_Modele) + " (" +
             std::to_string(aIndex) + "/" + std::to_string(aCount) + ") : " + aConn + " - " + aModele;
  } else {
    Terminer();
  }
  // Set in both cases, because Terminer leaves the position alone; the Changer below then
  // announces it. The division drops the fraction: 3 of 8 gives 300 / 8 = 37.
  FPosition = aCount <= 0 ? 100 : aIndex * 100 / aCount;
  Changer();
}

void TfAccueil::Montrer() {
  FVisible = true;
  Changer();
}

void TfAccueil::Cacher() {
  FVisible = false;
  Changer();
}

}  // namespace vantelo
