#include "forms/PictureBox.h"

#include "forms/fonts.h"
#include "forms/twips.h"
#include "forms/vbcolor.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace forms {
namespace {

// How far outside the picture (in pixels) a drawn coordinate may lie before it is clipped.
constexpr double kMargin = 4.0;

bool finite(double a) { return std::isfinite(a); }

int pixelIndex(double p) { return static_cast<int>(std::floor(p)); }

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void PictureBox::setSizeTwips(double width, double height) {
  widthTw_ = width;
  heightTw_ = height;
  resize(std::max(1, twipsToPx(width)), std::max(1, twipsToPx(height)));
  ensureImage();
}

void PictureBox::placeTwips(double left, double top, double width, double height) {
  move(twipsToPx(left), twipsToPx(top));
  setSizeTwips(width, height);
}

void PictureBox::setBackColor(std::uint32_t bgr) {
  back_ = bgr;
  cls();
}
void PictureBox::setForeColor(std::uint32_t bgr) { fore_ = bgr; }
void PictureBox::setFillColor(std::uint32_t bgr) { fill_ = bgr; }
void PictureBox::setFillSolid(bool solid) { fillSolid_ = solid; }
void PictureBox::setFontName(const QString& name) { fontName_ = name; }
void PictureBox::setFontSize(double points) { fontSize_ = points; }
void PictureBox::setFontBold(bool bold) { fontBold_ = bold; }

double PictureBox::sx(double x) const { return widthTw_ > 0 ? x * width() / widthTw_ : x / kTwipsPerPixel; }
double PictureBox::sy(double y) const { return heightTw_ > 0 ? y * height() / heightTw_ : y / kTwipsPerPixel; }
double PictureBox::tx(double px) const { return width() > 0 && widthTw_ > 0 ? px * widthTw_ / width() : px * kTwipsPerPixel; }
double PictureBox::ty(double py) const { return height() > 0 && heightTw_ > 0 ? py * heightTw_ / height() : py * kTwipsPerPixel; }

QPoint PictureBox::toPixel(double x, double y) const { return {pixelIndex(sx(x)), pixelIndex(sy(y))}; }

QFont PictureBox::currentFont() const {
  QFont f = makeFont(fontName_, fontSize_, fontBold_);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

void PictureBox::ensureImage() {
  QSize want(std::max(1, width()), std::max(1, height()));
  if (image_.size() == want) return;
  QImage next(want, QImage::Format_RGB32);
  next.fill(vbColor(back_));
  if (!image_.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = next;
}

void PictureBox::record(Call c) {
  // A picture that is drawn over and over without being cleared keeps only its recent calls.
  if (calls_.size() > 200000) calls_.erase(calls_.begin(), calls_.begin() + 100000);
  calls_.push_back(std::move(c));
}

void PictureBox::cls() {
  ensureImage();
  image_.fill(vbColor(back_));
  calls_.clear();
  curX_ = curY_ = 0;
  update();
}

// Cohen-Sutherland clipping of a segment (in pixels) to the picture widened by a margin. The
// point on a boundary is computed from the end nearer to it, so that a segment from a point in
// the picture to one at 1e20 keeps its direction.
bool PictureBox::clipToView(double& x1, double& y1, double& x2, double& y2) const {
  const double xmin = -kMargin, ymin = -kMargin;
  const double xmax = width() + kMargin, ymax = height() + kMargin;
  auto code = [&](double x, double y) {
    int c = 0;
    if (x < xmin) c |= 1;
    else if (x > xmax) c |= 2;
    if (y < ymin) c |= 4;
    else if (y > ymax) c |= 8;
    return c;
  };
  // The other coordinate where the segment meets x = xb (or y = yb).
  auto atX = [&](double xb) {
    const bool fromFirst = std::fabs(xb - x1) <= std::fabs(xb - x2);
    const double xa = fromFirst ? x1 : x2, ya = fromFirst ? y1 : y2;
    return ya + (xb - xa) * ((y2 - y1) / (x2 - x1));
  };
  auto atY = [&](double yb) {
    const bool fromFirst = std::fabs(yb - y1) <= std::fabs(yb - y2);
    const double xa = fromFirst ? x1 : x2, ya = fromFirst ? y1 : y2;
    return xa + (yb - ya) * ((x2 - x1) / (y2 - y1));
  };
  int c1 = code(x1, y1), c2 = code(x2, y2);
  for (int pass = 0; pass < 8; ++pass) {
    if ((c1 | c2) == 0) return true;
    if (c1 & c2) return false;
    const int c = c1 ? c1 : c2;
    double x, y;
    if (c & 1) { x = xmin; y = atX(xmin); }
    else if (c & 2) { x = xmax; y = atX(xmax); }
    else if (c & 4) { y = ymin; x = atY(ymin); }
    else { y = ymax; x = atY(ymax); }
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    if (c == c1) { x1 = x; y1 = y; c1 = code(x1, y1); }
    else { x2 = x; y2 = y; c2 = code(x2, y2); }
  }
  return (c1 | c2) == 0;
}

void PictureBox::pset(double x, double y, std::optional<std::uint32_t> color) {
  const std::uint32_t c = color.value_or(fore_);
  if (!finite(x) || !finite(y)) return;
  curX_ = x;
  curY_ = y;
  record({Call::Point, x, y, x, y, c, false, {}});
  ensureImage();
  const int px = pixelIndex(sx(x)), py = pixelIndex(sy(y));
  if (px >= 0 && py >= 0 && px < image_.width() && py < image_.height()) {
    image_.setPixelColor(px, py, vbColor(c));
    update(px, py, 1, 1);
  }
}

void PictureBox::line(double x1, double y1, double x2, double y2, std::optional<std::uint32_t> color) {
  const std::uint32_t c = color.value_or(fore_);
  if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2)) return;
  curX_ = x2;
  curY_ = y2;
  record({Call::Line, x1, y1, x2, y2, c, false, {}});
  double a = sx(x1), b = sy(y1), d = sx(x2), e = sy(y2);
  if (!clipToView(a, b, d, e)) return;
  ensureImage();
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(vbColor(c), 0));
  const QPoint from(pixelIndex(a), pixelIndex(b)), to(pixelIndex(d), pixelIndex(e));
  if (from == to)
    p.drawPoint(from);
  else
    p.drawLine(from, to);
  update();
}

void PictureBox::lineTo(double x, double y, std::optional<std::uint32_t> color) { line(curX_, curY_, x, y, color); }

void PictureBox::box(double x1, double y1, double x2, double y2, std::optional<std::uint32_t> color, bool filled) {
  const std::uint32_t c = color.value_or(fore_);
  if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2)) return;
  curX_ = x2;
  curY_ = y2;
  record({Call::Box, x1, y1, x2, y2, c, filled, {}});
  double l = std::clamp(std::min(sx(x1), sx(x2)), -kMargin, width() + kMargin);
  double r = std::clamp(std::max(sx(x1), sx(x2)), -kMargin, width() + kMargin);
  double t = std::clamp(std::min(sy(y1), sy(y2)), -kMargin, height() + kMargin);
  double btm = std::clamp(std::max(sy(y1), sy(y2)), -kMargin, height() + kMargin);
  ensureImage();
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  const int L = pixelIndex(l), T = pixelIndex(t), R = pixelIndex(r), B = pixelIndex(btm);
  if (filled) {
    p.fillRect(QRect(QPoint(L, T), QPoint(R, B)), vbColor(c));
  } else {
    if (fillSolid_ && R - L > 1 && B - T > 1) p.fillRect(QRect(QPoint(L + 1, T + 1), QPoint(R - 1, B - 1)), vbColor(fill_));
    p.setPen(QPen(vbColor(c), 0));
    p.drawLine(L, T, R, T);
    p.drawLine(R, T, R, B);
    p.drawLine(R, B, L, B);
    p.drawLine(L, B, L, T);
  }
  update();
}

void PictureBox::circle(double x, double y, double radius, std::optional<std::uint32_t> color) {
  const std::uint32_t c = color.value_or(fore_);
  if (!finite(x) || !finite(y) || !finite(radius)) return;
  curX_ = x;
  curY_ = y;
  record({Call::Circle, x, y, radius, 0, c, fillSolid_, {}});
  const double cx = sx(x), cy = sy(y), rx = std::fabs(sx(radius)), ry = std::fabs(sy(radius));
  if (cx + rx < -kMargin || cx - rx > width() + kMargin || cy + ry < -kMargin || cy - ry > height() + kMargin) return;
  if (rx > 1e5 || ry > 1e5) return;
  ensureImage();
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(vbColor(c), 0));
  p.setBrush(fillSolid_ ? QBrush(vbColor(fill_)) : QBrush(Qt::NoBrush));
  p.drawEllipse(QPointF(std::floor(cx) + 0.5, std::floor(cy) + 0.5), rx, ry);
  update();
}

void PictureBox::print(const QString& text) {
  const QString shown = isSymbolFont(fontName_) ? symbolFontText(text) : text;
  const double x = curX_, y = curY_;
  const double lineHeight = textHeight(text);
  curX_ = 0;
  if (finite(y)) curY_ = y + lineHeight;
  if (!finite(x) || !finite(y)) return;
  record({Call::Text, x, y, x, y, fore_, false, text.toStdString()});
  const double px = sx(x), py = sy(y);
  if (px > width() + kMargin || py > height() + kMargin || px < -1e5 || py < -1e5) return;
  ensureImage();
  QPainter p(&image_);
  const QFont f = currentFont();
  p.setFont(f);
  p.setPen(vbColor(fore_));
  const QFontMetricsF fm(f);
  p.drawText(QPointF(std::floor(px), std::floor(py) + fm.ascent()), shown);
  update();
}

double PictureBox::textWidth(const QString& text) const {
  const QString shown = isSymbolFont(fontName_) ? symbolFontText(text) : text;
  return tx(QFontMetricsF(currentFont()).horizontalAdvance(shown));
}

double PictureBox::textHeight(const QString&) const { return ty(QFontMetricsF(currentFont()).height()); }

std::uint32_t PictureBox::pixelAt(double x, double y) const {
  const QPoint p = toPixel(x, y);
  if (p.x() < 0 || p.y() < 0 || p.x() >= image_.width() || p.y() >= image_.height()) return 0xFFFFFFFFu;
  return toVbColor(image_.pixelColor(p));
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

void PictureBox::resizeEvent(QResizeEvent*) {
  if (widthTw_ <= 0) widthTw_ = pxToTwips(width());
  if (heightTw_ <= 0) heightTw_ = pxToTwips(height());
  ensureImage();
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
  emit mouseMoved(tx(e->position().x()), ty(e->position().y()), e->buttons(), e->modifiers());
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
  emit mousePressed(tx(e->position().x()), ty(e->position().y()), e->buttons(), e->modifiers());
}

}  // namespace forms
