// The picture box: twips mapping, the drawing calls, clipping, text placement, kept drawing.
#include "forms/PictureBox.h"
#include "forms/fonts.h"
#include "forms/vbcolor.h"
#include "support/support.h"

#include <QSignalSpy>
#include <QtTest>
#include <limits>

using forms::PictureBox;

class PictureBoxTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::prepareApplication("Test"); }

  void sizeInTwipsMapsOntoWholePixels() {
    PictureBox pic;
    pic.setSizeTwips(9180, 6120);
    QCOMPARE(pic.size(), QSize(612, 408));
    QCOMPARE(pic.scaleWidth(), 9180.0);
    // A size that is not whole pixels keeps its nominal twips and maps by the exact ratio.
    pic.setSizeTwips(5500, 6000);
    QCOMPARE(pic.size(), QSize(367, 400));
    QCOMPARE(pic.scaleWidth(), 5500.0);
    QCOMPARE(pic.toPixel(5500 - 1, 0).x(), 366);
    QCOMPARE(pic.toPixel(0, 0), QPoint(0, 0));
  }

  void coloursAreBlueGreenRed() {
    QCOMPARE(forms::vbColor(0x000000FF), QColor(255, 0, 0));
    QCOMPARE(forms::vbColor(0x00FF0000), QColor(0, 0, 255));
    QCOMPARE(forms::vbColor(0x00FFFFC0), QColor(192, 255, 255));
    QCOMPARE(forms::toVbColor(QColor(192, 255, 255)), 0x00FFFFC0u);
  }

  void drawingCallsAndPixels() {
    PictureBox pic;
    pic.setSizeTwips(3000, 1500);  // 200 x 100 px
    pic.setBackColor(forms::kPaleGrey);
    pic.setForeColor(forms::kBlack);
    QCOMPARE(pic.pixelAt(1500, 750), forms::kPaleGrey);

    pic.pset(150, 150);  // pixel (10, 10), the current position
    QCOMPARE(pic.pixelAt(150, 150), forms::kBlack);
    pic.lineTo(1500, 150, forms::kRed);  // from the point
    QCOMPARE(pic.pixelAt(750, 150), forms::kRed);
    QCOMPARE(pic.currentX(), 1500.0);

    pic.box(300, 600, 900, 1200, forms::kBlue, true);  // filled with its colour
    QCOMPARE(pic.pixelAt(600, 900), forms::kBlue);
    QCOMPARE(pic.pixelAt(300, 600), forms::kBlue);

    pic.setFillColor(forms::kYellow);
    pic.setFillSolid(true);
    pic.box(1200, 600, 1800, 1200, forms::kBlack);  // outlined, inside the fill colour
    QCOMPARE(pic.pixelAt(1500, 900), forms::kYellow);
    QCOMPARE(pic.pixelAt(1200, 900), forms::kBlack);

    pic.setFillSolid(false);
    pic.circle(2400, 750, 300, forms::kGreen);  // 20 px radius, not filled
    QCOMPARE(pic.pixelAt(2400 + 300, 750), forms::kGreen);
    QCOMPARE(pic.pixelAt(2400, 750), forms::kPaleGrey);

    const auto& calls = pic.calls();
    QCOMPARE(calls.size(), size_t(5));
    QCOMPARE(calls[0].op, PictureBox::Call::Point);
    QCOMPARE(calls[1].op, PictureBox::Call::Line);
    QCOMPARE(calls[1].x1, 150.0);
    QCOMPARE(calls[1].color, forms::kRed);
    QCOMPARE(calls[2].filled, true);
    QCOMPARE(calls[4].op, PictureBox::Call::Circle);

    pic.cls();
    QVERIFY(pic.calls().empty());
    QCOMPARE(pic.pixelAt(750, 150), forms::kPaleGrey);
    QCOMPARE(pic.currentX(), 0.0);
  }

  void coordinatesThatCannotBeDrawnAreDroppedOrClipped() {
    PictureBox pic;
    pic.setSizeTwips(3000, 1500);
    pic.setBackColor(forms::kWhite);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    pic.line(nan, 0, 100, 100);
    pic.line(0, 0, inf, 100);
    pic.pset(nan, 3);
    pic.circle(100, 100, inf);
    QVERIFY(pic.calls().empty());
    // A line through the picture from far outside is clipped, not lost.
    pic.line(-1e20, 750, 1e20, 750, forms::kRed);
    QCOMPARE(pic.pixelAt(1500, 750), forms::kRed);
    pic.line(-1e20, -1e20, -1e19, -1e19, forms::kRed);  // wholly outside
    pic.box(-1e30, -1e30, 1e30, 1e30, forms::kBlue, true);
    QCOMPARE(pic.pixelAt(10, 10), forms::kBlue);
    pic.circle(1e25, 1e25, 10);
    pic.print("far");
    QCOMPARE(pic.calls().size(), size_t(5));
  }

  void textSitsWithItsTopLeftAtTheCurrentPosition() {
    PictureBox pic;
    pic.setSizeTwips(3000, 1500);
    pic.setBackColor(forms::kWhite);
    pic.setForeColor(forms::kBlack);
    pic.setFontName("Arial");
    pic.setFontSize(12);
    pic.setCurrent(600, 450);  // pixel (40, 30)
    const double h = pic.textHeight("H");
    pic.print("HHH");
    QCOMPARE(pic.currentX(), 0.0);
    QCOMPARE(pic.currentY(), 450 + h);
    const QImage& img = pic.image();
    int inkTop = -1, inkLeft = 1000;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, y) == QColor(0, 0, 0)) {
          if (inkTop < 0) inkTop = y;
          inkLeft = std::min(inkLeft, x);
        }
    QVERIFY2(inkTop >= 30 && inkTop <= 36, qPrintable(QString::number(inkTop)));
    QVERIFY2(inkLeft >= 40 && inkLeft <= 43, qPrintable(QString::number(inkLeft)));
    QCOMPARE(pic.calls().back().text, std::string("HHH"));
    QCOMPARE(pic.calls().back().x1, 600.0);
  }

  void symbolFontShowsGreekLetters() {
    QCOMPARE(forms::symbolFontText("r/r0"), QString::fromUtf8("ρ/ρ0"));
    QCOMPARE(forms::symbolFontText("a"), QString::fromUtf8("α"));
    QVERIFY(forms::isSymbolFont("symbol"));
  }

  void theDrawingSurvivesBeingCovered() {
    QWidget top;
    auto* pic = new PictureBox(&top);
    pic->setSizeTwips(1500, 1500);
    pic->setBackColor(forms::kWhite);
    top.resize(200, 200);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    pic->box(0, 0, 750, 750, forms::kRed, true);
    QWidget cover(&top);
    cover.setGeometry(0, 0, 200, 200);
    cover.show();
    QTest::qWait(10);
    cover.hide();
    const QImage shot = pic->grab().toImage();
    QCOMPARE(shot.pixelColor(10, 10), QColor(255, 0, 0));
    QCOMPARE(shot.pixelColor(80, 80), QColor(255, 255, 255));
  }

  void mouseMovesAreReportedInTwips() {
    QWidget top;
    auto* pic = new PictureBox(&top);
    pic->setSizeTwips(9180, 6060);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    QSignalSpy spy(pic, &PictureBox::mouseMoved);
    QTest::mouseMove(pic, QPoint(306, 101));
    QTRY_VERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().at(0).toDouble(), 306 * 9180.0 / pic->width());
    QCOMPARE(spy.last().at(1).toDouble(), 101 * 6060.0 / pic->height());
  }
};

QTEST_MAIN(PictureBoxTest)
#include "picturebox_test.moc"
