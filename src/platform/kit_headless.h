// Controls of the headless back end, used by the tests and by the autoplay runner (never by game code).
// Time is virtual: PresentFrame advances the clock by one 60 Hz frame, and WaitMs, SleepMs, WaitAnyInput and
// movies advance it instead of blocking. WaitAnyInput returns at once, 100 ms later on the clock, as if the left
// button had been pressed (a script cannot press anything while no frame runs); movies are decoded to their end
// and advance the clock by their length. Input is whatever the caller set last, and a press set and released
// again between two frames reads as down once, as the window back end latches it; once Escape has been pressed,
// waits and movies end at once. Every call worth checking is written to the trace as "FRAME EVENT ARGS".
// Fingers, the pad and the keys reach the game through the shared device translation (platform/common/input.h),
// which the autoplay runner drives directly with the clock of HeadlessClockMs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

void HeadlessSetMouse(int x, int y);
void HeadlessSetButtons(int bits);      // bit 0 left, bit 1 right
void HeadlessSetKey(int key, int down); // kitKeyEscape
void HeadlessCloseWindow();             // PumpMessages reports the close on its next call
void HeadlessPressWindowModeToggle();   // as Alt+Enter: TakeWindowModeToggle returns 1 once for it
void HeadlessSetSeed(uint32_t seed);    // RandomUpTo's generator
void HeadlessSetTrace(FILE *file);      // nullptr: no trace
void HeadlessTrace(const char *event, const std::string &args); // one trace line at the current frame
// The text lines drawn in the frame presented last, in UTF-8 (blank lines left out).
std::vector<std::string> HeadlessShownTexts();
long long HeadlessFrames();  // frames presented so far
long long HeadlessClockMs(); // the virtual clock, in milliseconds
int HeadlessSoundsStarted(); // one-shot sounds started so far
int HeadlessWindowed();      // the mode last set with SetWindowedMode
int HeadlessCursorVisible();
int HeadlessMovieFrames(); // pictures decoded by the last PlayMovieFile (0 when it did not open)
int HeadlessWriteScreenshot(const char *pngPath); // the last presented frame; 0 or -1
// The last presented frame as 640 x 480 RGBA bytes (row-major, 4 bytes a pixel), for pixel checks in tests.
const unsigned char *HeadlessFramePixels();
// Fixes what GetLocalDateTime answers until the next HeadlessReset. Otherwise it answers the virtual clock counted
// from 09:00:00 on 3 February 2012, the same in every run.
void HeadlessSetDateTime(int year, int month, int day, int hour, int minute, int second);
// Forgets all state (images, sounds, input, clock, counters) so that a test can start the kit afresh.
void HeadlessReset();
// The next `count` calls of RandomUpTo(n) return these values in order, each cut to 0..n; then the generator
// resumes. HeadlessReset drops what is left of the script.
void HeadlessScriptRandom(const int *values, int count);
// The window is closed inside the n-th call (1: the next one) of one blocking kind from now: "wait" (WaitMs),
// "waitinput" (WaitAnyInput) or "movie" (PlayMovieFile), as if the player closed it while the call blocked. The
// call then returns as the window back end's does on a close (WaitMs and the movie at once, WaitAnyInput with 0),
// the rest of the frame runs, and PumpMessages reports the close on its next call. The trace shows "close KIND".
// HeadlessReset forgets it.
void HeadlessCloseWindowDuring(const char *kind, int n);
// The same for a press and release inside the call: input "escape" ends it at once (and the game reads the
// latched key), "left" or "right" ends a skippable movie and is otherwise latched for the next frame (a movie
// keeps it for itself). The trace shows "INPUT KIND".
void HeadlessInputDuring(const char *kind, int n, const char *input);
int HeadlessSoundDecodes(); // sound files decoded so far (the music is streamed and not counted)
