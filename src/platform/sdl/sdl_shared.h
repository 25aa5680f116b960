// What the window back end's three services (sdl/window.cpp, sdl/sound.cpp, sdl/movie.cpp) share: the window and
// its drawing target, the latches of input events, and the sound device's format.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <string>

extern SDL_Window *window;
extern SDL_Renderer *renderer;
extern SDL_Surface *softwareScreen; // only without a graphics card
extern int started;
extern int windowClosed;
// Presses latched from the event queue since the game last sampled them (bit 0 left, bit 1 right).
extern int buttonsLatched;
// Escape asks the game to quit: from its press on, waits and movies end at once.
extern int escapePressed;
extern Uint64 nextFrameTicks; // the next frame's time for PaceFrame; 0 starts the rhythm afresh
// Performance-counter ticks the game has spent paused while its page was hidden (only in the browser), so that a
// movie's clock leaves them out.
extern Uint64 pausedTicks;

extern int audioOpen; // 1 once the mixer has a device (SDL's dummy one when the machine has none)
extern int audioRate, audioChannels;

// Window and input (sdl/window.cpp): one event taken from the queue, and the drawn frame shown in the window.
void KitSdlHandleEvent(const SDL_Event &event);
void KitSdlShowFrame();

// What the desktop window and the browser page do differently (sdl/host_desktop.cpp, os/host_web.cpp).
// The flags of the window StartKit creates.
Uint32 KitSdlWindowFlags();
// Full screen or back in the browser is the page's own (the picture stays fitted by the page): 1 when the host
// took the switch, 0 when the window itself is to change (the desktop).
int KitSdlHostSetsMode(int windowed);
// Once a pass of PumpMessages: the canvas follows the size the page asks for, and a hidden page pauses the game,
// its music and its movie until it is shown again. Nothing on the desktop.
void KitSdlFollowHost();
// The sound device has just been opened: the page applies the player's sound switch and volume to it (the
// browser's menu). Nothing on the desktop.
void KitSdlSoundOpened();
// Whether the game has sound to give out (1 as a sound, the music or a movie's sound starts; 0 once a frame finds
// nothing playing): the page lets the browser's sound run only while there is (an idle page then mixes no silence
// 43 times a second). Nothing on the desktop.
void KitSdlSoundInUse(int inUse);
// An F12 screenshot has been written to path: the browser offers it as a download and forgets the file.
void KitSdlScreenshotSaved(const std::string &path);

// Sound (sdl/sound.cpp): the device opened by StartKit and closed by EndKit.
void KitSdlStartSound();
void KitSdlEndSound();
// SDL reported the loss of the sound device: the sound goes on through the default one (or none).
void KitSdlSoundDeviceLost();
