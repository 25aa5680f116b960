// The autoplay runner: boots the game on the headless kit in a data folder and plays a script against it.
#include "runner.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/shell.h"
#include "app/watch.h"
#include "monkey.h"
#include "platform/common/input.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "script.h"

namespace {

struct Failure {
  int line;
  std::string message;
};

struct Player {
  std::vector<Command> commands;
  std::string shotsDir = ".";
  bool running = true; // until the main loop has ended
  long long frames = 0;
  int lastScene = 0;
  int buttons = 0;
  long long hashEvery = 0; // --hash-every: a "hash" trace line of the picture every so many frames
};

Player player;

[[noreturn]] void Fail(const Command &c, const std::string &message) { throw Failure{c.line, message}; }

// The value of a condition's name now: a watched integer or one of the runner's own counters.
long long ValueOf(const std::string &name) {
  if (name == "frame") return player.frames;
  if (name == "running") return player.running ? 1 : 0;
  if (name == "sounds") return HeadlessSoundsStarted();
  return *FindWatched(name.c_str());
}

bool Holds(const Condition &c, std::string *seen) {
  bool all = true;
  std::string values;
  for (size_t i = 0; i < c.names.size(); i++) {
    long long v = ValueOf(c.names[i]), want = c.values[i];
    const std::string &op = c.ops[i];
    bool ok = op == "=="   ? v == want
              : op == "!=" ? v != want
              : op == "<"  ? v < want
              : op == "<=" ? v <= want
              : op == ">"  ? v > want
                           : v >= want;
    all = all && ok;
    if (!values.empty()) values += ", ";
    values += c.names[i] + " is " + std::to_string(v);
  }
  if (seen != nullptr) *seen = values;
  return all;
}

void EndGame() {
  player.running = false;
  HeadlessTrace("quit", "");
}

// Runs one pass of the main loop. A command that needs a frame after the game has ended fails.
void Frame(const Command &c) {
  if (!player.running) Fail(c, "the game has already ended");
  if (RunLoopPass() == 0) {
    EndGame();
    return;
  }
  player.frames++;
  if (player.hashEvery > 0 && player.frames % player.hashEvery == 0) {
    // FNV-1a over the presented picture: two runs that show the same frames give the same lines.
    const unsigned char *pixels = HeadlessFramePixels();
    unsigned long long hash = 14695981039346656037ULL;
    for (int i = 0; i < 640 * 480 * 4; i++) hash = (hash ^ pixels[i]) * 1099511628211ULL;
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", hash);
    HeadlessTrace("hash", text);
  }
  if (currentScene != player.lastScene) {
    player.lastScene = currentScene;
    HeadlessTrace("scene", std::to_string(currentScene));
  }
}

void SetButtons(int bits) {
  player.buttons = bits;
  HeadlessSetButtons(bits);
}

// The command's position: X Y, the centre of a sprite slot, or (without one) where the pointer is.
void PositionOf(const Command &c, int *x, int *y) {
  *x = mouseX;
  *y = mouseY;
  if (!c.hasPosition) return;
  if (c.slotTable.empty()) {
    *x = c.x;
    *y = c.y;
    return;
  }
  std::string slot = c.slotTable + "[" + std::to_string(c.slotIndex) + "].";
  int left = *FindWatched((slot + "x").c_str()), top = *FindWatched((slot + "y").c_str());
  int width = *FindWatched((slot + "width").c_str()), height = *FindWatched((slot + "height").c_str());
  *x = left + width / 2;
  *y = top + height / 2;
}

void MoveTo(const Command &c) {
  if (!c.hasPosition) return;
  int x, y;
  PositionOf(c, &x, &y);
  HeadlessSetMouse(x, y);
}

// A click: the button is down for one frame, then up for one frame. The release frame is skipped when the click
// itself ended the game.
void Click(const Command &c, int bit) {
  MoveTo(c);
  SetButtons(player.buttons | bit);
  Frame(c);
  SetButtons(player.buttons & ~bit);
  if (player.running) Frame(c);
}

// The device commands. Each runs the frames its device needs and returns once what it queued has reached the
// game (the hover frame, the press and the release for a click); kDeliveryFrames bounds the wait.
const int kDeliveryFrames = 600;

void UntilDelivered(const Command &c) {
  for (int n = 0; player.running && KitInputBusy(); n++) {
    if (n >= kDeliveryFrames)
      Fail(c, "the input was not taken within " + std::to_string(kDeliveryFrames) + " frames");
    Frame(c);
  }
}

// A finger down and up before the next frame: the pointer goes there first, the click follows a frame later.
void Tap(const Command &c) {
  int x, y;
  PositionOf(c, &x, &y);
  KitInputFingerDown(1, x, y, HeadlessClockMs());
  KitInputFingerUp(1);
  UntilDelivered(c);
}

// A finger held still until the long press has given its right click, then lifted.
void LongPress(const Command &c) {
  int x, y;
  PositionOf(c, &x, &y);
  long long start = HeadlessClockMs();
  KitInputFingerDown(1, x, y, start);
  while (player.running && HeadlessClockMs() - start < kitLongPressMs) Frame(c);
  if (player.running) Frame(c); // the frame whose sample sees the time is up
  KitInputFingerUp(1);
  UntilDelivered(c);
}

// Two fingers side by side, down and up together.
void TwoTap(const Command &c) {
  int x, y;
  PositionOf(c, &x, &y);
  KitInputFingerDown(1, x, y, HeadlessClockMs());
  KitInputFingerDown(2, x + 30, y, HeadlessClockMs());
  KitInputFingerUp(1);
  KitInputFingerUp(2);
  UntilDelivered(c);
}

// A finger put down, slid to the end over eight frames and lifted.
void Drag(const Command &c) {
  const int steps = 8;
  KitInputFingerDown(1, c.x, c.y, HeadlessClockMs());
  Frame(c);
  for (int i = 1; i <= steps && player.running; i++) {
    KitInputFingerMotion(1, c.x + (c.x2 - c.x) * i / steps, c.y + (c.y2 - c.y) * i / steps);
    Frame(c);
  }
  KitInputFingerUp(1);
  UntilDelivered(c);
}

void EscapeKey(const Command &c) {
  HeadlessSetKey(kitKeyEscape, 1);
  Frame(c);
  HeadlessSetKey(kitKeyEscape, 0);
  if (player.running) Frame(c);
}

// The keys and the pad's buttons as the window back end turns them into jumps and clicks.
void PointerControl(const Command &c) {
  const std::string &name = c.text;
  KitInputHand(c.kind == kPad ? kitHandPad : kitHandKeys);
  if (name == "escape" || name == "back") {
    EscapeKey(c);
    return;
  }
  if (name == "alt-return") {
    HeadlessPressWindowModeToggle();
    Frame(c);
    return;
  }
  if (name == "f12") { // a screenshot in the window; here only its frame
    Frame(c);
    return;
  }
  const char *const directions[] = {"up", "down", "left", "right"};
  for (int d = kitJumpUp; d <= kitJumpRight; d++) {
    if (name != directions[d]) continue;
    // Pressed (a jump), held for the command's milliseconds of frames (a glide past the delay), let go.
    long long start = HeadlessClockMs();
    KitInputDirection(d, 1, start);
    while (player.running && HeadlessClockMs() - start < c.number) Frame(c);
    KitInputDirection(d, 0, HeadlessClockMs());
  }
  if (name == "tab") KitInputJump(kitJumpNext);
  if (name == "shift-tab") KitInputJump(kitJumpPrevious);
  if (name == "return" || name == "space" || name == "a") KitInputClick(1);
  if (name == "backspace" || name == "b") KitInputClick(2);
  UntilDelivered(c);
}

// The left stick held at DX, DY (percent of full tilt) for MS milliseconds of frames, then let go.
void Stick(const Command &c) {
  KitInputHand(kitHandPad);
  KitInputStick(0, c.x * 32767 / 100);
  KitInputStick(1, c.y * 32767 / 100);
  long long frames = (c.number * 60 + 999) / 1000;
  for (long long n = 0; n < frames && player.running; n++) Frame(c);
  KitInputStick(0, 0);
  KitInputStick(1, 0);
}

std::vector<unsigned char> ReadFile(const std::string &path, bool &found) {
  std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
  found = static_cast<bool>(in);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Hex(const std::vector<unsigned char> &bytes) {
  std::string out;
  char cell[4];
  for (unsigned char b : bytes) {
    std::snprintf(cell, sizeof cell, "%02x ", b);
    out += cell;
  }
  return out.empty() ? "(empty)" : out;
}

void CheckBytes(const Command &c) {
  bool found;
  std::vector<unsigned char> bytes = ReadFile(c.text, found);
  if (!found) Fail(c, c.text + " does not exist");
  bool same = bytes.size() == c.bytes.size();
  for (size_t i = 0; same && i < bytes.size(); i++) same = c.bytes[i] == -1 || c.bytes[i] == bytes[i];
  if (!same) Fail(c, c.text + " holds " + Hex(bytes));
}

void WriteBytes(const Command &c) {
  std::string path = c.text;
  size_t slash = path.rfind('/');
  if (slash != std::string::npos) {
    std::string dirs = path.substr(0, slash);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::u8path(dirs), error);
    if (!std::filesystem::is_directory(std::filesystem::u8path(dirs), error)) Fail(c, "cannot create " + dirs);
  }
  std::ofstream out(std::filesystem::u8path(path), std::ios::binary | std::ios::trunc);
  for (int b : c.bytes) out.put(static_cast<char>(b));
  if (!out) Fail(c, "cannot write " + path);
}

void Run(size_t from, size_t to);

void RunCommand(size_t &i) {
  const Command &c = player.commands[i];
  std::string seen;
  switch (c.kind) {
    case kMove: MoveTo(c); break;
    case kLeft: Click(c, 1); break;
    case kRight: Click(c, 2); break;
    case kEscape: EscapeKey(c); break;
    case kPress:
    case kRelease: {
      int bit = c.text == "left" ? 1 : 2;
      bool down = c.kind == kPress;
      if (c.text == "escape") {
        HeadlessSetKey(1, down ? 1 : 0);
      } else {
        SetButtons(down ? (player.buttons | bit) : (player.buttons & ~bit));
      }
      break;
    }
    case kFrames:
      for (long long n = 0; n < c.number; n++) Frame(c);
      break;
    case kUntil:
      for (long long n = 0; !Holds(c.condition, nullptr); n++) {
        if (n >= c.number) {
          Holds(c.condition, &seen);
          Fail(c, "'" + c.condition.text + "' did not hold within " + std::to_string(c.number) + " frames (" +
                      seen + ")");
        }
        Frame(c);
      }
      break;
    case kWhile: {
      long long start = player.frames;
      while (Holds(c.condition, nullptr)) {
        if (player.frames - start >= c.number)
          Fail(c, "the loop ran " + std::to_string(c.number) + " frames while '" + c.condition.text + "'");
        long long before = player.frames;
        Run(i + 1, c.blockEnd);
        if (player.frames == before && !player.running) Fail(c, "the game ended inside the loop");
      }
      i = c.blockEnd;
      break;
    }
    case kEnd: break;
    case kExpect:
      if (!Holds(c.condition, &seen)) Fail(c, "expected '" + c.condition.text + "' but " + seen);
      break;
    case kBytes: CheckBytes(c); break;
    case kNoFile: {
      std::error_code error;
      if (std::filesystem::exists(std::filesystem::u8path(c.text), error)) Fail(c, c.text + " exists");
      break;
    }
    case kShows: {
      bool found = false;
      std::string shown;
      for (const std::string &line : HeadlessShownTexts()) {
        found = found || line.find(c.text) != std::string::npos;
        shown += " [" + line + "]";
      }
      if (!found) Fail(c, "no line on screen holds '" + c.text + "'; shown:" + shown);
      break;
    }
    case kShot: {
      std::string path = player.shotsDir + "/" + c.text;
      if (HeadlessWriteScreenshot(path.c_str()) != 0) Fail(c, "cannot write the screenshot " + path);
      break;
    }
    case kClose: HeadlessCloseWindow(); break;
    case kSet: *FindWatched(c.text.c_str()) = static_cast<int>(c.number); break;
    case kScene:
      currentScene = static_cast<int>(c.number);
      LoadScene(currentScene);
      break;
    case kWrite: WriteBytes(c); break;
    case kTap: Tap(c); break;
    case kLongPress: LongPress(c); break;
    case kTwoTap: TwoTap(c); break;
    case kDrag: Drag(c); break;
    case kKey:
    case kPad: PointerControl(c); break;
    case kStick: Stick(c); break;
    case kSeed: HeadlessSetSeed(static_cast<uint32_t>(c.number)); break;
    case kDate: HeadlessSetDateTime(c.date[0], c.date[1], c.date[2], c.date[3], c.date[4], c.date[5]); break;
  }
}

void Run(size_t from, size_t to) {
  for (size_t i = from; i < to; i++) RunCommand(i);
}

bool ReadScript(const std::string &path, std::vector<Command> &commands, std::string *error) {
  std::ifstream in(std::filesystem::u8path(path));
  if (!in) {
    *error = path + ": cannot read the script";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string message;
  if (!ParseScript(text.str(), commands, message)) {
    *error = path + ":" + message;
    return false;
  }
  return true;
}

// The runner's counters and input as at the start of a run.
void ResetPlayer() {
  player.running = true;
  player.frames = 0;
  player.lastScene = 0;
  player.buttons = 0;
}

// Plays the commands from the game's current frame: 0 when they all ran and every check held, else 1 with the
// failure in *error.
int PlayCommands(const std::string &path, std::vector<Command> commands, std::string *error) {
  player.commands = std::move(commands);
  ResetPlayer();
  try {
    Run(0, player.commands.size());
  } catch (const Failure &f) {
    *error = path + ":" + std::to_string(f.line) + ": " + f.message;
    return 1;
  }
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: autoplay [--data DIR] [--trace FILE] [--shots DIR] [--seed N] [--hash-every N] "
               "[--record FILE] [--language ja|en] SCRIPT\n"
               "       autoplay --data DIR [--trace FILE] [--seed N] [--hash-every N] [--time-limit S] "
               "--monkey SEED FRAMES\n");
  return 2;
}

// Paths given on the command line keep working after the runner moves into the game folder. std::filesystem
// knows a Windows path with a drive letter ("C:\\game", "D:/traces") for an absolute one. Paths are UTF-8 here
// (UseUtf8Arguments), whatever the system's code page.
std::string Absolute(const std::string &path) {
  std::error_code error;
  if (path.empty() || std::filesystem::u8path(path).is_absolute()) return path;
  std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::u8path(path), error);
  return error ? path : absolute.u8string();
}

} // namespace

int RunAutoplay(int argc, char **argv) {
  std::string data, tracePath, shots, scriptPath, recordPath;
  unsigned long seed = 1, monkeySeed = 0;
  bool seedGiven = false, monkey = false;
  long long monkeyFrames = 0;
  int timeLimit = 60; // --time-limit: seconds one monkey action may take
  // Japanese unless told otherwise, whatever the machine's language, so every script keeps its meaning.
  int language = kitLanguageJapanese;
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--data" && hasValue)
      data = argv[++i];
    else if (arg == "--trace" && hasValue)
      tracePath = Absolute(argv[++i]);
    else if (arg == "--shots" && hasValue)
      shots = Absolute(argv[++i]);
    else if (arg == "--seed" && hasValue)
      seed = std::strtoul(argv[++i], nullptr, 10), seedGiven = true;
    else if (arg == "--record" && hasValue)
      recordPath = Absolute(argv[++i]);
    else if (arg == "--monkey" && i + 2 < argc)
      monkey = true, monkeySeed = std::strtoul(argv[i + 1], nullptr, 10),
      monkeyFrames = std::strtoll(argv[i + 2], nullptr, 10), i += 2;
    else if (arg == "--language" && hasValue && ReadLanguage(argv[i + 1]) >= 0)
      language = ReadLanguage(argv[++i]);
    else if (arg == "--time-limit" && hasValue)
      timeLimit = std::atoi(argv[++i]);
    else if (arg == "--hash-every" && hasValue)
      player.hashEvery = std::strtoll(argv[++i], nullptr, 10);
    else if (!arg.empty() && arg[0] != '-' && scriptPath.empty())
      scriptPath = arg;
    else
      return Usage();
  }
  // The monkey empties save/ in its game folder, so it is never let loose on the player's own folder.
  if (monkey ? !scriptPath.empty() || data.empty() || monkeyFrames <= 0 || timeLimit <= 0 : scriptPath.empty())
    return Usage();

  std::vector<Command> commands;
  std::string error;
  if (!monkey && !ReadScript(scriptPath, commands, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  // With --data the script's paths are relative to that folder; without it the game finds its folders by its
  // own rule, as the installed program does.
  std::error_code folderError;
  if (data.empty()) {
    if (KitUseFolders(nullptr) != 0) return 2;
  } else {
    std::filesystem::current_path(std::filesystem::u8path(data), folderError);
    if (folderError || !std::filesystem::exists(std::filesystem::u8path("GDF"), folderError)) {
      std::fprintf(stderr, "%s: not a game folder (it needs GDF/ and SE/)\n", data.c_str());
      return 2;
    }
  }
  if (!shots.empty()) player.shotsDir = shots;
  FILE *trace = nullptr;
  if (!tracePath.empty()) {
    // Binary: the same bytes on every platform (no carriage returns on Windows).
    trace = KitOpenFile(tracePath, "wb");
    if (trace == nullptr) {
      std::fprintf(stderr, "%s: cannot write the trace\n", tracePath.c_str());
      return 2;
    }
  }
  if (monkey && PrepareMonkey(monkeySeed, &error) != 0) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  HeadlessSetTrace(trace);
  KitSetLanguage(language);
  HeadlessSetSeed(static_cast<uint32_t>(monkey && !seedGiven ? monkeySeed : seed));
  if (!recordPath.empty() && RecordSession(recordPath.c_str()) != 0) return 2;
  if (StartGame() == -1) {
    std::fprintf(stderr, "the headless kit could not start\n");
    return 2;
  }
  int status = 0;
  if (monkey) {
    ResetPlayer();
    status = RunMonkey(monkeySeed, monkeyFrames, timeLimit, &error);
  } else {
    status = PlayCommands(scriptPath, std::move(commands), &error);
  }
  if (status != 0) std::fprintf(stderr, "%s\n", error.c_str());
  // The end of the script closes the window, as a player would.
  if (player.running) {
    HeadlessCloseWindow();
    if (RunLoopPass() == 0) EndGame();
  }
  ShutDownGame();
  HeadlessSetTrace(nullptr);
  if (trace != nullptr) std::fclose(trace);
  if (monkey && status == 0 && CheckMonkeySaves(&error) != 0) {
    std::fprintf(stderr, "monkey seed %lu: %s\n", monkeySeed, error.c_str());
    status = 1;
  }
  return status;
}

int PlayScript(const std::string &path, std::string *error) {
  std::vector<Command> commands;
  if (!ReadScript(path, commands, error)) return 2;
  return PlayCommands(path, std::move(commands), error);
}

int PlayMore(const std::string &text, std::string *error) {
  std::vector<Command> commands;
  std::string message;
  if (!ParseScript(text, commands, message)) {
    *error = message;
    return 2;
  }
  player.commands = std::move(commands);
  try {
    Run(0, player.commands.size());
  } catch (const Failure &f) {
    *error = f.message;
    return 1;
  }
  return 0;
}

bool RunnerGameRunning() { return player.running; }

long long RunnerFrames() { return player.frames; }
