// The closed-form NACA 5-digit generator: the NACA 4-digit thickness form added vertically to
// the 5-digit mean line (standard, or reflexed by the third digit) on the stretched cosine
// spacing of the 4-digit generator.
#pragma once

#include "sections/naca5.h"
#include "velumar/airfoil/ClosedFormExtras.h"
#include "velumar/shell/PublicStuff.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velumar {

inline constexpr const char* kThicknessSeemsZeroMessage = "thickness seems to be zero...";

// A designation read as its digit string D: its value, a whole number 0..99999 (the whole
// text, blanks round it allowed), written with leading zeros to five characters (3012 and
// 03012 both read 03012). L is D's first character, P its second, Q its third, and the last
// two give the thickness.
struct Naca5Designation {
  int value = 0;
  int L = 0, P = 0, Q = 0;
  double t = 0;  // thickness ratio: the last two digits times 0.01
  sections::Naca5MeanLine meanLine;
};

// The designation and its mean line; none for text that is not a whole number 0..99999 or
// whose second digit is 0 or 9 (no 5-digit mean line has its camber there).
std::optional<Naca5Designation> naca5Designation(std::string_view designation);

// "NACA " and the designation's value in the print form, with its leading blank: NACA  23012,
// NACA  1012 for 01012.
std::string naca5Name(int value);

// The points 1..n (2 <= n <= 401) in the point order of the current airfoil: theta =
// (i-1) 2 pi/(n-1), x = 0.504465 (1 + cos theta) over 0..1.00893, the station written being
// x / 1.00893; at the unstretched x the thickness yt is added to the mean line vertically,
// below it for theta < pi (the lower surface), above it for the rest.
void naca5Points(const Naca5Designation& section, int n, PointArray& x, PointArray& y);

struct Naca5Generation {
  ClosedFormExtras extras;
  // The designation has no thickness: the window shows kThicknessSeemsZeroMessage before
  // it writes the extras.
  bool thicknessSeemsZero = false;
};

// Makes the current airfoil from a designation with n points: Pi, AirfoilX/AirfoilY 1..n of
// PublicStuff (not AirfoilPointCount; points beyond n are kept), Chord (the x-extent of the
// points: 1 for an odd n, slightly less for an even one) and AirfoilName, and returns the
// extras. Nothing is written, and nothing returned, for n outside 2..401 or a designation
// that naca5Designation refuses.
std::optional<Naca5Generation> ComputeNaca5Coordinates(std::string_view designation, std::int16_t n);

}  // namespace velumar
