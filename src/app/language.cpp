// The player's language: asked for on the command line (and then remembered), else the one remembered in the
// save folder's file "language" (written by an earlier --language or by the web page's menu), else the system's.
#include "app/shell.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/kit.h"

int languageAsked = -1;

static const char kLanguageFile[] = ".\\save\\language";

// The remembered language, or -1 when none is (no file, or one that names neither language).
static int RememberedLanguage() {
  std::string path = KitPath(kLanguageFile);
  if (path.empty()) return -1;
  FILE *file = KitOpenFile(path, "rb");
  if (file == nullptr) return -1;
  char text[8] = {};
  size_t length = std::fread(text, 1, sizeof text - 1, file);
  std::fclose(file);
  text[length] = '\0';
  if (std::strcmp(text, "ja\n") == 0) return kitLanguageJapanese;
  if (std::strcmp(text, "en\n") == 0) return kitLanguageEnglish;
  return -1;
}

void UsePlayersLanguage() {
  int language = languageAsked;
  if (language >= 0) {
    const char *text = language == kitLanguageEnglish ? "en\n" : "ja\n";
    if (MakeSaveDirectory() == 0)
      WriteFileAtomically(kLanguageFile, reinterpret_cast<const unsigned char *>(text), 3);
  } else {
    language = RememberedLanguage();
  }
  KitSetLanguage(language >= 0 ? language : KitSystemLanguage());
}
