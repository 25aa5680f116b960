// The sound table shared by both back ends: chunks decoded by SDL_mixer (WAV or Ogg Vorbis, told apart by their
// contents, since the game's sound files have no extension) under handles that are never reused.
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/common/kit_common.h"

static std::vector<Mix_Chunk *> soundTable;
static std::set<std::string> unloadableSounds; // named on stderr already

Mix_Chunk *KitLoadChunk(const char *hostPath) {
  Mix_Chunk *chunk = Mix_LoadWAV(hostPath);
  if (chunk == nullptr && unloadableSounds.insert(hostPath).second)
    std::fprintf(stderr, "sound %s: cannot be loaded, the game runs on without it\n", hostPath);
  return chunk;
}

int KitSoundLoad(const char *hostPath) {
  Mix_Chunk *chunk = KitLoadChunk(hostPath);
  if (chunk == nullptr) return -1;
  soundTable.push_back(chunk);
  return static_cast<int>(soundTable.size()) - 1;
}

Mix_Chunk *KitSoundChunk(int handle) {
  if (handle < 0 || handle >= static_cast<int>(soundTable.size())) return nullptr;
  return soundTable[handle];
}

void KitSoundFree(int handle) {
  Mix_Chunk *chunk = KitSoundChunk(handle);
  if (chunk == nullptr) return;
  Mix_FreeChunk(chunk); // halts any channel still playing it
  soundTable[handle] = nullptr;
}

void KitSoundFreeAll() {
  for (int handle = 0; handle < static_cast<int>(soundTable.size()); handle++) KitSoundFree(handle);
}

int KitVolumeToMix(int volume) {
  if (volume < 0) return 0;
  if (volume > 10000) volume = 10000;
  double gain = std::pow(10.0, (volume - 10000) / 2000.0);
  return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}
