#include "norvath/PublicStuff.h"

#include "linalg/gauss.h"

#include <cmath>

namespace norvath {

PublicStuffData PublicStuff;

void resetToProcessStart() { PublicStuff = PublicStuffData{}; }

namespace {

const double kPi = 4.0 * std::atan(1.0);

double lerpSpan(double root, double tip, double cosTheta) { return root + (tip - root) * cosTheta; }

double stationTheta(int e, int n) { return e * (kPi / 2.0) / n; }

// CL = pi AR A_1 of the solution left in column n+1.
double liftOf(const linalg::Matrix& m, int n, double aspectRatio) { return aspectRatio * kPi * m(n + 1, 1); }

bool allFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

std::optional<std::string> CheckFourierCount(double n) {
  if (!(n >= 1 && n <= kMaxStations) || n != std::floor(n))
    return "The number of Fourier coefficients must be a whole number from 1 to 21.";
  return std::nullopt;
}

std::optional<std::string> CheckLiftingLineInputs(double n, double aspectRatio, double taperRatio,
                                                   double rootSlope, double tipSlope) {
  if (auto refusal = CheckFourierCount(n)) return refusal;
  if (!(taperRatio >= 0)) return "The taper ratio must not be negative.";
  if ((1.0 + taperRatio) * aspectRatio == 0) return "The aspect ratio must not be zero.";
  // Station N is the root itself, where the slope is the root's (cos(pi/2) is not exactly 0).
  if (rootSlope == 0) return "The section lift curve slope must not be zero.";
  const int count = static_cast<int>(n);
  for (int e = 1; e <= count; ++e)
    if (lerpSpan(rootSlope, tipSlope, std::cos(stationTheta(e, count))) == 0)
      return "The section lift curve slope must not be zero.";
  return std::nullopt;
}

std::optional<std::string> SolveLiftingLine(int n, double alphaRoot, double alphaTip, double slopeRoot,
                                            double slopeTip, double alpha0Root, double alpha0Tip) {
  PublicStuffData& ps = PublicStuff;
  const double ar = ps.AspectRatio;
  const double taper = ps.TaperRatio;
  if (auto refusal = CheckLiftingLineInputs(n, ar, taper, slopeRoot, slopeTip)) return refusal;
  const char* const kNoSolution = "The lifting-line system cannot be solved for these inputs.";

  // Everything is formed in working copies and stored only once the solution stands.
  StationArray theta = ps.StationTheta, slope = ps.StationSlope;
  linalg::Matrix system = ps.LLMatrix;

  // Collocation: sum_i A_i sin(n_i th) (n_i / sin th + 4b / (a c)) = alpha - alpha0, with
  // n_i = 2i - 1 and 4b/(a c) = 2 AR (1 + taper) / (a (1 + (taper - 1) cos th)).
  const double k = 2.0 * ar * (1.0 + taper);
  for (int e = 1; e <= n; ++e) {
    theta[e] = stationTheta(e, n);
    const double c = std::cos(theta[e]), s = std::sin(theta[e]);
    slope[e] = lerpSpan(slopeRoot, slopeTip, c);
    const double alpha = lerpSpan(alphaRoot, alphaTip, c);
    const double alpha0 = lerpSpan(alpha0Root, alpha0Tip, c);
    system(n + 1, e) = alpha - alpha0;
    const double chordTerm = k / (slope[e] * (1.0 + (taper - 1.0) * c));
    for (int i = 1; i <= n; ++i) {
      const double harmonic = 2 * i - 1;
      system(i, e) = std::sin(harmonic * theta[e]) * (harmonic / s + chordTerm);
    }
  }
  linalg::Matrix assembled = ps.LLMatrixCopy;
  for (int e = 1; e <= n; ++e)
    for (int i = 1; i <= n + 1; ++i) assembled(i, e) = system(i, e);

  if (!linalg::GaussSolve(system, n)) return kNoSolution;
  StationArray a = ps.FourierA;
  for (int e = 1; e <= n; ++e) a[e] = system(n + 1, e);
  if (a[1] == 0) return "The wing carries no lift, so its span efficiency is undefined.";

  // Wing coefficients: CL = pi AR A_1, CDi = pi AR sum (2i-1) A_i^2, e = 1/(1 + delta).
  const double cl = ar * kPi * a[1];
  double sumDrag = 0, delta = 0;
  for (int i = 1; i <= n; ++i) {
    sumDrag += (2 * i - 1) * a[i] * a[i];
    if (i >= 2) delta += (2 * i - 1) * (a[i] / a[1]) * (a[i] / a[1]);
  }
  const double cdi = kPi * ar * sumDrag;
  const double efficiency = 1.0 / (1.0 + delta);

  // Span distributions. With s1 = sum A sin(n th) and s2 = sum n A sin(n th)/sin th, the
  // section lift coefficient is Cl = 4b s1 / c = 2 AR (1 + taper) s1 c_r/c, the induced angle
  // alpha_i = s2 (= -w/V), and the effective angle from zero lift alpha_eff = Cl / a, so that
  // alpha_eff + alpha_i = alpha - alpha0 by the station's own equation.
  StationArray alphaA = ps.DistAlphaA, alphaI = ps.DistAlphaI, alphaO = ps.DistAlphaO;
  StationArray sectionCl = ps.DistCl, sectionCd = ps.DistCd, downwash = ps.DistDownwash;
  const double toDegrees = 180.0 / kPi;
  for (int e = 1; e <= n; ++e) {
    const double th = theta[e];
    const double chordRatio = 1.0 / (1.0 + (taper - 1.0) * std::cos(th));  // c_r / c
    double s1 = 0, s2 = 0;
    for (int i = 1; i <= n; ++i) {
      const double harmonic = 2 * i - 1;
      s1 += a[i] * std::sin(harmonic * th);
      s2 += harmonic * a[i] * std::sin(harmonic * th) / std::sin(th);
    }
    const double effective = s1 * chordRatio * k / slope[e];
    const double induced = -s2;
    downwash[e] = s2;
    alphaA[e] = (effective - induced) * toDegrees;
    sectionCl[e] = effective * slope[e];
    sectionCd[e] = -sectionCl[e] * induced;
    alphaO[e] = effective * toDegrees;
    alphaI[e] = induced * toDegrees;
    if (!allFinite({downwash[e], alphaA[e], sectionCl[e], sectionCd[e], alphaO[e], alphaI[e]}))
      return kNoSolution;
  }

  // Lift-curve slope from the whole wing turned by 0.01 degree; the law is written with the
  // root angle, CL = slope*alpha_root + intercept, and holds for the wing as twisted.
  const double dAlpha = kPi * 0.01 / 180.0;
  for (int e = 1; e <= n; ++e) {
    for (int i = 1; i <= n; ++i) system(i, e) = assembled(i, e);
    system(n + 1, e) = assembled(n + 1, e) + dAlpha;
  }
  if (!linalg::GaussSolve(system, n)) return kNoSolution;
  const double clSlope = (liftOf(system, n, ar) - cl) / dAlpha;
  const double clIntercept = cl - alphaRoot * clSlope;
  if (!allFinite({cl, cdi, efficiency, clSlope, clIntercept})) return kNoSolution;

  ps.Pi = kPi;
  ps.WingCL = cl;
  ps.WingCDi = cdi;
  ps.SpanEfficiency = efficiency;
  ps.CLSlope = clSlope;
  ps.CLIntercept = clIntercept;
  ps.StationTheta = theta;
  ps.StationSlope = slope;
  ps.FourierA = a;
  ps.DistAlphaA = alphaA;
  ps.DistAlphaI = alphaI;
  ps.DistAlphaO = alphaO;
  ps.DistCl = sectionCl;
  ps.DistCd = sectionCd;
  ps.DistDownwash = downwash;
  ps.LLMatrix = system;
  ps.LLMatrixCopy = assembled;
  return std::nullopt;
}

std::optional<PlanformSize> PlanformFor(double w, double h, double aspectRatio, double taperRatio) {
  const double k = (taperRatio + 1.0) * aspectRatio;
  if (k == 0) return std::nullopt;
  PlanformSize p;
  p.semispan = 0.7 * w;
  p.rootChord = 4.0 * p.semispan / k;
  // The outline hangs from the quarter-chord line, with the root centred on mid-height: per
  // unit root chord its corners lie 0.5 above and below mid-height at the root, and
  // 0.25 + 0.25 taper above and 0.75 taper - 0.25 below it at the tip. Its chordwise extent
  // is thus the root chord as long as the tip chord is at most the root chord; a wider tip
  // (or a tip inverted beyond a third of the root) reaches further and sets the scale.
  const double extent = 2 * std::fmax(0.5, std::fmax(std::fabs(0.25 + 0.25 * taperRatio),
                                                     std::fabs(0.75 * taperRatio - 0.25)));
  if (std::fabs(p.rootChord) * extent > 0.7 * h) {
    p.rootChord = std::copysign(0.7 * h / extent, p.rootChord);
    p.semispan = k * p.rootChord * 0.25;
  }
  p.tipChord = taperRatio * p.rootChord;
  if (!allFinite({p.semispan, p.rootChord, p.tipChord})) return std::nullopt;
  return p;
}

}  // namespace norvath
