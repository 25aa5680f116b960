// Watches the game from outside while it runs on a kit: the programs that link this are built with the linker's
// --wrap for the kit calls below (bench/CMakeLists.txt, target bench_probe), so every call the game makes goes
// through a probe first and then on to the kit unchanged. Nothing in the game or the kit knows about it.
//
// What it sees:
// - every picture the game loads (the BMP bytes, when keepImageBytes is set) and how many decoded bytes of
//   pictures and sounds are alive, with their peak;
// - the draw calls of a frame, when recording is set, so that a minimal SDL program can make the same calls;
// - textures the kit creates or uploads (SDL_CreateTexture*, SDL_UpdateTexture, SDL_UpdateYUVTexture).
#pragma once

#include <map>
#include <string>
#include <vector>

struct DrawCall {
  int text;   // 0 a picture, 1 a text
  int handle; // the picture's handle, or the index into recordedTexts
  int x, y, srcX, srcY, width, height;
  int alpha;  // 255 opaque, else the blend parameter in effect
  int colour; // texts only
};

extern int recording;
extern std::vector<DrawCall> recordedDraws;
extern std::vector<std::string> recordedTexts; // Shift-JIS, as the game passed them

extern int keepImageBytes;
extern std::map<int, std::vector<unsigned char>> imageBytes; // handle -> the BMP bytes the kit decoded
// The handles of the pictures loaded while keepImageBytes was set, since the last ForgetLoads, in load order.
extern std::vector<int> loadedHandles;
void ForgetLoads();

// Decoded pictures (width x height x 4 bytes each) and sound chunks that are alive now, and the peak of their sum.
extern long long liveDecodedBytes, peakDecodedBytes;

// Texture creations and uploads made by the kit since the counter was last cleared.
extern long long textureCalls;
