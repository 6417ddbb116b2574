#pragma once
// Records and record lists: a report's result, one record per query row plus the subtotal and
// total records of the cross-tab engine. Every value is held as text; numbers, dates and times
// are parsed from it where a computation needs them and written back into it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Constants.h"

namespace vantelo {

struct FormatSettings;
class TzrChampReport;
class TzrChampReportList;
class TzrEnregistrement;
class TzrEnregistrementList;
class TzrReport;
struct TOperationIndicateur;

// The text of a record's value as read: a view of the value's own characters (followed by a
// NUL, for c_str), valid until the value is next written. It turns into a std::string wherever one
// is asked for, so that callers that keep a copy need not spell it out.
class TTexteValeur : public std::string_view {
 public:
  constexpr TTexteValeur() noexcept = default;
  constexpr TTexteValeur(const char* aTexte, std::size_t aLongueur) noexcept : std::string_view(aTexte, aLongueur) {}
  explicit TTexteValeur(const std::string& aTexte) noexcept : std::string_view(aTexte) {}
  TTexteValeur(std::string&&) = delete;
  operator std::string() const { return std::string(data(), size()); }
  const char* c_str() const noexcept { return data() != nullptr ? data() : ""; }
  std::string str() const { return std::string(data(), size()); }

  friend std::string operator+(TTexteValeur a, std::string_view b) { return a.str().append(b); }
  friend std::string operator+(TTexteValeur a, const char* b) { return a.str().append(b); }
  friend std::string operator+(TTexteValeur a, const std::string& b) { return a.str().append(b); }
  friend std::string operator+(TTexteValeur a, char b) { return a.str() + b; }
  friend std::string operator+(std::string a, TTexteValeur b) { return a.append(b); }
  friend std::string operator+(const char* a, TTexteValeur b) { return std::string(a).append(b); }
  friend std::string operator+(char a, TTexteValeur b) { return std::string(1, a).append(b); }
};

// One value of a record. A record list holds millions of values, nearly all short texts (members,
// amounts, dates) that are never rewritten: a value keeps up to 14 characters in its own 16 bytes,
// a longer text in a block of its own, and only a value rewritten after aggregation or marked
// duplicated carries the block of those rare fields.
class TzrValeur {
 public:
  TzrValeur() noexcept = default;
  // A value holding a text from the start: a short one is copied in a few moves, without the
  // checks of a value rewritten (a grid makes its cells' texts so, by the million).
  explicit TzrValeur(std::string_view aTexte) {
    const std::size_t taille = aTexte.size();
    if (taille > kCourtMaximum) {
      Ecrire(aTexte);
      return;
    }
    // Two moves that overlap cover any length of their range; the bytes after the text stay 0.
    const char* source = aTexte.data();
    if (taille >= 8) {
      std::uint64_t debut, fin;
      std::memcpy(&debut, source, 8);
      std::memcpy(&fin, source + taille - 8, 8);
      std::memcpy(FOctets + taille - 8, &fin, 8);
      std::memcpy(FOctets, &debut, 8);
    } else if (taille >= 4) {
      std::uint32_t debut, fin;
      std::memcpy(&debut, source, 4);
      std::memcpy(&fin, source + taille - 4, 4);
      std::memcpy(FOctets + taille - 4, &fin, 4);
      std::memcpy(FOctets, &debut, 4);
    } else if (taille > 0) {
      FOctets[0] = static_cast<unsigned char>(source[0]);
      FOctets[taille / 2] = static_cast<unsigned char>(source[taille / 2]);
      FOctets[taille - 1] = static_cast<unsigned char>(source[taille - 1]);
    }
    FOctets[kGenre] = static_cast<unsigned char>(taille);
  }
  TzrValeur(const TzrValeur& aAutre);
  TzrValeur& operator=(const TzrValeur& aAutre);
  TzrValeur(TzrValeur&& aAutre) noexcept {
    std::memcpy(FOctets, aAutre.FOctets, sizeof FOctets);
    aAutre.FOctets[kGenre] = 0;
    aAutre.FOctets[0] = 0;
  }
  TzrValeur& operator=(TzrValeur&& aAutre) noexcept {
    if (this != &aAutre) {
      Liberer();
      std::memcpy(FOctets, aAutre.FOctets, sizeof FOctets);
      aAutre.FOctets[kGenre] = 0;
      aAutre.FOctets[0] = 0;
    }
    return *this;
  }
  ~TzrValeur() { Liberer(); }

  TTexteValeur Valeur() const noexcept {
    const unsigned char genre = FOctets[kGenre];
    if (genre <= kCourtMaximum) return {reinterpret_cast<const char*>(FOctets), genre};
    if (genre == kLong) {
      const char* bloc = Pointeur<const char>();
      std::uint32_t longueur;
      std::memcpy(&longueur, bloc, sizeof longueur);
      return {bloc + sizeof longueur, longueur};
    }
    if (genre == kRare) return TTexteValeur(Pointeur<TRare>()->Valeur);
    return {};
  }
  // The value as first assigned: rewrites after aggregation (running operations, percentages,
  // symbols) change only Valeur.
  TTexteValeur ValeurBis() const noexcept {
    if (FOctets[kGenre] == kRare && Pointeur<TRare>()->ValeurBis) return TTexteValeur(*Pointeur<TRare>()->ValeurBis);
    return Valeur();
  }
  // Sets both texts.
  void Affecter(std::string_view aValeur);
  // Rewrites Valeur only.
  void SetValeur(std::string_view aValeur);
  void SetValeurBis(std::string_view aValeur);

  // The value repeats, in a combined multi-report row, a value already counted in another row.
  bool IsDupliqued() const { return FOctets[kGenre] == kRare && Pointeur<TRare>()->IsDupliqued; }
  void SetIsDupliqued(bool aValeur) {
    if (aValeur || FOctets[kGenre] == kRare) Rare().IsDupliqued = aValeur;
  }
  // For a duplicated value, the record holding its first occurrence (not owned).
  TzrEnregistrement* zrEnregistrementOriginal() const {
    return FOctets[kGenre] == kRare ? Pointeur<TRare>()->zrEnregistrementOriginal : nullptr;
  }
  void SetzrEnregistrementOriginal(TzrEnregistrement* aValeur) {
    if (aValeur != nullptr || FOctets[kGenre] == kRare) Rare().zrEnregistrementOriginal = aValeur;
  }

  std::unique_ptr<TzrValeur> CopierValeur() const { return std::make_unique<TzrValeur>(*this); }

  // The value's own 16 bytes. Two values with the same bytes hold the same text (a longer text's
  // block belongs to one value only); two texts alike may still differ in their bytes. Lets a walk
  // over millions of values recognise a value seen a moment ago without reading its text.
  using TOctets = std::array<std::uint64_t, 2>;
  TOctets Octets() const noexcept {
    TOctets octets;
    std::memcpy(octets.data(), FOctets, sizeof FOctets);
    return octets;
  }

 private:
  friend class TzrEnregistrement;
  // What few values carry, with their text.
  struct TRare {
    std::string Valeur;
    // ValeurBis, only while it differs from Valeur.
    std::optional<std::string> ValeurBis;
    bool IsDupliqued = false;
    TzrEnregistrement* zrEnregistrementOriginal = nullptr;
  };
  // Byte 15 tells what the value holds: up to kCourtMaximum, a text of that many characters in
  // bytes 0 to 14 (with its NUL); kLong, bytes 0 to 7 point to a block of the length (4 bytes),
  // the characters and a NUL; kRare, to a TRare; kVide, the mark of a record's slot that holds no
  // value yet (only a record's slots are ever empty: the record never hands one out).
  static constexpr std::size_t kGenre = 15;
  static constexpr unsigned char kCourtMaximum = 14;
  static constexpr unsigned char kLong = 0xFD;
  static constexpr unsigned char kRare = 0xFE;
  static constexpr unsigned char kVide = 0xFF;
  struct TVide {};
  explicit TzrValeur(TVide) noexcept { FOctets[kGenre] = kVide; }
  bool IsVide() const noexcept { return FOctets[kGenre] == kVide; }
  template <class T>
  T* Pointeur() const noexcept {
    T* p;
    std::memcpy(&p, FOctets, sizeof p);
    return p;
  }
  void Liberer() noexcept;
  // Sets the text of a value that is not rare (its former text freed).
  void Ecrire(std::string_view aValeur);
  TRare& Rare();

  alignas(8) unsigned char FOctets[16] = {};
};
static_assert(sizeof(TzrValeur) == 16, "a value takes 16 bytes");

// A text held as a record's value holds it (up to 14 characters in its own 16 bytes), for the texts
// a grid keeps beside its records: one or two per record of a cross-tab.
class TTexteCompact {
 public:
  TTexteCompact() noexcept = default;
  TTexteCompact(std::string_view aTexte) : FTexte(aTexte) {}
  TTexteCompact(const std::string& aTexte) : FTexte(std::string_view(aTexte)) {}
  TTexteCompact(const char* aTexte) { FTexte.Affecter(aTexte); }
  TTexteCompact& operator=(std::string_view aTexte) {
    FTexte.Affecter(aTexte);
    return *this;
  }
  TTexteCompact& operator=(const std::string& aTexte) { return *this = std::string_view(aTexte); }
  TTexteCompact& operator=(const char* aTexte) { return *this = std::string_view(aTexte); }

  TTexteValeur Vue() const noexcept { return FTexte.Valeur(); }
  operator std::string_view() const noexcept { return Vue(); }
  operator std::string() const { return Vue().str(); }
  std::string str() const { return Vue().str(); }
  const char* c_str() const noexcept { return Vue().c_str(); }
  const char* data() const noexcept { return Vue().data(); }
  std::size_t size() const noexcept { return Vue().size(); }
  std::size_t length() const noexcept { return Vue().size(); }
  bool empty() const noexcept { return Vue().empty(); }
  char front() const noexcept { return Vue().front(); }
  void clear() { FTexte.Affecter({}); }

  friend bool operator==(const TTexteCompact& a, const TTexteCompact& b) noexcept { return a.Vue() == b.Vue(); }
  friend bool operator==(const TTexteCompact& a, std::string_view b) noexcept { return a.Vue() == b; }
  friend bool operator==(const TTexteCompact& a, const std::string& b) noexcept { return a.Vue() == b; }
  friend bool operator==(const TTexteCompact& a, const char* b) noexcept { return a.Vue() == b; }
  friend std::string operator+(const TTexteCompact& a, std::string_view b) { return a.str().append(b); }
  friend std::string operator+(const TTexteCompact& a, const char* b) { return a.str().append(b); }
  friend std::string operator+(const TTexteCompact& a, const std::string& b) { return a.str().append(b); }
  friend std::string operator+(std::string a, const TTexteCompact& b) { return a.append(b.Vue()); }
  friend std::string operator+(const char* a, const TTexteCompact& b) { return std::string(a).append(b.Vue()); }
  friend std::ostream& operator<<(std::ostream& aFlux, const TTexteCompact& aTexte) {
    return aFlux << std::string_view(aTexte.Vue());
  }

 private:
  TzrValeur FTexte;
};
static_assert(sizeof(TTexteCompact) == 16, "a compact text takes 16 bytes");

class TzrEnregistrement {
 public:
  // aNbreArray values, new empty ones when aIsCreerValeur, else empty slots the caller fills. The
  // record belongs to aReport's final report when it has one; it is not added to aListe.
  TzrEnregistrement(int aNbreArray, TzrEnregistrementList* aListe, TzrReport* aReport, bool aIsCreerValeur);
  // A record whose values are the entries of a comma text (double quotes quote, a doubled quote
  // stands for one). Throws ExceptionDetail on an unterminated quote or text after a closing
  // quote.
  TzrEnregistrement(std::string_view aTexte, TzrEnregistrementList* aListe, TzrReport* aReport);
  // The same as the first constructor, with the value slots in the record's own heap block: one
  // allocation per record instead of two (lists of a million rows spend much of their time
  // allocating and freeing records). Slots beyond aNbreArray, after a resize, move to a block of
  // their own.
  static std::unique_ptr<TzrEnregistrement> Creer(int aNbreArray, TzrEnregistrementList* aListe, TzrReport* aReport,
                                                  bool aIsCreerValeur);
  ~TzrEnregistrement();
  TzrEnregistrement(const TzrEnregistrement&) = delete;
  TzrEnregistrement& operator=(const TzrEnregistrement&) = delete;
  // A record made by Creer is larger than the class: freed without a size.
  static void operator delete(void* aBloc) { ::operator delete(aBloc); }

  TzrReport* zrReport() const { return FReport; }
  int PlaceLigne = 0;
  int PlaceColonne = 0;
  int IndexCacher = 0;
  bool IsSousTotalCroiseAfficher = false;

 private:
  // Here, in the padding after the flag, so that a record's own fields take 48 bytes.
  std::uint16_t FTaille = 0;

 public:
  TzrEnregistrementList* zrEnregistrementList() const { return FzrEnregistrementList; }
  // The list the record belongs to, when it moves to another.
  void SetzrEnregistrementList(TzrEnregistrementList* aListe) { FzrEnregistrementList = aListe; }
  TzrEnregistrement* zrEnregistrementClone() const { return FRare ? FRare->Clone : nullptr; }

  // A copy (same size, report, places and values) owned by the caller, belonging to
  // aNouvelleListe but not added to it; this record's zrEnregistrementClone becomes the copy.
  std::unique_ptr<TzrEnregistrement> Clone(TzrEnregistrementList* aNouvelleListe);

  int Taille() const { return FTaille; }
  // Resizes the value array; new slots are empty until filled. Throws ExceptionDetail beyond
  // kTailleMaximum values.
  void ChangerTaille(int aNouvelleTaille);
  static constexpr int kTailleMaximum = 65535;
  // The value at a position; throws ExceptionDetail for a position outside the values or an
  // empty slot.
  TzrValeur& Item(int aIndex) const {
    if (aIndex >= 0 && aIndex < Taille() && !FValeurs[aIndex].IsVide()) return FValeurs[aIndex];
    ErreurItem(aIndex);
  }
  bool HasItem(int aIndex) const {
    return aIndex >= 0 && aIndex < Taille() && !FValeurs[aIndex].IsVide();
  }
  // Installs a value at a position (creating the slots' owner relation).
  void SetItem(int aIndex, std::unique_ptr<TzrValeur> aValeur);

  // The text lasts until the value is next written.
  TTexteValeur GetValeur(int aIndex) const { return Item(aIndex).Valeur(); }
  // Writes Valeur only.
  void SetValeur(int aIndex, std::string_view aValeur) { Item(aIndex).SetValeur(aValeur); }
  TTexteValeur GetValeurBis(int aIndex) const { return Item(aIndex).ValeurBis(); }
  void SetValeurBis(int aIndex, std::string_view aValeur) { Item(aIndex).SetValeurBis(aValeur); }
  bool GetIsDupliqued(int aIndex) const { return Item(aIndex).IsDupliqued(); }
  void SetIsDupliqued(int aIndex, bool aValeur) { Item(aIndex).SetIsDupliqued(aValeur); }
  TzrEnregistrement* GetzrEnregistrementOriginal(int aIndex) const { return Item(aIndex).zrEnregistrementOriginal(); }
  void SetzrEnregistrementOriginal(int aIndex, TzrEnregistrement* aValeur) {
    Item(aIndex).SetzrEnregistrementOriginal(aValeur);
  }

  // Sets both texts of a value (creating it in an empty slot).
  void AffecterValeur(int aIndex, std::string_view aValeur);
  // Copies both texts of aEnregistrement's value bIndex (-1: aIndex); the duplicate mark is not
  // copied.
  void AffecterValeur(int aIndex, const TzrEnregistrement& aEnregistrement, int bIndex = -1);

  // The values (respectively the first texts) as one comma text.
  std::string Debug() const;
  std::string DebugBis() const;

  // True when at each of the first aNombreDimension positions this record holds "<all>" wherever
  // aModele does (the engine passes its row and column dimension count).
  bool IsConformeModele(const TzrEnregistrement& aModele, int aNombreDimension) const;

  // Writes the symbol field's glyph from its two conditions on the tested field's value.
  void CalculerSymbole(const TzrChampReport& aChpSymbole);

  // Memory hints for passes over many records (aggregations, placing cells): reading records one
  // after the other otherwise waits on memory for each record and again for its value block.
  // PrechargerEnregistrement fetches the record's own fields; once they are there,
  // PrechargerValeur fetches the value at aIndex. Neither changes anything.
  static void PrechargerEnregistrement(const TzrEnregistrement* aEnregistrement) noexcept {
    __builtin_prefetch(&aEnregistrement->FValeurs);
  }
  void PrechargerValeur(int aIndex) const noexcept {
    if (aIndex >= 0 && aIndex < Taille()) __builtin_prefetch(&FValeurs[aIndex]);
  }

 private:
  TzrReport* FReport = nullptr;
  TzrEnregistrementList* FzrEnregistrementList = nullptr;
  [[noreturn]] void ErreurItem(int aIndex) const;
  [[noreturn]] static void ErreurTaille(int aTaille);

  // A value, or the mark of an empty slot (TzrValeur::IsVide).
  using Emplacement = TzrValeur;
  struct Interne {
    int Capacite;
  };
  TzrEnregistrement(Interne aInterne, int aNbreArray, TzrEnregistrementList* aListe, TzrReport* aReport,
                    bool aIsCreerValeur);
  std::span<Emplacement> Emplacements() const { return {FValeurs, static_cast<std::size_t>(FTaille)}; }

  // The values side by side (an empty slot has none): a record is read once per aggregation of
  // every group it belongs to, so its values stay in one block. FValeurs points either into the
  // record's own block (made by Creer, as many slots as the record had then; a record that grows
  // past its size moves them) or, once a record outgrew it or when it was made without one, into
  // the rare block's Debordement.
  Emplacement* FValeurs = nullptr;
  // What few records need: millions of records otherwise each carry its room.
  struct TRareEnregistrement {
    std::vector<Emplacement> Debordement;
    bool IsDebordement = false;
    TzrEnregistrement* Clone = nullptr;
  };
  std::unique_ptr<TRareEnregistrement> FRare;
  bool IsDebordement() const { return FRare && FRare->IsDebordement; }
};

// A three-way comparison of two records (negative, 0, positive).
using TComparerEnregistrement = std::function<int(const TzrEnregistrement&, const TzrEnregistrement&)>;

// A list of records that owns them, with its own copy of the field list that gives the meaning
// of each value position (the fields themselves are not owned).
class TzrEnregistrementList {
 public:
  explicit TzrEnregistrementList(std::vector<TzrChampReport*> aChpSelectList);
  explicit TzrEnregistrementList(const TzrChampReportList& aChpSelectList);
  TzrEnregistrementList(TzrEnregistrementList&&) noexcept = default;
  TzrEnregistrementList& operator=(TzrEnregistrementList&&) noexcept = default;
  ~TzrEnregistrementList();

  const std::vector<TzrChampReport*>& zrChampSelectList() const { return FzrChampSelectList; }
  int Count() const { return static_cast<int>(FItems.size()); }
  // Throws ExceptionDetail outside 0..Count-1. Here, so that walks over millions of records
  // pay only the check.
  TzrEnregistrement* GetItem(int aIndex) const {
    if (aIndex < 0 || aIndex >= Count()) ErreurIndice(aIndex);
    return FItems[static_cast<std::size_t>(aIndex)].get();
  }
  TzrEnregistrement* Add(std::unique_ptr<TzrEnregistrement> aEnregistrement);
  TzrEnregistrement* Insert(int aIndex, std::unique_ptr<TzrEnregistrement> aEnregistrement);
  // Takes the record at aIndex out of the list (the caller then owns it). Throws ExceptionDetail
  // outside 0..Count-1.
  std::unique_ptr<TzrEnregistrement> Extraire(int aIndex);
  // Frees every record, last to first.
  void Vider();

  std::string Debug() const;

  // Sorts the records with a stable merge sort: it stays memory-safe and ends even when the
  // comparison is not a strict weak order (numbers mixed with texts).
  void Trier(const TComparerEnregistrement& aComparer);

  void CalculerSymbole(const TzrChampReport& aChpSymbole);
  // Merges the records of a further sub-query of a multi-query model into this list (both lists
  // are sorted on the key fields first). aList keeps its records.
  void Fusionner_MultiRequete(TzrEnregistrementList& aList, const std::vector<TzrChampReport*>& aChpList);
  // Reduces every record to the values of aChpSelectList's fields (by their place in the query).
  void ReduireTaille(const std::vector<TzrChampReport*>& aChpSelectList);
  // Running cumul, difference or variation over the records in list order.
  void Operer(const TzrChampReport& aIndic, const TOperationIndicateur& aOperation);
  // The first record from position 1 on whose first aNombreDimension values are "<all>" where
  // the first record (the pattern) holds "<all>" and equal aEnregistrement's elsewhere.
  TzrEnregistrement* ChercherReference(const TzrEnregistrement& aEnregistrement, int aNombreDimension) const;
  // Frees the given records and removes them from the list, keeping the order of the others.
  void Supprimer(const std::vector<TzrEnregistrement*>& aEnregistrements);
  // The records in list order (still owned by the list).
  std::vector<TzrEnregistrement*> Pointeurs() const;
  // The same into aPointeurs, whose room is kept: a list of millions of records otherwise gets a
  // new block each time, and the system then clears every page of it again.
  void Pointeurs(std::vector<TzrEnregistrement*>& aPointeurs) const;
  // Puts the records in a new order: record aOrdre[i] of the current list becomes record i. Throws
  // ExceptionDetail unless aOrdre names every position once.
  void Permuter(const std::vector<int>& aOrdre);
  // The same, keeping aOrdre itself as OrdreAvantPermutation (an order of millions of records is
  // not copied); aEnregistrements then holds the records in their new order, as Pointeurs gives
  // them. Its room, kept, serves for the move: the list takes no second block of its size.
  void Permuter(std::vector<int>&& aOrdre, std::vector<TzrEnregistrement*>& aEnregistrements);
  // A mark of which records the list holds and in what order: two equal marks (from this list or
  // any other) with an equal Count() mean the same records in the same order. It changes with
  // every change of them but an addition at the end, which changes Count() (lists of millions
  // of records grow by one at a time). Lets a caller keep what it worked out for one order of the
  // records without keeping a copy of that order.
  std::uint64_t Etat() const { return FEtat.Valeur; }
  // The order given to the last Permuter (record aOrdre[i] of the order before became record i),
  // kept while the list has at most grown at its end since; empty otherwise. A long walk over the
  // records may visit them in that earlier order, usually the order they were read and laid in
  // memory, where it gives the same result.
  const std::vector<int>& OrdreAvantPermutation() const { return FOrdreAvantPermutation; }
  void OublierOrdreAvantPermutation() { std::vector<int>().swap(FOrdreAvantPermutation); }

 private:
  [[noreturn]] void ErreurIndice(int aIndex) const;
  std::vector<TzrChampReport*> FzrChampSelectList;
  std::vector<std::unique_ptr<TzrEnregistrement>> FItems;
  std::vector<int> FOrdreAvantPermutation;
  // A moved list keeps its mark; the list moved from gets a new one.
  struct TEtat {
    std::uint64_t Valeur = Nouveau();
    TEtat() = default;
    TEtat(TEtat&& aAutre) noexcept : Valeur(aAutre.Valeur) { aAutre.Valeur = Nouveau(); }
    TEtat& operator=(TEtat&& aAutre) noexcept {
      Valeur = aAutre.Valeur;
      aAutre.Valeur = Nouveau();
      return *this;
    }
    void Renouveler() noexcept { Valeur = Nouveau(); }
    static std::uint64_t Nouveau() noexcept;
  };
  TEtat FEtat;
};

// Record lists of a report, one per break-value group (not owned).
using TzrEnregistrementListList = std::vector<TzrEnregistrementList*>;

// The sort comparisons of records. Rule R: a field compared in its sort direction puts "<all>"
// first in both directions and empty values first when ascending, last when descending.
int ComparerRegleR(const std::string& aValeur1, const std::string& aValeur2, TChampType aType, bool aIsDecroissant);
// The same with the regional settings given.
int ComparerRegleR(const std::string& aValeur1, const std::string& aValeur2, TChampType aType, bool aIsDecroissant,
                   const FormatSettings& aReglages);
// Key fields of a multi-query merge: the last aNbreRupture positions (the break fields) first,
// then from position 0 upwards.
int ComparerEnregistrementMultiRequete(const TzrEnregistrement& a, const TzrEnregistrement& b,
                                       const std::vector<TzrChampReport*>& aChpList, int aNbreRupture);
// The selected fields without aggregation, ascending by their declared type.
int ComparerEnregistrementReagregation(const TzrEnregistrement& a, const TzrEnregistrement& b,
                                       const std::vector<TzrChampReport*>& aChpSelectList);
// The report's sorted listing fields (zrChampTrieeListingList) by rule R.
int ComparerEnregistrementListing(const TzrEnregistrement& a, const TzrEnregistrement& b, TzrReport& aReport);
// The report's ordered break fields, each after the non-break values.
int ComparerEnregistrementRupture(const TzrEnregistrement& a, const TzrEnregistrement& b, TzrReport& aReport);
int ComparerPlaceLigne(const TzrEnregistrement& a, const TzrEnregistrement& b);
int ComparerPlaceColonne(const TzrEnregistrement& a, const TzrEnregistrement& b);

// Aggregations over a record list, written into aEnregistrement at aIndex. With
// aIsFiltrerDupliqued a value marked duplicated counts only when the record it repeats was not
// counted yet. Sum, average and count write an empty text when no value counts; maximum and
// minimum then leave the former value.
void ClassCalculerSomme(TzrEnregistrement& aEnregistrement, const TzrEnregistrementList& aEnregistrementList,
                        int aIndex, TChampType aTypeChamp, bool aIsFiltrerDupliqued);
void ClassCalculerMoyenne(TzrEnregistrement& aEnregistrement, const TzrEnregistrementList& aEnregistrementList,
                          int aIndex, TChampType aTypeChamp, bool aIsFiltrerDupliqued);
void ClassCalculerNombreDe(TzrEnregistrement& aEnregistrement, const TzrEnregistrementList& aEnregistrementList,
                           int aIndex, TChampType aTypeChamp, bool aIsFiltrerDupliqued);
void ClassCalculerMaximum(TzrEnregistrement& aEnregistrement, const TzrEnregistrementList& aEnregistrementList,
                          int aIndex, TChampType aTypeChamp);
void ClassCalculerMinimum(TzrEnregistrement& aEnregistrement, const TzrEnregistrementList& aEnregistrementList,
                          int aIndex, TChampType aTypeChamp);

// Records seen through pointers (a group's records, a run of records), not owned.
using TzrEnregistrementVue = std::span<TzrEnregistrement* const>;
void ClassCalculerSomme(TzrEnregistrement& aEnregistrement, TzrEnregistrementVue aEnregistrements, int aIndex,
                        TChampType aTypeChamp, bool aIsFiltrerDupliqued);
void ClassCalculerMoyenne(TzrEnregistrement& aEnregistrement, TzrEnregistrementVue aEnregistrements, int aIndex,
                          TChampType aTypeChamp, bool aIsFiltrerDupliqued);
void ClassCalculerNombreDe(TzrEnregistrement& aEnregistrement, TzrEnregistrementVue aEnregistrements, int aIndex,
                           TChampType aTypeChamp, bool aIsFiltrerDupliqued);
void ClassCalculerMaximum(TzrEnregistrement& aEnregistrement, TzrEnregistrementVue aEnregistrements, int aIndex,
                          TChampType aTypeChamp);
void ClassCalculerMinimum(TzrEnregistrement& aEnregistrement, TzrEnregistrementVue aEnregistrements, int aIndex,
                          TChampType aTypeChamp);
// The running cumul, difference or variation of TzrEnregistrementList::Operer over records in
// the given order.
void OpererEnregistrements(TzrEnregistrementVue aEnregistrements, const TzrChampReport& aIndic,
                           const TOperationIndicateur& aOperation);
// A memory hint for a walk over a run of records that reads the value at aPosition of each: at
// record aIndex, fetches the record a few steps ahead and the value of the one half as far ahead
// (its own fields are there by then). Changes nothing.
inline void PrechargerSuite(TzrEnregistrementVue aEnregistrements, std::size_t aIndex, int aPosition) noexcept {
  constexpr std::size_t kAvance = 8;
  if (aIndex + 2 * kAvance < aEnregistrements.size()) {
    TzrEnregistrement::PrechargerEnregistrement(aEnregistrements[aIndex + 2 * kAvance]);
  }
  if (aIndex + kAvance < aEnregistrements.size()) aEnregistrements[aIndex + kAvance]->PrechargerValeur(aPosition);
}
// Reads a value as the type's number (numbers, dates, times), empty when it does not parse.
std::optional<double> LireValeurTypee(const std::string& aTexte, TChampType aType);
// Writes a number in the type's text form with the regional settings.
std::string EcrireValeurTypee(double aValeur, TChampType aType);

}  // namespace vantelo
