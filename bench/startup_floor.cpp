// The start-up floor: a program that only initialises SDL's video, audio and events, opens a 640 x 480 window,
// and presents one cleared frame through SDL's software renderer; it prints the moment of that present
// (CLOCK_MONOTONIC, nanoseconds) and ends at once.
#include <SDL2/SDL.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window *window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
  SDL_Renderer *renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (renderer == nullptr) return 1;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("presented_ns=%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stdout);
  _exit(0);
}
