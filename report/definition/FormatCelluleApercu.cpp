/*
 * Turns a cell format into the plain values of a preview. The outline width is settled before the
 * label is placed, because left, right, top and bottom placement are offset by it. The caller must
 * have filled in the shape's size and the label's measured size beforehand; they are read here,
 * not computed.
 */
#include "report/definition/FormatCellule.h"

namespace vantelo {

namespace {

// A caption the symbol fonts can show.
std::string LibelleExemple(const std::string& aNomPolice) {
  if (aNomPolice == "Wingdings 3") return "\u00e6\u00e2\u00e8";
  if (aNomPolice == "Wingdings 2") return "\u02dc\u02dc\u02dc";
  if (aNomPolice == "Wingdings") return "JKL";
  return "Valeur";
}

}  // namespace

void TzrFormatCellule::MAJApercu(TApercuForme& aShape, TApercuLibelle& aLabel, bool aIsMettreAJourLabel) const {
  aLabel.NomPolice = Police.Nom;
  aLabel.TaillePolice = Police.Taille;
  if (aIsMettreAJourLabel) aLabel.Caption = LibelleExemple(Police.Nom);

  aShape.CouleurFond = CouleurRGB(CouleurFond);  // the window colour shows as white
  aShape.CouleurContour = CouleurRGB(CouleurBordure);
  const TEpaisseurBordureType bordures[] = {BordureHaut,   BordureBas,           BordureGauche,
                                            BordureDroite, BordureInterneVertical, BordureInterneHorizontal};
  // One outline stands for six thicknesses: six equal ones give a width of 0 to 3, and a mix gives
  // 1, so a thick top border with five absent ones shows as 1.
  bool isToutesEgales = true;
  for (TEpaisseurBordureType bordure : bordures) isToutesEgales = isToutesEgales && bordure == bordures[0];
  if (!isToutesEgales) {
    aShape.LargeurContour = 1;
  } else {
    switch (bordures[0]) {
      case epbAucune: aShape.LargeurContour = 0; break;
      case epbFine: aShape.LargeurContour = 1; break;
      case epbMoyenne: aShape.LargeurContour = 2; break;
      case epbEpaisse: aShape.LargeurContour = 3; break;
    }
  }

  // Tenths of a degree: 45 degrees becomes 450. Another orientation ignores DegreOrientation and
  // uses a fixed -90 degrees.
  if (Orientation == oHorizontale) {
    aLabel.Orient = DegreOrientation * 10;
    aLabel.Inclinaison = DegreOrientation * 10;
  } else {
    aLabel.Orient = -900;
    aLabel.Inclinaison = 0;
  }
  aLabel.Couleur = CouleurRGB(Police.Couleur);  // the window-text colour shows as black
  aLabel.Gras = IsGras();
  aLabel.Italique = IsItalique();
  aLabel.Souligne = IsSouligne();
  aLabel.Barre = IsBarre();

  const int contour = aShape.LargeurContour;
  // With a shape 100 wide, a label 40 wide and an outline of 2, the label starts at 30 centred, 8
  // left and 54 right. A label wider than the shape gets a negative start when centred or
  // right-aligned.
  switch (AlignementHorizontal) {
    case ahStandard:
    case ahCentre: aLabel.Gauche = (aShape.Largeur - aLabel.Largeur) / 2; break;
    case ahGauche: aLabel.Gauche = contour + 6; break;
    case ahDroite: aLabel.Gauche = aShape.Largeur - aLabel.Largeur - contour - 4; break;
  }
  switch (AlignementVertical) {
    case avHaut: aLabel.Haut = contour; break;
    case avCentre: aLabel.Haut = (aShape.Hauteur - aLabel.Hauteur) / 2; break;
    case avBas: aLabel.Haut = aShape.Hauteur - aLabel.Hauteur - contour; break;
  }
}

}  // namespace vantelo
