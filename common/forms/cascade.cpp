#include "forms/cascade.h"

#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

namespace forms {

QPoint cascadePosition(int index, QSize frame, QSize area, int step) {
  step = std::max(step, 1);
  // The slots of the cascade that lie in the top third of the area, the corner included.
  const int places = std::max(area.height(), 0) / (3 * step) + 1;
  const int offset = step * (std::max(index, 0) % places);
  // Shifted in where the window would stick out; at 0 where it is larger than the area.
  const auto along = [offset](int size, int room) { return std::clamp(offset, 0, std::max(room - size, 0)); };
  return {along(frame.width(), area.width()), along(frame.height(), area.height())};
}

int titleBarHeight(const QMdiSubWindow* frame) {
  QStyleOptionTitleBar opt;
  opt.initFrom(frame);
  opt.titleBarFlags = frame->windowFlags();
  opt.titleBarState = static_cast<int>(frame->windowState());
  return frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, frame);
}

}  // namespace forms
