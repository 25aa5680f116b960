// Autoplay scripts: one command a line, '#' starts a comment. Parsing checks every name against the game's watch
// table, so a script with a typo is rejected before the game starts.
#pragma once

#include <string>
#include <vector>

struct Condition {
  std::vector<std::string> names; // a watched integer, or frame / running / sounds
  std::vector<std::string> ops;   // == != < <= > >=
  std::vector<long long> values;
  std::string text; // as written, for messages
};

enum CommandKind {
  kMove,
  kLeft,
  kRight,
  kEscape,
  kPress,
  kRelease,
  kFrames,
  kUntil,
  kWhile,
  kEnd,
  kExpect,
  kBytes,
  kNoFile,
  kShows,
  kShot,
  kClose,
  kSet,
  kScene,
  kWrite,
  // Devices other than the mouse, through the kit's device translation.
  kTap,
  kLongPress,
  kTwoTap,
  kDrag,
  kKey,
  kPad,
  kStick,
  // The session's random seed and clock readings, as recordings hold them.
  kSeed,
  kDate
};

struct Command {
  CommandKind kind;
  int line;
  bool hasPosition = false; // move / left / right with a position
  int x = 0, y = 0;
  int x2 = 0, y2 = 0;    // drag: where the finger ends
  std::string slotTable; // "@TABLE[I]" positions are resolved when the command runs
  int slotIndex = 0;
  std::string text;       // button name, path, file name or watched name
  long long number = 0;   // frames, value, scene, or the within limit
  std::vector<int> bytes; // for bytes and write; -1 matches any byte
  std::vector<int> date;  // for date: year, month, day, hour, minute, second
  Condition condition;
  int blockEnd = -1; // while: index of its end
};

// Parses a whole script. On error returns false and sets error to "LINE: message".
bool ParseScript(const std::string &text, std::vector<Command> &commands, std::string &error);
