/*
 * A label that draws its text at an angle, and the shared font descriptions behind it. A font
 * holds a counted reference to a resource in a process-wide list; changing an attribute copies the
 * description, finds or creates the matching resource, and moves the reference there, so fonts
 * with equal descriptions share one QFont, built on first use. Colour and resolution stay in the
 * font itself. A change of font reaches the label through OnChange, which recomputes the text's
 * offset and, with auto-size, the widget's size before the repaint. The list, the counts and the
 * cached QFont are guarded by the manager's lock.
 */
#include "core/windows/OrLabel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <numbers>

#include "core/Exception.h"
#include "core/windows/Protection.h"

namespace vantelo::fenetres {

namespace {

// The platform's multiply-divide: rounded to the nearest, halves away from zero; -1 for c = 0.
int MulDiv(int a, int b, int c) {
  // MulDiv(8, 96, 72) is 10.67, which gives 11.
  if (c == 0) return -1;
  return static_cast<int>(std::llround(static_cast<double>(static_cast<long long>(a) * b) / c));
}

int PixelsParPouce() {
  // Without an application object there is no screen to ask, so 96 is used.
  if (QGuiApplication::instance())
    if (QScreen* ecran = QGuiApplication::primaryScreen()) return static_cast<int>(std::lround(ecran->logicalDotsPerInchY()));
  return 96;
}

// Halves to even, as the platform rounds.
int Arrondir(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

void SetNomFontData(TOrFontData& aData, const QString& aNom) {
  // Clearing the whole array matters: descriptions are hashed and compared byte by byte, so
  // remains of a longer name would keep two equal fonts from sharing a resource.
  aData.Name.fill(0);
  QList<uint> points = aNom.toUcs4();
  // Cut by code points, so that a surrogate pair is never split.
  if (points.size() > 124) points.resize(124);
  const QString coupe = QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
  const QByteArray latin = coupe.toLatin1();  // characters outside Latin-1 become "?"
  const auto n = static_cast<std::size_t>(std::min<qsizetype>(latin.size(), 124));
  // The first byte holds the length and the characters follow from index 1, without relying on a
  // terminating zero.
  aData.Name[0] = static_cast<std::uint8_t>(n);
  std::memcpy(aData.Name.data() + 1, latin.constData(), n);
}

QString NomFontData(const TOrFontData& aData) {
  return QString::fromLatin1(reinterpret_cast<const char*>(aData.Name.data() + 1), std::min<int>(aData.Name[0], 124));
}

std::uint16_t HashFontData(const TOrFontData& aData) {
  const auto* octets = reinterpret_cast<const std::uint8_t*>(&aData);
  std::uint16_t hash = 0;
  for (std::size_t i = 0; i < sizeof aData; ++i) {
    // Rotates the 16 bits left by 5 before mixing in the next byte, so a byte's position counts as
    // well as its value: 0x8001 becomes 0x0030.
    hash = static_cast<std::uint16_t>((hash << 5) | (hash >> 11));
    hash ^= octets[i];
  }
  return hash;
}

TOrFontData DonneesFontDefaut() {
  TOrFontData d;
  // A negative height stands for a size converted from points: 8 points at 96 dots per inch give
  // -11.
  d.Height = -MulDiv(8, PixelsParPouce(), 72);
  SetNomFontData(d, "Arial");
  return d;
}

// ---------------------------------------------------------------------------------------------

TResourceManager& TResourceManager::Instance() {
  static TResourceManager instance;
  return instance;
}

// The caller receives one reference and must return it through FreeResource. The hash only filters
// quickly; the byte comparison decides, so a collision cannot merge two different fonts.
TOrResource* TResourceManager::AllocResource(const TOrFontData& aData) {
  const std::uint16_t hash = HashFontData(aData);
  std::lock_guard verrou(FLock);
  TOrResource* r = FResList;
  while (r && !(r->HashCode == hash && std::memcmp(&r->OrFont, &aData, sizeof aData) == 0)) r = r->Next;
  if (!r) {
    r = new TOrResource;
    r->HashCode = hash;
    r->OrFont = aData;
    r->Next = FResList;
    FResList = r;
  }
  ++r->RefCount;
  return r;
}

void TResourceManager::FreeResource(TOrResource* aResource) {
  if (!aResource) return;
  TOrResource* libere = nullptr;
  {
    std::lock_guard verrou(FLock);
    // The count is tested and the resource unlinked under the same lock that AllocResource
    // searches with, so a resource about to be deleted cannot be found and taken again. The
    // deletion itself happens outside the lock.
    if (aResource->RefCount-- == 1) {
      for (TOrResource** p = &FResList; *p; p = &(*p)->Next) {
        if (*p == aResource) {
          *p = aResource->Next;
          break;
        }
      }
      libere = aResource;
    }
  }
  delete libere;
}

void TResourceManager::ChangeResource(TOrFont& aFont, const TOrFontData& aData) {
  // The new reference is taken before the old one is released. If the data has not changed, both
  // are the same resource: its count goes up, then down, it is never destroyed, and no change is
  // notified.
  TOrResource* nouvelle = AllocResource(aData);
  TOrResource* ancienne = aFont.FOrResource;
  aFont.FOrResource = nouvelle;
  FreeResource(ancienne);
  if (nouvelle != ancienne) aFont.Changed();
}

void TResourceManager::AssignResource(TOrFont& aFont, TOrResource* aResource) {
  // A null or identical resource leaves the font as it is, without notification.
  if (!aResource || aFont.FOrResource == aResource) return;
  {
    std::lock_guard verrou(FLock);
    ++aResource->RefCount;
  }
  TOrResource* ancienne = aFont.FOrResource;
  aFont.FOrResource = aResource;
  aFont.Changed();
  FreeResource(ancienne);
}

const QFont& TResourceManager::Font(TOrResource& aResource) {
  std::lock_guard verrou(FLock);
  // Built once per resource and kept. This works because a description in use is not edited: a
  // font that changes moves to another resource. The returned reference is valid while the
  // caller's font still holds this one.
  if (!aResource.Font) {
    const TOrFontData& d = aResource.OrFont;
    auto police = std::make_unique<QFont>(NomFontData(d));
    // Qt requires a pixel size above zero, so a height of 0 becomes 1; the sign is dropped.
    police->setPixelSize(std::max(1, std::abs(d.Height)));
    police->setWeight((d.Style & fsBold) ? QFont::Bold : QFont::Normal);
    police->setItalic(d.Style & fsItalic);
    police->setUnderline(d.Style & fsUnderline);
    police->setStrikeOut(d.Style & fsStrikeOut);
    if (d.Width > 0) {
      const int moyenne = QFontMetrics(*police).averageCharWidth();
      // Qt has no character width setting, so the wanted average width becomes a stretch
      // percentage, within Qt's range of 1 to 4000. A width of 8 for a font averaging 6 gives 133.
      // A width of 0 or less keeps the natural proportions.
      if (moyenne > 0) police->setStretch(std::clamp(Arrondir(100.0 * d.Width / moyenne), 1, 4000));
    }
    aResource.Font = std::move(police);
  }
  return *aResource.Font;
}

std::size_t TResourceManager::Count() {
  std::lock_guard verrou(FLock);
  std::size_t n = 0;
  for (TOrResource* r = FResList; r; r = r->Next) ++n;
  return n;
}

// ---------------------------------------------------------------------------------------------

TOrFont::TOrFont()
    : FColor(QGuiApplication::instance() ? QApplication::palette().color(QPalette::WindowText) : QColor(Qt::black)),
      FPixelsPerInch(PixelsParPouce()) {
  FOrResource = TResourceManager::Instance().AllocResource(DonneesFontDefaut());
  SetName("Arial");
}

TOrFont::~TOrFont() { TResourceManager::Instance().FreeResource(FOrResource); }

const TOrFontData& TOrFont::Data() const { return FOrResource->OrFont; }

void TOrFont::Assign(const TPersistant& aSource) {
  const auto* source = dynamic_cast<const TOrFont*>(&aSource);
  if (!source) throw Exception("Cannot assign a " + aSource.ClassName() + " to a " + ClassName());
  if (source == this) return;
  std::lock_guard verrou(FLock);
  TResourceManager::Instance().AssignResource(*this, source->FOrResource);
  SetColor(source->FColor);
  // At a different resolution the copied pixel height would give another point size, so the size
  // is applied again: 12 points is -16 at 96 dots per inch but -20 at 120.
  if (source->FPixelsPerInch != FPixelsPerInch) SetSize(source->Size());
}

const QFont& TOrFont::GetHandle() { return TResourceManager::Instance().Font(*FOrResource); }

void TOrFont::SetHandle(const QFont& aFont) {
  static std::atomic<std::uint32_t> prochain{1};
  TOrFontData d = DonneesFontDefaut();
  // A fresh number makes this description differ from the others, so the font gets a resource of
  // its own. The QFont passed in is not kept: GetHandle rebuilds one from the attributes copied
  // below.
  d.Handle = prochain.fetch_add(1);
  // pixelSize() is -1 for a font sized in points; its point size is then converted at this font's
  // resolution, 10 points at 96 giving -13.
  d.Height = aFont.pixelSize() > 0 ? -aFont.pixelSize() : -MulDiv(aFont.pointSize(), FPixelsPerInch, 72);
  d.Style = static_cast<std::uint8_t>((aFont.weight() >= QFont::Bold ? fsBold : 0) | (aFont.italic() ? fsItalic : 0) |
                                      (aFont.underline() ? fsUnderline : 0) | (aFont.strikeOut() ? fsStrikeOut : 0));
  SetNomFontData(d, aFont.family());
  d.Pitch = aFont.fixedPitch() ? TFontPitch::fpFixed : TFontPitch::fpVariable;
  std::lock_guard verrou(FLock);
  TResourceManager::Instance().ChangeResource(*this, d);
}

void TOrFont::Modifier(const std::function<void(TOrFontData&)>& aChangement) {
  std::lock_guard verrou(FLock);
  // Works on a copy because the current description may be shared with other fonts. Clearing
  // Handle lets the edited font share a resource again with any font of equal attributes.
  TOrFontData copie = Data();
  copie.Handle = 0;
  aChangement(copie);
  TResourceManager::Instance().ChangeResource(*this, copie);
}

void TOrFont::SetColor(const QColor& aCouleur) {
  // The colour is not part of the shared description, so it is compared and notified here.
  if (aCouleur == FColor) return;
  FColor = aCouleur;
  Changed();
}

void TOrFont::SetHeight(int aValeur) {
  Modifier([&](TOrFontData& d) { d.Height = aValeur; });
}
void TOrFont::SetName(const QString& aNom) {
  if (aNom.isEmpty()) return;
  Modifier([&](TOrFontData& d) { SetNomFontData(d, aNom); });
}
void TOrFont::SetStyle(std::uint8_t aStyle) {
  Modifier([&](TOrFontData& d) { d.Style = aStyle; });
}
void TOrFont::SetPitch(TFontPitch aPitch) {
  Modifier([&](TOrFontData& d) { d.Pitch = aPitch; });
}
void TOrFont::SetCharset(std::uint8_t aCharset) {
  Modifier([&](TOrFontData& d) { d.Charset = aCharset; });
}
void TOrFont::SetOrient(int aValeur) {
  Modifier([&](TOrFontData& d) { d.Orient = aValeur; });
}
void TOrFont::SetIncline(int aValeur) {
  Modifier([&](TOrFontData& d) { d.Incline = aValeur; });
}
void TOrFont::SetWidth(int aValeur) {
  Modifier([&](TOrFontData& d) { d.Width = aValeur; });
}
// The inverse of SetSize, up to rounding: at 96 dots per inch 8 points is stored as -11, and 11 *
// 72 / 96 = 8.25 reads back as 8.
int TOrFont::Size() const { return -MulDiv(Height(), 72, FPixelsPerInch); }
void TOrFont::SetSize(int aTaille) { SetHeight(-MulDiv(aTaille, FPixelsPerInch, 72)); }

// ---------------------------------------------------------------------------------------------

Decalage CalculerDecalage(int aCx, int aCy, int aOrient, int aIncline) {
  const bool casV = aOrient == -900 && aIncline == 0;
  const double W = casV ? aCy : aCx;
  const double H = casV ? aCx : aCy;
  const double alpha = W == 0 ? std::numbers::pi / 2 : std::atan(H / W);
  // aOrient is in tenths of a degree, 3600 to a full turn.
  const double theta = aOrient * 2 * std::numbers::pi / 3600;
  const double R = std::sqrt(W * W + H * H);
  Decalage d;
  if (casV) {
    d.decalX = -1;
    d.decalY = static_cast<int>(W) / 2 + 10;
  } else {
    // Half of the rotated diagonal, that is, the vector from the text's starting corner to its
    // middle. A level text of 100 x 20 gives (50, 10); at 900 it gives (10, -50), since the text
    // then runs upwards.
    d.decalX = Arrondir(R * std::cos(theta - alpha)) / 2;
    d.decalY = (-Arrondir(R * std::sin(theta - alpha))) / 2;
  }
  const double beta = theta + alpha;
  const int largeur = std::abs(Arrondir(R * std::cos(beta)));
  const int hauteur = std::abs(Arrondir(R * std::sin(beta)));
  // The two diagonals of the rotated rectangle reach furthest at different angles, so the larger
  // extent is kept: 100 x 20 at 0, 20 x 100 at 900.
  d.largeur = casV ? largeur : std::max(2 * std::abs(d.decalX), largeur);
  d.hauteur = casV ? hauteur : std::max(2 * std::abs(d.decalY), hauteur);
  return d;
}

TOrLabel::TOrLabel(QWidget* aParent) : QWidget(aParent), FColor(palette().color(QPalette::Window)) {
  resize(65, 17);
  // Capturing this is sound because the font is a member and lives no longer than the label.
  FOrFont.OnChange = [this] {
    Recalculer();
    update();
  };
  Recalculer();
}

void TOrLabel::SetCaption(const QString& aCaption) {
  FCaption = aCaption;
  Recalculer();
  update();
}

void TOrLabel::SetTransparent(bool aValeur) {
  if (aValeur == FTransparent) return;
  FTransparent = aValeur;
  update();
}

void TOrLabel::SetInclineMode(TInclineMode aMode) {
  if (aMode == FInclineMode) return;
  FInclineMode = aMode;
  update();
}

void TOrLabel::SetAutoSize(bool aValeur) {
  FAutoSize = aValeur;
  // Turning auto-size off keeps the current size.
  if (FAutoSize) Recalculer();
}

void TOrLabel::SetColor(const QColor& aCouleur) {
  FColor = aCouleur;
  update();
}

void TOrLabel::Recalculer() {
  // The offsets are refreshed even without auto-size, because paintEvent uses them to centre the
  // text in whatever size the label has.
  const QFontMetrics mesure(FOrFont.GetHandle());
  const Decalage d = CalculerDecalage(mesure.horizontalAdvance(FCaption), mesure.height(), FOrFont.Orient(), FOrFont.Incline());
  FDecalX = d.decalX;
  FDecalY = d.decalY;
  if (FAutoSize) resize(d.largeur, d.hauteur);
}

void TOrLabel::MiseABlanc(QWidget& aPanel) {
  QPalette blanc = aPanel.palette();
  blanc.setColor(QPalette::Window, Qt::white);
  aPanel.setPalette(blanc);
  aPanel.setAutoFillBackground(true);
  FOrFont.SetName("Arial");
  FOrFont.SetSize(8);
  FOrFont.SetOrient(0);
  FOrFont.SetIncline(0);
  FOrFont.SetColor(Qt::black);
  FOrFont.SetStyle(0);
  // Comes last because the font changes above can resize an auto-sized label. move() works in the
  // parent's coordinates, so the label is centred only when aPanel is its parent.
  move((aPanel.width() - width()) / 2, (aPanel.height() - height()) / 2);
}

void TOrLabel::paintEvent(QPaintEvent*) {
  Proteger([this] {
    QPainter p(this);
    if (!FTransparent) p.fillRect(rect(), FColor);
    const QFont& police = FOrFont.GetHandle();
    p.setFont(police);
    p.setPen(FOrFont.Color());
    // Puts the origin at the text's starting corner so that its middle falls on the widget's
    // centre. The rotation must follow, as the offsets are measured along the widget's axes.
    p.translate(width() / 2 - FDecalX, height() / 2 - FDecalY);
    // Qt turns clockwise for positive angles while Orient counts anticlockwise, hence the minus
    // sign.
    p.rotate(-FOrFont.Orient() / 10.0);
    const QFontMetrics mesure(police);
    // The line is already turned by Orient, so each character needs only the difference: Incline
    // 300 on Orient 100 turns it 20 degrees more.
    const int inclinaison = FOrFont.Incline() - FOrFont.Orient();
    if (FInclineMode == TInclineMode::IM_ADVANCED && inclinaison != 0) {
      // Each character turned on its own, along the line.
      for (const QString& c : FCaption.split(QString(), Qt::SkipEmptyParts)) {
        p.save();
        p.rotate(-inclinaison / 10.0);
        p.drawText(0, mesure.ascent(), c);
        p.restore();
        // Done after restore(), so the step follows the line's direction and not the character's
        // own tilt.
        p.translate(mesure.horizontalAdvance(c), 0);
      }
    } else {
      p.drawText(0, mesure.ascent(), FCaption);
    }
  });
}

void TOrLabel::enterEvent(QEnterEvent* aEvent) {
  QWidget::enterEvent(aEvent);
  if (OnMouseEnter) Proteger([this] { OnMouseEnter(*this); });
}

void TOrLabel::leaveEvent(QEvent* aEvent) {
  QWidget::leaveEvent(aEvent);
  if (OnMouseLeave) Proteger([this] { OnMouseLeave(*this); });
}

}  // namespace vantelo::fenetres
