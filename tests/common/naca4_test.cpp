// The NACA 4-digit thickness form and mean line against their published closed forms and the
// tabulated ordinates of Abbott and von Doenhoff.
#include "sections/naca4.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sections;

TEST(Naca4Thickness, TabulatedOrdinatesOfTheTwelvePerCentForm) {
  // NACA 0012 (Theory of Wing Sections, appendix I): x, y in per cent of chord.
  const struct {
    double x, y;
  } table[] = {{1.25, 1.894}, {5, 3.555}, {10, 4.683}, {20, 5.737}, {30, 6.002},
               {40, 5.803},   {50, 5.294}, {70, 3.664}, {90, 1.448}, {100, 0.126}};
  for (const auto& row : table)
    EXPECT_NEAR(naca4HalfThickness(0.12, row.x / 100), row.y / 100, 1e-5) << "x = " << row.x;
}

TEST(Naca4Thickness, ClosesNearTheStretchedStationAndHasTheLeadingEdgeRadius) {
  EXPECT_LT(std::fabs(naca4HalfThickness(0.12, naca4ClosingStation)), 1e-6);
  EXPECT_GT(naca4HalfThickness(0.12, 1.0), 0.0);
  // yt^2 / (2x) tends to the leading-edge radius 1.1019 t^2.
  const double t = 0.12, x = 1e-12;
  EXPECT_NEAR(std::pow(naca4HalfThickness(t, x), 2) / (2 * x), 1.1019 * t * t, 1e-4 * t * t);
  EXPECT_EQ(naca4HalfThickness(0.12, 0.0), 0.0);
  EXPECT_EQ(naca4HalfThickness(0.12, -1e-17), 0.0);  // rounding below the leading edge
  EXPECT_EQ(naca4HalfThickness(0.0, 0.3), 0.0);
}

TEST(Naca4MeanLine, TwoParabolasMeetingAtTheMaximumCamber) {
  // NACA 2412: m = 0.02 at p = 0.4.
  const MeanLinePoint top = naca4MeanLine(0.02, 0.4, 0.4);
  EXPECT_DOUBLE_EQ(top.yc, 0.02);
  EXPECT_DOUBLE_EQ(top.slope, 0.0);
  EXPECT_DOUBLE_EQ(naca4MeanLine(0.02, 0.4, 0.0).yc, 0.0);
  EXPECT_NEAR(naca4MeanLine(0.02, 0.4, 1.0).yc, 0.0, 1e-17);
  EXPECT_DOUBLE_EQ(naca4MeanLine(0.02, 0.4, 0.2).yc, 0.015);                // m x (2p - x) / p^2
  EXPECT_DOUBLE_EQ(naca4MeanLine(0.02, 0.4, 0.0).slope, 2 * 0.02 / 0.4);    // 2m / p
  EXPECT_DOUBLE_EQ(naca4MeanLine(0.02, 0.4, 1.0).slope, -2 * 0.02 / 0.6);   // -2m / (1 - p)
  // The slope is continuous at p, and the forward branch ends just below it.
  EXPECT_NEAR(naca4MeanLine(0.04, 0.4, std::nextafter(0.4, 0.0)).slope, 0.0, 1e-14);
  EXPECT_NEAR(naca4MeanLine(0.04, 0.4, std::nextafter(0.4, 0.0)).yc, 0.04, 1e-15);
  // Tabulated mean line of the NACA 4412 (per cent of chord).
  EXPECT_NEAR(naca4MeanLine(0.04, 0.4, 0.1).yc, 0.0175, 1e-12);
  EXPECT_NEAR(naca4MeanLine(0.04, 0.4, 0.7).yc, 0.03, 1e-12);
}

TEST(Naca4MeanLine, CamberAtTheLeadingEdgeTakesTheAftParabolaEverywhere) {
  const MeanLinePoint le = naca4MeanLine(0.02, 0.0, 0.0);
  EXPECT_DOUBLE_EQ(le.yc, 0.02);
  EXPECT_DOUBLE_EQ(le.slope, 0.0);
  EXPECT_DOUBLE_EQ(naca4MeanLine(0.02, 0.0, 0.5).yc, 0.02 * (1 - 0.25));
  EXPECT_TRUE(std::isfinite(naca4MeanLine(0.0, 0.0, 0.0).yc));
  EXPECT_EQ(naca4MeanLine(0.0, 0.4, 0.3).yc, 0.0);
}
