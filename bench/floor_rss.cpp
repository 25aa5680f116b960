// The minimal program whose peak memory the game's is measured against: SDL's software renderer on a 640 x 480
// surface, the mixer on SDL's dummy sound driver, the font opened, one frame cleared and presented. It prints its
// peak resident set as it ends.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>

#include "bench_common.h"

int main() {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  SDL_Init(SDL_INIT_AUDIO);
  Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
  SDL_Surface *screen = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer *renderer = SDL_CreateSoftwareRenderer(screen);
  TTF_Init();
  FcInit();
  FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>("IPAGothic"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern *match = FcFontMatch(nullptr, pattern, &result);
  FcChar8 *file = nullptr;
  TTF_Font *font = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
    font = TTF_OpenFont(reinterpret_cast<char *>(file), 16);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::printf("peak_rss=%lld\n", PeakResidentBytes());
  if (font != nullptr) TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
  Mix_CloseAudio();
  SDL_Quit();
  return 0;
}
