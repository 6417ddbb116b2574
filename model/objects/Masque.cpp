/*
 * Turns number, date and time display masks between a native form ("#,##0.00") and the local form
 * of the machine's settings, and keeps the process-wide list of masks to choose from. The Class
 * functions forward to one installed TzrMasqueClass, which creates and translates masks and can be
 * replaced. Loading builds a private list from the registry, adds the missing built-in masks and
 * publishes it in one step. Published lists are never altered: a change copies the list and swaps
 * the shared pointer, so readers work on snapshots without a lock. Three separate mutexes guard
 * the installed class, the decimal separator and the list.
 */
#include "model/objects/Masque.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <mutex>
#include <optional>

#include "core/Editeur.h"
#include "core/FormatSettings.h"
#include "core/Journal.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/StringList.h"
#include "core/TextHelpers.h"

namespace vantelo {

namespace {

// Placeholders that keep separators apart during a translation. With "." for thousands and "," for
// decimals, replacing "," by "." directly in "#,##0.00" would give "#.##0.00", where the two can
// no longer be told apart.
constexpr std::string_view kSepMillier = "SepMillier";
constexpr std::string_view kSepDecimale = "SepDecimale";
constexpr std::string_view kCharCurrency = "CharCurrency";
constexpr std::string_view kNbsp = "\xC2\xA0";
constexpr std::string_view kMasqueMilliersMonnaie = "#,##0 \" k$\"";
constexpr std::string_view kMasqueMonnaie = "#,##0.00 $";

// AjouterMasquesVantelo adds the missing masks in this order. The array size must match the
// entries: a spare slot would be an empty mask that counts as built-in.
constexpr std::array<std::string_view, 14> kMasquesVantelo = {
    "General", "@",        "#,##0",         "#,##0.00", "#,##0.00 $",  kMasqueMilliersMonnaie,
    "0%",      "0.00%",    "m/d/yyyy h:mm", "m/d/yyyy", "d mmmm yyyy", "h:mm",
    "h:mm:ss", "[h]:mm:ss"};

constinit std::mutex gMutexClasse;
// Guarded by gMutexClasse; null until a class is installed or first asked for.
constinit std::shared_ptr<const TzrMasqueClass> gClasseMasque;
struct EtatMasques {
  std::mutex mutex;
  std::string separateurDecimal;
};
// A local static is built on first call, so the state is ready even when another file's static
// initialisation asks for it.
EtatMasques& Etat() {
  static EtatMasques etat;
  return etat;
}
// Only ever goes from false to true.
constinit std::atomic<bool> gIsCharge{false};

// A digit placeholder is what tells a number mask from a date or time mask; "0%" is a number,
// "h:mm" is not.
bool ContientChiffreMasque(std::string_view aTexte) {
  return aTexte.find('0') != std::string_view::npos || aTexte.find('#') != std::string_view::npos;
}

// A translated letter without the "_" that keeps the translations of one letter apart.
std::string Lettre(TMessageKey aCle) { return RemplacerTout(Msg(aCle), "_", ""); }

// Bits, combined with | for a picture holding both a date and a time.
enum LettresMasque { kLettresDate = 1, kLettresHeure = 2 };

// Date and time pictures in the user's letters ("jj/MM/aaaa" in French).
std::string TraduireLettres(std::string aTexte, int aLettres) {
  // Case matters: "M" is the month and "m" the minute, so each group is replaced only when its bit
  // is set.
  if (aLettres & kLettresDate) {
    aTexte = RemplacerTout(aTexte, "d", Lettre(strrs_LettreJour));
    aTexte = RemplacerTout(aTexte, "M", Lettre(strrs_LettreMois));
    aTexte = RemplacerTout(aTexte, "y", Lettre(strrs_LettreAnnee));
  }
  if (aLettres & kLettresHeure) {
    aTexte = RemplacerTout(aTexte, "h", Lettre(strrs_LettreHeureMinuscule));
    aTexte = RemplacerTout(aTexte, "H", Lettre(strrs_LettreHeureMajuscule));
    aTexte = RemplacerTout(aTexte, "m", Lettre(strrs_LettreMinute));
    aTexte = RemplacerTout(aTexte, "s", Lettre(strrs_LettreSeconde));
  }
  return aTexte;
}

// With "." for thousands, "," for decimals and "€" as currency, "#,##0.00 $" becomes "#.##0,00 €".
// Date and time masks take the whole picture from the settings, then the user's letters.
std::string MasqueLocalVantelo(std::string_view aNatif) {
  const auto reglages = FormatMachine();
  const std::string& t = reglages->ThousandSeparator;
  const std::string& d = reglages->DecimalSeparator;
  const std::string& c = reglages->CurrencyString;
  if (aNatif == "#,##0") return "#" + t + "##0";
  if (aNatif == "#,##0.00") return "#" + t + "##0" + d + "00";
  if (aNatif == kMasqueMonnaie) return "#" + t + "##0" + d + "00 " + c;
  if (aNatif == kMasqueMilliersMonnaie) return "#" + t + "##0" + t + "\" k" + c + "\"";
  if (aNatif == "0.00%") return "0" + d + "00%";
  if (aNatif == "m/d/yyyy h:mm")
    return TraduireLettres(reglages->ShortDateFormat + " " + reglages->ShortTimeFormat, kLettresDate | kLettresHeure);
  if (aNatif == "m/d/yyyy") return TraduireLettres(reglages->ShortDateFormat, kLettresDate);
  if (aNatif == "d mmmm yyyy") return TraduireLettres(reglages->LongDateFormat, kLettresDate);
  if (aNatif == "h:mm") return TraduireLettres(reglages->ShortTimeFormat, kLettresHeure);
  if (aNatif == "h:mm:ss") return TraduireLettres(reglages->LongTimeFormat, kLettresHeure);
  // The bracket closes before the minutes: "HH:mm:ss" becomes "HH]:mm:ss", then "[HH]:mm:ss",
  // before the letters are translated.
  if (aNatif == "[h]:mm:ss")
    return TraduireLettres("[" + RemplacerTout(reglages->LongTimeFormat, ":m", "]:m"), kLettresHeure);
  return std::string(aNatif);  // "General", "@", "0%"
}

// The stored value names in the order the masks were saved: the store lists its values sorted
// by name, which would put "Masque10" before "Masque2"; other names follow in the store's order.
std::vector<std::string> OrdonnerNomsMasques(std::vector<std::string> aNoms) {
  const auto numero = [](const std::string& aNom) -> std::optional<unsigned long> {
    constexpr std::string_view kPrefixe = "Masque";
    // At least one and at most nine characters may follow the prefix, so the number read by stoul
    // fits an unsigned long of 32 bits.
    if (aNom.size() <= kPrefixe.size() || aNom.size() > kPrefixe.size() + 9) return std::nullopt;
    if (!SameTextAscii(std::string_view(aNom).substr(0, kPrefixe.size()), kPrefixe)) return std::nullopt;
    const std::string chiffres = aNom.substr(kPrefixe.size());
    if (!std::all_of(chiffres.begin(), chiffres.end(), [](unsigned char c) { return std::isdigit(c); }))
      return std::nullopt;
    return std::stoul(chiffres);
  };
  // Numbered names come first, by value; two other names compare equal and the stable sort keeps
  // their order. "Autre", "Masque10", "Masque2" becomes "Masque2", "Masque10", "Autre".
  std::stable_sort(aNoms.begin(), aNoms.end(), [&](const std::string& a, const std::string& b) {
    const auto na = numero(a);
    const auto nb = numero(b);
    if (na && nb) return *na < *nb;
    return na.has_value() && !nb.has_value();
  });
  return aNoms;
}

// The products that read the user's saved masks; the others get the built-in ones alone.
bool IsProduitReport(TProduitType aProduit) {
  switch (aProduit) {
    case pBuilder:
    case pViewer:
    case pMessenger:
    case pMessengerRun:
    case pMessengerRunWin: return true;
    default: return false;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TzrMasque

TzrMasque::TzrMasque(std::string aMasqueNatif, std::string aMasqueLocal)
    : FMasqueNatif(std::move(aMasqueNatif)),
      FMasqueLocal(std::move(aMasqueLocal)),
      FIsMasqueVantelo(ClassIsMasqueVantelo(FMasqueNatif)) {}

// The text shown to the user, which GetByMasqueAfficher also searches by. It can differ from the
// local mask, so it must not be translated back as if it were one.
std::string TzrMasque::GetMasqueAfficher() const {
  if (FMasqueNatif == "@") return Msg(strrs_Texte);
  if (FMasqueNatif == kMasqueMilliersMonnaie) return RemplacerTout(FMasqueLocal, "\"", "");
  return FMasqueLocal;
}

std::unique_ptr<TzrMasque> TzrMasque::Clone() const { return std::make_unique<TzrMasque>(*this); }

std::unique_ptr<TzrMasque> TzrMasque::ClassClone(const TzrMasque* aMasque) {
  return aMasque ? aMasque->Clone() : nullptr;
}

// Exact comparison, case and blanks included. The constructor calls it on the stored native form,
// since its argument has already been moved from.
bool TzrMasque::ClassIsMasqueVantelo(std::string_view aMasqueNatif) {
  return std::find(kMasquesVantelo.begin(), kMasquesVantelo.end(), aMasqueNatif) != kMasquesVantelo.end();
}

// Passing null brings the default class back at the next use. A call already running on the former
// class keeps it alive through its own shared pointer.
void TzrMasque::ClassDefinirMasque(std::shared_ptr<const TzrMasqueClass> aClassMasque) {
  std::lock_guard verrou(gMutexClasse);
  gClasseMasque = std::move(aClassMasque);
}

// Returns a shared pointer so that the lock is released before the class is used.
// ChargerMasqueAffichage comes back here through ClassCreerMasque, and holding this non-recursive
// mutex across the call would deadlock.
std::shared_ptr<const TzrMasqueClass> TzrMasque::ClassMasqueInstallee() {
  std::lock_guard verrou(gMutexClasse);
  if (!gClasseMasque) gClasseMasque = std::make_shared<TzrMasqueClass>();
  return gClasseMasque;
}

std::unique_ptr<TzrMasque> TzrMasque::ClassCreerMasque(std::string aMasqueNatif, std::string aMasqueLocal) {
  return ClassMasqueInstallee()->CreerMasque(std::move(aMasqueNatif), std::move(aMasqueLocal));
}

bool TzrMasque::ClassIsTraductionUtiliseTableur() { return ClassMasqueInstallee()->IsTraductionUtiliseTableur(); }

std::string TzrMasque::ClassTraduireLocalNatif(TzrTableur* aTableur, const std::string& aMasqueLocal) {
  return ClassMasqueInstallee()->TraduireLocalNatif(aTableur, aMasqueLocal);
}

std::string TzrMasque::ClassTraduireNatifLocal(TzrTableur* aTableur, const std::string& aMasqueNatif) {
  return ClassMasqueInstallee()->TraduireNatifLocal(aTableur, aMasqueNatif);
}

void TzrMasque::ClassChargerMasqueAffichage(TzrTableur* aTableur) {
  Journaliser("Début du chargement des masques d'affichage");
  ClassMasqueInstallee()->ChargerMasqueAffichage(aTableur);
  Journaliser("Fin du chargement des masques d'affichage");
}

// ---------------------------------------------------------------------------------------------
// TzrMasqueClass

std::unique_ptr<TzrMasque> TzrMasqueClass::CreerMasque(std::string aMasqueNatif, std::string aMasqueLocal) const {
  return std::make_unique<TzrMasque>(std::move(aMasqueNatif), std::move(aMasqueLocal));
}

// All native signs become placeholders before any local sign is put in. Dates and times come back
// in the letters of the settings, not the user's as in MasqueLocalVantelo, and an unlisted mask
// such as "[h]:mm:ss" comes back unchanged.
std::string TzrMasqueClass::TraduireNatifLocal(TzrTableur*, const std::string& aMasqueNatif) const {
  if (aMasqueNatif == "General" || aMasqueNatif == "@") return aMasqueNatif;
  const auto reglages = FormatMachine();
  if (ContientChiffreMasque(aMasqueNatif)) {
    std::string r = RemplacerTout(aMasqueNatif, ",", kSepMillier);
    r = RemplacerTout(r, ".", kSepDecimale);
    r = RemplacerTout(r, "$", kCharCurrency);
    r = RemplacerTout(r, kSepMillier, reglages->ThousandSeparator);
    r = RemplacerTout(r, kSepDecimale, reglages->DecimalSeparator);
    return RemplacerTout(r, kCharCurrency, reglages->CurrencyString);
  }
  if (aMasqueNatif == "m/d/yyyy") return reglages->ShortDateFormat;
  if (aMasqueNatif == "d mmmm yyyy") return reglages->LongDateFormat;
  if (aMasqueNatif == "h:mm") return reglages->ShortTimeFormat;
  if (aMasqueNatif == "h:mm:ss") return reglages->LongTimeFormat;
  if (aMasqueNatif == "m/d/yyyy h:mm") return reglages->ShortDateFormat + " " + reglages->ShortTimeFormat;
  return aMasqueNatif;
}

// Reverse of TraduireNatifLocal. With a no-break space for thousands, "," for decimals and "€", a
// typed "# ##0,00 €" first has both blanks turned into thousand separators; the one before the
// currency is then restored, giving "#,##0.00 $".
std::string TzrMasqueClass::TraduireLocalNatif(TzrTableur* aTableur, const std::string& aMasqueLocal) const {
  if (aMasqueLocal == "General" || aMasqueLocal == "@") return aMasqueLocal;
  if (ContientChiffreMasque(aMasqueLocal)) {
    const auto reglages = FormatMachine();
    const std::string& t = reglages->ThousandSeparator;
    const std::string& c = reglages->CurrencyString;
    std::string r = RemplacerTout(aMasqueLocal, reglages->DecimalSeparator, kSepDecimale);
    // Users type ordinary blanks where the settings put a no-break space.
    if (t == kNbsp) r = RemplacerTout(r, " ", kSepMillier);
    r = RemplacerTout(r, t, kSepMillier);
    // An empty currency is ruled out first because find would report it as present in any text.
    if (!c.empty() && r.find(c) != std::string::npos) {
      r = RemplacerTout(r, c, kCharCurrency);
      // A blank next to a currency that does not start the text is a blank, not a separator.
      if (r.rfind(kCharCurrency, 0) != 0) {
        r = RemplacerTout(r, std::string(kSepMillier) + std::string(kCharCurrency), " " + std::string(kCharCurrency));
        r = RemplacerTout(r, std::string(kCharCurrency) + std::string(kSepMillier), std::string(kCharCurrency) + " ");
      }
    }
    r = RemplacerTout(r, kSepMillier, ",");
    r = RemplacerTout(r, kSepDecimale, ".");
    return RemplacerTout(r, kCharCurrency, "$");
  }
  // Dates are recognised by translating each known mask through the installed class and comparing.
  // The first match wins, so if both time formats are equal the result is "h:mm"; a text that
  // matches none is returned as it is.
  for (const char* natif : {"m/d/yyyy h:mm", "m/d/yyyy", "d mmmm yyyy", "h:mm", "h:mm:ss"})
    if (TzrMasque::ClassTraduireNatifLocal(aTableur, natif) == aMasqueLocal) return natif;
  return aMasqueLocal;
}

void TzrMasqueClass::ChargerMasqueAffichage(TzrTableur* aTableur) const {
  {
    std::lock_guard verrou(Etat().mutex);
    // Records the separator in force at load time, which SeparateurDecimalMasques returns later
    // even if the settings change.
    Etat().separateurDecimal = FormatMachine()->DecimalSeparator;
  }
  TzrMasqueList liste;
  if (IsProduitReport(GetProduitType())) {
    Registry registre(HKEY_CURRENT_USER);
    if (registre.OpenKeyReadOnly(CleRegistreMasqueAffichage())) {
      for (const std::string& nom : OrdonnerNomsMasques(registre.GetValueNames())) {
        if (registre.GetDataType(nom) != RegistryDataType::Text) continue;
        const std::string natif = registre.ReadString(nom);
        // Only the native form is stored, so the local one is recomputed from the current
        // settings.
        liste.Add(CreerMasque(natif, TraduireNatifLocal(aTableur, natif)));
      }
    }
  }
  // Added after the saved masks, so a built-in mask the user saved keeps its place and is not
  // doubled.
  AjouterMasquesVantelo(liste);
  PublierMasqueListGlobale(std::move(liste));
  // Set after publication, so whoever reads true finds the loaded list in place.
  gIsCharge = true;
}

// ---------------------------------------------------------------------------------------------
// TzrMasqueList

TzrMasque* TzrMasqueList::GetByMasqueNatif(std::string_view aMasqueNatif) const {
  const int index = GetIndexMasqueNatif(aMasqueNatif);
  return index < 0 ? nullptr : FItems[static_cast<std::size_t>(index)].get();
}

// First match by exact native form, or -1.
int TzrMasqueList::GetIndexMasqueNatif(std::string_view aMasqueNatif) const {
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i]->MasqueNatif() == aMasqueNatif) return static_cast<int>(i);
  return -1;
}

TzrMasque* TzrMasqueList::GetByMasqueAfficher(std::string_view aMasqueAfficher) const {
  for (const auto& masque : FItems)
    if (masque->GetMasqueAfficher() == aMasqueAfficher) return masque.get();
  return nullptr;
}

// The list takes ownership. The returned pointer survives later additions, as only the owning
// pointers move when the vector grows.
TzrMasque* TzrMasqueList::Add(std::unique_ptr<TzrMasque> aMasque) {
  FItems.push_back(std::move(aMasque));
  return FItems.back().get();
}

// An index past the end appends.
TzrMasque* TzrMasqueList::Insert(std::size_t aIndex, std::unique_ptr<TzrMasque> aMasque) {
  aIndex = std::min(aIndex, FItems.size());
  return FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(aIndex), std::move(aMasque))->get();
}

// The entries point to masks owned by this list, which must outlive aListe.
void TzrMasqueList::RemplirFormatAffichageList(std::vector<TFormatAffichage>& aListe, bool aIsExclureTexte) const {
  aListe.clear();
  for (const auto& masque : FItems) {
    if (aIsExclureTexte && masque->MasqueNatif() == "@") continue;
    aListe.push_back({masque->GetMasqueAfficher(), masque.get()});
  }
}

void TzrMasqueList::SauverMasqueAffichageList() const {
  Registry registre(HKEY_CURRENT_USER);
  const std::string cle = CleRegistreMasqueAffichage();
  // Clears the former values first: after saving five masks and then three, "Masque4" and
  // "Masque5" would otherwise return at the next load.
  registre.DeleteKey(cle);
  registre.OpenKey(cle, true);
  for (std::size_t i = 0; i < FItems.size(); ++i)
    registre.WriteString("Masque" + std::to_string(i + 1), FItems[i]->MasqueNatif());
  registre.CloseKey();
}

// ---------------------------------------------------------------------------------------------
// Process-wide state

TzrMasqueList TzrMasqueList::Copie() const {
  TzrMasqueList copie;
  for (const auto& masque : FItems) copie.Add(masque->Clone());
  return copie;
}

namespace {

// The pointer starts on an empty list, so readers need no null test.
struct ListeGlobale {
  std::mutex mutex;
  std::shared_ptr<const TzrMasqueList> liste = std::make_shared<const TzrMasqueList>();
};

ListeGlobale& Globale() {
  static ListeGlobale globale;
  return globale;
}

}  // namespace

// The snapshot stays unchanged after a later publication; a mask found in it must not be used once
// the snapshot is released.
std::shared_ptr<const TzrMasqueList> MasqueListGlobale() {
  ListeGlobale& globale = Globale();
  std::lock_guard verrou(globale.mutex);
  return globale.liste;
}

// Replaces the whole list, including masks that MasqueGlobal had added.
void PublierMasqueListGlobale(TzrMasqueList aListe) {
  auto suivante = std::make_shared<const TzrMasqueList>(std::move(aListe));
  ListeGlobale& globale = Globale();
  std::lock_guard verrou(globale.mutex);
  globale.liste = std::move(suivante);
}

std::unique_ptr<TzrMasque> MasqueGlobal(std::string_view aMasqueNatif,
                                        const std::function<std::unique_ptr<TzrMasque>()>& aCreer) {
  // Held while its mask is copied.
  const std::shared_ptr<const TzrMasqueList> instantane = MasqueListGlobale();
  if (const TzrMasque* masque = instantane->GetByMasqueNatif(aMasqueNatif)) return masque->Clone();
  // Called without the lock, so aCreer may itself read the global list. It must not return null,
  // as the result is cloned below.
  std::unique_ptr<TzrMasque> nouveau = aCreer();
  ListeGlobale& globale = Globale();
  std::lock_guard verrou(globale.mutex);
  // Another thread may have added it meanwhile: its mask wins, the list keeps one per form.
  if (const TzrMasque* masque = globale.liste->GetByMasqueNatif(aMasqueNatif)) return masque->Clone();
  // Other threads may be reading the current list, so the mask is added to a copy. The list keeps
  // its own clone and the caller owns the mask returned.
  TzrMasqueList suivante = globale.liste->Copie();
  suivante.Add(nouveau->Clone());
  globale.liste = std::make_shared<const TzrMasqueList>(std::move(suivante));
  return nouveau;
}

bool IsMasqueAffichageCharge() { return gIsCharge; }

void DefinirEtatMasques(std::string aSeparateurDecimal, bool aIsCharge) {
  {
    std::lock_guard verrou(Etat().mutex);
    Etat().separateurDecimal = std::move(aSeparateurDecimal);
  }
  // False leaves the flag as it is; it does not undo a load.
  if (aIsCharge) gIsCharge = true;
}

// The saved native forms in saved order, read straight from the registry without touching the
// global list; empty when the key does not exist.
std::vector<std::string> MasquesEnregistres() {
  std::vector<std::string> masques;
  Registry registre(HKEY_CURRENT_USER);
  if (!registre.OpenKeyReadOnly(CleRegistreMasqueAffichage())) return masques;
  for (const std::string& nom : OrdonnerNomsMasques(registre.GetValueNames())) {
    if (registre.GetDataType(nom) == RegistryDataType::Text) masques.push_back(registre.ReadString(nom));
  }
  return masques;
}

std::string SeparateurDecimalMasques() {
  std::lock_guard verrou(Etat().mutex);
  return Etat().separateurDecimal;
}

void AjouterMasquesVantelo(TzrMasqueList& aListe) {
  for (std::string_view natif : kMasquesVantelo) {
    if (aListe.GetByMasqueNatif(natif)) continue;
    auto masque = TzrMasque::ClassCreerMasque(std::string(natif), MasqueLocalVantelo(natif));
    // Keeps the thousands currency mask right after the currency mask, even when the latter was
    // saved elsewhere: with "#,##0.00 $" at index 0 and "0%" at 1, it goes in at 1. Otherwise it
    // is appended.
    const int monnaie = natif == kMasqueMilliersMonnaie ? aListe.GetIndexMasqueNatif(kMasqueMonnaie) : -1;
    if (monnaie >= 0) aListe.Insert(static_cast<std::size_t>(monnaie) + 1, std::move(masque));
    else aListe.Add(std::move(masque));
  }
}

}  // namespace vantelo
