// The game's words: every text it shows comes from the catalogue (po/tolven2.pot in Japanese, po/en.po in English),
// by name, in the player's language (KitLanguage). Texts are Shift-JIS, as the message lines measure them.
//
// A text may name the hand the player uses: {name} stands for the catalogue's hand.name.<device> for the device
// that last moved the pointer or pressed a button (KitHand): {right-de} is 右クリックで, 長押しで, Ｂボタンで or
// Backspaceで, {o-click-please} をクリックして下さい, をタップして下さい, でＡボタンを押して下さい, ... A line that
// starts with blanks to centre itself keeps its centre: it gains or loses half the bytes its hand words differ from
// the mouse's.
#pragma once

// The text named name in the player's language, its hand words filled in for the hand in use now. The result stays
// valid until the eighth call after it; copy it to keep it. A name the catalogue lacks gives the name itself.
const char *Words(const char *name);
// The same for a given language and hand (kitLanguage*, kitHand*).
const char *WordsFor(const char *name, int language, int hand);
// 1 when the catalogue holds the name.
int HasWords(const char *name);
