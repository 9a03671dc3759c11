#include "psi/windows/Demo2_Results.h"

#include "psi/results.h"
#include "psi/windows/Super1.h"

namespace psi {

using namespace eq;

namespace {
// V y + (L / 2 pi) [tan^-1(y / (x + 1)) - tan^-1(y / (x - 1))]
Node ovalStreamFunction() {
  return row({vInf(), var("y"), op("+"), frac(text("\u039b"), twoPi()), text(" "),
              brackets(row({arctan(), parens(frac(var("y"), row({var("x"), op("+"), text("1")}))), op("\u2212"),
                            arctan(), parens(frac(var("y"), row({var("x"), op("\u2212"), text("1")})))}))});
}
}  // namespace

Demo2_Results::Demo2_Results(const Super1& super) : ResultWindow("Demo2_Results", "Demo2 Results", 9750, 4080) {
  label("Label1", "Streamline Equation:", {120, 300, 3000, 360});
  picture("Picture2", row({var("\u03c8"), op("="), ovalStreamFunction()}), {3120, 120, 7245, 720});

  label("Label8", "Stagnation pt coords:", {120, 1080, 3000, 360});
  label("Label9", "x = ", {3240, 1080, 600, 360});
  auto* x1 = valueBox("xcoord1", "", {3840, 1080, 1200, 360});
  label("Label10", "y = ", {5280, 1080, 600, 360});
  valueBox("ycoord", "0.0", {5880, 1080, 900, 360});
  label("Label19", "x = ", {3240, 1500, 600, 360});
  auto* x2 = valueBox("xcoord2", "", {3840, 1500, 1200, 360});
  label("Label18", "y = ", {5280, 1500, 600, 360});
  valueBox("Text1", "0.0", {5880, 1500, 900, 360});

  auto* lblthk = label("lblthk", "Oval Thickness:", {120, 2040, 3000, 360});
  auto* thk = valueBox("thk", "", {3840, 2040, 1200, 360});

  label("Label11", "Stagnation streamline:", {120, 2760, 3000, 360});
  picture("Picture1", row({ovalStreamFunction(), op("="), text("0")}), {3120, 2580, 7245, 720});
  closeButton("demo2gone", {9000, 3480, 1200, 420});

  const Demo2Texts t =
      demo2Texts(number(super, "veldemo2"), number(super, "srcdemo2"), number(super, "sinkdemo2"));
  x1->setText8(t.xcoord1);
  x2->setText8(t.xcoord2);
  thk->setText8(t.thk);
  lblthk->setVisible(t.thicknessShown);
  thk->setVisible(t.thicknessShown);
}

}  // namespace psi
