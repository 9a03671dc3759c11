#include "forms/WaitCursor.h"

#include <QApplication>
#include <QCursor>

namespace forms {
namespace {
int& depth() {
  static int d = 0;
  return d;
}
}  // namespace

WaitCursor::WaitCursor() {
  ++depth();
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor() {
  --depth();
  QApplication::restoreOverrideCursor();
}

bool waitCursorShown() { return depth() > 0; }

ArrowCursorWhileOpen::ArrowCursorWhileOpen() : pushed_(depth() > 0) {
  if (pushed_) QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

ArrowCursorWhileOpen::~ArrowCursorWhileOpen() {
  if (pushed_) QApplication::restoreOverrideCursor();
}

}  // namespace forms
