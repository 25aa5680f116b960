// The autoplay script parser.
#include "script.h"

#include <cstdlib>
#include <sstream>

#include "app/watch.h"

// Names the runner supplies itself rather than the game's watch table, so conditions accept them
// without a FindWatched lookup.
static bool IsRunnerName(const std::string &name) {
  return name == "frame" || name == "running" || name == "sounds";
}

// Base-10 parse that succeeds only when strtoll consumes the whole word, so "12x" fails while "-5"
// and "+5" pass.
static bool ParseInteger(const std::string &word, long long &value) {
  // An empty word would leave end on the terminator and read as 0, so it is rejected first.
  if (word.empty()) return false;
  char *end = nullptr;
  value = std::strtoll(word.c_str(), &end, 10);
  return *end == '\0';
}

// Reads NAME OP INTEGER triples from words [from, to) joined by "and", appending each to c and to
// its text. For example, "frame >= 100 and running == 0" gives two entries and the text "frame >=
// 100 and running == 0".
static bool ParseCondition(const std::vector<std::string> &words, size_t from, size_t to, Condition &c,
                           std::string &error) {
  size_t i = from;
  while (true) {
    // Fewer than three words remain, which also catches an empty condition and a trailing "and".
    if (i + 3 > to) {
      error = "a condition needs NAME OP INTEGER";
      return false;
    }
    const std::string &name = words[i], &op = words[i + 1];
    long long value;
    if (!IsRunnerName(name) && FindWatched(name.c_str()) == nullptr) {
      error = "unknown name '" + name + "'";
      return false;
    }
    if (op != "==" && op != "!=" && op != "<" && op != "<=" && op != ">" && op != ">=") {
      error = "unknown operator '" + op + "'";
      return false;
    }
    if (!ParseInteger(words[i + 2], value)) {
      error = "'" + words[i + 2] + "' is not an integer";
      return false;
    }
    c.names.push_back(name);
    c.ops.push_back(op);
    c.values.push_back(value);
    if (!c.text.empty()) c.text += " and ";
    // The value is kept as written (words[i + 2]) rather than reformatted from the parsed number.
    c.text += name + " " + op + " " + words[i + 2];
    i += 3;
    // Ending exactly on `to` is success; any further word must be "and".
    if (i == to) return true;
    if (words[i] != "and") {
      error = "expected 'and' before '" + words[i] + "'";
      return false;
    }
    i++;
  }
}

// "@TABLE[I]": the centre of a sprite slot, read when the command runs.
static bool ParseSlot(const std::string &word, Command &c, std::string &error) {
  // The ']' must be the last character, and the index must be a whole integer between the
  // brackets.
  size_t open = word.find('['), close = word.find(']');
  long long index;
  if (word.size() < 2 || word[0] != '@' || open == std::string::npos || close != word.size() - 1 ||
      !ParseInteger(word.substr(open + 1, close - open - 1), index)) {
    error = "expected @TABLE[I], got '" + word + "'";
    return false;
  }
  c.slotTable = word.substr(1, open - 1);
  c.slotIndex = static_cast<int>(index);
  // The slot is checked by looking up its width field: "@sprites[3]" probes "sprites[3].width", so
  // a table or index unknown to the watch table fails at parse time.
  std::string probe = c.slotTable + "[" + std::to_string(index) + "].width";
  if (FindWatched(probe.c_str()) == nullptr) {
    error = "no sprite slot '" + word.substr(1) + "'";
    return false;
  }
  return true;
}

// One word means no position (hasPosition stays false), a lone word starting with '@' is a sprite
// slot, and exactly two further words are X Y.
static bool ParsePosition(const std::vector<std::string> &w, Command &c, std::string &error) {
  if (w.size() == 1) return true;
  c.hasPosition = true;
  if (w.size() == 2 && !w[1].empty() && w[1][0] == '@') return ParseSlot(w[1], c, error);
  long long x, y;
  if (w.size() != 3 || !ParseInteger(w[1], x) || !ParseInteger(w[2], y)) {
    error = "expected X Y or @TABLE[I]";
    return false;
  }
  c.x = static_cast<int>(x);
  c.y = static_cast<int>(y);
  return true;
}

// Joins all words from `from` before pairing digits, so "ab cd", "abcd" and "a bcd" give the same
// two bytes. A line with no data words yields no bytes and succeeds.
static bool ParseHex(const std::vector<std::string> &w, size_t from, Command &c, bool wildcards,
                     std::string &error) {
  std::string hex;
  for (size_t i = from; i < w.size(); i++) hex += w[i];
  if (hex.size() % 2 != 0) {
    error = "odd number of hex digits";
    return false;
  }
  for (size_t i = 0; i < hex.size(); i += 2) {
    std::string pair = hex.substr(i, 2);
    if (pair == "??" && wildcards) {
      c.bytes.push_back(-1);
      continue;
    }
    char *end = nullptr;
    long value = std::strtol(pair.c_str(), &end, 16);
    // strtol would accept a leading sign, so "-1" or "+f" is refused explicitly.
    if (*end != '\0' || pair[0] == '-' || pair[0] == '+') {
      error = "'" + pair + "' is not a hex byte";
      return false;
    }
    c.bytes.push_back(static_cast<int>(value));
  }
  return true;
}

// Integers from word `from` on, each within [low, high].
static bool ParseIntegers(const std::vector<std::string> &w, size_t from, long long low, long long high,
                          std::vector<int> &out, std::string &error) {
  for (size_t i = from; i < w.size(); i++) {
    long long value;
    if (!ParseInteger(w[i], value) || value < low || value > high) {
      error = "'" + w[i] + "' is not an integer from " + std::to_string(low) + " to " + std::to_string(high);
      return false;
    }
    out.push_back(static_cast<int>(value));
  }
  return true;
}

static bool IsOneOf(const std::string &word, const char *const *names) {
  for (; *names != nullptr; names++) {
    if (word == *names) return true;
  }
  return false;
}

// The device commands (tap, longpress, twotap, drag, key, pad, stick) and a recording's seed and date; false with
// error set for anything else.
static bool ParseDeviceLine(const std::vector<std::string> &w, Command &c, std::string &error) {
  // nullptr ends each list, which is how IsOneOf knows where to stop.
  static const char *const keyNames[] = {"up",    "down",   "left",      "right",      "tab", "shift-tab", "return",
                                         "space", "escape", "backspace", "alt-return", "f12", nullptr};
  static const char *const padNames[] = {"a", "b", "back", "up", "down", "left", "right", nullptr};
  const std::string &verb = w[0];
  std::vector<int> n;
  // count is the number of arguments after the verb; the parsed values land in n.
  auto wantIntegers = [&](size_t count, long long low, long long high) {
    if (w.size() != count + 1) {
      error = "'" + verb + "' takes " + std::to_string(count) + " argument(s)";
      return false;
    }
    return ParseIntegers(w, 1, low, high, n, error);
  };
  if (verb == "tap" || verb == "longpress" || verb == "twotap") {
    // At X Y, at a sprite slot's centre, or where the pointer is.
    c.kind = verb == "tap" ? kTap : verb == "longpress" ? kLongPress : kTwoTap;
    return ParsePosition(w, c, error);
  }
  if (verb == "drag") {
    c.kind = kDrag;
    // Both end points of a drag must lie within ±100000.
    if (!wantIntegers(4, -100000, 100000)) return false;
    c.x = n[0];
    c.y = n[1];
    c.x2 = n[2];
    c.y2 = n[3];
    return true;
  }
  if (verb == "key" || verb == "pad") {
    // A direction may be held: "key right 1500" holds the arrow key for 1500 ms.
    c.kind = verb == "key" ? kKey : kPad;
    if (w.size() != 2 && w.size() != 3) {
      error = "'" + verb + "' takes a name and, for a direction, how long it is held (ms)";
      return false;
    }
    c.text = w[1];
    if (!IsOneOf(c.text, c.kind == kKey ? keyNames : padNames)) {
      error = "unknown " + verb + " '" + c.text + "'";
      return false;
    }
    static const char *const directions[] = {"up", "down", "left", "right", nullptr};
    if (w.size() == 3) {
      if (!IsOneOf(c.text, directions)) {
        error = "only a direction can be held, not '" + c.text + "'";
        return false;
      }
      // A two-word vector lets ParseIntegers read only the duration, from 1 to 600000 ms. Without
      // a third word, number stays 0.
      std::vector<std::string> time{w[0], w[2]};
      if (!ParseIntegers(time, 1, 1, 600000, n, error)) return false;
      c.number = n[0];
    }
    return true;
  }
  if (verb == "stick") {
    c.kind = kStick;
    if (w.size() != 4) {
      error = "'stick' takes 3 argument(s)";
      return false;
    }
    // The tilt words 1 and 2 must be within -100..100 and the time word 3 within 0..600000, so n
    // ends up as {x, y, ms}.
    std::vector<std::string> tilt(w.begin(), w.begin() + 3), time{w[0], w[3]};
    if (!ParseIntegers(tilt, 1, -100, 100, n, error) || !ParseIntegers(time, 1, 0, 600000, n, error)) return false;
    c.x = n[0];
    c.y = n[1];
    c.number = n[2];
    return true;
  }
  if (verb == "seed") {
    c.kind = kSeed;
    // The seed is limited to the 32-bit unsigned range.
    if (w.size() != 2 || !ParseInteger(w[1], c.number) || c.number < 0 || c.number > 4294967295LL) {
      error = "'seed' needs a number from 0 to 4294967295";
      return false;
    }
    return true;
  }
  if (verb == "date") {
    c.kind = kDate;
    // Each of the six fields may be 0..9999; the month or hour is not checked against its own
    // range.
    if (!wantIntegers(6, 0, 9999)) return false;
    c.date = n;
    return true;
  }
  error = "unknown command '" + verb + "'";
  return false;
}

// Parses one non-empty line into c; returns false with error set.
static bool ParseLine(const std::vector<std::string> &w, Command &c, std::string &error) {
  const std::string &verb = w[0];
  long long n;
  // count includes the verb itself, hence count - 1 in the message.
  auto wantCount = [&](size_t count) {
    if (w.size() == count) return true;
    error = "'" + verb + "' takes " + std::to_string(count - 1) + " argument(s)";
    return false;
  };
  // "COND [within N]" from word 1 on.
  auto parseGuard = [&]() {
    size_t end = w.size();
    // Without "within N", a guard waits at most 36000 frames.
    c.number = 36000;
    // Only the last two words are taken as the limit: "until frame > 5 within 600" leaves "frame >
    // 5" for the condition.
    if (w.size() >= 3 && w[w.size() - 2] == "within") {
      if (!ParseInteger(w.back(), c.number) || c.number < 0) {
        error = "'within' needs a frame count";
        return false;
      }
      end -= 2;
    }
    return ParseCondition(w, 1, end, c.condition, error);
  };
  if (verb == "move") {
    c.kind = kMove;
    if (w.size() == 1) {
      error = "'move' needs X Y or @TABLE[I]";
      return false;
    }
    return ParsePosition(w, c, error);
  }
  if (verb == "left" || verb == "right") {
    c.kind = verb == "left" ? kLeft : kRight;
    return ParsePosition(w, c, error);
  }
  if (verb == "escape") {
    c.kind = kEscape;
    return wantCount(1);
  }
  if (verb == "press" || verb == "release") {
    c.kind = verb == "press" ? kPress : kRelease;
    if (!wantCount(2)) return false;
    c.text = w[1];
    if (c.text != "left" && c.text != "right" && c.text != "escape") {
      error = "unknown button '" + c.text + "'";
      return false;
    }
    return true;
  }
  if (verb == "frames") {
    c.kind = kFrames;
    if (!wantCount(2)) return false;
    if (!ParseInteger(w[1], c.number) || c.number < 0) {
      error = "'frames' needs a count";
      return false;
    }
    return true;
  }
  if (verb == "until" || verb == "while") {
    c.kind = verb == "until" ? kUntil : kWhile;
    return parseGuard();
  }
  if (verb == "end") {
    c.kind = kEnd;
    return wantCount(1);
  }
  if (verb == "expect") {
    c.kind = kExpect;
    // expect takes no "within" clause; its whole tail is the condition.
    return ParseCondition(w, 1, w.size(), c.condition, error);
  }
  if (verb == "bytes" || verb == "write") {
    c.kind = verb == "bytes" ? kBytes : kWrite;
    if (w.size() < 2) {
      error = "'" + verb + "' needs a path";
      return false;
    }
    c.text = w[1];
    return ParseHex(w, 2, c, c.kind == kBytes, error);
  }
  if (verb == "nofile" || verb == "shot") {
    c.kind = verb == "nofile" ? kNoFile : kShot;
    if (!wantCount(2)) return false;
    c.text = w[1];
    return true;
  }
  if (verb == "shows") {
    c.kind = kShows;
    if (w.size() < 2) {
      error = "'shows' needs the words to look for";
      return false;
    }
    // Words are rejoined with single spaces, so runs of whitespace in the script collapse.
    for (size_t i = 1; i < w.size(); i++) c.text += (i > 1 ? " " : "") + w[i];
    return true;
  }
  if (verb == "close") {
    c.kind = kClose;
    return wantCount(1);
  }
  if (verb == "set") {
    c.kind = kSet;
    if (!wantCount(3)) return false;
    c.text = w[1];
    if (FindWatched(c.text.c_str()) == nullptr) {
      error = "unknown name '" + c.text + "'";
      return false;
    }
    if (!ParseInteger(w[2], c.number)) {
      error = "'" + w[2] + "' is not an integer";
      return false;
    }
    return true;
  }
  if (verb == "scene") {
    c.kind = kScene;
    if (!wantCount(2)) return false;
    if (!ParseInteger(w[1], n)) {
      error = "'scene' needs a scene number";
      return false;
    }
    c.number = n;
    return true;
  }
  return ParseDeviceLine(w, c, error);
}

// Strips '#' comments, splits on whitespace and parses each non-blank line. Line numbers count
// blank and comment-only lines too, so messages match the file. while/end pairs are matched with a
// stack. On error, commands keeps the lines already parsed.
bool ParseScript(const std::string &text, std::vector<Command> &commands, std::string &error) {
  std::istringstream in(text);
  std::string line;
  std::vector<size_t> openLoops;
  int number = 0;
  while (std::getline(in, line)) {
    number++;
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    std::string word;
    while (words >> word) w.push_back(word);
    if (w.empty()) continue;
    Command c;
    c.line = number;
    std::string message;
    if (!ParseLine(w, c, message)) {
      error = std::to_string(number) + ": " + message;
      return false;
    }
    if (c.kind == kWhile) openLoops.push_back(commands.size());
    if (c.kind == kEnd) {
      if (openLoops.empty()) {
        error = std::to_string(number) + ": 'end' without 'while'";
        return false;
      }
      // Before the push, commands.size() is the index this end is about to take. With "while
      // running == 1", "frames 10", "end", commands[0].blockEnd becomes 2.
      commands[openLoops.back()].blockEnd = static_cast<int>(commands.size());
      openLoops.pop_back();
    }
    commands.push_back(c);
  }
  // With loops still open, the message names the innermost unclosed while.
  if (!openLoops.empty()) {
    error = std::to_string(commands[openLoops.back()].line) + ": 'while' without 'end'";
    return false;
  }
  return true;
}
