#pragma once
// The UI-neutral model of a drop-down list: items with a text and the object they stand for, and
// the chosen item. The engine fills it; a window module renders it.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantelo {

class TzrComponent;

class ComboBoxModel {
 public:
  struct Item {
    std::string Text;
    // The object the item stands for; not owned.
    TzrComponent* Data = nullptr;
    // The check mark, for lists drawn with check boxes.
    bool Checked = false;
  };

  std::size_t Count() const { return FItems.size(); }
  // Throws std::out_of_range outside 0..Count-1.
  const Item& GetItem(std::size_t aIndex) const { return FItems.at(aIndex); }
  const std::vector<Item>& Items() const { return FItems; }

  // Appends an item and returns its index.
  std::size_t AddItem(std::string aText, TzrComponent* aData = nullptr);
  // Sets an item's check mark; throws std::out_of_range outside 0..Count-1.
  void SetChecked(std::size_t aIndex, bool aChecked);
  bool IsChecked(std::size_t aIndex) const { return FItems.at(aIndex).Checked; }
  // Removes every item; nothing stays chosen.
  void Clear();
  // The index of the first item standing for aData, or -1.
  int IndexOfData(const TzrComponent* aData) const;
  // The index of the first item whose text is aText exactly, or -1.
  int IndexOf(std::string_view aText) const;

  // The chosen item, or -1.
  int ItemIndex() const { return FItemIndex; }
  // Chooses an item; an index outside the items chooses none.
  void SetItemIndex(int aIndex);

  // Asks the control that shows the list to collapse (its width becomes 0 when its window aligns
  // it, so that the layout gives the room to its neighbours): IsReduit is set and OnReduire, when
  // set, lets the window module do it.
  void Reduire();
  bool IsReduit() const { return FIsReduit; }
  std::function<void()> OnReduire;

  // Changes between BeginUpdate and the matching EndUpdate reach OnChange once, at the end.
  void BeginUpdate() { ++FNiveauMiseAJour; }
  void EndUpdate();
  std::function<void()> OnChange;

 private:
  void Changer();

  std::vector<Item> FItems;
  int FItemIndex = -1;
  int FNiveauMiseAJour = 0;
  bool FChangeEnAttente = false;
  bool FIsReduit = false;
};

}  // namespace vantelo
