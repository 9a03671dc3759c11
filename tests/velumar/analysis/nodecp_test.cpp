// Node pressures interpolated from the panel pressures by fits in arc length.
#include "panel_fixtures.h"
#include "velumar/analysis/PanelMethod.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velumar;
using namespace paneltest;

namespace {

// Unevenly spaced points along a tilted straight line, at distances t from its start.
Points alongLine(const std::vector<double>& t) {
  const double c = std::cos(0.4), s = std::sin(0.4);
  Points pts;
  for (double ti : t) pts.emplace_back(0.2 + ti * c, -0.1 + ti * s);
  return pts;
}

}  // namespace

// On a straight line the arc positions of every fit agree with the distance along the line,
// so a cubic in that distance comes back exactly at points 3..n-2, and a linear one also at
// the trailing edge, as the mean of its values at the two ends.
TEST(InterpolateNodeCp, PolynomialsInArcLengthComeBackExactly) {
  const std::vector<double> t = {0, 0.1, 0.25, 0.3, 0.5, 0.8, 0.85, 1.1, 1.5, 1.6, 2.0, 2.3};
  const int n = static_cast<int>(t.size());
  setAirfoil(alongLine(t));
  auto cubic = [](double s) { return -0.5 + 0.3 * s - 0.2 * s * s + 0.05 * s * s * s; };
  auto linear = [](double s) { return 0.3 - 0.4 * s; };
  for (int j = 1; j <= n - 1; ++j) PublicStuff.PanelCp[j] = cubic(0.5 * (t[j - 1] + t[j]));
  ASSERT_FALSE(InterpolateNodeCp(n));
  for (int i = 3; i <= n - 2; ++i) EXPECT_NEAR(PublicStuff.NodeCp[i], cubic(t[i - 1]), 1e-12) << i;

  for (int j = 1; j <= n - 1; ++j) PublicStuff.PanelCp[j] = linear(0.5 * (t[j - 1] + t[j]));
  ASSERT_FALSE(InterpolateNodeCp(n));
  for (int i = 3; i <= n - 2; ++i) EXPECT_NEAR(PublicStuff.NodeCp[i], linear(t[i - 1]), 1e-12) << i;
  EXPECT_NEAR(PublicStuff.NodeCp[1], 0.5 * (linear(t[0]) + linear(t[n - 1])), 1e-12);
  EXPECT_EQ(PublicStuff.NodeCp[n], PublicStuff.NodeCp[1]);
}

// The parabolas at points 2 and n-1 and the trailing-edge extrapolations, on a straight
// surface whose points lie at t = 0, 2, 4, 8, 12, 14 (midpoints at 1, 3, 6, 10, 13) with
// panel pressures 0, 1, 0, 1, 0. The nearest midpoint lies at its distance from the point on
// the negative side, the two further ones at their distances from that nearest midpoint:
// point 2 fits (-1, 0), (2, 1), (5, 0), whose parabola is 5/9 at 0 (measured from point 2
// instead, (1, 1) and (4, 0) would give 2/3), and point 5 fits (-1, 0), (3, 1), (7, 0), 7/16
// at 0. The trailing edge is the mean of the straight lines through midpoints 2 and 1
// (-1/2 at point 1) and through midpoints 4 and 5 (-1/3 at point 6).
TEST(InterpolateNodeCp, ParabolasAndTrailingEdgeOnUnevenPanels) {
  setAirfoil({{0, 0}, {2, 0}, {4, 0}, {8, 0}, {12, 0}, {14, 0}});
  const double cp[] = {0, 0, 1, 0, 1, 0};
  for (int j = 1; j <= 5; ++j) PublicStuff.PanelCp[j] = cp[j];
  ASSERT_FALSE(InterpolateNodeCp(6));
  EXPECT_NEAR(PublicStuff.NodeCp[2], 5.0 / 9.0, 1e-14);
  EXPECT_NEAR(PublicStuff.NodeCp[5], 7.0 / 16.0, 1e-14);
  EXPECT_NEAR(PublicStuff.NodeCp[1], -5.0 / 12.0, 1e-14);
  EXPECT_EQ(PublicStuff.NodeCp[6], PublicStuff.NodeCp[1]);
}

// The exact circle pressure 1 - 4 sin^2(theta), given at the panel midpoints, is recovered at
// the points: the cubics closely, the straight-line and parabolic fits at the trailing edge
// (here a stagnation point, where Cp is curved most) to within their lower order.
TEST(InterpolateNodeCp, RecoversASmoothDistributionRoundACircle) {
  std::vector<double> theta;
  const int n = 121;
  setAirfoil(circle(n, &theta));
  for (int j = 1; j <= n - 1; ++j) {
    const double s = std::sin(0.5 * (theta[j - 1] + theta[j]));
    PublicStuff.PanelCp[j] = 1 - 4 * s * s;
  }
  ASSERT_FALSE(InterpolateNodeCp(n));
  for (int i = 1; i <= n; ++i) {
    const double s = std::sin(theta[i - 1]);
    const bool end = i <= 2 || i >= n - 1;
    EXPECT_NEAR(PublicStuff.NodeCp[i], std::min(1.0, 1 - 4 * s * s), end ? 1e-2 : 1e-4) << i;
  }
}

// A constant 1.2 stays 1.2 at points 1, 2, n-1 and n and is limited to 1 at the others; with
// 4 points the cubic does not run at all, with 5 points only for point 3.
TEST(InterpolateNodeCp, OnlyInteriorPointsAreLimitedToOne) {
  for (int n : {4, 5, 9, 61}) {
    SCOPED_TRACE(n);
    setAirfoil(naca4(0, 0, 0.12, n));
    for (int j = 1; j <= n - 1; ++j) PublicStuff.PanelCp[j] = 1.2;
    ASSERT_FALSE(InterpolateNodeCp(n));
    for (int i : {1, 2, n - 1, n}) EXPECT_NEAR(PublicStuff.NodeCp[i], 1.2, 1e-12) << i;
    for (int i = 3; i <= n - 2; ++i) EXPECT_EQ(PublicStuff.NodeCp[i], 1.0) << i;
    EXPECT_EQ(PublicStuff.NodeCp[n], PublicStuff.NodeCp[1]);
  }
}

TEST(InterpolateNodeCp, RefusesTooFewPoints) {
  setAirfoil({{1, 0}, {0, 0}, {1, 0.1}});
  PublicStuff.NodeCp.fill(3.0);
  std::optional<std::string> err = InterpolateNodeCp(3);
  ASSERT_TRUE(err);
  EXPECT_FALSE(err->empty());
  EXPECT_EQ(PublicStuff.NodeCp[2], 3.0);
}
