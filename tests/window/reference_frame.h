// One frame drawn through kit.h alone, so the window and the headless back end can be compared on it.
#pragma once

// Loads its pictures and draws: keyed and translucent images, a mirrored one, images cut at the screen's edges and
// a line of Shift-JIS text. Call between StartKit and PresentFrame.
void DrawReferenceFrame();
