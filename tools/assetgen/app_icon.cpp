// The program's icon for desktop menus: the title's emblem, the stylised train front, on a rounded plate. Each
// size is drawn four times larger and averaged down, so the edges are smooth and the corners truly transparent.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "art.h"
#include "canvas.h"
#include "generate.h"

namespace fs = std::filesystem;

// The emblem on a square canvas; shapes are placed on a 256-unit grid scaled to the canvas.
static void PaintAppIcon(Canvas &c) {
  auto u = [&c](int v) { return v * c.width / 256; };
  FillRoundRect(c, u(4), u(4), u(248), u(248), u(44), 0x30405A);
  FillRoundRect(c, u(10), u(10), u(236), u(236), u(40), 0x1C2A48);
  FillRoundRect(c, u(37), u(30), u(182), u(201), u(34), 0xE2E6EA);
  FillRoundRect(c, u(60), u(53), u(137), u(76), u(15), 0x30405A);
  FillRect(c, u(37), u(148), u(182), u(23), 0x2F8A4F);
  FillCircle(c, u(75), u(200), u(14), inkYellow);
  FillCircle(c, u(181), u(200), u(14), inkYellow);
}

// Averages each 4 x 4 block of the picture into one RGBA pixel; key pixels count as transparent.
static SDL_Surface *Downsampled(const Canvas &big, int size) {
  SDL_Surface *out = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  if (out == nullptr) return nullptr;
  for (int y = 0; y < size; ++y) {
    unsigned char *row = static_cast<unsigned char *>(out->pixels) + y * out->pitch;
    for (int x = 0; x < size; ++x) {
      int r = 0, g = 0, b = 0, covered = 0;
      for (int dy = 0; dy < 4; ++dy)
        for (int dx = 0; dx < 4; ++dx) {
          uint32_t p = GetPixel(big, x * 4 + dx, y * 4 + dy);
          if (p == keyColour) continue;
          r += static_cast<int>(p >> 16 & 0xFF), g += static_cast<int>(p >> 8 & 0xFF),
              b += static_cast<int>(p & 0xFF);
          covered++;
        }
      unsigned char *px = row + x * 4;
      px[0] = static_cast<unsigned char>(covered ? r / covered : 0);
      px[1] = static_cast<unsigned char>(covered ? g / covered : 0);
      px[2] = static_cast<unsigned char>(covered ? b / covered : 0);
      px[3] = static_cast<unsigned char>(covered * 255 / 16);
    }
  }
  return out;
}

int WriteAppIcons(const std::string &outDir, const std::vector<int> &sizes) {
  for (int size : sizes) {
    std::string name = std::to_string(size) + "x" + std::to_string(size);
    fs::path folder = fs::path(outDir) / name / "apps";
    std::error_code error;
    fs::create_directories(folder, error);
    Canvas big = NewCanvas(size * 4, size * 4, keyColour);
    PaintAppIcon(big);
    SDL_Surface *icon = Downsampled(big, size);
    int result = icon != nullptr ? IMG_SavePNG(icon, (folder / "tolven2.png").string().c_str()) : -1;
    if (icon != nullptr) SDL_FreeSurface(icon);
    if (result != 0) {
      std::fprintf(stderr, "assetgen: cannot write the %s icon into %s\n", name.c_str(), folder.string().c_str());
      return -1;
    }
  }
  return 0;
}
