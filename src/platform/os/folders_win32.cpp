// The player's own folder on Windows: %APPDATA%\tolven2 when APPDATA names an absolute folder ("C:\..." or
// "\\server\share\..."), else the system's own roaming application folder, which SDL asks the shell for. An
// empty or relative APPDATA counts as unset, so it can never put the saves in the folder the game was started
// from. The variable is read in UTF-16, so a folder named in any letters reaches the game whole (as UTF-8).
#include <windows.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <string>

#include "platform/common/kit_common.h"

static bool IsAbsolute(const wchar_t *value) {
  bool drive = ((value[0] >= L'A' && value[0] <= L'Z') || (value[0] >= L'a' && value[0] <= L'z')) &&
               value[1] == L':' && (value[2] == L'\\' || value[2] == L'/');
  bool share = (value[0] == L'\\' || value[0] == L'/') && (value[1] == L'\\' || value[1] == L'/');
  return drive || share;
}

// The variable as the process holds it (not the C library's copy taken at start), "" when unset or empty.
static std::wstring Variable(const wchar_t *name) {
  DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) return L"";
  std::wstring value(size, L'\0');
  DWORD got = GetEnvironmentVariableW(name, &value[0], size);
  if (got == 0 || got >= size) return L"";
  value.resize(got);
  return value;
}

static std::string Utf8(const wchar_t *text) {
  int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return "";
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], size, nullptr, nullptr);
  out.resize(static_cast<size_t>(size - 1));
  return out;
}

std::string KitMakePlayerFolder(const char *appName, std::string *why) {
  std::wstring appData = Variable(L"APPDATA");
  if (IsAbsolute(appData.c_str())) {
    std::string folder = Utf8(appData.c_str());
    if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
    folder += appName;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::u8path(folder), error);
    if (!std::filesystem::is_directory(std::filesystem::u8path(folder), error)) {
      *why = folder + ": cannot be made";
      return "";
    }
    return folder + "\\";
  }
  char *pref = SDL_GetPrefPath("", appName);
  if (pref == nullptr) {
    *why = SDL_GetError();
    return "";
  }
  std::string folder = pref;
  SDL_free(pref);
  return folder;
}
