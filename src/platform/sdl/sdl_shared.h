// What the window back end's three services (sdl/window.cpp, sdl/sound.cpp, sdl/movie.cpp) share: the window and
// its drawing target, the latches of input events, and the sound device's format.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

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

extern int audioOpen; // 1 once the mixer has a device (SDL's dummy one when the machine has none)
extern int audioRate, audioChannels;

// Window and input (sdl/window.cpp): one event taken from the queue, and the drawn frame shown in the window.
void KitSdlHandleEvent(const SDL_Event &event);
void KitSdlShowFrame();

// Sound (sdl/sound.cpp): the device opened by StartKit and closed by EndKit.
void KitSdlStartSound();
void KitSdlEndSound();
