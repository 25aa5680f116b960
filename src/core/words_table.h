// The word catalogue as compiled into the program: tools/words/make_words.py writes wordsTable from po/ at build
// time, sorted by name. Read through core/words.h.
#pragma once

struct WordsEntry {
  const char *name;
  const char *japanese; // Shift-JIS
  const char *english;
};
extern const WordsEntry wordsTable[];
extern const int wordsCount;
