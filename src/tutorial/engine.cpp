// The lesson engine: the pieces every lesson scene is built from.
#include "tutorial/engine.h"

#include "app/scene_ids.h"
#include "app/shell.h"
#include "platform/kit.h"
#include "scenes/system_file.h"
#include "tutorial/tutorial.h"

const int kMusicQuiet = 6000;   // 40 dB below full: where the lesson music starts
const int kMusicRampTop = 4000; // musicFadeLevel at full volume
const int kPlayLoop = 3;        // PlaySound: loop in the background

void SwitchScene(int scene) {
  currentScene = scene;
  LoadScene(scene);
}

void AdvanceLessonStep() {
  PlaySoundFileOnce(".\\SE\\s14", 1);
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

int PointerInBox(int x, int y, int width, int height) {
  return x < mouseX && mouseX < x + width && y < mouseY && mouseY < y + height;
}

int PointerOnSlot(const SpriteSlot &slot) { return PointerInBox(slot.x, slot.y, slot.width, slot.height); }

void HighlightBySrcX(SpriteSlot &button, int inside) {
  if (!inside) {
    button.srcX = 0;
    return;
  }
  if (button.srcX == 0) PlaySoundFileOnce(".\\SE\\s07", 1);
  button.srcX = 80;
}

void HighlightByMode(SpriteSlot &button, int inside, int offMode, int withSound) {
  if (!inside) {
    button.mode = offMode;
    return;
  }
  if (withSound && button.mode != 1) PlaySoundFileOnce(".\\SE\\s07", 1);
  button.mode = 1;
}

int FadeFromBlack(int amount) {
  SpriteSlot &veil = overlayTable[0];
  if (veil.mode < 256) {
    veil.mode += amount;
    return 0;
  }
  veil.mode = 0;
  return 1;
}

int FadeToBlack(int amount) {
  SpriteSlot &veil = overlayTable[0];
  if (veil.mode <= 1) {
    veil.mode = 1;
    return 1;
  }
  veil.mode -= amount;
  if (veil.mode < 1) veil.mode = 1;
  return 0;
}

void StartLessonMusic() {
  SetSoundVolume(kMusicQuiet, musicSound);
  PlaySound(musicSound, kPlayLoop, 1);
  musicPlaying = 1;
}

void RampLessonMusic(int step) {
  if (musicFadeLevel >= kMusicRampTop) return;
  musicFadeLevel += step;
  SetSoundVolume(kMusicQuiet + musicFadeLevel, musicSound);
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
