// The application: start-up, the frame loop, input edges and the scene dispatch. The frame state it drives lives
// in core/frame.h, which every floor below reads.
#pragma once

#include "core/frame.h"

// The program: start-up, the main loop until the window closes or quitRequested is set, shut-down.
// Returns -1 when the kit cannot start, else 0. Called by main() of the game and by the autoplay runner.
int Main();

// The language of the player's program (language.cpp): --language sets languageAsked (kitLanguage*, -1 when not
// given), which is then remembered in save/language; without it the remembered one holds, else the system's.
// Called by Main before the window opens; the autoplay runner plays in the language it is told (Japanese unless
// told otherwise) and remembers nothing.
extern int languageAsked;
void UsePlayersLanguage();

// Start-up without the loop, and the loop's body, for the autoplay runner, which drives frames one by one.
// StartGame returns -1 when the kit cannot start (it registers the scene loader first). RunLoopPass runs one pass
// of the main loop and returns 0 once the loop has ended (window closed or quitRequested); ShutDownGame releases
// everything.
int StartGame();
int RunLoopPass();
void ShutDownGame();

// One frame: clear, sample the mouse, input edges, scene update, drawing, present.
void RunFrame();
// Turns the buttons and Escape into one event per press (see shell.cpp for the latch rules).
void PollInput();

// The four scene switches (dispatch.cpp). A scene without a case does nothing in that entry point.
void UpdateScene();
void OnLeftClick(); // the modal dialog layer sees the click first
void OnRightClick();
// The running scene's choices for the renderer (message-line anchor, variant of the fixed texts); called by
// RunFrame between the scene update and RenderFrame.
void ChooseSceneDrawing();
// The LoadScene switch, registered with core/frame.h at start-up: frees every image, resets positions and source
// corners of all sprite slots, then loads the scene's image set. -1 (and quitRequested) when an image cannot be
// loaded.
int LoadSceneCase(int scene);
