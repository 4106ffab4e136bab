#include <cstdio>

int main() {
  std::printf("zorv: nothing to run yet\n");
  return 0;
}
