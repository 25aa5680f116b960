// The level table, the level-up pass and the fixed states of the record.
#include <gtest/gtest.h>

#include <map>

#include "app/watch.h"
#include "game/player.h"
#include "game/progression.h"
#include "game_test_util.h"
#include "render/renderer.h"
#include "tutorial/presets.h"

// Levels outside 1 to 98, including 0, 99 and -1, give 99999. The step from 53 to 54 is 390, while
// the step from 54 to 55 is 1040.
TEST(LevelThreshold, TableEndsAndTheShortStepAt54) {
  const int cases[][2] = {{0, 99999},  {1, 20},     {2, 60},     {10, 2510},  {53, 44250},
                          {54, 44640}, {55, 45680}, {98, 99990}, {99, 99999}, {-1, 99999}};
  for (const auto &c : cases) EXPECT_EQ(LevelThreshold(c[0]), c[1]) << "level " << c[0];
  // Thresholds only ever rise, so one pass can never skip a level it should stop at.
  for (int lvl = 2; lvl <= 98; lvl++) EXPECT_GT(LevelThreshold(lvl), LevelThreshold(lvl - 1)) << lvl;
}

// CountLevelRewards adds into levelUpRewards without clearing it. So each level is measured from
// zeroed counters, and the totals come from summing every call from -1 to 101.
TEST(CountLevelRewards, EveryLevelCarriesARewardAndTheTotalsMatchTheRecordLimits) {
  for (int lvl = 2; lvl <= 99; lvl++) {
    for (int &c : levelUpRewards) c = 0;
    CountLevelRewards(lvl);
    int sum = 0;
    for (int c : levelUpRewards) sum += c;
    EXPECT_GE(sum, 1) << "level " << lvl;
  }
  for (int &c : levelUpRewards) c = 0;
  for (int lvl = -1; lvl <= 101; lvl++) CountLevelRewards(lvl); // levels outside 2..99 add nothing
  // From the LevelUp cases below, kind 0 adds 5 max HP, kind 1 one star, kinds 2 and 3 one attack
  // or defence, and kind 4 two allowance. For example, 30 × 5 takes max HP from 50 to 200, and 60
  // × 2 takes allowance from 30 to 150.
  const int totals[5] = {30, 20, 29, 29, 60};
  for (int k = 0; k < 5; k++) EXPECT_EQ(levelUpRewards[k], totals[k]) << "kind " << k;
}

// One LevelUp pass: the starting level and experience, the level and threshold afterwards, the
// counters the pass leaves, and the record fields after the rewards are applied.
struct PassCase {
  int level, experience;
  int newLevel, nextExperience;
  int rewards[5];
  int maxHp, totalStars, freeStars, attack, defence, allowance; // after the pass, from 50, 0, 0, 1, 1, 30
};

TEST(LevelUp, PassesApplyEveryRewardOncePerLevelCounted) {
  // Level 2 with 150 passes the thresholds of levels 2 and 3 and stops below 430, the threshold of
  // level 4. It counts one reward each of kinds 0, 1, 3 and 4: max HP 55, one star, defence 2 and
  // allowance 32.
  const PassCase cases[] = {
      {1, 19, 1, 20, {0, 0, 0, 0, 0}, 50, 0, 0, 1, 1, 30},                   // one short: nothing
      {1, 20, 2, 60, {0, 1, 1, 0, 1}, 50, 1, 1, 2, 1, 32},                   // the tutorial's level-up
      {2, 150, 4, 430, {1, 1, 0, 1, 1}, 55, 1, 1, 1, 2, 32},                 // two levels at once
      {1, 99999, 99, 99999, {30, 20, 29, 29, 60}, 200, 20, 20, 30, 30, 150}, // the whole table in one pass
      {99, 99999, 99, 99999, {0, 0, 0, 0, 0}, 50, 0, 0, 1, 1, 30},           // never past 99
  };
  for (const PassCase &c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", experience " << c.experience);
    ResetPlayerRecord();
    // Every scene slot starts at 180, so a label LevelUp leaves alone keeps 180. Slot 9 is
    // cleared, so a pass with no star must leave mode 0 and srcX 0 there.
    for (SpriteSlot &s : sceneTable) s.mode = 180;
    digitTable[9] = SpriteSlot{};
    for (int &r : levelUpRewards) r = 7; // a stale pass must not leak into this one
    level = c.level;
    experience = c.experience;
    // The threshold starts as LevelThreshold gives for the starting level, so the first comparison
    // uses the value the table holds.
    nextLevelExperience = LevelThreshold(c.level);
    maxHp = 50;
    attack = 1;
    defence = 1;
    allowance = 30;
    // hp is set below maxHp to check that a pass raises max HP but leaves current hp unchanged.
    hp = 33;
    LevelUp();
    EXPECT_EQ(level, c.newLevel);
    EXPECT_EQ(nextLevelExperience, c.nextExperience);
    for (int k = 0; k < 5; k++) {
      EXPECT_EQ(levelUpRewards[k], c.rewards[k]) << "counter " << k;
      // A label shows with mode 1 exactly when its kind was counted in this pass; every other
      // label keeps 180.
      EXPECT_EQ(sceneTable[2 + k].mode, c.rewards[k] != 0 ? 1 : 180) << "label " << k;
    }
    EXPECT_EQ(maxHp, c.maxHp);
    EXPECT_EQ(totalStars, c.totalStars);
    EXPECT_EQ(freeStars, c.freeStars);
    EXPECT_EQ(attack, c.attack);
    EXPECT_EQ(defence, c.defence);
    EXPECT_EQ(allowance, c.allowance);
    EXPECT_EQ(hp, 33);
    // A pass only compares experience against the thresholds and never spends it.
    EXPECT_EQ(experience, c.experience);
    // Slot 9 shows the star count: mode 1 and glyph rewards[1] when stars were counted, else mode
    // 0 and srcX 0.
    EXPECT_EQ(digitTable[9].mode, c.rewards[1] != 0 ? 1 : 0);
    EXPECT_EQ(digitTable[9].srcX, 8 * c.rewards[1]);
  }
}

// Each preset writes exactly the fields of its column: every other integer of the record keeps a marker value.
TEST(ApplyPreset, EachPresetWritesExactlyItsColumn) {
  using Column = std::map<std::string, int>;
  // Each column lists every record field its preset writes, with the value. Any name absent from
  // the column must still read the marker after the call.
  const Column preset0 = {
      {"level", 1},   {"maxHp", 50},       {"hpShown", 50},     {"experience", 0},  {"nextLevelExperience", 20},
      {"money", 100}, {"handItems[0]", 0}, {"handItems[1]", 0}, {"handItems[2]", 0}};
  const Column preset1 = {{"level", 1},
                          {"maxHp", 50},
                          {"hpShown", 50},
                          {"hp", 50},
                          {"experience", 0},
                          {"nextLevelExperience", 20},
                          {"gainedExperience", 0},
                          {"money", 100},
                          {"actionStars[0]", 1},
                          {"actionStars[1]", 1},
                          {"actionStars[2]", 1},
                          {"actionStars[3]", 1},
                          {"attack", 1},
                          {"defence", 1},
                          {"normalMovieMode", 1},
                          {"handItems[0]", 0},
                          {"handItems[1]", 0},
                          {"handItems[2]", 0}};
  const Column preset2 = {{"level", 2},          {"maxHp", 50},
                          {"hpShown", 44},       {"powerGaugeShown", 10},
                          {"experience", 20},    {"nextLevelExperience", 60},
                          {"money", 100},        {"actionStars[0]", 1},
                          {"actionStars[1]", 1}, {"actionStars[2]", 1},
                          {"actionStars[3]", 1}, {"handItems[0]", 0},
                          {"handItems[1]", 0},   {"handItems[2]", 0}};
  Column preset9 = {{"level", 2},          {"maxHp", 50},        {"experience", 20},     {"money", 100},
                    {"attack", 2},         {"defence", 1},       {"normalMovieMode", 1}, {"easyMovieMode", 1},
                    {"handItems[0]", 0},   {"handItems[1]", 0},  {"handItems[2]", 0},    {"dayNumber", 1},
                    {"dayPhase", 0},       {"gameCleared", 0},   {"goalNumber", 1},      {"goalKind", 3},
                    {"goalCount", 1},      {"goalPeriod", 3},    {"goalState", 0},       {"encounterWins", 0},
                    {"encounterCount", 0}, {"allowance", 32},    {"totalStars", 1},      {"alwaysEasyMode", 0},
                    {"stockRows", 0},      {"itemGrades[0]", 0}, {"itemGrades[1]", 0},   {"itemGrades[2]", 0},
                    {"junkPickups", 1},    {"returnScene", 99}};
  // Preset 9 stocks 1, 1 and 2 in its first three places and empties the other twelve.
  for (int i = 0; i < 15; i++) preset9["stockItems[" + std::to_string(i) + "]"] = i < 2 ? 1 : i == 2 ? 2 : 0;
  for (int i = 0; i < 5; i++) preset9["exFlags[" + std::to_string(i) + "]"] = 0;
  const std::pair<int, const Column *> presets[] = {{0, &preset0}, {1, &preset1}, {2, &preset2}, {9, &preset9}};
  const Column nothing;
  // Presets 3, 5 and -1 are checked against an empty column, so they must write no field.
  const std::pair<int, const Column *> untouched[] = {{3, &nothing}, {5, &nothing}, {-1, &nothing}};

  // 4321 is a value no column holds, so a field left unwritten cannot be mistaken for one written.
  const int marker = 4321;
  for (const auto &cases :
       {std::vector<std::pair<int, const Column *>>(std::begin(presets), std::end(presets)),
        std::vector<std::pair<int, const Column *>>(std::begin(untouched), std::end(untouched))}) {
    for (const auto &[preset, column] : cases) {
      SCOPED_TRACE(testing::Message() << "preset " << preset);
      const std::vector<std::string> names = PlayerRecordNames();
      // Every field named by PlayerRecordNames is set to the marker through FindWatched before
      // each preset, so one case's writes cannot pass for the next case's.
      for (const std::string &name : names) *FindWatched(name.c_str()) = marker;
      ApplyPreset(preset);
      for (const std::string &name : names) {
        auto it = column->find(name);
        EXPECT_EQ(*FindWatched(name.c_str()), it == column->end() ? marker : it->second) << name;
      }
    }
  }
}

// The tutorial reaches the save screen through its level-up, one placed star and then preset 9.
TEST(ApplyPreset, TutorialEndStateAfterTheLevelUp) {
  ResetPlayerRecord();
  // Preset 1 followed by experience 20 gives the tutorial's level-up: level 2, threshold 60, one
  // star, attack 2 and allowance 32.
  ApplyPreset(1);
  experience = 20;
  LevelUp();
  // Placing the star moves it from the free pool to action 0, so freeStars drops from 1 to 0.
  actionStars[0] += 1;
  freeStars -= 1;
  // Preset 9 writes neither freeStars, actionStars nor nextLevelExperience, so these keep what the
  // level-up and the placed star left. That is why the threshold still reads 60.
  ApplyPreset(9);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(experience, 20);
  EXPECT_EQ(money, 100);
  EXPECT_EQ(allowance, 32);
  EXPECT_EQ(attack, 2);
  EXPECT_EQ(defence, 1);
  EXPECT_EQ(totalStars, 1);
  // Free stars are the total less the stars placed above the 1 each that preset 1 gives: 1 - (2 +
  // 1 + 1 + 1 - 4) = 0.
  EXPECT_EQ(freeStars, totalStars - (actionStars[0] + actionStars[1] + actionStars[2] + actionStars[3] - 4));
  EXPECT_EQ(nextLevelExperience, 60);
  const int stock[15] = {1, 1, 2};
  for (int i = 0; i < 15; i++) EXPECT_EQ(stockItems[i], stock[i]) << i;
  EXPECT_EQ(returnScene, 99);
}
