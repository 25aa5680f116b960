// The device translation on its own: touch, pad and key sequences to the pointer and buttons the game reads each
// frame, and the choice of the place a jump goes to.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/common/input.h"

namespace {

// Plays a sequence of words and returns what each frame's sample gave, as "X,Y,BUTTONS" separated by spaces.
//   dF,X,Y  finger F down     mF,X,Y  finger F moves     uF  finger F up
//   wMS     the clock moves on   s  one frame (the clock moves 16 ms, then the sample)
//   tX,Y,W,H  a box the game's hit test looks at in every frame from now on (as a screen's buttons)
//   jD  a jump (kitJump*)     cB  a click (button bits)
//   xV / yV  the stick's axis
//   hD / rD  an arrow key or d-pad direction (kitJump*) pressed and held / let go
// The mouse stays at (5, 5); it counts only while no other device moved the pointer.
std::string Play(const std::string &words) {
  KitInputReset();
  std::istringstream in(words);
  std::string word, out;
  long long ms = 1000;
  std::vector<std::vector<long long>> screen;
  while (in >> word) {
    char op = word[0];
    std::vector<long long> n;
    std::istringstream numbers(word.substr(1));
    std::string part;
    while (std::getline(numbers, part, ',')) n.push_back(std::stoll(part));
    if (op == 'd') KitInputFingerDown(n[0], static_cast<int>(n[1]), static_cast<int>(n[2]), ms);
    if (op == 'm') KitInputFingerMotion(n[0], static_cast<int>(n[1]), static_cast<int>(n[2]));
    if (op == 'u') KitInputFingerUp(n[0]);
    if (op == 'w') ms += n[0];
    if (op == 't') screen.push_back(n);
    if (op == 'j') KitInputJump(static_cast<int>(n[0]));
    if (op == 'c') KitInputClick(static_cast<int>(n[0]));
    if (op == 'x') KitInputStick(0, static_cast<int>(n[0]));
    if (op == 'y') KitInputStick(1, static_cast<int>(n[0]));
    if (op == 'h') KitInputDirection(static_cast<int>(n[0]), 1, ms);
    if (op == 'r') KitInputDirection(static_cast<int>(n[0]), 0, ms);
    if (op == 's') {
      ms += 16;
      int x = 5, y = 5;
      KitInputSample(ms, &x, &y);
      int buttons = KitInputTakeButtons();
      if (!out.empty()) out += " ";
      out += std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(buttons);
      // The frame itself: the game's hit test looks at the screen's boxes.
      for (const auto &box : screen) {
        KitInputAddTarget(static_cast<int>(box[0]), static_cast<int>(box[1]), static_cast<int>(box[2]),
                          static_cast<int>(box[3]));
      }
    }
  }
  return out;
}

std::string Frames(int count) {
  std::string text;
  for (int i = 0; i < count; i++) text += " s";
  return text;
}

// The same sample result COUNT times, as Play writes them.
std::string Repeat(const std::string &frame, int count) {
  std::string text;
  for (int i = 0; i < count; i++) text += (i ? " " : "") + frame;
  return text;
}

struct Case {
  const char *name;
  std::string input, frames;
};

TEST(DeviceTranslation, TouchSequences) {
  const Case cases[] = {
      // The hover frame comes before the press, the release frame after it.
      {"tap", "d1,100,200 u1 s s s s", "100,200,0 100,200,1 100,200,0 100,200,0"},
      {"tap held over frames", "d1,100,200 s s u1 s s", "100,200,0 100,200,0 100,200,1 100,200,0"},
      // 16 ms short of the long press when lifted: a tap.
      {"held just under 500 ms", "d1,50,60 w468 s u1 s s", "50,60,0 50,60,1 50,60,0"},
      // The right click comes while the finger is still down, and the lift gives nothing more.
      {"held 500 ms", "d1,50,60 s w484 s s u1 s", "50,60,0 50,60,2 50,60,0 50,60,0"},
      {"held long, moving a little", "d1,50,60 m1,56,66 w600 s s u1 s", "50,60,0 50,60,2 50,60,0"},
      {"slide", "d1,100,100 s m1,130,110 s m1,160,120 s", "100,100,0 130,110,0 160,120,0"},
      {"slide then lift", "d1,100,100 s m1,130,100 s u1 s s", "100,100,0 130,100,0 130,100,0 130,100,0"},
      {"slide held long", "d1,100,100 m1,130,100 w600 s u1 s", "130,100,0 130,100,0"},
      {"two fingers", "d1,300,200 d2,340,200 u1 u2 s s s", "300,200,0 300,200,2 300,200,0"},
      {"two fingers, the second lifted first", "d1,300,200 s d2,340,200 s u2 s u1 s s",
       "300,200,0 300,200,0 300,200,0 300,200,2 300,200,0"},
      {"two fingers sliding", "d1,300,200 d2,340,200 m2,400,200 u1 u2 s s", "300,200,0 300,200,0"},
      // The border's coordinates pass through as the letterbox mapping gives them.
      {"tap on the border", "d1,-1,240 u1 s s", "-1,240,0 -1,240,1"},
      {"two taps", "d1,10,20 u1 s s d1,30,40 u1 s s s", "10,20,0 10,20,1 30,40,0 30,40,1 30,40,0"},
  };
  for (const Case &c : cases) EXPECT_EQ(Play(c.input), c.frames) << c.name;
}

TEST(DeviceTranslation, PadAndKeys) {
  const std::string twoButtons = "t100,100,40,20 t300,100,40,20 ";
  const Case cases[] = {
      // Nothing moved: the mouse's place, and a click right there.
      {"click at the mouse", "c1 s s s", "5,5,1 5,5,0 5,5,0"},
      {"right click", "c2 s s", "5,5,2 5,5,0"},
      // The targets of the frame before are the ones jumped between; the click waits for the hover frame.
      {"jump then click", twoButtons + "s j3 c1 s s s s", "5,5,0 120,110,0 120,110,0 120,110,1 120,110,0"},
      {"jump right twice", twoButtons + "s j3 j3 s s s s", "5,5,0 120,110,0 120,110,0 320,110,0 320,110,0"},
      {"no target that way", twoButtons + "s j0 s s", "5,5,0 5,5,0 5,5,0"},
      {"two clicks keep a release between them", "c1 c1 s s s s", "5,5,1 5,5,0 5,5,1 5,5,0"},
      // Full tilt right: the speed ramps up by a pixel a frame to twelve pixels a frame.
      {"stick", "x32767 s s s x0 s", "6,5,0 8,5,0 11,5,0 11,5,0"},
      {"stick inside the dead zone", "x7000 y-7000 s s", "5,5,0 5,5,0"},
      {"stick full tilt for a second", "x32767" + Frames(60), ""},
      // An arrow pressed and let go within the glide delay is a jump and nothing more.
      {"arrow tapped", twoButtons + "s h3" + Frames(2) + " r3" + Frames(30), "5,5,0 " + Repeat("120,110,0", 32)},
      // Held, it glides as the stick at full tilt from the first frame at 300 ms, and stops when let go.
      {"arrow held where no place lies", "h3" + Frames(21) + " r3 s",
       Repeat("5,5,0", 18) + " 6,5,0 8,5,0 11,5,0 11,5,0"},
      {"arrow held after its jump", twoButtons + "s h3" + Frames(20) + " r3 s",
       "5,5,0 " + Repeat("120,110,0", 18) + " 121,110,0 123,110,0 123,110,0"},
  };
  for (const Case &c : cases) {
    std::string got = Play(c.input);
    if (c.frames.empty()) {
      // Crossing the picture takes about a second at full tilt.
      EXPECT_EQ(got.substr(got.rfind(' ') + 1), "639,5,0") << c.name;
      std::string half = got.substr(0, got.find(' ', got.size() / 2));
      EXPECT_LT(std::stoi(half.substr(half.rfind(' ') + 1)), 639) << c.name;
    } else {
      EXPECT_EQ(got, c.frames) << c.name;
    }
  }
}

TEST(DeviceTranslation, MouseTakesThePointerBack) {
  KitInputReset();
  KitInputFingerDown(1, 200, 200, 0);
  KitInputFingerUp(1);
  int x = 5, y = 5;
  KitInputSample(16, &x, &y);
  EXPECT_EQ(x, 200);
  KitInputMouseMoved();
  x = y = 7;
  KitInputSample(32, &x, &y);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 7);
}

// Boxes as x, y, width, height.
struct JumpCase {
  const char *name;
  std::vector<int> boxes;
  int x, y, direction;
  int found, toX, toY;
};

TEST(DeviceTranslation, JumpTargets) {
  // Three buttons in a row, one below the middle one.
  const std::vector<int> row = {100, 100, 40, 20, 300, 100, 40, 20, 500, 100, 40, 20, 300, 300, 40, 20};
  // A menu frame around two rows: the frame itself is no place.
  const std::vector<int> menu = {270, 320, 100, 110, 270, 350, 100, 20, 270, 380, 100, 20};
  const JumpCase cases[] = {
      {"right to the nearest", row, 320, 110, kitJumpRight, 1, 520, 110},
      {"left to the nearest", row, 320, 110, kitJumpLeft, 1, 120, 110},
      {"down", row, 320, 110, kitJumpDown, 1, 320, 310},
      {"nothing above", row, 320, 110, kitJumpUp, 0, 0, 0},
      {"nothing right of the last", row, 520, 110, kitJumpRight, 0, 0, 0},
      {"up from below goes straight up, not to the side", row, 320, 310, kitJumpUp, 1, 320, 110},
      {"next in reading order", row, 120, 110, kitJumpNext, 1, 320, 110},
      {"next after the row's end is the row below", row, 520, 110, kitJumpNext, 1, 320, 310},
      {"next after the last goes round to the first", row, 320, 310, kitJumpNext, 1, 120, 110},
      {"previous", row, 320, 110, kitJumpPrevious, 1, 120, 110},
      {"previous before the first goes round to the last", row, 120, 110, kitJumpPrevious, 1, 320, 310},
      {"next from outside every box", row, 0, 0, kitJumpNext, 1, 120, 110},
      {"the rows of a menu, not its frame", menu, 320, 360, kitJumpDown, 1, 320, 390},
      {"into a menu from above", menu, 320, 200, kitJumpDown, 1, 320, 360},
      {"no boxes", {}, 320, 200, kitJumpDown, 0, 0, 0},
  };
  for (const JumpCase &c : cases) {
    int toX = 0, toY = 0;
    int found =
        KitJumpTarget(c.boxes.data(), static_cast<int>(c.boxes.size() / 4), c.x, c.y, c.direction, &toX, &toY);
    EXPECT_EQ(found, c.found) << c.name;
    if (found) {
      EXPECT_EQ(toX, c.toX) << c.name;
      EXPECT_EQ(toY, c.toY) << c.name;
    }
  }
}

} // namespace

// A screen that tests its rows only while the pointer is over the box around them (as the tutorial's row menus
// do): a jump goes to the box, and the next frame on to the row nearest to where the pointer came from, or the
// first row for Tab.
TEST(DeviceTranslation, AJumpIntoABoxGoesOnToItsRows) {
  struct Case {
    const char *name;
    int fromX, fromY, direction, rowY;
  } cases[] = {
      {"down from above", 320, 100, kitJumpDown, 207},
      {"up from below", 320, 400, kitJumpUp, 237},
      {"tab", 10, 10, kitJumpNext, 207},
      {"shift-tab", 10, 10, kitJumpPrevious, 237},
  };
  for (const Case &c : cases) {
    KitInputReset();
    int x = c.fromX, y = c.fromY;
    auto frame = [&](int mouseX, int mouseY) {
      x = mouseX;
      y = mouseY;
      KitInputSample(0, &x, &y);
      KitInputAddTarget(275, 196, 90, 60);
      if (275 < x && x < 365 && 196 < y && y < 256) {
        KitInputAddTarget(275, 196, 90, 22);
        KitInputAddTarget(275, 226, 90, 22);
      }
    };
    frame(c.fromX, c.fromY);
    KitInputJump(c.direction);
    frame(c.fromX, c.fromY);
    EXPECT_EQ(y, 226) << c.name; // the box's centre, between the rows
    frame(c.fromX, c.fromY);
    EXPECT_EQ(x, 320) << c.name;
    EXPECT_EQ(y, c.rowY) << c.name;
  }
}

// A column of rows tested in order up to the one under the pointer (as the title's menu does): the rows after it
// are not tested while the pointer stands on an earlier one, yet the keys still reach them. A place that the next
// frame no longer tests (another screen) is dropped and the jump goes on to the next one.
TEST(DeviceTranslation, RowsTestedUpToTheOneUnderThePointerAreAllReached) {
  KitInputReset();
  int rowTops[] = {320, 350, 380};
  int x = 0, y = 0;
  auto frame = [&](bool rowsShown) {
    KitInputSample(0, &x, &y);
    if (!rowsShown) {
      KitInputAddTarget(10, 10, 40, 20); // another screen: one button
      return;
    }
    for (int top : rowTops) {
      int hit = 270 < x && x < 370 && top < y && y < top + 20;
      KitInputAddTarget(270, top, 100, 20);
      if (hit) return;
    }
  };
  frame(true);
  int seen[4];
  for (int &rowY : seen) {
    KitInputJump(kitJumpNext);
    frame(true);
    frame(true);
    rowY = y;
  }
  EXPECT_EQ(seen[0], 330);
  EXPECT_EQ(seen[1], 360);
  EXPECT_EQ(seen[2], 390);
  EXPECT_EQ(seen[3], 330); // round to the first
  // The screen changes: its one button is the only place left.
  frame(false);
  KitInputJump(kitJumpNext);
  frame(false);
  frame(false);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 20);
}
