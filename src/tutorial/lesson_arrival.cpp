// Lesson: the arrival (scene 73), second half of the second car lesson. A timed sequence without text or clicks on
// the midday picture's image set (scene 72 switches to 73 with scene 12's load): out of black,
// the sign changes with a sound, back to black, and the continue prompt.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "render/renderer.h"
#include "tutorial/engine.h"
#include "tutorial/tutorial.h"
#include "ui/sounds.h"

static SpriteSlot &arrivalSign = sceneTable[0];

void UpdateLessonArrival() {
  switch (sceneStep) {
    case 0:
      if (FadeFromBlack(5)) {
        stepFrames = 0;
        sceneStep = 1;
      }
      break;
    case 1:
      WaitMs(500);
      sceneStep = 2;
      break;
    case 2: {
      // The sign goes dark for 19 frames and comes back on its second frame; 40 frames later the fade out begins.
      int frame = stepFrames++;
      if (frame == 0) {
        PlayEffect(kSoundMidday);
        arrivalSign.mode = 0;
        arrivalSign.srcY = 46;
      } else if (frame == 19) {
        arrivalSign.mode = 1;
      } else if (frame == 59) {
        overlayTable[0].mode = 256;
        sceneStep = 3;
      }
      break;
    }
    case 3:
      if (FadeToBlack(5)) {
        tutorialProgress += 2;
        SwitchScene(kSceneTutorialPrompt);
      }
      break;
    default: break;
  }
}
