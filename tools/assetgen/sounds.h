// The sound effects and the music loop of the kit, synthesised from code, and the WAV writer.
#pragma once

#include <string>
#include <vector>

// Samples per second of every sound file (16-bit, the same on both sides of the stereo): the format the game's
// mixer plays, so that a sound is used as it is loaded; converting the music from another format took a tenth of
// a second of start-up.
const int soundRate = 44100;

// The samples (-1..1) of a sound file of the kit, by its path in the asset table ("SE/s14"). Empty if unknown.
std::vector<float> MakeSound(const std::string &path);
// 16-bit PCM WAV bytes at the given rate, each sample on both sides of the stereo.
std::vector<unsigned char> EncodeWav(const std::vector<float> &samples, int rate);

// Building blocks shared with the movies' sound tracks. start and length in seconds; wave 0 sine, 1 square,
// 2 triangle, 3 saw; the pitch glides from f0 to f1; attack and release in seconds.
void AddTone(std::vector<float> &s, int rate, double start, double length, double f0, double f1, double amp,
             int wave, double attack, double release);
// Filtered noise (0 < brightness <= 1: 1 hiss, small values rumble), with the same envelope.
void AddNoise(std::vector<float> &s, int rate, double start, double length, double amp, double brightness,
              double attack, double release, unsigned seed);
// A bell: a sine with two inharmonic partials and an exponential decay.
void AddBell(std::vector<float> &s, int rate, double start, double length, double freq, double amp);
double NoteHz(int midi);
