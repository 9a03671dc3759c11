#include "velumar/airfoil/Naca4Generator.h"

#include "numtext/numtext.h"
#include "sections/naca4.h"

#include <cmath>

namespace velumar {

Naca4Parameters naca4Parameters(std::string_view designation) {
  const std::string_view whole = designation;
  while (!designation.empty() && designation.front() == ' ') designation.remove_prefix(1);
  Naca4Parameters s;
  s.m = numtext::leadingNumber(designation.substr(0, 1)) * 0.01;
  s.p = designation.size() > 1 ? numtext::leadingNumber(designation.substr(1, 1)) * 0.1 : 0.0;
  s.t = numtext::leadingNumber(whole.substr(whole.size() > 2 ? whole.size() - 2 : 0)) * 0.01;
  return s;
}

std::string naca4Name(std::string_view designation) {
  std::string number = numtext::generalForm(numtext::leadingNumber(designation));
  if (number.size() == 2) number = "00" + number;
  else if (number.size() == 1) number = "000" + number;
  return "NACA " + number;
}

void naca4Points(const Naca4Parameters& s, int n, PointArray& x, PointArray& y, double chord) {
  const double pi = 4.0 * std::atan(1.0);
  const double dtheta = 2.0 * pi / (n - 1);
  for (int i = 1; i <= n; ++i) {
    const double theta = (i - 1) * dtheta;
    const double xs = 0.504465 * (1.0 + std::cos(theta));  // 0 .. 1.00893, half the closing station
    const double station = xs / sections::naca4ClosingStation;
    const double yt = std::fabs(sections::naca4HalfThickness(s.t, xs));
    const sections::MeanLinePoint mean = sections::naca4MeanLine(s.m, s.p, xs);
    const double thetaC = std::atan(mean.slope);
    if (theta < pi) {  // lower surface, from the trailing edge forward
      x[i] = (station + yt * std::sin(thetaC)) * chord;
      y[i] = (mean.yc - yt * std::cos(thetaC)) * chord;
    } else {  // upper surface, back to the trailing edge
      x[i] = (station - yt * std::sin(thetaC)) * chord;
      y[i] = (mean.yc + yt * std::cos(thetaC)) * chord;
    }
  }
}

std::optional<ClosedFormExtras> ComputeNaca4Coordinates(std::string_view designation, std::int16_t n) {
  if (n < 2 || n > kMaxAirfoilPoints) return std::nullopt;
  PublicStuff.Pi = 4.0 * std::atan(1.0);
  PublicStuff.Chord = 1.0;
  const Naca4Parameters section = naca4Parameters(designation);
  PublicStuff.AirfoilName = naca4Name(designation);
  naca4Points(section, n, PublicStuff.AirfoilX, PublicStuff.AirfoilY, PublicStuff.Chord);
  return ComputeClosedFormExtras(PublicStuff.AirfoilX, PublicStuff.AirfoilY, n, section.t);
}

}  // namespace velumar
