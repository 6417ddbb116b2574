#pragma once
// The base of every object of the engine's model: a named component that belongs to a list,
// carries the translations of its name and is freed by its owner or by Liberer; the named list;
// the languages of a project.
//
// Ownership: a component is created with an owner (or none). The owner frees what it owns when it
// is destroyed, from the last created to the first. Liberer frees a component before its owner;
// it unlinks itself from its list and its owner first, so neither ever holds a freed object.
// Lists do not own their items; their Liberer, Supprimer and Vider free them explicitly.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/Constants.h"
#include "core/StringList.h"

namespace vantelo {

class TzrList;
class TzrLangue;

class TzrComponent {
 public:
  explicit TzrComponent(TzrComponent* aOwner);
  TzrComponent(TzrComponent* aOwner, TzrList* aList);
  TzrComponent(TzrComponent* aOwner, TzrList* aList, std::string aNom);
  TzrComponent(TzrComponent* aOwner, TzrList* aList, std::string aNom, std::string_view aTraductionListCommaText);
  virtual ~TzrComponent();

  TzrComponent(const TzrComponent&) = delete;
  TzrComponent& operator=(const TzrComponent&) = delete;

  // The name. Descendants with a computed name override GetNom and IsNomCalcule.
  virtual std::string GetNom() const;
  // Stores the name; descendants also move stored files or update dependants, then call this.
  virtual void SetNom(const std::string& aNom);
  std::string Nom() const { return GetNom(); }

  // Reloads the translations from comma text when it differs; folds the legacy "None" line into
  // "Aucune". Descendants that track modifications override it (and call this).
  virtual void SetzrTraductionListCommaText(std::string_view aTexte);
  std::string GetzrTraductionListCommaText() const;

  // A new object of the receiver's class, owned by aNouvelOwner, in the receiver's list, named aNom,
  // with the receiver's translations. Descendants override it to copy their own fields. The caller
  // adds the clone to a list.
  virtual TzrComponent* Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const;

  // Unlinks the object from its list and owner and frees it.
  virtual void Liberer();
  // Deletes what the object keeps on disk or in a database (in descendants), then frees it.
  virtual void Supprimer();

  // The name in aLangue when a non-empty translation exists, else the name.
  virtual std::string GetLibelle(const TzrLangue* aLangue) const;

  // "Aucune" = Nom, followed by every translation line: as comma text.
  std::string GetNomEtTraduction() const;
  void SetNomEtTraduction(std::string_view aTexte);

  TzrList* List() const { return FList; }
  // Stores the reference only: the creating code adds the object to the list.
  void SetList(TzrList* aList) { FList = aList; }

  StringList& zrTraductionList() { return FzrTraductionList; }
  const StringList& zrTraductionList() const { return FzrTraductionList; }

  TzrComponent* Owner() const { return FOwner; }
  std::size_t ComponentCount() const { return FComponents.size(); }
  TzrComponent* Components(std::size_t index) const { return FComponents.at(index); }

  // Whether the name is computed from other state rather than stored (lists then never index it).
  virtual bool IsNomCalcule() const { return false; }

  // A free integer the callers use as a mark during multi-pass operations.
  std::intptr_t Tag = 0;

  // A token that reads true until this component is destroyed, for what outlives the component
  // and must know whether it may still use it (the automation objects over it). Made on first
  // request; a component nobody watches carries none.
  std::shared_ptr<const std::atomic<bool>> AliveToken() const;

 protected:
  // Direct access to the stored name for descendants that compute GetNom from it.
  const std::string& NomStocke() const { return FNom; }

 private:
  friend class TzrList;
  void Unlink();

  std::string FNom;
  TzrList* FList = nullptr;
  StringList FzrTraductionList;
  TzrComponent* FOwner = nullptr;
  std::vector<TzrComponent*> FComponents;
  mutable std::shared_ptr<std::atomic<bool>> FAliveToken;
};

// Reports an object that failed to load, and lets the loader go on.
using TGererErreurChargement = std::function<void(TzrComponent* Sender, const std::string& aMessageErreur)>;

// A named list of components. Look-up by name uses an index once the list is large; the index is
// rebuilt after any change to the list or any rename anywhere.
class TzrList {
 public:
  TzrList() = default;
  virtual ~TzrList();
  TzrList(const TzrList&) = delete;
  TzrList& operator=(const TzrList&) = delete;

  std::size_t Count() const { return FItems.size(); }
  // Throws std::out_of_range outside 0..Count-1.
  TzrComponent* GetItem(std::size_t index) const;
  TzrComponent* operator[](std::size_t index) const { return GetItem(index); }
  const std::vector<TzrComponent*>& Items() const { return FItems; }

  void Add(TzrComponent* aItem);
  void Insert(std::size_t index, TzrComponent* aItem);
  // Removes the first occurrence; returns its former index or -1.
  int Remove(TzrComponent* aItem);
  void Delete(std::size_t index);
  void Clear();
  int IndexOf(const TzrComponent* aItem) const;
  // Moves the item at from to index to of the resulting list; std::out_of_range (nothing moved)
  // when either is not an index of the list.
  void Move(std::size_t from, std::size_t to);
  void Exchange(std::size_t a, std::size_t b);

  // The base name proposed for a new item of class aClass ("Composant" in French).
  virtual std::string NomParDefaut(const std::type_info* aClass) const;

  // Index of the first item whose name matches (ASCII letters without regard to case unless
  // aIsCaseSensitive; other characters exactly), or -1.
  virtual int IndexOfNom(std::string_view aNom, bool aIsCaseSensitive = false) const;

  // The first item whose name matches by the same rule and which is not aObjetExclu, or nullptr.
  TzrComponent* GetByNom(std::string_view aNom, const TzrComponent* aObjetExclu = nullptr,
                         bool aIsCaseSensitive = false) const;

  // A name no item has: the base (aNomDefaut, else NomParDefaut), then base2, base3, ...; with
  // aIsForcer1, base1, base2, .... The test is case-sensitive.
  std::string NouveauNom(const std::type_info* aClass = nullptr, std::string_view aNomDefaut = {},
                         bool aIsForcer1 = false) const;

  void Tagguer(std::intptr_t aTag);

  // Changes each time items are added, removed or moved: lets derived lists keep their own
  // indexes and refresh them only after a change.
  std::uint64_t GenerationItems() const { return FGenerationItems; }

  // Frees (Vider(false)) or deletes (Vider(true)) every item from the last to the first, then clears.
  void Vider(bool aIsSupprimerObjet);
  // Frees every item from the last to the first, then the list itself (heap-allocated lists only).
  virtual void Liberer();
  // Deletes every item from the last to the first, then the list itself (heap-allocated lists only).
  virtual void Supprimer();

 private:
  friend class TzrComponent;
  void Invalider() {
    FIndexValide = false;
    ++FGenerationItems;
  }
  // Positions by lower-cased name; false when the list must be scanned instead.
  bool IndexPret() const;

  std::vector<TzrComponent*> FItems;
  mutable std::unordered_map<std::string, std::vector<std::size_t>> FIndex;
  mutable bool FIndexValide = false;
  mutable std::uint64_t FIndexGeneration = 0;
  std::uint64_t FGenerationItems = 0;
};

// One language of a project: an identifier and a display name.
class TzrLangue : public TzrComponent {
 public:
  explicit TzrLangue(TzrComponent* aOwner);
  TzrLangue(TzrComponent* aOwner, TzrList* aList, std::string aId, std::string aNom);

  const std::string& Id() const { return FId; }
  // Id + " - " + Nom.
  std::string Texte() const;

  TzrComponent* Clone(TzrComponent* aNouvelOwner, const std::string& aNom) const override;

  // "Nom=<name>,Id=<id>" as comma text.
  std::string Serialiser() const;
  void Deserialiser(std::string_view aTexte);

 private:
  std::string FId;
};

class TzrLangueList : public TzrList {
 public:
  // Throws std::bad_cast when the item is not a language.
  TzrLangue* GetItem(std::size_t index) const;
  // The first language whose Id equals aId exactly and which is not aLangueExclue.
  TzrLangue* GetById(std::string_view aId, const TzrLangue* aLangueExclue = nullptr) const;
  // The comma text of the items' Serialiser texts, in order.
  std::string Serialiser() const;
  // Vider(false), then one language per item of the comma text, owned by aOwner, with no List.
  void Deserialiser(TzrComponent* aOwner, std::string_view aTexte);
};

// The pseudo language identifier of the untranslated name, and its legacy form.
inline constexpr std::string_view kIdAucune = kNoLanguageId;
inline constexpr std::string_view kIdNoneLegacy = kLegacyNoLanguageId;

}  // namespace vantelo
