/*
 * Builds the zoom dialog once, then keeps it in step with its controller: a handler changes the
 * controller or its state, and Rafraichir copies that state back into the widgets.
 * FIsRafraichissement is raised during the copy, so that the signals fired by the setters are not
 * taken for user input. Two table models read the state by reference and keep no rows of their
 * own, which is why they are reset on redraw. Construire must run before Rafraichir, which uses
 * the widgets it creates. A registration made at static initialisation lets the dialog be opened
 * by its controller's name.
 */
#include "report/engine/windows/FormZoom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Dialogues.h"
#include "core/Messages.h"
#include "core/windows/FenetreMessage.h"
#include "core/windows/RegistreFormulaires.h"
#include "core/windows/RenduArbre.h"

namespace vantelo::fenetres {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Falls back to French for a language that is neither English nor Spanish. The text is chosen when
// a widget is built, so a later change of language does not reach a window already open.
QString T(const char* fr, const char* en, const char* es) {
  switch (LangueActive()) {
    case kLangueAnglais: return QString::fromUtf8(en);
    case kLangueEspagnol: return QString::fromUtf8(es);
    default: return QString::fromUtf8(fr);
  }
}

// A label that reports its clicks.
class LabelCliquable : public QLabel {
 public:
  LabelCliquable(const QString& aTexte, QWidget* aParent) : QLabel(aTexte, aParent) {
    setCursor(Qt::PointingHandCursor);
  }
  std::function<void()> OnClic;

 protected:
  void mouseReleaseEvent(QMouseEvent* aEvent) override {
    QLabel::mouseReleaseEvent(aEvent);
    // The base class has handled the release by now. The test on OnClic matters because calling an
    // empty std::function throws.
    if (aEvent->button() == Qt::LeftButton && OnClic) OnClic();
  }
};

QToolButton* BoutonOutil(QWidget* aParent, const char* aNom, const QString& aTexte, const QString& aAide) {
  auto* b = new QToolButton(aParent);
  b->setObjectName(aNom);
  b->setText(aTexte);
  b->setToolTip(aAide);
  b->setAutoRaise(true);
  return b;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TModeleApercuZoom

int TModeleApercuZoom::rowCount(const QModelIndex& aParent) const {
  // A valid parent is a cell, and the cells of a table have no children; zero keeps a view from
  // looking for a tree below them.
  if (aParent.isValid()) return 0;
  // The fixed rows are headings and are left out: RowCount 6 with FixedRows 1 gives 5 rows. A grid
  // with fewer rows than fixed ones gives 0, not a negative count.
  if (FIsGrille) return std::max(0, FEtat.sgDonnees.RowCount - FEtat.sgDonnees.FixedRows);
  return static_cast<int>(FEtat.dbg.Lignes.size());
}

int TModeleApercuZoom::columnCount(const QModelIndex& aParent) const {
  if (aParent.isValid()) return 0;
  return FIsGrille ? FEtat.sgDonnees.ColCount : static_cast<int>(FEtat.dbg.Colonnes.size());
}

QVariant TModeleApercuZoom::data(const QModelIndex& aIndex, int aRole) const {
  if (!aIndex.isValid() || (aRole != Qt::DisplayRole && aRole != Qt::TextAlignmentRole)) return {};
  const auto ligne = static_cast<std::size_t>(aIndex.row());
  const auto colonne = static_cast<std::size_t>(aIndex.column());
  if (FIsGrille) {
    const TGrilleZoomEtat& grille = FEtat.sgDonnees;
    // Row 0 of the model is the first one below the fixed rows: with FixedRows 1 it reads
    // Cells[1].
    const std::size_t rang = ligne + static_cast<std::size_t>(grille.FixedRows);
    // The counts given to the view come from RowCount and ColCount, not from the size of Cells, so
    // a row may be absent or shorter than announced. Such a cell shows empty.
    if (rang >= grille.Cells.size() || colonne >= grille.Cells[rang].size()) return {};
    if (aRole == Qt::TextAlignmentRole) return {};
    return Q(grille.Cells[rang][colonne]);
  }
  if (ligne >= FEtat.dbg.Lignes.size() || colonne >= FEtat.dbg.Colonnes.size()) return {};
  if (aRole == Qt::TextAlignmentRole) {
    // Numbers to the right, as a data grid shows them.
    switch (FEtat.dbg.Colonnes[colonne].Type) {
      case ftSmallint:
      case ftInteger:
      case ftWord:
      case ftLargeint:
      case ftFloat:
      case ftCurrency:
      case ftBCD:
      case ftFMTBcd:
      case ftAutoInc:
      case ftExtended: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      default: return {};
    }
  }
  return Q(FEtat.dbg.Valeur(ligne, colonne));
}

QVariant TModeleApercuZoom::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const {
  if (aRole != Qt::DisplayRole || aOrientation != Qt::Horizontal || aSection < 0) return {};
  const auto colonne = static_cast<std::size_t>(aSection);
  if (FIsGrille) {
    const TGrilleZoomEtat& grille = FEtat.sgDonnees;
    // The captions are read from row 0 of the cells, whatever the number of fixed rows; a column
    // beyond that row has no caption.
    return !grille.Cells.empty() && colonne < grille.Cells[0].size() ? Q(grille.Cells[0][colonne]) : QVariant();
  }
  return colonne < FEtat.dbg.Colonnes.size() ? Q(FEtat.dbg.Colonnes[colonne].Libelle) : QVariant();
}

// The state has already changed when this is called, so nothing stands between the two calls. The
// view asks again for its counts and cells and loses its current index, which the caller has to
// set again if it matters.
void TModeleApercuZoom::Recharger() {
  beginResetModel();
  endResetModel();
}

// ---------------------------------------------------------------------------------------------
// TFormZoom

TFormZoom::TFormZoom(TfZoom& aControleur, QWidget* aParent) : QDialog(aParent), FControleur(aControleur) {
  setObjectName("fZoom");
  Construire();
  Rafraichir();
}

// Follows the state's flag and not the visibility of the widgets, so the answer holds even while
// the window itself is not shown.
QTableView& TFormZoom::Apercu() { return FControleur.Etat().dbgVisible ? *dbg : *sgDonnees; }

// Runs once, from the constructor, and leaves the values to Rafraichir. The handlers are connected
// here, before that first filling, so the guard they test is needed from the very first draw.
void TFormZoom::Construire() {
  setWindowTitle(Q(TfZoom::kCaption));
  setMinimumSize(TfZoom::kLargeurMin, TfZoom::kHauteurMin);
  resize(820, 560);
  auto* principal = new QVBoxLayout(this);
  auto* separation = new QSplitter(Qt::Horizontal, this);
  separation->setObjectName("Splitter");
  principal->addWidget(separation, 1);

  // ---- Left: the fields and the options ----
  auto* gauche = new QWidget(separation);
  gauche->setObjectName("pnlChamp");
  auto* colonneGauche = new QVBoxLayout(gauche);
  colonneGauche->setContentsMargins(0, 0, 4, 0);
  auto* outils = new QHBoxLayout;
  auto* cocher = BoutonOutil(gauche, "bitCocherTout", "+", T("Tout cocher", "Tick all", "Marcar todo"));
  auto* decocher = BoutonOutil(gauche, "bitDecocherTout", "-", T("Tout décocher", "Untick all", "Desmarcar todo"));
  auto* reduire = BoutonOutil(gauche, "bitReduire", QString::fromUtf8("\u25B8"),
                              T("Tout réduire", "Collapse all", "Contraer todo"));
  auto* developper = BoutonOutil(gauche, "bitDevelopper", QString::fromUtf8("\u25BE"),
                                 T("Tout développer", "Expand all", "Expandir todo"));
  for (QToolButton* b : {cocher, decocher, reduire, developper}) outils->addWidget(b);
  outils->addStretch(1);
  colonneGauche->addLayout(outils);
  // The view works on the controller's own tree: its nodes can be handed back to the controller as
  // they are.
  tvChpDest = new TVueArbre(FControleur.tvChpDest(), gauche);
  tvChpDest->setObjectName("tvChpDest");
  tvChpDest->setHeaderHidden(true);
  colonneGauche->addWidget(tvChpDest, 1);

  auto* options = new LabelCliquable(T("Options", "Options", "Opciones"), gauche);
  options->setObjectName("labOptions");
  QFont gras = options->font();
  gras.setBold(true);
  options->setFont(gras);
  colonneGauche->addWidget(options);
  pnlOptions = new QWidget(gauche);
  pnlOptions->setObjectName("pnlOptions");
  auto* colonneOptions = new QVBoxLayout(pnlOptions);
  colonneOptions->setContentsMargins(0, 0, 0, 0);
  auto* export_ = new QGroupBox(T("Export", "Export", "Exportación"), pnlOptions);
  export_->setObjectName("gbExport");
  auto* grilleExport = new QGridLayout(export_);
  cbExport = new QComboBox(export_);
  cbExport->setObjectName("cbExport");
  cbFiltreAuto = new QCheckBox(T("Filtre automatique", "AutoFilter", "Filtro automático"), export_);
  cbFiltreAuto->setObjectName("cbFiltreAuto");
  cbNouveauClasseur = new QCheckBox(T("Nouveau classeur", "New workbook", "Libro nuevo"), export_);
  cbNouveauClasseur->setObjectName("cbNouveauClasseur");
  auto* exporter = new QPushButton(T("Exporter", "Export", "Exportar"), export_);
  exporter->setObjectName("bitExporter");
  exporter->setAutoDefault(false);
  // Exporting writes into the spreadsheet the zoom came from; this window has none to write to.
  exporter->setEnabled(false);
  grilleExport->addWidget(cbExport, 0, 0, 1, 2);
  grilleExport->addWidget(cbFiltreAuto, 1, 0);
  grilleExport->addWidget(cbNouveauClasseur, 1, 1);
  grilleExport->addWidget(exporter, 2, 1, Qt::AlignRight);
  colonneOptions->addWidget(export_);

  auto* ligneTous = new QHBoxLayout;
  cbAfficherTousChamps = new QCheckBox(T("Afficher tous les champs", "Show all the fields", "Mostrar todos los campos"),
                                       pnlOptions);
  cbAfficherTousChamps->setObjectName("cbAfficherTousChamps");
  bitRafraichirChamps = new QPushButton(QString::fromUtf8("\u21bb"), pnlOptions);
  bitRafraichirChamps->setObjectName("bitRafraichirChamps");
  bitRafraichirChamps->setToolTip(T("Rafraîchir les champs", "Refresh the fields", "Actualizar los campos"));
  // The push buttons of a dialog are auto-default: with the focus here, Enter would press this
  // one, which closes the window. Enter is left to the default button, bitFermer.
  bitRafraichirChamps->setAutoDefault(false);
  bitRafraichirChamps->setFixedWidth(30);
  ligneTous->addWidget(cbAfficherTousChamps, 1);
  ligneTous->addWidget(bitRafraichirChamps);
  colonneOptions->addLayout(ligneTous);

  auto* ligneAller = new QHBoxLayout;
  auto* aller = new QLabel(T("Aller à la ligne ->", "Go to line ->", "Ir a la línea ->"), pnlOptions);
  aller->setObjectName("labAllerLigne");
  seLigne = new QSpinBox(pnlOptions);
  seLigne->setObjectName("seLigne");
  // Lines are numbered from 1 for the user. The maximum is provisional: Rafraichir sets it to the
  // row count of the preview on show.
  seLigne->setMinimum(1);
  seLigne->setMaximum(1);
  ligneAller->addWidget(aller);
  ligneAller->addWidget(seLigne, 1);
  colonneOptions->addLayout(ligneAller);

  auto* compteurs = new QGridLayout;
  auto* lignes = new LabelCliquable(T("Lignes", "Rows", "Filas"), pnlOptions);
  lignes->setObjectName("labLignes");
  lignes->setToolTip(T("Compter les lignes", "Count the rows", "Contar las filas"));
  lblLignes = new QLabel(pnlOptions);
  lblLignes->setObjectName("lblLignes");
  auto* colonnes = new QLabel(T("Colonnes", "Columns", "Columnas"), pnlOptions);
  colonnes->setObjectName("labColonnes");
  lblColonnes = new QLabel(pnlOptions);
  lblColonnes->setObjectName("lblColonnes");
  compteurs->addWidget(lignes, 0, 0);
  compteurs->addWidget(lblLignes, 0, 1);
  compteurs->addWidget(colonnes, 1, 0);
  compteurs->addWidget(lblColonnes, 1, 1);
  compteurs->setColumnStretch(1, 1);
  colonneOptions->addLayout(compteurs);
  auto* requete = new LabelCliquable(T("Voir la requête", "Show the query", "Ver la consulta"), pnlOptions);
  // The member is a plain QLabel because LabelCliquable is local to this file; the local pointer
  // keeps the full type, needed further down to set OnClic.
  labVoirRequete = requete;
  labVoirRequete->setObjectName("labVoirRequete");
  labVoirRequete->setStyleSheet("color: blue; text-decoration: underline");
  colonneOptions->addWidget(labVoirRequete);
  colonneGauche->addWidget(pnlOptions);
  separation->addWidget(gauche);

  // ---- Right: the preview ----
  auto* droite = new QWidget(separation);
  droite->setObjectName("pnlDonnees");
  auto* colonneDroite = new QVBoxLayout(droite);
  colonneDroite->setContentsMargins(4, 0, 0, 0);
  auto* donnees = new QLabel(T("Données", "Data", "Datos"), droite);
  donnees->setObjectName("labDonnees");
  donnees->setFont(gras);
  colonneDroite->addWidget(donnees);
  pbProgression = new QProgressBar(droite);
  pbProgression->setObjectName("pbProgression");
  pbProgression->setRange(0, 100);
  colonneDroite->addWidget(pbProgression);
  // Both previews are built alike and share one column of the layout, where Rafraichir shows one
  // of them at a time. The model is handed back through the reference parameter, the table as the
  // result.
  auto vue = [&](const char* aNom, TModeleApercuZoom*& aModele, bool aIsGrille) {
    auto* table = new QTableView(droite);
    table->setObjectName(aNom);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    // The model belongs to its table but refers to the controller's state, so the controller has
    // to outlive the window.
    aModele = new TModeleApercuZoom(FControleur.Etat(), aIsGrille, table);
    table->setModel(aModele);
    colonneDroite->addWidget(table, 1);
    return table;
  };
  dbg = vue("dbg", FModeleDbg, false);
  sgDonnees = vue("sgDonnees", FModeleGrille, true);
  separation->addWidget(droite);
  // Width gained when the window grows goes to the preview; the field panel keeps its own unless
  // the user drags the splitter.
  separation->setStretchFactor(0, 0);
  separation->setStretchFactor(1, 1);
  separation->setSizes({240, 560});

  auto* bas = new QHBoxLayout;
  auto* fermer = new QPushButton(T("Fermer", "Close", "Cerrar"), this);
  fermer->setObjectName("bitFermer");
  fermer->setDefault(true);
  bas->addStretch(1);
  bas->addWidget(fermer);
  principal->addLayout(bas);

  // ---- Handlers ----
  connect(cocher, &QToolButton::clicked, this, [this] { CocherTout(true); });
  connect(decocher, &QToolButton::clicked, this, [this] { CocherTout(false); });
  connect(reduire, &QToolButton::clicked, this, [this] {
    // The controller's tree changes first and the view then takes its state over. Only the
    // expansion differs, so the rest of the window is not redrawn.
    FControleur.tvChpDest().FullCollapse();
    tvChpDest->AppliquerEtat();
  });
  connect(developper, &QToolButton::clicked, this, [this] {
    FControleur.tvChpDest().FullExpand();
    tvChpDest->AppliquerEtat();
  });
  // A field ticked or unticked in the tree: its column follows.
  connect(&tvChpDest->Modele(), &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& aIndex, const QModelIndex&, const QList<int>& aRoles) {
            // Changes of text or of other roles are not ticks, nor are those made during a redraw.
            // An empty role list, by which Qt means that any role may have changed, is ignored as
            // well.
            if (FIsRafraichissement || !aRoles.contains(Qt::CheckStateRole)) return;
            TreeNode* noeud = tvChpDest->Modele().Noeud(aIndex);
            if (!noeud) return;
            // The node already holds its new tick when the signal arrives, so the value passed to
            // the controller is read from the node and not from the view.
            tvChpDest->Modele().EcrireDepuisVue(
                [&] { FControleur.CocherChamp(noeud, noeud->Check() == CheckState::Checked); });
            Rafraichir();
          });
  options->OnClic = [this] {
    // The fold belongs to this window and is not in the controller's state: a new window opens
    // with the options unfolded.
    FIsOptionsRepliees = !FIsOptionsRepliees;
    Rafraichir();
  };
  connect(cbExport, &QComboBox::currentIndexChanged, this, [this](int aIndex) {
    // Without the guard, the clear() in Rafraichir would send -1 here and overwrite the chosen
    // format before it is put back into the box.
    if (!FIsRafraichissement) FControleur.Etat().cbExportIndex = aIndex;
  });
  connect(cbFiltreAuto, &QCheckBox::toggled, this, [this](bool aCoche) {
    if (!FIsRafraichissement) FControleur.Etat().cbFiltreAuto = aCoche;
  });
  connect(cbNouveauClasseur, &QCheckBox::toggled, this, [this](bool aCoche) {
    if (!FIsRafraichissement) FControleur.Etat().cbNouveauClasseur = aCoche;
  });
  connect(cbAfficherTousChamps, &QCheckBox::toggled, this, [this](bool aCoche) {
    // Ticking only records the choice. The tree stays as it is until bitRafraichirChamps asks for
    // another pass.
    if (!FIsRafraichissement) FControleur.Etat().cbAfficherTousChamps = aCoche;
  });
  // The fields offered depend on what the zoom reads: the zoom shows the window again.
  connect(bitRafraichirChamps, &QPushButton::clicked, this, [this] {
    // The modal result cannot tell a refresh from a plain close, since closing may answer mrCancel
    // too; this flag makes the difference for whoever showed the window.
    FControleur.IsAutreTour = true;
    done(mrCancel);
  });
  connect(seLigne, &QSpinBox::editingFinished, this, [this] { AllerALaLigne(); });
  lignes->OnClic = [this] {
    FControleur.CompterLignes();
    Rafraichir();
  };
  requete->OnClic = [this] {
    MontrerMessage(FControleur.Requete().SQL, mtInformation, Boutons({mbOK}));
  };
  connect(fermer, &QPushButton::clicked, this, [this] { done(FControleur.ReponseHeadless()); });
}

void TFormZoom::CocherTout(bool aIsCoche) {
  TreeView& arbre = FControleur.tvChpDest();
  {
    // The inner block ends the tree update before Rafraichir reads the tree again.
    TreeUpdate miseAJour(arbre);
    for (TreeNode* noeud : arbre.Nodes()) {
      // Nodes without a check state have nothing to tick. The others go through the controller one
      // by one, as a single click does, but the window is redrawn once, after the loop.
      if (noeud->Check() == CheckState::None) continue;
      FControleur.CocherChamp(noeud, aIsCoche);
    }
  }
  Rafraichir();
}

void TFormZoom::AllerALaLigne() {
  QTableView& apercu = Apercu();
  const int ligne = seLigne->value() - 1;
  if (ligne < 0 || ligne >= apercu.model()->rowCount()) return;
  const QModelIndex index = apercu.model()->index(ligne, 0);
  apercu.setCurrentIndex(index);
  apercu.scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void TFormZoom::Rafraichir() {
  // Stays up until the last widget is set, because the setters below emit the same signals as the
  // user's clicks.
  FIsRafraichissement = true;
  const TZoomEtat& e = FControleur.Etat();
  // The parent is pnlChamp, the whole left side, so hiding it also hides the tool buttons and the
  // options.
  tvChpDest->parentWidget()->setVisible(e.PanneauChampVisible);
  pnlOptions->setVisible(e.PanneauOptionVisible && !FIsOptionsRepliees);
  // The entries are rebuilt only when their number changes; otherwise their texts are replaced in
  // place, which leaves the box's selection alone.
  if (cbExport->count() != static_cast<int>(e.cbExport.size())) {
    cbExport->clear();
    for (const std::string& format : e.cbExport) cbExport->addItem(Q(format));
  } else {
    for (int i = 0; i < cbExport->count(); ++i) cbExport->setItemText(i, Q(e.cbExport[static_cast<std::size_t>(i)]));
  }
  // Has to follow the filling above: a combo box cannot select an entry it does not have yet.
  cbExport->setCurrentIndex(e.cbExportIndex);
  cbFiltreAuto->setChecked(e.cbFiltreAuto);
  cbNouveauClasseur->setChecked(e.cbNouveauClasseur);
  cbAfficherTousChamps->setChecked(e.cbAfficherTousChamps);
  cbAfficherTousChamps->setEnabled(e.cbAfficherTousChampsEnabled);
  bitRafraichirChamps->setEnabled(e.cbAfficherTousChampsEnabled);
  lblLignes->setText(Q(e.lblLignes));
  lblColonnes->setText(Q(e.lblColonnes));
  labVoirRequete->setVisible(e.dbgVisible && !FControleur.Requete().SQL.empty());
  pbProgression->setVisible(e.ProgressVisible);
  pbProgression->setValue(e.ProgressPosition);

  dbg->setVisible(e.dbgVisible);
  sgDonnees->setVisible(!e.dbgVisible);
  if (e.dbgVisible) {
    // The reset precedes the column settings because hiding and sizing act on the columns the
    // header knows from the model.
    FModeleDbg->Recharger();
    // Each column at least as wide as its caption; the rows are not measured, a preview may be long.
    const QFontMetrics mesure(dbg->horizontalHeader()->font());
    for (std::size_t c = 0; c < e.dbg.Colonnes.size(); ++c) {
      const int colonne = static_cast<int>(c);
      // A hidden column keeps its place in the model, so the same number serves the view, the
      // model and the state.
      dbg->setColumnHidden(colonne, !e.dbg.Colonnes[c].Visible);
      const int largeur = mesure.horizontalAdvance(Q(e.dbg.Colonnes[c].Libelle)) + 20;
      // Columns are only widened: a caption 60 pixels wide asks for 80, and a column already at
      // 150 stays there.
      if (dbg->columnWidth(colonne) < largeur) dbg->setColumnWidth(colonne, largeur);
    }
    // At least 1 even for an empty preview: a maximum of 0 would make Qt lower the minimum to 0 as
    // well.
    seLigne->setMaximum(std::max<int>(1, static_cast<int>(e.dbg.Lignes.size())));
  } else {
    const TGrilleZoomEtat& grille = e.sgDonnees;
    FModeleGrille->Recharger();
    for (std::size_t c = 0; c < grille.ColWidths.size(); ++c) {
      const int largeur = grille.ColWidths[c];
      // A width of -1 marks a hidden column, 0 leaves the view's own width, and a positive one is
      // applied: {80, -1, 0} gives 80 pixels, hidden, unchanged.
      sgDonnees->setColumnHidden(static_cast<int>(c), largeur == -1);
      if (largeur > 0) sgDonnees->setColumnWidth(static_cast<int>(c), largeur);
    }
    const int lignes = std::max(0, grille.RowCount - grille.FixedRows);
    seLigne->setMaximum(std::max(1, lignes));
    // Row counts the fixed rows, the model does not: Row 6 with FixedRows 1 is row 5 of the view.
    // It is set after the reset, which has cleared the current index.
    const int courante = grille.Row - grille.FixedRows;
    if (courante >= 0 && courante < lignes) sgDonnees->setCurrentIndex(FModeleGrille->index(courante, 0));
  }
  // Done before the guard falls, so that a check state signalled by the tree is not sent back to
  // the controller.
  tvChpDest->AppliquerEtat();
  FIsRafraichissement = false;
}

// ---------------------------------------------------------------------------------------------

void EnregistrerFormulaireZoom() {
  EnregistrerFormulaire("TfZoom", [](DialogController& aControleur, QWidget* aParent) -> TModalResult {
    // The cast to a reference throws std::bad_cast if another kind of controller is registered
    // under this name. The form lives on the stack and is gone once its modal loop has returned.
    TFormZoom formulaire(dynamic_cast<TfZoom&>(aControleur), aParent);
    CentrerEcran(formulaire);
    return static_cast<TModalResult>(formulaire.exec());
  });
}

namespace {
// The form is known as soon as the windows module (or a test) is loaded.
[[maybe_unused]] const bool kFormulaireEnregistre = (EnregistrerFormulaireZoom(), true);
}  // namespace

}  // namespace vantelo::fenetres
