// Lesson: the encounter.
#include "tutorial/tutorial.h"

int LoadLessonEncounter() { return 0; }
void UpdateLessonEncounter() {}
void LeftClickLessonEncounter() {}
void UpdateLessonEncounterEnd() {}
void LeftClickLessonEncounterEnd() {}
