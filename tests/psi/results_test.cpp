// The closed-form results as the result windows show them, against potential-flow theory.
#include "psi/results.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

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
  // No strength: the oval shrinks to the points +-1 and no thickness.
  t = psi::demo2Texts(100, 0, 0);
  EXPECT_EQ(t.xcoord1, "-1.0");
  EXPECT_EQ(t.xcoord2, "1.0");
  EXPECT_EQ(t.thk, "0.0");
}

TEST(OvalResult, TheThicknessSolvesItsEquationForAnyStrength) {
  // h = (m / U) (1/2 - atan(h) / pi), solved within 1e-5 in a bounded number of steps, also
  // where the fixed-point rounds would number in the thousands or never end.
  const auto start = std::chrono::steady_clock::now();
  for (double c : {0.01, 2.0, 100.0, 1000.0, 1e6, 1e12, -1.0, -3.0, -50.0}) {
    const auto h = psi::ovalHalfThickness(1, c);
    ASSERT_TRUE(h) << c;
    EXPECT_NEAR(*h, c * (0.5 - std::atan(*h) / kPi), 1e-5 * std::fmax(1.0, std::fabs(c) * 1e-6)) << c;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_FALSE(psi::ovalHalfThickness(0, 200));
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
      {200, "-23.51 deg", "203.51 deg", "", ""},        // sin(theta) = -200 / 501.33
      {0, ". deg", "180. deg", "", ""},                 // the mask shows no zero before the point
      {-200, "23.51 deg", "156.49 deg", "", ""},        // mirrored above the axis
      {600, "", "", "0.215", "0.74"},                   // rm = 1.5 / pi, rm -+ sqrt(rm^2 - R^2)
      {501.32565492621, "270. deg", "", "", ""},        // critical within 1e-10: one point at the bottom
      {501.3257, "", "", "0.399", "0.399"},             // just past it: two points, still at R
      {501.3256549262, "-90. deg", "270. deg", "", ""}, // just short of it
      {-600, "", "", "0.215", "0.74"},                  // mirrored: above the cylinder
      {-501.3257, "", "", "0.399", "0.399"},            // past it, mirrored
      {-501.3256549262, "90. deg", "90. deg", "", ""},  // just short of it: both near the top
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
