#include "sections/modified_thickness.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sections {
namespace {

double rationalFit(double m) { return 0.1 * (2.24 - 5.42 * m + 12.3 * m * m) / (1 - 0.878 * m); }

constexpr double kTableStations[] = {0.2, 0.3, 0.4, 0.5, 0.6};
constexpr double kTableSlopes[] = {0.200, 0.234, 0.315, 0.465, 0.700};
constexpr int kTableSize = 5;

double tableFactor(int k) { return kTableSlopes[k] / rationalFit(kTableStations[k]); }

}  // namespace

double modifiedTrailingEdgeSlope(double m) {
  double factor;
  if (m <= kTableStations[0]) {
    factor = tableFactor(0);
  } else if (m >= kTableStations[kTableSize - 1]) {
    factor = tableFactor(kTableSize - 1);
  } else {
    int k = 0;
    while (m > kTableStations[k + 1]) ++k;
    const double w = (m - kTableStations[k]) / (kTableStations[k + 1] - kTableStations[k]);
    factor = (1 - w) * tableFactor(k) + w * tableFactor(k + 1);
  }
  return factor * rationalFit(m);
}

double modifiedLeadingEdgeCoefficient(double index) {
  constexpr double normal = 0.2969;
  if (index <= 8) return normal * index / 6;
  const double atEight = normal * 8 / 6, atNine = normal * std::sqrt(3.0);
  return atEight + (std::min(index, 9.0) - 8) * (atNine - atEight);
}

ModifiedThickness::ModifiedThickness(double thicknessRatio, double index, double maxThicknessStation)
    : t(thicknessRatio), m(maxThicknessStation) {
  const double u = 1 - m;
  d1 = modifiedTrailingEdgeSlope(m);
  d2 = (0.3 - 3 * d0 - 2 * d1 * u) / (u * u);
  d3 = (2 * d0 + d1 * u - 0.2) / (u * u * u);
  // Curvature at m of the aft polynomial (d2f/dx2 = d2f/du2).
  const double curvature = 2 * d2 + 6 * d3 * u;
  a0 = modifiedLeadingEdgeCoefficient(index);
  // f(m) = 0.1, f'(m) = 0, f''(m) = curvature, with the a0 terms taken to the right side:
  //   a1 m + a2 m^2 + a3 m^3 = r0,  a1 + 2 a2 m + 3 a3 m^2 = r1,  2 a2 + 6 a3 m = r2.
  const double sm = std::sqrt(m);
  const double r0 = 0.1 - a0 * sm;
  const double r1 = -a0 / (2 * sm);
  const double r2 = curvature + a0 / (4 * m * sm);
  // Eliminating a1: a2 + 2 a3 m = (r1 m - r0) / m^2 and a2 + 3 a3 m = r2 / 2.
  const double s = (r1 * m - r0) / (m * m);
  a3 = (r2 / 2 - s) / m;
  a2 = s - 2 * a3 * m;
  a1 = r1 - 2 * a2 * m - 3 * a3 * m * m;
}

double ModifiedThickness::halfThickness(double x) const {
  x = std::clamp(x, 0.0, 1.0);
  double f;
  if (x < m) {
    f = a0 * std::sqrt(x) + ((a3 * x + a2) * x + a1) * x;
  } else {
    const double u = 1 - x;
    f = d0 + ((d3 * u + d2) * u + d1) * u;
  }
  return 5 * t * f;
}

std::string modifiedThicknessUnsupported(double thicknessRatio, double index, double maxThicknessStation) {
  if (!std::isfinite(thicknessRatio) || thicknessRatio < 0 || thicknessRatio > kModifiedMaxThickness)
    return "the thickness must be 0 to 50 per cent of the chord";
  if (!std::isfinite(index) || index < 0 || index > kModifiedMaxIndex)
    return "the leading-edge radius index must be 0 to 9";
  if (!std::isfinite(maxThicknessStation) || maxThicknessStation < kModifiedMinStation || maxThicknessStation >= 1)
    return "the location of maximum thickness must be at least 1 tenth of the chord";
  // The form of thickness 0.20 must have its maximum, 0.1, at m: a negative curvature of the
  // aft polynomial there, and no ordinate above 0.1 or below 0 anywhere.
  const ModifiedThickness form(0.2, index, maxThicknessStation);
  bool bounded = 2 * form.d2 + 6 * form.d3 * (1 - maxThicknessStation) < 0;
  constexpr int kSamples = 2000;
  for (int k = 0; k <= kSamples && bounded; ++k) {
    const double y = form.halfThickness(static_cast<double>(k) / kSamples);
    bounded = y >= 0 && y <= 0.1 * (1 + 1e-9);
  }
  if (!bounded)
    return "no modified thickness form has its maximum thickness at " +
           std::to_string(std::lround(maxThicknessStation * 100)) +
           " per cent of the chord (the forms end at about 62 per cent)";
  return {};
}

}  // namespace sections
