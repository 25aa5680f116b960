// The start-up floor: a program that only initialises SDL's video, audio and events, opens a 640 x 480 window,
// and presents one cleared frame through SDL's software renderer; it prints the moment of that present
// (CLOCK_MONOTONIC, nanoseconds) and ends at once. Given BMP files, it first loads them the plain SDL way
// (SDL_LoadBMP, the magenta key, a texture each), which is what the pictures of a first frame cost.
#include <SDL2/SDL.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

int main(int argc, char **argv) {
  // The window's pixels are shown as they are, without an OpenGL context behind them (the quickest present).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window *window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
  SDL_Renderer *renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (renderer == nullptr) return 1;
  for (int i = 1; i < argc; i++) {
    SDL_Surface *picture = SDL_LoadBMP(argv[i]);
    if (picture == nullptr) return 1;
    SDL_SetColorKey(picture, SDL_TRUE, SDL_MapRGB(picture->format, 255, 0, 255));
    SDL_CreateTextureFromSurface(renderer, picture);
    SDL_FreeSurface(picture);
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("presented_ns=%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stdout);
  _exit(0);
}
