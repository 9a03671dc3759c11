// stavix: solves the panel system of "matrix.dat" in its working folder by Gaussian
// elimination with partial pivoting and writes "soln.dat" (x1..xn), whole, under a temporary
// name renamed into place.
#include "panelfiles/panelfiles.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Eliminates the augmented system in place, choosing in each column the largest pivot among
// the remaining equations, then substitutes back. Each pivot is compared with the largest
// magnitude of its own equation as it was read, so that the test does not depend on how the
// equations are scaled.
bool solvePivoted(linalg::Matrix& a, int n, std::vector<double>& x, std::string& why) {
  std::vector<int> row(n + 1);  // row[k]: the equation that stands in place k
  std::vector<double> scale(n + 1);
  for (int m = 1; m <= n; ++m) {
    row[m] = m;
    double s = 0.0;
    for (int j = 1; j <= n; ++j) s = std::fmax(s, std::fabs(a(j, m)));
    scale[m] = s;
  }
  for (int k = 1; k <= n; ++k) {
    int best = k;
    for (int i = k + 1; i <= n; ++i)
      if (std::fabs(a(k, row[i])) > std::fabs(a(k, row[best]))) best = i;
    std::swap(row[k], row[best]);
    const int p = row[k];
    const double pivot = a(k, p);
    if (!std::isfinite(pivot) || pivot == 0.0 || std::fabs(pivot) <= panelfiles::kRelativePivot * scale[p]) {
      why = "the panel system is singular: no usable pivot for unknown " + std::to_string(k);
      return false;
    }
    for (int i = k + 1; i <= n; ++i) {
      const int r = row[i];
      const double factor = a(k, r) / pivot;
      if (factor == 0.0) continue;
      for (int j = k + 1; j <= n + 1; ++j) a(j, r) -= factor * a(j, p);
    }
  }
  x.assign(n, 0.0);
  for (int k = n; k >= 1; --k) {
    const int p = row[k];
    double v = a(n + 1, p);
    for (int j = k + 1; j <= n; ++j) v -= a(j, p) * x[j - 1];
    x[k - 1] = v / a(k, p);
    if (!std::isfinite(x[k - 1])) {
      why = "the solution of the panel system is not finite";
      return false;
    }
  }
  return true;
}

}  // namespace

int main() {
  return panelfiles::runSolver(
      [](panelfiles::AugmentedSystem& s, std::vector<panelfiles::Output>& outputs, std::string& why) {
        std::vector<double> x;
        if (!solvePivoted(s.a, s.n, x, why)) return false;
        outputs.push_back({"soln.dat", panelfiles::numberLines(x)});
        return true;
      });
}
