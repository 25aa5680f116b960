// The floor the game is measured against: what a minimal program does with SDL alone. It draws through SDL's
// software renderer onto its own 640 x 480 surface, with textures made from the same BMP files, the magenta key
// colour and per-draw alpha, and loads pictures with SDL_LoadBMP. It shares no code with the game or the kit.
#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <string>
#include <vector>

#include "probe.h"

// Opens the software renderer and the font (the same face and size the game uses).
void FloorOpen();
void FloorClose();

// A texture from BMP bytes as SDL makes it: SDL_LoadBMP_RW, magenta keyed out, SDL_CreateTextureFromSurface.
SDL_Texture *FloorTexture(const std::vector<unsigned char> &bmp);
// A text texture (texts are Shift-JIS, as the game passed them), rendered once as any program would cache it.
SDL_Texture *FloorText(const std::string &shiftJis, int colour);

// One frame: clear, the recorded draw calls with the given textures, present.
struct FloorScene {
  std::map<int, SDL_Texture *> pictures; // by the game's handle
  std::vector<SDL_Texture *> texts;      // by the index in recordedTexts
  std::vector<DrawCall> draws;
};
// Builds the textures for a recorded frame (from imageBytes and recordedTexts).
FloorScene FloorPrepare(const std::vector<DrawCall> &draws);
void FloorFrame(const FloorScene &scene);
void FloorRelease(FloorScene &scene);

// Loads BMP files as a minimal program would: SDL_LoadBMP, the key colour, SDL_CreateTextureFromSurface. The
// textures of the previous call are destroyed first, as the game frees a scene's pictures when it loads the next.
void FloorLoadFiles(const std::vector<std::string> &paths, std::vector<SDL_Texture *> &textures);
void FloorFreeTextures(std::vector<SDL_Texture *> &textures);
