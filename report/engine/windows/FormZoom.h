#pragma once
// The drill-through (zoom) window drawn over its controller (TfZoom): the field tree on the left
// with its options (export, all fields, go to line, counters, the query), the preview on the
// right — the data grid of one report or the string grid of a multi-report — and "Fermer". Every
// control is named as in the controller's state; clicks go to the controller and the window is
// drawn again from the state. The previews are views over the controller's rows, so a long
// preview costs no widget per cell.

#include <QAbstractTableModel>
#include <QDialog>

#include "report/engine/ZoomControleur.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
class QWidget;

namespace vantelo::fenetres {

class TVueArbre;

// A preview as a table model: the data grid's shown rows through its columns, or the string
// grid's cells below its heading row.
class TModeleApercuZoom : public QAbstractTableModel {
 public:
  TModeleApercuZoom(const TZoomEtat& aEtat, bool aIsGrille, QObject* aParent)
      : QAbstractTableModel(aParent), FEtat(aEtat), FIsGrille(aIsGrille) {}
  int rowCount(const QModelIndex& aParent = QModelIndex()) const override;
  int columnCount(const QModelIndex& aParent = QModelIndex()) const override;
  QVariant data(const QModelIndex& aIndex, int aRole) const override;
  QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole) const override;
  // Tells the view that the rows and columns changed as a whole.
  void Recharger();

 private:
  const TZoomEtat& FEtat;
  bool FIsGrille;
};

class TFormZoom : public QDialog {
 public:
  explicit TFormZoom(TfZoom& aControleur, QWidget* aParent = nullptr);

  TfZoom& Controleur() { return FControleur; }
  // Draws the window from the controller's state.
  void Rafraichir();
  // The preview that shows: dbg for one report, sgDonnees for a multi-report.
  QTableView& Apercu();

 private:
  void Construire();
  void CocherTout(bool aIsCoche);
  void AllerALaLigne();

  TfZoom& FControleur;
  bool FIsRafraichissement = false;
  // The options folded by a click on their label.
  bool FIsOptionsRepliees = false;
  TVueArbre* tvChpDest = nullptr;
  QWidget* pnlOptions = nullptr;
  QComboBox* cbExport = nullptr;
  QCheckBox* cbFiltreAuto = nullptr;
  QCheckBox* cbNouveauClasseur = nullptr;
  QCheckBox* cbAfficherTousChamps = nullptr;
  QPushButton* bitRafraichirChamps = nullptr;
  QSpinBox* seLigne = nullptr;
  QLabel* lblLignes = nullptr;
  QLabel* lblColonnes = nullptr;
  QLabel* labVoirRequete = nullptr;
  QProgressBar* pbProgression = nullptr;
  QTableView* dbg = nullptr;
  QTableView* sgDonnees = nullptr;
  TModeleApercuZoom* FModeleDbg = nullptr;
  TModeleApercuZoom* FModeleGrille = nullptr;
};

// Registers the form under its controller's dialog name.
void EnregistrerFormulaireZoom();

}  // namespace vantelo::fenetres
