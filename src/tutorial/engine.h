// The lesson engine shared by every lesson scene (63 to 77): message pages, the click rule, the tutorial message
// window, pointer marks, hover highlights, veil fades and the lesson music. A lesson is a step machine over
// sceneStep: page steps write a page and wait for a click, action and animation steps move on by themselves, and
// target steps wait for the lesson's own condition while clickLock stays 1.
#pragma once

#include "render/renderer.h"
#include "ui/screen.h"

// Frames of the pointer mark picture ".\GDF\t00.als" (34 x 34), chosen by srcX.
const int kMarkUp = 0;
const int kMarkDown = 34;
const int kMarkLeft = 68;
const int kMarkRight = 102;
// A page's effect on pointer mark 1 (tutorialTable[1]) instead of a frame: leave it as it is, or hide it.
const int kMarkKept = -1;
const int kMarkHidden = -2;

// One page of the tutorial message window, shown by the page step `step`. Each lesson keeps its pages in one table
// beside its script. Lines left nullptr are not written (a page writes only the lines it shows). A page that points
// at a part of the screen carries pointer mark 1's place and frame; pages without one leave the mark as it is.
struct LessonPage {
  int step;
  int lineCount;     // 1..3 into messageLineCount; 0 keeps the count of the page before
  int locked;        // 1: clickLock stays 1, so only the next step's own target can move the lesson on
  const char *line1; // the catalogue's names of the lines (core/words.h)
  const char *line2;
  const char *line3;
  int markX = 0, markY = 0;
  int markFrame = kMarkKept; // kMarkUp..kMarkRight: mark 1 shown there; kMarkHidden: mark 1 hidden
};

// The page tables of the lessons (one per lesson file); each line's words, in every language and for every hand, at
// most kLessonLineBytes of Shift-JIS.
const int kLessonLineBytes = 58;
extern const LessonPage flowPageTable[];
extern const int flowPageCount;
extern const LessonPage home1PageTable[];
extern const int home1PageCount;
extern const LessonPage station1PageTable[];
extern const int station1PageCount;
extern const LessonPage car1PageTable[];
extern const int car1PageCount;
// The later lessons (scenes 69 to 77).
extern const LessonPage simplePageTable[];
extern const int simplePageCount;
extern const LessonPage bonusPageTable[];
extern const int bonusPageCount;
extern const LessonPage resultPageTable[];
extern const int resultPageCount;
extern const LessonPage car2PageTable[];
extern const int car2PageCount;
extern const LessonPage station2PageTable[];
extern const int station2PageCount;
extern const LessonPage home2PageTable[];
extern const int home2PageCount;
extern const LessonPage statusPageTable[];
extern const int statusPageCount;
extern const LessonPage shopPageTable[];
extern const int shopPageCount;

// A click on a waiting step: the confirm sound, clickLock = 1 and the next step. Called through LessonClick.
void AdvanceLessonStep();
// The generic advance of a lesson's OnLeftClick case, after its target clicks: runs AdvanceLessonStep when
// sceneStep has reached guardStep and clickLock is 0. Clicks that miss are ignored without sound.
void LessonClick(int guardStep);

// What every lesson's load places the same way: the message window (tutorialTable[0], hidden) with its top at
// y, and pointer mark 1 (tutorialTable[1], hidden) at x, y showing `frame`. Each returns -1 when its picture cannot
// be loaded.
int LoadLessonWindow(int y);
int LoadPointerMark(int x, int y, int frame);

// The page step `step` of a page table: writes its lines and count, places or hides pointer mark 1 as the page
// says, sets clickLock (0, or 1 for a locked page) and moves to the waiting step after it. Called by the lesson's
// update for the current step; returns 0 (and changes nothing) when the table has no page for that step.
int ShowLessonPage(const LessonPage *pages, int pageCount, int step);
// A lesson's title page: the title sound, then the page step `step`.
void ShowLessonTitle(const LessonPage *pages, int pageCount, int step);
// Hides the page and the window at once (steps that end a page without showing another).
void HideLessonPage();
// Called at the end of every lesson frame: the message window shows at the lesson's mode value while a page is
// shown and is hidden otherwise.
void ApplyWindowRule(int windowMode);

// Pointer marks in tutorialTable slots 1 and 2.
void ShowMark(int slot, int x, int y, int frame);
void HideMark(int slot);

// The end of a lesson: stops the music, hides the page, raises tutorialProgress by `progressAdded` and goes to the
// continue prompt.
void EndLesson(int progressAdded);

// The scenery seen through the car windows (backgroundTable[0]): 16 pixels a frame, with a small jolt twice per
// cycle. Called every frame by the car lessons.
void ScrollScenery();

// The three ways a lesson opens, each running the lesson's first steps and moving on to its title page.
// Steps 0 to 2 of a lesson on a still picture (stations, evening home): `sound` as the veil begins to lift, the
// fade from black (step 0), a pause of pauseMs (step 1), then the title page, step 2 of `pages`. Returns 1 in the
// frame in which the fade ends.
int OpenLessonFromBlack(const LessonPage *pages, int pageCount, const char *sound, int pauseMs);
// Steps 0 to 2 of the car lessons: the music starts quiet (step 0) and rises 50 a frame while the car screen
// fades in from black (step 1); step 2 moves to step 3, where the lesson shows its title page.
void OpenLessonInMusic();
// Steps 0 and 1 of the simple-mode and bonus-mode lessons: starts the music, then raises it 100 a frame and moves
// to step 2 once it is at full volume.
void RiseLessonMusic();
