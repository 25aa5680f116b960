// The autoplay runner's entry point.
#include "platform/kit.h"
#include "runner.h"

int main(int argc, char **argv) {
  UseUtf8Arguments(&argc, &argv);
  return RunAutoplay(argc, argv);
}
