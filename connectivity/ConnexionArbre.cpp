// Connections and their models in tree views and drop-down lists.

#include "connectivity/Connexion.h"
#include "core/ComboBoxModel.h"
#include "core/Exception.h"
#include "core/TreeModel.h"

namespace vantelo {

namespace {

// The image of a warehouse folder's node.
constexpr int kImageDossier = 3;

// The name the top-level node of the warehouse connection has.
constexpr std::string_view kNomNoeudDW = "Datawarehouse";

// Stores the new node in the folder's MyTag, so that RemplirtvModele hangs later models of the
// same folder under it instead of adding a second node. The tags must have been reset for this
// tree before the first call.
TreeNode* CreerNoeudDossier(TreeView& atv, TreeNode* aNoeudDW, TzrDossierBase& aDossier) {
  TreeNode* noeud = atv.AddChild(aNoeudDW, aDossier.GetNom(), &aDossier);
  noeud->ImageIndex = kImageDossier;
  noeud->SelectedIndex = kImageDossier;
  aDossier.MyTag = noeud;
  return noeud;
}

}  // namespace

TreeNode* TzrConnexion::CreerNoeud(TreeView& atv, bool aVisible) {
  TreeNode* noeud = atv.AddChild(nullptr, GetNom(), this);
  noeud->ImageIndex = ImageIndex();
  noeud->SelectedIndex = ImageIndex();
  if (aVisible) {
    noeud->MakeVisible();
    atv.Select(noeud);
  }
  return noeud;
}

TreeNode* TzrConnexionList::RemplirtvModele(const IProjetServices* aProjet, TreeView& atvModele,
                                            bool aIsRecupererVisible) const {
  TreeUpdate miseAJour(atvModele);
  atvModele.ClearSelection();
  atvModele.Clear();

  TzrConnexion* connDW = aProjet ? aProjet->zrConnDW() : nullptr;
  const IUtilisateur* utilisateur = aProjet ? aProjet->zrUtilisateur() : nullptr;
  if (connDW) {
    TzrDossierList& dossiers = connDW->zrDossierList();
    // The tags still point at nodes of the previous filling, which the Clear above removed. Left
    // in place, they would be taken below for nodes of the new tree.
    for (std::size_t i = 0; i < dossiers.Count(); ++i) dynamic_cast<TzrDossierBase&>(*dossiers.GetItem(i)).MyTag = nullptr;
  }

  TreeNode* noeudDW = nullptr;
  for (std::size_t i = 0; i < Count(); ++i) {
    TzrConnexion* conn = GetItem(i);
    const bool isDW = conn == connDW;
    // The warehouse connection passes without a rights check here, because its rights are decided
    // folder by folder below. With aIsRecupererVisible, connections closed to the user come in
    // too.
    if (!aIsRecupererVisible && !isDW && !conn->IsPermis(utilisateur, true)) continue;

    TreeNode* noeudConn = conn->CreerNoeud(atvModele, false);
    if (isDW) noeudDW = noeudConn;

    TreeNode* dernierParent = noeudConn;
    TzrModeleBaseList& modeles = conn->zrModeleList();
    for (std::size_t j = 0; j < modeles.Count(); ++j) {
      TzrModeleBase* modele = modeles.GetModele(j);
      const bool isOffert = modele->IsPermisPour(utilisateur) || (aIsRecupererVisible && modele->IsDisponible());

      TreeNode* parent = noeudConn;
      if (isDW) {
        parent = nullptr;
        if (TzrDossierBase* dossier = connDW->GetDossierDW(*modele)) {
          // A tag already set means that an earlier model of this run created the folder's node,
          // so it is reused.
          if (dossier->MyTag) {
            if (!atvModele.Contains(dossier->MyTag))
              throw ExceptionDetail(modele->NomArbre(), "the warehouse folder " + dossier->GetNom() +
                                                            " refers to a node that is not in the model tree");
            parent = static_cast<TreeNode*>(dossier->MyTag);
          } else if ((aIsRecupererVisible && isOffert) || dossier->IsPermis(utilisateur, true)) {
            parent = CreerNoeudDossier(atvModele, noeudDW, *dossier);
          }
        }
      }
      // The parent is null for a warehouse model that has no folder, or whose folder is closed to
      // the user; such a model is left out of the tree.
      if (!parent) continue;
      dernierParent = parent;
      if (isOffert) modele->CreerNoeud(atvModele, parent, false);
    }

    if (aIsRecupererVisible && !dernierParent->HasChildren()) {
      // The node goes: nothing may keep pointing at it.
      if (auto* dossier = dynamic_cast<TzrDossierBase*>(dernierParent->Data); dossier && dossier->MyTag == dernierParent)
        dossier->MyTag = nullptr;
      // The caller receives noeudDW, so it must become null before its node is deleted.
      if (dernierParent == noeudDW) noeudDW = nullptr;
      dernierParent->Delete();
    }
  }

  // A tag still null here marks a folder that no model led to. It is shown empty when the user has
  // the right to it.
  if (!aIsRecupererVisible && noeudDW) {
    TzrDossierList& dossiers = connDW->zrDossierList();
    for (std::size_t i = 0; i < dossiers.Count(); ++i) {
      auto& dossier = dynamic_cast<TzrDossierBase&>(*dossiers.GetItem(i));
      if (!dossier.MyTag && dossier.IsPermis(utilisateur, true)) CreerNoeudDossier(atvModele, noeudDW, dossier);
    }
  }

  // Sorting waits until the last node is in place, since later insertions would break the order.
  ClassTriertvModele(atvModele);
  atvModele.FullCollapse();
  return noeudDW;
}

void TzrConnexionList::RemplircbModele(ComboBoxModel& acbModele) const {
  acbModele.BeginUpdate();
  try {
    acbModele.Clear();
    for (std::size_t i = 0; i < Count(); ++i) {
      TzrModeleBaseList& modeles = GetItem(i)->zrModeleList();
      for (std::size_t j = 0; j < modeles.Count(); ++j) {
        TzrModeleBase* modele = modeles.GetModele(j);
        acbModele.AddItem(modele->NomArbre(), &modele->Composant());
      }
    }
  } catch (...) {
    // EndUpdate must answer BeginUpdate on the failing path as well, or the list would stay in its
    // updating state.
    acbModele.EndUpdate();
    throw;
  }
  acbModele.EndUpdate();
}

void TzrConnexionList::ClassTriertvModele(TreeView& atvModele) {
  TreeUpdate miseAJour(atvModele);
  atvModele.AlphaSort(true);
  for (std::size_t i = 0; i < atvModele.Count(); ++i) {
    TreeNode* noeud = atvModele.TopItem(i);
    // The sort puts the warehouse in its alphabetical place, so its node is found by its text and
    // moved back to the top.
    if (noeud->Text() == kNomNoeudDW) {
      noeud->MoveTo(nullptr, NodeAttach::FirstChild);
      break;
    }
  }
}

}  // namespace vantelo
