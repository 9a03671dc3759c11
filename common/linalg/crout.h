// Crout factorisation A = L U without row or column exchanges, with both triangles packed in
// one matrix, and the forward and back substitution that solves with those factors.
#pragma once

#include "linalg/matrix.h"

namespace linalg {

// Factorises the coefficient part (columns 1..n of equations 1..n) of f in place into the
// packed Crout form: f(j, m) = L[m][j] for j <= m (L carries the diagonal) and
// f(j, m) = U[m][j] for j > m (U has a unit diagonal, not stored). Column n+1 is left as it
// is. Returns false when a diagonal element of L is not finite or not larger than
// `relativePivot` times the largest magnitude in its equation of the original matrix; the
// factorisation is then unfinished.
bool CroutFactor(Matrix& f, int n, double relativePivot = 0.0);

// Solves L U x = b with packed Crout factors in columns 1..n and b in column n+1 of
// equations 1..n; the solution replaces b. Forward substitution divides by the diagonal of
// L, back substitution uses the unit diagonal of U. Returns false when a diagonal element of
// L is zero or the solution is not finite.
bool CroutSubstitute(Matrix& f, int n);

}  // namespace linalg
