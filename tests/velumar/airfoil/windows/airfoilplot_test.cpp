// The airfoil plot and the crosshair read-out: the world mapping and its inverse, the blocks
// and their order, the grid's dashes, the camber line and the ticks.
#include "forms/PictureBox.h"
#include "forms/vbcolor.h"
#include "support/support.h"
#include "velumar/airfoil/Naca4Generator.h"
#include "velumar/airfoil/windows/AirfoilPlot.h"
#include "velumar/shell/PublicStuff.h"

#include <QtTest>
#include <cmath>

using namespace velumar;
using Call = forms::PictureBox::Call;

namespace {

// The mapping of the plot in a picture of W x H twips.
struct Mapping {
  double W, H;
  double r() const { return 1.3 * H / W; }
  double X(double x) const { return (x + 0.15) / 1.3 * W; }
  double Y(double y) const { return (1 - (y + 0.5 * r()) / r()) * H; }
};

DrawOptions only(bool DrawOptions::*member) {
  DrawOptions o{false, false, false, false, false, false, false, false};
  o.*member = true;
  return o;
}

int count(const std::vector<Call>& calls, Call::Op op, std::optional<std::uint32_t> color = std::nullopt) {
  int k = 0;
  for (const Call& c : calls)
    if (c.op == op && (!color || c.color == *color)) ++k;
  return k;
}

// A symmetric set of three pairs and a leading-edge point, with a cambered variant.
void smallSet(PointArray& x, PointArray& y, double camber) {
  const double xs[] = {0, 1, 0.5, 0.25, 0, 0.25, 0.5, 1};
  const double ys[] = {0, 0, -0.05, -0.04, 0, 0.04, 0.06, 0};
  for (int i = 1; i <= 7; ++i) {
    x[i] = xs[i];
    y[i] = ys[i] + camber;
  }
}

}  // namespace

class AirfoilPlotTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::prepareApplication("Velumar"); }

  void readoutIsTheExactInverseOfTheMapping() {
    // N16Pic: 9180 x 6060 twips.
    const Mapping m{9180, 6060};
    QCOMPARE(crosshairText(crosshairPosition(0, 3030, m.W, m.H).x), std::string("-15.00"));
    QCOMPARE(crosshairText(crosshairPosition(0, 0, m.W, m.H).y), std::string("42.9"));  // 50 r
    QCOMPARE(crosshairText(crosshairPosition(m.W, m.H, m.W, m.H).x), std::string("115.0"));
    QCOMPARE(crosshairText(crosshairPosition(m.W, m.H, m.W, m.H).y), std::string("-42.91"));
    for (auto [x, y] : {std::pair{0.0, 0.0}, {0.25, 0.1}, {1.0, -0.2}, {-0.1, 0.3}}) {
      const WorldPoint p = crosshairPosition(m.X(x), m.Y(y), m.W, m.H);
      QVERIFY(std::fabs(p.x - x) < 1e-12);
      QVERIFY(std::fabs(p.y - y) < 1e-12);
    }
  }

  void readoutMasks_data() {
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("text");
    QTest::newRow("one tenth") << 0.1 << "10.0";
    QTest::newRow("just below") << 0.0999 << "9.99";
    QTest::newRow("zero") << 0.0 << "0.00";
    QTest::newRow("below the chord") << -0.0001 << "-0.01";
    QTest::newRow("far below") << -0.35 << "-35.00";
    QTest::newRow("mid chord") << 0.5 << "50.0";
    QTest::newRow("rounding up") << 0.12345 << "12.3";
  }
  void readoutMasks() {
    QFETCH(double, fraction);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(crosshairText(fraction)), text);
  }

  void gridHasElevenByThirtyOneAndSevenByFiftyOneDashes() {
    forms::PictureBox pic;
    pic.setSizeTwips(9180, 6120);
    PointArray x{}, y{};
    DrawAirfoil(pic, only(&DrawOptions::grid), x, y, 0, {});
    const auto& calls = pic.calls();
    QCOMPARE(count(calls, Call::Line, forms::kLightGrey), 11 * 31 + 7 * 51);
    QCOMPARE(int(calls.size()), 11 * 31 + 7 * 51);
    const Mapping m{9180, 6120};
    // The first vertical line: x = 0, from y = -0.3 up to y = 0.29, dash and gap alike.
    const Call& first = calls[0];
    QVERIFY(std::fabs(first.x1 - m.X(0)) < 1e-9 && std::fabs(first.x2 - m.X(0)) < 1e-9);
    QVERIFY(std::fabs(first.y1 - m.Y(-0.3)) < 1e-9);
    const double part = (m.Y(-0.3) - m.Y(0.29)) / 61;
    QVERIFY(std::fabs(first.y1 - first.y2 - part) < 1e-9);
    QVERIFY(std::fabs(calls[1].y1 - (first.y1 - 2 * part)) < 1e-9);
    QVERIFY(std::fabs(calls[30].y2 - m.Y(0.29)) < 1e-6);
    // The last vertical line stands at x = 1, the horizontal ones at y = -0.3 .. 0.3.
    QVERIFY(std::fabs(calls[10 * 31].x1 - m.X(1.0)) < 1e-6);
    const Call& h0 = calls[11 * 31];
    QVERIFY(std::fabs(h0.y1 - m.Y(-0.3)) < 1e-9 && std::fabs(h0.x1 - m.X(0)) < 1e-9);
    const Call& hLast = calls.back();
    QVERIFY(std::fabs(hLast.y1 - m.Y(0.3)) < 1e-6);
    QVERIFY(std::fabs(hLast.x2 - m.X(1.0)) < 1e-6);
  }

  void camberLineHasHalfTheCountOfSegments() {
    resetToProcessStart();
    forms::PictureBox pic;
    pic.setSizeTwips(9180, 6060);
    for (int n : {121, 120}) {
      ComputeNaca4Coordinates("4412", static_cast<std::int16_t>(n));
      DrawAirfoil(pic, only(&DrawOptions::camber), PublicStuff.AirfoilX, PublicStuff.AirfoilY, n, {});
      QCOMPARE(count(pic.calls(), Call::Line), 60);
      QCOMPARE(pic.calls().front().op, Call::Point);  // starts at point 1
    }
    // It ends at the mean of the pair 60/61 for n = 120.
    const Mapping m{9180, 6060};
    const Call& last = pic.calls().back();
    QVERIFY(std::fabs(last.x2 - m.X(PublicStuff.AirfoilX[60])) < 1e-9);
    QVERIFY(std::fabs(last.y2 - m.Y(0.5 * (PublicStuff.AirfoilY[60] + PublicStuff.AirfoilY[61]))) < 1e-9);
  }

  void outlinePointsChordAndAxes() {
    resetToProcessStart();
    ComputeNaca4Coordinates("2412", 81);
    forms::PictureBox pic;
    pic.setSizeTwips(9180, 6120);
    pic.setBackColor(forms::kPaleGrey);
    const Mapping m{9180, 6120};
    const auto& x = PublicStuff.AirfoilX;
    const auto& y = PublicStuff.AirfoilY;

    DrawAirfoil(pic, only(&DrawOptions::airfoil), x, y, 81, {});
    QCOMPARE(count(pic.calls(), Call::Line), 80);  // point 81 is not joined back to point 1
    QVERIFY(std::fabs(pic.calls().back().x2 - m.X(x[81])) < 1e-9);

    DrawAirfoil(pic, only(&DrawOptions::points), x, y, 81, {});
    QCOMPARE(count(pic.calls(), Call::Circle), 81);
    QVERIFY(std::fabs(pic.calls()[0].x2 - 1.3 * 0.0025 * 9180) < 1e-9);

    DrawAirfoil(pic, only(&DrawOptions::chord), x, y, 81, {});
    const Call& chord = pic.calls().back();
    QVERIFY(std::fabs(chord.x2 - m.X(0)) < 1e-9 && std::fabs(chord.y2 - m.Y(0)) < 1e-9);
    QVERIFY(std::fabs(chord.x1 - m.X(x[1])) < 1e-9);

    DrawAirfoil(pic, only(&DrawOptions::axes), x, y, 81, {});
    std::vector<Call> a;  // the lines and texts, without the start points
    for (const Call& c : pic.calls())
      if (c.op != Call::Point) a.push_back(c);
    QCOMPARE(count(a, Call::Line), 2);
    QVERIFY(std::fabs(a[0].x1 - m.X(-0.075)) < 1e-9 && std::fabs(a[0].x2 - m.X(1.075)) < 1e-9);
    QVERIFY(std::fabs(a[2].y1 - m.Y(-0.375 * m.r())) < 1e-9 && std::fabs(a[2].y2 - m.Y(0.375 * m.r())) < 1e-9);
    QCOMPARE(a[1].text, std::string("x/c"));
    QVERIFY(std::fabs(a[1].x1 - m.X(1.06425)) < 1e-9 && std::fabs(a[1].y1 - m.Y(-0.0125)) < 1e-9);
    QCOMPARE(a[3].text, std::string("y/c"));
    QVERIFY(std::fabs(a[3].x1 - m.X(-0.065)) < 1e-9 && std::fabs(a[3].y1 - m.Y(0.375 * m.r())) < 1e-9);
    // Drawn in the foreground colour on the pale grey picture.
    QCOMPARE(pic.pixelAt(m.X(0.5), m.Y(0)), pic.foreColor());
    QCOMPARE(pic.pixelAt(m.X(0.5), m.Y(0.1)), forms::kPaleGrey);
  }

  void ticksAtTheThickestPairAndTheLargestMean() {
    PointArray x{}, y{};
    smallSet(x, y, 0.0);
    forms::PictureBox pic;
    pic.setSizeTwips(9180, 6120);
    const Mapping m{9180, 6120};
    // Thickness: pair 2 (x = 0.5, 0.11 thick): below the lower point and above the upper one.
    DrawAirfoil(pic, only(&DrawOptions::maxThickness), x, y, 7, {});
    auto lines = [&] {
      std::vector<Call> l;
      for (const Call& c : pic.calls())
        if (c.op == Call::Line) l.push_back(c);
      return l;
    };
    auto t = lines();
    QCOMPARE(int(t.size()), 2);
    QVERIFY(std::fabs(t[0].x1 - m.X(0.5)) < 1e-9 && std::fabs(t[0].x2 - m.X(0.5)) < 1e-9);
    QVERIFY(std::fabs(t[0].y1 - m.Y(-0.07)) < 1e-9 && std::fabs(t[0].y2 - m.Y(-0.2)) < 1e-9);
    QVERIFY(std::fabs(t[1].y1 - m.Y(0.08)) < 1e-9 && std::fabs(t[1].y2 - m.Y(0.21)) < 1e-9);
    // Camber: the mean of pair 2 is 0.005.
    DrawAirfoil(pic, only(&DrawOptions::maxCamber), x, y, 7, {});
    auto c = lines();
    QCOMPARE(int(c.size()), 2);
    QVERIFY(std::fabs(c[0].x1 - m.X(0.5)) < 1e-9);
    QVERIFY(std::fabs(c[0].y1 - m.Y(-0.005)) < 1e-9 && std::fabs(c[0].y2 - m.Y(-0.145)) < 1e-9);
    QVERIFY(std::fabs(c[1].y1 - m.Y(0.015)) < 1e-9 && std::fabs(c[1].y2 - m.Y(0.155)) < 1e-9);
    // Shifted down so that no mean is positive: at x = 0 with m = 0, or at the picture's left
    // edge in the 4-digit window's style.
    smallSet(x, y, -0.01);
    DrawAirfoil(pic, only(&DrawOptions::maxCamber), x, y, 7, {});
    c = lines();
    QVERIFY(std::fabs(c[0].x1 - m.X(0)) < 1e-9);
    QVERIFY(std::fabs(c[0].y1 - m.Y(-0.01)) < 1e-9 && std::fabs(c[0].y2 - m.Y(-0.15)) < 1e-9);
    QVERIFY(std::fabs(c[1].y1 - m.Y(0.01)) < 1e-9 && std::fabs(c[1].y2 - m.Y(0.15)) < 1e-9);
    PlotStyle naca4;
    naca4.noCamberTicks = NoCamberTicks::AtLeftEdge;
    DrawAirfoil(pic, only(&DrawOptions::maxCamber), x, y, 7, naca4);
    c = lines();
    QCOMPARE(c[0].x1, 0.0);
    QCOMPARE(c[1].x2, 0.0);
    // A mean of 1e-6 or less counts as none there, a larger one does not.
    smallSet(x, y, -0.005 + 1e-6);
    DrawAirfoil(pic, only(&DrawOptions::maxCamber), x, y, 7, naca4);
    QCOMPARE(lines()[0].x1, 0.0);
    smallSet(x, y, -0.005 + 1e-5);
    DrawAirfoil(pic, only(&DrawOptions::maxCamber), x, y, 7, naca4);
    QVERIFY(std::fabs(lines()[0].x1 - m.X(0.5)) < 1e-9);
    // A set without thickness has no thickness ticks.
    for (int i = 1; i <= 7; ++i) y[i] = 0;
    DrawAirfoil(pic, only(&DrawOptions::maxThickness), x, y, 7, {});
    QCOMPARE(count(pic.calls(), Call::Line), 0);
  }

  // The closed-form NACA 0012 has pair means of about 1e-17 (rounding of the cosine spacing):
  // no camber, so the ticks stand at x = 0 with m = 0. A mean from 1e-9 of the chord up counts.
  void roundingInASymmetricSectionIsNoCamber() {
    forms::PictureBox pic;
    pic.setSizeTwips(9180, 6060);
    const Mapping m{9180, 6060};
    const auto camberTicks = [&] {
      std::vector<Call> l;
      for (const Call& c : pic.calls())
        if (c.op == Call::Line) l.push_back(c);
      return l;
    };
    for (int n : {61, 161, 401}) {
      PointArray x{}, y{};
      naca4Points(naca4Parameters("0012"), n, x, y);
      DrawAirfoil(pic, only(&DrawOptions::maxCamber), x, y, n, {});
      auto c = camberTicks();
      QCOMPARE(int(c.size()), 2);
      QVERIFY2(std::fabs(c[0].x1 - m.X(0)) < 1e-9, qPrintable(QString::number(n)));
      QVERIFY(std::fabs(c[0].y1 - m.Y(-0.01)) < 1e-9 && std::fabs(c[1].y1 - m.Y(0.01)) < 1e-9);
      // Lifted by 2e-9 of the chord at the pair nearest x = 0.5: camber there.
      int k = 1;
      for (int i = 1; i <= n / 2; ++i)
        if (std::fabs(x[i] - 0.5) < std::fabs(x[k] - 0.5)) k = i;
      y[k] += 2e-9;
      y[n + 1 - k] += 2e-9;
      DrawAirfoil(pic, only(&DrawOptions::maxCamber), x, y, n, {});
      c = camberTicks();
      QVERIFY(std::fabs(c[0].x1 - m.X(x[k])) < 1e-9);
    }
  }

  void blockOrdersAndTheChordDivisor() {
    resetToProcessStart();
    ComputeNaca4Coordinates("4412", 41);
    forms::PictureBox pic;
    pic.setSizeTwips(9180, 6060);
    const DrawOptions all;
    PlotStyle style;
    DrawAirfoil(pic, all, PublicStuff.AirfoilX, PublicStuff.AirfoilY, 41, style);
    const std::vector<Call> outlineFirst = pic.calls();
    QCOMPARE(outlineFirst.front().op, Call::Point);
    QVERIFY(outlineFirst.front().color != forms::kLightGrey);
    QCOMPARE(outlineFirst.back().text, std::string("y/c"));  // the axes last
    style.order = BlockOrder::GridFirst;
    DrawAirfoil(pic, all, PublicStuff.AirfoilX, PublicStuff.AirfoilY, 41, style);
    const std::vector<Call> gridFirst = pic.calls();
    QCOMPARE(gridFirst.front().color, forms::kLightGrey);
    QCOMPARE(gridFirst.size(), outlineFirst.size());
    QVERIFY(gridFirst.back().op == Call::Line && gridFirst.back().color != forms::kLightGrey);  // camber tick

    // Points in a chord of 2, divided by it, draw the same picture.
    PointArray x2 = PublicStuff.AirfoilX, y2 = PublicStuff.AirfoilY;
    for (int i = 1; i <= 41; ++i) {
      x2[i] *= 2;
      y2[i] *= 2;
    }
    PlotStyle byChord;
    byChord.divisor = 2;
    DrawAirfoil(pic, all, x2, y2, 41, byChord);
    const std::vector<Call> scaled = pic.calls();
    QCOMPARE(scaled.size(), outlineFirst.size());
    for (size_t i = 0; i < scaled.size(); ++i) {
      QVERIFY(std::fabs(scaled[i].x1 - outlineFirst[i].x1) < 1e-9);
      QVERIFY(std::fabs(scaled[i].y2 - outlineFirst[i].y2) < 1e-9);
    }
  }

  void tinyAndBrokenSetsDrawWithoutFailing() {
    forms::PictureBox pic;
    pic.setSizeTwips(9180, 6120);
    PointArray x{}, y{};
    x[1] = 1;
    for (int n : {0, 1}) {
      DrawAirfoil(pic, only(&DrawOptions::airfoil), x, y, n, {});
      QCOMPARE(count(pic.calls(), Call::Line), 0);
      QCOMPARE(count(pic.calls(), Call::Point), n);
      DrawAirfoil(pic, DrawOptions{}, x, y, n, {});
    }
    y[2] = std::nan("");
    x[2] = 0.5;
    DrawAirfoil(pic, DrawOptions{}, x, y, 3, {});
    DrawAirfoil(pic, DrawOptions{}, x, y, 30000, {});  // taken as the capacity of the arrays
    PlotStyle zero;
    zero.divisor = 0;
    DrawAirfoil(pic, DrawOptions{}, x, y, 3, zero);
    forms::PictureBox empty;
    DrawAirfoil(empty, DrawOptions{}, x, y, 3, {});
    QVERIFY(true);
  }

  void lookOfTheWholePlot() {
    resetToProcessStart();
    ComputeNaca4Coordinates("4412", 61);
    forms::PictureBox pic;
    pic.setSizeTwips(9180, 6120);
    pic.setBackColor(forms::kPaleGrey);
    DrawAirfoil(pic, DrawOptions{}, PublicStuff.AirfoilX, PublicStuff.AirfoilY, 61, {});
    testsupport::saveShot(&pic, "airfoilplot_4412_outline_first");
    PlotStyle gridFirst;
    gridFirst.order = BlockOrder::GridFirst;
    DrawAirfoil(pic, DrawOptions{}, PublicStuff.AirfoilX, PublicStuff.AirfoilY, 61, gridFirst);
    testsupport::saveShot(&pic, "airfoilplot_4412_grid_first");
    // The grid is under the outline in grid-first order and over it in outline-first order.
    const Mapping m{9180, 6120};
    int over = 0;
    for (int i = 1; i <= 61; ++i) {
      if (pic.pixelAt(m.X(PublicStuff.AirfoilX[i]), m.Y(PublicStuff.AirfoilY[i])) == pic.foreColor()) ++over;
    }
    QCOMPARE(over, 61);
  }
};

QTEST_MAIN(AirfoilPlotTest)
#include "airfoilplot_test.moc"
