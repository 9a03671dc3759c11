// A list box whose click() runs whenever an item becomes the selected one, by the user (mouse
// or keyboard) or by code, and when the user clicks the item that is already selected: the
// classic list box's Click event, which selecting an item from code raises at once, nested
// inside the writer.
#pragma once

#include "forms/build.h"

#include <QListWidget>
#include <QStringList>

namespace forms {

class ListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);

  int listCount() const { return count(); }
  // The selected item's position counted from 0; -1 when none is selected.
  int listIndex() const { return currentRow(); }
  // Selects the item at `index` (from 0), which runs click() when the selection changes; -1
  // clears the selection without a click.
  void setListIndex(int index);
  // The text of the item at `index`; empty outside the list.
  QString itemText(int index) const;

 signals:
  void click();

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  bool rowChangedByPress_ = false;
};

ListBox* addListBox(QWidget* parent, const char* name, Twips at);

}  // namespace forms
