// The ALS picture loader.
#include "render/images.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/frame.h"
#include "platform/kit.h"

// The largest picture file read (256 MB): far above any picture the kit takes, and a bound on what a damaged or
// strange file can make the game allocate.
const long kMaxPictureBytes = 1L << 28;

int LoadAlsImage(const char *path, int *fault) {
  int why = 0;
  if (fault == nullptr) fault = &why;
  std::string hostPath = KitPath(path);
  std::error_code error;
  // Host paths are UTF-8: u8path keeps a folder name in any letters the same on Windows.
  std::filesystem::file_status status = std::filesystem::status(std::filesystem::u8path(hostPath), error);
  if (!std::filesystem::exists(status)) {
    *fault = kitPictureMissing;
    return -1;
  }
  // A folder opens as a file on some systems, and its "size" is then no size at all.
  if (!std::filesystem::is_regular_file(status)) {
    *fault = std::filesystem::is_directory(status) ? kitPictureIsFolder : kitPictureNotAFile;
    return -1;
  }
  FILE *file = KitOpenFile(hostPath, "rb");
  if (file == nullptr) {
    *fault = kitPictureCannotOpen;
    return -1;
  }
  // Read in one piece at the file's size: growing a buffer piece by piece copies a picture several times over.
  std::vector<unsigned char> bytes;
  long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
  if (size > 0 && size <= kMaxPictureBytes && std::fseek(file, 0, SEEK_SET) == 0) {
    bytes.resize(static_cast<size_t>(size));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  }
  bool readError = std::ferror(file) != 0 || size < 0;
  std::fclose(file);
  if (readError || size > kMaxPictureBytes || bytes.size() < 2) {
    *fault = readError ? kitPictureCannotRead : size > kMaxPictureBytes ? kitPictureTooLarge : kitPictureEmpty;
    return -1;
  }
  bytes[0] = 'B';
  bytes[1] = 'M';
  int handle = LoadImageBytes(bytes.data(), static_cast<int>(bytes.size()));
  if (handle == -1) *fault = kitPictureUnreadable;
  return handle;
}

// The game cannot go on without a picture of its scene: the player is told which one and why, once (one line on
// stderr, and a message box in the window), and the game ends in order after the frame.
int LoadSlotImage(SpriteSlot &slot, const char *path, int x, int y, int width, int height, int mode) {
  int fault = 0;
  int handle = LoadAlsImage(path, &fault);
  if (handle == -1) {
    if (quitRequested == 0) ShowErrorMessage(kitErrorPicture, KitPath(path), fault);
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
