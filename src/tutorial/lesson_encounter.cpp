// Lesson: the encounter (scenes 67 and 68). Scene 67 opens the real encounter screen against a fixed opponent,
// tours it, explains the rules over the rule pictures and then plays the scripted turns
// (lesson_encounter_turns.cpp); scene 68 closes with further explanations on the same screen, without a load.
#include "tutorial/lesson_encounter.h"

#include "core/frame.h"
#include "core/scene_ids.h"
#include "encounter/encounter_screen.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/presets.h"
#include "tutorial/tutorial.h"
#include "ui/music.h"
#include "ui/sounds.h"

static SpriteSlot &veil = overlayTable[0];
static SpriteSlot &rulePicture = tutorialTable[2];

const LessonPage encounterTourPageTable[] = {
    {3, 1, 0, "encounterTour.3.1", nullptr, nullptr},
    {5, 2, 0, "encounterTour.5.1", "encounterTour.5.2", nullptr},
    {7, 0, 0, "encounterTour.7.1", "encounterTour.7.2", nullptr},
    {9, 0, 0, "encounterTour.9.1", "encounterTour.9.2", nullptr},
    {11, 1, 0, "encounterTour.11.1", nullptr, nullptr},
    {13, 0, 0, "encounterTour.13.1", nullptr, nullptr},
    {15, 0, 0, "encounterTour.15.1", nullptr, nullptr, 155, 20, kMarkLeft},
    {17, 0, 0, "encounterTour.17.1", nullptr, nullptr, 480, 20, kMarkRight},
    {19, 0, 0, "encounterTour.19.1", nullptr, nullptr, 110, 170, kMarkLeft},
    {21, 0, 0, "encounterTour.21.1", nullptr, nullptr, 490, 170, kMarkRight},
    {23, 0, 0, "encounterTour.23.1", nullptr, nullptr, 303, 50, kMarkUp},
    {25, 0, 0, "encounterTour.25.1", nullptr, nullptr, 13, 385, kMarkDown},
    {27, 0, 0, "encounterTour.27.1", nullptr, nullptr, 303, 400, kMarkDown},
    {29, 0, 0, "encounterTour.29.1", nullptr, nullptr, 0, 0, kMarkHidden},
    {31, 3, 0, "encounterTour.31.1", "encounterTour.31.2", "encounterTour.31.3", 110, 170, kMarkLeft},
    {33, 1, 0, "encounterTour.33.1", nullptr, nullptr, 490, 170, kMarkRight},
    {35, 2, 0, "encounterTour.35.1", "encounterTour.35.2", nullptr, 0, 0, kMarkHidden},
    {37, 0, 0, "encounterTour.37.1", "encounterTour.37.2", nullptr},
    {39, 1, 0, "encounterTour.39.1", nullptr, nullptr},
    {41, 0, 0, "encounterTour.41.1", nullptr, nullptr},
    {43, 0, 0, "encounterTour.43.1", nullptr, nullptr},
    {45, 2, 0, "encounterTour.45.1", "encounterTour.45.2", nullptr},
    {47, 1, 0, "encounterTour.47.1", nullptr, nullptr},
};
const int encounterTourPageCount = sizeof(encounterTourPageTable) / sizeof(encounterTourPageTable[0]);

const LessonPage encounterEndPageTable[] = {
    // Scene 67 left two lines on screen; this page keeps that count.
    {0, 2, 0, "encounterEnd.0.1", "encounterEnd.0.2", nullptr},
    {2, 1, 0, "encounterEnd.2.1", nullptr, nullptr},
    {4, 2, 0, "encounterEnd.4.1", "encounterEnd.4.2", nullptr, 0, 0, kMarkHidden},
    {6, 1, 0, "encounterEnd.6.1", nullptr, nullptr},
    {8, 0, 0, "encounterEnd.8.1", nullptr, nullptr},
    {10, 0, 0, "encounterEnd.10.1", nullptr, nullptr},
    // The guard with the most stars marks the weak area.
    {12, 2, 0, "encounterEnd.12.1", "encounterEnd.12.2", nullptr, 490, 110, kMarkRight},
    {14, 0, 0, "encounterEnd.14.1", "encounterEnd.14.2", nullptr, 0, 0, kMarkHidden},
    {16, 0, 0, "encounterEnd.16.1", "encounterEnd.16.2", nullptr},
    {18, 1, 0, "encounterEnd.18.1", nullptr, nullptr},
    {20, 0, 0, "encounterEnd.20.1", nullptr, nullptr, 505, 327, kMarkRight},
    {22, 2, 0, "encounterEnd.22.1", "encounterEnd.22.2", nullptr},
    {24, 0, 0, "encounterEnd.24.1", "encounterEnd.24.2", nullptr},
    {26, 1, 0, "encounterEnd.26.1", nullptr, nullptr, 0, 0, kMarkHidden},
    {28, 2, 0, "encounterEnd.28.1", "encounterEnd.28.2", nullptr},
    {30, 3, 0, "encounterEnd.30.1", "encounterEnd.30.2", "encounterEnd.30.3"},
    {32, 2, 0, "encounterEnd.32.1", "encounterEnd.32.2", nullptr},
    {34, 0, 0, "encounterEnd.34.1", "encounterEnd.34.2", nullptr},
    {36, 0, 0, "encounterEnd.36.1", "encounterEnd.36.2", nullptr},
    {38, 0, 0, "encounterEnd.38.1", "encounterEnd.38.2", nullptr},
    {40, 1, 0, "encounterEnd.40.1", nullptr, nullptr},
    {42, 2, 0, "encounterEnd.42.1", "encounterEnd.42.2", nullptr, 13, 385, kMarkDown},
    {44, 2, 0, "encounterEnd.44.1", "encounterEnd.44.2", nullptr, 0, 0, kMarkHidden},
    {46, 1, 0, "encounterEnd.46.1", nullptr, nullptr},
    {48, 1, 0, "encounterEnd.48.1", nullptr, nullptr},
    {50, 2, 0, "encounterEnd.50.1", "encounterEnd.50.2", nullptr, 303, 400, kMarkDown},
    {52, 2, 0, "encounterEnd.52.1", "encounterEnd.52.2", nullptr},
};
const int encounterEndPageCount = sizeof(encounterEndPageTable) / sizeof(encounterEndPageTable[0]);

// LoadScene case of scene 67: the lesson's preset, the encounter screen under the black veil, then the tutorial
// layer on top.
int LoadLessonEncounter() {
  ApplyPreset(1);
  if (LoadEncounterScreen() < 0) return -1;
  if (LoadLessonWindow(390) < 0) return -1;
  if (LoadPointerMark(155, 20, kMarkLeft) < 0) return -1;
  // Four rule pictures side by side: the area rule, the other areas, the voice's wins, the voice's losses.
  if (LoadSlotImage(rulePicture, ".\\GDF\\t05.als", 245, 155, 150, 156, 0) < 0) return -1;
  return 0;
}

// Steps 0 to 50 of scene 67: the opening and the tour of the screen and its rules.
static void UpdateEncounterTour() {
  switch (sceneStep) {
    case 0:
      if (veil.mode > 255) {
        PlayEffect(kSoundContestStart);
        veil.mode = 0;
        sceneTable[kStartBanner].mode = 1;
        sceneStep = 1;
        break;
      }
      // The fade holds for a second just after it has begun, and the music comes in there.
      if (veil.mode == 6) {
        WaitMs(1000);
        StartMusicQuiet();
      }
      veil.mode += 5;
      if (musicPlaying) RaiseMusic(100);
      break;
    case 1:
      WaitMs(600);
      sceneStep = 2;
      break;
    case 2: {
      SpriteSlot &banner = sceneTable[kStartBanner];
      if (banner.mode < 255) {
        banner.mode += 10;
        break;
      }
      WaitMs(600);
      banner.mode = 0;
      sceneTable[kCentrePanel].mode = 1;
      sceneTable[kMovieModeButton].mode = 1;
      sceneStep = 3;
      break;
    }
    case 3: ShowLessonTitle(encounterTourPageTable, encounterTourPageCount, 3); break;
    // The tour: the pages' pointer mark points at each part of the screen in turn.
    case 27:
      // The window moves up so that the movie-mode button under it stays visible.
      tutorialTable[0].y = 300;
      ShowLessonPage(encounterTourPageTable, encounterTourPageCount, 27);
      break;
    case 29:
      tutorialTable[0].y = 390;
      ShowLessonPage(encounterTourPageTable, encounterTourPageCount, 29);
      break;
    // The rule pictures, one frame per rule.
    case 35:
      rulePicture.srcX = 0;
      rulePicture.mode = 1;
      ShowLessonPage(encounterTourPageTable, encounterTourPageCount, 35);
      break;
    case 39:
    case 41:
    case 43:
      rulePicture.srcX = 150 * ((sceneStep - 37) / 2);
      ShowLessonPage(encounterTourPageTable, encounterTourPageCount, sceneStep);
      break;
    case 45:
      // The slot takes the movie-stage picture later in the lesson; this one is not needed again.
      rulePicture.mode = 0;
      DeleteImage(rulePicture.handle, 0);
      rulePicture.handle = -1;
      ShowLessonPage(encounterTourPageTable, encounterTourPageCount, 45);
      break;
    case 49:
      HideLessonPage();
      sceneStep = 50;
      break;
    case 50:
      WaitMs(500);
      sceneStep = kFirstTurnStep;
      break;
    default: ShowLessonPage(encounterTourPageTable, encounterTourPageCount, sceneStep); break;
  }
}

void UpdateLessonEncounter() {
  if (sceneStep >= kFirstTurnStep) {
    UpdateEncounterTurns();
  } else {
    UpdateEncounterTour();
  }
  ApplyWindowRule(kEncounterWindowMode);
}

// No click counts during the fade, the banner and the title page's own frame (steps 0 to 3). The turns' last step
// hands over to scene 68 on the same screen: no load, and scene 68 starts at its step 0.
void LeftClickLessonEncounter() {
  if (EncounterTurnTargetClick()) return;
  if (sceneStep == kTurnsLastStep) {
    if (clickLock != 0) return;
    PlayEffect(kSoundConfirm);
    clickLock = 1;
    sceneStep = 0;
    SwitchSceneKeepingImages(kSceneLessonEncounterEnd);
    return;
  }
  LessonClick(4);
}

// Scene 68: the closing explanations, on the screen and with the pointer mark that scene 67 left.
void UpdateLessonEncounterEnd() {
  switch (sceneStep) {
    case 50:
      tutorialTable[0].y = 300;
      sceneTable[kMovieModeButton].mode = 1;
      ShowLessonPage(encounterEndPageTable, encounterEndPageCount, 50);
      break;
    case 54: EndLesson(2); return;
    default: ShowLessonPage(encounterEndPageTable, encounterEndPageCount, sceneStep); break;
  }
  ApplyWindowRule(kEncounterWindowMode);
}

void LeftClickLessonEncounterEnd() { LessonClick(0); }
