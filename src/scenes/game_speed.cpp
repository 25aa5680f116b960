// Scene 99, the game-speed screen: a walking figure shows the speed while the slider sets the frame delay.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "render/images.h"
#include "scenes/scenes.h"
#include "tutorial/system_file.h"
#include "ui/screen.h"
#include "ui/sounds.h"

int LoadGameSpeed() {
  ResetSceneStep();
  // The scenery band behind the car's windows, where the car screen has it; the car panel's glass is keyed out.
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\map_b1.als", 0, 155, 640, 92, 1) < 0) return -1;
  if (LoadSlotImage(backgroundTable[1], ".\\GDF\\map_a2.als", 0, 80, 640, 300, 1) < 0) return -1;
  if (LoadSlotImage(actorTable[0], ".\\GDF\\c-00.als", 0, 157, 155, 192, 1) < 0) return -1;
  if (LoadSlotImage(shadowTable[6], ".\\GDF\\c-99.als", 19, 335, 116, 16, 1) < 0) return -1;
  if (LoadSlotImage(sceneTable[0], ".\\GDF\\40.als", 243, 430, 155, 10, 1) < 0) return -1;
  if (LoadSlotImage(sceneTable[1], ".\\GDF\\00-09.als", 381 - 5 * frameDelayMs, 410, 29, 21, 1) < 0) return -1;
  if (LoadSlotImage(sceneTable[2], ".\\GDF\\00-12.als", 195, 415, 34, 39, 1) < 0) return -1;
  sceneTable[2].srcX = 34;
  ShareSlotImage(sceneTable[3], sceneTable[2], 412, 415, 34, 39, 1);
  return 0;
}

int walkFrameCounter = 0;

// Slots: actorTable 0 the walker, shadowTable 6 its shadow, sceneTable 1 the knob, 2 the slower and 3 the faster
// button. The knob's x is always 381 - 5 * frameDelayMs, so it also tells which end of the range is reached.
const int kKnobFastest = 381; // delay 0
const int kKnobSlowest = 231; // delay 30

// The walker moves 2 pixels and steps one animation frame every 4 frames, so its speed on screen shows the delay.
void UpdateGameSpeed() {
  SpriteSlot &walker = actorTable[0];
  if (walker.x >= 640) {
    walker.x = -155 + 2; // re-enters from the left edge
  } else {
    walkFrameCounter++;
    if (walkFrameCounter > 3) {
      // Frame 0 is the standing picture, shown only until the first step; frames 1 to 15 then cycle.
      walker.srcX = walker.srcX == 2325 ? 155 : walker.srcX + 155;
      walkFrameCounter = 0;
    }
    walker.x += 2;
  }
  shadowTable[6].x = walker.x + 19;
  // A button that would leave the range is dimmed (mode 150) and ignores clicks.
  if (sceneTable[1].x == kKnobFastest) {
    sceneTable[3].mode = 150;
  } else if (sceneTable[1].x == kKnobSlowest) {
    sceneTable[2].mode = 150;
  } else {
    sceneTable[2].mode = 1;
    sceneTable[3].mode = 1;
  }
  // The buttons are tested only when a click comes: pads and keys are shown the lit ones here.
  for (int i = 2; i <= 3; i++) {
    if (sceneTable[i].mode == 1) OfferClickPlace(sceneTable[i]);
  }
}

// The new delay applies from the next frame.
void LeftClickGameSpeed() {
  if (sceneTable[2].mode == 1 && PointerOnSlot(sceneTable[2])) {
    PlayEffect(kSoundConfirm);
    sceneTable[1].x -= 5;
    frameDelayMs++;
  } else if (sceneTable[3].mode == 1 && PointerOnSlot(sceneTable[3])) {
    PlayEffect(kSoundConfirm);
    sceneTable[1].x += 5;
    frameDelayMs--;
  }
}

// Leaving always stores the settings, changed or not.
void RightClickGameSpeed() {
  PlayEffect(kSoundBack);
  WriteSystemFile();
  WaitMs(200);
  SwitchScene(kSceneScreenSettings);
}
