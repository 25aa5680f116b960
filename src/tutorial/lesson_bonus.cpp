// Lesson: bonus mode.
#include "tutorial/tutorial.h"

int LoadLessonBonus() { return 0; }
void UpdateLessonBonus() {}
void LeftClickLessonBonus() {}
