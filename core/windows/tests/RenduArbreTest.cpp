// The tree and combo renderers: nodes read in place, the user's actions back on the nodes, the
// markup subset of HTML node texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QTest>

#include "core/windows/RenduArbre.h"
#include "core/windows/TexteHtml.h"
#include "core/windows/tests/Outils.h"

namespace vantelo::fenetres::tests {
namespace {

// A disc on a transparent 16 x 16 ground: the ellipse starts at 1 and is 14 wide, which leaves one
// pixel on each side.
QPixmap Pastille(const QColor& aCouleur) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter peintre(&p);
  peintre.setBrush(aCouleur);
  peintre.drawEllipse(1, 1, 14, 14);
  return p;
}

// Each case flattens the segments into one string, so that order, dropped markup and decoded
// entities are checked at once. A picture whose source is not idx: plus a number adds nothing, a
// lone < stays text, and an unknown entity is kept as written.
TEST(TexteHtml, OnlyTheSubsetIsRead) {
  struct Cas {
    const char* texte;
    const char* lisible;  // the texts and pictures in order, pictures as [n], links as {href}
  } cas[] = {
      {"Montant &gt; 100 &amp; &lt;5&quot;", "Montant > 100 & <5\""},
      {"<a href=\"IsToujoursAppliqued\"><IMG src=\"idx:3\"></a> Non  Pays", "{IsToujoursAppliqued}[3] Non  Pays"},
      {"<b>Gras</b> <i>it</i>", "Gras it"},
      {"<img src=\"file:///etc/passwd\">x<img src=\"http://evil/x.png\">", "x"},
      {"<IMG src=\"idx:abc\">y", "y"},
      {"a < b", "a < b"},
      {"<script>alert(1)</script>z", "alert(1)z"},
      {"&#233;t&#xE9; &bogus;", "été &bogus;"},
      {"", ""},
  };
  for (const Cas& c : cas) {
    QString lu;
    for (const SegmentHtml& s : LireTexteHtml(QString::fromUtf8(c.texte))) {
      // In the second case the picture segment with index 3 and a link gives
      // {IsToujoursAppliqued}[3]; the text after it is appended as it stands.
      if (s.genre == SegmentHtml::Genre::Image) lu += (s.lien.isEmpty() ? "" : "{" + s.lien + "}") + QString("[%1]").arg(s.image);
      else lu += s.texte;
    }
    EXPECT_EQ(lu, QString::fromUtf8(c.lisible)) << c.texte;
  }
  // The flattened form loses styles, so bold is checked apart: the end tag must split the text
  // into two segments.
  const auto gras = LireTexteHtml("<b>G</b>n");
  ASSERT_EQ(gras.size(), 2u);
  EXPECT_TRUE(gras[0].gras);
  EXPECT_FALSE(gras[1].gras);
}

class RenduArbre : public ::testing::Test {
 protected:
  // Runs before each test on a new fixture, so no test sees the checks, expansion or extra nodes
  // left by another.
  void SetUp() override {
    AppliquerStyleArbre(arbre);
    racine = arbre.AddChild(nullptr, "<b>Racine</b>");
    racine->SetCheck(CheckState::Unchecked);
    for (int i = 0; i < 3; ++i) {
      TreeNode* n = arbre.AddChild(racine, "<IMG src=\"idx:" + std::to_string(i) + "\"> Champ " + std::to_string(i));
      n->SetCheck(CheckState::Unchecked);
    }
    lien = arbre.AddChild(nullptr, "<a href=\"IsToujoursAppliqued\"><IMG src=\"idx:1\"></a> Pays = France");
    lien->ImageIndex = 7;  // not in the image list
  }
  HtmlTreeView arbre{"tvFiltre"};
  TreeNode* racine = nullptr;
  TreeNode* lien = nullptr;
};

TEST_F(RenduArbre, ChecksExpansionAndSelectionReachTheNodes) {
  TVueArbre vue(arbre);
  vue.Modele().SetImages({Pastille(Qt::red), Pastille(Qt::green), Pastille(Qt::blue)});
  vue.resize(300, 200);
  vue.show();
  // Row rectangles and simulated clicks need a laid-out window, so the test goes no further until
  // it is exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&vue, kDelaiExposition));
  TModeleArbre& modele = vue.Modele();
  EXPECT_EQ(modele.rowCount(), 2);
  const QModelIndex iRacine = modele.Index(racine);
  EXPECT_EQ(modele.rowCount(iRacine), 3);
  EXPECT_EQ(modele.data(iRacine, Qt::DisplayRole).toString(), "Racine");

  // Expansion, both ways.
  vue.expand(iRacine);
  EXPECT_TRUE(racine->Expanded());
  racine->Collapse();
  // The index is asked for again instead of reusing iRacine, as a plain QModelIndex is not kept up
  // to date when its model changes.
  EXPECT_FALSE(vue.isExpanded(modele.Index(racine)));
  racine->Expand();
  EXPECT_TRUE(vue.isExpanded(modele.Index(racine)));

  // A click on a check box ticks the node.
  TreeNode* champ = racine->Item(1);
  const QModelIndex iChamp = modele.Index(champ);
  const QRect rect = vue.visualRect(iChamp);
  // The check box is painted, not a widget, so its place is asked of the style. The option must
  // carry the row's rectangle and the check indicator feature; the result is then in viewport
  // coordinates, like visualRect, and its centre can be clicked.
  QStyleOptionViewItem option;
  option.initFrom(&vue);
  option.rect = rect;
  option.features |= QStyleOptionViewItem::HasCheckIndicator;
  const QRect coche = vue.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &vue);
  QTest::mouseClick(vue.viewport(), Qt::LeftButton, Qt::NoModifier, coche.center());
  EXPECT_EQ(champ->Check(), CheckState::Checked);
  EXPECT_EQ(modele.data(iChamp, Qt::CheckStateRole).toInt(), Qt::Checked);

  // Selection, both ways.
  vue.setCurrentIndex(modele.Index(racine->Item(2)));
  EXPECT_EQ(arbre.Selected(), racine->Item(2));
  arbre.Select(racine);
  EXPECT_EQ(vue.currentIndex(), modele.Index(racine));
  Capturer(vue, "arbre_html");
}

TEST_F(RenduArbre, OneResetPerOutermostUpdate) {
  TVueArbre vue(arbre);
  // Compared as a difference, since building the view may already have counted resets.
  const int avant = vue.Modele().Reinitialisations();
  {
    // The update stays open until the closing brace destroys maj. It spans 100 additions, 100
    // checks and the expansion, so a reset per change would end far above avant + 1.
    TreeUpdate maj(arbre);
    for (int i = 0; i < 100; ++i) arbre.AddChild(lien, "n" + std::to_string(i))->SetCheck(CheckState::Checked);
    arbre.FullExpand();
  }
  EXPECT_EQ(vue.Modele().Reinitialisations(), avant + 1);
  EXPECT_EQ(vue.Modele().rowCount(vue.Modele().Index(lien)), 100);
  // The expansion was requested while the update was open, so the view must take it over from the
  // nodes after the reset.
  EXPECT_TRUE(vue.isExpanded(vue.Modele().Index(lien)));
  arbre.Clear();
  EXPECT_EQ(vue.Modele().rowCount(), 0);
}

TEST_F(RenduArbre, LinksAreReportedAndUnknownImagesShowNothing) {
  TVueArbre vue(arbre);
  vue.Modele().SetImages({Pastille(Qt::red), Pastille(Qt::green)});
  vue.resize(300, 200);
  vue.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&vue, kDelaiExposition));
  std::vector<std::string> liens;
  vue.Delegue().OnLien = [&](TreeNode& n, const std::string& l) {
    EXPECT_EQ(&n, lien);
    liens.push_back(l);
  };
  const QModelIndex iLien = vue.Modele().Index(lien);
  EXPECT_TRUE(vue.Modele().data(iLien, Qt::DecorationRole).isNull());  // index 7: no picture
  const QRect rect = vue.visualRect(iLien);
  // Only the picture carries the link, so the click lands inside it: 2 pixels from the row's left
  // edge, then 8, half the width of a 16-pixel disc.
  QTest::mouseClick(vue.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.left() + 2 + 8, rect.center().y()));
  ASSERT_EQ(liens.size(), 1u);
  EXPECT_EQ(liens[0], "IsToujoursAppliqued");
  // The text after the picture is no link.
  QTest::mouseClick(vue.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.left() + 60, rect.center().y()));
  EXPECT_EQ(liens.size(), 1u);
}

TEST(RenduCombo, TheChosenItemGoesBothWays) {
  ComboBoxModel liste;
  for (const char* t : {"Ventes", "Achats", "Stocks"}) liste.AddItem(t);
  QComboBox combo;
  TModeleCombo* modele = LierCombo(combo, liste);
  EXPECT_EQ(combo.count(), 3);
  // A QComboBox tends to select its first row by itself; as no item is chosen in the list, it must
  // stay at -1 here.
  EXPECT_EQ(combo.currentIndex(), -1);
  combo.setCurrentIndex(2);
  EXPECT_EQ(liste.ItemIndex(), 2);
  liste.SetItemIndex(1);
  EXPECT_EQ(combo.currentIndex(), 1);
  const int avant = modele->Reinitialisations();
  liste.BeginUpdate();
  liste.AddItem("RH");
  liste.AddItem("Paie");
  liste.EndUpdate();
  EXPECT_EQ(modele->Reinitialisations(), avant + 1);
  EXPECT_EQ(combo.count(), 5);
  // The choice survives the reset: the new items come after Achats, so index 1 still names it.
  EXPECT_EQ(combo.currentIndex(), 1);
  combo.resize(160, 24);
  Capturer(combo, "combo");
}

}  // namespace
}  // namespace vantelo::fenetres::tests
