// The autoplay runner's entry point.
#include "runner.h"

int main(int argc, char **argv) { return RunAutoplay(argc, argv); }
