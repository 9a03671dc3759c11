#include <cstdio>
int main() {
  std::fprintf(stderr, "psi is not built yet.\n");
  return 2;
}
