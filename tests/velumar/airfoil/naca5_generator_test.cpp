// The closed-form NACA 5-digit generator against the published NACA 23012 section and the
// mean-line constants tabulated by Abbott and von Doenhoff.
#include "published_sections.h"
#include "sections/naca4.h"
#include "velumar/airfoil/Naca5Generator.h"
#include "velumar/shell/PublicStuff.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velumar;
using namespace testdata;

namespace {

class Naca5Generator : public ::testing::Test {
 protected:
  void SetUp() override { resetToProcessStart(); }
};

// The published 5-digit mean line (Abbott and von Doenhoff, section 6.5) with tabulated
// constants r, k1 and k2/k1 (0 for a standard line).
double publishedMeanLine(double x, double r, double k1, double k) {
  const double d = x - r;
  return k1 / 6 * ((x < r ? d * d * d : k * d * d * d) - k * std::pow(1 - r, 3) * x - r * r * r * x + r * r * r);
}

// The largest difference between the means of the generated pairs and a published mean line,
// at the unstretched stations.
double camberDeparture(int n, double r, double k1, double k) {
  double worst = 0;
  for (int i = 1; i <= n / 2; ++i) {
    const double x = PublicStuff.AirfoilX[i] * sections::naca4ClosingStation;
    const double mean = 0.5 * (PublicStuff.AirfoilY[i] + PublicStuff.AirfoilY[n + 1 - i]);
    worst = std::max(worst, std::fabs(mean - publishedMeanLine(x, r, k1, k)));
  }
  return worst;
}

}  // namespace

// The generator lays the section over the stations 0..1.00893 and divides them by 1.00893, so
// that the trailing edge closes; stretched back, its surfaces are the published ones. The
// thickness is added vertically where the published section lays it normal to the mean line,
// which moves the surfaces by up to 7e-3 of chord ahead of the maximum camber at 0.15, where
// the mean line is steep; aft of it, the two constructions differ by less than 1e-4.
TEST_F(Naca5Generator, MatchesThePublishedSectionAftOfTheMaximumCamber) {
  const PublishedSection pub = readPublished("naca23012.dat");
  ASSERT_GT(pub.upper.size(), 25u);
  ASSERT_TRUE(ComputeNaca5Coordinates("23012", 401));
  const Agreement a = compareWithPublished(pub, 401, sections::naca4ClosingStation, 0.15);
  EXPECT_GT(a.compared, 40);
  EXPECT_LT(a.worst, 2e-4);
  // The mean of each pair is the tabulated 230 line.
  EXPECT_LT(camberDeparture(401, 0.2025, 15.957, 0), 2e-5);
}

TEST_F(Naca5Generator, StationsNameChordAndExtrasOfTheStandardSection) {
  const auto g = ComputeNaca5Coordinates("23012", 121);
  ASSERT_TRUE(g);
  const auto& x = PublicStuff.AirfoilX;
  const auto& y = PublicStuff.AirfoilY;
  EXPECT_NEAR(x[61], 0.0, 1e-15);
  EXPECT_NEAR(y[61], 0.0, 1e-15);
  // Both trailing-edge points on the straight aft part of the mean line continued to the
  // stretched station: (k1/6) r^3 (1 - 1.00893), with the tabulated constants -1.97e-4.
  const double te = 15.957 / 6 * std::pow(0.2025, 3) * (1 - sections::naca4ClosingStation);
  EXPECT_NEAR(y[1], te, 1e-6);
  EXPECT_NEAR(y[121], te, 1e-6);
  EXPECT_NEAR(y[121] - y[1], 0.0, 2e-7);
  EXPECT_NEAR(x[1], 1.0, 1e-12);
  EXPECT_NEAR(x[121], 1.0, 1e-12);
  // Pairs at the same station, lower below upper, the lower surface first.
  for (int i = 1; i <= 60; ++i) {
    EXPECT_NEAR(x[i], x[122 - i], 1e-15) << i;
    EXPECT_LE(y[i], y[122 - i]) << i;
  }
  for (int i = 2; i <= 61; ++i) EXPECT_LT(x[i], x[i - 1]) << i;
  EXPECT_EQ(PublicStuff.Chord, 1.0);
  EXPECT_EQ(PublicStuff.AirfoilName, "NACA  23012");
  EXPECT_EQ(PublicStuff.Pi, 4 * std::atan(1.0));
  EXPECT_EQ(PublicStuff.AirfoilPointCount, 0);  // the caller's
  EXPECT_FALSE(g->thicknessSeemsZero);
  EXPECT_EQ(g->extras.maxThicknessLocation, "29.7");
  EXPECT_EQ(g->extras.leRadiusText, "1.59");
  EXPECT_EQ(g->extras.teAngleText, "16.0");
  EXPECT_EQ(g->extras.teThicknessText, "0.000");
  EXPECT_NEAR(g->extras.thickness, 0.12, 2e-4);
}

// A third digit of 1 gives the reflexed line, not the standard one again: the camber of
// 23112 follows the tabulated 231 line (whose rounded constants leave a small moment about
// the quarter chord; the line built without one departs from it by up to 3e-4 of chord).
TEST_F(Naca5Generator, ReflexedSectionFollowsTheReflexedMeanLine) {
  ASSERT_TRUE(ComputeNaca5Coordinates("23112", 401));
  EXPECT_EQ(PublicStuff.AirfoilName, "NACA  23112");
  EXPECT_LT(camberDeparture(401, 0.2170, 15.793, 0.00677), 4e-4);
  EXPECT_GT(camberDeparture(401, 0.2025, 15.957, 0), 1e-3);  // not the 230 line
  // The same thickness about its mean line.
  const PointArray y1 = PublicStuff.AirfoilY;
  ASSERT_TRUE(ComputeNaca5Coordinates("23012", 401));
  for (int i = 1; i <= 200; ++i)
    EXPECT_NEAR(y1[402 - i] - y1[i], PublicStuff.AirfoilY[402 - i] - PublicStuff.AirfoilY[i], 1e-15) << i;
}

TEST_F(Naca5Generator, EvenCountHasAShorterChord) {
  ASSERT_TRUE(ComputeNaca5Coordinates("23012", 120));
  const auto& x = PublicStuff.AirfoilX;
  for (int i = 1; i <= 120; ++i) EXPECT_GT(x[i], 0.0) << i;
  // The pair nearest the leading edge lies at theta = pi -+ pi/119: X = sin^2(pi/238).
  EXPECT_NEAR(x[60], std::pow(std::sin(M_PI / 238), 2), 1e-12);
  EXPECT_NEAR(PublicStuff.Chord, std::pow(std::cos(M_PI / 238), 2), 1e-12);
  EXPECT_LT(PublicStuff.Chord, 1.0);
}

TEST_F(Naca5Generator, ZeroThicknessGivesTheMeanLineAlone) {
  const auto g = ComputeNaca5Coordinates("23000", 41);
  ASSERT_TRUE(g);
  EXPECT_TRUE(g->thicknessSeemsZero);
  for (int i = 1; i <= 20; ++i) {
    EXPECT_NEAR(PublicStuff.AirfoilY[i], PublicStuff.AirfoilY[42 - i], 1e-15) << i;
    EXPECT_NEAR(PublicStuff.AirfoilX[i], PublicStuff.AirfoilX[42 - i], 1e-15) << i;
  }
  EXPECT_GT(PublicStuff.AirfoilY[15], 0.01);
  EXPECT_EQ(g->extras.maxThicknessLocation, "");
  EXPECT_EQ(g->extras.leRadiusText, "0.0");
  EXPECT_EQ(g->extras.teAngleText, "0.0");
  EXPECT_EQ(g->extras.teThicknessText, "0.000");
}

TEST_F(Naca5Generator, DesignationsAndNames) {
  const struct {
    const char* designation;
    const char* name;
    int L, P, Q;
    double t;
  } cases[] = {
      {"23012", "NACA  23012", 2, 3, 0, 0.12}, {"01012", "NACA  1012", 0, 1, 0, 0.12},
      {"3012", "NACA  3012", 0, 3, 0, 0.12},   {" 23112 ", "NACA  23112", 2, 3, 1, 0.12},
      {"98951", "NACA  98951", 9, 8, 9, 0.51}, {"2.5021e4", "NACA  25021", 2, 5, 0, 0.21},
      {"1000", "NACA  1000", 0, 1, 0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.designation);
    const auto d = naca5Designation(c.designation);
    ASSERT_TRUE(d);
    EXPECT_EQ(naca5Name(d->value), c.name);
    EXPECT_EQ(d->L, c.L);
    EXPECT_EQ(d->P, c.P);
    EXPECT_EQ(d->Q, c.Q);
    EXPECT_DOUBLE_EQ(d->t, c.t);
    EXPECT_EQ(d->meanLine.reflexed, c.Q != 0);
    EXPECT_DOUBLE_EQ(d->meanLine.p, c.P / 20.0);
  }
  // A first digit of 0: no lift, no camber; the symmetric section of 12 per cent.
  ASSERT_TRUE(ComputeNaca5Coordinates("01012", 121));
  EXPECT_EQ(PublicStuff.AirfoilName, "NACA  1012");
  for (int i = 1; i <= 60; ++i) EXPECT_NEAR(PublicStuff.AirfoilY[i], -PublicStuff.AirfoilY[122 - i], 1e-15) << i;
}

// No mean line has its camber at a second digit of 0 or 9, and a designation must be a whole
// number of at most five digits: nothing is written for those, nor for a count beyond the
// arrays.
TEST_F(Naca5Generator, RefusalsWriteNothing) {
  for (const char* designation : {"20012", "29012", "12", "0", "29112", "abc", "", "123456", "-23012", "23012.5",
                                  "23012x", "2 3012", "1e300", "nan"}) {
    SCOPED_TRACE(designation);
    resetToProcessStart();
    EXPECT_FALSE(ComputeNaca5Coordinates(designation, 121));
    EXPECT_EQ(PublicStuff.AirfoilName, "");
    EXPECT_EQ(PublicStuff.Chord, 0.0);
    EXPECT_EQ(PublicStuff.Pi, 0.0);
    EXPECT_EQ(PublicStuff.AirfoilY[2], 0.0);
  }
  for (std::int16_t n : {std::int16_t(-1), std::int16_t(0), std::int16_t(1), std::int16_t(402), std::int16_t(32767)}) {
    SCOPED_TRACE(n);
    resetToProcessStart();
    EXPECT_FALSE(ComputeNaca5Coordinates("23012", n));
    EXPECT_EQ(PublicStuff.AirfoilName, "");
    EXPECT_EQ(PublicStuff.AirfoilX[1], 0.0);
  }
  // The ends of the arrays and of the designations.
  ASSERT_TRUE(ComputeNaca5Coordinates("23012", 401));
  EXPECT_NEAR(PublicStuff.AirfoilX[401], 1.0, 1e-12);
  ASSERT_TRUE(ComputeNaca5Coordinates("23012", 2));
  EXPECT_EQ(PublicStuff.Chord, 0.0);
  for (const char* designation : {"01000", "98999", "18099"}) {
    ASSERT_TRUE(ComputeNaca5Coordinates(designation, 401)) << designation;
    for (int i = 1; i <= 401; ++i) ASSERT_TRUE(std::isfinite(PublicStuff.AirfoilY[i])) << designation << i;
  }
}
