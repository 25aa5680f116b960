// Lesson: station 2.
#include "tutorial/tutorial.h"

int LoadLessonStation2() { return 0; }
void UpdateLessonStation2() {}
void LeftClickLessonStation2() {}
