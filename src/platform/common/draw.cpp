// Images and drawing on an SDL renderer, shared by the window and the headless back end so that a screenshot
// shows exactly what a player sees.
#include <cstring>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/common/kit_common.h"
#include "platform/kit.h"

// One loaded image. Handles count up and are never reused: imageTable holds the rows of the handles from
// imageBase on, and a freed image keeps its row with a null texture, so its handle stays invalid. Freeing every
// image (each scene change) drops all the rows and moves imageBase past them, so the table holds one scene's
// images and does not grow over a long run.
struct KitImage {
  SDL_Texture *texture; // the key colour transparent
  SDL_Surface *pixels;  // ARGB8888, alpha 0 where keyed; kept only for blending onto a software screen
  int width, height;
  int opaque; // no pixel has the key colour: an opaque draw is a plain copy, without blending
};

static std::vector<KitImage> imageTable;
static int imageBase = 0;
static SDL_Renderer *renderer = nullptr;
static SDL_Surface *softwareScreen = nullptr;
static int keyR = 255, keyG = 0, keyB = 255;
static int blendAlpha = 255; // 255 while blending is off

void KitAttachRenderer(SDL_Renderer *target, SDL_Surface *screen) {
  renderer = target;
  softwareScreen = screen;
  imageTable.reserve(4096);
#ifdef __GLIBC__
  // A scene change frees every picture and decodes the next set at once. By default the C library hands such
  // large blocks back to the system and has to fault fresh pages in again for the next scene, which costs more
  // than decoding the pictures; kept in the process, the memory of one scene serves the next.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

void KitDetachRenderer() {
  DeleteAllImages(0);
  KitFreeTextCache();
  renderer = nullptr;
  softwareScreen = nullptr;
  blendAlpha = 255;
}

SDL_Renderer *KitRenderer() { return renderer; }

int MakeColour(int r, int g, int b) { return (r & 255) << 16 | (g & 255) << 8 | (b & 255); }

int SetDrawTargetBack() {
  if (renderer != nullptr) SDL_SetRenderTarget(renderer, nullptr);
  return 0;
}

int SetKeyColour(int r, int g, int b) {
  keyR = r & 255;
  keyG = g & 255;
  keyB = b & 255;
  return 0;
}

int ClearScreen() {
  if (renderer == nullptr) return 0;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  return 0;
}

int SetBlend(int mode, int parameter) {
  if (mode == 1) {
    blendAlpha = parameter < 0 ? 0 : parameter > 255 ? 255 : parameter;
  } else {
    blendAlpha = 255;
  }
  return 0;
}

// The current per-draw opacity, for the text drawing code.
int KitBlendAlpha() { return blendAlpha; }

// The largest picture the kit takes, in pixels (4096 x 4096; the game's largest sheet has 1.4 million).
const long long kitMaxImagePixels = 4096LL * 4096;

// Whether the sizes in a BMP header stay within kitMaxImagePixels. A damaged header of a few bytes could otherwise
// make the decoder allocate and clear gigabytes before it finds that the rows are missing. A header too short to
// hold the sizes passes: the decoder refuses it on its own.
static bool BmpSizeWithinLimit(const unsigned char *bytes, int size) {
  auto read = [&](int at, int count) {
    unsigned value = 0;
    for (int i = count - 1; i >= 0; i--) value = value << 8 | bytes[at + i];
    return value;
  };
  if (size < 18) return true;
  long long width, height;
  if (read(14, 4) == 12) { // the old OS/2 header: 16-bit sizes
    if (size < 22) return true;
    width = read(18, 2);
    height = read(20, 2);
  } else {
    if (size < 26) return true;
    width = static_cast<int32_t>(read(18, 4));
    height = static_cast<int32_t>(read(22, 4));
  }
  if (width < 0) width = -width;
  if (height < 0) height = -height; // a negative height is a picture stored top row first
  return width * height <= kitMaxImagePixels;
}

// True when no pixel of an ARGB8888 surface is transparent.
static int IsOpaque(const SDL_Surface *surface) {
  for (int y = 0; y < surface->h; y++) {
    const Uint32 *row = reinterpret_cast<const Uint32 *>(static_cast<const Uint8 *>(surface->pixels) +
                                                         static_cast<size_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; x++) {
      if ((row[x] >> 24) == 0) return 0;
    }
  }
  return 1;
}

int LoadImageBytes(const unsigned char *bytes, int size) {
  if (renderer == nullptr || bytes == nullptr || size <= 0) return -1;
  if (!BmpSizeWithinLimit(bytes, size)) return -1;
  SDL_RWops *stream = SDL_RWFromConstMem(bytes, size);
  if (stream == nullptr) return -1;
  SDL_Surface *decoded = SDL_LoadBMP_RW(stream, 1);
  if (decoded == nullptr) return -1;
  // The key colour must match exactly and a stray alpha channel in the file must not hide pixels, so pictures
  // with a palette or an alpha channel are first brought to a 32-bit form without alpha; 24-bit and plain 32-bit
  // pictures, the usual ones, are keyed as they are.
  if (decoded->format->BitsPerPixel < 24 || decoded->format->Amask != 0) {
    SDL_Surface *plain = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(decoded);
    decoded = plain;
    if (decoded == nullptr) return -1;
  }
  SDL_SetColorKey(decoded, SDL_TRUE, SDL_MapRGB(decoded->format, keyR, keyG, keyB));
  // One conversion turns the key colour into transparent pixels; the texture is a plain copy of the result.
  SDL_Surface *pixels = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  if (pixels == nullptr) return -1;
  SDL_SetColorKey(pixels, SDL_FALSE, 0);
  SDL_Texture *texture = SDL_CreateTextureFromSurface(renderer, pixels);
  int width = pixels->w, height = pixels->h, opaque = IsOpaque(pixels);
  if (texture == nullptr || softwareScreen == nullptr) {
    SDL_FreeSurface(pixels);
    pixels = nullptr;
  }
  if (texture == nullptr) return -1;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  imageTable.push_back(KitImage{texture, pixels, width, height, opaque});
  return imageBase + static_cast<int>(imageTable.size()) - 1;
}

int LoadImageFile(const char *path, int flag) {
  SDL_RWops *stream = SDL_RWFromFile(KitPath(path).c_str(), "rb");
  if (stream == nullptr) return -1;
  Sint64 size = SDL_RWsize(stream);
  if (size <= 0 || size > (1 << 28)) {
    SDL_RWclose(stream);
    return -1;
  }
  std::vector<unsigned char> bytes(static_cast<size_t>(size));
  size_t got = SDL_RWread(stream, bytes.data(), 1, bytes.size());
  SDL_RWclose(stream);
  if (got != bytes.size()) return -1;
  return LoadImageBytes(bytes.data(), static_cast<int>(bytes.size()));
}

static KitImage *FindImage(int handle) {
  int row = handle - imageBase;
  if (handle < 0 || row < 0 || row >= static_cast<int>(imageTable.size())) return nullptr;
  KitImage *image = &imageTable[row];
  return image->texture != nullptr ? image : nullptr;
}

static void FreeImage(KitImage *image) {
  if (image->texture != nullptr) SDL_DestroyTexture(image->texture);
  if (image->pixels != nullptr) SDL_FreeSurface(image->pixels);
  *image = KitImage{nullptr, nullptr, 0, 0, 0};
}

int DeleteImage(int handle, int flag) {
  KitImage *image = FindImage(handle);
  if (image == nullptr) return -1;
  FreeImage(image);
  return 0;
}

int DeleteAllImages(int flag) {
  for (KitImage &image : imageTable) FreeImage(&image);
  imageBase += static_cast<int>(imageTable.size());
  imageTable.clear();
  return 0;
}

// One screen pixel d blended with picture pixel s at alpha/255, each channel rounded to the nearest level:
// (s * alpha + d * (255 - alpha) + 127) / 255 exactly, worked out as (t + (t >> 8)) >> 8 with t = that sum + 1.
// Red and blue go side by side in the two halves of one word. A keyed pixel (alpha 0 in the picture) blends at
// alpha 0, which leaves the screen as it is.
typedef Uint32 KitPixels4 __attribute__((vector_size(16)));

template <typename T>
static inline T BlendPixels(T s, T d, T alpha) {
  T rest = 255 - alpha;
  T rb = (s & 0xff00ffu) * alpha + (d & 0xff00ffu) * rest + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
  T g = (s >> 8 & 255u) * alpha + (d >> 8 & 255u) * rest + 128u;
  g = (g + (g >> 8)) >> 8;
  return 0xff000000u | rb | g << 8;
}

// Blends the source rectangle of an image onto the software screen at blendAlpha. Called for translucent draws
// only, after the renderer's pending drawing is done. Four pixels at a time where the row allows, so that a
// full-screen fade costs less than SDL's own blending would.
static void BlendOntoScreen(SDL_Surface *pixels, const SDL_Rect &source, int x, int y, int mirror) {
  SDL_RenderFlush(renderer);
  int left = x < 0 ? -x : 0;
  int top = y < 0 ? -y : 0;
  int right = x + source.w > softwareScreen->w ? softwareScreen->w - x : source.w;
  int bottom = y + source.h > softwareScreen->h ? softwareScreen->h - y : source.h;
  const Uint32 alpha = static_cast<Uint32>(blendAlpha);
  for (int row = top; row < bottom; row++) {
    const Uint32 *from = reinterpret_cast<const Uint32 *>(static_cast<const Uint8 *>(pixels->pixels) +
                                                          (source.y + row) * pixels->pitch);
    Uint32 *to = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(softwareScreen->pixels) +
                                            (y + row) * softwareScreen->pitch);
    int column = left;
    if (!mirror) {
      for (; column + 4 <= right; column += 4) {
        KitPixels4 s, d;
        std::memcpy(&s, from + source.x + column, sizeof s);
        std::memcpy(&d, to + x + column, sizeof d);
        KitPixels4 shown = (KitPixels4)((s >> 24) != 0) & alpha;
        KitPixels4 blended = BlendPixels(s, d, shown);
        std::memcpy(to + x + column, &blended, sizeof blended);
      }
    }
    for (; column < right; column++) {
      Uint32 s = from[mirror ? source.x + source.w - 1 - column : source.x + column];
      to[x + column] = BlendPixels<Uint32>(s, to[x + column], (s >> 24) != 0 ? alpha : 0);
    }
  }
}

int DrawImageRect(int x, int y, int srcX, int srcY, int width, int height, int handle, int transparent,
                  int mirror) {
  KitImage *image = FindImage(handle);
  if (image == nullptr || renderer == nullptr) return -1;
  // The game always draws with transparency, so an image keeps only its keyed texture and a draw without the
  // flag shows the same picture.
  SDL_Texture *texture = image->texture;
  // The part of the asked rectangle that lies inside the image; SDL would stretch a rectangle that reaches past
  // the image's edge, so it is cut here and the screen position moved to match. The screen edges are clipped by
  // the renderer.
  int left = srcX < 0 ? 0 : srcX;
  int top = srcY < 0 ? 0 : srcY;
  int right = srcX + width > image->width ? image->width : srcX + width;
  int bottom = srcY + height > image->height ? image->height : srcY + height;
  if (right <= left || bottom <= top) return 0;
  SDL_Rect source{left, top, right - left, bottom - top};
  SDL_Rect dest{mirror ? x + (srcX + width - right) : x + (left - srcX), y + (top - srcY), source.w, source.h};
  if (blendAlpha < 255 && image->pixels != nullptr) {
    BlendOntoScreen(image->pixels, source, dest.x, dest.y, mirror);
    return 0;
  }
  SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(blendAlpha));
  // A picture without transparent pixels drawn opaque is a plain copy; blending it would change nothing.
  SDL_SetTextureBlendMode(texture, image->opaque && blendAlpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (mirror) {
    SDL_RenderCopyEx(renderer, texture, &source, &dest, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
  } else {
    SDL_RenderCopy(renderer, texture, &source, &dest);
  }
  return 0;
}
