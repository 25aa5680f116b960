// The title: its movie row and the tutorial finale that unlocks it, and its pictures in English.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/shell.h"
#include "platform/kit.h"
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

// In English the title shows the English pictures of its menu and logo (GDF/en); the menu's rows and the cursor's
// column beside them stay where they are.
class TitleLanguage : public SceneTest {};

TEST_F(TitleLanguage, EnglishTitleShowsTheEnglishMenuAndLogo) {
  std::vector<unsigned char> shown[2];
  for (int language : {kitLanguageJapanese, kitLanguageEnglish}) {
    KitSetLanguage(language);
    currentScene = 2;
    LoadScene(2);
    ASSERT_TRUE(Frames(1));
    shown[language].assign(HeadlessFramePixels(), HeadlessFramePixels() + 640 * 480 * 4);
  }
  KitSetLanguage(kitLanguageJapanese);
  auto changed = [&](int x0, int y0, int width, int height) {
    int count = 0;
    for (int y = y0; y < y0 + height; ++y)
      for (int x = x0; x < x0 + width; ++x)
        count += std::memcmp(&shown[0][(y * 640 + x) * 4], &shown[1][(y * 640 + x) * 4], 4) != 0;
    return count;
  };
  const SpriteSlot &menu = sceneTable[kTitleMenu], &logo = sceneTable[3];
  EXPECT_GT(changed(menu.x, menu.y, menu.width, menu.height), 200) << "the menu's words";
  EXPECT_GT(changed(logo.x, logo.y, logo.width, logo.height), 200) << "the logo's words";
  EXPECT_EQ(changed(menu.x - 40, menu.y, 40, menu.height), 0) << "the cursor's column";
}
