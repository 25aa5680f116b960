// A read-only folder on Linux: permissions first, and for a superuser, whom permissions do not stop, the file
// system's immutable flag.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

#include "support/read_only_dir.h"

namespace fs = std::filesystem;

// Owner read and execute keep the folder listable and enterable while taking away writing; if a
// probe file can still be made there (a superuser ignores permissions), the immutable flag is
// tried too, and `works` reports the final probe.
ReadOnlyDirectory::ReadOnlyDirectory(const std::string &dir) : dir(dir) {
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  if (!CanCreateFile()) {
    works = true;
    return;
  }
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  int flags = 0;
  // The flags are read, changed and written back so that the folder's other flags stay as they
  // were.
  if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
    flags |= FS_IMMUTABLE_FL;
    immutable = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  if (fd >= 0) close(fd);
  works = !CanCreateFile();
}

// The immutable flag is cleared first because it also blocks the permission change below, which
// then gives the owner full rights.
ReadOnlyDirectory::~ReadOnlyDirectory() {
  if (immutable) {
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) close(fd);
  }
  fs::permissions(dir, fs::perms::owner_all);
}

// The probe file is removed at once, so a successful check leaves the folder as it found it.
bool ReadOnlyDirectory::CanCreateFile() {
  std::string probe = dir + "/probe";
  int fd = open(probe.c_str(), O_WRONLY | O_CREAT, 0600);
  if (fd < 0) return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}
