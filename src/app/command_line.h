// The program's command line: what a player or a packager may ask of it at start.
#pragma once

struct CommandLine {
  const char *dataDir = nullptr; // --data DIR: the folder holding GDF/ and SE/
  int screenMode = -1;           // --windowed 0, --fullscreen 1, for this run only; -1: the stored choice
  int windowScale = 0; // --window-scale N: the window opens at N times 640 x 480; 0: the largest that fits
  const char *recordPath = nullptr; // --record FILE: the session is written there as a replayable script
  int language = -1;                // --language ja|en: kitLanguage*, remembered for later runs; -1: not given
};

// Reads argv into *options. Returns -1 when the game should start, else the exit status: 0 after --help or
// --version (printed to stdout), 2 after an unknown option or a missing value (one line on stderr and the usage).
// A new option is one more branch here and one more line of the usage text.
int ReadCommandLine(int argc, char **argv, CommandLine *options);
// kitLanguageJapanese for "ja", kitLanguageEnglish for "en", else -1 (shared with the autoplay runner).
int ReadLanguage(const char *text);
