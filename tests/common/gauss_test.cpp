#include "linalg/gauss.h"

#include <gtest/gtest.h>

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
