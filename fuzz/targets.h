// The fuzz harnesses: one entry per reader of bytes that come from outside the program (pictures, the system
// file, the slot files, autoplay scripts). Each takes any bytes, puts them where the game reads them, runs the
// game's own reading code and checks what must hold afterwards. A harness returns "" when everything held, else
// one line naming the rule that broke; a crash or a sanitizer report is caught by the caller's tooling.
//
// Callers: fuzz/fuzz_main.cpp (one libFuzzer program per harness, built by ./test.sh --fuzz) and
// tests/reliability, which replays the kept seeds and every regression input on each ordinary test run.
// Every harness works in the current folder, which must be a scratch game folder (FuzzMakeGameFolder).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Creates GDF/ and save/ in the current folder.
void FuzzMakeGameFolder();

// The bytes as an ALS picture: LoadAlsImage, the colour key, a texture, one frame drawn through the renderer
// (opaque, translucent and off the screen's edges) on the headless kit. The file must be unchanged afterwards.
std::string FuzzPicture(const uint8_t *data, size_t size);
// The bytes as save/save0: ReadSystemFile gives settings within their ranges, takes every field whose bytes are
// present and valid, and a write and a second read give the same settings back in a seven-byte file.
std::string FuzzSystemFile(const uint8_t *data, size_t size);
// The bytes as slot file save/save1 beside a good save/save2 and no save/save3: ReadSlotList shows the three
// panels with every field in its range, shows the good slot as if the damaged one were not there, shows every
// digit of the damaged file that is readable, and changes no file.
std::string FuzzSlotList(const uint8_t *data, size_t size);
// The bytes as an autoplay script: ParseScript either rejects it with a message naming an existing line or gives
// commands whose names all resolve and whose loops are closed.
std::string FuzzScript(const uint8_t *data, size_t size);

// The harnesses by name, for the replay test and the fuzz programs.
struct FuzzTarget {
  const char *name; // also the folder name of its seeds and regression inputs under fuzz/
  std::string (*run)(const uint8_t *data, size_t size);
};
extern const FuzzTarget fuzzTargetTable[];
extern const int fuzzTargetCount;
