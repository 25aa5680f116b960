// The player's record: plain globals treated as one record, most of them stored in the slot save files.
#pragma once

extern int dayNumber;   // 1..999
extern int level;       // 1..99
extern int money;       // 0..99999
extern int gameCleared; // 0/1
extern int goalNumber, goalKind, goalCount, goalPeriod, goalState;
extern int experience;          // 0..99999
extern int maxHp;               // 50..200
extern int dayPhase;            // 0 in the morning; non-zero after the midday switch
extern int encounterWins;       // 0..9999
extern int encounterCount;      // 0..9999
extern int attack;              // 1..30
extern int defence;             // 1..30
extern int allowance;           // 0..999, added to money every morning
extern int totalStars;          // 0..20, earned by level-ups
extern int actionStars[4];      // 1..6 stars on each of the four player actions
extern int alwaysEasyMode;      // 0/1
extern int handItems[3];        // carried items, 0 = empty
extern int stockItems[15];      // the stock; the first 5 * (stockRows + 1) places are usable
extern int stockRows;           // 0..2
extern int itemGrades[3];       // grades of items 9, 10, 11
extern int junkPickups;         // 0..999
extern int exFlags[5];          // 0/1
extern int normalMovieMode;     // 0 nothing, 1 movie, 2 still picture after a success in normal encounters
extern int easyMovieMode;       // the same for easy-mode encounters
extern int stockItemData[15];   // extra value of an item 6 in the stock place of the same index
extern int nextLevelExperience; // always LevelThreshold(level)
extern int gainedExperience;    // experience won by the last encounter, counted in on the result screen
extern int hp;                  // 0..maxHp
extern int hpShown;             // what the HP gauge shows; follows hp one unit a frame
extern int powerGauge;          // 0..100
extern int powerGaugeShown;
extern int freeStars;                  // earned stars not placed on an action
extern int levelUpRewards[5];          // filled by the last level-up pass: HP, star, attack, defence, allowance
extern int returnScene;                // kReturnFromTutorialEnd once the tutorial-end state is applied, else 0
const int kReturnFromTutorialEnd = 99; // returnScene: the save-slot screen was reached from the tutorial's end
