// The platform kit: every service the game takes from the machine (window, drawing, text, input, sound, movies,
// time, random numbers and files) goes through these free functions. Game code includes this header and nothing
// else from the platform. Two back ends implement it and are chosen at link time: kit_sdl (the real window) and
// kit_headless (virtual time and scripted input, for tests and the autoplay runner).
//
// Conventions: handles are 32-bit integers, -1 means none or failure; a freed handle never comes back within a run,
// and drawing, playing or stopping with an invalid handle does nothing. Texts passed in are Shift-JIS (the game is
// compiled with a Shift-JIS execution character set); paths are written the game's way, ".\GDF\bg01.als", and
// mapped to the host's form by KitPath. Host paths are UTF-8 on every system (the kit hands them to Windows as
// UTF-16), so they hold any folder or user name.
#pragma once

#include <cstdio>
#include <string>

// Window and frame.
int SetKitLogEnabled(int flag);          // 0: the kit writes no log file (it never does here)
int SetWindowTitle(const char *caption); // before StartKit
int SetWindowedMode(int windowed);       // 1 windowed, 0 full screen; before StartKit and at run time
// The window's size as a whole multiple of 640 x 480, before StartKit; 0 (the default): the largest multiple that
// fits the desktop's usable area with the window's frame, at least 1. The player may resize the window later.
int SetWindowScale(int factor);
int StartKit(); // 0, or -1 when no window can be made
int EndKit();
int PumpMessages(); // non-zero once the window has been closed
int MakeColour(int r, int g, int b);
int SetDrawTargetBack();
int SetKeyColour(int r, int g, int b);
int ClearScreen();
int PresentFrame(); // shows the frame and paces to the display (or to 60 Hz)
int SetCursorVisible(int visible);
// Tells the player why the game cannot start or go on: one line in English on stderr and, in the window back end,
// a message box in the player's language (Japanese when the system's first language is Japanese, else English)
// that waits for the player's OK, over the window once it is open. path is a host path in UTF-8 (or ""); detail is
// the picture's fault for kitErrorPicture.
int ShowErrorMessage(int error, const std::string &path, int detail);
const int kitErrorNoData = 0;         // path: the program's folder
const int kitErrorNotGameFolder = 1;  // path: the folder named with --data
const int kitErrorNoFont = 2;         // the window cannot show the game's texts
const int kitErrorNoSaveFolder = 3;   // path: the system's reason; the game goes on without saving
const int kitErrorPicture = 4;        // path: the picture; detail: one of kitPicture...
const int kitErrorSave = 5;           // path: the file the player's save could not be written to
const int kitErrorAlreadyRunning = 6; // path: the folder of the saves the other copy holds
const int kitErrorRecord = 7;         // path: the recording's file (--record); detail: one of kitFault...
const int kitErrorOption = 8;         // path: the option as typed; detail: one of kitOption...
// Why a picture cannot be loaded.
const int kitPictureMissing = 0;
const int kitPictureIsFolder = 1;
const int kitPictureNotAFile = 2;
const int kitPictureCannotOpen = 3;
const int kitPictureCannotRead = 4;
const int kitPictureTooLarge = 5;
const int kitPictureEmpty = 6;
const int kitPictureUnreadable = 7;
// Why a file could not be written, from the system's own error.
const int kitFaultOther = 0;
const int kitFaultInUse = 1; // another program holds the file open
const int kitFaultNoPermission = 2;
const int kitFaultDiskFull = 3;
const int kitFaultNoFolder = 4; // the folder it goes into does not exist
// What is wrong with a command line.
const int kitOptionUnknown = 0;
const int kitOptionNeedsFolder = 1;   // --data without its folder
const int kitOptionNeedsFile = 2;     // --record without its file
const int kitOptionNeedsScale = 3;    // --window-scale without a factor from 1 to 16
const int kitOptionNeedsLanguage = 4; // --language without ja or en
// 1 once for each time the player asked to switch between window and full screen (Alt+Enter), else 0. The shell
// polls it once per frame and switches as the settings screen's mode button does, so the choice is stored.
int TakeWindowModeToggle();

// Input.
int GetMousePos(int *x, int *y); // 640 x 480 logical pixels
// A button or key that went down since the last call reads as down once even when it was let go meanwhile, so no
// click or tap between two frames is lost.
int GetMouseButtons();  // bit 0 left, bit 1 right
int IsKeyDown(int key); // the game asks only for kitKeyEscape
const int kitKeyEscape = 1;
// The game's hit test reports every box it looks at, each frame: the places a pad or the keys can jump the pointer
// to (the centre of the nearest one in the direction pressed, or the next in reading order).
int AddClickTarget(int x, int y, int width, int height);
// Writes this session into an autoplay script at path, from the first frame on: the save files present then, the
// random seed, and the pointer, buttons, keys and clock readings frame by frame as the game saw them. Called once
// before the game starts; 0, or -1 when the file cannot be made.
int RecordSession(const char *path);

// The language of the game's words. The player's program takes the system's (or the browser's) preferred one,
// kitLanguageJapanese when that is Japanese, else kitLanguageEnglish, unless --language or the player's remembered
// choice says otherwise; the autoplay runner plays in Japanese unless told otherwise. Japanese until set.
constexpr int kitLanguageJapanese = 0;
constexpr int kitLanguageEnglish = 1;
int KitLanguage();
void KitSetLanguage(int language);
int KitSystemLanguage(); // the system's preferred language as above
// The device that last moved the pointer or pressed a button, whose words the texts use for the two buttons.
constexpr int kitHandMouse = 0;
constexpr int kitHandTouch = 1;
constexpr int kitHandPad = 2;
constexpr int kitHandKeys = 3;
int KitHand();

// Time and random numbers.
int WaitMs(int ms); // blocks for the full time, keeping the window responsive; ends early on a close or Escape
// Waits for all input to be released, then for a press (which gives no click afterwards); returns early, with 0,
// on a close or Escape.
int WaitAnyInput();
void SleepMs(int ms);  // the operating system's sleep, before a frame
int RandomUpTo(int n); // uniform 0..n inclusive
struct KitDateTime {
  int year, month, day, hour, minute, second;
};
int GetLocalDateTime(KitDateTime *out);

// Images.
int LoadImageFile(const char *path, int flag);            // a BMP file; handle or -1
int LoadImageBytes(const unsigned char *bytes, int size); // a BMP held in memory; handle or -1
int DeleteImage(int handle, int flag);
int DeleteAllImages(int flag);
int DrawImageRect(int x, int y, int srcX, int srcY, int width, int height, int handle, int transparent, int mirror);
int SetBlend(int mode, int parameter); // mode 0 none, 1 alpha with parameter 0..255 (clamped)
int DrawText(int x, int y, const char *text, int colour, int outlineColour);

// Movies, music and sound effects.
// Blocks until the movie ends. playType kitMovieSkippable: a left or right click ends it too; kitMovieWhole: only
// Escape or closing the window does (as they end every wait).
int PlayMovieFile(const char *path, int scale, int playType);
const int kitMovieSkippable = 0;
const int kitMovieWhole = 1;
int LoadSound(const char *path, int buffers, int unused);
int PlaySound(int handle, int mode, int fromStart); // mode 3 loops in the background
int StopSound(int handle);
int SetSoundVolume(int volume, int handle); // hundredths of a decibel: 10000 full, 6000 is -40 dB
int DeleteAllSounds(int flag);
int PlaySoundFileOnce(const char *path, int mode); // cuts off the previous one-shot

// Files.
// The game names its files as ".\GDF\bg01.als", ".\SE\s14" and ".\save\save0". KitUseFolders decides, once
// before StartKit, where those folders are on this machine:
//   data (GDF/, SE/): dataDir when given; else the program's own folder, ../share/tolven2 beside the program or
//     the current folder, the first that holds GDF/ and SE/;
//   saves: save/ in the data folder when the game may write there and the data is not the installed copy (the
//     portable layout); else save/ in the player's own folder ($XDG_DATA_HOME/tolven2, else
//     $HOME/.local/share/tolven2 on Linux; %APPDATA%\tolven2 on Windows), one line on stderr when there is none.
// Screenshots go to screenshots/ beside save/. Returns 0, or -1 with one line on stderr when no data is found.
// Without it (tests, the autoplay runner with --data) every folder is relative to the current directory.
int KitUseFolders(const char *dataDir);
std::string KitDataFolder();       // "" (the current directory) or a path ending in "/"
std::string KitSaveFolder();       // where save0..save3 go; "" when no folder for saves could be made
std::string KitScreenshotFolder(); // "" when no folder for saves could be made
// ".\GDF\bg01.als" -> "GDF/bg01.als" under the data folder, ".\save\save0" -> "save/save0" under the saves' own
// folder ("" when there is none); other paths stay relative to the current directory. In English a GDF file that
// has an English variant maps to it: "GDF/en/bg01.als".
std::string KitPath(const char *gamePath);
int MakeSaveDirectory(); // creates the save folder when it is missing; 0 or -1
// Opens a file by its host path (UTF-8, as KitPath gives it) as fopen does; on Windows through the UTF-16 call,
// so any folder name works.
FILE *KitOpenFile(const std::string &hostPath, const char *mode);
// The player's program, before the game starts (after KitUseFolders): 1 when no other copy of the game runs with
// the same saves, and this copy holds them until it exits; 0 when one does, which has then been brought to the
// front (or the player told that the game already runs): this copy should end.
int ClaimSaveFolder();
// Temporary files that a save cut short left in save/ (the game was killed or the machine stopped while writing)
// are removed. Called once at start, after ClaimSaveFolder, when no other copy can be writing.
void RemoveStaleTemporaryFiles();
// The command line in UTF-8. On Windows main's arguments come in the system's ANSI code page, which cannot hold
// every name; they are taken again from the UTF-16 command line. Elsewhere they stay as given.
void UseUtf8Arguments(int *argc, char ***argv);
// Replaces the file with these bytes so that a crash or a full disk leaves either the old or the new file whole:
// a temporary file in the same folder, flushed and synced, renamed over the old one, then the folder synced.
// 0 on success, -1 on failure (the old file is then untouched).
int WriteFileAtomically(const char *gamePath, const unsigned char *bytes, int size);
// Why the last WriteFileAtomically that failed did (one of kitFault...), for the player's message.
int LastWriteFault();
