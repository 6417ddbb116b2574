#pragma once
// The look of one kind of report cell (alignment, wrapping, orientation, font, colours, display
// mask, borders) and the conditional formats (alerts) of report fields. Both are kept in report
// definitions as comment texts.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Component.h"
#include "core/Constants.h"
#include "core/Couleur.h"
#include "model/objects/Masque.h"

namespace vantelo {

class TzrTableur;

// Colours as stored in report definitions: a signed 32-bit value, where system colours have the
// high byte 0xFF and the system colour index in the low byte.
using TCouleurReport = std::int32_t;
inline constexpr TCouleurReport clWindow = -16777211;      // window background
inline constexpr TCouleurReport clWindowText = -16777208;  // window text
inline constexpr TCouleurReport clBlanc = 16777215;

// A system colour resolved to red-green-blue (the window white, its text black); any other colour
// as it is.
TColor CouleurRGB(TCouleurReport aCouleur);
// "#rrggbb" of a colour (system colours resolved first).
std::string CouleurEnHTML(TCouleurReport aCouleur);

// The font of a cell format.
struct TzrPolice {
  enum TStyle : std::uint8_t { fsGras = 1, fsItalique = 2, fsSouligne = 4, fsBarre = 8 };
  std::string Nom = "Arial";
  int Taille = 8;
  std::uint8_t Style = 0;
  TCouleurReport Couleur = clWindowText;
  int Charset = 1;
  int Pitch = 0;
  int Hauteur = -11;
  bool operator==(const TzrPolice&) const = default;
};

// The cells of one role that the formatting routines gather before one format call. The
// spreadsheet implementation installs its own class; until then a format holds none.
class TzrZoneTravail {
 public:
  virtual ~TzrZoneTravail() = default;
  // Lets go of the cells gathered so far.
  virtual void LibererCellules() = 0;
};
using TCreerZoneTravail = std::function<std::unique_ptr<TzrZoneTravail>()>;
// Installs the working-range class (process-wide; empty: none).
void DefinirClasseZoneTravail(TCreerZoneTravail aCreer);

// The preview of a cell format, as a window shows it: a shape standing for the cell and a
// rotatable label on it. UI-neutral: the windows paint these values; the caller gives the shape's
// size and the label's measured size.
struct TApercuForme {
  int Largeur = 0;
  int Hauteur = 0;
  TColor CouleurFond = 0;
  TColor CouleurContour = 0;
  int LargeurContour = 0;
};
struct TApercuLibelle {
  int Largeur = 0;
  int Hauteur = 0;
  int Gauche = 0;
  int Haut = 0;
  std::string Caption;
  std::string NomPolice;
  int TaillePolice = 0;
  // Font angle and incline in tenths of a degree.
  int Orient = 0;
  int Inclinaison = 0;
  TColor Couleur = 0;
  bool Gras = false;
  bool Italique = false;
  bool Souligne = false;
  bool Barre = false;
};

class TzrFormatCellule {
 public:
  // Window background, left and top alignment, no wrap, horizontal, Arial 8 in the window-text
  // colour, no mask, black border colour, borders inactive and none, not active.
  TzrFormatCellule();
  ~TzrFormatCellule();
  TzrFormatCellule(const TzrFormatCellule&) = delete;
  TzrFormatCellule& operator=(const TzrFormatCellule&) = delete;

  bool IsActif = false;
  TAlignementHorzType AlignementHorizontal = ahGauche;
  TAlignementVertType AlignementVertical = avHaut;
  bool IsRenvoiLigneAuto = false;
  TOrientationType Orientation = oHorizontale;
  std::int32_t DegreOrientation = 0;
  TzrPolice Police;
  TCouleurReport CouleurFond = clWindow;
  TCouleurReport CouleurBordure = clBlack;
  bool IsBordureActive = false;
  TEpaisseurBordureType BordureHaut = epbAucune;
  TEpaisseurBordureType BordureBas = epbAucune;
  TEpaisseurBordureType BordureGauche = epbAucune;
  TEpaisseurBordureType BordureDroite = epbAucune;
  TEpaisseurBordureType BordureInterneVertical = epbAucune;
  TEpaisseurBordureType BordureInterneHorizontal = epbAucune;

  TzrMasque* zrMasque() const { return FzrMasque.get(); }
  // Takes the mask (the format owns it); the current one is freed unless it is the same.
  void SetzrMasque(std::unique_ptr<TzrMasque> aMasque);
  // The working range, or nullptr when no range class is installed.
  TzrZoneTravail* zrRange() const { return FzrRange.get(); }

  bool IsGras() const { return (Police.Style & TzrPolice::fsGras) != 0; }
  bool IsItalique() const { return (Police.Style & TzrPolice::fsItalique) != 0; }
  bool IsSouligne() const { return (Police.Style & TzrPolice::fsSouligne) != 0; }
  bool IsBarre() const { return (Police.Style & TzrPolice::fsBarre) != 0; }
  const std::string& NomPolice() const { return Police.Nom; }
  int TaillePolice() const { return Police.Taille; }
  std::string CouleurPoliceHTML() const { return CouleurEnHTML(Police.Couleur); }
  std::string CouleurFondHTML() const { return CouleurEnHTML(CouleurFond); }
  std::string CouleurBordureHTML() const { return CouleurEnHTML(CouleurBordure); }
  bool IsAucuneCouleurFondHTML() const { return CouleurFond == clWindow; }
  // True when none of the six thicknesses is epbAucune.
  bool IsAucuneBordureAucune() const;

  // A copy with its own working range (and a copy of the mask).
  std::unique_ptr<TzrFormatCellule> Clone() const;
  // Copies the other's active flag, colours, alignments, orientation, wrap, font name, size, style
  // and colour and borders; the mask only when aIsAvecMasque.
  void RecupererInfo(const TzrFormatCellule& aFormatCellule, bool aIsAvecMasque);

  // The comma text; reduced to the differences from aFormatReference when aIsReduireCommentaire
  // and a reference is given.
  std::string Commentaire(bool aIsReduireCommentaire, const TzrFormatCellule* aFormatReference) const;
  // Applies the keys present; aTableur (may be nullptr) translates unknown masks. Throws
  // ExceptionDetail naming the key for a malformed number.
  void ChargerViaCommentaire(TzrTableur* aTableur, std::string_view aCommentaire);
  // Shows the format in a preview: font, fill, outline, angle, colour and place of the label (its
  // caption a sample the font can show, when aIsMettreAJourLabel).
  void MAJApercu(TApercuForme& aShape, TApercuLibelle& aLabel, bool aIsMettreAJourLabel) const;

 private:
  std::unique_ptr<TzrMasque> FzrMasque;
  std::unique_ptr<TzrZoneTravail> FzrRange;
};

// The mask of that native text: a copy of the process-wide one; unknown: with a spreadsheet a new
// mask translated by it (a copy joins the process-wide list), without one nullptr.
std::unique_ptr<TzrMasque> MasqueDepuisNatif(TzrTableur* aTableur, const std::string& aMasqueNatif);

// Whether the alert operator needs its second bound ("between", "not between").
constexpr bool IsOperateurAlerteEntre(TOperateurAlerte aOperateur) {
  return aOperateur == opaComprisEntre || aOperateur == opaNonComprisEntre;
}

// Whether aValeur meets the alert operator against its bounds, compared as T (texts, numbers,
// Booleans); aBorne2 only counts for the "between" operators, whose bounds are both included.
template <typename T>
bool TesterOperateurAlerte(TOperateurAlerte aOperateur, const T& aValeur, const T& aBorne1, const T& aBorne2) {
  switch (aOperateur) {
    case opaEgalA: return aValeur == aBorne1;
    case opaDifferentDe: return !(aValeur == aBorne1);
    case opaSuperieurA: return aValeur > aBorne1;
    case opaSuperieurOuEgalA: return aValeur >= aBorne1;
    case opaInferieurA: return aValeur < aBorne1;
    case opaInferieurOuEgalA: return aValeur <= aBorne1;
    case opaComprisEntre: return aBorne1 <= aValeur && aValeur <= aBorne2;
    case opaNonComprisEntre: return aValeur < aBorne1 || aValeur > aBorne2;
  }
  return false;
}

// A conditional format of a report field: an operator, two bounds and the format applied where the
// condition holds.
class TzrAlerte : public TzrComponent {
 public:
  TzrAlerte(TzrComponent* aOwner, bool aIsActif);

  bool IsActif = false;
  TOperateurAlerte Operateur = opaEgalA;
  std::string Valeur1;
  std::string Valeur2;
  std::string ValeurNum1;
  std::string ValeurNum2;
  TzrFormatCellule& Format() { return *FFormat; }
  const TzrFormatCellule& Format() const { return *FFormat; }
  std::string OOoStyleName;
  bool IsAfficher = false;

  // A new alert owned by aOwner with the same settings and a copy of the format.
  TzrAlerte* CloneAlerte(TzrComponent* aOwner) const;
  // Append "_" and the zone name to a bound (a sheet copied with its zones).
  void TraiterAlerte1(const std::string& aNomZone) { Valeur1 += "_" + aNomZone; }
  void TraiterAlerte2(const std::string& aNomZone) { Valeur2 += "_" + aNomZone; }

 private:
  std::unique_ptr<TzrFormatCellule> FFormat;
};

}  // namespace vantelo
