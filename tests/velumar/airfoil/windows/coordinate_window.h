// The coordinate file window with its previewer in the window tests: the Open dialog replaced
// by a chooser that answers with a given path, fixtures of coordinate files made from the
// published sections, and the controls of both windows by name.
#pragma once

#include "forms/ListBox.h"
#include "forms/MessageBox.h"
#include "forms/controls.h"
#include "numtext/numtext.h"
#include "support/velumar_support.h"
#include "velumar/airfoil/windows/FilePreviewer.h"
#include "velumar/airfoil/windows/Fromfile.h"
#include "velumar/shell/PublicStuff.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

namespace coordtest {

inline QString reference(const char* name) { return QString(SUITE_REFERENCE_DIR) + "/airfoils/" + name; }

inline QByteArray referenceBytes(const char* name) {
  QFile f(reference(name));
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// The pairs of a published file without its title, each x and y times `scale`, one pair a
// line with the given line end.
inline QByteArray scaledPairs(const char* name, double scale, const QByteArray& lineEnd = "\r\n") {
  QByteArray out;
  const QList<QByteArray> lines = referenceBytes(name).split('\n');
  for (int k = 1; k < lines.size(); ++k) {
    const QList<QByteArray> f = lines[k].simplified().split(' ');
    if (f.size() != 2) continue;
    const double x = numtext::leadingNumber(f[0].toStdString()), y = numtext::leadingNumber(f[1].toStdString());
    out += QByteArray::fromStdString(numtext::generalForm(x * scale) + " " + numtext::generalForm(y * scale)) + lineEnd;
  }
  return out;
}

// The coordinate file window of a running Velumar, with the Open dialog answering `nextChoice`
// (empty: the user cancels).
class Window {
 public:
  explicit Window(testsupport::VelumarFixture& app) : app_(app) {
    velumar::setOpenFileChooser([this](QWidget*, const QString& lastName) {
      dialogStartedWith = lastName;
      ++dialogs;
      return nextChoice;
    });
    open();
  }
  ~Window() { velumar::setOpenFileChooser({}); }

  void open() { form_ = qobject_cast<velumar::Fromfile*>(app_.forms().show(velumar::FormKind::Fromfile)); }
  velumar::Fromfile* form() const { return form_; }
  velumar::FilePreviewer* previewer() const { return form_->previewer(); }

  forms::TextBox* box(const char* name) const { return form_->findChild<forms::TextBox*>(name); }
  forms::CheckBox* check(const char* name) const { return form_->findChild<forms::CheckBox*>(name); }
  QString text(const char* name) const { return box(name)->text(); }

  forms::TextBox* previewerBox(const char* name) const { return previewer()->findChild<forms::TextBox*>(name); }
  forms::ListBox* lines() const { return previewer()->findChild<forms::ListBox*>("FileLines"); }
  QStringList items() const {
    QStringList out;
    for (int k = 0; k < lines()->listCount(); ++k) out << lines()->itemText(k);
    return out;
  }

  // Browse, with the dialog answering `path`.
  void browse(const QString& path) {
    nextChoice = path;
    form_->findChild<QPushButton*>("Airfoil_browse")->click();
  }
  // The previewer's Read File; deferred deletions then run, as the event loop would run them.
  void readFile() {
    previewer()->findChild<QPushButton*>("ReadFile")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Browse and Read File from the previewer's second line.
  void read(const QString& path) {
    browse(path);
    readFile();
  }
  void enter(forms::TextBox* b) const { QTest::keyClick(b, Qt::Key_Return); }

  int count(forms::PictureBox::Call::Op op) const {
    int k = 0;
    for (const auto& c : form_->picture()->calls())
      if (c.op == op) ++k;
    return k;
  }

  QString nextChoice;
  QString dialogStartedWith;
  int dialogs = 0;

 private:
  testsupport::VelumarFixture& app_;
  velumar::Fromfile* form_ = nullptr;
};

// The current airfoil and the file's points, to tell that a refusal changed nothing.
struct Snapshot {
  velumar::PointArray ax, ay, fx, fy;
  int an, fn, first;
  std::string name, file;
  double chord;
  static Snapshot take() {
    using velumar::PublicStuff;
    return {PublicStuff.AirfoilX,       PublicStuff.AirfoilY,      PublicStuff.FileX,
            PublicStuff.FileY,          PublicStuff.AirfoilPointCount, PublicStuff.FilePointCount,
            PublicStuff.FirstDataLine,  PublicStuff.AirfoilName,   PublicStuff.SelectedFileName,
            PublicStuff.Chord};
  }
  // Everything but the selected file's name, which Browse changes, and the first data line,
  // which the previewer takes from its box as the user types.
  bool sameAirfoil(const Snapshot& o) const {
    return ax == o.ax && ay == o.ay && fx == o.fx && fy == o.fy && an == o.an && fn == o.fn && name == o.name &&
           chord == o.chord;
  }
};

}  // namespace coordtest
