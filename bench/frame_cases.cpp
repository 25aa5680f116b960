// The frames the frame benchmarks measure, and how the game is driven to each.
#include "frame_cases.h"

#include <cstdio>
#include <string>

#include "app/shell.h"
#include "core/scene_ids.h"
#include "drive.h"
#include "game/player.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "render/renderer.h"
#include "runner.h"
#include "scenes/scenes.h"

namespace {

// The opening's heaviest cross-fade: two full-screen pictures shown and a third fading in over them (the step that
// brings in the third picture), caught half way.
bool OpeningCrossFade() {
  return ClickUntil(
      600, 20,
      [] {
        return currentScene == kSceneOpening && sceneStep == kOpeningThirdPictureFadeIn &&
               backgroundTable[2].mode <= 131;
      },
      20000);
}

// The save-slot screen with all three panels full of digits and the notice of a finished save over it (the veil
// dims the whole screen).
bool SaveSlotsWithNotice() {
  Watched("dayNumber") = 123;
  Watched("level") = 45;
  Watched("money") = 98765;
  Watched("returnScene") = kReturnFromTutorialEnd;
  MakeSaveDirectory();
  for (int k = 0; k < 3; k++) {
    Watched("dialogState") = 0; // the previous save's notice is put away unseen
    EnterScene(kSceneSaveSlots);
    RunFrames(1);
    const SpriteSlot &panel = sceneTable[kFirstSlotPanel + k];
    ClickAt(panel.x + panel.width / 2, panel.y + panel.height / 2);
    if (sceneStep != kSaveChosen) return false;
    ClickAt(320, 410);
    if (!RunUntil([] { return sceneStep == kSaveNoticeWaiting; }, 10)) return false;
  }
  HeadlessSetMouse(10, 10);
  return RunFrames(1);
}

// A frame reached by one of the scripts in bench/frames.
bool ByScript(const char *name) {
  std::string error;
  if (PlayScript(std::string(BENCH_SCRIPTS) + "/" + name + ".play", &error) == 0) return true;
  std::fprintf(stderr, "%s\n", error.c_str());
  return false;
}

bool CarWalking() { return ByScript("car_walking"); }
bool EncounterJudging() { return ByScript("encounter_judging"); }

} // namespace

const FrameCase frameCaseTable[kFrameCaseCount] = {
    {"car_walking", "frame: train car while walking", CarWalking},
    {"opening_crossfade", "frame: opening cross-fade", OpeningCrossFade},
    {"encounter_judging", "frame: encounter screen while judging", EncounterJudging},
    {"save_slots_notice", "frame: save-slot screen", SaveSlotsWithNotice},
};
