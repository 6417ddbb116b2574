/*
 * Two waiting windows that share an animated hourglass widget. The hourglass runs its own timer
 * between show and hide, so neither window has to drive it, though it needs a running event loop
 * to turn. The first window only displays a text and repaints itself at once when that changes.
 * The second is shown without blocking, keeps a cancel callback between Montrer and Masquer, and
 * sends both its button and Escape to the same private method.
 */
#include "core/windows/FenetresAttente.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Messages.h"
#include "core/windows/FenetreMessage.h"
#include "core/windows/Protection.h"
#include "core/windows/Traduction.h"

namespace vantelo::fenetres {

namespace {

QFont Tahoma8() {
  QFont police("Tahoma");
  police.setPointSize(8);
  return police;
}

}  // namespace

// The language is looked up at each call, but the windows call this in their constructors, so they
// keep the language that was active when they were built.
QString TexteVeuillezPatienter() { return TexteFenetre(strrs_FenVeuillezPatienter); }
QString TexteAnnuler() { return TexteFenetre(strrs_FenAnnuler); }

TSablier::TSablier(QWidget* aParent) : QWidget(aParent), FMinuterie(new QTimer(this)) {
  setObjectName("imgLoader");
  setAttribute(Qt::WA_TranslucentBackground);
  // The timer is only configured here; showEvent starts it and hideEvent stops it, so a hidden
  // hourglass costs no timer events.
  FMinuterie->setInterval(100);
  connect(FMinuterie, &QTimer::timeout, this, Protege([this] { Avancer(); }));
}

void TSablier::Avancer() {
  // Twelve steps of 15 degrees at 100 ms make a half turn in 1.2 seconds, then 165 + 15 wraps to
  // 0. Glass and frame look the same after a half turn, so the wrap shows only as the sand being
  // back in the lower bulb.
  FAngle = (FAngle + 15) % 180;
  update();
}

void TSablier::showEvent(QShowEvent* aEvent) {
  QWidget::showEvent(aEvent);
  FMinuterie->start();
}

void TSablier::hideEvent(QHideEvent* aEvent) {
  FMinuterie->stop();
  QWidget::hideEvent(aEvent);
}

void TSablier::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal cote = std::min(width(), height()) - 4;
  // A widget 4 pixels or less on its shorter side leaves nothing to draw.
  if (cote <= 0) return;
  // The origin moves to the centre before the rotation, so the drawing turns about its neck, which
  // lies at (0, 0). All coordinates below are relative to that point.
  p.translate(width() / 2.0, height() / 2.0);
  p.rotate(FAngle);
  const qreal h = cote / 2, l = cote * 0.32;
  // Two glass bulbs meeting at the neck, sand in the lower one, a frame top and bottom.
  QPainterPath verre;
  verre.moveTo(-l, -h + 3);
  verre.lineTo(l, -h + 3);
  verre.cubicTo(l, -h / 3, 3, -4, 2, 0);
  verre.cubicTo(3, 4, l, h / 3, l, h - 3);
  verre.lineTo(-l, h - 3);
  verre.cubicTo(-l, h / 3, -3, 4, -2, 0);
  verre.cubicTo(-3, -4, -l, -h / 3, -l, -h + 3);
  p.setPen(QPen(QColor(90, 90, 90), 1.5));
  p.setBrush(QColor(255, 255, 255, 160));
  p.drawPath(verre);
  QPainterPath sable;
  sable.moveTo(-l * 0.8, h - 4);
  sable.lineTo(l * 0.8, h - 4);
  sable.lineTo(0, h * 0.35);
  sable.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(214, 170, 80));
  p.drawPath(sable);
  p.setBrush(QColor(110, 80, 50));
  p.drawRoundedRect(QRectF(-l - 4, -h, 2 * l + 8, 4), 1.5, 1.5);
  p.drawRoundedRect(QRectF(-l - 4, h - 4, 2 * l + 8, 4), 1.5, 1.5);
}

TfPatience::TfPatience() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("fPatience");
  setWindowTitle(TexteVeuillezPatienter());
  setFont(Tahoma8());
  setFixedSize(339, 163);
  QPalette fond = palette();
  fond.setColor(QPalette::Window, QColor(223, 223, 223));
  setPalette(fond);
  setAutoFillBackground(true);

  auto* principal = new QWidget(this);
  principal->setObjectName("panPrincipal");
  // Inset by one pixel on each side of the 339 x 163 window, leaving uncovered the border that
  // paintEvent draws. The 161 pixels of height split into 98 for the picture and 63 for the text.
  principal->setGeometry(1, 1, 337, 161);
  auto* image = new QWidget(principal);
  image->setObjectName("panImage");
  image->setGeometry(0, 0, 337, 161 - 63);
  auto* sablier = new TSablier(image);
  sablier->setGeometry(50, 30, 337 - 100, 161 - 63 - 30);
  FTexte = new QLabel(TexteVeuillezPatienter(), principal);
  FTexte->setObjectName("panPatientez");
  // Plain text, so that markup characters in a message are shown literally.
  FTexte->setTextFormat(Qt::PlainText);
  FTexte->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  FTexte->setWordWrap(true);
  FTexte->setGeometry(0, 161 - 63, 337, 63);
}

void TfPatience::SetTexte(const std::string& aTexte) {
  FTexte->setText(QString::fromStdString(aTexte));
  // repaint() draws before returning, whereas update() would wait for the event loop, which a long
  // run may not reach for a while. A hidden window just keeps the text for its next show.
  if (isVisible()) repaint();
}

QString TfPatience::Texte() const { return FTexte->text(); }

void TfPatience::paintEvent(QPaintEvent* aEvent) {
  QWidget::paintEvent(aEvent);
  // A one-pixel border on the four sides.
  QPainter p(this);
  p.setPen(QColor(128, 128, 128));
  // A one-pixel pen draws the right and bottom edges at x + width and y + height, so the rectangle
  // is one pixel smaller each way to keep them inside the window.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TfAttente::TfAttente() : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("fAttente");
  setWindowTitle(TexteVeuillezPatienter());
  setFont(Tahoma8());
  setWindowModality(Qt::ApplicationModal);
  QPalette blanc = palette();
  blanc.setColor(QPalette::Window, Qt::white);
  setPalette(blanc);
  setAutoFillBackground(true);

  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);
  auto* haut = new QWidget(this);
  auto* margesImage = new QVBoxLayout(haut);
  margesImage->setContentsMargins(50, 20, 50, 0);
  auto* image = new TSablier(haut);
  image->setObjectName("Image");
  image->setMinimumSize(48, 48);
  margesImage->addWidget(image);
  // The hourglass area has the stretch factor and takes any extra height; the lower panel stays at
  // 93 pixels.
  colonne->addWidget(haut, 1);

  auto* bas = new QWidget(this);
  bas->setObjectName("panBas");
  bas->setFixedHeight(93);
  auto* colonneBas = new QVBoxLayout(bas);
  colonneBas->setContentsMargins(50, 0, 50, 8);
  FAction = new QLabel(bas);
  FAction->setObjectName("labAction");
  FAction->setTextFormat(Qt::PlainText);
  FAction->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  colonneBas->addWidget(FAction);
  colonneBas->addStretch(1);
  FAnnuler = new QPushButton(TexteAnnuler(), bas);
  FAnnuler->setObjectName("bitAnnuler");
  FAnnuler->setAutoDefault(false);
  colonneBas->addWidget(FAnnuler, 0, Qt::AlignHCenter);
  colonne->addWidget(bas);
  connect(FAnnuler, &QPushButton::clicked, this, Protege([this] { Annuler(); }));
  resize(320, 190);
}

void TfAttente::Montrer(const std::string& aAction, std::function<void()> aAnnuler) {
  FAction->setText(QString::fromStdString(aAction));
  FSurAnnuler = std::move(aAnnuler);
  // Annuler leaves the button disabled, and the same window can be shown again, so each run has to
  // enable it.
  FAnnuler->setEnabled(true);
  // show() returns at once, unlike exec(): the caller carries on and must call Masquer when the
  // work ends.
  show();
  CentrerEcran(*this);
  raise();
}

void TfAttente::Masquer() {
  hide();
  // Dropping the callback releases what it captured and makes a later Annuler do nothing beyond
  // disabling the button.
  FSurAnnuler = nullptr;
}

void TfAttente::Annuler() {
  // Disabled before the callback runs, so a second click during the cancellation has no effect.
  // The window is not closed here.
  FAnnuler->setEnabled(false);
  if (FSurAnnuler) FSurAnnuler();
}

// Escape is the Cancel key; the window itself stays until the open ends.
void TfAttente::reject() { Proteger([this] { Annuler(); }); }

}  // namespace vantelo::fenetres
