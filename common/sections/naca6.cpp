// NACA 6- and 6A-series mean lines and section points (the method is described in naca6.h).
#include "sections/naca6.h"

#include "sections/cosine_points.h"

#include <cmath>
#include <numbers>

namespace sections {

namespace {

constexpr double kPi = std::numbers::pi;

// u ln|u|, 0 at u = 0.
double uLog(double u) { return u == 0 ? 0 : u * std::log(std::fabs(u)); }

// The a = 0.8 (modified) line: K times the a = 0.8 line ahead of kBlendStart, the straight
// line kAftSlope (1 - x) from kBlendEnd, a cubic between (per unit design lift coefficient).
constexpr double kModifiedScale = 0.97955;
constexpr double kAftSlope = 0.2452;
constexpr double kBlendStart = 0.85;
constexpr double kBlendEnd = 0.90;

bool isWhole(double v) { return std::isfinite(v) && v == std::floor(v); }

}  // namespace

MeanLinePoint naca6MeanLine(double x, double a, double cli) {
  x = std::fmin(std::fmax(x, 0.0), 1.0);
  a = std::fmin(std::fmax(a, 0.0), 1.0);
  // The slope is logarithmically infinite at the leading edge (and at the trailing edge for
  // a = 1); there it is returned as an infinity of the sign of cli, or 0 when cli is 0.
  const double steep = cli == 0 ? 0.0 : std::copysign(HUGE_VAL, cli);
  if (1 - a < 1e-7) {
    // Uniform load: y = -cli/(4 pi) [x ln x + (1 - x) ln(1 - x)].
    const double f = -cli / (4 * kPi);
    const double y = f * (uLog(x) + uLog(1 - x));
    if (x == 0) return {y, steep};
    if (x == 1) return {y, -steep};
    return {y, f * (std::log(x) - std::log(1 - x))};
  }
  const double b = 1 - a;
  const double g = -(a * a * (0.5 * (a == 0 ? 0 : std::log(a)) - 0.25) + 0.25) / b;
  const double h = b * (0.5 * std::log(b) - 0.25) + g;
  const double f = cli / (2 * kPi * (a + 1));
  const double am = a - x, om = 1 - x;
  const double y = ((0.5 * am * uLog(am) - 0.5 * om * uLog(om) + 0.25 * om * om - 0.25 * am * am) / b -
                    uLog(x) + g - h * x);
  if (x == 0) return {f * y, steep};
  const double slope = (uLog(om) - uLog(am)) / b - std::log(x) - 1 - h;
  return {f * y, f * slope};
}

MeanLinePoint naca6aMeanLine(double x, double cli) {
  x = std::fmin(std::fmax(x, 0.0), 1.0);
  if (x <= kBlendStart) {
    return naca6MeanLine(x, 0.8, kModifiedScale * cli);
  }
  if (x >= kBlendEnd) return {kAftSlope * cli * (1 - x), -kAftSlope * cli};
  // Cubic Hermite between the scaled curve at kBlendStart and the straight line at kBlendEnd.
  const MeanLinePoint s = naca6MeanLine(kBlendStart, 0.8, kModifiedScale);
  const double y1 = kAftSlope * (1 - kBlendEnd), d1 = -kAftSlope;
  const double w = kBlendEnd - kBlendStart, t = (x - kBlendStart) / w;
  const double h00 = (2 * t - 3) * t * t + 1, h10 = ((t - 2) * t + 1) * t, h01 = (3 - 2 * t) * t * t,
               h11 = (t - 1) * t * t;
  const double y = h00 * s.yc + h10 * w * s.slope + h01 * y1 + h11 * w * d1;
  const double dy = ((6 * t - 6) * t * s.yc + ((3 * t - 4) * t + 1) * w * s.slope + (6 - 6 * t) * t * y1 +
                     (3 * t - 2) * t * w * d1) / w;
  return {cli * y, cli * dy};
}

std::string naca6Unsupported(const Naca6Request& r) {
  if (!isWhole(r.family) || r.family < 3 || r.family > 7) return "the series digit must be 3 to 7";
  const int family = static_cast<int>(r.family);
  if (r.series == Naca6Series::SixA) {
    if (family >= 6) return "the 6A series has no 66A or 67A family";
    if (family == 5) return "no basic thickness form of the NACA 65A family is available";
  }
  if (!std::isfinite(r.thicknessPercent) || r.thicknessPercent < 0 ||
      r.thicknessPercent > kNaca6MaxThicknessPercent)
    return "the thickness must be 0 to 21 per cent of the chord";
  if (!std::isfinite(r.designLiftTenths) || r.designLiftTenths < 0 ||
      r.designLiftTenths > kNaca6MaxDesignLiftTenths)
    return "the design lift coefficient must be 0 to 1.0 (0 to 10 tenths)";
  if (r.series == Naca6Series::Six && (!std::isfinite(r.meanLineA) || r.meanLineA < 0 || r.meanLineA > 1))
    return "the mean-line parameter a must be 0 to 1.0";
  return {};
}

Naca6Section naca6Section(const Naca6Request& r, int n) {
  Naca6Section out;
  out.error = naca6Unsupported(r);
  if (out.error.empty() && (n < 2 || n > 401)) out.error = "the point count must be 2 to 401";
  if (!out.error.empty()) return out;

  const Naca6Thickness form(r.series, static_cast<int>(r.family), r.thicknessPercent / 100);
  const double cli = r.designLiftTenths / 10;
  const SectionPoints points = sectionOnCosineStations(
      n,
      [&](double station) {
        return r.series == Naca6Series::SixA ? naca6aMeanLine(station, cli) : naca6MeanLine(station, r.meanLineA, cli);
      },
      [&](double station) { return form.halfThickness(station); });
  out.x = points.x;
  out.y = points.y;
  return out;
}

}  // namespace sections
