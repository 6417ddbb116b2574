/*
 * Turns a theme and a cell role into concrete format settings by table lookup, then writes them
 * onto a report's cell formats. ThemeRole checks its arguments and hands over to one of three
 * builders, which merge the row shared by the themes with the chosen theme's own data;
 * AppliquerThemeRole copies the result onto a format. The role tables are indexed by the role's
 * number, so their row order is what ties a setting to its role. The default theme and banding
 * flag are held once for the process, and InitialiserFormatParDefaut lays the user's registry
 * settings over them. The closing methods read alert style names and subtotal kinds from the
 * report's field lists.
 */
#include "report/definition/ReportTheme.h"

#include <atomic>
#include <optional>
#include <stdexcept>

#include "core/Editeur.h"
#include "core/Registry.h"
#include "core/StringList.h"
#include "report/definition/Report.h"

namespace vantelo {

namespace {

// One-letter aliases that keep the border rows of the tables below short enough to read side by
// side.
constexpr TEpaisseurBordureType N = epbAucune;
constexpr TEpaisseurBordureType F = epbFine;
constexpr TEpaisseurBordureType M = epbMoyenne;

constexpr std::string_view kGeneral = "General";
constexpr std::string_view kTexte = "@";
constexpr std::string_view kNombre = "#,##0.00";

// What every theme gives a role (size and bold are replaced for the violet house theme).
struct TRoleCommun {
  TAlignementHorzType Horizontal;
  // Ignored by RoleVanteloViolet, which sets size 8 on its roles and takes bold from its own
  // table.
  int Taille;
  bool Gras;
  std::string_view Masque;
  // Copied to the format as it stands, whereas IsBorde never reaches it: that one only decides
  // whether the role gets the theme's thicknesses or none. The two can differ: rnpLigne2Listing
  // has its thicknesses set while its border flag is off.
  bool IsBordureActive;
  bool IsBorde;
};

// One row per role, in role order. The array's size catches a row too many at compile time, but a
// missing one would leave the last role zero-filled without any error, so a new role needs its row
// here and in each of the other role tables.
constexpr std::array<TRoleCommun, kNombreRoleTheme> kCommun = {{
    {ahGauche, 8, false, kGeneral, true, true},     // rnpLigneValeur
    {ahGauche, 9, true, kGeneral, true, true},      // rnpLigneSsTotal
    {ahGauche, 10, true, kGeneral, true, true},     // rnpLigneTotal
    {ahGauche, 8, false, kTexte, false, false},     // rnpLigneLibelle
    {ahGauche, 8, false, kGeneral, true, true},     // rnpColonneValeur
    {ahCentre, 9, true, kGeneral, true, true},      // rnpColonneSsTotal
    {ahCentre, 10, true, kGeneral, true, true},     // rnpColonneTotal
    {ahGauche, 8, false, kTexte, false, false},     // rnpColonneLibelle
    {ahDroite, 8, false, kNombre, true, true},      // rnpIndicValeur
    {ahDroite, 9, false, kNombre, true, true},      // rnpIndicSsTotalLigne
    {ahDroite, 9, false, kNombre, true, true},      // rnpIndicSsTotalColonne
    {ahDroite, 9, true, kNombre, true, true},       // rnpIndicSsTotalCroise
    {ahDroite, 9, false, kNombre, true, true},      // rnpIndicTotalLigne
    {ahDroite, 9, false, kNombre, true, true},      // rnpIndicTotalColonne
    {ahDroite, 9, true, kNombre, true, true},       // rnpIndicTotalSsTotalLigne
    {ahDroite, 9, true, kNombre, true, true},       // rnpIndicTotalSsTotalColonne
    {ahDroite, 10, true, kNombre, true, true},      // rnpIndicTotalCroise
    {ahCentre, 8, true, kGeneral, true, true},      // rnpLibelleListing
    {ahStandard, 8, false, kGeneral, true, true},   // rnpLigne1Listing
    {ahStandard, 8, false, kGeneral, false, true},  // rnpLigne2Listing
    {ahStandard, 8, false, kNombre, false, false},  // rnpCellule
    {ahGauche, 8, true, kTexte, false, false},      // rnpLibelleFiltreRupture
    {ahGauche, 8, false, kTexte, false, false},     // rnpValeurFiltreRupture
}};

// The house theme: background and the four outer borders (top, bottom, left, right).
struct TRoleVantelo {
  TCouleurReport Fond;
  // Only the outer borders vary in this theme; RoleVantelo adds thin inner ones itself.
  std::array<TEpaisseurBordureType, 4> Bordures;
};

// Read left to right, three roles to a line. The rows without borders are the roles whose IsBorde
// is false in kCommun, so both tables must change together: a thickness given here to such a role
// would be ignored.
constexpr std::array<TRoleVantelo, kNombreRoleTheme> kVantelo = {{
    {0xFFCCCC, {M, M, M, M}},     {0xFF9999, {F, M, M, M}},     {0x993333, {M, M, M, M}},
    {clWindow, {N, N, N, N}},     {0xFFCCCC, {M, M, M, M}},     {0xFF9999, {M, M, F, M}},
    {0x993333, {M, M, M, M}},     {clWindow, {N, N, N, N}},     {0xFFFFFF, {M, M, M, M}},
    {0xCCFFFF, {M, M, F, M}},     {0xCCFFFF, {F, M, M, M}},     {0x99FFFF, {F, M, F, M}},
    {0xFFCCCC, {M, M, M, M}},     {0xFFCCCC, {M, M, M, M}},     {0xFF9999, {F, M, M, M}},
    {0xFF9999, {M, M, F, M}},     {0x993333, {M, M, M, M}},     {0x800000, {M, M, M, M}},
    {0xFFFFFF, {M, M, M, M}},     {0xCCFFFF, {F, F, M, M}},     {clWindow, {N, N, N, N}},
    {clWindow, {N, N, N, N}},     {clWindow, {N, N, N, N}},
}};

// The ten colour themes: light, medium and dark colour, in TFormatType order from fBleu.
struct TCouleursTheme {
  TCouleurReport Clair;
  TCouleurReport Moyen;
  TCouleurReport Fonce;
};

// Indexed by aFormat - fBleu, so the enumerators from fBleu to fViolet must stay contiguous and in
// this order. For example fGris is three after fBleu and takes the fourth row.
constexpr std::array<TCouleursTheme, 10> kCouleursTheme = {{
    {0xD58D53, 0x5C3616, 0x3E240F},  // fBleu
    {0xD7B395, 0x926036, 0x624024},  // fBleuCiel
    {0xDCCD92, 0x9B8631, 0x675921},  // fBleuTurquoise
    {0xBFBFBF, 0xA6A6A6, 0x808080},  // fGris
    {0x548A94, 0x294549, 0x101B1D},  // fMarron
    {0x404040, 0x262626, 0x0D0D0D},  // fNoir
    {0x8FBFFA, 0x0A6BE2, 0x064797},  // fOrange
    {0x9496DA, 0x343696, 0x232563},  // fRouge
    {0x9BD7C4, 0x3C9376, 0x28624F},  // fVert
    {0xC7A0B1, 0x7A4960, 0x513140},  // fViolet
}};

// Which of the three colours (or a fixed one) each role of a colour theme takes.
enum TTeinte : std::uint8_t { tClair, tMoyen, tFonce, tBlanc, tNoir, tFenetre };

// Roles name a shade, not a colour, so one layout serves the ten themes. rnpLigneTotal, role 2, is
// tFonce: 0x3E240F under fBleu and 0x232563 under fRouge.
constexpr std::array<TTeinte, kNombreRoleTheme> kFondCouleur = {
    tClair, tMoyen,  tFonce, tFenetre, tClair, tMoyen, tFonce, tFenetre, tBlanc,   tClair,   tClair,   tMoyen,
    tClair, tClair,  tMoyen, tMoyen,   tFonce, tMoyen, tBlanc, tClair,   tFenetre, tFenetre, tFenetre,
};
// Goes in step with kFondCouleur: a medium or dark background has white text, and a light or white
// one has black. The last two roles, on the window background, use the theme's own dark and medium
// shades as text. Changing a background shade therefore calls for a look at the same position
// here.
constexpr std::array<TTeinte, kNombreRoleTheme> kPoliceCouleur = {
    tNoir, tBlanc, tBlanc, tNoir, tNoir,  tBlanc, tBlanc, tNoir, tNoir, tNoir, tNoir,  tBlanc,
    tNoir, tNoir,  tBlanc, tBlanc, tBlanc, tBlanc, tNoir, tNoir, tNoir, tFonce, tMoyen,
};

// The violet house theme: background, font colour, bold, border colour; role 20 sets none.
struct TRoleVanteloViolet {
  std::optional<TCouleurReport> Fond;
  std::optional<TCouleurReport> Police;
  std::optional<bool> Gras;
  std::optional<TCouleurReport> Bordure;
};

// The empty row is role 20, rnpCellule: applying the theme leaves its colours and bold as they
// were, but its alignment, size, mask and borders are still set from the shared values.
constexpr std::array<TRoleVanteloViolet, kNombreRoleTheme> kVanteloViolet = {{
    {0xE3E3E5, 0x776A5F, true, 0xFFFFFF},
    {0xB28D00, 0xFFFFFF, true, 0xFFFFFF},
    {0x8A6D00, 0xFFFFFF, true, 0xFFFFFF},
    {clWindow, 0x776A5F, false, 0x7A4960},
    {0xB28D00, 0xFFFFFF, true, 0xFFFFFF},
    {0xB28D00, 0xFFFFFF, true, 0xFFFFFF},
    {0xB28D00, 0xFFFFFF, true, 0xFFFFFF},
    {clWindow, 0x776A5F, false, 0x7A4960},
    {0xFFFFFF, 0x776A5F, false, 0xC3C3C3},
    {0xD9B21B, 0xFFFFFF, true, 0xFFFFFF},
    {0xE3E3E5, 0x776A5F, true, 0xFFFFFF},
    {0xB28D00, 0xFFFFFF, true, 0xFFFFFF},
    {0xD9B21B, 0xFFFFFF, true, 0xFFFFFF},
    {0x8A6D00, 0xFFFFFF, true, 0xFFFFFF},
    {0xB28D00, 0xFFFFFF, true, 0xFFFFFF},
    {0x8A6D00, 0xFFFFFF, true, 0xFFFFFF},
    {0x8A6D00, 0xFFFFFF, true, 0xFFFFFF},
    {0xB38D00, 0xFFFFFF, true, 0xFFFFFF},
    {0xF3EBEB, 0xA59999, false, 0xFFFFFF},
    {0xFFFFFF, 0xA59999, false, 0x7A4960},
    {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {clWindow, 0xA59999, true, 0x7A4960},
    {clWindow, 0xA59999, false, 0x7A4960},
}};

TCouleurReport Teinte(TTeinte aTeinte, const TCouleursTheme& aCouleurs) {
  switch (aTeinte) {
    case tClair: return aCouleurs.Clair;
    case tMoyen: return aCouleurs.Moyen;
    case tFonce: return aCouleurs.Fonce;
    case tBlanc: return 0xFFFFFF;
    case tNoir: return 0x000000;
    case tFenetre: return clWindow;
  }
  // Reached only by a value that is none of the enumerators; the function must still return a
  // colour on that path.
  return clWindow;
}

constexpr TBordures kAucuneBordure = {N, N, N, N, N, N};
constexpr TBordures kBorduresFines = {F, F, F, F, F, F};

// The index is not checked here; ThemeRole has done it before calling.
TThemeRole RoleVantelo(std::size_t aRole) {
  const TRoleCommun& commun = kCommun[aRole];
  const TRoleVantelo& propre = kVantelo[aRole];
  // Filled by position in the field order of TThemeRole, so reordering that struct breaks this
  // line. The three colours and the borders start empty and are set below.
  TThemeRole role{commun.Horizontal, commun.Taille, commun.Gras, commun.Masque, commun.IsBordureActive, {}, {}, {},
                  {}};
  role.Fond = propre.Fond;
  // The four roles whose background in kVantelo is 0x993333 or 0x800000, too dark for the black
  // text of the others.
  const bool isBlanc = aRole == rnpLigneTotal || aRole == rnpColonneTotal || aRole == rnpIndicTotalCroise ||
                       aRole == rnpLibelleListing;
  role.Police = isBlanc ? 0xFFFFFF : 0x000000;
  role.Bordure = clWindowText;
  // The four outer thicknesses come first, then the two inner ones. For rnpLigneSsTotal, {F, M, M,
  // M} becomes {F, M, M, M, F, F}: thin on top, medium on the other three sides, thin inside.
  role.Bordures = commun.IsBorde ? TBordures{propre.Bordures[0], propre.Bordures[1], propre.Bordures[2],
                                             propre.Bordures[3], F, F}
                                 : kAucuneBordure;
  return role;
}

TThemeRole RoleCouleur(TFormatType aFormat, std::size_t aRole) {
  const TRoleCommun& commun = kCommun[aRole];
  // Needs a format between fBleu and fViolet, which ThemeRole ensures; a lower one would give an
  // index far past the table.
  const TCouleursTheme& couleurs = kCouleursTheme[static_cast<std::size_t>(aFormat - fBleu)];
  TThemeRole role{commun.Horizontal, commun.Taille, commun.Gras, commun.Masque, commun.IsBordureActive, {}, {}, {},
                  {}};
  role.Fond = Teinte(kFondCouleur[aRole], couleurs);
  if (aFormat == fGris && aRole == rnpValeurFiltreRupture) role.Fond = 0xFFFFFF;
  TTeinte police = kPoliceCouleur[aRole];
  // The light shade of fNoir is 0x404040, on which black text could hardly be read. The roles
  // listed are exactly those with a tClair background in kFondCouleur, so a role moved to or from
  // that shade must be added or removed here.
  if (aFormat == fNoir && police == tNoir &&
      (aRole == rnpLigneValeur || aRole == rnpColonneValeur || aRole == rnpIndicSsTotalLigne ||
       aRole == rnpIndicSsTotalColonne || aRole == rnpIndicTotalLigne || aRole == rnpIndicTotalColonne ||
       aRole == rnpLigne2Listing)) {
    police = tBlanc;
  }
  role.Police = Teinte(police, couleurs);
  role.Bordure = couleurs.Moyen;
  role.Bordures = commun.IsBorde ? kBorduresFines : kAucuneBordure;
  // Only the bottom and inner horizontal borders remain, so these rows are separated by horizontal
  // lines with no vertical ones.
  if (aFormat == fBleu && aRole == rnpLigne2Listing) role.Bordures = {N, F, N, N, N, F};
  return role;
}

TThemeRole RoleVanteloViolet(std::size_t aRole) {
  const TRoleCommun& commun = kCommun[aRole];
  const TRoleVanteloViolet& propre = kVanteloViolet[aRole];
  TThemeRole role{commun.Horizontal, 8, propre.Gras, commun.Masque, commun.IsBordureActive, propre.Fond, propre.Police,
                  propre.Bordure, commun.IsBorde ? kBorduresFines : kAucuneBordure};
  return role;
}

// Atomic because the defaults are shared by the whole process. Each value is read and written on
// its own, so a reader may see a new theme with the old banding flag.
struct TDefautsClasse {
  std::atomic<TFormatType> formatType{fVantelo};
  std::atomic<bool> isFormatZebre{false};
};
TDefautsClasse& DefautsClasse() {
  // Built on first use, so the defaults are ready even when called during the initialisation of
  // another file's globals.
  static TDefautsClasse defauts;
  return defauts;
}

}  // namespace

TThemeRole ThemeRole(TFormatType aFormat, std::size_t aRole) {
  // Tested before any lookup, since the builders index their tables without a bounds check.
  if (aRole >= kNombreRoleTheme) throw std::out_of_range("Theme role out of range");
  switch (aFormat) {
    case fVantelo: return RoleVantelo(aRole);
    case fVanteloViolet: return RoleVanteloViolet(aRole);
    default:
      // The ten colour themes share one builder; a value outside both this range and the two house
      // themes throws.
      if (aFormat >= fBleu && aFormat <= fViolet) return RoleCouleur(aFormat, aRole);
      throw std::out_of_range("Theme out of range");
  }
}

void AppliquerThemeRole(const TThemeRole& aRole, TzrFormatCellule& aFormat) {
  aFormat.IsActif = true;
  aFormat.AlignementVertical = avCentre;
  aFormat.Orientation = oHorizontale;
  aFormat.DegreOrientation = 0;
  aFormat.Police.Nom = "Arial";
  aFormat.AlignementHorizontal = aRole.Horizontal;
  aFormat.Police.Taille = aRole.Taille;
  if (aRole.Police) aFormat.Police.Couleur = *aRole.Police;
  // Replaces the whole style, so any other style the font had is lost when the theme sets bold on
  // or off. An empty Gras leaves the style alone.
  if (aRole.Gras) aFormat.Police.Style = *aRole.Gras ? TzrPolice::fsGras : 0;
  if (aRole.Fond) aFormat.CouleurFond = *aRole.Fond;
  if (aRole.Bordure) aFormat.CouleurBordure = *aRole.Bordure;
  aFormat.SetzrMasque(MasqueDepuisNatif(nullptr, std::string(aRole.Masque)));
  aFormat.BordureHaut = aRole.Bordures[0];
  aFormat.BordureBas = aRole.Bordures[1];
  aFormat.BordureGauche = aRole.Bordures[2];
  aFormat.BordureDroite = aRole.Bordures[3];
  aFormat.BordureInterneVertical = aRole.Bordures[4];
  aFormat.BordureInterneHorizontal = aRole.Bordures[5];
  aFormat.IsBordureActive = aRole.IsBordureActive;
}

// ---------------------------------------------------------------------------------------------
// The report's themes

void TzrReport::InitialiserFormat(TFormatReportArray& aFormatArray, TFormatType aFormat) {
  for (std::size_t role = 0; role < kNombreRoleTheme; ++role) {
    // An entry without a format is skipped, so a partly filled array is accepted.
    if (aFormatArray[role]) AppliquerThemeRole(ThemeRole(aFormat, role), *aFormatArray[role]);
  }
}

// These four accessors only change or read the defaults: reports already formatted keep their look
// until they are initialised again.
TFormatType TzrReport::ClassGetFormatTypeParDefaut() { return DefautsClasse().formatType.load(); }
void TzrReport::ClassSetFormatTypeParDefaut(TFormatType aFormat) { DefautsClasse().formatType.store(aFormat); }
bool TzrReport::ClassGetIsFormatZebreParDefaut() { return DefautsClasse().isFormatZebre.load(); }
void TzrReport::ClassSetIsFormatZebreParDefaut(bool aValeur) { DefautsClasse().isFormatZebre.store(aValeur); }

void TzrReport::InitialiserFormatParDefaut() {
  // Read once, so that the formats and the fallback for FormatType agree even if another thread
  // changes the default meanwhile.
  const TFormatType themeClasse = ClassGetFormatTypeParDefaut();
  // Done before the registry is opened: without a stored key, the early return still leaves the
  // formats themed.
  InitialiserFormat(FzrFormatReportArray, themeClasse);
  Registry registre(HKEY_CURRENT_USER);
  if (!registre.OpenKeyReadOnly(CleRegistreReportFormatDefaut())) return;
  // The theme's name only: the formats stored below it are the user's own.
  FormatType = themeClasse;
  if (registre.ValueExists("FormatType")) {
    // A stored name that matches no theme falls back to the class default instead of failing.
    FormatType = TrouverEnumParIdentifiant<TFormatType>(registre.ReadString("FormatType")).value_or(themeClasse);
  }
  // The type is tested first, so a missing value or one stored as text takes the class default;
  // any non-zero integer means true.
  IsFormatZebre = registre.GetDataType("IsFormatZebre") == RegistryDataType::Integer
                      ? registre.ReadInteger("IsFormatZebre") != 0
                      : ClassGetIsFormatZebreParDefaut();
  for (std::size_t role = 0; role < kNombreRoleTheme; ++role) {
    const std::string_view nom = IdentifiantEnum(static_cast<TDispositionCelluleType>(role));
    // Runs after the theme so that a stored format overrides it role by role; a role without a
    // stored value keeps the theme's settings.
    if (registre.ValueExists(nom)) FzrFormatReportArray[role]->ChargerViaCommentaire(nullptr, registre.ReadString(nom));
  }
  registre.CloseKey();
}

std::string TzrReport::OOoStyleNameList() const {
  // Points at the one field list that matches the report's type; the types not handled below
  // return an empty text.
  const TzrChampReportList* liste = nullptr;
  switch (FEtatType) {
    case etTableau: liste = &FzrChampIndicateurList; break;
    case etListing: liste = &FzrChampListingList; break;
    case etCellule: liste = &FzrChampCelluleList; break;
    default: return {};
  }
  StringList noms;
  for (std::size_t i = 0; i < liste->Count(); ++i) {
    const TzrChampReport* champ = liste->GetItem(i);
    if (!champ->IsChecked) continue;
    for (const TzrAlerte* alerte : {&champ->Alerte1(), &champ->Alerte2(), &champ->Alerte3()}) {
      if (alerte->IsActif) noms.Add(alerte->OOoStyleName);
    }
  }
  return noms.CommaText();
}

bool TzrReport::HasSousTotalListing(TAgregationType aAgregation) const {
  // Kinds outside aSomme to aDefaut answer false without reaching the fields.
  if (aAgregation < aSomme || aAgregation > aDefaut) return false;
  for (std::size_t i = 0; i < FzrChampListingList.Count(); ++i) {
    const TzrChampReport* champ = FzrChampListingList.GetItem(i);
    if (champ->IsChecked && champ->GetSousTotal(aAgregation)) return true;
  }
  return false;
}

int TzrReport::CountSousTotalListing() const {
  int nombre = 0;
  // Counts kinds of aggregation, not fields: two checked fields that both show a sum subtotal add
  // 1, and a third with an average brings the total to 2. The loop relies on the enumerators being
  // contiguous.
  for (int agregation = aSomme; agregation <= aDefaut; ++agregation) {
    if (HasSousTotalListing(static_cast<TAgregationType>(agregation))) ++nombre;
  }
  return nombre;
}

}  // namespace vantelo
