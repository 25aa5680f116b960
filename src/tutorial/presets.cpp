// The car and encounter fields of the tutorial's starting states: preset 0 for the first car lesson, 1 for the
// encounter lesson, 2 for the second car lesson.
#include "encounter/presets.h"

#include "encounter/car.h"
#include "encounter/encounter.h"

static void ClearCarPlaces() {
  for (TargetSlot &t : targetSlots) t.present = 0;
  for (PickupSlot &p : pickupSlots) p.present = 0;
}

static void SetCarView(int playerX, int panel1) {
  savedCarView[0] = playerX;
  for (int i = 0; i < 3; i++) savedCarView[1 + i] = panel1 + 640 * i;
}

// The floor item in the last panel of the first car, in both car lessons.
static void PlaceTutorialItem() { pickupSlots[0 * kCarPickups + 2] = {1, 0, 120}; }

static void ApplyEncounterPreset() {
  opponentLevel = 1;
  opponentMaxHp = opponentHp = opponentHpShown = 70;
  opponentAttack = 2;
  opponentDefence = 3;
  weakArea = Area1;
  const int stars[6] = {2, 1, 1, 1, 1, 1};
  for (int i = 0; i < 6; i++) opponentStars[i] = stars[i];
  actionsPerTurn = 3;
  escapeGauge = escapeGaugeShown = 0;
  escapeStep = 10;
  attention = attentionShown = 0;
  elapsedTurns = 1;
  comboCount = 0;
  crowdLevel = 6;
}

void ApplyCarEncounterPreset(int preset) {
  switch (preset) {
    case 0:
      carIndex = 0;
      lastCar = 1;
      carCrowd[0] = 5;
      carCrowd[1] = 6;
      crowdLevel = 5;
      SetCarView(242, -640);
      facingLeft = 0;
      scrollState = 0;
      rideKind = 3;
      ClearCarPlaces();
      // One opponent, in the second car.
      targetSlots[1 * kCarTargets + 0] = {1, 0, 1, 1, 361, 166};
      PlaceTutorialItem();
      break;
    case 1: ApplyEncounterPreset(); break;
    case 2:
      carIndex = 1;
      lastCar = 1;
      carCrowd[0] = 6;
      crowdLevel = 6;
      SetCarView(242, -60);
      facingLeft = 0;
      scrollState = 0;
      ClearCarPlaces();
      PlaceTutorialItem();
      break;
    default: break;
  }
}
