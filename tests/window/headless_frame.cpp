// Draws the reference frame on the headless kit and writes its 640 x 480 RGBA bytes to the file named by argv[1].
#include <cstdio>

#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "window/reference_frame.h"

int main(int argc, char **argv) {
  if (argc != 2 || StartKit() != 0) return 2;
  DrawReferenceFrame();
  PresentFrame();
  FILE *out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 2;
  size_t wrote = std::fwrite(HeadlessFramePixels(), 1, 640 * 480 * 4, out);
  std::fclose(out);
  EndKit();
  return wrote == 640 * 480 * 4 ? 0 : 1;
}
