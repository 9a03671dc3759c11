// The "Extras" of the closed-form NACA generators: the location of the maximum thickness, the
// leading-edge radius and the included trailing-edge angle of the NACA thickness form, and the
// trailing-edge gap, measured on a generated point set.
#pragma once

#include "velumar/shell/PublicStuff.h"

#include <string>

namespace velumar {

struct ClosedFormExtras {
  double thickness = 0;    // measured maximum thickness (largest y(n+1-i) - y(i)), fraction of chord
  int thickestPair = 0;    // i of that pair (its lower point); 0 when none was measured
  double leRadius = 0;     // 1.1019 t^2, fraction of chord
  double teAngle = 0;      // 2 arctan(1.16925 t), degrees
  double teGap = 0;        // y(n) - y(1), fraction of chord
  std::string maxThicknessLocation;  // 100 x(k) with "##.#"; empty for a section of zero thickness
  std::string leRadiusText;          // per cent of chord, "0.0#"
  std::string teAngleText;           // degrees, "#0.0"
  std::string teThicknessText;       // per cent of chord, "0.000"
};

// Measures the extras on the points 1..n of a generated section (point order of the current
// airfoil; pairs i and n+1-i). designThickness is the thickness ratio of the designation: a
// section designed without thickness has no location of maximum thickness, and its radius
// and angle read 0. The first of several equally thick pairs wins. The radius and angle are
// those of the NACA thickness form of the measured thickness: r = 1.1019 t^2 and
// 2 arctan(1.16925 t), the slope of the form at the trailing edge being 1.16925 t.
ClosedFormExtras ComputeClosedFormExtras(const PointArray& x, const PointArray& y, int n, double designThickness);

}  // namespace velumar
