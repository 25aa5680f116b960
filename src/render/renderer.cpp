// The renderer: seven sprite tables, the message lines and each scene's fixed texts, in that order.
#include "render/renderer.h"

#include <cstring>

#include "core/frame.h"
#include "platform/kit.h"
#include "render/scene_texts.h"

// As globals, every slot starts zeroed with mode 0, so nothing is drawn until a scene fills a slot
// and shows it.
SpriteSlot backgroundTable[kBackgroundSlots];
SpriteSlot shadowTable[kShadowSlots];
SpriteSlot actorTable[kActorSlots];
SpriteSlot sceneTable[kSceneSlots];
SpriteSlot digitTable[kDigitSlots];
SpriteSlot overlayTable[kOverlaySlots];
SpriteSlot tutorialTable[kTutorialSlots];

char messageLine1[kMessageLineBytes];
char messageLine2[kMessageLineBytes];
char messageLine3[kMessageLineBytes];
// Starts at 0, so no line is drawn. Each line checks count >= its own number, so 5 draws all three
// lines and any negative value draws none.
int messageLineCount = 0;
// Any value other than kAnchorTutorialWindow anchors the lines on sceneTable[0].
int messageAnchor = kAnchorSceneSlot;

void SetMessageLine(char *line, const char *text) {
  // strncpy writes no terminator when the text holds 63 bytes or more, which is why the last byte
  // is set below; a 70-byte text keeps its first 63 bytes.
  std::strncpy(line, text, kMessageLineBytes - 1);
  line[kMessageLineBytes - 1] = '\0';
}

static void DrawSlot(const SpriteSlot &s) {
  DrawImageRect(s.x, s.y, s.srcX, s.srcY, s.width, s.height, s.handle, 1, 0);
}

static void DrawTable(const SpriteSlot *table, int count) {
  for (int i = 0; i < count; i++) {
    const SpriteSlot &s = table[i];
    if (s.mode == 1) {
      DrawSlot(s);
    } else if (s.mode > 1) {
      // Example: mode 100 draws at alpha 155. Resetting the blend right after the draw keeps it
      // off the next slot.
      SetBlend(1, 255 - s.mode);
      DrawSlot(s);
      SetBlend(0, 0);
    }
  }
}

// Shadows are always translucent: only mode 1 draws, at a fixed 150/255.
static void DrawShadows() {
  for (int i = 0; i < kShadowSlots; i++) {
    if (shadowTable[i].mode != 1) continue;
    SetBlend(1, 150);
    DrawSlot(shadowTable[i]);
    SetBlend(0, 0);
  }
}

static void DrawMessageLines() {
  bool tutorial = messageAnchor == kAnchorTutorialWindow;
  const SpriteSlot &anchor = tutorial ? tutorialTable[0] : sceneTable[0];
  // The lines start 12 pixels right of the anchor's left edge and 10, 29 and 48 pixels below its
  // top: a window at (70, 390) puts them at x 82 and y 400, 419 and 438.
  int x = anchor.x + 12;
  if (messageLineCount >= 1) DrawText(x, anchor.y + 10, messageLine1, colourWhite, 0);
  if (messageLineCount >= 2) DrawText(x, anchor.y + 29, messageLine2, colourWhite, 0);
  if (messageLineCount >= 3) DrawText(x, anchor.y + 48, messageLine3, tutorial ? colourYellow : colourWhite, 0);
}

void RenderFrame() {
  DrawTable(backgroundTable, kBackgroundSlots);
  DrawShadows();
  DrawTable(actorTable, kActorSlots);
  DrawTable(sceneTable, kSceneSlots);
  DrawTable(digitTable, kDigitSlots);
  DrawTable(overlayTable, kOverlaySlots);
  DrawTable(tutorialTable, kTutorialSlots);
  // Drawn after every table, so the lines lie above the window they are anchored on.
  DrawMessageLines();
  DrawSceneTexts();
}
