// The three plots of the drag-polar sweep, each against the lift coefficient on one vertical
// scale from Cl = -0.7 to 2.2: the drag polar (Cl against 1000 Cd), the lift and leading-edge
// moment curves against the angle of attack, and the transition and separation points of
// both surfaces (x/c against Cl). Each clears its picture and draws a fixed frame (grid, tick
// marks, axes, titles, labels), then polylines through the sweep's points 1, 2, ... while the
// point's number does not exceed N, from PublicStuff's sweep arrays (dpalpha, dpcl, dpcd,
// dpcmle, dpxtrnsl, dpxtrnsu, dpxspl, dpxspu); a point holding a value that is not a number
// (dpcd of an angle without a drag estimate) is left out of its curves. N = 0 draws the frame
// alone; N is kept within the 100 angles of the arrays. Values beyond a plot's range are cut
// off at its edge.
#pragma once

#include "forms/PictureBox.h"

#include <cstdint>

namespace velumar {

inline constexpr std::uint32_t kPolarPlotBackground = 0x00E0E0E0;
inline constexpr std::uint32_t kPolarPlotGrid = 0x00CCCCCC;
inline constexpr std::uint32_t kTransitionCurveColor = 0x00FF0000;  // blue
inline constexpr std::uint32_t kSeparationCurveColor = 0x000000FF;  // red

// The vertical scale of all three plots.
inline constexpr double kPlotClMin = -0.7, kPlotClMax = 2.2;

// Cl against 1000 Cd, x from -3 to 25.
void PlotPolar(forms::PictureBox& DPpic1, double N);
// Cl and CmLE against the angle of attack in degrees, x from -7 to 17; Cm on the Cl scale.
void PlotLiftMoment(forms::PictureBox& DPpic2, double N);
// Cl against the x/c of transition (blue) and separation (red) on both surfaces, x from
// -0.15 to 1.1, with a legend.
void PlotTransitionSeparation(forms::PictureBox& DPpic3, double N);

}  // namespace velumar
