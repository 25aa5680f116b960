// Every input device turned into the game's one pointer and two buttons. Both back ends feed it: the window back
// end from SDL's finger, game controller and key events, the headless kit from the autoplay runner's device
// commands. It holds no SDL types, so the same code decides what a tap, a long press or a d-pad press does in the
// window, in the browser and in the tests.
//
// Once a frame the back end's GetMousePos calls KitInputSample: queued jumps and clicks are applied there, one at a
// time, and a click waits until the game has seen the pointer at its place for a frame (the hover comes first, as
// with a mouse). The places one can click are the boxes the game's hit test reported during the previous frame.
#pragma once

const int kitLongPressMs = 500;    // a finger held this long without moving is a right click
const int kitTouchSlopPixels = 10; // moving this far (game pixels) makes a touch a slide
const int kitStickDeadZone = 8000; // of 32767
const int kitGlideDelayMs = 300;   // an arrow key or d-pad direction held this long glides the pointer

// The directions of a jump: the d-pad and the arrow keys, Tab and Shift+Tab.
const int kitJumpUp = 0;
const int kitJumpDown = 1;
const int kitJumpLeft = 2;
const int kitJumpRight = 3;
const int kitJumpNext = 4;
const int kitJumpPrevious = 5;

void KitInputReset();
// A pad (kitHandPad) or a key (kitHandKeys) was pressed: KitHand names it until another device acts. The mouse and
// the fingers say so themselves (KitInputMouseMoved, KitInputFingerDown).
void KitInputHand(int hand);
// The mouse moved: from the next sample on the pointer is the mouse's again and the drawn pointer goes.
void KitInputMouseMoved();
// Fingers, in game pixels through the window's letterbox mapping; ms on the back end's clock.
void KitInputFingerDown(long long finger, int x, int y, long long ms);
void KitInputFingerMotion(long long finger, int x, int y);
void KitInputFingerUp(long long finger);
int KitInputFingersDown();
// A press spent on something else (it answered a wait for any input): the touch under way and queued clicks give
// no click.
void KitInputSpendPress();
// A pad or key press: a jump (kitJump*) or a click (1 left, 2 right), queued for the next samples.
void KitInputJump(int direction);
// An arrow key or d-pad direction (kitJumpUp..kitJumpRight) pressed (held 1) or let go (0). The press jumps; held
// kitGlideDelayMs the pointer then glides that way as with the stick at full tilt, so places no box marks (the
// car's edges, where walking starts) are reached by keys and d-pad too.
void KitInputDirection(int direction, int held, long long ms);
void KitInputClick(int bits);
// The left stick: axis 0 across, 1 down, -32768..32767; held until changed.
void KitInputStick(int axis, int value);
// One box the game's hit test looked at this frame.
void KitInputAddTarget(int x, int y, int width, int height);

// Once a frame: *x, *y hold the mouse's position in game pixels and are replaced by the pointer when another
// device moved it last; the frame's clicks are then read with KitInputTakeButtons. ms: the clock now.
void KitInputSample(long long ms, int *x, int *y);
int KitInputTakeButtons();
// Queued clicks, taken now by a movie or a wait that ends on a click (bits as for buttons).
int KitInputTakeClicks();
// 1 while a pad or the keys moved the pointer last: the window back end draws it then.
int KitInputShowsPointer();
// 1 while something queued or under way has not reached the game yet (a touch, a jump or a click).
int KitInputBusy();

// The jump from (x, y) among these boxes (x, y, width, height each): 1 with the new place in *toX, *toY, or 0 when
// no box lies that way. Boxes that hold another box of the list, or the point itself, are not jumped to.
int KitJumpTarget(const int *boxes, int count, int x, int y, int direction, int *toX, int *toY);
