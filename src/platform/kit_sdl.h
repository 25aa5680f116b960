// Controls of the window back end for its tests (never used by game code).
#pragma once

// The 640 x 480 picture as the window shows it, as RGBA bytes (row-major, 4 bytes a pixel): read back from the
// window itself and brought to the game's pixels where the window scales it. 0, or -1 when it cannot be read
// (with a graphics card the picture can only be read before PresentFrame shows it).
int KitSdlReadFrame(unsigned char *rgba);

// The whole factor the window opens at for a desktop whose usable area (without taskbars) is this size: the
// largest that leaves room for the window's frame, at least 1.
int KitSdlWindowFactor(int usableWidth, int usableHeight);

// The window itself, for tests that move the pointer or look at its size.
struct SDL_Window;
SDL_Window *KitSdlWindow();
