// The "File Previewer": a top-level window listing the chosen file's numbered lines, the first
// data line chosen by a click, by typing or by the arrows, Read File and Cancel, a listing
// that fails, and a previewer already open when another file is chosen.
#include "coordinate_window.h"

#include <QApplication>
#include <QMdiArea>

using namespace velumar;
using coordtest::Window;

class FilePreviewerTest : public QObject {
  Q_OBJECT
 private slots:
  // A title line and 35 coordinate lines: 36 items, the second selected, " 2" in
  // DataStartLine; Read File takes 35 points from line 2.
  void listsTheChosenFile() {
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    Window w(app);
    const QString path = coordtest::reference("naca2412.dat");
    w.browse(path);
    FilePreviewer* p = w.previewer();
    QVERIFY(p);
    QVERIFY(messages.messages.empty());
    QCOMPARE(p->windowTitle(), QString("File Previewer"));
    // A window of its own, not a child window of the main window.
    QVERIFY(p->isWindow());
    QVERIFY(p->isVisible());
    QVERIFY(!app.main().mdiArea()->subWindowList().contains(p->parentWidget()));
    QCOMPARE(w.previewerBox("FileName")->text(), path);
    QCOMPARE(w.previewerBox("FileName")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(int(p->nlines), 36);
    const QStringList items = w.items();
    QCOMPARE(items.size(), 36);
    QCOMPARE(items[0], QString(" Line   1   NACA 2412"));
    QCOMPARE(items[1], QString(" Line   2     1.000000  0.001300"));
    QCOMPARE(items[35], QString(" Line  36     1.000000 -0.001300"));
    QCOMPARE(w.lines()->listIndex(), 1);
    QCOMPARE(w.previewerBox("DataStartLine")->text(), QString(" 2"));
    QCOMPARE(int(PublicStuff.FirstDataLine), 2);
    QVERIFY(w.lines()->font().family().contains("Courier") || w.lines()->font().styleHint() == QFont::TypeWriter);
    QCOMPARE(p->findChild<QPushButton*>("ReadFile")->text(), QString("Read File"));
    QCOMPARE(p->findChild<QPushButton*>("CancelFP")->text(), QString("Cancel"));
    for (QWidget* c : p->findChildren<QWidget*>()) {
      if (c->parentWidget() != p) continue;
      QVERIFY2(p->rect().contains(c->geometry()), qPrintable(c->objectName()));
    }
    testsupport::saveShot(p, "filepreviewer_naca2412");
    w.readFile();
    QVERIFY(!w.previewer());
    QCOMPARE(int(PublicStuff.FilePointCount), 35);
    QCOMPARE(PublicStuff.AirfoilName, std::string("NACA 2412"));
  }

  // Clicking item 5: DataStartLine " 5"; Read File takes the lines from 5 to the end.
  void theFirstDataLineByAClick() {
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    Window w(app);
    app.appFolder().write("header.dat", "NACA 2412\r\nfrom the tables\r\nx y\r\n-----\r\n" +
                                            coordtest::scaledPairs("naca2412.dat", 1));
    w.browse(app.appFolder().file("header.dat"));
    QCOMPARE(int(w.previewer()->nlines), 39);
    // The user's click on the fifth item.
    QListWidget* list = w.lines();
    list->scrollToItem(list->item(4));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(4)).center());
    QCOMPARE(w.previewerBox("DataStartLine")->text(), QString(" 5"));
    QCOMPARE(int(PublicStuff.FirstDataLine), 5);
    w.readFile();
    QVERIFY(messages.messages.empty());
    QCOMPARE(int(PublicStuff.FirstDataLine), 5);
    QCOMPARE(int(PublicStuff.FilePointCount), 39 - 4);
    QCOMPARE(PublicStuff.AirfoilName, std::string("NACA 2412"));
  }

  // Typed numbers go to the nearest line, halves to even; empty text changes nothing.
  void theFirstDataLineTyped() {
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    Window w(app);
    w.browse(coordtest::reference("naca2412.dat"));
    forms::TextBox* start = w.previewerBox("DataStartLine");
    const struct {
      const char* typed;
      int first;
    } cases[] = {{"3.5", 4}, {"2.5", 2}, {"", 2}, {"7", 7}, {"1e1", 10}, {"12abc", 12}, {"abc", 0}};
    for (const auto& c : cases) {
      start->setText(c.typed);
      QCOMPARE(int(PublicStuff.FirstDataLine), c.first);
    }
    start->setText("99999");  // beyond the 16-bit range: kept as it was
    QCOMPARE(int(PublicStuff.FirstDataLine), 0);
  }

  // The arrows step DataStartLine within 0..20, each step a change.
  void theArrowsStepWithin0To20() {
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    Window w(app);
    w.browse(coordtest::reference("n0012.dat"));
    auto* arrows = w.previewer()->findChild<forms::UpDown*>("UpDown1");
    forms::TextBox* start = w.previewerBox("DataStartLine");
    arrows->clickUp();
    QCOMPARE(start->text(), QString("3"));
    QCOMPARE(int(PublicStuff.FirstDataLine), 3);
    start->setText("20");
    arrows->clickUp();
    QCOMPARE(start->text(), QString("20"));
    start->setText("1");
    arrows->clickDown();
    arrows->clickDown();
    QCOMPARE(start->text(), QString("0"));
    QCOMPARE(int(PublicStuff.FirstDataLine), 0);
  }

  // A first data line outside the file, or one that leaves fewer than 6 or more than 401
  // coordinate lines, is refused while the previewer stays open.
  void readFileRefusesAChoiceOutsideTheFile_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("0 from the arrows") << "0" << "The first line of coordinates must be a line of the file, from 1 to 36.";
    QTest::newRow("beyond the file") << "37" << "The first line of coordinates must be a line of the file, from 1 to 36.";
    QTest::newRow("beyond 16 bits") << "40000" << "The first line of coordinates must be a line of the file, from 1 to 36.";
    QTest::newRow("negative") << "-3" << "The first line of coordinates must be a line of the file, from 1 to 36.";
    QTest::newRow("five left") << "32" << "From line 32 on the file has 5 coordinate lines; between 6 and 401 are needed.";
    QTest::newRow("the title as a pair") << "1" << "Line 1 of the file does not hold an x y pair.";
  }
  void readFileRefusesAChoiceOutsideTheFile() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    Window w(app);
    w.read(coordtest::reference("naca4412.dat"));
    const coordtest::Snapshot before = coordtest::Snapshot::take();
    w.browse(coordtest::reference("naca2412.dat"));
    w.previewerBox("DataStartLine")->setText(typed);
    w.readFile();
    QCOMPARE(messages.texts(), QStringList({message}));
    QVERIFY(w.previewer() && w.previewer()->isVisible());
    QVERIFY(coordtest::Snapshot::take().sameAirfoil(before));
    // Another choice then reads.
    messages.clear();
    w.previewerBox("DataStartLine")->setText("2");
    w.readFile();
    QVERIFY(messages.messages.empty());
    QVERIFY(!w.previewer());
    QCOMPARE(PublicStuff.AirfoilName, std::string("NACA 2412"));
  }

  // A trailing blank line is listed and counted among the lines, but is not a point.
  void aTrailingBlankLineIsListedButNoPoint() {
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    Window w(app);
    app.appFolder().write("blank.dat", coordtest::referenceBytes("naca2412.dat") + "\r\n");
    w.browse(app.appFolder().file("blank.dat"));
    QCOMPARE(int(w.previewer()->nlines), 37);
    QCOMPARE(w.items().last(), QString(" Line  37   "));
    w.readFile();
    QVERIFY(messages.messages.empty());
    QCOMPARE(int(PublicStuff.FilePointCount), 35);
  }

  // Listings that fail: the message, the items so far, nlines 0 and DataStartLine "2"; the
  // window opens all the same.
  void listingsThatFail_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("items");
    QByteArray tenThousand;
    for (int k = 1; k <= 10000; ++k) tenThousand += "1 0\r\n";
    QTest::newRow("missing") << QByteArray() << false << 0;
    QTest::newRow("empty") << QByteArray() << true << 0;
    QTest::newRow("one line") << QByteArray("NACA 2412") << true << 1;
    QTest::newRow("10000 lines") << tenThousand << true << 9999;
  }
  void listingsThatFail() {
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(int, items);
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    Window w(app);
    if (exists) app.appFolder().write("list.dat", content);
    // The message comes from the window's load, before the window appears.
    bool visibleAtMessage = true;
    messages.onMessage = [&](const forms::RecordedMessage&) {
      visibleAtMessage = w.previewer() && w.previewer()->isVisible();
    };
    w.browse(app.appFolder().file("list.dat"));
    QCOMPARE(messages.texts(), QStringList({"No File Read..."}));
    QVERIFY(!visibleAtMessage);
    QVERIFY(w.previewer() && w.previewer()->isVisible());
    QCOMPARE(int(w.previewer()->nlines), 0);
    QCOMPARE(w.lines()->listCount(), items);
    QCOMPARE(w.lines()->listIndex(), -1);
    QCOMPARE(w.previewerBox("DataStartLine")->text(), QString("2"));
    if (items == 9999) QCOMPARE(w.items().last(), QString(" Line9999   1 0"));
    if (items == 1) testsupport::saveShot(w.previewer(), "filepreviewer_one_line");
  }

  // Cancelling the Open dialog before any choice leaves the name empty: "No File Read..." and
  // an empty list. After a choice, a cancelled dialog keeps the last name.
  void cancellingTheOpenDialog() {
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    Window w(app);
    w.browse(QString());
    QCOMPARE(w.dialogs, 1);
    QCOMPARE(w.dialogStartedWith, QString());
    QCOMPARE(PublicStuff.SelectedFileName, std::string());
    QCOMPARE(w.text("UserFile"), QString());
    QCOMPARE(messages.texts(), QStringList({"No File Read..."}));
    QCOMPARE(w.lines()->listCount(), 0);
    messages.clear();
    const QString path = coordtest::reference("naca2412.dat");
    w.browse(path);
    QVERIFY(messages.messages.empty());
    w.previewer()->findChild<QPushButton*>("CancelFP")->click();
    w.browse(QString());
    QCOMPARE(w.dialogStartedWith, path);
    QCOMPARE(QString::fromStdString(PublicStuff.SelectedFileName), path);
    QCOMPARE(w.text("UserFile"), path);
    QCOMPARE(int(w.previewer()->nlines), 36);
  }

  // An open previewer lists the newly chosen file, so that Read File reads what it shows.
  void anOpenPreviewerListsTheNextFile() {
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    Window w(app);
    w.browse(coordtest::reference("n0012.dat"));
    FilePreviewer* first = w.previewer();
    w.lines()->setListIndex(9);
    QCOMPARE(w.previewerBox("DataStartLine")->text(), QString(" 10"));
    w.browse(coordtest::reference("naca2412.dat"));
    QCOMPARE(w.previewer(), first);
    QCOMPARE(int(w.previewer()->nlines), 36);
    QCOMPARE(w.items().size(), 36);
    QCOMPARE(w.previewerBox("DataStartLine")->text(), QString(" 2"));
    QCOMPARE(w.previewerBox("FileName")->text(), coordtest::reference("naca2412.dat"));
    w.readFile();
    QVERIFY(messages.messages.empty());
    QCOMPARE(PublicStuff.AirfoilName, std::string("NACA 2412"));
    QCOMPARE(int(PublicStuff.FilePointCount), 35);
  }

  // Cancel and the close box unload the previewer and change nothing; the next Browse loads
  // a new one.
  void cancelAndTheCloseBoxUnload() {
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    Window w(app);
    w.read(coordtest::reference("naca4412.dat"));
    const coordtest::Snapshot before = coordtest::Snapshot::take();
    for (int way = 0; way < 2; ++way) {
      w.browse(coordtest::reference("naca2412.dat"));
      QPointer<FilePreviewer> p = w.previewer();
      if (way == 0)
        p->findChild<QPushButton*>("CancelFP")->click();
      else
        p->close();
      QVERIFY(!w.previewer());
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(!p);
      QVERIFY(coordtest::Snapshot::take().sameAirfoil(before));
    }
    w.browse(coordtest::reference("naca2412.dat"));
    QVERIFY(w.previewer());
    QCOMPARE(w.items().size(), 36);
  }

  // Enter in the file-name box takes the typed path as a chosen file.
  void enterInTheFileNameBoxListsTheTypedPath() {
    testsupport::VelumarFixture app;
    forms::MessageRecorder messages;
    Window w(app);
    const QString path = coordtest::reference("naca23012.dat");
    w.box("UserFile")->setText(path);
    QVERIFY(!w.previewer());
    w.enter(w.box("UserFile"));
    QCOMPARE(w.dialogs, 0);
    QCOMPARE(QString::fromStdString(PublicStuff.SelectedFileName), path);
    QVERIFY(w.previewer());
    QCOMPARE(int(w.previewer()->nlines), 62);
    w.readFile();
    QVERIFY(messages.messages.empty());
    QCOMPARE(PublicStuff.AirfoilName, std::string("NACA 23012  12%"));
    QCOMPARE(int(PublicStuff.AirfoilPointCount), 61);
    // The dialog then starts with the typed name.
    w.browse(QString());
    QCOMPARE(w.dialogStartedWith, path);
    // A typed path that is a folder or nothing lists nothing.
    messages.clear();
    w.box("UserFile")->setText(app.appFolder().path());
    w.enter(w.box("UserFile"));
    QCOMPARE(messages.texts(), QStringList({"No File Read..."}));
    QCOMPARE(PublicStuff.AirfoilName, std::string("NACA 23012  12%"));
  }
};

QTEST_MAIN(FilePreviewerTest)
#include "filepreviewer_test.moc"
