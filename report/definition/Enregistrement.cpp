/*
 * Holds the rows of a report as text values and sorts, merges, reshapes and aggregates them. A
 * value stores short text in its own bytes, longer text in a heap block, and switches to a third
 * form once it must remember a second text. A record keeps its values right behind itself in one
 * allocation, or in a separate vector once it has outgrown that room. The list owns the records,
 * and its operations that insert, remove or reorder them renew a state mark. The comparison
 * functions supply the orders for sorting and merging, and the aggregation functions reduce a
 * group of records to one value written into a result record.
 */
#include "report/definition/Enregistrement.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/StringList.h"
#include "core/TextHelpers.h"
#include "report/definition/ChampReport.h"
#include "report/definition/FormatCellule.h"
#include "report/definition/Report.h"

namespace vantelo {

namespace {

// The cast keeps bytes above 127, which are negative where char is signed, from passing as blanks.
// NUL is excluded, so it counts as ordinary text.
bool IsBlancVirgule(char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; }

// Checks the quoting of a record's comma text before the platform reader splits it: that reader
// silently runs an unterminated quote to the end and glues text after a closing quote to the next
// entry, which would shift every following value of the record.
void VerifierTexteVirgule(std::string_view aTexte) {
  std::size_t p = 0;
  const std::size_t n = aTexte.size();
  while (p < n) {
    while (p < n && IsBlancVirgule(aTexte[p])) ++p;
    if (p >= n) break;
    if (aTexte[p] == '"') {
      // Kept so that the error can name the opening quote; positions in the messages count from 1.
      const std::size_t debut = p;
      ++p;
      bool ferme = false;
      while (p < n) {
        if (aTexte[p] == '"') {
          // A doubled quote is a literal quote inside the entry, so both characters are skipped
          // and the entry stays open.
          if (p + 1 < n && aTexte[p + 1] == '"') {
            p += 2;
            continue;
          }
          ++p;
          ferme = true;
          break;
        }
        ++p;
      }
      if (!ferme) {
        throw ExceptionDetail("Texte d'enregistrement mal formé : guillemet ouvert à la position " +
                                  std::to_string(debut + 1) + " jamais fermé",
                              std::string(aTexte));
      }
      while (p < n && IsBlancVirgule(aTexte[p])) ++p;
      // Only a comma or the end may follow a closing quote, even after blanks: "a"b is refused at
      // position 4 and "a" b at position 5.
      if (p < n && aTexte[p] != ',') {
        throw ExceptionDetail("Texte d'enregistrement mal formé : texte après le guillemet fermant à la position " +
                                  std::to_string(p + 1),
                              std::string(aTexte));
      }
    } else {
      while (p < n && !IsBlancVirgule(aTexte[p]) && aTexte[p] != ',') ++p;
      while (p < n && IsBlancVirgule(aTexte[p])) ++p;
    }
    // This step also moves the scan on when an entry is empty: at ",," neither loop above
    // advances, and without it the outer loop would not end. An unquoted entry may be followed by
    // another with just a blank between them, so no comma is required here.
    if (p < n && aTexte[p] == ',') ++p;
  }
}

// Values of a running operation, read and written by the indicator's return type.
std::optional<double> LireValeur(const std::string& aTexte, TChampType aType) {
  // No value means empty or unreadable text; callers treat the two alike, and neither is the same
  // as zero.
  if (aTexte.empty()) return std::nullopt;
  const FormatSettings& regional = *FormatMachine();
  switch (aType) {
    case ftzrDateTime: return TryStrToDateTime(aTexte, regional);
    case ftzrDate: return TryStrToDate(aTexte, regional);
    case ftzrTime: return TryStrToTime(aTexte, regional);
    default: return TryStrToFloat(aTexte, regional);
  }
}

std::string EcrireValeur(double aValeur, TChampType aType) {
  const FormatSettings& regional = *FormatMachine();
  switch (aType) {
    case ftzrDateTime: return DateTimeToStr(aValeur, regional);
    case ftzrDate: return DateToStr(aValeur, regional);
    case ftzrTime: return TimeToStr(aValeur, regional);
    default: return FloatToStr(aValeur, regional);
  }
}

// A symbol bound: "." and "," both stand for the decimal separator; "10%" is 0.1.
std::optional<double> LireBorne(const std::string& aTexte) {
  const std::string separateur = SeparateurDecimal();
  std::string texte;
  // Each point or comma is replaced, grouping ones included: "1,234.5" ends up with two decimal
  // separators.
  for (char c : aTexte) {
    if (c == '.' || c == ',') {
      texte += separateur;
    } else {
      texte.push_back(c);
    }
  }
  const FormatSettings& regional = *FormatMachine();
  const std::size_t pourcent = texte.find('%');
  if (pourcent != std::string::npos) {
    // Only the first percent sign is removed, wherever it stands; the rest must read as a number,
    // so "10%" goes through 10 to 0.1.
    texte.erase(pourcent, 1);
    std::optional<double> nombre = TryStrToFloat(texte, regional);
    if (nombre) return *nombre / 100;
    return std::nullopt;
  }
  return TryStrToFloat(texte, regional);
}

// Tests one condition of a symbol, on numbers when everything it needs is numeric and on the raw
// texts otherwise. One unreadable bound is enough to turn the whole test into a text comparison.
bool TesterSymbole(const TzrAlerte& aCondition, const std::string& aValeur, const std::optional<double>& aNombre) {
  const std::optional<double> borne1 = LireBorne(aCondition.ValeurNum1);
  const std::optional<double> borne2 = LireBorne(aCondition.ValeurNum2);
  const bool entre = IsOperateurAlerteEntre(aCondition.Operateur);
  // The second bound matters only to a "between" operator. With another operator, a value of 12
  // and bounds "10" and "" still compare as numbers.
  const bool textes = !aNombre || !borne1 || (entre && !borne2);
  if (textes) return TesterOperateurAlerte(aCondition.Operateur, aValeur, aCondition.ValeurNum1, aCondition.ValeurNum2);
  // The first bound is present here. The second can be absent only when the operator is not a
  // "between" one, and then 0 just fills the parameter.
  return TesterOperateurAlerte(aCondition.Operateur, *aNombre, borne1.value_or(0), borne2.value_or(0));
}

// Rank 1 means the first condition held, rank 2 the second; any other rank takes the last glyph of
// the set. The second glyph of sFeu also depends on the target spreadsheet.
std::string Glyphe(TSymbole aSymbole, int aRang) {
  switch (aSymbole) {
    case sSmiley: return aRang == 1 ? "J" : aRang == 2 ? "L" : "K";
    case sFleche: return aRang == 1 ? "\u00E6" : aRang == 2 ? "\u00E8" : "\u00E2";
    case sFeu:
      if (aRang == 1) return "\u00C5";
      if (aRang == 2) return GetTypeTableur() == tExcel ? "\u02DC" : "\u00C2";
      return "\u00C3";
  }
  return {};
}

}  // namespace

// ---- TzrValeur ----

void TzrValeur::Liberer() noexcept {
  // Frees what the value points to but leaves its bytes as they are. The caller must overwrite the
  // pointer and the kind byte at once, or a second release would free the same block again.
  const unsigned char genre = FOctets[kGenre];
  if (genre == kLong) {
    delete[] Pointeur<char>();
  } else if (genre == kRare) {
    delete Pointeur<TRare>();
  }
}

// Stores plain text and discards whatever form the value had, a remembered second text included.
// Text of up to kCourtMaximum bytes lives in the value itself, with its length serving as the kind
// byte; longer text goes to a heap block.
void TzrValeur::Ecrire(std::string_view aValeur) {
  if (aValeur.size() <= kCourtMaximum) {
    // aValeur may lie in this value's own bytes or block.
    char copie[kCourtMaximum + 1];
    if (!aValeur.empty()) std::memcpy(copie, aValeur.data(), aValeur.size());
    Liberer();
    std::memcpy(FOctets, copie, aValeur.size());
    FOctets[aValeur.size()] = 0;
    FOctets[kGenre] = static_cast<unsigned char>(aValeur.size());
    return;
  }
  if (aValeur.size() > UINT32_MAX) throw ExceptionDetail("Valeur d'enregistrement trop longue");
  const auto longueur = static_cast<std::uint32_t>(aValeur.size());
  // The block holds a 32-bit length, the characters and a closing zero. It is filled before the
  // old content is released, because aValeur may point into that content and because a failed
  // allocation must leave the value as it was.
  char* bloc = new char[sizeof longueur + longueur + 1];
  std::memcpy(bloc, &longueur, sizeof longueur);
  std::memcpy(bloc + sizeof longueur, aValeur.data(), longueur);
  bloc[sizeof longueur + longueur] = 0;
  Liberer();
  std::memcpy(FOctets, &bloc, sizeof bloc);
  FOctets[kGenre] = kLong;
}

// Puts the value in the form that can hold a second text and returns it. The current text is
// carried over, and a value already in that form is returned unchanged, so callers may use this
// without checking first.
TzrValeur::TRare& TzrValeur::Rare() {
  if (FOctets[kGenre] == kRare) return *Pointeur<TRare>();
  auto rare = std::make_unique<TRare>();
  // The text is copied before Liberer, which frees the block it may be read from.
  rare->Valeur = Valeur();
  Liberer();
  TRare* p = rare.release();
  std::memcpy(FOctets, &p, sizeof p);
  FOctets[kGenre] = kRare;
  return *p;
}

// Makes a deep copy: the long and rare forms own heap memory, so copying their bytes would leave
// two values freeing one block. Short text owns nothing, and its bytes are copied as they are.
TzrValeur::TzrValeur(const TzrValeur& aAutre) {
  const unsigned char genre = aAutre.FOctets[kGenre];
  if (genre == kLong) {
    // Ecrire releases the old content first, and these bytes are not set yet. A kind of 0, an
    // empty short text, gives it nothing to free.
    FOctets[kGenre] = 0;
    Ecrire(aAutre.Valeur());
  } else if (genre == kRare) {
    TRare* p = new TRare(*aAutre.Pointeur<TRare>());
    std::memcpy(FOctets, &p, sizeof p);
    FOctets[kGenre] = kRare;
  } else {
    std::memcpy(FOctets, aAutre.FOctets, sizeof FOctets);
  }
}

TzrValeur& TzrValeur::operator=(const TzrValeur& aAutre) {
  // The copy is built in full before it is moved in, so a failed allocation leaves this value
  // untouched.
  if (this != &aAutre) *this = TzrValeur(aAutre);
  return *this;
}

// Sets the text as a fresh starting point: any second text is dropped. SetValeur, by contrast,
// remembers the text it replaces.
void TzrValeur::Affecter(std::string_view aValeur) {
  if (FOctets[kGenre] == kRare) {
    TRare& rare = *Pointeur<TRare>();
    rare.Valeur.assign(aValeur.data(), aValeur.size());
    rare.ValeurBis.reset();
    return;
  }
  Ecrire(aValeur);
}

// Changes the text while ValeurBis keeps the one from before the first change. From "5", setting
// "8" gives "8" with "5" remembered; then setting "9" still remembers "5"; setting "5" again
// forgets the second text.
void TzrValeur::SetValeur(std::string_view aValeur) {
  if (FOctets[kGenre] != kRare || !Pointeur<TRare>()->ValeurBis) {
    // aValeur may be this value's own text: then nothing changes.
    if (aValeur == Valeur()) return;
    // Copied before Rare, which may free the bytes aValeur points to.
    std::string nouvelle(aValeur);
    TRare& rare = Rare();
    rare.ValeurBis = std::move(rare.Valeur);
    rare.Valeur = std::move(nouvelle);
    return;
  }
  TRare& rare = *Pointeur<TRare>();
  rare.Valeur.assign(aValeur.data(), aValeur.size());
  // A second text is stored only while it differs from the current one; SetValeurBis keeps the
  // same rule.
  if (rare.Valeur == *rare.ValeurBis) rare.ValeurBis.reset();
}

void TzrValeur::SetValeurBis(std::string_view aValeur) {
  if (aValeur == Valeur()) {
    if (FOctets[kGenre] == kRare) Pointeur<TRare>()->ValeurBis.reset();
  } else {
    std::string nouvelle(aValeur);
    Rare().ValeurBis = std::move(nouvelle);
  }
}

// ---- TzrEnregistrement ----

TzrEnregistrement::TzrEnregistrement(int aNbreArray, TzrEnregistrementList* aListe, TzrReport* aReport,
                                     bool aIsCreerValeur)
    : TzrEnregistrement(Interne{0}, aNbreArray, aListe, aReport, aIsCreerValeur) {}

TzrEnregistrement::TzrEnregistrement(Interne aInterne, int aNbreArray, TzrEnregistrementList* aListe,
                                     TzrReport* aReport, bool aIsCreerValeur)
    : FReport(aReport != nullptr && aReport->zrReportFinal() != nullptr ? aReport->zrReportFinal() : aReport),
      FzrEnregistrementList(aListe) {
  // A capacity above 0 is passed by Creer, which has allocated the room behind the object.
  // Otherwise there is no such room, and ChangerTaille puts the slots in a separate vector.
  if (aInterne.Capacite > 0) {
    // The slots of the record's own block are made here, empty; the record's size is its room.
    FValeurs = reinterpret_cast<Emplacement*>(reinterpret_cast<unsigned char*>(this) + sizeof(TzrEnregistrement));
    std::uninitialized_fill_n(FValeurs, aInterne.Capacite, TzrValeur(TzrValeur::TVide{}));
    FTaille = static_cast<std::uint16_t>(aInterne.Capacite);
  } else {
    ChangerTaille(aNbreArray);
  }
  // A slot can be empty, holding no value at all, or hold a value whose text is empty. This turns
  // the first state into the second for each slot.
  if (aIsCreerValeur) {
    for (auto& valeur : Emplacements()) valeur = TzrValeur();
  }
}

// Allocates the record and its slots as one block, so that a record with its usual number of
// values costs a single allocation. A negative count is taken as 0.
std::unique_ptr<TzrEnregistrement> TzrEnregistrement::Creer(int aNbreArray, TzrEnregistrementList* aListe,
                                                            TzrReport* aReport, bool aIsCreerValeur) {
  // The slots start right after the object, so its size must be a multiple of their alignment.
  static_assert(sizeof(TzrEnregistrement) % alignof(Emplacement) == 0);
  static_assert(sizeof(TzrEnregistrement) <= 48, "a record of five values fits a 144-byte heap block");
  // Checked before the allocation, since the size is later narrowed to 16 bits.
  if (aNbreArray > kTailleMaximum) ErreurTaille(aNbreArray);
  const int capacite = std::max(aNbreArray, 0);
  void* bloc = ::operator new(sizeof(TzrEnregistrement) + static_cast<std::size_t>(capacite) * sizeof(Emplacement));
  try {
    return std::unique_ptr<TzrEnregistrement>(
        ::new (bloc) TzrEnregistrement(Interne{capacite}, aNbreArray, aListe, aReport, aIsCreerValeur));
  } catch (...) {
    ::operator delete(bloc);
    throw;
  }
}

TzrEnregistrement::~TzrEnregistrement() {
  // Slots behind the record were built by hand in raw memory and must be destroyed by hand.
  // Overflow slots belong to a vector, which destroys them itself.
  if (!IsDebordement()) std::destroy_n(FValeurs, FTaille);
}

TzrEnregistrement::TzrEnregistrement(std::string_view aTexte, TzrEnregistrementList* aListe, TzrReport* aReport)
    : TzrEnregistrement(0, aListe, aReport, false) {
  // Must run before the split, which would accept malformed text without a word.
  VerifierTexteVirgule(aTexte);
  StringList entrees;
  entrees.SetCommaText(aTexte);
  // The record starts with no slots and no room of its own, so the values of a record built from
  // text lie in the overflow vector.
  ChangerTaille(static_cast<int>(entrees.Count()));
  for (std::size_t i = 0; i < entrees.Count(); ++i) {
    AffecterValeur(static_cast<int>(i), entrees[i]);
  }
}

// Copies the record for another list, its place in rows and columns and its second texts included.
// The source also remembers the clone, which is why this method is not const.
std::unique_ptr<TzrEnregistrement> TzrEnregistrement::Clone(TzrEnregistrementList* aNouvelleListe) {
  auto clone = Creer(Taille(), aNouvelleListe, FReport, false);
  clone->PlaceLigne = PlaceLigne;
  clone->PlaceColonne = PlaceColonne;
  for (int i = 0; i < FTaille; ++i) {
    // The clone's slots start out empty, so empty ones need no copy.
    if (!FValeurs[i].IsVide()) clone->FValeurs[i] = FValeurs[i];
  }
  if (!FRare) FRare = std::make_unique<TRareEnregistrement>();
  // A plain pointer that owns nothing: it is valid only while the clone lives, and the next call
  // replaces it.
  FRare->Clone = clone.get();
  return clone;
}

// Resizes the record; kept slots hold their values and new ones are empty. Any size change can end
// slots or move them, so references to values taken earlier must not be used afterwards.
void TzrEnregistrement::ChangerTaille(int aNouvelleTaille) {
  const int taille = std::max(aNouvelleTaille, 0);
  if (taille > kTailleMaximum) ErreurTaille(taille);
  // Once the slots are in the vector they stay there, even if the record shrinks again. The data
  // pointer is read anew after each resize because the vector may have moved them.
  if (IsDebordement()) {
    FRare->Debordement.resize(static_cast<std::size_t>(taille), TzrValeur(TzrValeur::TVide{}));
    FValeurs = FRare->Debordement.data();
  } else if (taille <= FTaille) {
    // The record's own block keeps its first slots; the others end here.
    std::destroy_n(FValeurs + taille, FTaille - taille);
  } else {
    // More slots than the record's own block holds: all of them move to a block of their own.
    std::vector<Emplacement> debordement;
    debordement.reserve(static_cast<std::size_t>(taille));
    for (int i = 0; i < FTaille; ++i) debordement.push_back(std::move(FValeurs[i]));
    debordement.resize(static_cast<std::size_t>(taille), TzrValeur(TzrValeur::TVide{}));
    // The slots moved from are still live objects in the record's block, so they are destroyed
    // before FValeurs is pointed elsewhere.
    std::destroy_n(FValeurs, FTaille);
    if (!FRare) FRare = std::make_unique<TRareEnregistrement>();
    FRare->Debordement = std::move(debordement);
    FRare->IsDebordement = true;
    FValeurs = FRare->Debordement.data();
  }
  FTaille = static_cast<std::uint16_t>(taille);
}

void TzrEnregistrement::ErreurTaille(int aTaille) {
  throw ExceptionDetail("Un enregistrement de " + std::to_string(aTaille) + " valeurs dépasse les " +
                        std::to_string(kTailleMaximum) + " qu'il peut tenir");
}

void TzrEnregistrement::ErreurItem(int aIndex) const {
  // Separates the two ways a lookup fails: a position outside the record, and a valid position
  // whose slot is empty.
  if (aIndex < 0 || aIndex >= Taille()) {
    throw ExceptionDetail("Position de valeur " + std::to_string(aIndex) + " hors de l'enregistrement, qui a " +
                          std::to_string(Taille()) + " valeurs");
  }
  throw ExceptionDetail("Position de valeur " + std::to_string(aIndex) + " non remplie dans l'enregistrement");
}

void TzrEnregistrement::SetItem(int aIndex, std::unique_ptr<TzrValeur> aValeur) {
  if (aIndex < 0 || aIndex >= Taille()) {
    throw ExceptionDetail("Position de valeur " + std::to_string(aIndex) + " hors de l'enregistrement, qui a " +
                          std::to_string(Taille()) + " valeurs");
  }
  // A null pointer is accepted and empties the slot.
  FValeurs[aIndex] = aValeur ? std::move(*aValeur) : TzrValeur(TzrValeur::TVide{});
}

void TzrEnregistrement::AffecterValeur(int aIndex, std::string_view aValeur) {
  // An empty slot is given a value first, because Item reports such a slot as not filled. A
  // position out of range falls through to Item.
  if (aIndex >= 0 && aIndex < Taille() && FValeurs[aIndex].IsVide()) FValeurs[aIndex] = TzrValeur();
  Item(aIndex).Affecter(aValeur);
}

// Copies a value with its second text from another record, or from another position of the same
// one. A bIndex of -1 means the same position in both.
void TzrEnregistrement::AffecterValeur(int aIndex, const TzrEnregistrement& aEnregistrement, int bIndex) {
  const TzrValeur& source = aEnregistrement.Item(bIndex == -1 ? aIndex : bIndex);
  // Copying a slot onto itself has to stop here: Affecter would drop the second text before it
  // could be read back.
  if (aIndex >= 0 && aIndex < Taille() && &source == &FValeurs[aIndex]) return;
  if (aIndex >= 0 && aIndex < Taille() && FValeurs[aIndex].IsVide()) FValeurs[aIndex] = TzrValeur();
  TzrValeur& cible = Item(aIndex);
  // Affecter comes first because it clears the second text, and because SetValeurBis compares with
  // the current text to decide whether there is anything to store.
  cible.Affecter(source.Valeur());
  cible.SetValeurBis(source.ValeurBis());
}

std::string TzrEnregistrement::Debug() const {
  StringList liste;
  // An empty slot is written as an empty entry, so the later values keep their positions.
  for (const auto& valeur : Emplacements()) liste.Add(valeur.IsVide() ? std::string() : valeur.Valeur().str());
  return liste.CommaText();
}

std::string TzrEnregistrement::DebugBis() const {
  StringList liste;
  for (const auto& valeur : Emplacements()) liste.Add(valeur.IsVide() ? std::string() : valeur.ValeurBis().str());
  return liste.CommaText();
}

// Where the model holds kValueAll, this record must hold it too; other model values set no
// condition. A model of kValueAll, "x" accepts kValueAll, "y" but refuses "a", "x".
bool TzrEnregistrement::IsConformeModele(const TzrEnregistrement& aModele, int aNombreDimension) const {
  for (int i = 0; i < aNombreDimension; ++i) {
    if (aModele.GetValeur(i) == kValueAll && GetValeur(i) != kValueAll) return false;
  }
  return true;
}

// Tests the value of the field the symbol depends on and writes the matching glyph at the symbol's
// own position. The first condition wins when both hold; when neither does, the rank stays 3.
void TzrEnregistrement::CalculerSymbole(const TzrChampReport& aChpSymbole) {
  if (aChpSymbole.zrChampSymbole == nullptr) return;
  const std::string valeur = GetValeur(aChpSymbole.zrChampSymbole->PlaceDansRequete);
  // An empty text gives no number, so it is compared as text and is not taken for 0.
  const std::optional<double> nombre = valeur.empty() ? std::nullopt : TryStrToFloat(valeur, *FormatMachine());
  int rang = 3;
  if (TesterSymbole(aChpSymbole.Symbole1(), valeur, nombre)) {
    rang = 1;
  } else if (TesterSymbole(aChpSymbole.Symbole2(), valeur, nombre)) {
    rang = 2;
  }
  SetValeur(aChpSymbole.PlaceDansRequete, Glyphe(aChpSymbole.Symbole, rang));
}

// ---- TzrEnregistrementList ----

TzrEnregistrementList::TzrEnregistrementList(std::vector<TzrChampReport*> aChpSelectList)
    : FzrChampSelectList(std::move(aChpSelectList)) {}

TzrEnregistrementList::~TzrEnregistrementList() {
  // Freeing a large list otherwise waits on memory at each record and again at its values:
  // fetch them a few records ahead.
  constexpr std::size_t kAvance = 8;
  for (std::size_t i = 0; i < FItems.size(); ++i) {
    // The record is fetched sixteen steps ahead and its values eight steps ahead, because finding
    // the values means reading the record, which should have arrived by then.
    if (i + 2 * kAvance < FItems.size()) TzrEnregistrement::PrechargerEnregistrement(FItems[i + 2 * kAvance].get());
    if (i + kAvance < FItems.size()) FItems[i + kAvance]->PrechargerValeur(0);
    FItems[i].reset();
  }
}

TzrEnregistrementList::TzrEnregistrementList(const TzrChampReportList& aChpSelectList) {
  for (std::size_t i = 0; i < aChpSelectList.Count(); ++i) FzrChampSelectList.push_back(aChpSelectList.GetItem(i));
}

void TzrEnregistrementList::ErreurIndice(int aIndex) const {
  throw ExceptionDetail("Indice d'enregistrement " + std::to_string(aIndex) + " hors de la liste (" +
                        std::to_string(Count()) + " enregistrements)");
}

TzrEnregistrement* TzrEnregistrementList::Add(std::unique_ptr<TzrEnregistrement> aEnregistrement) {
  FItems.push_back(std::move(aEnregistrement));
  return FItems.back().get();
}

TzrEnregistrement* TzrEnregistrementList::Insert(int aIndex, std::unique_ptr<TzrEnregistrement> aEnregistrement) {
  // An index equal to the count is valid and appends.
  if (aIndex < 0 || aIndex > Count()) {
    throw ExceptionDetail("Indice d'insertion " + std::to_string(aIndex) + " hors de la liste (" +
                          std::to_string(Count()) + " enregistrements)");
  }
  // The order kept by Permuter describes the positions of the current records, so it no longer
  // fits once one is added, removed or moved by other means.
  OublierOrdreAvantPermutation();
  FEtat.Renouveler();
  return FItems.insert(FItems.begin() + aIndex, std::move(aEnregistrement))->get();
}

// Takes the record out of the list and hands its ownership to the caller; later records move down
// one place.
std::unique_ptr<TzrEnregistrement> TzrEnregistrementList::Extraire(int aIndex) {
  GetItem(aIndex);
  OublierOrdreAvantPermutation();
  FEtat.Renouveler();
  std::unique_ptr<TzrEnregistrement> enregistrement = std::move(FItems[aIndex]);
  FItems.erase(FItems.begin() + aIndex);
  return enregistrement;
}

void TzrEnregistrementList::Vider() {
  OublierOrdreAvantPermutation();
  FEtat.Renouveler();
  while (!FItems.empty()) FItems.pop_back();
}

std::string TzrEnregistrementList::Debug() const {
  std::string texte;
  for (const auto& enregistrement : FItems) texte += enregistrement->Debug() + "\r\n";
  return texte;
}

void TzrEnregistrementList::Trier(const TComparerEnregistrement& aComparer) {
  OublierOrdreAvantPermutation();
  FEtat.Renouveler();
  // Stable, so records that compare equal keep their current order; a comparer that finds nothing
  // to compare leaves the list as it is.
  std::stable_sort(FItems.begin(), FItems.end(),
                   [&](const std::unique_ptr<TzrEnregistrement>& a, const std::unique_ptr<TzrEnregistrement>& b) {
                     return aComparer(*a, *b) < 0;
                   });
}

void TzrEnregistrementList::CalculerSymbole(const TzrChampReport& aChpSymbole) {
  for (const auto& enregistrement : FItems) enregistrement->CalculerSymbole(aChpSymbole);
}

// Merges the rows of another query into this list, like the merge step of a merge sort. Rows with
// equal keys are combined and the others are cloned in at their place. aList keeps its records,
// but they end up sorted.
void TzrEnregistrementList::Fusionner_MultiRequete(TzrEnregistrementList& aList,
                                                   const std::vector<TzrChampReport*>& aChpList) {
  TzrReport* report = nullptr;
  if (!FItems.empty()) report = FItems.front()->zrReport();
  if (report == nullptr && aList.Count() > 0) report = aList.GetItem(0)->zrReport();
  const int nbreRupture = report != nullptr ? static_cast<int>(report->zrChampRuptureTrieeList().Count()) : 0;
  const TComparerEnregistrement comparer = [&](const TzrEnregistrement& a, const TzrEnregistrement& b) {
    return ComparerEnregistrementMultiRequete(a, b, FzrChampSelectList, nbreRupture);
  };
  // Both lists need the same order: the walk below only moves forward and would miss matches in
  // unsorted lists.
  Trier(comparer);
  aList.Trier(comparer);
  // The walk reads FItems[i] straight away, so an empty list is handled apart.
  if (FItems.empty()) {
    for (const auto& enregistrement : aList.FItems) Add(enregistrement->Clone(this));
    return;
  }
  int i = 0;
  // With keys 1, 3 here and 2, 3 in aList, i moves to the 3, the 2 is inserted before it, and i
  // then points at the 2. The next row, 3, moves past it and meets its match.
  for (const auto& b : aList.FItems) {
    int c = comparer(*FItems[i], *b);
    // Stops at the last record at the latest, so a c still negative afterwards means that the row
    // goes after every record here.
    while (c < 0 && i < Count() - 1) {
      ++i;
      c = comparer(*FItems[i], *b);
    }
    if (c == 0) {
      TzrEnregistrement& cible = *FItems[i];
      for (std::size_t p = 0; p < aChpList.size(); ++p) {
        const int position = static_cast<int>(p);
        // Fields for which IsNeededZR holds are the keys and are already equal; only the others
        // are filled in.
        if (aChpList[p] == nullptr || aChpList[p]->IsNeededZR()) continue;
        if (!cible.HasItem(position) || !b->HasItem(position)) continue;
        // Only gaps are filled: a text already present here wins over the one from aList.
        if (cible.GetValeur(position).empty()) cible.SetValeur(position, b->GetValeur(position));
      }
    } else if (c < 0) {
      Add(b->Clone(this));
    } else {
      // i is left on the inserted clone, so that a following row of aList with the same key is
      // combined with it.
      Insert(i, b->Clone(this));
    }
  }
}

// Rebuilds each record for a new field list: position i receives the value that lay at the field's
// PlaceDansRequete. Old values a, b, c with fields at places 2 and 0 become c, a.
void TzrEnregistrementList::ReduireTaille(const std::vector<TzrChampReport*>& aChpSelectList) {
  // The records stay, their values do not.
  FEtat.Renouveler();
  for (const auto& enregistrement : FItems) {
    const int ancienneTaille = enregistrement->Taille();
    // The values are copied out first, because resizing to 0 destroys them.
    std::vector<std::unique_ptr<TzrValeur>> anciennes(static_cast<std::size_t>(ancienneTaille));
    for (int i = 0; i < ancienneTaille; ++i) {
      if (enregistrement->HasItem(i)) anciennes[i] = std::make_unique<TzrValeur>(enregistrement->Item(i));
    }
    enregistrement->ChangerTaille(0);
    enregistrement->ChangerTaille(static_cast<int>(aChpSelectList.size()));
    for (std::size_t i = 0; i < aChpSelectList.size(); ++i) {
      const int place = aChpSelectList[i] != nullptr ? aChpSelectList[i]->PlaceDansRequete : -1;
      if (place >= 0 && place < ancienneTaille && anciennes[place]) {
        // A copy is taken because two fields may name the same old place.
        enregistrement->SetItem(static_cast<int>(i), anciennes[place]->CopierValeur());
      } else {
        // A null field or a place without a value gives a value with empty text, so that no slot
        // is left unfilled.
        enregistrement->SetItem(static_cast<int>(i), std::make_unique<TzrValeur>());
      }
    }
  }
}

// Replaces each record's value by a running total, a difference from the previous record or a
// relative variation, following the order of the view. Other modes change nothing.
void OpererEnregistrements(TzrEnregistrementVue aEnregistrements, const TzrChampReport& aIndic,
                           const TOperationIndicateur& aOperation) {
  const TOperationIndicateurType mode = aOperation.Mode;
  if (mode != aCumul && mode != aDifference && mode != aVariation) return;
  if (aEnregistrements.empty()) return;
  const int place = aIndic.PlaceDansRequete;
  const TChampType type = aIndic.TypeChampRetour();
  double precedent = 0;
  bool isPrecedentVide = true;
  // Difference and variation start from the first record's own value, so a first value that is a
  // number gives a difference of 0. A total starts from nothing.
  if (mode != aCumul) {
    const std::optional<double> premier = LireValeur(aEnregistrements.front()->GetValeur(place), type);
    precedent = premier.value_or(0);
    isPrecedentVide = !premier;
  }
  for (const auto& enregistrement : aEnregistrements) {
    // Read before the result is written to the same position. The previous value is kept in a
    // local for the same reason, since the record behind already holds a result.
    const std::optional<double> lu = LireValeur(enregistrement->GetValeur(place), type);
    const double courant = lu.value_or(0);
    const bool isCourantVide = !lu;
    std::string resultat;
    switch (mode) {
      case aCumul:
        // A gap repeats the total so far, and gaps before the first number stay empty: 10, empty,
        // 5 gives 10, 10, 15.
        if (isCourantVide && !isPrecedentVide) {
          resultat = EcrireValeur(precedent, type);
        } else if (!isCourantVide) {
          resultat = EcrireValeur(isPrecedentVide ? courant : courant + precedent, type);
        }
        precedent += courant;
        isPrecedentVide = isPrecedentVide && isCourantVide;
        break;
      case aDifference:
        // A gap counts as 0 after a number, and a number after a gap stands as it is: 10, 15,
        // empty, 4 gives 0, 5, -15, 4.
        if (isCourantVide) {
          if (!isPrecedentVide) resultat = EcrireValeur(-precedent, type);
        } else {
          resultat = EcrireValeur(isPrecedentVide ? courant : courant - precedent, type);
        }
        precedent = courant;
        isPrecedentVide = isCourantVide;
        break;
      default:
        // A variation needs both numbers and a previous one other than 0; otherwise the result is
        // empty text.
        if (!isCourantVide && !isPrecedentVide && precedent != 0) {
          // Dividing by the absolute value keeps the sign for the direction of the change: from
          // -10 to -5 gives 0.5, a rise.
          resultat = EcrireValeur((courant - precedent) / std::fabs(precedent), type);
        }
        precedent = courant;
        isPrecedentVide = isCourantVide;
        break;
    }
    // SetValeur keeps the text from before the operation as the second text when the result
    // differs from it.
    enregistrement->SetValeur(place, resultat);
  }
  // Done after the loop, which would otherwise write a result over the blank.
  if (aIndic.GetIsCacherElement1()) aEnregistrements.front()->SetValeur(place, std::string());
}

void TzrEnregistrementList::Operer(const TzrChampReport& aIndic, const TOperationIndicateur& aOperation) {
  const std::vector<TzrEnregistrement*> pointeurs = Pointeurs();
  OpererEnregistrements(pointeurs, aIndic, aOperation);
}

// Removes the given records and frees them, so the caller's pointers to them are invalid
// afterwards. Pointers that are not in the list are ignored, and the remaining records keep their
// order.
void TzrEnregistrementList::Supprimer(const std::vector<TzrEnregistrement*>& aEnregistrements) {
  OublierOrdreAvantPermutation();
  FEtat.Renouveler();
  if (aEnregistrements.empty()) return;
  const std::set<const TzrEnregistrement*> retires(aEnregistrements.begin(), aEnregistrements.end());
  FItems.erase(std::remove_if(FItems.begin(), FItems.end(),
                              [&](const std::unique_ptr<TzrEnregistrement>& e) { return retires.count(e.get()) != 0; }),
               FItems.end());
}

std::vector<TzrEnregistrement*> TzrEnregistrementList::Pointeurs() const {
  std::vector<TzrEnregistrement*> pointeurs;
  Pointeurs(pointeurs);
  return pointeurs;
}

void TzrEnregistrementList::Pointeurs(std::vector<TzrEnregistrement*>& aPointeurs) const {
  // Written once: a resize would first clear a new block, then this would write it again.
  if (aPointeurs.size() != FItems.size()) {
    aPointeurs.clear();
    aPointeurs.reserve(FItems.size());
    for (const auto& e : FItems) aPointeurs.push_back(e.get());
    return;
  }
  for (std::size_t i = 0; i < FItems.size(); ++i) aPointeurs[i] = FItems[i].get();
}

void TzrEnregistrementList::Permuter(const std::vector<int>& aOrdre) {
  std::vector<TzrEnregistrement*> enregistrements;
  // The other overload keeps the order it is given, so it receives a copy.
  Permuter(std::vector<int>(aOrdre), enregistrements);
}

// Puts the records in a new order, where aOrdre[i] is the present position of the record that goes
// to place i: 2, 0, 1 turns A, B, C into C, A, B. On return aEnregistrements lists the records in
// the new order.
void TzrEnregistrementList::Permuter(std::vector<int>&& aOrdre, std::vector<TzrEnregistrement*>& aEnregistrements) {
  const std::size_t n = FItems.size();
  if (aOrdre.size() != n) throw ExceptionDetail("Ordre des enregistrements de taille incorrecte");
  {
    // With n entries, all in range and none repeated, each position occurs exactly once. A repeat
    // would make two places own the same record and lose another.
    std::vector<bool> vus(n, false);
    for (int i : aOrdre) {
      if (i < 0 || static_cast<std::size_t>(i) >= n || vus[static_cast<std::size_t>(i)]) {
        throw ExceptionDetail("Ordre des enregistrements incorrect");
      }
      vus[static_cast<std::size_t>(i)] = true;
    }
  }
  // Read in the new order into the caller's room, then laid back: every record is owned again
  // once each place has been handed its new one, and nothing in between can fail.
  if (aEnregistrements.size() != n) {
    aEnregistrements.clear();
    aEnregistrements.reserve(n);
    for (int i : aOrdre) aEnregistrements.push_back(FItems[static_cast<std::size_t>(i)].get());
  } else {
    for (std::size_t i = 0; i < n; ++i) aEnregistrements[i] = FItems[static_cast<std::size_t>(aOrdre[i])].get();
  }
  // Ownership is given up everywhere before it is handed out again; otherwise reset would free a
  // record that still has to go to another place.
  for (auto& e : FItems) static_cast<void>(e.release());
  for (std::size_t i = 0; i < n; ++i) FItems[i].reset(aEnregistrements[i]);
  FOrdreAvantPermutation = std::move(aOrdre);
  FEtat.Renouveler();
}

namespace {
// Marks are never given twice in a process, so that marks of different lists never meet.
constinit std::atomic<std::uint64_t> gEtatSuivant{1};
}  // namespace

std::uint64_t TzrEnregistrementList::TEtat::Nouveau() noexcept {
  // Relaxed order is enough: the marks only have to differ, and they order no other memory.
  return gEtatSuivant.fetch_add(1, std::memory_order_relaxed);
}

std::optional<double> LireValeurTypee(const std::string& aTexte, TChampType aType) { return LireValeur(aTexte, aType); }
std::string EcrireValeurTypee(double aValeur, TChampType aType) { return EcrireValeur(aValeur, aType); }

// Finds the first record after the front one that serves as reference for aEnregistrement. The
// front record is the model: where it holds kValueAll the candidate must too, and elsewhere the
// candidate must match aEnregistrement. Returns null when there is none.
TzrEnregistrement* TzrEnregistrementList::ChercherReference(const TzrEnregistrement& aEnregistrement,
                                                            int aNombreDimension) const {
  if (FItems.empty()) return nullptr;
  const TzrEnregistrement& modele = *FItems.front();
  // Starts at 1 because the model is not a candidate itself.
  for (std::size_t k = 1; k < FItems.size(); ++k) {
    const TzrEnregistrement& candidat = *FItems[k];
    bool isTrouve = true;
    for (int p = 0; p < aNombreDimension && isTrouve; ++p) {
      if (modele.GetValeur(p) == kValueAll) {
        isTrouve = candidat.GetValeur(p) == kValueAll;
      } else {
        isTrouve = candidat.GetValeur(p) == aEnregistrement.GetValeur(p);
      }
    }
    if (isTrouve) return FItems[k].get();
  }
  return nullptr;
}

// ---- Comparisons ----

namespace {

// Reduces a comparison to -1, 0 or 1. The operands come in swapped, so an ascending sort turns the
// sign back while a descending one keeps it.
int SensRegleR(int aComparaison, bool aIsDecroissant) {
  if (aComparaison > 0) return aIsDecroissant ? 1 : -1;
  if (aComparaison < 0) return aIsDecroissant ? -1 : 1;
  return 0;
}

}  // namespace

int ComparerRegleR(const std::string& aValeur1, const std::string& aValeur2, TChampType aType, bool aIsDecroissant) {
  return SensRegleR(TzrChampReport::ClassCompareValeur(aValeur2, aValeur1, aType, aIsDecroissant), aIsDecroissant);
}

int ComparerRegleR(const std::string& aValeur1, const std::string& aValeur2, TChampType aType, bool aIsDecroissant,
                   const FormatSettings& aReglages) {
  return SensRegleR(TzrChampReport::ClassCompareValeur(aValeur2, aValeur1, aType, aIsDecroissant, aReglages),
                    aIsDecroissant);
}

// Compares the key fields, the break fields before the rest. Records that differ only in other
// fields compare equal, which lets the merge combine them.
int ComparerEnregistrementMultiRequete(const TzrEnregistrement& a, const TzrEnregistrement& b,
                                       const std::vector<TzrChampReport*>& aChpList, int aNbreRupture) {
  const int n = static_cast<int>(aChpList.size());
  // Break fields take the last positions: with five fields and two breaks, positions 3 and 4 are
  // compared first, then 0 to 2. The clamp covers a break count larger than the field list.
  const int debutRupture = std::clamp(n - aNbreRupture, 0, n);
  auto comparerPosition = [&](int p) {
    const TzrChampReport* champ = aChpList[p];
    if (champ == nullptr || !champ->IsNeededZR()) return 0;
    return ComparerRegleR(a.GetValeur(p), b.GetValeur(p), champ->TypeChampRetour(), champ->Tri() == tDecroissant);
  };
  for (int p = debutRupture; p < n; ++p) {
    if (const int c = comparerPosition(p)) return c;
  }
  for (int p = 0; p < debutRupture; ++p) {
    if (const int c = comparerPosition(p)) return c;
  }
  return 0;
}

int ComparerEnregistrementReagregation(const TzrEnregistrement& a, const TzrEnregistrement& b,
                                       const std::vector<TzrChampReport*>& aChpSelectList) {
  for (std::size_t p = 0; p < aChpSelectList.size(); ++p) {
    const TzrChampReport* champ = aChpSelectList[p];
    // Only fields without aggregation identify a group, so a result of 0 means that both records
    // belong to the same one.
    if (champ == nullptr || champ->Agregation() != aAucune) continue;
    const int position = static_cast<int>(p);
    if (const int c = TzrChampReport::ClassCompareValeur(a.GetValeur(position), b.GetValeur(position),
                                                         champ->TypeChamp(), false)) {
      return c;
    }
  }
  return 0;
}

// Compares along the listing's sort fields in the order of that list, each value being read at the
// field's place in the query. Without a list all records are equal, and a stable sort leaves them
// alone.
int ComparerEnregistrementListing(const TzrEnregistrement& a, const TzrEnregistrement& b, TzrReport& aReport) {
  const TzrChampReportList* liste = aReport.zrChampTrieeListingList;
  if (liste == nullptr) return 0;
  for (std::size_t i = 0; i < liste->Count(); ++i) {
    const TzrChampReport* champ = liste->GetItem(i);
    if (champ->Tri() != tCroissant && champ->Tri() != tDecroissant) continue;
    const int place = champ->PlaceDansRequete;
    if (const int c = ComparerRegleR(a.GetValeur(place), b.GetValeur(place), champ->TypeChampRetour(),
                                     champ->Tri() == tDecroissant)) {
      return c;
    }
  }
  return 0;
}

int ComparerEnregistrementRupture(const TzrEnregistrement& a, const TzrEnregistrement& b, TzrReport& aReport) {
  TzrChampReportList& liste = aReport.zrChampRuptureTrieeList();
  const int horsRupture = aReport.GetCountChampHorsRupture();
  for (std::size_t i = 0; i < liste.Count(); ++i) {
    const TzrChampReport* champ = liste.GetItem(i);
    if (champ->Tri() == tAucun) continue;
    // Break values follow the other fields. With four fields before them, the second break is read
    // at position 5; an unsorted break is skipped but still takes up its position.
    const int position = horsRupture + static_cast<int>(i);
    if (const int c = champ->CompareValeur(a.GetValeur(position), b.GetValeur(position))) return c;
  }
  return 0;
}

int ComparerPlaceLigne(const TzrEnregistrement& a, const TzrEnregistrement& b) {
  // Compared rather than subtracted, so distant places cannot overflow.
  return a.PlaceLigne < b.PlaceLigne ? -1 : a.PlaceLigne > b.PlaceLigne ? 1 : 0;
}

int ComparerPlaceColonne(const TzrEnregistrement& a, const TzrEnregistrement& b) {
  return a.PlaceColonne < b.PlaceColonne ? -1 : a.PlaceColonne > b.PlaceColonne ? 1 : 0;
}

// ---- Aggregations over a record list ----

namespace {

// Visits the values to aggregate: every value not marked duplicated, then each duplicated value
// whose original record was not visited yet (that record then counts as visited).
template <typename F>
void ParcourirValeurs(TzrEnregistrementVue aListe, int aIndex, bool aIsFiltrer, F&& aVisiter) {
  if (!aIsFiltrer) {
    // The records of a group lie anywhere in memory: fetch them a few steps ahead.
    for (std::size_t i = 0; i < aListe.size(); ++i) {
      PrechargerSuite(aListe, i, aIndex);
      aVisiter(aListe[i]->GetValeur(aIndex));
    }
    return;
  }
  // Holds the records already counted, either visited themselves or standing as the original of a
  // visited duplicate.
  std::set<const TzrEnregistrement*> vus;
  for (int i = 0; i < static_cast<int>(aListe.size()); ++i) {
    const TzrEnregistrement* e = aListe[static_cast<std::size_t>(i)];
    if (e->GetIsDupliqued(aIndex)) continue;
    vus.insert(e);
    aVisiter(e->GetValeur(aIndex));
  }
  // A second pass is needed because a duplicate may come before its original in the list. Two
  // duplicates of one original outside the list count once, since the first marks the original.
  for (int i = 0; i < static_cast<int>(aListe.size()); ++i) {
    const TzrEnregistrement* e = aListe[static_cast<std::size_t>(i)];
    if (!e->GetIsDupliqued(aIndex)) continue;
    if (!vus.insert(e->GetzrEnregistrementOriginal(aIndex)).second) continue;
    aVisiter(e->GetValeur(aIndex));
  }
}

// The count tells a sum of 0 from a sum over no number at all, and serves as divisor for the
// average.
struct TSomme {
  double Somme = 0;
  int Nombre = 0;
};

TSomme Sommer(TzrEnregistrementVue aListe, int aIndex, bool aIsFiltrer) {
  TSomme somme;
  // One set of format settings is held for the whole pass, so it is not fetched for each value.
  const std::shared_ptr<const FormatSettings> regional = FormatMachine();
  ParcourirValeurs(aListe, aIndex, aIsFiltrer, [&](const std::string& aValeur) {
    if (aValeur.empty()) return;
    if (const std::optional<double> nombre = TryStrToFloat(aValeur, *regional)) {
      somme.Somme += *nombre;
      ++somme.Nombre;
    }
  });
  return somme;
}

// Finds the largest or smallest value and writes it at the same position of the result record. An
// empty list writes nothing.
void CalculerExtremum(TzrEnregistrement& aEnregistrement, TzrEnregistrementVue aListe, int aIndex,
                      TChampType aType, bool aIsMaximum) {
  if (static_cast<int>(aListe.size()) == 0) return;
  // Text and boolean values are compared as texts, empty ones included. Other types are compared
  // as numbers, and texts that cannot be read are skipped.
  if (aType == ftzrTexte || aType == ftzrBooleen) {
    std::string resultat = aListe[0]->GetValeur(aIndex);
    for (int i = 1; i < static_cast<int>(aListe.size()); ++i) {
      const TTexteValeur valeur = aListe[static_cast<std::size_t>(i)]->GetValeur(aIndex);
      if (aIsMaximum ? valeur > resultat : valeur < resultat) resultat = valeur;
    }
    aEnregistrement.AffecterValeur(aIndex, resultat);
    return;
  }
  std::optional<double> resultat;
  for (int i = 0; i < static_cast<int>(aListe.size()); ++i) {
    const std::optional<double> valeur = LireValeur(aListe[static_cast<std::size_t>(i)]->GetValeur(aIndex), aType);
    if (!valeur) continue;
    if (!resultat || (aIsMaximum ? *valeur >= *resultat : *valeur <= *resultat)) resultat = valeur;
  }
  // When no value could be read, the result record keeps what it had, whereas sum, average and
  // count write an empty text.
  if (resultat) aEnregistrement.AffecterValeur(aIndex, EcrireValeur(*resultat, aType));
}

}  // namespace

void ClassCalculerSomme(TzrEnregistrement& aEnregistrement, TzrEnregistrementVue aEnregistrementList,
                        int aIndex, TChampType /*aTypeChamp*/, bool aIsFiltrerDupliqued) {
  const TSomme somme = Sommer(aEnregistrementList, aIndex, aIsFiltrerDupliqued);
  // An empty text, not 0, marks a group without a single number.
  aEnregistrement.AffecterValeur(aIndex, somme.Nombre > 0 ? FloatToStr(somme.Somme, *FormatMachine()) : "");
}

void ClassCalculerMoyenne(TzrEnregistrement& aEnregistrement, TzrEnregistrementVue aEnregistrementList,
                          int aIndex, TChampType /*aTypeChamp*/, bool aIsFiltrerDupliqued) {
  const TSomme somme = Sommer(aEnregistrementList, aIndex, aIsFiltrerDupliqued);
  // The divisor is the number of values read, so empty and unreadable ones do not lower the
  // average: 10, empty, 20 gives 15.
  aEnregistrement.AffecterValeur(aIndex,
                                 somme.Nombre > 0 ? FloatToStr(somme.Somme / somme.Nombre, *FormatMachine()) : "");
}

void ClassCalculerNombreDe(TzrEnregistrement& aEnregistrement, TzrEnregistrementVue aEnregistrementList,
                           int aIndex, TChampType aTypeChamp, bool aIsFiltrerDupliqued) {
  int nombre = 0;
  ParcourirValeurs(aEnregistrementList, aIndex, aIsFiltrerDupliqued, [&](const std::string& aValeur) {
    if (aValeur.empty()) return;
    // Any non-empty text or boolean counts; a value of another type counts only if it can be read
    // as that type. A count of 0 is written as empty text.
    if (aTypeChamp == ftzrTexte || aTypeChamp == ftzrBooleen || LireValeur(aValeur, aTypeChamp)) ++nombre;
  });
  aEnregistrement.AffecterValeur(aIndex, nombre > 0 ? std::to_string(nombre) : "");
}

void ClassCalculerMaximum(TzrEnregistrement& aEnregistrement, TzrEnregistrementVue aEnregistrementList,
                          int aIndex, TChampType aTypeChamp) {
  CalculerExtremum(aEnregistrement, aEnregistrementList, aIndex, aTypeChamp, true);
}

void ClassCalculerMinimum(TzrEnregistrement& aEnregistrement, TzrEnregistrementVue aEnregistrementList,
                          int aIndex, TChampType aTypeChamp) {
  CalculerExtremum(aEnregistrement, aEnregistrementList, aIndex, aTypeChamp, false);
}


namespace {
// Holds the pointer vector behind the view passed to the aggregations. As a temporary it lives
// until the end of the full call expression, so the view stays valid for the whole computation.
struct TVueListe {
  explicit TVueListe(const TzrEnregistrementList& aListe) : Pointeurs(aListe.Pointeurs()) {}
  std::vector<TzrEnregistrement*> Pointeurs;
};
}  // namespace

void ClassCalculerSomme(TzrEnregistrement& aEnregistrement, const TzrEnregistrementList& aEnregistrementList,
                        int aIndex, TChampType aTypeChamp, bool aIsFiltrerDupliqued) {
  ClassCalculerSomme(aEnregistrement, TVueListe(aEnregistrementList).Pointeurs, aIndex, aTypeChamp, aIsFiltrerDupliqued);
}
void ClassCalculerMoyenne(TzrEnregistrement& aEnregistrement, const TzrEnregistrementList& aEnregistrementList,
                          int aIndex, TChampType aTypeChamp, bool aIsFiltrerDupliqued) {
  ClassCalculerMoyenne(aEnregistrement, TVueListe(aEnregistrementList).Pointeurs, aIndex, aTypeChamp, aIsFiltrerDupliqued);
}
void ClassCalculerNombreDe(TzrEnregistrement& aEnregistrement, const TzrEnregistrementList& aEnregistrementList,
                           int aIndex, TChampType aTypeChamp, bool aIsFiltrerDupliqued) {
  ClassCalculerNombreDe(aEnregistrement, TVueListe(aEnregistrementList).Pointeurs, aIndex, aTypeChamp, aIsFiltrerDupliqued);
}
void ClassCalculerMaximum(TzrEnregistrement& aEnregistrement, const TzrEnregistrementList& aEnregistrementList,
                          int aIndex, TChampType aTypeChamp) {
  ClassCalculerMaximum(aEnregistrement, TVueListe(aEnregistrementList).Pointeurs, aIndex, aTypeChamp);
}
void ClassCalculerMinimum(TzrEnregistrement& aEnregistrement, const TzrEnregistrementList& aEnregistrementList,
                          int aIndex, TChampType aTypeChamp) {
  ClassCalculerMinimum(aEnregistrement, TVueListe(aEnregistrementList).Pointeurs, aIndex, aTypeChamp);
}

}  // namespace vantelo
