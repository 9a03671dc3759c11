#include "sections/cosine_points.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sections {

double cosineStation(int i, int n) {
  // The lower half of the points carries the angle; its partner takes the same value.
  const int k = std::min(i, n + 1 - i);
  if (2 * k == n + 1) return 0.0;
  const double phi = 2 * std::numbers::pi * (k - 1) / (n - 1);
  return 0.5 * (1 + std::cos(phi));
}

SectionPoints sectionOnCosineStations(int n, const MeanLineFunction& meanLine, const ThicknessFunction& halfThickness,
                                      SlopeStations slopeStations) {
  SectionPoints s;
  if (n < 2) return s;
  s.x.assign(n, 0.0);
  s.y.assign(n, 0.0);
  for (int i = 1; 2 * i <= n + 1; ++i) {
    const double X = cosineStation(i, n);
    const double yt = std::fabs(halfThickness(X));
    const MeanLinePoint m = meanLine(X);
    double slope = m.slope;
    if (X < slopeStations.first || X > slopeStations.last)
      slope = meanLine(std::clamp(X, slopeStations.first, slopeStations.last)).slope;
    const double angle = std::atan(slope);
    const double dx = yt * std::sin(angle), dy = yt * std::cos(angle);
    const int j = n + 1 - i;  // the upper point of the station
    s.x[j - 1] = X - dx;
    s.y[j - 1] = m.yc + dy;
    if (j != i) {
      s.x[i - 1] = X + dx;
      s.y[i - 1] = m.yc - dy;
    }
  }
  return s;
}

}  // namespace sections
