// The window of the DOS screen: it shows the framebuffer at each key wait, a key press ends
// exactly one wait (modifier keys alone none), keys typed early stay in the buffer, and
// closing the window during a wait ends the program before anything after that wait runs.
#include "pelorin/Screens.h"
#include "pelorin/windows/DosWindow.h"

#include "support/support.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest>

using namespace pelorin;

namespace {

// The palette colour the window shows at a screen pixel.
QRgb shown(DosWindow& window, int x, int y) {
  const QImage image = window.grab().toImage();
  return image.pixel(x * window.scale(), y * window.scale());
}

// Whether the window shows every pixel of the screen in its palette colour.
bool showsScreen(DosWindow& window, const DosScreen& screen) {
  const QImage image = window.grab().toImage();
  const int k = window.scale();
  const auto& palette = standardPalette();
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const Rgb c = palette[std::size_t(screen.pixel(x, y))];
      if (image.pixel(x * k, y * k) != qRgb(c.r, c.g, c.b)) return false;
    }
  return true;
}

QRgb paletteColour(int index) {
  const Rgb c = standardPalette()[std::size_t(index)];
  return qRgb(c.r, c.g, c.b);
}

}  // namespace

class DosWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void indexedImageInThePalette() {
    DosScreen screen;
    screen.setWorld(0, 0, 1, 1);
    screen.box(0, 0, 1, 1, kLightCyan);
    screen.locate(2, 3);
    screen.print("A");
    const QImage image = screenImage(screen);
    QCOMPARE(image.size(), QSize(640, 480));
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.pixel(0, 0), qRgb(85, 255, 255));
    QCOMPARE(image.pixel(320, 240), qRgb(0, 0, 0));
    QCOMPARE(image.pixelIndex(16 + 3, 16 + 2), kBrightWhite);  // the apex of the "A"
  }

  void keysTypedEarlyEndTheWaitsOneEach() {
    testsupport::TempFolder folder;
    DosWindow window;
    window.show();
    QCOMPARE(window.size(), QSize(640 * window.scale(), 480 * window.scale()));
    QVERIFY(window.scale() >= 1);
    // Eight keys (a Shift among them, which counts for nothing) typed before the program runs.
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Shift, Qt::Key_Left, Qt::Key_F1, Qt::Key_Return,
                            Qt::Key_A, Qt::Key_Control, Qt::Key_Escape, Qt::Key_Down, Qt::Key_5};
    for (Qt::Key key : keys) QTest::keyClick(&window, key);
    QCOMPARE(window.keysBuffered(), 8);
    int waits = 0;
    connect(&window, &DosWindow::waitStarted, this, [&](int wait) { waits = wait; });
    DosScreen screen;
    const int status = MainProgram(screen, window, folder.file("PELORIN.DAT").toStdString());
    QCOMPARE(status, 0);
    QCOMPARE(waits, 8);
    QCOMPARE(window.keysBuffered(), 0);
    QCOMPARE(folder.read("PELORIN.DAT").size(), 4747);
  }

  void eachWaitShowsItsScreenAndTakesOneKey() {
    testsupport::TempFolder folder;
    DosWindow window;
    window.show();
    DosScreen screen;
    int waits = 0;
    QStringList problems;
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Right, Qt::Key_F5, Qt::Key_Return,
                            Qt::Key_X, Qt::Key_PageDown, Qt::Key_Escape, Qt::Key_Q};
    connect(&window, &DosWindow::waitStarted, this, [&](int wait) {
      waits = wait;
      testsupport::saveShot(&window, QString("pelorin-wait-%1").arg(wait));
      // The window shows the screen as it stands at the wait: the frame and the text.
      if (shown(window, 639, 479) != paletteColour(kLightCyan)) problems << QString("frame at wait %1").arg(wait);
      if (!showsScreen(window, screen)) problems << QString("screen not shown at wait %1").arg(wait);
      // A Shift press does not end the wait; the next key does.
      QTimer::singleShot(0, &window, [&, wait] {
        QTest::keyClick(&window, Qt::Key_Shift);
        QTimer::singleShot(0, &window, [&, wait] {
          if (!window.waiting() || waits != wait) problems << QString("Shift ended wait %1").arg(wait);
          QTest::keyClick(&window, keys[wait - 1]);
        });
      });
    });
    const int status = MainProgram(screen, window, folder.file("PELORIN.DAT").toStdString());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    QCOMPARE(status, 0);
    QCOMPARE(waits, 8);
    QVERIFY(!window.waiting());
  }

  void aTableFileThatCannotBeWrittenIsReportedOnTheScreen() {
    testsupport::TempFolder folder;
    QVERIFY(QDir(folder.path()).mkdir("PELORIN.DAT"));  // a folder in the way of the file
    DosWindow window;
    window.show();
    DosScreen screen;
    int waits = 0;
    bool messageShown = false;
    connect(&window, &DosWindow::waitStarted, this, [&](int wait) {
      waits = wait;
      if (wait == 4) {
        testsupport::saveShot(&window, "pelorin-file-failure");
        messageShown =
            screen.textAt(12, 10, 36) == "The table file could not be written:" && showsScreen(window, screen);
      }
      QTimer::singleShot(0, &window, [&] { QTest::keyClick(&window, Qt::Key_Space); });
    });
    const int status = MainProgram(screen, window, folder.file("PELORIN.DAT").toStdString());
    QCOMPARE(status, 1);
    QCOMPARE(waits, 4);  // the message waits for its key; no table page follows
    QVERIFY(messageShown);
  }

  void closingTheWindowDuringAWaitEndsTheProgram() {
    for (int closeAt : {2, 3, 4}) {
      testsupport::TempFolder folder;
      DosWindow window;
      window.show();
      DosScreen screen;
      int waits = 0;
      connect(&window, &DosWindow::waitStarted, this, [&](int wait) {
        waits = wait;
        QTimer::singleShot(0, &window, [&, wait] {
          if (wait == closeAt) {
            QTest::keyClick(&window, Qt::Key_Space);  // a key already typed does not save it
            window.close();
          } else {
            QTest::keyClick(&window, Qt::Key_Space);
          }
        });
      });
      bool aborted = false;
      try {
        MainProgram(screen, window, folder.file("PELORIN.DAT").toStdString());
      } catch (const ProgramAborted&) {
        aborted = true;
      }
      QVERIFY(aborted);
      QCOMPARE(waits, closeAt);
      QVERIFY(window.closed());
      // Closed at the graph or before it: no table file; closed on the first page: written.
      QCOMPARE(QFile::exists(folder.file("PELORIN.DAT")), closeAt >= 4);
      // A closed window ends any later wait at once.
      bool again = false;
      try {
        window.waitKey(screen);
      } catch (const ProgramAborted&) {
        again = true;
      }
      QVERIFY(again);
    }
  }
};

QTEST_MAIN(DosWindowTest)
#include "dos_window_test.moc"
