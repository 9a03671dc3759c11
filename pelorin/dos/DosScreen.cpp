#include "pelorin/dos/DosScreen.h"

#include "pelorin/dos/DosGlyphs.h"

#include <algorithm>
#include <cmath>

namespace pelorin {

const std::array<Rgb, 16>& standardPalette() {
  static const std::array<Rgb, 16> palette = {{
      {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
      {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
      {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
      {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
  }};
  return palette;
}

namespace {

constexpr int kMaxX = kScreenWidth - 1;
constexpr int kMaxY = kScreenHeight - 1;

// The nearest pixel of a pixel coordinate, held far enough inside the range of int.
long nearestPixel(double v) { return std::lround(std::floor(std::clamp(v, -1.0e6, 1.0e6) + 0.5)); }

// Cohen-Sutherland clipping of the segment to the rectangle lo..hi in both directions; false
// when nothing of it is inside. A clipped end is put exactly on the edge it crosses, so that
// ends far outside the screen lose no precision where the segment enters it.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double xlo, double xhi, double ylo,
                 double yhi) {
  enum { kLeft = 1, kRight = 2, kBelow = 4, kAbove = 8 };
  const auto code = [&](double x, double y) {
    return (x < xlo ? kLeft : x > xhi ? kRight : 0) | (y < ylo ? kBelow : y > yhi ? kAbove : 0);
  };
  int c1 = code(x1, y1), c2 = code(x2, y2);
  for (int pass = 0; pass < 8; ++pass) {
    if ((c1 | c2) == 0) return true;
    if ((c1 & c2) != 0) return false;
    const int out = c1 ? c1 : c2;
    double x, y;
    if (out & (kLeft | kRight)) {
      x = (out & kLeft) ? xlo : xhi;
      y = y1 + (y2 - y1) * ((x - x1) / (x2 - x1));
    } else {
      y = (out & kBelow) ? ylo : yhi;
      x = x1 + (x2 - x1) * ((y - y1) / (y2 - y1));
    }
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    if (out == c1) {
      x1 = x, y1 = y, c1 = code(x1, y1);
    } else {
      x2 = x, y2 = y, c2 = code(x2, y2);
    }
  }
  return (c1 | c2) == 0;
}

}  // namespace

DosScreen::DosScreen() : pixels_(std::size_t(kScreenWidth) * kScreenHeight, 0) { clear(); }

void DosScreen::clear() {
  std::fill(pixels_.begin(), pixels_.end(), std::uint8_t(0));
  for (auto& row : text_) row.fill(' ');
  cursorRow_ = cursorColumn_ = 1;
  setWorld(0, kMaxY, kMaxX, 0);
}

void DosScreen::setWorld(double x1, double y1, double x2, double y2) {
  worldX1_ = x1;
  worldY1_ = y1;
  worldX2_ = x2;
  worldY2_ = y2;
}

double DosScreen::pixelX(double x) const { return (x - worldX1_) / (worldX2_ - worldX1_) * kMaxX; }
double DosScreen::pixelY(double y) const { return (worldY2_ - y) / (worldY2_ - worldY1_) * kMaxY; }

void DosScreen::setPixel(int x, int y, int colour) {
  if (x < 0 || x > kMaxX || y < 0 || y > kMaxY) return;
  pixels_[std::size_t(y) * kScreenWidth + x] = std::uint8_t(colour & 15);
}

void DosScreen::pixelLine(int x1, int y1, int x2, int y2, int colour) {
  // Bresenham's line, both end points included.
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    setPixel(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void DosScreen::line(double x1, double y1, double x2, double y2, int colour) {
  double px1 = pixelX(x1), py1 = pixelY(y1), px2 = pixelX(x2), py2 = pixelY(y2);
  if (!std::isfinite(px1) || !std::isfinite(py1) || !std::isfinite(px2) || !std::isfinite(py2)) return;
  if (!clipSegment(px1, py1, px2, py2, -0.5, kMaxX + 0.5, -0.5, kMaxY + 0.5)) return;
  const auto inside = [](long v, int hi) { return int(std::clamp(v, 0L, long(hi))); };
  pixelLine(inside(nearestPixel(px1), kMaxX), inside(nearestPixel(py1), kMaxY),
            inside(nearestPixel(px2), kMaxX), inside(nearestPixel(py2), kMaxY), colour);
}

void DosScreen::box(double x1, double y1, double x2, double y2, int colour, bool filled) {
  const double c[4] = {pixelX(x1), pixelY(y1), pixelX(x2), pixelY(y2)};
  for (double v : c)
    if (!std::isfinite(v)) return;
  long left = nearestPixel(c[0]), top = nearestPixel(c[1]), right = nearestPixel(c[2]), bottom = nearestPixel(c[3]);
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (right < 0 || left > kMaxX || bottom < 0 || top > kMaxY) return;
  const int l = int(std::max(left, 0L)), r = int(std::min(right, long(kMaxX)));
  const int t = int(std::max(top, 0L)), b = int(std::min(bottom, long(kMaxY)));
  if (filled) {
    for (int y = t; y <= b; ++y)
      for (int x = l; x <= r; ++x) setPixel(x, y, colour);
    return;
  }
  // The outline: only the edges that lie on the screen.
  for (int x = l; x <= r; ++x) {
    if (top >= 0) setPixel(x, int(top), colour);
    if (bottom <= kMaxY) setPixel(x, int(bottom), colour);
  }
  for (int y = t; y <= b; ++y) {
    if (left >= 0) setPixel(int(left), y, colour);
    if (right <= kMaxX) setPixel(int(right), y, colour);
  }
}

void DosScreen::locate(int row, int column) {
  cursorRow_ = std::clamp(row, 1, kTextRows);
  cursorColumn_ = std::clamp(column, 1, kTextColumns);
}

void DosScreen::drawCell(int row, int column, unsigned char code) {
  const Glyph& glyph = pcGlyphs()[code];
  const int x0 = (column - 1) * kCellWidth, y0 = (row - 1) * kCellHeight;
  for (int r = 0; r < kCellHeight; ++r)
    for (int b = 0; b < kCellWidth; ++b)
      setPixel(x0 + b, y0 + r, ((glyph[r] >> (7 - b)) & 1) ? kBrightWhite : kBlack);
  text_[row - 1][column - 1] = char(code);
}

void DosScreen::print(std::string_view bytes) {
  for (char ch : bytes) {
    drawCell(cursorRow_, cursorColumn_, static_cast<unsigned char>(ch));
    if (++cursorColumn_ > kTextColumns) {
      cursorColumn_ = 1;
      cursorRow_ = std::min(cursorRow_ + 1, kTextRows);
    }
  }
}

std::string DosScreen::rowText(int row) const {
  if (row < 1 || row > kTextRows) return std::string(kTextColumns, ' ');
  return std::string(text_[row - 1].begin(), text_[row - 1].end());
}

std::string DosScreen::textAt(int row, int column, int length) const {
  const std::string text = rowText(row);
  if (column < 1 || column > kTextColumns || length <= 0) return {};
  return text.substr(std::size_t(column - 1), std::size_t(length));
}

}  // namespace pelorin
