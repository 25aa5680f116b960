// The page's read-only window on the watch table: the browser check (tools/web/browser_test.js) follows the game's
// state through it while it drives the page by touch, as the autoplay runner reads the same names natively.
#include <emscripten.h>

#include <climits>

#include "app/watch.h"

// Called from the page's JavaScript (Module._WatchedValue) at any time between frames: the integer named by
// expression ("sceneStep", "sceneTable[15].x"), or INT_MIN when the table has no such name.
extern "C" EMSCRIPTEN_KEEPALIVE int WatchedValue(const char *expression) {
  const int *value = FindWatched(expression);
  return value != nullptr ? *value : INT_MIN;
}
