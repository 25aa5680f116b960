// The window back end's sound: SDL2_mixer plays the looping music (one at a time, its volume kept per handle)
// and one-shot effects; without a sound device the game runs on in silence.
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/common/kit_common.h"
#include "platform/kit.h"
#include "platform/sdl/sdl_shared.h"

int audioOpen = 0;
int audioRate = 44100, audioChannels = 2;
static Mix_Chunk *oneShot = nullptr; // the last one-shot sound and the channel it plays on
static int oneShotChannel = -1;
static int musicPlaying = -1, musicLooping = 0; // the music last played, and whether it loops

static int OpenAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) == 0) {
    return 1;
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return 0;
}

// Without a sound device the game runs on in silence: SDL's dummy driver takes the sounds, so they still load
// and every handle behaves as usual.
void KitSdlStartSound() {
  KitLeaveOutSilentSoundDrivers();
  audioOpen = OpenAudio();
  if (!audioOpen) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    audioOpen = OpenAudio();
  }
  const char *driver = SDL_GetCurrentAudioDriver();
  if (driver == nullptr || std::strcmp(driver, "dummy") == 0)
    std::fprintf(stderr, "no sound device: the game runs without sound\n");
  if (audioOpen) {
    Uint16 format;
    Mix_QuerySpec(&audioRate, &format, &audioChannels);
    Mix_AllocateChannels(16);
    KitSdlSoundOpened();
  }
}

// The sound device went away (headphones or a USB device pulled out): the mixer opens the system's default device
// in its place, in the same format, so every decoded sound stays good, and the music that was playing starts
// again when it loops; a movie's sound goes on in step (the movie's hook stays with the mixer). Without another
// device the game goes on in silence.
void KitSdlSoundDeviceLost() {
  if (!audioOpen) return;
  std::fprintf(stderr, "the sound device was lost: the sound goes to the default device\n");
  int looping = musicPlaying >= 0 && musicLooping && Mix_PlayingMusic();
  Mix_CloseAudio();
  audioOpen = Mix_OpenAudioDevice(audioRate, AUDIO_S16SYS, audioChannels, 1024, nullptr, 0) == 0;
  if (!audioOpen) {
    std::fprintf(stderr, "no sound device: the game runs without sound\n");
    return;
  }
  Mix_AllocateChannels(16);
  KitSdlSoundOpened();
  if (looping) PlaySound(musicPlaying, 3, 1);
}

void KitSdlEndSound() {
  DeleteAllSounds(0);
  if (audioOpen) Mix_CloseAudio();
  audioOpen = 0;
}

int LoadSound(const char *path, int buffers, int unused) {
  if (!audioOpen) return -1;
  return KitSoundLoad(KitPath(path).c_str());
}

// SDL_mixer plays one music at a time; its volume is kept per handle and applied when that one plays.
static std::map<int, int> musicVolumes;

static int MusicVolume(int handle) {
  auto found = musicVolumes.find(handle);
  return found != musicVolumes.end() ? found->second : MIX_MAX_VOLUME;
}

// Mode 3 loops in the background; any other mode plays once in the background.
int PlaySound(int handle, int mode, int fromStart) {
  Mix_Music *music = KitSoundMusic(handle);
  if (music == nullptr) return -1;
  Mix_VolumeMusic(MusicVolume(handle));
  musicPlaying = handle;
  musicLooping = mode == 3;
  KitSdlSoundInUse(1);
  return Mix_PlayMusic(music, mode == 3 ? -1 : 1) == 0 ? 0 : -1;
}

int StopSound(int handle) {
  if (KitSoundMusic(handle) == nullptr) return -1;
  if (musicPlaying == handle) Mix_HaltMusic();
  return 0;
}

int SetSoundVolume(int volume, int handle) {
  if (KitSoundMusic(handle) == nullptr) return -1;
  musicVolumes[handle] = KitVolumeToMix(volume);
  if (musicPlaying == handle) Mix_VolumeMusic(musicVolumes[handle]);
  return 0;
}

int DeleteAllSounds(int flag) {
  KitSoundFreeAll();
  musicPlaying = -1;
  musicVolumes.clear();
  oneShot = nullptr;
  return 0;
}

// The sound is decoded on its first play and kept; the previous one-shot is cut off if it still plays.
int PlaySoundFileOnce(const char *path, int mode) {
  if (oneShot != nullptr && oneShotChannel >= 0 && Mix_GetChunk(oneShotChannel) == oneShot &&
      Mix_Playing(oneShotChannel))
    Mix_HaltChannel(oneShotChannel);
  oneShot = nullptr;
  if (!audioOpen) return -1;
  oneShot = KitEffectChunk(KitPath(path).c_str());
  if (oneShot == nullptr) return -1;
  KitSdlSoundInUse(1);
  oneShotChannel = Mix_PlayChannel(-1, oneShot, 0);
  return 0;
}
