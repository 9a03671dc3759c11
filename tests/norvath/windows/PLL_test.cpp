// The lifting-line window: its load, the spin buttons and box clamps, Compute with its
// results and refusals, the planform and the lift law, and Exit.
#include "forms/MessageBox.h"
#include "forms/vbcolor.h"
#include "norvath/PublicStuff.h"
#include "norvath/windows/PLL.h"
#include "norvath/windows/Plots.h"
#include "numtext/numtext.h"
#include "support/support.h"
#include "window_fixture.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <cmath>

using forms::PictureBox;
using norvath::PLL;
using norvath::PublicStuff;

namespace {

std::vector<PictureBox::Call> ofKind(const PictureBox& pic, PictureBox::Call::Op op) {
  std::vector<PictureBox::Call> out;
  for (const auto& c : pic.calls())
    if (c.op == op) out.push_back(c);
  return out;
}

QStringList texts(const PictureBox& pic) {
  QStringList out;
  for (const auto& c : ofKind(pic, PictureBox::Call::Text)) out << QString::fromStdString(c.text);
  return out;
}

// The drawn outline's aspect ratio (2s)^2 / ((c_r + c_t) s), from the four outline lines
// (root, trailing edge, tip, leading edge: the calls after the symmetry and quarter-chord lines).
double drawnAspectRatio(const PictureBox& pic) {
  const auto lines = ofKind(pic, PictureBox::Call::Line);
  if (lines.size() != 6) return -1;
  const auto& root = lines[2];
  const auto& tip = lines[4];
  const double cr = std::fabs(root.y2 - root.y1), ct = std::fabs(tip.y2 - tip.y1);
  const double s = tip.x1 - root.x1;
  return 4 * s * s / ((cr + ct) * s);
}

}  // namespace

class PLLTest : public QObject {
  Q_OBJECT

  std::unique_ptr<PLL> w;

 private slots:
  void initTestCase() { testsupport::prepareApplication(norvath::kProgramTitle); }

  void init() { w = loadedWindow(); }
  void cleanup() { w.reset(); }

  void loadShowsTheDefaultsAndThePlanform() {
    QCOMPARE(w->windowTitle(), QString("Prandtl Lifting Line "));
    QCOMPARE(w->solved, std::string("false"));
    QCOMPARE(w->BigPic->scaleWidth(), 10575.0);
    QCOMPARE(w->BigPic->scaleHeight(), 6135.0);
    const QStringList initial = {w->NFourier->text(),      w->Aspect_Ratio->text(),        w->Taper_Ratio->text(),
                                 w->Root_Alpha->text(),    w->Tip_Alpha->text(),           w->Span_Constant->text(),
                                 w->Root_LiftCurveSlope->text(), w->Tip_LiftCurveSlope->text(),
                                 w->Root_ZeroLiftAlpha->text(),  w->Tip_ZeroLiftAlpha->text()};
    QCOMPARE(initial, QStringList({"14", "6", ".35", "5", "3", "6.2", "6.2", "6.2", "-2", "-2"}));
    QVERIFY(w->const2pi->value());
    QVERIFY(w->Lift_Coefficient->text().isEmpty());
    QCOMPARE(PublicStuff.AspectRatio, 6.0);
    QCOMPARE(PublicStuff.TaperRatio, 0.35);
    // Unclamped at AR 6: semispan 0.7 W, the drawn wing keeps its aspect ratio.
    const auto lines = ofKind(*w->BigPic, PictureBox::Call::Line);
    QCOMPARE(lines.size(), size_t(6));
    QCOMPARE(lines[0].x1, 0.15 * 10575);  // plane of symmetry
    QVERIFY(std::fabs(lines[4].x1 - (0.15 + 0.7) * 10575) < 1e-9);
    QVERIFY(std::fabs(drawnAspectRatio(*w->BigPic) - 6) < 1e-9);
    QCOMPARE(w->BigPic->pixelAt(0.15 * 10575, 0.5 * 6135), forms::kBlack);
    QCOMPARE(w->BigPic->pixelAt(0.5 * 10575, 0.95 * 6135), forms::kPaleGrey);
  }

  void aspectRatioClampAndPlanform_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("aspectRatio");
    QTest::newRow("deleted") << "" << "0.1" << 0.1;
    QTest::newRow("zero") << "0" << "0.1" << 0.1;
    QTest::newRow("negative") << "-3" << "0.1" << 0.1;
    QTest::newRow("too large") << "250" << "100" << 100.0;
    QTest::newRow("trailing letter") << "6a" << "6a" << 6.0;
    QTest::newRow("stubby, clamped chord") << "4" << "4" << 4.0;
    QTest::newRow("overflow") << "1e999" << "100" << 100.0;
  }
  void aspectRatioClampAndPlanform() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, aspectRatio);
    w->Aspect_Ratio->setText("7");
    w->Aspect_Ratio->setText(typed);
    QCOMPARE(w->Aspect_Ratio->text(), shown);
    QCOMPARE(PublicStuff.AspectRatio, aspectRatio);
    QVERIFY(std::fabs(drawnAspectRatio(*w->BigPic) - aspectRatio) < 1e-9 * aspectRatio);
    const auto lines = ofKind(*w->BigPic, PictureBox::Call::Line);
    const double rootChord = std::fabs(lines[2].y2 - lines[2].y1);
    QVERIFY(rootChord <= 0.7 * 6135 + 1e-9);
    if (aspectRatio < 5) QVERIFY(std::fabs(rootChord - 0.7 * 6135) < 1e-9);
  }

  void typingZeroIntoTheAspectRatioAtOnceGivesATenth() {
    w->show();
    w->Aspect_Ratio->selectAll();
    QTest::keyClick(w->Aspect_Ratio, Qt::Key_0);
    QCOMPARE(w->Aspect_Ratio->text(), QString("0.1"));
    QCOMPARE(PublicStuff.AspectRatio, 0.1);
  }

  void taperRatioBox() {
    w->Taper_Ratio->setText("0.8");
    QCOMPARE(PublicStuff.TaperRatio, 0.8);
    const auto before = w->BigPic->calls().size();
    const QImage picture = w->BigPic->image();
    for (const char* ignored : {".", ""}) {
      w->Taper_Ratio->setText(ignored);
      QCOMPARE(PublicStuff.TaperRatio, 0.8);
      QCOMPARE(w->BigPic->calls().size(), before);
      QCOMPARE(w->BigPic->image(), picture);
    }
    w->Taper_Ratio->setText("-");  // reads as 0, a pointed wing
    QCOMPARE(PublicStuff.TaperRatio, 0.0);
    QVERIFY(std::fabs(drawnAspectRatio(*w->BigPic) - 6) < 1e-9);
    // Taper -1 would make the chord infinite: only the plane of symmetry is drawn.
    w->Taper_Ratio->setText("-1");
    QCOMPARE(PublicStuff.TaperRatio, -1.0);
    QCOMPARE(ofKind(*w->BigPic, PictureBox::Call::Line).size(), size_t(1));
    for (const auto& c : w->BigPic->calls()) QVERIFY(std::isfinite(c.x1 + c.y1 + c.x2 + c.y2));
  }

  void theDefaultWingDrawsItsPlanformUnchanged_data() {
    QTest::addColumn<QString>("aspect");
    QTest::addColumn<QString>("taper");
    QTest::newRow("defaults") << "6" << ".35";
    QTest::newRow("stubby, root chord held") << "4" << ".35";
    QTest::newRow("rectangular") << "6" << "1";
    QTest::newRow("pointed, stubby") << "1" << "0";
  }
  // Wings that taper towards the tip draw exactly the outline of the plain rule: semispan
  // 0.7 W, the root chord that keeps the aspect ratio, held at 0.7 H for a stubby wing.
  void theDefaultWingDrawsItsPlanformUnchanged() {
    QFETCH(QString, aspect);
    QFETCH(QString, taper);
    w->Aspect_Ratio->setText(aspect);
    w->Taper_Ratio->setText(taper);
    const double W = 10575, H = 6135;
    const double ar = aspect.toDouble(), lambda = taper.toDouble();
    double s = 0.7 * W, cr = 4 * s / ((lambda + 1) * ar);
    if (cr > 0.7 * H) {
      cr = 0.7 * H;
      s = (lambda + 1) * ar * cr * 0.25;
    }
    const double ct = lambda * cr, q = 0.5 * H - 0.25 * cr;
    // (x1, y1, x2, y2) of the six lines: symmetry plane, quarter-chord line, root, trailing
    // edge, tip, leading edge.
    const double expected[6][4] = {{0.15 * W, 0.1 * H, 0.15 * W, 0.9 * H},
                                   {0.15 * W, q, 0.9 * W, q},
                                   {0.15 * W, 0.5 * H - 0.5 * cr, 0.15 * W, 0.5 * H + 0.5 * cr},
                                   {0.15 * W, 0.5 * H + 0.5 * cr, 0.15 * W + s, q + 0.75 * ct},
                                   {0.15 * W + s, q + 0.75 * ct, 0.15 * W + s, q - 0.25 * ct},
                                   {0.15 * W + s, q - 0.25 * ct, 0.15 * W, 0.5 * H - 0.5 * cr}};
    for (int round = 0; round < 2; ++round) {  // on the change of a box, then with the lift law
      if (round == 1) w->Compute_Stuff->click();
      const auto& calls = w->BigPic->calls();
      QCOMPARE(calls.size(), size_t(round == 0 ? 6 : 8));
      for (int k = 0; k < 6; ++k) {
        QCOMPARE(calls[k].op, PictureBox::Call::Line);
        QCOMPARE(calls[k].color, forms::kBlack);
        const double got[4] = {calls[k].x1, calls[k].y1, calls[k].x2, calls[k].y2};
        for (int e = 0; e < 4; ++e) QVERIFY2(got[e] == expected[k][e], qPrintable(QString("line %1").arg(k)));
      }
    }
  }

  // A wing that widens towards the tip: the larger tip chord sets the scale, so that the whole
  // outline lies within the band of a held root chord (0.15 H to 0.85 H), clear of the lift
  // law above it, and keeps its aspect ratio.
  void aWingWideAtTheTipStaysInItsPicture() {
    // Taper 2 and aspect ratio 1 with the spin buttons, then Compute.
    for (int k = 0; k < 5; ++k) w->UpDown3->clickDown();
    for (int k = 0; k < 40; ++k) w->UpDown2->clickUp();
    QCOMPARE(w->Aspect_Ratio->text(), QString("1"));
    QCOMPARE(w->Taper_Ratio->text(), QString("2"));
    w->Compute_Stuff->click();
    w->show();
    testsupport::saveShot(w.get(), "norvath-taper2-ar1");
    const double W = 10575, H = 6135;
    const auto lines = ofKind(*w->BigPic, PictureBox::Call::Line);
    QCOMPARE(lines.size(), size_t(6));
    QVERIFY(std::fabs(drawnAspectRatio(*w->BigPic) - 1) < 1e-9);
    // The lift law's two lines, as printed (top-left corner, bold 12 point).
    const auto t = ofKind(*w->BigPic, PictureBox::Call::Text);
    QCOMPARE(t.size(), size_t(2));
    double textBottom = 0;
    for (const auto& c : t) textBottom = std::max(textBottom, c.y1 + w->BigPic->textHeight(QString::fromStdString(c.text)));
    double top = H, bottom = 0, right = 0;
    for (size_t k = 1; k < lines.size(); ++k)
      for (auto [x, y] : {std::pair{lines[k].x1, lines[k].y1}, {lines[k].x2, lines[k].y2}}) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        right = std::max(right, x);
      }
    QVERIFY2(top >= 0.15 * H - 1e-9 && bottom <= 0.85 * H + 1e-9, qPrintable(QString("%1 %2").arg(top).arg(bottom)));
    QVERIFY(top > textBottom);
    QVERIFY(right <= 0.9 * W);
    // The tip chord is the larger one and fills the band: its trailing edge at 0.85 H.
    const double cr = lines[2].y2 - lines[2].y1, ct = lines[4].y1 - lines[4].y2;
    QVERIFY(std::fabs(ct - 2 * cr) < 1e-9);
    QVERIFY(std::fabs(lines[4].y1 - 0.85 * H) < 1e-9);
  }

  void slopeBoxesClampAndComputeNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("negative") << "-3" << "0";
    QTest::newRow("above ten") << "12" << "10";
    QTest::newRow("in range") << "5.5" << "5.5";
    QTest::newRow("point") << "." << ".";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("minus alone") << "-" << "-";
  }
  void slopeBoxesClampAndComputeNothing() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    for (forms::TextBox* box : {w->Span_Constant, w->Root_LiftCurveSlope, w->Tip_LiftCurveSlope}) {
      const auto calls = w->BigPic->calls().size();
      box->setText(typed);
      QCOMPARE(box->text(), shown);
      QCOMPARE(w->BigPic->calls().size(), calls);
    }
    QVERIFY(w->Lift_Coefficient->text().isEmpty());
  }

  void spinButtons() {
    // Taper ratio by 0.05: seven down clicks from .35 end at 0, the eighth does nothing.
    QStringList seen;
    for (int k = 0; k < 8; ++k) {
      w->UpDown2->clickDown();
      seen << w->Taper_Ratio->text();
    }
    QCOMPARE(seen, QStringList({"0.3", "0.25", "0.2", "0.15", "0.1", "0.05", "0", "0"}));
    QCOMPARE(PublicStuff.TaperRatio, 0.0);
    w->Taper_Ratio->setText("1.9");
    seen.clear();
    for (int k = 0; k < 3; ++k) {
      w->UpDown2->clickUp();
      seen << w->Taper_Ratio->text();
    }
    QCOMPARE(seen, QStringList({"1.95", "2", "2"}));
    QCOMPARE(PublicStuff.TaperRatio, 2.0);  // the change handler ran

    // Angles by 1 degree, within -15..15.
    for (int k = 0; k < 14; ++k) w->TipChUpDown->clickUp();
    QCOMPARE(w->Tip_Alpha->text(), QString("15"));
    w->TipChUpDown->clickUp();
    QCOMPARE(w->Tip_Alpha->text(), QString("15"));
    w->Tip_Alpha->setText("14.5");  // above 14: no step
    w->TipChUpDown->clickUp();
    QCOMPARE(w->Tip_Alpha->text(), QString("14.5"));
    w->Tip_Alpha->setText("14");
    w->TipChUpDown->clickUp();
    QCOMPARE(w->Tip_Alpha->text(), QString("15"));
    w->Root_Alpha->setText("-14");
    w->RootChUpDown->clickDown();
    QCOMPARE(w->Root_Alpha->text(), QString("-15"));
    w->RootChUpDown->clickDown();
    QCOMPARE(w->Root_Alpha->text(), QString("-15"));
    w->RootChUpDown->clickUp();
    QCOMPARE(w->Root_Alpha->text(), QString("-14"));

    // The bound ones: N within 1..21, the aspect ratio within 1..100 (redrawing the planform).
    w->NFourier->setText("20");
    w->UpDown1->clickUp();
    w->UpDown1->clickUp();
    QCOMPARE(w->NFourier->text(), QString("21"));
    w->UpDown3->clickUp();
    QCOMPARE(w->Aspect_Ratio->text(), QString("7"));
    QCOMPARE(PublicStuff.AspectRatio, 7.0);
    QVERIFY(std::fabs(drawnAspectRatio(*w->BigPic) - 7) < 1e-9);
  }

  void slopeOptionsMarkTheBoxesInUse() {
    const std::uint32_t face = forms::toVbColor(QApplication::palette().color(QPalette::Button));
    auto base = [](forms::TextBox* b) { return forms::toVbColor(b->palette().color(QPalette::Base)); };
    QCOMPARE(base(w->Span_Constant), forms::kPaleGrey);
    w->constuser->setValue(true);
    QCOMPARE(base(w->Span_Constant), forms::kWhite);
    QCOMPARE(base(w->Root_LiftCurveSlope), face);
    w->linvar->setValue(true);
    QCOMPARE(base(w->Span_Constant), face);
    QCOMPARE(base(w->Tip_LiftCurveSlope), forms::kWhite);
    w->const2pi->setValue(true);
    QCOMPARE(base(w->Root_LiftCurveSlope), face);
    QVERIFY(w->Root_LiftCurveSlope->isEnabled());
  }

  void computeShowsResultsAndTheLiftLaw() {
    forms::MessageRecorder messages;
    w->Compute_Stuff->click();
    QVERIFY(messages.messages.empty());
    QCOMPARE(w->solved, std::string("true"));
    // Values below 1 through masks that begin with "#": no zero before the point.
    for (forms::TextBox* b : {w->Lift_Coefficient, w->Induced_Drag_Coefficient, w->Span_Eff_Factor})
      QVERIFY2(b->text().startsWith('.'), qPrintable(b->text()));
    QCOMPARE(w->Lift_Coefficient->text().toStdString(), numtext::formatMask(PublicStuff.WingCL, "##.###"));
    const double cl = PublicStuff.WingCL;
    QVERIFY(std::fabs(PublicStuff.WingCDi * 4 * std::atan(1.0) * 6 * PublicStuff.SpanEfficiency - cl * cl) < 1e-12);

    const QStringList shown = texts(*w->BigPic);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], QString("Wing Lift Coefficient"));
    QVERIFY(shown[1].startsWith("CL = 4."));
    QVERIFY(shown[1].contains("*Alpha_root + 0."));
    QVERIFY(w->BigPic->fontBold());
    QCOMPARE(w->BigPic->fontSize(), 12.0);
    const auto t = ofKind(*w->BigPic, PictureBox::Call::Text);
    QCOMPARE(t[0].x1, 0.38 * 10575);
    QCOMPARE(t[1].y1, 0.08 * 6135);
    QVERIFY(std::fabs(drawnAspectRatio(*w->BigPic) - 6) < 1e-9);
    testsupport::saveShot(w.get(), "norvath-computed");
  }

  void liftLawKeepsItsPlusBeforeANegativeIntercept() {
    QCOMPARE(norvath::LiftLawText(4.674, -0.0349), QString("CL = 4.674*Alpha_root + -0.0349"));
    QCOMPARE(norvath::LiftLawText(4.674, 0.17634), QString("CL = 4.674*Alpha_root + 0.1763"));
  }

  void refusedComputeLeavesEverything_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("N zero") << "NFourier" << "0";
    QTest::newRow("N 22") << "NFourier" << "22";
    QTest::newRow("N not whole") << "NFourier" << "14.5";
    QTest::newRow("N no number") << "NFourier" << "abc";
    QTest::newRow("negative taper") << "Taper_Ratio" << "-0.5";
    QTest::newRow("taper -1") << "Taper_Ratio" << "-1";
    QTest::newRow("user slope zero") << "Span_Constant" << "0";
    QTest::newRow("root slope zero") << "Root_LiftCurveSlope" << "0";
    QTest::newRow("no lift") << "Root_Alpha" << "-2";
    QTest::newRow("infinite angle") << "Root_Alpha" << "1e999";
  }
  void refusedComputeLeavesEverything() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    w->findChild<forms::TextBox*>(box)->setText(text);
    if (box == "Span_Constant") w->constuser->setValue(true);
    if (box == "Root_LiftCurveSlope") w->linvar->setValue(true);
    if (box == "Root_Alpha" && text == "-2") w->Tip_Alpha->setText("-2");
    const double taper = PublicStuff.TaperRatio, aspect = PublicStuff.AspectRatio;
    const auto calls = w->BigPic->calls().size();

    forms::MessageRecorder messages;
    w->Compute_Stuff->click();
    QCOMPARE(messages.messages.size(), size_t(1));
    QCOMPARE(messages.messages[0].title, QString("Norvath"));
    QVERIFY(!messages.messages[0].text.isEmpty());
    QCOMPARE(w->solved, std::string("false"));
    QVERIFY(w->Lift_Coefficient->text().isEmpty());
    QCOMPARE(PublicStuff.WingCL, 0.0);
    QCOMPARE(PublicStuff.StationTheta[1], 0.0);
    QCOMPARE(PublicStuff.TaperRatio, taper);
    QCOMPARE(PublicStuff.AspectRatio, aspect);
    QCOMPARE(w->BigPic->calls().size(), calls);

    // Still no solution to plot.
    messages.clear();
    w->Distributions->click();
    QCOMPARE(messages.texts(), QStringList({"Please solve first..."}));
  }

  void aRefusalAfterASolutionKeepsIt() {
    w->Compute_Stuff->click();
    const QString cl = w->Lift_Coefficient->text();
    const double wingCl = PublicStuff.WingCL;
    w->NFourier->setText("30");
    forms::MessageRecorder messages;
    w->Compute_Stuff->click();
    QCOMPARE(messages.messages.size(), size_t(1));
    QCOMPARE(w->solved, std::string("true"));
    QCOMPARE(w->Lift_Coefficient->text(), cl);
    QCOMPARE(PublicStuff.WingCL, wingCl);
  }

  void exitEndsTheProgram() {
    QTimer::singleShot(0, w.get(), [this] { w->Command3->click(); });
    QCOMPARE(QCoreApplication::exec(), 0);
  }
};

QTEST_MAIN(PLLTest)
#include "PLL_test.moc"
