/*
 * Builds a modal message box from a copy of the request, placing each widget by pixel arithmetic
 * instead of a layout. The constructor does all the building: icon and text first, then the button
 * row, then the optional check box, link and detail text, which push the row down, and last the
 * fixed size and the countdown. Apart from Help, each button ends the dialog with its own result;
 * Help unfolds the detail text by passing the stored geometry through the core's own toggle. The
 * link goes through an opener shared by the whole process and guarded by a mutex.
 */
#include "core/windows/FenetreMessage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <mutex>

#include "core/Messages.h"
#include "core/windows/Protection.h"

namespace vantelo::fenetres {

namespace {

constexpr int kMargeH = 16;
constexpr int kMargeV = 16;
constexpr int kEspaceH = 10;
constexpr int kEspaceV = 10;
constexpr int kTailleIcone = 32;
constexpr int kLargeurBouton = 75;
constexpr int kHauteurBouton = 25;
constexpr int kEspaceBoutons = 6;
constexpr int kLargeurTexteMax = 420;
constexpr int kHauteurCase = 17;
constexpr int kHauteurLien = 21;

// The translation table's key of each button, in button order.
constexpr const char* kClesBoutons[] = {"Yes",   "No",  "OK",        "Cancel",     "Abort", "Retry",
                                        "Ignore", "All", "No To All", "Yes To All", "Help",  "Close"};
// This table and the one above are indexed directly by TMsgDlgBtn, from mbYes to mbClose, so their
// order must follow the enumeration. This one gives widget names, which are not translated; the
// other gives lookup keys.
constexpr const char* kNomsBoutons[] = {"Yes",    "No",  "OK",       "Cancel",    "Abort", "Retry",
                                        "Ignore", "All", "NoToAll", "YesToAll", "Help",  "Close"};

// Guards the opener returned by Ouvreur(); take it for every read or replacement of that object.
constinit std::mutex gMutexOuvreur;
OuvreurLien& Ouvreur() {
  static OuvreurLien ouvreur;
  return ouvreur;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

const char* NomBouton(TMsgDlgBtn aBouton) { return kNomsBoutons[aBouton]; }

void SetOuvreurLien(OuvreurLien aOuvreur) {
  std::lock_guard verrou(gMutexOuvreur);
  Ouvreur() = std::move(aOuvreur);
}

// An http or https address needs a host and is passed on fully encoded. Everything else is tried
// as a local path: a file URL is converted first, and text with any other scheme is looked up as a
// file name as it stands, so it is refused unless such a file exists.
bool OuvrirLien(const std::string& aLien) {
  const QString lien = Q(aLien).trimmed();
  QUrl url(lien, QUrl::StrictMode);
  const QString schema = url.scheme().toLower();
  QString cible;
  if (url.isValid() && (schema == "http" || schema == "https") && !url.host().isEmpty()) {
    cible = url.toString(QUrl::FullyEncoded);
  } else {
    // A document on disk: opened by the desktop's handler for its type, never run as a program.
    const std::string chemin = (schema == "file" ? url.toLocalFile() : lien).toStdString();
    struct stat st {};
    // stat follows symbolic links, so a link is judged by its target. Directories, devices and
    // missing files give false.
    if (chemin.empty() || ::stat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (::access(chemin.c_str(), X_OK) == 0) return false;
    cible = QUrl::fromLocalFile(Q(chemin)).toString(QUrl::FullyEncoded);
  }
  // The opener is copied under the lock and called after it is released, so an opener that itself
  // calls SetOuvreurLien does not deadlock. An empty one means the desktop's handler.
  OuvreurLien ouvreur;
  {
    std::lock_guard verrou(gMutexOuvreur);
    ouvreur = Ouvreur();
  }
  if (ouvreur) return ouvreur(cible.toStdString());
  return QDesktopServices::openUrl(QUrl(cible, QUrl::StrictMode));
}

// The window's size must be final before this call, since half of it is subtracted from the
// centre. On an available area of 1920 x 1040 at the origin, a 400 x 200 window goes to 959 - 200
// = 759, 519 - 100 = 419.
void CentrerEcran(QWidget& aFenetre) {
  QScreen* ecran = aFenetre.screen() ? aFenetre.screen() : QGuiApplication::primaryScreen();
  if (!ecran) return;
  const QRect zone = ecran->availableGeometry();
  aFenetre.move(zone.center() - QPoint(aFenetre.width() / 2, aFenetre.height() / 2));
}

TFenetreMessage::TFenetreMessage(const MessageRequest& aRequest, QWidget* aParent)
    : QDialog(aParent), FRequete(aRequest) {
  Construire();
}

TFenetreMessage::~TFenetreMessage() = default;

QPushButton* TFenetreMessage::Bouton(TMsgDlgBtn aBouton) const { return FBoutons[aBouton]; }

void TFenetreMessage::Construire() {
  setWindowTitle(Q(FRequete.caption));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  // The icon: the host program's own when it has one, else the type's.
  FImage = new QLabel(this);
  FImage->setObjectName("image");
  FImage->setAlignment(Qt::AlignCenter);
  QIcon icone = QApplication::windowIcon();
  if (icone.isNull()) {
    switch (FRequete.type) {
      case mtWarning: icone = style()->standardIcon(QStyle::SP_MessageBoxWarning); break;
      case mtError: icone = style()->standardIcon(QStyle::SP_MessageBoxCritical); break;
      case mtInformation: icone = style()->standardIcon(QStyle::SP_MessageBoxInformation); break;
      case mtConfirmation: icone = style()->standardIcon(QStyle::SP_MessageBoxQuestion); break;
      case mtCustom: break;
    }
  }
  // Without a host icon, mtCustom leaves the icon null: the image label is hidden and the text
  // starts at the left margin, 16, instead of 16 + 32 + 10 = 58.
  const bool avecIcone = !icone.isNull();
  if (avecIcone) FImage->setPixmap(icone.pixmap(kTailleIcone, kTailleIcone));
  FImage->setGeometry(kMargeH, kMargeV, kTailleIcone, kTailleIcone);
  FImage->setVisible(avecIcone);

  FMessage = new QLabel(this);
  FMessage->setObjectName("Message");
  FMessage->setTextFormat(Qt::PlainText);
  FMessage->setWordWrap(true);
  FMessage->setText(Q(FRequete.message));
  // The text is measured with the dialog's font and wrapped at 420 pixels; all the positions below
  // derive from this rectangle, so a font changed after construction would no longer match them.
  const QFontMetrics mesure(font());
  const QRect texte =
      mesure.boundingRect(QRect(0, 0, kLargeurTexteMax, 0), Qt::TextWordWrap | Qt::AlignLeft, FMessage->text());
  const int gaucheTexte = kMargeH + (avecIcone ? kTailleIcone + kEspaceH : 0);
  FMessage->setGeometry(gaucheTexte, kMargeV, texte.width() + 2, texte.height());

  // Buttons, in the platform's order, centred under the text.
  const bool detail = FRequete.detail.has_value();
  std::vector<QPushButton*> rangee;
  // Walking the enumeration fixes the left-to-right order, whatever order the request was built
  // in. Slots of buttons that were not requested stay null in FBoutons, which the later code
  // tests.
  for (int b = mbYes; b <= mbClose; ++b) {
    const auto bouton = static_cast<TMsgDlgBtn>(b);
    if (!Contient(FRequete.boutons, bouton)) continue;
    auto* pb = new QPushButton(this);
    pb->setObjectName(kNomsBoutons[b]);
    auto libelle = FRequete.libellesBoutons.find(bouton);
    // A caption given in the request wins over the translated one.
    pb->setText(Q(libelle != FRequete.libellesBoutons.end() ? libelle->second : DialogTexte(kClesBoutons[b])));
    // In a QDialog an auto-default button takes over the Enter key when it gets the focus; turning
    // this off leaves Enter to the default button chosen below.
    pb->setAutoDefault(false);
    FBoutons[b] = pb;
    rangee.push_back(pb);
    if (bouton == mbHelp) {
      // The Help button closes nothing; in a detail dialog it is the Details button.
      if (detail) connect(pb, &QPushButton::clicked, this, Protege([this] { BasculerDetail(); }));
    } else {
      const TModalResult resultat = ResultatBouton(bouton);
      connect(pb, &QPushButton::clicked, this, Protege([this, resultat] { done(resultat); }));
    }
  }
  // OK is preferred to Yes as the default. When neither was requested, no button is made the
  // default.
  if (QPushButton* defaut = FBoutons[mbOK] ? FBoutons[mbOK] : FBoutons[mbYes]) defaut->setDefault(true);

  int largeurBoutons = 0;
  for (QPushButton* pb : rangee) {
    int largeurBouton = std::max(kLargeurBouton, mesure.horizontalAdvance(pb->text()) + 16);
    // The Details button is sized for its unfolded caption too, before the row is laid out and
    // the window's width fixed, so that it never sticks out on the right.
    if (detail && pb == FBoutons[mbHelp])
      largeurBouton = std::max(largeurBouton, mesure.horizontalAdvance(pb->text() + "<<") + 16);
    pb->resize(largeurBouton, kHauteurBouton);
    largeurBoutons += pb->width();
  }
  if (!rangee.empty()) largeurBoutons += kEspaceBoutons * static_cast<int>(rangee.size() - 1);
  // The wider of the text and the button row sets the width. With an icon, a text of 200 x 16 and
  // one 75-pixel button: width 58 + 200 + 16 = 274, buttons at 16 + 32 + 10 = 58 from the top,
  // height 58 + 25 + 16 = 99, and the button at x = (274 - 75) / 2 = 99.
  int largeur = std::max(gaucheTexte + texte.width() + kMargeH, largeurBoutons + 2 * kMargeH);
  int hautBoutons = kMargeV + std::max(avecIcone ? kTailleIcone : 0, texte.height()) + kEspaceV;
  int hauteur = hautBoutons + kHauteurBouton + kMargeV;
  int x = (largeur - largeurBoutons) / 2;
  for (QPushButton* pb : rangee) {
    pb->move(x, hautBoutons);
    x += pb->width() + kEspaceBoutons;
  }
  // Makes room above the row. It moves the buttons and both running totals together, because the
  // check box, the detail text and the final size are all placed from those totals.
  auto descendreBoutons = [&](int dy) {
    for (QPushButton* pb : rangee) pb->move(pb->x(), pb->y() + dy);
    hautBoutons += dy;
    hauteur += dy;
  };

  if (FRequete.caseTexte) {
    descendreBoutons(kHauteurCase + 4);
    FMessage->move(FMessage->x(), FMessage->y() + 8);
    FCase = new QCheckBox(Q(*FRequete.caseTexte), this);
    FCase->setObjectName("CheckBox");
    FCase->setChecked(FRequete.caseCochee);
    // The icon label has its position even when hidden, so its x serves as the left margin. With
    // the buttons moved from 58 to 79, the box starts at 79 - 10 - 17 = 52 and ends 10 pixels
    // above them.
    FCase->setGeometry(FImage->x(), hautBoutons - 10 - kHauteurCase, largeur, kHauteurCase);
  }

  if (detail) {
    QPushButton* details = FBoutons[mbHelp];
    if (!FRequete.lien.empty() && details) {
      FLien = new QLabel(Q(Msg(strrs_VoirFAQ)), this);
      FLien->setObjectName("labLien");
      QFont souligne = FLien->font();
      souligne.setUnderline(true);
      FLien->setFont(souligne);
      FLien->setStyleSheet("color: blue");
      FLien->setCursor(Qt::PointingHandCursor);
      FLien->adjustSize();
      // Reads the Details button's position before the row moves down, so the link lands in the
      // space that descendreBoutons frees next. Swapping the two steps would put it 21 pixels
      // lower.
      FLien->move(59, details->y() - 15);
      FLien->installEventFilter(this);
      descendreBoutons(kHauteurLien);
    }
    FDetail = new QPlainTextEdit(this);
    FDetail->setObjectName("memoDetail");
    FDetail->setReadOnly(true);
    FDetail->setPlainText(Q(*FRequete.detail));
    FDetail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FDetail->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Placed below the folded window's bottom edge, so it stays out of sight until BasculerDetail
    // enlarges the window. This needs the final height, hence its place after the steps that move
    // the buttons.
    FDetail->setGeometry(4, hauteur + 8, largeur - 8, 8);
    if (details) FGeometrie.captionBouton = details->text().toStdString();
  }

  setFixedSize(largeur, hauteur);
  FGeometrie.largeur = largeur;
  FGeometrie.hauteur = hauteur;

  // The countdown needs an OK button to show itself on. Its callback closes with mrCancel, so an
  // automatic close is not reported as a click on OK.
  if (FRequete.fermetureAutoSecondes > 0 && FBoutons[mbOK]) {
    FCompteARebours = std::make_unique<TzrTimer>("OK", FRequete.fermetureAutoSecondes, [this] { done(mrCancel); });
    FBoutons[mbOK]->setText(Q(FCompteARebours->CaptionBouton()));
    FMinuterie = new QTimer(this);
    FMinuterie->setInterval(1000);
    connect(FMinuterie, &QTimer::timeout, this, Protege([this] { TickCompteARebours(); }));
    FMinuterie->start();
  }
}

bool TFenetreMessage::CaseCochee() const { return FCase ? FCase->isChecked() : FRequete.caseCochee; }

void TFenetreMessage::TickCompteARebours() {
  if (!FCompteARebours) return;
  FCompteARebours->Tick();
  // Tick may already have closed the dialog through its callback; the caption is refreshed only
  // while seconds remain.
  if (FCompteARebours->CountSeconde() > 0 && FBoutons[mbOK]) FBoutons[mbOK]->setText(Q(FCompteARebours->CaptionBouton()));
}

void TFenetreMessage::BasculerDetail() {
  QPushButton* details = FBoutons[mbHelp];
  if (!FDetail || !details) return;
  // The current size and caption are read back from the widgets first, since the toggle works from
  // them and writes the new values into the same structure.
  FGeometrie.largeur = width();
  FGeometrie.hauteur = height();
  FGeometrie.captionBouton = details->text().toStdString();
  // The namespace is needed: inside this class the bare name would find the member function.
  vantelo::BasculerDetail(FGeometrie);
  details->setText(Q(FGeometrie.captionBouton));
  setFixedSize(FGeometrie.largeur, FGeometrie.hauteur);
  // The detail text is anchored on every side: it follows the form's width.
  FDetail->setGeometry(4, FDetail->y(), FGeometrie.largeur - 8, FGeometrie.hauteurDetail);
}

void TFenetreMessage::reject() { done(mrCancel); }

void TFenetreMessage::showEvent(QShowEvent* aEvent) {
  QDialog::showEvent(aEvent);
  // Centred at each show, once the size fixed by Construire is known.
  CentrerEcran(*this);
}

bool TFenetreMessage::eventFilter(QObject* aObjet, QEvent* aEvent) {
  // A QLabel has no click signal, so the release of the mouse is caught here and consumed. The
  // result of OuvrirLien is not used: a refused link leaves the dialog as it is.
  if (aObjet == FLien && aEvent->type() == QEvent::MouseButtonRelease) {
    Proteger([this] { OuvrirLien(FRequete.lien); });
    return true;
  }
  return QDialog::eventFilter(aObjet, aEvent);
}

// The request is built by a lambda called on the spot because the base constructor needs it
// complete. With mtCustom, an icon shows only if the application has one.
TFenetreInformation::TFenetreInformation(const std::string& aMessage, QWidget* aParent)
    : TFenetreMessage(
          [&] {
            MessageRequest r;
            r.type = mtCustom;
            r.caption = QApplication::applicationDisplayName().toStdString();
            r.message = aMessage;
            r.boutons = Boutons({mbOK});
            return r;
          }(),
          aParent) {}

}  // namespace vantelo::fenetres
