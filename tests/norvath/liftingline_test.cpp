// The lifting-line solution against closed-form lifting-line theory and Glauert's classic
// results for tapered wings (induced-drag factor delta, lift-slope reduction).
#include "norvath/PublicStuff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace norvath;

namespace {

const double kPi = 4.0 * std::atan(1.0);
const double kDeg = kPi / 180.0;

struct Wing {
  int n = 14;
  double ar = 6, taper = 0.35;
  double alphaRoot = 5, alphaTip = 3;  // degrees
  double slopeRoot = 2 * kPi, slopeTip = 2 * kPi;
  double alpha0Root = -2, alpha0Tip = -2;  // degrees
};

std::optional<std::string> solve(const Wing& w) {
  PublicStuff.AspectRatio = w.ar;
  PublicStuff.TaperRatio = w.taper;
  return SolveLiftingLine(w.n, w.alphaRoot * kDeg, w.alphaTip * kDeg, w.slopeRoot, w.slopeTip,
                          w.alpha0Root * kDeg, w.alpha0Tip * kDeg);
}

Wing untwisted(double ar, double taper, int n = 14) {
  Wing w;
  w.n = n;
  w.ar = ar;
  w.taper = taper;
  w.alphaRoot = w.alphaTip = 4;
  w.alpha0Root = w.alpha0Tip = 0;
  return w;
}

double delta() { return 1.0 / PublicStuff.SpanEfficiency - 1.0; }

class LiftingLine : public ::testing::Test {
 protected:
  void SetUp() override { resetToProcessStart(); }
};

}  // namespace

// One harmonic collocated at the root: A_1 = (alpha - alpha0) / (1 + 4b/(a c_r)), with
// 4b/c_r = 2 AR (1 + taper); the loading is elliptic, so e = 1 and CDi = CL^2/(pi AR).
TEST_F(LiftingLine, OneHarmonicIsTheClosedForm) {
  struct Case {
    double ar, taper, alphaRoot, alpha0Root, slope;
  } cases[] = {{6, 0.35, 5, -2, 2 * kPi}, {2, 1, 10, 0, 5.7}, {40, 0, -3, 1, 0.1}, {0.1, 3, 7, -4, 10}};
  for (const Case& c : cases) {
    Wing w;
    w.n = 1;
    w.ar = c.ar;
    w.taper = c.taper;
    w.alphaRoot = c.alphaRoot;
    w.alpha0Root = c.alpha0Root;
    w.alphaTip = c.alphaRoot + 3;  // the tip is no station: its values do not enter
    w.alpha0Tip = c.alpha0Root - 1;
    w.slopeRoot = c.slope;
    w.slopeTip = 2 * c.slope;
    ASSERT_FALSE(solve(w)) << c.ar;
    const double k = 1 + 2 * c.ar * (1 + c.taper) / c.slope;
    const double a1 = (c.alphaRoot - c.alpha0Root) * kDeg / k;
    const double cl = kPi * c.ar * a1;
    EXPECT_NEAR(PublicStuff.FourierA[1], a1, 1e-14 * std::fabs(a1) + 1e-300);
    EXPECT_NEAR(PublicStuff.WingCL, cl, 1e-12 * std::fabs(cl));
    EXPECT_NEAR(PublicStuff.WingCDi, kPi * c.ar * a1 * a1, 1e-12 * kPi * c.ar * a1 * a1);
    EXPECT_EQ(PublicStuff.SpanEfficiency, 1.0);
    EXPECT_NEAR(PublicStuff.CLSlope, kPi * c.ar / k, 1e-7 * kPi * c.ar / k);
    EXPECT_DOUBLE_EQ(PublicStuff.StationTheta[1], kPi / 2);
    // The induced angle of elliptic loading is the same everywhere: CL/(pi AR).
    EXPECT_NEAR(PublicStuff.DistDownwash[1], cl / (kPi * c.ar), 1e-12 * std::fabs(a1));
  }
}

// A trapezoid whose root chord is that of the elliptic wing of equal area (1 + taper = pi/2)
// gives, with one harmonic, the elliptic wing's lift: CL = a alpha / (1 + a/(pi AR)).
TEST_F(LiftingLine, EllipticWingLiftLaw) {
  for (double ar : {3.0, 6.0, 12.0}) {
    Wing w = untwisted(ar, kPi / 2 - 1, 1);
    ASSERT_FALSE(solve(w));
    const double a = 2 * kPi, alpha = 4 * kDeg;
    const double cl = a * alpha / (1 + a / (kPi * ar));
    EXPECT_NEAR(PublicStuff.WingCL, cl, 1e-12);
    EXPECT_NEAR(PublicStuff.WingCDi, cl * cl / (kPi * ar), 1e-14);
    EXPECT_NEAR(PublicStuff.CLSlope, a / (1 + a / (kPi * ar)), 1e-6);
  }
}

// CDi = CL^2 / (pi AR e) whatever the wing; for an untwisted wing CL = slope (alpha - alpha0),
// the intercept is -slope alpha0, and e does not depend on the angle.
TEST_F(LiftingLine, InducedDragAndLinearity) {
  Wing twisted;  // the window's defaults
  Wing varied;
  varied.n = 21;
  varied.ar = 11;
  varied.taper = 1.6;
  varied.alphaRoot = -6;
  varied.alphaTip = 9;
  varied.slopeRoot = 4;
  varied.slopeTip = 7.5;
  varied.alpha0Root = -3;
  varied.alpha0Tip = 1;
  for (const Wing& w : {twisted, varied, untwisted(4, 0), untwisted(30, 1, 7)}) {
    ASSERT_FALSE(solve(w));
    const double cl = PublicStuff.WingCL;
    EXPECT_NEAR(PublicStuff.WingCDi * kPi * w.ar * PublicStuff.SpanEfficiency, cl * cl, 1e-12 * cl * cl);
  }

  Wing u = untwisted(6, 0.5);
  u.alphaRoot = u.alphaTip = 7;
  u.alpha0Root = u.alpha0Tip = -1.5;
  ASSERT_FALSE(solve(u));
  const double slope = PublicStuff.CLSlope, e = PublicStuff.SpanEfficiency;
  EXPECT_NEAR(PublicStuff.WingCL, slope * 8.5 * kDeg, 1e-9);
  EXPECT_NEAR(PublicStuff.CLIntercept, slope * 1.5 * kDeg, 1e-9);
  u.alphaRoot = u.alphaTip = -12;
  ASSERT_FALSE(solve(u));
  EXPECT_NEAR(PublicStuff.SpanEfficiency, e, 1e-12);
  EXPECT_NEAR(PublicStuff.CLSlope, slope, 1e-6 * slope);
}

// The printed law CL = slope*alpha_root + intercept holds for a twisted wing: turning the whole
// wing (root and tip together) moves CL along it.
TEST_F(LiftingLine, LiftLawOfATwistedWing) {
  Wing w;  // root 5, tip 3 degrees
  ASSERT_FALSE(solve(w));
  const double slope = PublicStuff.CLSlope, intercept = PublicStuff.CLIntercept;
  EXPECT_NEAR(slope * 5 * kDeg + intercept, PublicStuff.WingCL, 1e-12);
  for (double turn : {-9.0, 4.0, 11.0}) {
    Wing t = w;
    t.alphaRoot += turn;
    t.alphaTip += turn;
    ASSERT_FALSE(solve(t));
    EXPECT_NEAR(PublicStuff.WingCL, slope * t.alphaRoot * kDeg + intercept, 1e-6) << turn;
  }
}

// Glauert's induced-drag factor of untwisted tapered wings with section slope 2 pi (the
// classic chart of delta against taper ratio for AR 4 to 10): about 0.05 for the rectangular
// wing of AR 6, smallest near taper 0.3 to 0.4, larger for larger aspect ratios, and largest
// for the pointed wing.
TEST_F(LiftingLine, GlauertInducedDragFactor) {
  ASSERT_FALSE(solve(untwisted(6, 1)));
  EXPECT_NEAR(delta(), 0.05, 0.01);

  double previousRectangular = 0, previousPointed = 0;
  for (double ar : {4.0, 6.0, 8.0, 10.0}) {
    double best = 1e9, bestTaper = -1;
    for (int k = 0; k <= 100; ++k) {
      ASSERT_FALSE(solve(untwisted(ar, k * 0.01)));
      if (delta() < best) {
        best = delta();
        bestTaper = k * 0.01;
      }
    }
    EXPECT_GE(bestTaper, 0.3) << ar;
    EXPECT_LE(bestTaper, 0.4) << ar;
    EXPECT_LT(best, 0.02) << ar;
    ASSERT_FALSE(solve(untwisted(ar, 1)));
    const double rectangular = delta();
    ASSERT_FALSE(solve(untwisted(ar, 0)));
    const double pointed = delta();
    EXPECT_GT(pointed, rectangular) << ar;
    EXPECT_GT(rectangular, previousRectangular) << ar;
    EXPECT_GT(pointed, previousPointed) << ar;
    previousRectangular = rectangular;
    previousPointed = pointed;
  }
}

// Lift slope: the rectangular wing of AR 6 near 4.53 per radian, every wing below the elliptic
// a/(1 + a/(pi AR)), and the taper of least induced drag within 1 per cent of it.
TEST_F(LiftingLine, LiftSlopeAgainstTheEllipticWing) {
  ASSERT_FALSE(solve(untwisted(6, 1)));
  EXPECT_NEAR(PublicStuff.CLSlope, 4.53, 0.01 * 4.53);
  for (double ar : {4.0, 6.0, 10.0}) {
    const double elliptic = 2 * kPi / (1 + 2 * kPi / (kPi * ar));
    for (double taper : {0.0, 0.35, 1.0}) {
      ASSERT_FALSE(solve(untwisted(ar, taper, 21)));
      EXPECT_LT(PublicStuff.CLSlope, elliptic) << ar << " " << taper;
    }
    ASSERT_FALSE(solve(untwisted(ar, 0.35, 21)));
    EXPECT_GT(PublicStuff.CLSlope, 0.99 * elliptic) << ar;
  }
}

// The span distributions are the physical ones: the geometric angle splits into the effective
// and the induced angle, the section lift is the section slope times the effective angle, the
// section induced drag Cl alpha_i, and the induced-angle panel agrees with the downwash panel.
TEST_F(LiftingLine, SpanDistributionsArePhysical) {
  Wing w;
  w.slopeRoot = 6.8;
  w.slopeTip = 5.2;
  w.alpha0Tip = -0.5;
  ASSERT_FALSE(solve(w));
  double largestSectionCl = 0;
  for (int e = 1; e <= w.n; ++e) {
    const double c = std::cos(PublicStuff.StationTheta[e]);
    const double alpha = (w.alphaRoot + (w.alphaTip - w.alphaRoot) * c) * kDeg;
    const double alpha0 = (w.alpha0Root + (w.alpha0Tip - w.alpha0Root) * c) * kDeg;
    const double slope = w.slopeRoot + (w.slopeTip - w.slopeRoot) * c;
    const double alphaI = PublicStuff.DistDownwash[e];
    EXPECT_NEAR(PublicStuff.DistAlphaA[e] * kDeg, alpha - alpha0, 1e-13) << e;
    EXPECT_NEAR(PublicStuff.DistCl[e], slope * (alpha - alpha0 - alphaI), 1e-13) << e;
    EXPECT_NEAR(PublicStuff.DistAlphaI[e] * kDeg, -alphaI, 1e-15) << e;
    EXPECT_NEAR(PublicStuff.DistAlphaO[e] * kDeg, alpha - alpha0 - alphaI, 1e-13) << e;
    EXPECT_NEAR(PublicStuff.DistCd[e], PublicStuff.DistCl[e] * alphaI, 1e-15) << e;
    EXPECT_GT(alphaI, 0) << e;
    largestSectionCl = std::max(largestSectionCl, PublicStuff.DistCl[e]);
  }
  // Sections carry lift of the wing's order: the largest section Cl lies above the wing CL.
  EXPECT_GT(largestSectionCl, PublicStuff.WingCL);
}

// The window's default wing: e just below 1, slope below 2 pi, a positive intercept, and the
// geometric angle growing from the station next to the tip to the root.
TEST_F(LiftingLine, DefaultWing) {
  ASSERT_FALSE(solve(Wing{}));
  EXPECT_LT(PublicStuff.SpanEfficiency, 1);
  EXPECT_GT(PublicStuff.SpanEfficiency, 0.95);
  EXPECT_LT(PublicStuff.CLSlope, 2 * kPi);
  EXPECT_GT(PublicStuff.CLIntercept, 0);
  for (int e = 2; e <= 14; ++e) EXPECT_GT(PublicStuff.DistAlphaA[e], PublicStuff.DistAlphaA[e - 1]) << e;
  EXPECT_DOUBLE_EQ(PublicStuff.StationTheta[14], kPi / 2);
  EXPECT_DOUBLE_EQ(PublicStuff.StationTheta[1], kPi / 28);
  // The matrices: the assembled system is kept, (column, equation), right side in column 15.
  EXPECT_NEAR(PublicStuff.LLMatrixCopy(15, 14), 7 * kDeg, 1e-15);
  EXPECT_NEAR(PublicStuff.LLMatrixCopy(1, 14), 1 + 2 * 6 * 1.35 / (2 * kPi), 1e-14);
}

// Entries beyond the current N keep what an earlier, larger solution left.
TEST_F(LiftingLine, EntriesBeyondNAreKept) {
  Wing w;
  w.n = 21;
  ASSERT_FALSE(solve(w));
  const StationArray theta = PublicStuff.StationTheta, cl = PublicStuff.DistCl;
  w.n = 5;
  ASSERT_FALSE(solve(w));
  EXPECT_DOUBLE_EQ(PublicStuff.StationTheta[5], kPi / 2);
  for (int e = 6; e <= 21; ++e) {
    EXPECT_EQ(PublicStuff.StationTheta[e], theta[e]);
    EXPECT_EQ(PublicStuff.DistCl[e], cl[e]);
  }
}

// Requests the solution cannot take are refused with a message, and nothing is written.
TEST_F(LiftingLine, RefusalsWriteNothing) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(CheckFourierCount(0));
  EXPECT_TRUE(CheckFourierCount(22));
  EXPECT_TRUE(CheckFourierCount(14.5));
  EXPECT_TRUE(CheckFourierCount(std::nan("")));
  EXPECT_FALSE(CheckFourierCount(1));
  EXPECT_FALSE(CheckFourierCount(21));

  ASSERT_FALSE(solve(Wing{}));
  const PublicStuffData before = PublicStuff;
  struct Case {
    const char* what;
    Wing wing;
  };
  std::vector<Case> cases;
  auto add = [&](const char* what, auto change) {
    Wing w;
    change(w);
    cases.push_back({what, w});
  };
  add("N 0", [](Wing& w) { w.n = 0; });
  add("N 22", [](Wing& w) { w.n = 22; });
  add("negative taper", [](Wing& w) { w.taper = -0.2; });
  add("taper -1", [](Wing& w) { w.taper = -1; });
  add("zero aspect ratio", [](Wing& w) { w.ar = 0; });
  add("zero slope", [](Wing& w) { w.slopeRoot = w.slopeTip = 0; });
  add("zero slope at the root", [](Wing& w) { w.slopeRoot = 0; });
  add("no lift", [](Wing& w) {
    w.alphaRoot = w.alpha0Root = 2;
    w.alphaTip = w.alpha0Tip = -1;
  });
  add("infinite angle", [&](Wing& w) { w.alphaTip = inf; });
  add("infinite taper", [&](Wing& w) { w.taper = inf; });
  for (const Case& c : cases) {
    PublicStuff.AspectRatio = c.wing.ar;
    PublicStuff.TaperRatio = c.wing.taper;
    const auto refusal = SolveLiftingLine(c.wing.n, c.wing.alphaRoot * kDeg, c.wing.alphaTip * kDeg, c.wing.slopeRoot,
                                          c.wing.slopeTip, c.wing.alpha0Root * kDeg, c.wing.alpha0Tip * kDeg);
    ASSERT_TRUE(refusal) << c.what;
    EXPECT_FALSE(refusal->empty()) << c.what;
    EXPECT_EQ(PublicStuff.WingCL, before.WingCL) << c.what;
    EXPECT_EQ(PublicStuff.SpanEfficiency, before.SpanEfficiency) << c.what;
    EXPECT_EQ(PublicStuff.FourierA, before.FourierA) << c.what;
    EXPECT_EQ(PublicStuff.DistCl, before.DistCl) << c.what;
    EXPECT_EQ(PublicStuff.StationTheta, before.StationTheta) << c.what;
    EXPECT_EQ(PublicStuff.LLMatrixCopy(15, 14), before.LLMatrixCopy(15, 14)) << c.what;
  }
}

// The drawn planform keeps the aspect ratio, b^2/S = (2s)^2 / ((c_r + c_t) s); below about
// AR 5.1 (taper 0.35 in the window's picture) the root chord is held at 0.7 of the height.
// Whatever the taper, the outline (root centred on mid-height, the quarter-chord line
// straight) stays within 0.35 h of mid-height and within 0.7 w of the root.
TEST(Planform, KeepsTheAspectRatio) {
  const double w = 10575, h = 6135;
  for (double ar : {0.1, 1.0, 4.0, 5.0, 5.2, 6.0, 30.0, 100.0}) {
    for (double taper : {0.0, 0.35, 1.0, 1.3, 2.0, 7.0, -0.2, -0.6, -3.0}) {
      const auto p = PlanformFor(w, h, ar, taper);
      ASSERT_TRUE(p);
      const double s = p->semispan;
      EXPECT_NEAR(4 * s * s / ((p->rootChord + p->tipChord) * s), ar, 1e-12 * ar) << ar << " " << taper;
      EXPECT_LE(std::fabs(p->rootChord), 0.7 * h * (1 + 1e-15));
      EXPECT_GT(s, 0);
      EXPECT_LE(s, 0.7 * w * (1 + 1e-15));
      EXPECT_DOUBLE_EQ(p->tipChord, taper * p->rootChord);
      // Corners below mid-height (positive) and above it (negative): root leading and trailing
      // edges, tip trailing and leading edges.
      const double quarter = -0.25 * p->rootChord;
      const double corners[4] = {-0.5 * p->rootChord, 0.5 * p->rootChord, quarter + 0.75 * p->tipChord,
                                 quarter - 0.25 * p->tipChord};
      double reach = 0;
      for (double c : corners) reach = std::fmax(reach, std::fabs(c));
      EXPECT_LE(reach, 0.35 * h * (1 + 1e-12)) << ar << " " << taper;
      // Held only where it had to be: then the outline fills the band, or the span is full.
      EXPECT_TRUE(std::fabs(reach - 0.35 * h) < 1e-9 * h || s == 0.7 * w) << ar << " " << taper;
    }
  }
  // Taper 2 at aspect ratio 1: the tip chord 0.56 h, its trailing edge 0.35 h below mid-height.
  const auto wide = PlanformFor(w, h, 1, 2);
  EXPECT_NEAR(wide->tipChord, 0.56 * h, 1e-9 * h);
  EXPECT_NEAR(wide->rootChord, 0.28 * h, 1e-9 * h);
  const double clampBegins = 4 * 0.7 * w / (1.35 * 0.7 * h);  // about 5.107
  EXPECT_DOUBLE_EQ(PlanformFor(w, h, clampBegins * 1.001, 0.35)->semispan, 0.7 * w);
  EXPECT_DOUBLE_EQ(PlanformFor(w, h, clampBegins * 0.999, 0.35)->rootChord, 0.7 * h);
  EXPECT_LT(PlanformFor(w, h, 4, 0.35)->semispan, 0.7 * w);

  EXPECT_FALSE(PlanformFor(w, h, 6, -1));
  EXPECT_FALSE(PlanformFor(w, h, 6, std::numeric_limits<double>::infinity()));
}
