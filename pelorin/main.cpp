#include <cstdio>
int main() {
  std::fprintf(stderr, "pelorin is not built yet.\n");
  return 2;
}
