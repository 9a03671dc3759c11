// The similarity solution of the flat-plate boundary layer against the published Blasius
// values, the Thomas algorithm on a system with a known solution, the iteration's history
// and stop, and the lines of the table file.
#include "pelorin/Similarity.h"

#include "numtext/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace pelorin;

namespace {

struct Solved {
  SimilarityState state;
  std::vector<double> changes;
  IterationEnd end;
};

const Solved& solved() {
  static const Solved result = [] {
    Solved r;
    SetStartProfile(r.state);
    r.end = Iterate(r.state, [&](int iter, double dg) {
      EXPECT_EQ(iter, int(r.changes.size()) + 1);
      r.changes.push_back(dg);
    });
    return r;
  }();
  return result;
}

// Grid point of eta (an exact grid station).
int at(double eta) { return int(std::lround(eta / DeltaEta)) + 1; }

// The number in columns [from, from + width) of a table line.
double field(const std::string& line, std::size_t from, std::size_t width) {
  auto v = numtext::wholeNumber(line.substr(from, width));
  EXPECT_TRUE(v) << line;
  return v.value_or(std::nan(""));
}

}  // namespace

TEST(Similarity, GridAndTolerance) {
  EXPECT_EQ(GridPoints, 201);
  EXPECT_DOUBLE_EQ(DeltaEta, 0.05);
  EXPECT_DOUBLE_EQ(InverseDeltaEta, 20);
  // The single-precision 1E-6 widened to double.
  EXPECT_EQ(Tolerance, static_cast<double>(1.0e-6f));
  EXPECT_NEAR(Tolerance, 9.99999997e-07, 1e-15);
  EXPECT_LT(Tolerance, 1e-6);
}

TEST(Similarity, ThomasAlgorithmSolvesAKnownSystem) {
  SimilarityState s;
  constexpr int n = GridPoints;
  std::vector<double> exact(n + 1);
  for (int i = 1; i <= n; ++i) exact[i] = std::sin(0.1 * i) + 0.5 * std::cos(0.03 * i);
  for (int i = 2; i <= n - 1; ++i) {
    s.SubDiagonal[i] = 1 + 0.3 * std::sin(i);
    s.Diagonal[i] = -4;
    s.SuperDiagonal[i] = 1.5 - 0.2 * std::cos(i);
  }
  // The boundary terms are in D(2) and D(N-1): A(2) and C(N-1) must not be used.
  s.SubDiagonal[2] = std::numeric_limits<double>::quiet_NaN();
  s.SuperDiagonal[n - 1] = std::numeric_limits<double>::quiet_NaN();
  for (int i = 2; i <= n - 1; ++i) {
    double d = s.Diagonal[i] * exact[i];
    if (i > 2) d += s.SubDiagonal[i] * exact[i - 1];
    if (i < n - 1) d += s.SuperDiagonal[i] * exact[i + 1];
    s.RightSide[i] = d;
  }
  s.VelocityRatio[1] = -7;
  s.VelocityRatio[n] = 7;
  const GridArray a = s.SubDiagonal, c = s.SuperDiagonal;
  SolveTridiagonal(s);
  for (int i = 2; i <= n - 1; ++i) ASSERT_NEAR(s.VelocityRatio[i], exact[i], 1e-12) << i;
  EXPECT_EQ(s.VelocityRatio[1], -7);
  EXPECT_EQ(s.VelocityRatio[n], 7);
  for (int i = 3; i <= n - 2; ++i) {
    EXPECT_EQ(s.SubDiagonal[i], a[i]);
    EXPECT_EQ(s.SuperDiagonal[i], c[i]);
  }
  EXPECT_TRUE(std::isnan(s.SubDiagonal[2]));
  EXPECT_NE(s.Diagonal[n - 1], -4);  // reduced in place
}

TEST(Similarity, StartProfileIsLinear) {
  SimilarityState s;
  SetStartProfile(s);
  EXPECT_EQ(s.VelocityRatio[1], 0);
  EXPECT_EQ(s.VelocityRatio[GridPoints], 1);
  EXPECT_DOUBLE_EQ(s.VelocityRatio[101], 0.5);
  EXPECT_DOUBLE_EQ(s.VelocityRatio[2], 1.0 / 200);
}

TEST(Similarity, ConvergesInTwelveShrinkingSteps) {
  const Solved& r = solved();
  EXPECT_EQ(r.end, IterationEnd::Converged);
  ASSERT_EQ(r.changes.size(), 12u);
  EXPECT_EQ(r.state.Iter, 12);
  for (std::size_t k = 1; k < r.changes.size(); ++k) EXPECT_LT(r.changes[k], r.changes[k - 1]) << k;
  for (std::size_t k = 0; k + 1 < r.changes.size(); ++k) EXPECT_GT(r.changes[k], Tolerance) << k;
  EXPECT_LE(r.changes.back(), Tolerance);
  EXPECT_EQ(r.state.DeltaGmax, r.changes.back());
  // The wall and edge values never move.
  EXPECT_EQ(r.state.VelocityRatio[1], 0);
  EXPECT_EQ(r.state.VelocityRatio[GridPoints], 1);
}

TEST(Similarity, AgreesWithThePublishedBlasiusSolution) {
  const SimilarityState& s = solved().state;
  // Wall shear f''(0) = 0.332057: to the table's five printed decimals, and closely.
  EXPECT_NEAR(SecondDerivative(s, 1), 0.332057, 2e-5);
  EXPECT_EQ(TableLines(s)[0].substr(28, 7), numtext::formatMask(0.332057, "0.00000"));
  // f, f', f'' at eta = 1.
  const int i1 = at(1.0);
  EXPECT_NEAR(s.StreamFunction[i1], 0.165572, 1e-4);
  EXPECT_NEAR(s.VelocityRatio[i1], 0.329780, 1e-4);
  EXPECT_NEAR(SecondDerivative(s, i1), 0.323007, 1e-4);
  // Displacement: eta - f tends to 1.720788 (eta f' - f at the top, f' = 1 there).
  const int top = GridPoints;
  EXPECT_NEAR(EtaMax * s.VelocityRatio[top] - s.StreamFunction[top], 1.720788, 2e-4);
  // The edge of the layer, f' = 0.99, at eta = 4.910.
  int k = 1;
  while (s.VelocityRatio[k + 1] < 0.99) ++k;
  const double eta99 =
      (k - 1) * DeltaEta + DeltaEta * (0.99 - s.VelocityRatio[k]) / (s.VelocityRatio[k + 1] - s.VelocityRatio[k]);
  EXPECT_NEAR(eta99, 4.910, 0.005);
}

TEST(Similarity, MomentumThicknessBalancesTheWallShear) {
  // von Karman's momentum integral for the flat plate: the integral of f'(1 - f') over the
  // layer is 2 f''(0), 0.664114 with the published wall shear.
  const SimilarityState& s = solved().state;
  double theta = 0;
  for (int i = 2; i <= GridPoints; ++i) {
    const double a = s.VelocityRatio[i - 1], b = s.VelocityRatio[i];
    theta += 0.5 * DeltaEta * (a * (1 - a) + b * (1 - b));
  }
  EXPECT_NEAR(theta, 2 * 0.332057, 2e-4);
}

TEST(Similarity, StreamFunctionLagsOneIterationBehindTheVelocity) {
  // The table's f is the last iteration's trapezoid integral of g before its solution.
  const SimilarityState& s = solved().state;
  double f = 0;
  bool differs = false;
  for (int i = 2; i <= GridPoints; ++i) {
    f += (s.PreviousVelocityRatio[i] + s.PreviousVelocityRatio[i - 1]) * 0.5 * DeltaEta;
    ASSERT_DOUBLE_EQ(s.StreamFunction[i], f) << i;
    differs = differs || s.PreviousVelocityRatio[i] != s.VelocityRatio[i];
  }
  EXPECT_TRUE(differs);
}

TEST(Similarity, ResultThatIsNotFiniteNeverCountsAsConverged) {
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    SimilarityState s;
    SetStartProfile(s);
    s.VelocityRatio[100] = bad;
    int calls = 0;
    double shown = 0;
    const IterationEnd end = Iterate(s, [&](int, double dg) {
      ++calls;
      shown = dg;
    });
    EXPECT_EQ(end, IterationEnd::NotFinite);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(std::isfinite(shown));
  }
}

TEST(Similarity, TableLinesHoldEveryOtherStation) {
  const SimilarityState& s = solved().state;
  const std::vector<std::string> lines = TableLines(s);
  ASSERT_EQ(lines.size(), 101u);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    ASSERT_EQ(line.size(), 45u) << k;
    EXPECT_EQ(line[0] == ' ', k < 100) << line;
    // Fields of 5 and 8 characters with two blanks between them.
    for (std::size_t gap : {5u, 15u, 25u, 35u}) EXPECT_EQ(line.substr(gap, 2), "  ") << line;
    EXPECT_NEAR(field(line, 0, 5), 0.1 * double(k), 1e-9) << line;
  }
  EXPECT_EQ(lines[0], " 0.00   0.00000   0.00000   0.33206   0.00000");
  EXPECT_EQ(lines[10].substr(0, 5), " 1.00");
  EXPECT_EQ(lines[100].substr(0, 5), "10.00");
  EXPECT_EQ(lines[100].substr(17, 8), " 1.00000");
  // eta = 1 and eta = 10 against the published values, to the printed digits.
  EXPECT_NEAR(field(lines[10], 7, 8), 0.165572, 1e-4);
  EXPECT_NEAR(field(lines[10], 17, 8), 0.329780, 1e-4);
  EXPECT_NEAR(field(lines[10], 27, 8), 0.323007, 1e-4);
  EXPECT_NEAR(field(lines[10], 37, 8), 1 * 0.329780 - 0.165572, 1.5e-4);
  EXPECT_NEAR(field(lines[100], 7, 8), 10 - 1.720788, 2e-4);
  EXPECT_NEAR(field(lines[100], 27, 8), 0, 1e-5);
  EXPECT_NEAR(field(lines[100], 37, 8), 1.720788, 2e-4);
}
