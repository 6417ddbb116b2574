/*
 * Maintains which models the distributed folders hold and which folder and model pairs the users
 * are allowed. Folders point to models, and a user's entries point to both, so adding, withdrawing
 * or moving a model also walks the project's users to keep their entries in step. Loading turns
 * names into object pointers: the connections' models must be present before the folders are read,
 * and the folders before the entries are bound. After that, entries are matched by object address
 * and not by name.
 */
#include "project/DossierDiffuse.h"

#include "connectivity/Connexion.h"
#include "core/Messages.h"
#include "core/StringList.h"
#include "project/Projet.h"
#include "project/Utilisateur.h"

namespace vantelo {

namespace {

// Every user of the project (the list, or the user the project holds alone).
std::vector<TzrUtilisateur*> UtilisateursDuProjet(const TzrProjet* aProjet) {
  // A null project gives an empty result, so callers can loop without a test. When the project has
  // a user list, even an empty one, the single user is not consulted.
  std::vector<TzrUtilisateur*> resultat;
  if (!aProjet) return resultat;
  if (const TzrUtilisateurList* liste = aProjet->zrUtilisateurList()) {
    for (std::size_t i = 0; i < liste->Count(); ++i) resultat.push_back(liste->GetItem(i));
  } else if (TzrUtilisateur* seul = aProjet->GetzrUtilisateur()) {
    resultat.push_back(seul);
  }
  return resultat;
}

// The cast gives nullptr when the model found under that tree name is not a TzrModele, which
// callers treat like a name not found.
TzrModele* ModeleParNomArbre(const TzrProjet* aProjet, std::string_view aNomArbre) {
  if (!aProjet || aNomArbre.empty()) return nullptr;
  return dynamic_cast<TzrModele*>(aProjet->zrConnSourceList().GetModeleByNomArbre(aNomArbre));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TzrModeleAutorise

TzrModeleAutorise::TzrModeleAutorise(TzrComponent* aOwner) : TzrComponent(aOwner) {}

// The names are taken at construction, and a null folder or model leaves its name empty.
TzrModeleAutorise::TzrModeleAutorise(TzrComponent* aOwner, TzrDossierDiffuse* aDossierDiffuse, TzrModele* aModele)
    : TzrComponent(aOwner), FzrDossierDiffuse(aDossierDiffuse), FzrModele(aModele) {
  if (aDossierDiffuse) FNomDossierDiffuse = aDossierDiffuse->GetNom();
  if (aModele) FNomArbreModele = aModele->NomArbre();
}

// The copy gets the owner passed in and joins no allowed-model list here; the caller does that
// with Ajouter. The forbidden fields are copied as pointers, so both entries refer to the same
// field objects.
TzrModeleAutorise::TzrModeleAutorise(TzrComponent* aOwner, const TzrModeleAutorise& aModeleAutorise)
    : TzrComponent(aOwner),
      FzrDossierDiffuse(aModeleAutorise.FzrDossierDiffuse),
      FzrModele(aModeleAutorise.FzrModele),
      FNomDossierDiffuse(aModeleAutorise.FNomDossierDiffuse),
      FNomArbreModele(aModeleAutorise.FNomArbreModele) {
  for (TzrComponent* champ : aModeleAutorise.FzrChampInterditList.Items()) FzrChampInterditList.Add(champ);
}

// Climbs the chain of owners and stops at the nearest project, so an entry must have its owner
// before Charger can bind anything.
TzrProjet* TzrModeleAutorise::Projet() const {
  for (TzrComponent* owner = Owner(); owner; owner = owner->Owner())
    if (auto* projet = dynamic_cast<TzrProjet*>(owner)) return projet;
  return nullptr;
}

void TzrModeleAutorise::Charger(pugi::xml_node aXMLNode, bool aIsJusteLesNoms) {
  FNomDossierDiffuse = aXMLNode.attribute("Dossier").value();
  FNomArbreModele = aXMLNode.attribute("Modele").value();
  // With names alone, the folder and model pointers stay as they were; SetzrModele and
  // SetzrDossierDiffuse can bind them later.
  if (aIsJusteLesNoms) return;
  const TzrProjet* projet = Projet();
  // Cleared first, so that reading again without a project's folder list does not keep the earlier
  // folder.
  FzrDossierDiffuse = nullptr;
  if (projet && projet->zrDossierDiffuseList()) FzrDossierDiffuse = projet->zrDossierDiffuseList()->GetByNom(FNomDossierDiffuse);
  FzrModele = ModeleParNomArbre(projet, FNomArbreModele);
  const pugi::xml_node premier = aXMLNode.first_child();
  // The list is read when it is the first child, which is where Sauver puts it; behind another
  // element it is ignored. A bound model is required because the field names are looked up in it.
  if (!premier || std::string_view(premier.name()) != "ChampInterditList" || !FzrModele) return;
  for (pugi::xml_node enfant = premier.first_child(); enfant; enfant = enfant.next_sibling()) {
    if (enfant.type() != pugi::node_element) continue;
    TzrChampBI* champ = FzrModele->zrChampBIList().GetByNomSQL(enfant.attribute("Nom").value(), true, false);
    // A field named twice in the document is added once.
    if (champ && FzrChampInterditList.IndexOf(champ) < 0) FzrChampInterditList.Add(champ);
  }
}

void TzrModeleAutorise::Sauver(pugi::xml_node aXMLNode) const {
  pugi::xml_node element = aXMLNode.append_child("TzrModeleAutorise");
  // The bound object's current name wins over the kept one, so a folder renamed since loading is
  // written under its new name.
  element.append_attribute("Dossier").set_value(
      (FzrDossierDiffuse ? FzrDossierDiffuse->GetNom() : FNomDossierDiffuse).c_str());
  element.append_attribute("Modele").set_value((FzrModele ? FzrModele->NomArbre() : FNomArbreModele).c_str());
  pugi::xml_node interdits = element.append_child("ChampInterditList");
  for (TzrComponent* item : FzrChampInterditList.Items()) {
    const auto* champ = dynamic_cast<const TzrChamp*>(item);
    if (champ) interdits.append_child("zrChamp").append_attribute("Nom").set_value(champ->GetNomSQL().c_str());
  }
}

// ---------------------------------------------------------------------------------------------
// TzrModeleAutoriseList

TzrModeleAutorise* TzrModeleAutoriseList::GetItem(std::size_t aIndex) const {
  // The cast is to a reference, so an item of another type raises std::bad_cast instead of giving
  // a null pointer.
  return &dynamic_cast<TzrModeleAutorise&>(*TzrList::GetItem(aIndex));
}

// Makes no test for an entry with the same folder and model. AjouterModele relies on its own early
// return when the folder already holds the model.
void TzrModeleAutoriseList::Ajouter(TzrModeleAutorise* aModeleAutorise) {
  aModeleAutorise->SetList(this);
  Add(aModeleAutorise);
}

// Compares addresses and returns the first match. An unbound entry holds null pointers, so it does
// not match a real folder and model.
TzrModeleAutorise* TzrModeleAutoriseList::ModeleAutorise(const TzrDossierDiffuse* aDossierDiffuse,
                                                         const TzrModele* aModele) const {
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrModeleAutorise* entree = GetItem(i);
    if (entree->zrDossierDiffuse() == aDossierDiffuse && entree->zrModele() == aModele) return entree;
  }
  return nullptr;
}

bool TzrModeleAutoriseList::IsDossierPermis(const TzrDossierDiffuse* aDossierDiffuse) const {
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->zrDossierDiffuse() == aDossierDiffuse) return true;
  return false;
}

void TzrModeleAutoriseList::Charger(TzrComponent* aOwner, pugi::xml_node aXMLNode, bool aIsJusteLesNoms) {
  Vider(false);
  for (pugi::xml_node enfant = aXMLNode.first_child(); enfant; enfant = enfant.next_sibling()) {
    if (enfant.type() != pugi::node_element) continue;
    // The entry needs its owner from the start, because its Charger finds the project by climbing
    // from there.
    auto* entree = new TzrModeleAutorise(aOwner);
    Ajouter(entree);
    entree->Charger(enfant, aIsJusteLesNoms);
  }
  if (aIsJusteLesNoms) return;
  // Runs from the last index down because Liberer takes the entry out of this list. With three
  // entries, freeing index 2 leaves 0 and 1 in place, whereas a rising index would skip the entry
  // that moves into the gap.
  for (std::size_t i = Count(); i-- > 0;) {
    TzrModeleAutorise* entree = GetItem(i);
    if (!entree->zrDossierDiffuse() || !entree->zrModele()) entree->Liberer();
  }
}

void TzrModeleAutoriseList::Sauver(pugi::xml_node aXMLNode) const {
  // The earlier block is removed before the new one is appended, so saving twice into the same
  // node does not leave two lists.
  if (pugi::xml_node ancien = aXMLNode.child("TzrModeleAutoriseList")) aXMLNode.remove_child(ancien);
  pugi::xml_node liste = aXMLNode.append_child("TzrModeleAutoriseList");
  for (std::size_t i = 0; i < Count(); ++i) GetItem(i)->Sauver(liste);
}

// ---------------------------------------------------------------------------------------------
// TzrDossierDiffuse

TzrDossierDiffuse::TzrDossierDiffuse(TzrComponent* aOwner) : TzrComponent(aOwner) {}

TzrDossierDiffuse::TzrDossierDiffuse(TzrComponent* aOwner, const std::string& aNom)
    : TzrComponent(aOwner, nullptr, aNom) {}

// Tries the owners first, then the project recorded on the list the folder belongs to, which
// serves a folder whose owners include no project.
TzrProjet* TzrDossierDiffuse::Projet() const {
  for (TzrComponent* owner = Owner(); owner; owner = owner->Owner())
    if (auto* projet = dynamic_cast<TzrProjet*>(owner)) return projet;
  if (const auto* liste = dynamic_cast<const TzrDossierDiffuseList*>(List())) return liste->zrProjetOwner();
  return nullptr;
}

void TzrDossierDiffuse::Charger(pugi::xml_node aXMLNode) {
  SetNom(aXMLNode.attribute("Nom").value());
  FzrModeleList.Clear();
  const TzrProjet* projet = Projet();
  for (pugi::xml_node enfant : aXMLNode.children("TzrModele")) {
    if (!projet) break;
    const std::string nomArbre = enfant.attribute("Nom").value();
    const TzrConnexionList& connexions = projet->zrConnSourceList();
    for (std::size_t i = 0; i < connexions.Count(); ++i) {
      TzrModeleBaseList& modeles = connexions.GetItem(i)->zrModeleList();
      for (std::size_t j = 0; j < modeles.Count(); ++j) {
        // The qualified call goes to the base list's accessor, and the cast then skips items that
        // are not a TzrModele.
        auto* modele = dynamic_cast<TzrModele*>(modeles.TzrList::GetItem(j));
        if (modele && modele->NomArbre() == nomArbre) {
          FzrModeleList.Add(modele);
          // Leaves the loop over this connection's models but not the one over connections, so a
          // tree name present in two connections adds one model from each.
          break;
        }
      }
    }
  }
  ChargerTraduction(aXMLNode);
}

void TzrDossierDiffuse::ChargerTraduction(pugi::xml_node aXMLNode) {
  StringList& traductions = zrTraductionList();
  traductions.Clear();
  // An absent "Traduction" child is a null node with no children, so the loop does nothing and the
  // translations stay empty.
  for (pugi::xml_node langue : aXMLNode.child("Traduction").children())
    if (langue.type() == pugi::node_element)
      traductions.SetValue(langue.attribute("Id").value(), langue.attribute("Valeur").value());
  const int indexNone = traductions.IndexOfName(kIdNoneLegacy);
  if (indexNone < 0) return;
  const std::string aucune = traductions.Values(kIdAucune);
  const std::string valeur =
      aucune.empty() ? traductions.ValueFromIndex(static_cast<std::size_t>(indexNone)) : traductions.Values(Msg(strrs_Aucune));
  // The value was worked out before this deletion, since the legacy line may be its source.
  // Afterwards the text stands under kIdAucune alone.
  traductions.Delete(static_cast<std::size_t>(traductions.IndexOfName(kIdNoneLegacy)));
  traductions.SetValue(kIdAucune, valeur);
}

void TzrDossierDiffuse::Sauver(pugi::xml_node aXMLNode) const {
  pugi::xml_node element = aXMLNode.append_child("TzrDossierDiffuse");
  element.append_attribute("Nom").set_value(GetNom().c_str());
  for (std::size_t i = 0; i < FzrModeleList.Count(); ++i)
    element.append_child("TzrModele").append_attribute("Nom").set_value(FzrModeleList.GetItem(i)->NomArbre().c_str());
  // The element is written even without translations; Charger reads an empty one as no
  // translations.
  pugi::xml_node traduction = element.append_child("Traduction");
  const StringList& traductions = zrTraductionList();
  for (std::size_t i = 0; i < traductions.Count(); ++i) {
    pugi::xml_node langue = traduction.append_child("Langue");
    langue.append_attribute("Id").set_value(traductions.Names(i).c_str());
    langue.append_attribute("Valeur").set_value(traductions.ValueFromIndex(i).c_str());
  }
}

void TzrDossierDiffuse::AjouterModele(TzrModele* aModele, bool aIsAutoriserToutUtilisateur) {
  // Returning here also skips the users, so calling again with aIsAutoriserToutUtilisateur set
  // gives no new entries for a model the folder already holds.
  if (FzrModeleList.IndexOf(aModele) >= 0) return;
  FzrModeleList.Add(aModele);
  // With three users of whom one is an administrator, false creates one entry and true creates
  // three. Each entry is owned by its user.
  for (TzrUtilisateur* utilisateur : UtilisateursDuProjet(Projet()))
    if (aIsAutoriserToutUtilisateur || utilisateur->IsAdmin())
      utilisateur->zrModeleAutoriseList().Ajouter(new TzrModeleAutorise(utilisateur, this, aModele));
}

// Freeing a user's entry also discards its forbidden fields, so adding the model back later starts
// with none. The model itself is not freed.
void TzrDossierDiffuse::RetirerModele(TzrModele* aModele) {
  FzrModeleList.Remove(aModele);
  for (TzrUtilisateur* utilisateur : UtilisateursDuProjet(Projet()))
    if (TzrModeleAutorise* entree = utilisateur->zrModeleAutoriseList().ModeleAutorise(this, aModele)) entree->Liberer();
}

TzrModele* TzrDossierDiffuse::GetModeleByNomArbre(std::string_view aNomArbre) const {
  for (std::size_t i = 0; i < FzrModeleList.Count(); ++i) {
    TzrModele* modele = FzrModeleList.GetItem(i);
    // The try sits inside the loop, so a failure costs that one model and the search goes on.
    try {
      if (modele->NomArbre() == aNomArbre) return modele;
    } catch (const std::exception&) {
      // A model whose tree name cannot be had is skipped.
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// TzrDossierDiffuseList

bool TzrDossierDiffuseList::HasModele(const TzrModele* aModele) const {
  for (std::size_t i = 0; i < Count(); ++i)
    if (GetItem(i)->zrModeleList().IndexOf(aModele) >= 0) return true;
  return false;
}

void TzrDossierDiffuseList::DeplacerModele(TzrDossierDiffuse* aAncienDossier, TzrDossierDiffuse* aNouveauDossier,
                                           TzrModele* aModeleDeplace) {
  // The folder lists are changed directly because RetirerModele would free the users' entries and
  // lose their forbidden fields.
  aAncienDossier->zrModeleList().Remove(aModeleDeplace);
  aNouveauDossier->zrModeleList().Add(aModeleDeplace);
  TzrProjet* projet = FzrProjetOwner ? FzrProjetOwner : aNouveauDossier->Projet();
  for (TzrUtilisateur* utilisateur : UtilisateursDuProjet(projet)) {
    TzrModeleAutoriseList& entrees = utilisateur->zrModeleAutoriseList();
    for (std::size_t i = 0; i < entrees.Count(); ++i) {
      TzrModeleAutorise* entree = entrees.GetItem(i);
      // The loop goes on after a match, so repeated entries are moved too. Their kept folder name
      // is not updated, but Sauver writes the bound folder's name.
      if (entree->zrDossierDiffuse() == aAncienDossier && entree->zrModele() == aModeleDeplace)
        entree->SetzrDossierDiffuse(aNouveauDossier);
    }
  }
}

void TzrDossierDiffuseList::RetirerDossier(TzrDossierDiffuse* aDossier) {
  Remove(aDossier);
  // Counts down because RetirerModele shortens the very list being walked.
  for (std::size_t i = aDossier->zrModeleList().Count(); i-- > 0;)
    aDossier->RetirerModele(aDossier->zrModeleList().GetItem(i));
}

bool TzrDossierDiffuseList::RetirerModeleDesDossiers(TzrModele* aModele) {
  bool resultat = false;
  // A rising index works here because models leave the folders while the list of folders keeps its
  // size.
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrDossierDiffuse* dossier = GetItem(i);
    if (dossier->zrModeleList().IndexOf(aModele) >= 0) {
      dossier->RetirerModele(aModele);
      resultat = true;
    }
  }
  return resultat;
}

}  // namespace vantelo
