#include <cstdio>
int main() {
  std::fprintf(stderr, "dremlit is not built yet.\n");
  return 2;
}
