// The frame state and the scene switch.
#include "core/frame.h"

int currentScene = 0;
int sceneStep = 0;
int quitRequested = 0;
int frameDelayMs = 0;
int mouseX = 0, mouseY = 0;
int mouseLatch = 0;
int escapeLatch = 0;
int clickLock = 0;
int stepFrames = 0;
int colourWhite = 0, colourYellow = 0;

// Null until the application registers its loader; LoadScene checks for it.
static SceneLoader sceneLoader = nullptr;

void RequestQuit() { quitRequested = 1; }

void ResetSceneStep() { sceneStep = 0; }

void RegisterSceneLoader(SceneLoader loader) { sceneLoader = loader; }

int LoadScene(int scene) {
  // A scene change made before registration sets quitRequested and returns -1, so the main loop
  // ends after that frame.
  if (sceneLoader == nullptr) {
    quitRequested = 1;
    return -1;
  }
  return sceneLoader(scene);
}

// A scene is its own image set, so SwitchScene(5) means currentScene 5 and then LoadScene(5).
void SwitchScene(int scene) { SwitchSceneWithImagesOf(scene, scene); }

void SwitchSceneKeepingImages(int scene) { currentScene = scene; }

void SwitchSceneWithImagesOf(int scene, int imageScene) {
  currentScene = scene;
  LoadScene(imageScene);
}
