/*
 * Shows two modal dialogs, one to fill in the prompts of a report and one to choose a query, whose
 * decisions are taken by controllers. In the prompt dialog, most events go through Action: the
 * typed text and the selections are copied into the controller's state, the controller's handler
 * runs, then the widgets are redrawn from that state. A flag raised during the redraw stops the
 * widgets' own signals from starting another round. The query dialog is filled once, when built,
 * and only reports the selection and the closing. Both are registered by controller name when the
 * module loads.
 */
#include "report/definition/windows/FormFiltreInvite.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Messages.h"
#include "core/windows/Traduction.h"
#include "core/windows/FenetreMessage.h"
#include "core/windows/RegistreFormulaires.h"

namespace vantelo::fenetres {

namespace {

// Takes the string as UTF-8, as fromStdString does.
QString Q(const std::string& s) { return QString::fromStdString(s); }

QPushButton* Bouton(QWidget* aParent, const char* aNom, const QString& aTexte, const QString& aHint = {}) {
  auto* b = new QPushButton(aTexte, aParent);
  b->setObjectName(aNom);
  b->setToolTip(aHint);
  // In a QDialog an auto-default button becomes the default one as soon as it has the focus. With
  // this off, Enter stays with the button marked by setDefault, the OK button in both dialogs.
  b->setAutoDefault(false);
  return b;
}

// A label that reports its clicks.
class LabelCliquable : public QLabel {
 public:
  using QLabel::QLabel;
  // May be left empty; it is tested before each call.
  std::function<void()> OnClic;

 protected:
  void mouseReleaseEvent(QMouseEvent* aEvent) override {
    QLabel::mouseReleaseEvent(aEvent);
    if (aEvent->button() == Qt::LeftButton && OnClic) OnClic();
  }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// TModeleCheckList

int TModeleCheckList::rowCount(const QModelIndex& aParent) const {
  // The list is flat: Qt asks for the children of a row by passing that row as the parent, and the
  // answer must be 0.
  return aParent.isValid() ? 0 : static_cast<int>(FListe.Count());
}

QVariant TModeleCheckList::data(const QModelIndex& aIndex, int aRole) const {
  // The controller may shorten its list before the view is told through Recharger, so a row past
  // the end gives an empty value instead of a read out of range.
  if (!aIndex.isValid() || aIndex.row() >= static_cast<int>(FListe.Count())) return {};
  const auto i = static_cast<std::size_t>(aIndex.row());
  if (aRole == Qt::DisplayRole) return Q(FListe.Items()[i]);
  if (aRole == Qt::CheckStateRole) return FListe.Coche(i) ? Qt::Checked : Qt::Unchecked;
  return {};
}

bool TModeleCheckList::setData(const QModelIndex& aIndex, const QVariant& aValeur, int aRole) {
  // Only the tick can be changed from the view, not the text. Returning false tells the view that
  // nothing changed.
  if (aRole != Qt::CheckStateRole || !aIndex.isValid() || aIndex.row() >= static_cast<int>(FListe.Count()))
    return false;
  // Only Checked, which is 2, ticks the row; a partial state, 1, counts as unticked.
  FListe.SetCoche(static_cast<std::size_t>(aIndex.row()), aValeur.toInt() == Qt::Checked);
  // The change is announced before OnCoche, because that callback ends in a refresh which resets
  // the model and makes aIndex stale.
  emit dataChanged(aIndex, aIndex, {Qt::CheckStateRole});
  if (OnCoche) OnCoche();
  return true;
}

Qt::ItemFlags TModeleCheckList::flags(const QModelIndex& aIndex) const {
  if (!aIndex.isValid()) return Qt::NoItemFlags;
  // ItemIsUserCheckable is what makes the view call setData when the user clicks the box.
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

// Nothing changes between the two calls: the controller has already altered the list, and the
// reset makes the view read all of it again. A reset also clears the view's selection, which is
// why LireSaisies copies it before a handler runs.
void TModeleCheckList::Recharger() {
  beginResetModel();
  endResetModel();
}

// ---------------------------------------------------------------------------------------------
// TFormFiltreInvite

TFormFiltreInvite::TFormFiltreInvite(TfFiltreInvite& aControleur, QWidget* aParent)
    : QDialog(aParent), FControleur(aControleur) {
  // The object names are more than labels: Rafraichir finds the widget to focus by the name held
  // in the state.
  setObjectName("fFiltreInvite");
  // Has to come before Rafraichir, which uses the widgets and both models without testing them.
  Construire();
  Rafraichir();
}

// Counterpart of showEvent. The form keeps a reference to the controller, which must therefore
// outlive it.
TFormFiltreInvite::~TFormFiltreInvite() { FControleur.Etat().Visible = false; }

// Common path of the handlers. The inputs are read first so that the controller works on what is
// on screen; refreshing without that read would overwrite typed text with the older state.
template <typename F>
void TFormFiltreInvite::Action(F&& aHandler) {
  LireSaisies();
  aHandler();
  Rafraichir();
}

// Creates the widgets from top to bottom and connects the handlers last, once each widget they use
// exists. The layouts only place the widgets; their lifetime follows their Qt parents.
void TFormFiltreInvite::Construire() {
  setWindowTitle(TexteFenetre(strrs_Invite));
  setMinimumSize(500, 450);
  resize(560, 480);
  auto* principal = new QVBoxLayout(this);
  auto* corps = new QHBoxLayout;
  principal->addLayout(corps, 1);

  // Left: the prompts.
  auto* gauche = new QVBoxLayout;
  auto* label1 = new QLabel(TexteFenetre(strrs_FenListeDesInvites), this);
  label1->setObjectName("Label1");
  lbInvite = new QListWidget(this);
  lbInvite->setObjectName("lbInvite");
  gauche->addWidget(label1);
  gauche->addWidget(lbInvite, 1);
  corps->addLayout(gauche, 2);

  // Right: search, value lists and typed values.
  auto* droite = new QVBoxLayout;
  auto* ligneRecherche = new QHBoxLayout;
  // The local keeps the derived type, needed further down to set OnClic, while labValeur points to
  // the same label.
  auto* valeur = new LabelCliquable(TexteFenetre(strrs_FenValeur), this);
  labValeur = valeur;
  labValeur->setObjectName("labValeur");
  labValeur->setCursor(Qt::PointingHandCursor);
  labValeur->setToolTip(TexteFenetre(strrs_FenActualiserLesValeurs));
  sbValiderFichier = new QToolButton(this);
  sbValiderFichier->setObjectName("sbValiderFichier");
  sbValiderFichier->setText(">");
  sbValiderFichier->setToolTip(TexteFenetre(strrs_FenRechercher));
  edRecherche = new QLineEdit(this);
  edRecherche->setObjectName("edRecherche");
  edRecherche->setToolTip(TexteFenetre(strrs_FenRemplaceNImporteQuelTexteEtNImporte));
  pbRafraichir = new QProgressBar(this);
  pbRafraichir->setObjectName("pbRafraichir");
  pbRafraichir->setRange(0, 100);
  pbRafraichir->setMaximumWidth(90);
  ligneRecherche->addWidget(labValeur);
  ligneRecherche->addWidget(sbValiderFichier);
  ligneRecherche->addWidget(edRecherche, 1);
  ligneRecherche->addWidget(pbRafraichir);
  droite->addLayout(ligneRecherche);

  // Builds one tick list with its menu and buttons; it is called once for each of the two value
  // lists. aModele is an output: it sets FModele1 or FModele2. The handlers copy aListe, since the
  // parameters are gone by the time a click arrives.
  auto liste = [this](QWidget* aParent, const char* aNom, TListeValeur aListe, TCheckListEtat& aEtat,
                      TModeleCheckList*& aModele) {
    auto* cadre = new QWidget(aParent);
    auto* disposition = new QHBoxLayout(cadre);
    disposition->setContentsMargins(0, 0, 0, 0);
    auto* vue = new QListView(cadre);
    vue->setObjectName(aNom);
    // Several rows can be selected without being ticked; the context menu then ticks or unticks
    // them together.
    vue->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // All rows have the same height, so the view need not measure each one, which counts for long
    // value lists.
    vue->setUniformItemSizes(true);
    aModele = new TModeleCheckList(aEtat, vue);
    aModele->OnCoche = [this] {
      // A tick by the user is recorded by the controller at once; one that arrives during a redraw
      // is ignored.
      if (!FIsRafraichissement) Action([this] { FControleur.EnregistrerValeur(); });
    };
    vue->setModel(aModele);
    vue->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(vue);
    menu->setObjectName(QString(aNom) + "Menu");
    auto* cocher = menu->addAction(TexteFenetre(strrs_FenCocherLaSelection));
    cocher->setObjectName("actCocherSelection");
    auto* decocher = menu->addAction(TexteFenetre(strrs_FenDecocherLaSelection));
    decocher->setObjectName("actDecocherSelection");
    // The point is given in the coordinates of the viewport, so the viewport does the conversion
    // to the screen.
    connect(vue, &QListView::customContextMenuRequested, vue,
            [menu, vue](const QPoint& aPoint) { menu->popup(vue->viewport()->mapToGlobal(aPoint)); });
    // The controller receives only which list is meant. It finds the rows in the state's
    // Selection, which Action has just filled from the view.
    connect(cocher, &QAction::triggered, this,
            [this, aListe] { Action([this, aListe] { FControleur.OnCocherSelection(aListe, true); }); });
    connect(decocher, &QAction::triggered, this,
            [this, aListe] { Action([this, aListe] { FControleur.OnCocherSelection(aListe, false); }); });
    auto* boutons = new QVBoxLayout;
    // The first list's buttons have no suffix and the second's end in 2: bitToutCocher and
    // bitToutCocher2.
    const QString suffixe = aListe == lvValeur1 ? "" : "2";
    auto* tout = Bouton(cadre, "", "+", TexteFenetre(strrs_FenToutCocher));
    tout->setObjectName("bitToutCocher" + suffixe);
    auto* rien = Bouton(cadre, "", "-", TexteFenetre(strrs_FenToutDecocher));
    rien->setObjectName("bitToutDecocher" + suffixe);
    auto* trier = Bouton(cadre, "", "A-Z", TexteFenetre(strrs_FenTrier));
    trier->setObjectName("bitTrier" + suffixe);
    for (QPushButton* b : {tout, rien, trier}) {
      b->setFixedWidth(40);
      boutons->addWidget(b);
    }
    boutons->addStretch(1);
    connect(tout, &QPushButton::clicked, this, [this, aListe] { Action([this, aListe] { FControleur.OnToutCocher(aListe); }); });
    connect(rien, &QPushButton::clicked, this,
            [this, aListe] { Action([this, aListe] { FControleur.OnToutDecocher(aListe); }); });
    connect(trier, &QPushButton::clicked, this, [this, aListe] { Action([this, aListe] { FControleur.OnTrier(aListe); }); });
    disposition->addWidget(vue, 1);
    disposition->addLayout(boutons);
    return std::pair{cadre, vue};
  };
  auto [cadre1, vue1] = liste(this, "clbValeur", lvValeur1, FControleur.Etat().clbValeur, FModele1);
  clbValeur = vue1;
  droite->addWidget(cadre1, 2);
  // The second list sits in a panel of its own so that Rafraichir can show or hide it with its
  // buttons in one call.
  pnlValeurs2 = new QWidget(this);
  pnlValeurs2->setObjectName("pnlValeurs2");
  auto* disp2 = new QVBoxLayout(pnlValeurs2);
  disp2->setContentsMargins(0, 0, 0, 0);
  auto [cadre2, vue2] = liste(pnlValeurs2, "clbValeur2", lvValeur2, FControleur.Etat().clbValeur2, FModele2);
  clbValeur2 = vue2;
  disp2->addWidget(cadre2);
  droite->addWidget(pnlValeurs2, 2);

  pnlValeurPerso1 = new QWidget(this);
  pnlValeurPerso1->setObjectName("pnlValeurPerso1");
  auto* perso1 = new QHBoxLayout(pnlValeurPerso1);
  perso1->setContentsMargins(0, 0, 0, 0);
  auto* colonne1 = new QVBoxLayout;
  auto* labValeur1 = new QLabel(TexteFenetre(strrs_FenValeur), pnlValeurPerso1);
  labValeur1->setObjectName("labValeur1");
  auto* boutonsPerso = new QHBoxLayout;
  bitEmpty = Bouton(pnlValeurPerso1, "bitEmpty", "<empty>", TexteFenetre(strrs_FenValeurVide));
  bitGomme = Bouton(pnlValeurPerso1, "bitGomme", TexteFenetre(strrs_FenEffacer),
                    TexteFenetre(strrs_FenEffacerLesValeursSaisies));
  bitAll = Bouton(pnlValeurPerso1, "bitAll", "<all>", TexteFenetre(strrs_FenToutesLesValeurs));
  bitParDefaut = Bouton(pnlValeurPerso1, "bitParDefaut", TexteFenetre(strrs_FenParDefautValeur),
                        TexteFenetre(strrs_FenRetrouverLaValeurParDefaut));
  for (QPushButton* b : {bitEmpty, bitGomme, bitAll, bitParDefaut}) boutonsPerso->addWidget(b);
  colonne1->addWidget(labValeur1);
  colonne1->addLayout(boutonsPerso);
  meValeur1 = new QPlainTextEdit(pnlValeurPerso1);
  meValeur1->setObjectName("meValeur1");
  perso1->addLayout(colonne1);
  perso1->addWidget(meValeur1, 1);
  droite->addWidget(pnlValeurPerso1);

  pnlValeurPerso2 = new QWidget(this);
  pnlValeurPerso2->setObjectName("pnlValeurPerso2");
  auto* perso2 = new QHBoxLayout(pnlValeurPerso2);
  perso2->setContentsMargins(0, 0, 0, 0);
  auto* labValeur2 = new QLabel(TexteFenetre(strrs_FenValeur2), pnlValeurPerso2);
  labValeur2->setObjectName("labValeur2");
  edValeur2 = new QLineEdit(pnlValeurPerso2);
  edValeur2->setObjectName("edValeur2");
  perso2->addWidget(labValeur2);
  perso2->addWidget(edValeur2, 1);
  droite->addWidget(pnlValeurPerso2);
  corps->addLayout(droite, 3);

  auto* bas = new QHBoxLayout;
  auto* bitOuvrir =
      Bouton(this, "bitOuvrir", TexteFenetre(strrs_FenOuvrir), TexteFenetre(strrs_FenOuvrirUnFichierInvite));
  auto* bitEnregistrer =
      Bouton(this, "bitEnregistrer", TexteFenetre(strrs_FenEnregistrer), TexteFenetre(strrs_FenEnregistrerLesInvites));
  auto* bitOk = Bouton(this, "bitOk", TexteFenetre(strrs_FenOK));
  bitOk->setDefault(true);
  auto* bitAnnuler = Bouton(this, "bitAnnuler", TexteFenetre(strrs_FenAnnuler));
  bas->addWidget(bitOuvrir);
  bas->addWidget(bitEnregistrer);
  bas->addStretch(1);
  bas->addWidget(bitOk);
  bas->addWidget(bitAnnuler);
  principal->addLayout(bas);

  // ---- Handlers ----
  connect(lbInvite, &QListWidget::currentRowChanged, this, [this](int aLigne) {
    // Filling the list and setting its current row during a redraw emit this signal too; the flag
    // stops them from calling the controller back. The second test skips a row the state already
    // holds.
    if (FIsRafraichissement || aLigne == FControleur.Etat().lbInviteIndex) return;
    Action([this, aLigne] { FControleur.SelectionnerInvite(aLigne); });
  });
  // The label has no clicked signal, so it is wired through its callback.
  valeur->OnClic = [this] { Action([this] { FControleur.ActualiserValeur(); }); };
  connect(sbValiderFichier, &QToolButton::clicked, this, [this] { Action([this] { FControleur.OnRechercheEntree(); }); });
  connect(edRecherche, &QLineEdit::returnPressed, this, [this] { Action([this] { FControleur.OnRechercheEntree(); }); });
  connect(bitEmpty, &QPushButton::clicked, this, [this] { Action([this] { FControleur.OnEmpty(); }); });
  connect(bitGomme, &QPushButton::clicked, this, [this] { Action([this] { FControleur.OnGomme(); }); });
  connect(bitAll, &QPushButton::clicked, this, [this] { Action([this] { FControleur.OnAll(); }); });
  connect(bitParDefaut, &QPushButton::clicked, this, [this] { Action([this] { FControleur.OnParDefaut(); }); });
  connect(bitOuvrir, &QPushButton::clicked, this, [this] { Action([this] { FControleur.OnOuvrir(); }); });
  connect(bitEnregistrer, &QPushButton::clicked, this, [this] { Action([this] { FControleur.OnEnregistrer(); }); });
  // The result comes out of the handler by reference. Action has already redrawn the form when it
  // is tested, so if the controller answers anything but mrOk, the dialog stays open and shows the
  // state it left.
  connect(bitOk, &QPushButton::clicked, this, [this] {
    TModalResult r = mrNone;
    Action([this, &r] { r = FControleur.OnOk(); });
    if (r == mrOk) done(mrOk);
  });
  // Goes around Action on purpose of the result alone: the text still in the boxes is not copied
  // into the state.
  connect(bitAnnuler, &QPushButton::clicked, this, [this] { done(FControleur.OnAnnuler()); });
}

// Copies the typed text and the selected rows of both lists into the state. It replaces the
// previous content in full, so rows selected earlier do not linger.
void TFormFiltreInvite::LireSaisies() {
  TFiltreInviteEtat& e = FControleur.Etat();
  std::vector<std::string> lignes;
  const QStringList textes = meValeur1->toPlainText().split('\n');
  for (const QString& ligne : textes) lignes.push_back(ligne.toStdString());
  // Splitting an empty text gives one empty line, not none. Without this an empty box would count
  // as one empty value; "a" followed by a line break still gives two entries, "a" and "".
  if (meValeur1->toPlainText().isEmpty()) lignes.clear();
  e.meValeur1 = std::move(lignes);
  e.edValeur2 = edValeur2->text().toStdString();
  e.edRecherche = edRecherche->text().toStdString();
  for (auto [vue, etat] : {std::pair{clbValeur, &e.clbValeur}, std::pair{clbValeur2, &e.clbValeur2}}) {
    etat->Selection.clear();
    for (const QModelIndex& index : vue->selectionModel()->selectedIndexes())
      etat->Selection.push_back(static_cast<std::size_t>(index.row()));
  }
}

namespace {
// A prompt's entry as the list shows it: a prompt holding many values has a text far longer than
// any list is wide, and laying out the whole of it on every paint would cost more than the values.
QString TexteEntreeAffiche(const std::string& aTexte) {
  // Counted in bytes, not characters; a text of exactly 512 bytes is shown whole.
  constexpr std::size_t kLongueurMax = 512;
  if (aTexte.size() <= kLongueurMax) return Q(aTexte);
  // The byte at fin is the first one dropped. If it continues a UTF-8 character, fin moves back to
  // that character's start: an "é" on bytes 511 and 512 brings fin to 511 and is left out
  // entirely.
  std::size_t fin = kLongueurMax;
  while (fin > 0 && (static_cast<unsigned char>(aTexte[fin]) & 0xC0) == 0x80) --fin;  // whole characters
  return Q(aTexte.substr(0, fin)) + QChar(0x2026);
}
}  // namespace

// Redraws the form from the state. Texts are compared before being set, so widgets that already
// show the right content are left alone.
void TFormFiltreInvite::Rafraichir() {
  FIsRafraichissement = true;
  const TFiltreInviteEtat& e = FControleur.Etat();
  // The items are recreated only when their number changes. Otherwise they are kept and only the
  // texts that differ are replaced.
  if (lbInvite->count() != static_cast<int>(e.lbInvite.size())) {
    lbInvite->clear();
    for (const TInviteEntree& entree : e.lbInvite) lbInvite->addItem(TexteEntreeAffiche(entree.Texte));
  } else {
    for (int i = 0; i < lbInvite->count(); ++i) {
      // The comparison is made on the shortened text, so a change past the cut does not touch the
      // item.
      const QString texte = TexteEntreeAffiche(e.lbInvite[static_cast<std::size_t>(i)].Texte);
      if (lbInvite->item(i)->text() != texte) lbInvite->item(i)->setText(texte);
    }
  }
  // An index of -1 leaves no current row.
  lbInvite->setCurrentRow(e.lbInviteIndex);
  // Done on each refresh, since the models cannot tell whether the controller changed the values
  // or their ticks.
  FModele1->Recharger();
  FModele2->Recharger();
  QStringList lignes;
  for (const std::string& l : e.meValeur1) lignes << Q(l);
  // Setting the text sends the cursor back to the start and clears the undo history, so it is done
  // only when the content differs.
  if (meValeur1->toPlainText() != lignes.join('\n')) meValeur1->setPlainText(lignes.join('\n'));
  // The controller also decides the layout: heights, scroll bar, visible panels and enabled
  // buttons are taken from the state as they are.
  meValeur1->setFixedHeight(e.meValeur1Hauteur);
  meValeur1->setVerticalScrollBarPolicy(e.meValeur1ScrollVertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  if (edValeur2->text() != Q(e.edValeur2)) edValeur2->setText(Q(e.edValeur2));
  if (edRecherche->text() != Q(e.edRecherche)) edRecherche->setText(Q(e.edRecherche));
  edRecherche->setEnabled(e.edRechercheEnabled);
  pnlValeurs2->setVisible(e.pnlValeurs2Visible);
  pnlValeurPerso1->setVisible(e.pnlValeurPerso1Visible);
  pnlValeurPerso1->setFixedHeight(e.pnlValeurPerso1Hauteur);
  pnlValeurPerso2->setVisible(e.pnlValeurPerso2Visible);
  bitEmpty->setEnabled(e.bitEmptyEnabled);
  bitAll->setEnabled(e.bitAllEnabled);
  pbRafraichir->setVisible(e.pbRafraichirVisible);
  pbRafraichir->setValue(e.pbRafraichirPosition);
  // An empty name leaves the focus where it is, and a name that matches no widget is ignored.
  if (!e.Focus.empty())
    if (auto* w = findChild<QWidget*>(Q(e.Focus))) w->setFocus();
  // Lowered only at the end, once the changes above have sent their signals.
  FIsRafraichissement = false;
}

void TFormFiltreInvite::showEvent(QShowEvent* aEvent) {
  QDialog::showEvent(aEvent);
  // Set before the refresh, which brings in what the controller changed in its state between the
  // construction and the display.
  FControleur.Etat().Visible = true;
  Rafraichir();
}

// ---------------------------------------------------------------------------------------------
// TFormChoixRequete

TFormChoixRequete::TFormChoixRequete(TfChoixRequete& aControleur, QWidget* aParent)
    : QDialog(aParent), FControleur(aControleur) {
  // The list is filled once, here, and there is no redraw afterwards: the controller's answers
  // only decide whether the dialog closes.
  setObjectName("fChoixRequete");
  setWindowTitle(TexteFenetre(strrs_FenChoixDeLaRequete));
  setMinimumSize(250, 300);
  auto* principal = new QVBoxLayout(this);
  auto* label2 = new QLabel(TexteFenetre(strrs_FenListeDesRequetes), this);
  label2->setObjectName("Label2");
  lvRequete = new QTreeWidget(this);
  lvRequete->setObjectName("lvRequete");
  lvRequete->setColumnCount(1);
  lvRequete->setHeaderLabels({TexteFenetre(strrs_Texte)});
  lvRequete->setHeaderHidden(true);
  lvRequete->header()->setStretchLastSection(true);
  lvRequete->setRootIsDecorated(false);
  lvRequete->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvRequete->setSelectionMode(QAbstractItemView::SingleSelection);
  lvRequete->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Passing the tree as the parent adds the item to it and gives it ownership. The items follow
  // the order of the state, so a row's position is also its index for the controller.
  for (const auto& ligne : FControleur.Etat().lvRequete) new QTreeWidgetItem(lvRequete, {Q(ligne.Texte)});
  // A negative index means no selection. This runs before the signal is connected, so the
  // controller is not told of its own choice.
  if (FControleur.Etat().Selection >= 0) lvRequete->topLevelItem(FControleur.Etat().Selection)->setSelected(true);
  principal->addWidget(label2);
  principal->addWidget(lvRequete, 1);
  auto* bas = new QHBoxLayout;
  auto* bitOK = Bouton(this, "bitOK", TexteFenetre(strrs_FenOK));
  bitOK->setDefault(true);
  auto* bitAnnuler = Bouton(this, "bitAnnuler", TexteFenetre(strrs_FenAnnuler));
  bas->addStretch(1);
  bas->addWidget(bitOK);
  bas->addWidget(bitAnnuler);
  principal->addLayout(bas);

  // The selected row, not the current one: the focus alone makes a row current.
  connect(lvRequete, &QTreeWidget::itemSelectionChanged, this, [this] {
    // An empty selection is passed on as -1.
    const auto choisis = lvRequete->selectedItems();
    FControleur.Selectionner(choisis.isEmpty() ? -1 : lvRequete->indexOfTopLevelItem(choisis.front()));
  });
  connect(lvRequete, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* aItem, int) {
    // A double-click passes the row itself and closes the dialog only if the controller accepts
    // it.
    if (FControleur.OnDoubleClic(lvRequete->indexOfTopLevelItem(aItem)) == mrOk) done(mrOk);
  });
  connect(bitOK, &QPushButton::clicked, this, [this] {
    if (FControleur.OnOk() == mrOk) done(mrOk);
  });
  // Closes with whatever result the controller gives, without testing it.
  connect(bitAnnuler, &QPushButton::clicked, this, [this] { done(FControleur.OnAnnuler()); });
}

// ---------------------------------------------------------------------------------------------

void EnregistrerFormulairesFiltreInvite() {
  // Called by the static initialiser below. The name is the key under which the form is
  // registered, and the function receives the controller by its base type; the cast to a reference
  // throws std::bad_cast if the controller is of another class.
  EnregistrerFormulaire("TfFiltreInvite", [](DialogController& aControleur, QWidget* aParent) -> TModalResult {
    TFormFiltreInvite formulaire(dynamic_cast<TfFiltreInvite&>(aControleur), aParent);
    CentrerEcran(formulaire);
    // exec blocks until done is called and returns the value given to it. The form is a local, so
    // its destructor marks the controller as no longer visible before the caller gets the result.
    return static_cast<TModalResult>(formulaire.exec());
  });
  EnregistrerFormulaire("TfChoixRequete", [](DialogController& aControleur, QWidget* aParent) -> TModalResult {
    // Same pattern as above, with the form living only as long as the call.
    TFormChoixRequete formulaire(dynamic_cast<TfChoixRequete&>(aControleur), aParent);
    CentrerEcran(formulaire);
    return static_cast<TModalResult>(formulaire.exec());
  });
}

namespace {
// The forms are known as soon as the windows module (or a test) is loaded.
[[maybe_unused]] const bool kFormulairesEnregistres = (EnregistrerFormulairesFiltreInvite(), true);
}  // namespace

}  // namespace vantelo::fenetres
