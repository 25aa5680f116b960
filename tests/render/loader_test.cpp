// ALS pictures and the scene loader, on small pictures that each test writes into a fresh game folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell.h"
#include "platform/kit.h"
#include "render/images.h"
#include "render/renderer.h"
#include "support/game_folder.h"
#include "tutorial/system_file.h"

namespace {

// The folder member is constructed before SetUp runs, so FreshGame always starts inside a freshly
// made folder.
class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshGame(); }
  TempGameFolder folder;
};

TEST_F(LoaderTest, AlsAndPlainBmpLoadAndTheFileIsNeverChanged) {
  std::vector<unsigned char> als = SolidBmp(4, 4, 1, 2, 3, true), bmp = SolidBmp(4, 4, 1, 2, 3, false);
  WriteBytes("GDF/a.als", als);
  WriteBytes("GDF/b.als", bmp);
  // Files are written with '/' but loaded by the game's ".\\GDF\\" form, so a load succeeds only
  // if the loader turns that form into a path the system can open.
  EXPECT_GE(LoadAlsImage(".\\GDF\\a.als"), 0);
  EXPECT_GE(LoadAlsImage(".\\GDF\\b.als"), 0);
  EXPECT_EQ(ReadBytes("GDF/a.als"), als);
  EXPECT_EQ(ReadBytes("GDF/b.als"), bmp);
}

// Every case overwrites the same file: the header case keeps only the first 30 bytes of a good
// picture, and the truncated case drops its last 20.
TEST_F(LoaderTest, DamagedOrMissingPicturesGiveMinusOne) {
  std::vector<unsigned char> good = SolidBmp(4, 4, 1, 2, 3, true);
  struct Case {
    const char *name;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"empty", {}},
      {"one byte", {' '}},
      {"header only", std::vector<unsigned char>(good.begin(), good.begin() + 30)},
      {"truncated pixels", std::vector<unsigned char>(good.begin(), good.end() - 20)},
      {"not a picture", std::vector<unsigned char>(200, 'x')},
  };
  for (const Case &c : cases) {
    WriteBytes("GDF/damaged.als", c.bytes);
    EXPECT_EQ(LoadAlsImage(".\\GDF\\damaged.als"), -1) << c.name;
  }
  EXPECT_EQ(LoadAlsImage(".\\GDF\\missing.als"), -1);
}

// Handles only grow, even after everything is deleted, so a stale handle left in a slot can never
// name a later picture.
TEST_F(LoaderTest, HandlesAreNeverReusedAfterDeleteAllImages) {
  WriteBytes("GDF/a.als", SolidBmp(4, 4, 1, 2, 3));
  int first = LoadAlsImage(".\\GDF\\a.als");
  DeleteAllImages(0);
  int second = LoadAlsImage(".\\GDF\\a.als");
  EXPECT_GT(second, first);
  DeleteImage(second, 0);
  EXPECT_GT(LoadAlsImage(".\\GDF\\a.als"), second);
}

TEST_F(LoaderTest, LoadSceneResetsPlacesButKeepsModesSizesAndHandles) {
  SpriteSlot *tables[] = {backgroundTable, shadowTable,  actorTable,   sceneTable,
                          digitTable,      overlayTable, tutorialTable};
  int sizes[] = {kBackgroundSlots, kShadowSlots,  kActorSlots,   kSceneSlots,
                 kDigitSlots,      kOverlaySlots, kTutorialSlots};
  // Every slot in all seven tables is filled with the same values; by the checks below, the fields
  // are handle 7, x 11, y 12, height 13, width 14, mode 15, and the two source offsets 16 and 17.
  for (int t = 0; t < 7; t++)
    for (int i = 0; i < sizes[t]; i++) tables[t][i] = SpriteSlot{7, 11, 12, 13, 14, 15, 16, 17};
  currentScene = 3;
  EXPECT_NE(LoadScene(3), -1); // a scene without pictures of its own
  for (int t = 0; t < 7; t++)
    for (int i = 0; i < sizes[t]; i++) {
      const SpriteSlot &s = tables[t][i];
      // ORing the four fields gives 0 only when each of them is 0, so one check covers both places
      // and both source offsets.
      EXPECT_EQ(s.x | s.y | s.srcX | s.srcY, 0) << "table " << t << " slot " << i;
      EXPECT_EQ(s.handle, 7);
      EXPECT_EQ(s.height, 13);
      EXPECT_EQ(s.width, 14);
      EXPECT_EQ(s.mode, 15);
    }
  EXPECT_EQ(quitRequested, 0);
}

TEST_F(LoaderTest, TheScreenModeButtonShowsTheCurrentMode) {
  WriteBytes("GDF/bg09.als", SolidBmp(640, 480, 0, 0, 80));
  WriteBytes("GDF/41.als", SolidBmp(405, 19, 200, 200, 200));
  // Both modes load scene 97 again; the button shares the background slot's picture and shows it
  // at source x 135 when windowed and 270 at full screen.
  for (int mode : {0, 1}) {
    fullScreen = mode;
    currentScene = 97;
    ASSERT_NE(LoadScene(97), -1);
    EXPECT_EQ(sceneTable[0].srcX, 0);
    EXPECT_EQ(sceneTable[1].srcX, mode == 1 ? 270 : 135);
    EXPECT_EQ(sceneTable[1].handle, sceneTable[0].handle);
  }
  // fullScreen is a global read by later loads, so it is put back to windowed.
  fullScreen = 0;
}

// Only bg09 exists, so the load fails at the first picture after the background.
TEST_F(LoaderTest, AMissingPictureStopsTheLoadAndEndsTheGameInOrder) {
  WriteBytes("GDF/bg09.als", SolidBmp(640, 480, 0, 0, 80));
  currentScene = 97;
  EXPECT_EQ(LoadScene(97), -1);
  EXPECT_EQ(quitRequested, 1);
  EXPECT_GE(backgroundTable[0].handle, 0); // the background already holds the new picture
  EXPECT_EQ(RunLoopPass(), 0);             // the loop ends before another frame
}

// A picture the game cannot load, whatever stands in its place (a folder used to end the program with
// std::bad_alloc), ends the game in order, and the player is told which picture and why in one line.
TEST_F(LoaderTest, APictureThatCannotBeLoadedIsNamedWithItsReasonAndEndsTheGame) {
  struct Case {
    const char *name, *reason;
  } cases[] = {{"missing", "missing"}, {"a folder", "folder"}, {"not a picture", "not a picture"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts a new game, because a failed load leaves quitRequested set.
    FreshGame();
    // remove_all rather than remove, because an earlier case may have left a folder with contents
    // at this name.
    std::filesystem::remove_all("GDF/x.als");
    if (std::string(c.name) == "a folder") std::filesystem::create_directories("GDF/x.als/inside");
    if (std::string(c.name) == "not a picture") WriteBytes("GDF/x.als", std::vector<unsigned char>(200, 'x'));
    testing::internal::CaptureStderr();
    // The same picture fails twice in two slots, but stderr must get only one line (checked
    // below).
    EXPECT_EQ(LoadSlotImage(backgroundTable[0], ".\\GDF\\x.als", 0, 0, 640, 480, 1), -1);
    EXPECT_EQ(LoadSlotImage(backgroundTable[1], ".\\GDF\\x.als", 0, 0, 640, 480, 1), -1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(quitRequested, 1);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said; // once, however many pictures fail
    // The picture is named in the system's own form (GDF\x.als on Windows).
    EXPECT_NE(said.find(std::filesystem::path("GDF/x.als").make_preferred().string()), std::string::npos) << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    EXPECT_EQ(RunLoopPass(), 0);
  }
}

TEST_F(LoaderTest, TheSpeedKnobSitsAtTheDelay) {
  const char *files[] = {"map_b1", "map_a2", "c-00", "c-99", "40", "00-09", "00-12"};
  for (const char *f : files) WriteBytes(std::string("GDF/") + f + ".als", SolidBmp(8, 8, 9, 9, 9));
  struct Case {
    int delay, knobX;
  } cases[] = {{30, 231}, {0, 381}, {7, 346}};
  for (const Case &c : cases) {
    frameDelayMs = c.delay;
    currentScene = 99;
    ASSERT_NE(LoadScene(99), -1);
    EXPECT_EQ(sceneTable[1].x, c.knobX) << "delay " << c.delay;
  }
  // These values are checked after the last case, so they come from the load made with a delay of
  // 7.
  EXPECT_EQ(sceneTable[2].srcX, 34);
  EXPECT_EQ(sceneTable[3].srcX, 0);
  EXPECT_EQ(shadowTable[6].x, 19);
  EXPECT_EQ(shadowTable[6].y, 335);
  // frameDelayMs is a global, so it is put back to its starting value of 0.
  frameDelayMs = 0;
}

} // namespace
