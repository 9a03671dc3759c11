#include "sections/naca4.h"

#include <cmath>

namespace sections {

double naca4HalfThickness(double t, double x) {
  if (!(x > 0)) x = 0;
  return 5.0 * t * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1015 * x * x * x * x);
}

MeanLinePoint naca4MeanLine(double m, double p, double x) {
  if (x < p) {
    const double p2 = p * p;
    return {m * x * (2.0 * p - x) / p2, 2.0 * m * (p - x) / p2};
  }
  const double q2 = (1.0 - p) * (1.0 - p);
  return {m * (1.0 - 2.0 * p + x * (2.0 * p - x)) / q2, 2.0 * m * (p - x) / q2};
}

}  // namespace sections
