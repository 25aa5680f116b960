// The encounter: its state (EncounterState, kept as separate globals) and the rules that judge one pair of
// actions and apply its consequences. The rules draw nothing but the combo display and read no input; the
// encounter screen calls ResolvePair once per judged pair and animates the gauges afterwards.
#pragma once

// The row the player clicked: the four player actions, in the order of actionStars.
enum PlayerAction : int { Area1 = 0, Area2 = 1, Area3 = 2, Voice = 3 };

// The opponent's six actions, in the order of opponentStars.
enum OpponentAction : int { Guard1 = 0, Guard2 = 1, Guard3 = 2, OpponentVoice = 3, Flee = 4, OpponentItem = 5 };

const int kMaxPicks = 6;     // pick places per side; a turn uses actionsPerTurn of them
const int kPowerModeOn = 60; // powerMode while powered up; also the power button's source x

// EncounterState.
extern int opponentLevel;            // 1..99, shown as two digits
extern int opponentMaxHp;            // also the full length in pixels of the opponent HP bar
extern int opponentHp;               // 0..opponentMaxHp
extern int opponentHpShown;          // what the opponent HP bar shows
extern int opponentAttack;           // used when the player is hurt
extern int opponentDefence;          // used when the opponent is damaged
extern int weakArea;                 // the area (Area1..Area3) where damage counts 1.2 times
extern int opponentStars[6];         // stars per OpponentAction
extern int actionsPerTurn;           // picks per side per turn; sizes the centre panel
extern int escapeGauge;              // 0..100
extern int escapeGaugeShown;         // what the escape bar shows
extern int escapeStep;               // rise of escapeGauge when an area action meets Flee
extern int attention;                // 0..100
extern int attentionShown;           // what the attention bar shows
extern int elapsedTurns;             // 1 at the start, +1 after every finished turn
extern int comboCount;               // consecutive successes
extern int pickIndex;                // picks made this turn while picking; the judged position while judging
extern int playerPicks[kMaxPicks];   // PlayerAction by position
extern int opponentPicks[kMaxPicks]; // OpponentAction by position
extern int powerMode;                // 0 normal, kPowerModeOn powered up

// Judges the pair at pickIndex and applies every consequence; 0 for a success, 1 for a failure. pickIndex is
// left alone: the caller advances it once the pair has been shown. Called by RevealAndJudge.
int ResolvePair();
// The damage of an area success, with the combo count before that success. Called by ResolvePair.
void DamageOpponent();
// An area action met the guard of the same area. Called by ResolvePair.
void HurtPlayer();
// kind 0: the player's voice met a guard; kind 1: an area action met the opponent's voice. Called by ResolvePair.
void RaiseAttention(int kind);
