// Numbers drawn as rows of digit sprites, and the level-up panel. The screen loaders place and show the digit
// sprites; these functions only set glyphs, hide leading zeros and slide left-aligned numbers.
#include "game/numbers.h"

#include "game/player.h"
#include "game/progression.h"
#include "render/renderer.h"

static int PowerOfTen(int n) {
  int p = 1;
  for (int i = 0; i < n; i++) p *= 10;
  return p;
}

// Glyphs of a number on `digits` consecutive digit slots, most significant first. The first place takes all that
// is left above the lower places.
static void SetGlyphs(int first, int digits, int value) {
  for (int i = 0; i < digits; i++) {
    int place = PowerOfTen(digits - 1 - i);
    int digit = i == 0 ? value / place : value % (place * 10) / place;
    digitTable[first + i].srcX = 8 * digit;
  }
}

// Hides the leading zeros of a number, keeping at least `kept` trailing places whatever the value. A left-aligned
// number also slides every digit after a hidden one 9 px left, so it starts where its first slot was placed.
static void HideLeadingZeros(int first, int digits, int value, int kept, bool leftAligned) {
  for (int i = 0; i < digits - kept; i++) {
    if (value >= PowerOfTen(digits - 1 - i)) continue;
    digitTable[first + i].mode = 0;
    if (leftAligned) {
      for (int j = i + 1; j < digits; j++) digitTable[first + j].x -= 9;
    }
  }
}

static void ShowRightAligned(int first, int digits, int value, int kept) {
  SetGlyphs(first, digits, value);
  HideLeadingZeros(first, digits, value, kept, false);
}

// Thresholds are shown with at least two places.
static void ShowThreshold(int first, int value) {
  SetGlyphs(first, 5, value);
  HideLeadingZeros(first, 5, value, 2, true);
}

void ShowNumber(int type) {
  switch (type) {
    case 0: ShowRightAligned(2, 5, experience, 1); break;
    case 1: ShowThreshold(7, nextLevelExperience); break;
    case 2: ShowRightAligned(12, 5, money, 0); break; // money 0 shows nothing
    case 7: ShowRightAligned(23, 4, gainedExperience, 1); break;
    case 8:
      ShowRightAligned(27, 5, experience, 1);
      ShowThreshold(32, nextLevelExperience);
      break;
    default: break;
  }
}

static void PlaceDigits(int first, int digits, int x, int y) {
  for (int i = 0; i < digits; i++) {
    digitTable[first + i].mode = 1;
    digitTable[first + i].x = x + 9 * i;
    digitTable[first + i].y = y;
  }
}

// Called by the result lesson once the gained experience reaches the threshold, on the panel and the five reward
// labels as its loader placed them.
void ShowLevelUp() {
  SpriteSlot &panel = sceneTable[kResultPanel];
  panel.y += 30;
  const int px = panel.x, py = panel.y;
  digitTable[0].srcX = 8 * (level / 10); // the level before the pass
  digitTable[1].srcX = 8 * (level % 10);
  panel.srcX = kResultPanelWidth; // the level-up frame of the panel picture

  for (int i = 0; i < 5; i++) {
    sceneTable[kFirstRewardRow + i].mode = 180; // dimmed until LevelUp lights the rewards gained
    sceneTable[kFirstRewardRow + i].y = py + 69 + 19 * i;
  }
  for (int i = 10; i <= 26; i++) digitTable[i].mode = 0;
  SpriteSlot &star = digitTable[9];
  star.mode = 150;
  star.x = sceneTable[kFirstRewardRow + 1].x + 35; // beside the star reward's label
  star.y = sceneTable[kFirstRewardRow + 1].y + 2;
  star.srcX = 8;

  LevelUp();

  PlaceDigits(0, 2, px + 68, py + 40);  // old level
  PlaceDigits(2, 2, px + 136, py + 40); // new level
  digitTable[2].srcX = 8 * (level / 10);
  digitTable[3].srcX = 8 * (level % 10);

  // Experience keeps the glyphs the result screen gave it.
  PlaceDigits(27, 5, px + 89, py + 180);
  HideLeadingZeros(27, 5, experience, 1, false);

  PlaceDigits(32, 5, px + 142, py + 180);
  ShowThreshold(32, nextLevelExperience);

  // Experience still missing to the next level, left-aligned, at least one place.
  int missing = nextLevelExperience - experience;
  PlaceDigits(4, 5, px + 142, py + 220);
  SetGlyphs(4, 5, missing);
  HideLeadingZeros(4, 5, missing, 1, true);
}
