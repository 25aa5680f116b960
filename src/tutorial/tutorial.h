// The tutorial: its persistent progress, the lesson engine's shared state, and the scene entry points of the
// tutorial screens (60, 61, 62) and the lessons (63 to 77).
#pragma once

#include "ui/dialog.h"

extern int tutorialProgress; // item of the next lesson to offer, 0..12; its scene is tutorialProgress + 63
extern int tutorialCleared;  // 1 once the tutorial has been finished and the promotional movie unlocked

// The first item of the lesson that holds `item` (the system file is read through it).
int LessonStartAtOrBelow(int item);

// Scene entry points: Load* are LoadScene cases (-1 when a picture is missing), the others the cases of
// UpdateScene, OnLeftClick and OnRightClick.
const int kStartRowCursor = 1; // sceneTable: the cursor of the tutorial start screen's two rows
int LoadTutorialStart();
void UpdateTutorialStart();
void LeftClickTutorialStart();
void RightClickTutorialStart();
int LoadTutorialMenu();
void UpdateTutorialMenu();
void LeftClickTutorialMenu();
int LoadTutorialPrompt();
void UpdateTutorialPrompt();
void LeftClickTutorialPrompt();

int LoadLessonFlow();
void UpdateLessonFlow();
void LeftClickLessonFlow();
int LoadLessonHome1();
void UpdateLessonHome1();
void LeftClickLessonHome1();
int LoadLessonStation1();
void UpdateLessonStation1();
void LeftClickLessonStation1();
int LoadLessonCar(); // the shared load of scenes 66 and 72
// Steps of the car lessons that their get-off questions and the tests refer to.
const int kCar1ChooseTarget = 48; // the player walks up to the passenger; a click behind her asks the question
const int kCar1GettingOff = 49;   // "yes": the screen goes dark and the lesson ends
const int kCar2GetOffButton = 15; // waits for a click on the lit get-off button
const int kCar2AskGetOff = 16;    // the question opens
const int kCar2LeavingTrain = 18; // "yes": the veil darkens with the music, then the arrival
// What the car lessons' get-off questions (dialog types 60 and 61) do with their answers.
extern const DialogActions car1QuestionActions;
extern const DialogActions car2QuestionActions;
void UpdateLessonCar1();
void LeftClickLessonCar1();
void RightClickLessonCar1();
int LoadLessonEncounter();
void UpdateLessonEncounter();
void LeftClickLessonEncounter();
void UpdateLessonEncounterEnd();
void LeftClickLessonEncounterEnd();
int LoadLessonSimple();
void UpdateLessonSimple();
void LeftClickLessonSimple();
int LoadLessonBonus();
void UpdateLessonBonus();
void LeftClickLessonBonus();
// The result screen's blinking label (sceneTable; the panel and the reward rows are in game/numbers.h).
const int kResultLabel = 1;
// Its two steps that take a click: the blinking label after the count, and the last page.
const int kResultLabelBlinks = 5;
const int kResultLastPage = 9;
int LoadLessonResult();
void UpdateLessonResult();
void LeftClickLessonResult();
const int kTrainMarker = 17;      // sceneTable: the second car lesson's train on its route
const int kCar2TrainPageRead = 6; // waiting on the page about the train marker (before the train runs)
const int kCar2EndPageRead = 11;  // waiting on the page about the end of the line (after it ran)
int LoadLessonCar2Layer();        // scene 72's tutorial layer, added by LoadLessonCar after the car screen
void UpdateLessonCar2();
void LeftClickLessonCar2();
void UpdateLessonArrival();
int LoadLessonStation2();
void UpdateLessonStation2();
void LeftClickLessonStation2();
int LoadLessonHome2();
void UpdateLessonHome2();
void LeftClickLessonHome2();
// The status screen's sceneTable slots: the free star's mark, the four actions and their star bars, the item
// panel's use and sort buttons, and the stock's selection frame (the stock places and the item panel are the
// game's, game/items.h).
const int kFreeStarMark = 10;
const int kFirstActionIcon = 31;
const int kFirstStarBar = 35;
const int kUseButton = 60;
const int kSortButton = 61;
const int kStockSelection = 62;
const int kFreeStarStep = 19; // its step that waits for the click on the action that gets the free star
// Its steps waiting on the pages about using, swapping and sorting the stock, and on its last page.
const int kStatusUsePageRead = 35;
const int kStatusSwapPageRead = 37;
const int kStatusSortPageRead = 42;
const int kStatusLastPageRead = 50;
int LoadLessonStatus();
void UpdateLessonStatus();
void LeftClickLessonStatus();
// The shop lesson's sceneTable slots: the pictured shop (later the option screen) and the sleep button.
const int kShopPicture = 0;
const int kSleepButton = 1;
// Its steps: waiting on the shop's first page, the fade back to the home screen after the pictured shop, waiting
// on the album's page and on the pictured option screen's first page, the fade back after the option screen.
const int kShopPageRead = 2;
const int kShopClosing = 13;
const int kAlbumPageRead = 16;
const int kOptionPageRead = 29;
const int kOptionClosing = 45;
// Its last steps: waiting for the lit sleep button, the click's step, the fade into the save-slot screen.
const int kSleepButtonStep = 55;
const int kFallAsleep = 56;
const int kSleepFade = 57;
int LoadLessonShop();
void UpdateLessonShop();
void LeftClickLessonShop();
