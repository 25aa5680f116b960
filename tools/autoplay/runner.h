// The autoplay runner: plays the game on the headless kit from boot, driven by a script, and checks conditions.
//   autoplay [--data DIR] [--trace FILE] [--shots DIR] [--seed N] SCRIPT
// Exit status 0 when the script ran to its end with every check held, 1 when a check failed, 2 for an unusable
// script or data folder. Messages go to stderr and name the script line.
#pragma once

int RunAutoplay(int argc, char **argv);
