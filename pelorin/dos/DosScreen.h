// The DOS text and graphics screen: 640 x 480 pixels in the 16 colours of the standard
// palette, with a text grid of 30 rows of 80 columns of 8 x 16 character cells in the PC
// character set. Pure C++ without a display: the framebuffer holds palette indices, and a
// text shadow keeps the code of the character last printed in each cell, so that tests read
// what the screen shows as characters and pixels.
//
// Graphics are drawn in world coordinates (y growing upwards, the world rectangle mapped onto
// the whole screen); text is placed at a cursor position (row, column) counted from 1 and
// printed bright white on black over whatever the cell held.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelorin {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kTextRows = 30;
inline constexpr int kTextColumns = 80;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;

// Colours of the standard 16-colour palette used by the programs.
inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kMagenta = 5;
inline constexpr int kLightCyan = 11;
inline constexpr int kBrightWhite = 15;

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};
// The standard 16-colour palette (black, blue, green, cyan, red, magenta, brown, light grey,
// dark grey, light blue, light green, light cyan, light red, light magenta, yellow, white).
const std::array<Rgb, 16>& standardPalette();

class DosScreen {
 public:
  DosScreen();

  // Sets the graphics mode: every pixel black, every cell blank, the cursor at (1, 1) and the
  // world the pixel grid itself (x to the right, y downwards).
  void clear();

  // Maps the world rectangle onto the whole screen, y growing upwards: x1 onto pixel column 0,
  // x2 onto column 639, y2 onto pixel row 0 and y1 onto row 479 (rounded to the nearest pixel).
  void setWorld(double x1, double y1, double x2, double y2);
  // The pixel column and row of a world position (not limited to the screen).
  double pixelX(double x) const;
  double pixelY(double y) const;

  // A line between two world points, both end points included, clipped to the screen.
  void line(double x1, double y1, double x2, double y2, int colour);
  // A box between two opposite world corners (in either order), outlined or filled.
  void box(double x1, double y1, double x2, double y2, int colour, bool filled = false);

  // Moves the text cursor to (row, column), both from 1; positions off the grid are held at
  // its edge.
  void locate(int row, int column);
  // Prints the bytes as PC characters at the cursor, bright white on black, and moves the
  // cursor past them (on to the next row after column 80; the last row is never scrolled).
  void print(std::string_view bytes);
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }

  // What the screen shows.
  int pixel(int x, int y) const { return pixels_[std::size_t(y) * kScreenWidth + x]; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // The characters of a text row (from 1), 80 bytes, blanks where nothing was printed.
  std::string rowText(int row) const;
  // The characters printed from (row, column) on, `length` of them.
  std::string textAt(int row, int column, int length) const;

 private:
  std::vector<std::uint8_t> pixels_;
  std::array<std::array<char, kTextColumns>, kTextRows> text_{};
  int cursorRow_ = 1, cursorColumn_ = 1;
  double worldX1_ = 0, worldY1_ = kScreenHeight - 1, worldX2_ = kScreenWidth - 1, worldY2_ = 0;

  void setPixel(int x, int y, int colour);
  void pixelLine(int x1, int y1, int x2, int y2, int colour);
  void drawCell(int row, int column, unsigned char code);
};

}  // namespace pelorin
