#include "linalg/crout.h"

#include <cmath>

namespace linalg {

bool CroutFactor(Matrix& f, int n, double relativePivot) {
  // Row by row: equation i is reduced by the finished rows of U above it, which leaves
  // L[i][1..i] in place; its U part is then divided by the new diagonal element L[i][i].
  // The inner loops run along one equation, which is contiguous in memory.
  for (int i = 1; i <= n; ++i) {
    double scale = 0.0;
    for (int j = 1; j <= n; ++j) scale = std::fmax(scale, std::fabs(f(j, i)));
    for (int k = 1; k <= i - 1; ++k) {
      const double lik = f(k, i);
      if (lik == 0.0) continue;
      for (int j = k + 1; j <= n; ++j) f(j, i) -= lik * f(j, k);
    }
    const double pivot = f(i, i);
    if (!std::isfinite(pivot) || pivot == 0.0 || std::fabs(pivot) <= relativePivot * scale) return false;
    for (int j = i + 1; j <= n; ++j) f(j, i) /= pivot;
  }
  return true;
}

bool CroutSubstitute(Matrix& f, int n) {
  if (n < 1) return true;
  const int b = n + 1;
  // Forward: L y = b.
  for (int k = 1; k <= n; ++k) {
    for (int i = 1; i <= k - 1; ++i) f(b, k) = f(b, k) - f(i, k) * f(b, i);
    if (f(k, k) == 0.0) return false;
    f(b, k) = f(b, k) / f(k, k);
  }
  // Back: U x = y, unit diagonal.
  for (int k = n - 1; k >= 1; --k)
    for (int i = k + 1; i <= n; ++i) f(b, k) = f(b, k) - f(i, k) * f(b, i);
  for (int k = 1; k <= n; ++k)
    if (!std::isfinite(f(b, k))) return false;
  return true;
}

}  // namespace linalg
