// Building a form: controls created in their parent at a place given in twips, named with the
// control's name (tests find them by it with findChild).
#pragma once

#include "forms/PictureBox.h"
#include "forms/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace forms {

// A place in twips within the parent: left, top, width, height.
struct Twips {
  double left, top, width, height;
};

QLabel* addLabel(QWidget* parent, const char* name, const QString& caption, Twips at);
QGroupBox* addFrame(QWidget* parent, const char* name, const QString& caption, Twips at);
TextBox* addTextBox(QWidget* parent, const char* name, const QString& text, Twips at);
CheckBox* addCheckBox(QWidget* parent, const char* name, const QString& caption, bool checked, Twips at);
OptionButton* addOption(QWidget* parent, const char* name, const QString& caption, bool selected, Twips at);
QPushButton* addButton(QWidget* parent, const char* name, const QString& caption, Twips at);
UpDown* addUpDown(QWidget* parent, const char* name, Twips at, Qt::Orientation o = Qt::Vertical);
PictureBox* addPicture(QWidget* parent, const char* name, Twips at);

}  // namespace forms
