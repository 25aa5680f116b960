// The looping music's state.
#include "ui/music.h"

#include "platform/kit.h"

// Keeps the music's handle and fade level. StartMusicQuiet zeroes the level, then RaiseMusic and
// LowerMusic step it and set the volume to kMusicVolumeQuiet plus the level.
int musicSound = -1;
int musicPlaying = 0;
int musicFadeLevel = 0;

void SetMusicVolume(int volume) { SetSoundVolume(volume, musicSound); }

void StartMusicQuiet() {
  musicFadeLevel = 0;
  SetMusicVolume(kMusicVolumeQuiet);
  PlaySound(musicSound, kMusicPlayLoop, 1);
  musicPlaying = 1;
}

// With step 100, forty calls lift the volume from 6000 to 10000, and later calls change nothing.
void RaiseMusic(int step) {
  if (musicFadeLevel >= kMusicFadeTop) return;
  musicFadeLevel += step;
  SetMusicVolume(kMusicVolumeQuiet + musicFadeLevel);
}

void LowerMusic(int step) {
  if (musicFadeLevel <= 0) return;
  musicFadeLevel -= step;
  SetMusicVolume(kMusicVolumeQuiet + musicFadeLevel);
}

void StopMusic() {
  StopSound(musicSound);
  musicPlaying = 0;
}
