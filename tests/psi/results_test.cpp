// The closed-form results as the result windows show them, against potential-flow theory.
#include "psi/results.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <vector>

namespace {
constexpr double kPi = 3.14159265358979323846;
}

TEST(HalfBodyResult, TheStagnationPointLiesUpstreamOfTheSource) {
  struct Case {
    double U, m;
    const char* text;
  } cases[] = {
      {100, 100, "-0.1592"},   // -m / (2 pi U) = -1 / (2 pi)
      {100, -100, "0.1592"},   // a sink: downstream
      {50, 0, "0.0"},          // no source: the point is the origin
      {0, 100, ""},            // no stream: no stagnation point
  };
  for (const Case& c : cases) EXPECT_EQ(psi::demo1Texts(c.U, c.m).xcoord, c.text) << c.U << " " << c.m;
  EXPECT_NEAR(*psi::halfBodyStagnationX(100, 100), -1 / (2 * kPi), 1e-15);
}

TEST(OvalResult, StagnationPointsOnBothSidesAndTheThickness) {
  // The tabulated case m / U = 2 pi: x = -+sqrt(3), thickness 2 x 1.3065.
  psi::Demo2Texts t = psi::demo2Texts(100, 628.3185, -628.3185);
  EXPECT_EQ(t.xcoord1, "-1.7321");
  EXPECT_EQ(t.xcoord2, "1.7321");
  EXPECT_TRUE(t.thicknessShown);
  EXPECT_EQ(t.thk, "2.613");
  EXPECT_NEAR(*psi::ovalHalfThickness(100, 200 * kPi), 1.3065, 5e-5);
  // The defaults: sqrt(1 + 2 / pi); 2h = 1.27664.
  t = psi::demo2Texts(100, 200, -200);
  EXPECT_EQ(t.xcoord1, "-1.2793");
  EXPECT_EQ(t.xcoord2, "1.2793");
  EXPECT_EQ(t.thk, "1.277");
  // No strength: the stagnation points are the elements' places, and there is no body.
  t = psi::demo2Texts(100, 0, 0);
  EXPECT_EQ(t.xcoord1, "-1.0");
  EXPECT_EQ(t.xcoord2, "1.0");
  EXPECT_FALSE(t.thicknessShown);
  EXPECT_EQ(t.thk, "");
}

namespace {

// The flow of m1 at (-1, 0) and m2 at (1, 0) in the stream U, written out here: the velocity
// along the axis and the stream function, zero on the axis outside the pair.
double axisVelocity(double U, double m1, double m2, double x) {
  return U + m1 / (2 * kPi * (x + 1)) + m2 / (2 * kPi * (x - 1));
}
double pairStreamFunction(double U, double m1, double m2, double x, double y) {
  return U * y + m1 / (2 * kPi) * std::atan2(y, x + 1) + m2 / (2 * kPi) * std::atan2(y, x - 1);
}

// |pi eta - k atan(1 / eta)| / (pi eta), evaluated in long double: the thickness equation
// h = k (1/2 - atan(h) / pi) for h > 0, written without the cancellation of 1/2 - atan / pi.
long double relativeResidual(long double k, long double eta) {
  const long double pi = 3.141592653589793238462643383279502884L;
  return fabsl(pi * eta - k * atanl(1 / eta)) / (pi * eta);
}

}  // namespace

TEST(OvalResult, TheThicknessSolvesItsEquationForAnyStrength) {
  // Ratios m / U from tiny to huge, and pairs whose ratio lies beyond the range of doubles:
  // the half-thickness satisfies its equation to the last digits of a double.
  const auto start = std::chrono::steady_clock::now();
  struct Case {
    double U, m;
  } cases[] = {{1, 1e-300}, {1, 1e-20}, {1, 1e-5}, {1, 0.01}, {1, 2}, {1, kPi}, {1, 100}, {1, 1e4},
               {1, 1e6}, {1, 1e12}, {1, 1e55}, {1, 1e100}, {100, 1e300}, {1, 1.7e308}, {1e-300, 1e300},
               {-1e-300, -1e300}, {1e-300, 1.7e308}, {-3, -7}, {4.9e-324, 1}, {1e300, 1e-300 * 1e-8}};
  for (const Case& c : cases) {
    const auto h = psi::ovalHalfThickness(c.U, c.m);
    ASSERT_TRUE(h) << c.U << " " << c.m;
    const long double k = static_cast<long double>(c.m) / c.U;
    if (*h == 0) {
      // Only where the root itself is below the smallest double.
      EXPECT_LT(k, 1e-300L) << c.U << " " << c.m;
      continue;
    }
    EXPECT_LT(relativeResidual(k, *h), 1e-15L) << c.U << " " << c.m << " " << *h;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  // The two ends: h -> k / 2 for a weak pair, h -> sqrt(k / pi - 1/3) for a strong one.
  EXPECT_NEAR(*psi::ovalHalfThickness(1, 1e-12), 0.5e-12, 1e-24);
  EXPECT_NEAR(*psi::ovalHalfThickness(1, 1e6), std::sqrt(1e6 / kPi - 1.0 / 3), 1e-9);
  EXPECT_NEAR(*psi::ovalHalfThickness(100, 1e300) / std::sqrt(1e298 / kPi), 1, 1e-15);
  // No stream or a ratio below zero: no positive root.
  EXPECT_FALSE(psi::ovalHalfThickness(0, 200));
  EXPECT_FALSE(psi::ovalHalfThickness(1, -3));
  EXPECT_FALSE(psi::ovalHalfThickness(-1, 3));
}

TEST(OvalResult, TheBoxShowsTheRootOfVeryStrongPairs) {
  // U 100 with 1e300 and -1e300: 2 sqrt(m / (pi U)) = 1.128e149, shown in full digits that
  // satisfy the equation; likewise a pair whose ratio overflows.
  for (auto [U, m] : {std::pair{100.0, 1e300}, {1e-300, 1e300}, {-1e-300, -1e300}}) {
    const psi::Demo2Texts t = psi::demo2Texts(U, m, -m);
    ASSERT_TRUE(t.thicknessShown);
    // The box holds 15 significant digits (a rounding of up to 5e-15, doubled in the residual).
    const long double thk = std::strtold(t.thk.c_str(), nullptr);
    EXPECT_LT(relativeResidual(static_cast<long double>(m) / U, thk / 2), 1e-14L) << t.thk;
    EXPECT_EQ(t.thk.substr(t.thk.size() - 2), ".0") << t.thk;
  }
  const psi::Demo2Texts t = psi::demo2Texts(100, 1e300, -1e300);
  EXPECT_EQ(t.thk.size(), 150 + 2);                  // 150 digits, a point and one decimal
  EXPECT_EQ(t.thk.substr(0, 5), "11283");            // 2 sqrt(1e298 / pi) = 1.12838e149
  EXPECT_EQ(t.xcoord2.substr(0, 5), "56418");        // sqrt(1 + 1e298 / pi) = 5.6419e148
  // A pair too weak for the box's digits.
  EXPECT_EQ(psi::demo2Texts(1e300, 1e-300, -1e-300).thk, "0.0");
}

TEST(OvalResult, OnlyASourceUpstreamAndAnEqualSinkDownstreamMakeAnOval) {
  // xs as returned, the velocity of the flow there, and the thickness where there is a body.
  struct Case {
    double U, m1, m2;
    const char* xcoord2;  // "" where 1 + m1 / (pi U) < 0
    bool closed;
    const char* thk;
  } cases[] = {
      {100, 200, -200, "1.2793", true, "1.277"},     // the defaults
      {-100, -200, 200, "1.2793", true, "1.277"},    // the same oval, the stream reversed
      {100, -200, 200, "0.6028", false, ""},         // sink upstream: sqrt(1 - 2 / pi), between the two
      {-100, 200, -200, "0.6028", false, ""},        // the same, reversed
      {100, -500, 500, "", false, ""},               // no stagnation point on the axis
      {-100, 500, -500, "", false, ""},
      {100, 200, 200, "1.2793", false, ""},          // two sources: a half-body, not closed
      {-100, -200, -200, "1.2793", false, ""},       // two sinks
      {-100, 200, 200, "0.6028", false, ""},
  };
  for (const Case& c : cases) {
    const psi::Demo2Texts t = psi::demo2Texts(c.U, c.m1, c.m2);
    EXPECT_EQ(t.xcoord2, c.xcoord2) << c.U << " " << c.m1 << " " << c.m2;
    EXPECT_EQ(t.xcoord1, *c.xcoord2 ? std::string("-") + c.xcoord2 : "") << c.U << " " << c.m1;
    EXPECT_EQ(t.thicknessShown, c.closed) << c.U << " " << c.m1 << " " << c.m2;
    EXPECT_EQ(t.thk, c.thk) << c.U << " " << c.m1 << " " << c.m2;
    // Where the pair is equal and opposite, its two stagnation points have no velocity.
    const auto xs = psi::ovalStagnationX(c.U, c.m1);
    if (xs && c.m1 == -c.m2)
      for (double x : {-*xs, *xs}) EXPECT_NEAR(axisVelocity(c.U, c.m1, c.m2, x), 0, 1e-12 * std::fabs(c.U)) << x;
    // The body passes through (0, +-h): the dividing streamline psi = 0.
    if (c.closed) {
      const double h = *psi::ovalHalfThickness(c.U, c.m1);
      for (double y : {-h, h}) EXPECT_NEAR(pairStreamFunction(c.U, c.m1, c.m2, 0, y), 0, 1e-12 * std::fabs(c.U));
      EXPECT_NEAR(pairStreamFunction(c.U, c.m1, c.m2, 3, 0), 0, 1e-12 * std::fabs(c.U));
    }
  }
  EXPECT_NEAR(*psi::ovalStagnationX(100, -200), std::sqrt(1 - 2 / kPi), 1e-15);
  EXPECT_NEAR(*psi::ovalStagnationX(-100, 200), 0.6028, 5e-5);
}

TEST(OvalResult, ValuesThatDoNotExistLeaveTheBoxesEmpty) {
  // No stream: every box empty.
  psi::Demo2Texts t = psi::demo2Texts(0, 200, -200);
  EXPECT_EQ(t.xcoord1, "");
  EXPECT_EQ(t.xcoord2, "");
  EXPECT_EQ(t.thk, "");
  // 1 + m / (pi U) < 0: no stagnation points on the axis.
  t = psi::demo2Texts(100, -400, 400);
  EXPECT_EQ(t.xcoord1, "");
  EXPECT_EQ(t.xcoord2, "");
  // Unequal strengths: no closed oval, no thickness (either one stronger).
  for (auto [m1, m2] : {std::pair{100.0, -200.0}, {200.0, -100.0}, {200.0, -199.99}}) {
    t = psi::demo2Texts(100, m1, m2);
    EXPECT_FALSE(t.thicknessShown) << m1 << " " << m2;
    EXPECT_EQ(t.xcoord2, psi::demo2Texts(100, m1, -m1).xcoord2);
  }
  EXPECT_TRUE(psi::demo2Texts(100, 200, -200.0005).thicknessShown);
}

TEST(CylinderResult, RadiusFromTheDoubletStrength) {
  EXPECT_EQ(psi::demo3Texts(100, 100).radius, "0.399");  // sqrt(1 / (2 pi))
  EXPECT_EQ(psi::demo3Texts(-100, -100).radius, "0.399");
  EXPECT_EQ(psi::demo3Texts(100, 0).radius, "0.0");
  EXPECT_EQ(psi::demo3Texts(0, 100).radius, "");
  EXPECT_EQ(psi::demo3Texts(100, -100).radius, "");
  EXPECT_NEAR(*psi::cylinderRadiusExact(1, 2 * kPi), 1, 1e-15);
}

TEST(SpinningCylinderResult, StagnationPointsOnAndOffTheCylinder) {
  // R = sqrt(1 / (2 pi)) = 0.39894; Gcrit = 4 pi U R = 501.3256549262.
  struct Case {
    double gamma;
    const char *theta1, *theta2, *rr1, *rr2;
  } cases[] = {
      {200, "-23.51 deg", "203.51 deg", "", ""},                // sin(theta) = -200 / 501.33
      {0, ". deg", "180. deg", "", ""},                         // the mask shows no zero before the point
      {-200, "23.51 deg", "156.49 deg", "", ""},                // mirrored above the axis
      {600, "270. deg", "", "0.215", "0.74"},                   // rm = 1.5 / pi, rm -+ sqrt(rm^2 - R^2), below
      {501.32565492621, "270. deg", "", "", ""},                // critical within 1e-10: one point at the bottom
      {501.3257, "270. deg", "", "0.399", "0.399"},             // just past it: two points, still at R
      {501.3256549262, "-90. deg", "270. deg", "", ""},         // just short of it
      {-600, "90. deg", "", "0.215", "0.74"},                   // mirrored: above the cylinder
      {-501.3257, "90. deg", "", "0.399", "0.399"},             // past it, mirrored
      {-501.3256549262, "90. deg", "90. deg", "", ""},          // just short of it: both near the top
  };
  for (const Case& c : cases) {
    const psi::Demo4Texts t = psi::demo4Texts(100, 100, c.gamma);
    EXPECT_EQ(t.radius, "0.399") << c.gamma;
    EXPECT_EQ(t.theta1, c.theta1) << c.gamma;
    EXPECT_EQ(t.theta2, c.theta2) << c.gamma;
    EXPECT_EQ(t.rr1, c.rr1) << c.gamma;
    EXPECT_EQ(t.rr2, c.rr2) << c.gamma;
  }
  // Exactly critical: one point, at the bottom, or at the top when mirrored.
  const double gcrit = std::sqrt(100 / (100 * (kPi * 2))) * (100 * (kPi * 4));
  EXPECT_EQ(psi::demo4Texts(100, 100, gcrit).theta1, "270. deg");
  EXPECT_EQ(psi::demo4Texts(100, 100, -gcrit).theta1, "90. deg");
  EXPECT_EQ(psi::demo4Texts(100, 100, -gcrit).theta2 + psi::demo4Texts(100, 100, -gcrit).rr1, "");
  // The angles from theory: sin(theta1) = -Gamma / (4 pi U R).
  const double R = std::sqrt(100 / (2 * kPi * 100));
  EXPECT_NEAR(-std::asin(200 / (4 * kPi * 100 * R)) * 180 / kPi, -23.51, 0.005);
  // No stream or no real radius: nothing to show.
  for (auto [U, kappa] : {std::pair{0.0, 100.0}, {100.0, -100.0}}) {
    const psi::Demo4Texts t = psi::demo4Texts(U, kappa, 200);
    EXPECT_EQ(t.radius + t.theta1 + t.theta2 + t.rr1 + t.rr2, "") << U << " " << kappa;
  }
}

TEST(SpinningCylinderResult, ANegativeStreamAndDoublet) {
  // U -100, kappa -100: the same radius, and the critical circulation 4 pi U R negative.
  struct Case {
    double U, kappa, gamma;
    const char *theta1, *theta2, *rr1, *rr2;
  } cases[] = {
      {-100, -100, 200, "23.51 deg", "156.49 deg", "", ""},   // sin(theta) = -200 / (4 pi (-100) R), above
      {-100, -100, -200, "-23.51 deg", "203.51 deg", "", ""},
      {-100, -100, 600, "90. deg", "", "0.215", "0.74"},     // Gamma U < 0: above the cylinder
      {-100, -100, -600, "270. deg", "", "0.215", "0.74"},   // Gamma U > 0: below
      {100, 100, -600, "90. deg", "", "0.215", "0.74"},
  };
  for (const Case& c : cases) {
    const psi::Demo4Texts t = psi::demo4Texts(c.U, c.kappa, c.gamma);
    EXPECT_EQ(t.radius, "0.399") << c.U << " " << c.gamma;
    EXPECT_EQ(t.theta1, c.theta1) << c.U << " " << c.gamma;
    EXPECT_EQ(t.theta2, c.theta2) << c.U << " " << c.gamma;
    EXPECT_EQ(t.rr1, c.rr1) << c.U << " " << c.gamma;
    EXPECT_EQ(t.rr2, c.rr2) << c.U << " " << c.gamma;
  }
}

TEST(SpinningCylinderResult, TheReportedPointsHaveNoVelocityForEverySign) {
  // The exact flow, written out here: dF/dz = U - kappa / (2 pi z^2) + i Gamma / (2 pi z)
  // (psi = U y - kappa y / (2 pi r^2) + Gamma ln r / (2 pi)); every point the results name
  // must be a zero of it, on the side of the cylinder they name.
  using Where = psi::SpinningCylinderPoints::Where;
  for (auto [U, kappa] : {std::pair{100.0, 100.0}, {-100.0, -100.0}, {40.0, 250.0}, {-40.0, -250.0}, {3.0, 0.02}}) {
    const double R = std::sqrt(kappa / (2 * kPi * U));
    const double G = 4 * kPi * std::fabs(U) * R;
    for (double f : {0.0, 0.3, -0.3, 0.999, -0.999, 1.0, -1.0, 1.2, -1.2, 20.0, -20.0, 1e6, -1e6}) {
      const double gamma = f * G;
      const auto p = psi::spinningCylinderPoints(U, kappa, gamma);
      ASSERT_TRUE(p);
      EXPECT_NEAR(p->radius, R, 1e-15 * R);
      // The velocity at a point against the size of its three terms (a zero to rounding).
      auto velocity = [&](double r, double theta) {
        const std::complex<double> z = std::polar(r, theta);
        const std::complex<double> doublet = kappa / (2 * kPi * z * z);
        const std::complex<double> vortex = std::complex<double>(0, gamma) / (2 * kPi * z);
        return std::abs(U - doublet + vortex) / (std::fabs(U) + std::abs(doublet) + std::abs(vortex));
      };
      std::vector<std::pair<double, double>> points;
      const Where expected = std::fabs(f) < 1 ? Where::OnCylinder : std::fabs(f) == 1 ? Where::Touching : Where::OffCylinder;
      EXPECT_EQ(p->where, expected) << U << " " << f;
      if (p->where == Where::OnCylinder) {
        points = {{R, p->theta1}, {R, p->theta2}};
      } else {
        // Below the cylinder when Gamma U > 0, above when Gamma U < 0.
        EXPECT_EQ(p->side, gamma * U > 0 ? 1.5 * kPi : 0.5 * kPi) << U << " " << f;
        if (p->where == Where::Touching) {
          points = {{R, p->side}};
        } else {
          EXPECT_GT(p->r1, 0);
          EXPECT_LT(p->r1, R);
          EXPECT_GT(p->r2, R);
          points = {{p->r1, p->side}, {p->r2, p->side}};
        }
      }
      for (auto [r, theta] : points)
        EXPECT_LT(velocity(r, theta), 1e-13) << U << " " << kappa << " " << f << " " << r << " " << theta;
    }
  }
}
