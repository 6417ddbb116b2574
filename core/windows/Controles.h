#pragma once
// Small custom controls: a label that trims its text with an ellipsis (TzrLabel), a panel that
// keeps its own colour (TzrPanel), a list box that reports scrolling and wheel turns
// (TzrScrollListBox), and the scroll boxes with a canvas and a wallpaper on which the model
// designer lays out its table boxes and draws its joins.

#include <QListWidget>
#include <QPixmap>
#include <QScrollArea>
#include <QWidget>
#include <functional>

#include "core/windows/OrLabel.h"

namespace vantelo::fenetres {

enum class TEllipsisPosition { epNone, epPathEllipsis, epEndEllipsis, epWordEllipsis };

// The text a word-wrapped label with an end or word ellipsis draws in aLargeur x aHauteur pixels:
// while it takes more lines than fit (and more than one line), it loses its last word (or last
// character when it has no blank) and ends with "..."; empty when nothing fits.
QString TronquerTexteLabel(const QString& aTexte, const QFont& aPolice, int aLargeur, int aHauteur);

class TzrLabel : public QWidget {
 public:
  explicit TzrLabel(QWidget* aParent = nullptr);
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& aCaption);
  TEllipsisPosition EllipsisPosition = TEllipsisPosition::epNone;
  bool WordWrap = false;
  bool AutoSize = false;
  Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;
  QColor Color;  // invalid: transparent
  QColor FontColor{Qt::black};
  // The text as drawn now (trimmed as the label's settings ask).
  QString TexteAffiche() const;
  // Sizes the label to its text when AutoSize is on.
  void Ajuster();

 protected:
  void paintEvent(QPaintEvent* aEvent) override;

 private:
  QString FCaption;
};

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TzrPanel : public QWidget {
 public:
  explicit TzrPanel(QWidget* aParent = nullptr);
  QColor Color{240, 240, 240};
  TBevelCut BevelOuter = TBevelCut::bvRaised;
  TBevelCut BevelInner = TBevelCut::bvNone;
  int BevelWidth = 1;
  int BorderWidth = 0;
  QString Caption;
  bool ShowCaption = true;
  Qt::Alignment Alignment = Qt::AlignCenter;

 protected:
  void paintEvent(QPaintEvent* aEvent) override;
};

class TzrScrollListBox : public QListWidget {
 public:
  explicit TzrScrollListBox(QWidget* aParent = nullptr);
  // After the list has moved: one call per scroll of its bar, one per wheel turn.
  std::function<void(TzrScrollListBox&)> OnVerticalScroll;
  std::function<void(TzrScrollListBox&)> OnMouseWheel;

 protected:
  void wheelEvent(QWheelEvent* aEvent) override;

 private:
  bool FMolette = false;
};

enum class TPanelWallpaperStyle { wpNone, wpCenter, wpStretch, wpTile };

class TPanelWallpaper : public TPersistant {
 public:
  std::string ClassName() const override { return "TPanelWallpaper"; }
  const QPixmap& Bitmap() const { return FBitmap; }
  void SetBitmap(const QPixmap& aBitmap);
  TPanelWallpaperStyle Style() const { return FStyle; }
  void SetStyle(TPanelWallpaperStyle aStyle);
  // From a TPanelWallpaper: its bitmap and style, one notification; anything else is refused.
  void Assign(const TPersistant& aSource);
  // Paints aRect: the bitmap by the style, the rest filled with aCouleur.
  void Paint(QPainter& aCanvas, const QRect& aRect, const QColor& aCouleur) const;
  std::function<void()> OnChange;

 private:
  QPixmap FBitmap;
  TPanelWallpaperStyle FStyle = TPanelWallpaperStyle::wpTile;
};

// The scroll box of the model designer: children (the table boxes) on a scrolled surface, the
// wallpaper painted under them scrolling with the content, then OnPaint, where the host draws (the
// joins) on the surface's canvas.
class TAdvancedScroller : public QScrollArea {
 public:
  explicit TAdvancedScroller(QWidget* aParent = nullptr);
  // The surface the children go on (their parent).
  QWidget* Surface() const { return widget(); }
  TPanelWallpaper& Wallpaper() { return FWallpaper; }
  void SetWallpaper(const TPanelWallpaper& aWallpaper) { FWallpaper.Assign(aWallpaper); }
  QColor Color{Qt::white};
  // Sets the scrolled extent when it differs.
  void SetScrollRanges(int aHorizontal, int aVertical);
  // The scrolled content's area in the box's client coordinates.
  QRect GetScrolledRect() const;
  int PositionH() const;
  int PositionV() const;
  void SetPositions(int aH, int aV);
  std::function<void(TAdvancedScroller&, QPainter&)> OnPaint;
  void Repeindre();

 private:
  friend class TSurfaceScroller;
  void PaintScroller(QPainter& aCanvas);
  TPanelWallpaper FWallpaper;
};

}  // namespace vantelo::fenetres
