// The modal dialog layer: a one-line message strip over a dimmed screen, alone (a notice) or with accept and
// decline buttons (a question). While a dialog is open the left button belongs to it alone. The layer reports the
// answer; what an answer does is the opening scene's, given as DialogActions.
#pragma once

extern int dialogState; // 0 none; 1 a question is open; 2 a notice is open (lessons also park other values here)
extern int dialogType;  // the type given to OpenDialog

// What the answers do, supplied by the scene that opens the dialog; nullptr does nothing more.
struct DialogActions {
  void (*accept)();  // the accept button, with the dialog still shown (the action closes it, or leaves the veil)
  void (*decline)(); // the decline button, after the dialog has closed and the decline sound played
  void (*close)();   // a click on a notice, after it has closed
};

// type: the strip's row, width and opening sound (11 saved, 12 not saved, 20 an item picked up, 60 and 61 the car
// lessons' questions); withButtons 1 makes a question, anything else a notice.
void OpenDialog(int type, int withButtons, DialogActions actions = DialogActions{});
void CloseDialog();
// Hides the strip and the buttons but leaves the dimming veil for the scene to lift.
void CloseDialogKeepVeil();
// Hover of the two buttons; called first in the per-frame update of every scene that opens questions.
void UpdateDialogButtons();
// The prologue of OnLeftClick: returns 1 when an open dialog took the click, 0 when the scene gets it.
int DialogTakesClick();
