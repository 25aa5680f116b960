// The modal dialog layer.
#include "scenes/dialog.h"

int dialogState = 0;
int dialogType = 0;

void OpenDialog(int type, int withButtons) {}
void CloseDialog() {}
void AcceptDialog(int type) {}
void UpdateDialogButtons() {}
// Answers 0 for every click, whatever the dialog state.
int DialogTakesClick() { return 0; }
