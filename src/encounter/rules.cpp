// The encounter rules: success test, damage, hurt, attention, escape, combo and the power-mode drain.
#include <algorithm>

#include "encounter/car.h"
#include "encounter/encounter.h"
#include "encounter/encounter_screen.h"
#include "game/player.h"
#include "platform/kit.h"
#include "render/renderer.h"

int opponentLevel = 0;
int opponentMaxHp = 0;
int opponentHp = 0;
int opponentHpShown = 0;
int opponentAttack = 0;
int opponentDefence = 0;
int weakArea = 0;
int opponentStars[6] = {};
int actionsPerTurn = 0;
int escapeGauge = 0;
int escapeGaugeShown = 0;
int escapeStep = 0;
int attention = 0;
int attentionShown = 0;
int elapsedTurns = 0;
int comboCount = 0;
int pickIndex = 0;
int playerPicks[kMaxPicks] = {};
int opponentPicks[kMaxPicks] = {};
int powerMode = 0;

static void LowerHp(int amount) { hp = std::max(0, hp - amount); }

void DamageOpponent() {
  int area = playerPicks[pickIndex];
  int combo = comboCount; // the success being judged is not counted yet
  int base, spread;
  if (powerMode == kPowerModeOn) {
    base = attack + combo + 8 + 6 * crowdLevel / 5 - opponentDefence / 3;
    spread = 5;
  } else {
    base = attack + combo + 5 + 11 * crowdLevel / 10 - opponentDefence / 2;
    spread = 3;
  }
  int value = area == weakArea ? 6 * base / 5 : base;
  // A hit always does something: below 1 it is exactly 1, and no random number is drawn for it.
  int damage = value < 1 ? 1 : RandomUpTo(spread) + value;
  opponentHp = std::max(0, opponentHp - damage);
  if (powerMode == 0) powerGauge = std::min(100, powerGauge + combo + 5);
}

void HurtPlayer() {
  int r = RandomUpTo(5);
  int change = powerMode == kPowerModeOn ? defence - opponentAttack - r - 7 : defence / 2 - opponentAttack - r - 10;
  // A high defence must not turn a hit into healing (and lift hp above maxHp): a hit changes hp by 0 at best.
  hp = std::max(0, hp + std::min(0, change));
}

void RaiseAttention(int kind) {
  if (kind == 0) {
    attention += crowdLevel + 6;
  } else {
    attention += crowdLevel + 15;
    int r = RandomUpTo(3);
    LowerHp(3 + opponentAttack / 3 + r);
  }
  attention = std::min(100, attention);
}

// From two successes in a row the combo label and its digits show the count; the tens digit only from 10.
static void ShowCombo() {
  if (comboCount < 2) return;
  sceneTable[kComboLabelSlot].mode = 1;
  digitTable[kComboTensDigit].srcX = comboCount / 10 * 8;
  digitTable[kComboOnesDigit].srcX = comboCount % 10 * 8;
  digitTable[kComboOnesDigit].mode = 1;
  if (comboCount > 9) digitTable[kComboTensDigit].mode = 1;
}

static void HideCombo() {
  sceneTable[kComboLabelSlot].mode = 0;
  digitTable[kComboTensDigit].mode = 0;
  digitTable[kComboOnesDigit].mode = 0;
}

static bool IsGuard(int action) { return action >= Guard1 && action <= Guard3; }

int ResolvePair() {
  int p = playerPicks[pickIndex];
  int o = opponentPicks[pickIndex];
  // An area succeeds against the guard of another area; the voice succeeds against everything but the guards.
  bool success = p == Voice ? o >= OpponentVoice : IsGuard(o) && o != p;
  if (success) {
    if (p == Voice) {
      escapeGauge = std::max(0, escapeGauge - 5);
    } else {
      DamageOpponent();
    }
    comboCount++;
    ShowCombo();
  } else {
    if (IsGuard(o) && p == Voice) {
      RaiseAttention(0);
    } else if (IsGuard(o)) {
      HurtPlayer(); // the same area was guarded
    } else if (o == OpponentVoice) {
      RaiseAttention(1);
    } else if (o == Flee) {
      escapeGauge = std::min(100, escapeGauge + escapeStep);
      LowerHp(3);
    }
    // An area action against the opponent's item fails without further effect: no opponent here picks the item.
    comboCount = 0;
    HideCombo();
  }
  if (powerMode == kPowerModeOn) powerGauge = std::max(0, powerGauge - (success ? 7 : 12));
  return success ? 0 : 1;
}
