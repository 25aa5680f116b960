// Files on POSIX systems: atomic replacement by rename after fsync, and the local time. Paths are bytes here, UTF-8
// as the program holds them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "platform/common/kit_common.h"
#include "platform/kit.h"

static int WriteAll(int fd, const unsigned char *bytes, int size) {
  int done = 0;
  while (done < size) {
    ssize_t wrote = write(fd, bytes + done, static_cast<size_t>(size - done));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return -1;
    done += static_cast<int>(wrote);
  }
  return 0;
}

int WriteFileAtomically(const char *gamePath, const unsigned char *bytes, int size) {
  if (size < 0 || (bytes == nullptr && size > 0)) return -1;
  std::string path = KitPath(gamePath);
  if (path.empty()) return -1; // no folder for saves on this machine
  std::string::size_type slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  if (folder.empty()) folder = "/";
  // The temporary file sits in the same folder, so the rename below replaces the old file in one step.
  // Named "save0.XXXXXX.tmp", so that one a killed run left behind is known as such at the next start.
  std::string temporary = path + ".XXXXXX.tmp";
  int fd = mkstemps(&temporary[0], 4);
  if (fd < 0) {
    kitLastWriteFault = KitSystemFault();
    return -1;
  }
  fchmod(fd, 0644);
  bool good = WriteAll(fd, bytes, size) == 0 && fsync(fd) == 0;
  if (!good) kitLastWriteFault = KitSystemFault();
  if (close(fd) != 0 && good) {
    kitLastWriteFault = KitSystemFault();
    good = false;
  }
  if (good && rename(temporary.c_str(), path.c_str()) != 0) {
    kitLastWriteFault = KitSystemFault();
    good = false;
  }
  if (!good) {
    unlink(temporary.c_str());
    return -1;
  }
  // The rename itself lives in the folder; syncing the folder makes it survive a crash.
  int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (folderFd >= 0) {
    fsync(folderFd);
    close(folderFd);
  }
  if (kitWriteHook != nullptr) kitWriteHook(gamePath);
  return 0;
}

int KitSystemFault() {
  switch (errno) {
    case EBUSY:
    case ETXTBSY: return kitFaultInUse;
    case EACCES:
    case EPERM:
    case EROFS: return kitFaultNoPermission;
    case ENOSPC:
    case EDQUOT: return kitFaultDiskFull;
    case ENOENT: return kitFaultNoFolder;
    default: return kitFaultOther;
  }
}

std::string KitShownPath(const std::string &hostPath) { return hostPath; }

int KitLocalTime(std::time_t when, std::tm *out) { return localtime_r(&when, out) != nullptr ? 0 : -1; }

bool KitFolderWritable(const std::string &folder) { return access(folder.c_str(), W_OK) == 0; }

FILE *KitOpenFile(const std::string &hostPath, const char *mode) { return std::fopen(hostPath.c_str(), mode); }

void UseUtf8Arguments(int *argc, char ***argv) {}
