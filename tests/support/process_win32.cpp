// Exit statuses on Windows: std::system returns the program's own exit code.
#include "support/game_folder.h"

int ExitStatus(int systemResult) { return systemResult; }
