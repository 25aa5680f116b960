// A file held open by "another program" for as long as the object lives (held_file_posix.cpp,
// held_file_win32.cpp).
#pragma once

#include <string>

// Opens the file so that nobody else may read, write, replace or delete it while the object lives, as a program
// that opens a file without sharing does on Windows. `works` tells whether the system has such a hold (POSIX
// systems do not); a test that needs it skips itself when it does not.
class HeldFile {
 public:
  explicit HeldFile(const std::string &path);
  ~HeldFile();
  bool works = false;

 private:
  void *handle = nullptr;
};
