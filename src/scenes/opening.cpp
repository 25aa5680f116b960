// Scene 1, the opening: pictures with cross-fades, narration lines, two movies and the start of the music.
//
// backgroundTable slots 0, 1 and 2 carry the pictures, sceneTable slot 0 is the message window and overlayTable
// slot 1 the full-screen white picture. A fade step finds its slot's mode where the previous step put it (256 for a
// fade-in, 1 for a fade-out), moves it one stride per frame and acts in the first frame that finds it at the end.
#include "core/frame.h"
#include "core/scene_ids.h"
#include "core/words.h"
#include "platform/kit.h"
#include "render/images.h"
#include "scenes/scenes.h"
#include "tutorial/system_file.h"
#include "ui/music.h"
#include "ui/sounds.h"

// The refrain is shown twice (displays 8 and 10).
static const char kRefrainLine[] = "opening.refrain";

const char *const openingNarrationTable[kOpeningNarrationDisplays] = {
    "opening.1",  "opening.2",  "opening.3",  "opening.4",  "opening.5",  "opening.6",  "opening.7",
    kRefrainLine, "opening.8",  kRefrainLine, "opening.9",  "opening.10", "opening.11", "opening.12",
    "opening.13", "opening.14", "opening.15", "opening.16", "opening.17", "opening.18",
};

// Entered only from the boot scene, where sceneStep is still 0, so the step is not reset here.
int LoadOpening() {
  if (LoadSlotImage(backgroundTable[0], ".\\GDF\\oc0.als", 0, 0, 640, 480, 1) < 0) return -1;
  if (LoadSlotImage(backgroundTable[1], ".\\GDF\\oc1.als", 0, 0, 640, 480, 0) < 0) return -1;
  if (LoadSlotImage(backgroundTable[2], ".\\GDF\\ec05.als", 0, 0, 640, 480, 0) < 0) return -1;
  if (LoadSlotImage(sceneTable[0], ".\\GDF\\msw.als", 70, 390, 500, 80, 0) < 0) return -1;
  if (LoadSlotImage(overlayTable[0], ".\\GDF\\bg00.als", 0, 0, 640, 480, 0) < 0) return -1;
  if (LoadSlotImage(overlayTable[1], ".\\GDF\\bgw.als", 0, 0, 640, 480, 0) < 0) return -1;
  return 0;
}

static void FreeSlot(SpriteSlot &slot) {
  slot.mode = 0;
  DeleteImage(slot.handle, 0);
}

// A full-screen picture into one of the picture slots; -1 (and quitRequested) when it is missing.
static int LoadPicture(SpriteSlot &slot, const char *path, int mode) {
  return LoadSlotImage(slot, path, 0, 0, 640, 480, mode);
}

// Narration display 1..20 in the window; the next step waits for the left click.
static void ShowLine(int display) {
  SetMessageLine(messageLine1, Words(openingNarrationTable[display - 1]));
  messageLineCount = 1;
  clickLock = 0;
  sceneTable[0].mode = 100;
}

static void CloseWindow() {
  messageLineCount = 0;
  sceneTable[0].mode = 0;
}

void UpdateOpening() {
  SpriteSlot &b0 = backgroundTable[0];
  SpriteSlot &b1 = backgroundTable[1];
  SpriteSlot &b2 = backgroundTable[2];
  SpriteSlot &flash = overlayTable[1];
  switch (sceneStep) {
    case 0:
      // The first picture stays until a key or button is pressed after everything was released; that press does
      // not advance the script, because the click lock holds until the first narration line.
      clickLock = 1;
      WaitMs(1000);
      WaitAnyInput();
      FreeSlot(b0);
      if (LoadPicture(b0, ".\\GDF\\ec57.als", 0) < 0) return;
      b1.mode = 256;
      sceneStep = 1;
      break;
    case 1:
      if (!FadeIn(b1, 5)) return;
      WaitMs(1000);
      StartMusicQuiet();
      sceneStep = 2;
      break;
    case 2:
      if (!FadeOut(b1, 5)) {
        // The music swells from 6000 to 10000 while the picture fades.
        RaiseMusic(80);
        return;
      }
      FreeSlot(b1);
      b0.mode = 1;
      PlayMovieFile(".\\GDF\\op1", 1, kitMovieWhole);
      sceneStep = 3;
      break;
    case 3:
      if (LoadPicture(b1, ".\\GDF\\ec00.als", 256) < 0) return;
      WaitMs(800);
      sceneStep = 4;
      break;
    case 4:
      if (!FadeIn(b1, 5)) return;
      FreeSlot(b0);
      if (LoadPicture(b0, ".\\GDF\\ec01.als", 0) < 0) return;
      ShowLine(1);
      sceneStep = kOpeningFirstLine;
      break;
    case 6:
      ShowLine(2);
      sceneStep = 7;
      break;
    case 8:
      ShowLine(3);
      sceneStep = 9;
      break;
    case 10:
      b0.mode = 1;
      CloseWindow();
      sceneStep = 11;
      break;
    case 11:
      if (!FadeOut(b1, 5)) return;
      FreeSlot(b1);
      if (LoadPicture(b1, ".\\GDF\\ec02.als", 0) < 0) return;
      ShowLine(4);
      sceneStep = 12;
      break;
    case 13:
      ShowLine(5);
      sceneStep = 14;
      break;
    case 15:
      ShowLine(6);
      sceneStep = 16;
      break;
    case 17:
      ShowLine(7);
      sceneStep = 18;
      break;
    case 19:
      CloseWindow();
      b1.mode = 256;
      sceneStep = 20;
      break;
    case 20:
      if (!FadeIn(b1, 5)) return;
      FreeSlot(b0);
      if (LoadPicture(b0, ".\\GDF\\ec03.als", 0) < 0) return;
      ShowLine(8);
      sceneStep = 21;
      break;
    case 22:
      b0.mode = 1;
      CloseWindow();
      sceneStep = 23;
      break;
    case 23:
      if (!FadeOut(b1, 1)) return;
      FreeSlot(b1);
      if (LoadPicture(b1, ".\\GDF\\ec04.als", 0) < 0) return;
      ShowLine(9);
      sceneStep = 24;
      break;
    case 25:
      CloseWindow();
      b1.mode = 256;
      sceneStep = 26;
      break;
    case 26:
      if (!FadeIn(b1, 5)) return;
      ShowLine(10);
      sceneStep = 27;
      break;
    case 28:
      ShowLine(11);
      sceneStep = 29;
      break;
    case 30:
      CloseWindow();
      b2.mode = 256;
      sceneStep = kOpeningThirdPictureFadeIn;
      break;
    case kOpeningThirdPictureFadeIn:
      if (!FadeIn(b2, 5)) return;
      sceneStep = 32;
      break;
    case 32:
      WaitMs(500);
      sceneStep = 33;
      break;
    case 33:
      if (!FadeOut(b2, 5)) return;
      FreeSlot(b2);
      sceneStep = 34;
      break;
    case 34:
      WaitMs(500);
      sceneStep = 35;
      break;
    case 35:
      if (!FadeOut(b1, 5)) return;
      FreeSlot(b1);
      ShowLine(12);
      sceneStep = 36;
      break;
    case 37:
      // Each one-shot cuts off the previous one; the music steps down while the sound plays.
      PlayEffect(kSoundDeparture);
      WaitMs(1100);
      SetMusicVolume(9500);
      WaitMs(1100);
      SetMusicVolume(9000);
      CloseWindow();
      sceneStep = 38;
      break;
    case 38:
      WaitMs(3500);
      sceneStep = 39;
      break;
    case 39:
      WaitMs(500);
      FreeSlot(b0);
      PlayMovieFile(".\\GDF\\op2", 1, kitMovieWhole);
      sceneStep = 40;
      break;
    case 40:
      musicFadeLevel = 3000;
      sceneStep = 41;
      break;
    case 41:
      // The music sinks from 9000 to 6000 over 150 frames, then stops.
      if (musicFadeLevel > 0) {
        LowerMusic(20);
        return;
      }
      StopMusic();
      sceneStep = 42;
      break;
    case 42:
      WaitMs(800);
      ShowLine(13);
      sceneStep = 43;
      break;
    case 44:
      ShowLine(14);
      sceneStep = 45;
      break;
    case 46:
      ShowLine(15);
      sceneStep = 47;
      break;
    case 48:
      ShowLine(16);
      sceneStep = 49;
      break;
    case 50:
      CloseWindow();
      sceneStep = 51;
      break;
    case 51:
      PlayEffect(kSoundTrainRunning);
      WaitMs(2800);
      PlayEffect(kSoundArriving);
      WaitMs(1000);
      PlayEffect(kSoundDoorsOpen);
      WaitMs(1000);
      if (LoadPicture(b0, ".\\GDF\\ec06.als", 256) < 0) return;
      sceneStep = 52;
      break;
    case 52:
      if (!FadeIn(b0, 5)) return;
      ShowLine(17);
      sceneStep = 53;
      break;
    case 54:
      ShowLine(18);
      sceneStep = 55;
      break;
    case 56:
      ShowLine(19);
      sceneStep = 57;
      break;
    case 58:
      // The screen turns white at once.
      PlayEffect(kSoundFlash);
      messageLineCount = 0;
      flash.mode = 1;
      FreeSlot(b0);
      sceneStep = 59;
      break;
    case 59:
      WaitMs(1000);
      sceneStep = 60;
      break;
    case 60:
      if (!FadeOut(flash, 1)) return;
      ShowLine(20);
      sceneStep = 61;
      break;
    case 62:
      if (LoadPicture(b0, ".\\GDF\\t0.als", 256) < 0) return;
      if (LoadPicture(b1, ".\\GDF\\bg01.als", 0) < 0) return;
      PlayEffect(kSoundTitleSting);
      CloseWindow();
      sceneStep = 63;
      break;
    case 63:
      if (!FadeIn(b0, 1)) return;
      b1.mode = 255;
      sceneStep = 64;
      break;
    case 64:
      WaitMs(100);
      sceneStep = 65;
      break;
    case 65:
      // The title background fades in over the logo; the title screen starts on the same picture.
      if (!FadeIn(b1, 2)) return;
      if (systemFileFound == 0) WriteSystemFile();
      SwitchScene(kSceneTitle);
      return; // the tables belong to the title now
    default:
      // The steps after a narration line wait for the left click.
      break;
  }
  // The window is visible exactly while a line is shown.
  sceneTable[0].mode = messageLineCount != 0 ? 100 : 0;
}

// A click advances only a step that waits on a narration line; the lock keeps it to one step per line.
void LeftClickOpening() {
  if (sceneStep > 0 && clickLock == 0) {
    clickLock = 1;
    sceneStep++;
  }
}

// The skip, for a player who has run the game before (the system file existed at boot).
void RightClickOpening() {
  if (sceneStep > 0 && systemFileFound == 1) {
    StopMusic();
    PlayEffect(kSoundBack);
    messageLineCount = 0;
    SwitchScene(kSceneTitle);
  }
}
