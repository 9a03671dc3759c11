/*
 * Builds the doublet window in one pass: formula, radius row and close button, then the radius
 * computed from the two boxes of demonstration 3. The value is set once, so later edits of those
 * boxes do not change an open window.
 */
#include "psi/windows/Demo3_Results.h"

#include "psi/results.h"
#include "psi/windows/Super1.h"

namespace psi {

using namespace eq;

Demo3_Results::Demo3_Results(const Super1& super) : ResultWindow("Demo3_Results", "Demo3 Results", 9750, 2880) {
  const Node dy = row({var("y"), op("\u2212"), sub(var("y"), text("doublet"))});
  const Node dx = row({var("x"), op("\u2212"), sub(var("x"), text("doublet"))});
  label("Label1", "Streamline Equation:", {120, 360, 3000, 360});
  picture("Picture1",
          row({var("\u03c8"), op("="), vInf(), var("y"), op("\u2212"), frac(var("\u03ba"), twoPi()), text(" "),
               frac(dy, row({sup(parens(dx), text("2")), op("+"), sup(parens(dy), text("2"))}))}),
          {3120, 120, 7245, 900});

  auto* radius = cylinderRadiusRow(1140);
  closeButton("demo3gone", {9000, 2280, 1200, 420});

  // cylinderRadiusRow creates the box empty, so it is filled here.
  radius->setText8(demo3Texts(number(super, "veldemo3"), number(super, "dbltdemo3")).radius);
}

}  // namespace psi
