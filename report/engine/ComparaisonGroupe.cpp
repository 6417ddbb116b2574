// The orders of sibling groups: by member, by indicator, by podium, by the place of their first
// record, by their column path and by an order saved in Tag. Each answers negative, 0 or positive;
// the group sorts are stable merge sorts, so an order that is not strict (numbers mixed with texts
// in a numeric field) still ends and stays inside the list.
#include <algorithm>
#include <string>
#include <vector>

#include "report/engine/MoteurDimension.h"

namespace vantelo {

namespace {

TTexteValeur ValeurDefautGroupe(const TzrGroupe& aGroupe, const TzrChampReport& aIndicateur) {
  const TzrEnregistrement* e = aGroupe.SousTotal(aDefaut);
  if (e == nullptr || !e->HasItem(aIndicateur.PlaceDansRequete)) return {};
  return e->GetValeur(aIndicateur.PlaceDansRequete);
}

int ComparerSansCasse(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto ca = static_cast<unsigned char>(a[i]);
    auto cb = static_cast<unsigned char>(b[i]);
    if (ca >= 'a' && ca <= 'z') ca = static_cast<unsigned char>(ca - 32);
    if (cb >= 'a' && cb <= 'z') cb = static_cast<unsigned char>(cb - 32);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// The occurrences from the first column level down to the group's own, parents first.
std::vector<const std::string*> CheminColonne(const TzrGroupe& aGroupe) {
  // Below the row engine the column levels follow the row levels; the column engine starts with them.
  const TzrMoteurDimension* moteur = aGroupe.Moteur();
  const int l = moteur != nullptr && moteur->Type() == mLigne ? moteur->CountDimensionLigne : 0;
  std::vector<const std::string*> parties;
  for (const TzrGroupe* g = &aGroupe; g != nullptr && g->Niveau() >= l; g = g->GroupeParent()) {
    parties.push_back(&g->Occurence());
  }
  std::reverse(parties.begin(), parties.end());
  return parties;
}

}  // namespace

int ComparerGroupePlace(const TzrGroupe& a, const TzrGroupe& b) {
  if (&a == &b) return 0;
  const bool va = a.zrEnregistrementList().empty();
  const bool vb = b.zrEnregistrementList().empty();
  if (va || vb) return va == vb ? 0 : va ? 1 : -1;
  const TzrEnregistrement& ea = *a.zrEnregistrementList().front();
  const TzrEnregistrement& eb = *b.zrEnregistrementList().front();
  if (ea.PlaceLigne != eb.PlaceLigne) return ea.PlaceLigne < eb.PlaceLigne ? -1 : 1;
  return ea.PlaceColonne < eb.PlaceColonne ? -1 : ea.PlaceColonne > eb.PlaceColonne ? 1 : 0;
}

int ComparerGroupeTag(const TzrGroupe& a, const TzrGroupe& b) { return a.Tag < b.Tag ? -1 : a.Tag > b.Tag ? 1 : 0; }

int ComparerGroupeChemin(const TzrGroupe& a, const TzrGroupe& b) {
  const std::vector<const std::string*> ca = CheminColonne(a);
  const std::vector<const std::string*> cb = CheminColonne(b);
  for (std::size_t i = 0; i < std::min(ca.size(), cb.size()); ++i) {
    const int r = ComparerSansCasse(*ca[i], *cb[i]);
    if (r != 0) return r;
  }
  return ca.size() < cb.size() ? -1 : ca.size() > cb.size() ? 1 : 0;
}

int ComparerGroupeIndicateur(const TzrGroupe& a, const TzrGroupe& b, const TzrChampReport& aChamp) {
  if (aChamp.IsPodium && aChamp.Podium.IsAutre) {
    const bool autreA = a.Occurence() == aChamp.Podium.LibelleAutre;
    const bool autreB = b.Occurence() == aChamp.Podium.LibelleAutre;
    if (autreA != autreB) return autreA ? 1 : -1;
  }
  if ((aChamp.Tri() != tCroissant && aChamp.Tri() != tDecroissant) || aChamp.IndicateurTri == nullptr) return 0;
  const TzrChampReport& indicateur = *aChamp.IndicateurTri;
  const TChampType type = indicateur.GetTypeChampRetour();
  const std::string& v1 = ValeurDefautGroupe(a, indicateur);
  const std::string& v2 = ValeurDefautGroupe(b, indicateur);
  return aChamp.Tri() == tDecroissant ? TzrChampReport::ClassCompareValeur(v2, v1, type, true)
                                      : TzrChampReport::ClassCompareValeur(v1, v2, type, false);
}

int ComparerGroupePodium(const TzrGroupe& a, const TzrGroupe& b, const TPodium& aPodium) {
  if (aPodium.Indicateur == nullptr) return 0;
  const TzrChampReport& indicateur = *aPodium.Indicateur;
  const bool haut = aPodium.Sens == sHaut;
  const int c = TzrChampReport::ClassCompareValeur(ValeurDefautGroupe(a, indicateur), ValeurDefautGroupe(b, indicateur),
                                                   indicateur.GetTypeChampRetour(), haut);
  return haut ? -c : c;
}

int ComparerGroupeOccurence(const TzrGroupe& a, const TzrGroupe& b, const TzrChampReport& aChamp) {
  return aChamp.CompareValeur(a.Occurence(), b.Occurence());
}

}  // namespace vantelo
