// The encounter screen on the headless kit with the generated game data: layout, picks, reveals, the end of a
// turn and the gauges.
#include <gtest/gtest.h>

#include "app/shell.h"
#include "core/scene_ids.h"
#include "encounter/encounter.h"
#include "encounter/encounter_screen.h"
#include "encounter/screen_fixture.h"
#include "encounter/screen_parts.h"
#include "game/player.h"
#include "platform/kit_headless.h"
#include "render/renderer.h"
#include "tutorial/presets.h"

namespace {

class EncounterScreenTest : public ScreenTest {
 protected:
  // The encounter lesson's starting player (the values of its preset), then the screen's load.
  void Load() {
    level = 1;
    maxHp = hp = hpShown = 50;
    attack = defence = 1;
    for (int &s : actionStars) s = 1;
    for (int &h : handItems) h = 0;
    powerGauge = 0;
    currentScene = kSceneLessonEncounter;
    sceneStep = 7;
    ApplyPreset(1); // as the encounter lesson loads the screen
    ASSERT_EQ(LoadEncounterScreen(), 0);
  }

  // One turn's set-up and the player's three picks, as the lesson does them.
  void PlayPicks(int o0, int o1, int o2, int p0, int p1, int p2) {
    opponentPicks[0] = o0;
    opponentPicks[1] = o1;
    opponentPicks[2] = o2;
    BeginTurn();
    PickAction(p0);
    PickAction(p1);
    PickAction(p2);
  }
};

TEST_F(EncounterScreenTest, LayoutForThreeActionsPerTurn) {
  powerGaugeShown = 0;
  Load();
  EXPECT_EQ(sceneStep, 0);
  EXPECT_EQ(actionsPerTurn, 3);
  EXPECT_EQ(powerMode, 0);
  const SpriteSlot &panel = sceneTable[kCentrePanel];
  EXPECT_EQ(panel.x, 245);
  EXPECT_EQ(panel.y, 159);
  EXPECT_EQ(panel.width, 150);
  EXPECT_EQ(panel.height, 148);
  EXPECT_EQ(panel.mode, 0);
  EXPECT_EQ(sceneTable[kStartButton].x, 255);
  EXPECT_EQ(sceneTable[kStartButton].y, 327);
  EXPECT_EQ(sceneTable[kCancelButton].x, 345);
  EXPECT_EQ(sceneTable[kCancelButton].y, 327);
  for (int k = 0; k < 3; k++) {
    EXPECT_EQ(sceneTable[kPickSlots + k].y, 160 + 53 * k);
    EXPECT_EQ(sceneTable[kOpponentPanels + k].y, 160 + 53 * k);
    EXPECT_EQ(sceneTable[kResultMarks + k].y, 154 + 53 * k);
  }
  // The opponent's HP bar fills its frame, which is anchored at the right edge.
  EXPECT_EQ(sceneTable[kOpponentHpFrame].x, 552);
  EXPECT_EQ(sceneTable[kOpponentHpBar].x, 558);
  EXPECT_EQ(sceneTable[kOpponentHpBar].width, 70);
  // The opponent's voice has its own icon; the player's star bars take one star each.
  EXPECT_EQ(sceneTable[kOpponentActionIcons + OpponentVoice].srcX, 320);
  EXPECT_EQ(sceneTable[kPlayerStarBars].width, 18);
  EXPECT_EQ(sceneTable[kPlayerStarBars].srcX, 89);
  EXPECT_EQ(sceneTable[kOpponentStarBars + Guard1].x, 573 - 36);
  // Elapsed time 01 and the opponent's level 01.
  EXPECT_EQ(digitTable[4].srcX, 0);
  EXPECT_EQ(digitTable[5].srcX, 8);
  EXPECT_EQ(digitTable[3].srcX, 8);
  EXPECT_EQ(overlayTable[0].mode, 1); // the screen opens under the black veil
}

TEST_F(EncounterScreenTest, AFullPowerGaugeStartsPowerMode) {
  powerGaugeShown = 100;
  Load();
  EXPECT_EQ(powerMode, kPowerModeOn);
  EXPECT_EQ(sceneTable[kPowerButton].srcX, kPowerModeOn);
  EXPECT_EQ(sceneTable[kPowerBar].srcY, 11);
}

TEST_F(EncounterScreenTest, AOneStarActionIsPickedOncePerTurn) {
  Load();
  opponentPicks[0] = Guard3;
  opponentPicks[1] = OpponentVoice;
  opponentPicks[2] = Guard1;
  BeginTurn();
  EXPECT_EQ(sceneTable[kOpponentPanels].mode, 1);
  EXPECT_EQ(sceneTable[kOpponentStarBars + Guard3].srcY, 17);
  EXPECT_EQ(sceneTable[kStartButton].mode, 150);
  EXPECT_EQ(sceneTable[kPromptStrip].mode, 1);
  int sounds = HeadlessSoundsStarted();
  PickAction(Area2);
  EXPECT_EQ(HeadlessSoundsStarted(), sounds + 1);
  EXPECT_EQ(pickIndex, 1);
  EXPECT_EQ(playerPicks[0], Area2);
  EXPECT_EQ(sceneTable[kPickSlots].srcX, 80);
  EXPECT_EQ(sceneTable[kPickSlots].mode, 1);
  EXPECT_EQ(sceneTable[kPlayerStarBars + Area2].srcY, 17);
  PickAction(Area2); // no star left: nothing at all
  EXPECT_EQ(HeadlessSoundsStarted(), sounds + 1);
  EXPECT_EQ(pickIndex, 1);
  EXPECT_EQ(sceneTable[kPickSlots + 1].mode, 0);
  EXPECT_EQ(sceneTable[kPlayerStarBars + Area2].srcY, 17);
}

// Past the six pick places a further pick must not write beyond them.
TEST_F(EncounterScreenTest, PicksStopAtTheLastPickPlace) {
  Load();
  sceneTable[kPlayerStarBars + Voice].width = 6 * 18; // six stars on the voice
  BeginTurn();
  for (int i = 0; i < 8; i++) PickAction(Voice);
  EXPECT_EQ(pickIndex, kMaxPicks);
  EXPECT_EQ(sceneTable[kOpponentPanels].srcX, 0); // the slot after the pick places is untouched
  EXPECT_EQ(sceneTable[kPlayerStarBars + Voice].srcY, 17 * kMaxPicks);
}

TEST_F(EncounterScreenTest, RevealShowsTheOpponentsCellsAndJudges) {
  Load();
  PlayPicks(OpponentVoice, Flee, Guard1, Voice, Area1, Area2);
  StartResolution();
  EXPECT_EQ(pickIndex, 0);
  EXPECT_EQ(sceneTable[kStartButton].mode, 0);
  EXPECT_EQ(sceneTable[kMovieModeButton].mode, 0);
  const int cells[3] = {320, 200, 40};
  const int marks[3] = {0, 50, 0}; // voice beats her voice; an area fails against flight
  for (int k = 0; k < 3; k++) {
    long long clock = HeadlessClockMs();
    int result = RevealAndJudge();
    EXPECT_EQ(HeadlessClockMs() - clock, 600);
    EXPECT_EQ(result, marks[k] / 50);
    EXPECT_EQ(sceneTable[kOpponentPanels + k].srcX, cells[k]);
    EXPECT_EQ(sceneTable[kResultMarks + k].srcX, marks[k]);
    EXPECT_EQ(sceneTable[kResultMarks + k].mode, 1);
    FinishPair();
    EXPECT_EQ(pickIndex, k + 1);
    EXPECT_EQ(sceneTable[kPromptStrip].srcY, 17);
    EXPECT_EQ(sceneTable[kPromptStrip].x, 247);
    EXPECT_EQ(sceneTable[kPromptStrip].y, 327);
  }
  EXPECT_EQ(comboCount, 1);
  EndTurn();
  EXPECT_EQ(pickIndex, 0);
  for (int slot = kPlayerStarBars; slot < kOpponentStarBars + 6; slot++) EXPECT_EQ(sceneTable[slot].srcY, 0);
  for (int slot = kPickSlots; slot < kResultMarks + kMaxPicks; slot++) EXPECT_EQ(sceneTable[slot].mode, 0);
  EXPECT_EQ(elapsedTurns, 2);
  EXPECT_EQ(digitTable[4].srcX, 0);
  EXPECT_EQ(digitTable[5].srcX, 16);
  EXPECT_EQ(comboCount, 1); // a combo carries over into the next turn
}

TEST_F(EncounterScreenTest, OpponentHpBarShrinksFromItsLeftEnd) {
  Load();
  opponentHp = 58;
  for (int frame = 1; frame <= 12; frame++) {
    int arrived = StepOpponentHpShown();
    EXPECT_EQ(arrived, frame == 12 ? 1 : 0);
    EXPECT_EQ(sceneTable[kOpponentHpBar].x, 558 + frame);
    EXPECT_EQ(sceneTable[kOpponentHpBar].width, 70 - frame);
  }
  EXPECT_EQ(StepOpponentHpShown(), 1);
  EXPECT_EQ(sceneTable[kOpponentHpBar].x, 570);
}

// Every stepper moves one unit a frame towards its value, up or down, so a step waiting for it always ends.
TEST_F(EncounterScreenTest, EveryStepperArrivesInBothDirections) {
  struct Case {
    const char *name;
    int (*step)();
    int *shown, *value;
    int slot;
    int from, to;
  };
  const Case cases[] = {
      {"hp up", StepHpShown, &hpShown, &hp, 6, 44, 50},
      {"hp down", StepHpShown, &hpShown, &hp, 6, 50, 36},
      {"power down", StepPowerGaugeShown, &powerGaugeShown, &powerGauge, 8, 10, 0},
      {"power up", StepPowerGaugeShown, &powerGaugeShown, &powerGauge, 8, 0, 5},
      {"opponent up", StepOpponentHpShown, &opponentHpShown, &opponentHp, 11, 60, 64},
      {"attention up", StepAttentionShown, &attentionShown, &attention, 14, 0, 21},
      {"attention down", StepAttentionShown, &attentionShown, &attention, 14, 30, 21},
      {"escape up", StepEscapeShown, &escapeGaugeShown, &escapeGauge, 13, 0, 10},
      {"escape down", StepEscapeShown, &escapeGaugeShown, &escapeGauge, 13, 10, 5},
  };
  Load();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    *c.shown = c.from;
    *c.value = c.to;
    int frames = 0;
    while (c.step() == 0 && frames < 200) frames++;
    EXPECT_EQ(frames + 1, c.to > c.from ? c.to - c.from : c.from - c.to);
    EXPECT_EQ(*c.shown, c.to);
    EXPECT_EQ(sceneTable[c.slot].width, c.to);
  }
  // The escape bar grows to the left from the right end of its frame.
  EXPECT_EQ(sceneTable[kEscapeBar].x, 522 + 106 - 5);
}

class EncounterScreenMissingDataTest : public EncounterScreenTest {
 protected:
  void SetUp() override { Open(false); }
};

TEST_F(EncounterScreenMissingDataTest, AMissingPictureStopsTheLoad) {
  currentScene = kSceneLessonEncounter;
  EXPECT_EQ(LoadEncounterScreen(), -1);
  EXPECT_EQ(quitRequested, 1);
}

} // namespace
