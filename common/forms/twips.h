// Geometry in twips: 15 twips to one logical pixel (1440 twips an inch at 96 pixels an inch).
#pragma once

#include <QRect>
#include <QWidget>
#include <cmath>

namespace forms {

constexpr int kTwipsPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel (halves up).
inline int twipsToPx(double twips) { return static_cast<int>(std::floor(twips / kTwipsPerPixel + 0.5)); }
// Pixels to twips: exact, so a position read back after a round trip is stable.
inline int pxToTwips(int px) { return px * kTwipsPerPixel; }

// Places a control at a position and size given in twips, relative to its parent.
inline void place(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

}  // namespace forms
