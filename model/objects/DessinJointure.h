#pragma once
// The drawing of joins between the rows of two table boxes of the model designer and the hit test
// that finds the join under the mouse, free of any window toolkit: the designer window answers
// what a box looks like on screen (IGeometrieVisuel) and draws the segments (ICanvasJointure).

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Constants.h"
#include "model/objects/Jointure.h"

namespace vantelo {

class TzrChamp;

// A table box as it stands on the diagram surface.
struct GeometrieBoite {
  int gauche = 0, haut = 0, largeur = 0, hauteur = 0;  // the panel
  int margeHautListe = 0, margeBasListe = 0;            // the field list's top and bottom margins
  int hauteurTitre = 0, margesTitre = 0;                // the title's height, its top + bottom margins
  int hauteurElement = 0;                               // the field list's item height
  int premierVisible = 0;                               // the list's first visible row
  bool isMoving = false;                                // being dragged
};

// What the designer window tells about the box of a table.
class IGeometrieVisuel {
 public:
  virtual ~IGeometrieVisuel() = default;
  virtual GeometrieBoite Geometrie() const = 0;
  // The position of aChamp among the items of the box's field list, or -1.
  virtual int IndexChamp(const TzrChamp* aChamp) const = 0;
  // Repaints the diagram surface the box lies on.
  virtual void RepeindreSurface() = 0;
};

// The canvas of the diagram surface.
class ICanvasJointure {
 public:
  virtual ~ICanvasJointure() = default;
  virtual void Crayon(int aLargeur, bool aIsPointille, std::int32_t aCouleur) = 0;
  virtual void Ligne(TPoint aDe, TPoint aA) = 0;
};

// The drawing of one join: its anchors (and elbow), pen and segments.
struct TraceJointure {
  TPoint point1, point2;           // end 1's anchor; end 2's anchor, or the elbow
  std::optional<TPoint> point3;    // end 2's anchor when both ends attach on the same side
  bool isGauche1 = false, isGauche2 = false;
  int largeurCrayon = 1;
  bool isPointille = false;
  std::vector<std::pair<TPoint, TPoint>> segments;
};

// Lays out the join between row aIndex1 of box 1 and row aIndex2 of box 2.
TraceJointure CalculerTraceJointure(const GeometrieBoite& aBoite1, int aIndex1, const GeometrieBoite& aBoite2,
                                    int aIndex2, TJointureType aType, bool aIsSelected, bool aIsLienVirtuel);

// Whether aPoint lies within 4 pixels of the segment aA-aB (never for a zero-length segment).
// Computed in 64 bits: the squares of diagram coordinates overflow 32.
bool IsSegmentProche(TPoint aA, TPoint aB, TPoint aPoint);

}  // namespace vantelo
