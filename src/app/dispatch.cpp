// The four scene switches. Each scene's own file holds the bodies; a scene without a case does nothing there.
#include "app/shell.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "render/renderer.h"
#include "render/scene_texts.h"
#include "scenes/scenes.h"
#include "tutorial/tutorial.h"
#include "ui/dialog.h"

// RunFrame calls this once per frame, after PollInput has dispatched any click. A scene without a
// case, such as kSceneMidday, has no per-frame work, but it still gets drawn.
void UpdateScene() {
  switch (currentScene) {
    case kSceneBoot: UpdateBoot(); break;
    case kSceneOpening: UpdateOpening(); break;
    case kSceneTitle: UpdateTitle(); break;
    case kSceneSaveSlots: UpdateSaveSlots(); break;
    case kSceneTutorialStart: UpdateTutorialStart(); break;
    case kSceneTutorialMenu: UpdateTutorialMenu(); break;
    case kSceneTutorialPrompt: UpdateTutorialPrompt(); break;
    case kSceneLessonFlow: UpdateLessonFlow(); break;
    case kSceneLessonHome1: UpdateLessonHome1(); break;
    case kSceneLessonStation1: UpdateLessonStation1(); break;
    case kSceneLessonCar1: UpdateLessonCar1(); break;
    case kSceneLessonEncounter: UpdateLessonEncounter(); break;
    case kSceneLessonEncounterEnd: UpdateLessonEncounterEnd(); break;
    case kSceneLessonSimple: UpdateLessonSimple(); break;
    case kSceneLessonBonus: UpdateLessonBonus(); break;
    case kSceneLessonResult: UpdateLessonResult(); break;
    case kSceneLessonCar2: UpdateLessonCar2(); break;
    case kSceneLessonArrival: UpdateLessonArrival(); break;
    case kSceneLessonStation2: UpdateLessonStation2(); break;
    case kSceneLessonHome2: UpdateLessonHome2(); break;
    case kSceneLessonStatus: UpdateLessonStatus(); break;
    case kSceneLessonShop: UpdateLessonShop(); break;
    case kSceneFinale: UpdateFinale(); break;
    case kSceneScreenSettings: UpdateScreenSettings(); break;
    case kSceneGameSpeed: UpdateGameSpeed(); break;
    default: break;
  }
}

void OnLeftClick() {
  // When the dialog takes the click, the scene's handler never sees it. OnRightClick has no such
  // check, so a right click goes straight to the scene.
  if (DialogTakesClick()) return;
  switch (currentScene) {
    case kSceneOpening: LeftClickOpening(); break;
    case kSceneTitle: LeftClickTitle(); break;
    case kSceneSaveSlots: LeftClickSaveSlots(); break;
    case kSceneTutorialStart: LeftClickTutorialStart(); break;
    case kSceneTutorialMenu: LeftClickTutorialMenu(); break;
    case kSceneTutorialPrompt: LeftClickTutorialPrompt(); break;
    case kSceneLessonFlow: LeftClickLessonFlow(); break;
    case kSceneLessonHome1: LeftClickLessonHome1(); break;
    case kSceneLessonStation1: LeftClickLessonStation1(); break;
    case kSceneLessonCar1: LeftClickLessonCar1(); break;
    case kSceneLessonEncounter: LeftClickLessonEncounter(); break;
    case kSceneLessonEncounterEnd: LeftClickLessonEncounterEnd(); break;
    case kSceneLessonSimple: LeftClickLessonSimple(); break;
    case kSceneLessonBonus: LeftClickLessonBonus(); break;
    case kSceneLessonResult: LeftClickLessonResult(); break;
    case kSceneLessonCar2: LeftClickLessonCar2(); break;
    case kSceneLessonStation2: LeftClickLessonStation2(); break;
    case kSceneLessonHome2: LeftClickLessonHome2(); break;
    case kSceneLessonStatus: LeftClickLessonStatus(); break;
    case kSceneLessonShop: LeftClickLessonShop(); break;
    case kSceneScreenSettings: LeftClickScreenSettings(); break;
    case kSceneGameSpeed: LeftClickGameSpeed(); break;
    default: break;
  }
}

void OnRightClick() {
  // Only these scenes react to the right button. In any other scene the press only sets the mouse
  // latch in PollInput.
  switch (currentScene) {
    case kSceneOpening: RightClickOpening(); break;
    case kSceneSaveSlots: RightClickSaveSlots(); break;
    case kSceneTutorialStart: RightClickTutorialStart(); break;
    case kSceneTutorialMenu: RightClickTutorialStart(); break; // the same way back to the title
    case kSceneLessonCar1: RightClickLessonCar1(); break;
    case kSceneScreenSettings: RightClickScreenSettings(); break;
    case kSceneGameSpeed: RightClickGameSpeed(); break;
    default: break;
  }
}

// Only position and source corner are zeroed. count must not exceed the table's length, since
// nothing here bounds the index.
static void ResetTable(SpriteSlot *table, int count) {
  for (int i = 0; i < count; i++) {
    table[i].x = 0;
    table[i].y = 0;
    table[i].srcX = 0;
    table[i].srcY = 0;
  }
}

// The tutorial's scenes (60 to 77) write their message lines on the tutorial's window; the continue prompt's
// fixed texts name the next lesson by the tutorial's progress.
void ChooseSceneDrawing() {
  // The test depends on the numeric order of the scene ids. Any id placed between
  // kSceneTutorialStart and kSceneLessonShop is drawn with the tutorial's anchor.
  bool tutorial = currentScene >= kSceneTutorialStart && currentScene <= kSceneLessonShop;
  messageAnchor = tutorial ? kAnchorTutorialWindow : kAnchorSceneSlot;
  // This is copied every frame, so a change to tutorialProgress during an update already picks the
  // fixed texts of the frame drawn right after it.
  sceneTextVariant = tutorialProgress;
}

// Positions and source corners are reset; modes, sizes and handles survive on purpose: a slot the new scene does
// not load keeps its mode and a stale handle, which draws nothing because freed handles never come back.
int LoadSceneCase(int scene) {
  // Every image is freed before the new scene loads. Handles still held in slots then point at
  // nothing, and the scene's loader fills in the ones it uses.
  DeleteAllImages(0);
  ResetTable(backgroundTable, kBackgroundSlots);
  ResetTable(shadowTable, kShadowSlots);
  ResetTable(actorTable, kActorSlots);
  ResetTable(sceneTable, kSceneSlots);
  ResetTable(digitTable, kDigitSlots);
  ResetTable(overlayTable, kOverlaySlots);
  ResetTable(tutorialTable, kTutorialSlots);
  // The loader's result is returned as is, so a load failure reaches the caller as -1. Both car
  // scenes use LoadLessonCar, which takes no argument, so the scene id tells it nothing.
  switch (scene) {
    case kSceneOpening: return LoadOpening();
    case kSceneTitle: return LoadTitle();
    case kSceneSaveSlots: return LoadSaveSlots();
    case kSceneMidday: return LoadMidday();
    case kSceneTutorialStart: return LoadTutorialStart();
    case kSceneTutorialMenu: return LoadTutorialMenu();
    case kSceneTutorialPrompt: return LoadTutorialPrompt();
    case kSceneLessonFlow: return LoadLessonFlow();
    case kSceneLessonHome1: return LoadLessonHome1();
    case kSceneLessonStation1: return LoadLessonStation1();
    case kSceneLessonCar1: return LoadLessonCar();
    case kSceneLessonEncounter: return LoadLessonEncounter();
    case kSceneLessonSimple: return LoadLessonSimple();
    case kSceneLessonBonus: return LoadLessonBonus();
    case kSceneLessonResult: return LoadLessonResult();
    case kSceneLessonCar2: return LoadLessonCar();
    case kSceneLessonStation2: return LoadLessonStation2();
    case kSceneLessonHome2: return LoadLessonHome2();
    case kSceneLessonStatus: return LoadLessonStatus();
    case kSceneLessonShop: return LoadLessonShop();
    case kSceneFinale: return LoadFinale();
    case kSceneScreenSettings: return LoadScreenSettings();
    case kSceneGameSpeed: return LoadGameSpeed();
    // A scene with no loader, such as kSceneBoot, counts as loaded with 0. It is left with every
    // image freed and every table reset.
    default: return 0;
  }
}
