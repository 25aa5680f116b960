// The turn sequence of the encounter screen: laying out a turn, the player's picks, the start, the reveal and
// judgement of each pair, and clearing the turn.
#include "core/frame.h"
#include "encounter/encounter.h"
#include "encounter/encounter_screen.h"
#include "encounter/screen_parts.h"
#include "platform/kit.h"
#include "render/renderer.h"
#include "ui/sounds.h"

const int kStarWidth = 18; // one star of a star bar
const int kStarRow = 17;   // star bar sheets hold one row per number of stars used

void BeginTurn() {
  PlayEffect(kSoundPick);
  for (int k = 0; k < actionsPerTurn && k < kMaxPicks; k++) {
    SpriteSlot &panel = sceneTable[kOpponentPanels + k];
    panel.mode = 1;
    panel.srcX = 0; // face down
    panel.srcY = 0;
    // The opponent's picks use up her stars at once, so the player sees which actions she took.
    sceneTable[kOpponentStarBars + opponentPicks[k]].srcY += kStarRow;
  }
  pickIndex = 0;
  sceneTable[kStartButton].mode = 150;
  sceneTable[kCancelButton].mode = 150;
  SpriteSlot &prompt = sceneTable[kPromptStrip];
  prompt.mode = 1;
  prompt.x = 35;
  prompt.y = 360;
  prompt.srcY = 0;
}

void PickAction(int row) {
  SpriteSlot &stars = sceneTable[kPlayerStarBars + row];
  int owned = stars.width / kStarWidth;
  int used = stars.srcY / kStarRow;
  if (used >= owned) return;
  // The caller stops offering picks at actionsPerTurn; past the last pick place a click must not write on.
  if (pickIndex >= kMaxPicks) return;
  PlayEffect(kSoundPickAction);
  playerPicks[pickIndex] = row;
  SpriteSlot &pick = sceneTable[kPickSlots + pickIndex];
  pick.srcX = 40 * row + 40;
  pick.srcY = 0;
  pick.mode = 1;
  stars.srcY += kStarRow;
  pickIndex++;
}

void StartResolution() {
  PlayEffect(kSoundStart);
  sceneTable[kStartButton].mode = 0;
  sceneTable[kCancelButton].mode = 0;
  sceneTable[kMovieModeButton].mode = 0;
  pickIndex = 0;
}

int RevealAndJudge() {
  WaitMs(600);
  int t = pickIndex;
  int cell = 40 * (opponentPicks[t] + 1);
  if (cell == 160) cell = 320; // the opponent's voice has its own cell; 160 is the player's voice
  sceneTable[kOpponentPanels + t].srcX = cell;
  int result = ResolvePair();
  SpriteSlot &mark = sceneTable[kResultMarks + t];
  mark.srcX = 50 * result;
  mark.mode = 1;
  PlayEffect(result == 0 ? kSoundSuccess : kSoundFailure);
  return result;
}

void FinishPair() {
  const SpriteSlot &centre = sceneTable[kCentrePanel];
  SpriteSlot &prompt = sceneTable[kPromptStrip];
  prompt.mode = 1;
  prompt.srcY = kStarRow; // the continue prompt
  prompt.x = 247;
  prompt.y = centre.y + centre.height + 20;
  stepFrames = 0;
  pickIndex++;
}

void EndTurn() {
  pickIndex = 0;
  for (int slot = kPlayerStarBars; slot < kOpponentStarBars + 6; slot++) sceneTable[slot].srcY = 0;
  for (int slot = kPickSlots; slot < kResultMarks + kMaxPicks; slot++) sceneTable[slot].mode = 0;
  elapsedTurns++;
  SetTwoDigits(4, elapsedTurns);
}
