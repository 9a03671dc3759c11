// The progress bar: a real value kept within its limits, shown at once, reported on every
// setting.
#include "forms/ProgressBar.h"
#include "support/support.h"

#include <QtTest>
#include <cmath>
#include <limits>

using namespace forms;

class ProgressBarTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::prepareApplication("Velumar"); }

  void keepsRealValuesWithinItsLimits() {
    ProgressBar bar;
    QCOMPARE(bar.minimum(), 0.0);
    QCOMPARE(bar.maximum(), 100.0);
    QCOMPARE(bar.value(), 0.0);
    QVERIFY(!bar.isTextVisible());
    std::vector<double> seen;
    connect(&bar, &ProgressBar::valueSet, [&](double v) { seen.push_back(v); });
    bar.setValue(100.0 / 17);
    QCOMPARE(bar.value(), 100.0 / 17);
    // Shown to the nearest of the bar's fine steps: 5.88 per cent of the track.
    const QProgressBar& q = bar;
    QVERIFY(std::fabs(double(q.value()) / (q.QProgressBar::maximum() - q.QProgressBar::minimum()) - 1.0 / 17) < 1e-4);
    bar.setValue(100.0 / 17);  // the same value is reported again
    bar.setValue(130);
    QCOMPARE(bar.value(), 100.0);
    bar.setValue(-4);
    QCOMPARE(bar.value(), 0.0);
    bar.setValue(std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(bar.value(), 0.0);
    QCOMPARE(seen, (std::vector<double>{100.0 / 17, 100.0 / 17, 100, 0}));
  }

  void otherLimits() {
    ProgressBar bar;
    bar.setValue(80);
    bar.setLimits(-1, 1);
    QCOMPARE(bar.value(), 1.0);
    bar.setValue(0);
    const QProgressBar& q = bar;
    QCOMPARE(2 * (q.value() - q.QProgressBar::minimum()), q.QProgressBar::maximum() - q.QProgressBar::minimum());
    bar.setLimits(3, 3);  // no range: the limits stay
    QCOMPARE(bar.minimum(), -1.0);
    QCOMPARE(bar.maximum(), 1.0);
  }
};

QTEST_MAIN(ProgressBarTest)
#include "progressbar_test.moc"
