// Files on Windows: a file is replaced by writing a temporary one beside it, flushing it to the disk (_commit) and
// moving it over the old one with MoveFileEx, which replaces it in one step; the local time; the command line.
// Every path is UTF-8 inside the program and goes to Windows as UTF-16 (the wide calls), so folder and user names
// in any letters work whatever the system's ANSI code page.
#include <windows.h>

#include <shellapi.h>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <string>
#include <vector>

#include "platform/common/kit_common.h"
#include "platform/kit.h"
#include "platform/os/wide_win32.h"

static int WriteAll(int fd, const unsigned char *bytes, int size) {
  int done = 0;
  while (done < size) {
    int wrote = _write(fd, bytes + done, static_cast<unsigned>(size - done));
    if (wrote <= 0) return -1;
    done += wrote;
  }
  return 0;
}

// A new file beside path that no other writer uses (named by this process and a counter); -1 when none can be
// made.
static int CreateTemporary(const std::string &path, std::string *temporary) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; attempt++) {
    *temporary = path + "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++) + ".tmp";
    int fd = -1;
    _wsopen_s(&fd, KitWide(*temporary).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYRW,
              _S_IREAD | _S_IWRITE);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Why the file at path could not be replaced. Windows says "access denied" alike when another program holds the
// file open, when it is read-only or not the player's to change, and when a folder stands in its place: the file
// itself is asked which (a program holding it refuses even an open that shares everything).
static int ReplaceFault(const std::string &path) {
  if (GetLastError() != ERROR_ACCESS_DENIED) return KitSystemFault();
  DWORD attributes = GetFileAttributesW(KitWide(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return kitFaultOther;
  HANDLE file = CreateFileW(KitWide(path).c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return GetLastError() == ERROR_SHARING_VIOLATION ? kitFaultInUse : kitFaultNoPermission;
  CloseHandle(file);
  return kitFaultNoPermission;
}

int WriteFileAtomically(const char *gamePath, const unsigned char *bytes, int size) {
  if (size < 0 || (bytes == nullptr && size > 0)) return -1;
  std::string path = KitPath(gamePath);
  if (path.empty()) return -1; // no folder for saves on this machine
  std::string temporary;
  int fd = CreateTemporary(path, &temporary);
  if (fd < 0) {
    kitLastWriteFault = KitSystemFault();
    return -1;
  }
  bool good = WriteAll(fd, bytes, size) == 0 && _commit(fd) == 0;
  if (!good) kitLastWriteFault = KitSystemFault();
  if (_close(fd) != 0 && good) {
    kitLastWriteFault = KitSystemFault();
    good = false;
  }
  // WRITE_THROUGH returns only once the move is on the disk, as the folder's fsync does on POSIX systems.
  if (good && !MoveFileExW(KitWide(temporary).c_str(), KitWide(path).c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    kitLastWriteFault = ReplaceFault(path);
    good = false;
  }
  if (!good) {
    _wunlink(KitWide(temporary).c_str());
    return -1;
  }
  if (kitWriteHook != nullptr) kitWriteHook(gamePath);
  return 0;
}

// The C library's calls leave Windows' own error behind them, which tells more than errno does.
int KitSystemFault() {
  switch (GetLastError()) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE: return kitFaultInUse;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return kitFaultNoPermission;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return kitFaultDiskFull;
    case ERROR_PATH_NOT_FOUND: return kitFaultNoFolder;
    default: return kitFaultOther;
  }
}

std::string KitShownPath(const std::string &hostPath) {
  std::string shown = hostPath;
  for (char &c : shown) {
    if (c == '/') c = '\\';
  }
  return shown;
}

int KitLocalTime(std::time_t when, std::tm *out) { return localtime_s(out, &when) == 0 ? 0 : -1; }

bool KitFolderWritable(const std::string &folder) {
  std::string probe = folder + "/.tolven2-write-probe";
  HANDLE file = CreateFileW(KitWide(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_EXISTS;
  CloseHandle(file);
  return true;
}

FILE *KitOpenFile(const std::string &hostPath, const char *mode) {
  return _wfopen(KitWide(hostPath).c_str(), KitWide(mode).c_str());
}

// Kept for the whole run, as main's argv is.
static std::vector<std::string> utf8Arguments;
static std::vector<char *> utf8Pointers;

void UseUtf8Arguments(int *argc, char ***argv) {
  int count = 0;
  wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return;
  utf8Arguments.clear();
  for (int i = 0; i < count; i++) utf8Arguments.push_back(KitNarrow(wide[i]));
  LocalFree(wide);
  utf8Pointers.clear();
  for (std::string &argument : utf8Arguments) utf8Pointers.push_back(&argument[0]);
  utf8Pointers.push_back(nullptr);
  *argc = count;
  *argv = utf8Pointers.data();
}
