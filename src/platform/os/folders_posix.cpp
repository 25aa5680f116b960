// The player's own folder on POSIX systems, by the XDG base-directory rules: $XDG_DATA_HOME/tolven2, else
// $HOME/.local/share/tolven2. A variable that is unset, empty or relative counts as unset, as the rules ask: taken
// as given, an empty XDG_DATA_HOME would put the saves at the root of the disk and a relative one under whatever
// folder the game was started from.
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/common/kit_common.h"

static std::string AbsoluteVariable(const char *name) {
  const char *value = std::getenv(name);
  return value != nullptr && value[0] == '/' ? value : "";
}

std::string KitMakePlayerFolder(const char *appName, std::string *why) {
  std::string base = AbsoluteVariable("XDG_DATA_HOME");
  if (base.empty()) {
    std::string home = AbsoluteVariable("HOME");
    if (home.empty()) {
      *why = "neither XDG_DATA_HOME nor HOME names an absolute folder";
      return "";
    }
    base = home + "/.local/share";
  }
  std::string folder = base + "/" + appName;
  // Each missing folder on the way is made private to the player (0700), as the rules ask.
  for (std::string::size_type at = 0; at != std::string::npos;) {
    at = folder.find('/', at + 1);
    std::string part = folder.substr(0, at);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      *why = part + ": " + std::strerror(errno);
      return "";
    }
  }
  struct stat info;
  if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    *why = folder + ": not a folder";
    return "";
  }
  return folder + "/";
}
