// The airfoil plot of every airfoil window: the section in its picture box under the eight
// check boxes of the window's "Draw" frame, and the crosshair read-out of the pointer in per
// cent of chord.
//
// World window: x from -0.15 to 1.15 across the picture's width, equal scales, the chord line
// at mid-height: r = 1.3 H / W is the visible height, y from -r/2 to r/2.
#pragma once

#include "forms/PictureBox.h"
#include "forms/controls.h"
#include "velumar/shell/PublicStuff.h"

#include <QGroupBox>
#include <array>
#include <string>

namespace velumar {

// Which blocks are drawn (the eight draw check boxes).
struct DrawOptions {
  bool airfoil = true;       // outline through points 1..n
  bool points = true;        // a small circle round every point
  bool camber = true;        // mean of each lower/upper pair
  bool chord = true;         // from point 1 to the origin
  bool maxThickness = true;  // ticks above and below the thickest pair
  bool maxCamber = true;     // ticks above and below the point of largest mean
  bool axes = true;          // x and y axes with their labels
  bool grid = true;          // dashed grid every 0.1, in light grey
};

// Outline first: airfoil, points, camber line, chord line, thickness ticks, camber ticks,
// grid, axes (the grid over the section). Grid first: grid, axes, then the rest.
enum class BlockOrder { OutlineFirst, GridFirst };

// Where the maximum-camber ticks stand for a section without camber: at x = 0 when no pair
// mean reaches kNoCamberBelow (of the chord), or (the 4-digit window) at the picture's left
// edge whenever the largest mean is 1e-6 or less.
enum class NoCamberTicks { AtOrigin, AtLeftEdge };

struct PlotStyle {
  BlockOrder order = BlockOrder::OutlineFirst;
  double divisor = 1.0;  // every coordinate is divided by it (the 4-digit window: Chord)
  NoCamberTicks noCamberTicks = NoCamberTicks::AtOrigin;
};

// Clears the picture and draws the points 1..n of x and y (point order of the current airfoil;
// n is taken within 0..401) under the options, in the style's block order.
void DrawAirfoil(forms::PictureBox& pic, const DrawOptions& draw, const PointArray& x, const PointArray& y, int n,
                 const PlotStyle& style);

// The world position (fractions of chord) under the picture position X, Y (twips) of a
// picture W x H twips: the exact inverse of the plot's mapping.
struct WorldPoint {
  double x, y;
};
WorldPoint crosshairPosition(double X, double Y, double W, double H);

// A read-out value: 100 times the fraction, with "0.00" below 0.1 (every negative value
// included) and with "##0.0" from 0.1 up.
std::string crosshairText(double fraction);

// The "Draw" frame with its eight check boxes, all checked. The names of the outline, points
// and grid boxes differ between the windows; the other five are drwcamber, drwchord,
// drwmaxthk, drwmaxcamber and drwaxes. Laid out in `columns` columns (1, 2, 4 or 8), filled
// column by column in the order of DrawOptions.
struct DrawFrame {
  QGroupBox* frame = nullptr;
  forms::CheckBox *airfoil = nullptr, *points = nullptr, *camber = nullptr, *chord = nullptr;
  forms::CheckBox *maxThickness = nullptr, *maxCamber = nullptr, *axes = nullptr, *grid = nullptr;
  DrawOptions options() const;  // a box counts as checked only when its value is 1
  // The eight boxes in the order of DrawOptions.
  std::array<forms::CheckBox*, 8> boxes() const;
};
DrawFrame addDrawFrame(QWidget* parent, double left, double top, double width, double height,
                       const char* airfoilName, const char* pointsName, const char* gridName, int columns = 2);

// The "Crosshair Coordinates" frame (Frame6): "x = " mousex "%" over "y = " mousey "%",
// the boxes read-only unless `locked` is false.
struct CrosshairFrame {
  QGroupBox* frame = nullptr;
  forms::TextBox *mousex = nullptr, *mousey = nullptr;
};
CrosshairFrame addCrosshairFrame(QWidget* parent, double left, double top, double width, double height,
                                 bool locked = true);

// Writes the read-out of each mouse move over the picture into the two boxes, and gives the
// picture its cross-shaped pointer.
void connectCrosshair(forms::PictureBox* pic, forms::TextBox* mousex, forms::TextBox* mousey);

}  // namespace velumar
