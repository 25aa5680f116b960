// The promotional movie: the title's movie row and the tutorial finale that unlocks it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell.h"
#include "platform/kit_headless.h"
#include "render/renderer.h"
#include "scene_harness.h"
#include "scenes/scenes.h"
#include "tutorial/system_file.h"
#include "tutorial/tutorial.h"

class Movie : public SceneTest {};

TEST_F(Movie, TitleMovieRowPlaysOnlyOnceTheTutorialIsCleared) {
  for (int cleared = 0; cleared <= 1; cleared++) {
    SCOPED_TRACE(cleared);
    tutorialCleared = cleared;
    currentScene = 2;
    LoadScene(2);
    EXPECT_EQ(sceneTable[kTitleMenu].srcX, cleared ? 100 : 0); // the menu variant with the movie row
    HeadlessSetMouse(320, 420);
    ASSERT_TRUE(Frames(1));
    ASSERT_EQ(sceneStep, kTitleRowMovie);
    LeftClick(320, 420);
    EXPECT_EQ(currentScene, 2);
    EXPECT_EQ(Traced("movie").size(), static_cast<size_t>(cleared));
  }
  EXPECT_EQ(Traced("movie").back().substr(Traced("movie").back().size() - 2), "PV");
}

TEST_F(Movie, FinalePlaysTheMovieUnlocksItAndReturnsToTheTitle) {
  WriteSaveFile({0, 1, 5, 0, 0, 9, 2});
  ReadSystemFile();
  currentScene = 78;
  LoadScene(78);
  ASSERT_TRUE(Frames(1));
  EXPECT_EQ(Traced("movie").size(), 1u);
  EXPECT_EQ(tutorialCleared, 1);
  EXPECT_EQ(currentScene, 2);
  EXPECT_EQ(sceneTable[kTitleMenu].srcX, 100);
  EXPECT_EQ(ReadBytes("save/save0"), (std::vector<unsigned char>{0, 1, 5, 1, 0, 9, 2}));
}
