// The model tree of the loading run: which models enter it, in which display mode, which are
// ticked by default, and the journal list built from the ticks.

#include <algorithm>
#include <unordered_set>
#include <cmath>

#include "connectivity/Connexion.h"
#include "core/Editeur.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/Messages.h"
#include "core/SettingsIni.h"
#include "core/Systeme.h"
#include "intake/IntakeWin.h"
#include "model/objects/Modele.h"
#include "model/objects/Table.h"
#include "model/warehouse/ModeleDW.h"
#include "project/Projet.h"
#include "project/ProjetEdition.h"

namespace vantelo {
namespace {

constexpr const char* kLfCr = "\n\r";
// Image of a model refused by IsModelePermis. CocherModele puts it before the node's text and
// looks for it there, so a second pass does not add it again.
constexpr int kImageInterdit = 16;

// Null for a node whose data is not a model, so a caller must test the result unless it knows what
// the node holds.
TzrModele* ModeleDe(const TreeNode& aNode) { return dynamic_cast<TzrModele*>(aNode.Data); }

// The source models of a warehouse model's tables, in table order; nullptr for a table without one.
template <typename F>
void PourChaqueSource(TzrModele& aModele, F&& aFaire) {
  // A model that is not a TzrModeleDW, or has no table list, yields no call: this is where the
  // recursions over the sources end. A source shared by two tables is passed twice, so the callers
  // deal with repeats themselves.
  auto* dw = dynamic_cast<TzrModeleDW*>(&aModele);
  if (!dw || !dw->zrTableList()) return;
  const TzrTableList& tables = *dw->zrTableList();
  for (std::size_t i = 0; i < tables.Count(); ++i) {
    auto* table = dynamic_cast<TzrTableDW*>(tables.GetItem(i));
    if (table && table->zrModeleSource()) aFaire(table->zrModeleSource());
  }
}

bool IsCoche(const TreeNode& aNode) { return aNode.Check() == CheckState::Checked; }

}  // namespace

// The user comes from FProjet or, while that is not set, from the model's own project; without
// either, IsPermisPour gets a null user. A null model is refused.
bool TfIntakeWin::IsModelePermis(const TzrModele* aModele) const {
  const TzrProjet* projet = FProjet;
  if (!projet) projet = aModele ? dynamic_cast<const TzrProjet*>(aModele->Projet()) : nullptr;
  return aModele && aModele->IsPermisPour(projet ? projet->zrUtilisateur() : nullptr);
}

// Rebuilds the tree from the project's source connections, keeping the models due today. The ticks
// are not set here: that is the work of CheckParDefaut.
void TfIntakeWin::ChargerModeleIntake(TzrProjet* aProjet, HtmlTreeView& atv, bool aIsVerifierPremierETLDuJour) {
  TreeUpdate miseAJour(atv);
  atv.Clear();
  // Makes the first AjouterModele of this load read the display mode again from the project's
  // settings.
  IsModeAffichageConfigured = false;
  // Dates count in days with the time as fraction, so floor keeps the day alone: 45000.75 becomes
  // 45000. The comparison with the last load, and later CocherModele, rely on this whole number.
  FAujourdhui = std::floor(Horloge());
  if (!aProjet) return;
  TzrConnexionList& connexions = aProjet->zrConnSourceList();
  for (std::size_t c = 0; c < connexions.Count(); ++c) {
    TzrModeleList& modeles = ModeleListDe(*connexions.GetItem(c));
    for (std::size_t m = 0; m < modeles.Count(); ++m) {
      TzrModele* modele = modeles.GetItem(m);
      // A weekly model last loaded at 45000.3 is left out for the rest of day 45000 when the check
      // is asked for; a daily one is not held back by it.
      if (aIsVerifierPremierETLDuJour && modele->FrequenceMAJ() != fQuotidienne &&
          std::floor(modele->DateDernierETL()) == FAujourdhui)
        continue;  // already loaded today
      if (IsDateDansFrequence(modele->FrequenceMAJ(), FAujourdhui, modele->DateMAJ()))
        AjouterModele(aProjet, atv, modele, true);
    }
  }
  FinaliserAjoutModele(atv);
}

// Sets IsModeArborescence for the whole load. A null project gives the tree mode, and a stored
// value other than the exact word ModeArborescence gives the list mode.
void TfIntakeWin::LireModeAffichage(TzrProjet* aProjet) {
  IsModeArborescence = true;
  try {
    if (aProjet) {
      const SettingsIni ini(aProjet->FichierIniIntake());
      IsModeArborescence = ini.ReadString("Parametre", "ModeAffichageModele", "ModeArborescence") == "ModeArborescence";
    }
  } catch (const std::exception&) {
    IsModeArborescence = true;  // an unreadable setting leaves the tree mode
  }
  // Set after a failure too, so that an unreadable file is not tried again for each model added.
  IsModeAffichageConfigured = true;
}

void TfIntakeWin::AjouterModele(TzrProjet* aProjet, HtmlTreeView& atv, TzrModele* aModele,
                                bool aIsInclureModeleSource) {
  if (!aModele) return;
  if (!IsModeAffichageConfigured) LireModeAffichage(aProjet);
  if (IsModeArborescence)
    AjouterModeleArborescence(aProjet, atv, aModele, nullptr, aIsInclureModeleSource);
  else
    AjouterModeleListe(aProjet, atv, aModele, aIsInclureModeleSource);
}

// The node's Data is the link back to the model, on which the duplicate tests, the ticks and the
// journal list depend. It starts as Unchecked and not None, because None marks a node that the
// tick commands leave alone.
TreeNode* TfIntakeWin::AjouterNoeud(HtmlTreeView& atv, TreeNode* aParent, TzrModele* aModele) {
  const int image = aModele->ImageIndex(atv.Name());
  TreeNode* noeud = atv.AddChild(aParent, ImageTag(image) + " " + aModele->NomArbre(), aModele);
  noeud->ImageIndex = image;
  noeud->SetCheck(CheckState::Unchecked);
  return noeud;
}

void TfIntakeWin::AjouterModeleArborescence(TzrProjet* aProjet, HtmlTreeView& atv, TzrModele* aModele,
                                            TreeNode* aParent, bool aIsInclureModeleSource) {
  // A model among its own ancestors: its sources lead back to it.
  std::vector<TreeNode*> chemin;  // from the parent up
  // Walks up from the parent before anything is added. If A uses B and B uses A, adding A under B
  // collects B, then meets A and throws with the path A, B, A; without this test the recursion
  // would not end.
  for (TreeNode* noeud = aParent; noeud; noeud = noeud->Parent()) {
    if (noeud->Data == aModele) {
      const std::string nom = aModele->NomArbre();
      std::string message = Msg(strrs_ErrModeleUtilisationCirculaire, nom) + kLfCr + kLfCr + nom + kLfCr;
      for (auto it = chemin.rbegin(); it != chemin.rend(); ++it) message += ModeleDe(**it)->NomArbre() + kLfCr;
      message += nom;
      throw ExceptionDetail(message);
    }
    chemin.push_back(noeud);
  }
  // Duplicates are refused among the top nodes only. Below them a model may stand under several
  // parents, which is why CocherModele works on a list of nodes.
  if (!aParent) {
    for (std::size_t i = 0; i < atv.Count(); ++i)
      if (atv.TopItem(i)->Data == aModele) return;
  }
  TreeNode* noeud = AjouterNoeud(atv, aParent, aModele);
  if (aIsInclureModeleSource)
    PourChaqueSource(*aModele, [&](TzrModele* source) {
      AjouterModeleArborescence(aProjet, atv, source, noeud, aIsInclureModeleSource);
    });
}

void TfIntakeWin::AjouterModeleListe(TzrProjet* aProjet, HtmlTreeView& atv, TzrModele* aModele,
                                     bool aIsInclureModeleSource) {
  // One node per model in list mode. The same test ends the recursion on circular sources, which
  // therefore raise no error here.
  if (atv.FindByData(aModele)) return;
  AjouterNoeud(atv, nullptr, aModele);
  // Sources follow only when the model asks for them with IsInclureSourceETL, whereas the tree
  // mode shows them regardless. They become top nodes, beside the model that uses them.
  if (aIsInclureModeleSource && dynamic_cast<TzrModeleDW*>(aModele) && aModele->IsInclureSourceETL())
    PourChaqueSource(*aModele, [&](TzrModele* source) {
      AjouterModeleListe(aProjet, atv, source, aIsInclureModeleSource);
    });
}

// Tells whether the first node goes before the second: higher rank first, then connection name in
// ascending order, with a missing connection as an empty name. RemplirResultat reads the tree
// backwards, so a model of rank 1, placed below one of rank 3, is loaded before it.
bool TfIntakeWin::tvModeleCompare(const TreeNode& aNode1, const TreeNode& aNode2) {
  const TzrModele* modele1 = ModeleDe(aNode1);
  const TzrModele* modele2 = ModeleDe(aNode2);
  if (!modele1 || !modele2) return false;
  const int rang1 = RangModele(*modele1, &DictionaryRang);
  const int rang2 = RangModele(*modele2, &DictionaryRang);
  if (rang1 != rang2) return rang1 > rang2;
  const TzrConnexion* connexion1 = modele1->Connexion();
  const TzrConnexion* connexion2 = modele2->Connexion();
  const std::string nom1 = connexion1 ? connexion1->GetNom() : std::string();
  const std::string nom2 = connexion2 ? connexion2->GetNom() : std::string();
  return nom1 < nom2;
}

void TfIntakeWin::FinaliserAjoutModele(HtmlTreeView& atv) {
  if (IsModeArborescence) return;
  // DictionaryRang is handed to RangModele for the length of one sort. It is emptied before and
  // after, so that no rank from an earlier tree is reused.
  DictionaryRang.clear();
  atv.CustomSort([this](const TreeNode& a, const TreeNode& b) { return tvModeleCompare(a, b); }, false);
  DictionaryRang.clear();
}

// Decides the default tick of one model, applies it to its nodes, then goes down into its sources.
// aNode serves in list mode; in tree mode the nodes are looked up, so that copies under several
// parents get the same state.
void TfIntakeWin::CocherModele(HtmlTreeView& atv, TzrModele* aModele, TreeNode* aNode, bool IsInclu) {
  if (!aModele) return;
  // The first visit in a pass decides; a later one, through another parent, returns here. This
  // also stops the recursion on circular sources.
  if (!FzrModeleTraitedList.insert(aModele).second) return;
  if (FAujourdhui == 0) FAujourdhui = std::floor(Horloge());

  bool aJour;
  if (aModele->IsForcerETL || aModele->FrequenceMAJ() == fAucune)
    aJour = true;
  else if (aModele->FrequenceMAJ() == fManuelle)
    aJour = false;
  else
    aJour = IsDateDansFrequence(aModele->FrequenceMAJ(), FAujourdhui, aModele->DateMAJ());
  // IsChargement is required in each case. A manual source has aJour false, yet it is ticked when
  // IsInclu comes in true from a due parent.
  const bool cocher = aModele->IsChargement() && (IsInclu || GetProduitType() == pData || aJour);

  std::vector<TreeNode*> noeuds;
  if (aNode && !IsModeArborescence) {
    noeuds.push_back(aNode);
  } else if (!FNoeudsParModele.empty()) {
    // CheckParDefaut fills this index so that each model does not need a scan of the whole tree;
    // outside such a pass the scan below does the work.
    if (auto it = FNoeudsParModele.find(aModele); it != FNoeudsParModele.end()) noeuds = it->second;
  } else {
    for (TreeNode* noeud : atv.Nodes())
      if (noeud->Data == aModele) noeuds.push_back(noeud);
  }
  const bool permis = IsModelePermis(aModele);
  const std::string interdit = ImageTag(kImageInterdit);
  for (TreeNode* noeud : noeuds) {
    if (permis) {
      // Through the opposite state, so that the change is always signalled.
      noeud->SetCheck(cocher ? CheckState::Unchecked : CheckState::Checked);
      noeud->SetCheck(cocher ? CheckState::Checked : CheckState::Unchecked);
    } else {
      noeud->SetCheck(CheckState::None);
      if (!noeud->Text().starts_with(interdit)) noeud->SetText(interdit + noeud->Text());
    }
  }
  // Passes on whether the model is due, not whether it was ticked: a due model with IsChargement
  // false still has its sources ticked. Once true, the value stays true for the levels below.
  if (dynamic_cast<TzrModeleDW*>(aModele) && aModele->IsInclureSourceETL())
    PourChaqueSource(*aModele, [&](TzrModele* source) { CocherModele(atv, source, nullptr, IsInclu || aJour); });
}

void TfIntakeWin::CheckParDefaut(HtmlTreeView& atv) {
  {
    TreeUpdate miseAJour(atv);
    FNoeudsParModele.clear();
    for (TreeNode* noeud : atv.Nodes()) {
      // Clears old ticks but leaves None in place; CocherModele then settles the state of the
      // models it reaches.
      if (noeud->Check() == CheckState::Checked) noeud->SetCheck(CheckState::Unchecked);
      if (const TzrModele* modele = ModeleDe(*noeud)) FNoeudsParModele[modele].push_back(noeud);
    }
    FzrModeleTraitedList.clear();
    try {
      // The index is tested before it is decremented, so three top nodes give 2, 1, 0 and an empty
      // tree gives no turn, without the unsigned value wrapping inside the loop.
      for (std::size_t i = atv.Count(); i-- > 0;) {
        TreeNode* racine = atv.TopItem(i);
        CocherModele(atv, ModeleDe(*racine), racine, false);
      }
    } catch (...) {
      // The index holds node pointers and, when not empty, takes the place of the scan in
      // CocherModele; left filled, it would answer for a tree that may have changed.
      FNoeudsParModele.clear();
      throw;
    }
    FNoeudsParModele.clear();
  }
  RemplirResultat();
}

// Lists each ticked model once, reading the nodes from last to first; ExecuterModeles loads in
// this order. Ticked nodes A, B, C, B give B, C, A, so a source standing below its model is loaded
// before it.
void TfIntakeWin::RemplirResultat() {
  lvResultat.clear();
  const std::vector<TreeNode*> noeuds = tvModele.Nodes();
  std::unordered_set<const TzrModele*> listes;
  for (auto it = noeuds.rbegin(); it != noeuds.rend(); ++it) {
    TreeNode& noeud = **it;
    TzrModele* modele = ModeleDe(noeud);
    if (!modele || !IsCoche(noeud) || listes.count(modele)) continue;
    if (FProjet && !IsModelePermis(modele)) continue;
    TLigneJournal ligne;
    ligne.Caption = modele->NomArbre();
    ligne.Data = modele;
    ligne.ImageIndex = modele->ImageIndex("lvResultat");
    // Column 0 takes the status, column 1 the error text shown by HintJournal, and column 4 the
    // destination.
    ligne.SubItems.assign(5, std::string());
    ligne.SubItems[4] = modele->DestinationType() == iDW ? Msg(strrs_Datawarehouse) : Msg(strrs_FichierCSV);
    lvResultat.push_back(std::move(ligne));
    listes.insert(modele);
  }
  Signaler(TZoneIntake::Journal);
}

void TfIntakeWin::ToutCocher() {
  {
    TreeUpdate miseAJour(tvModele);
    for (TreeNode* noeud : tvModele.Nodes()) {
      const TzrModele* modele = ModeleDe(*noeud);
      // Models without IsChargement keep their state, and so do nodes at None.
      if (modele && modele->IsChargement() && noeud->Check() != CheckState::None) noeud->SetCheck(CheckState::Checked);
    }
  }
  RemplirResultat();
}

void TfIntakeWin::ToutDecocher() {
  {
    TreeUpdate miseAJour(tvModele);
    for (TreeNode* noeud : tvModele.Nodes())
      if (noeud->Check() != CheckState::None) noeud->SetCheck(CheckState::Unchecked);
  }
  RemplirResultat();
}

void TfIntakeWin::ToutOuvrir() {
  TreeUpdate miseAJour(tvModele);
  tvModele.FullExpand();
}

void TfIntakeWin::ToutFermer() {
  TreeUpdate miseAJour(tvModele);
  tvModele.FullCollapse();
}

// Gives the clicked state to the other nodes with the same text. RemplirResultat lists a model as
// soon as one of its nodes is ticked, so clearing a single copy would not take it out of the run.
// The match is on text, so two models shown alike change together.
void TfIntakeWin::CliquerCase(TreeNode& aNode) {
  {
    TreeUpdate miseAJour(tvModele);
    const CheckState etat = aNode.Check();
    for (TreeNode* noeud : tvModele.Nodes())
      if (noeud != &aNode && noeud->Text() == aNode.Text() && noeud->Check() != CheckState::None) noeud->SetCheck(etat);
  }
  RemplirResultat();
}

}  // namespace vantelo
