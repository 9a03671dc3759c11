#include "forms/MessageBox.h"

#include "forms/WaitCursor.h"

#include <QApplication>
#include <QMessageBox>

namespace forms {
namespace {

QString& titleStorage() {
  static QString title;
  return title;
}

MessageRecorder*& currentRecorder() {
  static MessageRecorder* recorder = nullptr;
  return recorder;
}

}  // namespace

void setProgramTitle(const QString& title) { titleStorage() = title; }
QString programTitle() { return titleStorage(); }

void msgBox(QWidget* parent, const QString& text, MsgIcon icon) {
  RecordedMessage m{text, programTitle(), icon};
  if (MessageRecorder* r = currentRecorder()) {
    r->messages.push_back(m);
    if (r->onMessage) r->onMessage(m);
    return;
  }
  QMessageBox::Icon qicon = QMessageBox::NoIcon;
  switch (icon) {
    case MsgIcon::None: break;
    case MsgIcon::Information: qicon = QMessageBox::Information; break;
    case MsgIcon::Exclamation: qicon = QMessageBox::Warning; break;
    case MsgIcon::Critical: qicon = QMessageBox::Critical; break;
  }
  if (!parent) parent = QApplication::activeWindow();
  QMessageBox box(qicon, programTitle(), text, QMessageBox::Ok, parent);
  ArrowCursorWhileOpen arrow;  // the user answers with the ordinary pointer
  box.exec();
}

MessageRecorder::MessageRecorder() : previous_(currentRecorder()) { currentRecorder() = this; }
MessageRecorder::~MessageRecorder() { currentRecorder() = previous_; }

QStringList MessageRecorder::texts() const {
  QStringList l;
  for (const auto& m : messages) l << m.text;
  return l;
}

}  // namespace forms
