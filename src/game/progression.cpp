// The level table and the level-up pass.
#include "game/progression.h"

#include "game/numbers.h"
#include "game/player.h"
#include "render/renderer.h"

// Experience needed to leave levels 1..98 (index 0 is level 1).
static const int levelThresholdTable[98] = {
    20,    60,    150,   430,   720,   1200,  1530,  1860,  2100,  2510,  // 1-10
    2950,  3390,  3650,  4030,  4410,  4800,  5180,  5520,  5830,  6200,  // 11-20
    6550,  6890,  7360,  7710,  8120,  8690,  9260,  9830,  10610, 11350, // 21-30
    12130, 13260, 14540, 15820, 17130, 18590, 20210, 21660, 23250, 24730, // 31-40
    26280, 27700, 29290, 30750, 32220, 33750, 35270, 36720, 38200, 39710, // 41-50
    41200, 42760, 44250, 44640, 45680, 46950, 48280, 49560, 50930, 52120, // 51-60
    53470, 54780, 56080, 57360, 58650, 59990, 61230, 62560, 63810, 65150, // 61-70
    66430, 67730, 69080, 70310, 71680, 72920, 74270, 75590, 76860, 78180, // 71-80
    79420, 80730, 82030, 83300, 84610, 85930, 87260, 88520, 89840, 91110, // 81-90
    92220, 93330, 94440, 95550, 96660, 97770, 98880, 99990,               // 91-98
};

// The levels that carry each reward, one list per levelUpRewards counter, each ended by 0.
static const int hpLevelTable[] = {3,  6,  7,  10, 11, 13, 17, 20, 22, 24, 25, 28, 30, 32, 33, 35,
                                   37, 39, 44, 50, 55, 61, 65, 69, 71, 75, 81, 85, 91, 99, 0};
static const int starLevelTable[] = {2,  4,  7,  14, 16, 19, 26, 29, 33, 34, 38,
                                     40, 42, 46, 50, 61, 71, 81, 91, 99, 0};
static const int attackLevelTable[] = {2,  5,  9,  10, 13, 15, 17, 22, 24, 25, 28, 29, 31, 35, 36,
                                       43, 45, 47, 49, 50, 55, 65, 69, 75, 79, 85, 89, 95, 99, 0};
static const int defenceLevelTable[] = {4,  8,  11, 12, 14, 18, 19, 21, 23, 26, 27, 31, 34, 38, 39,
                                        41, 44, 47, 48, 50, 55, 59, 65, 73, 75, 85, 93, 95, 99, 0};
static const int allowanceLevelTable[] = {2,  4,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32,
                                          34, 36, 38, 40, 42, 44, 46, 48, 50, 51, 52, 53, 54, 56, 57, 58,
                                          60, 62, 63, 64, 66, 67, 68, 70, 72, 74, 76, 77, 78, 79, 80, 82,
                                          83, 84, 86, 87, 88, 90, 92, 94, 96, 97, 98, 99, 0};
static const int *const rewardLevelTable[5] = {hpLevelTable, starLevelTable, attackLevelTable, defenceLevelTable,
                                               allowanceLevelTable};

int LevelThreshold(int lvl) {
  if (lvl < 1 || lvl > 98) return 99999;
  return levelThresholdTable[lvl - 1];
}

void CountLevelRewards(int lvl) {
  if (lvl < 2 || lvl > 99) return;
  for (int k = 0; k < 5; k++) {
    for (const int *p = rewardLevelTable[k]; *p != 0; p++) {
      if (*p == lvl) levelUpRewards[k] += 1;
    }
  }
}

// A pass that crosses several levels applies each reward once per level that carried it, so that the record
// reaches 200 HP, 20 stars, attack and defence 30 and allowance 150 at level 99 however the levels were taken.
void LevelUp() {
  for (int k = 0; k < 5; k++) levelUpRewards[k] = 0;
  while (experience >= LevelThreshold(level) && level < 99) {
    level += 1;
    nextLevelExperience = LevelThreshold(level);
    CountLevelRewards(level);
  }
  for (int k = 0; k < 5; k++) {
    int count = levelUpRewards[k];
    if (count == 0) continue;
    sceneTable[kFirstRewardRow + k].mode = 1; // the reward's label on the level-up panel
    switch (k) {
      case 0: maxHp += 5 * count; break;
      case 1:
        freeStars += count;
        totalStars += count;
        digitTable[9].mode = 1; // the star digit shows how many star levels were passed
        digitTable[9].srcX = 8 * count;
        break;
      case 2: attack += count; break;
      case 3: defence += count; break;
      case 4: allowance += 2 * count; break;
    }
  }
}
