// Runs one of Velumar's exchanges with the outside programs in a program folder and prints
// what it read, so that tests can run several exchanges at once in separate processes, as
// two Velumars started from one folder would.
//   velumar_exchange_driver <folder> section <thickness>
//       the modified 4-digit section 2-3-<thickness>-6-3 of 121 points from korvane;
//   velumar_exchange_driver <folder> panel <n>   (stavix)
//   velumar_exchange_driver <folder> sweep <n>   (pardune, keeping its factors)
//       an n-equation system whose solution is x_j = 1 + j / n.
// Output: "ok", then the numbers read, one a line with 17 significant digits; or "failed: "
// and the message.
#include "velumar/airfoil/CoordinateExchange.h"
#include "velumar/analysis/PanelSystem.h"
#include "velumar/shell/PublicStuff.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace velumar;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: velumar_exchange_driver <folder> section|panel|sweep <number>\n");
    return 2;
  }
  resetToProcessStart();
  applyStartupValues();
  setProgramFolder(argv[1]);
  const std::string what = argv[2];
  const double value = std::atof(argv[3]);
  if (what == "section") {
    const ExchangeResult r = GeneratorExchange({family::ModifiedNaca4, 121, {2, 3, value, 6, 3}});
    if (!r.ok) {
      std::printf("failed: %s\n", r.message.c_str());
      return 1;
    }
    std::printf("ok\n%d\n", r.points.count);
    for (int i = 1; i <= r.points.count; ++i) std::printf("%.17g %.17g\n", r.points.x[i], r.points.y[i]);
    return 0;
  }
  const int n = static_cast<int>(value);
  PublicStuff.SweepMode = what == "sweep" ? "True" : "";
  PublicStuff.FactorsStale = "True";
  linalg::Matrix a(n + 1, n);
  for (int m = 1; m <= n; ++m) {
    double r = 0;
    for (int j = 1; j <= n; ++j) {
      a(j, m) = j == m ? 2.0 * n : 1.0 / (1 + std::abs(j - m));
      r += a(j, m) * (1 + double(j) / n);
    }
    a(n + 1, m) = r;
  }
  if (auto err = SolvePanelSystem(n, a)) {
    std::printf("failed: %s\n", err->c_str());
    return 1;
  }
  std::printf("ok\n%d\n", n);
  for (int m = 1; m <= n; ++m) std::printf("%.17g\n", a(n + 1, m));
  if (what == "sweep") std::printf("factors %d\n", PublicStuff.LuFactors.maxEquation());
  return 0;
}
