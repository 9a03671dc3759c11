// Gaussian elimination without pivoting of a small dense augmented system.
#pragma once

#include "linalg/matrix.h"

namespace linalg {

// Solves the augmented system of n equations held in a (columns 1..n the coefficients,
// column n+1 the right side; a(c, r) is equation r, column c) in place. On return column
// n+1 holds the solution x_1..x_n. The diagonal and the upper triangle hold the reduced
// coefficients; the entries below the diagonal are never cleared. No pivoting and no
// scaling: the callers supply systems whose pivots stay non-zero in equation order.
// Returns false, leaving column n+1 unfinished, when a pivot is zero or not finite or the
// result is not finite; true otherwise.
bool GaussSolve(Matrix& a, int n);

}  // namespace linalg
