// The panels that the kit paints under texts and figures of the game hold them: every fixed text, measured with the
// game's font where the game draws it, and every figure of the result screen lies inside a panel of the kit's
// table with a margin, and crosses or touches no panel's edge (nor a heading's divider).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shell.h"
#include "asset_table.h"
#include "core/scene_ids.h"
#include "game/numbers.h"
#include "lesson_fixture.h"
#include "pictures.h"
#include "platform/kit.h"
#include "platform/kit_headless.h"
#include "render/renderer.h"
#include "render/scene_texts.h"
#include "tutorial/tutorial.h"

namespace {

struct Box {
  int x, y, width, height;
};

std::string Show(const Box &b) {
  return std::to_string(b.x) + ".." + std::to_string(b.x + b.width - 1) + " x " + std::to_string(b.y) + ".." +
         std::to_string(b.y + b.height - 1);
}

bool Holds(const Box &panel, const Box &b) {
  return b.x >= panel.x + panelMargin && b.y >= panel.y + panelMargin &&
         b.x + b.width <= panel.x + panel.width - panelMargin &&
         b.y + b.height <= panel.y + panel.height - panelMargin;
}

bool KeepsClear(const Box &panel, const Box &b) {
  return b.x + b.width <= panel.x - panelMargin || b.x >= panel.x + panel.width + panelMargin ||
         b.y + b.height <= panel.y - panelMargin || b.y >= panel.y + panel.height + panelMargin;
}

// Held by at least one of the panels, and inside or clear of each of them.
void ExpectOnPanels(const std::vector<Box> &panels, const Box &b, const std::string &what) {
  bool held = false;
  for (const Box &p : panels) {
    held = held || Holds(p, b);
    EXPECT_TRUE(Holds(p, b) || KeepsClear(p, b)) << what << " at " << Show(b) << " meets the edge of " << Show(p);
  }
  EXPECT_TRUE(held) << what << " at " << Show(b) << " lies on no panel";
}

// The pixels that a text leaves on a black screen, drawn by the kit as the renderer draws it.
Box InkOf(const SceneText &t) {
  ClearScreen();
  int x;
  const char *text = SceneTextWords(t, &x);
  DrawText(x, t.y, text, MakeColour(255, 255, 255), 0);
  PresentFrame();
  const unsigned char *rgba = HeadlessFramePixels();
  Box ink{640, 480, 0, 0};
  int right = -1, bottom = -1;
  for (int y = 0; y < 480; y++)
    for (int x = 0; x < 640; x++) {
      const unsigned char *p = rgba + (y * 640 + x) * 4;
      if (p[0] + p[1] + p[2] < 96) continue; // the faintest edge pixels of the glyphs do not count
      ink.x = std::min(ink.x, x), ink.y = std::min(ink.y, y);
      right = std::max(right, x), bottom = std::max(bottom, y);
    }
  ink.width = right - ink.x + 1;
  ink.height = bottom - ink.y + 1;
  return ink;
}

const AssetEntry &EntryOf(const char *path) {
  for (const AssetEntry &e : assetTable)
    if (std::string(e.path) == path) return e;
  ADD_FAILURE() << path << " is not in the asset table";
  return assetTable[0];
}

// The painter really draws a frame on each box: at the middle of every side, the box's edge pixel differs from the
// pixel three outside it.
TEST(PanelTable, EveryPanelIsPaintedOnItsBox) {
  for (const PanelBox &p : panelTable) {
    SCOPED_TRACE(std::string(p.path) + " " + Show(Box{p.x, p.y, p.width, p.height}));
    Canvas c = MakePicture(EntryOf(p.path));
    int midX = p.x + p.width / 2, midY = p.y + p.height / 2, right = p.x + p.width - 1, bottom = p.y + p.height - 1;
    EXPECT_NE(GetPixel(c, p.x, midY), GetPixel(c, p.x - 3, midY)) << "left";
    EXPECT_NE(GetPixel(c, right, midY), GetPixel(c, right + 3, midY)) << "right";
    EXPECT_NE(GetPixel(c, midX, p.y), GetPixel(c, midX, p.y - 3)) << "top";
    EXPECT_NE(GetPixel(c, midX, bottom), GetPixel(c, midX, bottom + 3)) << "bottom";
  }
  StopText(); // the painter's fonts, opened for the panels' texts
}

// Full-screen pictures lie at 0, 0, so their panels' boxes are screen boxes.
TEST_F(LessonTest, EveryFixedTextLiesInsideThePanelUnderIt) {
  for (int language : {kitLanguageJapanese, kitLanguageEnglish}) {
    SCOPED_TRACE(language == kitLanguageJapanese ? "Japanese" : "English");
    KitSetLanguage(language);
    int measured = 0;
    for (int i = 0; i < sceneTextCount; i++) {
      const SceneText &t = sceneTextTable[i];
      std::vector<Box> panels;
      for (const PanelBox &p : panelTable)
        if (p.firstScene <= t.scene && t.scene <= p.lastScene) panels.push_back(Box{p.x, p.y, p.width, p.height});
      if (panels.empty()) continue; // drawn on a plain part of the screen (the game-speed screen's black bands)
      Box ink = InkOf(t);
      ASSERT_GT(ink.width, 0) << "scene " << t.scene << " row " << i << " drew nothing";
      ExpectOnPanels(panels, ink, "scene " + std::to_string(t.scene) + " text " + std::to_string(i));
      measured++;
    }
    EXPECT_GE(measured, 30); // the tutorial screens' and the settings' texts
  }
  KitSetLanguage(kitLanguageJapanese);
}

// The result panel's boxes on screen, where its slot shows the frame it cuts (the level-up frame after
// ShowLevelUp).
std::vector<Box> ResultPanelOnScreen() {
  const SpriteSlot &slot = sceneTable[kResultPanel];
  std::vector<Box> boxes;
  for (int n = 0; const PanelBox *p = FindPanel("GDF/00-28.als", n); n++) {
    if (p->x + p->width <= slot.srcX || p->x >= slot.srcX + slot.width) continue;
    boxes.push_back(Box{slot.x + p->x - slot.srcX, slot.y + p->y - slot.srcY, p->width, p->height});
  }
  return boxes;
}

void ExpectFiguresOnResultPanel(const char *when) {
  std::vector<Box> panels = ResultPanelOnScreen();
  ASSERT_EQ(panels.size(), 1u) << when;
  const Box &shown = panels[0];
  // The frame itself fits its slot: nothing of it is cut away.
  EXPECT_LE(shown.x + shown.width, sceneTable[kResultPanel].x + sceneTable[kResultPanel].width) << when;
  EXPECT_LE(shown.y + shown.height, sceneTable[kResultPanel].y + sceneTable[kResultPanel].height) << when;
  int figures = 0;
  for (int i = 0; i < kDigitSlots; i++) {
    const SpriteSlot &d = digitTable[i];
    if (d.mode == 0) continue;
    ExpectOnPanels(panels, Box{d.x, d.y, d.width, d.height}, std::string(when) + " digit " + std::to_string(i));
    figures++;
  }
  for (int i = 2; i <= 6; i++) {
    const SpriteSlot &label = sceneTable[i];
    if (label.mode == 0) continue;
    ExpectOnPanels(panels, Box{label.x, label.y, label.width, label.height},
                   std::string(when) + " reward label " + std::to_string(i - 2));
    figures++;
  }
  EXPECT_GE(figures, 12) << when;
}

TEST_F(LessonTest, EveryFigureOfTheResultScreenLiesInsideItsPanel) {
  Enter(kSceneLessonResult);
  ExpectFiguresOnResultPanel("before the count (0/20)");
  ASSERT_TRUE(RunUntil([] { return sceneStep == kResultLabelBlinks && stepFrames >= 25; }));
  ExpectFiguresOnResultPanel("after the count (20/20)");
  LeftClick(320, 240);
  ASSERT_TRUE(RunUntil([] { return sceneStep == kResultLastPage; }));
  ExpectFiguresOnResultPanel("on the level-up panel");
}

} // namespace
