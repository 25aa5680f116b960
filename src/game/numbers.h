// Numbers drawn as rows of digit sprites, and the level-up panel.
#pragma once

void ShowNumber(
    int type);      // 0 experience, 1 next threshold, 2 money, 7 gained experience, 8 experience and threshold
void ShowLevelUp(); // turns the result panel of the result lesson into the level-up panel and runs LevelUp
