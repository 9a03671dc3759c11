// The list box's click: by code, by the mouse (also on the selected item) and by the keyboard.
#include "forms/ListBox.h"
#include "support/support.h"

#include <QtTest>

using namespace forms;

class ListBoxTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { testsupport::prepareApplication("Velumar"); }

  void selectingFromCodeClicksAtOnce() {
    ListBox list;
    list.addItems({"a", "b", "c"});
    int clicks = 0, seenIndex = -2;
    connect(&list, &ListBox::click, [&] {
      ++clicks;
      seenIndex = list.listIndex();
    });
    QCOMPARE(list.listIndex(), -1);
    list.setListIndex(1);
    QCOMPARE(clicks, 1);  // nested inside the writer
    QCOMPARE(seenIndex, 1);
    list.setListIndex(1);  // the same item: no change, no click
    QCOMPARE(clicks, 1);
    list.setListIndex(7);  // outside the list: nothing selected, no click
    QCOMPARE(list.listIndex(), -1);
    QCOMPARE(clicks, 1);
    list.clear();
    QCOMPARE(clicks, 1);
    QCOMPARE(list.itemText(0), QString());
  }

  void mouseAndKeyboardClickOncePerAction() {
    ListBox list;
    list.addItems({"a", "b", "c"});
    list.resize(200, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    int clicks = 0;
    connect(&list, &ListBox::click, [&] { ++clicks; });
    const QPoint b = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, b);
    QCOMPARE(list.listIndex(), 1);
    QCOMPARE(clicks, 1);
    // A click on the item that is selected already is a click too.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, b);
    QCOMPARE(clicks, 2);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.listIndex(), 2);
    QCOMPARE(clicks, 3);
    QCOMPARE(list.itemText(2), QString("c"));
  }
};

QTEST_MAIN(ListBoxTest)
#include "listbox_test.moc"
