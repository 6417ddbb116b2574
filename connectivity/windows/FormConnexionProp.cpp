/*
 * Shows and edits a connection's properties in a modal dialog placed over a controller. The
 * controller's state is the reference: handlers write the user's change into it or call a
 * controller method, and Rafraichir copies the state back into the widgets. FIsRafraichissement
 * marks that copy, so that the signals it raises are not taken for user edits. Edits in the
 * parameter and variable tables ask for a delayed refresh through Apres, because the cell editor
 * is still open when they arrive. The form registers itself by name when the module is loaded.
 */
#include "connectivity/windows/FormConnexionProp.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Messages.h"
#include "core/windows/Traduction.h"
#include "core/windows/FenetreMessage.h"
#include "core/windows/RegistreFormulaires.h"

namespace vantelo::fenetres {

namespace {

// fromStdString reads UTF-8 and toStdString writes it, so accented text survives the trip between
// state and widgets.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The dialect keys as the window shows them; the controller keeps the French ones.
QString CleSyntaxeAffichee(const std::string& aCle) {
  // The key is compared with the French text of each message, whatever the current language, and
  // the match is returned in the window's language. The order of the list does not matter.
  static constexpr TMessageKey traductions[] = {
      strrs_FenDelimiteurTexteGauche,
      strrs_FenDelimiteurTexteDroite,
      strrs_FenDelimiteurDateGauche,
      strrs_FenDelimiteurDateDroite,
      strrs_FenSeparateurDate,
      strrs_FormatDate,
      strrs_FenDelimiteurNumeriqueGauche,
      strrs_FenDelimiteurNumeriqueDroite,
      strrs_FenDelimiteurBooleenGauche,
      strrs_FenDelimiteurBooleenDroite,
      strrs_FenDelimiteurTableGauche,
      strrs_FenDelimiteurTableDroite,
      strrs_FenDelimiteurChampGauche,
      strrs_FenDelimiteurChampDroite,
      strrs_FenJointures,
      strrs_FenParametreDropTable,
      strrs_FenParametreCreateTable,
      strrs_FenParametreFinSelect,
  };
  for (TMessageKey cle : traductions)
    if (aCle == MsgLangue(cle, kLangueFrancais)) return TexteFenetre(cle);
  // A key outside the list is shown as it stands.
  return Q(aCle);
}

constexpr int kRoleCle = Qt::UserRole + 1;
// The length is fixed, so the drawn mask does not reveal how long the password is.
constexpr const char* kMasque = "********";

// Compares without regard to case: "Password" and "PASSWORD" match, "Password2" does not. The cast
// to unsigned char is needed because tolower is undefined for negative char values.
bool IsMotDePasse(const std::string& aCle) {
  std::string l = aCle;
  for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return l == "password";
}

// The value column of a name/value editor: pick lists, file buttons, read-only rows and, for the
// parameters, the masked password row.
class DelegueValeur : public QStyledItemDelegate {
 public:
  // aEditeur is a pointer to member that picks the table of the state to read. It is resolved at
  // each use, so the delegate follows the state even after its lines are replaced. The form is the
  // Qt parent and deletes the delegate, since a view does not own the delegate it is given.
  DelegueValeur(TFormConnectionProp& aForm, TEditeurValeurs TConnexionPropEtat::*aEditeur, bool aIsParametre)
      : QStyledItemDelegate(&aForm), FForm(aForm), FEditeur(aEditeur), FIsParametre(aIsParametre) {}

  // The first matching case wins: read-only row, password, file button, pick list, then Qt's
  // default editor. The object names given here are what setEditorData and setModelData use to
  // recognise the password and file editors.
  QWidget* createEditor(QWidget* aParent, const QStyleOptionViewItem& aOption,
                        const QModelIndex& aIndex) const override {
    const TLigneValeur* ligne = Ligne(aIndex);
    if (!ligne || aIndex.column() != 1) return QStyledItemDelegate::createEditor(aParent, aOption, aIndex);
    // A null editor tells the view not to open one, so the row cannot be edited even if its cell
    // flags allowed it.
    if (ligne->LectureSeule) return nullptr;
    TfConnectionProp& c = FForm.Controleur();
    if (FIsParametre && IsMotDePasse(ligne->Cle)) {
      auto* edMdp = new QLineEdit(aParent);
      edMdp->setObjectName("edMdp");
      edMdp->setFrame(false);
      edMdp->setEchoMode(QLineEdit::Password);
      // The password is loaded straight from the state and written back on each keystroke. It
      // bypasses the table's model, whose cell stays empty for this row.
      edMdp->setText(Q(c.Etat().edMdp));
      QObject::connect(edMdp, &QLineEdit::textEdited, edMdp,
                       [&c](const QString& aTexte) { c.edMdpChange(aTexte.toStdString()); });
      return edMdp;
    }
    if (FIsParametre && ligne->BoutonFichier) {
      auto* cadre = new QWidget(aParent);
      cadre->setObjectName("EditeurFichier");
      auto* disposition = new QHBoxLayout(cadre);
      disposition->setContentsMargins(0, 0, 0, 0);
      disposition->setSpacing(0);
      auto* texte = new QLineEdit(cadre);
      texte->setObjectName("Texte");
      texte->setFrame(false);
      auto* bouton = new QToolButton(cadre);
      bouton->setObjectName("BoutonFichier");
      bouton->setText("...");
      disposition->addWidget(texte);
      disposition->addWidget(bouton);
      // The view gives focus to the frame; the proxy passes it on to the text field so that typing
      // works at once.
      cadre->setFocusProxy(texte);
      // Copied because aIndex is only a reference for the duration of this call, while the click
      // comes later.
      const int rangee = aIndex.row();
      QObject::connect(bouton, &QToolButton::clicked, cadre, [this, &c, rangee, texte] {
        c.vleParametreEditButtonClick(rangee);
        const auto& lignes = c.Etat().vleParametre.Lignes;
        // The click handler may have changed the lines, so the row is checked again before it is
        // read.
        if (rangee < static_cast<int>(lignes.size()))
          texte->setText(Q(lignes[static_cast<std::size_t>(rangee)].Valeur));
        // The frame, not the text field, is the editor the view knows, hence parentWidget().
        // Committing it runs setModelData, then itemChanged, which passes the text to the
        // controller. The cast is needed because the signal is not const and this method is.
        emit const_cast<DelegueValeur*>(this)->commitData(texte->parentWidget());
      });
      return cadre;
    }
    if (!ligne->Choix.empty()) {
      auto* liste = new QComboBox(aParent);
      liste->setObjectName("ListeChoix");
      // Unless ChoixSeul is set, the user may also type a value that is not among the choices.
      liste->setEditable(!ligne->ChoixSeul);
      for (const std::string& choix : ligne->Choix) liste->addItem(Q(choix));
      return liste;
    }
    return QStyledItemDelegate::createEditor(aParent, aOption, aIndex);
  }

  void setEditorData(QWidget* aEditeur, const QModelIndex& aIndex) const override {
    const TLigneValeur* ligne = Ligne(aIndex);
    if (ligne && aIndex.column() == 1) {
      if (auto* liste = qobject_cast<QComboBox*>(aEditeur)) {
        // In an editable list this sets the text freely; in a closed one it only selects a choice
        // that matches.
        liste->setCurrentText(Q(ligne->Valeur));
        return;
      }
      if (aEditeur->objectName() == "EditeurFichier") {
        aEditeur->findChild<QLineEdit*>("Texte")->setText(Q(ligne->Valeur));
        return;
      }
      // createEditor has already filled this field. The default code would overwrite it with the
      // empty text of the cell.
      if (aEditeur->objectName() == "edMdp") return;
    }
    QStyledItemDelegate::setEditorData(aEditeur, aIndex);
  }

  void setModelData(QWidget* aEditeur, QAbstractItemModel* aModele, const QModelIndex& aIndex) const override {
    if (aEditeur->objectName() == "edMdp") return;  // already written on every change
    if (auto* liste = qobject_cast<QComboBox*>(aEditeur)) {
      aModele->setData(aIndex, liste->currentText());
      return;
    }
    if (aEditeur->objectName() == "EditeurFichier") {
      aModele->setData(aIndex, aEditeur->findChild<QLineEdit*>("Texte")->text());
      return;
    }
    QStyledItemDelegate::setModelData(aEditeur, aModele, aIndex);
  }

  QString displayText(const QVariant& aValeur, const QLocale& aLocale) const override {
    return QStyledItemDelegate::displayText(aValeur, aLocale);
  }

  // The mask is put in at drawing time, after the base class has copied the cell's empty text. An
  // empty password is drawn blank, so the user can see whether one is entered.
  void initStyleOption(QStyleOptionViewItem* aOption, const QModelIndex& aIndex) const override {
    QStyledItemDelegate::initStyleOption(aOption, aIndex);
    const TLigneValeur* ligne = Ligne(aIndex);
    if (FIsParametre && ligne && aIndex.column() == 1 && IsMotDePasse(ligne->Cle))
      aOption->text = FForm.Controleur().Etat().edMdp.empty() ? QString() : QString(kMasque);
  }

 private:
  // Returns null for a row the state does not have, which can happen while the table and the state
  // differ between a change and the next refresh. The pointer must not be kept, since changing the
  // lines may invalidate it.
  const TLigneValeur* Ligne(const QModelIndex& aIndex) const {
    const auto& lignes = (FForm.Controleur().Etat().*FEditeur).Lignes;
    if (aIndex.row() < 0 || aIndex.row() >= static_cast<int>(lignes.size())) return nullptr;
    return &lignes[static_cast<std::size_t>(aIndex.row())];
  }

  TFormConnectionProp& FForm;
  TEditeurValeurs TConnexionPropEtat::*FEditeur;
  bool FIsParametre;
};

// The table starts with two columns and no rows; RemplirEditeur adds the rows. AnyKeyPressed lets
// the user start typing in a selected cell without opening it first.
QTableWidget* NouvelEditeur(QWidget* aParent, const char* aNom) {
  auto* table = new QTableWidget(0, 2, aParent);
  table->setObjectName(aNom);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
  table->setColumnWidth(0, 190);
  table->setSelectionBehavior(QAbstractItemView::SelectItems);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                         QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  table->verticalHeader()->setDefaultSectionSize(20);
  return table;
}

}  // namespace

// The order matters: Traduire and Rafraichir use widgets that Construire creates.
TFormConnectionProp::TFormConnectionProp(TfConnectionProp& aControleur, QWidget* aParent)
    : QDialog(aParent), FControleur(aControleur) {
  setObjectName("fConnectionProp");
  Construire();
  Traduire();
  Rafraichir();
}

// Creates the widgets, then connects their signals. The object names are more than labels:
// Traduire finds some widgets by them, and Rafraichir looks up the one to focus from a name in the
// state, so renaming one here can break those lookups.
void TFormConnectionProp::Construire() {
  setModal(true);
  resize(640, 600);
  auto* principal = new QVBoxLayout(this);

  auto* entete = new QGridLayout;
  auto* labNom = new QLabel(this);
  labNom->setObjectName("labNom");
  edNom = new QLineEdit(this);
  edNom->setObjectName("edNom");
  auto* labDescription = new QLabel(this);
  labDescription->setObjectName("labDescription");
  meDescription = new QPlainTextEdit(this);
  meDescription->setObjectName("meDescription");
  meDescription->setFixedHeight(54);
  labProprietaire = new QLabel(this);
  labProprietaire->setObjectName("labProprietaire");
  lblproprietaire = new QLabel(this);
  lblproprietaire->setObjectName("lblproprietaire");
  bitChangerProprietaire = new QPushButton(this);
  bitChangerProprietaire->setObjectName("bitChangerProprietaire");
  chbIsVisible = new QCheckBox(this);
  chbIsVisible->setObjectName("chbIsVisible");
  auto* labPilote = new QLabel(this);
  labPilote->setObjectName("labPilote");
  tvPilote = new QTreeWidget(this);
  tvPilote->setObjectName("tvPilote");
  tvPilote->setHeaderHidden(true);
  tvPilote->setRootIsDecorated(false);
  tvPilote->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvPilote->setFixedWidth(170);
  bitODBC = new QPushButton(this);
  bitODBC->setObjectName("bitODBC");

  entete->addWidget(labNom, 0, 0);
  entete->addWidget(edNom, 1, 0);
  entete->addWidget(labDescription, 2, 0);
  entete->addWidget(meDescription, 3, 0);
  auto* ligneProprietaire = new QHBoxLayout;
  ligneProprietaire->addWidget(labProprietaire);
  ligneProprietaire->addWidget(lblproprietaire, 1);
  ligneProprietaire->addWidget(bitChangerProprietaire);
  ligneProprietaire->addWidget(chbIsVisible);
  entete->addLayout(ligneProprietaire, 4, 0);
  principal->addLayout(entete);

  auto* corps = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  gauche->addWidget(labPilote);
  gauche->addWidget(tvPilote, 1);
  gauche->addWidget(bitODBC);
  corps->addLayout(gauche);

  pcConnection = new QTabWidget(this);
  pcConnection->setObjectName("pcConnection");
  // "Paramètres": the parameters and the options.
  auto* pageParametres = new QWidget(pcConnection);
  pageParametres->setObjectName("tsParametre");
  auto* dispParametres = new QVBoxLayout(pageParametres);
  vleParametre = NouvelEditeur(pageParametres, "vleParametre");
  vleParametre->setItemDelegate(new DelegueValeur(*this, &TConnexionPropEtat::vleParametre, true));
  dispParametres->addWidget(vleParametre, 1);
  // Each entry ties a check box to its field in the state. The order is also that of the captions
  // in Traduire, which are assigned by index, so an option must be added at the same place in both
  // lists.
  const std::pair<const char*, TCaseOption TConnexionPropEtat::*> options[] = {
      {"chbGererErreurSource", &TConnexionPropEtat::chbGererErreurSource},
      {"chbOuvrirRequeteDansThread", &TConnexionPropEtat::chbOuvrirRequeteDansThread},
      {"chbAliasChamp", &TConnexionPropEtat::chbAliasChamp},
      {"chbOracleToutRecuperer", &TConnexionPropEtat::chbOracleToutRecuperer},
      {"chbOracleGererTailleDW", &TConnexionPropEtat::chbOracleGererTailleDW},
      {"chbIsUniverse", &TConnexionPropEtat::chbIsUniverse},
      {"chbAutoCommit", &TConnexionPropEtat::chbAutoCommit},
      {"chbFirebirdComposantIB", &TConnexionPropEtat::chbFirebirdComposantIB},
      {"chbListeTableRefreshAuto", &TConnexionPropEtat::chbListeTableRefreshAuto},
      {"chbUniDAC", &TConnexionPropEtat::chbUniDAC},
  };
  for (const auto& [nom, membre] : options) {
    auto* c = new QCheckBox(pageParametres);
    c->setObjectName(nom);
    dispParametres->addWidget(c);
    FOptions.push_back({c, membre});
    const bool isUniDAC = std::string(nom) == "chbUniDAC";
    // clicked comes from the user and not from setChecked, so Rafraichir can tick boxes without
    // coming back here. The UniDAC box goes through the controller; the others only store their
    // flag, and the refresh then shows the result.
    connect(c, &QCheckBox::clicked, this, [this, c, membre, isUniDAC](bool aCoche) {
      if (FIsRafraichissement) return;
      if (isUniDAC) FControleur.chbUniDACClick(aCoche);
      else (FControleur.Etat().*membre).Coche = aCoche;
      static_cast<void>(c);
      Rafraichir();
    });
  }
  pcConnection->addTab(pageParametres, QString());

  // "Syntaxe SQL": the dialect, its defaults and the name case.
  auto* pageSyntaxe = new QWidget(pcConnection);
  pageSyntaxe->setObjectName("tsSyntaxeSQL");
  auto* dispSyntaxe = new QVBoxLayout(pageSyntaxe);
  vleSyntaxeSQL = NouvelEditeur(pageSyntaxe, "vleSyntaxeSQL");
  vleSyntaxeSQL->setItemDelegate(new DelegueValeur(*this, &TConnexionPropEtat::vleSyntaxeSQL, false));
  dispSyntaxe->addWidget(vleSyntaxeSQL, 1);
  auto* ligneSyntaxe = new QHBoxLayout;
  bitParDefaut = new QPushButton(pageSyntaxe);
  bitParDefaut->setObjectName("bitParDefaut");
  cbCasseDesRequetes = new QComboBox(pageSyntaxe);
  cbCasseDesRequetes->setObjectName("cbCasseDesRequetes");
  ligneSyntaxe->addWidget(bitParDefaut);
  ligneSyntaxe->addWidget(cbCasseDesRequetes, 1);
  dispSyntaxe->addLayout(ligneSyntaxe);
  pcConnection->addTab(pageSyntaxe, QString());

  // "Variables": keys and values, both editable, an empty last row to add one.
  auto* pageVariables = new QWidget(pcConnection);
  pageVariables->setObjectName("tsVariable");
  auto* dispVariables = new QVBoxLayout(pageVariables);
  // No special delegate is set here, so both columns use Qt's default editor.
  vleVariable = NouvelEditeur(pageVariables, "vleVariable");
  dispVariables->addWidget(vleVariable);
  pcConnection->addTab(pageVariables, QString());
  corps->addWidget(pcConnection, 1);
  principal->addLayout(corps, 1);

  auto* boutons = new QHBoxLayout;
  bitTesterConnection = new QPushButton(this);
  bitTesterConnection->setObjectName("bitTesterConnection");
  bitOK = new QPushButton(this);
  bitOK->setObjectName("bitOK");
  bitOK->setDefault(true);
  bitAnnuler = new QPushButton(this);
  bitAnnuler->setObjectName("bitAnnuler");
  boutons->addWidget(bitTesterConnection);
  boutons->addStretch(1);
  boutons->addWidget(bitOK);
  boutons->addWidget(bitAnnuler);
  principal->addLayout(boutons);

  auto* actAutoCommit = new QAction(this);
  actAutoCommit->setObjectName("actAutoCommit");
  actAutoCommit->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
  actAutoCommit->setShortcutContext(Qt::WindowShortcut);
  // The action is in no menu, so it must be added to the dialog for its shortcut to work.
  addAction(actAutoCommit);

  // ---- Handlers ----
  connect(edNom, &QLineEdit::textEdited, this, [this](const QString& t) {
    FControleur.edNomChange(t.toStdString());
    // The controller may keep something other than what was typed. The field is rewritten only
    // when it differs, because setText moves the cursor to the end. setText does not raise
    // textEdited, so this does not loop.
    if (edNom->text() != Q(FControleur.Etat().edNom)) edNom->setText(Q(FControleur.Etat().edNom));
  });
  connect(meDescription, &QPlainTextEdit::textChanged, this, [this] {
    // Unlike textEdited, textChanged is also raised when the program sets the text, so the guard
    // is needed here.
    if (!FIsRafraichissement) FControleur.Etat().meDescription = meDescription->toPlainText().toStdString();
  });
  connect(bitChangerProprietaire, &QPushButton::clicked, this, [this] {
    FControleur.bitChangerProprietaireClick();
    Rafraichir();
  });
  connect(chbIsVisible, &QCheckBox::clicked, this, [this](bool aCoche) { FControleur.Etat().chbIsVisible.Coche = aCoche; });
  connect(tvPilote, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* aNoeud, QTreeWidgetItem*) {
    if (FIsRafraichissement) return;
    // The controller receives the position in the list, or -1 when no driver is current.
    FControleur.ChoisirPilote(aNoeud ? tvPilote->indexOfTopLevelItem(aNoeud) : -1);
    Rafraichir();
  });
  connect(bitODBC, &QPushButton::clicked, this, [this] {
    FControleur.bitODBCClick();
    Rafraichir();
  });
  connect(vleParametre, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* aItem) {
    // itemChanged is raised for any change to a cell, including those RemplirEditeur makes. Only
    // user edits of the value column may reach the controller.
    if (FIsRafraichissement || aItem->column() != 1) return;
    FControleur.vleParametreSetEditText(aItem->row(), aItem->text().toStdString());
    // The editor is still open at this point, and Rafraichir would skip the table, so the refresh
    // is put off.
    Apres();
  });
  connect(vleSyntaxeSQL, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* aItem) {
    if (FIsRafraichissement || aItem->column() != 1) return;
    auto& lignes = FControleur.Etat().vleSyntaxeSQL.Lignes;
    // The value goes straight into the state and no refresh follows. The row is checked first
    // because the table may be longer than the state's list.
    if (aItem->row() < static_cast<int>(lignes.size()))
      lignes[static_cast<std::size_t>(aItem->row())].Valeur = aItem->text().toStdString();
  });
  connect(vleVariable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) {
    if (FIsRafraichissement) return;
    // The whole table is read again rather than one row, since changing a key can add, merge or
    // remove a variable.
    LireVariables();
    Apres();
  });
  connect(bitParDefaut, &QPushButton::clicked, this, [this] {
    FControleur.bitParDefautClick();
    Rafraichir();
  });
  connect(cbCasseDesRequetes, &QComboBox::currentIndexChanged, this, [this](int aIndex) {
    if (!FIsRafraichissement && aIndex >= 0) FControleur.Etat().cbCasseDesRequetes = aIndex;
  });
  connect(actAutoCommit, &QAction::triggered, this, [this] {
    FControleur.actAutoCommitExecute();
    Rafraichir();
  });
  connect(bitTesterConnection, &QPushButton::clicked, this, [this] {
    FControleur.bitTesterConnectionClick();
    Rafraichir();
  });
  connect(bitOK, &QPushButton::clicked, this, [this] {
    const TModalResult r = FControleur.bitOKClick();
    // When the controller refuses, the dialog stays open and shows the state as the attempt left
    // it.
    Rafraichir();
    if (r == mrOk) QDialog::done(mrOk);
  });
  connect(bitAnnuler, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// The tab numbers follow the order of the addTab calls in Construire, and the labels that are not
// members are found by object name. A changed name would make findChild return null here.
void TFormConnectionProp::Traduire() {
  setWindowTitle(TexteFenetre(strrs_FenProprietesDeLaConnexion));
  findChild<QLabel*>("labNom")->setText(TexteFenetre(strrs_FenNomDeLaConnexion));
  findChild<QLabel*>("labDescription")->setText(TexteFenetre(strrs_Description));
  labProprietaire->setText(TexteFenetre(strrs_FenProprietaire));
  bitChangerProprietaire->setText(TexteFenetre(strrs_FenChanger));
  chbIsVisible->setText(TexteFenetre(strrs_Visible));
  findChild<QLabel*>("labPilote")->setText(TexteFenetre(strrs_FenPilote));
  bitODBC->setText(TexteFenetre(strrs_FenAdministrateurODBC));
  pcConnection->setTabText(0, TexteFenetre(strrs_FenParametres));
  pcConnection->setTabText(1, TexteFenetre(strrs_FenSyntaxeSQL));
  pcConnection->setTabText(2, TexteFenetre(strrs_FenVariables));
  vleParametre->setHorizontalHeaderLabels({TexteFenetre(strrs_FenParametre), TexteFenetre(strrs_FenValeur)});
  vleSyntaxeSQL->setHorizontalHeaderLabels({TexteFenetre(strrs_FenElement), TexteFenetre(strrs_FenValeur)});
  vleVariable->setHorizontalHeaderLabels({TexteFenetre(strrs_FenVariable), TexteFenetre(strrs_FenValeur)});
  bitParDefaut->setText(TexteFenetre(strrs_FenParDefaut));
  bitTesterConnection->setText(TexteFenetre(strrs_FenTesterLaConnexion));
  bitOK->setText(TexteFenetre(strrs_FenOK));
  bitAnnuler->setText(TexteFenetre(strrs_FenAnnuler));
  static constexpr TMessageKey captions[] = {
      strrs_FenIntegrerLesErreursDeLectureDesDonneesDans,
      strrs_FenOuvrirLesRequetesDansUnThreadSepare,
      strrs_FenAliasserLesChamps,
      strrs_FenRecupererToutesLesTablesOracle,
      strrs_FenGererLAgrandissementDeLaTailleDuDatawarehouse,
      strrs_FenUniverse,
      strrs_FenLaisserLaBaseDeDonneesGererLesTransactions,
      strrs_FenModeDebugageANUtiliserQuePourAvoir,
      strrs_FenRafraichirAutomatiquementLaListeDesTables,
      strrs_FenUtiliserLesComposantsUnidac,
  };
  // Box i takes caption i: the seventh option, chbAutoCommit, gets the seventh key, the one about
  // letting the database manage transactions.
  for (std::size_t i = 0; i < FOptions.size(); ++i) FOptions[i].Case->setText(TexteFenetre(captions[i]));
  cbCasseDesRequetes->clear();
  cbCasseDesRequetes->addItems({TexteFenetre(strrs_FenLaisserLesNomsTelsQuIlsApparaissentDans),
                                TexteFenetre(strrs_FenForcerSesElementsEnMajuscule),
                                TexteFenetre(strrs_FenForcerSesElementsEnMinuscule)});
  findChild<QAction*>("actAutoCommit")->setText(TexteFenetre(strrs_FenAfficherAutoCommit));
}

// Fills one of the three tables from the state. Existing items are reused and the row count is
// touched only when it differs, so a refresh keeps the current cell where it can.
void TFormConnectionProp::RemplirEditeur(QTableWidget& aTable, const TEditeurValeurs& aEditeur, bool aIsCleEditable) {
  const bool isSyntaxe = &aTable == vleSyntaxeSQL;
  const bool isVariable = &aTable == vleVariable;
  // The variable table has one extra empty row for adding an entry: with three variables it has
  // four rows, and row 3 has no line behind it, so l is null there.
  const int lignes = static_cast<int>(aEditeur.Lignes.size()) + (isVariable ? 1 : 0);
  if (aTable.rowCount() != lignes) aTable.setRowCount(lignes);
  for (int r = 0; r < lignes; ++r) {
    const bool isVide = r >= static_cast<int>(aEditeur.Lignes.size());
    const TLigneValeur* l = isVide ? nullptr : &aEditeur.Lignes[static_cast<std::size_t>(r)];
    auto* cle = aTable.item(r, 0);
    if (!cle) aTable.setItem(r, 0, cle = new QTableWidgetItem);
    cle->setText(l ? (isSyntaxe ? CleSyntaxeAffichee(l->Cle) : Q(l->Cle)) : QString());
    // The raw key stays with the item, because the text shown in the syntax table may be a
    // translation.
    cle->setData(kRoleCle, l ? Q(l->Cle) : QString());
    Qt::ItemFlags drapeaux = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    cle->setFlags(aIsCleEditable ? drapeaux | Qt::ItemIsEditable : drapeaux);
    auto* valeur = aTable.item(r, 1);
    if (!valeur) aTable.setItem(r, 1, valeur = new QTableWidgetItem);
    // The clear password never goes into a cell: the row is drawn masked from the state.
    const bool isMotDePasse = !isSyntaxe && !isVariable && l && IsMotDePasse(l->Cle);
    valeur->setText(l && !isMotDePasse ? Q(l->Valeur) : QString());
    // A read-only line loses the editable flag; the empty last row, which has no line, keeps it.
    valeur->setFlags(l && l->LectureSeule ? drapeaux : drapeaux | Qt::ItemIsEditable);
    // Rows with choices repeat their value as a tooltip. The password is left out here too, so
    // that it does not appear in clear.
    valeur->setToolTip(l && !l->Choix.empty() && !isMotDePasse ? Q(l->Valeur) : QString());
  }
  aTable.setEnabled(aEditeur.Enabled);
  aTable.setToolTip(Q(aEditeur.Hint));
}

// Rebuilds the variables from the table. Keys are trimmed and values are not; a row without a key
// is dropped with its value, which also skips the empty last row. Rows A=1, B=2, A=3 give A=3,
// B=2: the first position with the last value.
void TFormConnectionProp::LireVariables() {
  TEditeurValeurs& v = FControleur.Etat().vleVariable;
  std::vector<TLigneValeur> lignes;
  for (int r = 0; r < vleVariable->rowCount(); ++r) {
    const QString cle = vleVariable->item(r, 0) ? vleVariable->item(r, 0)->text().trimmed() : QString();
    const QString valeur = vleVariable->item(r, 1) ? vleVariable->item(r, 1)->text() : QString();
    if (cle.isEmpty()) continue;
    // Keys are unique: a repeated key gives its row's value to the first one.
    auto it = std::find_if(lignes.begin(), lignes.end(), [&](const TLigneValeur& l) { return Q(l.Cle) == cle; });
    if (it != lignes.end()) {
      it->Valeur = valeur.toStdString();
      continue;
    }
    TLigneValeur l;
    l.Cle = cle.toStdString();
    l.Valeur = valeur.toStdString();
    lignes.push_back(std::move(l));
  }
  // The list is replaced as a whole, so references to the old lines are no longer valid after
  // this.
  v.Lignes = std::move(lignes);
}

// Plans one refresh for the next turn of the event loop, once the view has had time to close the
// cell editor. Several edits before then share that refresh. Because the timer is tied to this
// form, it does not fire after the form is destroyed.
void TFormConnectionProp::Apres() {
  if (FIsRafraichissementPrevu) return;
  FIsRafraichissementPrevu = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared before the refresh, so that a change made during it can plan another.
    FIsRafraichissementPrevu = false;
    Rafraichir();
  });
}

// Copies the whole state into the widgets. The flag stops a nested call and tells the handlers to
// ignore the signals raised by the copy; it must stay set until the last widget is written.
void TFormConnectionProp::Rafraichir() {
  if (FIsRafraichissement) return;
  FIsRafraichissement = true;
  const TConnexionPropEtat& e = FControleur.Etat();
  // Written only when different, because setting the text again would move the user's cursor while
  // typing.
  if (edNom->text() != Q(e.edNom)) edNom->setText(Q(e.edNom));
  edNom->setEnabled(e.edNomEnabled);
  if (meDescription->toPlainText() != Q(e.meDescription)) meDescription->setPlainText(Q(e.meDescription));
  meDescription->setEnabled(e.meDescriptionEnabled);
  for (QWidget* w : std::initializer_list<QWidget*>{labProprietaire, lblproprietaire, bitChangerProprietaire,
                                                    chbIsVisible})
    w->setVisible(e.ProprietaireVisible);
  lblproprietaire->setText(Q(e.lblproprietaire));
  bitChangerProprietaire->setEnabled(e.bitChangerProprietaireEnabled);
  chbIsVisible->setChecked(e.chbIsVisible.Coche);
  chbIsVisible->setEnabled(e.chbIsVisible.Enabled);

  // Only the counts are compared, so an ordinary refresh does not clear the list and lose its
  // selection.
  if (tvPilote->topLevelItemCount() != static_cast<int>(e.tvPilote.size())) {
    tvPilote->clear();
    for (const std::string& couche : e.tvPilote) new QTreeWidgetItem(tvPilote, {Q(couche)});
  }
  // This raises currentItemChanged, which the handler ignores during a refresh; otherwise it would
  // choose the driver again.
  tvPilote->setCurrentItem(e.tvPiloteIndex >= 0 ? tvPilote->topLevelItem(e.tvPiloteIndex) : nullptr);
  tvPilote->setEnabled(e.tvPiloteEnabled);
  bitODBC->setVisible(e.bitODBCVisible);
  pcConnection->setTabEnabled(1, e.SyntaxeSQLEnabled);

  // A table whose cell is being edited is drawn again once its editor has closed.
  auto isEdition = [](QTableWidget* aTable) { return aTable->indexWidget(aTable->currentIndex()) != nullptr; };
  if (!isEdition(vleParametre)) RemplirEditeur(*vleParametre, e.vleParametre, false);
  if (!isEdition(vleSyntaxeSQL)) RemplirEditeur(*vleSyntaxeSQL, e.vleSyntaxeSQL, false);
  if (!isEdition(vleVariable)) RemplirEditeur(*vleVariable, e.vleVariable, true);
  // The password mask depends on the state and not on a cell, so no item change would trigger its
  // redrawing.
  vleParametre->viewport()->update();

  for (const Option& o : FOptions) {
    const TCaseOption& c = e.*o.Membre;
    o.Case->setChecked(c.Coche);
    o.Case->setEnabled(c.Enabled);
    o.Case->setVisible(c.Visible);
  }
  cbCasseDesRequetes->setCurrentIndex(e.cbCasseDesRequetes);
  cbCasseDesRequetes->setVisible(e.cbCasseDesRequetesVisible);
  bitOK->setEnabled(e.bitOKEnabled);
  // A value of 1 in the state is a request to show the syntax tab, honoured once. It is reset just
  // after, so that later refreshes do not pull the user back to that tab. As e refers to the same
  // state, the reset has to come second.
  if (pcConnection->currentIndex() != e.pcConnection && e.pcConnection == 1) pcConnection->setCurrentIndex(1);
  FControleur.Etat().pcConnection = 0;
  // Focus holds the object name of a widget; a name that matches none is ignored.
  if (!e.Focus.empty())
    if (auto* w = findChild<QWidget*>(Q(e.Focus))) w->setFocus();
  FIsRafraichissement = false;
}

void TFormConnectionProp::showEvent(QShowEvent* aEvent) {
  QDialog::showEvent(aEvent);
  // FormActivate may change the state, so the widgets are filled again after it. Both run at each
  // show event and not only the first.
  FControleur.FormActivate();
  Rafraichir();
}

// Qt also comes here when the user presses Escape or closes the window, because reject() calls
// done. Any result other than mrOk therefore counts as a cancel, and the controller is told so
// before FormDestroy.
void TFormConnectionProp::done(int aResultat) {
  if (aResultat != mrOk) FControleur.bitAnnulerClick();
  FControleur.FormDestroy();
  QDialog::done(aResultat);
}

void EnregistrerFormulaireConnexionProp() {
  EnregistrerFormulaire("TfConnectionProp", [](DialogController& aControleur, QWidget* aParent) -> TModalResult {
    // A controller of another type under this name makes the reference cast throw std::bad_cast
    // rather than open the wrong form.
    auto& controleur = dynamic_cast<TfConnectionProp&>(aControleur);
    TFormConnectionProp formulaire(controleur, aParent);
    CentrerEcran(formulaire);
    // exec() blocks until the dialog ends. The form lives on the stack and is gone on return,
    // while the controller belongs to the caller and keeps the edited state.
    return static_cast<TModalResult>(formulaire.exec());
  });
}

namespace {
// The form is known as soon as the windows module (or a test) is loaded.
[[maybe_unused]] const bool kFormulaireEnregistre = (EnregistrerFormulaireConnexionProp(), true);
}  // namespace

}  // namespace vantelo::fenetres
