// The window's screen mode, applied at boot, by the settings screen's mode button and by Alt+Enter.
#pragma once

// Puts the window into full screen (fullScreenMode 1) or into a window (0), then sets again what a mode change
// resets: the draw target and the key colour; full screen would hide the cursor, so it is shown again. Loaded
// images survive the change, so a scene reloads only to show the new mode on its own buttons.
void ApplyScreenMode(int fullScreenMode);
