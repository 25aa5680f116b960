// Reading the generated kit's files back in the asset tests: bytes, and ALS pictures as canvases.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "canvas.h"

inline std::vector<unsigned char> ReadBytes(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline uint32_t Read32(const std::vector<unsigned char> &b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// Decodes a 24-bit ALS picture; an empty canvas when the bytes are not one.
inline Canvas ReadAls(const std::filesystem::path &path) {
  std::vector<unsigned char> b = ReadBytes(path);
  Canvas c;
  if (b.size() < 54 || b[0] != ' ' || b[1] != ' ' || b[28] != 24) return c;
  int w = static_cast<int>(Read32(b, 18)), h = static_cast<int>(Read32(b, 22));
  size_t offset = Read32(b, 10), row = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
  if (w <= 0 || h <= 0 || b.size() < offset + row * h) return c;
  c = NewCanvas(w, h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char *p = &b[offset + (h - 1 - y) * row + 3 * x];
      c.pixels[static_cast<size_t>(y) * w + x] = (p[2] << 16) | (p[1] << 8) | p[0];
    }
  return c;
}
