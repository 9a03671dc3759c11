// The laminar flat-plate boundary layer: the similarity equation 2 f''' + f f'' = 0 with
// f(0) = f'(0) = 0 and f'(eta) -> 1 at the edge, solved for g = f' = u/V by an iterative
// finite-difference method. Each iteration integrates f from the last profile by the
// trapezoid rule and solves the linearised central-difference equations for g (the
// coefficients lag by one iteration) by the Thomas algorithm, until the largest change of g
// falls to the tolerance.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelorin {

inline constexpr std::int16_t GridPoints = 201;                  // N
inline constexpr double EtaMax = 10.0;                           // top of the domain in eta
inline constexpr double DeltaEta = EtaMax / (GridPoints - 1);     // 0.05
inline constexpr double InverseDeltaEta = 1.0 / DeltaEta;         // 20
inline constexpr double Tolerance = static_cast<double>(1.0e-6f);  // 9.99999997e-07

// Grid values, index 0..201, used from 1: grid point i lies at eta = (i - 1) * DeltaEta.
using GridArray = std::array<double, GridPoints + 1>;

struct SimilarityState {
  GridArray StreamFunction{};         // f
  GridArray VelocityRatio{};          // g = f' = u/V
  GridArray PreviousVelocityRatio{};  // g of the previous iteration
  GridArray SubDiagonal{};            // A(i), used 2..N-1
  GridArray Diagonal{};               // B(i)
  GridArray SuperDiagonal{};          // C(i)
  GridArray RightSide{};              // D(i)
  std::int16_t Iter = 0;              // the current iteration, from 1
  double DeltaGmax = 0;               // largest change of g in the last iteration
};

// The Thomas algorithm, without pivoting, for A(i) g(i-1) + B(i) g(i) + C(i) g(i+1) = D(i),
// i = 2..N-1, with the terms of the fixed g(1) and g(N) already moved into D(2) and D(N-1).
// Reduces Diagonal and RightSide in place and writes g(2)..g(N-1) into VelocityRatio;
// SubDiagonal and SuperDiagonal are left as they are, and A(2) and C(N-1) are not used.
void SolveTridiagonal(SimilarityState& s);

// The start profile: g rising linearly from 0 at the wall to 1 at eta = EtaMax; f(1) = 0.
void SetStartProfile(SimilarityState& s);

// How the iteration ended: the largest change fell to the tolerance, or it was not a finite
// number (which never counts as converged).
enum class IterationEnd { Converged, NotFinite };

// Iterates from the profile in `s` until the largest change of g is at most the tolerance,
// calling `onIteration(Iter, DeltaGmax)` after every iteration. The stream function left in
// `s` is the one the last iteration integrated, from g before its solution.
IterationEnd Iterate(SimilarityState& s, const std::function<void(int iter, double deltaGmax)>& onIteration = {});

// f'' at grid point i: one-sided at the wall and at the top, central elsewhere.
double SecondDerivative(const SimilarityState& s, int i);

// The lines of the solution table (without line ends): eta, f, f', f'' and eta f' - f at every
// other grid point, eta = 0, 0.1, ..., 10, each through "##.##  ##.#####  ##.#####  ##.#####  ##.#####".
std::vector<std::string> TableLines(const SimilarityState& s);

// The table file's name, in the current folder.
inline constexpr const char* kTableFileName = "PELORIN.DAT";

}  // namespace pelorin
