#include "linalg/gauss.h"

#include <gtest/gtest.h>

#include <cmath>

using linalg::GaussSolve;
using linalg::Matrix;

TEST(GaussSolve, TwoByTwoLeavesTheLowerEntry) {
  // 2 x1 + x2 = 3, 4 x1 + 5 x2 = 9: the multiplier is -2, the reduced row 3 x2 = 3.
  Matrix a(3, 2);
  a(1, 1) = 2; a(2, 1) = 1; a(3, 1) = 3;
  a(1, 2) = 4; a(2, 2) = 5; a(3, 2) = 9;
  ASSERT_TRUE(GaussSolve(a, 2));
  EXPECT_DOUBLE_EQ(a(3, 1), 1.0);
  EXPECT_DOUBLE_EQ(a(3, 2), 1.0);
  EXPECT_DOUBLE_EQ(a(2, 2), 3.0);
  EXPECT_DOUBLE_EQ(a(1, 2), 4.0);  // below the diagonal: never cleared
}

TEST(GaussSolve, DiagonalAndSingleEquation) {
  Matrix a(4, 3);
  a(1, 1) = 2; a(2, 2) = 4; a(3, 3) = -5;
  a(4, 1) = 1; a(4, 2) = 2; a(4, 3) = 10;
  ASSERT_TRUE(GaussSolve(a, 3));
  EXPECT_DOUBLE_EQ(a(4, 1), 0.5);
  EXPECT_DOUBLE_EQ(a(4, 2), 0.5);
  EXPECT_DOUBLE_EQ(a(4, 3), -2.0);

  Matrix b(2, 1);
  b(1, 1) = 4; b(2, 1) = 2;
  ASSERT_TRUE(GaussSolve(b, 1));
  EXPECT_DOUBLE_EQ(b(2, 1), 0.5);
}

TEST(GaussSolve, HilbertLikeSystemToWorkingPrecision) {
  // A 5x5 diagonally dominant system with the known solution 1..5.
  const int n = 5;
  Matrix a(n + 1, n);
  for (int r = 1; r <= n; ++r) {
    double rhs = 0;
    for (int c = 1; c <= n; ++c) {
      a(c, r) = (r == c) ? 10.0 : 1.0 / (r + c - 1);
      rhs += a(c, r) * c;
    }
    a(n + 1, r) = rhs;
  }
  ASSERT_TRUE(GaussSolve(a, n));
  for (int r = 1; r <= n; ++r) EXPECT_NEAR(a(n + 1, r), r, 1e-12);
}

TEST(GaussSolve, ZeroPivotIsReported) {
  Matrix a(3, 2);
  a(1, 1) = 0; a(2, 1) = 1; a(3, 1) = 1;
  a(1, 2) = 1; a(2, 2) = 1; a(3, 2) = 2;
  EXPECT_FALSE(GaussSolve(a, 2));
}

TEST(GaussSolve, VandermondeCubicThroughFourPoints) {
  // The cubic 2 s^3 - s^2 + 3 s - 4 through s = -2, -1, 1, 2, equations [s^3 s^2 s 1 | p(s)]
  // as the node-pressure fits set them up: the coefficients come back.
  Matrix a(5, 4);
  const double s[] = {0, -2, -1, 1, 2};
  for (int k = 1; k <= 4; ++k) {
    a(1, k) = s[k] * s[k] * s[k];
    a(2, k) = s[k] * s[k];
    a(3, k) = s[k];
    a(4, k) = 1;
    a(5, k) = 2 * s[k] * s[k] * s[k] - s[k] * s[k] + 3 * s[k] - 4;
  }
  ASSERT_TRUE(GaussSolve(a, 4));
  EXPECT_NEAR(a(5, 1), 2, 1e-14);
  EXPECT_NEAR(a(5, 2), -1, 1e-14);
  EXPECT_NEAR(a(5, 3), 3, 1e-14);
  EXPECT_NEAR(a(5, 4), -4, 1e-14);
}

TEST(GaussSolve, NonFinitePivotIsReported) {
  // An infinite first pivot would turn the multiplier into 0 and give a finite, wrong answer.
  Matrix a(3, 2);
  a(1, 1) = INFINITY; a(2, 1) = 1; a(3, 1) = 1;
  a(1, 2) = 1; a(2, 2) = 1; a(3, 2) = 2;
  EXPECT_FALSE(GaussSolve(a, 2));
  Matrix b(2, 1);
  b(1, 1) = NAN; b(2, 1) = 1;
  EXPECT_FALSE(GaussSolve(b, 1));
}
