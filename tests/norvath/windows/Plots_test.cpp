// The six span-distribution panels: layout, labels, grid, the curves and their scale, and the
// panels without a range.
#include "forms/MessageBox.h"
#include "forms/vbcolor.h"
#include "norvath/PublicStuff.h"
#include "norvath/windows/PLL.h"
#include "norvath/windows/Plots.h"
#include "numtext/numtext.h"
#include "support/support.h"
#include "window_fixture.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <limits>

using forms::PictureBox;
using norvath::PLL;
using norvath::PublicStuff;

namespace {

constexpr double W = 10575, H = 6135;
const double kPi = 4 * std::atan(1.0);

struct Box {
  double x0, x1, y0, y1;
  double left() const { return x0 + 0.15 * (x1 - x0); }
  double right() const { return x0 + 0.95 * (x1 - x0); }
  double top() const { return y0 + 0.05 * (y1 - y0); }
  double bottom() const { return y0 + 0.8 * (y1 - y0); }
  bool holds(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

const Box kPanels[6] = {{0, 0.5 * W, 0, 0.333333 * H},         {0, 0.5 * W, 0.333333 * H, 0.666667 * H},
                        {0, 0.5 * W, 0.666667 * H, H},         {0.5 * W, W, 0, 0.333333 * H},
                        {0.5 * W, W, 0.333333 * H, 0.666667 * H}, {0.5 * W, W, 0.666667 * H, H}};

struct Point {
  double x, y;
};

// The curves of n stations of the six panels, from the drawing calls: each starts with a
// point (after the three points of the dividing lines) and runs on with n - 1 lines.
std::vector<std::vector<Point>> curves(const PictureBox& pic, int n) {
  const auto& calls = pic.calls();
  std::vector<std::vector<Point>> out;
  int points = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].op != PictureBox::Call::Point || ++points <= 3) continue;
    std::vector<Point> curve{{calls[i].x1, calls[i].y1}};
    for (size_t j = i + 1; j < calls.size() && j < i + n && calls[j].op == PictureBox::Call::Line; ++j)
      curve.push_back({calls[j].x2, calls[j].y2});
    out.push_back(curve);
  }
  return out;
}

// Grey grid lines of a panel: vertical or horizontal.
int gridLines(const PictureBox& pic, const Box& b, bool horizontal) {
  int n = 0;
  for (const auto& c : pic.calls())
    if (c.op == PictureBox::Call::Line && c.color == forms::kLightGrey && b.holds(c.x1, c.y1) &&
        (horizontal ? c.y1 == c.y2 : c.x1 == c.x2))
      ++n;
  return n;
}

// The text printed at a place.
QString textAt(const PictureBox& pic, double x, double y) {
  for (const auto& c : pic.calls())
    if (c.op == PictureBox::Call::Text && std::fabs(c.x1 - x) < 1e-6 && std::fabs(c.y1 - y) < 1e-6)
      return QString::fromStdString(c.text);
  return "<none>";
}

const norvath::StationArray* panelValues(int p) {
  const norvath::StationArray* v[6] = {&PublicStuff.DistAlphaA, &PublicStuff.DistAlphaI, &PublicStuff.DistAlphaO,
                                       &PublicStuff.DistCl,     &PublicStuff.DistCd,     &PublicStuff.DistDownwash};
  return v[p];
}

}  // namespace

class PlotsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<PLL> w;

  void computeAndPlot(const char* shot = nullptr) {
    forms::MessageRecorder messages;
    w->Compute_Stuff->click();
    QCOMPARE(messages.texts(), QStringList());
    w->Distributions->click();
    QCOMPARE(messages.texts(), QStringList());
    if (shot) testsupport::saveShot(w->BigPic, shot);
  }

 private slots:
  void initTestCase() { testsupport::prepareApplication(norvath::kProgramTitle); }
  void init() { w = loadedWindow(); }
  void cleanup() { w.reset(); }

  void gridLineCounts_data() {
    QTest::addColumn<double>("range");
    QTest::addColumn<int>("lines");
    QTest::newRow("1.9") << 1.9 << 0;
    QTest::newRow("2.5") << 2.5 << 1;
    QTest::newRow("3.5") << 3.5 << 2;
    QTest::newRow("10.5") << 10.5 << 9;
    QTest::newRow("1e12") << 1e12 << 0;
    QTest::newRow("1e300") << 1e300 << 0;
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0;
  }
  void gridLineCounts() {
    QFETCH(double, range);
    QFETCH(int, lines);
    QCOMPARE(norvath::HorizontalGridLines(100, 1600, range), lines);
  }

  void plotBeforeComputeAsksForASolution() {
    forms::MessageRecorder messages;
    const auto calls = w->BigPic->calls().size();
    w->Distributions->click();
    QCOMPARE(messages.texts(), QStringList({"Please solve first..."}));
    QCOMPARE(messages.messages[0].title, QString("Norvath"));
    QCOMPARE(w->BigPic->calls().size(), calls);
  }

  void defaultWingPanels() {
    computeAndPlot("norvath-distributions");
    const PictureBox& pic = *w->BigPic;
    // The dividing lines.
    const auto& calls = pic.calls();
    QCOMPARE(calls[0].op, PictureBox::Call::Point);
    QCOMPARE(calls[1].y2, H);
    QCOMPARE(calls[3].y1, 0.333333 * H);
    QCOMPARE(calls[5].y1, 0.666667 * H);

    const auto cs = curves(pic, 14);
    QCOMPARE(cs.size(), size_t(6));
    const char* labels[6] = {"a", "i", "o", "Cl", "Cd", "-w"};
    for (int p = 0; p < 6; ++p) {
      const Box& b = kPanels[p];
      QCOMPARE(gridLines(pic, b, false), 9);
      QCOMPARE(textAt(pic, 0.46 * (b.left() + b.right()), b.y0 + 0.85 * (b.y1 - b.y0)), QString("2y/b"));
      QCOMPARE(textAt(pic, b.left(), b.y0 + 0.85 * (b.y1 - b.y0)), QString("0"));
      QCOMPARE(textAt(pic, b.right(), b.y0 + 0.85 * (b.y1 - b.y0)), QString("1"));
      QCOMPARE(textAt(pic, b.x0 + 0.075 * (b.x1 - b.x0), b.top() + 0.45 * (b.bottom() - b.top())), QString(labels[p]));
      if (p < 3) {
        // The alpha, printed as "a" in the symbol font, shows: dark pixels where it stands,
        // left of the subscript.
        const double ax = b.x0 + 0.05 * (b.x1 - b.x0), ay = b.y0 + 0.36 * (b.y1 - b.y0);
        QCOMPARE(textAt(pic, ax, ay), QString("a"));
        int dark = 0;
        for (double x = ax; x < b.x0 + 0.075 * (b.x1 - b.x0); x += 15)
          for (double y = ay; y < ay + 200; y += 15)
            if (pic.pixelAt(x, y) != forms::kPaleGrey) ++dark;
        QVERIFY2(dark >= 6, qPrintable(QString::number(dark)));
      }

      // The scale: the minimum at the bottom, the maximum at the top, both printed.
      const norvath::StationArray& v = *panelValues(p);
      double lo = 1e300, hi = -1e300;
      for (int i = 1; i <= 14; ++i) {
        lo = std::min(lo, v[i]);
        hi = std::max(hi, v[i]);
      }
      QCOMPARE(textAt(pic, b.x0 + 0.03 * (b.x1 - b.x0), b.y0 + 0.75 * (b.y1 - b.y0)),
               QString::fromStdString(numtext::formatMask(lo, "#0.000")));
      QCOMPARE(textAt(pic, b.x0 + 0.03 * (b.x1 - b.x0), b.y0 + 0.025 * (b.y1 - b.y0)),
               QString::fromStdString(numtext::formatMask(hi, "#0.000")));
      QCOMPARE(gridLines(pic, b, true), norvath::HorizontalGridLines(b.top(), b.bottom(), hi - lo));

      // The curve runs from the station next to the tip (right) to the root (left edge).
      const auto& c = cs[p];
      QCOMPARE(c.size(), size_t(14));
      QVERIFY(c.front().x > b.x0 + 0.9 * (b.x1 - b.x0));
      QVERIFY(std::fabs(c.back().x - b.left()) < 1e-9);
      double yTop = 1e300, yBottom = -1e300;
      for (const Point& q : c) {
        QVERIFY(b.holds(q.x, q.y));
        yTop = std::min(yTop, q.y);
        yBottom = std::max(yBottom, q.y);
      }
      QVERIFY(std::fabs(yTop - b.top()) < 1e-9);
      QVERIFY(std::fabs(yBottom - b.bottom()) < 1e-9);
    }
    // The geometric angle grows towards the root, so its curve ends at the top.
    QVERIFY(std::fabs(cs[0].back().y - kPanels[0].top()) < 1e-9);
    // Section lift of the wing's order: the largest section Cl lies above the wing's CL.
    const QString clMax = textAt(pic, kPanels[3].x0 + 0.03 * (W / 2), kPanels[3].y0 + 0.025 * (0.333333 * H));
    QVERIFY2(clMax.toDouble() > PublicStuff.WingCL, qPrintable(clMax));
    // Fonts: the size left at 8 points, the name restored after the alpha, bold kept from the law.
    QCOMPARE(pic.fontName(), QString("Arial"));
    QCOMPARE(pic.fontSize(), 8.0);
    QVERIFY(pic.fontBold());
    // Pixels: a curve drawn in black, the grid in light grey.
    const Box& b = kPanels[0];
    QCOMPARE(pic.pixelAt(b.left() + 0.5 * (b.right() - b.left()), b.top() + 30), forms::kLightGrey);

    // Pressing again without a new solution draws the same.
    const auto before = pic.calls().size();
    w->Distributions->click();
    QCOMPARE(pic.calls().size(), before);
  }

  void flatPanelsWithoutARange() {
    // An untwisted wing of constant section slope: alpha - alpha0 is the same at every station
    // (its spread is rounding noise); one coefficient: every panel holds one value.
    w->Tip_Alpha->setText("5");
    computeAndPlot("norvath-untwisted");
    auto cs = curves(*w->BigPic, 14);
    for (const Point& q : cs[0]) QVERIFY(std::fabs(q.y - 0.5 * (kPanels[0].top() + kPanels[0].bottom())) < 1e-9);
    QVERIFY(std::fabs(cs[3].front().y - cs[3].back().y) > 100);  // Cl still varies

    w->NFourier->setText("1");
    computeAndPlot("norvath-one-coefficient");
    cs = curves(*w->BigPic, 1);
    QCOMPARE(cs.size(), size_t(6));
    for (int p = 0; p < 6; ++p) {
      QCOMPARE(cs[p].size(), size_t(1));
      QVERIFY(std::fabs(cs[p][0].y - 0.5 * (kPanels[p].top() + kPanels[p].bottom())) < 1e-9);
      QVERIFY(std::fabs(cs[p][0].x - kPanels[p].left()) < 1e-9);  // the root
    }
  }

  void tinyRangesStillStretch() {
    // Values that differ by little but far above rounding fill the frame.
    norvath::StationArray theta{}, values{};
    for (int i = 1; i <= 3; ++i) {
      theta[i] = i * kPi / 6;
      values[i] = 1e-6 + i * 1e-12;
    }
    PictureBox pic;
    pic.setSizeTwips(W, H);
    norvath::PlotPanel(pic, 0, W, 0, H, theta, values, 3, "2y/b", "Cl");
    const auto& calls = pic.calls();
    const auto first = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.op == PictureBox::Call::Point; });
    QVERIFY(first != calls.end() && calls.end() - first == 3);
    QVERIFY(std::fabs(first->y1 - 0.8 * H) < 1e-6);        // station 1: the minimum, at the bottom
    QVERIFY(std::fabs((first + 2)->y2 - 0.05 * H) < 1e-6);  // station 3: the maximum, at the top
  }

  void hugeRangeEndsWithoutGrid() {
    w->Root_Alpha->setText("1e12");
    w->Tip_Alpha->setText("-1e12");
    computeAndPlot();
    for (int p = 0; p < 3; ++p) {
      QCOMPARE(gridLines(*w->BigPic, kPanels[p], true), 0);
      QCOMPARE(gridLines(*w->BigPic, kPanels[p], false), 9);
    }
  }

  void countAtTheClickMustBeTheSolvedOne() {
    computeAndPlot();
    forms::MessageRecorder messages;
    w->NFourier->setText("10");
    const auto calls = w->BigPic->calls();
    w->Distributions->click();
    QCOMPARE(messages.texts(), QStringList({"Please solve first..."}));
    w->NFourier->setText("30");
    w->Distributions->click();
    QCOMPARE(messages.messages.size(), size_t(2));
    QVERIFY(messages.messages[1].text.contains("21"));
    QCOMPARE(w->BigPic->calls().size(), calls.size());
    w->NFourier->setText("14");
    w->Distributions->click();
    QCOMPARE(messages.messages.size(), size_t(2));
    QCOMPARE(curves(*w->BigPic, 14).size(), size_t(6));
  }

  void twistedWingWithVaryingSlope() {
    w->linvar->setValue(true);
    w->Root_LiftCurveSlope->setText("6.8");
    w->Tip_LiftCurveSlope->setText("4");
    w->Tip_ZeroLiftAlpha->setText("0");
    w->Tip_Alpha->setText("-1");
    w->Aspect_Ratio->setText("9");
    w->Taper_Ratio->setText("0.5");
    w->NFourier->setText("21");
    computeAndPlot("norvath-twisted");
    QCOMPARE(curves(*w->BigPic, 21)[3].size(), size_t(21));
    // The section lift is the section slope times the effective angle at every station.
    for (int e = 1; e <= 21; ++e)
      QVERIFY(std::fabs(PublicStuff.DistCl[e] - PublicStuff.StationSlope[e] * PublicStuff.DistAlphaO[e] * kPi / 180) <
              1e-12);
  }
};

QTEST_MAIN(PlotsTest)
#include "Plots_test.moc"
