// Sections built on the thickness forms of the modified 4-digit family (modified_thickness.h),
// laid normal to their mean lines at the cosine stations of the 4-digit generator
// (cosine_points.h). No Qt.
//  - Modified 4-digit sections (NACA 2312-63): the 4-digit mean line (first digit the maximum
//    camber in per cent of the chord, second digit its station in tenths), the thickness in
//    per cent, then the leading-edge radius index and the station of maximum thickness in
//    tenths of the chord.
//  - Modified 5-digit sections (NACA 23012-64): the 5-digit mean lines (naca5.h: first digit
//    the design lift coefficient 0.15 x digit, second digit the station of maximum camber
//    0.05 x digit, third digit 0 the standard and 1 the reflexed line of zero quarter-chord
//    moment), then the thickness, the leading-edge radius index and the station of maximum
//    thickness as for the modified 4-digit sections.
//  - NACA 16-series sections (NACA 16-314): the thickness form of index 4 with its maximum
//    thickness at 0.5 (Stack's 16-series form: y/t = 0.989665 sqrt(x) - 0.23925 x - 0.041 x^2
//    - 0.5594 x^3 ahead, 0.01 + 2.325 u - 3.42 u^2 + 1.46 u^3 behind, u = 1 - x), on the a = 1.0
//    mean line (uniform load, c_li the third digit in tenths).
#pragma once

#include "sections/cosine_points.h"

#include <string>

namespace sections {

struct ModifiedNaca4Request {
  double camberDigit = 0;      // maximum camber, per cent of the chord (0..9)
  double positionDigit = 0;    // its station, tenths of the chord (0..9)
  double thicknessPercent = 0;  // 0..50
  double index = 6;             // leading-edge radius index (0..9)
  double locationTenths = 3;    // station of maximum thickness, tenths of the chord (1..9)
};

// Empty when the section can be made; otherwise a short reason.
std::string modifiedNaca4Unsupported(const ModifiedNaca4Request& request);
// n from 2 to 401; an unsupported request gives no points.
SectionPoints modifiedNaca4Section(const ModifiedNaca4Request& request, int n);

struct ModifiedNaca5Request {
  double liftDigit = 0;         // design lift coefficient 0.15 x digit (0..9)
  double positionDigit = 0;     // station of maximum camber 0.05 x digit (1..8)
  double reflexDigit = 0;       // 0 standard, 1 reflexed mean line
  double thicknessPercent = 0;  // 0..50
  double index = 6;             // leading-edge radius index (0..9)
  double locationTenths = 3;    // station of maximum thickness, tenths of the chord (1..9)
};

std::string modifiedNaca5Unsupported(const ModifiedNaca5Request& request);
SectionPoints modifiedNaca5Section(const ModifiedNaca5Request& request, int n);

struct Naca16Request {
  double designLiftTenths = 0;  // c_li in tenths (0..9)
  double thicknessPercent = 0;  // 0..50
};

inline constexpr double kNaca16Index = 4;
inline constexpr double kNaca16MaxThicknessStation = 0.5;

std::string naca16Unsupported(const Naca16Request& request);
SectionPoints naca16Section(const Naca16Request& request, int n);

}  // namespace sections
