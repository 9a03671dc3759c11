#include "pelorin/Similarity.h"

#include "pelorin/dos/DosFormat.h"

#include <cmath>

namespace pelorin {

void SolveTridiagonal(SimilarityState& s) {
  constexpr int n = GridPoints;
  auto& a = s.SubDiagonal;
  auto& b = s.Diagonal;
  auto& c = s.SuperDiagonal;
  auto& d = s.RightSide;
  auto& g = s.VelocityRatio;
  for (int i = 3; i <= n - 1; ++i) {
    const double m = a[i] / b[i - 1];
    b[i] = b[i] - c[i - 1] * m;
    d[i] = d[i] - d[i - 1] * m;
  }
  g[n - 1] = d[n - 1] / b[n - 1];
  for (int i = n - 2; i >= 2; --i) g[i] = (d[i] - c[i] * g[i + 1]) / b[i];
}

void SetStartProfile(SimilarityState& s) {
  for (int i = 1; i <= GridPoints; ++i) s.VelocityRatio[i] = double(i - 1) / double(GridPoints - 1);
  s.StreamFunction[1] = 0;
  s.Iter = 0;
  s.DeltaGmax = 0;
}

IterationEnd Iterate(SimilarityState& s, const std::function<void(int, double)>& onIteration) {
  constexpr int n = GridPoints;
  auto& f = s.StreamFunction;
  auto& g = s.VelocityRatio;
  for (;;) {
    ++s.Iter;
    // f by the trapezoid rule from the last profile.
    f[1] = 0;
    for (int i = 2; i <= n; ++i) f[i] = f[i - 1] + (g[i] + g[i - 1]) * 0.5 * DeltaEta;
    s.PreviousVelocityRatio = g;
    // 2 (g(i+1) - 2 g(i) + g(i-1)) + f(i) (g(i+1) - g(i-1)) deta / 2 = 0, f frozen.
    for (int i = 2; i <= n - 1; ++i) {
      s.SubDiagonal[i] = 2 - f[i] * 0.5 * DeltaEta;
      s.Diagonal[i] = -4;
      s.SuperDiagonal[i] = f[i] * 0.5 * DeltaEta + 2;
      s.RightSide[i] = 0;
    }
    s.RightSide[2] = -s.SubDiagonal[2] * g[1];
    s.RightSide[n - 1] = -s.SuperDiagonal[n - 1] * g[n];
    SolveTridiagonal(s);

    s.DeltaGmax = 0;
    bool finite = true;
    for (int i = 2; i <= n - 1; ++i) {
      const double change = std::abs(g[i] - s.PreviousVelocityRatio[i]);
      if (!std::isfinite(change)) finite = false;
      if (s.DeltaGmax < change) s.DeltaGmax = change;
    }
    if (!finite) s.DeltaGmax = std::nan("");
    if (onIteration) onIteration(s.Iter, s.DeltaGmax);
    if (!finite) return IterationEnd::NotFinite;
    if (s.DeltaGmax <= Tolerance) return IterationEnd::Converged;
  }
}

double SecondDerivative(const SimilarityState& s, int i) {
  const auto& g = s.VelocityRatio;
  if (i == 1) return g[2] * InverseDeltaEta;
  if (i == GridPoints) return (g[GridPoints] - g[GridPoints - 1]) * InverseDeltaEta;
  return (g[i + 1] - g[i - 1]) * 0.5 * InverseDeltaEta;
}

std::vector<std::string> TableLines(const SimilarityState& s) {
  std::vector<std::string> lines;
  for (int i = 1; i <= GridPoints; i += 2) {
    const double eta = (i - 1) * DeltaEta;
    const double f = s.StreamFunction[i], g = s.VelocityRatio[i];
    lines.push_back(formatUsing("##.##  ##.#####  ##.#####  ##.#####  ##.#####",
                                {eta, f, g, SecondDerivative(s, i), eta * g - f}));
  }
  return lines;
}

}  // namespace pelorin
