// One copy of the game per save folder on Windows: the first copy makes a named mutex after its save folder and
// holds it until it exits (Windows lets it go however the process ends); a second copy finds the mutex there,
// brings the first copy's window to the front and ends, or says that the game is already running while that window
// is not shown yet. Copies with other saves run beside it, each holding a numbered place (another such mutex) that
// sets where its window opens.
#include <windows.h>

#include <string>

#include "platform/common/kit_common.h"
#include "platform/kit.h"
#include "platform/os/wide_win32.h"

int ClaimSaveFolder() {
  static HANDLE held = nullptr;
  if (held != nullptr) return 1;
  // In the session's own namespace: another user's copy has other saves and may run beside this one.
  std::wstring name = KitWide("Local\\tolven2-" + KitSaveFolderKey());
  HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
  if (mutex == nullptr) return 1; // the check cannot be made; the game runs as it always did
  if (GetLastError() != ERROR_ALREADY_EXISTS) {
    held = mutex;
    for (int n = 0; n < kitWindowCascadePlaces; n++) {
      HANDLE place = CreateMutexW(nullptr, FALSE, KitWide("Local\\tolven2-window-" + std::to_string(n)).c_str());
      if (place == nullptr) break;
      if (GetLastError() != ERROR_ALREADY_EXISTS) {
        kitWindowCascade = n; // the handle is held until the program ends
        break;
      }
      CloseHandle(place);
    }
    return 1;
  }
  CloseHandle(mutex);
  HWND other = FindWindowW(nullptr, KitWide(kitGameTitle).c_str());
  if (other != nullptr) {
    if (IsIconic(other)) ShowWindow(other, SW_RESTORE);
    SetForegroundWindow(other);
    return 0;
  }
  std::string folder = KitSaveFolder();
  ShowErrorMessage(kitErrorAlreadyRunning, folder.empty() ? KitDataFolder() : folder, 0);
  return 0;
}
