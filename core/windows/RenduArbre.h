#pragma once
// Qt renderers of the engine's UI-neutral lists: a model and a view over a TreeView or
// HtmlTreeView (nodes are read in place, never copied; selection, expansion and check boxes go back
// to the nodes; the tree's TreeStyle is painted; HTML node texts show their pictures and links), and
// a model bound to a combo box over a ComboBoxModel. The tree's changes reach the view as one reset
// per outermost update.

#include <QAbstractItemModel>
#include <QAbstractListModel>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ComboBoxModel.h"
#include "core/TreeModel.h"

class QComboBox;

namespace vantelo::fenetres {

// The raw node text (markup included), beside Qt::DisplayRole's plain text.
inline constexpr int kRoleTexteBrut = Qt::UserRole + 1;

class TModeleArbre : public QAbstractItemModel {
 public:
  explicit TModeleArbre(TreeView& aArbre, QObject* aParent = nullptr);
  ~TModeleArbre() override;

  TreeView& Arbre() const { return FArbre; }
  TreeNode* Noeud(const QModelIndex& aIndex) const;
  QModelIndex Index(const TreeNode* aNoeud) const;
  // The host's image list; node image indexes and <IMG src="idx:N"> tags refer to it.
  void SetImages(std::vector<QPixmap> aImages);
  const std::vector<QPixmap>& Images() const { return FImages; }
  // The picture of index aIndex, or a null one when there is none.
  QPixmap Image(int aIndex) const;
  // How many times the view was reset (once per outermost update of the tree).
  int Reinitialisations() const { return FReinitialisations; }
  // Runs aAction, a change made by the view, without resetting the view for it.
  void EcrireDepuisVue(const std::function<void()>& aAction);

  QModelIndex index(int aRang, int aColonne, const QModelIndex& aParent = {}) const override;
  QModelIndex parent(const QModelIndex& aIndex) const override;
  int rowCount(const QModelIndex& aParent = {}) const override;
  int columnCount(const QModelIndex& aParent = {}) const override;
  QVariant data(const QModelIndex& aIndex, int aRole) const override;
  bool setData(const QModelIndex& aIndex, const QVariant& aValeur, int aRole) override;
  Qt::ItemFlags flags(const QModelIndex& aIndex) const override;

  // Called after each reset (the view restores expansion and selection there).
  std::function<void()> ApresReinitialisation;

 private:
  void Reinitialiser();
  void CalculerRangs();

  TreeView& FArbre;
  std::function<void()> FOnChangePrecedent;
  std::unordered_map<const TreeNode*, int> FRangs;
  std::vector<QPixmap> FImages;
  int FEcriture = 0;
  int FReinitialisations = 0;
};

// Paints a node: the tree style's selection, the check box, the picture and the text (plain, or
// the HTML subset with pictures and links).
class TDelegueArbre : public QStyledItemDelegate {
 public:
  explicit TDelegueArbre(TModeleArbre& aModele, QObject* aParent = nullptr);
  void paint(QPainter* aPeintre, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;
  QSize sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;
  bool editorEvent(QEvent* aEvent, QAbstractItemModel* aModele, const QStyleOptionViewItem& aOption,
                   const QModelIndex& aIndex) override;

  // A click on a link of an HTML node: the node and the link's address. Links are reported, never
  // opened.
  std::function<void(TreeNode&, const std::string& aLien)> OnLien;

 private:
  struct Place {
    QRect rect;
    int segment;
  };
  std::vector<Place> Disposer(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex, QRect aZone) const;
  QRect ZoneContenu(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const;

  TModeleArbre& FModele;
};

class TVueArbre : public QTreeView {
 public:
  explicit TVueArbre(TreeView& aArbre, QWidget* aParent = nullptr);
  TModeleArbre& Modele() const { return *FModele; }
  TDelegueArbre& Delegue() const { return *FDelegue; }
  // Gives the view the nodes' expansion and the tree's selection.
  void AppliquerEtat();
  // Applies the tree's TreeStyle border.
  void AppliquerStyle();

 private:
  TModeleArbre* FModele;
  TDelegueArbre* FDelegue;
};

// A list model over a ComboBoxModel, and the binding of a combo box to it: the chosen item goes
// both ways.
class TModeleCombo : public QAbstractListModel {
 public:
  explicit TModeleCombo(ComboBoxModel& aListe, QObject* aParent = nullptr);
  ~TModeleCombo() override;
  ComboBoxModel& Liste() const { return FListe; }
  int Reinitialisations() const { return FReinitialisations; }
  // Runs aAction, a choice made in the combo box, without resetting it for it.
  void EcrireDepuisVue(const std::function<void()>& aAction);
  int rowCount(const QModelIndex& aParent = {}) const override;
  QVariant data(const QModelIndex& aIndex, int aRole) const override;
  std::function<void()> ApresReinitialisation;

 private:
  ComboBoxModel& FListe;
  std::function<void()> FOnChangePrecedent;
  int FReinitialisations = 0;
  int FEcriture = 0;
  bool FEnReinitialisation = false;

 public:
  // While the combo box is being reset, its own index changes are not the user's choice.
  bool IsEnReinitialisation() const { return FEnReinitialisation; }
};

// Binds aCombo to aListe (the model belongs to the combo box) and returns the model.
TModeleCombo* LierCombo(QComboBox& aCombo, ComboBoxModel& aListe);

// A TColor (red in the low byte) as a Qt colour.
QColor CouleurQt(TColor aCouleur);

}  // namespace vantelo::fenetres
