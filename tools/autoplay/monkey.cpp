// The monkey: random input over the whole game. Each action is written as a script line ("move 12 300", "left",
// "press right" ...) and played through the runner like any script's, and the trace shows it as "monkey LINE",
// so the lines of a failing run's trace make a script that replays it.
#include "monkey.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/frame.h"
#include "game/save_file.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "render/renderer.h"
#include "runner.h"
#include "tutorial/system_file.h"
#include "tutorial/tutorial.h"
#include "watchdog.h"

namespace fs = std::filesystem;

namespace {

const int kSystemFileSize = 7;

// The lesson starts in order (the tutorial progress values that begin a lesson): 0, 1, 2, 3, 4, 6, 7, 9, 11, 12.
std::vector<int> LessonStarts() {
  std::vector<int> starts;
  for (int item = 0; item <= 12; item++) {
    if (LessonStartAtOrBelow(item) == item) starts.push_back(item);
  }
  return starts;
}

// The tutorial progress the seed starts from, or -1 for the opening of a first run.
int StartProgress(unsigned long seed) {
  int start = static_cast<int>(seed % kMonkeyStarts);
  std::vector<int> starts = LessonStarts();
  return start == 0 || start > static_cast<int>(starts.size()) ? -1 : starts[start - 1];
}

// The centre of a random shown sprite slot, where buttons, rows and arrows are: random points alone seldom hit
// the small ones.
bool SlotCentre(std::mt19937 &random, int *x, int *y) {
  struct Table {
    SpriteSlot *slots;
    int count;
  } tables[] = {{backgroundTable, kBackgroundSlots},
                {actorTable, kActorSlots},
                {sceneTable, kSceneSlots},
                {overlayTable, kOverlaySlots},
                {tutorialTable, kTutorialSlots}};
  std::vector<const SpriteSlot *> shown;
  for (const Table &table : tables) {
    for (int i = 0; i < table.count; i++) {
      const SpriteSlot &slot = table.slots[i];
      if (slot.mode != 0 && slot.width > 0 && slot.height > 0) shown.push_back(&slot);
    }
  }
  if (shown.empty()) return false;
  const SpriteSlot &slot = *shown[random() % shown.size()];
  *x = slot.x + slot.width / 2;
  *y = slot.y + slot.height / 2;
  return true;
}

// A random point, half the time the centre of a shown sprite slot: "X Y".
std::string RandomPlace(std::mt19937 &random) {
  int x = static_cast<int>(random() % 640), y = static_cast<int>(random() % 480);
  if (random() % 2 == 0) SlotCentre(random, &x, &y);
  return std::to_string(x) + " " + std::to_string(y);
}

// The other devices: touch, keys, a game pad and its stick (Escape and the pad's back button, which quit, are
// left to the rare Escape below).
std::string DeviceAction(std::mt19937 &random) {
  static const char *const keys[] = {"up",     "down",  "left",      "right",      "tab", "shift-tab",
                                     "return", "space", "backspace", "alt-return", "f12"};
  static const char *const pads[] = {"a", "b", "up", "down", "left", "right"};
  auto upTo = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n + 1)); };
  switch (upTo(6)) {
    case 0: return "tap " + RandomPlace(random);
    case 1: return "longpress " + RandomPlace(random);
    case 2: return "twotap " + RandomPlace(random);
    case 3: {
      // Each draw in its own statement: the order of a single expression's operands differs between compilers,
      // and the same seed must give the same actions on every platform.
      std::string from = RandomPlace(random);
      return "drag " + from + " " + RandomPlace(random);
    }
    case 4:
    case 5: {
      // A direction is held half the time, long enough to glide the pointer or not.
      bool pad = upTo(1) == 1;
      std::string name = pad ? pads[upTo(5)] : keys[upTo(10)];
      std::string line = (pad ? "pad " : "key ") + name;
      bool direction = name == "up" || name == "down" || name == "left" || name == "right";
      if (direction && upTo(1) == 1) line += " " + std::to_string(100 + upTo(900));
      return line;
    }
    default: {
      int dx = upTo(200) - 100;
      int dy = upTo(200) - 100;
      return "stick " + std::to_string(dx) + " " + std::to_string(dy) + " " + std::to_string(50 + upTo(950));
    }
  }
}

// One random action as script lines. Escape, which quits, is kept rare so that a run mostly plays on.
std::string NextAction(std::mt19937 &random) {
  auto upTo = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n + 1)); };
  int roll = upTo(999);
  int x = 0, y = 0;
  if (roll < 200) {
    x = upTo(639);
    y = upTo(479);
    return "move " + std::to_string(x) + " " + std::to_string(y);
  }
  if (roll < 380) {
    if (!SlotCentre(random, &x, &y)) return "frames 1";
    return "move " + std::to_string(x) + " " + std::to_string(y);
  }
  if (roll < 580) return "left";
  if (roll < 630) return "right";
  if (roll < 680) return "press left\nframes " + std::to_string(2 + upTo(10)) + "\nrelease left";
  if (roll < 705) return "press left\nframes " + std::to_string(30 + upTo(210)) + "\nrelease left";
  if (roll < 720) return "press right\nframes " + std::to_string(2 + upTo(120)) + "\nrelease right";
  if (roll < 800) return DeviceAction(random);
  if (roll < 999) return "frames " + std::to_string(1 + upTo(29));
  return upTo(3) == 0 ? "escape" : "frames 1";
}

} // namespace

int PrepareMonkey(unsigned long seed, std::string *error) {
  std::error_code failure;
  fs::remove_all(fs::u8path("save"), failure);
  if (failure) {
    *error = "cannot empty save/: " + failure.message();
    return -1;
  }
  int progress = StartProgress(seed);
  if (progress < 0) return 0; // a first run: no system file
  fs::create_directory(fs::u8path("save"), failure);
  const unsigned char bytes[kSystemFileSize] = {
      0, 0, 0, 0, static_cast<unsigned char>(progress / 10), static_cast<unsigned char>(progress % 10), 0};
  std::ofstream out(fs::u8path("save/save0"), std::ios::binary);
  out.write(reinterpret_cast<const char *>(bytes), kSystemFileSize);
  if (!out) {
    *error = "cannot write save/save0";
    return -1;
  }
  return 0;
}

int RunMonkey(unsigned long seed, long long frames, int timeLimitSeconds, std::string *error) {
  StartWatchdog(seed, timeLimitSeconds);
  std::string message;
  int status = 0;
  // The boot frame reads the system file; a lesson start then opens its lesson as the tutorial's "continue" does.
  int progress = StartProgress(seed);
  if (progress >= 0) {
    status = PlayMore(
        "frames 1\nset tutorialProgress " + std::to_string(progress) + "\nscene " + std::to_string(63 + progress),
        &message);
  }
  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  while (status == 0 && RunnerGameRunning() && RunnerFrames() < frames) {
    WatchdogAction(RunnerFrames());
    std::string action = NextAction(random);
    // Line by line, each wait a frame at a time, so that an action the game ends part way (Escape) just stops:
    // nothing is left to fail on a game that has ended.
    for (std::string::size_type at = 0; status == 0 && at != std::string::npos && RunnerGameRunning();) {
      std::string::size_type end = action.find('\n', at);
      std::string line = action.substr(at, end == std::string::npos ? end : end - at);
      at = end == std::string::npos ? end : end + 1;
      HeadlessTrace("monkey", line);
      if (line.compare(0, 7, "frames ") == 0) {
        for (int n = std::stoi(line.substr(7)); status == 0 && n > 0 && RunnerGameRunning(); n--)
          status = PlayMore("frames 1", &message);
      } else {
        status = PlayMore(line, &message);
      }
    }
  }
  // A device's command that the game ends part way (a click on a button that quits) is no fault.
  if (status == 1 && !RunnerGameRunning()) status = 0;
  StopWatchdog();
  if (status != 0)
    *error = "monkey seed " + std::to_string(seed) + ", frame " + std::to_string(RunnerFrames()) + ": " + message;
  return status;
}

int CheckMonkeySaves(std::string *error) {
  std::error_code failure;
  if (!fs::exists(fs::u8path("save"), failure)) return 0;
  const std::set<std::string> known = {"save0", "save1", "save2", "save3"};
  for (const auto &entry : fs::directory_iterator(fs::u8path("save"), failure)) {
    std::string name = entry.path().filename().u8string();
    if (known.count(name) == 0) {
      *error = "save/" + name + ": not a file the game writes (a write left unfinished?)";
      return 1;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (name == "save0") {
      // The reader takes every field in its range and resets any other to 0, so a field out of range is damage.
      bool whole = bytes.size() == kSystemFileSize && bytes[0] <= 1 && bytes[1] * 10 + bytes[2] <= 30 &&
                   bytes[3] <= 1 && bytes[4] * 10 + bytes[5] <= 12;
      ReadSystemFile();
      if (!whole || systemFileFound != 1) {
        *error = "save/save0: not a whole system file (" + std::to_string(bytes.size()) + " bytes)";
        return 1;
      }
      continue;
    }
    std::vector<unsigned char> record(bytes.size() + 1);
    int slot = name[4] - '1';
    int logical = DecodeSlotBytes(bytes.data(), static_cast<int>(bytes.size()), record.data());
    if (logical != kSlotRecordBytes || ReadSlotBytes(slot, record.data(), kSlotRecordBytes) != kSlotRecordBytes) {
      *error = "save/" + name + ": not a whole slot file (" + std::to_string(logical) + " bytes of " +
               std::to_string(kSlotRecordBytes) + ")";
      return 1;
    }
  }
  return 0;
}
