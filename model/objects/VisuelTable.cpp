/*
 * Keeps the geometry, selection, zoom and rows of a designer box in plain fields and pushes them
 * to the on-screen controls when there are any. Size setters, zoom and mouse resizing end in
 * SetBornes, which applies the minimum and maximum sizes before refreshing the view. Rows and font
 * size determine the height limits, so those are recomputed after either changes and before the
 * panel is resized. Without a view, title measures are estimated from the font size, which lets
 * the box work with no window. Seven values are saved, either as XML elements or as one line of
 * comma text, and both forms share the same names and conversions.
 */
#include "model/objects/VisuelTable.h"

#include <algorithm>
#include <cmath>

#include "core/Editeur.h"
#include "core/StringList.h"
#include "core/TextHelpers.h"
#include "model/objects/Champ.h"

namespace vantelo {

namespace {

// Halves to even.
int Arrondir(double v) { return static_cast<int>(std::nearbyint(v)); }

// Row height in pixels for a font size: 8 gives 14.4, rounded to 14. Zero or a negative size gives
// 0.
int HauteurElementPour(int aTaillePolice) { return aTaillePolice > 0 ? Arrondir(1.8 * aTaillePolice) : 0; }

// The order must match the cases of Texte, which is called with the index into this array. The
// names are also the keys of saved boxes, so renaming one makes its stored value unreadable.
const char* const kNoms[] = {"IsSelected", "TailleHeight", "IsReduit", "Haut", "Gauche", "Hauteur", "Largeur"};

}  // namespace

TzrVisuelTable::TzrVisuelTable(std::string aTitre)
    : FTitre(std::move(aTitre)), FCouleurSelected(CouleurProduit(kCouleurUnselected)) {
  FHauteurElement = HauteurElementPour(FTaillePolice);
}

// The controls go before the box they show.
TzrVisuelTable::~TzrVisuelTable() { FVue.reset(); }

// The old controls are destroyed before the new surface creates its own. A null parent leaves the
// box without a view, and title measures then fall back on estimates.
void TzrVisuelTable::DefinirParent(TzrParentVisuel* aParent) {
  if (aParent == FParent) return;
  FVue.reset();
  FParent = aParent;
  if (FParent) FVue = FParent->CreerVue(*this);
  Actualiser();
}

void TzrVisuelTable::DefinirTitre(const std::string& aTitre) {
  FTitre = aTitre;
  Actualiser();
}

void TzrVisuelTable::Afficher() {
  FIsVisible = true;
  Actualiser();
}

void TzrVisuelTable::Cacher() {
  FIsVisible = false;
  Actualiser();
}

void TzrVisuelTable::SetHaut(int aValeur) { SetBornes(FPanneau.gauche, aValeur, FPanneau.largeur, FPanneau.hauteur); }
void TzrVisuelTable::SetGauche(int aValeur) { SetBornes(aValeur, FPanneau.haut, FPanneau.largeur, FPanneau.hauteur); }
void TzrVisuelTable::SetHauteur(int aValeur) { SetBornes(FPanneau.gauche, FPanneau.haut, FPanneau.largeur, aValeur); }
void TzrVisuelTable::SetLargeur(int aValeur) { SetBornes(FPanneau.gauche, FPanneau.haut, aValeur, FPanneau.hauteur); }

// A height above a set maximum becomes that maximum, even if the minimum is larger; otherwise the
// minimum applies. With a minimum of 21 and a maximum of 95, 120 becomes 95 and 5 becomes 21.
void TzrVisuelTable::SetBornes(int aGauche, int aHaut, int aLargeur, int aHauteur) {
  aLargeur = std::max(aLargeur, FMinLargeur);
  if (FMaxHauteur > 0 && aHauteur > FMaxHauteur) aHauteur = FMaxHauteur;
  else aHauteur = std::max(aHauteur, FMinHauteur);
  FPanneau = {aGauche, aHaut, std::max(aLargeur, 0), std::max(aHauteur, 0)};
  Actualiser();
}

// Moves the panel without going through SetBornes or Modifier, so scrolling neither resizes the
// box nor reports a change.
void TzrVisuelTable::Decaler(int aDx, int aDy) {
  FPanneau.gauche += aDx;
  FPanneau.haut += aDy;
  Actualiser();
}

void TzrVisuelTable::SetIsSelected(bool aValeur) {
  FIsSelected = aValeur;
  FCouleur = aValeur ? FCouleurSelected : FCouleurUnselected;
  Actualiser();
}

int TzrVisuelTable::HauteurTitre() const {
  if (FVue) return FVue->HauteurTitre();
  // Without a window, the height of a line of Arial at 96 dots per inch.
  return FTaillePolice > 0 ? Arrondir(FTaillePolice * 1.75) : 0;
}

int TzrVisuelTable::HauteurListeComplete() const {
  return Count() * FHauteurElement + kMargeListeHaut + kMargeListeBas + 2;
}

// Groups and invisible fields get no row, so a row number is not an index into aChampList. The
// rows keep plain pointers to the fields and must be refilled before those fields are destroyed.
void TzrVisuelTable::RemplirTable(const TzrChampList& aChampList, bool /*aIsLangueActive*/, const TzrLangue* aLangue,
                                  bool aIsUtiliserDescriptionBDD) {
  FElements.clear();
  for (std::size_t i = 0; i < aChampList.Count(); ++i) {
    TzrChamp* champ = aChampList.GetItem(i);
    if (champ->IsGroupe() || !champ->IsVisible()) continue;
    FElements.push_back({aIsUtiliserDescriptionBDD ? champ->NomAvecDescriptionBDD() : champ->GetLibelle(aLangue), champ});
  }
  FPremierVisible = 0;
  Actualiser();
}

void TzrVisuelTable::Initialiser() {
  FMaxHauteurListe = Count() * FHauteurElement + kMargeListeHaut + kMargeListeBas + 2;
  AjusterTaille();
}

// Fits the panel to its content. With font 8, no view and 5 rows, the title part is 14 + 3 + 4 =
// 21; a panel of 100 leaves 77 for the list, capped at 74, and the result is 21 + 74 + 2 = 97.
// With the list hidden it is 21.
void TzrVisuelTable::AjusterTaille() {
  int hauteur = HauteurTitre() + kMargeTitreHaut + kMargeTitreBas;
  if (FIsListeVisible) {
    // The list fills the rest of the panel, up to its own maximum height.
    int liste = FPanneau.hauteur - hauteur - kMargeListeHaut - kMargeListeBas;
    if (FMaxHauteurListe > 0) liste = std::min(liste, FMaxHauteurListe);
    hauteur += std::max(liste, 0) + kMargeListeHaut + kMargeListeBas;
  }
  SetHauteur(hauteur);
}

void TzrVisuelTable::Actualiser() {
  if (FVue) FVue->Actualiser();
}

void TzrVisuelTable::Modifier() {
  if (OnIsModified) OnIsModified();
}

void TzrVisuelTable::RepeindreSurface() {
  if (FParent) FParent->Repeindre();
}

// ---------------------------------------------------------------------------------------------
// Collapse, expand, maximise, zoom

void TzrVisuelTable::Reduire(TzrComponent*) {
  if (FIsReduit) return;
  FIsReduit = true;
  // Saved before AjusterTaille overwrites the height, because Agrandir restores the panel from it.
  FTailleHeight = FPanneau.hauteur;
  FIsListeVisible = false;
  AjusterTaille();
  RepeindreSurface();
  Modifier();
}

void TzrVisuelTable::Agrandir(TzrComponent*) {
  if (!FIsReduit) return;
  FIsReduit = false;
  FIsListeVisible = true;
  SetHauteur(FTailleHeight);
  RepeindreSurface();
  Modifier();
}

void TzrVisuelTable::Maximiser(TzrComponent*) {
  if (FIsReduit) {
    FIsReduit = false;
    FIsListeVisible = true;
  }
  // The new maximum is set first; otherwise SetHauteur would hold the panel to the old one.
  FMaxHauteur = HauteurMaxPanneau();
  if (FPanneau.hauteur != FMaxHauteur) {
    SetHauteur(FMaxHauteur);
    RepeindreSurface();
    Modifier();
  } else {
    Actualiser();
  }
}

// Changes only the font and row height; Redimensionner is the one that also scales the panel and
// its position.
void TzrVisuelTable::Zoomer(int aZoom) {
  FTaillePolice = aZoom;
  FHauteurElement = HauteurElementPour(aZoom);
  Actualiser();
}

void TzrVisuelTable::DefinirContrainte(int aZoom) {
  const int minimum = 10 * std::max(aZoom, 0);
  FMinLargeur = minimum;
  int largeur = FMinLargeur < minimum ? minimum : LargeurTexteTitre() + kMargeListeGauche + kMargeListeDroite + 20;
  // At most ten rows count towards the first height, and longer lists scroll. With 25 fields at
  // zoom 8 and no view: 10 * 14 + 2 + 14 + 3 + 4 + 2 = 165.
  const int lignes = std::min(Count(), 10);
  const int hauteur = lignes * FHauteurElement + kMargeListeHaut + kMargeListeBas + HauteurTitre() + kMargeTitreHaut +
                      kMargeTitreBas + 2;
  SetBornes(FPanneau.gauche, FPanneau.haut, largeur, hauteur);
}

int TzrVisuelTable::LargeurTexteTitre() const {
  if (FVue) return FVue->LargeurTexteTitre();
  return Arrondir(static_cast<double>(FTitre.size()) * std::max(FTaillePolice, 0) * 0.8);
}

void TzrVisuelTable::Redimensionner(int aSizeOld, int aSizeNew) {
  // A zoom of zero or below has no scale.
  if (aSizeOld <= 0 || aSizeNew <= 0) return;
  const double q = static_cast<double>(aSizeNew) / aSizeOld;
  FTaillePolice = aSizeNew;
  FHauteurElement = HauteurElementPour(aSizeNew);
  FLargeurDefilement = Arrondir(q * FLargeurDefilement);
  FMaxHauteurListe = HauteurListeComplete();
  // When growing, the maximum is raised before SetBornes so that the larger height is not cut to
  // the old limit. When shrinking, it is lowered afterwards and the height is applied again under
  // it.
  if (q >= 1) FMaxHauteur = HauteurMaxPanneau();
  const int h = FParent ? FParent->PositionH() : 0, v = FParent ? FParent->PositionV() : 0;
  constexpr int ml = kMargeListeGauche, mr = kMargeListeDroite, mh = kMargeListeHaut, mb = kMargeListeBas;
  // The surface's offset is added before scaling and removed after, so the box scales from the
  // origin of the whole diagram: with q = 2, an offset of 100 and a left of 50, 2 * 150 - 100 =
  // 200.
  const int gauche = Arrondir(q * (h + FPanneau.gauche) - h);
  const int haut = Arrondir(q * (v + FPanneau.haut) - v);
  const int largeur = static_cast<int>(std::floor(q * (FPanneau.largeur - ml + mr) + ml + mr));
  const int hauteur = static_cast<int>(std::floor(q * (FPanneau.hauteur - mh + mb) + mh + mb));
  SetBornes(gauche, haut, largeur, hauteur);
  if (q < 1) {
    FMaxHauteur = HauteurMaxPanneau();
    SetHauteur(FPanneau.hauteur);
  }
  FMinHauteur = HauteurTitre() + kMargeTitreHaut + kMargeTitreBas;
  FMinLargeur = Arrondir(q * FMinLargeur);
  AjusterTaille();
  Modifier();
}

// ---------------------------------------------------------------------------------------------
// Mouse

bool TzrVisuelTable::TitreSourisBas(TBoutonSouris aBouton, bool aIsCtrl) {
  if (!aIsCtrl && OnDeselectionnerJointureList) OnDeselectionnerJointureList();
  const bool gauche = aBouton == TBoutonSouris::bsGauche;
  // A right press on a box already selected keeps the whole selection. The others are deselected
  // before this box is selected, so a callback that clears every box does not undo it.
  if (!aIsCtrl && (gauche || (aBouton == TBoutonSouris::bsDroit && !FIsSelected))) {
    if (OnToutDeselectionner) OnToutDeselectionner();
    SetIsSelected(true);
  } else if (aIsCtrl) {
    SetIsSelected(!FIsSelected);
  }
  // Only the left button starts a drag; FIsMoving then stays set until FinDeplacement.
  if (!gauche) return false;
  FIsMoving = true;
  RepeindreSurface();
  return true;
}

void TzrVisuelTable::FinDeplacement(int aGauche, int aHaut) {
  FIsMoving = false;
  SetBornes(std::max(aGauche, 0), std::max(aHaut, 0), FPanneau.largeur, FPanneau.hauteur);
  Modifier();
  RepeindreSurface();
}

void TzrVisuelTable::TitreDoubleClic() {
  if (FIsReduit) Agrandir();
  else Reduire();
}

void TzrVisuelTable::PanneauSourisBas(int aX, int aY, bool aIsCtrl) {
  if (OnDeselectionnerJointureList) OnDeselectionnerJointureList();
  if (aIsCtrl) {
    FIsSelected = !FIsSelected;
  } else {
    if (OnToutDeselectionner) OnToutDeselectionner();
    FIsSelected = true;
  }
  // Grabbed edges are remembered until PanneauSourisHaut, since the pointer may leave the edge
  // zone while resizing. Two flags can be set at once, which makes a corner resize both ways.
  if (aX >= FPanneau.largeur - kBord) FIsBordDroit = true;
  if (aX <= kBord) FIsBordGauche = true;
  if (aY >= FPanneau.hauteur - kBord) FIsBordBas = true;
  if (aY <= kBord) FIsBordHaut = true;
}

void TzrVisuelTable::PanneauSourisHaut() { FIsBordGauche = FIsBordDroit = FIsBordHaut = FIsBordBas = false; }

TCurseurBord TzrVisuelTable::PanneauSourisDeplacer(int aX, int aY, bool aIsBoutonGauche) {
  if (FIsReduit) return TCurseurBord::cbDefaut;
  const bool droite = aX >= FPanneau.largeur - kBord, gauche = aX <= kBord;
  const bool bas = aY >= FPanneau.hauteur - kBord, haut = aY <= kBord;
  TCurseurBord curseur = TCurseurBord::cbDefaut;
  if (gauche || droite) curseur = TCurseurBord::cbHorizontal;
  // Later tests override earlier ones, so a corner ends with a diagonal cursor although it also
  // matches both straight edges.
  if (haut || bas) curseur = TCurseurBord::cbVertical;
  if ((bas && droite) || (haut && gauche)) curseur = TCurseurBord::cbDiagonaleHautGauche;
  if ((haut && droite) || (bas && gauche)) curseur = TCurseurBord::cbDiagonaleHautDroite;
  // Without the left button or a grabbed edge, the move only chooses the cursor.
  if (!aIsBoutonGauche || !(FIsBordGauche || FIsBordDroit || FIsBordHaut || FIsBordBas)) return curseur;

  // The panel cannot be pulled past the surface's origin.
  const int x = std::max(aX, -FPanneau.gauche), y = std::max(aY, -FPanneau.haut);
  FMinHauteur = HauteurTitre() + kMargeTitreHaut + kMargeTitreBas;
  FMaxHauteur = HauteurMaxPanneau();
  TRectangle r = FPanneau;
  // At the minimum width, only an outward pull (x below 0) is accepted. With left 200, width 100,
  // minimum 80 and x = 30, the left becomes 220 and the width 70, which SetBornes raises to 80, so
  // the right edge stays at 300.
  if (FIsBordGauche && (FMinLargeur < r.largeur || x < 0)) {
    // Past the minimum width, the right edge stays where it is.
    if (r.largeur - x < FMinLargeur) r.gauche = r.gauche + r.largeur - FMinLargeur;
    else r.gauche += x;
    r.largeur -= x;
  }
  if (FIsBordHaut && (FMinHauteur < r.hauteur || y < 0)) {
    if (r.hauteur - y < FMinHauteur) r.haut = r.haut + r.hauteur - FMinHauteur;
    else r.haut += y;
    r.hauteur -= y;
  }
  // Coordinates are relative to the panel, so the pointer's position is directly the new width or
  // height.
  if (FIsBordDroit) r.largeur = x;
  if (FIsBordBas) r.hauteur = y;
  SetBornes(r.gauche, r.haut, r.largeur, r.hauteur);
  RepeindreSurface();
  Modifier();
  return curseur;
}

// ---------------------------------------------------------------------------------------------
// Persistence

namespace {

// The two flags are written differently, "True"/"False" for the selection and "-1"/"0" for the
// collapsed state; Booleen reads both forms.
std::string Texte(const TzrVisuelTable& b, int aIndex) {
  switch (aIndex) {
    case 0: return b.IsSelected() ? "True" : "False";
    case 1: return std::to_string(b.TailleHeight());
    case 2: return b.IsReduit() ? "-1" : "0";
    case 3: return std::to_string(b.Haut());
    case 4: return std::to_string(b.Gauche());
    case 5: return std::to_string(b.Hauteur());
    default: return std::to_string(b.Largeur());
  }
}

// Any nonzero number counts as true, and nullopt tells Lire to keep the current value.
std::optional<bool> Booleen(const std::string& aTexte) {
  if (SameTextAscii(aTexte, "True")) return true;
  if (SameTextAscii(aTexte, "False")) return false;
  if (auto n = TryStrToInt(aTexte)) return *n != 0;
  return std::nullopt;
}

}  // namespace

void TzrVisuelTable::Lire(const std::string& aNom, const std::string& aTexte) {
  // Each value on its own: one that does not convert leaves its field as it was. The flags are
  // taken as stored (no recolouring, the list stays as it is); the geometry as it was laid out.
  if (aNom == "IsSelected" || aNom == "IsReduit") {
    if (auto b = Booleen(aTexte)) (aNom == "IsSelected" ? FIsSelected : FIsReduit) = *b;
    return;
  }
  const std::optional<int> n = TryStrToInt(aTexte);
  if (!n) return;
  if (aNom == "TailleHeight") FTailleHeight = *n;
  else if (aNom == "Haut") FPanneau.haut = *n;
  else if (aNom == "Gauche") FPanneau.gauche = *n;
  else if (aNom == "Hauteur") FPanneau.hauteur = *n;
  else if (aNom == "Largeur") FPanneau.largeur = *n;
}

void TzrVisuelTable::Sauver(pugi::xml_node aNoeud) const {
  for (int i = 0; i < 7; ++i) aNoeud.append_child(kNoms[i]).text().set(Texte(*this, i).c_str());
}

// A missing element leaves its field unchanged, and the view is refreshed once after all values
// are read.
void TzrVisuelTable::Charger(pugi::xml_node aNoeud) {
  for (const char* nom : kNoms)
    if (pugi::xml_node element = aNoeud.child(nom)) Lire(nom, element.text().as_string());
  Actualiser();
}

// A new box gives
// "IsSelected=False,TailleHeight=0,IsReduit=0,Haut=0,Gauche=0,Hauteur=100,Largeur=100".
std::string TzrVisuelTable::Commentaire() const {
  StringList liste;
  for (int i = 0; i < 7; ++i) liste.Add(std::string(kNoms[i]) + "=" + Texte(*this, i));
  return liste.CommaText();
}

// Names may come in any order, and absent ones keep their current values.
void TzrVisuelTable::ChargerViaCommentaire(const std::string& aCommentaire) {
  StringList liste;
  liste.SetCommaText(aCommentaire);
  for (const char* nom : kNoms)
    if (liste.IndexOfName(nom) >= 0) Lire(nom, liste.Values(nom));
  Actualiser();
}

// ---------------------------------------------------------------------------------------------
// Join drawing

GeometrieBoite TzrVisuelTable::Geometrie() const {
  GeometrieBoite g;
  g.gauche = FPanneau.gauche;
  g.haut = FPanneau.haut;
  g.largeur = FPanneau.largeur;
  g.hauteur = FPanneau.hauteur;
  g.margeHautListe = kMargeListeHaut;
  g.margeBasListe = kMargeListeBas;
  g.hauteurTitre = HauteurTitre();
  g.margesTitre = kMargeTitreHaut + kMargeTitreBas;
  g.hauteurElement = FHauteurElement;
  g.premierVisible = FPremierVisible;
  g.isMoving = FIsMoving;
  return g;
}

// Gives the row in the displayed list, or -1 for a field without a row, such as a group or an
// invisible field.
int TzrVisuelTable::IndexChamp(const TzrChamp* aChamp) const {
  for (std::size_t i = 0; i < FElements.size(); ++i)
    if (FElements[i].champ == aChamp) return static_cast<int>(i);
  return -1;
}

}  // namespace vantelo
