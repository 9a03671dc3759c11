// The cascade of new child windows: steps from the client area's corner, the start again after
// the top third, the shift into the area, and the corner for a window larger than the area.
#include "forms/cascade.h"

#include <QRect>
#include <QtTest>

class CascadeTest : public QObject {
  Q_OBJECT
 private slots:
  void cascadeSteps() {
    struct Case {
      int index;
      QSize frame, area;
      QPoint expected;
      int step = 24;
    } cases[] = {
        {0, {800, 600}, {1590, 1110}, {0, 0}},
        {1, {800, 600}, {1590, 1110}, {24, 24}},
        {7, {832, 627}, {1590, 1110}, {168, 168}},
        // 1110 / (3 x 24) = 15 steps fit in the top third: the 17th window is at the corner again.
        {15, {100, 100}, {1590, 1110}, {360, 360}},
        {16, {100, 100}, {1590, 1110}, {0, 0}},
        {17, {100, 100}, {1590, 1110}, {24, 24}},
        // Sticking out on one axis or both: shifted in until the window touches the far edge.
        {7, {832, 627}, {900, 1110}, {68, 168}},
        {7, {832, 627}, {1590, 700}, {168, 73}},
        {7, {832, 627}, {840, 630}, {8, 3}},
        // As large as the area: at the corner, inside.
        {5, {832, 627}, {832, 627}, {0, 0}},
        // Larger than the area: at its corner on the axes where it does not fit.
        {5, {1000, 800}, {900, 700}, {0, 0}},
        {5, {1000, 300}, {900, 700}, {0, 120}},
        {5, {300, 800}, {900, 700}, {120, 0}},
        // A degenerate area or step leaves the window at the corner or steps of one pixel.
        {3, {100, 100}, {0, 0}, {0, 0}},
        {3, {10, 10}, {300, 300}, {3, 3}, 0},
    };
    for (const Case& c : cases) {
      const QPoint at = forms::cascadePosition(c.index, c.frame, c.area, c.step);
      QCOMPARE(at, c.expected);
      if (c.frame.width() <= c.area.width() && c.frame.height() <= c.area.height())
        QVERIFY(QRect(QPoint(0, 0), c.area).contains(QRect(at, c.frame)));
    }
  }
};

QTEST_MAIN(CascadeTest)
#include "cascade_test.moc"
