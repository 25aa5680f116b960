// Lesson: home 1.
#include "tutorial/tutorial.h"

int LoadLessonHome1() { return 0; }
void UpdateLessonHome1() {}
void LeftClickLessonHome1() {}
