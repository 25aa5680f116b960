// The shell's own scenes: boot, opening, title, screen settings, game speed and the tutorial finale.
// Each Load* function is a LoadScene case (returns -1 when a picture is missing); Update*, LeftClick* and
// RightClick* are the cases of UpdateScene, OnLeftClick and OnRightClick.
#pragma once

void UpdateBoot();

int LoadOpening();
void UpdateOpening();
void LeftClickOpening();
void RightClickOpening();

int LoadTitle();
void UpdateTitle();
void LeftClickTitle();

int LoadScreenSettings();
void UpdateScreenSettings();
void LeftClickScreenSettings();
void RightClickScreenSettings();

int LoadGameSpeed();
void UpdateGameSpeed();
void LeftClickGameSpeed();
void RightClickGameSpeed();

int LoadFinale();
void UpdateFinale();
