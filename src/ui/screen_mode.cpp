// The window's screen mode.
#include "ui/screen_mode.h"

#include "platform/kit.h"

// Switches between window and full screen, then restores the draw target, the cursor and the
// magenta key colour.
void ApplyScreenMode(int fullScreenMode) {
  SetWindowedMode(fullScreenMode == 0 ? 1 : 0);
  SetDrawTargetBack();
  if (fullScreenMode == 1) SetCursorVisible(1);
  SetKeyColour(255, 0, 255);
}
