/*
 * Works out how a join is drawn between two table boxes: the side of each box it leaves from, the
 * two anchors, a mark at each end and the line between them. The row index sets an anchor's height
 * and the join type picks the mark. The result holds both the segments to draw and the anchor
 * points, which the join keeps so that IsSegmentProche can later tell whether the mouse is on it.
 */
#include "model/objects/DessinJointure.h"

#include <cmath>
#include <cstdlib>

namespace vantelo {

namespace {

// Halves to even.
int Arrondir(double v) { return static_cast<int>(std::nearbyint(v)); }

constexpr std::int64_t kTolerance = 4;

struct Traceur {
  TraceJointure& trace;
  void Ligne(TPoint a, TPoint b) { trace.segments.emplace_back(a, b); }
  // A polyline through the points.
  void Suite(std::initializer_list<TPoint> points) {
    const TPoint* precedent = nullptr;
    for (const TPoint& p : points) {
      if (precedent) Ligne(*precedent, p);
      precedent = &p;
    }
  }
};

// An arrow from the anchor to the box edge. The lower barb moves up by the pen width less one: not
// at all for a pen of 1, one pixel for a pen of 2.
void MarqueSimple(Traceur& t, TPoint p, bool aIsGauche, int w) {
  const int x = p.X, y = p.Y;
  if (aIsGauche) {
    t.Suite({{x, y}, {x + 11, y}, {x + 6, y - 5}});
    t.Ligne({x + 11, y + 1 - w}, {x + 6, y + 6 - w});
  } else {
    t.Suite({{x, y}, {x - 12, y}, {x - 7, y - 5}});
    t.Ligne({x - 12, y + 1 - w}, {x - 7, y + 6 - w});
  }
}

// A rectangle against the box with a triangle pointing outwards, both sized from the row height:
// for 20, half-height 3, width 5 and triangle depth 3.
void MarqueExterne(Traceur& t, TPoint p, bool aIsGauche, int h) {
  const int x = p.X, y = p.Y;
  const int e = Arrondir(0.15 * h), a = Arrondir(0.25 * h), d = Arrondir(0.2 * 0.75 * h);
  if (aIsGauche) {
    const int u = x + 11;
    t.Suite({{u, y - e}, {u, y + e}, {u - a, y + e}, {u - a, y - e}, {u, y - e}});
    t.Suite({{u - a, y - e}, {u - a - d, y}, {u - a, y + e}});
    t.Ligne({u - a, y}, {x - 1, y});
  } else {
    const int u = x - 11;
    t.Suite({{u, y - e}, {u, y + e}, {u + a, y + e}, {u + a, y - e}, {u, y - e}});
    t.Suite({{u + a, y - e}, {u + a + d, y}, {u + a, y + e}});
    t.Ligne({u + a, y}, {x + 1, y});
  }
}

// Middle of the row. Rows scrolled off above, and -1 for a field not found, stay just under the
// title. With h at 30, rows of 16 and first visible row 2, row 4 lies at 30 + 16 x 2.5 = 70.
int YAncre(const GeometrieBoite& b, int aIndex) {
  const int h = b.haut + b.margeHautListe + b.hauteurTitre + b.margesTitre;
  if (aIndex < b.premierVisible) return h;
  return h + Arrondir(b.hauteurElement * (aIndex + 0.5 - b.premierVisible));
}

}  // namespace

TraceJointure CalculerTraceJointure(const GeometrieBoite& b1, int aIndex1, const GeometrieBoite& b2, int aIndex2,
                                    TJointureType aType, bool aIsSelected, bool aIsLienVirtuel) {
  TraceJointure trace;
  const int L1 = b1.gauche, R1 = b1.gauche + b1.largeur, T1 = b1.haut, B1 = b1.haut + b1.hauteur;
  const int L2 = b2.gauche, R2 = b2.gauche + b2.largeur, T2 = b2.haut, B2 = b2.haut + b2.hauteur;

  // Sides: both left when the left edges are closer than the right ones; boxes apart face each other.
  bool gauche1 = std::abs(L1 - L2) < std::abs(R1 - R2);
  bool gauche2 = gauche1;
  if (R1 < L2) {
    gauche1 = false;
    gauche2 = true;
  } else if (R2 < L1) {
    gauche1 = true;
    gauche2 = false;
  }
  trace.isGauche1 = gauche1;
  trace.isGauche2 = gauche2;

  TPoint p1{gauche1 ? L1 - 12 : R1 + 12, YAncre(b1, aIndex1)};
  TPoint p2{gauche2 ? L2 - 12 : R2 + 12, YAncre(b2, aIndex2)};
  if (p1.Y > B1 - b1.margeBasListe) p1.Y = B1 - b1.margeBasListe;
  if (p2.Y > B2) p2.Y = B2 - b2.margeBasListe;
  trace.point1 = p1;
  trace.point2 = p2;
  trace.largeurCrayon = aIsSelected ? 2 : 1;
  trace.isPointille = aIsLienVirtuel;

  Traceur t{trace};
  const bool externe1 = aType == tjGauche || aType == tjTotale;
  const bool externe2 = aType == tjDroite || aType == tjTotale;
  if (externe1) MarqueExterne(t, p1, gauche1, b1.hauteurElement);
  else MarqueSimple(t, p1, gauche1, trace.largeurCrayon);
  if (externe2) MarqueExterne(t, p2, gauche2, b1.hauteurElement);
  else MarqueSimple(t, p2, gauche2, trace.largeurCrayon);

  if (gauche1 != gauche2) {
    // Four steps, then the last piece to the anchor.
    const int sx = Arrondir((p2.X - p1.X) / 4.0), sy = Arrondir((p2.Y - p1.Y) / 4.0);
    TPoint precedent = p1;
    for (int k = 1; k <= 4; ++k) {
      const TPoint suivant{p1.X + k * sx, p1.Y + k * sy};
      t.Ligne(precedent, suivant);
      precedent = suivant;
    }
    // Rounded steps may miss the anchor: over a distance of 10 each step is 2, since 2.5 rounds to
    // even, so four steps reach 8 and this piece covers the last 2.
    t.Ligne(precedent, p2);
  } else {
    // The elbow takes the X of the outermost anchor and, on that anchor's box, the edge that faces
    // the other anchor.
    TPoint coude;
    if (gauche1) {
      coude = p1.X < p2.X ? TPoint{p1.X, p1.Y < p2.Y ? B1 : T1} : TPoint{p2.X, p2.Y < p1.Y ? B2 : T2};
    } else {
      coude = p1.X < p2.X ? TPoint{p2.X, p1.Y < p2.Y ? T2 : B2} : TPoint{p1.X, p2.Y < p1.Y ? T1 : B1};
    }
    trace.point3 = p2;
    trace.point2 = coude;
    t.Suite({p1, coude, p2});
  }
  return trace;
}

// A rectangle widened by the tolerance is tested first, then the distance to the line, compared as
// squares to avoid a root. For (0,0)-(10,0) and the point (5,3), c is -30 and 900 < 16 x 100; at
// distance 4, 1600 is not below 1600.
bool IsSegmentProche(TPoint aA, TPoint aB, TPoint aPoint) {
  const std::int64_t xa = aA.X, ya = aA.Y, xb = aB.X, yb = aB.Y, x = aPoint.X, y = aPoint.Y;
  const bool dansX = (x >= xa - kTolerance && x <= xb + kTolerance) || (x >= xb - kTolerance && x <= xa + kTolerance);
  const bool dansY = (y >= ya - kTolerance && y <= yb + kTolerance) || (y >= yb - kTolerance && y <= ya + kTolerance);
  if (!dansX || !dansY) return false;
  // Products of coordinate differences overflow 32 bits on a large diagram, and c squared 64:
  // computed in 128 bits.
  using Large = __int128;
  const Large c = static_cast<Large>(yb - ya) * (x - xa) + static_cast<Large>(xb - xa) * (ya - y);
  const Large longueur2 = static_cast<Large>(xb - xa) * (xb - xa) + static_cast<Large>(yb - ya) * (yb - ya);
  return c * c < kTolerance * kTolerance * longueur2;
}

}  // namespace vantelo
