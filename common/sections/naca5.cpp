#include "sections/naca5.h"

#include <cmath>

namespace sections {
namespace {

const double kPi = 4.0 * std::atan(1.0);

// The slope of the line with k1 = 1 on one side of r, as a quadratic a0 + a1 x + a2 x^2.
struct Quadratic {
  double a0, a1, a2;
};

Quadratic forwardSlope(double r, double k) {
  // (1/6) (3 (x - r)^2 - k (1 - r)^3 - r^3)
  return {(3 * r * r - k * std::pow(1 - r, 3) - r * r * r) / 6, -r, 0.5};
}

Quadratic aftSlope(double r, double k) {
  // (1/6) (3 k (x - r)^2 - k (1 - r)^3 - r^3)
  return {(3 * k * r * r - k * std::pow(1 - r, 3) - r * r * r) / 6, -k * r, 0.5 * k};
}

// Integral over a..b of s(theta) cos(n theta), s being the quadratic q of
// x = (1 - cos theta) / 2, that is c0 + c1 cos(theta) + c2 cos(2 theta).
double slopeMoment(const Quadratic& q, double a, double b, int n) {
  const double c[3] = {q.a0 + q.a1 / 2 + 3 * q.a2 / 8, -q.a1 / 2 - q.a2 / 2, q.a2 / 8};
  auto cosIntegral = [a, b](int k) { return k == 0 ? b - a : (std::sin(k * b) - std::sin(k * a)) / k; };
  double sum = 0;
  for (int j = 0; j <= 2; ++j) sum += c[j] * 0.5 * (cosIntegral(std::abs(j - n)) + cosIntegral(j + n));
  return sum;
}

// Glauert's coefficient A_n (n >= 1) of the line with k1 = 1:
// A_n = 2/pi times the integral over 0..pi of dyc/dx cos(n theta), x = (1 - cos theta) / 2.
double glauert(double r, double k, int n) {
  const double thetaR = std::acos(1 - 2 * r);
  return 2 / kPi * (slopeMoment(forwardSlope(r, k), 0, thetaR, n) + slopeMoment(aftSlope(r, k), thetaR, kPi, n));
}

// k = k2/k1 that puts the maximum camber at p.
double reflexRatio(double p, double r) { return (3 * (r - p) * (r - p) - r * r * r) / std::pow(1 - r, 3); }

}  // namespace

std::optional<Naca5MeanLine> naca5StandardMeanLine(double p, double cl) {
  if (!(p > 0) || !std::isfinite(cl)) return std::nullopt;
  double r = p;
  bool met = false;
  for (int pass = 0; pass < kNaca5PassLimit; ++pass) {
    const double next = p / (1 - std::sqrt(r / 3));
    if (!(next > 0 && next < 1)) return std::nullopt;  // also a square root of a negative number
    const bool last = std::fabs(next - r) <= 1e-6;
    r = next;
    if (last) {
      met = true;
      break;
    }
  }
  if (!met) return std::nullopt;
  const double q5 = (3 * r - 7 * r * r + 8 * r * r * r - 4 * r * r * r * r) / std::sqrt(r * (1 - r)) -
                    1.5 * (1 - 2 * r) * (kPi / 2 - std::atan((1 - 2 * r) / std::sqrt(1 - (1 - 2 * r) * (1 - 2 * r))));
  const double k1 = 6 * cl / q5;
  if (!std::isfinite(k1)) return std::nullopt;
  return Naca5MeanLine{p, r, k1, 0.0, false};
}

std::optional<Naca5MeanLine> naca5ReflexedMeanLine(double p, double cl) {
  if (!(p > 0) || !std::isfinite(cl)) return std::nullopt;
  constexpr double kHighest = 0.99;
  // The standard line's r, where k = 0: the one root of 3 (r - p)^2 = r^3 between p and 1.
  double lo = p, hi = 1;
  if (!(3 * (1 - p) * (1 - p) > 1)) return std::nullopt;  // no such root below r = 1
  for (int pass = 0; pass < 200 && hi - lo > 1e-15; ++pass) {
    const double mid = 0.5 * (lo + hi);
    (3 * (mid - p) * (mid - p) - mid * mid * mid < 0 ? lo : hi) = mid;
  }
  // A1 - A2 falls from positive (the standard line pitches nose down) through zero as the
  // tail is reflexed further.
  auto moment = [p](double r) {
    const double k = reflexRatio(p, r);
    return glauert(r, k, 1) - glauert(r, k, 2);
  };
  lo = hi;
  hi = kHighest;
  if (!(lo < hi) || !(moment(lo) > 0) || !(moment(hi) < 0)) return std::nullopt;
  for (int pass = 0; pass < 200 && hi - lo > 1e-15; ++pass) {
    const double mid = 0.5 * (lo + hi);
    (moment(mid) > 0 ? lo : hi) = mid;
  }
  const double r = 0.5 * (lo + hi);
  const double k = reflexRatio(p, r);
  const double a1 = glauert(r, k, 1);
  if (!(a1 > 0)) return std::nullopt;
  const double k1 = cl / (kPi * a1);
  if (!std::isfinite(k1)) return std::nullopt;
  return Naca5MeanLine{p, r, k1, k, true};
}

std::optional<Naca5MeanLine> naca5MeanLineOfDigits(int L, int P, int Q) {
  if (L < 0 || L > 9 || P < 1 || P > 8 || Q < 0 || Q > 9) return std::nullopt;
  const double cl = 0.15 * L, p = P / 20.0;
  return Q == 0 ? naca5StandardMeanLine(p, cl) : naca5ReflexedMeanLine(p, cl);
}

MeanLinePoint naca5MeanLine(const Naca5MeanLine& line, double x) {
  const double r = line.r, k = line.k2OverK1, r3 = r * r * r, tail = k * std::pow(1 - r, 3);
  const double d = x - r;
  if (x < r) return {line.k1 / 6 * (d * d * d - tail * x - r3 * x + r3), line.k1 / 6 * (3 * d * d - tail - r3)};
  return {line.k1 / 6 * (k * d * d * d - tail * x - r3 * x + r3), line.k1 / 6 * (3 * k * d * d - tail - r3)};
}

}  // namespace sections
