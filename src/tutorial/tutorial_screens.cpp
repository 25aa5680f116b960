// Tutorial start screen, menu and continue prompt.
#include "tutorial/tutorial.h"

int tutorialProgress = 0;
int tutorialCleared = 0;
int clickLock = 0;
int musicPlaying = 0;
int musicFadeLevel = 0;
int stepFrames = 0;

int LoadTutorialStart() { return 0; }
void UpdateTutorialStart() {}
void LeftClickTutorialStart() {}
void RightClickTutorialStart() {}
int LoadTutorialMenu() { return 0; }
void UpdateTutorialMenu() {}
void LeftClickTutorialMenu() {}
int LoadTutorialPrompt() { return 0; }
void UpdateTutorialPrompt() {}
void LeftClickTutorialPrompt() {}
