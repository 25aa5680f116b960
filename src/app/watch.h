// The table of the game's integer globals, integer arrays and record arrays under their own names, through which
// the autoplay runner and the tests read and set state ("sceneStep", "stockItems[2]", "sceneTable[1].mode",
// "pickupSlots[2].present").
#pragma once

struct WatchEntry {
  const char *name;
  int *base;          // first integer of the global or array
  int count;          // elements: 1 for a plain integer
  int intsPerElement; // 1 for integers; the record's size in integers for a record array
  const char *fields; // a record's field names in memory order, separated by spaces; nullptr for integers
};

extern const WatchEntry watchTable[];
extern const int watchCount;

// Finds "name", "name[i]" or "name[i].field"; returns the integer's address or nullptr.
int *FindWatched(const char *expression);
