/*
 * Prints a notice to stderr and exits with status 2.
 */
#include <cstdio>
int main() {
  std::fprintf(stderr, "norvath is not built yet.\n");
  return 2;
}
