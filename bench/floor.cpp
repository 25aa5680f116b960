// The minimal SDL program the game is measured against.
#include "floor.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <iconv.h>

#include <cstdio>
#include <cstdlib>

// FloorOpen makes these and FloorClose destroys them; every texture below is made for this
// renderer, so FloorOpen comes first.
static SDL_Surface *screen = nullptr;
static SDL_Renderer *renderer = nullptr;
static TTF_Font *font = nullptr;

static std::string FontFile() {
  std::string found;
  // Returns an empty string when fontconfig cannot start or the best match for the face has no
  // file.
  if (!FcInit()) return found;
  FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>("IPAGothic"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern *match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  FcChar8 *file = nullptr;
  // The file string belongs to the match, so it is copied before the match is destroyed.
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
    found = reinterpret_cast<char *>(file);
  if (match != nullptr) FcPatternDestroy(match);
  return found;
}

void FloorOpen() {
  // A 640 x 480 RGB888 surface with a software renderer on it; failing either ends the program
  // with status 2.
  screen = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGB888);
  renderer = screen != nullptr ? SDL_CreateSoftwareRenderer(screen) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "the floor's software renderer could not start: %s\n", SDL_GetError());
    std::exit(2);
  }
  // With no font file found, font stays null and FloorText returns null.
  if (!TTF_WasInit()) TTF_Init();
  std::string file = FontFile();
  if (!file.empty()) font = TTF_OpenFont(file.c_str(), 16);
}

void FloorClose() {
  if (font != nullptr) TTF_CloseFont(font);
  font = nullptr;
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (screen != nullptr) SDL_FreeSurface(screen);
  renderer = nullptr;
  screen = nullptr;
}

static SDL_Texture *KeyedTexture(SDL_Surface *surface) {
  if (surface == nullptr) return nullptr;
  // Magenta, in the surface's own format, becomes transparent; the surface is freed here.
  SDL_SetColorKey(surface, SDL_TRUE, SDL_MapRGB(surface->format, 255, 0, 255));
  SDL_Texture *texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  return texture;
}

SDL_Texture *FloorTexture(const std::vector<unsigned char> &bmp) {
  // The 1 has SDL close the memory stream after loading.
  return KeyedTexture(SDL_LoadBMP_RW(SDL_RWFromConstMem(bmp.data(), static_cast<int>(bmp.size())), 1));
}

SDL_Texture *FloorText(const std::string &shiftJis, int colour) {
  if (font == nullptr) return nullptr;
  char utf8[1024];
  iconv_t converter = iconv_open("UTF-8", "CP932");
  char *in = const_cast<char *>(shiftJis.c_str()), *out = utf8;
  size_t inLeft = shiftJis.size(), outLeft = sizeof utf8 - 1;
  // Converts from CP932 into a 1024-byte buffer, leaving one byte for the terminator written
  // wherever conversion stopped.
  iconv(converter, &in, &inLeft, &out, &outLeft);
  *out = '\0';
  iconv_close(converter);
  // colour is 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0, fully opaque.
  SDL_Color rgb{static_cast<Uint8>(colour >> 16 & 255), static_cast<Uint8>(colour >> 8 & 255),
                static_cast<Uint8>(colour & 255), 255};
  SDL_Surface *surface = TTF_RenderUTF8_Blended(font, utf8, rgb);
  if (surface == nullptr) return nullptr;
  SDL_Texture *texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  return texture;
}

FloorScene FloorPrepare(const std::vector<DrawCall> &draws) {
  FloorScene scene;
  scene.draws = draws;
  for (const DrawCall &call : draws) {
    if (call.text) continue;
    // Each distinct picture handle gets one texture; a handle without stored bytes maps to null
    // and is skipped when drawn.
    if (scene.pictures.count(call.handle) != 0) continue;
    auto bytes = imageBytes.find(call.handle);
    scene.pictures[call.handle] = bytes != imageBytes.end() ? FloorTexture(bytes->second) : nullptr;
  }
  for (size_t i = 0; i < recordedTexts.size(); i++) {
    int colour = 0;
    for (const DrawCall &call : draws) {
      // The colour of a text comes from the last text draw call using its index, or 0 when none
      // does.
      if (call.text && call.handle == static_cast<int>(i)) colour = call.colour;
    }
    scene.texts.push_back(FloorText(recordedTexts[i], colour));
  }
  return scene;
}

void FloorFrame(const FloorScene &scene) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (const DrawCall &call : scene.draws) {
    // Text handles index texts; picture handles of scene.draws all got an entry in FloorPrepare,
    // so at finds each one.
    SDL_Texture *texture = call.text ? scene.texts[call.handle] : scene.pictures.at(call.handle);
    if (texture == nullptr) continue;
    int width, height;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    SDL_Rect source{0, 0, width, height}, dest{call.x, call.y, width, height};
    if (!call.text) {
      // The part of the rectangle inside the picture, so that SDL copies rather than stretches.
      int left = call.srcX < 0 ? 0 : call.srcX, top = call.srcY < 0 ? 0 : call.srcY;
      int right = call.srcX + call.width > width ? width : call.srcX + call.width;
      int bottom = call.srcY + call.height > height ? height : call.srcY + call.height;
      if (right <= left || bottom <= top) continue;
      source = SDL_Rect{left, top, right - left, bottom - top};
      // Worked case: srcX = -10 and width = 100 on a 64-pixel-wide picture give left 0 and right
      // min(90, 64) = 64, so 64 columns are drawn starting at call.x + 10.
      dest = SDL_Rect{call.x + left - call.srcX, call.y + top - call.srcY, source.w, source.h};
    }
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(call.alpha));
    SDL_RenderCopy(renderer, texture, &source, &dest);
  }
  SDL_RenderPresent(renderer);
}

void FloorRelease(FloorScene &scene) {
  for (auto &entry : scene.pictures) {
    if (entry.second != nullptr) SDL_DestroyTexture(entry.second);
  }
  for (SDL_Texture *texture : scene.texts) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
  // Emptied, so the pointers cannot be destroyed a second time by another release.
  scene = FloorScene();
}

void FloorFreeTextures(std::vector<SDL_Texture *> &textures) {
  for (SDL_Texture *texture : textures) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
  textures.clear();
}

void FloorLoadFiles(const std::vector<std::string> &paths, std::vector<SDL_Texture *> &textures) {
  FloorFreeTextures(textures);
  // One entry per path, null where the file could not be loaded, so entries line up with paths.
  for (const std::string &path : paths) textures.push_back(KeyedTexture(SDL_LoadBMP(path.c_str())));
}
