// The boot frame and the opening: narration texts, the scripted run to the title, the music ramp and the skip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/shell.h"
#include "core/words.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "render/renderer.h"
#include "scene_harness.h"
#include "scenes/scenes.h"
#include "tutorial/system_file.h"
#include "tutorial/tutorial.h"
#include "ui/music.h"
#include "ui/sounds.h"

using Bytes = std::vector<unsigned char>;

TEST(OpeningNarration, TwentyDisplaysOfNineteenLinesFitTheWindow) {
  for (int language : {kitLanguageJapanese, kitLanguageEnglish}) {
    std::set<std::string> distinct;
    for (int i = 0; i < kOpeningNarrationDisplays; i++) {
      SCOPED_TRACE(i + 1);
      std::string line = WordsFor(openingNarrationTable[i], language, kitHandMouse);
      EXPECT_TRUE(HasWords(openingNarrationTable[i]));
      EXPECT_GT(line.size(), 0u); // Shift-JIS bytes in the program
      EXPECT_LE(line.size(), 58u);
      distinct.insert(line);
    }
    EXPECT_EQ(distinct.size(), 19u);
  }
  EXPECT_STREQ(openingNarrationTable[9], openingNarrationTable[7]);
}

class Opening : public SceneTest {};

TEST_F(Opening, BootFrameWithoutSaveFolderCreatesItEmptyAndShowsTheFirstPicture) {
  ASSERT_TRUE(Frames(1));
  EXPECT_EQ(currentScene, 1);
  EXPECT_EQ(sceneStep, 0);
  EXPECT_EQ(systemFileFound, 0);
  EXPECT_TRUE(Exists("save"));
  EXPECT_FALSE(Exists("save/save0"));
  EXPECT_GE(musicSound, 0);
  EXPECT_EQ(HeadlessWindowed(), 1);
  EXPECT_EQ(backgroundTable[0].mode, 1);
  EXPECT_TRUE(Traced("music").empty()); // loaded, not played
}

TEST_F(Opening, StoredFullScreenIsAppliedInTheBootFrame) {
  WriteSaveFile({1, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(Frames(1));
  EXPECT_EQ(fullScreen, 1);
  EXPECT_EQ(HeadlessWindowed(), 0);
  EXPECT_EQ(HeadlessCursorVisible(), 1);
  EXPECT_EQ(currentScene, 1);
}

// Plays the whole first opening, clicking all the time: clicks during fades, waits and movies must do nothing,
// a click on a narration line must show exactly the next one.
TEST_F(Opening, FirstOpeningRunsToTheTitleThenStoresTheSettings) {
  ASSERT_TRUE(Frames(1));
  std::vector<std::string> shown;
  std::map<int, int> framesInStep;
  bool rightClickTried = false;
  while (currentScene == 1) {
    ASSERT_LT(HeadlessFrames(), 20000);
    if (clickLock == 0 && messageLineCount == 1 && (shown.empty() || shown.back() != messageLine1))
      shown.push_back(messageLine1);
    if (sceneStep == kOpeningFirstLine && !rightClickTried) {
      // Without a system file at boot there is no skip.
      RightClick(320, 240);
      EXPECT_EQ(currentScene, 1);
      EXPECT_EQ(sceneStep, kOpeningFirstLine);
      rightClickTried = true;
      continue;
    }
    EXPECT_FALSE(Exists("save/save0"));
    int step = sceneStep;
    bool lineWaiting = clickLock == 0 && sceneStep > 0;
    HeadlessSetMouse(320, 240);
    HeadlessSetButtons(1);
    Frames(1);
    framesInStep[step]++;
    if (currentScene != 1) break;
    if (lineWaiting) {
      EXPECT_EQ(sceneStep, step + 2); // the click's step and the next line's step run in one frame
    } else {
      EXPECT_TRUE(sceneStep == step || sceneStep == step + 1) << "from step " << step;
    }
    step = sceneStep;
    HeadlessSetButtons(0);
    Frames(1);
    framesInStep[step]++;
  }
  EXPECT_EQ(currentScene, 2);
  EXPECT_EQ(messageLineCount, 0);
  EXPECT_EQ(musicPlaying, 0);
  EXPECT_EQ(ReadBytes("save/save0"), (Bytes{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Traced("write").size(), 1u);

  ASSERT_EQ(shown.size(), 20u);
  for (int i = 0; i < 20; i++) EXPECT_EQ(shown[i], Words(openingNarrationTable[i])) << "display " << i + 1;

  // Fades by 5 take 51 frames, by 1 255 frames, by 2 127 frames; each step acts in the frame after its fade.
  EXPECT_EQ(framesInStep[1], 52);
  EXPECT_EQ(framesInStep[23], 256);
  EXPECT_EQ(framesInStep[63], 256);
  EXPECT_EQ(framesInStep[65], 128);
  EXPECT_EQ(framesInStep[41], 151); // the music sinks over 150 frames, then stops

  std::vector<std::string> movies = Traced("movie");
  ASSERT_EQ(movies.size(), 2u);
  EXPECT_TRUE(EndsWith(movies[0], "op1"));
  EXPECT_TRUE(EndsWith(movies[1], "op2"));
  std::vector<std::string> sounds = Traced("sound");
  EXPECT_EQ(sounds, (std::vector<std::string>{kSoundDeparture, kSoundTrainRunning, kSoundArriving, kSoundDoorsOpen,
                                              kSoundFlash, kSoundTitleSting}));
  EXPECT_EQ(Traced("music").size(), 1u);
  EXPECT_EQ(Traced("stop").size(), 1u);
}

TEST_F(Opening, MusicRisesWithTheFirstFadeAndSinksAfterTheSecondMovie) {
  ASSERT_TRUE(Frames(1));
  while (currentScene == 1 && HeadlessFrames() < 20000) LeftClick(320, 240);
  std::vector<int> expected;
  for (int v = 6000; v <= 10000; v += 80) expected.push_back(v);
  expected.push_back(9500);
  for (int v = 9000; v >= 6000; v -= 20) expected.push_back(v);
  std::vector<int> volumes;
  for (const std::string &args : Traced("volume")) volumes.push_back(std::atoi(args.c_str()));
  EXPECT_EQ(volumes, expected);
}

struct SkipCase {
  const char *name;
  int step;     // the right click comes when the opening has reached this step
  bool skipped; // whether it leads to the title
};

TEST_F(Opening, RightClickSkipsToTheTitleOnlyWhenTheGameRanBefore) {
  const SkipCase cases[] = {
      {"first frame of the opening", 0, false},
      {"fading in, before the music", 1, true},
      {"music playing", 2, true},
      {"narration line waiting", 5, true},
      {"slow fade", 23, true},
  };
  for (const SkipCase &c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    WriteSaveFile({0, 0, 0, 0, 0, 0, 3});
    ASSERT_TRUE(Frames(1));
    while (sceneStep < c.step && HeadlessFrames() < 20000) LeftClick(320, 240);
    ASSERT_EQ(sceneStep, c.step);
    int musicStopsBefore = static_cast<int>(Traced("stop").size());
    tutorialProgress = 4; // any write from now on would store it
    RightClick(320, 240);
    if (!c.skipped) {
      EXPECT_EQ(currentScene, 1);
      continue;
    }
    EXPECT_EQ(currentScene, 2);
    EXPECT_EQ(messageLineCount, 0);
    EXPECT_EQ(musicPlaying, 0);
    EXPECT_EQ(static_cast<int>(Traced("stop").size()), musicStopsBefore + 1);
    ASSERT_FALSE(Traced("sound").empty());
    EXPECT_EQ(Traced("sound").back(), kSoundBack);
    EXPECT_EQ(ReadBytes("save/save0"), (Bytes{0, 0, 0, 0, 0, 0, 3}));
    // The title is up, with its menu shown and the cursor hidden.
    EXPECT_EQ(sceneTable[kTitleMenu].mode, 1);
    EXPECT_EQ(sceneTable[kTitleCursor].mode, 0);
  }
}
