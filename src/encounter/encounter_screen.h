// The encounter screen and its turn sequence. The encounter lesson builds the screen with LoadEncounterScreen and
// calls the turn operations at fixed steps: BeginTurn, PickAction per click, StartResolution, then per position
// RevealAndJudge, the display steppers once a frame until they have all arrived, FinishPair; and EndTurn.
#pragma once

// Encounter screen slots (sceneTable unless named otherwise) that the rules and the lessons use.
const int kCentrePanel = 15;
const int kStartButton = 16;
const int kCancelButton = 17;
const int kComboLabelSlot = 18;
const int kPowerButton = 19;
const int kPlayerActionIcons = 20;   // 20..23, one per PlayerAction
const int kOpponentActionIcons = 27; // 27..32, one per OpponentAction
const int kPlayerStarBars = 33;      // 33..36
const int kOpponentStarBars = 37;    // 37..42
const int kEndButton = 44;
const int kPromptStrip = 45;
const int kStartBanner = 48;
const int kPickSlots = 49;      // 49..54, the player's picks by position
const int kOpponentPanels = 55; // 55..61, the opponent's picks by position
const int kResultMarks = 62;    // 62..67
const int kMovieModeButton = 68;
const int kComboTensDigit = 6; // digitTable
const int kComboOnesDigit = 7; // digitTable

// The screen part of the encounter lesson's load: sceneStep 0, preset 1, every picture and slot of the screen
// under the black veil, power mode on when the power gauge shows full. Returns -1 (quitRequested set) when a
// picture is missing.
int LoadEncounterScreen();
// Lays out a new turn from opponentPicks (written by the caller): panels face down, the opponent's stars used.
void BeginTurn();
// The player clicked the icon of action `row` (0..3): takes one of its free stars, or does nothing without one.
void PickAction(int row);
// The start button was clicked: hides the buttons and starts judging at position 0.
void StartResolution();
// Waits 600 ms, turns the opponent's panel at pickIndex face up, judges the pair and marks it. Returns
// ResolvePair's result (0 success, 1 failure).
int RevealAndJudge();
// Display steppers: each moves its shown value one unit towards the real value, keeps its bar in step and
// returns 1 once they are equal. Called once a frame by the step that waits for the pair's gauges.
int StepHpShown();
int StepPowerGaugeShown();
int StepOpponentHpShown();
int StepAttentionShown();
int StepEscapeShown();
// The judged pair is done: the continue prompt under the centre panel, and on to the next position.
void FinishPair();
// Clears the turn: stars bright again, picks, panels and marks hidden, the elapsed time one further.
void EndTurn();
