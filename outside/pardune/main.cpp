#include <cstdio>
int main() {
  std::fprintf(stderr, "pardune is not built yet.\n");
  return 2;
}
