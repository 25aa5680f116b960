// The frame state every floor above reads: the scene running and its step, the mouse sample, the click and
// quit latches, and the one way to change the scene.
#pragma once

extern int currentScene;   // the scene running now; changed only by the three scene changes below
extern int sceneStep;      // the scene's own step counter
extern int quitRequested;  // non-zero ends the main loop after the current frame
extern int frameDelayMs;   // slept before every frame, 0..30 (the game-speed setting)
extern int mouseX, mouseY; // sampled once per frame, before the click handlers run
extern int mouseLatch;     // 1 while a mouse button that already gave a click is held
extern int escapeLatch;    // 1 while Escape is held after it gave a quit request
extern int clickLock;      // 0: a left click may advance the scene's step; 1: locked
extern int stepFrames;     // frame counter of timed and blinking steps
extern int colourWhite, colourYellow;

void RequestQuit();
void ResetSceneStep();

// The scene loader is the application's (its LoadScene switch knows every scene); it registers it at start-up,
// so the floors below reach it without knowing the scenes.
using SceneLoader = int (*)(int scene);
void RegisterSceneLoader(SceneLoader loader);
// Frees every image, resets positions and source corners of all sprite slots, then loads the scene's image set.
// Returns -1 (and sets quitRequested) when an image cannot be loaded, or when no loader has been registered.
int LoadScene(int scene);
// Every scene change is one of these three calls, made by the handler that decided it.
// The usual change: currentScene = scene, then LoadScene(scene), at once.
void SwitchScene(int scene);
// A scene that goes on on the screen its predecessor left (the same images in the same slots): currentScene =
// scene and nothing is loaded.
void SwitchSceneKeepingImages(int scene);
// A scene that runs on another scene's image set: currentScene = scene, then LoadScene(imageScene).
void SwitchSceneWithImagesOf(int scene, int imageScene);
