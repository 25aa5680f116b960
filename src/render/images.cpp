// The ALS picture loader.
#include "render/images.h"

#include <cstdio>
#include <vector>

#include "app/shell.h"
#include "platform/kit.h"

int LoadAlsImage(const char *path) {
  FILE *file = std::fopen(KitPath(path).c_str(), "rb");
  if (file == nullptr) return -1;
  std::vector<unsigned char> bytes;
  unsigned char buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
  bool readError = std::ferror(file) != 0;
  std::fclose(file);
  if (readError || bytes.size() < 2) return -1;
  bytes[0] = 'B';
  bytes[1] = 'M';
  return LoadImageBytes(bytes.data(), static_cast<int>(bytes.size()));
}

int LoadSlotImage(SpriteSlot &slot, const char *path, int x, int y, int width, int height, int mode) {
  int handle = LoadAlsImage(path);
  if (handle == -1) {
    quitRequested = 1;
    return -1;
  }
  slot.handle = handle;
  slot.x = x;
  slot.y = y;
  slot.width = width;
  slot.height = height;
  slot.mode = mode;
  return handle;
}

void ShareSlotImage(SpriteSlot &slot, const SpriteSlot &from, int x, int y, int width, int height, int mode) {
  slot.handle = from.handle;
  slot.x = x;
  slot.y = y;
  slot.width = width;
  slot.height = height;
  slot.mode = mode;
}
