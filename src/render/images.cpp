// The ALS picture loader.
#include "render/images.h"

#include <cstdio>
#include <vector>

#include "app/shell.h"
#include "platform/kit.h"

int LoadAlsImage(const char *path) {
  FILE *file = std::fopen(KitPath(path).c_str(), "rb");
  if (file == nullptr) return -1;
  // Read in one piece at the file's size: growing a buffer piece by piece copies a picture several times over.
  std::vector<unsigned char> bytes;
  long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
  if (size > 0 && std::fseek(file, 0, SEEK_SET) == 0) {
    bytes.resize(static_cast<size_t>(size));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  }
  bool readError = std::ferror(file) != 0 || size < 0;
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
