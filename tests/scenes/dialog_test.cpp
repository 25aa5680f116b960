// The modal dialog layer: what each type shows, the hover of the two buttons, and the answers of the dialogs the
// game opens, with the actions their scenes give them.
#include <gtest/gtest.h>

#include <string>

#include "app/shell.h"
#include "encounter/car.h"
#include "game/player.h"
#include "platform/kit_headless.h"
#include "render/renderer.h"
#include "scene_harness.h"
#include "scenes/scenes.h"
#include "tutorial/tutorial.h"
#include "ui/dialog.h"
#include "ui/sounds.h"

class Dialog : public SceneTest {
 protected:
  // The dialog slots as the image sets of the scenes that open dialogs place them.
  void PlaceDialogSlots() {
    overlayTable[1] = {1, 217, 180, 19, 206, 0, 0, 0};
    overlayTable[2] = {2, 197, 230, 18, 49, 0, 0, 0};
    overlayTable[3] = {2, 394, 230, 18, 49, 0, 0, 18};
  }
  // Hover at (x, y) as the scene's update does it, then a left click there as PollInput delivers it.
  void ClickAt(int x, int y) {
    mouseX = x;
    mouseY = y;
    UpdateDialogButtons();
    OnLeftClick();
  }
  std::string LastSound() {
    std::vector<std::string> sounds = Traced("sound");
    return sounds.empty() ? "" : sounds.back();
  }
};

struct OpenCase {
  int type, withButtons;
  int srcY, width;   // of the strip
  const char *sound; // "" for none, else a kSound* name
  int type2;         // dialogType afterwards
  int state;
};

TEST_F(Dialog, EachTypeShowsItsRowAndSound) {
  const OpenCase cases[] = {
      {11, 0, 171, 206, "", 11, 2},
      {12, 0, 209, 206, "", 12, 2},
      {20, 0, 190, 206, kSoundWorthlessFind, 20, 2},
      {60, 1, 57, 155, kSoundConfirm, 60, 1},
      {61, 1, 38, 206, "", 61, 1},
      {5, 1, -1, 206, "", 61, 1},   // unknown: row and type unchanged
      {11, 7, 171, 206, "", 11, 2}, // any withButtons but 1 makes a notice
  };
  PlaceDialogSlots();
  for (const OpenCase &c : cases) {
    SCOPED_TRACE(c.type);
    overlayTable[1].srcY = -1;
    overlayTable[2].mode = overlayTable[3].mode = 7;
    int soundsBefore = HeadlessSoundsStarted();
    OpenDialog(c.type, c.withButtons);
    EXPECT_EQ(overlayTable[0].mode, 50);
    EXPECT_EQ(overlayTable[0].y, 0);
    EXPECT_EQ(overlayTable[0].height, 480);
    EXPECT_EQ(overlayTable[1].mode, 1);
    EXPECT_EQ(overlayTable[1].srcY, c.srcY);
    EXPECT_EQ(overlayTable[1].width, c.width);
    EXPECT_EQ(dialogType, c.type2);
    EXPECT_EQ(dialogState, c.state);
    if (c.state == 1) {
      EXPECT_EQ(overlayTable[2].y, 250);
      EXPECT_EQ(overlayTable[3].y, 250);
      EXPECT_EQ(overlayTable[2].mode, 100);
      EXPECT_EQ(overlayTable[3].mode, 100);
    } else {
      EXPECT_EQ(overlayTable[2].y, -100);
      EXPECT_EQ(overlayTable[3].y, -100);
      EXPECT_EQ(overlayTable[2].mode, 7);
      EXPECT_EQ(overlayTable[3].mode, 7);
    }
    if (c.sound[0] == '\0') {
      EXPECT_EQ(HeadlessSoundsStarted(), soundsBefore);
    } else {
      EXPECT_EQ(HeadlessSoundsStarted(), soundsBefore + 1);
      EXPECT_EQ(LastSound(), c.sound);
    }
    CloseDialog();
    EXPECT_EQ(dialogState, 0);
    for (int i = 0; i < 4; i++) EXPECT_EQ(overlayTable[i].mode, 0);
  }
}

TEST_F(Dialog, PickupNoticeCountsJunkUpTo999) {
  for (int i = 0; i < 20; i++) ReportWorthlessFind();
  EXPECT_EQ(junkPickups, 20);
  EXPECT_EQ(dialogType, 20);
  EXPECT_EQ(dialogState, 2);
  junkPickups = 990;
  for (int i = 0; i < 20; i++) ReportWorthlessFind();
  EXPECT_EQ(junkPickups, 999);
}

TEST_F(Dialog, ButtonIsArmedOnlyWhileTheMouseIsStrictlyOverIt) {
  struct Hover {
    int x, y, accept, decline;
  } cases[] = {
      {220, 259, 1, 150},   {420, 259, 150, 1},   {300, 259, 150, 150}, // between the buttons
      {220, 250, 150, 150}, {220, 268, 150, 150},                       // top and bottom edges of the band
      {197, 259, 150, 150}, {246, 259, 150, 150}, {245, 251, 1, 150},   // left and right edges
      {220, 200, 150, 150},
  };
  PlaceDialogSlots();
  OpenDialog(60, 1);
  for (const Hover &h : cases) {
    SCOPED_TRACE(testing::Message() << h.x << "," << h.y);
    mouseX = h.x;
    mouseY = h.y;
    UpdateDialogButtons();
    EXPECT_EQ(overlayTable[2].mode, h.accept);
    EXPECT_EQ(overlayTable[3].mode, h.decline);
  }
  // A notice has no buttons to hover.
  OpenDialog(11, 0);
  overlayTable[2].mode = 0;
  mouseX = 220;
  mouseY = 259;
  UpdateDialogButtons();
  EXPECT_EQ(overlayTable[2].mode, 0);
}

TEST_F(Dialog, ClickBesideTheButtonsKeepsTheQuestion) {
  PlaceDialogSlots();
  currentScene = 66;
  sceneStep = 7;
  OpenDialog(60, 1);
  int sounds = HeadlessSoundsStarted();
  ClickAt(300, 259);
  ClickAt(220, 300);
  EXPECT_EQ(dialogState, 1);
  EXPECT_EQ(overlayTable[1].mode, 1);
  EXPECT_EQ(overlayTable[0].mode, 50);
  EXPECT_EQ(sceneStep, 7);
  EXPECT_EQ(HeadlessSoundsStarted(), sounds);
}

TEST_F(Dialog, DeclineReturnsEachSceneToItsPage) {
  struct Decline {
    int scene;
    DialogActions actions;
    int lines, mark, step;
  } cases[] = {
      {66, car1QuestionActions, 3, 0, 7},                 // first car lesson: its three lines come back
      {72, car2QuestionActions, 2, 1, kCar2GetOffButton}, // second car lesson: back to its button, with the mark
      {2, DialogActions{}, 0, 0, 7},                      // a question without actions: only the sound
  };
  PlaceDialogSlots();
  for (const Decline &c : cases) {
    SCOPED_TRACE(c.scene);
    currentScene = c.scene;
    sceneStep = 7;
    messageLineCount = 0;
    tutorialTable[1].mode = 0;
    OpenDialog(61, 1, c.actions);
    ClickAt(420, 259);
    EXPECT_EQ(dialogState, 0);
    for (int i = 0; i < 4; i++) EXPECT_EQ(overlayTable[i].mode, 0);
    EXPECT_EQ(LastSound(), kSoundBack);
    EXPECT_EQ(messageLineCount, c.lines);
    EXPECT_EQ(tutorialTable[1].mode, c.mark);
    EXPECT_EQ(sceneStep, c.step);
    EXPECT_EQ(currentScene, c.scene);
  }
}

TEST_F(Dialog, AcceptRunsTheQuestionsAction) {
  PlaceDialogSlots();
  currentScene = 66;
  sceneStep = 7;
  OpenDialog(60, 1, car1QuestionActions);
  ClickAt(220, 259);
  EXPECT_EQ(dialogState, 0);
  EXPECT_EQ(sceneStep, kCar1GettingOff);
  EXPECT_EQ(LastSound(), kSoundYes);
  for (int i = 0; i < 4; i++) EXPECT_EQ(overlayTable[i].mode, 0);

  // The second lesson's question leaves the veil for the lesson to lift.
  currentScene = 72;
  sceneStep = kCar2AskGetOff;
  OpenDialog(61, 1, car2QuestionActions);
  int sounds = HeadlessSoundsStarted();
  ClickAt(220, 259);
  EXPECT_EQ(dialogState, 0);
  EXPECT_EQ(sceneStep, kCar2LeavingTrain);
  EXPECT_EQ(overlayTable[0].mode, 50);
  for (int i = 1; i < 4; i++) EXPECT_EQ(overlayTable[i].mode, 0);
  EXPECT_EQ(HeadlessSoundsStarted(), sounds);
}

TEST_F(Dialog, SaveNoticeLeadsToTheFinaleOnceThenToTheTitle) {
  for (int cleared = 0; cleared <= 1; cleared++) {
    SCOPED_TRACE(cleared);
    tutorialCleared = cleared;
    returnScene = kReturnFromTutorialEnd; // as the tutorial's end leaves it
    currentScene = 4;
    OpenDialog(11, 0, savedNoticeActions);
    ClickAt(10, 10);
    EXPECT_EQ(dialogState, 0);
    EXPECT_EQ(currentScene, cleared ? 2 : 78);
    EXPECT_EQ(backgroundTable[0].mode, 1); // the new scene's image set is loaded
    EXPECT_EQ(quitRequested, 0);
  }
}

TEST_F(Dialog, NoticeElsewhereOnlyCloses) {
  currentScene = 2;
  LoadScene(2);
  // The title's cursor on the settings row: without the dialog this click would open the settings.
  mouseX = 320;
  mouseY = 390;
  UpdateScene();
  ASSERT_EQ(sceneStep, kTitleRowSettings);
  OpenDialog(12, 0);
  OnLeftClick();
  EXPECT_EQ(dialogState, 0);
  EXPECT_EQ(currentScene, 2);
  OnLeftClick();
  EXPECT_EQ(currentScene, 97);
}
