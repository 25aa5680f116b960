/*
 * Runs a fresh game on the headless kit for each lesson test, and offers helpers that move it on.
 * SetUp requires GAME_DIR, creates the temporary folder, starts the game, zeroes the tutorial and
 * music state the tests read, starts trace capture and runs one boot frame. TearDown ends the game
 * before it drops the capture and the folder. Every helper advances the game through RunLoopPass,
 * one main-loop pass per frame.
 */
#include "lesson_fixture.h"

#include <cstdlib>
#include <sstream>

#include "app/shell.h"
#include "game/player.h"
#include "platform/kit_headless.h"
#include "tutorial/tutorial.h"
#include "ui/dialog.h"
#include "ui/music.h"

void LessonTest::SetUp() {
  ASSERT_NE(std::getenv("GAME_DIR"), nullptr) << "GAME_DIR must name the generated game data";
  folder = std::make_unique<TempGameFolder>(true);
  FreshGame();
  dialogState = 0;
  tutorialProgress = tutorialCleared = clickLock = musicPlaying = musicFadeLevel = stepFrames = 0;
  trace = std::make_unique<TraceCapture>();
  ASSERT_TRUE(Frames(1)); // the boot frame
}

void LessonTest::TearDown() {
  // This undoes SetUp in reverse order, so the game shuts down while its folder and trace capture
  // still exist.
  ShutDownGame();
  trace.reset();
  folder.reset();
}

void LessonTest::Enter(int scene) {
  sceneStep = 0; // as the tutorial screens leave it; the car lessons' load keeps the step it finds
  currentScene = scene;
  LoadScene(scene);
}

bool LessonTest::Frames(int count) {
  for (int i = 0; i < count; i++)
    if (!RunLoopPass()) return false;
  return true;
}

bool LessonTest::RunUntil(const std::function<bool()> &done, int limit) {
  for (int i = 0; i < limit; i++) {
    if (done()) return true;
    if (!RunLoopPass()) return false;
  }
  // A final check after the last frame lets a condition reached on that frame still count; with a
  // limit of 0 only this check runs.
  return done();
}

void LessonTest::LeftClick(int x, int y) {
  HeadlessSetMouse(x, y);
  HeadlessSetButtons(1);
  Frames(1);
  HeadlessSetButtons(0);
  Frames(1);
}

bool LessonTest::ClickTo(int step, int limit) {
  // Each click costs two frames, so the default 60 clicks spend at most 120 frames, and clicking
  // stops as soon as the step is reached.
  for (int i = 0; i < limit && sceneStep != step; i++) LeftClick(320, 20);
  return sceneStep == step;
}

std::vector<std::string> LessonTest::Traced(const char *event) { return trace->Events(event); }

int LessonTest::SoundCount(const char *path) {
  int count = 0;
  // Only lines whose argument equals the path exactly are counted.
  for (const std::string &s : Traced("sound"))
    if (s == path) count++;
  return count;
}
