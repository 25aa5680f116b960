// The tutorial's presets: the player record's fields, then the car and encounter fields of the starting states
// (preset 0 for the first car lesson, 1 for the encounter lesson, 2 for the second car lesson).
#include "tutorial/presets.h"

#include "encounter/car.h"
#include "encounter/encounter.h"
#include "game/player.h"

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

static void SetHandItemsEmpty() {
  for (int i = 0; i < 3; i++) handItems[i] = 0;
}

static void SetActionStarsToOne() {
  for (int i = 0; i < 4; i++) actionStars[i] = 1;
}

// Fixed states of the record: 0, 1 and 2 start the tutorial's car and encounter lessons, 9 is the state stored
// at the end of the tutorial. Each writes only its own fields; every other field keeps its value.
void ApplyPreset(int preset) {
  switch (preset) {
    case 0:
      level = 1;
      maxHp = 50;
      hpShown = 50;
      experience = 0;
      nextLevelExperience = 20;
      money = 100;
      SetHandItemsEmpty();
      break;
    case 1:
      level = 1;
      maxHp = 50;
      hpShown = 50;
      hp = 50;
      experience = 0;
      nextLevelExperience = 20;
      gainedExperience = 0;
      money = 100;
      SetActionStarsToOne();
      attack = 1;
      defence = 1;
      normalMovieMode = 1;
      SetHandItemsEmpty();
      break;
    case 2:
      level = 2;
      maxHp = 50;
      hpShown = 44;
      powerGaugeShown = 10;
      experience = 20;
      nextLevelExperience = 60;
      money = 100;
      SetActionStarsToOne();
      SetHandItemsEmpty();
      break;
    case 9:
      level = 2;
      maxHp = 50;
      experience = 20;
      money = 100;
      attack = 2;
      defence = 1;
      normalMovieMode = 1;
      easyMovieMode = 1;
      SetHandItemsEmpty();
      dayNumber = 1;
      dayPhase = 0;
      gameCleared = 0;
      goalNumber = 1;
      goalKind = 3;
      goalCount = 1;
      goalPeriod = 3;
      goalState = 0;
      encounterWins = 0;
      encounterCount = 0;
      allowance = 32;
      totalStars = 1;
      alwaysEasyMode = 0;
      for (int i = 0; i < 15; i++) stockItems[i] = 0;
      stockItems[0] = 1;
      stockItems[1] = 1;
      stockItems[2] = 2;
      stockRows = 0;
      for (int i = 0; i < 3; i++) itemGrades[i] = 0;
      junkPickups = 1;
      for (int i = 0; i < 5; i++) exFlags[i] = 0;
      returnScene =
          kReturnFromTutorialEnd; // tells the save-slot screen that it was reached from the end of the tutorial
      break;
    default: break;
  }
  ApplyCarEncounterPreset(preset);
}
