// The Cp Distribution window: its defaults after load, the spin arrows of the angle, Enter in
// the Mach and Reynolds boxes, the marker boxes that draw over the picture, and Compute with
// its refusals, its results and its drawing, on the real solver programs in a sandbox folder.
#include "forms/MessageBox.h"
#include "forms/PictureBox.h"
#include "forms/WaitCursor.h"
#include "forms/controls.h"
#include "forms/vbcolor.h"
#include "support/velumar_support.h"
#include "velumar/airfoil/Naca4Generator.h"
#include "velumar/analysis/windows/Airfoilperf1.h"
#include "velumar/shell/PublicStuff.h"

#include <QApplication>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>
#include <cmath>

using namespace velumar;
using Call = forms::PictureBox::Call;

namespace {

class Window {
 public:
  explicit Window(testsupport::VelumarFixture& app) : app_(app) { open(); }

  void open() { form_ = qobject_cast<Airfoilperf1*>(app_.forms().show(FormKind::Airfoilperf1)); }
  Airfoilperf1* form() const { return form_; }
  forms::PictureBox* picture() const { return form_->picture(); }

  forms::TextBox* box(const char* name) const { return form_->findChild<forms::TextBox*>(name); }
  forms::CheckBox* check(const char* name) const { return form_->findChild<forms::CheckBox*>(name); }
  forms::OptionButton* option(const char* name) const { return form_->findChild<forms::OptionButton*>(name); }
  QString text(const char* name) const { return box(name)->text(); }

  void type(const char* name, const QString& t) const { box(name)->setText(t); }
  void enter(const char* name, const QString& t) const {
    type(name, t);
    QTest::keyClick(box(name), Qt::Key_Return);
  }
  // A click on a check box, as the user's.
  void toggle(const char* name) const { static_cast<QAbstractButton*>(check(name))->click(); }
  void compute() const {
    QTest::mouseClick(form_->findChild<QPushButton*>("computeperformance"), Qt::LeftButton);
  }
  void spin(bool up) const {
    auto* arrows = form_->findChild<forms::UpDown*>("alphaUpDown1");
    if (up)
      arrows->clickUp();
    else
      arrows->clickDown();
  }

  // The texts of the result boxes.
  QStringList results() const {
    QStringList out;
    for (const char* name : {"LiftCoeff", "DragCoeff", "LEMomentcoeff", "qtrMomentcoeff", "Cpminimum", "LEStagPt",
                             "Mcritp", "xtransup", "xsepup", "xtranslp", "xseplp"})
      out << text(name);
    return out;
  }

 private:
  testsupport::VelumarFixture& app_;
  Airfoilperf1* form_ = nullptr;
};

// A NACA 4-digit section with n points as the current airfoil, as its window leaves it.
void makeCurrentAirfoil(const char* designation, int n = 121) {
  ComputeNaca4Coordinates(designation, static_cast<std::int16_t>(n));
  PublicStuff.AirfoilPointCount = static_cast<std::int16_t>(n);
  PublicStuff.Chord = 1;
  PublicStuff.Reynolds = PublicStuff.ReynoldsPerLength;
}

}  // namespace

class Airfoilperf1Test : public QObject {
  Q_OBJECT
 private slots:
  void opensWithItsDefaults() {
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    Window w(app);
    QVERIFY(w.form());
    QCOMPARE(w.form()->windowTitle(), QString("Cp Distribution"));
    QCOMPARE(messages.texts(), QStringList{"No airfoil currently selected"});
    QCOMPARE(messages.messages[0].title, QString("Velumar"));
    QCOMPARE(w.text("ReynoldsNumber"), QString("3.000e+6"));
    QCOMPARE(w.text("MachNumber"), QString(".100"));
    QCOMPARE(w.text("Airfoildesignation"), QString(""));
    QCOMPARE(w.text("alpha"), QString("0"));
    QCOMPARE(w.text("xftransition"), QString(".02"));
    QCOMPARE(w.text("blmag"), QString("1"));
    QVERIFY(w.option("OptWazzan")->value());
    for (const char* name : {"OptMichel", "OptCebici", "OptForced"}) QVERIFY2(!w.option(name)->value(), name);
    QCOMPARE(w.option("OptWazzan")->text(), QString("Wazzan, et. al."));
    QCOMPARE(w.option("OptCebici")->text(), QString("Cebeci-Smith"));
    for (const char* name : {"drwAirfoil", "drwAxes", "drwGrid", "drwLEstag", "drwtrans", "drwseppts", "drwminp",
                             "drwbl", "drwcpdist"})
      QVERIFY2(w.check(name)->value() == 1, name);
    QCOMPARE(w.check("Inv_Only")->value(), 0);
    QCOMPARE(w.check("Laminar_Only")->value(), 0);
    QCOMPARE(w.check("Inv_Only"), w.form()->Inv_Only());
    QCOMPARE(w.check("Laminar_Only"), w.form()->Laminar_Only());
    QCOMPARE(w.check("drwbl")->text(), QString("Boundary Layer,"));
    QCOMPARE(w.check("drwminp")->text(), QString("pt of Min pressure"));
    for (QString r : w.results()) QCOMPARE(r, QString(""));
    for (const char* name : {"LiftCoeff", "Cpminimum", "LEStagPt", "Mcritp", "xseplp"}) {
      QVERIFY2(w.box(name)->isReadOnly(), name);
      QCOMPARE(w.box(name)->palette().color(QPalette::Base), forms::vbColor(forms::kPaleGrey));
    }
    // Placed at 400, 400 twips, 12840 x 10100; the picture 8940 x 7065 at 120, 2550.
    QMdiSubWindow* frame = w.form()->frame();
    QCOMPARE(frame->pos(), QPoint(27, 27));
    QCOMPARE(frame->size(), QSize(856, 673));
    QCOMPARE(w.picture()->size(), QSize(596, 471));
    QCOMPARE(w.picture()->pos(), QPoint(8, 170));
    QCOMPARE(w.picture()->backColor(), forms::kLightCyan);
    QCOMPARE(w.picture()->pixelAt(100, 100), forms::kLightCyan);
    QVERIFY(w.picture()->fillSolid());
    // Every control lies inside the window's client area.
    for (QWidget* c : w.form()->findChildren<QGroupBox*>())
      QVERIFY2(w.form()->rect().contains(c->geometry()), qPrintable(c->objectName()));
    testsupport::saveShot(w.form()->frame(), "airfoilperf1_defaults");
  }

  // The boxes are filled once, by the load: a window loaded hidden shows the values of that
  // moment when it is shown later.
  void loadShowsTheSharedStateOfItsMoment() {
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    PublicStuff.AirfoilName = "NACA 2412";
    PublicStuff.Reynolds = 999960;
    PublicStuff.Mach = 0.5;
    auto* form = app.forms().load<Airfoilperf1>(FormKind::Airfoilperf1);
    QVERIFY(form && !form->isShown());
    PublicStuff.Reynolds = 5e6;
    PublicStuff.AirfoilName = "NACA 0012";
    Window w(app);
    QCOMPARE(w.form(), form);
    QVERIFY(messages.texts().isEmpty());
    QCOMPARE(w.text("ReynoldsNumber"), QString("1.000e+6"));
    QCOMPARE(w.text("MachNumber"), QString(".500"));
    QCOMPARE(w.text("Airfoildesignation"), QString("NACA 2412"));
  }

  // The spin arrows read the angle strictly, test the limit before stepping and write the
  // general form; a text that is not a number stays.
  void spinArrows_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("after");
    QTest::newRow("2.5 up") << "2.5" << true << "3.5";
    QTest::newRow("25 up") << "25" << true << "25";
    QTest::newRow("24.5 up") << "24.5" << true << "25.5";
    QTest::newRow("25.5 up") << "25.5" << true << "25.5";
    QTest::newRow("-24.5 down") << "-24.5" << false << "-25.5";
    QTest::newRow("-25.5 down") << "-25.5" << false << "-25.5";
    QTest::newRow("-25 down") << "-25" << false << "-25";
    QTest::newRow("-25 up") << "-25" << true << "-24";
    QTest::newRow("-0.9 up") << "-0.9" << true << "0.1";
    QTest::newRow("0 down") << "0" << false << "-1";
    QTest::newRow("exponent") << "1e1" << true << "11";
    QTest::newRow("abc") << "abc" << true << "abc";
    QTest::newRow("leading number only") << "3deg" << false << "3deg";
    QTest::newRow("empty") << "" << true << "";
  }
  void spinArrows() {
    QFETCH(QString, before);
    QFETCH(bool, up);
    QFETCH(QString, after);
    const std::optional<std::string> next = steppedAngle(before.toStdString(), up);
    QCOMPARE(next ? QString::fromStdString(*next) : before, after);
  }
  void spinArrowsOfTheWindow() {
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    Window w(app);
    w.spin(true);
    QCOMPARE(w.text("alpha"), QString("1"));
    w.type("alpha", "-0.9");
    w.spin(true);
    QCOMPARE(w.text("alpha"), QString("0.1"));
    w.type("alpha", "-24.5");
    w.spin(false);
    w.spin(false);
    QCOMPARE(w.text("alpha"), QString("-25.5"));
  }

  // Enter in the Mach box: Mach takes its leading number (empty reads as 0); typing alone
  // changes nothing.
  void machEnter() {
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    Window w(app);
    w.type("MachNumber", "0.6");
    QCOMPARE(PublicStuff.Mach, 0.1);
    QTest::keyClick(w.box("MachNumber"), Qt::Key_Return);
    QCOMPARE(PublicStuff.Mach, 0.6);
    w.enter("MachNumber", ".3 or so");
    QCOMPARE(PublicStuff.Mach, 0.3);
    w.enter("MachNumber", "");
    QCOMPARE(PublicStuff.Mach, 0.0);
  }

  // Enter in the Reynolds box: Reynolds takes the number and the chord follows from the
  // Reynolds number per unit length, unless that chord would not be a positive number.
  void reynoldsEnter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("perLength");
    QTest::addColumn<double>("reynolds");
    QTest::addColumn<double>("chord");  // 0: unchanged, with a message
    QTest::newRow("6e6 over 3e6") << "6e6" << 3e6 << 6e6 << 2.0;
    QTest::newRow("1.5e6 over 3e6") << "1.500e+6" << 3e6 << 1.5e6 << 0.5;
    QTest::newRow("empty") << "" << 3e6 << 0.0 << 0.0;
    QTest::newRow("zero") << "0" << 3e6 << 0.0 << 0.0;
    QTest::newRow("negative") << "-2e6" << 3e6 << -2e6 << 0.0;
    QTest::newRow("per length 0") << "6e6" << 0.0 << 6e6 << 0.0;
    QTest::newRow("too large") << "1e400" << 3e6 << std::numeric_limits<double>::infinity() << 0.0;
  }
  void reynoldsEnter() {
    QFETCH(QString, typed);
    QFETCH(double, perLength);
    QFETCH(double, reynolds);
    QFETCH(double, chord);
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    Window w(app);
    messages.clear();
    PublicStuff.Chord = 1.25;
    PublicStuff.ReynoldsPerLength = perLength;
    w.type("ReynoldsNumber", typed);
    QCOMPARE(PublicStuff.Reynolds, 3e6);  // typing alone changes nothing
    QTest::keyClick(w.box("ReynoldsNumber"), Qt::Key_Return);
    QCOMPARE(PublicStuff.Reynolds, reynolds);
    if (chord > 0) {
      QCOMPARE(PublicStuff.Chord, chord);
      QVERIFY(messages.texts().isEmpty());
    } else {
      QCOMPARE(PublicStuff.Chord, 1.25);
      QCOMPARE(messages.messages.size(), size_t(1));
      QVERIFY(messages.texts()[0].contains("chord length was not changed"));
    }
  }

  // A marker box draws the pressure plot again over the present picture: nothing cleared.
  void markerBoxesDrawOverThePicture() {
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    makeCurrentAirfoil("0012");
    Window w(app);
    w.picture()->pset(10, 10, forms::kRed);
    size_t before = w.picture()->calls().size();
    for (const char* name : {"drwbl", "drwLEstag", "drwminp", "drwseppts", "drwtrans"}) {
      w.toggle(name);
      const size_t now = w.picture()->calls().size();
      QVERIFY2(now > before, name);
      before = now;
    }
    QCOMPARE(w.picture()->calls().front().op, Call::Point);
    QCOMPARE(w.picture()->pixelAt(10, 10), forms::kRed);
    // The boxes without handlers draw nothing.
    for (const char* name : {"drwAirfoil", "drwAxes", "drwGrid", "drwcpdist", "Inv_Only", "Laminar_Only"}) w.toggle(name);
    QCOMPARE(w.picture()->calls().size(), before);
    // Before any airfoil exists a marker box must not fail either.
    PublicStuff.AirfoilPointCount = 0;
    w.toggle("drwbl");
    QCOMPARE(w.picture()->calls().size(), before);
  }

  // Compute without an airfoil: Reynolds takes the box's number, the message, the ordinary
  // pointer again, and nothing else changes.
  void computeWithoutAirfoil() {
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    Window w(app);
    messages.clear();
    bool hourglassDuringMessage = false;
    messages.onMessage = [&](const forms::RecordedMessage&) { hourglassDuringMessage = forms::waitCursorShown(); };
    PublicStuff.Chord = 1.5;
    w.type("ReynoldsNumber", "4e6");
    w.type("MachNumber", "0.7");
    w.compute();
    QCOMPARE(messages.texts(), QStringList{"Can't analyze.  No airfoil selected."});
    QVERIFY(hourglassDuringMessage);
    QVERIFY(!forms::waitCursorShown());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(PublicStuff.Reynolds, 4e6);
    QCOMPARE(PublicStuff.Chord, 1.5);
    QCOMPARE(PublicStuff.Mach, 0.1);
    QVERIFY(PublicStuff.TransitionCriterion.empty());
    QCOMPARE(w.text("Airfoildesignation"), QString(""));
    for (QString r : w.results()) QCOMPARE(r, QString(""));
    QVERIFY(w.picture()->calls().empty());
    QVERIFY(!w.form()->cpmin && !w.form()->xst);
  }

  // What the analysis cannot take is refused with a message after the airfoil check and
  // before the trailing-edge warning; nothing of the analysis changes.
  void computeRefusals_data() {
    QTest::addColumn<double>("mach");
    QTest::addColumn<QString>("reynolds");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("inviscid");
    QTest::addColumn<QString>("says");
    QTest::newRow("Mach 1") << 1.0 << "3e6" << 121 << false << "Mach number";
    QTest::newRow("Mach 1.5 inviscid") << 1.5 << "3e6" << 121 << true << "Mach number";
    QTest::newRow("Mach below 0") << -0.1 << "3e6" << 121 << false << "Mach number";
    QTest::newRow("Mach not a number") << std::nan("") << "3e6" << 121 << false << "Mach number";
    QTest::newRow("Reynolds 0") << 0.1 << "0" << 121 << false << "Reynolds number";
    QTest::newRow("Reynolds empty") << 0.1 << "" << 121 << false << "Reynolds number";
    QTest::newRow("Reynolds negative") << 0.1 << "-3e6" << 121 << false << "Reynolds number";
    QTest::newRow("3 points") << 0.1 << "3e6" << 3 << false << "at least 4 points";
    QTest::newRow("3 points inviscid") << 0.1 << "3e6" << 3 << true << "at least 4 points";
  }
  void computeRefusals() {
    QFETCH(double, mach);
    QFETCH(QString, reynolds);
    QFETCH(int, points);
    QFETCH(bool, inviscid);
    QFETCH(QString, says);
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    makeCurrentAirfoil("2412", 121);
    PublicStuff.AirfoilY[121] += 0.01;  // an open trailing edge: its warning must not come
    PublicStuff.AirfoilPointCount = static_cast<std::int16_t>(points);
    Window w(app);
    if (inviscid) w.toggle("Inv_Only");
    PublicStuff.Mach = mach;
    w.option("OptMichel")->setValue(true);
    w.type("ReynoldsNumber", reynolds);
    w.compute();
    QCOMPARE(messages.messages.size(), size_t(1));
    QVERIFY2(messages.texts()[0].startsWith("Can't analyze.  ") && messages.texts()[0].contains(says),
             qPrintable(messages.texts()[0]));
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(w.text("Airfoildesignation"), QString("NACA 2412"));
    QVERIFY(PublicStuff.TransitionCriterion.empty());
    for (QString r : w.results()) QCOMPARE(r, QString(""));
    QVERIFY(w.picture()->calls().empty());
    QCOMPARE(w.check("drwbl")->value(), 1);
    QVERIFY(!QFile::exists(app.appFolder().file("matrix.dat")));
  }
};

QTEST_MAIN(Airfoilperf1Test)
#include "airfoilperf1_test.moc"
