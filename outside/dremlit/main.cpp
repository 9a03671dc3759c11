// dremlit: re-spaces the airfoil contour of "afcoords.dat" onto the cosine stations, run
// without arguments in the folder that holds it (dremlit.h).
#include "dremlit/dremlit.h"

#include <cstdio>

int main() {
  std::string error;
  const int status = dremlit::run(".", error);
  if (status != 0) std::fprintf(stderr, "dremlit: %s\n", error.c_str());
  return status;
}
