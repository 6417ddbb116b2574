#pragma once
// The user-properties dialog, the change-owner dialog and the splash form, drawn from their
// controllers' state; the users' actions go back to the controllers' handlers.

#include <QDialog>
#include <QWidget>
#include <vector>

#include "project/Accueil.h"
#include "project/UtilisateurDialogues.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vantelo::fenetres {

class TVueArbre;

// The images of the users' trees: a group, a user, a user of the directory.
std::vector<QPixmap> ImagesUtilisateurs();

class FormUtilisateurProp : public QDialog {
 public:
  FormUtilisateurProp(TfUtilisateurProp& aControleur, QWidget* aParent = nullptr);
  // Draws the controller's state.
  void Afficher();
  void accept() override;

 private:
  void LireSaisie();
  TfUtilisateurProp& FControleur;
  QWidget* FpnlGuid;
  QLineEdit* FedNom;
  QLineEdit* FedGuid;
  QCheckBox* FchbActiveDirectory;
  QLabel* FlabAncien;
  QLabel* FlabMotDePasse;
  QLabel* FlabMotDePasse2;
  QLineEdit* FedAncienMotDePasse;
  QLineEdit* FedMotDePasse;
  QLineEdit* FedMotDePasse2;
  QLineEdit* FedEmail;
  QComboBox* FcbLangue;
};

class FormChangerProprietaire : public QDialog {
 public:
  FormChangerProprietaire(TfChangerProprietaire& aControleur, QWidget* aParent = nullptr);
  TVueArbre& Vue() const { return *FVue; }

 private:
  TfChangerProprietaire& FControleur;
  TVueArbre* FVue;
};

// The splash form over the load's progress model; repaints on each change of the model.
class FormAccueil : public QWidget {
 public:
  explicit FormAccueil(TfAccueil& aAccueil, QWidget* aParent = nullptr);
  ~FormAccueil() override;
  void Afficher();

 protected:
  void paintEvent(QPaintEvent* aEvent) override;

 private:
  TfAccueil& FAccueil;
  QWidget* FimLogo;
  QLabel* FlabAccueil;
  QProgressBar* FpbAccueilXP;
};

}  // namespace vantelo::fenetres
