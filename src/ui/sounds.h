// The game's sound effects by name, and the one way scenes play them.
#pragma once

const char *const kSoundMusic = ".\\SE\\s00"; // the looping music (ui/music.h)
const char *const kSoundYes = ".\\SE\\s01";
const char *const kSoundBack = ".\\SE\\s02";
const char *const kSoundStation = ".\\SE\\s04";
const char *const kSoundLeaveHome = ".\\SE\\s05";
const char *const kSoundStart = ".\\SE\\s06";
const char *const kSoundHover = ".\\SE\\s07";
const char *const kSoundPick = ".\\SE\\s08";
const char *const kSoundLessonTitle = ".\\SE\\s09";
const char *const kSoundEvening = ".\\SE\\s13";
const char *const kSoundConfirm = ".\\SE\\s14";
const char *const kSoundStar = ".\\SE\\s15";
const char *const kSoundSwap = ".\\SE\\s17";
const char *const kSoundBrakes = ".\\SE\\s18";
const char *const kSoundCarDoor = ".\\SE\\s19";
const char *const kSoundPickAction = ".\\SE\\s20";
const char *const kSoundSuccess = ".\\SE\\s23";
const char *const kSoundFailure = ".\\SE\\s24";
const char *const kSoundContestStart = ".\\SE\\s25";
const char *const kSoundWorthlessFind = ".\\SE\\s26";
const char *const kSoundCountTick = ".\\SE\\s28";
const char *const kSoundLevelUp = ".\\SE\\s29";
const char *const kSoundSleep = ".\\SE\\s34";
const char *const kSoundMidday = ".\\SE\\s40";
const char *const kSoundDeparture = ".\\SE\\s41";
const char *const kSoundTrainRunning = ".\\SE\\s42";
const char *const kSoundArriving = ".\\SE\\s43";
const char *const kSoundFlash = ".\\SE\\s44";
const char *const kSoundDoorsOpen = ".\\SE\\s45";
const char *const kSoundTitleSting = ".\\SE\\s46";

// Plays a sound effect once in the background, cutting off the previous one.
void PlayEffect(const char *sound);
