// Pressure force and moment integration over the panels: closed-form cases.
#include "panel_fixtures.h"
#include "velumar/analysis/PanelMethod.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velumar;
using namespace paneltest;

namespace {

struct Forces {
  double cl, cmLE, cmQC;
};

Forces integrate(double alpha) {
  Forces f{-9, -9, -9};
  IntegrateSurfaceForces(PublicStuff.AirfoilPointCount, alpha, f.cl, f.cmLE, f.cmQC);
  return f;
}

}  // namespace

// Single panels: a vertical one from (0, 0) to (0, 1) with Cp = 1 pushes aft above the
// leading edge (nose up, +0.5); a lower-surface one from (1, 0) to (0, 0) pushes up behind it
// (nose down, -0.5 about the leading edge, -0.25 about the quarter chord).
TEST(IntegrateSurfaceForces, SinglePanels) {
  setAirfoil({{0, 0}, {0, 1}});
  PublicStuff.PanelCp[1] = 1.0;
  Forces f = integrate(0);
  EXPECT_NEAR(f.cl, 0.0, 1e-15);
  EXPECT_DOUBLE_EQ(f.cmLE, 0.5);
  EXPECT_DOUBLE_EQ(f.cmQC, 0.5);
  EXPECT_NEAR(integrate(90).cl, -1.0, 1e-15);

  setAirfoil({{1, 0}, {0, 0}});
  f = integrate(0);
  EXPECT_DOUBLE_EQ(f.cl, 1.0);
  EXPECT_DOUBLE_EQ(f.cmLE, -0.5);
  EXPECT_DOUBLE_EQ(f.cmQC, -0.25);
}

// A pressure that grows along x on the unit square from (0, 1) to (1, 2), traversed like an
// airfoil (clockwise): by the divergence theorem the force is -grad(Cp) times the area, one
// chord-length forward, acting at the centroid (0.5, 1.5), which turns the nose down by
// 1.5. A constant pressure on a closed contour gives nothing.
TEST(IntegrateSurfaceForces, ClosedContours) {
  Points square;
  auto side = [&](double x0, double y0, double x1, double y1) {
    for (int k = 0; k < 4; ++k) square.emplace_back(x0 + (x1 - x0) * k / 4.0, y0 + (y1 - y0) * k / 4.0);
  };
  side(1, 1.5, 1, 1);  // from the "trailing edge" down the back,
  side(1, 1, 0, 1);    // forward along the bottom,
  side(0, 1, 0, 2);    // up the front,
  side(0, 2, 1, 2);    // aft along the top
  square.emplace_back(1, 2);
  square.emplace_back(1, 1.75);
  square.emplace_back(1, 1.5);
  setAirfoil(square);
  const int n = static_cast<int>(square.size());
  for (int j = 1; j <= n - 1; ++j) PublicStuff.PanelCp[j] = 0.5 * (square[j - 1].first + square[j].first);
  Forces f = integrate(0);
  EXPECT_NEAR(f.cl, 0.0, 1e-14);
  EXPECT_NEAR(f.cmLE, -1.5, 1e-14);
  EXPECT_NEAR(f.cmQC, -1.5, 1e-14);
  EXPECT_NEAR(integrate(90).cl, 1.0, 1e-14);
  EXPECT_NEAR(integrate(30).cl, 0.5, 1e-14);

  setAirfoil(circle(61));
  for (int j = 1; j <= 60; ++j) PublicStuff.PanelCp[j] = 0.7;
  f = integrate(7);
  EXPECT_NEAR(f.cl, 0.0, 1e-14);
  EXPECT_NEAR(f.cmLE, 0.0, 1e-14);
  EXPECT_NEAR(f.cmQC, 0.0, 1e-14);
}

TEST(IntegrateSurfaceForces, FewerThanTwoPointsGiveZeros) {
  for (int n : {0, 1}) {
    PublicStuff.AirfoilPointCount = static_cast<std::int16_t>(n);
    Forces f = integrate(5);
    EXPECT_EQ(f.cl, 0.0);
    EXPECT_EQ(f.cmLE, 0.0);
    EXPECT_EQ(f.cmQC, 0.0);
  }
}
