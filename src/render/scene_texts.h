// The fixed texts that the renderer adds for some scenes (tutorial screens, settings, game speed).
#pragma once

// The game's name for its encounter mode, used as a menu label and in the continue prompt.
extern const char *const encounterModeLabel;

struct SceneText {
  int scene;
  int variant; // drawn only while sceneTextVariant equals this; -1: always
  int x, y;
  int yellow; // 1 yellow, 0 white
  const char *text;
};
extern const SceneText sceneTextTable[];
extern const int sceneTextCount;
// Which of a scene's variant rows are drawn, chosen by the running scene before each frame is drawn (the continue
// prompt's rows follow the tutorial's progress).
extern int sceneTextVariant;

// Draws the current scene's rows of sceneTextTable. Called last by RenderFrame.
void DrawSceneTexts();
