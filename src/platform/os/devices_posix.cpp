// The window back end's probes of Linux device nodes, which spare it start-up time on machines without a sound
// card or a graphics card.
#include <SDL2/SDL.h>
#include <sys/stat.h>

#include <string>

#include "platform/common/kit_common.h"

// SDL's ALSA driver reaches sound cards through /dev/snd (a sound server behind ALSA is reached by SDL's own
// PulseAudio and PipeWire drivers, which come first). On a machine without /dev/snd it can only fail to open, and
// the switch to the silent driver then waits for ALSA's device watcher to stop: a tenth of a second of start-up.
// The sndio driver, with no sndio server running, falls back to the same ALSA cards: it too can only fail there,
// after two lines of ALSA errors on stderr (and libsndio leaks the ALSA output it opened for them). So, unless the
// player chose a driver (SDL_AUDIODRIVER), the drivers are tried without ALSA and sndio, the silent one last.
void KitLeaveOutSilentSoundDrivers() {
  struct stat info;
  const char *chosen = SDL_GetHint(SDL_HINT_AUDIODRIVER);
  if ((chosen != nullptr && chosen[0] != '\0') || stat("/dev/snd", &info) == 0) return;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); i++) {
    std::string name = SDL_GetAudioDriver(i);
    // disk would write the sound to a file
    if (name == "alsa" || name == "sndio" || name == "disk" || name == "dummy") continue;
    drivers += name + ",";
  }
  SDL_SetHint(SDL_HINT_AUDIODRIVER, (drivers + "dummy").c_str());
}

// A graphics card is reached through a device node: /dev/dri, or /dev/nvidia0 for NVIDIA's own driver. Without
// either, every OpenGL draws on the processor, and making one only to find that out (and throw it away) costs
// about a fifth of a second of start-up.
int KitHasGraphicsDevice() {
  struct stat info;
  return stat("/dev/dri", &info) == 0 || stat("/dev/nvidia0", &info) == 0;
}
