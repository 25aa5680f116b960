// Every sound of the kit: short, distinct effects per role and a seamless music loop.
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

static void Grow(std::vector<float> &s, size_t n) {
  if (s.size() < n) s.resize(n, 0.0f);
}

static double Envelope(double t, double length, double attack, double release) {
  double e = 1.0;
  if (attack > 0 && t < attack) e = t / attack;
  if (release > 0 && t > length - release) e = std::min(e, std::max(0.0, (length - t) / release));
  return e;
}

void AddTone(std::vector<float> &s, int rate, double start, double length, double f0, double f1, double amp,
             int wave, double attack, double release) {
  size_t first = static_cast<size_t>(start * rate), n = static_cast<size_t>(length * rate);
  Grow(s, first + n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / rate;
    double f = f0 + (f1 - f0) * t / length;
    phase += f / rate;
    phase -= std::floor(phase);
    double v = 0;
    switch (wave) {
      case 0: v = std::sin(2 * M_PI * phase); break;
      case 1: v = phase < 0.5 ? 0.6 : -0.6; break;
      case 2: v = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; break;
      default: v = 2 * phase - 1; break;
    }
    s[first + i] += static_cast<float>(amp * v * Envelope(t, length, attack, release));
  }
}

void AddNoise(std::vector<float> &s, int rate, double start, double length, double amp, double brightness,
              double attack, double release, unsigned seed) {
  size_t first = static_cast<size_t>(start * rate), n = static_cast<size_t>(length * rate);
  Grow(s, first + n);
  uint32_t state = seed * 2654435761u + 12345u;
  double low = 0;
  for (size_t i = 0; i < n; ++i) {
    state = state * 1664525u + 1013904223u;
    double white = static_cast<double>(state >> 8) / (1 << 23) - 1.0;
    low += brightness * (white - low);
    double t = static_cast<double>(i) / rate;
    s[first + i] += static_cast<float>(amp * low * Envelope(t, length, attack, release));
  }
}

void AddBell(std::vector<float> &s, int rate, double start, double length, double freq, double amp) {
  size_t first = static_cast<size_t>(start * rate), n = static_cast<size_t>(length * rate);
  Grow(s, first + n);
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / rate;
    double decay = std::exp(-4.0 * t / length);
    double v = std::sin(2 * M_PI * freq * t) +
               0.45 * std::sin(2 * M_PI * freq * 2.76 * t) * std::exp(-6.0 * t / length) +
               0.25 * std::sin(2 * M_PI * freq * 5.4 * t) * std::exp(-9.0 * t / length);
    double attack = std::min(1.0, t / 0.004);
    s[first + i] += static_cast<float>(amp * v * decay * attack);
  }
}

// The music: 32 seconds at 120 beats a minute, a four-chord progression played four times with bass, soft chords,
// a melody and light percussion. Every note that would ring past the end is wrapped to the start, so the loop
// has no seam.
static std::vector<float> MakeMusic() {
  const int rate = soundRate;
  const double beat = 0.5, bar = 4 * beat, total = 32.0;
  const size_t length = static_cast<size_t>(total * rate);
  std::vector<float> out(length, 0.0f);
  auto addWrapped = [&](const std::vector<float> &part, double start) {
    size_t first = static_cast<size_t>(start * rate);
    for (size_t i = 0; i < part.size(); ++i) out[(first + i) % length] += part[i];
  };
  // C major: C - Am - F - G, with a small variation on the last pass.
  const int roots[4] = {48, 45, 41, 43};
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  const int melody[4][8] = {{76, 74, 72, 74, 76, 76, 76, -1},
                            {74, 74, 74, -1, 76, 79, 79, -1},
                            {76, 74, 72, 74, 76, 76, 76, 76},
                            {74, 74, 76, 74, 72, -1, -1, -1}};
  for (int pass = 0; pass < 4; ++pass)
    for (int b = 0; b < 4; ++b) {
      double t0 = (pass * 4 + b) * bar;
      std::vector<float> part;
      for (int e = 0; e < 8; ++e) {
        int note = roots[b] + (e % 2 ? 12 : 0);
        AddTone(part, rate, e * beat / 2, beat / 2 * 0.9, NoteHz(note), NoteHz(note), 0.16, 2, 0.005, 0.05);
      }
      for (int k = 0; k < 3; ++k)
        AddTone(part, rate, 0, bar + 0.3, NoteHz(chords[b][k]), NoteHz(chords[b][k]), 0.045, 0, 0.15, 0.5);
      int phrase = (pass * 4 + b) % 4;
      if (pass >= 1) {
        for (int e = 0; e < 8; ++e) {
          int note = melody[phrase][e];
          if (note < 0) continue;
          AddTone(part, rate, e * beat / 2, beat / 2 * 0.95, NoteHz(note), NoteHz(note), 0.09, 1, 0.004, 0.08);
          AddBell(part, rate, e * beat / 2, 0.4, NoteHz(note + 12), 0.025);
        }
      }
      for (int q = 0; q < 4; ++q) {
        if (q % 2 == 0) AddTone(part, rate, q * beat, 0.12, 120, 45, 0.35, 0, 0.001, 0.08);  // kick
        AddNoise(part, rate, q * beat + beat / 2, 0.04, 0.08, 0.9, 0.001, 0.03, 7 + q);      // hi-hat
        if (q % 2 == 1) AddNoise(part, rate, q * beat, 0.1, 0.12, 0.5, 0.001, 0.08, 11 + q); // snare
      }
      addWrapped(part, t0);
    }
  return out;
}

std::vector<float> MakeSound(const std::string &path) {
  const int r = soundRate;
  std::vector<float> s;
  std::string id = path.substr(path.find_last_of('/') + 1);
  if (id == "s00") return MakeMusic();
  if (id == "s01") { // yes: two rising bells
    AddBell(s, r, 0, 0.35, NoteHz(84), 0.4);
    AddBell(s, r, 0.09, 0.5, NoteHz(91), 0.4);
  } else if (id == "s02") { // back: a short falling pair
    AddTone(s, r, 0, 0.09, NoteHz(76), NoteHz(76), 0.3, 2, 0.003, 0.03);
    AddTone(s, r, 0.08, 0.14, NoteHz(69), NoteHz(67), 0.3, 2, 0.003, 0.08);
  } else if (id == "s04") { // station: the two-tone platform chime
    AddBell(s, r, 0, 0.9, NoteHz(76), 0.35);
    AddBell(s, r, 0.45, 1.1, NoteHz(72), 0.35);
    AddNoise(s, r, 0, 1.55, 0.04, 0.05, 0.3, 0.5, 3);
  } else if (id == "s05") { // leaving home: door thud and footsteps
    AddTone(s, r, 0, 0.18, 90, 50, 0.5, 0, 0.002, 0.12);
    AddNoise(s, r, 0, 0.12, 0.3, 0.2, 0.001, 0.1, 5);
    for (int k = 0; k < 4; ++k) AddNoise(s, r, 0.45 + 0.28 * k, 0.07, 0.25, 0.35, 0.002, 0.05, 20 + k);
  } else if (id == "s06") { // start: a bright rising arpeggio
    for (int k = 0; k < 4; ++k)
      AddTone(s, r, 0.06 * k, 0.2, NoteHz(72 + 4 * k - (k == 3 ? 1 : 0)), NoteHz(72 + 4 * k - (k == 3 ? 1 : 0)),
              0.22, 1, 0.003, 0.1);
  } else if (id == "s07") { // hover: a tiny tick
    AddTone(s, r, 0, 0.04, 2200, 2000, 0.25, 0, 0.001, 0.03);
  } else if (id == "s08") { // pick: a pop
    AddTone(s, r, 0, 0.1, 600, 1200, 0.35, 0, 0.002, 0.06);
  } else if (id == "s09") { // lesson title: three bells
    AddBell(s, r, 0, 0.6, NoteHz(79), 0.3);
    AddBell(s, r, 0.14, 0.6, NoteHz(84), 0.3);
    AddBell(s, r, 0.28, 0.9, NoteHz(88), 0.3);
  } else if (id == "s13") { // home in the evening: a soft chord of bells
    for (int k = 0; k < 4; ++k) AddBell(s, r, 0.12 * k, 1.2, NoteHz(67 + (k * 5) % 12 + (k > 1 ? 12 : 0)), 0.22);
  } else if (id == "s14") { // confirm: a short bright click
    AddTone(s, r, 0, 0.07, NoteHz(88), NoteHz(88), 0.3, 0, 0.002, 0.05);
    AddTone(s, r, 0.05, 0.09, NoteHz(93), NoteHz(93), 0.25, 0, 0.002, 0.07);
  } else if (id == "s15") { // star placed: a sparkle
    for (int k = 0; k < 6; ++k) AddBell(s, r, 0.045 * k, 0.3, NoteHz(84 + 2 * k), 0.18);
  } else if (id == "s17") { // swap: two swishes
    AddNoise(s, r, 0, 0.12, 0.3, 0.7, 0.04, 0.07, 31);
    AddNoise(s, r, 0.14, 0.12, 0.3, 0.5, 0.04, 0.07, 32);
  } else if (id == "s18") { // brakes: a squeal over a hiss
    AddTone(s, r, 0, 1.4, 1900, 1500, 0.12, 0, 0.3, 0.5);
    AddTone(s, r, 0, 1.4, 2850, 2300, 0.05, 0, 0.3, 0.5);
    AddNoise(s, r, 0.2, 1.6, 0.2, 0.8, 0.3, 0.8, 33);
  } else if (id == "s19") { // car door: slide and thunk
    AddNoise(s, r, 0, 0.5, 0.3, 0.25, 0.1, 0.2, 34);
    AddTone(s, r, 0.5, 0.2, 110, 60, 0.5, 0, 0.002, 0.15);
  } else if (id == "s20") { // pick an action
    AddTone(s, r, 0, 0.08, NoteHz(81), NoteHz(86), 0.3, 2, 0.002, 0.05);
  } else if (id == "s23") { // success: a major chord hit
    for (int n : {72, 76, 79, 84}) AddTone(s, r, 0, 0.55, NoteHz(n), NoteHz(n), 0.12, 1, 0.004, 0.4);
    AddNoise(s, r, 0, 0.15, 0.2, 0.8, 0.001, 0.12, 35);
  } else if (id == "s24") { // failure: a low falling buzz
    AddTone(s, r, 0, 0.5, 220, 110, 0.25, 3, 0.005, 0.2);
    AddTone(s, r, 0, 0.5, 233, 116, 0.15, 3, 0.005, 0.2);
  } else if (id == "s25") { // contest start: drum roll and a gong
    for (int k = 0; k < 10; ++k) AddNoise(s, r, 0.04 * k, 0.05, 0.15 + 0.02 * k, 0.4, 0.001, 0.04, 40 + k);
    AddBell(s, r, 0.42, 1.2, 110, 0.4);
    AddTone(s, r, 0.42, 0.3, 90, 40, 0.4, 0, 0.002, 0.25);
  } else if (id == "s26") { // a worthless find: a drooping boing
    AddTone(s, r, 0, 0.45, 520, 180, 0.3, 2, 0.005, 0.2);
  } else if (id == "s28") { // count tick
    AddTone(s, r, 0, 0.035, 1800, 1800, 0.2, 1, 0.001, 0.02);
  } else if (id == "s29") { // level up: a fanfare
    const int notes[6] = {67, 72, 76, 79, 76, 84};
    for (int k = 0; k < 6; ++k)
      AddTone(s, r, 0.11 * k, k == 5 ? 0.6 : 0.14, NoteHz(notes[k]), NoteHz(notes[k]), 0.2, 1, 0.004, 0.06);
    AddBell(s, r, 0.55, 0.8, NoteHz(96), 0.15);
  } else if (id == "s34") { // sleep: a slow falling lullaby
    const int notes[4] = {79, 76, 72, 67};
    for (int k = 0; k < 4; ++k) AddBell(s, r, 0.35 * k, 0.9, NoteHz(notes[k]), 0.25);
  } else if (id == "s40") { // midday: a noon bell
    AddBell(s, r, 0, 1.2, NoteHz(67), 0.35);
    AddBell(s, r, 0.4, 1.2, NoteHz(72), 0.3);
  } else if (id == "s41") { // departure melody on the platform
    const int notes[8] = {72, 74, 76, 79, 76, 74, 72, 79};
    for (int k = 0; k < 8; ++k)
      AddTone(s, r, 0.16 * k, 0.15, NoteHz(notes[k]), NoteHz(notes[k]), 0.18, 0, 0.004, 0.05);
  } else if (id == "s42") { // a train running: wheels over rail joints
    AddNoise(s, r, 0, 2.8, 0.35, 0.03, 0.4, 0.6, 42);
    AddTone(s, r, 0, 2.8, 55, 60, 0.12, 2, 0.4, 0.6); // motor hum
    for (int k = 0; k < 8; ++k) {
      AddNoise(s, r, 0.2 + 0.34 * k, 0.05, 0.5, 0.3, 0.001, 0.04, 50 + k);
      AddNoise(s, r, 0.28 + 0.34 * k, 0.05, 0.45, 0.3, 0.001, 0.04, 60 + k);
    }
  } else if (id == "s43") { // arriving: brakes and a hiss of air
    AddTone(s, r, 0, 0.6, 1700, 1400, 0.08, 0, 0.1, 0.3);
    AddNoise(s, r, 0.4, 0.6, 0.25, 0.9, 0.05, 0.4, 43);
  } else if (id == "s45") { // doors opening: chime and air
    AddBell(s, r, 0, 0.5, NoteHz(81), 0.25);
    AddBell(s, r, 0.18, 0.6, NoteHz(77), 0.25);
    AddNoise(s, r, 0.3, 0.6, 0.2, 0.7, 0.05, 0.3, 45);
  } else if (id == "s44") { // a flash: rising whoosh
    AddNoise(s, r, 0, 0.9, 0.3, 0.9, 0.6, 0.3, 44);
    AddTone(s, r, 0, 0.9, 300, 2400, 0.08, 0, 0.5, 0.3);
  } else if (id == "s46") { // title sting: a wide chord
    for (int n : {60, 67, 72, 76, 79}) AddTone(s, r, 0, 1.8, NoteHz(n), NoteHz(n), 0.08, 2, 0.02, 1.2);
    AddBell(s, r, 0, 1.8, NoteHz(84), 0.2);
  }
  return s;
}

std::vector<unsigned char> EncodeWav(const std::vector<float> &samples, int rate) {
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 4);
  std::vector<unsigned char> out;
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  auto tag = [&](const char *t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  put(36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2); // PCM
  put(2, 2); // stereo, the same on both sides: the mixer's own format, so a sound is used as loaded
  put(static_cast<uint32_t>(rate), 4);
  put(static_cast<uint32_t>(rate * 4), 4);
  put(4, 2);
  put(16, 2);
  tag("data");
  put(dataBytes, 4);
  for (float v : samples) {
    int q = static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    uint32_t sample = static_cast<uint16_t>(static_cast<int16_t>(q));
    put(sample | sample << 16, 4);
  }
  return out;
}
