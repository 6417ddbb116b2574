/*
 * Implements the ownership tree of named components, the lists that refer to them, and the
 * languages built on both. A component registers with its owner when constructed but enters a list
 * only through that list's own methods; its destructor frees its children, then unlinks it from
 * owner and list. Look-ups by name in large lists use an index built on demand, which expires when
 * the list changes or when SetNom renames any component, as told by a generation counter shared by
 * all lists. Translations and languages are saved and reloaded as comma text.
 */
#include "core/Component.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "core/Messages.h"

namespace vantelo {

namespace {

// Bumped by every rename, so that name indexes built before it are rebuilt on next use.
constinit std::atomic<std::uint64_t> gGenerationNoms{1};

// Lists smaller than this are scanned: building an index would cost more than it saves.
constexpr std::size_t kSeuilIndex = 32;

bool NomsEgaux(std::string_view a, std::string_view b, bool aIsCaseSensitive) {
  return aIsCaseSensitive ? a == b : SameTextAscii(a, b);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TzrComponent

TzrComponent::TzrComponent(TzrComponent* aOwner) : FOwner(aOwner) {
  // Children are kept in creation order, which lets the destructor free them from the last created
  // to the first.
  if (FOwner) FOwner->FComponents.push_back(this);
}

// Only the reference to the list is stored; the object is not among the list's items until the
// creating code adds it.
TzrComponent::TzrComponent(TzrComponent* aOwner, TzrList* aList) : TzrComponent(aOwner) { FList = aList; }

TzrComponent::TzrComponent(TzrComponent* aOwner, TzrList* aList, std::string aNom) : TzrComponent(aOwner, aList) {
  FNom = std::move(aNom);
}

TzrComponent::TzrComponent(TzrComponent* aOwner, TzrList* aList, std::string aNom,
                           std::string_view aTraductionListCommaText)
    : TzrComponent(aOwner, aList, std::move(aNom)) {
  // Runs the base behaviour only: a descendant's override cannot be reached from here, and a
  // freshly built object has nothing to mark modified.
  TzrComponent::SetzrTraductionListCommaText(aTraductionListCommaText);
}

TzrComponent::~TzrComponent() {
  // Cleared before anything is torn down, so that a holder of the token already reads false while
  // the children are being freed.
  if (FAliveToken) FAliveToken->store(false, std::memory_order_release);
  while (!FComponents.empty()) {
    // The child's destructor removes it from FComponents.
    delete FComponents.back();
  }
  // Comes after the loop because the children still reach this object through their FOwner while
  // they are destroyed.
  Unlink();
}

std::shared_ptr<const std::atomic<bool>> TzrComponent::AliveToken() const {
  if (!FAliveToken) FAliveToken = std::make_shared<std::atomic<bool>>(true);
  return FAliveToken;
}

// Both searches run backwards and remove one occurrence. std::next(it).base() turns the reverse
// iterator into the forward iterator of the same element: for a match on the last item it gives
// end() - 1.
void TzrComponent::Unlink() {
  if (FOwner) {
    auto& freres = FOwner->FComponents;
    auto it = std::find(freres.rbegin(), freres.rend(), this);
    if (it != freres.rend()) freres.erase(std::next(it).base());
    FOwner = nullptr;
  }
  if (FList) {
    // Items leave their list from its end when lists are freed: look there first.
    auto& items = FList->FItems;
    auto it = std::find(items.rbegin(), items.rend(), this);
    if (it != items.rend()) {
      items.erase(std::next(it).base());
      // The removal goes straight to FItems, so the list must be told here that its indexed
      // positions are stale.
      FList->Invalider();
    }
    FList = nullptr;
  }
}

std::string TzrComponent::GetNom() const { return FNom; }

void TzrComponent::SetNom(const std::string& aNom) {
  // Only a real rename makes the named lists rebuild their indexes.
  if (FNom == aNom) return;
  FNom = aNom;
  gGenerationNoms.fetch_add(1, std::memory_order_relaxed);
}

std::string TzrComponent::GetzrTraductionListCommaText() const { return FzrTraductionList.CommaText(); }

void TzrComponent::SetzrTraductionListCommaText(std::string_view aTexte) {
  if (aTexte != FzrTraductionList.CommaText()) FzrTraductionList.SetCommaText(aTexte);
  int indexNone = FzrTraductionList.IndexOfName(kIdNoneLegacy);
  if (indexNone < 0) return;
  // A legacy line alone passes its value on: "None=Plan" becomes "Aucune=Plan", and the "None"
  // line is deleted below.
  if (FzrTraductionList.Values(kIdAucune).empty()) {
    FzrTraductionList.SetValue(kIdAucune, FzrTraductionList.Values(kIdNoneLegacy));
  } else {
    // The value written under the interface language's own word for "none" wins.
    FzrTraductionList.SetValue(kIdAucune, FzrTraductionList.Values(Msg(strrs_Aucune)));
  }
  // Looked up again because the list was modified since the first search, so the earlier position
  // is not relied on.
  indexNone = FzrTraductionList.IndexOfName(kIdNoneLegacy);
  if (indexNone >= 0) FzrTraductionList.Delete(static_cast<std::size_t>(indexNone));
}

TzrComponent* TzrComponent::Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const {
  // The clone refers to the same list as the receiver but is not yet one of its items.
  return new TzrComponent(aNouvelOwner, FList, aNom, GetzrTraductionListCommaText());
}

void TzrComponent::Liberer() { delete this; }

void TzrComponent::Supprimer() { Liberer(); }

std::string TzrComponent::GetLibelle(const TzrLangue* aLangue) const {
  // Translations are keyed by language Id. An empty one counts as missing and falls back to
  // GetNom, as does a null aLangue.
  if (aLangue) {
    std::string traduction = FzrTraductionList.Values(aLangue->Id());
    if (!traduction.empty()) return traduction;
  }
  return GetNom();
}

std::string TzrComponent::GetNomEtTraduction() const {
  StringList liste;
  liste.Add(std::string(kIdAucune) + "=" + GetNom());
  for (std::size_t i = 0; i < FzrTraductionList.Count(); ++i) {
    // An "Aucune" line among the translations is skipped, since the current name was already
    // written under that key. Name "Plan" with translation "EN=Layout" gives the lines
    // "Aucune=Plan" and "EN=Layout".
    if (FzrTraductionList.Names(i) != kIdAucune) liste.Add(FzrTraductionList[i]);
  }
  return liste.CommaText();
}

void TzrComponent::SetNomEtTraduction(std::string_view aTexte) {
  StringList temp;
  temp.SetCommaText(aTexte);
  const std::string base = temp.Values(kIdAucune);
  // SetNom is virtual, so whatever a descendant does on a rename happens here, before the old
  // translations are cleared.
  SetNom(base);
  FzrTraductionList.Clear();
  for (std::size_t i = 0; i < temp.Count(); ++i) {
    const std::string nom = temp.Names(i);
    if (nom == kIdAucune) continue;
    const std::string valeur = temp.ValueFromIndex(i);
    // A translation equal to the base name is never kept.
    FzrTraductionList.SetValue(nom, valeur != base ? std::string_view(valeur) : std::string_view());
  }
}

// ---------------------------------------------------------------------------------------------
// TzrList

TzrList::~TzrList() {
  for (TzrComponent* item : FItems) {
    // Clears the back-reference so that an item outliving the list does not reach into it from
    // Unlink. Items that refer to another list are left alone.
    if (item->FList == this) item->FList = nullptr;
  }
}

TzrComponent* TzrList::GetItem(std::size_t index) const {
  if (index >= FItems.size()) {
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  }
  return FItems[index];
}

void TzrList::Add(TzrComponent* aItem) {
  FItems.push_back(aItem);
  ++FGenerationItems;
  // A current index is extended rather than dropped: the new item has the highest position, so
  // each bucket stays in ascending order. This path skips Invalider, hence the separate increment
  // of FGenerationItems above.
  if (FIndexValide && FIndexGeneration == gGenerationNoms.load(std::memory_order_relaxed) && aItem &&
      !aItem->IsNomCalcule()) {
    FIndex[LowerAscii(aItem->GetNom())].push_back(FItems.size() - 1);
  } else {
    Invalider();
  }
}

void TzrList::Insert(std::size_t index, TzrComponent* aItem) {
  if (index > FItems.size()) throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(index), aItem);
  Invalider();
}

int TzrList::Remove(TzrComponent* aItem) {
  int index = IndexOf(aItem);
  if (index >= 0) Delete(static_cast<std::size_t>(index));
  return index;
}

void TzrList::Delete(std::size_t index) {
  if (index >= FItems.size()) throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  // Only the list's pointer goes; the object stays alive and its List() is unchanged.
  FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(index));
  Invalider();
}

void TzrList::Clear() {
  FItems.clear();
  Invalider();
}

int TzrList::IndexOf(const TzrComponent* aItem) const {
  auto it = std::find(FItems.begin(), FItems.end(), aItem);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TzrList::Move(std::size_t from, std::size_t to) {
  TzrComponent* item = GetItem(from);
  // Checked before anything changes: a refused move keeps every item in place.
  if (to >= FItems.size()) throw std::out_of_range("List index out of bounds (" + std::to_string(to) + ")");
  FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(from));
  // The target counts in the list as it stands after the erase: moving 0 to 2 in A B C D leaves B
  // C D, then gives B C A D.
  FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(to), item);
  Invalider();
}

void TzrList::Exchange(std::size_t a, std::size_t b) {
  // Called for the range check alone, so that a bad index throws before anything is swapped.
  GetItem(a);
  GetItem(b);
  std::swap(FItems[a], FItems[b]);
  Invalider();
}

std::string TzrList::NomParDefaut(const std::type_info*) const { return Msg(strrs_Composant); }

// Makes the index current if it can. A rebuild is needed after a change to this list or when the
// shared rename counter has moved past the value noted at the last build.
bool TzrList::IndexPret() const {
  if (FItems.size() < kSeuilIndex) return false;
  const std::uint64_t generation = gGenerationNoms.load(std::memory_order_relaxed);
  if (FIndexValide && FIndexGeneration == generation) return true;
  FIndex.clear();
  for (std::size_t i = 0; i < FItems.size(); ++i) {
    // One computed name rules out the index for the whole list, because such a name can change
    // without SetNom ever moving the rename counter.
    if (FItems[i]->IsNomCalcule()) {
      FIndex.clear();
      FIndexValide = false;
      return false;
    }
    // Positions are added in ascending order, so the first match in a bucket is also the first in
    // the list, as a plain scan would find.
    FIndex[LowerAscii(FItems[i]->GetNom())].push_back(i);
  }
  FIndexValide = true;
  FIndexGeneration = generation;
  return true;
}

int TzrList::IndexOfNom(std::string_view aNom, bool aIsCaseSensitive) const {
  if (IndexPret()) {
    auto it = FIndex.find(LowerAscii(aNom));
    if (it == FIndex.end()) return -1;
    for (std::size_t i : it->second) {
      // Buckets ignore ASCII case, so the exact rule is applied again here. With "Plan" then
      // "PLAN" in the list, a case-sensitive search for "PLAN" passes over the first and returns
      // the second.
      if (NomsEgaux(FItems[i]->GetNom(), aNom, aIsCaseSensitive)) return static_cast<int>(i);
    }
    return -1;
  }
  for (std::size_t i = 0; i < FItems.size(); ++i) {
    if (NomsEgaux(FItems[i]->GetNom(), aNom, aIsCaseSensitive)) return static_cast<int>(i);
  }
  return -1;
}

// Follows the same two paths as IndexOfNom, except that a match on aObjetExclu is passed over and
// the search goes on to the next item of that name.
TzrComponent* TzrList::GetByNom(std::string_view aNom, const TzrComponent* aObjetExclu, bool aIsCaseSensitive) const {
  if (IndexPret()) {
    auto it = FIndex.find(LowerAscii(aNom));
    if (it == FIndex.end()) return nullptr;
    for (std::size_t i : it->second) {
      TzrComponent* item = FItems[i];
      if (item != aObjetExclu && NomsEgaux(item->GetNom(), aNom, aIsCaseSensitive)) return item;
    }
    return nullptr;
  }
  for (TzrComponent* item : FItems) {
    if (item != aObjetExclu && NomsEgaux(item->GetNom(), aNom, aIsCaseSensitive)) return item;
  }
  return nullptr;
}

// Tries candidates until one is free, so gaps are filled: with "Plan" and "Plan3" taken, base
// "Plan" gives "Plan2". As case counts, an existing "plan" does not block "Plan".
std::string TzrList::NouveauNom(const std::type_info* aClass, std::string_view aNomDefaut, bool aIsForcer1) const {
  const std::string base = aNomDefaut.empty() ? NomParDefaut(aClass) : std::string(aNomDefaut);
  for (std::size_t i = 1;; ++i) {
    std::string candidat = base;
    if (aIsForcer1 || i > 1) candidat += std::to_string(i);
    if (!GetByNom(candidat, nullptr, true)) return candidat;
  }
}

void TzrList::Tagguer(std::intptr_t aTag) {
  for (TzrComponent* item : FItems) item->Tag = aTag;
}

void TzrList::Vider(bool aIsSupprimerObjet) {
  // The last item is read afresh on each pass, because freeing one may also remove others from the
  // list, such as components it owns.
  while (!FItems.empty()) {
    TzrComponent* item = FItems.back();
    const std::size_t avant = FItems.size();
    if (aIsSupprimerObjet) {
      item->Supprimer();
    } else {
      item->Liberer();
    }
    // An item that belongs to another list did not unlink itself from this one: drop the
    // reference to the freed object (only compared, never used).
    if (FItems.size() == avant && FItems.back() == item) FItems.pop_back();
    Invalider();
  }
  Clear();
}

void TzrList::Liberer() {
  Vider(false);
  delete this;
}

void TzrList::Supprimer() {
  Vider(true);
  delete this;
}

// ---------------------------------------------------------------------------------------------
// TzrLangue

TzrLangue::TzrLangue(TzrComponent* aOwner) : TzrComponent(aOwner) {}

TzrLangue::TzrLangue(TzrComponent* aOwner, TzrList* aList, std::string aId, std::string aNom)
    : TzrComponent(aOwner, aList, std::move(aNom)), FId(std::move(aId)) {}

std::string TzrLangue::Texte() const { return FId + " - " + GetNom(); }

TzrComponent* TzrLangue::Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const {
  auto* clone = new TzrLangue(aNouvelOwner, List(), FId, aNom);
  // The qualified call runs the base version without virtual dispatch. The Id was copied unchanged
  // by the constructor, so the clone has the same Id as the receiver.
  clone->TzrComponent::SetzrTraductionListCommaText(GetzrTraductionListCommaText());
  return clone;
}

std::string TzrLangue::Serialiser() const {
  StringList liste;
  liste.Add("Nom=" + GetNom());
  liste.Add("Id=" + FId);
  return liste.CommaText();
}

void TzrLangue::Deserialiser(std::string_view aTexte) {
  StringList liste;
  liste.SetCommaText(aTexte);
  SetNom(liste.Values("Nom"));
  FId = liste.Values("Id");
}

// ---------------------------------------------------------------------------------------------
// TzrLangueList

TzrLangue* TzrLangueList::GetItem(std::size_t index) const {
  // The cast is made on a reference because that form throws on a wrong type, where the pointer
  // form would return null.
  return &dynamic_cast<TzrLangue&>(*TzrList::GetItem(index));
}

TzrLangue* TzrLangueList::GetById(std::string_view aId, const TzrLangue* aLangueExclue) const {
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrLangue* langue = GetItem(i);
    if (langue != aLangueExclue && langue->Id() == aId) return langue;
  }
  return nullptr;
}

std::string TzrLangueList::Serialiser() const {
  StringList liste;
  // Comma text is nested here: each language's own comma text becomes a single item of the outer
  // one, and Deserialiser undoes the two levels in turn.
  for (std::size_t i = 0; i < Count(); ++i) liste.Add(GetItem(i)->Serialiser());
  return liste.CommaText();
}

void TzrLangueList::Deserialiser(TzrComponent* aOwner, std::string_view aTexte) {
  // The previous languages are freed before the text is read, so an empty text leaves an empty
  // list.
  Vider(false);
  StringList liste;
  liste.SetCommaText(aTexte);
  for (const std::string& item : liste.Lignes()) {
    auto* langue = new TzrLangue(aOwner);
    langue->Deserialiser(item);
    // Added after its name is set, since a rename after Add would expire the name index. These
    // languages have no List and so do not unlink themselves from this one when freed; Vider drops
    // their pointers itself.
    Add(langue);
  }
}

}  // namespace vantelo
