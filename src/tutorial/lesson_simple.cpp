// Lesson: simple mode.
#include "tutorial/tutorial.h"

int LoadLessonSimple() { return 0; }
void UpdateLessonSimple() {}
void LeftClickLessonSimple() {}
