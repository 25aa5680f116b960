// Lesson: shop, options and sleep.
#include "tutorial/tutorial.h"

int LoadLessonShop() { return 0; }
void UpdateLessonShop() {}
void LeftClickLessonShop() {}
