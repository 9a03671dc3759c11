// The drawings of the Cp Distribution window on a picture of their own: the airfoil with its
// markers and boundary layer, and the pressure plot with its scale, grid, axes, curve,
// markers and legend. The section is a 7-point diamond with hand-set results.
#include "forms/PictureBox.h"
#include "forms/vbcolor.h"
#include "support/support.h"
#include "velumar/analysis/windows/CpPlots.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using forms::PictureBox;
using namespace velumar;

namespace {

using Call = PictureBox::Call;

constexpr double kW = 8940, kH = 7065;  // the window's picture
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A diamond of 7 points in the stored order: trailing edge, lower surface, leading edge,
// upper surface, trailing edge; 6 % thick.
struct Diamond {
  PointArray x{}, y{};
  int n = 7;
  Diamond() {
    const double px[] = {1, 0.6, 0.3, 0, 0.3, 0.6, 1};
    const double py[] = {0, -0.04, -0.06, 0, 0.06, 0.04, 0};
    for (int i = 1; i <= 7; ++i) {
      x[i] = px[i - 1];
      y[i] = py[i - 1];
    }
  }
};

void makePicture(PictureBox& pic, double w = kW, double h = kH) {
  pic.setSizeTwips(w, h);
  pic.setBackColor(forms::kLightCyan);
  pic.setFillSolid(true);
}

// Results that put every marker at its own place.
CpResults spreadResults() {
  CpResults r;
  r.xcpminl = 0.1, r.ycpminl = -0.03, r.cpminl = -0.3;
  r.xcpminu = 0.2, r.ycpminu = 0.05, r.cpminu = -0.6;
  r.xtrnsl = 0.35, r.ytrnsl = -0.06, r.cptransl = -0.2;
  r.xtrnsu = 0.45, r.ytrnsu = 0.055, r.cptransu = -0.4;
  r.xspl = 0.8, r.yspl = -0.02, r.cpsepl = 0.1;
  r.xspu = 0.9, r.yspu = 0.01, r.cpsepu = 0.15;
  r.xst = 0.0, r.yst = 0.0;
  r.cpmin = -1.8;
  return r;
}

std::vector<Call> callsOf(const PictureBox& pic, Call::Op op) {
  std::vector<Call> out;
  for (const Call& c : pic.calls())
    if (c.op == op) out.push_back(c);
  return out;
}

// The fill colour of each marker dot, in drawing order, read from the pixel at its centre.
std::vector<std::uint32_t> dotColours(const PictureBox& pic) {
  std::vector<std::uint32_t> out;
  for (const Call& c : callsOf(pic, Call::Circle)) out.push_back(pic.pixelAt(c.x1, c.y1));
  return out;
}

// The pressure plot's world value of a picture height, from the frame that plotcp left.
double worldV(const CpFrame& f, double screenY) { return f.ywl + (1 - screenY / f.high) * f.dwy; }
double worldX(const CpFrame& f, double screenX) { return f.xwl + screenX / f.wide * f.dwx; }

constexpr std::uint32_t G = forms::kGreen, B = forms::kBlue, R = forms::kRed, Y = forms::kYellow;
using Colours = std::vector<std::uint32_t>;

}  // namespace

Q_DECLARE_METATYPE(CpChoices)

class CpPlotsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::prepareApplication("Velumar"); }

  // Picture twice as wide as high: dwy 0.7, the diamond's lowest point (-0.06) drawn at world
  // -0.30, 0.05 above the bottom edge; the outline runs through the 7 points and stays open.
  void airfoilFrameAndOutline() {
    PictureBox pic;
    makePicture(pic, 8000, 4000);
    Diamond d;
    CpFrame f;
    double offset = 0;
    CpChoices none;
    none.drwminp = none.drwtrans = none.drwseppts = none.drwLEstag = 0;
    DrawAirfoilAndMarkers(pic, none, {}, f, d.x, d.y, d.n, offset);
    QCOMPARE(f.wide, 8000.0);
    QCOMPARE(f.high, 4000.0);
    QCOMPARE(f.xwl, -0.2);
    QCOMPARE(f.xwm, 1.2);
    QCOMPARE(f.rad, 48.0);
    QVERIFY(std::fabs(f.dwy - 0.7) < 1e-12);
    QVERIFY(std::fabs(f.ywl + 0.35) < 1e-12 && std::fabs(f.ywm - 0.35) < 1e-12);
    QVERIFY(std::fabs(offset - 0.24) < 1e-12);

    const auto points = callsOf(pic, Call::Point);
    const auto lines = callsOf(pic, Call::Line);
    QCOMPARE(points.size(), size_t(1));
    QCOMPARE(lines.size(), size_t(6));
    QVERIFY(callsOf(pic, Call::Circle).empty());
    // Point 1, the trailing edge at y = 0, sits 0.24 below the middle: 4000 (1 - 0.11 / 0.7).
    QVERIFY(std::fabs(points[0].x1 - 8000 * 1.2 / 1.4) < 1e-6);
    QVERIFY(std::fabs(points[0].y1 - 4000 * (1 - 0.11 / 0.7)) < 1e-6);
    // The lowest point: 0.05 of world height above the bottom.
    QVERIFY(std::fabs(lines[1].y2 - 4000 * (1 - 0.05 / 0.7)) < 1e-6);
    for (const Call& c : lines) QCOMPARE(c.color, pic.foreColor());
    // Open: the last line ends at point 7 and nothing joins it back to point 1 (which is the
    // same place here); no line starts at point 7.
    QVERIFY(std::fabs(lines[5].x1 - 8000 * 0.8 / 1.4) < 1e-6);
    QCOMPARE(lines[5].x2, points[0].x1);
  }

  // An open trailing edge is drawn open; an airfoil wholly above its chord line is raised by
  // twice its lowest height.
  void openTrailingEdgeAndAirfoilAboveTheChord() {
    PictureBox pic;
    makePicture(pic, 8000, 4000);
    Diamond d;
    d.y[1] = -0.01;
    d.y[7] = 0.01;
    CpFrame f;
    double offset = 0;
    DrawAirfoilAndMarkers(pic, CpChoices{}, {}, f, d.x, d.y, d.n, offset);
    const auto lines = callsOf(pic, Call::Line);
    QCOMPARE(lines.size(), size_t(6));
    QVERIFY(lines.back().y2 != callsOf(pic, Call::Point)[0].y1);

    Diamond high;
    for (int i = 1; i <= 7; ++i) high.y[i] += 0.08;  // ymin = 0.02
    DrawAirfoilAndMarkers(pic, CpChoices{}, {}, f, high.x, high.y, high.n, offset);
    QVERIFY(std::fabs(offset - (0.35 - 0.05 - 0.02)) < 1e-12);
    const double lowest = callsOf(pic, Call::Line)[1].y2;
    QVERIFY(std::fabs(lowest - 4000 * (1 - (0.05 + 2 * 0.02) / 0.7)) < 1e-6);
  }

  // The marker dots on the airfoil: their order and colours (&H00BBGGRR) under the two "Only"
  // boxes and the four marker boxes, each outlined in black; a greyed box is neither checked
  // nor unchecked.
  void airfoilMarkers_data() {
    QTest::addColumn<CpChoices>("draw");
    QTest::addColumn<Colours>("colours");
    CpChoices c;
    QTest::newRow("all") << c << Colours{G, G, B, B, R, R, Y};
    c = {}, c.Inv_Only = 1;
    QTest::newRow("inviscid only") << c << Colours{G, G, Y};
    c = {}, c.Laminar_Only = 1;
    QTest::newRow("laminar only") << c << Colours{G, G, R, R, Y};
    c = {}, c.Inv_Only = 1, c.Laminar_Only = 1;
    QTest::newRow("both only") << c << Colours{G, G, Y};
    c = {}, c.drwminp = 0;
    QTest::newRow("no minimum") << c << Colours{B, B, R, R, Y};
    c = {}, c.drwtrans = 0, c.drwLEstag = 0;
    QTest::newRow("no transition, no stagnation") << c << Colours{G, G, R, R};
    c = {}, c.drwminp = c.drwtrans = c.drwseppts = c.drwLEstag = 0;
    QTest::newRow("none") << c << Colours{};
    c = {}, c.Laminar_Only = 2;
    QTest::newRow("greyed laminar") << c << Colours{G, G, R, R, Y};
    c = {}, c.Inv_Only = 2;
    QTest::newRow("greyed inviscid") << c << Colours{G, G, Y};
    c = {}, c.drwseppts = 2;
    QTest::newRow("greyed separation box") << c << Colours{G, G, B, B, Y};
  }
  void airfoilMarkers() {
    QFETCH(CpChoices, draw);
    QFETCH(Colours, colours);
    PictureBox pic;
    makePicture(pic);
    Diamond d;
    CpFrame f;
    double offset = 0;
    DrawAirfoilAndMarkers(pic, draw, spreadResults(), f, d.x, d.y, d.n, offset);
    QCOMPARE(dotColours(pic), colours);
    for (const Call& c : callsOf(pic, Call::Circle)) {
      QCOMPARE(c.color, forms::kBlack);
      QVERIFY(c.filled);
      QCOMPARE(c.x2, 0.006 * kW);
    }
  }

  // The "Airfoil" box unchecked: the picture is cleared and the frame set, nothing drawn, and
  // the offset is left as it was.
  void airfoilUnchecked() {
    PictureBox pic;
    makePicture(pic);
    pic.pset(10, 10);
    Diamond d;
    CpFrame f;
    double offset = 123;
    CpChoices c;
    c.drwAirfoil = 0;
    DrawAirfoilAndMarkers(pic, c, spreadResults(), f, d.x, d.y, d.n, offset);
    QVERIFY(pic.calls().empty());
    QCOMPARE(offset, 123.0);
    QCOMPARE(f.wide, kW);
  }

  // Markers at places that are not finite are not drawn; a surface without a minimum search
  // (1e20) falls outside the picture.
  void nonFiniteMarkersAreLeftOut() {
    PictureBox pic;
    makePicture(pic);
    Diamond d;
    CpFrame f;
    double offset = 0;
    CpResults r = spreadResults();
    r.xspl = kNaN;
    r.ytrnsu = std::numeric_limits<double>::infinity();
    r.cpminu = 1e20;
    DrawAirfoilAndMarkers(pic, CpChoices{}, r, f, d.x, d.y, d.n, offset);
    QCOMPARE(dotColours(pic), (Colours{G, G, B, R, Y}));
    plotcp(pic, CpChoices{}, r, f, d.x, d.y, d.n, PointArray{}, PointArray{});
    for (const Call& c : pic.calls())
      QVERIFY(std::isfinite(c.x1) && std::isfinite(c.y1) && std::isfinite(c.x2) && std::isfinite(c.y2));
  }

  // The boundary layer: the chord line, then each edge from the stagnation point, the
  // thickness magnified by the leading number of the magnification box.
  void boundaryLayerEdges_data() {
    QTest::addColumn<QString>("blmag");
    QTest::addColumn<double>("mag");
    QTest::newRow("1") << "1" << 1.0;
    QTest::newRow("5") << "5" << 5.0;
    QTest::newRow("0") << "0" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("leading number") << "2.5x" << 2.5;
  }
  void boundaryLayerEdges() {
    QFETCH(QString, blmag);
    QFETCH(double, mag);
    PictureBox pic;
    makePicture(pic, 8000, 4000);
    Diamond d;
    CpFrame f;
    double offset = 0;
    DrawAirfoilAndMarkers(pic, CpChoices{}, {}, f, d.x, d.y, d.n, offset);
    pic.cls();
    // The lower surface from the leading edge (point 4) to point 1, the upper to point 7.
    std::vector<double> lx{0, 0, 0.3, 0.6, 1}, ly{0, 0, -0.06, -0.04, 0}, lt{0, 0, 0.002, 0.004, 0.01};
    std::vector<double> ux{0, 0, 0.3, 0.6, 1}, uy{0, 0, 0.06, 0.04, 0}, ut{0, 0, 0.003, 0.006, 0.02};
    DrawBoundaryLayer(pic, f, blmag.toStdString(), offset, lx, ly, lt, 4, ux, uy, ut, 4);
    const auto points = callsOf(pic, Call::Point);
    const auto lines = callsOf(pic, Call::Line);
    QCOMPARE(points.size(), size_t(2));
    QCOMPARE(lines.size(), size_t(1 + 3 + 3));
    auto screenY = [&](double y) { return 4000 * (1 - ((y - offset) + 0.35) / 0.7); };
    auto screenX = [&](double x) { return 8000 * (x + 0.2) / 1.4; };
    // The chord line from (0, 0) to (1, 0).
    QVERIFY(std::fabs(lines[0].x1 - screenX(0)) < 1e-9 && std::fabs(lines[0].x2 - screenX(1)) < 1e-9);
    QVERIFY(std::fabs(lines[0].y1 - screenY(0)) < 1e-9 && lines[0].y2 == lines[0].y1);
    // Station 1 of each edge lies on the surface (no thickness there).
    QVERIFY(std::fabs(points[0].y1 - screenY(0)) < 1e-9 && std::fabs(points[1].y1 - screenY(0)) < 1e-9);
    for (int i = 2; i <= 4; ++i) {
      QVERIFY(std::fabs(lines[i - 1].x2 - screenX(lx[i])) < 1e-9);
      QVERIFY(std::fabs(lines[i - 1].y2 - screenY(ly[i] - mag * lt[i])) < 1e-9);
      QVERIFY(std::fabs(lines[i + 2].y2 - screenY(uy[i] + mag * ut[i])) < 1e-9);
    }
    // Counts beyond the arrays are held to them.
    pic.cls();
    DrawBoundaryLayer(pic, f, "1", offset, lx, ly, lt, 300, ux, uy, ut, -3);
    QCOMPARE(callsOf(pic, Call::Line).size(), size_t(1 + 3));
  }

  // The vertical scale from the smallest panel Cp, with the spacing thresholds taken strictly.
  void scale_data() {
    QTest::addColumn<double>("cpmin");
    QTest::addColumn<double>("ywm");
    QTest::addColumn<double>("T0");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("top");
    QTest::newRow("-1.8") << -1.8 << 2.1 << 2.0 << 0.2 << 2.0;
    QTest::newRow("-0.5") << -0.5 << 0.735 << 0.7 << 0.2 << 1.0;
    QTest::newRow("-6") << -6.0 << 6.51 << 6.2 << 0.5 << 6.0;
    QTest::newRow("-13") << -13.0 << 13.86 << 13.2 << 1.0 << 13.0;
    QTest::newRow("-21") << -21.0 << 22.26 << 21.2 << 2.0 << 20.0;
    QTest::newRow("T0 exactly 5") << -4.8 << 5.25 << 5.0 << 0.2 << 5.0;
    QTest::newRow("T0 exactly 12") << -11.8 << 12.6 << 12.0 << 0.5 << 12.0;
    QTest::newRow("T0 exactly 20") << -19.8 << 21.0 << 20.0 << 1.0 << 20.0;
    QTest::newRow("just above 5") << -4.9 << 5.355 << 5.1 << 0.5 << 5.0;
    QTest::newRow("unset, 0") << 0.0 << 0.21 << 0.2 << 0.2 << 1.0;
    QTest::newRow("largest, 1") << 1.0 << -0.84 << -0.8 << 0.2 << 1.0;
  }
  void scale() {
    QFETCH(double, cpmin);
    QFETCH(double, ywm);
    QFETCH(double, T0);
    QFETCH(double, spacing);
    QFETCH(double, top);
    const CpScale s = cpScale(cpmin);
    QVERIFY2(std::fabs(s.ywm - ywm) < 1e-12, qPrintable(QString::number(s.ywm, 'g', 17)));
    QVERIFY(std::fabs(s.T0 - T0) < 1e-12);
    QCOMPARE(s.spacing, spacing);
    QVERIFY(std::fabs(s.top - top) < 1e-12);
  }

  // The grid and the labels: 11 vertical lines of 91 dashes from -1 to T, horizontal lines of
  // 151 dashes every spacing from -1 up to T, the labels 1.0 at the bottom and -1.0 ... -T.
  void gridAndLabels_data() {
    QTest::addColumn<double>("cpmin");
    QTest::addColumn<QList<double>>("rows");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("-1.8") << -1.8
                          << QList<double>{-1, -0.8, -0.6, -0.4, -0.2, 0, 0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2}
                          << QStringList{"x/c", "-Cp", "1.0", "-1.0", "-2.0"};
    QTest::newRow("-0.5") << -0.5 << QList<double>{-1, -0.8, -0.6, -0.4, -0.2, 0, 0.2, 0.4, 0.6, 0.8, 1}
                          << QStringList{"x/c", "-Cp", "1.0", "-1.0"};
    QTest::newRow("-21") << -21.0 << QList<double>{-1, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19}
                         << QStringList{"x/c", "-Cp", "1.0", "-1.0", "-2.0", "-3.0", "-4.0", "-5.0", "-6.0", "-7.0",
                                        "-8.0", "-9.0", "-10.0", "-11.0", "-12.0", "-13.0", "-14.0", "-15.0",
                                        "-16.0", "-17.0", "-18.0", "-19.0", "-20.0"};
  }
  void gridAndLabels() {
    QFETCH(double, cpmin);
    QFETCH(QList<double>, rows);
    QFETCH(QStringList, labels);
    PictureBox pic;
    makePicture(pic);
    Diamond d;
    CpResults r;
    r.cpmin = cpmin;
    CpFrame f;
    CpChoices c;
    c.drwcpdist = 0;
    plotcp(pic, c, r, f, d.x, d.y, d.n, PointArray{}, PointArray{});
    const double T = cpScale(cpmin).top;
    // The frame: the band above the airfoil and the -Cp axis from -1 to 5 % above T0.
    QCOMPARE(f.wide, kW);
    QVERIFY(std::fabs(f.high - kH * (1.4 * kH / kW - 0.12 - 0.1) / (1.4 * kH / kW)) < 1e-6);
    QCOMPARE(f.ywl, -1.0);
    QVERIFY(std::fabs(f.ywm - cpScale(cpmin).ywm) < 1e-12);

    std::vector<Call> vertical, horizontal;
    for (const Call& l : callsOf(pic, Call::Line)) {
      if (l.color != forms::kLightGrey) continue;
      (l.x1 == l.x2 ? vertical : horizontal).push_back(l);
    }
    QCOMPARE(vertical.size(), size_t(11 * 91));
    QCOMPARE(horizontal.size(), size_t(rows.size() * 151));
    for (int k = 0; k < 11; ++k) {
      const Call& first = vertical[k * 91];
      const Call& last = vertical[k * 91 + 90];
      QVERIFY(std::fabs(worldX(f, first.x1) - 0.1 * k) < 1e-9);
      QVERIFY(std::fabs(worldV(f, first.y1) + 1) < 1e-9);
      QVERIFY(std::fabs(worldV(f, last.y2) - T) < 1e-9);
      QVERIFY(std::fabs((worldV(f, first.y2) + 1) - (T + 1) / 181) < 1e-9);
    }
    for (int k = 0; k < rows.size(); ++k) {
      const Call& first = horizontal[k * 151];
      const Call& last = horizontal[k * 151 + 150];
      QVERIFY(std::fabs(worldV(f, first.y1) - rows[k]) < 1e-9);
      QVERIFY(std::fabs(worldX(f, first.x1)) < 1e-9);
      QVERIFY(std::fabs(worldX(f, last.x2) - 1) < 1e-9);
    }

    QStringList texts;
    for (const Call& t : callsOf(pic, Call::Text)) texts << QString::fromStdString(t.text);
    QCOMPARE(texts, labels);
    const auto t = callsOf(pic, Call::Text);
    QVERIFY(std::fabs(worldX(f, t[0].x1) - 1.089) < 1e-9 && std::fabs(worldV(f, t[0].y1) + 0.0125) < 1e-9);
    QVERIFY(std::fabs(worldX(f, t[1].x1) + 0.12) < 1e-9 && std::fabs(worldV(f, t[1].y1) - T / 2) < 1e-9);
    QVERIFY(std::fabs(worldX(f, t[2].x1) + 0.07) < 1e-9 && std::fabs(worldV(f, t[2].y1) + 1) < 1e-9);
    for (int i = 1; i + 2 < int(t.size()); ++i) QVERIFY(std::fabs(worldV(f, t[i + 2].y1) - (i + 0.035)) < 1e-9);

    // The axes in the foreground colour: x from -0.1 to 1.1 at -Cp = 0, the vertical one from
    // -1 up to T (not to the top of the area).
    std::vector<Call> axes;
    for (const Call& l : callsOf(pic, Call::Line))
      if (l.color != forms::kLightGrey) axes.push_back(l);
    QCOMPARE(axes.size(), size_t(2));
    QVERIFY(std::fabs(worldX(f, axes[0].x1) + 0.1) < 1e-9 && std::fabs(worldX(f, axes[0].x2) - 1.1) < 1e-9);
    QVERIFY(std::fabs(worldV(f, axes[0].y1)) < 1e-9);
    QVERIFY(std::fabs(worldV(f, axes[1].y1) + 1) < 1e-9 && std::fabs(worldV(f, axes[1].y2) - T) < 1e-9);
  }

  // The curve starts at the trailing edge with the first panel value and runs through the
  // point values of points 2..n-1; point n is not drawn.
  void curveEnds() {
    PictureBox pic;
    makePicture(pic);
    Diamond d;
    PointArray panel{}, node{};
    for (int i = 1; i <= 7; ++i) {
      panel[i] = 0.1 * i;
      node[i] = -0.2 * i;
    }
    CpChoices c;
    c.drwGrid = c.drwAxes = 0;
    c.drwminp = c.drwLEstag = c.drwtrans = c.drwseppts = 0;
    CpFrame f;
    CpResults r;
    r.cpmin = -1.8;
    plotcp(pic, c, r, f, d.x, d.y, d.n, panel, node);
    const auto points = callsOf(pic, Call::Point);
    const auto lines = callsOf(pic, Call::Line);
    QCOMPARE(points.size(), size_t(1));
    QCOMPARE(lines.size(), size_t(5));
    QVERIFY(std::fabs(worldX(f, points[0].x1) - 1) < 1e-9 && std::fabs(worldV(f, points[0].y1) + 0.1) < 1e-9);
    for (int i = 2; i <= 6; ++i) {
      QVERIFY(std::fabs(worldX(f, lines[i - 2].x2) - d.x[i]) < 1e-9);
      QVERIFY(std::fabs(worldV(f, lines[i - 2].y2) - 0.2 * i) < 1e-9);
    }
    QVERIFY(callsOf(pic, Call::Box).empty());  // no marker, no legend
  }

  // Markers of the pressure plot, outlined in the foreground colour, and the legend that
  // lists them in its own order, its box sized to the entries.
  void plotMarkersAndLegend_data() {
    QTest::addColumn<CpChoices>("draw");
    QTest::addColumn<Colours>("markers");
    QTest::addColumn<QStringList>("legend");
    CpChoices c;
    QTest::newRow("all") << c << Colours{G, G, Y, B, B, R, R}
                         << QStringList{"LE stagnation pt", "Cpmin", "Transition pts", "Separation pts"};
    c = {}, c.Laminar_Only = 1;
    QTest::newRow("laminar only") << c << Colours{G, G, Y, R, R}
                                  << QStringList{"LE stagnation pt", "Cpmin", "Separation pts"};
    c = {}, c.Inv_Only = 1;
    QTest::newRow("inviscid only") << c << Colours{G, G, Y} << QStringList{"LE stagnation pt", "Cpmin"};
    c = {}, c.drwminp = c.drwLEstag = c.drwtrans = c.drwseppts = 0;
    QTest::newRow("none") << c << Colours{} << QStringList{};
    c = {}, c.Laminar_Only = 2;
    QTest::newRow("greyed laminar") << c << Colours{G, G, Y, B, B, R, R}
                                    << QStringList{"LE stagnation pt", "Cpmin", "Transition pts", "Separation pts"};
  }
  void plotMarkersAndLegend() {
    QFETCH(CpChoices, draw);
    QFETCH(Colours, markers);
    QFETCH(QStringList, legend);
    PictureBox pic;
    makePicture(pic);
    Diamond d;
    PointArray panel{}, node{};
    panel[3] = 0.9;  // Smax: the stagnation dot at -0.9
    draw.drwGrid = draw.drwAxes = 0;
    CpFrame f;
    plotcp(pic, draw, spreadResults(), f, d.x, d.y, d.n, panel, node);
    const Colours all = dotColours(pic);
    const size_t m = legend.size();
    QCOMPARE(all.size(), markers.size() + m);
    QCOMPARE(Colours(all.begin(), all.begin() + markers.size()), markers);
    for (const Call& c : callsOf(pic, Call::Circle)) QCOMPARE(c.color, pic.foreColor());
    const auto circles = callsOf(pic, Call::Circle);
    if (draw.drwLEstag == 1) {
      const Call& stag = circles[draw.drwminp == 1 ? 2 : 0];
      QVERIFY(std::fabs(worldX(f, stag.x1)) < 1e-9 && std::fabs(worldV(f, stag.y1) + 0.9) < 1e-9);
    }

    QStringList texts;
    for (const Call& t : callsOf(pic, Call::Text)) texts << QString::fromStdString(t.text);
    QCOMPARE(texts, legend);
    const auto boxes = callsOf(pic, Call::Box);
    if (m == 0) {
      QVERIFY(boxes.empty());
      return;
    }
    QCOMPARE(boxes.size(), size_t(2));
    QVERIFY(boxes[0].filled);
    QCOMPARE(boxes[0].color, forms::kLightCyan);
    QVERIFY(!boxes[1].filled);
    QCOMPARE(boxes[1].color, pic.foreColor());
    const double D = f.ywm - f.ywl, h = 0.04 * D;
    for (const Call& b : boxes) {
      QVERIFY(std::fabs(worldX(f, b.x1) - 0.7) < 1e-9 && std::fabs(worldX(f, b.x2) - 1.02) < 1e-9);
      QVERIFY(std::fabs(worldV(f, b.y1) - (f.ywm - 0.05 * D)) < 1e-9);
      QVERIFY(std::fabs(worldV(f, b.y2) - (f.ywm - 0.05 * D - (m + 1) * h)) < 1e-9);
    }
    // Inside the box, off its entries, the legend's background hides what lies beneath.
    QCOMPARE(pic.pixelAt(boxes[0].x2 - 30, boxes[0].y2 - 30), forms::kLightCyan);
    const Colours legendColours(all.begin() + markers.size(), all.end());
    const auto texts2 = callsOf(pic, Call::Text);
    for (size_t k = 1; k <= m; ++k) {
      const Call& t = texts2[k - 1];
      const Call& dotCall = circles[markers.size() + k - 1];
      QVERIFY(std::fabs(worldX(f, t.x1) - 0.75) < 1e-9);
      QVERIFY(std::fabs(worldV(f, t.y1) - (f.ywm - 0.03 * D - k * h)) < 1e-9);
      QVERIFY(std::fabs(worldX(f, dotCall.x1) - 0.72) < 1e-9);
      QVERIFY(std::fabs(worldV(f, dotCall.y1) - (f.ywm - 0.05 * D - k * h)) < 1e-9);
    }
    const QStringList order{"LE stagnation pt", "Cpmin", "Transition pts", "Separation pts"};
    const Colours colourOf{Y, G, B, R};
    for (size_t k = 0; k < m; ++k) QCOMPARE(legendColours[k], colourOf[order.indexOf(legend[int(k)])]);
  }

  // plotcp never clears: a second call draws everything again over the first.
  void redrawsOverThePicture() {
    PictureBox pic;
    makePicture(pic);
    Diamond d;
    CpFrame f;
    CpChoices all;
    all.drwGrid = all.drwAxes = 0;
    plotcp(pic, all, spreadResults(), f, d.x, d.y, d.n, PointArray{}, PointArray{});
    const size_t once = pic.calls().size();
    const auto first = callsOf(pic, Call::Circle);
    CpChoices fewer = all;
    fewer.drwseppts = 0;
    plotcp(pic, fewer, spreadResults(), f, d.x, d.y, d.n, PointArray{}, PointArray{});
    QCOMPARE(pic.calls().size(), 2 * once - 2 - 1 - 1);  // two dots, a legend entry and its dot fewer
    // The red separation dots of the first call are still there.
    QCOMPARE(pic.pixelAt(first[5].x1, first[5].y1), R);
    QCOMPARE(pic.pixelAt(first[6].x1, first[6].y1), R);
  }

  // No points, one point, or an airfoil too high for the picture: nothing below the frame.
  void plotWithoutRoom() {
    PictureBox pic;
    makePicture(pic);
    CpFrame f;
    PointArray x{}, y{};
    plotcp(pic, CpChoices{}, spreadResults(), f, x, y, 0, x, y);
    plotcp(pic, CpChoices{}, spreadResults(), f, x, y, 1, x, y);
    QVERIFY(pic.calls().empty());
    QCOMPARE(f.wide, kW);
    y[1] = -1;
    y[2] = 1;
    plotcp(pic, CpChoices{}, spreadResults(), f, x, y, 2, x, y);
    QVERIFY(pic.calls().empty());
    double offset = 0;
    DrawAirfoilAndMarkers(pic, CpChoices{}, {}, f, x, y, 0, offset);
    QVERIFY(callsOf(pic, Call::Line).empty() && callsOf(pic, Call::Point).empty());
  }

  // The whole drawing of the diamond, for the eye.
  void wholeDrawing() {
    PictureBox pic;
    makePicture(pic);
    Diamond d;
    PointArray panel{}, node{};
    const double cps[] = {0, 0.2, -0.3, 1.0, -0.9, -0.4, 0.2, 0.2};
    for (int i = 1; i <= 7; ++i) node[i] = cps[i];
    for (int i = 1; i <= 6; ++i) panel[i] = 0.5 * (cps[i] + cps[i + 1]);
    CpResults r = spreadResults();
    r.xst = 0, r.yst = 0;
    CpFrame f;
    double offset = 0;
    DrawAirfoilAndMarkers(pic, CpChoices{}, r, f, d.x, d.y, d.n, offset);
    std::vector<double> sx{0, 0, 0.3, 0.6, 1}, ly{0, 0, -0.06, -0.04, 0}, uy{0, 0, 0.06, 0.04, 0},
        t{0, 0, 0.005, 0.01, 0.02};
    DrawBoundaryLayer(pic, f, "1", offset, sx, ly, t, 4, sx, uy, t, 4);
    plotcp(pic, CpChoices{}, r, f, d.x, d.y, d.n, panel, node);
    QCOMPARE(pic.pixelAt(5, 5), forms::kLightCyan);
    testsupport::saveShot(&pic, "cpplots_diamond");
  }
};

QTEST_MAIN(CpPlotsTest)
#include "cpplots_test.moc"
