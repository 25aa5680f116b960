// Lesson: home 2.
#include "tutorial/tutorial.h"

int LoadLessonHome2() { return 0; }
void UpdateLessonHome2() {}
void LeftClickLessonHome2() {}
