// The window that shows a DOS screen: the framebuffer scaled by a whole number without
// smoothing, and the keyboard buffer fed by the key presses the window receives.
#pragma once

#include "pelorin/dos/DosScreen.h"
#include "pelorin/dos/KeySource.h"

#include <QImage>
#include <QWidget>
#include <deque>

class QEventLoop;

namespace pelorin {

// The framebuffer as an indexed image in the standard palette.
QImage screenImage(const DosScreen& screen);

class DosWindow : public QWidget, public KeySource {
  Q_OBJECT
 public:
  // The scale is the largest whole number at which the screen fits the available desktop
  // (at least 1).
  explicit DosWindow(QWidget* parent = nullptr);
  ~DosWindow() override;

  int scale() const { return scale_; }
  // Key presses in the buffer, not yet taken by a wait.
  int keysBuffered() const { return int(keys_.size()); }
  bool waiting() const { return waiting_; }
  bool closed() const { return closed_; }

  // Shows the screen and runs the event loop until a key is in the buffer, then takes it.
  // Throws ProgramAborted when the window is closed, before or during the wait.
  void waitKey(const DosScreen& screen) override;

 signals:
  // A wait has begun and shows `screen` (numbered from 1).
  void waitStarted(int wait);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QImage image_;
  int scale_ = 1;
  std::deque<int> keys_;
  bool waiting_ = false;
  bool closed_ = false;
  int waits_ = 0;
  QEventLoop* loop_ = nullptr;
};

}  // namespace pelorin
