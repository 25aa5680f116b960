// The game exactly as build/tolven2 starts (the same entry point, the window back end), stopped at its first
// presented frame: the moment is printed (CLOCK_MONOTONIC, nanoseconds) and the process ends at once. The linker
// routes the game's PresentFrame through the probe below (--wrap).
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "app/shell.h"

extern "C" {
int __real__Z12PresentFramev();

int __wrap__Z12PresentFramev() {
  int result = __real__Z12PresentFramev();
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("presented_ns=%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stdout);
  _exit(0);
  return result;
}
}

int main() { return Main(); }
