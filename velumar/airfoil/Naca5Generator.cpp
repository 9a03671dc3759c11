#include "velumar/airfoil/Naca5Generator.h"

#include "numtext/numtext.h"
#include "sections/naca4.h"

#include <cmath>

namespace velumar {

std::optional<Naca5Designation> naca5Designation(std::string_view designation) {
  const std::optional<double> v = numtext::wholeNumber(designation);
  if (!v || *v != std::floor(*v) || *v < 0 || *v > 99999) return std::nullopt;
  Naca5Designation d;
  d.value = static_cast<int>(*v);
  d.L = d.value / 10000;
  d.P = d.value / 1000 % 10;
  d.Q = d.value / 100 % 10;
  d.t = (d.value % 100) * 0.01;
  const std::optional<sections::Naca5MeanLine> line = sections::naca5MeanLineOfDigits(d.L, d.P, d.Q);
  if (!line) return std::nullopt;
  d.meanLine = *line;
  return d;
}

std::string naca5Name(int value) { return "NACA " + numtext::printForm(value); }

void naca5Points(const Naca5Designation& s, int n, PointArray& x, PointArray& y) {
  const double pi = 4.0 * std::atan(1.0);
  const double dtheta = 2.0 * pi / (n - 1);
  for (int i = 1; i <= n; ++i) {
    const double theta = (i - 1) * dtheta;
    const double xs = 0.504465 * (1.0 + std::cos(theta));  // 0 .. 1.00893
    double yt = sections::naca4HalfThickness(s.t, xs);
    if (theta < pi) yt = -yt;  // lower surface, from the trailing edge forward
    x[i] = xs / sections::naca4ClosingStation;
    y[i] = sections::naca5MeanLine(s.meanLine, xs).yc + yt;
  }
}

std::optional<Naca5Generation> ComputeNaca5Coordinates(std::string_view designation, std::int16_t n) {
  if (n < 2 || n > kMaxAirfoilPoints) return std::nullopt;
  const std::optional<Naca5Designation> section = naca5Designation(designation);
  if (!section) return std::nullopt;
  PublicStuff.Pi = 4.0 * std::atan(1.0);
  PublicStuff.AirfoilName = naca5Name(section->value);
  naca5Points(*section, n, PublicStuff.AirfoilX, PublicStuff.AirfoilY);
  double smallest = 1e20, largest = -1e20;
  for (int i = 1; i <= n; ++i) {
    if (PublicStuff.AirfoilX[i] > largest) largest = PublicStuff.AirfoilX[i];
    if (PublicStuff.AirfoilX[i] < smallest) smallest = PublicStuff.AirfoilX[i];
  }
  PublicStuff.Chord = largest - smallest;
  Naca5Generation g;
  g.thicknessSeemsZero = section->t == 0;
  g.extras = ComputeClosedFormExtras(PublicStuff.AirfoilX, PublicStuff.AirfoilY, n, section->t);
  return g;
}

}  // namespace velumar
