/*
 * Tests whether a user may use an object, from its owner and its visibility, and converts the
 * everyone marker for display or storage.
 */
#include "core/Permission.h"

#include "core/Messages.h"

namespace vantelo {

bool TzrPermission::IsPermis(const IUtilisateur* aUtilisateur) const {
  // Tested before the user, so an object owned by everyone is open even with a null user.
  if (FProprietaire == kProprietaireTous) return true;
  if (!aUtilisateur) return false;
  if (aUtilisateur->IsAdmin()) return true;
  return aUtilisateur->GetNomUtilisateur() == FProprietaire;
}

bool TzrVisibilite::IsPermis(const IUtilisateur* aUtilisateur, bool aIsTesterIsVisible) const {
  if (TzrPermission::IsPermis(aUtilisateur)) return true;
  return aIsTesterIsVisible && IsVisible;
}

std::string ConvertirTous(std::string_view aTexte, bool aIsStockage) {
  // Compared in the active language, so a displayed text converts back only while that language's
  // text is the same.
  const std::string& affichage = Msg(strrs_Tous);
  if (aIsStockage) return aTexte == affichage ? std::string(kProprietaireTous) : std::string(aTexte);
  return aTexte == kProprietaireTous ? affichage : std::string(aTexte);
}

}  // namespace vantelo
