#pragma once
// What a connection needs of the project that owns it. The project class implements this
// interface; a connection finds it by walking its owner chain, so connectivity never depends on
// the project subsystem.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Component.h"
#include "core/Permission.h"

namespace vantelo {

class TzrConnexion;

class IProjetServices {
 public:
  virtual ~IProjetServices() = default;

  // The project's system folder, ending with a path separator.
  virtual std::string CheminKernfold() const = 0;

  // Whether the project folder is under version control.
  virtual bool GetIsSVN() const = 0;
  // Run the version-control client's add or delete on a path and wait for it; true when the
  // command could be run.
  virtual bool SVNAdd(const std::string& aFichier) = 0;
  virtual bool SVNDelete(const std::string& aFichier) = 0;

  // Whether deleted project files go to the trash.
  virtual bool IsSupprimerDansCorbeille() const = 0;

  // Whether the project's documents are exchanged in their Unicode (UTF-8) form.
  virtual bool GetIsUnicodePropriete() = 0;

  // In the server product, writes one line to the client connection the project serves.
  virtual void EnvoyerMessageServer(const std::string& aMessage) = 0;

  // The project's warehouse connection, or nullptr.
  virtual TzrConnexion* zrConnDW() const = 0;

  // The logged-in user, or nullptr.
  virtual const IUtilisateur* zrUtilisateur() const = 0;
};

// The project's preferences on dropping a model's warehouse table; a project without them lets
// the drop go ahead.
class IProjetPreferencesSuppression {
 public:
  virtual ~IProjetPreferencesSuppression() = default;
  // Whether the warehouse table of the model aNomArbre may be dropped (may ask the user).
  virtual bool IsSupprimerTableModele(const std::string& aNomArbre) = 0;
};

// A model folder as connectivity sees it: owner, visibility and the node a model tree gave it.
// The project's folder (TzrDossier) derives from it and reads and writes its description.
class TzrDossierBase : public TzrVisibilite {
 public:
  using TzrVisibilite::TzrVisibilite;
  // Free reference through which model trees remember the folder's node.
  void* MyTag = nullptr;
};

class TzrDossierList : public TzrList {
 public:
  // Throws std::bad_cast when the item is not a folder.
  TzrDossierBase* GetItem(std::size_t aIndex) const { return &dynamic_cast<TzrDossierBase&>(*TzrList::GetItem(aIndex)); }
  // The folder named aNom, letter case ignored, other than aExclu, or nullptr: two folders whose
  // names differ only in case are one directory on the file systems the project is shared from.
  TzrDossierBase* GetByNom(std::string_view aNom, const TzrDossierBase* aExclu = nullptr) const {
    return dynamic_cast<TzrDossierBase*>(TzrList::GetByNom(aNom, aExclu, false));
  }
};

// The project services of the first owner, walking up from aComponent, that provides them;
// nullptr when none does.
IProjetServices* TrouverProjet(const TzrComponent* aComponent);

}  // namespace vantelo
