// The game's entry point: the working directory is the game folder (GDF/, SE/ and save/ beside it).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/shell.h"
#include "platform/kit.h"

// --window-scale N: the window opens at N times 640 x 480 instead of the largest multiple that fits the desktop.
// Returns 0, or -1 (with a line on stderr) when N is missing or not a whole number from 1 to 16.
static int ReadWindowScale(int argc, char **argv) {
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "--window-scale") != 0) continue;
    char *end = nullptr;
    long factor = i + 1 < argc ? std::strtol(argv[i + 1], &end, 10) : 0;
    if (end == nullptr || end == argv[i + 1] || *end != '\0' || factor < 1 || factor > 16) {
      std::fprintf(stderr, "--window-scale needs a whole number from 1 to 16\n");
      return -1;
    }
    SetWindowScale(static_cast<int>(factor));
    i++;
  }
  return 0;
}

int main(int argc, char **argv) {
  if (ReadWindowScale(argc, argv) != 0) return 2;
  return Main();
}
