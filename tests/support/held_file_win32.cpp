// A file held on Windows: opened with no sharing at all, as a program that keeps its file to itself does.
#include <windows.h>

#include "platform/os/wide_win32.h"
#include "support/held_file.h"

HeldFile::HeldFile(const std::string &path) {
  HANDLE file = CreateFileW(KitWide(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  handle = file;
  works = true;
}

HeldFile::~HeldFile() {
  if (handle != nullptr) CloseHandle(static_cast<HANDLE>(handle));
}
