// The options of the game's program. Called by main() before anything else runs.
#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/kit.h"

#ifndef TOLVEN2_VERSION
// When the build defines no version, --version prints "tolven2 unknown".
#define TOLVEN2_VERSION "unknown"
#endif

// The usage is printed to stdout after --help and to stderr after any rejected option, so each
// option handled in ReadCommandLine needs its line here and the two must be changed together.
static const char kUsage[] =
    "usage: tolven2 [OPTION]...\n"
    "A mouse-driven 2D game set on a commuter train (trial edition).\n"
    "\n"
    "  --data DIR     read the game data (GDF/ and SE/) from DIR\n"
    "  --fullscreen   start in full screen, for this run only\n"
    "  --windowed     start in a window, for this run only\n"
    "  --window-scale N\n"
    "                 open the window at N times 640 x 480 (1 to 16) instead of the largest that fits\n"
    "  --record FILE  write this session into FILE, as a script the autoplay runner replays\n"
    "  --language ja|en\n"
    "                 play in Japanese or English from now on (remembered beside the saves); without it\n"
    "                 the remembered choice, else Japanese when the system prefers Japanese, else English\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n";

// A window factor from 1 to 16, or 0 when the text is anything else.
static int ReadScale(const char *text) {
  char *end = nullptr;
  // strtol in base 10 skips leading spaces and takes a sign, so " 4" and "+4" both give 4.
  long factor = std::strtol(text, &end, 10);
  // end == text rejects text with no digits, including the empty string, and *end != '\0' rejects
  // trailing text such as "4x". Then "17" and "0" both give 0, and "16" gives 16.
  if (end == text || *end != '\0' || factor < 1 || factor > 16) return 0;
  return static_cast<int>(factor);
}

// kitLanguageJapanese for "ja", kitLanguageEnglish for "en", else -1.
int ReadLanguage(const char *text) {
  if (std::strcmp(text, "ja") == 0) return kitLanguageJapanese;
  if (std::strcmp(text, "en") == 0) return kitLanguageEnglish;
  return -1;
}

int ReadCommandLine(int argc, char **argv, CommandLine *options) {
  *options = CommandLine();
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    // An option that needs a value but comes last on the line fails its branch here and ends in
    // the error branch.
    bool hasValue = i + 1 < argc;
    // --help and --version return at once, so any argument after them is never read: "--help
    // --bogus" exits with 0.
    if (std::strcmp(arg, "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (std::strcmp(arg, "--version") == 0) {
      std::printf("tolven2 %s\n", TOLVEN2_VERSION);
      return 0;
    } else if (std::strcmp(arg, "--data") == 0 && hasValue) {
      // The path points into argv and is not copied. argv lasts as long as the program does.
      options->dataDir = argv[++i];
    } else if (std::strcmp(arg, "--fullscreen") == 0) {
      options->screenMode = 1;
    } else if (std::strcmp(arg, "--windowed") == 0) {
      options->screenMode = 0;
    } else if (std::strcmp(arg, "--record") == 0 && hasValue) {
      options->recordPath = argv[++i];
    } else if (std::strcmp(arg, "--language") == 0 && hasValue && ReadLanguage(argv[i + 1]) >= 0) {
      options->language = ReadLanguage(argv[++i]);
    } else if (std::strcmp(arg, "--window-scale") == 0 && hasValue && ReadScale(argv[i + 1]) > 0) {
      options->windowScale = ReadScale(argv[++i]);
    } else {
      // This branch picks the message: a known option whose value was missing or rejected gets its
      // own line, and anything else is reported as unknown.
      if (std::strcmp(arg, "--data") == 0)
        std::fprintf(stderr, "tolven2: --data needs a folder\n");
      else if (std::strcmp(arg, "--record") == 0)
        std::fprintf(stderr, "tolven2: --record needs a file\n");
      else if (std::strcmp(arg, "--language") == 0)
        std::fprintf(stderr, "tolven2: --language needs ja or en\n");
      else if (std::strcmp(arg, "--window-scale") == 0)
        std::fprintf(stderr, "tolven2: --window-scale needs a whole number from 1 to 16\n");
      else
        std::fprintf(stderr, "tolven2: unknown option '%s'\n", arg);
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  return -1;
}
