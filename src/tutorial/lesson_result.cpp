// Lesson: the result screen.
#include "tutorial/tutorial.h"

int LoadLessonResult() { return 0; }
void UpdateLessonResult() {}
void LeftClickLessonResult() {}
