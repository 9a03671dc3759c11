#include "forms/ListBox.h"

#include "forms/twips.h"

#include <QMouseEvent>

namespace forms {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0) return;
    rowChangedByPress_ = true;
    emit click();
  });
  // A click on the item that is selected already changes no row, but is a click all the same.
  connect(this, &QListWidget::itemClicked, this, [this] {
    if (!rowChangedByPress_) emit click();
    rowChangedByPress_ = false;
  });
}

void ListBox::mousePressEvent(QMouseEvent* e) {
  rowChangedByPress_ = false;
  QListWidget::mousePressEvent(e);
}

void ListBox::setListIndex(int index) {
  if (index < 0 || index >= count()) {
    setCurrentRow(-1);
    return;
  }
  setCurrentRow(index);
}

QString ListBox::itemText(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->text() : QString();
}

ListBox* addListBox(QWidget* parent, const char* name, Twips at) {
  auto* box = new ListBox(parent);
  if (name) box->setObjectName(name);
  place(box, at.left, at.top, at.width, at.height);
  return box;
}

}  // namespace forms
