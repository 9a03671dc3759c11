// The thickness forms of the NACA modified 4-digit sections (Stack and von Doenhoff, NACA
// Report 492; Abbott and von Doenhoff, "Theory of Wing Sections", section 6.4), which the
// modified 5-digit and the 16-series sections use as well. No Qt.
//
// A form is given by its thickness ratio t, its leading-edge radius index I and the station m
// of its maximum thickness. For the form of thickness 0.20 (ordinates scaled by t / 0.20 for
// other thicknesses: y = 5 t f(x)):
//   ahead of m:  f = a0 sqrt(x) + a1 x + a2 x^2 + a3 x^3
//   behind m:    f = d0 + d1 (1 - x) + d2 (1 - x)^2 + d3 (1 - x)^3
// with
//   - d0 = 0.002: a trailing-edge half-thickness of 0.01 t;
//   - d1, the trailing-edge slope, from the published table (m = 0.2, 0.3, 0.4, 0.5, 0.6:
//     d1 = 0.200, 0.234, 0.315, 0.465, 0.700); between and beyond the tabulated stations
//     d1 follows the rational fit 0.1 (2.24 - 5.42 m + 12.3 m^2) / (1 - 0.878 m), which
//     passes within 0.001 of the table up to m = 0.5, corrected by the factor that makes it
//     meet the table at each tabulated station (interpolated linearly, held beyond the ends);
//   - d2 and d3 from f(m) = 0.1 and f'(m) = 0;
//   - a0 = 0.2969 I / 6 (I = 6 is the radius of the 4-digit form, 1.1019 t^2; the radius is
//     1.1019 (t I / 6)^2, and I = 0 a sharp edge), except I = 9, three times the normal radius,
//     a0 = 0.2969 sqrt(3) (between 8 and 9 a0 is interpolated linearly);
//   - a1, a2, a3 from f(m) = 0.1, f'(m) = 0 and the curvature at m equal to that of the aft
//     polynomial, (2 d1 (1 - m) - 0.588) / (1 - m)^2.
// The published sections use m = 0.2 to 0.6. The form is made here for m from 0.1 as long as
// the aft polynomial has a maximum at m (its curvature there negative: 2 d1 (1 - m) < 0.588),
// which ends at about m = 0.62; beyond, the two polynomials would meet at a minimum and the
// "section" would be several times thicker than asked. For every index 0..9 and every such m
// the form then lies between 0 and t/2.
#pragma once

#include <string>

namespace sections {

inline constexpr double kModifiedMinStation = 0.1;  // station of maximum thickness
inline constexpr double kModifiedMaxIndex = 9;      // leading-edge radius index 0..9
inline constexpr double kModifiedMaxThickness = 0.5;  // thickness ratio 0..0.5

// d1 of the aft polynomial for the station of maximum thickness m (0 < m < 1).
double modifiedTrailingEdgeSlope(double m);

// a0 of the forward polynomial for a leading-edge radius index I (0..9).
double modifiedLeadingEdgeCoefficient(double index);

class ModifiedThickness {
 public:
  // thicknessRatio t (0..0.5), index I (0..9), station of maximum thickness m (0.1..0.9).
  ModifiedThickness(double thicknessRatio, double index, double maxThicknessStation);

  // The half-thickness at station x (0..1; stations beyond are taken at the ends).
  double halfThickness(double x) const;

  // The coefficients of the form of thickness 0.20.
  double a0 = 0, a1 = 0, a2 = 0, a3 = 0;
  double d0 = 0.002, d1 = 0, d2 = 0, d3 = 0;
  double t = 0, m = 0.3;
};

// Empty when a form can be made from these values (t 0..0.5, I 0..9, m from 0.1 while the aft
// polynomial has its maximum at m); otherwise a short reason.
std::string modifiedThicknessUnsupported(double thicknessRatio, double index, double maxThicknessStation);

}  // namespace sections
