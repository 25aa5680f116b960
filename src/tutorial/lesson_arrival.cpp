// Lesson: the arrival.
#include "tutorial/tutorial.h"

void UpdateLessonArrival() {}
