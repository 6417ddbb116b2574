/*
 * Holds the items and chosen index of a drop-down list and sends their changes through Changer,
 * which calls OnChange at once or, between BeginUpdate and EndUpdate, only records that a call is
 * due. Reduire bypasses this path and calls OnReduire directly, even during an update.
 */
#include "core/ComboBoxModel.h"

#include <algorithm>

namespace vantelo {

std::size_t ComboBoxModel::AddItem(std::string aText, TzrComponent* aData) {
  FItems.push_back(Item{std::move(aText), aData, false});
  Changer();
  return FItems.size() - 1;
}

void ComboBoxModel::SetChecked(std::size_t aIndex, bool aChecked) {
  Item& item = FItems.at(aIndex);
  if (item.Checked == aChecked) return;
  item.Checked = aChecked;
  Changer();
}

void ComboBoxModel::Clear() {
  FItems.clear();
  FItemIndex = -1;
  Changer();
}

int ComboBoxModel::IndexOfData(const TzrComponent* aData) const {
  const auto it = std::find_if(FItems.begin(), FItems.end(), [aData](const Item& i) { return i.Data == aData; });
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

int ComboBoxModel::IndexOf(std::string_view aText) const {
  const auto it = std::find_if(FItems.begin(), FItems.end(), [aText](const Item& i) { return i.Text == aText; });
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void ComboBoxModel::SetItemIndex(int aIndex) {
  // With 3 items, 0 to 2 are kept, while 3 or -5 becomes -1.
  const int index = aIndex >= 0 && static_cast<std::size_t>(aIndex) < FItems.size() ? aIndex : -1;
  if (index == FItemIndex) return;
  FItemIndex = index;
  Changer();
}

void ComboBoxModel::Reduire() {
  FIsReduit = true;
  if (OnReduire) OnReduire();
}

void ComboBoxModel::EndUpdate() {
  if (FNiveauMiseAJour == 0) return;
  // Nested pairs notify only when the outermost one closes. The pending flag is cleared before the
  // call, so a later pair without changes stays silent.
  if (--FNiveauMiseAJour == 0 && FChangeEnAttente) {
    FChangeEnAttente = false;
    if (OnChange) OnChange();
  }
}

void ComboBoxModel::Changer() {
  if (FNiveauMiseAJour > 0) {
    FChangeEnAttente = true;
    return;
  }
  if (OnChange) OnChange();
}

}  // namespace vantelo
