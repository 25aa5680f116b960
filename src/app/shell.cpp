// Start-up, the main loop and input edges.
#include "app/shell.h"

#include "core/scene_ids.h"
#include "core/words.h"
#include "platform/kit.h"
#include "render/renderer.h"
#include "tutorial/system_file.h"
#include "ui/screen_mode.h"

static int loopEnded = 0;

int StartGame() {
  RegisterSceneLoader(LoadSceneCase);
  SetKitLogEnabled(0);
  SetWindowTitle(Words("window.title"));
  // The window always opens windowed; the boot scene applies the stored full-screen choice.
  SetWindowedMode(1);
  if (StartKit() == -1) return -1;
  colourWhite = MakeColour(255, 255, 255);
  colourYellow = MakeColour(255, 255, 0);
  SetDrawTargetBack();
  SetKeyColour(255, 0, 255);
  loopEnded = 0;
  return 0;
}

// Alt+Enter (polled from the kit between frames) switches the screen mode as the settings screen's mode button
// does, and the choice is stored in the system file's screen-mode byte alone. Images survive the switch, so only
// the settings screen, whose mode button shows the mode, is reloaded.
static void ToggleScreenMode() {
  fullScreen = fullScreen == 0 ? 1 : 0;
  ApplyScreenMode(fullScreen);
  if (currentScene == kSceneScreenSettings) LoadScene(kSceneScreenSettings);
  WriteScreenModeByte();
}

int RunLoopPass() {
  if (loopEnded) return 0;
  if (PumpMessages() != 0 || quitRequested != 0) {
    loopEnded = 1;
    return 0;
  }
  while (TakeWindowModeToggle()) ToggleScreenMode();
  // Read afresh every pass, so a speed change made during a frame applies from the next one.
  if (frameDelayMs > 0) SleepMs(frameDelayMs);
  RunFrame();
  // Escape pressed while the frame blocked (a pause or a movie, which it ended) quits right after this frame, as
  // Escape pressed before the frame does.
  if (escapeLatch == 0 && IsKeyDown(kitKeyEscape)) {
    RequestQuit();
    escapeLatch = 1;
  }
  return 1;
}

void ShutDownGame() {
  DeleteAllImages(0);
  DeleteAllSounds(0);
  EndKit();
}

int Main() {
  UsePlayersLanguage();
  if (StartGame() == -1) return -1;
  while (RunLoopPass()) {
  }
  ShutDownGame();
  return 0;
}

void RunFrame() {
  ClearScreen();
  GetMousePos(&mouseX, &mouseY);
  // Click handlers run before the scene update, so they act on the state the previous frame drew.
  PollInput();
  UpdateScene();
  ChooseSceneDrawing();
  RenderFrame();
  PresentFrame();
}

// One latch serves both buttons: while either is held no further click fires, and the left button wins when
// both go down in the same frame. Escape requests the quit once per press; that frame still runs to its end.
// The kit reports a press made and let go between two frames as down for one sample, so it is read once here.
void PollInput() {
  int buttons = GetMouseButtons();
  if (buttons & 1) {
    if (mouseLatch == 0) OnLeftClick();
    mouseLatch = 1;
  } else if (buttons & 2) {
    if (mouseLatch == 0) OnRightClick();
    mouseLatch = 1;
  } else {
    mouseLatch = 0;
  }
  if (IsKeyDown(kitKeyEscape)) {
    if (escapeLatch == 0) {
      RequestQuit();
      escapeLatch = 1;
    }
  } else {
    escapeLatch = 0;
  }
}
