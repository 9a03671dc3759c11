/*
 * Shows a DOS screen in a Qt window and turns Qt's events into blocking key waits. Each wait
 * copies the framebuffer into an image, which painting then uses, so later drawing stays unseen
 * until the next wait. Key and close events change the shared state and quit the nested event loop
 * that holds the wait.
 */
#include "pelorin/windows/DosWindow.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace pelorin {

QImage screenImage(const DosScreen& screen) {
  QImage image(kScreenWidth, kScreenHeight, QImage::Format_Indexed8);
  QList<QRgb> colours;
  for (const Rgb& c : standardPalette()) colours.append(qRgb(c.r, c.g, c.b));
  image.setColorTable(colours);
  const auto& pixels = screen.pixels();
  for (int y = 0; y < kScreenHeight; ++y)
    std::copy_n(pixels.begin() + std::ptrdiff_t(y) * kScreenWidth, kScreenWidth, image.scanLine(y));
  return image;
}

DosWindow::DosWindow(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Pelorin");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  if (const QScreen* desktop = QGuiApplication::primaryScreen()) {
    // With 1920 x 1040 available, min(1904 / 640, 992 / 480) gives scale 2, a 1280 x 960 window.
    const QRect room = desktop->availableGeometry();
    // Leave room for the window frame and title.
    scale_ = std::max(1, std::min((room.width() - 16) / kScreenWidth, (room.height() - 48) / kScreenHeight));
  }
  setFixedSize(kScreenWidth * scale_, kScreenHeight * scale_);
  image_ = screenImage(DosScreen());
}

DosWindow::~DosWindow() = default;

void DosWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(rect(), image_);
}

void DosWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    // A modifier or lock key alone is no key press.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_unknown:
      event->accept();
      return;
    default:
      break;
  }
  keys_.push_back(event->key());
  event->accept();
  // The loop pointer is null outside a nested loop; a key arriving then just stays queued for a
  // later wait.
  if (loop_) loop_->quit();
}

void DosWindow::closeEvent(QCloseEvent* event) {
  closed_ = true;
  event->accept();
  if (loop_) loop_->quit();
}

void DosWindow::waitKey(const DosScreen& screen) {
  image_ = screenImage(screen);
  update();
  if (closed_) throw ProgramAborted();
  waiting_ = true;
  emit waitStarted(++waits_);
  // Tested after the signal, so a key queued by a directly connected slot ends the wait without
  // entering a loop.
  while (keys_.empty() && !closed_) {
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
  }
  waiting_ = false;
  // Closing wins over a buffered key, which is then left in the queue.
  if (closed_) throw ProgramAborted();
  keys_.pop_front();
}

}  // namespace pelorin
