// The drawn animation of the five movies: the morning and evening journeys of the opening, the promotional
// movie, and the two success movies of the encounter.
#include "movie_frames.h"

#include <algorithm>
#include <cmath>

#include "art.h"
#include "movies.h"
#include "pictures.h"
#include "sounds.h"

// 0..1 progress of frame within [from, to) frames, clamped.
static double Phase(int frame, int from, int to) {
  // to <= from counts as a span of one frame, so the phase jumps from 0 to 1 at from; otherwise
  // frame 20 in [10, 30), for instance, gives 0.5.
  return std::clamp((frame - from) / static_cast<double>(std::max(1, to - from)), 0.0, 1.0);
}

// A train crossing a city on a viaduct; night lights the windows.
static void Journey(Canvas &c, int frame, int frames, bool night) {
  // t runs from 0 toward 1 over the movie; the day sky's colours and the sun's height follow it,
  // the sun rising from y = 330 to 130.
  double t = frame / static_cast<double>(frames);
  uint32_t top = night ? 0x080C1C : Mix(0x1A2050, 0x6AAEE6, static_cast<int>(256 * t));
  uint32_t bottom = night ? 0x1C2440 : Mix(0xF29A5A, 0xE4F2FA, static_cast<int>(256 * t));
  FillGradient(c, 0, 0, 640, 330, top, bottom);
  if (!night)
    FillCircle(c, 500, static_cast<int>(330 - 200 * t), 40, Mix(0xFFC070, 0xFFF6D0, static_cast<int>(256 * t)));
  // Skyline scrolls slowly, viaduct and poles faster.
  Canvas sky = NewCanvas(640, 330, keyColour);
  DrawCitySkyline(sky, 330, 0, 0, night);
  // Pixels of exact colour 0 become the key colour, so only the buildings are copied onto the
  // gradient.
  for (int y = 0; y < 330; ++y)
    for (int x = 0; x < 640; ++x)
      if (sky.pixels[y * 640 + x] == 0) sky.pixels[y * 640 + x] = keyColour; // drop the helper's sky
  // Two copies 640 pixels apart cover the screen at every shift from 0 to 638, so the skyline
  // wraps without a gap.
  int shift = (frame * 2) % 640;
  Blit(c, sky, -shift, 0, true);
  Blit(c, sky, 640 - shift, 0, true);
  FillRect(c, 0, 330, 640, 150, night ? 0x101420 : 0x5A5E66);
  FillRect(c, 0, 318, 640, 14, night ? 0x303848 : 0x7A7E86);
  // -(frame * 12) % 160 lies in (-160, 0], so the first pillar starts at or left of the edge;
  // pillars move 12 pixels a frame against the skyline's 2.
  for (int x = -(frame * 12) % 160; x < 640; x += 160) FillRect(c, x, 332, 18, 148, night ? 0x202838 : 0x6A6E76);
  int trainX = static_cast<int>(-700 + 1400 * t);
  DrawTrainSide(c, trainX, 316, 2, night ? 0x8A90A0 : 0xE2E6EA, night ? 0x2F6FB5 : 0x2F8A4F, night);
  // Catenary poles rush past in front.
  for (int x = -(frame * 30) % 320; x < 640; x += 320) {
    FillRect(c, x, 150, 6, 180, night ? 0x05070C : 0x3A3E46);
    FillRect(c, x - 20, 160, 46, 4, night ? 0x05070C : 0x3A3E46);
  }
}

// The text is drawn on a full copy of the frame and only the pixels it changed are blended back
// with weight 256 * alpha, so the caption fades in without touching the rest; alpha 0 or below
// draws nothing.
static void Caption(Canvas &c, const char *text, double alpha) {
  if (alpha <= 0) return;
  Canvas layer = c;
  DrawTextCentred(layer, 320, 400, text, 28, inkWhite, 1, 0x101010);
  for (size_t i = 0; i < c.pixels.size(); ++i)
    if (layer.pixels[i] != c.pixels[i])
      c.pixels[i] = Mix(c.pixels[i], layer.pixels[i], static_cast<int>(256 * alpha));
}

static void Fade(Canvas &c, double amount) {
  // Amounts above 1 give full black; op1 and op2 pass a fade-in and a fade-out summed, which is 0
  // between the first and last 12 frames.
  if (amount > 0) BlendRect(c, 0, 0, c.width, c.height, 0x000000, static_cast<int>(256 * std::min(1.0, amount)));
}

static void Success(Canvas &c, int frame, int frames, int area) {
  static const uint32_t areaCol[3] = {0x2F7FD0, 0x2FA05A, 0xE08A2A};
  // area picks one of three colours (0 to 2), the same table DrawActionIcon uses, and the icon at
  // the centre is cell area + 1.
  uint32_t col = areaCol[area];
  double t = frame / static_cast<double>(frames);
  FillGradient(c, 0, 0, c.width, c.height, Shade(col, 25), 0x080810);
  int cx = c.width / 2, cy = c.height / 2 - 20;
  // Expanding rings and a growing star.
  for (int k = 0; k < 4; ++k) {
    // Each of four rings grows from 0 to 300 pixels three times over the movie, a quarter cycle
    // apart, and darkens toward the background as it grows.
    double r = std::fmod(t * 3 + k * 0.25, 1.0) * 300;
    int ri = static_cast<int>(r);
    FillCircle(c, cx, cy, ri, Mix(Shade(col, 60), 0x080810, static_cast<int>(200 * r / 300)));
  }
  // A disc 8 pixels smaller and darker is painted inside each ring, leaving a band about 8 pixels
  // wide.
  for (int k = 3; k >= 0; --k) {
    double r = std::fmod(t * 3 + k * 0.25, 1.0) * 300;
    if (r > 10)
      FillCircle(c, cx, cy, static_cast<int>(r) - 8,
                 Mix(Shade(col, 40), 0x080810, static_cast<int>(200 * r / 300)));
  }
  double grow = std::min(1.0, t * 3);
  FillStar(c, cx, cy, static_cast<int>(40 + 80 * grow), static_cast<int>(16 + 32 * grow), Mix(col, inkYellow, 160));
  Canvas icon = NewCanvas(40, 40, 0);
  DrawActionIcon(icon, 0, 0, area + 1);
  BlitScaled(c, icon, cx - 40, cy - 40, 80, 80);
  // The opponent's gauge drops.
  FillRoundRect(c, 120, 60, 400, 24, 8, 0x303848);
  // The gauge falls from 80% to 50% of 400 pixels, 320 to 200, between a quarter and a half of the
  // movie.
  int width = static_cast<int>(400 * (0.8 - 0.3 * Phase(frame, frames / 4, frames / 2)));
  FillRoundRect(c, 120, 60, width, 24, 8, inkRed);
  // The caption appears after 30% of the movie and is fully opaque at 55%.
  if (t > 0.3) Caption(c, "成功！", std::min(1.0, (t - 0.3) * 4));
  Fade(c, Phase(frame, frames - 12, frames));
}

static void Promotion(Canvas &c, int frame, int frames) {
  // Four quarters of frames / 4, the last also taking the frames % 4 left over; each draws its own
  // scene.
  int quarter = frames / 4;
  if (frame < quarter) {
    PaintTitleLogoScreen(c);
    Fade(c, 1.0 - Phase(frame, 0, 15));
  } else if (frame < 2 * quarter) {
    FillRect(c, 0, 0, 640, 480, 0x101828);
    // The scenery passes behind the car's windows while the figure walks along the car.
    Canvas band = NewCanvas(640, 100, 0);
    DrawScenery(band, 0, 0, 100, 1, false);
    int shift = (frame * 8) % 640;
    Blit(c, band, -shift, 150, false);
    Blit(c, band, 640 - shift, 150, false);
    Canvas panel = NewCanvas(640, 300, keyColour);
    DrawCarPanel(panel, 1, true, 0);
    Blit(c, panel, 0, 80, true);
    Pose walk;
    // The walk cycle repeats every 15 frames while the figure moves 3 pixels a frame.
    walk.walkPhase = std::fmod((frame - quarter) / 15.0, 1.0);
    walk.bag = 1;
    DrawPerson(c, 200 + (frame - quarter) * 3, 345, 172, walk, 0x24344E, false);
    Caption(c, "通勤電車を歩き回り", Phase(frame, quarter, quarter + 10));
  } else if (frame < 3 * quarter) {
    FillGradient(c, 0, 0, 640, 480, 0x0E1424, 0x1E1A34);
    for (int k = 0; k < 4; ++k) {
      // The four icons pop in 5 frames apart, each growing to 80 pixels over 8 frames; the fourth
      // is the voice icon, cell 4.
      double pop = Phase(frame, 2 * quarter + 5 * k, 2 * quarter + 5 * k + 8);
      int size = static_cast<int>(80 * pop);
      Canvas icon = NewCanvas(40, 40, 0);
      DrawActionIcon(icon, 0, 0, k == 3 ? 4 : k + 1);
      if (size > 0) BlitScaled(c, icon, 90 + 130 * k + (80 - size) / 2, 140 + (80 - size) / 2, size, size);
    }
    FillRoundRect(c, 120, 280, 400, 20, 6, 0x303848);
    FillRoundRect(c, 120, 280, static_cast<int>(400 * (1 - 0.6 * Phase(frame, 2 * quarter, 3 * quarter))), 20, 6,
                  inkRed);
    Caption(c, "行動を読み合う勝負", Phase(frame, 2 * quarter, 2 * quarter + 10));
  } else {
    FillGradient(c, 0, 0, 640, 480, 0x0A1020, 0x1C2A48);
    DrawTextCentred(c, 320, 170, "ＴＯＬＶＥＮ２", 40, inkWhite, 1, 0x1A3A6A);
    DrawTextCentred(c, 320, 240, "体験版をお楽しみいただき", 20, 0xBFD4EA);
    DrawTextCentred(c, 320, 270, "ありがとうございました", 20, 0xBFD4EA);
    Fade(c, Phase(frame, frames - 15, frames));
  }
}

void PaintMovieFrame(const std::string &path, int frame, int frames, Canvas &c) {
  // The id is the part after the last '/'; without one, npos + 1 wraps to 0 and the whole path is
  // used. Any id other than the four named draws the first area's success movie.
  std::string id = path.substr(path.find_last_of('/') + 1);
  if (id == "op1") {
    Journey(c, frame, frames, false);
    Caption(c, "今日も満員電車で出勤", Phase(frame, frames / 2, frames / 2 + 15));
    Fade(c, 1.0 - Phase(frame, 0, 12) + Phase(frame, frames - 12, frames));
  } else if (id == "op2") {
    Journey(c, frame, frames, true);
    Caption(c, "そして、夜", Phase(frame, frames / 3, frames / 3 + 15));
    Fade(c, 1.0 - Phase(frame, 0, 12) + Phase(frame, frames - 12, frames));
  } else if (id == "PV") {
    Promotion(c, frame, frames);
  } else if (id == "W01110") {
    Success(c, frame, frames, 1);
  } else {
    Success(c, frame, frames, 0);
  }
}

std::vector<float> MovieSound(const std::string &path, int count) {
  const int r = movieAudioRate;
  std::string id = path.substr(path.find_last_of('/') + 1);
  double length = count / static_cast<double>(r);
  std::vector<float> s;
  if (id == "op1" || id == "op2") {
    bool night = id == "op2";
    AddNoise(s, r, 0, length, 0.1, 0.02, 0.5, 0.8, night ? 7 : 3);
    // Paired clicks 0.1 s apart every 0.6 s, each seeded from its time so every run gives the same
    // noise.
    for (double t = 0.3; t + 0.1 < length; t += 0.6) {
      AddNoise(s, r, t, 0.05, 0.22, 0.3, 0.001, 0.04, static_cast<unsigned>(t * 100));
      AddNoise(s, r, t + 0.1, 0.05, 0.18, 0.3, 0.001, 0.04, static_cast<unsigned>(t * 100) + 1);
    }
    const int chord[3] = {night ? 57 : 60, night ? 60 : 64, night ? 64 : 67};
    for (int n : chord) AddTone(s, r, 0, length, NoteHz(n), NoteHz(n), 0.05, 0, 1.0, 1.0);
    AddBell(s, r, length / 2, 1.5, NoteHz(night ? 76 : 84), 0.15);
  } else if (id == "PV") {
    // Five bars of 2 s, ten seconds in all; each chord lasts 2.1 s so bars overlap slightly, over
    // eight notes 12 numbers below the root and four falling sweeps from 120 to 45 Hz.
    const int prog[5][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {60, 64, 67}};
    for (int b = 0; b < 5; ++b) {
      for (int n : prog[b]) AddTone(s, r, 2.0 * b, 2.1, NoteHz(n), NoteHz(n), 0.06, 2, 0.05, 0.4);
      for (int e = 0; e < 8; ++e)
        AddTone(s, r, 2.0 * b + 0.25 * e, 0.22, NoteHz(prog[b][0] - 12), NoteHz(prog[b][0] - 12), 0.14, 2, 0.005,
                0.05);
      for (int q = 0; q < 4; ++q) AddTone(s, r, 2.0 * b + 0.5 * q, 0.12, 120, 45, 0.3, 0, 0.001, 0.08);
    }
  } else {
    // Every other movie: a rising sweep and a noise burst, then a chord held from 0.5 s until 0.1
    // s before the end.
    AddTone(s, r, 0, 0.6, 200, 1600, 0.15, 0, 0.05, 0.2);
    AddNoise(s, r, 0, 1.0, 0.2, 0.8, 0.01, 0.8, 9);
    for (int n : {72, 76, 79, 84}) AddTone(s, r, 0.5, length - 0.6, NoteHz(n), NoteHz(n), 0.08, 1, 0.01, 1.0);
  }
  // Extra samples are cut and missing ones filled with silence, so the track has exactly count
  // samples whatever the added sounds' lengths.
  s.resize(static_cast<size_t>(count), 0.0f);
  return s;
}
