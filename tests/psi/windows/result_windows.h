// Shared by psi's window tests.
#pragma once

#include <QApplication>
#include <QWidget>

namespace psitest {

// Closes every result window still open (they are top-level windows that delete themselves
// on closing) and lets the deletions happen.
inline void closeResultWindows() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->testAttribute(Qt::WA_DeleteOnClose)) w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace psitest
