// A folder made unwritable for as long as the object lives (read_only_dir_posix.cpp, read_only_dir_win32.cpp).
#pragma once

#include <string>

// Makes a directory unwritable for as long as it lives. `works` tells whether creating a file there now fails;
// a test that needs it skips itself when it does not.
class ReadOnlyDirectory {
 public:
  explicit ReadOnlyDirectory(const std::string &dir);
  ~ReadOnlyDirectory();
  bool works = false;

 private:
  bool CanCreateFile();
  std::string dir;
  bool immutable = false;
};
