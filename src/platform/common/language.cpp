// The language of the game's words, set once at start by the program or the runner.
#include "platform/common/kit_common.h"
#include "platform/kit.h"

namespace {
int language = kitLanguageJapanese;
bool chosen = false; // set once the program or the runner has set the game's language
} // namespace

int KitLanguage() { return language; }

void KitSetLanguage(int wanted) {
  language = wanted == kitLanguageEnglish ? kitLanguageEnglish : kitLanguageJapanese;
  chosen = true;
}

int KitSystemLanguage() { return KitPlayerReadsJapanese() ? kitLanguageJapanese : kitLanguageEnglish; }

int KitMessageLanguage() { return chosen ? language : KitSystemLanguage(); }
