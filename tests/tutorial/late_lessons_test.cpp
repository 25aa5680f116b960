// The later lessons run on the generated game data: the result count and level-up, the second car lesson and the
// arrival, the free star and the stock on the status screen, and the shop pictures and sleep button.
#include <gtest/gtest.h>

#include "app/shell.h"
#include "core/scene_ids.h"
#include "encounter/car.h"
#include "encounter/encounter.h"
#include "game/items.h"
#include "game/numbers.h"
#include "game/player.h"
#include "lesson_fixture.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "render/renderer.h"
#include "tutorial/tutorial.h"
#include "ui/dialog.h"
#include "ui/music.h"
#include "ui/sounds.h"

namespace {

// True while the image behind a slot is still loaded (drawing with a freed handle fails).
bool ImageLoaded(const SpriteSlot &slot) { return DrawImageRect(0, 0, 0, 0, 1, 1, slot.handle, 1, 0) == 0; }

// Entered with the lock left open (as after the result screen's last click, or a fresh start through the menu),
// a click during the fade from black or the music's rise cannot skip them: the title page comes only once the
// veil is gone and the music is at full volume, and it is the page on screen.
TEST_F(LessonTest, EarlyClicksCannotCutTheOpeningFadeOrMusic) {
  struct Opening {
    int scene, titleStep, hasVeil, rampsMusic;
  };
  const Opening openingTable[] = {
      {kSceneLessonSimple, 2, 0, 1},   {kSceneLessonBonus, 2, 0, 1}, {kSceneLessonCar2, 3, 1, 1},
      {kSceneLessonStation2, 2, 1, 0}, {kSceneLessonHome2, 2, 1, 0},
  };
  for (const Opening &o : openingTable) {
    SCOPED_TRACE(o.scene);
    clickLock = 0;
    Enter(o.scene);
    ASSERT_TRUE(Frames(1));
    for (int i = 0; i < 400 && sceneStep <= o.titleStep; i++) LeftClick(320, 240);
    EXPECT_EQ(sceneStep, o.titleStep + 1);
    EXPECT_EQ(messageLineCount, 1);
    if (o.hasVeil) {
      EXPECT_EQ(overlayTable[0].mode, 0);
    }
    if (o.rampsMusic) {
      EXPECT_EQ(musicFadeLevel, 4000);
    }
    // From the title on, a click turns the page.
    LeftClick(320, 240);
    EXPECT_EQ(sceneStep, o.titleStep + 3);
  }
}

TEST_F(LessonTest, ResultCountsTwentyPointsAndLevelsUp) {
  Enter(kSceneLessonResult);
  EXPECT_EQ(backgroundTable[0].mode, 120);
  EXPECT_EQ(digitTable[0].mode, 0); // three turns: one digit, the tens hidden
  EXPECT_EQ(digitTable[1].srcX, 24);
  EXPECT_EQ(digitTable[12].mode, 0); // two tries of the first action, moved into the tens place
  EXPECT_EQ(digitTable[13].x, 404);
  EXPECT_EQ(digitTable[13].srcX, 16);
  EXPECT_EQ(digitTable[5].x, 387); // successes keep their place
  // The counting: clicks all the way through change nothing.
  for (int i = 0; i < 200 && sceneStep < kResultLabelBlinks; i++) LeftClick(320, 240);
  ASSERT_EQ(sceneStep, kResultLabelBlinks);
  EXPECT_EQ(SoundCount(kSoundCountTick), 20);
  EXPECT_EQ(experience, 20);
  EXPECT_EQ(gainedExperience, 0);
  EXPECT_EQ(digitTable[30].mode, 1); // experience 20
  EXPECT_EQ(digitTable[30].srcX, 16);
  EXPECT_EQ(digitTable[31].srcX, 0);
  EXPECT_EQ(digitTable[25].mode, 0); // gained experience 0
  EXPECT_EQ(digitTable[26].mode, 1);
  EXPECT_EQ(digitTable[26].srcX, 0);
  EXPECT_EQ(sceneTable[kResultLabel].srcY, 34); // the label announces the level-up
  // Blinking: the first 25 frames ignore clicks; the label first shows after 76 frames.
  while (stepFrames < 23) {
    LeftClick(320, 240);
    ASSERT_EQ(sceneStep, kResultLabelBlinks) << stepFrames;
  }
  ASSERT_TRUE(RunUntil([] { return stepFrames == 75; }));
  EXPECT_EQ(sceneTable[kResultLabel].mode, 0);
  ASSERT_TRUE(Frames(1));
  EXPECT_EQ(sceneTable[kResultLabel].mode, 1);
  EXPECT_EQ(SoundCount(kSoundLevelUp), 0);
  int sounds = HeadlessSoundsStarted();
  LeftClick(320, 240);
  EXPECT_EQ(SoundCount(kSoundLevelUp), 1);
  EXPECT_EQ(HeadlessSoundsStarted(), sounds + 1); // the click itself is silent
  EXPECT_EQ(level, 2);
  EXPECT_EQ(sceneTable[kResultPanel].y, 120);
  for (int k = 0; k < 5; k++)
    EXPECT_EQ(sceneTable[kFirstRewardRow + k].mode, k == 1 || k == 2 || k == 4 ? 1 : 180) << k;
  EXPECT_EQ(sceneTable[kResultLabel].mode, 0);
  ASSERT_TRUE(RunUntil([] { return sceneStep == kResultLastPage; }));
  EXPECT_EQ(messageLineCount, 1);
  tutorialProgress = 7;
  LeftClick(320, 240);
  EXPECT_EQ(currentScene, kSceneTutorialPrompt);
  EXPECT_EQ(tutorialProgress, 9);
  EXPECT_EQ(musicPlaying, 0);
}

TEST_F(LessonTest, SecondCarLessonGetsOffAndArrives) {
  tutorialProgress = 9;
  Enter(kSceneLessonCar2);
  EXPECT_EQ(level, 2); // the preset of this lesson
  ASSERT_TRUE(ClickTo(kCar2TrainPageRead));
  const int markerX = sceneTable[kTrainMarker].x;
  LeftClick(320, 20);
  ASSERT_TRUE(RunUntil([] { return sceneStep == kCar2EndPageRead; }));
  EXPECT_EQ(sceneTable[kTrainMarker].x, markerX + 70);
  EXPECT_EQ(elapsedTurns, 0);
  ASSERT_TRUE(ClickTo(kCar2GetOffButton));
  EXPECT_EQ(clickLock, 1);
  EXPECT_EQ(messageLineCount, 2);
  // Only the lit button moves on.
  LeftClick(300, 200);
  EXPECT_EQ(sceneStep, kCar2GetOffButton);
  HeadlessSetMouse(610, 450);
  ASSERT_TRUE(Frames(1));
  EXPECT_EQ(sceneTable[kGetOffButton].mode, 1);
  LeftClick(610, 450);
  ASSERT_EQ(dialogState, 1);
  EXPECT_EQ(dialogType, 61);
  EXPECT_EQ(messageLineCount, 0);
  EXPECT_EQ(tutorialTable[1].mode, 0);
  // "No": back to the prompt, which waits for the button again.
  HeadlessSetMouse(418, 259);
  ASSERT_TRUE(Frames(1));
  LeftClick(418, 259);
  EXPECT_EQ(dialogState, 0);
  EXPECT_EQ(sceneStep, kCar2GetOffButton);
  EXPECT_EQ(messageLineCount, 2);
  EXPECT_EQ(tutorialTable[1].mode, 1);
  ASSERT_TRUE(Frames(5));
  EXPECT_EQ(sceneStep, kCar2GetOffButton);
  EXPECT_EQ(sceneTable[kGetOffButton].mode, 150);
  HeadlessSetMouse(610, 450);
  ASSERT_TRUE(Frames(1));
  LeftClick(610, 450);
  ASSERT_EQ(dialogState, 1);
  // "Yes": the dialog's veil darkens to black with the music, one step a frame.
  HeadlessSetMouse(221, 259);
  ASSERT_TRUE(Frames(1));
  HeadlessSetButtons(1);
  ASSERT_TRUE(Frames(1));
  HeadlessSetButtons(0);
  ASSERT_EQ(sceneStep, kCar2LeavingTrain);
  EXPECT_EQ(overlayTable[0].mode, 49);
  ASSERT_TRUE(Frames(48));
  EXPECT_EQ(overlayTable[0].mode, 1);
  EXPECT_EQ(currentScene, kSceneLessonCar2);
  EXPECT_EQ(SoundCount(kSoundBrakes), 1);
  EXPECT_LT(musicFadeLevel, 4000 - 80 * 40);
  ASSERT_TRUE(Frames(1));
  EXPECT_EQ(currentScene, kSceneLessonArrival);
  EXPECT_EQ(musicPlaying, 0);
  EXPECT_EQ(Traced("wait").back(), "2300");
  EXPECT_EQ(SoundCount(kSoundBrakes), 1);
  // The arrival takes no clicks: it runs its 165 frames (fade in, sign, fade out) and ends in the continue prompt
  // two items on.
  EXPECT_EQ(overlayTable[0].mode, 1);
  const long long arrived = HeadlessFrames();
  for (int i = 0; i < 80; i++) LeftClick(320, 240);
  EXPECT_EQ(currentScene, kSceneLessonArrival);
  ASSERT_TRUE(RunUntil([] { return currentScene != kSceneLessonArrival; }));
  EXPECT_EQ(HeadlessFrames() - arrived, 165);
  EXPECT_EQ(currentScene, kSceneTutorialPrompt);
  EXPECT_EQ(tutorialProgress, 11);
  EXPECT_EQ(SoundCount(kSoundMidday), 1);
}

// The status screen's free-star step: the star goes on whichever of the four actions is clicked, and only there.
TEST_F(LessonTest, FreeStarGoesOnTheClickedAction) {
  for (int k = 0; k < 4; k++) {
    SCOPED_TRACE(k);
    for (int a = 0; a < 4; a++) actionStars[a] = 3; // the load starts every action at one star
    Enter(kSceneLessonStatus);
    ASSERT_TRUE(Frames(1)); // the first page
    ASSERT_TRUE(ClickTo(kFreeStarStep));
    int sounds = HeadlessSoundsStarted();
    LeftClick(80, 281); // between the first two icons
    LeftClick(200, 300);
    EXPECT_EQ(sceneStep, kFreeStarStep);
    EXPECT_EQ(HeadlessSoundsStarted(), sounds);
    LeftClick(80, 260 + 43 * k);
    EXPECT_EQ(SoundCount(kSoundStar), k + 1);
    EXPECT_GT(sceneStep, kFreeStarStep);
    EXPECT_EQ(sceneTable[kFreeStarMark].srcY, 17);
    for (int a = 0; a < 4; a++) {
      EXPECT_EQ(actionStars[a], a == k ? 2 : 1) << a;
      EXPECT_EQ(sceneTable[kFirstStarBar + a].width, a == k ? 36 : 18) << a;
      EXPECT_EQ(sceneTable[kFirstStarBar + a].srcX, a == k ? 71 : 89) << a;
    }
  }
}

TEST_F(LessonTest, StatusScreenMovesAndSortsTheStock) {
  stockItems[3] = 5; // the load keeps only the first item of the five usable places
  Enter(kSceneLessonStatus);
  EXPECT_EQ(stockItems[0], 1);
  EXPECT_EQ(stockItems[3], 0);
  EXPECT_EQ(sceneTable[kFirstStockIcon].srcX, 40); // item 1's icon
  ASSERT_TRUE(Frames(1));
  ASSERT_TRUE(ClickTo(kFreeStarStep));
  LeftClick(80, 260);
  ASSERT_TRUE(ClickTo(kStatusUsePageRead));
  EXPECT_EQ(sceneTable[kStockSelection].mode, 1);
  EXPECT_EQ(sceneTable[kStockSelection].x, sceneTable[kFirstStockIcon].x);
  EXPECT_EQ(sceneTable[kItemPanel].mode, 1);
  ASSERT_TRUE(ClickTo(kStatusSwapPageRead));
  LeftClick(320, 20);
  ASSERT_TRUE(RunUntil([] { return sceneStep == kStatusSortPageRead; }));
  EXPECT_EQ(stockItems[0], 0);
  EXPECT_EQ(stockItems[2], 1);
  EXPECT_EQ(sceneTable[kFirstStockIcon].srcX, 0);
  EXPECT_EQ(sceneTable[kFirstStockIcon + 2].srcX, 40);
  EXPECT_EQ(sceneTable[kItemPanel].mode, 0);
  LeftClick(320, 20);
  EXPECT_EQ(stockItems[0], 1);
  EXPECT_EQ(stockItems[2], 0);
  EXPECT_EQ(SoundCount(kSoundPick), 1);
  ASSERT_TRUE(ClickTo(kStatusLastPageRead));
  LeftClick(320, 20);
  EXPECT_EQ(currentScene, kSceneLessonShop);
}

TEST_F(LessonTest, ShopAndOptionPicturesAreFreedOnceShown) {
  for (int pass = 0; pass < 2; pass++) {
    SCOPED_TRACE(pass);
    Enter(kSceneLessonShop);
    ASSERT_TRUE(ImageLoaded(sceneTable[kShopPicture]));
    const int shopHandle = sceneTable[kShopPicture].handle;
    ASSERT_TRUE(RunUntil([] { return sceneStep == kShopPageRead; }));
    LeftClick(320, 20);
    EXPECT_EQ(sceneTable[kShopPicture].mode, 1);
    ASSERT_TRUE(ClickTo(kShopClosing));
    EXPECT_EQ(sceneTable[kShopPicture].mode, 0);
    EXPECT_FALSE(ImageLoaded(sceneTable[kShopPicture]));
    ASSERT_TRUE(RunUntil([] { return sceneStep == kAlbumPageRead; }));
    ASSERT_TRUE(ClickTo(kOptionPageRead));
    EXPECT_EQ(sceneTable[kShopPicture].mode, 1);
    EXPECT_TRUE(ImageLoaded(sceneTable[kShopPicture]));
    EXPECT_NE(sceneTable[kShopPicture].handle, shopHandle);
    ASSERT_TRUE(ClickTo(kOptionClosing));
    EXPECT_EQ(sceneTable[kShopPicture].mode, 0);
    EXPECT_FALSE(ImageLoaded(sceneTable[kShopPicture]));
  }
}

TEST_F(LessonTest, SleepButtonFadesIntoTheSaveSlots) {
  Enter(kSceneLessonShop);
  ASSERT_TRUE(RunUntil([] { return sceneStep == kShopPageRead; }));
  ASSERT_TRUE(ClickTo(kSleepButtonStep, 200));
  EXPECT_EQ(sceneTable[kSleepButton].mode, 1);
  // Clicks beside the button do nothing; the hover sound plays once per entry.
  LeftClick(300, 300);
  EXPECT_EQ(sceneStep, kSleepButtonStep);
  const int hovers = SoundCount(kSoundHover);
  HeadlessSetMouse(580, 370);
  ASSERT_TRUE(Frames(5));
  EXPECT_EQ(sceneTable[kSleepButton].srcX, 80);
  EXPECT_EQ(SoundCount(kSoundHover), hovers + 1);
  HeadlessSetMouse(580, 390);
  ASSERT_TRUE(Frames(2));
  EXPECT_EQ(sceneTable[kSleepButton].srcX, 0);
  HeadlessSetMouse(580, 370);
  ASSERT_TRUE(Frames(2));
  EXPECT_EQ(SoundCount(kSoundHover), hovers + 2);
  // The click: 255 frames of fading, one alpha step each, then a second's pause and the save-slot screen.
  HeadlessSetButtons(1);
  ASSERT_TRUE(Frames(1));
  HeadlessSetButtons(0);
  ASSERT_EQ(sceneStep, kSleepFade);
  EXPECT_EQ(overlayTable[0].mode, 256);
  EXPECT_EQ(SoundCount(kSoundSleep), 1);
  EXPECT_EQ(messageLineCount, 0);
  ASSERT_TRUE(Frames(255));
  EXPECT_EQ(overlayTable[0].mode, 1);
  EXPECT_EQ(currentScene, kSceneLessonShop);
  const size_t waits = Traced("wait").size();
  ASSERT_TRUE(Frames(1));
  EXPECT_EQ(currentScene, kSceneSaveSlots);
  ASSERT_EQ(Traced("wait").size(), waits + 1);
  EXPECT_EQ(Traced("wait").back(), "1000");
  EXPECT_EQ(returnScene, 99); // the tutorial-end state, applied after the screen's load
  EXPECT_EQ(stockItems[2], 2);
}

} // namespace
