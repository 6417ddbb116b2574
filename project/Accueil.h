#pragma once
// The splash form shown while projects load, as a UI-neutral model: the logo of the edition, the
// caption and the progress of model loading. A window module draws it from this state and
// repaints when OnChange fires; the engine only changes the state.

#include <functional>
#include <string>

#include "core/Couleur.h"
#include "core/ProduitType.h"

namespace vantelo {

class TzrProjet;

class TfAccueil {
 public:
  // What FormCreate does: picks the logo of the running product.
  TfAccueil();
  virtual ~TfAccueil() = default;

  // The PNG resource of a product's logo: "logoData", "logoIntake", "logoBuilder", "logoViewer",
  // "logoMessenger", "logoPage"; empty for the products that show none.
  static std::string NomLogo(TProduitType aProduit);

  // Sets the caption and repaints at once.
  void ChangerLabel(const std::string& aTexte);
  // Hides the progress bar and the taskbar progress and clears the caption.
  void Terminer();
  // Progress of model loading (see TLoadingModele): with a connection and a model name the bar
  // shows and the caption names them; otherwise Terminer. The position is 100 for a count of 0 or
  // less, else aIndex * 100 / aCount.
  void LoadingModele(int aIndex, int aCount, const TzrProjet* aProjet, const std::string& aCompteurProjet,
                     const std::string& aConn, const std::string& aModele);

  void Montrer();
  void Cacher();
  bool IsVisible() const { return FVisible; }

  // The form's state.
  static constexpr const char* kCaption = "Accueil";
  static constexpr int kLargeur = 570;
  static constexpr int kHauteur = 340;
  // The background when the product has no colour of its own.
  static constexpr TColor kCouleurFond = ColorFromRGB(0, 166, 171);
  const std::string& Logo() const { return FLogo; }
  const std::string& Label() const { return FLabel; }
  bool IsBarreVisible() const { return FBarreVisible; }
  bool IsProgressionTache() const { return FProgressionTache; }
  int Position() const { return FPosition; }
  // What FormPaint fills the form with.
  TColor Couleur() const;

  // Called after each change (the window repaints).
  std::function<void()> OnChange;

 private:
  void Changer();

  std::string FLogo;
  std::string FLabel;
  bool FVisible = false;
  bool FBarreVisible = false;
  bool FProgressionTache = false;
  int FPosition = 0;
};

}  // namespace vantelo
