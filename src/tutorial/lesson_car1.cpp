// Lesson: train car 1.
#include "tutorial/tutorial.h"

int LoadLessonCar() { return 0; }
void UpdateLessonCar1() {}
void LeftClickLessonCar1() {}
void RightClickLessonCar1() {}
