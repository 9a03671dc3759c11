#include <cstdio>
int main() {
  std::fprintf(stderr, "stavix is not built yet.\n");
  return 2;
}
