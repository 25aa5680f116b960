// The modal dialog layer. It draws with overlayTable: slot 0 the veil that dims the screen, slot 1 the message
// strip (one 19-pixel row of the dialog picture per message), slots 2 and 3 the accept and decline buttons. The
// scenes that open dialogs load these slots in their image sets, all hidden.
#include "ui/dialog.h"

#include "core/frame.h"
#include "platform/kit.h"
#include "render/renderer.h"
#include "ui/screen.h"
#include "ui/sounds.h"

int dialogState = 0;
int dialogType = 0;
static DialogActions openActions;

// The dialog types the game opens: the strip's row and width, and the sound played on opening (nullptr: none).
struct DialogKind {
  int type, srcY, width;
  const char *sound;
};
static const DialogKind dialogKindTable[] = {
    {11, 171, 206, nullptr},             // notice: the slot has been saved
    {12, 209, 206, nullptr},             // notice: the slot could not be saved
    {20, 190, 206, kSoundWorthlessFind}, // notice: an item was picked up in the train car
    {60, 57, 155, kSoundConfirm},        // question of the first car lesson
    {61, 38, 206, nullptr},              // question of the second car lesson
};

static SpriteSlot &dialogVeil = overlayTable[0];
static SpriteSlot &dialogStrip = overlayTable[1];
static SpriteSlot &acceptButton = overlayTable[2];
static SpriteSlot &declineButton = overlayTable[3];

// Called by the scenes: the save-slot screen (11, 12), the train car (20) and the car lessons (60, 61).
void OpenDialog(int type, int withButtons, DialogActions actions) {
  openActions = actions;
  dialogVeil.y = 0;
  dialogVeil.height = 480;
  dialogVeil.mode = 50; // the scene stays visible, but dark
  dialogStrip.mode = 1;
  dialogStrip.width = 206;
  for (const DialogKind &kind : dialogKindTable) {
    if (kind.type != type) continue;
    dialogStrip.srcY = kind.srcY;
    dialogStrip.width = kind.width;
    if (kind.sound != nullptr) PlayEffect(kind.sound);
    dialogType = type;
  }
  if (withButtons == 1) {
    acceptButton.y = 250;
    acceptButton.mode = 100;
    declineButton.y = 250;
    declineButton.mode = 100;
    dialogState = 1;
  } else {
    // Out of sight; their modes are left as they are.
    acceptButton.y = -100;
    declineButton.y = -100;
    dialogState = 2;
  }
}

void CloseDialog() {
  for (int i = 0; i < 4; i++) overlayTable[i].mode = 0;
  dialogState = 0;
}

void CloseDialogKeepVeil() {
  dialogStrip.mode = 0;
  acceptButton.mode = 0;
  declineButton.mode = 0;
  dialogState = 0;
}

// A button is armed (mode 1) exactly while the mouse is over it, else dimmed (mode 150).
void UpdateDialogButtons() {
  if (dialogState != 1) return;
  // The decline button is tested in the accept button's band, as the two always stand side by side.
  acceptButton.mode = PointerOnSlot(acceptButton) ? 1 : 150;
  declineButton.mode =
      PointerInBox(declineButton.x, acceptButton.y, declineButton.width, acceptButton.height) ? 1 : 150;
}

// OnLeftClick's prologue. A click acts on the buttons as the previous frame's hover left them, because input is
// handled before the scene update.
int DialogTakesClick() {
  if (dialogState == 1) {
    DialogActions actions = openActions;
    if (declineButton.mode == 1) {
      CloseDialog();
      PlayEffect(kSoundBack);
      if (actions.decline != nullptr) actions.decline();
    } else if (acceptButton.mode == 1) {
      if (actions.accept != nullptr) actions.accept();
      dialogState = 0;
    }
    return 1; // a click beside the buttons keeps the question open
  }
  if (dialogState == 2) {
    DialogActions actions = openActions;
    CloseDialog();
    if (actions.close != nullptr) actions.close();
    return 1;
  }
  return 0;
}
