// The encounter rules judged pair by pair, with the random numbers scripted.
#include <gtest/gtest.h>

#include <vector>

#include "encounter/car.h"
#include "encounter/encounter.h"
#include "encounter/encounter_screen.h"
#include "game/player.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "render/renderer.h"
#include "tutorial/presets.h"

namespace {

// The tutorial opponent against the tutorial player: attack 1, defence 1, HP 50 of 50, an empty power gauge.
// The escape gauge starts at 20 so that a fall shows.
class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    ApplyCarEncounterPreset(1);
    maxHp = hp = 50;
    attack = 1;
    defence = 1;
    powerGauge = 0;
    powerMode = 0;
    escapeGauge = 20;
    pickIndex = 0;
    sceneTable[kComboLabelSlot] = SpriteSlot{};
    digitTable[kComboTensDigit] = SpriteSlot{};
    digitTable[kComboOnesDigit] = SpriteSlot{};
  }

  void Script(std::vector<int> values) { HeadlessScriptRandom(values.data(), static_cast<int>(values.size())); }

  int Judge(int player, int opponent) {
    playerPicks[pickIndex] = player;
    opponentPicks[pickIndex] = opponent;
    return ResolvePair();
  }
};

struct PairCase {
  int player, opponent;
  int result; // 0 success, 1 failure
  int opponentHp, hp, attention, escape, power, combo;
};

// Every pair with every random number 2. Area successes deal 11 + 2, on the weak area 1 trunc(6 * 11 / 5) + 2;
// a guarded area costs 10 + 2 + 2; the opponent's voice costs 3 + 0 + 2 HP and 6 + 15 attention.
const PairCase pairTable[] = {
    {Area1, Guard1, 1, 70, 36, 0, 20, 0, 0},  {Area1, Guard2, 0, 55, 50, 0, 20, 5, 1},
    {Area1, Guard3, 0, 55, 50, 0, 20, 5, 1},  {Area1, OpponentVoice, 1, 70, 45, 21, 20, 0, 0},
    {Area1, Flee, 1, 70, 47, 0, 30, 0, 0},    {Area1, OpponentItem, 1, 70, 50, 0, 20, 0, 0},
    {Area2, Guard1, 0, 57, 50, 0, 20, 5, 1},  {Area2, Guard2, 1, 70, 36, 0, 20, 0, 0},
    {Area2, Guard3, 0, 57, 50, 0, 20, 5, 1},  {Area2, OpponentVoice, 1, 70, 45, 21, 20, 0, 0},
    {Area2, Flee, 1, 70, 47, 0, 30, 0, 0},    {Area2, OpponentItem, 1, 70, 50, 0, 20, 0, 0},
    {Area3, Guard1, 0, 57, 50, 0, 20, 5, 1},  {Area3, Guard2, 0, 57, 50, 0, 20, 5, 1},
    {Area3, Guard3, 1, 70, 36, 0, 20, 0, 0},  {Area3, OpponentVoice, 1, 70, 45, 21, 20, 0, 0},
    {Area3, Flee, 1, 70, 47, 0, 30, 0, 0},    {Area3, OpponentItem, 1, 70, 50, 0, 20, 0, 0},
    {Voice, Guard1, 1, 70, 50, 12, 20, 0, 0}, {Voice, Guard2, 1, 70, 50, 12, 20, 0, 0},
    {Voice, Guard3, 1, 70, 50, 12, 20, 0, 0}, {Voice, OpponentVoice, 0, 70, 50, 0, 15, 0, 1},
    {Voice, Flee, 0, 70, 50, 0, 15, 0, 1},    {Voice, OpponentItem, 0, 70, 50, 0, 15, 0, 1},
};

TEST_F(RulesTest, EveryPairHasItsResultAndConsequences) {
  for (const PairCase &c : pairTable) {
    SetUp();
    SCOPED_TRACE(testing::Message() << "player " << c.player << " opponent " << c.opponent);
    Script({2, 2, 2});
    EXPECT_EQ(Judge(c.player, c.opponent), c.result);
    EXPECT_EQ(opponentHp, c.opponentHp);
    EXPECT_EQ(hp, c.hp);
    EXPECT_EQ(attention, c.attention);
    EXPECT_EQ(escapeGauge, c.escape);
    EXPECT_EQ(powerGauge, c.power);
    EXPECT_EQ(comboCount, c.combo);
    EXPECT_EQ(pickIndex, 0); // the caller advances it
  }
}

// The ends of every range of the tutorial opponent's numbers. A scripted 9 is cut to the largest number the
// rule may draw, so these rows also pin each rule's spread.
struct WorkedCase {
  int player, opponent, random, combo;
  int opponentHp, hp;
};
const WorkedCase workedTable[] = {
    {Area2, Guard1, 0, 0, 70 - 11, 50}, // off the weak area: 11 + c ...
    {Area2, Guard1, 9, 0, 70 - 14, 50}, // ... plus 0..3
    {Area1, Guard2, 0, 0, 70 - 13, 50}, // weak area: 13..16 at c = 0
    {Area1, Guard2, 9, 0, 70 - 16, 50},
    {Area2, Guard1, 0, 2, 70 - 13, 50}, // the combo before the success counts: c = 2
    {Area1, Guard2, 0, 2, 70 - 15, 50}, // trunc(6 * 13 / 5)
    {Area1, Guard1, 0, 0, 70, 50 - 12}, // a guarded area costs 12..17
    {Area1, Guard1, 9, 0, 70, 50 - 17},
    {Area3, OpponentVoice, 0, 0, 70, 50 - 3}, // the opponent's voice costs 3..6
    {Area3, OpponentVoice, 9, 0, 70, 50 - 6},
};

TEST_F(RulesTest, TutorialOpponentNumbers) {
  for (const WorkedCase &c : workedTable) {
    SetUp();
    SCOPED_TRACE(testing::Message() << "player " << c.player << " opponent " << c.opponent << " random " << c.random
                                    << " combo " << c.combo);
    comboCount = c.combo;
    Script({c.random});
    Judge(c.player, c.opponent);
    EXPECT_EQ(opponentHp, c.opponentHp);
    EXPECT_EQ(hp, c.hp);
  }
}

// Below 1 a hit does exactly 1 and draws nothing; the weak-area factor is applied before that test.
TEST_F(RulesTest, MinimumDamageDrawsNoRandomNumber) {
  struct Case {
    int player, defence, damage;
    bool draws;
  };
  const Case cases[] = {
      {Area2, 40, 1, false},    // base 1 + 5 + 6 - 20 = -8
      {Area2, 24, 1, false},    // base 0
      {Area1, 24, 1, false},    // weak area, trunc(6 * 0 / 5) = 0
      {Area2, 22, 1 + 3, true}, // base 1 is no minimum
      {Area1, 22, 1 + 3, true}, // weak area, trunc(6 / 5) = 1
      {Area1, 20, 2 + 3, true}, // weak area, trunc(6 * 2 / 5) = 2
  };
  for (const Case &c : cases) {
    SetUp();
    SCOPED_TRACE(testing::Message() << "player " << c.player << " defence " << c.defence);
    opponentDefence = c.defence;
    Script({3, 0});
    EXPECT_EQ(Judge(c.player, Guard3), 0);
    EXPECT_EQ(opponentHp, 70 - c.damage);
    // The script's next number shows whether the first one was taken.
    EXPECT_EQ(RandomUpTo(3), c.draws ? 0 : 3);
  }
}

TEST_F(RulesTest, OpponentHpStopsAtZero) {
  opponentHp = 5;
  Script({0, 0});
  Judge(Area2, Guard1);
  EXPECT_EQ(opponentHp, 0);
  Judge(Area2, Guard1);
  EXPECT_EQ(opponentHp, 0);
}

TEST_F(RulesTest, GaugesStopAtTheirLimits) {
  powerGauge = 98;
  Script({0});
  Judge(Area2, Guard1);
  EXPECT_EQ(powerGauge, 100);
  escapeGauge = 95;
  hp = 2;
  Judge(Area2, Flee);
  EXPECT_EQ(escapeGauge, 100);
  EXPECT_EQ(hp, 0);
  escapeGauge = 3;
  Judge(Voice, Flee);
  EXPECT_EQ(escapeGauge, 0);
  attention = 90;
  hp = 4;
  Script({3});
  Judge(Area2, OpponentVoice);
  EXPECT_EQ(attention, 100);
  EXPECT_EQ(hp, 0);
}

struct ComboCase {
  int before; // comboCount before the success
  int labelMode, tensMode, onesMode, tensSrcX, onesSrcX;
};
const ComboCase comboTable[] = {
    {0, 0, 0, 0, 0, 0},  // 1: nothing shown
    {1, 1, 0, 1, 0, 16}, // 2: the label and the ones digit
    {8, 1, 0, 1, 0, 72}, // 9
    {9, 1, 1, 1, 8, 0},  // 10: the tens digit too
    {10, 1, 1, 1, 8, 8}, // 11
};

TEST_F(RulesTest, ComboDisplayFollowsTheCount) {
  for (const ComboCase &c : comboTable) {
    SetUp();
    SCOPED_TRACE(testing::Message() << "combo before " << c.before);
    comboCount = c.before;
    Judge(Voice, Flee);
    EXPECT_EQ(comboCount, c.before + 1);
    EXPECT_EQ(sceneTable[kComboLabelSlot].mode, c.labelMode);
    EXPECT_EQ(digitTable[kComboTensDigit].mode, c.tensMode);
    EXPECT_EQ(digitTable[kComboOnesDigit].mode, c.onesMode);
    if (c.labelMode == 1) {
      EXPECT_EQ(digitTable[kComboTensDigit].srcX, c.tensSrcX);
      EXPECT_EQ(digitTable[kComboOnesDigit].srcX, c.onesSrcX);
    }
  }
  // Any failure hides all three and starts the count again.
  Judge(Voice, Guard1);
  EXPECT_EQ(comboCount, 0);
  EXPECT_EQ(sceneTable[kComboLabelSlot].mode, 0);
  EXPECT_EQ(digitTable[kComboTensDigit].mode, 0);
  EXPECT_EQ(digitTable[kComboOnesDigit].mode, 0);
}

// Power mode: harder hits (spread 0..5), no gain, and every pair drains the gauge, 7 after a success and 12 after a
// failure, never below 0.
TEST_F(RulesTest, PowerModeDrainsTheGauge) {
  powerMode = kPowerModeOn;
  powerGauge = 50;
  Script({9});
  EXPECT_EQ(Judge(Area2, Guard1), 0);
  EXPECT_EQ(opponentHp, 70 - (1 + 8 + 7 - 1 + 5)); // A + c + 8 + trunc(6k/5) - trunc(D/3), plus 5
  EXPECT_EQ(powerGauge, 43);
  EXPECT_EQ(Judge(Voice, OpponentVoice), 0);
  EXPECT_EQ(powerGauge, 36);
  EXPECT_EQ(Judge(Voice, Guard2), 1);
  EXPECT_EQ(powerGauge, 24);
  Script({0});
  EXPECT_EQ(Judge(Area3, Guard3), 1);
  EXPECT_EQ(hp, 50 - 8); // defence - opponentAttack - 0 - 7
  EXPECT_EQ(powerGauge, 12);
  Judge(Area3, Flee);
  EXPECT_EQ(powerGauge, 0);
  Judge(Area3, Flee);
  EXPECT_EQ(powerGauge, 0);
}

// A defence above the opponent's attack would make the hit's change positive; it must never heal.
TEST_F(RulesTest, HurtPlayerNeverRaisesHp) {
  for (int mode : {0, kPowerModeOn}) {
    SetUp();
    SCOPED_TRACE(testing::Message() << "powerMode " << mode);
    powerMode = mode;
    powerGauge = 100;
    defence = 30;
    hp = 40;
    Script({0});
    Judge(Area2, Guard2);
    EXPECT_EQ(hp, 40); // the change would be +3 (normal) or +21 (power mode)
  }
}

} // namespace
