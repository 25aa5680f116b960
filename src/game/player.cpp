// The player's record. It lives for the whole run; only the movie modes start at 1.
#include "game/player.h"

// Storage for the globals player.h declares. BuildSlotRecord writes every field from dayNumber
// through easyMovieMode into a slot file; the fields from stockItemData on are never written to
// it.
int dayNumber = 0;
int level = 0;
int money = 0;
int gameCleared = 0;
int goalNumber = 0, goalKind = 0, goalCount = 0, goalPeriod = 0, goalState = 0;
int experience = 0;
int maxHp = 0;
int dayPhase = 0;
int encounterWins = 0;
int encounterCount = 0;
// BuildSlotRecord stores attack and defence as a single byte each, with 30 added to the value.
int attack = 0;
int defence = 0;
int allowance = 0;
int totalStars = 0;
int actionStars[4] = {0, 0, 0, 0};
int alwaysEasyMode = 0;
int handItems[3] = {0, 0, 0};
int stockItems[15] = {};
int stockRows = 0;
int itemGrades[3] = {0, 0, 0};
int junkPickups = 0;
int exFlags[5] = {};
int normalMovieMode = 1;
int easyMovieMode = 1;
// Since it is not saved, an item 6 has no extra value here after a slot file is loaded.
int stockItemData[15] = {};
int nextLevelExperience = 0;
int gainedExperience = 0;
int hp = 0;
int hpShown = 0;
int powerGauge = 0;
int powerGaugeShown = 0;
int freeStars = 0;
int levelUpRewards[5] = {};
int returnScene = 0;
