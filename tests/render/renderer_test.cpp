// The renderer: table order, slot modes, the shadow rule, message-line anchors and colours, colour key and alpha,
// checked on the pixels of the presented frame.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/shell.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "render/renderer.h"
#include "support/game_folder.h"
#include "tutorial/tutorial.h"

namespace {

int Picture(int w, int h, int r, int g, int b) {
  std::vector<unsigned char> bmp = SolidBmp(w, h, r, g, b, false);
  return LoadImageBytes(bmp.data(), static_cast<int>(bmp.size()));
}

void Place(SpriteSlot &s, int handle, int x, int y, int w, int h, int mode) {
  s = SpriteSlot{handle, x, y, h, w, mode, 0, 0};
}

// Draws as RunFrame does: the running scene's choices for the renderer, then the frame.
void Draw() {
  ClearScreen();
  ChooseSceneDrawing();
  RenderFrame();
  PresentFrame();
}

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshGame(); }
};

TEST_F(RendererTest, LaterTablesCoverEarlierOnes) {
  // Seven slots at the same place, one per table, each a different colour; removing the top one in turn must
  // reveal the one below, in the fixed table order.
  struct Layer {
    SpriteSlot *slot;
    int r, g, b;
  } layers[] = {{&backgroundTable[6], 10, 0, 0}, {&shadowTable[0], 20, 0, 0}, {&actorTable[6], 30, 0, 0},
                {&sceneTable[69], 40, 0, 0},     {&digitTable[36], 50, 0, 0}, {&overlayTable[4], 60, 0, 0},
                {&tutorialTable[2], 70, 0, 0}};
  for (Layer &l : layers) Place(*l.slot, Picture(8, 8, l.r, l.g, l.b), 100, 100, 8, 8, 1);
  for (int top = 6; top >= 0; top--) {
    Draw();
    int expected = layers[top].r;
    if (top == 1) expected = (20 * 150 + 10 * 105 + 127) / 255; // the shadow is always translucent
    EXPECT_NEAR(PixelAt(103, 103).r, expected, 1) << "with table " << top << " on top";
    layers[top].slot->mode = 0;
  }
}

TEST_F(RendererTest, ModeDecidesVisibilityAndOpacity) {
  int white = Picture(4, 4, 255, 255, 255);
  struct Case {
    int mode;
    int expected; // red channel over black
  } cases[] = {{0, 0}, {1, 255}, {2, 253}, {100, 155}, {150, 105}, {254, 1}, {255, 0}, {256, 0}, {-1, 0}, {-50, 0}};
  for (const Case &c : cases) {
    Place(sceneTable[5], white, 10, 10, 4, 4, c.mode);
    Draw();
    EXPECT_NEAR(PixelAt(11, 11).r, c.expected, 1) << "mode " << c.mode;
  }
}

TEST_F(RendererTest, ShadowsDrawOnlyAtModeOneAndAlwaysTranslucent) {
  int white = Picture(4, 4, 255, 255, 255);
  for (int mode : {2, 100, 0, -1}) {
    Place(shadowTable[3], white, 10, 10, 4, 4, mode);
    Draw();
    EXPECT_EQ(PixelAt(11, 11).r, 0) << "shadow mode " << mode;
  }
  Place(shadowTable[3], white, 10, 10, 4, 4, 1);
  Draw();
  EXPECT_NEAR(PixelAt(11, 11).r, 150, 1);
}

TEST_F(RendererTest, ColourKeyAndAlphaBlendOverABackground) {
  // A picture with a magenta half over a grey background: the magenta pixels leave the background, the others
  // blend at 155/255 when the slot's mode is 100.
  std::vector<unsigned char> bmp = SolidBmp(8, 8, 200, 40, 0, false);
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 4; x++) {
      unsigned char *p = &bmp[54 + y * 24 + x * 3];
      p[0] = 255, p[1] = 0, p[2] = 255;
    }
  int keyed = LoadImageBytes(bmp.data(), static_cast<int>(bmp.size()));
  Place(backgroundTable[0], Picture(640, 480, 60, 60, 60), 0, 0, 640, 480, 1);
  Place(sceneTable[0], keyed, 300, 200, 8, 8, 100);
  Draw();
  Pixel keyedOut = PixelAt(301, 203), blended = PixelAt(306, 203);
  EXPECT_EQ(keyedOut.r, 60);
  EXPECT_EQ(keyedOut.b, 60);
  EXPECT_NEAR(blended.r, (200 * 155 + 60 * 100) / 255.0, 1);
  EXPECT_NEAR(blended.g, (40 * 155 + 60 * 100) / 255.0, 1);
  EXPECT_NEAR(blended.b, (0 * 155 + 60 * 100) / 255.0, 1);
  TempGameFolder folder; // the screenshot goes there, never into the folder the tests were started from
  ASSERT_EQ(HeadlessWriteScreenshot("frame.png"), 0);
  EXPECT_FALSE(ReadBytes("frame.png").empty());
}

TEST_F(RendererTest, SlotsAreClippedAtTheScreenEdges) {
  Place(sceneTable[0], Picture(40, 40, 255, 0, 0), 620, 460, 40, 40, 1);
  Place(sceneTable[1], Picture(40, 40, 0, 255, 0), -20, -20, 40, 40, 1);
  Draw();
  EXPECT_EQ(PixelAt(639, 479).r, 255);
  EXPECT_EQ(PixelAt(0, 0).g, 255);
  EXPECT_EQ(PixelAt(19, 19).g, 255);
  EXPECT_EQ(PixelAt(21, 21).g, 0);
}

TEST_F(RendererTest, AStaleHandleDrawsNothing) {
  int handle = Picture(4, 4, 255, 255, 255);
  Place(sceneTable[0], handle, 10, 10, 4, 4, 1);
  DeleteAllImages(0);
  int fresh = Picture(4, 4, 255, 255, 255);
  EXPECT_NE(fresh, handle);
  Draw();
  EXPECT_EQ(PixelAt(11, 11).r, 0);
}

// Counts the lit pixels of a text line and tells whether any of them is yellow (blue clearly below red).
struct Ink {
  int lit = 0, yellow = 0;
};
Ink InkIn(int x0, int y0, int w, int h) {
  Ink ink;
  for (int y = y0; y < y0 + h; y++)
    for (int x = x0; x < x0 + w; x++) {
      Pixel p = PixelAt(x, y);
      if (p.r > 128) {
        ink.lit++;
        if (p.b < 64) ink.yellow++;
      }
    }
  return ink;
}

TEST_F(RendererTest, MessageLinesFollowTheirAnchorAndCount) {
  SetMessageLine(messageLine1, "ABC");
  SetMessageLine(messageLine2, "DEF");
  SetMessageLine(messageLine3, "GHI");
  struct Case {
    int scene, count;
    bool line3Yellow;
  } cases[] = {{77, 3, true}, {60, 3, true}, {78, 3, false}, {59, 3, false}, {2, 2, false}};
  for (const Case &c : cases) {
    currentScene = c.scene;
    messageLineCount = c.count;
    // The anchor that must not be used sits elsewhere, so text found at the right place proves the choice.
    bool tutorial = c.scene >= 60 && c.scene <= 77;
    (tutorial ? tutorialTable[0] : sceneTable[0]) = SpriteSlot{-1, 100, 300, 80, 500, 0, 0, 0};
    (tutorial ? sceneTable[0] : tutorialTable[0]) = SpriteSlot{-1, 0, 0, 80, 500, 0, 0, 0};
    Draw();
    EXPECT_GT(InkIn(112, 310, 40, 18).lit, 0) << "line 1, scene " << c.scene;
    EXPECT_GT(InkIn(112, 329, 40, 18).lit, 0) << "line 2, scene " << c.scene;
    Ink third = InkIn(112, 348, 40, 18);
    EXPECT_EQ(third.lit > 0, c.count >= 3) << "line 3, scene " << c.scene;
    if (c.count >= 3) {
      EXPECT_EQ(third.yellow > 0, c.line3Yellow) << "line 3 colour, scene " << c.scene;
    }
    EXPECT_EQ(InkIn(0, 0, 60, 60).lit, 0) << "nothing at the other anchor, scene " << c.scene;
  }
}

TEST_F(RendererTest, FixedTextsOfTheContinuePromptDependOnProgress) {
  currentScene = 62;
  for (int progress : {1, 5, 8, 10, 12}) {
    tutorialProgress = progress;
    Draw();
    bool nextItemLine = progress != 5 && progress != 8 && progress != 10;
    EXPECT_EQ(InkIn(240, 70, 100, 16).lit > 0, nextItemLine) << "progress " << progress;
    EXPECT_GT(InkIn(200, 150, 100, 16).lit, 0) << "the question, progress " << progress;
    EXPECT_EQ(InkIn(205, 100, 100, 16).yellow > 0, progress == 12) << "last-lesson note, progress " << progress;
  }
  tutorialProgress = 0;
}

} // namespace
