// The probes behind the linker's --wrap: each records what it needs and calls the real function.
#include "probe.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstring>

// Each draw call records the caller's own flag value as it stands; only the SetBlend probe changes
// the alpha that draws carry.
int recording = 0;
std::vector<DrawCall> recordedDraws;
std::vector<std::string> recordedTexts;
int keepImageBytes = 0;
std::map<int, std::vector<unsigned char>> imageBytes;
std::vector<int> loadedHandles;
long long liveDecodedBytes = 0, peakDecodedBytes = 0;
long long textureCalls = 0;

static int blendAlpha = 255;
// Keyed by handle so that DeleteImage subtracts exactly what the load added; a handle that is not
// in the map, such as one deleted twice, subtracts nothing.
static std::map<int, long long> livePictures; // handle -> decoded bytes
static std::map<Mix_Chunk *, long long> liveSounds;

void ForgetLoads() { loadedHandles.clear(); }

// Only loads go through here, so the peak is a high-water mark: the delete probes lower
// liveDecodedBytes but never the peak.
static void AddLive(long long bytes) {
  liveDecodedBytes += bytes;
  if (liveDecodedBytes > peakDecodedBytes) peakDecodedBytes = liveDecodedBytes;
}

// A little-endian 32-bit value; the bytes 0x80 0x02 0x00 0x00 give 640.
static int Read32(const unsigned char *p) { return p[0] | p[1] << 8 | p[2] << 16 | p[3] << 24; }

extern "C" {
int __real__Z14LoadImageBytesPKhi(const unsigned char *bytes, int size);
int __real__Z11DeleteImageii(int handle, int flag);
int __real__Z15DeleteAllImagesi(int flag);
int __real__Z13DrawImageRectiiiiiiiii(int x, int y, int srcX, int srcY, int width, int height, int handle,
                                      int transparent, int mirror);
int __real__Z8SetBlendii(int mode, int parameter);
int __real__Z8DrawTextiiPKcii(int x, int y, const char *text, int colour, int outlineColour);
SDL_Texture *__real_SDL_CreateTexture(SDL_Renderer *renderer, Uint32 format, int access, int w, int h);
SDL_Texture *__real_SDL_CreateTextureFromSurface(SDL_Renderer *renderer, SDL_Surface *surface);
int __real_SDL_UpdateTexture(SDL_Texture *texture, const SDL_Rect *rect, const void *pixels, int pitch);
int __real_SDL_UpdateYUVTexture(SDL_Texture *texture, const SDL_Rect *rect, const Uint8 *y, int yPitch,
                                const Uint8 *u, int uPitch, const Uint8 *v, int vPitch);
Mix_Chunk *__real_Mix_LoadWAV(const char *file);
void __real_Mix_FreeChunk(Mix_Chunk *chunk);

int __wrap__Z14LoadImageBytesPKhi(const unsigned char *bytes, int size) {
  int handle = __real__Z14LoadImageBytesPKhi(bytes, size);
  // A failed load returns at once, so it is neither kept nor counted.
  if (handle < 0) return handle;
  if (keepImageBytes) {
    loadedHandles.push_back(handle);
    imageBytes[handle].assign(bytes, bytes + size);
  }
  // Offsets 18 and 22 are the width and height of the BMP info header; a negative height marks
  // rows stored top down, hence the absolute value. A 640 x 480 picture counts 640 * 480 * 4 =
  // 1,228,800 bytes.
  long long width = Read32(bytes + 18), height = Read32(bytes + 22);
  long long decoded = width * (height < 0 ? -height : height) * 4;
  livePictures[handle] = decoded;
  AddLive(decoded);
  return handle;
}

int __wrap__Z11DeleteImageii(int handle, int flag) {
  auto found = livePictures.find(handle);
  if (found != livePictures.end()) {
    liveDecodedBytes -= found->second;
    livePictures.erase(found);
  }
  // The accounting happens before the real call and does not depend on its result.
  return __real__Z11DeleteImageii(handle, flag);
}

int __wrap__Z15DeleteAllImagesi(int flag) {
  // Only pictures are dropped here; live sounds stay counted.
  for (auto &entry : livePictures) liveDecodedBytes -= entry.second;
  livePictures.clear();
  return __real__Z15DeleteAllImagesi(flag);
}

int __wrap__Z13DrawImageRectiiiiiiiii(int x, int y, int srcX, int srcY, int width, int height, int handle,
                                      int transparent, int mirror) {
  if (recording) recordedDraws.push_back(DrawCall{0, handle, x, y, srcX, srcY, width, height, blendAlpha, 0});
  return __real__Z13DrawImageRectiiiiiiiii(x, y, srcX, srcY, width, height, handle, transparent, mirror);
}

int __wrap__Z8SetBlendii(int mode, int parameter) {
  blendAlpha = mode == 1 ? (parameter < 0 ? 0 : parameter > 255 ? 255 : parameter) : 255;
  return __real__Z8SetBlendii(mode, parameter);
}

int __wrap__Z8DrawTextiiPKcii(int x, int y, const char *text, int colour, int outlineColour) {
  // Empty or null texts are not recorded. The draw's handle is an index into recordedTexts, so the
  // two vectors have to be cleared together for the indices to stay right.
  if (recording && text != nullptr && text[0] != '\0') {
    recordedTexts.push_back(text);
    int index = static_cast<int>(recordedTexts.size()) - 1;
    recordedDraws.push_back(DrawCall{1, index, x, y, 0, 0, 0, 0, blendAlpha, colour});
  }
  return __real__Z8DrawTextiiPKcii(x, y, text, colour, outlineColour);
}

SDL_Texture *__wrap_SDL_CreateTexture(SDL_Renderer *renderer, Uint32 format, int access, int w, int h) {
  // This probe and the three below count a call whether or not SDL succeeds.
  textureCalls++;
  return __real_SDL_CreateTexture(renderer, format, access, w, h);
}

SDL_Texture *__wrap_SDL_CreateTextureFromSurface(SDL_Renderer *renderer, SDL_Surface *surface) {
  textureCalls++;
  return __real_SDL_CreateTextureFromSurface(renderer, surface);
}

int __wrap_SDL_UpdateTexture(SDL_Texture *texture, const SDL_Rect *rect, const void *pixels, int pitch) {
  textureCalls++;
  return __real_SDL_UpdateTexture(texture, rect, pixels, pitch);
}

int __wrap_SDL_UpdateYUVTexture(SDL_Texture *texture, const SDL_Rect *rect, const Uint8 *y, int yPitch,
                                const Uint8 *u, int uPitch, const Uint8 *v, int vPitch) {
  textureCalls++;
  return __real_SDL_UpdateYUVTexture(texture, rect, y, yPitch, u, uPitch, v, vPitch);
}

Mix_Chunk *__wrap_Mix_LoadWAV(const char *file) {
  Mix_Chunk *chunk = __real_Mix_LoadWAV(file);
  if (chunk != nullptr) {
    // alen is the byte length of the chunk's decoded samples.
    liveSounds[chunk] = chunk->alen;
    AddLive(chunk->alen);
  }
  return chunk;
}

void __wrap_Mix_FreeChunk(Mix_Chunk *chunk) {
  // A chunk that was not loaded through Mix_LoadWAV is freed without any accounting.
  auto found = liveSounds.find(chunk);
  if (found != liveSounds.end()) {
    liveDecodedBytes -= found->second;
    liveSounds.erase(found);
  }
  __real_Mix_FreeChunk(chunk);
}
}
