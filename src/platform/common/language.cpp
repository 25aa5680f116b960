// The language of the game's words, set once at start by the program or the runner.
#include "platform/common/kit_common.h"
#include "platform/kit.h"

namespace {
int language = kitLanguageJapanese;
}

int KitLanguage() { return language; }

void KitSetLanguage(int chosen) {
  language = chosen == kitLanguageEnglish ? kitLanguageEnglish : kitLanguageJapanese;
}

int KitSystemLanguage() { return KitPlayerReadsJapanese() ? kitLanguageJapanese : kitLanguageEnglish; }
