// The autoplay runner: plays the game on the headless kit from boot, driven by a script, and checks conditions.
//   autoplay [--data DIR] [--trace FILE] [--shots DIR] [--seed N] [--hash-every N] [--record FILE] SCRIPT
//   autoplay --data DIR [--trace FILE] [--seed N] [--hash-every N] [--time-limit S] --monkey SEED FRAMES
// --record writes the session as it is played into FILE, as a script that replays it (RecordSession).
// Without --data the game finds its data and save folders by the installed program's rule (KitUseFolders).
// Exit status 0 when the script ran to its end with every check held, 1 when a check failed, 2 for an unusable
// script or data folder. Messages go to stderr and name the script line.
#pragma once

#include <string>

int RunAutoplay(int argc, char **argv);

// Plays a script on the game already started on the headless kit, from its current frame, without ending it at
// the script's end (used to bring the game to a state worth measuring). The status is as for the runner's exit;
// when it is not 0, *error holds the message, naming the script and its line.
int PlayScript(const std::string &path, std::string *error);

// Plays script lines on the running game, going on from the runner's frame count (the monkey's input). The
// status is as for PlayScript; *error holds the message without a line number.
int PlayMore(const std::string &text, std::string *error);
bool RunnerGameRunning(); // 1 until the main loop has ended
long long RunnerFrames(); // frames played so far
