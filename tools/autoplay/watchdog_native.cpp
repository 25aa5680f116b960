// The monkey's watchdog on a thread of its own.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "core/frame.h"
#include "watchdog.h"

namespace {

std::atomic<bool> done{false};
std::atomic<long long> actionFrame{0}; // frames played when the running action began
unsigned long watchedSeed = 0;
int limit = 0;
std::thread watcher;

void Watch() {
  long long seen = -1;
  auto since = std::chrono::steady_clock::now();
  while (!done) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto now = std::chrono::steady_clock::now();
    if (actionFrame != seen) {
      seen = actionFrame;
      since = now;
    }
    if (now - since < std::chrono::seconds(limit)) continue;
    // The scene and step are read while the game runs on: for the message only.
    std::fprintf(stderr,
                 "monkey seed %lu: an action did not end within %d s: stuck in frame %lld (scene %d, step %d)\n",
                 watchedSeed, limit, seen + 1, currentScene, sceneStep);
    std::fflush(stderr);
    std::_Exit(1);
  }
}

} // namespace

void StartWatchdog(unsigned long seed, int limitSeconds) {
  watchedSeed = seed;
  limit = limitSeconds;
  done = false;
  watcher = std::thread(Watch);
}

void WatchdogAction(long long frame) { actionFrame = frame; }

void StopWatchdog() {
  done = true;
  if (watcher.joinable()) watcher.join();
}
