// The monkey's watchdog in the web build: node runs it without threads, so nothing watches from inside; the
// caller's own time limit on the whole run stands in.
#include "watchdog.h"

void StartWatchdog(unsigned long, int) {}

void WatchdogAction(long long) {}

void StopWatchdog() {}
