// The vortex panel method against closed-form potential flow (circle, Karman-Trefftz and
// Joukowski airfoils), thin-airfoil theory and the published NACA 0012 coordinates, and its
// refusals.
#include "panel_fixtures.h"
#include "velumar/analysis/PanelMethod.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace velumar;
using namespace paneltest;

namespace {

struct Result {
  std::optional<std::string> error;  // no value: success
  double minCp = -99, minX = -99, minY = -99;
  int stagnation = -99;
  double cl = 0, cmLE = 0, cmQC = 0;
};

Result analyse(double alpha) {
  Result r;
  r.error = SolvePanelMethod(alpha, r.minCp, r.minX, r.minY, r.stagnation);
  if (!r.error) IntegrateSurfaceForces(PublicStuff.AirfoilPointCount, alpha, r.cl, r.cmLE, r.cmQC);
  return r;
}

double radians(double degrees) { return degrees * kPi / 180.0; }

// Thin-airfoil theory of a NACA 4-digit mean line (Abbott and von Doenhoff, section 4.3), by
// quadrature over x = (1 - cos t) / 2: the zero-lift angle -(1/pi) int dyc/dx (cos t - 1) dt
// and the quarter-chord moment -(pi/4)(A1 - A2), A_k = (2/pi) int dyc/dx cos(k t) dt.
struct ThinAirfoil {
  double zeroLiftAngle, momentQC;
};
ThinAirfoil thinAirfoil(double m, double p) {
  const int steps = 200000;
  double a0 = 0, a1 = 0, a2 = 0;
  for (int i = 0; i < steps; ++i) {
    const double t = (i + 0.5) * kPi / steps;
    const double x = 0.5 * (1 - std::cos(t));
    const double slope = x < p ? 2 * m * (p - x) / (p * p) : 2 * m * (p - x) / ((1 - p) * (1 - p));
    const double dt = kPi / steps;
    a0 += slope * (std::cos(t) - 1) * dt;
    a1 += slope * std::cos(t) * dt;
    a2 += slope * std::cos(2 * t) * dt;
  }
  a1 *= 2 / kPi;
  a2 *= 2 / kPi;
  return {-a0 / kPi, -kPi / 4 * (a1 - a2)};
}

}  // namespace

// The integral of ln r along a panel, checked on a polygon whose coefficients have closed
// forms: a panel seen from a point off its middle, the self term, a collinear panel (e = 0)
// and a point that projects onto a panel's end (x1 = 0, where arctan(e/x1) is undefined).
TEST(PanelMatrix, CoefficientsAreTheLogIntegralsAlongThePanels) {
  SolverFolder folder;
  // Panels: 1 (0,0)-(1,0); 2 (1,0)-(0,1) with midpoint (0.5,0.5); 3 (0,1)-(0,0.5) of length
  // 0.5; 4 (0,0.5)-(0,0.25) on the line of panel 3, midpoint (0, 0.375).
  setAirfoil({{0, 0}, {1, 0}, {0, 1}, {0, 0.5}, {0, 0.25}});
  linalg::Matrix a;
  ASSERT_FALSE(BuildPanelMatrix(30, a));
  const int n = 5;
  ASSERT_EQ(a.maxColumn(), n + 1);
  ASSERT_EQ(a.maxEquation(), n);
  // int ln|x| dx = x ln|x| - x, and along a line at distance e:
  // int ln sqrt(x^2 + e^2) dx = x ln sqrt(x^2 + e^2) - x + e atan(x / e).
  auto lnAbs = [](double x) { return x * std::log(std::fabs(x)) - x; };
  auto lnAt = [](double x, double e) { return x * 0.5 * std::log(x * x + e * e) - x + e * std::atan(x / e); };
  EXPECT_NEAR(a(1, 2), 0.5 * std::log(0.5) - 1 + kPi / 4, 1e-14);  // -0.5612
  EXPECT_NEAR(a(1, 2), -0.5612, 5e-5);
  EXPECT_NEAR(a(3, 3), std::log(0.5) - 0.5, 1e-14);
  EXPECT_NEAR(a(3, 4), lnAbs(-0.125) - lnAbs(-0.625), 1e-14);
  EXPECT_NEAR(a(1, 4), lnAt(1.0, 0.375) - lnAt(0.0, 0.375), 1e-14);
  // Body constant, right side, Kutta row.
  const double al = radians(30);
  const double xm[] = {0, 0.5, 0.5, 0, 0}, ym[] = {0, 0, 0.5, 0.75, 0.375};
  for (int m = 1; m <= n - 1; ++m) {
    EXPECT_EQ(a(n, m), 1.0);
    EXPECT_NEAR(a(n + 1, m), xm[m] * std::sin(al) - ym[m] * std::cos(al), 1e-15);
  }
  EXPECT_DOUBLE_EQ(a(1, n), 1.0);  // L1
  EXPECT_DOUBLE_EQ(a(2, n), 0.0);
  EXPECT_DOUBLE_EQ(a(3, n), 0.0);
  EXPECT_DOUBLE_EQ(a(4, n), 0.25);  // L(n-1)
  EXPECT_DOUBLE_EQ(a(5, n), 0.0);
  EXPECT_DOUBLE_EQ(a(6, n), 0.0);
}

// Cp = 1 - 4 sin^2(theta) on a circle at zero incidence.
TEST(PanelMethod, CircleMatchesThePotentialFlow) {
  SolverFolder folder;
  std::vector<double> theta;
  setAirfoil(circle(181, &theta));
  Result r = analyse(0);
  ASSERT_FALSE(r.error) << *r.error;
  for (int i = 1; i <= 181; ++i) {
    const double s = std::sin(theta[i - 1]);
    EXPECT_NEAR(PublicStuff.NodeCp[i], 1 - 4 * s * s, 5e-3) << "point " << i;
  }
  EXPECT_NEAR(r.minCp, -3.0, 5e-3);
  EXPECT_NEAR(r.cl, 0.0, 1e-10);
  EXPECT_EQ(r.stagnation, 91);  // the leading-edge point (0, 0)
}

// Karman-Trefftz and Joukowski airfoils: the exact pressure at the points and the exact lift
// 2 Gamma / c of the circle's flow with the Kutta condition.
TEST(PanelMethod, ConformalAirfoilsMatchTheirExactFlow) {
  struct Case {
    const char* name;
    KarmanTrefftz section;
    int n;
    double cpTolerance;
  } cases[] = {
      {"Karman-Trefftz, 9 degree trailing edge, cambered", {1.95, 0.1, 0.05}, 181, 0.01},
      {"symmetric Joukowski", {2.0, 0.08, 0.0}, 181, 0.025},
      {"cambered Joukowski", {2.0, 0.1, 0.08}, 181, 0.015},
      {"cambered Joukowski, 401 points", {2.0, 0.1, 0.08}, 401, 0.003},
  };
  SolverFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> theta;
    setAirfoil(c.section.points(c.n, &theta));
    for (double alpha : {0.0, 5.0}) {
      Result r = analyse(alpha);
      ASSERT_FALSE(r.error) << *r.error;
      EXPECT_NEAR(r.cl, c.section.cl(radians(alpha)), 1e-3 * std::fabs(c.section.cl(radians(5))));
      double worst = 0;
      for (int i = 3; i <= c.n - 2; ++i)
        worst = std::max(worst, std::fabs(PublicStuff.NodeCp[i] - c.section.cp(theta[i - 1], radians(alpha))));
      EXPECT_LT(worst, c.cpTolerance) << "alpha " << alpha;
    }
  }
}

// Thin-airfoil theory with the thickness factor 1 + 0.77 t/c: Cl = 2 pi alpha (1 + 0.77 t/c)
// for NACA 0012, 0.479 at 4 degrees; the published coordinates and the generated section
// agree with it within 2 per cent, and with each other.
TEST(PanelMethod, Naca0012LiftFollowsThinAirfoilTheory) {
  SolverFolder folder;
  const double theory = 2 * kPi * radians(4) * (1 + 0.77 * 0.12);
  for (const Points& pts : {naca4(0, 0, 0.12, 181), naca4(0, 0, 0.12, 121), referenceAirfoil("n0012.dat")}) {
    setAirfoil(pts);
    Result r = analyse(4);
    ASSERT_FALSE(r.error) << *r.error;
    EXPECT_NEAR(r.cl, theory, 0.02 * theory) << pts.size() << " points";
    EXPECT_NEAR(r.cl, 0.48, 0.02 * 0.48);
    // A symmetric section has its aerodynamic centre at the quarter chord.
    EXPECT_NEAR(r.cmQC, 0.0, 0.01);
  }
}

// NACA 2412: Cl 0.74 at 4 degrees (an inviscid linear-vorticity panel solution), the zero-lift
// angle of thin-airfoil theory (-2.08 degrees) and its quarter-chord moment (-0.053).
TEST(PanelMethod, Naca2412LiftAndMomentFollowThinAirfoilTheory) {
  SolverFolder folder;
  setAirfoil(naca4(0.02, 0.4, 0.12, 181));
  Result at0 = analyse(0);
  Result at4 = analyse(4);
  ASSERT_FALSE(at0.error || at4.error);
  EXPECT_NEAR(at4.cl, 0.74, 0.02 * 0.74);
  const ThinAirfoil theory = thinAirfoil(0.02, 0.4);
  const double zeroLift = -at0.cl / ((at4.cl - at0.cl) / 4.0);  // inviscid lift is linear in alpha
  EXPECT_NEAR(zeroLift, theory.zeroLiftAngle * 180 / kPi, 0.2);
  EXPECT_NEAR(theory.zeroLiftAngle * 180 / kPi, -2.08, 0.01);
  EXPECT_NEAR(at0.cmQC, theory.momentQC, 0.01);
  EXPECT_NEAR(at4.cmQC, theory.momentQC, 0.01);
  // The moment about the leading edge: Cm_LE = Cm_c/4 - Cl/4 for the normal force at 0 degrees.
  EXPECT_NEAR(at0.cmLE, at0.cmQC - 0.25 * at0.cl, 1e-12);

  setAirfoil(naca4(0.04, 0.4, 0.12, 181));
  Result nose = analyse(0);
  ASSERT_FALSE(nose.error);
  EXPECT_NEAR(nose.cmQC, thinAirfoil(0.04, 0.4).momentQC, 0.01);
}

// A symmetric section at zero incidence: mirror-image pressures, no lift, no moment, the
// stagnation point at the leading-edge point; at 5 degrees the stagnation point moves to the
// lower surface and the suction peak to the upper leading edge.
TEST(PanelMethod, SymmetricSectionAtZeroAndFiveDegrees) {
  SolverFolder folder;
  const int n = 181;
  setAirfoil(naca4(0, 0, 0.12, n));
  Result r = analyse(0);
  ASSERT_FALSE(r.error) << *r.error;
  for (int j = 1; j <= n - 1; ++j) EXPECT_NEAR(PublicStuff.PanelCp[j], PublicStuff.PanelCp[n - j], 1e-10);
  for (int i = 1; i <= n; ++i) EXPECT_NEAR(PublicStuff.NodeCp[i], PublicStuff.NodeCp[n + 1 - i], 1e-9);
  EXPECT_NEAR(r.cl, 0, 1e-10);
  EXPECT_NEAR(r.cmLE, 0, 1e-10);
  EXPECT_EQ(r.stagnation, 91);
  EXPECT_NEAR(PublicStuff.NodeCp[91], 1.0, 0.005);
  // The suction peak stands on both surfaces alike.
  const int peak =
      static_cast<int>(std::find(&PublicStuff.PanelCp[1], &PublicStuff.PanelCp[n], r.minCp) - &PublicStuff.PanelCp[0]);
  ASSERT_LT(peak, n);
  EXPECT_NEAR(PublicStuff.PanelCp[n - peak], r.minCp, 1e-10);

  r = analyse(5);
  ASSERT_FALSE(r.error);
  EXPECT_LT(r.stagnation, 91);
  EXPECT_NEAR(PublicStuff.NodeCp[r.stagnation], 1.0, 0.005);
  EXPECT_GT(r.minY, 0);
  EXPECT_LT(r.minX, 0.02);
  // The smallest panel value with its midpoint; of equal values the first panel's.
  int first = 1;
  for (int j = 1; j <= n - 1; ++j)
    if (PublicStuff.PanelCp[j] < PublicStuff.PanelCp[first]) first = j;
  EXPECT_EQ(r.minCp, PublicStuff.PanelCp[first]);
  EXPECT_EQ(r.minX, (PublicStuff.AirfoilX[first] + PublicStuff.AirfoilX[first + 1]) * 0.5);
  EXPECT_EQ(r.minY, (PublicStuff.AirfoilY[first] + PublicStuff.AirfoilY[first + 1]) * 0.5);
  EXPECT_EQ(PublicStuff.NodeCp[n], PublicStuff.NodeCp[1]);
}

// The chord is not applied again: the stored points are already in chord units, so a chord
// of 2 or 0.27 (or 0) gives the same results bit for bit. Scaling the points themselves
// leaves the pressures unchanged; only the position of the minimum scales.
TEST(PanelMethod, ScaleDoesNotChangeThePressures) {
  SolverFolder folder;
  const Points base = naca4(0.02, 0.4, 0.12, 121);
  setAirfoil(base);
  Result ref = analyse(3);
  ASSERT_FALSE(ref.error);
  const auto panelRef = PublicStuff.PanelCp, nodeRef = PublicStuff.NodeCp;
  for (double chord : {2.0, 0.27, 0.0}) {
    setAirfoil(base);
    PublicStuff.Chord = chord;
    Result r = analyse(3);
    ASSERT_FALSE(r.error) << *r.error;
    EXPECT_EQ(PublicStuff.PanelCp, panelRef);
    EXPECT_EQ(r.minX, ref.minX);
    EXPECT_EQ(PublicStuff.AirfoilX[30], base[29].first);  // the stored points are not touched
  }
  for (double k : {2.0, 0.27}) {
    Points scaled = base;
    for (auto& p : scaled) p = {p.first * k, p.second * k};
    setAirfoil(scaled);
    Result r = analyse(3);
    ASSERT_FALSE(r.error);
    for (int j = 1; j <= 120; ++j) EXPECT_NEAR(PublicStuff.PanelCp[j], panelRef[j], 1e-10);
    for (int i = 1; i <= 121; ++i) EXPECT_NEAR(PublicStuff.NodeCp[i], nodeRef[i], 1e-10);
    EXPECT_NEAR(r.minX, k * ref.minX, 1e-12);
    EXPECT_EQ(r.stagnation, ref.stagnation);
    EXPECT_NEAR(r.cl / k, ref.cl, 1e-10);  // the integral is over the stored points
  }
}

// The stagnation search stays inside 1..n when the leading-edge point lies within n/5 of
// either end of the numbering.
TEST(PanelMethod, StagnationWindowStaysOnTheAirfoil) {
  SolverFolder folder;
  const Points base = naca4(0, 0, 0.12, 61);
  for (int shift : {29, 31}) {  // the leading-edge point becomes point 2 or point 60
    Points rotated;
    for (int i = 0; i < 60; ++i) rotated.push_back(base[(i + shift) % 60]);
    rotated.push_back(rotated.front());
    setAirfoil(rotated);
    Result r = analyse(0);
    ASSERT_FALSE(r.error) << *r.error;
    int le = 1;
    for (int i = 1; i <= 61; ++i)
      if (PublicStuff.AirfoilX[i] < PublicStuff.AirfoilX[le]) le = i;
    const int first = std::max(1, static_cast<int>(std::nearbyint(le - 12.2)));
    const int last = std::min(61, static_cast<int>(std::nearbyint(le + 12.2)));
    EXPECT_GE(r.stagnation, first);
    EXPECT_LE(r.stagnation, last);
    for (int i = first; i <= last; ++i) EXPECT_LE(PublicStuff.NodeCp[i], PublicStuff.NodeCp[r.stagnation]);
  }
}

// The search for the stagnation point spans n/5 points either side of the leading-edge point
// and no more. A circle of 61 points (6 degrees apart, the leading-edge point 31) at 40 degrees
// has, with the Kutta condition at point 1, its front stagnation point 2 alpha below the
// leading edge, at -100 degrees (between points 17 and 18, nearer 18): outside the window of
// points round(31 - 12.2) = 19 to 43, whose own largest point pressure is then at point 19.
TEST(PanelMethod, StagnationSearchKeepsToItsWindow) {
  SolverFolder folder;
  std::vector<double> theta;
  setAirfoil(circle(61, &theta));
  Result r = analyse(40);
  ASSERT_FALSE(r.error) << *r.error;
  EXPECT_EQ(r.stagnation, 19);
  // The front stagnation peak itself lies just outside: points 17 and 18, 4 and 2 degrees from
  // it, carry larger point pressures than point 19, 8 degrees away.
  EXPECT_NEAR(theta[17] * 180 / kPi, -102.0, 1e-9);
  EXPECT_GT(PublicStuff.NodeCp[18], PublicStuff.NodeCp[17]);
  EXPECT_GT(PublicStuff.NodeCp[17], PublicStuff.NodeCp[19]);
  EXPECT_GT(PublicStuff.NodeCp[18], 0.99);
}

// Airfoils the method cannot take are refused before any file is written, and nothing of the
// previous analysis changes.
TEST(PanelMethod, RefusesDegenerateAirfoilsBeforeWritingAnything) {
  SolverFolder folder;
  Points good = naca4(0, 0, 0.12, 61);
  Points leTwice = good;
  leTwice.insert(leTwice.begin() + 30, leTwice[30]);  // a file that lists the leading edge twice
  Points folded = good;
  folded[32] = folded[30];  // points 31 and 33 on top of each other
  Points notFinite = good;
  notFinite[10].second = std::nan("");
  struct Case {
    const char* name;
    Points points;
    std::string says;
  } cases[] = {
      {"three points", {{1, 0}, {0, -0.1}, {0, 0.1}}, "at least 4"},
      {"no point", {}, "at least 4"},
      {"leading edge listed twice", leTwice, "Points 31 and 32"},
      {"folded panels", folded, "Points 31 and 33"},
      {"not a number", notFinite, "Point 11"},
      {"402 points", naca4(0, 0, 0.12, 401), "more than 401"},
      {"zero thickness", naca4(0.02, 0.4, 0.0, 61), "coincide"},
  };
  cases[5].points.push_back({1.0, 0.0});
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetToProcessStart();
    setProgramFolder(folder.dir().string());
    PublicStuff.PanelCp.fill(7.0);
    PublicStuff.NodeCp.fill(8.0);
    if (c.points.size() <= 401) {
      setAirfoil(c.points);
    } else {
      setAirfoil(Points(c.points.begin(), c.points.begin() + 401));
      PublicStuff.AirfoilPointCount = 402;
    }
    Result r = analyse(2);
    ASSERT_TRUE(r.error);
    EXPECT_NE(r.error->find(c.says), std::string::npos) << *r.error;
    EXPECT_FALSE(fs::exists(folder.dir() / "matrix.dat"));
    EXPECT_EQ(r.minCp, -99);
    EXPECT_EQ(r.stagnation, -99);
    EXPECT_EQ(PublicStuff.PanelCp[5], 7.0);
    EXPECT_EQ(PublicStuff.NodeCp[5], 8.0);
    linalg::Matrix a;
    EXPECT_TRUE(BuildPanelMatrix(2, a));
  }
}

// A failed solution (here: no solver program) leaves the previous analysis in place.
TEST(PanelMethod, AFailedSolutionKeepsThePreviousResults) {
  SolverFolder folder;
  setAirfoil(naca4(0, 0, 0.12, 61));
  Result first = analyse(2);
  ASSERT_FALSE(first.error);
  const auto panel = PublicStuff.PanelCp, node = PublicStuff.NodeCp;
  fs::remove(folder.dir() / "stavix");
  Result r;
  r.minCp = first.minCp;
  r.stagnation = first.stagnation;
  r.error = SolvePanelMethod(6, r.minCp, r.minX, r.minY, r.stagnation);
  ASSERT_TRUE(r.error);
  EXPECT_NE(r.error->find("stavix"), std::string::npos) << *r.error;
  EXPECT_EQ(PublicStuff.PanelCp, panel);
  EXPECT_EQ(PublicStuff.NodeCp, node);
  EXPECT_EQ(r.minCp, first.minCp);
  EXPECT_EQ(r.stagnation, first.stagnation);
}
