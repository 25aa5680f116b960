// Exit statuses on POSIX systems: std::system returns a wait status.
#include <sys/wait.h>

#include <cstdlib>

#include "support/game_folder.h"

int ExitStatus(int systemResult) { return WIFEXITED(systemResult) ? WEXITSTATUS(systemResult) : -1; }

int RunCommand(const std::string &utf8Command) { return ExitStatus(std::system(utf8Command.c_str())); }
