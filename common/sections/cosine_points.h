// Section points at the cosine stations of the NACA generators: a thickness form laid normal
// to a mean line (Abbott and von Doenhoff, "Theory of Wing Sections", section 6.2:
// xu = x - yt sin(theta), yu = yc + yt cos(theta), xl = x + yt sin(theta),
// yl = yc - yt cos(theta), tan(theta) = dyc/dx). No Qt.
#pragma once

#include "sections/meanline.h"

#include <functional>
#include <vector>

namespace sections {

// The station of point i (1..n, n >= 2): X = (1 + cos(phi)) / 2 with phi = 2 pi (i - 1)/(n - 1),
// the stations of the 4-digit generator (its stretched x divided by its stretch). Points i and
// n + 1 - i get the same value to the last bit; for odd n the middle point has X = 0.
double cosineStation(int i, int n);

// Points 1..n in the stored order of an airfoil, x[i - 1] and y[i - 1]: point 1 at the trailing
// edge, the lower surface to the leading edge, the upper surface back to point n; point i and
// point n + 1 - i are the lower and upper point of one station. Chord-normalised.
struct SectionPoints {
  std::vector<double> x, y;
  int count() const { return static_cast<int>(x.size()); }
};

// The mean line and the half-thickness as functions of the station (0..1).
using MeanLineFunction = std::function<MeanLinePoint(double station)>;
using ThicknessFunction = std::function<double(double station)>;

// The section with n points (2..401): at each station the half-thickness |yt| laid normal to
// the mean line. `slopeStations` bounds the station at which the slope for the direction of
// the offset is taken (a mean line whose slope is infinite at its ends, the a = 1.0 line, takes
// it at 0.005 and 0.995 there, as the leading-edge radius of such sections is drawn); the
// ordinate is always that of the station itself. A section whose mean line is zero is an
// exact mirror image about the chord.
struct SlopeStations {
  double first = 0.0, last = 1.0;
};
SectionPoints sectionOnCosineStations(int n, const MeanLineFunction& meanLine, const ThicknessFunction& halfThickness,
                                      SlopeStations slopeStations = {});

}  // namespace sections
