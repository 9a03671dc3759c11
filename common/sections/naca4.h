// The NACA 4-digit section geometry in closed form (Abbott and von Doenhoff, Theory of Wing
// Sections, section 6.4): the thickness distribution and the two-parabola mean line, as
// fractions of the chord. Shared by the closed-form 4-digit generator and by the modified
// 4-digit family, which keeps this mean line.
#pragma once

#include "sections/meanline.h"

namespace sections {

// Half-thickness of the NACA 4-digit thickness form of thickness ratio t at the chordwise
// station x (0 at the leading edge):
//   yt = 5 t (0.2969 sqrt(x) - 0.1260 x - 0.3516 x^2 + 0.2843 x^3 - 0.1015 x^4).
// At x = 1 it leaves a trailing-edge half-gap of 0.0105 t; it falls to zero near
// x = 1.00893 (naca4ClosingStation). The leading-edge radius of the form is 1.1019 t^2.
// Stations below 0 are taken as 0.
double naca4HalfThickness(double t, double x);

// The station where the thickness form falls to zero: stretching the stations over 0..1.00893
// and dividing them by it closes the trailing edge.
inline constexpr double naca4ClosingStation = 1.00893;

// The NACA 4-digit mean line of maximum camber m at the station p, two parabolas that meet
// at x = p with zero slope:
//   x < p:  yc = m x (2p - x) / p^2,              dyc/dx = 2m (p - x) / p^2
//   x >= p: yc = m (1 - 2p + x (2p - x)) / (1-p)^2, dyc/dx = 2m (p - x) / (1-p)^2
// The forward branch holds only for x strictly below p, so p = 0 takes the aft parabola
// everywhere (the mean line of a section whose camber lies at the leading edge).
MeanLinePoint naca4MeanLine(double m, double p, double x);

}  // namespace sections
