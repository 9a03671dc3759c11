#include "forms/build.h"

#include "forms/twips.h"

namespace forms {
namespace {
template <class W>
W* named(W* w, const char* name, Twips at) {
  if (name) w->setObjectName(name);
  place(w, at.left, at.top, at.width, at.height);
  return w;
}
}  // namespace

QLabel* addLabel(QWidget* parent, const char* name, const QString& caption, Twips at) {
  return named(new QLabel(caption, parent), name, at);
}
QGroupBox* addFrame(QWidget* parent, const char* name, const QString& caption, Twips at) {
  return named(new QGroupBox(caption, parent), name, at);
}
TextBox* addTextBox(QWidget* parent, const char* name, const QString& text, Twips at) {
  return named(new TextBox(text, parent), name, at);
}
CheckBox* addCheckBox(QWidget* parent, const char* name, const QString& caption, bool checked, Twips at) {
  return named(new CheckBox(caption, parent, checked), name, at);
}
OptionButton* addOption(QWidget* parent, const char* name, const QString& caption, bool selected, Twips at) {
  return named(new OptionButton(caption, parent, selected), name, at);
}
QPushButton* addButton(QWidget* parent, const char* name, const QString& caption, Twips at) {
  return named(new QPushButton(caption, parent), name, at);
}
UpDown* addUpDown(QWidget* parent, const char* name, Twips at, Qt::Orientation o) {
  return named(new UpDown(parent, o), name, at);
}
PictureBox* addPicture(QWidget* parent, const char* name, Twips at) {
  auto* p = new PictureBox(parent);
  if (name) p->setObjectName(name);
  p->placeTwips(at.left, at.top, at.width, at.height);
  return p;
}

}  // namespace forms
