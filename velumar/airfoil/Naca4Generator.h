// The closed-form NACA 4-digit generator: the NACA thickness form laid normal to the
// two-parabola mean line on a cosine spacing stretched so that the trailing edge closes.
#pragma once

#include "velumar/airfoil/ClosedFormExtras.h"
#include "velumar/shell/PublicStuff.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velumar {

// The parameters of a designation, read from its characters: m (maximum camber) the first
// character after leading blanks, times 0.01; p (its chordwise station) the second of them,
// times 0.1; t (thickness) the last two characters of the text, times 0.01. A character that
// is not a digit reads as 0.
struct Naca4Parameters {
  double m = 0, p = 0, t = 0;
};
Naca4Parameters naca4Parameters(std::string_view designation);

// "NACA " and the designation's number in its shortest form, padded with "00" when it has
// two characters and "000" when it has one: NACA 0012, NACA 0006, NACA 4412; a number of
// three characters keeps three (0312 is named NACA 312).
std::string naca4Name(std::string_view designation);

// The points 1..n (2 <= n <= 401) of the section, in the point order of the current airfoil:
// theta = (i-1) 2 pi/(n-1), x = 0.504465 (1 + cos theta) over 0..1.00893, the station written
// being x / 1.00893; thickness and mean line at the unstretched x; the points with theta < pi
// form the lower surface. Every coordinate is multiplied by `chord`.
void naca4Points(const Naca4Parameters& section, int n, PointArray& x, PointArray& y, double chord = 1.0);

// Makes the current airfoil from a designation with n points: Pi, Chord (1), AirfoilName and
// AirfoilX/AirfoilY 1..n of PublicStuff (not AirfoilPointCount; points beyond n are kept),
// and returns the extras of the section. Nothing is written, and nothing returned, for n
// outside 2..401.
std::optional<ClosedFormExtras> ComputeNaca4Coordinates(std::string_view designation, std::int16_t n);

}  // namespace velumar
