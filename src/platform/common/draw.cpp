// Images and drawing on an SDL renderer, shared by the window and the headless back end so that a screenshot
// shows exactly what a player sees.
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define KIT_BLEND_AVX2 1
#endif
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
  int readable;         // a streaming texture of the software renderer: its pixels are read back for blending
  int width, height;
  int opaque;  // no pixel has the key colour: an opaque draw is a plain copy, without blending
  int uniform; // opaque and every pixel the same colour (a veil or a flash): blended without reading it
  Uint32 colour;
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

// A picture in the common form of the game's files: 24 bits a pixel, uncompressed, rows padded to 4 bytes and
// stored bottom row first (or top row first with a negative height). Such a file is read straight into the
// texture; any other form goes through SDL's decoder first.
struct PlainBmp {
  const unsigned char *rows; // the first stored row
  int width, height, stride;
  int topDown;
};

static bool ReadPlainBmp(const unsigned char *bytes, int size, PlainBmp *bmp) {
  auto read = [&](int at, int count) {
    unsigned value = 0;
    for (int i = count - 1; i >= 0; i--) value = value << 8 | bytes[at + i];
    return value;
  };
  if (size < 54 || read(14, 4) < 40 || read(26, 2) != 1 || read(28, 2) != 24 || read(30, 4) != 0) return false;
  long long width = static_cast<int32_t>(read(18, 4)), height = static_cast<int32_t>(read(22, 4));
  long long offset = read(10, 4), stride = (width * 3 + 3) & ~3LL;
  if (width <= 0 || height == 0) return false;
  int topDown = height < 0;
  if (topDown) height = -height;
  // (BmpSizeWithinLimit has already kept width x height small enough for this product.)
  if (offset + stride * height > size) return false;
  *bmp = PlainBmp{bytes + offset, static_cast<int>(width), static_cast<int>(height), static_cast<int>(stride),
                  topDown};
  return true;
}

// Writes a picture (a plain BMP, or a surface SDL decoded) as ARGB8888 pixels with the key colour made
// transparent: alpha 0, the colour kept, as SDL's own key conversion does. Returns 1 when no pixel was keyed, 0
// when some were, -1 on failure; *uniform is 1 when every pixel has the same colour, then *colour.
static int ConvertKeyed(const PlainBmp *plain, const SDL_Surface *decoded, void *out, int pitch, int *uniform,
                        Uint32 *colour) {
  int width = plain != nullptr ? plain->width : decoded->w, height = plain != nullptr ? plain->height : decoded->h;
  if (plain == nullptr && SDL_ConvertPixels(width, height, decoded->format->format, decoded->pixels, decoded->pitch,
                                            SDL_PIXELFORMAT_ARGB8888, out, pitch) != 0)
    return -1;
  const Uint32 key = static_cast<Uint32>(keyR << 16 | keyG << 8 | keyB);
  int opaque = 1;
  for (int y = 0; y < height; y++) {
    Uint32 *row = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(out) + static_cast<size_t>(y) * pitch);
    if (plain != nullptr) {
      const unsigned char *from =
          plain->rows + static_cast<size_t>(plain->topDown ? y : height - 1 - y) * plain->stride;
      for (int x = 0; x < width; x++, from += 3) row[x] = 0xff000000u | from[2] << 16 | from[1] << 8 | from[0];
    }
    for (int x = 0; x < width; x++) {
      if ((row[x] & 0xffffffu) != key) continue;
      row[x] = key;
      opaque = 0;
    }
    if (y == 0) *colour = row[0];
    for (int x = 0; x < width && *uniform; x++) *uniform = row[x] == *colour;
  }
  return opaque;
}

// A 16- or 32-bit picture whose channels are given by bit masks (BI_BITFIELDS, or BI_ALPHABITFIELDS), in any order
// and any widths: SDL's decoder takes only the masks of its own pixel formats and refuses the rest (4-4-4, or the
// channels in an unusual order). An alpha mask is ignored. Returns an RGB888 surface or nullptr.
static SDL_Surface *DecodeBitFieldsBmp(const unsigned char *bytes, int size) {
  auto read = [&](long long at, int count) {
    unsigned value = 0;
    for (int i = count - 1; i >= 0; i--) value = value << 8 | bytes[at + i];
    return value;
  };
  if (size < 54) return nullptr;
  unsigned header = read(14, 4), bits = read(28, 2), compression = read(30, 4);
  if (header < 40 || (bits != 16 && bits != 32) || (compression != 3 && compression != 6)) return nullptr;
  // The masks follow a 40-byte header, or are its continuation in a longer one: in both cases at byte 54.
  const long long maskAt = 54;
  if (maskAt + 12 > size) return nullptr;
  unsigned masks[3] = {read(maskAt, 4), read(maskAt + 4, 4), read(maskAt + 8, 4)};
  int shifts[3];
  unsigned long long tops[3];
  for (int c = 0; c < 3; c++) {
    if (masks[c] == 0) return nullptr;
    shifts[c] = 0;
    while (((masks[c] >> shifts[c]) & 1) == 0) shifts[c]++;
    tops[c] = masks[c] >> shifts[c];
  }
  long long width = static_cast<int32_t>(read(18, 4)), height = static_cast<int32_t>(read(22, 4));
  int topDown = height < 0;
  if (topDown) height = -height;
  long long offset = read(10, 4), stride = (width * (bits / 8) + 3) & ~3LL;
  if (width <= 0 || height == 0 || offset + stride * height > size) return nullptr;
  SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                                        SDL_PIXELFORMAT_RGB888);
  if (surface == nullptr) return nullptr;
  for (long long y = 0; y < height; y++) {
    long long from = offset + (topDown ? y : height - 1 - y) * stride;
    Uint32 *row = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(surface->pixels) + y * surface->pitch);
    for (long long x = 0; x < width; x++) {
      unsigned pixel = read(from + x * (bits / 8), bits / 8);
      Uint32 rgb = 0;
      for (int c = 0; c < 3; c++) {
        unsigned long long level = (pixel & masks[c]) >> shifts[c];
        rgb = rgb << 8 | static_cast<Uint32>((level * 255 + tops[c] / 2) / tops[c]);
      }
      row[x] = rgb;
    }
  }
  return surface;
}

// SDL's decoder, for the forms ReadPlainBmp does not take. The key colour must match exactly and a stray alpha
// channel in the file must not hide pixels, so pictures with a palette or an alpha channel are brought to a 32-bit
// form without alpha.
static SDL_Surface *DecodeBmp(const unsigned char *bytes, int size) {
  SDL_RWops *stream = SDL_RWFromConstMem(bytes, size);
  if (stream == nullptr) return nullptr;
  SDL_Surface *decoded = SDL_LoadBMP_RW(stream, 1);
  if (decoded == nullptr) return DecodeBitFieldsBmp(bytes, size);
  if (decoded != nullptr && (decoded->format->BitsPerPixel < 24 || decoded->format->Amask != 0)) {
    SDL_Surface *plain = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(decoded);
    decoded = plain;
  }
  return decoded;
}

int LoadImageBytes(const unsigned char *bytes, int size) {
  if (renderer == nullptr || bytes == nullptr || size <= 0) return -1;
  if (!BmpSizeWithinLimit(bytes, size)) return -1;
  PlainBmp plainBmp;
  const PlainBmp *plain = ReadPlainBmp(bytes, size, &plainBmp) ? &plainBmp : nullptr;
  SDL_Surface *decoded = plain == nullptr ? DecodeBmp(bytes, size) : nullptr;
  if (plain == nullptr && decoded == nullptr) return -1;
  int width = plain != nullptr ? plain->width : decoded->w, height = plain != nullptr ? plain->height : decoded->h;
  int opaque = -1, readable = softwareScreen != nullptr, uniform = 1;
  Uint32 colour = 0;
  SDL_Texture *texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                        readable ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture != nullptr && readable) {
    // The software renderer's streaming texture is plain memory: the picture is written straight into it, and
    // translucent draws read it back from there, so no second copy of any picture is kept.
    void *out;
    int pitch;
    if (SDL_LockTexture(texture, nullptr, &out, &pitch) == 0) {
      opaque = ConvertKeyed(plain, decoded, out, pitch, &uniform, &colour);
      SDL_UnlockTexture(texture);
    }
  } else if (texture != nullptr) {
    SDL_Surface *converted = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (converted != nullptr)
      opaque = ConvertKeyed(plain, decoded, converted->pixels, converted->pitch, &uniform, &colour);
    if (opaque >= 0 && SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch) != 0) opaque = -1;
    SDL_FreeSurface(converted);
  }
  if (decoded != nullptr) SDL_FreeSurface(decoded);
  if (texture != nullptr && opaque < 0) SDL_DestroyTexture(texture);
  if (texture == nullptr || opaque < 0) return -1;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  imageTable.push_back(KitImage{texture, readable, width, height, opaque, opaque == 1 && uniform, colour});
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
  *image = KitImage{nullptr, 0, 0, 0, 0, 0, 0};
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
// A keyed pixel (alpha 0 in the picture) blends at alpha 0, which leaves the screen as it is. (The screen's top
// byte is unused, so "as it is" holds whatever it holds there.)
static inline Uint32 BlendPixel(Uint32 s, Uint32 d, Uint32 alpha) {
  if ((s >> 24) == 0) alpha = 0;
  Uint32 rest = 255 - alpha, blended = 0xff000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    Uint32 t = (s >> shift & 255) * alpha + (d >> shift & 255) * rest + 128;
    blended |= ((t + (t >> 8)) >> 8) << shift;
  }
  return blended;
}

// (a * alpha + 127) / 255 exactly, by the same rounding as BlendPixel: the opacity of a text pixel of alpha a
// drawn at alpha.
static inline Uint32 ScaleAlpha(Uint32 a, Uint32 alpha) {
  Uint32 t = a * alpha + 128;
  return (t + (t >> 8)) >> 8;
}

#ifdef __SSE2__
// The same for four pixels at once, every channel in a 16-bit lane (no sum exceeds 16 bits).
static inline __m128i BlendLanes(__m128i s, __m128i d, __m128i alpha) {
  __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  __m128i t =
      _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, alpha), _mm_mullo_epi16(d, rest)), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Four pixels, each at its own opacity: `a` holds each pixel's alpha (0..255) in its 32-bit word. Where all four
// are 0 the screen stays; where all four are 255 the picture's pixels replace it; both are what the blend gives.
static inline void BlendFourAt(__m128i s, Uint32 *to, __m128i a) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
  int none = _mm_movemask_epi8(_mm_cmpeq_epi32(a, zero));
  if (none == 0xffff) return;
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_set1_epi32(255))) == 0xffff) {
    _mm_storeu_si128(reinterpret_cast<__m128i *>(to), _mm_or_si128(s, opaque));
    return;
  }
  __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(to));
  a = _mm_or_si128(a, _mm_slli_epi32(a, 16)); // in both 16-bit halves of its word
  __m128i low = BlendLanes(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(a, a));
  __m128i high = BlendLanes(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(a, a));
  _mm_storeu_si128(reinterpret_cast<__m128i *>(to), _mm_or_si128(_mm_packus_epi16(low, high), opaque));
}

// A picture's four pixels at one opacity, keyed pixels (alpha 0) left out.
static inline void BlendFour(const Uint32 *from, Uint32 *to, Uint32 alpha) {
  __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
  __m128i keyed = _mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_setzero_si128());
  BlendFourAt(s, to, _mm_andnot_si128(keyed, _mm_set1_epi32(static_cast<int>(alpha))));
}

// Four text pixels, each at its own alpha scaled by the draw's: ScaleAlpha in 16-bit lanes (a product of two
// levels and 128 fit in 16 bits).
static inline void BlendFourText(const Uint32 *from, Uint32 *to, Uint32 alpha) {
  __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
  __m128i t = _mm_add_epi16(_mm_mullo_epi16(_mm_srli_epi32(s, 24), _mm_set1_epi32(static_cast<int>(alpha))),
                            _mm_set1_epi32(128));
  BlendFourAt(s, to, _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8));
}

// Four screen pixels under a picture of one colour at one opacity: the picture's share of each channel
// (`share`: colour * alpha + 128) is the same for every pixel, so only the screen's share is worked out.
static inline void BlendFourUniform(Uint32 *to, __m128i share, __m128i rest) {
  const __m128i zero = _mm_setzero_si128();
  __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(to));
  __m128i low = _mm_add_epi16(share, _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), rest));
  __m128i high = _mm_add_epi16(share, _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), rest));
  low = _mm_srli_epi16(_mm_add_epi16(low, _mm_srli_epi16(low, 8)), 8);
  high = _mm_srli_epi16(_mm_add_epi16(high, _mm_srli_epi16(high, 8)), 8);
  _mm_storeu_si128(reinterpret_cast<__m128i *>(to),
                   _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(0xff000000u))));
}
#endif

#ifdef KIT_BLEND_AVX2
// The same blends eight pixels at a time on processors with AVX2 (chosen when the program runs): the same
// integer steps in wider registers, so every pixel comes out as above.
#define KIT_AVX2 __attribute__((target("avx2")))

KIT_AVX2 static inline __m256i BlendLanes8(__m256i s, __m256i d, __m256i alpha) {
  __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
  __m256i t = _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(s, alpha), _mm256_mullo_epi16(d, rest)),
                               _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

KIT_AVX2 static inline void BlendEightAt(__m256i s, Uint32 *to, __m256i a) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1) return;
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, _mm256_set1_epi32(255))) == -1) {
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(to), _mm256_or_si256(s, opaque));
    return;
  }
  __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(to));
  a = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
  // The unpacks work within each 128-bit half, and the pack puts the halves back in the same order.
  __m256i low =
      BlendLanes8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi32(a, a));
  __m256i high =
      BlendLanes8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi32(a, a));
  _mm256_storeu_si256(reinterpret_cast<__m256i *>(to), _mm256_or_si256(_mm256_packus_epi16(low, high), opaque));
}

// One row's columns from `column` on, eight at a time; returns the first column left for the narrower code.
// kind: 0 a picture at one opacity, 1 text (each pixel's own alpha scaled), 2 a picture of one colour.
KIT_AVX2 static int BlendRowAvx2(const Uint32 *from, Uint32 *to, int column, int right, Uint32 alpha, int kind,
                                 Uint32 colour) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphas = _mm256_set1_epi32(static_cast<int>(alpha));
  if (kind == 2) {
    __m256i c = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour)), zero);
    __m256i share = _mm256_add_epi16(_mm256_mullo_epi16(c, _mm256_set1_epi16(static_cast<short>(alpha))),
                                     _mm256_set1_epi16(128));
    __m256i rest = _mm256_set1_epi16(static_cast<short>(255 - alpha));
    for (; column + 8 <= right; column += 8) {
      __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(to + column));
      __m256i low = _mm256_add_epi16(share, _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), rest));
      __m256i high = _mm256_add_epi16(share, _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), rest));
      low = _mm256_srli_epi16(_mm256_add_epi16(low, _mm256_srli_epi16(low, 8)), 8);
      high = _mm256_srli_epi16(_mm256_add_epi16(high, _mm256_srli_epi16(high, 8)), 8);
      _mm256_storeu_si256(
          reinterpret_cast<__m256i *>(to + column),
          _mm256_or_si256(_mm256_packus_epi16(low, high), _mm256_set1_epi32(static_cast<int>(0xff000000u))));
    }
    return column;
  }
  for (; column + 8 <= right; column += 8) {
    __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(from + column));
    __m256i a;
    if (kind == 1) {
      __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi32(s, 24), alphas), _mm256_set1_epi32(128));
      a = _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
    } else {
      a = _mm256_andnot_si256(_mm256_cmpeq_epi32(_mm256_srli_epi32(s, 24), zero), alphas);
    }
    BlendEightAt(s, to + column, a);
  }
  return column;
}

static int CanUseAvx2() {
  static const int avx2 = __builtin_cpu_supports("avx2") ? 1 : 0;
  return avx2;
}
#endif

// Blends the source rectangle of an image onto the software screen at blendAlpha. Called for translucent draws
// only, after the renderer's pending drawing is done. Four pixels at a time where the processor allows, so that
// a full-screen fade costs less than SDL's own blending would. ownAlpha: the picture's pixels carry their own
// alpha (rendered text), which is then scaled by blendAlpha, pixel by pixel. The picture's pixels are read from
// the software renderer's streaming texture, which is plain memory: `pixels` and `pitch` as its lock gives them.
static void BlendOntoScreen(const void *pixels, int pitch, const SDL_Rect &source, int x, int y, int mirror,
                            int ownAlpha, const Uint32 *uniform) {
  SDL_RenderFlush(renderer);
  const Uint32 alpha = static_cast<Uint32>(blendAlpha);
  if (alpha == 0) return; // every pixel keeps the screen's colour
  int left = x < 0 ? -x : 0;
  int top = y < 0 ? -y : 0;
  int right = x + source.w > softwareScreen->w ? softwareScreen->w - x : source.w;
  int bottom = y + source.h > softwareScreen->h ? softwareScreen->h - y : source.h;
  if (uniform != nullptr) mirror = 0; // the same picture either way
#ifdef __SSE2__
  const __m128i share = _mm_add_epi16(
      _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(uniform != nullptr ? *uniform : 0)),
                                        _mm_setzero_si128()),
                      _mm_set1_epi16(static_cast<short>(alpha))),
      _mm_set1_epi16(128));
  const __m128i rest = _mm_set1_epi16(static_cast<short>(255 - alpha));
#endif
  for (int row = top; row < bottom; row++) {
    const Uint32 *from =
        reinterpret_cast<const Uint32 *>(static_cast<const Uint8 *>(pixels) + (source.y + row) * pitch);
    Uint32 *to = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(softwareScreen->pixels) +
                                            (y + row) * softwareScreen->pitch);
    int column = left;
#ifdef KIT_BLEND_AVX2
    if (!mirror && CanUseAvx2()) {
      column = BlendRowAvx2(from + source.x, to + x, column, right, alpha,
                            uniform != nullptr ? 2
                            : ownAlpha         ? 1
                                               : 0,
                            uniform != nullptr ? *uniform : 0);
    }
#endif
#ifdef __SSE2__
    if (uniform != nullptr) {
      for (; column + 4 <= right; column += 4) BlendFourUniform(to + x + column, share, rest);
    } else if (!mirror && !ownAlpha) {
      for (; column + 4 <= right; column += 4) BlendFour(from + source.x + column, to + x + column, alpha);
    } else if (!mirror) {
      for (; column + 4 <= right; column += 4) BlendFourText(from + source.x + column, to + x + column, alpha);
    }
#endif
    for (; column < right; column++) {
      Uint32 s =
          uniform != nullptr ? *uniform : from[mirror ? source.x + source.w - 1 - column : source.x + column];
      to[x + column] = BlendPixel(s, to[x + column], ownAlpha ? ScaleAlpha(s >> 24, alpha) : alpha);
    }
  }
}

// Blends a streaming texture of the software renderer (a picture or a rendered text) onto the software screen;
// false when its pixels cannot be read.
static bool BlendTextureOntoScreen(SDL_Texture *texture, const SDL_Rect &source, int x, int y, int mirror,
                                   int ownAlpha, const Uint32 *uniform = nullptr) {
  void *pixels;
  int pitch;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  BlendOntoScreen(pixels, pitch, source, x, y, mirror, ownAlpha, uniform);
  SDL_UnlockTexture(texture);
  return true;
}

int KitDrawsOnSoftwareScreen() { return softwareScreen != nullptr; }

// SDL's software blending of pixels with their own alpha takes a different path on each processor (MMX, 3DNow!,
// NEON or plain C), and the paths round differently, by up to two levels on the edges of letters: on the
// software screen the kit blends text itself, the same way everywhere.
int KitBlendTextOntoScreen(SDL_Texture *texture, int width, int height, int x, int y) {
  if (softwareScreen == nullptr) return -1;
  SDL_Rect source{0, 0, width, height};
  return BlendTextureOntoScreen(texture, source, x, y, 0, 1) ? 0 : -1;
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
  if (blendAlpha < 255 && image->readable &&
      BlendTextureOntoScreen(texture, source, dest.x, dest.y, mirror, 0, image->uniform ? &image->colour : nullptr))
    return 0;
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
