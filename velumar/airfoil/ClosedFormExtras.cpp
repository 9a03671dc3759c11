/*
 * Measures the thickness of a generated section from its point pairs, then derives nose radius and
 * trailing-edge angle from it by formula and formats the results as text.
 */
#include "velumar/airfoil/ClosedFormExtras.h"

#include "numtext/numtext.h"

#include <algorithm>
#include <cmath>

namespace velumar {

ClosedFormExtras ComputeClosedFormExtras(const PointArray& x, const PointArray& y, int n, double designThickness) {
  ClosedFormExtras e;
  n = std::clamp(n, 0, kMaxAirfoilPoints);
  double t = 0;
  if (designThickness != 0) {
    for (int i = 1; i <= n / 2; ++i) {
      const double d = y[n + 1 - i] - y[i];
      if (d > t) {
        t = d;
        e.thickestPair = i;
      }
    }
    if (e.thickestPair > 0) e.maxThicknessLocation = numtext::formatMask(x[e.thickestPair] * 100.0, "##.#");
  }
  e.thickness = t;
  e.leRadius = 1.1019 * t * t;
  // 360/pi doubles the arctangent and converts it to degrees in one factor: t = 0.12 gives about
  // 16.0.
  e.teAngle = std::atan(1.16925 * t) * 360.0 / (4.0 * std::atan(1.0));
  e.teGap = n >= 1 ? y[n] - y[1] : 0.0;
  e.leRadiusText = numtext::formatMask(110.19 * t * t, "0.0#");
  e.teAngleText = numtext::formatMask(e.teAngle, "#0.0");
  e.teThicknessText = numtext::formatMask(e.teGap * 100.0, "0.000");
  return e;
}

}  // namespace velumar
