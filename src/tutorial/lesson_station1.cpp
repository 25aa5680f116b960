// Lesson: station 1.
#include "tutorial/tutorial.h"

int LoadLessonStation1() { return 0; }
void UpdateLessonStation1() {}
void LeftClickLessonStation1() {}
