// The generator's drawing surface: a plain array of 0xRRGGBB pixels with integer, non-antialiased shapes (so that
// sprite edges never blend into the magenta key colour) and text in the game's font. Every picture, movie frame
// and the contact sheet is drawn on one of these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

const uint32_t keyColour = 0xFF00FF; // transparent when the game draws a picture

struct Canvas {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels; // row-major, top row first
};

Canvas NewCanvas(int width, int height, uint32_t colour);
uint32_t GetPixel(const Canvas &c, int x, int y); // keyColour outside the canvas
void SetPixel(Canvas &c, int x, int y, uint32_t colour);
uint32_t Mix(uint32_t a, uint32_t b, int t256); // a towards b by t256 / 256
uint32_t Shade(uint32_t colour, int percent);   // percent < 100 darker, > 100 lighter

void FillRect(Canvas &c, int x, int y, int w, int h, uint32_t colour);
void FrameRect(Canvas &c, int x, int y, int w, int h, int thickness, uint32_t colour);
void FillRoundRect(Canvas &c, int x, int y, int w, int h, int radius, uint32_t colour);
void FillGradient(Canvas &c, int x, int y, int w, int h, uint32_t top, uint32_t bottom); // vertical
void FillHGradient(Canvas &c, int x, int y, int w, int h, uint32_t left, uint32_t right);
void BlendRect(Canvas &c, int x, int y, int w, int h, uint32_t colour, int alpha256); // leaves key pixels alone
void FillEllipse(Canvas &c, int cx, int cy, int rx, int ry, uint32_t colour);
void FillCircle(Canvas &c, int cx, int cy, int r, uint32_t colour);
void DrawLine(Canvas &c, int x0, int y0, int x1, int y1, int thickness, uint32_t colour);
// A filled polygon, points as x0, y0, x1, y1, ... (even-odd rule, pixel centres).
void FillPolygon(Canvas &c, const std::vector<int> &points, uint32_t colour);
void FillStar(Canvas &c, int cx, int cy, int outer, int inner, uint32_t colour); // five points, one up
// Copies src onto c at (x, y); with keyed, src's key pixels are skipped. mirror flips src left to right.
void Blit(Canvas &c, const Canvas &src, int x, int y, bool keyed, bool mirror = false);
// src scaled to w x h (box filter) onto c at (x, y).
void BlitScaled(Canvas &c, const Canvas &src, int x, int y, int w, int h);
// src scaled to w x h by picking the nearest pixel, skipping key pixels (for sprites that must keep clean edges).
void BlitScaledKeyed(Canvas &c, const Canvas &src, int x, int y, int w, int h);

// Text in the game's font (IPAGothic, found by the kit), UTF-8. Over opaque pixels the glyph edges are blended;
// over key pixels a glyph pixel is either fully drawn or left transparent. outline 0 means none, else a one-pixel
// ring in outlineColour. Returns the width drawn.
int DrawText(Canvas &c, int x, int y, const std::string &text, int size, uint32_t colour, int outline = 0,
             uint32_t outlineColour = 0);
int TextWidth(const std::string &text, int size);
int DrawTextCentred(Canvas &c, int cx, int y, const std::string &text, int size, uint32_t colour, int outline = 0,
                    uint32_t outlineColour = 0);
// Opens the font library; the path of the font file is found by the kit. false when no font is found.
bool StartText();
void StopText();

// The picture as an ALS file: a 24-bit BMP whose first two bytes are two spaces.
std::vector<unsigned char> EncodeAls(const Canvas &c);
bool WriteFileBytes(const std::string &path, const std::vector<unsigned char> &bytes);
