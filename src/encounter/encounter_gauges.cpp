// The display steppers of the encounter screen. Each bar shows a value that follows the real one a unit per
// frame. They step in both directions, so a step that waits for them always ends, whatever a preset or power
// mode did to the real value.
#include "encounter/encounter.h"
#include "encounter/encounter_screen.h"
#include "encounter/screen_parts.h"
#include "game/player.h"
#include "render/renderer.h"

// Moves shown one unit towards target; 1 once they are equal.
static int StepTowards(int &shown, int target) {
  if (shown < target) {
    shown++;
  } else if (shown > target) {
    shown--;
  }
  return shown == target ? 1 : 0;
}

int StepHpShown() {
  int arrived = StepTowards(hpShown, hp);
  sceneTable[kHpBar].width = hpShown;
  return arrived;
}

int StepPowerGaugeShown() {
  int arrived = StepTowards(powerGaugeShown, powerGauge);
  sceneTable[kPowerBar].width = powerGaugeShown;
  return arrived;
}

// The opponent's bar is anchored on the right: it shrinks from its left end.
int StepOpponentHpShown() {
  int arrived = StepTowards(opponentHpShown, opponentHp);
  sceneTable[kOpponentHpBar].width = opponentHpShown;
  sceneTable[kOpponentHpBar].x = sceneTable[kOpponentHpFrame].x + 6 + opponentMaxHp - opponentHpShown;
  return arrived;
}

int StepAttentionShown() {
  int arrived = StepTowards(attentionShown, attention);
  sceneTable[kAttentionBar].width = attentionShown;
  return arrived;
}

// The escape bar grows to the left from the right end of its frame.
int StepEscapeShown() {
  int arrived = StepTowards(escapeGaugeShown, escapeGauge);
  sceneTable[kEscapeBar].width = escapeGaugeShown;
  sceneTable[kEscapeBar].x = sceneTable[kEscapeFrame].x + 106 - escapeGaugeShown;
  return arrived;
}
