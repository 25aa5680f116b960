// Exit statuses on Windows: std::system returns the program's own exit code.
#include <process.h>
#include <stdlib.h>

#include "platform/os/wide_win32.h"
#include "support/game_folder.h"

int ExitStatus(int systemResult) { return systemResult; }

// The narrow std::system would pass the line through the ANSI code page.
int RunCommand(const std::string &utf8Command) { return _wsystem(KitWide(utf8Command).c_str()); }
