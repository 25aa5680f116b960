// Text: the game's Shift-JIS strings converted to UTF-8 (KitShiftJisToUtf8, by the system's own converter) and
// drawn with SDL2_ttf in a monospaced Japanese font (16 px: half-width characters 8 px wide, full-width 16 px).
// Rendered texts are kept as textures, so a page that stays on screen costs no font work and no allocation per
// frame.
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/common/kit_common.h"
#include "platform/kit.h"

int KitBlendAlpha();

static TTF_Font *font = nullptr;

// A cached text: the Shift-JIS bytes and colour it was made from, and its texture.
const int kTextCacheSize = 128;
const int kTextCacheBytes = 256; // longer texts are drawn without caching
struct CachedText {
  char text[kTextCacheBytes];
  int colour;
  unsigned lastUse;
  SDL_Texture *texture;
  int width, height;
};
static CachedText textCache[kTextCacheSize];
static unsigned textClock = 0;

int KitOpenFont() {
  if (font != nullptr) return 0;
  if (!TTF_WasInit() && TTF_Init() != 0) return -1;
  std::string file = KitFindFontFile();
  if (!file.empty()) font = TTF_OpenFont(file.c_str(), 16);
  return font != nullptr ? 0 : -1;
}

void KitCloseFont() {
  KitFreeTextCache();
  if (font != nullptr) TTF_CloseFont(font);
  font = nullptr;
}

void KitFreeTextCache() {
  for (CachedText &entry : textCache) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    entry.text[0] = '\0';
  }
}

static SDL_Texture *RenderText(SDL_Renderer *renderer, const char *text, int colour, int *width, int *height) {
  char utf8[1024];
  if (KitShiftJisToUtf8(text, utf8, sizeof utf8) == 0) return nullptr;
  SDL_Color colourRgb{static_cast<Uint8>(colour >> 16 & 255), static_cast<Uint8>(colour >> 8 & 255),
                      static_cast<Uint8>(colour & 255), 255};
  SDL_Surface *surface = TTF_RenderUTF8_Blended(font, utf8, colourRgb);
  if (surface == nullptr) return nullptr;
  SDL_Texture *texture = nullptr;
  if (KitDrawsOnSoftwareScreen()) {
    // Blended by the kit itself (DrawTexture), which reads the pixels back.
    texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
      SDL_DestroyTexture(texture);
      texture = nullptr;
    }
  } else {
    texture = SDL_CreateTextureFromSurface(renderer, surface);
  }
  *width = surface->w;
  *height = surface->h;
  SDL_FreeSurface(surface);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

static void DrawTexture(SDL_Renderer *renderer, SDL_Texture *texture, int x, int y, int width, int height) {
  if (KitBlendTextOntoScreen(texture, width, height, x, y) == 0) return;
  SDL_Rect dest{x, y, width, height};
  SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(KitBlendAlpha()));
  SDL_RenderCopy(renderer, texture, nullptr, &dest);
}

void (*kitTextDrawn)(const char *text) = nullptr;

int DrawText(int x, int y, const char *text, int colour, int outlineColour) {
  SDL_Renderer *renderer = KitRenderer();
  if (text != nullptr && kitTextDrawn != nullptr) kitTextDrawn(text);
  if (renderer == nullptr || font == nullptr || text == nullptr || text[0] == '\0') return 0;
  textClock++;
  size_t length = std::strlen(text);
  if (length >= static_cast<size_t>(kTextCacheBytes)) {
    int width = 0, height = 0;
    SDL_Texture *texture = RenderText(renderer, text, colour, &width, &height);
    if (texture == nullptr) return -1;
    DrawTexture(renderer, texture, x, y, width, height);
    SDL_DestroyTexture(texture);
    return 0;
  }
  CachedText *oldest = &textCache[0];
  for (CachedText &entry : textCache) {
    if (entry.texture != nullptr && entry.colour == colour && std::strcmp(entry.text, text) == 0) {
      entry.lastUse = textClock;
      DrawTexture(renderer, entry.texture, x, y, entry.width, entry.height);
      return 0;
    }
    if (entry.texture == nullptr || (oldest->texture != nullptr && entry.lastUse < oldest->lastUse))
      oldest = &entry;
  }
  if (oldest->texture != nullptr) SDL_DestroyTexture(oldest->texture);
  oldest->texture = RenderText(renderer, text, colour, &oldest->width, &oldest->height);
  if (oldest->texture == nullptr) return -1;
  std::memcpy(oldest->text, text, length + 1);
  oldest->colour = colour;
  oldest->lastUse = textClock;
  DrawTexture(renderer, oldest->texture, x, y, oldest->width, oldest->height);
  return 0;
}
