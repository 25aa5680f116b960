// The sounds shared by both back ends (WAV or Ogg Vorbis, told apart by their contents, since the game's sound
// files have no extension). Sound effects are decoded whole by SDL_mixer, once per file, and kept for the run, so
// a long one costs its decoding only the first time it plays. Music is streamed from its file as it plays, so a
// long piece starts at once and never sits in memory whole; its handles count up and are never reused.
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/common/kit_common.h"

static std::vector<Mix_Music *> musicTable;
static std::map<std::string, Mix_Chunk *> effectTable; // by host path; nullptr for a file that cannot be loaded
static std::set<std::string> unloadableSounds;         // named on stderr already
static int decodes = 0;

static void NameUnloadable(const char *hostPath) {
  if (unloadableSounds.insert(hostPath).second)
    std::fprintf(stderr, "sound %s: cannot be loaded, the game runs on without it\n", hostPath);
}

Mix_Chunk *KitEffectChunk(const char *hostPath) {
  auto found = effectTable.find(hostPath);
  if (found != effectTable.end()) return found->second;
  decodes++;
  Mix_Chunk *chunk = Mix_LoadWAV(hostPath);
  if (chunk == nullptr) NameUnloadable(hostPath);
  effectTable[hostPath] = chunk;
  return chunk;
}

void KitEffectsFree() {
  for (auto &entry : effectTable) {
    if (entry.second != nullptr) Mix_FreeChunk(entry.second); // halts any channel still playing it
  }
  effectTable.clear();
}

int KitSoundDecodes() { return decodes; }

int KitSoundLoad(const char *hostPath) {
  Mix_Music *music = Mix_LoadMUS(hostPath);
  if (music == nullptr) {
    NameUnloadable(hostPath);
    return -1;
  }
  musicTable.push_back(music);
  return static_cast<int>(musicTable.size()) - 1;
}

Mix_Music *KitSoundMusic(int handle) {
  if (handle < 0 || handle >= static_cast<int>(musicTable.size())) return nullptr;
  return musicTable[handle];
}

void KitSoundFree(int handle) {
  Mix_Music *music = KitSoundMusic(handle);
  if (music == nullptr) return;
  Mix_FreeMusic(music); // halts it if it still plays
  musicTable[handle] = nullptr;
}

void KitSoundFreeAll() {
  for (int handle = 0; handle < static_cast<int>(musicTable.size()); handle++) KitSoundFree(handle);
  KitEffectsFree();
}

int KitVolumeToMix(int volume) {
  if (volume < 0) return 0;
  if (volume > 10000) volume = 10000;
  double gain = std::pow(10.0, (volume - 10000) / 2000.0);
  return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}
