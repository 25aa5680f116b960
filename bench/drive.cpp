// Driving the game on the headless kit.
#include "drive.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/shell.h"
#include "app/watch.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"

GameSnapshot TakeSnapshot() {
  GameSnapshot snapshot;
  for (int i = 0; i < watchCount; i++) {
    const WatchEntry &entry = watchTable[i];
    // Each entry adds count * intsPerElement integers from its base, in table order;
    // RestoreSnapshot reads them back in the same order and counts.
    snapshot.ints.insert(snapshot.ints.end(), entry.base, entry.base + entry.count * entry.intsPerElement);
  }
  std::memcpy(snapshot.lines[0], messageLine1, kMessageLineBytes);
  std::memcpy(snapshot.lines[1], messageLine2, kMessageLineBytes);
  std::memcpy(snapshot.lines[2], messageLine3, kMessageLineBytes);
  snapshot.lineCount = messageLineCount;
  return snapshot;
}

void RestoreSnapshot(const GameSnapshot &snapshot) {
  const int *from = snapshot.ints.data();
  for (int i = 0; i < watchCount; i++) {
    const WatchEntry &entry = watchTable[i];
    int count = entry.count * entry.intsPerElement;
    // from advances by exactly what TakeSnapshot appended for this entry.
    std::memcpy(entry.base, from, sizeof(int) * count);
    from += count;
  }
  std::memcpy(messageLine1, snapshot.lines[0], kMessageLineBytes);
  std::memcpy(messageLine2, snapshot.lines[1], kMessageLineBytes);
  std::memcpy(messageLine3, snapshot.lines[2], kMessageLineBytes);
  messageLineCount = snapshot.lineCount;
}

// The globals as the program started: taken at the first fresh start, before any game code has run (the watch
// table is built during static initialisation, so it cannot be read earlier).
static const GameSnapshot &Pristine() {
  // A function-local static is built on its first call, which is the first StartFreshGame, right
  // after the kit's reset.
  static GameSnapshot pristine = TakeSnapshot();
  return pristine;
}

void StartFreshGame() {
  HeadlessReset();
  RestoreSnapshot(Pristine());
  // A fixed date makes every fresh game start from the same clock.
  HeadlessSetDateTime(2024, 4, 1, 8, 30, 0);
  if (StartGame() != 0) {
    std::fprintf(stderr, "the headless kit could not start\n");
    std::exit(2);
  }
}

int &Watched(const char *name) {
  int *value = FindWatched(name);
  if (value == nullptr) {
    std::fprintf(stderr, "no watched integer named %s\n", name);
    std::exit(2);
  }
  // A reference, so a bench can write the game's integer as well as read it.
  return *value;
}

bool RunFrames(int n) {
  for (int i = 0; i < n; i++) {
    if (!RunLoopPass()) return false;
  }
  return true;
}

void ClickAt(int x, int y) {
  HeadlessSetMouse(x, y);
  HeadlessSetButtons(1);
  // One pass with the button down and one with it up, so the game sees both the press and the
  // release.
  RunLoopPass();
  HeadlessSetButtons(0);
  RunLoopPass();
}

bool ClickUntil(int x, int y, const std::function<bool()> &done, int maxFrames) {
  HeadlessSetMouse(x, y);
  for (int frame = 0; frame < maxFrames; frame++) {
    if (done()) return true;
    // Even frames press, odd frames release, so each two frames make one click; done is checked
    // before every pass and once more after the last, with the button left up.
    HeadlessSetButtons(frame % 2 == 0 ? 1 : 0);
    if (!RunLoopPass()) return false;
  }
  HeadlessSetButtons(0);
  return done();
}

bool RunUntil(const std::function<bool()> &done, int maxFrames) {
  for (int frame = 0; frame < maxFrames; frame++) {
    if (done()) return true;
    if (!RunLoopPass()) return false;
  }
  return done();
}

void EnterScene(int scene) {
  currentScene = scene;
  LoadScene(scene);
}
