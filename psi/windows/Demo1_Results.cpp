#include "psi/windows/Demo1_Results.h"

#include "psi/results.h"
#include "psi/windows/Super1.h"

namespace psi {

using namespace eq;

Demo1_Results::Demo1_Results(const Super1& super) : ResultWindow("Demo1_Results", "Demo1 Results", 9750, 3240) {
  const Node lambda = sub(text("\u039b"), text("source"));
  label("Label1", "Streamline Equation:", {120, 300, 3000, 360});
  picture("Picture1",
          row({var("\u03c8"), op("="), vInf(), var("y"), op("+"), frac(lambda, twoPi()), text(" "), arctan(),
               parens(frac(row({var("y"), op("\u2212"), sub(var("y"), text("source"))}),
                           row({var("x"), op("\u2212"), sub(var("x"), text("source"))})))}),
          {3120, 120, 7245, 720});

  // The stagnation point lies upstream of the source.
  label("Label8", "Stagnation pt coords:", {120, 1140, 3000, 360});
  picture("Picture2",
          parens(row({text("\u2212"), frac(lambda, row({twoPi(), vInf()})), text(" , "), sub(var("y"), text("source"))})),
          {3120, 960, 2400, 720});
  label("Label2", "=>", {5640, 1140, 480, 360});
  // The numeric pair: ( value , 0 ).
  label("lblpairopen", "(", {6240, 1140, 180, 360});
  valueBox("xcoord", "", {6420, 1140, 1200, 360});
  label("lblpaircomma", ",", {7620, 1140, 150, 360});
  valueBox("Text2", "0", {7770, 1140, 450, 360});
  label("lblpairclose", ")", {8220, 1140, 180, 360});

  label("Label11", "Stagnation streamline:", {120, 1980, 3000, 360});
  picture("Picture3",
          row({vInf(), var("r"), text(" sin "), var("\u03b8"), op("+"), frac(text("\u039b"), twoPi()), var("\u03b8"),
               op("="), text("0")}),
          {3120, 1800, 4800, 720});
  closeButton("demo1gone", {9000, 2640, 1200, 420});

  const Demo1Texts t = demo1Texts(number(super, "veldemo1"), number(super, "srcdemo1"));
  findChild<forms::TextBox*>("xcoord")->setText8(t.xcoord);
}

}  // namespace psi
