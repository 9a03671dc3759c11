// The NACA 5-digit mean lines (Jacobs and Pinkerton, NACA Report 537; Abbott and von Doenhoff,
// Theory of Wing Sections, section 6.5), as fractions of the chord. Shared by the closed-form
// 5-digit generator and by the modified 5-digit family, which keeps these mean lines.
//
// A designation L P Q tt reads: design lift coefficient 0.15 L, maximum camber at p = P/20 of
// the chord, Q = 0 the standard mean line and any other Q the reflexed one, thickness tt per
// cent of the chord (the 4-digit thickness form, naca4.h).
//
// Both lines are cubics ahead of a station r, with k = k2/k1:
//   x < r:  yc = (k1/6) ((x - r)^3 - k (1 - r)^3 x - r^3 x + r^3)
//   x >= r: yc = (k1/6) (k (x - r)^3 - k (1 - r)^3 x - r^3 x + r^3)
// Ordinate and slope are continuous at r, and yc(0) = yc(1) = 0.
//   - Standard line: k = 0, so the line is straight aft of r. Zero slope at p gives
//     p = r (1 - sqrt(r/3)), solved by the fixed-point iteration r := p / (1 - sqrt(r/3)) from
//     r = p until one pass changes r by 1e-6 or less. k1 = 6 Cl / Q5 with
//     Q5 = (3r - 7r^2 + 8r^3 - 4r^4) / sqrt(r (1-r)) - 1.5 (1 - 2r) (pi/2 - arcsin(1 - 2r)),
//     which is thin-airfoil theory's ideal lift coefficient pi A1 = Cl in closed form.
//   - Reflexed line: zero slope at p gives k = (3 (r - p)^2 - r^3) / (1 - r)^3; r is the
//     station at which the line has no pitching moment about the quarter chord
//     (cm c/4 = pi/4 (A2 - A1) = 0, the Glauert coefficients of the slope in closed form, r
//     by bisection between the station where k = 0 and 0.99); k1 from pi A1 = Cl.
// For the published lines 210..250 this gives r within 0.0004 and k1 within 0.3 per cent of
// the tabulated values, except the 210 line's k1, which is 3 per cent below the table: the
// tabulated 361.4 with r = 0.0580 has pi A1 = 0.308, not 0.3, while the other four tabulated
// lines meet 0.3 within 0.2 per cent. The reflexed lines 221..251 come within 0.001 of the
// tabulated r (their tabulated constants leave cm c/4 of up to 0.0013).
#pragma once

#include "sections/naca4.h"

#include <optional>

namespace sections {

// The constants of one 5-digit mean line.
struct Naca5MeanLine {
  double p = 0;         // station of the maximum camber, fraction of the chord
  double r = 0;         // station where the forward cubic ends
  double k1 = 0;        // scale of the ordinates (0 for a line without lift)
  double k2OverK1 = 0;  // cubic of the reflexed tail; 0 for the standard line
  bool reflexed = false;
};

// Passes that the standard line's iteration for r may take before it gives up (the lines of
// the designations need a few tens at most).
inline constexpr int kNaca5PassLimit = 1000;

// The standard line with its maximum camber at p and design lift coefficient cl. None when
// the iteration finds no r in 0..1 within the pass limit: p must lie above 0 and below about
// 0.42 (p = r (1 - sqrt(r/3)) reaches 0.4226 at r = 1; it has no solution at all above 4/9).
std::optional<Naca5MeanLine> naca5StandardMeanLine(double p, double cl);

// The reflexed line of zero quarter-chord moment with its maximum camber at p and design lift
// coefficient cl. None when p is not above 0 or no such line has r below 0.99 (p above about
// 0.42).
std::optional<Naca5MeanLine> naca5ReflexedMeanLine(double p, double cl);

// The mean line of the first three digits of a designation: L 0..9 (design lift 0.15 L),
// P 1..8 (p = P/20), Q 0..9 (0 standard, otherwise reflexed). None for digits outside these.
std::optional<Naca5MeanLine> naca5MeanLineOfDigits(int L, int P, int Q);

// Ordinate and slope at the station x (the cubics hold beyond 0..1 as well, as a stretched
// spacing needs).
MeanLinePoint naca5MeanLine(const Naca5MeanLine& line, double x);

}  // namespace sections
