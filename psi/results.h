// The closed-form results of the four demonstrations, as the result windows show them (full
// precision pi). A value that does not exist for the inputs (a zero stream speed, the root of
// a negative number) is shown as an empty box.
#pragma once

#include <optional>
#include <string>

namespace psi {

// Rankine half-body: the stagnation point lies upstream of the source m at x = -m / (2 pi U).
std::optional<double> halfBodyStagnationX(double U, double m);

// Rankine oval of a source m1 at x = -a and a sink at x = +a: the stagnation points at
// x = -xs and +xs, xs = sqrt(a^2 + a m1 / (pi U)).
std::optional<double> ovalStagnationX(double U, double m1, double a = 1.0);

// The oval's half-thickness h, the root of h = (m1 / U) (1/2 - atan(h / a) / pi): a bracketed
// bisection to 1e-5 (the root lies between 0 and m1 a / U).
std::optional<double> ovalHalfThickness(double U, double m1, double a = 1.0);

// The cylinder radius sqrt(kappa / (2 pi U)).
std::optional<double> cylinderRadiusExact(double U, double kappa);

// The texts of the result windows' value boxes.
struct Demo1Texts {
  std::string xcoord;
};
struct Demo2Texts {
  std::string xcoord1, xcoord2, thk;
  bool thicknessShown = false;  // only when the two strengths are equal in magnitude
};
struct Demo3Texts {
  std::string radius;
};
struct Demo4Texts {
  std::string radius, theta1, theta2, rr1, rr2;
};

Demo1Texts demo1Texts(double U, double m);
Demo2Texts demo2Texts(double U, double m1, double m2);
Demo3Texts demo3Texts(double U, double kappa);
// The stagnation points of the spinning cylinder, Gcrit = 4 pi U R: on the cylinder at
// sin(theta) = -Gamma / Gcrit for |Gamma| < Gcrit (two angles), at its bottom (270 deg) for
// Gamma = Gcrit within 1e-10, and below it at r = rm -/+ sqrt(rm^2 - R^2), rm = Gamma / (4 pi U),
// beyond; for Gamma at or below -Gcrit the mirror image above the cylinder (90 deg, radii
// from |Gamma|).
Demo4Texts demo4Texts(double U, double kappa, double gamma);

}  // namespace psi
