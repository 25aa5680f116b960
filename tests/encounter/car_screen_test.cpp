// The train car screen on the headless kit with the generated game data, loaded by the car lessons' own load.
// walkDirection is set directly in place of the lesson's steering, and each frame is the car's own frame.
#include <gtest/gtest.h>

#include "app/shell.h"
#include "core/frame.h"
#include "core/scene_ids.h"
#include "encounter/car.h"
#include "encounter/screen_fixture.h"
#include "game/player.h"
#include "render/renderer.h"
#include "tutorial/presets.h"
#include "tutorial/tutorial.h"
#include "ui/dialog.h"

namespace {

class CarScreenTest : public ScreenTest {
 protected:
  void Load(int scene) {
    walkDirection = 0;
    walkFrameTimer = 0;
    carChangeState = 0;
    pickupStep = 0;
    dialogState = 0;
    mouseX = mouseY = 0;
    SwitchScene(scene);
    ASSERT_EQ(quitRequested, 0);
  }

  static void Frame() { RunCarFrame(1, currentScene == kSceneLessonCar1 ? 1 : 0); }

  // Runs frames until the condition holds; returns the number of frames run, or -1 after `limit` frames.
  template <typename Condition>
  static int RunUntil(Condition done, int limit) {
    for (int frames = 0; frames <= limit; frames++) {
      if (done()) return frames;
      Frame();
    }
    return -1;
  }

  static const SpriteSlot &Figure() { return actorTable[kPlayerFigure]; }
  static int Panel1() { return backgroundTable[1].x; }
};

TEST_F(CarScreenTest, LoadPlacesTheViewOfEachLesson) {
  struct Case {
    int scene, car, panel1, crowding, carNumberX, carNumberY;
  };
  const Case cases[] = {
      {kSceneLessonCar1, 0, -640, 4 * 14, 0, 12},
      {kSceneLessonCar2, 1, -60, 5 * 14, 54, 46},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.scene);
    Load(c.scene);
    EXPECT_EQ(carIndex, c.car);
    for (int i = 0; i < 3; i++) EXPECT_EQ(backgroundTable[1 + i].x, c.panel1 + 640 * i);
    EXPECT_EQ(Figure().x, 242);
    EXPECT_EQ(shadowTable[kPlayerShadow].x, 261);
    EXPECT_EQ(sceneTable[kCarCrowding].srcY, c.crowding);
    EXPECT_EQ(sceneTable[kCarNumber].srcX, c.carNumberX);
    EXPECT_EQ(sceneTable[kCarNumber].srcY, c.carNumberY);
    EXPECT_EQ(sceneTable[1].srcY, 2 * 19); // ride label row 3
    EXPECT_EQ(overlayTable[0].mode, 1);    // the screen opens under the black veil
  }
  // The detail pieces follow the panels: with panel 2 on screen at 0, pieces 5 and 6 show, piece 4 does not.
  Load(kSceneLessonCar1);
  ScrollCar();
  EXPECT_EQ(backgroundTable[4].mode, 0);
  EXPECT_EQ(backgroundTable[5].mode, 150);
  EXPECT_EQ(backgroundTable[5].x, -640 + 444);
  EXPECT_EQ(backgroundTable[6].mode, 150);
  EXPECT_EQ(backgroundTable[6].x, 444);
}

TEST_F(CarScreenTest, PanelsScrollInTheMiddleAndTheFigureWalksAtTheEnd) {
  Load(kSceneLessonCar1);
  targetSlots[2] = {1, 0, 0, 3, 100, 166}; // a passenger in the first car's second panel
  PlaceTargets(0);
  int passengerX = actorTable[2].x;
  EXPECT_EQ(passengerX, 0 + 100);
  walkDirection = 1;
  for (int frame = 1; frame <= 10; frame++) {
    Frame();
    EXPECT_EQ(Figure().x, 242);
    EXPECT_EQ(Panel1(), -640 - 2 * frame);
    EXPECT_EQ(actorTable[2].x, passengerX - 2 * frame);
  }
  EXPECT_EQ(Figure().srcX, 2 * 155); // the walking picture changes every fourth frame
  EXPECT_EQ(RunUntil([] { return scrollState == 1; }, 400), 311);
  EXPECT_EQ(Panel1(), -1280);
  EXPECT_EQ(RunUntil([] { return Figure().x == 526; }, 200), 142);
  EXPECT_EQ(Panel1(), -1280);
  EXPECT_EQ(sceneTable[kNextCarArrow].mode, 0);
  Frame();
  EXPECT_EQ(Figure().x, 526);
  EXPECT_EQ(sceneTable[kNextCarArrow].x, 601);
  EXPECT_EQ(sceneTable[kNextCarArrow].mode, 150);
  mouseX = 615; // strictly inside the arrow
  mouseY = 250;
  Frame();
  EXPECT_EQ(sceneTable[kNextCarArrow].mode, 1);
}

// At car 0 there is no car to the left: the left arrow stays dark even under the pointer.
TEST_F(CarScreenTest, NoArrowWhereNoCarExists) {
  Load(kSceneLessonCar1);
  walkDirection = 2;
  EXPECT_GT(RunUntil([] { return Figure().x == -40; }, 1000), 0);
  mouseX = 20;
  mouseY = 250;
  Frame();
  EXPECT_EQ(Figure().x, -40);
  EXPECT_EQ(sceneTable[kNextCarArrow].x, 5);
  EXPECT_EQ(sceneTable[kNextCarArrow].srcX, 34);
  EXPECT_EQ(sceneTable[kNextCarArrow].mode, 0);
}

TEST_F(CarScreenTest, ChangingToTheNextCar) {
  Load(kSceneLessonCar1);
  walkDirection = 1;
  ASSERT_GT(RunUntil([] { return Figure().x == 526; }, 1000), 0);
  carChangeState = 1;
  EXPECT_EQ(RunUntil([] { return carChangeState == 0; }, 300), 1 + 86 + 1 + 52);
  EXPECT_EQ(walkDirection, 0);
  EXPECT_EQ(carIndex, 1);
  EXPECT_EQ(Figure().x, -30);
  EXPECT_EQ(facingLeft, 0);
  EXPECT_EQ(scrollState, 2);
  EXPECT_EQ(Panel1(), 0);
  EXPECT_EQ(crowdLevel, 6);
  EXPECT_EQ(sceneTable[kCarCrowding].srcY, 5 * 14);
  EXPECT_EQ(sceneTable[kCarNumber].srcX, 54);
  EXPECT_EQ(overlayTable[0].mode, 0);
  // The preset passenger stands in the new car's first panel, drawn from the sheet's first cell in this lesson.
  EXPECT_EQ(actorTable[0].mode, 1);
  EXPECT_EQ(actorTable[0].x, Panel1() + 361);
  EXPECT_EQ(actorTable[0].srcX, 0);
  EXPECT_EQ(actorTable[0].srcY, 0);

  // Walking on: the figure reaches the middle, the panels take over, and stopping behind her shows her level.
  walkDirection = 1;
  EXPECT_EQ(RunUntil([] { return scrollState == 0; }, 300), 137);
  EXPECT_EQ(Figure().x, 242);
  ASSERT_GT(RunUntil([] { return actorTable[0].x < 242 + 77; }, 100), 0);
  walkDirection = 0;
  Frame();
  EXPECT_EQ(selectedTarget, 0);
  EXPECT_EQ(Figure().srcY, 384);
  EXPECT_EQ(sceneTable[kTargetLevelLabel].mode, 1);
  EXPECT_EQ(sceneTable[kTargetLevelLabel].x, actorTable[0].x + 22);
  EXPECT_EQ(sceneTable[kTargetLevelLabel].y, 166 - 18);
  EXPECT_EQ(digitTable[kTargetLevelDigits].srcX, 0);
  EXPECT_EQ(digitTable[kTargetLevelDigits + 1].srcX, 8);
  walkDirection = 1;
  Frame();
  EXPECT_EQ(selectedTarget, -1);
  EXPECT_EQ(sceneTable[kTargetLevelLabel].mode, 0);

  // This is the last car: at its right end the arrow stays dark.
  ASSERT_GT(RunUntil([] { return Figure().x == 526; }, 1000), 0);
  mouseX = 615;
  mouseY = 250;
  Frame();
  EXPECT_EQ(sceneTable[kNextCarArrow].mode, 0);
}

TEST_F(CarScreenTest, PickingUpTheFloorItem) {
  Load(kSceneLessonCar1);
  walkDirection = 1;
  ASSERT_GT(RunUntil([] { return sceneTable[kPickupMarker].mode == 1; }, 400), 0);
  EXPECT_EQ(pickupIndex, 2);
  EXPECT_EQ(sceneTable[kPickupMarker].x, 226 + 120); // found with the third panel at 226
  EXPECT_EQ(sceneTable[kPickupMarker].y, 157 + 188);
  walkDirection = 0;
  Frame();
  // The lesson's click on the marker; the pick-up holds walking and scrolling.
  stepFrames = 0;
  pickupStep = 1;
  dialogState = 9;
  for (int f = 1; f <= 40; f++) {
    Frame();
    EXPECT_EQ(pickupSlots[2].present, f < 14 ? 1 : 0) << "frame " << f;
    EXPECT_EQ(pickupStep, f < 40 ? 1 : 0) << "frame " << f;
  }
  EXPECT_EQ(sceneTable[kPickupMarker].mode, 0);
  EXPECT_EQ(Figure().srcX, 0);
  EXPECT_EQ(Figure().srcY, 0);
  EXPECT_EQ(dialogState, 2); // the junk notice, without buttons
  EXPECT_EQ(dialogType, 20);
}

// The figure's pictures during a pick-up, by the item's side and the way the figure faces.
TEST_F(CarScreenTest, PickUpPictures) {
  struct Case {
    int side, left;
    int srcX[6]; // after frames 1, 4, 13, 25, 33, 37
  };
  const int frames[6] = {1, 4, 13, 25, 33, 37};
  const Case cases[] = {
      {0, 0, {310, 310, 775, 620, 310, 0}},
      {0, 1, {2015, 2015, 1550, 1705, 2015, 2325}},
      {1, 0, {0, 155, 155, 155, 0, 0}},
      {1, 1, {2325, 2170, 2170, 2170, 2325, 2325}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " facing left " << c.left);
    Load(kSceneLessonCar1);
    pickupSlots[2].side = c.side;
    facingLeft = c.left;
    pickupIndex = 2;
    stepFrames = 0;
    pickupStep = 1;
    int next = 0;
    for (int f = 1; f <= 37; f++) {
      UpdatePickup();
      if (f != frames[next]) continue;
      EXPECT_EQ(Figure().srcX, c.srcX[next]) << "frame " << f;
      EXPECT_EQ(Figure().srcY, f < 37 ? 384 : (c.left ? 192 : 0)) << "frame " << f;
      next++;
    }
  }
}

class CarScreenMissingDataTest : public CarScreenTest {
 protected:
  void SetUp() override { Open(false); }
};

TEST_F(CarScreenMissingDataTest, AMissingPictureStopsTheLoad) {
  currentScene = kSceneLessonCar1;
  EXPECT_EQ(LoadCarScreen(), -1);
  EXPECT_EQ(quitRequested, 1);
}

} // namespace
