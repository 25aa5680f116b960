// The monkey's watchdog: ends the process with a message when one action's frames do not end within the time
// limit (a frame that never ends cannot be stopped from inside). watchdog_native.cpp runs it on a thread of its
// own; watchdog_web.cpp does nothing, the web build in node having no threads (its caller's time limit stands in).
#pragma once

void StartWatchdog(unsigned long seed, int limitSeconds);
void WatchdogAction(long long frame); // an action begins at this frame count
void StopWatchdog();
