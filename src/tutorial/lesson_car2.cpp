// Lesson: train car 2.
#include "tutorial/tutorial.h"

void UpdateLessonCar2() {}
void LeftClickLessonCar2() {}
