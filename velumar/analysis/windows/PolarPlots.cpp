#include "velumar/analysis/windows/PolarPlots.h"

#include "forms/vbcolor.h"
#include "numtext/numtext.h"
#include "velumar/shell/PublicStuff.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace velumar {
namespace {

// Evenly spaced values first, first + step, ... (count of them).
struct Steps {
  double first, step;
  int count;
  double at(int k) const { return first + step * k; }
};

// One polyline: x = xScale * x(i) against v = v(i).
struct Curve {
  const SweepArray* x;
  double xScale;
  const SweepArray* v;
  std::optional<std::uint32_t> color;  // none: the foreground colour
};

// Everything that tells one plot from another.
struct PlotTable {
  double xmin, xmax;
  Steps grid;            // vertical grid lines and small x ticks
  Steps largeTicks;      // large x ticks, and the x labels
  double axisFrom, axisTo;  // the x axis and the horizontal grid lines
  double smallClTick, largeClTick;  // lengths along x
  const char* xTitle;
  double xTitleX;
  double xLabelOffset;   // a label stands at its tick's x plus this, showing the tick's x
  const char* xLabelMask;
  double clTitleX, clLabelX;
  bool zeroClLabel;      // whether Cl = 0 has its label
  const char* secondTitle;  // a title for a second quantity on the Cl scale, or null
  double secondTitleX, secondTitleV;
  std::vector<Curve> curves;
};

// Horizontal grid lines and small Cl ticks at -0.5, -0.4, ..., 2.0; large ones every 0.5.
constexpr Steps kClGrid{-0.5, 0.1, 26};
constexpr Steps kClLarge{-0.5, 0.5, 6};

class WorldMap {
 public:
  WorldMap(const forms::PictureBox& pic, double xmin, double xmax)
      : W_(pic.scaleWidth()), H_(pic.scaleHeight()), xmin_(xmin), xmax_(xmax) {}
  double x(double x) const { return (x - xmin_) / (xmax_ - xmin_) * W_; }
  double y(double v) const { return (1.0 - (v - kPlotClMin) / (kPlotClMax - kPlotClMin)) * H_; }

 private:
  double W_, H_, xmin_, xmax_;
};

// The number of sweep points to draw: 1, 2, ... while not above N, within the arrays.
int pointCount(double N) {
  if (!(N >= 1)) return 0;
  return static_cast<int>(std::min(std::floor(N), static_cast<double>(kMaxSweepAngles)));
}

void printAt(forms::PictureBox& pic, double x, double y, const std::string& text) {
  if (text.empty()) return;
  pic.setCurrent(x, y);
  pic.print(text);
}

void drawPlot(forms::PictureBox& pic, const PlotTable& t, double N) {
  pic.cls();
  const WorldMap m(pic, t.xmin, t.xmax);
  auto line = [&](double x1, double v1, double x2, double v2, std::optional<std::uint32_t> color = std::nullopt) {
    pic.line(m.x(x1), m.y(v1), m.x(x2), m.y(v2), color);
  };

  for (int k = 0; k < t.grid.count; ++k) line(t.grid.at(k), -0.5, t.grid.at(k), 2.0, kPolarPlotGrid);
  for (int k = 0; k < t.grid.count; ++k) line(t.grid.at(k), 0.0, t.grid.at(k), 0.03);
  for (int k = 0; k < t.largeTicks.count; ++k) line(t.largeTicks.at(k), 0.0, t.largeTicks.at(k), 0.06);
  for (int k = 0; k < kClGrid.count; ++k) line(t.axisFrom, kClGrid.at(k), t.axisTo, kClGrid.at(k), kPolarPlotGrid);
  for (int k = 0; k < kClGrid.count; ++k) line(0.0, kClGrid.at(k), t.smallClTick, kClGrid.at(k));
  for (int k = 0; k < kClLarge.count; ++k) line(0.0, kClLarge.at(k), t.largeClTick, kClLarge.at(k));
  line(t.axisFrom, 0.0, t.axisTo, 0.0);
  line(0.0, -0.5, 0.0, 2.0);

  printAt(pic, m.x(t.xTitleX), m.y(-0.15), t.xTitle);
  for (int k = 0; k < t.largeTicks.count; ++k) {
    const double x = t.largeTicks.at(k);
    printAt(pic, m.x(x + t.xLabelOffset), m.y(-0.025), numtext::formatMask(x, t.xLabelMask));
  }
  printAt(pic, m.x(t.clTitleX), m.y(1.7), "Cl");
  if (t.secondTitle) printAt(pic, m.x(t.secondTitleX), m.y(t.secondTitleV), t.secondTitle);
  for (int k = 0; k < kClLarge.count; ++k) {
    const double c = kClLarge.at(k);
    if (c == 0.0 && !t.zeroClLabel) continue;
    printAt(pic, m.x(t.clLabelX), m.y(c + 0.04), numtext::formatMask(c, "0.0"));
  }

  // Each curve starts afresh with a dot in the foreground colour at its first point. A point
  // without a value (a drag that could not be estimated) is left out: the curve joins the
  // points on either side of it.
  const int n = pointCount(N);
  for (const Curve& c : t.curves) {
    bool first = true;
    for (int i = 1; i <= n; ++i) {
      if (!std::isfinite((*c.x)[i]) || !std::isfinite((*c.v)[i])) continue;
      const double x = m.x(c.xScale * (*c.x)[i]), y = m.y((*c.v)[i]);
      if (first)
        pic.pset(x, y);
      else
        pic.lineTo(x, y, c.color);
      first = false;
    }
  }
}

}  // namespace

void PlotPolar(forms::PictureBox& DPpic1, double N) {
  const PublicStuffData& s = PublicStuff;
  const PlotTable t{.xmin = -3, .xmax = 25,
                    .grid = {1, 1, 24}, .largeTicks = {5, 5, 4},
                    .axisFrom = 0, .axisTo = 24,
                    .smallClTick = 0.3, .largeClTick = 0.6,
                    .xTitle = "Cd * 10^3", .xTitleX = 16,
                    .xLabelOffset = -0.5, .xLabelMask = "##",
                    .clTitleX = -2, .clLabelX = -1.5, .zeroClLabel = true,
                    .secondTitle = nullptr, .secondTitleX = 0, .secondTitleV = 0,
                    .curves = {{&s.dpcd, 1000.0, &s.dpcl, std::nullopt}}};
  drawPlot(DPpic1, t, N);
}

void PlotLiftMoment(forms::PictureBox& DPpic2, double N) {
  const PublicStuffData& s = PublicStuff;
  const PlotTable t{.xmin = -7, .xmax = 17,
                    .grid = {-5, 1, 21}, .largeTicks = {-5, 5, 5},
                    .axisFrom = -5, .axisTo = 15,
                    .smallClTick = 0.5, .largeClTick = 1,
                    .xTitle = "Angle of Attack", .xTitleX = 10,
                    .xLabelOffset = 0, .xLabelMask = "##",  // "##" writes nothing for 0
                    .clTitleX = -3, .clLabelX = -1.65, .zeroClLabel = false,
                    .secondTitle = "Cm", .secondTitleX = -3, .secondTitleV = -0.2,
                    .curves = {{&s.dpalpha, 1.0, &s.dpcl, std::nullopt}, {&s.dpalpha, 1.0, &s.dpcmle, std::nullopt}}};
  drawPlot(DPpic2, t, N);
}

void PlotTransitionSeparation(forms::PictureBox& DPpic3, double N) {
  const PublicStuffData& s = PublicStuff;
  const PlotTable t{.xmin = -0.15, .xmax = 1.1,
                    .grid = {0.1, 0.1, 10}, .largeTicks = {0.5, 0.5, 2},
                    .axisFrom = 0, .axisTo = 1,
                    .smallClTick = 0.04, .largeClTick = 0.08,
                    .xTitle = "x/c position", .xTitleX = 0.7,
                    .xLabelOffset = 0, .xLabelMask = "0.0",
                    .clTitleX = -0.12, .clLabelX = -0.1, .zeroClLabel = true,
                    .secondTitle = nullptr, .secondTitleX = 0, .secondTitleV = 0,
                    .curves = {{&s.dpxtrnsl, 1.0, &s.dpcl, kTransitionCurveColor},
                               {&s.dpxtrnsu, 1.0, &s.dpcl, kTransitionCurveColor},
                               {&s.dpxspl, 1.0, &s.dpcl, kSeparationCurveColor},
                               {&s.dpxspu, 1.0, &s.dpcl, kSeparationCurveColor}}};
  drawPlot(DPpic3, t, N);

  // The legend, placed by fractions of the picture's size; its box hides what lies beneath.
  forms::PictureBox& pic = DPpic3;
  const double W = pic.scaleWidth(), H = pic.scaleHeight();
  pic.setFillColor(kPolarPlotBackground);
  pic.box(0.4 * W, 0.015 * H, 0.8 * W, 0.135 * H, pic.fillColor(), true);
  pic.box(0.4 * W, 0.015 * H, 0.8 * W, 0.135 * H, forms::kBlack);
  pic.line(0.45 * W, 0.05 * H, 0.55 * W, 0.05 * H, kTransitionCurveColor);
  printAt(pic, 0.57 * W, 0.035 * H, "Transition");
  pic.line(0.45 * W, 0.1 * H, 0.55 * W, 0.1 * H, kSeparationCurveColor);
  printAt(pic, 0.57 * W, 0.085 * H, "Separation");
}

}  // namespace velumar
