/*
 * Builds, searches and serialises a tree in which each node owns its children and records its own
 * depth. Ajouter sets a child's level to its parent's plus one, and ChargerViaCommentaire relies
 * on that to rebuild the nesting from a flat list. Record checks descend one level per value
 * through IndexOf. Commentaire and ChargerViaCommentaire are opposite walks that both leave out
 * the node they are called on.
 */
#include "report/definition/NoeudFixer.h"

#include <charconv>

#include "core/Exception.h"
#include "core/StringList.h"
#include "report/definition/Enregistrement.h"

namespace vantelo {

TzrNoeudFixerV4* TzrNoeudFixerV4::Ajouter(std::string aTexte) {
  // The vector holds pointers, so its growth does not move the nodes: the returned pointer lasts
  // until this parent is emptied or destroyed.
  FEnfants.push_back(std::make_unique<TzrNoeudFixerV4>(std::move(aTexte), FNiveau + 1));
  return FEnfants.back().get();
}

std::unique_ptr<TzrNoeudFixerV4> TzrNoeudFixerV4::Clone() const {
  auto clone = std::make_unique<TzrNoeudFixerV4>(Texte, FNiveau);
  for (const auto& enfant : FEnfants) clone->FEnfants.push_back(enfant->Clone());
  return clone;
}

int TzrNoeudFixerV4::IndexOf(std::string_view aTexte) const {
  for (std::size_t i = 0; i < FEnfants.size(); ++i) {
    if (FEnfants[i]->Texte == aTexte) return static_cast<int>(i);
  }
  return -1;
}

bool TzrNoeudFixerV4::IsEnregistrementValide(const TzrEnregistrement& aEnregistrement, int aNiveau,
                                             int aNiveauMax) const {
  const TzrNoeudFixerV4* noeud = this;
  for (int niveau = aNiveau; niveau < aNiveauMax; ++niveau) {
    if (!aEnregistrement.HasItem(niveau)) return false;
    const int index = noeud->IndexOf(aEnregistrement.GetValeur(niveau));
    if (index < 0) return false;
    noeud = noeud->FEnfants[index].get();
  }
  // An empty range is refused: when aNiveau is not below aNiveauMax the loop never runs and the
  // result is false.
  return aNiveau < aNiveauMax;
}

void TzrNoeudFixerV4::RemplirNoeudList(std::vector<const TzrNoeudFixerV4*>& aListe) const {
  aListe.push_back(this);
  for (const auto& enfant : FEnfants) enfant->RemplirNoeudList(aListe);
}

std::string TzrNoeudFixerV4::Commentaire() const {
  std::vector<const TzrNoeudFixerV4*> noeuds;
  for (const auto& enfant : FEnfants) enfant->RemplirNoeudList(noeuds);
  StringList liste;
  for (const TzrNoeudFixerV4* noeud : noeuds) liste.Add(std::to_string(noeud->FNiveau) + "_" + noeud->Texte);
  return liste.CommaText();
}

void TzrNoeudFixerV4::ChargerViaCommentaire(std::string_view aCommentaire) {
  Vider();
  StringList entrees;
  entrees.SetCommaText(aCommentaire);
  TzrNoeudFixerV4* attache = this;
  for (std::size_t i = 0; i < entrees.Count(); ++i) {
    const std::string& entree = entrees[i];
    const std::string prefixe = "Arbre de membres fixés mal formé, entrée " + std::to_string(i + 1) + " « " + entree +
                                " » : ";
    // Only the first underscore separates, so "1_a_b" is level 1 with the text "a_b".
    const std::size_t souligne = entree.find('_');
    if (souligne == std::string::npos) throw ExceptionDetail(prefixe + "il manque « _ »");
    int niveau = 0;
    const char* debut = entree.data();
    const char* fin = entree.data() + souligne;
    const auto [reste, erreur] = std::from_chars(debut, fin, niveau);
    // "1x_A" stops before the underscore and an overflowing number sets the error code; a negative
    // number parses and falls to the level check below.
    if (souligne == 0 || erreur != std::errc() || reste != fin) {
      throw ExceptionDetail(prefixe + "le niveau n'est pas un entier");
    }
    if (niveau <= FNiveau) throw ExceptionDetail(prefixe + "le niveau " + std::to_string(niveau) + " est trop bas");
    // The entry goes under the latest node one level above it; climbing back restarts from the root.
    if (attache->FNiveau >= niveau) attache = this;
    // With 1_A, 2_x, 1_B, the entry x descends from the root to A, then B returns to the root and
    // needs no descent.
    while (attache->FNiveau < niveau - 1) {
      if (attache->FEnfants.empty()) {
        throw ExceptionDetail(prefixe + "saut de niveau, aucun membre de niveau " + std::to_string(niveau - 1) +
                              " au-dessus");
      }
      attache = attache->FEnfants.back().get();
    }
    attache->Ajouter(entree.substr(souligne + 1));
  }
}

void TzrNoeudFixerV4::AjouterOccurrenceVide(int aDernierNiveau) {
  // With a last level of 2, a bare root gains an empty level 1 node, and the recursion gives that
  // node an empty level 2 child.
  if (FNiveau < aDernierNiveau && FEnfants.empty()) Ajouter(std::string());
  if (FNiveau < aDernierNiveau - 1) {
    for (const auto& enfant : FEnfants) enfant->AjouterOccurrenceVide(aDernierNiveau);
  }
}

}  // namespace vantelo
