/*
 * Checks that a combo-box model pairs each text with a component pointer, reports a batch of
 * additions as one change, and answers -1 for an index it cannot select.
 */
#include "core/ComboBoxModel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Component.h"

namespace vantelo {
namespace {

TEST(ComboBoxModel, ItemsChoiceAndBatchedChanges) {
  TzrComponent a(nullptr);
  TzrComponent b(nullptr);
  ComboBoxModel liste;
  int changements = 0;
  liste.OnChange = [&] { ++changements; };

  liste.BeginUpdate();
  EXPECT_EQ(liste.AddItem("A", &a), 0u);
  EXPECT_EQ(liste.AddItem("B", &b), 1u);
  liste.AddItem("A bis", &a);
  liste.EndUpdate();
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(liste.Count(), 3u);
  // Entries 0 and 2 both carry &a; the first one wins.
  EXPECT_EQ(liste.IndexOfData(&a), 0);
  EXPECT_EQ(liste.IndexOfData(nullptr), -1);
  EXPECT_EQ(liste.IndexOf("B"), 1);
  EXPECT_EQ(liste.IndexOf("b"), -1);
  EXPECT_THROW(liste.GetItem(3), std::out_of_range);

  struct Cas {
    int demande;
    int obtenu;
  };
  // With three items only 0 to 2 can be chosen. The last row selects 0, so that Clear has a choice
  // to drop.
  const Cas cas[] = {{1, 1}, {2, 2}, {3, -1}, {-5, -1}, {0, 0}};
  for (const Cas& c : cas) {
    liste.SetItemIndex(c.demande);
    EXPECT_EQ(liste.ItemIndex(), c.obtenu) << c.demande;
  }
  liste.Clear();
  EXPECT_EQ(liste.ItemIndex(), -1);
  EXPECT_EQ(liste.Count(), 0u);
}

}  // namespace
}  // namespace vantelo
