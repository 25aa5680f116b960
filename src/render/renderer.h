// Sprite tables, message lines and the renderer. Scene code never draws: it fills slots and message lines, and
// RenderFrame draws all of them once per frame in one fixed order.
#pragma once

// One drawable record. The field order is fixed (height before width) because the autoplay runner and the tests
// address fields by position.
struct SpriteSlot {
  int handle; // image to draw
  int x, y;   // top-left corner on the screen
  int height; // drawn rectangle
  int width;
  int mode;       // 0 hidden, 1 opaque, n > 1 drawn at alpha 255 - n (255 and above, or negative: nothing)
  int srcX, srcY; // top-left corner of the drawn rectangle inside the image
};

// Table sizes; the tables are drawn in this order, each later one covering the earlier ones.
const int kBackgroundSlots = 7; // full-screen backgrounds, picture layers, car panels
const int kShadowSlots = 7;     // translucent shadows under the actors
const int kActorSlots = 7;      // walking figures and passengers
const int kSceneSlots = 70;     // menus, buttons, cursors, icons, panels
const int kDigitSlots = 37;     // digits of displayed numbers
const int kOverlaySlots = 5;    // 0 veil, 1 dialog strip or flash picture, 2 and 3 dialog buttons
const int kTutorialSlots = 3;   // 0 tutorial message window, 1 and 2 pointer marks or lesson pictures

extern SpriteSlot backgroundTable[kBackgroundSlots];
extern SpriteSlot shadowTable[kShadowSlots];
extern SpriteSlot actorTable[kActorSlots];
extern SpriteSlot sceneTable[kSceneSlots];
extern SpriteSlot digitTable[kDigitSlots];
extern SpriteSlot overlayTable[kOverlaySlots];
extern SpriteSlot tutorialTable[kTutorialSlots];

// Three Shift-JIS message lines of 64 bytes and how many of them are drawn (0..3).
const int kMessageLineBytes = 64;
extern char messageLine1[kMessageLineBytes];
extern char messageLine2[kMessageLineBytes];
extern char messageLine3[kMessageLineBytes];
extern int messageLineCount;
// Where the message lines stand, chosen by the running scene before each frame is drawn: on sceneTable[0], all
// white, or on the tutorial's message window tutorialTable[0], the third line yellow.
const int kAnchorSceneSlot = 0;
const int kAnchorTutorialWindow = 1;
extern int messageAnchor;

// Copies a whole text into a message line buffer (cut at 63 bytes, always terminated).
void SetMessageLine(char *line, const char *text);

// Draws every table, the message lines and the current scene's fixed texts. Called once per frame by RunFrame
// after the scene update. Allocates nothing.
void RenderFrame();
