#include "project/Utilisateur.h"

#include "core/Messages.h"

namespace vantelo {

TzrUtilisateur::TzrUtilisateur(TzrComponent* aOwner, TzrUtilisateurList* aList, TzrUtilisateur* aParent,
                               const std::string& aNom, bool aIsGroupe, const std::string& aPassword,
                               const std::string& aEmail)
    : TzrOwnerFiltre(aOwner, aList, aNom),
      IsGroupe(aIsGroupe),
      Email(aEmail),
      MotDePasseClair(aPassword),
      zrUtilisateurParent(aParent) {
  AttributList.SetValue("LOGIN", aNom);
}

TzrUtilisateur* TzrUtilisateurList::GetItem(std::size_t aIndex) const {
  return &dynamic_cast<TzrUtilisateur&>(*TzrList::GetItem(aIndex));
}

TzrUtilisateur* TzrUtilisateurList::GetByNom(std::string_view aNom, const TzrUtilisateur* aExclu) const {
  return dynamic_cast<TzrUtilisateur*>(TzrList::GetByNom(aNom, aExclu, false));
}

void TzrUtilisateurList::MoveRecursif(TzrUtilisateur* aUtilisateur) {
  const int index = IndexOf(aUtilisateur);
  if (index < 0) return;
  const int parent = aUtilisateur->zrUtilisateurParent ? IndexOf(aUtilisateur->zrUtilisateurParent) : -1;
  std::size_t cible = parent < 0 ? 0 : static_cast<std::size_t>(parent) + (parent < index ? 1 : 0);
  if (cible >= Count()) cible = Count() - 1;
  if (static_cast<std::size_t>(index) != cible) Move(static_cast<std::size_t>(index), cible);
}

std::string TzrUtilisateurList::NomParDefaut(const std::type_info*) const { return Msg(strrs_Utilisateur); }

}  // namespace vantelo
