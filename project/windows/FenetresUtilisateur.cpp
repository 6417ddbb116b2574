// The user-properties dialog, the change-owner dialog and the splash form.

#include "project/windows/FenetresUtilisateur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <string_view>

#include "core/Messages.h"
#include "core/windows/Traduction.h"
#include "core/windows/Dessin.h"
#include "core/windows/RegistreFormulaires.h"
#include "core/windows/RenduArbre.h"

namespace vantelo::fenetres {

namespace {

QString Q(const std::string& aTexte) { return QString::fromStdString(aTexte); }

// Only "clBtnFace" gives the grey; every other name, the empty one included, falls back to white.
QColor CouleurNommee(const std::string& aNom) {
  return aNom == "clBtnFace" ? QColor(240, 240, 240) : QColor(Qt::white);
}

// Brings one edit in line with its state. The selection comes last because setText drops the one
// in place.
void AppliquerEdit(QLineEdit& aEdit, const TEditEtat& aEtat) {
  // An equal text is left alone: setText would move the cursor and clear the undo history even
  // when nothing changes.
  if (aEdit.text() != Q(aEtat.Text)) aEdit.setText(Q(aEtat.Text));
  aEdit.setEnabled(aEtat.Enabled);
  // palette() gives a read-only reference, so the colour is changed in a copy and set back. Only
  // Base, the background of the field, differs from the palette in place.
  QPalette palette = aEdit.palette();
  palette.setColor(QPalette::Base, CouleurNommee(aEtat.Couleur));
  aEdit.setPalette(palette);
  if (aEtat.TexteSelectionne) aEdit.selectAll();
}

QLineEdit* Edit(QWidget* aParent, const char* aNom, bool aMasque) {
  auto* edit = new QLineEdit(aParent);
  edit->setObjectName(aNom);
  if (aMasque) edit->setEchoMode(QLineEdit::Password);
  return edit;
}

// An edit that shows the whole of a text no longer than an identifier: its font shrinks (down to
// a legible size) until the text fits, the text shows from its first character and the tool tip
// holds it whole.
class EditTexteEntier : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  // Must be called after each change of text, since only a change of size calls it by itself. It
  // starts again from the parent's font and not from its own, already shrunk one, so that a
  // shorter text or a wider field gets larger letters back.
  void Ajuster() {
    constexpr double kTailleMin = 6;
    QFont police = parentWidget() ? parentWidget()->font() : font();
    // The frame and the text margins take a few pixels on each side.
    const int disponible = width() - 8;
    // Goes down by half a point while the text is too wide and the next size is still at least 6.
    // From 7 points it can try 6.5 and then 6, where 5.5 would be below the limit and the loop
    // ends even if the text still does not fit. A font set in pixels reports a point size of -1
    // and is kept as it is.
    while (police.pointSizeF() - 0.5 >= kTailleMin && QFontMetrics(police).horizontalAdvance(text()) > disponible)
      police.setPointSizeF(police.pointSizeF() - 0.5);
    // Setting a font can start a new layout and so another resizeEvent, which calls this method
    // again; an unchanged font is therefore not set.
    if (police != font()) setFont(police);
    setCursorPosition(0);
    setToolTip(text());
  }

 protected:
  void resizeEvent(QResizeEvent* aEvent) override {
    QLineEdit::resizeEvent(aEvent);
    Ajuster();
  }
};

QLabel* Label(QWidget* aParent, const char* aNom, const QString& aTexte) {
  auto* label = new QLabel(aTexte, aParent);
  label->setObjectName(aNom);
  return label;
}

// A picture of our own: a head and shoulders, in a group twice.
QPixmap ImageUtilisateur(const QColor& aCouleur, bool aGroupe) {
  QPixmap image(16, 16);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(aCouleur.darker(160));
  p.setBrush(aCouleur);
  // Draws one figure 10 pixels wide from x: a head 6 wide, set in by 2 to sit in the middle of the
  // shoulders.
  auto personne = [&](int x) {
    p.drawEllipse(QRectF(x + 2, 1, 6, 6));
    p.drawRoundedRect(QRectF(x, 8, 10, 7), 3, 3);
  };
  if (aGroupe) {
    // The figure behind is drawn first, so that the one at 0 covers part of it. They span 6 to 16
    // and 0 to 10, which fills the 16 pixels of the image.
    personne(6);
    personne(0);
  } else {
    // A figure alone spans 3 to 13, the middle of the image.
    personne(3);
  }
  return image;
}

// Whatever is not Accepted counts as a cancel, so closing the window or pressing Escape gives
// mrCancel like the button.
TModalResult Resultat(int aCode) { return aCode == QDialog::Accepted ? mrOk : mrCancel; }

// The forms of this target, registered when the module starts.
[[maybe_unused]] const bool kFormulairesEnregistres = [] {
  // Only the function is stored at start-up; the widgets are made when it is called, since Qt
  // needs its application object first. The cast to a reference throws std::bad_cast if the
  // controller is not of the type registered under this name. The form lives on the stack for the
  // length of exec, while the controller outlives it and keeps the values entered.
  EnregistrerFormulaire("TfUtilisateurProp", [](DialogController& aControleur, QWidget* aParent) {
    FormUtilisateurProp form(dynamic_cast<TfUtilisateurProp&>(aControleur), aParent);
    return Resultat(form.exec());
  });
  EnregistrerFormulaire("TfChangerProprietaire", [](DialogController& aControleur, QWidget* aParent) {
    FormChangerProprietaire form(dynamic_cast<TfChangerProprietaire&>(aControleur), aParent);
    return Resultat(form.exec());
  });
  // The value itself has no use: it lets the registration run as the initialiser of a constant.
  return true;
}();

}  // namespace

// The position in the vector is the image number the tree uses. Numbers 3 to 10 stay null pixmaps,
// 0 and 11 share the group picture, and 1 and 12 share the blue single figure.
std::vector<QPixmap> ImagesUtilisateurs() {
  std::vector<QPixmap> images(13);
  images[0] = images[11] = ImageUtilisateur(QColor(230, 170, 40), true);
  images[1] = images[12] = ImageUtilisateur(QColor(70, 130, 200), false);
  images[2] = ImageUtilisateur(QColor(60, 170, 90), false);
  return images;
}

// ---------------------------------------------------------------------------------------------
// User properties

FormUtilisateurProp::FormUtilisateurProp(TfUtilisateurProp& aControleur, QWidget* aParent)
    : QDialog(aParent), FControleur(aControleur) {
  setObjectName("TfUtilisateurProp");
  setWindowTitle(TexteFenetre(strrs_FenProprietesDeLUtilisateur));
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(8, 8, 8, 8);
  colonne->setSpacing(4);

  auto* entete = new QWidget(this);
  auto* ligneNom = new QHBoxLayout(entete);
  ligneNom->setContentsMargins(0, 0, 0, 0);
  auto* image = new QLabel(entete);
  image->setPixmap(ImageUtilisateur(QColor(70, 130, 200), false).scaled(32, 32));
  ligneNom->addWidget(image);
  auto* blocNom = new QVBoxLayout;
  blocNom->addWidget(Label(entete, "labUtilisateur", TexteFenetre(strrs_Utilisateur)));
  FedNom = Edit(entete, "edNom", false);
  blocNom->addWidget(FedNom);
  ligneNom->addLayout(blocNom);
  colonne->addWidget(entete);

  FpnlGuid = new QWidget(this);
  FpnlGuid->setObjectName("pnlGuid");
  FpnlGuid->setFixedHeight(TfUtilisateurProp::kHauteurPnlGuid);
  // The label over the edit, which takes the panel's whole width for the identifier.
  auto* blocGuid = new QVBoxLayout(FpnlGuid);
  blocGuid->setContentsMargins(0, 0, 0, 0);
  blocGuid->setSpacing(0);
  blocGuid->addWidget(Label(FpnlGuid, "labGuid", "Guid"));
  auto* ligneGuid = new QHBoxLayout;
  ligneGuid->setContentsMargins(0, 0, 0, 0);
  blocGuid->addLayout(ligneGuid);
  // Must stay an EditTexteEntier: Afficher casts FedGuid back to this type without a check.
  FedGuid = new EditTexteEntier(FpnlGuid);
  FedGuid->setObjectName("edGuid");
  ligneGuid->addWidget(FedGuid, 1);
  auto* rafraichir = new QToolButton(FpnlGuid);
  rafraichir->setObjectName("actRafraichir");
  rafraichir->setAutoRaise(true);
  rafraichir->setText(QString::fromUtf8("\u21bb"));
  rafraichir->setToolTip(TexteFenetre(strrs_FenNouvelIdentifiant));
  ligneGuid->addWidget(rafraichir);
  colonne->addWidget(FpnlGuid);

  FchbActiveDirectory = new QCheckBox(TexteFenetre(strrs_FenAuthentifieParLActiveDirectory), this);
  FchbActiveDirectory->setObjectName("chbActiveDirectory");
  colonne->addWidget(FchbActiveDirectory);

  auto* motsDePasse = new QGroupBox(TexteFenetre(strrs_FenMotDePasse), this);
  auto* blocMdp = new QVBoxLayout(motsDePasse);
  blocMdp->setSpacing(2);
  FlabAncien = Label(motsDePasse, "labAncienMotDePasse", TexteFenetre(strrs_FenAncienMotDePasse));
  FedAncienMotDePasse = Edit(motsDePasse, "edAncienMotDePasse", true);
  FlabMotDePasse = Label(motsDePasse, "labMotDePasse", TexteFenetre(strrs_FenMotDePasse));
  FedMotDePasse = Edit(motsDePasse, "edMotDePasse", true);
  FlabMotDePasse2 = Label(motsDePasse, "labMotDePasse2", TexteFenetre(strrs_FenConfirmezLeMotDePasse));
  FedMotDePasse2 = Edit(motsDePasse, "edMotDePasse2", true);
  // The order of the list is the order on screen, each label above its edit. The casts give the
  // elements one common type, without which the braced list could not be deduced.
  for (QWidget* w : {static_cast<QWidget*>(FlabAncien), static_cast<QWidget*>(FedAncienMotDePasse),
                     static_cast<QWidget*>(FlabMotDePasse), static_cast<QWidget*>(FedMotDePasse),
                     static_cast<QWidget*>(FlabMotDePasse2), static_cast<QWidget*>(FedMotDePasse2)})
    blocMdp->addWidget(w);
  colonne->addWidget(motsDePasse);

  auto* courriel = new QGroupBox(TexteFenetre(strrs_FenAdresseEMail), this);
  auto* blocCourriel = new QVBoxLayout(courriel);
  FedEmail = Edit(courriel, "edEmail", false);
  blocCourriel->addWidget(FedEmail);
  colonne->addWidget(courriel);

  auto* langue = new QGroupBox(TexteFenetre(strrs_FenLangueParDefaut), this);
  auto* blocLangue = new QVBoxLayout(langue);
  FcbLangue = new QComboBox(langue);
  FcbLangue->setObjectName("cbLangue");
  // The choice of language passes through this link alone: LireSaisie does not read the combo, and
  // Afficher only sets whether it is enabled.
  LierCombo(*FcbLangue, FControleur.Etat().cbLangue);
  blocLangue->addWidget(FcbLangue);
  colonne->addWidget(langue);
  colonne->addStretch(1);

  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("btnOK");
  ok->setDefault(true);
  auto* annuler = new QPushButton(TexteFenetre(strrs_FenAnnuler), this);
  annuler->setObjectName("btnAnnuler");
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  colonne->addLayout(boutons);

  connect(ok, &QPushButton::clicked, this, &FormUtilisateurProp::accept);
  connect(annuler, &QPushButton::clicked, this, &FormUtilisateurProp::reject);
  // The fields are read first because Afficher writes the whole state back to them; without that,
  // text typed since the last reading would be lost when a new identifier is asked for.
  connect(rafraichir, &QToolButton::clicked, this, [this] {
    LireSaisie();
    FControleur.actRafraichirExecute();
    Afficher();
  });
  // clicked is sent for a user's action only, not for the setChecked done in Afficher, so
  // refreshing the form does not call the controller again.
  connect(FchbActiveDirectory, &QCheckBox::clicked, this, [this](bool aCoche) {
    LireSaisie();
    FControleur.chbActiveDirectoryClick(aCoche);
    Afficher();
  });
  Afficher();
}

// Copies the controller's state to the widgets, overwriting what they hold. Once the user may have
// typed, LireSaisie has to come before it.
void FormUtilisateurProp::Afficher() {
  const TUtilisateurPropEtat& e = FControleur.Etat();
  FpnlGuid->setVisible(e.pnlGuidVisible);
  AppliquerEdit(*FedNom, e.edNom);
  AppliquerEdit(*FedGuid, e.edGuid);
  // A new text does not resize the field, so the fit has to be asked for here.
  static_cast<EditTexteEntier*>(FedGuid)->Ajuster();
  FchbActiveDirectory->setEnabled(e.chbActiveDirectoryEnabled);
  FchbActiveDirectory->setChecked(e.chbActiveDirectoryChecked);
  FlabAncien->setEnabled(e.labAncienMotDePasseEnabled);
  FlabMotDePasse->setEnabled(e.labMotDePasseEnabled);
  FlabMotDePasse2->setEnabled(e.labMotDePasse2Enabled);
  AppliquerEdit(*FedAncienMotDePasse, e.edAncienMotDePasse);
  AppliquerEdit(*FedMotDePasse, e.edMotDePasse);
  AppliquerEdit(*FedMotDePasse2, e.edMotDePasse2);
  AppliquerEdit(*FedEmail, e.edEmail);
  FcbLangue->setEnabled(e.cbLangueEnabled);
  // A fixed dialog: pnlGuid grows and shrinks it.
  setFixedSize(e.ClientWidth, e.ClientHeight);
  if (e.edNom.TexteSelectionne) FedNom->setFocus();
}

// The way back from Afficher, for the six texts. The check box is not read here: its state reaches
// the controller through its click handler.
void FormUtilisateurProp::LireSaisie() {
  TUtilisateurPropEtat& e = FControleur.Etat();
  e.edNom.Text = FedNom->text().toStdString();
  e.edGuid.Text = FedGuid->text().toStdString();
  e.edAncienMotDePasse.Text = FedAncienMotDePasse->text().toStdString();
  e.edMotDePasse.Text = FedMotDePasse->text().toStdString();
  e.edMotDePasse2.Text = FedMotDePasse2->text().toStdString();
  e.edEmail.Text = FedEmail->text().toStdString();
  // The request to select the name is served once. Left set, it would make the next Afficher
  // select the name again and pull the focus to it, for instance after a click on the check box.
  e.edNom.TexteSelectionne = false;
}

// Reached from the OK button and from Enter, as OK is the default button. The fields are read
// first, since the controller takes no text as argument and works from its state. Only mrOk goes
// on to QDialog::accept, which ends exec with Accepted.
void FormUtilisateurProp::accept() {
  LireSaisie();
  // A refusal leaves the dialog open; its message has been shown.
  if (FControleur.btnOKClick() == mrOk) QDialog::accept();
}

// ---------------------------------------------------------------------------------------------
// Change owner

FormChangerProprietaire::FormChangerProprietaire(TfChangerProprietaire& aControleur, QWidget* aParent)
    : QDialog(aParent), FControleur(aControleur) {
  setObjectName("TfChangerProprietaire");
  setWindowTitle(TexteFenetre(strrs_FenChangerLeProprietaire));
  setSizeGripEnabled(true);
  setMinimumSize(TfChangerProprietaire::kLargeurMin, TfChangerProprietaire::kHauteurMin);
  resize(TfChangerProprietaire::kLargeurMin + 30, TfChangerProprietaire::kHauteurMin + 60);
  auto* colonne = new QVBoxLayout(this);
  auto* actions = new QHBoxLayout;
  // Makes a button and adds it to the row at once, so the order of the calls is the order on
  // screen. The stretch added after both keeps them on the left.
  auto bouton = [this, actions](const char* aNom, const QString& aTexte, const QString& aAide) {
    auto* b = new QToolButton(this);
    b->setObjectName(aNom);
    b->setAutoRaise(true);
    b->setText(aTexte);
    b->setToolTip(aAide);
    actions->addWidget(b);
    return b;
  };
  QToolButton* ouvrir = bouton("actToutOuvrir", "+", TexteFenetre(strrs_FenToutOuvrir));
  QToolButton* fermer = bouton("actToutFermer", "-", TexteFenetre(strrs_FenToutFermer));
  actions->addStretch(1);
  colonne->addLayout(actions);

  FVue = new TVueArbre(FControleur.tvUtilisateur(), this);
  FVue->setObjectName("tvUtilisateur");
  // The nodes of the tree refer to these images by number, so the list must keep its positions.
  FVue->Modele().SetImages(ImagesUtilisateurs());
  // Names are only shown here: neither a double click nor a key opens an editor on a node.
  FVue->setEditTriggers(QAbstractItemView::NoEditTriggers);
  colonne->addWidget(FVue, 1);

  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("btnOK");
  ok->setDefault(true);
  auto* annuler = new QPushButton(TexteFenetre(strrs_FenAnnuler), this);
  annuler->setObjectName("btnAnnuler");
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  colonne->addLayout(boutons);
  // Goes straight to QDialog::accept: unlike the user properties, this form checks nothing and
  // copies nothing back before it closes.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  // The controller changes its own tree only; the view shows the change once AppliquerEtat is
  // called. The closing button below follows the same two steps.
  connect(ouvrir, &QToolButton::clicked, this, [this] {
    FControleur.actToutOuvrirExecute();
    FVue->AppliquerEtat();
  });
  connect(fermer, &QToolButton::clicked, this, [this] {
    FControleur.actToutFermerExecute();
    FVue->AppliquerEtat();
  });
  FVue->AppliquerEtat();
}

// ---------------------------------------------------------------------------------------------
// Splash

namespace {

// The logo of a product, drawn here: the product's name in a white ring.
class LogoProduit : public QWidget {
 public:
  // Only a reference is kept, so the TfAccueil must outlive this widget. The background is
  // translucent to let the colour painted by the form show around the ring.
  LogoProduit(const TfAccueil& aAccueil, QWidget* aParent) : QWidget(aParent), FAccueil(aAccueil) {
    setObjectName("imLogo");
    setAttribute(Qt::WA_TranslucentBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const std::string& logo = FAccueil.Logo();
    if (logo.empty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves 20 pixels on each side of the shorter dimension. In a widget of 300 by 200 the side
    // is 160 and the circle starts at (70, 20). The pen, 6 wide, goes 3 pixels beyond that
    // outline.
    const int cote = std::min(width(), height()) - 40;
    const QRect cercle((width() - cote) / 2, (height() - cote) / 2, cote, cote);
    p.setPen(QPen(Qt::white, 6));
    p.drawEllipse(cercle);
    QFont police("Tahoma", 28, QFont::Bold);
    p.setFont(police);
    // The first four bytes of the logo are not drawn. A logo that is not empty must have at least
    // four, since substr throws std::out_of_range beyond the end; with exactly four the ring stays
    // empty.
    p.drawText(cercle, Qt::AlignCenter, QString::fromStdString(logo.substr(4)));
  }

 private:
  const TfAccueil& FAccueil;
};

}  // namespace

// Follows a TfAccueil that it does not own: each change notified through OnChange redraws the form
// from the whole state. The TfAccueil must outlive the form, whose destructor still writes to it.
FormAccueil::FormAccueil(TfAccueil& aAccueil, QWidget* aParent)
    : QWidget(aParent, Qt::FramelessWindowHint | Qt::SplashScreen), FAccueil(aAccueil) {
  setObjectName("TfAccueil");
  setWindowTitle("Accueil");
  setFixedSize(TfAccueil::kLargeur, TfAccueil::kHauteur);
  QFont police("Tahoma");
  setFont(police);
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);
  FimLogo = new LogoProduit(FAccueil, this);
  // The stretch gives the logo all the height that the lower panel, fixed at 55 pixels, leaves
  // free.
  colonne->addWidget(FimLogo, 1);
  auto* bas = new QWidget(this);
  bas->setObjectName("pnlBas");
  bas->setFixedHeight(55);
  auto* blocBas = new QVBoxLayout(bas);
  blocBas->setContentsMargins(0, 0, 0, 6);
  blocBas->setSpacing(4);
  FlabAccueil = new QLabel(bas);
  FlabAccueil->setObjectName("labAccueil");
  FlabAccueil->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // These two margins of 20 are the 40 pixels Afficher takes off the width before it shortens the
  // caption; the values have to change together.
  FlabAccueil->setContentsMargins(20, 0, 20, 0);
  QPalette blanc = FlabAccueil->palette();
  blanc.setColor(QPalette::WindowText, Qt::white);
  FlabAccueil->setPalette(blanc);
  blocBas->addWidget(FlabAccueil);
  auto* ligneBarre = new QHBoxLayout;
  ligneBarre->setContentsMargins(85, 0, 85, 0);
  FpbAccueilXP = new QProgressBar(bas);
  FpbAccueilXP->setObjectName("pbAccueilXP");
  FpbAccueilXP->setFixedHeight(10);
  FpbAccueilXP->setTextVisible(false);
  // The position is shown as a percentage; QProgressBar ignores a value outside its range and
  // keeps the one before.
  FpbAccueilXP->setRange(0, 100);
  FpbAccueilXP->hide();
  ligneBarre->addWidget(FpbAccueilXP);
  blocBas->addLayout(ligneBarre);
  colonne->addWidget(bas);
  // Set once the label and the bar exist, because Afficher uses both. OnChange holds one function,
  // so this replaces the one set before.
  FAccueil.OnChange = [this] { Afficher(); };
  Afficher();
}

// The function stored in OnChange captures this form; without the reset, the next change would
// call into a destroyed object.
FormAccueil::~FormAccueil() { FAccueil.OnChange = nullptr; }

void FormAccueil::Afficher() {
  // The caption ends with an ellipsis when it does not fit between its margins.
  const int largeur = width() - 40;
  // The whole caption goes to the tool tip, since the label may hold a shortened one.
  FlabAccueil->setText(FlabAccueil->fontMetrics().elidedText(Q(FAccueil.Label()), Qt::ElideRight, largeur));
  FlabAccueil->setToolTip(Q(FAccueil.Label()));
  FpbAccueilXP->setVisible(FAccueil.IsBarreVisible());
  FpbAccueilXP->setValue(FAccueil.Position());
  // The form shows and hides itself from the state, even from its constructor, so its creator has
  // no need to call show.
  setVisible(FAccueil.IsVisible());
  // Paints at once, where update would wait for the event loop: progress stays visible while the
  // caller is busy with a long task.
  repaint();
}

// The colour is read at each painting, so the repaint at the end of Afficher is enough to show a
// new one.
void FormAccueil::paintEvent(QPaintEvent*) {
  QPainter p(this);
  RemplirCouleur(p, FAccueil.Couleur());
}

}  // namespace vantelo::fenetres
