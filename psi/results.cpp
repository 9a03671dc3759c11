#include "psi/results.h"

#include "numtext/numtext.h"

#include <cmath>

namespace psi {
namespace {

const double kPi = 4 * std::atan(1.0);

constexpr const char* kCoordMask = "#0.0###";
constexpr const char* kLengthMask = "#0.0##";
constexpr const char* kAngleMask = "###.## deg";

// A finite value, or none.
std::optional<double> finite(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::string shown(std::optional<double> v, const char* mask) {
  return v ? numtext::formatMask(*v, mask) : std::string();
}

double degrees(double radians) { return radians * 180 / kPi; }

}  // namespace

std::optional<double> halfBodyStagnationX(double U, double m) {
  if (U == 0) return std::nullopt;
  return finite(-m / (U * (kPi * 2)));
}

std::optional<double> ovalStagnationX(double U, double m1, double a) {
  if (U == 0) return std::nullopt;
  const double radicand = a * a + (a * m1) / (U * kPi);
  if (!(radicand >= 0)) return std::nullopt;
  return finite(std::sqrt(radicand));
}

std::optional<double> ovalHalfThickness(double U, double m1, double a) {
  if (U == 0) return std::nullopt;
  const double c = m1 / U;
  if (!std::isfinite(c) || !(a > 0)) return std::nullopt;
  // f(h) = h - c (1/2 - atan(h / a) / pi) is negative at the end nearer zero of the bracket
  // from 0 to c and positive at the other, with one root between them.
  auto f = [&](double h) { return h - ((0.5 - std::atan(h / a) / kPi) * c); };
  double lo = std::fmin(0.0, c), hi = std::fmax(0.0, c);
  for (int round = 0; round < 200 && hi - lo > 0.00001; ++round) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    if (f(mid) < 0)
      lo = mid;
    else
      hi = mid;
  }
  return finite(0.5 * (lo + hi));
}

std::optional<double> cylinderRadiusExact(double U, double kappa) {
  if (U == 0) return std::nullopt;
  const double q = kappa / (U * (kPi * 2));
  if (!(q >= 0)) return std::nullopt;
  return finite(std::sqrt(q));
}

Demo1Texts demo1Texts(double U, double m) { return {shown(halfBodyStagnationX(U, m), kCoordMask)}; }

Demo2Texts demo2Texts(double U, double m1, double m2) {
  Demo2Texts t;
  const auto xs = ovalStagnationX(U, m1);
  t.xcoord1 = shown(xs ? std::optional<double>(-*xs) : std::nullopt, kCoordMask);
  t.xcoord2 = shown(xs, kCoordMask);
  t.thicknessShown = std::fabs(std::fabs(m1) - std::fabs(m2)) < 0.001;
  if (t.thicknessShown) {
    const auto h = ovalHalfThickness(U, m1);
    t.thk = shown(h ? finite(2 * *h) : std::nullopt, kLengthMask);
  }
  return t;
}

Demo3Texts demo3Texts(double U, double kappa) { return {shown(cylinderRadiusExact(U, kappa), kLengthMask)}; }

Demo4Texts demo4Texts(double U, double kappa, double gamma) {
  Demo4Texts t;
  const auto R = cylinderRadiusExact(U, kappa);
  if (!R || !std::isfinite(gamma)) {
    t.radius = shown(R, kLengthMask);
    return t;
  }
  t.radius = shown(R, kLengthMask);
  const double gcrit = *R * (U * (kPi * 4));
  if (!std::isfinite(gcrit)) return t;

  // Beyond the critical circulation: two points on the line through the centre, below the
  // cylinder (above it for a negative circulation), or one on the cylinder when the two meet.
  auto offCylinder = [&](double g, double touchingAngle) {
    if (std::fabs(g - gcrit) >= 1e-10) {
      const double rm = g / (U * (kPi * 4));
      const double root = std::sqrt(rm * rm - *R * *R);
      t.rr1 = shown(finite(rm - root), kLengthMask);
      t.rr2 = shown(finite(rm + root), kLengthMask);
    } else {
      t.theta1 = shown(touchingAngle, kAngleMask);
    }
  };

  if (gamma < gcrit) {
    if (gamma > -gcrit) {
      // Two points on the cylinder: sin(theta) = -Gamma / Gcrit.
      const double s = -gamma / gcrit;
      const double theta1 = std::atan(s / std::sqrt(1 - s * s));
      t.theta1 = shown(finite(degrees(theta1)), kAngleMask);
      t.theta2 = shown(finite(degrees(kPi - theta1)), kAngleMask);
    } else {
      offCylinder(-gamma, degrees(0.5 * kPi));
    }
  } else {
    offCylinder(gamma, degrees(1.5 * kPi));
  }
  return t;
}

}  // namespace psi
