#include "velumar/airfoil/windows/AirfoilPlot.h"

#include "forms/build.h"
#include "forms/vbcolor.h"
#include "numtext/numtext.h"
#include "velumar/airfoil/AirfoilCharacteristics.h"

#include <algorithm>
#include <cmath>

namespace velumar {
namespace {

constexpr double kXmin = -0.15, kXmax = 1.15, kDx = kXmax - kXmin;
constexpr std::uint32_t kGridColor = forms::kLightGrey;

// The world-to-picture mapping of one drawing.
struct Frame {
  double W, H, r, ymin, ymax;
  double X(double x) const { return (x - kXmin) / kDx * W; }
  double Y(double y) const { return (1.0 - (y - ymin) / r) * H; }
};

class Plot {
 public:
  Plot(forms::PictureBox& pic, const PointArray& x, const PointArray& y, int n, const PlotStyle& style)
      : pic_(pic), x_(x), y_(y), n_(n), style_(style) {
    f_.W = pic.scaleWidth();
    f_.H = pic.scaleHeight();
    f_.r = kDx * f_.H / f_.W;
    f_.ymin = -0.5 * f_.r;
    f_.ymax = 0.5 * f_.r;
  }

  void airfoil() {
    if (n_ < 1) return;
    pic_.pset(X(1), Y(1));
    for (int i = 2; i <= n_; ++i) pic_.lineTo(X(i), Y(i));
  }

  void points() {
    const double radius = kDx * 0.0025 * f_.W;
    for (int i = 1; i <= n_; ++i) pic_.circle(X(i), Y(i), radius);
  }

  // From point 1 to the mean of each pair, up to the pair nearest the leading edge.
  void camberLine() {
    if (n_ < 1) return;
    pic_.pset(X(1), Y(1));
    for (int i = 1; i <= n_ / 2; ++i) pic_.lineTo(X(i), f_.Y(mean(i)));
  }

  void chordLine() {
    if (n_ < 1) return;
    drawFrom(X(1), Y(1), f_.X(0), f_.Y(0));
  }

  // Ticks at the x of the lower point of the thickest pair; none when no pair has thickness.
  void thicknessTicks() {
    double tmax = 0;
    int k = 0;
    for (int i = 1; i <= n_ / 2; ++i) {
      const double t = yw(n_ + 1 - i) - yw(i);
      if (t > tmax) {
        tmax = t;
        k = i;
      }
    }
    if (k == 0) return;
    const double sx = X(k);
    drawFrom(sx, f_.Y(yw(k) - 0.02), sx, f_.Y(yw(k) - 0.15));
    drawFrom(sx, f_.Y(yw(n_ + 1 - k) + 0.02), sx, f_.Y(yw(n_ + 1 - k) + 0.15));
  }

  void camberTicks() {
    double m = 0;
    int k = 0;
    for (int i = 1; i <= n_ / 2; ++i) {
      const double v = mean(i);
      if (v > m) {
        m = v;
        k = i;
      }
    }
    // Rounding in the points of a symmetric section is no camber (world units are fractions of
    // the chord).
    if (m < kNoCamberBelow) {
      m = 0;
      k = 0;
    }
    double sx = k > 0 ? X(k) : f_.X(0);
    if (style_.noCamberTicks == NoCamberTicks::AtLeftEdge && m <= 1e-6) sx = 0;
    drawFrom(sx, f_.Y(m - 0.01), sx, f_.Y(m - 0.15));
    drawFrom(sx, f_.Y(m + 0.01), sx, f_.Y(m + 0.15));
  }

  // Dashed lines every 0.1: vertical ones over y = -0.3 .. 0.29 in 61 parts, horizontal ones
  // over x = 0 .. 1 in 101 parts, every other part drawn, starting with the first.
  void grid() {
    for (double x = 0; x <= 1.01; x += 0.1) dashed(f_.X(x), f_.Y(-0.3), f_.X(x), f_.Y(0.29), 61);
    for (double y = -0.3; y <= 0.3 * 1.001; y += 0.1) dashed(f_.X(0), f_.Y(y), f_.X(1), f_.Y(y), 101);
  }

  void axes() {
    drawFrom(f_.X(0.5 * kXmin), f_.Y(0), f_.X(0.5 * (1 + kXmax)), f_.Y(0));
    pic_.setCurrent(f_.X(0.5 * (1 + kXmax) * 0.99), f_.Y(-0.0125));
    pic_.print("x/c");
    drawFrom(f_.X(0), f_.Y(0.75 * f_.ymin), f_.X(0), f_.Y(0.75 * f_.ymax));
    pic_.setCurrent(f_.X(-0.065), f_.Y(0.75 * f_.ymax));
    pic_.print("y/c");
  }

 private:
  forms::PictureBox& pic_;
  const PointArray& x_;
  const PointArray& y_;
  int n_;
  PlotStyle style_;
  Frame f_{};

  double xw(int i) const { return x_[i] / style_.divisor; }
  double yw(int i) const { return y_[i] / style_.divisor; }
  double mean(int i) const { return 0.5 * (yw(i) + yw(n_ + 1 - i)); }
  double X(int i) const { return f_.X(xw(i)); }
  double Y(int i) const { return f_.Y(yw(i)); }

  void drawFrom(double x1, double y1, double x2, double y2) {
    pic_.pset(x1, y1);
    pic_.line(x1, y1, x2, y2);
  }

  // Dashes in picture units: the span divided into `parts` equal parts, a dash of one part
  // length every two part lengths from the first end for as long as the dash start has not
  // passed the other end.
  void dashed(double x1, double y1, double x2, double y2, int parts) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (!(length > 0)) return;
    const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
    const double part = length / parts;
    for (double s = 0; s <= length; s += 2 * part) {
      const double e = s + part;
      pic_.line(x1 + ux * s, y1 + uy * s, x1 + ux * e, y1 + uy * e, kGridColor);
    }
  }
};

}  // namespace

void DrawAirfoil(forms::PictureBox& pic, const DrawOptions& draw, const PointArray& x, const PointArray& y, int n,
                 const PlotStyle& style) {
  pic.cls();
  if (!(pic.scaleWidth() > 0) || !(pic.scaleHeight() > 0)) return;
  Plot plot(pic, x, y, std::clamp(n, 0, kMaxAirfoilPoints), style);
  auto section = [&] {
    if (draw.airfoil) plot.airfoil();
    if (draw.points) plot.points();
    if (draw.camber) plot.camberLine();
    if (draw.chord) plot.chordLine();
    if (draw.maxThickness) plot.thicknessTicks();
    if (draw.maxCamber) plot.camberTicks();
  };
  if (style.order == BlockOrder::GridFirst) {
    if (draw.grid) plot.grid();
    if (draw.axes) plot.axes();
    section();
  } else {
    section();
    if (draw.grid) plot.grid();
    if (draw.axes) plot.axes();
  }
}

WorldPoint crosshairPosition(double X, double Y, double W, double H) {
  const double r = kDx * H / W;
  return {kXmin + kDx * X / W, 0.5 * r - r * Y / H};
}

std::string crosshairText(double fraction) {
  return numtext::formatMask(100.0 * fraction, fraction < 0.1 ? "0.00" : "##0.0");
}

DrawOptions DrawFrame::options() const {
  DrawOptions o;
  o.airfoil = airfoil->isChecked1();
  o.points = points->isChecked1();
  o.camber = camber->isChecked1();
  o.chord = chord->isChecked1();
  o.maxThickness = maxThickness->isChecked1();
  o.maxCamber = maxCamber->isChecked1();
  o.axes = axes->isChecked1();
  o.grid = grid->isChecked1();
  return o;
}

std::array<forms::CheckBox*, 8> DrawFrame::boxes() const {
  return {airfoil, points, camber, chord, maxThickness, maxCamber, axes, grid};
}

DrawFrame addDrawFrame(QWidget* parent, double left, double top, double width, double height,
                       const char* airfoilName, const char* pointsName, const char* gridName, int columns) {
  DrawFrame d;
  d.frame = forms::addFrame(parent, "DrawFrame", "Draw", {left, top, width, height});
  columns = std::clamp(columns, 1, 8);
  const int rows = (8 + columns - 1) / columns;
  const double colW = (width - 240) / columns, rowH = (height - 300) / rows;
  int slot = 0;
  auto box = [&](const char* name, const char* caption) {
    const int col = slot / rows, row = slot % rows;
    ++slot;
    return forms::addCheckBox(d.frame, name, caption, true, {120 + col * colW, 240 + row * rowH, colW, rowH});
  };
  d.airfoil = box(airfoilName, "Airfoil");
  d.points = box(pointsName, "Points on airfoil");
  d.camber = box("drwcamber", "Camber Line");
  d.chord = box("drwchord", "Chord Line");
  d.maxThickness = box("drwmaxthk", "Loc of Max Thickness");
  d.maxCamber = box("drwmaxcamber", "Loc of Max Camber");
  d.axes = box("drwaxes", "Axes");
  d.grid = box(gridName, "Grid");
  return d;
}

CrosshairFrame addCrosshairFrame(QWidget* parent, double left, double top, double width, double height,
                                 bool locked) {
  CrosshairFrame c;
  c.frame = forms::addFrame(parent, "Frame6", "Crosshair Coordinates", {left, top, width, height});
  const double rowH = (height - 300) / 2, boxW = width - 1200;
  for (int row = 0; row < 2; ++row) {
    const double y = 240 + row * rowH;
    forms::addLabel(c.frame, nullptr, row == 0 ? "x = " : "y = ", {120, y + 30, 480, rowH - 60});
    auto* box = forms::addTextBox(c.frame, row == 0 ? "mousex" : "mousey", "", {600, y + 15, boxW, rowH - 30});
    box->setLocked(locked);
    if (locked) box->setBackColor(forms::kPaleGrey);
    forms::addLabel(c.frame, nullptr, "%", {600 + boxW + 60, y + 30, 300, rowH - 60});
    (row == 0 ? c.mousex : c.mousey) = box;
  }
  return c;
}

void connectCrosshair(forms::PictureBox* pic, forms::TextBox* mousex, forms::TextBox* mousey) {
  pic->setCursor(Qt::CrossCursor);
  pic->setMouseTracking(true);
  QObject::connect(pic, &forms::PictureBox::mouseMoved, mousex,
                   [pic, mousex, mousey](double X, double Y, Qt::MouseButtons, Qt::KeyboardModifiers) {
                     const double W = pic->scaleWidth(), H = pic->scaleHeight();
                     if (!(W > 0) || !(H > 0)) return;
                     const WorldPoint p = crosshairPosition(X, Y, W, H);
                     mousex->setText8(crosshairText(p.x));
                     mousey->setText8(crosshairText(p.y));
                   });
}

}  // namespace velumar
