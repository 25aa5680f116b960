// Numbers drawn as rows of digit sprites, and the level-up panel.
#pragma once

void ShowNumber(
    int type);      // 0 experience, 1 next threshold, 2 money, 7 gained experience, 8 experience and threshold
void ShowLevelUp(); // turns the result panel of the result lesson into the level-up panel and runs LevelUp

// The result panel picture ".\GDF\00-28.als": the result frame and the level-up frame side by side, each one slot
// wide. The frame is wide and tall enough that every figure of the result table, up to the five digits of the
// threshold, lies inside it.
const int kResultPanelWidth = 248;
const int kResultPanelHeight = 266;
// The result screen's sceneTable slots that the level-up panel writes: the panel and its five reward labels.
const int kResultPanel = 0;
const int kFirstRewardRow = 2;
