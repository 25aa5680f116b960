// Lesson: the result screen (scene 71), second half of the bonus-mode lesson. A fixed result: 20 points of gained
// experience are counted into the experience one per frame, a label blinks until the player clicks, the panel
// turns into the level-up panel and the lesson ends.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "encounter/encounter.h"
#include "game/numbers.h"
#include "game/player.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/engine.h"
#include "tutorial/tutorial.h"
#include "ui/sounds.h"

const int kResultWindowMode = 40;

static SpriteSlot &resultPanel = sceneTable[kResultPanel];
static SpriteSlot &blinkLabel = sceneTable[kResultLabel];
const int kBlinkPlain = 17;   // blinking label frame (srcY) after an ordinary result
const int kBlinkLevelUp = 34; // the frame announcing a level-up

static int countTarget = 0; // experience at which the counting stops

const LessonPage resultPageTable[] = {
    {8, 1, 0, "result.8.1", nullptr, nullptr},
};
const int resultPageCount = sizeof(resultPageTable) / sizeof(resultPageTable[0]);

// Glyphs of `value` on `count` digit slots from `first`, most significant first.
static void SetDigitGlyphs(int first, int count, int value) {
  for (int i = count - 1; i >= 0; i--) {
    digitTable[first + i].srcX = 8 * (value % 10);
    value /= 10;
  }
}

// A two-digit count of the result table whose tens digit is hidden when it is 0. With shiftUnits the units digit
// then takes the tens digit's place, so a one-digit count starts where the column starts.
static void ShowSmallCount(int first, int value, int shiftUnits) {
  SetDigitGlyphs(first, 2, value);
  if (value >= 10) return;
  digitTable[first].mode = 0;
  if (shiftUnits) digitTable[first + 1].x = digitTable[first].x;
}

// The digit slots of the result table: the first slot, how many, and where the first one stands (9 px apart).
struct ResultDigits {
  int first, count, x, y;
};
static const ResultDigits resultDigitTable[] = {
    {0, 2, 378, 129},  {2, 2, 378, 150},                                        // elapsed time, best combo
    {4, 2, 378, 171},  {6, 2, 378, 192},  {8, 2, 378, 213},  {10, 2, 378, 234}, // successes per action
    {12, 2, 404, 171}, {14, 2, 404, 192}, {16, 2, 404, 213}, {18, 2, 404, 234}, // tries per action
    {20, 3, 378, 267}, {23, 4, 369, 293}, {27, 5, 360, 331}, {32, 5, 413, 331}, // bonus, gained, exp, next
};

// The scripted encounter behind the result: three turns, a best combo of two, and per action (the three areas,
// then the voice) the successes and the tries.
static const int resultSuccessTable[4] = {1, 1, 0, 1};
static const int resultTryTable[4] = {2, 1, 1, 2};

int LoadLessonResult() {
  ResetSceneStep();
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\bgz11000.als", 0, 0, 640, 480, 120) < 0) return -1;
  if (LoadSlotImage(resultPanel, ".\\GDF\\00-28.als", 217, 90, kResultPanelWidth, kResultPanelHeight, 1) < 0)
    return -1;
  if (LoadSlotImage(blinkLabel, ".\\GDF\\00-23.als", 247, 400, 146, 17, 0) < 0) return -1;
  blinkLabel.srcY = kBlinkPlain;
  if (LoadSlotImage(sceneTable[kFirstRewardRow], ".\\GDF\\00-29.als", 246, 159, 152, 19, 0) < 0) return -1;
  for (int k = 1; k < 5; k++)
    ShareSlotImage(sceneTable[kFirstRewardRow + k], sceneTable[kFirstRewardRow], 246, 159 + 19 * k, 152, 19, 0);
  for (int k = 0; k < 5; k++) sceneTable[kFirstRewardRow + k].srcY = 19 * k;
  if (LoadSlotImage(digitTable[0], ".\\GDF\\00-00.als", 0, 0, 8, 15, 1) < 0) return -1;
  for (const ResultDigits &d : resultDigitTable) {
    for (int i = 0; i < d.count; i++)
      ShareSlotImage(digitTable[d.first + i], digitTable[0], d.x + 9 * i, d.y, 8, 15, 1);
  }
  if (LoadLessonWindow(390) < 0) return -1;

  experience = 0;
  gainedExperience = 20;
  nextLevelExperience = 20;
  elapsedTurns = 3;
  ShowSmallCount(0, elapsedTurns, 0);
  ShowSmallCount(2, 2, 0);
  for (int a = 0; a < 4; a++) {
    ShowSmallCount(4 + 2 * a, resultSuccessTable[a], 0);
    ShowSmallCount(12 + 2 * a, resultTryTable[a], 1);
  }
  // No bonus mode was played: its experience shows as a single 0.
  SetDigitGlyphs(20, 3, 0);
  digitTable[20].mode = 0;
  digitTable[21].mode = 0;
  ShowNumber(7);
  ShowNumber(8);
  return 0;
}

// The two counters while the gained experience flows into the experience: the experience shows more digits as it
// grows, the gained experience fewer as it shrinks.
static void ShowCountedExperience() {
  SetDigitGlyphs(27, 5, experience);
  const int shownAbove[4] = {9999, 999, 99, 9};
  for (int i = 0; i < 4; i++)
    if (experience > shownAbove[i]) digitTable[27 + i].mode = 1;
  SetDigitGlyphs(23, 4, gainedExperience);
  const int hiddenBelow[3] = {1000, 100, 10};
  for (int i = 0; i < 3; i++)
    if (gainedExperience < hiddenBelow[i]) digitTable[23 + i].mode = 0;
}

void UpdateLessonResult() {
  switch (sceneStep) {
    case 0:
      PlayEffect(kSoundConfirm);
      sceneStep = 1;
      break;
    case 1:
      WaitMs(1000);
      countTarget = experience + gainedExperience;
      sceneStep = 3;
      break;
    case 3:
      if (experience == countTarget) {
        if (experience >= nextLevelExperience) blinkLabel.srcY = kBlinkLevelUp;
        stepFrames = 0;
        sceneStep = kResultLabelBlinks;
      } else {
        PlayEffect(kSoundCountTick);
        experience++;
        gainedExperience--;
      }
      ShowCountedExperience();
      break;
    case kResultLabelBlinks:
      // First shown after 76 frames, then 25 frames on and 25 off.
      stepFrames++;
      if (stepFrames > 75) {
        blinkLabel.mode = 1;
        stepFrames = 25;
      } else if (stepFrames > 50) {
        blinkLabel.mode = 0;
      }
      break;
    case 6:
      if (experience < nextLevelExperience) break;
      PlayEffect(kSoundLevelUp);
      level = 1;
      ShowLevelUp();
      blinkLabel.srcY = kBlinkPlain;
      blinkLabel.mode = 0;
      stepFrames = 0;
      sceneStep = 7;
      break;
    case 7:
      WaitMs(1500);
      sceneStep = 8;
      break;
    case 10: EndLesson(2); return;
    default: ShowLessonPage(resultPageTable, resultPageCount, sceneStep); break;
  }
  ApplyWindowRule(kResultWindowMode);
}

// The counting cannot be cut short: the screen takes a click only once the label blinks (after its first 25
// frames) and on its last page, and neither click plays a sound.
void LeftClickLessonResult() {
  if (sceneStep == kResultLabelBlinks) {
    if (stepFrames >= 25) sceneStep = 6;
  } else if (sceneStep == kResultLastPage) {
    sceneStep = 10;
  }
}
