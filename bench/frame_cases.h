// The heaviest frames of the game, each reached from a fresh game on the headless kit: measured by the frame
// benchmark (frame_bench.cpp) and by the plain timing loop that also runs in WebAssembly (frame_timing.cpp).
#pragma once

struct FrameCase {
  const char *name;
  const char *figure;
  bool (*setUp)(); // drives a fresh game to the frame; false when it cannot be reached
};

const int kFrameCaseCount = 4;
extern const FrameCase frameCaseTable[kFrameCaseCount];
