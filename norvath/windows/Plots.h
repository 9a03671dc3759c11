// Norvath's drawings in the window's picture: the half-wing planform, the printed lift law
// and the six span-distribution panels. All positions are in twips of the picture, from its
// top-left corner, y growing downwards.
#pragma once

#include "forms/PictureBox.h"
#include "norvath/PublicStuff.h"

#include <QString>

namespace norvath {

// Clears the picture and draws the right half of the wing of the module state's AspectRatio
// and TaperRatio seen from above, root at the left, leading edge up, the quarter-chord line
// straight and square to the root. A planform that would not be finite is left out (only the
// plane of symmetry is drawn).
void DrawPlanform(forms::PictureBox& pic);

// "Wing Lift Coefficient" and the lift law "CL = <slope>*Alpha_root + <intercept>" of the last
// solution, in bold 12 point; the font stays so for later texts.
void PrintLiftLaw(forms::PictureBox& pic);

// The law's text for a slope and an intercept.
QString LiftLawText(double slope, double intercept);

// Clears the picture and draws the six span distributions of stations 1..n (n from 1 to 21).
void PlotDistributions(forms::PictureBox& pic, int n);

// One panel in the box x0..x1 by y0..y1: the values of stations 1..n against
// 2y/b = cos(positions(i)), from the root (left) to the tip (right). The scale runs from the
// values' minimum (bottom of the frame) to their maximum (top); values without a range, or
// with a spread at the level of rounding, are drawn as a flat line at mid-height.
void PlotPanel(forms::PictureBox& pic, double x0, double x1, double y0, double y1, const StationArray& positions,
               const StationArray& values, int n, const QString& xlabel, const QString& ylabel);

// The horizontal grid of a panel: lines at top + unit, then every 0.999 unit further down
// while y <= bottom - unit, unit being the picture length of one unit of the value. Their
// count, or 0 when there is no usable scale or more than a readable number of lines.
int HorizontalGridLines(double top, double bottom, double range);

}  // namespace norvath
