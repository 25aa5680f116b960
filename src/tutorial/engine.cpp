// The lesson engine: the pieces every lesson scene is built from.
#include "tutorial/engine.h"

#include "core/frame.h"
#include "core/scene_ids.h"
#include "core/words.h"
#include "platform/kit.h"
#include "render/images.h"
#include "tutorial/tutorial.h"
#include "ui/music.h"
#include "ui/sounds.h"

// The window is 500 x 80 at x 70 and is loaded hidden; ApplyWindowRule shows it later. The load's
// result is passed straight back, so a negative value means failure.
int LoadLessonWindow(int y) { return LoadSlotImage(tutorialTable[0], ".\\GDF\\msw2.als", 70, y, 500, 80, 0); }

int LoadPointerMark(int x, int y, int frame) {
  if (LoadSlotImage(tutorialTable[1], ".\\GDF\\t00.als", x, y, 34, 34, 0) < 0) return -1;
  // The frame is set only after a successful load; on failure the slot's srcX is left as it was.
  tutorialTable[1].srcX = frame;
  return 0;
}

void AdvanceLessonStep() {
  PlayEffect(kSoundConfirm);
  // The lock ignores further clicks until the next page's ShowLessonPage sets clickLock again.
  clickLock = 1;
  sceneStep++;
}

void LessonClick(int guardStep) {
  // For example, LessonClick(4) does nothing at step 3, the title page's own frame.
  if (sceneStep < guardStep || clickLock != 0) return;
  AdvanceLessonStep();
}

int ShowLessonPage(const LessonPage *pages, int pageCount, int step) {
  for (int i = 0; i < pageCount; i++) {
    const LessonPage &page = pages[i];
    // The first page whose step matches is used, so a duplicate step in a table is never shown.
    if (page.step != step) continue;
    if (page.line1 != nullptr) SetMessageLine(messageLine1, Words(page.line1));
    if (page.line2 != nullptr) SetMessageLine(messageLine2, Words(page.line2));
    if (page.line3 != nullptr) SetMessageLine(messageLine3, Words(page.line3));
    // A lineCount of 0 keeps the previous page's count.
    if (page.lineCount > 0) messageLineCount = page.lineCount;
    // kMarkKept (-1) matches neither test, so the mark stays as it is.
    if (page.markFrame == kMarkHidden) HideMark(1);
    if (page.markFrame >= 0) ShowMark(1, page.markX, page.markY, page.markFrame);
    // The page unlocks only now that it is written, so the click that led here cannot also skip it.
    clickLock = page.locked ? 1 : 0;
    // For example, page 9 waits at step 10; a click moves to 11, the next page step.
    sceneStep = step + 1;
    return 1;
  }
  return 0;
}

void ShowLessonTitle(const LessonPage *pages, int pageCount, int step) {
  PlayEffect(kSoundLessonTitle);
  ShowLessonPage(pages, pageCount, step);
}

void HideLessonPage() {
  // With the count at 0, ApplyWindowRule also keeps the window hidden on later frames.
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

void EndLesson(int progressAdded) {
  StopMusic();
  messageLineCount = 0;
  tutorialProgress += progressAdded;
  SwitchScene(kSceneTutorialPrompt);
}

void ScrollScenery() {
  SpriteSlot &scenery = backgroundTable[0];
  if (scenery.mode != 1) return;
  // Trace: srcX 624 becomes 640 at y 155; on the next frame 640 resets to 0 at y 152.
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

int OpenLessonFromBlack(const LessonPage *pages, int pageCount, const char *sound, int pauseMs) {
  switch (sceneStep) {
    case 0:
      // The sound plays only while the veil's mode is 1.
      if (overlayTable[0].mode == 1) PlayEffect(sound);
      if (!FadeFromBlack(5)) return 0;
      sceneStep = 1;
      return 1;
    case 1:
      WaitMs(pauseMs);
      sceneStep = 2;
      return 0;
    // This case and step 1 return 0; only the frame in which the fade ends returns 1.
    default: ShowLessonTitle(pages, pageCount, 2); return 0;
  }
}

void OpenLessonInMusic() {
  switch (sceneStep) {
    case 0:
      StartMusicQuiet();
      sceneStep = 1;
      break;
    case 1:
      // The music is raised only while the veil's mode is below 256; while music plays, the fade
      // step grows from 2 to 3.
      if (overlayTable[0].mode < 256) RaiseMusic(50);
      if (FadeFromBlack(2 + musicPlaying)) sceneStep = 2;
      break;
    default: sceneStep = 3; break;
  }
}

// The music starts quiet and rises 100 a frame to full volume (about 40 frames) before the title page.
void RiseLessonMusic() {
  if (sceneStep == 0) {
    StartMusicQuiet();
    sceneStep = 1;
    return;
  }
  RaiseMusic(100);
  // The check comes after the raise, so the step moves on in the frame that reaches kMusicFadeTop.
  if (musicFadeLevel >= kMusicFadeTop) sceneStep = 2;
}
