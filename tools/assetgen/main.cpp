// assetgen OUTDIR                              writes the game's pictures, sounds and movies into OUTDIR
// assetgen --contact-sheet FILE.png [--from DIR]  one PNG showing every picture of the kit (or DIR's PNG files)
// assetgen --contact-sheet FILE.png --english      the English variants of the pictures that carry words
// assetgen --icons DIR [SIZE...]              the program's icon at 48, 128 and 256 pixels (or the sizes given, as
//                                              the web page's 192 and 512), as DIR/<size>x<size>/apps/tolven2.png
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "generate.h"

int main(int argc, char **argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--contact-sheet") == 0) {
    std::string from;
    if (argc == 5 && std::strcmp(argv[3], "--from") == 0) from = argv[4];
    bool english = argc == 4 && std::strcmp(argv[3], "--english") == 0;
    if (WriteContactSheet(argv[2], from, english) != 0) {
      std::fprintf(stderr, "assetgen: cannot write the contact sheet %s\n", argv[2]);
      return 1;
    }
    return 0;
  }
  if (argc >= 3 && std::strcmp(argv[1], "--icons") == 0) {
    std::vector<int> sizes;
    for (int i = 3; i < argc; i++) {
      int size = std::atoi(argv[i]);
      if (size < 16 || size > 1024) {
        std::fprintf(stderr, "assetgen: an icon size is 16 to 1024 pixels, not %s\n", argv[i]);
        return 2;
      }
      sizes.push_back(size);
    }
    if (sizes.empty()) sizes = {48, 128, 256};
    return WriteAppIcons(argv[2], sizes) == 0 ? 0 : 1;
  }
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr,
                 "usage: assetgen OUTDIR\n       assetgen --contact-sheet FILE.png [--from DIR | --english]\n"
                 "       assetgen --icons DIR [SIZE...]\n");
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  if (GenerateKit(argv[1]) != 0) return 1;
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("assetgen: kit written to %s in %.1f s\n", argv[1], seconds);
  return 0;
}
