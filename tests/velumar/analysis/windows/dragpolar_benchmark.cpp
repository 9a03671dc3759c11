// Wall time of the Drag Polar window's sweep (run by hand: build/tests/velumar_dragpolar_benchmark;
// not a test): 100 angles of a 181-point NACA 2412 with boundary layers, the panel system
// factorised by pardune with the program's own 500 ms poll for soln.dat, every further angle
// solved on the kept factors. Prints each run's time, the share of its first angle (the
// exchange with pardune, the one wait included) and the median.
#include "forms/MessageBox.h"
#include "forms/ProgressBar.h"
#include "forms/controls.h"
#include "support/velumar_support.h"
#include "velumar/airfoil/Naca4Generator.h"
#include "velumar/analysis/PanelSystem.h"
#include "velumar/analysis/windows/DragPolar.h"
#include "velumar/shell/PublicStuff.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velumar;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  testsupport::VelumarFixture app;
  forms::MessageRecorder messages;
  PanelSolverWait().poll = std::chrono::milliseconds(500);
  ComputeNaca4Coordinates("2412", 181);
  PublicStuff.AirfoilPointCount = 181;
  app.main().showDragPolar();
  auto* w = app.forms().find<DragPolar>(FormKind::DragPolar);
  w->findChild<forms::TextBox*>("alfa1")->setText("-4");
  w->findChild<forms::TextBox*>("alfa2")->setText("7.88");
  w->findChild<forms::TextBox*>("alfainc")->setText(".12");

  QElapsedTimer clock;
  std::vector<qint64> barTimes;
  QObject::connect(w->pbwtmsg(), &forms::ProgressBar::valueSet, w,
                   [&](double) { barTimes.push_back(clock.nsecsElapsed()); });
  std::vector<double> runs;
  for (int run = 0; run < 5; ++run) {
    barTimes.clear();
    clock.start();
    w->ComputeDragPolar_Click();
    const double total = clock.nsecsElapsed() * 1e-9;
    runs.push_back(total);
    // barTimes: 0 before the first angle, then before each angle; the third entry marks the
    // end of the first angle.
    const double first = barTimes.size() > 2 ? (barTimes[2] - barTimes[1]) * 1e-9 : 0;
    std::printf("run %d: %.3f s for %zu angles (first angle %.3f s, the other %zu %.3f s)\n", run + 1, total,
                barTimes.size() - 1, first, barTimes.size() - 2, total - first);
  }
  if (!messages.messages.empty()) std::printf("message: %s\n", qPrintable(messages.texts().join(" | ")));
  std::sort(runs.begin(), runs.end());
  std::printf("median %.3f s\n", runs[runs.size() / 2]);
  return 0;
}
