#pragma once
// The designer box of a source table: a coloured title over the list of the table's fields, on the
// diagram surface of the model designer. The box keeps the whole state and behaviour (selection,
// collapse, expand, maximise, zoom, edge resizing, persistence) free of any window toolkit; the
// designer window puts controls on screen for it (IVueVisuelTable) and hands it the mouse.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/Couleur.h"
#include "model/objects/DessinJointure.h"

namespace vantelo {

class TzrChamp;
class TzrChampList;
class TzrComponent;
class TzrLangue;
class TzrVisuelTable;

// The controls of a box on screen. The box tells them its state after every change; they tell it
// what only the window knows: the title's height and text width in its font.
class IVueVisuelTable {
 public:
  virtual ~IVueVisuelTable() = default;
  virtual int HauteurTitre() const = 0;
  virtual int LargeurTexteTitre() const = 0;
  // The controls take the box's position, size, colours, fonts, items and visibility.
  virtual void Actualiser() = 0;
};

// The diagram surface the boxes lie on (the designer's scroll box).
class TzrParentVisuel {
 public:
  virtual ~TzrParentVisuel() = default;
  virtual int PositionH() const = 0;
  virtual int PositionV() const = 0;
  virtual void Repeindre() = 0;
  // The controls of aBoite on this surface; they live as long as the box stays on it.
  virtual std::unique_ptr<IVueVisuelTable> CreerVue(TzrVisuelTable& aBoite) = 0;
};

// The cursor the panel shows over its edges.
enum class TCurseurBord { cbDefaut, cbHorizontal, cbVertical, cbDiagonaleHautGauche, cbDiagonaleHautDroite };

enum class TBoutonSouris { bsGauche, bsDroit, bsMilieu };

struct TRectangle {
  int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
  bool operator==(const TRectangle&) const = default;
};

class TzrVisuelTable : public IGeometrieVisuel {
 public:
  // Margins of the title label and of the field list inside the panel.
  static constexpr int kMargeTitreGauche = 4, kMargeTitreHaut = 3, kMargeTitreDroite = 3, kMargeTitreBas = 4;
  static constexpr int kMargeListeGauche = 2, kMargeListeHaut = 0, kMargeListeDroite = 2, kMargeListeBas = 2;
  static constexpr int kBord = 5;  // the edge zones along each side of the panel
  static constexpr TColor kCouleurUnselected = ColorFromRGB(84, 96, 110);
  static constexpr TColor kCouleurElementSelectionne = ColorFromRGB(205, 232, 255);

  explicit TzrVisuelTable(std::string aTitre = {});
  ~TzrVisuelTable() override;
  TzrVisuelTable(const TzrVisuelTable&) = delete;
  TzrVisuelTable& operator=(const TzrVisuelTable&) = delete;

  // ---- Events (the table wires them) ----
  std::function<void()> OnDeselectionnerJointureList;
  std::function<void()> OnToutDeselectionner;
  std::function<void()> OnIsModified;

  // ---- Placement ----
  TzrParentVisuel* Parent() const { return FParent; }
  void DefinirParent(TzrParentVisuel* aParent);
  IVueVisuelTable* Vue() const { return FVue.get(); }
  const std::string& Titre() const { return FTitre; }
  void DefinirTitre(const std::string& aTitre);
  bool IsVisible() const { return FIsVisible; }
  void Afficher();
  void Cacher();

  // ---- The panel ----
  int Haut() const { return FPanneau.haut; }
  int Gauche() const { return FPanneau.gauche; }
  int Hauteur() const { return FPanneau.hauteur; }
  int Largeur() const { return FPanneau.largeur; }
  const TRectangle& Panneau() const { return FPanneau; }
  void SetHaut(int aValeur);
  void SetGauche(int aValeur);
  void SetHauteur(int aValeur);
  void SetLargeur(int aValeur);
  // Position and size at once, held by the constraints below (0: no maximum height).
  void SetBornes(int aGauche, int aHaut, int aLargeur, int aHauteur);
  // The surface scrolled: the box moves with it (its size and the document's state aside).
  void Decaler(int aDx, int aDy);
  int MinLargeur() const { return FMinLargeur; }
  int MinHauteur() const { return FMinHauteur; }
  int MaxHauteur() const { return FMaxHauteur; }

  // ---- State ----
  bool IsSelected() const { return FIsSelected; }
  void SetIsSelected(bool aValeur);
  bool IsReduit() const { return FIsReduit; }
  bool IsMoving() const { return FIsMoving; }
  int TailleHeight() const { return FTailleHeight; }
  TColor CouleurSelected() const { return FCouleurSelected; }
  TColor CouleurUnselected() const { return FCouleurUnselected; }
  // The colour of the title and of the panel now.
  TColor Couleur() const { return FCouleur; }

  // ---- Title and field list ----
  int TaillePoliceTitre() const { return FTaillePolice; }
  int TaillePoliceListe() const { return FTaillePolice; }
  int HauteurElement() const { return FHauteurElement; }
  int HauteurTitre() const;
  int LargeurTexteTitre() const;
  // The list's vertical scroll bar is hidden while the title's font is below 7 points.
  bool IsBarreVerticaleCachee() const { return FTaillePolice < 7; }
  bool IsListeVisible() const { return FIsListeVisible; }
  int MaxHauteurListe() const { return FMaxHauteurListe; }
  int LargeurDefilement() const { return FLargeurDefilement; }
  void SetLargeurDefilement(int aValeur) { FLargeurDefilement = aValeur; }
  int PremierVisible() const { return FPremierVisible; }
  // The list's first visible row, as the window scrolled it.
  void SetPremierVisible(int aValeur) { FPremierVisible = aValeur; }
  struct Element {
    std::string texte;
    TzrChamp* champ = nullptr;
  };
  const std::vector<Element>& Elements() const { return FElements; }
  int Count() const { return static_cast<int>(FElements.size()); }

  void RemplirTable(const TzrChampList& aChampList, bool aIsLangueActive, const TzrLangue* aLangue,
                    bool aIsUtiliserDescriptionBDD);
  void Initialiser();

  // ---- Collapse, expand, maximise, zoom ----
  void Agrandir(TzrComponent* aSender = nullptr);
  void Reduire(TzrComponent* aSender = nullptr);
  void Maximiser(TzrComponent* aSender = nullptr);
  void Zoomer(int aZoom);
  void DefinirContrainte(int aZoom);
  void Redimensionner(int aSizeOld, int aSizeNew);

  // ---- Mouse (coordinates in the panel's own) ----
  // On the title. True when the window is to drag the panel now (left button); the drag ends
  // with FinDeplacement.
  bool TitreSourisBas(TBoutonSouris aBouton, bool aIsCtrl);
  void FinDeplacement(int aGauche, int aHaut);
  void TitreDoubleClic();
  void PanneauSourisBas(int aX, int aY, bool aIsCtrl);
  void PanneauSourisHaut();
  // The cursor to show; with the left button down, resizes by the edge that was grabbed.
  TCurseurBord PanneauSourisDeplacer(int aX, int aY, bool aIsBoutonGauche);
  bool IsBordGauche() const { return FIsBordGauche; }
  bool IsBordDroit() const { return FIsBordDroit; }
  bool IsBordHaut() const { return FIsBordHaut; }
  bool IsBordBas() const { return FIsBordBas; }

  // ---- Persistence ----
  void Sauver(pugi::xml_node aNoeud) const;
  void Charger(pugi::xml_node aNoeud);
  std::string Commentaire() const;
  void ChargerViaCommentaire(const std::string& aCommentaire);

  // ---- Join drawing ----
  // What the join drawing sees of the box: a describer set from outside when there is one, the box
  // itself once it lies on a surface, else none (nothing is drawn).
  IGeometrieVisuel* Descripteur() { return FGeometrie ? FGeometrie : (FParent ? this : nullptr); }
  void SetGeometrie(IGeometrieVisuel* aGeometrie) { FGeometrie = aGeometrie; }
  GeometrieBoite Geometrie() const override;
  int IndexChamp(const TzrChamp* aChamp) const override;
  void RepeindreSurface() override;

 private:
  // Rows x item height + the list's margins + 2.
  int HauteurListeComplete() const;
  int HauteurMaxPanneau() const { return HauteurListeComplete() + HauteurTitre() + kMargeTitreHaut + kMargeTitreBas; }
  // The panel takes its content's height once.
  void AjusterTaille();
  void Actualiser();
  void Modifier();
  void Lire(const std::string& aNom, const std::string& aTexte);

  TzrParentVisuel* FParent = nullptr;
  std::unique_ptr<IVueVisuelTable> FVue;
  IGeometrieVisuel* FGeometrie = nullptr;
  std::string FTitre;
  TRectangle FPanneau{0, 0, 100, 100};
  int FMinLargeur = 80, FMinHauteur = 0, FMaxHauteur = 0;
  bool FIsVisible = false;
  bool FIsSelected = false, FIsReduit = false, FIsMoving = false;
  bool FIsBordGauche = false, FIsBordDroit = false, FIsBordHaut = false, FIsBordBas = false;
  int FTailleHeight = 0;
  TColor FCouleurSelected;
  TColor FCouleurUnselected = kCouleurUnselected;
  TColor FCouleur = kCouleurUnselected;
  int FTaillePolice = 8;
  int FHauteurElement = 14;
  bool FIsListeVisible = true;
  int FMaxHauteurListe = 0;
  int FLargeurDefilement = 0;
  int FPremierVisible = 0;
  std::vector<Element> FElements;
};

}  // namespace vantelo
