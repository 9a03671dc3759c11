#include <cstdio>
int main() {
  std::fprintf(stderr, "korvane is not built yet.\n");
  return 2;
}
