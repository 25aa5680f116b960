// Scene 12's image set, loaded for the arrival lesson.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/shell.h"
#include "core/scene_ids.h"
#include "game_test_util.h"
#include "platform/kit_headless.h"
#include "render/renderer.h"

namespace fs = std::filesystem;

TEST(MiddayPicture, LoadsUnderAnOpaqueBlackVeil) {
  GameFolder folder;
  sceneStep = 7;
  currentScene = kSceneMidday;
  ASSERT_EQ(LoadScene(kSceneMidday), 0);
  // LoadScene resets sceneStep from the 7 set above to 0.
  EXPECT_EQ(sceneStep, 0);
  const SpriteSlot expected[3] = {
      {0, 0, 80, 320, 640, 1, 0, 0}, {0, 253, 217, 46, 134, 1, 0, 0}, {0, 0, 0, 480, 640, 1, 0, 0}};
  const SpriteSlot *slots[3] = {&backgroundTable[0], &sceneTable[0], &overlayTable[0]};
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(slots[i]->x, expected[i].x) << i;
    EXPECT_EQ(slots[i]->y, expected[i].y) << i;
    EXPECT_EQ(slots[i]->width, expected[i].width) << i;
    EXPECT_EQ(slots[i]->height, expected[i].height) << i;
    EXPECT_EQ(slots[i]->mode, 1) << i;
  }
  // After one rendered frame no pixel may have a non-zero red, green or blue byte; each pixel
  // takes 4 bytes and only the first three are tested.
  RunFrames(1);
  const unsigned char *pixels = HeadlessFramePixels();
  ASSERT_NE(pixels, nullptr);
  int lit = 0;
  for (int i = 0; i < 640 * 480; i++) lit += pixels[4 * i] | pixels[4 * i + 1] | pixels[4 * i + 2] ? 1 : 0;
  EXPECT_EQ(lit, 0);
  // With the veil gone the band and its picture show.
  overlayTable[0].mode = 0;
  RunFrames(1);
  pixels = HeadlessFramePixels();
  // Offset of the centre pixel of the 640 by 480 frame: row 240, column 320, 4 bytes a pixel.
  const int middle = 4 * (240 * 640 + 320);
  EXPECT_NE(pixels[middle] | pixels[middle + 1] | pixels[middle + 2], 0);
}

TEST(MiddayPicture, AMissingPictureEndsTheGame) {
  GameFolder folder;
  // A private GDF with everything but the small picture.
  fs::path gdf = fs::path(folder.path) / "GDF";
  fs::path source = fs::path(GameDataFolder()) / "GDF";
  fs::remove_all(gdf);
  fs::create_directory(gdf);
  // Every GDF file but "10-03.als" is linked or copied, so the load fails partway through.
  for (const auto &entry : fs::directory_iterator(source))
    if (entry.path().filename() != "10-03.als") LinkOrCopy(entry.path(), gdf / entry.path().filename());
  currentScene = kSceneMidday;
  EXPECT_EQ(LoadScene(kSceneMidday), -1);
  EXPECT_EQ(quitRequested, 1);
  // The background is placed before the missing file is reached, while the veil's slot is never
  // switched on.
  EXPECT_EQ(backgroundTable[0].y, 80); // placed before the failure
  EXPECT_EQ(overlayTable[0].mode, 0);  // never reached
}
