// The modal dialog layer: a one-line message strip over a dimmed screen, alone (a notice) or with accept and
// decline buttons (a question). While a dialog is open the left button belongs to it alone.
#pragma once

extern int dialogState; // 0 none; 1 a question is open; 2 a notice is open (lessons also park other values here)
extern int dialogType;  // the type given to OpenDialog

void OpenDialog(int type, int withButtons);
void CloseDialog();
void AcceptDialog(int type);
// Hover of the two buttons; called first in the per-frame update of every scene that opens questions.
void UpdateDialogButtons();
// The prologue of OnLeftClick: returns 1 when an open dialog took the click, 0 when the scene gets it.
int DialogTakesClick();
