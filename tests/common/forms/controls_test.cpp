// The controls' events as the windows' handlers rely on them.
#include "forms/MessageBox.h"
#include "forms/WaitCursor.h"
#include "forms/controls.h"
#include "support/support.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QtTest>
#include <stdexcept>

using namespace forms;

class ControlsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::prepareApplication("Velumar"); }

  void writingADifferentTextRunsTheChangeHandlerAtOnce() {
    TextBox box("4412", nullptr);
    int changes = 0;
    QString seen;
    connect(&box, &TextBox::changed, [&] {
      ++changes;
      seen = box.text();
    });
    box.setText8("0012");
    QCOMPARE(changes, 1);  // ran nested inside the writer
    QCOMPARE(seen, QString("0012"));
    box.setText8("0012");  // the same text: no change
    QCOMPARE(changes, 1);
    // Nested writes from within a handler run their handlers too.
    TextBox other;
    connect(&other, &TextBox::changed, [&] { box.setText8(other.text8() + "!"); });
    other.setText8("x");
    QCOMPARE(box.text(), QString("x!"));
    QCOMPARE(changes, 2);
  }

  void enterAndOtherKeys() {
    TextBox box;
    int enters = 0, keys = 0;
    connect(&box, &TextBox::enterPressed, [&] { ++enters; });
    connect(&box, &TextBox::keyPressed, [&] { ++keys; });
    box.show();
    QTest::keyClick(&box, Qt::Key_5);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Enter);
    QCOMPARE(enters, 2);
    QCOMPARE(keys, 1);
    QCOMPARE(box.text(), QString("5"));
  }

  void lostFocusOnlyWhenAnotherControlOfTheWindowTakesIt() {
    QWidget window;
    auto* a = new TextBox(&window);
    auto* b = new TextBox(&window);
    b->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    int lost = 0;
    connect(a, &TextBox::lostFocus, [&] { ++lost; });
    a->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(a->hasFocus());
    // Another window (as a message box would) takes the focus: not a lost focus.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == &other);
    QCOMPARE(lost, 0);
    window.activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == &window);
    QTRY_VERIFY(a->hasFocus());
    QCOMPARE(lost, 0);
    b->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(lost, 1);
  }

  void checkBoxClickRunsForEveryChangeOfState() {
    CheckBox c("Grid", nullptr, true);
    int clicks = 0;
    connect(&c, &CheckBox::click, [&] { ++clicks; });
    QCOMPARE(c.value(), 1);
    QVERIFY(c.isChecked1());
    c.setValue(0);
    QCOMPARE(clicks, 1);
    c.setValue(0);
    QCOMPARE(clicks, 1);
    c.show();
    QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(5, c.height() / 2));
    QCOMPARE(clicks, 2);
    QCOMPARE(c.value(), 1);
    c.setValue(2);
    QCOMPARE(c.value(), 2);
    QVERIFY(!c.isChecked1());  // a greyed box does not count as checked
  }

  void optionButtonClickWhenItBecomesSelected() {
    QGroupBox frame("Units");
    auto* english = new OptionButton("English", &frame, true);
    auto* metric = new OptionButton("Metric", &frame);
    int e = 0, m = 0;
    connect(english, &OptionButton::click, [&] { ++e; });
    connect(metric, &OptionButton::click, [&] { ++m; });
    metric->setValue(true);
    QCOMPARE(m, 1);
    QVERIFY(!english->value());
    metric->setValue(true);
    QCOMPARE(m, 1);  // selected again: no click
    english->setValue(true);
    QCOMPARE(e, 1);
  }

  void boundUpDownStepsWithinItsRange() {
    TextBox box("8", nullptr);
    UpDown arrows;
    arrows.setBuddy(&box, 0, 9, 1);
    int changes = 0, ups = 0;
    connect(&box, &TextBox::changed, [&] { ++changes; });
    connect(&arrows, &UpDown::upClick, [&] { ++ups; });
    arrows.clickUp();
    QCOMPARE(box.text(), QString("9"));
    arrows.clickUp();  // at the maximum: nothing written
    QCOMPARE(box.text(), QString("9"));
    QCOMPARE(changes, 1);
    QCOMPARE(ups, 2);
    box.setText8("");
    arrows.clickDown();  // empty reads 0: at the minimum
    QCOMPARE(box.text(), QString(""));
    arrows.clickUp();
    QCOMPARE(box.text(), QString("1"));
    UpDown unbound;
    int downs = 0;
    connect(&unbound, &UpDown::downClick, [&] { ++downs; });
    unbound.clickDown();
    QCOMPARE(downs, 1);
  }

  void hourglassIsRestoredOnEveryWayOut() {
    QVERIFY(!waitCursorShown());
    try {
      WaitCursor outer;
      {
        WaitCursor inner;
        QVERIFY(waitCursorShown());
      }
      QVERIFY(waitCursorShown());
      throw std::runtime_error("failure inside the work");
    } catch (const std::runtime_error&) {
    }
    QVERIFY(!waitCursorShown());
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  void messagesAreRecordedWithTheProgramTitle() {
    MessageRecorder rec;
    QString seenWhileOpen;
    rec.onMessage = [&](const RecordedMessage& m) { seenWhileOpen = m.text; };
    msgBox(nullptr, "No airfoil currently selected");
    QCOMPARE(rec.texts(), QStringList({"No airfoil currently selected"}));
    QCOMPARE(rec.messages[0].title, QString("Velumar"));
    QCOMPARE(seenWhileOpen, QString("No airfoil currently selected"));
  }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
