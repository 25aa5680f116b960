#!/usr/bin/env python3
"""Turns the game's word catalogue into a C++ table compiled into the program.

The catalogue is gettext's: po/tolven2.pot holds every text in Japanese (msgctxt is the text's name, msgid the
Japanese words), po/en.po the English words for the same names (msgstr). The table holds each text in Shift-JIS,
written as octal escapes made by the system's iconv (the converter the native compiler's -fexec-charset uses), so
every compiler puts the same bytes into the program. A name the English file lacks, or leaves untranslated or
fuzzy, falls back to the Japanese words (tests/words checks that none does).

usage: make_words.py POT EN_PO OUTPUT.cpp
"""
import os
import sys

import polib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
from sjis_escape import cp932_bytes  # noqa: E402


def escaped(text, table):
    """text as a C string literal of Shift-JIS bytes; every non-ASCII byte and quote or backslash escaped."""
    out = []
    for c in text:
        if ord(c) > 127:
            if table[c] is None:
                sys.exit(f"make_words.py: {c!r} has no Shift-JIS form")
            out.append("".join("\\%03o" % b for b in table[c]))
        elif c in '"\\':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


def main():
    pot_path, en_path, out_path = sys.argv[1:4]
    japanese = {e.msgctxt: e.msgid for e in polib.pofile(pot_path) if not e.obsolete}
    english = {e.msgctxt: e.msgstr for e in polib.pofile(en_path)
               if not e.obsolete and e.msgstr and "fuzzy" not in e.flags}
    names = sorted(japanese)
    texts = [japanese[n] for n in names] + [english.get(n, japanese[n]) for n in names]
    chars = sorted({c for t in texts for c in t if ord(c) > 127})
    table = cp932_bytes(chars) if chars else {}
    lines = ["// Made by tools/words/make_words.py from po/tolven2.pot and po/en.po; edit those, not this file.",
             '#include "core/words_table.h"', "", "const WordsEntry wordsTable[] = {"]
    for n in names:
        lines.append(f"    {{{escaped(n, table)}, {escaped(japanese[n], table)}, "
                     f"{escaped(english.get(n, japanese[n]), table)}}},")
    lines += ["};", f"const int wordsCount = {len(names)};", ""]
    text = "\n".join(lines)
    old = None
    if os.path.exists(out_path):
        with open(out_path, encoding="ascii") as f:
            old = f.read()
    if old != text:
        os.makedirs(os.path.dirname(out_path) or ".", exist_ok=True)
        with open(out_path, "w", encoding="ascii") as f:
            f.write(text)


if __name__ == "__main__":
    main()
