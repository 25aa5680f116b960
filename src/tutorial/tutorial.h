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
int LoadLessonResult();
void UpdateLessonResult();
void LeftClickLessonResult();
int LoadLessonCar2Layer(); // scene 72's tutorial layer, added by LoadLessonCar after the car screen
void UpdateLessonCar2();
void LeftClickLessonCar2();
void UpdateLessonArrival();
int LoadLessonStation2();
void UpdateLessonStation2();
void LeftClickLessonStation2();
int LoadLessonHome2();
void UpdateLessonHome2();
void LeftClickLessonHome2();
int LoadLessonStatus();
void UpdateLessonStatus();
void LeftClickLessonStatus();
int LoadLessonShop();
void UpdateLessonShop();
void LeftClickLessonShop();
