#pragma once
// The connection-properties window drawn over its controller (TfConnectionProp): every control is
// named as in the controller's state, the user's edits go to the controller's handlers and the
// window is drawn again from the state after each of them.
//
// The "Password" parameter row never shows its value: the cell is drawn masked and edited by a
// password editor ("edMdp") whose every change goes to the controller.

#include <QDialog>

#include "connectivity/ConnexionProp.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;

namespace vantelo::fenetres {

class TFormConnectionProp : public QDialog {
 public:
  TFormConnectionProp(TfConnectionProp& aControleur, QWidget* aParent = nullptr);

  TfConnectionProp& Controleur() { return FControleur; }
  // Draws every control from the controller's state.
  void Rafraichir();

 protected:
  void showEvent(QShowEvent* aEvent) override;
  void done(int aResultat) override;

 private:
  void Construire();
  void Traduire();
  void RemplirEditeur(QTableWidget& aTable, const TEditeurValeurs& aEditeur, bool aIsCleEditable);
  void LireVariables();
  void Apres();  // draws the state again once the current event is over

  TfConnectionProp& FControleur;
  bool FIsRafraichissement = false;
  bool FIsRafraichissementPrevu = false;

  QLineEdit* edNom = nullptr;
  QPlainTextEdit* meDescription = nullptr;
  QLabel* labProprietaire = nullptr;
  QLabel* lblproprietaire = nullptr;
  QPushButton* bitChangerProprietaire = nullptr;
  QCheckBox* chbIsVisible = nullptr;
  QTreeWidget* tvPilote = nullptr;
  QPushButton* bitODBC = nullptr;
  QTabWidget* pcConnection = nullptr;
  QTableWidget* vleParametre = nullptr;
  QTableWidget* vleSyntaxeSQL = nullptr;
  QTableWidget* vleVariable = nullptr;
  QPushButton* bitParDefaut = nullptr;
  QComboBox* cbCasseDesRequetes = nullptr;
  QPushButton* bitTesterConnection = nullptr;
  QPushButton* bitOK = nullptr;
  QPushButton* bitAnnuler = nullptr;
  struct Option {
    QCheckBox* Case;
    TCaseOption TConnexionPropEtat::*Membre;
  };
  std::vector<Option> FOptions;
};

// Registers the form under the controller's dialog name.
void EnregistrerFormulaireConnexionProp();

}  // namespace vantelo::fenetres
