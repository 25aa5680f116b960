// One copy of the game per save folder on Linux: the first copy binds an abstract local socket named after its save
// folder and holds it until it exits (the system lets it go however the process ends, and it leaves no file
// behind); a second copy finds the name taken, says that the game is already running and ends. Copies with other
// saves run beside it, each holding a numbered place (another such name) that sets where its window opens.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>

#include "platform/common/kit_common.h"
#include "platform/kit.h"

// Binds the abstract name and keeps it until the program ends: 0, or the error (EADDRINUSE: another copy has it).
static int HoldName(const std::string &name, int *held) {
  sockaddr_un address;
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // An abstract name: a zero byte first, then the name, which is not a path in the file system.
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return EINVAL;
  if (bind(fd, reinterpret_cast<sockaddr *>(&address), length) == 0) {
    *held = fd;
    return 0;
  }
  int error = errno;
  close(fd);
  return error;
}

int ClaimSaveFolder() {
  static int held = -1, place = -1;
  if (held >= 0) return 1;
  int error = HoldName("tolven2-" + KitSaveFolderKey(), &held);
  if (error != EADDRINUSE) {
    // The check cannot be made (any other error): the game runs as it always did. This user's copies with other
    // saves hold the first places; this one takes the next.
    std::string user = std::to_string(getuid());
    for (int n = 0; n < kitWindowCascadePlaces; n++) {
      if (HoldName("tolven2-window-" + user + "-" + std::to_string(n), &place) != EADDRINUSE) {
        kitWindowCascade = n;
        break;
      }
    }
    return 1;
  }
  std::string folder = KitSaveFolder();
  ShowErrorMessage(kitErrorAlreadyRunning, folder.empty() ? KitDataFolder() : folder, 0);
  return 0;
}
