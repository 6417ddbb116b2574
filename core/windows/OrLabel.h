#pragma once
// A label that draws its caption with a font of its own (TOrFont): an orientation of the text line,
// an inclination of each character and a character width beside the usual attributes. Fonts of
// identical attributes share one resource (and one QFont) through a reference-counted list.

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace vantelo::fenetres {

// Something a TOrFont or a wallpaper may be assigned from.
class TPersistant {
 public:
  virtual ~TPersistant() = default;
  virtual std::string ClassName() const = 0;
};

enum class TFontPitch : std::uint8_t { fpDefault, fpVariable, fpFixed };
enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
enum class TInclineMode { IM_COMPATIBLE, IM_ADVANCED };

#pragma pack(push, 1)
// The attributes that identify a font, compared byte for byte (no padding; every 32-bit field
// falls on a multiple of 4).
struct alignas(4) TOrFontData {
  std::uint32_t Handle = 0;  // the font taken over by SetHandle, or 0
  std::int32_t Height = 0;   // pixels; negative: character height without the cell's leading
  TFontPitch Pitch = TFontPitch::fpDefault;
  std::uint8_t Style = 0;    // TFontStyle bits
  std::uint8_t Charset = 1;  // the default character set
  std::array<std::uint8_t, 125> Name{};  // length byte, then at most 124 single-byte characters
  std::int32_t Orient = 0;   // tenths of a degree, counter-clockwise
  std::int32_t Incline = 0;  // tenths of a degree
  std::int32_t Width = 0;    // average character width, 0 for the face's own
};
#pragma pack(pop)
static_assert(sizeof(TOrFontData) == 148);

// The face name as stored: at most 124 characters (Latin-1; others become "?").
void SetNomFontData(TOrFontData& aData, const QString& aNom);
QString NomFontData(const TOrFontData& aData);
// The 16-bit hash of the 148 bytes.
std::uint16_t HashFontData(const TOrFontData& aData);
// The default data: height 8 points at the screen's resolution, face "Arial".
TOrFontData DonneesFontDefaut();

// One shared font.
struct TOrResource {
  TOrResource* Next = nullptr;
  std::int32_t RefCount = 0;
  std::uint16_t HashCode = 0;
  TOrFontData OrFont;
  std::unique_ptr<QFont> Font;  // made on first use, under the manager's lock
};

class TOrFont;

// The process-wide list of shared fonts.
class TResourceManager {
 public:
  static TResourceManager& Instance();
  TOrResource* AllocResource(const TOrFontData& aData);
  void FreeResource(TOrResource* aResource);
  void ChangeResource(TOrFont& aFont, const TOrFontData& aData);
  void AssignResource(TOrFont& aFont, TOrResource* aResource);
  // The shared QFont of a resource, made once.
  const QFont& Font(TOrResource& aResource);
  std::size_t Count();
  void Lock() { FLock.lock(); }
  void Unlock() { FLock.unlock(); }

 private:
  TOrResource* FResList = nullptr;
  std::recursive_mutex FLock;
};

class TOrFont : public TPersistant {
 public:
  TOrFont();
  ~TOrFont() override;
  TOrFont(const TOrFont&) = delete;
  TOrFont& operator=(const TOrFont&) = delete;
  std::string ClassName() const override { return "TOrFont"; }

  // Shares a TOrFont's resource and colour; any other source is refused (Exception).
  void Assign(const TPersistant& aSource);
  // The shared QFont, made on first use.
  const QFont& GetHandle();
  // Takes the attributes of an existing font.
  void SetHandle(const QFont& aFont);

  const TOrFontData& Data() const;
  TOrResource* Resource() const { return FOrResource; }
  QColor Color() const { return FColor; }
  void SetColor(const QColor& aCouleur);
  int Height() const { return Data().Height; }
  void SetHeight(int aValeur);
  QString Name() const { return NomFontData(Data()); }
  void SetName(const QString& aNom);
  std::uint8_t Style() const { return Data().Style; }
  void SetStyle(std::uint8_t aStyle);
  TFontPitch Pitch() const { return Data().Pitch; }
  void SetPitch(TFontPitch aPitch);
  std::uint8_t Charset() const { return Data().Charset; }
  void SetCharset(std::uint8_t aCharset);
  int Orient() const { return Data().Orient; }
  void SetOrient(int aValeur);
  int Incline() const { return Data().Incline; }
  void SetIncline(int aValeur);
  int Width() const { return Data().Width; }
  void SetWidth(int aValeur);
  int Size() const;
  void SetSize(int aTaille);
  int PixelsPerInch() const { return FPixelsPerInch; }

  std::function<void()> OnChange;

 private:
  friend class TResourceManager;
  void Modifier(const std::function<void(TOrFontData&)>& aChangement);
  void Changed() {
    if (OnChange) OnChange();
  }

  QColor FColor;
  int FPixelsPerInch;
  TOrResource* FOrResource = nullptr;
  mutable std::recursive_mutex FLock;
};

// The offsets and size of a caption of aCx by aCy pixels drawn at aOrient with aIncline.
struct Decalage {
  int decalX = 0;
  int decalY = 0;
  int largeur = 0;  // the auto-size width and height
  int hauteur = 0;
};
Decalage CalculerDecalage(int aCx, int aCy, int aOrient, int aIncline);

class TOrLabel : public QWidget {
 public:
  explicit TOrLabel(QWidget* aParent = nullptr);
  TOrFont& OrFont() { return FOrFont; }
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& aCaption);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool aValeur);
  TInclineMode InclineMode() const { return FInclineMode; }
  void SetInclineMode(TInclineMode aMode);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool aValeur);
  QColor Color() const { return FColor; }
  void SetColor(const QColor& aCouleur);
  int DecalX() const { return FDecalX; }
  int DecalY() const { return FDecalY; }
  // Plain horizontal black Arial 8 text, centred in a white panel.
  void MiseABlanc(QWidget& aPanel);

  std::function<void(TOrLabel&)> OnMouseEnter;
  std::function<void(TOrLabel&)> OnMouseLeave;

 protected:
  void paintEvent(QPaintEvent* aEvent) override;
  void enterEvent(QEnterEvent* aEvent) override;
  void leaveEvent(QEvent* aEvent) override;

 private:
  void Recalculer();

  TOrFont FOrFont;
  QString FCaption;
  QColor FColor;
  bool FTransparent = false;
  bool FAutoSize = false;
  TInclineMode FInclineMode = TInclineMode::IM_COMPATIBLE;
  int FDecalX = 0;
  int FDecalY = 0;
};

}  // namespace vantelo::fenetres
