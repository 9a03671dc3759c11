// Message boxes: modal, one OK button, the program's title, an optional icon.
//
// Tests install a MessageRecorder: the boxes are then recorded instead of shown (and closed
// at once, as if the user pressed OK), and a callback can act while a box "is open".
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace forms {

// The title of every message box of the program (a constant of the program, never the
// caption of whatever window is active).
void setProgramTitle(const QString& title);
QString programTitle();

enum class MsgIcon { None, Information, Exclamation, Critical };

// Shows the message and returns when the user has closed it.
void msgBox(QWidget* parent, const QString& text, MsgIcon icon = MsgIcon::None);
inline void msgBox(QWidget* parent, const std::string& text, MsgIcon icon = MsgIcon::None) {
  msgBox(parent, QString::fromStdString(text), icon);
}
inline void msgBox(QWidget* parent, const char* text, MsgIcon icon = MsgIcon::None) {
  msgBox(parent, QString::fromUtf8(text), icon);
}

struct RecordedMessage {
  QString text;
  QString title;
  MsgIcon icon;
};

class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  std::vector<RecordedMessage> messages;
  // Runs while the box "is open", before msgBox returns.
  std::function<void(const RecordedMessage&)> onMessage;

  QStringList texts() const;
  void clear() { messages.clear(); }

 private:
  MessageRecorder* previous_;
};

}  // namespace forms
