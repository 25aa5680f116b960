// Driving the game on the headless kit.
#include "drive.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "app/shell.h"
#include "app/watch.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "script.h"

GameSnapshot TakeSnapshot() {
  GameSnapshot snapshot;
  for (int i = 0; i < watchCount; i++) {
    const WatchEntry &entry = watchTable[i];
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
  static GameSnapshot pristine = TakeSnapshot();
  return pristine;
}

void StartFreshGame() {
  HeadlessReset();
  RestoreSnapshot(Pristine());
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
  RunLoopPass();
  HeadlessSetButtons(0);
  RunLoopPass();
}

bool ClickUntil(int x, int y, const std::function<bool()> &done, int maxFrames) {
  HeadlessSetMouse(x, y);
  for (int frame = 0; frame < maxFrames; frame++) {
    if (done()) return true;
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

namespace {

struct ScriptPlayer {
  std::vector<Command> commands;
  long long frames = 0;
  int buttons = 0;
  std::string error;
};

long long ValueOf(const ScriptPlayer &player, const std::string &name) {
  if (name == "frame") return player.frames;
  if (name == "running") return 1;
  if (name == "sounds") return HeadlessSoundsStarted();
  return *FindWatched(name.c_str());
}

bool Holds(const ScriptPlayer &player, const Condition &c) {
  for (size_t i = 0; i < c.names.size(); i++) {
    long long v = ValueOf(player, c.names[i]), want = c.values[i];
    const std::string &op = c.ops[i];
    bool ok = op == "=="   ? v == want
              : op == "!=" ? v != want
              : op == "<"  ? v < want
              : op == "<=" ? v <= want
              : op == ">"  ? v > want
                           : v >= want;
    if (!ok) return false;
  }
  return true;
}

bool Frame(ScriptPlayer &player, const Command &c) {
  if (!RunLoopPass()) {
    player.error = "line " + std::to_string(c.line) + ": the game ended";
    return false;
  }
  player.frames++;
  return true;
}

void MoveTo(const Command &c) {
  if (!c.hasPosition) return;
  if (c.slotTable.empty()) {
    HeadlessSetMouse(c.x, c.y);
    return;
  }
  std::string slot = c.slotTable + "[" + std::to_string(c.slotIndex) + "].";
  int x = *FindWatched((slot + "x").c_str()), y = *FindWatched((slot + "y").c_str());
  int width = *FindWatched((slot + "width").c_str()), height = *FindWatched((slot + "height").c_str());
  HeadlessSetMouse(x + width / 2, y + height / 2);
}

bool Run(ScriptPlayer &player, size_t from, size_t to);

bool RunCommand(ScriptPlayer &player, size_t &i) {
  const Command &c = player.commands[i];
  std::string where = "line " + std::to_string(c.line) + ": ";
  switch (c.kind) {
    case kMove: MoveTo(c); return true;
    case kLeft:
    case kRight: {
      int bit = c.kind == kLeft ? 1 : 2;
      MoveTo(c);
      HeadlessSetButtons(player.buttons | bit);
      if (!Frame(player, c)) return false;
      HeadlessSetButtons(player.buttons);
      return Frame(player, c);
    }
    case kEscape:
      HeadlessSetKey(kitKeyEscape, 1);
      if (!Frame(player, c)) return false;
      HeadlessSetKey(kitKeyEscape, 0);
      return Frame(player, c);
    case kPress:
    case kRelease: {
      bool down = c.kind == kPress;
      if (c.text == "escape") {
        HeadlessSetKey(kitKeyEscape, down ? 1 : 0);
      } else {
        int bit = c.text == "left" ? 1 : 2;
        player.buttons = down ? (player.buttons | bit) : (player.buttons & ~bit);
        HeadlessSetButtons(player.buttons);
      }
      return true;
    }
    case kFrames:
      for (long long n = 0; n < c.number; n++) {
        if (!Frame(player, c)) return false;
      }
      return true;
    case kUntil:
      for (long long n = 0; !Holds(player, c.condition); n++) {
        if (n >= c.number) {
          player.error = where + "'" + c.condition.text + "' did not hold";
          return false;
        }
        if (!Frame(player, c)) return false;
      }
      return true;
    case kWhile: {
      long long start = player.frames;
      while (Holds(player, c.condition)) {
        if (player.frames - start >= c.number) {
          player.error = where + "the loop ran out while '" + c.condition.text + "'";
          return false;
        }
        if (!Run(player, i + 1, c.blockEnd)) return false;
      }
      i = c.blockEnd;
      return true;
    }
    case kExpect:
      if (Holds(player, c.condition)) return true;
      player.error = where + "expected '" + c.condition.text + "'";
      return false;
    case kSet: *FindWatched(c.text.c_str()) = static_cast<int>(c.number); return true;
    case kScene: EnterScene(static_cast<int>(c.number)); return true;
    case kWrite: {
      std::ofstream out(c.text, std::ios::binary | std::ios::trunc);
      for (int b : c.bytes) out.put(static_cast<char>(b));
      return true;
    }
    case kClose: player.error = where + "the window cannot be closed here"; return false;
    default: return true; // end, bytes, nofile, shot: nothing to drive
  }
}

bool Run(ScriptPlayer &player, size_t from, size_t to) {
  for (size_t i = from; i < to; i++) {
    if (!RunCommand(player, i)) return false;
  }
  return true;
}

} // namespace

bool PlayScript(const std::string &path, std::string &error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  ScriptPlayer player;
  if (!ParseScript(text.str(), player.commands, error)) {
    error = path + ":" + error;
    return false;
  }
  if (!Run(player, 0, player.commands.size())) {
    error = path + ": " + player.error;
    return false;
  }
  return true;
}
