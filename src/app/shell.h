// The application shell: start-up, the frame loop, input edges and the scene dispatch.
#pragma once

extern int currentScene;   // the scene running now; changed only together with a call of LoadScene
extern int sceneStep;      // the scene's own step counter
extern int quitRequested;  // non-zero ends the main loop after the current frame
extern int frameDelayMs;   // slept before every frame, 0..30 (the game-speed setting)
extern int mouseX, mouseY; // sampled once per frame, before the click handlers run
extern int mouseLatch;     // 1 while a mouse button that already gave a click is held
extern int escapeLatch;    // 1 while Escape is held after it gave a quit request
extern int colourWhite, colourYellow;

// The program: start-up, the main loop until the window closes or quitRequested is set, shut-down.
// Returns -1 when the kit cannot start, else 0. Called by main() of the game and by the autoplay runner.
int Main();

// Start-up without the loop, and the loop's body, for the autoplay runner, which drives frames one by one.
// StartGame returns -1 when the kit cannot start. RunLoopPass runs one pass of the main loop and returns 0 once
// the loop has ended (window closed or quitRequested); ShutDownGame releases everything.
int StartGame();
int RunLoopPass();
void ShutDownGame();

// One frame: clear, sample the mouse, input edges, scene update, drawing, present.
void RunFrame();
// Turns the buttons and Escape into one event per press (see shell.cpp for the latch rules).
void PollInput();
void RequestQuit();
void ResetSceneStep();

// The four scene switches (dispatch.cpp). A scene without a case does nothing in that entry point.
void UpdateScene();
void OnLeftClick(); // the modal dialog layer sees the click first
void OnRightClick();
// Frees every image, resets positions and source corners of all sprite slots, then loads the scene's image set.
// Returns -1 (and sets quitRequested) when an image cannot be loaded.
int LoadScene(int scene);
