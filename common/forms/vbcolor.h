// Colour values of the form &H00BBGGRR: blue, green and red bytes from the high end, so red
// is 0x000000FF and blue 0x00FF0000.
#pragma once

#include <QColor>
#include <cstdint>

namespace forms {

inline QColor vbColor(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

inline std::uint32_t toVbColor(const QColor& c) {
  return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
         (static_cast<std::uint32_t>(c.blue()) << 16);
}

// Colours the windows name.
constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kGreen = 0x0000FF00;
constexpr std::uint32_t kBlue = 0x00FF0000;
constexpr std::uint32_t kYellow = 0x0000FFFF;
constexpr std::uint32_t kLightGrey = 0x00C0C0C0;     // window backgrounds, grids
constexpr std::uint32_t kPaleGrey = 0x00E0E0E0;      // output boxes, airfoil pictures
constexpr std::uint32_t kLightCyan = 0x00FFFFC0;     // pressure plot background

}  // namespace forms
