#pragma once
// The 12 colour themes of report cell formats: what each theme gives the formats of the first 23
// cell roles (the two sparkline roles are never themed). Kept as data tables; applying a theme
// leaves the settings a theme does not set as they were.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/Constants.h"
#include "report/definition/FormatCellule.h"

namespace vantelo {

// Roles 0 to 22 (rnpLigneValeur to rnpValeurFiltreRupture) take a theme.
inline constexpr std::size_t kNombreRoleTheme = 23;

// Border thicknesses: top, bottom, left, right, inner vertical, inner horizontal.
using TBordures = std::array<TEpaisseurBordureType, 6>;

// What a theme sets on one role; an empty optional is left untouched.
struct TThemeRole {
  TAlignementHorzType Horizontal = ahStandard;
  int Taille = 8;
  std::optional<bool> Gras;
  std::string_view Masque;
  bool IsBordureActive = false;
  std::optional<TCouleurReport> Fond;
  std::optional<TCouleurReport> Police;
  std::optional<TCouleurReport> Bordure;
  TBordures Bordures{};
};

// The settings of theme aFormat for role aRole (0 to 22). Throws std::out_of_range outside them.
TThemeRole ThemeRole(TFormatType aFormat, std::size_t aRole);
// Applies one role's settings to a format: active, vertically centred, horizontal, Arial, then the
// role's values (its mask a copy of the process-wide mask of that native text).
void AppliquerThemeRole(const TThemeRole& aRole, TzrFormatCellule& aFormat);

}  // namespace vantelo
