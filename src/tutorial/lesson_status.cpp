// Lesson: the status screen.
#include "tutorial/tutorial.h"

int LoadLessonStatus() { return 0; }
void UpdateLessonStatus() {}
void LeftClickLessonStatus() {}
