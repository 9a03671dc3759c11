// The NACA 5-digit mean lines against the constants tabulated by Abbott and von Doenhoff and
// against thin-airfoil theory, whose Glauert coefficients are integrated here numerically
// from the lines' slopes.
#include "sections/naca5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace sections;

namespace {

// Glauert's coefficient A_n = 2/pi * integral over 0..pi of dyc/dx cos(n theta),
// x = (1 - cos theta)/2, by Simpson's rule on each side of the break at r.
double glauertA(const Naca5MeanLine& line, int n) {
  auto integrate = [&](double a, double b) {
    constexpr int parts = 4000;
    const double h = (b - a) / parts;
    double sum = 0;
    for (int i = 0; i <= parts; ++i) {
      const double theta = a + i * h;
      // Just inside each piece, so the slope of that side is taken at the ends.
      const double t = std::clamp(theta, a + 1e-13, b - 1e-13);
      const double f = naca5MeanLine(line, 0.5 * (1 - std::cos(t))).slope * std::cos(n * t);
      sum += (i == 0 || i == parts ? 1 : (i % 2 ? 4 : 2)) * f;
    }
    return sum * h / 3;
  };
  const double thetaR = std::acos(1 - 2 * line.r);
  return 2 / M_PI * (integrate(0, thetaR) + integrate(thetaR, M_PI));
}

double idealLift(const Naca5MeanLine& line) { return M_PI * glauertA(line, 1); }
double quarterChordMoment(const Naca5MeanLine& line) { return M_PI / 4 * (glauertA(line, 2) - glauertA(line, 1)); }

// The station of the largest ordinate, searched on a fine grid.
double stationOfMaximumCamber(const Naca5MeanLine& line) {
  double best = -1, at = 0;
  for (int i = 0; i <= 200000; ++i) {
    const double x = i / 200000.0;
    const double y = naca5MeanLine(line, x).yc;
    if (y > best) {
      best = y;
      at = x;
    }
  }
  return at;
}

}  // namespace

// Abbott and von Doenhoff's table of the standard lines (design lift 0.3, maximum camber at
// 5, 10, 15, 20 and 25 per cent of the chord).
TEST(Naca5MeanLine, StandardLinesMeetTheTabulatedConstants) {
  const struct {
    int P;
    double r, k1;
  } table[] = {{1, 0.0580, 361.4}, {2, 0.1260, 51.64}, {3, 0.2025, 15.957}, {4, 0.2900, 6.643}, {5, 0.3910, 3.230}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.P);
    const auto line = naca5MeanLineOfDigits(2, row.P, 0);
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->reflexed);
    EXPECT_EQ(line->k2OverK1, 0.0);
    EXPECT_DOUBLE_EQ(line->p, row.P / 20.0);
    EXPECT_NEAR(line->r, row.r, 0.0005);
    // Thin-airfoil theory: the design lift coefficient at the ideal angle, the maximum camber
    // at p.
    EXPECT_NEAR(idealLift(*line), 0.3, 1e-7);
    EXPECT_NEAR(stationOfMaximumCamber(*line), line->p, 2e-5);
    if (row.P != 1) {
      EXPECT_NEAR(line->k1, row.k1, 0.005 * row.k1);
    }
  }
  // The tabulated k1 of the 210 line does not give its design lift: with the tabulated r it
  // gives 0.308. The line built for 0.3 lies 3 per cent below it.
  const auto line210 = naca5MeanLineOfDigits(2, 1, 0);
  Naca5MeanLine tabulated{0.05, 0.0580, 361.4, 0, false};
  EXPECT_NEAR(idealLift(tabulated), 0.308, 0.001);
  EXPECT_NEAR(line210->k1, 361.4 * 0.3 / 0.308, 0.005 * 361.4);
}

// The reflexed lines of the same table: no moment about the quarter chord.
TEST(Naca5MeanLine, ReflexedLinesHaveNoQuarterChordMoment) {
  const struct {
    int P;
    double r;
  } table[] = {{2, 0.1300}, {3, 0.2170}, {4, 0.3180}, {5, 0.4410}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.P);
    const auto line = naca5MeanLineOfDigits(2, row.P, 1);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->reflexed);
    EXPECT_NEAR(line->r, row.r, 0.002);
    EXPECT_GT(line->k2OverK1, 0.0);
    EXPECT_LT(std::fabs(quarterChordMoment(*line)), 1e-6);  // the table's constants leave up to 0.0013
    EXPECT_NEAR(idealLift(*line), 0.3, 1e-7);
    EXPECT_NEAR(stationOfMaximumCamber(*line), line->p, 2e-5);
  }
  // The standard lines pitch nose down, more so the further aft their camber.
  double previous = 0;
  for (int P = 1; P <= 8; ++P) {
    const double cm = quarterChordMoment(*naca5MeanLineOfDigits(2, P, 0));
    EXPECT_LT(cm, previous) << P;
    previous = cm;
  }
  // Every third digit but 0 gives the reflexed line, every second digit 1..8 has one.
  for (int P = 1; P <= 8; ++P) {
    for (int Q = 1; Q <= 9; ++Q) {
      const auto line = naca5MeanLineOfDigits(3, P, Q);
      ASSERT_TRUE(line) << P << Q;
      EXPECT_TRUE(line->reflexed);
      if (Q == 1) {
        EXPECT_LT(std::fabs(quarterChordMoment(*line)), 1e-6) << P;
        EXPECT_NEAR(idealLift(*line), 0.45, 1e-6) << P;
      }
    }
  }
}

TEST(Naca5MeanLine, ShapeOfTheCubics) {
  for (int P : {1, 3, 5, 8}) {
    for (int Q : {0, 1}) {
      SCOPED_TRACE(testing::Message() << P << Q);
      const auto line = naca5MeanLineOfDigits(4, P, Q);
      ASSERT_TRUE(line);
      const double r = line->r;
      EXPECT_GT(r, line->p);
      EXPECT_LT(r, 1.0);
      // Closed at both ends of the chord.
      EXPECT_NEAR(naca5MeanLine(*line, 0).yc, 0, 1e-15);
      EXPECT_NEAR(naca5MeanLine(*line, 1).yc, 0, 1e-13);
      // Ordinate and slope continuous at r.
      const MeanLinePoint before = naca5MeanLine(*line, std::nextafter(r, 0.0)), after = naca5MeanLine(*line, r);
      EXPECT_NEAR(before.yc, after.yc, 1e-13);
      EXPECT_NEAR(before.slope, after.slope, 1e-10 * std::fabs(line->k1));
      // The slope is the derivative of the ordinate, on both pieces and beyond the chord.
      for (double x : {0.01, 0.5 * r, 0.5 * (1 + r), 0.999, 1.00893}) {
        const double h = 1e-6;
        const double numeric = (naca5MeanLine(*line, x + h).yc - naca5MeanLine(*line, x - h).yc) / (2 * h);
        EXPECT_NEAR(naca5MeanLine(*line, x).slope, numeric, 1e-7 * (1 + std::fabs(line->k1))) << x;
      }
      // The standard line cambered upwards along the whole chord, the reflexed one at least
      // ahead of its maximum (the reflexed 481 line dips below the chord ahead of r = 0.955).
      for (double x = 0.001; x < 1; x += 0.001) {
        if (Q == 0 || x <= line->p) {
          EXPECT_GT(naca5MeanLine(*line, x).yc, 0.0) << x;
        }
      }
    }
  }
  // The standard line is straight aft of r, falling by k1 r^3 / 6.
  const auto standard = naca5MeanLineOfDigits(2, 3, 0);
  for (double x : {0.3, 0.6, 1.0, 1.00893})
    EXPECT_DOUBLE_EQ(naca5MeanLine(*standard, x).slope, -standard->k1 * std::pow(standard->r, 3) / 6);
  // The 251 line's tail turns up towards the trailing edge.
  EXPECT_GT(naca5MeanLine(*naca5MeanLineOfDigits(2, 5, 1), 1.0).slope, 0.0);
}

TEST(Naca5MeanLine, NoLiftNoCamber) {
  for (int Q : {0, 1}) {
    const auto line = naca5MeanLineOfDigits(0, 3, Q);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->k1, 0.0);
    for (double x : {0.0, 0.1, 0.5, 1.0}) {
      EXPECT_EQ(naca5MeanLine(*line, x).yc, 0.0);
      EXPECT_EQ(naca5MeanLine(*line, x).slope, 0.0);
    }
  }
}

TEST(Naca5MeanLine, LinesThatDoNotExistAreRefused) {
  // Second digit 0 (r = 0 divides zero by zero) and 9 (p = 0.45 lies above the largest p,
  // 4/9, of p = r (1 - sqrt(r/3))), and digits out of range.
  const struct {
    int L, P, Q;
  } digits[] = {{2, 0, 0}, {2, 9, 0}, {2, 0, 1}, {2, 9, 1}, {-1, 3, 0}, {10, 3, 0}, {2, 3, -1}, {2, 3, 10}};
  for (const auto& d : digits) EXPECT_FALSE(naca5MeanLineOfDigits(d.L, d.P, d.Q)) << d.L << d.P << d.Q;
  for (double p : {0.0, -0.1, 0.43, 0.444, 0.45, 1.0, 5.0, double(NAN), double(INFINITY)}) {
    EXPECT_FALSE(naca5StandardMeanLine(p, 0.3)) << p;
    EXPECT_FALSE(naca5ReflexedMeanLine(p, 0.3)) << p;
  }
  EXPECT_FALSE(naca5StandardMeanLine(0.15, NAN));
  EXPECT_FALSE(naca5ReflexedMeanLine(0.15, INFINITY));
  // Just below the end of the standard family (r = 1 at p = 0.4226).
  const auto last = naca5StandardMeanLine(0.42, 0.3);
  ASSERT_TRUE(last);
  EXPECT_GT(last->r, 0.98);
  EXPECT_NEAR(idealLift(*last), 0.3, 1e-6);
}
