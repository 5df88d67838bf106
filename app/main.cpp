#include <cstdio>

int main() {
  std::puts("Runeleaf: Crosswords");
  return 0;
}
