// The game's entry point in the browser. The page has already put the game's data under /game, a folder the game
// may write to, so the folder rule keeps the saves in its save/ (the portable layout); that folder is joined to the
// browser's persistent storage (tools/web/saves.js), read back from it before the game starts and written to it
// after every save, and the page is told when the game has ended. Data files still being downloaded are waited for.
#include <emscripten.h>

#include <time.h>
#include <unistd.h>

#include <string>

#include "platform/common/kit_common.h"
#include "platform/kit.h"

int Main(); // the game's own start-up and frame loop (src/app/shell.cpp)

static void SyncSaves(const char *gamePath) { emscripten_run_script("Module.syncSaves()"); }

// The page streams the game data in after the first screens' files (tools/web/data.js): a file still on its way is
// waited for, as on a slow disk, and never reported missing.
static void AwaitData(const std::string &path) {
  std::string asked = "Module.dataPending('" + path + "') ? 1 : 0";
  while (emscripten_run_script_int(asked.c_str())) emscripten_sleep(20);
}

// The game's blocking waits go through the C library's sleep, which in the browser would spin without ever
// handing the page back to the browser; this one yields to it for the time asked (the program is built with
// Asyncify, which lets a call unwind to the browser's event loop and resume).
extern "C" int nanosleep(const struct timespec *wanted, struct timespec *left) {
  long long ms = wanted->tv_sec * 1000LL + wanted->tv_nsec / 1000000;
  emscripten_sleep(static_cast<unsigned>(ms > 0 ? ms : 0));
  if (left != nullptr) left->tv_sec = left->tv_nsec = 0;
  return 0;
}

int main() {
  if (chdir("/game") != 0 || KitUseFolders("/game") != 0) return 1;
  std::string saves = KitSaveFolder();
  if (!saves.empty()) {
    emscripten_run_script(("Module.mountSaves('" + saves + "')").c_str());
    while (!emscripten_run_script_int("Module.savesLoaded ? 1 : 0")) emscripten_sleep(10);
  }
  kitWriteHook = SyncSaves;
  kitDataHook = AwaitData;
  // Every session is recorded, so the page can offer it as a download for a bug report.
  RecordSession("/tmp/session.play");
  // The page fits the picture to the browser's window and chooses the canvas's size; it starts at 640 x 480.
  SetWindowScale(1);
  int result = Main();
  emscripten_run_script("if (Module.onGameEnded) Module.onGameEnded()");
  return result;
}
