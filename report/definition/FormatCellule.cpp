/*
 * Holds a cell format's colours, font, alignment, borders and number mask, copies them, and saves
 * them as keyed text that can be read back. Commentaire writes the text, either in full or reduced
 * to what differs from a reference format, and ChargerViaCommentaire applies it over the values
 * the format already has, so a missing key mostly leaves a value as it was. Masks are looked up or
 * created through the global mask list, with "General" as the fallback. Each new format also asks
 * a process-wide, mutex-guarded factory for its work zone, so the factory has to be installed
 * before the formats that need one are built. An alert owns one such format and clones it with
 * itself.
 */
#include "report/definition/FormatCellule.h"

#include <fmt/format.h>

#include <mutex>

#include "model/objects/CommentText.h"

namespace vantelo {

namespace {

// The installed work-zone factory with the mutex that guards it; creer is read and replaced only
// while verrou is held.
struct ClasseZoneTravail {
  std::mutex verrou;
  TCreerZoneTravail creer;
};
// The function-local static is built on first use, in a thread-safe way, so a format constructed
// during static initialisation of another unit still finds a valid mutex.
ClasseZoneTravail& ZoneTravailInstallee() {
  static ClasseZoneTravail classe;
  return classe;
}

// Gives the work zone of a new format, or nullptr while no factory is installed, so a format may
// exist without one.
std::unique_ptr<TzrZoneTravail> CreerZoneTravail() {
  ClasseZoneTravail& classe = ZoneTravailInstallee();
  TCreerZoneTravail creer;
  {
    // Only the copy is made under the lock. The factory runs after it is released, so a slow
    // factory blocks nobody and one that calls DefinirClasseZoneTravail does not deadlock on this
    // non-recursive mutex.
    const std::lock_guard<std::mutex> verrou(classe.verrou);
    creer = classe.creer;
  }
  return creer ? creer() : nullptr;
}

constexpr std::string_view kMasqueGeneral = "General";

// Fallback mask used by ChargerViaCommentaire when the text gives no usable one.
std::unique_ptr<TzrMasque> MasqueGeneral() {
  return MasqueGlobal(kMasqueGeneral, [] {
    TzrMasqueList integres;
    AjouterMasquesVantelo(integres);
    // The list is local to the callback, so a clone is returned rather than a pointer into it. If
    // the built-in masks hold no "General", one is created with the same text as native and local
    // form, which needs no spreadsheet to translate it.
    if (const TzrMasque* masque = integres.GetByMasqueNatif(kMasqueGeneral)) return masque->Clone();
    return TzrMasque::ClassCreerMasque(std::string(kMasqueGeneral), std::string(kMasqueGeneral));
  });
}

// Sets or clears one style bit from a key holding a Boolean (unreadable: cleared).
void LireStyle(const CommentText& aListe, std::string_view aCle, std::uint8_t aBit, std::uint8_t& aStyle) {
  // An absent key leaves the bit untouched, which matters because Commentaire omits style keys
  // that match its reference.
  if (!aListe.Has(aCle)) return;
  if (aListe.Booleen(aCle, false)) {
    aStyle = static_cast<std::uint8_t>(aStyle | aBit);
  } else {
    aStyle = static_cast<std::uint8_t>(aStyle & ~aBit);
  }
}

// A decimal integer key that must read when present; the field keeps its value when absent.
template <typename T>
void LireEntier(const CommentText& aListe, std::string_view aCle, T& aValeur) {
  if (const std::optional<long long> valeur = aListe.EntierStrict(aCle)) aValeur = static_cast<T>(*valeur);
}

template <StoredEnum T>
void LireEnum(const CommentText& aListe, std::string_view aCle, T& aValeur) {
  // The current value is passed as the fallback, so a missing key does not reset the field.
  aValeur = aListe.Enum(aCle, aValeur);
}

}  // namespace

// Turns a report colour into a plain 24-bit RGB value with red in the low byte. The two named
// colours are tested before the sign, since any other negative value becomes black; the final mask
// drops whatever lies above the three colour bytes.
TColor CouleurRGB(TCouleurReport aCouleur) {
  if (aCouleur == clWindow) return ColorFromRGB(255, 255, 255);
  if (aCouleur == clWindowText) return ColorFromRGB(0, 0, 0);
  if (aCouleur < 0) return ColorFromRGB(0, 0, 0);  // other system colours: their usual dark tone
  return static_cast<TColor>(aCouleur) & 0xFFFFFFu;
}

// Red sits in the low byte but comes first in HTML, so the bytes are written from low to high:
// 0xFF8000 gives "#0080ff".
std::string CouleurEnHTML(TCouleurReport aCouleur) {
  const TColor rgb = CouleurRGB(aCouleur);
  return fmt::format("#{:02x}{:02x}{:02x}", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Affects only formats constructed afterwards, because the factory is called in the constructor.
// Passing an empty function makes later formats start without a work zone.
void DefinirClasseZoneTravail(TCreerZoneTravail aCreer) {
  ClasseZoneTravail& classe = ZoneTravailInstallee();
  const std::lock_guard<std::mutex> verrou(classe.verrou);
  classe.creer = std::move(aCreer);
}

// Finds or creates the mask for a native text. Without a spreadsheet the local form cannot be
// translated, so only masks already in the global list are found and an unknown text returns
// nullptr; callers must handle that.
std::unique_ptr<TzrMasque> MasqueDepuisNatif(TzrTableur* aTableur, const std::string& aMasqueNatif) {
  if (!aTableur) {
    // Holding the shared pointer keeps the list alive until the mask found in it has been cloned.
    const std::shared_ptr<const TzrMasqueList> masques = MasqueListGlobale();
    const TzrMasque* masque = masques->GetByMasqueNatif(aMasqueNatif);
    return masque ? masque->Clone() : nullptr;
  }
  return MasqueGlobal(aMasqueNatif, [&] {
    return TzrMasque::ClassCreerMasque(aMasqueNatif, TzrMasque::ClassTraduireNatifLocal(aTableur, aMasqueNatif));
  });
}

// ---------------------------------------------------------------------------------------------

TzrFormatCellule::TzrFormatCellule() : FzrRange(CreerZoneTravail()) {}

TzrFormatCellule::~TzrFormatCellule() = default;

// Takes ownership of the mask and frees the previous one; null leaves the format without a mask.
void TzrFormatCellule::SetzrMasque(std::unique_ptr<TzrMasque> aMasque) {
  // Here two unique pointers would own the same object. Without the release, the parameter would
  // free the mask that the format still holds. Two nulls also compare equal, and the release then
  // does nothing.
  if (aMasque.get() == FzrMasque.get()) {
    (void)aMasque.release();  // the format's own mask handed back
    return;
  }
  FzrMasque = std::move(aMasque);
}

// True when none of the six borders is epbAucune; a single one is enough for false.
// IsBordureActive is not consulted.
bool TzrFormatCellule::IsAucuneBordureAucune() const {
  for (TEpaisseurBordureType bordure :
       {BordureHaut, BordureBas, BordureGauche, BordureDroite, BordureInterneVertical, BordureInterneHorizontal}) {
    if (bordure == epbAucune) return false;
  }
  return true;
}

// The copy gets its own mask, so the two formats can change independently. Its work zone is not
// copied from this format: the constructor asks the installed factory for a new one. A field added
// to the class must be added here and in RecupererInfo.
std::unique_ptr<TzrFormatCellule> TzrFormatCellule::Clone() const {
  auto copie = std::make_unique<TzrFormatCellule>();
  copie->IsActif = IsActif;
  copie->AlignementHorizontal = AlignementHorizontal;
  copie->AlignementVertical = AlignementVertical;
  copie->IsRenvoiLigneAuto = IsRenvoiLigneAuto;
  copie->Orientation = Orientation;
  copie->DegreOrientation = DegreOrientation;
  copie->Police = Police;
  copie->CouleurFond = CouleurFond;
  copie->CouleurBordure = CouleurBordure;
  copie->FzrMasque = TzrMasque::ClassClone(FzrMasque.get());
  copie->IsBordureActive = IsBordureActive;
  copie->BordureHaut = BordureHaut;
  copie->BordureBas = BordureBas;
  copie->BordureGauche = BordureGauche;
  copie->BordureDroite = BordureDroite;
  copie->BordureInterneVertical = BordureInterneVertical;
  copie->BordureInterneHorizontal = BordureInterneHorizontal;
  return copie;
}

// Overwrites this format in place and keeps its work zone. With aIsAvecMasque false the present
// mask stays, so appearance can be copied without changing how values are displayed.
void TzrFormatCellule::RecupererInfo(const TzrFormatCellule& aFormatCellule, bool aIsAvecMasque) {
  if (&aFormatCellule == this) return;
  IsActif = aFormatCellule.IsActif;
  if (aIsAvecMasque) FzrMasque = TzrMasque::ClassClone(aFormatCellule.FzrMasque.get());
  CouleurFond = aFormatCellule.CouleurFond;
  CouleurBordure = aFormatCellule.CouleurBordure;
  AlignementHorizontal = aFormatCellule.AlignementHorizontal;
  AlignementVertical = aFormatCellule.AlignementVertical;
  Orientation = aFormatCellule.Orientation;
  DegreOrientation = aFormatCellule.DegreOrientation;
  IsRenvoiLigneAuto = aFormatCellule.IsRenvoiLigneAuto;
  // The font is copied field by field, unlike in Clone, so a field added to TzrPolice has to be
  // listed here as well.
  Police.Nom = aFormatCellule.Police.Nom;
  Police.Taille = aFormatCellule.Police.Taille;
  Police.Style = aFormatCellule.Police.Style;
  Police.Couleur = aFormatCellule.Police.Couleur;
  IsBordureActive = aFormatCellule.IsBordureActive;
  BordureHaut = aFormatCellule.BordureHaut;
  BordureBas = aFormatCellule.BordureBas;
  BordureGauche = aFormatCellule.BordureGauche;
  BordureDroite = aFormatCellule.BordureDroite;
  BordureInterneVertical = aFormatCellule.BordureInterneVertical;
  BordureInterneHorizontal = aFormatCellule.BordureInterneHorizontal;
}

// Builds the keyed text that ChargerViaCommentaire reads. Reduced text carries only differences,
// so it has to be loaded onto a format that already holds the reference's values.
std::string TzrFormatCellule::Commentaire(bool aIsReduireCommentaire, const TzrFormatCellule* aFormatReference) const {
  // A null reference means full mode, either because no reduction was asked for or because no
  // reference was given; regleA then accepts every value.
  const TzrFormatCellule* reference = aIsReduireCommentaire ? aFormatReference : nullptr;
  CommentText liste;
  // Written always, or only where it differs from the reference in reduced mode.
  const auto regleA = [&](auto aValeur, auto aValeurReference) { return !reference || aValeur != aValeurReference; };
  const auto ecrireStyle = [&](std::string_view aCle, std::uint8_t aBit) {
    const bool valeur = (Police.Style & aBit) != 0;
    // Style bits are compared with aFormatReference whenever one is passed, even in full mode. A
    // bold reference and a non-bold format write PBold as false, so loading clears the bit;
    // without a reference, only set bits are written.
    const bool ecrire = aFormatReference ? valeur != ((aFormatReference->Police.Style & aBit) != 0) : valeur;
    if (ecrire) liste.EcrireBooleen(aCle, valeur);
  };
  // Lets the calls below read ref without a null test. In full mode it is this format itself, but
  // regleA returns true before comparing, so equal values are still written.
  const TzrFormatCellule& ref = reference ? *reference : *this;
  if (regleA(AlignementHorizontal, ref.AlignementHorizontal)) liste.EcrireEnum("Horz", AlignementHorizontal);
  if (regleA(AlignementVertical, ref.AlignementVertical)) liste.EcrireEnum("Vert", AlignementVertical);
  if (regleA(Orientation, ref.Orientation)) liste.EcrireEnum("Orientation", Orientation);
  if (regleA(DegreOrientation, ref.DegreOrientation)) liste.EcrireEntier("Degre", DegreOrientation);
  if (regleA(IsRenvoiLigneAuto, ref.IsRenvoiLigneAuto)) liste.EcrireBooleen("RenvoiL", IsRenvoiLigneAuto);
  if (regleA(Police.Nom, ref.Police.Nom)) liste.Ecrire("PNom", Police.Nom);
  if (regleA(Police.Taille, ref.Police.Taille)) liste.EcrireEntier("PTaille", Police.Taille);
  ecrireStyle("PBold", TzrPolice::fsGras);
  ecrireStyle("PItalic", TzrPolice::fsItalique);
  ecrireStyle("PUnderline", TzrPolice::fsSouligne);
  ecrireStyle("PStrikeOut", TzrPolice::fsBarre);
  if (regleA(Police.Couleur, ref.Police.Couleur)) liste.EcrireEntier("PCouleur", Police.Couleur);
  if (regleA(CouleurFond, ref.CouleurFond)) liste.EcrireEntier("Fond", CouleurFond);
  // The default border colour is never written, even when the reference has another one; the
  // loader sets it before looking for the key.
  if (CouleurBordure != clWindowText && regleA(CouleurBordure, ref.CouleurBordure)) {
    liste.EcrireEntier("ColorBord", CouleurBordure);
  }
  if (FzrMasque) {
    // Masks are compared by native text because clones are distinct objects, so comparing pointers
    // would report equal masks as different. A format without a mask writes nothing.
    const bool different =
        !reference || !reference->FzrMasque || reference->FzrMasque->MasqueNatif() != FzrMasque->MasqueNatif();
    if (different) liste.Ecrire("Masque", FzrMasque->MasqueNatif());
  }
  if (regleA(IsBordureActive, ref.IsBordureActive)) liste.EcrireBooleen("IsBordureActive", IsBordureActive);
  // Thicknesses are saved only while borders are active, so those of a format with inactive
  // borders do not survive a save and reload.
  if (IsBordureActive) {
    if (regleA(BordureHaut, ref.BordureHaut)) liste.EcrireEnum("BordH", BordureHaut);
    if (regleA(BordureBas, ref.BordureBas)) liste.EcrireEnum("BordB", BordureBas);
    if (regleA(BordureGauche, ref.BordureGauche)) liste.EcrireEnum("BordG", BordureGauche);
    if (regleA(BordureDroite, ref.BordureDroite)) liste.EcrireEnum("BordD", BordureDroite);
    if (regleA(BordureInterneVertical, ref.BordureInterneVertical)) liste.EcrireEnum("BordIV", BordureInterneVertical);
    if (regleA(BordureInterneHorizontal, ref.BordureInterneHorizontal)) {
      liste.EcrireEnum("BordIH", BordureInterneHorizontal);
    }
  }
  return liste.CommaText();
}

// Applies the text over the present values. aTableur may be null, in which case a mask is found
// only if the global list already has it.
void TzrFormatCellule::ChargerViaCommentaire(TzrTableur* aTableur, std::string_view aCommentaire) {
  const CommentText liste(aCommentaire);
  // Empty text changes nothing except to supply a missing mask; even the border colour, reset
  // further down, is kept here.
  if (liste.Liste().Empty()) {
    if (!FzrMasque) FzrMasque = MasqueGeneral();
    return;
  }
  LireEnum(liste, "Horz", AlignementHorizontal);
  LireEnum(liste, "Vert", AlignementVertical);
  LireEnum(liste, "Orientation", Orientation);
  LireEntier(liste, "Degre", DegreOrientation);
  // The long key is read only when the short one is absent, so the short one wins if both appear.
  // Commentaire writes only the short one.
  if (liste.Has("RenvoiL")) {
    IsRenvoiLigneAuto = liste.Booleen("RenvoiL", false);
  } else if (liste.Has("RenvoiLigneAuto")) {
    IsRenvoiLigneAuto = liste.Booleen("RenvoiLigneAuto", false);
  }
  if (liste.Has("PNom")) Police.Nom = liste.Texte("PNom");
  LireEntier(liste, "PTaille", Police.Taille);
  LireStyle(liste, "PBold", TzrPolice::fsGras, Police.Style);
  LireStyle(liste, "PItalic", TzrPolice::fsItalique, Police.Style);
  LireStyle(liste, "PUnderline", TzrPolice::fsSouligne, Police.Style);
  LireStyle(liste, "PStrikeOut", TzrPolice::fsBarre, Police.Style);
  LireEntier(liste, "PCouleur", Police.Couleur);
  LireEntier(liste, "Fond", CouleurFond);
  // Commentaire leaves this colour out, so it must be set before the read; otherwise a format
  // being reloaded would keep its earlier border colour.
  CouleurBordure = clWindowText;
  LireEntier(liste, "ColorBord", CouleurBordure);
  // An absent or empty mask key keeps the current mask, whereas a text that yields no mask
  // replaces it with "General".
  if (const std::string natif = liste.Texte("Masque"); !natif.empty()) {
    std::unique_ptr<TzrMasque> masque = MasqueDepuisNatif(aTableur, natif);
    FzrMasque = masque ? std::move(masque) : MasqueGeneral();
  }
  if (liste.Has("IsBordureActive")) IsBordureActive = liste.Booleen("IsBordureActive", false);
  // Tests the flag as it stands after the line above, so with the key absent the format's earlier
  // value decides whether thicknesses are read. The flag must therefore be read first.
  if (IsBordureActive) {
    // Same rule as for line wrapping: the long key counts only without the short one, and with
    // neither the thickness is unchanged.
    const auto lireBordure = [&](std::string_view aCle, std::string_view aAncienneCle,
                                 TEpaisseurBordureType& aBordure) {
      if (liste.Has(aCle)) {
        LireEnum(liste, aCle, aBordure);
      } else {
        LireEnum(liste, aAncienneCle, aBordure);
      }
    };
    lireBordure("BordH", "BordureHaut", BordureHaut);
    lireBordure("BordB", "BordureBas", BordureBas);
    lireBordure("BordG", "BordureGauche", BordureGauche);
    lireBordure("BordD", "BordureDroite", BordureDroite);
    lireBordure("BordIV", "BordureInterneVert", BordureInterneVertical);
    lireBordure("BordIH", "BordureInterneHorz", BordureInterneHorizontal);
  }
}

// ---------------------------------------------------------------------------------------------

TzrAlerte::TzrAlerte(TzrComponent* aOwner, bool aIsActif)
    : TzrComponent(aOwner), IsActif(aIsActif), FFormat(std::make_unique<TzrFormatCellule>()) {}

// Creates an independent alert attached to aOwner rather than to this alert's owner. The
// constructor's default format is replaced by a clone, so editing the copy's format leaves this
// one unchanged.
TzrAlerte* TzrAlerte::CloneAlerte(TzrComponent* aOwner) const {
  auto* copie = new TzrAlerte(aOwner, IsActif);
  copie->Operateur = Operateur;
  copie->Valeur1 = Valeur1;
  copie->Valeur2 = Valeur2;
  copie->ValeurNum1 = ValeurNum1;
  copie->ValeurNum2 = ValeurNum2;
  copie->FFormat = FFormat->Clone();
  copie->OOoStyleName = OOoStyleName;
  copie->IsAfficher = IsAfficher;
  return copie;
}

}  // namespace vantelo
