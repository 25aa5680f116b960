// Number displays and the level-up panel, on sprite tables placed the way the screens' loaders place them.
#include <gtest/gtest.h>

#include <cstring>

#include "game/numbers.h"
#include "game/player.h"
#include "game_test_util.h"
#include "render/renderer.h"

// Places every digit slot as a loader does: shown, 9 px apart from x 100 within each number, glyph 9 left over.
static void PlaceAllDigits() {
  // Slots 0 and 1 stay all zero, so the untouched-slot check below expects srcX 0 there and 72
  // everywhere else.
  std::memset(digitTable, 0, sizeof digitTable);
  // Each entry is the first slot of one number and the next entry ends it, giving six numbers:
  // [2,7), [7,12), [12,23), [23,27), [27,32) and [32,37). The [12,23) range holds eleven slots, of
  // which money uses five.
  const int firsts[] = {2, 7, 12, 23, 27, 32, 37};
  for (int n = 0; n + 1 < 7; n++) {
    for (int i = firsts[n]; i < firsts[n + 1]; i++) {
      // srcX 72 is glyph 9 at 8 px per glyph, and place k of each number starts at x 100 + 9k.
      digitTable[i] = SpriteSlot{0, 100 + 9 * (i - firsts[n]), 50, 15, 8, 1, 72, 0};
    }
  }
}

// One ShowNumber call. It holds the number type, the global the number reads, the value put there
// and its slot range. Per place it holds the expected glyph, the mode (0 hidden, 1 shown) and the
// leftward shift from the placed x.
struct NumberCase {
  int type;
  int *value;
  int amount;
  int first, digits;
  int glyphs[5];
  int modes[5];
  int slide[5]; // how far left each digit moved
};

TEST(ShowNumber, GlyphsHiddenAndSlidDigits) {
  // Types 0 and 7 hide leading zeros but always show the last place, so 0 shows one 0. Type 2
  // hides every place of 0. Type 1 also slides each place 9 px left per hidden place before it: 60
  // is 00060 with three hidden places, so places 1 to 4 move 9, 18, 27 and 27, and the 6 lands at
  // x 100.
  const NumberCase cases[] = {
      {0, &experience, 20, 2, 5, {0, 0, 0, 2, 0}, {0, 0, 0, 1, 1}, {0, 0, 0, 0, 0}},
      {0, &experience, 0, 2, 5, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 0}},
      {0, &experience, 99999, 2, 5, {9, 9, 9, 9, 9}, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},
      {1, &nextLevelExperience, 60, 7, 5, {0, 0, 0, 6, 0}, {0, 0, 0, 1, 1}, {0, 9, 18, 27, 27}},
      {1, &nextLevelExperience, 20, 7, 5, {0, 0, 0, 2, 0}, {0, 0, 0, 1, 1}, {0, 9, 18, 27, 27}},
      {1, &nextLevelExperience, 4030, 7, 5, {0, 4, 0, 3, 0}, {0, 1, 1, 1, 1}, {0, 9, 9, 9, 9}},
      {1, &nextLevelExperience, 44640, 7, 5, {4, 4, 6, 4, 0}, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},
      {2, &money, 100, 12, 5, {0, 0, 1, 0, 0}, {0, 0, 1, 1, 1}, {0, 0, 0, 0, 0}},
      {2, &money, 0, 12, 5, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
      {2, &money, 7, 12, 5, {0, 0, 0, 0, 7}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 0}},
      {7, &gainedExperience, 20, 23, 4, {0, 0, 2, 0}, {0, 0, 1, 1}, {0, 0, 0, 0}},
      {7, &gainedExperience, 0, 23, 4, {0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0}},
  };
  for (const NumberCase &c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " value " << c.amount);
    // Slots are placed fresh for each case because ShowNumber moves x and rewrites glyphs.
    PlaceAllDigits();
    *c.value = c.amount;
    ShowNumber(c.type);
    for (int i = 0; i < c.digits; i++) {
      const SpriteSlot &d = digitTable[c.first + i];
      EXPECT_EQ(d.srcX, 8 * c.glyphs[i]) << "place " << i;
      EXPECT_EQ(d.mode, c.modes[i]) << "place " << i;
      EXPECT_EQ(d.x, 100 + 9 * i - c.slide[i]) << "place " << i;
    }
    // No other number's slots are touched.
    for (int s = 0; s < 37; s++) {
      if (s >= c.first && s < c.first + c.digits) continue;
      // Slots 17 to 22 lie in the money range but past its five places, so they must keep glyph 9
      // as well.
      EXPECT_EQ(digitTable[s].srcX, s < 2 ? 0 : 72) << "slot " << s;
    }
  }
}

// Type 8 fills slots 27 to 36. Experience goes right-aligned into 27 to 31 with places left at 100
// + 9k. The threshold goes into 32 to 36, slid as type 1 slides, so its three hidden places and
// the 2 all end at x 100 and the 0 at 109.
TEST(ShowNumber, TypeEightShowsExperienceAndThreshold) {
  PlaceAllDigits();
  experience = 20;
  nextLevelExperience = 20;
  ShowNumber(8);
  const int modes[10] = {0, 0, 0, 1, 1, 0, 0, 0, 1, 1};
  const int glyphs[10] = {0, 0, 0, 2, 0, 0, 0, 0, 2, 0};
  const int xs[10] = {100, 109, 118, 127, 136, 100, 100, 100, 100, 109};
  for (int i = 0; i < 10; i++) {
    EXPECT_EQ(digitTable[27 + i].mode, modes[i]) << i;
    EXPECT_EQ(digitTable[27 + i].srcX, 8 * glyphs[i]) << i;
    EXPECT_EQ(digitTable[27 + i].x, xs[i]) << i;
  }
}

// The result screen as its loader leaves it: the panel at (217, 90), the reward labels beside it, the numbers of
// the encounter result shown by types 7 and 8.
static void PlaceResultScreen() {
  // The scene table is cleared so that only the panel and labels 2 to 6 are set. The labels start
  // hidden at x 246, y 0, and ShowLevelUp must stack them 19 px apart from y 189.
  std::memset(sceneTable, 0, sizeof sceneTable);
  PlaceAllDigits();
  sceneTable[kResultPanel] = SpriteSlot{0, 217, 90, 260, 206, 1, 0, 0};
  for (int i = 0; i < 5; i++) sceneTable[2 + i] = SpriteSlot{0, 246, 0, 19, 60, 0, 0, 19 * i};
  // Types 7 and 8 run first so the digit slots hold the encounter result that ShowLevelUp then
  // rearranges.
  ShowNumber(7);
  ShowNumber(8);
}

// A row of digits; a left-aligned row's shown digits start at x, a right-aligned row's places stay 9 px apart.
struct Row {
  int first, digits;
  int x, y;
  int glyphs[5];
  int modes[5];
  bool leftAligned;
};

// Walks the places with a running x. A shown place must sit at x, and x then steps 9. A hidden
// place is checked only for mode and steps x only in a right-aligned row, so a left-aligned row's
// first shown digit lands at r.x.
static void ExpectRow(const Row &r, const char *what) {
  int x = r.x;
  for (int i = 0; i < r.digits; i++) {
    const SpriteSlot &d = digitTable[r.first + i];
    EXPECT_EQ(d.mode, r.modes[i]) << what << " place " << i;
    if (r.modes[i] != 0) {
      EXPECT_EQ(d.srcX, 8 * r.glyphs[i]) << what << " place " << i;
      EXPECT_EQ(d.x, x) << what << " place " << i;
      EXPECT_EQ(d.y, r.y) << what << " place " << i;
    }
    if (r.modes[i] != 0 || !r.leftAligned) x += 9;
  }
}

// Level 1 with exactly its threshold of 20 goes up one level. The missing row is the new threshold
// 60 minus 20, which is 40, left-aligned like the threshold.
TEST(ShowLevelUp, TheTutorialsLevelUp) {
  ResetPlayerRecord();
  level = 1;
  experience = 20;
  nextLevelExperience = 20;
  gainedExperience = 20;
  maxHp = 50;
  PlaceResultScreen();
  ShowLevelUp();

  EXPECT_EQ(sceneTable[kResultPanel].y, 120);
  EXPECT_EQ(sceneTable[kResultPanel].srcX, kResultPanelWidth);
  // Labels 0 and 3 stay 180 because this level counts no reward of those kinds, as the tutorial
  // LevelUp case shows with counters 0, 1, 1, 0, 1.
  const int labelModes[5] = {180, 1, 1, 180, 1};
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(sceneTable[2 + i].mode, labelModes[i]) << "label " << i;
    EXPECT_EQ(sceneTable[2 + i].y, 189 + 19 * i) << "label " << i;
  }
  // Slot 9 shows the level-up's star count as one glyph: 1 star, so srcX 8.
  EXPECT_EQ(digitTable[9].mode, 1);
  EXPECT_EQ(digitTable[9].srcX, 8);
  EXPECT_EQ(digitTable[9].x, 281);
  EXPECT_EQ(digitTable[9].y, 210);

  ExpectRow({0, 2, 285, 160, {0, 1}, {1, 1}, false}, "old level");
  ExpectRow({2, 2, 353, 160, {0, 2}, {1, 1}, false}, "new level");
  ExpectRow({27, 5, 306, 300, {0, 0, 0, 2, 0}, {0, 0, 0, 1, 1}, false}, "experience");
  ExpectRow({32, 5, 359, 300, {0, 0, 0, 6, 0}, {0, 0, 0, 1, 1}, true}, "threshold");
  ExpectRow({4, 5, 359, 340, {0, 0, 0, 4, 0}, {0, 0, 0, 1, 1}, true}, "missing");
  // Every slot between the star and the experience row is hidden, including those that
  // ShowNumber(7) filled.
  for (int i = 10; i <= 26; i++) EXPECT_EQ(digitTable[i].mode, 0) << "slot " << i;
  EXPECT_EQ(level, 2);
}

// Level 98 with 99999 reaches level 99, whose threshold is 99999. Nothing is missing, so the
// left-aligned row shows a single 0 at x 359.
TEST(ShowLevelUp, NothingMissingShowsOneZero) {
  ResetPlayerRecord();
  level = 98;
  experience = 99999;
  maxHp = 195;
  PlaceResultScreen();
  ShowLevelUp();
  EXPECT_EQ(level, 99);
  ExpectRow({0, 2, 285, 160, {9, 8}, {1, 1}, false}, "old level");
  ExpectRow({2, 2, 353, 160, {9, 9}, {1, 1}, false}, "new level");
  ExpectRow({4, 5, 359, 340, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 1}, true}, "missing");
  EXPECT_EQ(digitTable[9].mode, 1); // level 99 carries a star
}
