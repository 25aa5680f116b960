// The looping music's state.
#include "ui/music.h"

#include "platform/kit.h"

int musicSound = -1;
int musicPlaying = 0;
int musicFadeLevel = 0;

void SetMusicVolume(int volume) { SetSoundVolume(volume, musicSound); }
