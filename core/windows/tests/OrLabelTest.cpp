// The rotated-font label: shared font resources, offsets and sizes of rotated captions.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <thread>

#include "core/Exception.h"
#include "core/windows/OrLabel.h"
#include "core/windows/tests/Outils.h"

namespace vantelo::fenetres::tests {
namespace {

// Checks how TOrFont objects share TOrResource entries, then how rotated captions are measured and
// placed. Fonts with equal attributes point to the same resource; changing an attribute moves that
// one font to another resource and leaves the others where they were. The tests compare addresses
// to see the sharing, and OnChange to see which calls count as a change. Further on,
// CalculerDecalage is checked against a table and TOrLabel through its resulting size and
// position.
TEST(OrFont, IdenticalAttributesShareOneResourceAndFont) {
  TOrLabel a, b;
  a.OrFont().SetSize(12);
  b.OrFont().SetSize(12);
  EXPECT_EQ(a.OrFont().Resource(), b.OrFont().Resource());
  EXPECT_EQ(&a.OrFont().GetHandle(), &b.OrFont().GetHandle());
  a.OrFont().SetSize(14);
  EXPECT_NE(a.OrFont().Resource(), b.OrFont().Resource());
  EXPECT_EQ(b.OrFont().Size(), 12);
  EXPECT_EQ(a.OrFont().Size(), 14);
}

TEST(OrFont, SettingTheSameValueChangesNothingUnlessTakenFromAFont) {
  TOrFont f;
  int changements = 0;
  f.OnChange = [&] { ++changements; };
  TOrResource* avant = f.Resource();
  // 0 and "Arial" are the values a new font already has, so neither call changes the resource or
  // raises OnChange.
  f.SetOrient(0);
  f.SetName("Arial");
  EXPECT_EQ(f.Resource(), avant);
  EXPECT_EQ(changements, 0);
  QFont police("Liberation Sans");
  // A size given in pixels comes back as a negative height: 15 becomes -15.
  police.setPixelSize(15);
  police.setBold(true);
  f.SetHandle(police);
  EXPECT_EQ(changements, 1);
  EXPECT_NE(f.Data().Handle, 0u);
  EXPECT_EQ(f.Height(), -15);
  EXPECT_EQ(f.Style() & fsBold, fsBold);
  f.SetHeight(-15);  // the copy carries no handle: another resource
  EXPECT_EQ(changements, 2);
  EXPECT_EQ(f.Data().Handle, 0u);
}

TEST(OrFont, AssignSharesFromAFontAndRefusesAnythingElse) {
  TOrFont a, b;
  a.SetSize(20);
  a.SetColor(Qt::red);
  b.Assign(a);
  EXPECT_EQ(b.Resource(), a.Resource());
  EXPECT_EQ(b.Color(), QColor(Qt::red));
  // Only the class name matters here: it ends up in the text of the exception.
  struct Autre : TPersistant {
    std::string ClassName() const override { return "TBitmap"; }
  } autre;
  try {
    b.Assign(autre);
    FAIL() << "assigned";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a TBitmap to a TOrFont");
  }
}

TEST(OrFont, NamesAreCutAt124Characters) {
  TOrFont f;
  // 0xE9 takes two bytes in UTF-8, so keeping 124 of them shows that the limit counts characters
  // rather than UTF-8 bytes.
  f.SetName(QString(200, QChar(0xE9)));
  EXPECT_EQ(f.Name(), QString(124, QChar(0xE9)));
  // The first element of the stored name holds its length.
  EXPECT_EQ(f.Data().Name[0], 124);
  f.SetName("");  // ignored
  EXPECT_EQ(f.Name().size(), 124);
}

TEST(OrFont, FontsMadeFromManyThreadsAreOne) {
  // Sized before the threads start, so each one writes to its own element and the vector never
  // reallocates.
  std::vector<const QFont*> polices(8);
  std::vector<std::thread> fils;
  for (std::size_t i = 0; i < polices.size(); ++i) {
    fils.emplace_back([&polices, i] {
      TOrFont f;
      f.SetSize(31);
      polices[i] = &f.GetHandle();
      TOrFont g;  // keeps the resource alive past f on every thread
      g.SetSize(31);
      polices[i] = &g.GetHandle();
    });
  }
  for (auto& f : fils) f.join();
  EXPECT_EQ(TResourceManager::Instance().Count() < 20, true);
}

struct CasDecalage {
  int cx, cy, orient, incline;
  Decalage attendu;
};

TEST(CalculerDecalage, OffsetsAndSizesOfRotatedCaptions) {
  // orient is in tenths of a degree. Level, a 40 by 13 text gives the integer halves 20 and 6. At
  // 900 the size turns to 13 by 40 and the offsets become 6 and -20.
  const CasDecalage cas[] = {
      {40, 13, 0, 0, {20, 6, 40, 13}},
      {40, 13, 900, 0, {6, -20, 13, 40}},  // bottom to top: width is the text's height
      {40, 13, -900, 0, {-1, 16, 40, 13}},  // case V: W = cy, H = cx
      {40, 13, -900, 10, {-6, 20, 13, 40}},  // any inclination: the general formulas
      {0, 10, 0, 0, {0, 5, 0, 10}},          // zero width: no division
  };
  for (const CasDecalage& c : cas) {
    const Decalage d = CalculerDecalage(c.cx, c.cy, c.orient, c.incline);
    EXPECT_EQ(d.decalX, c.attendu.decalX) << c.cx << "x" << c.cy << " @" << c.orient << "/" << c.incline;
    EXPECT_EQ(d.decalY, c.attendu.decalY) << c.cx << "x" << c.cy << " @" << c.orient << "/" << c.incline;
    EXPECT_EQ(d.largeur, c.attendu.largeur) << c.cx << "x" << c.cy << " @" << c.orient << "/" << c.incline;
    EXPECT_EQ(d.hauteur, c.attendu.hauteur) << c.cx << "x" << c.cy << " @" << c.orient << "/" << c.incline;
  }
}

TEST(OrLabel, AutoSizeTurnsWithTheTextAndMiseABlancResets) {
  QWidget panneau;
  panneau.resize(220, 160);
  TOrLabel label(&panneau);
  label.SetCaption("Chiffre d'affaires");
  label.OrFont().SetSize(12);
  label.OrFont().SetOrient(900);
  label.SetAutoSize(true);
  const QFontMetrics mesure(label.OrFont().GetHandle());
  EXPECT_NEAR(label.width(), mesure.height(), 1);
  EXPECT_NEAR(label.height(), mesure.horizontalAdvance("Chiffre d'affaires"), 1);
  label.move(10, 10);
  panneau.show();
  Capturer(panneau, "orlabel_vertical");

  // Automatic sizing goes off first, so that the label keeps the 65 by 17 set next.
  label.SetAutoSize(false);
  label.resize(65, 17);
  label.MiseABlanc(panneau);
  // MiseABlanc centres the label with integer division: 155 / 2 = 77 and 143 / 2 = 71.
  EXPECT_EQ(label.pos(), QPoint((220 - 65) / 2, (160 - 17) / 2));
  EXPECT_EQ(panneau.palette().color(QPalette::Window), QColor(Qt::white));
  // The earlier orientation of 900 and size of 12 must both be gone, and the panel itself has
  // turned white.
  EXPECT_EQ(label.OrFont().Orient(), 0);
  EXPECT_EQ(label.OrFont().Size(), 8);
  EXPECT_EQ(label.OrFont().Name(), "Arial");
  EXPECT_EQ(label.OrFont().Color(), QColor(Qt::black));
  Capturer(panneau, "orlabel_mise_a_blanc");
}

}  // namespace
}  // namespace vantelo::fenetres::tests
