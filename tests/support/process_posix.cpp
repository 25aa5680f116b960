// Exit statuses on POSIX systems: std::system returns a wait status.
#include <sys/wait.h>

#include "support/game_folder.h"

int ExitStatus(int systemResult) { return WIFEXITED(systemResult) ? WEXITSTATUS(systemResult) : -1; }
