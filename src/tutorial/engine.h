// The lesson engine shared by every lesson scene (63 to 77): message pages, the click rule, the tutorial message
// window, pointer marks, hover highlights, veil fades and the lesson music. A lesson is a step machine over
// sceneStep: page steps write a page and wait for a click, action and animation steps move on by themselves, and
// target steps wait for the lesson's own condition while clickLock stays 1.
#pragma once

#include "render/renderer.h"
#include "ui/screen.h"

// One page of the tutorial message window, shown by the page step `step`. Each lesson keeps its pages in one table
// beside its script. Lines left nullptr are not written (a page writes only the lines it shows).
struct LessonPage {
  int step;
  int lineCount; // 1..3 into messageLineCount; 0 keeps the count of the page before
  int locked;    // 1: clickLock stays 1, so only the next step's own target can move the lesson on
  const char *line1;
  const char *line2;
  const char *line3;
};

// The page tables of the lessons (one per lesson file), in Shift-JIS, each line at most kLessonLineBytes.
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

// Frames of the pointer mark picture ".\GDF\t00.als" (34 x 34), chosen by srcX.
const int kMarkUp = 0;
const int kMarkDown = 34;
const int kMarkLeft = 68;
const int kMarkRight = 102;

// A click on a waiting step: the confirm sound, clickLock = 1 and the next step. Called through LessonClick.
void AdvanceLessonStep();
// The generic advance of a lesson's OnLeftClick case, after its target clicks: runs AdvanceLessonStep when
// sceneStep has reached guardStep and clickLock is 0. Clicks that miss are ignored without sound.
void LessonClick(int guardStep);

// The page step `step` of a page table: writes its lines and count, sets clickLock (0, or 1 for a locked page) and
// moves to the waiting step after it. Called by the lesson's update for the current step; returns 0 (and changes
// nothing) when the table has no page for that step.
int ShowLessonPage(const LessonPage *pages, int pageCount, int step);
// Hides the page and the window at once (steps that end a page without showing another).
void HideLessonPage();
// Called at the end of every lesson frame: the message window shows at the lesson's mode value while a page is
// shown and is hidden otherwise.
void ApplyWindowRule(int windowMode);

// Pointer marks in tutorialTable slots 1 and 2.
void ShowMark(int slot, int x, int y, int frame);
void HideMark(int slot);

// The lesson music: StartLessonMusic plays musicSound in a loop from 40 dB down; RampLessonMusic (every frame
// after it) raises the volume by `step` of musicFadeLevel until full. EndLesson stops the music, hides the page,
// raises tutorialProgress by `progressAdded` and goes to the continue prompt.
void StartLessonMusic();
void RampLessonMusic(int step);
void EndLesson(int progressAdded);

// The scenery seen through the car windows (backgroundTable[0]): 16 pixels a frame, with a small jolt twice per
// cycle. Called every frame by the car lessons.
void ScrollScenery();

// Steps 0 and 1 of the simple-mode and bonus-mode lessons: starts the music, then raises it 100 a frame and moves
// to step 2 once it is at full volume.
void RiseLessonMusic();
