// The looping music, shared by the opening, the lessons and the encounter: its handle, whether it plays, and the
// level of its fades, with the named volumes the fades run between.
#pragma once

extern int musicSound;     // the looping music, loaded once at boot and kept for the whole run
extern int musicPlaying;   // 1 while the looping music plays
extern int musicFadeLevel; // 0..kMusicFadeTop, added to kMusicVolumeQuiet while the music fades

const int kMusicVolumeQuiet = 6000; // 40 dB below full: where fades in start and fades out end
const int kMusicFadeTop = 4000;     // musicFadeLevel at full volume
const int kMusicPlayLoop = 3;       // PlaySound's mode: loop in the background

// The music's volume in the kit's units (10000 full, 100 per dB).
void SetMusicVolume(int volume);

// The music's fades, shared by the opening and the lessons. StartMusicQuiet plays the music in a loop at
// kMusicVolumeQuiet with musicFadeLevel 0. RaiseMusic (once a frame) adds `step` to the level until it reaches
// kMusicFadeTop; LowerMusic takes `step` off it while it is above 0; both set the volume to match. StopMusic stops
// the music where it is.
void StartMusicQuiet();
void RaiseMusic(int step);
void LowerMusic(int step);
void StopMusic();
