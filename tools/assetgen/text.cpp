// Text painted into pictures, in the same font the game draws its message lines with (IPAGothic, found by the
// kit's KitFindFontFile, rendered by SDL2_ttf).
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>

#include "canvas.h"
#include "platform/common/kit_common.h"
#include "words.h"

static std::string fontPath;
static std::map<int, TTF_Font *> fontsBySize;

bool StartText() {
  if (!TTF_WasInit() && TTF_Init() != 0) return false;
  if (!fontPath.empty()) return true;
  fontPath = KitFindFontFile();
  return !fontPath.empty();
}

void StopText() {
  for (auto &entry : fontsBySize) TTF_CloseFont(entry.second);
  fontsBySize.clear();
}

static TTF_Font *FontOfSize(int size) {
  auto found = fontsBySize.find(size);
  if (found != fontsBySize.end()) return found->second;
  TTF_Font *font = StartText() ? TTF_OpenFont(fontPath.c_str(), size) : nullptr;
  if (font) TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
  fontsBySize[size] = font;
  return font;
}

static int PaintedWidth(const std::string &shown, int size) {
  TTF_Font *font = FontOfSize(size);
  int w = 0, h = 0;
  if (!font || shown.empty() || TTF_SizeUTF8(font, shown.c_str(), &w, &h) != 0) return 0;
  return w;
}

int TextWidth(const std::string &text, int size) { return PaintedWidth(PictureWords(text), size); }

// The text is painted in the kit's current language (words.h); the painted text and its place are noted for the
// asset tests.
int DrawText(Canvas &c, int x, int y, const std::string &asked, int size, uint32_t colour, int outline,
             uint32_t outlineColour) {
  TTF_Font *font = FontOfSize(size);
  std::string text = PictureWords(asked);
  if (text.empty()) NotePaintedText({asked, text, x, y, 0, 0, size, 0, 0, 0, 0, false}, &c); // a word left out
  if (!font || text.empty()) return 0;
  SDL_Surface *rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return 0;
  SDL_Surface *s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!s) return 0;
  int w = s->w, h = s->h;
  // The glyphs' coverage, 0..255, with a one-pixel margin for the outline.
  std::vector<int> cover(static_cast<size_t>(w + 2) * (h + 2), 0);
  for (int yy = 0; yy < h; ++yy) {
    const uint32_t *row = reinterpret_cast<const uint32_t *>(static_cast<const char *>(s->pixels) + yy * s->pitch);
    for (int xx = 0; xx < w; ++xx) cover[static_cast<size_t>(yy + 1) * (w + 2) + xx + 1] = row[xx] >> 24;
  }
  SDL_FreeSurface(s);
  auto at = [&](int xx, int yy) { return cover[static_cast<size_t>(yy + 1) * (w + 2) + xx + 1]; };
  // The ink's bounds (with the outline's ring) are what the tests hold inside the picture and the text's box.
  int left = w, right = -1, top = h, bottom = -1;
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx)
      if (at(xx, yy) > 0)
        left = std::min(left, xx), right = std::max(right, xx), top = std::min(top, yy),
        bottom = std::max(bottom, yy);
  if (right >= 0) {
    int ring = outline ? 1 : 0;
    NotePaintedText({asked, text, x + left - ring, y + top - ring, right - left + 1 + 2 * ring,
                     bottom - top + 1 + 2 * ring, size, 0, 0, 0, 0, false},
                    &c);
  }
  if (outline) {
    for (int yy = -1; yy <= h; ++yy)
      for (int xx = -1; xx <= w; ++xx) {
        if (at(xx, yy) >= 128) continue;
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy)
          for (int dx = -1; dx <= 1 && !near; ++dx) {
            int nx = xx + dx, ny = yy + dy;
            if (nx >= 0 && ny >= 0 && nx < w && ny < h && at(nx, ny) >= 112) near = true;
          }
        if (near) SetPixel(c, x + xx, y + yy, outlineColour);
      }
  }
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) {
      int a = at(xx, yy);
      if (a == 0) continue;
      uint32_t under = GetPixel(c, x + xx, y + yy);
      if (under == keyColour || outline) {
        // Over the key colour (or an outline) there is no blending: a pixel is glyph or it is not.
        if (a >= 128) SetPixel(c, x + xx, y + yy, colour);
      } else {
        SetPixel(c, x + xx, y + yy, Mix(under, colour, a * 256 / 255));
      }
    }
  return w;
}

int DrawTextCentred(Canvas &c, int cx, int y, const std::string &text, int size, uint32_t colour, int outline,
                    uint32_t outlineColour) {
  return DrawText(c, cx - TextWidth(text, size) / 2, y, text, size, colour, outline, outlineColour);
}
