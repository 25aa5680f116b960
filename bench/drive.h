// Drives the game on the headless kit from a benchmark: fresh starts, frames, clicks, and snapshots of every
// watched integer and the message lines, so that one frame can be measured again and again from the same state.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "render/renderer.h"

struct GameSnapshot {
  std::vector<int> ints; // every integer of the watch table, in table order
  char lines[3][kMessageLineBytes];
  int lineCount;
};

// The game as at program start, booted on a freshly started headless kit with a fixed date (no frame run yet).
void StartFreshGame();
// The integer the watch table names; aborts the program on an unknown name.
int &Watched(const char *name);
// Runs n passes of the main loop; false once the loop has ended.
bool RunFrames(int n);
// A left click at (x, y): the button down for one frame, then up for one frame.
void ClickAt(int x, int y);
// Clicks (at x, y) until done() holds, checking after every frame; false if it never did within maxFrames.
bool ClickUntil(int x, int y, const std::function<bool()> &done, int maxFrames);
// Runs frames until done() holds; false if it never did within maxFrames.
bool RunUntil(const std::function<bool()> &done, int maxFrames);
// The scene change of the game: store the number, load its image set.
void EnterScene(int scene);

GameSnapshot TakeSnapshot();
void RestoreSnapshot(const GameSnapshot &snapshot);
