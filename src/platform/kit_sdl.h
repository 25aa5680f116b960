// Controls of the window back end for its tests (never used by game code).
#pragma once

// The 640 x 480 picture as the window shows it, as RGBA bytes (row-major, 4 bytes a pixel): read back from the
// window itself and brought to the game's pixels where the window scales it. 0, or -1 when it cannot be read
// (with a graphics card the picture can only be read before PresentFrame shows it).
int KitSdlReadFrame(unsigned char *rgba);

// The whole factor the window opens at for a desktop whose usable area (without taskbars) is this size: the
// largest that leaves room for the window's frame, at least 1.
int KitSdlWindowFactor(int usableWidth, int usableHeight);
// Where a window of width x height (its picture, without the frame) opens in that usable area: the picture's top
// left corner, so that the window with its frame is centred there, moved cascade steps down and right (another
// copy runs beside this one) and kept inside the area where it fits.
void KitSdlWindowPlace(int usableX, int usableY, int usableWidth, int usableHeight, int width, int height,
                       int cascade, int *x, int *y);

// The window itself, for tests that move the pointer or look at its size.
struct SDL_Window;
SDL_Window *KitSdlWindow();
