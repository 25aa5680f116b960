// The encounter lesson (scenes 67 and 68): its page tables and the hand-over between its two files. The screen
// tour, scene 68 and the click handlers live in lesson_encounter.cpp; the scripted turns (scene 67 from step 51 on)
// in lesson_encounter_turns.cpp.
#pragma once

#include "tutorial/engine.h"

const int kEncounterWindowMode = 40;
const int kFirstTurnStep = 51; // the scripted turns take over from this step of scene 67

// Pages of scene 67 before the turns, of the turns, and of scene 68, in script order.
extern const LessonPage encounterTourPageTable[];
extern const int encounterTourPageCount;
extern const LessonPage encounterTurnPageTable[];
extern const int encounterTurnPageCount;
extern const LessonPage encounterEndPageTable[];
extern const int encounterEndPageCount;

// One frame of the scripted turns, from step 51: the step's branch, then the prompt strip's blinking. Called by
// UpdateLessonEncounter before the window rule.
void UpdateEncounterTurns();
// The target clicks of the turns (the asked icon, the start button). Called by LeftClickLessonEncounter first;
// returns 1 when the current step is a target step, whether or not the click hit, so the generic advance is
// skipped there.
int EncounterTurnTargetClick();
