// The three plots of the drag-polar sweep: their frames (grid, ticks, axes, titles, labels)
// at the places that the world-to-picture mapping gives, the curves through the sweep's
// points, the legend of the transition plot, and values beyond the plots' ranges.
#include "forms/PictureBox.h"
#include "forms/vbcolor.h"
#include "support/support.h"
#include "velumar/analysis/windows/PolarPlots.h"
#include "velumar/shell/PublicStuff.h"

#include <QtTest>
#include <cmath>
#include <functional>
#include <limits>

using namespace velumar;
using Call = forms::PictureBox::Call;

namespace {

constexpr std::uint32_t kGrid = 0x00CCCCCC;
constexpr std::uint32_t kBackground = 0x00E0E0E0;

using PlotFn = std::function<void(forms::PictureBox&, double)>;

struct Plot {
  PlotFn draw;
  double W, H, xmin, xmax;
  // World point (x, Cl) to twips, as the plots' mapping is stated.
  double X(double x) const { return (x - xmin) / (xmax - xmin) * W; }
  double Y(double v) const { return (1.0 - (v + 0.7) / 2.9) * H; }
};

Plot polar() { return {PlotPolar, 5500, 6000, -3, 25}; }
Plot liftMoment() { return {PlotLiftMoment, 4110, 6000, -7, 17}; }
Plot transition() { return {PlotTransitionSeparation, 4110, 6000, -0.15, 1.1}; }

struct Picture {
  forms::PictureBox pic;
  explicit Picture(const Plot& p) {
    pic.setSizeTwips(p.W, p.H);
    pic.setBackColor(kBackground);
  }
  const std::vector<Call>& calls() const { return pic.calls(); }
};

std::vector<Call> ofKind(const std::vector<Call>& calls, Call::Op op) {
  std::vector<Call> out;
  for (const Call& c : calls)
    if (c.op == op) out.push_back(c);
  return out;
}

// The curves: the drawing calls after the frame's last text and before the legend's box.
std::vector<Call> curveCalls(const std::vector<Call>& calls) {
  std::size_t end = 0, begin = 0;
  while (end < calls.size() && calls[end].op != Call::Box) ++end;
  for (std::size_t k = 0; k < end; ++k)
    if (calls[k].op == Call::Text) begin = k + 1;
  return {calls.begin() + static_cast<std::ptrdiff_t>(begin), calls.begin() + static_cast<std::ptrdiff_t>(end)};
}

// Whether a pixel of the colour lies within two pixels (30 twips) of a point, up or down.
bool colourNear(const forms::PictureBox& pic, double x, double y, std::uint32_t colour) {
  for (double dy = -30; dy <= 30; dy += 15)
    if (pic.pixelAt(x, y + dy) == colour) return true;
  return false;
}

bool near(double a, double b) { return std::fabs(a - b) < 1e-6; }

// A sweep of n points in the shared arrays; entries beyond n hold far-off values, so that
// drawing one of them would show.
void fillSweep(int n, double cd = 0.008) {
  PublicStuffData& s = PublicStuff;
  for (int i = 1; i <= kMaxSweepAngles; ++i) {
    const bool in = i <= n;
    s.dpalpha[i] = in ? -4.0 + 2.0 * (i - 1) : 1e6;
    s.dpcl[i] = in ? 0.1 * (s.dpalpha[i] + 2.0) : 1e6;
    s.dpcd[i] = in ? cd + 0.0005 * i : 1e6;
    s.dpcmle[i] = in ? -0.025 * (s.dpalpha[i] + 2.0) : 1e6;
    s.dpxtrnsl[i] = in ? 0.6 + 0.02 * i : 1e6;
    s.dpxtrnsu[i] = in ? 0.5 - 0.04 * i : 1e6;
    s.dpxspl[i] = in ? 1.0 : 1e6;
    s.dpxspu[i] = in ? 0.98 - 0.01 * i : 1e6;
  }
}

}  // namespace

class PolarPlotsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::prepareApplication("Velumar"); }
  void init() { resetToProcessStart(); }

  // The frame of each plot: grid lines, ticks, axes and texts at the world points given for
  // it, and no curve for an empty count.
  void frames_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QList<double>>("gridX");
    QTest::addColumn<QList<double>>("largeX");
    QTest::addColumn<QList<double>>("axis");  // x axis from, to; small and large Cl tick
    QTest::addColumn<QStringList>("texts");   // in the order drawn
    QTest::addColumn<QList<double>>("textX");  // world x of each text
    QTest::addColumn<QList<double>>("textV");  // world Cl of each text's top
    QList<double> grid1, grid2, grid3;
    for (int x = 1; x <= 24; ++x) grid1 << x;
    for (int x = -5; x <= 15; ++x) grid2 << x;
    for (int k = 1; k <= 10; ++k) grid3 << 0.1 * k;
    const QList<double> clV{-0.5 + 0.04, 0.04, 0.54, 1.04, 1.54, 2.04};
    QTest::newRow("polar") << 0 << grid1 << QList<double>{5, 10, 15, 20} << QList<double>{0, 24, 0.3, 0.6}
                           << QStringList{"Cd * 10^3", "5", "10", "15", "20", "Cl", "-0.5", "0.0", "0.5", "1.0",
                                          "1.5", "2.0"}
                           << QList<double>{16, 4.5, 9.5, 14.5, 19.5, -2, -1.5, -1.5, -1.5, -1.5, -1.5, -1.5}
                           << (QList<double>{-0.15, -0.025, -0.025, -0.025, -0.025, 1.7} + clV);
    QTest::newRow("lift and moment")
        << 1 << grid2 << QList<double>{-5, 0, 5, 10, 15} << QList<double>{-5, 15, 0.5, 1}
        << QStringList{"Angle of Attack", "-5", "5", "10", "15", "Cl", "Cm", "-0.5", "0.5", "1.0", "1.5", "2.0"}
        << QList<double>{10, -5, 5, 10, 15, -3, -3, -1.65, -1.65, -1.65, -1.65, -1.65}
        << QList<double>{-0.15, -0.025, -0.025, -0.025, -0.025, 1.7, -0.2, -0.46, 0.54, 1.04, 1.54, 2.04};
    QTest::newRow("transition and separation")
        << 2 << grid3 << QList<double>{0.5, 1.0} << QList<double>{0, 1, 0.04, 0.08}
        << QStringList{"x/c position", "0.5", "1.0", "Cl", "-0.5", "0.0", "0.5", "1.0", "1.5", "2.0"}
        << QList<double>{0.7, 0.5, 1.0, -0.12, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1}
        << (QList<double>{-0.15, -0.025, -0.025, 1.7} + clV);
  }
  void frames() {
    QFETCH(int, which);
    QFETCH(QList<double>, gridX);
    QFETCH(QList<double>, largeX);
    QFETCH(QList<double>, axis);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, textX);
    QFETCH(QList<double>, textV);
    const Plot p = std::vector<Plot>{polar(), liftMoment(), transition()}[which];
    Picture pic(p);
    fillSweep(18);
    p.draw(pic.pic, 0);
    const auto lines = ofKind(pic.calls(), Call::Line);
    QVERIFY(ofKind(pic.calls(), Call::Point).empty());

    // Vertical grid lines from Cl -0.5 to 2 at each grid x, then the 26 horizontal ones from
    // -0.5 to 2.0 across the x axis, all in grid grey.
    std::vector<Call> vertical, horizontal;
    for (const Call& c : lines)
      if (c.color == kGrid) (near(c.x1, c.x2) ? vertical : horizontal).push_back(c);
    QCOMPARE(int(vertical.size()), int(gridX.size()));
    for (int k = 0; k < gridX.size(); ++k) {
      QVERIFY(near(vertical[k].x1, p.X(gridX[k])));
      QVERIFY(near(vertical[k].y1, p.Y(-0.5)) && near(vertical[k].y2, p.Y(2.0)));
    }
    QCOMPARE(int(horizontal.size()), 26);
    for (int k = 0; k < 26; ++k) {
      QVERIFY(near(horizontal[k].y1, p.Y(-0.5 + 0.1 * k)));
      QVERIFY(near(horizontal[k].x1, p.X(axis[0])) && near(horizontal[k].x2, p.X(axis[1])));
    }

    // Tick marks in the foreground colour: small and large on the x axis (0.03 and 0.06 of
    // Cl high), small every 0.1 and large every 0.5 on the Cl axis; then the two axes.
    auto count = [&](auto pred) {
      int n = 0;
      for (const Call& c : lines)
        if (c.color == forms::kBlack && pred(c)) ++n;
      return n;
    };
    const double tickSmall = p.Y(0.0) - p.Y(0.03), tickLarge = p.Y(0.0) - p.Y(0.06);
    QCOMPARE(count([&](const Call& c) { return near(c.y1, p.Y(0)) && near(c.y1 - c.y2, tickSmall); }),
             int(gridX.size()));
    QCOMPARE(count([&](const Call& c) { return near(c.y1, p.Y(0)) && near(c.y1 - c.y2, tickLarge); }),
             int(largeX.size()));
    QCOMPARE(count([&](const Call& c) { return near(c.x1, p.X(0)) && near(c.x2, p.X(axis[2])); }), 26);
    QCOMPARE(count([&](const Call& c) { return near(c.x1, p.X(0)) && near(c.x2, p.X(axis[3])); }), 6);
    QCOMPARE(count([&](const Call& c) {
               return near(c.x1, p.X(axis[0])) && near(c.x2, p.X(axis[1])) && near(c.y1, p.Y(0)) && near(c.y2, p.Y(0));
             }),
             1);
    QCOMPARE(count([&](const Call& c) {
               return near(c.x1, p.X(0)) && near(c.x2, p.X(0)) && near(c.y1, p.Y(-0.5)) && near(c.y2, p.Y(2));
             }),
             1);

    // The texts, each by its top-left corner, in the foreground colour.
    auto printed = ofKind(pic.calls(), Call::Text);
    if (which == 2) printed.resize(printed.size() - 2);  // the legend's two texts
    QStringList seen;
    for (const Call& c : printed) seen << QString::fromStdString(c.text);
    QCOMPARE(seen, texts);
    for (int k = 0; k < texts.size(); ++k) {
      QVERIFY2(near(printed[k].x1, p.X(textX[k])) && near(printed[k].y1, p.Y(textV[k])), qPrintable(texts[k]));
      QCOMPARE(printed[k].color, forms::kBlack);
    }

    // The axes lie over the grid: where the Cl axis crosses the grid line at Cl 1, the pixel
    // is the foreground's.
    QCOMPARE(pic.pic.pixelAt(p.X(0), p.Y(1.0)), forms::kBlack);
    QCOMPARE(pic.pic.pixelAt(p.X(gridX[gridX.size() / 2]), p.Y(1.55)), kGrid);
    testsupport::saveShot(&pic.pic, QString("polarplot_frame_%1").arg(which));
  }

  // The legend of the transition plot: a box filled with the background colour and outlined
  // in black, a blue and a red line with their texts, placed by fractions of the picture.
  void legendOfTheTransitionPlot() {
    const Plot p = transition();
    Picture pic(p);
    const double W = p.W, H = p.H;
    // A blue curve rising through the legend's box (x/c 0.375 lies at 0.42 W).
    PublicStuff.dpxtrnsl[1] = PublicStuff.dpxtrnsl[2] = 0.375;
    PublicStuff.dpcl[1] = 1.5;
    PublicStuff.dpcl[2] = 2.15;
    PlotTransitionSeparation(pic.pic, 2);
    const auto& calls = pic.calls();
    const auto& texts = ofKind(calls, Call::Text);
    QCOMPARE(texts[texts.size() - 2].text, std::string("Transition"));
    QVERIFY(near(texts[texts.size() - 2].x1, 0.57 * W) && near(texts[texts.size() - 2].y1, 0.035 * H));
    QCOMPARE(texts.back().text, std::string("Separation"));
    QVERIFY(near(texts.back().x1, 0.57 * W) && near(texts.back().y1, 0.085 * H));
    // The box and the two lines.
    std::vector<Call> boxes = ofKind(calls, Call::Box);
    QCOMPARE(int(boxes.size()), 2);
    for (const Call& b : boxes)
      QVERIFY(near(b.x1, 0.4 * W) && near(b.y1, 0.015 * H) && near(b.x2, 0.8 * W) && near(b.y2, 0.135 * H));
    QVERIFY(boxes[0].filled && boxes[0].color == kBackground);
    QVERIFY(!boxes[1].filled && boxes[1].color == forms::kBlack);
    QCOMPARE(pic.pic.fillColor(), kBackground);
    bool blue = false, red = false;
    for (const Call& c : calls) {
      if (c.op != Call::Line || !near(c.x1, 0.45 * W) || !near(c.x2, 0.55 * W)) continue;
      if (near(c.y1, 0.05 * H) && c.color == forms::kBlue) blue = true;
      if (near(c.y1, 0.1 * H) && c.color == forms::kRed) red = true;
    }
    QVERIFY(blue && red);
    // The box hides the curve beneath it; the curve shows below the box.
    QCOMPARE(pic.pic.pixelAt(0.42 * W, 0.07 * H), kBackground);
    QCOMPARE(pic.pic.pixelAt(0.42 * W, p.Y(1.6)), forms::kBlue);
    QCOMPARE(pic.pic.pixelAt(0.4 * W, 0.07 * H), forms::kBlack);
    QCOMPARE(pic.pic.pixelAt(0.5 * W, 0.05 * H), forms::kBlue);
    QCOMPARE(pic.pic.pixelAt(0.5 * W, 0.1 * H), forms::kRed);
    // An empty count still draws the legend.
    PlotTransitionSeparation(pic.pic, 0);
    QCOMPARE(int(ofKind(pic.calls(), Call::Box).size()), 2);
  }

  // The curves: each one a dot in the foreground colour at its first point, then lines in
  // its colour to each further point; curves are not joined to one another.
  void curves_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<double>("N");
    QTest::addColumn<int>("points");  // points drawn per curve
    QTest::newRow("polar, 5") << 0 << 5.0 << 5;
    QTest::newRow("lift and moment, 5") << 1 << 5.0 << 5;
    QTest::newRow("transition, 5") << 2 << 5.0 << 5;
    QTest::newRow("polar, one angle") << 0 << 1.0 << 1;
    QTest::newRow("lift and moment, one angle") << 1 << 1.0 << 1;
    QTest::newRow("transition, one angle") << 2 << 1.0 << 1;
    QTest::newRow("fractional count") << 1 << 5.7 << 5;
    QTest::newRow("count beyond the arrays") << 1 << 250.0 << 100;
    QTest::newRow("negative count") << 2 << -3.0 << 0;
    QTest::newRow("count not a number") << 0 << std::numeric_limits<double>::quiet_NaN() << 0;
  }
  void curves() {
    QFETCH(int, which);
    QFETCH(double, N);
    QFETCH(int, points);
    const Plot p = std::vector<Plot>{polar(), liftMoment(), transition()}[which];
    Picture pic(p);
    fillSweep(points == 100 ? 100 : 5);
    p.draw(pic.pic, N);
    const std::vector<Call> tail = curveCalls(pic.calls());
    // The curves of each plot, in order: x quantity, Cl quantity, colour.
    struct ExpectedCurve {
      const SweepArray* x;
      double scale;
      const SweepArray* v;
      std::uint32_t color;
    };
    const PublicStuffData& s = PublicStuff;
    const std::vector<std::vector<ExpectedCurve>> expectedCurves{
        {{&s.dpcd, 1000, &s.dpcl, forms::kBlack}},
        {{&s.dpalpha, 1, &s.dpcl, forms::kBlack}, {&s.dpalpha, 1, &s.dpcmle, forms::kBlack}},
        {{&s.dpxtrnsl, 1, &s.dpcl, forms::kBlue},
         {&s.dpxtrnsu, 1, &s.dpcl, forms::kBlue},
         {&s.dpxspl, 1, &s.dpcl, forms::kRed},
         {&s.dpxspu, 1, &s.dpcl, forms::kRed}}};
    const auto& curves = expectedCurves[which];
    QCOMPARE(int(tail.size()), points == 0 ? 0 : int(curves.size()) * points);
    std::size_t k = 0;
    for (const ExpectedCurve& c : curves) {
      for (int i = 1; i <= points; ++i, ++k) {
        const Call& call = tail[k];
        const double x = p.X(c.scale * (*c.x)[i]), y = p.Y((*c.v)[i]);
        if (i == 1) {
          QCOMPARE(int(call.op), int(Call::Point));
          QCOMPARE(call.color, forms::kBlack);
          QVERIFY(near(call.x1, x) && near(call.y1, y));
        } else {
          QCOMPARE(int(call.op), int(Call::Line));
          QCOMPARE(call.color, c.color);
          QVERIFY(near(call.x1, p.X(c.scale * (*c.x)[i - 1])) && near(call.y1, p.Y((*c.v)[i - 1])));
          QVERIFY(near(call.x2, x) && near(call.y2, y));
        }
      }
    }
  }

  // An inviscid sweep stores 0 for every transition and separation point: the four curves
  // lie on the Cl axis, the red ones drawn last.
  void inviscidSweepDrawsOnTheClAxis() {
    const Plot p = transition();
    Picture pic(p);
    fillSweep(5);
    for (int i = 1; i <= 5; ++i)
      PublicStuff.dpxtrnsl[i] = PublicStuff.dpxtrnsu[i] = PublicStuff.dpxspl[i] = PublicStuff.dpxspu[i] = 0;
    PlotTransitionSeparation(pic.pic, 5);
    QCOMPARE(pic.pic.pixelAt(p.X(0), p.Y(0.5 * (PublicStuff.dpcl[2] + PublicStuff.dpcl[3]))), forms::kRed);
    testsupport::saveShot(&pic.pic, "polarplot_inviscid");
  }

  // Values beyond a plot's ranges are cut off at its edge, and far-off or undefined ones do
  // no harm.
  void valuesBeyondTheRanges() {
    const Plot p = polar();
    Picture pic(p);
    fillSweep(4);
    PublicStuff.dpcd[2] = 0.05;   // 1000 Cd = 50, beyond 25
    PublicStuff.dpcl[3] = 3.0;    // above 2.2
    PublicStuff.dpcd[4] = 1e300;
    PublicStuff.dpcl[4] = std::numeric_limits<double>::quiet_NaN();
    PlotPolar(pic.pic, 4);
    // The line from point 1 towards point 2 runs to the right edge.
    const double y1 = p.Y(PublicStuff.dpcl[1]), y2 = p.Y(PublicStuff.dpcl[2]);
    const double x1 = p.X(1000 * PublicStuff.dpcd[1]), x2 = p.X(50);
    const double atEdge = y1 + (y2 - y1) * (p.W - 15 - x1) / (x2 - x1);
    QVERIFY(colourNear(pic.pic, p.W - 15, atEdge, forms::kBlack));
    // The picture stays as large as it was.
    QCOMPARE(pic.pic.image().size(), pic.pic.size());
  }

  // Each call clears its picture: a second drawing with fewer points replaces the first.
  void eachCallReplacesThePicture() {
    const Plot p = liftMoment();
    Picture pic(p);
    fillSweep(18);
    PlotLiftMoment(pic.pic, 18);
    // A quarter of the way from the lift curve's point 8 (10 deg) to point 9 (12 deg), off
    // the grid lines.
    const double x = p.X(10.5), y = p.Y(0.75 * PublicStuff.dpcl[8] + 0.25 * PublicStuff.dpcl[9]);
    QVERIFY(colourNear(pic.pic, x, y, forms::kBlack));
    PlotLiftMoment(pic.pic, 0);
    QVERIFY(ofKind(pic.calls(), Call::Point).empty());
    QVERIFY(!colourNear(pic.pic, x, y, forms::kBlack));
  }
};

QTEST_MAIN(PolarPlotsTest)
#include "polarplots_test.moc"
