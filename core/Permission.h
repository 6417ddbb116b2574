#pragma once
// Ownership and visibility of project objects: an owner (a user name, or "Tous" for everyone)
// and the test whether a user may use the object.

#include <string>
#include <string_view>

#include "core/Component.h"

namespace vantelo {

// What ownership tests need of a user; the project's user class implements it.
class IUtilisateur {
 public:
  virtual ~IUtilisateur() = default;
  // The user name, compared exactly with an owner.
  virtual std::string GetNomUtilisateur() const = 0;
  // True for administrators, who may use everything.
  virtual bool IsAdmin() const = 0;
};

// The stored owner marker meaning everyone.
inline constexpr std::string_view kProprietaireTous = kOwnerEveryone;

class TzrPermission : public TzrComponent {
 public:
  using TzrComponent::TzrComponent;

  const std::string& Proprietaire() const { return FProprietaire; }
  // The owner as edited and not yet saved; rights are always tested on Proprietaire.
  const std::string& ProprietaireModifie() const { return FProprietaireModifie; }

  virtual void SetProprietaire(const std::string& Value) { FProprietaire = Value; }
  virtual void SetProprietaireModifie(const std::string& Value) { FProprietaireModifie = Value; }

  // True when the owner is everyone, when the user is an administrator, or when the user's name
  // equals the owner exactly; in that order.
  bool IsPermis(const IUtilisateur* aUtilisateur) const;

 private:
  std::string FProprietaire;
  std::string FProprietaireModifie;
};

class TzrVisibilite : public TzrPermission {
 public:
  using TzrPermission::TzrPermission;

  bool IsVisible = false;

  using TzrPermission::IsPermis;
  // As TzrPermission::IsPermis; with aIsTesterIsVisible, also true when the object is visible to all.
  bool IsPermis(const IUtilisateur* aUtilisateur, bool aIsTesterIsVisible) const;
};

// Converts between the stored marker "Tous" and its display text in the interface language:
// for storage (aIsStockage) the display text becomes "Tous"; for display "Tous" becomes the
// display text. Any other text is returned unchanged.
std::string ConvertirTous(std::string_view aTexte, bool aIsStockage);

}  // namespace vantelo
