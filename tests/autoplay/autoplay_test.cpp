// The autoplay runner as a program: exit codes, messages naming the script line, and its commands against the
// game running on the generated data.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/game_folder.h"

namespace {

// Runs the autoplay program as a separate process on scripts written into the current game folder,
// then checks its exit status, its stderr and its trace file. Play writes the script to test.play,
// runs the program with stderr sent to errors.txt and the trace to trace.txt, and reads both files
// back into a Result. The tests expect exit 2 for an unusable script or folder, 1 for a failing
// check or a game that has already ended, and 0 for a passing run. Each test opens a
// TempGameFolder before calling Play, because every path Play uses is relative to the current
// directory.
struct Result {
  int status;
  std::string errors, trace;
};

// Runs the autoplay program on a script in the current (temporary) game folder.
Result Play(const std::string &script, const std::string &data = ".") {
  {
    // The inner block closes the stream, so the script is on disk before the program opens it.
    std::ofstream out("test.play");
    out << script;
  }
  std::string command =
      std::string(AUTOPLAY_PATH) + " --data " + data + " --trace trace.txt test.play 2> errors.txt";
  // std::system gives the shell's raw status; it goes through ExitStatus before being compared
  // with 0, 1 or 2.
  int raw = std::system(command.c_str());
  Result r{ExitStatus(raw), "", ""};
  std::stringstream errors, trace;
  // If the file was never written, nothing is copied and the string stays empty.
  errors << std::ifstream("errors.txt").rdbuf();
  trace << std::ifstream("trace.txt").rdbuf();
  r.errors = errors.str();
  r.trace = trace.str();
  return r;
}

TEST(Autoplay, UnusableScriptsAndFoldersExitTwoNamingTheLine) {
  TempGameFolder folder(true);
  struct Case {
    const char *script, *message;
  } cases[] = {
      {"frames 1\nfly 3\n", "test.play:2: unknown command 'fly'"},
      {"# fine\nexpect nosuchname == 1\n", "test.play:2: unknown name 'nosuchname'"},
      {"expect sceneStep = 1\n", "test.play:1: unknown operator '='"},
      {"expect sceneStep == x\n", "test.play:1: 'x' is not an integer"},
      {"while frame < 3\nframes 1\n", "test.play:1: 'while' without 'end'"},
      {"end\n", "test.play:1: 'end' without 'while'"},
      {"move @sceneTable[70]\n", "test.play:1: no sprite slot 'sceneTable[70]'"},
      {"bytes save/save0 0g\n", "test.play:1: '0g' is not a hex byte"},
      {"frames\n", "test.play:1: 'frames' takes 1 argument(s)"},
  };
  for (const Case &c : cases) {
    Result r = Play(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
  }
  // A data folder that does not exist is also an unusable run, so the status is 2 even for a valid
  // script.
  EXPECT_EQ(Play("frames 1\n", "/nonexistent-folder").status, 2);
}

TEST(Autoplay, AFailingCheckExitsOneWithTheLineAndTheValuesSeen) {
  TempGameFolder folder(true);
  Result r = Play("# comment\nframes 2\nexpect frame == 2 and sceneStep == 99\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errors.find("test.play:3: expected 'frame == 2 and sceneStep == 99' but frame is 2, sceneStep is"),
            std::string::npos)
      << r.errors;
  // The condition can never hold here, so the run stops after 5 frames, and the message reports
  // the frame count it reached: 5.
  r = Play("until frame == 1000 within 5\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errors.find("test.play:1: 'frame == 1000' did not hold within 5 frames (frame is 5)"),
            std::string::npos)
      << r.errors;
}

TEST(Autoplay, CommandsDriveTheGameAndTheTraceEndsWithQuit) {
  TempGameFolder folder(true);
  Result r = Play(
      "expect frame == 0 and running == 1\n"
      "write save/probe 01 02 0a\n"
      "bytes save/probe 01 ?? 0a\n"
      "nofile save/other\n"
      "set sceneTable[5].width 77\n"
      "expect sceneTable[5].width == 77\n"
      "move 10 20\n"
      "frames 3\n"
      "expect mouseX == 10 and mouseY == 20 and frame == 3\n"
      "while frame < 9\n"
      "  frames 2\n"
      "end\n"
      "expect frame == 9\n"
      "press right\n"
      "frames 1\n"
      "expect mouseLatch == 1\n"
      "release right\n"
      "frames 1\n"
      "expect mouseLatch == 0\n"
      "shot frame.png\n"
      "close\n"
      "until running == 0 within 2\n");
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_FALSE(ReadBytes("frame.png").empty());
  ASSERT_FALSE(r.trace.empty());
  // The script's close and the following until make the game stop, so the trace must record a
  // quit.
  EXPECT_NE(r.trace.find(" quit"), std::string::npos) << r.trace;
}

TEST(Autoplay, EscapeEndsTheGameAndLaterFramesFail) {
  TempGameFolder folder(true);
  Result r = Play("frames 1\nescape\nexpect running == 0\nframes 1\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errors.find("test.play:4: the game has already ended"), std::string::npos) << r.errors;
}

} // namespace
