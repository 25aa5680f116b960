// One copy of the game per save folder on Linux: the first copy binds an abstract local socket named after its save
// folder and holds it until it exits (the system lets it go however the process ends, and it leaves no file
// behind); a second copy finds the name taken, says that the game is already running and ends.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>

#include "platform/common/kit_common.h"
#include "platform/kit.h"

int ClaimSaveFolder() {
  static int held = -1;
  if (held >= 0) return 1;
  std::string name = "tolven2-" + KitSaveFolderKey();
  sockaddr_un address;
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // An abstract name: a zero byte first, then the name, which is not a path in the file system.
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return 1; // the check cannot be made; the game runs as it always did
  if (bind(fd, reinterpret_cast<sockaddr *>(&address), length) == 0) {
    held = fd;
    return 1;
  }
  int error = errno;
  close(fd);
  if (error != EADDRINUSE) return 1;
  std::string folder = KitSaveFolder();
  ShowErrorMessage(kitErrorAlreadyRunning, folder.empty() ? KitDataFolder() : folder, 0);
  return 0;
}
