// Test helpers: a fresh game folder per test, tiny BMP pictures made on the spot, and a clean game state.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Makes a new empty folder under the system's temporary folder and changes into it; the old working folder is
// restored and the folder removed by the destructor. With linkGameData, GDF/ and SE/ link to the generated game
// data named by the environment variable GAME_DIR.
struct TempGameFolder {
  explicit TempGameFolder(bool linkGameData = false);
  ~TempGameFolder();
  std::string path, previous;
};

// The generated game data's folder (the environment variable GAME_DIR, else "game").
std::string GameDataFolder();
// A link at `to` to the file or folder `from`, or a copy where the system allows no link (Windows without the
// right to make them).
void LinkOrCopy(const std::filesystem::path &from, const std::filesystem::path &to);

// The exit status of a program run by std::system (process_posix.cpp, process_win32.cpp); -1 when it did not exit.
int ExitStatus(int systemResult);
// Runs a command line written in UTF-8 through the system's shell and returns the exit status (-1 when it did not
// exit). On Windows it goes to the shell as UTF-16, so names in any letters reach the program whole.
int RunCommand(const std::string &utf8Command);

// A 24-bit BMP of width x height filled with one colour; with als, the signature is replaced by two spaces.
std::vector<unsigned char> SolidBmp(int width, int height, int r, int g, int b, bool als = true);
void WriteBytes(const std::string &path, const std::vector<unsigned char> &bytes);
std::vector<unsigned char> ReadBytes(const std::string &path);

// Puts the headless kit and the shell back to a fresh start: kit reset and started, sprite tables, message lines
// and shell globals zeroed.
void FreshGame();

// Captures the headless kit's trace in memory from construction to destruction.
struct TraceCapture {
  TraceCapture();
  ~TraceCapture();
  // The arguments of every trace line of this event ("sound", "music", "stop", "volume", "movie", "write", ...),
  // in order.
  std::vector<std::string> Events(const char *event);
  std::string path; // a temporary file (every system has one; not every system has memory streams)
  FILE *file = nullptr;
};

// The colour of one pixel of the last presented frame.
struct Pixel {
  int r, g, b;
};
Pixel PixelAt(int x, int y);
