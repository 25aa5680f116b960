// The monkey: random input thrown at the whole game, from the opening or from the start of any lesson, checked
// for crashes (the sanitizers report those), hangs and damaged save files.
//   autoplay --data DIR [--trace FILE] [--hash-every N] [--time-limit S] --monkey SEED FRAMES
#pragma once

#include <string>

// The starts a monkey run can take: 0 is the opening of a first run (no save/ at all); n > 0 the start of the
// n-th lesson (a system file with that tutorial progress, the lesson loaded after boot). SEED chooses one:
// SEED % kMonkeyStarts.
const int kMonkeyStarts = 11;

// Before boot: empties save/ in the game folder (the current directory) and writes the system file of the seed's
// start. 0, or -1 with *error.
int PrepareMonkey(unsigned long seed, std::string *error);
// After boot: plays FRAMES frames of random input (fewer when the game quits, as Escape does). The run fails with
// 1 when one action's frames do not end within timeLimitSeconds of wall time (a hang); the message names the
// seed, the frame, the scene and the step.
int RunMonkey(unsigned long seed, long long frames, int timeLimitSeconds, std::string *error);
// After shut-down: every file in save/ is one the game writes, whole and readable by it. 0, or 1 with *error.
int CheckMonkeySaves(std::string *error);
