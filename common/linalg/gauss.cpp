#include "linalg/gauss.h"

#include <cmath>

namespace linalg {

namespace {
bool usablePivot(double p) { return p != 0.0 && std::isfinite(p); }
}  // namespace

bool GaussSolve(Matrix& a, int n) {
  // Forward elimination, pivot i on the rows below it.
  for (int i = 1; i <= n - 1; ++i) {
    if (!usablePivot(a(i, i))) return false;
    for (int j = i + 1; j <= n; ++j) {
      const double r = -a(i, j) / a(i, i);
      for (int k = i + 1; k <= n + 1; ++k) a(k, j) = a(k, j) + a(k, i) * r;
    }
  }
  // Back substitution.
  if (n < 1) return true;
  if (!usablePivot(a(n, n))) return false;
  a(n + 1, n) = a(n + 1, n) / a(n, n);
  for (int k = n - 1; k >= 1; --k) {
    for (int i = k + 1; i <= n; ++i) a(n + 1, k) = a(n + 1, k) - a(n + 1, i) * a(i, k);
    a(n + 1, k) = a(n + 1, k) / a(k, k);
  }
  for (int k = 1; k <= n; ++k)
    if (!std::isfinite(a(n + 1, k))) return false;
  return true;
}

}  // namespace linalg
