// korvane: the coordinate generator of the modified 4- and 5-digit, 16-series and 6- and
// 6A-series sections, run without arguments in the folder that holds "af3.dat" (korvane.h).
#include "korvane/korvane.h"

#include <cstdio>

int main() {
  std::string error;
  const int status = korvane::run(".", error);
  if (status != 0) std::fprintf(stderr, "korvane: %s\n", error.c_str());
  return status;
}
