// The lesson engine: the pieces every lesson scene is built from.
#include "tutorial/engine.h"

#include "core/frame.h"
#include "core/scene_ids.h"
#include "platform/kit.h"
#include "tutorial/tutorial.h"
#include "ui/music.h"
#include "ui/sounds.h"

void AdvanceLessonStep() {
  PlayEffect(kSoundConfirm);
  clickLock = 1;
  sceneStep++;
}

void LessonClick(int guardStep) {
  if (sceneStep < guardStep || clickLock != 0) return;
  AdvanceLessonStep();
}

int ShowLessonPage(const LessonPage *pages, int pageCount, int step) {
  for (int i = 0; i < pageCount; i++) {
    const LessonPage &page = pages[i];
    if (page.step != step) continue;
    if (page.line1 != nullptr) SetMessageLine(messageLine1, page.line1);
    if (page.line2 != nullptr) SetMessageLine(messageLine2, page.line2);
    if (page.line3 != nullptr) SetMessageLine(messageLine3, page.line3);
    if (page.lineCount > 0) messageLineCount = page.lineCount;
    // The page unlocks only now that it is written, so the click that led here cannot also skip it.
    clickLock = page.locked ? 1 : 0;
    sceneStep = step + 1;
    return 1;
  }
  return 0;
}

void HideLessonPage() {
  messageLineCount = 0;
  tutorialTable[0].mode = 0;
}

void ApplyWindowRule(int windowMode) { tutorialTable[0].mode = messageLineCount != 0 ? windowMode : 0; }

void ShowMark(int slot, int x, int y, int frame) {
  SpriteSlot &mark = tutorialTable[slot];
  mark.x = x;
  mark.y = y;
  mark.srcX = frame;
  mark.mode = 1;
}

void HideMark(int slot) { tutorialTable[slot].mode = 0; }

void StartLessonMusic() {
  SetMusicVolume(kMusicVolumeQuiet);
  PlaySound(musicSound, kMusicPlayLoop, 1);
  musicPlaying = 1;
}

void RampLessonMusic(int step) {
  if (musicFadeLevel >= kMusicFadeTop) return;
  musicFadeLevel += step;
  SetMusicVolume(kMusicVolumeQuiet + musicFadeLevel);
}

void EndLesson(int progressAdded) {
  StopSound(musicSound);
  musicPlaying = 0;
  messageLineCount = 0;
  tutorialProgress += progressAdded;
  SwitchScene(kSceneTutorialPrompt);
}

void ScrollScenery() {
  SpriteSlot &scenery = backgroundTable[0];
  if (scenery.mode != 1) return;
  if (scenery.srcX >= 640) {
    scenery.srcX = 0;
    scenery.y = 152;
    return;
  }
  scenery.srcX += 16;
  // Back at 0 (above) and at 16, 32, 160 and 176 the strip sits 3 pixels higher: the car's jolt.
  int jolt = scenery.srcX == 16 || scenery.srcX == 32 || scenery.srcX == 160 || scenery.srcX == 176;
  scenery.y = jolt ? 152 : 155;
}
