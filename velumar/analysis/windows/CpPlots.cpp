#include "velumar/analysis/windows/CpPlots.h"

#include "forms/vbcolor.h"
#include "numtext/numtext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace velumar {
namespace {

constexpr std::uint32_t kGridColor = forms::kLightGrey;
constexpr std::uint32_t kLegendBack = forms::kLightCyan;

// The picture cannot show more grid lines or labels than it has rows of pixels; an absurd
// suction peak must not keep the window drawing for minutes.
constexpr int kMostScaleSteps = 2000;

bool isChecked(int value) { return value == 1; }
bool isUnchecked(int value) { return value == 0; }

double valueOf(const std::optional<double>& v) { return v.value_or(0.0); }

int pointsWithin(int n) { return std::clamp(n, 0, kMaxAirfoilPoints); }

int stationsWithin(int count, std::span<const double> a, std::span<const double> b, std::span<const double> c) {
  const long long room = static_cast<long long>(std::min({a.size(), b.size(), c.size()})) - 1;
  return static_cast<int>(std::clamp<long long>(count, 0, std::max<long long>(room, 0)));
}

// A polyline in twips: a point at its first vertex, then a line from each vertex to the next.
// A vertex that is not finite breaks the line; the next finite vertex starts it again.
class Polyline {
 public:
  explicit Polyline(forms::PictureBox& pic) : pic_(pic) {}
  void to(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
      open_ = false;
      return;
    }
    if (open_)
      pic_.line(x_, y_, x, y);
    else
      pic_.pset(x, y);
    x_ = x;
    y_ = y;
    open_ = true;
  }

 private:
  forms::PictureBox& pic_;
  bool open_ = false;
  double x_ = 0, y_ = 0;
};

// A marker dot: a circle of `radius` twips, outlined in `outline` (the foreground colour when
// none is named) and filled with `fill`; nothing when its centre is not finite.
void dot(forms::PictureBox& pic, double x, double y, double radius, std::uint32_t fill,
         std::optional<std::uint32_t> outline) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  pic.setFillColor(fill);
  pic.circle(x, y, radius, outline);
}

void text(forms::PictureBox& pic, double x, double y, const std::string& s) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  pic.setCurrent(x, y);
  pic.print(s);
}

// The airfoil drawing's mapping of a point (x, y) of the airfoil or its boundary layer.
struct AirfoilMap {
  const CpFrame& f;
  double offset;
  double X(double x) const { return f.wide * (x - f.xwl) / f.dwx; }
  double Y(double y) const { return f.high * (1 - ((y - offset) - f.ywl) / f.dwy); }
};

// The pressure plot's mapping of a world point (x, v), v a value of -Cp.
struct PlotMap {
  const CpFrame& f;
  double X(double x) const { return (x - f.xwl) / f.dwx * f.wide; }
  double Y(double v) const { return (1 - (v - f.ywl) / f.dwy) * f.high; }
};

// Width, height, x frame and marker radius from the picture; the world height for equal scales.
void startFrame(const forms::PictureBox& pic, CpFrame& f) {
  f.high = pic.scaleHeight();
  f.wide = pic.scaleWidth();
  f.xwl = -0.2;
  f.xwm = 1.2;
  f.dwx = 1.4;
  f.rad = 0.006 * f.wide;
  f.dwy = f.dwx * f.high / f.wide;
}

}  // namespace

CpScale cpScale(double cpmin) {
  CpScale s{};
  const double k = std::floor(10 * cpmin - 2);
  s.ywm = -0.105 * k;
  s.T0 = -0.1 * k;
  s.spacing = 0.2;
  if (s.T0 > 5) s.spacing = 0.5;
  if (s.T0 > 12) s.spacing = 1;
  if (s.T0 > 20) s.spacing = 2;
  s.top = s.spacing * std::floor(s.T0 / s.spacing);
  if (s.top < 1) s.top = 1;
  return s;
}

void DrawAirfoilAndMarkers(forms::PictureBox& pic, const CpChoices& draw, const CpResults& r, CpFrame& f,
                           const PointArray& X, const PointArray& Y, int n, double& Offset) {
  pic.cls();
  startFrame(pic, f);
  f.ywl = -0.5 * f.dwy;
  f.ywm = 0.5 * f.dwy;
  if (!isChecked(draw.drwAirfoil)) return;

  n = pointsWithin(n);
  double ymin = 1e20;
  for (int i = 1; i <= n; ++i) ymin = std::min(ymin, Y[i]);
  Offset = (f.ywm - 0.05) - std::fabs(ymin);
  const AirfoilMap m{f, Offset};

  Polyline outline(pic);
  for (int i = 1; i <= n; ++i) outline.to(m.X(X[i]), m.Y(Y[i]));

  auto marker = [&](const std::optional<double>& x, const std::optional<double>& y, std::uint32_t colour) {
    dot(pic, m.X(valueOf(x)), m.Y(valueOf(y)), f.rad, colour, forms::kBlack);
  };
  if (isChecked(draw.drwminp)) {
    marker(r.xcpminl, r.ycpminl, forms::kGreen);
    marker(r.xcpminu, r.ycpminu, forms::kGreen);
  }
  if (isUnchecked(draw.Laminar_Only) && isUnchecked(draw.Inv_Only) && isChecked(draw.drwtrans)) {
    marker(r.xtrnsl, r.ytrnsl, forms::kBlue);
    marker(r.xtrnsu, r.ytrnsu, forms::kBlue);
  }
  if (isUnchecked(draw.Inv_Only) && isChecked(draw.drwseppts)) {
    marker(r.xspl, r.yspl, forms::kRed);
    marker(r.xspu, r.yspu, forms::kRed);
  }
  if (isChecked(draw.drwLEstag)) marker(r.xst, r.yst, forms::kYellow);
}

void DrawBoundaryLayer(forms::PictureBox& pic, const CpFrame& f, std::string_view blmag, double Offset,
                       std::span<const double> LowerX, std::span<const double> LowerY,
                       std::span<const double> LowerThickness, int LowerCount, std::span<const double> UpperX,
                       std::span<const double> UpperY, std::span<const double> UpperThickness, int UpperCount) {
  const double mag = numtext::leadingNumber(blmag);
  const AirfoilMap m{f, Offset};

  pic.line(m.X(0), m.Y(0), m.X(1), m.Y(0));

  // The edge of one surface's layer: y - m t below the lower surface, y + m t above the upper.
  auto edge = [&](std::span<const double> x, std::span<const double> y, std::span<const double> t, int count,
                  double side) {
    count = stationsWithin(count, x, y, t);
    Polyline line(pic);
    for (int i = 1; i <= count; ++i) line.to(m.X(x[i]), m.Y(y[i] + side * mag * t[i]));
  };
  edge(LowerX, LowerY, LowerThickness, LowerCount, -1);
  edge(UpperX, UpperY, UpperThickness, UpperCount, +1);
}

void plotcp(forms::PictureBox& pic, const CpChoices& draw, const CpResults& r, CpFrame& f, const PointArray& X,
            const PointArray& Y, int n, const PointArray& PanelCp, const PointArray& NodeCp) {
  startFrame(pic, f);
  if (n < 2) return;
  n = pointsWithin(n);

  double Smax = -1e20;
  for (int i = 1; i <= n; ++i) Smax = std::max(Smax, PanelCp[i]);

  // The airfoil and a margin of 0.1 chord keep the bottom of the picture.
  double ymax = -1e20, ymin = 1e20;
  for (int i = 1; i <= n; ++i) {
    ymax = std::max(ymax, Y[i]);
    ymin = std::min(ymin, Y[i]);
  }
  f.high = f.high * (f.dwy - (ymax - ymin) - 0.1) / f.dwy;
  if (!(f.high > 0) || !std::isfinite(f.high)) return;

  const CpScale scale = cpScale(valueOf(r.cpmin));
  f.ywm = scale.ywm;
  f.ywl = -1;
  f.dwy = f.ywm - f.ywl;
  if (!(f.dwy > 0) || !std::isfinite(f.dwy)) return;
  const double s = scale.spacing, T = scale.top;
  const PlotMap m{f};

  if (isChecked(draw.drwGrid)) {
    // Vertical dashed lines every 0.1 chord: 91 dashes, each one of 181 parts of the line.
    const double dv = (T - -1) / 181;
    for (double x = 0; x <= 1.01; x = x + 0.1) {
      double v = -1;
      for (int k = 0; k < 91; ++k) {
        pic.line(m.X(x), m.Y(v), m.X(x), m.Y(v + dv), kGridColor);
        v = v + 2 * dv;
      }
    }
    // Horizontal dashed lines every spacing from -1: 151 dashes, each one of 301 parts.
    const double du = 1.0 / 301;
    int lines = 0;
    for (double v = -1; v <= 1.01 * T && lines < kMostScaleSteps; v = v + s, ++lines) {
      double x = 0;
      for (int k = 0; k < 151; ++k) {
        pic.line(m.X(x), m.Y(v), m.X(x + du), m.Y(v), kGridColor);
        x = x + 2 * du;
      }
    }
  }

  if (isChecked(draw.drwAxes)) {
    pic.line(m.X(f.xwl / 2), m.Y(0), m.X((f.xwm + 1) / 2), m.Y(0));
    text(pic, m.X(0.99 * 1.1), m.Y(-0.0125), "x/c");
    pic.line(m.X(0), m.Y(-1), m.X(0), m.Y(T));
    text(pic, m.X(-0.12), m.Y(T / 2), "-Cp");
    text(pic, m.X(-0.07), m.Y(-1), "1.0");
    const double labels = std::min(std::floor(T), static_cast<double>(kMostScaleSteps));
    for (int i = 1; i <= labels; ++i) text(pic, m.X(-0.07), m.Y(i + 0.035), numtext::formatMask(-i, "###.0"));
  }

  if (!isChecked(draw.drwcpdist)) return;

  Polyline curve(pic);
  curve.to(m.X(X[1]), m.Y(-PanelCp[1]));
  for (int i = 2; i <= n - 1; ++i) curve.to(m.X(X[i]), m.Y(-NodeCp[i]));

  const bool minp = isChecked(draw.drwminp);
  const bool stag = isChecked(draw.drwLEstag);
  const bool trans = isChecked(draw.drwtrans) && !isChecked(draw.Laminar_Only) && !isChecked(draw.Inv_Only);
  const bool sep = isChecked(draw.drwseppts) && !isChecked(draw.Inv_Only);
  auto marker = [&](double x, double v, std::uint32_t colour) {
    dot(pic, m.X(x), m.Y(v), f.rad, colour, std::nullopt);
  };
  if (minp) {
    marker(valueOf(r.xcpminl), -valueOf(r.cpminl), forms::kGreen);
    marker(valueOf(r.xcpminu), -valueOf(r.cpminu), forms::kGreen);
  }
  if (stag) marker(valueOf(r.xst), -Smax, forms::kYellow);
  if (trans) {
    marker(valueOf(r.xtrnsl), -valueOf(r.cptransl), forms::kBlue);
    marker(valueOf(r.xtrnsu), -valueOf(r.cptransu), forms::kBlue);
  }
  if (sep) {
    marker(valueOf(r.xspl), -valueOf(r.cpsepl), forms::kRed);
    marker(valueOf(r.xspu), -valueOf(r.cpsepu), forms::kRed);
  }

  // The legend lists the markers shown, in its own order.
  struct Entry {
    const char* label;
    std::uint32_t colour;
  };
  Entry entries[4];
  int count = 0;
  if (stag) entries[count++] = {"LE stagnation pt", forms::kYellow};
  if (minp) entries[count++] = {"Cpmin", forms::kGreen};
  if (trans) entries[count++] = {"Transition pts", forms::kBlue};
  if (sep) entries[count++] = {"Separation pts", forms::kRed};
  if (count == 0) return;
  const double D = f.ywm - f.ywl;
  const double h = 0.04 * D;
  const double top = f.ywm - 0.05 * D, bottom = f.ywm - 0.05 * D - (count + 1) * h;
  pic.box(m.X(0.7), m.Y(top), m.X(1.02), m.Y(bottom), kLegendBack, true);
  // The outline of a box is filled with the fill colour: the legend's own background.
  pic.setFillColor(kLegendBack);
  pic.box(m.X(0.7), m.Y(top), m.X(1.02), m.Y(bottom));
  for (int k = 1; k <= count; ++k) {
    text(pic, m.X(0.75), m.Y(f.ywm - 0.03 * D - k * h), entries[k - 1].label);
    marker(0.72, f.ywm - 0.05 * D - k * h, entries[k - 1].colour);
  }
}

}  // namespace velumar
