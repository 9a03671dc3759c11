// What every mean line of the NACA families returns at one chord station.
#pragma once

namespace sections {

// Ordinate and slope of a mean line at one chord station (fractions of the chord).
struct MeanLinePoint {
  double yc = 0;     // ordinate, fraction of the chord
  double slope = 0;  // dyc/dx; infinite where a line has a logarithmic end (the a-mean lines)
};

}  // namespace sections
