/*
 * Builds the window for the doublet with circulation, with the formulas above and the numbers
 * below. The constructor first creates the value boxes empty, then reads the three boxes of
 * demonstration 4, has demo4Texts turn them into five texts and hands these out. Nothing is
 * recomputed afterwards.
 */
#include "psi/windows/Demo4_Results.h"

#include "forms/fonts.h"
#include "psi/results.h"
#include "psi/windows/Super1.h"

namespace psi {

using namespace eq;

Demo4_Results::Demo4_Results(const Super1& super) : ResultWindow("Demo4_Results", "Demo4 Results", 9405, 5400) {
  closeButton("demo4gone", {9000, 120, 1200, 420});
  // Shared by both terms of the off-cylinder formula in Picture4.
  const Node gammaOver4PiV = frac(text("\u0393"), row({text("4\u03c0"), vInf()}));
  label("Label1", "Streamline Equation:", {120, 840, 3000, 360});
  picture("Picture1",
          row({var("\u03c8"), op("="), vInf(), var("y"), op("\u2212"), frac(var("\u03ba"), twoPi()), text(" "),
               frac(var("y"), row({sup(var("x"), text("2")), op("+"), sup(var("y"), text("2"))})), op("+"),
               frac(text("\u0393"), twoPi()), text(" ln"),
               parens(row({var("r"), text(" "), root(frac(row({twoPi(), vInf()}), var("\u03ba")))}))}),
          {3120, 600, 7245, 840});

  auto* radius = cylinderRadiusRow(1500);

  label("Label8", "Stagnation pts:", {120, 2640, 3000, 360});
  picture("Picture3",
          row({var("r"), op("="), var("R"), text(" ,   "), var("\u03b8"), op("="), sup(text("sin"), text("\u22121")),
               parens(frac(text("\u2212\u0393"), row({text("4\u03c0"), vInf(), var("R")})))}),
          {3120, 2400, 3060, 840});
  label("Label4", "or", {6300, 2640, 480, 360});
  // The root is real only while |Γ|/(4πV) is at least R; below that the arcsine formula of
  // Picture3 applies. With V = 100, κ = 100 and Γ = 200, R is about 0.399 and Γ/(4πV) about 0.159,
  // so the points lie on the cylinder, at sin θ of about -0.399.
  picture("Picture4",
          row({var("r"), op("="), gammaOver4PiV, op("\u00b1"),
               root(row({sup(parens(gammaOver4PiV), text("2")), op("\u2212"), sup(var("R"), text("2"))})),
               text(" ,   "), var("\u03b8"), op("="), frac(text("3\u03c0"), text("2"))}),
          {3120, 3300, 7245, 1020});

  // "q =" in the symbol font reads as theta.
  const QString thetaIs = forms::symbolFontText("q =");
  label("Label5", "On Cylinder, r = R", {120, 4440, 3000, 360});
  label("Label10", thetaIs, {3240, 4440, 600, 360});
  auto* theta1 = valueBox("theta1", "", {3840, 4440, 1500, 360});
  label("Label14", thetaIs, {5520, 4440, 600, 360});
  auto* theta2 = valueBox("theta2", "", {6120, 4440, 1500, 360});
  label("Label9", "Off Cylinder", {120, 4920, 3000, 360});
  label("Label7", "r =", {3240, 4920, 600, 360});
  auto* rr1 = valueBox("rr1", "", {3840, 4920, 1500, 360});
  label("Label6", "r =", {5520, 4920, 600, 360});
  auto* rr2 = valueBox("rr2", "", {6120, 4920, 1500, 360});

  // The order of the arguments is velocity, doublet, circulation; all three are doubles, so a swap
  // would still compile.
  const Demo4Texts t =
      demo4Texts(number(super, "veldemo4"), number(super, "dbltdemo4"), number(super, "circdemo4"));
  radius->setText8(t.radius);
  theta1->setText8(t.theta1);
  theta2->setText8(t.theta2);
  rr1->setText8(t.rr1);
  rr2->setText8(t.rr2);
}

}  // namespace psi
