// Norvath's module state and its lifting-line solution.
//
// Prandtl's lifting-line equation for one half of a symmetric, straight-tapered, linearly
// twisted wing, solved by a sine series of odd harmonics collocated at N stations
// theta_e = e*pi/(2N) (station N the root, the tip itself no station). Every quantity that
// varies along the span varies linearly in 2y/b = cos(theta) between its root and tip values.
//
// Arrays are used from index 1 (index 0 exists and is never used). The state is zero when the
// program starts and keeps the last solution until the next one overwrites stations 1..N;
// entries beyond N keep what an earlier solution with more stations left there.
#pragma once

#include "linalg/matrix.h"

#include <array>
#include <optional>
#include <string>

namespace norvath {

constexpr int kMaxStations = 21;  // Fourier coefficients and collocation stations

using StationArray = std::array<double, kMaxStations + 1>;  // 0..21

struct PublicStuffData {
  double Pi = 0;

  // Wing geometry, set by the window before a solution.
  double AspectRatio = 0;  // AR = b^2/S
  double TaperRatio = 0;   // tip chord / root chord

  // Results of the last solution.
  double WingCL = 0;          // wing lift coefficient
  double WingCDi = 0;         // induced-drag coefficient
  double SpanEfficiency = 0;  // e = 1/(1 + delta)
  double CLSlope = 0;         // wing lift-curve slope, per radian
  double CLIntercept = 0;     // CL = CLSlope*alpha_root + CLIntercept, alpha_root in radians

  StationArray StationTheta{};  // collocation angle theta, radians (2y/b = cos theta)
  StationArray StationSlope{};  // section lift-curve slope at the station, per radian
  StationArray FourierA{};      // coefficient A_i of sin((2i-1) theta)

  // Span distributions, stations 1..N.
  StationArray DistAlphaA{};    // geometric angle from zero lift, alpha - alpha0, degrees
  StationArray DistAlphaI{};    // induced angle taken negative, -alpha_i, degrees
  StationArray DistAlphaO{};    // effective angle from zero lift, alpha - alpha0 - alpha_i, degrees
  StationArray DistCl{};        // section lift coefficient
  StationArray DistCd{};        // section induced-drag coefficient, Cl*alpha_i
  StationArray DistDownwash{};  // induced angle alpha_i = -w/V, radians

  // The augmented lifting-line system, indexed (column, equation): columns 1..N the factors
  // of A_1..A_N, column N+1 the right side. LLMatrix is left as the last elimination left it;
  // LLMatrixCopy holds the assembled system.
  linalg::Matrix LLMatrix{kMaxStations + 1, kMaxStations};
  linalg::Matrix LLMatrixCopy{kMaxStations + 1, kMaxStations};
};

// The one instance, zero when the program starts.
extern PublicStuffData PublicStuff;

// Back to the state at process start.
void resetToProcessStart();

// The number of Fourier coefficients, as read from its box: the message that refuses it
// unless it is a whole number from 1 to 21.
std::optional<std::string> CheckFourierCount(double n);

// The inputs the solution cannot take, checked before anything is stored: the number of
// Fourier coefficients (as read, not yet rounded) must be a whole number from 1 to 21, the
// taper ratio not negative (a negative taper ratio can make a station's chord zero), the
// aspect ratio times (1 + taper ratio) not zero, and the section slope not zero at any
// station. Returns the message that refuses the request, or nothing when they are sound.
std::optional<std::string> CheckLiftingLineInputs(double n, double aspectRatio, double taperRatio,
                                                   double rootSlope, double tipSlope);

// Solves the lifting line for the AspectRatio and TaperRatio of the module state. Angles in
// radians, slopes per radian. On success fills the results, the stations, the coefficients,
// the distributions and both matrices for stations 1..N, and returns nothing. A request the
// solution cannot take (see CheckLiftingLineInputs, and a wing without lift, A_1 = 0, whose
// span efficiency is undefined, or a system without a finite solution) is refused with its
// message, and then nothing at all is written.
std::optional<std::string> SolveLiftingLine(int n, double alphaRoot, double alphaTip, double slopeRoot,
                                            double slopeTip, double alpha0Root, double alpha0Tip);

// The drawn half-wing planform in a picture of width w and height h (twips): semispan
// 0.7 w and the root chord that keeps the aspect ratio, unless the outline would reach
// further than 0.7 h chordwise (the root chord for a wing that tapers towards its tip, more
// for a wider tip), where the chords are scaled to that extent and the semispan shrinks
// instead.
struct PlanformSize {
  double semispan = 0;
  double rootChord = 0;
  double tipChord = 0;
};
// Nothing when the outline would not be finite ((1 + taper ratio)*AR = 0, or a size beyond
// the range of doubles).
std::optional<PlanformSize> PlanformFor(double w, double h, double aspectRatio, double taperRatio);

}  // namespace norvath
