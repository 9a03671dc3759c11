// pardune: solves the panel system of "matrix.dat" in its working folder by Crout
// factorisation A = L U without row exchanges, and keeps the factors for later right sides:
// it writes "lumatrix.dat" (the packed factors, L with its diagonal on and below the
// diagonal, U above it, equation by equation) and "soln.dat" (x1..xn). Both are written
// whole under temporary names and renamed into place only when both are complete,
// lumatrix.dat first, so that a reader who sees the new soln.dat finds both complete, and a
// run that fails (a full disk included) leaves both as they were.
#include "linalg/crout.h"
#include "panelfiles/panelfiles.h"

#include <string>
#include <vector>

int main() {
  return panelfiles::runSolver(
      [](panelfiles::AugmentedSystem& s, std::vector<panelfiles::Output>& outputs, std::string& why) {
        const int n = s.n;
        if (!linalg::CroutFactor(s.a, n, panelfiles::kRelativePivot)) {
          why = "the panel system is singular: a diagonal element of its Crout factor vanishes";
          return false;
        }
        std::vector<double> factors;
        factors.reserve(static_cast<std::size_t>(n) * n);
        for (int m = 1; m <= n; ++m)
          for (int j = 1; j <= n; ++j) factors.push_back(s.a(j, m));
        if (!linalg::CroutSubstitute(s.a, n)) {
          why = "the solution of the panel system is not finite";
          return false;
        }
        std::vector<double> x;
        for (int m = 1; m <= n; ++m) x.push_back(s.a(n + 1, m));
        outputs.push_back({"lumatrix.dat", panelfiles::numberLines(factors)});
        outputs.push_back({"soln.dat", panelfiles::numberLines(x)});
        return true;
      });
}
