#pragma once
// The prompt dialog and the query chooser drawn over their controllers (TfFiltreInvite,
// TfChoixRequete): every control is named as in the controller's state; the user's typing goes
// into the state and the clicks to the controller's handlers, after which the window is drawn
// again from the state. The value check lists are views over the controller's lists, so a list of
// any length costs no widget per value.

#include <QAbstractListModel>
#include <QDialog>

#include "report/definition/FiltreInvite.h"

class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QWidget;

namespace vantelo::fenetres {

// A check list as a list model over a controller's TCheckListEtat.
class TModeleCheckList : public QAbstractListModel {
 public:
  TModeleCheckList(TCheckListEtat& aListe, QObject* aParent) : QAbstractListModel(aParent), FListe(aListe) {}
  int rowCount(const QModelIndex& aParent = QModelIndex()) const override;
  QVariant data(const QModelIndex& aIndex, int aRole) const override;
  bool setData(const QModelIndex& aIndex, const QVariant& aValeur, int aRole) override;
  Qt::ItemFlags flags(const QModelIndex& aIndex) const override;
  // Tells the views that the list changed as a whole.
  void Recharger();
  // Called after the user ticked or unticked an entry.
  std::function<void()> OnCoche;

 private:
  TCheckListEtat& FListe;
};

class TFormFiltreInvite : public QDialog {
 public:
  TFormFiltreInvite(TfFiltreInvite& aControleur, QWidget* aParent = nullptr);
  ~TFormFiltreInvite() override;

  TfFiltreInvite& Controleur() { return FControleur; }
  void Rafraichir();
  QListView& ListeValeur(TListeValeur aListe) { return aListe == lvValeur1 ? *clbValeur : *clbValeur2; }

 protected:
  void showEvent(QShowEvent* aEvent) override;

 private:
  void Construire();
  // The typed texts and the selections into the state, before a handler runs.
  void LireSaisies();
  template <typename F>
  void Action(F&& aHandler);

  TfFiltreInvite& FControleur;
  bool FIsRafraichissement = false;
  QListWidget* lbInvite = nullptr;
  QLabel* labValeur = nullptr;
  QToolButton* sbValiderFichier = nullptr;
  QLineEdit* edRecherche = nullptr;
  QProgressBar* pbRafraichir = nullptr;
  QListView* clbValeur = nullptr;
  QListView* clbValeur2 = nullptr;
  TModeleCheckList* FModele1 = nullptr;
  TModeleCheckList* FModele2 = nullptr;
  QWidget* pnlValeurs2 = nullptr;
  QWidget* pnlValeurPerso1 = nullptr;
  QWidget* pnlValeurPerso2 = nullptr;
  QPushButton* bitEmpty = nullptr;
  QPushButton* bitGomme = nullptr;
  QPushButton* bitAll = nullptr;
  QPushButton* bitParDefaut = nullptr;
  QPlainTextEdit* meValeur1 = nullptr;
  QLineEdit* edValeur2 = nullptr;
};

class TFormChoixRequete : public QDialog {
 public:
  TFormChoixRequete(TfChoixRequete& aControleur, QWidget* aParent = nullptr);

 private:
  TfChoixRequete& FControleur;
  QTreeWidget* lvRequete = nullptr;
};

// Registers both forms under their controllers' dialog names.
void EnregistrerFormulairesFiltreInvite();

}  // namespace vantelo::fenetres
