// The level table and the level-up pass.
#pragma once

int LevelThreshold(int level);   // experience needed to leave that level; 99999 outside 1..98
void CountLevelRewards(int lvl); // adds one level's reward flags to levelUpRewards
void LevelUp();                  // the level-up pass; called by ShowLevelUp
