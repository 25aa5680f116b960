// The session recorder behind RecordSession: both back ends report what the game read from the kit, and the
// recorder writes it as an autoplay script that replays the session.
#pragma once

struct KitDateTime;

// A frame starts when the game reads the pointer (GetMousePos, after the device translation): the frame before
// is written then.
void KitRecordFrameStart(int x, int y);
void KitRecordButtons(int bits);         // what GetMouseButtons answered
void KitRecordEscape(int down);          // what IsKeyDown(kitKeyEscape) answered
void KitRecordWindowModeToggle();        // TakeWindowModeToggle answered 1 (it counts for the frame that follows)
void KitRecordDate(const KitDateTime &); // what GetLocalDateTime answered
// Writes the last frame and closes the file (EndKit).
void KitRecordEnd();
