#pragma once
// The base of the objects that are delivered to users of a project (distributions, web
// reportings): the recipients, users or groups of the owning project's user list, held by
// reference. Their names can be set aside while the project's users are reloaded and found again
// afterwards.

#include <string>

#include "core/Permission.h"
#include "core/StringList.h"
#include "project/Utilisateur.h"

namespace vantelo {

class TzrProjet;

class TzrDestinataireOwner : public TzrPermission {
 public:
  explicit TzrDestinataireOwner(TzrComponent* aOwner);
  TzrDestinataireOwner(TzrComponent* aOwner, TzrList* aList, const std::string& aNom);
  // The recipients are references: the users stay with the project.
  ~TzrDestinataireOwner() override;

  TzrUtilisateurList& zrDestinataireList() { return FzrDestinataireList; }
  const TzrUtilisateurList& zrDestinataireList() const { return FzrDestinataireList; }

  // The names of the recipients, in order, in place of the names kept before.
  void EnregistrerNomDestinataire();
  // The recipients again from the names kept, looked up in the owning project's user list; names
  // no user answers to any more are left out.
  void RecupererDestinataire();

  // The project that owns the object (its owner), or nullptr.
  TzrProjet* Projet() const;

 private:
  TzrUtilisateurList FzrDestinataireList;
  StringList FNomDestinataireList;
};

}  // namespace vantelo
