// The encounter lesson (scenes 67 and 68): its page tables and the hand-over between its two files. The screen
// tour, scene 68 and the click handlers live in lesson_encounter.cpp; the scripted turns (scene 67 from step 51 on)
// in lesson_encounter_turns.cpp.
#pragma once

#include "tutorial/engine.h"

const int kEncounterWindowMode = 40;

// Named steps of scene 67's scripted turns: every step that a table, another handler, a test or a benchmark
// refers to. The numbers are the script's own, so traces and autoplay scripts see the same steps. A page step
// (…Page) writes its page and moves to the step after it (…Read), which waits for the click; a pick step waits for
// a click on the icon asked for, a start step for one on the start button.
const int kFirstTurnStep = 51; // turn one is laid out; the scripted turns take over here
const int kTurnOnePages = 52;  // turn one's first page; the prompt strip blinks from here to the last pick
const int kPickArea2Page = 72;
const int kPickArea2 = 73;
const int kPickArea1Page = 74;
const int kPickArea1 = 75;
const int kPickVoicePage = 76;
const int kPickVoice = 77;
const int kStartPage = 80;
const int kStartTurnOne = 81;
const int kPairOnePause = 90; // the pause after pair one (success) is judged; the strip blinks from here
const int kPairOnePage = 91;
const int kPairOneRead = 92;
const int kPairOneLast = 100; // the last waiting step of pair one's pages
const int kPairTwoPage = 106; // pair two: failure against her voice
const int kPairTwoRead = 107;
const int kPairTwoLast = 127;
const int kPairThreePage = 133; // pair three: failure of the voice against a guard
const int kPairThreeRead = 134;
const int kPairThreeLast = 136;
const int kTurnTwoSetUp = 144;
const int kTurnTwoPage = 145;
const int kTurnTwoRead = 146; // the strip blinks from here to the last pick of turn two
const int kPickArea3Page = 149;
const int kPickArea3 = 150;
const int kPickArea1AgainPage = 151;
const int kPickArea1Again = 152;
const int kPickVoiceAgainPage = 153;
const int kPickVoiceAgain = 154;
const int kStartAgainPage = 159;
const int kStartTurnTwo = 160;
const int kPairFourPause = 165; // pair four: failure against flight
const int kPairFourPage = 166;
const int kPairFourRead = 167;
const int kPairFourLast = 173;
const int kPairFivePage = 179; // pair five: success against another guard
const int kPairFiveRead = 180;
const int kPairFiveLast = 182;
const int kPairSixPage = 187; // pair six: the voice's success against her voice
const int kPairSixRead = 188;
const int kPairSixLast = 196;
const int kTurnThreeSetUp = 199;
const int kTurnThreePage = 200;
const int kTurnsLastStep = 201; // waits for the click that hands over to scene 68

// Pages of scene 67 before the turns, of the turns, and of scene 68, in script order.
extern const LessonPage encounterTourPageTable[];
extern const int encounterTourPageCount;
extern const LessonPage encounterTurnPageTable[];
extern const int encounterTurnPageCount;
extern const LessonPage encounterEndPageTable[];
extern const int encounterEndPageCount;

// One frame of the scripted turns, from kFirstTurnStep: the step's branch, then the prompt strip's blinking. Called
// by UpdateLessonEncounter before the window rule.
void UpdateEncounterTurns();
// The target clicks of the turns (the asked icon, the start button). Called by LeftClickLessonEncounter first;
// returns 1 when the current step is a target step, whether or not the click hit, so the generic advance is
// skipped there.
int EncounterTurnTargetClick();
