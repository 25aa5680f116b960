// Scene numbers. Every scene change stores one of these in currentScene through SwitchScene (or one of its two
// variants in core/frame.h).
#pragma once

const int kSceneBoot = 0;            // reads the system file, applies the screen mode, loads the music
const int kSceneOpening = 1;         // pictures, narration and two movies, then the title
const int kSceneTitle = 2;           // title menu
const int kSceneSaveSlots = 4;       // save-slot screen at the end of the tutorial
const int kSceneMidday = 12;         // image set only: the midday switch picture, shown by the arrival lesson
const int kSceneTutorialStart = 60;  // "はじめから" / "続きから"
const int kSceneTutorialMenu = 61;   // the ten lessons, once the tutorial is cleared
const int kSceneTutorialPrompt = 62; // continue prompt after each lesson
const int kSceneLessonFlow = 63;     // game flow
const int kSceneLessonHome1 = 64;
const int kSceneLessonStation1 = 65;
const int kSceneLessonCar1 = 66;         // the train car screen
const int kSceneLessonEncounter = 67;    // the encounter screen: tour and scripted turns
const int kSceneLessonEncounterEnd = 68; // closing explanations on the same screen, no load
const int kSceneLessonSimple = 69;
const int kSceneLessonBonus = 70;
const int kSceneLessonResult = 71;
const int kSceneLessonCar2 = 72;
const int kSceneLessonArrival = 73; // runs on the image set of kSceneMidday
const int kSceneLessonStation2 = 74;
const int kSceneLessonHome2 = 75;
const int kSceneLessonStatus = 76;
const int kSceneLessonShop = 77;
const int kSceneFinale = 78; // promotional movie, unlock, back to the title
const int kSceneScreenSettings = 97;
const int kSceneGameSpeed = 99;
