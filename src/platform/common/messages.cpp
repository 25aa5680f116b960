// What the game says when it cannot start or go on, in English (stderr, and the message box of a player whose
// system speaks another language) and in Japanese (the message box of a player whose system speaks Japanese).
// The texts are UTF-8, as SDL's message box takes them; the paths in them are the host's UTF-8 paths. Every
// program says the English line on stderr; the window back end adds the box (kitErrorBox).
#include <SDL2/SDL.h>

#include <cstdio>
#include <string>

#include "platform/common/kit_common.h"
#include "platform/kit.h"

// The title is a u8 literal, so its bytes stay UTF-8 whatever character set the compiler uses for
// plain strings, which is what SDL's message box expects.
const char *const kitGameTitle = u8"ＴＯＬＶＥＮ２ 体験版";

// Gives the reason clause that kitErrorPicture's text puts in parentheses. Any detail not listed
// here, an unknown value included, falls to the default: the file is not a picture the game can
// read.
static std::string PictureFault(int detail, bool japanese) {
  switch (detail) {
    case kitPictureMissing: return japanese ? u8"ファイルがありません" : "the file is missing";
    case kitPictureIsFolder: return japanese ? u8"同じ名前のフォルダーがあります" : "a folder stands in its place";
    case kitPictureNotAFile: return japanese ? u8"ファイルではありません" : "it is not a file";
    case kitPictureCannotOpen: return japanese ? u8"ファイルを開けません" : "the file cannot be opened";
    case kitPictureCannotRead: return japanese ? u8"ファイルを読めません" : "the file cannot be read";
    case kitPictureTooLarge: return japanese ? u8"ファイルが大きすぎます" : "the file is too large";
    case kitPictureEmpty: return japanese ? u8"ファイルが空です" : "the file is empty";
    default: return japanese ? u8"ゲームが読める画像ではありません" : "it is not a picture the game can read";
  }
}

// Gives the reason clause shared by kitErrorSave and kitErrorRecord. detail is a kitFault value,
// as KitSystemFault reports it, and any fault not named here reads as the system refusing the
// write.
static std::string WriteFault(int detail, bool japanese) {
  switch (detail) {
    case kitFaultInUse:
      return japanese ? u8"ほかのプログラムがファイルを使用中です" : "another program is using the file";
    case kitFaultNoPermission:
      return japanese ? u8"書き込む権限がありません" : "there is no permission to write there";
    case kitFaultDiskFull: return japanese ? u8"ディスクがいっぱいです" : "the disk is full";
    case kitFaultNoFolder: return japanese ? u8"フォルダーがありません" : "the folder does not exist";
    default: return japanese ? u8"システムが書き込みを受け付けません" : "the system refused the write";
  }
}

// For the four known details the text names the option that lacks its value. Only for any other
// detail is option itself quoted, as an unknown option.
static std::string OptionFault(int detail, const std::string &option, bool japanese) {
  switch (detail) {
    case kitOptionNeedsFolder:
      return japanese ? u8"--data のあとにフォルダーを指定してください" : "--data needs a folder";
    case kitOptionNeedsFile:
      return japanese ? u8"--record のあとにファイルを指定してください" : "--record needs a file";
    case kitOptionNeedsScale:
      return japanese ? u8"--window-scale のあとに 1 から 16 までの整数を指定してください"
                      : "--window-scale needs a whole number from 1 to 16";
    case kitOptionNeedsLanguage:
      return japanese ? u8"--language のあとに ja（日本語）か en（英語）を指定してください"
                      : "--language needs ja or en";
    default:
      return japanese ? u8"「" + option + u8"」というオプションはありません" : "unknown option '" + option + "'";
  }
}

// Picks the whole message by error. detail matters only for the picture, write and option errors.
// path is a file or folder, except for kitErrorNoSaveFolder, where it is a reason, and
// kitErrorOption, where it is the option.
std::string KitErrorText(int error, const std::string &path, int detail, bool japanese) {
  switch (error) {
    // Here path is the program's own location, the place where the GDF and SE folders were
    // expected.
    case kitErrorNoData:
      return japanese
                 ? u8"ゲームのデータ（GDF と SE のフォルダー）が見つかりません。プログラム（" + path +
                       u8"）は GDF・SE と同じフォルダーに置いたまま起動してください。ZIP ファイルの中から"
                       u8"ではなく、フォルダーごと展開してから起動してください。"
                 : "tolven2: no game data found: the folders GDF and SE are neither beside the program (" + path +
                       ") nor in ../share/tolven2 beside it nor in the current folder. Start the program in its "
                       "own folder with GDF and SE (unzip the whole folder first), or name that folder with "
                       "--data DIR.";
    case kitErrorNotGameFolder:
      return japanese ? path + u8" はゲームのフォルダーではありません（GDF と SE のフォルダーが必要です）。"
                      : path + ": not a game folder (it needs GDF/ and SE/)";
    // path is not used here. The message ends with the advice text, so the player learns how to
    // get a font.
    case kitErrorNoFont:
      return japanese ? std::string(u8"日本語のフォントが見つからないため、ゲームの文字を表示できません。") +
                            kitFontAdviceJapanese
                      : std::string("tolven2: no Japanese font found, so the game cannot show its texts: ") +
                            kitFontAdvice + ".";
    // path holds the reason text from KitMakePlayerFolder rather than a folder; ShowErrorMessage
    // passes it unchanged for that reason.
    case kitErrorNoSaveFolder:
      return japanese ? u8"セーブ用のフォルダーを作れないため、設定と進行状況は保存されません（" + path + u8"）。"
                      : "tolven2: no folder for saves (" + path + "): settings and progress will not be kept";
    case kitErrorPicture:
      return japanese ? u8"画像 " + path + u8" を読み込めないため（" + PictureFault(detail, true) +
                            u8"）、ゲームを終了します。"
                      : "tolven2: the picture " + path + " cannot be loaded (" + PictureFault(detail, false) +
                            "), so the game ends.";
    case kitErrorSave:
      return japanese ? path + u8" に保存できませんでした（" + WriteFault(detail, true) + u8"）。"
                      : "tolven2: the game could not be saved to " + path + " (" + WriteFault(detail, false) + ").";
    case kitErrorRecord:
      return japanese ? u8"記録ファイル " + path + u8" を作れないため（" + WriteFault(detail, true) +
                            u8"）、ゲームを終了します。"
                      : "tolven2: the recording cannot be written to " + path + " (" + WriteFault(detail, false) +
                            "), so the game ends.";
    // The Japanese text adds a pointer to --help, while the English one is prefixed with the
    // program's name instead.
    case kitErrorOption:
      return japanese ? OptionFault(detail, path, true) + u8"。使えるオプションは tolven2 --help で表示されます。"
                      : "tolven2: " + OptionFault(detail, path, false);
    // Every error value not handled above ends here, with the message for a copy that is already
    // running. In that case path is the save folder the other copy holds.
    default:
      return japanese ? u8"ゲームはすでに起動しています。" + path + u8" のセーブを使うゲームは一つだけ動かせます。"
                      : "tolven2: the game is already running with the saves in " + path + "; this copy ends.";
  }
}

bool KitPlayerReadsJapanese() {
  SDL_Locale *locales = SDL_GetPreferredLocales();
  // When SDL cannot give a locale list, the system counts as not Japanese, so the player gets the
  // English texts.
  if (locales == nullptr) return false;
  // Only the first preferred locale counts. A system that lists Japanese second reads the messages
  // in English.
  bool japanese = locales[0].language != nullptr && std::string(locales[0].language) == "ja";
  // SDL allocates the list, so it is freed here, after the comparison has been kept in japanese.
  SDL_free(locales);
  return japanese;
}

// Stays null unless a back end sets it. While it is null, errors reach stderr alone.
void (*kitErrorBox)(int error, const std::string &path, int detail) = nullptr;

int ShowErrorMessage(int error, const std::string &path, int detail) {
  // Paths as the player's system writes them; the reason of kitErrorNoSaveFolder and an option are texts.
  std::string shown = error == kitErrorNoSaveFolder || error == kitErrorOption ? path : KitShownPath(path);
  // stderr always gets the English text, whatever the player's language. The box receives the
  // error itself rather than this text and words it on its own.
  std::fprintf(stderr, "%s\n", KitErrorText(error, shown, detail, false).c_str());
  if (kitErrorBox != nullptr) kitErrorBox(error, shown, detail);
  // Returns 0 in every case, whether or not a box was shown.
  return 0;
}
