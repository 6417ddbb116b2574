#pragma once
// Distributed folders and allowed models. A distributed folder is a named, translatable group of
// models of the project's connections; each user or group holds a list of allowed models, each
// naming a folder and a model of it with the fields of that model the user must not see. Entries
// keep the folder's and the model's names as read, so that they bind after loading and are written
// back as read while unbound.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "core/Component.h"
#include "model/objects/ChampBI.h"
#include "model/objects/Modele.h"

namespace vantelo {

class TzrDossierDiffuse;
class TzrProjet;
class TzrUtilisateur;

// One allowed model of a user: owned by the user (as component), listed in its allowed-model list.
class TzrModeleAutorise : public TzrComponent {
 public:
  explicit TzrModeleAutorise(TzrComponent* aOwner);
  // The entry for that folder and model; the kept names are the folder's name and the model's
  // tree name.
  TzrModeleAutorise(TzrComponent* aOwner, TzrDossierDiffuse* aDossierDiffuse, TzrModele* aModele);
  // A copy of another entry: same folder, model, kept names and forbidden field objects.
  TzrModeleAutorise(TzrComponent* aOwner, const TzrModeleAutorise& aModeleAutorise);
  // The fields are only referenced, and may be gone already when the project is freed.
  ~TzrModeleAutorise() override { FzrChampInterditList.Clear(); }

  TzrDossierDiffuse* zrDossierDiffuse() const { return FzrDossierDiffuse; }
  void SetzrDossierDiffuse(TzrDossierDiffuse* aDossier) { FzrDossierDiffuse = aDossier; }
  TzrModele* zrModele() const { return FzrModele; }
  // Binds the entry to the model of its kept tree name (the one-user load does, model by model).
  void SetzrModele(TzrModele* aModele) { FzrModele = aModele; }
  const std::string& NomDossierDiffuse() const { return FNomDossierDiffuse; }
  const std::string& NomModele() const { return FNomArbreModele; }
  TzrChampBIList& zrChampInterditList() { return FzrChampInterditList; }
  const TzrChampBIList& zrChampInterditList() const { return FzrChampInterditList; }

  // Reads "Dossier" and "Modele"; unless aIsJusteLesNoms, binds the folder (exact name among the
  // project's folders), the model (tree name among the project's connections) and the forbidden
  // fields of a first child "ChampInterditList" (SQL names of the model's fields, groups excluded);
  // names that bind nothing are dropped.
  void Charger(pugi::xml_node aXMLNode, bool aIsJusteLesNoms);
  // Appends "TzrModeleAutorise" with "Dossier", "Modele" and its "ChampInterditList".
  void Sauver(pugi::xml_node aXMLNode) const;

 private:
  TzrProjet* Projet() const;

  TzrDossierDiffuse* FzrDossierDiffuse = nullptr;
  TzrModele* FzrModele = nullptr;
  std::string FNomDossierDiffuse;
  std::string FNomArbreModele;
  TzrChampBIList FzrChampInterditList;
};

// The allowed models of a user. The entries are owned by the user; the list's Vider, Liberer and
// Supprimer free them, and an entry freed by any means leaves the list by itself.
class TzrModeleAutoriseList : public TzrList {
 public:
  TzrModeleAutorise* GetItem(std::size_t aIndex) const;
  // Appends the entry and records the list on it.
  void Ajouter(TzrModeleAutorise* aModeleAutorise);
  // The entry whose folder and model are these objects, or nullptr.
  TzrModeleAutorise* ModeleAutorise(const TzrDossierDiffuse* aDossierDiffuse, const TzrModele* aModele) const;
  // Whether some entry's folder is that folder.
  bool IsDossierPermis(const TzrDossierDiffuse* aDossierDiffuse) const;
  // Empties the list, then reads one entry (owner aOwner) per child element of aXMLNode; unless
  // aIsJusteLesNoms, the entries whose folder or model did not bind are then freed.
  void Charger(TzrComponent* aOwner, pugi::xml_node aXMLNode, bool aIsJusteLesNoms);
  // Replaces the child "TzrModeleAutoriseList" of aXMLNode with the entries.
  void Sauver(pugi::xml_node aXMLNode) const;
};

// A distributed folder of the project: its models are referenced, not owned.
class TzrDossierDiffuse : public TzrComponent {
 public:
  explicit TzrDossierDiffuse(TzrComponent* aOwner);
  TzrDossierDiffuse(TzrComponent* aOwner, const std::string& aNom);
  // The models are only referenced, and may be gone already when the project is freed.
  ~TzrDossierDiffuse() override { FzrModeleList.Clear(); }

  TzrModeleList& zrModeleList() { return FzrModeleList; }
  const TzrModeleList& zrModeleList() const { return FzrModeleList; }
  int ImageIndex() const { return 4; }

  // "Nom", the models named by the children "TzrModele" (tree names looked up in every source
  // connection of the project), then the translations.
  void Charger(pugi::xml_node aXMLNode);
  // The translations of the child "Traduction"; a legacy "None" line is folded into "Aucune".
  void ChargerTraduction(pugi::xml_node aXMLNode);
  // Appends "TzrDossierDiffuse" with its models and translations.
  void Sauver(pugi::xml_node aXMLNode) const;

  // Appends the model and gives it to the administrators (every user with
  // aIsAutoriserToutUtilisateur); nothing when the folder holds it already.
  void AjouterModele(TzrModele* aModele, bool aIsAutoriserToutUtilisateur);
  // Takes the model out of the folder and out of every user's entries for this folder.
  void RetirerModele(TzrModele* aModele);
  // The first model whose tree name equals aNomArbre exactly, or nullptr.
  TzrModele* GetModeleByNomArbre(std::string_view aNomArbre) const;

  // The project owning the folder (nullptr when none).
  TzrProjet* Projet() const;

 private:
  TzrModeleList FzrModeleList;
};

class TzrDossierDiffuseList : public TzrList {
 public:
  TzrDossierDiffuseList() = default;
  explicit TzrDossierDiffuseList(TzrProjet* aProjetOwner) : FzrProjetOwner(aProjetOwner) {}

  TzrDossierDiffuse* GetItem(std::size_t aIndex) const {
    return &dynamic_cast<TzrDossierDiffuse&>(*TzrList::GetItem(aIndex));
  }
  // The folder named exactly aNom other than aExclu.
  TzrDossierDiffuse* GetByNom(std::string_view aNom, const TzrDossierDiffuse* aExclu = nullptr) const {
    return dynamic_cast<TzrDossierDiffuse*>(TzrList::GetByNom(aNom, aExclu, true));
  }
  // Whether any folder holds the model.
  bool HasModele(const TzrModele* aModele) const;
  // Moves the model from one folder to the other; every user's entries for the old folder and this
  // model point to the new one, keeping their forbidden fields.
  void DeplacerModele(TzrDossierDiffuse* aAncienDossier, TzrDossierDiffuse* aNouveauDossier,
                      TzrModele* aModeleDeplace);
  // Takes the folder out of the list and withdraws each of its models (last to first); the folder
  // itself is not freed.
  void RetirerDossier(TzrDossierDiffuse* aDossier);
  // Withdraws the model from every folder that holds it; true when any did.
  bool RetirerModeleDesDossiers(TzrModele* aModele);

  TzrProjet* zrProjetOwner() const { return FzrProjetOwner; }
  void SetzrProjetOwner(TzrProjet* aProjet) { FzrProjetOwner = aProjet; }

 private:
  TzrProjet* FzrProjetOwner = nullptr;
};

}  // namespace vantelo
