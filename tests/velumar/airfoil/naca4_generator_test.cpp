// The closed-form NACA 4-digit generator against the published sections and the closed-form
// properties of the NACA 4-digit equations (Abbott and von Doenhoff).
#include "sections/naca4.h"
#include "velumar/airfoil/Naca4Generator.h"
#include "velumar/shell/PublicStuff.h"
#include "published_sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace velumar;

namespace {

using namespace testdata;

class Naca4Generator : public ::testing::Test {
 protected:
  void SetUp() override { resetToProcessStart(); }
};

}  // namespace

// The generator lays the published section over stations 0..1.00893 and divides them by
// 1.00893 so that the trailing edge closes. Stretched back by that factor, its surfaces are
// the published ones (which keep a trailing-edge gap of 0.00126 c at x = 1). The 0012 file
// has six decimals; the 2412 and 4412 tables have four and stray from their own equations by
// up to 1.8e-4 c.
TEST_F(Naca4Generator, MatchesThePublishedSectionsAwayFromTheLeadingEdge) {
  const struct {
    const char* designation;
    const char* file;
    double tolerance;
  } cases[] = {{"0012", "n0012.dat", 2e-5}, {"2412", "naca2412.dat", 2e-4}, {"4412", "naca4412.dat", 2e-4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.designation);
    const PublishedSection pub = readPublished(c.file);
    ASSERT_GT(pub.upper.size(), 15u);
    ASSERT_TRUE(ComputeNaca4Coordinates(c.designation, 401));
    const Agreement a = compareWithPublished(pub, 401, sections::naca4ClosingStation, 0.02);
    EXPECT_GT(a.compared, 25);
    EXPECT_LT(a.worst, c.tolerance);
  }
}

TEST_F(Naca4Generator, StationsAndTrailingEdgeOfTheSymmetricSection) {
  ASSERT_TRUE(ComputeNaca4Coordinates("0012", 181));
  const auto& x = PublicStuff.AirfoilX;
  const auto& y = PublicStuff.AirfoilY;
  EXPECT_NEAR(x[91], 0.0, 1e-15);
  EXPECT_NEAR(y[91], 0.0, 1e-15);
  EXPECT_NEAR(x[1], 1.0, 1e-12);
  EXPECT_NEAR(x[181], 1.0, 1e-12);
  // The thickness form is below 1e-7 at the stretched trailing edge.
  EXPECT_LT(y[1], 0.0);
  EXPECT_LT(std::fabs(y[1]), 1e-7);
  EXPECT_NEAR(y[181], -y[1], 1e-15);
  // Symmetric to rounding, pairs at the same station, the lower surface first.
  for (int i = 1; i <= 90; ++i) {
    EXPECT_NEAR(x[i], x[182 - i], 1e-15) << i;
    EXPECT_NEAR(y[i], -y[182 - i], 1e-15) << i;
    EXPECT_LE(y[i], 0.0) << i;
  }
  for (int i = 2; i <= 91; ++i) EXPECT_LT(x[i], x[i - 1]) << i;
  EXPECT_EQ(PublicStuff.AirfoilName, "NACA 0012");
  EXPECT_EQ(PublicStuff.Chord, 1.0);
  EXPECT_EQ(PublicStuff.Pi, 4 * std::atan(1.0));
  EXPECT_EQ(PublicStuff.AirfoilPointCount, 0);  // the caller's
}

TEST_F(Naca4Generator, ExtrasOfTheSymmetricSection) {
  const auto e = ComputeNaca4Coordinates("0012", 181);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->maxThicknessLocation, "29.7");
  EXPECT_EQ(e->leRadiusText, "1.59");
  EXPECT_EQ(e->teAngleText, "16.0");
  EXPECT_EQ(e->teThicknessText, "0.000");
  EXPECT_NEAR(e->thickness, 0.12, 1e-4);
  // Radius 1.1019 t^2 and angle 2 arctan(1.16925 t) of the measured thickness.
  EXPECT_NEAR(e->leRadius, 1.1019 * e->thickness * e->thickness, 1e-15);
  EXPECT_NEAR(e->teAngle, 2 * std::atan(1.16925 * e->thickness) * 180 / M_PI, 1e-12);
}

TEST_F(Naca4Generator, CamberedSectionsFollowTheClosedForm) {
  // NACA 2412: camber 0.02 at x = 0.4 of the unstretched stations. The thickness is laid
  // normal to the mean line, so the mean of a pair is the mean line at its station.
  ASSERT_TRUE(ComputeNaca4Coordinates("2412", 401));
  const auto& x = PublicStuff.AirfoilX;
  const auto& y = PublicStuff.AirfoilY;
  double best = 0, bestX = 0;
  for (int i = 1; i <= 200; ++i) {
    const double mean = 0.5 * (y[i] + y[402 - i]);
    if (mean > best) {
      best = mean;
      bestX = 0.5 * (x[i] + x[402 - i]);
    }
  }
  EXPECT_NEAR(best, 0.02, 2e-6);
  EXPECT_NEAR(bestX * sections::naca4ClosingStation, 0.4, 0.01);
  EXPECT_EQ(PublicStuff.AirfoilName, "NACA 2412");

  // NACA 4412: both trailing-edge points lie on the mean line continued to x = 1.00893,
  // m (1 - 2p + x (2p - x)) / (1 - p)^2 = -0.0011996, at the station 1.
  const auto e = ComputeNaca4Coordinates("4412", 181);
  ASSERT_TRUE(e);
  const double xs = sections::naca4ClosingStation;
  const double yc = 0.04 * (1 - 0.8 + xs * (0.8 - xs)) / 0.36;
  EXPECT_NEAR(yc, -0.0011996, 1e-7);
  EXPECT_NEAR(y[1], yc, 1e-7);
  EXPECT_NEAR(y[181], yc, 1e-7);
  EXPECT_NEAR(x[1], 1.0, 1e-8);
  EXPECT_NEAR(x[181], 1.0, 1e-8);
  EXPECT_EQ(e->thickestPair, 58);
  EXPECT_EQ(e->teThicknessText, "0.000");
}

TEST_F(Naca4Generator, EvenCountHasNoLeadingEdgePoint) {
  ASSERT_TRUE(ComputeNaca4Coordinates("0012", 60));
  const auto& x = PublicStuff.AirfoilX;
  const auto& y = PublicStuff.AirfoilY;
  for (int i = 1; i <= 60; ++i) EXPECT_FALSE(x[i] == 0 && y[i] == 0) << i;
  EXPECT_NEAR(x[30], x[31], 1e-15);
  EXPECT_GT(x[30], 0.0);
  EXPECT_LT(y[30], 0.0);
  EXPECT_NEAR(y[31], -y[30], 1e-15);
  // The pair nearest the leading edge: theta = pi -+ pi/59.
  const double xs = 0.504465 * (1 + std::cos(29 * 2 * M_PI / 59));
  EXPECT_NEAR(x[30], xs / 1.00893, 1e-12);
  EXPECT_NEAR(y[30], -sections::naca4HalfThickness(0.12, xs), 1e-12);
}

TEST_F(Naca4Generator, CamberAtTheLeadingEdge) {
  // 2012: p = 0, the aft parabola everywhere; the leading-edge point is (0, m).
  ASSERT_TRUE(ComputeNaca4Coordinates("2012", 121));
  EXPECT_NEAR(PublicStuff.AirfoilX[61], 0.0, 1e-15);
  EXPECT_NEAR(PublicStuff.AirfoilY[61], 0.02, 1e-15);
  for (int i = 1; i <= 121; ++i) ASSERT_TRUE(std::isfinite(PublicStuff.AirfoilY[i])) << i;
}

TEST_F(Naca4Generator, NamesAndParametersFromTheDesignation) {
  const struct {
    const char* designation;
    const char* name;
    double m, p, t;
  } cases[] = {
      {"0012", "NACA 0012", 0, 0, 0.12},   {"4412", "NACA 4412", 0.04, 0.4, 0.12},
      {"0312", "NACA 312", 0, 0.3, 0.12},  {"0006", "NACA 0006", 0, 0, 0.06},
      {" 2415", "NACA 2415", 0.02, 0.4, 0.15}, {"6", "NACA 0006", 0.06, 0, 0.06},
      {"9951", "NACA 9951", 0.09, 0.9, 0.51},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.designation);
    EXPECT_EQ(naca4Name(c.designation), c.name);
    const Naca4Parameters s = naca4Parameters(c.designation);
    EXPECT_DOUBLE_EQ(s.m, c.m);
    EXPECT_DOUBLE_EQ(s.p, c.p);
    EXPECT_DOUBLE_EQ(s.t, c.t);
  }
}

TEST_F(Naca4Generator, ZeroThicknessGivesTheMeanLineAlone) {
  const auto e = ComputeNaca4Coordinates("2400", 41);
  ASSERT_TRUE(e);
  // Each lower point on its upper partner, up to the rounding of cos(theta) and cos(2 pi - theta).
  for (int i = 1; i <= 20; ++i) {
    EXPECT_NEAR(PublicStuff.AirfoilY[i], PublicStuff.AirfoilY[42 - i], 1e-15) << i;
    EXPECT_NEAR(PublicStuff.AirfoilX[i], PublicStuff.AirfoilX[42 - i], 1e-15) << i;
  }
  EXPECT_EQ(e->maxThicknessLocation, "");
  EXPECT_EQ(e->leRadiusText, "0.0");
  EXPECT_EQ(e->teAngleText, "0.0");
  EXPECT_EQ(e->teThicknessText, "0.000");
}

TEST_F(Naca4Generator, RepeatedCallsAndFewerPoints) {
  ASSERT_TRUE(ComputeNaca4Coordinates("4412", 181));
  const PointArray x1 = PublicStuff.AirfoilX, y1 = PublicStuff.AirfoilY;
  ASSERT_TRUE(ComputeNaca4Coordinates("4412", 181));
  EXPECT_EQ(PublicStuff.AirfoilX, x1);
  EXPECT_EQ(PublicStuff.AirfoilY, y1);
  ASSERT_TRUE(ComputeNaca4Coordinates("0012", 21));
  for (int i = 22; i <= 181; ++i) {
    EXPECT_EQ(PublicStuff.AirfoilX[i], x1[i]) << i;
    EXPECT_EQ(PublicStuff.AirfoilY[i], y1[i]) << i;
  }
  // The capacity of the point arrays, and the smallest count that divides.
  ASSERT_TRUE(ComputeNaca4Coordinates("4412", 401));
  EXPECT_NEAR(PublicStuff.AirfoilX[401], 1.0, 1e-8);
  ASSERT_TRUE(ComputeNaca4Coordinates("4412", 2));
  EXPECT_NEAR(PublicStuff.AirfoilX[1], 1.0, 1e-8);
  EXPECT_NEAR(PublicStuff.AirfoilX[2], 1.0, 1e-8);
}

TEST_F(Naca4Generator, CountsOutsideTheArraysAreRefusedWithoutWriting) {
  for (std::int16_t n : {std::int16_t(-1), std::int16_t(0), std::int16_t(1), std::int16_t(402), std::int16_t(32767)}) {
    SCOPED_TRACE(n);
    resetToProcessStart();
    EXPECT_FALSE(ComputeNaca4Coordinates("4412", n));
    EXPECT_EQ(PublicStuff.AirfoilName, "");
    EXPECT_EQ(PublicStuff.Chord, 0.0);
    EXPECT_EQ(PublicStuff.AirfoilX[1], 0.0);
  }
}
