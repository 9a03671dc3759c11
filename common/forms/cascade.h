// Where the platform puts a new child window of a multiple-document main window when the
// window's own code gives it no position: the cascade.
#pragma once

#include <QPoint>
#include <QSize>

class QMdiSubWindow;

namespace forms {

// The place of the child window created `index`-th (from 0) in a client area of `area`
// pixels: the cascade starts at the area's top-left corner and moves each further window one
// step (a title-bar height) down and right; once it has run through the top third of the area
// it starts again at the corner. A window that would stick out of the area is shifted in on
// that axis, so that it lies wholly inside whenever the area can hold it; on an axis where the
// window is larger than the area it stands at 0 (a window larger than the area opens at the
// corner).
QPoint cascadePosition(int index, QSize frame, QSize area, int step);

// The height of the title bar of a child window's frame in its style, in pixels.
int titleBarHeight(const QMdiSubWindow* frame);

}  // namespace forms
