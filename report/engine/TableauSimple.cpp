/*
 * Keeps two parallel pictures of a report grid: cell objects for each place and, when a
 * spreadsheet is the target, a buffer of compact typed values. The spreadsheet type read when the
 * grid is built decides the buffer's shape; the web page has none and gets alert flags and merged
 * ranges instead. A value comes in through Alimenter, or through a short delay ring, and both end
 * in AlimenterMaintenant, which adjusts the text, places the cell and writes the buffer element.
 * Placing may also note rows and columns to hide. CacherElement then rebuilds cells and buffer
 * without them, which renumbers every place after a removed one.
 */
#include "report/engine/TableauSimple.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>

#include <sys/mman.h>
#include <unistd.h>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/StringList.h"
#include "report/definition/ChampReport.h"
#include "report/definition/FormatCellule.h"

namespace vantelo {

// ---- TElementTableau ----

TElementTableau& TElementTableau::operator=(const TElementTableau& aAutre) {
  if (this == &aAutre) return *this;
  // A long text is owned through a pointer, so it is copied by content; copying the 16 bytes would
  // leave two elements deleting the same string. The other kinds hold no pointer and can be copied
  // byte for byte.
  if (aAutre.FOctets[kGenre] == kTexteLong) {
    AffecterTexte(*aAutre.TexteLong());
    return *this;
  }
  Liberer();
  std::memcpy(FOctets, aAutre.FOctets, sizeof(FOctets));
  return *this;
}

// Takes over the bytes, including the pointer of a long text, without allocating. The source must
// then become an empty short text, or its destructor would delete the string that this element now
// owns.
TElementTableau& TElementTableau::operator=(TElementTableau&& aAutre) noexcept {
  if (this == &aAutre) return *this;
  Liberer();
  std::memcpy(FOctets, aAutre.FOctets, sizeof(FOctets));
  aAutre.FOctets[kGenre] = kTexteCourt;
  aAutre.FOctets[kLongueur] = 0;
  return *this;
}

// Deletes the string of a long text and leaves a valid empty short text. It has to run before
// bytes 0 to 7 are overwritten, as they hold the only pointer to that string.
void TElementTableau::Liberer() noexcept {
  if (FOctets[kGenre] == kTexteLong) delete TexteLong();
  FOctets[kGenre] = kTexteCourt;
  FOctets[kLongueur] = 0;
}

std::string* TElementTableau::TexteLong() const noexcept {
  std::string* texte = nullptr;
  std::memcpy(&texte, FOctets, sizeof(texte));
  return texte;
}

double TElementTableau::Double() const noexcept {
  double valeur = 0;
  std::memcpy(&valeur, FOctets, sizeof(valeur));
  return valeur;
}

void TElementTableau::AffecterDouble(double aValeur, unsigned char aGenre) noexcept {
  Liberer();
  std::memcpy(FOctets, &aValeur, sizeof(aValeur));
  FOctets[kGenre] = aGenre;
}

void TElementTableau::AffecterTexte(std::string_view aTexte) {
  // kLongueur is both the position of the length byte and the longest text that fits before it. A
  // text of 14 bytes fills bytes 0 to 13 and puts 14 in byte 14; one of 15 bytes goes to a string
  // of its own.
  if (aTexte.size() <= kLongueur) {
    Liberer();
    if (!aTexte.empty()) std::memmove(FOctets, aTexte.data(), aTexte.size());
    // The kind needs no writing here, since Liberer has just set it to short text.
    FOctets[kLongueur] = static_cast<unsigned char>(aTexte.size());
    return;
  }
  // An element that already owns a string reuses it, which saves an allocation when one long text
  // follows another.
  if (FOctets[kGenre] == kTexteLong) {
    TexteLong()->assign(aTexte);
    return;
  }
  // The string is made before the old value is released: if the allocation throws, the element
  // still holds what it had.
  auto* texte = new std::string(aTexte);
  Liberer();
  std::memcpy(FOctets, &texte, sizeof(texte));
  FOctets[kGenre] = kTexteLong;
}

void TElementTableau::Affecter(const TValeurTableau& aValeur) {
  if (const auto* texte = std::get_if<std::string>(&aValeur)) {
    AffecterTexte(*texte);
  } else if (const auto* nombre = std::get_if<double>(&aValeur)) {
    AffecterNombre(*nombre);
  } else {
    AffecterDate(std::get<TDateTableau>(aValeur).Valeur);
  }
}

TValeurTableau TElementTableau::Valeur() const {
  switch (FOctets[kGenre]) {
    case kTexteLong: return *TexteLong();
    case kNombre: return Double();
    case kDate: return TDateTableau{Double()};
    // Short texts are read by their stored length, as no terminating zero is kept.
    default: return std::string(reinterpret_cast<const char*>(FOctets), FOctets[kLongueur]);
  }
}

// ---- Cells ----

namespace {

constexpr std::size_t kGrandBloc = std::size_t{1} << 20;

std::uintptr_t TaillePage() noexcept { return static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)); }

// Makes the whole pages between two addresses ready in one call, before they are first written:
// the system otherwise stops the writing at each new page. Pages in use already stay as they are;
// a system without the call leaves them all to the first writes.
void PreparerPagesEntre(std::uintptr_t aDebut, std::uintptr_t aFin) noexcept {
#ifdef MADV_POPULATE_WRITE
  const std::uintptr_t page = TaillePage();
  // The start is rounded up and the end down, so only whole pages are asked for. With pages of
  // 4096 bytes, 5000 to 20000 becomes 8192 to 16384, two pages. The result of madvise is ignored,
  // because a refusal only leaves the pages to their first writes.
  const std::uintptr_t debut = (aDebut + page - 1) / page * page;
  const std::uintptr_t fin = aFin / page * page;
  if (fin > debut) madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_POPULATE_WRITE);
#else
  (void)aDebut;
  (void)aFin;
#endif
}

// The same for a large block (a small one is left to its first writes).
void PreparerPages(const void* aDebut, std::size_t aTaille) noexcept {
  if (aTaille < kGrandBloc) return;
  const auto debut = reinterpret_cast<std::uintptr_t>(aDebut);
  PreparerPagesEntre(debut, debut + aTaille);
}

// The vector sized to aTaille elements, its pages made ready before the elements are made. In a
// large one, a slice at a time, the elements of each made while the pages the system has just
// cleared are still in the processor's cache: made all at once, the clearing and the making would
// each go through the whole buffer from memory. Slices end on page boundaries, so every page is
// made ready once.
template <class T>
void Dimensionner(std::vector<T>& aVecteur, std::size_t aTaille) {
  // Enough room is already reserved, so nothing is reallocated. This is the path taken when a
  // buffer that was cleared is sized again to no more than before.
  if (aTaille <= aVecteur.capacity()) {
    aVecteur.resize(aTaille);
    return;
  }
  // Reserving the full size first keeps the buffer at one address, so base stays right through the
  // resizes of the loop below.
  aVecteur.reserve(aTaille);
  const std::size_t octets = aTaille * sizeof(T);
  if (octets < kGrandBloc) {
    aVecteur.resize(aTaille);
    return;
  }
  constexpr std::uintptr_t kTranche = std::uintptr_t{1} << 19;
  const std::uintptr_t page = TaillePage();
  const auto base = reinterpret_cast<std::uintptr_t>(aVecteur.data());
  const std::uintptr_t limite = base + octets;
  // Elements already present were moved by reserve, so the slices start after them.
  std::uintptr_t debut = base + aVecteur.size() * sizeof(T);
  while (aVecteur.size() < aTaille) {
    // Rounding down to a page makes the first slice a little short when the buffer starts inside a
    // page. With 4096-byte pages and a start at 4112, it ends at 528384 instead of 528400, and the
    // next slices start on a page. The last one is cut at the buffer's end.
    const std::uintptr_t fin = std::min(limite, (debut + kTranche) / page * page);
    PreparerPagesEntre(debut, fin);
    // Every element that begins before the slice's end (one across it takes its next page itself).
    aVecteur.resize(std::min(aTaille, (fin - base + sizeof(T) - 1) / sizeof(T)));
    debut = fin;
  }
}

}  // namespace

void TLibererCellule::operator()(TzrCellule* aCellule) const noexcept {
  if (aCellule == nullptr) return;
  // A cell inside a block has no allocation of its own, so only its destructor may run; the block
  // frees the bytes later. Cells given to SetCellule keep the flag false and are deleted normally.
  if (aCellule->FIsDansBloc) {
    aCellule->~TzrCellule();
  } else {
    delete aCellule;
  }
}

std::unique_ptr<TzrCellule, TLibererCellule> TzrTableauSimple::NouvelleCellule(std::string_view aValeur,
                                                                               TDispositionCelluleType aEmplacement,
                                                                               TzrEnregistrement* aEnregistrement,
                                                                               TChampType aChampType,
                                                                               TzrChampReport* aChamp) {
  // Blocks come from a plain byte allocation, which guarantees just the default alignment of new.
  // This check is what allows cells to be built in them.
  static_assert(alignof(TzrCellule) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  // A new block is started only once the last one is full, so free room is always in
  // FBlocsCellules.back(). Sizes go 256, 512, 1024 and so on up to 65536 cells, then stay there.
  if (FCellulesLibres == 0) {
    const std::size_t cellules = FCellulesBloc == 0 ? kCellulesPremierBloc : std::min(2 * FCellulesBloc, kCellulesParBloc);
    const std::size_t taille = cellules * sizeof(TzrCellule);
    auto* octets = new unsigned char[taille];
    FBlocsCellules.emplace_back(octets);
    PreparerPages(octets, taille);
    FCellulesBloc = cellules;
    FCellulesLibres = cellules;
  }
  // The used cells come first in the block: with 256 places and 250 still free, the next cell goes
  // at position 6.
  unsigned char* place = FBlocsCellules.back().get() + (FCellulesBloc - FCellulesLibres) * sizeof(TzrCellule);
  auto* cellule = ::new (place) TzrCellule(aValeur, aEmplacement, aEnregistrement, aChampType, aChamp);
  cellule->FIsDansBloc = true;
  // Counted only after the constructor has succeeded, so a place whose construction threw is used
  // by the next cell.
  --FCellulesLibres;
  return std::unique_ptr<TzrCellule, TLibererCellule>(cellule);
}

// ---- TzrIndexList ----

const TzrIndex& TzrIndexList::GetItem(int aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) {
    throw ExceptionDetail("Index " + std::to_string(aIndex) + " hors de la liste d'index, qui en a " +
                          std::to_string(Count()));
  }
  return FItems[static_cast<std::size_t>(aIndex)];
}

bool TzrIndexList::Has(int aIndex) const {
  return std::any_of(FItems.begin(), FItems.end(), [&](const TzrIndex& e) { return e.Index == aIndex; });
}

// Collecting the indexes in a set counts an index once even when several indicators name it. With
// entries 3, 3, 5 and 9, the bounds 6 and 2 give 2.
int TzrIndexList::CompterCachedEntre(int aIndex1, int aIndex2) const {
  const int debut = std::min(aIndex1, aIndex2);
  const int fin = std::max(aIndex1, aIndex2);
  std::set<int> presents;
  for (const TzrIndex& e : FItems) {
    if (e.Index >= debut && e.Index <= fin) presents.insert(e.Index);
  }
  return static_cast<int>(presents.size());
}

namespace {

// Gives the order for SupprimerDoublon. The same indicator, or none on both sides, is settled
// first, then a single missing one, so PlaceDansRequete is read only when both pointers are set.
int ComparerIndex(const TzrIndex& a, const TzrIndex& b) {
  if (a.Index != b.Index) return a.Index < b.Index ? -1 : 1;
  if (a.zrIndicateur == b.zrIndicateur) return 0;
  if (a.zrIndicateur == nullptr) return 1;
  if (b.zrIndicateur == nullptr) return -1;
  const int pa = a.zrIndicateur->PlaceDansRequete;
  const int pb = b.zrIndicateur->PlaceDansRequete;
  return pa < pb ? -1 : pa > pb ? 1 : 0;
}

}  // namespace

void TzrIndexList::SupprimerDoublon() {
  std::stable_sort(FItems.begin(), FItems.end(),
                   [](const TzrIndex& a, const TzrIndex& b) { return ComparerIndex(a, b) < 0; });
  // Going from the end means an erase shifts only entries already examined. For (4, A), (2, none),
  // (4, A) the sort gives (2, none), (4, A), (4, A), and one (4, A) is dropped. An index listed
  // under two different indicators keeps both entries. An empty list or a single entry skips the
  // loop.
  for (std::size_t i = FItems.size(); i-- > 1;) {
    if (FItems[i].Index == FItems[i - 1].Index && FItems[i].zrIndicateur == FItems[i - 1].zrIndicateur) {
      FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

std::string TzrIndexList::Debug() const {
  std::string texte;
  for (const TzrIndex& e : FItems) texte += std::to_string(e.Index) + " - ";
  return texte;
}

// ---- TzrCellule ----

namespace {

// A text that parses as a number is true unless zero; otherwise only "true" and "vrai", in any
// case of ASCII letters, are true. So "2" and "Vrai" are true, while "oui" is false and raises no
// error.
bool LireBooleen(const std::string& aTexte) {
  if (const std::optional<double> nombre = TryStrToFloat(aTexte, *FormatMachine())) return *nombre != 0;
  const std::string minuscule = LowerAscii(aTexte);
  return minuscule == "true" || minuscule == "vrai";
}

// The conversion error of an alert test, naming the field.
[[noreturn]] void ErreurConversion(const TzrChampReport& aChamp, const std::string& aTexte) {
  throw ExceptionDetail("« " + aTexte + " » n'est pas une valeur valide pour l'alerte du champ " + aChamp.GetNom(),
                        aTexte);
}

double Lire(const TzrChampReport& aChamp, const std::string& aTexte, TChampType aType) {
  const FormatSettings& regional = *FormatMachine();
  std::optional<double> valeur;
  switch (aType) {
    case ftzrNumerique: valeur = TryStrToFloat(aTexte, regional); break;
    case ftzrDateTime: valeur = TryStrToDateTime(aTexte, regional); break;
    case ftzrDate: valeur = TryStrToDate(aTexte, regional); break;
    case ftzrTime: valeur = TryStrToTime(aTexte, regional); break;
    default: break;
  }
  // A text that does not parse and a type without a parser above both end here, so the caller
  // always receives a real number.
  if (!valeur) ErreurConversion(aChamp, aTexte);
  return *valeur;
}

// Compares a cell's text with the alert's bounds after converting them to the field's return type.
// Texts are compared as they are. An empty value or bound counts as 0 for the other types.
bool TesterAlerte(TzrAlerte& aAlerte, const TzrChampReport& aChamp, const std::string& aValeur) {
  const TChampType type = aChamp.GetTypeChampRetour();
  const TOperateurAlerte op = aAlerte.Operateur;
  const bool entre = IsOperateurAlerteEntre(op);
  switch (type) {
    case ftzrTexte: return TesterOperateurAlerte<std::string>(op, aValeur, aAlerte.ValeurNum1, aAlerte.ValeurNum2);
    case ftzrBooleen: {
      // The "0" is written into the alert itself, not into a copy, so it stays there for later
      // cells. The number and time case does the same; the date case replaces an empty bound only
      // in the comparison.
      if (aAlerte.ValeurNum1.empty()) aAlerte.ValeurNum1 = "0";
      if (aAlerte.ValeurNum2.empty()) aAlerte.ValeurNum2 = "0";
      return TesterOperateurAlerte<bool>(op, LireBooleen(aValeur.empty() ? "0" : aValeur),
                                         LireBooleen(aAlerte.ValeurNum1), LireBooleen(aAlerte.ValeurNum2));
    }
    case ftzrNumerique:
    case ftzrTime: {
      if (aAlerte.ValeurNum1.empty()) aAlerte.ValeurNum1 = "0";
      if (aAlerte.ValeurNum2.empty()) aAlerte.ValeurNum2 = "0";
      const double v = aValeur.empty() ? 0 : Lire(aChamp, aValeur, type);
      const double b1 = Lire(aChamp, aAlerte.ValeurNum1, type);
      // The second bound is read only for a "between" operator, so an unreadable text left in it
      // does not raise an error for the other operators. The boolean case reads both bounds every
      // time.
      const double b2 = entre ? Lire(aChamp, aAlerte.ValeurNum2, type) : 0;
      return TesterOperateurAlerte<double>(op, v, b1, b2);
    }
    case ftzrDateTime:
    case ftzrDate: {
      const double v = aValeur.empty() ? 0 : Lire(aChamp, aValeur, type);
      const double b1 = aAlerte.ValeurNum1.empty() ? 0 : Lire(aChamp, aAlerte.ValeurNum1, type);
      const double b2 = entre && !aAlerte.ValeurNum2.empty() ? Lire(aChamp, aAlerte.ValeurNum2, type) : 0;
      return TesterOperateurAlerte<double>(op, v, b1, b2);
    }
  }
  return false;
}

}  // namespace

// Expects a cell whose flags are still false, as it sets flags but never clears them. An alert is
// tested only if the earlier ones did not hold, so at most one flag is set and the bounds of later
// alerts are then not even parsed.
void TzrCellule::CalculerAlerteEnabled() {
  if (zrChamp == nullptr || !zrChamp->GetIsAlerteActive() || zrChamp->IsSymbole) return;
  // These tests compare positions in the enumeration, so inserting or moving a
  // TDispositionCelluleType value can change which cells get alerts. Label, filter and sparkline
  // places are left out here, and totals below unless the field includes them.
  if (Emplacement <= rnpColonneLibelle || Emplacement == rnpLibelleListing ||
      (Emplacement >= rnpLibelleFiltreRupture && Emplacement <= rnpSparklineColonne)) {
    return;
  }
  if (Emplacement >= rnpIndicSsTotalLigne && Emplacement <= rnpIndicTotalCroise && !zrChamp->IsAlerteInclureTotal) {
    return;
  }
  if (zrChamp->Alerte1().IsActif) IsAlerte1Enabled = TesterAlerte(zrChamp->Alerte1(), *zrChamp, Valeur);
  if (!IsAlerte1Enabled && zrChamp->Alerte2().IsActif) {
    IsAlerte2Enabled = TesterAlerte(zrChamp->Alerte2(), *zrChamp, Valeur);
  }
  if (!IsAlerte1Enabled && !IsAlerte2Enabled && zrChamp->Alerte3().IsActif) {
    IsAlerte3Enabled = TesterAlerte(zrChamp->Alerte3(), *zrChamp, Valeur);
  }
}

// ---- TzrTableauSimple ----

TzrTableauSimple::TzrTableauSimple(TzrReport* aReport, int aNbreLigne, int aNbreColonne, int aNbreRupture,
                                   TPositionTotalType aPositionSparklineLigne,
                                   TPositionTotalType aPositionSparklineColonne, int aLargeurLigne,
                                   int aHauteurColonne, bool aIsTableauParColonne)
    : FzrReport(aReport),
      FNbreColonne(std::max(aNbreColonne, 0)),
      FValeurRuptureArray(static_cast<std::size_t>(std::max(aNbreRupture, 0))),
      FLargeurLigne(aLargeurLigne),
      FHauteurColonne(aHauteurColonne),
      FPositionSparklineLigne(aPositionSparklineLigne),
      FPositionSparklineColonne(aPositionSparklineColonne),
      FIsTableauParColonne(aIsTableauParColonne),
      FTypeTableur(GetTypeTableur()) {
  // Negative counts become 0, giving an empty grid. FTypeTableur is already set by the initialiser
  // list, which PreparerTableau relies on to choose the buffer's shape.
  FNbreLigne = std::max(aNbreLigne, 0);
  Dimensionner(FCellules, static_cast<std::size_t>(FNbreLigne) * static_cast<std::size_t>(FNbreColonne));
  PreparerTableau(FNbreLigne, FNbreColonne);
  if (FTypeTableur == tWeb) FzrFusionList = std::make_unique<TzrFusionList>();
}

// Empties both kinds of buffer and creates the one that suits the spreadsheet, filled with empty
// texts. The constructor calls it, and CacherElement calls it again with the reduced size.
void TzrTableauSimple::PreparerTableau(int aNbreLigne, int aNbreColonne) {
  FTableauVariant.clear();
  FTableauColonneVariant.clear();
  FIsTableauVariant = false;
  FDim1 = FDim2 = 0;
  if (FTypeTableur == tWeb) return;
  // One vector per column lets LibererColonne give back a column by itself. FIsTableauVariant
  // stays false, which is how ElementTableau knows to look in the columns.
  if (FTypeTableur == tExcel && FIsTableauParColonne) {
    FTableauColonneVariant.assign(static_cast<std::size_t>(aNbreColonne),
                                  std::vector<TElementTableau>(static_cast<std::size_t>(aNbreLigne)));
    return;
  }
  FIsTableauVariant = true;
  FDim1 = FTypeTableur == tOpenOffice ? aNbreColonne : aNbreLigne;
  FDim2 = FTypeTableur == tOpenOffice ? aNbreLigne : aNbreColonne;
  // Made empty in place rather than copied from an empty element: a buffer has millions of them.
  Dimensionner(FTableauVariant, static_cast<std::size_t>(FDim1) * static_cast<std::size_t>(FDim2));
}

void TzrTableauSimple::ErreurPlace(int aLigne, int aColonne) const {
  throw ExceptionDetail("Cellule [" + std::to_string(aLigne) + ", " + std::to_string(aColonne) + "] hors du tableau de " +
                        std::to_string(FNbreLigne) + " lignes et " + std::to_string(FNbreColonne) + " colonnes");
}

TzrCellule* TzrTableauSimple::GetCellule(int aLigne, int aColonne) const {
  VerifierPlace(aLigne, aColonne);
  return FCellules[static_cast<std::size_t>(aLigne) * static_cast<std::size_t>(FNbreColonne) + static_cast<std::size_t>(aColonne)]
      .get();
}

// Changes the cell only: the value buffer keeps what it had at this place, unlike with Alimenter.
void TzrTableauSimple::SetCellule(int aLigne, int aColonne, std::unique_ptr<TzrCellule> aCellule) {
  VerifierPlace(aLigne, aColonne);
  Place(aLigne, aColonne) = std::move(aCellule);
}

const std::string& TzrTableauSimple::GetValeurRupture(int aIndex) const {
  if (aIndex < 0 || aIndex >= GetCountRupture()) {
    throw ExceptionDetail("Valeur de rupture " + std::to_string(aIndex) + " hors du tableau, qui en a " +
                          std::to_string(GetCountRupture()));
  }
  return FValeurRuptureArray[static_cast<std::size_t>(aIndex)];
}

void TzrTableauSimple::SetValeurRupture(int aIndex, const std::string& aValeur) {
  // Called for its range check alone; it throws before anything is written.
  GetValeurRupture(aIndex);
  FValeurRuptureArray[static_cast<std::size_t>(aIndex)] = aValeur;
}

// The header loses one line when the column sparkline sits at the head and the caller does not
// want it, so 3 becomes 2. A sparkline at the foot is handled by GetHauteur instead.
int TzrTableauSimple::GetHauteurColonne(bool aIsAvecSparkline) const {
  return !aIsAvecSparkline && FPositionSparklineColonne == ptTete ? FHauteurColonne - 1 : FHauteurColonne;
}

int TzrTableauSimple::GetLargeurLigne(bool aIsAvecSparkline) const {
  return !aIsAvecSparkline && FPositionSparklineLigne == ptTete ? FLargeurLigne - 1 : FLargeurLigne;
}

// Both sizes are checked because a column emptied by LibererColonne keeps its number but has no
// elements. The nullptr returned then tells AlimenterMaintenant to write no value.
TElementTableau* TzrTableauSimple::ElementTableauColonne(int aLigne, int aColonne) {
  if (static_cast<std::size_t>(aColonne) < FTableauColonneVariant.size()) {
    auto& colonne = FTableauColonneVariant[static_cast<std::size_t>(aColonne)];
    if (static_cast<std::size_t>(aLigne) < colonne.size()) return &colonne[static_cast<std::size_t>(aLigne)];
  }
  return nullptr;
}

// Repeats the index calculation of Place and ElementTableau, so a change of layout has to be made
// here too. The tests come before any address is taken, since this method must not throw.
void TzrTableauSimple::PrechargerPlace(int aLigne, int aColonne) const noexcept {
  if (aLigne < 0 || aColonne < 0 || aLigne >= FNbreLigne || aColonne >= FNbreColonne) return;
  __builtin_prefetch(&FCellules[static_cast<std::size_t>(aLigne) * static_cast<std::size_t>(FNbreColonne) +
                                static_cast<std::size_t>(aColonne)],
                     1);
  if (FTypeTableur == tWeb) return;
  if (FIsTableauVariant) {
    const int i = FTypeTableur == tOpenOffice ? aColonne : aLigne;
    const int j = FTypeTableur == tOpenOffice ? aLigne : aColonne;
    if (j >= FDim2) return;
    const std::size_t place = static_cast<std::size_t>(i) * static_cast<std::size_t>(FDim2) + static_cast<std::size_t>(j);
    if (place < FTableauVariant.size()) __builtin_prefetch(&FTableauVariant[place], 1);
    return;
  }
  if (static_cast<std::size_t>(aColonne) < FTableauColonneVariant.size()) {
    const auto& colonne = FTableauColonneVariant[static_cast<std::size_t>(aColonne)];
    if (static_cast<std::size_t>(aLigne) < colonne.size()) __builtin_prefetch(&colonne[static_cast<std::size_t>(aLigne)], 1);
  }
}

TValeurTableau TzrTableauSimple::TableauVariant(int aIndex1, int aIndex2) const {
  // Each index is checked against its own dimension, because a test on the combined position would
  // let some errors through: with 5 elements per row, [0, 5] would silently read [1, 0].
  if (!FIsTableauVariant || aIndex1 < 0 || aIndex1 >= FDim1 || aIndex2 < 0 || aIndex2 >= FDim2) {
    throw ExceptionDetail("Élément [" + std::to_string(aIndex1) + ", " + std::to_string(aIndex2) +
                          "] hors du tableau de valeurs");
  }
  return FTableauVariant[static_cast<std::size_t>(aIndex1) * static_cast<std::size_t>(FDim2) +
                         static_cast<std::size_t>(aIndex2)]
      .Valeur();
}

std::vector<TValeurTableau> TzrTableauSimple::GetColonneVariant(int aNumeroColonne) const {
  if (aNumeroColonne < 0 || static_cast<std::size_t>(aNumeroColonne) >= FTableauColonneVariant.size()) {
    throw ExceptionDetail("Colonne " + std::to_string(aNumeroColonne) + " hors du tableau de valeurs");
  }
  const std::vector<TElementTableau>& colonne = FTableauColonneVariant[static_cast<std::size_t>(aNumeroColonne)];
  std::vector<TValeurTableau> valeurs;
  valeurs.reserve(colonne.size());
  for (const TElementTableau& e : colonne) valeurs.push_back(e.Valeur());
  return valeurs;
}

void TzrTableauSimple::LibererColonne(int aIndexColonne) {
  if (aIndexColonne >= 0 && static_cast<std::size_t>(aIndexColonne) < FTableauColonneVariant.size()) {
    // Swapping with an empty vector returns the memory, which clear() would keep. The other
    // columns keep their numbers, and GetColonneVariant then gives an empty list for this one.
    std::vector<TElementTableau>().swap(FTableauColonneVariant[static_cast<std::size_t>(aIndexColonne)]);
  }
}

void TzrTableauSimple::LibererTableauVariant() {
  // In column mode the values are released one column at a time by LibererColonne, so there is
  // nothing to do here.
  if (FIsTableauParColonne && FTypeTableur == tExcel) return;
  std::vector<TElementTableau>().swap(FTableauVariant);
  // With this flag off, ElementTableau finds no element, so later values still make cells but are
  // not written to a buffer.
  FIsTableauVariant = false;
  FDim1 = FDim2 = 0;
}

namespace {

// A range test on the enumeration: the total kinds of indicators must stay next to each other in
// it.
bool IsKindTotalIndicateur(TDispositionCelluleType aNature) {
  return aNature >= rnpIndicSsTotalLigne && aNature <= rnpIndicTotalCroise;
}

bool IsLibelle(TDispositionCelluleType aNature) {
  switch (aNature) {
    case rnpLigneValeur:
    case rnpLigneTotal:
    case rnpLigneLibelle:
    case rnpColonneValeur:
    case rnpColonneTotal:
    case rnpColonneLibelle:
    case rnpLibelleListing: return true;
    default: return false;
  }
}

}  // namespace

void TzrTableauSimple::Alimenter(int aLigne, int aColonne, std::string_view aValeur,
                                 TDispositionCelluleType aNature, TzrEnregistrement* aEnregistrement,
                                 TzrChampReport* aChamp, TAlignementIndicateurType aAlignementIndicateur,
                                 bool aIsCalculerAlerte) {
  // Values still waiting were given earlier, so they go first; when two values target the same
  // place, the later one must be the one that decides.
  if (FNombreDifferes > 0) PlacerDifferes();
  AlimenterMaintenant(aLigne, aColonne, aValeur, aNature, aEnregistrement, aChamp, aAlignementIndicateur,
                      aIsCalculerAlerte);
}

void TzrTableauSimple::AlimenterDiffere(int aLigne, int aColonne, std::string_view aValeur,
                                        TDispositionCelluleType aNature, TzrEnregistrement* aEnregistrement,
                                        TzrChampReport* aChamp, TAlignementIndicateurType aAlignementIndicateur,
                                        bool aIsCalculerAlerte) {
  // A place outside the grid fails here, as with Alimenter, not at a later call.
  VerifierPlace(aLigne, aColonne);
  // With the ring full, the oldest value is placed to make room: the 17th call in a row places the
  // value of the first, whose memory was asked for 16 calls before.
  if (FNombreDifferes == kDifferes) {
    // Copied out because its slot is freed before the value is placed. Lowering the count first
    // also means that a value whose placing throws is not tried again.
    const TDiffere d = FDifferes[FPremierDiffere];
    FPremierDiffere = (FPremierDiffere + 1) % kDifferes;
    --FNombreDifferes;
    AlimenterMaintenant(d.Ligne, d.Colonne, d.Valeur, d.Nature, d.Enregistrement, d.Champ, d.Alignement,
                        d.IsCalculerAlerte);
  }
  PrechargerPlace(aLigne, aColonne);
  // When the ring was full this is the slot just freed: the start moves from 0 to 1 and 15 remain,
  // so (1 + 15) % 16 gives 0.
  FDifferes[(FPremierDiffere + FNombreDifferes) % kDifferes] =
      TDiffere{aLigne, aColonne, aValeur, aNature, aAlignementIndicateur, aIsCalculerAlerte, aEnregistrement, aChamp};
  ++FNombreDifferes;
}

void TzrTableauSimple::PlacerDifferes() {
  while (FNombreDifferes > 0) {
    const TDiffere d = FDifferes[FPremierDiffere];
    FPremierDiffere = (FPremierDiffere + 1) % kDifferes;
    --FNombreDifferes;
    AlimenterMaintenant(d.Ligne, d.Colonne, d.Valeur, d.Nature, d.Enregistrement, d.Champ, d.Alignement,
                        d.IsCalculerAlerte);
  }
  FPremierDiffere = 0;
}

// Works in three steps: the text is adjusted, the cell is placed, then the buffer element is
// written as a number, date or text. The cell and the buffer both receive the adjusted text, not
// the one passed in.
void TzrTableauSimple::AlimenterMaintenant(int aLigne, int aColonne, std::string_view aValeur,
                                           TDispositionCelluleType aNature, TzrEnregistrement* aEnregistrement,
                                           TzrChampReport* aChamp, TAlignementIndicateurType aAlignementIndicateur,
                                           bool aIsCalculerAlerte) {
  VerifierPlace(aLigne, aColonne);
  // The field's kinds, read once: millions of values pass here.
  const bool calculTableur = aChamp != nullptr && aChamp->CalculType() == cTableur;
  const TChampType typeRetour = aChamp != nullptr ? aChamp->GetTypeChampRetour() : ftzrTexte;
  // Millions of values pass here unchanged: only a text the spreadsheet would read as a formula is
  // copied, to put the quote before it.
  std::string_view valeur = aValeur;
  // Declared outside the block below because valeur may point into it until the end of the method.
  std::string cite;
  // The quote marks the content as text: "=A1" is stored as "'=A1", and a text that starts with a
  // quote gets a second one so that its own is still shown. Values without a field, and cTableur
  // fields, are not quoted.
  if (FTypeTableur == tExcel && aChamp != nullptr && !calculTableur && !valeur.empty() &&
      (valeur.front() == '\'' || valeur.front() == '=')) {
    cite.reserve(valeur.size() + 1);
    cite.push_back('\'');
    cite.append(valeur);
    valeur = cite;
  } else if (valeur == kValueEmpty) {
    // The marker for an empty value becomes a real empty text, so the empty() tests below cover it
    // too.
    valeur = {};
  }
  // A symbol field that leaves totals out shows nothing in them, and the row or column that would
  // hold only such blanks is noted for hiding. Nothing is removed yet, and the same index is added
  // once per cell concerned; CacherElement sorts that out.
  if (aChamp != nullptr && aChamp->IsSymbole && !aChamp->IsAlerteInclureTotal && IsKindTotalIndicateur(aNature)) {
    valeur = {};
    bool ligneRapport = false;
    bool colonneRapport = false;
    if (FzrReport != nullptr) {
      ligneRapport = FzrReport->zrChampLigneList().GetHasChecked();
      colonneRapport = FzrReport->zrChampColonneList().GetHasChecked();
    }
    const bool enColonne = aAlignementIndicateur == alColonne;
    switch (aNature) {
      case rnpIndicSsTotalLigne:
      case rnpIndicTotalLigne:
        if (enColonne) FIndexCacherColonneList.Add(aColonne);
        break;
      case rnpIndicSsTotalColonne:
      case rnpIndicTotalColonne:
        if (!enColonne) FIndexCacherLigneList.Add(aLigne);
        break;
      case rnpIndicTotalSsTotalLigne:
        if (!enColonne && !colonneRapport) FIndexCacherLigneList.Add(aLigne);
        break;
      case rnpIndicTotalSsTotalColonne:
        if (enColonne && !ligneRapport) FIndexCacherColonneList.Add(aColonne);
        break;
      case rnpIndicTotalCroise:
        if (enColonne && !ligneRapport) {
          FIndexCacherColonneList.Add(aColonne);
        } else if (!enColonne && !colonneRapport) {
          FIndexCacherLigneList.Add(aLigne);
        }
        break;
      default: break;
    }
  }
  // For a cTableur field only labels keep their text. Other places still get a cell, so their kind
  // and field remain known.
  if (calculTableur && !IsLibelle(aNature)) valeur = {};

  auto& place = Place(aLigne, aColonne);
  // An empty text fills a place without a cell but never replaces an existing one, so a blank that
  // arrives late does not remove a value. The buffer element below is emptied even so.
  if (place == nullptr || !valeur.empty()) {
    place = NouvelleCellule(valeur, aNature, aEnregistrement, typeRetour, aChamp);
    if (FTypeTableur == tWeb && aIsCalculerAlerte && aChamp != nullptr) place->CalculerAlerteEnabled();
  }
  if (FTypeTableur == tWeb) return;
  TElementTableau* element = ElementTableau(aLigne, aColonne);
  if (element == nullptr) return;
  if (valeur.empty() || aChamp == nullptr) {
    element->AffecterTexte(valeur);
    return;
  }
  // The settings of the run, fetched once: a grid places millions of values.
  if (!FRegional) FRegional = FormatMachine();
  const FormatSettings& regional = *FRegional;
  std::optional<double> nombre;
  switch (typeRetour) {
    case ftzrNumerique:
      // Subtotal and total places of the row and column headers stay text, even if their content
      // looks like a number: "2024" there is not converted.
      if (aNature != rnpLigneSsTotal && aNature != rnpLigneTotal && aNature != rnpColonneSsTotal &&
          aNature != rnpColonneTotal) {
        nombre = TryStrToFloat(valeur, regional);
      }
      if (nombre) {
        element->AffecterNombre(*nombre);
        // Returns at once because a value left in nombre after the switch is stored as a date.
        return;
      }
      break;
    case ftzrDateTime: nombre = TryStrToDateTime(valeur, regional); break;
    case ftzrDate: nombre = TryStrToDate(valeur, regional); break;
    case ftzrTime:
      // A time may come with a date, so the full form is tried first. Removing the whole days
      // keeps the time alone: 45000.75 becomes 0.75, which is 18:00.
      nombre = TryStrToDateTime(valeur, regional);
      if (!nombre) nombre = TryStrToTime(valeur, regional);
      if (nombre) *nombre -= static_cast<double>(static_cast<long long>(*nombre));
      break;
    default: break;
  }
  if (nombre) {
    element->AffecterDate(*nombre);
  } else {
    // A text that does not parse for its type is kept as it is, with no error.
    element->AffecterTexte(valeur);
  }
}

// Lists the rows and columns to keep, moves their contents aside and rebuilds the grid from them.
// With 4 rows and row 1 hidden, rows 0, 2 and 3 become 0, 1 and 2. The lists come back sorted but
// not emptied, and their indexes refer to the old numbering. The header sizes are not adjusted
// here.
void TzrTableauSimple::CacherElement(TzrIndexList& aIndexCacherLigneList, TzrIndexList& aIndexCacherColonneList) {
  // Waiting values carry places in the present numbering, so they must be placed before it
  // changes.
  PlacerDifferes();
  aIndexCacherLigneList.SupprimerDoublon();
  aIndexCacherColonneList.SupprimerDoublon();
  const int hauteur = FNbreLigne;
  const int largeur = FNbreColonne;
  std::vector<char> ligneCachee(static_cast<std::size_t>(hauteur), 0);
  std::vector<char> colonneCachee(static_cast<std::size_t>(largeur), 0);
  for (const TzrIndex& e : aIndexCacherLigneList.Items()) {
    // Indexes outside the grid are ignored, and marking a row twice does no harm.
    if (e.Index >= 0 && e.Index < hauteur) ligneCachee[static_cast<std::size_t>(e.Index)] = 1;
  }
  for (const TzrIndex& e : aIndexCacherColonneList.Items()) {
    if (e.Index >= 0 && e.Index < largeur) colonneCachee[static_cast<std::size_t>(e.Index)] = 1;
  }
  std::vector<int> lignes;
  std::vector<int> colonnes;
  for (int i = 0; i < hauteur; ++i) {
    if (!ligneCachee[static_cast<std::size_t>(i)]) lignes.push_back(i);
  }
  for (int j = 0; j < largeur; ++j) {
    if (!colonneCachee[static_cast<std::size_t>(j)]) colonnes.push_back(j);
  }
  const int h = static_cast<int>(lignes.size());
  const int w = static_cast<int>(colonnes.size());
  // Read every kept value before the buffers are rebuilt.
  std::vector<TElementTableau> valeurs;
  // False for the web page and after LibererTableauVariant, so a released buffer is not created
  // again. It has to be read now, as PreparerTableau resets what it depends on.
  const bool avecValeurs = FIsTableauVariant || !FTableauColonneVariant.empty();
  if (avecValeurs) {
    valeurs.reserve(static_cast<std::size_t>(h) * static_cast<std::size_t>(w));
    for (int i : lignes) {
      for (int j : colonnes) {
        TElementTableau* element = ElementTableau(i, j);
        valeurs.push_back(element != nullptr ? std::move(*element) : TElementTableau());
      }
    }
  }
  std::vector<std::unique_ptr<TzrCellule, TLibererCellule>> grille;
  grille.reserve(static_cast<std::size_t>(h) * static_cast<std::size_t>(w));
  for (int i : lignes) {
    // Only the owning pointers move: a kept cell stays at the same address in its block, so
    // pointers to it remain valid.
    for (int j : colonnes) grille.push_back(std::move(Place(i, j)));
  }
  // Destroys the cells of the hidden rows and columns. The counts may change only after this
  // point, because Place used the old width to find the cells above.
  FCellules = std::move(grille);
  FNbreLigne = h;
  FNbreColonne = w;
  if (avecValeurs) {
    PreparerTableau(h, w);
    std::size_t k = 0;
    for (int i = 0; i < h; ++i) {
      for (int j = 0; j < w; ++j) {
        if (TElementTableau* element = ElementTableau(i, j)) *element = std::move(valeurs[k]);
        // Advances even where there is no element, to stay in step with the row by row order in
        // which the values were set aside.
        ++k;
      }
    }
  }
}

}  // namespace vantelo
