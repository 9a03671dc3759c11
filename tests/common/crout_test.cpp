#include "linalg/crout.h"

#include <gtest/gtest.h>

#include <random>

using linalg::CroutFactor;
using linalg::CroutSubstitute;
using linalg::Matrix;

TEST(Crout, WorkedTwoByTwo) {
  // A = [[2, 1], [4, 5]] = L U with L = [[2, 0], [4, 3]], U = [[1, .5], [0, 1]], packed as
  // 2, .5 / 4, 3; b = (3, 9) gives (1.5, 1) after the forward step and (1, 1) at the end.
  Matrix f(3, 2);
  f(1, 1) = 2;
  f(2, 1) = 1;
  f(3, 1) = 3;
  f(1, 2) = 4;
  f(2, 2) = 5;
  f(3, 2) = 9;
  ASSERT_TRUE(CroutFactor(f, 2));
  EXPECT_EQ(f(1, 1), 2.0);
  EXPECT_EQ(f(2, 1), 0.5);
  EXPECT_EQ(f(1, 2), 4.0);
  EXPECT_EQ(f(2, 2), 3.0);
  EXPECT_EQ(f(3, 1), 3.0);  // the right side is not touched by the factorisation
  ASSERT_TRUE(CroutSubstitute(f, 2));
  EXPECT_EQ(f(3, 1), 1.0);
  EXPECT_EQ(f(3, 2), 1.0);
}

TEST(Crout, FactorsMultiplyBackAndSolve) {
  const int n = 40;
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-1, 1);
  Matrix a(n + 1, n);
  for (int m = 1; m <= n; ++m)
    for (int j = 1; j <= n; ++j) a(j, m) = u(rng) + (j == m ? 8.0 : 0.0);
  for (int m = 1; m <= n; ++m) {
    double r = 0;
    for (int j = 1; j <= n; ++j) r += a(j, m) * j;
    a(n + 1, m) = r;
  }
  Matrix f = a;
  ASSERT_TRUE(CroutFactor(f, n, 1e-13));
  for (int m = 1; m <= n; ++m)
    for (int j = 1; j <= n; ++j) {
      double lu = 0;
      for (int k = 1; k <= std::min(m, j); ++k) lu += f(k, m) * (k == j ? 1.0 : f(j, k));
      EXPECT_NEAR(lu, a(j, m), 1e-13);
    }
  ASSERT_TRUE(CroutSubstitute(f, n));
  for (int j = 1; j <= n; ++j) EXPECT_NEAR(f(n + 1, j), j, 1e-12);
}

TEST(Crout, ZeroAndTinyPivotsAreRefused) {
  Matrix f(3, 2);
  f(1, 1) = 0;
  f(2, 1) = 1;
  f(1, 2) = 1;
  f(2, 2) = 1;
  EXPECT_FALSE(CroutFactor(f, 2));
  // Two equations equal to rounding: the second pivot is 1e-16 of its equation's size.
  Matrix g(3, 2);
  g(1, 1) = 1;
  g(2, 1) = 1;
  g(1, 2) = 1;
  g(2, 2) = 1 + 1e-15;
  EXPECT_TRUE(CroutFactor(g, 2, 0.0));
  g(1, 1) = 1;
  g(2, 1) = 1;
  g(1, 2) = 1;
  g(2, 2) = 1 + 1e-15;
  EXPECT_FALSE(CroutFactor(g, 2, 1e-13));
}
