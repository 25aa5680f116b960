// The game's words: every text it shows comes from the catalogue (po/tolven2.pot in Japanese, po/en.po in English),
// by name, in the player's language (KitLanguage). Texts are Shift-JIS, as the message lines measure them.
//
// A text may name the hand the player uses: {click}, {right} and {left} stand for the words of the device that last
// moved the pointer or pressed a button (KitHand), taken from the catalogue's hand.* names (mouse クリック, touch
// タップ, pad Ａボタン, keys Enter, ...). A line that starts with spaces to centre itself keeps its centre: it
// gains or loses half the bytes its hand words differ from the mouse's.
#pragma once

// The text named name in the player's language, its hand words filled in for the hand in use now. The result stays
// valid until the eighth call after it; copy it to keep it. A name the catalogue lacks gives the name itself.
const char *Words(const char *name);
// The same for a given language and hand (kitLanguage*, kitHand*).
const char *WordsFor(const char *name, int language, int hand);
// 1 when the catalogue holds the name.
int HasWords(const char *name);
