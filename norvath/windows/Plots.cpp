/*
 * Draws what PublicStuff holds into a picture box: the wing outline, the lift law printed over it,
 * or six panels of span distributions. DrawPlanform and PlotDistributions each clear the picture
 * first, so they replace one another, while PrintLiftLaw adds to what is there. Vertical positions
 * grow downwards, and lineTo continues from the point where the last drawing call ended, so the
 * order of the calls shapes the figure.
 */
#include "norvath/windows/Plots.h"

#include "forms/vbcolor.h"
#include "numtext/numtext.h"

#include <algorithm>
#include <cmath>

namespace norvath {
namespace {

// More horizontal grid lines than this in one panel would be a grey smear (and a range near
// the limits of a double would never end the loop); such a panel gets none.
constexpr int kMaxGridLines = 200;

// A spread this small against the values' own size is rounding noise, not a distribution.
constexpr double kRoundingLevel = 1e-9;

void printAt(forms::PictureBox& pic, double x, double y, const QString& text) {
  pic.setCurrent(x, y);
  pic.print(text);
}

QString masked(double value, const char* mask) { return QString::fromStdString(numtext::formatMask(value, mask)); }

}  // namespace

void DrawPlanform(forms::PictureBox& pic) {
  const double w = pic.scaleWidth(), h = pic.scaleHeight();
  const std::optional<PlanformSize> p = PlanformFor(w, h, PublicStuff.AspectRatio, PublicStuff.TaperRatio);
  pic.cls();
  // Plane of symmetry.
  pic.line(0.15 * w, 0.1 * h, 0.15 * w, 0.9 * h);
  // The picture is already cleared here, so a planform without finite size shows just the symmetry
  // line and no stale outline.
  if (!p) return;
  const double cr = p->rootChord, ct = p->tipChord, s = p->semispan;
  const double quarterChord = 0.5 * h - 0.25 * cr;
  pic.line(0.15 * w, quarterChord, 0.9 * w, quarterChord);
  // Outline: root leading edge, root trailing edge, tip trailing edge, tip leading edge.
  pic.line(0.15 * w, 0.5 * h - 0.5 * cr, 0.15 * w, 0.5 * h + 0.5 * cr);
  // Continues from the root trailing edge. The tip hangs on the same quarter-chord line, and with
  // a taper ratio of 0 both tip corners fall together in a point.
  pic.lineTo(0.15 * w + s, quarterChord + 0.75 * ct);
  pic.lineTo(0.15 * w + s, quarterChord - 0.25 * ct);
  pic.lineTo(0.15 * w, 0.5 * h - 0.5 * cr);
}

// The slope is per radian, so Alpha_root in the printed law is in radians although the window
// takes it in degrees.
QString LiftLawText(double slope, double intercept) {
  return "CL = " + masked(slope, "##.###") + "*Alpha_root + " + masked(intercept, "#0.0###");
}

void PrintLiftLaw(forms::PictureBox& pic) {
  const double w = pic.scaleWidth(), h = pic.scaleHeight();
  pic.setFontBold(true);
  pic.setFontSize(12);
  printAt(pic, 0.38 * w, 0.03 * h, "Wing Lift Coefficient");
  printAt(pic, 0.35 * w, 0.08 * h, LiftLawText(PublicStuff.CLSlope, PublicStuff.CLIntercept));
}

void PlotDistributions(forms::PictureBox& pic, int n) {
  pic.cls();
  const double w = pic.scaleWidth(), h = pic.scaleHeight();
  const double row1 = 0.333333 * h, row2 = 0.666667 * h;
  pic.pset(0.5 * w, 0);
  pic.lineTo(0.5 * w, h);
  pic.pset(0, row1);
  pic.lineTo(w, row1);
  pic.pset(0, row2);
  pic.lineTo(w, row2);

  struct Panel {
    double x0, x1, y0, y1;
    const StationArray& values;
    const char* label;
    bool alpha;  // an angle: the label is a subscript of the Greek alpha
  };
  const Panel panels[] = {
      {0, 0.5 * w, 0, row1, PublicStuff.DistAlphaA, "a", true},
      {0, 0.5 * w, row1, row2, PublicStuff.DistAlphaI, "i", true},
      {0, 0.5 * w, row2, h, PublicStuff.DistAlphaO, "o", true},
      {0.5 * w, w, 0, row1, PublicStuff.DistCl, "Cl", false},
      {0.5 * w, w, row1, row2, PublicStuff.DistCd, "Cd", false},
      {0.5 * w, w, row2, h, PublicStuff.DistDownwash, "-w", false},
  };
  for (const Panel& p : panels) {
    // The symbol font shows "a" as alpha. The old font must be back before PlotPanel prints its
    // label at 0.3875 of the panel height, slightly right of and below this one at 0.36, which
    // makes it a subscript.
    if (p.alpha) {
      const QString font = pic.fontName();
      pic.setFontName("symbol");
      pic.setFontSize(8);
      printAt(pic, p.x0 + 0.05 * (p.x1 - p.x0), p.y0 + 0.36 * (p.y1 - p.y0), "a");  // alpha
      pic.setFontName(font);
    }
    PlotPanel(pic, p.x0, p.x1, p.y0, p.y1, PublicStuff.StationTheta, p.values, n, "2y/b", p.label);
  }
}

// Counts lines one whole unit of value apart, from the maximum down. With top 0, bottom 100 and
// range 4 a unit is 25, and lines fall at 25, 49.975 and 74.95, giving 3. The factor 0.999 keeps
// rounding from losing the last line; a range below 2 gives none.
int HorizontalGridLines(double top, double bottom, double range) {
  if (!std::isfinite(range) || !(range > 0)) return 0;
  const double unit = (bottom - top) / range;
  if (!std::isfinite(unit) || !(unit > 0)) return 0;
  int count = 0;
  for (double y = top + unit; y <= bottom - unit; y += 0.999 * unit)
    if (++count > kMaxGridLines) return 0;
  return count;
}

void PlotPanel(forms::PictureBox& pic, double x0, double x1, double y0, double y1, const StationArray& positions,
               const StationArray& values, int n, const QString& xlabel, const QString& ylabel) {
  // The station arrays end at index kMaxStations, so a larger count would read past them.
  n = std::clamp(n, 0, kMaxStations);
  const double w = x1 - x0, h = y1 - y0;
  double ymax = -1e20, ymin = 1e20;
  for (int i = 1; i <= n; ++i) {
    if (values[i] > ymax) ymax = values[i];
    if (values[i] < ymin) ymin = values[i];
  }

  const double left = x0 + 0.15 * w, right = x0 + 0.95 * w;
  const double top = y0 + 0.05 * h, bottom = y0 + 0.8 * h;
  pic.line(left, top, left, bottom);
  pic.lineTo(right, bottom);
  pic.lineTo(right, top);
  pic.lineTo(left, top);

  pic.setFontSize(8);
  printAt(pic, 0.46 * (left + right), y0 + 0.85 * h, xlabel);
  printAt(pic, left, y0 + 0.85 * h, "0");
  printAt(pic, right, y0 + 0.85 * h, "1");
  printAt(pic, x0 + 0.075 * w, top + 0.45 * (bottom - top), ylabel);
  printAt(pic, x0 + 0.03 * w, y0 + 0.75 * h, masked(ymin, "#0.000"));
  printAt(pic, x0 + 0.03 * w, y0 + 0.025 * h, masked(ymax, "#0.000"));

  for (int k = 1; k <= 9; ++k) {
    const double x = left + k * 0.1 * (right - left);
    pic.line(x, top, x, bottom, forms::kLightGrey);
  }
  const double range = ymax - ymin;
  const double size = std::max(std::fabs(ymax), std::fabs(ymin));
  // Also keeps a zero range out of the divisions below. Values near 0.5 that differ by 1e-12 stay
  // under the limit of 5e-10 and are drawn as a level line at mid-height.
  const bool scaled = std::isfinite(range) && range > kRoundingLevel * size;
  if (scaled) {
    const double unit = (bottom - top) / range;
    const int lines = HorizontalGridLines(top, bottom, range);
    double y = top + unit;
    // Start and step must match HorizontalGridLines, which counted the lines for exactly these
    // positions.
    for (int k = 0; k < lines; ++k, y += 0.999 * unit) pic.line(left, y, right, y, forms::kLightGrey);
  }

  auto at = [&](int i) {
    // Station 1 lies nearest the tip and station n at the root, so the curve runs from right to
    // left. With 14 stations it starts at cos(pi/28), about 0.994, just short of the right edge.
    const double x = left + (right - left) * std::cos(positions[i]);
    const double y = scaled ? bottom + (top - bottom) * (values[i] - ymin) / range : 0.5 * (top + bottom);
    return std::pair{x, y};
  };
  for (int i = 1; i <= n; ++i) {
    const auto [x, y] = at(i);
    // The first point only sets the position; a lineTo here would join the curve to the last grid
    // line.
    if (i == 1)
      pic.pset(x, y, forms::kBlack);
    else
      pic.lineTo(x, y, forms::kBlack);
  }
}

}  // namespace norvath
