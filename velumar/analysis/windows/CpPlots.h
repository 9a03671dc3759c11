// The drawings of the Cp Distribution window in its picture box: the airfoil at the bottom of
// the picture with its marker dots and its boundary layer, and above it the pressure
// distribution, -Cp against x/c, with its dashed grid, axes, curve, markers and legend.
//
// The airfoil is drawn on equal scales: the world x runs from -0.2 at the left edge to 1.2 at
// the right edge (1.4 chords across the picture's width) and the picture is 1.4 H / W chords
// high. The pressure plot keeps the x scale and maps -Cp from -1 at the top of the airfoil's
// band (its height plus 0.1 chord) to 5 % above the suction peak at the top edge.
//
// Colours are &H00BBGGRR. Points and markers whose positions are not finite are not drawn.
#pragma once

#include "forms/PictureBox.h"
#include "velumar/shell/PublicStuff.h"

#include <optional>
#include <span>
#include <string_view>

namespace velumar {

// The results of the window's last Compute that the drawings read: unset until a Compute
// writes them, and drawn as 0 while unset.
struct CpResults {
  // Separation points and their station Cp, lower and upper surface.
  std::optional<double> xspl, yspl, xspu, yspu, cpsepl, cpsepu;
  // Laminar exit points (transition or laminar separation) and their station Cp.
  std::optional<double> xtrnsl, ytrnsl, xtrnsu, ytrnsu, cptransl, cptransu;
  // The smallest panel Cp (incompressible) and the midpoint of its panel, in x/c and y/c.
  std::optional<double> xcpmin, ycpmin, cpmin;
  // The stagnation point.
  std::optional<double> xst, yst;
  // The smallest point Cp (corrected) of each surface and its point.
  std::optional<double> cpminl, xcpminl, ycpminl, cpminu, xcpminu, ycpminu;
};

// The drawing frame that the drawings write and share: world x at the left and right edges
// and their difference, world y (or -Cp) at the bottom and top and their difference, the
// marker radius in twips, and the drawing's height and width in twips.
struct CpFrame {
  double xwl = 0, ywl = 0, xwm = 0, ywm = 0, dwx = 0, dwy = 0, rad = 0, high = 0, wide = 0;
};

// The states of the window's check boxes that the drawings read: 0 unchecked, 1 checked,
// 2 greyed (which counts neither as checked nor as unchecked).
struct CpChoices {
  int drwAirfoil = 1, drwAxes = 1, drwGrid = 1, drwLEstag = 1, drwtrans = 1, drwseppts = 1, drwminp = 1,
      drwcpdist = 1;
  int Inv_Only = 0, Laminar_Only = 0;
};

// The vertical scale of the pressure plot from the smallest panel Cp: T0 = -0.1 floor(10 cpmin
// - 2), the suction peak rounded up to a tenth plus 0.2; the top of the picture at ywm =
// 1.05 T0; the grid spacing 0.2, or 0.5, 1 or 2 above T0 = 5, 12 or 20; the top value of the
// axis, the grid and the labels T = spacing floor(T0 / spacing), at least 1.
struct CpScale {
  double ywm, T0, spacing, top;
};
CpScale cpScale(double cpmin);

// Clears the picture and sets the frame from its size; when the airfoil is to be drawn,
// draws the outline through points 1..n (not closed) with its lowest point 0.05 above the
// bottom edge, then the marker dots of the smallest pressures (green), the transition points
// (blue), the separation points (red) and the stagnation point (yellow), and returns in
// `Offset` the world y shift of the drawing.
void DrawAirfoilAndMarkers(forms::PictureBox& pic, const CpChoices& draw, const CpResults& results, CpFrame& frame,
                           const PointArray& X, const PointArray& Y, int n, double& Offset);

// The chord line and the edges of both boundary layers, the thickness magnified by the
// leading number of `blmag`, each edge a polyline from the stagnation point (station 1) to
// the surface's last station.
void DrawBoundaryLayer(forms::PictureBox& pic, const CpFrame& frame, std::string_view blmag, double Offset,
                       std::span<const double> LowerX, std::span<const double> LowerY,
                       std::span<const double> LowerThickness, int LowerCount, std::span<const double> UpperX,
                       std::span<const double> UpperY, std::span<const double> UpperThickness, int UpperCount);

// The pressure plot over whatever the picture holds (it never clears): grid, axes with their
// labels and, when the distribution is shown, the curve from (X(1), -PanelCp(1)) through
// (X(i), -NodeCp(i)) for i = 2..n-1, the marker dots and their legend. Draws nothing below
// the frame when there are fewer than 2 points or the airfoil leaves no room for the plot.
void plotcp(forms::PictureBox& pic, const CpChoices& draw, const CpResults& results, CpFrame& frame,
            const PointArray& X, const PointArray& Y, int n, const PointArray& PanelCp, const PointArray& NodeCp);

}  // namespace velumar
