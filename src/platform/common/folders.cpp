// Where the game's folders are on this machine: the data (GDF/, SE/), the saves (save/) and the screenshots. The
// game names its files as it always has (".\GDF\bg01.als", ".\save\save0"); KitPath maps the first part of such a
// path to the folder chosen here. The player's own folder is found by each system's rule (folders_posix.cpp,
// folders_win32.cpp); the rest is written with SDL's folder calls, so the same rule holds on every system.
#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/common/kit_common.h"
#include "platform/kit.h"

// Until KitUseFolders runs (the tests and the autoplay runner with --data), every folder is relative to the
// current directory, as the game folder always was.
static std::string dataFolder;    // "" or a path ending in "/"
static std::string userFolder;    // the folder that holds save/ and screenshots/: "" or ending in "/"
static int userFolderMissing = 0; // no per-user folder could be made: nothing is saved
void (*kitDataHook)(const std::string &path) = nullptr;
static const char *const kitAppName = "tolven2";

namespace fs = std::filesystem;

// Host paths are UTF-8; u8path hands them to the system as they are meant (on Windows as UTF-16, where a plain
// std::string would go through the ANSI code page and lose every letter outside it).
static bool IsFolder(const std::string &path) {
  std::error_code error;
  return fs::is_directory(fs::u8path(path), error);
}

static bool HoldsGameData(const std::string &folder) { return IsFolder(folder + "GDF") && IsFolder(folder + "SE"); }

static std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder;
}

// The folder as the system resolves it (links followed), ending in "/"; "" when it does not exist.
static std::string Resolved(const std::string &folder) {
  std::error_code error;
  fs::path path = fs::canonical(fs::u8path(folder), error);
  return error ? "" : WithSlash(path.generic_u8string());
}

int KitUseFolders(const char *dataDir) {
  dataFolder.clear();
  userFolder.clear();
  userFolderMissing = 0;
  char *base = SDL_GetBasePath(); // the program's own folder, ending in a separator
  std::string programFolder = base != nullptr ? base : "";
  SDL_free(base);
  std::string installed = programFolder.empty() ? "" : Resolved(programFolder + "../share/tolven2");
  if (dataDir != nullptr) {
    if (!HoldsGameData(WithSlash(dataDir))) {
      ShowErrorMessage(kitErrorNotGameFolder, dataDir, 0);
      return -1;
    }
    dataFolder = Resolved(dataDir);
  } else if (!programFolder.empty() && HoldsGameData(programFolder)) {
    dataFolder = Resolved(programFolder); // the game folder: the program beside its data
  } else if (!installed.empty() && HoldsGameData(installed)) {
    dataFolder = installed;
  } else if (HoldsGameData("./")) {
    dataFolder = Resolved(".");
  } else {
    ShowErrorMessage(kitErrorNoData, programFolder, 0);
    return -1;
  }
  // An installed copy never takes saves, even from a user who may write there (root); a game folder of one's
  // own keeps them in its save/ (the portable layout).
  if (dataFolder != installed && KitFolderWritable(dataFolder)) {
    userFolder = dataFolder;
    return 0;
  }
  std::string why;
  userFolder = KitMakePlayerFolder(kitAppName, &why);
  if (userFolder.empty()) {
    ShowErrorMessage(kitErrorNoSaveFolder, why, 0);
    userFolderMissing = 1;
  }
  return 0;
}

std::string KitDataFolder() { return dataFolder; }

std::string KitSaveFolder() { return userFolderMissing ? "" : userFolder + "save"; }

std::string KitScreenshotFolder() { return userFolderMissing ? "" : userFolder + "screenshots"; }

std::string KitPath(const char *gamePath) {
  std::string path = gamePath != nullptr ? gamePath : "";
  if (path.compare(0, 2, ".\\") == 0 || path.compare(0, 2, "./") == 0) path.erase(0, 2);
  for (char &c : path) {
    if (c == '\\') c = '/';
  }
  std::string first = path.substr(0, path.find('/'));
  if (first == "save") return userFolderMissing ? "" : userFolder + path;
  if (first == "GDF" && KitLanguage() == kitLanguageEnglish) {
    // A picture or movie with words has its English variant under GDF/en with the same name; one that is not
    // there (a picture without words, or one a player removed) is read from GDF/ in both languages.
    std::string english = dataFolder + "GDF/en/" + path.substr(4);
    if (kitDataHook != nullptr) kitDataHook(english); // on the web: waits while it is still on its way
    std::error_code error;
    if (fs::is_regular_file(fs::u8path(english), error)) return english;
  }
  if (first == "GDF" || first == "SE") {
    path = dataFolder + path;
    if (kitDataHook != nullptr) kitDataHook(path);
  }
  return path;
}
