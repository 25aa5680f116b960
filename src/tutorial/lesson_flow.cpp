// Lesson: game flow.
#include "tutorial/tutorial.h"

int LoadLessonFlow() { return 0; }
void UpdateLessonFlow() {}
void LeftClickLessonFlow() {}
