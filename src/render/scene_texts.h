// The fixed texts that the renderer adds for some scenes (tutorial screens, settings, game speed).
#pragma once

struct SceneText {
  int scene;
  int variant; // drawn only while sceneTextVariant equals this; -1: always
  int x, y;
  int yellow;       // 1 yellow, 0 white
  const char *text; // the catalogue's name of the words (core/words.h)
};
extern const SceneText sceneTextTable[];
extern const int sceneTextCount;
// Which of a scene's variant rows are drawn, chosen by the running scene before each frame is drawn (the continue
// prompt's rows follow the tutorial's progress).
extern int sceneTextVariant;

// A row's words in the player's language and, in *x, where they start (the font is 8 pixels a byte).
const char *SceneTextWords(const SceneText &t, int *x);
// Draws the current scene's rows of sceneTextTable. Called last by RenderFrame.
void DrawSceneTexts();
